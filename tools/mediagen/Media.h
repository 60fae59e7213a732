// What the media generator's files share: pictures drawn in memory and saved as PNG or JPEG, and a B3D
// model built from jointed parts with key frames.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Math3D.h"

struct TColour {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

class TPicture {
public:
    TPicture(int width, int height, TColour fill = {});
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    void Set(int x, int y, TColour colour);
    TColour Get(int x, int y) const;
    // Blends the colour over the pixel by its alpha.
    void Blend(int x, int y, TColour colour, float amount);
    void Rect(int x, int y, int w, int h, TColour colour);
    void Disc(float cx, float cy, float radius, TColour colour);
    void Ring(float cx, float cy, float radius, float width, TColour colour);
    void Line(float x0, float y0, float x1, float y1, float width, TColour colour);
    bool SavePNG(const std::string& path) const;
    bool SaveJPEG(const std::string& path, int quality = 90) const;

private:
    int m_Width, m_Height;
    std::vector<TColour> m_Pixels;
};

// Smooth value noise in 0..1 with the period given in cells.
float Noise(float x, float y, int seed);
float Fractal(float x, float y, int seed, int octaves);

// A model: a root node holding one mesh, joints below it; every vertex rigidly on one joint.
class TModel {
public:
    struct TPart {
        std::string m_Texture;  // "" for none
        TColour m_Colour{255, 255, 255, 255};
        int m_Fx = 0;
    };
    // A brush (surface) of the mesh; the texture file lies beside the model.
    int AddBrush(const std::string& texture, TColour colour = {255, 255, 255, 255}, int fx = 0, int blend = 1);
    // A joint under the parent (-1 the root) at a place against the parent.
    int AddJoint(const std::string& name, int parent, TVec3 position);
    TVec3 JointWorld(int joint) const;
    int AddVertex(int brush, int joint, TVec3 position, TVec3 normal, float u, float v);
    void AddTriangle(int brush, int a, int b, int c);
    // A quad of four corners seen from its front in clockwise order, with its uv rectangle.
    void Quad(int brush, int joint, TVec3 a, TVec3 b, TVec3 c, TVec3 d, float u0, float v0, float u1, float v1);
    // A box between two points of its axis with cross sections (half sizes) at each end; uv rectangles for the
    // front (facing -z or the first cross axis), back and sides; the caps take the side rectangle.
    struct TUV {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    void Limb(int brush, int joint, TVec3 from, TVec3 to, TVec3 crossA, TVec3 crossB, float a0, float b0, float a1,
              float b1, TUV front, TUV back, TUV side);
    // A key of every joint's turn (and the root joint's place) at a frame.
    struct TPose {
        std::map<int, TVec3> m_Turns;  // joint: pitch, yaw, roll
        std::map<int, TVec3> m_Places;  // joint: offset from its bind place
    };
    void Key(int frame, const TPose& pose);
    void SetFrames(int frames, float fps) { m_Frames = frames, m_Fps = fps; }
    int Triangles() const;
    std::string Bytes(const std::string& rootName) const;
    bool Save(const std::string& path, const std::string& rootName = "Root") const;

private:
    struct TBrushDef {
        std::string m_Texture;
        TColour m_Colour;
        int m_Fx = 0, m_Blend = 1;
    };
    struct TJointDef {
        std::string m_Name;
        int m_Parent = -1;
        TVec3 m_Position;
        std::map<int, std::pair<TVec3, TVec3>> m_Keys;  // frame: turn, place offset
    };
    struct TVert {
        TVec3 p, n;
        float u, v;
        int joint;
    };
    std::vector<TBrushDef> m_Brushes;
    std::vector<TJointDef> m_Joints;
    std::vector<TVert> m_Vertices;
    std::vector<std::vector<int>> m_Triangles;  // per brush
    int m_Frames = 0;
    float m_Fps = 30;
};
