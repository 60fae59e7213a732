// The game objects of the match and the race: the one list, its passes, replay stepping, the intercept
// point of a chase, and the state of whichever engine runs.
#include "match/TGameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "data/ClubLinks.h"
#include "leisure/RaceEngine.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "players/TPlayer.h"
#include "shell/Draw.h"

// Keeps the one shared list of game objects and runs the passes over it: update, drawing, text,
// replay stepping and freeing. Objects join through Register and leave through FreeObject, and
// both raise gGameObjectChanges so that the cached player index is made again at its next use. The
// update pass records a replay frame of an object before moving it; the replay functions later
// step a link through those frames and pose the meshes from them. Chasers get their aiming point
// from a TInterceptTarget, a reading of the target that several of them can share.
std::shared_ptr<std::list<TGameObjectPtr>> gGameObjects;
int gLastFrameMs = 0;

namespace {

int gLastReplayStepMs = 0;

const double kPi = 3.14159265358979323846;

// A copy of the list, so that a pass may free or add objects.
std::vector<TGameObjectPtr> Objects()
{
    // The copied pointers also keep objects alive until the pass ends: one freed midway is still
    // visited, and one added midway waits for the next pass.
    return gGameObjects ? std::vector<TGameObjectPtr>(gGameObjects->begin(), gGameObjects->end())
                        : std::vector<TGameObjectPtr>();
}

} // namespace

TGameObjectIndex gGameObjectIndex;
uint64_t gGameObjectChanges = 0;

// The index holds plain pointers that own nothing, so it may only be read through
// GameObjectIndex(), which compares the marks set at the end here with the present list.
void MakeGameObjectIndex()
{
    TGameObjectIndex& index = gGameObjectIndex;
    const std::list<TGameObjectPtr>* list = gGameObjects.get();
    index.m_Players.clear();
    if (list) {
        for (const TGameObjectPtr& object : *list) {
            if (!object) continue;
            // Only TPlayer::Create gives an object type 2, so such an object needs no virtual question.
            if (TPlayer* player = object->obType == 2 ? static_cast<TPlayer*>(object.get()) : object->AsPlayer())
                index.m_Players.push_back(player);
        }
    }
    index.m_List = list;
    index.m_Size = list ? list->size() : 0;
    // A reordering in place changes neither the list's address nor its length, so only this count
    // reveals it.
    index.m_Changes = gGameObjectChanges;
}

float TGameObject::GetMetaX() const { return EntityX(meta_entity, 1); }
float TGameObject::GetMetaY() const { return EntityY(meta_entity, 1); }
float TGameObject::GetMetaZ() const { return EntityZ(meta_entity, 1); }
float TGameObject::GetPitch() const { return EntityPitch(mesh, 1); }
float TGameObject::GetYaw() const { return EntityYaw(mesh, 1); }
float TGameObject::GetRoll() const { return EntityRoll(mesh, 1); }

// Only X and Z count, so a ball dropping straight down has speed 0 and GetInterceptOf treats it as
// a slow target.
float TGameObject::GetSpeed() const
{
    return float(std::sqrt(vecVelocity.X * vecVelocity.X + vecVelocity.Z * vecVelocity.Z));
}

float TGameObject::GetMyDirection() const
{
    // The angle is measured from the X axis towards Z: a velocity of X 0, Z 5 gives 90 degrees.
    float angle = float(std::atan2(vecVelocity.Z, vecVelocity.X) * 180.0 / kPi);
    NormaliseAngle(angle);
    return angle;
}

std::string TGameObject::GetObjectTypeAsString() const
{
    switch (obType) {
    case 0: return "None";
    case 1: return "Ball";
    case 2: return "Player";
    case 3: return "GoalNet";
    case 4: return "GoalPost";
    case 5: return "Stadium";
    case 6: return "Pitch";
    case 7: return "Horse";
    case 9: return "Cone";
    default: return "";
    }
}

float TGameObject::GetScreenX() const
{
    CameraProject(gCamera, GetX(), GetY(), GetZ());
    return ProjectedX();
}

float TGameObject::GetScreenY() const
{
    CameraProject(gCamera, GetX(), GetY(), GetZ());
    return ProjectedY();
}

void TGameObject::ReplayFrame()
{
    // Without this flag the link may have no ring behind it, or point into one that has been
    // cleared.
    if (!m_HasReplayLink) return;
    // Reading through the link settles a pending turn, so the three angles are ready to use here.
    const TReplayFrame& frame = *currReplayLink;
    RotateEntity(mesh, frame.xrot, frame.yrot, frame.zrot);
    PositionEntity(mesh, frame.x, frame.y, frame.z);
    ResetEntity(mesh);
    m_sReplayText = frame.obText;
}

std::string TGameObject::GetObName() const
{
    switch (obType) {
    case 1: return "Ball";
    case 2: return "Player";
    case 7: return "Horse";
    default: return "";
    }
}

void TGameObject::FreeObject()
{
    // The kind's own clean-up runs first, while the mesh and the other entities still exist.
    FreeObjectSpecifics();
    for (TEntityPtr* entity : {&mesh, &shadow, &cursor, &meta_entity}) {
        if (*entity) {
            FreeEntity(*entity);
            entity->reset();
        }
    }
    m_HasReplayLink = false;
    // The ring itself goes too, which is why the replay passes test listReplayFrames for null.
    if (listReplayFrames) {
        listReplayFrames->clear();
        listReplayFrames.reset();
    }
    if (gGameObjects) {
        TGameObject* self = this;
        // The list may hold the last owner of this object, so no member is used from here on.
        gGameObjects->remove_if([self](const TGameObjectPtr& object) { return object.get() == self; });
        ++gGameObjectChanges;
    }
}

TInterceptTarget TInterceptTarget::Of(const TGameObject& target)
{
    TInterceptTarget t;
    t.speed = target.GetSpeed();
    t.metaX = target.GetMetaX();
    t.metaZ = target.GetMetaZ();
    t.x = target.GetX();
    t.z = target.GetZ();
    t.vx = target.vecVelocity.X;
    t.vz = target.vecVelocity.Z;
    if (target.obType == 1 && target.GetY() > ScaleByPitch(4)) {
        if (const TBall* ball = target.AsBall()) {
            t.high = true;
            t.jumpX = float(ball->m_iJumpSpotX);
            t.jumpZ = float(ball->m_iJumpSpotZ);
        }
    }
    return t;
}

void TGameObject::GetIntercept(const TGameObject& target, float& outX, float& outZ) const
{
    GetInterceptOf(TInterceptTarget::Of(target), outX, outZ);
}

// Three cases in order: a slow target is met at its meta point, a high ball at its jump spot, and
// anything else at a point led ahead along its path.
void TGameObject::GetInterceptOf(const TInterceptTarget& target, float& outX, float& outZ) const
{
    if (target.speed < 6) {
        outX = target.metaX;
        outZ = target.metaZ;
        return;
    }
    if (target.high) {
        outX = target.jumpX;
        outZ = target.jumpZ;
        return;
    }
    const float x = GetX(), z = GetZ(), targetX = target.x, targetZ = target.z;
    const double px = targetX - x, pz = targetZ - z;
    // Velocity Z runs against world Z, so its difference is negated here and target.vz is
    // subtracted when the lead point is made.
    const double vx = target.vx - vecVelocity.X, vz = -(target.vz - vecVelocity.Z);
    const double relativeSpeed = std::sqrt(vx * vx + vz * vz);
    // Equal velocities never close the gap: aim at the target's own point.
    if (relativeSpeed == 0) {
        outX = target.metaX;
        outZ = target.metaZ;
        return;
    }
    // Steps to close the gap, cut by a twentieth. A gap of 30 by 40 is 50 long; at relative speed
    // 10 that gives 4.75 steps, so a target with vx 8 is led by 38 in X.
    const double t = 0.95 * std::sqrt(px * px + pz * pz) / relativeSpeed;
    outX = float(targetX + target.vx * t);
    outZ = float(targetZ - target.vz * t);
    // A lead point that fails this test against the target's present place is dropped for the meta
    // point.
    if (TurnsPastRightAngle(x, z, outX, outZ, targetX, targetZ)) {
        outX = target.metaX;
        outZ = target.metaZ;
    }
}

void TGameObject::Register(const TGameObjectPtr& object)
{
    if (!gGameObjects) gGameObjects = std::make_shared<std::list<TGameObjectPtr>>();
    gGameObjects->push_back(object);
    ++gGameObjectChanges;
    // Sizing the ring now spares allocations while frames are recorded. With no match engine the
    // count is 0 and the ring is left as it is.
    if (const int kept = ReplayFramesKept(); kept > 0 && object->listReplayFrames)
        object->listReplayFrames->Reserve(size_t(kept));
}

void TGameObject::UpdateAll()
{
    if (!gGameObjects) return;
    SetFontByIndex(1);
    // These two look at the players as a whole, so they run before any object has moved in this
    // step.
    TPlayer::UpdatePlayerFundamentals();
    TPlayer::CheckEncroachmentAll();
    for (const TGameObjectPtr& object : Objects()) {
        // Recorded before the move, the frame shows the object as the previous step left it. Each
        // object then finishes its move before the next begins, so later ones see the new places
        // of earlier ones.
        if (gMatchEngine) object->AddReplayFrame(gMatchEngine->replayframecount);
        object->Update();
        object->MoveAndGroove();
    }
    // Collisions wait until every object has moved.
    if (gMatchEngine) TPlayer::CheckCollisions();
}

void TGameObject::DrawAll()
{
    for (const TGameObjectPtr& object : Objects()) object->Draw();
}

void TGameObject::DoTextAll()
{
    for (const TGameObjectPtr& object : Objects()) object->DoText();
}

void TGameObject::ResetReplayFramesAll()
{
    if (!gGameObjects) return;
    WriteLog("ResetReplayFramesAll");
    for (const TGameObjectPtr& object : Objects()) {
        object->m_HasReplayLink = object->listReplayFrames && !object->listReplayFrames->empty();
        if (object->m_HasReplayLink) object->currReplayLink = object->listReplayFrames->begin();
    }
}

void TGameObject::ClearReplayFramesAll()
{
    for (const TGameObjectPtr& object : Objects()) {
        if (object->listReplayFrames) object->listReplayFrames->clear();
        // Clearing the ring leaves the link pointing at nothing, so the flag must fall with it.
        object->m_HasReplayLink = false;
    }
}

void TGameObject::LastReplayFrameAll()
{
    if (!gGameObjects) return;
    for (const TGameObjectPtr& object : Objects()) {
        object->m_HasReplayLink = object->listReplayFrames && !object->listReplayFrames->empty();
        // end() is one past the newest frame; the test for an empty ring above makes stepping back
        // from it valid.
        if (object->m_HasReplayLink) object->currReplayLink = std::prev(object->listReplayFrames->end());
        object->ReplayFrame();
        object->Draw();
    }
    WriteLog("ReplayFinished");
}

// The sign of step gives the direction and its size the wait between moves. Returns 1 when a move
// was due, 0 when it is too early or there is no list.
int TGameObject::ReplayStepAll(float step)
{
    if (!gGameObjects) return 0;
    // With an update step of 20 ms, a step of 0.5 or -0.5 waits 10 ms.
    if (double(gMillisecs) < double(gLastReplayStepMs) + std::fabs(step) * gUpdateStepMs) return 0;
    // A tenth of the wait and three frames a move make up to thirty frames in the time that step 1
    // takes for one.
    const int moves = (step == 0.1f || step == -0.1f) ? 3 : 1;
    for (const TGameObjectPtr& object : Objects()) {
        if (!object->m_HasReplayLink || !object->listReplayFrames || object->listReplayFrames->empty()) continue;
        auto& frames = *object->listReplayFrames;
        for (int n = 0; n < moves; ++n) {
            if (step >= 0) {
                // The link stops on the last frame and never reaches end(), because ReplayFrame
                // reads whatever it points at.
                if (std::next(object->currReplayLink) != frames.end()) ++object->currReplayLink;
            } else if (object->currReplayLink != frames.begin()) {
                --object->currReplayLink;
            }
        }
    }
    gLastReplayStepMs = gMillisecs;
    for (const TGameObjectPtr& object : Objects()) {
        object->ReplayFrame();
        if (object->obType == 2 && object->m_HasReplayLink)
            SetAnimTime(object->mesh, object->currReplayLink->animframe, object->currReplayLink->animsequence);
    }
    return 1;
}

void TGameObject::AppLogObjects()
{
    WriteLog("AppLogObjects");
    for (const TGameObjectPtr& object : Objects()) WriteLog(object->GetObName());
}

void TGameObject::FreeObjectsAll()
{
    if (!gGameObjects) return;
    WriteLog("FreeObjectsAll");
    // FreeObject removes its object from the list, so this loop depends on walking a copy.
    for (const TGameObjectPtr& object : Objects()) object->FreeObject();
    AppLogObjects();
}

void TGameObject::UpdateCursorAlphas(float ballPercent, float playerPercent)
{
    for (const TGameObjectPtr& object : Objects()) {
        if (object->obType == 1) {
            EntityAlpha(object->cursor, ballPercent / 100);
            if (const auto* ball = dynamic_cast<const TBall*>(object.get())) EntityAlpha(ball->bounceMarker, ballPercent / 100);
        } else if (object->obType == 2) {
            EntityAlpha(object->cursor, playerPercent / 100);
        }
    }
}

int GetEngineStatus()
{
    // A match engine takes precedence over a race engine when both exist.
    if (gMatchEngine) return gMatchEngine->matchstatus;
    if (gRaceEngine) return gRaceEngine->racestatus;
    // Until the match engine runs its own state, a match state set on the clubs' view shows the line-up (3).
    return gClubMatchView.running ? 3 : 0;
}

void UpdateGameTime()
{
    // The time is read once and kept, so code using gMillisecs sees the same moment until the next
    // call.
    gLastFrameMs = int(MatchClockMs() - gStartMillis);
    gMillisecs = gLastFrameMs;
}
