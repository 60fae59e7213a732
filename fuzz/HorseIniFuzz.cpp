// Media/Horse/Horse.ini: the seed names of any file, and the horse table built from them on a database of
// its own.
#include "FuzzSupport.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "leisure/THorse.h"
#include "platform/Random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ChangeDir(FuzzFolder());
        gDB.Open(":memory:", 1);
        return true;
    }();
    (void)ready;
    WriteFuzzInput(data, size, "Media/Horse/Horse.ini");
    SeedRnd(1);
    const std::vector<std::string> names = SeedNames();
    THorse::SetUpHorseDatabase();
    // Every name of the list is a horse.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT COUNT(*) AS n FROM horse");
    if (gDB.StepQuery(stmt) == CSQL_ROW && gDB.PInt(stmt, "n") != int(names.size())) __builtin_trap();
    gDB.FinalizeQuery(stmt);
    return 0;
}
