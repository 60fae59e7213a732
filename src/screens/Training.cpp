// The training screen's shared slider set-up.
#include "screens/Training.h"

#include "gui/GuiEvent.h"
#include "gui/Slider.h"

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
