// Kits: kits read from a club's row, the comparisons of the match set-up, and the kit textures and club
// shields painted from the program's templates.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "TestSupport.h"
#include "base/KitColours.h"
#include "base/SettingsFiles.h"
#include "data/Kit.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"

namespace {

using TRGB = std::tuple<int, int, int>;

TRGB Palette(int index)
{
    int red = 0, green = 0, blue = 0;
    GetKitColourRGB(index, red, green, blue);
    return {red, green, blue};
}

TRGB RGBAt(const TPixmap& pixmap, int x, int y)
{
    const uint32_t pixel = pixmap.ReadPixel(x, y);
    return {int((pixel >> 16) & 255), int((pixel >> 8) & 255), int(pixel & 255)};
}

int AlphaAt(const TPixmap& pixmap, int x, int y) { return int(pixmap.ReadPixel(x, y) >> 24); }

TKit MakeKit(int style, int shirt1, int shirt2, int shorts, int socks)
{
    TKit kit;
    kit.m_Style = style;
    kit.m_ShirtCol1 = shirt1;
    kit.m_ShirtCol2 = shirt2;
    kit.m_ShortsCol = shorts;
    kit.m_SocksCol = socks;
    return kit;
}

// The game's program folder as the working folder, a user folder with the picture folders start-up makes,
// and a club table of kit columns.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_PreviousDir = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        m_PreviousUserFolder = gUserFolder;
        gUserFolder = m_User.Path() + "/";
        ASSERT_TRUE(CreateDir(gUserFolder + "Images/Temp"));
        ASSERT_TRUE(CreateDir(gUserFolder + "Images/Clubs"));
        SetLogFilePath(m_User / "test.log");

        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        std::string columns = "id INTEGER";
        for (const char* kind : {"home", "away", "third", "keeper"}) {
            for (const char* part : {"kittype", "kitshirtcol1", "kitshirtcol2", "kitshortscol", "kitsockscol"})
                columns += std::string(", ") + kind + part + " INTEGER";
        }
        ASSERT_EQ(gDB.Query("CREATE TABLE club (" + columns + ");"), 0);
    }
    void TearDown() override
    {
        gDB.Close();
        SetLogFilePath("");
        gUserFolder = m_PreviousUserFolder;
        ChangeDir(m_PreviousDir);
    }
    // A club row of twenty kit values: home, away, third, keeper, each style and four colours.
    void AddClub(int id, const std::vector<int>& values)
    {
        std::string sql = "INSERT INTO club VALUES (" + std::to_string(id);
        for (int value : values) sql += ", " + std::to_string(value);
        ASSERT_EQ(gDB.Query(sql + ");"), 0);
    }

    TTempFolder m_User;
    std::string m_PreviousDir;
    std::string m_PreviousUserFolder;
};

// The colours the skin's two marked areas may take: indexes 0 to 23 without the five that stand in for others.
std::set<TRGB> AccessoryColours()
{
    std::set<TRGB> colours;
    for (int index = 0; index <= 23; ++index)
        if (index != 3 && index != 6 && index != 12 && index != 15 && index != 20) colours.insert(Palette(index));
    return colours;
}

// A seed after which the kit painter's draws (skin, then the two marked colours) come out as asked.
uint64_t SeedForAccessoryDraws(int first, int second)
{
    for (uint64_t seed = 1;; ++seed) {
        SeedRnd(seed);
        Rand(0, 4);
        const int e = Rand(0, 23);
        const int f = Rand(0, 23);
        if (e == first && f == second) return seed;
    }
}

} // namespace

TEST_F(KitTest, KitsAreReadFromTheClubsColumnsOfTheirKind)
{
    AddClub(1001, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    struct Case { int kind; int first; };
    for (const Case& c : {Case{0, 1}, Case{1, 6}, Case{2, 11}, Case{3, 16}, Case{7, 1}, Case{-1, 1}}) {
        const TKit kit = TKit::CreateById(1001, c.kind);
        EXPECT_EQ(kit.m_Style, c.first) << c.kind;
        EXPECT_EQ(kit.m_ShirtCol1, c.first + 1) << c.kind;
        EXPECT_EQ(kit.m_ShirtCol2, c.first + 2) << c.kind;
        EXPECT_EQ(kit.m_ShortsCol, c.first + 3) << c.kind;
        EXPECT_EQ(kit.m_SocksCol, c.first + 4) << c.kind;
    }
    const TKit none = TKit::CreateById(4242, 0);
    EXPECT_TRUE(none.Equals(TKit()));
    EXPECT_TRUE(TKit::CreateById(0, 1).Equals(TKit()));
}

TEST_F(KitTest, KitsAreEqualOnlyInStyleAndEveryColour)
{
    const TKit home = MakeKit(2, 4, 9, 0, 1);
    EXPECT_EQ(home.Equals(home), 1);
    EXPECT_EQ(home.Equals(MakeKit(2, 4, 9, 0, 1)), 1);
    for (const TKit& other : {MakeKit(3, 4, 9, 0, 1), MakeKit(2, 5, 9, 0, 1), MakeKit(2, 4, 8, 0, 1),
                              MakeKit(2, 4, 9, 2, 1), MakeKit(2, 4, 9, 0, 2)}) {
        EXPECT_EQ(home.Equals(other), 0);
    }
}

TEST_F(KitTest, ASkillChallengeShirtNeverClashesWithTheHomeShirt)
{
    SeedRnd(77);
    TKit self = MakeKit(5, 4, 9, 2, 3);
    EXPECT_EQ(self.ForceShirtCheck(self), 0);
    EXPECT_TRUE(self.Equals(MakeKit(5, 4, 9, 2, 3)));

    const TKit home = MakeKit(1, 4, 9, 0, 0);
    for (int i = 0; i < 200; ++i) {
        TKit away = MakeKit(5, 4, 9, 2, 3);
        EXPECT_EQ(away.ForceShirtCheck(home), 0);
        EXPECT_EQ(away.m_Style, 0);
        EXPECT_EQ(away.m_ShirtCol1, away.m_ShirtCol2);
        EXPECT_NE(away.m_ShirtCol1, 4);
        EXPECT_NE(away.m_ShirtCol1, 9);
        EXPECT_GE(away.m_ShirtCol1, 0);
        EXPECT_LE(away.m_ShirtCol1, 30);
        EXPECT_EQ(away.m_ShortsCol, 2);
        EXPECT_EQ(away.m_SocksCol, 3);
    }
}

TEST_F(KitTest, AKitTexturePaintsShirtShortsAndSocksOverASkin)
{
    SeedRnd(2008);
    // Style 1 is vertical stripes.
    const TKit kit = MakeKit(1, 7, 0, 11, 24);
    EXPECT_EQ(kit.CreateKit(2, 1), 0);
    TPixmapPtr texture = LoadPixmap(gUserFolder + "Images/Temp/tempkit2_1.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 512);
    EXPECT_EQ(texture->Height(), 256);

    struct Case { const char* what; int x, y; TRGB colour; };
    const Case cases[] = {
        {"first stripe of the front", 5, 50, Palette(7)},
        {"second stripe of the front", 20, 50, Palette(0)},
        {"collar", 64, 2, Palette(0)},
        {"sleeve", 10, 140, Palette(7)},
        {"cuff", 10, 155, Palette(0)},
        {"shorts", 100, 180, Palette(11)},
        {"top of the socks", 30, 210, Palette(7)},
        {"socks", 30, 230, Palette(24)},
        {"maker's label", 190, 5, TRGB{128, 128, 128}},
    };
    for (const Case& c : cases) EXPECT_EQ(RGBAt(*texture, c.x, c.y), c.colour) << c.what;
    EXPECT_EQ(AlphaAt(*texture, 5, 50), 255);

    // Arms and knees take one of the five skins.
    std::set<TRGB> tones;
    for (int skin = 1; skin <= 5; ++skin) {
        TPixmapPtr picture = LoadPixmap("Media/Player/Skin" + std::to_string(skin) + ".png");
        ASSERT_TRUE(picture);
        tones.insert(RGBAt(*picture, 100, 140));
    }
    EXPECT_EQ(tones.size(), 5u);
    EXPECT_TRUE(tones.count(RGBAt(*texture, 100, 140)));
    EXPECT_EQ(RGBAt(*texture, 100, 140), RGBAt(*texture, 50, 204));

    // The boots and their stripes take two different colours of the allowed ones.
    const std::set<TRGB> allowed = AccessoryColours();
    const TRGB boot = RGBAt(*texture, 256 + 5, 240);
    const TRGB stripe = RGBAt(*texture, 256 + 14, 240);
    EXPECT_TRUE(allowed.count(boot));
    EXPECT_TRUE(allowed.count(stripe));
    EXPECT_NE(boot, stripe);
}

TEST_F(KitTest, AKitPaintedAgainFromTheSameDrawsWritesTheSameFileAndDrawsTheSameNumbers)
{
    const TKit kit = MakeKit(1, 5, 9, 11, 24);
    const std::string path = gUserFolder + "Images/Temp/tempkit1_0.png";
    std::string first, again, other;
    SeedRnd(41);
    ASSERT_EQ(kit.CreateKit(1, 0), 0);
    const int after = Rand(1, 1000000);
    ASSERT_TRUE(ReadFileBytes(path, first));
    ASSERT_TRUE(DeleteFile(path));
    SeedRnd(41);
    ASSERT_EQ(kit.CreateKit(1, 0), 0);
    EXPECT_EQ(Rand(1, 1000000), after) << "the second painting draws as many numbers as the first";
    ASSERT_TRUE(ReadFileBytes(path, again));
    EXPECT_EQ(again, first);
    // Other colours paint another picture into the same file.
    SeedRnd(41);
    ASSERT_EQ(MakeKit(1, 6, 9, 11, 24).CreateKit(1, 0), 0);
    ASSERT_TRUE(ReadFileBytes(path, other));
    EXPECT_NE(other, first);
    TPixmapPtr picture = LoadPixmap(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(RGBAt(*picture, 5, 50), Palette(6));
}

// Kits painted while a batch is open are encoded on workers and written when it closes: the same files, in
// the same order, with the same numbers drawn, as painted one by one; a paint repeated while its first copy
// is still being encoded writes what is pending and the batch goes on.
TEST_F(KitTest, KitsEncodedOnWorkersWriteTheFilesKitsPaintedOneByOneWrite)
{
    const std::pair<int, int> slots[] = {{1, 0}, {1, 1}, {2, 0}, {2, 3}};
    const TKit kits[] = {MakeKit(1, 5, 9, 11, 24), MakeKit(2, 4, 4, 30, 4), MakeKit(1, 5, 9, 11, 24), MakeKit(3, 21, 21, 0, 21)};
    const auto paint = [&](bool batch, std::vector<std::string>& files) {
        SeedRnd(77);
        // The same paint as the first kit's draws the same skin and accessories only from the same seed.
        if (batch) TKit::BeginKitFiles();
        for (size_t i = 0; i < 4; ++i) {
            if (i == 2) SeedRnd(77);
            ASSERT_EQ(kits[i].CreateKit(slots[i].first, slots[i].second), 0);
        }
        if (batch) {
            // The repeated paint wrote what was pending; the last kit is still waiting for the batch's end.
            EXPECT_TRUE(FileExists(gUserFolder + "Images/Temp/tempkit1_1.png"));
            EXPECT_FALSE(FileExists(gUserFolder + "Images/Temp/tempkit2_3.png"));
            TKit::FinishKitFiles();
        }
        files.push_back(std::to_string(Rand(1, 1000000)));
        for (const auto& [side, number] : slots) {
            std::string bytes;
            const std::string path =
                gUserFolder + "Images/Temp/tempkit" + std::to_string(side) + "_" + std::to_string(number) + ".png";
            ASSERT_TRUE(ReadFileBytes(path, bytes)) << path;
            ASSERT_TRUE(DeleteFile(path));
            files.push_back(bytes);
        }
    };
    // The batch first, while no paint is kept: each of its kits is encoded on a worker.
    std::vector<std::string> single, batched;
    ASSERT_NO_FATAL_FAILURE(paint(true, batched));
    ASSERT_NO_FATAL_FAILURE(paint(false, single));
    ASSERT_EQ(single.size(), batched.size());
    for (size_t i = 0; i < single.size(); ++i) EXPECT_TRUE(single[i] == batched[i]) << i;
    EXPECT_TRUE(batched[1] == batched[3]);
    // Each file is the level-5 PNG of its own pixels.
    for (size_t i = 1; i < batched.size(); ++i) {
        const TPixmapPtr pixels = LoadPixmapFromBytes(batched[i], "kit");
        std::string again;
        ASSERT_TRUE(pixels && EncodePixmapPNG(*pixels, again, 5));
        EXPECT_TRUE(again == batched[i]) << i;
    }
}

TEST_F(KitTest, TheBootColoursNeverMatchEachOther)
{
    struct Case { int drawnFirst, drawnSecond; int boot, stripe; };
    for (const Case& c : {Case{9, 9, 0, 9}, Case{5, 5, 5, 9}, Case{3, 0, 0, 9}, Case{20, 12, 9, 2}}) {
        SeedRnd(SeedForAccessoryDraws(c.drawnFirst, c.drawnSecond));
        EXPECT_EQ(MakeKit(0, 1, 1, 2, 2).CreateKit(1, 0), 0);
        TPixmapPtr texture = LoadPixmap(gUserFolder + "Images/Temp/tempkit1_0.png");
        ASSERT_TRUE(texture);
        EXPECT_EQ(RGBAt(*texture, 256 + 5, 240), Palette(c.boot)) << c.drawnFirst << " " << c.drawnSecond;
        EXPECT_EQ(RGBAt(*texture, 256 + 14, 240), Palette(c.stripe)) << c.drawnFirst << " " << c.drawnSecond;
    }
}

TEST_F(KitTest, TheSkinsMarkedAreasWinOverTheKitAndGreyStaysGrey)
{
    // A program folder of its own with a two by two template and skins.
    TTempFolder program;
    ASSERT_TRUE(CreateDir(program / "Media/Player"));
    TPixmap kitTemplate(2, 2);
    kitTemplate.WritePixel(0, 0, PixelARGB(255, 0, 0));
    kitTemplate.WritePixel(1, 0, PixelARGB(255, 0, 0, 200));
    kitTemplate.WritePixel(0, 1, PixelARGB(128, 128, 128));
    kitTemplate.WritePixel(1, 1, PixelARGB(10, 20, 30));
    ASSERT_TRUE(SavePixmapPNG(kitTemplate, program / "Media/Player/MyKit3.png"));
    TPixmap skin(2, 2);
    skin.WritePixel(0, 0, PixelARGB(255, 0, 255));
    skin.WritePixel(1, 0, PixelARGB(40, 50, 60));
    skin.WritePixel(0, 1, PixelARGB(40, 50, 60));
    skin.WritePixel(1, 1, PixelARGB(40, 50, 60));
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(SavePixmapPNG(skin, program / ("Media/Player/Skin" + std::to_string(i) + ".png")));
    ASSERT_TRUE(ChangeDir(program.Path()));

    SeedRnd(SeedForAccessoryDraws(4, 8));
    EXPECT_EQ(MakeKit(3, 2, 5, 0, 1).CreateKit(1, 3), 0);
    TPixmapPtr texture = LoadPixmap(gUserFolder + "Images/Temp/tempkit1_3.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(RGBAt(*texture, 0, 0), Palette(4));
    EXPECT_EQ(RGBAt(*texture, 1, 0), Palette(2));
    EXPECT_EQ(AlphaAt(*texture, 1, 0), 200);
    EXPECT_EQ(RGBAt(*texture, 0, 1), (TRGB{128, 128, 128}));
    EXPECT_EQ(RGBAt(*texture, 1, 1), (TRGB{40, 50, 60}));

    // A template changed on disk paints from its new pixels: green is the shorts.
    kitTemplate.WritePixel(1, 1, PixelARGB(0, 255, 0));
    ASSERT_TRUE(SavePixmapPNG(kitTemplate, program / "Media/Player/MyKit3.png"));
    SeedRnd(SeedForAccessoryDraws(4, 8));
    EXPECT_EQ(MakeKit(3, 2, 5, 1, 1).CreateKit(1, 3), 0);
    texture = LoadPixmap(gUserFolder + "Images/Temp/tempkit1_3.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(RGBAt(*texture, 1, 1), Palette(1));
    EXPECT_EQ(RGBAt(*texture, 1, 0), Palette(2));

    // With no template at all nothing is written.
    ASSERT_TRUE(DeleteFile(gUserFolder + "Images/Temp/tempkit1_3.png"));
    EXPECT_EQ(MakeKit(6, 2, 5, 0, 1).CreateKit(1, 3), 0);
    EXPECT_FALSE(FileExists(gUserFolder + "Images/Temp/tempkit1_3.png"));
}

TEST_F(KitTest, AClubShieldIsPaintedInTheHomeColoursWithItsShine)
{
    // Home: plain style, shirt 1 and 2, shorts 0, socks 3.
    AddClub(1001, {0, 1, 2, 0, 3, 0, 4, 5, 6, 7, 0, 8, 9, 10, 11, 0, 12, 13, 14, 15});
    TKit kit = TKit::CreateById(1001, 0);
    EXPECT_EQ(kit.CreateClubShield(1001), 0);
    TPixmapPtr shield = LoadPixmap(gUserFolder + "Images/Clubs/ClubIm1001.png");
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->Width(), 60);
    EXPECT_EQ(shield->Height(), 80);

    struct Case { const char* what; int x, y; TRGB colour; };
    const Case cases[] = {
        {"field", 45, 60, Palette(1)},
        {"inner line", 54, 30, Palette(2)},
        {"rim", 29, 2, Palette(0)},
        {"ring of the roundel", 39, 38, Palette(0)},
        {"roundel", 30, 38, Palette(3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RGBAt(*shield, c.x, c.y), c.colour) << c.what;
        EXPECT_EQ(AlphaAt(*shield, c.x, c.y), 255) << c.what;
    }
    EXPECT_EQ(AlphaAt(*shield, 0, 0), 0);
    EXPECT_EQ(AlphaAt(*shield, 59, 79), 0);

    // The shine lightens the upper left at four tenths of its strength.
    const auto [red, green, blue] = RGBAt(*shield, 18, 18);
    const auto [baseRed, baseGreen, baseBlue] = Palette(1);
    EXPECT_NEAR(red, baseRed * 0.6 + 255 * 0.4, 1.5);
    EXPECT_NEAR(green, baseGreen * 0.6 + 255 * 0.4, 1.5);
    EXPECT_NEAR(blue, baseBlue * 0.6 + 255 * 0.4, 1.5);
}

TEST_F(KitTest, ShieldColoursThatWouldNotShowAreTakenFromTheOtherKits)
{
    struct Case {
        const char* what;
        std::vector<int> club;
        int shirt2, shorts;
    };
    const Case cases[] = {
        {"one-colour shirt takes the away shirt's second colour",
         {0, 7, 7, 1, 4, 0, 7, 2, 5, 6, 0, 8, 9, 10, 11, 0, 12, 13, 14, 15}, 2, 1},
        {"one-colour shirt takes the away shirt's first colour",
         {0, 7, 7, 1, 4, 0, 3, 2, 5, 6, 0, 8, 9, 10, 11, 0, 12, 13, 14, 15}, 3, 1},
        {"shorts like the shirt take the home socks",
         {0, 7, 2, 7, 4, 0, 3, 8, 5, 6, 0, 8, 9, 10, 11, 0, 12, 13, 14, 15}, 2, 4},
        {"then the away socks",
         {0, 7, 2, 7, 2, 0, 3, 8, 5, 6, 0, 8, 9, 10, 11, 0, 12, 13, 14, 15}, 2, 6},
        {"then the third socks, whatever they are",
         {0, 7, 2, 7, 2, 0, 3, 8, 5, 7, 0, 8, 9, 10, 2, 0, 12, 13, 14, 15}, 2, 2},
    };
    int id = 2000;
    for (const Case& c : cases) {
        AddClub(++id, c.club);
        TKit kit = TKit::CreateById(id, 0);
        kit.CreateClubShield(id);
        EXPECT_EQ(kit.m_ShirtCol2, c.shirt2) << c.what;
        EXPECT_EQ(kit.m_ShortsCol, c.shorts) << c.what;
        TPixmapPtr shield = LoadPixmap(gUserFolder + "Images/Clubs/ClubIm" + std::to_string(id) + ".png");
        ASSERT_TRUE(shield) << c.what;
        EXPECT_EQ(RGBAt(*shield, 54, 30), Palette(c.shirt2)) << c.what;
        EXPECT_EQ(RGBAt(*shield, 29, 2), Palette(c.shorts)) << c.what;
    }
}

TEST_F(KitTest, EveryStyleHasItsKitAndShieldTemplates)
{
    for (int style = 0; style <= 7; ++style) {
        TPixmapPtr kit = LoadPixmap("Media/Player/MyKit" + std::to_string(style) + ".png");
        TPixmapPtr shield = LoadPixmap("Media/Club/ClubShield" + std::to_string(style) + ".png");
        ASSERT_TRUE(kit) << style;
        ASSERT_TRUE(shield) << style;
        EXPECT_EQ(kit->Width(), 512);
        EXPECT_EQ(shield->Width(), 60);
        EXPECT_EQ(shield->Height(), 80);
        // Every kit area is coded: shirt, shorts and socks are all there.
        std::set<TRGB> codes;
        for (int y = 0; y < kit->Height(); ++y)
            for (int x = 0; x < kit->Width(); ++x) codes.insert(RGBAt(*kit, x, y));
        for (const TRGB& code : {TRGB{255, 0, 0}, TRGB{0, 0, 255}, TRGB{0, 255, 0}, TRGB{255, 255, 0}})
            EXPECT_TRUE(codes.count(code)) << style;
    }
    EXPECT_TRUE(LoadPixmap("Media/Club/Shine.png"));
}
