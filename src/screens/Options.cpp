// The career options: difficulty and its tuning values, second position, preferred side, body limits.
#include "gui/CheckBox.h"
#include "shell/GadgetHandles.h"
#include "screens/Options.h"

#include <string>

#include "data/Log.h"
#include "platform/Audio.h"
#include "shell/WindowHome.h"

int gDifficulty = 1;
float gDifficultySkillGain = 0.03f;
float gDifficultyPaceDecline = 0.0f;
float gDifficultyAccelerationDecline = 0.0f;
float gDifficultyStrengthDecline = 0.0f;
float gDifficultyStaminaDecline = 0.0f;
int gPlaySecondPosition = 0;
int gPreferredSideOption = 0;

void SetDifficulty(int level)
{
    if (level < 1 || level > 3) level = 3;
    static const float kSkillGain[] = {0.03f, 0.02f, 0.01f};
    static const float kDecline[] = {0.0f, 0.01f, 0.015f};
    gDifficulty = level;
    gDifficultySkillGain = kSkillGain[level - 1];
    gDifficultyPaceDecline = kDecline[level - 1];
    gDifficultyAccelerationDecline = kDecline[level - 1];
    gDifficultyStrengthDecline = kDecline[level - 1];
    gDifficultyStaminaDecline = kDecline[level - 1];
}

int GetMaxPace(int, int w) { return 125 - w / 2; }
int GetMaxAcceleration(int h, int w) { return 135 - h / 3 - w / 2; }
int GetMaxStrength(int h, int w) { return 40 + h / 3 + w / 2; }

// Without the fade yet, the channels take their volumes at once.
void UpdateVolumeFade()
{
    SetChannelVolume(gMusicChannel, gMusicVolume / 100.0f);
    SetChannelVolume(gInterfaceChannel, gEffectsVolume / 100.0f);
    SetChannelVolume(gAmbienceChannel, gEffectsVolume / 100.0f);
    SetChannelVolume(gGameSoundChannel, gEffectsVolume / 100.0f);
}

void SetOptionsCheckBoxes(int training3D, int buttonTips, int globe)
{
    WriteLog("SetOptionsCheckBoxes: " + std::to_string(training3D) + " " + std::to_string(buttonTips) + " " +
             std::to_string(globe));
    if (gh_optionpanelgeneral_chk_trainingaction) gh_optionpanelgeneral_chk_trainingaction->SetState(training3D);
    if (gh_optionpanelgeneral_chk_buttontips) gh_optionpanelgeneral_chk_buttontips->SetState(buttonTips);
    if (gh_optionpanelinterface_chk_globe) gh_optionpanelinterface_chk_globe->SetState(globe);
}

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int SetUpScreen_Options()
{
    return LeastBody("SetUpScreen_Options");
}

int SaveAs()
{
    return LeastBody("SaveAs");
}

int SelectColourScheme()
{
    return LeastBody("SelectColourScheme");
}

int ResetInterfaceColours()
{
    return LeastBody("ResetInterfaceColours");
}

int SelectCurrencyOption()
{
    return LeastBody("SelectCurrencyOption");
}

int SetSecondPositionOption()
{
    return LeastBody("SetSecondPositionOption");
}

int SetPreferredSideOption()
{
    return LeastBody("SetPreferredSideOption");
}

int SetFixtureListScopeLabel()
{
    return LeastBody("SetFixtureListScopeLabel");
}

int SetGlobeOption()
{
    return LeastBody("SetGlobeOption");
}

int VolumeSlidersChanged()
{
    return LeastBody("VolumeSlidersChanged");
}

int SetTraining3DOption()
{
    return LeastBody("SetTraining3DOption");
}

int SetButtonTipsOption()
{
    return LeastBody("SetButtonTipsOption");
}
