// The training screen's health panel, and the rest of the screen in its least form (each action logs and does
// nothing).
#include "screens/Training.h"

#include <algorithm>
#include <string>

#include "data/LoadSave.h"
#include "data/Log.h"
#include "data/SQLFunctions.h"
#include "gui/GuiEvent.h"
#include "gui/ProgressBar.h"
#include "gui/Slider.h"
#include "screens/Relations.h"
#include "screens/ScreenGadgets.h"
#include "shell/Localisation.h"
#include "shell/TextHelpers.h"

namespace {

// The rest of the screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

void SetBar(const vex_TProgressBarPtr& bar, const std::string& text, int value)
{
    if (!bar) return;
    bar->SetText(text);
    bar->SetValue(value);
}

} // namespace

int SetUpSlider(const std::shared_ptr<vex_TSlider>& slider, int start, int end, int value, int increment)
{
    if (slider) {
        slider->SetRange(start, end);
        slider->SetIncrement(increment);
        slider->SetValue(value);
    }
    while (PollGuiEvent() != 0) {
    }
    return 0;
}

int RefreshHealthPanel(int personId)
{
    if (personId <= 0) return 0;
    const int drugs = static_cast<int>(GetDbFloat("drugs", "personhealth", personId));
    const int alcohol = static_cast<int>(GetDbFloat("alcohol", "personhealth", personId));
    const int energy = static_cast<int>(GetDbFloat("energy", "personhealth", personId));
    SetBar(gh_personhealth_prg_energy, GetLocaleText("Energy") + " " + std::to_string(energy) + "%", energy);
    if (gh_personhealth_prg_freetime)
        gh_personhealth_prg_freetime->SetValue(static_cast<int>(GetDbFloat("freetime", "personhealth", personId)));
    if (personId == gMyPersonId) ChangeConfidence(0);
    else GetConfidence(personId);
    const int gambling = static_cast<int>(GetDbFloat("gambling", "personhealth", personId));
    SetBar(gh_personhealth_prg_gambling, GetLocaleText("Gambling") + " " + std::to_string(gambling) + "%", gambling);
    SetBar(gh_personhealth_prg_alcohol, GetLocaleText("Alcohol") + " " + std::to_string(alcohol) + "%", alcohol);
    SetBar(gh_personhealth_prg_drugs, GetLocaleText("Enhancers") + " " + std::to_string(drugs) + "%", drugs);
    const int injury = GetDbInt("injurylength", "personhealth", personId);
    SetBar(gh_personhealth_prg_injury, GetInjuryLengthText(injury), injury);
    SetHealthBarColours();
    return 0;
}

int GetConfidence(int personId)
{
    WriteLog("GetConfidence:" + std::to_string(personId));
    const int c = static_cast<int>(GetDbFloat("confidence", "personhealth", personId));
    std::string text = GetLocaleText("Confidence") + " " + std::to_string(c) + "%";
    if (personId == gMyPersonId) {
        const int m = std::min(static_cast<int>(GetMaxConfidence()), 100);
        text += " (" + GetLocaleText("tla_Maximum") + " " + std::to_string(m) + "%)";
    }
    SetBar(gh_personhealth_prg_confidence, text, c);
    return c;
}

int SetHealthBarColours()
{
    for (const auto& bar : {gh_personhealth_prg_energy, gh_personhealth_prg_freetime, gh_personhealth_prg_confidence})
        if (bar) SetRelationBarColour(bar);
    const std::pair<const vex_TProgressBarPtr&, vex_TColour> fixed[] = {
        {gh_personhealth_prg_gambling, {155, 0, 215}},
        {gh_personhealth_prg_alcohol, {250, 190, 10}},
        {gh_personhealth_prg_drugs, {124, 182, 200}},
        {gh_personhealth_prg_injury, {255, 0, 0}}};
    for (const auto& [bar, colour] : fixed)
        if (bar) bar->SetColour(colour[0], colour[1], colour[2], 1);
    return 0;
}


int SetUpScreen_Training()
{
    return LeastBody("SetUpScreen_Training");
}

int UseGymEquipment(int n)
{
    (void)n; return LeastBody("UseGymEquipment");
}

int ButtonBuyDrugs()
{
    return LeastBody("ButtonBuyDrugs");
}

int ButtonDrugsRehab()
{
    return LeastBody("ButtonDrugsRehab");
}

int ButtonBuyAlcohol()
{
    return LeastBody("ButtonBuyAlcohol");
}

int ButtonBuyEnergyDrink()
{
    return LeastBody("ButtonBuyEnergyDrink");
}

int ButtonTrainingIndoor()
{
    return LeastBody("ButtonTrainingIndoor");
}

int ButtonTrainingOutdoor()
{
    return LeastBody("ButtonTrainingOutdoor");
}

int TrainAbility(int n)
{
    (void)n; return LeastBody("TrainAbility");
}
