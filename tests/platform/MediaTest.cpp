// The generated media through the scene kit: the player's joints and sequences, the horse's gallop, the sizes
// of goals, nets, boards and railings, the stadium's and flag's surfaces, and damaged copies refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "TestSupport.h"
#include "base/SettingsFiles.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Scene3D.h"

namespace {

class MediaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Old = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line.substr(0, line.find("\r\n"))); });
    }
    void TearDown() override
    {
        SetLogging(0);
        ClearWorld();
        CloseGraphics();
        ChangeDir(m_Old);
    }
    std::string m_Old;
    std::vector<std::string> m_Log;
};

int32_t ReadInt(const std::string& bytes, size_t at)
{
    int32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

void WriteInt(std::string& bytes, size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); }

// The place of the first chunk with the tag, searching inside chunks from `from`.
size_t Find(const std::string& bytes, const char* tag, size_t from = 0)
{
    size_t at = bytes.find(tag, from);
    return at == std::string::npos ? 0 : at;
}

} // namespace

TEST_F(MediaTest, ThePlayerHasHisJointsAndEverySequenceOnOneTimeline)
{
    TEntityPtr player = LoadAnimMesh("Media/Player/Player.b3d");
    ASSERT_NE(player, nullptr);
    EXPECT_LE(player->m_Triangles, 1500);
    EXPECT_GE(player->m_Frames, 1046);
    for (const char* joint : {"Head1", "Hips", "Neck", "Spine", "RightHand1", "LeftHand", "RightLeg", "LeftLeg1",
                              "RightToeBase", "LeftToeBase1"})
        EXPECT_NE(FindChild(player, joint), nullptr) << joint;
    // The ranges as the match cuts them, with their key frames; every one lies inside the timeline and moves
    // the body somewhere (a held pose for one-frame ranges).
    struct TRange {
        int first, last, key;
    };
    const TRange ranges[] = {{1, 1, 0},       {6, 35, 0},     {49, 64, 0},     {76, 90, 0},     {994, 1000, 0},
                             {1017, 1023, 0}, {149, 168, 0},  {179, 199, 0},   {209, 220, 11},  {221, 232, 11},
                             {249, 276, 27},  {277, 289, 0},  {290, 306, 16},  {307, 320, 0},   {324, 334, 10},
                             {335, 359, 0},   {269, 276, 0},  {355, 404, 49},  {431, 446, 0},   {459, 474, 15},
                             {524, 554, 0},   {574, 574, 0},  {587, 607, 0},   {622, 637, 0},   {647, 662, 0},
                             {722, 757, 0},   {762, 775, 13}, {776, 791, 0},   {792, 811, 19},  {812, 826, 0},
                             {827, 849, 22},  {850, 866, 0},  {867, 897, 0},   {917, 942, 0},   {1046, 1046, 0}};
    TEntityPtr head = FindChild(player, "Head1");
    for (const TRange& range : ranges) {
        SCOPED_TRACE(range.first);
        int seq = ExtractAnimSeq(player, range.first, range.last);
        EXPECT_LE(range.last, player->m_Frames);
        SetAnimTime(player, float(range.key), seq);
        EXPECT_FLOAT_EQ(player->m_PoseFrame, float(range.first + range.key));
        // The head stays above the ground and within reach of the body.
        float y = EntityY(head, 1);
        EXPECT_GT(y, 0);
        EXPECT_LT(y, 260);
    }
    EXPECT_EQ(ExtractAnimSeq(player, 1, 1), 36);
    // A cycle loops cleanly: its first and last frames are one pose.
    int run = ExtractAnimSeq(player, 49, 64);
    SetAnimTime(player, 0, run);
    TEntityPtr foot = FindChild(player, "LeftToeBase1");
    float startZ = EntityZ(foot, 1);
    SetAnimTime(player, 15, run);
    EXPECT_NEAR(EntityZ(foot, 1), startZ, 0.01);
    SetAnimTime(player, 7, run);
    EXPECT_GT(std::fabs(EntityZ(foot, 1) - startZ), 5);
    // He faces -z and stands on the ground; 180 cm and 75 kg come out about 2 yards (28 units) tall.
    float shrink = LoadVariable("Settings/Engine.ini", "cShrinkage", 0, 10);
    float height = MeshHeight(player) * 180 / MeshDepth(player) * shrink;
    EXPECT_NEAR(height, 28, 3);
    EXPECT_NEAR(75 / MeshWidth(player) * shrink, 180 / MeshDepth(player) * shrink, 0.01);
    // Unscaled, 500 ahead of the kit screen's camera (64 degrees across 800 by 600), he fills a third of it.
    const float seen = 2 * 500 * std::tan(32 * 3.14159265f / 180) * 600 / 800;
    EXPECT_NEAR(MeshHeight(player) / seen, 1.0f / 3, 0.03f);
    SetAnimTime(player, 0, 1);
    EXPECT_LT(EntityZ(FindChild(player, "LeftToeBase1"), 1), EntityZ(FindChild(player, "LeftLeg1"), 1));
}

TEST_F(MediaTest, TheModelsAreSizedForTheirScalesAndKeepTheirSurfaces)
{
    const float yard = LoadVariable("Settings/Engine.ini", "PitchWidth", 0, 10000) * 20 / 100;
    TEntityPtr goal = LoadMesh("Media/Pitch/GoalSquarePosts.b3d");
    TEntityPtr net = LoadMesh("Media/Pitch/GoalNet.b3d");
    ASSERT_TRUE(goal && net);
    EXPECT_NEAR(MeshWidth(goal) * 0.07f / yard, 8.3f, 0.3f);
    EXPECT_NEAR(MeshHeight(goal) * 0.07f / yard * 3, 8.2f, 0.5f);  // feet
    EXPECT_NEAR(MeshDepth(net) * 0.07f / yard, 2, 0.3f);
    TEntityPtr board = LoadMesh("Media/Stadiums/MyHoardings/hoarding.b3d");
    ASSERT_NE(board, nullptr);
    EXPECT_NEAR(MeshWidth(board), 200, 1);
    TEntityPtr railing = LoadMesh("Media/Horse/Railing.b3d");
    ASSERT_NE(railing, nullptr);
    EXPECT_NEAR(MeshWidth(railing), 120, 5);
    TEntityPtr horse = LoadAnimMesh("Media/Horse/Horse.b3d");
    ASSERT_NE(horse, nullptr);
    EXPECT_GE(horse->m_Frames, 55);
    EXPECT_LT(MeshWidth(horse), 48);
    int gallop = ExtractAnimSeq(horse, 14, 55);
    SetAnimTime(horse, 10, gallop);
    EXPECT_FLOAT_EQ(horse->m_PoseFrame, 24);
    // The stadium rings the pitch beyond the boards, and its seat surface is the one Engine.ini names.
    std::string name = LoadVariableString("Settings/Engine.ini", "Stadium");
    TEntityPtr stadium = LoadMesh("Media/Stadiums/" + name);
    ASSERT_NE(stadium, nullptr);
    int seat = std::stoi(LoadVariableString("Settings/Engine.ini", "SeatSurface"));
    ASSERT_LE(seat, CountSurfaces(stadium));
    EXPECT_GT(CountTriangles(stadium, seat), 50);
    float pitchHalfWidth = LoadVariable("Settings/Engine.ini", "PitchWidth", 0, 10000) * 10;
    EXPECT_GT(MeshWidth(stadium) * 0.6f / 2, pitchHalfWidth + 7 * yard);
    TEntityPtr flag = LoadMesh("Media/Pitch/Flag.b3d");
    ASSERT_NE(flag, nullptr);
    int cloth = std::stoi(LoadVariableString("Settings/Engine.ini", "FlagSurface"));
    ASSERT_LE(cloth, CountSurfaces(flag));
    EXPECT_GT(CountTriangles(flag, cloth), 0);
    for (const char* file : {"Media/Pitch/Cone.b3d", "Media/Pitch/Dome.b3d"}) {
        TEntityPtr marker = LoadMesh(file);
        ASSERT_NE(marker, nullptr) << file;
        EXPECT_NEAR(MeshHeight(marker) / yard, 0.4f, 0.15f) << file;
    }
}

TEST_F(MediaTest, ASphereDrivenIntoTheGeneratedNetAndPostListsItsContacts)
{
    TEntityPtr net = LoadMesh("Media/Pitch/GoalNet.b3d");
    TEntityPtr post = LoadMesh("Media/Pitch/GoalSquarePosts.b3d");
    ASSERT_TRUE(net && post);
    ScaleMesh(net, 0.07f, 0.07f, 0.07f);
    ScaleMesh(post, 0.07f, 0.07f, 0.07f);
    EntityType(net, 3);
    EntityType(post, 4);
    TEntityPtr ball = CreatePivot();
    EntityRadius(ball, 1.7f);
    EntityType(ball, 1);
    Collisions(1, 3, 2, 2);
    Collisions(1, 4, 2, 2);
    // Into the back of the net from the pitch side: stopped inside the goal.
    PositionEntity(ball, 0, 10, -20);
    UpdateWorld(0);
    PositionEntity(ball, 0, 10, 60);
    UpdateWorld(0);
    ASSERT_GE(CountCollisions(ball), 1);
    EXPECT_EQ(CollisionType(ball, 1), 3);
    EXPECT_EQ(CollisionEntity(ball, 1), net);
    EXPECT_LT(EntityZ(ball, 1), 28);
    EXPECT_LT(CollisionNZ(ball, 1), -0.9f);
    // Onto the post: its contact and a slide out of it.
    float postX = MeshWidth(post) / 2 - 1;
    ResetEntity(ball);
    PositionEntity(ball, postX, 10, -10);
    UpdateWorld(0);
    PositionEntity(ball, postX, 10, 0);
    UpdateWorld(0);
    bool hitPost = false;
    for (int i = 1; i <= CountCollisions(ball); ++i) hitPost = hitPost || (CollisionType(ball, i) == 4 && CollisionEntity(ball, i) == post);
    EXPECT_TRUE(hitPost);
    EXPECT_LT(EntityZ(ball, 1), -1);
    // After a reset the jump into the goal's mouth is no hit.
    ResetEntity(ball);
    PositionEntity(ball, 0, 10, 5);
    UpdateWorld(0);
    EXPECT_EQ(CountCollisions(ball), 0);
}

TEST_F(MediaTest, DamagedCopiesOfTheGeneratedModelsAreRefusedWithTheirReason)
{
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes("Media/Player/Player.b3d", bytes));
    const size_t tris = Find(bytes, "TRIS"), brus = Find(bytes, "BRUS"), mesh = Find(bytes, "MESH");
    const size_t vrts = Find(bytes, "VRTS");
    ASSERT_TRUE(tris && brus && mesh && vrts);
    const int vertices = int((ReadInt(bytes, vrts + 4) - 12) / 32);
    struct TCase {
        const char* m_Name;
        std::string m_Bytes;
        const char* m_Reason;
    };
    std::vector<TCase> cases;
    cases.push_back({"cut short", bytes.substr(0, bytes.size() / 2), "file shorter than its header says"});
    std::string vertex = bytes;
    WriteInt(vertex, tris + 12, vertices);  // the first triangle's first vertex
    cases.push_back({"a vertex index past the vertices", vertex, "triangle vertex out of range"});
    std::string brush = bytes;
    WriteInt(brush, tris + 8, 5);  // the triangles' brush
    cases.push_back({"a brush id out of range", brush, "triangle brush out of range"});
    std::string texture = bytes;
    WriteInt(texture, brus + 12 + 6 + 28, 3);  // the first brush's texture, where no texture exists
    cases.push_back({"a texture id out of range", texture, "brush texture out of range"});
    std::string longer = bytes;
    WriteInt(longer, mesh + 4, ReadInt(bytes, mesh + 4) + 100000);
    cases.push_back({"a chunk longer than its parent", longer, "chunk runs past its parent"});
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        ASSERT_TRUE(WriteFileBytes("Media/Player/Damaged.b3d", test.m_Bytes));
        m_Log.clear();
        EXPECT_EQ(LoadAnimMesh("Media/Player/Damaged.b3d"), nullptr);
        ASSERT_FALSE(m_Log.empty());
        EXPECT_NE(m_Log.back().find(test.m_Reason), std::string::npos) << m_Log.back();
    }
    DeleteFile("Media/Player/Damaged.b3d");
}
