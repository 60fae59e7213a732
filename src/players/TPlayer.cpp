// The match player's set-up: creation with body, shadow, cursor and marker; body size and ability-derived
// movement; the composed kit texture; cursor colours; the look-ups by controller and id; the sort order.
#include "players/TPlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <malloc.h>
#include <string_view>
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

} // namespace

std::vector<TPlayerPtr> AllPlayers()
{
    std::vector<TPlayerPtr> players;
    if (!gGameObjects) return players;
    for (const TGameObjectPtr& object : *gGameObjects)
        if (TPlayer* player = object ? object->AsPlayer() : nullptr) players.push_back(TPlayerPtr(object, player));
    return players;
}

int TPlayer::SelectionNo() const { return m_Person ? m_Person->m_SelectionNo : 99; }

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
    // The pause lets the loading screen show each player; the null back-end has nothing to show.
    if (GraphicsOpen() && GraphicsDriver() != GRAPHICS_NULL) Delay(50);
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
    int kitIndex = std::clamp(m_team == 1 ? e.Kit1 : e.Kit2, 0, 3);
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
    if (IsKeeper()) kitIndex = 3;
    const std::string kitName = std::to_string(club->m_Id) + "_" + std::to_string(kitIndex) + ".png";
    std::string kitPath = gUserFolder + (club->m_NationalTeam ? "Images/Nations/Kits/Kit" : "Images/Temp/Kit") + kitName;
    if (!FileExists(kitPath))
        kitPath = gUserFolder + "Images/Temp/tempkit" + std::to_string(m_team) + "_" + std::to_string(kitIndex) + ".png";
    const int selectionNo = m_Person->m_SelectionNo;
    WriteLog("Colours (" + std::to_string(selectionNo) + "): " + std::to_string(selectionNo) + " Kit: " +
             std::to_string(kitIndex) + " --->" + kitPath);
    std::string skinPath;
    if (m_Person->m_SkinCol >= 0 && m_Person->m_SkinCol <= 4)
        skinPath = "Media/Player/Skin" + std::to_string(m_Person->m_SkinCol + 1) + ".png";
    if (m_Person->m_HairCol < 0 || m_Person->m_HairCol > 6) {
        m_Person->m_HairCol = 0;
        WriteLog(m_Person->m_LastName + " Hair:0");
    }
    const std::string hairPath = "Media/Player/Hair" + std::to_string(m_Person->m_HairCol + 1) + ".png";
    int eye = m_Person->m_EyeCol;
    ValidateKitColour(eye);
    int eyeRed = 0, eyeGreen = 0, eyeBlue = 0;
    GetKitColourRGB(eye, eyeRed, eyeGreen, eyeBlue);
    const TKit& kit = club->m_Kit[kitIndex];
    int numberColour = kit.m_ShortsCol;
    auto clashes = [&](int colour) { return colour == kit.m_ShirtCol1 || colour == kit.m_ShirtCol2; };
    for (int fallback = 1; fallback <= 3 && clashes(numberColour); ++fallback) numberColour = club->m_Kit[fallback].m_ShortsCol;
    int numRed = 0, numGreen = 0, numBlue = 0;
    GetKitColourRGB(numberColour, numRed, numGreen, numBlue);
    const int number = club->m_NationalTeam ? selectionNo : m_Person->m_SquadNumber;
    return CreatePlayerColours(m_team, selectionNo, kitPath, skinPath, hairPath, numRed, numGreen, numBlue, number,
                               m_Person->m_HairStyle, eyeRed, eyeGreen, eyeBlue);
}

int TPlayer::CreatePlayerColours(int team, int selectionNo, const std::string& kitPath, const std::string& skinPath,
                                 const std::string& hairPath, int numRed, int numGreen, int numBlue, int number,
                                 int hairStyle, int eyeRed, int eyeGreen, int eyeBlue)
{
    std::string line = "CreatePlayerColours Team:" + std::to_string(team) + "   SelNo:" + std::to_string(selectionNo);
    if (m_Person) line += "   Name:" + m_Person->m_LastName;
    WriteLog(line);
    const TKeptPicture kitPicture = KeptPicture(kitPath);
    const TKeptPicture skinPicture = skinPath.empty() ? TKeptPicture() : KeptPicture(skinPath);
    const TKeptPicture hairPicture = KeptPicture(hairPath);
    const TPixmapPtr& skin = skinPicture.m_Pixmap;
    const TPixmapPtr& hair = hairPicture.m_Pixmap;
    if (!kitPicture.m_Pixmap) WriteLog("CreatePlayerColours: no kit picture " + kitPath + "; the kit layer is left out");
    if (!skin) WriteLog("CreatePlayerColours: no skin picture '" + skinPath + "'; the skin layer is left out");
    if (!hair) WriteLog("CreatePlayerColours: no hair picture " + hairPath + "; the hair layer is left out");
    if (!kitPicture.m_Pixmap && !skin && !hair) {
        WriteLog("CreatePlayerColours: no picture to compose; the player keeps the model's own colours");
        return 0;
    }

    int boot1 = 0, boot2 = 0;
    if (m_Person) {
        boot1 = BootColourSubstitute((m_Person->m_Id + m_Person->m_Flamboyance) % 24);
        boot2 = BootColourSubstitute((m_Person->m_Id + m_Person->m_Ego) % 24);
        if (boot2 == boot1) boot2 = 9;
        if (boot2 == boot1) boot1 = 0;
        if (m_Person->m_Id == gMyPersonId) {
            boot1 = m_Person->m_BootCol;
            boot2 = m_Person->m_HairStyle;
        }
    }
    int r = 0, g = 0, b = 0;
    GetKitColourRGB(boot1, r, g, b);
    const uint32_t bootColour1 = Rgb(r, g, b);
    r = g = b = 0;
    GetKitColourRGB(boot2, r, g, b);
    const uint32_t bootColour2 = Rgb(r, g, b);
    const uint32_t eyeColour = Rgb(eyeRed, eyeGreen, eyeBlue);
    const uint32_t numberColour = Rgb(numRed, numGreen, numBlue);

    const std::string digits = number > 0 ? std::to_string(number) : std::string();
    std::vector<TKeptPicture> digitPictures;
    for (size_t i = 0; i < digits.size() && i < 2; ++i) {
        const char digitChar = i == 0 ? digits.front() : digits.back();
        const std::string path = std::string("Media/Player/Num") + digitChar + ".png";
        digitPictures.push_back(KeptPicture(path));
        if (!digitPictures.back().m_Pixmap) WriteLog("CreatePlayerColours: no digit picture " + path + "; that digit is left out");
    }

    // The same pictures and colours make the same texture: one made before is worn again.
    std::string key;
    bool keyed = true;
    for (const TKeptPicture* picture : {&kitPicture, &skinPicture, &hairPicture}) {
        keyed = keyed && picture->m_Serial >= 0;
        key += std::to_string(picture->m_Serial) + ",";
    }
    if (keyed && kitPicture.m_Pixmap)
        key = std::to_string(ShownKitSerial(*kitPicture.m_Pixmap, skin.get())) + "," + key.substr(key.find(',') + 1);
    for (const TKeptPicture& digit : digitPictures) {
        keyed = keyed && digit.m_Serial >= 0;
        key += std::to_string(digit.m_Serial) + ",";
    }
    for (const uint32_t value : {uint32_t(number), uint32_t(hairStyle), bootColour1, bootColour2, eyeColour, numberColour})
        key += std::to_string(value) + ",";
    m_KitTex = keyed ? KeptKitTexture(key) : nullptr;

    if (!m_KitTex) {
        TPixmapPtr kit = kitPicture.m_Pixmap ? kitPicture.m_Pixmap->Copy() : nullptr;
        if (!kit) {
            // The other layers still go on a plain white picture of their size.
            const TPixmapPtr& shape = skin ? skin : hair;
            kit = CreatePixmap(shape->Width(), shape->Height());
            for (int y = 0; y < kit->Height(); ++y)
                for (int x = 0; x < kit->Width(); ++x) kit->WritePixel(x, y, 0xFFFFFFFF);
        }

        const int x0 = digits.size() > 1 ? kDigitX2 : kDigitX1;
        for (size_t i = 0; i < digitPictures.size(); ++i) {
            const TPixmapPtr& digit = digitPictures[i].m_Pixmap;
            if (!digit) continue;
            const int left = x0 + int(i) * kDigitStep;
            const int width = std::min(digit->Width(), kit->Width() - left);
            const int height = std::min(digit->Height(), kit->Height() - kDigitY);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if ((digit->ReadPixel(x, y) & 0xFFFFFF) == 0xFFFFFF) kit->WritePixel(left + x, kDigitY + y, numberColour);
        }
        if (skin) {
            const int width = std::min(kit->Width(), skin->Width());
            const int height = std::min(kit->Height(), skin->Height());
            // Each row's pixels read straight from the rows, as ReadPixel reads them.
            const auto argb = [](const uint8_t* p) {
                return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
            };
            for (int y = 0; y < height; ++y) {
                const uint8_t* skinRow = skin->PixelPtr(0, y);
                const uint8_t* hairRow = hairStyle != 1 && hair && y < hair->Height() ? hair->PixelPtr(0, y) : nullptr;
                const int hairWidth = hairRow ? hair->Width() : 0;
                uint8_t* kitRow = kit->PixelPtr(0, y);
                for (int x = kKitWidthSplit; x < width; ++x) {
                    const uint32_t skinPixel = argb(skinRow + size_t(x) * 4) | 0xFF000000;
                    uint32_t out = skinPixel;
                    bool haired = false;
                    if (x < hairWidth) {
                        const uint32_t h = argb(hairRow + size_t(x) * 4);
                        if (((h >> 16) & 255) != 255 && ((h >> 8) & 255) != 255 && (h & 255) != 255) {
                            out = h | 0xFF000000;
                            haired = true;
                        }
                    }
                    if (!haired) {
                        const uint32_t marker = skinPixel & 0xFFFFFF;
                        if (marker == 0x000080) out = eyeColour;
                        else if (marker == 0xFF00FF) out = bootColour1;
                        else if (marker == 0x00FFFF) out = bootColour2;
                    }
                    uint8_t* target = kitRow + size_t(x) * 4;
                    target[0] = uint8_t(out >> 16), target[1] = uint8_t(out >> 8), target[2] = uint8_t(out);
                    target[3] = uint8_t(out >> 24);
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

        const std::string temp = gUserFolder + "Images/Temp/tempkitP" + std::to_string(team) + "_" + std::to_string(selectionNo) + ".jpg";
        if (SavePixmapJPeg(*kit, temp, 75)) {
            m_KitTex = LoadMyTexture(temp, kKitTextureFlags);
            DeleteFile(temp);
        }
        // A folder that cannot be written still gets the picture, straight from memory.
        if (!m_KitTex) m_KitTex = CreateTextureFromPixmap(*kit, kKitTextureFlags);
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

TPlayer* TPlayer::PlayerById(int personId)
{
    TPlayer* found = nullptr;
    ForEachPlayer([&](TPlayer& player) {
        if (player.m_Person && player.m_Person->m_Id == personId) found = &player;
        return found != nullptr;
    });
    return found;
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
        const TPlayerPtr player = TPlayer::Create(person, 0);
        PositionEntity(player->mesh, gMatchEngine ? float(gMatchEngine->SideLineL) : 0.0f, 0, 0);
        player->m_team = team;
    }
    return 0;
}

int IsPointNearSegment(float ax, float az, float bx, float bz, float px, float pz, float radius)
{
    const float dx = bx - ax, dz = bz - az;
    const float lengthSquared = dx * dx + dz * dz;
    float t = lengthSquared > 0 ? ((px - ax) * dx + (pz - az) * dz) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return GetPointDistance(ax + t * dx, az + t * dz, px, pz) < radius ? 1 : 0;
}

float GetPointDistance(float ax, float az, float bx, float bz) { return std::hypot(bx - ax, bz - az); }
