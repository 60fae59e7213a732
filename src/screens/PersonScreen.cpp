/*
 * Fills the panels that describe one person and lets the user's own player change boot and hair
 * colours. The screen functions switch the GUI to the person screen before they run the panel
 * set-ups, because several panels choose their place from the current screen's name. The contract
 * panel reads the person object, while the details panel reads the database by the person's id. A
 * colour change therefore goes into gMyPerson, then into the database, and only then is the
 * details panel built again.
 */
#include "screens/PersonScreen.h"

#include <sqlite3.h>

#include "base/KitColours.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "career/MainGameFunctions.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Table.h"
#include "match/TGameObject.h"
#include "platform/Log.h"
#include "screens/ClubScreen.h"
#include "screens/PersonStats.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "screens/ScreenServices.h"
#include "screens/SquadList.h"
#include "screens/Training.h"
#include "shell/Draw.h"
#include "shell/MessageTip.h"
#include "shell/ScreenSwitching.h"

namespace {

std::string Str(int v) { return std::to_string(v); }

// A null label is skipped, so the panel set-ups can write their texts without checking each
// handle.
void SetLabel(const vex_TLabelPtr& label, const std::string& text)
{
    if (label) label->SetText(text);
}

// The key is a locale key, not finished text: "Loyalty" with 70 gives the localised word followed
// by ": 70%".
std::string Percent(const std::string& key, int value)
{
    return GetLocaleText(key) + ": " + Str(value) + "%";
}

// Years up to and including 1900 count as no date and give dashes; 1901 is the first year printed.
std::string LongDate(const TDateTime& date)
{
    return date.Year <= 1900 ? "-- --- ----" : TDateTime::Get_String(date, "DD MMM YYYY");
}

// The id must be positive as well as equal: while gMyPersonId is 0 nobody is the user, not even a
// person whose id is 0.
bool IsUser(const TPerson& p) { return gMyPersonId > 0 && p.m_Id == gMyPersonId; }

} // namespace

// With a null person the six person panels are left alone, but the menu bar, the squad list and
// the tip are still set up. The target screen must already be current, since the profile, health
// and attributes panels ask for its name.
int SetUpScreen_Person(const std::shared_ptr<TPerson>& person)
{
    UpdateMenuBar();
    UpdateSquadViewComboList();
    ShowIf(gh_personprofile, true);
    if (person) {
        SetUpPanel_PersonProfile(person);
        SetUpPanel_PersonHealth(person);
        SetUpPanel_PersonStats(person);
        SetUpPanel_PersonAttributes(person);
        SetUpPanel_PersonDetails(person);
        SetUpPanel_PersonContract(person);
    }
    if (gMyClub) SetUpPanel_Squad(gMyClub, 7, 1);
    if (GetEngineStatus() != 0) ShowIf(gh_navpanel, false);
    TMessageTip::DoTip("CMESSAGETIP_PLAYER");
    return 0;
}

// Refreshes the current person and club first, so the panels are filled from the gMyPerson that
// the refresh leaves behind.
int GoToPersonScreen()
{
    RefreshCurrentPersonAndClub();
    SetGuiScreen(std::string("personscreen"), 1);
    return SetUpScreen_Person(gMyPerson);
}

// Works as a switch: on the person screen it leads to the club screen, from anywhere else to the
// person screen. Unlike GoToPersonScreen it shows gMyPerson as it stands, without a refresh.
int TogglePersonScreen()
{
    // Taken before SetGuiScreen, after which the name would no longer tell where the user came
    // from.
    const std::string screen = CurrentScreenName();
    if (screen == "personscreen") return GoToClubScreenFor();
    if (screen == "searchscreen") UpdateNationComboList();
    SetGuiScreen(std::string("personscreen"), 1);
    return SetUpScreen_Person(gMyPerson);
}

// The profile panel is shared by several screens, so its place, size and buttons are set again on
// each call, then the texts. The four detail labels change meaning with the classification: foot,
// club, value and world status for 0 and 1, four percentages for 2.
int SetUpPanel_PersonProfile(const std::shared_ptr<TPerson>& person)
{
    WriteLog("SetUpPanel_PersonProfile");
    if (!person) return 0;
    const TPerson& p = *person;
    LoadScreenImage(3, p.m_Id);
    const int x = ScreenOffsetX(), y = ScreenOffsetY();
    const std::string screen = CurrentScreenName();
    struct TLayout {
        int px, py, w, h;
        bool details, club;
        int flamY, intY;
    };
    // Stays empty on a screen not named below; the panel, its buttons and the two bars then keep
    // their earlier places and only the contents change.
    std::optional<TLayout> layout;
    if (screen == "homescreen" || screen == "trainingscreen") layout = TLayout{x + 10, y + 70, 255, 230, true, false, 157, 190};
    else if (screen == "personscreen") layout = TLayout{x + 10, y + 70, 255, 230, false, true, 157, 190};
    else if (screen == "clubscreen" || screen == "searchscreen") layout = TLayout{x + 535, y + 310, 255, 220, true, false, 155, 186};
    if (layout) {
        if (gh_personprofile) {
            gh_personprofile->PositionGadget(layout->px, layout->py);
            gh_personprofile->SetDimensions(layout->w, layout->h);
            if (screen == "trainingscreen") gh_personprofile->Show();
        }
        // Each layout shows exactly one of these two buttons: the person screen has the club
        // button, the other screens the details button.
        ShowIf(gh_personprofile_btn_personprofdetails, layout->details);
        ShowIf(gh_personprofile_btn_personprofclub, layout->club);
        if (gh_personprofile_prg_flamboyance) gh_personprofile_prg_flamboyance->PositionGadget(10, layout->flamY);
        if (gh_personprofile_prg_intelligence) gh_personprofile_prg_intelligence->PositionGadget(10, layout->intY);
    }
    SetLabel(gh_personprofile_lbl_name, p.GetFullName());
    // Only begun here: classifications 0 and 1 append the position in brackets, and the label
    // receives the finished text at the end.
    std::string classText = GetLocaleText("Class") + ": " + LeftCharacters(GetClassificationText(p.m_Classification), 16);
    SetLabel(gh_personprofile_lbl_age, GetLocaleText("Age") + ": " + Str(p.GetAge()));
    if (gh_personprofile_prg_ego) gh_personprofile_prg_ego->SetValue(p.m_Ego);
    if (gh_personprofile_prg_flamboyance) gh_personprofile_prg_flamboyance->SetValue(p.m_Flamboyance);
    if (gh_personprofile_prg_intelligence) gh_personprofile_prg_intelligence->SetValue(p.m_Intelligence);
    if (p.m_Classification == 0 || p.m_Classification == 1) {
        classText += " (" + GetPositionText(p.m_Position, p.m_SecondPosition, p.m_Side) + ")";
        // A foot value other than 0 or 1 leaves the text after the colon empty.
        const std::string foot = p.m_Foot == 0 ? GetLocaleText("Left") : p.m_Foot == 1 ? GetLocaleText("Right") : "";
        SetLabel(gh_personprofile_lbl_detail0, GetLocaleText("Foot") + ": " + foot);
        SetLabel(gh_personprofile_lbl_detail1, GetLocaleText("Club") + ": " + GetClubName(p.m_Club, 1));
        SetLabel(gh_personprofile_lbl_detail2, GetLocaleText("Value") + ": " + p.GetStringPlayerValue());
        // The person's rank value as a share of the top one, cut to a whole number: 45 against a
        // top of 180 gives 25. A top of zero or less gives 0 instead of a division by it.
        const int status = gTopGlobalRank > 0 ? static_cast<int>(p.m_GlobalRankF * (100.0f / gTopGlobalRank)) : 0;
        SetLabel(gh_personprofile_lbl_detail3, GetLocaleText("World Status") + ": " + Str(status) + "%");
        if (p.m_Classification == 0) {
            // A player on loan has the club label written a second time, now with the borrowing
            // club and the loan mark, so this must follow the plain club text above.
            const int loan = GetDbInt("onloanto", "person", p.m_Id);
            if (loan > 0)
                SetLabel(gh_personprofile_lbl_detail1, GetLocaleText("Club") + ": " + GetClubName(loan, 1) + " (" +
                                                           GetLocaleText("Loan") + ")");
            ShowIf(gh_personprofile_lbl_detail3, gMyPersonId != 0);
        }
    } else if (p.m_Classification == 2) {
        SetLabel(gh_personprofile_lbl_detail0, Percent("Loyalty", p.m_Loyalty));
        SetLabel(gh_personprofile_lbl_detail1, Percent("Tactical", p.m_TacticalAbility));
        SetLabel(gh_personprofile_lbl_detail2, Percent("Motivational", p.m_Motivation));
        // Coaching is worked out from the id by a query function, whereas the three values above
        // are fields of the person.
        SetLabel(gh_personprofile_lbl_detail3, Percent("Coaching", GetCoachingAbility(p.m_Id)));
    }
    SetLabel(gh_personprofile_lbl_class, classText);
    return 0;
}

// Places the panel and its seven bars, then leaves the values to RefreshHealthPanel, which gets
// only the id. The incident screen has its own corner and a panel 10 lower in height, so its bars
// sit closer together: the last is at 190 instead of 198.
int SetUpPanel_PersonHealth(const std::shared_ptr<TPerson>& person)
{
    WriteLog("SetUpPanel_PersonHealth");
    if (!person) return 0;
    ShowIf(gh_personhealth, true);
    const int x = ScreenOffsetX(), y = ScreenOffsetY();
    const bool incident = CurrentScreenName() == "incidentscreen";
    if (gh_personhealth) {
        gh_personhealth->PositionGadget(incident ? x + 540 : x + 275, incident ? y + 310 : y + 70);
        gh_personhealth->SetDimensions(250, incident ? 220 : 230);
    }
    static const int kIncidentY[] = {26, 55, 82, 109, 136, 163, 190};
    static const int kOtherY[] = {30, 58, 86, 114, 142, 170, 198};
    // The order must match the two position tables: entry i of each belongs to bar i.
    const vex_TProgressBarPtr bars[] = {gh_personhealth_prg_energy,   gh_personhealth_prg_freetime,
                                        gh_personhealth_prg_confidence, gh_personhealth_prg_gambling,
                                        gh_personhealth_prg_alcohol,  gh_personhealth_prg_drugs,
                                        gh_personhealth_prg_injury};
    for (int i = 0; i < 7; ++i)
        if (bars[i]) bars[i]->PositionGadget(10, incident ? kIncidentY[i] : kOtherY[i]);
    return RefreshHealthPanel(person->m_Id);
}

// Reads each value from the database by id rather than from the person object, so changes held
// only in memory do not appear. Optional facts such as a known name or a second nationality get a
// row only when they are set.
int SetUpPanel_PersonDetails(const std::shared_ptr<TPerson>& person)
{
    if (!person) return 0;
    const int id = person->m_Id;
    const auto& table = gh_persondetails_tbl_playerdetails;
    if (table) {
        table->ClearItems();
        DrainGuiEvents();
        table->SetHeader(0);
        // An empty key gives an empty first cell instead of a locale lookup; the list of
        // interested clubs uses this for its second and later rows.
        auto row = [&table](const std::string& key, const std::string& value) {
            table->AddItem({key.empty() ? "" : GetLocaleText(key), value}, 0);
        };
        auto text = [id](const char* column) { return GetDbString(column, "person", id); };
        auto number = [id](const char* column) { return GetDbInt(column, "person", id); };
        row("First Name", text("firstname"));
        row("Last Name", text("lastname"));
        if (!text("knownname").empty()) row("Known Name", text("knownname"));
        row("Club", GetClubName(number("club"), 1));
        row("Squad Number", text("squadno"));
        row("Nationality", GetDbString("nationality", "nation", number("nationality")));
        if (number("secondnationality") > 0)
            row("Second Nationality", GetDbString("nationality", "nation", number("secondnationality")));
        row("Date Of Birth", LongDate(GetPersonDate(id, 1)));
        if (!text("placeofbirth").empty()) row("Place Of Birth", text("placeofbirth"));
        row("Height", text("height") + " " + GetLocaleText("tla_centimeter"));
        row("Weight", text("weight") + " " + GetLocaleText("tla_kilogram"));
        row("Hair Colour", GetHairColourText(number("haircol")));
        row("Skin Colour", GetSkinText(number("skincol")));
        int eye = number("eyecol");
        // Three eye colour numbers are shown under another entry of the colour list: 14 as 2, 12
        // as 11 and 16 as 7. Other numbers pass unchanged, and the stored value is not touched.
        eye = eye == 14 ? 2 : eye == 12 ? 11 : eye == 16 ? 7 : eye;
        row("Eye Colour", GetColourText(eye));
        row("Boot Colour", GetColourText(number("hairstyle")) + " / " + GetColourText(number("bootcol")));
        if (number("favouriteclub") > 0) row("Favourite Club", GetClubName(number("favouriteclub"), 1));
        if (number("dislikedclub") > 0) row("Disliked Club", GetClubName(number("dislikedclub"), 1));
        row("Desired Club", number("desiredclub") > 0 ? GetClubName(number("desiredclub"), 1) : "");
        // Only the first club carries the heading. With three clubs on the list the first cells
        // read "Interested", empty, empty; with none there is no row at all.
        bool first = true;
        for (int club : QueryInts("SELECT clubid FROM shortlist WHERE playerid = " + Str(id))) {
            row(first ? "Interested" : "", GetClubName(club, 1));
            first = false;
        }
        const std::string ban = GetLocaleText("Ban") + " ";
        table->AddItem({ban + GetLocaleText("League"), Str(GetDbInt("currentban", "personstatsleague", id))}, 0);
        table->AddItem({ban + GetLocaleText("Continental"), Str(GetDbInt("currentban", "personstatscontinent", id))}, 0);
        table->AddItem({ban + GetLocaleText("International"), Str(GetDbInt("currentban", "personstatsinternational", id))},
                       0);
    }
    const vex_TComboBoxPtr choosers[] = {gh_persondetails_cmb_boots1, gh_persondetails_cmb_boots2,
                                         gh_persondetails_cmb_hair};
    // All three choosers start empty and half transparent, which is how they remain for anyone but
    // the user's player. Clearing them here also keeps the lists from growing with each rebuild.
    for (const auto& combo : choosers)
        if (combo) {
            combo->SetAlpha(0.5f);
            combo->ClearItems();
        }
    // The shown person must be gMyPerson as well as the user's player, because the change buttons
    // write to gMyPerson.
    if (gMyPerson && gMyPerson->m_Id == id && IsUser(*person)) {
        for (int k = 0; k < 2; ++k)
            if (choosers[k]) {
                choosers[k]->SetAlpha(1.0f);
                // Items are added in number order from 0, so an item's index is its colour number.
                // ButtonChangeBootColour stores the selected index directly and relies on this;
                // the hair list below works the same way.
                for (int c = 0; c <= 17; ++c) choosers[k]->AddItem(GetColourText(c), c, {}, nullptr);
            }
        if (choosers[2]) {
            choosers[2]->SetAlpha(1.0f);
            for (int c = 0; c <= 6; ++c) choosers[2]->AddItem(GetHairColourText(c), c, {}, nullptr);
        }
    }
    DrainGuiEvents();
    return 0;
}

// Takes its values from the person object, not from the database as the details panel does, so
// that object must be up to date before the call.
int SetUpPanel_PersonContract(const std::shared_ptr<TPerson>& person)
{
    if (!person) return 0;
    const TPerson& p = *person;
    const auto& table = gh_personcontract_tbl_contact;
    if (!table) return 0;
    table->ClearItems();
    DrainGuiEvents();
    table->SetHeader(0);
    auto row = [&table](const char* key, const std::string& value) { table->AddItem({GetLocaleText(key), value}, 0); };
    row("Club", GetClubName(p.m_Club, 0));
    row("Started", LongDate(p.m_ContractStart));
    row("Expires", LongDate(p.m_ContractExpires));
    row("Wage", TCurrency::GetString(gCurrencyCode, static_cast<float>(p.m_Wage)));
    row("Transfer Status", p.GetStringTransferStatus());
    // The two loan rows appear only while a borrowing club is set. Despite its name m_LoanLength
    // is used as a Julian day, the date the loan ends, and not as a number of days.
    if (p.m_OnLoanTo > 0) {
        row("On Loan To", GetClubName(p.m_OnLoanTo, 1));
        TDateTime ends;
        TDateTime::Conv_Julian2Date(p.m_LoanLength, ends);
        row("Loan Ends", TDateTime::Get_String(ends, "DD MMM YYYY"));
    }
    row("Goal Bonus", Str(p.m_GoalBonus));
    row("Assist Bonus", Str(p.m_AssistBonus));
    row("Clean Sheet", Str(p.m_CleanSheetBonus));
    row("Joined Club", LongDate(p.m_JoinedClubDate));
    row("Joined As", GetContractTypeText(p.m_JoinedAs));
    return 0;
}

// Needs a non-zero amount in sponsor row 1. Without it the user gets a message and the details
// panel is rebuilt, which drops the choice just made in the combo.
int ButtonChangeBootColour(int which)
{
    if (GetDbInt("amount", "sponsor", 1) == 0) {
        ShowMessage("CMESSAGE_BOOTCOLOUR");
        return SetUpPanel_PersonDetails(gMyPerson);
    }
    if (!gMyPerson || !IsUser(*gMyPerson)) return 0;
    const auto& combo = which == 1 ? gh_persondetails_cmb_boots1 : gh_persondetails_cmb_boots2;
    const int index = combo ? combo->SelectedItem() : -1;
    // No selection is -1 and keeps the old colour. The second boot colour is kept in m_HairStyle,
    // which the details panel reads back as the hairstyle column in its boot colour row.
    if (index >= 0) (which == 1 ? gMyPerson->m_BootCol : gMyPerson->m_HairStyle) = index;
    // Must come before the rebuild: the panel reads the colours from the database and would
    // otherwise show the old ones.
    gMyPerson->UpdateDatabase(1);
    return SetUpPanel_PersonDetails(gMyPerson);
}

// Follows the same steps as the boot colours, but depends on sponsor row 6.
int ButtonChangeHairColour()
{
    if (GetDbInt("amount", "sponsor", 6) == 0) {
        ShowMessage("CMESSAGE_HAIRCOLOUR");
        return SetUpPanel_PersonDetails(gMyPerson);
    }
    if (!gMyPerson || !IsUser(*gMyPerson)) return 0;
    const int index = gh_persondetails_cmb_hair ? gh_persondetails_cmb_hair->SelectedItem() : -1;
    // The upper limit equals the last hair colour the details panel offers, so both must change
    // together if the list grows.
    if (index >= 0 && index <= 6) gMyPerson->m_HairCol = index;
    gMyPerson->UpdateDatabase(1);
    return SetUpPanel_PersonDetails(gMyPerson);
}
