// The skill challenges' cones and domes with a scripted ball and player: a cone's grid place, a cone knocked
// over by the ball or by a slide by challenge, the points for the distance, a pair split by a pass between
// them, and a dome circled, or left when the player goes too near or too far.
#include <gtest/gtest.h>

#include <cmath>

#include "../players/PlayerMatchFixture.h"
#include "data/Person.h"
#include "match/ConesAndDomes.h"

namespace {

constexpr float kYard = PlayerMatchTest::kYard;

class ConesAndDomesTest : public PlayerMatchTest {
protected:
    void SetUp() override
    {
        PlayerMatchTest::SetUp();
        if (HasFatalFailure()) return;
        CreatePlayers();
        m_User = Player(109);
        gMyPersonId = 109;
        m_User->m_controller = 0;
        gMatchEngine->localPlayer = m_User;
    }
    void TearDown() override
    {
        gMyPersonId = 0;
        m_User.reset();
        PlayerMatchTest::TearDown();
    }
    // The ball rolling from (x, z) yards at speed along the heading, kicked there.
    void Roll(float xYards, float zYards, double heading, double speed)
    {
        PositionEntity(m_Ball->mesh, xYards * kYard, m_Ball->radius, zYards * kYard);
        m_Ball->vecVelocity.SetXYZ(std::cos(heading * M_PI / 180) * speed, 0, std::sin(heading * M_PI / 180) * speed);
        m_Ball->m_iPosWhenKickedX = int(xYards * kYard);
        m_Ball->m_iPosWhenKickedZ = int(zYards * kYard);
    }
    // One step of the ball's and the markers' moves, the ball without friction.
    void Step()
    {
        TranslateEntity(m_Ball->mesh, float(m_Ball->vecVelocity.X), 0, float(-m_Ball->vecVelocity.Z));
        for (const TGameObjectPtr& object : *gGameObjects) {
            if (object->obType != 9) continue;
            object->Update();
            object->MoveAndGroove();
        }
    }
    TPlayerPtr m_User;
};

} // namespace

TEST_F(ConesAndDomesTest, AConeStandsOnItsGridPlaceAndATwinFourYardsFromIt)
{
    const TConePtr cone = TCone::Create(1, 1, 6);
    EXPECT_FLOAT_EQ(cone->GetX(), -20 * kYard);
    EXPECT_FLOAT_EQ(cone->GetZ(), 30 * kYard);
    EXPECT_EQ(cone->obType, 9);
    EXPECT_EQ(cone->redcone, 1);
    ASSERT_TRUE(cone->twin);
    EXPECT_EQ(cone->twin->twin, cone);
    EXPECT_EQ(cone->twin->redcone, 0);
    EXPECT_NEAR(GetDistance2D(cone->GetX(), cone->GetZ(), cone->twin->GetX(), cone->twin->GetZ()), 4 * kYard, 1);
    // Freed, the pair is broken both ways.
    cone->FreeObjectSpecifics();
    EXPECT_FALSE(cone->twin);
}

TEST_F(ConesAndDomesTest, TheBallOrASlideKnocksAConeOverAsTheChallengeSays)
{
    struct TCase {
        const char* what;
        int challenge;
        bool slide, dribbled;
        int dead, points;
    };
    const TCase cases[] = {
        {"a ball from 20 yards in challenge 9 scores the distance", 9, false, false, 1, 20},
        {"a dribbled ball in challenge 10 scores nothing", 10, false, true, 1, 0},
        {"a ball in challenge 11 knocks it for nothing", 11, false, false, 1, 0},
        {"a ball in challenge 7 leaves it standing", 7, false, false, 0, 0},
        {"a slide in challenge 8 scores 5", 8, true, false, 1, 5},
        {"a slide in challenge 12 leaves it standing", 12, true, false, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TGameObject::FreeObjectsAll();
        gGameObjects.reset();
        m_Ball = TBall::Create(1);
        CreatePlayers();
        m_User = Player(109);
        gMatchEngine->challenge_type = c.challenge;
        gMatchEngine->challenge_points = 0;
        const TConePtr cone = TCone::Create(0, 3, 3);  // at the centre spot
        if (c.slide) {
            Place(m_User, -0.5f, 0);
            m_User->m_state = CSTATE_SLIDING;
            m_User->vecVelocity.SetXYZ(2, 0, 0);
            PlaceBall(30, 30);
        } else {
            Roll(-20, 0, 0, 0.5 * kYard);
            if (c.dribbled) m_Ball->m_iControlledBy = 109;
        }
        for (int n = 0; n < 45 && !cone->m_Dead; ++n) Step();
        EXPECT_EQ(cone->m_Dead, c.dead);
        EXPECT_EQ(gMatchEngine->challenge_points, c.points);
        if (c.dead) {
            EXPECT_NE(cone->GetRoll(), 0) << "the cone lies on its side, fallen the way it was hit";
            EXPECT_GT(cone->vecVelocity.X, 0) << "and slides on";
        }
    }
}

TEST_F(ConesAndDomesTest, AShotOfTheUserBetweenAPairSplitsItForFivePoints)
{
    gMatchEngine->challenge_type = 3;
    const TConePtr red = TCone::Create(1, 3, 4);  // (0, 10) yards
    ASSERT_TRUE(red->twin);
    // The twin stands 4 yards off at a random angle: the user shoots through the pair's middle.
    const float midX = (red->GetX() + red->twin->GetX()) / 2, midZ = (red->GetZ() + red->twin->GetZ()) / 2;
    const float acrossX = -(red->twin->GetZ() - red->GetZ()), acrossZ = red->twin->GetX() - red->GetX();
    PositionEntity(m_User->mesh, midX - acrossX, 0, midZ - acrossZ);
    PositionEntity(m_Ball->mesh, midX - acrossX * 0.9f, m_Ball->radius, midZ - acrossZ * 0.9f);
    const TConePtr twin = red->twin;
    // Somebody else's kick does not count.
    m_Ball->m_iLastKickedBy = 110;
    PositionEntity(m_Ball->mesh, midX + acrossX * 0.5f, m_Ball->radius, midZ + acrossZ * 0.5f);
    Step();
    EXPECT_EQ(red->m_Dead, 0);
    m_Ball->m_iLastKickedBy = 109;
    PositionEntity(m_Ball->mesh, midX - acrossX * 0.9f, m_Ball->radius, midZ - acrossZ * 0.9f);
    Step();
    EXPECT_EQ(red->m_Dead, 0) << "the ball has not passed between them yet";
    PositionEntity(m_Ball->mesh, midX + acrossX * 0.5f, m_Ball->radius, midZ + acrossZ * 0.5f);
    Step();
    EXPECT_EQ(red->m_Dead, 1);
    EXPECT_EQ(twin->m_Dead, 1);
    EXPECT_EQ(gMatchEngine->challenge_points, 5);
}

TEST_F(ConesAndDomesTest, ADomeCircledAtARingsDistanceScoresAndOneTooNearOrTooFarStartsAgain)
{
    gMatchEngine->challenge_type = 5;
    const TDomePtr dome = TDome::Create();
    // Round the dome at 2 yards, a quarter at a time; the run is broken at a quarter when asked.
    struct TCase {
        const char* what;
        float breakAt;  // yards from the dome at the third quarter; 2 keeps the ring
        int dead;
    };
    for (const TCase& c : {TCase{"too near", 0.2f, 0}, TCase{"too far", 6, 0}, TCase{"round the ring", 2, 1}}) {
        SCOPED_TRACE(c.what);
        const int before = gMatchEngine->challenge_points;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double a = quarter * M_PI / 2;
            const float r = (quarter == 2 ? c.breakAt : 2) * kYard;
            PositionEntity(m_User->mesh, dome->GetX() + r * float(std::cos(a)), 0, dome->GetZ() + r * float(std::sin(a)));
            dome->Update();
        }
        EXPECT_EQ(dome->m_Dead, c.dead);
        EXPECT_EQ(gMatchEngine->challenge_points - before, 5 * c.dead);
    }
}
