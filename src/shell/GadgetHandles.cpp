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
template <typename Kind>
std::shared_ptr<Kind> FindGadget(const char* path)
{
    return std::dynamic_pointer_cast<Kind>(GetGadgetByPath(path));
}
}  // namespace

std::shared_ptr<vex_TPanel> gh_globestadium;
std::shared_ptr<vex_TLabel> gh_globestadium_lbl_stadiumname;
std::shared_ptr<vex_TLabel> gh_globestadium_lbl_capacity;
std::shared_ptr<vex_TLabel> gh_globestadium_lbl_clubnat;
std::shared_ptr<vex_TLabel> gh_globestadium_lbl_clubname;
std::shared_ptr<vex_TPanel> gh_navpanel;
std::shared_ptr<vex_TPanel> gh_datepanel;
std::shared_ptr<vex_TLabel> gh_datepanel_day;
std::shared_ptr<vex_TLabel> gh_datepanel_date;
std::shared_ptr<vex_TPanel> gh_titlepanel;
std::shared_ptr<vex_TLabel> gh_titlepanel_lbl_title;
std::shared_ptr<vex_TProgressBar> gh_titlepanel_prg_title;
std::shared_ptr<vex_TPanel> gh_loadingpanel;
std::shared_ptr<vex_TProgressBar> gh_loadingpanel_prg_progress;
std::shared_ptr<vex_TPanel> gh_homenews;
std::shared_ptr<vex_TTable> gh_homenews_tbl_news;
std::shared_ptr<vex_TButton> gh_homenews_btn_news_all;
std::shared_ptr<vex_TButton> gh_homenews_btn_news_personal;
std::shared_ptr<vex_TButton> gh_homenews_btn_news_transfers;
std::shared_ptr<vex_TButton> gh_homenews_btn_news_stable;
std::shared_ptr<vex_TButton> gh_homenews_btn_news_abilities;
std::shared_ptr<vex_TLabel> gh_homenews2_lbl_name;
std::shared_ptr<vex_TLabel> gh_homenews2_lbl_news;
std::shared_ptr<vex_TButton> gh_homenews2_btn_delete;
std::shared_ptr<vex_TButton> gh_tournamentselect_btn_level;
std::shared_ptr<vex_TButton> gh_tournamentselect_btn_comptype;
std::shared_ptr<vex_TLabel> gh_tournamentselect_lbl_location;
std::shared_ptr<vex_TComboBox> gh_tournamentselect_combo_location;
std::shared_ptr<vex_TComboBox> gh_tournamentselect_combo_competitions;
std::shared_ptr<vex_TPanel> gh_tournamentsleague;
std::shared_ptr<vex_TLabel> gh_tournamentsleague_title;
std::shared_ptr<vex_TLabel> gh_tournamentsleague_lblgroupno;
std::shared_ptr<vex_TTable> gh_tournamentsleague_table_league;
std::shared_ptr<vex_TButton> gh_tournamentsleague_btnleagueleft;
std::shared_ptr<vex_TButton> gh_tournamentsleague_btnleagueright;
std::shared_ptr<vex_TLabel> gh_tournamentsleague_promplace;
std::shared_ptr<vex_TTable> gh_tournamentsfixtures_table_fixtures;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btn_fixswitch;
std::shared_ptr<vex_TLabel> gh_tournamentsfixtures_lbl_view;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixstart;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixleft;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixcurrent;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixright;
std::shared_ptr<vex_TButton> gh_tournamentsfixtures_btnfixend;
std::shared_ptr<vex_TPanel> gh_clubprofile;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_clubname;
std::shared_ptr<vex_TTable> gh_clubprofile_table_league;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_divname;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_lastopp;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_nextopp;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_managername;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_class;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_age;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail0;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail1;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail2;
std::shared_ptr<vex_TLabel> gh_clubprofile_lbl_detail3;
std::shared_ptr<vex_TProgressBar> gh_clubprofile_prg_ego;
std::shared_ptr<vex_TProgressBar> gh_clubprofile_prg_flamboyance;
std::shared_ptr<vex_TProgressBar> gh_clubprofile_prg_intelligence;
std::shared_ptr<vex_TPanel> gh_clubpersonalities;
std::shared_ptr<vex_TLabel> gh_clubpersonalities_lbl_harmony;
std::shared_ptr<vex_TProgressBar> gh_clubpersonalities_prg_ego;
std::shared_ptr<vex_TProgressBar> gh_clubpersonalities_prg_flamboyance;
std::shared_ptr<vex_TProgressBar> gh_clubpersonalities_prg_intelligence;
std::shared_ptr<vex_TPanel> gh_clubsquad;
std::shared_ptr<vex_TTable> gh_clubsquad_tbl_squad;
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_filterpos;
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_filterside;
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_view;
std::shared_ptr<vex_TButton> gh_clubsquad_btn_pickteam;
std::shared_ptr<vex_TPanel> gh_personprofile;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_name;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_class;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_age;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail0;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail1;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail2;
std::shared_ptr<vex_TLabel> gh_personprofile_lbl_detail3;
std::shared_ptr<vex_TProgressBar> gh_personprofile_prg_ego;
std::shared_ptr<vex_TProgressBar> gh_personprofile_prg_flamboyance;
std::shared_ptr<vex_TProgressBar> gh_personprofile_prg_intelligence;
std::shared_ptr<vex_TTable> gh_persondetails_tbl_playerdetails;
std::shared_ptr<vex_TComboBox> gh_persondetails_cmb_boots1;
std::shared_ptr<vex_TComboBox> gh_persondetails_cmb_boots2;
std::shared_ptr<vex_TComboBox> gh_persondetails_cmb_hair;
std::shared_ptr<vex_TTable> gh_personstats_tbl_playerstats;
std::shared_ptr<vex_TPanel> gh_personabilities;
std::shared_ptr<vex_TTable> gh_personabilities_tbl_playerabilities;
std::shared_ptr<vex_TLabel> gh_personabilities_lbl_skills;
std::shared_ptr<vex_TLabel> gh_personabilities_lbl_physical;
std::shared_ptr<vex_TLabel> gh_personabilities_lbl_tactec;
std::shared_ptr<vex_TLabel> gh_personabilities_lbl_mental;
std::shared_ptr<vex_TButton> gh_personabilities_btn_view;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_tackling;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_shooting;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_passing;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_dribbling;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_heading;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_crossing;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_setpiece;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_control;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_pace;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_acceleration;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_strength;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_stamina;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_positioning;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_vision;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_flair;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_weakfoot;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_potential;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_consistency;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_determination;
std::shared_ptr<vex_TProgressBar> gh_personabilities_prg_aggression;
std::shared_ptr<vex_TTable> gh_personcontract_tbl_contact;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_energy;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_freetime;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_confidence;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_gambling;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_alcohol;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_drugs;
std::shared_ptr<vex_TProgressBar> gh_personhealth_prg_injury;
std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_nation;
std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_division;
std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_club;
std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_player;
std::shared_ptr<vex_TComboBox> gh_titlepanel_cmb_action;
std::shared_ptr<vex_TPanel> gh_optionnavpanel;
std::shared_ptr<vex_TPanel> gh_optionpanelinterface;
std::shared_ptr<vex_TCheckBox> gh_optionpanelinterface_chk_globe;
std::shared_ptr<vex_TComboBox> gh_optionpanelinterface_cmb_resetcolours;
std::shared_ptr<vex_TComboBox> gh_optionpanelinterface_cmb_colour;
std::shared_ptr<vex_TComboBox> gh_optionpanelinterface_cmb_alpha;
std::shared_ptr<vex_TCheckBox> gh_optionpanelinterface_chk_fullscreen;
std::shared_ptr<vex_TPanel> gh_savegamepanel;
std::shared_ptr<vex_TLabel> gh_savegamepanel_lbl_savename;
std::shared_ptr<vex_TButton> gh_savegamepanel_btn_saveas;
std::shared_ptr<vex_TTextField> gh_savegamepanel_txt_savename;
std::shared_ptr<vex_TSlider> gh_optionpanelsound_sld_volumefx;
std::shared_ptr<vex_TSlider> gh_optionpanelsound_sld_volumemusic;
std::shared_ptr<vex_TLabel> gh_optionpanelgeneral_lbl_currency;
std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_currency;
std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_prefpos;
std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_prefside;
std::shared_ptr<vex_TButton> gh_optionpanelgeneral_btn_results;
std::shared_ptr<vex_TCheckBox> gh_optionpanelgeneral_chk_trainingaction;
std::shared_ptr<vex_TCheckBox> gh_optionpanelgeneral_chk_buttontips;
std::shared_ptr<vex_TComboBox> gh_optionpanelgeneral_cmb_difficulty;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixswitch;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixstart;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixleft;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixcurrent;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixright;
std::shared_ptr<vex_TButton> gh_fixturespanel_btnfixend;
std::shared_ptr<vex_TLabel> gh_fixturespanel_date;
std::shared_ptr<vex_TTable> gh_fixturespanel_tbl_fixtures;
std::shared_ptr<vex_TComboBox> gh_fixturespanel_cmb_comp;
std::shared_ptr<vex_TPanel> gh_tacticspanel;
std::shared_ptr<vex_TComboBox> gh_tacticspanel_combo_tacselect;
std::shared_ptr<vex_TButton> gh_tacticspanel_btn_tacedit;
std::shared_ptr<vex_TTextField> gh_tacticspanel_txt_savename;
std::shared_ptr<vex_TButton> gh_tacticspanel_btn_tacsave;
std::shared_ptr<vex_TButton> gh_tacticspanel_btn_tacdelete;
std::shared_ptr<vex_TLabel> gh_tacticspanel_lbl_controlteam;
std::shared_ptr<vex_TLabel> gh_clubsquad_lbl_fk;
std::shared_ptr<vex_TLabel> gh_clubsquad_lbl_crn;
std::shared_ptr<vex_TLabel> gh_clubsquad_lbl_pen;
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_freekicktaker;
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_cornertaker;
std::shared_ptr<vex_TComboBox> gh_clubsquad_cmb_penaltytaker;
std::shared_ptr<vex_TLabel> gh_pan_achievements_lbl_desc;
std::shared_ptr<vex_TTable> gh_pan_achievements_tbl_achievements;
std::shared_ptr<vex_TTable> gh_pan_awardsclub_tbl_awardsclub;
std::shared_ptr<vex_TTable> gh_pan_awardsinternational_tbl_awardsinternational;
std::shared_ptr<vex_TTable> gh_pan_awardsshirts_tbl_awardsshirts;
std::shared_ptr<vex_TButton> gh_pan_awardsshirts_btn_auction;
std::shared_ptr<vex_TPanel> gh_casinonavpanel;
std::shared_ptr<vex_TComboBox> gh_blackjackcontrolspanel_cmb_betamount;
std::shared_ptr<vex_TButton> gh_blackjackcontrolspanel_btn_hit;
std::shared_ptr<vex_TButton> gh_blackjackcontrolspanel_btn_hold;
std::shared_ptr<vex_TComboBox> gh_roulettecontrolspanel_cmb_betamount;
std::shared_ptr<vex_TLabel> gh_roulettecontrolspanel_lbl_bettotal;
std::shared_ptr<vex_TButton> gh_roulettecontrolspanel_btn_spin;
std::shared_ptr<vex_TButton> gh_roulettecontrolspanel_btn_clear;
std::shared_ptr<vex_TLabel> gh_rouletteballpanel_lbl_ball;
std::shared_ptr<vex_TPanel> gh_slotmachinecontrolspanel;
std::shared_ptr<vex_TComboBox> gh_slotmachinecontrolspanel_cmb_betamount;
std::shared_ptr<vex_TButton> gh_slotmachinecontrolspanel_btn_play;
std::shared_ptr<vex_TPanel> gh_slotmachinenudgespanel;
std::shared_ptr<vex_TButton> gh_slotmachinenudgespanel_btn_nudge1;
std::shared_ptr<vex_TButton> gh_slotmachinenudgespanel_btn_nudge2;
std::shared_ptr<vex_TButton> gh_slotmachinenudgespanel_btn_nudge3;
std::shared_ptr<vex_TPanel> gh_slotmachinenudgecountpanel;
std::shared_ptr<vex_TLabel> gh_slotmachinenudgecountpanel_lbl_nudges;
std::shared_ptr<vex_TPanel> gh_navpanelmatch;
std::shared_ptr<vex_TPanel> gh_matchsquad1;
std::shared_ptr<vex_TTable> gh_matchsquad1_tbl_squad;
std::shared_ptr<vex_TButton> gh_matchsquad1_btn_viewsquad;
std::shared_ptr<vex_TPanel> gh_matchsquad2;
std::shared_ptr<vex_TTable> gh_matchsquad2_tbl_squad;
std::shared_ptr<vex_TButton> gh_matchsquad2_btn_viewsquad;
std::shared_ptr<vex_TLabel> gh_matchtimepanel_lbl_time;
std::shared_ptr<vex_TLabel> gh_matchtimepanel_lbl_state;
std::shared_ptr<vex_TPanel> gh_matchteampanel1;
std::shared_ptr<vex_TLabel> gh_matchteampanel1_lbl_team;
std::shared_ptr<vex_TPanel> gh_matchteampanel2;
std::shared_ptr<vex_TLabel> gh_matchteampanel2_lbl_team;
std::shared_ptr<vex_TPanel> gh_matchinfo;
std::shared_ptr<vex_TButton> gh_matchinfo_btn_viewstats;
std::shared_ptr<vex_TComboBox> gh_matchinfo_cmb_viewstatsclub;
std::shared_ptr<vex_TButton> gh_matchinfo_btn_swapshirt;
std::shared_ptr<vex_TTable> gh_matchinfo_tbl_matchinfo;
std::shared_ptr<vex_TTable> gh_matchinfo_tbl_playerstats;
std::shared_ptr<vex_TPanel> gh_matchdata;
std::shared_ptr<vex_TTable> gh_matchdata_tbl_matchdata;
std::shared_ptr<vex_TPanel> gh_pan_tacticsdisplay;
std::shared_ptr<vex_TPanel> gh_trainingsetup;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_freekick1;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_freekick2;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_corner1;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_corner2;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_penalty1;
std::shared_ptr<vex_TButton> gh_trainingsetup_btn_penalty2;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_controls;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_up;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_right;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_down;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_left;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_shoot;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_pass;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_lob;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_call;
std::shared_ptr<vex_TButton> gh_matchoptionscontrolpanel_btn_sprint;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_up;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_right;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_down;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_left;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_shoot;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_pass;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_lob;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_call;
std::shared_ptr<vex_TLabel> gh_matchoptionscontrolpanel_lbl_sprint;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_receiverassist;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_autopass;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_manualmovement;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_manualkicks;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscontrolpanel_chk_dribblingadvanced;
std::shared_ptr<vex_TLabel> gh_matchoptionscampanel_lbl_camposition;
std::shared_ptr<vex_TButton> gh_matchoptionscampanel_btn_camposition;
std::shared_ptr<vex_TLabel> gh_matchoptionscampanel_lbl_camheight;
std::shared_ptr<vex_TSlider> gh_matchoptionscampanel_sld_camheight;
std::shared_ptr<vex_TLabel> gh_matchoptionscampanel_lbl_camangle;
std::shared_ptr<vex_TSlider> gh_matchoptionscampanel_sld_camangle;
std::shared_ptr<vex_TCheckBox> gh_matchoptionscampanel_chk_camplayer;
std::shared_ptr<vex_TSlider> gh_matchreplaycampanel_sld_replaycamdirection;
std::shared_ptr<vex_TSlider> gh_matchreplaycampanel_sld_replaycamheight;
std::shared_ptr<vex_TSlider> gh_matchreplaycampanel_sld_replaycamangle;
std::shared_ptr<vex_TButton> gh_matchreplaycampanel_btn_exitreplay;
std::shared_ptr<vex_TButton> gh_matchreplaycampanel_btn_savereplay;
std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls1;
std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls2;
std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls3;
std::shared_ptr<vex_TLabel> gh_matchreplaycampanel_lbl_controls4;
std::shared_ptr<vex_TCheckBox> gh_matchreplaycampanel_chk_names;
std::shared_ptr<vex_TSlider> gh_matchoptionscursorspanel_sld_ballcursor;
std::shared_ptr<vex_TSlider> gh_matchoptionscursorspanel_sld_teammatecursor;
std::shared_ptr<vex_TButton> gh_matchoptionscursorspanel_btn_playernames;
std::shared_ptr<vex_TButton> gh_matchoptionscursorspanel_btn_radar;
std::shared_ptr<vex_TPanel> gh_searchresultpanel;
std::shared_ptr<vex_TTable> gh_searchresultpanel_tbl_searchresults;
std::shared_ptr<vex_TComboBox> gh_searchresultpanel_cmb_view;
std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchstart;
std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchleft;
std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchright;
std::shared_ptr<vex_TButton> gh_searchresultpanel_btn_searchend;
std::shared_ptr<vex_TLabel> gh_searchresultpanel_lbl_searchpage;
std::shared_ptr<vex_TTextField> gh_searchfilterpanel_txt_filtername;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterpos;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterside;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterage;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filtervalue;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterattribute;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterlow;
std::shared_ptr<vex_TComboBox> gh_searchfilterpanel_cmb_filterhigh;
std::shared_ptr<vex_TButton> gh_searchfilterpanel_btn_remove;
std::shared_ptr<vex_TButton> gh_searchfilterpanel_btn_reset;
std::shared_ptr<vex_TButton> gh_searchfilterpanel_btn_search;
std::shared_ptr<vex_TTable> gh_searchfilterpanel_tbl_filters;
std::shared_ptr<vex_TPanel> gh_stabletitlepanel;
std::shared_ptr<vex_TTable> gh_stableownedpanel_tbl_yourstable;
std::shared_ptr<vex_TLabel> gh_stableownedpanel_lbl_yourstable;
std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_stableincrease;
std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_sellhorse;
std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_treathorse;
std::shared_ptr<vex_TButton> gh_stableownedpanel_btn_racehorse;
std::shared_ptr<vex_TTable> gh_stablebuypanel_tbl_forsale;
std::shared_ptr<vex_TButton> gh_stablebuypanel_btn_buyhorse;
std::shared_ptr<vex_TPanel> gh_stableracepanel;
std::shared_ptr<vex_TLabel> gh_stableracepanel_lbl_nextrace;
std::shared_ptr<vex_TTable> gh_stableracepanel_tbl_runners;
std::shared_ptr<vex_TComboBox> gh_stableracepanel_cmb_bettype;
std::shared_ptr<vex_TComboBox> gh_stableracepanel_cmb_betamount;
std::shared_ptr<vex_TButton> gh_stableracepanel_btn_bet;
std::shared_ptr<vex_TPanel> gh_stablenavpanel;
std::shared_ptr<vex_TPanel> gh_trainingpanel;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_pace1;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_pace2;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_acceleration1;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_acceleration2;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_strength1;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_strength2;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_stamina1;
std::shared_ptr<vex_TButton> gh_trainingpanel_btn_stamina2;
std::shared_ptr<vex_TPanel> gh_trainingpanel2;
std::shared_ptr<vex_TPanel> gh_trainingpanelabilitynews;
std::shared_ptr<vex_TTable> gh_trainingpanelabilitynews_tbl_abilitynews;
std::shared_ptr<vex_TPanel> gh_trainingchallenge;
std::shared_ptr<vex_TLabel> gh_trainingchallenge_lbl_title;
std::shared_ptr<vex_TLabel> gh_trainingchallenge_lbl_challenge;
std::shared_ptr<vex_TLabel> gh_trainingchallenge_lbl_tip;
std::shared_ptr<vex_TPanel> gh_personhealth;
std::shared_ptr<vex_TPanel> gh_personhealth2;
std::shared_ptr<vex_TButton> gh_personhealth2_btn_drugs_buy;
std::shared_ptr<vex_TButton> gh_personhealth2_btn_drugs_rehab;
std::shared_ptr<vex_TButton> gh_personhealth2_btn_alcohol_buy;
std::shared_ptr<vex_TButton> gh_personhealth2_btn_nrg_buy;
std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_family;
std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_friends;
std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_girlfriend;
std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_lifestyle;
std::shared_ptr<vex_TSlider> gh_pan_disposable_sld_charity;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_familynum;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_friendsnum;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_girlfriendnum;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_lifestylenum;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_charitynum;
std::shared_ptr<vex_TProgressBar> gh_pan_disposable_prg_spendtotal;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalspend1;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalspend2;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalsave1;
std::shared_ptr<vex_TLabel> gh_pan_disposable_lbl_totalsave2;
std::shared_ptr<vex_TPanel> gh_pan_finances;
std::shared_ptr<vex_TTable> gh_pan_finances_tbl_finances;
std::shared_ptr<vex_TLabel> gh_pan_finances_lbl_total;
std::shared_ptr<vex_TLabel> gh_pan_shop_lbl_title;
std::shared_ptr<vex_TTable> gh_pan_shop_tbl_shopitems;
std::shared_ptr<vex_TButton> gh_pan_shop_btn_itemtype;
std::shared_ptr<vex_TButton> gh_pan_shop_btn_itembuy;
std::shared_ptr<vex_TButton> gh_pan_shop_btn_itemsell;
std::shared_ptr<vex_TPanel> gh_pan_sponsors;
std::shared_ptr<vex_TTable> gh_pan_sponsors_tbl_sponsors;
std::shared_ptr<vex_TLabel> gh_pan_sponsors_lbl_total;
std::shared_ptr<vex_TProgressBar> gh_pan_lifestyle_prg_lifestyle;
std::shared_ptr<vex_TLabel> gh_pan_lifestyle_lbl_lifestyle;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_cash1;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_vehicles1;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_properties1;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_assets1;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_cash2;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_vehicles2;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_properties2;
std::shared_ptr<vex_TLabel> gh_pan_assets_lbl_assets2;
std::shared_ptr<vex_TPanel> gh_relations_boss;
std::shared_ptr<vex_TProgressBar> gh_relations_boss_prg_boss;
std::shared_ptr<vex_TComboBox> gh_relations_boss_cmb_action;
std::shared_ptr<vex_TPanel> gh_relations_team;
std::shared_ptr<vex_TProgressBar> gh_relations_team_prg_team;
std::shared_ptr<vex_TButton> gh_relations_team_btn_action;
std::shared_ptr<vex_TComboBox> gh_relations_team_cmb_action;
std::shared_ptr<vex_TPanel> gh_relations_fans;
std::shared_ptr<vex_TProgressBar> gh_relations_fans_prg_fans;
std::shared_ptr<vex_TButton> gh_relations_fans_btn_action;
std::shared_ptr<vex_TComboBox> gh_relations_fans_cmb_action;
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
std::shared_ptr<vex_TComboBox> gh_relations_sponsors_cmb_action;
std::shared_ptr<vex_TButton> gh_relations_family_btn_action;
std::shared_ptr<vex_TButton> gh_relations_friends_btn_action;
std::shared_ptr<vex_TComboBox> gh_relations_media_cmb_action;
std::shared_ptr<vex_TButton> gh_relations_boss_btn_view;
std::shared_ptr<vex_TLabel> gh_relations_boss_lbl_name;
std::shared_ptr<vex_TComboBox> gh_relations_girlfriend_cmb_action;
std::shared_ptr<vex_TButton> gh_relations_girlfriend_btn_view;
std::shared_ptr<vex_TLabel> gh_relations_girlfriend_lbl_name;
std::shared_ptr<vex_TPanel> gh_navpanelincident;
std::shared_ptr<vex_TLabel> gh_pan_incident_lbl_description;
std::shared_ptr<vex_TButton> gh_pan_incident_btn_option1;
std::shared_ptr<vex_TButton> gh_pan_incident_btn_option2;
std::shared_ptr<vex_TButton> gh_pan_incident_btn_option3;
std::shared_ptr<vex_TButton> gh_pan_incident_btn_option4;
std::shared_ptr<vex_TPanel> gh_pan_relationsall;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_boss;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_team;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_fans;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_sponsors;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_media;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_family;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_friends;
std::shared_ptr<vex_TProgressBar> gh_pan_relationsall_prg_girlfriend;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_name;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_length;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_wage;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_bonus1;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_bonus2;
std::shared_ptr<vex_TProgressBar> gh_pan_contractoffer_prg_bonus3;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_title;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_length;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_wage;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_bonus1;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_bonus2;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_bonus3;
std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_length;
std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_wage;
std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_bonus1;
std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_bonus2;
std::shared_ptr<vex_TComboBox> gh_pan_contractoffer_cmb_bonus3;
std::shared_ptr<vex_TButton> gh_pan_contractoffer_btn_reset;
std::shared_ptr<vex_TLabel> gh_pan_contractoffer_lbl_nation;
std::shared_ptr<vex_TPanel> gh_navpanelcontract;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_reject;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_negotiate;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_accept;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_exit;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_prev;
std::shared_ptr<vex_TButton> gh_navpanelcontract_btn_next;
std::shared_ptr<vex_TPanel> gh_copyrightpanel;
std::shared_ptr<vex_TLabel> gh_copyrightpanel_company;
std::shared_ptr<vex_TLabel> gh_starttitlepanel_lbl_version;
std::shared_ptr<vex_TPanel> gh_startexitpanel;
std::shared_ptr<vex_TButton> gh_startpanel_btn_newgame;
std::shared_ptr<vex_TButton> gh_startpanel_btn_loadgame;
std::shared_ptr<vex_TButton> gh_startpanel_btn_quickmatch;
std::shared_ptr<vex_TButton> gh_startpanel_btn_replays;
std::shared_ptr<vex_TPanel> gh_loadgamepanel;
std::shared_ptr<vex_TButton> gh_loadgamepanel_btn_loadgame;
std::shared_ptr<vex_TTable> gh_loadgamepanel_tbl_load;
std::shared_ptr<vex_TButton> gh_loadgamepanel_btn_delgame;
std::shared_ptr<vex_TPanel> gh_replayspanel;
std::shared_ptr<vex_TButton> gh_replayspanel_btn_loadreplay;
std::shared_ptr<vex_TTable> gh_replayspanel_tbl_replays;
std::shared_ptr<vex_TButton> gh_replayspanel_btn_delreplay;
std::shared_ptr<vex_TButton> gh_replayspanel_btn_gotm;
std::shared_ptr<vex_TPanel> gh_quickmatchpanel;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_nation1;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_nation2;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_division1;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_division2;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_club1;
std::shared_ptr<vex_TComboBox> gh_quickmatchpanel_cmb_club2;
std::shared_ptr<vex_TButton> gh_quickmatchpanel_btn_quickmatchplay;
std::shared_ptr<vex_TButton> gh_quickmatchpanel_btn_intclub1;
std::shared_ptr<vex_TButton> gh_quickmatchpanel_btn_intclub2;
std::shared_ptr<vex_TButton> gh_playbuttonpanel_btn_fwd;
std::shared_ptr<vex_TButton> gh_playbuttonpanel_btn_back;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_fname;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_lname;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_nname;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_firstnat;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_dob;
std::shared_ptr<vex_TLabel> gh_newplayerpanel1_lbl_birthplace;
std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_fname;
std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_lname;
std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_nname;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_firstnat;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_dobday;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_dobmonth;
std::shared_ptr<vex_TTextField> gh_newplayerpanel1_txt_birthplace;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel1_cmb_age;
std::shared_ptr<vex_TButton> gh_newplayerpanel1_btn_diff1;
std::shared_ptr<vex_TButton> gh_newplayerpanel1_btn_diff2;
std::shared_ptr<vex_TButton> gh_newplayerpanel1_btn_diff3;
std::shared_ptr<vex_TLabel> gh_newplayerpanel2_lbl_foot;
std::shared_ptr<vex_TLabel> gh_newplayerpanel2_lbl_position;
std::shared_ptr<vex_TLabel> gh_newplayerpanel2_lbl_side;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_foot;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_position;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_position2;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_side;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel2_cmb_squadno;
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
std::shared_ptr<vex_TSlider> gh_newplayerpanel3_sld_height;
std::shared_ptr<vex_TSlider> gh_newplayerpanel3_sld_weight;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel3_prg_maxpace;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel3_prg_maxaccel;
std::shared_ptr<vex_TProgressBar> gh_newplayerpanel3_prg_maxstrength;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_clubnat;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_clubdiv;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_clubteam;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_favclubnat;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_favclubdiv;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_favclubteam;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_hateclubnat;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_hateclubdiv;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel4_cmb_hateclubteam;
std::shared_ptr<vex_TPanel> gh_pan_selectleagues;
std::shared_ptr<vex_TTable> gh_pan_selectleagues_tbl_include;
std::shared_ptr<vex_TTable> gh_pan_selectleagues_tbl_reject;
std::shared_ptr<vex_TCheckBox> gh_pan_selectleagues_chk_quickdb;
std::shared_ptr<vex_TLabel> gh_newplayerpanel6_lbl_ego;
std::shared_ptr<vex_TLabel> gh_newplayerpanel6_lbl_intelligence;
std::shared_ptr<vex_TLabel> gh_newplayerpanel6_lbl_flamboyance;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel6_cmb_ego;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel6_cmb_intelligence;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel6_cmb_flamboyance;
std::shared_ptr<vex_TComboBox> gh_newplayerpanel7_cmb_preset;
std::shared_ptr<vex_TLabel> gh_newplayerpanel7_lbl_fitness;
std::shared_ptr<vex_TLabel> gh_newplayerpanel7_lbl_tactec;
std::shared_ptr<vex_TLabel> gh_newplayerpanel7_lbl_skills;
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
std::shared_ptr<vex_TPanel> gh_pan_messageboxback;
std::shared_ptr<vex_TPanel> gh_pan_messageboxfore;
std::shared_ptr<vex_TLabel> gh_pan_messageboxfore_lbl_description;
std::shared_ptr<vex_TButton> gh_pan_messageboxfore_btn_yes;
std::shared_ptr<vex_TButton> gh_pan_messageboxfore_btn_no;
std::shared_ptr<vex_TPanel> gh_kitselectpanel;
std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_changekits;
std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_controls1;
std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_controls2;
std::shared_ptr<vex_TPanel> gh_pan_newspaper;
std::shared_ptr<vex_TPanel> gh_newspapernavpanel;
std::shared_ptr<vex_TPanel> gh_pan_helpfore;
std::shared_ptr<vex_TLabel> gh_pan_helpfore_lbl_page;
std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_prev;
std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_ok;
std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_next;
std::shared_ptr<vex_TButton> gh_pan_helpfore_btn_onlinehelp;
std::shared_ptr<vex_TPanel> gh_leaderboardpanel;
std::shared_ptr<vex_TTable> gh_leaderboardpanel_tbl_leaderboard;
std::shared_ptr<vex_TButton> gh_leaderboardpanel_btn_online;
std::shared_ptr<vex_TComboBox> gh_leaderboardpanel_cmb_sortby;
std::shared_ptr<vex_TButton> gh_globestadium_btn_globestadium_home;
std::shared_ptr<vex_TCanvas> gh_globestadium_can_globestadiumimage1;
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
std::shared_ptr<vex_TButton> gh_titlepanel_btn_krv4;
std::shared_ptr<vex_TButton> gh_titlepanel_btn_search;
std::shared_ptr<vex_TButton> gh_titlepanel_btn_options;
std::shared_ptr<vex_TButton> gh_titlepanel_btn_help;
std::shared_ptr<vex_TButton> gh_titlepanel_btn_quit;
std::shared_ptr<vex_TButton> gh_homenews_btn_trash;
std::shared_ptr<vex_TButton> gh_clubprofile_btn_clubfixtures;
std::shared_ptr<vex_TButton> gh_clubprofile_btn_clubstadium;
std::shared_ptr<vex_TCanvas> gh_clubprofile_can_clubimage;
std::shared_ptr<vex_TButton> gh_clubsquad_btn_squad_profperson;
std::shared_ptr<vex_TButton> gh_clubsquad_btn_sqdexpand;
std::shared_ptr<vex_TCanvas> gh_clubprofile_can_managerimage;
std::shared_ptr<vex_TButton> gh_personprofile_btn_personprofdetails;
std::shared_ptr<vex_TButton> gh_personprofile_btn_personprofclub;
std::shared_ptr<vex_TCanvas> gh_personprofile_can_playerimage;
std::shared_ptr<vex_TButton> gh_optionnavpanel_btn_play;
std::shared_ptr<vex_TCanvas> gh_optionpanelinterface_can_optioncolour;
std::shared_ptr<vex_TCanvas> gh_tacticspanel_can_tacticspitch;
std::shared_ptr<vex_TButton> gh_tacticspanel_btn_teamcontrol;
std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_casinohome;
std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_blackjack;
std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_roulette;
std::shared_ptr<vex_TButton> gh_casinonavpanel_btn_slots;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchplay;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchquit;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchoptions;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchreplay;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchrematch;
std::shared_ptr<vex_TButton> gh_navpanelmatch_btn_matchhelp;
std::shared_ptr<vex_TButton> gh_matchinfo_btn_match_suboff;
std::shared_ptr<vex_TCanvas> gh_pan_tacticsdisplay_can_tacticsdisplay;
std::shared_ptr<vex_TButton> gh_stablenavpanel_btn_stablehome;
std::shared_ptr<vex_TButton> gh_stablenavpanel_btn_stableplay;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_indoor;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_shooting;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_passing;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_heading;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_outdoor;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_setpieces;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_dribbling;
std::shared_ptr<vex_TButton> gh_trainingpanel2_btn_training_tackling;
std::shared_ptr<vex_TCanvas> gh_personhealth2_can_imgdrugs;
std::shared_ptr<vex_TCanvas> gh_personhealth2_can_imgbooze;
std::shared_ptr<vex_TCanvas> gh_personhealth2_can_imgnrg;
std::shared_ptr<vex_TCanvas> gh_relations_boss_can_imgboss;
std::shared_ptr<vex_TCanvas> gh_relations_team_can_imgteam;
std::shared_ptr<vex_TCanvas> gh_relations_fans_can_imgfans;
std::shared_ptr<vex_TCanvas> gh_relations_sponsors_can_imgsponsors;
std::shared_ptr<vex_TCanvas> gh_relations_family_can_imgfamily;
std::shared_ptr<vex_TCanvas> gh_relations_friends_can_imgfriends;
std::shared_ptr<vex_TCanvas> gh_relations_girlfriend_can_imggirlfriend;
std::shared_ptr<vex_TCanvas> gh_relations_media_can_imgmedia;
std::shared_ptr<vex_TButton> gh_navpanelincident_btn_incidentplay;
std::array<std::shared_ptr<vex_TButton>, 5> gh_copyrightpanel_btn_update;
std::shared_ptr<vex_TButton> gh_startexitpanel_btn_exit;
std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_joycontrol1;
std::shared_ptr<vex_TButton> gh_kitselectpanel_btn_joycontrol2;
std::shared_ptr<vex_TButton> gh_newspapernavpanel_btn_play;
std::shared_ptr<vex_TCanvas> gh_pan_newspaper_can_newspaper;
std::shared_ptr<vex_TCanvas> gh_pan_helpfore_can_help;

const std::vector<TGadgetLookUp>& GadgetLookUps()
{
    static const std::vector<TGadgetLookUp> kLookUps = {
        {"Draw", "globestadium", "panel", [] { gh_globestadium = FindGadget<vex_TPanel>("globestadium"); }, [] { return std::shared_ptr<vex_TGadget>(gh_globestadium); }},
        {"Draw", "globestadium/lbl_stadiumname", "label", [] { gh_globestadium_lbl_stadiumname = FindGadget<vex_TLabel>("globestadium/lbl_stadiumname"); }, [] { return std::shared_ptr<vex_TGadget>(gh_globestadium_lbl_stadiumname); }},
        {"Draw", "globestadium/lbl_capacity", "label", [] { gh_globestadium_lbl_capacity = FindGadget<vex_TLabel>("globestadium/lbl_capacity"); }, [] { return std::shared_ptr<vex_TGadget>(gh_globestadium_lbl_capacity); }},
        {"Draw", "globestadium/lbl_clubnat", "label", [] { gh_globestadium_lbl_clubnat = FindGadget<vex_TLabel>("globestadium/lbl_clubnat"); }, [] { return std::shared_ptr<vex_TGadget>(gh_globestadium_lbl_clubnat); }},
        {"Draw", "globestadium/lbl_clubname", "label", [] { gh_globestadium_lbl_clubname = FindGadget<vex_TLabel>("globestadium/lbl_clubname"); }, [] { return std::shared_ptr<vex_TGadget>(gh_globestadium_lbl_clubname); }},
        {"WindowHome", "navpanel", "panel", [] { gh_navpanel = FindGadget<vex_TPanel>("navpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_navpanel); }},
        {"WindowHome", "datepanel", "panel", [] { gh_datepanel = FindGadget<vex_TPanel>("datepanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_datepanel); }},
        {"WindowHome", "datepanel/day", "label", [] { gh_datepanel_day = FindGadget<vex_TLabel>("datepanel/day"); }, [] { return std::shared_ptr<vex_TGadget>(gh_datepanel_day); }},
        {"WindowHome", "datepanel/date", "label", [] { gh_datepanel_date = FindGadget<vex_TLabel>("datepanel/date"); }, [] { return std::shared_ptr<vex_TGadget>(gh_datepanel_date); }},
        {"WindowHome", "titlepanel", "panel", [] { gh_titlepanel = FindGadget<vex_TPanel>("titlepanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel); }},
        {"WindowHome", "titlepanel/lbl_title", "label", [] { gh_titlepanel_lbl_title = FindGadget<vex_TLabel>("titlepanel/lbl_title"); }, [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_lbl_title); }},
        {"WindowHome", "titlepanel/prg_title", "progress bar", [] { gh_titlepanel_prg_title = FindGadget<vex_TProgressBar>("titlepanel/prg_title"); }, [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_prg_title); }},
        {"WindowHome", "loadingpanel", "panel", [] { gh_loadingpanel = FindGadget<vex_TPanel>("loadingpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_loadingpanel); }},
        {"WindowHome", "loadingpanel/prg_progress", "progress bar", [] { gh_loadingpanel_prg_progress = FindGadget<vex_TProgressBar>("loadingpanel/prg_progress"); }, [] { return std::shared_ptr<vex_TGadget>(gh_loadingpanel_prg_progress); }},
        {"WindowHome", "homenews", "panel", [] { gh_homenews = FindGadget<vex_TPanel>("homenews"); }, [] { return std::shared_ptr<vex_TGadget>(gh_homenews); }},
        {"WindowHome", "homenews/tbl_news", "table", [] { gh_homenews_tbl_news = FindGadget<vex_TTable>("homenews/tbl_news"); }, [] { return std::shared_ptr<vex_TGadget>(gh_homenews_tbl_news); }},
        {"WindowHome", "homenews/btn_news_all", "button", [] { gh_homenews_btn_news_all = FindGadget<vex_TButton>("homenews/btn_news_all"); }, [] { return std::shared_ptr<vex_TGadget>(gh_homenews_btn_news_all); }},
        {"WindowHome", "homenews/btn_news_personal", "button", [] { gh_homenews_btn_news_personal = FindGadget<vex_TButton>("homenews/btn_news_personal"); }, [] { return std::shared_ptr<vex_TGadget>(gh_homenews_btn_news_personal); }},
        {"WindowHome", "homenews/btn_news_transfers", "button", [] { gh_homenews_btn_news_transfers = FindGadget<vex_TButton>("homenews/btn_news_transfers"); }, [] { return std::shared_ptr<vex_TGadget>(gh_homenews_btn_news_transfers); }},
        {"WindowHome", "homenews/btn_news_stable", "button", [] { gh_homenews_btn_news_stable = FindGadget<vex_TButton>("homenews/btn_news_stable"); }, [] { return std::shared_ptr<vex_TGadget>(gh_homenews_btn_news_stable); }},
        {"WindowHome", "homenews/btn_news_abilities", "button", [] { gh_homenews_btn_news_abilities = FindGadget<vex_TButton>("homenews/btn_news_abilities"); }, [] { return std::shared_ptr<vex_TGadget>(gh_homenews_btn_news_abilities); }},
        {"WindowHome", "homenews2/lbl_name", "label", [] { gh_homenews2_lbl_name = FindGadget<vex_TLabel>("homenews2/lbl_name"); }, [] { return std::shared_ptr<vex_TGadget>(gh_homenews2_lbl_name); }},
        {"WindowHome", "homenews2/lbl_news", "label", [] { gh_homenews2_lbl_news = FindGadget<vex_TLabel>("homenews2/lbl_news"); }, [] { return std::shared_ptr<vex_TGadget>(gh_homenews2_lbl_news); }},
        {"WindowHome", "homenews2/btn_delete", "button", [] { gh_homenews2_btn_delete = FindGadget<vex_TButton>("homenews2/btn_delete"); }, [] { return std::shared_ptr<vex_TGadget>(gh_homenews2_btn_delete); }},
        {"Tournaments", "tournamentselect/btn_level", "button", [] { gh_tournamentselect_btn_level = FindGadget<vex_TButton>("tournamentselect/btn_level"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentselect_btn_level); }},
        {"Tournaments", "tournamentselect/btn_comptype", "button", [] { gh_tournamentselect_btn_comptype = FindGadget<vex_TButton>("tournamentselect/btn_comptype"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentselect_btn_comptype); }},
        {"Tournaments", "tournamentselect/lbl_location", "label", [] { gh_tournamentselect_lbl_location = FindGadget<vex_TLabel>("tournamentselect/lbl_location"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentselect_lbl_location); }},
        {"Tournaments", "tournamentselect/combo_location", "combo box", [] { gh_tournamentselect_combo_location = FindGadget<vex_TComboBox>("tournamentselect/combo_location"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentselect_combo_location); }},
        {"Tournaments", "tournamentselect/combo_competitions", "combo box", [] { gh_tournamentselect_combo_competitions = FindGadget<vex_TComboBox>("tournamentselect/combo_competitions"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentselect_combo_competitions); }},
        {"Tournaments", "tournamentsleague", "panel", [] { gh_tournamentsleague = FindGadget<vex_TPanel>("tournamentsleague"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsleague); }},
        {"Tournaments", "tournamentsleague/title", "label", [] { gh_tournamentsleague_title = FindGadget<vex_TLabel>("tournamentsleague/title"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsleague_title); }},
        {"Tournaments", "tournamentsleague/lblgroupno", "label", [] { gh_tournamentsleague_lblgroupno = FindGadget<vex_TLabel>("tournamentsleague/lblgroupno"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsleague_lblgroupno); }},
        {"Tournaments", "tournamentsleague/table_league", "table", [] { gh_tournamentsleague_table_league = FindGadget<vex_TTable>("tournamentsleague/table_league"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsleague_table_league); }},
        {"Tournaments", "tournamentsleague/btnleagueleft", "button", [] { gh_tournamentsleague_btnleagueleft = FindGadget<vex_TButton>("tournamentsleague/btnleagueleft"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsleague_btnleagueleft); }},
        {"Tournaments", "tournamentsleague/btnleagueright", "button", [] { gh_tournamentsleague_btnleagueright = FindGadget<vex_TButton>("tournamentsleague/btnleagueright"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsleague_btnleagueright); }},
        {"Tournaments", "tournamentsleague/promplace", "label", [] { gh_tournamentsleague_promplace = FindGadget<vex_TLabel>("tournamentsleague/promplace"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsleague_promplace); }},
        {"Tournaments", "tournamentsfixtures/table_fixtures", "table", [] { gh_tournamentsfixtures_table_fixtures = FindGadget<vex_TTable>("tournamentsfixtures/table_fixtures"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsfixtures_table_fixtures); }},
        {"Tournaments", "tournamentsfixtures/btn_fixswitch", "button", [] { gh_tournamentsfixtures_btn_fixswitch = FindGadget<vex_TButton>("tournamentsfixtures/btn_fixswitch"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsfixtures_btn_fixswitch); }},
        {"Tournaments", "tournamentsfixtures/lbl_view", "label", [] { gh_tournamentsfixtures_lbl_view = FindGadget<vex_TLabel>("tournamentsfixtures/lbl_view"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsfixtures_lbl_view); }},
        {"Tournaments", "tournamentsfixtures/btnfixstart", "button", [] { gh_tournamentsfixtures_btnfixstart = FindGadget<vex_TButton>("tournamentsfixtures/btnfixstart"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsfixtures_btnfixstart); }},
        {"Tournaments", "tournamentsfixtures/btnfixleft", "button", [] { gh_tournamentsfixtures_btnfixleft = FindGadget<vex_TButton>("tournamentsfixtures/btnfixleft"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsfixtures_btnfixleft); }},
        {"Tournaments", "tournamentsfixtures/btnfixcurrent", "button", [] { gh_tournamentsfixtures_btnfixcurrent = FindGadget<vex_TButton>("tournamentsfixtures/btnfixcurrent"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsfixtures_btnfixcurrent); }},
        {"Tournaments", "tournamentsfixtures/btnfixright", "button", [] { gh_tournamentsfixtures_btnfixright = FindGadget<vex_TButton>("tournamentsfixtures/btnfixright"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsfixtures_btnfixright); }},
        {"Tournaments", "tournamentsfixtures/btnfixend", "button", [] { gh_tournamentsfixtures_btnfixend = FindGadget<vex_TButton>("tournamentsfixtures/btnfixend"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tournamentsfixtures_btnfixend); }},
        {"Club", "clubprofile", "panel", [] { gh_clubprofile = FindGadget<vex_TPanel>("clubprofile"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile); }},
        {"Club", "clubprofile/lbl_clubname", "label", [] { gh_clubprofile_lbl_clubname = FindGadget<vex_TLabel>("clubprofile/lbl_clubname"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_clubname); }},
        {"Club", "clubprofile/table_league", "table", [] { gh_clubprofile_table_league = FindGadget<vex_TTable>("clubprofile/table_league"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_table_league); }},
        {"Club", "clubprofile/lbl_divname", "label", [] { gh_clubprofile_lbl_divname = FindGadget<vex_TLabel>("clubprofile/lbl_divname"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_divname); }},
        {"Club", "clubprofile/lbl_lastopp", "label", [] { gh_clubprofile_lbl_lastopp = FindGadget<vex_TLabel>("clubprofile/lbl_lastopp"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_lastopp); }},
        {"Club", "clubprofile/lbl_nextopp", "label", [] { gh_clubprofile_lbl_nextopp = FindGadget<vex_TLabel>("clubprofile/lbl_nextopp"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_nextopp); }},
        {"Club", "clubprofile/lbl_managername", "label", [] { gh_clubprofile_lbl_managername = FindGadget<vex_TLabel>("clubprofile/lbl_managername"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_managername); }},
        {"Club", "clubprofile/lbl_class", "label", [] { gh_clubprofile_lbl_class = FindGadget<vex_TLabel>("clubprofile/lbl_class"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_class); }},
        {"Club", "clubprofile/lbl_age", "label", [] { gh_clubprofile_lbl_age = FindGadget<vex_TLabel>("clubprofile/lbl_age"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_age); }},
        {"Club", "clubprofile/lbl_detail0", "label", [] { gh_clubprofile_lbl_detail0 = FindGadget<vex_TLabel>("clubprofile/lbl_detail0"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_detail0); }},
        {"Club", "clubprofile/lbl_detail1", "label", [] { gh_clubprofile_lbl_detail1 = FindGadget<vex_TLabel>("clubprofile/lbl_detail1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_detail1); }},
        {"Club", "clubprofile/lbl_detail2", "label", [] { gh_clubprofile_lbl_detail2 = FindGadget<vex_TLabel>("clubprofile/lbl_detail2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_detail2); }},
        {"Club", "clubprofile/lbl_detail3", "label", [] { gh_clubprofile_lbl_detail3 = FindGadget<vex_TLabel>("clubprofile/lbl_detail3"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_lbl_detail3); }},
        {"Club", "clubprofile/prg_ego", "progress bar", [] { gh_clubprofile_prg_ego = FindGadget<vex_TProgressBar>("clubprofile/prg_ego"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_prg_ego); }},
        {"Club", "clubprofile/prg_flamboyance", "progress bar", [] { gh_clubprofile_prg_flamboyance = FindGadget<vex_TProgressBar>("clubprofile/prg_flamboyance"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_prg_flamboyance); }},
        {"Club", "clubprofile/prg_intelligence", "progress bar", [] { gh_clubprofile_prg_intelligence = FindGadget<vex_TProgressBar>("clubprofile/prg_intelligence"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_prg_intelligence); }},
        {"Club", "clubpersonalities", "panel", [] { gh_clubpersonalities = FindGadget<vex_TPanel>("clubpersonalities"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubpersonalities); }},
        {"Club", "clubpersonalities/lbl_harmony", "label", [] { gh_clubpersonalities_lbl_harmony = FindGadget<vex_TLabel>("clubpersonalities/lbl_harmony"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubpersonalities_lbl_harmony); }},
        {"Club", "clubpersonalities/prg_ego", "progress bar", [] { gh_clubpersonalities_prg_ego = FindGadget<vex_TProgressBar>("clubpersonalities/prg_ego"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubpersonalities_prg_ego); }},
        {"Club", "clubpersonalities/prg_flamboyance", "progress bar", [] { gh_clubpersonalities_prg_flamboyance = FindGadget<vex_TProgressBar>("clubpersonalities/prg_flamboyance"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubpersonalities_prg_flamboyance); }},
        {"Club", "clubpersonalities/prg_intelligence", "progress bar", [] { gh_clubpersonalities_prg_intelligence = FindGadget<vex_TProgressBar>("clubpersonalities/prg_intelligence"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubpersonalities_prg_intelligence); }},
        {"Club", "clubsquad", "panel", [] { gh_clubsquad = FindGadget<vex_TPanel>("clubsquad"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad); }},
        {"Club", "clubsquad/tbl_squad", "table", [] { gh_clubsquad_tbl_squad = FindGadget<vex_TTable>("clubsquad/tbl_squad"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_tbl_squad); }},
        {"Club", "clubsquad/cmb_filterpos", "combo box", [] { gh_clubsquad_cmb_filterpos = FindGadget<vex_TComboBox>("clubsquad/cmb_filterpos"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_cmb_filterpos); }},
        {"Club", "clubsquad/cmb_filterside", "combo box", [] { gh_clubsquad_cmb_filterside = FindGadget<vex_TComboBox>("clubsquad/cmb_filterside"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_cmb_filterside); }},
        {"Club", "clubsquad/cmb_view", "combo box", [] { gh_clubsquad_cmb_view = FindGadget<vex_TComboBox>("clubsquad/cmb_view"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_cmb_view); }},
        {"Club", "clubsquad/btn_pickteam", "button", [] { gh_clubsquad_btn_pickteam = FindGadget<vex_TButton>("clubsquad/btn_pickteam"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_btn_pickteam); }},
        {"Person", "personprofile", "panel", [] { gh_personprofile = FindGadget<vex_TPanel>("personprofile"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile); }},
        {"Person", "personprofile/lbl_name", "label", [] { gh_personprofile_lbl_name = FindGadget<vex_TLabel>("personprofile/lbl_name"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_lbl_name); }},
        {"Person", "personprofile/lbl_class", "label", [] { gh_personprofile_lbl_class = FindGadget<vex_TLabel>("personprofile/lbl_class"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_lbl_class); }},
        {"Person", "personprofile/lbl_age", "label", [] { gh_personprofile_lbl_age = FindGadget<vex_TLabel>("personprofile/lbl_age"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_lbl_age); }},
        {"Person", "personprofile/lbl_detail0", "label", [] { gh_personprofile_lbl_detail0 = FindGadget<vex_TLabel>("personprofile/lbl_detail0"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_lbl_detail0); }},
        {"Person", "personprofile/lbl_detail1", "label", [] { gh_personprofile_lbl_detail1 = FindGadget<vex_TLabel>("personprofile/lbl_detail1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_lbl_detail1); }},
        {"Person", "personprofile/lbl_detail2", "label", [] { gh_personprofile_lbl_detail2 = FindGadget<vex_TLabel>("personprofile/lbl_detail2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_lbl_detail2); }},
        {"Person", "personprofile/lbl_detail3", "label", [] { gh_personprofile_lbl_detail3 = FindGadget<vex_TLabel>("personprofile/lbl_detail3"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_lbl_detail3); }},
        {"Person", "personprofile/prg_ego", "progress bar", [] { gh_personprofile_prg_ego = FindGadget<vex_TProgressBar>("personprofile/prg_ego"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_prg_ego); }},
        {"Person", "personprofile/prg_flamboyance", "progress bar", [] { gh_personprofile_prg_flamboyance = FindGadget<vex_TProgressBar>("personprofile/prg_flamboyance"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_prg_flamboyance); }},
        {"Person", "personprofile/prg_intelligence", "progress bar", [] { gh_personprofile_prg_intelligence = FindGadget<vex_TProgressBar>("personprofile/prg_intelligence"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_prg_intelligence); }},
        {"Person", "persondetails/tbl_playerdetails", "table", [] { gh_persondetails_tbl_playerdetails = FindGadget<vex_TTable>("persondetails/tbl_playerdetails"); }, [] { return std::shared_ptr<vex_TGadget>(gh_persondetails_tbl_playerdetails); }},
        {"Person", "persondetails/cmb_boots1", "combo box", [] { gh_persondetails_cmb_boots1 = FindGadget<vex_TComboBox>("persondetails/cmb_boots1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_persondetails_cmb_boots1); }},
        {"Person", "persondetails/cmb_boots2", "combo box", [] { gh_persondetails_cmb_boots2 = FindGadget<vex_TComboBox>("persondetails/cmb_boots2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_persondetails_cmb_boots2); }},
        {"Person", "persondetails/cmb_hair", "combo box", [] { gh_persondetails_cmb_hair = FindGadget<vex_TComboBox>("persondetails/cmb_hair"); }, [] { return std::shared_ptr<vex_TGadget>(gh_persondetails_cmb_hair); }},
        {"Person", "personstats/tbl_playerstats", "table", [] { gh_personstats_tbl_playerstats = FindGadget<vex_TTable>("personstats/tbl_playerstats"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personstats_tbl_playerstats); }},
        {"Person", "personabilities", "panel", [] { gh_personabilities = FindGadget<vex_TPanel>("personabilities"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities); }},
        {"Person", "personabilities/tbl_playerabilities", "table", [] { gh_personabilities_tbl_playerabilities = FindGadget<vex_TTable>("personabilities/tbl_playerabilities"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_tbl_playerabilities); }},
        {"Person", "personabilities/lbl_skills", "label", [] { gh_personabilities_lbl_skills = FindGadget<vex_TLabel>("personabilities/lbl_skills"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_lbl_skills); }},
        {"Person", "personabilities/lbl_physical", "label", [] { gh_personabilities_lbl_physical = FindGadget<vex_TLabel>("personabilities/lbl_physical"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_lbl_physical); }},
        {"Person", "personabilities/lbl_tactec", "label", [] { gh_personabilities_lbl_tactec = FindGadget<vex_TLabel>("personabilities/lbl_tactec"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_lbl_tactec); }},
        {"Person", "personabilities/lbl_mental", "label", [] { gh_personabilities_lbl_mental = FindGadget<vex_TLabel>("personabilities/lbl_mental"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_lbl_mental); }},
        {"Person", "personabilities/btn_view", "button", [] { gh_personabilities_btn_view = FindGadget<vex_TButton>("personabilities/btn_view"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_btn_view); }},
        {"Person", "personabilities/prg_tackling", "progress bar", [] { gh_personabilities_prg_tackling = FindGadget<vex_TProgressBar>("personabilities/prg_tackling"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_tackling); }},
        {"Person", "personabilities/prg_Shooting", "progress bar", [] { gh_personabilities_prg_shooting = FindGadget<vex_TProgressBar>("personabilities/prg_Shooting"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_shooting); }},
        {"Person", "personabilities/prg_Passing", "progress bar", [] { gh_personabilities_prg_passing = FindGadget<vex_TProgressBar>("personabilities/prg_Passing"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_passing); }},
        {"Person", "personabilities/prg_Dribbling", "progress bar", [] { gh_personabilities_prg_dribbling = FindGadget<vex_TProgressBar>("personabilities/prg_Dribbling"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_dribbling); }},
        {"Person", "personabilities/prg_Heading", "progress bar", [] { gh_personabilities_prg_heading = FindGadget<vex_TProgressBar>("personabilities/prg_Heading"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_heading); }},
        {"Person", "personabilities/prg_Crossing", "progress bar", [] { gh_personabilities_prg_crossing = FindGadget<vex_TProgressBar>("personabilities/prg_Crossing"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_crossing); }},
        {"Person", "personabilities/prg_SetPiece", "progress bar", [] { gh_personabilities_prg_setpiece = FindGadget<vex_TProgressBar>("personabilities/prg_SetPiece"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_setpiece); }},
        {"Person", "personabilities/prg_Control", "progress bar", [] { gh_personabilities_prg_control = FindGadget<vex_TProgressBar>("personabilities/prg_Control"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_control); }},
        {"Person", "personabilities/prg_Pace", "progress bar", [] { gh_personabilities_prg_pace = FindGadget<vex_TProgressBar>("personabilities/prg_Pace"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_pace); }},
        {"Person", "personabilities/prg_Acceleration", "progress bar", [] { gh_personabilities_prg_acceleration = FindGadget<vex_TProgressBar>("personabilities/prg_Acceleration"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_acceleration); }},
        {"Person", "personabilities/prg_Strength", "progress bar", [] { gh_personabilities_prg_strength = FindGadget<vex_TProgressBar>("personabilities/prg_Strength"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_strength); }},
        {"Person", "personabilities/prg_Stamina", "progress bar", [] { gh_personabilities_prg_stamina = FindGadget<vex_TProgressBar>("personabilities/prg_Stamina"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_stamina); }},
        {"Person", "personabilities/prg_Positioning", "progress bar", [] { gh_personabilities_prg_positioning = FindGadget<vex_TProgressBar>("personabilities/prg_Positioning"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_positioning); }},
        {"Person", "personabilities/prg_Vision", "progress bar", [] { gh_personabilities_prg_vision = FindGadget<vex_TProgressBar>("personabilities/prg_Vision"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_vision); }},
        {"Person", "personabilities/prg_Flair", "progress bar", [] { gh_personabilities_prg_flair = FindGadget<vex_TProgressBar>("personabilities/prg_Flair"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_flair); }},
        {"Person", "personabilities/prg_WeakFoot", "progress bar", [] { gh_personabilities_prg_weakfoot = FindGadget<vex_TProgressBar>("personabilities/prg_WeakFoot"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_weakfoot); }},
        {"Person", "personabilities/prg_Potential", "progress bar", [] { gh_personabilities_prg_potential = FindGadget<vex_TProgressBar>("personabilities/prg_Potential"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_potential); }},
        {"Person", "personabilities/prg_Consistency", "progress bar", [] { gh_personabilities_prg_consistency = FindGadget<vex_TProgressBar>("personabilities/prg_Consistency"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_consistency); }},
        {"Person", "personabilities/prg_Determination", "progress bar", [] { gh_personabilities_prg_determination = FindGadget<vex_TProgressBar>("personabilities/prg_Determination"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_determination); }},
        {"Person", "personabilities/prg_Aggression", "progress bar", [] { gh_personabilities_prg_aggression = FindGadget<vex_TProgressBar>("personabilities/prg_Aggression"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personabilities_prg_aggression); }},
        {"Person", "personcontract/tbl_contact", "table", [] { gh_personcontract_tbl_contact = FindGadget<vex_TTable>("personcontract/tbl_contact"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personcontract_tbl_contact); }},
        {"Person", "personhealth/prg_energy", "progress bar", [] { gh_personhealth_prg_energy = FindGadget<vex_TProgressBar>("personhealth/prg_energy"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth_prg_energy); }},
        {"Person", "personhealth/prg_freetime", "progress bar", [] { gh_personhealth_prg_freetime = FindGadget<vex_TProgressBar>("personhealth/prg_freetime"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth_prg_freetime); }},
        {"Person", "personhealth/prg_confidence", "progress bar", [] { gh_personhealth_prg_confidence = FindGadget<vex_TProgressBar>("personhealth/prg_confidence"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth_prg_confidence); }},
        {"Person", "personhealth/prg_gambling", "progress bar", [] { gh_personhealth_prg_gambling = FindGadget<vex_TProgressBar>("personhealth/prg_gambling"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth_prg_gambling); }},
        {"Person", "personhealth/prg_alcohol", "progress bar", [] { gh_personhealth_prg_alcohol = FindGadget<vex_TProgressBar>("personhealth/prg_alcohol"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth_prg_alcohol); }},
        {"Person", "personhealth/prg_drugs", "progress bar", [] { gh_personhealth_prg_drugs = FindGadget<vex_TProgressBar>("personhealth/prg_drugs"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth_prg_drugs); }},
        {"Person", "personhealth/prg_injury", "progress bar", [] { gh_personhealth_prg_injury = FindGadget<vex_TProgressBar>("personhealth/prg_injury"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth_prg_injury); }},
        {"Person", "titlepanel/cmb_nation", "combo box", [] { gh_titlepanel_cmb_nation = FindGadget<vex_TComboBox>("titlepanel/cmb_nation"); }, [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_cmb_nation); }},
        {"Person", "titlepanel/cmb_division", "combo box", [] { gh_titlepanel_cmb_division = FindGadget<vex_TComboBox>("titlepanel/cmb_division"); }, [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_cmb_division); }},
        {"Person", "titlepanel/cmb_club", "combo box", [] { gh_titlepanel_cmb_club = FindGadget<vex_TComboBox>("titlepanel/cmb_club"); }, [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_cmb_club); }},
        {"Person", "titlepanel/cmb_player", "combo box", [] { gh_titlepanel_cmb_player = FindGadget<vex_TComboBox>("titlepanel/cmb_player"); }, [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_cmb_player); }},
        {"Person", "titlepanel/cmb_action", "combo box", [] { gh_titlepanel_cmb_action = FindGadget<vex_TComboBox>("titlepanel/cmb_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_cmb_action); }},
        {"Options", "optionnavpanel", "panel", [] { gh_optionnavpanel = FindGadget<vex_TPanel>("optionnavpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionnavpanel); }},
        {"Options", "optionpanelinterface", "panel", [] { gh_optionpanelinterface = FindGadget<vex_TPanel>("optionpanelinterface"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelinterface); }},
        {"Options", "optionpanelinterface/chk_globe", "check box", [] { gh_optionpanelinterface_chk_globe = FindGadget<vex_TCheckBox>("optionpanelinterface/chk_globe"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelinterface_chk_globe); }},
        {"Options", "optionpanelinterface/cmb_resetcolours", "combo box", [] { gh_optionpanelinterface_cmb_resetcolours = FindGadget<vex_TComboBox>("optionpanelinterface/cmb_resetcolours"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelinterface_cmb_resetcolours); }},
        {"Options", "optionpanelinterface/cmb_colour", "combo box", [] { gh_optionpanelinterface_cmb_colour = FindGadget<vex_TComboBox>("optionpanelinterface/cmb_colour"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelinterface_cmb_colour); }},
        {"Options", "optionpanelinterface/cmb_alpha", "combo box", [] { gh_optionpanelinterface_cmb_alpha = FindGadget<vex_TComboBox>("optionpanelinterface/cmb_alpha"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelinterface_cmb_alpha); }},
        {"Options", "optionpanelinterface/chk_fullscreen", "check box", [] { gh_optionpanelinterface_chk_fullscreen = FindGadget<vex_TCheckBox>("optionpanelinterface/chk_fullscreen"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelinterface_chk_fullscreen); }},
        {"Options", "savegamepanel", "panel", [] { gh_savegamepanel = FindGadget<vex_TPanel>("savegamepanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_savegamepanel); }},
        {"Options", "savegamepanel/lbl_savename", "label", [] { gh_savegamepanel_lbl_savename = FindGadget<vex_TLabel>("savegamepanel/lbl_savename"); }, [] { return std::shared_ptr<vex_TGadget>(gh_savegamepanel_lbl_savename); }},
        {"Options", "savegamepanel/btn_saveas", "button", [] { gh_savegamepanel_btn_saveas = FindGadget<vex_TButton>("savegamepanel/btn_saveas"); }, [] { return std::shared_ptr<vex_TGadget>(gh_savegamepanel_btn_saveas); }},
        {"Options", "savegamepanel/txt_savename", "text field", [] { gh_savegamepanel_txt_savename = FindGadget<vex_TTextField>("savegamepanel/txt_savename"); }, [] { return std::shared_ptr<vex_TGadget>(gh_savegamepanel_txt_savename); }},
        {"Options", "optionpanelsound/sld_volumefx", "slider", [] { gh_optionpanelsound_sld_volumefx = FindGadget<vex_TSlider>("optionpanelsound/sld_volumefx"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelsound_sld_volumefx); }},
        {"Options", "optionpanelsound/sld_volumemusic", "slider", [] { gh_optionpanelsound_sld_volumemusic = FindGadget<vex_TSlider>("optionpanelsound/sld_volumemusic"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelsound_sld_volumemusic); }},
        {"Options", "optionpanelgeneral/lbl_currency", "label", [] { gh_optionpanelgeneral_lbl_currency = FindGadget<vex_TLabel>("optionpanelgeneral/lbl_currency"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelgeneral_lbl_currency); }},
        {"Options", "optionpanelgeneral/cmb_currency", "combo box", [] { gh_optionpanelgeneral_cmb_currency = FindGadget<vex_TComboBox>("optionpanelgeneral/cmb_currency"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelgeneral_cmb_currency); }},
        {"Options", "optionpanelgeneral/cmb_prefpos", "combo box", [] { gh_optionpanelgeneral_cmb_prefpos = FindGadget<vex_TComboBox>("optionpanelgeneral/cmb_prefpos"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelgeneral_cmb_prefpos); }},
        {"Options", "optionpanelgeneral/cmb_prefside", "combo box", [] { gh_optionpanelgeneral_cmb_prefside = FindGadget<vex_TComboBox>("optionpanelgeneral/cmb_prefside"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelgeneral_cmb_prefside); }},
        {"Options", "optionpanelgeneral/btn_results", "button", [] { gh_optionpanelgeneral_btn_results = FindGadget<vex_TButton>("optionpanelgeneral/btn_results"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelgeneral_btn_results); }},
        {"Options", "optionpanelgeneral/chk_trainingaction", "check box", [] { gh_optionpanelgeneral_chk_trainingaction = FindGadget<vex_TCheckBox>("optionpanelgeneral/chk_trainingaction"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelgeneral_chk_trainingaction); }},
        {"Options", "optionpanelgeneral/chk_buttontips", "check box", [] { gh_optionpanelgeneral_chk_buttontips = FindGadget<vex_TCheckBox>("optionpanelgeneral/chk_buttontips"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelgeneral_chk_buttontips); }},
        {"Options", "optionpanelgeneral/cmb_difficulty", "combo box", [] { gh_optionpanelgeneral_cmb_difficulty = FindGadget<vex_TComboBox>("optionpanelgeneral/cmb_difficulty"); }, [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelgeneral_cmb_difficulty); }},
        {"Fixtures", "fixturespanel/btnfixswitch", "button", [] { gh_fixturespanel_btnfixswitch = FindGadget<vex_TButton>("fixturespanel/btnfixswitch"); }, [] { return std::shared_ptr<vex_TGadget>(gh_fixturespanel_btnfixswitch); }},
        {"Fixtures", "fixturespanel/btnfixstart", "button", [] { gh_fixturespanel_btnfixstart = FindGadget<vex_TButton>("fixturespanel/btnfixstart"); }, [] { return std::shared_ptr<vex_TGadget>(gh_fixturespanel_btnfixstart); }},
        {"Fixtures", "fixturespanel/btnfixleft", "button", [] { gh_fixturespanel_btnfixleft = FindGadget<vex_TButton>("fixturespanel/btnfixleft"); }, [] { return std::shared_ptr<vex_TGadget>(gh_fixturespanel_btnfixleft); }},
        {"Fixtures", "fixturespanel/btnfixcurrent", "button", [] { gh_fixturespanel_btnfixcurrent = FindGadget<vex_TButton>("fixturespanel/btnfixcurrent"); }, [] { return std::shared_ptr<vex_TGadget>(gh_fixturespanel_btnfixcurrent); }},
        {"Fixtures", "fixturespanel/btnfixright", "button", [] { gh_fixturespanel_btnfixright = FindGadget<vex_TButton>("fixturespanel/btnfixright"); }, [] { return std::shared_ptr<vex_TGadget>(gh_fixturespanel_btnfixright); }},
        {"Fixtures", "fixturespanel/btnfixend", "button", [] { gh_fixturespanel_btnfixend = FindGadget<vex_TButton>("fixturespanel/btnfixend"); }, [] { return std::shared_ptr<vex_TGadget>(gh_fixturespanel_btnfixend); }},
        {"Fixtures", "fixturespanel/date", "label", [] { gh_fixturespanel_date = FindGadget<vex_TLabel>("fixturespanel/date"); }, [] { return std::shared_ptr<vex_TGadget>(gh_fixturespanel_date); }},
        {"Fixtures", "fixturespanel/tbl_fixtures", "table", [] { gh_fixturespanel_tbl_fixtures = FindGadget<vex_TTable>("fixturespanel/tbl_fixtures"); }, [] { return std::shared_ptr<vex_TGadget>(gh_fixturespanel_tbl_fixtures); }},
        {"Fixtures", "fixturespanel/cmb_comp", "combo box", [] { gh_fixturespanel_cmb_comp = FindGadget<vex_TComboBox>("fixturespanel/cmb_comp"); }, [] { return std::shared_ptr<vex_TGadget>(gh_fixturespanel_cmb_comp); }},
        {"SquadSelect", "tacticspanel", "panel", [] { gh_tacticspanel = FindGadget<vex_TPanel>("tacticspanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tacticspanel); }},
        {"SquadSelect", "tacticspanel/combo_tacselect", "combo box", [] { gh_tacticspanel_combo_tacselect = FindGadget<vex_TComboBox>("tacticspanel/combo_tacselect"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tacticspanel_combo_tacselect); }},
        {"SquadSelect", "tacticspanel/btn_tacedit", "button", [] { gh_tacticspanel_btn_tacedit = FindGadget<vex_TButton>("tacticspanel/btn_tacedit"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tacticspanel_btn_tacedit); }},
        {"SquadSelect", "tacticspanel/txt_savename", "text field", [] { gh_tacticspanel_txt_savename = FindGadget<vex_TTextField>("tacticspanel/txt_savename"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tacticspanel_txt_savename); }},
        {"SquadSelect", "tacticspanel/btn_tacsave", "button", [] { gh_tacticspanel_btn_tacsave = FindGadget<vex_TButton>("tacticspanel/btn_tacsave"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tacticspanel_btn_tacsave); }},
        {"SquadSelect", "tacticspanel/btn_tacdelete", "button", [] { gh_tacticspanel_btn_tacdelete = FindGadget<vex_TButton>("tacticspanel/btn_tacdelete"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tacticspanel_btn_tacdelete); }},
        {"SquadSelect", "tacticspanel/lbl_controlteam", "label", [] { gh_tacticspanel_lbl_controlteam = FindGadget<vex_TLabel>("tacticspanel/lbl_controlteam"); }, [] { return std::shared_ptr<vex_TGadget>(gh_tacticspanel_lbl_controlteam); }},
        {"SquadSelect", "clubsquad/lbl_fk", "label", [] { gh_clubsquad_lbl_fk = FindGadget<vex_TLabel>("clubsquad/lbl_fk"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_lbl_fk); }},
        {"SquadSelect", "clubsquad/lbl_crn", "label", [] { gh_clubsquad_lbl_crn = FindGadget<vex_TLabel>("clubsquad/lbl_crn"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_lbl_crn); }},
        {"SquadSelect", "clubsquad/lbl_pen", "label", [] { gh_clubsquad_lbl_pen = FindGadget<vex_TLabel>("clubsquad/lbl_pen"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_lbl_pen); }},
        {"SquadSelect", "clubsquad/cmb_freekicktaker", "combo box", [] { gh_clubsquad_cmb_freekicktaker = FindGadget<vex_TComboBox>("clubsquad/cmb_freekicktaker"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_cmb_freekicktaker); }},
        {"SquadSelect", "clubsquad/cmb_cornertaker", "combo box", [] { gh_clubsquad_cmb_cornertaker = FindGadget<vex_TComboBox>("clubsquad/cmb_cornertaker"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_cmb_cornertaker); }},
        {"SquadSelect", "clubsquad/cmb_penaltytaker", "combo box", [] { gh_clubsquad_cmb_penaltytaker = FindGadget<vex_TComboBox>("clubsquad/cmb_penaltytaker"); }, [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_cmb_penaltytaker); }},
        {"SquadSelect", "pan_achievements/lbl_desc", "label", [] { gh_pan_achievements_lbl_desc = FindGadget<vex_TLabel>("pan_achievements/lbl_desc"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_achievements_lbl_desc); }},
        {"SquadSelect", "pan_achievements/tbl_achievements", "table", [] { gh_pan_achievements_tbl_achievements = FindGadget<vex_TTable>("pan_achievements/tbl_achievements"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_achievements_tbl_achievements); }},
        {"SquadSelect", "pan_awardsclub/tbl_awardsclub", "table", [] { gh_pan_awardsclub_tbl_awardsclub = FindGadget<vex_TTable>("pan_awardsclub/tbl_awardsclub"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_awardsclub_tbl_awardsclub); }},
        {"SquadSelect", "pan_awardsinternational/tbl_awardsinternational", "table", [] { gh_pan_awardsinternational_tbl_awardsinternational = FindGadget<vex_TTable>("pan_awardsinternational/tbl_awardsinternational"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_awardsinternational_tbl_awardsinternational); }},
        {"SquadSelect", "pan_awardsshirts/tbl_awardsshirts", "table", [] { gh_pan_awardsshirts_tbl_awardsshirts = FindGadget<vex_TTable>("pan_awardsshirts/tbl_awardsshirts"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_awardsshirts_tbl_awardsshirts); }},
        {"SquadSelect", "pan_awardsshirts/btn_auction", "button", [] { gh_pan_awardsshirts_btn_auction = FindGadget<vex_TButton>("pan_awardsshirts/btn_auction"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_awardsshirts_btn_auction); }},
        {"Casino", "casinonavpanel", "panel", [] { gh_casinonavpanel = FindGadget<vex_TPanel>("casinonavpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_casinonavpanel); }},
        {"Casino", "blackjackcontrolspanel/cmb_betamount", "combo box", [] { gh_blackjackcontrolspanel_cmb_betamount = FindGadget<vex_TComboBox>("blackjackcontrolspanel/cmb_betamount"); }, [] { return std::shared_ptr<vex_TGadget>(gh_blackjackcontrolspanel_cmb_betamount); }},
        {"Casino", "blackjackcontrolspanel/btn_hit", "button", [] { gh_blackjackcontrolspanel_btn_hit = FindGadget<vex_TButton>("blackjackcontrolspanel/btn_hit"); }, [] { return std::shared_ptr<vex_TGadget>(gh_blackjackcontrolspanel_btn_hit); }},
        {"Casino", "blackjackcontrolspanel/btn_hold", "button", [] { gh_blackjackcontrolspanel_btn_hold = FindGadget<vex_TButton>("blackjackcontrolspanel/btn_hold"); }, [] { return std::shared_ptr<vex_TGadget>(gh_blackjackcontrolspanel_btn_hold); }},
        {"Casino", "roulettecontrolspanel/cmb_betamount", "combo box", [] { gh_roulettecontrolspanel_cmb_betamount = FindGadget<vex_TComboBox>("roulettecontrolspanel/cmb_betamount"); }, [] { return std::shared_ptr<vex_TGadget>(gh_roulettecontrolspanel_cmb_betamount); }},
        {"Casino", "roulettecontrolspanel/lbl_bettotal", "label", [] { gh_roulettecontrolspanel_lbl_bettotal = FindGadget<vex_TLabel>("roulettecontrolspanel/lbl_bettotal"); }, [] { return std::shared_ptr<vex_TGadget>(gh_roulettecontrolspanel_lbl_bettotal); }},
        {"Casino", "roulettecontrolspanel/btn_spin", "button", [] { gh_roulettecontrolspanel_btn_spin = FindGadget<vex_TButton>("roulettecontrolspanel/btn_spin"); }, [] { return std::shared_ptr<vex_TGadget>(gh_roulettecontrolspanel_btn_spin); }},
        {"Casino", "roulettecontrolspanel/btn_clear", "button", [] { gh_roulettecontrolspanel_btn_clear = FindGadget<vex_TButton>("roulettecontrolspanel/btn_clear"); }, [] { return std::shared_ptr<vex_TGadget>(gh_roulettecontrolspanel_btn_clear); }},
        {"Casino", "rouletteballpanel/lbl_ball", "label", [] { gh_rouletteballpanel_lbl_ball = FindGadget<vex_TLabel>("rouletteballpanel/lbl_ball"); }, [] { return std::shared_ptr<vex_TGadget>(gh_rouletteballpanel_lbl_ball); }},
        {"Casino", "slotmachinecontrolspanel", "panel", [] { gh_slotmachinecontrolspanel = FindGadget<vex_TPanel>("slotmachinecontrolspanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_slotmachinecontrolspanel); }},
        {"Casino", "slotmachinecontrolspanel/cmb_betamount", "combo box", [] { gh_slotmachinecontrolspanel_cmb_betamount = FindGadget<vex_TComboBox>("slotmachinecontrolspanel/cmb_betamount"); }, [] { return std::shared_ptr<vex_TGadget>(gh_slotmachinecontrolspanel_cmb_betamount); }},
        {"Casino", "slotmachinecontrolspanel/btn_play", "button", [] { gh_slotmachinecontrolspanel_btn_play = FindGadget<vex_TButton>("slotmachinecontrolspanel/btn_play"); }, [] { return std::shared_ptr<vex_TGadget>(gh_slotmachinecontrolspanel_btn_play); }},
        {"Casino", "slotmachinenudgespanel", "panel", [] { gh_slotmachinenudgespanel = FindGadget<vex_TPanel>("slotmachinenudgespanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_slotmachinenudgespanel); }},
        {"Casino", "slotmachinenudgespanel/btn_nudge1", "button", [] { gh_slotmachinenudgespanel_btn_nudge1 = FindGadget<vex_TButton>("slotmachinenudgespanel/btn_nudge1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_slotmachinenudgespanel_btn_nudge1); }},
        {"Casino", "slotmachinenudgespanel/btn_nudge2", "button", [] { gh_slotmachinenudgespanel_btn_nudge2 = FindGadget<vex_TButton>("slotmachinenudgespanel/btn_nudge2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_slotmachinenudgespanel_btn_nudge2); }},
        {"Casino", "slotmachinenudgespanel/btn_nudge3", "button", [] { gh_slotmachinenudgespanel_btn_nudge3 = FindGadget<vex_TButton>("slotmachinenudgespanel/btn_nudge3"); }, [] { return std::shared_ptr<vex_TGadget>(gh_slotmachinenudgespanel_btn_nudge3); }},
        {"Casino", "slotmachinenudgecountpanel", "panel", [] { gh_slotmachinenudgecountpanel = FindGadget<vex_TPanel>("slotmachinenudgecountpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_slotmachinenudgecountpanel); }},
        {"Casino", "slotmachinenudgecountpanel/lbl_nudges", "label", [] { gh_slotmachinenudgecountpanel_lbl_nudges = FindGadget<vex_TLabel>("slotmachinenudgecountpanel/lbl_nudges"); }, [] { return std::shared_ptr<vex_TGadget>(gh_slotmachinenudgecountpanel_lbl_nudges); }},
        {"Match", "navpanelmatch", "panel", [] { gh_navpanelmatch = FindGadget<vex_TPanel>("navpanelmatch"); }, [] { return std::shared_ptr<vex_TGadget>(gh_navpanelmatch); }},
        {"Match", "matchsquad1", "panel", [] { gh_matchsquad1 = FindGadget<vex_TPanel>("matchsquad1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchsquad1); }},
        {"Match", "matchsquad1/tbl_squad", "table", [] { gh_matchsquad1_tbl_squad = FindGadget<vex_TTable>("matchsquad1/tbl_squad"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchsquad1_tbl_squad); }},
        {"Match", "matchsquad1/btn_viewsquad", "button", [] { gh_matchsquad1_btn_viewsquad = FindGadget<vex_TButton>("matchsquad1/btn_viewsquad"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchsquad1_btn_viewsquad); }},
        {"Match", "matchsquad2", "panel", [] { gh_matchsquad2 = FindGadget<vex_TPanel>("matchsquad2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchsquad2); }},
        {"Match", "matchsquad2/tbl_squad", "table", [] { gh_matchsquad2_tbl_squad = FindGadget<vex_TTable>("matchsquad2/tbl_squad"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchsquad2_tbl_squad); }},
        {"Match", "matchsquad2/btn_viewsquad", "button", [] { gh_matchsquad2_btn_viewsquad = FindGadget<vex_TButton>("matchsquad2/btn_viewsquad"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchsquad2_btn_viewsquad); }},
        {"Match", "matchtimepanel/lbl_time", "label", [] { gh_matchtimepanel_lbl_time = FindGadget<vex_TLabel>("matchtimepanel/lbl_time"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchtimepanel_lbl_time); }},
        {"Match", "matchtimepanel/lbl_state", "label", [] { gh_matchtimepanel_lbl_state = FindGadget<vex_TLabel>("matchtimepanel/lbl_state"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchtimepanel_lbl_state); }},
        {"Match", "matchteampanel1", "panel", [] { gh_matchteampanel1 = FindGadget<vex_TPanel>("matchteampanel1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchteampanel1); }},
        {"Match", "matchteampanel1/lbl_Team", "label", [] { gh_matchteampanel1_lbl_team = FindGadget<vex_TLabel>("matchteampanel1/lbl_Team"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchteampanel1_lbl_team); }},
        {"Match", "matchteampanel2", "panel", [] { gh_matchteampanel2 = FindGadget<vex_TPanel>("matchteampanel2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchteampanel2); }},
        {"Match", "matchteampanel2/lbl_Team", "label", [] { gh_matchteampanel2_lbl_team = FindGadget<vex_TLabel>("matchteampanel2/lbl_Team"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchteampanel2_lbl_team); }},
        {"Match", "matchinfo", "panel", [] { gh_matchinfo = FindGadget<vex_TPanel>("matchinfo"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchinfo); }},
        {"Match", "matchinfo/btn_viewstats", "button", [] { gh_matchinfo_btn_viewstats = FindGadget<vex_TButton>("matchinfo/btn_viewstats"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchinfo_btn_viewstats); }},
        {"Match", "matchinfo/cmb_viewstatsclub", "combo box", [] { gh_matchinfo_cmb_viewstatsclub = FindGadget<vex_TComboBox>("matchinfo/cmb_viewstatsclub"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchinfo_cmb_viewstatsclub); }},
        {"Match", "matchinfo/btn_swapshirt", "button", [] { gh_matchinfo_btn_swapshirt = FindGadget<vex_TButton>("matchinfo/btn_swapshirt"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchinfo_btn_swapshirt); }},
        {"Match", "matchinfo/tbl_matchinfo", "table", [] { gh_matchinfo_tbl_matchinfo = FindGadget<vex_TTable>("matchinfo/tbl_matchinfo"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchinfo_tbl_matchinfo); }},
        {"Match", "matchinfo/tbl_playerstats", "table", [] { gh_matchinfo_tbl_playerstats = FindGadget<vex_TTable>("matchinfo/tbl_playerstats"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchinfo_tbl_playerstats); }},
        {"Match", "matchdata", "panel", [] { gh_matchdata = FindGadget<vex_TPanel>("matchdata"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchdata); }},
        {"Match", "matchdata/tbl_matchdata", "table", [] { gh_matchdata_tbl_matchdata = FindGadget<vex_TTable>("matchdata/tbl_matchdata"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchdata_tbl_matchdata); }},
        {"Match", "pan_TacticsDisplay", "panel", [] { gh_pan_tacticsdisplay = FindGadget<vex_TPanel>("pan_TacticsDisplay"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_tacticsdisplay); }},
        {"Match", "trainingsetup", "panel", [] { gh_trainingsetup = FindGadget<vex_TPanel>("trainingsetup"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingsetup); }},
        {"Match", "trainingsetup/btn_freekick1", "button", [] { gh_trainingsetup_btn_freekick1 = FindGadget<vex_TButton>("trainingsetup/btn_freekick1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingsetup_btn_freekick1); }},
        {"Match", "trainingsetup/btn_freekick2", "button", [] { gh_trainingsetup_btn_freekick2 = FindGadget<vex_TButton>("trainingsetup/btn_freekick2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingsetup_btn_freekick2); }},
        {"Match", "trainingsetup/btn_corner1", "button", [] { gh_trainingsetup_btn_corner1 = FindGadget<vex_TButton>("trainingsetup/btn_corner1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingsetup_btn_corner1); }},
        {"Match", "trainingsetup/btn_corner2", "button", [] { gh_trainingsetup_btn_corner2 = FindGadget<vex_TButton>("trainingsetup/btn_corner2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingsetup_btn_corner2); }},
        {"Match", "trainingsetup/btn_penalty1", "button", [] { gh_trainingsetup_btn_penalty1 = FindGadget<vex_TButton>("trainingsetup/btn_penalty1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingsetup_btn_penalty1); }},
        {"Match", "trainingsetup/btn_penalty2", "button", [] { gh_trainingsetup_btn_penalty2 = FindGadget<vex_TButton>("trainingsetup/btn_penalty2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingsetup_btn_penalty2); }},
        {"MatchOptions", "matchoptionscontrolpanel/btn_controls", "button", [] { gh_matchoptionscontrolpanel_btn_controls = FindGadget<vex_TButton>("matchoptionscontrolpanel/btn_controls"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_btn_controls); }},
        {"MatchOptions", "matchoptionscontrolpanel/btn_up", "button", [] { gh_matchoptionscontrolpanel_btn_up = FindGadget<vex_TButton>("matchoptionscontrolpanel/btn_up"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_btn_up); }},
        {"MatchOptions", "matchoptionscontrolpanel/btn_right", "button", [] { gh_matchoptionscontrolpanel_btn_right = FindGadget<vex_TButton>("matchoptionscontrolpanel/btn_right"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_btn_right); }},
        {"MatchOptions", "matchoptionscontrolpanel/btn_down", "button", [] { gh_matchoptionscontrolpanel_btn_down = FindGadget<vex_TButton>("matchoptionscontrolpanel/btn_down"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_btn_down); }},
        {"MatchOptions", "matchoptionscontrolpanel/btn_left", "button", [] { gh_matchoptionscontrolpanel_btn_left = FindGadget<vex_TButton>("matchoptionscontrolpanel/btn_left"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_btn_left); }},
        {"MatchOptions", "matchoptionscontrolpanel/btn_shoot", "button", [] { gh_matchoptionscontrolpanel_btn_shoot = FindGadget<vex_TButton>("matchoptionscontrolpanel/btn_shoot"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_btn_shoot); }},
        {"MatchOptions", "matchoptionscontrolpanel/btn_pass", "button", [] { gh_matchoptionscontrolpanel_btn_pass = FindGadget<vex_TButton>("matchoptionscontrolpanel/btn_pass"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_btn_pass); }},
        {"MatchOptions", "matchoptionscontrolpanel/btn_lob", "button", [] { gh_matchoptionscontrolpanel_btn_lob = FindGadget<vex_TButton>("matchoptionscontrolpanel/btn_lob"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_btn_lob); }},
        {"MatchOptions", "matchoptionscontrolpanel/btn_call", "button", [] { gh_matchoptionscontrolpanel_btn_call = FindGadget<vex_TButton>("matchoptionscontrolpanel/btn_call"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_btn_call); }},
        {"MatchOptions", "matchoptionscontrolpanel/btn_sprint", "button", [] { gh_matchoptionscontrolpanel_btn_sprint = FindGadget<vex_TButton>("matchoptionscontrolpanel/btn_sprint"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_btn_sprint); }},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_up", "label", [] { gh_matchoptionscontrolpanel_lbl_up = FindGadget<vex_TLabel>("matchoptionscontrolpanel/lbl_up"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_lbl_up); }},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_right", "label", [] { gh_matchoptionscontrolpanel_lbl_right = FindGadget<vex_TLabel>("matchoptionscontrolpanel/lbl_right"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_lbl_right); }},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_down", "label", [] { gh_matchoptionscontrolpanel_lbl_down = FindGadget<vex_TLabel>("matchoptionscontrolpanel/lbl_down"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_lbl_down); }},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_left", "label", [] { gh_matchoptionscontrolpanel_lbl_left = FindGadget<vex_TLabel>("matchoptionscontrolpanel/lbl_left"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_lbl_left); }},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_shoot", "label", [] { gh_matchoptionscontrolpanel_lbl_shoot = FindGadget<vex_TLabel>("matchoptionscontrolpanel/lbl_shoot"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_lbl_shoot); }},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_pass", "label", [] { gh_matchoptionscontrolpanel_lbl_pass = FindGadget<vex_TLabel>("matchoptionscontrolpanel/lbl_pass"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_lbl_pass); }},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_lob", "label", [] { gh_matchoptionscontrolpanel_lbl_lob = FindGadget<vex_TLabel>("matchoptionscontrolpanel/lbl_lob"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_lbl_lob); }},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_call", "label", [] { gh_matchoptionscontrolpanel_lbl_call = FindGadget<vex_TLabel>("matchoptionscontrolpanel/lbl_call"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_lbl_call); }},
        {"MatchOptions", "matchoptionscontrolpanel/lbl_sprint", "label", [] { gh_matchoptionscontrolpanel_lbl_sprint = FindGadget<vex_TLabel>("matchoptionscontrolpanel/lbl_sprint"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_lbl_sprint); }},
        {"MatchOptions", "matchoptionscontrolpanel/chk_receiverassist", "check box", [] { gh_matchoptionscontrolpanel_chk_receiverassist = FindGadget<vex_TCheckBox>("matchoptionscontrolpanel/chk_receiverassist"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_chk_receiverassist); }},
        {"MatchOptions", "matchoptionscontrolpanel/chk_autopass", "check box", [] { gh_matchoptionscontrolpanel_chk_autopass = FindGadget<vex_TCheckBox>("matchoptionscontrolpanel/chk_autopass"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_chk_autopass); }},
        {"MatchOptions", "matchoptionscontrolpanel/chk_manualmovement", "check box", [] { gh_matchoptionscontrolpanel_chk_manualmovement = FindGadget<vex_TCheckBox>("matchoptionscontrolpanel/chk_manualmovement"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_chk_manualmovement); }},
        {"MatchOptions", "matchoptionscontrolpanel/chk_manualkicks", "check box", [] { gh_matchoptionscontrolpanel_chk_manualkicks = FindGadget<vex_TCheckBox>("matchoptionscontrolpanel/chk_manualkicks"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_chk_manualkicks); }},
        {"MatchOptions", "matchoptionscontrolpanel/chk_dribblingadvanced", "check box", [] { gh_matchoptionscontrolpanel_chk_dribblingadvanced = FindGadget<vex_TCheckBox>("matchoptionscontrolpanel/chk_dribblingadvanced"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscontrolpanel_chk_dribblingadvanced); }},
        {"MatchOptions", "matchoptionscampanel/lbl_camposition", "label", [] { gh_matchoptionscampanel_lbl_camposition = FindGadget<vex_TLabel>("matchoptionscampanel/lbl_camposition"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscampanel_lbl_camposition); }},
        {"MatchOptions", "matchoptionscampanel/btn_camposition", "button", [] { gh_matchoptionscampanel_btn_camposition = FindGadget<vex_TButton>("matchoptionscampanel/btn_camposition"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscampanel_btn_camposition); }},
        {"MatchOptions", "matchoptionscampanel/lbl_camheight", "label", [] { gh_matchoptionscampanel_lbl_camheight = FindGadget<vex_TLabel>("matchoptionscampanel/lbl_camheight"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscampanel_lbl_camheight); }},
        {"MatchOptions", "matchoptionscampanel/sld_camheight", "slider", [] { gh_matchoptionscampanel_sld_camheight = FindGadget<vex_TSlider>("matchoptionscampanel/sld_camheight"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscampanel_sld_camheight); }},
        {"MatchOptions", "matchoptionscampanel/lbl_camangle", "label", [] { gh_matchoptionscampanel_lbl_camangle = FindGadget<vex_TLabel>("matchoptionscampanel/lbl_camangle"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscampanel_lbl_camangle); }},
        {"MatchOptions", "matchoptionscampanel/sld_camangle", "slider", [] { gh_matchoptionscampanel_sld_camangle = FindGadget<vex_TSlider>("matchoptionscampanel/sld_camangle"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscampanel_sld_camangle); }},
        {"MatchOptions", "matchoptionscampanel/chk_camplayer", "check box", [] { gh_matchoptionscampanel_chk_camplayer = FindGadget<vex_TCheckBox>("matchoptionscampanel/chk_camplayer"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscampanel_chk_camplayer); }},
        {"MatchOptions", "matchreplaycampanel/sld_replaycamdirection", "slider", [] { gh_matchreplaycampanel_sld_replaycamdirection = FindGadget<vex_TSlider>("matchreplaycampanel/sld_replaycamdirection"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchreplaycampanel_sld_replaycamdirection); }},
        {"MatchOptions", "matchreplaycampanel/sld_replaycamheight", "slider", [] { gh_matchreplaycampanel_sld_replaycamheight = FindGadget<vex_TSlider>("matchreplaycampanel/sld_replaycamheight"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchreplaycampanel_sld_replaycamheight); }},
        {"MatchOptions", "matchreplaycampanel/sld_replaycamangle", "slider", [] { gh_matchreplaycampanel_sld_replaycamangle = FindGadget<vex_TSlider>("matchreplaycampanel/sld_replaycamangle"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchreplaycampanel_sld_replaycamangle); }},
        {"MatchOptions", "matchreplaycampanel/btn_exitreplay", "button", [] { gh_matchreplaycampanel_btn_exitreplay = FindGadget<vex_TButton>("matchreplaycampanel/btn_exitreplay"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchreplaycampanel_btn_exitreplay); }},
        {"MatchOptions", "matchreplaycampanel/btn_savereplay", "button", [] { gh_matchreplaycampanel_btn_savereplay = FindGadget<vex_TButton>("matchreplaycampanel/btn_savereplay"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchreplaycampanel_btn_savereplay); }},
        {"MatchOptions", "matchreplaycampanel/lbl_controls1", "label", [] { gh_matchreplaycampanel_lbl_controls1 = FindGadget<vex_TLabel>("matchreplaycampanel/lbl_controls1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchreplaycampanel_lbl_controls1); }},
        {"MatchOptions", "matchreplaycampanel/lbl_controls2", "label", [] { gh_matchreplaycampanel_lbl_controls2 = FindGadget<vex_TLabel>("matchreplaycampanel/lbl_controls2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchreplaycampanel_lbl_controls2); }},
        {"MatchOptions", "matchreplaycampanel/lbl_controls3", "label", [] { gh_matchreplaycampanel_lbl_controls3 = FindGadget<vex_TLabel>("matchreplaycampanel/lbl_controls3"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchreplaycampanel_lbl_controls3); }},
        {"MatchOptions", "matchreplaycampanel/lbl_controls4", "label", [] { gh_matchreplaycampanel_lbl_controls4 = FindGadget<vex_TLabel>("matchreplaycampanel/lbl_controls4"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchreplaycampanel_lbl_controls4); }},
        {"MatchOptions", "matchreplaycampanel/chk_names", "check box", [] { gh_matchreplaycampanel_chk_names = FindGadget<vex_TCheckBox>("matchreplaycampanel/chk_names"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchreplaycampanel_chk_names); }},
        {"MatchOptions", "matchoptionscursorspanel/sld_ballcursor", "slider", [] { gh_matchoptionscursorspanel_sld_ballcursor = FindGadget<vex_TSlider>("matchoptionscursorspanel/sld_ballcursor"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscursorspanel_sld_ballcursor); }},
        {"MatchOptions", "matchoptionscursorspanel/sld_teammatecursor", "slider", [] { gh_matchoptionscursorspanel_sld_teammatecursor = FindGadget<vex_TSlider>("matchoptionscursorspanel/sld_teammatecursor"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscursorspanel_sld_teammatecursor); }},
        {"MatchOptions", "matchoptionscursorspanel/btn_playernames", "button", [] { gh_matchoptionscursorspanel_btn_playernames = FindGadget<vex_TButton>("matchoptionscursorspanel/btn_playernames"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscursorspanel_btn_playernames); }},
        {"MatchOptions", "matchoptionscursorspanel/btn_radar", "button", [] { gh_matchoptionscursorspanel_btn_radar = FindGadget<vex_TButton>("matchoptionscursorspanel/btn_radar"); }, [] { return std::shared_ptr<vex_TGadget>(gh_matchoptionscursorspanel_btn_radar); }},
        {"Search", "searchresultpanel", "panel", [] { gh_searchresultpanel = FindGadget<vex_TPanel>("searchresultpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchresultpanel); }},
        {"Search", "searchresultpanel/tbl_searchresults", "table", [] { gh_searchresultpanel_tbl_searchresults = FindGadget<vex_TTable>("searchresultpanel/tbl_searchresults"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchresultpanel_tbl_searchresults); }},
        {"Search", "searchresultpanel/cmb_view", "combo box", [] { gh_searchresultpanel_cmb_view = FindGadget<vex_TComboBox>("searchresultpanel/cmb_view"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchresultpanel_cmb_view); }},
        {"Search", "searchresultpanel/btn_searchstart", "button", [] { gh_searchresultpanel_btn_searchstart = FindGadget<vex_TButton>("searchresultpanel/btn_searchstart"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchresultpanel_btn_searchstart); }},
        {"Search", "searchresultpanel/btn_searchleft", "button", [] { gh_searchresultpanel_btn_searchleft = FindGadget<vex_TButton>("searchresultpanel/btn_searchleft"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchresultpanel_btn_searchleft); }},
        {"Search", "searchresultpanel/btn_searchright", "button", [] { gh_searchresultpanel_btn_searchright = FindGadget<vex_TButton>("searchresultpanel/btn_searchright"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchresultpanel_btn_searchright); }},
        {"Search", "searchresultpanel/btn_searchend", "button", [] { gh_searchresultpanel_btn_searchend = FindGadget<vex_TButton>("searchresultpanel/btn_searchend"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchresultpanel_btn_searchend); }},
        {"Search", "searchresultpanel/lbl_searchpage", "label", [] { gh_searchresultpanel_lbl_searchpage = FindGadget<vex_TLabel>("searchresultpanel/lbl_searchpage"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchresultpanel_lbl_searchpage); }},
        {"Search", "searchfilterpanel/txt_filtername", "text field", [] { gh_searchfilterpanel_txt_filtername = FindGadget<vex_TTextField>("searchfilterpanel/txt_filtername"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_txt_filtername); }},
        {"Search", "searchfilterpanel/cmb_filterpos", "combo box", [] { gh_searchfilterpanel_cmb_filterpos = FindGadget<vex_TComboBox>("searchfilterpanel/cmb_filterpos"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_cmb_filterpos); }},
        {"Search", "searchfilterpanel/cmb_filterside", "combo box", [] { gh_searchfilterpanel_cmb_filterside = FindGadget<vex_TComboBox>("searchfilterpanel/cmb_filterside"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_cmb_filterside); }},
        {"Search", "searchfilterpanel/cmb_filterage", "combo box", [] { gh_searchfilterpanel_cmb_filterage = FindGadget<vex_TComboBox>("searchfilterpanel/cmb_filterage"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_cmb_filterage); }},
        {"Search", "searchfilterpanel/cmb_filtervalue", "combo box", [] { gh_searchfilterpanel_cmb_filtervalue = FindGadget<vex_TComboBox>("searchfilterpanel/cmb_filtervalue"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_cmb_filtervalue); }},
        {"Search", "searchfilterpanel/cmb_filterattribute", "combo box", [] { gh_searchfilterpanel_cmb_filterattribute = FindGadget<vex_TComboBox>("searchfilterpanel/cmb_filterattribute"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_cmb_filterattribute); }},
        {"Search", "searchfilterpanel/cmb_filterlow", "combo box", [] { gh_searchfilterpanel_cmb_filterlow = FindGadget<vex_TComboBox>("searchfilterpanel/cmb_filterlow"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_cmb_filterlow); }},
        {"Search", "searchfilterpanel/cmb_filterhigh", "combo box", [] { gh_searchfilterpanel_cmb_filterhigh = FindGadget<vex_TComboBox>("searchfilterpanel/cmb_filterhigh"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_cmb_filterhigh); }},
        {"Search", "searchfilterpanel/btn_remove", "button", [] { gh_searchfilterpanel_btn_remove = FindGadget<vex_TButton>("searchfilterpanel/btn_remove"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_btn_remove); }},
        {"Search", "searchfilterpanel/btn_reset", "button", [] { gh_searchfilterpanel_btn_reset = FindGadget<vex_TButton>("searchfilterpanel/btn_reset"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_btn_reset); }},
        {"Search", "searchfilterpanel/btn_Search", "button", [] { gh_searchfilterpanel_btn_search = FindGadget<vex_TButton>("searchfilterpanel/btn_Search"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_btn_search); }},
        {"Search", "searchfilterpanel/tbl_filters", "table", [] { gh_searchfilterpanel_tbl_filters = FindGadget<vex_TTable>("searchfilterpanel/tbl_filters"); }, [] { return std::shared_ptr<vex_TGadget>(gh_searchfilterpanel_tbl_filters); }},
        {"Stable", "stabletitlepanel", "panel", [] { gh_stabletitlepanel = FindGadget<vex_TPanel>("stabletitlepanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stabletitlepanel); }},
        {"Stable", "stableownedpanel/tbl_yourstable", "table", [] { gh_stableownedpanel_tbl_yourstable = FindGadget<vex_TTable>("stableownedpanel/tbl_yourstable"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableownedpanel_tbl_yourstable); }},
        {"Stable", "stableownedpanel/lbl_yourstable", "label", [] { gh_stableownedpanel_lbl_yourstable = FindGadget<vex_TLabel>("stableownedpanel/lbl_yourstable"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableownedpanel_lbl_yourstable); }},
        {"Stable", "stableownedpanel/btn_StableIncrease", "button", [] { gh_stableownedpanel_btn_stableincrease = FindGadget<vex_TButton>("stableownedpanel/btn_StableIncrease"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableownedpanel_btn_stableincrease); }},
        {"Stable", "stableownedpanel/btn_SellHorse", "button", [] { gh_stableownedpanel_btn_sellhorse = FindGadget<vex_TButton>("stableownedpanel/btn_SellHorse"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableownedpanel_btn_sellhorse); }},
        {"Stable", "stableownedpanel/btn_TreatHorse", "button", [] { gh_stableownedpanel_btn_treathorse = FindGadget<vex_TButton>("stableownedpanel/btn_TreatHorse"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableownedpanel_btn_treathorse); }},
        {"Stable", "stableownedpanel/btn_RaceHorse", "button", [] { gh_stableownedpanel_btn_racehorse = FindGadget<vex_TButton>("stableownedpanel/btn_RaceHorse"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableownedpanel_btn_racehorse); }},
        {"Stable", "stablebuypanel/tbl_forsale", "table", [] { gh_stablebuypanel_tbl_forsale = FindGadget<vex_TTable>("stablebuypanel/tbl_forsale"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stablebuypanel_tbl_forsale); }},
        {"Stable", "stablebuypanel/btn_BuyHorse", "button", [] { gh_stablebuypanel_btn_buyhorse = FindGadget<vex_TButton>("stablebuypanel/btn_BuyHorse"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stablebuypanel_btn_buyhorse); }},
        {"Stable", "stableracepanel", "panel", [] { gh_stableracepanel = FindGadget<vex_TPanel>("stableracepanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableracepanel); }},
        {"Stable", "stableracepanel/lbl_nextrace", "label", [] { gh_stableracepanel_lbl_nextrace = FindGadget<vex_TLabel>("stableracepanel/lbl_nextrace"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableracepanel_lbl_nextrace); }},
        {"Stable", "stableracepanel/tbl_runners", "table", [] { gh_stableracepanel_tbl_runners = FindGadget<vex_TTable>("stableracepanel/tbl_runners"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableracepanel_tbl_runners); }},
        {"Stable", "stableracepanel/cmb_bettype", "combo box", [] { gh_stableracepanel_cmb_bettype = FindGadget<vex_TComboBox>("stableracepanel/cmb_bettype"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableracepanel_cmb_bettype); }},
        {"Stable", "stableracepanel/cmb_betamount", "combo box", [] { gh_stableracepanel_cmb_betamount = FindGadget<vex_TComboBox>("stableracepanel/cmb_betamount"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableracepanel_cmb_betamount); }},
        {"Stable", "stableracepanel/btn_Bet", "button", [] { gh_stableracepanel_btn_bet = FindGadget<vex_TButton>("stableracepanel/btn_Bet"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stableracepanel_btn_bet); }},
        {"Stable", "stablenavpanel", "panel", [] { gh_stablenavpanel = FindGadget<vex_TPanel>("stablenavpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_stablenavpanel); }},
        {"Training", "trainingpanel", "panel", [] { gh_trainingpanel = FindGadget<vex_TPanel>("trainingpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel); }},
        {"Training", "trainingpanel/btn_pace1", "button", [] { gh_trainingpanel_btn_pace1 = FindGadget<vex_TButton>("trainingpanel/btn_pace1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel_btn_pace1); }},
        {"Training", "trainingpanel/btn_pace2", "button", [] { gh_trainingpanel_btn_pace2 = FindGadget<vex_TButton>("trainingpanel/btn_pace2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel_btn_pace2); }},
        {"Training", "trainingpanel/btn_acceleration1", "button", [] { gh_trainingpanel_btn_acceleration1 = FindGadget<vex_TButton>("trainingpanel/btn_acceleration1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel_btn_acceleration1); }},
        {"Training", "trainingpanel/btn_acceleration2", "button", [] { gh_trainingpanel_btn_acceleration2 = FindGadget<vex_TButton>("trainingpanel/btn_acceleration2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel_btn_acceleration2); }},
        {"Training", "trainingpanel/btn_strength1", "button", [] { gh_trainingpanel_btn_strength1 = FindGadget<vex_TButton>("trainingpanel/btn_strength1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel_btn_strength1); }},
        {"Training", "trainingpanel/btn_strength2", "button", [] { gh_trainingpanel_btn_strength2 = FindGadget<vex_TButton>("trainingpanel/btn_strength2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel_btn_strength2); }},
        {"Training", "trainingpanel/btn_stamina1", "button", [] { gh_trainingpanel_btn_stamina1 = FindGadget<vex_TButton>("trainingpanel/btn_stamina1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel_btn_stamina1); }},
        {"Training", "trainingpanel/btn_stamina2", "button", [] { gh_trainingpanel_btn_stamina2 = FindGadget<vex_TButton>("trainingpanel/btn_stamina2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel_btn_stamina2); }},
        {"Training", "trainingpanel2", "panel", [] { gh_trainingpanel2 = FindGadget<vex_TPanel>("trainingpanel2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel2); }},
        {"Training", "trainingpanelabilitynews", "panel", [] { gh_trainingpanelabilitynews = FindGadget<vex_TPanel>("trainingpanelabilitynews"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanelabilitynews); }},
        {"Training", "trainingpanelabilitynews/tbl_abilitynews", "table", [] { gh_trainingpanelabilitynews_tbl_abilitynews = FindGadget<vex_TTable>("trainingpanelabilitynews/tbl_abilitynews"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanelabilitynews_tbl_abilitynews); }},
        {"Training", "trainingchallenge", "panel", [] { gh_trainingchallenge = FindGadget<vex_TPanel>("trainingchallenge"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingchallenge); }},
        {"Training", "trainingchallenge/lbl_title", "label", [] { gh_trainingchallenge_lbl_title = FindGadget<vex_TLabel>("trainingchallenge/lbl_title"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingchallenge_lbl_title); }},
        {"Training", "trainingchallenge/lbl_challenge", "label", [] { gh_trainingchallenge_lbl_challenge = FindGadget<vex_TLabel>("trainingchallenge/lbl_challenge"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingchallenge_lbl_challenge); }},
        {"Training", "trainingchallenge/lbl_tip", "label", [] { gh_trainingchallenge_lbl_tip = FindGadget<vex_TLabel>("trainingchallenge/lbl_tip"); }, [] { return std::shared_ptr<vex_TGadget>(gh_trainingchallenge_lbl_tip); }},
        {"Training", "personhealth", "panel", [] { gh_personhealth = FindGadget<vex_TPanel>("personhealth"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth); }},
        {"Training", "personhealth2", "panel", [] { gh_personhealth2 = FindGadget<vex_TPanel>("personhealth2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth2); }},
        {"Training", "personhealth2/btn_drugs_buy", "button", [] { gh_personhealth2_btn_drugs_buy = FindGadget<vex_TButton>("personhealth2/btn_drugs_buy"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth2_btn_drugs_buy); }},
        {"Training", "personhealth2/btn_drugs_rehab", "button", [] { gh_personhealth2_btn_drugs_rehab = FindGadget<vex_TButton>("personhealth2/btn_drugs_rehab"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth2_btn_drugs_rehab); }},
        {"Training", "personhealth2/btn_alcohol_buy", "button", [] { gh_personhealth2_btn_alcohol_buy = FindGadget<vex_TButton>("personhealth2/btn_alcohol_buy"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth2_btn_alcohol_buy); }},
        {"Training", "personhealth2/btn_nrg_buy", "button", [] { gh_personhealth2_btn_nrg_buy = FindGadget<vex_TButton>("personhealth2/btn_nrg_buy"); }, [] { return std::shared_ptr<vex_TGadget>(gh_personhealth2_btn_nrg_buy); }},
        {"Finances", "pan_disposable/sld_family", "slider", [] { gh_pan_disposable_sld_family = FindGadget<vex_TSlider>("pan_disposable/sld_family"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_sld_family); }},
        {"Finances", "pan_disposable/sld_friends", "slider", [] { gh_pan_disposable_sld_friends = FindGadget<vex_TSlider>("pan_disposable/sld_friends"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_sld_friends); }},
        {"Finances", "pan_disposable/sld_girlfriend", "slider", [] { gh_pan_disposable_sld_girlfriend = FindGadget<vex_TSlider>("pan_disposable/sld_girlfriend"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_sld_girlfriend); }},
        {"Finances", "pan_disposable/sld_lifestyle", "slider", [] { gh_pan_disposable_sld_lifestyle = FindGadget<vex_TSlider>("pan_disposable/sld_lifestyle"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_sld_lifestyle); }},
        {"Finances", "pan_disposable/sld_charity", "slider", [] { gh_pan_disposable_sld_charity = FindGadget<vex_TSlider>("pan_disposable/sld_charity"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_sld_charity); }},
        {"Finances", "pan_disposable/lbl_familynum", "label", [] { gh_pan_disposable_lbl_familynum = FindGadget<vex_TLabel>("pan_disposable/lbl_familynum"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_lbl_familynum); }},
        {"Finances", "pan_disposable/lbl_friendsnum", "label", [] { gh_pan_disposable_lbl_friendsnum = FindGadget<vex_TLabel>("pan_disposable/lbl_friendsnum"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_lbl_friendsnum); }},
        {"Finances", "pan_disposable/lbl_girlfriendnum", "label", [] { gh_pan_disposable_lbl_girlfriendnum = FindGadget<vex_TLabel>("pan_disposable/lbl_girlfriendnum"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_lbl_girlfriendnum); }},
        {"Finances", "pan_disposable/lbl_lifestylenum", "label", [] { gh_pan_disposable_lbl_lifestylenum = FindGadget<vex_TLabel>("pan_disposable/lbl_lifestylenum"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_lbl_lifestylenum); }},
        {"Finances", "pan_disposable/lbl_charitynum", "label", [] { gh_pan_disposable_lbl_charitynum = FindGadget<vex_TLabel>("pan_disposable/lbl_charitynum"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_lbl_charitynum); }},
        {"Finances", "pan_disposable/prg_spendtotal", "progress bar", [] { gh_pan_disposable_prg_spendtotal = FindGadget<vex_TProgressBar>("pan_disposable/prg_spendtotal"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_prg_spendtotal); }},
        {"Finances", "pan_disposable/lbl_totalspend1", "label", [] { gh_pan_disposable_lbl_totalspend1 = FindGadget<vex_TLabel>("pan_disposable/lbl_totalspend1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_lbl_totalspend1); }},
        {"Finances", "pan_disposable/lbl_totalspend2", "label", [] { gh_pan_disposable_lbl_totalspend2 = FindGadget<vex_TLabel>("pan_disposable/lbl_totalspend2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_lbl_totalspend2); }},
        {"Finances", "pan_disposable/lbl_totalsave1", "label", [] { gh_pan_disposable_lbl_totalsave1 = FindGadget<vex_TLabel>("pan_disposable/lbl_totalsave1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_lbl_totalsave1); }},
        {"Finances", "pan_disposable/lbl_totalsave2", "label", [] { gh_pan_disposable_lbl_totalsave2 = FindGadget<vex_TLabel>("pan_disposable/lbl_totalsave2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_disposable_lbl_totalsave2); }},
        {"Finances", "pan_finances", "panel", [] { gh_pan_finances = FindGadget<vex_TPanel>("pan_finances"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_finances); }},
        {"Finances", "pan_finances/tbl_finances", "table", [] { gh_pan_finances_tbl_finances = FindGadget<vex_TTable>("pan_finances/tbl_finances"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_finances_tbl_finances); }},
        {"Finances", "pan_finances/lbl_total", "label", [] { gh_pan_finances_lbl_total = FindGadget<vex_TLabel>("pan_finances/lbl_total"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_finances_lbl_total); }},
        {"Finances", "pan_shop/lbl_title", "label", [] { gh_pan_shop_lbl_title = FindGadget<vex_TLabel>("pan_shop/lbl_title"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_shop_lbl_title); }},
        {"Finances", "pan_shop/tbl_shopitems", "table", [] { gh_pan_shop_tbl_shopitems = FindGadget<vex_TTable>("pan_shop/tbl_shopitems"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_shop_tbl_shopitems); }},
        {"Finances", "pan_shop/btn_itemtype", "button", [] { gh_pan_shop_btn_itemtype = FindGadget<vex_TButton>("pan_shop/btn_itemtype"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_shop_btn_itemtype); }},
        {"Finances", "pan_shop/btn_itembuy", "button", [] { gh_pan_shop_btn_itembuy = FindGadget<vex_TButton>("pan_shop/btn_itembuy"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_shop_btn_itembuy); }},
        {"Finances", "pan_shop/btn_itemsell", "button", [] { gh_pan_shop_btn_itemsell = FindGadget<vex_TButton>("pan_shop/btn_itemsell"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_shop_btn_itemsell); }},
        {"Finances", "pan_sponsors", "panel", [] { gh_pan_sponsors = FindGadget<vex_TPanel>("pan_sponsors"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_sponsors); }},
        {"Finances", "pan_sponsors/tbl_sponsors", "table", [] { gh_pan_sponsors_tbl_sponsors = FindGadget<vex_TTable>("pan_sponsors/tbl_sponsors"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_sponsors_tbl_sponsors); }},
        {"Finances", "pan_sponsors/lbl_total", "label", [] { gh_pan_sponsors_lbl_total = FindGadget<vex_TLabel>("pan_sponsors/lbl_total"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_sponsors_lbl_total); }},
        {"Finances", "pan_lifestyle/prg_lifestyle", "progress bar", [] { gh_pan_lifestyle_prg_lifestyle = FindGadget<vex_TProgressBar>("pan_lifestyle/prg_lifestyle"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_lifestyle_prg_lifestyle); }},
        {"Finances", "pan_lifestyle/lbl_lifestyle", "label", [] { gh_pan_lifestyle_lbl_lifestyle = FindGadget<vex_TLabel>("pan_lifestyle/lbl_lifestyle"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_lifestyle_lbl_lifestyle); }},
        {"Finances", "pan_assets/lbl_cash1", "label", [] { gh_pan_assets_lbl_cash1 = FindGadget<vex_TLabel>("pan_assets/lbl_cash1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_assets_lbl_cash1); }},
        {"Finances", "pan_assets/lbl_vehicles1", "label", [] { gh_pan_assets_lbl_vehicles1 = FindGadget<vex_TLabel>("pan_assets/lbl_vehicles1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_assets_lbl_vehicles1); }},
        {"Finances", "pan_assets/lbl_properties1", "label", [] { gh_pan_assets_lbl_properties1 = FindGadget<vex_TLabel>("pan_assets/lbl_properties1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_assets_lbl_properties1); }},
        {"Finances", "pan_assets/lbl_assets1", "label", [] { gh_pan_assets_lbl_assets1 = FindGadget<vex_TLabel>("pan_assets/lbl_assets1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_assets_lbl_assets1); }},
        {"Finances", "pan_assets/lbl_cash2", "label", [] { gh_pan_assets_lbl_cash2 = FindGadget<vex_TLabel>("pan_assets/lbl_cash2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_assets_lbl_cash2); }},
        {"Finances", "pan_assets/lbl_vehicles2", "label", [] { gh_pan_assets_lbl_vehicles2 = FindGadget<vex_TLabel>("pan_assets/lbl_vehicles2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_assets_lbl_vehicles2); }},
        {"Finances", "pan_assets/lbl_properties2", "label", [] { gh_pan_assets_lbl_properties2 = FindGadget<vex_TLabel>("pan_assets/lbl_properties2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_assets_lbl_properties2); }},
        {"Finances", "pan_assets/lbl_assets2", "label", [] { gh_pan_assets_lbl_assets2 = FindGadget<vex_TLabel>("pan_assets/lbl_assets2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_assets_lbl_assets2); }},
        {"Relations", "relations_boss", "panel", [] { gh_relations_boss = FindGadget<vex_TPanel>("relations_boss"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_boss); }},
        {"Relations", "relations_boss/prg_boss", "progress bar", [] { gh_relations_boss_prg_boss = FindGadget<vex_TProgressBar>("relations_boss/prg_boss"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_boss_prg_boss); }},
        {"Relations", "relations_boss/cmb_action", "combo box", [] { gh_relations_boss_cmb_action = FindGadget<vex_TComboBox>("relations_boss/cmb_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_boss_cmb_action); }},
        {"Relations", "relations_team", "panel", [] { gh_relations_team = FindGadget<vex_TPanel>("relations_team"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_team); }},
        {"Relations", "relations_team/prg_team", "progress bar", [] { gh_relations_team_prg_team = FindGadget<vex_TProgressBar>("relations_team/prg_team"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_team_prg_team); }},
        {"Relations", "relations_team/btn_action", "button", [] { gh_relations_team_btn_action = FindGadget<vex_TButton>("relations_team/btn_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_team_btn_action); }},
        {"Relations", "relations_team/cmb_action", "combo box", [] { gh_relations_team_cmb_action = FindGadget<vex_TComboBox>("relations_team/cmb_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_team_cmb_action); }},
        {"Relations", "relations_fans", "panel", [] { gh_relations_fans = FindGadget<vex_TPanel>("relations_fans"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_fans); }},
        {"Relations", "relations_fans/prg_fans", "progress bar", [] { gh_relations_fans_prg_fans = FindGadget<vex_TProgressBar>("relations_fans/prg_fans"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_fans_prg_fans); }},
        {"Relations", "relations_fans/btn_action", "button", [] { gh_relations_fans_btn_action = FindGadget<vex_TButton>("relations_fans/btn_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_fans_btn_action); }},
        {"Relations", "relations_fans/cmb_action", "combo box", [] { gh_relations_fans_cmb_action = FindGadget<vex_TComboBox>("relations_fans/cmb_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_fans_cmb_action); }},
        {"Relations", "relations_sponsors", "panel", [] { gh_relations_sponsors = FindGadget<vex_TPanel>("relations_sponsors"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_sponsors); }},
        {"Relations", "relations_sponsors/prg_sponsors", "progress bar", [] { gh_relations_sponsors_prg_sponsors = FindGadget<vex_TProgressBar>("relations_sponsors/prg_sponsors"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_sponsors_prg_sponsors); }},
        {"Relations", "relations_family", "panel", [] { gh_relations_family = FindGadget<vex_TPanel>("relations_family"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_family); }},
        {"Relations", "relations_family/prg_family", "progress bar", [] { gh_relations_family_prg_family = FindGadget<vex_TProgressBar>("relations_family/prg_family"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_family_prg_family); }},
        {"Relations", "relations_friends", "panel", [] { gh_relations_friends = FindGadget<vex_TPanel>("relations_friends"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_friends); }},
        {"Relations", "relations_friends/prg_friends", "progress bar", [] { gh_relations_friends_prg_friends = FindGadget<vex_TProgressBar>("relations_friends/prg_friends"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_friends_prg_friends); }},
        {"Relations", "relations_girlfriend", "panel", [] { gh_relations_girlfriend = FindGadget<vex_TPanel>("relations_girlfriend"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_girlfriend); }},
        {"Relations", "relations_girlfriend/prg_girlfriend", "progress bar", [] { gh_relations_girlfriend_prg_girlfriend = FindGadget<vex_TProgressBar>("relations_girlfriend/prg_girlfriend"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_girlfriend_prg_girlfriend); }},
        {"Relations", "relations_girlfriend/btn_action", "button", [] { gh_relations_girlfriend_btn_action = FindGadget<vex_TButton>("relations_girlfriend/btn_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_girlfriend_btn_action); }},
        {"Relations", "relations_media", "panel", [] { gh_relations_media = FindGadget<vex_TPanel>("relations_media"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_media); }},
        {"Relations", "relations_media/prg_media", "progress bar", [] { gh_relations_media_prg_media = FindGadget<vex_TProgressBar>("relations_media/prg_media"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_media_prg_media); }},
        {"Relations", "relations_Sponsors/cmb_action", "combo box", [] { gh_relations_sponsors_cmb_action = FindGadget<vex_TComboBox>("relations_Sponsors/cmb_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_sponsors_cmb_action); }},
        {"Relations", "relations_Family/btn_action", "button", [] { gh_relations_family_btn_action = FindGadget<vex_TButton>("relations_Family/btn_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_family_btn_action); }},
        {"Relations", "relations_Friends/btn_action", "button", [] { gh_relations_friends_btn_action = FindGadget<vex_TButton>("relations_Friends/btn_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_friends_btn_action); }},
        {"Relations", "relations_Media/cmb_action", "combo box", [] { gh_relations_media_cmb_action = FindGadget<vex_TComboBox>("relations_Media/cmb_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_media_cmb_action); }},
        {"Relations", "relations_Boss/btn_view", "button", [] { gh_relations_boss_btn_view = FindGadget<vex_TButton>("relations_Boss/btn_view"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_boss_btn_view); }},
        {"Relations", "relations_Boss/lbl_name", "label", [] { gh_relations_boss_lbl_name = FindGadget<vex_TLabel>("relations_Boss/lbl_name"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_boss_lbl_name); }},
        {"Relations", "relations_Girlfriend/cmb_action", "combo box", [] { gh_relations_girlfriend_cmb_action = FindGadget<vex_TComboBox>("relations_Girlfriend/cmb_action"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_girlfriend_cmb_action); }},
        {"Relations", "relations_Girlfriend/btn_view", "button", [] { gh_relations_girlfriend_btn_view = FindGadget<vex_TButton>("relations_Girlfriend/btn_view"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_girlfriend_btn_view); }},
        {"Relations", "relations_Girlfriend/lbl_name", "label", [] { gh_relations_girlfriend_lbl_name = FindGadget<vex_TLabel>("relations_Girlfriend/lbl_name"); }, [] { return std::shared_ptr<vex_TGadget>(gh_relations_girlfriend_lbl_name); }},
        {"Incidents", "navpanelincident", "panel", [] { gh_navpanelincident = FindGadget<vex_TPanel>("navpanelincident"); }, [] { return std::shared_ptr<vex_TGadget>(gh_navpanelincident); }},
        {"Incidents", "pan_incident/lbl_description", "label", [] { gh_pan_incident_lbl_description = FindGadget<vex_TLabel>("pan_incident/lbl_description"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_incident_lbl_description); }},
        {"Incidents", "pan_incident/btn_option1", "button", [] { gh_pan_incident_btn_option1 = FindGadget<vex_TButton>("pan_incident/btn_option1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_incident_btn_option1); }},
        {"Incidents", "pan_incident/btn_option2", "button", [] { gh_pan_incident_btn_option2 = FindGadget<vex_TButton>("pan_incident/btn_option2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_incident_btn_option2); }},
        {"Incidents", "pan_incident/btn_option3", "button", [] { gh_pan_incident_btn_option3 = FindGadget<vex_TButton>("pan_incident/btn_option3"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_incident_btn_option3); }},
        {"Incidents", "pan_incident/btn_option4", "button", [] { gh_pan_incident_btn_option4 = FindGadget<vex_TButton>("pan_incident/btn_option4"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_incident_btn_option4); }},
        {"Incidents", "pan_relationsall", "panel", [] { gh_pan_relationsall = FindGadget<vex_TPanel>("pan_relationsall"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_relationsall); }},
        {"Incidents", "pan_relationsall/prg_boss", "progress bar", [] { gh_pan_relationsall_prg_boss = FindGadget<vex_TProgressBar>("pan_relationsall/prg_boss"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_relationsall_prg_boss); }},
        {"Incidents", "pan_relationsall/prg_team", "progress bar", [] { gh_pan_relationsall_prg_team = FindGadget<vex_TProgressBar>("pan_relationsall/prg_team"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_relationsall_prg_team); }},
        {"Incidents", "pan_relationsall/prg_fans", "progress bar", [] { gh_pan_relationsall_prg_fans = FindGadget<vex_TProgressBar>("pan_relationsall/prg_fans"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_relationsall_prg_fans); }},
        {"Incidents", "pan_relationsall/prg_sponsors", "progress bar", [] { gh_pan_relationsall_prg_sponsors = FindGadget<vex_TProgressBar>("pan_relationsall/prg_sponsors"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_relationsall_prg_sponsors); }},
        {"Incidents", "pan_relationsall/prg_media", "progress bar", [] { gh_pan_relationsall_prg_media = FindGadget<vex_TProgressBar>("pan_relationsall/prg_media"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_relationsall_prg_media); }},
        {"Incidents", "pan_relationsall/prg_family", "progress bar", [] { gh_pan_relationsall_prg_family = FindGadget<vex_TProgressBar>("pan_relationsall/prg_family"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_relationsall_prg_family); }},
        {"Incidents", "pan_relationsall/prg_friends", "progress bar", [] { gh_pan_relationsall_prg_friends = FindGadget<vex_TProgressBar>("pan_relationsall/prg_friends"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_relationsall_prg_friends); }},
        {"Incidents", "pan_relationsall/prg_girlfriend", "progress bar", [] { gh_pan_relationsall_prg_girlfriend = FindGadget<vex_TProgressBar>("pan_relationsall/prg_girlfriend"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_relationsall_prg_girlfriend); }},
        {"Contracts", "pan_contractoffer/prg_name", "progress bar", [] { gh_pan_contractoffer_prg_name = FindGadget<vex_TProgressBar>("pan_contractoffer/prg_name"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_prg_name); }},
        {"Contracts", "pan_contractoffer/prg_length", "progress bar", [] { gh_pan_contractoffer_prg_length = FindGadget<vex_TProgressBar>("pan_contractoffer/prg_length"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_prg_length); }},
        {"Contracts", "pan_contractoffer/prg_wage", "progress bar", [] { gh_pan_contractoffer_prg_wage = FindGadget<vex_TProgressBar>("pan_contractoffer/prg_wage"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_prg_wage); }},
        {"Contracts", "pan_contractoffer/prg_bonus1", "progress bar", [] { gh_pan_contractoffer_prg_bonus1 = FindGadget<vex_TProgressBar>("pan_contractoffer/prg_bonus1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_prg_bonus1); }},
        {"Contracts", "pan_contractoffer/prg_bonus2", "progress bar", [] { gh_pan_contractoffer_prg_bonus2 = FindGadget<vex_TProgressBar>("pan_contractoffer/prg_bonus2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_prg_bonus2); }},
        {"Contracts", "pan_contractoffer/prg_bonus3", "progress bar", [] { gh_pan_contractoffer_prg_bonus3 = FindGadget<vex_TProgressBar>("pan_contractoffer/prg_bonus3"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_prg_bonus3); }},
        {"Contracts", "pan_contractoffer/lbl_title", "label", [] { gh_pan_contractoffer_lbl_title = FindGadget<vex_TLabel>("pan_contractoffer/lbl_title"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_lbl_title); }},
        {"Contracts", "pan_contractoffer/lbl_length", "label", [] { gh_pan_contractoffer_lbl_length = FindGadget<vex_TLabel>("pan_contractoffer/lbl_length"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_lbl_length); }},
        {"Contracts", "pan_contractoffer/lbl_wage", "label", [] { gh_pan_contractoffer_lbl_wage = FindGadget<vex_TLabel>("pan_contractoffer/lbl_wage"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_lbl_wage); }},
        {"Contracts", "pan_contractoffer/lbl_bonus1", "label", [] { gh_pan_contractoffer_lbl_bonus1 = FindGadget<vex_TLabel>("pan_contractoffer/lbl_bonus1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_lbl_bonus1); }},
        {"Contracts", "pan_contractoffer/lbl_bonus2", "label", [] { gh_pan_contractoffer_lbl_bonus2 = FindGadget<vex_TLabel>("pan_contractoffer/lbl_bonus2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_lbl_bonus2); }},
        {"Contracts", "pan_contractoffer/lbl_bonus3", "label", [] { gh_pan_contractoffer_lbl_bonus3 = FindGadget<vex_TLabel>("pan_contractoffer/lbl_bonus3"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_lbl_bonus3); }},
        {"Contracts", "pan_contractoffer/cmb_length", "combo box", [] { gh_pan_contractoffer_cmb_length = FindGadget<vex_TComboBox>("pan_contractoffer/cmb_length"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_cmb_length); }},
        {"Contracts", "pan_contractoffer/cmb_wage", "combo box", [] { gh_pan_contractoffer_cmb_wage = FindGadget<vex_TComboBox>("pan_contractoffer/cmb_wage"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_cmb_wage); }},
        {"Contracts", "pan_contractoffer/cmb_bonus1", "combo box", [] { gh_pan_contractoffer_cmb_bonus1 = FindGadget<vex_TComboBox>("pan_contractoffer/cmb_bonus1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_cmb_bonus1); }},
        {"Contracts", "pan_contractoffer/cmb_bonus2", "combo box", [] { gh_pan_contractoffer_cmb_bonus2 = FindGadget<vex_TComboBox>("pan_contractoffer/cmb_bonus2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_cmb_bonus2); }},
        {"Contracts", "pan_contractoffer/cmb_bonus3", "combo box", [] { gh_pan_contractoffer_cmb_bonus3 = FindGadget<vex_TComboBox>("pan_contractoffer/cmb_bonus3"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_cmb_bonus3); }},
        {"Contracts", "pan_contractoffer/btn_reset", "button", [] { gh_pan_contractoffer_btn_reset = FindGadget<vex_TButton>("pan_contractoffer/btn_reset"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_btn_reset); }},
        {"Contracts", "pan_contractoffer/lbl_nation", "label", [] { gh_pan_contractoffer_lbl_nation = FindGadget<vex_TLabel>("pan_contractoffer/lbl_nation"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_contractoffer_lbl_nation); }},
        {"Contracts", "navpanelcontract", "panel", [] { gh_navpanelcontract = FindGadget<vex_TPanel>("navpanelcontract"); }, [] { return std::shared_ptr<vex_TGadget>(gh_navpanelcontract); }},
        {"Contracts", "navpanelcontract/btn_reject", "button", [] { gh_navpanelcontract_btn_reject = FindGadget<vex_TButton>("navpanelcontract/btn_reject"); }, [] { return std::shared_ptr<vex_TGadget>(gh_navpanelcontract_btn_reject); }},
        {"Contracts", "navpanelcontract/btn_negotiate", "button", [] { gh_navpanelcontract_btn_negotiate = FindGadget<vex_TButton>("navpanelcontract/btn_negotiate"); }, [] { return std::shared_ptr<vex_TGadget>(gh_navpanelcontract_btn_negotiate); }},
        {"Contracts", "navpanelcontract/btn_accept", "button", [] { gh_navpanelcontract_btn_accept = FindGadget<vex_TButton>("navpanelcontract/btn_accept"); }, [] { return std::shared_ptr<vex_TGadget>(gh_navpanelcontract_btn_accept); }},
        {"Contracts", "navpanelcontract/btn_exit", "button", [] { gh_navpanelcontract_btn_exit = FindGadget<vex_TButton>("navpanelcontract/btn_exit"); }, [] { return std::shared_ptr<vex_TGadget>(gh_navpanelcontract_btn_exit); }},
        {"Contracts", "navpanelcontract/btn_prev", "button", [] { gh_navpanelcontract_btn_prev = FindGadget<vex_TButton>("navpanelcontract/btn_prev"); }, [] { return std::shared_ptr<vex_TGadget>(gh_navpanelcontract_btn_prev); }},
        {"Contracts", "navpanelcontract/btn_next", "button", [] { gh_navpanelcontract_btn_next = FindGadget<vex_TButton>("navpanelcontract/btn_next"); }, [] { return std::shared_ptr<vex_TGadget>(gh_navpanelcontract_btn_next); }},
        {"Startgame", "copyrightpanel", "panel", [] { gh_copyrightpanel = FindGadget<vex_TPanel>("copyrightpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_copyrightpanel); }},
        {"Startgame", "copyrightpanel/company", "label", [] { gh_copyrightpanel_company = FindGadget<vex_TLabel>("copyrightpanel/company"); }, [] { return std::shared_ptr<vex_TGadget>(gh_copyrightpanel_company); }},
        {"Startgame", "starttitlepanel/lbl_version", "label", [] { gh_starttitlepanel_lbl_version = FindGadget<vex_TLabel>("starttitlepanel/lbl_version"); }, [] { return std::shared_ptr<vex_TGadget>(gh_starttitlepanel_lbl_version); }},
        {"Startgame", "startexitpanel", "panel", [] { gh_startexitpanel = FindGadget<vex_TPanel>("startexitpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_startexitpanel); }},
        {"Startgame", "startpanel/btn_newgame", "button", [] { gh_startpanel_btn_newgame = FindGadget<vex_TButton>("startpanel/btn_newgame"); }, [] { return std::shared_ptr<vex_TGadget>(gh_startpanel_btn_newgame); }},
        {"Startgame", "startpanel/btn_loadgame", "button", [] { gh_startpanel_btn_loadgame = FindGadget<vex_TButton>("startpanel/btn_loadgame"); }, [] { return std::shared_ptr<vex_TGadget>(gh_startpanel_btn_loadgame); }},
        {"Startgame", "startpanel/btn_quickmatch", "button", [] { gh_startpanel_btn_quickmatch = FindGadget<vex_TButton>("startpanel/btn_quickmatch"); }, [] { return std::shared_ptr<vex_TGadget>(gh_startpanel_btn_quickmatch); }},
        {"Startgame", "startpanel/btn_replays", "button", [] { gh_startpanel_btn_replays = FindGadget<vex_TButton>("startpanel/btn_replays"); }, [] { return std::shared_ptr<vex_TGadget>(gh_startpanel_btn_replays); }},
        {"Startgame", "loadgamepanel", "panel", [] { gh_loadgamepanel = FindGadget<vex_TPanel>("loadgamepanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_loadgamepanel); }},
        {"Startgame", "loadgamepanel/btn_loadgame", "button", [] { gh_loadgamepanel_btn_loadgame = FindGadget<vex_TButton>("loadgamepanel/btn_loadgame"); }, [] { return std::shared_ptr<vex_TGadget>(gh_loadgamepanel_btn_loadgame); }},
        {"Startgame", "loadgamepanel/tbl_load", "table", [] { gh_loadgamepanel_tbl_load = FindGadget<vex_TTable>("loadgamepanel/tbl_load"); }, [] { return std::shared_ptr<vex_TGadget>(gh_loadgamepanel_tbl_load); }},
        {"Startgame", "loadgamepanel/btn_delgame", "button", [] { gh_loadgamepanel_btn_delgame = FindGadget<vex_TButton>("loadgamepanel/btn_delgame"); }, [] { return std::shared_ptr<vex_TGadget>(gh_loadgamepanel_btn_delgame); }},
        {"Startgame", "replayspanel", "panel", [] { gh_replayspanel = FindGadget<vex_TPanel>("replayspanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_replayspanel); }},
        {"Startgame", "replayspanel/btn_loadreplay", "button", [] { gh_replayspanel_btn_loadreplay = FindGadget<vex_TButton>("replayspanel/btn_loadreplay"); }, [] { return std::shared_ptr<vex_TGadget>(gh_replayspanel_btn_loadreplay); }},
        {"Startgame", "replayspanel/tbl_replays", "table", [] { gh_replayspanel_tbl_replays = FindGadget<vex_TTable>("replayspanel/tbl_replays"); }, [] { return std::shared_ptr<vex_TGadget>(gh_replayspanel_tbl_replays); }},
        {"Startgame", "replayspanel/btn_delreplay", "button", [] { gh_replayspanel_btn_delreplay = FindGadget<vex_TButton>("replayspanel/btn_delreplay"); }, [] { return std::shared_ptr<vex_TGadget>(gh_replayspanel_btn_delreplay); }},
        {"Startgame", "replayspanel/btn_gotm", "button", [] { gh_replayspanel_btn_gotm = FindGadget<vex_TButton>("replayspanel/btn_gotm"); }, [] { return std::shared_ptr<vex_TGadget>(gh_replayspanel_btn_gotm); }},
        {"Startgame", "quickmatchpanel", "panel", [] { gh_quickmatchpanel = FindGadget<vex_TPanel>("quickmatchpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_quickmatchpanel); }},
        {"Startgame", "quickmatchpanel/cmb_nation1", "combo box", [] { gh_quickmatchpanel_cmb_nation1 = FindGadget<vex_TComboBox>("quickmatchpanel/cmb_nation1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_quickmatchpanel_cmb_nation1); }},
        {"Startgame", "quickmatchpanel/cmb_nation2", "combo box", [] { gh_quickmatchpanel_cmb_nation2 = FindGadget<vex_TComboBox>("quickmatchpanel/cmb_nation2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_quickmatchpanel_cmb_nation2); }},
        {"Startgame", "quickmatchpanel/cmb_division1", "combo box", [] { gh_quickmatchpanel_cmb_division1 = FindGadget<vex_TComboBox>("quickmatchpanel/cmb_division1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_quickmatchpanel_cmb_division1); }},
        {"Startgame", "quickmatchpanel/cmb_division2", "combo box", [] { gh_quickmatchpanel_cmb_division2 = FindGadget<vex_TComboBox>("quickmatchpanel/cmb_division2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_quickmatchpanel_cmb_division2); }},
        {"Startgame", "quickmatchpanel/cmb_club1", "combo box", [] { gh_quickmatchpanel_cmb_club1 = FindGadget<vex_TComboBox>("quickmatchpanel/cmb_club1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_quickmatchpanel_cmb_club1); }},
        {"Startgame", "quickmatchpanel/cmb_club2", "combo box", [] { gh_quickmatchpanel_cmb_club2 = FindGadget<vex_TComboBox>("quickmatchpanel/cmb_club2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_quickmatchpanel_cmb_club2); }},
        {"Startgame", "quickmatchpanel/btn_quickmatchplay", "button", [] { gh_quickmatchpanel_btn_quickmatchplay = FindGadget<vex_TButton>("quickmatchpanel/btn_quickmatchplay"); }, [] { return std::shared_ptr<vex_TGadget>(gh_quickmatchpanel_btn_quickmatchplay); }},
        {"Startgame", "quickmatchpanel/btn_intclub1", "button", [] { gh_quickmatchpanel_btn_intclub1 = FindGadget<vex_TButton>("quickmatchpanel/btn_intclub1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_quickmatchpanel_btn_intclub1); }},
        {"Startgame", "quickmatchpanel/btn_intclub2", "button", [] { gh_quickmatchpanel_btn_intclub2 = FindGadget<vex_TButton>("quickmatchpanel/btn_intclub2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_quickmatchpanel_btn_intclub2); }},
        {"NewPlayer1", "playbuttonpanel/btn_fwd", "button", [] { gh_playbuttonpanel_btn_fwd = FindGadget<vex_TButton>("playbuttonpanel/btn_fwd"); }, [] { return std::shared_ptr<vex_TGadget>(gh_playbuttonpanel_btn_fwd); }},
        {"NewPlayer1", "playbuttonpanel/btn_back", "button", [] { gh_playbuttonpanel_btn_back = FindGadget<vex_TButton>("playbuttonpanel/btn_back"); }, [] { return std::shared_ptr<vex_TGadget>(gh_playbuttonpanel_btn_back); }},
        {"NewPlayer1", "newplayerpanel1/lbl_fname", "label", [] { gh_newplayerpanel1_lbl_fname = FindGadget<vex_TLabel>("newplayerpanel1/lbl_fname"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_lbl_fname); }},
        {"NewPlayer1", "newplayerpanel1/lbl_lname", "label", [] { gh_newplayerpanel1_lbl_lname = FindGadget<vex_TLabel>("newplayerpanel1/lbl_lname"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_lbl_lname); }},
        {"NewPlayer1", "newplayerpanel1/lbl_nname", "label", [] { gh_newplayerpanel1_lbl_nname = FindGadget<vex_TLabel>("newplayerpanel1/lbl_nname"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_lbl_nname); }},
        {"NewPlayer1", "newplayerpanel1/lbl_firstnat", "label", [] { gh_newplayerpanel1_lbl_firstnat = FindGadget<vex_TLabel>("newplayerpanel1/lbl_firstnat"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_lbl_firstnat); }},
        {"NewPlayer1", "newplayerpanel1/lbl_dob", "label", [] { gh_newplayerpanel1_lbl_dob = FindGadget<vex_TLabel>("newplayerpanel1/lbl_dob"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_lbl_dob); }},
        {"NewPlayer1", "newplayerpanel1/lbl_birthplace", "label", [] { gh_newplayerpanel1_lbl_birthplace = FindGadget<vex_TLabel>("newplayerpanel1/lbl_birthplace"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_lbl_birthplace); }},
        {"NewPlayer1", "newplayerpanel1/txt_fname", "text field", [] { gh_newplayerpanel1_txt_fname = FindGadget<vex_TTextField>("newplayerpanel1/txt_fname"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_txt_fname); }},
        {"NewPlayer1", "newplayerpanel1/txt_lname", "text field", [] { gh_newplayerpanel1_txt_lname = FindGadget<vex_TTextField>("newplayerpanel1/txt_lname"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_txt_lname); }},
        {"NewPlayer1", "newplayerpanel1/txt_nname", "text field", [] { gh_newplayerpanel1_txt_nname = FindGadget<vex_TTextField>("newplayerpanel1/txt_nname"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_txt_nname); }},
        {"NewPlayer1", "newplayerpanel1/cmb_firstnat", "combo box", [] { gh_newplayerpanel1_cmb_firstnat = FindGadget<vex_TComboBox>("newplayerpanel1/cmb_firstnat"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_cmb_firstnat); }},
        {"NewPlayer1", "newplayerpanel1/cmb_dobday", "combo box", [] { gh_newplayerpanel1_cmb_dobday = FindGadget<vex_TComboBox>("newplayerpanel1/cmb_dobday"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_cmb_dobday); }},
        {"NewPlayer1", "newplayerpanel1/cmb_dobmonth", "combo box", [] { gh_newplayerpanel1_cmb_dobmonth = FindGadget<vex_TComboBox>("newplayerpanel1/cmb_dobmonth"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_cmb_dobmonth); }},
        {"NewPlayer1", "newplayerpanel1/txt_birthplace", "text field", [] { gh_newplayerpanel1_txt_birthplace = FindGadget<vex_TTextField>("newplayerpanel1/txt_birthplace"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_txt_birthplace); }},
        {"NewPlayer1", "newplayerpanel1/cmb_age", "combo box", [] { gh_newplayerpanel1_cmb_age = FindGadget<vex_TComboBox>("newplayerpanel1/cmb_age"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_cmb_age); }},
        {"NewPlayer1", "newplayerpanel1/btn_diff1", "button", [] { gh_newplayerpanel1_btn_diff1 = FindGadget<vex_TButton>("newplayerpanel1/btn_diff1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_btn_diff1); }},
        {"NewPlayer1", "newplayerpanel1/btn_diff2", "button", [] { gh_newplayerpanel1_btn_diff2 = FindGadget<vex_TButton>("newplayerpanel1/btn_diff2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_btn_diff2); }},
        {"NewPlayer1", "newplayerpanel1/btn_diff3", "button", [] { gh_newplayerpanel1_btn_diff3 = FindGadget<vex_TButton>("newplayerpanel1/btn_diff3"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel1_btn_diff3); }},
        {"NewPlayer2", "newplayerpanel2/lbl_foot", "label", [] { gh_newplayerpanel2_lbl_foot = FindGadget<vex_TLabel>("newplayerpanel2/lbl_foot"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel2_lbl_foot); }},
        {"NewPlayer2", "newplayerpanel2/lbl_position", "label", [] { gh_newplayerpanel2_lbl_position = FindGadget<vex_TLabel>("newplayerpanel2/lbl_position"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel2_lbl_position); }},
        {"NewPlayer2", "newplayerpanel2/lbl_side", "label", [] { gh_newplayerpanel2_lbl_side = FindGadget<vex_TLabel>("newplayerpanel2/lbl_side"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel2_lbl_side); }},
        {"NewPlayer2", "newplayerpanel2/cmb_foot", "combo box", [] { gh_newplayerpanel2_cmb_foot = FindGadget<vex_TComboBox>("newplayerpanel2/cmb_foot"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel2_cmb_foot); }},
        {"NewPlayer2", "newplayerpanel2/cmb_position", "combo box", [] { gh_newplayerpanel2_cmb_position = FindGadget<vex_TComboBox>("newplayerpanel2/cmb_position"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel2_cmb_position); }},
        {"NewPlayer2", "newplayerpanel2/cmb_position2", "combo box", [] { gh_newplayerpanel2_cmb_position2 = FindGadget<vex_TComboBox>("newplayerpanel2/cmb_position2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel2_cmb_position2); }},
        {"NewPlayer2", "newplayerpanel2/cmb_side", "combo box", [] { gh_newplayerpanel2_cmb_side = FindGadget<vex_TComboBox>("newplayerpanel2/cmb_side"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel2_cmb_side); }},
        {"NewPlayer2", "newplayerpanel2/cmb_squadno", "combo box", [] { gh_newplayerpanel2_cmb_squadno = FindGadget<vex_TComboBox>("newplayerpanel2/cmb_squadno"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel2_cmb_squadno); }},
        {"NewPlayer3", "newplayerpanel3/lbl_haircol", "label", [] { gh_newplayerpanel3_lbl_haircol = FindGadget<vex_TLabel>("newplayerpanel3/lbl_haircol"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_lbl_haircol); }},
        {"NewPlayer3", "newplayerpanel3/lbl_hairstyle", "label", [] { gh_newplayerpanel3_lbl_hairstyle = FindGadget<vex_TLabel>("newplayerpanel3/lbl_hairstyle"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_lbl_hairstyle); }},
        {"NewPlayer3", "newplayerpanel3/lbl_skin", "label", [] { gh_newplayerpanel3_lbl_skin = FindGadget<vex_TLabel>("newplayerpanel3/lbl_skin"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_lbl_skin); }},
        {"NewPlayer3", "newplayerpanel3/lbl_eye", "label", [] { gh_newplayerpanel3_lbl_eye = FindGadget<vex_TLabel>("newplayerpanel3/lbl_eye"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_lbl_eye); }},
        {"NewPlayer3", "newplayerpanel3/lbl_weightkg", "label", [] { gh_newplayerpanel3_lbl_weightkg = FindGadget<vex_TLabel>("newplayerpanel3/lbl_weightkg"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_lbl_weightkg); }},
        {"NewPlayer3", "newplayerpanel3/lbl_heightcm", "label", [] { gh_newplayerpanel3_lbl_heightcm = FindGadget<vex_TLabel>("newplayerpanel3/lbl_heightcm"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_lbl_heightcm); }},
        {"NewPlayer3", "newplayerpanel3/cmb_haircol", "combo box", [] { gh_newplayerpanel3_cmb_haircol = FindGadget<vex_TComboBox>("newplayerpanel3/cmb_haircol"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_cmb_haircol); }},
        {"NewPlayer3", "newplayerpanel3/cmb_hairstyle", "combo box", [] { gh_newplayerpanel3_cmb_hairstyle = FindGadget<vex_TComboBox>("newplayerpanel3/cmb_hairstyle"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_cmb_hairstyle); }},
        {"NewPlayer3", "newplayerpanel3/cmb_skin", "combo box", [] { gh_newplayerpanel3_cmb_skin = FindGadget<vex_TComboBox>("newplayerpanel3/cmb_skin"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_cmb_skin); }},
        {"NewPlayer3", "newplayerpanel3/cmb_eye", "combo box", [] { gh_newplayerpanel3_cmb_eye = FindGadget<vex_TComboBox>("newplayerpanel3/cmb_eye"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_cmb_eye); }},
        {"NewPlayer3", "newplayerpanel3/sld_height", "slider", [] { gh_newplayerpanel3_sld_height = FindGadget<vex_TSlider>("newplayerpanel3/sld_height"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_sld_height); }},
        {"NewPlayer3", "newplayerpanel3/sld_weight", "slider", [] { gh_newplayerpanel3_sld_weight = FindGadget<vex_TSlider>("newplayerpanel3/sld_weight"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_sld_weight); }},
        {"NewPlayer3", "newplayerpanel3/prg_maxpace", "progress bar", [] { gh_newplayerpanel3_prg_maxpace = FindGadget<vex_TProgressBar>("newplayerpanel3/prg_maxpace"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_prg_maxpace); }},
        {"NewPlayer3", "newplayerpanel3/prg_maxaccel", "progress bar", [] { gh_newplayerpanel3_prg_maxaccel = FindGadget<vex_TProgressBar>("newplayerpanel3/prg_maxaccel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_prg_maxaccel); }},
        {"NewPlayer3", "newplayerpanel3/prg_maxstrength", "progress bar", [] { gh_newplayerpanel3_prg_maxstrength = FindGadget<vex_TProgressBar>("newplayerpanel3/prg_maxstrength"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel3_prg_maxstrength); }},
        {"NewPlayer4", "newplayerpanel4/cmb_clubnat", "combo box", [] { gh_newplayerpanel4_cmb_clubnat = FindGadget<vex_TComboBox>("newplayerpanel4/cmb_clubnat"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel4_cmb_clubnat); }},
        {"NewPlayer4", "newplayerpanel4/cmb_clubdiv", "combo box", [] { gh_newplayerpanel4_cmb_clubdiv = FindGadget<vex_TComboBox>("newplayerpanel4/cmb_clubdiv"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel4_cmb_clubdiv); }},
        {"NewPlayer4", "newplayerpanel4/cmb_clubteam", "combo box", [] { gh_newplayerpanel4_cmb_clubteam = FindGadget<vex_TComboBox>("newplayerpanel4/cmb_clubteam"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel4_cmb_clubteam); }},
        {"NewPlayer4", "newplayerpanel4/cmb_favclubnat", "combo box", [] { gh_newplayerpanel4_cmb_favclubnat = FindGadget<vex_TComboBox>("newplayerpanel4/cmb_favclubnat"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel4_cmb_favclubnat); }},
        {"NewPlayer4", "newplayerpanel4/cmb_favclubdiv", "combo box", [] { gh_newplayerpanel4_cmb_favclubdiv = FindGadget<vex_TComboBox>("newplayerpanel4/cmb_favclubdiv"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel4_cmb_favclubdiv); }},
        {"NewPlayer4", "newplayerpanel4/cmb_favclubteam", "combo box", [] { gh_newplayerpanel4_cmb_favclubteam = FindGadget<vex_TComboBox>("newplayerpanel4/cmb_favclubteam"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel4_cmb_favclubteam); }},
        {"NewPlayer4", "newplayerpanel4/cmb_hateclubnat", "combo box", [] { gh_newplayerpanel4_cmb_hateclubnat = FindGadget<vex_TComboBox>("newplayerpanel4/cmb_hateclubnat"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel4_cmb_hateclubnat); }},
        {"NewPlayer4", "newplayerpanel4/cmb_hateclubdiv", "combo box", [] { gh_newplayerpanel4_cmb_hateclubdiv = FindGadget<vex_TComboBox>("newplayerpanel4/cmb_hateclubdiv"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel4_cmb_hateclubdiv); }},
        {"NewPlayer4", "newplayerpanel4/cmb_hateclubteam", "combo box", [] { gh_newplayerpanel4_cmb_hateclubteam = FindGadget<vex_TComboBox>("newplayerpanel4/cmb_hateclubteam"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel4_cmb_hateclubteam); }},
        {"NewPlayer5", "pan_selectleagues", "panel", [] { gh_pan_selectleagues = FindGadget<vex_TPanel>("pan_selectleagues"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_selectleagues); }},
        {"NewPlayer5", "pan_selectleagues/tbl_include", "table", [] { gh_pan_selectleagues_tbl_include = FindGadget<vex_TTable>("pan_selectleagues/tbl_include"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_selectleagues_tbl_include); }},
        {"NewPlayer5", "pan_selectleagues/tbl_reject", "table", [] { gh_pan_selectleagues_tbl_reject = FindGadget<vex_TTable>("pan_selectleagues/tbl_reject"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_selectleagues_tbl_reject); }},
        {"NewPlayer5", "pan_selectleagues/chk_quickdb", "check box", [] { gh_pan_selectleagues_chk_quickdb = FindGadget<vex_TCheckBox>("pan_selectleagues/chk_quickdb"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_selectleagues_chk_quickdb); }},
        {"NewPlayer6", "newplayerpanel6/lbl_ego", "label", [] { gh_newplayerpanel6_lbl_ego = FindGadget<vex_TLabel>("newplayerpanel6/lbl_ego"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel6_lbl_ego); }},
        {"NewPlayer6", "newplayerpanel6/lbl_intelligence", "label", [] { gh_newplayerpanel6_lbl_intelligence = FindGadget<vex_TLabel>("newplayerpanel6/lbl_intelligence"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel6_lbl_intelligence); }},
        {"NewPlayer6", "newplayerpanel6/lbl_flamboyance", "label", [] { gh_newplayerpanel6_lbl_flamboyance = FindGadget<vex_TLabel>("newplayerpanel6/lbl_flamboyance"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel6_lbl_flamboyance); }},
        {"NewPlayer6", "newplayerpanel6/cmb_ego", "combo box", [] { gh_newplayerpanel6_cmb_ego = FindGadget<vex_TComboBox>("newplayerpanel6/cmb_ego"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel6_cmb_ego); }},
        {"NewPlayer6", "newplayerpanel6/cmb_intelligence", "combo box", [] { gh_newplayerpanel6_cmb_intelligence = FindGadget<vex_TComboBox>("newplayerpanel6/cmb_intelligence"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel6_cmb_intelligence); }},
        {"NewPlayer6", "newplayerpanel6/cmb_flamboyance", "combo box", [] { gh_newplayerpanel6_cmb_flamboyance = FindGadget<vex_TComboBox>("newplayerpanel6/cmb_flamboyance"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel6_cmb_flamboyance); }},
        {"NewPlayer7", "newplayerpanel7/cmb_preset", "combo box", [] { gh_newplayerpanel7_cmb_preset = FindGadget<vex_TComboBox>("newplayerpanel7/cmb_preset"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_cmb_preset); }},
        {"NewPlayer7", "newplayerpanel7/lbl_fitness", "label", [] { gh_newplayerpanel7_lbl_fitness = FindGadget<vex_TLabel>("newplayerpanel7/lbl_fitness"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_lbl_fitness); }},
        {"NewPlayer7", "newplayerpanel7/lbl_tactec", "label", [] { gh_newplayerpanel7_lbl_tactec = FindGadget<vex_TLabel>("newplayerpanel7/lbl_tactec"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_lbl_tactec); }},
        {"NewPlayer7", "newplayerpanel7/lbl_skills", "label", [] { gh_newplayerpanel7_lbl_skills = FindGadget<vex_TLabel>("newplayerpanel7/lbl_skills"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_lbl_skills); }},
        {"NewPlayer7", "newplayerpanel7/sld_pace", "slider", [] { gh_newplayerpanel7_sld_pace = FindGadget<vex_TSlider>("newplayerpanel7/sld_pace"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_pace); }},
        {"NewPlayer7", "newplayerpanel7/sld_accel", "slider", [] { gh_newplayerpanel7_sld_accel = FindGadget<vex_TSlider>("newplayerpanel7/sld_accel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_accel); }},
        {"NewPlayer7", "newplayerpanel7/sld_strength", "slider", [] { gh_newplayerpanel7_sld_strength = FindGadget<vex_TSlider>("newplayerpanel7/sld_strength"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_strength); }},
        {"NewPlayer7", "newplayerpanel7/sld_stamina", "slider", [] { gh_newplayerpanel7_sld_stamina = FindGadget<vex_TSlider>("newplayerpanel7/sld_stamina"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_stamina); }},
        {"NewPlayer7", "newplayerpanel7/sld_positioning", "slider", [] { gh_newplayerpanel7_sld_positioning = FindGadget<vex_TSlider>("newplayerpanel7/sld_positioning"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_positioning); }},
        {"NewPlayer7", "newplayerpanel7/sld_vision", "slider", [] { gh_newplayerpanel7_sld_vision = FindGadget<vex_TSlider>("newplayerpanel7/sld_vision"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_vision); }},
        {"NewPlayer7", "newplayerpanel7/sld_flair", "slider", [] { gh_newplayerpanel7_sld_flair = FindGadget<vex_TSlider>("newplayerpanel7/sld_flair"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_flair); }},
        {"NewPlayer7", "newplayerpanel7/sld_weakfoot", "slider", [] { gh_newplayerpanel7_sld_weakfoot = FindGadget<vex_TSlider>("newplayerpanel7/sld_weakfoot"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_weakfoot); }},
        {"NewPlayer7", "newplayerpanel7/sld_passing", "slider", [] { gh_newplayerpanel7_sld_passing = FindGadget<vex_TSlider>("newplayerpanel7/sld_passing"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_passing); }},
        {"NewPlayer7", "newplayerpanel7/sld_shooting", "slider", [] { gh_newplayerpanel7_sld_shooting = FindGadget<vex_TSlider>("newplayerpanel7/sld_shooting"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_shooting); }},
        {"NewPlayer7", "newplayerpanel7/sld_dribbling", "slider", [] { gh_newplayerpanel7_sld_dribbling = FindGadget<vex_TSlider>("newplayerpanel7/sld_dribbling"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_dribbling); }},
        {"NewPlayer7", "newplayerpanel7/sld_crossing", "slider", [] { gh_newplayerpanel7_sld_crossing = FindGadget<vex_TSlider>("newplayerpanel7/sld_crossing"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_crossing); }},
        {"NewPlayer7", "newplayerpanel7/sld_heading", "slider", [] { gh_newplayerpanel7_sld_heading = FindGadget<vex_TSlider>("newplayerpanel7/sld_heading"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_heading); }},
        {"NewPlayer7", "newplayerpanel7/sld_control", "slider", [] { gh_newplayerpanel7_sld_control = FindGadget<vex_TSlider>("newplayerpanel7/sld_control"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_control); }},
        {"NewPlayer7", "newplayerpanel7/sld_setpiece", "slider", [] { gh_newplayerpanel7_sld_setpiece = FindGadget<vex_TSlider>("newplayerpanel7/sld_setpiece"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_setpiece); }},
        {"NewPlayer7", "newplayerpanel7/sld_tackling", "slider", [] { gh_newplayerpanel7_sld_tackling = FindGadget<vex_TSlider>("newplayerpanel7/sld_tackling"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_sld_tackling); }},
        {"NewPlayer7", "newplayerpanel7/prg_pace", "progress bar", [] { gh_newplayerpanel7_prg_pace = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_pace"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_pace); }},
        {"NewPlayer7", "newplayerpanel7/prg_accel", "progress bar", [] { gh_newplayerpanel7_prg_accel = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_accel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_accel); }},
        {"NewPlayer7", "newplayerpanel7/prg_strength", "progress bar", [] { gh_newplayerpanel7_prg_strength = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_strength"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_strength); }},
        {"NewPlayer7", "newplayerpanel7/prg_stamina", "progress bar", [] { gh_newplayerpanel7_prg_stamina = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_stamina"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_stamina); }},
        {"NewPlayer7", "newplayerpanel7/prg_positioning", "progress bar", [] { gh_newplayerpanel7_prg_positioning = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_positioning"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_positioning); }},
        {"NewPlayer7", "newplayerpanel7/prg_vision", "progress bar", [] { gh_newplayerpanel7_prg_vision = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_vision"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_vision); }},
        {"NewPlayer7", "newplayerpanel7/prg_flair", "progress bar", [] { gh_newplayerpanel7_prg_flair = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_flair"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_flair); }},
        {"NewPlayer7", "newplayerpanel7/prg_weakfoot", "progress bar", [] { gh_newplayerpanel7_prg_weakfoot = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_weakfoot"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_weakfoot); }},
        {"NewPlayer7", "newplayerpanel7/prg_passing", "progress bar", [] { gh_newplayerpanel7_prg_passing = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_passing"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_passing); }},
        {"NewPlayer7", "newplayerpanel7/prg_shooting", "progress bar", [] { gh_newplayerpanel7_prg_shooting = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_shooting"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_shooting); }},
        {"NewPlayer7", "newplayerpanel7/prg_dribbling", "progress bar", [] { gh_newplayerpanel7_prg_dribbling = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_dribbling"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_dribbling); }},
        {"NewPlayer7", "newplayerpanel7/prg_crossing", "progress bar", [] { gh_newplayerpanel7_prg_crossing = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_crossing"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_crossing); }},
        {"NewPlayer7", "newplayerpanel7/prg_heading", "progress bar", [] { gh_newplayerpanel7_prg_heading = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_heading"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_heading); }},
        {"NewPlayer7", "newplayerpanel7/prg_control", "progress bar", [] { gh_newplayerpanel7_prg_control = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_control"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_control); }},
        {"NewPlayer7", "newplayerpanel7/prg_setpiece", "progress bar", [] { gh_newplayerpanel7_prg_setpiece = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_setpiece"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_setpiece); }},
        {"NewPlayer7", "newplayerpanel7/prg_tackling", "progress bar", [] { gh_newplayerpanel7_prg_tackling = FindGadget<vex_TProgressBar>("newplayerpanel7/prg_tackling"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newplayerpanel7_prg_tackling); }},
        {"MessageBox", "pan_messageboxback", "panel", [] { gh_pan_messageboxback = FindGadget<vex_TPanel>("pan_messageboxback"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_messageboxback); }},
        {"MessageBox", "pan_messageboxfore", "panel", [] { gh_pan_messageboxfore = FindGadget<vex_TPanel>("pan_messageboxfore"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_messageboxfore); }},
        {"MessageBox", "pan_messageboxfore/lbl_Description", "label", [] { gh_pan_messageboxfore_lbl_description = FindGadget<vex_TLabel>("pan_messageboxfore/lbl_Description"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_messageboxfore_lbl_description); }},
        {"MessageBox", "pan_messageboxfore/btn_yes", "button", [] { gh_pan_messageboxfore_btn_yes = FindGadget<vex_TButton>("pan_messageboxfore/btn_yes"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_messageboxfore_btn_yes); }},
        {"MessageBox", "pan_messageboxfore/btn_no", "button", [] { gh_pan_messageboxfore_btn_no = FindGadget<vex_TButton>("pan_messageboxfore/btn_no"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_messageboxfore_btn_no); }},
        {"KitSelect", "kitselectpanel", "panel", [] { gh_kitselectpanel = FindGadget<vex_TPanel>("kitselectpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_kitselectpanel); }},
        {"KitSelect", "kitselectpanel/btn_changekits", "button", [] { gh_kitselectpanel_btn_changekits = FindGadget<vex_TButton>("kitselectpanel/btn_changekits"); }, [] { return std::shared_ptr<vex_TGadget>(gh_kitselectpanel_btn_changekits); }},
        {"KitSelect", "kitselectpanel/btn_controls1", "button", [] { gh_kitselectpanel_btn_controls1 = FindGadget<vex_TButton>("kitselectpanel/btn_controls1"); }, [] { return std::shared_ptr<vex_TGadget>(gh_kitselectpanel_btn_controls1); }},
        {"KitSelect", "kitselectpanel/btn_controls2", "button", [] { gh_kitselectpanel_btn_controls2 = FindGadget<vex_TButton>("kitselectpanel/btn_controls2"); }, [] { return std::shared_ptr<vex_TGadget>(gh_kitselectpanel_btn_controls2); }},
        {"Newspaper", "pan_NewsPaper", "panel", [] { gh_pan_newspaper = FindGadget<vex_TPanel>("pan_NewsPaper"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_newspaper); }},
        {"Newspaper", "newspapernavpanel", "panel", [] { gh_newspapernavpanel = FindGadget<vex_TPanel>("newspapernavpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_newspapernavpanel); }},
        {"Help", "pan_helpfore", "panel", [] { gh_pan_helpfore = FindGadget<vex_TPanel>("pan_helpfore"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_helpfore); }},
        {"Help", "pan_helpfore/lbl_page", "label", [] { gh_pan_helpfore_lbl_page = FindGadget<vex_TLabel>("pan_helpfore/lbl_page"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_helpfore_lbl_page); }},
        {"Help", "pan_helpfore/btn_prev", "button", [] { gh_pan_helpfore_btn_prev = FindGadget<vex_TButton>("pan_helpfore/btn_prev"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_helpfore_btn_prev); }},
        {"Help", "pan_helpfore/btn_ok", "button", [] { gh_pan_helpfore_btn_ok = FindGadget<vex_TButton>("pan_helpfore/btn_ok"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_helpfore_btn_ok); }},
        {"Help", "pan_helpfore/btn_next", "button", [] { gh_pan_helpfore_btn_next = FindGadget<vex_TButton>("pan_helpfore/btn_next"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_helpfore_btn_next); }},
        {"Help", "pan_helpfore/btn_onlinehelp", "button", [] { gh_pan_helpfore_btn_onlinehelp = FindGadget<vex_TButton>("pan_helpfore/btn_onlinehelp"); }, [] { return std::shared_ptr<vex_TGadget>(gh_pan_helpfore_btn_onlinehelp); }},
        {"Help", "leaderboardpanel", "panel", [] { gh_leaderboardpanel = FindGadget<vex_TPanel>("leaderboardpanel"); }, [] { return std::shared_ptr<vex_TGadget>(gh_leaderboardpanel); }},
        {"Help", "leaderboardpanel/tbl_leaderboard", "table", [] { gh_leaderboardpanel_tbl_leaderboard = FindGadget<vex_TTable>("leaderboardpanel/tbl_leaderboard"); }, [] { return std::shared_ptr<vex_TGadget>(gh_leaderboardpanel_tbl_leaderboard); }},
        {"Help", "leaderboardpanel/btn_online", "button", [] { gh_leaderboardpanel_btn_online = FindGadget<vex_TButton>("leaderboardpanel/btn_online"); }, [] { return std::shared_ptr<vex_TGadget>(gh_leaderboardpanel_btn_online); }},
        {"Help", "leaderboardpanel/cmb_sortby", "combo box", [] { gh_leaderboardpanel_cmb_sortby = FindGadget<vex_TComboBox>("leaderboardpanel/cmb_sortby"); }, [] { return std::shared_ptr<vex_TGadget>(gh_leaderboardpanel_cmb_sortby); }},
    };
    return kLookUps;
}

const std::vector<TMadeGadget>& MadeGadgets()
{
    static const std::vector<TMadeGadget> kMade = {
        {"Draw", "globestadium", "btn_GlobeStadium_Home", "button", [] { return std::shared_ptr<vex_TGadget>(gh_globestadium_btn_globestadium_home); }},
        {"Draw", "globestadium", "can_GlobeStadiumImage1", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_globestadium_can_globestadiumimage1); }},
        {"WindowHome", "navpanel", "btn_Play", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_play); }},
        {"WindowHome", "navpanel", "btn_Cancel", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_cancel); }},
        {"WindowHome", "navpanel", "btn_Contract", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_contract); }},
        {"WindowHome", "navpanel", "btn_News", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_news); }},
        {"WindowHome", "navpanel", "btn_Mail", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_mail); }},
        {"WindowHome", "navpanel", "btn_Home", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_home); }},
        {"WindowHome", "navpanel", "btn_Training", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_training); }},
        {"WindowHome", "navpanel", "btn_Person", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_person); }},
        {"WindowHome", "navpanel", "btn_Club", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_club); }},
        {"WindowHome", "navpanel", "btn_Tournaments", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_tournaments); }},
        {"WindowHome", "navpanel", "btn_Relations", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_relations); }},
        {"WindowHome", "navpanel", "btn_Finances", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_finances); }},
        {"WindowHome", "navpanel", "btn_Casino", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_casino); }},
        {"WindowHome", "navpanel", "btn_Stable", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_stable); }},
        {"WindowHome", "navpanel", "btn_Awards", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_awards); }},
        {"WindowHome", "navpanel", "btn_Leaderboard", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanel_btn_leaderboard); }},
        {"WindowHome", "titlepanel", "btn_KRV4", "button", [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_btn_krv4); }},
        {"WindowHome", "titlepanel", "btn_Search", "button", [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_btn_search); }},
        {"WindowHome", "titlepanel", "btn_Options", "button", [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_btn_options); }},
        {"WindowHome", "titlepanel", "btn_Help", "button", [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_btn_help); }},
        {"WindowHome", "titlepanel", "btn_Quit", "button", [] { return std::shared_ptr<vex_TGadget>(gh_titlepanel_btn_quit); }},
        {"WindowHome", "homenews", "btn_Trash", "button", [] { return std::shared_ptr<vex_TGadget>(gh_homenews_btn_trash); }},
        {"Club", "clubprofile", "btn_ClubFixtures", "button", [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_btn_clubfixtures); }},
        {"Club", "clubprofile", "btn_ClubStadium", "button", [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_btn_clubstadium); }},
        {"Club", "clubprofile", "can_ClubImage", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_can_clubimage); }},
        {"Club", "clubsquad", "btn_Squad_ProfPerson", "button", [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_btn_squad_profperson); }},
        {"Club", "clubsquad", "btn_SqdExpand", "button", [] { return std::shared_ptr<vex_TGadget>(gh_clubsquad_btn_sqdexpand); }},
        {"Club", "clubprofile", "can_ManagerImage", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_clubprofile_can_managerimage); }},
        {"Person", "personprofile", "btn_PersonProfDetails", "button", [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_btn_personprofdetails); }},
        {"Person", "personprofile", "btn_PersonProfClub", "button", [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_btn_personprofclub); }},
        {"Person", "personprofile", "can_PlayerImage", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_personprofile_can_playerimage); }},
        {"Options", "optionnavpanel", "btn_Play", "button", [] { return std::shared_ptr<vex_TGadget>(gh_optionnavpanel_btn_play); }},
        {"Options", "optionpanelinterface", "can_OptionColour", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_optionpanelinterface_can_optioncolour); }},
        {"SquadSelect", "tacticspanel", "can_TacticsPitch", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_tacticspanel_can_tacticspitch); }},
        {"SquadSelect", "tacticspanel", "btn_TeamControl", "button", [] { return std::shared_ptr<vex_TGadget>(gh_tacticspanel_btn_teamcontrol); }},
        {"Casino", "casinonavpanel", "btn_CasinoHome", "button", [] { return std::shared_ptr<vex_TGadget>(gh_casinonavpanel_btn_casinohome); }},
        {"Casino", "casinonavpanel", "btn_BlackJack", "button", [] { return std::shared_ptr<vex_TGadget>(gh_casinonavpanel_btn_blackjack); }},
        {"Casino", "casinonavpanel", "btn_Roulette", "button", [] { return std::shared_ptr<vex_TGadget>(gh_casinonavpanel_btn_roulette); }},
        {"Casino", "casinonavpanel", "btn_Slots", "button", [] { return std::shared_ptr<vex_TGadget>(gh_casinonavpanel_btn_slots); }},
        {"Match", "navpanelmatch", "btn_MatchPlay", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanelmatch_btn_matchplay); }},
        {"Match", "navpanelmatch", "btn_MatchQuit", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanelmatch_btn_matchquit); }},
        {"Match", "navpanelmatch", "btn_MatchOptions", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanelmatch_btn_matchoptions); }},
        {"Match", "navpanelmatch", "btn_MatchReplay", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanelmatch_btn_matchreplay); }},
        {"Match", "navpanelmatch", "btn_MatchRematch", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanelmatch_btn_matchrematch); }},
        {"Match", "navpanelmatch", "btn_MatchHelp", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanelmatch_btn_matchhelp); }},
        {"Match", "matchinfo", "btn_Match_SubOff", "button", [] { return std::shared_ptr<vex_TGadget>(gh_matchinfo_btn_match_suboff); }},
        {"Match", "pan_TacticsDisplay", "can_TacticsDisplay", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_pan_tacticsdisplay_can_tacticsdisplay); }},
        {"Stable", "stablenavpanel", "btn_StableHome", "button", [] { return std::shared_ptr<vex_TGadget>(gh_stablenavpanel_btn_stablehome); }},
        {"Stable", "stablenavpanel", "btn_StablePlay", "button", [] { return std::shared_ptr<vex_TGadget>(gh_stablenavpanel_btn_stableplay); }},
        {"Training", "trainingpanel2", "btn_Training_Indoor", "button", [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel2_btn_training_indoor); }},
        {"Training", "trainingpanel2", "btn_Training_Shooting", "button", [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel2_btn_training_shooting); }},
        {"Training", "trainingpanel2", "btn_Training_Passing", "button", [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel2_btn_training_passing); }},
        {"Training", "trainingpanel2", "btn_Training_Heading", "button", [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel2_btn_training_heading); }},
        {"Training", "trainingpanel2", "btn_Training_Outdoor", "button", [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel2_btn_training_outdoor); }},
        {"Training", "trainingpanel2", "btn_Training_SetPieces", "button", [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel2_btn_training_setpieces); }},
        {"Training", "trainingpanel2", "btn_Training_Dribbling", "button", [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel2_btn_training_dribbling); }},
        {"Training", "trainingpanel2", "btn_Training_Tackling", "button", [] { return std::shared_ptr<vex_TGadget>(gh_trainingpanel2_btn_training_tackling); }},
        {"Training", "personhealth2", "can_ImgDrugs", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_personhealth2_can_imgdrugs); }},
        {"Training", "personhealth2", "can_ImgBooze", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_personhealth2_can_imgbooze); }},
        {"Training", "personhealth2", "can_ImgNRG", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_personhealth2_can_imgnrg); }},
        {"Relations", "relations_boss", "can_ImgBoss", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_relations_boss_can_imgboss); }},
        {"Relations", "relations_team", "can_ImgTeam", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_relations_team_can_imgteam); }},
        {"Relations", "relations_fans", "can_ImgFans", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_relations_fans_can_imgfans); }},
        {"Relations", "relations_sponsors", "can_ImgSponsors", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_relations_sponsors_can_imgsponsors); }},
        {"Relations", "relations_family", "can_ImgFamily", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_relations_family_can_imgfamily); }},
        {"Relations", "relations_friends", "can_ImgFriends", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_relations_friends_can_imgfriends); }},
        {"Relations", "relations_girlfriend", "can_ImgGirlfriend", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_relations_girlfriend_can_imggirlfriend); }},
        {"Relations", "relations_media", "can_ImgMedia", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_relations_media_can_imgmedia); }},
        {"Incidents", "navpanelincident", "btn_IncidentPlay", "button", [] { return std::shared_ptr<vex_TGadget>(gh_navpanelincident_btn_incidentplay); }},
        {"Startgame", "copyrightpanel", "btn_Update", "button", [] { return std::shared_ptr<vex_TGadget>(gh_copyrightpanel_btn_update[0]); }},
        {"Startgame", "copyrightpanel", "btn_Update", "button", [] { return std::shared_ptr<vex_TGadget>(gh_copyrightpanel_btn_update[1]); }},
        {"Startgame", "copyrightpanel", "btn_Update", "button", [] { return std::shared_ptr<vex_TGadget>(gh_copyrightpanel_btn_update[2]); }},
        {"Startgame", "copyrightpanel", "btn_Update", "button", [] { return std::shared_ptr<vex_TGadget>(gh_copyrightpanel_btn_update[3]); }},
        {"Startgame", "copyrightpanel", "btn_Update", "button", [] { return std::shared_ptr<vex_TGadget>(gh_copyrightpanel_btn_update[4]); }},
        {"Startgame", "startexitpanel", "btn_Exit", "button", [] { return std::shared_ptr<vex_TGadget>(gh_startexitpanel_btn_exit); }},
        {"KitSelect", "kitselectpanel", "btn_JoyControl1", "button", [] { return std::shared_ptr<vex_TGadget>(gh_kitselectpanel_btn_joycontrol1); }},
        {"KitSelect", "kitselectpanel", "btn_JoyControl2", "button", [] { return std::shared_ptr<vex_TGadget>(gh_kitselectpanel_btn_joycontrol2); }},
        {"Newspaper", "newspapernavpanel", "btn_Play", "button", [] { return std::shared_ptr<vex_TGadget>(gh_newspapernavpanel_btn_play); }},
        {"Newspaper", "pan_NewsPaper", "can_NewsPaper", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_pan_newspaper_can_newspaper); }},
        {"Help", "pan_helpfore", "can_Help", "canvas", [] { return std::shared_ptr<vex_TGadget>(gh_pan_helpfore_can_help); }},
    };
    return kMade;
}

void LookUpStageGadgets(const std::string& stage)
{
    for (const TGadgetLookUp& lookUp : GadgetLookUps())
        if (stage == lookUp.stage) lookUp.lookUp();
}

void ClearGadgetHandles()
{
    gh_globestadium.reset();
    gh_globestadium_lbl_stadiumname.reset();
    gh_globestadium_lbl_capacity.reset();
    gh_globestadium_lbl_clubnat.reset();
    gh_globestadium_lbl_clubname.reset();
    gh_navpanel.reset();
    gh_datepanel.reset();
    gh_datepanel_day.reset();
    gh_datepanel_date.reset();
    gh_titlepanel.reset();
    gh_titlepanel_lbl_title.reset();
    gh_titlepanel_prg_title.reset();
    gh_loadingpanel.reset();
    gh_loadingpanel_prg_progress.reset();
    gh_homenews.reset();
    gh_homenews_tbl_news.reset();
    gh_homenews_btn_news_all.reset();
    gh_homenews_btn_news_personal.reset();
    gh_homenews_btn_news_transfers.reset();
    gh_homenews_btn_news_stable.reset();
    gh_homenews_btn_news_abilities.reset();
    gh_homenews2_lbl_name.reset();
    gh_homenews2_lbl_news.reset();
    gh_homenews2_btn_delete.reset();
    gh_tournamentselect_btn_level.reset();
    gh_tournamentselect_btn_comptype.reset();
    gh_tournamentselect_lbl_location.reset();
    gh_tournamentselect_combo_location.reset();
    gh_tournamentselect_combo_competitions.reset();
    gh_tournamentsleague.reset();
    gh_tournamentsleague_title.reset();
    gh_tournamentsleague_lblgroupno.reset();
    gh_tournamentsleague_table_league.reset();
    gh_tournamentsleague_btnleagueleft.reset();
    gh_tournamentsleague_btnleagueright.reset();
    gh_tournamentsleague_promplace.reset();
    gh_tournamentsfixtures_table_fixtures.reset();
    gh_tournamentsfixtures_btn_fixswitch.reset();
    gh_tournamentsfixtures_lbl_view.reset();
    gh_tournamentsfixtures_btnfixstart.reset();
    gh_tournamentsfixtures_btnfixleft.reset();
    gh_tournamentsfixtures_btnfixcurrent.reset();
    gh_tournamentsfixtures_btnfixright.reset();
    gh_tournamentsfixtures_btnfixend.reset();
    gh_clubprofile.reset();
    gh_clubprofile_lbl_clubname.reset();
    gh_clubprofile_table_league.reset();
    gh_clubprofile_lbl_divname.reset();
    gh_clubprofile_lbl_lastopp.reset();
    gh_clubprofile_lbl_nextopp.reset();
    gh_clubprofile_lbl_managername.reset();
    gh_clubprofile_lbl_class.reset();
    gh_clubprofile_lbl_age.reset();
    gh_clubprofile_lbl_detail0.reset();
    gh_clubprofile_lbl_detail1.reset();
    gh_clubprofile_lbl_detail2.reset();
    gh_clubprofile_lbl_detail3.reset();
    gh_clubprofile_prg_ego.reset();
    gh_clubprofile_prg_flamboyance.reset();
    gh_clubprofile_prg_intelligence.reset();
    gh_clubpersonalities.reset();
    gh_clubpersonalities_lbl_harmony.reset();
    gh_clubpersonalities_prg_ego.reset();
    gh_clubpersonalities_prg_flamboyance.reset();
    gh_clubpersonalities_prg_intelligence.reset();
    gh_clubsquad.reset();
    gh_clubsquad_tbl_squad.reset();
    gh_clubsquad_cmb_filterpos.reset();
    gh_clubsquad_cmb_filterside.reset();
    gh_clubsquad_cmb_view.reset();
    gh_clubsquad_btn_pickteam.reset();
    gh_personprofile.reset();
    gh_personprofile_lbl_name.reset();
    gh_personprofile_lbl_class.reset();
    gh_personprofile_lbl_age.reset();
    gh_personprofile_lbl_detail0.reset();
    gh_personprofile_lbl_detail1.reset();
    gh_personprofile_lbl_detail2.reset();
    gh_personprofile_lbl_detail3.reset();
    gh_personprofile_prg_ego.reset();
    gh_personprofile_prg_flamboyance.reset();
    gh_personprofile_prg_intelligence.reset();
    gh_persondetails_tbl_playerdetails.reset();
    gh_persondetails_cmb_boots1.reset();
    gh_persondetails_cmb_boots2.reset();
    gh_persondetails_cmb_hair.reset();
    gh_personstats_tbl_playerstats.reset();
    gh_personabilities.reset();
    gh_personabilities_tbl_playerabilities.reset();
    gh_personabilities_lbl_skills.reset();
    gh_personabilities_lbl_physical.reset();
    gh_personabilities_lbl_tactec.reset();
    gh_personabilities_lbl_mental.reset();
    gh_personabilities_btn_view.reset();
    gh_personabilities_prg_tackling.reset();
    gh_personabilities_prg_shooting.reset();
    gh_personabilities_prg_passing.reset();
    gh_personabilities_prg_dribbling.reset();
    gh_personabilities_prg_heading.reset();
    gh_personabilities_prg_crossing.reset();
    gh_personabilities_prg_setpiece.reset();
    gh_personabilities_prg_control.reset();
    gh_personabilities_prg_pace.reset();
    gh_personabilities_prg_acceleration.reset();
    gh_personabilities_prg_strength.reset();
    gh_personabilities_prg_stamina.reset();
    gh_personabilities_prg_positioning.reset();
    gh_personabilities_prg_vision.reset();
    gh_personabilities_prg_flair.reset();
    gh_personabilities_prg_weakfoot.reset();
    gh_personabilities_prg_potential.reset();
    gh_personabilities_prg_consistency.reset();
    gh_personabilities_prg_determination.reset();
    gh_personabilities_prg_aggression.reset();
    gh_personcontract_tbl_contact.reset();
    gh_personhealth_prg_energy.reset();
    gh_personhealth_prg_freetime.reset();
    gh_personhealth_prg_confidence.reset();
    gh_personhealth_prg_gambling.reset();
    gh_personhealth_prg_alcohol.reset();
    gh_personhealth_prg_drugs.reset();
    gh_personhealth_prg_injury.reset();
    gh_titlepanel_cmb_nation.reset();
    gh_titlepanel_cmb_division.reset();
    gh_titlepanel_cmb_club.reset();
    gh_titlepanel_cmb_player.reset();
    gh_titlepanel_cmb_action.reset();
    gh_optionnavpanel.reset();
    gh_optionpanelinterface.reset();
    gh_optionpanelinterface_chk_globe.reset();
    gh_optionpanelinterface_cmb_resetcolours.reset();
    gh_optionpanelinterface_cmb_colour.reset();
    gh_optionpanelinterface_cmb_alpha.reset();
    gh_optionpanelinterface_chk_fullscreen.reset();
    gh_savegamepanel.reset();
    gh_savegamepanel_lbl_savename.reset();
    gh_savegamepanel_btn_saveas.reset();
    gh_savegamepanel_txt_savename.reset();
    gh_optionpanelsound_sld_volumefx.reset();
    gh_optionpanelsound_sld_volumemusic.reset();
    gh_optionpanelgeneral_lbl_currency.reset();
    gh_optionpanelgeneral_cmb_currency.reset();
    gh_optionpanelgeneral_cmb_prefpos.reset();
    gh_optionpanelgeneral_cmb_prefside.reset();
    gh_optionpanelgeneral_btn_results.reset();
    gh_optionpanelgeneral_chk_trainingaction.reset();
    gh_optionpanelgeneral_chk_buttontips.reset();
    gh_optionpanelgeneral_cmb_difficulty.reset();
    gh_fixturespanel_btnfixswitch.reset();
    gh_fixturespanel_btnfixstart.reset();
    gh_fixturespanel_btnfixleft.reset();
    gh_fixturespanel_btnfixcurrent.reset();
    gh_fixturespanel_btnfixright.reset();
    gh_fixturespanel_btnfixend.reset();
    gh_fixturespanel_date.reset();
    gh_fixturespanel_tbl_fixtures.reset();
    gh_fixturespanel_cmb_comp.reset();
    gh_tacticspanel.reset();
    gh_tacticspanel_combo_tacselect.reset();
    gh_tacticspanel_btn_tacedit.reset();
    gh_tacticspanel_txt_savename.reset();
    gh_tacticspanel_btn_tacsave.reset();
    gh_tacticspanel_btn_tacdelete.reset();
    gh_tacticspanel_lbl_controlteam.reset();
    gh_clubsquad_lbl_fk.reset();
    gh_clubsquad_lbl_crn.reset();
    gh_clubsquad_lbl_pen.reset();
    gh_clubsquad_cmb_freekicktaker.reset();
    gh_clubsquad_cmb_cornertaker.reset();
    gh_clubsquad_cmb_penaltytaker.reset();
    gh_pan_achievements_lbl_desc.reset();
    gh_pan_achievements_tbl_achievements.reset();
    gh_pan_awardsclub_tbl_awardsclub.reset();
    gh_pan_awardsinternational_tbl_awardsinternational.reset();
    gh_pan_awardsshirts_tbl_awardsshirts.reset();
    gh_pan_awardsshirts_btn_auction.reset();
    gh_casinonavpanel.reset();
    gh_blackjackcontrolspanel_cmb_betamount.reset();
    gh_blackjackcontrolspanel_btn_hit.reset();
    gh_blackjackcontrolspanel_btn_hold.reset();
    gh_roulettecontrolspanel_cmb_betamount.reset();
    gh_roulettecontrolspanel_lbl_bettotal.reset();
    gh_roulettecontrolspanel_btn_spin.reset();
    gh_roulettecontrolspanel_btn_clear.reset();
    gh_rouletteballpanel_lbl_ball.reset();
    gh_slotmachinecontrolspanel.reset();
    gh_slotmachinecontrolspanel_cmb_betamount.reset();
    gh_slotmachinecontrolspanel_btn_play.reset();
    gh_slotmachinenudgespanel.reset();
    gh_slotmachinenudgespanel_btn_nudge1.reset();
    gh_slotmachinenudgespanel_btn_nudge2.reset();
    gh_slotmachinenudgespanel_btn_nudge3.reset();
    gh_slotmachinenudgecountpanel.reset();
    gh_slotmachinenudgecountpanel_lbl_nudges.reset();
    gh_navpanelmatch.reset();
    gh_matchsquad1.reset();
    gh_matchsquad1_tbl_squad.reset();
    gh_matchsquad1_btn_viewsquad.reset();
    gh_matchsquad2.reset();
    gh_matchsquad2_tbl_squad.reset();
    gh_matchsquad2_btn_viewsquad.reset();
    gh_matchtimepanel_lbl_time.reset();
    gh_matchtimepanel_lbl_state.reset();
    gh_matchteampanel1.reset();
    gh_matchteampanel1_lbl_team.reset();
    gh_matchteampanel2.reset();
    gh_matchteampanel2_lbl_team.reset();
    gh_matchinfo.reset();
    gh_matchinfo_btn_viewstats.reset();
    gh_matchinfo_cmb_viewstatsclub.reset();
    gh_matchinfo_btn_swapshirt.reset();
    gh_matchinfo_tbl_matchinfo.reset();
    gh_matchinfo_tbl_playerstats.reset();
    gh_matchdata.reset();
    gh_matchdata_tbl_matchdata.reset();
    gh_pan_tacticsdisplay.reset();
    gh_trainingsetup.reset();
    gh_trainingsetup_btn_freekick1.reset();
    gh_trainingsetup_btn_freekick2.reset();
    gh_trainingsetup_btn_corner1.reset();
    gh_trainingsetup_btn_corner2.reset();
    gh_trainingsetup_btn_penalty1.reset();
    gh_trainingsetup_btn_penalty2.reset();
    gh_matchoptionscontrolpanel_btn_controls.reset();
    gh_matchoptionscontrolpanel_btn_up.reset();
    gh_matchoptionscontrolpanel_btn_right.reset();
    gh_matchoptionscontrolpanel_btn_down.reset();
    gh_matchoptionscontrolpanel_btn_left.reset();
    gh_matchoptionscontrolpanel_btn_shoot.reset();
    gh_matchoptionscontrolpanel_btn_pass.reset();
    gh_matchoptionscontrolpanel_btn_lob.reset();
    gh_matchoptionscontrolpanel_btn_call.reset();
    gh_matchoptionscontrolpanel_btn_sprint.reset();
    gh_matchoptionscontrolpanel_lbl_up.reset();
    gh_matchoptionscontrolpanel_lbl_right.reset();
    gh_matchoptionscontrolpanel_lbl_down.reset();
    gh_matchoptionscontrolpanel_lbl_left.reset();
    gh_matchoptionscontrolpanel_lbl_shoot.reset();
    gh_matchoptionscontrolpanel_lbl_pass.reset();
    gh_matchoptionscontrolpanel_lbl_lob.reset();
    gh_matchoptionscontrolpanel_lbl_call.reset();
    gh_matchoptionscontrolpanel_lbl_sprint.reset();
    gh_matchoptionscontrolpanel_chk_receiverassist.reset();
    gh_matchoptionscontrolpanel_chk_autopass.reset();
    gh_matchoptionscontrolpanel_chk_manualmovement.reset();
    gh_matchoptionscontrolpanel_chk_manualkicks.reset();
    gh_matchoptionscontrolpanel_chk_dribblingadvanced.reset();
    gh_matchoptionscampanel_lbl_camposition.reset();
    gh_matchoptionscampanel_btn_camposition.reset();
    gh_matchoptionscampanel_lbl_camheight.reset();
    gh_matchoptionscampanel_sld_camheight.reset();
    gh_matchoptionscampanel_lbl_camangle.reset();
    gh_matchoptionscampanel_sld_camangle.reset();
    gh_matchoptionscampanel_chk_camplayer.reset();
    gh_matchreplaycampanel_sld_replaycamdirection.reset();
    gh_matchreplaycampanel_sld_replaycamheight.reset();
    gh_matchreplaycampanel_sld_replaycamangle.reset();
    gh_matchreplaycampanel_btn_exitreplay.reset();
    gh_matchreplaycampanel_btn_savereplay.reset();
    gh_matchreplaycampanel_lbl_controls1.reset();
    gh_matchreplaycampanel_lbl_controls2.reset();
    gh_matchreplaycampanel_lbl_controls3.reset();
    gh_matchreplaycampanel_lbl_controls4.reset();
    gh_matchreplaycampanel_chk_names.reset();
    gh_matchoptionscursorspanel_sld_ballcursor.reset();
    gh_matchoptionscursorspanel_sld_teammatecursor.reset();
    gh_matchoptionscursorspanel_btn_playernames.reset();
    gh_matchoptionscursorspanel_btn_radar.reset();
    gh_searchresultpanel.reset();
    gh_searchresultpanel_tbl_searchresults.reset();
    gh_searchresultpanel_cmb_view.reset();
    gh_searchresultpanel_btn_searchstart.reset();
    gh_searchresultpanel_btn_searchleft.reset();
    gh_searchresultpanel_btn_searchright.reset();
    gh_searchresultpanel_btn_searchend.reset();
    gh_searchresultpanel_lbl_searchpage.reset();
    gh_searchfilterpanel_txt_filtername.reset();
    gh_searchfilterpanel_cmb_filterpos.reset();
    gh_searchfilterpanel_cmb_filterside.reset();
    gh_searchfilterpanel_cmb_filterage.reset();
    gh_searchfilterpanel_cmb_filtervalue.reset();
    gh_searchfilterpanel_cmb_filterattribute.reset();
    gh_searchfilterpanel_cmb_filterlow.reset();
    gh_searchfilterpanel_cmb_filterhigh.reset();
    gh_searchfilterpanel_btn_remove.reset();
    gh_searchfilterpanel_btn_reset.reset();
    gh_searchfilterpanel_btn_search.reset();
    gh_searchfilterpanel_tbl_filters.reset();
    gh_stabletitlepanel.reset();
    gh_stableownedpanel_tbl_yourstable.reset();
    gh_stableownedpanel_lbl_yourstable.reset();
    gh_stableownedpanel_btn_stableincrease.reset();
    gh_stableownedpanel_btn_sellhorse.reset();
    gh_stableownedpanel_btn_treathorse.reset();
    gh_stableownedpanel_btn_racehorse.reset();
    gh_stablebuypanel_tbl_forsale.reset();
    gh_stablebuypanel_btn_buyhorse.reset();
    gh_stableracepanel.reset();
    gh_stableracepanel_lbl_nextrace.reset();
    gh_stableracepanel_tbl_runners.reset();
    gh_stableracepanel_cmb_bettype.reset();
    gh_stableracepanel_cmb_betamount.reset();
    gh_stableracepanel_btn_bet.reset();
    gh_stablenavpanel.reset();
    gh_trainingpanel.reset();
    gh_trainingpanel_btn_pace1.reset();
    gh_trainingpanel_btn_pace2.reset();
    gh_trainingpanel_btn_acceleration1.reset();
    gh_trainingpanel_btn_acceleration2.reset();
    gh_trainingpanel_btn_strength1.reset();
    gh_trainingpanel_btn_strength2.reset();
    gh_trainingpanel_btn_stamina1.reset();
    gh_trainingpanel_btn_stamina2.reset();
    gh_trainingpanel2.reset();
    gh_trainingpanelabilitynews.reset();
    gh_trainingpanelabilitynews_tbl_abilitynews.reset();
    gh_trainingchallenge.reset();
    gh_trainingchallenge_lbl_title.reset();
    gh_trainingchallenge_lbl_challenge.reset();
    gh_trainingchallenge_lbl_tip.reset();
    gh_personhealth.reset();
    gh_personhealth2.reset();
    gh_personhealth2_btn_drugs_buy.reset();
    gh_personhealth2_btn_drugs_rehab.reset();
    gh_personhealth2_btn_alcohol_buy.reset();
    gh_personhealth2_btn_nrg_buy.reset();
    gh_pan_disposable_sld_family.reset();
    gh_pan_disposable_sld_friends.reset();
    gh_pan_disposable_sld_girlfriend.reset();
    gh_pan_disposable_sld_lifestyle.reset();
    gh_pan_disposable_sld_charity.reset();
    gh_pan_disposable_lbl_familynum.reset();
    gh_pan_disposable_lbl_friendsnum.reset();
    gh_pan_disposable_lbl_girlfriendnum.reset();
    gh_pan_disposable_lbl_lifestylenum.reset();
    gh_pan_disposable_lbl_charitynum.reset();
    gh_pan_disposable_prg_spendtotal.reset();
    gh_pan_disposable_lbl_totalspend1.reset();
    gh_pan_disposable_lbl_totalspend2.reset();
    gh_pan_disposable_lbl_totalsave1.reset();
    gh_pan_disposable_lbl_totalsave2.reset();
    gh_pan_finances.reset();
    gh_pan_finances_tbl_finances.reset();
    gh_pan_finances_lbl_total.reset();
    gh_pan_shop_lbl_title.reset();
    gh_pan_shop_tbl_shopitems.reset();
    gh_pan_shop_btn_itemtype.reset();
    gh_pan_shop_btn_itembuy.reset();
    gh_pan_shop_btn_itemsell.reset();
    gh_pan_sponsors.reset();
    gh_pan_sponsors_tbl_sponsors.reset();
    gh_pan_sponsors_lbl_total.reset();
    gh_pan_lifestyle_prg_lifestyle.reset();
    gh_pan_lifestyle_lbl_lifestyle.reset();
    gh_pan_assets_lbl_cash1.reset();
    gh_pan_assets_lbl_vehicles1.reset();
    gh_pan_assets_lbl_properties1.reset();
    gh_pan_assets_lbl_assets1.reset();
    gh_pan_assets_lbl_cash2.reset();
    gh_pan_assets_lbl_vehicles2.reset();
    gh_pan_assets_lbl_properties2.reset();
    gh_pan_assets_lbl_assets2.reset();
    gh_relations_boss.reset();
    gh_relations_boss_prg_boss.reset();
    gh_relations_boss_cmb_action.reset();
    gh_relations_team.reset();
    gh_relations_team_prg_team.reset();
    gh_relations_team_btn_action.reset();
    gh_relations_team_cmb_action.reset();
    gh_relations_fans.reset();
    gh_relations_fans_prg_fans.reset();
    gh_relations_fans_btn_action.reset();
    gh_relations_fans_cmb_action.reset();
    gh_relations_sponsors.reset();
    gh_relations_sponsors_prg_sponsors.reset();
    gh_relations_family.reset();
    gh_relations_family_prg_family.reset();
    gh_relations_friends.reset();
    gh_relations_friends_prg_friends.reset();
    gh_relations_girlfriend.reset();
    gh_relations_girlfriend_prg_girlfriend.reset();
    gh_relations_girlfriend_btn_action.reset();
    gh_relations_media.reset();
    gh_relations_media_prg_media.reset();
    gh_relations_sponsors_cmb_action.reset();
    gh_relations_family_btn_action.reset();
    gh_relations_friends_btn_action.reset();
    gh_relations_media_cmb_action.reset();
    gh_relations_boss_btn_view.reset();
    gh_relations_boss_lbl_name.reset();
    gh_relations_girlfriend_cmb_action.reset();
    gh_relations_girlfriend_btn_view.reset();
    gh_relations_girlfriend_lbl_name.reset();
    gh_navpanelincident.reset();
    gh_pan_incident_lbl_description.reset();
    gh_pan_incident_btn_option1.reset();
    gh_pan_incident_btn_option2.reset();
    gh_pan_incident_btn_option3.reset();
    gh_pan_incident_btn_option4.reset();
    gh_pan_relationsall.reset();
    gh_pan_relationsall_prg_boss.reset();
    gh_pan_relationsall_prg_team.reset();
    gh_pan_relationsall_prg_fans.reset();
    gh_pan_relationsall_prg_sponsors.reset();
    gh_pan_relationsall_prg_media.reset();
    gh_pan_relationsall_prg_family.reset();
    gh_pan_relationsall_prg_friends.reset();
    gh_pan_relationsall_prg_girlfriend.reset();
    gh_pan_contractoffer_prg_name.reset();
    gh_pan_contractoffer_prg_length.reset();
    gh_pan_contractoffer_prg_wage.reset();
    gh_pan_contractoffer_prg_bonus1.reset();
    gh_pan_contractoffer_prg_bonus2.reset();
    gh_pan_contractoffer_prg_bonus3.reset();
    gh_pan_contractoffer_lbl_title.reset();
    gh_pan_contractoffer_lbl_length.reset();
    gh_pan_contractoffer_lbl_wage.reset();
    gh_pan_contractoffer_lbl_bonus1.reset();
    gh_pan_contractoffer_lbl_bonus2.reset();
    gh_pan_contractoffer_lbl_bonus3.reset();
    gh_pan_contractoffer_cmb_length.reset();
    gh_pan_contractoffer_cmb_wage.reset();
    gh_pan_contractoffer_cmb_bonus1.reset();
    gh_pan_contractoffer_cmb_bonus2.reset();
    gh_pan_contractoffer_cmb_bonus3.reset();
    gh_pan_contractoffer_btn_reset.reset();
    gh_pan_contractoffer_lbl_nation.reset();
    gh_navpanelcontract.reset();
    gh_navpanelcontract_btn_reject.reset();
    gh_navpanelcontract_btn_negotiate.reset();
    gh_navpanelcontract_btn_accept.reset();
    gh_navpanelcontract_btn_exit.reset();
    gh_navpanelcontract_btn_prev.reset();
    gh_navpanelcontract_btn_next.reset();
    gh_copyrightpanel.reset();
    gh_copyrightpanel_company.reset();
    gh_starttitlepanel_lbl_version.reset();
    gh_startexitpanel.reset();
    gh_startpanel_btn_newgame.reset();
    gh_startpanel_btn_loadgame.reset();
    gh_startpanel_btn_quickmatch.reset();
    gh_startpanel_btn_replays.reset();
    gh_loadgamepanel.reset();
    gh_loadgamepanel_btn_loadgame.reset();
    gh_loadgamepanel_tbl_load.reset();
    gh_loadgamepanel_btn_delgame.reset();
    gh_replayspanel.reset();
    gh_replayspanel_btn_loadreplay.reset();
    gh_replayspanel_tbl_replays.reset();
    gh_replayspanel_btn_delreplay.reset();
    gh_replayspanel_btn_gotm.reset();
    gh_quickmatchpanel.reset();
    gh_quickmatchpanel_cmb_nation1.reset();
    gh_quickmatchpanel_cmb_nation2.reset();
    gh_quickmatchpanel_cmb_division1.reset();
    gh_quickmatchpanel_cmb_division2.reset();
    gh_quickmatchpanel_cmb_club1.reset();
    gh_quickmatchpanel_cmb_club2.reset();
    gh_quickmatchpanel_btn_quickmatchplay.reset();
    gh_quickmatchpanel_btn_intclub1.reset();
    gh_quickmatchpanel_btn_intclub2.reset();
    gh_playbuttonpanel_btn_fwd.reset();
    gh_playbuttonpanel_btn_back.reset();
    gh_newplayerpanel1_lbl_fname.reset();
    gh_newplayerpanel1_lbl_lname.reset();
    gh_newplayerpanel1_lbl_nname.reset();
    gh_newplayerpanel1_lbl_firstnat.reset();
    gh_newplayerpanel1_lbl_dob.reset();
    gh_newplayerpanel1_lbl_birthplace.reset();
    gh_newplayerpanel1_txt_fname.reset();
    gh_newplayerpanel1_txt_lname.reset();
    gh_newplayerpanel1_txt_nname.reset();
    gh_newplayerpanel1_cmb_firstnat.reset();
    gh_newplayerpanel1_cmb_dobday.reset();
    gh_newplayerpanel1_cmb_dobmonth.reset();
    gh_newplayerpanel1_txt_birthplace.reset();
    gh_newplayerpanel1_cmb_age.reset();
    gh_newplayerpanel1_btn_diff1.reset();
    gh_newplayerpanel1_btn_diff2.reset();
    gh_newplayerpanel1_btn_diff3.reset();
    gh_newplayerpanel2_lbl_foot.reset();
    gh_newplayerpanel2_lbl_position.reset();
    gh_newplayerpanel2_lbl_side.reset();
    gh_newplayerpanel2_cmb_foot.reset();
    gh_newplayerpanel2_cmb_position.reset();
    gh_newplayerpanel2_cmb_position2.reset();
    gh_newplayerpanel2_cmb_side.reset();
    gh_newplayerpanel2_cmb_squadno.reset();
    gh_newplayerpanel3_lbl_haircol.reset();
    gh_newplayerpanel3_lbl_hairstyle.reset();
    gh_newplayerpanel3_lbl_skin.reset();
    gh_newplayerpanel3_lbl_eye.reset();
    gh_newplayerpanel3_lbl_weightkg.reset();
    gh_newplayerpanel3_lbl_heightcm.reset();
    gh_newplayerpanel3_cmb_haircol.reset();
    gh_newplayerpanel3_cmb_hairstyle.reset();
    gh_newplayerpanel3_cmb_skin.reset();
    gh_newplayerpanel3_cmb_eye.reset();
    gh_newplayerpanel3_sld_height.reset();
    gh_newplayerpanel3_sld_weight.reset();
    gh_newplayerpanel3_prg_maxpace.reset();
    gh_newplayerpanel3_prg_maxaccel.reset();
    gh_newplayerpanel3_prg_maxstrength.reset();
    gh_newplayerpanel4_cmb_clubnat.reset();
    gh_newplayerpanel4_cmb_clubdiv.reset();
    gh_newplayerpanel4_cmb_clubteam.reset();
    gh_newplayerpanel4_cmb_favclubnat.reset();
    gh_newplayerpanel4_cmb_favclubdiv.reset();
    gh_newplayerpanel4_cmb_favclubteam.reset();
    gh_newplayerpanel4_cmb_hateclubnat.reset();
    gh_newplayerpanel4_cmb_hateclubdiv.reset();
    gh_newplayerpanel4_cmb_hateclubteam.reset();
    gh_pan_selectleagues.reset();
    gh_pan_selectleagues_tbl_include.reset();
    gh_pan_selectleagues_tbl_reject.reset();
    gh_pan_selectleagues_chk_quickdb.reset();
    gh_newplayerpanel6_lbl_ego.reset();
    gh_newplayerpanel6_lbl_intelligence.reset();
    gh_newplayerpanel6_lbl_flamboyance.reset();
    gh_newplayerpanel6_cmb_ego.reset();
    gh_newplayerpanel6_cmb_intelligence.reset();
    gh_newplayerpanel6_cmb_flamboyance.reset();
    gh_newplayerpanel7_cmb_preset.reset();
    gh_newplayerpanel7_lbl_fitness.reset();
    gh_newplayerpanel7_lbl_tactec.reset();
    gh_newplayerpanel7_lbl_skills.reset();
    gh_newplayerpanel7_sld_pace.reset();
    gh_newplayerpanel7_sld_accel.reset();
    gh_newplayerpanel7_sld_strength.reset();
    gh_newplayerpanel7_sld_stamina.reset();
    gh_newplayerpanel7_sld_positioning.reset();
    gh_newplayerpanel7_sld_vision.reset();
    gh_newplayerpanel7_sld_flair.reset();
    gh_newplayerpanel7_sld_weakfoot.reset();
    gh_newplayerpanel7_sld_passing.reset();
    gh_newplayerpanel7_sld_shooting.reset();
    gh_newplayerpanel7_sld_dribbling.reset();
    gh_newplayerpanel7_sld_crossing.reset();
    gh_newplayerpanel7_sld_heading.reset();
    gh_newplayerpanel7_sld_control.reset();
    gh_newplayerpanel7_sld_setpiece.reset();
    gh_newplayerpanel7_sld_tackling.reset();
    gh_newplayerpanel7_prg_pace.reset();
    gh_newplayerpanel7_prg_accel.reset();
    gh_newplayerpanel7_prg_strength.reset();
    gh_newplayerpanel7_prg_stamina.reset();
    gh_newplayerpanel7_prg_positioning.reset();
    gh_newplayerpanel7_prg_vision.reset();
    gh_newplayerpanel7_prg_flair.reset();
    gh_newplayerpanel7_prg_weakfoot.reset();
    gh_newplayerpanel7_prg_passing.reset();
    gh_newplayerpanel7_prg_shooting.reset();
    gh_newplayerpanel7_prg_dribbling.reset();
    gh_newplayerpanel7_prg_crossing.reset();
    gh_newplayerpanel7_prg_heading.reset();
    gh_newplayerpanel7_prg_control.reset();
    gh_newplayerpanel7_prg_setpiece.reset();
    gh_newplayerpanel7_prg_tackling.reset();
    gh_pan_messageboxback.reset();
    gh_pan_messageboxfore.reset();
    gh_pan_messageboxfore_lbl_description.reset();
    gh_pan_messageboxfore_btn_yes.reset();
    gh_pan_messageboxfore_btn_no.reset();
    gh_kitselectpanel.reset();
    gh_kitselectpanel_btn_changekits.reset();
    gh_kitselectpanel_btn_controls1.reset();
    gh_kitselectpanel_btn_controls2.reset();
    gh_pan_newspaper.reset();
    gh_newspapernavpanel.reset();
    gh_pan_helpfore.reset();
    gh_pan_helpfore_lbl_page.reset();
    gh_pan_helpfore_btn_prev.reset();
    gh_pan_helpfore_btn_ok.reset();
    gh_pan_helpfore_btn_next.reset();
    gh_pan_helpfore_btn_onlinehelp.reset();
    gh_leaderboardpanel.reset();
    gh_leaderboardpanel_tbl_leaderboard.reset();
    gh_leaderboardpanel_btn_online.reset();
    gh_leaderboardpanel_cmb_sortby.reset();
    gh_globestadium_btn_globestadium_home.reset();
    gh_globestadium_can_globestadiumimage1.reset();
    gh_navpanel_btn_play.reset();
    gh_navpanel_btn_cancel.reset();
    gh_navpanel_btn_contract.reset();
    gh_navpanel_btn_news.reset();
    gh_navpanel_btn_mail.reset();
    gh_navpanel_btn_home.reset();
    gh_navpanel_btn_training.reset();
    gh_navpanel_btn_person.reset();
    gh_navpanel_btn_club.reset();
    gh_navpanel_btn_tournaments.reset();
    gh_navpanel_btn_relations.reset();
    gh_navpanel_btn_finances.reset();
    gh_navpanel_btn_casino.reset();
    gh_navpanel_btn_stable.reset();
    gh_navpanel_btn_awards.reset();
    gh_navpanel_btn_leaderboard.reset();
    gh_titlepanel_btn_krv4.reset();
    gh_titlepanel_btn_search.reset();
    gh_titlepanel_btn_options.reset();
    gh_titlepanel_btn_help.reset();
    gh_titlepanel_btn_quit.reset();
    gh_homenews_btn_trash.reset();
    gh_clubprofile_btn_clubfixtures.reset();
    gh_clubprofile_btn_clubstadium.reset();
    gh_clubprofile_can_clubimage.reset();
    gh_clubsquad_btn_squad_profperson.reset();
    gh_clubsquad_btn_sqdexpand.reset();
    gh_clubprofile_can_managerimage.reset();
    gh_personprofile_btn_personprofdetails.reset();
    gh_personprofile_btn_personprofclub.reset();
    gh_personprofile_can_playerimage.reset();
    gh_optionnavpanel_btn_play.reset();
    gh_optionpanelinterface_can_optioncolour.reset();
    gh_tacticspanel_can_tacticspitch.reset();
    gh_tacticspanel_btn_teamcontrol.reset();
    gh_casinonavpanel_btn_casinohome.reset();
    gh_casinonavpanel_btn_blackjack.reset();
    gh_casinonavpanel_btn_roulette.reset();
    gh_casinonavpanel_btn_slots.reset();
    gh_navpanelmatch_btn_matchplay.reset();
    gh_navpanelmatch_btn_matchquit.reset();
    gh_navpanelmatch_btn_matchoptions.reset();
    gh_navpanelmatch_btn_matchreplay.reset();
    gh_navpanelmatch_btn_matchrematch.reset();
    gh_navpanelmatch_btn_matchhelp.reset();
    gh_matchinfo_btn_match_suboff.reset();
    gh_pan_tacticsdisplay_can_tacticsdisplay.reset();
    gh_stablenavpanel_btn_stablehome.reset();
    gh_stablenavpanel_btn_stableplay.reset();
    gh_trainingpanel2_btn_training_indoor.reset();
    gh_trainingpanel2_btn_training_shooting.reset();
    gh_trainingpanel2_btn_training_passing.reset();
    gh_trainingpanel2_btn_training_heading.reset();
    gh_trainingpanel2_btn_training_outdoor.reset();
    gh_trainingpanel2_btn_training_setpieces.reset();
    gh_trainingpanel2_btn_training_dribbling.reset();
    gh_trainingpanel2_btn_training_tackling.reset();
    gh_personhealth2_can_imgdrugs.reset();
    gh_personhealth2_can_imgbooze.reset();
    gh_personhealth2_can_imgnrg.reset();
    gh_relations_boss_can_imgboss.reset();
    gh_relations_team_can_imgteam.reset();
    gh_relations_fans_can_imgfans.reset();
    gh_relations_sponsors_can_imgsponsors.reset();
    gh_relations_family_can_imgfamily.reset();
    gh_relations_friends_can_imgfriends.reset();
    gh_relations_girlfriend_can_imggirlfriend.reset();
    gh_relations_media_can_imgmedia.reset();
    gh_navpanelincident_btn_incidentplay.reset();
    gh_copyrightpanel_btn_update.fill(nullptr);
    gh_startexitpanel_btn_exit.reset();
    gh_kitselectpanel_btn_joycontrol1.reset();
    gh_kitselectpanel_btn_joycontrol2.reset();
    gh_newspapernavpanel_btn_play.reset();
    gh_pan_newspaper_can_newspaper.reset();
    gh_pan_helpfore_can_help.reset();
}
