// Every career screen read as a player reads it, on a small-world career in mid-season (tables, news, awards
// and squads full): each screen is opened as its button opens it, drawn in the real window, written to
// build/lint/<screen>.png and put through the screen lint; then each of the 34 screens of the skin as the
// gallery shows it. Message boxes met on the way are drawn and linted too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "ScreenLint.h"
#include "TestSupport.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "career/DayLoop.h"
#include "career/ShopItem.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Table.h"
#include "gui/Button.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Screen.h"
#include "leisure/Casino.h"
#include "leisure/RaceEngine.h"
#include "leisure/Stable.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"
#include "screens/ContractScreen.h"
#include "screens/FinanceScreen.h"
#include "screens/IncidentScreen.h"
#include "screens/NewPlayer.h"
#include "screens/Leaderboard.h"
#include "screens/PersonScreen.h"
#include "screens/Tournaments.h"
#include "screens/Training.h"
#include "shell/Cash.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/KRVGlobe.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;  // Langgate Athletic, England Premier Division

std::vector<std::string> gStableFindings;

std::string Folder()
{
    const std::string folder = BinaryPath("lint");
    std::filesystem::create_directories(folder);
    return folder;
}

// The frame drawn now, written to build/lint/<name>.png.
void Grab(const std::string& name)
{
    GrabPixmapAtFlip(0, 0, 800, 600, [name](const TPixmapPtr& pixmap) {
        if (pixmap) SavePixmapPNG(*pixmap, Folder() + "/" + name + ".png", 5);
    });
    RenderFrame(1);
}

// What a test does on the passes of a screen's own loop (the stable's) while no box is open.
std::function<void()> gScreenLoopPass;

// Boxes that open from here on are drawn, linted and grabbed, then answered yes with Enter.
class TBoxLint {
public:
    TBoxLint()
    {
        SetMessageBoxAnswer(-1);
        SetModalPassHook([this] {
            if (!gMessageBoxOpen) {
                m_Pass = 0;
                if (gScreenLoopPass) gScreenLoopPass();
                return;
            }
            // Yes (or Ok) is pressed as its button's select event, once the box has been drawn and read.
            if (++m_Pass != 3) return;
            for (const std::string& finding : LintShownScreen()) m_Findings.push_back(finding);
            Grab("box-" + LastMessageKey());
            m_Keys.push_back(LastMessageKey());
            PostGuiEvent(EVENT_GADGETSELECT, std::static_pointer_cast<vex_TGadget>(gh_pan_messageboxfore_btn_yes));
            m_Pass = 0;
        });
    }
    ~TBoxLint()
    {
        SetModalPassHook(nullptr);
        SetMessageBoxAnswer(1);
    }
    std::vector<std::string> m_Findings;
    std::vector<std::string> m_Keys;

private:
    int m_Pass = 0;
};

// The stable runs a loop of its own: it is linted and grabbed from that loop, then left for home. Its boxes
// are answered by the TBoxLint in force.
void VisitStable()
{
    int pass = 0;
    gScreenLoopPass = [&] {
        if (++pass != 3) return;
        gStableFindings = LintShownScreen();
        Grab("stablescreen");
        if (gRaceEngine) gRaceEngine->racestatus = 0;
    };
    SetUpScreen_Stable();
    gScreenLoopPass = nullptr;
}

// The loading screen as the days pass: each frame it shows is linted (its captions change with the work).
std::set<std::string> gLoadingFindings;
bool gLoadingLintArmed = false;

void ArmLoadingLint()
{
    gLoadingLintArmed = true;
    GrabPixmapAtFlip(0, 0, 1, 1, [](const TPixmapPtr&) {
        if (!gLoadingLintArmed) return;
        if (CurrentScreenName() == "loadingscreen")
            for (const std::string& finding : LintShownScreen()) gLoadingFindings.insert(finding);
        ArmLoadingLint();
    });
}

class ScreenLintDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display";
        ASSERT_TRUE(program.StartUpPastSettings());
        SetMessageBoxAnswer(1);
        SeedRnd(2008);
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "Lint", {"1"}), 0);
        ASSERT_EQ(gMyClubId, kMyClub);
        sqlite3_stmt* news = gDB.PrepareQuery("SELECT content FROM news WHERE content LIKE '%welcomes you%'");
        if (gDB.StepQuery(news) == CSQL_ROW) welcome = gDB.P(news, "content");
        gDB.FinalizeQuery(news);
        // Into the season's middle: every league has played, the news and the awards have come in. The globe
        // behind the loading screen is left out on the way, which only slows the days down.
        if (gGlobe) gGlobe->active = 0;
        TDateTime middle;
        middle.Set_DateSerial(2008, 11, 1);
        ArmLoadingLint();
        for (int press = 0; press < 400 && TDateTime::Conv_Date2Julian(gGameDate) < TDateTime::Conv_Date2Julian(middle);
             ++press)
            ContinueGame(0);
        ASSERT_GE(TDateTime::Conv_Date2Julian(gGameDate), TDateTime::Conv_Date2Julian(middle));
        std::printf("Mid-season reached on %s\n", TDateTime::Get_String(gGameDate, "DD MMM YYYY").c_str());
        while (bFixturesToday) ContinueGame(0);
        if (gGlobe) gGlobe->active = 1;
        gLoadingLintArmed = false;
    }
    void TearDown() override
    {
        SetMessageBoxAnswer(-1);
        ResetCareerState();
        gRunning = 0;
        MainLoopPass();
        ShutDown();
    }

    // The screen the action opens, drawn twice (the first frame settles the layout), grabbed and linted.
    std::vector<std::string> Visit(const std::string& name, const std::function<void()>& open)
    {
        open();
        for (int pass = 0; pass < 2; ++pass) MainLoopPass();
        Grab(name);
        // The stable is linted from its own loop; the home screen it leaves for is linted on its own visit.
        if (CurrentScreenName() != name) return {};
        return LintShownScreen();
    }

    TDisplayProgram program;
    std::string welcome;  // the manager's welcome in the new career's news
};

// How a player opens each screen of the skin; screens without an entry of their own are shown as they stand.
const std::map<std::string, std::function<void()>>& Openers()
{
    static const std::map<std::string, std::function<void()>> openers = {
        {"homescreen", [] { GoToHomeScreen(); }},
        {"clubscreen", [] { GoToClubScreen(); }},
        {"personscreen", [] { GoToPersonScreen(); }},
        {"tournamentscreen", [] { GoToTournamentScreen(); }},
        {"fixturescreen", [] { GoToFixtureScreen(); }},
        {"searchscreen", [] { GoToSearchScreen(); }},
        {"trainingscreen", [] { SetUpScreen_Training(); }},
        {"financescreen", [] { GoToFinanceScreen(); }},
        {"relationscreen", [] { GoToRelationScreen(); }},
        {"awardscreen", [] { GoToAwardScreen(); }},
        {"leaderboardscreen", [] { SetUpScreen_Leaderboard(); }},
        {"contractscreen", [] { SetUpScreen_Contract(); }},
        {"incidentscreen", [] { SetUpScreen_Incident(); }},
        {"stablescreen", [] { VisitStable(); }},
        {"casinoscreen", [] { GoToCasinoScreen(); }},
        {"blackjackscreen", [] { GoToBlackjackScreen(); }},
        {"roulettescreen", [] { GoToRouletteScreen(); }},
        {"slotmachinescreen", [] { GoToSlotMachineScreen(1); }},
        {"optionscreen", [] { GoToHomeScreen(); ToggleOptionsScreen(); }},
        {"newspaperscreen", [] { GoToHomeScreen(); ToggleNewspaperScreen(""); }},
        {"newplayerscreen1", [] { SetGuiScreen("newplayerscreen1", 1); SetUpScreen_NewPlayer1(); }},
        {"newplayerscreen2", [] { SetGuiScreen("newplayerscreen2", 1); SetUpScreen_NewPlayer2(); }},
        {"newplayerscreen3", [] { SetGuiScreen("newplayerscreen3", 1); SetUpScreen_NewPlayer3(); }},
        {"newplayerscreen4", [] { SetGuiScreen("newplayerscreen4", 1); SetUpScreen_NewPlayer4(); }},
        {"newplayerscreen5", [] { SetGuiScreen("newplayerscreen5", 1); SetUpScreen_NewPlayer5(); }},
        {"newplayerscreen6", [] { SetGuiScreen("newplayerscreen6", 1); SetUpScreen_NewPlayer6(); }},
        {"newplayerscreen7", [] { SetGuiScreen("newplayerscreen7", 1); SetUpScreen_NewPlayer7(); }},
    };
    return openers;
}

TEST_F(ScreenLintDisplay, EveryScreenReadsTrueInMidSeason)
{
    // The new career's welcome named the manager's club, not his nation.
    EXPECT_NE(welcome.find("manager of " + GetDbString("name", "club", kMyClub) + ","), std::string::npos) << welcome;

    // The shop refuses an item his cash does not cover, and says what it costs.
    gDB.Query("UPDATE finances SET cash = 100 WHERE id = " + std::to_string(gMyPersonId));
    GoToFinanceScreen();
    NextShopCategory();
    MainLoopPass();
    const vex_TTablePtr& shop = gh_pan_shop_tbl_shopitems;
    ASSERT_TRUE(shop);
    int outOfReach = -1, price = 0;
    for (int row = 0; row < shop->CountItems(); ++row) {
        const TShopItem* item = TShopItem::GetSelectedItemFromList(row);
        if (item && item->m_Value > GetCash() && (outOfReach < 0 || item->m_Value < price)) {
            outOfReach = row;
            price = item->m_Value;
        }
    }
    ASSERT_GE(outOfReach, 0) << "every item is within his cash of " << GetCash() << ", " << shop->CountItems() << " items";
    shop->SelectItem(outOfReach);
    {
        TBoxLint boxes;
        ButtonShopBuy();
        EXPECT_TRUE(boxes.m_Findings.empty()) << JoinFindings(boxes.m_Findings);
        ASSERT_FALSE(boxes.m_Keys.empty());
        EXPECT_EQ(boxes.m_Keys.back(), "CMESSAGE_NOFUNDS");
    }

    // Then every screen of the skin as a player opens it (the wizard's steps last: they begin a new career).
    std::vector<std::string> names;
    for (const vex_TScreenPtr& screen : vex_GUI::Screens()) names.push_back(screen->gName);
    ASSERT_EQ(names.size(), 34u);
    std::stable_partition(names.begin(), names.end(),
                          [](const std::string& name) { return name.rfind("newplayerscreen", 0) != 0; });
    std::vector<std::string> findings;
    {
        TBoxLint boxes;
        for (const std::string& name : names) {
            const auto opener = Openers().find(name);
            const std::vector<std::string> found = Visit(name, [&] {
                if (opener != Openers().end()) opener->second();
                else SetGuiScreen(name, 0);
            });
            findings.insert(findings.end(), found.begin(), found.end());
            if (name == "stablescreen") findings.insert(findings.end(), gStableFindings.begin(), gStableFindings.end());
            if (CurrentScreenName() == "newspaperscreen") ToggleNewspaperScreen("");
            if (CurrentScreenName() == "optionscreen") ToggleOptionsScreen();
        }
        findings.insert(findings.end(), boxes.m_Findings.begin(), boxes.m_Findings.end());
        findings.insert(findings.end(), gLoadingFindings.begin(), gLoadingFindings.end());
        // Entering the leaderboard with no service set asks the player nothing.
        EXPECT_EQ(std::count(boxes.m_Keys.begin(), boxes.m_Keys.end(), "CMESSAGE_LEADERBOARDNOTSUBMITTED"), 0);
    }
    EXPECT_TRUE(findings.empty()) << JoinFindings(findings);
}

}  // namespace
