// Weather, flags and sky of the match.
#include "match/TWeather.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/SQLFunctions.h"
#include "match/MatchEngine.h"
#include "platform/Audio.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/AssetLoaders.h"

namespace {

// Shared by every weather object and replaced by each SetUpWeather.
std::shared_ptr<TChannel> gRainChannel;
TImagePtr gRainImage;
std::shared_ptr<TSound> gRainSound;
TEntityPtr gFlakeTemplate;
// Where the camera stood at the last snow frame.
float gSnowCameraX = 0, gSnowCameraZ = 0;

// A rain cell stays for at least this long, so the eight cells take 560 ms or more to go round.
constexpr int kRainCellMs = 70;
// Used both to cut the picture and to wrap the frame number, so it must match the number of cells
// in Rain.png.
constexpr int kRainCells = 8;

const double kDegrees = 3.14159265358979323846 / 180.0;

// Season 0 spring, 1 summer, 2 autumn, 3 winter by month; the south's (and the equator's) row is half a year on.
int Season(float latitude, int month)
{
    static const int north[12] = {3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
    static const int south[12] = {1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0, 1};
    // A month out of range counts as January.
    if (month < 1 || month > 12) month = 1;
    // July is summer (1) at latitude 51 and winter (3) at latitude -33.
    return latitude > 0 ? north[month - 1] : south[month - 1];
}

// Level 0 looks the home team up as a club and level 1 as a nation. Any other level, or a team
// with no stadium, gives latitude 0, which takes the southern row of seasons and never draws the
// heavier weather.
float HomeLatitude(const TFixture& fixture)
{
    int stadium = 0;
    if (fixture.m_Level == 0)
        stadium = GetDbInt("stadium", "club", fixture.m_HomeTeam);
    else if (fixture.m_Level == 1)
        stadium = GetDbInt("stadium", "nation", fixture.m_HomeTeam);
    if (stadium == 0) return 0;
    return GetDbFloat("latitude", "stadium", stadium);
}

// The rain picture's current cell tiled over the window, sliding down with the game clock.
void TileRain(int frame, int rainTime)
{
    if (!gRainImage) return;
    const int w = ImageWidth(gRainImage), h = ImageHeight(gRainImage);
    if (w <= 0 || h <= 0) return;
    // rainTime is the time of the last cell change, so the tiles shift only when the cell does.
    const int offsetY = -(rainTime % 128);
    // The first row starts at least one picture height above the window, so no gap shows at the
    // top. With h 64 and rainTime 100 the offset is -100, the remainder -36 and the first row lies
    // at -100.
    for (int y = offsetY % h - h; y < gScreenHeight; y += h)
        for (int x = 0; x < gScreenWidth; x += w) DrawImage(gRainImage, float(x), float(y), frame);
}

} // namespace

std::shared_ptr<TChannel> TWeather::RainChannel() { return gRainChannel; }

std::shared_ptr<TWeather> TWeather::SetUpWeather(const TEntityPtr&)
{
    auto weather = std::make_shared<TWeather>();
    gRainChannel = AllocChannel();
    gRainImage = LoadMyAnimImage("Media/Pitch/Rain.png", 64, 64, 0, kRainCells);
    gRainSound = LoadMySound("Media/Sounds/Match/Rain.ogg", SOUND_LOOP);
    // The template outlives the weather object that made it, so an earlier one is freed before it
    // is replaced.
    if (gFlakeTemplate) FreeEntity(gFlakeTemplate);
    gFlakeTemplate = LoadMySprite("Media/Pitch/Flake.png", 2);
    if (gFlakeTemplate) {
        SpriteViewMode(gFlakeTemplate, 2);
        // Flakes fade out over the far half of their depth, which hides the jump when DoSnow wraps
        // one between the near and far ends.
        EntityAutoFade(gFlakeTemplate, weather->weather_z / 2, weather->weather_z);
        // Only the copies are meant to be seen; CreateSnow shows each one it makes.
        HideEntity(gFlakeTemplate);
    }
    WriteLog("Created Weather Object");
    return weather;
}

// Draws the kind of weather, 0 dry, 1 a possible shower, 2 rain, 3 snow, and turns it into the
// match minutes between which DoWeather lets it rain.
int TWeather::SetUpMatchWeather(const TFixture& fixture, const TEntityPtr& camera, int outdoor)
{
    const float latitude = HomeLatitude(fixture);
    const int season = Season(latitude, gGameDate.Month);
    int kind = 0;
    // Half of the matches stay dry before season and latitude are considered.
    if (Rand(1, 2) != 1) {
        static const int base[4] = {1, 0, 1, 2};
        // The chance grows with the distance from the equator: at latitude 60 the limit is 45, so
        // draws of 1 to 44 out of 90 pass. In winter this lifts rain (2) to snow (3), in summer
        // dry (0) to a possible shower (1).
        const bool heavier = float(Rand(1, 90)) < std::fabs(latitude) * 0.75f;
        kind = base[season] + (heavier ? 1 : 0);
    }
    if (LoadVariable("Settings/Engine.ini", "cForceSnow", 0, 1) == 1) kind = 3;
    // Tested after the forced setting, so even forced snow becomes rain when outdoor is 0.
    if (outdoor == 0 && kind == 3) kind = 2;
    switch (kind) {
    case 0:
        // A finish at minute 0 is enough to keep it dry, because DoWeather tests the finish after
        // the start.
        rainMatchFinishTime = 0;
        break;
    case 1:
        // Two times out of three no shower is drawn and the times stay as they were.
        if (Rand(1, 3) == 1) {
            rainMatchStartTime = Rand(0, 120);
            rainMatchFinishTime = rainMatchStartTime + Rand(10, 110);
        }
        break;
    case 2:
        rainMatchStartTime = Rand(-45, 120);
        // The finish counts from the drawn start, before that is raised to 0: a start of -45 with
        // a length of 60 leaves rain from minute 0 to 15.
        rainMatchFinishTime = rainMatchStartTime + Rand(60, 200);
        break;
    default:
        CreateSnow(int(LoadVariable("Settings/Engine.ini", "cSnowFlakes", 0, 2000)), camera);
        // Snow needs no times: DoWeather runs it by weatherType alone, and equal times keep
        // doingweather at 0.
        rainMatchStartTime = rainMatchFinishTime = 0;
        break;
    }
    // A wet day drawn to start before the kick-off rains from it, and stops by the drawn start's finish.
    if (rainMatchStartTime < 0) rainMatchStartTime = 0;
    weatherType = kind;
    return kind;
}

int TWeather::DoWeather(const TEntityPtr& camera)
{
    // Holding the key opens the rain period from minute 0 to 1000. It shows nothing on a snow day,
    // as DoSnow does not look at doingweather.
    if (KeyDown(82)) {  // R
        rainMatchStartTime = 0;
        rainMatchFinishTime = 1000;
    }
    const int minute = gMatchEngine ? gMatchEngine->matchmin : 0;
    if (rainMatchStartTime <= minute) doingweather = 1;
    // The finish is tested last so that it wins: with a start of 30 and a finish of 50, both tests
    // pass at minute 50 and the rain ends.
    if (rainMatchFinishTime <= minute) doingweather = 0;
    if (weatherType == 3)
        DoSnow(camera);
    else
        DoRain();
    return 0;
}

// Sound and picture fade separately towards their limits while doingweather is 1 and back down
// when it is 0, so this must go on being called after the rain has ended.
int TWeather::DoRain()
{
    const float f = float(GetTimeFactor());
    // The effects volume is read at every call, so a change in the options is heard at once, even
    // during the fade-out.
    const float cap = float(GetDbInt("opvolumefx", "gameoptions", 1)) / 100.0f;
    const auto animate = [this] {
        // At most one cell is passed per call however late the call comes, and the cells run
        // backwards from 7 to 0.
        if (rainTime + kRainCellMs < gMillisecs) {
            rainFrame -= 1;
            rainTime = gMillisecs;
        }
        if (rainFrame < 0) rainFrame = kRainCells - 1;
    };
    if (doingweather == 1) {
        // At a time factor of 1 the sound needs about 334 calls to reach full volume, and the
        // picture 300 calls to reach its alpha of 0.3.
        if (volRain < 1) volRain += 0.003f * f;
        if (volRain > cap) volRain = cap;
        SetChannelVolume(gRainChannel, volRain);
        // The sound loops, so it is started only when the channel is idle; starting it at each
        // call would restart it.
        if (!ChannelPlaying(gRainChannel)) PlaySound(gRainSound, gRainChannel);
        if (alphaRain < 0.3f) alphaRain += 0.001f * f;
        SetAlpha(alphaRain);
        animate();
        TileRain(rainFrame, rainTime);
    } else {
        if (volRain > 0) volRain -= 0.003f * f;
        if (volRain > cap) volRain = cap;
        // The sound is never stopped here: it goes on at volume 0.
        SetChannelVolume(gRainChannel, volRain);
        if (alphaRain > 0) {
            alphaRain -= 0.001f * f;
            SetAlpha(alphaRain);
            animate();
            // The step above may just have used up the last of the alpha, so it is tested again
            // before drawing.
            if (alphaRain > 0) TileRain(rainFrame, rainTime);
        }
    }
    return 0;
}

// Cuts the rain off without a fade but keeps the channel and pictures. If the match minute still
// lies in the rain period, the next DoWeather starts it again from nothing.
int TWeather::StopWeather()
{
    doingweather = 0;
    volRain = 0;
    alphaRain = 0;
    SetChannelVolume(gRainChannel, 0);
    return 0;
}

int TWeather::CreateSnow(int count, const TEntityPtr& camera)
{
    if (!l_Flakes) l_Flakes = std::make_shared<std::list<TSnowFlake>>();
    // The list is reused, so the entities of an earlier snowfall are freed before their flakes are
    // dropped.
    for (TSnowFlake& flake : *l_Flakes)
        if (flake.flake_entity) FreeEntity(flake.flake_entity);
    l_Flakes->clear();
    for (int n = 0; n < count; ++n) {
        TSnowFlake flake;
        // Each copy is a child of the camera, so the places below are relative to it: a box to
        // both sides, above and below, and from the camera forward to weather_z. Without a
        // template the flake has no entity and DoSnow passes over it.
        flake.flake_entity = gFlakeTemplate ? CopyEntity(gFlakeTemplate, camera) : nullptr;
        if (flake.flake_entity) ShowEntity(flake.flake_entity);
        flake.x = float(DrawRandom().Rnd(-weather_x, weather_x));
        flake.y = float(DrawRandom().Rnd(-weather_y, weather_y));
        flake.z = float(DrawRandom().Rnd(0, weather_z));
        if (flake.flake_entity) PositionEntity(flake.flake_entity, flake.x, flake.y, flake.z);
        l_Flakes->push_back(flake);
    }
    return 0;
}

int TWeather::DoSnow(const TEntityPtr& camera)
{
    if (!camera) return 0;
    const float f = float(GetTimeFactor());
    const float cameraX = EntityX(camera, 1), cameraZ = EntityZ(camera, 1);
    // The flakes ride with the camera, lagging by a tenth of its movement.
    const float dX = (gSnowCameraX - cameraX) * 0.1f;
    const float dZ = (gSnowCameraZ - cameraZ) * 0.1f;
    if (l_Flakes) {
        for (TSnowFlake& flake : *l_Flakes) {
            // The sideways drift is a random walk: each call nudges it by up to 0.01, and the
            // clamp stops it from building up into a wind.
            flake.vx = std::clamp(flake.vx + float(DrawRandom().Rnd(-0.01, 0.01)), -0.051f, 0.051f);
            flake.vz = std::clamp(flake.vz + float(DrawRandom().Rnd(-0.01, 0.01)), -0.051f, 0.051f);
            const TEntityPtr& e = flake.flake_entity;
            if (!e) continue;
            // These are places relative to the camera. A flake leaving one side comes back at the
            // opposite one, so the same flakes fill the view wherever the camera goes.
            if (EntityX(e) < -weather_x)
                MoveEntity(e, 2 * weather_x, 0, 0);
            else if (EntityX(e) > weather_x)
                MoveEntity(e, -2 * weather_x, 0, 0);
            if (EntityY(e) < -weather_y)
                MoveEntity(e, 0, 2 * weather_y, 0);
            else if (EntityY(e) > weather_y)
                MoveEntity(e, 0, -2 * weather_y, 0);
            if (EntityZ(e) < 0)
                MoveEntity(e, 0, 0, weather_z);
            else if (EntityZ(e) > weather_z)
                MoveEntity(e, 0, 0, -weather_z);
            // Moved along the world's axes, the flakes fall straight down even when the camera is
            // tilted.
            TranslateEntity(e, dX + flake.vx, -f, dZ + flake.vz, 1);
        }
    }
    // Stored after use, since the next call measures the camera's movement from here.
    gSnowCameraX = cameraX;
    gSnowCameraZ = cameraZ;
    return 0;
}

// The channel, sound, picture and template are shared, so this takes them from every weather
// object; SetUpWeather must run before rain or snow can show again.
int TWeather::FreeWeather()
{
    doingweather = 0;
    volRain = 0;
    alphaRain = 0;
    // The channel is stopped before its pointer is dropped, as the looping sound would otherwise
    // have no handle left to stop it by.
    StopChannel(gRainChannel);
    gRainChannel = nullptr;
    gRainSound = nullptr;
    if (gFlakeTemplate) FreeEntity(gFlakeTemplate);
    gFlakeTemplate = nullptr;
    gRainImage = nullptr;
    if (l_Flakes) {
        for (TSnowFlake& flake : *l_Flakes) {
            if (flake.flake_entity) FreeEntity(flake.flake_entity);
            flake.flake_entity = nullptr;
        }
        l_Flakes->clear();
        l_Flakes = nullptr;
    }
    return 0;
}

// Builds a flat strip of segs quads, centred on X 0, which Update then bends into a wave. Only
// sides 1 and 0 are placed and turned, to the left and right; any other value leaves the flag at
// its parent's origin.
std::shared_ptr<TFlag> TFlag::Create(const std::string& picture, const TEntityPtr& camera, int side, float width,
                                     float depth, int segs)
{
    auto flag = std::make_shared<TFlag>();
    flag->mesh = CreateMesh();
    flag->surf = CreateSurface(flag->mesh);
    flag->width = width;
    flag->depth = depth;
    flag->segs = float(segs);
    for (int i = 0; i <= segs; ++i) {
        // With a width of 4 and 8 segments the columns run from -2 to 2 in steps of 0.5. The count
        // is held as a float, so the divisions keep their fractions.
        const float x = float(i) * width / flag->segs - width / 2;
        const float u = float(i) / flag->segs;
        AddVertex(flag->mesh, flag->surf, x, 1, 0, u, 0);
        AddVertex(flag->mesh, flag->surf, x, -1, 0, u, 1);
    }
    for (int i = 0; i < segs; ++i) {
        // Column i has its top vertex at 2i and its bottom one at 2i+1, so the two triangles join
        // a column to the next.
        AddTriangle(flag->mesh, flag->surf, 2 * i, 2 * i + 2, 2 * i + 3);
        AddTriangle(flag->mesh, flag->surf, 2 * i, 2 * i + 3, 2 * i + 1);
    }
    flag->brush = LoadBrush(picture, 1, 1, 1);
    if (flag->brush) PaintSurface(flag->mesh, flag->surf, flag->brush);
    // The parent is set first so that the place given below is relative to the camera.
    if (camera) EntityParent(flag->mesh, camera, 0);
    if (side == 1) {
        PositionEntity(flag->mesh, -3, 2, 35);
        TurnEntity(flag->mesh, 20, 5, 0, 1);
    } else if (side == 0) {
        PositionEntity(flag->mesh, 3, 2, 35);
        TurnEntity(flag->mesh, 20, -5, 0, 1);
    }
    // The flag starts invisible and appears when Update is given an alpha.
    EntityAlpha(flag->mesh, 0);
    return flag;
}

int TFlag::Update(float alpha)
{
    // Surface numbers start at 1, hence the lower bound here and the subtraction below.
    if (!mesh || !mesh->m_Mesh || surf < 1 || size_t(surf) > mesh->m_Mesh->m_Surfaces.size()) return 0;
    // The phase is in degrees, so a quarter of the milliseconds makes one wave pass in 1440 ms.
    // The factor of 300 on x puts a wave crest every 1.2 units; at x 0 the flag reaches its full
    // depth at 360 ms.
    const int t = gMillisecs / 4;
    for (TVertex& vertex : mesh->m_Mesh->m_Surfaces[size_t(surf - 1)].m_Vertices)
        vertex.m_Position.z = float(std::sin((t + vertex.m_Position.x * 300) * kDegrees)) * depth;
    // The vertices were written directly, so the change is marked by hand; the normals are then
    // made from the new shape.
    ++mesh->m_Mesh->m_Version;
    UpdateNormals(mesh);
    EntityAlpha(mesh, alpha);
    return 0;
}

int TFlag::DestroyFlag()
{
    if (mesh) FreeEntity(mesh);
    mesh = nullptr;
    brush = nullptr;
    return 0;
}

// Frees the flag's mesh and also clears the caller's pointer, which the method of the same name
// cannot do.
void DestroyFlag(TFlagPtr& flag)
{
    if (!flag) return;
    flag->DestroyFlag();
    flag = nullptr;
}

// Builds a cube of five faces with no floor, each with its own picture from the dark or the fine
// set.
TEntityPtr CreateSkyBox(int dark)
{
    TEntityPtr mesh = CreateMesh();
    static const char* names[5] = {"front", "right", "back", "left", "top"};
    // Each corner is x, y, z and then the picture's u, v, on a cube from -1 to 1 that is scaled up
    // at the end.
    static const float v[5][4][5] = {
        {{-1, 1, -1, 0, 0}, {1, 1, -1, 1, 0}, {1, -1, -1, 1, 1}, {-1, -1, -1, 0, 1}},
        {{1, 1, -1, 0, 0}, {1, 1, 1, 1, 0}, {1, -1, 1, 1, 1}, {1, -1, -1, 0, 1}},
        {{1, 1, 1, 0, 0}, {-1, 1, 1, 1, 0}, {-1, -1, 1, 1, 1}, {1, -1, 1, 0, 1}},
        {{-1, 1, 1, 0, 0}, {-1, 1, -1, 1, 0}, {-1, -1, -1, 1, 1}, {-1, -1, 1, 0, 1}},
        {{-1, 1, 1, 0, 1}, {1, 1, 1, 0, 0}, {1, 1, -1, 1, 0}, {-1, 1, -1, 1, 1}}};
    for (int face = 0; face < 5; ++face) {
        TBrushPtr brush = LoadMyBrush(std::string("Media/Sky/") + (dark ? "dark" : "fine") + names[face] + ".png", 49);
        const int surface = CreateSurface(mesh, brush);
        for (int k = 0; k < 4; ++k)
            AddVertex(mesh, surface, v[face][k][0], v[face][k][1], v[face][k][2], v[face][k][3], v[face][k][4]);
        AddTriangle(mesh, surface, 0, 1, 2);
        AddTriangle(mesh, surface, 0, 2, 3);
    }
    ScaleMesh(mesh, 7500, 7500, 7500);
    // The camera is inside the box, so the faces are turned to be seen from within.
    FlipMesh(mesh);
    EntityFX(mesh, 1);
    return mesh;
}
