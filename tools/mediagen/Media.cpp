// Pictures and B3D models of the media generator.
#include "Media.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

// Draws pictures in memory and assembles B3D models, then writes both to disk. Drawing goes pixel
// by pixel into one row-major array: hard shapes pass through Set, soft-edged ones work out a
// coverage and pass it to Blend, and the save methods read the finished array. A model grows from
// brushes and joints first, because vertices, triangles and key frames refer to them by the index
// that adding them returned. Bytes then turns the collected lists into nested chunks in one
// string, which Save writes out.
TPicture::TPicture(int width, int height, TColour fill)
    : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height, fill)
{
}

// Points outside the picture are dropped, so Rect and other callers may run over the edges without
// clipping first.
void TPicture::Set(int x, int y, TColour colour)
{
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) m_Pixels[size_t(y) * m_Width + x] = colour;
}

TColour TPicture::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {};
    return m_Pixels[size_t(y) * m_Width + x];
}

void TPicture::Blend(int x, int y, TColour c, float amount)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    TColour& p = m_Pixels[size_t(y) * m_Width + x];
    // Coverage and the colour's own alpha multiply into one mixing factor: amount 0.5 with alpha
    // 128 gives about 0.25, so a quarter of the way to the new colour.
    float k = std::clamp(amount * c.a / 255.0f, 0.0f, 1.0f);
    p.r = uint8_t(p.r + (c.r - p.r) * k);
    p.g = uint8_t(p.g + (c.g - p.g) * k);
    p.b = uint8_t(p.b + (c.b - p.b) * k);
    // Alpha moves toward 255 rather than toward c.a, so blending never makes a pixel more
    // transparent: 100 with k 0.5 becomes 177.
    p.a = uint8_t(std::min(255.0f, p.a + (255 - p.a) * k));
}

void TPicture::Rect(int x, int y, int w, int h, TColour colour)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, colour);
}

void TPicture::Disc(float cx, float cy, float radius, TColour colour)
{
    // The box reaches a pixel past the radius because the soft edge extends half a pixel outside
    // it.
    for (int y = int(cy - radius - 1); y <= int(cy + radius + 1); ++y) {
        for (int x = int(cx - radius - 1); x <= int(cx + radius + 1); ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Distance is taken from the pixel's centre, and the edge fades over one pixel: with
            // radius 5, a centre 4.5 away is fully covered, 5 away half, 5.5 away not at all.
            float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, colour, cover);
        }
    }
}

void TPicture::Ring(float cx, float cy, float radius, float width, TColour colour)
{
    for (int y = int(cy - radius - width - 1); y <= int(cy + radius + width + 1); ++y) {
        for (int x = int(cx - radius - width - 1); x <= int(cx + radius + width + 1); ++x) {
            // Distance from the circle line itself, inside or outside, so the width straddles the
            // radius. Radius 10 and width 4 give full cover from 8.5 to 11.5 and none beyond 7.5
            // and 12.5.
            float d = std::fabs(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius);
            float cover = std::clamp(width / 2 - d + 0.5f, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, colour, cover);
        }
    }
}

void TPicture::Line(float x0, float y0, float x1, float y1, float width, TColour colour)
{
    float lo_x = std::min(x0, x1) - width, hi_x = std::max(x0, x1) + width;
    float lo_y = std::min(y0, y1) - width, hi_y = std::max(y0, y1) + width;
    float dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    for (int y = int(lo_y); y <= int(hi_y); ++y) {
        for (int x = int(lo_x); x <= int(hi_x); ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // The nearest point of the segment, as a fraction of its length. Clamping to 0..1
            // gives the line round ends; a line of zero length keeps t at 0 and draws a dot
            // instead of dividing by zero.
            float t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0;
            float d = std::hypot(px - t * dx, py - t * dy);
            float cover = std::clamp(width / 2 - d + 0.5f, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, colour, cover);
        }
    }
}

bool TPicture::SavePNG(const std::string& path) const
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(m_Width);
    image.height = png_uint_32(m_Height);
    image.format = PNG_FORMAT_RGBA;
    // The pixel array goes to libpng as it lies in memory, so TColour must stay four bytes in the
    // order r, g, b, a. The zero row stride means rows are packed without gaps.
    bool saved = png_image_write_to_file(&image, path.c_str(), 0, m_Pixels.data(), 0, nullptr) != 0;
    if (!saved) std::fprintf(stderr, "mediagen: cannot write %s: %s\n", path.c_str(), image.message);
    png_image_free(&image);
    return saved;
}

bool TPicture::SaveJPEG(const std::string& path, int quality) const
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "mediagen: cannot write %s\n", path.c_str());
        return false;
    }
    jpeg_compress_struct info;
    // libjpeg's standard handler ends the process on a fatal error, so such an error does not come
    // back here as false.
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(m_Width);
    info.image_height = JDIMENSION(m_Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; quality follows because
    // the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(m_Width) * 3);
    // jpeg_write_scanlines advances next_scanline, which makes it the loop's counter. Rows are
    // repacked to three bytes a pixel, leaving alpha out.
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < m_Width; ++x) {
            const TColour& c = m_Pixels[size_t(info.next_scanline) * m_Width + x];
            row[size_t(x) * 3] = c.r, row[size_t(x) * 3 + 1] = c.g, row[size_t(x) * 3 + 2] = c.b;
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return true;
}

namespace {

// A repeatable pseudo-random value in 0..1 for a grid point. The arithmetic is unsigned so that
// overflow wraps, and 24 bits are kept because a float holds them exactly.
float Hash(int x, int y, int seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFFFF) / float(0xFFFFFF);
}

} // namespace

float Noise(float x, float y, int seed)
{
    // Floor, not a plain cast, keeps cells even across zero: -0.25 lies in cell -1 at fraction
    // 0.75, where a cast would give cell 0 and a negative fraction.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - x0, fy = y - y0;
    // Easing flattens the slope at cell borders so that the grid does not show as creases; 0.25
    // becomes about 0.156.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = Hash(x0, y0, seed), b = Hash(x0 + 1, y0, seed), c = Hash(x0, y0 + 1, seed), d = Hash(x0 + 1, y0 + 1, seed);
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

// Sums octaves of doubled frequency and halved weight, shifting the seed so that they differ.
// Dividing by the total weight (0.875 for three octaves) keeps the result in 0..1; octaves must be
// at least 1.
float Fractal(float x, float y, int seed, int octaves)
{
    float sum = 0, weight = 0.5f, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Noise(x, y, seed + o * 17) * weight;
        total += weight;
        x *= 2, y *= 2, weight *= 0.5f;
    }
    return sum / total;
}

// ---- models ----

int TModel::AddBrush(const std::string& texture, TColour colour, int fx, int blend)
{
    m_Brushes.push_back({texture, colour, fx, blend});
    // The triangle lists run parallel to the brushes, so a brush index also selects its list.
    m_Triangles.emplace_back();
    return int(m_Brushes.size()) - 1;
}

int TModel::AddJoint(const std::string& name, int parent, TVec3 position)
{
    m_Joints.push_back({name, parent, position, {}});
    return int(m_Joints.size()) - 1;
}

TVec3 TModel::JointWorld(int joint) const
{
    TVec3 p;
    // Only offsets are summed, as joints have no turn at rest. In the horse, Leg0 at (-6, -4, -26)
    // under Body at (0, 48, 0) comes to (-6, 44, -26). The walk stops at a negative parent, so
    // parents must not form a loop.
    for (int j = joint; j >= 0; j = m_Joints[size_t(j)].m_Parent) p = p + m_Joints[size_t(j)].m_Position;
    return p;
}

// Positions are in model space, not relative to the joint, hence the callers' use of JointWorld.
// Joint -1 ties the vertex to no bone. The brush is ignored here, since vertices share one list
// and only triangles belong to a brush.
int TModel::AddVertex(int /*brush*/, int joint, TVec3 position, TVec3 normal, float u, float v)
{
    m_Vertices.push_back({position, normal, u, v, joint});
    return int(m_Vertices.size()) - 1;
}

void TModel::AddTriangle(int brush, int a, int b, int c) { m_Triangles[size_t(brush)].insert(m_Triangles[size_t(brush)].end(), {a, b, c}); }

void TModel::Quad(int brush, int joint, TVec3 a, TVec3 b, TVec3 c, TVec3 d, float u0, float v0, float u1, float v1)
{
    // The corner order decides which way the normal points. The four vertices are the quad's own,
    // so neighbouring faces keep hard edges.
    TVec3 n = (b - a).Cross(c - a).Normalised();
    int i0 = AddVertex(brush, joint, a, n, u0, v0);
    int i1 = AddVertex(brush, joint, b, n, u1, v0);
    int i2 = AddVertex(brush, joint, c, n, u1, v1);
    int i3 = AddVertex(brush, joint, d, n, u0, v1);
    AddTriangle(brush, i0, i1, i2);
    AddTriangle(brush, i0, i2, i3);
}

void TModel::Limb(int brush, int joint, TVec3 from, TVec3 to, TVec3 crossA, TVec3 crossB, float a0, float b0,
                  float a1, float b1, TUV front, TUV back, TUV side)
{
    // Corners at each end: (+-a, +-b) across; crossB points to the limb's front.
    auto corner = [&](bool end, float sa, float sb) {
        TVec3 base = end ? to : from;
        float a = end ? a1 : a0, b = end ? b1 : b0;
        return base + crossA * (sa * a) + crossB * (sb * b);
    };
    // Front face (on +crossB), seen from outside: crossA runs one way; keep the winding by checking the normal.
    auto face = [&](TVec3 p0, TVec3 p1, TVec3 p2, TVec3 p3, TUV uv, TVec3 outward) {
        TVec3 n = (p1 - p0).Cross(p2 - p0);
        // A normal against the outward direction means the winding is reversed. Swapping within
        // both pairs mirrors the quad sideways, which turns it round while the v0 edge stays at
        // the same end of the limb.
        if (n.Dot(outward) < 0) {
            std::swap(p0, p1);
            std::swap(p2, p3);
        }
        Quad(brush, joint, p0, p1, p2, p3, uv.u0, uv.v0, uv.u1, uv.v1);
    };
    TVec3 axis = (to - from).Normalised();
    // The ends: "from" at the bottom of the picture rectangle.
    face(corner(true, -1, 1), corner(true, 1, 1), corner(false, 1, 1), corner(false, -1, 1), front, crossB);
    face(corner(true, 1, -1), corner(true, -1, -1), corner(false, -1, -1), corner(false, 1, -1), back, crossB * -1);
    face(corner(true, 1, 1), corner(true, 1, -1), corner(false, 1, -1), corner(false, 1, 1), side, crossA);
    face(corner(true, -1, -1), corner(true, -1, 1), corner(false, -1, 1), corner(false, -1, -1), side, crossA * -1);
    face(corner(true, -1, -1), corner(true, 1, -1), corner(true, 1, 1), corner(true, -1, 1), side, axis);
    face(corner(false, -1, 1), corner(false, 1, 1), corner(false, 1, -1), corner(false, -1, -1), side, axis * -1);
}

void TModel::Key(int frame, const TPose& pose)
{
    // Joints missing from the pose also get a key, with default turn and offset, so they return to
    // rest instead of drifting between other keys. Joints added after this call have no key at
    // this frame, and keying a frame again replaces it.
    for (size_t j = 0; j < m_Joints.size(); ++j) {
        TVec3 turn, place;
        auto t = pose.m_Turns.find(int(j));
        if (t != pose.m_Turns.end()) turn = t->second;
        auto p = pose.m_Places.find(int(j));
        if (p != pose.m_Places.end()) place = p->second;
        m_Joints[j].m_Keys[frame] = {turn, place};
    }
}

int TModel::Triangles() const
{
    int count = 0;
    for (const auto& list : m_Triangles) count += int(list.size() / 3);
    return count;
}

namespace {

// Builds the chunked file in memory: little-endian numbers whatever the host's byte order,
// zero-ended text, and chunks whose size is filled in afterwards.
class TWriter {
public:
    std::string m_Bytes;
    void Int(int32_t v)
    {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        for (int i = 0; i < 4; ++i) m_Bytes.push_back(char((u >> (8 * i)) & 255));
    }
    void Float(float f)
    {
        int32_t v;
        std::memcpy(&v, &f, 4);
        Int(v);
    }
    void Text(const std::string& s)
    {
        m_Bytes += s;
        m_Bytes.push_back('\0');
    }
    // Writes the tag and a placeholder size, and returns where that size lies for the matching
    // Close.
    size_t Open(const char* tag)
    {
        m_Bytes += tag;
        size_t at = m_Bytes.size();
        Int(0);
        return at;
    }
    void Close(size_t at)
    {
        // The size counts only what follows the size field. Opening the file chunk returns 4; with
        // one Int after it there are 12 bytes, so 12 - 4 - 4 = 4. Close must come before anything
        // that belongs after the chunk.
        int32_t size = int32_t(m_Bytes.size() - at - 4);
        for (int i = 0; i < 4; ++i) m_Bytes[at + size_t(i)] = char((uint32_t(size) >> (8 * i)) & 255);
    }
};

} // namespace

std::string TModel::Bytes(const std::string& rootName) const
{
    TWriter w;
    size_t file = w.Open("BB3D");
    w.Int(1);
    std::vector<std::string> textures;
    for (const TBrushDef& b : m_Brushes) {
        // A texture shared by several brushes is listed once; brushes refer to it by its place in
        // this list.
        if (!b.m_Texture.empty() && std::find(textures.begin(), textures.end(), b.m_Texture) == textures.end())
            textures.push_back(b.m_Texture);
    }
    if (!textures.empty()) {
        size_t texs = w.Open("TEXS");
        for (const std::string& t : textures) {
            w.Text(t);
            w.Int(1 | 8);
            w.Int(2);
            for (float f : {0.f, 0.f, 1.f, 1.f, 0.f}) w.Float(f);
        }
        w.Close(texs);
    }
    size_t brus = w.Open("BRUS");
    // One texture slot per brush, matching the single id that ends its record.
    w.Int(1);
    for (const TBrushDef& b : m_Brushes) {
        w.Text("Brush");
        w.Float(b.m_Colour.r / 255.0f), w.Float(b.m_Colour.g / 255.0f), w.Float(b.m_Colour.b / 255.0f);
        w.Float(b.m_Colour.a / 255.0f);
        w.Float(0);
        w.Int(b.m_Blend);
        w.Int(b.m_Fx);
        // A brush without a texture finds no match and keeps -1.
        int id = -1;
        for (size_t t = 0; t < textures.size(); ++t) {
            if (textures[t] == b.m_Texture) id = int(t);
        }
        w.Int(id);
    }
    w.Close(brus);
    size_t root = w.Open("NODE");
    w.Text(rootName);
    // Position 0, scale 1 and the identity quaternion, whose w comes first.
    for (float f : {0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) w.Float(f);
    size_t mesh = w.Open("MESH");
    // No brush for the mesh as a whole; the TRIS chunks name their own.
    w.Int(-1);
    size_t vrts = w.Open("VRTS");
    // These three announce the vertex layout: normals present, one uv set, two numbers in it. They
    // must agree with the eight floats written for a vertex below.
    w.Int(1);
    w.Int(1);
    w.Int(2);
    for (const TVert& v : m_Vertices) {
        w.Float(v.p.x), w.Float(v.p.y), w.Float(v.p.z);
        w.Float(v.n.x), w.Float(v.n.y), w.Float(v.n.z);
        w.Float(v.u), w.Float(v.v);
    }
    w.Close(vrts);
    for (size_t b = 0; b < m_Triangles.size(); ++b) {
        // An unused brush gets no chunk, yet the others keep their numbers because b is the brush
        // index.
        if (m_Triangles[b].empty()) continue;
        size_t tris = w.Open("TRIS");
        w.Int(int(b));
        for (int i : m_Triangles[b]) w.Int(i);
        w.Close(tris);
    }
    w.Close(mesh);
    if (m_Frames > 0) {
        size_t anim = w.Open("ANIM");
        w.Int(0);
        w.Int(m_Frames);
        w.Float(m_Fps);
        w.Close(anim);
    }
    // Joints, each written with its children inside.
    std::vector<std::vector<int>> children(m_Joints.size());
    std::vector<int> tops;
    for (size_t j = 0; j < m_Joints.size(); ++j) {
        if (m_Joints[j].m_Parent >= 0) children[size_t(m_Joints[j].m_Parent)].push_back(int(j));
        else tops.push_back(int(j));
    }
    // A std::function, since the lambda has to call itself by name for the children.
    std::function<void(int)> joint = [&](int j) {
        const TJointDef& def = m_Joints[size_t(j)];
        size_t node = w.Open("NODE");
        w.Text(def.m_Name);
        w.Float(def.m_Position.x), w.Float(def.m_Position.y), w.Float(def.m_Position.z);
        for (float f : {1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) w.Float(f);
        size_t bone = w.Open("BONE");
        // Weight 1 binds a vertex wholly to its joint. Vertices with joint -1 match none and stay
        // with the root's mesh.
        for (size_t v = 0; v < m_Vertices.size(); ++v) {
            if (m_Vertices[v].joint != j) continue;
            w.Int(int(v));
            w.Float(1);
        }
        w.Close(bone);
        if (!def.m_Keys.empty()) {
            size_t keys = w.Open("KEYS");
            // Flags for position and rotation; scale is left out, so a key is a frame, three
            // floats and four floats.
            w.Int(1 | 4);
            for (const auto& [frame, key] : def.m_Keys) {
                w.Int(frame);
                // Keys hold an offset from rest, but the file wants the full place under the
                // parent. The horse's body rests at y 48 and is raised 3 in frame 19, so 51 is
                // written.
                TVec3 p = def.m_Position + key.second;
                w.Float(p.x), w.Float(p.y), w.Float(p.z);
                TQuat q = MatrixQuat(Rotation(key.first.x, key.first.y, key.first.z));
                w.Float(q.w), w.Float(q.x), w.Float(q.y), w.Float(q.z);
            }
            w.Close(keys);
        }
        // Children go inside the still open node; that nesting is what records the parent.
        for (int c : children[size_t(j)]) joint(c);
        w.Close(node);
    };
    for (int j : tops) joint(j);
    w.Close(root);
    w.Close(file);
    return w.m_Bytes;
}

bool TModel::Save(const std::string& path, const std::string& rootName) const
{
    std::string bytes = Bytes(rootName);
    // Binary mode, as text mode on Windows would expand bytes that happen to equal a newline and
    // so break the chunk sizes.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "mediagen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    return ok;
}
