// A help page: read into lines and pages for the screen that shows it, then drawn page by page.
#include "FuzzSupport.h"
#include "gui/GuiManager.h"
#include "gui/Screen.h"
#include "platform/Draw2D.h"
#include "screens/Help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ChangeDir(FuzzFolder());
        Graphics(800, 600, false);
        SetGuiScreen(CreateScreen("helpfuzzscreen", "help"), 0);
        return true;
    }();
    (void)ready;
    WriteFuzzInput(data, size, "Languages/en/Help/helpfuzzscreen.txt");
    THelpPage::LoadHelp();
    if (THelpPage::gHelpLinesPerPage < 1 || THelpPage::gHelpPageCount < 0) __builtin_trap();
    for (int page = 0; page < 3; ++page) {
        ClearDrawCommands();
        THelpPage::DrawHelp();
        THelpPage::PageNext();
    }
    return 0;
}
