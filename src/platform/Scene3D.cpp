// The 3D scene kit over the window library's scene manager: textures from pixmaps, brushes, B3D meshes
// checked chunk by chunk before the library reads them, and sprites.
#include "platform/Scene3D.h"

#include <IAnimatedMesh.h>
#include <IAnimatedMeshSceneNode.h>
#include <IBillboardSceneNode.h>
#include <IFileSystem.h>
#include <IMeshCache.h>
#include <IMeshSceneNode.h>
#include <IReadFile.h>
#include <ISceneManager.h>
#include <ITexture.h>
#include <IVideoDriver.h>
#include <IrrlichtDevice.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "data/Log.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

using namespace irr;

namespace {

// Reads the file's bytes from the embedded files or the disk.
bool ReadAssetBytes(const std::string& path, std::string& bytes)
{
    if (IsEmbeddedPath(path)) {
        std::string_view view;
        if (!FindEmbeddedFile(path, view)) return false;
        bytes.assign(view.data(), view.size());
        return true;
    }
    return ReadFileBytes(ResolvePath(path), bytes);
}

// ---- B3D checking ----

class TB3DReader {
public:
    TB3DReader(std::string_view bytes, TB3DSummary& summary) : m_Bytes(bytes), m_Summary(summary) {}

    bool Check()
    {
        size_t at = 0;
        size_t end = 0;
        std::string tag;
        if (!ChunkHeader(at, m_Bytes.size(), tag, end)) return Fail("file shorter than its header says");
        if (tag != "BB3D") return Fail("not a B3D file");
        int version = 0;
        if (!Int(at, end, version)) return Fail("no version");
        return Children(at, end, 0);
    }

private:
    std::string_view m_Bytes;
    TB3DSummary& m_Summary;
    int m_MeshVertices = -1;  // vertices of the mesh read last; -1 before the first

    bool Fail(const std::string& why)
    {
        if (m_Summary.m_Error.empty()) m_Summary.m_Error = why;
        return false;
    }

    bool Int(size_t& at, size_t end, int& value)
    {
        if (at > end || end - at < 4) return false;
        uint32_t raw = uint32_t(uint8_t(m_Bytes[at])) | uint32_t(uint8_t(m_Bytes[at + 1])) << 8 |
                       uint32_t(uint8_t(m_Bytes[at + 2])) << 16 | uint32_t(uint8_t(m_Bytes[at + 3])) << 24;
        std::memcpy(&value, &raw, 4);
        at += 4;
        return true;
    }

    bool Skip(size_t& at, size_t end, size_t count)
    {
        if (at > end || end - at < count) return false;
        at += count;
        return true;
    }

    bool String(size_t& at, size_t end)
    {
        while (at < end) {
            if (m_Bytes[at++] == '\0') return true;
        }
        return false;
    }

    bool ChunkHeader(size_t& at, size_t end, std::string& tag, size_t& chunkEnd)
    {
        if (at > end || end - at < 8) return false;
        tag.assign(m_Bytes.data() + at, 4);
        at += 4;
        int size = 0;
        Int(at, end, size);
        if (size < 0 || size_t(size) > end - at) return false;
        chunkEnd = at + size_t(size);
        return true;
    }

    bool Children(size_t at, size_t end, int depth)
    {
        if (depth > 200) return Fail("nodes nested too deeply");
        while (at < end) {
            std::string tag;
            size_t chunkEnd = 0;
            if (!ChunkHeader(at, end, tag, chunkEnd)) return Fail("chunk runs past its parent");
            bool ok = true;
            if (tag == "TEXS") ok = Texs(at, chunkEnd);
            else if (tag == "BRUS") ok = Brus(at, chunkEnd);
            else if (tag == "NODE") ok = Node(at, chunkEnd, depth + 1);
            else if (tag == "MESH") ok = Mesh(at, chunkEnd);
            else if (tag == "VRTS") ok = Vrts(at, chunkEnd);
            else if (tag == "TRIS") ok = Tris(at, chunkEnd);
            else if (tag == "BONE") ok = Bone(at, chunkEnd);
            else if (tag == "KEYS") ok = Keys(at, chunkEnd);
            else if (tag == "ANIM") ok = Anim(at, chunkEnd);
            if (!ok) return false;
            at = chunkEnd;
        }
        return true;
    }

    bool Texs(size_t at, size_t end)
    {
        while (at < end) {
            // file, flags, blend, position x y, scale x y, rotation
            if (!String(at, end) || !Skip(at, end, 2 * 4 + 5 * 4)) return Fail("damaged texture entry");
            ++m_Summary.m_Textures;
        }
        return true;
    }

    bool Brus(size_t at, size_t end)
    {
        int layers = 0;
        if (!Int(at, end, layers) || layers < 0 || layers > 8) return Fail("bad brush texture count");
        while (at < end) {
            // name, red green blue alpha, shininess, blend, fx, then the texture ids
            if (!String(at, end) || !Skip(at, end, 5 * 4 + 2 * 4)) return Fail("damaged brush entry");
            for (int i = 0; i < layers; ++i) {
                int id = 0;
                if (!Int(at, end, id)) return Fail("damaged brush entry");
                if (id != -1 && (id < 0 || id >= m_Summary.m_Textures)) return Fail("brush texture out of range");
            }
            ++m_Summary.m_Brushes;
        }
        return true;
    }

    bool Node(size_t at, size_t end, int depth)
    {
        // name, position, scale, rotation
        if (!String(at, end) || !Skip(at, end, 10 * 4)) return Fail("damaged node");
        return Children(at, end, depth);
    }

    bool BrushId(int id) { return id == -1 || (id >= 0 && id < m_Summary.m_Brushes); }

    bool Mesh(size_t at, size_t end)
    {
        int brush = 0;
        if (!Int(at, end, brush) || !BrushId(brush)) return Fail("mesh brush out of range");
        m_MeshVertices = 0;
        return Children(at, end, 0);
    }

    bool Vrts(size_t at, size_t end)
    {
        int flags = 0, sets = 0, setSize = 0;
        if (!Int(at, end, flags) || !Int(at, end, sets) || !Int(at, end, setSize)) return Fail("damaged vertices");
        if (sets < 0 || sets > 8 || setSize < 0 || setSize > 4) return Fail("bad texture coordinate sets");
        if (m_MeshVertices < 0) return Fail("vertices outside a mesh");
        size_t stride = 12 + ((flags & 1) ? 12 : 0) + ((flags & 2) ? 16 : 0) + size_t(sets) * setSize * 4;
        if ((end - at) % stride != 0) return Fail("vertex data of a wrong length");
        int count = int((end - at) / stride);
        m_MeshVertices += count;
        m_Summary.m_Vertices += count;
        return true;
    }

    bool Tris(size_t at, size_t end)
    {
        int brush = 0;
        if (!Int(at, end, brush) || !BrushId(brush)) return Fail("triangle brush out of range");
        if ((end - at) % 12 != 0) return Fail("triangle data of a wrong length");
        while (at < end) {
            for (int i = 0; i < 3; ++i) {
                int id = 0;
                Int(at, end, id);
                if (id < 0 || id >= m_MeshVertices) return Fail("triangle vertex out of range");
            }
            ++m_Summary.m_Triangles;
        }
        ++m_Summary.m_Surfaces;
        return true;
    }

    bool Bone(size_t at, size_t end)
    {
        if ((end - at) % 8 != 0) return Fail("bone data of a wrong length");
        while (at < end) {
            int id = 0;
            Int(at, end, id);
            at += 4;  // weight
            if (id < 0 || id >= m_MeshVertices) return Fail("bone vertex out of range");
        }
        return true;
    }

    bool Keys(size_t at, size_t end)
    {
        int flags = 0;
        if (!Int(at, end, flags)) return Fail("damaged keys");
        size_t stride = 4 + ((flags & 1) ? 12 : 0) + ((flags & 2) ? 12 : 0) + ((flags & 4) ? 16 : 0);
        if ((end - at) % stride != 0) return Fail("key data of a wrong length");
        while (at < end) {
            int frame = 0;
            Int(at, end, frame);
            if (frame < 0) return Fail("negative key frame");
            at += stride - 4;
        }
        return true;
    }

    bool Anim(size_t at, size_t end)
    {
        int flags = 0, frames = 0;
        if (!Int(at, end, flags) || !Int(at, end, frames) || !Skip(at, end, 4)) return Fail("damaged animation");
        if (frames < 0) return Fail("negative frame count");
        if (frames > m_Summary.m_Frames) m_Summary.m_Frames = frames;
        return true;
    }
};

// ---- scene ----

scene::ISceneManager* Scene()
{
    IrrlichtDevice* device = GraphicsDevice();
    return device ? device->getSceneManager() : nullptr;
}

bool NodeAlive(const TEntity& entity) { return entity.m_Node && entity.m_Generation == GraphicsGeneration(); }

scene::ISceneNode* ParentNode(const TEntityPtr& parent)
{
    return parent && NodeAlive(*parent) ? parent->m_Node : nullptr;
}

void HoldNode(TEntity& entity, scene::ISceneNode* node)
{
    if (!node) return;
    node->grab();
    entity.m_Node = node;
    entity.m_Generation = GraphicsGeneration();
    node->setName(entity.m_Name.c_str());
}

void Mask(TPixmap& pixmap)
{
    for (int y = 0; y < pixmap.Height(); ++y) {
        for (int x = 0; x < pixmap.Width(); ++x) {
            if ((pixmap.ReadPixel(x, y) & 0xFFFFFF) == 0) pixmap.WritePixel(x, y, 0);
        }
    }
}

// Reads, checks and (with a window) hands the model to the library. Null when any step fails.
TEntityPtr LoadModel(const std::string& path, const TEntityPtr& parent, bool animated)
{
    std::string bytes;
    if (!ReadAssetBytes(path, bytes)) {
        WriteLog("Model cannot be read: " + path);
        return nullptr;
    }
    TB3DSummary summary;
    if (!CheckB3D(bytes, summary)) {
        WriteLog("Model refused (" + summary.m_Error + "): " + path);
        return nullptr;
    }
    auto entity = std::make_shared<TEntity>();
    entity->m_Kind = animated ? TEntity::ANIMMESH : TEntity::MESH;
    entity->m_Name = StripDir(path);
    entity->m_Parent = parent;
    entity->m_Surfaces = summary.m_Surfaces;
    entity->m_Vertices = summary.m_Vertices;
    entity->m_Triangles = summary.m_Triangles;
    entity->m_Frames = summary.m_Frames;
    scene::ISceneManager* scene = Scene();
    if (!scene) return entity;

    // The library finds the model's textures beside it, so the file keeps its disk name; embedded models get
    // a unique one, since the library caches meshes by name.
    static long long modelCount = 0;
    std::string name = IsEmbeddedPath(path) ? "korvane-model-" + std::to_string(++modelCount) + ".b3d"
                                            : ResolvePath(path);
    io::IReadFile* file =
        GraphicsDevice()->getFileSystem()->createMemoryReadFile(bytes.data(), long(bytes.size()), name.c_str(), false);
    if (!file) return nullptr;
    scene::IAnimatedMesh* mesh = scene->getMesh(file);
    file->drop();
    if (!mesh) {
        WriteLog("Model could not be read by the scene: " + path);
        return nullptr;
    }
    // Every load makes its own mesh: scaling or painting one must not change another.
    mesh->grab();
    scene->getMeshCache()->removeMesh(mesh);
    scene::ISceneNode* node = nullptr;
    if (animated) {
        scene::IAnimatedMeshSceneNode* animNode = scene->addAnimatedMeshSceneNode(mesh, ParentNode(parent));
        // Animation follows the game's own steps, not the library's clock.
        if (animNode) animNode->setAnimationSpeed(0);
        node = animNode;
    } else {
        node = scene->addMeshSceneNode(mesh->getMesh(0), ParentNode(parent));
    }
    mesh->drop();
    if (!node) return nullptr;
    HoldNode(*entity, node);
    return entity;
}

} // namespace

bool CheckB3D(std::string_view bytes, TB3DSummary& summary)
{
    summary = TB3DSummary();
    TB3DReader reader(bytes, summary);
    return reader.Check();
}

TTexture::~TTexture()
{
    IrrlichtDevice* device = GraphicsDevice();
    if (m_Texture && device && m_Generation == GraphicsGeneration()) device->getVideoDriver()->removeTexture(m_Texture);
}

TEntity::~TEntity()
{
    if (!m_Node) return;
    if (m_Generation == GraphicsGeneration() && GraphicsDevice()) m_Node->remove();
    m_Node->drop();
}

TTexturePtr LoadTexture(const std::string& path, int flags)
{
    TPixmapPtr pixmap;
    if (IsEmbeddedPath(path)) {
        std::string_view bytes;
        if (FindEmbeddedFile(path, bytes)) pixmap = LoadPixmapFromBytes(std::string(bytes), path);
    } else {
        pixmap = LoadPixmap(path);
    }
    if (!pixmap) return nullptr;
    if (flags & TEXTURE_MASKED) Mask(*pixmap);
    auto texture = std::make_shared<TTexture>();
    texture->m_File = path;
    texture->m_Flags = flags;
    texture->m_Width = pixmap->Width();
    texture->m_Height = pixmap->Height();
    texture->m_Pixmap = pixmap;
    DeviceTexture(*texture);
    return texture;
}

irr::video::ITexture* DeviceTexture(TTexture& texture)
{
    if (!GraphicsDevice() || !texture.m_Pixmap) return nullptr;
    if (!texture.m_Texture || texture.m_Generation != GraphicsGeneration()) {
        texture.m_Texture = CreateDeviceTexture(*texture.m_Pixmap, (texture.m_Flags & TEXTURE_MIPMAPPED) != 0);
        texture.m_Generation = GraphicsGeneration();
    }
    return texture.m_Texture;
}

TBrushPtr LoadBrush(const std::string& path, int flags, float uScale, float vScale)
{
    TTexturePtr texture = LoadTexture(path, flags);
    if (!texture) return nullptr;
    texture->m_ScaleU = uScale;
    texture->m_ScaleV = vScale;
    auto brush = std::make_shared<TBrush>();
    brush->m_Name = StripDir(path);
    brush->m_Texture = texture;
    return brush;
}

TEntityPtr LoadMesh(const std::string& path, const TEntityPtr& parent) { return LoadModel(path, parent, false); }

TEntityPtr LoadAnimMesh(const std::string& path, const TEntityPtr& parent) { return LoadModel(path, parent, true); }

TEntityPtr LoadSprite(const std::string& path, int flags, const TEntityPtr& parent)
{
    TTexturePtr texture = LoadTexture(path, flags);
    if (!texture) return nullptr;
    auto entity = std::make_shared<TEntity>();
    entity->m_Kind = TEntity::SPRITE;
    entity->m_Name = StripDir(path);
    entity->m_Parent = parent;
    entity->m_Texture = texture;
    entity->m_Surfaces = 1;
    entity->m_Vertices = 4;
    entity->m_Triangles = 2;
    if (scene::ISceneManager* scene = Scene()) {
        scene::IBillboardSceneNode* node =
            scene->addBillboardSceneNode(ParentNode(parent), core::dimension2df(2, 2));
        if (!node) return nullptr;
        if (video::ITexture* image = DeviceTexture(*texture)) node->setMaterialTexture(0, image);
        node->setMaterialFlag(video::EMF_LIGHTING, false);
        if (flags & (TEXTURE_ALPHA | TEXTURE_MASKED)) node->setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
        HoldNode(*entity, node);
    }
    return entity;
}

TEntityPtr CreatePivot(const TEntityPtr& parent)
{
    auto entity = std::make_shared<TEntity>();
    entity->m_Kind = TEntity::PIVOT;
    entity->m_Parent = parent;
    if (scene::ISceneManager* scene = Scene()) HoldNode(*entity, scene->addEmptySceneNode(ParentNode(parent)));
    return entity;
}

// Cameras and entity moves come with the match engine: until then projections land on (0, 0) and every
// entity stands at the origin.
void CameraProject(const TEntityPtr& /*camera*/, float /*x*/, float /*y*/, float /*z*/)
{
    WriteLog("CameraProject: no 3D camera yet");
}

float ProjectedX() { return 0.0f; }

float ProjectedY() { return 0.0f; }

float EntityX(const TEntityPtr& /*entity*/, int /*global*/) { return 0.0f; }

float EntityY(const TEntityPtr& /*entity*/, int /*global*/) { return 0.0f; }

float EntityZ(const TEntityPtr& /*entity*/, int /*global*/) { return 0.0f; }
