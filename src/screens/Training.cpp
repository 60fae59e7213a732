// The training screen: the gym, team training and the ability drills, each paid for in energy and free time
// at a cost that grows with the distance to his next fixture; the health purchases; and the health panel
// shared with the person and incident screens.
#include "screens/Training.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/CareerOptions.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/NewsItem.h"
#include "career/ShopItem.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/CheckBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/ProgressBar.h"
#include "gui/Slider.h"
#include "match/MatchScreen.h"
#include "platform/Draw2D.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/PersonScreen.h"
#include "screens/PersonStats.h"
#include "screens/Relations.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "shell/Cash.h"
#include "shell/Draw.h"
#include "shell/MessageTip.h"
#include "shell/ScreenSwitching.h"
#include "shell/StartUpWiring.h"

namespace {

constexpr int kBossRelation = 1;
constexpr int kGoalkeeper = 1;
constexpr int kFirstGymItem = 42;  // shop items 42 to 49, one per gym button
// The club with this id is left out of the draw for training opponents.
constexpr int kExcludedClub = 161;
constexpr int kDrugsPrice = 5000;
constexpr int kRehabPrice = 100000;
constexpr int kAlcoholPrice = 100;
constexpr int kEnergyDrinkPrice = 100;
constexpr int kEnergyDrinkDays = 5;  // days between two energy drinks
// Rehab counts as an injury of at least this many days, which also bars him from training.
constexpr int kRehabInjuryDays = 7;

// One gym button: the ability it trains and its message.
struct TGymRow {
    // The address of the global handle and not a copy: the table is built at program start, and
    // the button is looked up each time it is used.
    const vex_TButtonPtr* button;
    const char* column;
    // Must be the same ability as column, because UseGymEquipment writes the new value to both the
    // database and the loaded person.
    float TPerson::*field;
    const char* key;
};
// The position carries meaning: row n belongs to gym type n + 1 and shop item 42 + n, and the
// second row of each pair is the heavier workout. Type 4 is the second acceleration button, item
// 45.
const std::array<TGymRow, 8> kGymRows = {{
    {&gh_trainingpanel_btn_pace1, "paceF", &TPerson::m_AbPaceF, "CMESSAGE_GYMINCREASE_PACE"},
    {&gh_trainingpanel_btn_pace2, "paceF", &TPerson::m_AbPaceF, "CMESSAGE_GYMINCREASE_PACE"},
    {&gh_trainingpanel_btn_acceleration1, "accelerationF", &TPerson::m_AbAccelerationF,
     "CMESSAGE_GYMINCREASE_ACCELERATION"},
    {&gh_trainingpanel_btn_acceleration2, "accelerationF", &TPerson::m_AbAccelerationF,
     "CMESSAGE_GYMINCREASE_ACCELERATION"},
    {&gh_trainingpanel_btn_strength1, "strengthF", &TPerson::m_AbStrengthF, "CMESSAGE_GYMINCREASE_STRENGTH"},
    {&gh_trainingpanel_btn_strength2, "strengthF", &TPerson::m_AbStrengthF, "CMESSAGE_GYMINCREASE_STRENGTH"},
    {&gh_trainingpanel_btn_stamina1, "staminaF", &TPerson::m_AbStaminaF, "CMESSAGE_GYMINCREASE_STAMINA"},
    {&gh_trainingpanel_btn_stamina2, "staminaF", &TPerson::m_AbStaminaF, "CMESSAGE_GYMINCREASE_STAMINA"},
}};

// One ability drill: its button, the field it trains (a keeper's skill in the same field), the texts of an
// outfield player and a keeper, and its two skill challenges.
struct TDrill {
    const vex_TButtonPtr* button;
    float TPerson::*field;
    const char* outfieldTip;
    const char* keeperTip;
    const char* outfieldKey;
    const char* keeperKey;
    // Passed to StartMatchScreen. The two numbers pair up with the two entries of texts, so both
    // arrays must keep the same order.
    int challenges[2];
    const char* title;
    // An empty key stands for no tip, and the label is then cleared.
    const char* tip;
    const char* texts[2];
};
// TrainAbility addresses these by position from 1 and tests drill 1 for shooting and drill 3 for
// heading, so a changed order would break those tests.
const std::array<TDrill, 6> kDrills = {{
    {&gh_trainingpanel2_btn_training_shooting, &TPerson::m_AbShootingF, "Shooting", "Handling",
     "CMESSAGE_TRAINING_SHOOTING", "CMESSAGE_TRAINING_HANDLING", {3, 4}, "Shooting Challenge", "CCHALLENGE_TIPCALL",
     {"CCHALLENGE_SHOOTING1", "CCHALLENGE_SHOOTING2"}},
    {&gh_trainingpanel2_btn_training_passing, &TPerson::m_AbPassingF, "Passing", "Distribution",
     "CMESSAGE_TRAINING_PASSING", "CMESSAGE_TRAINING_DISTRIBUTION", {9, 10}, "Passing Challenge",
     "CCHALLENGE_TIPCALL", {"CCHALLENGE_PASSING1", "CCHALLENGE_PASSING2"}},
    {&gh_trainingpanel2_btn_training_heading, &TPerson::m_AbHeadingF, "Heading", "Agility",
     "CMESSAGE_TRAINING_HEADING", "CMESSAGE_TRAINING_AGILITY", {5, 6}, "Heading Challenge", "CCHALLENGE_TIPCALL",
     {"CCHALLENGE_HEADING1", "CCHALLENGE_HEADING2"}},
    {&gh_trainingpanel2_btn_training_setpieces, &TPerson::m_AbSetPieceF, "Set Pieces", "Organisation",
     "CMESSAGE_TRAINING_SETPIECE", "CMESSAGE_TRAINING_ORGANISATION", {1, 2}, "Set-Piece Challenge", "",
     {"CCHALLENGE_SETPIECES1", "CCHALLENGE_SETPIECES2"}},
    {&gh_trainingpanel2_btn_training_dribbling, &TPerson::m_AbDribblingF, "Dribbling", "Reflexes",
     "CMESSAGE_TRAINING_DRIBBLING", "CMESSAGE_TRAINING_REFLEXES", {11, 12}, "Dribbling Challenge", "",
     {"CCHALLENGE_DRIBBLING1", "CCHALLENGE_DRIBBLING2"}},
    {&gh_trainingpanel2_btn_training_tackling, &TPerson::m_AbTacklingF, "Tackling", "Bravery",
     "CMESSAGE_TRAINING_TACKLING", "CMESSAGE_TRAINING_BRAVERY", {7, 8}, "Tackling Challenge", "",
     {"CCHALLENGE_TACKLING1", "CCHALLENGE_TACKLING2"}},
}};

// The abilities quick training raises, in order, with their news keys; aggression is a whole number.
struct TQuickAbility {
    float TPerson::*field;
    const char* key;
};
const std::array<TQuickAbility, 12> kQuickAbilities = {{
    {&TPerson::m_AbTacklingF, "CNEWS_ABILITY_TACKLING"},
    {&TPerson::m_AbShootingF, "CNEWS_ABILITY_SHOOTING"},
    {&TPerson::m_AbPassingF, "CNEWS_ABILITY_PASSING"},
    {&TPerson::m_AbHeadingF, "CNEWS_ABILITY_HEADING"},
    {&TPerson::m_AbCrossingF, "CNEWS_ABILITY_CROSSING"},
    {&TPerson::m_AbDribblingF, "CNEWS_ABILITY_DRIBBLING"},
    {&TPerson::m_AbSetPieceF, "CNEWS_ABILITY_SETPIECE"},
    {&TPerson::m_AbWeakFootF, "CNEWS_ABILITY_WEAKFOOT"},
    {&TPerson::m_AbFlairF, "CNEWS_ABILITY_FLAIR"},
    {&TPerson::m_AbControlF, "CNEWS_ABILITY_CONTROL"},
    {&TPerson::m_AbPositioningF, "CNEWS_ABILITY_POSITIONING"},
    {&TPerson::m_AbVisionF, "CNEWS_ABILITY_VISION"},
}};

void SetBar(const vex_TProgressBarPtr& bar, const std::string& text, int value)
{
    if (!bar) return;
    bar->SetText(text);
    bar->SetValue(value);
}

// Read from the database each time, with no stored copy, so a value changed by a training match is
// seen by the next call.
float Health(const char* column) { return GetDbFloat(column, "personhealth", gMyPersonId); }
void SetHealth(const char* column, float value) { SetDbFloat("personhealth", column, value, gMyPersonId); }
// A day number, so that two dates can be compared or subtracted in whole days.
int Today() { return TDateTime::Conv_Date2Julian(gGameDate); }

// The user as the current person, loaded when the current person is somebody else.
TPerson* Me()
{
    // May still be null after loading, so callers test the result. SelectPerson replaces the
    // global, and pointers taken from the old person should not be kept across this call.
    if (!gMyPerson || gMyPerson->m_Id != gMyPersonId) gMyPerson = SelectPerson(gMyPersonId, 0, 0);
    return gMyPerson.get();
}

bool IsInjured() { return GetDbInt("injurylength", "personhealth", gMyPersonId) > 0; }

// Refuses when injured, with its message.
bool FitToTrain()
{
    if (!IsInjured()) return true;
    ShowMessage("CMESSAGE_NOTRAININGWHENINJURED");
    return false;
}

// 3D training is the options check box; without the options screen the stored option stands.
bool Training3D()
{
    if (gh_optionpanelgeneral_chk_trainingaction) return gh_optionpanelgeneral_chk_trainingaction->GetState() != 0;
    return GetDbInt("optraining3D", "gameoptions", 1) != 0;
}

// A purchase button the user cannot use now; a missing button is never dimmed.
bool Dimmed(const vex_TButtonPtr& button) { return button && button->gAlpha < 1.0f; }

std::string PlusOneDecimal(float gain) { return "+" + FloatToText(gain, 1); }

// Energy after a drill or quick training: a standard workout's cost taken from what he had, down to 0.
void SpendStandardEnergy(float from)
{
    const float cost = gTrainEnergy1 * static_cast<float>(GetTrainingCostFactor());
    SetHealth("energy", std::clamp(from - cost, 0.0f, 100.0f));
}

// A training fixture against a random other club of his club's nation (0 when there is none), the
// strength filter narrowing the draw.
TFixture TrainingFixture(int matchType, const std::string& strengthFilter)
{
    TFixture fixture;
    fixture.m_HomeTeam = gMyClubId;
    const std::string club = std::to_string(gMyClubId);
    std::string sql = "SELECT id FROM club WHERE nation = " + std::to_string(GetDbInt("nation", "club", gMyClubId)) +
                      " AND id > 0 AND id <> " + std::to_string(kExcludedClub) + " AND id <> " + club;
    if (!strengthFilter.empty()) sql += " AND " + strengthFilter;
    sql += " ORDER BY RANDOM() LIMIT 1";
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    if (gDB.StepQuery(stmt) == CSQL_ROW) fixture.m_AwayTeam = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    fixture.m_MatchType = matchType;
    fixture.m_Level = 0;
    return fixture;
}

// Indoor (6) and outdoor (7) team training.
int TeamTraining(bool indoor)
{
    WriteLog(indoor ? "ButtonTrainingIndoor" : "ButtonTrainingOutdoor");
    if (!FitToTrain()) return 0;
    if (!HasEnergyFor((indoor ? gTrainEnergy1 : gTrainEnergy2) * static_cast<float>(GetTrainingCostFactor()))) return 0;
    // UseFreeTime takes the time at once, so it has to be the last check; before the energy test a
    // refusal would still cost him time.
    if (!UseFreeTime((indoor ? gTrainFreeTime1 : gTrainFreeTime2) * static_cast<float>(GetTrainingCostFactor())))
        return 0;
    if (!Training3D()) return QuickTraining(gTrainGain1);

    const float energyBefore = Health("energy");
    const int strength = GetDbInt("strength", "club", gMyClubId);
    TFixture fixture =
        TrainingFixture(indoor ? 6 : 7, indoor ? "strength < " + std::to_string(strength + 10) : std::string());
    StartMatchScreen(fixture, 0, 1, 0);
    // The more energy the match took, the more the boss likes it: from 80 down to 50 gives 1 + 0.1
    // * 30 = 4.
    UpdateRelationship(kBossRelation, 1.0f + 0.1f * (energyBefore - Health("energy")), 0, 0);
    SetUpScreen_Training();
    return 0;
}

int DrawHealthImage(int n, const vex_TCanvasPtr& canvas)
{
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    const TImagePtr& image = gHealthImages[static_cast<size_t>(n)];
    // Leaves a border of one pixel on each side of the canvas.
    if (image && canvas) DrawImageRect(image, 1, 1, canvas->gW - 2, canvas->gH - 2, 0);
    return 0;
}

} // namespace

int SetUpSlider(const std::shared_ptr<vex_TSlider>& slider, int start, int end, int value, int increment)
{
    if (slider) {
        slider->SetRange(start, end);
        slider->SetIncrement(increment);
        slider->SetValue(value);
    }
    // Throws away all queued events, including any raised by the settings above, so they are not
    // handled as the user's own moves.
    while (PollGuiEvent() != 0) {
    }
    return 0;
}

int SetUpScreen_Training()
{
    SetGuiScreen("trainingscreen", 1);
    UpdateMenuBar();
    // Loaded afresh from the database, so changes made to the current person must be saved before
    // this method is called or they are lost from view.
    gMyPerson = SelectPerson(gMyPersonId, 0, 0);
    SetUpPanel_PersonProfile(gMyPerson);
    SetUpPanel_PersonHealth(gMyPerson);
    SetUpPanel_PersonAttributes(gMyPerson);
    UpdateGymButtons();
    RefreshHealthPanel(gMyPersonId);
    // The drill buttons are shared: a goalkeeper trains another skill with the same button, so
    // only the tip changes.
    const bool keeper = gMyPerson && gMyPerson->m_Position == kGoalkeeper;
    for (const TDrill& drill : kDrills)
        if (const vex_TButtonPtr& button = *drill.button)
            button->gTip = GetLocaleText(keeper ? drill.keeperTip : drill.outfieldTip);
    TMessageTip::DoTip("CMESSAGETIP_TRAINING");
    return 0;
}

// Equipment he does not own stays at half transparency. A click is still answered, as
// UseGymEquipment checks ownership itself and shows a message.
int UpdateGymButtons()
{
    for (size_t i = 0; i < kGymRows.size(); ++i) {
        const vex_TButtonPtr& button = *kGymRows[i].button;
        if (!button) continue;
        button->SetAlpha(0.5f);
        if (GetDbInt("owned", "shopitems", kFirstGymItem + static_cast<int>(i)) > 0) button->SetAlpha(1.0f);
    }
    return 0;
}

// Takes the button number from 1 to 8. Ownership, injury, energy and free time are all checked
// before anything is charged, so a refusal costs nothing.
int UseGymEquipment(int type)
{
    if (type < 1 || type > static_cast<int>(kGymRows.size())) return 0;
    const TGymRow& row = kGymRows[static_cast<size_t>(type - 1)];
    // Even numbers are the second button of each pair, with the higher cost and gain settings.
    const bool heavy = type % 2 == 0;
    if (GetDbInt("owned", "shopitems", type + kFirstGymItem - 1) < 1) {
        ShowMessage("CMESSAGE_NOGYMEQUIPMENT");
        return 0;
    }
    if (!FitToTrain()) return 0;
    const float energy = Health("energy");
    const float freeTime = Health("freetime");
    const float energyCost = (heavy ? gTrainEnergy2 : gTrainEnergy1) * static_cast<float>(GetTrainingCostFactor());
    if (energy < energyCost) {
        ShowMessage("CMESSAGE_ENERGYLOW");
        return 0;
    }
    const float timeCost = (heavy ? gTrainFreeTime2 : gTrainFreeTime1) * static_cast<float>(GetTrainingCostFactor());
    if (freeTime < timeCost) {
        ShowMessage("CMESSAGE_NOFREETIME");
        return 0;
    }
    // A gym session leaves at least 1 energy, while free time can go down to 0.
    SetHealth("energy", std::clamp(energy - energyCost, 1.0f, 100.0f));
    SetHealth("freetime", std::clamp(freeTime - timeCost, 0.0f, 100.0f));

    float gain = heavy ? gTrainGain2 : gTrainGain1;
    // Any amount of drugs in the blood multiplies the gain by 2.5, so 0.2 would become 0.5.
    if (Health("drugs") > 0.0f) gain *= 2.5f;
    const float ability = std::clamp(GetDbFloat(row.column, "person", gMyPersonId) + gain, 1.0f, 100.0f);
    SetDbFloat("person", row.column, ability, gMyPersonId);
    // The current person is written back whole by later training; it must carry the gain.
    if (TPerson* me = Me()) me->*row.field = ability;
    // Shows the gain as worked out, even when the ability was stopped at 100.
    ShowMessage(row.key, "", PlusOneDecimal(gain), 0);

    ChangeDetermination(1);
    RefreshHealthPanel(gMyPersonId);
    SetUpPanel_PersonAttributes(gMyPerson);
    return 0;
}

// Keeps the value a whole number from 1 to 100 and stores it in both places. If the loaded person
// kept the old value, the next full save would undo the change.
int ChangeDetermination(int amount)
{
    const int determination =
        std::clamp(static_cast<int>(GetDbFloat("determination", "person", gMyPersonId)) + amount, 1, 100);
    SetDbInt("person", "determination", determination, gMyPersonId);
    if (gMyPerson && gMyPerson->m_Id == gMyPersonId) gMyPerson->m_AbDetermination = determination;
    return 0;
}

int ButtonBuyDrugs()
{
    if (Dimmed(gh_personhealth2_btn_drugs_buy)) return 0;
    // The shared order of the purchases: a dimmed button ends it, then he confirms with 1, then
    // ChangeCash must accept the payment, and only then does the effect follow.
    if (ShowMessage("CMESSAGE_DRUGS_BUY", "", "", kDrugsPrice) != 1) return 0;
    if (ChangeCash(-kDrugsPrice, 1) == 0) return 0;
    // Filled to the top, so the refresh below dims this button and lights the one for rehab.
    SetHealth("drugs", 100.0f);
    RefreshHealthPanel(gMyPersonId);
    return 0;
}

int ButtonDrugsRehab()
{
    if (Dimmed(gh_personhealth2_btn_drugs_rehab)) return 0;
    if (ShowMessage("CMESSAGE_DRUGS_REHAB", "", "", kRehabPrice) != 1) return 0;
    if (ChangeCash(-kRehabPrice, 1) == 0) return 0;
    UpdateRelationship(kBossRelation, -20.0f, 0, 0);
    SetHealth("drugs", 0.0f);
    // A longer injury is kept: 3 days left become 7, but 12 stay 12 and keep their injury type.
    if (GetDbInt("injurylength", "personhealth", gMyPersonId) < kRehabInjuryDays) {
        SetHealth("injurytype", 1.0f);
        SetHealth("injurylength", static_cast<float>(kRehabInjuryDays));
    }
    RefreshHealthPanel(gMyPersonId);
    return 0;
}

int ButtonBuyAlcohol()
{
    if (Dimmed(gh_personhealth2_btn_alcohol_buy)) return 0;
    if (ShowMessage("CMESSAGE_ALCOHOL_BUY", "", "", kAlcoholPrice) != 1) return 0;
    if (ChangeCash(-kAlcoholPrice, 1) == 0) return 0;
    // A level of 90 ends at 100 and not 110, and at 100 the refresh dims the button.
    SetHealth("alcohol", std::clamp(Health("alcohol") + 20.0f, 1.0f, 100.0f));
    const float confidence = ChangeConfidence(20);
    SetUpScreen_Training();
    const float maximum = GetMaxConfidence();
    // The hint that confidence has hit its ceiling comes only when that ceiling is below 100,
    // since at 100 there is nothing more to reach.
    if (confidence >= maximum && maximum < 100.0f) ShowMessage("CMESSAGE_CONFIDENCEMAX");
    return 0;
}

int ButtonBuyEnergyDrink()
{
    if (Dimmed(gh_personhealth2_btn_nrg_buy)) return 0;
    const int cash = GetCash();
    if (cash < kEnergyDrinkPrice) {
        ShowMessage("CMESSAGE_NOFUNDS", "", "", kEnergyDrinkPrice);
        return 0;
    }
    // He is asked only while money is short: below 100 he is refused, from 100 to 999 he must
    // confirm, and from 1000 the drink is bought at once.
    if (cash < 1000 && ShowMessage("CMESSAGE_NRG_BUY", "", "", kEnergyDrinkPrice) != 1) return 0;
    if (ChangeCash(-kEnergyDrinkPrice, 1) == 0) return 0;
    const bool enhanced = Health("drugs") > 0.1f;
    SetHealth("energy", std::clamp(Health("energy") + (enhanced ? 30.0f : 20.0f), 1.0f, 100.0f));
    // Must be stored before the panel is refreshed, which reads it to dim the button. Bought on
    // day 100, the next drink is possible on day 105.
    SetDbInt("gamedata", "lastnrg", Today(), 1);
    RefreshHealthPanel(gMyPersonId);
    ShowMessage("CMESSAGE_NRGINCREASE", "", enhanced ? "+30" : "+20", 0);
    return 0;
}

int ButtonTrainingIndoor() { return TeamTraining(true); }

int ButtonTrainingOutdoor() { return TeamTraining(false); }

// Runs one drill, numbered from 1 in the order of kDrills. Goalkeepers, and everybody without 3D
// training, get the gain at once; others play a skill challenge, and this method then adds no
// ability itself.
int TrainAbility(int drill)
{
    if (drill < 1 || drill > static_cast<int>(kDrills.size())) return 0;
    const TDrill& d = kDrills[static_cast<size_t>(drill - 1)];
    if (!FitToTrain()) return 0;
    if (!HasEnergyFor(gTrainEnergy1 * static_cast<float>(GetTrainingCostFactor()))) return 0;
    if (!UseFreeTime(gTrainFreeTime1 * static_cast<float>(GetTrainingCostFactor()))) return 0;
    // Taken before any match, as the base from which SpendStandardEnergy works out the final
    // energy on both paths.
    const float energyBefore = Health("energy");
    TPerson* me = Me();
    if (!me) return 0;
    const bool keeper = me->m_Position == kGoalkeeper;

    if (!Training3D() || keeper) {
        me->*d.field += gTrainGain1;
        ShowMessage(keeper ? d.keeperKey : d.outfieldKey, "", PlusOneDecimal(gTrainGain1), 0);
        ChangeConfidence(2);
        me->ValidateAbilities(0);
        // The limits are applied first and the person saved next, because SetUpScreen_Training
        // below reloads him from the database.
        me->UpdateDatabase(0);
        SpendStandardEnergy(energyBefore);
        SetUpScreen_Training();
        return 0;
    }

    const int strength = GetDbInt("strength", "club", gMyClubId) + 10;
    // The middle lies 10 above his own club, so a club of strength 60 gives 70 and opponents from
    // 51 to 89.
    TFixture fixture = TrainingFixture(8, "strength > " + std::to_string(strength - 20) + " AND strength < " +
                                              std::to_string(strength + 20));
    ShowIf(gh_trainingchallenge, true);
    int pick = Rand(1, 2);
    // A beginner with less than 10 in shooting or heading gets the first challenge of that drill
    // and not a random one.
    if ((drill == 1 && me->m_AbShootingF < 10.0f) || (drill == 3 && me->m_AbHeadingF < 10.0f)) pick = 1;
    const int challenge = d.challenges[pick - 1];
    if (gh_trainingchallenge_lbl_title) gh_trainingchallenge_lbl_title->SetText(GetLocaleText(d.title));
    if (gh_trainingchallenge_lbl_challenge)
        gh_trainingchallenge_lbl_challenge->SetText(GetLocaleText(d.texts[pick - 1]));
    if (gh_trainingchallenge_lbl_tip) gh_trainingchallenge_lbl_tip->SetText(*d.tip ? GetLocaleText(d.tip) : "");
    StartMatchScreen(fixture, 0, 1, challenge);
    ShowIf(gh_trainingchallenge, false);

    SpendStandardEnergy(energyBefore);
    UpdateRelationship(kBossRelation, 5.0f, 0, 0);
    ChangeConfidence(2);
    SetUpScreen_Training();
    return 0;
}

// Raises twelve abilities and aggression by separate random amounts between 0.1 and 1.2 times the
// gain. For a gain of 0.5 that is 0.05 to 0.6 each. It checks neither energy nor free time, which
// the caller must have done.
int QuickTraining(float gain)
{
    TPerson* me = Me();
    if (!me) return 0;
    for (const TQuickAbility& ability : kQuickAbilities) {
        const float g = RndF(0.1f * gain, 1.2f * gain);
        // Only amounts from 0.1 up make the news; a smaller one is still added, but silently.
        if (g >= 0.1f) TNewsItem::Create(3, ability.key, 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, g, "", 1);
        me->*ability.field += g;
    }
    const float g = RndF(0.1f * gain, 1.2f * gain);
    if (g >= 0.1f) TNewsItem::Create(3, "CNEWS_ABILITY_AGGRESSION", 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, g, "", 1);
    // The cast drops the fraction: 54 with 0.6 added stays 54, and with 1.1 added it becomes 55.
    me->m_AbAggression = static_cast<int>(static_cast<float>(me->m_AbAggression) + g);
    me->ValidateAbilities(0);
    me->UpdateDatabase(0);

    SpendStandardEnergy(Health("energy"));
    ShowMessage("CMESSAGE_TRAINING_ABILITIESINCREASED");
    UpdateRelationship(kBossRelation, 5.0f, 0, 0);
    ChangeConfidence(2);
    SetUpScreen_Training();
    return 0;
}

// Returns 1 when the time has been taken and 0, with a message, when he has too little. It both
// tests and charges, so call it once per training.
int UseFreeTime(float cost)
{
    const float freeTime = Health("freetime");
    if (freeTime < cost) {
        ShowMessage("CMESSAGE_NOFREETIME");
        return 0;
    }
    SetHealth("freetime", std::clamp(freeTime - cost, 0.0f, 100.0f));
    return 1;
}

// Only tests and takes nothing; the energy is used up later by the match or by
// SpendStandardEnergy.
int HasEnergyFor(float cost)
{
    if (Health("energy") >= cost) return 1;
    ShowMessage("CMESSAGE_ENERGYLOW");
    return 0;
}

// Multiplies the energy and time costs. A selected day still ahead gives 1 whatever his club
// plays. Otherwise 0 to 30 days to the next club fixture give 1, 31 to 60 give 2, and more, or no
// fixture at all, give 3.
int GetTrainingCostFactor()
{
    if (GetDbInt("selected", "personstatsinternational", gMyPersonId) > Today()) return 1;
    const std::shared_ptr<TFixture> next = GetNextFixture(gMyClubId);
    if (!next) return 3;
    const int days = std::abs(TDateTime::Diff("D", gGameDate, next->m_FixtureDate));
    if (days > 60) return 3;
    if (days > 30) return 2;
    return 1;
}

// Shows the health of any person, but the rule on energy drinks always goes by the user's own last
// purchase in gamedata.
int RefreshHealthPanel(int personId)
{
    if (personId <= 0) return 0;
    const int drugs = static_cast<int>(GetDbFloat("drugs", "personhealth", personId));
    // Cut to whole numbers, which shifts the limits: alcohol at 99.6 counts as 99 and can still be
    // bought. Energy is tested uncut, so 99.6 already dims the drink.
    const int alcohol = static_cast<int>(GetDbFloat("alcohol", "personhealth", personId));
    const float energyValue = GetDbFloat("energy", "personhealth", personId);
    const int energy = static_cast<int>(energyValue);

    const bool drankLately = Today() - GetDbInt("lastnrg", "gamedata", 1) < kEnergyDrinkDays;
    const std::pair<const vex_TButtonPtr&, bool> purchases[] = {
        {gh_personhealth2_btn_drugs_buy, drugs > 90},
        {gh_personhealth2_btn_drugs_rehab, drugs < 1},
        {gh_personhealth2_btn_alcohol_buy, alcohol > 99},
        {gh_personhealth2_btn_nrg_buy, energyValue > 99.0f || drankLately}};
    for (const auto& [button, dim] : purchases)
        if (button) button->SetAlpha(dim ? 0.5f : 1.0f);

    SetBar(gh_personhealth_prg_energy, GetLocaleText("Energy") + " " + std::to_string(energy) + "%", energy);
    if (gh_personhealth_prg_freetime)
        gh_personhealth_prg_freetime->SetValue(static_cast<int>(GetDbFloat("freetime", "personhealth", personId)));
    if (personId == gMyPersonId) ChangeConfidence(0);
    else GetConfidence(personId);
    const int gambling = static_cast<int>(GetDbFloat("gambling", "personhealth", personId));
    SetBar(gh_personhealth_prg_gambling, GetLocaleText("Gambling") + " " + std::to_string(gambling) + "%", gambling);
    SetBar(gh_personhealth_prg_alcohol, GetLocaleText("Alcohol") + " " + std::to_string(alcohol) + "%", alcohol);
    SetBar(gh_personhealth_prg_drugs, GetLocaleText("Enhancers") + " " + std::to_string(drugs) + "%", drugs);
    const int injury = GetDbInt("injurylength", "personhealth", personId);
    SetBar(gh_personhealth_prg_injury, GetInjuryLengthText(injury), injury);
    // Comes after the values are set, since three of the bars are coloured by a call that is given
    // nothing but the bar.
    SetHealthBarColours();
    UpdateHeaderPanel(0);
    return 0;
}

// Shows the confidence on its bar and returns it without the fraction. Only the user also sees his
// maximum, cut to 100 at most.
int GetConfidence(int personId)
{
    WriteLog("GetConfidence:" + std::to_string(personId));
    const int c = static_cast<int>(GetDbFloat("confidence", "personhealth", personId));
    std::string text = GetLocaleText("Confidence") + " " + std::to_string(c) + "%";
    if (personId == gMyPersonId) {
        const int m = std::min(static_cast<int>(GetMaxConfidence()), 100);
        text += " (" + GetLocaleText("tla_Maximum") + " " + std::to_string(m) + "%)";
    }
    SetBar(gh_personhealth_prg_confidence, text, c);
    return c;
}

int SetHealthBarColours()
{
    for (const auto& bar : {gh_personhealth_prg_energy, gh_personhealth_prg_freetime, gh_personhealth_prg_confidence})
        if (bar) SetRelationBarColour(bar);
    // These four keep one colour whatever their value, unlike the three bars above.
    const std::pair<const vex_TProgressBarPtr&, vex_TColour> fixed[] = {
        {gh_personhealth_prg_gambling, {155, 0, 215}},
        {gh_personhealth_prg_alcohol, {250, 190, 10}},
        {gh_personhealth_prg_drugs, {124, 182, 200}},
        {gh_personhealth_prg_injury, {255, 0, 0}}};
    for (const auto& [bar, colour] : fixed)
        if (bar) bar->SetColour(colour[0], colour[1], colour[2], 1);
    return 0;
}

int DrawTrainingImage1() { return DrawHealthImage(0, gh_personhealth2_can_imgdrugs); }

int DrawTrainingImage2() { return DrawHealthImage(1, gh_personhealth2_can_imgbooze); }

int DrawTrainingImage3() { return DrawHealthImage(2, gh_personhealth2_can_imgnrg); }
