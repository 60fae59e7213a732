// The stadium scene built from the media as the match sets it up.
#include "StadiumSetUp.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "base/SettingsFiles.h"
#include "match/MatchEngine.h"
#include "match/TWeather.h"
#include "platform/Random.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"

namespace {

// Assembles a viewable stadium from the media folder and the engine settings, then advances it and
// takes it down. The builder first fills a match engine with the pitch dimensions and puts it in
// the global gMatchEngine, and goals, flags, boards and players are all placed from those lines.
// The scene struct collects the entity handles, the step function moves the snow and the world,
// and the free function empties the struct and the global. Media and settings paths are relative,
// so the program folder must be the current directory before building.
const char* kIni = "Settings/Engine.ini";

// The kit picture of a player: a template painted in two colours over a skin, with hair and a number.
TTexturePtr PlayerKit(int style, uint32_t shirt1, uint32_t shirt2, uint32_t shorts, uint32_t socks, int number)
{
    TPixmapPtr kit = LoadMyPixmap("Media/Player/MyKit" + std::to_string(style) + ".png");
    TPixmapPtr skin = LoadMyPixmap("Media/Player/Skin2.png");
    TPixmapPtr hair = LoadMyPixmap("Media/Player/Hair2.png");
    // A kit needs all three layers; if one is missing the result is a null texture. The loops
    // below take their bounds from the template alone, so skin and hair must be at least as large.
    if (!kit || !skin || !hair) return nullptr;
    for (int y = 0; y < kit->Height(); ++y) {
        for (int x = 0; x < kit->Width(); ++x) {
            uint32_t code = kit->ReadPixel(x, y) & 0xFFFFFF, out = skin->ReadPixel(x, y);
            // The left 256 columns hold the clothes, where template colours are codes for shirt,
            // shorts and socks. A code that matches nothing leaves the skin pixel showing.
            if (x < 256) {
                if (code == 0xFF0000) out = shirt1;
                else if (code == 0x0000FF) out = shirt2;
                else if (code == 0x00FF00) out = shorts;
                else if (code == 0xFFFF00) out = socks;
                else if (code == 0x808080) out = 0xFF808080;
            } else {
                uint32_t h = hair->ReadPixel(x, y) & 0xFFFFFF;
                uint32_t s = out & 0xFFFFFF;
                // A hair pixel covers the skin only when none of its channels is 255: 0x402010 is
                // painted, while white or 0xFF00FF lets the skin through. The three marker colours
                // of the skin are swapped only where no hair covers them.
                bool noFull = ((h >> 16) & 255) != 255 && ((h >> 8) & 255) != 255 && (h & 255) != 255;
                if (noFull) out = h;
                else if (s == 0x000080) out = 0x3060A0;
                else if (s == 0xFF00FF) out = 0x101010;
                else if (s == 0x00FFFF) out = 0xF0F0F0;
            }
            // Hair and swapped colours carry no alpha of their own, so full alpha is forced here
            // for every pixel.
            kit->WritePixel(x, y, out | 0xFF000000);
        }
    }
    std::string digits = std::to_string(number);
    // Digits advance by 34 pixels, so a pair starts at 165 and 199. A single digit starts at 182,
    // half a step further right, which keeps it centred on the same spot of the shirt's back.
    int x0 = digits.size() > 1 ? 165 : 182;
    for (size_t i = 0; i < digits.size(); ++i) {
        TPixmapPtr digit = LoadMyPixmap("Media/Player/Num" + std::string(1, digits[i]) + ".png");
        // The position comes from the index, so a digit without a picture leaves a gap and doesn't
        // shift the next one.
        if (!digit) continue;
        for (int y = 0; y < digit->Height(); ++y)
            for (int x = 0; x < digit->Width(); ++x)
                if ((digit->ReadPixel(x, y) & 0xFFFFFF) == 0xFFFFFF) kit->WritePixel(x0 + int(i) * 34 + x, 16 + y, 0xFFFFFFFF);
    }
    return CreateTextureFromPixmap(*kit, 9);
}

} // namespace

// Builds in dependency order: engine dimensions, camera and ground, fixed scenery, then players
// and snow. A mesh that fails to load is skipped and the rest still appears; a count of zero gives
// no players or no flakes.
TStadiumScene BuildStadiumScene(int playerCount, int snowflakes)
{
    TStadiumScene scene;
    auto engine = std::make_shared<TMatchEngine>();
    const float width = LoadVariable(kIni, "PitchWidth", 0, 10000), length = LoadVariable(kIni, "PitchLength", 0, 10000);
    // A width setting of 300 gives a pitch 6000 units wide and a pitchscale of 60, so one yard
    // here is always a hundredth of the width, whatever the length.
    engine->PitchWidth = width * 10 * 2;
    engine->PitchLength = length * 10 * 2;
    engine->pitchscale = width * 10 * 2 / 100;
    // The origin is the centre spot, with goal lines along z and side lines along x. A pitch
    // length of 8000 puts the goal lines at 4000 and -4000.
    engine->GoalLine1 = int(engine->PitchLength / 2);
    engine->GoalLine2 = -int(engine->PitchLength / 2);
    engine->SideLineL = -int(engine->PitchWidth / 2);
    engine->SideLineR = int(engine->PitchWidth / 2);
    engine->PenSpot1 = engine->GoalLine1 - 12 * engine->pitchscale;
    engine->PenSpot2 = engine->GoalLine2 + 12 * engine->pitchscale;
    // The local pointer ends with this function; the global keeps the engine alive until
    // FreeStadiumScene resets it.
    gMatchEngine = engine;
    const float yard = engine->pitchscale;

    scene.camera = CreateCamera();
    CameraRange(scene.camera, 1, 14000);
    CameraClsColour(scene.camera, 80, 150, 30);
    SetCameraFov(scene.camera, 64);
    PositionEntity(scene.camera, -33 * yard, 7 * yard, -51 * yard);
    AmbientLight(160, 160, 160);

    scene.ground = CreateCube();
    ScaleEntity(scene.ground, 4000, 0, 4000);
    EntityType(scene.ground, 6);
    EntityFX(scene.ground, 5);
    // The flat ground is ordered behind ordinary entities, and the sky, at 10, behind the ground.
    EntityOrder(scene.ground, 5);
    TTexturePtr grass = LoadMyTexture("Media/Pitch/Pitch_Grass.png", 9);
    ScaleTexture(grass, 0.05f, 0.05f);
    EntityTexture(scene.ground, grass, 0, 0);
    TTexturePtr mow = LoadMyTexture("Media/Pitch/Mow0.png", 1);
    ScaleTexture(mow, 0.1f, 0.1f);
    TextureBlend(mow, 3);
    EntityTexture(scene.ground, mow, 0, 1);
    scene.sky = CreateSkyBox(0);
    EntityOrder(scene.sky, 10);
    PositionEntity(scene.sky, 0, 250, 0);
    TPitch::CreatePitch(0);

    // Goals, nets and stands.
    TTexturePtr netting = LoadMyTexture("Media/Pitch/Netting.png", 9);
    TextureBlend(netting, 2);
    for (const char* file : {"Media/Pitch/GoalSquarePosts.b3d", "Media/Pitch/GoalNet.b3d", "Media/Pitch/NetStands.b3d"}) {
        for (int end = 0; end < 2; ++end) {
            TEntityPtr part = LoadMyMesh(file);
            if (!part) continue;
            ScaleMesh(part, 0.07f, 0.07f, 0.07f);
            // Scaling changes the vertices themselves, so the normals are worked out again
            // afterwards.
            UpdateNormals(part);
            if (end == 1) RotateEntity(part, 0, 180, 0);
            PositionEntity(part, 0, 0, float(end == 0 ? engine->GoalLine1 : engine->GoalLine2));
            EntityFX(part, 5);
            // The dot matters: "Net." matches GoalNet.b3d but not NetStands.b3d, which must take
            // the other branch and get type 5.
            if (std::string(file).find("Net.") != std::string::npos) {
                EntityTexture(part, netting);
                EntityColour(part, 255, 255, 255);
                EntityAlpha(part, 0.1f);
                EntityType(part, 3);
            } else {
                EntityType(part, std::string(file).find("Posts") != std::string::npos ? 4 : 5);
            }
            scene.keep.push_back(part);
        }
    }
    const uint32_t home = PixelARGB(200, 20, 30), away = PixelARGB(250, 250, 250);
    std::string stadiumName = LoadVariableString(kIni, "Stadium");
    // Lower-casing lets the setting's spelling differ from the file name on a case-sensitive disk.
    // The unsigned char parameter keeps tolower within its valid range for non-ASCII bytes.
    std::transform(stadiumName.begin(), stadiumName.end(), stadiumName.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    scene.stadium = LoadMyMesh("Media/Stadiums/" + stadiumName);
    if (scene.stadium) {
        ScaleMesh(scene.stadium, 0.6f, 0.6f, 0.6f);
        EntityType(scene.stadium, 5);
        EntityFX(scene.stadium, 5);
        EntityPickMode(scene.stadium, 2, 0);
        // The leading zero keeps stoi from throwing on a blank or non-numeric setting: blank
        // becomes 0, and "3" becomes "03", still 3.
        int seat = std::stoi("0" + LoadVariableString(kIni, "SeatSurface"));
        PaintSurface(scene.stadium, seat, CreateBrush(200 * 0.6f, 20 * 0.6f, 30 * 0.6f));
    }
    TEntityPtr flag = LoadMyMesh("Media/Pitch/Flag.b3d");
    if (flag) {
        ScaleMesh(flag, 0.05f, 0.05f, 0.05f);
        UpdateNormals(flag);
        EntityFX(flag, 5);
        PaintSurface(flag, std::stoi("0" + LoadVariableString(kIni, "FlagSurface")), CreateBrush(200, 20, 30));
        const float corners[4][2] = {{float(engine->SideLineR), float(engine->GoalLine1)},
                                     {float(engine->SideLineR), float(engine->GoalLine2)},
                                     {float(engine->SideLineL), float(engine->GoalLine1)},
                                     {float(engine->SideLineL), float(engine->GoalLine2)}};
        for (int i = 0; i < 4; ++i) {
            // The loaded flag serves as the first corner; the other three are copied after it has
            // been scaled and painted.
            TEntityPtr copy = i == 0 ? flag : CopyEntity(flag);
            PositionEntity(copy, corners[i][0], 0, corners[i][1]);
            scene.keep.push_back(copy);
        }
    }
    // 29 boards round the pitch.
    TEntityPtr board = LoadMyMesh("Media/Stadiums/MyHoardings/hoarding.b3d");
    if (board) {
        // The loaded board is only a hidden template for copying and measuring.
        HideEntity(board);
        scene.keep.push_back(board);
        std::vector<TTexturePtr> faces;
        for (int i = 1; i <= 8; ++i) {
            std::string folder = i <= 4 ? "Media/Stadiums/MyHoardings/" : "Media/Stadiums/Ads/";
            faces.push_back(LoadMyTexture(folder + "Board" + std::to_string(i) + ".png", 9));
        }
        const int m = int(7 * yard);
        const float w = MeshWidth(board);
        const int e = 12;
        auto place = [&](int index, float x, float z, float yaw) {
            TEntityPtr copy = CopyEntity(board);
            ShowEntity(copy);
            // Faces repeat after eight boards, so index 8 shows Board1 again.
            EntityTexture(copy, faces[size_t(index) % faces.size()]);
            EntityFX(copy, 5);
            EntityType(copy, 5);
            RotateEntity(copy, 0, yaw, 0);
            PositionEntity(copy, x, 0, z);
            scene.keep.push_back(copy);
        };
        const float l = float(engine->SideLineL), r = float(engine->SideLineR);
        const float g1 = float(engine->GoalLine1), g2 = float(engine->GoalLine2);
        int index = 0;
        // Three boards run inward from each corner, a tenth of a width apart, cut to whole units
        // towards zero. With the side line at -3000 and a width of 405 they stand at -2797, -2351
        // and -1905.
        float x = std::trunc(l + 0.5f * w);
        for (int i = 0; i < 3; ++i, x = std::trunc(x + 1.1f * w)) place(index++, x, g1 + m, float(e));
        x = std::trunc(r - 0.5f * w);
        for (int i = 0; i < 3; ++i, x = std::trunc(x - 1.1f * w)) place(index++, x, g1 + m, float(-e));
        x = std::trunc(l + 0.5f * w);
        for (int i = 0; i < 3; ++i, x = std::trunc(x + 1.1f * w)) place(index++, x, g2 - m, float(-e));
        x = std::trunc(r - 0.5f * w);
        for (int i = 0; i < 3; ++i, x = std::trunc(x - 1.1f * w)) place(index++, x, g2 - m, float(e));
        // Side rows start half a board inside a goal line and step towards halfway. Their 17
        // boards and the 12 behind the goals make the 29.
        const struct { float x, z, step; int count; } rows[4] = {
            {l - m, std::trunc(g1 - 0.5f * w), -1.1f * w, 4}, {l - m, std::trunc(g2 + 0.5f * w), 1.1f * w, 4},
            {r + m, std::trunc(g1 - 0.5f * w), -1.1f * w, 4}, {r + m, std::trunc(g2 + 0.5f * w), 1.1f * w, 5}};
        for (const auto& row : rows) {
            float z = row.z;
            for (int i = 0; i < row.count; ++i, z = std::trunc(z + row.step)) place(index++, row.x, z, 90);
        }
    }
    // The crowd in the home colours.
    TEntityPtr fans = LoadMyMesh("Media/Stadiums/Small/Fans.b3d");
    TPixmapPtr fanPicture = LoadMyPixmap("Media/Stadiums/Small/Fan16.png");
    if (fans && fanPicture) {
        ScaleMesh(fans, 0.6f, 0.6f, 0.6f);
        EntityFX(fans, 5);
        for (int y = 0; y < fanPicture->Height(); ++y)
            for (int x = 0; x < fanPicture->Width(); ++x) {
                // Dropping alpha makes the marker comparison depend on colour alone. Recolouring
                // has to finish before the texture is created from the picture.
                uint32_t c = fanPicture->ReadPixel(x, y) & 0xFFFFFF;
                if (c == 0xFEFEFE) fanPicture->WritePixel(x, y, home);
                else if (c == 0x0000FE) fanPicture->WritePixel(x, y, away);
            }
        EntityTexture(fans, CreateTextureFromPixmap(*fanPicture, 12));
        scene.keep.push_back(fans);
    }
    TEntityPtr light = CreateLight(1);
    PositionEntity(light, 200, 1000, 200);
    PointEntity(light, scene.ground);
    LightColour(light, 255, 255, 255);
    scene.keep.push_back(light);

    // Players: copies of the model in two kits, each scaled for 180 cm and 75 kg, running.
    TEntityPtr model = LoadMyAnimMesh("Media/Player/Player.b3d");
    if (model) {
        HideEntity(model);
        scene.keep.push_back(model);
        TTexturePtr kits[2] = {PlayerKit(1, home, PixelARGB(250, 250, 250), PixelARGB(250, 250, 250), home, 9),
                               PlayerKit(0, PixelARGB(20, 60, 170), PixelARGB(20, 60, 170), PixelARGB(20, 20, 30),
                                         PixelARGB(20, 60, 170), 17)};
        const float shrink = LoadVariable(kIni, "cShrinkage", 0, 10);
        for (int i = 0; i < playerCount; ++i) {
            TEntityPtr player = CopyEntity(model);
            ShowEntity(player);
            // The model's depth markers stretch it to 2.4 times its nominal 156, or 374.4. Then 75
            // / 156 and 180 / 374.4 both come to about 0.48, and the body keeps its proportions.
            ScaleEntity(player, 75 / MeshWidth(model) * shrink, 180 / MeshDepth(model) * shrink,
                        75 / MeshHeight(model) * shrink);
            EntityTexture(player, kits[i % 2]);
            EntityFX(player, 5);
            // The sequences as the match cuts them; RUN is the third.
            ExtractAnimSeq(player, 1, 1);
            ExtractAnimSeq(player, 6, 35);
            int run = ExtractAnimSeq(player, 49, 64);
            Animate(player, 1, 1.0f, run, 0);
            // Staggers the strides: players start at 0, 3, 6, 9 and 12 within the 15-frame run,
            // and the sixth is in step with the first.
            SetAnimTime(player, float(i * 3 % 15), run);
            Animate(player, 1, 1.0f, run, 0);
            // The first player has a fixed place for the camera; the others are scattered by
            // remainders, the same on every run. Player 1 lands at x 7, z -7 yards, and player 2
            // at x -16, z 46.
            const float x = i == 0 ? -22 * yard : (float((i * 37) % 60) - 30) * yard;
            const float z = i == 0 ? -38 * yard : (float((i * 53) % 120) - 60) * yard;
            PositionEntity(player, x, 0, z);
            RotateEntity(player, 0, float(i == 0 ? 90 - 300 : (i * 47) % 360), 0);
            scene.players.push_back(player);
        }
    }
    // Snow: flakes in the camera's space.
    TEntityPtr flake = LoadMySprite("Media/Pitch/Flake.png", 2);
    if (flake) {
        SpriteViewMode(flake, 2);
        HideEntity(flake);
        scene.keep.push_back(flake);
        // The fixed seed repeats the same snowfall in every run.
        TRandom random(7);
        for (int i = 0; i < snowflakes; ++i) {
            // With the camera as parent, the positions below are relative to the view, so the
            // flakes follow it when it is turned later.
            TEntityPtr copy = CopyEntity(flake, scene.camera);
            ShowEntity(copy);
            ScaleEntity(copy, 0.6f, 0.6f, 0.6f);
            PositionEntity(copy, float(random.Rnd(-100, 100)), float(random.Rnd(-80, 80)), float(random.Rnd(10, 200)));
            scene.flakes.push_back(copy);
        }
    }
    // Behind and above the first player, looking up the pitch past him.
    TEntityPtr aim = CreatePivot();
    PositionEntity(aim, -6 * yard, 0, -8 * yard);
    PointEntity(scene.camera, aim);
    // The tilt has to follow PointEntity, which sets the camera's rotation afresh.
    TurnEntity(scene.camera, -9, 0, 0);
    FreeEntity(aim);
    return scene;
}

void StepStadiumScene(TStadiumScene& scene, float frames)
{
    for (size_t i = 0; i < scene.flakes.size(); ++i) {
        TEntityPtr& flake = scene.flakes[i];
        // At one frame per step a flake needs about 267 steps to fall from 80 to -80, then
        // restarts at 80 with its x and z unchanged.
        float y = EntityY(flake) - 0.6f * frames;
        PositionEntity(flake, EntityX(flake), y < -80 ? 80 : y, EntityZ(flake));
    }
    // The same frame count drives the animations, so runners and snow stay in time.
    UpdateWorld(frames);
}

// Leaves the struct empty and ready for another build. The engine is released last, so it outlasts
// the pitch and the entities placed from it.
void FreeStadiumScene(TStadiumScene& scene)
{
    TPitch::FreePitch();
    scene = TStadiumScene();
    ClearWorld();
    gMatchEngine.reset();
}
