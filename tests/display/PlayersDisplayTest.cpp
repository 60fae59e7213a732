// Both squads on a real window: the match players built for a match in their composed kits, standing at
// their formation places in the stadium scene, kept as a picture in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>

#include "../career/MatchSquads.h"
#include "StadiumSetUp.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/KitColours.h"
#include "base/SettingsFiles.h"
#include "data/Kit.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "players/TPlayer.h"
#include "shell/AssetLoaders.h"
#include "shell/StartUpWiring3D.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

class PlayersDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display";
        m_Old = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        m_OldUserFolder = gUserFolder;
        gUserFolder = m_UserFolder.Path() + "/";
        ASSERT_TRUE(CreateDir(gUserFolder + "Images"));
        ASSERT_TRUE(CreateDir(gUserFolder + "Images/Temp"));
        SetGraphicsDriver(GRAPHICS_OPENGL);
        ASSERT_TRUE(Graphics(800, 600, false));
    }
    void TearDown() override
    {
        TGameObject::FreeObjectsAll();
        gGameObjects.reset();
        if (gMatchEngine)
            for (const auto& club : {gMatchEngine->Club1, gMatchEngine->Club2})
                if (club) club->ClearSquadList();
        gMatchEngine.reset();
        gPlayerMesh.reset();
        gPlayerCursorSprite.reset();
        ClearWorld();
        CloseGraphics();
        gUserFolder = m_OldUserFolder;
        if (!m_Old.empty()) ChangeDir(m_Old);
    }
    // An empty stadium with the player template loaded and hidden.
    static void BuildEmptyStadium(TStadiumScene& scene)
    {
        scene = BuildStadiumScene(0, 0);
        ASSERT_TRUE(gMatchEngine);
        gPlayerMesh = LoadMyAnimMesh("Media/Player/Player.b3d");
        ASSERT_TRUE(gPlayerMesh);
        HideEntity(gPlayerMesh);
    }
    // The same with a squad of its own for each of the two clubs.
    static void BuildStadiumWithTwoSquads(TStadiumScene& scene)
    {
        ASSERT_NO_FATAL_FAILURE(BuildEmptyStadium(scene));
        gMatchEngine->Club1 = MatchClub(10, MatchSquad(100));
        gMatchEngine->Club2 = MatchClub(20, MatchSquad(200));
    }
    TTempFolder m_UserFolder;
    std::string m_Old, m_OldUserFolder;
};

} // namespace

TEST_F(PlayersDisplayTest, BothSquadsStandAtTheirPlacesInTheirKits)
{
    TStadiumScene scene;
    ASSERT_NO_FATAL_FAILURE(BuildEmptyStadium(scene));
    TMatchEngine& e = *gMatchEngine;
    gPlayerCursorSprite = LoadMySprite("Media/Player/Cursor2.png", 2);
    e.PlayStatus = 1;
    e.matchstatus = 2;
    e.half = 1;
    e.m_iAttackingTeam = 1;
    e.PenBoxL = int(-22 * e.pitchscale);
    e.PenBoxR = int(22 * e.pitchscale);
    e.Club1 = MatchClub(10, MatchSquad(100));
    e.Club2 = MatchClub(20, MatchSquad(200));
    e.Club1->m_Kit[0] = TKit(2, 4, 30, 30, 4);
    e.Club1->m_Kit[3] = TKit(1, 8, 8, 0, 8);
    e.Club2->m_Kit[0] = TKit(1, 2, 2, 0, 2);
    e.Club2->m_Kit[3] = TKit(1, 21, 21, 0, 21);
    for (int side = 1; side <= 2; ++side) {
        const auto& club = side == 1 ? e.Club1 : e.Club2;
        int number = 1;
        for (const auto& person : *club->l_Squad) {
            person->m_SquadNumber = number++;
            person->m_Height = 175 + number % 4 * 5;
            person->m_Weight = 70 + number % 3 * 5;
            person->m_SkinCol = number % 5;
            person->m_HairCol = number % 7;
            for (int n = 1; n <= kAbilityCount; ++n) person->Ability(n) = 60;
        }
        club->m_Kit[0].CreateKit(side, 0);
        club->m_Kit[3].CreateKit(side, 3);
    }
    const auto ball = TBall::Create(1);
    PositionEntity(ball->mesh, 0, 0, 0);
    for (const auto& person : *e.Club1->l_Squad) CheckPersonGameObject(person, 1);
    for (const auto& person : *e.Club2->l_Squad) CheckPersonGameObject(person, 2);
    TPlayer::SetUpColoursAll();
    // Each at his formation place, facing the ball.
    for (const TPlayerPtr& player : AllPlayers()) {
        float x = 0, z = 0;
        player->GetClub()->m_Formation->GetPlayerXY(player->m_Person->m_SelectionNo, 0, 0, e.PitchWidth, e.PitchLength,
                                                    player->m_team == 2 ? 1 : 0, 0, x, z, e.formation);
        if (player->IsKeeper()) z = float(player->GetGoalZ(0)) * 0.9f;
        PositionEntity(player->mesh, x, 0, z);
        player->m_facing = int(-GetBearing(x, z, 0, 0));
        player->Draw();
        EXPECT_TRUE(player->m_KitTex) << player->m_Person->m_Id;
    }
    ASSERT_EQ(AllPlayers().size(), 22u);
    // The camera above the home side's back line, looking up the pitch over both squads.
    PositionEntity(scene.camera, 0, 14 * e.pitchscale, -52 * e.pitchscale);
    RotateEntity(scene.camera, 16, 0, 0);
    TPixmapPtr frame;
    for (int pass = 0; pass < 4; ++pass) {
        for (const TPlayerPtr& player : AllPlayers()) player->DoAnim();
        UpdateWorld(1);
        RenderWorld();
        if (pass == 3) frame = GrabPixmap(0, 0, 800, 600);
        Flip(0);
    }
    ASSERT_TRUE(frame);
    SavePixmapPNG(*frame, BinaryPath("PlayersInKits.png"));
    // Somewhere on the pitch the home side's shirt colour shows.
    int red = 0, green = 0, blue = 0, shirts = 0;
    GetKitColourRGB(4, red, green, blue);
    for (int y = 0; y < 600; y += 2)
        for (int x = 0; x < 800; x += 2) {
            const uint8_t* c = frame->PixelPtr(x, y);
            if (std::abs(c[0] - red) < 30 && std::abs(c[1] - green) < 30 && std::abs(c[2] - blue) < 30) ++shirts;
        }
    EXPECT_GT(shirts, 20);
    FreeStadiumScene(scene);
}

namespace {

// A pixel of the template deep inside an area of the given marker colour, away from the edges a JPEG blurs.
bool InsideMarker(const TPixmap& kit, int red, int green, int blue, int& atX, int& atY)
{
    for (int y = 3; y < kit.Height() - 3; ++y)
        for (int x = 3; x < 256 - 3; ++x) {
            bool inside = true;
            for (int dy = -3; dy <= 3 && inside; ++dy)
                for (int dx = -3; dx <= 3 && inside; ++dx) {
                    const uint8_t* p = kit.PixelPtr(x + dx, y + dy);
                    inside = p[0] == red && p[1] == green && p[2] == blue;
                }
            if (inside) {
                atX = x, atY = y;
                return true;
            }
        }
    return false;
}

bool NearColour(const TTexturePtr& texture, int x, int y, int colour)
{
    int red = 0, green = 0, blue = 0;
    GetKitColourRGB(colour, red, green, blue);
    const uint8_t* p = texture && texture->m_Pixmap ? texture->m_Pixmap->PixelPtr(x, y) : nullptr;
    return p && std::abs(p[0] - red) < 16 && std::abs(p[1] - green) < 16 && std::abs(p[2] - blue) < 16;
}

} // namespace

// In a window the work set for a creation's wait (the loading frame that shows the new player) runs once in
// that wait, with his side already set and before he joins the match, and the wait still lasts 50 ms; no
// player made, no work run. A club's pass draws its frames so, at least one for each new player.
TEST_F(PlayersDisplayTest, ANewPlayersLoadingFrameIsDrawnInsideTheWaitAfterHisCreation)
{
    TStadiumScene scene;
    ASSERT_NO_FATAL_FAILURE(BuildStadiumWithTwoSquads(scene));
    TMatchEngine& e = *gMatchEngine;
    struct TSeen {
        TPersonPtr m_Person;
        int m_Runs = 0, m_Team = 0;
        bool m_Joined = false;
    };
    for (const TPersonPtr& person : *e.Club1->l_Squad) {
        SCOPED_TRACE(person->m_Id);
        TSeen seen{person};
        TPlayer::SetCreationPauseWork(
            [](void* context) {
                auto* s = static_cast<TSeen*>(context);
                ++s->m_Runs;
                s->m_Team = s->m_Person->m_Player ? s->m_Person->m_Player->m_team : -1;
                for (const TPlayerPtr& player : AllPlayers()) s->m_Joined |= player == s->m_Person->m_Player;
            },
            &seen);
        const int64_t start = MilliSecs();
        CheckPersonGameObject(person, 1);
        const int64_t elapsed = MilliSecs() - start;
        TPlayer::SetCreationPauseWork(nullptr, nullptr);
        if (person->m_SelectionNo < 11) {
            EXPECT_EQ(seen.m_Runs, 1);
            EXPECT_EQ(seen.m_Team, 1);
            EXPECT_FALSE(seen.m_Joined);
            EXPECT_GE(elapsed, 50);
        } else {
            EXPECT_EQ(seen.m_Runs, 0);
        }
    }
    const long long flips = FlipCount();
    e.Club2->CheckGameObjects(2);
    EXPECT_GE(FlipCount() - flips, 11);
    EXPECT_EQ(AllPlayers().size(), 22u);
    FreeStadiumScene(scene);
}

// In a window each player is composed while the next ones are made, and each creation still pauses 50 ms;
// a kit changed in between (the keeper's, repainted against the rival's shirt) is worn as it is at the end.
TEST_F(PlayersDisplayTest, KitsComposedWhilePlayersAreMadeAreTheKitsWorn)
{
    TStadiumScene scene;
    ASSERT_NO_FATAL_FAILURE(BuildStadiumWithTwoSquads(scene));
    TMatchEngine& e = *gMatchEngine;
    e.Club1->m_Kit[0] = TKit(2, 4, 4, 30, 4);
    e.Club1->m_Kit[3] = TKit(2, 2, 2, 0, 2);  // the rival's shirt colour: repainted 23 and 13
    e.Club2->m_Kit[0] = TKit(1, 2, 2, 0, 2);
    e.Club2->m_Kit[3] = TKit(1, 21, 21, 0, 21);
    for (int side = 1; side <= 2; ++side) {
        const auto& club = side == 1 ? e.Club1 : e.Club2;
        club->m_Kit[0].CreateKit(side, 0);
        club->m_Kit[3].CreateKit(side, 3);
    }
    for (int side = 1; side <= 2; ++side)
        for (const auto& person : *(side == 1 ? e.Club1 : e.Club2)->l_Squad) {
            const int64_t start = MilliSecs();
            CheckPersonGameObject(person, side);
            if (person->m_SelectionNo < 11) {
                EXPECT_GE(MilliSecs() - start, 50) << person->m_Id;
            }
        }
    TPlayer::SetUpColoursAll();
    ASSERT_EQ(AllPlayers().size(), 22u);

    const TPixmapPtr styleTwo = LoadMyPixmap("Media/Player/MyKit2.png");
    const TPixmapPtr styleOne = LoadMyPixmap("Media/Player/MyKit1.png");
    ASSERT_TRUE(styleTwo && styleOne);
    int x2 = 0, y2 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(InsideMarker(*styleTwo, 255, 0, 0, x2, y2));
    ASSERT_TRUE(InsideMarker(*styleOne, 255, 0, 0, x1, y1));
    for (const TPlayerPtr& player : AllPlayers()) {
        SCOPED_TRACE(player->m_Person->m_Id);
        ASSERT_TRUE(player->m_KitTex);
        if (player->m_team == 1 && player->IsKeeper()) EXPECT_TRUE(NearColour(player->m_KitTex, x1, y1, 23));
        else if (player->m_team == 1) EXPECT_TRUE(NearColour(player->m_KitTex, x2, y2, 4));
        else if (player->IsKeeper()) EXPECT_TRUE(NearColour(player->m_KitTex, x1, y1, 21));
        else EXPECT_TRUE(NearColour(player->m_KitTex, x1, y1, 2));
    }
    FreeStadiumScene(scene);
}
