// A headless match for the player tests: the engine with its tuning from the program folder, a pitch of
// known lines, two clubs of eleven starters and five substitutes in the default 4-4-2, their match players,
// and a ball that the test places by hand. Steps run the players' passes only, so the ball stays where it
// is put.
#pragma once
#include <gtest/gtest.h>

#include "../career/MatchSquads.h"
#include "TestSupport.h"
#include "base/UserIdentity.h"

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Scene3D.h"
#include "players/TPlayer.h"
#include "shell/AssetLoaders.h"
#include "shell/StartUpWiring3D.h"

class PlayerMatchTest : public ::testing::Test {
public:
    // World units per yard, and the pitch 100 by 140 yards.
    static constexpr float kYard = 14;

protected:
    TTempFolder m_UserFolder;
    std::string m_OldFolder;
    std::string m_OldUserFolder;
    std::shared_ptr<TBall> m_Ball;

    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_NULL);
        ResetInput();
        m_OldFolder = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        m_OldUserFolder = gUserFolder;
        gUserFolder = m_UserFolder.Path() + "/";
        ASSERT_TRUE(CreateDir(gUserFolder + "Images"));
        ASSERT_TRUE(CreateDir(gUserFolder + "Images/Temp"));
        gGameObjects.reset();
        gPlayerMesh = LoadMyAnimMesh("Media/Player/Player.b3d");
        ASSERT_TRUE(gPlayerMesh);
        HideEntity(gPlayerMesh);
        gPlayerCursorSprite = CreatePivot();
        gMillisecs = 100000;
        gMatchMillisecs = 100000;
        gUpdateStepMs = 16;
        cGameSpeed = 60;
        gMyPersonId = 0;
        gMyClubId = 0;

        gMatchEngine = std::make_shared<TMatchEngine>();
        TMatchEngine& e = *gMatchEngine;
        e.pitchscale = kYard;
        e.PitchWidth = 100 * kYard;
        e.PitchLength = 140 * kYard;
        e.SideLineL = int(-50 * kYard);
        e.SideLineR = int(50 * kYard);
        e.GoalLine1 = int(70 * kYard);
        e.GoalLine2 = int(-70 * kYard);
        e.PenBoxL = int(-22 * kYard);
        e.PenBoxR = int(22 * kYard);
        e.PenBoxD1 = int(52 * kYard);
        e.PenBoxD2 = int(-52 * kYard);
        e.GoalPostL = int(-4 * kYard);
        e.GoalPostR = int(4 * kYard);
        // Pushes strong enough that the least stick still starts a player: a step's push below 0.1 is lost.
        e.cMinAcceleration = 0.4f;
        e.cMaxAcceleration = 0.8f;
        e.PlayStatus = 1;
        e.matchstatus = 2;
        e.half = 1;
        e.quickmatch = 1;
        e.m_iAttackingTeam = 1;
        e.Club1 = MatchClub(10, MatchSquad(100));
        e.Club2 = MatchClub(20, MatchSquad(200));
        m_Ball = TBall::Create(1);
        ASSERT_TRUE(m_Ball);
        PlaceBall(0, 0);
    }

    void TearDown() override
    {
        TGameObject::FreeObjectsAll();
        gGameObjects.reset();
        if (gMatchEngine) {
            for (const auto& club : {gMatchEngine->Club1, gMatchEngine->Club2})
                if (club) club->ClearSquadList();
        }
        gMatchEngine.reset();
        m_Ball.reset();
        ClearWorld();
        gPlayerMesh.reset();
        gPlayerCursorSprite.reset();
        gUserFolder = m_OldUserFolder;
        ResetInput();
        ChangeDir(m_OldFolder);
    }

    // A match player for every starter of both sides; the substitutes get none.
    void CreatePlayers()
    {
        for (const auto& person : *gMatchEngine->Club1->l_Squad) CheckPersonGameObject(person, 1);
        for (const auto& person : *gMatchEngine->Club2->l_Squad) CheckPersonGameObject(person, 2);
    }

    // The ball lying still at (x, z) yards, its resting point the same.
    void PlaceBall(float xYards, float zYards)
    {
        PositionEntity(m_Ball->mesh, xYards * kYard, 0, zYards * kYard);
        if (m_Ball->meta_entity) PositionEntity(m_Ball->meta_entity, xYards * kYard, 0, zYards * kYard);
        m_Ball->vecVelocity.SetXYZ(0, 0, 0);
    }

    static TPlayerPtr Player(int personId) { return TPlayer::SelectPlayerById(personId); }

    // The body and the position a step leaves in the object's fields, which the engine's look-ups read.
    static void Place(const TPlayerPtr& player, float xYards, float zYards)
    {
        PositionEntity(player->mesh, xYards * kYard, 0, zYards * kYard);
        player->x = xYards * kYard;
        player->y = 0;
        player->z = zYards * kYard;
        player->vecVelocity.SetXYZ(0, 0, 0);
    }

    // One step of the players' passes at the fixed step.
    static void Step()
    {
        gMatchMillisecs += gUpdateStepMs;
        TPlayer::UpdatePlayerFundamentals();
        for (const TPlayerPtr& player : AllPlayers()) {
            player->Update();
            player->MoveAndGroove();
        }
    }

    static void Steps(int count)
    {
        for (int n = 0; n < count; ++n) Step();
    }
};
