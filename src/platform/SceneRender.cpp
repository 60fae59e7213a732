// The scene kit's drawing: one pass per shown camera, in creation order, through the window library's video
// driver (the NULL driver on the null back-end, where each pass is recorded).
#include <GL/glew.h>
#include "platform/IrrlichtHeaders.h"

#include <CDynamicMeshBuffer.h>
#include <IMaterialRenderer.h>
#include <IMaterialRendererServices.h>
#include <SLight.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/Graphics.h"
#include "platform/GraphicsInternal.h"
#include "platform/SceneInternal.h"

using namespace irr;

namespace {

std::vector<TScenePass> gPasses;
bool gRecordingForced = false;
bool gFogOn = false;  // the pass's camera has fog
// Ordered draws go after the opaque meshes and only where none of them wrote depth (their fragments at the
// far depth, the depth test on).
bool gUnderSolids = false;
int gTrisRendered = 0;

bool Recording() { return gRecordingForced || GraphicsDriver() == GRAPHICS_NULL || !GLActive(); }

core::matrix4 ToIrr(const TMat4& m)
{
    core::matrix4 r(core::matrix4::EM4CONST_NOTHING);
    for (int i = 0; i < 16; ++i) r[u32(i)] = m.m[i];
    return r;
}

TMat4 Projection(const TEntity& camera, float aspect)
{
    TMat4 p;
    float n = camera.m_Near, f = camera.m_Far;
    p.m[0] = camera.m_Zoom;
    p.m[5] = camera.m_Zoom * aspect;
    p.m[10] = (f + n) / (f - n);
    p.m[11] = 1;
    p.m[14] = -2 * f * n / (f - n);
    p.m[15] = 0;
    return p;
}

video::SColor Colour(float r, float g, float b, float a = 255)
{
    auto c = [](float v) { return u32(std::clamp(v, 0.0f, 255.0f)); };
    return video::SColor(c(a), c(r), c(g), c(b));
}

// What one draw looks like: the entity's colour (or its surface's), alpha, blend and effects.
struct TLook {
    float m_Red = 255, m_Green = 255, m_Blue = 255, m_Alpha = 1;
    int m_FX = 0, m_Blend = BLEND_ALPHA;
    bool m_Ordered = false;
    TTexture* m_Textures[8] = {};
};

bool TextureTransparent(const TTexture* texture)
{
    return texture && (texture->m_Flags & (TEXTURE_ALPHA | TEXTURE_MASKED));
}

bool Transparent(const TLook& look)
{
    return look.m_Alpha < 1 || look.m_Blend == BLEND_ADD || look.m_Blend == BLEND_MULTIPLY ||
           (look.m_Textures[0] && (look.m_Textures[0]->m_Flags & TEXTURE_ALPHA));
}

video::SMaterial Material(const TLook& look, TTexture* texture, int layerBlend, bool layer)
{
    video::SMaterial m;
    m.Lighting = true;
    m.ColorMaterial = video::ECM_NONE;
    bool vertexColour = (look.m_FX & FX_VERTEXCOLOUR) != 0;
    if (vertexColour) m.ColorMaterial = video::ECM_DIFFUSE_AND_AMBIENT;
    video::SColor colour = Colour(look.m_Red, look.m_Green, look.m_Blue, look.m_Alpha * 255);
    if (look.m_FX & FX_FULLBRIGHT) {
        // Lights add nothing to a full-bright colour: the vertices carry it (FullBrightColour) and the lighting
        // is left off.
        m.Lighting = false;
        m.EmissiveColor = colour;
        m.DiffuseColor = video::SColor(colour.getAlpha(), 0, 0, 0);
        m.AmbientColor = video::SColor(255, 0, 0, 0);
    } else {
        m.DiffuseColor = colour;
        m.AmbientColor = colour;
        m.EmissiveColor = video::SColor(255, 0, 0, 0);
    }
    m.SpecularColor = video::SColor(255, 0, 0, 0);
    m.GouraudShading = (look.m_FX & FX_FLAT) == 0;
    m.BackfaceCulling = (look.m_FX & FX_TWOSIDED) == 0;
    m.FogEnable = gFogOn && (look.m_FX & FX_NOFOG) == 0;
    m.NormalizeNormals = true;
    if (look.m_Ordered) {
        m.ZBuffer = gUnderSolids ? video::ECFN_LESSEQUAL : video::ECFN_NEVER;
        m.ZWriteEnable = false;
    }
    if (texture) {
        if (video::ITexture* device = DeviceTexture(*texture)) m.setTexture(0, device);
        m.TextureLayer[0].TextureWrapU = (texture->m_Flags & TEXTURE_CLAMPU) ? video::ETC_CLAMP_TO_EDGE : video::ETC_REPEAT;
        m.TextureLayer[0].TextureWrapV = (texture->m_Flags & TEXTURE_CLAMPV) ? video::ETC_CLAMP_TO_EDGE : video::ETC_REPEAT;
        m.TextureLayer[0].BilinearFilter = true;
        if (texture->m_ScaleU != 1 || texture->m_ScaleV != 1)
            m.TextureLayer[0].getTextureMatrix().setTextureScale(1 / texture->m_ScaleU, 1 / texture->m_ScaleV);
    }
    auto blend = [&](video::E_BLEND_FACTOR source, video::E_BLEND_FACTOR destination, bool textureAlpha) {
        m.MaterialType = video::EMT_ONETEXTURE_BLEND;
        m.MaterialTypeParam = video::pack_textureBlendFunc(
            source, destination, video::EMFN_MODULATE_1X,
            textureAlpha ? (video::EAS_VERTEX_COLOR | video::EAS_TEXTURE) : video::EAS_VERTEX_COLOR);
        m.ZWriteEnable = false;
    };
    bool textureAlpha = texture && (texture->m_Flags & (TEXTURE_ALPHA | TEXTURE_MASKED));
    if (layer) {
        if (!look.m_Ordered || gUnderSolids) m.ZBuffer = video::ECFN_LESSEQUAL;
        switch (layerBlend) {
        case 1: blend(video::EBF_SRC_ALPHA, video::EBF_ONE_MINUS_SRC_ALPHA, true); break;
        case 3: blend(video::EBF_ONE, video::EBF_ONE, false); break;
        case 5: blend(video::EBF_DST_COLOR, video::EBF_SRC_COLOR, false); break;
        default: blend(video::EBF_DST_COLOR, video::EBF_ZERO, false); break;
        }
        return m;
    }
    if (look.m_Blend == BLEND_ADD) blend(video::EBF_SRC_ALPHA, video::EBF_ONE, textureAlpha);
    else if (look.m_Blend == BLEND_MULTIPLY) blend(video::EBF_DST_COLOR, video::EBF_ZERO, false);
    else if (look.m_Alpha < 1 || textureAlpha) blend(video::EBF_SRC_ALPHA, video::EBF_ONE_MINUS_SRC_ALPHA, textureAlpha);
    else if (texture && (texture->m_Flags & TEXTURE_MASKED)) m.MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF;
    return m;
}

// Two layers of a surface in one pass where they were drawn in a pass each, the second blended over the
// first. A shine: unit 1 takes its places from the eye-space normals (the texture matrix maps them as the
// sphere map's vertices did) and multiplies the shine in; unit 2 brings in the lighting's colour a second time
// and doubles, as the second pass's colour and its blend (destination colour, source colour) did; where that
// colour is white throughout, unit 1 doubles and unit 2 is left out. An added
// layer: unit 1 adds its texture times the lighting's colour, as the second pass's colour and its blend (one,
// one) did; a view-mapped added layer takes its places from the normals as a shine does.
class TTwoLayerRenderer : public video::IMaterialRenderer {
public:
    TTwoLayerRenderer(bool shine, bool white, bool viewMapped)
        : m_Shine(shine), m_White(white), m_ViewMapped(viewMapped)
    {
    }

    void OnSetMaterial(const video::SMaterial& material, const video::SMaterial& last, bool reset,
                       video::IMaterialRendererServices* services) override
    {
        services->setBasicRenderStates(material, last, reset);
        glActiveTexture(GL_TEXTURE1);
        if (m_ViewMapped) {
            glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_NORMAL_MAP);
            glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_NORMAL_MAP);
            glEnable(GL_TEXTURE_GEN_S);
            glEnable(GL_TEXTURE_GEN_T);
        }
        if (m_Shine) {
            Combine(GL_TEXTURE, m_White ? 2 : 1);
            if (!m_White) {
                glActiveTexture(GL_TEXTURE2);
                Combine(GL_PRIMARY_COLOR, 2);
            }
        } else {
            // The stages before times one, plus the texture times the lighting's colour.
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE4_NV);
            glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_ADD);
            const GLint rgb[4][2] = {{GL_PREVIOUS, GL_SRC_COLOR}, {GL_ZERO, GL_ONE_MINUS_SRC_COLOR},
                                     {GL_TEXTURE, GL_SRC_COLOR}, {GL_PRIMARY_COLOR, GL_SRC_COLOR}};
            const GLint alpha[4][2] = {{GL_PREVIOUS, GL_SRC_ALPHA}, {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA},
                                       {GL_ZERO, GL_SRC_ALPHA}, {GL_ZERO, GL_SRC_ALPHA}};
            for (int arg = 0; arg < 4; ++arg) {
                glTexEnvi(GL_TEXTURE_ENV, GLenum(kSource[arg]), rgb[arg][0]);
                glTexEnvi(GL_TEXTURE_ENV, GLenum(kOperand[arg]), rgb[arg][1]);
                glTexEnvi(GL_TEXTURE_ENV, GLenum(kSourceAlpha[arg]), alpha[arg][0]);
                glTexEnvi(GL_TEXTURE_ENV, GLenum(kOperandAlpha[arg]), alpha[arg][1]);
            }
            glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_ADD);
            glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1);
        }
        glActiveTexture(GL_TEXTURE0);
    }

    void OnUnsetMaterial() override
    {
        for (GLenum unit : {GL_TEXTURE1, GL_TEXTURE2}) {
            glActiveTexture(unit);
            glDisable(GL_TEXTURE_GEN_S);
            glDisable(GL_TEXTURE_GEN_T);
            // The texture environment's defaults.
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
            glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
            const GLint sources[4] = {GL_TEXTURE, GL_PREVIOUS, GL_CONSTANT, GL_ZERO};
            for (int arg = 0; arg < (GLEW_NV_texture_env_combine4 ? 4 : 3); ++arg) {
                glTexEnvi(GL_TEXTURE_ENV, GLenum(kSource[arg]), sources[arg]);
                glTexEnvi(GL_TEXTURE_ENV, GLenum(kSourceAlpha[arg]), sources[arg]);
                glTexEnvi(GL_TEXTURE_ENV, GLenum(kOperand[arg]), arg < 2 ? GL_SRC_COLOR : arg == 2 ? GL_SRC_ALPHA : GL_ONE_MINUS_SRC_COLOR);
                glTexEnvi(GL_TEXTURE_ENV, GLenum(kOperandAlpha[arg]), arg < 3 ? GL_SRC_ALPHA : GL_ONE_MINUS_SRC_ALPHA);
            }
            glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1);
        }
        glActiveTexture(GL_TEXTURE0);
    }

private:
    static constexpr GLenum kSource[4] = {GL_SOURCE0_RGB, GL_SOURCE1_RGB, GL_SOURCE2_RGB, GL_SOURCE3_RGB_NV};
    static constexpr GLenum kOperand[4] = {GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB, GL_OPERAND3_RGB_NV};
    static constexpr GLenum kSourceAlpha[4] = {GL_SOURCE0_ALPHA, GL_SOURCE1_ALPHA, GL_SOURCE2_ALPHA,
                                               GL_SOURCE3_ALPHA_NV};
    static constexpr GLenum kOperandAlpha[4] = {GL_OPERAND0_ALPHA, GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA,
                                                GL_OPERAND3_ALPHA_NV};

    // The unit's colour: the stages before times the source, scaled; its alpha that of the stages before.
    static void Combine(GLint source, float scale)
    {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, source);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
        glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, scale);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_PREVIOUS);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
    }

    bool m_Shine, m_White, m_ViewMapped;
};

// How a surface's two layers go in one pass, if they do.
enum TTwoLayers { TWO_PASSES, SHINE_PASS, ADDED_PASS, VIEW_ADDED_PASS };

// The window library's material type of a one-pass kind, made once for each video driver; -1 when the driver
// lacks what it needs. white: a shine under a lighting colour of white throughout.
s32 TwoLayerMaterialType(video::IVideoDriver* driver, TTwoLayers kind, bool white)
{
    static video::IVideoDriver* of = nullptr;
    static int generation = -1;
    static s32 types[4] = {-1, -1, -1, -1};
    if (of != driver || generation != GraphicsGeneration()) {
        const char* names[4] = {"korvane added layer", "korvane shine", "korvane white shine",
                                "korvane view-mapped added layer"};
        for (int type = 0; type < 4; ++type) {
            auto* renderer = new TTwoLayerRenderer(type == 1 || type == 2, type == 2, type > 0);
            types[type] = driver->addMaterialRenderer(renderer, names[type]);
            renderer->drop();
        }
        if (!GLEW_NV_texture_env_combine4) types[0] = types[3] = -1;
        of = driver;
        generation = GraphicsGeneration();
    }
    return types[kind == SHINE_PASS ? (white ? 2 : 1) : kind == ADDED_PASS ? 0 : 3];
}

bool SphereMapped(const TTexture* texture)
{
    return texture && (texture->m_Flags & (TEXTURE_SPHEREMAP | TEXTURE_CUBEMAP));
}

TVec3 gEye;

// The automatic fade of an entity seen from the pass's camera: 1 near, 0 beyond its far distance.
float Fade(const TEntity& entity)
{
    if (entity.m_FadeFar <= 0) return 1;
    float d = (WorldMatrix(entity).Translation() - gEye).Length();
    if (d >= entity.m_FadeFar) return 0;
    if (d <= entity.m_FadeNear || entity.m_FadeFar <= entity.m_FadeNear) return 1;
    return 1 - (d - entity.m_FadeNear) / (entity.m_FadeFar - entity.m_FadeNear);
}

struct TDraw {
    TEntity* m_Entity = nullptr;
    float m_Distance = 0;
    int m_Order = 0;
    bool m_Transparent = false;
    bool m_Led = false;  // drawn before the ordered draws
};

TLook LookOf(const TEntity& entity, const TSurface* surface)
{
    TLook look;
    bool own = entity.m_Painted || !surface;
    look.m_Red = own ? entity.m_Red : surface->m_Brush.m_Red;
    look.m_Green = own ? entity.m_Green : surface->m_Brush.m_Green;
    look.m_Blue = own ? entity.m_Blue : surface->m_Brush.m_Blue;
    look.m_Alpha = entity.m_Alpha * (surface && !entity.m_Painted ? surface->m_Brush.m_Alpha : 1);
    look.m_FX = entity.m_FX | (surface ? surface->m_Brush.m_FX : 0);
    look.m_Blend = entity.m_Blend;
    if (surface && surface->m_Brush.m_Blend && entity.m_Blend == BLEND_ALPHA) look.m_Blend = surface->m_Brush.m_Blend;
    look.m_Ordered = entity.m_Order != 0;
    for (int layer = 0; layer < 8; ++layer) {
        TTexture* texture = layer < int(entity.m_Layers.size()) ? entity.m_Layers[size_t(layer)].get() : nullptr;
        if (!texture && surface) texture = surface->m_Brush.Layer(layer).get();
        look.m_Textures[layer] = texture;
    }
    if (entity.m_Kind == TEntity::SPRITE) look.m_Textures[0] = entity.m_Texture.get();
    return look;
}

} // namespace

// A box around each surface of a still mesh; for a skinned one, a box in bind space around the vertices each
// joint carries, which the joint's skinning matrix at any pose moves with them.
struct TMeshData::TBounds {
    const TMeshData* m_Of = nullptr;
    int m_Version = -1;
    bool m_Animated = false;
    // A skinned mesh is bounded only when each vertex's weights are none or add up to at most 1.
    bool m_Bounded = true;
    bool m_HasOrigin = false;  // some vertex has weights below 1, so it lies towards the mesh's origin
    std::vector<std::pair<TVec3, TVec3>> m_Surfaces;  // lowest and highest corner; empty surfaces too
    struct TJointBox {
        size_t m_Joint = 0;
        std::pair<TVec3, TVec3> m_Box;
    };
    std::vector<TJointBox> m_Joints;
};

namespace {

void Widen(std::pair<TVec3, TVec3>& box, const TVec3& p)
{
    box.first = {std::min(box.first.x, p.x), std::min(box.first.y, p.y), std::min(box.first.z, p.z)};
    box.second = {std::max(box.second.x, p.x), std::max(box.second.y, p.y), std::max(box.second.z, p.z)};
}

TVec3 Corner(const std::pair<TVec3, TVec3>& box, int corner)
{
    return {corner & 1 ? box.second.x : box.first.x, corner & 2 ? box.second.y : box.first.y,
            corner & 4 ? box.second.z : box.first.z};
}

const TMeshData::TBounds& BoundsOf(const TMeshData& mesh)
{
    if (mesh.m_Bounds && mesh.m_Bounds->m_Of == &mesh && mesh.m_Bounds->m_Version == mesh.m_Version)
        return *mesh.m_Bounds;
    auto bounds = std::make_shared<TMeshData::TBounds>();
    bounds->m_Of = &mesh;
    bounds->m_Version = mesh.m_Version;
    for (const TJoint& joint : mesh.m_Joints) bounds->m_Animated = bounds->m_Animated || !joint.m_Keys.empty();
    for (const TSurface& surface : mesh.m_Surfaces) {
        std::pair<TVec3, TVec3> box;
        if (!surface.m_Vertices.empty()) box.first = box.second = surface.m_Vertices[0].m_Position;
        for (const TVertex& v : surface.m_Vertices) Widen(box, v.m_Position);
        bounds->m_Surfaces.push_back(box);
    }
    if (bounds->m_Animated) {
        std::vector<std::vector<float>> sums(mesh.m_Surfaces.size());
        for (size_t s = 0; s < mesh.m_Surfaces.size(); ++s) sums[s].assign(mesh.m_Surfaces[s].m_Vertices.size(), 0);
        for (size_t j = 0; j < mesh.m_Joints.size() && bounds->m_Bounded; ++j) {
            const auto& weights = mesh.m_Joints[j].m_Weights;
            if (weights.empty()) continue;
            if (j >= mesh.m_InverseBind.size()) {
                bounds->m_Bounded = false;
                break;
            }
            TMeshData::TBounds::TJointBox joint;
            joint.m_Joint = j;
            bool first = true;
            for (const TJoint::TWeight& w : weights) {
                if (w.m_Surface < 0 || size_t(w.m_Surface) >= sums.size() || w.m_Vertex < 0 ||
                    size_t(w.m_Vertex) >= sums[size_t(w.m_Surface)].size() || !(w.m_Weight >= 0)) {
                    bounds->m_Bounded = false;
                    break;
                }
                sums[size_t(w.m_Surface)][size_t(w.m_Vertex)] += w.m_Weight;
                const TVec3& p = mesh.m_Surfaces[size_t(w.m_Surface)].m_Vertices[size_t(w.m_Vertex)].m_Position;
                if (first) joint.m_Box = {p, p}, first = false;
                Widen(joint.m_Box, p);
            }
            bounds->m_Joints.push_back(joint);
        }
        for (const auto& surface : sums) {
            for (float sum : surface) {
                if (sum > 1.0001f) bounds->m_Bounded = false;
                if (sum < 0.9999f) bounds->m_HasOrigin = true;
            }
        }
    }
    mesh.m_Bounds = bounds;
    return *bounds;
}

// True when the box lies wholly beyond one plane of the clip volume: all eight corners fail the same test.
bool BoxOutside(const std::pair<TVec3, TVec3>& box, const TMat4& clip)
{
    // A little wider, so that rounding never takes away a surface that touches the view.
    const TVec3 margin = (box.second - box.first) * 0.001f + TVec3(1e-4f, 1e-4f, 1e-4f);
    const std::pair<TVec3, TVec3> wide{box.first - margin, box.second + margin};
    unsigned shared = 0x3f;
    for (int corner = 0; corner < 8 && shared; ++corner) {
        const TVec3 p = Corner(wide, corner);
        float c[4];
        for (int row = 0; row < 4; ++row)
            c[row] = clip.m[row] * p.x + clip.m[4 + row] * p.y + clip.m[8 + row] * p.z + clip.m[12 + row];
        unsigned beyond = 0;
        if (c[0] + c[3] < 0) beyond |= 1;
        if (c[3] - c[0] < 0) beyond |= 2;
        if (c[1] + c[3] < 0) beyond |= 4;
        if (c[3] - c[1] < 0) beyond |= 8;
        if (c[2] + c[3] < 0) beyond |= 16;
        if (c[3] - c[2] < 0) beyond |= 32;
        shared &= beyond;
    }
    return shared != 0;
}

// The box a skinned mesh's vertices lie in at the frame: each joint's bind box carried by its skinning matrix
// (the box of its eight corners moved); a vertex is a weighted mean of such places, so it lies in their box.
bool SkinnedBox(const TMeshData& mesh, const TMeshData::TBounds& bounds, float frame, std::vector<TMat4>& pose,
                std::pair<TVec3, TVec3>& box)
{
    if (!bounds.m_Bounded) return false;
    mesh.Pose(frame, pose);
    bool first = !bounds.m_HasOrigin;
    box = {};
    for (const auto& joint : bounds.m_Joints) {
        const TMat4 skin = pose[joint.m_Joint] * mesh.m_InverseBind[joint.m_Joint];
        for (int corner = 0; corner < 8; ++corner) {
            const TVec3 p = skin.Point(Corner(joint.m_Box, corner));
            if (first) box = {p, p}, first = false;
            Widen(box, p);
        }
    }
    return !first && std::isfinite(box.first.x + box.first.y + box.first.z + box.second.x + box.second.y + box.second.z);
}

std::vector<video::S3DVertex> gVertices;

// The colour every vertex of an unlit full-bright draw carries in place of its own: the material's colour and
// alpha, as the lighting would have made them. False when the vertices keep their own colours.
bool FullBrightColour(const TLook& look, video::SColor& colour)
{
    if (!(look.m_FX & FX_FULLBRIGHT) || (look.m_FX & FX_VERTEXCOLOUR)) return false;
    colour = Colour(look.m_Red, look.m_Green, look.m_Blue, look.m_Alpha * 255);
    return true;
}

video::SColor VertexColourOf(const TVertex& v)
{
    return Colour(v.m_Red * 255, v.m_Green * 255, v.m_Blue * 255, v.m_Alpha * 255);
}

// The window library's vertices of the given ones, written to vertices (with room for as many).
void FillVertices(const std::vector<TVertex>& in, bool secondSet, bool sphereMap, const TMat4& worldView,
                  const video::SColor* colour, video::S3DVertex* vertices)
{
    for (size_t i = 0; i < in.size(); ++i) {
        const TVertex& v = in[i];
        video::S3DVertex& out = vertices[i];
        out.Pos.set(v.m_Position.x, v.m_Position.y, v.m_Position.z);
        out.Normal.set(v.m_Normal.x, v.m_Normal.y, v.m_Normal.z);
        out.Color = colour ? *colour : VertexColourOf(v);
        if (sphereMap) {
            TVec3 n = worldView.Vector(v.m_Normal).Normalised();
            out.TCoords.set(n.x / 2 + 0.5f, 0.5f - n.y / 2);
        } else if (secondSet) {
            out.TCoords.set(v.m_U1, v.m_V1);
        } else {
            out.TCoords.set(v.m_U0, v.m_V0);
        }
    }
}

} // namespace

// One surface's vertices with one texture set, in a buffer of the window library: a still mesh's stays in
// the driver's memory until it is made again.
struct TKeptVertices {
    const TMeshData* m_Mesh = nullptr;
    int m_Version = -1;
    float m_Frame = 0;
    bool m_OwnColours = true;
    u32 m_Colour = 0;
    scene::CDynamicMeshBuffer* m_Buffer = nullptr;
};

struct TEntity::TDrawCache {
    std::vector<std::array<TKeptVertices, 3>> m_Surfaces;  // first set, second set, both
    TDrawCache() = default;
    TDrawCache(const TDrawCache&) = delete;
    TDrawCache& operator=(const TDrawCache&) = delete;
    ~TDrawCache()
    {
        IrrlichtDevice* device = GraphicsDevice();
        for (auto& sets : m_Surfaces) {
            for (TKeptVertices& kept : sets) {
                if (!kept.m_Buffer) continue;
                if (device) device->getVideoDriver()->removeHardwareBuffer(kept.m_Buffer);
                kept.m_Buffer->drop();
            }
        }
    }
};

namespace {

// The surface's vertices with texture set 0 or 1, or with both (2), made again only when the mesh, its
// version, the pose or the colour they carry changed.
scene::CDynamicMeshBuffer& KeptVertices(TEntity& entity, size_t surface, int set, bool still,
                                       const std::vector<TVertex>& posed, const video::SColor* colour)
{
    if (!entity.m_DrawCache) entity.m_DrawCache = std::make_shared<TEntity::TDrawCache>();
    auto& surfaces = entity.m_DrawCache->m_Surfaces;
    if (surfaces.size() <= surface) surfaces.resize(surface + 1);
    TKeptVertices& kept = surfaces[surface][size_t(set)];
    const TMeshData* mesh = entity.m_Mesh.get();
    const float frame = still ? 0 : entity.m_SkinnedFrame;
    const u32 colourValue = colour ? colour->color : 0;
    if (kept.m_Buffer && kept.m_Mesh == mesh && kept.m_Version == entity.m_SkinnedVersion && kept.m_Frame == frame &&
        kept.m_OwnColours == !colour && kept.m_Colour == colourValue)
        return *kept.m_Buffer;
    if (!kept.m_Buffer)
        kept.m_Buffer = new scene::CDynamicMeshBuffer(set == 2 ? video::EVT_2TCOORDS : video::EVT_STANDARD, video::EIT_32BIT);
    // Only a new pose keeps the indices it has.
    const bool sameIndices = kept.m_Mesh == mesh && kept.m_Version == entity.m_SkinnedVersion;
    kept.m_Mesh = mesh;
    kept.m_Version = entity.m_SkinnedVersion;
    kept.m_Frame = frame;
    kept.m_OwnColours = !colour;
    kept.m_Colour = colourValue;
    scene::IVertexBuffer& vertices = kept.m_Buffer->getVertexBuffer();
    vertices.set_used(u32(posed.size()));
    if (set == 2) {
        auto* out = static_cast<video::S3DVertex2TCoords*>(vertices.pointer());
        for (size_t i = 0; i < posed.size(); ++i) {
            const TVertex& v = posed[i];
            out[i] = video::S3DVertex2TCoords(v.m_Position.x, v.m_Position.y, v.m_Position.z, v.m_Normal.x, v.m_Normal.y,
                                              v.m_Normal.z, colour ? *colour : VertexColourOf(v), v.m_U0, v.m_V0, v.m_U1,
                                              v.m_V1);
        }
    } else {
        FillVertices(posed, set == 1, false, TMat4(), colour, static_cast<video::S3DVertex*>(vertices.pointer()));
    }
    const std::vector<unsigned>& from = mesh->m_Surfaces[surface].m_Indices;
    scene::IIndexBuffer& indices = kept.m_Buffer->getIndexBuffer();
    if (!sameIndices || indices.size() != from.size()) {
        indices.set_used(u32(from.size()));
        std::copy(from.begin(), from.end(), static_cast<u32*>(indices.pointer()));
    }
    kept.m_Buffer->setHardwareMappingHint(still ? scene::EHM_STATIC : scene::EHM_NEVER);
    kept.m_Buffer->setDirty();
    return *kept.m_Buffer;
}

// The 2D places of points of one plane, on two axes of that plane.
struct TPlaneMap {
    TVec3 m_Origin, m_U, m_V;
    std::pair<float, float> Map(const TVec3& p) const
    {
        const TVec3 d = p - m_Origin;
        return {d.Dot(m_U), d.Dot(m_V)};
    }
};

double Cross2D(const std::pair<float, float>& o, const std::pair<float, float>& a, const std::pair<float, float>& b)
{
    return (double(a.first) - o.first) * (double(b.second) - o.second) -
           (double(a.second) - o.second) * (double(b.first) - o.first);
}

// The convex hull of the points, anticlockwise, without points on its edges.
std::vector<std::pair<float, float>> Hull(std::vector<std::pair<float, float>> points)
{
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return {};
    std::vector<std::pair<float, float>> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross2D(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross2D(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

// A convex polygon of one plane in eye space that an ordered mesh paints in opaque colours, and which points
// of the view it fills.
struct TCover {
    TPlaneMap m_Plane;
    TVec3 m_Normal;
    float m_Distance = 0;  // of the plane from the eye, along the normal
    std::vector<std::pair<float, float>> m_Hull;
    double m_Margin = 0;
    float m_XScale = 1, m_YScale = 1, m_Near = 1, m_Far = 1;

    // True when the ray through the point (-1 to 1 across the view, -1 at its bottom) meets the polygon
    // well inside it and between the near and far planes. The points it holds make one convex region.
    bool Covers(float x, float y) const
    {
        const TVec3 ray(x * m_XScale, y * m_YScale, 1);
        const float along = m_Normal.Dot(ray);
        if (along == 0) return false;
        const float depth = m_Distance / along;  // the ray's z is 1, so this is the eye-space depth
        if (!(depth > m_Near * 1.001f + 1e-3f && depth < m_Far * 0.999f)) return false;
        const auto p = m_Plane.Map(ray * depth);
        for (size_t i = 0; i < m_Hull.size(); ++i) {
            const auto& a = m_Hull[i];
            const auto& b = m_Hull[(i + 1) % m_Hull.size()];
            const double length = std::hypot(double(b.first) - a.first, double(b.second) - a.second);
            if (!(Cross2D(a, b, p) / length >= m_Margin)) return false;
        }
        return true;
    }

    // Whether the band of the view between the heights y0 and y1 is wholly filled (a convex region holds
    // a rectangle when it holds its corners).
    bool CoversBand(float y0, float y1) const { return Covers(-1, y0) && Covers(1, y0) && Covers(-1, y1) && Covers(1, y1); }
};

// The cover made by triangles (eye-space corners, all facing one way and in one plane) that make one convex
// polygon; false when they do not.
bool MakeCover(const std::vector<std::array<TVec3, 3>>& triangles, const TVec3& normal, float extent, TCover& cover)
{
    if (triangles.empty()) return false;
    const TVec3 origin = triangles[0][0];
    const TVec3 u = (triangles[0][1] - origin).Normalised();
    const TPlaneMap plane{origin, u, normal.Cross(u).Normalised()};
    std::vector<std::pair<float, float>> points;
    std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
    double area = 0;
    for (const auto& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            points.push_back(plane.Map(t[size_t(k)]));
            const TVec3 &a = t[size_t(k)], &b = t[size_t((k + 1) % 3)];
            auto ka = std::make_tuple(a.x, a.y, a.z), kb = std::make_tuple(b.x, b.y, b.z);
            ++edges[ka < kb ? std::make_pair(ka, kb) : std::make_pair(kb, ka)];
        }
        area += std::fabs(Cross2D(plane.Map(t[0]), plane.Map(t[1]), plane.Map(t[2]))) / 2;
    }
    auto hull = Hull(points);
    if (hull.size() < 3) return false;
    double hullArea = 0;
    for (size_t i = 1; i + 1 < hull.size(); ++i) hullArea += Cross2D(hull[0], hull[i], hull[i + 1]) / 2;
    // Overlapping triangles or gaps between them.
    if (!(std::fabs(area - hullArea) <= 1e-4 * hullArea)) return false;
    const double margin = 1e-3 * extent;
    // Each edge that only one triangle has lies on the hull: no holes.
    for (const auto& [edge, uses] : edges) {
        if (uses != 1) continue;
        const auto a = plane.Map(TVec3(std::get<0>(edge.first), std::get<1>(edge.first), std::get<2>(edge.first)));
        const auto b = plane.Map(TVec3(std::get<0>(edge.second), std::get<1>(edge.second), std::get<2>(edge.second)));
        const double length = std::hypot(double(b.first) - a.first, double(b.second) - a.second);
        if (!(length > 0)) return false;
        bool left = true, right = true;
        for (const auto& p : hull) {
            const double side = Cross2D(a, b, p) / length;
            left = left && side >= -margin;
            right = right && side <= margin;
        }
        if (!left && !right) return false;
    }
    cover.m_Plane = plane;
    cover.m_Normal = normal;
    cover.m_Distance = normal.Dot(origin);
    cover.m_Hull = std::move(hull);
    cover.m_Margin = margin;
    return true;
}

// The cover of an entity drawn as an ordered entity (without the depth test) in opaque colours: a still mesh,
// opaque in every surface, some of whose drawn faces lie in one plane and make one convex polygon. False when
// it has none.
bool CoverOf(TEntity& entity, const TMat4& view, const TEntity& camera, float aspect, TCover& cover)
{
    if (entity.m_Kind != TEntity::MESH || !entity.m_Mesh || entity.m_Order == 0 || !(camera.m_Zoom > 0) ||
        !(aspect > 0))
        return false;
    const TMeshData& mesh = *entity.m_Mesh;
    if (BoundsOf(mesh).m_Animated || Fade(entity) < 1) return false;
    for (const TSurface& surface : mesh.m_Surfaces) {
        if (surface.m_Indices.empty()) continue;
        const TLook look = LookOf(entity, &surface);
        if (look.m_Alpha < 1 || look.m_Blend != BLEND_ALPHA || (look.m_FX & FX_VERTEXALPHA) ||
            TextureTransparent(look.m_Textures[0]))
            return false;
    }
    const TMat4 worldView = view * WorldMatrix(entity);
    const auto& posed = PosedVertices(entity);
    // The drawn triangles, in eye space, facing the eye (the window library's front faces turn clockwise on
    // the screen) or, on two-sided surfaces, away from it.
    std::vector<std::array<TVec3, 3>> facing[2];
    TVec3 normals[2];
    float extent = 0;
    for (size_t s = 0; s < mesh.m_Surfaces.size() && s < posed.size(); ++s) {
        const TSurface& surface = mesh.m_Surfaces[s];
        const bool twoSided = (LookOf(entity, &surface).m_FX & FX_TWOSIDED) != 0;
        for (size_t i = 0; i + 2 < surface.m_Indices.size(); i += 3) {
            std::array<TVec3, 3> t;
            for (size_t k = 0; k < 3; ++k) {
                const unsigned index = surface.m_Indices[i + k];
                if (index >= posed[s].size()) return false;
                t[k] = worldView.Point(posed[s][index].m_Position);
                extent = std::max({extent, std::fabs(t[k].x), std::fabs(t[k].y), std::fabs(t[k].z)});
            }
            const TVec3 normal = (t[1] - t[0]).Cross(t[2] - t[0]);
            const float length = normal.Length();
            if (!(length > 0) || !std::isfinite(length)) continue;
            const int side = normal.Dot(t[0]) < 0 ? 0 : 1;
            if (side == 1 && !twoSided) continue;
            facing[side].push_back(t);
            if (facing[side].size() == 1) normals[side] = normal * (1 / length);
        }
    }
    cover.m_XScale = 1 / camera.m_Zoom;
    cover.m_YScale = 1 / (camera.m_Zoom * aspect);
    cover.m_Near = camera.m_Near;
    cover.m_Far = camera.m_Far;
    for (int side = 0; side < 2; ++side) {
        if (facing[side].empty()) continue;
        // The triangles in the plane of the first.
        std::vector<std::array<TVec3, 3>> flat;
        const float distance = normals[side].Dot(facing[side][0][0]);
        for (const auto& t : facing[side]) {
            bool in = true;
            for (const TVec3& p : t) in = in && std::fabs(normals[side].Dot(p) - distance) <= 1e-5f * extent;
            if (in) flat.push_back(t);
        }
        if (MakeCover(flat, normals[side], extent, cover) && (cover.Covers(0, 1) || cover.Covers(0, -1))) return true;
    }
    return false;
}

// The rows of a view of the given height that a cover leaves open, from the top: [first, end). The rows it
// fills make one run; only a run that reaches the top or the bottom row is taken off.
void OpenRows(const TCover& cover, int height, int& first, int& end)
{
    first = 0;
    end = height;
    auto band = [&](int row) { return cover.CoversBand(1 - 2.0f * float(row) / float(height), 1 - 2.0f * float(row + 1) / float(height)); };
    if (height <= 0) return;
    const bool top = band(0), bottom = band(height - 1);
    if (top && bottom) {
        end = 0;
        return;
    }
    if (!top && !bottom) return;
    // The filled run ends at one edge: find where it begins.
    int open = bottom ? 0 : height - 1, filled = bottom ? height - 1 : 0;
    while (std::abs(filled - open) > 1) {
        const int middle = (open + filled) / 2;
        (band(middle) ? filled : open) = middle;
    }
    if (bottom) end = open + 1;
    else first = open;
}

void RecordDrawn(TScenePass* pass, TEntity& entity, const TMat4& world)
{
    if (!pass) return;
    TScenePassEntity drawn;
    drawn.m_Entity = &entity;
    drawn.m_Name = entity.m_Name;
    drawn.m_World = world.Translation();
    TLook look = LookOf(entity, entity.m_Mesh->m_Surfaces.empty() ? nullptr : &entity.m_Mesh->m_Surfaces[0]);
    drawn.m_Texture = look.m_Textures[0];
    drawn.m_Red = look.m_Red, drawn.m_Green = look.m_Green, drawn.m_Blue = look.m_Blue;
    drawn.m_Alpha = look.m_Alpha;
    drawn.m_Seq = entity.m_AnimSeq;
    drawn.m_Frame = entity.m_PoseFrame;
    drawn.m_Order = entity.m_Order;
    pass->m_Drawn.push_back(drawn);
}

// The one-pass material of an opaque surface whose only other layer is a view-mapped shine of blend 5 (the
// lighting's colour times the shine, times the colour beneath, twice) or a texture added by blend 3, without
// fog; TWO_PASSES where the surface keeps a pass for each layer.
TTwoLayers TwoLayerMaterial(video::IVideoDriver* driver, const TLook& look, video::SMaterial& m)
{
    TTexture* first = look.m_Textures[0];
    TTexture* second = look.m_Textures[1];
    if (!GLActive() || !second || SphereMapped(first) || TextureTransparent(first) ||
        (gFogOn && !(look.m_FX & FX_NOFOG)))
        return TWO_PASSES;
    const bool viewMapped = SphereMapped(second);
    const TTwoLayers kind = !viewMapped ? ADDED_PASS : second->m_Blend == 3 ? VIEW_ADDED_PASS : SHINE_PASS;
    // A view-mapped layer's places come from the normals alone; an added layer drawn in order keeps no depth to
    // test.
    if (viewMapped && (second->m_ScaleU != 1 || second->m_ScaleV != 1 || look.m_Ordered)) return TWO_PASSES;
    if (kind == SHINE_PASS ? second->m_Blend != 5 : second->m_Blend != 3 || TextureTransparent(second))
        return TWO_PASSES;
    for (int layer = 2; layer < 8; ++layer)
        if (look.m_Textures[layer]) return TWO_PASSES;
    video::ITexture* device = DeviceTexture(*second);
    if (!device) return TWO_PASSES;
    m = Material(look, first, 2, false);
    if (m.MaterialType != video::EMT_SOLID) return TWO_PASSES;
    // The vertices of an unlit full-bright draw carry its colour, so a white one is white throughout.
    video::SColor colour;
    const bool white = kind == SHINE_PASS && FullBrightColour(look, colour) && colour.getRed() == 255 &&
                       colour.getGreen() == 255 && colour.getBlue() == 255;
    const s32 type = TwoLayerMaterialType(driver, kind, white);
    if (type < 0) return TWO_PASSES;
    m.MaterialType = video::E_MATERIAL_TYPE(type);
    // A shine's two units hold the same texture, so they carry the same filtering and wrapping.
    for (u32 unit = 1; unit <= (kind == SHINE_PASS && !white ? 2u : 1u); ++unit) {
        m.setTexture(unit, device);
        m.TextureLayer[unit].TextureWrapU = (second->m_Flags & TEXTURE_CLAMPU) ? video::ETC_CLAMP_TO_EDGE : video::ETC_REPEAT;
        m.TextureLayer[unit].TextureWrapV = (second->m_Flags & TEXTURE_CLAMPV) ? video::ETC_CLAMP_TO_EDGE : video::ETC_REPEAT;
        m.TextureLayer[unit].BilinearFilter = true;
    }
    core::matrix4& places = m.TextureLayer[1].getTextureMatrix();
    places.makeIdentity();
    if (kind == ADDED_PASS) {
        if (second->m_ScaleU != 1 || second->m_ScaleV != 1) places.setTextureScale(1 / second->m_ScaleU, 1 / second->m_ScaleV);
        return kind;
    }
    // The eye-space normal n to (n.x / 2 + 1/2, 1/2 - n.y / 2).
    places[0] = 0.5f;
    places[5] = -0.5f;
    places[8] = 0.5f;
    places[9] = 0.5f;
    return kind;
}

void DrawMesh(video::IVideoDriver* driver, TEntity& entity, const TMat4& view, const TMat4& projection,
              TScenePass* pass)
{
    TMat4 world = WorldMatrix(entity);
    TMat4 worldView = view * world;
    const TMat4 clip = projection * worldView;
    const TMeshData& mesh = *entity.m_Mesh;
    const TMeshData::TBounds& bounds = BoundsOf(mesh);
    // A skinned mesh wholly out of view is neither skinned nor drawn; a still one is tested surface by surface.
    bool seen = true, posedNow = false;
    static std::vector<TMat4> pose;
    if (bounds.m_Animated) {
        std::pair<TVec3, TVec3> box;
        posedNow = SkinnedBox(mesh, bounds, entity.m_PoseFrame, pose, box);
        seen = !posedNow || !BoxOutside(box, clip);
    }
    if (seen) driver->setTransform(video::ETS_WORLD, ToIrr(world));
    static const std::vector<std::vector<TVertex>> kNone;
    const auto& posed = seen ? PosedVertices(entity, posedNow ? &pose : nullptr) : kNone;
    for (size_t s = 0; s < mesh.m_Surfaces.size() && seen; ++s) {
        const TSurface& surface = mesh.m_Surfaces[s];
        if (surface.m_Indices.empty()) continue;
        if (!bounds.m_Animated && s < bounds.m_Surfaces.size() && BoxOutside(bounds.m_Surfaces[s], clip)) continue;
        TLook look = LookOf(entity, &surface);
        look.m_Alpha *= Fade(entity);
        if (look.m_Alpha <= 0) continue;
        video::SMaterial both;
        const TTwoLayers kind = TwoLayerMaterial(driver, look, both);
        const bool onePass = kind != TWO_PASSES;
        for (int layer = 0; layer < 8; ++layer) {
            TTexture* texture = look.m_Textures[layer];
            if (layer > 0 && (!texture || onePass)) continue;
            bool sphere = SphereMapped(texture);
            video::SColor fullBright;
            const bool unlit = FullBrightColour(look, fullBright);
            driver->setMaterial(onePass ? both : Material(look, texture, texture ? texture->m_Blend : 2, layer > 0));
            if (sphere) {
                // A sphere map's texture places follow the view: made for each draw.
                gVertices.resize(posed[s].size());
                FillVertices(posed[s], layer > 0, true, worldView, unlit ? &fullBright : nullptr, gVertices.data());
                driver->drawVertexPrimitiveList(gVertices.data(), u32(gVertices.size()), surface.m_Indices.data(),
                                                u32(surface.m_Indices.size() / 3), video::EVT_STANDARD,
                                                scene::EPT_TRIANGLES, video::EIT_32BIT);
            } else {
                driver->drawMeshBuffer(
                    &KeptVertices(entity, s, kind == ADDED_PASS ? 2 : layer > 0 ? 1 : 0, !bounds.m_Animated, posed[s],
                                  unlit ? &fullBright : nullptr));
            }
            gTrisRendered += int(surface.m_Indices.size() / 3);
        }
    }
    RecordDrawn(pass, entity, world);
}

// True when each surface of the mesh, as DrawMesh draws it, is opaque and writes depth wherever it leaves
// colour: its first layer is solid (Material blends none of it); later layers blend over it alone.
bool OpaqueWhereDrawn(const TEntity& entity)
{
    if (entity.m_Kind == TEntity::SPRITE || !entity.m_Mesh || entity.m_Order != 0) return false;
    const float fade = Fade(entity);
    for (const TSurface& surface : entity.m_Mesh->m_Surfaces) {
        if (surface.m_Indices.empty()) continue;
        const TLook look = LookOf(entity, &surface);
        const float alpha = look.m_Alpha * fade;
        if (alpha <= 0) continue;
        if (alpha < 1 || look.m_Blend == BLEND_ADD || look.m_Blend == BLEND_MULTIPLY ||
            TextureTransparent(look.m_Textures[0]))
            return false;
    }
    return true;
}

// Sprites sharing a template, texture and looks go out as one list of quads.
void DrawSprites(video::IVideoDriver* driver, const std::vector<TEntity*>& sprites, const TEntity& camera,
                 TScenePass* pass)
{
    if (sprites.empty()) return;
    TMat4 cameraWorld = WorldMatrix(camera);
    TVec3 right = cameraWorld.Axis(0).Normalised(), up = cameraWorld.Axis(1).Normalised();
    std::vector<video::S3DVertex> vertices;
    std::vector<unsigned> indices;
    TLook look = LookOf(*sprites.front(), nullptr);
    for (TEntity* sprite : sprites) {
        TMat4 world = WorldMatrix(*sprite);
        TVec3 centre = world.Translation();
        TVec3 ax, ay;
        float sx = world.Axis(0).Length(), sy = world.Axis(1).Length();
        if (sprite->m_ViewMode == 2) {
            ax = world.Axis(0), ay = world.Axis(1);
        } else {
            float roll = Rad(sprite->m_Roll);
            TVec3 r = right, u = up;
            if (sprite->m_ViewMode == 3 || sprite->m_ViewMode == 4) {
                u = {0, 1, 0};
                r = TVec3(right.x, 0, right.z).Normalised();
            }
            ax = (r * std::cos(roll) + u * std::sin(roll)) * sx;
            ay = (u * std::cos(roll) - r * std::sin(roll)) * sy;
        }
        unsigned base = unsigned(vertices.size());
        video::SColor white = Colour(sprite->m_Red, sprite->m_Green, sprite->m_Blue, sprite->m_Alpha * Fade(*sprite) * 255);
        TVec3 n = TVec3() - ax.Cross(ay).Normalised();
        auto corner = [&](float cx, float cy, float u, float v) {
            TVec3 p = centre + ax * cx + ay * cy;
            vertices.push_back(video::S3DVertex(p.x, p.y, p.z, n.x, n.y, n.z, white, u, v));
        };
        corner(-1, 1, 0, 0);
        corner(1, 1, 1, 0);
        corner(1, -1, 1, 1);
        corner(-1, -1, 0, 1);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        if (pass) {
            TScenePassEntity drawn;
            drawn.m_Entity = sprite;
            drawn.m_Name = sprite->m_Name;
            drawn.m_World = centre;
            drawn.m_Texture = sprite->m_Texture.get();
            drawn.m_Red = sprite->m_Red, drawn.m_Green = sprite->m_Green, drawn.m_Blue = sprite->m_Blue;
            drawn.m_Alpha = sprite->m_Alpha;
            drawn.m_Order = sprite->m_Order;
            pass->m_Drawn.push_back(drawn);
        }
    }
    // Each quad carries its sprite's colour and alpha, so one batch may hold sprites of different looks.
    look.m_FX |= FX_FULLBRIGHT | FX_TWOSIDED | FX_VERTEXCOLOUR;
    look.m_Alpha = 0.5f;  // blended by the vertices' alpha
    driver->setTransform(video::ETS_WORLD, core::matrix4());
    driver->setMaterial(Material(look, look.m_Textures[0], 2, false));
    for (size_t at = 0; at < indices.size(); at += 60000) {
        size_t count = std::min<size_t>(60000, indices.size() - at);
        driver->drawVertexPrimitiveList(vertices.data(), u32(vertices.size()), indices.data() + at, u32(count / 3),
                                        video::EVT_STANDARD, scene::EPT_TRIANGLES, video::EIT_32BIT);
    }
    gTrisRendered += int(indices.size() / 3);
}

// A sprite that no copy shares a batch with.
bool Alone(const TEntity& sprite) { return !sprite.m_SpriteBatch || sprite.m_SpriteBatch.use_count() == 1; }

// Two textures that draw alike: the same flags, blend, scale and pixels.
bool SamePixels(const TTexture* a, const TTexture* b)
{
    if (!a || !b) return a == b;
    if (a->m_Flags != b->m_Flags || a->m_Blend != b->m_Blend || a->m_ScaleU != b->m_ScaleU ||
        a->m_ScaleV != b->m_ScaleV || a->m_CubeMode != b->m_CubeMode || !a->m_Pixmap || !b->m_Pixmap)
        return false;
    const TPixmap &p = *a->m_Pixmap, &q = *b->m_Pixmap;
    if (&p == &q) return true;
    return p.Width() == q.Width() && p.Height() == q.Height() &&
           std::equal(p.Pixels(), p.Pixels() + size_t(p.Width()) * size_t(p.Height()) * 4, q.Pixels());
}

void ClearViewport(int x, int y, int width, int height, const TEntity& camera)
{
    if (!GLActive() || (!camera.m_ClsColour && !camera.m_ClsDepth)) return;
    int windowW, windowH;
    WindowSize(windowW, windowH);
    glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, windowH - (y + height), width, height);
    glClearColor(camera.m_ClsRed / 255.0f, camera.m_ClsGreen / 255.0f, camera.m_ClsBlue / 255.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear((camera.m_ClsColour ? GL_COLOR_BUFFER_BIT : 0) | (camera.m_ClsDepth ? GL_DEPTH_BUFFER_BIT : 0));
    glPopAttrib();
}

void RenderCamera(video::IVideoDriver* driver, TEntity& camera, const std::vector<TEntity*>& lights,
                  TScenePass* pass)
{
    int vx, vy, vw, vh;
    CameraRect(camera, vx, vy, vw, vh);
    if (vw <= 0 || vh <= 0) return;
    int fx, fy, fw, fh;
    FrameRect(fx, fy, fw, fh);
    float sx = GraphicsWidth() > 0 ? float(fw) / GraphicsWidth() : 1, sy = GraphicsHeight() > 0 ? float(fh) / GraphicsHeight() : 1;
    int wx = fx + int(vx * sx), wy = fy + int(vy * sy), ww = int(vw * sx), wh = int(vh * sy);
    if (pass) {
        pass->m_Camera = &camera;
        pass->m_Viewport[0] = vx, pass->m_Viewport[1] = vy, pass->m_Viewport[2] = vw, pass->m_Viewport[3] = vh;
        pass->m_ClsRed = camera.m_ClsRed, pass->m_ClsGreen = camera.m_ClsGreen, pass->m_ClsBlue = camera.m_ClsBlue;
        pass->m_Near = camera.m_Near, pass->m_Far = camera.m_Far;
    }
    driver->setViewPort(core::rect<s32>(wx, wy, wx + ww, wy + wh));
    ClearViewport(wx, wy, ww, wh, camera);
    TMat4 view = ViewMatrix(camera);
    driver->setTransform(video::ETS_VIEW, ToIrr(view));
    const TMat4 projection = Projection(camera, float(vw) / float(vh));
    driver->setTransform(video::ETS_PROJECTION, ToIrr(projection));
    float ar, ag, ab;
    SceneAmbient(ar, ag, ab);
    driver->setAmbientLight(video::SColorf(ar / 255, ag / 255, ab / 255, 1));
    driver->deleteAllDynamicLights();
    for (TEntity* light : lights) {
        video::SLight l;
        TMat4 world = WorldMatrix(*light);
        TVec3 p = world.Translation(), d = world.Axis(2).Normalised();
        l.Type = light->m_LightType == 1 ? video::ELT_DIRECTIONAL
                                          : (light->m_LightType == 3 ? video::ELT_SPOT : video::ELT_POINT);
        l.DiffuseColor = video::SColorf(light->m_Red / 255, light->m_Green / 255, light->m_Blue / 255, 1);
        l.AmbientColor = video::SColorf(0, 0, 0, 1);
        l.SpecularColor = video::SColorf(0, 0, 0, 1);
        l.Position.set(p.x, p.y, p.z);
        l.Direction.set(d.x, d.y, d.z);
        l.Radius = light->m_LightRange;
        l.Attenuation.set(1, 0, 0);
        driver->addDynamicLight(l);
    }
    gFogOn = camera.m_FogMode != 0;
    if (camera.m_FogMode)
        driver->setFog(Colour(float(camera.m_FogRed), float(camera.m_FogGreen), float(camera.m_FogBlue)),
                       video::EFT_FOG_LINEAR, camera.m_FogNear, camera.m_FogFar, 0, false, false);
    TVec3 eye = WorldMatrix(camera).Translation();
    gEye = eye;
    std::vector<TDraw> draws;
    for (TEntity* entity : SceneEntities()) {
        bool mesh = (entity->m_Kind == TEntity::MESH || entity->m_Kind == TEntity::ANIMMESH) && entity->m_Mesh;
        if (!mesh && entity->m_Kind != TEntity::SPRITE) continue;
        if (!ShownInWorld(*entity) || entity->m_Alpha <= 0) continue;
        TDraw draw;
        draw.m_Entity = entity;
        draw.m_Order = entity->m_Order;
        draw.m_Distance = (WorldMatrix(*entity).Translation() - eye).Length();
        TLook look = LookOf(*entity, mesh && !entity->m_Mesh->m_Surfaces.empty() ? &entity->m_Mesh->m_Surfaces[0] : nullptr);
        draw.m_Transparent = Transparent(look) || (entity->m_Kind == TEntity::SPRITE && TextureTransparent(look.m_Textures[0]));
        draws.push_back(draw);
    }
    // Ordered entities first (highest first), then solid ones, then see-through ones from far to near.
    std::stable_sort(draws.begin(), draws.end(), [](const TDraw& a, const TDraw& b) {
        auto rank = [](const TDraw& d) { return d.m_Order != 0 ? 0 : (d.m_Transparent ? 2 : 1); };
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        if (a.m_Order != b.m_Order) return a.m_Order > b.m_Order;
        if (rank(a) == 2) return a.m_Distance > b.m_Distance;
        return false;
    });
    // An ordered mesh paints over whatever ordered draws came before it (they neither test nor write depth):
    // where one fills rows of the view with opaque colours, the meshes before it are drawn only in the rows it
    // leaves open, or not at all.
    struct TOpenRows {
        size_t m_Cover;
        int m_First, m_End;
    };
    std::vector<TOpenRows> open;
    int windowW, windowH;
    WindowSize(windowW, windowH);
    const float aspect = float(vw) / float(vh);
    for (size_t i = 0; i < draws.size() && draws[i].m_Order != 0 && GLActive(); ++i) {
        TCover cover;
        if (!CoverOf(*draws[i].m_Entity, view, camera, aspect, cover)) continue;
        TOpenRows rows{i, 0, wh};
        OpenRows(cover, wh, rows.m_First, rows.m_End);
        if (rows.m_End - rows.m_First < wh) open.push_back(rows);
    }
    // The run of opaque meshes right after the ordered draws goes first, so that the ordered ones fill only
    // what those leave: the frame is the same, as the meshes paint over the ordered draws wherever they draw.
    // Only with the depth cleared, so that the far depth tells where no mesh drew.
    size_t ordered = 0;
    while (ordered < draws.size() && draws[ordered].m_Order != 0) ++ordered;
    bool led = false;
    if (ordered > 0 && camera.m_ClsDepth && GLActive()) {
        for (size_t i = ordered; i < draws.size() && !draws[i].m_Transparent && OpaqueWhereDrawn(*draws[i].m_Entity);
             ++i) {
            DrawMesh(driver, *draws[i].m_Entity, view, projection, nullptr);
            draws[i].m_Led = led = true;
        }
    }
    if (led) {
        gUnderSolids = true;
        glDepthRange(1, 1);
    }
    for (size_t i = 0; i < draws.size();) {
        TEntity* entity = draws[i].m_Entity;
        if (led && draws[i].m_Order == 0) {
            glDepthRange(0, 1);
            gUnderSolids = led = false;
        }
        if (draws[i].m_Led) {
            RecordDrawn(pass, *entity, WorldMatrix(*entity));
            ++i;
            continue;
        }
        if (entity->m_Kind != TEntity::SPRITE) {
            const TOpenRows* rows = nullptr;
            for (const TOpenRows& later : open)
                if (later.m_Cover > i && (!rows || later.m_End - later.m_First < rows->m_End - rows->m_First)) rows = &later;
            if (!rows) {
                DrawMesh(driver, *entity, view, projection, pass);
            } else if (rows->m_End <= rows->m_First) {
                RecordDrawn(pass, *entity, WorldMatrix(*entity));
            } else {
                glPushAttrib(GL_SCISSOR_BIT);
                glEnable(GL_SCISSOR_TEST);
                glScissor(wx, windowH - (wy + rows->m_End), ww, rows->m_End - rows->m_First);
                DrawMesh(driver, *entity, view, projection, pass);
                glPopAttrib();
            }
            ++i;
            continue;
        }
        // Gather the run of sprites of one batch with the same looks. Sprites of no shared batch (none was
        // copied from them) that show textures of the same pixels join too: each would have been drawn alone
        // at its place in the run, so the pixels stay.
        std::vector<TEntity*> batch{entity};
        bool allAlone = Alone(*entity), mixed = false;
        size_t j = i + 1;
        for (; j < draws.size(); ++j) {
            TEntity* other = draws[j].m_Entity;
            if (other->m_Kind != TEntity::SPRITE) break;
            if (other->m_Blend != entity->m_Blend || other->m_Order != entity->m_Order || other->m_FX != entity->m_FX)
                break;
            const bool alone = Alone(*other);
            if (other->m_Texture == entity->m_Texture) {
                if (mixed && !alone) break;
            } else if (allAlone && alone && SamePixels(other->m_Texture.get(), entity->m_Texture.get())) {
                mixed = true;
            } else {
                break;
            }
            allAlone = allAlone && alone;
            batch.push_back(other);
        }
        // Sprites of one batch keep together even when others lie between them in depth.
        for (size_t k = j; k < draws.size() && entity->m_SpriteBatch; ++k) {
            TEntity* other = draws[k].m_Entity;
            if (other->m_Kind == TEntity::SPRITE && other->m_SpriteBatch == entity->m_SpriteBatch &&
                other->m_Texture == entity->m_Texture && other->m_Order == entity->m_Order &&
                other->m_Blend == entity->m_Blend && other->m_FX == entity->m_FX) {
                batch.push_back(other);
                draws.erase(draws.begin() + long(k));
                --k;
            }
        }
        DrawSprites(driver, batch, camera, pass);
        i = j;
    }
    if (led) {
        glDepthRange(0, 1);
        gUnderSolids = false;
    }
}

} // namespace

void ReleaseDeviceTexture(irr::video::ITexture* texture)
{
    if (IrrlichtDevice* device = GraphicsDevice()) device->getVideoDriver()->removeTexture(texture);
}

void RenderWorld()
{
    gPasses.clear();
    gTrisRendered = 0;
    IrrlichtDevice* device = GraphicsDevice();
    bool record = Recording();
    std::vector<TEntity*> cameras, lights;
    for (TEntity* entity : SceneEntities()) {
        if (!ShownInWorld(*entity)) continue;
        if (entity->m_Kind == TEntity::CAMERA && entity->m_ProjMode != 0) cameras.push_back(entity);
        if (entity->m_Kind == TEntity::LIGHT && lights.size() < 8) lights.push_back(entity);
    }
    if (!device) {
        if (!record) return;
        // Without a window the passes are still worked out, for tests.
        for (TEntity* camera : cameras) {
            gPasses.emplace_back();
            int vx, vy, vw, vh;
            CameraRect(*camera, vx, vy, vw, vh);
            TScenePass& pass = gPasses.back();
            pass.m_Camera = camera;
            pass.m_Viewport[0] = vx, pass.m_Viewport[1] = vy, pass.m_Viewport[2] = vw, pass.m_Viewport[3] = vh;
            pass.m_ClsRed = camera->m_ClsRed, pass.m_ClsGreen = camera->m_ClsGreen, pass.m_ClsBlue = camera->m_ClsBlue;
            pass.m_Near = camera->m_Near, pass.m_Far = camera->m_Far;
        }
        return;
    }
    End2D();
    video::IVideoDriver* driver = device->getVideoDriver();
    // Every still surface's vertices stay in the driver's buffers, however few.
    driver->setMinHardwareBufferVertexCount(0);
    for (TEntity* camera : cameras) {
        TScenePass* pass = nullptr;
        if (record) {
            gPasses.emplace_back();
            pass = &gPasses.back();
        }
        RenderCamera(driver, *camera, lights, pass);
    }
    driver->deleteAllDynamicLights();
    int windowW, windowH;
    WindowSize(windowW, windowH);
    driver->setViewPort(core::rect<s32>(0, 0, windowW, windowH));
}

int TrisRendered() { return gTrisRendered; }

const std::vector<TScenePass>& ScenePasses() { return gPasses; }

void SetSceneRecording(bool on) { gRecordingForced = on; }
