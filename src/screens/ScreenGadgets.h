// The gadget handles with the full types of every gadget kind the career screens fill.
#pragma once
#include "gui/Button.h"
#include "gui/Canvas.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "shell/GadgetHandles.h"
