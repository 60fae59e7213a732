// The geometry of the 3D match and the race: the game's vectors, segment crossings, bearings, distances and
// angles, the painted pitch markings, overlay lines that fade, and the plain rectangle record.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <vector>

#include "platform/Scene3D.h"

class TMyVector;
using TMyVectorPtr = std::shared_ptr<TMyVector>;

// A double-precision vector; a null operand leaves it unchanged.
class TMyVector {
public:
    double X = 0, Y = 0, Z = 0;
    static TMyVectorPtr Create(double x, double y, double z);
    TMyVector& SetXYZ(double x, double y, double z);
    TMyVector& Set(const TMyVector* other);
    TMyVector& Add(const TMyVector* other);
    TMyVector& Sub(const TMyVector* other);
    TMyVector& SubXYZ(double x, double y, double z);
    double GetDotPV(const TMyVector* other) const;
    TMyVector& CrossPV(const TMyVector* other);
    TMyVector& Mul(double d);
    // Division by 0 leaves the vector as it is.
    TMyVector& Div(double d);
    // A zero vector stays as it is.
    TMyVector& Normalize();
    TMyVector& RotateAroundX(double angle);
    TMyVector& RotateAroundY(double angle);
    TMyVector& RotateAroundZ(double angle);
    TMyVector& RotateAroundV(const TMyVector* axis, double angle);
    TMyVectorPtr Copy2Vec() const;
    double GetX() const { return X; }
    double GetY() const { return Y; }
    double GetZ() const { return Z; }
    double GetLength() const;
    double GetLengthSqr() const;
    TMyVector& SetX(double d);
    TMyVector& SetY(double d);
    TMyVector& SetZ(double d);
};

// The game's own three-float vector.
class TVector {
public:
    float x = 0, y = 0, z = 0;
    static std::shared_ptr<TVector> Create();
    float Dot(const TVector& other) const;
    std::shared_ptr<TVector> Copy2Vec() const;
};

// Where two segments cross: the point, its parameter along each, and whether it lies within both.
struct TInterceptPoint {
    float x = 0, y = 0;
    float intercept_AB = 0, intercept_CD = 0;
    int intercept = 0;
};

struct TRect {
    int L = 0, T = 0, R = 0, B = 0;
};

float ScaleByPitch(float yards);
// The bearing from the first point to the second, in degrees from 0 to 360. Inline: the match's steps ask
// for bearings and distances by the thousand.
inline float GetBearing(float x1, float z1, float x2, float z2)
{
    double b = std::atan2(double(z2 - z1), double(x2 - x1)) * 180.0 / 3.14159265358979323846;
    if (b > 359) b -= 360;
    if (b < 0) b += 360;
    return float(b);
}

// The whole degree k (0 to 359) whose span k to k + 1 holds the bearing of (x, z), turning from +x toward +z
// as GetBearing does, where the bearing lies at least 0.0001 degrees clear of both ends: no rounding of the
// bearing can then leave the span. -1 near an end, for (0, 0) or a value that is not finite: the caller then
// works the bearing out in full. For whole-degree bearings without an arctangent call.
int ClearWholeDegree(double x, double z);

// GetAngleBetween(GetBearing(x, z, ax, az), GetBearing(x, z, bx, bz), 1) > 90: from the two vectors' cosine
// where it lies clear of 0 (beyond 0.01, more than half a degree off the right angle, far past the bearings'
// and the angle's roundings), else from the bearings and the angle in full.
bool TurnsPastRightAngle(float x, float z, float ax, float az, float bx, float bz);

inline float GetDistance2D(float x1, float z1, float x2, float z2)
{
    return float(std::sqrt(double(x2 - x1) * (x2 - x1) + double(z2 - z1) * (z2 - z1)));
}

inline float GetDistance3D(float x1, float y1, float z1, float x2, float y2, float z2)
{
    return float(std::sqrt(double(x2 - x1) * (x2 - x1) + double(y2 - y1) * (y2 - y1) + double(z2 - z1) * (z2 - z1)));
}
float YardsToMetres(float yards);
float MetresToYards(float metres);
int GetCrossProduct2D(const TVector& a, const TVector& b);
float GetAngleBetween(float a, float b, int absolute);
std::shared_ptr<TInterceptPoint> GetSegmentIntersection(float x1, float y1, float x2, float y2, float x3, float y3,
                                                        float x4, float y4);
// The same crossing written into a point the caller keeps, for the match's steps, which allocate nothing.
TInterceptPoint SegmentIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
// NormaliseAngle's work for an angle outside 0 to 359.
void NormaliseAngleOutside(float& angle);
// Brings the angle into range in place: negative angles gain 360, angles above 359 lose 360, so 359.5 becomes
// -0.5. A non-finite angle becomes 0 (logged).
inline void NormaliseAngle(float& angle)
{
    if (!(angle >= 0 && angle <= 359)) NormaliseAngleOutside(angle);
}

// The answers of a pure function kept by the bits of its question, one a slot (2^Bits slots): a slot holds
// the last question that fell into it, so an answer is never stale, only replaced. For the trigonometry the
// match's steps ask again of angles and vectors that did not change since the last step.
template <typename Answer, int Bits>
class TKeptAnswers {
public:
    template <typename Make>
    Answer Get(uint64_t question, Make make)
    {
        Slot& slot = m_Slots[(question * 0x9E3779B97F4A7C15ull) >> (64 - Bits)];
        if (!slot.m_Set || slot.m_Question != question) {
            slot.m_Answer = make();
            slot.m_Question = question;
            slot.m_Set = true;
        }
        return slot.m_Answer;
    }

private:
    struct Slot {
        uint64_t m_Question = 0;
        Answer m_Answer{};
        bool m_Set = false;
    };
    Slot m_Slots[size_t(1) << Bits];
};

// The bits of one or two floats as a question for TKeptAnswers.
inline uint64_t FloatBits(float a, float b = 0.0f)
{
    uint32_t ua = 0, ub = 0;
    std::memcpy(&ua, &a, sizeof ua);
    std::memcpy(&ub, &b, sizeof ub);
    return uint64_t(ua) << 32 | ub;
}

// A line on the pitch drawn over the picture, fading away.
class TLine {
public:
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int r = 0, g = 0, b = 0;
    float fade = 1.0f;
    static std::shared_ptr<TLine> Create(int x1, int y1, int x2, int y2, int r, int g, int b);
    static void ClearAll();
    static void DrawAll();
    void Draw();
};
extern std::shared_ptr<std::list<std::shared_ptr<TLine>>> gLineList;

// The painted markings of the pitch.
class TPitch {
public:
    static void CreatePitch(int outlineOnly);
    static void MyCreateLine(float x1, float z1, float x2, float z2, float halfWidth);
    static void MyCreateSpot(float x, float z, float size, int kind, int turned);
    static void FreePitch();
};
extern std::shared_ptr<std::vector<TEntityPtr>> gPitchEntities;
extern std::shared_ptr<std::vector<TTexturePtr>> gPitchTextures;
