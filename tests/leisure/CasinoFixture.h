// What the casino tests share: a career on the small world (made once per suite), the casino's panels built
// from the start-up wiring's look-up table, the games made as the start-up makes them, a stepped clock, and
// helpers that play frames, stack the deck and stop the reels.
#pragma once
#include "../e2e/CareerFixture.h"
#include "../screens/ScreenTestSupport.h"

#include <filesystem>
#include <functional>
#include <string>

#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "career/Currency.h"
#include "data/SQLFunctions.h"
#include "leisure/Casino.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/Cash.h"
#include "shell/Draw.h"
#include "shell/MessageBox.h"
#include "shell/ScreenMessage.h"

// One frame as RenderFrame plays it: the frame clock read, then the game's own frame (the card table and the
// machine sleep out their 16 ms; the wheel's frame is stepped here).
inline void GameFrame(const std::string& screen)
{
    gMillisecs = int(MilliSecs() - gStartMillis);
    const int64_t before = MilliSecs();
    RunCasinoGameFrame(screen);
    if (MilliSecs() == before) StepClock(16);
}
// Frames until the condition holds; false when it does not within the frames given.
inline bool FramesUntil(const std::string& screen, const std::function<bool()>& done, int limit = 5000)
{
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        GameFrame(screen);
    }
    return done();
}

class CasinoTest : public ScreenTest {
protected:
    static inline TTempFolder* sProgram = nullptr;
    static inline TTempFolder* sUser = nullptr;
    static inline std::string sPreviousDir;

    static void SetUpTestSuite()
    {
        sPreviousDir = CurrentDir();
        sProgram = new TTempFolder;
        sUser = new TTempFolder;
        CreateDir(*sProgram / "Database");
        CreateDir(*sUser / "Save");
        CopyFile(KORVANE_SMALL_WORLD, *sProgram / "Database/KRV4.db");
        std::filesystem::create_directory_symlink(SourcePath("game/Media"), *sProgram / "Media");
        ChangeDir(sProgram->Path());
        gUserFolder = sUser->Path() + "/";
        gSaveName = "KRV4.db";
        SeedRnd(2008);
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        ASSERT_EQ(CreateNewPlayerInDatabase(YoungEnglishMidfielder(1003)), 0);
        // His health row comes with the new world; the casino needs only that row of it.
        gDB.Query("CREATE TABLE IF NOT EXISTS personhealth (id INTEGER UNIQUE NOT NULL PRIMARY KEY, energy FLOAT, "
                  "freetime FLOAT, confidence FLOAT, gambling FLOAT, alcohol FLOAT, drugs FLOAT, injurytype FLOAT, "
                  "injurylength FLOAT)");
        gDB.Query("INSERT OR IGNORE INTO personhealth VALUES(" + std::to_string(gMyPersonId) +
                  ", 100, 100, 50, 0, 0, 0, 0, 0)");
    }
    static void TearDownTestSuite()
    {
        ResetCareerState();
        ChangeDir(sPreviousDir);
        delete sProgram;
        delete sUser;
        sProgram = sUser = nullptr;
    }

    void SetUp() override
    {
        ScreenTest::SetUp();
        SetLogging(1, [this](const std::string& line) { m_Log += line + "\n"; });
        BuildPanels({"titlepanel", "datepanel", "casinonavpanel", "blackjackcontrolspanel", "roulettecontrolspanel",
                     "rouletteballpanel", "slotmachinecontrolspanel", "slotmachinenudgespanel",
                     "slotmachinenudgecountpanel"},
                    {"casinoscreen", "blackjackscreen", "roulettescreen", "slotmachinescreen", "relationscreen"});
        // The start-up makes the casino's four navigation buttons in code.
        const vex_TGadgetPtr nav = gh_casinonavpanel;
        gh_casinonavpanel_btn_casinohome = CreateButton("btn_CasinoHome", "", 10, 10, 32, 32, nav);
        gh_casinonavpanel_btn_blackjack = CreateButton("btn_BlackJack", "", 52, 10, 32, 32, nav);
        gh_casinonavpanel_btn_roulette = CreateButton("btn_Roulette", "", 94, 10, 32, 32, nav);
        gh_casinonavpanel_btn_slots = CreateButton("btn_Slots", "", 136, 10, 32, 32, nav);
        const vex_TGadgetPtr title = gh_titlepanel;
        gh_titlepanel_btn_search = CreateButton("btn_Search", "", 612, 10, 32, 32, title);
        gh_titlepanel_btn_options = CreateButton("btn_Options", "", 654, 10, 32, 32, title);
        gh_titlepanel_btn_help = CreateButton("btn_Help", "", 696, 10, 32, 32, title);
        gh_titlepanel_btn_quit = CreateButton("btn_Quit", "", 738, 10, 32, 32, title);
        gScreenWidth = 800;
        gScreenHeight = 600;
        gOffsetX = gOffsetY = 0;
        SetSteppedClock(true);
        gMillisecs = int(MilliSecs() - gStartMillis);
        // The boxes answer at once: Ok, or No to a question.
        SetMessageBoxAnswer(0);
        ForgetLastMessageKey();
        SeedRnd(2010);
        SetUpCasinoGames();
        SetUpCasinoBetCombos();
        SetCash(100000);
        SetFreeTime(100);
        SetDbFloat("personhealth", "gambling", 0, gMyPersonId);
    }
    void TearDown() override
    {
        gBlackjack.reset();
        gDeck.reset();
        gPlayerHand.reset();
        gDealerHand.reset();
        gBlackjackTimer.reset();
        gRoulette.reset();
        gSlotMachine.reset();
        TScreenMessage::Clear();
        SetSteppedClock(false);
        SetMessageBoxAnswer(-1);
        SetLogging(0);
        ScreenTest::TearDown();
    }

    static void SetCash(int cash) { SetDbInt("finances", "cash", cash, gMyPersonId); }
    static void SetFreeTime(float hours) { SetDbFloat("personhealth", "freetime", hours, gMyPersonId); }
    static float FreeTime() { return GetDbFloat("freetime", "personhealth", gMyPersonId); }
    static float Habit() { return GetDbFloat("gambling", "personhealth", gMyPersonId); }
    static void Choose(const std::shared_ptr<vex_TComboBox>& chooser, int index)
    {
        chooser->SelectItem(index);
        DrainEvents();
    }

    std::string m_Log;
};
