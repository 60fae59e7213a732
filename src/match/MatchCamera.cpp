// The match camera: which of the five views applies now, where it puts the camera for the state of play,
// the easing toward that place, the stadium fading when it hides the ball, the replay orbit, and the still
// picture of the user's match.
#include "match/MatchCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "players/TJoyDevice.h"
#include "players/TPlayer.h"
#include "shell/Draw.h"

// Places the match camera at every step. UpdateCamera asks GetCamDirection for the view, works out
// a place, angles and field of view from the ball and the local player, and hands them to
// MoveCamera, which jumps or eases there. Views 0 to 3 look from fixed directions, and view 4
// stands behind the local player. CheckStadiumObscure runs after the move and fades the stadium
// through gStadiumFade, which carries over between steps. Replays use UpdateReplayCamera instead,
// and GrabScreen saves a picture during a celebration.
float gStadiumFade = 1.0f;
// Match clock time of the last picture. Starting at 0, it also rules out a picture in the first 20
// seconds of that clock.
int gLastMatchGrabTime = 0;

namespace {

const double kPi = 3.14159265358979323846;
// Yaw targets that are markers: point at the active ball, or at the local player.
const float kYawAtBall = -999, kYawAtLocalPlayer = -1000;
// Joypad axes of the right stick.
const int kAxisR = 3, kAxisU = 4;
// The options' camera distances (camheight 1 to 10: 1500 to 5100) count in units of 100 to the yard; this
// pitch has pitchscale units to the yard, so the default stands 31 yards from the play, not 221.
const float kOptionsUnitsPerYard = 100;
// The newspaper's picture, pixels.
const int kGrabWidth = 370, kGrabHeight = 236;

double Radians(double degrees) { return degrees * kPi / 180.0; }

// Gives 0 for a missing player or person, the same value the ball's id fields use for nobody.
int PersonId(const std::shared_ptr<TPlayer>& player)
{
    return player && player->m_Person ? player->m_Person->m_Id : 0;
}

// Moves value toward target by the share k, from below and then from above.
float Approach(float value, float target, float k)
{
    // From 0 toward 10 with k = 0.25 gives 2.5, then 4.375. With k above 1 the first line
    // overshoots and the second pulls back in the same call: k = 1.5 gives 15, then 7.5.
    if (value < target) value += (target - value) * k;
    if (value > target) value -= (value - target) * k;
    return value;
}

} // namespace

// The user's choice in camdirection is kept and overridden here for the moment, so the view
// returns by itself when the state of play changes.
int TMatchEngine::GetCamDirection()
{
    if (matchstatus != 2) return camdirection;
    // The ball and the players are looked up only where the answer turns on them: every player asks this twice
    // a step, and in open play the answer is the chosen view.
    if (camdirection == 4) {
        // Play status 2 is a throw-in. When the local player takes it himself, the view from
        // behind him gives way to view 0.
        if (PlayStatus == 2 && localPlayer) {
            const TBall* ball = TBall::FindActiveBall();
            if (ball && ball->m_iSetPieceTaker == PersonId(localPlayer)) return 0;
        }
        if (PlayStatus == 9) return 1;
        // View 4 has nobody to stand behind without a local player, so view 0 replaces it.
        return localPlayer ? 4 : 0;
    }
    switch (PlayStatus) {
    case 1: case 2: case 7: case 9: case 10: return camdirection;
    case 8: {
        // In a celebration the ball's controlling player is the scorer. One with controller 0 is
        // shown in view 4, even if another view was chosen.
        const TBall* ball = TBall::FindActiveBall();
        const TPlayer* scorer = ball ? TPlayer::PlayerById(ball->m_iControlledBy) : nullptr;
        return scorer && scorer->m_controller == 0 ? 4 : camdirection;
    }
    default: break;
    }
    if (!localPlayer) return camdirection;
    const TBall* ball = TBall::FindActiveBall();
    const TPlayer* taker = ball ? TPlayer::PlayerById(ball->m_iSetPieceTaker) : nullptr;
    if (!taker) return camdirection;
    // No device counts as type 0, which passes the test below like any type other than 2 and 3.
    const int deviceType = GetGlobalJoyDevice() ? GetGlobalJoyDevice()->DeviceType : 0;
    // In team mode any taker may count as the user's; otherwise it must be his own person. The
    // test below still asks for the local player's team.
    const bool usersTaker = teammode == 1 || (taker->m_Person ? taker->m_Person->m_Id : 0) == gMyPersonId;
    if (usersTaker && deviceType != 2 && deviceType != 3 && taker->m_team == localPlayer->m_team &&
        localPlayer->m_state != 15)
        return 4;
    return camdirection;
}

// The first half computes a target without touching the camera, except for the right stick case.
// Turning toward a player, the move itself and the stadium fade follow in that order.
int TMatchEngine::UpdateCamera(int instant)
{
    float tx = 0, ty = 0, tz = 0;
    float pitch = camrot, yaw = 0, fov = cCamFOV, looseness = cCameraLooseness;
    const int view = GetCamDirection();
    TBallPtr ball = TBall::SelectActiveBall();
    const std::shared_ptr<TPlayer>& local = localPlayer;

    float fx = 0, fz = 0;
    // The point to look at is the ball, else the local player, else the middle of the pitch at 0,
    // 0.
    if (ball) fx = ball->GetX(), fz = ball->GetZ();
    else if (local) fx = local->GetX(), fz = local->GetZ();

    if (view >= 0 && view <= 3 && matchstatus == 2 && teammode == 0 && TrackPlayer == 1) {
        if (local && ball) {
            // Aims midway between player and ball and widens the view by a quarter of their
            // distance: 80 apart adds 20 degrees, before the limit of 80 below.
            fx = local->GetX() + (ball->GetX() - local->GetX()) / 2;
            fz = local->GetZ() + (ball->GetZ() - local->GetZ()) / 2;
            fov = cCamFOV + local->m_DistanceToBall / 4;
        } else {
            std::shared_ptr<TPlayer> own;
            if (gGameObjects) {
                for (const TGameObjectPtr& object : *gGameObjects) {
                    // The pointer made from this shares ownership with the list's object; a
                    // separate owner for the same player would delete him twice.
                    TPlayer* player = object ? object->AsPlayer() : nullptr;
                    if (player && (player->m_Person ? player->m_Person->m_Id : 0) == gMyPersonId)
                        own = std::shared_ptr<TPlayer>(object, player);
                }
            }
            if (own) {
                fx = own->GetX(), fz = own->GetZ();
                fov = cCamFOV + own->m_DistanceToBall / 2.5f;
            }
        }
        fov = std::min(fov, 80.0f);
    }

    if (view >= 0 && view <= 3) {
        if (challenge_type == 7 || challenge_type == 8) fov = 64;
        const float reach = camdist * pitchscale / kOptionsUnitsPerYard;
        // Splits the reach by the tilt: 31 yards at 30 degrees stand about 26.8 yards back and
        // 15.5 up.
        const float d = float(reach * std::cos(Radians(camrot)));
        ty = float(reach * std::sin(Radians(camrot)));
        // The sine of -45 is negative, so view 2 ends up on the side of smaller z, while view 3
        // subtracts it and lands on the greater. Both are still d away from the point, about 0.71
        // d along each axis.
        const float diagonal = float(std::cos(Radians(-45)));
        switch (view) {
        case 0: tx = fx, tz = fz - d, yaw = 0; break;
        case 1: tx = fx + d, tz = fz, yaw = 90; break;
        case 2: tx = fx + d * diagonal, tz = fz + d * float(std::sin(Radians(-45))), yaw = 45; break;
        case 3: tx = fx + d * diagonal, tz = fz - d * float(std::sin(Radians(-45))), yaw = 135; break;
        }
        // Follows the ball sideways by half: with the ball at x = 60 the camera stands at 30.
        if (view == 0 && PlayStatus == 4 && TrackPlayer == 0 && ball) {
            tx = ball->GetX() / 2;
            fov = 64;
        }
    }

    float bearing = 0;
    if (view == 4 && local) {
        // Until the bearing is taken, tx and tz are the point to look through the player at, not
        // the camera's place.
        tx = ball ? ball->GetX() : fx;
        tz = ball ? ball->GetZ() : fz;
        // Narrows with distance to the ball: 20 away gives 70 degrees, and from 60 on it stays at
        // 50.
        fov = 80 - std::min(local->m_DistanceToBall / 2, 30.0f);
        // Selection number 0 is the goalkeeper, who gets a higher camera.
        ty = local->m_Person && local->m_Person->m_SelectionNo == 0 ? 130.0f : 100.0f;
        pitch = 0;
        yaw = kYawAtBall;
        // Half the share makes the camera follow more slowly. The cases below that halve it again
        // bring it to a quarter.
        looseness /= 2;
        const int matchType = fixture ? fixture->m_MatchType : 0;
        const bool localHasBall = ball && ball->m_iControlledBy == PersonId(local);
        if (matchType < 8) {
            if (localHasBall && PlayStatus == 1) {
                // The mirrored point on the goal line he attacks.
                tx = -local->GetX();
                tz = float(local->GetGoalZ(1));
                looseness /= 2;
            }
        } else if (challenge_type >= 3 && challenge_type <= 6) {
            // Keeping the player's own x puts the camera squarely behind him, looking straight
            // down the pitch.
            if (localHasBall) {
                tx = local->GetX();
                tz = float(local->GetGoalZ(1));
                looseness /= 2;
            }
        } else if (challenge_type == 7 || challenge_type == 8) {
            // The target lies 15 yards ahead in the direction he faces, so the camera comes to
            // stand behind his back wherever the ball is.
            const double ahead = Radians(-local->m_facing);
            tx = float(local->GetX() + std::cos(ahead) * ScaleByPitch(15));
            tz = float(local->GetZ() + std::sin(ahead) * ScaleByPitch(15));
            yaw = kYawAtLocalPlayer;
            if (challenge_type == 7) looseness = 1.0f;
        } else if (challenge_type >= 9 && challenge_type <= 12) {
            yaw = kYawAtLocalPlayer;
        }

        // 15 yards behind the player on the line from the target through him.
        bearing = GetBearing(tx, tz, local->GetX(), local->GetZ());
        const float length = GetDistance2D(tx, tz, local->GetX(), local->GetZ());
        // Length and bearing are fixed before tx changes, so both lines use the same ones. With
        // the target 20 yards from the player, the camera stands 35 yards from it, 15 beyond him.
        tx += float(std::cos(Radians(bearing)) * (length + ScaleByPitch(15)));
        tz += float(std::sin(Radians(bearing)) * (length + ScaleByPitch(15)));

        const float stickR = JoyAxis(kAxisR, 0), stickU = JoyAxis(kAxisU, 0);
        if (local->joydevice && local->joydevice->DeviceType == 1 && cUseRightStickView == 1 &&
            (std::fabs(stickR) > 0.2f || std::fabs(stickU) > 0.2f)) {
            // With the U axis at 0, R at -1 gives the plain bearing, the usual place behind him,
            // and R at 1 gives the opposite side.
            const double angle = bearing + 90 + 180 - std::atan2(double(stickR), double(stickU)) * 180.0 / kPi;
            yaw = kYawAtLocalPlayer;
            ty = 60;
            tx = float(local->GetX() + std::cos(Radians(angle)) * ScaleByPitch(15));
            tz = float(local->GetZ() + std::sin(Radians(angle)) * ScaleByPitch(15));
            // Puts the camera there at once. The easing in MoveCamera then has no distance left to
            // cover, so the view follows the stick directly.
            PositionEntity(gCamera, tx, 60, tz);
        }
    }

    if (matchstatus == 2) {
        // Turns the camera before MoveCamera runs. For a view with fixed angles, MoveCamera then
        // eases from this heading back by its share; for a marker yaw it points again and replaces
        // this turn.
        auto pointAt = [](const std::shared_ptr<TPlayer>& player) {
            if (player && player->mesh) PointEntity(gCamera, player->mesh);
        };
        const int matchType = fixture ? fixture->m_MatchType : 0;
        if (PlayStatus == 8) {
            if (ball && ball->m_iControlledBy != 0 && matchType < 6) {
                std::shared_ptr<TPlayer> scorer = TPlayer::SelectPlayerById(ball->m_iControlledBy);
                if (scorer) {
                    if (scorer->m_controller == 2) pointAt(scorer);
                    // Asked for at every step while the scorer plays his own animation; GrabScreen
                    // itself spaces the pictures out.
                    if (AnimSeq(scorer->mesh) == scorer->MyAnimSeq && quickmatch == 0)
                        GrabScreen(0, 0, kGrabWidth, kGrabHeight);
                }
            }
        } else if (PlayStatus == 7) {
            if (ball && ball->m_iSetPieceTaker) {
                std::shared_ptr<TPlayer> taker = TPlayer::SelectPlayerById(ball->m_iSetPieceTaker);
                // The camera turns to the taker while he is more than 10 units from the ball, and
                // after that the view's own angles take over.
                if (taker && EntityDistance(taker->mesh, ball->mesh) > 10) pointAt(taker);
            }
        } else if (PlayStatus == 9) {
            if (ball) pointAt(TPlayer::SelectPlayerById(ball->m_iLastKickedBy));
        } else if (gGameObjects) {
            // Otherwise the first player in state 15 beyond the left side line draws the camera,
            // and the rest are ignored.
            for (const TGameObjectPtr& object : *gGameObjects) {
                TPlayer* player = object ? object->AsPlayer() : nullptr;
                if (player && player->m_state == 15 && player->GetX() > float(SideLineL)) {
                    pointAt(std::shared_ptr<TPlayer>(object, player));
                    break;
                }
            }
        }
    }

    MoveCamera(tx, ty, tz, pitch, yaw, fov, looseness, instant);
    CheckStadiumObscure();
    return 0;
}

int TMatchEngine::MoveCamera(float x, float y, float z, float pitch, float yaw, float fov, float looseness,
                             int instant)
{
    if (!gCamera) return 0;
    // A halted match runs no steps to ease over, so the camera goes straight to its place.
    if (matchstatus == 3) instant = 1;
    TBallPtr ball = TBall::SelectActiveBall();
    // Tests the yaw asked for, not the eased one passed in, so a marker such as -999 is never used
    // as an angle.
    auto pointOrTurn = [&](float toPitch, float toYaw) {
        if (yaw == kYawAtBall) {
            if (ball && ball->mesh) PointEntity(gCamera, ball->mesh);
        } else if (yaw == kYawAtLocalPlayer) {
            if (localPlayer && localPlayer->mesh) PointEntity(gCamera, localPlayer->mesh);
        } else {
            RotateEntity(gCamera, toPitch, toYaw, 0);
        }
    };
    if (instant) {
        PositionEntity(gCamera, x, y, z);
        pointOrTurn(pitch, yaw);
        SetCameraFov(gCamera, fov);
        return 0;
    }
    const float k = float(looseness * GetTimeFactor());
    // Moved before it is turned, because pointing at the ball or player has to start from the new
    // place.
    PositionEntity(gCamera, Approach(EntityX(gCamera), x, k), Approach(EntityY(gCamera), y, k),
                   Approach(EntityZ(gCamera), z, k));
    camfov = Approach(camfov, fov, k);
    SetCameraFov(gCamera, camfov);
    pointOrTurn(Approach(EntityPitch(gCamera), pitch, k), Approach(EntityYaw(gCamera), yaw, k));
    return 0;
}

int TMatchEngine::CheckStadiumObscure()
{
    if (!stadium) return 0;
    if (fixture && fixture->m_MatchType == 6) return 0;
    TBallPtr ball = TBall::SelectActiveBall();
    if (!ball || !ball->mesh || !gCamera) return 0;
    // Outside open play the test runs just for a ball on the pitch, with a 3-yard allowance;
    // otherwise the fade stays as it was.
    if (PlayStatus != 1 && !SpotOnPitch(ball->GetX(), ball->GetZ(), int(ScaleByPitch(3)))) return 0;
    const float cx = EntityX(gCamera, 1), cy = EntityY(gCamera, 1), cz = EntityZ(gCamera, 1);
    // Only the stadium can stand between the camera and the ball.
    TEntityPtr hit = LinePickEntity(stadium, cx, cy, cz, ball->GetX() - cx, ball->GetY() - cy, ball->GetZ() - cz);
    const float step = float(0.25 * GetTimeFactor());
    // At time factor 1, four steps take the stadium from solid to the lower limit of 0.05, and it
    // comes back at the same rate. A ray that hits nothing counts as a clear view.
    gStadiumFade += hit == stadium ? -step : step;
    gStadiumFade = std::clamp(gStadiumFade, 0.05f, 1.0f);
    EntityAlpha(stadium, gStadiumFade);
    if (m_FansMesh) EntityAlpha(m_FansMesh, gStadiumFade);
    return 0;
}

// Circles the ball at replaycamdist. The height is measured from the ground, so the camera does
// not rise with a high ball.
int TMatchEngine::UpdateReplayCamera()
{
    TBallPtr ball = TBall::SelectActiveBall();
    if (!ball || !gCamera) return 0;
    // The flat part of the distance: 100 at a tilt of 60 degrees gives 50 sideways and about 86.6
    // up.
    const double d = replaycamdist * std::cos(Radians(replaycamrot));
    camx = float(ball->GetX() + d * std::cos(Radians(replaycamdirection)));
    camz = float(ball->GetZ() + d * std::sin(Radians(replaycamdirection)));
    camy = float(replaycamdist * std::sin(Radians(replaycamrot)));
    // The extra 90 degrees turn the camera inward: at direction 0 it stands on the greater x side
    // with yaw 90, just as view 1 does.
    RotateEntity(gCamera, replaycamrot, replaycamdirection + 90, 0);
    std::shared_ptr<TJoyDevice> device = GetGlobalJoyDevice();
    // The shoot button freezes the camera where it is.
    if (!device || !device->b_shooting) PositionEntity(gCamera, camx, camy, camz);
    SetCameraFov(gCamera, cCamFOV);
    CheckStadiumObscure();
    return 0;
}

// Takes at most one picture in 20 seconds of match time, and just in open play or a celebration,
// so callers may ask at every step.
int TMatchEngine::GrabScreen(int x, int y, int w, int h)
{
    if (gMatchMillisecs - gLastMatchGrabTime <= 20000 || matchstatus != 2 || (PlayStatus != 1 && PlayStatus != 8))
        return 0;
    // A size of 0 takes the whole screen from the given corner. Any other size is centred and the
    // corner ignored: width 370 on a 1280 screen starts at 640 - 185 = 455.
    if (w == 0) w = gScreenWidth;
    else x = gScreenWidth / 2 - w / 2;
    if (h == 0) h = gScreenHeight;
    else y = gScreenHeight / 2 - h / 2;
    // The callback holds its own copy of the path, as it runs at the flip, after this function has
    // returned.
    const std::string path = gUserFolder + "Images/Temp/MatchPix" + std::to_string(gMyPersonId) + ".png";
    // The finished frame, read just before the flip shows it.
    GrabPixmapAtFlip(x, y, w, h, [path](const TPixmapPtr& pixmap) {
        if (!pixmap || !SavePixmapPNG(*pixmap, path, 5)) WriteLog("GrabScreen: the picture could not be saved: " + path, LOG_ERROR);
    });
    // Set when the picture is requested, so a failed save also waits the full 20 seconds before
    // the next try.
    gLastMatchGrabTime = gMatchMillisecs;
    return 0;
}
