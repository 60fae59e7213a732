// The training screen: what training costs by the distance to his next fixture, the gym, the health
// purchases, quick training, the drills and team training with and without 3D training.
#include "LifeScreensFixture.h"

#include <cmath>

#include "base/CareerOptions.h"
#include "base/MessageBox.h"
#include "data/ClubQueries.h"
#include "data/FixtureData.h"
#include "match/MatchEngine.h"
#include "screens/Options.h"
#include "screens/Relations.h"
#include "screens/Training.h"
#include "shell/Cash.h"
#include "shell/MessageBox.h"

namespace {

class TrainingTest : public LifeScreensTest {
protected:
    // Drills and training matches run in the 3D match, which has no full time yet: it is left at its first pass.
    static void LeaveMatchesAtOnce()
    {
        SetModalPassHook([] {
            if (gMatchEngine) gMatchEngine->matchstatus = 0;
        });
    }

    void SetUp() override
    {
        LifeScreensTest::SetUp();
        previousDifficulty = gDifficulty;
        SetDifficulty(2);
        BuildScreen("trainingscreen", {"trainingpanel", "trainingpanel2", "personhealth", "personhealth2",
                                       "trainingchallenge", "trainingpanelabilitynews", "optionpanelgeneral"});
        Set3D(false);
        // Fit, rested, off duty, his next fixture a week away; nothing owned, no enhancers.
        gDB.Query("UPDATE personhealth SET energy = 60, freetime = 60, drugs = 0, alcohol = 1, injurylength = 0, "
                  "injurytype = 0, confidence = 10 WHERE id = " + Me());
        gDB.Query("UPDATE personstatsinternational SET selected = 0 WHERE id = " + Me());
        gDB.Query("UPDATE shopitems SET owned = 0");
        gDB.Query("UPDATE gamedata SET lastnrg = 0");
        gDB.Query("UPDATE relations SET relationship = 60 WHERE id IN (3, 5, 6)");
        DaysToNextFixture(7);
        // The screen's one-time tip is offered now, not in the middle of a test.
        SetUpScreen_Training();
        messages.clear();
        log.clear();
    }
    void TearDown() override
    {
        SetDifficulty(previousDifficulty);
        LifeScreensTest::TearDown();
    }

    void Set3D(bool on) { gh_optionpanelgeneral_chk_trainingaction->SetState(on ? 1 : 0); }
    // Moves the game date so that his club's next fixture is that many days ahead.
    void DaysToNextFixture(int days)
    {
        if (!nextFixture) {
            const auto next = GetNextFixture(kMyClub);
            ASSERT_NE(next, nullptr);
            nextFixture = next->m_FixtureDate;
        }
        gGameDate = TDateTime::Add("D", -days, *nextFixture);
    }
    static float Ability(const char* column) { return GetDbFloat(column, "person", gMyPersonId); }
    static int Today() { return TDateTime::Conv_Date2Julian(gGameDate); }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> seen = messages;
        messages.clear();
        return seen;
    }

    int previousDifficulty = 2;
    std::optional<TDateTime> nextFixture;
};

TEST_F(TrainingTest, TrainingCostsGrowWithTheDistanceToHisNextFixture)
{
    struct TCase {
        int days;
        bool onDuty;
        int factor;
    };
    for (const TCase& c : {TCase{0, false, 1}, TCase{30, false, 1}, TCase{31, false, 2}, TCase{60, false, 2},
                           TCase{61, false, 3}, TCase{61, true, 1}}) {
        DaysToNextFixture(c.days);
        gDB.Query("UPDATE personstatsinternational SET selected = " + std::to_string(c.onDuty ? Today() + 3 : 0) +
                  " WHERE id = " + Me());
        EXPECT_EQ(GetTrainingCostFactor(), c.factor) << c.days << (c.onDuty ? " on duty" : "");
    }
    // A club without fixtures trains at the highest cost.
    gDB.Query("UPDATE personstatsinternational SET selected = 0 WHERE id = " + Me());
    gMyClubId = 0;
    EXPECT_EQ(GetTrainingCostFactor(), 3);
}

TEST_F(TrainingTest, TheGymChecksEquipmentInjuryEnergyAndFreeTimeThenTrains)
{
    struct TCase {
        const char* what;
        int type;
        bool owned;
        int days;  // to the next fixture
        float energy, freeTime, drugs, injury;
        const char* message;
        float energyAfter, freeTimeAfter, gain;
    };
    // Level 2: standard 20 energy and 15 free time for a gain of 0.75, heavy 30 and 20 for 1.5.
    const TCase cases[] = {
        {"no equipment", 1, false, 7, 60, 60, 0, 0, "CMESSAGE_NOGYMEQUIPMENT", 60, 60, 0},
        {"injured", 1, true, 7, 60, 60, 0, 3, "CMESSAGE_NOTRAININGWHENINJURED", 60, 60, 0},
        {"too tired", 1, true, 7, 19, 60, 0, 0, "CMESSAGE_ENERGYLOW", 19, 60, 0},
        {"no free time", 1, true, 7, 60, 14, 0, 0, "CMESSAGE_NOFREETIME", 60, 14, 0},
        {"a standard workout", 1, true, 7, 60, 60, 0, 0, "CMESSAGE_GYMINCREASE_PACE", 40, 45, 0.75f},
        {"heavy with enhancers, energy kept at 1", 4, true, 7, 30, 60, 50, 0, "CMESSAGE_GYMINCREASE_ACCELERATION", 1,
         40, 3.75f},
        {"costs double a month out", 5, true, 45, 60, 60, 0, 0, "CMESSAGE_GYMINCREASE_STRENGTH", 20, 30, 0.75f},
        {"triple beyond two months", 8, true, 90, 100, 30, 0, 0, "CMESSAGE_NOFREETIME", 100, 30, 0},
    };
    const char* columns[] = {"paceF", "paceF", "accelerationF", "accelerationF", "strengthF", "strengthF", "staminaF",
                             "staminaF"};
    for (const TCase& c : cases) {
        DaysToNextFixture(c.days);
        gDB.Query("UPDATE shopitems SET owned = " + std::string(c.owned ? "1" : "0") + " WHERE id = " +
                  std::to_string(41 + c.type));
        SetHealth("energy", c.energy);
        SetHealth("freetime", c.freeTime);
        SetHealth("drugs", c.drugs);
        SetHealth("injurylength", c.injury);
        const char* column = columns[c.type - 1];
        SetDbFloat("person", column, 50.0f, gMyPersonId);
        const int determination = GetDbInt("determination", "person", gMyPersonId);
        Messages();
        UseGymEquipment(c.type);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_FLOAT_EQ(Health("energy"), c.energyAfter) << c.what;
        EXPECT_FLOAT_EQ(Health("freetime"), c.freeTimeAfter) << c.what;
        EXPECT_NEAR(Ability(column), 50.0f + c.gain, 1e-4) << c.what;
        EXPECT_EQ(GetDbInt("determination", "person", gMyPersonId), determination + (c.gain > 0 ? 1 : 0)) << c.what;
    }
    // The gain stops at 100, and the gym buttons follow what he owns.
    DaysToNextFixture(7);
    SetHealth("energy", 60);
    SetHealth("freetime", 60);
    SetDbFloat("person", "paceF", 99.5f, gMyPersonId);
    UseGymEquipment(1);
    EXPECT_FLOAT_EQ(Ability("paceF"), 100.0f);
    UpdateGymButtons();
    EXPECT_FLOAT_EQ(gh_trainingpanel_btn_pace1->gAlpha, 1.0f);
    EXPECT_FLOAT_EQ(gh_trainingpanel_btn_pace2->gAlpha, 0.5f);
    // Later training writes the whole person back: it keeps the gym's gains.
    SetHealth("energy", 60);
    SetHealth("freetime", 60);
    TrainAbility(2);
    EXPECT_FLOAT_EQ(Ability("paceF"), 100.0f);
    EXPECT_FLOAT_EQ(Ability("strengthF"), 50.75f);
}

TEST_F(TrainingTest, PurchasesCostTheirPriceAndAreRefusedWhileDimmed)
{
    SetMessageBoxAnswer(1);
    ChangeCash(200000 - GetCash(), 0);
    RefreshHealthPanel(gMyPersonId);
    ButtonBuyDrugs();
    EXPECT_EQ(GetCash(), 195000);
    EXPECT_FLOAT_EQ(Health("drugs"), 100.0f);
    // Above 90 the button is dimmed.
    EXPECT_FLOAT_EQ(gh_personhealth2_btn_drugs_buy->gAlpha, 0.5f);
    ButtonBuyDrugs();
    EXPECT_EQ(GetCash(), 195000);

    // Rehab: a week out injured unless he is out longer already.
    for (const auto& [injury, after] : {std::pair{0.0f, 7.0f}, std::pair{12.0f, 12.0f}}) {
        SetHealth("drugs", 40);
        SetHealth("injurylength", injury);
        SetHealth("injurytype", 2);
        ChangeCash(100000 - GetCash(), 0);
        RefreshHealthPanel(gMyPersonId);
        log.clear();
        ButtonDrugsRehab();
        EXPECT_EQ(GetCash(), 0);
        EXPECT_FLOAT_EQ(Health("drugs"), 0.0f);
        EXPECT_FLOAT_EQ(Health("injurylength"), after);
        EXPECT_FLOAT_EQ(Health("injurytype"), injury < 7 ? 1.0f : 2.0f);
        EXPECT_EQ(Logged("UpdateRelationship:"), std::vector<std::string>{"UpdateRelationship:1"});
    }
    // Clean now: rehab is dimmed.
    RefreshHealthPanel(gMyPersonId);
    EXPECT_FLOAT_EQ(gh_personhealth2_btn_drugs_rehab->gAlpha, 0.5f);
    // Not enough cash: refused by the cash itself.
    SetHealth("drugs", 0);
    RefreshHealthPanel(gMyPersonId);
    Messages();
    ButtonBuyDrugs();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"CMESSAGE_DRUGS_BUY", "CMESSAGE_NOFUNDS"}));
    EXPECT_FLOAT_EQ(Health("drugs"), 0.0f);
}

TEST_F(TrainingTest, DrinkRaisesConfidenceUpToItsCeiling)
{
    SetMessageBoxAnswer(1);
    struct TCase {
        float relations;  // fans, family and friends
        float alcohol, confidence;
        float alcoholAfter, confidenceAfter;
        bool atCeiling;
    };
    // The ceiling is (fans + family + friends + partner) / 3.
    for (const TCase& c : {TCase{30, 90, 5, 100, 25, false}, TCase{30, 10, 20, 30, 30, true},
                           TCase{100, 10, 90, 30, 100, false}}) {
        gDB.Query("UPDATE relations SET relationship = " + std::to_string(c.relations) + " WHERE id IN (3, 5, 6)");
        SetHealth("alcohol", c.alcohol);
        SetHealth("confidence", c.confidence);
        ChangeCash(1000 - GetCash(), 0);
        RefreshHealthPanel(gMyPersonId);
        Messages();
        ButtonBuyAlcohol();
        EXPECT_EQ(GetCash(), 900);
        EXPECT_FLOAT_EQ(Health("alcohol"), c.alcoholAfter);
        EXPECT_FLOAT_EQ(Health("confidence"), c.confidenceAfter);
        const std::vector<std::string> shown = Messages();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "CMESSAGE_CONFIDENCEMAX"), c.atCeiling ? 1 : 0) << c.relations;
    }
    // Full of drink: dimmed.
    EXPECT_FLOAT_EQ(gh_personhealth2_btn_alcohol_buy->gAlpha, 1.0f);
    SetHealth("alcohol", 100);
    RefreshHealthPanel(gMyPersonId);
    EXPECT_FLOAT_EQ(gh_personhealth2_btn_alcohol_buy->gAlpha, 0.5f);
}

TEST_F(TrainingTest, EnergyDrinksAskOnlyWhenCashIsShortAndWaitFiveDays)
{
    SetMessageBoxAnswer(1);
    struct TCase {
        const char* what;
        int cash, lastDrinkDaysAgo;
        float drugs, energy;
        std::vector<std::string> shown;
        float energyAfter;
        int cashAfter;
    };
    const TCase cases[] = {
        {"plenty of cash: no question", 1000, 30, 0, 50, {"CMESSAGE_NRGINCREASE"}, 70, 900},
        {"short of cash: asked first", 999, 30, 0, 50, {"CMESSAGE_NRG_BUY", "CMESSAGE_NRGINCREASE"}, 70, 899},
        {"with enhancers: +30", 5000, 30, 0.2f, 50, {"CMESSAGE_NRGINCREASE"}, 80, 4900},
        {"never above 100", 5000, 30, 0, 95, {"CMESSAGE_NRGINCREASE"}, 100, 4900},
        {"under the price", 99, 30, 0, 50, {"CMESSAGE_NOFUNDS"}, 50, 99},
        {"four days after the last", 5000, 4, 0, 50, {}, 50, 5000},
        {"five days after the last", 5000, 5, 0, 50, {"CMESSAGE_NRGINCREASE"}, 70, 4900},
        {"full of energy", 5000, 30, 0, 99.5f, {}, 99.5f, 5000},
    };
    for (const TCase& c : cases) {
        ChangeCash(c.cash - GetCash(), 0);
        SetDbInt("gamedata", "lastnrg", Today() - c.lastDrinkDaysAgo, 1);
        SetHealth("drugs", c.drugs);
        SetHealth("energy", c.energy);
        RefreshHealthPanel(gMyPersonId);
        Messages();
        ButtonBuyEnergyDrink();
        EXPECT_EQ(Messages(), c.shown) << c.what;
        EXPECT_FLOAT_EQ(Health("energy"), c.energyAfter) << c.what;
        EXPECT_EQ(GetCash(), c.cashAfter) << c.what;
        if (c.cashAfter != c.cash) {
            EXPECT_EQ(GetDbInt("lastnrg", "gamedata", 1), Today()) << c.what;
        }
    }
}

TEST_F(TrainingTest, QuickTrainingRaisesEveryAbilityWithNewsForTheGainsThatShow)
{
    const char* columns[] = {"tacklingF", "shootingF", "passingF",   "headingF",     "crossingF", "dribblingF",
                             "setpieceF", "weakfootF", "flairF",     "controlF",     "positioningF", "visionF"};
    std::vector<float> before;
    for (const char* column : columns) before.push_back(Ability(column));
    const int aggression = GetDbInt("aggression", "person", gMyPersonId);
    const std::string todaysNews =
        "SELECT count() FROM news WHERE type = 3 AND content LIKE 'Training: %' AND date = " + std::to_string(Today());
    const int news = std::stoi(Value(todaysNews));
    // Indoor with 3D training off: exactly the energy it costs is spent, down to 0.
    SetHealth("energy", 20);
    log.clear();
    ButtonTrainingIndoor();
    EXPECT_FLOAT_EQ(Health("energy"), 0.0f);
    EXPECT_FLOAT_EQ(Health("freetime"), 45.0f);
    int shown = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const float gain = Ability(columns[i]) - before[i];
        EXPECT_GE(gain, 0.075f - 1e-4f) << columns[i];
        EXPECT_LT(gain, 0.9f + 1e-4f) << columns[i];
        shown += gain >= 0.1f;
    }
    // A gain below 1 never moves his aggression; its news may still come.
    EXPECT_EQ(GetDbInt("aggression", "person", gMyPersonId), aggression);
    const int posted = std::stoi(Value(todaysNews)) - news;
    EXPECT_GE(posted, shown);
    EXPECT_LE(posted, shown + 1);
    EXPECT_EQ(std::stoi(Value("SELECT count() FROM news WHERE type = 3 AND content LIKE '%$%'")), 0);
    EXPECT_EQ(Logged("UpdateRelationship:"), std::vector<std::string>{"UpdateRelationship:1"});
    EXPECT_EQ(messages.back(), "CMESSAGE_TRAINING_ABILITIESINCREASED");

    // Outdoor asks for the heavy energy and free time but spends the standard energy.
    SetHealth("energy", 29);
    Messages();
    ButtonTrainingOutdoor();
    EXPECT_EQ(Messages(), std::vector<std::string>{"CMESSAGE_ENERGYLOW"});
    SetHealth("energy", 30);
    ButtonTrainingOutdoor();
    EXPECT_FLOAT_EQ(Health("energy"), 10.0f);
    EXPECT_FLOAT_EQ(Health("freetime"), 25.0f);
}

TEST_F(TrainingTest, DrillsGainAtOnceForAKeeperOrWithout3DAndOtherwiseRunAChallenge)
{
    // 3D training off: the drill's gain at once.
    TrainAbility(1);
    EXPECT_EQ(messages.back(), "CMESSAGE_TRAINING_SHOOTING");
    EXPECT_FLOAT_EQ(Health("energy"), 40.0f);
    EXPECT_FLOAT_EQ(Health("freetime"), 45.0f);
    EXPECT_FLOAT_EQ(Health("confidence"), 12.0f);
    EXPECT_TRUE(Logged("StartMatchScreen").empty());

    // A goalkeeper: never a challenge, always the keeper's message, even with 3D training on.
    Set3D(true);
    gDB.Query("UPDATE person SET position = 1 WHERE id = " + Me());
    SetUpScreen_Training();
    EXPECT_EQ(gh_trainingpanel2_btn_training_shooting->gTip, "Handling");
    const float handling = Ability("shootingF");
    TrainAbility(1);
    EXPECT_EQ(messages.back(), "CMESSAGE_TRAINING_HANDLING");
    EXPECT_NEAR(Ability("shootingF"), handling + 0.75f, 1e-4);
    EXPECT_TRUE(Logged("StartMatchScreen").empty());

    // An outfield player with 3D on: the challenge, its first one while his heading is below 10.
    gDB.Query("UPDATE person SET position = 5, headingF = 5 WHERE id = " + Me());
    SetUpScreen_Training();
    EXPECT_EQ(gh_trainingpanel2_btn_training_heading->gTip, "Heading");
    SetHealth("energy", 20);
    SetHealth("freetime", 60);
    log.clear();
    LeaveMatchesAtOnce();
    TrainAbility(3);
    SetModalPassHook(nullptr);
    EXPECT_EQ(Logged("StartMatchScreen"), std::vector<std::string>{"StartMatchScreen: 0 0 1 5"});
    EXPECT_EQ(gh_trainingchallenge_lbl_title->GetText(), "Heading Challenge");
    EXPECT_EQ(gh_trainingchallenge_lbl_challenge->GetText(), GetLocaleText("CCHALLENGE_HEADING1"));
    EXPECT_EQ(gh_trainingchallenge->gHidden, 1);
    EXPECT_FLOAT_EQ(Health("energy"), 0.0f);
    EXPECT_FLOAT_EQ(Health("freetime"), 45.0f);
    EXPECT_FLOAT_EQ(Ability("headingF"), 5.0f);
    EXPECT_EQ(Logged("UpdateRelationship:"), std::vector<std::string>{"UpdateRelationship:1"});

    // Injured: nothing at all.
    SetHealth("injurylength", 2);
    Messages();
    TrainAbility(2);
    EXPECT_EQ(Messages(), std::vector<std::string>{"CMESSAGE_NOTRAININGWHENINJURED"});
    EXPECT_FLOAT_EQ(Health("freetime"), 45.0f);
}

TEST_F(TrainingTest, TeamTrainingIn3DPlaysATrainingMatchAndTakesItsFreeTimeFirst)
{
    Set3D(true);
    log.clear();
    LeaveMatchesAtOnce();
    ButtonTrainingIndoor();
    SetModalPassHook(nullptr);
    EXPECT_EQ(Logged("StartMatchScreen"), std::vector<std::string>{"StartMatchScreen: 0 0 1 0"});
    // The match engine spends the energy; the free time was taken before it.
    EXPECT_FLOAT_EQ(Health("energy"), 60.0f);
    EXPECT_FLOAT_EQ(Health("freetime"), 45.0f);
    EXPECT_EQ(Logged("UpdateRelationship:"), std::vector<std::string>{"UpdateRelationship:1"});
    // The screen was set up again: the health bar shows his energy.
    EXPECT_EQ(gh_personhealth_prg_energy->gText, "Energy 60%");
}

} // namespace
