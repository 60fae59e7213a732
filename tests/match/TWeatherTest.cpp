// Weather: the kinds a day can bring by latitude and month, snow that rides with the camera, rain on R, the
// flag's strip and the sky box.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "TestSupport.h"
#include "WorldFixture.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "match/MatchEngine.h"
#include "match/TWeather.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace {

// The weather finds its settings and the flake picture by paths relative to the current folder, so
// each test runs inside a temporary folder holding just those two files. TearDown goes back to the
// old folder, since the current folder belongs to the whole process.
class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(OpenWorldDatabase());
        m_Old = CurrentDir();
        CreateDir(m_Folder / "Settings");
        CreateDir(m_Folder / "Media/Pitch");
        CopyFile(SourcePath("game/Media/Pitch/Flake.png"), m_Folder / "Media/Pitch/Flake.png");
        WriteIni("cSnowFlakes=40\n");
        ChangeDir(m_Folder.Path());
        m_Camera = CreateCamera();
        ResetInput();
    }
    void TearDown() override
    {
        ChangeDir(m_Old);
        CloseWorldDatabase();
        ClearWorld();
        ResetInput();
        gMatchEngine.reset();
    }
    // Opening the stream empties the file, so the lines given replace the earlier settings and a
    // caller must repeat those it wants kept. The stream is a temporary, closed at the end of the
    // statement, so the text is on disk before the weather reads it.
    void WriteIni(const std::string& lines) { std::ofstream(m_Folder / "Settings/Engine.ini") << lines; }
    // A club at home in a stadium of the latitude given (0: no stadium).
    TFixture HomeAt(float latitude)
    {
        // The counter lasts for the whole process, so clubs made in one test never share an id.
        // Stadium and club use the same number, and a club without a stadium stores 0. The inserts
        // use EXPECT because ASSERT can't be used in a function that returns a value.
        static int next = 1;
        const int id = next++;
        if (latitude != 0) {
            EXPECT_TRUE(InsertWorldRow("stadium", {{"id", std::to_string(id)}, {"latitude", std::to_string(latitude)}}));
        }
        EXPECT_TRUE(InsertWorldRow("club", {{"id", std::to_string(id)}, {"stadium", std::to_string(latitude != 0 ? id : 0)}}));
        TFixture fixture;
        fixture.m_HomeTeam = id;
        fixture.m_Level = 0;
        return fixture;
    }
    // Every kind a day of that month can bring, over many draws.
    std::set<int> Kinds(const TFixture& fixture, int month, int outdoor = 1)
    {
        gGameDate.Month = month;
        std::set<int> kinds;
        for (int seed = 1; seed <= 400; ++seed) {
            SeedRnd(uint64_t(seed));
            TWeather weather;
            kinds.insert(weather.SetUpMatchWeather(fixture, m_Camera, outdoor));
            weather.FreeWeather();
        }
        return kinds;
    }
    TTempFolder m_Folder;
    std::string m_Old;
    TEntityPtr m_Camera;
};

} // namespace

TEST_F(WeatherTest, TheSeasonAndTheLatitudeChooseTheKindsOfDay)
{
    const TFixture north = HomeAt(60), south = HomeAt(-60), tropics = HomeAt(1), none = HomeAt(0);
    struct Case {
        const char* what;
        const TFixture* fixture;
        int month;
        std::set<int> kinds;
    };
    // The kinds are 0 dry, 1 changeable, 2 wet and 3 snow. The southern rows mirror the northern
    // ones half a year apart: January at -60 matches July at 60. At latitudes 1 and 0 the winter
    // set {0, 2, 3} loses its 3.
    const Case cases[] = {
        {"a northern winter brings wet days and snow", &north, 1, {0, 2, 3}},
        {"a northern summer is dry or changeable", &north, 7, {0, 1}},
        {"a northern spring is changeable or wet", &north, 4, {0, 1, 2}},
        {"the south's January is summer", &south, 1, {0, 1}},
        {"the south's July is winter", &south, 7, {0, 2, 3}},
        {"near the equator the heavier kind never comes", &tropics, 12, {0, 2}},
        {"no stadium: latitude 0 takes the south's row, never heavier", &none, 7, {0, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(Kinds(*c.fixture, c.month), c.kinds) << c.what;
}

TEST_F(WeatherTest, RainMinutesAndForcedSnow)
{
    const TFixture north = HomeAt(60);
    gGameDate.Month = 9;  // autumn: changeable or wet
    bool sawEarlyWetStart = false;
    for (int seed = 1; seed <= 300; ++seed) {
        SeedRnd(uint64_t(seed));
        TWeather weather;
        const int kind = weather.SetUpMatchWeather(north, m_Camera, 1);
        EXPECT_GE(weather.rainMatchStartTime, 0);
        if (kind == 2) {
            EXPECT_LE(weather.rainMatchStartTime, 120);
            EXPECT_GE(weather.rainMatchFinishTime - weather.rainMatchStartTime, 0);
            // A start of 0 alone could be an ordinary draw, so the finish is looked at too: rain
            // from 0 that ends before minute 60 has to turn up at least once in the 300 seeds.
            if (weather.rainMatchStartTime == 0 && weather.rainMatchFinishTime < 60) sawEarlyWetStart = true;
        }
        weather.FreeWeather();
    }
    EXPECT_TRUE(sawEarlyWetStart) << "a wet start drawn before the kick-off rains from it and may stop before 60";

    WriteIni("cSnowFlakes=40\ncForceSnow=1\n");
    // July at latitude 60 otherwise gives only kinds 0 and 1, so a set of just 3 can come from the
    // setting alone.
    EXPECT_EQ(Kinds(north, 7), std::set<int>{3});
    EXPECT_EQ(Kinds(north, 7, 0), std::set<int>{2}) << "indoors forced snow is a wet day";
    SeedRnd(7);
    TWeather snowy;
    ASSERT_EQ(snowy.SetUpMatchWeather(north, m_Camera, 1), 3);
    ASSERT_TRUE(snowy.l_Flakes);
    EXPECT_EQ(snowy.l_Flakes->size(), 40u);
    EXPECT_EQ(snowy.rainMatchStartTime, 0);
    EXPECT_EQ(snowy.rainMatchFinishTime, 0);
    snowy.FreeWeather();
}

TEST_F(WeatherTest, SnowflakesTravelWithTheCamera)
{
    std::shared_ptr<TWeather> weather = TWeather::SetUpWeather(m_Camera);
    // The kind is set by hand and the snow made directly, so this test depends on no random choice
    // of weather, and the 60 flakes are the count passed, not the 40 in the settings file.
    weather->weatherType = 3;
    weather->CreateSnow(60, m_Camera);
    ASSERT_EQ(weather->l_Flakes->size(), 60u);
    for (int frame = 0; frame < 200; ++frame) {
        MoveEntity(m_Camera, 25, 0, 10);  // 5000 units across, 2000 along
        weather->DoWeather(m_Camera);
    }
    for (const TSnowFlake& flake : *weather->l_Flakes) {
        ASSERT_TRUE(flake.flake_entity);
        EXPECT_EQ(GetParent(flake.flake_entity), m_Camera);
        // Within the field around the camera, give or take one frame's lag and fall.
        EXPECT_LE(std::abs(EntityX(flake.flake_entity)), weather->weather_x + 5);
        EXPECT_LE(std::abs(EntityY(flake.flake_entity)), weather->weather_y + 5);
        EXPECT_GE(EntityZ(flake.flake_entity), -5);
        EXPECT_LE(EntityZ(flake.flake_entity), weather->weather_z + 5);
    }
    // Without flakes a snowy day moves nothing.
    weather->CreateSnow(0, m_Camera);
    EXPECT_EQ(weather->DoSnow(m_Camera), 0);
    weather->FreeWeather();
    EXPECT_FALSE(weather->l_Flakes);
}

TEST_F(WeatherTest, HoldingRStartsTheRainAndItFadesOut)
{
    std::shared_ptr<TWeather> weather = TWeather::SetUpWeather(m_Camera);
    weather->weatherType = 0;
    weather->DoWeather(m_Camera);
    EXPECT_EQ(weather->doingweather, 0) << "a dry day without a shower: on and straight off again";
    TWindowEvent key;
    key.m_Kind = TWindowEvent::KEYDOWN;
    key.m_Code = 82;
    // One key-down event is enough: the key counts as held through the following frames until the
    // key-up is posted.
    PostWindowEvent(key);
    for (int frame = 0; frame < 50; ++frame) weather->DoWeather(m_Camera);
    EXPECT_EQ(weather->rainMatchStartTime, 0);
    EXPECT_EQ(weather->rainMatchFinishTime, 1000);
    EXPECT_EQ(weather->doingweather, 1);
    const float risen = weather->alphaRain;
    EXPECT_GT(risen, 0.0f);
    EXPECT_LE(risen, 0.3f);
    key.m_Kind = TWindowEvent::KEYUP;
    PostWindowEvent(key);
    // The key is released first, because a held R sets the finish to 1000. With the finish at 0
    // the rain is over, but the fade is gradual, so after ten frames the alpha need only be lower,
    // not 0.
    weather->rainMatchFinishTime = 0;
    for (int frame = 0; frame < 10; ++frame) weather->DoWeather(m_Camera);
    EXPECT_EQ(weather->doingweather, 0);
    EXPECT_LT(weather->alphaRain, risen);
    weather->FreeWeather();
}

TEST(FlagAndSky, TheFlagStripAndTheSkyBoxHaveTheirShapes)
{
    SetGraphicsDriver(GRAPHICS_NULL);
    TEntityPtr camera = CreateCamera();
    TFlagPtr flag = TFlag::Create("missing.png", camera, 1, 3.0f, 0.15f, 32);
    // A strip of 32 segments has 33 pairs of vertices, 66 in all, and two triangles a segment, 64.
    // The picture doesn't exist, and the mesh must be built all the same.
    EXPECT_EQ(CountVertices(flag->mesh, flag->surf), 66);
    EXPECT_EQ(CountTriangles(flag->mesh, flag->surf), 64);
    EXPECT_EQ(GetParent(flag->mesh), camera);
    EXPECT_FLOAT_EQ(EntityX(flag->mesh), -3);
    flag->Update(0.5f);
    EXPECT_FLOAT_EQ(flag->mesh->m_Alpha, 0.5f);
    DestroyFlag(flag);
    EXPECT_FALSE(flag);
    TEntityPtr sky = CreateSkyBox(1);
    EXPECT_EQ(CountSurfaces(sky), 5);
    EXPECT_NEAR(MeshWidth(sky), 15000, 1);
    ClearWorld();
}
