// A match scene for the ball and camera tests: the program folder with its media, the null window, a time
// factor of 1 (one unit of velocity a step), and an engine with the pitch's lines and an active ball.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestSupport.h"

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Scene3D.h"

class TMatchSceneTest : public ::testing::Test {
protected:
    static constexpr int kGoalLine = 1000;
    static constexpr float kShrinkage = 0.3f;  // a ball radius of 4.5

    void SetUp() override
    {
        m_Old = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        gScreenWidth = 800;
        gScreenHeight = 600;
        m_Speed = cGameSpeed;
        m_Step = gUpdateStepMs;
        cGameSpeed = 100;
        gUpdateStepMs = 10;
        gMillisecs = 100000;
        gMatchMillisecs = 100000;
        m_Engine = std::make_shared<TMatchEngine>();
        gMatchEngine = m_Engine;
        m_Engine->cShrinkage = kShrinkage;
        m_Engine->pitchscale = 14;
        m_Engine->GoalLine1 = kGoalLine;
        m_Engine->GoalLine2 = -kGoalLine;
        m_Engine->SideLineL = -700;
        m_Engine->SideLineR = 700;
        m_Engine->PlayStatus = 1;
        m_Ball = TBall::Create(1);
    }
    void TearDown() override
    {
        TGameObject::FreeObjectsAll();
        gGameObjects.reset();
        gMatchEngine.reset();
        gCamera.reset();
        ClearCollisions();
        ClearWorld();
        CloseGraphics();
        cGameSpeed = m_Speed;
        gUpdateStepMs = m_Step;
        ChangeDir(m_Old);
    }

    std::string m_Old;
    double m_Speed = 0;
    int m_Step = 0;
    std::shared_ptr<TMatchEngine> m_Engine;
    TBallPtr m_Ball;
};
