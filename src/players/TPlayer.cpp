// The match player's set-up: creation with body, shadow, cursor and marker; body size and ability-derived
// movement; the composed kit texture; cursor colours; the look-ups by controller and id; the sort order.
#include "players/TPlayer.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <malloc.h>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/KitColours.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/Kit.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "match/MatchEngine.h"
#include "platform/Clock.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "shell/AssetLoaders.h"
#include "shell/StartUpWiring3D.h"

int gPlayerSortMode = CSORT_SELECTIONNO;

namespace {

const int kEntityFX = 5;         // full-bright and flat
const int kKitTextureFlags = 9;  // colour, mip-mapped
const int kKitWidthSplit = 256;  // kit pictures: shirt and shorts left of it, head and limbs right
const int kDigitY = 16;
const int kDigitX1 = 182, kDigitX2 = 165, kDigitStep = 34;

// Scale of one axis of the body: a template without extent on it keeps the axis as it is.
float AxisScale(float size, float extent, const char* axis)
{
    if (extent == 0) {
        WriteLog(std::string("SetUpBodySize: the player model has no ") + axis + "; that axis is not scaled");
        return 1;
    }
    return size / extent;
}

uint32_t Rgb(int red, int green, int blue) { return PixelARGB(red, green, blue); }

// A decoded picture and the number of its file's bytes: the same bytes, the same number (0 no picture, -1 a
// picture whose bytes could not be read, so not to be matched).
struct TKeptPicture {
    TPixmapPtr m_Pixmap;
    int m_Serial = 0;
};

// Kept for the session, the least recently used first out, so that a kit written again with the same
// pixels, a skin, a hair or a digit is decoded once.
const size_t kKeptPictures = 48;
const size_t kKeptKitTextures = 96;
const size_t kKeptShownPairs = 16;

// Numbers for byte strings: the same bytes, the same number, while they are kept.
class TSerials {
public:
    explicit TSerials(size_t kept) : m_Kept(kept) {}
    // The number of the bytes and the picture kept with them (null when new).
    int Find(const std::string& bytes, TPixmapPtr& pixmap)
    {
        const size_t hash = std::hash<std::string>()(bytes);
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if (it->m_Hash != hash || it->m_Bytes != bytes) continue;
            m_Entries.splice(m_Entries.begin(), m_Entries, it);
            pixmap = it->m_Pixmap;
            return it->m_Serial;
        }
        m_Entries.push_front({hash, bytes, nullptr, ++m_Next});
        if (m_Entries.size() > m_Kept) m_Entries.pop_back();
        pixmap = nullptr;
        return m_Next;
    }
    void Keep(int serial, const TPixmapPtr& pixmap)
    {
        for (TEntry& entry : m_Entries)
            if (entry.m_Serial == serial) entry.m_Pixmap = pixmap;
    }

private:
    struct TEntry {
        size_t m_Hash;
        std::string m_Bytes;
        TPixmapPtr m_Pixmap;
        int m_Serial;
    };
    std::list<TEntry> m_Entries;
    size_t m_Kept;
    int m_Next = 0;
};

TKeptPicture KeptPicture(const std::string& path)
{
    static TSerials files(kKeptPictures);
    std::string bytes;
    std::string_view embedded;
    bool read = false;
    if (IsEmbeddedPath(path)) {
        read = FindEmbeddedFile(path, embedded);
        if (read) bytes.assign(embedded.data(), embedded.size());
    } else {
        read = FileExists(path) && ReadFileBytes(path, bytes);
    }
    TKeptPicture picture;
    if (read) {
        picture.m_Serial = files.Find(bytes, picture.m_Pixmap);
        if (picture.m_Pixmap) return picture;
    }
    picture.m_Pixmap = LoadMyPixmap(path);
    if (!picture.m_Pixmap) picture.m_Serial = 0;
    else if (!read) picture.m_Serial = -1;
    else files.Keep(picture.m_Serial, picture.m_Pixmap);
    return picture;
}

// The number of the kit's pixels that show on the player: over a skin, the right part is the skin's, so kits
// painted over different skins may wear alike.
int ShownKitSerial(const TPixmap& kit, const TPixmap* skin)
{
    static TSerials shown(kKeptPictures);
    const int width = skin ? std::min(kit.Width(), skin->Width()) : 0;
    const int height = skin ? std::min(kit.Height(), skin->Height()) : 0;
    std::string bytes;
    bytes.reserve(size_t(kit.Width()) * size_t(kit.Height()) * 4 + 8);
    bytes.append(std::to_string(kit.Width()) + "x" + std::to_string(kit.Height()) + ":");
    const auto append = [&](int y, int from, int to) {
        if (to > from) bytes.append(reinterpret_cast<const char*>(kit.PixelPtr(from, y)), size_t(to - from) * 4);
    };
    for (int y = 0; y < kit.Height(); ++y) {
        if (y < height && width > kKitWidthSplit) {
            append(y, 0, kKitWidthSplit);
            append(y, width, kit.Width());
        } else {
            append(y, 0, kit.Width());
        }
    }
    TPixmapPtr ignored;
    return shown.Find(bytes, ignored);
}

// The same for a kept kit and skin, which never change: worked out once a pair while both are held.
int KeptShownKitSerial(const TPixmapPtr& kit, const TPixmapPtr& skin)
{
    struct TPair {
        TPixmapPtr m_Kit, m_Skin;
        int m_Serial;
    };
    static std::list<TPair> pairs;
    for (auto it = pairs.begin(); it != pairs.end(); ++it) {
        if (it->m_Kit != kit || it->m_Skin != skin) continue;
        pairs.splice(pairs.begin(), pairs, it);
        return it->m_Serial;
    }
    pairs.push_front({kit, skin, ShownKitSerial(*kit, skin.get())});
    if (pairs.size() > kKeptShownPairs) pairs.pop_back();
    return pairs.front().m_Serial;
}

std::list<std::pair<std::string, TTexturePtr>>& KeptKitTextures()
{
    static std::list<std::pair<std::string, TTexturePtr>> kept;
    return kept;
}

TTexturePtr KeptKitTexture(const std::string& key)
{
    auto& kept = KeptKitTextures();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->first != key) continue;
        kept.splice(kept.begin(), kept, it);
        return kept.front().second;
    }
    return nullptr;
}

void KeepKitTexture(const std::string& key, const TTexturePtr& texture)
{
    auto& kept = KeptKitTextures();
    kept.emplace_front(key, texture);
    if (kept.size() > kKeptKitTextures) kept.pop_back();
}

// The kit's shine, one texture for every player.
TTexturePtr KeptCubeTexture()
{
    static TTexturePtr cube;
    if (!cube) {
        cube = LoadMyTexture("Media/Player/MyCube.png", TEXTURE_CUBEMAP);
        if (cube) {
            TextureBlend(cube, 5);
            TextureCubeMode(cube, 2);
        }
    }
    return cube;
}

// The layers and colours one kit texture is composed of: the same layers make the same pixels.
struct TKitLayers {
    TKeptPicture m_Kit, m_Skin, m_Hair;
    std::vector<TKeptPicture> m_Digits;  // the first and the last digit of the number
    size_t m_DigitCount = 0;  // digits in the number
    int m_Number = 0, m_HairStyle = 0;
    uint32_t m_Boot1 = 0, m_Boot2 = 0, m_Eye = 0, m_NumberColour = 0;

    bool Any() const { return m_Kit.m_Pixmap || m_Skin.m_Pixmap || m_Hair.m_Pixmap; }
    bool operator==(const TKitLayers& other) const
    {
        const auto same = [](const TKeptPicture& a, const TKeptPicture& b) {
            return a.m_Pixmap == b.m_Pixmap && a.m_Serial == b.m_Serial;
        };
        if (!same(m_Kit, other.m_Kit) || !same(m_Skin, other.m_Skin) || !same(m_Hair, other.m_Hair)) return false;
        if (m_Digits.size() != other.m_Digits.size()) return false;
        for (size_t i = 0; i < m_Digits.size(); ++i)
            if (!same(m_Digits[i], other.m_Digits[i])) return false;
        return m_DigitCount == other.m_DigitCount && m_Number == other.m_Number && m_HairStyle == other.m_HairStyle &&
               m_Boot1 == other.m_Boot1 && m_Boot2 == other.m_Boot2 && m_Eye == other.m_Eye &&
               m_NumberColour == other.m_NumberColour;
    }
};

// The texture's key: the numbers of its pictures and its colours; keyed false when a picture cannot be matched.
std::string LayersKey(const TKitLayers& layers, bool& keyed)
{
    std::string key;
    keyed = true;
    for (const TKeptPicture* picture : {&layers.m_Kit, &layers.m_Skin, &layers.m_Hair}) {
        keyed = keyed && picture->m_Serial >= 0;
        key += std::to_string(picture->m_Serial) + ",";
    }
    if (keyed && layers.m_Kit.m_Pixmap)
        key = std::to_string(KeptShownKitSerial(layers.m_Kit.m_Pixmap, layers.m_Skin.m_Pixmap)) + "," +
              key.substr(key.find(',') + 1);
    for (const TKeptPicture& digit : layers.m_Digits) {
        keyed = keyed && digit.m_Serial >= 0;
        key += std::to_string(digit.m_Serial) + ",";
    }
    for (const uint32_t value : {uint32_t(layers.m_Number), uint32_t(layers.m_HairStyle), layers.m_Boot1, layers.m_Boot2,
                                 layers.m_Eye, layers.m_NumberColour})
        key += std::to_string(value) + ",";
    return key;
}

// The kit picture with the number, the skin, the hair and the marked colours laid on, as the player wears it:
// through a JPEG of quality 75. Reads only its layers, so it may run on any thread.
TPixmapPtr ComposeWornKit(const TKitLayers& layers)
{
    const TPixmapPtr& skin = layers.m_Skin.m_Pixmap;
    const TPixmapPtr& hair = layers.m_Hair.m_Pixmap;
    const int hairStyle = layers.m_HairStyle;
    TPixmapPtr kit = layers.m_Kit.m_Pixmap ? layers.m_Kit.m_Pixmap->Copy() : nullptr;
    if (!kit) {
        // The other layers still go on a plain white picture of their size.
        const TPixmapPtr& shape = skin ? skin : hair;
        kit = CreatePixmap(shape->Width(), shape->Height());
        for (int y = 0; y < kit->Height(); ++y)
            for (int x = 0; x < kit->Width(); ++x) kit->WritePixel(x, y, 0xFFFFFFFF);
    }

    const int x0 = layers.m_DigitCount > 1 ? kDigitX2 : kDigitX1;
    for (size_t i = 0; i < layers.m_Digits.size(); ++i) {
        const TPixmapPtr& digit = layers.m_Digits[i].m_Pixmap;
        if (!digit) continue;
        const int left = x0 + int(i) * kDigitStep;
        const int width = std::min(digit->Width(), kit->Width() - left);
        const int height = std::min(digit->Height(), kit->Height() - kDigitY);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((digit->ReadPixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                    kit->WritePixel(left + x, kDigitY + y, layers.m_NumberColour);
    }
    if (skin) {
        const int width = std::min(kit->Width(), skin->Width());
        const int height = std::min(kit->Height(), skin->Height());
        // Hair shows where none of its channels is full; elsewhere the skin, its marked areas in the eye and
        // boot colours. Every pixel comes out opaque.
        const auto put = [](uint8_t* target, uint32_t argb) {
            target[0] = uint8_t(argb >> 16), target[1] = uint8_t(argb >> 8), target[2] = uint8_t(argb);
            target[3] = uint8_t(argb >> 24);
        };
        for (int y = 0; y < height; ++y) {
            const uint8_t* skinRow = skin->PixelPtr(0, y);
            const uint8_t* hairRow = hairStyle != 1 && hair && y < hair->Height() ? hair->PixelPtr(0, y) : nullptr;
            const int hairWidth = hairRow ? hair->Width() : 0;
            uint8_t* kitRow = kit->PixelPtr(0, y);
            for (int x = kKitWidthSplit; x < width; ++x) {
                uint8_t* target = kitRow + size_t(x) * 4;
                if (x < hairWidth) {
                    const uint8_t* h = hairRow + size_t(x) * 4;
                    if (h[0] != 255 && h[1] != 255 && h[2] != 255) {
                        target[0] = h[0], target[1] = h[1], target[2] = h[2], target[3] = 255;
                        continue;
                    }
                }
                const uint8_t* p = skinRow + size_t(x) * 4;
                if (p[0] == 0 && p[1] == 0 && p[2] == 0x80) put(target, layers.m_Eye);
                else if (p[0] == 255 && p[1] == 0 && p[2] == 255) put(target, layers.m_Boot1);
                else if (p[0] == 0 && p[1] == 255 && p[2] == 255) put(target, layers.m_Boot2);
                else target[0] = p[0], target[1] = p[1], target[2] = p[2], target[3] = 255;
            }
        }
    } else if (hair && hairStyle != 1) {
        const int width = std::min(kit->Width(), hair->Width());
        const int height = std::min(kit->Height(), hair->Height());
        for (int y = 0; y < height; ++y) {
            for (int x = kKitWidthSplit; x < width; ++x) {
                const uint32_t h = hair->ReadPixel(x, y);
                if (((h >> 16) & 255) != 255 && ((h >> 8) & 255) != 255 && (h & 255) != 255) kit->WritePixel(x, y, h | 0xFF000000);
            }
        }
    }

    // The player wears the picture as a JPEG of quality 75 gives it back.
    std::string jpeg;
    TPixmapPtr worn = EncodePixmapJPeg(*kit, jpeg, 75) ? LoadPixmapFromBytes(jpeg, "kit JPEG") : nullptr;
    return worn ? worn : kit;
}

// Kit textures composed on a worker thread while the players are created, by player, with the layers they
// were composed of.
struct TPreparedKit {
    TKitLayers m_Layers;
    std::future<TPixmapPtr> m_Worn;
    TPixmapPtr m_Picture;  // once taken from the worker
    TTexturePtr m_Texture;  // made while waiting after a creation
};

std::unordered_map<const TPlayer*, TPreparedKit>& PreparedKits()
{
    static std::unordered_map<const TPlayer*, TPreparedKit> prepared;
    return prepared;
}

// The picture (and the texture, when made) composed for the player from these very layers, if any; whatever
// was prepared for him goes.
bool TakePreparedKit(const TPlayer* player, const TKitLayers& layers, TPixmapPtr& picture, TTexturePtr& texture)
{
    auto& prepared = PreparedKits();
    const auto found = prepared.find(player);
    if (found == prepared.end()) return false;
    TPreparedKit& kit = found->second;
    if (!kit.m_Picture) kit.m_Picture = kit.m_Worn.get();
    const bool same = kit.m_Layers == layers;
    if (same) {
        picture = kit.m_Picture;
        texture = kit.m_Texture;
    }
    prepared.erase(found);
    return same;
}

// The side a player made by CheckPersonGameObject joins (0 for none): he is placed and his kit started before
// the wait that ends his creation, so that the wait covers that work too.
int gJoiningTeam = 0;

void (*gPauseWork)(void*) = nullptr;
void* gPauseWorkContext = nullptr;

// The pause after a player's creation: the work set for it runs first (the loading frame), then the kit of
// the player who joins a side starts composing, and kit textures composed meanwhile are made on this, the
// drawing thread, while enough of it remains; then the rest of it passes.
void PauseAfterCreation(int milliseconds, TPlayer* preparing)
{
    const int kTextureMs = 8;  // left at least, to start a texture
    const int64_t end = MilliSecs() + milliseconds;
    if (void (*work)(void*) = gPauseWork) {
        gPauseWork = nullptr;
        work(gPauseWorkContext);
    }
    if (preparing) preparing->PrepareColours();
    for (auto& [player, kit] : PreparedKits()) {
        if (end - MilliSecs() < kTextureMs) break;
        if (kit.m_Texture) continue;
        if (!kit.m_Picture) {
            if (kit.m_Worn.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
            kit.m_Picture = kit.m_Worn.get();
        }
        kit.m_Texture = CreateTextureFromPixmap(*kit.m_Picture, kKitTextureFlags);
    }
    const int64_t left = end - MilliSecs();
    if (left > 0) Delay(int(left));
}

// The arguments SetUpColours hands to CreatePlayerColours.
struct TColourArgs {
    int m_KitIndex = 0;
    std::string m_KitPath, m_SkinPath, m_HairPath;
    int m_NumRed = 0, m_NumGreen = 0, m_NumBlue = 0, m_Number = 0, m_HairStyle = 0;
    int m_EyeRed = 0, m_EyeGreen = 0, m_EyeBlue = 0;
};

// The pictures and colours of a kit texture for the person (none for a preview without one), each missing
// picture named in the log when asked.
TKitLayers GatherLayers(const TPerson* person, const std::string& kitPath, const std::string& skinPath,
                        const std::string& hairPath, int numRed, int numGreen, int numBlue, int number, int hairStyle,
                        int eyeRed, int eyeGreen, int eyeBlue, bool log)
{
    TKitLayers layers;
    layers.m_Kit = KeptPicture(kitPath);
    layers.m_Skin = skinPath.empty() ? TKeptPicture() : KeptPicture(skinPath);
    layers.m_Hair = KeptPicture(hairPath);
    if (log && !layers.m_Kit.m_Pixmap) WriteLog("CreatePlayerColours: no kit picture " + kitPath + "; the kit layer is left out");
    if (log && !layers.m_Skin.m_Pixmap) WriteLog("CreatePlayerColours: no skin picture '" + skinPath + "'; the skin layer is left out");
    if (log && !layers.m_Hair.m_Pixmap) WriteLog("CreatePlayerColours: no hair picture " + hairPath + "; the hair layer is left out");
    if (!layers.Any()) return layers;

    int boot1 = 0, boot2 = 0;
    if (person) {
        boot1 = BootColourSubstitute((person->m_Id + person->m_Flamboyance) % 24);
        boot2 = BootColourSubstitute((person->m_Id + person->m_Ego) % 24);
        if (boot2 == boot1) boot2 = 9;
        if (boot2 == boot1) boot1 = 0;
        if (person->m_Id == gMyPersonId) {
            boot1 = person->m_BootCol;
            boot2 = person->m_HairStyle;
        }
    }
    int r = 0, g = 0, b = 0;
    GetKitColourRGB(boot1, r, g, b);
    layers.m_Boot1 = Rgb(r, g, b);
    r = g = b = 0;
    GetKitColourRGB(boot2, r, g, b);
    layers.m_Boot2 = Rgb(r, g, b);
    layers.m_Eye = Rgb(eyeRed, eyeGreen, eyeBlue);
    layers.m_NumberColour = Rgb(numRed, numGreen, numBlue);
    layers.m_Number = number;
    layers.m_HairStyle = hairStyle;

    const std::string digits = number > 0 ? std::to_string(number) : std::string();
    layers.m_DigitCount = digits.size();
    for (size_t i = 0; i < digits.size() && i < 2; ++i) {
        const char digitChar = i == 0 ? digits.front() : digits.back();
        const std::string path = std::string("Media/Player/Num") + digitChar + ".png";
        layers.m_Digits.push_back(KeptPicture(path));
        if (log && !layers.m_Digits.back().m_Pixmap)
            WriteLog("CreatePlayerColours: no digit picture " + path + "; that digit is left out");
    }
    return layers;
}

// What SetUpColours hands to CreatePlayerColours for the person on that side: the kit of the side's choice (the
// keeper's for a keeper), his skin, hair and eyes, and the number in a colour that shows on the shirt. False
// without an engine or a club.
bool ColourArgs(const TPerson& person, int team, bool keeper, TColourArgs& args)
{
    if (!gMatchEngine) return false;
    const TMatchEngine& e = *gMatchEngine;
    const std::shared_ptr<TClub> club = team == 1 ? e.Club1 : e.Club2;
    if (!club) return false;
    int kitIndex = std::clamp(team == 1 ? e.Kit1 : e.Kit2, 0, 3);
    if (keeper) kitIndex = 3;
    args.m_KitIndex = kitIndex;
    const std::string kitName = std::to_string(club->m_Id) + "_" + std::to_string(kitIndex) + ".png";
    args.m_KitPath = gUserFolder + (club->m_NationalTeam ? "Images/Nations/Kits/Kit" : "Images/Temp/Kit") + kitName;
    if (!FileExists(args.m_KitPath))
        args.m_KitPath = gUserFolder + "Images/Temp/tempkit" + std::to_string(team) + "_" + std::to_string(kitIndex) + ".png";
    args.m_SkinPath.clear();
    if (person.m_SkinCol >= 0 && person.m_SkinCol <= 4)
        args.m_SkinPath = "Media/Player/Skin" + std::to_string(person.m_SkinCol + 1) + ".png";
    const int hairCol = person.m_HairCol < 0 || person.m_HairCol > 6 ? 0 : person.m_HairCol;
    args.m_HairPath = "Media/Player/Hair" + std::to_string(hairCol + 1) + ".png";
    int eye = person.m_EyeCol;
    ValidateKitColour(eye);
    GetKitColourRGB(eye, args.m_EyeRed, args.m_EyeGreen, args.m_EyeBlue);
    const TKit& kit = club->m_Kit[size_t(kitIndex)];
    int numberColour = kit.m_ShortsCol;
    auto clashes = [&](int colour) { return colour == kit.m_ShirtCol1 || colour == kit.m_ShirtCol2; };
    for (int fallback = 1; fallback <= 3 && clashes(numberColour); ++fallback) numberColour = club->m_Kit[size_t(fallback)].m_ShortsCol;
    GetKitColourRGB(numberColour, args.m_NumRed, args.m_NumGreen, args.m_NumBlue);
    args.m_Number = club->m_NationalTeam ? person.m_SelectionNo : person.m_SquadNumber;
    args.m_HairStyle = person.m_HairStyle;
    return true;
}

} // namespace

std::vector<TPlayerPtr> AllPlayers()
{
    std::vector<TPlayerPtr> players;
    if (!gGameObjects) return players;
    for (const TGameObjectPtr& object : *gGameObjects)
        if (TPlayer* player = object ? object->AsPlayer() : nullptr) players.push_back(TPlayerPtr(object, player));
    return players;
}

void TPlayer::SetCreationPauseWork(void (*work)(void*), void* context)
{
    gPauseWork = work;
    gPauseWorkContext = context;
}

TPlayerPtr TPlayer::Create(const std::shared_ptr<TPerson>& person, int bodyOnly)
{
    const size_t bytesBefore = mallinfo2().uordblks;
    WriteLog("TPlayer Create: " + (person ? person->m_LastName : std::string()));
    if (gDebug) Delay(100);
    auto player = std::make_shared<TPlayer>();
    if (!person) return player;
    if (person->m_Id == gMyPersonId && gMyPersonId != 0) {
        player->m_controller = 0;
        if (gMatchEngine && gMatchEngine->quickmatch == 0)
            player->m_teammaterelationship = int(GetDbFloat("relationship", "relations", 2));
    }
    player->obType = 2;
    player->m_Person = person;
    person->m_Player = player;
    player->joydevice = std::make_shared<TJoyDevice>();
    if (gGlobalJoyDevice) player->joydevice->CopyDevice(*gGlobalJoyDevice);
    person->SetUpPreMatchAbilities();

    player->cursor = LoadMySprite("Media/Player/Cursor1.png", 2);
    if (player->cursor) {
        ScaleEntity(player->cursor, 25, 25, 25);
        SpriteViewMode(player->cursor, 2);
        RotateEntity(player->cursor, 90, 1, 0);
        EntityAlpha(player->cursor, GetDbInt("opmatchteammatecursor", "matchoptions", 1) / 100.0f);
        HideEntity(player->cursor);
    }
    player->shadow = LoadMySprite("Media/Player/Shadow.png", 2);
    if (player->shadow) {
        SpriteViewMode(player->shadow, 2);
        RotateEntity(player->shadow, 90, -90, 0);
        EntityAlpha(player->shadow, 0.2f);
        EntityColour(player->shadow, 0, 0, 0);
        HideEntity(player->shadow);
    }
    player->mesh = CopyEntity(gPlayerMesh);
    if (!player->mesh) player->mesh = CreatePivot();  // no model: the player still has a place
    if (bodyOnly) player->SetUpBodySize();
    else player->SetUpAttributes();
    EntityPickMode(player->mesh, 2, 1);
    EntityAlpha(player->mesh, 0);
    EntityType(player->mesh, 2);

    player->meta_entity = CreatePivot();
    EntityRadius(player->meta_entity, ScaleByPitch(1), ScaleByPitch(1));
    EntityPickMode(player->meta_entity, 1, 1);

    player->SetUpAnimSeqs();
    player->m_Head = FindChild(player->mesh, "Head1");
    player->m_Hips = FindChild(player->mesh, "Hips");
    player->m_Neck = FindChild(player->mesh, "Neck");
    player->m_Spine = FindChild(player->mesh, "Spine");
    player->m_RightHand = FindChild(player->mesh, "RightHand1");
    player->m_LeftHand = FindChild(player->mesh, "LeftHand");
    player->m_RightLeg = FindChild(player->mesh, "RightLeg");
    player->m_LeftLeg = FindChild(player->mesh, "LeftLeg1");
    player->m_RightFoot = FindChild(player->mesh, "RightToeBase");
    player->m_LeftFoot = FindChild(player->mesh, "LeftToeBase1");
    EntityFX(player->mesh, kEntityFX);
    NameEntity(player->mesh, "PlayerMesh" + person->GetKnownName());
    NameEntity(player->meta_entity, "PlayerMeta" + person->GetKnownName());
    WriteLog("PlayerCreated:" + std::to_string(long(mallinfo2().uordblks) - long(bytesBefore)));
    const int team = gJoiningTeam;
    gJoiningTeam = 0;
    if (team) {
        PositionEntity(player->mesh, gMatchEngine ? float(gMatchEngine->SideLineL) : 0.0f, 0, 0);
        player->m_team = team;
    }
    // The pause lets the loading screen show each player; the null back-end has nothing to show.
    if (GraphicsOpen() && GraphicsDriver() != GRAPHICS_NULL) PauseAfterCreation(50, team ? player.get() : nullptr);
    else if (team) player->PrepareColours();
    if (person->m_SelectionNo == 0) person->m_MatchSaves = 0;
    // Data tests build players with no match; only a running engine's list keeps them.
    if (gMatchEngine) Register(player);
    return player;
}

int TPlayer::SetUpBodySize()
{
    if (!m_Person) return 0;
    WriteLog("SetUpBodySize:" + m_Person->m_LastName);
    m_Person->m_Height = std::clamp(m_Person->m_Height, 160, 200);
    m_Person->m_Weight = std::clamp(m_Person->m_Weight, 60, 100);
    const float width = MeshWidth(gPlayerMesh), height = MeshHeight(gPlayerMesh), depth = MeshDepth(gPlayerMesh);
    m_height = std::clamp(m_Person->m_Height / 100.0f, 1.6f, 2.0f);
    m_weight = std::clamp(m_Person->m_Weight / 10.0f, 6.0f, 10.0f);
    m_height = MetresToYards(m_height) * 20;
    m_weight = MetresToYards(m_weight) * 20;
    const float s = gMatchEngine ? gMatchEngine->cShrinkage : 1.0f;
    // The player model is built for the person's own centimetres and kilograms: scaled by m_weight and
    // m_height it would stand a tenth of its breadth tall.
    const float kilograms = float(m_Person->m_Weight), centimetres = float(m_Person->m_Height);
    ScaleEntity(mesh, AxisScale(kilograms, width, "width") * s, AxisScale(centimetres, depth, "depth") * s,
                AxisScale(kilograms, height, "height") * s);
    if (shadow) ScaleEntity(shadow, 2 * m_height * s, 2 * m_height * s, 1);
    radius = gMatchEngine ? gMatchEngine->cPlayerRadius : 1.0f;
    if (IsKeeper()) radius *= 1.5f;
    return 0;
}

int TPlayer::SetUpAttributes()
{
    if (!m_Person) return 0;
    if (gMatchEngine) {
        const TMatchEngine& e = *gMatchEngine;
        m_AbAcceleration = e.cMinAcceleration + (e.cMaxAcceleration - e.cMinAcceleration) / 100 * m_Person->m_AbAccelerationF;
        m_topspeed = e.cMinTopSpeed + (e.cMaxTopSpeed - e.cMinTopSpeed) / 100 * m_Person->m_AbPaceF;
    }
    mass = (m_Person->m_Weight * 0.5f) * m_Person->m_Height * (m_Person->m_AbStrengthF * 0.5f);
    return SetUpBodySize();
}

int TPlayer::SetUpColoursAll()
{
    if (!gMatchEngine) return 0;
    WriteLog("TPlayer Kit1: " + std::to_string(gMatchEngine->Kit1));
    WriteLog("TPlayer Kit2: " + std::to_string(gMatchEngine->Kit2));
    for (const TPlayerPtr& player : AllPlayers())
        if (!player->m_KitTex) player->SetUpColours();
    return 0;
}

int TPlayer::SetUpColours()
{
    if (!m_Person || !gMatchEngine) return 0;
    if (gDebug) Delay(100);
    WriteLog("SetUpColours:" + std::to_string(m_team) + "   Name:" + m_Person->m_LastName);
    TMatchEngine& e = *gMatchEngine;
    const std::shared_ptr<TClub> club = m_team == 1 ? e.Club1 : e.Club2;
    const std::shared_ptr<TClub> other = m_team == 1 ? e.Club2 : e.Club1;
    if (!club) return 0;
    const int kitIndex = std::clamp(m_team == 1 ? e.Kit1 : e.Kit2, 0, 3);
    TKit& keeperKit = club->m_Kit[3];
    if (other) {
        const int rival = other->m_Kit[kitIndex].m_ShirtCol1;
        if (keeperKit.m_ShirtCol1 == rival && keeperKit.m_ShirtCol2 == rival) {
            keeperKit.m_Style = 1;
            keeperKit.m_ShirtCol1 = 23;
            keeperKit.m_ShirtCol2 = 13;
            keeperKit.CreateKit(m_team, 3);
        }
    }
    TColourArgs args;
    if (!ColourArgs(*m_Person, m_team, IsKeeper() != 0, args)) return 0;
    const int selectionNo = m_Person->m_SelectionNo;
    WriteLog("Colours (" + std::to_string(selectionNo) + "): " + std::to_string(selectionNo) + " Kit: " +
             std::to_string(args.m_KitIndex) + " --->" + args.m_KitPath);
    if (m_Person->m_HairCol < 0 || m_Person->m_HairCol > 6) {
        m_Person->m_HairCol = 0;
        WriteLog(m_Person->m_LastName + " Hair:0");
    }
    return CreatePlayerColours(m_team, selectionNo, args.m_KitPath, args.m_SkinPath, args.m_HairPath, args.m_NumRed,
                               args.m_NumGreen, args.m_NumBlue, args.m_Number, args.m_HairStyle, args.m_EyeRed,
                               args.m_EyeGreen, args.m_EyeBlue);
}

void TPlayer::PrepareColours()
{
    // Only a window waits on each player's creation; headless there is nothing to overlap.
    if (!m_Person || !gMatchEngine || !GraphicsOpen() || GraphicsDriver() == GRAPHICS_NULL) return;
    TColourArgs args;
    if (!ColourArgs(*m_Person, m_team, IsKeeper() != 0, args)) return;
    TKitLayers layers = GatherLayers(m_Person.get(), args.m_KitPath, args.m_SkinPath, args.m_HairPath, args.m_NumRed, args.m_NumGreen,
                                     args.m_NumBlue, args.m_Number, args.m_HairStyle, args.m_EyeRed, args.m_EyeGreen,
                                     args.m_EyeBlue, false);
    if (!layers.Any()) return;
    bool keyed = false;
    const std::string key = LayersKey(layers, keyed);
    if (keyed && KeptKitTexture(key)) return;
    TPreparedKit& prepared = PreparedKits()[this];
    prepared = TPreparedKit();
    prepared.m_Layers = layers;
    prepared.m_Worn = std::async(std::launch::async, [layers] { return ComposeWornKit(layers); });
}

int TPlayer::CreatePlayerColours(int team, int selectionNo, const std::string& kitPath, const std::string& skinPath,
                                 const std::string& hairPath, int numRed, int numGreen, int numBlue, int number,
                                 int hairStyle, int eyeRed, int eyeGreen, int eyeBlue)
{
    std::string line = "CreatePlayerColours Team:" + std::to_string(team) + "   SelNo:" + std::to_string(selectionNo);
    if (m_Person) line += "   Name:" + m_Person->m_LastName;
    WriteLog(line);
    const TKitLayers layers = GatherLayers(m_Person.get(), kitPath, skinPath, hairPath, numRed, numGreen, numBlue, number, hairStyle,
                                           eyeRed, eyeGreen, eyeBlue, true);
    if (!layers.Any()) {
        WriteLog("CreatePlayerColours: no picture to compose; the player keeps the model's own colours");
        TPixmapPtr picture;
        TTexturePtr texture;
        TakePreparedKit(this, layers, picture, texture);
        return 0;
    }

    // The same pictures and colours make the same texture: one made before is worn again.
    bool keyed = false;
    const std::string key = LayersKey(layers, keyed);
    m_KitTex = keyed ? KeptKitTexture(key) : nullptr;
    TPixmapPtr prepared;
    TTexturePtr preparedTexture;
    TakePreparedKit(this, layers, prepared, preparedTexture);
    if (!m_KitTex) {
        if (preparedTexture) {
            m_KitTex = preparedTexture;
        } else {
            const TPixmapPtr worn = prepared ? prepared : ComposeWornKit(layers);
            m_KitTex = CreateTextureFromPixmap(*worn, kKitTextureFlags);
        }
        if (m_KitTex && keyed) KeepKitTexture(key, m_KitTex);
    }
    if (m_KitTex) EntityTexture(mesh, m_KitTex, 0, 0);
    if (gDetail) {
        m_KitTex2 = KeptCubeTexture();
        if (m_KitTex2) EntityTexture(mesh, m_KitTex2, 0, 1);
    }
    return 0;
}

int TPlayer::SetUpCursorColourAll()
{
    for (const TPlayerPtr& player : AllPlayers()) player->SetUpCursorColour();
    return 0;
}

int TPlayer::SetUpCursorColour()
{
    if (!gMatchEngine) return 0;
    SetKitColour(m_team == 1 ? gMatchEngine->m_Colour1 : gMatchEngine->m_Colour2);
    int red = 255, green = 255, blue = 255;
    GetKitDrawColour(red, green, blue);
    EntityColour(cursor, float(red), float(green), float(blue));
    return 0;
}

TPlayerPtr TPlayer::SelectLocalPlayer()
{
    TPlayer* found = nullptr;
    ForEachPlayer([&](TPlayer& player) {
        if (player.m_controller == 0) found = &player;
        return found != nullptr;
    });
    return found ? std::static_pointer_cast<TPlayer>(found->shared_from_this()) : nullptr;
}

namespace {

// The players with their persons and ids in list order, as they were when last made or checked, and the first
// of them for every id in an open-addressed table of entry numbers.
struct TIdIndex {
    struct TEntry {
        TPlayer* player;
        const TPerson* person;
        int id;
    };
    struct TSlot {
        int id = 0;
        int entry = -1;
    };
    std::vector<TEntry> entries;
    std::vector<TSlot> slots;
    int scopes = 0;
    uint64_t scopeSerial = 0, madeSerial = 0;
    const std::list<TGameObjectPtr>* list = nullptr;
    size_t size = 0;
    uint64_t changes = ~uint64_t(0);
};
TIdIndex gIdIndex;

size_t IdSlot(int id, size_t mask) { return size_t((uint32_t(id) * 2654435761u) >> 7) & mask; }

TPlayer* WalkForId(int personId)
{
    TPlayer* found = nullptr;
    ForEachPlayer([&](TPlayer& player) {
        if (player.m_Person && player.m_Person->m_Id == personId) found = &player;
        return found != nullptr;
    });
    return found;
}

// Whether every player still has the person and the id the index holds for him.
bool IdIndexHolds(const TIdIndex& index)
{
    for (const TIdIndex::TEntry& entry : index.entries)
        if (entry.player->m_Person.get() != entry.person || (entry.person && entry.person->m_Id != entry.id))
            return false;
    return true;
}

void MakeIdIndex(const TGameObjectIndex& players)
{
    TIdIndex& index = gIdIndex;
    index.entries.clear();
    for (TPlayer* player : players.m_Players) {
        const TPerson* person = player->m_Person.get();
        index.entries.push_back({player, person, person ? person->m_Id : 0});
    }
    size_t count = 64;
    while (count < 2 * index.entries.size()) count *= 2;
    index.slots.assign(count, {});
    const size_t mask = count - 1;
    for (size_t n = 0; n < index.entries.size(); ++n) {
        const TIdIndex::TEntry& entry = index.entries[n];
        if (!entry.person) continue;
        size_t at = IdSlot(entry.id, mask);
        while (index.slots[at].entry >= 0 && index.slots[at].id != entry.id) at = (at + 1) & mask;
        if (index.slots[at].entry < 0) index.slots[at] = {entry.id, int(n)};
    }
    index.list = players.m_List;
    index.size = players.m_Size;
    index.changes = players.m_Changes;
}

} // namespace

TPlayer::TIdIndexScope::TIdIndexScope()
{
    if (gIdIndex.scopes++ == 0) ++gIdIndex.scopeSerial;
}

TPlayer::TIdIndexScope::~TIdIndexScope() { --gIdIndex.scopes; }

TPlayer* TPlayer::PlayerById(int personId)
{
    TIdIndex& index = gIdIndex;
    if (index.scopes == 0 || !gGameObjects) return WalkForId(personId);
    const TGameObjectIndex& players = GameObjectIndex();
    if (index.list != players.m_List || index.size != players.m_Size || index.changes != players.m_Changes) {
        MakeIdIndex(players);
        index.madeSerial = index.scopeSerial;
    } else if (index.madeSerial != index.scopeSerial) {
        // A new step: the index made before holds while every player kept his person and its id.
        if (!IdIndexHolds(index)) MakeIdIndex(players);
        index.madeSerial = index.scopeSerial;
    }
    const size_t mask = index.slots.size() - 1;
    for (size_t at = IdSlot(personId, mask); index.slots[at].entry >= 0; at = (at + 1) & mask) {
        if (index.slots[at].id != personId) continue;
        const TIdIndex::TEntry& entry = index.entries[size_t(index.slots[at].entry)];
        // He still has the person he had: else the walk answers.
        if (entry.player->m_Person.get() == entry.person && entry.person->m_Id == personId) return entry.player;
        return WalkForId(personId);
    }
    return nullptr;
}

TPlayerPtr TPlayer::SelectPlayerById(int personId)
{
    TPlayer* found = PlayerById(personId);
    return found ? std::static_pointer_cast<TPlayer>(found->shared_from_this()) : nullptr;
}

int TPlayer::Compare(const TPlayer& other) const
{
    if (&other == this) return 0;
    auto order = [](float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); };
    int result = 0;
    switch (gPlayerSortMode) {
    case CSORT_SELECTIONNO:
        if (m_Person && other.m_Person) result = order(float(m_Person->m_SelectionNo), float(other.m_Person->m_SelectionNo));
        break;
    case CSORT_DISTANCETOBALL: result = order(m_DistanceToBall, other.m_DistanceToBall); break;
    case CSORT_DISTANCETOMETABALL: result = order(m_DistanceToMetaBall, other.m_DistanceToMetaBall); break;
    case CSORT_PASSPOTENTIAL:
        result = order(m_PassPotential, other.m_PassPotential);
        if (result == 0) result = order(m_DistanceToBall, other.m_DistanceToBall);
        break;
    case CSORT_DISTANCETOINTERCEPT: result = order(m_DistanceToIntercept, other.m_DistanceToIntercept); break;
    default: break;
    }
    if (result != 0) return result;
    // The default object order: by identity.
    return this < &other ? -1 : 1;
}

void TPlayer::FreeObjectSpecifics()
{
    if (m_Person && m_Person->m_Player.get() == this) m_Person->m_Player.reset();
    m_Person.reset();
    joydevice.reset();
    m_KitTex.reset();
    m_KitTex2.reset();
    PreparedKits().erase(this);
    for (TEntityPtr* joint : {&m_Head, &m_Hips, &m_Neck, &m_Spine, &m_RightHand, &m_LeftHand, &m_RightLeg, &m_LeftLeg,
                              &m_RightFoot, &m_LeftFoot}) {
        if (*joint) {
            FreeEntity(*joint);
            joint->reset();
        }
    }
}

int CheckPersonGameObject(const std::shared_ptr<TPerson>& person, int team)
{
    if (!person) return 0;
    WriteLog("CheckGameObject:" + person->m_LastName + " " + std::to_string(person->m_SelectionNo));
    if (person->m_SelectionNo >= 11) {
        if (person->m_Player) {
            WriteLog("FreeObject: " + person->m_LastName);
            const TPlayerPtr player = person->m_Player;
            player->FreeObject();
            person->m_Player.reset();
        }
    } else if (!person->m_Player) {
        gJoiningTeam = team;
        TPlayer::Create(person, 0);
        gJoiningTeam = 0;
    }
    return 0;
}

int IsPointNearSegment(float ax, float az, float bx, float bz, float px, float pz, float radius)
{
    const float dx = bx - ax, dz = bz - az;
    const float lengthSquared = dx * dx + dz * dz;
    float t = lengthSquared > 0 ? ((px - ax) * dx + (pz - az) * dz) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float qx = ax + t * dx, qz = az + t * dz;
    // The squared distance in double (each square exact) decides where it lies clear of the radius's square by
    // far more than hypot's rounding; only near the radius is the root taken.
    if (radius > 0 && std::isfinite(radius)) {
        const double ex = double(px - qx), ez = double(pz - qz);
        const double squared = ex * ex + ez * ez, limit = double(radius) * double(radius);
        if (squared < limit * (1 - 1e-6)) return 1;
        if (squared > limit * (1 + 1e-6)) return 0;
    }
    return GetPointDistance(qx, qz, px, pz) < radius ? 1 : 0;
}

float GetPointDistance(float ax, float az, float bx, float bz) { return std::hypot(bx - ax, bz - az); }
