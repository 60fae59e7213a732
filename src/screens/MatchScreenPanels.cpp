// The match screen's panels around the halted match: both squads with their match figures, the statistics,
// the event log or the players' figures, the team panels, the state and time, the Play button's steps and the
// team changes made on the club screen while the match waits.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "base/KitColours.h"
#include "career/NewsItem.h"
#include "data/Club.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "match/KitSelect.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchOptions.h"
#include "match/MatchScreen.h"
#include "match/TGameObject.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "screens/ClubScreen.h"
#include "screens/ScreenHelpers.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageTip.h"
#include "shell/ScreenMessage.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

// 0 the event log, 1 the players' figures.
int gStatsInfoFlag = 0;
// The user's injury length before the match.
int gInjuryBefore = 0;

TImagePtr TableIcon(const char* file)
{
    return LoadMyImage(std::string("Skin/Graphics/Buttons/") + file);
}

// A gadget the layouts do not hold is named once in the log and skipped.
template <class G> bool Present(const std::shared_ptr<G>& gadget, const char* path)
{
    if (gadget) return true;
    // The list is static inside a template, so each gadget type has its own. It grows by one path
    // per gadget not found, so a panel that is redrawn all through a match still logs a single
    // line for it.
    static std::vector<std::string> logged;
    for (const std::string& name : logged)
        if (name == path) return false;
    logged.emplace_back(path);
    WriteLog(std::string("Match screen: no gadget ") + path);
    return false;
}

void SetAlphaOf(const vex_TGadgetPtr& gadget, float alpha)
{
    if (gadget) gadget->SetAlpha(alpha);
}

int MatchType()
{
    // With no engine or no fixture the answer is 0. The callers test for "below 6", "6 and above"
    // and "8", so this case is handled like an ordinary match.
    return gMatchEngine && gMatchEngine->fixture ? gMatchEngine->fixture->m_MatchType : 0;
}

// The position label of a selection number in the club's formation.
std::string PositionLabel(const TClub& club, int selectionNo)
{
    // Stands in for a club that has no formation, so that the null pointer is not dereferenced.
    static const TFormation kNone;
    return GetFormationPositionName(selectionNo, club.m_Formation ? *club.m_Formation : kNone);
}

// The status icon of a squad row: best player, injured, booked, sent off, a later one replacing an earlier.
TImagePtr SquadIcon(const TPerson& p)
{
    // The icons are loaded when the first row is drawn and then shared by the rows of both squads,
    // so a refresh during the match reads no image files.
    static const TImagePtr star = TableIcon("tbl_Star.png");
    static const TImagePtr injured = TableIcon("tbl_Inj.png");
    static const TImagePtr yellow = TableIcon("tbl_Yel.png");
    static const TImagePtr red = TableIcon("tbl_Red.png");
    TImagePtr icon;
    if (p.m_MatchMOTM) icon = star;
    // An injury length above 0 counts as well as the match's own mark, so a player who carries an
    // injury is shown injured too.
    if (p.m_MatchInjured || p.m_InjuryLength > 0) icon = injured;
    // The test is for exactly one yellow, because a second one belongs to the red icon below. An
    // injured player with one yellow card shows the yellow icon, since the later line wins.
    if (p.m_MatchYellows == 1) icon = yellow;
    if (p.m_MatchReds > 0 || p.m_MatchYellows >= 2) icon = red;
    return icon;
}

int DisplaySquad(const vex_TTablePtr& table, const std::shared_ptr<TClub>& club, const char* path)
{
    if (!Present(table, path)) return 0;
    table->ClearItems();
    DrainGuiEvents();
    if (!club || !club->l_Squad) return 0;
    // The squad is sorted before the loop reads it, and the rows take that order.
    SortClubSquad(*club, 10);
    // When teammode is not 0, the captain's mark is left off the names.
    const bool wholeTeam = gMatchEngine && gMatchEngine->teammode != 0;
    int mine = -1;
    for (const TPersonPtr& person : *club->l_Squad) {
        const TPerson& p = *person;
        // Numbers 0 to 10 are the first team and 11 to 15 the substitutes, the same split that
        // ButtonPlayDuringMatch counts. Players with higher numbers are outside the match squad
        // and get no row.
        if (p.m_SelectionNo > 15) continue;
        std::string name = p.GetKnownName();
        if (p.m_MatchCaptain && !wholeTeam) name += " (" + GetLocaleText("sla_captain") + ")";
        const bool played = p.m_MatchAppearance != 0;
        // Selection number 0 shows "-" even when he has a goal figure; ListPlayerStats shows that
        // figure as a negative number instead. A player with number 9 and two goals shows "2", or
        // "-" if he has not appeared.
        const std::string goals = !played || p.m_SelectionNo == 0 ? "-" : std::to_string(p.m_MatchGoals);
        const std::string rating = played ? std::to_string(p.m_MatchRating) : "-";
        const TImagePtr icon = SquadIcon(p);
        table->AddItem({PositionLabel(*club, p.m_SelectionNo), name, std::to_string(int(p.m_EnergyF)), goals, rating},
                       p.m_Id, {}, {nullptr, icon});
        // The row was just added at the end, so its index is the count less one. It is selected
        // after the loop, once the table is complete.
        if (p.m_Id == gMyPersonId) mine = table->CountItems() - 1;
    }
    if (mine >= 0) table->SelectItem(mine);
    return 0;
}

// Appends the club's rows without clearing the table, so that DisplayPlayerStats can list two
// clubs one below the other. The argument mine is written only when the user's player is in this
// club; otherwise the index found for an earlier club stays.
void ListPlayerStats(const vex_TTablePtr& table, TClub& club, int& mine)
{
    static const TImagePtr star = TableIcon("tbl_Star.png");
    SortClubSquad(club, 10);
    for (const TPersonPtr& person : *club.l_Squad) {
        const TPerson& p = *person;
        const bool played = p.m_MatchAppearance != 0;
        // Unlike DisplaySquad, this keeps a player numbered 16 or higher once he has appeared in
        // the match, so his figures are not lost from the list. Number 18 without an appearance is
        // skipped.
        if (p.m_SelectionNo >= 16 && !played) continue;
        std::string name = p.GetKnownName();
        if (!club.m_NationalTeam) {
            char number[16];
            // The shirt number is padded to two digits, so 7 gives "(07) ". The size passed to
            // snprintf cuts longer text instead of writing past the buffer. National teams get no
            // number.
            std::snprintf(number, sizeof number, "(%02d) ", p.m_SquadNumber);
            name = number + name;
        }
        auto figure = [&](int value) { return played ? std::to_string(value) : std::string("-"); };
        // For selection number 0 the figure changes its sign: two goals are listed as "-2", while
        // none stays "0". Other players keep the stored value.
        const int goals = p.m_SelectionNo == 0 && p.m_MatchGoals > 0 ? -p.m_MatchGoals : p.m_MatchGoals;
        table->AddItem({PositionLabel(club, p.m_SelectionNo), name, figure(goals), figure(p.m_MatchAssists),
                        figure(p.m_MatchShots), figure(p.m_MatchPasses), figure(p.m_MatchTackles),
                        figure(p.m_MatchYellows), figure(p.m_MatchReds), figure(p.m_MatchRating)},
                       p.m_Id, {}, {nullptr, p.m_MatchMOTM ? star : nullptr});
        if (p.m_Id == gMyPersonId) mine = table->CountItems() - 1;
    }
}

// Shows "clubscreen" with the club as the current club.
void ShowClubScreen(const std::shared_ptr<TClub>& club)
{
    const TScreenDraws screen;
    // The club becomes the current one before its screen is set up. ButtonPlayDuringMatch later
    // counts the players of gMyClub, so this also decides which squad is checked before kick-off.
    gMyClub = club;
    SetGuiScreen("clubscreen");
    SetUpScreen_Club(club);
}

// The user's own player in the match, null when he does not play in it.
TPlayerPtr MyMatchPlayer()
{
    return gMyPersonId > 0 ? TPlayer::SelectPlayerById(gMyPersonId) : nullptr;
}

// Opens the club screen for side 1 or 2 while the match waits. The way back is the Play button,
// which hands the changes to the engine, or ButtonCancelMatchChanges, which restores the selection
// numbers.
int ChangeTeam(TFixture* fixture, int side)
{
    if (!gMatchEngine) return 0;
    TMatchEngine& e = *gMatchEngine;
    const std::shared_ptr<TClub> club = side == 1 ? e.Club1 : e.Club2;
    if (!club) return 0;
    // The refusal concerns just the user's own club, and just when his classification is above 0.
    // The other side, or a user of classification 0, gets past this test at whatever PlayStatus.
    if (club->m_Id == gMyClubId && gMyClassification > 0 &&
        (e.PlayStatus == 1 || e.PlayStatus == 6 || e.PlayStatus == 10)) {
        ShowMessage("CMESSAGE_CANNOTSUB");
        return 0;
    }
    gMyClub = club;
    // The numbers are backed up before the club screen can change them; a later cancel relies on
    // this copy.
    BackupSelectionNumbers();
    club->UpdatePlayersInDatabase();
    ShowClubScreen(club);
    // The club id on the chosen side, or -1 without a fixture. The Cancel button is shown when
    // that id is the user's club, so it stays hidden while he looks at the opponents.
    const int usersSide = fixture ? (side == 1 ? fixture->m_HomeTeam : fixture->m_AwayTeam) : -1;
    ShowIf(gh_navpanel_btn_cancel, usersSide == gMyClubId);
    return 0;
}

} // namespace

int UpdateScreen_Match(TFixture* fixture)
{
    (void)fixture;
    if (!gMatchEngine) return 0;
    const TScreenDraws screen;
    TMatchEngine& e = *gMatchEngine;
    DisplaySquad(gh_matchsquad1_tbl_squad, e.Club1, "matchsquad1/tbl_squad");
    DisplaySquad(gh_matchsquad2_tbl_squad, e.Club2, "matchsquad2/tbl_squad");
    UpdateTeamPanels();
    DisplayMatchStats();
    DisplayPlayerStats();
    // Half alpha shows that there is nothing to replay yet. The button is dimmed here, not
    // disabled.
    SetAlphaOf(gh_navpanelmatch_btn_matchreplay, HasReplayData() ? 1.0f : 0.5f);
    const int type = MatchType();
    // From type 6 on, both squads, the match information and the statistics give way to the
    // abilities panel, whose data is refreshed first. Type 8 hides the two team panels as well.
    const bool real = type < 6;
    if (!real) e.UpdateHumanTrainingData();
    ShowIf(gh_personabilities, !real);
    // The handles have different gadget types, so each is converted to the common pointer type; a
    // braced list needs one element type.
    for (const vex_TGadgetPtr& g : {vex_TGadgetPtr(gh_matchsquad1), vex_TGadgetPtr(gh_matchsquad2),
                                   vex_TGadgetPtr(gh_matchinfo), vex_TGadgetPtr(gh_matchdata)})
        ShowIf(g, real);
    ShowIf(gh_matchteampanel1, type != 8);
    ShowIf(gh_matchteampanel2, type != 8);
    const bool inPlay = e.PlayStatus == 1;
    const std::pair<vex_TButtonPtr, int> pieces[] = {
        {gh_trainingsetup_btn_freekick1, e.trainingFreeKicks}, {gh_trainingsetup_btn_freekick2, e.trainingFreeKicks},
        {gh_trainingsetup_btn_corner1, e.trainingCorners},     {gh_trainingsetup_btn_corner2, e.trainingCorners},
        {gh_trainingsetup_btn_penalty1, e.trainingPenalties},  {gh_trainingsetup_btn_penalty2, e.trainingPenalties}};
    // Both buttons of a kind share one counter. After four corners the two corner buttons are
    // still bright during play, and after the fifth both are dimmed.
    for (const auto& [button, taken] : pieces) SetAlphaOf(button, inPlay && taken < 5 ? 1.0f : 0.5f);
    return 0;
}

int UpdateMatchStateLabel()
{
    if (!gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const auto& state = gh_matchtimepanel_lbl_state;
    auto setState = [&](const std::string& key) {
        if (state) state->SetText(GetLocaleText(key));
    };
    switch (e.matchstatus) {
    case 0:
        if (state) state->SetText(TDateTime::Get_String(gGameDate, "DD MMM YY"));
        break;
    case 1:
        // Before the match the text goes to the date panel, and the return leaves the match
        // panel's state and time labels as they were.
        if (gh_datepanel_date) gh_datepanel_date->SetText(GetLocaleText("Pre-Match"));
        return 0;
    case 2:
        setState("Playing");
        break;
    case 3:
        // The half is tested first: 0 means the match is over. With half 2 and minute 60 the label
        // reads "Paused"; with minute 0 in a running half it reads "Kick Off".
        setState(e.half == 0 ? "Finished" : e.matchmin == 0 ? "Kick Off" : "Paused");
        break;
    default:
        break;
    }
    if (gh_matchtimepanel_lbl_time) gh_matchtimepanel_lbl_time->SetText(GetMatchTimeText());
    // This comes after the switch so that it replaces whatever state text was chosen there. A type
    // 8 match labels its time in seconds.
    if (MatchType() == 8) setState("seconds");
    return 0;
}

int DisplayPlayerStats()
{
    const auto& table = gh_matchinfo_tbl_playerstats;
    if (!Present(table, "matchinfo/tbl_playerstats")) return 0;
    table->ClearItems();
    DrainGuiEvents();
    if (!gMatchEngine || !gMatchEngine->Club1 || !gMatchEngine->Club2) return 0;
    int mine = -1;
    ListPlayerStats(table, *gMatchEngine->Club1, mine);
    // The choice follows the item order set in ShowKickOffScreen: 0 the first club, 1 the second,
    // 2 both. Without the combo the first club is listed.
    const int choice = gh_matchinfo_cmb_viewstatsclub ? gh_matchinfo_cmb_viewstatsclub->SelectedItem() : 0;
    if (choice == 1) {
        table->ClearItems();
        // The first club's rows are gone, so an index found among them would now point at a row of
        // the other club.
        mine = -1;
        ListPlayerStats(table, *gMatchEngine->Club2, mine);
    } else if (choice == 2) {
        // An empty row parts the clubs. It is counted by CountItems, so the user's row index stays
        // right: with 16 rows for the first club, the gap is row 16 and the second club starts at
        // 17.
        table->AddItem({""}, 0);
        ListPlayerStats(table, *gMatchEngine->Club2, mine);
    }
    if (mine >= 0) table->SelectItem(mine);
    return 0;
}

int SetTeamPanelColours(int home, int away)
{
    auto turned = [](int colour) {
        if (Col3 == "000000" && colour == 9) return 0;
        if (Col3 == "FFFFFF" && colour == 0) return 9;
        return colour;
    };
    const std::pair<vex_TPanelPtr, int> panels[] = {{gh_matchteampanel1, turned(home)},
                                                    {gh_matchteampanel2, turned(away)}};
    for (const auto& [panel, colour] : panels) {
        if (!panel) continue;
        // White is the starting value, so a colour number for which GetKitColourRGB sets nothing
        // leaves the panel white.
        int r = 255, g = 255, b = 255;
        GetKitColourRGB(colour, r, g, b);
        panel->SetColour(r, g, b);
    }
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    return 0;
}

int UpdateTeamPanels()
{
    if (!gMatchEngine || !gMatchEngine->Club1 || !gMatchEngine->Club2) return 0;
    const TMatchEngine& e = *gMatchEngine;
    std::string name1 = FitClubName(*e.Club1, 20), name2 = FitClubName(*e.Club2, 20);
    if (MatchType() >= 6) {
        name1 = GetLocaleText("Team") + " A";
        name2 = GetLocaleText("Team") + " B";
    }
    SetTeamPanelColours(e.m_Colour1, e.m_Colour2);
    const int x = ScreenOffsetX(), y = ScreenOffsetY();
    if (gh_matchteampanel1) gh_matchteampanel1->PositionGadget(x + 10, y + 10);
    if (gh_matchteampanel2) gh_matchteampanel2->PositionGadget(x + 460, y + 10);
    const TFixture* f = e.fixture;
    const bool secondLeg = f && f->m_Leg == 2;
    // The home text ends with its score and the away text begins with its own, so the two scores
    // face each other across the gap between the panels.
    std::string home, away;
    // The clubs have changed sides since the first leg, so its scores are crossed over. With
    // leg1scr1 = 2, leg1scr2 = 1 and a score of 3-0 now, the panels read "Name1 (1) 3" and "0 (2)
    // Name2".
    if (secondLeg) {
        home = name1 + " (" + std::to_string(e.leg1scr2) + ") " + std::to_string(e.matchscore1);
        away = std::to_string(e.matchscore2) + " (" + std::to_string(e.leg1scr1) + ") " + name2;
    } else {
        home = name1 + "  " + std::to_string(e.matchscore1);
        away = std::to_string(e.matchscore2) + "  " + name2;
    }
    // Result type 3 marks the winner on penalties: 4-3 puts " p" after the home score. While the
    // penalty scores are level, neither side is marked.
    if (f && f->m_ResultType == 3) {
        if (e.penscore1 > e.penscore2) home += " p";
        if (e.penscore2 > e.penscore1) away = "p " + away;
    }
    if (gh_matchteampanel1_lbl_team) {
        gh_matchteampanel1_lbl_team->SetText(home);
        gh_matchteampanel1_lbl_team->SetXAlign(2);
    }
    if (gh_matchteampanel2_lbl_team) {
        gh_matchteampanel2_lbl_team->SetText(away);
        gh_matchteampanel2_lbl_team->SetXAlign(0);
    }
    return 0;
}

int DisplayMatchStats()
{
    const auto& table = gh_matchdata_tbl_matchdata;
    if (!Present(table, "matchdata/tbl_matchdata")) return 0;
    table->ClearItems();
    if (!gMatchEngine) return 0;
    const TMatchEngine& e = *gMatchEngine;
    int home = 0, away = 0;
    PossessionPercentages(e.possession1, e.possession2, home, away);
    const int subs1 = e.Club1 ? e.Club1->m_SubsUsed : 0, subs2 = e.Club2 ? e.Club2->m_SubsUsed : 0;
    // The efforts on target are taken from the opposing side's saves: saves2 = 4 puts 4 in the
    // home column. The other pairs keep home first and away second.
    const std::pair<const char*, std::pair<int, int>> rows[] = {
        {"Possession", {home, away}},        {"Shots", {e.shots1, e.shots2}},
        {"On Target", {e.saves2, e.saves1}}, {"Passes", {e.passes1, e.passes2}},
        {"Corners", {e.corners1, e.corners2}}, {"Free Kicks", {e.freekicks1, e.freekicks2}},
        {"Offside", {e.offsides1, e.offsides2}}, {"Goal Kicks", {e.goalkicks1, e.goalkicks2}},
        {"Throw Ins", {e.throwins1, e.throwins2}}, {"Penalties", {e.penalties1, e.penalties2}},
        {"Yellow Cards", {e.yellowcards1, e.yellowcards2}}, {"Red Cards", {e.redcards1, e.redcards2}},
        {"Subs Used", {subs1, subs2}},       {"Injuries", {e.injuries1, e.injuries2}}};
    for (const auto& [label, values] : rows)
        table->AddItem({GetLocaleText(label), std::to_string(values.first), std::to_string(values.second)}, 0);
    return 0;
}

// Each press moves the halted match one step on, and matchstatus says which. Status 9 leads from
// the kits to the team screen, 1 from there to the kick-off, 3 resumes or ends the match, and 7
// starts the replay viewer. A refused question leaves the status alone, so the same step comes
// again at the next press.
int ButtonPlayDuringMatch(TFixture* fixture)
{
    if (!gMatchEngine) return 0;
    TMatchEngine& engine = *gMatchEngine;
    WriteLog("ButtonPlayDuringMatch:" + std::to_string(engine.matchstatus));
    if (IsLogging() != 0 || gDetail == 0) Delay(100);
    ShowIf(gh_navpanel_btn_cancel, false);
    FlushKeys();
    const int type = fixture ? fixture->m_MatchType : 0;
    switch (engine.matchstatus) {
    case 9: {
        FreeKitScreenStart();
        engine.matchstatus = 1;
        // For a fixture of level 1 the home team's number is compared with the player's
        // nationality, so a national side is found as his own. Without a fixture, or with no
        // match, the away club is shown.
        const bool home = fixture && (gMyClubId == fixture->m_HomeTeam ||
                                      (GetDbInt("nationality", "person", gMyPersonId) == fixture->m_HomeTeam &&
                                       fixture->m_Level == 1));
        ShowClubScreen(home ? engine.Club1 : engine.Club2);
        // In a real match a user with a club stays on the club screen to arrange his team and
        // presses Play again. Otherwise there is nothing to arrange, so the call below runs the
        // next step at once; the status is already 1, so it enters case 1 and cannot repeat this
        // one.
        if (type <= 5 && gMyClubId != 0) break;
        return ButtonPlayDuringMatch(fixture);
    }
    case 1: {
        const std::shared_ptr<TClub> shown = gMyClub;
        if ((gMyClassification == 1 || gMyClassification == 2) && shown && shown->l_Squad) {
            int first = 0, subs = 0;
            for (const TPersonPtr& p : *shown->l_Squad) {
                if (p->m_SelectionNo >= 0 && p->m_SelectionNo <= 10) ++first;
                if (p->m_SelectionNo >= 11 && p->m_SelectionNo <= 15) ++subs;
            }
            // The question appears only for a short squad, such as 11 first-team players and 4
            // substitutes. The answer 0 returns with status 1, so the user can still correct his
            // team.
            if ((first < 11 || subs < 5) && ShowMessage("CMESSAGE_TEAMCOUNT") == 0) return 0;
        }
        // The squads are loaded after the count has been accepted, and before ShowKickOffScreen,
        // which looks up the user's player for the substitution button.
        engine.LoadSquads();
        TGameObject::UpdateAll();
        engine.matchstatus = 3;
        SetGuiScreen("matchscreen");
        ShowKickOffScreen(fixture);
        TMessageTip::DoTip("CMESSAGETIP_MATCH");
        break;
    }
    case 3:
        // At status 3 the meaning of Play depends on the screen in front: it takes over the
        // changes from the club screen, closes the options, resumes a running half, or, with half
        // 0, ends the finished match by setting status 0.
        if (CurrentScreenName() == "clubscreen") {
            engine.UpdateAfterSubs(CheckForSubs() ? 1 : 0);
            SetGuiScreen("matchscreen");
            UpdateScreen_Match(fixture);
        } else if (CurrentScreenName() == "matchoptionsscreen") {
            CloseMatchOptions();
        } else if (engine.half != 0) {
            UnPauseMatch();
        } else {
            engine.matchstatus = 0;
        }
        break;
    case 7:
        StartReplayViewer();
        break;
    default:
        break;
    }
    return 0;
}

int ButtonChangeTeam1(TFixture* fixture) { return ChangeTeam(fixture, 1); }

int ButtonChangeTeam2(TFixture* fixture) { return ChangeTeam(fixture, 2); }

int ButtonCancelMatchChanges(TFixture* fixture)
{
    (void)fixture;
    // The answer 0 keeps the changes and stays on the club screen. Otherwise the backup made in
    // ChangeTeam comes back, and the engine is not told of substitutions as it is when Play is
    // pressed.
    if (ShowMessage("CMESSAGE_CANCELCHANGES") == 0) return 0;
    ShowIf(gh_navpanel_btn_cancel, false);
    ResetSelectionNumbers();
    SetGuiScreen("matchscreen");
    return 0;
}

int ToggleStatsInfoPanel()
{
    gStatsInfoFlag = gStatsInfoFlag == 0 ? 1 : 0;
    const bool stats = gStatsInfoFlag == 1;
    if (gh_matchinfo_btn_viewstats) gh_matchinfo_btn_viewstats->SetText(GetLocaleText(stats ? "Stats" : "Info"));
    ShowIf(gh_matchinfo_tbl_matchinfo, !stats);
    ShowIf(gh_matchinfo_tbl_playerstats, stats);
    ShowIf(gh_matchinfo_cmb_viewstatsclub, stats);
    if (stats) DisplayPlayerStats();
    return 0;
}

int ButtonReplayMatch()
{
    if (ShowMessage("CMESSAGE_REPLAYMATCH") == 1 && gMatchEngine) gMatchEngine->matchstatus = 8;
    return 0;
}

int ButtonExitReplay()
{
    if (gMatchEngine) gMatchEngine->ExitReplay();
    return 0;
}

int ButtonMatchSaveReplay() { return SaveInstantReplay(); }

int ButtonSubMeOff()
{
    const TPlayerPtr me = MyMatchPlayer();
    if (!me) return 0;
    // Making the request asks for confirmation; withdrawing it does not. The button is red for as
    // long as the request stands.
    if (me->m_SubMeRequest == 0) {
        if (ShowMessage("CMESSAGE_SUBMEOFF") == 1) me->m_SubMeRequest = 1;
    } else {
        me->m_SubMeRequest = 0;
    }
    if (const auto& button = gh_matchinfo_btn_match_suboff) {
        if (me->m_SubMeRequest)
            button->SetColour(255, 0, 0);
        else
            button->SetColour(255, 255, 255);
    }
    return 0;
}

int UpdateSubMeOffButton()
{
    const auto& button = gh_matchinfo_btn_match_suboff;
    // Hidden first, so that each early return below leaves it hidden.
    ShowIf(button, false);
    if (!gMatchEngine || gMatchEngine->teammode != 0 || gMatchEngine->quickmatch != 0) return 0;
    const TPlayerPtr me = MyMatchPlayer();
    if (!me || !me->m_Person) return 0;
    ShowIf(button, me->m_Person->m_SelectionNo < 11);
    const std::shared_ptr<TClub> club = gMatchEngine->GetClub(gMyClubId);
    // Three used substitutions hide the button, even for a player in the first eleven; with two
    // used it stays.
    if (club && club->m_SubsUsed > 2) ShowIf(button, false);
    return 0;
}

int ShowMatchMenuBar(int hide)
{
    const bool show = hide == 0;
    for (const vex_TButtonPtr& button :
         {gh_titlepanel_btn_search, gh_titlepanel_btn_options, gh_titlepanel_btn_help, gh_titlepanel_btn_quit,
          gh_navpanel_btn_home, gh_navpanel_btn_person, gh_navpanel_btn_awards, gh_navpanel_btn_leaderboard,
          gh_navpanel_btn_tournaments, gh_navpanel_btn_club, gh_navpanel_btn_training, gh_navpanel_btn_stable,
          gh_navpanel_btn_relations, gh_navpanel_btn_finances, gh_navpanel_btn_casino})
        ShowIf(button, show);
    // The title bar's logo would show through the home side's team panel, which lies over it.
    ShowIf(gh_titlepanel_btn_krv4, show);
    // The four choosers are hidden here but not shown again when hide is 0; that branch only
    // brings back the squad panel's expand button.
    if (hide == 1) {
        for (const vex_TComboBoxPtr& combo :
             {gh_titlepanel_cmb_nation, gh_titlepanel_cmb_division, gh_titlepanel_cmb_club, gh_titlepanel_cmb_player})
            ShowIf(combo, false);
        gSquadPanelExpanded = 0;
    } else {
        gSquadPanelExpanded = 1;
        ShowIf(gh_clubsquad_btn_sqdexpand, true);
    }
    return 0;
}

int RememberInjury(int flag)
{
    // Called with flag 1 before the match and with another value after it. A length of 0 before
    // and 5 after creates the injury news; 3 before and 10 after creates none, since he was
    // already injured.
    const int now = GetDbInt("injurylength", "personhealth", gMyPersonId);
    if (flag == 1) {
        gInjuryBefore = now;
    } else if (gInjuryBefore == 0 && now > 0) {
        TNewsItem::Create(CNEWSTYPE_PERSONAL, "CNEWS_INJURY", gMyPersonId);
    }
    return 0;
}

int ShowKickOffScreen(TFixture* fixture)
{
    const TScreenDraws screen;
    const TMatchEngine* engine = gMatchEngine.get();
    if (const auto& combo = gh_matchinfo_cmb_viewstatsclub) {
        combo->ClearItems();
        combo->AddItem(engine && engine->Club1 ? engine->Club1->m_ShortName : "", 0, {}, nullptr);
        combo->AddItem(engine && engine->Club2 ? engine->Club2->m_ShortName : "", 1, {}, nullptr);
        combo->AddItem(GetLocaleText("Both Teams"), 2, {}, nullptr);
        // Both teams are preselected. This has to happen before UpdateScreen_Match below, because
        // DisplayPlayerStats reads the choice from this combo.
        combo->SelectItem(2);
        combo->Hide();
    }
    DrainGuiEvents();
    if (const auto& panel = gh_navpanelmatch) {
        panel->SetDimensions(260, 50);
        panel->PositionGadget(529 + ScreenOffsetX(), 540 + ScreenOffsetY());
        panel->Refresh();
        if (const auto& play = gh_navpanelmatch_btn_matchplay) {
            // The position is measured from the panel's right edge after its new size is set: a
            // width of 260 puts the button at 186.
            play->PositionGadget(int(panel->gW) - 74, 10);
            play->Refresh();
        }
    }
    ShowIf(gh_navpanelmatch_btn_matchrematch, false);
    UpdateScreen_Match(fixture);
    // Two toggles leave the chosen view as it was, but they bring the button's text and the
    // visibility of both tables and the club combo into line with it.
    ToggleStatsInfoPanel();
    ToggleStatsInfoPanel();
    ShowIf(gh_matchinfo_btn_swapshirt, false);
    UpdateSubMeOffButton();
    return 0;
}
