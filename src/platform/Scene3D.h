// The 3D scene kit: textures, brushes, meshes, animated meshes and sprites loaded from files or embedded
// bytes and placed in the window library's scene. Without a window the objects are still made from the
// files (pixels read, models checked) but have no scene node.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/Pixmap.h"

namespace irr {
namespace scene { class ISceneNode; }
namespace video { class ITexture; }
}

// Texture flags.
enum {
    TEXTURE_COLOUR = 1,
    TEXTURE_ALPHA = 2,
    TEXTURE_MASKED = 4,
    TEXTURE_MIPMAPPED = 8,
    TEXTURE_CLAMPU = 16,
    TEXTURE_CLAMPV = 32,
    TEXTURE_SPHEREMAP = 64,
    TEXTURE_CUBEMAP = 128,
};

class TTexture {
public:
    ~TTexture();
    std::string m_File;
    int m_Flags = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_Blend = 2;  // multiply
    float m_ScaleU = 1;
    float m_ScaleV = 1;
    // The pixels, kept so the texture can be made again on a new window.
    TPixmapPtr m_Pixmap;
    // The window library's texture, null without a window; valid only for the window of m_Generation.
    irr::video::ITexture* m_Texture = nullptr;
    int m_Generation = -1;
};
using TTexturePtr = std::shared_ptr<TTexture>;

// The texture on the window open now, made again from its pixels when the window was made anew since;
// null without a window.
irr::video::ITexture* DeviceTexture(TTexture& texture);

// How a surface looks: a texture with colour, alpha, shininess, blend and effect flags.
class TBrush {
public:
    std::string m_Name;
    TTexturePtr m_Texture;
    float m_Red = 255, m_Green = 255, m_Blue = 255;
    float m_Alpha = 1;
    float m_Shininess = 0;
    int m_Blend = 0;
    int m_FX = 0;
};
using TBrushPtr = std::shared_ptr<TBrush>;

class TEntity;
using TEntityPtr = std::shared_ptr<TEntity>;

class TEntity {
public:
    enum TKind { PIVOT, MESH, ANIMMESH, SPRITE };
    ~TEntity();
    TKind m_Kind = PIVOT;
    std::string m_Name;
    std::weak_ptr<TEntity> m_Parent;
    // For sprites: the texture shown on the quad.
    TTexturePtr m_Texture;
    // What the model file holds (meshes): surfaces, vertices, triangles, animation frames.
    int m_Surfaces = 0;
    int m_Vertices = 0;
    int m_Triangles = 0;
    int m_Frames = 0;
    // The window library's node, null without a window; held until the entity goes.
    irr::scene::ISceneNode* m_Node = nullptr;
    int m_Generation = -1;
};

// The counts a B3D model holds; m_Error says why a file was refused.
struct TB3DSummary {
    int m_Textures = 0;
    int m_Brushes = 0;
    int m_Surfaces = 0;
    int m_Vertices = 0;
    int m_Triangles = 0;
    int m_Frames = 0;
    std::string m_Error;
};
// Walks every chunk of a B3D model and checks each size, count and index against what it refers to
// (texture, brush and vertex numbers). False with the reason when anything lies outside.
bool CheckB3D(std::string_view bytes, TB3DSummary& summary);

// Loaders. The path goes through ResolvePath, or names an embedded file (Embedded.h). Null when the file is
// missing or cannot be decoded; each refusal is logged.
TTexturePtr LoadTexture(const std::string& path, int flags = TEXTURE_COLOUR);
// A texture scaled u by v, with the colour, alpha and blend of a fresh brush.
TBrushPtr LoadBrush(const std::string& path, int flags = TEXTURE_COLOUR, float uScale = 1, float vScale = 1);
// A static mesh (every animation frame dropped) or an animated mesh, under the parent when given.
TEntityPtr LoadMesh(const std::string& path, const TEntityPtr& parent = nullptr);
TEntityPtr LoadAnimMesh(const std::string& path, const TEntityPtr& parent = nullptr);
// A square of 2 by 2 units showing the texture, facing the camera.
TEntityPtr LoadSprite(const std::string& path, int flags = TEXTURE_COLOUR, const TEntityPtr& parent = nullptr);
TEntityPtr CreatePivot(const TEntityPtr& parent = nullptr);

// Projects a world point through the camera; ProjectedX and ProjectedY give its screen position.
void CameraProject(const TEntityPtr& camera, float x, float y, float z);
float ProjectedX();
float ProjectedY();
// The entity's position, in world coordinates when global is 1.
float EntityX(const TEntityPtr& entity, int global = 0);
float EntityY(const TEntityPtr& entity, int global = 0);
float EntityZ(const TEntityPtr& entity, int global = 0);
