// The training markers of the skill challenges: cones knocked over by the ball or a slide and split by a
// pass between a pair, domes circled by the player, and the points each scores.
#include "match/ConesAndDomes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/FrameClock.h"
#include "base/UserIdentity.h"
#include "data/Person.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "shell/ScreenMessage.h"
#include "shell/StartUpWiring3D.h"

namespace {

// Runs the cones and domes as game objects that score for the user in the skill challenges. A
// cone's MoveAndGroove looks for a hit, then for a pass through its pair, and then slides the
// cone; a dome's Update notes the sides the player has passed. Points go to challenge_points of
// the shared match engine. m_Dead marks a marker as used up, so it does not score twice, though
// its mesh stays on the pitch.
const double kPi = 3.14159265358979323846;
constexpr int kMarkerType = 9;    // object kind and collision type of cones and domes
constexpr float kMaxSlide = 30;   // a knocked cone's top speed, units a step
constexpr int kMaxDomeDraws = 1000;
enum { kRed = 0, kBlue = 1, kGreen = 2 };

float Tf() { return float(GetTimeFactor()); }
// Falls back to 1 without an engine, so distances can be divided by it.
float Scale() { return gMatchEngine ? gMatchEngine->pitchscale : 1.0f; }
int ChallengeType() { return gMatchEngine ? gMatchEngine->challenge_type : 0; }

void Texture(const TEntityPtr& mesh, int colour)
{
    // A colour without a loaded texture leaves the mesh as it is.
    if (mesh && colour < int(gConeTextures.size()) && gConeTextures[colour]) EntityTexture(mesh, gConeTextures[colour]);
}

TEntityPtr MarkerModel(const TEntityPtr& templ)
{
    TEntityPtr model = templ ? CopyEntity(templ) : nullptr;
    // Without a template an empty pivot takes the model's place, so the later entity calls still
    // have something to work on.
    if (!model) model = CreatePivot();
    ShowEntity(model);
    return model;
}

void StandMarker(TGameObject& marker, float x, float z)
{
    EntityType(marker.mesh, kMarkerType);
    EntityRadius(marker.mesh, 1);
    marker.radius = 1;
    PositionEntity(marker.mesh, x, 0, z);
    EntityShininess(marker.mesh, 0);
}

// The way a cone falls by the heading of what hit it: 1 to 4 round the compass.
int FallDirection(float heading)
{
    // Direction 1 covers the quarter around heading 0 and so has two ends: 350 and 20 both give 1.
    if (heading < 45) return 1;
    if (heading < 135) return 2;
    if (heading < 225) return 3;
    if (heading < 315) return 4;
    return 1;
}

// "+n" rising from the screen position of a world point.
void ShowPoints(int points, float x, float y, float z, int above)
{
    // ProjectedX and ProjectedY give the result of the latest projection, so the call has to come
    // directly before they are read. Screen y grows downwards, hence the subtraction.
    CameraProject(gCamera, x, y, z);
    TScreenMessage::Create("+" + std::to_string(points), 3, 2, int(ProjectedX()), int(ProjectedY()) - above, 1, 1, -1);
}

TPlayerPtr UserPlayer() { return TPlayer::SelectPlayerById(gMyPersonId); }

void PlayTraining(const TSoundPtr TMatchEngine::*sound)
{
    // The sound is passed as a pointer to member, so callers need no engine to name it and it is
    // looked up only when there is one.
    if (gMatchEngine) PlaySound((*gMatchEngine).*sound, gMatchEngine->channelTraining);
}

} // namespace

TConePtr TCone::Create(int twin, int col, int row)
{
    const auto make = [](int red, int colour) {
        auto cone = std::make_shared<TCone>();
        cone->mesh = MarkerModel(gConeMesh);
        cone->obType = kMarkerType;
        cone->redcone = red;
        Texture(cone->mesh, colour);
        TGameObject::Register(cone);
        return cone;
    };
    TConePtr first = make(1, kRed);
    int x = int(ScaleByPitch(float(Rand(-30, 30))));
    int z = int(ScaleByPitch(float(Rand(-30, 30))));
    // A column or row above zero picks a grid place instead of the random one: column 1, row 2
    // gives -20, -10 before scaling. Column 0, row 0 keeps the random spot.
    if (col + row > 0) {
        x = int(ScaleByPitch(float(col * 10 - 30)));
        z = int(ScaleByPitch(float(row * 10 - 30)));
    }
    StandMarker(*first, float(x), float(z));
    if (twin == 1) {
        TConePtr second = make(0, kBlue);
        // The partner stands 4 pitch units away at a random angle.
        const double a = Rand(1, 360) * kPi / 180;
        const float apart = ScaleByPitch(4);
        StandMarker(*second, float(x + apart * std::cos(a)), float(z + apart * std::sin(a)));
        // The two cones hold each other by shared pointers, so neither would be freed until
        // FreeObjectSpecifics breaks the ring.
        first->twin = second;
        second->twin = first;
    }
    return first;
}

void TCone::MoveAndGroove()
{
    if (!m_Dead) {
        // The hit is tested first. It may use up the cone and part it from its twin, so the split
        // is tried only if the cone is still live.
        CheckKnockOver();
        if (!m_Dead) CheckTwinSplit();
    }
    const float tf = Tf();
    double s = std::hypot(vecVelocity.X, vecVelocity.Z);
    if (s > 0) {
        // Friction acts along the direction of travel: velocity 3, 4 has speed 5 and at time
        // factor 1 drops to 2.7, 3.6.
        vecVelocity.X -= vecVelocity.X / s * 0.5 * tf;
        vecVelocity.Z -= vecVelocity.Z / s * 0.5 * tf;
    }
    s = std::hypot(vecVelocity.X, vecVelocity.Z);
    if (s > kMaxSlide) {
        vecVelocity.X *= kMaxSlide / s;
        vecVelocity.Z *= kMaxSlide / s;
    }
    // Small remainders become exactly zero, so that a cone at rest skips the friction, which
    // divides by the speed.
    for (double* v : {&vecVelocity.X, &vecVelocity.Z})
        if (*v > -0.1 && *v < 0.1) *v = 0;
    // Velocity Z runs opposite to the world's z, hence the minus sign.
    TranslateEntity(mesh, float(vecVelocity.X * tf), 0, float(-vecVelocity.Z * tf));
}

int TCone::CheckKnockOver()
{
    const int challenge = ChallengeType();
    if (challenge < 7 || challenge > 12 || !gMatchEngine) return 0;
    const float cx = GetX(), cz = GetZ();
    bool ballHit = false, slideHit = false;
    int fall = 0, points = 0;
    double vx = 0, vz = 0;
    const TBallPtr ball = TBall::SelectActiveBall();
    // The ball has to be low, close to the cone and kicked from between the side lines.
    if (ball && ball->GetY() < ScaleByPitch(0.75f) &&
        GetDistance2D(ball->GetX(), ball->GetZ(), cx, cz) < ScaleByPitch(0.75f) &&
        std::abs(ball->m_iPosWhenKickedX) < gMatchEngine->SideLineR) {
        ballHit = true;
        fall = FallDirection(ball->GetMyDirection());
        vx = ball->vecVelocity.X * 0.5;
        vz = ball->vecVelocity.Z * 0.5;
        const float kicked = GetDistance2D(float(ball->m_iPosWhenKickedX), float(ball->m_iPosWhenKickedZ), cx, cz);
        // A longer shot earns more: a kick from 250 units away at pitch scale 10 gives 25 points,
        // with 100 as the limit. A ball still under someone's control gives none.
        points = ball->m_iControlledBy ? 0 : std::clamp(int(kicked / Scale()), 0, 100);
    }
    const TPlayerPtr user = UserPlayer();
    // Tested after the ball, so when both hit in the same step the slide decides the fall and the
    // speed.
    if (user && GetDistance2D(user->GetX(), user->GetZ(), cx, cz) < ScaleByPitch(1) && user->m_state == CSTATE_SLIDING) {
        slideHit = true;
        fall = FallDirection(user->GetMyDirection());
        vx = user->vecVelocity.X * 1.5;
        vz = user->vecVelocity.Z * 1.5;
    }
    // Challenges 7 and 8 count slides only, at 5 points; 9 and 10 count the ball by distance; 11
    // and 12 let the ball knock the cone over for no points. The hit each branch demands has also
    // set fall to 1 to 4 for the turn table below.
    if (challenge == 7 || challenge == 8) {
        if (!slideHit) return 0;
        points = 5;
    } else if (challenge == 9 || challenge == 10) {
        if (!ballHit) return 0;
    } else {
        if (!ballHit) return 0;
        points = 0;
    }
    m_Dead = 1;
    // Parts the pair, so the cone left standing can no longer be split.
    FreeObjectSpecifics();
    PlayTraining(&TMatchEngine::snd_ChallengeCone);
    static const float kTurn[5][3] = {{0, 0, 0}, {0, 0, -90}, {-90, 0, 0}, {0, 0, 90}, {90, 0, 0}};
    RotateEntity(mesh, kTurn[fall][0], kTurn[fall][1], kTurn[fall][2]);
    vecVelocity.X = vx;
    vecVelocity.Z = vz;
    if (points > 0) {
        gMatchEngine->challenge_points += points;
        if (ball) ShowPoints(points, ball->GetX(), ball->GetY(), ball->GetZ(), 30);
    }
    return 0;
}

int TCone::CheckTwinSplit()
{
    // Only the red cone of a pair makes the test; otherwise one pass would be counted from both
    // sides.
    if (!twin || redcone != 1 || !gMatchEngine) return 0;
    const TPlayerPtr user = UserPlayer();
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!user || !ball || !user->m_Person || ball->m_iLastKickedBy != user->m_Person->m_Id) return 0;
    // The line from the user to the ball must cross the line between the cones, and the ball's
    // last kick must be the user's own.
    const auto crossing = GetSegmentIntersection(GetX(), GetZ(), twin->GetX(), twin->GetZ(), user->GetX(),
                                                 user->GetZ(), ball->GetX(), ball->GetZ());
    if (!crossing || crossing->intercept != 1) return 0;
    gMatchEngine->challenge_points += 5;
    ShowPoints(5, user->GetX(), user->GetY() + user->m_height, user->GetZ(), 20);
    // Both cones are used up together, which keeps either from being knocked over later for more
    // points.
    for (TCone* cone : {this, twin.get()}) {
        cone->m_Dead = 1;
        Texture(cone->mesh, kGreen);
    }
    PlayTraining(&TMatchEngine::snd_ChallengeConeSplit);
    return 0;
}

void TCone::FreeObjectSpecifics()
{
    // The partner's link is cleared first, while it can still be reached. A second call finds no
    // twin and does nothing.
    if (twin) twin->twin = nullptr;
    twin = nullptr;
}

void TCone::AddReplayFrame(int frameCount) { AddObjectReplayFrame(frameCount); }

TDomePtr TDome::Create()
{
    auto dome = std::make_shared<TDome>();
    dome->mesh = MarkerModel(gDomeMesh);
    dome->obType = kMarkerType;
    TGameObject::Register(dome);
    const float clear = ScaleByPitch(1);
    int x = 0, z = 0;
    bool free = false;
    // A crowded or unscaled pitch may have no free spot: the last draw then stands.
    for (int draw = 0; draw < kMaxDomeDraws && !free; ++draw) {
        x = int(ScaleByPitch(float(Rand(-30, 30))));
        z = int(ScaleByPitch(float(Rand(-30, 30))));
        // Cones count as well as domes, as both carry the same object kind; the new spot must be
        // at least 1 pitch unit from each.
        free = std::none_of(gGameObjects->begin(), gGameObjects->end(), [&](const TGameObjectPtr& object) {
            return object->obType == kMarkerType && GetDistance2D(object->GetX(), object->GetZ(), float(x), float(z)) < clear;
        });
    }
    if (!free) WriteLog("Dome: no free spot after " + std::to_string(kMaxDomeDraws) + " draws");
    StandMarker(*dome, float(x), float(z));
    EntityColour(dome->mesh, 200, 200, 0);
    return dome;
}

void TDome::Update()
{
    if (m_Dead) return;
    const TPlayerPtr player = TPlayer::SelectLocalPlayer();
    if (!player) return;
    const float px = player->GetX(), pz = player->GetZ(), dx = GetX(), dz = GetZ();
    const float d = GetDistance2D(px, pz, dx, dz) / Scale();
    // The lap has to stay between 0.25 and 5 pitch units from the dome; leaving that ring loses
    // the sides passed so far.
    if (d > 5 || d < 0.25f) {
        seg.fill(0);
        return;
    }
    const float h = ScaleByPitch(0.5f);
    // A side counts when the player is level with the dome to within half a unit on one axis; the
    // other axis tells which side it is. The four may be passed in any order and over many steps.
    if (std::fabs(px - dx) < h && dz > pz) seg[0] = 1;
    if (std::fabs(px - dx) < h && dz < pz) seg[2] = 1;
    if (std::fabs(pz - dz) < h && dx < px) seg[1] = 1;
    if (std::fabs(pz - dz) < h && dx > px) seg[3] = 1;
    if (std::all_of(seg.begin(), seg.end(), [](int passed) { return passed == 1; })) {
        if (gMatchEngine) gMatchEngine->challenge_points += 5;
        PlayTraining(&TMatchEngine::snd_ChallengeMarker);
        EntityColour(mesh, 0, 255, 0);
        m_Dead = 1;
    }
}

void TDome::AddReplayFrame(int frameCount) { AddObjectReplayFrame(frameCount); }
