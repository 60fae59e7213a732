// The gadget handles of the screens: every gadget the shell and the screens reach, looked up once at start-up
// by its path (or made there in code) and kept for the whole run. A handle is null when the skin lacks its
// gadget or gives it another kind; every use tolerates that.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

// Declares the gadget pointers that the screens share as globals, and the tables and functions
// that fill and empty them. A look-up row ties a stage, a path and a kind to the address of one
// handle; a gadget built in code has a row with a parent and a name instead. Data flows one way:
// the handles are emptied, the wiring fills them stage by stage, and the screens then read them,
// testing for null first. A filled handle shares ownership of its gadget and so keeps it alive
// until the handle is emptied or given another gadget.
class vex_TGadget;
// Bare class names are enough here, because a std::shared_ptr can be declared, copied, tested for
// null and emptied while its class is still incomplete. Calling a method through a handle, or
// converting a handle to a pointer to vex_TGadget, needs the full definition, so a source file
// that does either must include the gadget classes itself. Changing a gadget class therefore does
// not touch this header.
class vex_TPanel;
class vex_TLabel;
class vex_TButton;
class vex_TComboBox;
class vex_TTable;
class vex_TProgressBar;
class vex_TSlider;
class vex_TCheckBox;
class vex_TTextField;
// Canvas handles stand only in the "made in code" groups below, never among the looked-up ones.
// The other kind found in those groups is the button, so a made handle is either a vex_TButton or
// a vex_TCanvas.
class vex_TCanvas;

// Draw
extern std::shared_ptr<vex_TPanel> gh_globestadium;
// Handle names run gh_, then the panel, then the gadget on it: here the panel part is globestadium
// and the gadget part lbl_stadiumname. The name serves the reader alone. What a handle ends up
// holding is decided by the path in its look-up row, so renaming the variable does not point it at
// another gadget, and changing the path does so without any change here.
extern std::shared_ptr<vex_TLabel> gh_globestadium_lbl_stadiumname;
extern std::shared_ptr<vex_TLabel> gh_globestadium_lbl_capacity;
extern std::shared_ptr<vex_TLabel> gh_globestadium_lbl_clubnat;
// These lines declare and do not define. Each handle needs exactly one definition, in one source
// file and with the same type; a handle that is used but defined nowhere fails at link time. A new
// looked-up handle therefore takes three steps: the declaration here, the definition, and a row in
// the look-up table. Without the row it compiles and links but nothing in the look-ups will ever
// fill it.
extern std::shared_ptr<vex_TLabel> gh_globestadium_lbl_clubname;
// Draw: made in code
extern std::shared_ptr<vex_TButton> gh_globestadium_btn_globestadium_home;
// A handle of a "made in code" group has no path and is not among the look-ups, so
// LookUpStageGadgets leaves it as it was. It gets its gadget from the code that creates the
// gadget, and stays null until that has happened, even when the looked-up handles of the same
// screen are already filled.
extern std::shared_ptr<vex_TCanvas> gh_globestadium_can_globestadiumimage1;

// WindowHome
extern std::shared_ptr<vex_TPanel> gh_navpanel;
extern std::shared_ptr<vex_TPanel> gh_datepanel;
// Some names leave out the part that hints at the kind: this one and gh_datepanel_date are labels
// without "lbl". Take the kind from the declared type and not from the name, also when writing the
// handle's table row.
extern std::shared_ptr<vex_TLabel> gh_datepanel_day;
extern std::shared_ptr<vex_TLabel> gh_datepanel_date;
extern std::shared_ptr<vex_TPanel> gh_titlepanel;
extern std::shared_ptr<vex_TLabel> gh_titlepanel_lbl_title;
extern std::shared_ptr<vex_TProgressBar> gh_titlepanel_prg_title;
extern std::shared_ptr<vex_TPanel> gh_loadingpanel;
extern std::shared_ptr<vex_TProgressBar> gh_loadingpanel_prg_progress;
extern std::shared_ptr<vex_TPanel> gh_homenews;
extern std::shared_ptr<vex_TTable> gh_homenews_tbl_news;
// The homenews panel mixes both sources: these buttons are looked up, while gh_homenews_btn_trash
// further down is made in code. One being filled says nothing about the other, so a null test on
// the panel or on a neighbour does not cover them; test the very handle that is about to be used.
extern std::shared_ptr<vex_TButton> gh_homenews_btn_news_all;
extern std::shared_ptr<vex_TButton> gh_homenews_btn_news_personal;
extern std::shared_ptr<vex_TButton> gh_homenews_btn_news_transfers;
extern std::shared_ptr<vex_TButton> gh_homenews_btn_news_stable;
extern std::shared_ptr<vex_TButton> gh_homenews_btn_news_abilities;
// The homenews2 gadgets have handles though their panel has none. That works because every look-up
// starts from its own full path and not from the handle of the panel around it. The same holds for
// other panels below, such as tournamentselect, persondetails and startpanel.
extern std::shared_ptr<vex_TLabel> gh_homenews2_lbl_name;
extern std::shared_ptr<vex_TLabel> gh_homenews2_lbl_news;
extern std::shared_ptr<vex_TButton> gh_homenews2_btn_delete;
// WindowHome: made in code
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_play;
// The navpanel itself is looked up but its sixteen buttons are made in code, so they have rows
// with a parent and a name and not with a path. A change to the set of buttons has to be made in
// the creating code and its table as well as here. Compare gh_navpanelcontract below, whose
// buttons are looked up like the panel.
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_cancel;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_contract;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_news;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_mail;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_home;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_training;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_person;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_club;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_tournaments;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_relations;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_finances;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_casino;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_stable;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_awards;
extern std::shared_ptr<vex_TButton> gh_navpanel_btn_leaderboard;
// Handles of the titlepanel are spread over three groups: the label and the progress bar are
// looked up with WindowHome, these five buttons are made there, and five combo boxes are looked up
// with Person. Search by the prefix and not by the group when you need everything on one panel.
extern std::shared_ptr<vex_TButton> gh_titlepanel_btn_krv4;
extern std::shared_ptr<vex_TButton> gh_titlepanel_btn_search;
extern std::shared_ptr<vex_TButton> gh_titlepanel_btn_options;
extern std::shared_ptr<vex_TButton> gh_titlepanel_btn_help;
extern std::shared_ptr<vex_TButton> gh_titlepanel_btn_quit;
extern std::shared_ptr<vex_TButton> gh_homenews_btn_trash;

// Tournaments
extern std::shared_ptr<vex_TButton> gh_tournamentselect_btn_level;
extern std::shared_ptr<vex_TButton> gh_tournamentselect_btn_comptype;
extern std::shared_ptr<vex_TLabel> gh_tournamentselect_lbl_location;
// The combo boxes of this screen are spelled "combo" where others say "cmb", and its tables
// "table" where others say "tbl". The spelling has no effect on the look-up, but a text search for
// one form misses the other.
extern std::shared_ptr<vex_TComboBox> gh_tournamentselect_combo_location;
extern std::shared_ptr<vex_TComboBox> gh_tournamentselect_combo_competitions;
extern std::shared_ptr<vex_TPanel> gh_tournamentsleague;
extern std::shared_ptr<vex_TLabel> gh_tournamentsleague_title;
extern std::shared_ptr<vex_TLabel> gh_tournamentsleague_lblgroupno;
extern std::shared_ptr<vex_TTable> gh_tournamentsleague_table_league;
extern std::shared_ptr<vex_TButton> gh_tournamentsleague_btnleagueleft;
extern std::shared_ptr<vex_TButton> gh_tournamentsleague_btnleagueright;
extern std::shared_ptr<vex_TLabel> gh_tournamentsleague_promplace;
extern std::shared_ptr<vex_TTable> gh_tournamentsfixtures_table_fixtures;
extern std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btn_fixswitch;
extern std::shared_ptr<vex_TLabel> gh_tournamentsfixtures_lbl_view;
// The five endings start, left, current, right and end come back on the Fixtures screen as
// gh_fixturespanel_btnfixstart and so on. They are separate variables of the same type, so the
// compiler accepts one set in place of the other without complaint. Check the prefix when moving
// code between the two screens.
extern std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixstart;
extern std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixleft;
extern std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixcurrent;
extern std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixright;
extern std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixend;

// Club
extern std::shared_ptr<vex_TPanel> gh_clubprofile;
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_clubname;
extern std::shared_ptr<vex_TTable> gh_clubprofile_table_league;
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_divname;
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_lastopp;
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_nextopp;
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_managername;
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_class;
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_age;
// Four separate variables, numbered from 0, not an array: they cannot be indexed. Code that wants
// to loop over them must first collect the pointers itself, and should do so after the wiring,
// since a copy of a handle taken earlier stays null when the handle is filled later. The
// personprofile labels follow the same pattern. Most numbering elsewhere does not start at 0, as
// in btn_nudge1 or btn_option1.
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail0;
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail1;
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail2;
extern std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail3;
// The trio ego, flamboyance and intelligence exists as progress bars three times: on clubprofile,
// on clubpersonalities and on personprofile. All nine handles have the same type, so only the
// prefix tells which screen a value will appear on.
extern std::shared_ptr<vex_TProgressBar> gh_clubprofile_prg_ego;
extern std::shared_ptr<vex_TProgressBar> gh_clubprofile_prg_flamboyance;
extern std::shared_ptr<vex_TProgressBar> gh_clubprofile_prg_intelligence;
extern std::shared_ptr<vex_TPanel> gh_clubpersonalities;
extern std::shared_ptr<vex_TLabel> gh_clubpersonalities_lbl_harmony;
extern std::shared_ptr<vex_TProgressBar> gh_clubpersonalities_prg_ego;
extern std::shared_ptr<vex_TProgressBar> gh_clubpersonalities_prg_flamboyance;
extern std::shared_ptr<vex_TProgressBar> gh_clubpersonalities_prg_intelligence;
extern std::shared_ptr<vex_TPanel> gh_clubsquad;
extern std::shared_ptr<vex_TTable> gh_clubsquad_tbl_squad;
// The clubsquad gadgets are declared in two groups: the panel, the table, the filters and the pick
// button here, and the labels and combo boxes for fk, crn and pen under SquadSelect. Code that
// uses the whole panel depends on both sets having been filled.
extern std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_filterpos;
extern std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_filterside;
extern std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_view;
extern std::shared_ptr<vex_TButton> gh_clubsquad_btn_pickteam;
// Club: made in code
extern std::shared_ptr<vex_TButton> gh_clubprofile_btn_clubfixtures;
extern std::shared_ptr<vex_TButton> gh_clubprofile_btn_clubstadium;
extern std::shared_ptr<vex_TCanvas> gh_clubprofile_can_clubimage;
extern std::shared_ptr<vex_TButton> gh_clubsquad_btn_squad_profperson;
extern std::shared_ptr<vex_TButton> gh_clubsquad_btn_sqdexpand;
// Second canvas on clubprofile, next to gh_clubprofile_can_clubimage. Both have the same type and
// the same panel prefix, so swapping them compiles and merely puts each picture in the other's
// place.
extern std::shared_ptr<vex_TCanvas> gh_clubprofile_can_managerimage;

// Person
extern std::shared_ptr<vex_TPanel> gh_personprofile;
extern std::shared_ptr<vex_TLabel> gh_personprofile_lbl_name;
extern std::shared_ptr<vex_TLabel> gh_personprofile_lbl_class;
extern std::shared_ptr<vex_TLabel> gh_personprofile_lbl_age;
extern std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail0;
extern std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail1;
extern std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail2;
extern std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail3;
extern std::shared_ptr<vex_TProgressBar> gh_personprofile_prg_ego;
extern std::shared_ptr<vex_TProgressBar> gh_personprofile_prg_flamboyance;
extern std::shared_ptr<vex_TProgressBar> gh_personprofile_prg_intelligence;
extern std::shared_ptr<vex_TTable> gh_persondetails_tbl_playerdetails;
extern std::shared_ptr<vex_TComboBox> gh_persondetails_cmb_boots1;
extern std::shared_ptr<vex_TComboBox> gh_persondetails_cmb_boots2;
extern std::shared_ptr<vex_TComboBox> gh_persondetails_cmb_hair;
extern std::shared_ptr<vex_TTable> gh_personstats_tbl_playerstats;
extern std::shared_ptr<vex_TPanel> gh_personabilities;
extern std::shared_ptr<vex_TTable> gh_personabilities_tbl_playerabilities;
extern std::shared_ptr<vex_TLabel> gh_personabilities_lbl_skills;
extern std::shared_ptr<vex_TLabel> gh_personabilities_lbl_physical;
extern std::shared_ptr<vex_TLabel> gh_personabilities_lbl_tactec;
extern std::shared_ptr<vex_TLabel> gh_personabilities_lbl_mental;
extern std::shared_ptr<vex_TButton> gh_personabilities_btn_view;
// Twenty bars, tackling to aggression. The newplayerpanel7 screen has sliders and bars for sixteen
// of these, without potential, consistency, determination and aggression, and lists them in
// another order: it begins with pace where this list begins with tackling. It also says accel
// where this list says acceleration. Match the two sets by ability name, never by position.
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_tackling;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_shooting;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_passing;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_dribbling;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_heading;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_crossing;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_setpiece;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_control;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_pace;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_acceleration;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_strength;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_stamina;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_positioning;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_vision;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_flair;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_weakfoot;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_potential;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_consistency;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_determination;
extern std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_aggression;
extern std::shared_ptr<vex_TTable> gh_personcontract_tbl_contact;
// These seven bars are looked up here with Person, while the handles of the panels gh_personhealth
// and gh_personhealth2 stand under Training. Showing the panel and setting its bars therefore
// relies on handles from two groups, and each can be null on its own.
extern std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_energy;
extern std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_freetime;
extern std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_confidence;
extern std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_gambling;
extern std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_alcohol;
extern std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_drugs;
extern std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_injury;
// These five combo boxes carry the titlepanel prefix but belong to the Person group. The stage
// that fills a handle is the one given in its look-up row; the prefix of the name does not decide
// it.
extern std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_nation;
extern std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_division;
extern std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_club;
extern std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_player;
extern std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_action;
// Person: made in code
extern std::shared_ptr<vex_TButton> gh_personprofile_btn_personprofdetails;
extern std::shared_ptr<vex_TButton> gh_personprofile_btn_personprofclub;
extern std::shared_ptr<vex_TCanvas> gh_personprofile_can_playerimage;

// Options
extern std::shared_ptr<vex_TPanel> gh_optionnavpanel;
// Of the option pages, the interface page has a handle for its panel, while optionpanelsound and
// optionpanelgeneral are reached only through the gadgets on them. Code that shows or hides whole
// pages cannot treat the three alike through this header.
extern std::shared_ptr<vex_TPanel> gh_optionpanelinterface;
extern std::shared_ptr<vex_TCheckBox> gh_optionpanelinterface_chk_globe;
extern std::shared_ptr<vex_TComboBox> gh_optionpanelinterface_cmb_resetcolours;
extern std::shared_ptr<vex_TComboBox> gh_optionpanelinterface_cmb_colour;
extern std::shared_ptr<vex_TComboBox> gh_optionpanelinterface_cmb_alpha;
extern std::shared_ptr<vex_TCheckBox> gh_optionpanelinterface_chk_fullscreen;
extern std::shared_ptr<vex_TPanel> gh_savegamepanel;
extern std::shared_ptr<vex_TLabel> gh_savegamepanel_lbl_savename;
extern std::shared_ptr<vex_TButton> gh_savegamepanel_btn_saveas;
// The text field and the label share the ending savename and differ in the part before it, txt
// against lbl. The tacticspanel has a text field with that ending too, of the same type as this
// one, so the prefix is what keeps a save name and a tactic name apart.
extern std::shared_ptr<vex_TTextField> gh_savegamepanel_txt_savename;
extern std::shared_ptr<vex_TSlider> gh_optionpanelsound_sld_volumefx;
extern std::shared_ptr<vex_TSlider> gh_optionpanelsound_sld_volumemusic;
extern std::shared_ptr<vex_TLabel> gh_optionpanelgeneral_lbl_currency;
extern std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_currency;
extern std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_prefpos;
extern std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_prefside;
extern std::shared_ptr<vex_TLabel> gh_optionpanelgeneral_lbl_prefside;
extern std::shared_ptr<vex_TButton> gh_optionpanelgeneral_btn_results;
extern std::shared_ptr<vex_TCheckBox> gh_optionpanelgeneral_chk_trainingaction;
extern std::shared_ptr<vex_TCheckBox> gh_optionpanelgeneral_chk_buttontips;
extern std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_difficulty;
// Options: made in code
extern std::shared_ptr<vex_TButton> gh_optionnavpanel_btn_play;
extern std::shared_ptr<vex_TCanvas> gh_optionpanelinterface_can_optioncolour;

// Fixtures
extern std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixswitch;
// Together with the switch button above, this set mirrors the one on tournamentsfixtures, but the
// names are not built quite alike: btnfixswitch here, btn_fixswitch there. Deriving one name from
// the other by swapping the prefix does not work for that button.
extern std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixstart;
extern std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixleft;
extern std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixcurrent;
extern std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixright;
extern std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixend;
extern std::shared_ptr<vex_TLabel> gh_fixturespanel_date;
extern std::shared_ptr<vex_TTable> gh_fixturespanel_tbl_fixtures;
extern std::shared_ptr<vex_TComboBox> gh_fixturespanel_cmb_comp;

// SquadSelect
extern std::shared_ptr<vex_TPanel> gh_tacticspanel;
extern std::shared_ptr<vex_TComboBox> gh_tacticspanel_combo_tacselect;
extern std::shared_ptr<vex_TButton> gh_tacticspanel_btn_tacedit;
extern std::shared_ptr<vex_TTextField> gh_tacticspanel_txt_savename;
extern std::shared_ptr<vex_TButton> gh_tacticspanel_btn_tacsave;
extern std::shared_ptr<vex_TButton> gh_tacticspanel_btn_tacdelete;
extern std::shared_ptr<vex_TLabel> gh_tacticspanel_lbl_controlteam;
extern std::shared_ptr<vex_TLabel> gh_clubsquad_lbl_fk;
extern std::shared_ptr<vex_TLabel> gh_clubsquad_lbl_crn;
extern std::shared_ptr<vex_TLabel> gh_clubsquad_lbl_pen;
extern std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_freekicktaker;
extern std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_cornertaker;
extern std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_penaltytaker;
// From here to the end of the looked-up handles of this group come gadgets of the achievements and
// awards panels, which carry no squad or tactics prefix. Their panels have no handles of their
// own, so the tables, the label and the auction button are the only way to them here.
extern std::shared_ptr<vex_TLabel> gh_pan_achievements_lbl_desc;
extern std::shared_ptr<vex_TTable> gh_pan_achievements_tbl_achievements;
extern std::shared_ptr<vex_TTable> gh_pan_awardsclub_tbl_awardsclub;
extern std::shared_ptr<vex_TTable> gh_pan_awardsinternational_tbl_awardsinternational;
extern std::shared_ptr<vex_TTable> gh_pan_awardsshirts_tbl_awardsshirts;
extern std::shared_ptr<vex_TButton> gh_pan_awardsshirts_btn_auction;
// SquadSelect: made in code
extern std::shared_ptr<vex_TCanvas> gh_tacticspanel_can_tacticspitch;
extern std::shared_ptr<vex_TButton> gh_tacticspanel_btn_teamcontrol;

// Casino
extern std::shared_ptr<vex_TPanel> gh_casinonavpanel;
// Four combo boxes end in cmb_betamount: blackjack, roulette and the slot machine here, and the
// stableracepanel under Stable. They share one type, so reading the stake from the wrong game
// compiles and yields whatever that other box has selected.
extern std::shared_ptr<vex_TComboBox> gh_blackjackcontrolspanel_cmb_betamount;
extern std::shared_ptr<vex_TButton> gh_blackjackcontrolspanel_btn_hit;
extern std::shared_ptr<vex_TButton> gh_blackjackcontrolspanel_btn_hold;
extern std::shared_ptr<vex_TComboBox> gh_roulettecontrolspanel_cmb_betamount;
extern std::shared_ptr<vex_TLabel> gh_roulettecontrolspanel_lbl_bettotal;
extern std::shared_ptr<vex_TButton> gh_roulettecontrolspanel_btn_spin;
extern std::shared_ptr<vex_TButton> gh_roulettecontrolspanel_btn_clear;
extern std::shared_ptr<vex_TLabel> gh_rouletteballpanel_lbl_ball;
extern std::shared_ptr<vex_TPanel> gh_slotmachinecontrolspanel;
extern std::shared_ptr<vex_TComboBox> gh_slotmachinecontrolspanel_cmb_betamount;
extern std::shared_ptr<vex_TButton> gh_slotmachinecontrolspanel_btn_play;
extern std::shared_ptr<vex_TPanel> gh_slotmachinenudgespanel;
// The nudge gadgets are split over two panels: the three buttons on slotmachinenudgespanel and the
// label on slotmachinenudgecountpanel. Showing or hiding one panel handle does not cover the
// other, so code that turns the feature on or off has to deal with both.
extern std::shared_ptr<vex_TButton> gh_slotmachinenudgespanel_btn_nudge1;
extern std::shared_ptr<vex_TButton> gh_slotmachinenudgespanel_btn_nudge2;
extern std::shared_ptr<vex_TButton> gh_slotmachinenudgespanel_btn_nudge3;
extern std::shared_ptr<vex_TPanel> gh_slotmachinenudgecountpanel;
extern std::shared_ptr<vex_TLabel> gh_slotmachinenudgecountpanel_lbl_nudges;
// Casino: made in code
extern std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_casinohome;
extern std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_blackjack;
extern std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_roulette;
extern std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_slots;

// Match
extern std::shared_ptr<vex_TPanel> gh_navpanelmatch;
extern std::shared_ptr<vex_TPanel> gh_matchsquad1;
// The match screen keeps two sets with the suffixes 1 and 2: matchsquad1 and matchsquad2 with a
// panel, a table and a button each, then matchteampanel1 and matchteampanel2 with a panel and a
// label each. They are plain variables, so code that picks a set by number needs a branch, and
// both branches must stay in step when a gadget is added to one.
extern std::shared_ptr<vex_TTable> gh_matchsquad1_tbl_squad;
extern std::shared_ptr<vex_TButton> gh_matchsquad1_btn_viewsquad;
extern std::shared_ptr<vex_TPanel> gh_matchsquad2;
extern std::shared_ptr<vex_TTable> gh_matchsquad2_tbl_squad;
extern std::shared_ptr<vex_TButton> gh_matchsquad2_btn_viewsquad;
extern std::shared_ptr<vex_TLabel> gh_matchtimepanel_lbl_time;
extern std::shared_ptr<vex_TLabel> gh_matchtimepanel_lbl_state;
extern std::shared_ptr<vex_TPanel> gh_matchteampanel1;
extern std::shared_ptr<vex_TLabel> gh_matchteampanel1_lbl_team;
extern std::shared_ptr<vex_TPanel> gh_matchteampanel2;
extern std::shared_ptr<vex_TLabel> gh_matchteampanel2_lbl_team;
extern std::shared_ptr<vex_TPanel> gh_matchinfo;
extern std::shared_ptr<vex_TButton> gh_matchinfo_btn_viewstats;
extern std::shared_ptr<vex_TComboBox> gh_matchinfo_cmb_viewstatsclub;
extern std::shared_ptr<vex_TButton> gh_matchinfo_btn_swapshirt;
extern std::shared_ptr<vex_TTable> gh_matchinfo_tbl_matchinfo;
extern std::shared_ptr<vex_TTable> gh_matchinfo_tbl_playerstats;
extern std::shared_ptr<vex_TPanel> gh_matchdata;
extern std::shared_ptr<vex_TTable> gh_matchdata_tbl_matchdata;
extern std::shared_ptr<vex_TPanel> gh_pan_tacticsdisplay;
// The trainingsetup gadgets are listed with Match and not with Training. Its six buttons come in
// pairs, freekick, corner and penalty with 1 and 2, and all of them are looked up from paths.
extern std::shared_ptr<vex_TPanel> gh_trainingsetup;
extern std::shared_ptr<vex_TButton> gh_trainingsetup_btn_freekick1;
extern std::shared_ptr<vex_TButton> gh_trainingsetup_btn_freekick2;
extern std::shared_ptr<vex_TButton> gh_trainingsetup_btn_corner1;
extern std::shared_ptr<vex_TButton> gh_trainingsetup_btn_corner2;
extern std::shared_ptr<vex_TButton> gh_trainingsetup_btn_penalty1;
extern std::shared_ptr<vex_TButton> gh_trainingsetup_btn_penalty2;
// Match: made in code
extern std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchplay;
extern std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchquit;
extern std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchoptions;
extern std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchreplay;
extern std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchrematch;
extern std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchhelp;
extern std::shared_ptr<vex_TButton> gh_matchinfo_btn_match_suboff;
// The canvas is made in code while its panel, gh_pan_tacticsdisplay, is looked up. A filled panel
// handle thus does not prove that there is a canvas to draw on; test this one before drawing.
extern std::shared_ptr<vex_TCanvas> gh_pan_tacticsdisplay_can_tacticsdisplay;

// MatchOptions
extern std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_controls;
// Nine buttons, up to sprint, each have a label of the same ending further down, in the same
// order: btn_up goes with lbl_up, btn_sprint with lbl_sprint. The btn_controls button above them
// has no such partner. A new control needs both a button and a label, or the pairing breaks.
extern std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_up;
extern std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_right;
extern std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_down;
extern std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_left;
extern std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_shoot;
extern std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_pass;
extern std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_lob;
extern std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_call;
extern std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_sprint;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_up;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_right;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_down;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_left;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_shoot;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_pass;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_lob;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_call;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_sprint;
extern std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_receiverassist;
extern std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_autopass;
extern std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_manualmovement;
extern std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_manualkicks;
extern std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_dribblingadvanced;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscampanel_lbl_camposition;
// Camera settings pair a label with a control, but the control differs: camposition is a button,
// camheight and camangle are sliders. The camplayer check box has no label handle, nor have the
// three replay sliders on matchreplaycampanel.
extern std::shared_ptr<vex_TButton> gh_matchoptionscampanel_btn_camposition;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscampanel_lbl_camheight;
extern std::shared_ptr<vex_TSlider> gh_matchoptionscampanel_sld_camheight;
extern std::shared_ptr<vex_TLabel> gh_matchoptionscampanel_lbl_camangle;
extern std::shared_ptr<vex_TSlider> gh_matchoptionscampanel_sld_camangle;
extern std::shared_ptr<vex_TCheckBox> gh_matchoptionscampanel_chk_camplayer;
extern std::shared_ptr<vex_TSlider> gh_matchreplaycampanel_sld_replaycamdirection;
extern std::shared_ptr<vex_TSlider> gh_matchreplaycampanel_sld_replaycamheight;
extern std::shared_ptr<vex_TSlider> gh_matchreplaycampanel_sld_replaycamangle;
extern std::shared_ptr<vex_TButton> gh_matchreplaycampanel_btn_exitreplay;
extern std::shared_ptr<vex_TButton> gh_matchreplaycampanel_btn_savereplay;
extern std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls1;
extern std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls2;
extern std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls3;
extern std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls4;
extern std::shared_ptr<vex_TCheckBox> gh_matchreplaycampanel_chk_names;
extern std::shared_ptr<vex_TSlider> gh_matchoptionscursorspanel_sld_ballcursor;
extern std::shared_ptr<vex_TSlider> gh_matchoptionscursorspanel_sld_teammatecursor;
extern std::shared_ptr<vex_TButton> gh_matchoptionscursorspanel_btn_playernames;
extern std::shared_ptr<vex_TButton> gh_matchoptionscursorspanel_btn_radar;

// Search
extern std::shared_ptr<vex_TPanel> gh_searchresultpanel;
extern std::shared_ptr<vex_TTable> gh_searchresultpanel_tbl_searchresults;
extern std::shared_ptr<vex_TComboBox> gh_searchresultpanel_cmb_view;
// Paging here has four buttons, start, left, right and end, plus a label for the page. There is no
// "current" button as on the two fixtures screens, so paging code shared with those must allow for
// its absence.
extern std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchstart;
extern std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchleft;
extern std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchright;
extern std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchend;
extern std::shared_ptr<vex_TLabel> gh_searchresultpanel_lbl_searchpage;
extern std::shared_ptr<vex_TTextField> gh_searchfilterpanel_txt_filtername;
// The endings cmb_filterpos and cmb_filterside also occur on clubsquad. The two pairs are
// independent handles: setting or reading the filter on one screen leaves the other screen's combo
// boxes as they are.
extern std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterpos;
extern std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterside;
extern std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterage;
extern std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filtervalue;
extern std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterattribute;
extern std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterlow;
extern std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterhigh;
extern std::shared_ptr<vex_TButton> gh_searchfilterpanel_btn_remove;
extern std::shared_ptr<vex_TButton> gh_searchfilterpanel_btn_reset;
extern std::shared_ptr<vex_TButton> gh_searchfilterpanel_btn_search;
extern std::shared_ptr<vex_TTable> gh_searchfilterpanel_tbl_filters;

// Stable
extern std::shared_ptr<vex_TPanel> gh_stabletitlepanel;
// The stable screen has panel handles for the title, race and navigation panels, but none for
// stableownedpanel or stablebuypanel, whose tables, buttons and label are reached one by one.
extern std::shared_ptr<vex_TTable> gh_stableownedpanel_tbl_yourstable;
extern std::shared_ptr<vex_TLabel> gh_stableownedpanel_lbl_yourstable;
extern std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_stableincrease;
extern std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_sellhorse;
extern std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_treathorse;
extern std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_racehorse;
extern std::shared_ptr<vex_TTable> gh_stablebuypanel_tbl_forsale;
extern std::shared_ptr<vex_TButton> gh_stablebuypanel_btn_buyhorse;
extern std::shared_ptr<vex_TPanel> gh_stableracepanel;
extern std::shared_ptr<vex_TLabel> gh_stableracepanel_lbl_nextrace;
extern std::shared_ptr<vex_TTable> gh_stableracepanel_tbl_runners;
extern std::shared_ptr<vex_TComboBox> gh_stableracepanel_cmb_bettype;
extern std::shared_ptr<vex_TComboBox> gh_stableracepanel_cmb_betamount;
extern std::shared_ptr<vex_TButton> gh_stableracepanel_btn_bet;
extern std::shared_ptr<vex_TPanel> gh_stablenavpanel;
// Stable: made in code
extern std::shared_ptr<vex_TButton> gh_stablenavpanel_btn_stablehome;
extern std::shared_ptr<vex_TButton> gh_stablenavpanel_btn_stableplay;

// Training
extern std::shared_ptr<vex_TPanel> gh_trainingpanel;
// Eight looked-up buttons, two for each of pace, acceleration, strength and stamina. The eight
// buttons of trainingpanel2 are a different set: they are made in code and go by the kind of
// training. The similar prefixes differ by a single 2, so read them with care.
extern std::shared_ptr<vex_TButton> gh_trainingpanel_btn_pace1;
extern std::shared_ptr<vex_TButton> gh_trainingpanel_btn_pace2;
extern std::shared_ptr<vex_TButton> gh_trainingpanel_btn_acceleration1;
extern std::shared_ptr<vex_TButton> gh_trainingpanel_btn_acceleration2;
extern std::shared_ptr<vex_TButton> gh_trainingpanel_btn_strength1;
extern std::shared_ptr<vex_TButton> gh_trainingpanel_btn_strength2;
extern std::shared_ptr<vex_TButton> gh_trainingpanel_btn_stamina1;
extern std::shared_ptr<vex_TButton> gh_trainingpanel_btn_stamina2;
extern std::shared_ptr<vex_TPanel> gh_trainingpanel2;
extern std::shared_ptr<vex_TPanel> gh_trainingpanelabilitynews;
extern std::shared_ptr<vex_TTable> gh_trainingpanelabilitynews_tbl_abilitynews;
extern std::shared_ptr<vex_TPanel> gh_trainingchallenge;
extern std::shared_ptr<vex_TLabel> gh_trainingchallenge_lbl_title;
extern std::shared_ptr<vex_TLabel> gh_trainingchallenge_lbl_challenge;
extern std::shared_ptr<vex_TLabel> gh_trainingchallenge_lbl_tip;
extern std::shared_ptr<vex_TPanel> gh_personhealth;
extern std::shared_ptr<vex_TPanel> gh_personhealth2;
extern std::shared_ptr<vex_TButton> gh_personhealth2_btn_drugs_buy;
extern std::shared_ptr<vex_TButton> gh_personhealth2_btn_drugs_rehab;
extern std::shared_ptr<vex_TButton> gh_personhealth2_btn_alcohol_buy;
extern std::shared_ptr<vex_TButton> gh_personhealth2_btn_nrg_buy;
// Training: made in code
extern std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_indoor;
extern std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_shooting;
extern std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_passing;
extern std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_heading;
extern std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_outdoor;
extern std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_setpieces;
extern std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_dribbling;
extern std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_tackling;
// Three canvases made in code on a panel whose four buttons are looked up. The endings do not
// match one to one: drugs has two buttons, buy and rehab, and the canvas beside the alcohol button
// is called imgbooze.
extern std::shared_ptr<vex_TCanvas> gh_personhealth2_can_imgdrugs;
extern std::shared_ptr<vex_TCanvas> gh_personhealth2_can_imgbooze;
extern std::shared_ptr<vex_TCanvas> gh_personhealth2_can_imgnrg;

// Finances
extern std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_family;
// The five sliders and the five labels ending in "num" cover the same headings in the same order:
// family, friends, girlfriend, lifestyle, charity. So sld_family goes with lbl_familynum. A
// heading added to one list needs its partner in the other.
extern std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_friends;
extern std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_girlfriend;
extern std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_lifestyle;
extern std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_charity;
extern std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_familynum;
extern std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_friendsnum;
extern std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_girlfriendnum;
extern std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_lifestylenum;
extern std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_charitynum;
extern std::shared_ptr<vex_TProgressBar> gh_pan_disposable_prg_spendtotal;
extern std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalspend1;
extern std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalspend2;
extern std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalsave1;
extern std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalsave2;
extern std::shared_ptr<vex_TPanel> gh_pan_finances;
extern std::shared_ptr<vex_TTable> gh_pan_finances_tbl_finances;
extern std::shared_ptr<vex_TLabel> gh_pan_finances_lbl_total;
extern std::shared_ptr<vex_TLabel> gh_pan_shop_lbl_title;
extern std::shared_ptr<vex_TTable> gh_pan_shop_tbl_shopitems;
extern std::shared_ptr<vex_TButton> gh_pan_shop_btn_itemtype;
extern std::shared_ptr<vex_TButton> gh_pan_shop_btn_itembuy;
extern std::shared_ptr<vex_TButton> gh_pan_shop_btn_itemsell;
extern std::shared_ptr<vex_TPanel> gh_pan_sponsors;
extern std::shared_ptr<vex_TTable> gh_pan_sponsors_tbl_sponsors;
extern std::shared_ptr<vex_TLabel> gh_pan_sponsors_lbl_total;
extern std::shared_ptr<vex_TProgressBar> gh_pan_lifestyle_prg_lifestyle;
extern std::shared_ptr<vex_TLabel> gh_pan_lifestyle_lbl_lifestyle;
// Eight labels in two runs: cash, vehicles, properties and assets with the suffix 1, then the same
// four with 2. Partners are therefore four lines apart and not next to each other, as in lbl_cash1
// and lbl_cash2.
extern std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_cash1;
extern std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_vehicles1;
extern std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_properties1;
extern std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_assets1;
extern std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_cash2;
extern std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_vehicles2;
extern std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_properties2;
extern std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_assets2;

// Relations
extern std::shared_ptr<vex_TPanel> gh_relations_boss;
extern std::shared_ptr<vex_TProgressBar> gh_relations_boss_prg_boss;
extern std::shared_ptr<vex_TComboBox> gh_relations_boss_cmb_action;
extern std::shared_ptr<vex_TPanel> gh_relations_team;
extern std::shared_ptr<vex_TProgressBar> gh_relations_team_prg_team;
// The action controls differ between the eight relations. Team, fans and girlfriend have both a
// button and a combo box; boss, sponsors and media have only the combo box; family and friends
// have only the button. A routine that treats the relations alike must allow for the missing one.
// The boss and girlfriend panels also have a view button and a name label.
extern std::shared_ptr<vex_TButton> gh_relations_team_btn_action;
extern std::shared_ptr<vex_TComboBox> gh_relations_team_cmb_action;
extern std::shared_ptr<vex_TPanel> gh_relations_fans;
extern std::shared_ptr<vex_TProgressBar> gh_relations_fans_prg_fans;
extern std::shared_ptr<vex_TButton> gh_relations_fans_btn_action;
extern std::shared_ptr<vex_TComboBox> gh_relations_fans_cmb_action;
extern std::shared_ptr<vex_TPanel> gh_relations_sponsors;
extern std::shared_ptr<vex_TProgressBar> gh_relations_sponsors_prg_sponsors;
extern std::shared_ptr<vex_TPanel> gh_relations_family;
extern std::shared_ptr<vex_TProgressBar> gh_relations_family_prg_family;
extern std::shared_ptr<vex_TPanel> gh_relations_friends;
extern std::shared_ptr<vex_TProgressBar> gh_relations_friends_prg_friends;
extern std::shared_ptr<vex_TPanel> gh_relations_girlfriend;
extern std::shared_ptr<vex_TProgressBar> gh_relations_girlfriend_prg_girlfriend;
extern std::shared_ptr<vex_TButton> gh_relations_girlfriend_btn_action;
extern std::shared_ptr<vex_TPanel> gh_relations_media;
extern std::shared_ptr<vex_TProgressBar> gh_relations_media_prg_media;
extern std::shared_ptr<vex_TComboBox> gh_relations_sponsors_cmb_action;
extern std::shared_ptr<vex_TButton> gh_relations_family_btn_action;
extern std::shared_ptr<vex_TButton> gh_relations_friends_btn_action;
extern std::shared_ptr<vex_TComboBox> gh_relations_media_cmb_action;
extern std::shared_ptr<vex_TButton> gh_relations_boss_btn_view;
extern std::shared_ptr<vex_TLabel> gh_relations_boss_lbl_name;
extern std::shared_ptr<vex_TComboBox> gh_relations_girlfriend_cmb_action;
extern std::shared_ptr<vex_TButton> gh_relations_girlfriend_btn_view;
extern std::shared_ptr<vex_TLabel> gh_relations_girlfriend_lbl_name;
// Relations: made in code
extern std::shared_ptr<vex_TCanvas> gh_relations_boss_can_imgboss;
// One canvas for each relation, eight in all, in the order in which their panels are declared
// above. They are made in code, so they can be null while the panel's progress bar is filled, and
// the reverse.
extern std::shared_ptr<vex_TCanvas> gh_relations_team_can_imgteam;
extern std::shared_ptr<vex_TCanvas> gh_relations_fans_can_imgfans;
extern std::shared_ptr<vex_TCanvas> gh_relations_sponsors_can_imgsponsors;
extern std::shared_ptr<vex_TCanvas> gh_relations_family_can_imgfamily;
extern std::shared_ptr<vex_TCanvas> gh_relations_friends_can_imgfriends;
extern std::shared_ptr<vex_TCanvas> gh_relations_girlfriend_can_imggirlfriend;
extern std::shared_ptr<vex_TCanvas> gh_relations_media_can_imgmedia;

// Incidents
extern std::shared_ptr<vex_TPanel> gh_navpanelincident;
extern std::shared_ptr<vex_TLabel> gh_pan_incident_lbl_description;
extern std::shared_ptr<vex_TButton> gh_pan_incident_btn_option1;
extern std::shared_ptr<vex_TButton> gh_pan_incident_btn_option2;
extern std::shared_ptr<vex_TButton> gh_pan_incident_btn_option3;
extern std::shared_ptr<vex_TButton> gh_pan_incident_btn_option4;
extern std::shared_ptr<vex_TPanel> gh_pan_relationsall;
// These bars cover the same eight relations as the Relations screen but in another order: media
// comes fifth here, after sponsors, and last there. Filling both screens from one ordered list
// would put media, family, friends and girlfriend in the wrong bars.
extern std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_boss;
extern std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_team;
extern std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_fans;
extern std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_sponsors;
extern std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_media;
extern std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_family;
extern std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_friends;
extern std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_girlfriend;
// Incidents: made in code
extern std::shared_ptr<vex_TButton> gh_navpanelincident_btn_incidentplay;

// Contracts
extern std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_name;
// The offer has a bar, a label and a combo box for length, wage and the three bonuses. The first
// row is different: its bar is called prg_name, its label lbl_title, and it has no combo box. That
// gives six bars but five combo boxes, so position 1 among the bars, length, is position 0 among
// the combo boxes.
extern std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_length;
extern std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_wage;
extern std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_bonus1;
extern std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_bonus2;
extern std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_bonus3;
extern std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_title;
extern std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_length;
extern std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_wage;
extern std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_bonus1;
extern std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_bonus2;
extern std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_bonus3;
extern std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_length;
extern std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_wage;
extern std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_bonus1;
extern std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_bonus2;
extern std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_bonus3;
extern std::shared_ptr<vex_TButton> gh_pan_contractoffer_btn_reset;
extern std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_nation;
extern std::shared_ptr<vex_TPanel> gh_navpanelcontract;
// Unlike the buttons of gh_navpanel and gh_navpanelmatch, these six are looked up by path. Their
// presence depends on the skin, and one that the skin leaves out stays null.
extern std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_reject;
extern std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_negotiate;
extern std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_accept;
extern std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_exit;
extern std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_prev;
extern std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_next;

// Startgame
extern std::shared_ptr<vex_TPanel> gh_copyrightpanel;
extern std::shared_ptr<vex_TLabel> gh_copyrightpanel_company;
extern std::shared_ptr<vex_TLabel> gh_starttitlepanel_lbl_version;
extern std::shared_ptr<vex_TPanel> gh_startexitpanel;
extern std::shared_ptr<vex_TButton> gh_startpanel_btn_newgame;
extern std::shared_ptr<vex_TButton> gh_startpanel_btn_loadgame;
extern std::shared_ptr<vex_TButton> gh_startpanel_btn_quickmatch;
extern std::shared_ptr<vex_TButton> gh_startpanel_btn_replays;
extern std::shared_ptr<vex_TPanel> gh_loadgamepanel;
extern std::shared_ptr<vex_TButton> gh_loadgamepanel_btn_loadgame;
extern std::shared_ptr<vex_TTable> gh_loadgamepanel_tbl_load;
extern std::shared_ptr<vex_TButton> gh_loadgamepanel_btn_delgame;
extern std::shared_ptr<vex_TPanel> gh_replayspanel;
extern std::shared_ptr<vex_TButton> gh_replayspanel_btn_loadreplay;
extern std::shared_ptr<vex_TTable> gh_replayspanel_tbl_replays;
extern std::shared_ptr<vex_TButton> gh_replayspanel_btn_delreplay;
extern std::shared_ptr<vex_TButton> gh_replayspanel_btn_gotm;
extern std::shared_ptr<vex_TPanel> gh_quickmatchpanel;
// Two sets of three combo boxes, nation, division and club, with the two sides interleaved:
// nation1 is followed by nation2 and not by division1. The intclub buttons are paired by the same
// suffix.
extern std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_nation1;
extern std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_nation2;
extern std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_division1;
extern std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_division2;
extern std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_club1;
extern std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_club2;
extern std::shared_ptr<vex_TButton> gh_quickmatchpanel_btn_quickmatchplay;
extern std::shared_ptr<vex_TButton> gh_quickmatchpanel_btn_intclub1;
extern std::shared_ptr<vex_TButton> gh_quickmatchpanel_btn_intclub2;
// Startgame: made in code
// The five "btn_Update" buttons in the order made: music, download, goals, forum, home.
extern std::array<std::shared_ptr<vex_TButton>, 5> gh_copyrightpanel_btn_update;
// The start-up exit button is made in code, while its panel gh_startexitpanel is looked up. It is
// a single handle, unlike the update buttons above it, which share one array and are picked by
// index from 0 to 4.
extern std::shared_ptr<vex_TButton> gh_startexitpanel_btn_exit;

// NewPlayer1
extern std::shared_ptr<vex_TButton> gh_playbuttonpanel_btn_fwd;
// The forward and back buttons sit on a panel of their own, playbuttonpanel. The groups NewPlayer2
// to NewPlayer7 declare no such pair, so these two handles are the only ones of that panel for all
// the new-player pages.
extern std::shared_ptr<vex_TButton> gh_playbuttonpanel_btn_back;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_fname;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_lname;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_nname;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_firstnat;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_dob;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_birthplace;
extern std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_fname;
extern std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_lname;
extern std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_nname;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_firstnat;
// The date of birth has one label, lbl_dob, but two combo boxes, day and month; the age combo box
// is separate and has no label handle. Labels and inputs on this page therefore do not line up one
// to one.
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_dobday;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_dobmonth;
extern std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_birthplace;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_age;
extern std::shared_ptr<vex_TButton> gh_newplayerpanel1_btn_diff1;
extern std::shared_ptr<vex_TButton> gh_newplayerpanel1_btn_diff2;
extern std::shared_ptr<vex_TButton> gh_newplayerpanel1_btn_diff3;

// NewPlayer2
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel2_lbl_foot;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel2_lbl_position;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel2_lbl_side;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_foot;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_position;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_position2;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_side;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_squadno;

// NewPlayer3
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_haircol;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_hairstyle;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_skin;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_eye;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_weightkg;
// Here weight comes before height, while the sliders below come height first. The unit is part of
// the label's name and not of the slider's: lbl_heightcm goes with sld_height, lbl_weightkg with
// sld_weight.
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel3_lbl_heightcm;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel3_cmb_haircol;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel3_cmb_hairstyle;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel3_cmb_skin;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel3_cmb_eye;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel3_sld_height;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel3_sld_weight;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel3_prg_maxpace;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel3_prg_maxaccel;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel3_prg_maxstrength;

// NewPlayer4
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_clubnat;
// Nine combo boxes in three sets of nation, division and team: club, favclub and hateclub. The
// endings clubnat, clubdiv and clubteam are the same in all three, so a name search for one of
// them finds three handles.
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_clubdiv;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_clubteam;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_favclubnat;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_favclubdiv;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_favclubteam;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_hateclubnat;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_hateclubdiv;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_hateclubteam;

// NewPlayer5
extern std::shared_ptr<vex_TPanel> gh_pan_selectleagues;
extern std::shared_ptr<vex_TTable> gh_pan_selectleagues_tbl_include;
extern std::shared_ptr<vex_TTable> gh_pan_selectleagues_tbl_reject;
extern std::shared_ptr<vex_TCheckBox> gh_pan_selectleagues_chk_quickdb;

// NewPlayer6
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel6_lbl_ego;
// The order here is ego, intelligence, flamboyance, for the labels and the combo boxes alike. The
// profile bars go ego, flamboyance, intelligence, so carry values from one screen to another by
// name and not by position.
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel6_lbl_intelligence;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel6_lbl_flamboyance;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel6_cmb_ego;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel6_cmb_intelligence;
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel6_cmb_flamboyance;

// NewPlayer7
extern std::shared_ptr<vex_TComboBox> gh_newplayerpanel7_cmb_preset;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel7_lbl_fitness;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel7_lbl_tactec;
extern std::shared_ptr<vex_TLabel> gh_newplayerpanel7_lbl_skills;
// Sixteen sliders, each with a progress bar of the same ending below and in the same order:
// sld_pace with prg_pace, down to sld_tackling with prg_tackling. Both halves are separate
// handles, so either may be null without the other, and a new ability needs a slider as well as a
// bar.
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_pace;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_accel;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_strength;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_stamina;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_positioning;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_vision;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_flair;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_weakfoot;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_passing;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_shooting;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_dribbling;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_crossing;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_heading;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_control;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_setpiece;
extern std::shared_ptr<vex_TSlider> gh_newplayerpanel7_sld_tackling;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_pace;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_accel;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_strength;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_stamina;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_positioning;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_vision;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_flair;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_weakfoot;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_passing;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_shooting;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_dribbling;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_crossing;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_heading;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_control;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_setpiece;
extern std::shared_ptr<vex_TProgressBar> gh_newplayerpanel7_prg_tackling;

// MessageBox
extern std::shared_ptr<vex_TPanel> gh_pan_messageboxback;
// The message box consists of two panels, back and fore, and the text and both buttons belong to
// the fore one. The two panels have handles of their own, so showing or hiding the box means
// dealing with both.
extern std::shared_ptr<vex_TPanel> gh_pan_messageboxfore;
extern std::shared_ptr<vex_TLabel> gh_pan_messageboxfore_lbl_description;
extern std::shared_ptr<vex_TButton> gh_pan_messageboxfore_btn_yes;
extern std::shared_ptr<vex_TButton> gh_pan_messageboxfore_btn_no;

// KitSelect
extern std::shared_ptr<vex_TPanel> gh_kitselectpanel;
extern std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_changekits;
// The controls buttons are looked up, while the joycontrol buttons with the same suffixes are made
// in code. For each of the two sides the pair thus comes from two sources and has to be tested
// separately.
extern std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_controls1;
extern std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_controls2;
// KitSelect: made in code
extern std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_joycontrol1;
extern std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_joycontrol2;

// Newspaper
extern std::shared_ptr<vex_TPanel> gh_pan_newspaper;
extern std::shared_ptr<vex_TPanel> gh_newspapernavpanel;
// Newspaper: made in code
extern std::shared_ptr<vex_TButton> gh_newspapernavpanel_btn_play;
// The drawing surface is made in code on a looked-up panel, and the play button on
// newspapernavpanel is made as well. What the skin supplies to this screen through these handles
// is the two panels.
extern std::shared_ptr<vex_TCanvas> gh_pan_newspaper_can_newspaper;

// Help
extern std::shared_ptr<vex_TPanel> gh_pan_helpfore;
extern std::shared_ptr<vex_TLabel> gh_pan_helpfore_lbl_page;
extern std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_prev;
extern std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_ok;
extern std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_next;
extern std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_onlinehelp;
// The leaderboard gadgets are grouped with Help although they share neither a panel nor a prefix
// with the help page. Look for them here, and under the stage their rows give, not in a group of
// their own.
extern std::shared_ptr<vex_TPanel> gh_leaderboardpanel;
extern std::shared_ptr<vex_TTable> gh_leaderboardpanel_tbl_leaderboard;
extern std::shared_ptr<vex_TButton> gh_leaderboardpanel_btn_online;
extern std::shared_ptr<vex_TComboBox> gh_leaderboardpanel_cmb_sortby;
// Help: made in code
extern std::shared_ptr<vex_TCanvas> gh_pan_helpfore_can_help;

// The kinds of gadget a handle holds.
enum TGadgetKind { GADGET_PANEL, GADGET_LABEL, GADGET_BUTTON, GADGET_COMBOBOX, GADGET_TABLE, GADGET_PROGRESSBAR,
                   // The ten values match the ten gadget classes declared at the top after
                   // vex_TGadget, in the same order, numbered from 0 for GADGET_PANEL to 9 for
                   // GADGET_CANVAS. The value is the only record of a slot's real type. A new kind
                   // therefore needs a value here, its name in GadgetKindName and a case wherever
                   // a slot is read or written by kind. A row that leaves the kind out would count
                   // as a panel, since the value 0 is a valid kind.
                   GADGET_SLIDER, GADGET_CHECKBOX, GADGET_TEXTFIELD, GADGET_CANVAS };
// One look-up of the start-up wiring: the path, the kind its handle wants and the handle itself.
struct TGadgetLookUp {
    // The batch this row belongs to; LookUpStageGadgets receives such a name and fills the rows
    // that go with it. Because a stage without look-ups does nothing, a misspelt name raises no
    // error: its handles simply stay as they were. The text is not owned by the row, so it has to
    // outlive the table, as a string literal does.
    const char* stage;
    // Full path of the gadget in the tree, and the only thing that selects it. It is held as a
    // plain pointer without ownership, like the stage.
    const char* path;
    // Used twice over: the gadget found must be of this kind to be accepted, and the slot is
    // treated as a std::shared_ptr to this kind's class. A path that exists but names a button
    // where GADGET_LABEL is asked for leaves the handle null.
    TGadgetKind kind;
    // Address of the global handle, not of the gadget, so it is valid before anything has been
    // looked up. The void pointer drops the type, and the compiler cannot check it against kind: a
    // row for gh_datepanel_day needs &gh_datepanel_day with GADGET_LABEL, and any other kind would
    // make the code use the shared pointer as a type it is not, which is undefined behaviour.
    // LookUp can be const because it writes through this pointer and leaves the row itself
    // unchanged.
    void* slot;  // the handle: a std::shared_ptr of the kind
    // Fills the handle from the gadget tree: null when the path is missing or names another kind.
    void LookUp() const;
    // Gives the handle as a pointer to the common class, so callers can go through rows of mixed
    // kinds. The slot cannot simply be read as a shared pointer to vex_TGadget, since it holds one
    // to the row's own class; kind has to pick the right type first. The result is a copy that
    // shares ownership: kept for long, it holds the gadget alive after ClearGadgetHandles has
    // emptied the handle.
    std::shared_ptr<vex_TGadget> Handle() const;
};
// A gadget the wiring makes in code: its parent panel, name and kind, and its handle.
struct TMadeGadget {
    // Same meaning as in TGadgetLookUp. A made gadget has no part in LookUpStageGadgets, which
    // works on the look-ups alone, so passing this stage there does not create it.
    const char* stage;
    // Parent and name take the place of the path in a look-up row: the gadget is not searched for
    // but made, under this panel.
    const char* parent;
    // Names need not be unique. Five rows carry "btn_Update", and what tells them apart is the
    // slot: each points at its own element of gh_copyrightpanel_btn_update, from index 0 for music
    // to index 4 for home. Searching the rows by name alone would find the first of them every
    // time.
    const char* name;
    TGadgetKind kind;
    // Address of the handle, bound to kind by the same rule as in TGadgetLookUp. For an update
    // button it must be the address of one array element, such as &gh_copyrightpanel_btn_update[2]
    // for goals, and not of the array, which is not itself a shared pointer. ClearGadgetHandles
    // empties made handles too, so the gadgets have to be made and stored again before the handles
    // can be used after it.
    void* slot;
    // Counterpart of the method in TGadgetLookUp, so that looked-up and made gadgets can be
    // examined in the same way. A null result means that the handle is empty at the time of the
    // call, for instance because the gadget has not been made yet or the handles have been cleared
    // since.
    std::shared_ptr<vex_TGadget> Handle() const;
};

// The kind's name as the look-up lists say it ("progress bar").
const char* GadgetKindName(TGadgetKind kind);

// Every look-up, by stage in wiring order.
const std::vector<TGadgetLookUp>& GadgetLookUps();
// Every gadget made in code (each "btn_Update" once per button).
const std::vector<TMadeGadget>& MadeGadgets();
// Fills the handles of one stage from the gadget tree; a stage without look-ups does nothing.
void LookUpStageGadgets(const std::string& stage);
// Empties every handle, looked up and made (a new wiring starts from nothing).
void ClearGadgetHandles();
