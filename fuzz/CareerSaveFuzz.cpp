// A save's own checks over a database image: the pages hold together and the career's tables, rows and date
// are there, or the reason says what is not.
#include <sqlite3.h>

#include <cstring>

#include "FuzzSupport.h"
#include "data/LoadSave.h"
#include "data/SQLiter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder();
    TSQLiter save;
    save.Open(":memory:", 1);
    if (!save.db || size == 0) return 0;
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(size));
    if (!image) return 0;
    std::memcpy(image, data, size);
    if (sqlite3_deserialize(save.db, "main", image, sqlite3_int64(size), sqlite3_int64(size),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return 0;
    save.Query("PRAGMA quick_check");
    const std::string problem = CareerSaveProblem(save);
    (void)problem;
    return 0;
}
