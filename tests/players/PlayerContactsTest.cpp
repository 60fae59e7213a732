// Contacts, fouls, cards and injuries on a small fixture of two opponents and a team-mate; energy over time.
#include <cmath>
#include <vector>

#include "PlayerMatchFixture.h"
#include "base/CareerOptions.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/Match.h"
#include "platform/Random.h"

namespace {

// Puts two opponents and a team-mate on the pitch, sets their positions, states and the match
// clock by hand, then calls the player code and reads the result from the counters on each
// player's person. Contact tests go through TPlayer::CheckCollisions, while cards, injuries,
// energy and shots are tested by calling the player's own method. The limits and odds sit in the
// global gMatchEngine, so a test that loops has to reset the counts the last pass left there and
// on the person, or the next pass starts from them.
class PlayerContactsTest : public PlayerMatchTest {
protected:
    TPlayerPtr m_Fouler, m_Victim, m_Mate;
    TFixture m_Fixture;

    void SetUp() override
    {
        PlayerMatchTest::SetUp();
        // The cards test changes this to 6, where AddCard still answers but the count no longer
        // moves.
        m_Fixture.m_MatchType = 1;
        // The engine keeps a bare pointer to this member, so TearDown has to clear it before the
        // test object goes.
        gMatchEngine->fixture = &m_Fixture;
        gMatchEngine->cInjuryFreq = 100;
        gMatchEngine->cStaminaEffect = 0.5f;
        for (const auto& [id, team] : {std::pair{105, 1}, {106, 1}, {205, 2}})
            for (const auto& person : *(team == 1 ? gMatchEngine->Club1 : gMatchEngine->Club2)->l_Squad)
                if (person->m_Id == id) CheckPersonGameObject(person, team);
        m_Fouler = Player(105);
        m_Mate = Player(106);
        m_Victim = Player(205);
        ASSERT_TRUE(m_Fouler && m_Mate && m_Victim);
        // Forty yards off, so that he takes no part in a contact unless a test brings him in.
        Place(m_Mate, 40, 40);
        // Late enough that times counted back from it stay positive: a slide begun 600 ms ago
        // started at 49400.
        gMatchMillisecs = 50000;
        // Far from the goal he attacks, so never clean through.
        m_Victim->m_DistanceToGoalOpp = 60;
        m_Fouler->m_DistanceToGoalOwn = 20;
        m_Mate->m_DistanceToGoalOwn = 20;
    }
    void TearDown() override
    {
        gMatchEngine->fixture = nullptr;
        PlayerMatchTest::TearDown();
    }

    // The fouler sliding into the victim's back, the two overlapping, the slide begun `ago` ms before.
    void Slide(float distanceToBall, int facingApart, int ago)
    {
        Place(m_Fouler, 0, 0);
        Place(m_Victim, 0.5f, 0);
        m_Fouler->m_state = CSTATE_SLIDING;
        m_Fouler->m_fallcount = gMatchMillisecs - ago;
        m_Fouler->m_DistanceToBall = distanceToBall;
        m_Fouler->m_facing = 90;
        // With 0 both face the same way and the tackle comes from behind; with 90 the victim faces
        // 180 and it comes from the side.
        m_Victim->m_facing = 90 + facingApart;
        m_Victim->m_state = CSTATE_CHASING;
        // Open play again after the last foul's free kick.
        gMatchEngine->PlayStatus = 1;
        m_Ball->m_iSetPieceTaker = m_Ball->m_iSetPieceBuddy = 0;
    }
};

} // namespace

TEST_F(PlayerContactsTest, OverlappingBodiesArePushedApartAndOnlyOpponentsTrade)
{
    Place(m_Fouler, 0, 0);
    Place(m_Mate, 0.2f, 0);
    m_Fouler->vecVelocity.SetXYZ(3, 0, 0);
    m_Fouler->mass = 2;
    m_Mate->mass = 1;
    const float m = m_Fouler->radius + m_Mate->radius;
    ASSERT_GT(m, 0.2f * kYard);
    TPlayer::CheckCollisions();
    // Each of the two is moved by the whole overlap m - d, not half of it, so they end d + 2(m -
    // d) = 2m - d apart. With m = 1 and d = 0.2 that is 1.8.
    EXPECT_NEAR(m_Mate->GetX() - m_Fouler->GetX(), 2 * m - 0.2f * kYard, 0.01f);
    EXPECT_EQ(m_Mate->vecVelocity.X, 0);  // team-mates trade nothing

    Place(m_Victim, 0.2f, 0);
    Place(m_Fouler, 0, 0);
    Place(m_Mate, 40, 40);
    m_Fouler->vecVelocity.SetXYZ(3, 0, 0);
    m_Victim->mass = 1;
    TPlayer::CheckCollisions();
    EXPECT_EQ(m_Victim->vecVelocity.X, 3);  // the heavier passes his velocity on
    EXPECT_EQ(m_Fouler->m_Person->m_MatchFouls, 0);  // not sliding
}

TEST_F(PlayerContactsTest, ACrowdIsPushedApartPairByPairInListOrder)
{
    for (const auto& person : *gMatchEngine->Club1->l_Squad)
        if (person->m_SelectionNo < 11) CheckPersonGameObject(person, 1);
    std::vector<TPlayerPtr> crowd;
    // The order is taken from the object index, not the squad, because the result of a crowd of
    // pushes depends on which pair is judged first.
    for (TPlayer* player : GameObjectIndex().m_Players)
        if (player->m_team == 1) crowd.push_back(Player(player->m_Person->m_Id));
    ASSERT_GE(crowd.size(), 8u);
    Place(m_Victim, 40, -40);
    SeedRnd(5);
    int pushes = 0;
    for (int round = 0; round < 30; ++round) {
        // Team-mates within a few yards, one of them sliding (twice the reach).
        std::vector<float> x, z, reach;
        for (size_t k = 0; k < crowd.size(); ++k) {
            TPlayer& p = *crowd[k];
            Place(crowd[k], RndF(0, 3), RndF(0, 3));
            // The sliding role moves on by one player each round, so the doubled reach is met at
            // different places in the list.
            p.m_state = k == size_t(round) % crowd.size() ? CSTATE_SLIDING : CSTATE_CHASING;
            // Read back after Place, which takes yards, so the sums below are in the same world
            // units as the radii.
            x.push_back(p.GetX());
            z.push_back(p.GetZ());
            reach.push_back(p.radius * (p.m_state == CSTATE_SLIDING ? 2.0f : 1.0f));
        }
        // Every ordered pair in list order, each push moving both before the next pair is judged.
        for (size_t i = 0; i < x.size(); ++i)
            for (size_t j = 0; j < x.size(); ++j) {
                if (i == j) continue;
                const float m = reach[i] + reach[j], dx = x[j] - x[i], dz = z[j] - z[i];
                const float d = std::sqrt(dx * dx + dz * dz);
                if (d >= m) continue;
                // The push runs along the line between the two and moves each by the full overlap:
                // at d = 1 and m = 1.5 they end 2 apart, so the same pair in reverse order is left
                // alone unless others push them together again.
                const float a = std::atan2(dz, dx), o = m - d;
                x[i] += -std::cos(a) * o, z[i] += -std::sin(a) * o;
                x[j] += std::cos(a) * o, z[j] += std::sin(a) * o;
                ++pushes;
            }
        TPlayer::CheckCollisions();
        for (size_t k = 0; k < crowd.size(); ++k) {
            ASSERT_NEAR(crowd[k]->GetX(), x[k], 1e-3f) << "round " << round << ", player " << k;
            ASSERT_NEAR(crowd[k]->GetZ(), z[k], 1e-3f) << "round " << round << ", player " << k;
        }
    }
    // More than one push per player and round on average, so the comparison above can't pass on
    // rounds where hardly anybody touched.
    EXPECT_GT(pushes, 30 * int(crowd.size()));  // pushes that move players into others
}

TEST_F(PlayerContactsTest, TacklesAreJudgedByTimeDistanceAngleAndRecord)
{
    // The last two fields are totals after the contact, so fouls includes foulsBefore.
    struct TCase {
        const char* what;
        float distanceToBall;
        int facingApart;
        int ago;
        int foulsBefore;
        int fouls, yellows;
    };
    // The rows change one thing at a time around each limit: 100 ms counts and 600 does not, the
    // third foul is free and the fourth costs a yellow, and at mid range 10 degrees apart is a
    // card where 90 is not.
    const TCase cases[] = {
        {"slide too long ago", 0.5f, 0, 600, 0, 0, 0},
        {"close to the ball", 0.5f, 0, 100, 0, 1, 0},
        {"close, fourth foul", 0.5f, 0, 100, 3, 4, 1},
        {"close, third foul", 0.5f, 0, 100, 2, 3, 0},
        {"mid range from behind", 4.0f, 10, 100, 0, 1, 1},
        {"mid range from the side", 4.0f, 90, 100, 0, 1, 0},
        {"far from the ball", 8.0f, 90, 100, 0, 1, 1},
    };
    for (const TCase& c : cases) {
        m_Fouler->m_Person->m_MatchFouls = c.foulsBefore;
        m_Fouler->m_Person->m_MatchYellows = 0;
        Slide(c.distanceToBall, c.facingApart, c.ago);
        TPlayer::CheckCollisions();
        EXPECT_EQ(m_Fouler->m_Person->m_MatchFouls, c.fouls) << c.what;
        EXPECT_EQ(m_Fouler->m_Person->m_MatchYellows, c.yellows) << c.what;
        // Every foul gives a free kick (or, in the box, a penalty).
        EXPECT_EQ(gMatchEngine->PlayStatus != 1, c.fouls > c.foulsBefore) << c.what;
    }
    // A slide that won the ball within the second is no foul, even from behind and far away.
    m_Fouler->m_Person->m_MatchFouls = 0;
    // The distance alone would bring a foul and a yellow, as in the last row of the table, so only
    // the ball won 500 ms ago can excuse it.
    Slide(8.0f, 0, 100);
    m_Ball->m_iLastSlider = 105;
    m_Ball->m_iLastSlideTime = gMatchMillisecs - 500;
    TPlayer::CheckCollisions();
    EXPECT_EQ(m_Fouler->m_Person->m_MatchFouls, 0);
    // A victim clean through on goal: a red card.
    m_Ball->m_iLastSlider = 0;
    // SetUp had him at 60. The slide itself is close to the ball, which in the table brings no
    // card, so the red comes from the chance he was denied.
    m_Victim->m_DistanceToGoalOpp = 5;
    Slide(0.5f, 90, 100);
    TPlayer::CheckCollisions();
    EXPECT_EQ(m_Fouler->m_Person->m_MatchReds, 1);
}

TEST_F(PlayerContactsTest, ASlideFarFromTheBallRunningIntoTheVictimsBackIsRedHalfTheTime)
{
    // The victim lies up the pitch (bearing 90); a fouler running up the pitch has the heading 270.
    const auto reds = [&](float heading) {
        int count = 0;
        for (int n = 0; n < 40; ++n) {
            m_Fouler->m_Person->m_MatchFouls = 0;
            m_Fouler->m_Person->m_MatchYellows = m_Fouler->m_Person->m_MatchReds = 0;
            // AddCard refuses a red once the side has three, so without this the count would stall
            // at 3 of the 40 slides.
            gMatchEngine->redcards1 = 0;
            Slide(8.0f, 0, 100);
            // Slide has just put him to the side at x = 0.5, so this must come after it.
            Place(m_Victim, 0, 0.5f);
            m_Fouler->direction = heading;
            TPlayer::CheckCollisions();
            EXPECT_EQ(m_Fouler->m_Person->m_MatchFouls, 1);
            count += m_Fouler->m_Person->m_MatchReds;
        }
        return count;
    };
    SeedRnd(34);
    const int into = reds(270);
    // Half of 40 is 20; the bounds lie nearly four standard deviations either side, wide enough
    // for another seed.
    EXPECT_GT(into, 8);
    EXPECT_LT(into, 32);
    EXPECT_EQ(reds(90), 0) << "running away from him the slide is only a yellow";
}

TEST_F(PlayerContactsTest, CardsCountAndAreRefusedInTrainingOrAfterThreeReds)
{
    TPerson& person = *m_Fouler->m_Person;
    m_Fouler->m_kickpower = 50;
    EXPECT_EQ(m_Fouler->AddCard(1), 1);
    // A card also wipes out the kick he was charging up.
    EXPECT_EQ(m_Fouler->m_kickpower, 0);
    EXPECT_EQ(m_Fouler->AddCard(1), 2);  // the second yellow sends him off
    EXPECT_EQ(person.m_MatchYellows, 2);
    EXPECT_EQ(person.m_MatchReds, 1);
    EXPECT_EQ(m_Fouler->AddCard(2), 2);
    EXPECT_EQ(m_Fouler->AddCard(3), 0);
    gMatchEngine->redcards1 = 3;
    // A refused red returns 1, just as a yellow does, so only the unchanged count below shows that
    // it was refused.
    EXPECT_EQ(m_Fouler->AddCard(2), 1);
    EXPECT_EQ(person.m_MatchReds, 2);
    // Lifts the limit on reds, so that the next refusal is down to the match type alone.
    gMatchEngine->redcards1 = 0;
    m_Fixture.m_MatchType = 6;
    EXPECT_EQ(m_Fouler->AddCard(1), 1);
    EXPECT_EQ(person.m_MatchYellows, 2);
}

TEST_F(PlayerContactsTest, InjuriesFollowTheOddsAndSpareTheUser)
{
    TPerson& person = *m_Victim->m_Person;
    SeedRnd(7);
    int injured = 0;
    for (int n = 0; n < 4000; ++n) {
        // An injury adds to the side's count, and at three no more are given, so it is cleared
        // before every try.
        gMatchEngine->injuries2 = 0;
        person.m_MatchInjured = 0;
        person.m_EnergyF = 80;
        m_Victim->DoPossibleInjury();
        injured += person.m_MatchInjured;
    }
    EXPECT_GT(injured, 20);  // 1 in 100: about 40
    EXPECT_LT(injured, 70);

    // At 1 every call injures, which lets each pass check the details.
    gMatchEngine->cInjuryFreq = 1;
    gMyPersonId = 205;
    for (int n = 0; n < 300; ++n) {
        gMatchEngine->injuries2 = 0;
        person.m_EnergyF = 80;
        m_Victim->m_SprintTank = 50;
        m_Victim->DoPossibleInjury();
        // Not cleared between passes: a player already hurt is injured again, and the flag stays 1
        // instead of counting up.
        ASSERT_EQ(person.m_MatchInjured, 1);
        ASSERT_GE(person.m_InjuryType, 1);
        ASSERT_LE(person.m_InjuryType, 2);
        ASSERT_LE(person.m_InjuryLength, 60);
        ASSERT_EQ(person.m_EnergyF, 1.0f);
        ASSERT_EQ(m_Victim->m_SprintTank, 0);
        ASSERT_EQ(gMatchEngine->injuries2, 1);  // counted by the side's statistics
    }
    // With the odds still at 1 an injury would be certain, so the side's limit of three is the
    // only thing left to prevent it.
    gMyPersonId = 0;
    gMatchEngine->injuries2 = 3;
    person.m_MatchInjured = 0;
    m_Victim->DoPossibleInjury();
    EXPECT_EQ(person.m_MatchInjured, 0);
}

TEST_F(PlayerContactsTest, EnergyFallsWhileRunningByStaminaSprintAndPosition)
{
    TPerson& person = *m_Fouler->m_Person;
    person.m_AbStaminaF = 10;  // tires as if 30
    person.m_EnergyF = 90;
    m_Fouler->vecVelocity.SetXYZ(0.5, 0, 0);
    m_Fouler->UpdateEnergy();
    EXPECT_EQ(person.m_EnergyF, 90);  // standing still

    m_Fouler->vecVelocity.SetXYZ(2, 0, 0);
    // The loss of one call: a fixed rate divided by the stamina effect of 0.5 times a stamina of
    // 30, which is 0.0277 / 15 or about 0.00185, scaled by the time factor. Better stamina means a
    // larger divisor and a smaller loss.
    const float base = 0.0277f / (0.5f * 30) * float(GetTimeFactor());
    for (int second = 0; second < 600; ++second) m_Fouler->UpdateEnergy();
    EXPECT_NEAR(person.m_EnergyF, 90 - 600 * base, 0.01f);

    // A sprinting goalkeeper of the computer loses four times as much.
    const TPlayerPtr keeper = [&] {
        for (const auto& p : *gMatchEngine->Club2->l_Squad)
            if (p->m_Id == 200) CheckPersonGameObject(p, 2);
        return Player(200);
    }();
    ASSERT_TRUE(keeper && keeper->IsKeeper() && keeper->joydevice);
    // A real 30 gives the same base as the fouler's 10 did, so the factor of four is all that
    // differs.
    keeper->m_Person->m_AbStaminaF = 30;
    keeper->m_Person->m_EnergyF = 50;
    keeper->vecVelocity.SetXYZ(2, 0, 0);
    keeper->joydevice->b_sprinting = 1;
    keeper->UpdateEnergy();
    EXPECT_NEAR(keeper->m_Person->m_EnergyF, 50 - 4 * base, 1e-4f);
    // Less than one call costs him, so the energy must stop at 0 and not go negative.
    keeper->m_Person->m_EnergyF = 0.0001f;
    keeper->UpdateEnergy();
    EXPECT_EQ(keeper->m_Person->m_EnergyF, 0);
}

TEST_F(PlayerContactsTest, AKickAimedAtGoalFromNearEnoughCountsAsAShot)
{
    gMatchEngine->cMaxShootingDistance = 35;
    Place(m_Fouler, 0, 40);
    // Kick headings turn the opposite way to bearings, hence the minus sign.
    const float goal = -GetBearing(m_Fouler->GetX(), m_Fouler->GetZ(), float(m_Fouler->GetGoalX()),
                                   float(m_Fouler->GetGoalZ(1)));
    struct TCase {
        const char* what;
        int kicktype;
        float power, distance, off;
        int shots;
    };
    // Type 2 is a pass and 1 a shot. The range of 35 holds for passes and is doubled to 70 for
    // shots, which is why 69 and 71 are tried.
    const TCase cases[] = {
        {"pass of 30 aimed 20 degrees off", 2, 30, 20, 20, 1},
        {"pass too soft", 2, 20, 20, 0, 0},
        {"pass from beyond the range", 2, 30, 40, 0, 0},
        {"shot aimed 30 degrees off", 1, 80, 20, 30, 0},
        {"shot from beyond twice the range", 1, 80, 71, 0, 0},
        {"shot from within twice the range", 1, 80, 69, 0, 1},
    };
    for (const TCase& c : cases) {
        m_Fouler->m_Person->m_MatchShots = 0;
        m_Fouler->m_kicktype = c.kicktype;
        m_Fouler->m_kickpower = c.power;
        m_Fouler->m_DistanceToGoalOpp = c.distance;
        // The whole-number cast may shift the aim by up to a degree, so the offsets are not exact
        // limits.
        m_Fouler->m_kickdirection = float(int(goal)) + c.off;
        m_Fouler->CheckShotStat();
        EXPECT_EQ(m_Fouler->m_Person->m_MatchShots, c.shots) << c.what;
    }
}
