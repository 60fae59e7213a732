// The 3D scene kit without a display: places and turns through parents, collisions, picking, animation of
// copies, textures rewritten, and the render passes the null back-end records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/Graphics.h"
#include "platform/Scene3D.h"
#include "platform/SceneInternal.h"

namespace {

class Scene3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
    }
    void TearDown() override
    {
        ClearWorld();
        CloseGraphics();
    }
};

// A mesh of one joint "Arm" that turns 90 degrees in yaw from frame 0 to frame 10, holding a vertex at
// (1, 0, 0); frames 10..20 turn it back.
TEntityPtr MakeArm()
{
    TEntityPtr mesh = CreateMesh();
    mesh->m_Kind = TEntity::ANIMMESH;
    int surface = CreateSurface(mesh);
    AddVertex(mesh, surface, 1, 0, 0);
    AddVertex(mesh, surface, 1, 1, 0);
    AddVertex(mesh, surface, 1, 0, 1);
    AddTriangle(mesh, surface, 0, 1, 2);
    TMeshData& data = *mesh->m_Mesh;
    TJoint arm;
    arm.m_Name = "Arm";
    for (int frame : {0, 10, 20}) {
        TJoint::TKey key;
        key.m_Frame = frame;
        key.m_Flags = 4;
        key.m_Rotation = MatrixQuat(Rotation(0, frame == 10 ? 90.0f : 0.0f, 0));
        arm.m_Keys.push_back(key);
    }
    for (int v = 0; v < 3; ++v) arm.m_Weights.push_back({0, v, 1.0f});
    data.m_Joints.push_back(arm);
    data.m_Frames = 20;
    data.PrepareBind();
    return mesh;
}

TVec3 ArmTip(const TEntityPtr& mesh)
{
    TEntityPtr joint = FindChild(mesh, "arm");
    TFormPoint(1, 0, 0, joint, nullptr);
    return {TFormedX(), TFormedY(), TFormedZ()};
}

} // namespace

TEST_F(Scene3DTest, PlacesAndTurnsComposeThroughParents)
{
    struct TCase {
        const char* m_Name;
        float m_Pitch, m_Yaw, m_Roll;
        TVec3 m_Local;      // the child's place under the parent at (10, 0, 0)
        TVec3 m_World;      // where it lands
    };
    const TCase cases[] = {
        {"no turn", 0, 0, 0, {1, 2, 3}, {11, 2, 3}},
        {"yaw turns +x toward +z", 0, 90, 0, {1, 0, 0}, {10, 0, 1}},
        {"pitch turns +z toward -y", 90, 0, 0, {0, 0, 1}, {10, -1, 0}},
        {"roll turns +x toward +y", 0, 0, 90, {1, 0, 0}, {10, 1, 0}},
        {"roll before pitch before yaw", 90, 90, 0, {0, 0, 1}, {10, -1, 0}},
        {"yaw after roll", 0, 90, 90, {1, 0, 0}, {10, 1, 0}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        TEntityPtr parent = CreatePivot();
        PositionEntity(parent, 10, 0, 0);
        RotateEntity(parent, test.m_Pitch, test.m_Yaw, test.m_Roll);
        TEntityPtr child = CreatePivot(parent);
        PositionEntity(child, test.m_Local.x, test.m_Local.y, test.m_Local.z);
        EXPECT_NEAR(EntityX(child, 1), test.m_World.x, 1e-4);
        EXPECT_NEAR(EntityY(child, 1), test.m_World.y, 1e-4);
        EXPECT_NEAR(EntityZ(child, 1), test.m_World.z, 1e-4);
        EXPECT_FLOAT_EQ(EntityX(child), test.m_Local.x);
        // The world turn reads back as the parent's.
        EXPECT_NEAR(EntityPitch(child, 1), test.m_Pitch, 1e-3);
        // A global placement lands there whatever the parent's turn.
        PositionEntity(child, 3, 4, 5, 1);
        EXPECT_NEAR(EntityX(child, 1), 3, 1e-4);
        EXPECT_NEAR(EntityY(child, 1), 4, 1e-4);
        EXPECT_NEAR(EntityZ(child, 1), 5, 1e-4);
    }
    // Moves go along the entity's own axes; pointing turns +z at the target.
    TEntityPtr walker = CreatePivot();
    RotateEntity(walker, 0, 90, 0);
    MoveEntity(walker, 0, 0, 2);
    EXPECT_NEAR(EntityX(walker), -2, 1e-4);
    TEntityPtr target = CreatePivot();
    PositionEntity(target, -2, 0, 10);
    PointEntity(walker, target);
    EXPECT_NEAR(EntityYaw(walker), 0, 1e-3);
    PositionEntity(target, 8, 0, 0);
    PointEntity(walker, target);
    EXPECT_NEAR(EntityYaw(walker), -90, 1e-3);
}

TEST_F(Scene3DTest, AWorldPlaceReadOnceFollowsEveryLaterChangeAboveIt)
{
    // Each change comes after the child's world place was read, so a kept matrix must see it.
    struct TCase {
        const char* m_Name;
        void (*m_Change)(const TEntityPtr& top, const TEntityPtr& middle, const TEntityPtr& child);
        TVec3 m_World;
    };
    const TCase cases[] = {
        {"the child moves", [](const TEntityPtr&, const TEntityPtr&, const TEntityPtr& c) { PositionEntity(c, 2, 0, 0); },
         {12, 0, 0}},
        {"the grandparent moves", [](const TEntityPtr& t, const TEntityPtr&, const TEntityPtr&) { PositionEntity(t, 0, 5, 0); },
         {11, 5, 0}},
        {"the grandparent turns", [](const TEntityPtr& t, const TEntityPtr&, const TEntityPtr&) { TurnEntity(t, 0, 90, 0); },
         {0, 0, 11}},
        {"the parent scales", [](const TEntityPtr&, const TEntityPtr& m, const TEntityPtr&) { ScaleEntity(m, 3, 3, 3); },
         {13, 0, 0}},
        {"the child leaves its parent", [](const TEntityPtr&, const TEntityPtr&, const TEntityPtr& c) { EntityParent(c, nullptr, 0); },
         {1, 0, 0}},
        {"the child takes another parent",
         [](const TEntityPtr& t, const TEntityPtr&, const TEntityPtr& c) { EntityParent(c, t, 0); }, {1, 0, 0}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        TEntityPtr top = CreatePivot();
        TEntityPtr middle = CreatePivot(top);
        PositionEntity(middle, 10, 0, 0);
        TEntityPtr child = CreatePivot(middle);
        PositionEntity(child, 1, 0, 0);
        ASSERT_NEAR(EntityX(child, 1), 11, 1e-4);
        test.m_Change(top, middle, child);
        EXPECT_NEAR(EntityX(child, 1), test.m_World.x, 1e-4);
        EXPECT_NEAR(EntityY(child, 1), test.m_World.y, 1e-4);
        EXPECT_NEAR(EntityZ(child, 1), test.m_World.z, 1e-4);
    }
    // A joint read at one pose follows the next pose and its owner's move.
    TEntityPtr arm = MakeArm();
    SetAnimTime(arm, 0);
    EXPECT_NEAR(ArmTip(arm).z, 0, 1e-4);
    SetAnimTime(arm, 10);
    EXPECT_NEAR(ArmTip(arm).z, 1, 1e-3);
    PositionEntity(arm, 0, 0, 4);
    EXPECT_NEAR(ArmTip(arm).z, 5, 1e-3);
}

TEST_F(Scene3DTest, AKeptTopMatrixMovedOrTurnedIsTheMatrixMadeAfresh)
{
    // Each step changes the kept entity after a reading; a new entity with the same place, turn and scale,
    // read for the first time, makes its matrix whole: the two agree bit for bit, -0 included.
    struct TStep {
        const char* m_Name;
        float m_X, m_Y, m_Z, m_Pitch, m_Yaw, m_Roll;
    };
    const TStep steps[] = {
        {"first reading", 3, 0.5f, -7, 10, 33, -4},   {"moved", -2.25f, 0.5f, 18, 10, 33, -4},
        {"moved to -0", -0.0f, 0, -0.0f, 10, 33, -4}, {"turned", -0.0f, 0, -0.0f, 10, -120, 0},
        {"moved again", 1e-7f, 4, 9, 10, -120, 0},    {"moved and turned", 5, 4, -1, -80, 0, 45},
    };
    TEntityPtr kept = CreatePivot();
    ScaleEntity(kept, 2, 0.5f, 1.5f);
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.m_Name);
        PositionEntity(kept, step.m_X, step.m_Y, step.m_Z);
        RotateEntity(kept, step.m_Pitch, step.m_Yaw, step.m_Roll);
        TEntityPtr fresh = CreatePivot();
        ScaleEntity(fresh, 2, 0.5f, 1.5f);
        PositionEntity(fresh, step.m_X, step.m_Y, step.m_Z);
        RotateEntity(fresh, step.m_Pitch, step.m_Yaw, step.m_Roll);
        const TMat4 a = WorldMatrix(*kept), b = WorldMatrix(*fresh);
        EXPECT_EQ(std::memcmp(a.m, b.m, sizeof a.m), 0);
        EXPECT_EQ(std::signbit(EntityX(kept, 1)), std::signbit(EntityX(fresh, 1)));
        float pitch = 0, yaw = 0, roll = 0;
        EntityAngles(kept, 1, pitch, yaw, roll);
        EXPECT_EQ(pitch, EntityPitch(fresh, 1));
        EXPECT_EQ(yaw, EntityYaw(fresh, 1));
        EXPECT_EQ(roll, EntityRoll(fresh, 1));
        FreeEntity(fresh);
    }
}

TEST_F(Scene3DTest, EveryCallThatMovesOrTurnsATopEntityIsSeenByItsKeptMatrix)
{
    // The kept place and matrix of a top entity, read just before each call, answer afterwards only with
    // those a new entity of the same local place, turn and scale makes.
    struct TCase {
        const char* m_Name;
        void (*m_Change)(const TEntityPtr& entity, const TEntityPtr& other);
    };
    const TCase cases[] = {
        {"placed", [](const TEntityPtr& e, const TEntityPtr&) { PositionEntity(e, 4, -1, 2); }},
        {"placed in the world", [](const TEntityPtr& e, const TEntityPtr&) { PositionEntity(e, 4, -1, 2, 1); }},
        {"moved along its turn", [](const TEntityPtr& e, const TEntityPtr&) { MoveEntity(e, 0, 0, 3); }},
        {"translated", [](const TEntityPtr& e, const TEntityPtr&) { TranslateEntity(e, 1, 0, -1); }},
        {"translated in the world", [](const TEntityPtr& e, const TEntityPtr&) { TranslateEntity(e, 1, 0, -1, 1); }},
        {"turned to", [](const TEntityPtr& e, const TEntityPtr&) { RotateEntity(e, 5, 80, 0); }},
        {"turned to in the world", [](const TEntityPtr& e, const TEntityPtr&) { RotateEntity(e, 5, 80, 0, 1); }},
        {"turned by", [](const TEntityPtr& e, const TEntityPtr&) { TurnEntity(e, 0, 15, 0); }},
        {"turned by in the world", [](const TEntityPtr& e, const TEntityPtr&) { TurnEntity(e, 0, 15, 0, 1); }},
        {"pointed", [](const TEntityPtr& e, const TEntityPtr& o) { PointEntity(e, o); }},
        {"scaled", [](const TEntityPtr& e, const TEntityPtr&) { ScaleEntity(e, 2, 2, 2); }},
        {"parented and freed again", [](const TEntityPtr& e, const TEntityPtr& o) {
             EntityParent(e, o, 1);
             EntityParent(e, nullptr, 1);
         }},
        {"parented in place and left", [](const TEntityPtr& e, const TEntityPtr& o) {
             EntityParent(e, o, 0);
             EntityParent(e, nullptr, 0);
         }},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        TEntityPtr entity = CreatePivot();
        TEntityPtr other = CreatePivot();
        PositionEntity(other, -6, 2, 9);
        RotateEntity(other, 0, 30, 0);
        PositionEntity(entity, 1, 2, 3);
        RotateEntity(entity, 0, 40, 10);
        ASSERT_FLOAT_EQ(EntityX(entity, 1), 1);
        ASSERT_NE(HeldTopWorldPlace(*entity), nullptr);
        test.m_Change(entity, other);
        TEntityPtr fresh = CreatePivot();
        PositionEntity(fresh, EntityX(entity), EntityY(entity), EntityZ(entity));
        RotateEntity(fresh, EntityPitch(entity), EntityYaw(entity), EntityRoll(entity));
        ScaleEntity(fresh, entity->m_Scale.x, entity->m_Scale.y, entity->m_Scale.z);
        const TVec3 made = WorldMatrix(*fresh).Translation();
        if (const float* held = HeldTopWorldPlace(*entity)) {
            EXPECT_EQ(std::memcmp(held, &made.x, 3 * sizeof(float)), 0);
        }
        const float place[3] = {EntityX(entity, 1), EntityY(entity, 1), EntityZ(entity, 1)};
        EXPECT_EQ(std::memcmp(place, &made.x, sizeof place), 0);
        const TMat4 kept = WorldMatrix(*entity), whole = WorldMatrix(*fresh);
        EXPECT_EQ(std::memcmp(kept.m, whole.m, sizeof kept.m), 0);
        FreeEntity(fresh);
    }
}

TEST_F(Scene3DTest, AJointIsPosedBetweenTheLastKeyAtOrBeforeTheFrameAndTheFirstAtOrAfterIt)
{
    // Two keys share frame 5: a frame before them turns toward the first, one after them from the second,
    // and frame 5 itself shows the second.
    TEntityPtr arm = MakeArm();
    TJoint& joint = arm->m_Mesh->m_Joints[0];
    joint.m_Keys.clear();
    for (const auto& [frame, yaw] : {std::pair{0, 0.0f}, {5, 30.0f}, {5, 60.0f}, {10, 90.0f}}) {
        TJoint::TKey key;
        key.m_Frame = frame;
        key.m_Flags = 4;
        key.m_Rotation = MatrixQuat(Rotation(0, yaw, 0));
        joint.m_Keys.push_back(key);
    }
    ++arm->m_Mesh->m_Version;
    const TEntityPtr bone = FindChild(arm, "arm");
    const struct {
        float m_Frame, m_Yaw;
    } cases[] = {{-1, 0}, {0, 0}, {4, 24}, {5, 60}, {6, 66}, {10, 90}, {12, 90}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.m_Frame);
        SetAnimTime(arm, test.m_Frame);
        EXPECT_NEAR(EntityYaw(bone), test.m_Yaw, 0.05);
    }
}

TEST_F(Scene3DTest, JointsTakenToBeOutOfReachAreFartherAtEveryFrame)
{
    // A shoulder whose offset is keyed to grow, with an elbow below it that turns and stretches; the body is
    // turned, scaled and moved. Wherever the bound says every joint is out of reach, each joint measures so.
    TEntityPtr body = MakeArm();
    TMeshData& data = *body->m_Mesh;
    data.m_Joints[0].m_Position = {0, 1, 0};
    TJoint::TKey grown;
    grown.m_Frame = 20;
    grown.m_Flags = 1;
    grown.m_Position = {0.5f, 1.5f, 0};
    data.m_Joints[0].m_Keys.push_back(grown);
    TJoint elbow;
    elbow.m_Name = "Elbow";
    elbow.m_Parent = 0;
    elbow.m_Position = {1, 0, 0};
    for (int frame : {0, 20}) {
        TJoint::TKey key;
        key.m_Frame = frame;
        key.m_Flags = 1 | 2 | 4;
        key.m_Position = {frame == 0 ? 1.0f : 0.25f, 0, 0.5f};
        key.m_Scale = {frame == 0 ? 1.0f : 1.5f, 1, 1};
        key.m_Rotation = MatrixQuat(Rotation(0, frame == 0 ? 0.0f : 120.0f, 30));
        elbow.m_Keys.push_back(key);
    }
    data.m_Joints.push_back(elbow);
    data.PrepareBind();
    TEntityPtr tip = FindChild(body, "elbow");
    ASSERT_TRUE(tip);
    RotateEntity(body, 10, 70, -5);
    ScaleEntity(body, 1.2f, 0.9f, 1.1f);
    PositionEntity(body, 3, 0, -2);
    TEntityPtr ball = CreatePivot();
    int beyond = 0, near = 0;
    for (float frame = 0; frame <= 20; frame += 0.5f) {
        SetAnimTime(body, frame);
        for (float x = -6; x <= 12; x += 0.75f) {
            PositionEntity(ball, x, 0.5f, -2 + x / 3);
            for (float reach : {0.5f, 1.0f, 2.0f}) {
                if (!JointsBeyond(body, ball, reach)) {
                    ++near;
                    continue;
                }
                ++beyond;
                EXPECT_GE(EntityDistance(FindChild(body, "arm"), ball), reach) << frame << " " << x;
                EXPECT_GE(EntityDistance(tip, ball), reach) << frame << " " << x;
            }
        }
    }
    // The bound tells a far ball from a near one.
    EXPECT_GT(beyond, 0);
    EXPECT_GT(near, 0);
    PositionEntity(ball, EntityX(tip, 1), EntityY(tip, 1), EntityZ(tip, 1));
    EXPECT_FALSE(JointsBeyond(body, ball, 0.1f));
    PositionEntity(ball, 300, 0, 0);
    EXPECT_TRUE(JointsBeyond(body, ball, 2));
    // A parent listed after its child gives no bound, and neither does a mesh changed into one.
    std::swap(data.m_Joints[0], data.m_Joints[1]);
    data.m_Joints[0].m_Parent = 1;
    data.m_Joints[1].m_Parent = -1;
    ++data.m_Version;
    EXPECT_FALSE(JointsBeyond(body, ball, 2));
}

TEST_F(Scene3DTest, ATopEntitysWorldMatrixIsTheIdentityTimesItsLocalMatrixBitForBit)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct TCase {
        const char* m_Name;
        TVec3 m_Place, m_Turn, m_Scale;
    };
    const TCase cases[] = {
        {"turned and scaled", {3, 0.5f, -7}, {10, 33, -4}, {2, 0.5f, 1.5f}},
        {"at -0 with no turn", {-0.0f, -0.0f, -0.0f}, {0, 0, 0}, {1, 1, 1}},
        {"turned a half turn", {1e-7f, -250, 9}, {0, 180, 0}, {-1, 1, -0.0f}},
        {"scaled to nothing", {4, 4, 4}, {-80, 0, 45}, {0, 0, 0}},
        {"far away", {inf, 0, 2}, {0, 90, 0}, {1, 1, 1}},
        {"scaled without bound", {1, 2, 3}, {5, 5, 5}, {inf, 1, 1}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        TEntityPtr entity = CreatePivot();
        PositionEntity(entity, test.m_Place.x, test.m_Place.y, test.m_Place.z);
        RotateEntity(entity, test.m_Turn.x, test.m_Turn.y, test.m_Turn.z);
        ScaleEntity(entity, test.m_Scale.x, test.m_Scale.y, test.m_Scale.z);
        const TMat4 product = TMat4() * Compose(test.m_Place, Rotation(test.m_Turn.x, test.m_Turn.y, test.m_Turn.z), test.m_Scale);
        const TMat4 world = WorldMatrix(*entity);
        for (int i = 0; i < 16; ++i) {
            const bool same = std::memcmp(&world.m[i], &product.m[i], sizeof(float)) == 0 ||
                              (std::isnan(world.m[i]) && std::isnan(product.m[i]));
            EXPECT_TRUE(same) << i << ": " << world.m[i] << " against " << product.m[i];
        }
        FreeEntity(entity);
    }
}

TEST(Math3DTest, ATurnsCosineAndSineAreTheLibrarysBitForBit)
{
    // Read through volatile so that neither side is worked out by the compiler.
    volatile float angles[] = {0.0f, -0.0f, 1e-45f, -1e-44f, 1e-30f, 0.5f, -90.0f, 180.0f, 359.99f, 1e6f};
    for (const float degrees : angles) {
        SCOPED_TRACE(degrees);
        float c = 0, s = 0;
        CosSin(degrees, c, s);
        const float libraryC = std::cos(Rad(degrees)), libraryS = std::sin(Rad(degrees));
        EXPECT_EQ(std::memcmp(&c, &libraryC, sizeof c), 0) << c << " against " << libraryC;
        EXPECT_EQ(std::memcmp(&s, &libraryS, sizeof s), 0) << s << " against " << libraryS;
    }
}

TEST_F(Scene3DTest, AWorldTurnReadAgainFollowsEveryChangeOfTheTurnOrScale)
{
    // The angles kept from one reading serve the next only while the turn and scale stay: a turn or scale of
    // the entity or its parent, between readings, shows in the next one.
    TEntityPtr parent = CreatePivot();
    TEntityPtr child = CreatePivot(parent);
    RotateEntity(child, 0, 30, 0);
    EXPECT_NEAR(EntityYaw(child, 1), 30, 1e-4);
    PositionEntity(parent, 4, 0, 1);
    EXPECT_NEAR(EntityYaw(child, 1), 30, 1e-4);
    RotateEntity(parent, 0, 45, 0);
    EXPECT_NEAR(EntityYaw(child, 1), 75, 1e-4);
    RotateEntity(child, 20, 30, 0);
    EXPECT_NEAR(EntityPitch(child, 1), 20, 1e-4);
    ScaleEntity(parent, 1, 1, -1);  // a mirror along z folds the yaw
    TEntityPtr fresh = CreatePivot();
    ScaleEntity(fresh, 1, 1, -1);
    TEntityPtr freshChild = CreatePivot(fresh);
    PositionEntity(fresh, 4, 0, 1);
    RotateEntity(fresh, 0, 45, 0);
    RotateEntity(freshChild, 20, 30, 0);
    EXPECT_EQ(EntityYaw(child, 1), EntityYaw(freshChild, 1));
    EXPECT_EQ(EntityPitch(child, 1), EntityPitch(freshChild, 1));
    FreeEntity(fresh);
    FreeEntity(parent);
}

TEST_F(Scene3DTest, ASphereDrivenIntoAWallIsSlidOutAndListsItsContacts)
{
    TEntityPtr wall = CreateCube();
    ScaleEntity(wall, 1, 5, 5);  // the face x = -1 faces the ball
    EntityType(wall, 3);
    TEntityPtr ball = CreatePivot();
    EntityType(ball, 1);
    EntityRadius(ball, 0.5f);
    Collisions(1, 3, 2, 2);
    PositionEntity(ball, -5, 0, 0);
    UpdateWorld(0);
    EXPECT_EQ(CountCollisions(ball), 0);
    // Straight through the wall in one step: stopped in front of it, the normal facing back.
    PositionEntity(ball, 5, 0.5f, 0);
    UpdateWorld(0);
    ASSERT_GE(CountCollisions(ball), 1);
    EXPECT_EQ(CollisionEntity(ball, 1), wall);
    EXPECT_EQ(CollisionType(ball, 1), 3);
    EXPECT_NEAR(CollisionNX(ball, 1), -1, 1e-3);
    EXPECT_NEAR(EntityX(ball, 1), -1.5f, 1e-3);
    // Pressed into the face, it slides along it and keeps its other coordinates.
    PositionEntity(ball, -1.2f, 2, 1);
    UpdateWorld(0);
    EXPECT_GE(CountCollisions(ball), 1);
    EXPECT_NEAR(EntityX(ball, 1), -1.5f, 1e-3);
    EXPECT_NEAR(EntityY(ball, 1), 2, 1e-3);
    EXPECT_NEAR(EntityZ(ball, 1), 1, 1e-3);
    // After a reset a jump through the wall is no movement and no hit.
    ResetEntity(ball);
    PositionEntity(ball, 5, 0, 0);
    UpdateWorld(0);
    EXPECT_EQ(CountCollisions(ball), 0);
    EXPECT_NEAR(EntityX(ball, 1), 5, 1e-4);
    // A hidden wall does not collide.
    HideEntity(wall);
    PositionEntity(ball, -5, 0, 0);
    UpdateWorld(0);
    EXPECT_EQ(CountCollisions(ball), 0);
    EXPECT_NEAR(EntityX(ball, 1), -5, 1e-4);
}

TEST_F(Scene3DTest, TheWorldsStepFollowsEntitiesRetypedRestartedAndFreedBetweenSteps)
{
    // The wall is made first and typed last; the ball's contacts go when its type does.
    TEntityPtr wall = CreateCube();
    ScaleEntity(wall, 1, 5, 5);
    TEntityPtr ball = CreatePivot();
    EntityType(ball, 1);
    EntityRadius(ball, 0.5f);
    EntityType(wall, 3);
    Collisions(1, 3, 2, 2);
    PositionEntity(ball, -5, 0, 0);
    UpdateWorld(0);
    PositionEntity(ball, 5, 0, 0);
    UpdateWorld(0);
    ASSERT_GE(CountCollisions(ball), 1);
    EntityType(ball, 0);
    UpdateWorld(0);
    EXPECT_EQ(CountCollisions(ball), 0);
    EntityType(ball, 1);
    ResetEntity(ball);
    PositionEntity(ball, -5, 0, 0);
    UpdateWorld(0);
    PositionEntity(ball, 5, 0, 0);
    UpdateWorld(0);
    EXPECT_GE(CountCollisions(ball), 1);

    // Rules cleared and made again, a wall moved and another typed, each between steps, are what the next
    // step goes by.
    const auto sweep = [&ball](float from, float to) {
        ResetEntity(ball);
        PositionEntity(ball, from, 0, 0);
        UpdateWorld(0);
        PositionEntity(ball, to, 0, 0);
        UpdateWorld(0);
        return CountCollisions(ball);
    };
    ClearCollisions();
    EXPECT_EQ(sweep(-5, 5), 0);
    Collisions(1, 3, 2, 2);
    PositionEntity(wall, 20, 0, 0);
    EXPECT_EQ(sweep(-5, 5), 0);
    EXPECT_GE(sweep(15, 25), 1);
    EXPECT_NEAR(CollisionX(ball, 1), 19, 1e-3);
    TEntityPtr second = CreateCube();
    ScaleEntity(second, 1, 5, 5);
    EXPECT_EQ(sweep(-5, 5), 0);
    EntityType(second, 3);
    EXPECT_GE(sweep(-5, 5), 1);
    EXPECT_NEAR(CollisionX(ball, 1), -1, 1e-3);
    FreeEntity(second);
    PositionEntity(wall, 0, 0, 0);

    // A one-shot that ended moves again when started again.
    TEntityPtr arm = MakeArm();
    ExtractAnimSeq(arm, 0, 10);
    Animate(arm, 3, 1, 1);
    UpdateWorld(12);
    ASSERT_EQ(Animating(arm), 0);
    UpdateWorld(1);
    Animate(arm, 3, 1, 1);
    UpdateWorld(5);
    EXPECT_FLOAT_EQ(AnimTime(arm), 5);

    // Entities freed while animating, typed and holding contacts leave the step with them.
    FreeEntity(arm);
    FreeEntity(ball);
    arm.reset();
    ball.reset();
    UpdateWorld(1);
    TEntityPtr other = CreatePivot();
    EntityType(other, 1);
    EntityRadius(other, 0.5f);
    PositionEntity(other, -5, 0, 0);
    UpdateWorld(0);
    PositionEntity(other, 5, 0, 0);
    UpdateWorld(0);
    EXPECT_GE(CountCollisions(other), 1);
}

TEST_F(Scene3DTest, ALinePickAnswersTheNearerPickableShownEntity)
{
    TEntityPtr wall = CreateCube();
    PositionEntity(wall, 0, 0, 10);
    EntityPickMode(wall, 2);
    TEntityPtr ball = CreatePivot();
    PositionEntity(ball, 0, 0, 5);
    EntityRadius(ball, 1);
    EntityPickMode(ball, 1);
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 100), ball);
    EXPECT_NEAR(PickedZ(), 4, 1e-3);
    PositionEntity(ball, 0, 0, 20);
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 100), wall);
    EXPECT_NEAR(PickedZ(), 9, 1e-3);
    EXPECT_NEAR(PickedNZ(), -1, 1e-3);
    HideEntity(wall);
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 100), ball);
    // Too short a line meets nothing.
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 3), nullptr);
    EXPECT_EQ(PickedEntity(), nullptr);
    // Asked of one entity, the line passes whatever stands nearer.
    ShowEntity(wall);
    PositionEntity(ball, 0, 0, 5);
    EXPECT_EQ(LinePickEntity(wall, 0, 0, 0, 0, 0, 100), wall);
    EXPECT_NEAR(PickedZ(), 9, 1e-3);
    EXPECT_EQ(LinePickEntity(wall, 0, 0, 0, 0, 0, 8), nullptr);
    EXPECT_EQ(LinePickEntity(wall, 5, 0, 0, 0, 0, 100), nullptr) << "a line beside the wall";
    HideEntity(wall);
    EXPECT_EQ(LinePickEntity(wall, 0, 0, 0, 0, 0, 100), nullptr);
}

TEST_F(Scene3DTest, ALinePickAcrossALargeMeshFindsTheSameTriangleAsEveryCellWould)
{
    // A floor of 40 by 40 squares, enough for the grid, and lines across it at a slant from above.
    TEntityPtr floor = CreateMesh();
    const int surface = CreateSurface(floor);
    for (int z = 0; z <= 40; ++z)
        for (int x = 0; x <= 40; ++x) AddVertex(floor, surface, float(x), float((x * 7 + z * 3) % 5) * 0.1f, float(z));
    for (int z = 0; z < 40; ++z)
        for (int x = 0; x < 40; ++x) {
            const int v = z * 41 + x;
            AddTriangle(floor, surface, v, v + 41, v + 1);
            AddTriangle(floor, surface, v + 1, v + 41, v + 42);
        }
    EntityPickMode(floor, 2);
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE(n);
        const float x = 1.5f + float(n) * 0.9f, z = 38.0f - float(n) * 0.7f;
        const float tx = 39.0f - float(n) * 0.8f, tz = 2.0f + float(n) * 0.85f;
        ASSERT_EQ(LinePick(x, 30, z, tx - x, -31, tz - z), floor);
        // The point lies on the line where it comes down to the floor's height there.
        const float t = (30 - PickedY()) / 31;
        EXPECT_NEAR(PickedX(), x + (tx - x) * t, 1e-3);
        EXPECT_NEAR(PickedZ(), z + (tz - z) * t, 1e-3);
        EXPECT_GT(t, 0.9f);
    }
}

TEST_F(Scene3DTest, CopiesPlayTheirSequencesOnTheWorldsStepsOnly)
{
    TEntityPtr arm = MakeArm();
    TEntityPtr once = CopyEntity(arm);
    TEntityPtr looped = CopyEntity(arm);
    int out = ExtractAnimSeq(once, 0, 10);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(ExtractAnimSeq(looped, 0, 10), 1);
    EXPECT_EQ(ExtractAnimSeq(looped, 10, 20), 2);
    Animate(once, 3, 1, 1);
    Animate(looped, 1, 1, 1);
    // Nothing moves until the world is advanced.
    EXPECT_NEAR(ArmTip(once).z, 0, 1e-4);
    UpdateWorld(5);
    EXPECT_NEAR(ArmTip(once).x, std::cos(Rad(45)), 1e-3);
    EXPECT_NEAR(ArmTip(once).z, std::sin(Rad(45)), 1e-3);
    EXPECT_FLOAT_EQ(AnimTime(once), 5);
    // Past its end the one-shot holds its last pose, stopped at time 0.
    UpdateWorld(7);
    EXPECT_EQ(Animating(once), 0);
    EXPECT_FLOAT_EQ(AnimTime(once), 0);
    EXPECT_NEAR(ArmTip(once).z, 1, 1e-3);
    UpdateWorld(3);
    EXPECT_NEAR(ArmTip(once).z, 1, 1e-3);
    // The loop wraps round inside its sequence.
    EXPECT_EQ(Animating(looped), 1);
    EXPECT_NEAR(AnimTime(looped), 5, 1e-4);
    // The template never played.
    EXPECT_NEAR(ArmTip(arm).z, 0, 1e-4);
    // A sequence shown at a time holds there.
    SetAnimTime(looped, 5, 2);
    UpdateWorld(4);
    EXPECT_EQ(AnimSeq(looped), 2);
    EXPECT_NEAR(ArmTip(looped).z, std::sin(Rad(45)), 1e-3);
    EXPECT_EQ(AnimLength(looped), 10);
}

TEST_F(Scene3DTest, CopiesKeepTheirOwnLooksAndTwoCamerasMakeTwoPasses)
{
    TEntityPtr cube = CreateCube();
    PositionEntity(cube, 0, 0, 10);
    TEntityPtr red = CopyEntity(cube);
    EntityColour(red, 255, 0, 0);
    EntityAlpha(red, 0.5f);
    TEntityPtr cameraA = CreateCamera();
    CameraViewport(cameraA, 0, 0, 400, 600);
    CameraClsColour(cameraA, 10, 20, 30);
    TEntityPtr cameraB = CreateCamera();
    CameraViewport(cameraB, 400, 0, 400, 600);
    TEntityPtr hidden = CreateCamera();
    HideEntity(hidden);
    RenderWorld();
    const auto& passes = ScenePasses();
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].m_Camera, cameraA.get());
    EXPECT_EQ(passes[1].m_Camera, cameraB.get());
    EXPECT_EQ(passes[0].m_ClsBlue, 30);
    EXPECT_EQ(passes[1].m_Viewport[0], 400);
    ASSERT_EQ(passes[0].m_Drawn.size(), 2u);
    // The solid original first, then the see-through copy in its own colour.
    EXPECT_EQ(passes[0].m_Drawn[0].m_Entity, cube.get());
    EXPECT_FLOAT_EQ(passes[0].m_Drawn[0].m_Green, 255);
    EXPECT_EQ(passes[0].m_Drawn[1].m_Entity, red.get());
    EXPECT_FLOAT_EQ(passes[0].m_Drawn[1].m_Green, 0);
    EXPECT_FLOAT_EQ(passes[0].m_Drawn[1].m_Alpha, 0.5f);
    EXPECT_NEAR(passes[0].m_Drawn[1].m_World.z, 10, 1e-4);
    // Entities with a draw order come first, the highest first.
    TEntityPtr sky = CopyEntity(cube);
    EntityOrder(sky, 10);
    TEntityPtr ground = CopyEntity(cube);
    EntityOrder(ground, 5);
    RenderWorld();
    ASSERT_EQ(ScenePasses().size(), 2u);
    EXPECT_EQ(ScenePasses()[0].m_Drawn[0].m_Entity, sky.get());
    EXPECT_EQ(ScenePasses()[0].m_Drawn[1].m_Entity, ground.get());
    // Projection: the centre of the view lands mid-viewport.
    CameraProject(cameraB, 0, 0, 10);
    EXPECT_NEAR(ProjectedX(), 600, 1e-3);
    EXPECT_NEAR(ProjectedY(), 300, 1e-3);
}

TEST_F(Scene3DTest, ARewrittenPictureShowsItsNewPixelsAndFreeingOneHolderKeepsAnothers)
{
    auto pixmap = CreatePixmap(4, 4);
    pixmap->WritePixel(0, 0, PixelARGB(255, 0, 0));
    TTexturePtr texture = CreateTextureFromPixmap(*pixmap);
    irr::video::ITexture* before = DeviceTexture(*texture);
    ASSERT_NE(before, nullptr);
    TEntityPtr a = CreateCube();
    TEntityPtr b = CreateCube();
    EntityTexture(a, texture);
    EntityTexture(b, texture);
    pixmap->WritePixel(0, 0, PixelARGB(0, 0, 255));
    SetTexturePixels(texture, *pixmap);
    EXPECT_EQ(texture->m_Pixmap->ReadPixel(0, 0), PixelARGB(0, 0, 255));
    EXPECT_NE(DeviceTexture(*texture), nullptr);
    FreeTexture(texture);
    FreeEntity(a);
    TEntityPtr camera = CreateCamera();
    RenderWorld();
    ASSERT_EQ(ScenePasses().size(), 1u);
    ASSERT_EQ(ScenePasses()[0].m_Drawn.size(), 1u);
    EXPECT_EQ(ScenePasses()[0].m_Drawn[0].m_Texture, texture.get());
}

TEST_F(Scene3DTest, OnlyWhatLiesInTheCamerasViewIsDrawn)
{
    // The camera at the origin looks along +z; at depth z the view spans x and y within about +-z.
    TEntityPtr camera = CreateCamera();
    struct TCase {
        const char* what;
        float x, y, z, scaleX, scaleY, scaleZ, yaw;
        bool drawn;
    };
    const TCase cases[] = {
        {"in front", 0, 0, 10, 1, 1, 1, 0, true},
        {"far to the right", 30, 0, 10, 1, 1, 1, 0, false},
        {"far above", 0, 40, 10, 1, 1, 1, 0, false},
        {"behind", 0, 0, -10, 1, 1, 1, 0, false},
        {"beyond the far plane", 0, 0, 2000, 1, 1, 1, 0, false},
        {"across the right edge", 10.5f, 0, 10, 1, 1, 1, 0, true},
        // A ground under the camera reaching behind it: corners behind the eye, the middle in view.
        {"a ground from behind to ahead", 0, -2, 0, 100, 0.1f, 100, 0, true},
        {"a wall beside and behind the eye", -30, 0, -5, 1, 10, 20, 0, false},
        // A thin wall from behind on the left, (-50, -10), to ahead on the right, (30, 10): its ends ahead lie
        // beyond the right edge, yet it crosses the view about 2 to 3.3 ahead.
        {"a wall from behind across the view", -10, 0, 0, 41.23f, 1, 0.1f, 14.04f, true},
    };
    for (const TCase& c : cases) {
        TEntityPtr cube = CreateCube();
        PositionEntity(cube, c.x, c.y, c.z);
        ScaleEntity(cube, c.scaleX, c.scaleY, c.scaleZ);
        RotateEntity(cube, 0, c.yaw, 0);
        RenderWorld();
        EXPECT_EQ(TrisRendered(), c.drawn ? 12 : 0) << c.what;
        FreeEntity(cube);
    }
}

TEST_F(Scene3DTest, ASkinnedMeshIsDrawnWhereItsPoseTakesItNotWhereItsBindPoseLies)
{
    // The arm stretched 20 along x, 5 ahead of the camera: its bind pose lies far to the right, out of view;
    // at frame 10 the joint has turned it to lie across the middle of the view.
    TEntityPtr camera = CreateCamera();
    TEntityPtr arm = MakeArm();
    ScaleEntity(arm, 20, 1, 1);
    PositionEntity(arm, 0, 0, 5);
    SetAnimTime(arm, 0);
    RenderWorld();
    EXPECT_EQ(TrisRendered(), 0) << "the bind pose is out of view";
    SetAnimTime(arm, 10);
    RenderWorld();
    EXPECT_EQ(TrisRendered(), 1) << "the turned arm is in view";
    // A copy posed out of view is not skinned at all.
    TEntityPtr copy = CopyEntity(arm);
    SetAnimTime(copy, 0);
    const float skinnedBefore = copy->m_SkinnedFrame;
    RenderWorld();
    EXPECT_EQ(TrisRendered(), 1);
    EXPECT_EQ(copy->m_SkinnedFrame, skinnedBefore);
}

TEST_F(Scene3DTest, AnEntitysSkinnedVerticesAtEachFrameAreAFreshSkinOfTheMeshAsItIsNow)
{
    TEntityPtr arm = MakeArm();
    const TMeshData& mesh = *arm->m_Mesh;
    const auto same = [&mesh](const std::vector<std::vector<TVertex>>& posed, float frame) {
        std::vector<std::vector<TVertex>> fresh;
        mesh.Skin(frame, fresh);
        if (posed.size() != fresh.size()) return false;
        for (size_t s = 0; s < fresh.size(); ++s)
            if (posed[s].size() != fresh[s].size() ||
                std::memcmp(posed[s].data(), fresh[s].data(), fresh[s].size() * sizeof(TVertex)) != 0)
                return false;
        return true;
    };
    // Frames one after another, a colour changed between two of them and at the same frame, then the mesh
    // grown by a vertex.
    const struct {
        float frame;
        int recolour;  // the vertex given a new colour first, or -1
        bool grow;
    } steps[] = {{5, -1, false}, {10, -1, false}, {10, 1, false}, {3, 2, false}, {7, -1, true}, {12, -1, false}};
    for (const auto& step : steps) {
        if (step.recolour >= 0) VertexColour(arm, 1, step.recolour, 10, 20, 30, 0.5f);
        if (step.grow) AddVertex(arm, 1, 0, 2, 0);
        SetAnimTime(arm, step.frame);
        EXPECT_TRUE(same(PosedVertices(*arm), step.frame)) << "frame " << step.frame;
    }
    EXPECT_FLOAT_EQ(PosedVertices(*arm)[0][1].m_Red, 10 / 255.0f);
    EXPECT_EQ(PosedVertices(*arm)[0].size(), 4u);
}

// Each skinned place and normal is the sum, joint by joint, of the vertex carried by the joint's skinning
// matrix times its weight, to the bit: the skin feeds collisions and picks as well as the frame.
TEST_F(Scene3DTest, SkinnedVerticesAreTheWeightedSumsOfTheJointsMatricesToTheBit)
{
    TEntityPtr mesh = CreateMesh();
    mesh->m_Kind = TEntity::ANIMMESH;
    const int surface = CreateSurface(mesh);
    const float places[][3] = {{1, 0, 0}, {1.3f, 1.7f, -0.2f}, {0.1f, -2.9f, 1.1f}, {-3.3f, 0.7f, 2.3f}};
    for (const auto& p : places) AddVertex(mesh, surface, p[0], p[1], p[2]);
    AddTriangle(mesh, surface, 0, 1, 2);
    TMeshData& data = *mesh->m_Mesh;
    for (size_t v = 0; v < data.m_Surfaces[0].m_Vertices.size(); ++v)
        data.m_Surfaces[0].m_Vertices[v].m_Normal = TVec3(0.3f * float(v) - 0.4f, 0.8f, 0.1f * float(v)).Normalised();
    // A turning, moving, scaled parent and its turning child; vertices 1 and 2 shared between them, vertex 3
    // carried by weights that sum to less than one.
    TJoint parent, child;
    parent.m_Name = "Parent";
    child.m_Name = "Child";
    child.m_Parent = 0;
    child.m_Position = {0.5f, 2, -1};
    for (int frame : {0, 7, 20}) {
        TJoint::TKey key;
        key.m_Frame = frame;
        key.m_Flags = 1 | 2 | 4;
        key.m_Position = {0.1f * float(frame), -0.3f, 0.7f};
        key.m_Scale = {1 + 0.01f * float(frame), 0.9f, 1.1f};
        key.m_Rotation = MatrixQuat(Rotation(3.0f * float(frame), 11.0f + float(frame), -7.0f));
        parent.m_Keys.push_back(key);
        key.m_Position = child.m_Position;
        key.m_Flags = 4;
        key.m_Rotation = MatrixQuat(Rotation(-5.0f, 2.0f * float(frame), 13.0f));
        child.m_Keys.push_back(key);
    }
    parent.m_Weights = {{0, 0, 1.0f}, {0, 1, 0.35f}, {0, 2, 0.8f}, {0, 3, 0.25f}};
    child.m_Weights = {{0, 1, 0.65f}, {0, 2, 0.2f}, {0, 3, 0.33f}};
    data.m_Joints = {parent, child};
    data.m_Frames = 20;
    data.PrepareBind();
    for (float frame : {0.0f, 3.5f, 7.0f, 12.25f, 19.0f}) {
        std::vector<std::vector<TVertex>> skinned;
        data.Skin(frame, skinned);
        std::vector<TMat4> pose;
        data.Pose(frame, pose);
        std::vector<TVec3> place(4), normal(4);
        for (size_t j = 0; j < data.m_Joints.size(); ++j) {
            const TMat4 skin = pose[j] * data.m_InverseBind[j];
            for (const TJoint::TWeight& w : data.m_Joints[j].m_Weights) {
                const TVertex& bind = data.m_Surfaces[0].m_Vertices[size_t(w.m_Vertex)];
                place[size_t(w.m_Vertex)] = place[size_t(w.m_Vertex)] + skin.Point(bind.m_Position) * w.m_Weight;
                normal[size_t(w.m_Vertex)] = normal[size_t(w.m_Vertex)] + skin.Vector(bind.m_Normal) * w.m_Weight;
            }
        }
        ASSERT_EQ(skinned.size(), 1u);
        ASSERT_EQ(skinned[0].size(), 4u);
        for (size_t v = 0; v < 4; ++v) {
            const TVec3 n = normal[v].Normalised();
            EXPECT_EQ(std::memcmp(&skinned[0][v].m_Position, &place[v], sizeof(TVec3)), 0) << "frame " << frame << ", vertex " << v;
            EXPECT_EQ(std::memcmp(&skinned[0][v].m_Normal, &n, sizeof(TVec3)), 0) << "frame " << frame << ", vertex " << v;
        }
    }
}
