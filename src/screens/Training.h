// The training screen's shared slider set-up.
#pragma once
#include <memory>

class vex_TSlider;

// Gives the slider its range, increment and value, then discards every queued GUI event (the value change
// it raised among them). Returns 0.
int SetUpSlider(const std::shared_ptr<vex_TSlider>& slider, int start, int end, int value, int increment);
