// Relationships of the user's player, his confidence, and the relations screen.
#include "screens/Relations.h"

#include <array>
#include <cmath>
#include <string>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/Sponsor.h"
#include "data/DateTime.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/Canvas.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/ProgressBar.h"
#include "leisure/Casino.h"
#include "platform/Draw2D.h"
#include "platform/Log.h"
#include "screens/FinanceScreen.h"
#include "screens/ScreenHelpers.h"
#include "screens/Training.h"
#include "shell/Cash.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageTip.h"
#include "shell/ScreenSwitching.h"
#include "shell/StartUpWiring.h"

// Keeps relationship scores from 0 to 100 in the relations table and turns the relations screen's
// buttons into changes of them. Apart from two direct stores, changes made here pass through
// UpdateRelationship, which scales, clamps and stores the score, redraws the bars, shows tips,
// handles an ending and then caps the player's confidence again. The button handlers read a
// chooser, test day numbers kept in the same table, and only then ask for a change. The redraw
// reads everything back from the database, so a value must be stored before the screen is
// refreshed.
int gRelationsBossView = 1;
// Both view flags pick which of two relationships a shared panel stands for: 0 means the national
// boss or the children, any other value the boss or the partner. The action handlers read them
// too, so they decide which row an action moves and not just what is drawn.
int gRelationsPartnerView = 1;

namespace {

constexpr float kFullRelationship = 100.0f;
constexpr float kLowRelationship = 20.0f;
constexpr float kStartRelationship = 50.0f;  // the least change that starts a sponsors or partner relationship
// Above 0 on purpose: from 0 the sponsors would ignore any change below 50.
constexpr float kSponsorsAfterEnding = 10.0f;
constexpr int kMediaPraiseDays = 28;         // between two media actions about one party
constexpr int kMediaAnyDays = 7;             // between any two media actions
constexpr float kMediaActionMin = 10.0f;     // the media listen no lower
constexpr int kFirstChildWaitDays = 90;      // after the wedding
constexpr int kNextChildWaitDays = 270;      // after the last child

// Reads the database on each call, so a value kept in a local goes stale once UpdateRelationship
// has run.
float Relationship(int r) { return GetDbFloat("relationship", "relations", r); }
// A bare write: no clamping, tip, ending, redraw or confidence update. The caller must pass a
// value from 0 to 100.
void StoreRelationship(int r, float value) { SetDbFloat("relations", "relationship", value, r); }

// The game date as a day number, so that two dates subtract to a count of days.
int Today() { return TDateTime::Conv_Date2Julian(gGameDate); }
int IsPlainPlayer() { return GetDbInt("classification", "person", gMyPersonId) == 0 ? 1 : 0; }

// The low tip of a relationship, "" for those without one; the boss, team and fans warn a plain player only.
std::string LowTipKey(int r)
{
    // The children and the national boss fall to the default, and the empty key makes
    // UpdateRelationship skip the tip.
    switch (r) {
    case CRELATION_BOSS: return IsPlainPlayer() ? "CMESSAGETIP_RELATIONLOW_BOSS" : "";
    case CRELATION_TEAM: return IsPlainPlayer() ? "CMESSAGETIP_RELATIONLOW_TEAM" : "";
    case CRELATION_FANS: return IsPlainPlayer() ? "CMESSAGETIP_RELATIONLOW_FANS" : "";
    case CRELATION_SPONSORS: return "CMESSAGETIP_RELATIONLOW_SPONSORS";
    case CRELATION_FAMILY: return "CMESSAGETIP_RELATIONLOW_FAMILY";
    case CRELATION_FRIENDS: return "CMESSAGETIP_RELATIONLOW_FRIENDS";
    case CRELATION_PARTNER: return "CMESSAGETIP_RELATIONLOW_GIRLFRIEND";
    case CRELATION_MEDIA: return "CMESSAGETIP_RELATIONLOW_MEDIA";
    default: return "";
    }
}

// A positive change shrinks and a negative one grows as the clash rises past the two thresholds.
float ScaleByClash(float change, int clash, int high, int low)
{
    // With thresholds 66 and 33, a clash of 70 turns +10 into 5 and -10 into -20, while a clash of
    // 50 gives 7.5 and -15. A clash of exactly 66 still belongs to the middle band. The high test
    // must come first, since the low one would match too.
    if (clash > high) return change > 0 ? change * 0.5f : change * 2.0f;
    if (clash > low) return change > 0 ? change * 0.75f : change * 1.5f;
    return change;
}

// What falling to 0 brings.
void RelationshipEnded(int r)
{
    // Runs after the 0 has been stored, and only for a change that was not silent. Parties without
    // a case simply stay at 0.
    switch (r) {
    case CRELATION_BOSS: {
        if (!IsPlainPlayer()) break;
        const int listed = GetDbInt("transferlisted", "personcontract", gMyPersonId);
        // Already listed or retiring: nothing more to say.
        if (listed == 0 || listed == 2 || listed == 3) {
            SetDbInt("personcontract", "transferlisted", 1, gMyPersonId);
            ShowMessage("CMESSAGE_RELATIONEND_BOSS");
        }
        break;
    }
    case CRELATION_SPONSORS:
        ShowMessage("CMESSAGE_RELATIONEND_SPONSORS");
        TSponsor::CancelRandomContract();
        // Stored directly because UpdateRelationship would see an old value of 0 and a change
        // below 50, and return without doing anything.
        StoreRelationship(CRELATION_SPONSORS, kSponsorsAfterEnding);
        break;
    case CRELATION_PARTNER:
        if (GetChildrenCount() > 0) {
            ShowMessage("CMESSAGE_RELATIONEND_GIRLFRIENDWITHCHILDREN");
            // This re-enters UpdateRelationship for the children's row. It goes no deeper, because
            // the children have no ending of their own above.
            UpdateRelationship(CRELATION_CHILDREN, -10.0f, 0, 0);
        } else {
            ShowMessage("CMESSAGE_RELATIONEND_GIRLFRIEND");
        }
        break;
    default: break;
    }
}

void SetBar(const vex_TProgressBarPtr& bar, int value, bool withText)
{
    if (!bar) return;
    bar->SetValue(value);
    // Without text only the bar's value moves, which lets UpdateRelationActions empty a bar and
    // leave its caption alone.
    if (withText) bar->SetText(std::to_string(value) + "%");
}

void SetLabel(const vex_TLabelPtr& label, const std::string& text)
{
    if (label) label->SetText(text);
}

std::array<vex_TProgressBarPtr, 8> RelationBars()
{
    return {gh_relations_boss_prg_boss,         gh_relations_team_prg_team,     gh_relations_fans_prg_fans,
            gh_relations_sponsors_prg_sponsors, gh_relations_family_prg_family, gh_relations_friends_prg_friends,
            gh_relations_girlfriend_prg_girlfriend, gh_relations_media_prg_media};
}

// The headline key of a praise (or criticism) and the relationship it moves.
struct THeadline {
    // An untranslated key; the caller looks it up with GetLocaleText.
    std::string key;
    int relationship;
};
THeadline MediaHeadline(int party, bool praise)
{
    // The full key is glued together, for example CHEADLINE_PRAISE and TEAM, so a new party needs
    // a locale entry for both verbs.
    const std::string verb = praise ? "CHEADLINE_PRAISE" : "CHEADLINE_CRITICIZE";
    switch (party) {
    case CRELATION_BOSS:
        // Tested before the view flag, so the national boss can be praised or criticised only by a
        // plain player.
        if (!IsPlainPlayer()) return {verb + "CHAIRMAN", CRELATION_BOSS};
        if (gRelationsBossView == 0) return {verb + "BOSS_INT", CRELATION_NATIONALBOSS};
        return {verb + "BOSS", CRELATION_BOSS};
    case CRELATION_TEAM: return {verb + "TEAM", CRELATION_TEAM};
    case CRELATION_FANS: return {verb + "FANS", CRELATION_FANS};
    case CRELATION_SPONSORS: return {verb + "SPONSORS", CRELATION_SPONSORS};
    default: return {verb + "MEDIA", CRELATION_MEDIA};
    }
}

// The lastaction column has two uses: the day of the last media action on the parties' rows, and
// the day of the wedding or last birth on the partner's row.
void StoreLastAction(int r, int day) { SetDbInt("relations", "lastaction", day, r); }

int DrawRelationImage(size_t image, const vex_TCanvasPtr& canvas)
{
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    if (gRelationImages[image] && canvas)
        DrawImageRect(gRelationImages[image], 1, 1, canvas->gW - 2, canvas->gH - 2, 0);
    return 0;
}

} // namespace

// A non-zero silent skips only what RelationshipEnded does; the low tip and the partner slider
// still follow. A non-zero noTeamClash leaves a team change unscaled. The result is 0 even when
// the change was ignored.
int UpdateRelationship(int r, float change, int silent, int noTeamClash)
{
    WriteLog("UpdateRelationship:" + std::to_string(r));
    // Read before the store, because the tests further down compare old and new to find a
    // threshold being crossed.
    const float old = Relationship(r);
    switch (r) {
    case CRELATION_BOSS: {
        const int club = GetMyCurrentClub();
        // Without a club the boss id is 0, which GetPersonalityClash answers with 0, so no scaling
        // takes place.
        const int boss = club > 0 ? GetClubManagerId(club, 0) : 0;
        const int clash = GetPersonalityClash(gMyPersonId, boss);
        WriteLog("Player To Boss Personality Clash: " + std::to_string(clash));
        change = ScaleByClash(change, clash, 66, 33);
        // Zeroed rather than returned, so the bars and the confidence ceiling are still brought up
        // to date.
        if (club == 0) change = 0.0f;
        break;
    }
    case CRELATION_TEAM: {
        const int club = GetMyCurrentClub();
        if (noTeamClash == 0) {
            const int clash = GetTeamClash(gMyPersonId, club);
            WriteLog("Player To Team Personality Clash: " + std::to_string(clash));
            change = ScaleByClash(change, clash, 50, 25);
        }
        if (club == 0) change = 0.0f;
        break;
    }
    case CRELATION_FANS:
        if (GetMyCurrentClub() == 0) change = 0.0f;
        break;
    // At 0, a change of 5 returns here with no redraw and no confidence update; at 3, the same
    // change goes through and gives 8.
    case CRELATION_SPONSORS:
    case CRELATION_PARTNER:
        // An absent relationship starts only with a change of at least 50.
        if (old <= 0.0f && change < kStartRelationship) return 0;
        break;
    case CRELATION_CHILDREN:
        if (GetChildrenCount() <= 0) change = 0.0f;
        break;
    default: break;
    }

    WriteLog("Relationship affect: " + FloatToText(change, 2));
    float value = old + change;
    ClampFloat(value, 0.0f, kFullRelationship);
    // The cast cuts fractions, so 99.9 counts as 99 and earns nothing.
    CheckRelationshipAchievement(r, static_cast<int>(value));
    // Anything under 1 counts as ended: 5.5 with a change of -5 gives 0.5 and is stored as 0.
    // Without this a relationship could show 0% and never reach its ending.
    if (value < 1.0f) value = 0.0f;
    StoreRelationship(r, value);
    // Must follow the store, as the bars are filled from the database.
    UpdateRelationBars();

    // Only the crossing warns: 22 to 18 shows the tip, 18 to 15 does not.
    if (old >= kLowRelationship && value < kLowRelationship) {
        const std::string tip = LowTipKey(r);
        if (!tip.empty()) TMessageTip::DoTip(tip);
    }
    if (r == CRELATION_PARTNER && old <= 0.0f && value > 0.0f) UpdatePartnerSlider();
    // Needs an old value above 0, so a relationship already at 0 does not end again with each
    // further loss.
    if (old > 0.0f && value == 0.0f) {
        if (silent == 0) RelationshipEnded(r);
        // The finance screen's partner share goes with her, also when the partner's action ended it.
        if (r == CRELATION_PARTNER) UpdatePartnerSlider();
    }
    // The ceiling depends on several of these scores, so a change of 0 is enough to pull
    // confidence down to it. It comes last because an ending may have moved scores as well.
    ChangeConfidence(0);
    return 0;
}

// Four scores are summed but divided by three, so three full relationships already allow full
// confidence. Scores of 60, 60, 60 and 0 give a ceiling of 60; four of 90 give 120, cut to 100.
// With all four at 0 the ceiling is still 1.
float GetMaxConfidence()
{
    float sum = 0.0f;
    for (int r : {CRELATION_FANS, CRELATION_FAMILY, CRELATION_FRIENDS, CRELATION_PARTNER}) sum += Relationship(r);
    float ceiling = sum / 3.0f;
    ClampFloat(ceiling, 1.0f, 100.0f);
    return ceiling;
}

// The clamped value is what gets stored, so confidence lost to a low ceiling does not come back by
// itself. At 80 with a ceiling of 60 it becomes 60, and stays there when the ceiling rises.
float ChangeConfidence(int amount)
{
    float confidence = GetDbFloat("confidence", "personhealth", gMyPersonId) + static_cast<float>(amount);
    ClampFloat(confidence, 0.0f, GetMaxConfidence());
    SetDbFloat("personhealth", "confidence", confidence, gMyPersonId);
    GetConfidence(gMyPersonId);
    return confidence;
}

// The details column depends on the row: a marriage flag for the partner, the number of children
// for the children.
int IsMarried() { return GetDbInt("details", "relations", CRELATION_PARTNER) == 1 ? 1 : 0; }

int GetChildrenCount() { return GetDbInt("details", "relations", CRELATION_CHILDREN); }

int SetRelationBarColour(const std::shared_ptr<vex_TProgressBar>& bar)
{
    if (!bar) return 0;
    const int v = bar->GetValue();
    // Up to 90 the colour runs from red towards yellow by raising green: 0 gives green 0, 50 gives
    // 127 and 90 gives 229. Above 90 it jumps to pure green.
    if (v > 90) bar->SetColour(0, 255, 0, 1);
    else bar->SetColour(255, static_cast<int>(static_cast<float>(v) * 2.55f), 0, 1);
    return 0;
}

// The mean absolute difference of three traits, cut to a whole number. Traits 80, 50, 20 against
// 50, 60, 40 differ by 30, 10 and 20, so the clash is 20.
int GetPersonalityClash(int personA, int personB)
{
    // No manager (or no person): no one to clash with.
    if (personA <= 0 || personB <= 0) return 0;
    float sum = 0.0f;
    for (const char* column : {"ego", "intelligence", "flamboyance"})
        sum += std::fabs(GetDbFloat(column, "person", personA) - GetDbFloat(column, "person", personB));
    return static_cast<int>(sum / 3.0f);
}

// Measures the distance to the team's average, not to each teammate, so opposites cancel out:
// teammates at 20 and 80 average 50, and a player at 50 has no clash in that trait.
int GetTeamClash(int personId, int clubId)
{
    if (clubId <= 0 || personId <= 0) return 0;
    float sums[3] = {0.0f, 0.0f, 0.0f};
    int count = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery(
        "SELECT ego, intelligence, flamboyance FROM person WHERE club = " + std::to_string(clubId) +
        " AND (classification = 0 OR classification = 1) AND id <> " + std::to_string(personId));
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        sums[0] += gDB.PFloat(stmt, "ego");
        sums[1] += gDB.PFloat(stmt, "intelligence");
        sums[2] += gDB.PFloat(stmt, "flamboyance");
        ++count;
    }
    gDB.FinalizeQuery(stmt);
    // Prevents a division by zero. With no teammates found, each average becomes 1 through the
    // line that lifts empty sums.
    if (count == 0) count = 1;
    const char* const columns[3] = {"ego", "intelligence", "flamboyance"};
    float distance = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (sums[i] <= 0.0f) sums[i] = 1.0f;
        distance += std::fabs(GetDbFloat(columns[i], "person", personId) - sums[i] / static_cast<float>(count));
    }
    return static_cast<int>(distance / 3.0f);
}

int CheckRelationshipAchievement(int r, int value)
{
    // Expects a clamped whole value, so only a full 100 gets through. It is reached on every
    // change that ends at 100, not just the first.
    if (value < 100) return 0;
    int achievement = 0;
    switch (r) {
    case CRELATION_BOSS: achievement = 37; break;
    case CRELATION_TEAM: achievement = 38; break;
    case CRELATION_FANS: achievement = 39; break;
    case CRELATION_SPONSORS: achievement = 40; break;
    case CRELATION_MEDIA: achievement = 41; break;
    case CRELATION_FAMILY: achievement = 42; break;
    case CRELATION_FRIENDS: achievement = 43; break;
    case CRELATION_NATIONALBOSS: achievement = 44; break;
    default: return 0;
    }
    TAchievement::CheckAchievement(achievement);
    return 0;
}

// ---- the relations screen ----

int SetUpScreen_Relations()
{
    WriteLog("SetUpScreen_Relations");
    UpdateMenuBar();
    for (const auto& bar : RelationBars())
        if (bar) bar->SetTextColour(128, 128, 128);
    UpdateRelationBars();
    // Separate from the bars' refresh, because these buttons depend on the day time was last spent
    // and not on a score.
    UpdateSpendTimeButtons();
    return 0;
}

int UpdateRelationBars()
{
    UpdateHeaderPanel(1);
    // Cuts the fraction, so 99.9 shows as 99%.
    const auto whole = [](int r) { return static_cast<int>(Relationship(r)); };
    SetBar(gh_relations_team_prg_team, whole(CRELATION_TEAM), true);
    SetBar(gh_relations_fans_prg_fans, whole(CRELATION_FANS), true);
    SetBar(gh_relations_sponsors_prg_sponsors, whole(CRELATION_SPONSORS), true);
    SetBar(gh_relations_family_prg_family, whole(CRELATION_FAMILY), true);
    SetBar(gh_relations_friends_prg_friends, whole(CRELATION_FRIENDS), true);
    SetBar(gh_relations_media_prg_media, whole(CRELATION_MEDIA), true);

    if (gRelationsBossView == 0) {
        SetBar(gh_relations_boss_prg_boss, whole(CRELATION_NATIONALBOSS), true);
        SetLabel(gh_relations_boss_lbl_name, GetLocaleText("National Boss"));
    } else {
        SetBar(gh_relations_boss_prg_boss, whole(CRELATION_BOSS), true);
        if (IsPlainPlayer()) {
            ShowIf(gh_relations_boss_btn_view, true);
            SetLabel(gh_relations_boss_lbl_name, GetLocaleText("Boss"));
        } else {
            ShowIf(gh_relations_boss_btn_view, false);
            SetLabel(gh_relations_boss_lbl_name, "Chairman");
        }
    }

    if (gRelationsPartnerView == 0) {
        SetBar(gh_relations_girlfriend_prg_girlfriend, whole(CRELATION_CHILDREN), true);
        SetLabel(gh_relations_girlfriend_lbl_name,
                 GetLocaleText("Children") + " (" + std::to_string(GetChildrenCount()) + ")");
    } else {
        SetBar(gh_relations_girlfriend_prg_girlfriend, whole(CRELATION_PARTNER), true);
        SetLabel(gh_relations_girlfriend_lbl_name, GetLocaleText(IsMarried() ? "Wife" : "Girlfriend"));
    }

    for (const auto& bar : RelationBars()) SetRelationBarColour(bar);
    // Must come after the bars are filled, since it sets some of them back to 0 for a player
    // without a club.
    UpdateRelationActions();
    return 0;
}

int UpdateRelationActions()
{
    const auto& partnerChooser = gh_relations_girlfriend_cmb_action;
    const auto& partnerButton = gh_relations_girlfriend_btn_action;
    // This runs on every stored relationship change and drops the chooser's selection, so a
    // handler has to read its item before it calls UpdateRelationship.
    if (partnerChooser) partnerChooser->ClearItems();
    if (gRelationsPartnerView == 0) {
        ShowIf(partnerChooser, false);
        ShowIf(partnerButton, Relationship(CRELATION_CHILDREN) > 0.0f);
    } else if (Relationship(CRELATION_PARTNER) > 0.0f) {
        ShowIf(partnerChooser, true);
        ShowIf(partnerButton, true);
        if (partnerChooser) {
            const bool married = IsMarried() == 1;
            // The positions matter to ButtonPartnerAction: 0 ends the relationship and 1 takes the
            // next step, with the marriage flag deciding which text and action that is.
            partnerChooser->AddItem(GetLocaleText(married ? "End Marriage" : "End Relationship"), 0, {}, nullptr);
            partnerChooser->AddItem(GetLocaleText(married ? "Make Babies" : "Get Married"), 1, {}, nullptr);
        }
    } else {
        ShowIf(partnerChooser, false);
        ShowIf(partnerButton, false);
    }

    const bool hasClub = gMyClubId != 0;
    if (!hasClub) {
        // Display only: the stored scores are kept. The national boss needs no club, so his bar is
        // left alone.
        if (gRelationsBossView != 0) SetBar(gh_relations_boss_prg_boss, 0, false);
        SetBar(gh_relations_team_prg_team, 0, false);
        SetBar(gh_relations_fans_prg_fans, 0, false);
    }
    if (!hasClub && gRelationsBossView != 0) ShowIf(gh_relations_boss_cmb_action, false);
    else ShowIf(gh_relations_boss_cmb_action, true);
    ShowIf(gh_relations_team_cmb_action, hasClub);
    ShowIf(gh_relations_fans_cmb_action, hasClub);
    // Shown again once a deal brings the sponsors back.
    ShowIf(gh_relations_sponsors_cmb_action, Relationship(CRELATION_SPONSORS) != 0.0f);
    DrainGuiEvents();
    return 0;
}

int UpdateSpendTimeButtons()
{
    const vex_TButtonPtr buttons[5] = {gh_relations_team_btn_action, gh_relations_fans_btn_action,
                                       gh_relations_family_btn_action, gh_relations_friends_btn_action,
                                       gh_relations_girlfriend_btn_action};
    bool spentToday = false;
    for (int party : {CRELATION_FANS, CRELATION_FAMILY, CRELATION_FRIENDS, CRELATION_PARTNER, CRELATION_CHILDREN})
        if (GetDbInt("lastspendtime", "relations", party) == Today()) spentToday = true;
    // Only the look changes here. The refusal itself comes from SpentTimeToday when a button is
    // pressed.
    for (const auto& button : buttons)
        if (button) button->SetAlpha(spentToday ? 0.5f : 1.0f);
    return 0;
}

// ---- praise and criticism ----

int ButtonPraiseCriticise(const std::shared_ptr<vex_TComboBox>& combo, int party)
{
    const int item = combo ? combo->SelectedItem() : -1;
    WriteLog("ButtonPraiseCriticise:" + std::to_string(party) + " " + std::to_string(item));
    // Item 0 praises and 1 criticises. The fans' chooser also has an item 2, handled by
    // SpendTimeWithFans, and -1 stands for no chooser.
    if (item != 0 && item != 1) return 0;
    // Not a pure test: passing it stamps the media row with today, and failing it costs media
    // goodwill.
    if (MediaActionTooSoon(party) != 0) return 0;
    if (Relationship(CRELATION_MEDIA) < kMediaActionMin) {
        ShowMessage("CMESSAGE_MEDIALOW");
        return 0;
    }
    const bool praise = item == 0;
    // Criticism pleases the media before the target loses 10. When the media are the target both
    // apply: 50 rises to 55 and then falls to 45.
    if (!praise) UpdateRelationship(CRELATION_MEDIA, 5.0f, 0, 0);
    StoreLastAction(party, Today());
    const THeadline headline = MediaHeadline(party, praise);
    ToggleNewspaperScreen(GetLocaleText(headline.key));
    UpdateRelationship(headline.relationship, praise ? 5.0f : -10.0f, 0, 0);
    return 0;
}

int MediaActionTooSoon(int party)
{
    const int today = Today();
    // With the last media action on day 100, another party is refused on day 106 and allowed on
    // day 107. The media as a party read the same row twice, so for them the longer wait of 28
    // days counts from any media action.
    if (today - GetDbInt("lastaction", "relations", party) < kMediaPraiseDays ||
        today - GetDbInt("lastaction", "relations", CRELATION_MEDIA) < kMediaAnyDays) {
        ShowMessage("CMESSAGE_PRAISETOOMUCH");
        // A refused attempt costs 5 but stores no date, so it does not lengthen the wait.
        UpdateRelationship(CRELATION_MEDIA, -5.0f, 0, 0);
        return 1;
    }
    StoreLastAction(CRELATION_MEDIA, today);
    return 0;
}

// ---- time spent ----

int SpendTimeWith(int party)
{
    WriteLog("SpendTimeWith:" + std::to_string(party));
    // Free time is cut to a whole number before the comparison, so a fraction never helps to reach
    // cTimeSpend.
    const int freeTime = static_cast<int>(GetDbFloat("freetime", "personhealth", gMyPersonId));
    if (static_cast<float>(freeTime) < cTimeSpend) {
        ShowMessage("CMESSAGE_NOFREETIME");
    } else {
        bool refused = false;
        // Once a day in all: every party asked is marked for today.
        for (int asked : {CRELATION_TEAM, CRELATION_FANS, CRELATION_FAMILY, CRELATION_FRIENDS, CRELATION_PARTNER,
                          CRELATION_CHILDREN})
            if (SpentTimeToday(asked) != 0) {
                // Stopping at the first refusal keeps the message from appearing once for each
                // remaining party.
                refused = true;
                break;
            }
        if (!refused) {
            GoToSlotMachineScreen(party);
            if (gSlotMachine) gSlotMachine->Spin(party);
            SetDbFloat("personhealth", "freetime", std::trunc(static_cast<float>(freeTime) - cTimeSpend),
                       gMyPersonId);
        }
    }
    UpdateHeaderPanel(1);
    UpdateSpendTimeButtons();
    return 0;
}

int SpentTimeToday(int party)
{
    const int today = Today();
    // Tests and marks in one call, so asking twice on one day refuses the second time. A stored
    // date later than today is refused as well.
    if (today - GetDbInt("lastspendtime", "relations", party) < 1) {
        ShowMessage("CMESSAGE_SPENDTOOMUCHTIME");
        return 1;
    }
    SetDbInt("relations", "lastspendtime", today, party);
    return 0;
}

int SpendTimeWithFans()
{
    WriteLog("SpendTimeWithFans");
    if (gh_relations_fans_cmb_action && gh_relations_fans_cmb_action->SelectedItem() == 2)
        SpendTimeWith(CRELATION_FANS);
    return 0;
}

int SpendTimeWithChildrenOrPartner()
{
    // One button serves both rows, chosen by the panel's current view.
    return SpendTimeWith(gRelationsPartnerView == 0 ? CRELATION_CHILDREN : CRELATION_PARTNER);
}

// ---- the partner ----

int ButtonPartnerAction()
{
    if (gRelationsPartnerView == 0) return 0;
    // Taken once before any change, so the limits below judge the score the player had when
    // pressing the button.
    const float partner = Relationship(CRELATION_PARTNER);
    const int item = gh_relations_girlfriend_cmb_action ? gh_relations_girlfriend_cmb_action->SelectedItem() : -1;
    const bool married = IsMarried() == 1;
    WriteLog("ButtonPartnerAction:" + std::to_string(item));
    if (item == 0 && !married) {
        if (ShowMessage("CMESSAGE_ENDRELATIONSHIPCHECK") == 1) {
            ShowMessage("CMESSAGE_ENDRELATIONSHIP");
            UpdateRelationship(CRELATION_FAMILY, -10.0f, 0, 0);
            UpdateRelationship(CRELATION_FRIENDS, -10.0f, 0, 0);
            // A loss of 100 reaches 0 from any score. It is silent because the ending was already
            // announced here, which also spares the children's score.
            UpdateRelationship(CRELATION_PARTNER, -100.0f, 1, 0);
        }
    } else if (item == 0) {
        if (ShowMessage("CMESSAGE_ENDRELATIONSHIPCHECK") == 1) {
            ShowMessage("CMESSAGE_ENDMARRIAGE");
            // Cleared before the score changes, so the redraw inside UpdateRelationship no longer
            // shows a wife.
            SetDbInt("relations", "details", 0, CRELATION_PARTNER);
            UpdateRelationship(CRELATION_PARTNER, -100.0f, 1, 0);
            UpdateRelationship(CRELATION_FAMILY, -20.0f, 0, 0);
            UpdateRelationship(CRELATION_FRIENDS, -20.0f, 0, 0);
            ChangeCash(-(GetCash() / 2), 1);
        }
    } else if (item == 1 && !married) {
        // Above 95 accepts. From there down to just above 30 refuses and costs 10, so 95 becomes
        // 85. At 30 or less the proposal ends the relationship, and not silently, so
        // RelationshipEnded adds its message and its effect on the children.
        if (partner > 95.0f) {
            ShowMessage("CMESSAGE_MARRIAGE");
            UpdateRelationship(CRELATION_PARTNER, 5.0f, 0, 0);
            UpdateRelationship(CRELATION_FAMILY, 10.0f, 0, 0);
            UpdateRelationship(CRELATION_FRIENDS, 10.0f, 0, 0);
            SetDbInt("relations", "details", 1, CRELATION_PARTNER);
            TAchievement::CheckAchievement(46);
            // Starts the wait for the first child; each birth stamps the same row again for the
            // next one.
            StoreLastAction(CRELATION_PARTNER, Today());
        } else if (partner > 30.0f) {
            ShowMessage("CMESSAGE_MARRIAGE_REFUSAL");
            UpdateRelationship(CRELATION_PARTNER, -10.0f, 0, 0);
        } else {
            ShowMessage("CMESSAGE_MARRIAGE_BACKFIRE");
            UpdateRelationship(CRELATION_PARTNER, -100.0f, 0, 0);
        }
    } else if (item == 1) {
        const int children = GetChildrenCount();
        const int wait = children > 0 ? kNextChildWaitDays : kFirstChildWaitDays;
        // After a wedding on day 1000, day 1089 is too soon and costs 10, while day 1090 passes on
        // to the score test.
        if (Today() - GetDbInt("lastaction", "relations", CRELATION_PARTNER) < wait) {
            ShowMessage(children > 0 ? "CMESSAGE_BABIESTOOSOON2" : "CMESSAGE_BABIESTOOSOON1");
            UpdateRelationship(CRELATION_PARTNER, -10.0f, 0, 0);
        } else if (partner > 90.0f) {
            ShowMessage("CMESSAGE_MAKEBABIES");
            TAchievement::CheckAchievement(47);
            // Sets the score to 50 whatever it was before. UpdateRelationship would not do for a
            // first child, as it drops changes while the count is still 0.
            StoreRelationship(CRELATION_CHILDREN, kStartRelationship);
            SetDbInt("relations", "details", children + 1, CRELATION_CHILDREN);
            StoreLastAction(CRELATION_PARTNER, Today());
        } else {
            ShowMessage("CMESSAGE_BABY_REFUSAL");
            UpdateRelationship(CRELATION_PARTNER, -10.0f, 0, 0);
        }
    }
    // Picks up a marriage flag stored after the last score change, so the chooser offers the right
    // items.
    UpdateRelationActions();
    return 0;
}

// ---- pictures ----

// The pictures the start-up loaded, in its order: boss, team, fans, sponsors, family, friends, partner, media.
int DrawRelationImage1() { return DrawRelationImage(0, gh_relations_boss_can_imgboss); }
int DrawRelationImage2() { return DrawRelationImage(1, gh_relations_team_can_imgteam); }
int DrawRelationImage3() { return DrawRelationImage(2, gh_relations_fans_can_imgfans); }
// The number in the name is not the picture's index: the media and sponsors swap places here, and
// the partner comes last.
int DrawRelationImage4() { return DrawRelationImage(7, gh_relations_media_can_imgmedia); }
int DrawRelationImage5() { return DrawRelationImage(4, gh_relations_family_can_imgfamily); }
int DrawRelationImage6() { return DrawRelationImage(5, gh_relations_friends_can_imgfriends); }
int DrawRelationImage7() { return DrawRelationImage(3, gh_relations_sponsors_can_imgsponsors); }
int DrawRelationImage8() { return DrawRelationImage(6, gh_relations_girlfriend_can_imggirlfriend); }
