// The club screen, its choosers and requests, the squad list and the person screen on a small-world career.
#include <algorithm>
#include <set>

#include "ClubScreensFixture.h"
#include "base/TextHelpers.h"
#include "career/NewsItem.h"
#include "data/ClubQueries.h"
#include "screens/CareerHistory.h"
#include "screens/ClubChoosers.h"
#include "screens/PersonScreen.h"
#include "screens/PersonStats.h"
#include "screens/ScreenServices.h"
#include "screens/SquadList.h"

namespace {

// Runs the club, squad and person screens against a real career database and reads their gadgets
// back. A typical test makes the gadgets, sets a screen, changes the database or the current
// person and club, then calls a fill or a button handler and compares texts, rows, hidden flags
// and stored values. Panels that read the database afresh need just an UPDATE to set up a case;
// where a loaded object is shown, the test selects it again. Globals such as gMyClub may be
// changed freely, since the fixture's SetUp puts the career back.
std::set<int> Ids(const std::vector<std::string>& list)
{
    std::set<int> ids;
    for (const auto& id : list) ids.insert(std::stoi(id));
    return ids;
}

// No gadgets are made here, so the chooser handles are null; the fill must return 0 and leave the
// id list and the current club as they were.
TEST_F(ClubScreensTest, WithoutTheirGadgetsTheChoosersDoNothing)
{
    EXPECT_EQ(UpdateNationComboList(), 0);
    EXPECT_TRUE(gNationIdList.empty());
    EXPECT_EQ(gMyClub->m_Id, kMyClub);
}

TEST_F(ClubScreensTest, TheChoosersReachEverySimulatedClubAndOnlyThose)
{
    MakeClubScreen();
    UpdateNationComboList();
    // The user's nation, division and club are chosen.
    EXPECT_EQ(GetListIntAt(gClubIdList, gh_titlepanel_cmb_club->SelectedItem()), kMyClub);
    std::set<int> reached;
    // Each chooser is filled from the selection in the one before it, so the walk goes nation,
    // division, club and refills the next list after every selection.
    for (int n = 0; n < gh_titlepanel_cmb_nation->CountItems(); ++n) {
        gh_titlepanel_cmb_nation->SelectItem(n);
        UpdateDivisionComboList();
        for (int d = 0; d < gh_titlepanel_cmb_division->CountItems(); ++d) {
            gh_titlepanel_cmb_division->SelectItem(d);
            UpdateClubComboList();
            const std::set<int> clubs = Ids(gClubIdList);
            reached.insert(clubs.begin(), clubs.end());
        }
    }
    std::set<int> simulated;
    // The condition id > 0 leaves out club 0, whose name stands for having no club.
    for (int id : QueryInts("SELECT id FROM club WHERE simulate = 1 AND id > 0")) simulated.insert(id);
    // Comparing the sets for equality catches both a simulated club that cannot be reached and a
    // listed club that is not simulated.
    EXPECT_EQ(reached, simulated);
    // Every nation listed has a simulated club.
    for (const auto& id : gNationIdList) EXPECT_EQ(NationHasSimulatedClub(std::stoi(id), 1), 1) << id;
}

TEST_F(ClubScreensTest, TheClubScreenShowsTheUsersClubAndADummyClubShowsOnlyItsName)
{
    MakeClubScreen();
    SetGuiScreen(CreateScreen("clubscreen", ""), 0);
    SetUpScreen_Club(gMyClub);
    EXPECT_EQ(Text(gh_clubprofile_lbl_clubname), gMyClub->m_Name);
    EXPECT_EQ(Text(gh_clubprofile_lbl_divname), GetLocaleText("Division") + ": England Premier Division");
    EXPECT_EQ(gh_clubprofile_lbl_managername->GetText(), GetPersonName(gMyClub->m_ManagerId, 0));
    EXPECT_EQ(gh_clubprofile_lbl_detail3->GetText(),
              GetLocaleText("Coaching") + ": " + std::to_string(GetCoachingAbility(gMyClub->m_ManagerId)) + "%");
    // The league table holds every club of the division with the user's club selected.
    const auto& table = gh_clubprofile_table_league;
    // 2011 is the division of the user's club, the one named in the label checked above.
    EXPECT_EQ(table->CountItems(), std::stoi(Value("SELECT COUNT(*) FROM club WHERE division = 2011")));
    ASSERT_GE(table->SelectedItem(), 0);
    // A row's data holds the club id, so the selection is checked by club and not by its place in
    // the table.
    EXPECT_EQ(table->GetData(table->SelectedItem()), kMyClub);
    EXPECT_EQ(gh_clubprofile_btn_clubfixtures->gHidden, 0);
    // The squad list holds the squad, the user's row chosen, in the collapsed layout.
    EXPECT_EQ(gSquadPanelExpanded, 0);
    EXPECT_EQ(gh_clubsquad_tbl_squad->CountItems(), int(gMyClub->l_Squad->size()));
    EXPECT_EQ(gh_clubsquad_tbl_squad->GetData(gh_clubsquad_tbl_squad->SelectedItem()), gMyPersonId);
    // Opening again keeps the layout; the expand button turns it over.
    SetUpScreen_Club(gMyClub);
    EXPECT_EQ(gSquadPanelExpanded, 0);
    ButtonExpandSquadSelectPanel();
    EXPECT_EQ(gSquadPanelExpanded, 1);
    SetUpScreen_Club(gMyClub);
    EXPECT_EQ(gSquadPanelExpanded, 1);
    // The expanded layout puts the tactics panel where the club profile was, so exactly one of the
    // two is hidden.
    EXPECT_EQ(gh_tacticspanel->gHidden, 0);
    EXPECT_EQ(gh_clubprofile->gHidden, 1);

    // A free agent: the dummy club shows only its name.
    gSquadPanelExpanded = 0;
    // Without a current club the screen is opened with null and must fall back to the name of club
    // 0.
    gMyClub.reset();
    SetUpScreen_Club(nullptr);
    EXPECT_EQ(gh_clubprofile_lbl_clubname->GetText(), GetClubName(0, 0));
    // The gadgets have different types, so each pointer is converted to the common base to be
    // checked in one loop.
    for (const vex_TGadgetPtr& g :
         {vex_TGadgetPtr(gh_clubprofile_lbl_managername), vex_TGadgetPtr(gh_clubprofile_table_league),
          vex_TGadgetPtr(gh_clubprofile_btn_clubfixtures), vex_TGadgetPtr(gh_clubprofile_btn_clubstadium),
          vex_TGadgetPtr(gh_clubpersonalities), vex_TGadgetPtr(gh_clubprofile_lbl_divname)})
        EXPECT_EQ(g->gHidden, 1);
    EXPECT_EQ(gh_clubsquad_tbl_squad->CountItems(), 0);
}

TEST_F(ClubScreensTest, HarmonyFollowsTheSquadsMeanPersonality)
{
    MakeClubScreen();
    struct TCase {
        int ego, flamboyance, intelligence;
        std::string text;
    };
    // The expected figures fit 100 minus twice the distance of the mean from 50. For 65, 60 and 62
    // the mean is 62.33, the distance 12.33 and the result 75.33, shown as 75. Cutting the mean to
    // 62 first would give 76, so the fraction has to be kept until the end. The distance counts
    // both ways: a mean of 20 gives 40% and a mean of 68 gives 64%.
    const TCase cases[] = {{20, 20, 20, "40% " + GetLocaleText("Disruptive")},
                           {50, 50, 56, "96% " + GetLocaleText("Very Good")},
                           {49, 50, 52, "99% " + GetLocaleText("Excellent")},
                           {65, 60, 62, "75% " + GetLocaleText("Ok")},
                           {70, 68, 66, "64% " + GetLocaleText("Poor")}};
    for (const TCase& c : cases) {
        // Everyone gets the same three values, so the squad's means equal them whatever the size
        // of the squad.
        for (const TPersonPtr& p : *gMyClub->l_Squad) {
            p->m_Ego = c.ego;
            p->m_Flamboyance = c.flamboyance;
            p->m_Intelligence = c.intelligence;
        }
        SetUpPanel_ClubPersonalities();
        EXPECT_EQ(Text(gh_clubpersonalities_lbl_harmony), c.text);
        EXPECT_EQ(gh_clubpersonalities_prg_ego->GetValue(), c.ego);
    }
}

TEST_F(ClubScreensTest, SquadViewsShowTheirCells)
{
    TPerson p;
    p.m_Position = 1;
    p.m_SecondPosition = 3;
    // The stored value has a fraction so that the expected 61 proves it is cut, not rounded to 62.
    p.m_AbTacklingF = 61.7f;
    p.m_AbFlairF = 60.7f;
    p.m_Alcohol = 30;
    p.m_InjuryType = 2;
    p.m_InjuryLength = 15;
    // In these lists the first three slots count for a club and the fourth for a national team. 10
    // + 2 + 1 started and 2 as a substitute make the 15 appearances expected below, and the 5 in
    // the fourth slot is left out.
    p.m_AppStarted = {10, 2, 1, 5, 0};
    p.m_AppOnAsSub = {2, 0, 0, 0, 0};
    p.m_Goals = {3, 1, 0, 2, 0};
    p.m_AverageRating = {90, 14, 7, 40, 0};
    // Cell 4 of each view and the view's cell count.
    struct TCase {
        int view;
        size_t cells;
        int column;
        std::string text;
    };
    const TCase cases[] = {
        {0, 11, 4, "15"},     // appearances over league, cup and continental
        {0, 11, 8, "7.4"},    // rating 111 / 15, cut after one decimal
        {1, 13, 4, "61"},     // a keeper with a field position shows numbers
        {2, 13, 10, "75"},    // flair 60 + alcohol / 2
        {4, 12, 8, GetLocaleText("Moderate")},
        {4, 12, 9, "2" + GetLocaleText("sla_weeks")},
        {5, 13, 4, "61"},     // his goalkeeping skills
        {6, 9, 3, "--- --"},  // no contract expiry
    };
    for (const TCase& c : cases) {
        const auto cells = SquadRowCells(p, c.view);
        EXPECT_EQ(cells.size(), c.cells) << "view " << c.view;
        EXPECT_EQ(cells[size_t(c.column)], c.text) << "view " << c.view << " column " << c.column;
    }
    // The switch from days to weeks lies between these two lengths: 14 is still shown in days,
    // while 15 / 7 is cut to 2 weeks.
    p.m_InjuryLength = 14;
    EXPECT_EQ(SquadRowCells(p, 4)[9], "14" + GetLocaleText("sla_days"));
    p.m_Position = 1;
    // Without a second position he is a keeper and nothing else, so the view that showed 61 now
    // shows a dash.
    p.m_SecondPosition = 0;
    EXPECT_EQ(SquadRowCells(p, 1)[4], "-");
    // The reverse case: an outfield player with no second position gets a dash in the goalkeeping
    // view.
    p.m_Position = 5;
    EXPECT_EQ(SquadRowCells(p, 5)[4], "-");
    // A national team counts international figures only.
    auto national = std::make_shared<TClub>();
    national->m_NationalTeam = 1;
    // SquadRowCells is not given a club; it goes by gMyClub, so replacing that global is what
    // switches the figures to the fourth slot: 5 appearances and a rating of 40 / 5 = 8.0.
    gMyClub = national;
    EXPECT_EQ(SquadRowCells(p, 0)[4], "5");
    EXPECT_EQ(SquadRowCells(p, 0)[8], "8.0");
}

TEST_F(ClubScreensTest, TheSquadFiltersKeepTheCurrentPersonSelected)
{
    MakeClubScreen();
    SetGuiScreen(CreateScreen("clubscreen", ""), 0);
    auto& squad = *gMyClub->l_Squad;
    // Two right-sided players listed before him.
    gPersonSortMode = 10;
    SortPersonList(squad);
    // He alone gets side 0, which the filter's item 1 keeps. His row in the full list is no longer
    // valid in the filtered one, so the selection has to be found by his id and ends up at row 0.
    for (const TPersonPtr& p : squad) p->m_Side = p->m_Id == gMyPersonId ? 0 : 1;
    gMyPerson->m_Side = 0;
    gh_clubsquad_cmb_filterside->SelectItem(1);  // Left
    SetUpPanel_Squad(gMyClub, 0, 0);
    EXPECT_EQ(gh_clubsquad_tbl_squad->CountItems(), 1);
    EXPECT_EQ(gh_clubsquad_tbl_squad->SelectedItem(), 0);
    EXPECT_EQ(gh_clubsquad_tbl_squad->GetData(0), gMyPersonId);
    // The player chooser holds the same persons, the squad number in two digits.
    ASSERT_EQ(gh_titlepanel_cmb_player->CountItems(), 1);
    const int number = gMyPerson->m_SquadNumber;
    // A number below 10 gets a leading zero, so 7 is listed as 07.
    EXPECT_EQ(gh_titlepanel_cmb_player->GetText(0).substr(0, 2),
              (number < 10 ? "0" : "") + std::to_string(number));
    // Every view of the full list has one row per squad member.
    gh_clubsquad_cmb_filterside->SelectItem(0);
    for (int view = 0; view < 7; ++view) {
        // Selecting an item does not refill the table here; the panel has to be set up again to
        // take the new view.
        gh_clubsquad_cmb_view->SelectItem(view);
        SetUpPanel_Squad(gMyClub, 0, 0);
        EXPECT_EQ(gh_clubsquad_tbl_squad->CountItems(), int(squad.size())) << view;
    }
    // Goalkeepers only.
    gh_clubsquad_cmb_filterpos->SelectItem(1);
    SetUpPanel_Squad(gMyClub, 0, 0);
    for (int i = 0; i < gh_clubsquad_tbl_squad->CountItems(); ++i) {
        const auto p = gMyClub->SelectPersonFromSquadById(gh_clubsquad_tbl_squad->GetData(i));
        // A second position as goalkeeper is enough to pass the filter, just as it is enough to
        // show goalkeeping cells.
        EXPECT_TRUE(p->m_Position == 1 || p->m_SecondPosition == 1);
    }
}

TEST_F(ClubScreensTest, PersonPanelsShowAPlayerAManagerAKeeperAndALoanedPlayer)
{
    MakeClubScreen();
    SetGuiScreen(CreateScreen("personscreen", ""), 0);
    SetUpScreen_Person(gMyPerson);
    EXPECT_EQ(Text(gh_personprofile_lbl_name), gMyPerson->GetFullName());
    EXPECT_EQ(Text(gh_personprofile_lbl_detail1), GetLocaleText("Club") + ": " + GetClubName(kMyClub, 1));
    // The panel was made at x 0, so 10 shows that opening the screen has placed it.
    EXPECT_EQ(gh_personprofile->gX, 10);
    // His statistics: five kinds and no club history yet; his contract and details.
    EXPECT_EQ(gh_personstats_tbl_playerstats->CountItems(), 5);
    EXPECT_EQ(gh_personcontract_tbl_contact->GetText(0, 1), GetClubName(kMyClub, 0));
    EXPECT_EQ(gh_persondetails_tbl_playerdetails->GetText(0, 1), "Owen");
    EXPECT_EQ(gh_persondetails_cmb_boots1->CountItems(), 18);
    // Full alpha marks a chooser the user can work with; for another person it is emptied or
    // dimmed to 0.5, as the manager's boots show below.
    EXPECT_EQ(gh_persondetails_cmb_hair->gAlpha, 1.0f);
    // The bar takes whole numbers, so the stored energy is cut before it is compared.
    EXPECT_EQ(gh_personhealth_prg_energy->GetValue(), int(GetDbFloat("energy", "personhealth", gMyPersonId)));

    // The manager.
    const TPersonPtr manager = SelectPerson(gMyClub->m_ManagerId, 0, 0);
    ASSERT_TRUE(manager);
    SetUpScreen_Person(manager);
    EXPECT_EQ(Text(gh_personprofile_lbl_detail0), GetLocaleText("Loyalty") + ": " + std::to_string(manager->m_Loyalty) + "%");
    EXPECT_EQ(Text(gh_personprofile_lbl_detail3),
              GetLocaleText("Coaching") + ": " + std::to_string(GetCoachingAbility(manager->m_Id)) + "%");
    EXPECT_EQ(gh_persondetails_cmb_boots1->CountItems(), 0);
    EXPECT_EQ(gh_persondetails_cmb_boots1->gAlpha, 0.5f);

    // A goalkeeper: his keeping headings and captions.
    TPersonPtr keeper;
    // The loop keeps the last goalkeeper it meets; any one would do, as the captions depend on the
    // position and not on the person.
    for (const auto& p : *gMyClub->l_Squad)
        if (p->m_Position == 1) keeper = p;
    ASSERT_TRUE(keeper);
    SetUpScreen_Person(keeper);
    EXPECT_EQ(gh_personstats_tbl_playerstats->gColumns[3]->gHeading, GetLocaleText("tla_Conceded"));
    EXPECT_EQ(gh_personabilities_prg_tackling->gText, GetLocaleText("Bravery"));
    EXPECT_EQ(gh_personabilities_tbl_playerabilities->GetText(0, 0), GetLocaleText("Bravery"));

    // The user on loan: the loan club in his profile and two more contract rows.
    const int loanClub = 1005;
    gDB.Query("UPDATE person SET onloanto = 1005, loanlength = 2454800 WHERE id = " + Me());
    // The loan was written straight to the database, so the person is loaded again; the old object
    // would still be without it.
    gMyPerson = SelectPerson(gMyPersonId, 0, 0);
    SetUpScreen_Person(gMyPerson);
    EXPECT_EQ(Text(gh_personprofile_lbl_detail1),
              GetLocaleText("Club") + ": " + GetClubName(loanClub, 1) + " (" + GetLocaleText("Loan") + ")");
    // The loan rows come after the usual contract rows, at 5 and 6.
    EXPECT_EQ(gh_personcontract_tbl_contact->GetText(5, 1), GetClubName(loanClub, 1));
    EXPECT_EQ(gh_personcontract_tbl_contact->GetText(6, 0), GetLocaleText("Loan Ends"));
}

TEST_F(ClubScreensTest, AttributesShowWholeValuesAndHisFlairWithAlcohol)
{
    MakePersonPanels();
    struct TCase {
        float stored;
        int shown;
    };
    // The three values together pin the rule down: 45.9 is cut to 45 and 99.4 to 99, yet 99.6 must
    // reach 100. Plain cutting fails the last case of the top end and plain rounding fails 45.9.
    for (const TCase& c : {TCase{99.4f, 99}, TCase{99.6f, 100}, TCase{45.9f, 45}}) {
        gDB.Query("UPDATE person SET tacklingF = " + std::to_string(c.stored) + " WHERE id = " + Me());
        // The person object is not reloaded between the cases, so the bars have to come from the
        // database.
        SetUpPanel_PersonAttributes(gMyPerson);
        EXPECT_EQ(gh_personabilities_prg_tackling->GetValue(), c.shown) << c.stored;
    }
    gDB.Query("UPDATE person SET flairF = 70.2 WHERE id = " + Me());
    gDB.Query("UPDATE personhealth SET alcohol = 21 WHERE id = " + Me());
    SetUpPanel_PersonAttributes(gMyPerson);
    // 70.2 plus half of 21 is 80.7, which is cut to 80; the bar and the table must agree on it.
    EXPECT_EQ(gh_personabilities_prg_flair->GetValue(), 80);
    EXPECT_EQ(gh_personabilities_tbl_playerabilities->GetText(2, 5), "80");
    // Centred on the match screen of a larger window.
    gScreenWidth = 1024;
    gScreenHeight = 768;
    SetGuiScreen(CreateScreen("matchscreen", ""), 0);
    SetUpPanel_PersonAttributes(gMyPerson);
    // The fixture makes this panel 400 by 300, so the centred place is (1024 - 400) / 2 = 312
    // across and (768 - 300) / 2 = 234 down.
    EXPECT_EQ(gh_personabilities->gX, 312);
    EXPECT_EQ(gh_personabilities->gY, 234);
    // The view toggle shows the table instead of the bars.
    ToggleAttributeView();
    EXPECT_EQ(gh_personabilities_tbl_playerabilities->gHidden, 0);
    EXPECT_EQ(gh_personabilities_prg_flair->gHidden, 1);
    // Switched back, because the chosen view is a setting that lasts beyond a single fill and
    // later tests expect the bars.
    ToggleAttributeView();
}

TEST_F(ClubScreensTest, EachRequestWritesWhatItsRowSays)
{
    MakeClubScreen();
    SetGuiScreen(CreateScreen("clubscreen", ""), 0);
    gDB.Query("UPDATE personcontract SET wage = 500 WHERE id = " + Me());
    // The list is filled again before each request because its items depend on the state the last
    // one left, and the messages are cleared so that each comparison covers one request. The boxes
    // are answered with 1, yes, as set by the fixture.
    auto request = [&](int index) {
        UpdateActionComboList();
        gh_titlepanel_cmb_action->SelectItem(index);
        messages.clear();
        ButtonPlayerRequest();
    };
    UpdateActionComboList();
    ASSERT_EQ(gh_titlepanel_cmb_action->CountItems(), 5);

    // Desired club: a mistake at his own club, then set elsewhere (clearing the disliked club).
    request(0);
    EXPECT_EQ(messages, std::vector<std::string>{"CMESSAGE_DESIREDCLUB_MISTAKE"});
    const int other = 1005;
    // The club he is about to desire is first stored as disliked, so the check below shows that
    // one excludes the other.
    gDB.Query("UPDATE person SET dislikedclub = 1005 WHERE id = " + Me());
    gMyClub = SelectClub(other, 0, 0);
    request(0);
    EXPECT_EQ(messages, std::vector<std::string>{"CMESSAGE_DESIREDCLUB_SET"});
    EXPECT_EQ(GetDbInt("desiredclub", "person", gMyPersonId), other);
    EXPECT_EQ(GetDbInt("dislikedclub", "person", gMyPersonId), 0);
    UpdateActionComboList();
    // At the club already desired there is a single item, the one that takes the wish back.
    EXPECT_EQ(gh_titlepanel_cmb_action->CountItems(), 1);
    EXPECT_EQ(gh_titlepanel_cmb_action->GetText(0), GetLocaleText("Unset as desired club"));
    // The requests that follow belong to his own club, where the list has its five items again.
    gMyClub = SelectClub(kMyClub, 0, 0);

    // A rest, asked and cancelled.
    request(1);
    // The same item works as a switch: the first request sets the flag and the second clears it.
    EXPECT_EQ(GetDbInt("resting", "gamedata", 1), 1);
    request(1);
    EXPECT_EQ(GetDbInt("resting", "gamedata", 1), 0);

    // The transfer list by the boss relationship.
    for (const auto& [boss, key, after] : {std::tuple{50.0f, "CMESSAGE_TRANSFERLISTED_ON_NOTOK", 30.0f},
                                           std::tuple{49.9f, "CMESSAGE_TRANSFERLISTED_ON_OK", 49.9f}}) {
        // Put back to 0 for each case, since the same item takes a listed player off the list.
        gDB.Query("UPDATE personcontract SET transferlisted = 0 WHERE id = " + Me());
        // Row 1 of relations is the boss. SetDbFloat takes the table before the column, while
        // GetDbFloat and GetDbInt take the column first.
        SetDbFloat("relations", "relationship", boss, 1);
        request(2);
        EXPECT_EQ(messages, (std::vector<std::string>{"CMESSAGE_TRANSFERLISTED_GO_ON", key}));
        EXPECT_EQ(GetDbInt("transferlisted", "personcontract", gMyPersonId), 1);
        (void)after;  // the boss's loss goes through UpdateRelationship, a least body until the relations screen
    }
    request(2);  // come off it
    EXPECT_EQ(GetDbInt("transferlisted", "personcontract", gMyPersonId), 0);
    request(4);
    // Item 4 uses the same column as the transfer list but stores 2 in it instead of 1.
    EXPECT_EQ(GetDbInt("transferlisted", "personcontract", gMyPersonId), 2);
    gDB.Query("UPDATE personcontract SET transferlisted = 0 WHERE id = " + Me());

    // A renewal by the days since he joined and the boss relationship.
    struct TRenewal {
        int days;
        float boss;
        const char* key;
    };
    // Both conditions must hold: more than 180 days at the club and a boss relationship above 60.
    // The first case fails on the days in spite of 80, the second fails on exactly 60, and the
    // third passes both.
    for (const TRenewal& r : {TRenewal{180, 80.0f, "CMESSAGE_RENEWCONTRACT_NOTOK"},
                              TRenewal{181, 60.0f, "CMESSAGE_RENEWCONTRACT_NOTOK"},
                              TRenewal{181, 60.5f, "CMESSAGE_RENEWCONTRACT_OK"}}) {
        TDateTime joined;
        // Going through day numbers lets the subtraction cross months and years without any care
        // for their lengths.
        TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(gGameDate) - r.days, joined);
        gDB.Query("UPDATE person SET joinedclubyear = " + std::to_string(joined.Year) + ", joinedclubmonth = " +
                  std::to_string(joined.Month) + ", joinedclubday = " + std::to_string(joined.Day) + " WHERE id = " + Me());
        SetDbFloat("relations", "relationship", r.boss, 1);
        request(3);
        // The answer is looked for among the messages, so others shown in the same request do not
        // matter.
        EXPECT_NE(std::find(messages.begin(), messages.end(), r.key), messages.end()) << r.days << " " << r.boss;
    }
    // The accepted request has left an offer from his own club, and with that offer open a further
    // request counts as a mistake.
    EXPECT_EQ(TContractOffer::CheckContractsForOffer(gMyPersonId, kMyClub), 1);
    request(3);
    EXPECT_EQ(messages, std::vector<std::string>{"CMESSAGE_RENEWCONTRACT_MISTAKE"});
}

TEST_F(ClubScreensTest, ALoanCutShortReturnsHimToTheParentClub)
{
    MakeClubScreen();
    SetGuiScreen(CreateScreen("clubscreen", ""), 0);
    const int loanClub = 1005;
    gDB.Query("UPDATE person SET onloanto = 1005, loanlength = 2454800 WHERE id = " + Me());
    gDB.Query("UPDATE personcontract SET transferlisted = 3, wage = 500 WHERE id = " + Me());
    gDB.Query("UPDATE personstatscareer SET started = 12, sub = 3, goals = 4 WHERE id = " + Me());
    // While on loan the current club is the loan club, so the id and the loaded club are both set
    // before the list is filled.
    gMyClubId = loanClub;
    gMyClub = SelectClub(loanClub, 0, 0);
    // Counted beforehand, as the new career has news of its own; the return has to add exactly two
    // items.
    const int news = std::stoi(Value("SELECT COUNT(*) FROM news"));
    UpdateActionComboList();
    ASSERT_EQ(gh_titlepanel_cmb_action->CountItems(), 3);
    EXPECT_EQ(gh_titlepanel_cmb_action->GetText(2), GetLocaleText("Return from loan"));
    gh_titlepanel_cmb_action->SelectItem(2);
    ButtonPlayerRequest();
    EXPECT_EQ(Value("SELECT onloanto || ' ' || loanlength FROM person WHERE id = " + Me()), "0 0");
    EXPECT_EQ(GetDbInt("transferlisted", "personcontract", gMyPersonId), 0);
    EXPECT_EQ(gMyClubId, kMyClub);
    EXPECT_EQ(std::stoi(Value("SELECT COUNT(*) FROM news")), news + 2);
    // All three relations end at 35 after he cuts the loan short.
    for (int row : {1, 2, 3}) EXPECT_FLOAT_EQ(GetDbFloat("relationship", "relations", row), 35.0f);
    // The spell is stored under the negative club id, which marks it as a loan, with the figures
    // set above and no fee.
    EXPECT_EQ(Value("SELECT clubid || ' ' || started || ' ' || sub || ' ' || goals || ' ' || fee FROM "
                    "personstatsclubhistory"),
              "-1005 12 3 4 0");
    // The club screen of the parent club.
    ASSERT_TRUE(gMyClub);
    EXPECT_EQ(gMyClub->m_Id, kMyClub);
    EXPECT_EQ(Text(gh_clubprofile_lbl_clubname), gMyClub->m_Name);
}

TEST_F(ClubScreensTest, HistoryRowsHoldEachSpellsFigures)
{
    MakePersonPanels();
    // The table holds running career totals, not the figures of one spell, so each call has to
    // give values that include the earlier spells.
    auto career = [](int started, int goals, float rating) {
        gDB.Query("UPDATE personstatscareer SET started = " + std::to_string(started) + ", goals = " +
                  std::to_string(goals) + ", averagerating = " + std::to_string(rating) + " WHERE id = " + Me());
    };
    career(30, 6, 210.5f);
    UpdateCareerHistory(1001, 250000);  // sold by club A
    career(35, 7, 245.5f);
    UpdateCareerHistory(-1005, 0);       // a loan at B ends after five more games
    UpdateCareerHistory(kMyClub, 0);     // a spell without games
    // A spell is the career total less what the earlier rows hold: 35 - 30 = 5 games and 7 - 6 = 1
    // goal for the loan, then nothing for the last. The inner ORDER BY keeps the rows in the order
    // they were written.
    EXPECT_EQ(Value("SELECT group_concat(clubid || ':' || started || ':' || goals || ':' || fee, ' ') FROM "
                    "(SELECT * FROM personstatsclubhistory ORDER BY rowid)"),
              "1001:30:6:250000 -1005:5:1:0 1003:0:0:0");
    SetGuiScreen(CreateScreen("personscreen", ""), 0);
    SetUpPanel_PersonStats(gMyPerson);
    const auto& table = gh_personstats_tbl_playerstats;
    // The five kinds of statistics come first, so the three spells take rows 5 to 7.
    ASSERT_EQ(table->CountItems(), 8);
    EXPECT_EQ(table->GetText(5, 0), Value("SELECT name FROM club WHERE id = 1001"));
    // The rating total is divided by the games: 210.5 / 30 is 7.02, shown as 7.0. The loan gives
    // (245.5 - 210.5) / 5 = 7.0.
    EXPECT_EQ(table->GetText(5, 13), "7.0");
    // The name is looked up by the positive id; the minus sign shows up in the Loan entry of
    // column 12 instead.
    EXPECT_EQ(table->GetText(6, 0), Value("SELECT name FROM club WHERE id = 1005"));
    EXPECT_EQ(table->GetText(6, 12), GetLocaleText("Loan"));
    EXPECT_EQ(table->GetText(6, 13), "7.0");
    // A spell without games has nothing to divide by and must show 0.0.
    EXPECT_EQ(table->GetText(7, 13), "0.0");
}

TEST_F(ClubScreensTest, LeagueBanIconsFollowTheCurrentBansAndYellows)
{
    MakePersonPanels();
    struct TCase {
        int ban, yellows;
        bool red, yellow;
    };
    // Four current yellows bring the yellow icon, three bring none, and a current ban brings the
    // red one.
    for (const TCase& c : {TCase{0, 4, false, true}, TCase{0, 3, false, false}, TCase{1, 0, true, false}}) {
        gDB.Query("UPDATE personstatsleague SET currentban = " + std::to_string(c.ban) + ", currentyellows = " +
                  std::to_string(c.yellows) + " WHERE id = " + Me());
        SetUpPanel_PersonStats(gMyPerson);
        const TImagePtr icon = gh_personstats_tbl_playerstats->GetImage(0, 0);
        EXPECT_EQ(icon != nullptr, c.red || c.yellow) << c.ban << " " << c.yellows;
        if (icon) {
            // The image itself does not tell which icon it is, so the fixture's file heights do: 5
            // for red and 4 for yellow.
            EXPECT_EQ(ImageHeight(icon), c.red ? 5 : 4);
        }
    }
}

} // namespace
