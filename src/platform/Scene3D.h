// The 3D scene kit: entities (pivots, meshes, animated meshes, joints, sprites, cameras, lights) with parents,
// names and copies; places, turns and scales; colours, alpha, effects, blends and draw order; meshes built in
// code or loaded from checked B3D files; brushes, textures and layers; animation sequences; picking and
// collisions; the world update and one render pass per visible camera. Coordinates are y up and left-handed;
// yaw turns +x toward +z. Without a window the whole scene still works (places, animation, collisions,
// picking); the null back-end records every pass instead of drawing it.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math3D.h"
#include "platform/Pixmap.h"

namespace irr::video {
class ITexture;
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

// Entity effects.
enum { FX_FULLBRIGHT = 1, FX_VERTEXCOLOUR = 2, FX_FLAT = 4, FX_NOFOG = 8, FX_TWOSIDED = 16, FX_VERTEXALPHA = 32 };

// Blends of entities (1 alpha, 2 multiply, 3 add) and of texture layers (0 none, 1 alpha, 2 multiply,
// 3 add, 4 dot3, 5 multiply 2x).
enum { BLEND_ALPHA = 1, BLEND_MULTIPLY = 2, BLEND_ADD = 3 };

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
    int m_CubeMode = 0;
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

// How a surface looks: textures in layers with colour, alpha, shininess, blend and effect flags.
class TBrush {
public:
    std::string m_Name;
    TTexturePtr m_Texture;  // layer 0
    std::vector<TTexturePtr> m_Layers;  // further layers from 1
    float m_Red = 255, m_Green = 255, m_Blue = 255;
    float m_Alpha = 1;
    float m_Shininess = 0;
    int m_Blend = 0;
    int m_FX = 0;
    TTexturePtr Layer(int index) const;
    void SetLayer(int index, const TTexturePtr& texture);
};
using TBrushPtr = std::shared_ptr<TBrush>;

struct TVertex {
    TVec3 m_Position;
    TVec3 m_Normal{0, 1, 0};
    float m_Red = 1, m_Green = 1, m_Blue = 1, m_Alpha = 1;
    float m_U0 = 0, m_V0 = 0, m_U1 = 0, m_V1 = 0;
};

struct TSurface {
    std::vector<TVertex> m_Vertices;
    std::vector<unsigned> m_Indices;  // three per triangle
    TBrush m_Brush;
};

// One joint of a skinned mesh: its place in the bind pose and its keys on the timeline.
struct TJoint {
    std::string m_Name;
    int m_Parent = -1;
    TVec3 m_Position, m_Scale{1, 1, 1};
    TQuat m_Rotation;
    struct TKey {
        int m_Frame = 0;
        int m_Flags = 0;  // 1 position, 2 scale, 4 rotation
        TVec3 m_Position, m_Scale{1, 1, 1};
        TQuat m_Rotation;
    };
    std::vector<TKey> m_Keys;
    // The keys of each kind (position, scale, rotation) in timeline order, found by halving: made on first use
    // from m_Keys (a joint whose keys of a kind go back in time is searched key by key).
    struct TFlagKeys {
        std::vector<int> m_Index;
        bool m_Ordered = true;
    };
    mutable std::array<TFlagKeys, 3> m_FlagKeys;
    mutable size_t m_FlagKeysOf = size_t(-1);
    // Weights on vertices of the skinned surfaces: surface, vertex, weight.
    struct TWeight {
        int m_Surface = 0, m_Vertex = 0;
        float m_Weight = 0;
    };
    std::vector<TWeight> m_Weights;
};

// A mesh: surfaces, joints and the timeline, shared by the copies of one entity.
class TMeshData {
public:
    std::vector<TSurface> m_Surfaces;
    std::vector<TJoint> m_Joints;
    std::vector<TMat4> m_InverseBind;  // one per joint
    int m_Frames = 0;
    int m_Version = 0;  // rises whenever the geometry changes
    TVec3 Min() const;
    TVec3 Max() const;
    // The global matrices of the joints at a frame of the timeline (relative to the mesh).
    void Pose(float frame, std::vector<TMat4>& out) const;
    // The global matrix of one joint at the frame, into out[joint], with those above it not yet made
    // (made marks them); the same numbers as Pose.
    void PoseJoint(float frame, int joint, std::vector<TMat4>& out, std::vector<char>& made) const;
    // The surfaces' vertices skinned at the frame into out (the surfaces themselves when nothing is skinned);
    // pose, when given, is Pose's answer for that frame. restKept: out holds an earlier answer for this mesh as it
    // is now, so only the places and normals are made again.
    void Skin(float frame, std::vector<std::vector<TVertex>>& out, const std::vector<TMat4>* pose = nullptr,
              bool restKept = false) const;
    void PrepareBind();
    // A bound on how far any joint's place lies from the mesh's origin at any frame, in the mesh's own units;
    // negative when none is known (a parent listed after its child). Kept until m_Version changes.
    float JointReach() const;
    mutable float m_JointReach = 0;
    mutable int m_JointReachOf = 0;
    mutable bool m_JointReachMade = false;
    // What the renderer keeps to bound the surfaces at any pose, made again when the version changes.
    struct TBounds;
    mutable std::shared_ptr<TBounds> m_Bounds;
};
using TMeshDataPtr = std::shared_ptr<TMeshData>;

class TEntity;
using TEntityPtr = std::shared_ptr<TEntity>;

struct TAnimSeq {
    int m_First = 0, m_Last = 0;
};

class TEntity : public std::enable_shared_from_this<TEntity> {
public:
    enum TKind { PIVOT, MESH, ANIMMESH, SPRITE, CAMERA, LIGHT, JOINT };
    TEntity();
    ~TEntity();
    TKind m_Kind = PIVOT;
    std::string m_Name;
    std::weak_ptr<TEntity> m_Parent;
    std::vector<TEntityPtr> m_Children;
    long long m_Serial = 0;  // creation order
    // Local place, turn and scale.
    TVec3 m_Position;
    float m_Pitch = 0, m_Yaw = 0, m_Roll = 0;
    TVec3 m_Scale{1, 1, 1};
    bool m_Hidden = false;
    // Looks.
    float m_Red = 255, m_Green = 255, m_Blue = 255;
    float m_Alpha = 1;
    float m_Shininess = 0;
    int m_FX = 0;
    int m_Blend = BLEND_ALPHA;
    int m_Order = 0;
    float m_FadeNear = 0, m_FadeFar = 0;  // automatic fading by distance from the camera; off when far is 0
    bool m_Painted = false;           // colour set on the entity (over the surfaces' brushes)
    std::vector<TTexturePtr> m_Layers;  // the entity's own textures by layer, over the surfaces'
    std::vector<int> m_LayerFrames;
    // Meshes: the shared surfaces and the counts the file held.
    TMeshDataPtr m_Mesh;
    int m_Surfaces = 0;
    int m_Vertices = 0;
    int m_Triangles = 0;
    int m_Frames = 0;
    // Animation.
    std::vector<TAnimSeq> m_Seqs;  // from sequence 1
    int m_AnimMode = 0;            // 0 stopped, 1 loop, 2 ping-pong, 3 once
    int m_AnimSeq = 0;
    float m_AnimSpeed = 1;
    float m_AnimTime = 0;          // frames into the sequence
    float m_PoseFrame = 0;         // the timeline frame shown
    int m_AnimDirection = 1;
    // Joints: the owner mesh and the joint's number in it.
    std::weak_ptr<TEntity> m_Owner;
    int m_JointIndex = -1;
    // Sprites: the texture shown on the quad and the view mode.
    TTexturePtr m_Texture;
    int m_ViewMode = 1;
    std::shared_ptr<int> m_SpriteBatch;  // shared by the copies of one sprite
    // Cameras.
    int m_ViewX = 0, m_ViewY = 0, m_ViewW = 0, m_ViewH = 0;
    bool m_ViewSet = false;
    int m_ClsRed = 0, m_ClsGreen = 0, m_ClsBlue = 0;
    bool m_ClsColour = true, m_ClsDepth = true;
    float m_Near = 1, m_Far = 1000, m_Zoom = 1;
    int m_ProjMode = 1;
    int m_FogMode = 0;
    float m_FogNear = 1, m_FogFar = 1000;
    int m_FogRed = 0, m_FogGreen = 0, m_FogBlue = 0;
    // Lights.
    int m_LightType = 1;
    float m_LightRange = 1000;
    // Picking and collisions.
    int m_PickMode = 0;  // 1 sphere, 2 polygon, 3 box
    bool m_Obscurer = false;
    int m_CollisionType = 0;
    float m_RadiusX = 1, m_RadiusY = 1;
    TVec3 m_BoxMin{-1, -1, -1}, m_BoxMax{1, 1, 1};
    TVec3 m_OldWorld;
    bool m_HasOldWorld = false;
    struct TContact {
        TVec3 m_Point, m_Normal;
        std::weak_ptr<TEntity> m_Entity;
        int m_Type = 0;
    };
    std::vector<TContact> m_Contacts;
    // World-space triangles kept for collisions, made again when the entity or its mesh changes.
    struct TCollisionCache;
    std::shared_ptr<TCollisionCache> m_CollisionCache;
    // Caches of the pose and skinned vertices at m_PoseFrame; a joint's pose is made when first read
    // (m_PoseMade), with the joints above it.
    std::vector<TMat4> m_PoseCache;
    std::vector<char> m_PoseMade;
    float m_PoseCacheFrame = -1e9f;
    int m_PoseCacheVersion = -1;
    // The world matrix from its last reading and what it was made of: the local place, turn and scale (a
    // joint: its owner's pose frame, mesh and version), the parent or owner and the stamp of that one's world
    // matrix then. The stamp is new each time the matrix is made again, so every child sees the change.
    struct TWorldCache {
        TMat4 m_World;
        uint64_t m_Stamp = 0;  // 0 before the first reading
        const TEntity* m_Up = nullptr;
        uint64_t m_UpStamp = 0;
        float m_Key[9] = {};
        const TMeshData* m_Mesh = nullptr;
        int m_Version = 0, m_Index = 0;
        bool m_Top = false;  // made as a top entity's: no parent, not a joint
        uint64_t m_TurnStamp = 0;  // the stamp of the last reading that made the turn and scale columns
        uint64_t m_AnglesOf = 0;   // the turn stamp m_Angles were read from; 0 before the first
        float m_Angles[3] = {};    // pitch, yaw and roll of m_World
        uint64_t m_LocalOf = 0;    // the entity's m_LocalChanges when m_Key was last found to hold
    };
    mutable TWorldCache m_WorldCache;
    std::vector<std::vector<TVertex>> m_Skinned;
    float m_SkinnedFrame = -1e9f;
    int m_SkinnedVersion = -1;
    // The surfaces' vertices as the renderer hands them to the window library, kept while what they are made
    // of stays the same.
    struct TDrawCache;
    std::shared_ptr<TDrawCache> m_DrawCache;
    bool m_Freed = false;
    bool m_Registered = false;
    // On the world step's lists of entities set animating, given a collision type or holding contacts.
    bool m_OnAnimated = false, m_OnTyped = false, m_OnContacts = false;
    // Counts the kit's calls that set the local place, turn or scale or the parent, which are the only
    // writers of those fields.
    uint64_t m_LocalChanges = 0;
};

// The world place a top entity's kept matrix holds (x, y, z), when that matrix was made from its place, turn
// and scale as they are now (no call has set them since it was last read); null when it must be made again
// (EntityX and its kin make it).
inline const float* HeldTopWorldPlace(const TEntity& entity)
{
    const TEntity::TWorldCache& cache = entity.m_WorldCache;
    if (!cache.m_Top || cache.m_LocalOf != entity.m_LocalChanges || entity.m_Kind == TEntity::JOINT ||
        cache.m_Index != entity.m_JointIndex || !entity.m_Parent.expired())
        return nullptr;
    return &cache.m_World.m[12];
}

// ---- B3D files ----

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
// Reads a checked B3D model: surfaces (every mesh in its node's place), joints with their keys, the timeline.
// Textures are looked for beside the file (folder given). Null when CheckB3D refuses the bytes.
TMeshDataPtr ReadB3D(std::string_view bytes, const std::string& folder, TB3DSummary& summary);

// ---- loaders (the path goes through ResolvePath, or names an embedded file) ----

TTexturePtr LoadTexture(const std::string& path, int flags = TEXTURE_COLOUR);
// A texture made from a pixmap (copied), under a name of its own.
TTexturePtr CreateTextureFromPixmap(const TPixmap& pixmap, int flags = TEXTURE_COLOUR);
TTexturePtr CreateTexture(int width, int height, int flags = TEXTURE_COLOUR);
// A texture scaled u by v, with the colour, alpha and blend of a fresh brush.
TBrushPtr LoadBrush(const std::string& path, int flags = TEXTURE_COLOUR, float uScale = 1, float vScale = 1);
TBrushPtr CreateBrush(float red = 255, float green = 255, float blue = 255);
TEntityPtr LoadMesh(const std::string& path, const TEntityPtr& parent = nullptr);
TEntityPtr LoadAnimMesh(const std::string& path, const TEntityPtr& parent = nullptr);
TEntityPtr LoadSprite(const std::string& path, int flags = TEXTURE_COLOUR, const TEntityPtr& parent = nullptr);

// ---- creating and freeing ----

TEntityPtr CreatePivot(const TEntityPtr& parent = nullptr);
TEntityPtr CreateMesh(const TEntityPtr& parent = nullptr);
// A cube, cylinder, cone and sphere spanning -1..1.
TEntityPtr CreateCube(const TEntityPtr& parent = nullptr);
TEntityPtr CreateCylinder(int segments = 8, int solid = 1, const TEntityPtr& parent = nullptr);
TEntityPtr CreateCone(int segments = 8, int solid = 1, const TEntityPtr& parent = nullptr);
TEntityPtr CreateSphere(int segments = 8, const TEntityPtr& parent = nullptr);
TEntityPtr CreatePlane(int divisions = 1, const TEntityPtr& parent = nullptr);
TEntityPtr CreateSprite(const TEntityPtr& parent = nullptr);
TEntityPtr CreateCamera(const TEntityPtr& parent = nullptr);
// Light types: 1 directional, 2 point, 3 spot.
TEntityPtr CreateLight(int type = 1, const TEntityPtr& parent = nullptr);
// A copy sharing the mesh, with its own place, looks, animation and children.
TEntityPtr CopyEntity(const TEntityPtr& entity, const TEntityPtr& parent = nullptr);
// Takes the entity (and its children) out of the scene; the handle stays valid but hidden and unparented.
void FreeEntity(const TEntityPtr& entity);
void FreeTexture(const TTexturePtr& texture);
void ClearWorld();
// Live entities of the scene.
int CountEntities();

// ---- surfaces ----

int CreateSurface(const TEntityPtr& mesh, const TBrushPtr& brush = nullptr);  // its number, from 1
int CountSurfaces(const TEntityPtr& mesh);
int AddVertex(const TEntityPtr& mesh, int surface, float x, float y, float z, float u = 0, float v = 0);
int AddTriangle(const TEntityPtr& mesh, int surface, int v0, int v1, int v2);
int CountVertices(const TEntityPtr& mesh, int surface);
int CountTriangles(const TEntityPtr& mesh, int surface);
void VertexColour(const TEntityPtr& mesh, int surface, int vertex, float red, float green, float blue,
                  float alpha = 1);
void PaintSurface(const TEntityPtr& mesh, int surface, const TBrushPtr& brush);
void PaintMesh(const TEntityPtr& mesh, const TBrushPtr& brush);
void PaintEntity(const TEntityPtr& entity, const TBrushPtr& brush);
void UpdateNormals(const TEntityPtr& mesh);
void FlipMesh(const TEntityPtr& mesh);
void ScaleMesh(const TEntityPtr& mesh, float x, float y, float z);
void PositionMesh(const TEntityPtr& mesh, float x, float y, float z);
void RotateMesh(const TEntityPtr& mesh, float pitch, float yaw, float roll);
// Extents of the loaded vertices (before animation; entity scaling leaves them).
float MeshWidth(const TEntityPtr& mesh);
float MeshHeight(const TEntityPtr& mesh);
float MeshDepth(const TEntityPtr& mesh);

// ---- place, turn, scale ----

void PositionEntity(const TEntityPtr& entity, float x, float y, float z, int global = 0);
// Moves along the entity's own axes.
void MoveEntity(const TEntityPtr& entity, float x, float y, float z);
// Moves along the parent's (or, with global, the world's) axes.
void TranslateEntity(const TEntityPtr& entity, float x, float y, float z, int global = 0);
void RotateEntity(const TEntityPtr& entity, float pitch, float yaw, float roll, int global = 0);
void TurnEntity(const TEntityPtr& entity, float pitch, float yaw, float roll, int global = 0);
// Turns the entity's +z toward the target's world place.
void PointEntity(const TEntityPtr& entity, const TEntityPtr& target, float roll = 0);
void ScaleEntity(const TEntityPtr& entity, float x, float y, float z, int global = 0);
void EntityParent(const TEntityPtr& entity, const TEntityPtr& parent, int global = 1);
TEntityPtr GetParent(const TEntityPtr& entity);
float EntityX(const TEntityPtr& entity, int global = 0);
float EntityY(const TEntityPtr& entity, int global = 0);
float EntityZ(const TEntityPtr& entity, int global = 0);
float EntityPitch(const TEntityPtr& entity, int global = 0);
float EntityYaw(const TEntityPtr& entity, int global = 0);
float EntityRoll(const TEntityPtr& entity, int global = 0);
// The three turns at once, each as EntityPitch, EntityYaw and EntityRoll give it.
void EntityAngles(const TEntityPtr& entity, int global, float& pitch, float& yaw, float& roll);
float EntityScaleX(const TEntityPtr& entity, int global = 0);
float EntityDistance(const TEntityPtr& a, const TEntityPtr& b);
// Whether every joint of the mesh entity stands farther than the distance from the other entity, whatever
// frame the mesh shows; false when that cannot be told, and the joints must be measured.
bool JointsBeyond(const TEntityPtr& owner, const TEntityPtr& other, float distance);
// What JointsBeyond works out for the two entities, made once to be asked of several distances while neither
// moves: Beyond(distance) answers as JointsBeyond(owner, other, distance).
struct TJointsBound {
    bool m_Known = false;
    double m_Clear = 0, m_Margin = 0;
    bool Beyond(float distance) const { return m_Known && m_Clear > double(distance) + m_Margin; }
};
TJointsBound BoundJoints(const TEntityPtr& owner, const TEntityPtr& other);
// The world matrix of the entity (joints follow their owner's pose).
TMat4 EntityMatrix(const TEntityPtr& entity);
// The same matrix read where it is kept, without a copy: good until the entity or anything above it changes.
const TMat4& KeptEntityMatrix(const TEntityPtr& entity);
// Turns a point from one entity's space to another's (null is the world); TFormedX/Y/Z give it.
void TFormPoint(float x, float y, float z, const TEntityPtr& from, const TEntityPtr& to);
float TFormedX();
float TFormedY();
float TFormedZ();

// ---- names and children ----

void NameEntity(const TEntityPtr& entity, const std::string& name);
std::string EntityName(const TEntityPtr& entity);
int CountChildren(const TEntityPtr& entity);
TEntityPtr GetChild(const TEntityPtr& entity, int index);  // from 1
// The child, grandchild or joint of that name (case-insensitive), null when none.
TEntityPtr FindChild(const TEntityPtr& entity, const std::string& name);

// ---- looks ----

void EntityColour(const TEntityPtr& entity, float red, float green, float blue);
void EntityAlpha(const TEntityPtr& entity, float alpha);
void EntityShininess(const TEntityPtr& entity, float shininess);
void EntityFX(const TEntityPtr& entity, int fx);
void EntityBlend(const TEntityPtr& entity, int blend);
void EntityOrder(const TEntityPtr& entity, int order);
// Fades the entity out between two distances from the camera (far 0 turns it off).
void EntityAutoFade(const TEntityPtr& entity, float nearest, float farthest);
void EntityTexture(const TEntityPtr& entity, const TTexturePtr& texture, int frame = 0, int layer = 0);
void HideEntity(const TEntityPtr& entity);
void ShowEntity(const TEntityPtr& entity);
// 1 when the entity and all its parents are shown.
int EntityVisible(const TEntityPtr& entity);
void TextureBlend(const TTexturePtr& texture, int blend);
void ScaleTexture(const TTexturePtr& texture, float u, float v);
void TextureCubeMode(const TTexturePtr& texture, int mode);
// Writes the pixmap into the texture (same size or not): every holder shows the new pixels.
void SetTexturePixels(const TTexturePtr& texture, const TPixmap& pixmap);
void BrushTexture(const TBrushPtr& brush, const TTexturePtr& texture, int frame = 0, int layer = 0);
void BrushColour(const TBrushPtr& brush, float red, float green, float blue);
void BrushAlpha(const TBrushPtr& brush, float alpha);
void BrushFX(const TBrushPtr& brush, int fx);
void BrushBlend(const TBrushPtr& brush, int blend);
// Sprite view modes: 1 faces the camera, 2 keeps the entity's turn, 3 upright facing the camera.
void SpriteViewMode(const TEntityPtr& sprite, int mode);

// ---- animation ----

// Cuts frames first..last of the timeline into the next sequence; its number (from 1).
int ExtractAnimSeq(const TEntityPtr& entity, int first, int last);
// Modes 0 stop, 1 loop, 2 ping-pong, 3 once; sequence 0 is the whole timeline.
void Animate(const TEntityPtr& entity, int mode = 1, float speed = 1, int seq = 0, int transition = 0);
// Shows the sequence at a time (frames from its start) without playing it.
void SetAnimTime(const TEntityPtr& entity, float time, int seq = 0);
int Animating(const TEntityPtr& entity);
int AnimSeq(const TEntityPtr& entity);
float AnimTime(const TEntityPtr& entity);
int AnimLength(const TEntityPtr& entity);

// ---- cameras and lights ----

void CameraViewport(const TEntityPtr& camera, int x, int y, int width, int height);
void CameraClsColour(const TEntityPtr& camera, int red, int green, int blue);
void CameraClsMode(const TEntityPtr& camera, int colour, int depth);
void CameraRange(const TEntityPtr& camera, float nearest, float farthest);
// Zoom 1 / tan(a / 2) gives the horizontal angle a.
void CameraZoom(const TEntityPtr& camera, float zoom);
// 0 draws nothing.
void CameraProjMode(const TEntityPtr& camera, int mode);
void CameraFogMode(const TEntityPtr& camera, int mode);
void CameraFogRange(const TEntityPtr& camera, float nearest, float farthest);
void CameraFogColour(const TEntityPtr& camera, int red, int green, int blue);
// Projects a world point through the camera; ProjectedX and ProjectedY give its place in frame pixels,
// ProjectedZ its depth (0 when behind the camera).
void CameraProject(const TEntityPtr& camera, float x, float y, float z);
float ProjectedX();
float ProjectedY();
float ProjectedZ();
// 1 when the entity's place lies inside the camera's view.
int EntityInView(const TEntityPtr& entity, const TEntityPtr& camera);
void LightColour(const TEntityPtr& light, float red, float green, float blue);
void LightRange(const TEntityPtr& light, float range);
void AmbientLight(float red, float green, float blue);

// ---- picking ----

// Modes 0 none, 1 sphere (the entity radius), 2 polygon, 3 box.
void EntityPickMode(const TEntityPtr& entity, int mode, int obscurer = 1);
// The nearest shown pickable entity the line from (x, y, z) along (dx, dy, dz) meets, or null.
TEntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0);
// The same line tried against the one entity alone: the entity when shown, pickable and met, else null.
TEntityPtr LinePickEntity(const TEntityPtr& entity, float x, float y, float z, float dx, float dy, float dz);
// The nearest pickable entity under a frame pixel of the camera.
TEntityPtr CameraPick(const TEntityPtr& camera, float x, float y);
TEntityPtr PickedEntity();
float PickedX();
float PickedY();
float PickedZ();
float PickedNX();
float PickedNY();
float PickedNZ();

// ---- collisions ----

void EntityType(const TEntityPtr& entity, int type, int recursive = 0);
int GetEntityType(const TEntityPtr& entity);
void EntityRadius(const TEntityPtr& entity, float x, float y = -1);
void EntityBox(const TEntityPtr& entity, float x, float y, float z, float width, float height, float depth);
// Methods 1 sphere to sphere, 2 sphere to polygons, 3 sphere to box; responses 1 stop, 2 slide, 3 slide
// without sliding down slopes.
void Collisions(int sourceType, int targetType, int method, int response);
void ClearCollisions();
// Forgets the previous place, so the next update takes the entity's jump as no movement.
void ResetEntity(const TEntityPtr& entity);
int CountCollisions(const TEntityPtr& entity);
float CollisionX(const TEntityPtr& entity, int index);
float CollisionY(const TEntityPtr& entity, int index);
float CollisionZ(const TEntityPtr& entity, int index);
float CollisionNX(const TEntityPtr& entity, int index);
float CollisionNY(const TEntityPtr& entity, int index);
float CollisionNZ(const TEntityPtr& entity, int index);
TEntityPtr CollisionEntity(const TEntityPtr& entity, int index);
int CollisionType(const TEntityPtr& entity, int index);
TEntityPtr EntityCollided(const TEntityPtr& entity, int type);

// ---- world ----

// Advances every animation by the amount (in timeline frames at speed 1) and runs the collision pass.
void UpdateWorld(float amount = 1);
// One pass per shown camera, in creation order.
void RenderWorld();
// Triangles drawn by the last RenderWorld.
int TrisRendered();

// What the last RenderWorld did, recorded on the null back-end (and on OpenGL while recording is on).
struct TScenePassEntity {
    const TEntity* m_Entity = nullptr;
    std::string m_Name;
    TVec3 m_World;
    const TTexture* m_Texture = nullptr;
    float m_Red = 255, m_Green = 255, m_Blue = 255, m_Alpha = 1;
    int m_Seq = 0;
    float m_Frame = 0;
    int m_Order = 0;
};
struct TScenePass {
    const TEntity* m_Camera = nullptr;
    int m_Viewport[4] = {0, 0, 0, 0};
    int m_ClsRed = 0, m_ClsGreen = 0, m_ClsBlue = 0;
    float m_Near = 1, m_Far = 1000;
    std::vector<TScenePassEntity> m_Drawn;
};
const std::vector<TScenePass>& ScenePasses();
void SetSceneRecording(bool on);
