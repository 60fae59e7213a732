// The game objects of the match and the race (ball, players, cones, domes, horses), the one list that
// drives them, their replay frames, and the state of whichever engine runs.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "match/MatchGeometry.h"
#include "match/TReplayFrame.h"
#include "platform/Scene3D.h"

class TGameObject;
class TBall;
class TPlayer;
struct TInterceptTarget;
using TGameObjectPtr = std::shared_ptr<TGameObject>;

class TGameObject : public std::enable_shared_from_this<TGameObject> {
public:
    int obType = 0;
    float x = 0, y = 0, z = 0;
    float oldx = 0, oldy = 0, oldz = 0;
    TMyVector vecVelocity;
    float direction = 0, olddirection = 0;
    int xrot = 0, yrot = 0, zrot = 0;
    float radius = 0, mass = 0;
    TEntityPtr mesh, shadow, cursor, meta_entity;
    std::string m_sReplayText;
    std::shared_ptr<TReplayFrameRing> listReplayFrames = std::make_shared<TReplayFrameRing>();
    TReplayFrameRing::iterator currReplayLink;
    bool m_HasReplayLink = false;

    virtual ~TGameObject() = default;
    virtual void Update() = 0;
    virtual void MoveAndGroove() = 0;
    virtual void Draw() = 0;
    virtual void DoText() = 0;
    virtual float GetX() const;
    virtual float GetY() const;
    virtual float GetZ() const;
    // GetX, GetY and GetZ, or GetX and GetZ, from one reading of the kept place.
    void GetXYZ(float& outX, float& outY, float& outZ) const;
    void GetXZ(float& outX, float& outZ) const;
    virtual float GetMetaX() const;
    virtual float GetMetaY() const;
    virtual float GetMetaZ() const;
    virtual float GetPitch() const;
    virtual float GetYaw() const;
    virtual float GetRoll() const;
    virtual float GetSpeed() const;
    virtual float GetMyDirection() const;
    virtual std::string GetObjectTypeAsString() const;
    virtual float GetScreenX() const;
    virtual float GetScreenY() const;
    virtual void AddReplayFrame(int frameCount) = 0;
    virtual void ReplayFrame();
    virtual std::string GetObName() const;
    virtual void FreeObject();
    virtual void FreeObjectSpecifics() = 0;
    virtual void GetIntercept(const TGameObject& target, float& outX, float& outZ) const;
    // GetIntercept of a target read beforehand (TInterceptTarget::Of), for many chasers of one target.
    void GetInterceptOf(const TInterceptTarget& target, float& outX, float& outZ) const;
    // The object as a match player or ball, null for any other kind (cheaper than a cast in every step).
    virtual TPlayer* AsPlayer() { return nullptr; }
    virtual const TPlayer* AsPlayer() const { return nullptr; }
    virtual TBall* AsBall() { return nullptr; }
    virtual const TBall* AsBall() const { return nullptr; }

    // Joins the list; every kind's Create calls it once the object is made.
    static void Register(const TGameObjectPtr& object);
    static void UpdateAll();
    static void DrawAll();
    static void DoTextAll();
    static void ResetReplayFramesAll();
    static void ClearReplayFramesAll();
    static void LastReplayFrameAll();
    static int ReplayStepAll(float step);
    static void AppLogObjects();
    static void FreeObjectsAll();
    static void UpdateCursorAlphas(float ballPercent, float playerPercent);

    // ---- replay frames ----
    // Frames an object keeps while a match runs: cReplayLength over the step, plus the current one; 0 with
    // no match engine.
    static int ReplayFramesKept();
    // The ring's slot of the next frame, with the ring sized first when it is not; the caller fills every
    // field. Older frames than the replay length are dropped once it is filled (TrimReplayFrames).
    TReplayFrame& NextReplayFrame();
    // The object's place, turn and velocity into a replay frame.
    void RecordPlace(TReplayFrame& frame);
    void TrimReplayFrames(int frameCount);
    // A frame of the mesh's place and turn and of the velocity, with no person or animation: the ball's and
    // the training objects' frame.
    void AddObjectReplayFrame(int frameCount);
};

// The mesh's world place; a place kept from the last reading is read here, without a call.
inline float TGameObject::GetX() const
{
    if (mesh)
        if (const float* place = HeldTopWorldPlace(*mesh)) return place[0];
    return EntityX(mesh, 1);
}

inline float TGameObject::GetY() const
{
    if (mesh)
        if (const float* place = HeldTopWorldPlace(*mesh)) return place[1];
    return EntityY(mesh, 1);
}

inline float TGameObject::GetZ() const
{
    if (mesh)
        if (const float* place = HeldTopWorldPlace(*mesh)) return place[2];
    return EntityZ(mesh, 1);
}

// What an intercept reads of its target, read once where several objects chase it while it does not move.
struct TInterceptTarget {
    float speed = 0, metaX = 0, metaZ = 0, x = 0, z = 0;
    double vx = 0, vz = 0;
    // A ball higher than four yards is met at its jump spot.
    bool high = false;
    float jumpX = 0, jumpZ = 0;
    static TInterceptTarget Of(const TGameObject& target);
};

inline void TGameObject::GetXYZ(float& outX, float& outY, float& outZ) const
{
    if (mesh)
        if (const float* place = HeldTopWorldPlace(*mesh)) {
            outX = place[0], outY = place[1], outZ = place[2];
            return;
        }
    outX = EntityX(mesh, 1), outY = EntityY(mesh, 1), outZ = EntityZ(mesh, 1);
}

inline void TGameObject::GetXZ(float& outX, float& outZ) const
{
    if (mesh)
        if (const float* place = HeldTopWorldPlace(*mesh)) {
            outX = place[0], outZ = place[2];
            return;
        }
    outX = EntityX(mesh, 1), outZ = EntityZ(mesh, 1);
}

// Every live game object in creation order; null until the first is made.
extern std::shared_ptr<std::list<TGameObjectPtr>> gGameObjects;

// The list's match players in list order, for the steps' many walks over them. Made again when the list is
// another, has another length or was changed through Register, FreeObject or GameObjectsReordered.
struct TGameObjectIndex {
    std::vector<TPlayer*> m_Players;
    // What the index was made from.
    const std::list<TGameObjectPtr>* m_List = nullptr;
    size_t m_Size = 0;
    uint64_t m_Changes = ~uint64_t(0);
};
extern TGameObjectIndex gGameObjectIndex;
extern uint64_t gGameObjectChanges;
void MakeGameObjectIndex();
inline const TGameObjectIndex& GameObjectIndex()
{
    const std::list<TGameObjectPtr>* list = gGameObjects.get();
    if (list != gGameObjectIndex.m_List || gGameObjectChanges != gGameObjectIndex.m_Changes ||
        (list && list->size() != gGameObjectIndex.m_Size))
        MakeGameObjectIndex();
    return gGameObjectIndex;
}
// Tells the index that the list's objects or their order changed in place.
inline void GameObjectsReordered() { ++gGameObjectChanges; }
extern int gLastFrameMs;

// The status of the running match, else of the running horse race, else 0.
int GetEngineStatus();
// Sets gLastFrameMs and gMillisecs from the clock.
void UpdateGameTime();
