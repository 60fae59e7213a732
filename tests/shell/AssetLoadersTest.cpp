// The asset loaders on the null back-end: disk files taken from the program folder or the user folder,
// embedded files, the log lines of each kind, null for missing or broken files, damaged models refused.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "base/SettingsFiles.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "shell/AssetLoaders.h"

namespace {

// Runs the asset loaders against files in a temporary program folder and compares what comes back
// and the exact log lines. The fixture fills Media/ and captures the log in a vector that the
// tests clear before a call and inspect after it. A table of cases gives differently shaped
// loaders one signature, so tests for good, missing, embedded and corrupt files can loop over it.
// Models are built in memory by a chunk writer, which can also spoil them for the refusal test.
// Loops over the window state start without a window, because an opened one stays open until it is
// closed.
const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A B3D model written chunk by chunk.
class TB3DWriter {
public:
    // Appends the value low byte first, whatever the byte order of the machine: 1000 (0x3E8)
    // becomes E8 03 00 00. Shifting an unsigned copy keeps sign bits out of the result; -1 gives
    // four FF bytes.
    TB3DWriter& Int(int32_t value)
    {
        uint32_t raw;
        std::memcpy(&raw, &value, 4);
        for (int i = 0; i < 4; ++i) m_Bytes.push_back(char((raw >> (8 * i)) & 0xFF));
        return *this;
    }
    // Appends the float's bit pattern through Int, so both share one byte order. A cast to int
    // would write the truncated number instead.
    TB3DWriter& Float(float value)
    {
        int32_t raw;
        std::memcpy(&raw, &value, 4);
        return Int(raw);
    }
    // The zero byte marks the end of the text, as no length is written; "Cone" takes five bytes.
    TB3DWriter& Text(const std::string& text)
    {
        m_Bytes += text;
        m_Bytes.push_back('\0');
        return *this;
    }
    // A chunk whose body the function writes; its size is filled in after.
    TB3DWriter& Chunk(const std::string& tag, const std::function<void(TB3DWriter&)>& body, int sizeChange = 0)
    {
        m_Bytes += tag;
        const size_t sizeAt = m_Bytes.size();
        // Holds the place of the size, which is unknown until the body has run. Nested chunks fill
        // in their own sizes during that call, before the outer one is measured.
        Int(0);
        body(*this);
        // Counts only the body, not the tag or the size field: a BONE body of one Int and one
        // Float gives 8. A sizeChange alters the stored number alone, so the chunk then lies about
        // its length while its bytes stay as they are.
        const int32_t size = int32_t(m_Bytes.size() - sizeAt - 4) + sizeChange;
        TB3DWriter sizeBytes;
        sizeBytes.Int(size);
        // Four bytes replace four, so nothing moves and the sizeAt of each enclosing chunk stays
        // right.
        m_Bytes.replace(sizeAt, 4, sizeBytes.m_Bytes);
        return *this;
    }
    std::string m_Bytes;
};

// How a test model is spoiled.
struct TModelDamage {
    // The defaults together describe a sound model; a damage case changes one field and leaves the
    // rest valid, so a refusal points to that field.
    int m_TriangleVertex = 2;  // the last vertex of the triangle (three vertices exist)
    int m_TriangleBrush = -1;  // the triangle's brush (one brush exists)
    int m_MeshSizeChange = 0;  // added to the MESH chunk's size
    int m_BrushTexture = -1;   // the brush's texture (none exist)
    int m_BoneVertex = 2;      // the vertex the bone moves
    int m_KeyFrame = 1;        // the frame of the bone's key
    size_t m_CutTo = 0;        // the file cut to this many bytes when not 0
    std::string m_After;       // bytes after the model's own chunk
};

// Chunks after the model's own: a TRIS chunk holding a TEXS chunk whose size runs past the end, and a chunk
// of negative size that leads back into it.
std::string ChunksAfterTheModel()
{
    TB3DWriter after;
    after.Chunk("TRIS", [](TB3DWriter& t) { t.m_Bytes += "TEXS"; t.Int(1000).Text("x"); });
    after.m_Bytes += "JUMP";
    // The TRIS chunk takes 18 bytes with TEXS at offset 8, and this second header ends at offset
    // 26. A reader that adds the size to its position gets 26 - 18 = 8, lands on TEXS again and
    // could go round for ever.
    after.Int(-18);
    return after.m_Bytes;
}

// One triangle of one brush in one node with a bone, and an animation of 10 frames.
std::string MakeModel(const TModelDamage& damage = TModelDamage())
{
    TB3DWriter file;
    file.Chunk("BB3D", [&](TB3DWriter& w) {
        w.Int(1);
        w.Chunk("BRUS", [&](TB3DWriter& b) {
            // The leading 1 is the number of texture indices per brush, so one index closes the
            // record. No TEXS chunk is written, so 0 is already out of range and -1 means no
            // texture.
            b.Int(1).Text("Grass").Float(1).Float(1).Float(1).Float(1).Float(0).Int(1).Int(0).Int(damage.m_BrushTexture);
        });
        w.Chunk("NODE", [&](TB3DWriter& n) {
            n.Text("Cone");
            // Position, scale, then rotation with w first: the node sits at the origin, unscaled
            // and unturned.
            for (float value : {0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) n.Float(value);
            n.Chunk(
                "MESH",
                [&](TB3DWriter& m) {
                    // The mesh names no brush of its own; the brush index is given in the TRIS
                    // chunk.
                    m.Int(-1);
                    m.Chunk("VRTS", [](TB3DWriter& v) {
                        // With no flags and no texture coordinate sets, a vertex is just three
                        // floats. The nine floats below therefore make three vertices, with valid
                        // indices 0 to 2.
                        v.Int(0).Int(0).Int(0);
                        for (float value : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f}) v.Float(value);
                    });
                    m.Chunk("TRIS", [&](TB3DWriter& t) {
                        t.Int(damage.m_TriangleBrush).Int(0).Int(1).Int(damage.m_TriangleVertex);
                    });
                },
                damage.m_MeshSizeChange);
            // The 10 is the frame count that a loaded anim mesh must report in m_Frames.
            n.Chunk("ANIM", [](TB3DWriter& a) { a.Int(0).Int(10).Float(30); });
            n.Chunk("NODE", [&](TB3DWriter& bone) {
                bone.Text("Head");
                for (float value : {0.f, 1.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) bone.Float(value);
                bone.Chunk("BONE", [&](TB3DWriter& b) { b.Int(damage.m_BoneVertex).Float(1); });
                // The flag 1 says that the keys hold positions only, so three floats follow the
                // frame number.
                bone.Chunk("KEYS", [&](TB3DWriter& k) { k.Int(1).Int(damage.m_KeyFrame).Float(0).Float(1).Float(0); });
            });
        });
    });
    // The cut comes after the sizes are filled in, so the chunks still claim their full length. A
    // cut to 60 keeps two of the four bytes of the brush's texture index, which starts at offset
    // 58.
    if (damage.m_CutTo) file.m_Bytes.resize(damage.m_CutTo);
    // The extra bytes lie outside the BB3D chunk, and its size does not count them.
    return file.m_Bytes + damage.m_After;
}

// Uses EXPECT because ASSERT needs a function that returns void. A failed read marks the test as
// failed, but the caller carries on with whatever is in bytes.
std::string SourceFile(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
}

// The loaders run with the program folder in a temporary folder that holds a picture, a sound, a font and a
// model under Media/; the user folder is another temporary folder.
class AssetLoadersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_OldDir = CurrentDir();
        m_OldUserFolder = gUserFolder;
        ASSERT_TRUE(ChangeDir(m_Program.Path()));
        // Read back after the change of folder, so that paths built by InProgram have the form
        // CurrentDir reports, which may differ from m_Program.Path().
        m_ProgramDir = CurrentDir();
        // The closing slash matters, because relative names are appended to gUserFolder directly.
        gUserFolder = m_User.Path() + "/";
        ASSERT_TRUE(CreateDir(m_ProgramDir + "/Media"));
        // The size gives the anim image test its eight cells of 16 by 16, and the green row 5
        // gives the mask test pixels that must survive.
        TPixmapPtr pixmap = CreatePixmap(64, 32);
        for (int x = 0; x < 64; ++x) pixmap->WritePixel(x, 5, PixelARGB(0, 255, 0));
        ASSERT_TRUE(SavePixmapPNG(*pixmap, m_ProgramDir + "/Media/Ball.png"));
        ASSERT_TRUE(WriteFileBytes(m_ProgramDir + "/Media/Music.ogg",
                                   SourceFile(SourcePath("game/Inc/mu_Streetwear.ogg"))));
        ASSERT_TRUE(WriteFileBytes(m_ProgramDir + "/Media/Sans.ttf", SourceFile(kFontFile)));
        ASSERT_TRUE(WriteFileBytes(m_ProgramDir + "/Media/Cone.b3d", MakeModel()));
        // A correct PNG signature with junk behind it, so the file looks like a picture until its
        // contents are decoded.
        ASSERT_TRUE(WriteFileBytes(m_ProgramDir + "/Media/Broken.png", "\x89PNG\r\n\x1a\nnot a picture"));
        SetAudioDriver("Silent");
        SetLogFilePath(m_Program / "test.log");
        // Keeps a line only up to its first line break; without one, find gives npos and the whole
        // line is kept.
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line.substr(0, line.find("\r\n"))); });
    }
    void TearDown() override
    {
        // The log callback holds a pointer to this fixture, so logging must be off before the
        // fixture is destroyed.
        SetLogging(0);
        SetLogFilePath("");
        CloseGraphics();
        gUserFolder = m_OldUserFolder;
        // Leaves the temporary folder here, before the TTempFolder members are destroyed after
        // this body.
        ChangeDir(m_OldDir);
    }
    // An ASSERT that fails in here ends only this helper, not the test that called it.
    void OpenNullWindow()
    {
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
    }
    std::string InProgram(const std::string& relative) const { return m_ProgramDir + "/" + relative; }

    TTempFolder m_Program;
    TTempFolder m_User;
    std::string m_ProgramDir;
    std::string m_OldDir;
    std::string m_OldUserFolder;
    std::vector<std::string> m_Log;
};

// One loader called through a common shape: gives whether an object came back.
struct TLoaderCase {
    const char* m_Name;
    const char* m_File;  // under Media/, for the case that finds it
    // Reduces the result to a bool, so the object is already released when the call returns.
    std::function<bool(const std::string&)> m_Load;
    const char* m_Loading;  // the start of the "Loading" line
    const char* m_Missing;  // the kind in the "Cannot see" line
    const char* m_Loaded;
    const char* m_Failed;
};

// The log texts are spelled out for each loader because they don't follow from its name: capitals
// vary, as in "Loading Brush: " and "Anim Image loaded". The loading and failed texts end in a
// colon and a space, as the tests append the path to them.
std::vector<TLoaderCase> LoaderCases()
{
    return {
        {"texture", "Ball.png", [](const std::string& p) { return LoadMyTexture(p, 9) != nullptr; },
         "Loading texture: ", "texture", "Texture loaded", "Texture could not be loaded: "},
        {"sprite", "Ball.png", [](const std::string& p) { return LoadMySprite(p, 2) != nullptr; },
         "Loading sprite: ", "sprite", "Sprite loaded", "Sprite could not be loaded: "},
        {"mesh", "Cone.b3d", [](const std::string& p) { return LoadMyMesh(p) != nullptr; }, "Loading mesh: ", "mesh",
         "Mesh loaded", "Mesh could not be loaded: "},
        {"anim mesh", "Cone.b3d", [](const std::string& p) { return LoadMyAnimMesh(p) != nullptr; },
         "Loading anim mesh: ", "anim mesh", "Anim mesh loaded", "Anim mesh could not be loaded: "},
        {"image", "Ball.png", [](const std::string& p) { return LoadMyImage(p) != nullptr; }, "Loading image: ",
         "image", "Image loaded", "Image could not be loaded: "},
        {"font", "Sans.ttf", [](const std::string& p) { return LoadMyFont(p, 11, FONT_SMOOTH) != nullptr; },
         "Loading font: ", "font", "Font loaded", "Font could not be loaded: "},
        {"pixmap", "Ball.png", [](const std::string& p) { return LoadMyPixmap(p) != nullptr; }, "Loading pixmap: ",
         "pixmap", "Pixmap loaded", "Pixmap could not be loaded: "},
        {"sound", "Music.ogg", [](const std::string& p) { return LoadMySound(p, SOUND_LOOP) != nullptr; },
         "Loading sound: ", "sound", "Sound loaded", "Sound could not be loaded: "},
        {"anim image", "Ball.png", [](const std::string& p) { return LoadMyAnimImage(p, 16, 16, 0, 8) != nullptr; },
         "Loading anim image: ", "anim image", "Anim Image loaded", "Anim Image could not be loaded: "},
        {"brush", "Ball.png", [](const std::string& p) { return LoadMyBrush(p, 1) != nullptr; }, "Loading Brush: ",
         "brush", "Brush loaded", "Brush could not be loaded: "},
    };
}

} // namespace

TEST_F(AssetLoadersTest, EveryKindLoadsAFileOfTheProgramFolderWithItsTwoLines)
{
    for (bool window : {false, true}) {
        if (window) OpenNullWindow();
        for (const TLoaderCase& loader : LoaderCases()) {
            SCOPED_TRACE(std::string(loader.m_Name) + (window ? " with a window" : " without a window"));
            m_Log.clear();
            const std::string relative = std::string("Media/") + loader.m_File;
            EXPECT_TRUE(loader.m_Load(relative));
            // An ASSERT, because the next lines index the vector and must not run on a shorter
            // log.
            ASSERT_EQ(m_Log.size(), 2u);
            // The file as the caller named it, not the resolved path.
            EXPECT_EQ(m_Log[0], loader.m_Loading + relative);
            EXPECT_EQ(m_Log[1], loader.m_Loaded);
        }
    }
}

TEST_F(AssetLoadersTest, AMissingFileOfAnyKindGivesNullAndOneCannotSeeLine)
{
    for (const TLoaderCase& loader : LoaderCases()) {
        SCOPED_TRACE(loader.m_Name);
        m_Log.clear();
        // One path serves all kinds whatever its extension, since the file is missed before
        // anything is decoded. The single line allowed also rules out a "Loading" line.
        EXPECT_FALSE(loader.m_Load("Skin/Sounds/Click.ogg"));
        ASSERT_EQ(m_Log.size(), 1u);
        EXPECT_EQ(m_Log[0], std::string("WARNING! >>>>>>>>>>>> Cannot see ") + loader.m_Missing + ": " +
                                "Skin/Sounds/Click.ogg");
    }
}

TEST_F(AssetLoadersTest, AnEmbeddedFileIsLoadedWithoutALoadingLine)
{
    m_Log.clear();
    EXPECT_NE(LoadMySound("embedded::Inc/mu_Streetwear.ogg", 0), nullptr);
    ASSERT_EQ(m_Log.size(), 1u);
    EXPECT_EQ(m_Log[0], "Sound loaded");
}

TEST_F(AssetLoadersTest, AnEmbeddedFileTheProgramDoesNotCarryCannotBeLoaded)
{
    for (const TLoaderCase& loader : LoaderCases()) {
        SCOPED_TRACE(loader.m_Name);
        m_Log.clear();
        EXPECT_FALSE(loader.m_Load("embedded::Inc/NoSuchFile.png"));
        ASSERT_FALSE(m_Log.empty());
        // The search is case-sensitive, so "could not be loaded" in the error line does not match.
        EXPECT_EQ(m_Log.front().find("Loading"), std::string::npos);
        EXPECT_EQ(m_Log.back(), std::string("ERROR! >>>>>>>>>>>>>> ") + loader.m_Failed + "embedded::Inc/NoSuchFile.png");
    }
    // A file the program carries but of another kind.
    m_Log.clear();
    // The file exists in the program, so the failure comes from its contents, not from a failed
    // lookup.
    EXPECT_EQ(LoadMyFont("embedded::Inc/Credits.txt", 11, FONT_SMOOTH), nullptr);
    EXPECT_EQ(m_Log.back(), "ERROR! >>>>>>>>>>>>>> Font could not be loaded: embedded::Inc/Credits.txt");
}

TEST_F(AssetLoadersTest, APathInTheUserFolderOrTheProgramFolderIsUsedUnchanged)
{
    struct TCase {
        const char* m_Name;
        std::string m_UserFolder;
        std::string m_Path;
    };
    // A user folder given relative to the program folder shows that its paths are not taken relative again.
    const std::vector<TCase> cases = {
        {"user folder", "User/", "User/Images/Stadiums/12.png"},
        {"absolute user folder", m_User.Path() + "/", m_User.Path() + "/Images/Stadiums/12.png"},
        {"program folder", "User/", InProgram("Media/Ball.png")},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        gUserFolder = test.m_UserFolder;
        // The last case reuses the folder of the first, so CreateDir has to succeed on an existing
        // folder and CopyFile over an existing file. CreateDir also has to make the missing parent
        // folders.
        ASSERT_TRUE(CreateDir(gUserFolder + "Images/Stadiums"));
        ASSERT_TRUE(CopyFile(InProgram("Media/Ball.png"), gUserFolder + "Images/Stadiums/12.png"));
        m_Log.clear();
        EXPECT_NE(LoadMyImage(test.m_Path), nullptr);
        ASSERT_EQ(m_Log.size(), 2u);
        EXPECT_EQ(m_Log[0], "Loading image: " + test.m_Path);
    }
}

TEST_F(AssetLoadersTest, ACorruptPictureIsLoggedAsNotLoaded)
{
    OpenNullWindow();
    for (const TLoaderCase& loader : LoaderCases()) {
        // Only loaders that read a picture can be given the broken one.
        if (std::string(loader.m_File) != "Ball.png") continue;
        SCOPED_TRACE(loader.m_Name);
        m_Log.clear();
        EXPECT_FALSE(loader.m_Load("Media/Broken.png"));
        // At least two, because other lines may be logged between the first and the last.
        ASSERT_GE(m_Log.size(), 2u);
        EXPECT_EQ(m_Log.front(), loader.m_Loading + std::string("Media/Broken.png"));
        EXPECT_EQ(m_Log.back(), std::string("ERROR! >>>>>>>>>>>>>> ") + loader.m_Failed + "Media/Broken.png");
    }
}

TEST_F(AssetLoadersTest, ADamagedModelIsRefusedWithAndWithoutAWindow)
{
    struct TCase {
        const char* m_Name;
        TModelDamage m_Damage;
    };
    std::vector<TCase> cases(9);
    cases[0] = {"triangle vertex beyond the vertices", {}};
    cases[0].m_Damage.m_TriangleVertex = 3;
    cases[1] = {"negative triangle vertex", {}};
    cases[1].m_Damage.m_TriangleVertex = -1;
    cases[2] = {"triangle brush beyond the brushes", {}};
    cases[2].m_Damage.m_TriangleBrush = 1;
    cases[3] = {"brush texture beyond the textures", {}};
    cases[3].m_Damage.m_BrushTexture = 0;
    cases[4] = {"mesh chunk longer than its node", {}};
    // The true size of the MESH body is 84 bytes, so the chunk claims 1084 and runs past the end
    // of the file.
    cases[4].m_Damage.m_MeshSizeChange = 1000;
    cases[5] = {"file cut short", {}};
    cases[5].m_Damage.m_CutTo = 60;
    cases[6] = {"bone vertex beyond the vertices", {}};
    cases[6].m_Damage.m_BoneVertex = 1000000;
    cases[7] = {"negative key frame", {}};
    cases[7].m_Damage.m_KeyFrame = -5;
    cases[8] = {"chunks after the model's own", {}};
    cases[8].m_Damage.m_After = ChunksAfterTheModel();
    const std::string path = InProgram("Media/Damaged.b3d");
    for (bool window : {false, true}) {
        if (window) OpenNullWindow();
        for (const TCase& test : cases) {
            SCOPED_TRACE(std::string(test.m_Name) + (window ? " with a window" : " without a window"));
            // All cases overwrite one file, so a loader must read it afresh from disk each time.
            ASSERT_TRUE(WriteFileBytes(path, MakeModel(test.m_Damage)));
            m_Log.clear();
            EXPECT_EQ(LoadMyMesh("Media/Damaged.b3d"), nullptr);
            EXPECT_EQ(LoadMyAnimMesh("Media/Damaged.b3d"), nullptr);
            // The last line belongs to the anim mesh because that loader is called second.
            EXPECT_EQ(m_Log.back(), std::string("ERROR! >>>>>>>>>>>>>> Anim mesh could not be loaded: Media/Damaged.b3d"));
            // Asks for a line that begins with this text, from either loader. It shows that the
            // model was refused by a check, but not which one.
            EXPECT_TRUE(std::any_of(m_Log.begin(), m_Log.end(),
                                    [](const std::string& line) { return line.find("Model refused (") == 0; }));
        }
    }
}

TEST_F(AssetLoadersTest, ALoadedModelKnowsItsGeometryAndSitsUnderItsParent)
{
    OpenNullWindow();
    TEntityPtr pivot = CreatePivot();
    TEntityPtr mesh = LoadMyMesh("Media/Cone.b3d", pivot);
    TEntityPtr player = LoadMyAnimMesh("Media/Cone.b3d");
    ASSERT_NE(mesh, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(mesh->m_Kind, TEntity::MESH);
    EXPECT_EQ(player->m_Kind, TEntity::ANIMMESH);
    // The link to the parent is weak, so a child does not keep its parent alive.
    EXPECT_EQ(mesh->m_Parent.lock(), pivot);
    EXPECT_EQ(mesh->m_Vertices, 3);
    EXPECT_EQ(mesh->m_Triangles, 1);
    EXPECT_EQ(player->m_Frames, 10);
    EXPECT_NE(mesh->m_Mesh, nullptr);
    EXPECT_NE(player->m_Mesh, nullptr);
    // Each load has its own mesh.
    EXPECT_NE(LoadMyMesh("Media/Cone.b3d")->m_Mesh, mesh->m_Mesh);
    // The parent may go first; the child still goes cleanly.
    pivot.reset();
    mesh.reset();
}

TEST_F(AssetLoadersTest, TexturesAndBrushesKeepTheirPicturesAndFlags)
{
    for (bool window : {false, true}) {
        if (window) OpenNullWindow();
        SCOPED_TRACE(window ? "with a window" : "without a window");
        TTexturePtr texture = LoadMyTexture("Media/Ball.png", TEXTURE_COLOUR | TEXTURE_MIPMAPPED);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->m_Width, 64);
        EXPECT_EQ(texture->m_Height, 32);
        EXPECT_EQ(texture->m_Flags, 9);
        // The device texture exists only while a window is open; size and flags are known without
        // one.
        EXPECT_EQ(texture->m_Texture != nullptr, window);
        TBrushPtr brush = LoadMyBrush("Media/Ball.png", 49);
        ASSERT_NE(brush, nullptr);
        ASSERT_NE(brush->m_Texture, nullptr);
        EXPECT_EQ(brush->m_Texture->m_Flags, 49);
        EXPECT_FLOAT_EQ(brush->m_Texture->m_ScaleU, 1);
        EXPECT_FLOAT_EQ(brush->m_Texture->m_ScaleV, 1);
        EXPECT_FLOAT_EQ(brush->m_Alpha, 1);
        // Masked textures make black pixels clear.
        TTexturePtr masked = LoadMyTexture("Media/Ball.png", TEXTURE_COLOUR | TEXTURE_MASKED);
        ASSERT_NE(masked, nullptr);
        // The top byte of an ARGB pixel is its alpha.
        EXPECT_EQ(masked->m_Pixmap->ReadPixel(0, 0) >> 24, 0u);
        EXPECT_EQ(masked->m_Pixmap->ReadPixel(0, 5), PixelARGB(0, 255, 0));
    }
}

TEST_F(AssetLoadersTest, AnAnimImageIsCutIntoItsCells)
{
    TImagePtr strip = LoadMyAnimImage("Media/Ball.png", 16, 16, 0, 8);
    ASSERT_NE(strip, nullptr);
    // 64 / 16 = 4 columns by 32 / 16 = 2 rows gives the eight cells asked for.
    EXPECT_EQ(strip->Frames(), 8);
    EXPECT_EQ(strip->Width(), 16);
}

TEST_F(AssetLoadersTest, NothingIsWrittenWhileLoggingIsOff)
{
    SetLogging(0);
    m_Log.clear();
    // One missing and one good file, so neither the warning nor the two normal lines may appear.
    EXPECT_EQ(LoadMyImage("Media/NoSuch.png"), nullptr);
    EXPECT_NE(LoadMyImage("Media/Ball.png"), nullptr);
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(AssetLoadersTest, ModelsAndTexturesKeptPastTheWindowAreLetGoSafely)
{
    OpenNullWindow();
    TEntityPtr pivot = CreatePivot();
    TEntityPtr mesh = LoadMyAnimMesh("Media/Cone.b3d", pivot);
    TEntityPtr sprite = LoadMySprite("Media/Ball.png", 2, mesh);
    TTexturePtr texture = LoadMyTexture("Media/Ball.png", 1);
    ASSERT_TRUE(mesh && sprite && texture);
    CloseGraphics();
    // Closing the window takes the device texture away, while the texture object itself lives on.
    EXPECT_EQ(DeviceTexture(*texture), nullptr);
    OpenNullWindow();
    // The same object must have a device texture again in the new window, without being loaded a
    // second time.
    EXPECT_NE(DeviceTexture(*texture), nullptr);
    // Parents and children from the closed window are released while the new one is open. The load
    // at the end shows that this window still works.
    pivot.reset();
    sprite.reset();
    mesh.reset();
    texture.reset();
    EXPECT_NE(LoadMyMesh("Media/Cone.b3d"), nullptr);
}
