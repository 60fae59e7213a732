// The screens that choose a career's file, on a small-world career with the real skin: Save As onto the
// name of another career or of this one in another case, and a career whose save is lost and only its
// backup is left, listed and loaded from the start screen.
#include <algorithm>

#include "SkinCareerFixture.h"
#include "data/LoadSave.h"
#include "gui/Button.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "screens/Options.h"
#include "screens/Startgame.h"
#include "shell/EventDispatch.h"
#include "shell/ScreenSwitching.h"

namespace {

// Checks which file in the Save folder a career is written to and read from. SetUp empties that
// folder and opens the options screen, and SaveAsTyped runs a save through a posted button event.
// The tests then judge the outcome by the logged message keys, gSaveName, the text left in the
// field and the list and bytes of the files. The answer to a question box has to be set before
// SaveAsTyped, because the box is answered while the event is being handled.
class CareerFilesTest : public SkinCareerTest {
protected:
    void SetUp() override
    {
        SkinCareerTest::SetUp();
        // The tests compare the whole folder listing, so a file left from the set-up would break
        // each of those comparisons.
        for (const std::string& entry : ReadDir(*user / "Save")) DeleteExactFile(*user / ("Save/" + entry));
        SetGuiScreen(std::string("homescreen"), 0);
        ToggleOptionsScreen();
        ProcessGUIEvents(nullptr);
        ASSERT_EQ(CurrentScreenName(), "optionscreen");
    }

    // Types the name into the options screen's field and presses Save As.
    void SaveAsTyped(const std::string& typed)
    {
        // Cleared first, so that Asked speaks of this save alone and not of an earlier one.
        messages.clear();
        gh_savegamepanel_txt_savename->SetText(typed);
        PostGuiEvent(EVENT_GADGETSELECT, gh_savegamepanel_btn_saveas, 0, 0, 0);
        ProcessGUIEvents(nullptr);
    }

    std::string Save(const std::string& file) const { return *user / ("Save/" + file); }
    static std::string Bytes(const std::string& path)
    {
        std::string bytes;
        ReadFileBytes(path, bytes);
        return bytes;
    }
    bool Asked(const std::string& key) const
    {
        return std::find(messages.begin(), messages.end(), key) != messages.end();
    }
    std::vector<std::string> Files() const
    {
        auto files = ReadDir(*user / "Save");
        // Directory order is not relied on; the expected lists are written in sorted order, with
        // .bak before .db.
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(CareerFilesTest, SaveAsOntoAnotherCareerAsksAndNoKeepsBoth)
{
    SaveAsTyped("Other");
    ASSERT_TRUE(ExactFileExists(Save("Other.db")));
    const std::string other = Bytes(Save("Other.db"));

    // A second career, some days on.
    gSaveName = "Second";
    // The later date makes the two saves differ in content, which the byte comparisons below
    // depend on.
    gGameDate = TDateTime::Add("D", 5, gGameDate);
    SaveAsTyped("Second");
    ASSERT_TRUE(ExactFileExists(Save("Second.db")));

    // All four spellings must lead to Other.db: the dot and the space do not count, and neither
    // does the case.
    for (const char* typed : {"Other", "Oth.er", "Oth er", "OTHER"}) {
        SetMessageBoxAnswer(0);
        SaveAsTyped(typed);
        EXPECT_TRUE(Asked("CMESSAGE_OVERWRITEFILE")) << typed;
        EXPECT_EQ(gSaveName, "Second") << typed;
        // After No the field shows the career's own name again, not the one typed.
        EXPECT_EQ(gh_savegamepanel_txt_savename->GetText(), "Second") << typed;
        EXPECT_EQ(Bytes(Save("Other.db")), other) << typed;
        EXPECT_EQ(Files(), (std::vector<std::string>{"Other.db", "Second.db"})) << typed;
    }

    // Yes replaces the other career in its own file, which keeps the replaced save as its backup.
    SetMessageBoxAnswer(1);
    SaveAsTyped("OTHER");
    EXPECT_TRUE(Asked("CMESSAGE_OVERWRITEFILE"));
    // The name is taken from the existing file, not from the typed OTHER.
    EXPECT_EQ(gSaveName, "Other");
    EXPECT_EQ(Files(), (std::vector<std::string>{"Other.bak", "Other.db", "Second.db"}));
    EXPECT_EQ(Bytes(Save("Other.bak")), other);
    EXPECT_NE(Bytes(Save("Other.db")), other);
}

TEST_F(CareerFilesTest, SaveAsInAnotherCaseWritesTheCareersOwnFileAndARefusedNameSaysWhy)
{
    gSaveName = "Mine";
    SaveAsTyped("Mine");
    // A first save has nothing to replace, so no backup appears until the next save.
    ASSERT_EQ(Files(), std::vector<std::string>{"Mine.db"});
    for (const char* typed : {"MINE", "mine", "M.ine"}) {
        SaveAsTyped(typed);
        EXPECT_FALSE(Asked("CMESSAGE_OVERWRITEFILE")) << typed;
        EXPECT_EQ(gSaveName, "Mine") << typed;
        EXPECT_EQ(Files(), (std::vector<std::string>{"Mine.bak", "Mine.db"})) << typed;
    }
    // krv4 differs from the world database's name KRV4.db in case and extension alone, and is
    // still refused.
    for (const char* typed : {"QuickMatch", "krv4"}) {
        SaveAsTyped(typed);
        EXPECT_TRUE(Asked("CMESSAGE_SAVENAMEREFUSED")) << typed;
        EXPECT_EQ(gSaveName, "Mine") << typed;
        EXPECT_EQ(gh_savegamepanel_txt_savename->GetText(), "Mine") << typed;
    }
    EXPECT_EQ(Files(), (std::vector<std::string>{"Mine.bak", "Mine.db"}));
}

TEST_F(CareerFilesTest, ACareerWithOnlyItsBackupIsListedAndLoads)
{
    gSaveName = "Lost";
    const TDateTime saved = gGameDate;
    SaveAsTyped("Lost");
    // The backup holds the good save under another name, so loading it must bring back everything
    // that was saved.
    ASSERT_TRUE(RenameExactFile(Save("Lost.db"), Save("Lost.bak")));
    // Date and name are both moved away from the saved ones, so the checks after loading pass only
    // if the backup was really read.
    gGameDate = TDateTime::Add("D", 40, gGameDate);
    gSaveName = "KRV4.db";

    SetGuiScreen(std::string("startscreen"), 0);
    SetUpScreen_StartGame();
    ButtonLoadGamePanel();
    const auto& table = gh_loadgamepanel_tbl_load;
    ASSERT_TRUE(table);
    ASSERT_EQ(table->CountItems(), 1);
    EXPECT_EQ(table->GetText(0, 0), "Lost");
    EXPECT_EQ(table->GetText(0, 1), TDateTime::Get_String(saved, "DD MMM YYYY"));

    messages.clear();
    ButtonLoadGame();
    EXPECT_EQ(gSaveName, "Lost");
    EXPECT_TRUE(Asked("CMESSAGE_SAVELOST_BACKUPLOADED"));
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), TDateTime::Get_String(saved, "DD-MM-YYYY"));
    EXPECT_NE(CurrentScreenName(), "startscreen");
}

} // namespace
