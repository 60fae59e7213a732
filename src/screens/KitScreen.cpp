// The kit and controller selection screen before a match: two player models turning in the kits the sides
// will wear, the nine kit combinations, and who controls each side with which device.
#include <algorithm>
#include <array>
#include <string>

#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/FrameClock.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/FixtureData.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "match/KitSelect.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "match/MatchScreen.h"
#include "match/ReplayFile.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene3D.h"
#include "players/TJoyDevice.h"
#include "match/MatchOptions.h"
#include "screens/ScreenHelpers.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/KRVGlobe.h"
#include "shell/StartUpWiring3D.h"

namespace {

// Builds the scene in which kits and the human side are picked before a match, and writes the
// picks into gMatchEngine and gMyClubId. SetUpScreenKit makes one model per side, loads three kit
// textures for each into gKit and calls ButtonChangeKits to dress them in the first combination.
// While the screen is up, TurnKitModels rotates the models and the button handlers change kits or
// control. FreeKitScreenStart releases what gKit holds and has to run before the screen is set up
// again, because setup overwrites those handles.
constexpr int kKitTextureFlags = 9;
constexpr int kKitFX = 5;

struct TKitScreen {
    std::array<TEntityPtr, 2> models{};
    // tempkit1_0..2, then tempkit2_0..2.
    std::array<TTexturePtr, 6> kits{};
    TTexturePtr cube;
    // In degrees and shared by both models; the second one is turned by its negative.
    float angle = 0;
};
TKitScreen gKit;

// Side counts from 1 and kit from 0, so side 2 with kit 1 is entry (2 - 1) * 3 + 1 = 4.
TTexturePtr& KitTexture(int side, int kit) { return gKit.kits[size_t((side - 1) * 3 + kit)]; }

TFixture* Fixture() { return gMatchEngine ? gMatchEngine->fixture : nullptr; }

// A gMyClubId of 0 means that the user controls neither side, which is the state MoveHumanControl
// leaves when he gives his side up.
bool UserHasSide(int side)
{
    const TFixture* f = Fixture();
    if (!f || gMyClubId == 0) return false;
    return side == 1 ? gMyClubId == f->m_HomeTeam : gMyClubId == f->m_AwayTeam;
}

void SetDeviceIcon(const vex_TButtonPtr& button, const std::string& file)
{
    if (button) button->SetImage(file.empty() ? nullptr : LoadMyImage("Skin/Graphics/Buttons/" + file));
}

std::string DeviceIcon(int type)
{
    static const char* const kIcons[4] = {"Keyboard.png", "Joystick.png", "Mouse.png", "KeyboardMouse.png"};
    return type >= 0 && type < 4 ? kIcons[type] : kIcons[0];
}

// Derives both sides' captions and icons afresh from gMyClubId and the current device, so it has
// to be called after either of them changes.
void UpdateKitControlButtons()
{
    const vex_TButtonPtr text[2] = {gh_kitselectpanel_btn_controls1, gh_kitselectpanel_btn_controls2};
    const vex_TButtonPtr icon[2] = {gh_kitselectpanel_btn_joycontrol1, gh_kitselectpanel_btn_joycontrol2};
    const int device = gGlobalJoyDevice ? gGlobalJoyDevice->DeviceType : 0;
    for (int s = 0; s < 2; ++s) {
        if (text[s]) text[s]->SetText(GetLocaleText("Computer"));
        SetDeviceIcon(icon[s], "");
    }
    for (int s = 0; s < 2; ++s) {
        if (UserHasSide(s + 1)) {
            if (text[s]) text[s]->SetText(GetLocaleText("Human"));
            SetDeviceIcon(icon[s], DeviceIcon(device));
        } else {
            SetDeviceIcon(icon[s], "CPU.png");
        }
    }
    FlushMouse();
}

void UpdateKitTeamPanels()
{
    if (!gMatchEngine || !gMatchEngine->Club1 || !gMatchEngine->Club2) return;
    std::string name1 = FitClubName(*gMatchEngine->Club1, 22), name2 = FitClubName(*gMatchEngine->Club2, 22);
    const TFixture* f = Fixture();
    // These match types name the sides neutrally, whatever clubs stand behind them.
    if (f && f->m_MatchType >= 6) {
        name1 = GetLocaleText("Team") + " A";
        name2 = GetLocaleText("Team") + " B";
    }
    const int x = ScreenOffsetX(), y = ScreenOffsetY();
    if (gh_matchteampanel1) gh_matchteampanel1->PositionGadget(x + 30, y + 10);
    if (gh_matchteampanel2) gh_matchteampanel2->PositionGadget(x + 430, y + 10);
    const std::pair<vex_TLabelPtr, std::string> labels[] = {{gh_matchteampanel1_lbl_team, name1},
                                                            {gh_matchteampanel2_lbl_team, name2}};
    for (const auto& [label, name] : labels) {
        if (!label) continue;
        label->SetText(name);
        label->SetXAlign(1);
    }
}

// The kit goes into texture layer 0 and the cube map into layer 1, so changing kits replaces the
// shirt without disturbing the reflection. Without a kit texture the model keeps what it wears.
void DressModel(const TEntityPtr& model, const TTexturePtr& kit)
{
    if (!model) return;
    if (kit) EntityTexture(model, kit, 0, 0);
    if (gDetail == 1 && gKit.cube) EntityTexture(model, gKit.cube, 0, 1);
}

// Also loads the side's three kit textures, which ButtonChangeKits later tests to see which kits
// exist. With no player mesh neither the model nor the textures are made.
TEntityPtr MakeModel(int side, float x)
{
    if (!gPlayerMesh) return nullptr;
    const TEntityPtr model = CopyEntity(gPlayerMesh, gCamera);
    for (int kit = 0; kit < 3; ++kit) {
        const std::string path =
            gUserFolder + "Images/Temp/tempkit" + std::to_string(side) + "_" + std::to_string(kit) + ".png";
        KitTexture(side, kit) = LoadMyTexture(path, kKitTextureFlags);
    }
    // The body template is hidden and sized in its own units: shown here about a third of the view tall.
    ShowEntity(model);
    // The larger of height and depth is taken as the body's length, so the result does not depend
    // on which of these axes the mesh stands along. A length of 300 gives a scale of 150 / 300 =
    // 0.5; a length of 0 is left unscaled to avoid dividing by it.
    const float size = std::max(MeshHeight(gPlayerMesh), MeshDepth(gPlayerMesh));
    if (size > 0) ScaleEntity(model, 150 / size, 150 / size, 150 / size);
    // The position is relative to the camera, the model's parent, so the models keep their place
    // in the view wherever SetUpScreenKit puts the camera.
    PositionEntity(model, x, -70, 500);
    RotateEntity(model, 0, 0, 0);
    SetAnimTime(model, 0);
    EntityFX(model, kKitFX);
    return model;
}

} // namespace

int SetUpScreenKit()
{
    const TScreenDraws screen;
    SetGuiScreen("kitscreen");
    WriteLog("SetUpScreenKit:" + GetMemoryText());
    // The team panels stay: the kit screen names the sides in them.
    ShowIf(gh_matchinfo, false);
    ShowIf(gh_matchdata, false);
    ShowIf(gh_matchteampanel1, true);
    ShowIf(gh_matchteampanel2, true);
    if (gGlobe) gGlobe->ShowGlobeEntities(0);
    const TFixture* f = Fixture();
    if (gCamera) {
        SetCameraFov(gCamera, 64);
        const float back = f && f->m_MatchType == 6 ? ScaleByPitch(50) : ScaleByPitch(10);
        PositionEntity(gCamera, 0, ScaleByPitch(50), -back);
        if (gMatchEngine && gMatchEngine->ground) PointEntity(gCamera, gMatchEngine->ground);
    }
    ShowIf(gh_navpanel_btn_news, false);
    gKit.models[0] = MakeModel(1, -120);
    gKit.models[1] = MakeModel(2, 120);
    if (gDetail == 1) {
        gKit.cube = LoadMyTexture("Media/Player/MyCube.png", 128);
        if (gKit.cube) {
            TextureBlend(gKit.cube, 5);
            TextureCubeMode(gKit.cube, 2);
        }
    }
    UpdateKitTeamPanels();
    // Starting from -1 makes the step in ButtonChangeKits land on combination 0, the first kit for
    // both sides. The models and the cube map must exist by now, because that call dresses them.
    gKitCombination = -1;
    ButtonChangeKits();
    for (const TEntityPtr& model : gKit.models) {
        if (!model) continue;
        const int seq = ExtractAnimSeq(model, 6, 35);
        Animate(model, 1, 1.0f, seq, 0);
    }
    // A dimmed button of an earlier match comes back: only this match's own rule dims it.
    for (const vex_TButtonPtr& button : {gh_kitselectpanel_btn_controls1, gh_kitselectpanel_btn_controls2})
        if (button) button->SetAlpha(1.0f);
    if (gMatchEngine && gMatchEngine->teammode == 0) {
        // In this mode the button of the side that is not the user's is dimmed. Without a fixture,
        // or when his club is not the home team, that is the first button. The alpha below 1 is
        // more than a look: the control handlers read it as "locked".
        const bool homeIsMine = f && gMyClubId == f->m_HomeTeam;
        if (const auto& other = homeIsMine ? gh_kitselectpanel_btn_controls2 : gh_kitselectpanel_btn_controls1)
            other->SetAlpha(0.5f);
    }
    UpdateGlobalJoyDevice();
    WriteLog("UpdateJoyDevice");
    UpdateKitControlButtons();
    FlushMouse();
    WriteLog("KitScreenSetup:" + GetMemoryText());
    return 0;
}

// Advances by the time factor rather than by a fixed step per call, so the turning speed follows
// elapsed time. With gDebug at 1, holding Up or Down tips both models by -70 degrees and stops the
// turn.
int TurnKitModels()
{
    gKit.angle += float(2 * GetTimeFactor());
    if (gKit.angle > 360) gKit.angle = 1;
    const bool tilted = gDebug == 1 && (KeyDown(KEY_UP) || KeyDown(KEY_DOWN));
    if (gKit.models[0]) RotateEntity(gKit.models[0], tilted ? -70 : 0, tilted ? 0 : gKit.angle, 0);
    if (gKit.models[1]) RotateEntity(gKit.models[1], tilted ? -70 : 0, tilted ? 0 : -gKit.angle, 0);
    return 0;
}

int FreeKitScreenStart()
{
    WriteLog("FreeKitScreenStart:" + GetMemoryText());
    // Models go before the textures they wear. Each handle is set to null once released, so a
    // second call finds nothing to free.
    for (TEntityPtr& model : gKit.models) {
        if (model) FreeEntity(model);
        model = nullptr;
    }
    for (TTexturePtr& kit : gKit.kits) {
        if (kit) FreeTexture(kit);
        kit = nullptr;
    }
    if (gKit.cube) FreeTexture(gKit.cube);
    gKit.cube = nullptr;
    WriteLog("FreeKitScreen:" + GetMemoryText());
    return 0;
}

int ButtonChangeKits()
{
    if (!gMatchEngine) return 0;
    TMatchEngine& e = *gMatchEngine;
    // A missing second or third kit moves on to the next combination; nine steps always reach (0, 0).
    for (int step = 0; step < 9; ++step) {
        // The combination runs 0 to 8 and wraps, with the first side's kit as the quotient by 3
        // and the second side's as the remainder. Combination 5 gives Kit1 = 1 and Kit2 = 2.
        gKitCombination = gKitCombination + 1 > 8 ? 0 : gKitCombination + 1;
        e.Kit1 = gKitCombination / 3;
        e.Kit2 = gKitCombination % 3;
        const TTexturePtr kit1 = KitTexture(1, e.Kit1), kit2 = KitTexture(2, e.Kit2);
        // Only second and third kits can be skipped. Kit 0 is accepted even without a texture,
        // which is why the loop is sure to find a combination.
        if ((e.Kit1 > 0 && !kit1) || (e.Kit2 > 0 && !kit2)) continue;
        if (e.Club1 && e.Club2)
            SetTeamPanelColours(e.Club1->m_Kit[size_t(e.Kit1)].m_ShirtCol1, e.Club2->m_Kit[size_t(e.Kit2)].m_ShirtCol1);
        DressModel(gKit.models[0], kit1);
        DressModel(gKit.models[1], kit2);
        return 0;
    }
    return 0;
}

int ButtonControls1()
{
    const auto& text = gh_kitselectpanel_btn_controls1;
    // A dimmed button belongs to a side the user may not take over in this match, so the press is
    // ignored.
    if (text && text->gAlpha < 1.0f) return 0;
    if (UserHasSide(1)) RedefineControl(0);
    UpdateKitControlButtons();
    return 0;
}

int ButtonControls2()
{
    const auto& text = gh_kitselectpanel_btn_controls2;
    if (text && text->gAlpha < 1.0f) return 0;
    if (UserHasSide(2)) RedefineControl(0);
    UpdateKitControlButtons();
    return 0;
}

namespace {

// Toggles the human on the given side. One dimmed button locks both sides, since moving control to
// either would break the match's rule.
int MoveHumanControl(int side)
{
    for (const vex_TButtonPtr& text : {gh_kitselectpanel_btn_controls1, gh_kitselectpanel_btn_controls2})
        if (text && text->gAlpha < 1.0f) return 0;
    const TFixture* f = Fixture();
    if (!f) return 0;
    const int team = side == 1 ? f->m_HomeTeam : f->m_AwayTeam;
    // One id holds the human side, so taking one side gives up the other. With home 12, away 30
    // and gMyClubId 12, pressing side 1 gives 0 and the computer plays both; pressing side 2 gives
    // 30.
    gMyClubId = gMyClubId == team ? 0 : team;
    UpdateKitControlButtons();
    return 0;
}

} // namespace

int ButtonJoyControl1() { return MoveHumanControl(1); }

int ButtonJoyControl2() { return MoveHumanControl(2); }
