// The new-career wizard on the small world: its order forward and back, each step's checks and the labels
// they mark, the skill budgets and their sliders, the body maxima, the league lists, the save name, and the
// finish with its save, first contract and welcome.
#include "ScreenTestSupport.h"

#include <filesystem>

#include "../e2e/CareerFixture.h"
#include "base/CareerOptions.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/LoadSave.h"
#include "data/NewCareerWorld.h"
#include "data/SQLFunctions.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Scene3D.h"
#include "screens/NewPlayer.h"
#include "screens/Options.h"
#include "shell/MessageBox.h"
#include "shell/StartUpWiring3D.h"

namespace {

// The colours tell a label's state: red for a missing or refused entry, white for a good one, blue
// for a date that was corrected but accepted.
const vex_TColour kRed{200, 0, 0};
const vex_TColour kWhite{255, 255, 255};
const vex_TColour kBlue{0, 0, 255};

// Runs the wizard in two temporary folders, one as the program's and one as the user's, so the
// databases and saves it writes never touch real ones. The helpers walk through the steps by
// pressing the same buttons as a user.
class NewPlayerTest : public ScreenTest {
protected:
    TTempFolder program;
    TTempFolder user;
    // The working directory, user folder, difficulty and league limit are shared by the whole
    // process. They are kept here so that TearDown can put them back for other tests.
    std::string previousDir;
    std::string previousUserFolder;
    int previousDifficulty = 0;
    int previousMaxLeagues = 0;

    void SetUp() override
    {
        ScreenTest::SetUp();
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        previousDifficulty = gDifficulty;
        previousMaxLeagues = cMaxLeagues;
        ASSERT_TRUE(CreateDir(program / "Database"));
        ASSERT_TRUE(CreateDir(program / "Settings"));
        ASSERT_TRUE(CreateDir(user / "Save"));
        // The small world takes the place of the full database under the name the program opens.
        // It is a copy, so a test may change it.
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, program / "Database/KRV4.db"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/Engine.ini"), program / "Settings/Engine.ini"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/IntComps.ini"), program / "Settings/IntComps.ini"));
        // From here on relative paths lead into the temporary program folder.
        ASSERT_TRUE(ChangeDir(program.Path()));
        // The slash at the end is needed, because paths are built by adding names straight to
        // gUserFolder.
        gUserFolder = user.Path() + "/";
        ResetCareerState();
        // High enough to stay out of the way; the league test lowers it when it wants the limit to
        // act.
        cMaxLeagues = 50;
        // Questions are answered with yes unless a test sets 0 for no.
        SetMessageBoxAnswer(1);
        BuildPanels({"newplayerpanel1", "newplayerpanel2", "newplayerpanel3", "newplayerpanel4", "pan_selectleagues",
                     "savegamepanel", "newplayerpanel6", "newplayerpanel7", "playbuttonpanel"},
                    {"startscreen", "newplayerscreen1", "newplayerscreen2", "newplayerscreen3", "newplayerscreen4",
                     "newplayerscreen5", "newplayerscreen6", "newplayerscreen7", "homescreen", "fixturescreen"});
        // The order matters, as tests choose presets by index: 0 is Reset and 4 is Forward.
        if (gh_newplayerpanel7_cmb_preset)
            for (const char* preset : {"Reset", "Goal Keeper", "Defender", "Midfielder", "Forward"})
                gh_newplayerpanel7_cmb_preset->AddItem(preset, 0, {}, nullptr);
        // Filling the panels may raise events; they are taken off the queue so that no test begins
        // with them.
        DrainEvents();
    }

    void TearDown() override
    {
        ResetCareerState();
        SetMessageBoxAnswer(0);
        // The temporary folders are members and go after TearDown, so the process has to be out of
        // them by then.
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        cMaxLeagues = previousMaxLeagues;
        // Goes through the function rather than the variable, so the tuning values that belong to
        // the level come back with it.
        SetDifficulty(previousDifficulty);
        ScreenTest::TearDown();
    }

    // A missing label gives a default colour, so the comparison can be made without following a
    // null pointer.
    static vex_TColour Colour(const vex_TLabelPtr& label) { return label ? label->gTextColour : vex_TColour{}; }

    // Passing the name of the current screen checks a refusal: the button was pressed and the step
    // stayed.
    static void Forward(const std::string& expected)
    {
        ButtonNewPlayerForward();
        DrainEvents();
        EXPECT_EQ(CurrentScreenName(), expected);
    }

    static void Select(const vex_TComboBoxPtr& combo, int item)
    {
        // ASSERT leaves only this helper. The calling test goes on after the failure has been
        // recorded.
        ASSERT_TRUE(combo);
        combo->SelectItem(item);
        // The events of the selection are dealt with at once, so the next line already sees their
        // effect.
        DrainEvents();
    }

    static std::vector<int> Sliders(const std::vector<vex_TSliderPtr>& sliders)
    {
        std::vector<int> values;
        for (const auto& slider : sliders) values.push_back(slider->GetValue());
        return values;
    }

    // The order is pace, acceleration, strength, stamina, and the expected vectors in the tests
    // are written in that order.
    static std::vector<vex_TSliderPtr> Fitness()
    {
        return {gh_newplayerpanel7_sld_pace, gh_newplayerpanel7_sld_accel, gh_newplayerpanel7_sld_strength,
                gh_newplayerpanel7_sld_stamina};
    }

    // From the start screen to step 7 with an English player of the given age item.
    void ToStepSeven(int ageItem)
    {
        ButtonNewGame();
        DrainEvents();
        // One name is enough for step one, so the last name can stay empty.
        gh_newplayerpanel1_txt_fname->SetText("Owen");
        const auto& nationality = gh_newplayerpanel1_cmb_firstnat;
        // Searched by text, because the item's index depends on the nationalities in the database.
        for (int i = 0; i < nationality->CountItems(); ++i)
            if (nationality->GetText(i) == "English") Select(nationality, i);
        Select(gh_newplayerpanel1_cmb_age, ageItem);
        // The panel numbers are not the order of the steps, which run 1, 2, 3, 7, 6, 4, 5.
        Forward("newplayerscreen2");
        Forward("newplayerscreen3");
        Forward("newplayerscreen7");
    }

    // On to step 5 with points unspent (the question answered yes) and Langgate chosen in step 4.
    void ToStepFive()
    {
        // Works only while the message box answers yes; with no, the question about unspent points
        // would hold the wizard at step 7.
        Forward("newplayerscreen6");
        Forward("newplayerscreen4");
        const auto& clubs = gh_newplayerpanel4_cmb_clubteam;
        // rfind with position 0 tests for a prefix, so whatever follows "Langgate" in the club's
        // entry does not matter.
        for (int i = 0; i < clubs->CountItems(); ++i)
            if (clubs->GetText(i).rfind("Langgate", 0) == 0) Select(clubs, i);
        Forward("newplayerscreen5");
    }

    static std::vector<std::string> Rows(const vex_TTablePtr& table)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < table->CountItems(); ++i) rows.push_back(table->GetText(i, 0));
        return rows;
    }
};

} // namespace

TEST_F(NewPlayerTest, ForwardRunsTheStepsInTheWizardsOrderAndBackKeepsTheEntries)
{
    ButtonNewGame();
    DrainEvents();
    ASSERT_EQ(CurrentScreenName(), "newplayerscreen1");
    // Both names empty: refused, the first-name label red and no box.
    SetMessageBoxAnswer(0);
    // The answer is already set to no here. This step asks nothing, but the first try to leave
    // step 7 below does.
    Forward("newplayerscreen1");
    EXPECT_EQ(Colour(gh_newplayerpanel1_lbl_fname), kRed);
    // A last name alone is enough.
    gh_newplayerpanel1_txt_lname->SetText("Hadley");
    Forward("newplayerscreen2");
    EXPECT_EQ(Colour(gh_newplayerpanel1_lbl_fname), kWhite);
    // An item chosen only to be looked for again on the way back.
    Select(gh_newplayerpanel2_cmb_position, 2);
    Forward("newplayerscreen3");
    Forward("newplayerscreen7");
    // Points unspent: No keeps step 7, Yes moves on.
    Forward("newplayerscreen7");
    SetMessageBoxAnswer(1);
    Forward("newplayerscreen6");
    Forward("newplayerscreen4");
    Forward("newplayerscreen5");

    // The way back is the way forward in reverse and ends at the start screen.
    for (const char* screen : {"newplayerscreen4", "newplayerscreen6", "newplayerscreen7", "newplayerscreen3",
                               "newplayerscreen2", "newplayerscreen1", "startscreen"}) {
        ButtonNewPlayerBack();
        EXPECT_EQ(CurrentScreenName(), screen);
        // Checked at the moment the step is shown again, when setting the screen up anew could
        // have reset the choice.
        if (std::string(screen) == "newplayerscreen2") {
            EXPECT_EQ(gh_newplayerpanel2_cmb_position->SelectedItem(), 2);
        }
    }
    // The name survives even the last step back, out of the wizard.
    EXPECT_EQ(gh_newplayerpanel1_txt_lname->GetText(), "Hadley");
}

TEST_F(NewPlayerTest, StepOneClampsTheDayToTheMonthAndTheAgeSetsTheBudgets)
{
    ButtonNewGame();
    DrainEvents();
    gh_newplayerpanel1_txt_fname->SetText("Owen");
    // The small world's eight nationalities hold no item 66: the first is chosen.
    EXPECT_EQ(gh_newplayerpanel1_cmb_firstnat->CountItems(), 8);
    EXPECT_EQ(gh_newplayerpanel1_cmb_firstnat->SelectedItem(), 0);
    // Months and days are item indexes counted from 0, so {1, 30} is 31 February and the expected
    // 28 is the 29th. November's 30th and January's 31st exist and stay as they are.
    struct {
        int month, day, expectedDay;
        vex_TColour label;
    } cases[] = {
        {1, 30, 28, kBlue},  // 31 February becomes the 29th
        {3, 30, 29, kBlue},  // 31 April becomes the 30th
        {10, 29, 29, kWhite},
        {0, 30, 30, kWhite},
    };
    for (const auto& c : cases) {
        Select(gh_newplayerpanel1_cmb_dobmonth, c.month);
        Select(gh_newplayerpanel1_cmb_dobday, c.day);
        // A corrected date still passes; the blue label is the only sign that the day was changed.
        EXPECT_EQ(CheckNewPlayer1(), 1);
        EXPECT_EQ(gh_newplayerpanel1_cmb_dobday->SelectedItem(), c.expectedDay) << c.month;
        EXPECT_EQ(Colour(gh_newplayerpanel1_lbl_dob), c.label) << c.month;
    }
    // Each age item adds 10 to all three budgets: item 3 gives 28 + 30 = 58, 20 + 30 = 50 and 40 +
    // 30 = 70.
    struct {
        int ageItem;
        TSkillBudgets budgets;
    } ages[] = {{0, {28, 20, 40}}, {3, {58, 50, 70}}, {6, {88, 80, 100}}};
    for (const auto& a : ages) {
        Select(gh_newplayerpanel1_cmb_age, a.ageItem);
        // The check is what turns the chosen age into budgets and slider limits, so it has to run
        // before the sliders are tried.
        CheckNewPlayer1();
        EXPECT_EQ(gSkillBudgets.fitness, a.budgets.fitness);
        EXPECT_EQ(gSkillBudgets.tacticalTechnical, a.budgets.tacticalTechnical);
        EXPECT_EQ(gSkillBudgets.skill, a.budgets.skill);
        // Every slider starts at 1 and holds at most half its group's budget.
        gh_newplayerpanel7_sld_pace->SetValue(100);
        // For the youngest age the 100 is cut to 28 / 2 = 14, and the tackling slider below to 40
        // / 2 = 20.
        EXPECT_EQ(gh_newplayerpanel7_sld_pace->GetValue(), a.budgets.fitness / 2);
        gh_newplayerpanel7_sld_tackling->SetValue(100);
        EXPECT_EQ(gh_newplayerpanel7_sld_tackling->GetValue(), a.budgets.skill / 2);
        DrainEvents();
    }
}

TEST_F(NewPlayerTest, ChecksOfStepsTwoThreeAndSixMarkTheLabelOfAMissingChoice)
{
    ToStepSeven(0);
    // Comboboxes emptied: each check fails and marks its label.
    gh_newplayerpanel2_cmb_side->ClearItems();
    // A combobox without items has no selection, which is the only way here to leave a choice
    // open.
    EXPECT_EQ(CheckNewPlayer2(), 0);
    EXPECT_EQ(Colour(gh_newplayerpanel2_lbl_side), kRed);
    // The label beside it stays white, so only the missing choice is marked.
    EXPECT_EQ(Colour(gh_newplayerpanel2_lbl_foot), kWhite);
    gh_newplayerpanel3_cmb_eye->ClearItems();
    EXPECT_EQ(CheckNewPlayer3(), 0);
    EXPECT_EQ(Colour(gh_newplayerpanel3_lbl_eye), kRed);
    // The walk ended at step 7, so step 6 is set up directly. With its default choices the check
    // passes, which shows that the later failure comes from the emptied combobox.
    SetUpScreen_NewPlayer6();
    EXPECT_EQ(CheckNewPlayer6(), 1);
    EXPECT_EQ(gh_newplayerpanel6_cmb_ego->SelectedItem(), 1);
    gh_newplayerpanel6_cmb_intelligence->ClearItems();
    EXPECT_EQ(CheckNewPlayer6(), 0);
    EXPECT_EQ(Colour(gh_newplayerpanel6_lbl_intelligence), kRed);
}

TEST_F(NewPlayerTest, RaisingASliderTakesPointsFromTheOthersInTurn)
{
    ToStepSeven(0);
    const auto sliders = Fitness();
    // 8 + 8 + 8 + 4 uses up the whole budget of 28, so there are no spare points for the rise that
    // follows.
    for (size_t i = 0; i < sliders.size(); ++i) sliders[i]->SetValue(std::vector<int>{8, 8, 8, 4}[i]);
    DrainEvents();
    // Six points more would make 34. They come from the other three sliders in turn, two from
    // each: 8, 8 and 4 become 6, 6 and 2, and the sum is 28 again.
    sliders[0]->SetValue(14);
    DrainEvents();
    UpdateFitnessSliders(1);
    EXPECT_EQ(Sliders(sliders), (std::vector<int>{14, 6, 6, 2}));
    // The label shows the points still free, which stay at 0 because the rise was paid for by the
    // others.
    EXPECT_EQ(gh_newplayerpanel7_lbl_fitness->GetText(), "Fitness Points: 0");
    EXPECT_EQ(gh_newplayerpanel7_prg_pace->GetValue(), 14);
}

TEST_F(NewPlayerTest, PresetsFillTheBudgetsAndResetClearsThem)
{
    ToStepSeven(6);  // 21: budgets 88, 80, 100
    Select(gh_newplayerpanel7_cmb_preset, 4);
    ApplySkillPreset();
    DrainEvents();
    // The Forward's 28 Fitness points topped up to 88 one point a slider at a time: 15 more each.
    EXPECT_EQ(Sliders(Fitness()), (std::vector<int>{25, 21, 19, 23}));
    // The second group fills its own budget in the same way: 21 + 17 + 21 + 21 = 80.
    EXPECT_EQ(Sliders({gh_newplayerpanel7_sld_positioning, gh_newplayerpanel7_sld_vision, gh_newplayerpanel7_sld_flair,
                       gh_newplayerpanel7_sld_weakfoot}),
              (std::vector<int>{21, 17, 21, 21}));
    Select(gh_newplayerpanel7_cmb_preset, 0);
    ApplySkillPreset();
    DrainEvents();
    // Reset goes down to 1 and not 0, as 1 is the lowest value of a slider.
    EXPECT_EQ(Sliders(Fitness()), (std::vector<int>{1, 1, 1, 1}));
    // No preset stays selected after a reset.
    EXPECT_EQ(gh_newplayerpanel7_cmb_preset->SelectedItem(), -1);
}

TEST_F(NewPlayerTest, AGoalkeeperSeesTheKeeperNamesOnTheSkillBars)
{
    ToStepSeven(0);
    // Position 0 is the goalkeeper. The outfield position comes second, so the test also shows
    // that the names change back.
    struct {
        int position;
        const char* passing;
        const char* tackling;
    } cases[] = {{0, "Distribution  1", "Bravery  1"}, {5, "Passing  1", "Tackling  1"}};
    for (const auto& c : cases) {
        Select(gh_newplayerpanel2_cmb_position, c.position);
        // The bars are renamed by the check of step 2, not by the selection itself.
        CheckNewPlayer2();
        EXPECT_EQ(gh_newplayerpanel7_prg_passing->gText, c.passing);
        EXPECT_EQ(gh_newplayerpanel7_prg_tackling->gText, c.tackling);
        // This name is the same for both positions.
        EXPECT_EQ(gh_newplayerpanel7_prg_control->gText, "Control  1");
    }
}

TEST_F(NewPlayerTest, TheBodyBarsShowTheMaximaOfTheCentimetresAndKilograms)
{
    ToStepSeven(0);
    // The sliders run from 1 to 100 and stand for 160 to 200 cm and 60 to 100 kg, with 50 in the
    // middle at 180 cm and 80 kg. On that scale the last row has h = 0 and w = 40.
    struct {
        int height, weight;
        const char* heightText;
        const char* weightText;
        int pace, acceleration, strength;
    } cases[] = {
        // 180 cm and 80 kg: h = 40, w = 20.
        {50, 50, "Height: 180 cm", "Weight: 80 kg", 115, 112, 63},
        // 200 cm and 60 kg: h = 80, w = 0.
        {100, 1, "Height: 200 cm", "Weight: 60 kg", 125, 109, 66},
        {1, 100, "Height: 160 cm", "Weight: 100 kg", 105, 115, 60},
    };
    for (const auto& c : cases) {
        gh_newplayerpanel3_sld_height->SetValue(c.height);
        gh_newplayerpanel3_sld_weight->SetValue(c.weight);
        // Reads both sliders and refreshes the texts and the bars together.
        UpdateBodySizeLabels(0, 0);
        EXPECT_EQ(gh_newplayerpanel3_lbl_heightcm->GetText(), c.heightText);
        EXPECT_EQ(gh_newplayerpanel3_lbl_weightkg->GetText(), c.weightText);
        // A bar shows at most 100.
        EXPECT_EQ(gh_newplayerpanel3_prg_maxpace->GetValue(), std::min(100, c.pace));
        // All three accelerations lie above 100, so the bar is full in each case. Strength stays
        // below 100 and is compared as it is.
        EXPECT_EQ(gh_newplayerpanel3_prg_maxaccel->GetValue(), std::min(100, c.acceleration));
        EXPECT_EQ(gh_newplayerpanel3_prg_maxstrength->GetValue(), c.strength);
    }
}

TEST_F(NewPlayerTest, TheLeagueListsKeepTheClubsNationAndTheLimit)
{
    ToStepSeven(0);
    ToStepFive();
    const auto& include = gh_pan_selectleagues_tbl_include;
    const auto& reject = gh_pan_selectleagues_tbl_reject;
    // At the start only the nation of the club chosen in step 4 is included.
    EXPECT_EQ(Rows(include), (std::vector<std::string>{"England"}));
    const std::vector<std::string> others = Rows(reject);
    // Two rejected nations are needed, because the second one is moved below.
    ASSERT_GE(others.size(), 2u);
    EXPECT_TRUE(std::is_sorted(others.begin(), others.end()));

    // In and out again: both tables stay in name order.
    reject->SelectItem(1);
    // MoveLeague(2) includes the nation selected in the reject table; MoveLeague(1) sends the one
    // selected in the include table back.
    MoveLeague(2);
    EXPECT_EQ(include->CountItems(), 2);
    // The table is sorted by name, so England may be in either row; the other one is taken.
    include->SelectItem(include->GetText(0, 0) == "England" ? 1 : 0);
    MoveLeague(1);
    // Equality with the first list shows that the nation went back to its sorted place and not to
    // the end.
    EXPECT_EQ(Rows(reject), others);
    EXPECT_EQ(Rows(include), (std::vector<std::string>{"England"}));

    // With one league allowed a rejected nation stays out, and the club's own cannot go.
    cMaxLeagues = 1;
    reject->SelectItem(0);
    // England already fills the single place, so the move must change nothing.
    MoveLeague(2);
    EXPECT_EQ(Rows(include), (std::vector<std::string>{"England"}));
    include->SelectItem(0);
    MoveLeague(1);
    EXPECT_EQ(Rows(include), (std::vector<std::string>{"England"}));
    // The list behind the table holds nation ids as text and must agree with what is shown.
    EXPECT_EQ(gIncludedLeagueList, (std::vector<std::string>{"1"}));
}

TEST_F(NewPlayerTest, TheSaveNameIsCleanedAndTheSystemsOwnNamesAreRefused)
{
    ToStepSeven(0);
    ToStepFive();
    EXPECT_EQ(gh_savegamepanel_txt_savename->GetText(), "SaveGame");
    // Spaces and punctuation are removed and the rest is cut to 16 characters. The name is judged
    // after that: "Quick Match" is refused because it turns into "QuickMatch".
    struct {
        const char* typed;
        const char* cleaned;
        int pass;
    } cases[] = {
        {"My Career!", "MyCareer", 1},
        {"a.very.long.career.name", "averylongcareern", 1},
        {" ?! ", "", 0},
        {"Quick Match", "QuickMatch", 0},
        {"newsavefile", "newsavefile", 0},
        {"KRV4", "KRV4", 0},
    };
    for (const auto& c : cases) {
        gh_savegamepanel_txt_savename->SetText(c.typed);
        EXPECT_EQ(CheckNewPlayer5(), c.pass) << c.typed;
        // The cleaned text is written back into the box even when the name is refused.
        EXPECT_EQ(gh_savegamepanel_txt_savename->GetText(), c.cleaned) << c.typed;
        EXPECT_EQ(Colour(gh_savegamepanel_lbl_savename), c.pass ? kWhite : kRed) << c.typed;
    }
}

TEST_F(NewPlayerTest, TheFinishAsksBeforeOverwritingAndStartsTheCareerWithItsFirstContract)
{
    ToStepSeven(2);
    ToStepFive();
    // An older career under another spelling of the name is the same career.
    gh_savegamepanel_txt_savename->SetText("Hadley");
    // The file is in lower case while the typed name has a capital, which is the whole point of
    // the case.
    const std::string save = user / "Save/hadley.db";
    // Just 15 bytes and no database, so the content and the size both tell later whether the file
    // was replaced.
    ASSERT_TRUE(WriteFileBytes(save, "an older career"));
    // No to the overwrite question: step 5 stays and the file is untouched.
    SetMessageBoxAnswer(0);
    Forward("newplayerscreen5");
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(save, bytes));
    EXPECT_EQ(bytes, "an older career");

    // Yes replaces that career in its own file: no second file whose name differs only in case.
    SetMessageBoxAnswer(1);
    ButtonNewPlayerForward();
    // The spelling of the existing file wins over the typed one.
    EXPECT_EQ(gSaveName, "hadley");
    EXPECT_GT(FileSize(save), 1000);
    // Compares the exact spelling. On a file system that ignores case an ordinary check would find
    // hadley.db under this name too.
    EXPECT_FALSE(ExactFileExists(user / "Save/Hadley.db"));
    // Has to stop the test on failure, because the lines below follow the pointer.
    ASSERT_TRUE(gMyPerson);
    EXPECT_EQ(gMyClubId, 1003);
    // The contract runs a year from the day the season set-up placed the career on; the first day is behind.
    EXPECT_EQ(gMyPerson->m_JoinedAs, 2);
    EXPECT_EQ(gMyPerson->m_Wage, 100);
    EXPECT_EQ(gMyPerson->m_ContractExpires.Year, gMyPerson->m_ContractStart.Year + 1);
    EXPECT_EQ(gMyPerson->m_ContractExpires.Month, gMyPerson->m_ContractStart.Month);
    // The contract must be in its table as well as on the person in memory.
    EXPECT_EQ(GetDbInt("wage", "personcontract", gMyPersonId), 100);
    // Julian day numbers make the two dates comparable as plain numbers.
    EXPECT_LT(TDateTime::Conv_Date2Julian(gMyPerson->m_ContractStart), TDateTime::Conv_Date2Julian(gGameDate));
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT count(*) AS n FROM news WHERE content LIKE '%welcomes you%'");
    // A count always returns one row, even when it is 0, so anything else is a failed query.
    ASSERT_EQ(gDB.StepQuery(stmt), CSQL_ROW);
    EXPECT_EQ(gDB.PInt(stmt, "n"), 1);
    // An open statement would keep SQLite from closing the database.
    gDB.FinalizeQuery(stmt);
}

TEST_F(NewPlayerTest, ThePreviewWearsTheChosenClubsKitWithoutMovingTheGamesRandomSequence)
{
    // A link makes the media reachable from the temporary program folder without copying them.
    std::filesystem::create_directory_symlink(SourcePath("game/Media"), program / "Media");
    ASSERT_TRUE(CreateDir(user / "Images"));
    ASSERT_TRUE(CreateDir(user / "Images/Temp"));
    CreateNewSaveDatabase(0);
    // An empty pivot stands in for the player model during the test, and the earlier model is put
    // back at the end.
    const TEntityPtr savedModel = gPlayerMesh;
    gPlayerMesh = CreatePivot();
    SeedRnd(7);
    // A copy of the generator in its state after seeding. If the preview drew even one number from
    // the game's generator, the two would differ at the comparison below.
    TRandom expected = GameRandom();
    CreateNewPlayerPreview();
    ASSERT_TRUE(gPlayerPreviewMesh);
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club ORDER BY id LIMIT 1");
    const int clubId = stmt && gDB.StepQuery(stmt) == CSQL_ROW ? gDB.PInt(stmt, "id") : 0;
    gDB.FinalizeQuery(stmt);
    ASSERT_GT(clubId, 0);
    // An image left from before would satisfy the check, so it is removed first.
    DeleteFile(gUserFolder + "Images/Temp/tempkit1_0.png");
    UpdateNewPlayerTextures(4, 3, 0, 2, clubId, 9);
    EXPECT_TRUE(FileExists(gUserFolder + "Images/Temp/tempkit1_0.png"));
    EXPECT_EQ(GameRandom().Next(), expected.Next());
    HideNewPlayerPreview();
    EXPECT_FALSE(gPlayerPreviewMesh);
    // The pivot is freed before the pointer is overwritten, since nothing else refers to it.
    FreeEntity(gPlayerMesh);
    gPlayerMesh = savedModel;
}

// Needs no wizard or database, so it runs without the fixture and restores the global values
// itself.
TEST(DifficultyTest, EachLevelLoadsItsRowOfTuningValues)
{
    const int previous = gDifficulty;
    const float previousTimeSpend = cTimeSpend;
    struct {
        int level;
        float gain1, energy2, freeTime1, decline, matchRate, timeSpend;
    } cases[] = {
        {1, 1.5f, 20, 10, 0.0f, 0.03f, 15},
        {2, 0.75f, 30, 15, 0.01f, 0.02f, 25},
        {3, 0.5f, 30, 15, 0.015f, 0.01f, 35},
    };
    for (const auto& c : cases) {
        SetDifficulty(c.level);
        EXPECT_EQ(gDifficulty, c.level);
        EXPECT_FLOAT_EQ(gTrainGain1, c.gain1);
        EXPECT_FLOAT_EQ(gTrainEnergy2, c.energy2);
        EXPECT_FLOAT_EQ(gTrainFreeTime1, c.freeTime1);
        EXPECT_FLOAT_EQ(gDifficultyStaminaDecline, c.decline);
        EXPECT_FLOAT_EQ(gDifficultySkillGain, c.matchRate);
        EXPECT_FLOAT_EQ(cTimeSpend, c.timeSpend);
    }
    // Another level keeps the tuning of the last one.
    SetDifficulty(7);
    // Level 7 has no row of its own, so the 35 of level 3, the last in the loop, stays.
    EXPECT_FLOAT_EQ(cTimeSpend, 35);
    SetDifficulty(previous);
    // Put back by hand, because an earlier level without a row would leave 35 here.
    cTimeSpend = previousTimeSpend;
}
