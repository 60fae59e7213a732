// The 3D scene kit: the entity tree, places and turns, looks, meshes from code and from checked B3D files,
// animation, picking and collisions. Drawing is in SceneRender.cpp.
#include "platform/Scene3D.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/SceneInternal.h"

namespace {

// Reads the file's bytes from the embedded files or the disk.
bool ReadAssetBytes(const std::string& path, std::string& bytes)
{
    // An embedded path is answered from the embedded files or not at all: a name missing there is
    // not looked for on the disk.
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
    // The reader keeps a view of the bytes and a reference to the summary, so both must outlive
    // it. The counts in the summary are more than a report: ids met later in the file are checked
    // against them as they stand at that point.
    TB3DReader(std::string_view bytes, TB3DSummary& summary) : m_Bytes(bytes), m_Summary(summary) {}

    bool Check()
    {
        size_t at = 0;
        size_t end = 0;
        std::string tag;
        // A size that reaches past the bytes present fails here. A header that states 100 bytes in
        // a file with 60 left is refused before a single child is looked at.
        if (!ChunkHeader(at, m_Bytes.size(), tag, end)) return Fail("file shorter than its header says");
        if (tag != "BB3D") return Fail("not a B3D file");
        // Every chunk lies inside the file's own chunk: nothing may follow it.
        if (end != m_Bytes.size()) return Fail("bytes after the model's chunk");
        int version = 0;
        // The version is read so that a file too short to hold one fails; its value is not
        // compared with anything.
        if (!Int(at, end, version)) return Fail("no version");
        return Children(at, end, 0);
    }

private:
    std::string_view m_Bytes;
    TB3DSummary& m_Summary;
    int m_MeshVertices = -1;  // vertices of the mesh read last; -1 before the first

    bool Fail(const std::string& why)
    {
        // The first reason stays. A failure deep in the tree comes back through its callers, and a
        // later, more general text must not cover it. The false returned lets a check write its
        // reason and leave in one statement.
        if (m_Summary.m_Error.empty()) m_Summary.m_Error = why;
        return false;
    }

    bool Int(size_t& at, size_t end, int& value)
    {
        // The test of at against end comes first because both are unsigned: with at past end the
        // subtraction would wrap to a huge number and let the read through. On failure at stays
        // where it was.
        if (at > end || end - at < 4) return false;
        // The four bytes are put together lowest first, so the result does not depend on the
        // machine's byte order. Copying the bits then turns FF FF FF FF into -1, the value the
        // chunks use for no brush and no texture.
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
        // Only the terminator matters here: at ends just past it and the text itself is not kept.
        // A string that runs to the end of its chunk without one is damage.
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
        // The result needs no test, since eight bytes were known to be there and four have been
        // used.
        Int(at, end, size);
        // The size counts the bytes after this header. It is compared with what the parent still
        // holds, so a child's end cannot pass its parent's end, and the handlers can trust
        // chunkEnd as their limit.
        if (size < 0 || size_t(size) > end - at) return false;
        chunkEnd = at + size_t(size);
        return true;
    }

    bool Children(size_t at, size_t end, int depth)
    {
        if (depth > 200) return Fail("nodes nested too deeply");
        // Each handler gets its own copy of at. The walk here moves on by chunkEnd alone, so what
        // a handler leaves unread at the end of its chunk does not disturb the next one. A header
        // takes eight bytes, so even an empty chunk brings the loop forward.
        while (at < end) {
            std::string tag;
            size_t chunkEnd = 0;
            if (!ChunkHeader(at, end, tag, chunkEnd)) return Fail("chunk runs past its parent");
            bool ok = true;
            // The order in the file counts: brushes are checked against the textures counted so
            // far, and meshes against the brushes. A brush naming texture 2 passes once three
            // textures have been read. A tag that is not listed leaves ok true and is stepped
            // over.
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
            // Counted after the entry has proved whole, as brush ids are later held against this
            // number.
            ++m_Summary.m_Textures;
        }
        return true;
    }

    bool Brus(size_t at, size_t end)
    {
        int layers = 0;
        // One layer count serves all the brushes of the chunk. Eight is also the number of layers
        // TBrush::SetLayer can hold, 0 to 7.
        if (!Int(at, end, layers) || layers < 0 || layers > 8) return Fail("bad brush texture count");
        while (at < end) {
            // name, red green blue alpha, shininess, blend, fx, then the texture ids
            if (!String(at, end) || !Skip(at, end, 5 * 4 + 2 * 4)) return Fail("damaged brush entry");
            for (int i = 0; i < layers; ++i) {
                int id = 0;
                if (!Int(at, end, id)) return Fail("damaged brush entry");
                // An id of -1 leaves the layer without a texture. With three textures counted, 0
                // to 2 pass and 3 is refused.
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
        // What follows the node's 40 bytes of place, scale and turn is a list of chunks again, so
        // child nodes, meshes, bones and keys come through the same walk.
        return Children(at, end, depth);
    }

    // A brush id is good when it is -1, for none, or names a brush already counted.
    bool BrushId(int id) { return id == -1 || (id >= 0 && id < m_Summary.m_Brushes); }

    bool Mesh(size_t at, size_t end)
    {
        int brush = 0;
        if (!Int(at, end, brush) || !BrushId(brush)) return Fail("mesh brush out of range");
        // Counting starts again for each mesh, since triangle and bone ids are numbered within the
        // mesh they belong to. The count stays after the mesh ends, so that bone chunks in later
        // nodes can still be checked against it.
        m_MeshVertices = 0;
        return Children(at, end, 0);
    }

    bool Vrts(size_t at, size_t end)
    {
        int flags = 0, sets = 0, setSize = 0;
        if (!Int(at, end, flags) || !Int(at, end, sets) || !Int(at, end, setSize)) return Fail("damaged vertices");
        if (sets < 0 || sets > 8 || setSize < 0 || setSize > 4) return Fail("bad texture coordinate sets");
        if (m_MeshVertices < 0) return Fail("vertices outside a mesh");
        // The bytes of one vertex: three floats of place, three of normal with flag 1, four of
        // colour with flag 2, then the texture coordinates. Flags 1 with one set of two gives 12 +
        // 12 + 8 = 32. The place is part of each vertex, so the remainder below never divides by
        // zero.
        size_t stride = 12 + ((flags & 1) ? 12 : 0) + ((flags & 2) ? 16 : 0) + size_t(sets) * setSize * 4;
        if ((end - at) % stride != 0) return Fail("vertex data of a wrong length");
        int count = int((end - at) / stride);
        // Added and not assigned, so a mesh with several vertex chunks numbers them on from one
        // another.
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
                // The read cannot fail: the length is a multiple of twelve and three ids of four
                // bytes are taken a round.
                Int(at, end, id);
                if (id < 0 || id >= m_MeshVertices) return Fail("triangle vertex out of range");
            }
            ++m_Summary.m_Triangles;
        }
        // One surface for each chunk of triangles, even an empty one, which is also how the parser
        // makes them.
        ++m_Summary.m_Surfaces;
        return true;
    }

    bool Bone(size_t at, size_t end)
    {
        // An entry is a vertex id and a weight of four bytes each. The ids refer to the mesh read
        // last, so a bone has to come after its mesh; before the first mesh the count is -1 and no
        // id passes.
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
        // The flags belong to the chunk and so give its keys one size: the frame, then place (1),
        // scale (2) and turn (4). Flags 5 give 4 + 12 + 16 = 32 bytes a key, flags 7 give 44.
        size_t stride = 4 + ((flags & 1) ? 12 : 0) + ((flags & 2) ? 12 : 0) + ((flags & 4) ? 16 : 0);
        if ((end - at) % stride != 0) return Fail("key data of a wrong length");
        while (at < end) {
            int frame = 0;
            Int(at, end, frame);
            if (frame < 0) return Fail("negative key frame");
            // The frame's four bytes are already behind at; this passes the rest of the key.
            at += stride - 4;
        }
        return true;
    }

    bool Anim(size_t at, size_t end)
    {
        int flags = 0, frames = 0;
        if (!Int(at, end, flags) || !Int(at, end, frames) || !Skip(at, end, 4)) return Fail("damaged animation");
        if (frames < 0) return Fail("negative frame count");
        // With several animation chunks the longest one counts, as in the parser.
        if (frames > m_Summary.m_Frames) m_Summary.m_Frames = frames;
        return true;
    }
};

// ---- B3D reading (after checking) ----

class TB3DParser {
public:
    // Meant for bytes that CheckB3D has passed. The parser does not report damage: ids out of
    // range are passed over and reads past the end give zero. It keeps a view, so the bytes must
    // live until Parse returns.
    TB3DParser(std::string_view bytes, const std::string& folder) : m_Bytes(bytes), m_Folder(folder) {}

    TMeshDataPtr Parse()
    {
        m_Mesh = std::make_shared<TMeshData>();
        // Past the four letters of the tag, which the check has already compared.
        size_t at = 4;
        int size = 0, version = 0;
        Int(at, size);
        // The file's chunk bounds everything in it; bytes after it are not part of the model.
        const size_t end = size >= 0 && size_t(size) <= m_Bytes.size() - at ? at + size_t(size) : m_Bytes.size();
        Int(at, version);
        // The outermost chunks belong to no joint, hence -1, and an identity matrix is where the
        // chain of node matrices starts.
        Children(at, end, -1, TMat4());
        // This has to wait for the whole tree. Bones stand in nodes that may come after their
        // mesh, and whether a vertex follows its mesh node is known only when the last weight has
        // been read.
        m_Mesh->PrepareBind();
        return m_Mesh;
    }

private:
    std::string_view m_Bytes;
    std::string m_Folder;
    TMeshDataPtr m_Mesh;
    std::vector<TTexturePtr> m_Textures;
    std::vector<TBrush> m_Brushes;
    // The vertices of the mesh read last: where each landed (surface, vertex) and its bind place.
    struct TMeshVertex {
        TVertex m_Vertex;
        // A file vertex used by two surfaces becomes two vertices of the model. The pairs remember
        // them, so that a bone's weight for the one file vertex reaches both.
        std::vector<std::pair<int, int>> m_Copies;
    };
    std::vector<TMeshVertex> m_MeshVertices;
    // The brush of the mesh being read, used by its triangle chunks that name none themselves.
    int m_MeshBrush = -1;
    int m_MeshJoint = -1;
    std::vector<int> m_MeshSurfaces;

    // A read past the file gives nothing but still moves on, so every loop ends.
    bool Int(size_t& at, int& value)
    {
        if (at > m_Bytes.size() || m_Bytes.size() - at < 4) {
            at += 4;
            return false;
        }
        uint32_t raw = uint32_t(uint8_t(m_Bytes[at])) | uint32_t(uint8_t(m_Bytes[at + 1])) << 8 |
                       uint32_t(uint8_t(m_Bytes[at + 2])) << 16 | uint32_t(uint8_t(m_Bytes[at + 3])) << 24;
        std::memcpy(&value, &raw, 4);
        at += 4;
        return true;
    }
    float Float(size_t& at)
    {
        // A failed read leaves raw at 0 and so gives 0.0. Infinities and NaN are made 0 as well,
        // because one such number in a node would spread through the matrices of everything below
        // it.
        int raw = 0;
        Int(at, raw);
        float value;
        std::memcpy(&value, &raw, 4);
        return std::isfinite(value) ? value : 0.0f;
    }
    std::string String(size_t& at, size_t end)
    {
        std::string text;
        while (at < end && m_Bytes[at] != '\0') text.push_back(m_Bytes[at++]);
        // Steps over the terminator. When the chunk ends without one there is nothing to step over
        // and the text read so far is the answer.
        if (at < end) ++at;
        return text;
    }

    // The next chunk's tag and end, inside its parent's end; false when none fits.
    bool ChunkHeader(size_t& at, size_t end, std::string& tag, size_t& chunkEnd)
    {
        if (end > m_Bytes.size() || at > end || end - at < 8) return false;
        tag.assign(m_Bytes.data() + at, 4);
        at += 4;
        int size = 0;
        Int(at, size);
        if (size < 0 || size_t(size) > end - at) return false;
        chunkEnd = at + size_t(size);
        return true;
    }

    // The chunks given here belong to the node with index joint, whose bind matrix in the model's
    // space is global. Both go down by argument, so coming back from a child node restores the
    // parent's without more work.
    void Children(size_t at, size_t end, int joint, const TMat4& global)
    {
        std::string tag;
        size_t chunkEnd = 0;
        // The walk ends at the first header that does not fit, which includes the normal end of
        // the parent.
        while (ChunkHeader(at, end, tag, chunkEnd)) {
            if (tag == "TEXS") Texs(at, chunkEnd);
            else if (tag == "BRUS") Brus(at, chunkEnd);
            else if (tag == "NODE") Node(at, chunkEnd, joint, global);
            else if (tag == "MESH") Mesh(at, chunkEnd, joint, global);
            else if (tag == "BONE") Bone(at, chunkEnd, joint);
            else if (tag == "KEYS") Keys(at, chunkEnd, joint);
            else if (tag == "ANIM") Anim(at);
            at = chunkEnd;
        }
    }

    void Texs(size_t at, size_t end)
    {
        while (at < end) {
            std::string file = String(at, end);
            int flags = 0, blend = 0;
            Int(at, flags);
            Int(at, blend);
            // The texture's position is read to move on, but not kept; the rotation after the
            // scale is treated the same way.
            Float(at), Float(at);
            float su = Float(at), sv = Float(at);
            Float(at);
            TTexturePtr texture;
            if (!file.empty()) {
                // Whatever folder the model names for the texture is cut off and the model's own
                // is put in front, so a path from the machine the model was made on does no harm.
                std::string path = m_Folder + StripDir(file);
                int textureFlags = flags ? flags : TEXTURE_COLOUR;
                texture = FileExists(ResolvePath(path)) ? LoadTexture(path, textureFlags) : nullptr;
                // A missing texture is logged and the model still loads, with nothing on that
                // layer.
                if (!texture) WriteLog("Model texture missing: " + path);
            }
            if (texture) {
                texture->m_Blend = blend;
                // A scale of 0 is taken as 1, so that it does not flatten the texture to a single
                // place.
                texture->m_ScaleU = su != 0 ? su : 1;
                texture->m_ScaleV = sv != 0 ? sv : 1;
            }
            // A texture that could not be loaded is pushed as null all the same. Brushes name
            // textures by their place in this list, and leaving one out would shift the later ids.
            m_Textures.push_back(texture);
        }
    }

    void Brus(size_t at, size_t end)
    {
        int layers = 0;
        Int(at, layers);
        while (at < end) {
            TBrush brush;
            brush.m_Name = String(at, end);
            // The file holds colours as 0 to 1 while the kit counts 0 to 255, so 0.5 becomes
            // 127.5. The alpha below keeps its 0 to 1.
            brush.m_Red = Float(at) * 255;
            brush.m_Green = Float(at) * 255;
            brush.m_Blue = Float(at) * 255;
            brush.m_Alpha = Float(at);
            brush.m_Shininess = Float(at);
            Int(at, brush.m_Blend);
            Int(at, brush.m_FX);
            for (int i = 0; i < layers; ++i) {
                int id = -1;
                Int(at, id);
                // An id of -1, or one past the list, leaves the layer empty.
                if (id >= 0 && id < int(m_Textures.size())) brush.SetLayer(i, m_Textures[size_t(id)]);
            }
            m_Brushes.push_back(brush);
        }
    }

    void Node(size_t at, size_t end, int parent, const TMat4& parentGlobal)
    {
        TJoint joint;
        joint.m_Name = String(at, end);
        joint.m_Parent = parent;
        // The order of these reads is sure: expressions within braces are evaluated from left to
        // right, so x, y and z come in file order. The arguments of a function call in round
        // brackets would not have that promise.
        joint.m_Position = {Float(at), Float(at), Float(at)};
        joint.m_Scale = {Float(at), Float(at), Float(at)};
        // The file puts w first, then x, y and z.
        joint.m_Rotation.w = Float(at);
        joint.m_Rotation.x = Float(at);
        joint.m_Rotation.y = Float(at);
        joint.m_Rotation.z = Float(at);
        // The index is taken before the joint goes in, and the joint goes in before its children
        // are read. So a parent has a lower index than its children, which PrepareBind and Pose
        // need to work in one pass, and the bone and key chunks below find their joint present.
        int index = int(m_Mesh->m_Joints.size());
        TMat4 global = parentGlobal * Compose(joint.m_Position, QuatMatrix(joint.m_Rotation), joint.m_Scale);
        m_Mesh->m_Joints.push_back(joint);
        Children(at, end, index, global);
    }

    void Mesh(size_t at, size_t end, int joint, const TMat4& global)
    {
        Int(at, m_MeshBrush);
        // Bones refer to the mesh read last, so its vertices stay until the next mesh clears them
        // here.
        m_MeshVertices.clear();
        m_MeshJoint = joint;
        m_MeshSurfaces.clear();
        std::string tag;
        size_t chunkEnd = 0;
        // Only vertex and triangle chunks are taken from a mesh; another tag in it is stepped
        // over.
        while (ChunkHeader(at, end, tag, chunkEnd)) {
            if (tag == "VRTS") Vrts(at, chunkEnd, global);
            else if (tag == "TRIS") Tris(at, chunkEnd);
            at = chunkEnd;
        }
        // Vertices no bone holds follow the mesh's node.
        if (joint >= 0) {
            // The weight of -1 is a mark and not a real weight. At this point it is not known
            // which vertices a later bone will hold, so PrepareBind settles it: the mark becomes 1
            // for a free vertex and is dropped for a held one.
            for (const TMeshVertex& vertex : m_MeshVertices) {
                for (const auto& copy : vertex.m_Copies)
                    m_Mesh->m_Joints[size_t(joint)].m_Weights.push_back({copy.first, copy.second, -1.0f});
            }
        }
    }

    void Vrts(size_t at, size_t end, const TMat4& global)
    {
        int flags = 0, sets = 0, setSize = 0;
        Int(at, flags);
        Int(at, sets);
        Int(at, setSize);
        // Sizes outside the range the check allows would make the loop below misread the data, so
        // the chunk is given up before its first vertex.
        if (sets < 0 || sets > 8 || setSize < 0 || setSize > 4) return;
        while (at < end) {
            TMeshVertex vertex;
            TVertex& v = vertex.m_Vertex;
            // Places are moved from the node's space to the model's as they are read. From here on
            // the surfaces, the bind matrices and the weights share one space, and a model without
            // keys can be drawn without its joints.
            v.m_Position = global.Point({Float(at), Float(at), Float(at)});
            if (flags & 1) v.m_Normal = global.Vector({Float(at), Float(at), Float(at)}).Normalised();
            if (flags & 2) {
                v.m_Red = Float(at), v.m_Green = Float(at), v.m_Blue = Float(at), v.m_Alpha = Float(at);
            }
            // Two sets with two numbers each are kept. Further sets and a third or fourth number
            // are still read, since the next vertex begins after them.
            for (int set = 0; set < sets; ++set) {
                for (int k = 0; k < setSize; ++k) {
                    float value = Float(at);
                    if (set == 0 && k == 0) v.m_U0 = value;
                    if (set == 0 && k == 1) v.m_V0 = value;
                    if (set == 1 && k == 0) v.m_U1 = value;
                    if (set == 1 && k == 1) v.m_V1 = value;
                }
            }
            // With fewer than two sets the second pair copies the first, so a second texture layer
            // lies like the first one.
            if (sets < 2) v.m_U1 = v.m_U0, v.m_V1 = v.m_V0;
            m_MeshVertices.push_back(vertex);
        }
    }

    void Tris(size_t at, size_t end)
    {
        int brushId = -1;
        Int(at, brushId);
        // Triangles without a brush of their own take the mesh's. If that is -1 too, the surface
        // keeps the brush it was made with.
        if (brushId < 0) brushId = m_MeshBrush;
        TSurface surface;
        if (brushId >= 0 && brushId < int(m_Brushes.size())) surface.m_Brush = m_Brushes[size_t(brushId)];
        int surfaceIndex = int(m_Mesh->m_Surfaces.size());
        // Maps a vertex of the mesh to its place in this surface, -1 until first used. Triangles
        // (5, 6, 7) and (5, 7, 8) store four vertices and the indices 0 1 2 0 2 3, so the surface
        // holds just what it uses and shared corners stay shared.
        std::vector<int> local(m_MeshVertices.size(), -1);
        while (at + 12 <= end) {
            int ids[3] = {0, 0, 0};
            for (int& id : ids) Int(at, id);
            bool inside = true;
            for (int id : ids) inside = inside && id >= 0 && id < int(local.size());
            // The three ids have been read already, so leaving this triangle out continues cleanly
            // with the next.
            if (!inside) continue;
            for (int id : ids) {
                if (local[size_t(id)] < 0) {
                    local[size_t(id)] = int(surface.m_Vertices.size());
                    surface.m_Vertices.push_back(m_MeshVertices[size_t(id)].m_Vertex);
                    // The surface is not in the mesh yet, but surfaceIndex is the place it will
                    // get, because nothing else is pushed before the end of this method.
                    m_MeshVertices[size_t(id)].m_Copies.push_back({surfaceIndex, local[size_t(id)]});
                }
                surface.m_Indices.push_back(unsigned(local[size_t(id)]));
            }
        }
        m_Mesh->m_Surfaces.push_back(std::move(surface));
    }

    void Bone(size_t at, size_t end, int joint)
    {
        // A bone chunk outside a node has no joint to hold the vertices.
        if (joint < 0 || joint >= int(m_Mesh->m_Joints.size())) return;
        while (at + 8 <= end) {
            int id = 0;
            Int(at, id);
            float weight = Float(at);
            if (id < 0 || id >= int(m_MeshVertices.size())) continue;
            // The copies are made by the triangle chunks, so a weight reaches a vertex only when
            // those have been read. A vertex that no triangle uses has no copies and takes no
            // weight.
            for (const auto& copy : m_MeshVertices[size_t(id)].m_Copies)
                m_Mesh->m_Joints[size_t(joint)].m_Weights.push_back({copy.first, copy.second, weight});
        }
    }

    void Keys(size_t at, size_t end, int joint)
    {
        if (joint < 0 || joint >= int(m_Mesh->m_Joints.size())) return;
        int flags = 0;
        Int(at, flags);
        // Keys are added to those the joint already has, in file order. A joint may have one chunk
        // for places and another for turns; the flags stored in each key let FindKeys tell them
        // apart.
        while (at < end) {
            TJoint::TKey key;
            key.m_Flags = flags;
            Int(at, key.m_Frame);
            if (flags & 1) key.m_Position = {Float(at), Float(at), Float(at)};
            if (flags & 2) key.m_Scale = {Float(at), Float(at), Float(at)};
            if (flags & 4) {
                key.m_Rotation.w = Float(at);
                key.m_Rotation.x = Float(at);
                key.m_Rotation.y = Float(at);
                key.m_Rotation.z = Float(at);
            }
            m_Mesh->m_Joints[size_t(joint)].m_Keys.push_back(key);
        }
    }

    void Anim(size_t at)
    {
        int flags = 0, frames = 0;
        Int(at, flags);
        Int(at, frames);
        // The longest of the animation chunks sets the length, the same choice as in the check.
        m_Mesh->m_Frames = std::max(m_Mesh->m_Frames, frames);
    }
};

// ---- entity registry ----

// Never destroyed: entities held by program-wide handles go at exit, after every function's statics.
std::vector<TEntity*>& Registry()
{
    static auto* entities = new std::vector<TEntity*>;
    return *entities;
}

// Counts up with each registration, so sorting by the serial gives back registry order.
long long gSerial = 0;
// The ambient light as red, green and blue from 0 to 255, read by the renderer through
// SceneAmbient.
float gAmbient[3] = {127, 127, 127};
// The answer of the last CameraProject, held here for the three calls that read it. EntityInView
// overwrites it too.
float gProjected[3] = {0, 0, 0};
float gTFormed[3] = {0, 0, 0};
struct TPick {
    // Held weakly, so the last pick does not keep an entity alive after everything else has let go
    // of it.
    std::weak_ptr<TEntity> m_Entity;
    TVec3 m_Point, m_Normal;
} gPick;
struct TRule {
    // Method 1 meets the target as a sphere and 3 as a box; other values use its triangles, and 2
    // also sweeps fast moves. Response 1 stops after the first push out of a target, other values
    // repeat it.
    int m_Source = 0, m_Target = 0, m_Method = 0, m_Response = 0;
};
std::vector<TRule> gRules;

// The registered entities that the world step visits: those set animating, those given a collision type (in
// registry order once sorted) and those holding contacts. An entity stays on a list until the step finds it
// stopped or untyped, or it is unregistered.
struct TStepLists {
    std::vector<TEntity*> m_Animated, m_Typed, m_ContactHolders;
    bool m_TypedInOrder = true;
    // Counts what can change the step's collision lists: entities registered or let go, collision types
    // set and rules made or cleared.
    uint64_t m_Typings = 1;
};

// Never freed, like the registry: entities held by static objects leave the lists at exit.
TStepLists& StepLists()
{
    static auto* lists = new TStepLists;
    return *lists;
}

void NoteAnimated(TEntity& entity)
{
    // The flag spares a search of the list and keeps an entity from being entered twice, which
    // would advance its animation twice in a step.
    if (entity.m_AnimMode == 0 || entity.m_OnAnimated || !entity.m_Registered) return;
    entity.m_OnAnimated = true;
    StepLists().m_Animated.push_back(&entity);
}

void NoteTyped(TEntity& entity)
{
    // Counted before the early return: an entity set back to type 0 is not added to the list, yet
    // the kept lists of colliders and targets are out of date all the same.
    ++StepLists().m_Typings;
    if (entity.m_CollisionType == 0 || entity.m_OnTyped || !entity.m_Registered) return;
    entity.m_OnTyped = true;
    StepLists().m_Typed.push_back(&entity);
    // The new entity goes to the end whatever its age, so the next step has to sort by serial
    // before it relies on the order.
    StepLists().m_TypedInOrder = false;
}

void NoteContacts(TEntity& entity)
{
    if (entity.m_OnContacts || !entity.m_Registered) return;
    entity.m_OnContacts = true;
    StepLists().m_ContactHolders.push_back(&entity);
}

void Register(TEntity& entity)
{
    // The serial is given once and is not used again after the entity leaves, so it orders
    // entities by when they were made.
    entity.m_Serial = ++gSerial;
    Registry().push_back(&entity);
    entity.m_Registered = true;
    ++StepLists().m_Typings;
}

void Unregister(TEntity& entity)
{
    // A freed entity comes here twice, first from FreeTree and later from its destructor. The
    // second call ends at this line.
    if (!entity.m_Registered) return;
    auto& all = Registry();
    auto found = std::find(all.begin(), all.end(), &entity);
    if (found != all.end()) all.erase(found);
    // The step lists hold plain pointers, so an entity must be off them before its memory goes.
    // The flags say which lists need a search. Erasing relies on a set flag meaning the entity is
    // truly there; UpdateWorld therefore clears a flag whenever it takes an entity off.
    const auto leave = [&entity](std::vector<TEntity*>& list, bool& on) {
        if (on) list.erase(std::find(list.begin(), list.end(), &entity));
        on = false;
    };
    TStepLists& lists = StepLists();
    ++lists.m_Typings;
    leave(lists.m_Animated, entity.m_OnAnimated);
    leave(lists.m_Typed, entity.m_OnTyped);
    leave(lists.m_ContactHolders, entity.m_OnContacts);
    entity.m_Registered = false;
}

bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative values, which a plain char
        // above 127 may be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Every call that sets an entity's local place, turn, scale or parent counts it here, so a kept world
// place is known to hold without comparing what it was made of.
void LocalChanged(TEntity& entity) { ++entity.m_LocalChanges; }

// The parent owns the child and the child refers back weakly, so the two do not keep each other
// alive. The constructor registers the entity, but the registry does not own it: without a parent,
// the returned handle is all that holds it.
TEntityPtr NewEntity(TEntity::TKind kind, const TEntityPtr& parent)
{
    auto entity = std::make_shared<TEntity>();
    entity->m_Kind = kind;
    LocalChanged(*entity);
    if (parent) {
        entity->m_Parent = parent;
        parent->m_Children.push_back(entity);
    }
    return entity;
}

TEntityPtr NewMeshEntity(TEntity::TKind kind, const TMeshDataPtr& mesh, const TEntityPtr& parent)
{
    TEntityPtr entity = NewEntity(kind, parent);
    entity->m_Mesh = mesh;
    // The totals are stored on the entity so that reading them needs no walk over the surfaces.
    // MeshChanged counts them again when the mesh is edited. The mesh given must not be null.
    for (const TSurface& surface : mesh->m_Surfaces) {
        entity->m_Vertices += int(surface.m_Vertices.size());
        entity->m_Triangles += int(surface.m_Indices.size() / 3);
    }
    entity->m_Surfaces = int(mesh->m_Surfaces.size());
    entity->m_Frames = mesh->m_Frames;
    return entity;
}

inline const TMat4& CachedWorld(const TEntity& entity);

// Built from the entity's own numbers: scale first, then turn, then place, all relative to the
// parent.
TMat4 LocalMatrix(const TEntity& entity)
{
    return Compose(entity.m_Position, Rotation(entity.m_Pitch, entity.m_Yaw, entity.m_Roll), entity.m_Scale);
}

TMat4 ParentMatrix(const TEntity& entity)
{
    // The identity stands in for a parent that was not given or is gone, so a top entity's local
    // place is its world place.
    TEntityPtr parent = entity.m_Parent.lock();
    return parent ? WorldMatrix(*parent) : TMat4();
}

// The joint's matrix against its owner.
TMat4 JointMatrix(const TEntity& joint)
{
    TEntityPtr owner = joint.m_Owner.lock();
    if (!owner || !owner->m_Mesh) return TMat4();
    TEntity& o = *owner;
    const TMeshData& mesh = *o.m_Mesh;
    // The owner keeps one set of joint matrices for its present frame and mesh version. When
    // either has changed the made flags are cleared, not the matrices: a flag of 0 already keeps
    // the old one from being read.
    if (o.m_PoseCacheFrame != o.m_PoseFrame || o.m_PoseCacheVersion != mesh.m_Version) {
        o.m_PoseCache.resize(mesh.m_Joints.size());
        o.m_PoseMade.assign(mesh.m_Joints.size(), 0);
        o.m_PoseCacheFrame = o.m_PoseFrame;
        o.m_PoseCacheVersion = mesh.m_Version;
    }
    const int index = joint.m_JointIndex;
    if (index < 0 || index >= int(o.m_PoseCache.size())) return TMat4();
    // Joints are made one at a time as they are asked for, together with the ancestors they need.
    // Asking for a hand does not pose the legs.
    if (!o.m_PoseMade[size_t(index)]) mesh.PoseJoint(o.m_PoseFrame, index, o.m_PoseCache, o.m_PoseMade);
    return o.m_PoseCache[size_t(index)];
}

// The three axes are brought to length 1 and the translation is kept, which leaves a pure turn and
// place. Cameras and normals use it where a scale would distort the result.
TMat4 Unscaled(const TMat4& matrix)
{
    TMat4 r = matrix;
    for (int axis = 0; axis < 3; ++axis) {
        TVec3 v = r.Axis(axis).Normalised();
        r.m[axis * 4] = v.x, r.m[axis * 4 + 1] = v.y, r.m[axis * 4 + 2] = v.z;
    }
    return r;
}

TVec3 WorldPosition(const TEntity& entity) { return CachedWorld(entity).Translation(); }

// Sets the entity's local place so that it lands at the world point.
void PlaceAtWorld(TEntity& entity, const TVec3& world)
{
    // With a parent at (2, 0, 0) that is neither turned nor scaled, the world point (5, 0, 0)
    // gives the local place (3, 0, 0).
    entity.m_Position = ParentMatrix(entity).Inverse().Point(world);
    LocalChanged(entity);
}

void MeshChanged(TEntity& entity)
{
    if (!entity.m_Mesh) return;
    // The version tells the caches that depend on the mesh that it changed: posed vertices, joint
    // matrices, joint reach and collision triangles are each compared with it. Copies of an entity
    // share the mesh and so see the new version too. A call that edits the mesh has to end here.
    ++entity.m_Mesh->m_Version;
    entity.m_Vertices = entity.m_Triangles = 0;
    for (const TSurface& surface : entity.m_Mesh->m_Surfaces) {
        entity.m_Vertices += int(surface.m_Vertices.size());
        entity.m_Triangles += int(surface.m_Indices.size() / 3);
    }
    entity.m_Surfaces = int(entity.m_Mesh->m_Surfaces.size());
}

// Surfaces are numbered from 1 for callers, so 1 is element 0. The pointer leads into the mesh's
// vector and holds until a surface is added.
TSurface* Surface(const TEntityPtr& mesh, int surface)
{
    if (!mesh || !mesh->m_Mesh || surface < 1 || surface > int(mesh->m_Mesh->m_Surfaces.size())) return nullptr;
    return &mesh->m_Mesh->m_Surfaces[size_t(surface - 1)];
}

void Mask(TPixmap& pixmap)
{
    for (int y = 0; y < pixmap.Height(); ++y) {
        for (int x = 0; x < pixmap.Width(); ++x) {
            // The alpha is left out of the test: black counts as the mask colour however opaque it
            // is. 0xFF000000 becomes 0, while 0xFF010000 stays as it is.
            if ((pixmap.ReadPixel(x, y) & 0xFFFFFF) == 0) pixmap.WritePixel(x, y, 0);
        }
    }
}

// Reads, checks and parses the model. Null when any step fails.
TEntityPtr LoadModel(const std::string& path, const TEntityPtr& parent, bool animated)
{
    std::string bytes;
    if (!ReadAssetBytes(path, bytes)) {
        WriteLog("Model cannot be read: " + path);
        return nullptr;
    }
    TB3DSummary summary;
    // The part StripDir cuts off the front is the folder. The parser sets it directly before a
    // texture's name.
    std::string folder = path.substr(0, path.size() - StripDir(path).size());
    // The model is parsed only after passing the check; on failure the summary holds the reason
    // for the log line. For an embedded model the folder is empty, so its textures are looked for
    // by their bare names.
    TMeshDataPtr mesh = ReadB3D(bytes, IsEmbeddedPath(path) ? "" : folder, summary);
    if (!mesh) {
        WriteLog("Model refused (" + summary.m_Error + "): " + path);
        return nullptr;
    }
    if (!animated) {
        // A static mesh keeps the bind pose only.
        for (TJoint& joint : mesh->m_Joints) joint.m_Keys.clear();
    }
    TEntityPtr entity = NewMeshEntity(animated ? TEntity::ANIMMESH : TEntity::MESH, mesh, parent);
    entity->m_Name = StripDir(path);
    entity->m_Frames = summary.m_Frames;
    return entity;
}

// ---- geometry helpers ----

struct TTriangle {
    TVec3 a, b, c, n;
    TVec3 lo, hi;
};

// The box is made along with the triangle, because the searches throw out most candidates by
// comparing boxes before they do the costlier geometry.
TTriangle MakeTriangle(const TVec3& a, const TVec3& b, const TVec3& c)
{
    TTriangle t{a, b, c, (b - a).Cross(c - a).Normalised(), {}, {}};
    t.lo = {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z})};
    t.hi = {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z})};
    return t;
}

// Decides by signs of dot products which part of the triangle lies nearest: the three corners, the
// three edges, or the inside. For a (0, 0, 0), b (4, 0, 0), c (0, 0, 4) and p (1, 3, 1) no corner
// or edge test holds; va, vb and vc are 128, 64 and 64, so the answer is a quarter of each side,
// (1, 0, 1).
TVec3 ClosestOnTriangle(const TVec3& p, const TTriangle& t)
{
    TVec3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
    float d1 = ab.Dot(ap), d2 = ac.Dot(ap);
    if (d1 <= 0 && d2 <= 0) return t.a;
    TVec3 bp = p - t.b;
    float d3 = ab.Dot(bp), d4 = ac.Dot(bp);
    if (d3 >= 0 && d4 <= d3) return t.b;
    float vc = d1 * d4 - d3 * d2;
    // Nearest to the edge from a to b, at the share of it that p projects to. In the triangle
    // above, p (1, 0, -2) gives d1 = 4 and d3 = -12, so 4 / 16 of the edge, the point (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return t.a + ab * (d1 / (d1 - d3));
    TVec3 cp = p - t.c;
    float d5 = ab.Dot(cp), d6 = ac.Dot(cp);
    if (d6 >= 0 && d5 <= d6) return t.c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return t.a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1 / (va + vb + vc);
    return t.a + ab * (vb * denom) + ac * (vc * denom);
}

// Distance along the ray (origin, direction) to the triangle, or -1.
float RayTriangle(const TVec3& origin, const TVec3& direction, const TTriangle& t)
{
    TVec3 e1 = t.b - t.a, e2 = t.c - t.a;
    TVec3 p = direction.Cross(e2);
    float det = e1.Dot(p);
    // A determinant near zero means that the ray runs along the triangle's plane or that the
    // triangle has no area; dividing by it would give wild numbers. Its sign is not looked at, so
    // both sides of a triangle can be hit.
    if (std::fabs(det) < 1e-9f) return -1;
    float inv = 1 / det;
    TVec3 s = origin - t.a;
    // u and v are the shares of the two sides that lead to the meeting point. It lies inside when
    // neither is negative and their sum is at most 1.
    float u = s.Dot(p) * inv;
    if (u < 0 || u > 1) return -1;
    TVec3 q = s.Cross(e1);
    float v = direction.Dot(q) * inv;
    if (v < 0 || u + v > 1) return -1;
    // Measured in lengths of the direction, so it is a true distance for a direction of length 1,
    // which is what the callers pass. A meeting behind the origin is refused.
    float distance = e2.Dot(q) * inv;
    return distance >= 0 ? distance : -1;
}

} // namespace

// World triangles of a mesh entity, with a grid across x and z for large meshes.
struct TEntity::TCollisionCache {
    TMat4 m_World;
    uint64_t m_WorldStamp = 0;  // the stamp of the entity's kept world matrix m_World was copied from
    // The mesh version the triangles were made from; -1 until Build has run.
    int m_Version = -1;
    std::vector<TTriangle> m_Triangles;
    // The corners of the box around the triangles. With no triangles they stay turned inside out,
    // low 1e30 and high -1e30, so the first comparison in NearCells and in Apart already rules the
    // mesh out.
    TVec3 m_Lo, m_Hi;
    int m_Cells = 0;  // per side; 0 when the grid is not used
    // One list of triangle numbers for each cell, row after row: cell (x, z) is at z * m_Cells +
    // x.
    std::vector<std::vector<int>> m_Grid;

    void Build(TEntity& entity)
    {
        // The world matrix is asked for first because that brings the entity's kept matrix up to
        // date; only then does the stamp on the next line belong to the same matrix.
        m_World = WorldMatrix(entity);
        m_WorldStamp = entity.m_WorldCache.m_Stamp;
        m_Version = entity.m_Mesh->m_Version;
        m_Triangles.clear();
        const auto& posed = PosedVertices(entity);
        for (size_t s = 0; s < entity.m_Mesh->m_Surfaces.size(); ++s) {
            const auto& indices = entity.m_Mesh->m_Surfaces[s].m_Indices;
            const auto& vertices = posed[s];
            // The vertices are taken as posed and moved to world space once here, so later
            // searches need no matrices. An index left over after the last full triple is not
            // used.
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                m_Triangles.push_back(MakeTriangle(m_World.Point(vertices[indices[i]].m_Position),
                                                   m_World.Point(vertices[indices[i + 1]].m_Position),
                                                   m_World.Point(vertices[indices[i + 2]].m_Position)));
            }
        }
        m_Lo = {1e30f, 1e30f, 1e30f};
        m_Hi = {-1e30f, -1e30f, -1e30f};
        for (const TTriangle& t : m_Triangles) {
            m_Lo = {std::min(m_Lo.x, t.lo.x), std::min(m_Lo.y, t.lo.y), std::min(m_Lo.z, t.lo.z)};
            m_Hi = {std::max(m_Hi.x, t.hi.x), std::max(m_Hi.y, t.hi.y), std::max(m_Hi.z, t.hi.z)};
        }
        // Up to 256 triangles are searched one after another. Above that, a grid of 24 by 24, or
        // 576 cells, limits a search to the neighbourhood.
        m_Cells = m_Triangles.size() > 256 ? 24 : 0;
        m_Grid.assign(size_t(m_Cells * m_Cells), {});
        for (int i = 0; m_Cells && i < int(m_Triangles.size()); ++i) {
            int x0, z0, x1, z1;
            CellRange(m_Triangles[size_t(i)].lo, m_Triangles[size_t(i)].hi, x0, z0, x1, z1);
            // A triangle is listed in each cell its box covers, so a large one appears many times.
            // NearCells makes up for that with its marks.
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) m_Grid[size_t(z * m_Cells + x)].push_back(i);
        }
    }

    bool Fresh(TEntity& entity) const
    {
        if (m_Version != entity.m_Mesh->m_Version) return false;
        // This call comes before the stamp is read, since it may make the matrix again and give it
        // a new stamp.
        const TMat4& world = CachedWorld(entity);
        // A kept matrix of the same stamp was not made again since it was copied.
        if (entity.m_WorldCache.m_Stamp == m_WorldStamp) return true;
        // A new stamp does not have to mean a new matrix: an entity moved away and back has one
        // made twice with the same numbers. Comparing them saves building the triangles again.
        return std::memcmp(world.m, m_World.m, sizeof world.m) == 0;
    }

    void CellRange(const TVec3& lo, const TVec3& hi, int& x0, int& z0, int& x1, int& z1) const
    {
        auto cell = [&](float v, float a, float b) {
            // The floor on the span keeps the division sound for a mesh that is flat across this
            // axis.
            float span = std::max(b - a, 1e-6f);
            int c = int((v - a) / span * m_Cells);
            // The last cell includes the far edge. Over a span of 0 to 48, the place 5 falls in
            // cell int(2.5) = 2, and 48 itself would be cell 24, which is brought back to 23.
            // Places outside the mesh end up in the edge cells.
            return std::clamp(c, 0, m_Cells - 1);
        };
        x0 = cell(lo.x, m_Lo.x, m_Hi.x), x1 = cell(hi.x, m_Lo.x, m_Hi.x);
        z0 = cell(lo.z, m_Lo.z, m_Hi.z), z1 = cell(hi.z, m_Lo.z, m_Hi.z);
    }

    // Calls visit with each triangle that may touch the box.
    template <class F> void Near(const TVec3& lo, const TVec3& hi, F visit) const
    {
        NearCells(lo, hi, [](int, int) { return true; }, visit);
    }

    // Calls visit with each triangle that may touch the line from a to b, in the order Near would.
    template <class F> void NearLine(const TVec3& a, const TVec3& b, F visit) const
    {
        // The line's own box chooses the range of cells, and the test below then removes those in
        // the range that the line passes by. On a long diagonal that is most of them.
        const TVec3 lo(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
        const TVec3 hi(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
        // A cell the line does not cross in x and z holds no triangle it meets there (the edge cells reach
        // out without end, as CellRange clamps).
        const auto crosses = [&](int x, int z) {
            const float sx = std::max(m_Hi.x - m_Lo.x, 1e-6f) / float(m_Cells);
            const float sz = std::max(m_Hi.z - m_Lo.z, 1e-6f) / float(m_Cells);
            // A cell is widened by a hundredth of its size, so that rounding does not drop one
            // whose border the line only grazes.
            const float slackX = sx * 0.01f, slackZ = sz * 0.01f;
            const float x0 = x == 0 ? -1e30f : m_Lo.x + sx * float(x) - slackX;
            const float x1 = x == m_Cells - 1 ? 1e30f : m_Lo.x + sx * float(x + 1) + slackX;
            const float z0 = z == 0 ? -1e30f : m_Lo.z + sz * float(z) - slackZ;
            const float z1 = z == m_Cells - 1 ? 1e30f : m_Lo.z + sz * float(z + 1) + slackZ;
            // t0 and t1 bound the part of the line, from 0 at a to 1 at b, that still lies within
            // the cell. Each clip narrows it, and the cell is missed once nothing is left.
            float t0 = 0, t1 = 1;
            const auto clip = [&](float from, float delta, float low, float high) {
                // A line that does not move along this axis cannot be divided by its movement. It
                // is in the cell's strip for its whole length or not at all.
                if (std::fabs(delta) < 1e-12f) return from >= low && from <= high;
                // The shares of the line where it enters and leaves the strip. From 0 with a
                // movement of 10, a strip from 2 to 4 gives 0.2 to 0.4; the other axis must leave
                // part of that range.
                float u0 = (low - from) / delta, u1 = (high - from) / delta;
                if (u0 > u1) std::swap(u0, u1);
                t0 = std::max(t0, u0);
                t1 = std::min(t1, u1);
                return t0 <= t1;
            };
            return clip(a.x, b.x - a.x, x0, x1) && clip(a.z, b.z - a.z, z0, z1);
        };
        NearCells(lo, hi, crosses, visit);
    }

    template <class C, class F> void NearCells(const TVec3& lo, const TVec3& hi, C cellWanted, F visit) const
    {
        // A box clear of the whole mesh ends the search before any cell is looked at. Boxes that
        // merely touch are let through.
        if (hi.x < m_Lo.x || hi.y < m_Lo.y || hi.z < m_Lo.z || lo.x > m_Hi.x || lo.y > m_Hi.y || lo.z > m_Hi.z)
            return;
        // Sharing a cell says little about height or exact place, so the triangle's own box is
        // compared before visit is called.
        auto test = [&](const TTriangle& t) {
            if (hi.x < t.lo.x || hi.y < t.lo.y || hi.z < t.lo.z || lo.x > t.hi.x || lo.y > t.hi.y || lo.z > t.hi.z)
                return;
            visit(t);
        };
        // Without a grid the cell test is not asked at all, which matters because NearLine's test
        // divides by the number of cells.
        if (!m_Cells) {
            for (const TTriangle& t : m_Triangles) test(t);
            return;
        }
        int x0, z0, x1, z1;
        CellRange(lo, hi, x0, z0, x1, z1);
        // A triangle over several cells is visited once: marked with this visit's number.
        if (m_Seen.size() != m_Triangles.size()) m_Seen.assign(m_Triangles.size(), 0);
        // Raising the mark makes the earlier marks stale in one step instead of clearing them for
        // each search. When the counter wraps to 0, old marks could match again, so they are wiped
        // and counting restarts at 1.
        if (++m_SeenMark == 0) {
            std::fill(m_Seen.begin(), m_Seen.end(), 0u);
            m_SeenMark = 1;
        }
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                if (!cellWanted(x, z)) continue;
                for (int i : m_Grid[size_t(z * m_Cells + x)]) {
                    if (m_Seen[size_t(i)] == m_SeenMark) continue;
                    m_Seen[size_t(i)] = m_SeenMark;
                    test(m_Triangles[size_t(i)]);
                }
            }
        }
    }

    // Mutable because a search counts as reading, yet it writes its marks here. The marks serve
    // one search at a time: visit must not start another search of the same cache, and two threads
    // must not share it.
    mutable std::vector<unsigned> m_Seen;
    mutable unsigned m_SeenMark = 0;
};

namespace {

[[gnu::noinline]] void BuildTriangles(TEntity& entity)
{
    entity.m_CollisionCache = std::make_shared<TEntity::TCollisionCache>();
    entity.m_CollisionCache->Build(entity);
}

inline const TEntity::TCollisionCache& Triangles(TEntity& entity)
{
    // The triangles are made when first needed and again after the mesh or the entity's world
    // matrix has changed. The entity must have a mesh. The reference is good until the next call
    // that finds them out of date.
    if (!entity.m_CollisionCache || !entity.m_CollisionCache->Fresh(entity)) BuildTriangles(entity);
    return *entity.m_CollisionCache;
}

float WorldRadius(const TEntity& entity)
{
    TMat4 world = WorldMatrix(entity);
    // The longest axis decides, so the sphere is large enough for an uneven scale: a radius of 2
    // with the scale (1, 3, 1) gives 6.
    return entity.m_RadiusX * std::max({world.Axis(0).Length(), world.Axis(1).Length(), world.Axis(2).Length()});
}

// Pushes a sphere at centre out of the entity; true with the contact when it touched.
bool PushOut(TEntity& target, int method, TVec3& centre, float radius, TVec3& point, TVec3& normal)
{
    // Sphere against sphere, along the line between the centres. With radius 1, a target of radius
    // 2 at the origin and the centre at (2, 0, 0), the reach is 3: the centre goes to (3, 0, 0)
    // and the contact lies at (2, 0, 0).
    if (method == 1) {
        TVec3 other = WorldPosition(target);
        float reach = radius + WorldRadius(target);
        TVec3 d = centre - other;
        float distance = d.Length();
        if (distance >= reach) return false;
        // With both centres in one place there is no direction between them, so straight up is
        // taken.
        normal = distance > 1e-6f ? d * (1 / distance) : TVec3(0, 1, 0);
        centre = other + normal * reach;
        point = other + normal * (reach - radius);
        return true;
    }
    // Sphere against box. The centre is taken into the box's own space, where clamping each
    // coordinate gives the nearest point of the box, and that point is taken back to the world.
    // This way the box follows the entity's turn and scale.
    if (method == 3) {
        TMat4 world = WorldMatrix(target);
        TMat4 inverse = world.Inverse();
        TVec3 local = inverse.Point(centre);
        TVec3 clamped(std::clamp(local.x, target.m_BoxMin.x, target.m_BoxMax.x),
                      std::clamp(local.y, target.m_BoxMin.y, target.m_BoxMax.y),
                      std::clamp(local.z, target.m_BoxMin.z, target.m_BoxMax.z));
        TVec3 closest = world.Point(clamped);
        TVec3 d = centre - closest;
        float distance = d.Length();
        if (distance >= radius) return false;
        normal = distance > 1e-6f ? d * (1 / distance) : TVec3(0, 1, 0);
        centre = closest + normal * radius;
        point = closest;
        return true;
    }
    if (!target.m_Mesh) return false;
    const auto& cache = Triangles(target);
    bool touched = false;
    TVec3 r(radius, radius, radius);
    // The centre moves while the triangles are visited, so each one is measured against the place
    // the previous ones left. One push may bring the sphere back into a triangle already passed;
    // the repeated passes in CollideEntity are there for that. The search box stays the one around
    // the starting centre.
    cache.Near(centre - r, centre + r, [&](const TTriangle& t) {
        TVec3 closest = ClosestOnTriangle(centre, t);
        TVec3 d = centre - closest;
        float distance = d.Length();
        if (distance >= radius) return;
        // A centre lying on the triangle gives no direction of its own, so the triangle's normal
        // is used.
        TVec3 n = distance > 1e-6f ? d * (1 / distance) : t.n;
        centre = closest + n * radius;
        point = closest;
        normal = n;
        touched = true;
    });
    return touched;
}

// The first triangle the segment from a to b crosses, as the distance along it (0..1), or -1.
float SweepHit(TEntity& target, const TVec3& a, const TVec3& b, TVec3& normal)
{
    if (!target.m_Mesh) return -1;
    const auto& cache = Triangles(target);
    TVec3 lo(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    TVec3 hi(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    TVec3 d = b - a;
    float length = d.Length();
    // Without a movement there is no direction to follow, and the division below would fail.
    if (length < 1e-6f) return -1;
    TVec3 direction = d * (1 / length);
    float best = -1;
    cache.Near(lo, hi, [&](const TTriangle& t) {
        float hit = RayTriangle(a, direction, t);
        // The nearest hit wins, since the grid does not hand over the triangles in order along the
        // line. With a length of 10, a hit at distance 4 gives 0.4.
        if (hit >= 0 && hit <= length && (best < 0 || hit / length < best)) {
            best = hit / length;
            // Turned to face against the movement, whichever side of the triangle was struck, so
            // that the mover is set back on the side it came from.
            normal = t.n.Dot(direction) > 0 ? t.n * -1 : t.n;
        }
    });
    return best;
}

// The box of a sphere of the radius swept from a to b; unknown when a place is not a number.
struct TSweptBox {
    TVec3 m_Lo, m_Hi;
    bool m_Known = false;
};

TSweptBox SweptBox(const TVec3& a, const TVec3& b, float radius)
{
    TSweptBox box;
    // One sum tests all six numbers, because a NaN in one of them makes the sum NaN. The box then
    // stays unknown, and Apart will not skip a target on its account.
    if (std::isnan(a.x + a.y + a.z + b.x + b.y + b.z)) return box;
    box.m_Lo = {std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::min(a.z, b.z) - radius};
    box.m_Hi = {std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius, std::max(a.z, b.z) + radius};
    box.m_Known = true;
    return box;
}

// Whether the swept sphere's box lies clear of every triangle of the target's box, so that neither the sweep
// nor the push of a sphere-to-polygons rule can meet one: their boxes lie inside it (its sides moved out by a
// radius that is never negative). False when that cannot be told.
bool Apart(TEntity& target, const TSweptBox& box)
{
    // An unknown box or a missing mesh counts as not apart, so the full tests still run. This can
    // save work but does not change an outcome.
    if (!box.m_Known || !target.m_Mesh) return false;
    const auto& cache = Triangles(target);
    return box.m_Hi.x < cache.m_Lo.x || box.m_Hi.y < cache.m_Lo.y || box.m_Hi.z < cache.m_Lo.z ||
           box.m_Lo.x > cache.m_Hi.x || box.m_Lo.y > cache.m_Hi.y || box.m_Lo.z > cache.m_Hi.z;
}

// The entities each rule looks for (its target type), in scene order, one list a rule.
using TRuleTargets = std::vector<std::vector<TEntity*>>;

void CollideEntity(TEntity& mover, const TRuleTargets& targets)
{
    TVec3 to = WorldPosition(mover);
    // Without a stored place from the last step the move has no length and nothing is swept. That
    // is the state of a new entity, and of one just reset or given a type.
    TVec3 from = mover.m_HasOldWorld ? mover.m_OldWorld : to;
    float radius = WorldRadius(mover) > 0 ? mover.m_RadiusX : 0;
    bool moved = false;
    // Contacts move this copy while the entity stays put until the end, so its world matrix is
    // made again once at most.
    TVec3 centre = to;
    // Made again whenever a contact moves the centre.
    TSweptBox box = SweptBox(from, centre, radius);
    // The lists of targets run beside the rules, one for each in the same order, which is why the
    // loop goes by number.
    for (size_t r = 0; r < gRules.size(); ++r) {
        const TRule& rule = gRules[r];
        if (rule.m_Source != mover.m_CollisionType) continue;
        for (TEntity* target : targets[r]) {
            // ShownInWorld, asking the parents only of a shown entity that has one.
            if (target == &mover || target->m_Hidden || target->m_Freed ||
                (!target->m_Parent.expired() && !ShownInWorld(*target)))
                continue;
            if (rule.m_Method == 2 && Apart(*target, box)) continue;
            TVec3 normal;
            // A move that passes through a surface stops in front of it first.
            if (rule.m_Method == 2 && (centre - from).Length() > radius) {
                // Only a move longer than the radius comes here. After a long one the sphere may
                // already be wholly beyond a thin wall, where PushOut would find nothing to touch.
                float hit = SweepHit(*target, from, centre, normal);
                if (hit >= 0) {
                    TVec3 d = centre - from;
                    TVec3 stop = from + d * hit;
                    // The centre is set one radius off the surface, or a hair off it for a radius
                    // of 0. Moving from x 0 to 10 with radius 1 against a wall at x 4: hit is 0.4,
                    // stop is at 4, the normal points back and the centre ends at 3.
                    centre = stop + normal * (radius > 0 ? radius : 0.001f);
                    TEntity::TContact contact;
                    contact.m_Point = stop;
                    contact.m_Normal = normal;
                    // The target is held weakly, and its type is written down as it is now, so a
                    // contact can still be asked about after the target is gone.
                    contact.m_Entity = target->weak_from_this();
                    contact.m_Type = target->m_CollisionType;
                    mover.m_Contacts.push_back(contact);
                    NoteContacts(mover);
                    moved = true;
                    box = SweptBox(from, centre, radius);
                }
            }
            // In a corner, leaving one triangle can push the sphere into another. Up to four
            // passes let it settle, and the first pass without a touch ends them. A contact is
            // recorded for each pass that touched.
            for (int pass = 0; pass < 4; ++pass) {
                TVec3 point;
                if (!PushOut(*target, rule.m_Method, centre, radius, point, normal)) break;
                TEntity::TContact contact;
                contact.m_Point = point;
                contact.m_Normal = normal;
                contact.m_Entity = target->weak_from_this();
                contact.m_Type = target->m_CollisionType;
                mover.m_Contacts.push_back(contact);
                NoteContacts(mover);
                moved = true;
                box = SweptBox(from, centre, radius);
                if (rule.m_Response == 1) break;
            }
        }
    }
    // The centre is a world place, so it is turned back into one relative to the parent. An entity
    // that touched nothing keeps its exact numbers.
    if (moved) PlaceAtWorld(mover, centre);
}

// Only a type that is the source of some rule is moved by collisions; entities that are targets
// alone stay where they are.
bool IsCollider(const TEntity& entity)
{
    for (const TRule& rule : gRules) {
        if (rule.m_Source == entity.m_CollisionType) return true;
    }
    return false;
}

void AdvanceAnimation(TEntity& entity, float amount)
{
    if (entity.m_AnimMode == 0 || !entity.m_Mesh) return;
    // Sequence 0, or a number not handed out, plays the whole animation from frame 0. Extracted
    // sequences count from 1. Time is measured from the sequence's first frame and added to it at
    // the end.
    TAnimSeq seq{0, entity.m_Mesh->m_Frames};
    if (entity.m_AnimSeq >= 1 && entity.m_AnimSeq <= int(entity.m_Seqs.size()))
        seq = entity.m_Seqs[size_t(entity.m_AnimSeq - 1)];
    float length = float(seq.m_Last - seq.m_First);
    float t = entity.m_AnimTime + entity.m_AnimSpeed * amount * float(entity.m_AnimDirection);
    switch (entity.m_AnimMode) {
    case 1:
        if (length <= 0) t = 0;
        else {
            // Loops. With a length of 20, time 23 becomes 3, and -2 from running backwards becomes
            // 18; fmod keeps the sign of its argument, hence the second line.
            t = std::fmod(t, length);
            if (t < 0) t += length;
        }
        break;
    case 2:
        if (length <= 0) t = 0;
        // Plays forth and back. With a length of 10, time 12 is folded to 8 and the direction is
        // reversed, so the next step moves down from there.
        while (length > 0 && (t > length || t < 0)) {
            if (t > length) t = 2 * length - t;
            if (t < 0) t = -t;
            entity.m_AnimDirection = -entity.m_AnimDirection;
        }
        break;
    default:
        // Other modes play once. Setting the mode to 0 is what stops the animation; the next
        // UpdateWorld finds it so and takes the entity off its list.
        if (t >= length || t < 0) {
            // A one-shot holds its end pose and stops.
            entity.m_PoseFrame = float(t >= length ? seq.m_Last : seq.m_First);
            entity.m_AnimTime = 0;
            entity.m_AnimMode = 0;
            return;
        }
        break;
    }
    entity.m_AnimTime = t;
    entity.m_PoseFrame = float(seq.m_First) + t;
}

// Gives the frames of a sequence counted from 1, or the whole animation for 0 and unknown numbers.
// An entity without a mesh has a range of no length.
TAnimSeq SequenceOf(const TEntity& entity, int seq)
{
    if (seq >= 1 && seq <= int(entity.m_Seqs.size())) return entity.m_Seqs[size_t(seq - 1)];
    return {0, entity.m_Mesh ? entity.m_Mesh->m_Frames : 0};
}

// Copies what an entity looks like and how it behaves, but not its parent, children, contacts or
// last place. The mesh and textures are shared and not duplicated, so editing the mesh through one
// entity shows on the other.
void CopyInto(TEntity& copy, const TEntity& from)
{
    copy.m_Name = from.m_Name;
    copy.m_Position = from.m_Position;
    copy.m_Pitch = from.m_Pitch, copy.m_Yaw = from.m_Yaw, copy.m_Roll = from.m_Roll;
    copy.m_Scale = from.m_Scale;
    LocalChanged(copy);
    copy.m_Hidden = from.m_Hidden;
    copy.m_Red = from.m_Red, copy.m_Green = from.m_Green, copy.m_Blue = from.m_Blue;
    copy.m_Alpha = from.m_Alpha;
    copy.m_Shininess = from.m_Shininess;
    copy.m_FX = from.m_FX;
    copy.m_Blend = from.m_Blend;
    copy.m_Order = from.m_Order;
    copy.m_FadeNear = from.m_FadeNear, copy.m_FadeFar = from.m_FadeFar;
    copy.m_Painted = from.m_Painted;
    copy.m_Layers = from.m_Layers;
    copy.m_LayerFrames = from.m_LayerFrames;
    copy.m_Mesh = from.m_Mesh;
    copy.m_Surfaces = from.m_Surfaces, copy.m_Vertices = from.m_Vertices;
    copy.m_Triangles = from.m_Triangles, copy.m_Frames = from.m_Frames;
    copy.m_Seqs = from.m_Seqs;
    copy.m_AnimMode = from.m_AnimMode, copy.m_AnimSeq = from.m_AnimSeq, copy.m_AnimSpeed = from.m_AnimSpeed;
    copy.m_AnimTime = from.m_AnimTime, copy.m_PoseFrame = from.m_PoseFrame;
    copy.m_Texture = from.m_Texture;
    copy.m_ViewMode = from.m_ViewMode;
    copy.m_SpriteBatch = from.m_SpriteBatch;
    copy.m_PickMode = from.m_PickMode, copy.m_Obscurer = from.m_Obscurer;
    copy.m_CollisionType = from.m_CollisionType;
    copy.m_RadiusX = from.m_RadiusX, copy.m_RadiusY = from.m_RadiusY;
    copy.m_BoxMin = from.m_BoxMin, copy.m_BoxMax = from.m_BoxMax;
    copy.m_LightType = from.m_LightType, copy.m_LightRange = from.m_LightRange;
    copy.m_ViewX = from.m_ViewX, copy.m_ViewY = from.m_ViewY, copy.m_ViewW = from.m_ViewW, copy.m_ViewH = from.m_ViewH;
    copy.m_ViewSet = from.m_ViewSet;
    copy.m_ClsRed = from.m_ClsRed, copy.m_ClsGreen = from.m_ClsGreen, copy.m_ClsBlue = from.m_ClsBlue;
    copy.m_Near = from.m_Near, copy.m_Far = from.m_Far, copy.m_Zoom = from.m_Zoom;
    // These two come last, because they read the mode and the type just copied to decide whether
    // the copy belongs on the step's lists.
    NoteAnimated(copy);
    NoteTyped(copy);
}

TEntityPtr CopyTree(const TEntity& from, const TEntityPtr& parent)
{
    TEntityPtr copy = NewEntity(from.m_Kind, parent);
    CopyInto(*copy, from);
    for (const TEntityPtr& child : from.m_Children) {
        // Joints are left out: they stand for a joint of their owner and are not part of the tree
        // proper. FindChild on the copy makes its own when asked.
        if (child->m_Kind != TEntity::JOINT) CopyTree(*child, copy);
    }
    return copy;
}

void FreeTree(TEntity& entity)
{
    // Children are freed before their parent lets go of them, so the whole branch is marked and
    // unregistered even where callers still hold handles. Such a handle stays valid to use, but
    // the entity is hidden and out of the scene.
    for (const TEntityPtr& child : entity.m_Children) FreeTree(*child);
    entity.m_Children.clear();
    entity.m_Freed = true;
    entity.m_Hidden = true;
    entity.m_Contacts.clear();
    Unregister(entity);
}

TEntityPtr FindIn(const TEntityPtr& entity, const std::string& name)
{
    // The direct children are compared first and only then the branches below, so of two entities
    // with the same name, one directly beneath is found before one deeper down.
    for (const TEntityPtr& child : entity->m_Children) {
        if (SameName(child->m_Name, name)) return child;
    }
    for (const TEntityPtr& child : entity->m_Children) {
        if (TEntityPtr found = FindIn(child, name)) return found;
    }
    return nullptr;
}

// Wraps the lists in a mesh with one surface and no joints, which Skin then gives out unchanged.
TMeshDataPtr Primitive(const std::vector<TVertex>& vertices, const std::vector<unsigned>& indices)
{
    auto mesh = std::make_shared<TMeshData>();
    TSurface surface;
    surface.m_Vertices = vertices;
    surface.m_Indices = indices;
    mesh->m_Surfaces.push_back(surface);
    return mesh;
}

// A vertex with both pairs of texture coordinates set alike, so a second layer lies like the
// first.
TVertex V(float x, float y, float z, float nx, float ny, float nz, float u, float v)
{
    TVertex vertex;
    vertex.m_Position = {x, y, z};
    vertex.m_Normal = {nx, ny, nz};
    vertex.m_U0 = vertex.m_U1 = u;
    vertex.m_V0 = vertex.m_V1 = v;
    return vertex;
}

// Triangles wound clockwise seen from their front (the kit's left-handed front face).
void Quad(std::vector<TVertex>& vertices, std::vector<unsigned>& indices, const TVertex& a, const TVertex& b,
          const TVertex& c, const TVertex& d)
{
    // Indices count from the vertices already there. A second quad starts at 4 and adds 4 5 6 and
    // 4 6 7, two triangles that share the diagonal from a to c.
    unsigned base = unsigned(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

} // namespace

// ---- brushes and mesh data ----

TTexturePtr TBrush::Layer(int index) const
{
    // The first layer has a field of its own and the list holds the others, so layer 3 is element
    // 2. A layer never set gives null.
    if (index == 0) return m_Texture;
    return index >= 1 && index <= int(m_Layers.size()) ? m_Layers[size_t(index - 1)] : nullptr;
}

void TBrush::SetLayer(int index, const TTexturePtr& texture)
{
    if (index == 0) {
        m_Texture = texture;
        return;
    }
    if (index < 0 || index > 7) return;
    // The list grows as far as this layer needs. Setting layer 3 on an empty list makes three
    // places, and layers 1 and 2 read as null.
    if (int(m_Layers.size()) < index) m_Layers.resize(size_t(index));
    m_Layers[size_t(index - 1)] = texture;
}

TVec3 TMeshData::Min() const
{
    TVec3 lo(1e30f, 1e30f, 1e30f);
    bool any = false;
    for (const TSurface& s : m_Surfaces) {
        for (const TVertex& v : s.m_Vertices) {
            lo = {std::min(lo.x, v.m_Position.x), std::min(lo.y, v.m_Position.y), std::min(lo.z, v.m_Position.z)};
            any = true;
        }
    }
    // Without a vertex the starting value of 1e30 would come through, so an empty mesh answers
    // with the origin and measures 0 in size.
    return any ? lo : TVec3();
}

TVec3 TMeshData::Max() const
{
    TVec3 hi(-1e30f, -1e30f, -1e30f);
    bool any = false;
    for (const TSurface& s : m_Surfaces) {
        for (const TVertex& v : s.m_Vertices) {
            hi = {std::max(hi.x, v.m_Position.x), std::max(hi.y, v.m_Position.y), std::max(hi.z, v.m_Position.z)};
            any = true;
        }
    }
    return any ? hi : TVec3();
}

void TMeshData::PrepareBind()
{
    // Global bind matrices, parents before children as the file lists them.
    std::vector<TMat4> bind(m_Joints.size());
    // One pass is enough because a parent's matrix is already made when its child is reached.
    for (size_t i = 0; i < m_Joints.size(); ++i) {
        const TJoint& joint = m_Joints[i];
        TMat4 local = Compose(joint.m_Position, QuatMatrix(joint.m_Rotation), joint.m_Scale);
        bind[i] = joint.m_Parent >= 0 ? bind[size_t(joint.m_Parent)] * local : local;
    }
    m_InverseBind.resize(m_Joints.size());
    // The inverse takes a vertex from the model's space into the joint's own space at rest. Skin
    // multiplies it with the joint's posed matrix, so a joint in its bind pose leaves its vertices
    // where they are.
    for (size_t i = 0; i < m_Joints.size(); ++i) m_InverseBind[i] = bind[i].Inverse();
    // Vertices held by bones leave their mesh node; the rest follow it with full weight.
    std::vector<std::vector<float>> held(m_Surfaces.size());
    for (size_t s = 0; s < m_Surfaces.size(); ++s) held[s].assign(m_Surfaces[s].m_Vertices.size(), 0);
    for (const TJoint& joint : m_Joints) {
        for (const TJoint::TWeight& w : joint.m_Weights) {
            // Adds up the real bone weights for each vertex; the marks of -1 from the parser are
            // not counted.
            if (w.m_Weight > 0) held[size_t(w.m_Surface)][size_t(w.m_Vertex)] += w.m_Weight;
        }
    }
    for (TJoint& joint : m_Joints) {
        std::vector<TJoint::TWeight> kept;
        for (TJoint::TWeight w : joint.m_Weights) {
            // A mark is decided here. If bones hold the vertex by, say, 0.6 and 0.4, the mark is
            // dropped, as the mesh node would otherwise pull on it as well. If nothing holds it,
            // the mark becomes a weight of 1 and the vertex follows its node.
            if (w.m_Weight < 0) {
                if (held[size_t(w.m_Surface)][size_t(w.m_Vertex)] > 0) continue;
                w.m_Weight = 1;
            }
            kept.push_back(w);
        }
        joint.m_Weights = kept;
    }
}

namespace {

// The last key of the kind at or before the frame and the first at or after it, as a walk of the keys in
// their order finds them.
void FindKeys(const TJoint& joint, int kind, float frame, const TJoint::TKey*& before, const TJoint::TKey*& after)
{
    // Lists the keys of each kind apart, once, since one joint may mix keys for place, scale and
    // turn. The kinds 0, 1 and 2 match the flags 1, 2 and 4. The lists are made again when the
    // number of keys differs, so they rely on existing keys staying as they are.
    if (joint.m_FlagKeysOf != joint.m_Keys.size()) {
        for (int k = 0; k < 3; ++k) {
            TJoint::TFlagKeys& keys = joint.m_FlagKeys[size_t(k)];
            keys.m_Index.clear();
            keys.m_Ordered = true;
            for (size_t n = 0; n < joint.m_Keys.size(); ++n) {
                if (!(joint.m_Keys[n].m_Flags & (1 << k))) continue;
                // Notes when the file gives keys out of order, because the quick search below
                // needs rising frames.
                if (!keys.m_Index.empty() && joint.m_Keys[size_t(keys.m_Index.back())].m_Frame > joint.m_Keys[n].m_Frame)
                    keys.m_Ordered = false;
                keys.m_Index.push_back(int(n));
            }
        }
        joint.m_FlagKeysOf = joint.m_Keys.size();
    }
    const TJoint::TFlagKeys& keys = joint.m_FlagKeys[size_t(kind)];
    before = after = nullptr;
    // Unordered keys are walked from first to last, and their order in the list decides between
    // several that would fit.
    if (!keys.m_Ordered) {
        for (int n : keys.m_Index) {
            const TJoint::TKey& key = joint.m_Keys[size_t(n)];
            if (float(key.m_Frame) <= frame) before = &key;
            if (float(key.m_Frame) >= frame && !after) after = &key;
        }
        return;
    }
    const auto frameOf = [&](int n) { return float(joint.m_Keys[size_t(n)].m_Frame); };
    // Finds the first key beyond the frame. With keys at 0, 10 and 20, frame 15 gives 10 before
    // and 20 after. Frame 10 finds 20 first; the step back below then makes the key at 10 both
    // before and after.
    const auto past = std::upper_bound(keys.m_Index.begin(), keys.m_Index.end(), frame,
                                       [&](float f, int n) { return f < frameOf(n); });
    // The first key at or after the frame: the keys at the frame itself lie just before past.
    auto from = past;
    if (std::isnan(frame)) {
        from = std::lower_bound(keys.m_Index.begin(), keys.m_Index.end(), frame,
                                [&](int n, float f) { return frameOf(n) < f; });
    } else {
        while (from != keys.m_Index.begin() && !(frameOf(*(from - 1)) < frame)) --from;
    }
    if (past != keys.m_Index.begin()) before = &joint.m_Keys[size_t(*(past - 1))];
    if (from != keys.m_Index.end()) after = &joint.m_Keys[size_t(*from)];
}

} // namespace

namespace {

// The joint's matrix against its parent joint at the frame.
TMat4 JointLocal(const TJoint& joint, float frame)
{
    // Starts from the bind pose, so a joint that has keys for its turn alone keeps its own place
    // and scale.
    TVec3 position = joint.m_Position, scale = joint.m_Scale;
    TQuat rotation = joint.m_Rotation;
    for (int kind = 0; kind < 3; ++kind) {
        const TJoint::TKey* before = nullptr;
        const TJoint::TKey* after = nullptr;
        FindKeys(joint, kind, frame, before, after);
        // A frame outside the keys takes the nearest one for both ends, so the first key holds
        // before its frame and the last one after it. With no keys of this kind the bind value
        // stays.
        if (!before) before = after;
        if (!after) after = before;
        if (!before) continue;
        // How far the frame lies between the two keys: keys at 10 and 20 and frame 13 give 0.3.
        // When both are the same key the share is 0, which avoids dividing by zero.
        float t = after->m_Frame > before->m_Frame
                      ? (frame - float(before->m_Frame)) / float(after->m_Frame - before->m_Frame)
                      : 0.0f;
        if (kind == 0) position = before->m_Position + (after->m_Position - before->m_Position) * t;
        if (kind == 1) scale = before->m_Scale + (after->m_Scale - before->m_Scale) * t;
        if (kind == 2) rotation = Slerp(before->m_Rotation, after->m_Rotation, t);
    }
    return Compose(position, QuatMatrix(rotation), scale);
}

} // namespace

void TMeshData::Pose(float frame, std::vector<TMat4>& out) const
{
    out.resize(m_Joints.size());
    for (size_t i = 0; i < m_Joints.size(); ++i) {
        const TJoint& joint = m_Joints[i];
        TMat4 local = JointLocal(joint, frame);
        // The parent's matrix is read from the same list, so it must have been made earlier in
        // this loop. The result is in the model's space, not the parent's.
        out[i] = joint.m_Parent >= 0 ? out[size_t(joint.m_Parent)] * local : local;
    }
}

float TMeshData::JointReach() const
{
    // The answer depends on the mesh alone, not on a frame, so it is worked out once for each
    // version.
    if (m_JointReachMade && m_JointReachOf == m_Version) return m_JointReach;
    // Down each chain: a joint's place is its parent's plus the parent's turn and scale applied to its own
    // offset, so its distance is at most the parent's plus the parent's stretch times the longest offset its
    // keys give (between two keys an offset or a scale lies between theirs). A keyed turn is a unit
    // quaternion; the bind turn is taken as it stands.
    std::vector<double> stretch(m_Joints.size(), 1), place(m_Joints.size(), 0);
    const auto longest = [](const TVec3& v) {
        return std::max({std::fabs(double(v.x)), std::fabs(double(v.y)), std::fabs(double(v.z))});
    };
    double reach = 0;
    for (size_t j = 0; j < m_Joints.size() && reach >= 0; ++j) {
        const TJoint& joint = m_Joints[j];
        // With a parent listed after its child the single pass has nothing to build on. The reach
        // is then unknown, which is stored as -1.
        if (joint.m_Parent >= int(j)) {
            reach = -1;
            break;
        }
        double offset = joint.m_Position.Length(), scale = longest(joint.m_Scale), turn = 1;
        const TQuat& q = joint.m_Rotation;
        const double norm = double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z;
        // A quaternion of another length makes a matrix that also stretches. The root of the sum
        // of the squares of its elements is never less than the true stretch, so it serves as a
        // bound.
        if (std::fabs(norm - 1) > 1e-4) {
            const TMat4 r = QuatMatrix(q);
            turn = 0;
            for (int axis = 0; axis < 3; ++axis)
                for (int i = 0; i < 3; ++i) turn += double(r.m[axis * 4 + i]) * r.m[axis * 4 + i];
            turn = std::sqrt(turn);
        }
        // The farthest place and the largest scale over all keys are taken, even when they do not
        // occur at one time. That can only make the bound larger, which is the harmless side.
        for (const TJoint::TKey& key : joint.m_Keys) {
            if (key.m_Flags & 1) offset = std::max(offset, double(key.m_Position.Length()));
            if (key.m_Flags & 2) scale = std::max(scale, longest(key.m_Scale));
        }
        turn = std::max(turn, 1.001);
        const double upStretch = joint.m_Parent >= 0 ? stretch[size_t(joint.m_Parent)] : 1;
        const double upPlace = joint.m_Parent >= 0 ? place[size_t(joint.m_Parent)] : 0;
        // A parent that can be 2 away with a stretch of 1, and an offset of up to 3, put this
        // joint at most about 5 away. The factors slightly above 1 cover rounding in the float
        // matrices.
        place[j] = upPlace + upStretch * offset * 1.001;
        stretch[j] = upStretch * turn * scale * 1.001;
        // Numbers that are not finite make the reach -1, and the loop's own condition then ends
        // the work.
        reach = std::isfinite(place[j]) && std::isfinite(stretch[j]) ? std::max(reach, place[j]) : -1;
    }
    m_JointReach = float(reach >= 0 ? reach * 1.001 : -1);
    m_JointReachOf = m_Version;
    m_JointReachMade = true;
    return m_JointReach;
}

void TMeshData::PoseJoint(float frame, int joint, std::vector<TMat4>& out, std::vector<char>& made) const
{
    // The caller gives both lists at the size of the joints, with made telling which matrices are
    // good for this frame. The call climbs to the nearest ancestor already made and fills in the
    // chain on the way back.
    const TJoint& j = m_Joints[size_t(joint)];
    // Pose reads a parent listed after its child before making it: such a mesh is posed whole.
    if (j.m_Parent >= joint) {
        Pose(frame, out);
        made.assign(m_Joints.size(), 1);
        return;
    }
    if (j.m_Parent >= 0 && !made[size_t(j.m_Parent)]) {
        PoseJoint(frame, j.m_Parent, out, made);
        // An ancestor may have posed the whole mesh, this joint included. Then nothing is left to
        // do.
        if (made[size_t(joint)]) return;
    }
    TMat4 local = JointLocal(j, frame);
    out[size_t(joint)] = j.m_Parent >= 0 ? out[size_t(j.m_Parent)] * local : local;
    made[size_t(joint)] = 1;
}

#if defined(__SSE__)
namespace {

// v + the first three lanes of a, as TVec3's sum makes it.
inline void AddToVec3(TVec3& v, __m128 a)
{
    const __m128 sum = _mm_add_ps(_mm_setr_ps(v.x, v.y, v.z, 0), a);
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, sum);
    v = {lanes[0], lanes[1], lanes[2]};
}

} // namespace
#endif

void TMeshData::Skin(float frame, std::vector<std::vector<TVertex>>& out, const std::vector<TMat4>* given,
                     bool restKept) const
{
    // Without keys no joint moves from its bind pose, so the vertices can be given out as they
    // were read.
    bool animated = false;
    for (const TJoint& joint : m_Joints) animated = animated || !joint.m_Keys.empty();
    // The caller's word that the rest of each vertex is already right is taken only if the lists
    // have the mesh's shape. Then the colours and texture coordinates are left alone and just
    // places and normals are written anew.
    restKept = restKept && animated && out.size() == m_Surfaces.size();
    for (size_t s = 0; s < m_Surfaces.size() && restKept; ++s)
        restKept = out[s].size() == m_Surfaces[s].m_Vertices.size();
    if (!restKept) {
        out.resize(m_Surfaces.size());
        for (size_t s = 0; s < m_Surfaces.size(); ++s) out[s] = m_Surfaces[s].m_Vertices;
    }
    if (!animated) return;
    std::vector<TMat4> made;
    // A caller that has the pose for this frame passes it in, and it is then not made a second
    // time.
    if (!given) Pose(frame, made);
    const std::vector<TMat4>& pose = given ? *given : made;
    for (size_t s = 0; s < m_Surfaces.size(); ++s) {
        // The joints below add their shares to each vertex, so the sums must start from zero and
        // not from the bind place.
        for (TVertex& v : out[s]) v.m_Position = {0, 0, 0}, v.m_Normal = {0, 0, 0};
    }
    for (size_t j = 0; j < m_Joints.size(); ++j) {
        if (m_Joints[j].m_Weights.empty()) continue;
        // Takes a vertex from its place at rest into the joint's space and out again through the
        // joint's present pose. Two joints with weights 0.5 that move a vertex to x 2 and x 4 put
        // it at 3.
        TMat4 skin = pose[j] * m_InverseBind[j];
#if defined(__SSE__)
        // TMat4::Point and Vector on x, y and z at once, each lane summed in their order.
        const __m128 c0 = _mm_loadu_ps(&skin.m[0]), c1 = _mm_loadu_ps(&skin.m[4]), c2 = _mm_loadu_ps(&skin.m[8]),
                     c3 = _mm_loadu_ps(&skin.m[12]);
        for (const TJoint::TWeight& w : m_Joints[j].m_Weights) {
            const TVertex& bind = m_Surfaces[size_t(w.m_Surface)].m_Vertices[size_t(w.m_Vertex)];
            TVertex& v = out[size_t(w.m_Surface)][size_t(w.m_Vertex)];
            const __m128 weight = _mm_set1_ps(w.m_Weight);
            const TVec3 &p = bind.m_Position, &n = bind.m_Normal;
            const __m128 point = _mm_add_ps(
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(p.x), c0), _mm_mul_ps(_mm_set1_ps(p.y), c1)),
                           _mm_mul_ps(_mm_set1_ps(p.z), c2)),
                c3);
            const __m128 vector =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(n.x), c0), _mm_mul_ps(_mm_set1_ps(n.y), c1)),
                           _mm_mul_ps(_mm_set1_ps(n.z), c2));
            AddToVec3(v.m_Position, _mm_mul_ps(point, weight));
            AddToVec3(v.m_Normal, _mm_mul_ps(vector, weight));
        }
#else
        for (const TJoint::TWeight& w : m_Joints[j].m_Weights) {
            const TVertex& bind = m_Surfaces[size_t(w.m_Surface)].m_Vertices[size_t(w.m_Vertex)];
            TVertex& v = out[size_t(w.m_Surface)][size_t(w.m_Vertex)];
            v.m_Position = v.m_Position + skin.Point(bind.m_Position) * w.m_Weight;
            v.m_Normal = v.m_Normal + skin.Vector(bind.m_Normal) * w.m_Weight;
        }
#endif
    }
    for (size_t s = 0; s < m_Surfaces.size(); ++s) {
        // A weighted sum of normals that point different ways is shorter than 1, so the length is
        // restored after the last joint.
        for (TVertex& v : out[s]) v.m_Normal = v.m_Normal.Normalised();
    }
}

// ---- internals shared with the renderer ----

const std::vector<TEntity*>& SceneEntities() { return Registry(); }

namespace {

// The count of world matrices made, used as stamps. A stamp is not given twice, so the same stamp
// means the same matrix whichever entity it belongs to, and 0 means none has been made.
uint64_t gWorldStamps = 0;

[[gnu::noinline]] const TMat4& CachedWorldWalked(const TEntity& entity);
[[gnu::noinline]] const TMat4& TopWorld(const TEntity& entity, TEntity::TWorldCache& cache);

// A top entity that moved or turned since it was last read is made without the walk up and the lock.
[[gnu::noinline]] const TMat4& WorldMadeAgain(const TEntity& entity)
{
    // A joint hangs on its owner even when it has no parent, so it is not treated as a top entity.
    if (entity.m_Kind != TEntity::JOINT && entity.m_Parent.expired()) return TopWorld(entity, entity.m_WorldCache);
    return CachedWorldWalked(entity);
}

// The entity's world matrix, made again only when what it is made of has changed since the last reading. A
// top entity as it was when last read answers at once.
inline const TMat4& CachedWorld(const TEntity& entity)
{
    if (HeldTopWorldPlace(entity)) return entity.m_WorldCache.m_World;
    return WorldMadeAgain(entity);
}

// TMat4() * m as the product makes it. Each sum of a column holds one term of m among zeros, so it is m's
// element with -0 made +0, while the column is finite (0 times infinity is no zero).
TMat4 IdentityTimes(const TMat4& m)
{
    TMat4 r;
    for (int col = 0; col < 4; ++col) {
        const float* c = &m.m[col * 4];
        if (std::isfinite(c[0]) && std::isfinite(c[1]) && std::isfinite(c[2]) && std::isfinite(c[3])) {
            for (int row = 0; row < 4; ++row) r.m[col * 4 + row] = c[row] + 0.0f;
            continue;
        }
        // A column with an infinity or NaN takes the full sum, because zero times infinity gives
        // NaN and spreads over the column. Adding 0 alone would not copy that.
        const TMat4 identity;
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += identity.m[k * 4 + row] * c[k];
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

bool SameBits(float a, float b)
{
    // The bits are compared because == would call -0 and 0 equal and a NaN different from itself.
    // The first could hide a change, and the second would have the matrix made again at each
    // reading.
    uint32_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// m made IdentityTimes(m) in place.
void MadeIdentityTimes(TMat4& m)
{
    uint32_t bits[16];
    std::memcpy(bits, m.m, sizeof bits);
    uint32_t finite = 1;
    // An exponent with all bits set marks an infinity or NaN. The sixteen elements are gathered
    // into one answer, and the short path below is good only if none of them has it.
    for (const uint32_t b : bits) finite &= uint32_t((b & 0x7F800000u) != 0x7F800000u);
    if (!finite) {
        m = IdentityTimes(m);
        return;
    }
    for (float& element : m.m) element = element + 0.0f;
}

// The world matrix of an entity with no parent, as the walk below makes it for one: kept while its place,
// turn and scale are bit for bit those it was made of, its place column alone made again when only the place
// moved.
[[gnu::noinline]] const TMat4& TopWorld(const TEntity& entity, TEntity::TWorldCache& cache)
{
    // The nine numbers the matrix was made of: place in 0 to 2, pitch, yaw and roll in 3 to 5,
    // scale in 6 to 8. The walk below uses the same layout for an entity that is not a joint.
    float* key = cache.m_Key;
    // Made as a top entity's, the kept matrix has no parent, owner or mesh and its stamp is set.
    const bool turnKept = cache.m_Top && SameBits(key[3], entity.m_Pitch) && SameBits(key[4], entity.m_Yaw) &&
                          SameBits(key[5], entity.m_Roll) && SameBits(key[6], entity.m_Scale.x) &&
                          SameBits(key[7], entity.m_Scale.y) && SameBits(key[8], entity.m_Scale.z);
    const TVec3& place = entity.m_Position;
    if (turnKept && cache.m_Index == entity.m_JointIndex && SameBits(key[0], place.x) && SameBits(key[1], place.y) &&
        SameBits(key[2], place.z)) {
        // Something counted a change but the numbers came out the same. The matrix and its stamp
        // stay, so what was built on them holds, and the count is noted for the quick test next
        // time.
        cache.m_LocalOf = entity.m_LocalChanges;
        return cache.m_World;
    }
    if (turnKept) {
        float* column = &cache.m_World.m[12];
        if (std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z)) {
            // IdentityTimes of the place column alone: each element with -0 made +0.
            column[0] = place.x + 0.0f, column[1] = place.y + 0.0f, column[2] = place.z + 0.0f, column[3] = 1.0f;
        } else {
            TMat4 moved;
            moved.m[12] = place.x, moved.m[13] = place.y, moved.m[14] = place.z;
            moved = IdentityTimes(moved);
            std::memcpy(column, &moved.m[12], 4 * sizeof(float));
        }
    } else {
        cache.m_World = LocalMatrix(entity);
        MadeIdentityTimes(cache.m_World);
        // This is the stamp the matrix is about to get below. A later move without a turn raises
        // m_Stamp and leaves this one, which is how Angles knows that its kept angles are still
        // good.
        cache.m_TurnStamp = gWorldStamps + 1;
        key[3] = entity.m_Pitch, key[4] = entity.m_Yaw, key[5] = entity.m_Roll;
        key[6] = entity.m_Scale.x, key[7] = entity.m_Scale.y, key[8] = entity.m_Scale.z;
    }
    key[0] = place.x, key[1] = place.y, key[2] = place.z;
    // The new stamp is how children, joints and collision triangles learn that the matrix they
    // were built on has changed.
    cache.m_Stamp = ++gWorldStamps;
    // The fields the walk compares are set to what an entity without a parent has, so that if it
    // gets one later the comparison there fails and the matrix is made anew.
    cache.m_Up = nullptr;
    cache.m_UpStamp = 0;
    cache.m_Mesh = nullptr;
    cache.m_Version = 0;
    cache.m_Index = entity.m_JointIndex;
    cache.m_Top = true;
    cache.m_LocalOf = entity.m_LocalChanges;
    return cache.m_World;
}

[[gnu::noinline]] const TMat4& CachedWorldWalked(const TEntity& entity)
{
    TEntity::TWorldCache& cache = entity.m_WorldCache;
    const bool joint = entity.m_Kind == TEntity::JOINT;
    if (!joint && entity.m_Parent.expired()) return TopWorld(entity, cache);
    // A joint is placed by its owner and the pose of the owner's mesh, other entities by their
    // parent. The lock keeps that entity alive while its matrix is read.
    const TEntityPtr up = joint ? entity.m_Owner.lock() : entity.m_Parent.lock();
    // The one above is brought up to date first, which may climb to the top of the tree. Its stamp
    // is meaningful only after that.
    const TMat4* upWorld = up ? &CachedWorld(*up) : nullptr;
    const uint64_t upStamp = up ? up->m_WorldCache.m_Stamp : 0;
    float key[9] = {};
    const TMeshData* mesh = nullptr;
    int version = 0;
    if (joint) {
        if (up) {
            // A joint has no place of its own. What can move it is the owner's matrix, frame, mesh
            // and mesh version, so those are compared instead.
            key[0] = up->m_PoseFrame;
            mesh = up->m_Mesh.get();
            version = mesh ? mesh->m_Version : 0;
        }
    } else {
        const float local[9] = {entity.m_Position.x, entity.m_Position.y, entity.m_Position.z,
                                entity.m_Pitch,      entity.m_Yaw,        entity.m_Roll,
                                entity.m_Scale.x,    entity.m_Scale.y,    entity.m_Scale.z};
        std::memcpy(key, local, sizeof key);
    }
    // Compared bit for bit: -0 and 0 may not turn out the same.
    if (cache.m_Stamp != 0 && cache.m_Up == up.get() && cache.m_UpStamp == upStamp &&
        std::memcmp(cache.m_Key, key, sizeof key) == 0 && cache.m_Mesh == mesh && cache.m_Version == version &&
        cache.m_Index == entity.m_JointIndex) {
        cache.m_LocalOf = entity.m_LocalChanges;
        return cache.m_World;
    }
    if (!joint && !up && cache.m_Top && std::memcmp(cache.m_Key + 3, key + 3, 6 * sizeof(float)) == 0) {
        // A top entity moved but not turned or scaled: a product's column is made of the same column of the
        // right-hand matrix alone, so only the place column is made again, as the whole product makes it.
        if (std::isfinite(key[0]) && std::isfinite(key[1]) && std::isfinite(key[2])) {
            // IdentityTimes of the place column alone: each element with -0 made +0.
            float* column = &cache.m_World.m[12];
            column[0] = key[0] + 0.0f, column[1] = key[1] + 0.0f, column[2] = key[2] + 0.0f, column[3] = 1.0f;
        } else {
            TMat4 place;
            place.m[12] = key[0], place.m[13] = key[1], place.m[14] = key[2];
            const TMat4 moved = IdentityTimes(place);
            std::memcpy(&cache.m_World.m[12], &moved.m[12], 4 * sizeof(float));
        }
    } else {
        // A joint whose owner is gone falls back to the identity.
        if (joint) cache.m_World = up ? *upWorld * JointMatrix(entity) : TMat4();
        else if (up) cache.m_World = *upWorld * LocalMatrix(entity);
        else {
            cache.m_World = LocalMatrix(entity);
            MadeIdentityTimes(cache.m_World);
        }
        cache.m_TurnStamp = gWorldStamps + 1;
    }
    cache.m_Stamp = ++gWorldStamps;
    // Kept for comparing and not for use. A new entity at the address of an old one is still told
    // apart, as its matrix has another stamp.
    cache.m_Up = up.get();
    cache.m_UpStamp = upStamp;
    std::memcpy(cache.m_Key, key, sizeof key);
    cache.m_Mesh = mesh;
    cache.m_Version = version;
    cache.m_Index = entity.m_JointIndex;
    cache.m_Top = !joint && !up;
    cache.m_LocalOf = entity.m_LocalChanges;
    return cache.m_World;
}

} // namespace

TMat4 WorldMatrix(const TEntity& entity) { return CachedWorld(entity); }

bool ShownInWorld(const TEntity& entity)
{
    // Hiding or freeing an entity takes everything below it out of sight, though the children keep
    // their own flags and come back with it.
    if (entity.m_Hidden || entity.m_Freed) return false;
    if (entity.m_Parent.expired()) return true;
    TEntityPtr parent = entity.m_Parent.lock();
    return parent ? ShownInWorld(*parent) : true;
}

const std::vector<std::vector<TVertex>>& PosedVertices(TEntity& entity, const std::vector<TMat4>* pose)
{
    // The vertices are made again when the frame or the mesh version differs from those they were
    // made for. The pose, when given, has to be that of the entity's present frame. The entity
    // must have a mesh, and the reference shows the newest pose after the next call.
    if (entity.m_SkinnedFrame != entity.m_PoseFrame || entity.m_SkinnedVersion != entity.m_Mesh->m_Version) {
        // The same mesh at the same version keeps its colours and texture places; m_SkinnedVersion is of the
        // mesh the entity showed, so a mesh swapped for another starts at -1 again.
        entity.m_Mesh->Skin(entity.m_PoseFrame, entity.m_Skinned, pose,
                            entity.m_SkinnedVersion == entity.m_Mesh->m_Version);
        entity.m_SkinnedFrame = entity.m_PoseFrame;
        entity.m_SkinnedVersion = entity.m_Mesh->m_Version;
    }
    return entity.m_Skinned;
}

// The scale is taken out first, so a scaled camera or parent does not shrink or enlarge what the
// camera sees.
TMat4 ViewMatrix(const TEntity& camera) { return Unscaled(WorldMatrix(camera)).Inverse(); }

void CameraRect(const TEntity& camera, int& x, int& y, int& width, int& height)
{
    // A viewport set by CameraViewport wins. Otherwise the view fills the window, or 800 by 600
    // when there is no window to measure, so projection and picking also give answers without one.
    if (camera.m_ViewSet) {
        x = camera.m_ViewX, y = camera.m_ViewY, width = camera.m_ViewW, height = camera.m_ViewH;
        return;
    }
    x = y = 0;
    width = GraphicsWidth() > 0 ? GraphicsWidth() : 800;
    height = GraphicsHeight() > 0 ? GraphicsHeight() : 600;
}

void SceneAmbient(float& red, float& green, float& blue)
{
    red = gAmbient[0], green = gAmbient[1], blue = gAmbient[2];
}

// ---- the kit ----

bool CheckB3D(std::string_view bytes, TB3DSummary& summary)
{
    // Started afresh, since the checks use the counts in the summary and an old error text would
    // keep the new one out.
    summary = TB3DSummary();
    TB3DReader reader(bytes, summary);
    return reader.Check();
}

TMeshDataPtr ReadB3D(std::string_view bytes, const std::string& folder, TB3DSummary& summary)
{
    // Nothing is parsed from bytes that failed. The summary is filled in either case, with the
    // reason or the counts.
    if (!CheckB3D(bytes, summary)) return nullptr;
    TB3DParser parser(bytes, folder);
    return parser.Parse();
}

TTexture::~TTexture()
{
    irr::IrrlichtDevice* device = GraphicsDevice();
    // The generation tells whether the device texture belongs to the device now in use. One made
    // for an earlier device is not handed to this one to release.
    if (m_Texture && device && m_Generation == GraphicsGeneration()) ReleaseDeviceTexture(m_Texture);
}

// Each entity enters the registry on being made, however it is made, and the destructor takes it
// out again. That is what keeps the registry's plain pointers good.
TEntity::TEntity() { Register(*this); }

TEntity::~TEntity() { Unregister(*this); }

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
    // The mask goes on before the device texture is made, so that the transparent pixels are part
    // of it.
    if (flags & TEXTURE_MASKED) Mask(*pixmap);
    auto texture = std::make_shared<TTexture>();
    texture->m_File = path;
    texture->m_Flags = flags;
    texture->m_Width = pixmap->Width();
    texture->m_Height = pixmap->Height();
    texture->m_Pixmap = pixmap;
    // Without a graphics device this does nothing. The pixmap stays with the texture, so the
    // device texture can be made when it is first asked for.
    DeviceTexture(*texture);
    return texture;
}

TTexturePtr CreateTextureFromPixmap(const TPixmap& pixmap, int flags)
{
    auto texture = std::make_shared<TTexture>();
    texture->m_Flags = flags;
    // A copy, so masking does not touch the caller's pixmap and later changes to that one do not
    // reach the texture.
    texture->m_Pixmap = pixmap.Copy();
    if (flags & TEXTURE_MASKED) Mask(*texture->m_Pixmap);
    texture->m_Width = pixmap.Width();
    texture->m_Height = pixmap.Height();
    DeviceTexture(*texture);
    return texture;
}

TTexturePtr CreateTexture(int width, int height, int flags)
{
    // A width or height below 1 is raised to 1.
    TPixmapPtr pixmap = CreatePixmap(std::max(width, 1), std::max(height, 1));
    return CreateTextureFromPixmap(*pixmap, flags);
}

irr::video::ITexture* DeviceTexture(TTexture& texture)
{
    if (!GraphicsDevice() || !texture.m_Pixmap) return nullptr;
    // Made on the first request, and again from the kept pixmap when the device has been replaced
    // since. Code that draws should therefore ask here and not hold on to the pointer.
    if (!texture.m_Texture || texture.m_Generation != GraphicsGeneration()) {
        texture.m_Texture = CreateDeviceTexture(*texture.m_Pixmap, (texture.m_Flags & TEXTURE_MIPMAPPED) != 0);
        texture.m_Generation = GraphicsGeneration();
    }
    return texture.m_Texture;
}

void SetTexturePixels(const TTexturePtr& texture, const TPixmap& pixmap)
{
    if (!texture) return;
    if (texture->m_Texture && texture->m_Generation == GraphicsGeneration() && GraphicsDevice())
        ReleaseDeviceTexture(texture->m_Texture);
    // Cleared even when nothing was released, because DeviceTexture would otherwise keep a texture
    // with the old pixels.
    texture->m_Texture = nullptr;
    texture->m_Pixmap = pixmap.Copy();
    texture->m_Width = pixmap.Width();
    texture->m_Height = pixmap.Height();
    DeviceTexture(*texture);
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

TBrushPtr CreateBrush(float red, float green, float blue)
{
    auto brush = std::make_shared<TBrush>();
    brush->m_Red = red, brush->m_Green = green, brush->m_Blue = blue;
    return brush;
}

TEntityPtr LoadMesh(const std::string& path, const TEntityPtr& parent) { return LoadModel(path, parent, false); }

TEntityPtr LoadAnimMesh(const std::string& path, const TEntityPtr& parent) { return LoadModel(path, parent, true); }

TEntityPtr LoadSprite(const std::string& path, int flags, const TEntityPtr& parent)
{
    TTexturePtr texture = LoadTexture(path, flags);
    // The picture is loaded before the entity is made, so a failure leaves no empty sprite in the
    // scene or under the parent.
    if (!texture) return nullptr;
    TEntityPtr entity = CreateSprite(parent);
    entity->m_Name = StripDir(path);
    entity->m_Texture = texture;
    return entity;
}

TEntityPtr CreatePivot(const TEntityPtr& parent) { return NewEntity(TEntity::PIVOT, parent); }

TEntityPtr CreateMesh(const TEntityPtr& parent)
{
    return NewMeshEntity(TEntity::MESH, std::make_shared<TMeshData>(), parent);
}

TEntityPtr CreateCube(const TEntityPtr& parent)
{
    // A cube from -1 to 1 on each axis. The faces share no vertices, 24 in all for 12 triangles,
    // because each corner needs a different normal and texture place for each of its three faces.
    std::vector<TVertex> v;
    std::vector<unsigned> i;
    // Each face seen from outside: top left, top right, bottom right, bottom left.
    Quad(v, i, V(-1, 1, -1, 0, 0, -1, 0, 0), V(1, 1, -1, 0, 0, -1, 1, 0), V(1, -1, -1, 0, 0, -1, 1, 1),
         V(-1, -1, -1, 0, 0, -1, 0, 1));
    Quad(v, i, V(1, 1, 1, 0, 0, 1, 0, 0), V(-1, 1, 1, 0, 0, 1, 1, 0), V(-1, -1, 1, 0, 0, 1, 1, 1),
         V(1, -1, 1, 0, 0, 1, 0, 1));
    Quad(v, i, V(-1, 1, 1, -1, 0, 0, 0, 0), V(-1, 1, -1, -1, 0, 0, 1, 0), V(-1, -1, -1, -1, 0, 0, 1, 1),
         V(-1, -1, 1, -1, 0, 0, 0, 1));
    Quad(v, i, V(1, 1, -1, 1, 0, 0, 0, 0), V(1, 1, 1, 1, 0, 0, 1, 0), V(1, -1, 1, 1, 0, 0, 1, 1),
         V(1, -1, -1, 1, 0, 0, 0, 1));
    Quad(v, i, V(-1, 1, 1, 0, 1, 0, 0, 0), V(1, 1, 1, 0, 1, 0, 1, 0), V(1, 1, -1, 0, 1, 0, 1, 1),
         V(-1, 1, -1, 0, 1, 0, 0, 1));
    Quad(v, i, V(-1, -1, -1, 0, -1, 0, 0, 0), V(1, -1, -1, 0, -1, 0, 1, 0), V(1, -1, 1, 0, -1, 0, 1, 1),
         V(-1, -1, 1, 0, -1, 0, 0, 1));
    TEntityPtr entity = NewMeshEntity(TEntity::MESH, Primitive(v, i), parent);
    entity->m_Name = "Cube";
    return entity;
}

namespace {

// A ring solid around y from radius r0 at y 1 to r1 at y -1, with caps when solid.
TEntityPtr Lathe(int segments, bool solid, float top, float bottom, const TEntityPtr& parent)
{
    segments = std::clamp(segments, 3, 100);
    std::vector<TVertex> v;
    std::vector<unsigned> i;
    // How far the normal tilts up or down. The solid is 2 high, so a cone going from radius 0 to 1
    // gets 0.5, and a cylinder with equal radii gets 0 and level normals.
    const float slope = (bottom - top) / 2;
    for (int s = 0; s < segments; ++s) {
        float a0 = 360.0f * s / segments, a1 = 360.0f * (s + 1) / segments;
        float c0 = std::cos(Rad(a0)), s0 = std::sin(Rad(a0)), c1 = std::cos(Rad(a1)), s1 = std::sin(Rad(a1));
        float u0 = float(s) / segments, u1 = float(s + 1) / segments;
        TVec3 n0 = TVec3(c0, slope, s0).Normalised(), n1 = TVec3(c1, slope, s1).Normalised();
        // Seen from outside, the angle grows to the right.
        Quad(v, i, V(c0 * top, 1, s0 * top, n0.x, n0.y, n0.z, u0, 0), V(c1 * top, 1, s1 * top, n1.x, n1.y, n1.z, u1, 0),
             V(c1 * bottom, -1, s1 * bottom, n1.x, n1.y, n1.z, u1, 1),
             V(c0 * bottom, -1, s0 * bottom, n0.x, n0.y, n0.z, u0, 1));
    }
    if (solid) {
        for (int cap = 0; cap < 2; ++cap) {
            float r = cap == 0 ? top : bottom;
            // An end with no radius, like the tip of a cone, needs no cap.
            if (r <= 0) continue;
            float y = cap == 0 ? 1.0f : -1.0f;
            unsigned centre = unsigned(v.size());
            v.push_back(V(0, y, 0, 0, y, 0, 0.5f, 0.5f));
            // One rim point more than there are segments: the last repeats the first, so the
            // triangles below can use the next point without wrapping round. With 8 segments a cap
            // has its centre and 9 rim points.
            for (int s = 0; s <= segments; ++s) {
                float a = 360.0f * s / segments, c = std::cos(Rad(a)), sn = std::sin(Rad(a));
                v.push_back(V(c * r, y, sn * r, 0, y, 0, 0.5f + c / 2, 0.5f + sn / 2));
            }
            for (int s = 0; s < segments; ++s) {
                unsigned a = centre + 1 + unsigned(s), b = a + 1;
                // The two caps are wound opposite ways, because one is seen from above and the
                // other from below.
                if (cap == 0) i.insert(i.end(), {centre, b, a});
                else i.insert(i.end(), {centre, a, b});
            }
        }
    }
    return NewMeshEntity(TEntity::MESH, Primitive(v, i), parent);
}

} // namespace

TEntityPtr CreateCylinder(int segments, int solid, const TEntityPtr& parent)
{
    TEntityPtr entity = Lathe(segments, solid != 0, 1, 1, parent);
    entity->m_Name = "Cylinder";
    return entity;
}

TEntityPtr CreateCone(int segments, int solid, const TEntityPtr& parent)
{
    // A cylinder whose upper radius is 0. The solid flag therefore adds the bottom cap alone.
    TEntityPtr entity = Lathe(segments, solid != 0, 0, 1, parent);
    entity->m_Name = "Cone";
    return entity;
}

TEntityPtr CreateSphere(int segments, const TEntityPtr& parent)
{
    segments = std::clamp(segments, 2, 100);
    // Rings run from pole to pole and sides around. Each ring has a vertex more than sides, so the
    // texture can end at 1 where it began at 0. With 8 segments that makes 9 rows of 17, or 153
    // vertices, and 256 triangles.
    int rings = segments, sides = segments * 2;
    std::vector<TVertex> v;
    std::vector<unsigned> i;
    for (int r = 0; r <= rings; ++r) {
        float polar = 180.0f * r / rings;
        for (int s = 0; s <= sides; ++s) {
            float a = 360.0f * s / sides;
            float x = std::sin(Rad(polar)) * std::cos(Rad(a)), z = std::sin(Rad(polar)) * std::sin(Rad(a));
            float y = std::cos(Rad(polar));
            v.push_back(V(x, y, z, x, y, z, float(s) / sides, float(r) / rings));
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            // The four corners of one patch, a row being sides + 1 long. With 16 sides, r = 1 and
            // s = 2 give a = 19, b = 20, and c = 36, d = 37 on the next ring.
            unsigned a = unsigned(r * (sides + 1) + s), b = a + 1, c = a + unsigned(sides + 1), d = c + 1;
            i.insert(i.end(), {a, b, d, a, d, c});
        }
    }
    TEntityPtr entity = NewMeshEntity(TEntity::MESH, Primitive(v, i), parent);
    entity->m_Name = "Sphere";
    return entity;
}

TEntityPtr CreatePlane(int divisions, const TEntityPtr& parent)
{
    divisions = std::clamp(divisions, 1, 64);
    std::vector<TVertex> v;
    std::vector<unsigned> i;
    for (int z = 0; z < divisions; ++z) {
        for (int x = 0; x < divisions; ++x) {
            // The plane spans -1 to 1 and the divisions share it out: with 4, the first strip runs
            // from -1 to -0.5. The texture is laid once over the whole plane, not once for each
            // quad.
            float x0 = -1 + 2.0f * x / divisions, x1 = -1 + 2.0f * (x + 1) / divisions;
            float z0 = -1 + 2.0f * z / divisions, z1 = -1 + 2.0f * (z + 1) / divisions;
            Quad(v, i, V(x0, 0, z1, 0, 1, 0, (x0 + 1) / 2, (1 - z1) / 2), V(x1, 0, z1, 0, 1, 0, (x1 + 1) / 2, (1 - z1) / 2),
                 V(x1, 0, z0, 0, 1, 0, (x1 + 1) / 2, (1 - z0) / 2), V(x0, 0, z0, 0, 1, 0, (x0 + 1) / 2, (1 - z0) / 2));
        }
    }
    TEntityPtr entity = NewMeshEntity(TEntity::MESH, Primitive(v, i), parent);
    entity->m_Name = "Plane";
    return entity;
}

TEntityPtr CreateSprite(const TEntityPtr& parent)
{
    TEntityPtr entity = NewEntity(TEntity::SPRITE, parent);
    // Each sprite made here gets its own marker, while CopyInto passes the same one on to copies.
    // Sprites copied from one another can be known by it.
    entity->m_SpriteBatch = std::make_shared<int>(0);
    // A sprite has no mesh to count, so the numbers of a single quad are entered directly.
    entity->m_Surfaces = 1;
    entity->m_Vertices = 4;
    entity->m_Triangles = 2;
    return entity;
}

TEntityPtr CreateCamera(const TEntityPtr& parent) { return NewEntity(TEntity::CAMERA, parent); }

TEntityPtr CreateLight(int type, const TEntityPtr& parent)
{
    TEntityPtr entity = NewEntity(TEntity::LIGHT, parent);
    entity->m_LightType = type;
    return entity;
}

TEntityPtr CopyEntity(const TEntityPtr& entity, const TEntityPtr& parent)
{
    if (!entity) return nullptr;
    return CopyTree(*entity, parent);
}

void FreeEntity(const TEntityPtr& entity)
{
    if (!entity) return;
    if (TEntityPtr parent = entity->m_Parent.lock()) {
        auto& siblings = parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), entity), siblings.end());
    }
    // Cut loose from the parent before the branch is freed, so that a handle still held no longer
    // leads into the living tree.
    entity->m_Parent.reset();
    LocalChanged(*entity);
    FreeTree(*entity);
}

// Textures live while anything holds them; freeing one holder's reference never blanks another's.
void FreeTexture(const TTexturePtr& /*texture*/) {}

void ClearWorld()
{
    for (TEntity* entity : std::vector<TEntity*>(Registry())) {
        entity->m_Children.clear();
        entity->m_Freed = true;
        entity->m_Hidden = true;
        Unregister(*entity);
    }
    gRules.clear();
    ++StepLists().m_Typings;
}

int CountEntities() { return int(Registry().size()); }

// ---- surfaces ----

int CreateSurface(const TEntityPtr& mesh, const TBrushPtr& brush)
{
    if (!mesh || !mesh->m_Mesh) return 0;
    TSurface surface;
    // The brush is copied into the surface; changing the brush afterwards does not repaint it.
    if (brush) surface.m_Brush = *brush;
    mesh->m_Mesh->m_Surfaces.push_back(surface);
    MeshChanged(*mesh);
    // The count after adding is also the number of the new surface, since surfaces count from 1.
    // An entity without a mesh gives 0.
    return int(mesh->m_Mesh->m_Surfaces.size());
}

int CountSurfaces(const TEntityPtr& mesh) { return mesh && mesh->m_Mesh ? int(mesh->m_Mesh->m_Surfaces.size()) : 0; }

int AddVertex(const TEntityPtr& mesh, int surface, float x, float y, float z, float u, float v)
{
    TSurface* s = Surface(mesh, surface);
    if (!s) return -1;
    // The normal points straight up until UpdateNormals works out the real ones from the
    // triangles.
    s->m_Vertices.push_back(V(x, y, z, 0, 1, 0, u, v));
    MeshChanged(*mesh);
    // Vertices count from 0, unlike surfaces, so the first one added returns 0 and -1 is free to
    // mean failure.
    return int(s->m_Vertices.size()) - 1;
}

int AddTriangle(const TEntityPtr& mesh, int surface, int v0, int v1, int v2)
{
    TSurface* s = Surface(mesh, surface);
    int count = s ? int(s->m_Vertices.size()) : 0;
    // The three vertices must exist already: with three in the surface, 0 to 2 pass and 3 is
    // refused. Code that later follows the indices does so without testing them.
    if (!s || v0 < 0 || v1 < 0 || v2 < 0 || v0 >= count || v1 >= count || v2 >= count) return -1;
    s->m_Indices.insert(s->m_Indices.end(), {unsigned(v0), unsigned(v1), unsigned(v2)});
    MeshChanged(*mesh);
    return int(s->m_Indices.size() / 3) - 1;
}

int CountVertices(const TEntityPtr& mesh, int surface)
{
    TSurface* s = Surface(mesh, surface);
    return s ? int(s->m_Vertices.size()) : 0;
}

int CountTriangles(const TEntityPtr& mesh, int surface)
{
    TSurface* s = Surface(mesh, surface);
    return s ? int(s->m_Indices.size() / 3) : 0;
}

void VertexColour(const TEntityPtr& mesh, int surface, int vertex, float red, float green, float blue, float alpha)
{
    TSurface* s = Surface(mesh, surface);
    if (!s || vertex < 0 || vertex >= int(s->m_Vertices.size())) return;
    TVertex& v = s->m_Vertices[size_t(vertex)];
    // The colour comes in as 0 to 255 and is stored as 0 to 1; the alpha is 0 to 1 already.
    v.m_Red = red / 255, v.m_Green = green / 255, v.m_Blue = blue / 255, v.m_Alpha = alpha;
    MeshChanged(*mesh);
}

void PaintSurface(const TEntityPtr& mesh, int surface, const TBrushPtr& brush)
{
    TSurface* s = Surface(mesh, surface);
    if (!s || !brush) return;
    s->m_Brush = *brush;
    MeshChanged(*mesh);
}

void PaintMesh(const TEntityPtr& mesh, const TBrushPtr& brush)
{
    if (!mesh || !mesh->m_Mesh || !brush) return;
    // Writes into the mesh, so entities that share it are repainted too. PaintEntity changes a
    // single entity and leaves the mesh alone.
    for (TSurface& s : mesh->m_Mesh->m_Surfaces) s.m_Brush = *brush;
    MeshChanged(*mesh);
}

void PaintEntity(const TEntityPtr& entity, const TBrushPtr& brush)
{
    if (!entity || !brush) return;
    entity->m_Red = brush->m_Red, entity->m_Green = brush->m_Green, entity->m_Blue = brush->m_Blue;
    entity->m_Alpha = brush->m_Alpha;
    entity->m_Shininess = brush->m_Shininess;
    entity->m_FX = brush->m_FX;
    // A brush with blend 0 leaves the entity's own blend in place.
    if (brush->m_Blend) entity->m_Blend = brush->m_Blend;
    entity->m_Painted = true;
    // The layers go first, so that a brush with fewer textures does not leave some of the old ones
    // behind.
    entity->m_Layers.clear();
    for (int layer = 0; layer < 8; ++layer) {
        if (TTexturePtr texture = brush->Layer(layer)) EntityTexture(entity, texture, 0, layer);
    }
}

void UpdateNormals(const TEntityPtr& mesh)
{
    if (!mesh || !mesh->m_Mesh) return;
    for (TSurface& s : mesh->m_Mesh->m_Surfaces) {
        std::vector<TVec3> sum(s.m_Vertices.size());
        for (size_t i = 0; i + 2 < s.m_Indices.size(); i += 3) {
            const TVec3& a = s.m_Vertices[s.m_Indices[i]].m_Position;
            const TVec3& b = s.m_Vertices[s.m_Indices[i + 1]].m_Position;
            const TVec3& c = s.m_Vertices[s.m_Indices[i + 2]].m_Position;
            // Left at its full length, which is twice the triangle's area, so large triangles turn
            // a shared normal more than small ones.
            TVec3 n = (b - a).Cross(c - a);
            for (int k = 0; k < 3; ++k) sum[s.m_Indices[i + size_t(k)]] = sum[s.m_Indices[i + size_t(k)]] + n;
        }
        // Vertices in one place share a normal, so seams do not show.
        for (size_t a = 0; a < s.m_Vertices.size(); ++a) {
            TVec3 n = sum[a];
            // Compares each vertex with all the others of its surface, so the time grows with the
            // square of their number. Vertices of other surfaces are not joined.
            for (size_t b = 0; b < s.m_Vertices.size(); ++b) {
                if (b != a && (s.m_Vertices[b].m_Position - s.m_Vertices[a].m_Position).Length() < 1e-5f)
                    n = n + sum[b];
            }
            // A vertex that no triangle uses, or whose normals cancel out, keeps the normal it
            // had.
            if (n.Length() > 0) s.m_Vertices[a].m_Normal = n.Normalised();
        }
    }
    MeshChanged(*mesh);
}

void FlipMesh(const TEntityPtr& mesh)
{
    if (!mesh || !mesh->m_Mesh) return;
    for (TSurface& s : mesh->m_Mesh->m_Surfaces) {
        // Swapping two corners reverses the winding and so the side that counts as the front. The
        // normals are turned round with it, as lighting would otherwise still treat the old side
        // as the outside.
        for (size_t i = 0; i + 2 < s.m_Indices.size(); i += 3) std::swap(s.m_Indices[i + 1], s.m_Indices[i + 2]);
        for (TVertex& v : s.m_Vertices) v.m_Normal = v.m_Normal * -1;
    }
    MeshChanged(*mesh);
}

namespace {

void TransformMesh(const TEntityPtr& mesh, const TMat4& matrix)
{
    if (!mesh || !mesh->m_Mesh) return;
    // Normals take the turn without the scale and are brought back to length 1 after it.
    TMat4 normals = Unscaled(matrix);
    for (TSurface& s : mesh->m_Mesh->m_Surfaces) {
        for (TVertex& v : s.m_Vertices) {
            // The change is written into the vertices for good and shows on each entity that
            // shares the mesh. The entity's own place, turn and scale stay as they were.
            v.m_Position = matrix.Point(v.m_Position);
            v.m_Normal = normals.Vector(v.m_Normal).Normalised();
        }
    }
    MeshChanged(*mesh);
}

} // namespace

void ScaleMesh(const TEntityPtr& mesh, float x, float y, float z)
{
    TransformMesh(mesh, Compose({}, TMat4(), {x, y, z}));
}

void PositionMesh(const TEntityPtr& mesh, float x, float y, float z)
{
    TransformMesh(mesh, Compose({x, y, z}, TMat4(), {1, 1, 1}));
}

void RotateMesh(const TEntityPtr& mesh, float pitch, float yaw, float roll)
{
    TransformMesh(mesh, Rotation(pitch, yaw, roll));
}

float MeshWidth(const TEntityPtr& mesh)
{
    // Measured on the mesh's own vertices, so the entity's scale and turn do not count. It walks
    // the vertices on each call.
    return mesh && mesh->m_Mesh ? mesh->m_Mesh->Max().x - mesh->m_Mesh->Min().x : 0;
}

float MeshHeight(const TEntityPtr& mesh)
{
    return mesh && mesh->m_Mesh ? mesh->m_Mesh->Max().y - mesh->m_Mesh->Min().y : 0;
}

float MeshDepth(const TEntityPtr& mesh)
{
    return mesh && mesh->m_Mesh ? mesh->m_Mesh->Max().z - mesh->m_Mesh->Min().z : 0;
}

// ---- place, turn, scale ----

void PositionEntity(const TEntityPtr& entity, float x, float y, float z, int global)
{
    if (!entity) return;
    // PlaceAtWorld counts the change too. Counting twice is harmless, since the count is only
    // compared for being different.
    if (global) PlaceAtWorld(*entity, {x, y, z});
    else entity->m_Position = {x, y, z};
    LocalChanged(*entity);
}

void MoveEntity(const TEntityPtr& entity, float x, float y, float z)
{
    if (!entity) return;
    TMat4 turn = Rotation(entity->m_Pitch, entity->m_Yaw, entity->m_Roll);
    // The step is taken along the entity's own axes as it is turned now. Its scale does not
    // lengthen it, because the matrix is made from the angles alone.
    entity->m_Position = entity->m_Position + turn.Vector({x, y, z});
    LocalChanged(*entity);
}

void TranslateEntity(const TEntityPtr& entity, float x, float y, float z, int global)
{
    if (!entity) return;
    // The global step follows the world's axes. The other one follows the parent's, so a turned or
    // scaled parent changes where it leads.
    if (global) PlaceAtWorld(*entity, WorldPosition(*entity) + TVec3(x, y, z));
    else entity->m_Position = entity->m_Position + TVec3(x, y, z);
    LocalChanged(*entity);
}

void RotateEntity(const TEntityPtr& entity, float pitch, float yaw, float roll, int global)
{
    if (!entity) return;
    if (global) {
        // Only the parent's turn may take part: its scale would distort the angles read back and
        // its place has no meaning here.
        TMat4 parentTurn = Unscaled(ParentMatrix(*entity));
        parentTurn.m[12] = parentTurn.m[13] = parentTurn.m[14] = 0;
        // Undoes the parent's turn before applying the wanted one. Under a parent with yaw 90,
        // asking for world yaw 90 gives the identity and so a local yaw of 0.
        TMat4 local = parentTurn.Inverse() * Rotation(pitch, yaw, roll);
        RotationAngles(local, entity->m_Pitch, entity->m_Yaw, entity->m_Roll);
    } else {
        entity->m_Pitch = pitch, entity->m_Yaw = yaw, entity->m_Roll = roll;
    }
    LocalChanged(*entity);
}

void TurnEntity(const TEntityPtr& entity, float pitch, float yaw, float roll, int global)
{
    if (!entity) return;
    if (global) {
        // The turn is added to the world angles read back from the matrix and then set as a whole;
        // it is not a turn about the entity's present axes.
        RotateEntity(entity, EntityPitch(entity, 1) + pitch, EntityYaw(entity, 1) + yaw, EntityRoll(entity, 1) + roll,
                     1);
        return;
    }
    entity->m_Pitch += pitch, entity->m_Yaw += yaw, entity->m_Roll += roll;
    LocalChanged(*entity);
}

void PointEntity(const TEntityPtr& entity, const TEntityPtr& target, float roll)
{
    if (!entity || !target) return;
    TVec3 d = WorldPosition(*target) - WorldPosition(*entity);
    float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    // Up is a negative pitch: a target at (0, 5, 5) from the entity gives atan2(-5, 5), which is
    // -45 degrees. A target at (-5, 0, 0) gives pitch 0 and yaw 90.
    float pitch = Deg(std::atan2(-d.y, horizontal));
    float yaw = Deg(std::atan2(-d.x, d.z));
    RotateEntity(entity, pitch, yaw, roll, 1);
}

void ScaleEntity(const TEntityPtr& entity, float x, float y, float z, int /*global*/)
{
    if (!entity) return;
    entity->m_Scale = {x, y, z};
    LocalChanged(*entity);
}

void EntityParent(const TEntityPtr& entity, const TEntityPtr& parent, int global)
{
    if (!entity || entity == parent) return;
    // Taken before the parent changes, as afterwards the old world matrix could not be worked out
    // any more.
    TMat4 world = WorldMatrix(*entity);
    if (TEntityPtr old = entity->m_Parent.lock()) {
        auto& siblings = old->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), entity), siblings.end());
    }
    entity->m_Parent = parent;
    if (parent) parent->m_Children.push_back(entity);
    if (global) {
        // The local matrix that, under the new parent, gives the old world matrix again. Place,
        // scale and angles are then read out of it. Without global the local numbers stay and the
        // entity moves with its new parent.
        TMat4 local = ParentMatrix(*entity).Inverse() * world;
        entity->m_Position = local.Translation();
        entity->m_Scale = {local.Axis(0).Length(), local.Axis(1).Length(), local.Axis(2).Length()};
        RotationAngles(local, entity->m_Pitch, entity->m_Yaw, entity->m_Roll);
    }
    LocalChanged(*entity);
}

TEntityPtr GetParent(const TEntityPtr& entity) { return entity ? entity->m_Parent.lock() : nullptr; }

namespace {

TVec3 Place(const TEntityPtr& entity, int global)
{
    if (!entity) return {};
    if (global) return WorldPosition(*entity);
    // A joint's own fields are not what places it, so its local place comes from the owner's pose.
    if (entity->m_Kind == TEntity::JOINT) return JointMatrix(*entity).Translation();
    return entity->m_Position;
}

void Angles(const TEntityPtr& entity, int global, float& pitch, float& yaw, float& roll)
{
    pitch = yaw = roll = 0;
    if (!entity) return;
    if (global) {
        // The angles are read from the turn and scale columns alone, so they hold while only the place moves.
        const TMat4& world = CachedWorld(*entity);
        TEntity::TWorldCache& cache = entity->m_WorldCache;
        // m_AnglesOf is the turn stamp at which the kept angles were read, and 0 says that none
        // have been. The matrix is fetched above first, since that may change the turn stamp.
        if (cache.m_AnglesOf == 0 || cache.m_AnglesOf != cache.m_TurnStamp) {
            RotationAngles(world, cache.m_Angles[0], cache.m_Angles[1], cache.m_Angles[2]);
            cache.m_AnglesOf = cache.m_TurnStamp;
        }
        pitch = cache.m_Angles[0], yaw = cache.m_Angles[1], roll = cache.m_Angles[2];
        return;
    }
    if (entity->m_Kind == TEntity::JOINT) {
        RotationAngles(JointMatrix(*entity), pitch, yaw, roll);
        return;
    }
    pitch = entity->m_Pitch, yaw = entity->m_Yaw, roll = entity->m_Roll;
}

} // namespace

// A world place is read from the kept matrix, made again first where it must be.
float EntityX(const TEntityPtr& entity, int global)
{
    if (global && entity) return CachedWorld(*entity).m[12];
    return Place(entity, global).x;
}

float EntityY(const TEntityPtr& entity, int global)
{
    if (global && entity) return CachedWorld(*entity).m[13];
    return Place(entity, global).y;
}

float EntityZ(const TEntityPtr& entity, int global)
{
    if (global && entity) return CachedWorld(*entity).m[14];
    return Place(entity, global).z;
}

float EntityPitch(const TEntityPtr& entity, int global)
{
    float p, y, r;
    Angles(entity, global, p, y, r);
    return p;
}

float EntityYaw(const TEntityPtr& entity, int global)
{
    float p, y, r;
    Angles(entity, global, p, y, r);
    return y;
}

void EntityAngles(const TEntityPtr& entity, int global, float& pitch, float& yaw, float& roll)
{
    Angles(entity, global, pitch, yaw, roll);
}

float EntityRoll(const TEntityPtr& entity, int global)
{
    float p, y, r;
    Angles(entity, global, p, y, r);
    return r;
}

float EntityScaleX(const TEntityPtr& entity, int global)
{
    if (!entity) return 0;
    // In the world the scale is the length of the x axis, so the parents' scales are included.
    return global ? WorldMatrix(*entity).Axis(0).Length() : entity->m_Scale.x;
}

float EntityDistance(const TEntityPtr& a, const TEntityPtr& b)
{
    if (!a || !b) return 0;
    return (WorldPosition(*a) - WorldPosition(*b)).Length();
}

bool JointsBeyond(const TEntityPtr& owner, const TEntityPtr& other, float distance)
{
    // To test several distances for one pair, it is cheaper to call BoundJoints once and ask its
    // answer.
    return BoundJoints(owner, other).Beyond(distance);
}

TJointsBound BoundJoints(const TEntityPtr& owner, const TEntityPtr& other)
{
    TJointsBound bound;
    if (!owner || !other || !owner->m_Mesh) return bound;
    const double reach = owner->m_Mesh->JointReach();
    // Written this way round so that NaN is caught along with -1. The bound is then returned as it
    // was made, without a claim.
    if (!(reach >= 0)) return bound;
    const TMat4& world = CachedWorld(*owner);
    // No vector grows under the world turn and scale by more than the root of the largest row sum of the
    // products of its axes (a bound on the largest eigenvalue of that symmetric matrix): for a turn and a
    // scale, their largest scale.
    double stretch = 0;
    // With an even scale of 2, the product of an axis with itself is 4 and those between different
    // axes are 0. The largest sum is 4 and the stretch its root, 2.
    for (int a = 0; a < 3; ++a) {
        double sum = 0;
        for (int b = 0; b < 3; ++b) {
            double dot = 0;
            for (int i = 0; i < 3; ++i) dot += double(world.m[a * 4 + i]) * world.m[b * 4 + i];
            sum += std::fabs(dot);
        }
        stretch = std::max(stretch, sum);
    }
    stretch = std::sqrt(stretch);
    const TVec3 a = world.Translation(), b = WorldPosition(*other);
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
    const double gap = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A margin far above the rounding of the joints' float places and of their measured distance.
    bound.m_Margin = 1e-3 * (1 + a.Length() + b.Length() + stretch * reach);
    bound.m_Known = std::isfinite(gap) && std::isfinite(stretch);
    // The least distance that can lie between the other entity and a joint. With the two 10 apart,
    // a stretch of 2 and a reach of 3, no joint comes nearer than about 4.
    bound.m_Clear = gap - stretch * reach;
    return bound;
}

TMat4 EntityMatrix(const TEntityPtr& entity) { return entity ? WorldMatrix(*entity) : TMat4(); }

const TMat4& KeptEntityMatrix(const TEntityPtr& entity)
{
    // A null handle gets a shared identity to refer to. For an entity the reference leads to its
    // kept matrix, so it is good while the entity lives and shows new numbers once the matrix has
    // been made again.
    static const TMat4 identity;
    return entity ? CachedWorld(*entity) : identity;
}

void TFormPoint(float x, float y, float z, const TEntityPtr& from, const TEntityPtr& to)
{
    // Goes through the world: out of the first entity's space and into the second's. A null on
    // either side stands for the world itself. The result is left for TFormedX, TFormedY and
    // TFormedZ.
    TVec3 world = from ? WorldMatrix(*from).Point({x, y, z}) : TVec3(x, y, z);
    TVec3 out = to ? WorldMatrix(*to).Inverse().Point(world) : world;
    gTFormed[0] = out.x, gTFormed[1] = out.y, gTFormed[2] = out.z;
}

float TFormedX() { return gTFormed[0]; }
float TFormedY() { return gTFormed[1]; }
float TFormedZ() { return gTFormed[2]; }

// ---- names and children ----

void NameEntity(const TEntityPtr& entity, const std::string& name)
{
    if (entity) entity->m_Name = name;
}

std::string EntityName(const TEntityPtr& entity) { return entity ? entity->m_Name : ""; }

int CountChildren(const TEntityPtr& entity) { return entity ? int(entity->m_Children.size()) : 0; }

TEntityPtr GetChild(const TEntityPtr& entity, int index)
{
    // Children count from 1, in the order in which they were attached.
    if (!entity || index < 1 || index > int(entity->m_Children.size())) return nullptr;
    return entity->m_Children[size_t(index - 1)];
}

TEntityPtr FindChild(const TEntityPtr& entity, const std::string& name)
{
    if (!entity) return nullptr;
    // The tree is searched before the joints of the mesh. A joint handed out earlier is a child by
    // then and is found here, so asking twice gives the same entity.
    if (TEntityPtr found = FindIn(entity, name)) return found;
    if (!entity->m_Mesh) return nullptr;
    const auto& joints = entity->m_Mesh->m_Joints;
    for (size_t j = 0; j < joints.size(); ++j) {
        if (!SameName(joints[j].m_Name, name)) continue;
        // A joint becomes an entity when somebody first asks for it. It is made a child of the
        // entity, and it also stores its owner and index, from which its matrix is worked out.
        TEntityPtr joint = NewEntity(TEntity::JOINT, entity);
        joint->m_Name = joints[j].m_Name;
        joint->m_Owner = entity;
        joint->m_JointIndex = int(j);
        LocalChanged(*joint);
        return joint;
    }
    return nullptr;
}

// ---- looks ----

void EntityColour(const TEntityPtr& entity, float red, float green, float blue)
{
    if (!entity) return;
    entity->m_Red = red, entity->m_Green = green, entity->m_Blue = blue;
    entity->m_Painted = true;
}

void EntityAlpha(const TEntityPtr& entity, float alpha)
{
    if (entity) entity->m_Alpha = alpha;
}

void EntityShininess(const TEntityPtr& entity, float shininess)
{
    if (entity) entity->m_Shininess = shininess;
}

void EntityFX(const TEntityPtr& entity, int fx)
{
    if (entity) entity->m_FX = fx;
}

void EntityBlend(const TEntityPtr& entity, int blend)
{
    if (entity) entity->m_Blend = blend;
}

void EntityOrder(const TEntityPtr& entity, int order)
{
    if (entity) entity->m_Order = order;
}

void EntityAutoFade(const TEntityPtr& entity, float nearest, float farthest)
{
    if (entity) entity->m_FadeNear = nearest, entity->m_FadeFar = farthest;
}

void EntityTexture(const TEntityPtr& entity, const TTexturePtr& texture, int frame, int layer)
{
    if (!entity || layer < 0 || layer > 7) return;
    // A sprite keeps its picture in m_Texture; further layers go to the lists as for a mesh.
    if (entity->m_Kind == TEntity::SPRITE && layer == 0) {
        entity->m_Texture = texture;
        return;
    }
    // Both lists grow together, so one index serves the texture and its frame. Setting layer 2
    // first makes three places, of which 0 and 1 hold no texture.
    if (int(entity->m_Layers.size()) <= layer) {
        entity->m_Layers.resize(size_t(layer + 1));
        entity->m_LayerFrames.resize(size_t(layer + 1));
    }
    entity->m_Layers[size_t(layer)] = texture;
    entity->m_LayerFrames[size_t(layer)] = frame;
}

void HideEntity(const TEntityPtr& entity)
{
    if (entity) entity->m_Hidden = true;
}

void ShowEntity(const TEntityPtr& entity)
{
    // A freed entity stays hidden, even though a handle to it may still be around.
    if (entity && !entity->m_Freed) entity->m_Hidden = false;
}

int EntityVisible(const TEntityPtr& entity) { return entity && ShownInWorld(*entity) ? 1 : 0; }

void TextureBlend(const TTexturePtr& texture, int blend)
{
    if (texture) texture->m_Blend = blend;
}

void ScaleTexture(const TTexturePtr& texture, float u, float v)
{
    if (!texture) return;
    // A scale of 0 is read as 1, as it is when a model's textures are loaded.
    texture->m_ScaleU = u != 0 ? u : 1;
    texture->m_ScaleV = v != 0 ? v : 1;
}

void TextureCubeMode(const TTexturePtr& texture, int mode)
{
    if (texture) texture->m_CubeMode = mode;
}

void BrushTexture(const TBrushPtr& brush, const TTexturePtr& texture, int /*frame*/, int layer)
{
    if (brush) brush->SetLayer(layer, texture);
}

void BrushColour(const TBrushPtr& brush, float red, float green, float blue)
{
    if (brush) brush->m_Red = red, brush->m_Green = green, brush->m_Blue = blue;
}

void BrushAlpha(const TBrushPtr& brush, float alpha)
{
    if (brush) brush->m_Alpha = alpha;
}

void BrushFX(const TBrushPtr& brush, int fx)
{
    if (brush) brush->m_FX = fx;
}

void BrushBlend(const TBrushPtr& brush, int blend)
{
    if (brush) brush->m_Blend = blend;
}

void SpriteViewMode(const TEntityPtr& sprite, int mode)
{
    if (sprite) sprite->m_ViewMode = mode;
}

// ---- animation ----

int ExtractAnimSeq(const TEntityPtr& entity, int first, int last)
{
    if (!entity) return 0;
    // A last frame before the first is raised to it, so the length is not negative. The count
    // returned is the sequence's number, starting at 1, which leaves 0 for the whole animation.
    entity->m_Seqs.push_back({first, std::max(first, last)});
    return int(entity->m_Seqs.size());
}

void Animate(const TEntityPtr& entity, int mode, float speed, int seq, int /*transition*/)
{
    if (!entity) return;
    // Stopping keeps the pose the entity is in. The step's list is tidied at the next UpdateWorld.
    if (mode == 0) {
        entity->m_AnimMode = 0;
        return;
    }
    TAnimSeq range = SequenceOf(*entity, seq);
    entity->m_AnimMode = mode;
    entity->m_AnimSpeed = speed;
    entity->m_AnimSeq = seq;
    entity->m_AnimDirection = 1;
    // Running backwards starts at the end. For frames 10 to 30 and a speed of -1 the time starts
    // at 20 and the pose at frame 30.
    entity->m_AnimTime = speed < 0 ? float(range.m_Last - range.m_First) : 0;
    entity->m_PoseFrame = float(range.m_First) + entity->m_AnimTime;
    NoteAnimated(*entity);
}

void SetAnimTime(const TEntityPtr& entity, float time, int seq)
{
    if (!entity) return;
    TAnimSeq range = SequenceOf(*entity, seq);
    float length = float(range.m_Last - range.m_First);
    entity->m_AnimSeq = seq;
    // Setting a time by hand also stops the animation, so the pose stays until it is set or
    // started again.
    entity->m_AnimMode = 0;
    // Held within the sequence: for frames 10 to 30, a time of 50 becomes 20 and shows frame 30.
    entity->m_AnimTime = std::clamp(time, 0.0f, length);
    entity->m_PoseFrame = float(range.m_First) + entity->m_AnimTime;
}

int Animating(const TEntityPtr& entity) { return entity && entity->m_AnimMode != 0 ? 1 : 0; }

int AnimSeq(const TEntityPtr& entity) { return entity ? entity->m_AnimSeq : 0; }

float AnimTime(const TEntityPtr& entity) { return entity ? entity->m_AnimTime : 0; }

int AnimLength(const TEntityPtr& entity)
{
    if (!entity) return 0;
    TAnimSeq range = SequenceOf(*entity, entity->m_AnimSeq);
    return range.m_Last - range.m_First;
}

// ---- cameras and lights ----

void CameraViewport(const TEntityPtr& camera, int x, int y, int width, int height)
{
    if (!camera) return;
    camera->m_ViewX = x, camera->m_ViewY = y, camera->m_ViewW = width, camera->m_ViewH = height;
    // From here on CameraRect uses this rectangle and the view no longer follows the window's
    // size.
    camera->m_ViewSet = true;
}

void CameraClsColour(const TEntityPtr& camera, int red, int green, int blue)
{
    if (camera) camera->m_ClsRed = red, camera->m_ClsGreen = green, camera->m_ClsBlue = blue;
}

void CameraClsMode(const TEntityPtr& camera, int colour, int depth)
{
    if (camera) camera->m_ClsColour = colour != 0, camera->m_ClsDepth = depth != 0;
}

void CameraRange(const TEntityPtr& camera, float nearest, float farthest)
{
    if (!camera) return;
    // The near distance stays above 0 and the far one a little beyond it, since a depth range of
    // no length cannot be projected.
    camera->m_Near = std::max(nearest, 0.001f);
    camera->m_Far = std::max(farthest, camera->m_Near * 1.001f);
}

void CameraZoom(const TEntityPtr& camera, float zoom)
{
    // A zoom of 0 or less is ignored, as picking divides by it.
    if (camera && zoom > 0) camera->m_Zoom = zoom;
}

void CameraProjMode(const TEntityPtr& camera, int mode)
{
    if (camera) camera->m_ProjMode = mode;
}

void CameraFogMode(const TEntityPtr& camera, int mode)
{
    if (camera) camera->m_FogMode = mode;
}

void CameraFogRange(const TEntityPtr& camera, float nearest, float farthest)
{
    if (camera) camera->m_FogNear = nearest, camera->m_FogFar = farthest;
}

void CameraFogColour(const TEntityPtr& camera, int red, int green, int blue)
{
    if (camera) camera->m_FogRed = red, camera->m_FogGreen = green, camera->m_FogBlue = blue;
}

void CameraProject(const TEntityPtr& camera, float x, float y, float z)
{
    // Cleared first, so a point at or behind the camera leaves 0 in ProjectedZ, which is how
    // callers tell that it has no place on the screen.
    gProjected[0] = gProjected[1] = gProjected[2] = 0;
    if (!camera) return;
    TVec3 p = ViewMatrix(*camera).Point({x, y, z});
    if (p.z <= 0) return;
    int vx, vy, vw, vh;
    CameraRect(*camera, vx, vy, vw, vh);
    float aspect = vh > 0 ? float(vw) / float(vh) : 1;
    // In a view of 800 by 600 with zoom 1, a point at (1, 1, 2) in the camera's space lands at 400
    // + 0.5 * 400 = 600 across and 300 - 0.5 * 4/3 * 300 = 100 down. Screen y grows downwards,
    // hence the minus; the aspect keeps squares square.
    gProjected[0] = float(vx) + float(vw) / 2 + p.x * camera->m_Zoom / p.z * float(vw) / 2;
    gProjected[1] = float(vy) + float(vh) / 2 - p.y * camera->m_Zoom * aspect / p.z * float(vh) / 2;
    gProjected[2] = p.z;
}

float ProjectedX() { return gProjected[0]; }
float ProjectedY() { return gProjected[1]; }
float ProjectedZ() { return gProjected[2]; }

int EntityInView(const TEntityPtr& entity, const TEntityPtr& camera)
{
    if (!entity || !camera) return 0;
    TVec3 p = WorldPosition(*entity);
    // The entity's own place is tested, not its extent, so a large body whose centre is outside
    // counts as out of view. The call replaces the result of an earlier CameraProject.
    CameraProject(camera, p.x, p.y, p.z);
    int vx, vy, vw, vh;
    CameraRect(*camera, vx, vy, vw, vh);
    float px = gProjected[0], py = gProjected[1];
    return gProjected[2] > 0 && px >= vx && py >= vy && px < vx + vw && py < vy + vh ? 1 : 0;
}

void LightColour(const TEntityPtr& light, float red, float green, float blue)
{
    if (light) light->m_Red = red, light->m_Green = green, light->m_Blue = blue;
}

void LightRange(const TEntityPtr& light, float range)
{
    if (light) light->m_LightRange = range;
}

void AmbientLight(float red, float green, float blue)
{
    gAmbient[0] = red, gAmbient[1] = green, gAmbient[2] = blue;
}

// ---- picking ----

void EntityPickMode(const TEntityPtr& entity, int mode, int obscurer)
{
    if (entity) entity->m_PickMode = mode, entity->m_Obscurer = obscurer != 0;
}

namespace {

// A line's nearest meeting with the entities tried.
struct TLinePick {
    TVec3 origin, d, direction;
    // The nearest distance so far. It starts as the line's length, so a meeting beyond the end is
    // refused by the same comparison that keeps the nearest.
    float best;
    TEntity* hit = nullptr;
    TVec3 hitNormal;

    void Try(TEntity& entity)
    {
        // An entity takes part only with a pick mode set and with no hidden parent above it.
        if (entity.m_PickMode == 0 || !ShownInWorld(entity)) return;
        if (entity.m_PickMode == 2 && entity.m_Mesh) {
            const auto& cache = Triangles(entity);
            cache.NearLine(origin, origin + d, [&](const TTriangle& t) {
                float distance = RayTriangle(origin, direction, t);
                if (distance >= 0 && distance < best) {
                    best = distance;
                    hit = &entity;
                    // Turned against the line, so the normal points towards where the pick came
                    // from, whichever side was hit.
                    hitNormal = t.n.Dot(direction) > 0 ? t.n * -1 : t.n;
                }
            });
        } else if (entity.m_PickMode == 1 || entity.m_PickMode == 3) {
            TVec3 centre = WorldPosition(entity);
            float radius = WorldRadius(entity);
            TVec3 oc = origin - centre;
            // Solves for where the line enters the sphere. From 10 away, aimed at the centre of a
            // sphere of radius 2: b is -10, c is 96, disc is 4, and the distance is 10 - 2 = 8.
            float b = oc.Dot(direction), c = oc.Dot(oc) - radius * radius;
            float disc = b * b - c;
            if (disc < 0) return;
            float distance = -b - std::sqrt(disc);
            // A negative entry has two meanings. With c at most 0 the line starts inside the
            // sphere and meets it at once, at distance 0; otherwise the sphere lies behind.
            if (distance < 0) distance = c <= 0 ? 0 : -1;
            if (distance >= 0 && distance < best) {
                best = distance;
                hit = &entity;
                hitNormal = (origin + direction * distance - centre).Normalised();
            }
        }
    }

    TEntityPtr Answer() const
    {
        if (!hit) return nullptr;
        // The entities tried are plain pointers from the registry; this gets the shared handle
        // back. On a miss the shared result stays as cleared.
        TEntityPtr picked = hit->shared_from_this();
        gPick.m_Entity = picked;
        gPick.m_Point = origin + direction * best;
        gPick.m_Normal = hitNormal;
        return picked;
    }
};

} // namespace

TEntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float /*radius*/)
{
    // Cleared before the tests that may leave early, so a failed pick does not leave the previous
    // one to be read.
    gPick = TPick();
    TVec3 origin(x, y, z), d(dx, dy, dz);
    float length = d.Length();
    if (length <= 0) return nullptr;
    TVec3 direction = d * (1 / length);
    TLinePick pick{origin, d, direction, length, nullptr, TVec3()};
    // Of two entities met at exactly the same distance, the one registered first stays, because a
    // later one has to be nearer.
    for (TEntity* entity : SceneEntities()) pick.Try(*entity);
    return pick.Answer();
}

TEntityPtr LinePickEntity(const TEntityPtr& entity, float x, float y, float z, float dx, float dy, float dz)
{
    gPick = TPick();
    TVec3 origin(x, y, z), d(dx, dy, dz);
    float length = d.Length();
    if (!entity || length <= 0) return nullptr;
    TLinePick pick{origin, d, d * (1 / length), length, nullptr, TVec3()};
    pick.Try(*entity);
    return pick.Answer();
}

TEntityPtr CameraPick(const TEntityPtr& camera, float x, float y)
{
    if (!camera) return nullptr;
    int vx, vy, vw, vh;
    CameraRect(*camera, vx, vy, vw, vh);
    if (vw <= 0 || vh <= 0) return nullptr;
    float aspect = float(vw) / float(vh);
    // The reverse of CameraProject. In the 800 by 600 view with zoom 1, the pixel (600, 100) gives
    // nx = 200 / 400 = 0.5 and ny = (200 / 300) / (4/3) = 0.5, the direction of (1, 1, 2).
    float nx = (x - float(vx) - float(vw) / 2) / (float(vw) / 2) / camera->m_Zoom;
    float ny = -(y - float(vy) - float(vh) / 2) / (float(vh) / 2) / (camera->m_Zoom * aspect);
    TMat4 world = Unscaled(WorldMatrix(*camera));
    // The line is made as long as the camera's far distance, so nothing beyond the view can be
    // picked.
    TVec3 direction = world.Vector(TVec3(nx, ny, 1).Normalised()) * camera->m_Far;
    TVec3 origin = world.Translation();
    return LinePick(origin.x, origin.y, origin.z, direction.x, direction.y, direction.z);
}

// Null when nothing was hit, and also once the entity picked has been destroyed.
TEntityPtr PickedEntity() { return gPick.m_Entity.lock(); }
float PickedX() { return gPick.m_Point.x; }
float PickedY() { return gPick.m_Point.y; }
float PickedZ() { return gPick.m_Point.z; }
float PickedNX() { return gPick.m_Normal.x; }
float PickedNY() { return gPick.m_Normal.y; }
float PickedNZ() { return gPick.m_Normal.z; }

// ---- collisions ----

void EntityType(const TEntityPtr& entity, int type, int recursive)
{
    if (!entity) return;
    entity->m_CollisionType = type;
    NoteTyped(*entity);
    // The last place is forgotten, so the next step does not sweep along a path from before the
    // entity took this type.
    entity->m_HasOldWorld = false;
    if (recursive) {
        for (const TEntityPtr& child : entity->m_Children) EntityType(child, type, 1);
    }
}

int GetEntityType(const TEntityPtr& entity) { return entity ? entity->m_CollisionType : 0; }

void EntityRadius(const TEntityPtr& entity, float x, float y)
{
    if (!entity) return;
    entity->m_RadiusX = x;
    // A negative y radius stands for the same as x.
    entity->m_RadiusY = y < 0 ? x : y;
}

void EntityBox(const TEntityPtr& entity, float x, float y, float z, float width, float height, float depth)
{
    if (!entity) return;
    entity->m_BoxMin = {x, y, z};
    // Stored as two corners in the entity's own space. Width, height and depth are counted from
    // the first corner, so a centred box starts at minus half its size.
    entity->m_BoxMax = {x + width, y + height, z + depth};
}

void Collisions(int sourceType, int targetType, int method, int response)
{
    for (TRule& rule : gRules) {
        if (rule.m_Source == sourceType && rule.m_Target == targetType) {
            // A pair of types has one rule, and a second call changes it in place. The target
            // lists depend on the types alone, so they stay good and no change is counted.
            rule.m_Method = method, rule.m_Response = response;
            return;
        }
    }
    gRules.push_back({sourceType, targetType, method, response});
    // A new rule needs a list of targets, so the next step has to sort them out again.
    ++StepLists().m_Typings;
}

void ClearCollisions()
{
    gRules.clear();
    ++StepLists().m_Typings;
}

void ResetEntity(const TEntityPtr& entity)
{
    if (!entity) return;
    // After an entity is set down somewhere else, the jump is not treated as a move, and it does
    // not stop at walls in between.
    entity->m_HasOldWorld = false;
    entity->m_Contacts.clear();
}

namespace {

const TEntity::TContact* Contact(const TEntityPtr& entity, int index)
{
    // Contacts count from 1. The pointer leads into the entity's list and is good until the list
    // changes, so it is used at once and not kept.
    if (!entity || index < 1 || index > int(entity->m_Contacts.size())) return nullptr;
    return &entity->m_Contacts[size_t(index - 1)];
}

} // namespace

int CountCollisions(const TEntityPtr& entity) { return entity ? int(entity->m_Contacts.size()) : 0; }
float CollisionX(const TEntityPtr& e, int i) { return Contact(e, i) ? Contact(e, i)->m_Point.x : 0; }
float CollisionY(const TEntityPtr& e, int i) { return Contact(e, i) ? Contact(e, i)->m_Point.y : 0; }
float CollisionZ(const TEntityPtr& e, int i) { return Contact(e, i) ? Contact(e, i)->m_Point.z : 0; }
float CollisionNX(const TEntityPtr& e, int i) { return Contact(e, i) ? Contact(e, i)->m_Normal.x : 0; }
float CollisionNY(const TEntityPtr& e, int i) { return Contact(e, i) ? Contact(e, i)->m_Normal.y : 0; }
float CollisionNZ(const TEntityPtr& e, int i) { return Contact(e, i) ? Contact(e, i)->m_Normal.z : 0; }

TEntityPtr CollisionEntity(const TEntityPtr& entity, int index)
{
    const TEntity::TContact* contact = Contact(entity, index);
    return contact ? contact->m_Entity.lock() : nullptr;
}

int CollisionType(const TEntityPtr& entity, int index)
{
    const TEntity::TContact* contact = Contact(entity, index);
    // The type is the one the target had at the contact, so it can be read even when the target is
    // gone.
    return contact ? contact->m_Type : 0;
}

TEntityPtr EntityCollided(const TEntityPtr& entity, int type)
{
    if (!entity) return nullptr;
    for (const TEntity::TContact& contact : entity->m_Contacts) {
        // The first contact of the type decides. The answer is null when there is none, or when
        // that target no longer exists.
        if (contact.m_Type == type) return contact.m_Entity.lock();
    }
    return nullptr;
}

// ---- world ----

void UpdateWorld(float amount)
{
    // Each animation moves on (touching only its own entity) and the last step's contacts go. Only the
    // entities on the step's lists are visited: every other one is stopped, untyped and without contacts.
    TStepLists& lists = StepLists();
    std::vector<TEntity*>& animated = lists.m_Animated;
    for (size_t n = 0; n < animated.size();) {
        TEntity& entity = *animated[n];
        if (entity.m_AnimMode != 0) {
            AdvanceAnimation(entity, amount);
            ++n;
            continue;
        }
        entity.m_OnAnimated = false;
        // The last entity takes the place of the one leaving, so nothing is shifted. n stays where
        // it is because the entity moved in has not been visited yet. The order of this list does
        // not matter, as an animation touches only its own entity.
        animated[n] = animated.back();
        animated.pop_back();
    }
    for (TEntity* entity : lists.m_ContactHolders) {
        entity->m_Contacts.clear();
        // The flag goes down with the contacts, so the next contact enters the entity on the list
        // again.
        entity->m_OnContacts = false;
    }
    lists.m_ContactHolders.clear();
    // Nothing below makes, frees or retypes an entity, so the entities with a collision type, in registry
    // order, the colliders among them and each rule's targets are sorted out once, and again only after
    // something that can change them; the lists are kept from step to step, so that a step allocates nothing.
    static uint64_t sortedOf = 0;
    static std::vector<TEntity*> colliders;
    static TRuleTargets targets;
    // The count starts at 1 and sortedOf at 0, so the first step sorts too. Steps between changes
    // go straight to the collisions.
    if (sortedOf != lists.m_Typings) {
        std::vector<TEntity*>& typed = lists.m_Typed;
        typed.erase(std::remove_if(typed.begin(), typed.end(),
                                   [](TEntity* entity) {
                                       if (entity->m_CollisionType != 0) return false;
                                       entity->m_OnTyped = false;
                                       return true;
                                   }),
                    typed.end());
        // Sorted only after something was added, since taking entities out keeps the order. The
        // order matters: colliders are handled in turn, and each one sees the earlier ones where
        // they have just been put.
        if (!lists.m_TypedInOrder) {
            std::sort(typed.begin(), typed.end(), [](const TEntity* a, const TEntity* b) { return a->m_Serial < b->m_Serial; });
            lists.m_TypedInOrder = true;
        }
        // Entities of type 0 are not on the typed list, so a rule that aims at type 0 needs the
        // whole registry to find its targets.
        const bool untypedTargets =
            std::any_of(gRules.begin(), gRules.end(), [](const TRule& rule) { return rule.m_Target == 0; });
        static std::vector<TEntity*> all;
        if (untypedTargets) all = SceneEntities();
        targets.resize(gRules.size());
        for (size_t r = 0; r < gRules.size(); ++r) {
            targets[r].clear();
            for (TEntity* entity : untypedTargets ? all : typed)
                if (entity->m_CollisionType == gRules[r].m_Target) targets[r].push_back(entity);
        }
        colliders.clear();
        for (TEntity* entity : typed)
            if (IsCollider(*entity)) colliders.push_back(entity);
        // Noted after the lists are complete, so that they stand for exactly this count.
        sortedOf = lists.m_Typings;
    }
    if (gRules.empty()) return;
    for (TEntity* entity : colliders) {
        // A hidden collider is not moved, but its place is stored below all the same. When it is
        // shown again, it is not swept along the way it went while hidden.
        if (ShownInWorld(*entity)) CollideEntity(*entity, targets);
        // Stored after the collisions, so the next move is measured from where the entity was
        // finally put and not from where it tried to go.
        entity->m_OldWorld = WorldPosition(*entity);
        entity->m_HasOldWorld = true;
    }
}
