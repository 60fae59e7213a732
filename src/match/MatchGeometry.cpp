// The match's geometry: vectors, bearings and angles in degrees, segment crossings, the pitch markings and
// the fading overlay lines.
#include "match/MatchGeometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "base/FrameClock.h"
#include "match/MatchEngine.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "shell/AssetLoaders.h"

std::shared_ptr<std::list<std::shared_ptr<TLine>>> gLineList;
std::shared_ptr<std::vector<TEntityPtr>> gPitchEntities;
std::shared_ptr<std::vector<TTexturePtr>> gPitchTextures;

namespace {

const double kPi = 3.14159265358979323846;
double Radians(double degrees) { return degrees * kPi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / kPi; }

} // namespace

// ---- TMyVector ----

TMyVectorPtr TMyVector::Create(double x, double y, double z)
{
    auto v = std::make_shared<TMyVector>();
    v->SetXYZ(x, y, z);
    return v;
}

TMyVector& TMyVector::SetXYZ(double x, double y, double z)
{
    X = x, Y = y, Z = z;
    return *this;
}

TMyVector& TMyVector::Set(const TMyVector* o)
{
    if (o) X = o->X, Y = o->Y, Z = o->Z;
    return *this;
}

TMyVector& TMyVector::Add(const TMyVector* o)
{
    if (o) X += o->X, Y += o->Y, Z += o->Z;
    return *this;
}

TMyVector& TMyVector::Sub(const TMyVector* o)
{
    if (o) X -= o->X, Y -= o->Y, Z -= o->Z;
    return *this;
}

TMyVector& TMyVector::SubXYZ(double x, double y, double z)
{
    X -= x, Y -= y, Z -= z;
    return *this;
}

double TMyVector::GetDotPV(const TMyVector* o) const { return o ? X * o->X + Y * o->Y + Z * o->Z : 0.0; }

TMyVector& TMyVector::CrossPV(const TMyVector* o)
{
    if (!o) return *this;
    const double x = Y * o->Z - Z * o->Y, y = Z * o->X - X * o->Z, z = X * o->Y - Y * o->X;
    return SetXYZ(x, y, z);
}

TMyVector& TMyVector::Mul(double d)
{
    X *= d, Y *= d, Z *= d;
    return *this;
}

TMyVector& TMyVector::Div(double d)
{
    if (d == 0.0) return *this;
    return Mul(1.0 / d);
}

TMyVector& TMyVector::Normalize()
{
    const double length = GetLength();
    if (length == 0.0) return *this;
    return Mul(1.0 / length);
}

TMyVector& TMyVector::RotateAroundX(double a)
{
    const double c = std::cos(Radians(a)), s = std::sin(Radians(a));
    const double y = Y * c - Z * s, z = Z * c + Y * s;
    Y = y, Z = z;
    return *this;
}

TMyVector& TMyVector::RotateAroundY(double a)
{
    const double c = std::cos(Radians(a)), s = std::sin(Radians(a));
    const double x = X * c + Z * s, z = Z * c - X * s;
    X = x, Z = z;
    return *this;
}

TMyVector& TMyVector::RotateAroundZ(double a)
{
    const double c = std::cos(Radians(a)), s = std::sin(Radians(a));
    const double x = X * c - Y * s, y = Y * c + X * s;
    X = x, Y = y;
    return *this;
}

TMyVector& TMyVector::RotateAroundV(const TMyVector* u, double a)
{
    if (!u) return *this;
    const double c = std::cos(Radians(a)), s = std::sin(Radians(a)), t = 1.0 - c;
    const double ux = u->X, uy = u->Y, uz = u->Z;
    const double x = X * (c + t * ux * ux) + Y * (t * ux * uy - s * uz) + Z * (t * ux * uz + s * uy);
    const double y = X * (t * uy * ux + s * uz) + Y * (c + t * uy * uy) + Z * (t * uy * uz - s * ux);
    const double z = X * (t * uz * ux - s * uy) + Y * (t * uz * uy + s * ux) + Z * (c + t * uz * uz);
    return SetXYZ(x, y, z);
}

TMyVectorPtr TMyVector::Copy2Vec() const { return Create(X, Y, Z); }

double TMyVector::GetLength() const { return std::sqrt(GetLengthSqr()); }

double TMyVector::GetLengthSqr() const { return X * X + Y * Y + Z * Z; }

TMyVector& TMyVector::SetX(double d)
{
    X = d;
    return *this;
}

TMyVector& TMyVector::SetY(double d)
{
    Y = d;
    return *this;
}

TMyVector& TMyVector::SetZ(double d)
{
    Z = d;
    return *this;
}

// ---- TVector ----

std::shared_ptr<TVector> TVector::Create() { return std::make_shared<TVector>(); }

float TVector::Dot(const TVector& o) const { return x * o.x + y * o.y + z * o.z; }

std::shared_ptr<TVector> TVector::Copy2Vec() const { return std::make_shared<TVector>(*this); }

// ---- free functions ----

float ScaleByPitch(float yards) { return yards * (gMatchEngine ? gMatchEngine->pitchscale : 1.0f); }

float YardsToMetres(float yards) { return yards * 0.9144f; }

float MetresToYards(float metres) { return metres * 1.094f; }

int GetCrossProduct2D(const TVector& a, const TVector& b) { return int(a.x * b.y - a.y * b.x); }

void NormaliseAngleOutside(float& angle)
{
    // Within one turn of the range the ceilings below are 1: the same sums without them.
    if (angle >= -360.0f && angle <= -1e-6f) {
        angle += 360.0f;
        if (angle > 359) angle -= 360.0f;
        return;
    }
    if (angle > 359 && angle <= 719.0f) {
        angle -= 360.0f;
        return;
    }
    if (!std::isfinite(angle)) {
        WriteLog("NormaliseAngle: an angle that is not a number became 0");
        angle = 0;
        return;
    }
    // The result of adding 360 while below 0 and then taking 360 off while above 359, without the loops.
    if (angle < 0) angle += 360.0f * std::ceil(-angle / 360.0f);
    if (angle > 359) angle -= 360.0f * std::ceil((angle - 359.0f) / 360.0f);
}

namespace {

const double kAlignedDegrees = 0.5729;

struct TTurn {
    float x = 0, y = 0;
};

// Ten times the unit vector of a heading, kept by the heading.
TKeptAnswers<TTurn, 10> gTurns;

// The float nearest a double known only within margin of a: none (false) where the span crosses a rounding
// edge of the floats. Rounding to the nearest float keeps order, so both ends name the same float only when
// every value between them rounds to it.
bool FloatWithin(double a, double margin, float& out)
{
    const float low = float(a - margin), high = float(a + margin);
    if (low != high) return false;
    out = low;
    return true;
}

// The margins of the quick sums below: their bounds on the distance from the library's answer, a hundred
// times over. Turn: the table's library values (1 ulp each), the series (remainders under 1e-17), the
// roundings of the step from the table and of the sums (under 6e-16 in all) and the library's own ulp, times
// 10, with both products' roundings: under 1.5e-14. Angle: the arctangent from a table of 33 by 1e-15 (the
// library's ulp at pi is 4.4e-16), in degrees with three roundings: under 1.6e-13.
const double kTurnMargin = 1e-12, kAngleMargin = 1e-11;

// Every 1/128 of a turn from 0 to 7 radians: the place and the library's cosine and sine there.
const int kTurnSteps = 145;
struct TTurnTable {
    double at[kTurnSteps], cos[kTurnSteps], sin[kTurnSteps];
};
const TTurnTable gTurnTable = [] {
    TTurnTable made{};
    for (int j = 0; j < kTurnSteps; ++j) {
        made.at[j] = j * (kPi / 64);
        made.cos[j] = std::cos(made.at[j]), made.sin[j] = std::sin(made.at[j]);
    }
    return made;
}();

// float(10 * cos(x)) and float(10 * sin(x)) for x from -0.02 to 7 radians (the headings NormaliseAngle leaves):
// the nearest place of the table turned on by h, |h| at most pi/128, with four terms of each series of h; the
// library called only where the quick sum cannot tell the float.
TTurn TenTimesUnit(double x)
{
    const auto full = [x] { return TTurn{float(10 * std::cos(x)), float(10 * std::sin(x))}; };
    if (!(x >= -0.02 && x < 7.0)) return full();
    const int j = int(x * (64 / kPi) + 0.5);
    const double h = x - gTurnTable.at[j], z = h * h;
    const double ch = 1 + z * (-1.0 / 2 + z * (1.0 / 24 + z * (-1.0 / 720)));
    const double sh = h + h * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040)));
    const double c = gTurnTable.cos[j] * ch - gTurnTable.sin[j] * sh;
    const double s = gTurnTable.sin[j] * ch + gTurnTable.cos[j] * sh;
    TTurn turn;
    if (!FloatWithin(10 * c, kTurnMargin, turn.x) || !FloatWithin(10 * s, kTurnMargin, turn.y)) return full();
    return turn;
}

TTurn Turn(float angle)
{
    return gTurns.Get(FloatBits(angle), [angle] { return TenTimesUnit(Radians(angle)); });
}

// atan(i / 32) for i from 0 to 32.
struct TArcTable {
    double at[33];
};
const TArcTable gArcTable = [] {
    TArcTable made{};
    for (int i = 0; i <= 32; ++i) made.at[i] = std::atan(i / 32.0);
    return made;
}();

// float(Degrees(atan2(c, d))) for a whole c other than 0 and a finite d, the library called only where the
// quick arctangent cannot tell the float.
float DegreesOfBearing(int c, float d)
{
    const double ac = std::abs(c), ad = std::fabs(double(d));
    const bool steep = ac > ad;
    const double t = steep ? ad / ac : ac / ad;
    // atan t = atan t_i + atan u, u = (t - t_i) / (1 + t t_i), |u| at most 1/64: five terms of its series.
    const int i = int(t * 32 + 0.5);
    const double ti = i / 32.0, u = (t - ti) / (1 + t * ti), u2 = u * u;
    const double arc = gArcTable.at[i] + (u + u * u2 * (-1.0 / 3 + u2 * (1.0 / 5 + u2 * (-1.0 / 7 + u2 * (1.0 / 9)))));
    double theta = steep ? kPi / 2 - arc : arc;
    if (d < 0) theta = kPi - theta;
    if (c < 0) theta = -theta;
    float out = 0;
    if (FloatWithin(Degrees(theta), kAngleMargin, out)) return out;
    return float(Degrees(std::atan2(double(c), double(d))));
}

float SignedAngleBetween(float a, float b)
{
    NormaliseAngle(a);
    NormaliseAngle(b);
    // Headings at most 0.5729 degrees apart: the vectors' cross is at most 100 x 0.5729 pi / 180 = 0.99990
    // (sin x <= x), give or take their float roundings (under 0.00004), which the cross's cast to int makes
    // 0; the dot is near 100.
    double apart = double(b) - double(a);
    if (apart > 180) apart -= 360;
    else if (apart < -180) apart += 360;
    if (std::fabs(apart) <= kAlignedDegrees) return 0.0f;
    TVector u, v;
    const TTurn ta = Turn(a), tb = Turn(b);
    u.x = ta.x, u.y = ta.y;
    v.x = tb.x, v.y = tb.y;
    const int c = GetCrossProduct2D(u, v);
    const float d = u.Dot(v);
    // Straight ahead the bearing of (0, d) is 0 with no call.
    if (c == 0) return d > 0 ? 0.0f : float(Degrees(std::atan2(double(c), double(d))));
    return std::isfinite(d) ? DegreesOfBearing(c, d) : float(Degrees(std::atan2(double(c), double(d))));
}

} // namespace

namespace {

struct TDegreeEdges {
    double lowerCos[360], lowerSin[360], upperCos[360], upperSin[360];
};

// The unit vectors 0.0001 degrees inside each whole degree's ends.
const TDegreeEdges gDegreeEdges = [] {
    TDegreeEdges made{};
    for (int k = 0; k < 360; ++k) {
        const double lower = Radians(k + 1e-4), upper = Radians(k + 1 - 1e-4);
        made.lowerCos[k] = std::cos(lower), made.lowerSin[k] = std::sin(lower);
        made.upperCos[k] = std::cos(upper), made.upperSin[k] = std::sin(upper);
    }
    return made;
}();

} // namespace

int ClearWholeDegree(double x, double z)
{
    const TDegreeEdges& edges = gDegreeEdges;
    if (!std::isfinite(x) || !std::isfinite(z) || (x == 0 && z == 0)) return -1;
    // A rough bearing (within about 0.001 degrees) names the span, which the edges' crosses then hold to.
    const double ax = std::fabs(x), az = std::fabs(z);
    const bool steep = az > ax;
    const double t = steep ? ax / az : az / ax, t2 = t * t;
    double r = ((-0.0464964749 * t2 + 0.15931422) * t2 - 0.327622764) * t2 * t + t;
    if (steep) r = kPi / 2 - r;
    if (x < 0) r = kPi - r;
    if (z < 0) r = 2 * kPi - r;
    const int k = std::clamp(int(r * (180.0 / kPi)), 0, 359);
    // Strictly past the lower edge and short of the upper one: a wedge under 180 degrees holds (x, z) then.
    if (edges.lowerCos[k] * z - edges.lowerSin[k] * x > 0 && edges.upperSin[k] * x - edges.upperCos[k] * z > 0) return k;
    return -1;
}

float GetAngleBetween(float a, float b, int absolute)
{
    // The same finite angle twice makes the same vector twice: no cross and a positive dot, so 0.
    if (a == b && std::isfinite(a)) return 0.0f;
    const float result = SignedAngleBetween(a, b);
    return absolute ? std::fabs(result) : result;
}

bool TurnsPastRightAngle(float x, float z, float ax, float az, float bx, float bz)
{
    // The vectors GetBearing takes: float differences, widened.
    const double ux = double(ax - x), uz = double(az - z), vx = double(bx - x), vz = double(bz - z);
    const double lengths = std::sqrt((ux * ux + uz * uz) * (vx * vx + vz * vz));
    if (std::isfinite(lengths) && lengths > 0) {
        const double cosine = (ux * vx + uz * vz) / lengths;
        if (cosine > 0.01) return false;
        if (cosine < -0.01) return true;
    }
    return GetAngleBetween(GetBearing(x, z, ax, az), GetBearing(x, z, bx, bz), 1) > 90;
}

TInterceptPoint SegmentIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    TInterceptPoint point;
    const float d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (d == 0) return point;
    point.intercept = 1;
    const float ua = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / d;
    const float ub = ((y1 - y3) * (x2 - x1) - (x1 - x3) * (y2 - y1)) / d;
    point.intercept_AB = ua;
    point.intercept_CD = ub;
    point.x = x1 + ua * (x2 - x1);
    point.y = y1 + ua * (y2 - y1);
    if (ua > 1 || ua < 0 || ub > 1 || ub < 0) point.intercept = 0;
    return point;
}

std::shared_ptr<TInterceptPoint> GetSegmentIntersection(float x1, float y1, float x2, float y2, float x3, float y3,
                                                        float x4, float y4)
{
    return std::make_shared<TInterceptPoint>(SegmentIntersection(x1, y1, x2, y2, x3, y3, x4, y4));
}

// ---- TLine ----

std::shared_ptr<TLine> TLine::Create(int x1, int y1, int x2, int y2, int r, int g, int b)
{
    if (!gLineList) gLineList = std::make_shared<std::list<std::shared_ptr<TLine>>>();
    auto line = std::make_shared<TLine>();
    line->x1 = float(x1), line->y1 = float(y1), line->x2 = float(x2), line->y2 = float(y2);
    line->r = r, line->g = g, line->b = b;
    gLineList->push_back(line);
    return line;
}

void TLine::ClearAll()
{
    if (gLineList) gLineList->clear();
}

void TLine::DrawAll()
{
    if (!gLineList) return;
    for (auto it = gLineList->begin(); it != gLineList->end();) {
        std::shared_ptr<TLine> line = *it;
        line->Draw();
        if (line->fade < 0.1f) it = gLineList->erase(it);
        else ++it;
    }
}

void TLine::Draw()
{
    SetColour(r, g, b);
    CameraProject(gCamera, x1, 0, y1);
    const int sx1 = int(ProjectedX()), sy1 = int(ProjectedY());
    CameraProject(gCamera, x2, 0, y2);
    const int sx2 = int(ProjectedX()), sy2 = int(ProjectedY());
    SetAlpha(fade);
    DrawLine(float(sx1), float(sy1), float(sx2), float(sy2));
    SetAlpha(1);
    fade -= float(0.9 * GetTimeFactor());
}

// ---- TPitch ----

void TPitch::MyCreateLine(float x1, float z1, float x2, float z2, float halfWidth)
{
    if (!gPitchEntities) gPitchEntities = std::make_shared<std::vector<TEntityPtr>>();
    if (x1 == x2) x1 += 1.0f;
    if (z1 == z2) z1 += 1.0f;
    const float bearing = GetBearing(x1, z1, x2, z2);
    const float length = GetDistance2D(x1, z1, x2, z2);
    const float cx = x1 + float(std::cos(Radians(bearing))) * length / 2;
    const float cz = z1 + float(std::sin(Radians(bearing))) * length / 2;
    TEntityPtr cube = CreateCube();
    ScaleEntity(cube, length / 2, halfWidth, halfWidth);
    PositionEntity(cube, cx, 0, cz);
    RotateEntity(cube, 0, bearing, 0);
    EntityFX(cube, 5);
    EntityAlpha(cube, 0.4f);
    EntityOrder(cube, 4);
    gPitchEntities->push_back(cube);
}

namespace {

// A spot's texture, made once a session while its file's bytes stay the same: every spot of every match's
// pitch that shows the file wears the one texture.
TTexturePtr SpotTexture(const char* file)
{
    struct TKept {
        std::string m_Bytes;
        TTexturePtr m_Texture;
    };
    static std::unordered_map<std::string, TKept> kept;
    std::string bytes;
    if (!ReadFileBytes(ResolvePath(file), bytes)) return LoadMyTexture(file, 10);
    TKept& entry = kept[file];
    if (!entry.m_Texture || entry.m_Bytes != bytes) {
        entry.m_Texture = LoadMyTexture(file, 10);
        entry.m_Bytes = entry.m_Texture ? std::move(bytes) : std::string();
    }
    return entry.m_Texture;
}

} // namespace

void TPitch::MyCreateSpot(float x, float z, float size, int kind, int turned)
{
    if (!gPitchEntities) gPitchEntities = std::make_shared<std::vector<TEntityPtr>>();
    if (!gPitchTextures) gPitchTextures = std::make_shared<std::vector<TTexturePtr>>();
    TEntityPtr disc = CreateCylinder(32, 1);
    ScaleEntity(disc, size * 2, 1, size * 2);
    PositionEntity(disc, x, 0, z);
    EntityFX(disc, 5);
    EntityOrder(disc, 4);
    EntityAlpha(disc, size >= 10 ? 1.0f : 0.4f);
    const char* file = kind == 1 ? "Media/Pitch/Spot.png" : (kind == 2 ? "Media/Pitch/D.png" : nullptr);
    if (kind == 2 && turned == 1) RotateEntity(disc, 0, 180, 0);
    if (file) {
        TTexturePtr texture = SpotTexture(file);
        if (texture) EntityTexture(disc, texture, 0, 0);
        gPitchTextures->push_back(texture);
    }
    gPitchEntities->push_back(disc);
}

void TPitch::CreatePitch(int outlineOnly)
{
    if (!gMatchEngine) return;
    const TMatchEngine& e = *gMatchEngine;
    const float l = float(e.SideLineL), r = float(e.SideLineR), g1 = float(e.GoalLine1), g2 = float(e.GoalLine2);
    const float w = 0.5f;
    MyCreateLine(l, 0, r, 0, w);
    MyCreateLine(l, g1, l, g2, w);
    MyCreateLine(r, g1, r, g2, w);
    MyCreateLine(l, g1, r, g1, w);
    MyCreateLine(l, g2, r, g2, w);
    if (outlineOnly) return;
    MyCreateSpot(0, 0, 100, 1, 0);
    // The penalty areas (44 by 18 yards) and the goal areas (20 by 6), each as two sides and a front.
    for (const auto& [across, deep] : {std::pair<float, float>{22, 18}, std::pair<float, float>{10, 6}}) {
        const float a = ScaleByPitch(across), d = ScaleByPitch(deep);
        MyCreateLine(-a, g1, -a, g1 - d, w);
        MyCreateLine(a, g1, a, g1 - d, w);
        MyCreateLine(-a, g1 - d, a, g1 - d, w);
        MyCreateLine(-a, g2, -a, g2 + d, w);
        MyCreateLine(a, g2, a, g2 + d, w);
        MyCreateLine(-a, g2 + d, a, g2 + d, w);
    }
    MyCreateSpot(0, e.PenSpot1, 1, 0, 0);
    MyCreateSpot(0, e.PenSpot2, 1, 0, 0);
    MyCreateSpot(0, g1 - ScaleByPitch(12), 100, 2, 0);
    MyCreateSpot(0, g2 + ScaleByPitch(12), 100, 2, 1);
}

void TPitch::FreePitch()
{
    WriteLog("FreePitch");
    if (gPitchEntities) {
        for (const TEntityPtr& entity : *gPitchEntities) FreeEntity(entity);
        gPitchEntities.reset();
    }
    if (gPitchTextures) {
        for (const TTexturePtr& texture : *gPitchTextures) FreeTexture(texture);
        gPitchTextures.reset();
    }
}
