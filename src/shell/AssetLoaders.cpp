// The game's asset loaders: each finds its file (embedded or on disk), logs what it loads, and hands the
// decoding to the 2D layer, the audio layer or the 3D scene kit.
#include "shell/AssetLoaders.h"

#include <string_view>

#include "base/SettingsFiles.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// The words of one loader's log lines: the kind in the "Loading" and "Cannot see" lines, and in the
// "loaded" and "could not be loaded" lines.
struct TAssetKind {
    const char* m_Loading;
    const char* m_Missing;
    const char* m_Result;
};

constexpr TAssetKind kTexture{"texture", "texture", "Texture"};
constexpr TAssetKind kSprite{"sprite", "sprite", "Sprite"};
constexpr TAssetKind kMesh{"mesh", "mesh", "Mesh"};
constexpr TAssetKind kAnimMesh{"anim mesh", "anim mesh", "Anim mesh"};
constexpr TAssetKind kImage{"image", "image", "Image"};
constexpr TAssetKind kFont{"font", "font", "Font"};
constexpr TAssetKind kPixmap{"pixmap", "pixmap", "Pixmap"};
constexpr TAssetKind kSound{"sound", "sound", "Sound"};
constexpr TAssetKind kAnimImage{"anim image", "anim image", "Anim Image"};
constexpr TAssetKind kBrush{"Brush", "brush", "Brush"};

// Steps 1 to 3 of every loader: the path to load from, or false (with the "Cannot see" line) when a disk
// file is missing.
bool FindAsset(std::string& path, const TAssetKind& kind)
{
    if (IsEmbeddedPath(path)) return true;
    // The lines name the file as the caller gave it.
    const std::string given = path;
    const std::string programFolder = CurrentDir();
    const bool inProgram = !programFolder.empty() && path.find(programFolder) != std::string::npos;
    const bool inUser = !gUserFolder.empty() && path.find(gUserFolder) != std::string::npos;
    const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    if (!inProgram && !inUser && !absolute) path = programFolder + "/" + path;
    if (!FileExists(path)) {
        WriteLog("WARNING! >>>>>>>>>>>> Cannot see " + std::string(kind.m_Missing) + ": " + given);
        return false;
    }
    WriteLog("Loading " + std::string(kind.m_Loading) + ": " + given);
    return true;
}

// Steps 4 and 5: the result line.
template <typename T>
T Loaded(T object, const std::string& path, const TAssetKind& kind)
{
    if (!object) {
        WriteLog("ERROR! >>>>>>>>>>>>>> " + std::string(kind.m_Result) + " could not be loaded: " + path);
        return nullptr;
    }
    WriteLog(std::string(kind.m_Result) + " loaded");
    return object;
}

// The bytes of an embedded file; false when the program does not carry it.
bool EmbeddedBytes(const std::string& path, std::string& bytes)
{
    std::string_view view;
    if (!FindEmbeddedFile(path, view)) return false;
    bytes.assign(view.data(), view.size());
    return true;
}

} // namespace

TTexturePtr LoadMyTexture(const std::string& path, int flags)
{
    std::string file = path;
    if (!FindAsset(file, kTexture)) return nullptr;
    return Loaded(LoadTexture(file, flags), path, kTexture);
}

TEntityPtr LoadMySprite(const std::string& path, int flags, const TEntityPtr& parent)
{
    std::string file = path;
    if (!FindAsset(file, kSprite)) return nullptr;
    return Loaded(LoadSprite(file, flags, parent), path, kSprite);
}

TEntityPtr LoadMyMesh(const std::string& path, const TEntityPtr& parent)
{
    std::string file = path;
    if (!FindAsset(file, kMesh)) return nullptr;
    return Loaded(LoadMesh(file, parent), path, kMesh);
}

TEntityPtr LoadMyAnimMesh(const std::string& path, const TEntityPtr& parent)
{
    std::string file = path;
    if (!FindAsset(file, kAnimMesh)) return nullptr;
    return Loaded(LoadAnimMesh(file, parent), path, kAnimMesh);
}

TImagePtr LoadMyImage(const std::string& path, int flags)
{
    std::string file = path;
    if (!FindAsset(file, kImage)) return nullptr;
    TImagePtr image;
    if (IsEmbeddedPath(file)) {
        std::string bytes;
        if (EmbeddedBytes(file, bytes)) image = LoadImageFromBytes(bytes, flags, file);
    } else {
        image = LoadImage(file, flags);
    }
    return Loaded(image, path, kImage);
}

TImageFontPtr LoadMyFont(const std::string& path, int size, int style)
{
    std::string file = path;
    if (!FindAsset(file, kFont)) return nullptr;
    TImageFontPtr font;
    if (IsEmbeddedPath(file)) {
        std::string bytes;
        if (EmbeddedBytes(file, bytes)) font = LoadImageFontFromBytes(bytes, size, style, file);
    } else {
        font = LoadImageFont(file, size, style);
    }
    return Loaded(font, path, kFont);
}

TPixmapPtr LoadMyPixmap(const std::string& path)
{
    std::string file = path;
    if (!FindAsset(file, kPixmap)) return nullptr;
    TPixmapPtr pixmap;
    if (IsEmbeddedPath(file)) {
        std::string bytes;
        if (EmbeddedBytes(file, bytes)) pixmap = LoadPixmapFromBytes(bytes, file);
    } else {
        pixmap = LoadPixmap(file);
    }
    return Loaded(pixmap, path, kPixmap);
}

std::shared_ptr<TSound> LoadMySound(const std::string& path, int flags)
{
    std::string file = path;
    if (!FindAsset(file, kSound)) return nullptr;
    std::shared_ptr<TSound> sound;
    if (IsEmbeddedPath(file)) {
        std::string bytes;
        if (EmbeddedBytes(file, bytes)) sound = LoadSoundFromMemory(bytes, file, flags);
    } else {
        sound = LoadSound(file, flags);
    }
    return Loaded(sound, path, kSound);
}

TImagePtr LoadMyAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount)
{
    std::string file = path;
    if (!FindAsset(file, kAnimImage)) return nullptr;
    TImagePtr image;
    if (IsEmbeddedPath(file)) {
        std::string bytes;
        if (EmbeddedBytes(file, bytes)) {
            if (TPixmapPtr pixmap = LoadPixmapFromBytes(bytes, file))
                image = LoadAnimImage(pixmap, cellWidth, cellHeight, firstCell, cellCount);
        }
    } else {
        image = LoadAnimImage(file, cellWidth, cellHeight, firstCell, cellCount);
    }
    return Loaded(image, path, kAnimImage);
}

TBrushPtr LoadMyBrush(const std::string& path, int flags)
{
    std::string file = path;
    if (!FindAsset(file, kBrush)) return nullptr;
    return Loaded(LoadBrush(file, flags, 1, 1), path, kBrush);
}
