// The match ball: construction, the per-step update (set pieces, distance to goal, the keeper's hold), the
// flight with its collisions, friction, curl, limits, gravity and bounces, the predicted landing point, and
// its drawing.
#include "match/TBall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "career/MatchReport.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "gui/CheckBox.h"
#include "match/MatchEngine.h"
#include "match/TWeather.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "shell/AssetLoaders.h"
#include "shell/GadgetHandles.h"

namespace {

const double kPi = 3.14159265358979323846;
int gBallCounter = 1;
// The turn of the ball cursor, shared by every ball.
float gCursorAngle = 0;

// Collision types the ball meets.
enum { kTypeNet = 3, kTypePost = 4, kTypeStadium = 5, kTypeWall = 8, kTypeCone = 9 };

double Radians(double degrees) { return degrees * kPi / 180.0; }
float Tf() { return float(GetTimeFactor()); }
int PlayStatus() { return gMatchEngine ? gMatchEngine->PlayStatus : 0; }
bool ViewingReplay() { return gMatchEngine && gMatchEngine->matchstatus == 7; }

// Scales (x, z) back so that the length s becomes the cap c.
void CapHorizontal(double& x, double& z, double s, double c)
{
    if (s <= c || s <= 0) return;
    x += (x / s) * (c - s);
    z += (z / s) * (c - s);
}

} // namespace

TBallPtr TBall::Create(int active)
{
    auto ball = std::make_shared<TBall>();
    ball->LoadTuning();
    ball->m_Id = gBallCounter++;
    ball->obType = 1;
    const float shrinkage = gMatchEngine ? gMatchEngine->cShrinkage : 1.0f;
    const float r = 15 * shrinkage;
    ball->radius = r;

    ball->mesh = CreateSphere(16);
    ScaleEntity(ball->mesh, r, r, r);
    EntityType(ball->mesh, 1);
    EntityRadius(ball->mesh, r);
    PositionEntity(ball->mesh, 0, r, 0);
    EntityColour(ball->mesh, 255, 255, 255);
    EntityShininess(ball->mesh, 0);
    NameEntity(ball->mesh, "Ball");

    const bool indoor = gMatchEngine && gMatchEngine->fixture && gMatchEngine->fixture->m_MatchType == 6;
    if (indoor) {
        EntityColour(ball->mesh, 175, 210, 0);
    } else {
        std::string skin = "Media/Ball/Ball_Snow.png";
        if (!gMatchEngine || gMatchEngine->weathertype != 3) {
            static const char* const kSkins[4] = {"Media/Ball/Ball_Yellow.png", "Media/Ball/Ball_Black.png",
                                                  "Media/Ball/Ball_Red.png", "Media/Ball/Ball_Blue.png"};
            skin = kSkins[Rand(1, 4) - 1];
        }
        ball->m_Tex = LoadMyTexture(skin, TEXTURE_COLOUR | TEXTURE_MIPMAPPED);
        if (ball->m_Tex) EntityTexture(ball->mesh, ball->m_Tex);
    }

    const float cursorAlpha = float(GetDbInt("opmatchballcursor", "matchoptions", 1)) / 100;
    auto flatSprite = [](const std::string& path, float scale, int order) {
        TEntityPtr sprite = LoadMySprite(path, 2);
        if (!sprite) return sprite;
        SpriteViewMode(sprite, 2);
        RotateEntity(sprite, 90, 0, 0);
        ScaleEntity(sprite, scale, scale, scale);
        if (order) EntityOrder(sprite, order);
        return sprite;
    };
    ball->shadow = flatSprite("Media/Ball/Shadow.png", 3 * r * shrinkage, 2);
    EntityColour(ball->shadow, 0, 80, 0);
    ball->bounceMarker = flatSprite("Media/Ball/Bounce.png", 2 * r, 2);
    EntityColour(ball->bounceMarker, 255, 255, 0);
    EntityAlpha(ball->bounceMarker, cursorAlpha);
    HideEntity(ball->bounceMarker);
    ball->cursor = flatSprite("Media/Ball/Cursor1.png", 15 * r, 2);
    if (gMatchEngine && gMatchEngine->weathertype == 3)
        EntityColour(ball->cursor, 255, 255, 0);
    else
        EntityColour(ball->cursor, 255, 255, 255);
    EntityAlpha(ball->cursor, cursorAlpha);
    HideEntity(ball->cursor);
    ball->tenyardzone = flatSprite("Media/Player/Cursor1.png", 230, 0);
    EntityColour(ball->tenyardzone, 100, 255, 0);
    EntityAlpha(ball->tenyardzone, 0);

    ball->meta_entity = CreatePivot();
    ball->mass = (2 * r) * (2 * r) * (2 * r);
    ball->m_bActiveBall = active;
    if (active == 0)
        PositionEntity(ball->mesh, ScaleByPitch(float(Rand(-20, 20))), r, ScaleByPitch(float(Rand(-20, 20))));
    TGameObject::Register(ball);
    WriteLog("BallCreated:" + std::to_string(ball->m_Id));
    return ball;
}

void TBall::LoadTuning()
{
    const std::string file = "Settings/Engine.ini";
    TopSpeed = LoadVariable(file, "TopSpeed", 10, 100);
    Gravity = LoadVariable(file, "Gravity", 0.5f, 0.9f);
    AirFriction = LoadVariable(file, "AirFriction", 0.01f, 0.9f);
    GroundFriction = LoadVariable(file, "GroundFriction", 0.01f, 0.9f);
    BounceCoRest = LoadVariable(file, "Bounce", 0.1f, 0.9f);
    cShotTrajectory = LoadVariable(file, "ShotTrajectory", 0, 30);
    cLobTrajectory = LoadVariable(file, "LobTrajectory", 0, 30);
    cPassTrajectory = LoadVariable(file, "PassTrajectory", 0, 30);
    cShotPace = LoadVariable(file, "ShotPace", 0.1f, 10);
    cLobPace = LoadVariable(file, "LobPace", 0.1f, 10);
    cPassPace = LoadVariable(file, "PassPace", 0.1f, 10);
    cKnockPower = LoadVariable(file, "KnockPower", 1, 20);
    cCurlTime = int(LoadVariable(file, "CurlTime", 100, 1500));
    cCurlMax = LoadVariable(file, "CurlMax", 0, 50);
    cCurlInc = LoadVariable(file, "CurlInc", 0, 10);
    cTouchingFeetWithBall = LoadVariable(file, "cTouchingFeetWithBall", 0.1f, 2);
    cTouchingFeetWithOutBall = LoadVariable(file, "cTouchingFeetWithOutBall", 0.1f, 2);
    cTouchingHead = LoadVariable(file, "cTouchingHead", 0.1f, 2);
    cTouchingHands = LoadVariable(file, "cTouchingHands", 0.1f, 2);
    cDribblePower = LoadVariable(file, "DribblePower", 0.1f, 10);
    cMaxAbilityError = LoadVariable(file, "cMaxAbilityError", 0.1f, 10);
}

TBallPtr TBall::SelectActiveBall()
{
    if (!gGameObjects) return nullptr;
    for (const TGameObjectPtr& object : *gGameObjects) {
        if (object->obType != 1) continue;
        auto ball = std::dynamic_pointer_cast<TBall>(object);
        if (ball && ball->m_bActiveBall == 1) return ball;
    }
    return nullptr;
}

int TBall::Kill()
{
    m_bActiveBall = 0;
    if (m_iHeld) {
        m_iHeld = 0;
        vecVelocity.SetXYZ(0, 0, 0);
    }
    return 0;
}

int TBall::ResetJumpSpots()
{
    m_iJumpSpotX = m_iJumpSpotZ = 0;
    m_iDiveSpotX = m_iDiveSpotZ = 0;
    return 0;
}

int TBall::Smooth(float targetX, float targetY, float targetZ, float k)
{
    if (!m_bActiveBall) return 0;
    const float step = k * Tf();
    const float bx = GetX(), by = GetY(), bz = GetZ();
    PositionEntity(mesh, bx + (targetX - bx) * step, by + (targetY - by) * step, bz + (targetZ - bz) * step);
    ResetEntity(mesh);
    return 0;
}

int TBall::UpdateBallRotation(float speed, float heading)
{
    xrot = int(float(xrot) + speed);
    yrot = int(-(heading + 90));
    if (!m_iHeld) RotateEntity(mesh, float(xrot), float(yrot), float(zrot));
    return 0;
}

void TBall::Update()
{
    if (!m_bActiveBall) return;
    m_bSetPieceReady = CheckSetPiece();
    if (gMatchEngine) {
        const TMatchEngine& engine = *gMatchEngine;
        const int side = engine.m_iAttackingTeam, half = engine.half;
        int line = 0;
        bool known = true;
        if (side == 1 && (half == 1 || half == 3)) line = engine.GoalLine1;
        else if (side == 1 && half == 2) line = engine.GoalLine2;
        else if (side == 2 && half == 1) line = engine.GoalLine2;
        else if (side == 2 && (half == 2 || half == 3)) line = engine.GoalLine1;
        else known = false;
        if (known && engine.pitchscale != 0)
            m_iDistToAttackersGoal = int(GetDistance2D(GetX(), GetZ(), 0, float(line)) / engine.pitchscale);
    }
    UpdateBallPosition();
}

int TBall::UpdateBallPosition()
{
    if (!m_iControlledBy || PlayStatus() == 8) return 0;
    std::shared_ptr<TPlayer> player = TPlayer::SelectPlayerById(m_iControlledBy);
    if (!player) return 0;
    const TPlayer& p = *player;
    const int wanted = p.MyAnimSeq;
    const int playing = AnimSeq(p.mesh);
    if (wanted == p.CANIM_THROWLIFT || wanted == p.CANIM_GK_JUMP || wanted == p.CANIM_GK_DIVE_R ||
        wanted == p.CANIM_GK_DIVE_L || wanted == p.CANIM_GK_DIVEGETUP_R || wanted == p.CANIM_GK_DIVEGETUP_L ||
        wanted == p.CANIM_GK_CATCH_LOW) {
        AttachBallToHand(*player, 2);
        m_iHeld = gMillisecs;
    } else if (wanted == p.CANIM_GK_THROW) {
        AttachBallToHand(*player, 1);
        m_iHeld = gMillisecs;
    } else if (player->CheckKeeperHoldingBall()) {
        const bool withBall = playing == p.CANIM_GK_BALLWALK || playing == p.CANIM_GK_BALLSTAND;
        AttachBallToHand(*player, withBall ? 2 : 1);
        if (m_iHeld == 0) m_iHeld = gMillisecs;
    } else if (playing == p.CANIM_THROWLIFT) {
        AttachBallToHand(*player, 2);
        m_iHeld = gMillisecs;
    }
    return 0;
}

int TBall::AttachBallToHand(TPlayer& player, int mode)
{
    float targetX = 0, targetZ = 0;
    const TEntityPtr& left = player.m_LeftHand;
    const TEntityPtr& right = player.m_RightHand;
    const float leftX = EntityX(left, 1), leftZ = EntityZ(left, 1);
    const float rightX = EntityX(right, 1), rightZ = EntityZ(right, 1);
    if (mode == 0) targetX = leftX, targetZ = leftZ;
    else if (mode == 1) targetX = rightX, targetZ = rightZ;
    else if (mode == 2) targetX = (leftX + rightX) / 2, targetZ = (leftZ + rightZ) / 2;
    const float targetY = EntityY(right, 1);
    if (GetDistance2D(GetX(), GetZ(), targetX, targetZ) > 5 || std::fabs(GetY() - targetY) > 7.5f) {
        Smooth(targetX, targetY, targetZ, 0.75f);
    } else {
        PositionEntity(mesh, targetX, targetY, targetZ);
        ResetEntity(mesh);
    }
    // A keeper reaching back over his line never takes the ball across it.
    if (gMatchEngine) {
        const float z = std::clamp(GetZ(), float(gMatchEngine->GoalLine2), float(gMatchEngine->GoalLine1));
        if (z != GetZ()) {
            PositionEntity(mesh, GetX(), GetY(), z);
            ResetEntity(mesh);
        }
    }
    m_fCurlAmount = 0;
    m_iCurlCountDown = 0;
    return 0;
}

int TBall::AttachBallToHead(TPlayer& player, float f)
{
    (void)f;
    WriteLog("AttachBallToHead");
    if (AnimSeq(player.mesh) != player.CANIM_DIVINGHEADER && !player.PlayerThrowing()) player.JumpHeader2();
    return 0;
}

void TBall::MoveAndGroove()
{
    const float tf = Tf();
    const double s0 = GetSpeed();
    bool postHit = false;

    // Contacts of the last world update: the summed normal, made unit length, reflects the velocity once.
    if (!ViewingReplay()) {
        double nx = 0, ny = 0, nz = 0, e = 0;
        const int contacts = CountCollisions(mesh);
        for (int i = 1; i <= contacts; ++i) {
            nx += CollisionNX(mesh, i);
            ny += CollisionNY(mesh, i);
            nz += CollisionNZ(mesh, i);
            const int type = CollisionType(mesh, i);
            if (type == kTypePost) {
                e = 0.8;
                postHit = true;
            } else if (type == kTypeNet && e == 0) {
                e = PlayStatus() == 8 ? std::clamp(s0 * 0.005, 0.1, 0.5) : 0.3;
            } else if ((type == kTypeWall || type == kTypeStadium || type == kTypeCone) && e == 0) {
                e = 0.6;
            }
        }
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (e > 0 && length > 0) {
            nx /= length, ny /= length, nz /= length;
            const double vx = vecVelocity.X, vy = vecVelocity.Y, vz = -vecVelocity.Z;
            const double dot = vx * nx + vy * ny + vz * nz;
            vecVelocity.X = e * (vx - 2 * dot * nx);
            vecVelocity.Y = e * (vy - 2 * dot * ny);
            vecVelocity.Z = -e * (vz - 2 * dot * nz);
        }
    }

    if (postHit && gMatchEngine) {
        TMatchEngine& engine = *gMatchEngine;
        if (engine.PlayStatus == 1) {
            PlaySound(engine.soundOoh, engine.channelCrowd3);
            if (m_iControlledBy == 0) PlaySound(engine.soundPost, engine.channelBall);
        }
        std::shared_ptr<TPlayer> kicker = engine.half == 3 ? nullptr : TPlayer::SelectPlayerById(m_iLastKickedBy);
        if (kicker && kicker->m_Person) {
            const int ballSide = GetX() > 0 ? 1 : (GetX() < 0 ? -1 : 0);
            // Reported only for the post on the side the kicker's shooting direction names.
            if (engine.matchreport && ballSide != 0 && kicker->GetShootingDirection() == ballSide) {
                engine.matchreport->AddEvent(11, engine.matchmin, engine.matchscore1, engine.matchscore2,
                                             m_iLastKickedBy, m_iAssistedBy, m_iPassCount, m_iLastKickType,
                                             m_iLastKickPower, int(kicker->m_DistanceToOppGoalWhenKicked));
            }
            kicker->m_Person->AddAbility(2, 0.25f);
            if (std::fabs(m_fCurlAmount) >= 0.2f * cCurlMax) kicker->m_Person->AddAbility(9, 0.5f);
        }
    }

    direction = GetMyDirection();
    const double s = GetSpeed();

    double f = GroundFriction;
    if (gMatchEngine && gMatchEngine->weather && gMatchEngine->weather->doingweather)
        f *= gMatchEngine->weathertype == 3 ? 1.3 : 1.1;
    if (m_iControlledBy) f *= 0.5;
    if (GetY() - radius > 0) f = AirFriction;

    if (m_bActiveBall) {
        if (gMillisecs > m_iCurlCountDown + cCurlTime) {
            m_iBallQuickPassId = 0;
            // A curl within cCurlInc of nothing keeps what it has.
            if (m_fCurlAmount > cCurlInc) m_fCurlAmount -= (cCurlInc / 10) * tf;
            else if (m_fCurlAmount < -cCurlInc) m_fCurlAmount += (cCurlInc / 10) * tf;
        }
        if (m_fCurlAmount != 0) {
            m_fCurlAmount = std::clamp(m_fCurlAmount, -cCurlMax, cCurlMax);
            direction += m_fCurlAmount * tf;
            NormaliseAngle(direction);
            vecVelocity.X = std::cos(Radians(direction)) * s;
            vecVelocity.Z = std::sin(Radians(direction)) * s;
        }
    }

    if (s < 10) f = f * s / 10;
    if (s > 0) {
        vecVelocity.X -= (vecVelocity.X / s) * f * tf;
        vecVelocity.Z -= (vecVelocity.Z / s) * f * tf;
    }

    double cap = TopSpeed;
    if (m_iLastKickType == 2 || m_iLastKickType == 3 || (m_iLastKickType >= 5 && m_iLastKickType <= 7)) cap *= 0.85;
    else if (m_iLastKickType == 4) cap *= 0.75;
    if (postHit) cap = s0 * 0.8;
    CapHorizontal(vecVelocity.X, vecVelocity.Z, s, cap);
    if (std::fabs(vecVelocity.Y) > cap) vecVelocity.Y = vecVelocity.Y > 0 ? cap : -cap;

    if (vecVelocity.X > -0.1 && vecVelocity.X < 0.1) vecVelocity.X = 0;
    if (vecVelocity.Z > -0.1 && vecVelocity.Z < 0.1) vecVelocity.Z = 0;

    if (gDebug && KeyDown(KEY_LCONTROL)) {
        if (KeyDown('U')) vecVelocity.Z = -5;
        if (KeyDown('J')) vecVelocity.Z = 5;
        if (KeyDown('H')) vecVelocity.X = -5;
        if (KeyDown('K')) vecVelocity.X = 5;
    }
    if (m_iHeld) vecVelocity.SetXYZ(0, 0, 0);

    TranslateEntity(mesh, float(vecVelocity.X * tf), float(vecVelocity.Y * tf), float(-vecVelocity.Z * tf), 1);

    const float bottom = GetY() - radius;
    if (bottom > 0) {
        vecVelocity.Y -= Gravity * tf;
    } else if (bottom < 0) {
        PositionEntity(mesh, GetX(), radius, GetZ());
        vecVelocity.Y = -vecVelocity.Y * BounceCoRest;
        if (gMatchEngine) {
            // Hard bounces are played at full volume.
            const float volume = gEffectsVolume < 5 ? 0.0f : std::min(1.0f, float(vecVelocity.Y / 2));
            SetChannelVolume(gMatchEngine->channelBall, volume);
            PlaySound(gMatchEngine->soundBounce, gMatchEngine->channelBall);
        }
        CheckTargetBounce();
    }

    UpdateBallRotation(float(s), direction);
    UpdateMetaEntity();
}

int TBall::UpdateMetaEntity()
{
    ResetJumpSpots();
    const float bx = GetX(), by = GetY(), bz = GetZ();
    PositionEntity(meta_entity, bx, by, bz);

    if (m_iControlledBy) {
        if (std::shared_ptr<TPlayer> player = TPlayer::SelectPlayerById(m_iControlledBy)) {
            const double q = player->GetSpeed();
            TranslateEntity(meta_entity, float(player->vecVelocity.X * q / 2), by,
                            float(-player->vecVelocity.Z * q / 2), 1);
            return 0;
        }
    }

    double vx = vecVelocity.X, vy = vecVelocity.Y, vz = vecVelocity.Z;
    if (by - radius < 1 && vy < 0.5) {
        const double s = std::sqrt(vx * vx + vz * vz);
        TranslateEntity(meta_entity, float(vx * s * 0.65), 0, float(-vz * s * 0.65), 1);
        return 0;
    }

    const float tf = Tf();
    // Jump and dive heights are ball diameters above the ground.
    const float depth = 2 * radius;
    double px = bx, py = by, pz = bz;
    bool stop = false;
    while (!stop) {
        const double s = std::sqrt(vx * vx + vz * vz);
        // A speed that is not a number never settles.
        if (!std::isfinite(s) || !std::isfinite(vy)) break;
        double g = GroundFriction;
        if (py - radius > 0) {
            vy -= Gravity * tf;
            g = AirFriction;
        } else {
            py = radius;
            vy = -vy * BounceCoRest;
            if (std::fabs(vy) < 0.25) vy = 0;
            if (vy > 0.5) stop = true;
        }
        const double h = py - radius;
        if (h > 1.4 * depth) m_iJumpSpotX = int(px), m_iJumpSpotZ = int(pz);
        if (h > 0.7 * depth) m_iDiveSpotX = int(px), m_iDiveSpotZ = int(pz);
        if (s > 0) {
            vx -= (vx / s) * g * tf;
            vz -= (vz / s) * g * tf;
        } else {
            stop = true;
        }
        if (s > TopSpeed) CapHorizontal(vx, vz, s, TopSpeed);
        if (s < 0.5) stop = true;
        px += vx * tf;
        py += vy * tf;
        pz -= vz * tf;
    }
    PositionEntity(meta_entity, float(px), float(py), float(pz));
    return 0;
}

void TBall::Draw()
{
    const float tf = Tf();
    if (std::fabs(m_fCurlAmount) > 0.1f) {
        gCursorAngle -= 5 * m_fCurlAmount * tf;
        if (gCursorAngle < 0) gCursorAngle = 359;
        if (gCursorAngle > 359) gCursorAngle = 0;
    }
    const bool replay = ViewingReplay();
    const float bx = GetX(), bz = GetZ();
    if (!replay) {
        RotateEntity(cursor, 90, gCursorAngle, 0);
        PositionEntity(cursor, bx, 1, bz);
        if (PlayStatus() == 5) {
            tenyardzone_alpha = std::min(0.15f, tenyardzone_alpha + 0.01f * tf);
            PositionEntity(tenyardzone, float(m_iSetPieceX), 1, float(m_iSetPieceZ));
        } else {
            tenyardzone_alpha = std::max(0.0f, tenyardzone_alpha - 0.01f * tf);
        }
    } else {
        tenyardzone_alpha = 0;
    }
    EntityAlpha(tenyardzone, tenyardzone_alpha);

    bool offPitch = false;
    if (gMatchEngine) {
        const float margin = ScaleByPitch(2);
        const TMatchEngine& engine = *gMatchEngine;
        offPitch = bx < engine.SideLineL - margin || bx > engine.SideLineR + margin || bz < engine.GoalLine2 - margin ||
                   bz > engine.GoalLine1 + margin;
    }
    if (!m_bActiveBall || replay || offPitch)
        HideEntity(cursor);
    else
        ShowEntity(cursor);

    PositionEntity(shadow, bx, 2, bz);
    if (GetY() > 40 && !replay) {
        PositionEntity(bounceMarker, GetMetaX(), 2, GetMetaZ());
        ShowEntity(bounceMarker);
    } else {
        HideEntity(bounceMarker);
    }
}

void TBall::DoText()
{
    if (!ViewingReplay() || !gh_matchreplaycampanel_chk_names || !gh_matchreplaycampanel_chk_names->gTicked) return;
    DrawText(m_sReplayText, GetScreenX() + 15, GetScreenY());
}

void TBall::FreeObjectSpecifics()
{
    for (TEntityPtr* sprite : {&bounceMarker, &tenyardzone}) {
        if (*sprite) {
            FreeEntity(*sprite);
            sprite->reset();
        }
    }
    if (m_Tex) {
        FreeTexture(m_Tex);
        m_Tex.reset();
    }
}

int TBall::GetShootingDirection()
{
    const float heading = GetMyDirection();
    if (GetSpeed() == 0) return 0;
    return heading >= 180 ? 1 : -1;
}

int TBall::BallInBox()
{
    if (!gMatchEngine) return 0;
    return gMatchEngine->SpotInBox(GetX(), GetZ()) ? 1 : 0;
}

// The touches, kicks, set-piece rules, replay frames and drill targets come later: each logs once and
// changes nothing.
int TBall::Dribble(TPlayer&, int) { return MatchLeastBody("TBall::Dribble"); }
int TBall::Deflect(TPlayer&) { return MatchLeastBody("TBall::Deflect"); }
int TBall::Chest(TPlayer&) { return MatchLeastBody("TBall::Chest"); }
int TBall::Parry(TPlayer&) { return MatchLeastBody("TBall::Parry"); }
int TBall::DoSaveEvent(TPlayer&) { return MatchLeastBody("TBall::DoSaveEvent"); }
int TBall::CatchIt(TPlayer&) { return MatchLeastBody("TBall::CatchIt"); }
int TBall::Kick(TPlayer&, int, int) { return MatchLeastBody("TBall::Kick"); }
int TBall::CheckOffside(TPlayer&) { return MatchLeastBody("TBall::CheckOffside"); }
int TBall::CheckSetPieceFoul(TPlayer&) { return MatchLeastBody("TBall::CheckSetPieceFoul"); }
int TBall::DoKickSkillCheck(TPlayer&) { return MatchLeastBody("TBall::DoKickSkillCheck"); }
int TBall::CheckCross(TPlayer&) { return MatchLeastBody("TBall::CheckCross"); }
int TBall::CheckSetPiece() { return MatchLeastBody("TBall::CheckSetPiece"); }
int TBall::SetSetPieceDelay(int) { return MatchLeastBody("TBall::SetSetPieceDelay"); }
int TBall::SetAssister(TPlayer&) { return MatchLeastBody("TBall::SetAssister"); }
int TBall::SetPasser(TPlayer&) { return MatchLeastBody("TBall::SetPasser"); }
int TBall::QuickSetPositions() { return MatchLeastBody("TBall::QuickSetPositions"); }
int TBall::CheckSetPieceInsideBox() { return MatchLeastBody("TBall::CheckSetPieceInsideBox"); }
int TBall::ValidateSetPiecePosition() { return MatchLeastBody("TBall::ValidateSetPiecePosition"); }
int TBall::Crossing() { return MatchLeastBody("TBall::Crossing"); }
int TBall::NewBallPlease() { return MatchLeastBody("TBall::NewBallPlease"); }
int TBall::CheckTargetBounce() { return MatchLeastBody("TBall::CheckTargetBounce"); }
