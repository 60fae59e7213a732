// Frame rendering and the shared drawing state of the game window.
#include "shell/Draw.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "data/Log.h"
#include "gui/GuiManager.h"
#include "match/Match.h"
#include "match/TGameObject.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "shell/KRVGlobe.h"
#include "shell/KRV_Setup.h"
#include "shell/Localisation.h"
#include "shell/ScreenMessage.h"
#include "shell/SettingsFiles.h"
#include "shell/WindowHome.h"

int gMillisecs = 0;
std::string Col1 = "919EF5", Col2 = "FFFFFF", Col3 = "000000", Col4 = "7089F9";
float gPanelAlpha = 0.75f;
TImagePtr gBackgroundMain;
TImagePtr gBackgroundStable;
TImagePtr gBackgroundCasino;

namespace {

int gLastScreenshotTime = 0;
int gCreditsTime = 0;
size_t gCreditsIndex = 0;
int gFrameCount = 0;
int gFramesPerSecond = 0;
int gFpsTime = 0;

void TakeScreenshot()
{
    WriteLog("SaveScreenShot");
    gLastScreenshotTime = gMillisecs;
    // The finished frame, read just before the flip shows it.
    GrabPixmapAtFlip(0, 0, gScreenWidth, gScreenHeight, [](const TPixmapPtr& pixmap) {
        if (pixmap) SavePixmapPNG(*pixmap, NextScreenshotPath(), 5);
    });
}

void CreditsScroller()
{
    if (gMillisecs - gCreditsTime <= 5000 || gCreditLines.empty()) return;
    if (gCreditsIndex >= gCreditLines.size()) gCreditsIndex = 0;
    const std::string& line = gCreditLines[gCreditsIndex];
    gCreditsIndex = (gCreditsIndex + 1) % gCreditLines.size();
    gCreditsTime = gMillisecs;
    TScreenMessage::Create(line, 4, 1, gOffsetX + 10, gScreenHeight - gOffsetY - 25, -1, 1, 0);
}

void DeveloperOverlay()
{
    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    ++gFrameCount;
    if (gMillisecs - gFpsTime > 1000) {
        gFramesPerSecond = gFrameCount;
        gFpsTime = gMillisecs;
        gFrameCount = 0;
    }
    DrawText("FPS: " + std::to_string(gFramesPerSecond), 200, float(gScreenHeight - 10));
    DrawText(GetMemoryText(), 250, float(gScreenHeight - 10));
    DrawText("gMillisecs: " + std::to_string(gMillisecs), 350, float(gScreenHeight - 10));
}

} // namespace

std::string GetMemoryText()
{
    std::string digits = std::to_string(mallinfo2().uordblks);
    std::string text;
    int separators = 0;
    for (size_t count = 0; count < digits.size(); ++count) {
        if (count > 0 && count % 3 == 0 && separators < 4) {
            text.insert(text.begin(), ',');
            ++separators;
        }
        text.insert(text.begin(), digits[digits.size() - 1 - count]);
    }
    return "MEMORY: " + text;
}

std::string NextScreenshotPath()
{
    for (int n = 1;; ++n) {
        std::string path = gUserFolder + "Images/Screenshots/Screenshot_" + std::to_string(n) + ".png";
        if (!FileExists(path)) return path;
    }
}

double GetTimeFactor() { return cGameSpeed / (1000.0 / double(gUpdateStepMs)); }

void SetFontByIndex(int index)
{
    if (index < 1 || index > 3) return;
    SetImageFont(gGameFonts[size_t(index - 1)]);
}

void SetDrawState(int red, int green, int blue, float alpha, int blend, int font)
{
    SetScale(1, 1);
    SetColour(red, green, blue);
    SetAlpha(alpha);
    SetBlend(blend);
    SetFontByIndex(font);
}

void ApplyGuiColours(std::string panel, std::string popup, std::string text, float alpha,
                     const std::string& highlight)
{
    if (text == panel) text = "000000";
    if (text == panel) text = "FFFFFF";
    if (text == popup) text = "000000";
    if (text == popup) text = "FFFFFF";
    if (popup == "000000") popup = "262626";
    SetGuiColourScheme(panel, popup, text, alpha, highlight);
}

// The gadget kit is not built yet: nothing to recolour.
void ResetGadgetColours() { WriteLog("ResetGadgetColours"); }

// The career screens' pictures come with their screens.
std::string LoadScreenImage(int kind, int id)
{
    WriteLog("LoadScreenImage: kind " + std::to_string(kind) + " id " + std::to_string(id) + " (no pictures yet)");
    return "";
}

void DrawBackground(int blend)
{
    SetDrawState(255, 255, 255, 1, blend, 1);
    std::string screen = CurrentScreenName();
    if (screen == "stablescreen") {
        if (gBackgroundStable) DrawImageRect(gBackgroundStable, 0, 0, float(gScreenWidth), float(gScreenHeight));
    } else if (screen == "casinoscreen") {
        SetColour(0, 0, 0);
        DrawRect(0, 0, float(gScreenWidth), float(gScreenHeight));
        SetColour(255, 255, 255);
        if (gBackgroundCasino) DrawImage(gBackgroundCasino, float(gOffsetX), float(gOffsetY));
    } else if (screen == "blackjackscreen" || screen == "roulettescreen" || screen == "slotmachinescreen") {
        // The felts and the slot machine come with the casino's games.
    } else if (gBackgroundMain) {
        DrawImageRect(gBackgroundMain, 0, 0, float(gScreenWidth), float(gScreenHeight));
    }
    SetBlend(ALPHABLEND);
}

void DrawMatchState()
{
    // Status 0 is the only one there is until the match and the race exist: the globe's backdrop.
    if (gGlobe)
        gGlobe->DrawGlobe();
    else
        DrawBackground(SOLIDBLEND);
    SetBlend(ALPHABLEND);
}

void SetCameraFov(const TEntityPtr& camera, float degrees)
{
    CameraZoom(camera, float(1.0 / std::tan(degrees * 3.14159265358979323846 / 360.0)));
}

void RenderFrame(int flip)
{
    static int previousFrameMs = -1;
    gMillisecs = int(MilliSecs() - gStartMillis);
    // Outside the match and race loops the frame itself keeps the elapsed time, so the 3D backdrop moves.
    if (GetEngineStatus() == 0) gFrameElapsedMs = previousFrameMs < 0 ? 0 : std::max(0, gMillisecs - previousFrameMs);
    previousFrameMs = gMillisecs;
    UpdateMusic();
    UpdateAudio();

    if ((KeyDown(KEY_F5) || KeyDown(53)) && gMillisecs - gLastScreenshotTime > 2000)
        TakeScreenshot();

    std::string screen = CurrentScreenName();
    int status = GetEngineStatus();
    if (screen == "stablescreen") {
        if (status == 2 || status == 10)
            DrawMatchState();
        else
            DrawBackground(SOLIDBLEND);
    } else if (screen == "casinoscreen" || screen == "blackjackscreen" || screen == "roulettescreen" ||
               screen == "slotmachinescreen") {
        DrawBackground(SOLIDBLEND);
    } else {
        DrawMatchState();
    }

    status = GetEngineStatus();
    if (status == 0) {
        if (gDebug == 1 && KeyDown(KEY_F10)) {
            if (flip == 1) Flip(1);
            return;
        }
        RefreshGui();
    } else if (status == 1 || status == 3 || status == 4 || status == 5 || status == 9 || status == 7) {
        RefreshGui();
    } else if (status == 10) {
        SetDrawState(255, 255, 255, 1, ALPHABLEND, 3);
        std::string paused = GetLocaleText("PAUSED");
        DrawText(paused, float(gScreenWidth / 2 - TextWidth(paused) / 2),
                 float(gScreenHeight / 3 - TextHeight(paused) / 2));
    }

    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    if (screen == "startscreen") CreditsScroller();
    if (gDebug == 1) DeveloperOverlay();
    TScreenMessage::UpdateAll();
    if (flip == 1) Flip(1);
}
