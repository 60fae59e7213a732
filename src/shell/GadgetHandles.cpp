// The gadget handles and the table of their look-ups.
#include "shell/GadgetHandles.h"

#include "gui/Button.h"
#include "gui/Canvas.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "gui/TextField.h"

namespace {

// Turns the untyped slot address of a table row back into the global handle it points at. It
// returns a reference, so an assignment or a reset by the caller lands in the global variable
// itself. The cast is unchecked: Kind must be exactly the type the handle was declared with,
// because a slot of std::shared_ptr<vex_TLabel> read as std::shared_ptr<vex_TButton> is undefined
// behaviour and neither the compiler nor the run notices it. The slot must not be null, since it
// is dereferenced at once.
template <typename Kind>
std::shared_ptr<Kind>& Slot(void* slot)
{
    // No handle is copied here, so the owner count of the gadget stays as it was.
    return *static_cast<std::shared_ptr<Kind>*>(slot);
}

// Calls the action with the handle in the slot, as the kind of gadget it holds.
template <typename Action>
std::shared_ptr<vex_TGadget> OnSlot(TGadgetKind kind, void* slot, Action action)
{
    // A kind known only at run time picks the type used at compile time. The action is built once
    // for each of the ten kinds, so its body has to compile for all of them, which is why callers
    // pass lambdas with an auto parameter. For the row of "datepanel/day" the kind is
    // GADGET_LABEL, so the action receives gh_datepanel_day as std::shared_ptr<vex_TLabel>&. A new
    // kind needs a case here and a name in GadgetKindName.
    switch (kind) {
    // What the action returns is already a std::shared_ptr<vex_TGadget>. Where a lambda returns
    // the typed handle, the conversion upwards happens inside it and needs the gadget class to
    // derive from vex_TGadget.
    case GADGET_PANEL: return action(Slot<vex_TPanel>(slot));
    case GADGET_LABEL: return action(Slot<vex_TLabel>(slot));
    case GADGET_BUTTON: return action(Slot<vex_TButton>(slot));
    case GADGET_COMBOBOX: return action(Slot<vex_TComboBox>(slot));
    case GADGET_TABLE: return action(Slot<vex_TTable>(slot));
    case GADGET_PROGRESSBAR: return action(Slot<vex_TProgressBar>(slot));
    case GADGET_SLIDER: return action(Slot<vex_TSlider>(slot));
    case GADGET_CHECKBOX: return action(Slot<vex_TCheckBox>(slot));
    case GADGET_TEXTFIELD: return action(Slot<vex_TTextField>(slot));
    // Canvas rows stand only in MadeGadgets(), so this case is reached through TMadeGadget::Handle
    // and ClearGadgetHandles and not by a stage look-up.
    case GADGET_CANVAS: return action(Slot<vex_TCanvas>(slot));
    }
    // A kind outside the ten leaves the slot untouched and gives null, which a caller can't tell
    // from a handle that is still empty.
    return nullptr;
}

// The handle in its slot as a gadget, or (with path) filled from the tree first.
std::shared_ptr<vex_TGadget> UseSlot(TGadgetKind kind, void* slot, const char* path)
{
    // The lambda is run before OnSlot returns, so the captured path pointer only has to stay valid
    // for this call. The parameter is a reference to the global handle; taken by value, the
    // look-up would fill a copy and the global would stay as it was. The result is a further owner
    // of the gadget, not a bare pointer.
    return OnSlot(kind, slot, [path](auto& handle) -> std::shared_ptr<vex_TGadget> {
        using Kind = typename std::remove_reference_t<decltype(handle)>::element_type;
        // The gadget found must be of the kind of the handle. For "datepanel/day" Kind is
        // vex_TLabel, so a gadget of another class at that path gives null instead of a wrongly
        // typed handle. The assignment is made whether or not the cast succeeds: a repeated
        // look-up that finds nothing empties a handle that was filled before, and the previous
        // gadget loses this owner.
        if (path) handle = std::dynamic_pointer_cast<Kind>(GetGadgetByPath(path));
        // With a null path the handle comes back as it stands, which may be null.
        return handle;
    });
}

// Empties one handle through its row. The kind is needed even here, because a reset has to run on
// the real std::shared_ptr type; the bare slot address doesn't carry it.
void ResetSlot(TGadgetKind kind, void* slot)
{
    // The result of OnSlot is dropped on purpose: only the effect on the handle counts.
    OnSlot(kind, slot, [](auto& handle) -> std::shared_ptr<vex_TGadget> {
        // This gives up one owner. The gadget itself is destroyed only if no other owner holds it,
        // and a handle that is already empty stays empty.
        handle.reset();
        // OnSlot expects a gadget from every action, so the lambda returns an empty one.
        return nullptr;
    });
}

} // namespace

// From here to gh_leaderboardpanel_cmb_sortby the handles stand in the order of the rows in
// GadgetLookUps(), one row for each. A name is gh_ plus the path in lower case with the slash
// turned into an underscore: "homenews/tbl_news" gives gh_homenews_tbl_news. They start null,
// before any other start-up code runs, and are filled stage by stage. The first five belong to
// stage "Draw"; the button and the canvas of the same panel are further down, among the made
// gadgets.
std::shared_ptr<vex_TPanel> gh_globestadium;
std::shared_ptr<vex_TLabel> gh_globestadium_lbl_stadiumname;
std::shared_ptr<vex_TLabel> gh_globestadium_lbl_capacity;
std::shared_ptr<vex_TLabel> gh_globestadium_lbl_clubnat;
std::shared_ptr<vex_TLabel> gh_globestadium_lbl_clubname;
// Only the panel is looked up, in stage "WindowHome". Its buttons, from gh_navpanel_btn_play to
// gh_navpanel_btn_leaderboard, have rows in MadeGadgets(), so a look-up of the stage leaves them
// alone.
std::shared_ptr<vex_TPanel> gh_navpanel;
// The two labels of this panel have no lbl_ in their path: they are "datepanel/day" and
// "datepanel/date". The kind in the row, not the name, decides how the slot is read.
std::shared_ptr<vex_TPanel> gh_datepanel;
std::shared_ptr<vex_TLabel> gh_datepanel_day;
std::shared_ptr<vex_TLabel> gh_datepanel_date;
// The handles of this panel are filled in two steps. The panel, its label and its progress bar
// come with stage "WindowHome"; the five combo boxes, from gh_titlepanel_cmb_nation on, come with
// stage "Person". Code that runs after the first stage alone can't count on the combo boxes.
std::shared_ptr<vex_TPanel> gh_titlepanel;
std::shared_ptr<vex_TLabel> gh_titlepanel_lbl_title;
std::shared_ptr<vex_TProgressBar> gh_titlepanel_prg_title;
// Both the panel and its bar come with stage "WindowHome", so progress can be shown through these
// two handles only after that look-up.
std::shared_ptr<vex_TPanel> gh_loadingpanel;
std::shared_ptr<vex_TProgressBar> gh_loadingpanel_prg_progress;
// The panel and its table belong to stage "WindowHome". One more button of this panel,
// gh_homenews_btn_trash, is a made gadget and is left out of the look-up.
std::shared_ptr<vex_TPanel> gh_homenews;
std::shared_ptr<vex_TTable> gh_homenews_tbl_news;
// Five separate handles with the shared stem btn_news_. They are plain variables and not an array,
// so code that treats them alike has to name each one.
std::shared_ptr<vex_TButton> gh_homenews_btn_news_all;
std::shared_ptr<vex_TButton> gh_homenews_btn_news_personal;
std::shared_ptr<vex_TButton> gh_homenews_btn_news_transfers;
std::shared_ptr<vex_TButton> gh_homenews_btn_news_stable;
std::shared_ptr<vex_TButton> gh_homenews_btn_news_abilities;
// "homenews2" is a path of its own and not a child of "homenews". The panel itself has no handle
// here, only its two labels and its button, so gh_homenews can't stand in for it.
std::shared_ptr<vex_TLabel> gh_homenews2_lbl_name;
std::shared_ptr<vex_TLabel> gh_homenews2_lbl_news;
std::shared_ptr<vex_TButton> gh_homenews2_btn_delete;
// Stage "Tournaments" starts here. The panel "tournamentselect" has no handle of its own; only its
// children do.
std::shared_ptr<vex_TButton> gh_tournamentselect_btn_level;
std::shared_ptr<vex_TButton> gh_tournamentselect_btn_comptype;
std::shared_ptr<vex_TLabel> gh_tournamentselect_lbl_location;
// These two paths use combo_ where most other combo boxes use cmb_. The handle follows the path,
// so a search for _cmb_ misses them, as it does gh_tacticspanel_combo_tacselect.
std::shared_ptr<vex_TComboBox> gh_tournamentselect_combo_location;
std::shared_ptr<vex_TComboBox> gh_tournamentselect_combo_competitions;
// The panel, its labels, table and buttons are filled together. Two of its labels, title and
// promplace, carry no prefix in their path, so their type shows only in the declaration and in the
// row.
std::shared_ptr<vex_TPanel> gh_tournamentsleague;
std::shared_ptr<vex_TLabel> gh_tournamentsleague_title;
std::shared_ptr<vex_TLabel> gh_tournamentsleague_lblgroupno;
std::shared_ptr<vex_TTable> gh_tournamentsleague_table_league;
// The button paths here are written without an underscore, "btnleagueleft" and "btnleagueright".
// The handle keeps that form, and the path in the table must be the text used in the GUI tree.
std::shared_ptr<vex_TButton> gh_tournamentsleague_btnleagueleft;
std::shared_ptr<vex_TButton> gh_tournamentsleague_btnleagueright;
std::shared_ptr<vex_TLabel> gh_tournamentsleague_promplace;
// The panel "tournamentsfixtures" has no handle here. Its switch button is spelled btn_fixswitch
// with an underscore, whereas the one on fixturespanel is btnfixswitch; the two handles are easily
// mixed up.
std::shared_ptr<vex_TTable> gh_tournamentsfixtures_table_fixtures;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btn_fixswitch;
std::shared_ptr<vex_TLabel> gh_tournamentsfixtures_lbl_view;
// These five buttons have the same endings as the five on fixturespanel, but they are other
// gadgets and come with another stage, "Tournaments" instead of "Fixtures". Since events are
// matched by handle, code for one set doesn't answer to the other.
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixstart;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixleft;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixcurrent;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixright;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixend;
// Stage "Club" starts here. Besides the handles that follow, this panel has two made buttons and
// two made canvases, from gh_clubprofile_btn_clubfixtures on, which the stage look-up doesn't
// touch.
std::shared_ptr<vex_TPanel> gh_clubprofile;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_clubname;
std::shared_ptr<vex_TTable> gh_clubprofile_table_league;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_divname;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_lastopp;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_nextopp;
// This label and the ones for class, age and detail0 to detail3 sit on the club panel. Apart from
// the name label they share their endings with the labels of personprofile, so the panel part of
// the handle is what tells them apart.
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_managername;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_class;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_age;
// The details are numbered from 0 to 3, as they are on personprofile, while most other numbered
// gadgets start at 1.
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail0;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail1;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail2;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail3;
// The same three bars, ego, flamboyance and intelligence, exist on clubprofile, clubpersonalities
// and personprofile. They are nine independent handles; setting a value through one has no effect
// on the other two panels.
std::shared_ptr<vex_TProgressBar> gh_clubprofile_prg_ego;
std::shared_ptr<vex_TProgressBar> gh_clubprofile_prg_flamboyance;
std::shared_ptr<vex_TProgressBar> gh_clubprofile_prg_intelligence;
// This panel is also part of stage "Club". It has one label besides its three bars.
std::shared_ptr<vex_TPanel> gh_clubpersonalities;
std::shared_ptr<vex_TLabel> gh_clubpersonalities_lbl_harmony;
std::shared_ptr<vex_TProgressBar> gh_clubpersonalities_prg_ego;
std::shared_ptr<vex_TProgressBar> gh_clubpersonalities_prg_flamboyance;
std::shared_ptr<vex_TProgressBar> gh_clubpersonalities_prg_intelligence;
// The handles of this panel are spread over two stages. The panel, table, filters, view box and
// pick button come with "Club"; three labels and three combo boxes, from gh_clubsquad_lbl_fk on,
// come with "SquadSelect". After the first look-up alone the second group is not filled.
std::shared_ptr<vex_TPanel> gh_clubsquad;
std::shared_ptr<vex_TTable> gh_clubsquad_tbl_squad;
// These two boxes share their endings with gh_searchfilterpanel_cmb_filterpos and
// gh_searchfilterpanel_cmb_filterside, which belong to stage "Search".
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_filterpos;
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_filterside;
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_view;
std::shared_ptr<vex_TButton> gh_clubsquad_btn_pickteam;
// Stage "Person" starts here. The two buttons and the canvas of this panel are made gadgets and
// have their own rows in MadeGadgets().
std::shared_ptr<vex_TPanel> gh_personprofile;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_name;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_class;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_age;
// Four single handles again, from detail0 to detail3. A change that treats all of them alike has
// to name each variable, as no array holds them.
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail0;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail1;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail2;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail3;
std::shared_ptr<vex_TProgressBar> gh_personprofile_prg_ego;
std::shared_ptr<vex_TProgressBar> gh_personprofile_prg_flamboyance;
std::shared_ptr<vex_TProgressBar> gh_personprofile_prg_intelligence;
// "persondetails" is a different panel from "personprofile" and has no panel handle here, only its
// table and three combo boxes.
std::shared_ptr<vex_TTable> gh_persondetails_tbl_playerdetails;
std::shared_ptr<vex_TComboBox> gh_persondetails_cmb_boots1;
std::shared_ptr<vex_TComboBox> gh_persondetails_cmb_boots2;
std::shared_ptr<vex_TComboBox> gh_persondetails_cmb_hair;
// The table is the only gadget of "personstats" with a handle.
std::shared_ptr<vex_TTable> gh_personstats_tbl_playerstats;
// The panel, a table, four labels, a view button and twenty bars are all filled by stage "Person",
// so one look-up gives the screen both its table and its bars.
std::shared_ptr<vex_TPanel> gh_personabilities;
std::shared_ptr<vex_TTable> gh_personabilities_tbl_playerabilities;
std::shared_ptr<vex_TLabel> gh_personabilities_lbl_skills;
std::shared_ptr<vex_TLabel> gh_personabilities_lbl_physical;
std::shared_ptr<vex_TLabel> gh_personabilities_lbl_tactec;
std::shared_ptr<vex_TLabel> gh_personabilities_lbl_mental;
std::shared_ptr<vex_TButton> gh_personabilities_btn_view;
// The path of this bar is all lower case, "prg_tackling", while those of the next nineteen have
// capitals, such as "prg_Shooting", "prg_SetPiece" and "prg_WeakFoot". The handle names are lower
// case throughout and so don't show the spelling; take the path from the row when a gadget has to
// be found by name.
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_tackling;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_shooting;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_passing;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_dribbling;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_heading;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_crossing;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_setpiece;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_control;
// The order of the twenty bars differs from that of the sixteen on newplayerpanel7, which begins
// with pace and ends with tackling. Pairing the two sets by position would join the wrong bars;
// they have to be paired by name.
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_pace;
// This handle ends in acceleration, the matching one on newplayerpanel7 in accel. A name built
// from a common ending would therefore not fit both panels.
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_acceleration;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_strength;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_stamina;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_positioning;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_vision;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_flair;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_weakfoot;
// The last four bars, potential, consistency, determination and aggression, have no counterpart on
// newplayerpanel7; the sixteen before them do.
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_potential;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_consistency;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_determination;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_aggression;
// The path says "personcontract/tbl_contact". The spelling contact appears in both the handle and
// the row, so a correction in one place only would break the naming pattern, and a changed path
// would no longer name the same gadget.
std::shared_ptr<vex_TTable> gh_personcontract_tbl_contact;
// These seven bars come with stage "Person", but the panel they sit on, gh_personhealth, is looked
// up in stage "Training". The bars can thus be filled while the handle of their own panel is still
// null, and code that shows or hides the panel needs the later stage.
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_energy;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_freetime;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_confidence;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_gambling;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_alcohol;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_drugs;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_injury;
// The five combo boxes of the title panel belong to stage "Person" although the panel itself
// belongs to "WindowHome". They are null for as long as only the earlier stage has been looked up.
std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_nation;
std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_division;
std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_club;
std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_player;
std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_action;
// Stage "Options" starts here. This panel has a single button with a handle,
// gh_optionnavpanel_btn_play, and that is a made gadget.
std::shared_ptr<vex_TPanel> gh_optionnavpanel;
// The check boxes and combo boxes of this panel are looked up; its canvas,
// gh_optionpanelinterface_can_optioncolour, is made and has its row in the other table.
std::shared_ptr<vex_TPanel> gh_optionpanelinterface;
std::shared_ptr<vex_TCheckBox> gh_optionpanelinterface_chk_globe;
std::shared_ptr<vex_TComboBox> gh_optionpanelinterface_cmb_resetcolours;
std::shared_ptr<vex_TComboBox> gh_optionpanelinterface_cmb_colour;
std::shared_ptr<vex_TComboBox> gh_optionpanelinterface_cmb_alpha;
std::shared_ptr<vex_TCheckBox> gh_optionpanelinterface_chk_fullscreen;
// The label, the button and the text field of this panel are found in stage "Options", so saving
// under a name can't be driven through these handles before it.
std::shared_ptr<vex_TPanel> gh_savegamepanel;
std::shared_ptr<vex_TLabel> gh_savegamepanel_lbl_savename;
std::shared_ptr<vex_TButton> gh_savegamepanel_btn_saveas;
// One of seven text field handles in the program's table. The others are on tacticspanel,
// searchfilterpanel and, four of them, on newplayerpanel1. A new text field needs the kind
// GADGET_TEXTFIELD in its row.
std::shared_ptr<vex_TTextField> gh_savegamepanel_txt_savename;
// "optionpanelsound" has no panel handle here, only its two sliders.
std::shared_ptr<vex_TSlider> gh_optionpanelsound_sld_volumefx;
std::shared_ptr<vex_TSlider> gh_optionpanelsound_sld_volumemusic;
// "optionpanelgeneral" has no panel handle either. Of its combo boxes only those for currency and
// prefside have a label with a handle.
std::shared_ptr<vex_TLabel> gh_optionpanelgeneral_lbl_currency;
std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_currency;
std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_prefpos;
std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_prefside;
std::shared_ptr<vex_TLabel> gh_optionpanelgeneral_lbl_prefside;
// This button and the boxes after it are on the same panel as the currency box and are filled by
// the same stage, "Options".
std::shared_ptr<vex_TButton> gh_optionpanelgeneral_btn_results;
std::shared_ptr<vex_TCheckBox> gh_optionpanelgeneral_chk_trainingaction;
std::shared_ptr<vex_TCheckBox> gh_optionpanelgeneral_chk_buttontips;
std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_difficulty;
// Stage "Fixtures" starts here. It covers fixturespanel alone, whose panel has no handle; the six
// buttons are spelled without an underscore after btn, as their paths are.
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixswitch;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixstart;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixleft;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixcurrent;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixright;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixend;
// A label whose path, "fixturespanel/date", has no prefix. It is not gh_datepanel_date, which
// belongs to stage "WindowHome".
std::shared_ptr<vex_TLabel> gh_fixturespanel_date;
std::shared_ptr<vex_TTable> gh_fixturespanel_tbl_fixtures;
std::shared_ptr<vex_TComboBox> gh_fixturespanel_cmb_comp;
// Stage "SquadSelect" starts here. The canvas and the team control button of this panel are made
// gadgets, so the stage look-up fills only the handles listed with it here.
std::shared_ptr<vex_TPanel> gh_tacticspanel;
std::shared_ptr<vex_TComboBox> gh_tacticspanel_combo_tacselect;
std::shared_ptr<vex_TButton> gh_tacticspanel_btn_tacedit;
// This text field has the same ending as gh_savegamepanel_txt_savename. They are separate inputs,
// filled by stages "SquadSelect" and "Options", so text read from one says nothing about the
// other.
std::shared_ptr<vex_TTextField> gh_tacticspanel_txt_savename;
std::shared_ptr<vex_TButton> gh_tacticspanel_btn_tacsave;
std::shared_ptr<vex_TButton> gh_tacticspanel_btn_tacdelete;
std::shared_ptr<vex_TLabel> gh_tacticspanel_lbl_controlteam;
// The three labels and the three boxes after them sit on clubsquad, but their rows carry stage
// "SquadSelect", not "Club". Moving a row to another stage changes when its handle becomes usable.
std::shared_ptr<vex_TLabel> gh_clubsquad_lbl_fk;
std::shared_ptr<vex_TLabel> gh_clubsquad_lbl_crn;
std::shared_ptr<vex_TLabel> gh_clubsquad_lbl_pen;
// Each of these boxes has its label just above in the same order: fk, crn and pen stand with
// freekicktaker, cornertaker and penaltytaker. Their endings differ, so the pairs can't be found
// by swapping the prefix.
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_freekicktaker;
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_cornertaker;
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_penaltytaker;
// From here to gh_pan_awardsshirts_btn_auction the handles belong to four panels of achievements
// and awards, yet their stage is still "SquadSelect". There is no stage of their own in the table,
// and a look-up under such a name would fill nothing. None of the four panels has a panel handle
// here.
std::shared_ptr<vex_TLabel> gh_pan_achievements_lbl_desc;
std::shared_ptr<vex_TTable> gh_pan_achievements_tbl_achievements;
std::shared_ptr<vex_TTable> gh_pan_awardsclub_tbl_awardsclub;
std::shared_ptr<vex_TTable> gh_pan_awardsinternational_tbl_awardsinternational;
std::shared_ptr<vex_TTable> gh_pan_awardsshirts_tbl_awardsshirts;
// The only button with a handle on the four award panels; the other three hold a table, and the
// first of them a label as well.
std::shared_ptr<vex_TButton> gh_pan_awardsshirts_btn_auction;
// Stage "Casino" starts here. The four buttons of this panel are made gadgets.
std::shared_ptr<vex_TPanel> gh_casinonavpanel;
// Boxes called cmb_betamount exist on four panels: blackjack, roulette, slot machine and, in stage
// "Stable", stableracepanel. Each has its own handle, so an amount chosen in one is not the amount
// of another.
std::shared_ptr<vex_TComboBox> gh_blackjackcontrolspanel_cmb_betamount;
std::shared_ptr<vex_TButton> gh_blackjackcontrolspanel_btn_hit;
std::shared_ptr<vex_TButton> gh_blackjackcontrolspanel_btn_hold;
// The controls of this panel come from the tree, while the ball label that follows them is on a
// separate panel, "rouletteballpanel". Neither panel has a handle of its own here.
std::shared_ptr<vex_TComboBox> gh_roulettecontrolspanel_cmb_betamount;
std::shared_ptr<vex_TLabel> gh_roulettecontrolspanel_lbl_bettotal;
std::shared_ptr<vex_TButton> gh_roulettecontrolspanel_btn_spin;
std::shared_ptr<vex_TButton> gh_roulettecontrolspanel_btn_clear;
std::shared_ptr<vex_TLabel> gh_rouletteballpanel_lbl_ball;
// The slot machine is spread over three panels, each with a handle: the controls, the nudge
// buttons and the nudge count. Having the panels separate lets code treat each group as a whole.
std::shared_ptr<vex_TPanel> gh_slotmachinecontrolspanel;
std::shared_ptr<vex_TComboBox> gh_slotmachinecontrolspanel_cmb_betamount;
std::shared_ptr<vex_TButton> gh_slotmachinecontrolspanel_btn_play;
std::shared_ptr<vex_TPanel> gh_slotmachinenudgespanel;
// The nudge buttons are numbered from 1, so the button for a reel counted from 0 would be one
// higher.
std::shared_ptr<vex_TButton> gh_slotmachinenudgespanel_btn_nudge1;
std::shared_ptr<vex_TButton> gh_slotmachinenudgespanel_btn_nudge2;
std::shared_ptr<vex_TButton> gh_slotmachinenudgespanel_btn_nudge3;
std::shared_ptr<vex_TPanel> gh_slotmachinenudgecountpanel;
// The label shares the ending nudges with no other gadget, but its panel name differs from
// gh_slotmachinenudgespanel by the word count; take care not to swap the two panels.
std::shared_ptr<vex_TLabel> gh_slotmachinenudgecountpanel_lbl_nudges;
// Stage "Match" starts here. The six buttons of this panel are made gadgets, from
// gh_navpanelmatch_btn_matchplay on.
std::shared_ptr<vex_TPanel> gh_navpanelmatch;
// Two panels of the same build, numbered 1 and 2, each with a table and a view button. They are
// separate variables, so code that serves both sides has to choose between them itself, and an
// action added for one needs its twin.
std::shared_ptr<vex_TPanel> gh_matchsquad1;
std::shared_ptr<vex_TTable> gh_matchsquad1_tbl_squad;
std::shared_ptr<vex_TButton> gh_matchsquad1_btn_viewsquad;
std::shared_ptr<vex_TPanel> gh_matchsquad2;
std::shared_ptr<vex_TTable> gh_matchsquad2_tbl_squad;
std::shared_ptr<vex_TButton> gh_matchsquad2_btn_viewsquad;
// "matchtimepanel" has no panel handle here; only its two labels are reachable through this list.
std::shared_ptr<vex_TLabel> gh_matchtimepanel_lbl_time;
std::shared_ptr<vex_TLabel> gh_matchtimepanel_lbl_state;
std::shared_ptr<vex_TPanel> gh_matchteampanel1;
// The path spells the label with a capital, "matchteampanel1/lbl_Team", and the same holds for
// side 2. The handle name hides that.
std::shared_ptr<vex_TLabel> gh_matchteampanel1_lbl_team;
std::shared_ptr<vex_TPanel> gh_matchteampanel2;
std::shared_ptr<vex_TLabel> gh_matchteampanel2_lbl_team;
// The gadgets of this panel are looked up except for gh_matchinfo_btn_match_suboff, which is made.
// The two tables that follow, tbl_matchinfo and tbl_playerstats, share the panel, so hiding the
// panel affects both.
std::shared_ptr<vex_TPanel> gh_matchinfo;
std::shared_ptr<vex_TButton> gh_matchinfo_btn_viewstats;
std::shared_ptr<vex_TComboBox> gh_matchinfo_cmb_viewstatsclub;
std::shared_ptr<vex_TButton> gh_matchinfo_btn_swapshirt;
std::shared_ptr<vex_TTable> gh_matchinfo_tbl_matchinfo;
std::shared_ptr<vex_TTable> gh_matchinfo_tbl_playerstats;
// A panel of its own beside matchinfo, with one table. The names of the two panels and tables are
// close: tbl_matchdata is here, tbl_matchinfo is there.
std::shared_ptr<vex_TPanel> gh_matchdata;
std::shared_ptr<vex_TTable> gh_matchdata_tbl_matchdata;
// The path has capitals, "pan_TacticsDisplay", and the made row of its canvas spells the panel in
// the same way. Both texts have to name the same panel, so change them together.
std::shared_ptr<vex_TPanel> gh_pan_tacticsdisplay;
// Despite the word training in its name this panel belongs to stage "Match". A look-up of stage
// "Training" leaves it and its six buttons as they were.
std::shared_ptr<vex_TPanel> gh_trainingsetup;
// Three pairs of buttons, each numbered 1 and 2. The number is part of the path, so a third button
// of a pair would need a handle and a row of its own.
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_freekick1;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_freekick2;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_corner1;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_corner2;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_penalty1;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_penalty2;
// Stage "MatchOptions" starts here. This button stands alone, while the nine after it each have a
// label with the same ending. The panel has no handle here.
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_controls;
// The order up, right, down, left, shoot, pass, lob, call, sprint is the same for the nine buttons
// and for the nine labels below. The pairs can be matched by position or by ending; keep the two
// runs alike when adding one.
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_up;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_right;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_down;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_left;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_shoot;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_pass;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_lob;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_call;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_sprint;
// Each label goes with the button of the same ending: lbl_up with btn_up and so on to sprint. They
// are separate gadgets, and text set on one doesn't change the other.
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_up;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_right;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_down;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_left;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_shoot;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_pass;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_lob;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_call;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_sprint;
// Five check boxes on the same panel as the buttons above. Check boxes have their own kind, and a
// row that said GADGET_BUTTON would read the slot as the wrong handle type.
std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_receiverassist;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_autopass;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_manualmovement;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_manualkicks;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_dribblingadvanced;
// A further panel of stage "MatchOptions". The position has a label and a button, height and angle
// each have a label and a slider, and the check box stands alone.
std::shared_ptr<vex_TLabel> gh_matchoptionscampanel_lbl_camposition;
std::shared_ptr<vex_TButton> gh_matchoptionscampanel_btn_camposition;
std::shared_ptr<vex_TLabel> gh_matchoptionscampanel_lbl_camheight;
std::shared_ptr<vex_TSlider> gh_matchoptionscampanel_sld_camheight;
std::shared_ptr<vex_TLabel> gh_matchoptionscampanel_lbl_camangle;
std::shared_ptr<vex_TSlider> gh_matchoptionscampanel_sld_camangle;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscampanel_chk_camplayer;
// The replay panel is also filled by stage "MatchOptions". Its height and angle sliders are not
// those of matchoptionscampanel; the word replay in the ending marks the difference. The replay
// viewer needs this stage looked up before its controls can be matched.
std::shared_ptr<vex_TSlider> gh_matchreplaycampanel_sld_replaycamdirection;
std::shared_ptr<vex_TSlider> gh_matchreplaycampanel_sld_replaycamheight;
std::shared_ptr<vex_TSlider> gh_matchreplaycampanel_sld_replaycamangle;
// Both buttons come from the tree in stage "MatchOptions", unlike the replay button of the match
// bar, gh_navpanelmatch_btn_matchreplay, which is a made gadget.
std::shared_ptr<vex_TButton> gh_matchreplaycampanel_btn_exitreplay;
std::shared_ptr<vex_TButton> gh_matchreplaycampanel_btn_savereplay;
// Four numbered labels held in four variables, counted from 1.
std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls1;
std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls2;
std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls3;
std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls4;
std::shared_ptr<vex_TCheckBox> gh_matchreplaycampanel_chk_names;
// The third panel group in this stage, with two sliders and two buttons and no panel handle here.
std::shared_ptr<vex_TSlider> gh_matchoptionscursorspanel_sld_ballcursor;
std::shared_ptr<vex_TSlider> gh_matchoptionscursorspanel_sld_teammatecursor;
std::shared_ptr<vex_TButton> gh_matchoptionscursorspanel_btn_playernames;
std::shared_ptr<vex_TButton> gh_matchoptionscursorspanel_btn_radar;
// Stage "Search" starts here. The results and the filters are on two panels; only the results
// panel has a handle.
std::shared_ptr<vex_TPanel> gh_searchresultpanel;
std::shared_ptr<vex_TTable> gh_searchresultpanel_tbl_searchresults;
std::shared_ptr<vex_TComboBox> gh_searchresultpanel_cmb_view;
// The four page buttons end in start, left, right and end. Unlike the fixture lists there is no
// button that returns to the current page, and the page label comes after them.
std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchstart;
std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchleft;
std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchright;
std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchend;
std::shared_ptr<vex_TLabel> gh_searchresultpanel_lbl_searchpage;
// One of the seven text fields. Its panel, "searchfilterpanel", has no handle here, and all its
// children come with stage "Search".
std::shared_ptr<vex_TTextField> gh_searchfilterpanel_txt_filtername;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterpos;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterside;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterage;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filtervalue;
// This box and the two after it, low and high, are three single gadgets. The table at the end of
// the group, tbl_filters, is the fourth part, and all of them sit on the filter panel and not on
// the results panel.
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterattribute;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterlow;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterhigh;
std::shared_ptr<vex_TButton> gh_searchfilterpanel_btn_remove;
std::shared_ptr<vex_TButton> gh_searchfilterpanel_btn_reset;
// The path ends in "btn_Search" with a capital, while its neighbours btn_remove and btn_reset are
// lower case. The title panel has a search button too, gh_titlepanel_btn_search, which is a made
// gadget and belongs to stage "WindowHome".
std::shared_ptr<vex_TButton> gh_searchfilterpanel_btn_search;
std::shared_ptr<vex_TTable> gh_searchfilterpanel_tbl_filters;
// Stage "Stable" starts here. The look-up finds only the panel; it has no children with handles.
std::shared_ptr<vex_TPanel> gh_stabletitlepanel;
// The table and the label after it share the ending yourstable. Only the prefix, tbl_ or lbl_, and
// the declared type separate them.
std::shared_ptr<vex_TTable> gh_stableownedpanel_tbl_yourstable;
std::shared_ptr<vex_TLabel> gh_stableownedpanel_lbl_yourstable;
// The paths of these four buttons have capitals, such as "btn_StableIncrease" and "btn_SellHorse".
// The lower-case handle doesn't show this.
std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_stableincrease;
std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_sellhorse;
std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_treathorse;
std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_racehorse;
// "stablebuypanel" has its own table and button, apart from those of the owned panel. Row numbers
// picked in tbl_forsale and in tbl_yourstable refer to two different tables.
std::shared_ptr<vex_TTable> gh_stablebuypanel_tbl_forsale;
std::shared_ptr<vex_TButton> gh_stablebuypanel_btn_buyhorse;
// This is the one panel of the race and ownership group that has a handle; stableownedpanel and
// stablebuypanel have none here. The path of its button is spelled "btn_Bet".
std::shared_ptr<vex_TPanel> gh_stableracepanel;
std::shared_ptr<vex_TLabel> gh_stableracepanel_lbl_nextrace;
std::shared_ptr<vex_TTable> gh_stableracepanel_tbl_runners;
std::shared_ptr<vex_TComboBox> gh_stableracepanel_cmb_bettype;
std::shared_ptr<vex_TComboBox> gh_stableracepanel_cmb_betamount;
std::shared_ptr<vex_TButton> gh_stableracepanel_btn_bet;
// The two buttons of this panel are made gadgets, gh_stablenavpanel_btn_stablehome and
// gh_stablenavpanel_btn_stableplay.
std::shared_ptr<vex_TPanel> gh_stablenavpanel;
// Stage "Training" starts here. All eight buttons of this panel are looked up, in contrast to
// trainingpanel2, whose eight buttons are made.
std::shared_ptr<vex_TPanel> gh_trainingpanel;
// Four pairs, each numbered 1 and 2: pace, acceleration, strength and stamina. The digit is the
// last character of both the handle and the path.
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_pace1;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_pace2;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_acceleration1;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_acceleration2;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_strength1;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_strength2;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_stamina1;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_stamina2;
// Only the panel comes from the tree. Its eight buttons are in MadeGadgets(), from
// gh_trainingpanel2_btn_training_indoor on.
std::shared_ptr<vex_TPanel> gh_trainingpanel2;
// A panel with a single table, again filled by stage "Training".
std::shared_ptr<vex_TPanel> gh_trainingpanelabilitynews;
std::shared_ptr<vex_TTable> gh_trainingpanelabilitynews_tbl_abilitynews;
// The panel and its three labels are looked up together, so after the stage either all four paths
// were tried or none.
std::shared_ptr<vex_TPanel> gh_trainingchallenge;
std::shared_ptr<vex_TLabel> gh_trainingchallenge_lbl_title;
std::shared_ptr<vex_TLabel> gh_trainingchallenge_lbl_challenge;
std::shared_ptr<vex_TLabel> gh_trainingchallenge_lbl_tip;
// The panel of the seven bars that stage "Person" looks up. It is the only personhealth handle
// filled in stage "Training"; its bars stay as the earlier stage left them.
std::shared_ptr<vex_TPanel> gh_personhealth;
// A second panel, not a child of "personhealth". Its four buttons are looked up, while its three
// canvases are made gadgets.
std::shared_ptr<vex_TPanel> gh_personhealth2;
std::shared_ptr<vex_TButton> gh_personhealth2_btn_drugs_buy;
std::shared_ptr<vex_TButton> gh_personhealth2_btn_drugs_rehab;
std::shared_ptr<vex_TButton> gh_personhealth2_btn_alcohol_buy;
std::shared_ptr<vex_TButton> gh_personhealth2_btn_nrg_buy;
// Stage "Finances" starts here. Five sliders are followed by five labels in the same order:
// family, friends, girlfriend, lifestyle, charity. The panel "pan_disposable" has no handle here.
std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_family;
std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_friends;
std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_girlfriend;
std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_lifestyle;
std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_charity;
// Each label repeats the ending of its slider with num added, so gh_pan_disposable_sld_family goes
// with gh_pan_disposable_lbl_familynum. A sixth slider would need its label in the same way, and a
// row for both.
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_familynum;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_friendsnum;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_girlfriendnum;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_lifestylenum;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_charitynum;
// One bar for the whole panel, with no slider of its own, as the word total in its name sets it
// apart from the five above.
std::shared_ptr<vex_TProgressBar> gh_pan_disposable_prg_spendtotal;
// The total labels come in pairs numbered 1 and 2, for spend and for save. The same numbering is
// used for the labels of pan_assets further down.
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalspend1;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalspend2;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalsave1;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalsave2;
// The panel, its table and its label are all found in stage "Finances".
std::shared_ptr<vex_TPanel> gh_pan_finances;
std::shared_ptr<vex_TTable> gh_pan_finances_tbl_finances;
std::shared_ptr<vex_TLabel> gh_pan_finances_lbl_total;
// "pan_shop" has no panel handle here. Its one table serves together with three buttons, all
// looked up and none made.
std::shared_ptr<vex_TLabel> gh_pan_shop_lbl_title;
std::shared_ptr<vex_TTable> gh_pan_shop_tbl_shopitems;
std::shared_ptr<vex_TButton> gh_pan_shop_btn_itemtype;
std::shared_ptr<vex_TButton> gh_pan_shop_btn_itembuy;
std::shared_ptr<vex_TButton> gh_pan_shop_btn_itemsell;
// A panel with the same build as pan_finances, a table and a total label. Both labels end in
// lbl_total, so the panel part of the name is needed to pick the right one.
std::shared_ptr<vex_TPanel> gh_pan_sponsors;
std::shared_ptr<vex_TTable> gh_pan_sponsors_tbl_sponsors;
std::shared_ptr<vex_TLabel> gh_pan_sponsors_lbl_total;
// The bar and the label of this panel share the ending lifestyle, as does the slider
// gh_pan_disposable_sld_lifestyle on another panel. The three are separate gadgets.
std::shared_ptr<vex_TProgressBar> gh_pan_lifestyle_prg_lifestyle;
std::shared_ptr<vex_TLabel> gh_pan_lifestyle_lbl_lifestyle;
// Eight labels in two runs of four, first all that end in 1 and then all that end in 2, each in
// the order cash, vehicles, properties, assets. The partner of a label is therefore four
// declarations further on, not the next one.
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_cash1;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_vehicles1;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_properties1;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_assets1;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_cash2;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_vehicles2;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_properties2;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_assets2;
// Stage "Relations" starts here. There are eight panels with a handle and a bar each. What else
// they have differs, so don't assume a button and a box on all of them: team, fans and girlfriend
// have both btn_action and cmb_action, boss, sponsors and media only the box, family and friends
// only the button.
std::shared_ptr<vex_TPanel> gh_relations_boss;
std::shared_ptr<vex_TProgressBar> gh_relations_boss_prg_boss;
std::shared_ptr<vex_TComboBox> gh_relations_boss_cmb_action;
std::shared_ptr<vex_TPanel> gh_relations_team;
std::shared_ptr<vex_TProgressBar> gh_relations_team_prg_team;
// On this panel both the button and the combo box end in action. The prefix is the only difference
// in the name, and the wrong one would not compile where the type matters.
std::shared_ptr<vex_TButton> gh_relations_team_btn_action;
std::shared_ptr<vex_TComboBox> gh_relations_team_cmb_action;
std::shared_ptr<vex_TPanel> gh_relations_fans;
std::shared_ptr<vex_TProgressBar> gh_relations_fans_prg_fans;
std::shared_ptr<vex_TButton> gh_relations_fans_btn_action;
std::shared_ptr<vex_TComboBox> gh_relations_fans_cmb_action;
// The action box of this panel is declared further down, after the media bar, and not beside its
// panel. The same goes for family, friends and media.
std::shared_ptr<vex_TPanel> gh_relations_sponsors;
std::shared_ptr<vex_TProgressBar> gh_relations_sponsors_prg_sponsors;
std::shared_ptr<vex_TPanel> gh_relations_family;
std::shared_ptr<vex_TProgressBar> gh_relations_family_prg_family;
std::shared_ptr<vex_TPanel> gh_relations_friends;
std::shared_ptr<vex_TProgressBar> gh_relations_friends_prg_friends;
std::shared_ptr<vex_TPanel> gh_relations_girlfriend;
std::shared_ptr<vex_TProgressBar> gh_relations_girlfriend_prg_girlfriend;
std::shared_ptr<vex_TButton> gh_relations_girlfriend_btn_action;
std::shared_ptr<vex_TPanel> gh_relations_media;
std::shared_ptr<vex_TProgressBar> gh_relations_media_prg_media;
// From here on the paths spell the panel with a capital, "relations_Sponsors/cmb_action", while
// the row of the panel itself says "relations_sponsors". The handle names are lower case for both
// and give no hint of it, so copy the path from the row that belongs to the gadget.
std::shared_ptr<vex_TComboBox> gh_relations_sponsors_cmb_action;
std::shared_ptr<vex_TButton> gh_relations_family_btn_action;
std::shared_ptr<vex_TButton> gh_relations_friends_btn_action;
std::shared_ptr<vex_TComboBox> gh_relations_media_cmb_action;
// View buttons exist on two of the eight panels, this one and girlfriend, each with a name label
// declared next to it.
std::shared_ptr<vex_TButton> gh_relations_boss_btn_view;
std::shared_ptr<vex_TLabel> gh_relations_boss_lbl_name;
// The combo box of this panel is declared here, though its action button stands with the panel
// above. The two were given rows with different spellings of the panel name.
std::shared_ptr<vex_TComboBox> gh_relations_girlfriend_cmb_action;
std::shared_ptr<vex_TButton> gh_relations_girlfriend_btn_view;
std::shared_ptr<vex_TLabel> gh_relations_girlfriend_lbl_name;
// Stage "Incidents" starts here. The button of this panel, gh_navpanelincident_btn_incidentplay,
// is a made gadget.
std::shared_ptr<vex_TPanel> gh_navpanelincident;
// "pan_incident" has no panel handle here; the description and the four options are its only
// gadgets in the list.
std::shared_ptr<vex_TLabel> gh_pan_incident_lbl_description;
// Four options, numbered from 1. They are separate variables, so an action for an option has to be
// tied to its own handle, and the number can't be taken from an index.
std::shared_ptr<vex_TButton> gh_pan_incident_btn_option1;
std::shared_ptr<vex_TButton> gh_pan_incident_btn_option2;
std::shared_ptr<vex_TButton> gh_pan_incident_btn_option3;
std::shared_ptr<vex_TButton> gh_pan_incident_btn_option4;
// A panel with eight bars, one for each of the relations_ panels. These are second handles to
// second gadgets: a value shown on gh_relations_boss_prg_boss doesn't appear here by itself. Here
// media comes before family, whereas the panels above have it last.
std::shared_ptr<vex_TPanel> gh_pan_relationsall;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_boss;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_team;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_fans;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_sponsors;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_media;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_family;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_friends;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_girlfriend;
// Stage "Contracts" starts here. The bar for name has no combo box beside it, while length, wage
// and bonus1 to bonus3 each have a bar, a label and a box.
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_name;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_length;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_wage;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_bonus1;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_bonus2;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_bonus3;
// The labels run in the order title, length, wage, bonus1 to bonus3. Only the first has no bar
// with the same ending; the bar for name has no label with its ending.
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_title;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_length;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_wage;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_bonus1;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_bonus2;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_bonus3;
// Five boxes in the same order as the bars and labels of the same endings. A new term of the offer
// would need all three gadgets, with a handle and a row for each.
std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_length;
std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_wage;
std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_bonus1;
std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_bonus2;
std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_bonus3;
// This button sits on the offer panel itself and not on navpanelcontract with the accept and
// reject buttons.
std::shared_ptr<vex_TButton> gh_pan_contractoffer_btn_reset;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_nation;
// Unlike the other navigation panels, this one has its buttons looked up from the tree. All six
// have rows in GadgetLookUps() and none in MadeGadgets(), so they are refreshed by stage
// "Contracts" along with the panel.
std::shared_ptr<vex_TPanel> gh_navpanelcontract;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_reject;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_negotiate;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_accept;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_exit;
// The help panel has buttons with the same endings, prev and next. Since events are matched by
// handle, each pair turns only its own pages.
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_prev;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_next;
// Stage "Startgame" starts here. The five update buttons of this panel are made gadgets, kept in
// the array gh_copyrightpanel_btn_update.
std::shared_ptr<vex_TPanel> gh_copyrightpanel;
std::shared_ptr<vex_TLabel> gh_copyrightpanel_company;
// The only gadget of "starttitlepanel" with a handle.
std::shared_ptr<vex_TLabel> gh_starttitlepanel_lbl_version;
// The exit button of this panel is a made gadget, gh_startexitpanel_btn_exit.
std::shared_ptr<vex_TPanel> gh_startexitpanel;
// "startpanel" has no panel handle here, in contrast to the panels for loading, replays and the
// quick match that follow.
std::shared_ptr<vex_TButton> gh_startpanel_btn_newgame;
std::shared_ptr<vex_TButton> gh_startpanel_btn_loadgame;
std::shared_ptr<vex_TButton> gh_startpanel_btn_quickmatch;
std::shared_ptr<vex_TButton> gh_startpanel_btn_replays;
std::shared_ptr<vex_TPanel> gh_loadgamepanel;
// This button and gh_startpanel_btn_loadgame share the ending btn_loadgame. One is on the load
// panel and the other on the start panel, so an action put on the wrong handle would run from the
// wrong screen.
std::shared_ptr<vex_TButton> gh_loadgamepanel_btn_loadgame;
std::shared_ptr<vex_TTable> gh_loadgamepanel_tbl_load;
std::shared_ptr<vex_TButton> gh_loadgamepanel_btn_delgame;
// Built like the load panel, with a table, a load button and a delete button, plus btn_gotm.
std::shared_ptr<vex_TPanel> gh_replayspanel;
std::shared_ptr<vex_TButton> gh_replayspanel_btn_loadreplay;
std::shared_ptr<vex_TTable> gh_replayspanel_tbl_replays;
std::shared_ptr<vex_TButton> gh_replayspanel_btn_delreplay;
std::shared_ptr<vex_TButton> gh_replayspanel_btn_gotm;
std::shared_ptr<vex_TPanel> gh_quickmatchpanel;
// The boxes for nation, division and club come in pairs numbered 1 and 2, one for each side. They
// are ordered by kind first and side second, so the three boxes of one side are not next to each
// other.
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_nation1;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_nation2;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_division1;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_division2;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_club1;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_club2;
std::shared_ptr<vex_TButton> gh_quickmatchpanel_btn_quickmatchplay;
// One button for each side, with the side as the last digit. An action added for side 1 has to be
// repeated for side 2, since nothing links the two handles.
std::shared_ptr<vex_TButton> gh_quickmatchpanel_btn_intclub1;
std::shared_ptr<vex_TButton> gh_quickmatchpanel_btn_intclub2;
// The two buttons are looked up only in stage "NewPlayer1". The rows of "NewPlayer2" to
// "NewPlayer7" don't list them again, so the later stages rely on the handles filled by the first.
std::shared_ptr<vex_TButton> gh_playbuttonpanel_btn_fwd;
std::shared_ptr<vex_TButton> gh_playbuttonpanel_btn_back;
// The labels run in the order fname, lname, nname, firstnat, dob, birthplace. The input for dob is
// split over two boxes, dobday and dobmonth, so not every label has one gadget of the same ending.
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_fname;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_lname;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_nname;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_firstnat;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_dob;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_birthplace;
// These three and txt_birthplace are the four text fields of this panel. They have to be treated
// like the fields on the other panels wherever all seven are handled.
std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_fname;
std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_lname;
std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_nname;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_firstnat;
// Day and month are two boxes. No box for a year stands beside them; cmb_age is the separate box
// further down.
std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_dobday;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_dobmonth;
std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_birthplace;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_age;
// Three buttons numbered from 1 to 3, each in its own variable.
std::shared_ptr<vex_TButton> gh_newplayerpanel1_btn_diff1;
std::shared_ptr<vex_TButton> gh_newplayerpanel1_btn_diff2;
std::shared_ptr<vex_TButton> gh_newplayerpanel1_btn_diff3;
// Stage "NewPlayer2" starts here. The label for position has two boxes, cmb_position and
// cmb_position2, and cmb_squadno has no label with a handle.
std::shared_ptr<vex_TLabel> gh_newplayerpanel2_lbl_foot;
std::shared_ptr<vex_TLabel> gh_newplayerpanel2_lbl_position;
std::shared_ptr<vex_TLabel> gh_newplayerpanel2_lbl_side;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_foot;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_position;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_position2;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_side;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_squadno;
// Stage "NewPlayer3" starts here. The labels of the two sliders end in weightkg and heightcm,
// while the sliders end in height and weight and stand in the opposite order.
std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_haircol;
std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_hairstyle;
std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_skin;
std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_eye;
std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_weightkg;
std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_heightcm;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel3_cmb_haircol;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel3_cmb_hairstyle;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel3_cmb_skin;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel3_cmb_eye;
// Height comes before weight here and after it among the labels. Pair them by name.
std::shared_ptr<vex_TSlider> gh_newplayerpanel3_sld_height;
std::shared_ptr<vex_TSlider> gh_newplayerpanel3_sld_weight;
// The three bars come with stage "NewPlayer3", so they can be set next to the sliders of this
// panel. Their endings start with max and have no counterpart on newplayerpanel7.
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel3_prg_maxpace;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel3_prg_maxaccel;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel3_prg_maxstrength;
// Stage "NewPlayer4" starts here. Nine boxes form three groups of three, club, favclub and
// hateclub, each in the order nat, div, team. To change one group, keep to the three handles with
// the same stem.
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_clubnat;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_clubdiv;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_clubteam;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_favclubnat;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_favclubdiv;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_favclubteam;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_hateclubnat;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_hateclubdiv;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_hateclubteam;
// Stage "NewPlayer5" starts here. Its panel is "pan_selectleagues"; there is no newplayerpanel5 in
// the list, so the number of the stage doesn't give the name of the panel.
std::shared_ptr<vex_TPanel> gh_pan_selectleagues;
// Two tables of the same kind side by side. A selected row has to be read from the table whose
// handle the event carries, as both can have a row of the same number.
std::shared_ptr<vex_TTable> gh_pan_selectleagues_tbl_include;
std::shared_ptr<vex_TTable> gh_pan_selectleagues_tbl_reject;
std::shared_ptr<vex_TCheckBox> gh_pan_selectleagues_chk_quickdb;
// Stage "NewPlayer6" starts here. The labels and the boxes run in the order ego, intelligence,
// flamboyance, while the bars on the profile panels have flamboyance in the middle.
std::shared_ptr<vex_TLabel> gh_newplayerpanel6_lbl_ego;
std::shared_ptr<vex_TLabel> gh_newplayerpanel6_lbl_intelligence;
std::shared_ptr<vex_TLabel> gh_newplayerpanel6_lbl_flamboyance;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel6_cmb_ego;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel6_cmb_intelligence;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel6_cmb_flamboyance;
// Stage "NewPlayer7" starts here. Besides this box and three labels it has sixteen sliders and
// sixteen bars.
std::shared_ptr<vex_TComboBox> gh_newplayerpanel7_cmb_preset;
std::shared_ptr<vex_TLabel> gh_newplayerpanel7_lbl_fitness;
std::shared_ptr<vex_TLabel> gh_newplayerpanel7_lbl_tactec;
std::shared_ptr<vex_TLabel> gh_newplayerpanel7_lbl_skills;
// The sixteen sliders run from pace to tackling and the sixteen bars below follow the same order.
// The bar of a slider has the same ending, sld_pace and prg_pace, and the two are separate gadgets
// that have to be set separately.
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_pace;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_accel;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_strength;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_stamina;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_positioning;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_vision;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_flair;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_weakfoot;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_passing;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_shooting;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_dribbling;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_crossing;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_heading;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_control;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_setpiece;
std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_tackling;
// Bar and slider are sixteen declarations apart. If a skill is added, it needs a slider, a bar and
// two rows, placed alike in both runs to keep the order equal.
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_pace;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_accel;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_strength;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_stamina;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_positioning;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_vision;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_flair;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_weakfoot;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_passing;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_shooting;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_dribbling;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_crossing;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_heading;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_control;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_setpiece;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_tackling;
// Stage "MessageBox" starts here. The box consists of two panels, back and fore; the label and the
// two buttons sit on the fore panel only.
std::shared_ptr<vex_TPanel> gh_pan_messageboxback;
std::shared_ptr<vex_TPanel> gh_pan_messageboxfore;
std::shared_ptr<vex_TLabel> gh_pan_messageboxfore_lbl_description;
std::shared_ptr<vex_TButton> gh_pan_messageboxfore_btn_yes;
std::shared_ptr<vex_TButton> gh_pan_messageboxfore_btn_no;
// Stage "KitSelect" starts here. Three buttons are looked up, while the two for the joystick,
// gh_kitselectpanel_btn_joycontrol1 and its twin, are made gadgets.
std::shared_ptr<vex_TPanel> gh_kitselectpanel;
std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_changekits;
std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_controls1;
std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_controls2;
// Stage "Newspaper" starts here, with two panels and no other look-ups. The path has capitals,
// "pan_NewsPaper"; the button of the one panel and the canvas of the other are made.
std::shared_ptr<vex_TPanel> gh_pan_newspaper;
std::shared_ptr<vex_TPanel> gh_newspapernavpanel;
// Stage "Help" starts here. The label and the four buttons of this panel are looked up and its
// canvas is made.
std::shared_ptr<vex_TPanel> gh_pan_helpfore;
std::shared_ptr<vex_TLabel> gh_pan_helpfore_lbl_page;
std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_prev;
std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_ok;
std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_next;
std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_onlinehelp;
// The leaderboard has no stage of its own: its four handles are filled along with the help panel
// by stage "Help".
std::shared_ptr<vex_TPanel> gh_leaderboardpanel;
std::shared_ptr<vex_TTable> gh_leaderboardpanel_tbl_leaderboard;
std::shared_ptr<vex_TButton> gh_leaderboardpanel_btn_online;
std::shared_ptr<vex_TComboBox> gh_leaderboardpanel_cmb_sortby;
// From here on the handles are those of the gadgets with rows in MadeGadgets(), all of them
// buttons or canvases. LookUpStageGadgets goes through the other table only and so doesn't fill
// them; ClearGadgetHandles goes through both. A handle added here needs its row in MadeGadgets(),
// or it would keep its gadget after the others have been let go.
std::shared_ptr<vex_TButton> gh_globestadium_btn_globestadium_home;
// The names of made gadgets are lower case too, while their rows spell them with capitals:
// "can_GlobeStadiumImage1". The row also gives the panel and the gadget as two texts instead of
// one path.
std::shared_ptr<vex_TCanvas> gh_globestadium_can_globestadiumimage1;
// Sixteen buttons of the navigation panel, in the order of their rows. Their panel, gh_navpanel,
// is looked up, but a new look-up of "WindowHome" renews the panel handle and not these, so the
// buttons can still refer to gadgets of an earlier panel unless they are cleared or set again.
std::shared_ptr<vex_TButton> gh_navpanel_btn_play;
std::shared_ptr<vex_TButton> gh_navpanel_btn_cancel;
std::shared_ptr<vex_TButton> gh_navpanel_btn_contract;
std::shared_ptr<vex_TButton> gh_navpanel_btn_news;
std::shared_ptr<vex_TButton> gh_navpanel_btn_mail;
std::shared_ptr<vex_TButton> gh_navpanel_btn_home;
std::shared_ptr<vex_TButton> gh_navpanel_btn_training;
std::shared_ptr<vex_TButton> gh_navpanel_btn_person;
std::shared_ptr<vex_TButton> gh_navpanel_btn_club;
std::shared_ptr<vex_TButton> gh_navpanel_btn_tournaments;
std::shared_ptr<vex_TButton> gh_navpanel_btn_relations;
std::shared_ptr<vex_TButton> gh_navpanel_btn_finances;
std::shared_ptr<vex_TButton> gh_navpanel_btn_casino;
std::shared_ptr<vex_TButton> gh_navpanel_btn_stable;
std::shared_ptr<vex_TButton> gh_navpanel_btn_awards;
std::shared_ptr<vex_TButton> gh_navpanel_btn_leaderboard;
// Five buttons on a panel whose label, bar and combo boxes are looked up. Three ways of filling
// therefore meet on the title panel: stage "WindowHome", stage "Person" and this table.
std::shared_ptr<vex_TButton> gh_titlepanel_btn_krv4;
std::shared_ptr<vex_TButton> gh_titlepanel_btn_search;
std::shared_ptr<vex_TButton> gh_titlepanel_btn_options;
std::shared_ptr<vex_TButton> gh_titlepanel_btn_help;
std::shared_ptr<vex_TButton> gh_titlepanel_btn_quit;
// The one made button of homenews. The delete button of the neighbouring panel homenews2 comes
// from the tree.
std::shared_ptr<vex_TButton> gh_homenews_btn_trash;
// The two buttons and the canvas of clubprofile are listed with stage "Club". The second canvas of
// the panel, can_managerimage, comes after the clubsquad buttons, as its row does.
std::shared_ptr<vex_TButton> gh_clubprofile_btn_clubfixtures;
std::shared_ptr<vex_TButton> gh_clubprofile_btn_clubstadium;
std::shared_ptr<vex_TCanvas> gh_clubprofile_can_clubimage;
// The part btn_squad_profperson is a single gadget name and not a further level of the path.
// Underscores in a handle can stand for a slash or belong to the name; the row shows which.
std::shared_ptr<vex_TButton> gh_clubsquad_btn_squad_profperson;
std::shared_ptr<vex_TButton> gh_clubsquad_btn_sqdexpand;
std::shared_ptr<vex_TCanvas> gh_clubprofile_can_managerimage;
// Two buttons and a canvas on the personprofile panel, listed with stage "Person".
std::shared_ptr<vex_TButton> gh_personprofile_btn_personprofdetails;
std::shared_ptr<vex_TButton> gh_personprofile_btn_personprofclub;
std::shared_ptr<vex_TCanvas> gh_personprofile_can_playerimage;
// Three made buttons are called btn_Play: on navpanel, here on optionnavpanel and on
// newspapernavpanel. The gadget name alone doesn't identify one; it takes the panel as well, or
// the handle.
std::shared_ptr<vex_TButton> gh_optionnavpanel_btn_play;
std::shared_ptr<vex_TCanvas> gh_optionpanelinterface_can_optioncolour;
// The canvas and the button of tacticspanel, listed with stage "SquadSelect". The rest of that
// panel is looked up.
std::shared_ptr<vex_TCanvas> gh_tacticspanel_can_tacticspitch;
std::shared_ptr<vex_TButton> gh_tacticspanel_btn_teamcontrol;
// The four buttons of the casino navigation. Unlike the playing controls below that panel, which
// are found by path, they are held here.
std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_casinohome;
std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_blackjack;
std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_roulette;
std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_slots;
// The six buttons of the match navigation, listed with stage "Match". The contract navigation is
// the other way round, with its buttons looked up.
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchplay;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchquit;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchoptions;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchreplay;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchrematch;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchhelp;
// The single made gadget of matchinfo; the name after the panel part is btn_match_suboff.
std::shared_ptr<vex_TButton> gh_matchinfo_btn_match_suboff;
// The canvas of the panel pan_TacticsDisplay. It is not gh_tacticspanel_can_tacticspitch, which
// belongs to stage "SquadSelect".
std::shared_ptr<vex_TCanvas> gh_pan_tacticsdisplay_can_tacticsdisplay;
// The two buttons of the stable navigation; the panel is looked up in stage "Stable".
std::shared_ptr<vex_TButton> gh_stablenavpanel_btn_stablehome;
std::shared_ptr<vex_TButton> gh_stablenavpanel_btn_stableplay;
// Eight training buttons on trainingpanel2. All share the stem btn_training_, and none of them
// belongs to trainingpanel, whose buttons are looked up.
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_indoor;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_shooting;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_passing;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_heading;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_outdoor;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_setpieces;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_dribbling;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_tackling;
// Three canvases on personhealth2. Their endings, drugs, booze and nrg, differ from those of the
// buy buttons, where alcohol is used, so canvas and button can't be matched by ending.
std::shared_ptr<vex_TCanvas> gh_personhealth2_can_imgdrugs;
std::shared_ptr<vex_TCanvas> gh_personhealth2_can_imgbooze;
std::shared_ptr<vex_TCanvas> gh_personhealth2_can_imgnrg;
// One canvas for each of the eight relations panels, in the order of the panels. The rows give the
// panel names in lower case, as the rows of the panels do.
std::shared_ptr<vex_TCanvas> gh_relations_boss_can_imgboss;
std::shared_ptr<vex_TCanvas> gh_relations_team_can_imgteam;
std::shared_ptr<vex_TCanvas> gh_relations_fans_can_imgfans;
std::shared_ptr<vex_TCanvas> gh_relations_sponsors_can_imgsponsors;
std::shared_ptr<vex_TCanvas> gh_relations_family_can_imgfamily;
std::shared_ptr<vex_TCanvas> gh_relations_friends_can_imgfriends;
std::shared_ptr<vex_TCanvas> gh_relations_girlfriend_can_imggirlfriend;
std::shared_ptr<vex_TCanvas> gh_relations_media_can_imgmedia;
// The one made gadget of stage "Incidents".
std::shared_ptr<vex_TButton> gh_navpanelincident_btn_incidentplay;
// The only handles held as an array. The five elements have five rows in MadeGadgets(), each with
// the address of one element, because a slot must point at a single std::shared_ptr and not at the
// array. Changing the size means changing the rows too: a row too many would point past the end,
// and an element without a row would be missed by ClearGadgetHandles.
std::array<std::shared_ptr<vex_TButton>, 5> gh_copyrightpanel_btn_update;
// The exit button of the start screen, on a panel that is looked up in stage "Startgame".
std::shared_ptr<vex_TButton> gh_startexitpanel_btn_exit;
// Two buttons numbered for the two sides, like btn_controls1 and btn_controls2 of the same panel,
// which are looked up. All four are separate handles.
std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_joycontrol1;
std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_joycontrol2;
// The play button of the newspaper screen, the third of that name among the made gadgets.
std::shared_ptr<vex_TButton> gh_newspapernavpanel_btn_play;
// The canvas sits on pan_newspaper and the button above on newspapernavpanel, so hiding one panel
// leaves the other gadget as it is.
std::shared_ptr<vex_TCanvas> gh_pan_newspaper_can_newspaper;
// The last of the made gadgets; its panel pan_helpfore is looked up in stage "Help".
std::shared_ptr<vex_TCanvas> gh_pan_helpfore_can_help;

// Gives the table that ties a stage and a path in the GUI tree to a kind and a global handle.
// LookUpStageGadgets fills handles by it and ClearGadgetHandles empties them. The kind of each row
// has to agree with the declared type of its handle, since the slot is stored without a type. A
// new looked-up gadget needs its variable above and one row here.
const std::vector<TGadgetLookUp>& GadgetLookUps()
{
    // The table is built at the first call and then kept, so later calls cost nothing more and the
    // returned reference stays valid. Each row holds the address of a handle and no gadget, so the
    // table keeps nothing alive. The stage is stated on every row: a panel such as titlepanel,
    // clubsquad or personhealth can thus have its gadgets filled by different stages.
    static const std::vector<TGadgetLookUp> kLookUps = {
        {"Draw", "globestadium", GADGET_PANEL, &gh_globestadium},
        {"Draw", "globestadium/lbl_stadiumname", GADGET_LABEL, &gh_globestadium_lbl_stadiumname},
        {"Draw", "globestadium/lbl_capacity", GADGET_LABEL, &gh_globestadium_lbl_capacity},
        {"Draw", "globestadium/lbl_clubnat", GADGET_LABEL, &gh_globestadium_lbl_clubnat},
        {"Draw", "globestadium/lbl_clubname", GADGET_LABEL, &gh_globestadium_lbl_clubname},
        {"WindowHome", "navpanel", GADGET_PANEL, &gh_navpanel},
        {"WindowHome", "datepanel", GADGET_PANEL, &gh_datepanel},
        {"WindowHome", "datepanel/day", GADGET_LABEL, &gh_datepanel_day},
        {"WindowHome", "datepanel/date", GADGET_LABEL, &gh_datepanel_date},
        {"WindowHome", "titlepanel", GADGET_PANEL, &gh_titlepanel},
        {"WindowHome", "titlepanel/lbl_title", GADGET_LABEL, &gh_titlepanel_lbl_title},
        {"WindowHome", "titlepanel/prg_title", GADGET_PROGRESSBAR, &gh_titlepanel_prg_title},
        {"WindowHome", "loadingpanel", GADGET_PANEL, &gh_loadingpanel},
        {"WindowHome", "loadingpanel/prg_progress", GADGET_PROGRESSBAR, &gh_loadingpanel_prg_progress},
        {"WindowHome", "homenews", GADGET_PANEL, &gh_homenews},
        {"WindowHome", "homenews/tbl_news", GADGET_TABLE, &gh_homenews_tbl_news},
        {"WindowHome", "homenews/btn_news_all", GADGET_BUTTON, &gh_homenews_btn_news_all},
        {"WindowHome", "homenews/btn_news_personal", GADGET_BUTTON, &gh_homenews_btn_news_personal},
        {"WindowHome", "homenews/btn_news_transfers", GADGET_BUTTON, &gh_homenews_btn_news_transfers},
        {"WindowHome", "homenews/btn_news_stable", GADGET_BUTTON, &gh_homenews_btn_news_stable},
        {"WindowHome", "homenews/btn_news_abilities", GADGET_BUTTON, &gh_homenews_btn_news_abilities},
        {"WindowHome", "homenews2/lbl_name", GADGET_LABEL, &gh_homenews2_lbl_name},
        {"WindowHome", "homenews2/lbl_news", GADGET_LABEL, &gh_homenews2_lbl_news},
        {"WindowHome", "homenews2/btn_delete", GADGET_BUTTON, &gh_homenews2_btn_delete},
        {"Tournaments", "tournamentselect/btn_level", GADGET_BUTTON, &gh_tournamentselect_btn_level},
        {"Tournaments", "tournamentselect/btn_comptype", GADGET_BUTTON, &gh_tournamentselect_btn_comptype},
        {"Tournaments", "tournamentselect/lbl_location", GADGET_LABEL, &gh_tournamentselect_lbl_location},
        {"Tournaments", "tournamentselect/combo_location", GADGET_COMBOBOX, &gh_tournamentselect_combo_location},
        {"Tournaments", "tournamentselect/combo_competitions", GADGET_COMBOBOX,
         &gh_tournamentselect_combo_competitions},
        {"Tournaments", "tournamentsleague", GADGET_PANEL, &gh_tournamentsleague},
        {"Tournaments", "tournamentsleague/title", GADGET_LABEL, &gh_tournamentsleague_title},
        {"Tournaments", "tournamentsleague/lblgroupno", GADGET_LABEL, &gh_tournamentsleague_lblgroupno},
        {"Tournaments", "tournamentsleague/table_league", GADGET_TABLE, &gh_tournamentsleague_table_league},
        {"Tournaments", "tournamentsleague/btnleagueleft", GADGET_BUTTON, &gh_tournamentsleague_btnleagueleft},
        {"Tournaments", "tournamentsleague/btnleagueright", GADGET_BUTTON, &gh_tournamentsleague_btnleagueright},
        {"Tournaments", "tournamentsleague/promplace", GADGET_LABEL, &gh_tournamentsleague_promplace},
        {"Tournaments", "tournamentsfixtures/table_fixtures", GADGET_TABLE, &gh_tournamentsfixtures_table_fixtures},
        {"Tournaments", "tournamentsfixtures/btn_fixswitch", GADGET_BUTTON, &gh_tournamentsfixtures_btn_fixswitch},
        {"Tournaments", "tournamentsfixtures/lbl_view", GADGET_LABEL, &gh_tournamentsfixtures_lbl_view},
        {"Tournaments", "tournamentsfixtures/btnfixstart", GADGET_BUTTON, &gh_tournamentsfixtures_btnfixstart},
        {"Tournaments", "tournamentsfixtures/btnfixleft", GADGET_BUTTON, &gh_tournamentsfixtures_btnfixleft},
        {"Tournaments", "tournamentsfixtures/btnfixcurrent", GADGET_BUTTON, &gh_tournamentsfixtures_btnfixcurrent},
        {"Tournaments", "tournamentsfixtures/btnfixright", GADGET_BUTTON, &gh_tournamentsfixtures_btnfixright},
        {"Tournaments", "tournamentsfixtures/btnfixend", GADGET_BUTTON, &gh_tournamentsfixtures_btnfixend},
        {"Club", "clubprofile", GADGET_PANEL, &gh_clubprofile},
        {"Club", "clubprofile/lbl_clubname", GADGET_LABEL, &gh_clubprofile_lbl_clubname},
        {"Club", "clubprofile/table_league", GADGET_TABLE, &gh_clubprofile_table_league},
        {"Club", "clubprofile/lbl_divname", GADGET_LABEL, &gh_clubprofile_lbl_divname},
        {"Club", "clubprofile/lbl_lastopp", GADGET_LABEL, &gh_clubprofile_lbl_lastopp},
        {"Club", "clubprofile/lbl_nextopp", GADGET_LABEL, &gh_clubprofile_lbl_nextopp},
        {"Club", "clubprofile/lbl_managername", GADGET_LABEL, &gh_clubprofile_lbl_managername},
        {"Club", "clubprofile/lbl_class", GADGET_LABEL, &gh_clubprofile_lbl_class},
        {"Club", "clubprofile/lbl_age", GADGET_LABEL, &gh_clubprofile_lbl_age},
        {"Club", "clubprofile/lbl_detail0", GADGET_LABEL, &gh_clubprofile_lbl_detail0},
        {"Club", "clubprofile/lbl_detail1", GADGET_LABEL, &gh_clubprofile_lbl_detail1},
        {"Club", "clubprofile/lbl_detail2", GADGET_LABEL, &gh_clubprofile_lbl_detail2},
        {"Club", "clubprofile/lbl_detail3", GADGET_LABEL, &gh_clubprofile_lbl_detail3},
        {"Club", "clubprofile/prg_ego", GADGET_PROGRESSBAR, &gh_clubprofile_prg_ego},
        {"Club", "clubprofile/prg_flamboyance", GADGET_PROGRESSBAR, &gh_clubprofile_prg_flamboyance},
        {"Club", "clubprofile/prg_intelligence", GADGET_PROGRESSBAR, &gh_clubprofile_prg_intelligence},
        {"Club", "clubpersonalities", GADGET_PANEL, &gh_clubpersonalities},
        {"Club", "clubpersonalities/lbl_harmony", GADGET_LABEL, &gh_clubpersonalities_lbl_harmony},
        {"Club", "clubpersonalities/prg_ego", GADGET_PROGRESSBAR, &gh_clubpersonalities_prg_ego},
        {"Club", "clubpersonalities/prg_flamboyance", GADGET_PROGRESSBAR, &gh_clubpersonalities_prg_flamboyance},
        {"Club", "clubpersonalities/prg_intelligence", GADGET_PROGRESSBAR, &gh_clubpersonalities_prg_intelligence},
        {"Club", "clubsquad", GADGET_PANEL, &gh_clubsquad},
        {"Club", "clubsquad/tbl_squad", GADGET_TABLE, &gh_clubsquad_tbl_squad},
        {"Club", "clubsquad/cmb_filterpos", GADGET_COMBOBOX, &gh_clubsquad_cmb_filterpos},
        {"Club", "clubsquad/cmb_filterside", GADGET_COMBOBOX, &gh_clubsquad_cmb_filterside},
        {"Club", "clubsquad/cmb_view", GADGET_COMBOBOX, &gh_clubsquad_cmb_view},
        {"Club", "clubsquad/btn_pickteam", GADGET_BUTTON, &gh_clubsquad_btn_pickteam},
        {"Person", "personprofile", GADGET_PANEL, &gh_personprofile},
        {"Person", "personprofile/lbl_name", GADGET_LABEL, &gh_personprofile_lbl_name},
        {"Person", "personprofile/lbl_class", GADGET_LABEL, &gh_personprofile_lbl_class},
        {"Person", "personprofile/lbl_age", GADGET_LABEL, &gh_personprofile_lbl_age},
        {"Person", "personprofile/lbl_detail0", GADGET_LABEL, &gh_personprofile_lbl_detail0},
        {"Person", "personprofile/lbl_detail1", GADGET_LABEL, &gh_personprofile_lbl_detail1},
        {"Person", "personprofile/lbl_detail2", GADGET_LABEL, &gh_personprofile_lbl_detail2},
        {"Person", "personprofile/lbl_detail3", GADGET_LABEL, &gh_personprofile_lbl_detail3},
        {"Person", "personprofile/prg_ego", GADGET_PROGRESSBAR, &gh_personprofile_prg_ego},
        {"Person", "personprofile/prg_flamboyance", GADGET_PROGRESSBAR, &gh_personprofile_prg_flamboyance},
        {"Person", "personprofile/prg_intelligence", GADGET_PROGRESSBAR, &gh_personprofile_prg_intelligence},
        {"Person", "persondetails/tbl_playerdetails", GADGET_TABLE, &gh_persondetails_tbl_playerdetails},
        {"Person", "persondetails/cmb_boots1", GADGET_COMBOBOX, &gh_persondetails_cmb_boots1},
        {"Person", "persondetails/cmb_boots2", GADGET_COMBOBOX, &gh_persondetails_cmb_boots2},
        {"Person", "persondetails/cmb_hair", GADGET_COMBOBOX, &gh_persondetails_cmb_hair},
        {"Person", "personstats/tbl_playerstats", GADGET_TABLE, &gh_personstats_tbl_playerstats},
        {"Person", "personabilities", GADGET_PANEL, &gh_personabilities},
        {"Person", "personabilities/tbl_playerabilities", GADGET_TABLE, &gh_personabilities_tbl_playerabilities},
        {"Person", "personabilities/lbl_skills", GADGET_LABEL, &gh_personabilities_lbl_skills},
        {"Person", "personabilities/lbl_physical", GADGET_LABEL, &gh_personabilities_lbl_physical},
        {"Person", "personabilities/lbl_tactec", GADGET_LABEL, &gh_personabilities_lbl_tactec},
        {"Person", "personabilities/lbl_mental", GADGET_LABEL, &gh_personabilities_lbl_mental},
        {"Person", "personabilities/btn_view", GADGET_BUTTON, &gh_personabilities_btn_view},
        {"Person", "personabilities/prg_tackling", GADGET_PROGRESSBAR, &gh_personabilities_prg_tackling},
        {"Person", "personabilities/prg_Shooting", GADGET_PROGRESSBAR, &gh_personabilities_prg_shooting},
        {"Person", "personabilities/prg_Passing", GADGET_PROGRESSBAR, &gh_personabilities_prg_passing},
        {"Person", "personabilities/prg_Dribbling", GADGET_PROGRESSBAR, &gh_personabilities_prg_dribbling},
        {"Person", "personabilities/prg_Heading", GADGET_PROGRESSBAR, &gh_personabilities_prg_heading},
        {"Person", "personabilities/prg_Crossing", GADGET_PROGRESSBAR, &gh_personabilities_prg_crossing},
        {"Person", "personabilities/prg_SetPiece", GADGET_PROGRESSBAR, &gh_personabilities_prg_setpiece},
        {"Person", "personabilities/prg_Control", GADGET_PROGRESSBAR, &gh_personabilities_prg_control},
        {"Person", "personabilities/prg_Pace", GADGET_PROGRESSBAR, &gh_personabilities_prg_pace},
        {"Person", "personabilities/prg_Acceleration", GADGET_PROGRESSBAR, &gh_personabilities_prg_acceleration},
        {"Person", "personabilities/prg_Strength", GADGET_PROGRESSBAR, &gh_personabilities_prg_strength},
        {"Person", "personabilities/prg_Stamina", GADGET_PROGRESSBAR, &gh_personabilities_prg_stamina},
        {"Person", "personabilities/prg_Positioning", GADGET_PROGRESSBAR, &gh_personabilities_prg_positioning},
        {"Person", "personabilities/prg_Vision", GADGET_PROGRESSBAR, &gh_personabilities_prg_vision},
        {"Person", "personabilities/prg_Flair", GADGET_PROGRESSBAR, &gh_personabilities_prg_flair},
        {"Person", "personabilities/prg_WeakFoot", GADGET_PROGRESSBAR, &gh_personabilities_prg_weakfoot},
        {"Person", "personabilities/prg_Potential", GADGET_PROGRESSBAR, &gh_personabilities_prg_potential},
        {"Person", "personabilities/prg_Consistency", GADGET_PROGRESSBAR, &gh_personabilities_prg_consistency},
        {"Person", "personabilities/prg_Determination", GADGET_PROGRESSBAR, &gh_personabilities_prg_determination},
        {"Person", "personabilities/prg_Aggression", GADGET_PROGRESSBAR, &gh_personabilities_prg_aggression},
        {"Person", "personcontract/tbl_contact", GADGET_TABLE, &gh_personcontract_tbl_contact},
        {"Person", "personhealth/prg_energy", GADGET_PROGRESSBAR, &gh_personhealth_prg_energy},
        {"Person", "personhealth/prg_freetime", GADGET_PROGRESSBAR, &gh_personhealth_prg_freetime},
        {"Person", "personhealth/prg_confidence", GADGET_PROGRESSBAR, &gh_personhealth_prg_confidence},
        {"Person", "personhealth/prg_gambling", GADGET_PROGRESSBAR, &gh_personhealth_prg_gambling},
        {"Person", "personhealth/prg_alcohol", GADGET_PROGRESSBAR, &gh_personhealth_prg_alcohol},
        {"Person", "personhealth/prg_drugs", GADGET_PROGRESSBAR, &gh_personhealth_prg_drugs},
        {"Person", "personhealth/prg_injury", GADGET_PROGRESSBAR, &gh_personhealth_prg_injury},
        {"Person", "titlepanel/cmb_nation", GADGET_COMBOBOX, &gh_titlepanel_cmb_nation},
        {"Person", "titlepanel/cmb_division", GADGET_COMBOBOX, &gh_titlepanel_cmb_division},
        {"Person", "titlepanel/cmb_club", GADGET_COMBOBOX, &gh_titlepanel_cmb_club},
        {"Person", "titlepanel/cmb_player", GADGET_COMBOBOX, &gh_titlepanel_cmb_player},
        {"Person", "titlepanel/cmb_action", GADGET_COMBOBOX, &gh_titlepanel_cmb_action},
        {"Options", "optionnavpanel", GADGET_PANEL, &gh_optionnavpanel},
        {"Options", "optionpanelinterface", GADGET_PANEL, &gh_optionpanelinterface},
        {"Options", "optionpanelinterface/chk_globe", GADGET_CHECKBOX, &gh_optionpanelinterface_chk_globe},
        {"Options", "optionpanelinterface/cmb_resetcolours", GADGET_COMBOBOX,
         &gh_optionpanelinterface_cmb_resetcolours},
        {"Options", "optionpanelinterface/cmb_colour", GADGET_COMBOBOX, &gh_optionpanelinterface_cmb_colour},
        {"Options", "optionpanelinterface/cmb_alpha", GADGET_COMBOBOX, &gh_optionpanelinterface_cmb_alpha},
        {"Options", "optionpanelinterface/chk_fullscreen", GADGET_CHECKBOX, &gh_optionpanelinterface_chk_fullscreen},
        {"Options", "savegamepanel", GADGET_PANEL, &gh_savegamepanel},
        {"Options", "savegamepanel/lbl_savename", GADGET_LABEL, &gh_savegamepanel_lbl_savename},
        {"Options", "savegamepanel/btn_saveas", GADGET_BUTTON, &gh_savegamepanel_btn_saveas},
        {"Options", "savegamepanel/txt_savename", GADGET_TEXTFIELD, &gh_savegamepanel_txt_savename},
        {"Options", "optionpanelsound/sld_volumefx", GADGET_SLIDER, &gh_optionpanelsound_sld_volumefx},
        {"Options", "optionpanelsound/sld_volumemusic", GADGET_SLIDER, &gh_optionpanelsound_sld_volumemusic},
        {"Options", "optionpanelgeneral/lbl_currency", GADGET_LABEL, &gh_optionpanelgeneral_lbl_currency},
        {"Options", "optionpanelgeneral/cmb_currency", GADGET_COMBOBOX, &gh_optionpanelgeneral_cmb_currency},
        {"Options", "optionpanelgeneral/cmb_prefpos", GADGET_COMBOBOX, &gh_optionpanelgeneral_cmb_prefpos},
        {"Options", "optionpanelgeneral/cmb_prefside", GADGET_COMBOBOX, &gh_optionpanelgeneral_cmb_prefside},
        {"Options", "optionpanelgeneral/lbl_prefside", GADGET_LABEL, &gh_optionpanelgeneral_lbl_prefside},
        {"Options", "optionpanelgeneral/btn_results", GADGET_BUTTON, &gh_optionpanelgeneral_btn_results},
        {"Options", "optionpanelgeneral/chk_trainingaction", GADGET_CHECKBOX,
         &gh_optionpanelgeneral_chk_trainingaction},
        {"Options", "optionpanelgeneral/chk_buttontips", GADGET_CHECKBOX, &gh_optionpanelgeneral_chk_buttontips},
        {"Options", "optionpanelgeneral/cmb_difficulty", GADGET_COMBOBOX, &gh_optionpanelgeneral_cmb_difficulty},
        {"Fixtures", "fixturespanel/btnfixswitch", GADGET_BUTTON, &gh_fixturespanel_btnfixswitch},
        {"Fixtures", "fixturespanel/btnfixstart", GADGET_BUTTON, &gh_fixturespanel_btnfixstart},
        {"Fixtures", "fixturespanel/btnfixleft", GADGET_BUTTON, &gh_fixturespanel_btnfixleft},
        {"Fixtures", "fixturespanel/btnfixcurrent", GADGET_BUTTON, &gh_fixturespanel_btnfixcurrent},
        {"Fixtures", "fixturespanel/btnfixright", GADGET_BUTTON, &gh_fixturespanel_btnfixright},
        {"Fixtures", "fixturespanel/btnfixend", GADGET_BUTTON, &gh_fixturespanel_btnfixend},
        {"Fixtures", "fixturespanel/date", GADGET_LABEL, &gh_fixturespanel_date},
        {"Fixtures", "fixturespanel/tbl_fixtures", GADGET_TABLE, &gh_fixturespanel_tbl_fixtures},
        {"Fixtures", "fixturespanel/cmb_comp", GADGET_COMBOBOX, &gh_fixturespanel_cmb_comp},
        {"SquadSelect", "tacticspanel", GADGET_PANEL, &gh_tacticspanel},
        {"SquadSelect", "tacticspanel/combo_tacselect", GADGET_COMBOBOX, &gh_tacticspanel_combo_tacselect},
        {"SquadSelect", "tacticspanel/btn_tacedit", GADGET_BUTTON, &gh_tacticspanel_btn_tacedit},
        {"SquadSelect", "tacticspanel/txt_savename", GADGET_TEXTFIELD, &gh_tacticspanel_txt_savename},
        {"SquadSelect", "tacticspanel/btn_tacsave", GADGET_BUTTON, &gh_tacticspanel_btn_tacsave},
        {"SquadSelect", "tacticspanel/btn_tacdelete", GADGET_BUTTON, &gh_tacticspanel_btn_tacdelete},
        {"SquadSelect", "tacticspanel/lbl_controlteam", GADGET_LABEL, &gh_tacticspanel_lbl_controlteam},
        {"SquadSelect", "clubsquad/lbl_fk", GADGET_LABEL, &gh_clubsquad_lbl_fk},
        {"SquadSelect", "clubsquad/lbl_crn", GADGET_LABEL, &gh_clubsquad_lbl_crn},
        {"SquadSelect", "clubsquad/lbl_pen", GADGET_LABEL, &gh_clubsquad_lbl_pen},
        {"SquadSelect", "clubsquad/cmb_freekicktaker", GADGET_COMBOBOX, &gh_clubsquad_cmb_freekicktaker},
        {"SquadSelect", "clubsquad/cmb_cornertaker", GADGET_COMBOBOX, &gh_clubsquad_cmb_cornertaker},
        {"SquadSelect", "clubsquad/cmb_penaltytaker", GADGET_COMBOBOX, &gh_clubsquad_cmb_penaltytaker},
        {"SquadSelect", "pan_achievements/lbl_desc", GADGET_LABEL, &gh_pan_achievements_lbl_desc},
        {"SquadSelect", "pan_achievements/tbl_achievements", GADGET_TABLE, &gh_pan_achievements_tbl_achievements},
        {"SquadSelect", "pan_awardsclub/tbl_awardsclub", GADGET_TABLE, &gh_pan_awardsclub_tbl_awardsclub},
        {"SquadSelect", "pan_awardsinternational/tbl_awardsinternational", GADGET_TABLE,
         &gh_pan_awardsinternational_tbl_awardsinternational},
        {"SquadSelect", "pan_awardsshirts/tbl_awardsshirts", GADGET_TABLE, &gh_pan_awardsshirts_tbl_awardsshirts},
        {"SquadSelect", "pan_awardsshirts/btn_auction", GADGET_BUTTON, &gh_pan_awardsshirts_btn_auction},
        {"Casino", "casinonavpanel", GADGET_PANEL, &gh_casinonavpanel},
        {"Casino", "blackjackcontrolspanel/cmb_betamount", GADGET_COMBOBOX, &gh_blackjackcontrolspanel_cmb_betamount},
        {"Casino", "blackjackcontrolspanel/btn_hit", GADGET_BUTTON, &gh_blackjackcontrolspanel_btn_hit},
        {"Casino", "blackjackcontrolspanel/btn_hold", GADGET_BUTTON, &gh_blackjackcontrolspanel_btn_hold},
        {"Casino", "roulettecontrolspanel/cmb_betamount", GADGET_COMBOBOX, &gh_roulettecontrolspanel_cmb_betamount},
        {"Casino", "roulettecontrolspanel/lbl_bettotal", GADGET_LABEL, &gh_roulettecontrolspanel_lbl_bettotal},
        {"Casino", "roulettecontrolspanel/btn_spin", GADGET_BUTTON, &gh_roulettecontrolspanel_btn_spin},
        {"Casino", "roulettecontrolspanel/btn_clear", GADGET_BUTTON, &gh_roulettecontrolspanel_btn_clear},
        {"Casino", "rouletteballpanel/lbl_ball", GADGET_LABEL, &gh_rouletteballpanel_lbl_ball},
        {"Casino", "slotmachinecontrolspanel", GADGET_PANEL, &gh_slotmachinecontrolspanel},
        {"Casino", "slotmachinecontrolspanel/cmb_betamount", GADGET_COMBOBOX,
         &gh_slotmachinecontrolspanel_cmb_betamount},
        {"Casino", "slotmachinecontrolspanel/btn_play", GADGET_BUTTON, &gh_slotmachinecontrolspanel_btn_play},
        {"Casino", "slotmachinenudgespanel", GADGET_PANEL, &gh_slotmachinenudgespanel},
        {"Casino", "slotmachinenudgespanel/btn_nudge1", GADGET_BUTTON, &gh_slotmachinenudgespanel_btn_nudge1},
        {"Casino", "slotmachinenudgespanel/btn_nudge2", GADGET_BUTTON, &gh_slotmachinenudgespanel_btn_nudge2},
        {"Casino", "slotmachinenudgespanel/btn_nudge3", GADGET_BUTTON, &gh_slotmachinenudgespanel_btn_nudge3},
        {"Casino", "slotmachinenudgecountpanel", GADGET_PANEL, &gh_slotmachinenudgecountpanel},
        {"Casino", "slotmachinenudgecountpanel/lbl_nudges", GADGET_LABEL, &gh_slotmachinenudgecountpanel_lbl_nudges},
        {"Match", "navpanelmatch", GADGET_PANEL, &gh_navpanelmatch},
        {"Match", "matchsquad1", GADGET_PANEL, &gh_matchsquad1},
        {"Match", "matchsquad1/tbl_squad", GADGET_TABLE, &gh_matchsquad1_tbl_squad},
        {"Match", "matchsquad1/btn_viewsquad", GADGET_BUTTON, &gh_matchsquad1_btn_viewsquad},
        {"Match", "matchsquad2", GADGET_PANEL, &gh_matchsquad2},
        {"Match", "matchsquad2/tbl_squad", GADGET_TABLE, &gh_matchsquad2_tbl_squad},
        {"Match", "matchsquad2/btn_viewsquad", GADGET_BUTTON, &gh_matchsquad2_btn_viewsquad},
        {"Match", "matchtimepanel/lbl_time", GADGET_LABEL, &gh_matchtimepanel_lbl_time},
        {"Match", "matchtimepanel/lbl_state", GADGET_LABEL, &gh_matchtimepanel_lbl_state},
        {"Match", "matchteampanel1", GADGET_PANEL, &gh_matchteampanel1},
        {"Match", "matchteampanel1/lbl_Team", GADGET_LABEL, &gh_matchteampanel1_lbl_team},
        {"Match", "matchteampanel2", GADGET_PANEL, &gh_matchteampanel2},
        {"Match", "matchteampanel2/lbl_Team", GADGET_LABEL, &gh_matchteampanel2_lbl_team},
        {"Match", "matchinfo", GADGET_PANEL, &gh_matchinfo},
        {"Match", "matchinfo/btn_viewstats", GADGET_BUTTON, &gh_matchinfo_btn_viewstats},
        {"Match", "matchinfo/cmb_viewstatsclub", GADGET_COMBOBOX, &gh_matchinfo_cmb_viewstatsclub},
        {"Match", "matchinfo/btn_swapshirt", GADGET_BUTTON, &gh_matchinfo_btn_swapshirt},
        {"Match", "matchinfo/tbl_matchinfo", GADGET_TABLE, &gh_matchinfo_tbl_matchinfo},
        {"Match", "matchinfo/tbl_playerstats", GADGET_TABLE, &gh_matchinfo_tbl_playerstats},
        {"Match", "matchdata", GADGET_PANEL, &gh_matchdata},
        {"Match", "matchdata/tbl_matchdata", GADGET_TABLE, &gh_matchdata_tbl_matchdata},
        {"Match", "pan_TacticsDisplay", GADGET_PANEL, &gh_pan_tacticsdisplay},
        {"Match", "trainingsetup", GADGET_PANEL, &gh_trainingsetup},
        {"Match", "trainingsetup/btn_freekick1", GADGET_BUTTON, &gh_trainingsetup_btn_freekick1},
        {"Match", "trainingsetup/btn_freekick2", GADGET_BUTTON, &gh_trainingsetup_btn_freekick2},
        {"Match", "trainingsetup/btn_corner1", GADGET_BUTTON, &gh_trainingsetup_btn_corner1},
        {"Match", "trainingsetup/btn_corner2", GADGET_BUTTON, &gh_trainingsetup_btn_corner2},
        {"Match", "trainingsetup/btn_penalty1", GADGET_BUTTON, &gh_trainingsetup_btn_penalty1},
        {"Match", "trainingsetup/btn_penalty2", GADGET_BUTTON, &gh_trainingsetup_btn_penalty2},
        {"MatchOptions", "matchoptionscontrolpanel/btn_controls", GADGET_BUTTON,
         &gh_matchoptionscontrolpanel_btn_controls},
        {"MatchOptions", "matchoptionscontrolpanel/btn_up", GADGET_BUTTON, &gh_matchoptionscontrolpanel_btn_up},
        {"MatchOptions", "matchoptionscontrolpanel/btn_right", GADGET_BUTTON, &gh_matchoptionscontrolpanel_btn_right},
        {"MatchOptions", "matchoptionscontrolpanel/btn_down", GADGET_BUTTON, &gh_matchoptionscontrolpanel_btn_down},
        {"MatchOptions", "matchoptionscontrolpanel/btn_left", GADGET_BUTTON, &gh_matchoptionscontrolpanel_btn_left},
        {"MatchOptions", "matchoptionscontrolpanel/btn_shoot", GADGET_BUTTON, &gh_matchoptionscontrolpanel_btn_shoot},
        {"MatchOptions", "matchoptionscontrolpanel/btn_pass", GADGET_BUTTON, &gh_matchoptionscontrolpanel_btn_pass},
        {"MatchOptions", "matchoptionscontrolpanel/btn_lob", GADGET_BUTTON, &gh_matchoptionscontrolpanel_btn_lob},
        {"MatchOptions", "matchoptionscontrolpanel/btn_call", GADGET_BUTTON, &gh_matchoptionscontrolpanel_btn_call},
        {"MatchOptions", "matchoptionscontrolpanel/btn_sprint", GADGET_BUTTON, &gh_matchoptionscontrolpanel_btn_sprint},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_up", GADGET_LABEL, &gh_matchoptionscontrolpanel_lbl_up},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_right", GADGET_LABEL, &gh_matchoptionscontrolpanel_lbl_right},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_down", GADGET_LABEL, &gh_matchoptionscontrolpanel_lbl_down},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_left", GADGET_LABEL, &gh_matchoptionscontrolpanel_lbl_left},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_shoot", GADGET_LABEL, &gh_matchoptionscontrolpanel_lbl_shoot},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_pass", GADGET_LABEL, &gh_matchoptionscontrolpanel_lbl_pass},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_lob", GADGET_LABEL, &gh_matchoptionscontrolpanel_lbl_lob},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_call", GADGET_LABEL, &gh_matchoptionscontrolpanel_lbl_call},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_sprint", GADGET_LABEL, &gh_matchoptionscontrolpanel_lbl_sprint},
        {"MatchOptions", "matchoptionscontrolpanel/chk_receiverassist", GADGET_CHECKBOX,
         &gh_matchoptionscontrolpanel_chk_receiverassist},
        {"MatchOptions", "matchoptionscontrolpanel/chk_autopass", GADGET_CHECKBOX,
         &gh_matchoptionscontrolpanel_chk_autopass},
        {"MatchOptions", "matchoptionscontrolpanel/chk_manualmovement", GADGET_CHECKBOX,
         &gh_matchoptionscontrolpanel_chk_manualmovement},
        {"MatchOptions", "matchoptionscontrolpanel/chk_manualkicks", GADGET_CHECKBOX,
         &gh_matchoptionscontrolpanel_chk_manualkicks},
        {"MatchOptions", "matchoptionscontrolpanel/chk_dribblingadvanced", GADGET_CHECKBOX,
         &gh_matchoptionscontrolpanel_chk_dribblingadvanced},
        {"MatchOptions", "matchoptionscampanel/lbl_camposition", GADGET_LABEL,
         &gh_matchoptionscampanel_lbl_camposition},
        {"MatchOptions", "matchoptionscampanel/btn_camposition", GADGET_BUTTON,
         &gh_matchoptionscampanel_btn_camposition},
        {"MatchOptions", "matchoptionscampanel/lbl_camheight", GADGET_LABEL, &gh_matchoptionscampanel_lbl_camheight},
        {"MatchOptions", "matchoptionscampanel/sld_camheight", GADGET_SLIDER, &gh_matchoptionscampanel_sld_camheight},
        {"MatchOptions", "matchoptionscampanel/lbl_camangle", GADGET_LABEL, &gh_matchoptionscampanel_lbl_camangle},
        {"MatchOptions", "matchoptionscampanel/sld_camangle", GADGET_SLIDER, &gh_matchoptionscampanel_sld_camangle},
        {"MatchOptions", "matchoptionscampanel/chk_camplayer", GADGET_CHECKBOX, &gh_matchoptionscampanel_chk_camplayer},
        {"MatchOptions", "matchreplaycampanel/sld_replaycamdirection", GADGET_SLIDER,
         &gh_matchreplaycampanel_sld_replaycamdirection},
        {"MatchOptions", "matchreplaycampanel/sld_replaycamheight", GADGET_SLIDER,
         &gh_matchreplaycampanel_sld_replaycamheight},
        {"MatchOptions", "matchreplaycampanel/sld_replaycamangle", GADGET_SLIDER,
         &gh_matchreplaycampanel_sld_replaycamangle},
        {"MatchOptions", "matchreplaycampanel/btn_exitreplay", GADGET_BUTTON, &gh_matchreplaycampanel_btn_exitreplay},
        {"MatchOptions", "matchreplaycampanel/btn_savereplay", GADGET_BUTTON, &gh_matchreplaycampanel_btn_savereplay},
        {"MatchOptions", "matchreplaycampanel/lbl_controls1", GADGET_LABEL, &gh_matchreplaycampanel_lbl_controls1},
        {"MatchOptions", "matchreplaycampanel/lbl_controls2", GADGET_LABEL, &gh_matchreplaycampanel_lbl_controls2},
        {"MatchOptions", "matchreplaycampanel/lbl_controls3", GADGET_LABEL, &gh_matchreplaycampanel_lbl_controls3},
        {"MatchOptions", "matchreplaycampanel/lbl_controls4", GADGET_LABEL, &gh_matchreplaycampanel_lbl_controls4},
        {"MatchOptions", "matchreplaycampanel/chk_names", GADGET_CHECKBOX, &gh_matchreplaycampanel_chk_names},
        {"MatchOptions", "matchoptionscursorspanel/sld_ballcursor", GADGET_SLIDER,
         &gh_matchoptionscursorspanel_sld_ballcursor},
        {"MatchOptions", "matchoptionscursorspanel/sld_teammatecursor", GADGET_SLIDER,
         &gh_matchoptionscursorspanel_sld_teammatecursor},
        {"MatchOptions", "matchoptionscursorspanel/btn_playernames", GADGET_BUTTON,
         &gh_matchoptionscursorspanel_btn_playernames},
        {"MatchOptions", "matchoptionscursorspanel/btn_radar", GADGET_BUTTON, &gh_matchoptionscursorspanel_btn_radar},
        {"Search", "searchresultpanel", GADGET_PANEL, &gh_searchresultpanel},
        {"Search", "searchresultpanel/tbl_searchresults", GADGET_TABLE, &gh_searchresultpanel_tbl_searchresults},
        {"Search", "searchresultpanel/cmb_view", GADGET_COMBOBOX, &gh_searchresultpanel_cmb_view},
        {"Search", "searchresultpanel/btn_searchstart", GADGET_BUTTON, &gh_searchresultpanel_btn_searchstart},
        {"Search", "searchresultpanel/btn_searchleft", GADGET_BUTTON, &gh_searchresultpanel_btn_searchleft},
        {"Search", "searchresultpanel/btn_searchright", GADGET_BUTTON, &gh_searchresultpanel_btn_searchright},
        {"Search", "searchresultpanel/btn_searchend", GADGET_BUTTON, &gh_searchresultpanel_btn_searchend},
        {"Search", "searchresultpanel/lbl_searchpage", GADGET_LABEL, &gh_searchresultpanel_lbl_searchpage},
        {"Search", "searchfilterpanel/txt_filtername", GADGET_TEXTFIELD, &gh_searchfilterpanel_txt_filtername},
        {"Search", "searchfilterpanel/cmb_filterpos", GADGET_COMBOBOX, &gh_searchfilterpanel_cmb_filterpos},
        {"Search", "searchfilterpanel/cmb_filterside", GADGET_COMBOBOX, &gh_searchfilterpanel_cmb_filterside},
        {"Search", "searchfilterpanel/cmb_filterage", GADGET_COMBOBOX, &gh_searchfilterpanel_cmb_filterage},
        {"Search", "searchfilterpanel/cmb_filtervalue", GADGET_COMBOBOX, &gh_searchfilterpanel_cmb_filtervalue},
        {"Search", "searchfilterpanel/cmb_filterattribute", GADGET_COMBOBOX, &gh_searchfilterpanel_cmb_filterattribute},
        {"Search", "searchfilterpanel/cmb_filterlow", GADGET_COMBOBOX, &gh_searchfilterpanel_cmb_filterlow},
        {"Search", "searchfilterpanel/cmb_filterhigh", GADGET_COMBOBOX, &gh_searchfilterpanel_cmb_filterhigh},
        {"Search", "searchfilterpanel/btn_remove", GADGET_BUTTON, &gh_searchfilterpanel_btn_remove},
        {"Search", "searchfilterpanel/btn_reset", GADGET_BUTTON, &gh_searchfilterpanel_btn_reset},
        {"Search", "searchfilterpanel/btn_Search", GADGET_BUTTON, &gh_searchfilterpanel_btn_search},
        {"Search", "searchfilterpanel/tbl_filters", GADGET_TABLE, &gh_searchfilterpanel_tbl_filters},
        {"Stable", "stabletitlepanel", GADGET_PANEL, &gh_stabletitlepanel},
        {"Stable", "stableownedpanel/tbl_yourstable", GADGET_TABLE, &gh_stableownedpanel_tbl_yourstable},
        {"Stable", "stableownedpanel/lbl_yourstable", GADGET_LABEL, &gh_stableownedpanel_lbl_yourstable},
        {"Stable", "stableownedpanel/btn_StableIncrease", GADGET_BUTTON, &gh_stableownedpanel_btn_stableincrease},
        {"Stable", "stableownedpanel/btn_SellHorse", GADGET_BUTTON, &gh_stableownedpanel_btn_sellhorse},
        {"Stable", "stableownedpanel/btn_TreatHorse", GADGET_BUTTON, &gh_stableownedpanel_btn_treathorse},
        {"Stable", "stableownedpanel/btn_RaceHorse", GADGET_BUTTON, &gh_stableownedpanel_btn_racehorse},
        {"Stable", "stablebuypanel/tbl_forsale", GADGET_TABLE, &gh_stablebuypanel_tbl_forsale},
        {"Stable", "stablebuypanel/btn_BuyHorse", GADGET_BUTTON, &gh_stablebuypanel_btn_buyhorse},
        {"Stable", "stableracepanel", GADGET_PANEL, &gh_stableracepanel},
        {"Stable", "stableracepanel/lbl_nextrace", GADGET_LABEL, &gh_stableracepanel_lbl_nextrace},
        {"Stable", "stableracepanel/tbl_runners", GADGET_TABLE, &gh_stableracepanel_tbl_runners},
        {"Stable", "stableracepanel/cmb_bettype", GADGET_COMBOBOX, &gh_stableracepanel_cmb_bettype},
        {"Stable", "stableracepanel/cmb_betamount", GADGET_COMBOBOX, &gh_stableracepanel_cmb_betamount},
        {"Stable", "stableracepanel/btn_Bet", GADGET_BUTTON, &gh_stableracepanel_btn_bet},
        {"Stable", "stablenavpanel", GADGET_PANEL, &gh_stablenavpanel},
        {"Training", "trainingpanel", GADGET_PANEL, &gh_trainingpanel},
        {"Training", "trainingpanel/btn_pace1", GADGET_BUTTON, &gh_trainingpanel_btn_pace1},
        {"Training", "trainingpanel/btn_pace2", GADGET_BUTTON, &gh_trainingpanel_btn_pace2},
        {"Training", "trainingpanel/btn_acceleration1", GADGET_BUTTON, &gh_trainingpanel_btn_acceleration1},
        {"Training", "trainingpanel/btn_acceleration2", GADGET_BUTTON, &gh_trainingpanel_btn_acceleration2},
        {"Training", "trainingpanel/btn_strength1", GADGET_BUTTON, &gh_trainingpanel_btn_strength1},
        {"Training", "trainingpanel/btn_strength2", GADGET_BUTTON, &gh_trainingpanel_btn_strength2},
        {"Training", "trainingpanel/btn_stamina1", GADGET_BUTTON, &gh_trainingpanel_btn_stamina1},
        {"Training", "trainingpanel/btn_stamina2", GADGET_BUTTON, &gh_trainingpanel_btn_stamina2},
        {"Training", "trainingpanel2", GADGET_PANEL, &gh_trainingpanel2},
        {"Training", "trainingpanelabilitynews", GADGET_PANEL, &gh_trainingpanelabilitynews},
        {"Training", "trainingpanelabilitynews/tbl_abilitynews", GADGET_TABLE,
         &gh_trainingpanelabilitynews_tbl_abilitynews},
        {"Training", "trainingchallenge", GADGET_PANEL, &gh_trainingchallenge},
        {"Training", "trainingchallenge/lbl_title", GADGET_LABEL, &gh_trainingchallenge_lbl_title},
        {"Training", "trainingchallenge/lbl_challenge", GADGET_LABEL, &gh_trainingchallenge_lbl_challenge},
        {"Training", "trainingchallenge/lbl_tip", GADGET_LABEL, &gh_trainingchallenge_lbl_tip},
        {"Training", "personhealth", GADGET_PANEL, &gh_personhealth},
        {"Training", "personhealth2", GADGET_PANEL, &gh_personhealth2},
        {"Training", "personhealth2/btn_drugs_buy", GADGET_BUTTON, &gh_personhealth2_btn_drugs_buy},
        {"Training", "personhealth2/btn_drugs_rehab", GADGET_BUTTON, &gh_personhealth2_btn_drugs_rehab},
        {"Training", "personhealth2/btn_alcohol_buy", GADGET_BUTTON, &gh_personhealth2_btn_alcohol_buy},
        {"Training", "personhealth2/btn_nrg_buy", GADGET_BUTTON, &gh_personhealth2_btn_nrg_buy},
        {"Finances", "pan_disposable/sld_family", GADGET_SLIDER, &gh_pan_disposable_sld_family},
        {"Finances", "pan_disposable/sld_friends", GADGET_SLIDER, &gh_pan_disposable_sld_friends},
        {"Finances", "pan_disposable/sld_girlfriend", GADGET_SLIDER, &gh_pan_disposable_sld_girlfriend},
        {"Finances", "pan_disposable/sld_lifestyle", GADGET_SLIDER, &gh_pan_disposable_sld_lifestyle},
        {"Finances", "pan_disposable/sld_charity", GADGET_SLIDER, &gh_pan_disposable_sld_charity},
        {"Finances", "pan_disposable/lbl_familynum", GADGET_LABEL, &gh_pan_disposable_lbl_familynum},
        {"Finances", "pan_disposable/lbl_friendsnum", GADGET_LABEL, &gh_pan_disposable_lbl_friendsnum},
        {"Finances", "pan_disposable/lbl_girlfriendnum", GADGET_LABEL, &gh_pan_disposable_lbl_girlfriendnum},
        {"Finances", "pan_disposable/lbl_lifestylenum", GADGET_LABEL, &gh_pan_disposable_lbl_lifestylenum},
        {"Finances", "pan_disposable/lbl_charitynum", GADGET_LABEL, &gh_pan_disposable_lbl_charitynum},
        {"Finances", "pan_disposable/prg_spendtotal", GADGET_PROGRESSBAR, &gh_pan_disposable_prg_spendtotal},
        {"Finances", "pan_disposable/lbl_totalspend1", GADGET_LABEL, &gh_pan_disposable_lbl_totalspend1},
        {"Finances", "pan_disposable/lbl_totalspend2", GADGET_LABEL, &gh_pan_disposable_lbl_totalspend2},
        {"Finances", "pan_disposable/lbl_totalsave1", GADGET_LABEL, &gh_pan_disposable_lbl_totalsave1},
        {"Finances", "pan_disposable/lbl_totalsave2", GADGET_LABEL, &gh_pan_disposable_lbl_totalsave2},
        {"Finances", "pan_finances", GADGET_PANEL, &gh_pan_finances},
        {"Finances", "pan_finances/tbl_finances", GADGET_TABLE, &gh_pan_finances_tbl_finances},
        {"Finances", "pan_finances/lbl_total", GADGET_LABEL, &gh_pan_finances_lbl_total},
        {"Finances", "pan_shop/lbl_title", GADGET_LABEL, &gh_pan_shop_lbl_title},
        {"Finances", "pan_shop/tbl_shopitems", GADGET_TABLE, &gh_pan_shop_tbl_shopitems},
        {"Finances", "pan_shop/btn_itemtype", GADGET_BUTTON, &gh_pan_shop_btn_itemtype},
        {"Finances", "pan_shop/btn_itembuy", GADGET_BUTTON, &gh_pan_shop_btn_itembuy},
        {"Finances", "pan_shop/btn_itemsell", GADGET_BUTTON, &gh_pan_shop_btn_itemsell},
        {"Finances", "pan_sponsors", GADGET_PANEL, &gh_pan_sponsors},
        {"Finances", "pan_sponsors/tbl_sponsors", GADGET_TABLE, &gh_pan_sponsors_tbl_sponsors},
        {"Finances", "pan_sponsors/lbl_total", GADGET_LABEL, &gh_pan_sponsors_lbl_total},
        {"Finances", "pan_lifestyle/prg_lifestyle", GADGET_PROGRESSBAR, &gh_pan_lifestyle_prg_lifestyle},
        {"Finances", "pan_lifestyle/lbl_lifestyle", GADGET_LABEL, &gh_pan_lifestyle_lbl_lifestyle},
        {"Finances", "pan_assets/lbl_cash1", GADGET_LABEL, &gh_pan_assets_lbl_cash1},
        {"Finances", "pan_assets/lbl_vehicles1", GADGET_LABEL, &gh_pan_assets_lbl_vehicles1},
        {"Finances", "pan_assets/lbl_properties1", GADGET_LABEL, &gh_pan_assets_lbl_properties1},
        {"Finances", "pan_assets/lbl_assets1", GADGET_LABEL, &gh_pan_assets_lbl_assets1},
        {"Finances", "pan_assets/lbl_cash2", GADGET_LABEL, &gh_pan_assets_lbl_cash2},
        {"Finances", "pan_assets/lbl_vehicles2", GADGET_LABEL, &gh_pan_assets_lbl_vehicles2},
        {"Finances", "pan_assets/lbl_properties2", GADGET_LABEL, &gh_pan_assets_lbl_properties2},
        {"Finances", "pan_assets/lbl_assets2", GADGET_LABEL, &gh_pan_assets_lbl_assets2},
        {"Relations", "relations_boss", GADGET_PANEL, &gh_relations_boss},
        {"Relations", "relations_boss/prg_boss", GADGET_PROGRESSBAR, &gh_relations_boss_prg_boss},
        {"Relations", "relations_boss/cmb_action", GADGET_COMBOBOX, &gh_relations_boss_cmb_action},
        {"Relations", "relations_team", GADGET_PANEL, &gh_relations_team},
        {"Relations", "relations_team/prg_team", GADGET_PROGRESSBAR, &gh_relations_team_prg_team},
        {"Relations", "relations_team/btn_action", GADGET_BUTTON, &gh_relations_team_btn_action},
        {"Relations", "relations_team/cmb_action", GADGET_COMBOBOX, &gh_relations_team_cmb_action},
        {"Relations", "relations_fans", GADGET_PANEL, &gh_relations_fans},
        {"Relations", "relations_fans/prg_fans", GADGET_PROGRESSBAR, &gh_relations_fans_prg_fans},
        {"Relations", "relations_fans/btn_action", GADGET_BUTTON, &gh_relations_fans_btn_action},
        {"Relations", "relations_fans/cmb_action", GADGET_COMBOBOX, &gh_relations_fans_cmb_action},
        {"Relations", "relations_sponsors", GADGET_PANEL, &gh_relations_sponsors},
        {"Relations", "relations_sponsors/prg_sponsors", GADGET_PROGRESSBAR, &gh_relations_sponsors_prg_sponsors},
        {"Relations", "relations_family", GADGET_PANEL, &gh_relations_family},
        {"Relations", "relations_family/prg_family", GADGET_PROGRESSBAR, &gh_relations_family_prg_family},
        {"Relations", "relations_friends", GADGET_PANEL, &gh_relations_friends},
        {"Relations", "relations_friends/prg_friends", GADGET_PROGRESSBAR, &gh_relations_friends_prg_friends},
        {"Relations", "relations_girlfriend", GADGET_PANEL, &gh_relations_girlfriend},
        {"Relations", "relations_girlfriend/prg_girlfriend", GADGET_PROGRESSBAR,
         &gh_relations_girlfriend_prg_girlfriend},
        {"Relations", "relations_girlfriend/btn_action", GADGET_BUTTON, &gh_relations_girlfriend_btn_action},
        {"Relations", "relations_media", GADGET_PANEL, &gh_relations_media},
        {"Relations", "relations_media/prg_media", GADGET_PROGRESSBAR, &gh_relations_media_prg_media},
        {"Relations", "relations_Sponsors/cmb_action", GADGET_COMBOBOX, &gh_relations_sponsors_cmb_action},
        {"Relations", "relations_Family/btn_action", GADGET_BUTTON, &gh_relations_family_btn_action},
        {"Relations", "relations_Friends/btn_action", GADGET_BUTTON, &gh_relations_friends_btn_action},
        {"Relations", "relations_Media/cmb_action", GADGET_COMBOBOX, &gh_relations_media_cmb_action},
        {"Relations", "relations_Boss/btn_view", GADGET_BUTTON, &gh_relations_boss_btn_view},
        {"Relations", "relations_Boss/lbl_name", GADGET_LABEL, &gh_relations_boss_lbl_name},
        {"Relations", "relations_Girlfriend/cmb_action", GADGET_COMBOBOX, &gh_relations_girlfriend_cmb_action},
        {"Relations", "relations_Girlfriend/btn_view", GADGET_BUTTON, &gh_relations_girlfriend_btn_view},
        {"Relations", "relations_Girlfriend/lbl_name", GADGET_LABEL, &gh_relations_girlfriend_lbl_name},
        {"Incidents", "navpanelincident", GADGET_PANEL, &gh_navpanelincident},
        {"Incidents", "pan_incident/lbl_description", GADGET_LABEL, &gh_pan_incident_lbl_description},
        {"Incidents", "pan_incident/btn_option1", GADGET_BUTTON, &gh_pan_incident_btn_option1},
        {"Incidents", "pan_incident/btn_option2", GADGET_BUTTON, &gh_pan_incident_btn_option2},
        {"Incidents", "pan_incident/btn_option3", GADGET_BUTTON, &gh_pan_incident_btn_option3},
        {"Incidents", "pan_incident/btn_option4", GADGET_BUTTON, &gh_pan_incident_btn_option4},
        {"Incidents", "pan_relationsall", GADGET_PANEL, &gh_pan_relationsall},
        {"Incidents", "pan_relationsall/prg_boss", GADGET_PROGRESSBAR, &gh_pan_relationsall_prg_boss},
        {"Incidents", "pan_relationsall/prg_team", GADGET_PROGRESSBAR, &gh_pan_relationsall_prg_team},
        {"Incidents", "pan_relationsall/prg_fans", GADGET_PROGRESSBAR, &gh_pan_relationsall_prg_fans},
        {"Incidents", "pan_relationsall/prg_sponsors", GADGET_PROGRESSBAR, &gh_pan_relationsall_prg_sponsors},
        {"Incidents", "pan_relationsall/prg_media", GADGET_PROGRESSBAR, &gh_pan_relationsall_prg_media},
        {"Incidents", "pan_relationsall/prg_family", GADGET_PROGRESSBAR, &gh_pan_relationsall_prg_family},
        {"Incidents", "pan_relationsall/prg_friends", GADGET_PROGRESSBAR, &gh_pan_relationsall_prg_friends},
        {"Incidents", "pan_relationsall/prg_girlfriend", GADGET_PROGRESSBAR, &gh_pan_relationsall_prg_girlfriend},
        {"Contracts", "pan_contractoffer/prg_name", GADGET_PROGRESSBAR, &gh_pan_contractoffer_prg_name},
        {"Contracts", "pan_contractoffer/prg_length", GADGET_PROGRESSBAR, &gh_pan_contractoffer_prg_length},
        {"Contracts", "pan_contractoffer/prg_wage", GADGET_PROGRESSBAR, &gh_pan_contractoffer_prg_wage},
        {"Contracts", "pan_contractoffer/prg_bonus1", GADGET_PROGRESSBAR, &gh_pan_contractoffer_prg_bonus1},
        {"Contracts", "pan_contractoffer/prg_bonus2", GADGET_PROGRESSBAR, &gh_pan_contractoffer_prg_bonus2},
        {"Contracts", "pan_contractoffer/prg_bonus3", GADGET_PROGRESSBAR, &gh_pan_contractoffer_prg_bonus3},
        {"Contracts", "pan_contractoffer/lbl_title", GADGET_LABEL, &gh_pan_contractoffer_lbl_title},
        {"Contracts", "pan_contractoffer/lbl_length", GADGET_LABEL, &gh_pan_contractoffer_lbl_length},
        {"Contracts", "pan_contractoffer/lbl_wage", GADGET_LABEL, &gh_pan_contractoffer_lbl_wage},
        {"Contracts", "pan_contractoffer/lbl_bonus1", GADGET_LABEL, &gh_pan_contractoffer_lbl_bonus1},
        {"Contracts", "pan_contractoffer/lbl_bonus2", GADGET_LABEL, &gh_pan_contractoffer_lbl_bonus2},
        {"Contracts", "pan_contractoffer/lbl_bonus3", GADGET_LABEL, &gh_pan_contractoffer_lbl_bonus3},
        {"Contracts", "pan_contractoffer/cmb_length", GADGET_COMBOBOX, &gh_pan_contractoffer_cmb_length},
        {"Contracts", "pan_contractoffer/cmb_wage", GADGET_COMBOBOX, &gh_pan_contractoffer_cmb_wage},
        {"Contracts", "pan_contractoffer/cmb_bonus1", GADGET_COMBOBOX, &gh_pan_contractoffer_cmb_bonus1},
        {"Contracts", "pan_contractoffer/cmb_bonus2", GADGET_COMBOBOX, &gh_pan_contractoffer_cmb_bonus2},
        {"Contracts", "pan_contractoffer/cmb_bonus3", GADGET_COMBOBOX, &gh_pan_contractoffer_cmb_bonus3},
        {"Contracts", "pan_contractoffer/btn_reset", GADGET_BUTTON, &gh_pan_contractoffer_btn_reset},
        {"Contracts", "pan_contractoffer/lbl_nation", GADGET_LABEL, &gh_pan_contractoffer_lbl_nation},
        {"Contracts", "navpanelcontract", GADGET_PANEL, &gh_navpanelcontract},
        {"Contracts", "navpanelcontract/btn_reject", GADGET_BUTTON, &gh_navpanelcontract_btn_reject},
        {"Contracts", "navpanelcontract/btn_negotiate", GADGET_BUTTON, &gh_navpanelcontract_btn_negotiate},
        {"Contracts", "navpanelcontract/btn_accept", GADGET_BUTTON, &gh_navpanelcontract_btn_accept},
        {"Contracts", "navpanelcontract/btn_exit", GADGET_BUTTON, &gh_navpanelcontract_btn_exit},
        {"Contracts", "navpanelcontract/btn_prev", GADGET_BUTTON, &gh_navpanelcontract_btn_prev},
        {"Contracts", "navpanelcontract/btn_next", GADGET_BUTTON, &gh_navpanelcontract_btn_next},
        {"Startgame", "copyrightpanel", GADGET_PANEL, &gh_copyrightpanel},
        {"Startgame", "copyrightpanel/company", GADGET_LABEL, &gh_copyrightpanel_company},
        {"Startgame", "starttitlepanel/lbl_version", GADGET_LABEL, &gh_starttitlepanel_lbl_version},
        {"Startgame", "startexitpanel", GADGET_PANEL, &gh_startexitpanel},
        {"Startgame", "startpanel/btn_newgame", GADGET_BUTTON, &gh_startpanel_btn_newgame},
        {"Startgame", "startpanel/btn_loadgame", GADGET_BUTTON, &gh_startpanel_btn_loadgame},
        {"Startgame", "startpanel/btn_quickmatch", GADGET_BUTTON, &gh_startpanel_btn_quickmatch},
        {"Startgame", "startpanel/btn_replays", GADGET_BUTTON, &gh_startpanel_btn_replays},
        {"Startgame", "loadgamepanel", GADGET_PANEL, &gh_loadgamepanel},
        {"Startgame", "loadgamepanel/btn_loadgame", GADGET_BUTTON, &gh_loadgamepanel_btn_loadgame},
        {"Startgame", "loadgamepanel/tbl_load", GADGET_TABLE, &gh_loadgamepanel_tbl_load},
        {"Startgame", "loadgamepanel/btn_delgame", GADGET_BUTTON, &gh_loadgamepanel_btn_delgame},
        {"Startgame", "replayspanel", GADGET_PANEL, &gh_replayspanel},
        {"Startgame", "replayspanel/btn_loadreplay", GADGET_BUTTON, &gh_replayspanel_btn_loadreplay},
        {"Startgame", "replayspanel/tbl_replays", GADGET_TABLE, &gh_replayspanel_tbl_replays},
        {"Startgame", "replayspanel/btn_delreplay", GADGET_BUTTON, &gh_replayspanel_btn_delreplay},
        {"Startgame", "replayspanel/btn_gotm", GADGET_BUTTON, &gh_replayspanel_btn_gotm},
        {"Startgame", "quickmatchpanel", GADGET_PANEL, &gh_quickmatchpanel},
        {"Startgame", "quickmatchpanel/cmb_nation1", GADGET_COMBOBOX, &gh_quickmatchpanel_cmb_nation1},
        {"Startgame", "quickmatchpanel/cmb_nation2", GADGET_COMBOBOX, &gh_quickmatchpanel_cmb_nation2},
        {"Startgame", "quickmatchpanel/cmb_division1", GADGET_COMBOBOX, &gh_quickmatchpanel_cmb_division1},
        {"Startgame", "quickmatchpanel/cmb_division2", GADGET_COMBOBOX, &gh_quickmatchpanel_cmb_division2},
        {"Startgame", "quickmatchpanel/cmb_club1", GADGET_COMBOBOX, &gh_quickmatchpanel_cmb_club1},
        {"Startgame", "quickmatchpanel/cmb_club2", GADGET_COMBOBOX, &gh_quickmatchpanel_cmb_club2},
        {"Startgame", "quickmatchpanel/btn_quickmatchplay", GADGET_BUTTON, &gh_quickmatchpanel_btn_quickmatchplay},
        {"Startgame", "quickmatchpanel/btn_intclub1", GADGET_BUTTON, &gh_quickmatchpanel_btn_intclub1},
        {"Startgame", "quickmatchpanel/btn_intclub2", GADGET_BUTTON, &gh_quickmatchpanel_btn_intclub2},
        {"NewPlayer1", "playbuttonpanel/btn_fwd", GADGET_BUTTON, &gh_playbuttonpanel_btn_fwd},
        {"NewPlayer1", "playbuttonpanel/btn_back", GADGET_BUTTON, &gh_playbuttonpanel_btn_back},
        {"NewPlayer1", "newplayerpanel1/lbl_fname", GADGET_LABEL, &gh_newplayerpanel1_lbl_fname},
        {"NewPlayer1", "newplayerpanel1/lbl_lname", GADGET_LABEL, &gh_newplayerpanel1_lbl_lname},
        {"NewPlayer1", "newplayerpanel1/lbl_nname", GADGET_LABEL, &gh_newplayerpanel1_lbl_nname},
        {"NewPlayer1", "newplayerpanel1/lbl_firstnat", GADGET_LABEL, &gh_newplayerpanel1_lbl_firstnat},
        {"NewPlayer1", "newplayerpanel1/lbl_dob", GADGET_LABEL, &gh_newplayerpanel1_lbl_dob},
        {"NewPlayer1", "newplayerpanel1/lbl_birthplace", GADGET_LABEL, &gh_newplayerpanel1_lbl_birthplace},
        {"NewPlayer1", "newplayerpanel1/txt_fname", GADGET_TEXTFIELD, &gh_newplayerpanel1_txt_fname},
        {"NewPlayer1", "newplayerpanel1/txt_lname", GADGET_TEXTFIELD, &gh_newplayerpanel1_txt_lname},
        {"NewPlayer1", "newplayerpanel1/txt_nname", GADGET_TEXTFIELD, &gh_newplayerpanel1_txt_nname},
        {"NewPlayer1", "newplayerpanel1/cmb_firstnat", GADGET_COMBOBOX, &gh_newplayerpanel1_cmb_firstnat},
        {"NewPlayer1", "newplayerpanel1/cmb_dobday", GADGET_COMBOBOX, &gh_newplayerpanel1_cmb_dobday},
        {"NewPlayer1", "newplayerpanel1/cmb_dobmonth", GADGET_COMBOBOX, &gh_newplayerpanel1_cmb_dobmonth},
        {"NewPlayer1", "newplayerpanel1/txt_birthplace", GADGET_TEXTFIELD, &gh_newplayerpanel1_txt_birthplace},
        {"NewPlayer1", "newplayerpanel1/cmb_age", GADGET_COMBOBOX, &gh_newplayerpanel1_cmb_age},
        {"NewPlayer1", "newplayerpanel1/btn_diff1", GADGET_BUTTON, &gh_newplayerpanel1_btn_diff1},
        {"NewPlayer1", "newplayerpanel1/btn_diff2", GADGET_BUTTON, &gh_newplayerpanel1_btn_diff2},
        {"NewPlayer1", "newplayerpanel1/btn_diff3", GADGET_BUTTON, &gh_newplayerpanel1_btn_diff3},
        {"NewPlayer2", "newplayerpanel2/lbl_foot", GADGET_LABEL, &gh_newplayerpanel2_lbl_foot},
        {"NewPlayer2", "newplayerpanel2/lbl_position", GADGET_LABEL, &gh_newplayerpanel2_lbl_position},
        {"NewPlayer2", "newplayerpanel2/lbl_side", GADGET_LABEL, &gh_newplayerpanel2_lbl_side},
        {"NewPlayer2", "newplayerpanel2/cmb_foot", GADGET_COMBOBOX, &gh_newplayerpanel2_cmb_foot},
        {"NewPlayer2", "newplayerpanel2/cmb_position", GADGET_COMBOBOX, &gh_newplayerpanel2_cmb_position},
        {"NewPlayer2", "newplayerpanel2/cmb_position2", GADGET_COMBOBOX, &gh_newplayerpanel2_cmb_position2},
        {"NewPlayer2", "newplayerpanel2/cmb_side", GADGET_COMBOBOX, &gh_newplayerpanel2_cmb_side},
        {"NewPlayer2", "newplayerpanel2/cmb_squadno", GADGET_COMBOBOX, &gh_newplayerpanel2_cmb_squadno},
        {"NewPlayer3", "newplayerpanel3/lbl_haircol", GADGET_LABEL, &gh_newplayerpanel3_lbl_haircol},
        {"NewPlayer3", "newplayerpanel3/lbl_hairstyle", GADGET_LABEL, &gh_newplayerpanel3_lbl_hairstyle},
        {"NewPlayer3", "newplayerpanel3/lbl_skin", GADGET_LABEL, &gh_newplayerpanel3_lbl_skin},
        {"NewPlayer3", "newplayerpanel3/lbl_eye", GADGET_LABEL, &gh_newplayerpanel3_lbl_eye},
        {"NewPlayer3", "newplayerpanel3/lbl_weightkg", GADGET_LABEL, &gh_newplayerpanel3_lbl_weightkg},
        {"NewPlayer3", "newplayerpanel3/lbl_heightcm", GADGET_LABEL, &gh_newplayerpanel3_lbl_heightcm},
        {"NewPlayer3", "newplayerpanel3/cmb_haircol", GADGET_COMBOBOX, &gh_newplayerpanel3_cmb_haircol},
        {"NewPlayer3", "newplayerpanel3/cmb_hairstyle", GADGET_COMBOBOX, &gh_newplayerpanel3_cmb_hairstyle},
        {"NewPlayer3", "newplayerpanel3/cmb_skin", GADGET_COMBOBOX, &gh_newplayerpanel3_cmb_skin},
        {"NewPlayer3", "newplayerpanel3/cmb_eye", GADGET_COMBOBOX, &gh_newplayerpanel3_cmb_eye},
        {"NewPlayer3", "newplayerpanel3/sld_height", GADGET_SLIDER, &gh_newplayerpanel3_sld_height},
        {"NewPlayer3", "newplayerpanel3/sld_weight", GADGET_SLIDER, &gh_newplayerpanel3_sld_weight},
        {"NewPlayer3", "newplayerpanel3/prg_maxpace", GADGET_PROGRESSBAR, &gh_newplayerpanel3_prg_maxpace},
        {"NewPlayer3", "newplayerpanel3/prg_maxaccel", GADGET_PROGRESSBAR, &gh_newplayerpanel3_prg_maxaccel},
        {"NewPlayer3", "newplayerpanel3/prg_maxstrength", GADGET_PROGRESSBAR, &gh_newplayerpanel3_prg_maxstrength},
        {"NewPlayer4", "newplayerpanel4/cmb_clubnat", GADGET_COMBOBOX, &gh_newplayerpanel4_cmb_clubnat},
        {"NewPlayer4", "newplayerpanel4/cmb_clubdiv", GADGET_COMBOBOX, &gh_newplayerpanel4_cmb_clubdiv},
        {"NewPlayer4", "newplayerpanel4/cmb_clubteam", GADGET_COMBOBOX, &gh_newplayerpanel4_cmb_clubteam},
        {"NewPlayer4", "newplayerpanel4/cmb_favclubnat", GADGET_COMBOBOX, &gh_newplayerpanel4_cmb_favclubnat},
        {"NewPlayer4", "newplayerpanel4/cmb_favclubdiv", GADGET_COMBOBOX, &gh_newplayerpanel4_cmb_favclubdiv},
        {"NewPlayer4", "newplayerpanel4/cmb_favclubteam", GADGET_COMBOBOX, &gh_newplayerpanel4_cmb_favclubteam},
        {"NewPlayer4", "newplayerpanel4/cmb_hateclubnat", GADGET_COMBOBOX, &gh_newplayerpanel4_cmb_hateclubnat},
        {"NewPlayer4", "newplayerpanel4/cmb_hateclubdiv", GADGET_COMBOBOX, &gh_newplayerpanel4_cmb_hateclubdiv},
        {"NewPlayer4", "newplayerpanel4/cmb_hateclubteam", GADGET_COMBOBOX, &gh_newplayerpanel4_cmb_hateclubteam},
        {"NewPlayer5", "pan_selectleagues", GADGET_PANEL, &gh_pan_selectleagues},
        {"NewPlayer5", "pan_selectleagues/tbl_include", GADGET_TABLE, &gh_pan_selectleagues_tbl_include},
        {"NewPlayer5", "pan_selectleagues/tbl_reject", GADGET_TABLE, &gh_pan_selectleagues_tbl_reject},
        {"NewPlayer5", "pan_selectleagues/chk_quickdb", GADGET_CHECKBOX, &gh_pan_selectleagues_chk_quickdb},
        {"NewPlayer6", "newplayerpanel6/lbl_ego", GADGET_LABEL, &gh_newplayerpanel6_lbl_ego},
        {"NewPlayer6", "newplayerpanel6/lbl_intelligence", GADGET_LABEL, &gh_newplayerpanel6_lbl_intelligence},
        {"NewPlayer6", "newplayerpanel6/lbl_flamboyance", GADGET_LABEL, &gh_newplayerpanel6_lbl_flamboyance},
        {"NewPlayer6", "newplayerpanel6/cmb_ego", GADGET_COMBOBOX, &gh_newplayerpanel6_cmb_ego},
        {"NewPlayer6", "newplayerpanel6/cmb_intelligence", GADGET_COMBOBOX, &gh_newplayerpanel6_cmb_intelligence},
        {"NewPlayer6", "newplayerpanel6/cmb_flamboyance", GADGET_COMBOBOX, &gh_newplayerpanel6_cmb_flamboyance},
        {"NewPlayer7", "newplayerpanel7/cmb_preset", GADGET_COMBOBOX, &gh_newplayerpanel7_cmb_preset},
        {"NewPlayer7", "newplayerpanel7/lbl_fitness", GADGET_LABEL, &gh_newplayerpanel7_lbl_fitness},
        {"NewPlayer7", "newplayerpanel7/lbl_tactec", GADGET_LABEL, &gh_newplayerpanel7_lbl_tactec},
        {"NewPlayer7", "newplayerpanel7/lbl_skills", GADGET_LABEL, &gh_newplayerpanel7_lbl_skills},
        {"NewPlayer7", "newplayerpanel7/sld_pace", GADGET_SLIDER, &gh_newplayerpanel7_sld_pace},
        {"NewPlayer7", "newplayerpanel7/sld_accel", GADGET_SLIDER, &gh_newplayerpanel7_sld_accel},
        {"NewPlayer7", "newplayerpanel7/sld_strength", GADGET_SLIDER, &gh_newplayerpanel7_sld_strength},
        {"NewPlayer7", "newplayerpanel7/sld_stamina", GADGET_SLIDER, &gh_newplayerpanel7_sld_stamina},
        {"NewPlayer7", "newplayerpanel7/sld_positioning", GADGET_SLIDER, &gh_newplayerpanel7_sld_positioning},
        {"NewPlayer7", "newplayerpanel7/sld_vision", GADGET_SLIDER, &gh_newplayerpanel7_sld_vision},
        {"NewPlayer7", "newplayerpanel7/sld_flair", GADGET_SLIDER, &gh_newplayerpanel7_sld_flair},
        {"NewPlayer7", "newplayerpanel7/sld_weakfoot", GADGET_SLIDER, &gh_newplayerpanel7_sld_weakfoot},
        {"NewPlayer7", "newplayerpanel7/sld_passing", GADGET_SLIDER, &gh_newplayerpanel7_sld_passing},
        {"NewPlayer7", "newplayerpanel7/sld_shooting", GADGET_SLIDER, &gh_newplayerpanel7_sld_shooting},
        {"NewPlayer7", "newplayerpanel7/sld_dribbling", GADGET_SLIDER, &gh_newplayerpanel7_sld_dribbling},
        {"NewPlayer7", "newplayerpanel7/sld_crossing", GADGET_SLIDER, &gh_newplayerpanel7_sld_crossing},
        {"NewPlayer7", "newplayerpanel7/sld_heading", GADGET_SLIDER, &gh_newplayerpanel7_sld_heading},
        {"NewPlayer7", "newplayerpanel7/sld_control", GADGET_SLIDER, &gh_newplayerpanel7_sld_control},
        {"NewPlayer7", "newplayerpanel7/sld_setpiece", GADGET_SLIDER, &gh_newplayerpanel7_sld_setpiece},
        {"NewPlayer7", "newplayerpanel7/sld_tackling", GADGET_SLIDER, &gh_newplayerpanel7_sld_tackling},
        {"NewPlayer7", "newplayerpanel7/prg_pace", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_pace},
        {"NewPlayer7", "newplayerpanel7/prg_accel", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_accel},
        {"NewPlayer7", "newplayerpanel7/prg_strength", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_strength},
        {"NewPlayer7", "newplayerpanel7/prg_stamina", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_stamina},
        {"NewPlayer7", "newplayerpanel7/prg_positioning", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_positioning},
        {"NewPlayer7", "newplayerpanel7/prg_vision", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_vision},
        {"NewPlayer7", "newplayerpanel7/prg_flair", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_flair},
        {"NewPlayer7", "newplayerpanel7/prg_weakfoot", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_weakfoot},
        {"NewPlayer7", "newplayerpanel7/prg_passing", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_passing},
        {"NewPlayer7", "newplayerpanel7/prg_shooting", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_shooting},
        {"NewPlayer7", "newplayerpanel7/prg_dribbling", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_dribbling},
        {"NewPlayer7", "newplayerpanel7/prg_crossing", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_crossing},
        {"NewPlayer7", "newplayerpanel7/prg_heading", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_heading},
        {"NewPlayer7", "newplayerpanel7/prg_control", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_control},
        {"NewPlayer7", "newplayerpanel7/prg_setpiece", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_setpiece},
        {"NewPlayer7", "newplayerpanel7/prg_tackling", GADGET_PROGRESSBAR, &gh_newplayerpanel7_prg_tackling},
        {"MessageBox", "pan_messageboxback", GADGET_PANEL, &gh_pan_messageboxback},
        {"MessageBox", "pan_messageboxfore", GADGET_PANEL, &gh_pan_messageboxfore},
        {"MessageBox", "pan_messageboxfore/lbl_Description", GADGET_LABEL, &gh_pan_messageboxfore_lbl_description},
        {"MessageBox", "pan_messageboxfore/btn_yes", GADGET_BUTTON, &gh_pan_messageboxfore_btn_yes},
        {"MessageBox", "pan_messageboxfore/btn_no", GADGET_BUTTON, &gh_pan_messageboxfore_btn_no},
        {"KitSelect", "kitselectpanel", GADGET_PANEL, &gh_kitselectpanel},
        {"KitSelect", "kitselectpanel/btn_changekits", GADGET_BUTTON, &gh_kitselectpanel_btn_changekits},
        {"KitSelect", "kitselectpanel/btn_controls1", GADGET_BUTTON, &gh_kitselectpanel_btn_controls1},
        {"KitSelect", "kitselectpanel/btn_controls2", GADGET_BUTTON, &gh_kitselectpanel_btn_controls2},
        {"Newspaper", "pan_NewsPaper", GADGET_PANEL, &gh_pan_newspaper},
        {"Newspaper", "newspapernavpanel", GADGET_PANEL, &gh_newspapernavpanel},
        {"Help", "pan_helpfore", GADGET_PANEL, &gh_pan_helpfore},
        {"Help", "pan_helpfore/lbl_page", GADGET_LABEL, &gh_pan_helpfore_lbl_page},
        {"Help", "pan_helpfore/btn_prev", GADGET_BUTTON, &gh_pan_helpfore_btn_prev},
        {"Help", "pan_helpfore/btn_ok", GADGET_BUTTON, &gh_pan_helpfore_btn_ok},
        {"Help", "pan_helpfore/btn_next", GADGET_BUTTON, &gh_pan_helpfore_btn_next},
        {"Help", "pan_helpfore/btn_onlinehelp", GADGET_BUTTON, &gh_pan_helpfore_btn_onlinehelp},
        {"Help", "leaderboardpanel", GADGET_PANEL, &gh_leaderboardpanel},
        {"Help", "leaderboardpanel/tbl_leaderboard", GADGET_TABLE, &gh_leaderboardpanel_tbl_leaderboard},
        {"Help", "leaderboardpanel/btn_online", GADGET_BUTTON, &gh_leaderboardpanel_btn_online},
        {"Help", "leaderboardpanel/cmb_sortby", GADGET_COMBOBOX, &gh_leaderboardpanel_cmb_sortby},
    };
    // The caller gets the table itself and not a copy. It is const, but the handles behind the
    // slots can still be changed through the rows.
    return kLookUps;
}

// Gives the second table, for gadgets that are listed by panel and name instead of by path. It
// gives ClearGadgetHandles the slots to empty and lets other code read a handle through
// TMadeGadget::Handle. Its rows have no part in LookUpStageGadgets, so a stage look-up neither
// fills nor empties them.
const std::vector<TMadeGadget>& MadeGadgets()
{
    static const std::vector<TMadeGadget> kMade = {
        {"Draw", "globestadium", "btn_GlobeStadium_Home", GADGET_BUTTON, &gh_globestadium_btn_globestadium_home},
        {"Draw", "globestadium", "can_GlobeStadiumImage1", GADGET_CANVAS, &gh_globestadium_can_globestadiumimage1},
        {"WindowHome", "navpanel", "btn_Play", GADGET_BUTTON, &gh_navpanel_btn_play},
        {"WindowHome", "navpanel", "btn_Cancel", GADGET_BUTTON, &gh_navpanel_btn_cancel},
        {"WindowHome", "navpanel", "btn_Contract", GADGET_BUTTON, &gh_navpanel_btn_contract},
        {"WindowHome", "navpanel", "btn_News", GADGET_BUTTON, &gh_navpanel_btn_news},
        {"WindowHome", "navpanel", "btn_Mail", GADGET_BUTTON, &gh_navpanel_btn_mail},
        {"WindowHome", "navpanel", "btn_Home", GADGET_BUTTON, &gh_navpanel_btn_home},
        {"WindowHome", "navpanel", "btn_Training", GADGET_BUTTON, &gh_navpanel_btn_training},
        {"WindowHome", "navpanel", "btn_Person", GADGET_BUTTON, &gh_navpanel_btn_person},
        {"WindowHome", "navpanel", "btn_Club", GADGET_BUTTON, &gh_navpanel_btn_club},
        {"WindowHome", "navpanel", "btn_Tournaments", GADGET_BUTTON, &gh_navpanel_btn_tournaments},
        {"WindowHome", "navpanel", "btn_Relations", GADGET_BUTTON, &gh_navpanel_btn_relations},
        {"WindowHome", "navpanel", "btn_Finances", GADGET_BUTTON, &gh_navpanel_btn_finances},
        {"WindowHome", "navpanel", "btn_Casino", GADGET_BUTTON, &gh_navpanel_btn_casino},
        {"WindowHome", "navpanel", "btn_Stable", GADGET_BUTTON, &gh_navpanel_btn_stable},
        {"WindowHome", "navpanel", "btn_Awards", GADGET_BUTTON, &gh_navpanel_btn_awards},
        {"WindowHome", "navpanel", "btn_Leaderboard", GADGET_BUTTON, &gh_navpanel_btn_leaderboard},
        {"WindowHome", "titlepanel", "btn_KRV4", GADGET_BUTTON, &gh_titlepanel_btn_krv4},
        {"WindowHome", "titlepanel", "btn_Search", GADGET_BUTTON, &gh_titlepanel_btn_search},
        {"WindowHome", "titlepanel", "btn_Options", GADGET_BUTTON, &gh_titlepanel_btn_options},
        {"WindowHome", "titlepanel", "btn_Help", GADGET_BUTTON, &gh_titlepanel_btn_help},
        {"WindowHome", "titlepanel", "btn_Quit", GADGET_BUTTON, &gh_titlepanel_btn_quit},
        {"WindowHome", "homenews", "btn_Trash", GADGET_BUTTON, &gh_homenews_btn_trash},
        {"Club", "clubprofile", "btn_ClubFixtures", GADGET_BUTTON, &gh_clubprofile_btn_clubfixtures},
        {"Club", "clubprofile", "btn_ClubStadium", GADGET_BUTTON, &gh_clubprofile_btn_clubstadium},
        {"Club", "clubprofile", "can_ClubImage", GADGET_CANVAS, &gh_clubprofile_can_clubimage},
        {"Club", "clubsquad", "btn_Squad_ProfPerson", GADGET_BUTTON, &gh_clubsquad_btn_squad_profperson},
        {"Club", "clubsquad", "btn_SqdExpand", GADGET_BUTTON, &gh_clubsquad_btn_sqdexpand},
        {"Club", "clubprofile", "can_ManagerImage", GADGET_CANVAS, &gh_clubprofile_can_managerimage},
        {"Person", "personprofile", "btn_PersonProfDetails", GADGET_BUTTON, &gh_personprofile_btn_personprofdetails},
        {"Person", "personprofile", "btn_PersonProfClub", GADGET_BUTTON, &gh_personprofile_btn_personprofclub},
        {"Person", "personprofile", "can_PlayerImage", GADGET_CANVAS, &gh_personprofile_can_playerimage},
        {"Options", "optionnavpanel", "btn_Play", GADGET_BUTTON, &gh_optionnavpanel_btn_play},
        {"Options", "optionpanelinterface", "can_OptionColour", GADGET_CANVAS,
         &gh_optionpanelinterface_can_optioncolour},
        {"SquadSelect", "tacticspanel", "can_TacticsPitch", GADGET_CANVAS, &gh_tacticspanel_can_tacticspitch},
        {"SquadSelect", "tacticspanel", "btn_TeamControl", GADGET_BUTTON, &gh_tacticspanel_btn_teamcontrol},
        {"Casino", "casinonavpanel", "btn_CasinoHome", GADGET_BUTTON, &gh_casinonavpanel_btn_casinohome},
        {"Casino", "casinonavpanel", "btn_BlackJack", GADGET_BUTTON, &gh_casinonavpanel_btn_blackjack},
        {"Casino", "casinonavpanel", "btn_Roulette", GADGET_BUTTON, &gh_casinonavpanel_btn_roulette},
        {"Casino", "casinonavpanel", "btn_Slots", GADGET_BUTTON, &gh_casinonavpanel_btn_slots},
        {"Match", "navpanelmatch", "btn_MatchPlay", GADGET_BUTTON, &gh_navpanelmatch_btn_matchplay},
        {"Match", "navpanelmatch", "btn_MatchQuit", GADGET_BUTTON, &gh_navpanelmatch_btn_matchquit},
        {"Match", "navpanelmatch", "btn_MatchOptions", GADGET_BUTTON, &gh_navpanelmatch_btn_matchoptions},
        {"Match", "navpanelmatch", "btn_MatchReplay", GADGET_BUTTON, &gh_navpanelmatch_btn_matchreplay},
        {"Match", "navpanelmatch", "btn_MatchRematch", GADGET_BUTTON, &gh_navpanelmatch_btn_matchrematch},
        {"Match", "navpanelmatch", "btn_MatchHelp", GADGET_BUTTON, &gh_navpanelmatch_btn_matchhelp},
        {"Match", "matchinfo", "btn_Match_SubOff", GADGET_BUTTON, &gh_matchinfo_btn_match_suboff},
        {"Match", "pan_TacticsDisplay", "can_TacticsDisplay", GADGET_CANVAS, &gh_pan_tacticsdisplay_can_tacticsdisplay},
        {"Stable", "stablenavpanel", "btn_StableHome", GADGET_BUTTON, &gh_stablenavpanel_btn_stablehome},
        {"Stable", "stablenavpanel", "btn_StablePlay", GADGET_BUTTON, &gh_stablenavpanel_btn_stableplay},
        {"Training", "trainingpanel2", "btn_Training_Indoor", GADGET_BUTTON, &gh_trainingpanel2_btn_training_indoor},
        {"Training", "trainingpanel2", "btn_Training_Shooting", GADGET_BUTTON,
         &gh_trainingpanel2_btn_training_shooting},
        {"Training", "trainingpanel2", "btn_Training_Passing", GADGET_BUTTON, &gh_trainingpanel2_btn_training_passing},
        {"Training", "trainingpanel2", "btn_Training_Heading", GADGET_BUTTON, &gh_trainingpanel2_btn_training_heading},
        {"Training", "trainingpanel2", "btn_Training_Outdoor", GADGET_BUTTON, &gh_trainingpanel2_btn_training_outdoor},
        {"Training", "trainingpanel2", "btn_Training_SetPieces", GADGET_BUTTON,
         &gh_trainingpanel2_btn_training_setpieces},
        {"Training", "trainingpanel2", "btn_Training_Dribbling", GADGET_BUTTON,
         &gh_trainingpanel2_btn_training_dribbling},
        {"Training", "trainingpanel2", "btn_Training_Tackling", GADGET_BUTTON,
         &gh_trainingpanel2_btn_training_tackling},
        {"Training", "personhealth2", "can_ImgDrugs", GADGET_CANVAS, &gh_personhealth2_can_imgdrugs},
        {"Training", "personhealth2", "can_ImgBooze", GADGET_CANVAS, &gh_personhealth2_can_imgbooze},
        {"Training", "personhealth2", "can_ImgNRG", GADGET_CANVAS, &gh_personhealth2_can_imgnrg},
        {"Relations", "relations_boss", "can_ImgBoss", GADGET_CANVAS, &gh_relations_boss_can_imgboss},
        {"Relations", "relations_team", "can_ImgTeam", GADGET_CANVAS, &gh_relations_team_can_imgteam},
        {"Relations", "relations_fans", "can_ImgFans", GADGET_CANVAS, &gh_relations_fans_can_imgfans},
        {"Relations", "relations_sponsors", "can_ImgSponsors", GADGET_CANVAS, &gh_relations_sponsors_can_imgsponsors},
        {"Relations", "relations_family", "can_ImgFamily", GADGET_CANVAS, &gh_relations_family_can_imgfamily},
        {"Relations", "relations_friends", "can_ImgFriends", GADGET_CANVAS, &gh_relations_friends_can_imgfriends},
        {"Relations", "relations_girlfriend", "can_ImgGirlfriend", GADGET_CANVAS,
         &gh_relations_girlfriend_can_imggirlfriend},
        {"Relations", "relations_media", "can_ImgMedia", GADGET_CANVAS, &gh_relations_media_can_imgmedia},
        {"Incidents", "navpanelincident", "btn_IncidentPlay", GADGET_BUTTON, &gh_navpanelincident_btn_incidentplay},
        {"Startgame", "copyrightpanel", "btn_Update", GADGET_BUTTON, &gh_copyrightpanel_btn_update[0]},
        {"Startgame", "copyrightpanel", "btn_Update", GADGET_BUTTON, &gh_copyrightpanel_btn_update[1]},
        {"Startgame", "copyrightpanel", "btn_Update", GADGET_BUTTON, &gh_copyrightpanel_btn_update[2]},
        {"Startgame", "copyrightpanel", "btn_Update", GADGET_BUTTON, &gh_copyrightpanel_btn_update[3]},
        {"Startgame", "copyrightpanel", "btn_Update", GADGET_BUTTON, &gh_copyrightpanel_btn_update[4]},
        {"Startgame", "startexitpanel", "btn_Exit", GADGET_BUTTON, &gh_startexitpanel_btn_exit},
        {"KitSelect", "kitselectpanel", "btn_JoyControl1", GADGET_BUTTON, &gh_kitselectpanel_btn_joycontrol1},
        {"KitSelect", "kitselectpanel", "btn_JoyControl2", GADGET_BUTTON, &gh_kitselectpanel_btn_joycontrol2},
        {"Newspaper", "newspapernavpanel", "btn_Play", GADGET_BUTTON, &gh_newspapernavpanel_btn_play},
        {"Newspaper", "pan_NewsPaper", "can_NewsPaper", GADGET_CANVAS, &gh_pan_newspaper_can_newspaper},
        {"Help", "pan_helpfore", "can_Help", GADGET_CANVAS, &gh_pan_helpfore_can_help},
    };
    // The reference stays valid until the program ends, so rows may be kept by address.
    return kMade;
}

// Fills the handle of this row from the GUI tree. The method can be const because it writes to the
// global behind the slot and not to the row. The result is dropped, so a failed look-up is seen
// only afterwards, as a null from Handle().
void TGadgetLookUp::LookUp() const { UseSlot(kind, slot, path); }

// Reads the handle without a search: the null path tells UseSlot to leave it as it is. The result
// is null if the gadget was not found or the handle has been cleared.
std::shared_ptr<vex_TGadget> TGadgetLookUp::Handle() const { return UseSlot(kind, slot, nullptr); }

// The same read for a made gadget. There is no LookUp() beside it here, so the call reports just
// what was put into the handle.
std::shared_ptr<vex_TGadget> TMadeGadget::Handle() const { return UseSlot(kind, slot, nullptr); }

// Gives a readable word for a kind, such as "progress bar" for GADGET_PROGRESSBAR. The text is a
// constant, so the caller doesn't free it.
const char* GadgetKindName(TGadgetKind kind)
{
    // The words stand in the order of the cases in OnSlot, from panel to canvas. The kind is used
    // as the index, so the order has to follow the values of TGadgetKind, counted from 0; a kind
    // put in the middle needs its word at the same place.
    static const char* const kNames[] = {"panel",  "label",  "button",    "combo box",  "table",
                                         "progress bar", "slider", "check box", "text field", "canvas"};
    // The index is not checked: kind must be one of the ten listed values.
    return kNames[kind];
}

// Fills the handles of one stage after its part of the GUI has been loaded. It can be called again
// for the same stage, and then each handle is replaced by what its path finds now, or becomes
// null. The gadgets must be in the tree before the call, since nothing is looked up later on
// demand.
void LookUpStageGadgets(const std::string& stage)
{
    // The whole table is searched on each call, so rows of a stage needn't stand together, though
    // they do. The comparison is exact, capitals included: "Startgame" fills its rows, whereas
    // "StartGame" would match none and return without a sign of it. Rows of other stages are left
    // as they are.
    for (const TGadgetLookUp& lookUp : GadgetLookUps())
        if (stage == lookUp.stage) lookUp.LookUp();
}

// Empties the handles of both tables, whatever their stage. Because each handle is an owner,
// gadgets taken out of the tree would live on for as long as a global still pointed at them.
// Afterwards every looked-up handle is null until its stage is looked up again, so code that uses
// handles has to allow for null in between.
void ClearGadgetHandles()
{
    // The looked-up handles go first, panels before their children in most cases. The order
    // doesn't matter to the handles, as resetting one doesn't touch another.
    for (const TGadgetLookUp& lookUp : GadgetLookUps()) ResetSlot(lookUp.kind, lookUp.slot);
    // The second pass is needed because made gadgets have no row in the first table. Without it
    // their buttons and canvases, among them the five elements of gh_copyrightpanel_btn_update,
    // would stay held.
    for (const TMadeGadget& made : MadeGadgets()) ResetSlot(made.kind, made.slot);
}
