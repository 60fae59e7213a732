// The match ball: construction, the per-step update (set pieces, distance to goal, the keeper's hold), the
// flight with its collisions, friction, curl, limits, gravity and bounces, the predicted landing point, and
// its drawing.
#include "match/TBall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/MatchReport.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "gui/CheckBox.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TWeather.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TJoyDevice.h"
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
    // A length of zero is left alone, which also avoids dividing by it. Otherwise both parts
    // shrink by the same ratio: (30, 40) has length 50, and with a cap of 25 becomes (15, 20), the
    // heading unchanged.
    if (s <= c || s <= 0) return;
    x += (x / s) * (c - s);
    z += (z / s) * (c - s);
}

} // namespace

// Builds a ball with its sprites and its landing pivot, registers it among the game objects and
// returns it. It also works without a match engine, then with a shrinkage of 1 and one of the four
// coloured skins.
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

    // In a match of type 6 the ball is tinted and gets no texture. Otherwise weather type 3 takes
    // the snow skin, and any other weather draws one of four at random.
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

    // The option is stored as a percentage, so 60 gives an alpha of 0.6. The bounce marker and the
    // cursor share it.
    const float cursorAlpha = float(GetDbInt("opmatchballcursor", "matchoptions", 1)) / 100;
    // The turn of 90 degrees lays the sprite flat on the pitch. An order of 0 means that
    // EntityOrder is not called at all, as for the ten yard zone. A sprite that did not load comes
    // back null.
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
    // The zone starts invisible; Draw fades it in and out through its alpha and does not hide it.
    EntityAlpha(ball->tenyardzone, 0);

    ball->meta_entity = CreatePivot();
    // The cube of the diameter: a radius of 15 gives 30 * 30 * 30 = 27000.
    ball->mass = (2 * r) * (2 * r) * (2 * r);
    ball->m_bActiveBall = active;
    // A ball that is not active is scattered up to 20 pitch units from the centre both ways, while
    // the active one stays on the centre spot.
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
    // Cut to whole milliseconds, because MoveAndGroove adds it to a moment of the match clock.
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
    TBall* ball = FindActiveBall();
    // The returned pointer shares ownership with the ball's existing owners but points at the
    // TBall itself, so the caller keeps the ball alive without starting a second reference count.
    return ball ? TBallPtr(ball->shared_from_this(), ball) : nullptr;
}

int TBall::Kill()
{
    // The ball is switched off, not freed: Update returns at once for it and Draw hides its
    // cursor. Ending a hold also clears the velocity, so the ball does not fly off later.
    m_bActiveBall = 0;
    if (m_iHeld) {
        m_iHeld = 0;
        vecVelocity.SetXYZ(0, 0, 0);
    }
    return 0;
}

int TBall::ResetJumpSpots()
{
    // Both spots are cleared at the start of each prediction, so what UpdateMetaEntity leaves in
    // them belongs to the current flight.
    m_iJumpSpotX = m_iJumpSpotZ = 0;
    m_iDiveSpotX = m_iDiveSpotZ = 0;
    return 0;
}

int TBall::Smooth(float targetX, float targetY, float targetZ, float k)
{
    if (!m_bActiveBall) return 0;
    // The ball covers this share of the remaining way, not a fixed distance. With k 0.25 and a
    // time factor of 1, a gap of 100 closes by 25, then by 18.75, so repeated calls ease it in.
    const float step = k * Tf();
    const float bx = GetX(), by = GetY(), bz = GetZ();
    PositionEntity(mesh, bx + (targetX - bx) * step, by + (targetY - by) * step, bz + (targetZ - bz) * step);
    ResetEntity(mesh);
    return 0;
}

int TBall::UpdateBallRotation(float speed, float heading)
{
    // The roll angle is a whole number and the sum is cut, so from 0 a speed of 0.6 adds nothing
    // and a speed of 3.7 adds 3. The angles are kept up during a hold too, but the mesh is then
    // left as it is.
    xrot = int(float(xrot) + speed);
    yrot = int(-(heading + 90));
    if (!m_iHeld) RotateEntity(mesh, float(xrot), float(yrot), float(zrot));
    return 0;
}

void TBall::Update()
{
    if (!m_bActiveBall) return;
    // CheckSetPiece still reads the previous step's value of this flag while it runs, which lets
    // it tell the first ready step from later ones. The result must therefore be stored after the
    // call, not during it.
    m_bSetPieceReady = CheckSetPiece();
    if (gMatchEngine) {
        const TMatchEngine& engine = *gMatchEngine;
        const int side = engine.m_iAttackingTeam, half = engine.half;
        int line = 0;
        bool known = true;
        // The sides change ends between halves 1 and 2, while in half 3 both attack GoalLine1. For
        // any other side or half, and for a pitch scale of zero, the last distance is kept.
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

// Keeps a held ball at the hands of the player controlling it. m_iHeld serves both as a flag and
// as a time on the match clock: non-zero stops the ball in MoveAndGroove. Kick clears it on
// release and Kill when the ball is switched off.
int TBall::UpdateBallPosition()
{
    if (!m_iControlledBy || PlayStatus() == 8) return 0;
    TPlayer* const player = TPlayer::PlayerById(m_iControlledBy);
    if (!player) return 0;
    const TPlayer& p = *player;
    // The wanted sequence is tested before the one the mesh is playing, so the ball goes to the
    // hands as soon as a throw, jump or dive is asked for, even if the animation has not caught
    // up.
    const int wanted = p.MyAnimSeq;
    const int playing = AnimSeq(p.mesh);
    if (wanted == p.CANIM_THROWLIFT || wanted == p.CANIM_GK_JUMP || wanted == p.CANIM_GK_DIVE_R ||
        wanted == p.CANIM_GK_DIVE_L || wanted == p.CANIM_GK_DIVEGETUP_R || wanted == p.CANIM_GK_DIVEGETUP_L ||
        wanted == p.CANIM_GK_CATCH_LOW) {
        AttachBallToHand(*player, 2);
        m_iHeld = gMatchMillisecs;
    } else if (wanted == p.CANIM_GK_THROW) {
        AttachBallToHand(*player, 1);
        m_iHeld = gMatchMillisecs;
    } else if (player->CheckKeeperHoldingBall()) {
        const bool withBall = playing == p.CANIM_GK_BALLWALK || playing == p.CANIM_GK_BALLSTAND;
        AttachBallToHand(*player, withBall ? 2 : 1);
        // Here the time is set once and then left, so it marks when the keeper's hold began. The
        // other branches renew it in each step.
        if (m_iHeld == 0) m_iHeld = gMatchMillisecs;
    } else if (playing == p.CANIM_THROWLIFT) {
        AttachBallToHand(*player, 2);
        m_iHeld = gMatchMillisecs;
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
    // Mode 0 is the left hand, 1 the right and 2 the point midway between them. The height is the
    // right hand's in every mode.
    if (mode == 0) targetX = leftX, targetZ = leftZ;
    else if (mode == 1) targetX = rightX, targetZ = rightZ;
    else if (mode == 2) targetX = (leftX + rightX) / 2, targetZ = (leftZ + rightZ) / 2;
    const float targetY = EntityY(right, 1);
    // A ball further off than 5 across or 7.5 in height is drawn in by three quarters of the gap
    // per time unit, so it does not jump into the hands. Once close it is put exactly on the
    // target and follows the hand.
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
    // Spin left over from the last kick would otherwise bend the ball again when it is released.
    m_fCurlAmount = 0;
    m_iCurlCountDown = 0;
    return 0;
}

int TBall::AttachBallToHead(TPlayer& player, float f)
{
    (void)f;
    WriteLog("AttachBallToHead");
    // The ball itself is not moved; the player is made to jump for it, unless he is already in a
    // diving header or is throwing.
    if (AnimSeq(player.mesh) != player.CANIM_DIVINGHEADER && !player.PlayerThrowing()) player.JumpHeader2();
    return 0;
}

// Moves the ball one step. The order matters: contacts turn the velocity first, then come
// friction, curl and the speed limits, then the move itself, and last gravity or the bounce for
// the new height. The landing prediction ends the step, as it starts from the finished place and
// velocity.
void TBall::MoveAndGroove()
{
    const float tf = Tf();
    // The speed before any reflection. The net's damping and the cap after a post are measured
    // from it, not from the speed already reduced by the contact.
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
            // A post decides the rebound whatever else was touched, and its 0.8 is not replaced by
            // a later contact. Among the other types the first one found decides, since they act
            // only while e is still 0.
            if (type == kTypePost) {
                e = 0.8;
                postHit = true;
            } else if (type == kTypeNet && e == 0) {
                // In play status 8 the net gives back more of a faster ball: a speed of 40 yields
                // 0.2, held between 0.1 and 0.5. In other states it is a flat 0.3.
                e = PlayStatus() == 8 ? std::clamp(s0 * 0.005, 0.1, 0.5) : 0.3;
            } else if ((type == kTypeWall || type == kTypeStadium || type == kTypeCone) && e == 0) {
                e = 0.6;
            }
        }
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (e > 0 && length > 0) {
            nx /= length, ny /= length, nz /= length;
            // vecVelocity.Z runs against the world's z axis, so it is negated to match the contact
            // normals and negated back below. A velocity of (10, 0, 0) against a post with normal
            // (-1, 0, 0) has a dot of -10 and leaves as (-8, 0, 0).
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
        // In half 3 nobody is looked up as the kicker, so hitting the post there brings neither a
        // report event nor ability.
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
            // A curl of at least a fifth of the maximum counts as a curled shot; the passing and
            // saving code uses the same measure.
            if (std::fabs(m_fCurlAmount) >= 0.2f * cCurlMax) kicker->m_Person->AddAbility(9, 0.5f);
        }
    }

    // The heading is read again here because the reflection above may have changed it, and the
    // curl turns the ball from this value.
    direction = GetMyDirection();
    const double s = GetSpeed();

    double f = GroundFriction;
    if (gMatchEngine && gMatchEngine->weather && gMatchEngine->weather->doingweather)
        f *= gMatchEngine->weathertype == 3 ? 1.3 : 1.1;
    // A ball at a player's feet meets half the ground friction. The test for height comes last and
    // replaces everything before it, so weather and control do not count in the air.
    if (m_iControlledBy) f *= 0.5;
    if (GetY() - radius > 0) f = AirFriction;

    if (m_bActiveBall) {
        // For cCurlTime after the moment in m_iCurlCountDown the curl keeps its full strength and
        // the quick pass id stays. Afterwards the id is cleared and the curl fades by a tenth of
        // cCurlInc per time unit.
        if (gMatchMillisecs > m_iCurlCountDown + cCurlTime) {
            m_iBallQuickPassId = 0;
            // A curl within cCurlInc of nothing keeps what it has.
            if (m_fCurlAmount > cCurlInc) m_fCurlAmount -= (cCurlInc / 10) * tf;
            else if (m_fCurlAmount < -cCurlInc) m_fCurlAmount += (cCurlInc / 10) * tf;
        }
        if (m_fCurlAmount != 0) {
            m_fCurlAmount = std::clamp(m_fCurlAmount, -cCurlMax, cCurlMax);
            // The curl is a turn in degrees per time unit. Both velocity parts are rebuilt from
            // the new heading with the speed s, so curling bends the path without slowing the
            // ball.
            direction += m_fCurlAmount * tf;
            NormaliseAngle(direction);
            vecVelocity.X = std::cos(Radians(direction)) * s;
            vecVelocity.Z = std::sin(Radians(direction)) * s;
        }
    }

    // Below a speed of 10 friction falls in proportion: at speed 5 a friction of 0.2 becomes 0.1.
    // The ball rolls out gently and friction cannot push it backwards.
    if (s < 10) f = f * s / 10;
    if (s > 0) {
        vecVelocity.X -= (vecVelocity.X / s) * f * tf;
        vecVelocity.Z -= (vecVelocity.Z / s) * f * tf;
    }

    double cap = TopSpeed;
    // Passes, lobs and headers are held to 85 percent of the top speed and a knock or dribble to
    // 75. With a top speed of 40 that is 34 and 30. After a post the limit is instead 0.8 of the
    // speed before the hit.
    if (m_iLastKickType == 2 || m_iLastKickType == 3 || (m_iLastKickType >= 5 && m_iLastKickType <= 7)) cap *= 0.85;
    else if (m_iLastKickType == 4) cap *= 0.75;
    if (postHit) cap = s0 * 0.8;
    CapHorizontal(vecVelocity.X, vecVelocity.Z, s, cap);
    if (std::fabs(vecVelocity.Y) > cap) vecVelocity.Y = vecVelocity.Y > 0 ? cap : -cap;

    // Friction shrinks along with the speed and would not bring the ball to a full stop by itself,
    // so each part below 0.1 is set to zero.
    if (vecVelocity.X > -0.1 && vecVelocity.X < 0.1) vecVelocity.X = 0;
    if (vecVelocity.Z > -0.1 && vecVelocity.Z < 0.1) vecVelocity.Z = 0;

    if (gDebug && KeyDown(KEY_LCONTROL)) {
        if (KeyDown('U')) vecVelocity.Z = -5;
        if (KeyDown('J')) vecVelocity.Z = 5;
        if (KeyDown('H')) vecVelocity.X = -5;
        if (KeyDown('K')) vecVelocity.X = 5;
    }
    // This comes after every other change to the velocity, so nothing above can move a ball that
    // is in someone's hands.
    if (m_iHeld) vecVelocity.SetXYZ(0, 0, 0);

    TranslateEntity(mesh, float(vecVelocity.X * tf), float(vecVelocity.Y * tf), float(-vecVelocity.Z * tf), 1);

    const float bottom = GetY() - radius;
    // A ball resting exactly at its radius takes neither branch: gravity does not pull it down and
    // no bounce is played. A ball below the ground is lifted back onto it before its upward speed
    // is worked out.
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

// Moves meta_entity to where the ball is expected to go and records where it could be met with a
// jump or a dive. Draw puts the bounce marker at the result. The ball's own place and velocity are
// not changed by the prediction.
int TBall::UpdateMetaEntity()
{
    ResetJumpSpots();
    const float bx = GetX(), by = GetY(), bz = GetZ();
    PositionEntity(meta_entity, bx, by, bz);

    if (m_iControlledBy) {
        if (const TPlayer* player = TPlayer::PlayerById(m_iControlledBy)) {
            const double q = player->GetSpeed();
            TranslateEntity(meta_entity, float(player->vecVelocity.X * q / 2), by,
                            float(-player->vecVelocity.Z * q / 2), 1);
            return 0;
        }
    }

    double vx = vecVelocity.X, vy = vecVelocity.Y, vz = vecVelocity.Z;
    // A ball rolling or barely rising is projected in one go, without simulation: its velocity
    // times its speed times 0.65. At speed 10 that is 65 units ahead.
    if (by - radius < 1 && vy < 0.5) {
        const double s = std::sqrt(vx * vx + vz * vz);
        TranslateEntity(meta_entity, float(vx * s * 0.65), 0, float(-vz * s * 0.65), 1);
        return 0;
    }

    const float tf = Tf();
    // Jump and dive heights are ball diameters above the ground.
    const float depth = 2 * radius;
    // The flight is run on copies with the same gravity, friction and bounce values as the real
    // step. Curl, contacts and weather are left out, so a bent or deflected ball is predicted as
    // if it flew straight.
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
            // The run ends at the first bounce that would still rise faster than 0.5, so the pivot
            // stays near that landing place. Weaker bounces go on, and those under 0.25 are
            // flattened into rolling.
            if (vy > 0.5) stop = true;
        }
        const double h = py - radius;
        // Each step above the height overwrites the spot, so the last one stands: the place where
        // the falling ball drops through it. With a radius of 15 a diameter is 30, making the
        // heights 42 for a jump and 21 for a dive.
        if (h > 1.4 * depth) m_iJumpSpotX = int(px), m_iJumpSpotZ = int(pz);
        if (h > 0.7 * depth) m_iDiveSpotX = int(px), m_iDiveSpotZ = int(pz);
        if (s > 0) {
            vx -= (vx / s) * g * tf;
            vz -= (vz / s) * g * tf;
        } else {
            // A ball with no horizontal speed has no distance left to predict, so the run ends
            // after this step.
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
    // A curled ball spins its cursor, faster for more curl and in the direction of the curl's
    // sign. The angle wraps between 0 and 359, and below a curl of 0.1 it stands still.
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
        // While the play status is 5 the ring fades in at the set piece spot by 0.01 per time unit
        // up to 0.15, and otherwise fades out at the same rate. A replay removes it at once.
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
        // The cursor stays up to two pitch units outside the lines, so a ball just over the line
        // does not lose it.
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
    // The landing marker shows for a ball higher than 40 above the pitch and lies on the point
    // UpdateMetaEntity predicted. Lower balls and replays hide it.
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
    // The loop works on the addresses of the handles so that each one can be emptied after its
    // entity is freed. A second call then finds nothing to free.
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
    // A heading of 180 or more has a negative Z velocity, and as Z runs against the world axis the
    // ball moves towards GoalLine1. That end is 1, the other -1, and a ball at rest gives 0.
    return heading >= 180 ? 1 : -1;
}

int TBall::BallInBox()
{
    if (!gMatchEngine) return 0;
    return gMatchEngine->SpotInBox(GetX(), GetZ()) ? 1 : 0;
}

// ---- touches, kicks and set pieces ----

namespace {

int MatchNow() { return gMatchMillisecs; }
int MatchType() { return gMatchEngine && gMatchEngine->fixture ? gMatchEngine->fixture->m_MatchType : 0; }
int InPlay() { return PlayStatus() == 1; }
int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }
std::string KnownName(const TPlayer& player) { return player.m_Person ? player.m_Person->GetKnownName() : ""; }
std::string Number9(double value)
{
    char text[32];
    // The # flag keeps trailing zeros, so 50 is logged as 50.0000000, nine significant digits each
    // time.
    std::snprintf(text, sizeof text, "%#.9g", value);
    return text;
}
// The player of a ball field: an id of 0 or below, or a player who has left, is nobody.
TPlayerPtr PlayerOf(int personId) { return personId >= 1 ? TPlayer::SelectPlayerById(personId) : nullptr; }
void AddAbility(const TPlayer& player, int index, float amount)
{
    if (player.m_Person) player.m_Person->AddAbility(index, amount);
}
void PlayUnlessBusy(const TSoundPtr& sound, const TChannelPtr& channel)
{
    if (!ChannelPlaying(channel)) PlaySound(sound, channel);
}
void SetHorizontal(TMyVector& velocity, double headingDegrees, double speed)
{
    // The old horizontal velocity is replaced and the vertical part left alone. Heading 0 is along
    // positive X and heading 90 along positive Z.
    velocity.X = std::cos(Radians(headingDegrees)) * speed;
    velocity.Z = std::sin(Radians(headingDegrees)) * speed;
}
float Between(float value, float low, float high) { return std::clamp(value, low, high); }

} // namespace

// Turns the player's kick inputs into ball velocity and updates everything that depends on who
// kicked last. The heading and power come from the player; delay postpones the fading of later
// curl. The return value is 0 on every path.
int TBall::Kick(TPlayer& player, int type, int delay)
{
    TMatchEngine* engine = gMatchEngine.get();
    const int id = PersonId(player);
    WriteLog("Ball.Kick:" + KnownName(player) + "  Power:" + Number9(player.m_kickpower) +
             "   Type:" + player.GetKickTypeAsString() + "   Id:" + std::to_string(id));
    // This has to come before the next lines: SetAssister judges the previous kick by
    // m_iLastKickedBy and m_iMatchPlayStatusWhenKicked, and both are about to be overwritten for
    // this one.
    SetAssister(player);
    const int status = PlayStatus();
    m_iMatchPlayStatusWhenKicked = status;
    m_iTimeWhenKicked = MatchNow();
    m_iHeld = m_iControlledBy = m_iSetPieceTaker = m_iSetPieceBuddy = 0;
    const int setPiece = engine ? engine->SetPiece() : 0;
    // A player who touched the ball last does not complete a pass to himself, and a set piece does
    // not count as receiving one. The test needs the old toucher, so it stands before the ids
    // change.
    if (id != m_iLastTouchedBy && !setPiece) SetPasser(player);
    m_iLastTouchedBy = m_iLastKickedBy = id;
    m_fCurlAmount = 0;
    m_iCurlCountDown = MatchNow() + delay;
    direction = player.m_kickdirection;
    ResetJumpSpots();
    if (engine) engine->m_iAttackingTeam = player.m_team;

    const int offside = CheckOffside(player);
    player.m_PosWhenKicked_X = int(player.GetX());
    player.m_PosWhenKicked_Z = int(player.GetZ());
    m_iPosWhenKickedX = int(GetX());
    m_iPosWhenKickedZ = int(GetZ());
    float& power = player.m_kickpower;
    // Play status 4 may keep a power above 100; elsewhere the power is cut to 100, the exact value
    // that the full-power cases below look for.
    if (status != 4) power = std::min(power, 100.0f);
    if (engine && MatchType() == 8) {
        m_iPosWhenKickedX = int(GetX());
        m_iPosWhenKickedZ = int(GetZ());
        engine->challenge_bounce = 0;
        if ((engine->challenge_type == 1 && status == 5) ||
            (engine->challenge_type == 2 && (status == 4 || status == 5)))
            engine->challenge_kicktime = MatchNow();
    }
    if (engine && status == 5 && MatchType() < 6 && engine->WallOffset > -3 && engine->WallOffset < 3) {
        const int defending = player.m_team == 1 ? 2 : 1;
        if (TPlayerPtr keeper = PlayerOf(engine->GetKeeperId(defending))) AddAbility(*keeper, 26, 1);
    }
    // A strong kick in play status 3 gains 30 percent after the limit was applied, so 80 becomes
    // 104. The recorded last kick power includes the gain.
    if (status == 3 && power > 60) power *= 1.3f;
    m_iLastKickType = type;
    m_iLastKickPower = int(power);
    player.m_DistanceToOppGoalWhenKicked = player.m_DistanceToGoalOpp;
    player.m_DistanceToOwnGoalWhenKicked = player.m_DistanceToGoalOwn;
    m_iDirectionWhenKicked = int(direction);
    // The skill check may shift direction and power, so it must run before theta is read. The
    // recorded direction just above is still the one the player aimed for.
    if (status != 2 && status != 7) DoKickSkillCheck(player);

    const double theta = direction;
    // Shots, passes and lobs add to the motion the ball already has, while knocks and headers
    // replace its horizontal velocity. A moving ball therefore carries its speed into the first
    // three types.
    const auto addHeading = [&](double speed) {
        vecVelocity.X += std::cos(Radians(theta)) * speed;
        vecVelocity.Z += std::sin(Radians(theta)) * speed;
    };
    const auto headerSteps = [&] {
        AttachBallToHead(player, float(theta));
        AddAbility(player, 4, 1);
    };
    const auto defensiveHeader = [&] {
        if (player.m_Person && player.GetDistanceFromGoal(0) < 30) ++player.m_Person->m_MatchDefensiveHeaders;
    };
    switch (type) {
    case 1:
        vecVelocity.Y = cShotTrajectory + power / 15;
        addHeading(power * cShotPace);
        break;
    case 2:
        // A pass at exactly full power flies low with the pace of a shot, and it is recorded as
        // type 1, which also frees it from the lower speed cap for passes.
        if (power == 100) {
            vecVelocity.Y = cPassTrajectory;
            addHeading(power * cShotPace);
            m_iLastKickType = 1;
        } else {
            vecVelocity.Y = cPassTrajectory + power / 25;
            addHeading(power * cPassPace);
        }
        break;
    case 3:
        vecVelocity.Y = cLobTrajectory + power / 12;
        addHeading(power * cLobPace);
        break;
    case 4:
        vecVelocity.Y = cPassTrajectory;
        SetHorizontal(vecVelocity, theta, cKnockPower * cPassPace);
        m_iControlledBy = 0;
        break;
    case 5:
        vecVelocity.Y = Rnd(-0.25 * cShotTrajectory, 0.25 * cShotTrajectory);
        power = std::min(power, 25.0f);
        SetHorizontal(vecVelocity, theta, power * cShotPace * 0.75);
        headerSteps();
        defensiveHeader();
        break;
    case 6:
        // Full power has to be tested before the limit of 20 is applied in the next line. It sends
        // the header downwards; any other power sends it out level.
        vecVelocity.Y = power == 100 ? -cShotTrajectory : 0;
        power = std::min(power, 20.0f);
        SetHorizontal(vecVelocity, theta, power * cPassPace);
        headerSteps();
        break;
    case 7:
        vecVelocity.Y = 0.75 * cLobTrajectory;
        power = std::min(power, 20.0f);
        SetHorizontal(vecVelocity, theta, power * cShotPace * 0.6);
        headerSteps();
        defensiveHeader();
        break;
    default:
        break;
    }
    if (CheckCross(player)) AddAbility(player, 5, 1);
    // The ball is lifted to one unit clear of the ground, so the next step treats it as airborne
    // and uses air friction, not ground friction.
    if (GetY() < radius + 1) {
        PositionEntity(mesh, GetX(), radius + 1, GetZ());
        WriteLog("PositionBall Kick");
    }
    // If the set piece taker plays the ball twice, a free kick has been set up against him.
    // Leaving here keeps the lines below from putting the ball back in play.
    if (CheckSetPieceFoul(player)) return 0;
    if (engine) {
        const float bx = std::clamp(GetX(), float(engine->SideLineL), float(engine->SideLineR));
        if (bx != GetX()) PositionEntity(mesh, bx, GetY(), GetZ());
    }
    if (status == 2) {
        // A throw replaces the horizontal and vertical velocity chosen by the kick type. Its power
        // is 0.9 of the input, held from 8 to 23: 20 gives 18, while 100 gives 23.
        power = Between(power * 0.9f, 8, 23);
        WriteLog("Throw:" + Number9(power));
        SetHorizontal(vecVelocity, theta, power * cPassPace);
        vecVelocity.Y = cShotTrajectory + 0.2 * power;
        TPlayer::ResetOffsideAll();
    } else {
        TPlayer::UpdateOffsideAll(1);
        if (engine) {
            SetChannelVolume(engine->channelBall, gEffectsVolume > 4 ? power / 50 : 0.0f);
            PlaySound(engine->soundKick, engine->channelBall);
        }
    }
    // After an offside the free kick has just been arranged, and setting the play status to 1
    // would cancel that. The camera test uses the status from before the kick, so it answers to
    // restarts.
    if (engine && offside == 0) engine->PlayStatus = 1;
    if (engine && status != 1) engine->UpdateCamera(1);
    return 0;
}

// Puts a random error on the kick according to the ability that suits its kind. It changes the
// ball's direction and the player's power in place, so Kick calls it before building the velocity.
int TBall::DoKickSkillCheck(TPlayer& player)
{
    if (!player.m_Person || !gMatchEngine) return 0;
    const TPerson& person = *player.m_Person;
    const TMatchEngine& engine = *gMatchEngine;
    float err = cMaxAbilityError;
    float a = 0;
    const auto ability = [](float value) { return Between(value, 10, 100); };
    const float weakFoot = ability(person.m_AbWeakFootF), confidence = ability(person.m_Confidence);
    const int kind = player.m_kicktype;
    if (kind >= 1 && kind <= 3) {
        a = ability(kind == 1 ? person.m_AbShootingF : person.m_AbPassingF);
        if (CheckCross(player)) a = ability(person.m_AbCrossingF);
        // A kick with the other foot is scaled by the weak foot ability: 80 with a weak foot of 50
        // leaves 40. It also trains that ability.
        if (player.AnimKick(*this) != person.m_Foot) {
            a = a / 100 * weakFoot;
            AddAbility(player, 8, 0.5f);
        }
    } else if (kind == 4) {
        a = ability(person.m_AbDribblingF);
    } else if (kind >= 5 && kind <= 7) {
        a = ability(person.m_AbHeadingF);
    }
    if (engine.challenge_type > 0) return 0;
    // The later test wins: at a set piece the set piece ability replaces the one chosen by kind,
    // and for selection number 0 passing replaces both.
    if (engine.SetPiece()) a = ability(person.m_AbSetPieceF);
    if (person.m_SelectionNo == 0) a = ability(person.m_AbPassingF);

    float& power = player.m_kickpower;
    if (engine.PlayStatus == 6 || engine.PlayStatus == 10) {
        // Each penalty already scored by either side takes 2 from the confidence. With 80 and a
        // score of 3 to 2 it is 70, so a draw from 71 to 110 is a poor kick, up to 50 off in power
        // and 15 degrees in direction.
        const float c = Between(confidence - 2 * engine.penscore1 - 2 * engine.penscore2, 10, 100);
        if (Rand(1, 110) > c) {
            power = Between(power + float(Rand(-50, 50)), 10, 100);
            direction += float(Rand(-15, 15));
        } else {
            // A good penalty still varies a little, and less with more confidence. At 70, m is 31
            // and f is 6, so it gains 1 to 31 power and turns by up to 6 degrees. At 100 the
            // direction stays exact.
            const int m = int(101 - c);
            power = Between(power + float(Rand(1, m)), 10, 100);
            const int f = int(0.2f * float(m));
            direction += float(Rand(-f, f));
        }
        return 0;
    }
    // The user's own player gets the error on every kind of kick, with more added when his
    // confidence fails the draw. For everyone else the error applies to shots alone.
    if (person.m_Id == gMyPersonId) {
        if (float(Rand(1, 100)) > confidence) {
            err += RndF(0, cMaxAbilityError / 2);
            power += float(Rand(0, 4));
        }
    } else if (kind != 1) {
        return 0;
    }
    // The largest turn in degrees falls with ability. With err 10, an ability of 80 gives 10 -
    // 0.05 * 80 = 6 and an ability of 100 gives 5, so even the best kick keeps some spread.
    const float e = err - (err - 5) / 100 * a;
    direction += RndF(-e, e);
    WriteLog("SkillCheck: " + Number9(err));
    return 0;
}

// Keeps the ball with a running player. A first touch settles passes, offside and the count of
// passes; later ones count towards dribbling ability. The ball is then either gathered close to
// the feet or, when push ends as 1, knocked ahead.
int TBall::Dribble(TPlayer& player, int push)
{
    TMatchEngine* engine = gMatchEngine.get();
    const int id = PersonId(player);
    m_fCurlAmount = 0;
    SetAssister(player);
    SetPasser(player);
    if (engine && InPlay()) engine->m_iAttackingTeam = player.m_team;
    if (m_iMatchPlayStatusWhenKicked == 7) push = 0;
    const double playerSpeed = player.GetSpeed();

    if (m_iControlledBy == id) {
        // At most one touch per 250 milliseconds is counted, and none at a player speed of 3 or
        // less. With a dribbling ability of 60 the limit is 32, so the 33rd touch earns ability
        // and starts the count again.
        if (engine && playerSpeed > 3 && MatchNow() - engine->m_iDribbleTouchTime > 250) {
            engine->m_iDribbleTouchTime = MatchNow();
            ++engine->m_iDribbleTouches;
            if (player.m_Person && engine->m_iDribbleTouches > 2 + 0.5f * player.m_Person->m_AbDribblingF) {
                AddAbility(player, 6, 1);
                engine->m_iDribbleTouches = 0;
            }
        }
    } else {
        if (engine) engine->m_iDribbleTouches = 0;
        Smooth(player.GetX(), GetY(), player.GetZ(), 0.25f);
        if (engine && player.m_Person && player.m_Person->m_MatchYellows > 0 && player.m_team == 2)
            PlayUnlessBusy(engine->soundBooShort, engine->channelCrowd4);
        // The last toucher is still the previous player here, since the ids are set near the end.
        // A team mate raises the pass count, and from the 11th pass the crowd cheers; anybody else
        // resets it.
        const TPlayerPtr last = PlayerOf(m_iLastTouchedBy);
        if (last && last->m_team == player.m_team) {
            if (++m_iPassCount > 10 && engine) PlayUnlessBusy(engine->soundCheer, engine->channelCrowd4);
        } else {
            m_iPassCount = 0;
        }
        CheckOffside(player);
    }

    double limit = 12;
    if (!player.CheckKeeperHoldingBall()) {
        const TJoyDevice* device = player.joydevice.get();
        if (player.m_state == CSTATE_SLIDING) {
            const float fallWait = engine ? engine->cFallWait : 0;
            // This compares with the time of the previous slide, so it must precede the update
            // below. During one long slide the waiting time does not pass between touches, and a
            // single tackle is credited.
            if (player.m_DistToNearestOpponent < 5 && float(MatchNow()) > float(m_iLastSlideTime) + 2 * fallWait) {
                if (player.m_Person) ++player.m_Person->m_MatchTackles;
                AddAbility(player, 1, 0.5f);
            }
            m_iLastSlider = id;
            m_iLastSlideTime = MatchNow();
            float angle = float(player.m_facing);
            if (player.m_controller == 0 && device) {
                angle += Between(GetAngleBetween(float(player.m_facing), device->direction, 0), -90, 90);
                NormaliseAngle(angle);
            }
            SetHorizontal(vecVelocity, angle, 3 + 1.5 * playerSpeed);
            limit = 15;
        } else {
            vecVelocity.Y *= 0.9;
            if (std::fabs(vecVelocity.Y) > 6) vecVelocity.Y *= 0.85;
            const float heading = GetMyDirection();
            const float stick = device ? device->direction : heading;
            // The ball turns from its own heading towards the stick by at most 30 degrees per
            // call, so a sharp change of direction takes several touches.
            float target = heading + Between(GetAngleBetween(heading, stick, 0), -30, 30);
            NormaliseAngle(target);
            const float skill = player.m_Person ? (push == 1 ? player.m_Person->m_AbControlF
                                                             : player.m_Person->m_AbDribblingF)
                                                : 0;
            const double ballSpeed = GetSpeed();
            // From here on later tests override earlier ones. A slow ball or a released stick asks
            // for gathering, but a ball above the feet, and sprinting with advanced dribbling on,
            // turn it back into a push.
            if (ballSpeed < 0.3 * TopSpeed) push = 0;
            const bool stickLetGo = device && std::fabs(device->axis_x) + std::fabs(device->axis_y) < 0.5f;
            if (push == 1 && engine && engine->localPlayer && InPlay() && player.PlayerOnFeet() &&
                engine->localPlayer.get() == &player && stickLetGo) {
                push = 0;
                if (m_iLastTouchedBy != id && ballSpeed >= 0.25 * TopSpeed) AddAbility(player, 10, 1);
            }
            // A ball bouncing above the feet is pushed on, not gathered.
            if (GetY() > ScaleByPitch(1)) push = 1;
            if (engine && engine->cDribblingAdvanced == 1 && device && device->b_sprinting) push = 1;
            if (push == 1) {
                // Better players push the ball less far: the factor is 1.75 at skill 0 and 1.0 at
                // skill 100. The skill is control when the call asked for a push, otherwise
                // dribbling.
                const double q = cDribblePower * (1.75 - 0.0075 * skill);
                vecVelocity.X = 0.7 * player.vecVelocity.X + std::cos(Radians(target)) * 2 * q;
                vecVelocity.Z = 0.7 * player.vecVelocity.Z + std::sin(Radians(target)) * 2 * q;
                limit = device && device->b_sprinting ? 12 : 12 * 0.65;
            } else {
                const float topSpeed = engine && engine->cMaxTopSpeed > 0 ? engine->cMaxTopSpeed : 1;
                // The ball is held further ahead of a faster runner, between 0.25 and 1.5 pitch
                // units. At a top speed of 5, a speed of 2 gives 1.7 / 5 * 3 = 1.02.
                const float g = Between(1.7f / topSpeed * float(1 + playerSpeed), 0.25f, 1.5f);
                const double facing = Radians(player.m_facing);
                Smooth(player.GetX() + float(std::cos(facing)) * ScaleByPitch(g), GetY(),
                       player.GetZ() - float(std::sin(facing)) * ScaleByPitch(g), 0.5f);
                SetHorizontal(vecVelocity, target, 1.1);
                UpdateBallRotation(float(playerSpeed), player.GetMyDirection());
            }
        }
        CapHorizontal(vecVelocity.X, vecVelocity.Z, std::hypot(vecVelocity.X, vecVelocity.Z), limit);
    }

    // A header asked for before the ball reached the feet is dropped, so it is not carried out
    // later.
    if (player.m_kicktype >= 5 && player.m_kicktype <= 7) {
        player.m_kicktype = 0;
        player.m_kickpower = 0;
        WriteLog("Dribble");
    }
    m_iControlledBy = m_iLastTouchedBy = m_iLastKickedBy = id;
    m_iLastKickType = 4;
    if (GetSpeed() > 5) m_iCurlCountDown = MatchNow();
    if (InPlay()) CheckSetPieceFoul(player);
    // This follows the reading of the same field at the top, so the first touch after a ball from
    // the centre is gathered and later ones may push.
    if (m_iMatchPlayStatusWhenKicked == 7) m_iMatchPlayStatusWhenKicked = 1;
    return 0;
}

namespace {

// A touch that is no kick: a ball kicked off from the centre counts as in play, the toucher's kick inputs
// clear, and he becomes the assister and passer.
void TakeTouch(TBall& ball, TPlayer& player)
{
    // Set before SetAssister, which accepts statuses 1 to 5 as kicks that can assist. Left at 7,
    // the kick-off pass would give no assist.
    if (ball.m_iMatchPlayStatusWhenKicked == 7) ball.m_iMatchPlayStatusWhenKicked = 1;
    player.m_kicktype = 0;
    player.m_kickpower = 0;
    ball.SetAssister(player);
    ball.SetPasser(player);
}

} // namespace

int TBall::Deflect(TPlayer& player)
{
    WriteLog("Deflect");
    TakeTouch(*this, player);
    const int id = PersonId(player);
    // The deflecting player becomes the last toucher but neither the controller nor the last
    // kicker, so the shot or pass still belongs to whoever struck it.
    m_iLastTouchedBy = id;
    const double speed = GetSpeed();
    // Negating the heading keeps the X part and reverses Z: a ball at 30 degrees leaves at -30,
    // with half its speed.
    direction = -GetMyDirection();
    SetHorizontal(vecVelocity, direction, speed / 2);
    if (InPlay()) CheckSetPieceFoul(player);
    if (gMatchEngine) gMatchEngine->m_iAttackingTeam = player.m_team;
    if (m_iControlledBy != id) CheckOffside(player);
    return 0;
}

int TBall::Chest(TPlayer& player)
{
    WriteLog("Chest");
    TakeTouch(*this, player);
    const int id = PersonId(player);
    // The player takes control of the ball, which drops ahead of him at a speed of 3 in the
    // direction he faces. It counts as a dribble touch, type 4.
    m_iControlledBy = m_iLastTouchedBy = m_iLastKickedBy = id;
    m_iLastKickType = 4;
    direction = float(player.m_facing);
    SetHorizontal(vecVelocity, direction, 3);
    vecVelocity.Y *= 0.6;
    if (InPlay()) CheckSetPieceFoul(player);
    if (gMatchEngine) gMatchEngine->m_iAttackingTeam = player.m_team;
    return 0;
}

int TBall::CatchIt(TPlayer& keeper)
{
    WriteLog("CatchIt");
    // The save must be judged first: it reads the ball's speed, its curl and the last toucher as
    // the shooter, and all of them are overwritten below.
    DoSaveEvent(keeper);
    SetAssister(keeper);
    SetPasser(keeper);
    const int id = PersonId(keeper);
    m_iControlledBy = m_iLastTouchedBy = m_iLastKickedBy = id;
    m_fCurlAmount = 0;
    m_iCurlCountDown = 0;
    if (gMatchEngine) gMatchEngine->m_iAttackingTeam = keeper.m_team;
    vecVelocity.X = keeper.vecVelocity.X;
    vecVelocity.Z = keeper.vecVelocity.Z;
    // With the controller now set, this moves the ball towards the hands in the same step,
    // provided the keeper's animation or hold calls for it.
    UpdateBallPosition();
    if (InPlay()) CheckSetPieceFoul(keeper);
    return 0;
}

int TBall::Parry(TPlayer& keeper)
{
    WriteLog("Parry");
    DoSaveEvent(keeper);
    const double s = GetSpeed();
    const float bx = GetX(), by = GetY();
    // A bone's x is cut to a whole number and a missing bone counts as 0, so the comparisons below
    // also work for a model without one.
    const auto boneX = [](const TEntityPtr& bone) { return bone ? float(int(EntityX(bone, 1))) : 0.0f; };
    const auto boneY = [](const TEntityPtr& bone) { return bone ? EntityY(bone, 1) : 0.0f; };
    const float headX = boneX(keeper.m_Head);
    const float limbs[4] = {boneX(keeper.m_LeftHand), boneX(keeper.m_RightHand), boneX(keeper.m_LeftFoot),
                            boneX(keeper.m_RightFoot)};
    const float above = ScaleByPitch(0.1f);
    float theta = GetMyDirection();
    double f = 0.3;
    // A fast ball above the head and both hands, met more than half a unit from the byline, is
    // tipped upwards. It keeps its heading within 15 degrees and half its speed; other parries
    // keep 0.3.
    const bool high = keeper.GetDistanceToByline(0) > 0.5f && s > 0.5 * TopSpeed &&
                      by > boneY(keeper.m_Head) + above && by > boneY(keeper.m_RightHand) + above &&
                      by > boneY(keeper.m_LeftHand) + above;
    if (high) {
        theta += float(Rand(-15, 15));
        vecVelocity.Y = Rand(2, 5) + 5;
        f = 0.5;
    } else if (std::fabs(bx - headX) < above) {
        // A ball straight at him goes back the way it came along the pitch, its X kept and its Z
        // reversed, with up to 15 degrees of scatter.
        theta = float(std::atan2(-vecVelocity.Z, vecVelocity.X) * 180 / kPi) + float(Rand(-15, 15));
    } else {
        theta = bx >= headX ? 0.0f : 180.0f;
        const bool beyondAll = std::all_of(limbs, limbs + 4, [&](float limb) { return bx > limb; });
        const bool belowAll = std::all_of(limbs, limbs + 4, [&](float limb) { return bx < limb; });
        // Take shooting direction -1 and a turn of 20. A ball beyond all limbs leaves at -20 on
        // one side and 200 on the other, both with negative Z, so up the world's z axis. One
        // within a limb's reach goes the other way. Direction 1 swaps the two.
        bool takeAway = (theta == 0 && beyondAll) || (theta == 180 && !belowAll);
        if (keeper.GetShootingDirection() == 1) takeAway = !takeAway;
        const int turn = Rand(1, 35);
        theta += float(takeAway ? -turn : turn);
    }
    direction = theta;
    SetHorizontal(vecVelocity, theta, s * f);
    m_iLastTouchedBy = PersonId(keeper);
    keeper.m_kicktime = MatchNow();
    // A keeper who is not yet diving is raised and started on a dive, so that the animation goes
    // with the parry.
    if (keeper.m_state != CSTATE_DIVING) {
        TranslateEntity(keeper.mesh, 0, ScaleByPitch(0.7f), 0);
        keeper.KeeperDive(TInterceptPoint{}, 3);
    }
    if (InPlay()) CheckSetPieceFoul(keeper);
    return 0;
}

int TBall::DoSaveEvent(TPlayer& keeper)
{
    // A ball at a speed of 10 or less is simply picked up and counts as no save, for the
    // statistics as well as for ability.
    if (GetSpeed() <= 10 || !gMatchEngine) return 0;
    TMatchEngine& engine = *gMatchEngine;
    PlayUnlessBusy(engine.soundOoh, engine.channelCrowd4);
    const TPlayerPtr shooter = PlayerOf(m_iLastTouchedBy);
    if (shooter && shooter->m_team != keeper.m_team && engine.half != 3) {
        if (engine.matchreport)
            engine.matchreport->AddEvent(13, engine.matchmin, engine.matchscore1, engine.matchscore2, PersonId(keeper),
                                         PersonId(*shooter), m_iPassCount, m_iLastKickType, m_iLastKickPower,
                                         int(shooter->m_DistanceToOppGoalWhenKicked));
        const float d = GetDistance2D(shooter->GetX(), shooter->GetZ(), keeper.GetX(), keeper.GetZ());
        // A save within 3 pitch units of the shooter is credited as a close one and also as a
        // tackle, and one within 12 with another ability. The credit after this block is given
        // even when no opposing shooter is known.
        if (d < ScaleByPitch(3)) {
            AddAbility(keeper, 21, 1);
            if (keeper.m_Person) ++keeper.m_Person->m_MatchTackles;
        } else if (d < ScaleByPitch(12)) {
            AddAbility(keeper, 25, 1);
        }
        AddAbility(*shooter, 2, 0.25f);
        if (std::fabs(m_fCurlAmount) >= 0.2f * cCurlMax) AddAbility(*shooter, 9, 0.5f);
    }
    AddAbility(keeper, 22, 1);
    engine.AddStat(3, keeper.m_team, KnownName(keeper), -1);
    if (keeper.m_Person) ++keeper.m_Person->m_MatchSaves;
    return 0;
}

int TBall::SetAssister(TPlayer& player)
{
    // Players who kick again after their own kick keep the assister already recorded. Another
    // player's touch names the previous kicker if he is a team mate and kicked in play status 1 to
    // 5, and otherwise clears the assist to 0.
    const int previous = m_iLastKickedBy;
    if (previous < 1 || previous == PersonId(player)) return 0;
    const TPlayerPtr kicker = PlayerOf(previous);
    if (!kicker) return 0;
    kicker->ResetKickButtons();
    kicker->ResetQuickKick();
    const bool openPlayKick = m_iMatchPlayStatusWhenKicked >= 1 && m_iMatchPlayStatusWhenKicked <= 5;
    m_iAssistedBy = openPlayKick && kicker->m_team == player.m_team ? previous : 0;
    return 0;
}

int TBall::SetPasser(TPlayer& player)
{
    if (player.m_OffSideWhenKicked) return 0;
    const int previous = m_iLastKickedBy;
    if (previous < 1 || previous == PersonId(player)) return 0;
    const TPlayerPtr passer = PlayerOf(previous);
    if (!passer || passer->m_team != player.m_team) return 0;
    // The pass is measured from where the passer stood when he kicked to where the ball is now, so
    // a run by the passer after the kick does not lengthen it.
    const float d = GetDistance2D(float(passer->m_PosWhenKicked_X), float(passer->m_PosWhenKicked_Z), GetX(), GetZ());
    if (passer->m_Person) ++passer->m_Person->m_MatchPasses;
    if (gMatchEngine) gMatchEngine->AddStat(14, player.m_team, KnownName(*passer), -1);
    // If somebody else touched the ball on its way, the pass still counts in the statistics but
    // earns the passer no ability.
    if (m_iLastTouchedBy != m_iLastKickedBy) return 0;
    if (d > ScaleByPitch(5) && (m_iLastKickType < 5 || m_iLastKickType > 7)) AddAbility(*passer, 3, 0.5f);
    if (d > ScaleByPitch(40) && player.m_DistanceToGoalOpp < 75) AddAbility(*passer, 16, 1);
    if (std::fabs(m_fCurlAmount) >= 0.2f * cCurlMax) AddAbility(*passer, 9, 0.5f);
    return 0;
}

int TBall::CheckOffside(TPlayer& player)
{
    // Matches of type 6 and above have no offside. The free kick goes to where the player stood at
    // the moment of the pass, not to where he took the ball.
    if (!player.m_OffSideWhenKicked || !gMatchEngine || MatchType() >= 6) return 0;
    gMatchEngine->AddStat(5, player.m_team, KnownName(player), -1);
    gMatchEngine->SetUpFreeKick(player.m_OffSideWhenKicked_X, player.m_OffSideWhenKicked_Z, 2, player.m_team);
    return 1;
}

int TBall::CheckSetPieceFoul(TPlayer& player)
{
    const int id = PersonId(player);
    // The field is -1 until the restart is taken, then holds the taker's id. If player 12 takes
    // it, another touch by 12 is a foul, while a touch by player 9 sets it to 0 and play is free.
    if (m_iSetPieceKickedBy == -1) {
        m_iSetPieceKickedBy = id;
        return 0;
    }
    if (m_iSetPieceKickedBy == id) {
        WriteLog("Foul by " + std::to_string(id) + ":" + (player.m_Person ? player.m_Person->m_LastName : ""));
        if (gMatchEngine) gMatchEngine->SetUpFreeKick(int(GetX()), int(GetZ()), 1, player.m_team);
        return 1;
    }
    m_iSetPieceKickedBy = 0;
    return 0;
}

int TBall::SetSetPieceDelay(int seconds)
{
    m_iSetPieceDelay = float(seconds) * 1000;
    m_iSetPieceTime = MatchNow();
    // Play status 7 starts with 0, so the rule against a second touch does not apply to it.
    // Elsewhere -1 waits for the first touch.
    m_iSetPieceKickedBy = PlayStatus() == 7 ? 0 : -1;
    m_iKeeperReady = 0;
    return 0;
}

int TBall::CheckCross(TPlayer& player)
{
    if (player.m_kicktype >= 4 && player.m_kicktype <= 7) return 0;
    if (!player.CheckCrossZone() || player.m_kickpower <= 20) return 0;
    // The ball's stored direction is used, so callers have to set it first. Headings within 45
    // degrees of straight across the pitch count: 30 and 170 do, 60 does not. Knocks and headers
    // are excluded.
    const float heading = direction;
    return heading < 45 || heading > 315 || (heading > 135 && heading < 225) ? 1 : 0;
}

int TBall::Crossing()
{
    const float z = GetZ(), reach = ScaleByPitch(40);
    // A cross is looked for in the outer parts near the goals, more than 40 pitch units from the
    // halfway line, and the ball must run within 25 degrees of straight across.
    if (z <= reach && z >= -reach) return 0;
    const float heading = GetMyDirection();
    return (heading > 155 && heading < 205) || heading > 335 || heading < 25 ? 1 : 0;
}

int TBall::CheckSetPieceInsideBox()
{
    if (!gMatchEngine) return 0;
    const TMatchEngine& engine = *gMatchEngine;
    // The result names the end: 1 for the box at PenBoxD1, 2 for the one at PenBoxD2, and 0 for
    // neither. Matches of type 6 give 0 everywhere.
    if (m_iSetPieceX < engine.PenBoxL || m_iSetPieceX > engine.PenBoxR || MatchType() == 6) return 0;
    if (m_iSetPieceZ >= engine.PenBoxD1) return 1;
    if (m_iSetPieceZ <= engine.PenBoxD2) return 2;
    return 0;
}

int TBall::ValidateSetPiecePosition()
{
    if (!gMatchEngine) return 0;
    const TMatchEngine& engine = *gMatchEngine;
    m_iSetPieceX = std::clamp(m_iSetPieceX, engine.SideLineL, engine.SideLineR);
    m_iSetPieceZ = std::clamp(m_iSetPieceZ, engine.GoalLine2, engine.GoalLine1);
    return 0;
}

int TBall::QuickSetPositions()
{
    WriteLog("Ball: QuickSetPositions");
    // The spot is taken from the active ball, which need not be the one the method is called on.
    // Without an active ball nothing is moved.
    const TBallPtr ball = SelectActiveBall();
    if (!ball) return 0;
    PositionEntity(ball->mesh, float(ball->m_iSetPieceX), ball->radius, float(ball->m_iSetPieceZ));
    ResetEntity(ball->mesh);
    ball->vecVelocity.SetXYZ(0, 0, 0);
    return 0;
}

namespace {

float DistanceToDestination(const TPlayer& player)
{
    return GetDistance2D(player.GetX(), player.GetZ(), player.m_desX, player.m_desZ);
}

// Hands the user the restart's taker, or his keeper at a penalty against his side, while he steers the team.
void GiveLocalSideTheRestart(TMatchEngine& engine, const TPlayerPtr& taker)
{
    const TPlayerPtr local = engine.localPlayer;
    if (!engine.teammode || !local) return;
    if (taker && taker->m_team == local->m_team && taker != local) TPlayer::ChangeLocalPlayer(taker, 0);
    const bool penalty = engine.PlayStatus == 6 || engine.PlayStatus == 10;
    if (!penalty || !taker || taker->m_team == local->m_team || local->IsKeeper()) return;
    const std::shared_ptr<TClub> club = local->m_team == 1 ? engine.Club1 : engine.Club2;
    if (!club || !club->l_Squad) return;
    for (const TPersonPtr& person : *club->l_Squad) {
        // Selection number 0 marks the keeper to hand over. The search ends at the first such
        // person, even if he has no player on the pitch.
        if (person->m_SelectionNo != 0) continue;
        if (TPlayerPtr keeper = TPlayer::SelectPlayerById(person->m_Id)) TPlayer::ChangeLocalPlayer(keeper, 0);
        return;
    }
}

} // namespace

// Tells whether the ball may be played: 1 in open play or when a restart is ready, otherwise 0.
// Update calls it in each step and every unmet condition returns at once, so a restart moves
// through the tests over many steps.
int TBall::CheckSetPiece()
{
    if (!gMatchEngine) return 0;
    TMatchEngine& engine = *gMatchEngine;
    if (engine.matchstatus != 2) {
        WriteLog("Not in progress");
        return 0;
    }
    const int status = engine.PlayStatus;
    if (status == 1) return 1;
    ValidateSetPiecePosition();
    bool waiting = false;
    ForEachPlayer([&](TPlayer& player) {
        // Returning the flag stops the walk at the first sent off player still inside the left
        // side line; going on would let the next player overwrite it.
        waiting = player.m_state == CSTATE_SENTOFF && player.GetX() > float(engine.SideLineL);
        return waiting;
    });
    if (waiting) {
        WriteLog("Waiting for sent off player");
        return 0;
    }
    const double speed = GetSpeed();
    // The ball must have settled: slower than 1, or slower than 4 while its height is below 10.
    // Written as a negation, the test also refuses a speed that is not a number.
    if (!(speed < 1 || (speed < 4 && GetY() < 10))) return 0;
    // A throw-in's ball already in the taker's hands goes where he stands (he is put on the spot below); any
    // other ball off its spot is put back.
    const bool inThrowersHands = status == 2 && m_iControlledBy != 0 && m_iControlledBy == m_iSetPieceTaker;
    if (status != 8 && status != 9 && !inThrowersHands &&
        (std::fabs(GetX() - float(m_iSetPieceX)) > 1 || std::fabs(GetZ() - float(m_iSetPieceZ)) > 1)) {
        vecVelocity.SetXYZ(0, 0, 0);
        QuickSetPositions();
        return 0;
    }
    m_fCurlAmount = 0;
    m_iCurlCountDown = 0;
    const TPlayerPtr taker = PlayerOf(m_iSetPieceTaker);
    GiveLocalSideTheRestart(engine, taker);
    if (!taker) {
        WriteLog("No taker");
        return 0;
    }
    if (GetDistance2D(taker->GetX(), taker->GetZ(), GetX(), GetZ()) > ScaleByPitch(8)) return 0;
    // Keepers of controller type 2 who are off their mark are put on it and the step ends. The
    // next call finds them in place and sets m_iKeeperReady, which skips this search until
    // SetSetPieceDelay clears it.
    if (status == 5 && m_iKeeperReady != 1) {
        bool outOfPlace = false;
        ForEachPlayer([&](TPlayer& player) {
            if (player.m_controller != 2 || !player.IsKeeper() || DistanceToDestination(player) <= ScaleByPitch(1))
                return false;
            WriteLog("Not Ready: KEEPER " + KnownName(player));
            PositionEntity(player.mesh, player.m_desX, player.GetY(), player.m_desZ);
            outOfPlace = true;
            return false;
        });
        if (outOfPlace) return 0;
        m_iKeeperReady = 1;
    }
    if (status == 2) {
        // The thrower stands 0.4 pitch units outside the spot, away from the middle: with a scale
        // of 10, a spot at 300 puts him at 304 and one at -300 at -304.
        const float shift = 0.4f * engine.pitchscale;
        const float placeX = float(int(m_iSetPieceX < 0 ? float(m_iSetPieceX) - shift : float(m_iSetPieceX) + shift));
        const float placeZ = float(m_iSetPieceZ);
        if (taker->GetX() != placeX || taker->GetZ() != placeZ) PositionEntity(taker->mesh, placeX, taker->GetY(), placeZ);
    }
    bool notReady = false;
    // Once the delay has run out, a keeper who leaves his mark no longer holds up the penalty.
    if ((status == 6 || status == 10) && m_iSetPieceDelay > 0) {
        ForEachPlayer([&](TPlayer& player) {
            notReady = player.IsKeeper() && DistanceToDestination(player) > ScaleByPitch(0.75f);
            return notReady;
        });
        if (notReady) {
            WriteLog("Keeper Not Ready For Penalty");
            return 0;
        }
    }
    if (status == 5) {
        ForEachPlayer([&](TPlayer& player) {
            notReady = player.m_InWall == 1 && player.m_controller != 0 && DistanceToDestination(player) > ScaleByPitch(3);
            return notReady;
        });
        if (notReady) return 0;
    }
    if (const TPlayerPtr buddy = PlayerOf(m_iSetPieceBuddy))
        if (DistanceToDestination(*buddy) > 5 * engine.pitchscale) return 0;
    // The delay falls by 500 each time more than half a second has passed, so 2 seconds take four
    // rounds. The kicks collected while waiting are cleared as it reaches zero. Play status 8
    // returns 0 here at every call.
    if (m_iSetPieceDelay != 0 || status == 8) {
        if (MatchNow() - m_iSetPieceTime <= 500) return 0;
        m_iSetPieceTime = MatchNow();
        m_iSetPieceDelay -= 500;
        if (m_iSetPieceDelay == 0) TPlayer::ResetKicksAll();
        return 0;
    }
    m_iControlledBy = PersonId(*taker);
    // The flag is still that of the last step, so the computer's management is consulted once, on
    // the step the restart becomes ready, and not while the taker waits.
    if (m_bSetPieceReady == 1) return 1;
    if (status != 6 && status != 10 && status != 7) engine.CheckComManagement();
    return 1;
}

// ---- the ball snapshot over substitutions ----

std::shared_ptr<TTempBall> gTempBall;

namespace {

// The seven ids in one order, for copying both ways.
template <class TFrom, class TTo> void CopyBallIds(const TFrom& from, TTo& to)
{
    to.m_iControlledBy = from.m_iControlledBy;
    to.m_iLastTouchedBy = from.m_iLastTouchedBy;
    to.m_iLastKickedBy = from.m_iLastKickedBy;
    to.m_iBallQuickPassId = from.m_iBallQuickPassId;
    to.m_iSetPieceTaker = from.m_iSetPieceTaker;
    to.m_iSetPieceBuddy = from.m_iSetPieceBuddy;
    to.m_iSetPieceKickedBy = from.m_iSetPieceKickedBy;
}

void StoreActiveBall()
{
    // Without a snapshot object or an active ball nothing is stored, and the ids already kept stay
    // as they are.
    const TBallPtr ball = TBall::SelectActiveBall();
    if (gTempBall && ball) gTempBall->UpdateTempBall(*ball);
}

void SwapBallPersons(const TPerson& off, const TPerson& on)
{
    if (gTempBall) gTempBall->CheckTempBall(off, on);
}

} // namespace

int TTempBall::UpdateTempBall(const TBall& ball)
{
    CopyBallIds(ball, *this);
    WriteLog("UpdateTempBall, lastkickedby:" + std::to_string(m_iLastKickedBy));
    return 0;
}

int TTempBall::CheckTempBall(const TPerson& off, const TPerson& on)
{
    // Pointers let the ids be changed in place. If player 7 goes off for player 18, each field
    // holding 7 becomes 18, so control, the last touch and set piece duties pass to the
    // substitute.
    for (int* id : {&m_iControlledBy, &m_iLastTouchedBy, &m_iLastKickedBy, &m_iBallQuickPassId, &m_iSetPieceTaker,
                    &m_iSetPieceBuddy, &m_iSetPieceKickedBy})
        if (*id == off.m_Id) *id = on.m_Id;
    WriteLog("CheckTempBall, lastkickedby:" + std::to_string(m_iLastKickedBy));
    return 0;
}

int TTempBall::UpdateMatchBallWithTempBallData(TBall& ball) const
{
    // The ids alone are written back; the ball's place, velocity and curl stay as they are.
    CopyBallIds(*this, ball);
    WriteLog("UpdateMatchBallWithTempBallData");
    return 0;
}

void CreateTempBall()
{
    gTempBall = std::make_shared<TTempBall>();
    // The match code reaches the snapshot through these two calls, one storing the active ball's
    // ids and one exchanging a person. Both test gTempBall, so the object has to be made first for
    // them to have an effect.
    SetMatchBallStateCalls({StoreActiveBall, SwapBallPersons});
}
