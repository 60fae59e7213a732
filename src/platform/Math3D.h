// Small 3D math of the scene kit, shared with the media generator: y up, left-handed; yaw turns +x toward
// +z, pitch turns +z toward -y, roll turns +x toward +y; a rotation applies roll, then pitch, then yaw.
// Matrices keep the window library's layout: m[0..2] is the image of +x, m[4..6] of +y, m[8..10] of +z and
// m[12..14] the translation.
#pragma once
#include <cmath>

struct TVec3 {
    float x = 0, y = 0, z = 0;
    TVec3() = default;
    TVec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    TVec3 operator+(const TVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    TVec3 operator-(const TVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    TVec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    float Dot(const TVec3& o) const { return x * o.x + y * o.y + z * o.z; }
    TVec3 Cross(const TVec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    TVec3 Normalised() const
    {
        float length = Length();
        return length > 0 ? *this * (1 / length) : *this;
    }
};

struct TQuat {
    float w = 1, x = 0, y = 0, z = 0;
};

struct TMat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    TVec3 Point(const TVec3& p) const
    {
        return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
                p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
    }
    TVec3 Vector(const TVec3& v) const
    {
        return {v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
                v.x * m[2] + v.y * m[6] + v.z * m[10]};
    }
    TVec3 Axis(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2]}; }
    TVec3 Translation() const { return {m[12], m[13], m[14]}; }
    // this applied after other: (this * other)(p) = this(other(p)).
    TMat4 operator*(const TMat4& o) const
    {
        TMat4 r;
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
                r.m[col * 4 + row] = sum;
            }
        }
        return r;
    }
    TMat4 Inverse() const
    {
        // General affine inverse through the 3x3 part.
        const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
        float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
        TMat4 r;
        if (std::fabs(det) < 1e-20f) return r;
        float s = 1 / det;
        r.m[0] = (e * i - f * h) * s;
        r.m[4] = (c * h - b * i) * s;
        r.m[8] = (b * f - c * e) * s;
        r.m[1] = (f * g - d * i) * s;
        r.m[5] = (a * i - c * g) * s;
        r.m[9] = (c * d - a * f) * s;
        r.m[2] = (d * h - e * g) * s;
        r.m[6] = (b * g - a * h) * s;
        r.m[10] = (a * e - b * d) * s;
        TVec3 t = r.Vector(Translation());
        r.m[12] = -t.x;
        r.m[13] = -t.y;
        r.m[14] = -t.z;
        return r;
    }
};

inline float Rad(float degrees) { return degrees * 0.017453292519943295f; }
inline float Deg(float radians) { return radians * 57.29577951308232f; }

// The cosine and sine of an angle in degrees. A zero angle gives 1 and itself (its sign kept), as the
// library's cos and sin answer for one, without asking them.
inline void CosSin(float degrees, float& c, float& s)
{
    const float radians = Rad(degrees);
    if (radians == 0) {
        c = 1, s = radians;
        return;
    }
    c = std::cos(radians), s = std::sin(radians);
}

inline TMat4 Rotation(float pitch, float yaw, float roll)
{
    float cp, sp, cy, sy, cr, sr;
    CosSin(pitch, cp, sp);
    CosSin(yaw, cy, sy);
    CosSin(roll, cr, sr);
    // Images of the axes under yaw * pitch * roll.
    TVec3 x(cy * cr - sy * sr * sp, sr * cp, sy * cr + cy * sr * sp);
    TVec3 y(-cy * sr - sy * cr * sp, cr * cp, -sy * sr + cy * cr * sp);
    TVec3 z(-sy * cp, -sp, cy * cp);
    TMat4 r;
    r.m[0] = x.x, r.m[1] = x.y, r.m[2] = x.z;
    r.m[4] = y.x, r.m[5] = y.y, r.m[6] = y.z;
    r.m[8] = z.x, r.m[9] = z.y, r.m[10] = z.z;
    return r;
}

// Pitch, yaw and roll of a rotation (scale removed from its axes first).
inline void RotationAngles(const TMat4& r, float& pitch, float& yaw, float& roll)
{
    TVec3 x = r.Axis(0).Normalised(), y = r.Axis(1).Normalised(), z = r.Axis(2).Normalised();
    float sp = -z.y;
    sp = sp > 1 ? 1 : (sp < -1 ? -1 : sp);
    pitch = Deg(std::asin(sp));
    if (std::fabs(sp) > 0.9999f) {
        // Looking straight up or down: the roll folds into the yaw.
        yaw = Deg(std::atan2(x.z, x.x));
        roll = 0;
    } else {
        yaw = Deg(std::atan2(-z.x, z.z));
        roll = Deg(std::atan2(x.y, y.y));
    }
}

inline TMat4 Compose(const TVec3& position, const TMat4& rotation, const TVec3& scale)
{
    TMat4 r = rotation;
    for (int i = 0; i < 3; ++i) {
        r.m[i] *= scale.x;
        r.m[4 + i] *= scale.y;
        r.m[8 + i] *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

inline TMat4 QuatMatrix(const TQuat& q)
{
    float w = q.w, x = q.x, y = q.y, z = q.z;
    TMat4 r;
    r.m[0] = 1 - 2 * (y * y + z * z), r.m[1] = 2 * (x * y + w * z), r.m[2] = 2 * (x * z - w * y);
    r.m[4] = 2 * (x * y - w * z), r.m[5] = 1 - 2 * (x * x + z * z), r.m[6] = 2 * (y * z + w * x);
    r.m[8] = 2 * (x * z + w * y), r.m[9] = 2 * (y * z - w * x), r.m[10] = 1 - 2 * (x * x + y * y);
    return r;
}

inline TQuat MatrixQuat(const TMat4& r)
{
    TQuat q;
    float trace = r.m[0] + r.m[5] + r.m[10];
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q.w = s / 4;
        q.x = (r.m[6] - r.m[9]) / s;
        q.y = (r.m[8] - r.m[2]) / s;
        q.z = (r.m[1] - r.m[4]) / s;
    } else if (r.m[0] > r.m[5] && r.m[0] > r.m[10]) {
        float s = std::sqrt(1 + r.m[0] - r.m[5] - r.m[10]) * 2;
        q.w = (r.m[6] - r.m[9]) / s;
        q.x = s / 4;
        q.y = (r.m[4] + r.m[1]) / s;
        q.z = (r.m[8] + r.m[2]) / s;
    } else if (r.m[5] > r.m[10]) {
        float s = std::sqrt(1 + r.m[5] - r.m[0] - r.m[10]) * 2;
        q.w = (r.m[8] - r.m[2]) / s;
        q.x = (r.m[4] + r.m[1]) / s;
        q.y = s / 4;
        q.z = (r.m[9] + r.m[6]) / s;
    } else {
        float s = std::sqrt(1 + r.m[10] - r.m[0] - r.m[5]) * 2;
        q.w = (r.m[1] - r.m[4]) / s;
        q.x = (r.m[8] + r.m[2]) / s;
        q.y = (r.m[9] + r.m[6]) / s;
        q.z = s / 4;
    }
    return q;
}

inline TQuat Slerp(TQuat a, TQuat b, float t)
{
    float dot = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (dot < 0) {
        b = {-b.w, -b.x, -b.y, -b.z};
        dot = -dot;
    }
    float ka = 1 - t, kb = t;
    if (dot < 0.9995f) {
        float angle = std::acos(dot), s = std::sin(angle);
        ka = std::sin((1 - t) * angle) / s;
        kb = std::sin(t * angle) / s;
    }
    TQuat q{a.w * ka + b.w * kb, a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb};
    float length = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    if (length > 0) q = {q.w / length, q.x / length, q.y / length, q.z / length};
    return q;
}
