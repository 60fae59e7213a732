// The training screen: the gym, the health purchases and the training sessions. Not built yet: each action logs and does nothing.
#include "screens/Training.h"

#include <string>

#include "data/Log.h"
#include "gui/GuiEvent.h"
#include "gui/Slider.h"

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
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
