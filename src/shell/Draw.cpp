// Frame drawing: the colour scheme.
#include "shell/Draw.h"

#include "data/Log.h"

std::string Col1 = "919EF5";
std::string Col2 = "FFFFFF";
std::string Col3 = "000000";
std::string Col4 = "7089F9";
float gPanelAlpha = 0.75f;

// No GUI kit to colour yet.
void ApplyGuiColours(const std::string& panel, const std::string& popup, const std::string& text, float,
                     const std::string&)
{
    WriteLog("ApplyGuiColours: " + panel + " " + popup + " " + text);
}

void ResetGadgetColours() { WriteLog("ResetGadgetColours"); }
