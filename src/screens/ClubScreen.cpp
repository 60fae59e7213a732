/*
 * Fills the club screen's panels from club, fixture, league and person data, and opens the stadium
 * view on the globe. SetUpScreen_Club drives the rest: it settles the squad panel's layout, loads
 * the squad when absent, then fills the squad, tactics, profile and personality panels. The
 * profile panel also serves the home and contract screens and ends by refilling the league table.
 * The table and the personality panel take their club from CurrentClubOrDummy rather than an
 * argument, so gMyClub has to be set before they run. Text and bar values go through helpers that
 * skip null gadgets.
 */
#include "screens/ClubScreen.h"

#include <cmath>

#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/Stadium.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Table.h"
#include "match/TGameObject.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "screens/ClubChoosers.h"
#include "screens/PersonScreen.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "screens/SquadList.h"
#include "screens/SquadSelect.h"
#include "screens/Tournaments.h"
#include "shell/Draw.h"
#include "shell/KRVGlobe.h"
#include "shell/MessageTip.h"

int gSquadPanelExpanded = 0;
int gPickedSelectionSlot = -1;

namespace {

void SetLabel(const vex_TLabelPtr& label, const std::string& text)
{
    if (label) label->SetText(text);
}

void SetBar(const vex_TProgressBarPtr& bar, int value)
{
    if (bar) bar->SetValue(value);
}

std::string Percent(const std::string& key, int value)
{
    return GetLocaleText(key) + ": " + std::to_string(value) + "%";
}

// The globe's active value and the screen on show, both saved when the stadium view opens and put
// back when it closes.
int gStadiumGlobeActive = 0;
std::string gStadiumReturnScreen;

} // namespace

// The dummy is made once and handed out again at later calls, so anything written to it stays
// there. Its name is fetched anew at each call, not just when it is made. Callers get a non-null
// club either way and tell the dummy by its id 0.
std::shared_ptr<TClub> CurrentClubOrDummy()
{
    if (gMyClub) return gMyClub;
    static std::shared_ptr<TClub> dummy;
    if (!dummy) dummy = std::make_shared<TClub>();
    dummy->m_Name = GetClubName(0, 0);
    return dummy;
}

int SetUpScreen_Club(const std::shared_ptr<TClub>& argument)
{
    // A null club falls back to the current one or the dummy, so the steps below can use club
    // unchecked.
    const std::shared_ptr<TClub> club = argument ? argument : CurrentClubOrDummy();
    const int x = ScreenOffsetX(), y = ScreenOffsetY();
    UpdateMenuBar();
    UpdateSquadViewComboList();
    if (gh_clubsquad) {
        gh_clubsquad->SetDimensions(515, 220);
        gh_clubsquad->PositionGadget(x + 10, y + 310);
    }
    if (gh_clubsquad_tbl_squad) gh_clubsquad_tbl_squad->SetDimensions(0, 180);
    const bool match = GetEngineStatus() != 0;
    // A match forces the collapsed layout; otherwise 1 minus the old value swaps 0 and 1, so
    // opening the screen twice in a row gives two different layouts. This comes before the panels
    // are set up because the variable tells their layout.
    gSquadPanelExpanded = match ? 0 : 1 - gSquadPanelExpanded;
    if (!club->l_Squad) club->LoadSquad(0, 0);
    gPickedSelectionSlot = -1;
    SetUpPanel_Squad(club, 10, 1);
    SetUpTacticsPanel(club);
    ShowIf(gh_clubsquad_btn_sqdexpand, true);
    if (!match) SetUpPanel_ClubProfile(club);
    else ShowIf(gh_clubsquad_btn_sqdexpand, false);
    if (gMyPerson) SetUpPanel_PersonProfile(gMyPerson);
    ButtonExpandSquadSelectPanel();
    UpdateActionComboList();
    SetUpPanel_ClubPersonalities();
    if (match) ShowIf(gh_navpanel, true);
    WriteLog("SetUpScreen_Club DONE");
    if (gDetail == 0) Delay(100);
    return 0;
}

int SetUpPanel_ClubProfile(const std::shared_ptr<TClub>& club)
{
    WriteLog("SetUpPanel_ClubProfile");
    if (!club) return 0;
    const int x = ScreenOffsetX(), y = ScreenOffsetY();
    ShowIf(gh_clubprofile, true);
    const std::string screen = CurrentScreenName();
    const bool home = screen == "homescreen";
    struct TLayout {
        int px, py, w, h, flamY, intY, tableH;
        bool manager;
    };
    // Stays empty on a screen other than these three, and the panel then keeps its last place and
    // size. The offsets and table height go with the panel's height.
    std::optional<TLayout> layout;
    if (home) layout = TLayout{x + 535, y + 70, 255, 230, 157, 190, 94, false};
    else if (screen == "clubscreen") layout = TLayout{x + 10, y + 70, 515, 230, 157, 190, 94, true};
    else if (screen == "contractscreen") layout = TLayout{x + 10, y + 310, 515, 220, 155, 186, 90, true};
    if (layout) {
        if (gh_clubprofile) {
            gh_clubprofile->PositionGadget(layout->px, layout->py);
            gh_clubprofile->SetDimensions(layout->w, layout->h);
        }
        for (const vex_TGadgetPtr& g :
             {vex_TGadgetPtr(gh_clubprofile_can_managerimage), vex_TGadgetPtr(gh_clubprofile_lbl_managername),
              vex_TGadgetPtr(gh_clubprofile_prg_ego), vex_TGadgetPtr(gh_clubprofile_prg_flamboyance),
              vex_TGadgetPtr(gh_clubprofile_prg_intelligence)})
            ShowIf(g, layout->manager);
        if (gh_clubprofile_prg_flamboyance) gh_clubprofile_prg_flamboyance->PositionGadget(270, layout->flamY);
        if (gh_clubprofile_prg_intelligence) gh_clubprofile_prg_intelligence->PositionGadget(270, layout->intY);
        if (gh_clubprofile_table_league) gh_clubprofile_table_league->SetDimensions(0, layout->tableH);
    }
    SetLabel(gh_clubprofile_lbl_clubname, club->m_Name);
    const std::vector<vex_TGadgetPtr> details = {
        gh_clubprofile_can_clubimage, gh_clubprofile_lbl_lastopp, gh_clubprofile_lbl_nextopp,
        gh_clubprofile_btn_clubstadium, gh_clubprofile_table_league, gh_clubprofile_lbl_divname,
        gh_clubprofile_btn_clubfixtures, gh_clubpersonalities};
    const std::vector<vex_TGadgetPtr> manager = {
        gh_clubprofile_can_managerimage, gh_clubprofile_lbl_managername, gh_clubprofile_prg_ego,
        gh_clubprofile_prg_flamboyance, gh_clubprofile_prg_intelligence};
    // The dummy club has no data to look up: its details and manager gadgets are hidden and the
    // queries below are skipped. The name label was already set, so it still has its text.
    if (club->m_Id == 0) {
        for (const auto& g : details) ShowIf(g, false);
        for (const auto& g : manager) ShowIf(g, false);
        return 0;
    }
    for (const auto& g : details) ShowIf(g, true);
    for (const auto& g : manager) ShowIf(g, !home);
    SetLabel(gh_clubprofile_lbl_divname, GetLocaleText("Division") + ": " +
                                             GetDbString("name", "competition", club->m_Competition[0]));
    LoadScreenImage(4, club->m_Id);
    // A fixture of id 0 counts as no fixture, the same as null; both labels are then emptied so
    // the last club's opponent does not linger.
    if (const auto fixture = GetNextFixture(club->m_Id); fixture && fixture->m_Id != 0) {
        const bool atHome = fixture->m_HomeTeam == club->m_Id;
        const std::string opponent =
            LeftCharacters(GetClubName(atHome ? fixture->m_AwayTeam : fixture->m_HomeTeam, 1), 16);
        WriteLog(opponent);
        SetLabel(gh_clubprofile_lbl_lastopp, GetLocaleText("Next Fixture") + ":");
        const std::string line = TDateTime::Get_String(fixture->m_FixtureDate, "DD MMM") + " (" +
                                 GetLocaleText(atHome ? "sla_Home" : "sla_Away") + ") " + opponent;
        if (opponent != GetLocaleText("None")) SetLabel(gh_clubprofile_lbl_nextopp, line);
    } else {
        SetLabel(gh_clubprofile_lbl_lastopp, "");
        SetLabel(gh_clubprofile_lbl_nextopp, "");
    }
    const int boss = club->m_ManagerId;
    SetLabel(gh_clubprofile_lbl_managername, GetPersonName(boss, 0));
    SetLabel(gh_clubprofile_lbl_class,
             GetLocaleText("Class") + ": " +
                 LeftCharacters(GetClassificationText(GetDbInt("classification", "person", boss)), 16));
    SetLabel(gh_clubprofile_lbl_age, GetLocaleText("Formation") + ": " +
                                         TFormation::GetFormationName(GetDbInt("preferredformation", "person", boss)));
    SetLabel(gh_clubprofile_lbl_detail0, Percent("Loyalty", GetDbInt("loyalty", "person", boss)));
    SetLabel(gh_clubprofile_lbl_detail1, Percent("Tactical", GetDbInt("tacticalability", "person", boss)));
    SetLabel(gh_clubprofile_lbl_detail2, Percent("Motivational", GetDbInt("motivation", "person", boss)));
    SetLabel(gh_clubprofile_lbl_detail3, Percent("Coaching", GetCoachingAbility(boss)));
    SetBar(gh_clubprofile_prg_ego, GetDbInt("ego", "person", boss));
    SetBar(gh_clubprofile_prg_flamboyance, GetDbInt("flamboyance", "person", boss));
    SetBar(gh_clubprofile_prg_intelligence, GetDbInt("intelligence", "person", boss));
    LoadScreenImage(2, boss);
    // A stadium counts as placed unless both coordinates are 0, so one at latitude 0 and longitude
    // 30 still gets its button. This comes after the loop that shows all the details, because that
    // loop turns the button on.
    const bool noPlace = club->m_Stadium == 0 || (GetDbFloat("latitude", "stadium", club->m_Stadium) == 0 &&
                                                  GetDbFloat("longitude", "stadium", club->m_Stadium) == 0);
    ShowIf(gh_clubprofile_btn_clubstadium, !noPlace);
    UpdateLeagueTable();
    return 0;
}

int UpdateLeagueTable()
{
    WriteLog("UpdateLeagueTable");
    const auto& table = gh_clubprofile_table_league;
    const std::shared_ptr<TClub> club = CurrentClubOrDummy();
    if (!table) return 0;
    table->ClearItems();
    DrainGuiEvents();
    const int competition = club->m_Competition[0];
    gLeagueList.clear();
    SelectLeagueTable(competition, 1, 1);
    if (gLeagueList.empty()) return 0;
    int selected = -1;
    int position = 0;
    for (const auto& row : gLeagueList) {
        // Positive differences get a plus sign: 30 for and 22 against give +8, 22 and 30 give -8,
        // and level goals give 0.
        const int gd = row->m_For - row->m_Against;
        table->AddItem({std::to_string(position + 1), GetClubName(row->m_ClubId, 1), std::to_string(row->m_Played),
                        (gd > 0 ? "+" : "") + std::to_string(gd), std::to_string(row->m_Points)},
                       row->m_ClubId);
        if (row->m_ClubId == club->m_Id) selected = position;
        ++position;
    }
    table->SelectItem(selected);
    // Brings the row above the club into view as well: a club in fifth place has index 4, so row 3
    // is asked for. The first two places are left to the table's starting view.
    if (selected > 1) table->ShowItem(selected - 1);
    DrainGuiEvents();
    ColourPromotionPlaceRows(table, competition);
    CheckForRegionalPromotions(table, competition);
    return 0;
}

int SetUpPanel_ClubPersonalities()
{
    const std::shared_ptr<TClub> club = CurrentClubOrDummy();
    const float ego = club->GetPersonalityBalance(1);
    const float flamboyance = club->GetPersonalityBalance(3);
    const float intelligence = club->GetPersonalityBalance(2);
    const std::pair<const vex_TProgressBarPtr&, std::pair<float, const char*>> bars[] = {
        {gh_clubpersonalities_prg_ego, {ego, "Ego"}},
        {gh_clubpersonalities_prg_flamboyance, {flamboyance, "Flamboyance"}},
        {gh_clubpersonalities_prg_intelligence, {intelligence, "Intelligence"}}};
    for (const auto& [bar, value] : bars) {
        if (!bar) continue;
        bar->SetValue(static_cast<int>(value.first));
        bar->SetText(GetLocaleText(value.second));
    }
    // Harmony measures how far the mean of the three lies from 50. Values of 60, 70 and 50 have
    // mean 60 and distance 10, which reads 80% Ok. Opposite extremes cancel out: 0, 50 and 100
    // give 100% Excellent.
    const float mean = (ego + flamboyance + intelligence) / 3.0f;
    const float d = std::fabs(mean - 50.0f);
    const char* key = d >= 30 ? "Disruptive"
                      : d >= 25 ? "Very Bad"
                      : d >= 20 ? "Bad"
                      : d >= 15 ? "Poor"
                      : d >= 10 ? "Ok"
                      : d >= 7  ? "Good"
                      : d >= 2  ? "Very Good"
                                : "Excellent";
    SetLabel(gh_clubpersonalities_lbl_harmony,
             std::to_string(static_cast<int>((50.0f - d) * 2.0f)) + "% " + GetLocaleText(key));
    return 0;
}

// The mean is cut to a whole number, not rounded: sixteen abilities of 60 and keeper coaching of
// 70 sum to 1030, and 1030 / 17 = 60.6 gives 60. The divisor has to follow the number of columns
// plus one.
int GetCoachingAbility(int personId)
{
    static const char* const kColumns[] = {
        "accelerationF", "controlF", "crossingF", "dribblingF", "flairF",   "headingF",  "paceF",     "passingF",
        "positioningF",  "setpieceF", "shootingF", "staminaF",  "strengthF", "tacklingF", "visionF", "weakfootF"};
    float sum = 0;
    for (const char* column : kColumns) sum += GetDbFloat(column, "person", personId);
    sum += static_cast<float>(GetDbInt("keepercoaching", "person", personId));
    return static_cast<int>(sum / 17.0f);
}

int ButtonViewStadium(int show)
{
    if (gMyClub) {
        // A national team's stadium is stored in table nation, a club's in table club. The
        // selection runs for opening and closing alike.
        const int stadium = GetDbInt("stadium", gMyClub->m_NationalTeam ? "nation" : "club", gMyClub->m_Id);
        TStadium::SelectStadium(stadium, 1);
    }
    if (show == 1) {
        if (gGlobe) {
            // The globe may be running already; the old value is kept so that closing does not
            // stop a globe that was active before.
            gStadiumGlobeActive = gGlobe->active;
            if (gGlobe->active == 0) gGlobe->active = 1;
        }
        // Has to be read before the switch below, after which the name on show would be
        // loadingscreen. The stadium view uses that screen with its loading and date panels
        // hidden.
        gStadiumReturnScreen = CurrentScreenName();
        SetGuiScreen(std::string("loadingscreen"), 1);
        ShowIf(gh_loadingpanel, false);
        ShowIf(gh_datepanel, false);
        ShowIf(gh_globestadium, true);
        ShowIf(gh_globestadium_btn_globestadium_home, true);
    } else if (show == 0) {
        if (gGlobe) gGlobe->active = gStadiumGlobeActive;
        ShowIf(gh_loadingpanel, true);
        ShowIf(gh_datepanel, true);
        ShowIf(gh_globestadium, false);
        ShowIf(gh_globestadium_btn_globestadium_home, false);
        if (!gStadiumReturnScreen.empty()) SetGuiScreen(gStadiumReturnScreen, 1);
    }
    return 0;
}
