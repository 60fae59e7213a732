// The start-up wiring of the screens, stage by stage: each stage writes its log line, looks up its gadget
// handles, then makes its image buttons and canvases and fills what never changes. The casino's games, the
// 3D templates and the globe are set up with their own subsystems.
#include "shell/StartUpWiring.h"

#include <initializer_list>
#include <string>

#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "career/Currency.h"
#include "gui/Button.h"
#include "gui/Canvas.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "leisure/Casino.h"
#include "platform/Embedded.h"
#include "platform/Log.h"
#include "screens/Help.h"
#include "screens/NewspaperScreen.h"
#include "screens/TacticsBoard.h"
#include "screens/Training.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/Keynames.h"
#include "shell/PendingActions.h"
#include "shell/TacticsDisplay.h"
#include "shell/StartUpWiring3D.h"

// Creates the image buttons and canvases of the screens at start-up, fills their fixed texts and
// lists, and leaves the results in global handles and image arrays for the rest of the program.
// SetUpStartUpWiring runs the stages one after the other. Within a stage BeginStage comes first,
// because the panels it looks up are the parents that MakeButton and MakeCanvas need and that
// WidthOf and HeightOf measure. The small helpers skip null gadgets, so a stage can go on when one
// is missing.
std::vector<std::string> gNationIdList;
std::vector<std::string> gDivisionIdList;
std::vector<std::string> gClubIdList;
std::vector<std::string> gSquadPersonIdList;
// Constructed before main runs, hence the TLateNames constructor; SetUpFixtures replaces it with
// an ordinary TDateTime.
TDateTime gFixtureScreenDate{TDateTime::TLateNames{}};
// Built in the same early way; SetUpStartUpWiring assigns the ordinary value and then sets its
// date.
TDateTime gRaceDate{TDateTime::TLateNames{}};

TImagePtr gAchievementNoImage;
TImagePtr gAchievementYesImage;
// Indexed in the order of the file names in SetUpTacticsEd: 0 is the pitch, 4 the ball, 7 the
// control star.
std::array<TImagePtr, 8> gTacticsImages;
// 0 drugs, 1 booze, 2 NRG, as SetUpTraining loads them.
std::array<TImagePtr, 3> gHealthImages;
// Indexed by the row of the table in SetUpRelations, from 0 for the boss to 7 for the media. The
// numbers in the draw hooks' names follow another order.
std::array<TImagePtr, 8> gRelationImages;

namespace {

const char* const kButtonFolder = "Skin/Graphics/Buttons/";

// Starts a stage: its log line and its look-ups.
void BeginStage(const char* stage)
{
    WriteLog(std::string("Include ") + stage);
    // The stage name is both log text and look-up key, so rewording it for the log would also
    // change which gadgets are looked up.
    LookUpStageGadgets(stage);
}

// The image is a bare file name: "Home.png" is loaded from "Skin/Graphics/Buttons/Home.png". The
// result may be null and is stored in the handle as it is, which is why later users test their
// handles.
vex_TButtonPtr MakeButton(const char* name, const char* image, int x, int y, int w, int h,
                          const vex_TGadgetPtr& parent, bool hidden = false)
{
    vex_TButtonPtr button = CreateImageButton(name, std::string(kButtonFolder) + image, x, y, w, h, parent);
    if (button && hidden) button->Hide();
    return button;
}

// A canvas with its background switch and hook; a colour only where given (red >= 0).
vex_TCanvasPtr MakeCanvas(const char* name, int x, int y, int w, int h, const vex_TGadgetPtr& parent,
                          int background, const vex_TDrawHook& hook, int red = -1, int green = 0, int blue = 0)
{
    vex_TCanvasPtr canvas = CreateCanvas(name, x, y, w, h, parent);
    if (!canvas) return canvas;
    canvas->SetBackground(background);
    // The default red of -1 leaves the canvas with the colour it was created with, as for the
    // tactics pitch. Black can still be asked for, since 0 passes the test.
    if (red >= 0) canvas->SetColour(red, green, blue);
    canvas->SetDraw(hook);
    return canvas;
}

// The parent's width or height as the wiring measures it; 0 for a missing panel.
int WidthOf(const vex_TGadgetPtr& gadget) { return gadget ? int(gadget->gW) : 0; }
// The cast drops any fraction, so positions worked out from a panel's size are whole pixels.
int HeightOf(const vex_TGadgetPtr& gadget) { return gadget ? int(gadget->gH) : 0; }

// Items are appended, so their order here is their index in the list, and a second call continues
// the numbering. Translation happens at this moment, so the language texts have to be loaded
// before the wiring runs.
void AddItems(const vex_TComboBoxPtr& combo, std::initializer_list<const char*> items, bool localised)
{
    if (!combo) return;
    for (const char* item : items) combo->AddItem(localised ? GetLocaleText(item, "") : item, 0, {}, nullptr);
}

void SetText(const vex_TButtonPtr& button, const std::string& text)
{
    if (button) button->SetText(text);
}

// The range and the step are set together; 1, 10, 1 gives the ten whole values from 1 to 10.
void SetRange(const vex_TSliderPtr& slider, int start, int end, int step)
{
    if (!slider) return;
    slider->SetRange(start, end);
    slider->SetIncrement(step);
}

void Hide(const vex_TGadgetPtr& gadget)
{
    if (gadget) gadget->Hide();
}

void SetUpDraw()
{
    BeginStage("Draw");
    // Created hidden, so it stays out of sight until other code shows it.
    gh_globestadium_btn_globestadium_home =
        MakeButton("btn_GlobeStadium_Home", "Home.png", 213, 25, 32, 32, gh_globestadium, true);
    gh_globestadium_can_globestadiumimage1 = MakeCanvas("can_GlobeStadiumImage1", 9, 98, 237, 172, gh_globestadium,
                                                        1, DrawGlobeStadiumImage, 255, 255, 255);
    // The length of one update in milliseconds: 50 updates a second give 20. It is worked out once
    // here and does not follow a later change of the rate.
    gUpdateStepMs = 1000 / cUpdatesPerSec;
}

void SetUpWindowHome()
{
    BeginStage("WindowHome");
    const vex_TGadgetPtr nav = gh_navpanel;
    // The left edge of the 64 pixel wide Play button; the buttons beside it are placed leftwards
    // from here in steps of 42.
    const int playX = 596;
    gh_navpanel_btn_play = MakeButton("btn_Play", "Play.png", playX, 10, 64, 32, nav);
    // Cancel and Contract share the place at 554 and both start hidden, so code that shows one has
    // to keep the other hidden.
    gh_navpanel_btn_cancel = MakeButton("btn_Cancel", "Cancel.png", playX - 42, 10, 32, 32, nav, true);
    gh_navpanel_btn_contract = MakeButton("btn_Contract", "Contract.png", playX - 42, 10, 32, 32, nav, true);
    gh_navpanel_btn_news = MakeButton("btn_News", "News.png", playX - 84, 10, 32, 32, nav, true);
    // Lies exactly where the loop below puts the Home button, and therefore starts hidden.
    gh_navpanel_btn_mail = MakeButton("btn_Mail", "Mail.png", 10, 10, 32, 32, nav, true);
    struct TMenuButton {
        // A reference to the global handle, so the assignment in the loop fills the global itself
        // and not a copy in the table.
        vex_TButtonPtr& handle;
        const char* name;
        const char* image;
    };
    // The order of the rows is the order on the bar from left to right.
    const TMenuButton menu[] = {
        {gh_navpanel_btn_home, "btn_Home", "Home.png"},
        {gh_navpanel_btn_training, "btn_Training", "Training.png"},
        {gh_navpanel_btn_person, "btn_Person", "Person.png"},
        {gh_navpanel_btn_club, "btn_Club", "Club.png"},
        {gh_navpanel_btn_tournaments, "btn_Tournaments", "Tournaments.png"},
        {gh_navpanel_btn_relations, "btn_Relations", "Relations.png"},
        {gh_navpanel_btn_finances, "btn_Finances", "Finances.png"},
        {gh_navpanel_btn_casino, "btn_Casino", "Casino.png"},
        {gh_navpanel_btn_stable, "btn_Stable", "Stable.png"},
        {gh_navpanel_btn_awards, "btn_Awards", "Awards.png"},
        {gh_navpanel_btn_leaderboard, "btn_Leaderboard", "Leaderboard.png"},
    };
    // Eleven buttons of 32 pixels with gaps of 10: the first is at 10, the last at 430 and ends at
    // 462, clear of News at 512. A row added here uses up that space.
    int x = 10;
    for (const TMenuButton& button : menu) {
        button.handle = MakeButton(button.name, button.image, x, 10, 32, 32, nav);
        x += 42;
    }
    const vex_TGadgetPtr title = gh_titlepanel;
    gh_titlepanel_btn_krv4 = MakeButton("btn_KRV4", "LogoKRV2010.png", 1, 9, 109, 32, title);
    // These four places match what UpdateMenuBar works out for a title bar 780 wide with all four
    // shown; it moves them whenever some are hidden.
    gh_titlepanel_btn_search = MakeButton("btn_Search", "Search.png", 612, 10, 32, 32, title);
    gh_titlepanel_btn_options = MakeButton("btn_Options", "Options.png", 654, 10, 32, 32, title);
    gh_titlepanel_btn_help = MakeButton("btn_Help", "Help.png", 696, 10, 32, 32, title);
    gh_titlepanel_btn_quit = MakeButton("btn_Quit", "Quit.png", 738, 10, 32, 32, title);
    gh_homenews_btn_trash = MakeButton("btn_Trash", "TrashSmall.png", 485, 190, 20, 20, gh_homenews);
    Hide(gh_homenews_btn_news_stable);
    Hide(gh_homenews_btn_news_abilities);
    Hide(gh_homenews_btn_news_all);
}

// The first, previous, current, next and last buttons of a date or page row.
void SetStepTexts(const vex_TButtonPtr& first, const vex_TButtonPtr& previous, const vex_TButtonPtr& current,
                  const vex_TButtonPtr& next, const vex_TButtonPtr& last)
{
    SetText(first, "<<");
    SetText(previous, "<");
    SetText(current, "-");
    SetText(next, ">");
    SetText(last, ">>");
}

void SetUpTournaments()
{
    BeginStage("Tournaments");
    SetText(gh_tournamentsleague_btnleagueleft, "<");
    SetText(gh_tournamentsleague_btnleagueright, ">");
    SetStepTexts(gh_tournamentsfixtures_btnfixstart, gh_tournamentsfixtures_btnfixleft,
                 gh_tournamentsfixtures_btnfixcurrent, gh_tournamentsfixtures_btnfixright,
                 gh_tournamentsfixtures_btnfixend);
}

void SetUpClub()
{
    BeginStage("Club");
    const vex_TGadgetPtr profile = gh_clubprofile;
    gh_clubprofile_btn_clubfixtures = MakeButton("btn_ClubFixtures", "Fixtures.png", 213, 80, 32, 32, profile);
    gh_clubprofile_btn_clubstadium = MakeButton("btn_ClubStadium", "Stadium.png", 171, 80, 32, 32, profile);
    // The three portrait canvases of the club and person profiles share one format, 62 by 82 on
    // mid grey.
    gh_clubprofile_can_clubimage = MakeCanvas("can_ClubImage", 9, 29, 62, 82, profile, 1, DrawClubImage, 128, 128, 128);
    gh_clubsquad_btn_squad_profperson =
        MakeButton("btn_Squad_ProfPerson", "PersonSmall.png", 10, 6, 20, 20, gh_clubsquad);
    gh_clubsquad_btn_sqdexpand = MakeButton("btn_SqdExpand", "ClubExpandSmall.png", 485, 6, 20, 20, gh_clubsquad);
    gh_clubprofile_can_managerimage =
        MakeCanvas("can_ManagerImage", 275, 29, 62, 82, profile, 1, DrawManagerImage, 128, 128, 128);
    // Index 0 means no restriction in both filters; Goalkeepers is 1 and Attackers 4. SetUpSearch
    // fills its own pair with the same entries in the same order.
    AddItems(gh_clubsquad_cmb_filterpos, {"All Positions", "Goalkeepers", "Defenders", "Midfielders", "Attackers"},
             true);
    AddItems(gh_clubsquad_cmb_filterside, {"All Sides", "Left", "Center", "Right"}, true);
}

void SetUpPerson()
{
    BeginStage("Person");
    const vex_TGadgetPtr profile = gh_personprofile;
    gh_personprofile_btn_personprofdetails =
        MakeButton("btn_PersonProfDetails", "Person.png", 213, 80, 32, 32, profile);
    // Has the same place as the details button above and starts hidden, so the two can take turns
    // there.
    gh_personprofile_btn_personprofclub = MakeButton("btn_PersonProfClub", "Club.png", 213, 80, 32, 32, profile, true);
    gNationIdList.clear();
    gDivisionIdList.clear();
    gClubIdList.clear();
    gSquadPersonIdList.clear();
    SetText(gh_personabilities_btn_view, "+");
    gh_personprofile_can_playerimage =
        MakeCanvas("can_PlayerImage", 9, 29, 62, 82, profile, 1, DrawPlayerImage, 128, 128, 128);
}

void SetUpOptions()
{
    BeginStage("Options");
    // The name btn_Play is also used on the navigation and newspaper bars. The parent and the
    // handle tell the three apart, not the name.
    gh_optionnavpanel_btn_play = MakeButton("btn_Play", "Play.png", 596, 10, 64, 32, gh_optionnavpanel);
    AddItems(gh_optionpanelinterface_cmb_resetcolours,
             {"Forever Blue", "Hell Fire", "Silver Surfer", "Green Green Grass", "Steel Orange", "My Club",
              "Random Club"},
             true);
    // An entry can be selected only once the list has been filled, so this follows AddItems.
    if (gh_optionpanelinterface_cmb_resetcolours) gh_optionpanelinterface_cmb_resetcolours->SelectItem(0);
    AddItems(gh_optionpanelinterface_cmb_colour, {"Panels", "Buttons", "Text", "Background"}, true);
    if (gh_optionpanelinterface_cmb_colour) gh_optionpanelinterface_cmb_colour->SelectItem(0);
    // Entry n stands for 100 - 25n percent, so index 1 is 75%. The texts are the same in every
    // language and are added untranslated.
    AddItems(gh_optionpanelinterface_cmb_alpha, {"100%", "75%", "50%", "25%", "0%"}, false);
    gh_optionpanelinterface_can_optioncolour =
        MakeCanvas("can_OptionColour", 200, 32, 112, 98, gh_optionpanelinterface, 1, DrawOptionColour);
    AddItems(gh_optionpanelgeneral_cmb_difficulty, {"difficulty_Easy", "difficulty_Normal", "difficulty_Hard"}, true);
    // The entries follow gCurrencyList in order and by plain name, so that list has to be filled
    // before this stage; an empty one leaves the chooser empty.
    if (gh_optionpanelgeneral_cmb_currency)
        for (const TCurrency& currency : gCurrencyList)
            gh_optionpanelgeneral_cmb_currency->AddItem(currency.m_sName, 0, {}, nullptr);
}

void SetUpFixtures()
{
    BeginStage("Fixtures");
    SetStepTexts(gh_fixturespanel_btnfixstart, gh_fixturespanel_btnfixleft, gh_fixturespanel_btnfixcurrent,
                 gh_fixturespanel_btnfixright, gh_fixturespanel_btnfixend);
    // From here on the date is an ordinary one; until this stage it holds only what the early
    // constructor gave it.
    gFixtureScreenDate = TDateTime();
}

void SetUpSquadSelect()
{
    BeginStage("SquadSelect");
    const vex_TGadgetPtr tactics = gh_tacticspanel;
    // Leaves 5 pixels free on the left and right, 34 above and 6 below: a panel of 520 by 400
    // gives a pitch of 510 by 360.
    gh_tacticspanel_can_tacticspitch = MakeCanvas("can_TacticsPitch", 5, 34, WidthOf(tactics) - 10,
                                                  HeightOf(tactics) - 40, tactics, 0, DrawTacticsBoard);
    Hide(gh_tacticspanel_btn_tacsave);
    Hide(gh_tacticspanel_btn_tacdelete);
    // Stands 10 pixels from the right and bottom edges, which puts it over the pitch canvas
    // created before it.
    gh_tacticspanel_btn_teamcontrol = MakeButton("btn_TeamControl", "ControlTeam.png", WidthOf(tactics) - 42,
                                                 HeightOf(tactics) - 42, 32, 32, tactics);
    // The four award tables are looked up in this stage too, so their headers are switched off
    // here along with the tactics panel.
    for (const vex_TTablePtr& table : {gh_pan_achievements_tbl_achievements, gh_pan_awardsclub_tbl_awardsclub,
                                       gh_pan_awardsinternational_tbl_awardsinternational,
                                       gh_pan_awardsshirts_tbl_awardsshirts})
        if (table) table->SetHeader(0);
    gAchievementNoImage = LoadMyImage(std::string(kButtonFolder) + "AchievementNo.png");
    gAchievementYesImage = LoadMyImage(std::string(kButtonFolder) + "AchievementYes.png");
}

void SetUpTacticsEd()
{
    // Only the log line is written, without BeginStage, because this stage loads images and uses
    // no gadget handles.
    WriteLog("Include TacticsEd");
    // The position in this list is the index in gTacticsImages, so both must keep the same length
    // and order.
    static const char* const kImages[8] = {"TacPitch.png", "TacTag.png",  "TacTagOff.png", "TacTagInj.png",
                                           "Ball.png",     "TacStar.png", "TacBlob.png",   "TacControlStar.png"};
    for (size_t image = 0; image < gTacticsImages.size(); ++image)
        gTacticsImages[image] = LoadMyImage(std::string("Media/Tactics/") + kImages[image]);
}

void SetUpCasino()
{
    BeginStage("Casino");
    // The path starts with kEmbeddedPrefix instead of a media or skin folder, unlike the other
    // images loaded here.
    gBackgroundCasino = LoadMyImage(std::string(kEmbeddedPrefix) + "Inc/bg_casino.png");
    const vex_TGadgetPtr nav = gh_casinonavpanel;
    gh_casinonavpanel_btn_casinohome = MakeButton("btn_CasinoHome", "Home.png", 10, 10, 32, 32, nav);
    gh_casinonavpanel_btn_blackjack = MakeButton("btn_BlackJack", "BlackJack.png", 52, 10, 32, 32, nav);
    gh_casinonavpanel_btn_roulette = MakeButton("btn_Roulette", "Roulette.png", 94, 10, 32, 32, nav);
    gh_casinonavpanel_btn_slots = MakeButton("btn_Slots", "Slots.png", 136, 10, 32, 32, nav);
    // Comes last, when the casino's gadgets have been looked up and its navigation buttons exist.
    SetUpCasinoGames();
}

void SetUpMatch()
{
    BeginStage("Match");
    const vex_TGadgetPtr nav = gh_navpanelmatch;
    // 74 is the button's 64 pixels and a margin of 10 on the right.
    gh_navpanelmatch_btn_matchplay = MakeButton("btn_MatchPlay", "PlayBall.png", WidthOf(nav) - 74, 10, 64, 32, nav);
    gh_navpanelmatch_btn_matchquit = MakeButton("btn_MatchQuit", "Quit.png", 10, 10, 32, 32, nav);
    gh_navpanelmatch_btn_matchoptions = MakeButton("btn_MatchOptions", "Options.png", 52, 10, 32, 32, nav);
    gh_navpanelmatch_btn_matchreplay = MakeButton("btn_MatchReplay", "Replay.png", 94, 10, 32, 32, nav);
    gh_navpanelmatch_btn_matchrematch = MakeButton("btn_MatchRematch", "Rematch.png", 136, 10, 32, 32, nav);
    gh_navpanelmatch_btn_matchhelp = MakeButton("btn_MatchHelp", "Help.png", 136, 10, 32, 32, nav);
    gh_matchinfo_btn_match_suboff =
        MakeButton("btn_Match_SubOff", "RematchSmall.png", WidthOf(gh_matchinfo) - 26, 10, 16, 16, gh_matchinfo);
    const vex_TGadgetPtr display = gh_pan_tacticsdisplay;
    // Covers its panel completely, so the size is whatever the panel has at this moment.
    gh_pan_tacticsdisplay_can_tacticsdisplay = MakeCanvas("can_TacticsDisplay", 0, 0, WidthOf(display),
                                                          HeightOf(display), display, 0, DrawTacticsDisplay);
    // The words are translated once and the number is joined on afterwards, giving "Free Kick 1"
    // and "Free Kick 2" from a single language entry.
    const std::string freeKick = GetLocaleText("Free Kick", ""), corner = GetLocaleText("Corner", "");
    const std::string penalty = GetLocaleText("Penalty", "");
    SetText(gh_trainingsetup_btn_freekick1, freeKick + " 1");
    SetText(gh_trainingsetup_btn_freekick2, freeKick + " 2");
    SetText(gh_trainingsetup_btn_corner1, corner + " 1");
    SetText(gh_trainingsetup_btn_corner2, corner + " 2");
    SetText(gh_trainingsetup_btn_penalty1, penalty + " 1");
    SetText(gh_trainingsetup_btn_penalty2, penalty + " 2");
    Hide(gh_matchinfo_tbl_playerstats);
}

void SetUpMatchOptions()
{
    BeginStage("MatchOptions");
    // The key name stays outside the translated text, so a language entry need not contain it.
    if (gh_matchoptionscampanel_lbl_camposition)
        gh_matchoptionscampanel_lbl_camposition->SetText(GetLocaleText("Camera Position", "") + " (F2)");
    SetRange(gh_matchoptionscampanel_sld_camheight, 1, 10, 1);
    SetRange(gh_matchoptionscampanel_sld_camangle, 1, 9, 1);
    if (gh_matchreplaycampanel_chk_names) gh_matchreplaycampanel_chk_names->SetState(0);
    // Runs from 1 to 360, a full turn in single steps in which 0 does not occur.
    SetRange(gh_matchreplaycampanel_sld_replaycamdirection, 1, 360, 1);
    SetRange(gh_matchreplaycampanel_sld_replaycamheight, 1, 10, 1);
    SetRange(gh_matchreplaycampanel_sld_replaycamangle, 1, 9, 1);
}

void SetUpSearch()
{
    BeginStage("Search");
    SetText(gh_searchfilterpanel_btn_remove, "-");
    SetText(gh_searchresultpanel_btn_searchstart, "<<");
    SetText(gh_searchresultpanel_btn_searchleft, "<");
    SetText(gh_searchresultpanel_btn_searchright, ">");
    SetText(gh_searchresultpanel_btn_searchend, ">>");
    AddItems(gh_searchfilterpanel_cmb_filterpos,
             {"All Positions", "Goalkeepers", "Defenders", "Midfielders", "Attackers"}, true);
    AddItems(gh_searchfilterpanel_cmb_filterside, {"All Sides", "Left", "Center", "Right"}, true);
    AddItems(gh_searchresultpanel_cmb_view,
             {"Form", "Skills", "PhyTacTec", "Mental", "Health", "GoalKeeping", "Contract"}, true);
    // Two calls, because only the first entry is a phrase to translate. The numbering runs on: Any
    // Age is 0, "0-21" is 1 and "30+" is 5. The ranges overlap, so an age of 20 lies in the first
    // three.
    AddItems(gh_searchfilterpanel_cmb_filterage, {"Any Age"}, true);
    AddItems(gh_searchfilterpanel_cmb_filterage, {"0-21", "19-25", "20-30", "25-32", "30+"}, false);
    // The index of an entry is its place in this list, for example 0 for Tackling and 21 for
    // Handling. An entry put in the middle moves all those after it.
    AddItems(gh_searchfilterpanel_cmb_filterattribute,
             {"Tackling",  "Shooting",   "Passing",     "Heading",    "Crossing",      "Dribbling", "Set Pieces",
              "Weak Foot", "Flair",      "Control",     "Pace",       "Acceleration",  "Strength",  "Stamina",
              "Positioning", "Vision",   "Potential",   "Consistency", "Aggression",   "Determination",
              "Bravery",   "Handling",   "Distribution", "Agility",   "Aerial",        "Reflexes",  "Organisation"},
             true);
    // Both bounds get the same eleven values, and entry n stands for 10n, so comparing indexes is
    // the same as comparing values.
    for (const vex_TComboBoxPtr& bound : {gh_searchfilterpanel_cmb_filterlow, gh_searchfilterpanel_cmb_filterhigh})
        AddItems(bound, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, false);
    SetText(gh_searchfilterpanel_btn_reset, GetLocaleText("Reset", ""));
}

void SetUpStable()
{
    BeginStage("Stable");
    const vex_TGadgetPtr nav = gh_stablenavpanel;
    gh_stablenavpanel_btn_stablehome = MakeButton("btn_StableHome", "Home.png", 10, 10, 32, 32, nav);
    // Measured from the right and bottom edges, keeping a margin of 10 on both sides whatever the
    // panel's size.
    gh_stablenavpanel_btn_stableplay =
        MakeButton("btn_StablePlay", "PlayRace.png", WidthOf(nav) - 74, HeightOf(nav) - 42, 64, 32, nav);
    AddItems(gh_stableracepanel_cmb_bettype, {"Win", "Place"}, true);
}

void SetUpTraining()
{
    BeginStage("Training");
    // The challenge panel starts out of sight; the training buttons below belong to another panel.
    Hide(gh_trainingchallenge);
    // The lower row has six columns 41 pixels apart. Shooting, passing and heading stand under the
    // indoor button at 10; set pieces, dribbling and tackling stand under the outdoor button at
    // 133.
    const vex_TGadgetPtr panel = gh_trainingpanel2;
    gh_trainingpanel2_btn_training_indoor =
        MakeButton("btn_Training_Indoor", "Training_Indoor.png", 10, 15, 64, 32, panel);
    gh_trainingpanel2_btn_training_shooting =
        MakeButton("btn_Training_Shooting", "Train_Shooting.png", 10, 60, 32, 32, panel);
    gh_trainingpanel2_btn_training_passing =
        MakeButton("btn_Training_Passing", "Train_Passing.png", 51, 60, 32, 32, panel);
    gh_trainingpanel2_btn_training_heading =
        MakeButton("btn_Training_Heading", "Train_Heading.png", 92, 60, 32, 32, panel);
    gh_trainingpanel2_btn_training_outdoor = MakeButton("btn_Training_Outdoor", "PlayBall.png", 133, 15, 64, 32, panel);
    gh_trainingpanel2_btn_training_setpieces =
        MakeButton("btn_Training_SetPieces", "Train_SetPieces.png", 133, 60, 32, 32, panel);
    gh_trainingpanel2_btn_training_dribbling =
        MakeButton("btn_Training_Dribbling", "Train_Dribbling.png", 174, 60, 32, 32, panel);
    gh_trainingpanel2_btn_training_tackling =
        MakeButton("btn_Training_Tackling", "Train_Tackling.png", 215, 60, 32, 32, panel);
    const vex_TGadgetPtr health = gh_personhealth2;
    // Each image gets its slot just before the canvas beside it is made. The canvases stand 168
    // pixels apart, at 10, 178 and 346.
    gHealthImages[0] = LoadMyImage("Media/Health/Drugs.png");
    gh_personhealth2_can_imgdrugs = MakeCanvas("can_ImgDrugs", 10, 13, 62, 82, health, 0, DrawTrainingImage1);
    gHealthImages[1] = LoadMyImage("Media/Health/Booze.png");
    gh_personhealth2_can_imgbooze = MakeCanvas("can_ImgBooze", 178, 13, 62, 82, health, 0, DrawTrainingImage2);
    gHealthImages[2] = LoadMyImage("Media/Health/NRG.png");
    gh_personhealth2_can_imgnrg = MakeCanvas("can_ImgNRG", 346, 13, 62, 82, health, 0, DrawTrainingImage3);
}

void SetUpRelations()
{
    BeginStage("Relations");
    struct TParty {
        const vex_TPanelPtr& panel;
        // Both gadget members refer to the global handles: the panel is read from there and the
        // new canvas is written back there.
        vex_TCanvasPtr& canvas;
        const char* canvasName;
        const char* image;
        int (*hook)();
    };
    // The row number picks the slot in gRelationImages, so moving a row changes which picture a
    // slot holds, while its hook moves along with the row.
    const TParty parties[8] = {
        {gh_relations_boss, gh_relations_boss_can_imgboss, "can_ImgBoss", "Boss", DrawRelationImage1},
        {gh_relations_team, gh_relations_team_can_imgteam, "can_ImgTeam", "Team", DrawRelationImage2},
        {gh_relations_fans, gh_relations_fans_can_imgfans, "can_ImgFans", "Fans", DrawRelationImage3},
        {gh_relations_sponsors, gh_relations_sponsors_can_imgsponsors, "can_ImgSponsors", "Sponsors",
         DrawRelationImage7},
        {gh_relations_family, gh_relations_family_can_imgfamily, "can_ImgFamily", "Family", DrawRelationImage5},
        {gh_relations_friends, gh_relations_friends_can_imgfriends, "can_ImgFriends", "Friends", DrawRelationImage6},
        {gh_relations_girlfriend, gh_relations_girlfriend_can_imggirlfriend, "can_ImgGirlfriend", "Girlfriend",
         DrawRelationImage8},
        {gh_relations_media, gh_relations_media_can_imgmedia, "can_ImgMedia", "Media", DrawRelationImage4},
    };
    for (size_t party = 0; party < 8; ++party) {
        const TParty& row = parties[party];
        // The image name is completed here: "Boss" becomes "Media/Relations/Boss.png".
        gRelationImages[party] = LoadMyImage(std::string("Media/Relations/") + row.image + ".png");
        row.canvas = MakeCanvas(row.canvasName, 10, 13, 62, 82, row.panel, 0, row.hook);
    }
    // Five of the eight parties get this pair; family, friends and girlfriend are left out, so
    // their action lists are not filled here.
    for (const vex_TComboBoxPtr& action :
         {gh_relations_boss_cmb_action, gh_relations_team_cmb_action, gh_relations_fans_cmb_action,
          gh_relations_sponsors_cmb_action, gh_relations_media_cmb_action})
        AddItems(action, {"Praise", "Criticize"}, true);
    SetText(gh_relations_boss_btn_view, "+");
    SetText(gh_relations_girlfriend_btn_view, "+");
}

void SetUpIncidents()
{
    BeginStage("Incidents");
    gh_navpanelincident_btn_incidentplay =
        MakeButton("btn_IncidentPlay", "Play.png", 596, 10, 64, 32, gh_navpanelincident);
}

void SetUpStartgame()
{
    BeginStage("Startgame");
    const vex_TGadgetPtr copyright = gh_copyrightpanel;
    static const char* const kLinks[5] = {"Music_Small.png", "DownloadSmall.png", "GoalsSmall.png", "ForumSmall.png",
                                          "HomeSmall.png"};
    // Laid out from the right edge inwards, 16 pixels of button and 7 of gap each: in a panel 200
    // wide the first is at 177 and the fifth at 85. All five are named btn_Update, so the array
    // slot is what tells them apart.
    for (size_t link = 0; link < 5; ++link)
        gh_copyrightpanel_btn_update[link] =
            MakeButton("btn_Update", kLinks[link], WidthOf(copyright) - 23 * int(link + 1), 7, 16, 16, copyright);
    gh_startexitpanel_btn_exit = MakeButton("btn_Exit", "QuitSmall.png", 7, 7, 16, 16, gh_startexitpanel);
}

void SetUpNewPlayer()
{
    // These six stages need only their look-ups, apart from the hairstyle gadgets of the third,
    // which are hidden as soon as their handles are filled.
    for (const char* stage : {"NewPlayer1", "NewPlayer2", "NewPlayer3", "NewPlayer4", "NewPlayer5", "NewPlayer6"}) {
        BeginStage(stage);
        // Converted to a string because comparing two char pointers would compare addresses and
        // not the text.
        if (std::string(stage) == "NewPlayer3") {
            Hide(gh_newplayerpanel3_lbl_hairstyle);
            Hide(gh_newplayerpanel3_cmb_hairstyle);
        }
    }
    // Kept out of the loop because it also has a list to fill once the handles are there.
    BeginStage("NewPlayer7");
    AddItems(gh_newplayerpanel7_cmb_preset, {"Reset", "Goal Keeper", "Defender", "Midfielder", "Forward"}, true);
}

void SetUpKitSelect()
{
    BeginStage("KitSelect");
    const vex_TGadgetPtr panel = gh_kitselectpanel;
    // Both control buttons begin with the same CPU image, one 10 pixels from the left edge and the
    // other 10 from the right.
    gh_kitselectpanel_btn_joycontrol1 = MakeButton("btn_JoyControl1", "CPU.png", 10, 10, 32, 32, panel);
    gh_kitselectpanel_btn_joycontrol2 =
        MakeButton("btn_JoyControl2", "CPU.png", WidthOf(panel) - 42, 10, 32, 32, panel);
}

void SetUpNewspaper()
{
    BeginStage("Newspaper");
    gh_newspapernavpanel_btn_play = MakeButton("btn_Play", "Play.png", 596, 10, 64, 32, gh_newspapernavpanel);
    const vex_TGadgetPtr page = gh_pan_newspaper;
    // The hook has to return an int, so the lambda calls the page drawing and supplies the 0
    // itself.
    gh_pan_newspaper_can_newspaper = MakeCanvas("can_NewsPaper", 0, 0, WidthOf(page), HeightOf(page), page, 0, [] {
        DrawNewspaperPage();
        return 0;
    });
}

void SetUpHelp()
{
    BeginStage("Help");
    const vex_TGadgetPtr help = gh_pan_helpfore;
    // Leaves 10 pixels at the top and sides and 50 at the bottom: a panel of 400 by 300 gives a
    // canvas of 380 by 240.
    gh_pan_helpfore_can_help =
        MakeCanvas("can_Help", 10, 10, WidthOf(help) - 20, HeightOf(help) - 60, help, 0, THelpPage::DrawHelp);
    AddItems(gh_leaderboardpanel_cmb_sortby,
             {"Name", "Club", "Age", "tla_Appearances", "Goals", "tla_Hattricks", "Tackles", "Passes", "Assists",
              "tla_ManOfTheMatch", "Red Cards", "Yellow Cards", "Rating", "Value", "Assets", "World Status"},
             true);
    // Counted from 0, 15 is the last of the sixteen entries, World Status. Adding or removing an
    // entry before it means changing this number.
    if (gh_leaderboardpanel_cmb_sortby) gh_leaderboardpanel_cmb_sortby->SelectItem(15);
}

// Writes the same line as BeginStage but looks nothing up, for names that have no gadgets to fetch
// here.
void LogOnly(std::initializer_list<const char*> stages)
{
    for (const char* stage : stages) WriteLog(std::string("Include ") + stage);
}

} // namespace

// Meant to run once: a second run would append the fixed entries to the lists again and create the
// buttons anew. The panels, the language texts and the currency list have to be loaded before it.
void SetUpStartUpWiring()
{
    LogOnly({"KRVTypes", "SQLFunctions", "FixtureData", "MainGameFunctions", "FixtureFunctions", "Gets"});
    SetUpDraw();
    LogOnly({"LoadSave"});
    SetUpWindowHome();
    SetUpTournaments();
    SetUpClub();
    SetUpPerson();
    SetUpOptions();
    SetUpFixtures();
    SetUpSquadSelect();
    // The simulated match's chances are read with the rest of its tuning at start-up.
    LogOnly({"Manager"});
    SetUpTacticsEd();
    // The card table, the roulette and the slot machine are set up by the casino itself.
    LogOnly({"BlackJack"});
    SetUpCasino();
    SetUpMatch();
    LogOnly({"Keynames"});
    // Called directly after its log line, so the log shows that the start had reached the key
    // names.
    SetUpKeyNames();
    SetUpMatchOptions();
    LogOnly({"Roulette"});
    SetUpSearch();
    SetUpStable();
    LogOnly({"Slots"});
    SetUpTraining();
    // This stage consists of the look-ups alone, as do Contracts and MessageBox further down.
    BeginStage("Finances");
    SetUpRelations();
    SetUpIncidents();
    BeginStage("Contracts");
    WriteLog("Include RaceEngine");
    // The early value is replaced by an ordinary TDateTime before Set_DateSerial is called on it.
    gRaceDate = TDateTime();
    gRaceDate.Set_DateSerial(0, 0, 0);
    LogOnly({"MatchEngine"});
    // Runs between the MatchEngine and TGameObject log lines, so the order of the log matches the
    // order of the work.
    SetUpStartUpWiring3D();
    LogOnly({"TGameObject", "TBall", "TPlayer", "THorse", "TJoydevice", "AStar", "TWeather", "KRVGlobe"});
    SetUpStartgame();
    SetUpNewPlayer();
    BeginStage("MessageBox");
    SetUpKitSelect();
    SetUpNewspaper();
    SetUpHelp();
}
