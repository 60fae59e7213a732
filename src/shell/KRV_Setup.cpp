// The settings window and the shared display and music helpers.
#include "shell/KRV_Setup.h"

#include "data/Log.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "match/TGameObject.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/RuntimeError.h"
#include "screens/Options.h"
#include "shell/Localisation.h"
#include "shell/SettingsFiles.h"
#include "shell/WindowHome.h"

int gMusicTrackIndex = -1;

int RunSettingsWindow()
{
    // The window itself needs the gadget kit; until then the program goes on as if OK was pressed with the
    // choices Settings/Settings.ini holds, and the file stays as it is.
    WriteLog("RunSettingsWindow: no settings window yet, going on with Settings.ini as it stands");
    std::string settings = gUserFolder + "Settings/Settings.ini";
    LoadLocaleFile("Languages/KRV2010.blf");
    SetLocale(LoadVariableStringQuiet(settings, "language"));
    gDebug = int(LoadVariable(settings, "debug", 0, 1));
    // The gadget kit as the settings window sets it up: its kinds, the skin, the four fonts and the layouts.
    WriteLog("Load Skin");
    RegisterGadgetTypes();
    LoadGuiSkin("Skin");
    AddGuiFont("Default", "trebucbd.ttf", 11);
    AddGuiFont("Small", "trebucbd.ttf", 9);
    AddGuiFont("Medium", "trebucbd.ttf", 16);
    AddGuiFont("Large", "trebucbd.ttf", 24);
    LoadGuiLayouts();
    return 1;
}

void SetGraphicsMode(int mode)
{
    if (mode != 0 && mode != 1) return;
    WriteLog("SetGraphicsMode: " + std::to_string(gScreenWidth) + " x " + std::to_string(gScreenHeight) +
             (mode == 1 ? " full screen" : " window"));
    if (!Graphics(gScreenWidth, gScreenHeight, mode == 1))
        RuntimeError("Could not open the game window (" + std::to_string(gScreenWidth) + " x " +
                     std::to_string(gScreenHeight) + ")");
}

void EnableMinimiseBox()
{
    // The window manager gives every window of ours its minimise box already.
    WriteLog("EnableMinimiseBox");
}

void UpdateMusic()
{
    if (gDebug == 1 && KeyHit(77)) {
        StopChannel(gMusicChannel);
        gMusicChannel = AllocChannel();
    }
    if (!ChannelPlaying(gMusicChannel) && gMusicVolume > 1 && GetEngineStatus() != 2) {
        SetChannelRate(gMusicChannel, 1.0f);
        gMusicTrackIndex = gMusicTrackIndex + 1 > 4 ? 0 : gMusicTrackIndex + 1;
        if (gMusicTracks[size_t(gMusicTrackIndex)]) PlaySound(gMusicTracks[size_t(gMusicTrackIndex)], gMusicChannel);
    }
    UpdateVolumeFade();
}
