// A newspaper template and a newspaper names list: a line of the file or nothing, whatever the file holds.
#include "FuzzSupport.h"
#include "base/ProgramValues.h"
#include "shell/Newspaper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ChangeDir(FuzzFolder());
        gLanguage = "en";
        return true;
    }();
    (void)ready;
    WriteFuzzInput(data, size, "Languages/en/Newspaper/Report.txt");
    WriteFuzzInput(data, size, "Media/Newspapers/NewspaperNames_7.txt");
    GetNewspaperLine("Report.txt", 0, "", "");
    GetNewspaperLine("Report.txt", 1, "rating>7", "age<18");
    GetNewspaperName(7);
    return 0;
}
