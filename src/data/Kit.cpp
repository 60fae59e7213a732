// Kits: a team kit's style and colours, the kit textures painted from the colour-coded templates, and the
// club shields.
#include "data/Kit.h"

#include <cstdint>
#include <future>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/KitColours.h"
#include "base/SettingsFiles.h"
#include "data/SQLFunctions.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"

namespace {

struct TRGB {
    int red = 0;
    int green = 0;
    int blue = 0;
};

TRGB PaletteColour(int index)
{
    TRGB colour;
    GetKitColourRGB(index, colour.red, colour.green, colour.blue);
    return colour;
}

bool IsColour(const uint8_t* pixel, int red, int green, int blue)
{
    return pixel[0] == red && pixel[1] == green && pixel[2] == blue;
}

// Only the colour changes: the template's alpha stays.
void Paint(uint8_t* pixel, const TRGB& colour)
{
    pixel[0] = static_cast<uint8_t>(colour.red);
    pixel[1] = static_cast<uint8_t>(colour.green);
    pixel[2] = static_cast<uint8_t>(colour.blue);
}

// The developer's trace pauses so each step can be followed in the log as it happens.
void DebugStep(const std::string& text)
{
    if (!IsLogging()) return;
    WriteLog(text);
    Delay(100);
}

// A template or skin picture, decoded once while its file's bytes stay the same.
TPixmapPtr KeptTemplate(const std::string& path)
{
    struct TKept {
        std::string bytes;
        TPixmapPtr pixmap;
    };
    static std::unordered_map<std::string, TKept> kept;
    std::string bytes;
    if (!ReadFileBytes(ResolvePath(path), bytes)) {
        WriteLog("Picture could not be read: " + path, LOG_ERROR);
        return nullptr;
    }
    TKept& entry = kept[path];
    if (!entry.pixmap || entry.bytes != bytes) {
        entry.pixmap = LoadPixmapFromBytes(bytes, path);
        entry.bytes = std::move(bytes);
    }
    return entry.pixmap;
}

// The files of the kits painted this session by what painted them, the latest first.
const size_t kKeptKits = 16;
std::list<std::pair<std::string, std::string>> gKeptKits;

// Kits painted while a batch is open, each encoded on a worker: key, file and the bytes to come.
struct TPendingKit {
    std::string m_Key, m_Path;
    std::future<std::string> m_Bytes;
};
bool gKitBatch = false;
std::vector<TPendingKit> gPendingKits;

// Writes a kit's file from its bytes (none: the encoding failed) and keeps the bytes for the same paint.
void WriteKitFile(const std::string& key, const std::string& path, std::string bytes)
{
    if (bytes.empty() || !WriteFileBytes(path, bytes)) {
        WriteLog("Could not save kit: " + path, LOG_ERROR);
        return;
    }
    gKeptKits.emplace_front(key, std::move(bytes));
    if (gKeptKits.size() > kKeptKits) gKeptKits.pop_back();
}

// Writes the kits encoded so far, in the order they were painted.
void WritePendingKits()
{
    std::vector<TPendingKit> pending;
    pending.swap(gPendingKits);
    for (TPendingKit& kit : pending) WriteKitFile(kit.m_Key, kit.m_Path, kit.m_Bytes.get());
}

// A random colour for the skin's two marked areas: never one of the five colours that would clash with the
// body, and the caller keeps the two apart.
int RandomAccessoryColour() { return BootColourSubstitute(Rand(0, 23)); }

// Lays the picture over the canvas at its top left corner with the given opacity, as alpha blending would on
// the screen; where the canvas is transparent the picture's own coverage shows.
void DrawOver(TPixmap& canvas, const TPixmap& picture, float opacity)
{
    for (int y = 0; y < canvas.Height() && y < picture.Height(); ++y) {
        for (int x = 0; x < canvas.Width() && x < picture.Width(); ++x) {
            const uint8_t* source = picture.PixelPtr(x, y);
            uint8_t* target = canvas.PixelPtr(x, y);
            const float sourceAlpha = source[3] / 255.0f * opacity;
            const float targetAlpha = target[3] / 255.0f;
            const float outAlpha = sourceAlpha + targetAlpha * (1.0f - sourceAlpha);
            if (outAlpha <= 0.0f) continue;
            for (int c = 0; c < 3; ++c) {
                const float value =
                    (source[c] * sourceAlpha + target[c] * targetAlpha * (1.0f - sourceAlpha)) / outAlpha;
                target[c] = static_cast<uint8_t>(value + 0.5f);
            }
            target[3] = static_cast<uint8_t>(outAlpha * 255.0f + 0.5f);
        }
    }
}

} // namespace

int BootColourSubstitute(int colour)
{
    switch (colour) {
    case 3: return 0;
    case 6: return 1;
    case 12: return 2;
    case 15: return 5;
    case 20: return 9;
    default: return colour;
    }
}

TKit TKit::CreateById(int clubId, int kind)
{
    std::string word = "home";
    if (kind == CKIT_AWAY) word = "away";
    else if (kind == CKIT_THIRD) word = "third";
    else if (kind == CKIT_KEEPER) word = "keeper";
    TKit kit;
    kit.m_Style = GetDbInt(word + "kittype", "club", clubId);
    kit.m_ShirtCol1 = GetDbInt(word + "kitshirtcol1", "club", clubId);
    kit.m_ShirtCol2 = GetDbInt(word + "kitshirtcol2", "club", clubId);
    kit.m_ShortsCol = GetDbInt(word + "kitshortscol", "club", clubId);
    kit.m_SocksCol = GetDbInt(word + "kitsockscol", "club", clubId);
    return kit;
}

int TKit::CreateKit(int side, int kitNumber) const
{
    DebugStep("CreateKit:" + std::to_string(side) + " Kitno:" + std::to_string(kitNumber));
    const TRGB shirt1 = PaletteColour(m_ShirtCol1);
    const TRGB shirt2 = PaletteColour(m_ShirtCol2);
    const TRGB shorts = PaletteColour(m_ShortsCol);
    const TRGB socks = PaletteColour(m_SocksCol);

    const int skinNumber = Rand(0, 4) + 1;
    const std::string skinPath = "Media/Player/Skin" + std::to_string(skinNumber) + ".png";
    int first = RandomAccessoryColour();
    int second = RandomAccessoryColour();
    if (second == first) second = 9;
    if (first == second) first = 0;
    const TRGB accessory1 = PaletteColour(first);
    const TRGB accessory2 = PaletteColour(second);

    const std::string path = gUserFolder + "Images/Temp/tempkit" + std::to_string(side) + "_" +
                             std::to_string(kitNumber) + ".png";
    // The same style, colours, skin and accessories paint the same picture: its file is written again from
    // the bytes kept, drawing the same numbers as a painting does.
    std::string key;
    for (const int value : {m_Style, m_ShirtCol1, m_ShirtCol2, m_ShortsCol, m_SocksCol, skinNumber, first, second})
        key += std::to_string(value) + ",";
    // A kit of the same paint still being encoded is written first.
    for (const TPendingKit& pending : gPendingKits)
        if (pending.m_Key == key) {
            WritePendingKits();
            break;
        }
    for (auto it = gKeptKits.begin(); it != gKeptKits.end(); ++it) {
        if (it->first != key) continue;
        gKeptKits.splice(gKeptKits.begin(), gKeptKits, it);
        WriteLog("Saving kit: " + path);
        if (!WriteFileBytes(path, gKeptKits.front().second)) WriteLog("Could not save kit: " + path, LOG_ERROR);
        return 0;
    }

    const TPixmapPtr kitTemplate = KeptTemplate("Media/Player/MyKit" + std::to_string(m_Style) + ".png");
    const TPixmapPtr skin = KeptTemplate(skinPath);
    const TPixmapPtr kit = kitTemplate ? kitTemplate->Copy() : nullptr;
    if (!kit || !skin) {
        WriteLog("Kit not painted: a template of style " + std::to_string(m_Style) + " or " + skinPath +
                     " is missing",
                 LOG_ERROR);
        return 0;
    }

    DebugStep("Start pixels");
    for (int y = 0; y < kit->Height(); ++y) {
        uint8_t* kitRow = kit->PixelPtr(0, y);
        const uint8_t* skinRow = y < skin->Height() ? skin->PixelPtr(0, y) : nullptr;
        const int skinWidth = skinRow ? skin->Width() : 0;
        for (int x = 0; x < kit->Width(); ++x) {
            uint8_t* target = kitRow + size_t(x) * 4;
            // Outside a smaller skin its colour reads as black.
            const uint8_t* skinPixel = x < skinWidth ? skinRow + size_t(x) * 4 : nullptr;
            const TRGB skinColour = skinPixel ? TRGB{skinPixel[0], skinPixel[1], skinPixel[2]} : TRGB{};
            if (skinColour.red == 255 && skinColour.green == 0 && skinColour.blue == 255) {
                Paint(target, accessory1);
            } else if (skinColour.red == 0 && skinColour.green == 255 && skinColour.blue == 255) {
                Paint(target, accessory2);
            } else if (IsColour(target, 255, 0, 0)) {
                Paint(target, shirt1);
            } else if (IsColour(target, 0, 0, 255)) {
                Paint(target, shirt2);
            } else if (IsColour(target, 0, 255, 0)) {
                Paint(target, shorts);
            } else if (IsColour(target, 255, 255, 0)) {
                Paint(target, socks);
            } else if (!IsColour(target, 128, 128, 128)) {
                Paint(target, skinColour);
            }
        }
    }

    WriteLog("Saving kit: " + path);
    const auto encode = [](const TPixmapPtr& picture) {
        std::string bytes;
        if (!EncodePixmapPNG(*picture, bytes, 5)) bytes.clear();
        return bytes;
    };
    if (gKitBatch) {
        gPendingKits.push_back({key, path, std::async(std::launch::async, encode, kit)});
    } else {
        WriteKitFile(key, path, encode(kit));
    }
    DebugStep("Kit Created");
    return 0;
}

void TKit::BeginKitFiles() { gKitBatch = true; }

void TKit::FinishKitFiles()
{
    gKitBatch = false;
    WritePendingKits();
}

int TKit::CreateClubShield(int clubId)
{
    // The shield's second colour and its shorts colour must stand out from the shirt.
    if (m_ShirtCol2 == m_ShirtCol1) m_ShirtCol2 = GetDbInt("awaykitshirtcol1", "club", clubId);
    if (m_ShirtCol2 == m_ShirtCol1) m_ShirtCol2 = GetDbInt("awaykitshirtcol2", "club", clubId);
    auto shortsClash = [this] { return m_ShortsCol == m_ShirtCol1 || m_ShortsCol == m_ShirtCol2; };
    if (shortsClash()) m_ShortsCol = GetDbInt("homekitsockscol", "club", clubId);
    if (shortsClash()) m_ShortsCol = GetDbInt("awaykitsockscol", "club", clubId);
    if (shortsClash()) m_ShortsCol = GetDbInt("thirdkitsockscol", "club", clubId);

    const TRGB shirt1 = PaletteColour(m_ShirtCol1);
    const TRGB shirt2 = PaletteColour(m_ShirtCol2);
    const TRGB shorts = PaletteColour(m_ShortsCol);
    const TRGB socks = PaletteColour(m_SocksCol);

    const std::string templateName = "ClubShield" + std::to_string(m_Style) + ".png";
    TPixmapPtr shield = LoadPixmap("Media/Club/" + templateName);
    WriteLog("Loading: " + templateName);
    if (!shield) {
        WriteLog("Shield not painted: " + templateName + " is missing", LOG_ERROR);
        return 0;
    }
    for (int x = 0; x < shield->Width(); ++x) {
        for (int y = 0; y < shield->Height(); ++y) {
            uint8_t* pixel = shield->PixelPtr(x, y);
            if (IsColour(pixel, 255, 0, 0)) Paint(pixel, shirt1);
            else if (IsColour(pixel, 0, 0, 255)) Paint(pixel, shirt2);
            else if (IsColour(pixel, 0, 255, 0)) Paint(pixel, shorts);
            else if (IsColour(pixel, 190, 191, 254)) Paint(pixel, socks);
            else if (IsColour(pixel, 192, 192, 192) || IsColour(pixel, 255, 255, 255) ||
                     IsColour(pixel, 128, 128, 128) || IsColour(pixel, 0, 0, 0))
                Paint(pixel, shorts);
        }
    }

    // Composed in memory rather than on the screen, so a shield can be made with no window; where the
    // shield is transparent the picture stays transparent.
    TPixmapPtr picture = CreatePixmap(CSHIELD_WIDTH, CSHIELD_HEIGHT);
    DrawOver(*picture, *shield, 1.0f);
    if (TPixmapPtr shine = LoadPixmap("Media/Club/Shine.png")) DrawOver(*picture, *shine, 0.4f);

    const std::string fileName = "ClubIm" + std::to_string(clubId) + ".png";
    const std::string path = gUserFolder + "Images/Clubs/" + fileName;
    if (!SavePixmapPNG(*picture, path, 5)) {
        WriteLog("Could not save shield: " + path, LOG_ERROR);
        return 0;
    }
    WriteLog("Shield created: " + fileName);
    return 0;
}

int TKit::Equals(const TKit& other) const
{
    if (&other == this) return 1;
    return m_Style == other.m_Style && m_ShirtCol1 == other.m_ShirtCol1 && m_ShirtCol2 == other.m_ShirtCol2 &&
                   m_ShortsCol == other.m_ShortsCol && m_SocksCol == other.m_SocksCol
               ? 1
               : 0;
}

int TKit::ForceShirtCheck(const TKit& other)
{
    if (&other == this) return 0;
    m_Style = 0;
    do {
        m_ShirtCol1 = Rand(0, 30);
    } while (m_ShirtCol1 == other.m_ShirtCol1 || m_ShirtCol1 == other.m_ShirtCol2);
    m_ShirtCol2 = m_ShirtCol1;
    return 0;
}
