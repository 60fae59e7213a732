// Game objects: the passes in list order, replay stepping, the intercept point of a chase, freeing, and the
// engine status.
#include <gtest/gtest.h>

#include "leisure/RaceEngine.h"

#include "base/FrameClock.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "platform/Graphics.h"

namespace {

// Calls of the test objects in the order they ran, so one comparison checks both what was called
// and the order between objects.
std::vector<std::string> gCalls;

class TTestObject : public TGameObject {
public:
    std::string m_Name;
    void Update() override { gCalls.push_back(m_Name + " update"); }
    void MoveAndGroove() override { gCalls.push_back(m_Name + " move"); }
    void Draw() override {}
    void DoText() override {}
    // A frame's x is the list's length before it is added, so frames read 0, 1, 2 and in a replay
    // the mesh's x tells which frame is shown.
    void AddReplayFrame(int count) override
    {
        TReplayFrame frame;
        frame.x = float(listReplayFrames->size());
        listReplayFrames->push_back(frame);
        gCalls.push_back(m_Name + " frame " + std::to_string(count));
    }
    void FreeObjectSpecifics() override { gCalls.push_back(m_Name + " specifics"); }
};

// The reference point, meta_entity, lies one unit off the mesh in x and z, so a result shows which
// of the two was used: an object made at (100, 0) gives (101, 1). Registering also lets
// gGameObjects keep the object alive when the caller drops it.
std::shared_ptr<TTestObject> Make(const std::string& name, float x = 0, float z = 0)
{
    auto object = std::make_shared<TTestObject>();
    object->m_Name = name;
    object->mesh = CreatePivot();
    object->meta_entity = CreatePivot();
    PositionEntity(object->mesh, x, 0, z);
    PositionEntity(object->meta_entity, x + 1, 0, z + 1);
    TGameObject::Register(object);
    return object;
}

class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_NULL);
        gCalls.clear();
        gGameObjects.reset();
    }
    // The engines are globals whose mere presence changes results: a match engine makes a step
    // record frames and decides GetEngineStatus. Left behind, they would alter the next test.
    void TearDown() override
    {
        TGameObject::FreeObjectsAll();
        gGameObjects.reset();
        gMatchEngine.reset();
        gRaceEngine.reset();
        ClearWorld();
    }
};

} // namespace

// The first pass runs while gGameObjects is still null and must do nothing. Two objects then log
// two calls each, and with a match engine a frame each as well, making 6.
TEST_F(GameObjectTest, AStepRunsEveryObjectInCreationOrderAndRecordsFramesOnlyInAMatch)
{
    TGameObject::UpdateAll();
    EXPECT_TRUE(gCalls.empty());
    Make("a");
    Make("b");
    TGameObject::UpdateAll();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a update", "a move", "b update", "b move"}));
    gCalls.clear();
    gMatchEngine = std::make_shared<TMatchEngine>();
    gMatchEngine->replayframecount = 7;
    TGameObject::UpdateAll();
    EXPECT_EQ(gCalls.front(), "a frame 7");
    EXPECT_EQ(gCalls.size(), 6u);
}

TEST_F(GameObjectTest, ReplayStepsWaitTheirTimeMoveByTheStepAndStopAtBothEnds)
{
    auto a = Make("a");
    gMatchEngine = std::make_shared<TMatchEngine>();
    for (int i = 0; i < 6; ++i) a->AddReplayFrame(i);
    TGameObject::ResetReplayFramesAll();
    auto at = [&] { return EntityX(a->mesh); };
    // Later than any step an earlier test of this process took: the last step's time outlives a test.
    gMillisecs = 1 << 30;
    EXPECT_EQ(TGameObject::ReplayStepAll(1.0f), 1);
    EXPECT_EQ(at(), 1);
    // Within one step's time: no move.
    gMillisecs += gUpdateStepMs - 1;
    EXPECT_EQ(TGameObject::ReplayStepAll(1.0f), 0);
    EXPECT_EQ(at(), 1);
    struct TCase {
        float step;
        float expected;
    };
    // Each case goes on from where the last stopped, so their order matters. From frame 1 a step
    // of 0.1 moves three frames to 4, 0.2 is held at the last, 5, and -0.1 goes back three to 2,
    // while -1.0 moves a single frame. The return is 1 even at an end: it tells that the step was
    // due, not that the mesh moved.
    for (const TCase& test : {TCase{0.1f, 4}, TCase{0.2f, 5}, TCase{1.0f, 5}, TCase{-0.1f, 2}, TCase{-1.0f, 1},
                              TCase{-0.1f, 0}, TCase{-1.0f, 0}}) {
        gMillisecs += 10 * gUpdateStepMs;
        EXPECT_EQ(TGameObject::ReplayStepAll(test.step), 1);
        EXPECT_EQ(at(), test.expected) << test.step;
    }
    TGameObject::LastReplayFrameAll();
    EXPECT_EQ(at(), 5);
    TGameObject::ClearReplayFramesAll();
    EXPECT_TRUE(a->listReplayFrames->empty());
}

TEST_F(GameObjectTest, TheInterceptLeadsAMovingTargetButFallsBackToItsPoint)
{
    auto chaser = Make("chaser", 0, 0);
    auto target = Make("target", 100, 0);
    float x = 0, z = 0;
    // Slow target: its reference point.
    target->vecVelocity.SetXYZ(3, 0, 0);
    chaser->GetIntercept(*target, x, z);
    EXPECT_FLOAT_EQ(x, 101);
    EXPECT_FLOAT_EQ(z, 1);
    // Crossing in front: led along its run (world z falls as Z rises).
    target->vecVelocity.SetXYZ(0, 0, 10);
    chaser->GetIntercept(*target, x, z);
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_NEAR(z, -100 * 0.95f, 0.1f);
    // The same velocity as the chaser never closes: its reference point.
    chaser->vecVelocity.SetXYZ(0, 0, 10);
    chaser->GetIntercept(*target, x, z);
    EXPECT_FLOAT_EQ(x, 101);
    EXPECT_FLOAT_EQ(z, 1);
    // A fast target running at a chaser who runs the same way more slowly: the lead point lies behind him.
    chaser->vecVelocity.SetXYZ(-15, 0, 0);
    target->vecVelocity.SetXYZ(-20, 0, 0);
    // Only the mesh moves; the reference point stays at (101, 1). The target gains 5 a step, so it
    // closes the 10 units in 2 steps, running 40 units in them and ending past the chaser at x 0.
    PositionEntity(target->mesh, 10, 0, 0);
    chaser->GetIntercept(*target, x, z);
    EXPECT_FLOAT_EQ(x, 101);  // its reference point
    // A ball high in the air: where it comes down.
    auto ball = std::make_shared<TBall>();
    ball->obType = 1;
    ball->mesh = CreatePivot();
    ball->vecVelocity.SetXYZ(10, 0, 0);
    PositionEntity(ball->mesh, 50, 100, 50);
    ball->m_iJumpSpotX = 70;
    ball->m_iJumpSpotZ = 80;
    chaser->GetIntercept(*ball, x, z);
    EXPECT_FLOAT_EQ(x, 70);
    EXPECT_FLOAT_EQ(z, 80);
}

TEST_F(GameObjectTest, FreeingAllFreesWhatEachHasAndEmptiesTheList)
{
    auto a = Make("a");
    auto b = Make("b");
    b->meta_entity.reset();
    b->shadow = CreatePivot();
    // This second pointer keeps the shadow's entity alive after the object lets go of it, so its
    // being hidden can still be checked.
    TEntityPtr shadow = b->shadow;
    TGameObject::FreeObjectsAll();
    EXPECT_TRUE(gGameObjects->empty());
    EXPECT_EQ(a->mesh, nullptr);
    EXPECT_EQ(b->shadow, nullptr);
    EXPECT_EQ(EntityVisible(shadow), 0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a specifics", "b specifics"}));
}

TEST_F(GameObjectTest, TheEngineStatusIsTheMatchsElseTheRacesElseNone)
{
    EXPECT_EQ(GetEngineStatus(), 0);
    gRaceEngine = std::make_shared<THorseEngine>();
    gRaceEngine->racestatus = 10;
    EXPECT_EQ(GetEngineStatus(), 10);
    gMatchEngine = std::make_shared<TMatchEngine>();
    // The race engine still exists here with status 10, so 3 proves that the match comes first.
    gMatchEngine->matchstatus = 3;
    EXPECT_EQ(GetEngineStatus(), 3);
    Make("x")->vecVelocity.SetXYZ(0, 0, -1);
    // Straight down the Z axis is -90 degrees by atan2, expected here as 270.
    EXPECT_FLOAT_EQ(gGameObjects->front()->GetMyDirection(), 270);
    EXPECT_EQ(gGameObjects->front()->GetObjectTypeAsString(), "None");
}
