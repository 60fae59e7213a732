// The line-up: slot swaps outside and inside a match, set-piece takers, formations saved, chosen and deleted,
// the control switch; and the tournament screen's chain, colours, dates and leaderboards.
#include <fstream>

#include "ClubScreensFixture.h"
#include "career/FixtureFunctions.h"
#include "data/FixtureData.h"
#include "data/PromotionPlace.h"
#include "data/Formation.h"
#include "screens/Fixtures.h"
#include "screens/SquadList.h"
#include "screens/SquadSelect.h"
#include "screens/TacticsBoard.h"
#include "screens/Tournaments.h"

namespace {

// Each test starts from a squad with known numbers, nobody injured or booked and no substitution
// used, with the club screen open. A match is only simulated through the fields of gClubMatchView,
// so the rules under test see a running match while nothing is played.
class LineUpTest : public ClubScreensTest {
protected:
    void SetUp() override
    {
        ClubScreensTest::SetUp();
        MakeClubScreen();
        SetGuiScreen(CreateScreen("clubscreen", ""), 0);
        gMyClassification = 2;  // a player-manager may pick the side
        // The sort has to come before the numbering below, since the numbers are dealt out in list
        // order.
        gPersonSortMode = 10;
        SortPersonList(*gMyClub->l_Squad);
        // Numbers 0 to 15 and reserves from 20 on, in squad order.
        int n = 0;
        for (const TPersonPtr& p : *gMyClub->l_Squad) {
            // The numbers 16 to 19 stay free: the sixteenth person (n = 15) gets 15, the
            // seventeenth (n = 16) gets 20 and the twentieth gets 23.
            p->m_SelectionNo = n < 16 ? n : n + 4;
            p->m_InjuryLength = 0;
            // Cards are cleared as well, because a red card alone is enough to block a swap.
            p->m_MatchReds = p->m_MatchYellows = 0;
            ++n;
        }
        gMyClub->m_SubsUsed = 0;
    }
    // The screen opened, with the location chooser's select event handled as the dispatcher does.
    static void OpenTournaments()
    {
        GoToTournamentScreen();
        TournamentCompetitionComboChanged();
    }
    // Looks the number up at the time of the call, so after a swap the same number finds somebody
    // else. Tests that follow one person take the pointer before the swap.
    TPersonPtr At(int n) const { return gMyClub->SelectPersonFromSquadBySelectionNo(n); }
    // Sets just the running flag and the minute. The minute matters later, because substitutions
    // are stamped with it.
    void StartMatch(int minute)
    {
        gClubMatchView.running = 1;
        gClubMatchView.minute = minute;
    }
};

// The steps build on each other: every swap leaves numbers, cards and the substitution count
// behind for the next one, so moving a step changes what the later ones expect.
TEST_F(LineUpTest, SlotSwapsFollowTheRulesOutsideAndInsideAMatch)
{
    // Twenty people are the least that fill 0 to 15 and the reserve numbers 20 to 23, of which 20
    // and 21 are used below.
    ASSERT_GE(gMyClub->l_Squad->size(), 20u);
    const TPersonPtr sub13 = At(13), reserve20 = At(20);
    // The named person goes to the slot and its holder takes the number he left, so 13 and 20
    // change hands.
    SelectPlayer(13, reserve20->m_Id);
    EXPECT_EQ(reserve20->m_SelectionNo, 13);
    EXPECT_EQ(sub13->m_SelectionNo, 20);
    // The swap has to reach the person table too, not just the objects in memory.
    EXPECT_EQ(GetDbInt("selectionno", "person", reserve20->m_Id), 13);
    EXPECT_EQ(gPickedSelectionSlot, -1);

    // An injured reserve cannot come into the match squad.
    sub13->m_InjuryLength = 5;
    messages.clear();
    // A slot is marked as picked by hand, so that the check after the call shows that a refused
    // swap clears the pick as well.
    gPickedSelectionSlot = 13;
    // After the first swap sub13 holds 20, so this is a reserve asking for his old place back.
    SelectPlayer(13, sub13->m_Id);
    EXPECT_EQ(sub13->m_SelectionNo, 20);
    EXPECT_EQ(gPickedSelectionSlot, -1);

    StartMatch(60);
    struct TCase {
        int from, slot;
        bool moves;
    };
    // In a match: reserves never move, the keeper only with a substitute.
    for (const TCase& c : {TCase{21, 12, false}, TCase{0, 5, false}, TCase{5, 0, false}, TCase{-1, 200, false}}) {
        // A from of -1 stands for player 1, who asks for slot 200, a number far beyond those in
        // use. The two rows with 0 and 5 try the keeper's swap from both sides.
        const TPersonPtr p = c.from >= 0 ? At(c.from) : At(1);
        const int before = p->m_SelectionNo;
        SelectPlayer(c.slot, p->m_Id);
        EXPECT_EQ(p->m_SelectionNo, before) << c.from << " -> " << c.slot;
    }
    // Substitute 12 replaces player 5, who goes off as the first substitution.
    const TPersonPtr on = At(12), off = At(5);
    SelectPlayer(5, on->m_Id);
    EXPECT_EQ(on->m_SelectionNo, 5);
    // A player who goes off leaves the normal range for 100 plus the number of the substitution:
    // 101 for this one and 102 for the keeper below.
    EXPECT_EQ(off->m_SelectionNo, 101);
    EXPECT_EQ(off->m_MatchSubbedOff, 60);
    EXPECT_EQ(on->m_MatchSubbedOn, 60);
    EXPECT_EQ(on->m_MatchAppearance, 1);
    // The keeper with a substitute is the second.
    const TPersonPtr keeper = At(0), sub11 = At(11);
    // Here the keeper is sent to the substitute's slot, the reverse of the call above. It still
    // counts as a substitution: sub11 takes 0 and the keeper does not get 11 but goes off.
    SelectPlayer(11, keeper->m_Id);
    EXPECT_EQ(sub11->m_SelectionNo, 0);
    EXPECT_EQ(keeper->m_SelectionNo, 102);
    // A sent-off player can neither be replaced nor brought on.
    At(3)->m_MatchReds = 1;
    const TPersonPtr sub14 = At(14);
    // The refusal must not use up a substitution, otherwise sub14 could not come on for player 4
    // just below.
    SelectPlayer(3, sub14->m_Id);
    EXPECT_EQ(sub14->m_SelectionNo, 14);
    // The third substitution, then a fourth is refused.
    SelectPlayer(4, sub14->m_Id);
    EXPECT_EQ(sub14->m_SelectionNo, 4);
    // Counted are 12 for 5, 11 for the keeper and 14 for 4. The refused attempts in between left
    // no trace in the count.
    EXPECT_EQ(gMyClub->m_SubsUsed, 3);
    const TPersonPtr sub15 = At(15);
    // Nothing but the limit stands in the way here: sub15 is a fit substitute and player 6 has no
    // red card.
    SelectPlayer(6, sub15->m_Id);
    EXPECT_EQ(sub15->m_SelectionNo, 15);
    // Places within the eleven still swap.
    const TPersonPtr a = At(7), b = At(8);
    // Both men are on the pitch, so nobody goes off and the exhausted limit does not matter.
    SelectPlayer(8, a->m_Id);
    EXPECT_EQ(a->m_SelectionNo, 8);
    EXPECT_EQ(b->m_SelectionNo, 7);
}

// Choosing a new first taker changes the order of others too. The test checks the stored orders,
// the rebuilt combobox and the number of commits, then two situations in which the choice is
// ignored.
TEST_F(LineUpTest, TakerOrdersAreRenumberedAndWrittenInOneTransaction)
{
    int order = 1;
    // Distinct orders 1, 2, 3 and so on leave no ties, so the first three places of the list are
    // certain.
    for (const TPersonPtr& p : *gMyClub->l_Squad) p->m_CornerOrder = order++;
    UpdateSetPieceTakerLists();
    // The ids are read before the choice, because the list is rebuilt by it and its places then
    // hold other people.
    const int first = GetListIntAt(gCornerTakerIds, 0);
    const int second = GetListIntAt(gCornerTakerIds, 1);
    const int third = GetListIntAt(gCornerTakerIds, 2);
    int commits = 0;
    // SQLite calls the hook at each commit. The lambda adds one through the pointer and returns 0,
    // since any other value would turn the commit into a rollback. Without a surrounding
    // transaction every UPDATE would commit by itself and be counted.
    sqlite3_commit_hook(
        gDB.db, [](void* count) { return ++*static_cast<int*>(count), 0; }, &commits);
    gh_clubsquad_cmb_cornertaker->SelectItem(2);
    SetFirstCornerTaker();
    // The hook is removed while commits still exists; a later commit would otherwise write through
    // a pointer to a dead local variable.
    sqlite3_commit_hook(gDB.db, nullptr, nullptr);
    EXPECT_EQ(commits, 1);
    // The third taker moves to 1 and those who stood before him slide down one place: 1 becomes 2
    // and 2 becomes 3.
    EXPECT_EQ(GetDbInt("cornerorder", "person", third), 1);
    EXPECT_EQ(GetDbInt("cornerorder", "person", first), 2);
    EXPECT_EQ(GetDbInt("cornerorder", "person", second), 3);
    // The visible text starts with the order number, so this shows that the combobox was refilled
    // along with the id list.
    EXPECT_EQ(gh_clubsquad_cmb_cornertaker->GetText(0).substr(0, 2), "1 ");
    EXPECT_EQ(GetListIntAt(gCornerTakerIds, 0), third);
    // A depth of 0 means that no transaction was left open behind the single commit.
    EXPECT_EQ(gDB.TransactionDepth(), 0);

    // A plain player, or a penalty shoot-out, changes nothing.
    for (const bool shootOut : {false, true}) {
        // The second pass gives back the classification that may choose, so only the shoot-out can
        // be the reason for the refusal there.
        gMyClassification = shootOut ? 2 : 0;
        if (shootOut) {
            StartMatch(120);
            gClubMatchView.playStatus = 10;
            UpdateSetPieceTakerLists();
            EXPECT_EQ(gh_clubsquad_cmb_penaltytaker->gAlpha, 0.5f);
        }
        const int penalty = GetListIntAt(gPenaltyTakerIds, 0);
        // Item 3 is not the first taker, so a choice that went through would show as a different
        // id in place 0.
        gh_clubsquad_cmb_penaltytaker->SelectItem(3);
        SetFirstPenaltyTaker();
        EXPECT_EQ(GetListIntAt(gPenaltyTakerIds, 0), penalty);
    }
}

// One edited formation is saved under seven typed names, read back, chosen and deleted. The
// expected cells are worked out before the first save and compared only after a fresh load.
TEST_F(LineUpTest, FormationsRoundTripThroughTheTableAndTheFile)
{
    gSquadPanelExpanded = 1;
    UpdateTacticCombo();
    const int formations = std::stoi(Value("SELECT COUNT(*) FROM formation"));
    ASSERT_EQ(gh_tacticspanel_combo_tacselect->CountItems(), formations);
    // A reference, so the edits below change the club's live formation, which is the one the save
    // button writes.
    TFormation& formation = *gMyClub->m_Formation;
    // Edit: one player moved forward, another cell held when saving.
    int from = -1;
    // The first occupied cell is emptied and the last empty one filled, which leaves the number of
    // players as it was.
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell)
        if (formation.m_TacPos[cell] == 1 && from < 0) from = cell;
    int to = -1;
    for (int cell = CFORMATION_CELLS - 1; cell >= 0 && to < 0; --cell)
        if (formation.m_TacPos[cell] == 0) to = cell;
    formation.m_TacPos[from] = 0;
    formation.m_TacPos[to] = 1;
    // One occupied cell other than the moved one is set to 2, the mark of a held player. Such a
    // mark belongs to the screen and must come out of the save as a plain 1.
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell)
        if (formation.m_TacPos[cell] == 1 && cell != to) {
            formation.m_TacPos[cell] = 2;
            break;
        }
    // The lambda runs at once on a copy of the cells: 1 and 2 both become 1, the rest 0. The live
    // formation keeps its 2 for the save to deal with.
    const auto expected = [&] {
        auto cells = formation.m_TacPos;
        for (int& c : cells) c = c >= 1 ? 1 : 0;
        return cells;
    }();

    struct TCase {
        std::string typed, saved;  // saved empty: "Custom" and the next formation id
    };
    // Spaces, punctuation, control characters and broken UTF-8 bytes are dropped and the rest is
    // cut to 16 characters. A built-in name, or one with nothing left, becomes "Custom" with an
    // id. The literal is split after \xff because the hex escape would otherwise swallow the B of
    // "Byte".
    const TCase cases[] = {{"My Attack!", "MyAttack"},
                           {"4-4-2", ""},
                           {"4-2-3-1", ""},  // the file lies in the program folder's Media/Tactics
                           {"abcdefghijklmnopqrst", "abcdefghijklmnop"},
                           {"Tab\tName\x01", "TabName"},
                           {"Bad\xff" "Byte\xc3", "BadByte"},
                           {"!!! ...", ""}};
    for (const TCase& c : cases) {
        // The next id has to be read before the save, which uses it up for the new row.
        const std::string saved = c.saved.empty() ? "Custom" + std::to_string(GetNextId("formation")) : c.saved;
        gh_tacticspanel_txt_savename->SetText(c.typed);
        messages.clear();
        ButtonSaveTactics();
        EXPECT_EQ(messages, std::vector<std::string>{"CMESSAGE_TACTICS_SAVED"}) << c.typed;
        EXPECT_EQ(gh_tacticspanel_combo_tacselect->SelectedText(), saved) << c.typed;
        EXPECT_EQ(Value("SELECT COUNT(*) FROM formation WHERE name = '" + saved + "'"), "1") << c.typed;
        EXPECT_TRUE(FileExists(gUserFolder + "Tactics/" + saved + ".tac")) << c.typed;
    }
    // Each of the seven cases adds a row of its own, the three "Custom" ones included, as their
    // ids differ.
    EXPECT_EQ(std::stoi(Value("SELECT COUNT(*) FROM formation")), formations + 7);
    // The built-in 4-4-2 file is untouched and no 2 was written.
    std::ifstream file(gUserFolder + "Tactics/MyAttack.tac");
    // getline drops the line ends, so text holds the cell values in one run and a single search
    // covers the whole file.
    std::string line, text;
    while (std::getline(file, line)) text += line;
    EXPECT_EQ(text.find('2'), std::string::npos);
    EXPECT_FALSE(FileExists(gUserFolder + "Tactics/4-4-2.tac"));
    // Saving under an existing custom name writes its file again without a new row.
    gh_tacticspanel_txt_savename->SetText("MyAttack");
    ButtonSaveTactics();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM formation WHERE name = 'MyAttack'"), "1");

    // Reloaded from the table and the file.
    const int id = std::stoi(Value("SELECT id FROM formation WHERE name = 'MyAttack'"));
    // A fresh object takes nothing from the live formation, so equal cells can only come from what
    // was stored. Load answers 0 when the file could be used.
    TFormation reloaded;
    EXPECT_EQ(reloaded.Load(id), 0);
    EXPECT_EQ(reloaded.m_TacPos, expected);
    // Choosing it makes it his preferred formation; deleting it removes row and file.
    for (int i = 0; i < gh_tacticspanel_combo_tacselect->CountItems(); ++i)
        if (gh_tacticspanel_combo_tacselect->GetText(i) == "MyAttack") gh_tacticspanel_combo_tacselect->SelectItem(i);
    // Acts on the selected item, which is why the combobox is searched by name first; the item's
    // position depends on the other formations.
    SelectPreferredFormation();
    EXPECT_EQ(GetDbInt("preferredformation", "person", gMyPersonId), id);
    EXPECT_EQ(gh_tacticspanel_btn_tacdelete->gAlpha, 1.0f);
    ButtonDeleteTactics();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM formation WHERE name = 'MyAttack'"), "0");
    EXPECT_FALSE(FileExists(gUserFolder + "Tactics/MyAttack.tac"));
    // A built-in formation cannot be deleted: the button is dimmed and ignored.
    for (int i = 0; i < gh_tacticspanel_combo_tacselect->CountItems(); ++i)
        if (gh_tacticspanel_combo_tacselect->GetText(i) == "4-4-2") gh_tacticspanel_combo_tacselect->SelectItem(i);
    SelectPreferredFormation();
    EXPECT_EQ(gh_tacticspanel_btn_tacdelete->gAlpha, 0.5f);
    // The handler is called although the button is dimmed, to show that the refusal is in the
    // handler and not just in the look of the button.
    ButtonDeleteTactics();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM formation WHERE name = '4-4-2'"), "1");
    // An empty name counts as built-in too, so it can never become the name of a saved formation.
    for (const char* name : {"4-4-2", "4-4-2 diamond", "", "4-2-3-1"}) EXPECT_EQ(IsBuiltInFormationName(name), 1) << name;
    EXPECT_EQ(IsBuiltInFormationName("MyAttack"), 0);
}

// Each damaged file is met in two ways: chosen in the combobox, where it is refused and everything
// stays as it was, and loaded directly, where the default line-up takes its place.
TEST_F(LineUpTest, ADamagedTacticsFileIsRefusedWithItsMessage)
{
    gSquadPanelExpanded = 1;
    const int id = GetNextId("formation");
    // The row is inserted by hand, because saving through the screen would write a good file next
    // to it.
    gDB.Query("INSERT INTO formation VALUES(" + std::to_string(id) + ", 'Broken', 'Broken.tac', 0, 0, 0, 0, 0, 0)");
    struct TCase {
        std::string content;
    };
    const std::string nine = "1\n1\n1\n1\n1\n1\n1\n1\n1\n";
    // Three kinds of damage: a file that ends after nine lines, one whose tenth line is no number,
    // and one whose tenth line is a 2, a value that may not appear in a file.
    for (const TCase& c : {TCase{nine}, TCase{nine + "x\n"}, TCase{nine + "2\n"}}) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before anything reads it. Opening it again replaces the content of the previous case.
        std::ofstream(gUserFolder + "Tactics/Broken.tac") << c.content;
        UpdateTacticCombo();
        const std::string before = gMyClub->m_Formation->m_Name;
        const int preferred = GetDbInt("preferredformation", "person", gMyPersonId);
        for (int i = 0; i < gh_tacticspanel_combo_tacselect->CountItems(); ++i)
            if (gh_tacticspanel_combo_tacselect->GetText(i) == "Broken") gh_tacticspanel_combo_tacselect->SelectItem(i);
        messages.clear();
        SelectPreferredFormation();
        EXPECT_EQ(messages, std::vector<std::string>{"CMESSAGE_TACTICS_DAMAGED"});
        EXPECT_EQ(gMyClub->m_Formation->m_Name, before);
        // The combobox must go back as well, otherwise it would name a formation the club does not
        // use.
        EXPECT_EQ(gh_tacticspanel_combo_tacselect->SelectedText(), before);
        EXPECT_EQ(GetDbInt("preferredformation", "person", gMyPersonId), preferred);
        // Anywhere else it reads as 4-4-2.
        TFormation side;
        // An answer of 1 reports the fallback. The cells then equal those of a newly made
        // TFormation.
        EXPECT_EQ(side.Load(id), 1);
        EXPECT_EQ(side.m_TacPos, TFormation().m_TacPos);
    }
}

// Switching to the whole team may change only match state. The person and gamedata tables are
// compared before and after as one long text.
TEST_F(LineUpTest, TheControlSwitchLeavesTheCareerUntouched)
{
    StartMatch(30);
    const int me = gMyPersonId;
    // Joins id, selection number and preferred formation of the persons with the career's player
    // id, so a change to one of these values shows up in a single comparison.
    const std::string before = Value("SELECT group_concat(id || selectionno || preferredformation) FROM person") +
                               Value("SELECT playerid FROM gamedata WHERE id = 1");
    SetUpTacticsPanel(gMyClub);
    EXPECT_EQ(gh_tacticspanel_btn_teamcontrol->gHidden, 0);
    EXPECT_EQ(Text(gh_tacticspanel_lbl_controlteam), GetLocaleText("Player"));
    ButtonControlPlayerOrTeam();  // the picker's first item: the whole team
    EXPECT_EQ(gMyPersonId, me);
    // A controlled id of 0 stands for the whole team, while gMyPersonId goes on naming the user's
    // own person.
    EXPECT_EQ(GetControlledPersonId(), 0);
    EXPECT_EQ(gClubMatchView.teamMode, 1);
    EXPECT_EQ(Text(gh_tacticspanel_lbl_controlteam), GetLocaleText("Team"));
    // The team-mode formation goes to the match, not to his person row.
    gSquadPanelExpanded = 1;
    UpdateTacticCombo();
    gh_tacticspanel_combo_tacselect->SelectItem(2);
    SelectPreferredFormation();
    // gFormationIds runs parallel to the combobox, so the selected index 2 finds the id there.
    EXPECT_EQ(gTeamModeFormationId, GetListIntAt(gFormationIds, 2));
    // With -1 in team mode the club loads the formation chosen for the match.
    gMyClub->LoadFormation(-1);
    EXPECT_EQ(gMyClub->m_Formation->m_Id, gTeamModeFormationId);
    EXPECT_EQ(Value("SELECT group_concat(id || selectionno || preferredformation) FROM person") +
                  Value("SELECT playerid FROM gamedata WHERE id = 1"),
              before);
    // The match ends: the user controls himself again.
    gClubMatchView.running = 0;
    ForgetMatchControl();
    EXPECT_EQ(GetControlledPersonId(), me);
    // This is a global, so it is cleared by hand to keep the choice out of later tests.
    gTeamModeFormationId = 0;
}

TEST_F(LineUpTest, TheTournamentChainOpensOnTheUsersClub)
{
    MakeTournamentScreen();
    OpenTournaments();
    EXPECT_EQ(gTournamentLevel, 0);
    EXPECT_EQ(gTournamentScope, 0);
    EXPECT_EQ(gh_tournamentselect_btn_comptype->gLabel->GetText(), GetLocaleText("Domestic"));
    // The selected index leads to a nation id through the parallel list, and that has to be the
    // nation of the user's club.
    EXPECT_EQ(GetListIntAt(gTournamentLocationIds, gh_tournamentselect_combo_location->SelectedItem()),
              GetDbInt("nation", "club", kMyClub));
    EXPECT_EQ(gTournamentCompetitionId, 2011);
    const auto& table = gh_tournamentsleague_table_league;
    ASSERT_GT(table->CountItems(), 0);
    // A row carries its club id as data, so the selection can be checked without relying on names
    // or places.
    EXPECT_EQ(table->GetData(table->SelectedItem()), kMyClub);
    // Every club on 0 points: listed by name.
    const auto names = Column(table, 1);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Promotion-place rows: one shade per target, the next target 50 greens deeper.
    SelectPromotionPlacesByParentId(2011, 1);
    // Starting at 305 makes the first target come out at 255, the next at 205 and a third at 155.
    int previous = 0, green = 305;
    for (int n = 1; n <= table->CountItems(); ++n) {
        const auto& colour = table->gRowColour[size_t(n - 1)];
        int target = 0;
        for (const auto& place : gPromotionPlaceList)
            if (place->m_Place == n && target == 0) target = place->m_PromotionToId;
        if (target == 0) {
            EXPECT_EQ(colour, (std::array<int, 3>{0, 0, 0})) << n;
            continue;
        }
        // The shade changes only with the target. Plain rows skip this line and leave previous
        // alone, so a target that comes back after a gap keeps its shade.
        if (target != previous) green -= 50;
        previous = target;
        EXPECT_EQ(colour, (std::array<int, 3>{255, green, 0})) << n;
    }
    // Without this check a league with no promotion places would pass the loop on black rows
    // alone.
    EXPECT_NE(green, 305) << "the league has promotion places";
    // The lower panel: fixtures, then the five leaderboards, then fixtures again.
    EXPECT_EQ(Text(gh_tournamentsfixtures_lbl_view), GetLocaleText("Fixtures"));
    for (const char* title : {"Top Scorers", "Top Assisters", "Top Tacklers", "Top Passers", "Top Keepers", "Fixtures"}) {
        // Each call moves the view on by one, so the sixth is back at the fixtures.
        UpdateTournamentStatistics(1);
        EXPECT_EQ(Text(gh_tournamentsfixtures_lbl_view), GetLocaleText(title));
    }
    // A cup shows only its fixtures, with the switch dimmed.
    gTournamentCompetitionId = 2015;
    UpdateTournamentStatistics(1);
    EXPECT_EQ(gTournamentStatView, 0);
    EXPECT_EQ(gh_tournamentsfixtures_btn_fixswitch->gAlpha, 0.5f);
}

TEST_F(LineUpTest, LeaderboardsListEqualStatsLastAddedFirstAndSkipZeros)
{
    MakeTournamentScreen();
    OpenTournaments();
    // Three outfield players of the first club on 12 goals, one on 0, 25 others on 1 to 25.
    const std::vector<int> persons = QueryInts("SELECT id FROM person WHERE club = " +
                                               std::to_string(gLeagueList.front()->m_ClubId) +
                                               " AND position > 1 AND classification = 0");
    // Three scorers and one person left on 0 are needed.
    ASSERT_GE(persons.size(), 4u);
    // With everybody on 0 first, only the goals handed out below can bring someone onto the board.
    gDB.Query("UPDATE personstatsleague SET goals = 0");
    for (int k = 0; k < 3; ++k)
        gDB.Query("UPDATE personstatsleague SET goals = 12 WHERE id = " + std::to_string(persons[size_t(k)]));
    const std::vector<int> others = QueryInts("SELECT id FROM person WHERE club = " +
                                              std::to_string(gLeagueList.back()->m_ClubId) +
                                              " AND position > 1 AND classification = 0");
    // The goals run from 1 to 11 and start again (k = 10 gives 11, k = 11 gives 1), so nobody here
    // reaches the 12 of the three leaders.
    for (size_t k = 0; k < others.size(); ++k)
        gDB.Query("UPDATE personstatsleague SET goals = " + std::to_string(k % 11 + 1) + " WHERE id = " +
                  std::to_string(others[k]));
    SelectLeaderBoard(1);
    ASSERT_GE(gLeaderBoardList.size(), 3u);
    EXPECT_LE(gLeaderBoardList.size(), 20u);
    // On equal goals the one added later goes in front, which turns the order of the query round:
    // 2, 1, 0.
    EXPECT_EQ(gLeaderBoardList[0].id, persons[2]);
    EXPECT_EQ(gLeaderBoardList[1].id, persons[1]);
    EXPECT_EQ(gLeaderBoardList[2].id, persons[0]);
    for (const auto& entry : gLeaderBoardList) {
        EXPECT_GT(entry.stat, 0);
        EXPECT_NE(entry.id, persons[3]);
    }
    // From view 0 one step leads to the top scorers, so the table must show the list checked
    // above.
    gTournamentStatView = 0;
    UpdateTournamentStatistics(1);
    EXPECT_EQ(gh_tournamentsfixtures_table_fixtures->GetText(0, 0), GetPersonName(persons[2], 0));
    EXPECT_EQ(gh_tournamentsfixtures_table_fixtures->GetText(0, 1), "12");
}

TEST_F(LineUpTest, DatesStepToTheNearestFixtureDateWithinTheCompetition)
{
    MakeTournamentScreen();
    OpenTournaments();
    const auto first = GetFirstFixtureDate(2011);
    const auto last = GetLastFixtureDate(2011, 0);
    ASSERT_TRUE(first && last);
    // Year, month and day with fixed widths compare as text in the order of time, which the
    // greater-than check below relies on.
    auto key = [](const TDateTime& d) { return TDateTime::Get_String(d, "YYYY-MM-DD"); };
    // Today (1 June, before the season) shows the first date with fixtures, once.
    ButtonTournamentToday();
    EXPECT_EQ(key(gFixtureViewDate), key(*first));
    EXPECT_GT(gh_tournamentsfixtures_table_fixtures->CountItems(), 1);
    ButtonTournamentPreviousDate();
    // There is no earlier fixture date, so the step back leaves the date where it is instead of
    // leaving the season.
    EXPECT_EQ(key(gFixtureViewDate), key(*first));
    ButtonTournamentNextDate();
    const std::string second = key(gFixtureViewDate);
    EXPECT_GT(second, key(*first));
    EXPECT_EQ(CompetitionHasFixtureOnDate(gFixtureViewDate, 99, 2011), 1);
    ButtonTournamentPreviousDate();
    EXPECT_EQ(key(gFixtureViewDate), key(*first));
    ButtonTournamentLastDate();
    EXPECT_EQ(key(gFixtureViewDate), key(*last));
    ButtonTournamentNextDate();
    EXPECT_EQ(key(gFixtureViewDate), key(*last));
    // A competition without fixtures changes nothing.
    gDB.Query("CREATE TABLE IF NOT EXISTS fixtures9999 (id INTEGER, dateYY INTEGER, dateMM INTEGER, dateDD INTEGER, result INTEGER)");
    gTournamentCompetitionId = 9999;
    const std::string shown = key(gFixtureViewDate);
    // Both directions are tried, because each searches for its own nearest date.
    ButtonTournamentNextDate();
    ButtonTournamentPreviousDate();
    EXPECT_EQ(key(gFixtureViewDate), shown);
}

} // namespace
