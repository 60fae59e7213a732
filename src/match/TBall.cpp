// The match ball. Least bodies until its physics land: a white sphere still on the centre spot.
#include "match/TBall.h"

#include "match/MatchEngine.h"

std::shared_ptr<TBall> TBall::Create(int active)
{
    MatchLeastBody("TBall::Create");
    auto ball = std::make_shared<TBall>();
    ball->obType = 1;
    ball->m_bActiveBall = active;
    ball->radius = 15 * (gMatchEngine ? gMatchEngine->cShrinkage : 1.0f);
    ball->mesh = CreateSphere(16);
    ScaleEntity(ball->mesh, ball->radius, ball->radius, ball->radius);
    EntityType(ball->mesh, 1);
    EntityRadius(ball->mesh, ball->radius);
    PositionEntity(ball->mesh, 0, ball->radius, 0);
    NameEntity(ball->mesh, "Ball");
    ball->meta_entity = CreatePivot();
    ball->y = ball->radius;
    TGameObject::Register(ball);
    return ball;
}

std::shared_ptr<TBall> TBall::SelectActiveBall()
{
    if (!gGameObjects) return nullptr;
    for (const TGameObjectPtr& object : *gGameObjects)
        if (auto ball = std::dynamic_pointer_cast<TBall>(object); ball && ball->m_bActiveBall == 1) return ball;
    return nullptr;
}
