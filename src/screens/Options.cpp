// The career options: difficulty and its tuning values, second position, preferred side, body limits.
#include "gui/CheckBox.h"
#include "shell/GadgetHandles.h"
#include "screens/Options.h"

#include <string>

#include "data/LoadSave.h"
#include "data/Log.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/TextField.h"
#include "platform/Audio.h"
#include "shell/GadgetHandles.h"
#include "shell/WindowHome.h"

int gDifficulty = 2;
float gTrainGain1 = 0.5f;
float gTrainGain2 = 1.0f;
float gTrainEnergy1 = 20.0f;
float gTrainEnergy2 = 30.0f;
float gTrainFreeTime1 = 15.0f;
float gTrainFreeTime2 = 20.0f;
float gDifficultySkillGain = 0.01f;
float gDifficultyPaceDecline = 0.015f;
float gDifficultyAccelerationDecline = 0.015f;
float gDifficultyStrengthDecline = 0.015f;
float gDifficultyStaminaDecline = 0.015f;
int gPlaySecondPosition = 0;
int gPreferredSideOption = 0;

namespace {

struct TDifficultyRow {
    float trainGain1, trainGain2, trainEnergy1, trainEnergy2, trainFreeTime1, trainFreeTime2;
    float dailyDecline;  // each of pace, acceleration, strength and stamina
    float matchAbilityRate;
    float timeSpend;
};

constexpr TDifficultyRow kDifficultyRows[3] = {
    {1.5f, 3.0f, 15, 20, 10, 15, 0.0f, 0.03f, 15},
    {0.75f, 1.5f, 20, 30, 15, 20, 0.01f, 0.02f, 25},
    {0.5f, 1.0f, 20, 30, 15, 20, 0.015f, 0.01f, 35},
};

} // namespace

void SetDifficulty(int level)
{
    gDifficulty = level;
    const vex_TButtonPtr buttons[3] = {gh_newplayerpanel1_btn_diff1, gh_newplayerpanel1_btn_diff2,
                                       gh_newplayerpanel1_btn_diff3};
    for (const auto& button : buttons)
        if (button) button->SetAlpha(0.5f);
    if (level < 1 || level > 3) return;
    if (buttons[level - 1]) buttons[level - 1]->SetAlpha(1.0f);
    const TDifficultyRow& row = kDifficultyRows[level - 1];
    gTrainGain1 = row.trainGain1;
    gTrainGain2 = row.trainGain2;
    gTrainEnergy1 = row.trainEnergy1;
    gTrainEnergy2 = row.trainEnergy2;
    gTrainFreeTime1 = row.trainFreeTime1;
    gTrainFreeTime2 = row.trainFreeTime2;
    gDifficultyPaceDecline = gDifficultyAccelerationDecline = row.dailyDecline;
    gDifficultyStrengthDecline = gDifficultyStaminaDecline = row.dailyDecline;
    gDifficultySkillGain = row.matchAbilityRate;
    cTimeSpend = row.timeSpend;
}

int CleanSaveNameField()
{
    const vex_TTextFieldPtr field = gh_savegamepanel_txt_savename;
    if (!field) return 0;
    const std::string screen = CurrentScreenName();
    if (screen == "optionscreen") {
        const std::string cleaned = CleanFileName(field->GetText());
        field->SetText(cleaned.empty() ? gSaveName : cleaned);
    } else if (screen == "newplayerscreen5") {
        field->SetText(CleanFileName(field->GetText()));
    }
    return 0;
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
