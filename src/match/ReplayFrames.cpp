// The replay frames every game object records in each step of a match: the ring that keeps the last replay
// length of them, a frame's record in a replay file, and the frames of the ball and the training objects.
#include <cstdint>
#include <cstring>

#include "base/FrameClock.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "match/TReplayFrame.h"
#include "platform/Math3D.h"
#include "platform/Scene3D.h"

namespace {

void PutInt(std::string& out, int32_t value)
{
    // The value goes out low byte first whatever the machine's own byte order, so 258 becomes the
    // bytes 2, 1, 0, 0. The unsigned copy keeps the shifts well defined for negative values.
    const uint32_t bits = uint32_t(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((bits >> shift) & 0xFF));
}

void PutFloat(std::string& out, float value)
{
    uint32_t bits = 0;
    // The bit pattern is copied, not the value converted: 1.0f is 0x3F800000 and so reaches the
    // file as the bytes 0, 0, 128, 63.
    std::memcpy(&bits, &value, sizeof bits);
    PutInt(out, int32_t(bits));
}

// The replay length in steps, kept while the length and the step stay (each object asks twice a step).
int ReplaySteps(int length, int step)
{
    static int keptLength = 0, keptStep = 0, steps = 0;
    if (length != keptLength || step != keptStep) {
        keptLength = length, keptStep = step;
        // Whole steps, the remainder dropped: 5000 over 30 gives 166. A step of zero would divide
        // by zero, so both callers test gUpdateStepMs before they come here.
        steps = length / step;
    }
    return steps;
}

} // namespace

void TReplayFrame::Save(std::string& out) const
{
    for (const char c : obText) out.push_back(c);
    out += "\r\n";
    // The order of writing is the record's layout, so a reader has to take the values in the same
    // order: eleven integers, six floats for place and angles, the velocity, then the animation.
    for (const int value : {obType, obId, ftime, clubid, nationid, selectionno, skincol, haircol, eyecol, height, weight})
        PutInt(out, value);
    for (const float value : {x, y, z, xrot, yrot, zrot}) PutFloat(out, value);
    PutFloat(out, float(vecVelocity.X));
    PutFloat(out, float(vecVelocity.Y));
    PutFloat(out, float(vecVelocity.Z));
    PutInt(out, animsequence);
    PutFloat(out, animframe);
}

void TReplayFrame::SettleTurn()
{
    TMat4 turn;
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < 3; ++i) turn.m[axis * 4 + i] = turnColumns[axis * 3 + i];
    RotationAngles(turn, xrot, yrot, zrot);
    turnPending = false;
}

void TReplayFrameRing::Reserve(size_t capacity, size_t labelLength)
{
    std::vector<TReplayFrame> slots(capacity);
    for (TReplayFrame& slot : slots) slot.obText.reserve(labelLength);
    // When the ring shrinks, the oldest frames are given up: 10 frames moved into a capacity of 6
    // keep numbers 4 to 9. They are laid out oldest first, which is why the head returns to 0.
    const size_t keep = m_Count < capacity ? m_Count : capacity;
    for (size_t n = 0; n < keep; ++n) slots[n] = (*this)[m_Count - keep + n];
    m_Slots = std::move(slots);
    m_Head = 0;
    m_Count = keep;
    m_Bounded = capacity > 0;
}

void TReplayFrameRing::push_back(const TReplayFrame& frame)
{
    if (m_Count < m_Slots.size()) {
        Slot(m_Count) = frame;
        ++m_Count;
        return;
    }
    if (m_Bounded) {
        // A full ring of fixed size overwrites its oldest frame, the one at the head, and the next
        // oldest becomes the head.
        m_Slots[m_Head] = frame;
        m_Head = (m_Head + 1) % m_Slots.size();
        return;
    }
    // Unsized: lay the frames out oldest first and grow.
    if (m_Head != 0) {
        std::vector<TReplayFrame> slots;
        slots.reserve(m_Slots.size() * 2);
        for (size_t n = 0; n < m_Count; ++n) slots.push_back(std::move((*this)[n]));
        m_Slots = std::move(slots);
        m_Head = 0;
    }
    m_Slots.push_back(frame);
    ++m_Count;
}

TReplayFrame& TReplayFrameRing::EmplaceGrowing()
{
    push_back(TReplayFrame());
    return back();
}

int TGameObject::ReplayFramesKept()
{
    if (!gMatchEngine || gUpdateStepMs <= 0 || gMatchEngine->cReplayLength <= 0) return 0;
    // One more than the steps, because trimming keeps both ends: with 166 steps at frame 1000, the
    // frames 834 to 1000 stay, which is 167 of them.
    return ReplaySteps(gMatchEngine->cReplayLength, gUpdateStepMs) + 1;
}

TReplayFrame& TGameObject::NextReplayFrame()
{
    if (!listReplayFrames) listReplayFrames = std::make_shared<TReplayFrameRing>();
    TReplayFrameRing& ring = *listReplayFrames;
    if (const int kept = ReplayFramesKept(); kept > 0 && ring.Capacity() != size_t(kept)) ring.Reserve(size_t(kept));
    return ring.Emplace();
}

void TGameObject::TrimReplayFrames(int frameCount)
{
    if (!gMatchEngine || !listReplayFrames || gUpdateStepMs <= 0) return;
    const int oldest = frameCount - ReplaySteps(gMatchEngine->cReplayLength, gUpdateStepMs);
    while (!listReplayFrames->empty() && listReplayFrames->Peek(0).ftime < oldest) listReplayFrames->pop_front();
}

void TGameObject::RecordPlace(TReplayFrame& frame)
{
    // One reading of the world matrix gives the place; the angles are read from its turn when wanted.
    frame.x = frame.y = frame.z = frame.xrot = frame.yrot = frame.zrot = 0;
    frame.turnPending = false;
    if (mesh) {
        const TMat4& world = KeptEntityMatrix(mesh);
        frame.x = world.m[12], frame.y = world.m[13], frame.z = world.m[14];
        for (int axis = 0; axis < 3; ++axis)
            for (int i = 0; i < 3; ++i) frame.turnColumns[axis * 3 + i] = world.m[axis * 4 + i];
        // Until SettleTurn has run, xrot, yrot and zrot are still the zeros set above and the real
        // turn is in turnColumns.
        frame.turnPending = true;
    }
    frame.vecVelocity.SetXYZ(vecVelocity.X, vecVelocity.Y, vecVelocity.Z);
}

void TGameObject::AddObjectReplayFrame(int frameCount)
{
    TReplayFrame& frame = NextReplayFrame();
    // Each field that Save writes is set here or in RecordPlace, so nothing depends on what the
    // slot held before.
    frame.obText.clear();
    frame.obType = obType;
    frame.obId = frame.clubid = frame.nationid = frame.selectionno = 0;
    frame.skincol = frame.haircol = frame.eyecol = frame.height = frame.weight = 0;
    frame.ftime = frameCount;
    RecordPlace(frame);
    frame.animsequence = 0;
    frame.animframe = 0;
    TrimReplayFrames(frameCount);
}

void TBall::AddReplayFrame(int frameCount) { AddObjectReplayFrame(frameCount); }
