// The replay viewer: playback speed and direction from the stick and buttons, the orbiting replay camera,
// the blinking caption, the radar and title over the replayed scene, and leaving back to the paused match.
#include <algorithm>
#include <memory>
#include <string>

#include "base/DrawState.h"
#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/ScreenMessageCall.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "match/MatchEngine.h"
#include "match/MatchGadgets.h"
#include "match/MatchGeometry.h"
#include "match/ReplayFile.h"
#include "match/TGameObject.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TJoyDevice.h"

namespace {

constexpr float kMinCamDistance = 1500, kMaxCamDistance = 5500;
constexpr float kMinCamElevation = 10, kMaxCamElevation = 90;

// The caption's blink: the time it last came on (0 until the viewer first runs), and whether it shows.
int64_t gCaptionStartMs = 0;
bool gCaptionShown = false;

void DrainEvents()
{
    while (PollGuiEvent() != 0) {
    }
}

// The replay step for the stick's x with pass held: slow motion, slower the further it is pushed back.
float SlowMotionStep(float x) { return x > 0 ? 2 + (2 - 2 * x) : -2 - (2 - 2 * x); }

int StepPlayback(const TJoyDevice& device)
{
    const float x = device.axis_x;
    const bool centred = x > -0.2f && x < 0.2f;
    if (device.b_passing || device.b_lobbing) {
        if (centred || device.b_lobbing) return 1;
        return TGameObject::ReplayStepAll(SlowMotionStep(x));
    }
    if (centred) return TGameObject::ReplayStepAll(1.0f);
    return TGameObject::ReplayStepAll(x > 0 ? 0.1f : -0.1f);
}

// Lob turns (stick x) and zooms (stick y) the camera, sprint tilts it (stick y).
void MoveReplayCamera(TMatchEngine& engine, const TJoyDevice& device)
{
    const float factor = float(GetTimeFactor());
    bool moved = false;
    if (device.b_lobbing && device.axis_x > 0.5f) {
        engine.replaycamdirection += 3 * factor;
        if (engine.replaycamdirection > 360) engine.replaycamdirection = 1;
        moved = true;
    } else if (device.b_lobbing && device.axis_x < -0.5f) {
        engine.replaycamdirection -= 3 * factor;
        if (engine.replaycamdirection < 1) engine.replaycamdirection = 360;
        moved = true;
    }
    if (device.b_lobbing && device.axis_y > 0.5f) {
        engine.replaycamdist = std::min(engine.replaycamdist + 50 * factor, kMaxCamDistance);
        moved = true;
    } else if (device.b_lobbing && device.axis_y < -0.5f) {
        engine.replaycamdist = std::max(engine.replaycamdist - 50 * factor, kMinCamDistance);
        moved = true;
    }
    if (device.b_sprinting && device.axis_y > 0.5f) {
        engine.replaycamrot = std::min(engine.replaycamrot + 1, kMaxCamElevation);
        moved = true;
    } else if (device.b_sprinting && device.axis_y < -0.5f) {
        engine.replaycamrot = std::max(engine.replaycamrot - 1, kMinCamElevation);
        moved = true;
    }
    if (!moved) return;
    SetReplayCameraSliders(engine.replaycamdirection, engine.replaycamdist, engine.replaycamrot);
    // The sliders' own change events would write the rounded values back into the camera.
    DrainEvents();
}

void UpdateCaptionBlink()
{
    const int64_t now = MilliSecs();
    if (gCaptionStartMs == 0) gCaptionStartMs = now;
    gCaptionShown = now - gCaptionStartMs < 1000;
    if (now - gCaptionStartMs > 2000) gCaptionStartMs = now;
}

} // namespace

int StartReplayViewer()
{
    if (!gMatchEngine) return 0;
    TMatchEngine& engine = *gMatchEngine;
    SetGuiScreen("matchreplayscreen");
    WriteLog("matchreplayscreen");
    auto word = [](const char* key) { return GetLocaleText(key); };
    SetReplayHelpLabels(word("Pass") + ": " + word("Pause") + "/" + word("Slow-Motion"),
                        word("Lob") + ": " + word("Height") + "/" + word("Direction"),
                        word("Shoot") + ": " + word("Freeze Cam"), word("Sprint") + ": " + word("Camera Angle"));
    // The drawing's own generator: entering a replay never moves the match's sequence.
    engine.replaycamdist = float(DrawRandom().Rand(1500, 3000));
    engine.replaycamrot = 20;
    engine.replaycamdirection = float(DrawRandom().Rand(1, 360));
    SetReplayCameraSliders(engine.replaycamdirection, engine.replaycamdist, engine.replaycamrot);
    DrainEvents();
    engine.matchstatus = 7;
    return 0;
}

int SaveInstantReplay()
{
    if (!gMatchEngine || !ReplaySaveEnabled()) return 0;
    const std::string name = TReplay::CreateReplay();
    if (name.empty()) return 0;
    ShowScreenMessage(GetLocaleText("FILE_SAVED") + " " + name, 5, 3, 0, 0, 0, 0, 0);
    EnableReplaySave(false);
    return 1;
}

int TMatchEngine::DoReplay()
{
    TLine::ClearAll();
    const int result = ReplayInput();
    UpdateReplayCamera();
    return result;
}

int TMatchEngine::ReplayInput()
{
    const std::shared_ptr<TJoyDevice> device = GetGlobalJoyDevice();
    if (!device) return 0;
    device->b_calling = 0;
    device->Update(-1, 0, 0);
    const int result = StepPlayback(*device);
    if (result == 1) MoveReplayCamera(*this, *device);
    if (KeyHit(KEY_ESCAPE) || device->b_calling != 0) {
        device->b_calling = 0;
        FlushKeys();
        ExitReplay();
    }
    UpdateCaptionBlink();
    return result;
}

int TMatchEngine::RenderReplay()
{
    RenderRadar();
    const int width = gScreenWidth;
    // The caption is drawn here, over the scene: the frame is cleared after the input is read.
    if (gCaptionShown) {
        SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 3);
        DrawText(GetLocaleText("Replay"), float(width / 2), 10);
    }
    if (replayfile) {
        SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
        DrawText(replayfile->pname, float(width / 2 - TextWidth(replayfile->pname) / 2), 10);
    }
    return 0;
}

int TMatchEngine::ExitReplay()
{
    WriteLog("Exit Replay");
    TGameObject::LastReplayFrameAll();
    matchstatus = 3;
    SetGuiScreen("matchscreen");
    EnableReplaySave(true);
    if (replayfile) matchstatus = 0;
    return 0;
}
