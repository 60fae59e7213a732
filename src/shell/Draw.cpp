// Frame drawing services of the shell. The frame renderer and the GUI kit are not wired in yet: the draw
// state and the colours are only logged and no picture is loaded.
#include "shell/Draw.h"

#include "data/Log.h"

std::string Col1 = "919EF5";
std::string Col2 = "FFFFFF";
std::string Col3 = "000000";
std::string Col4 = "7089F9";
float gPanelAlpha = 0.75f;

void SetDrawState(int red, int green, int blue, float alpha, int blend, int font)
{
    WriteLog("SetDrawState: " + std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue) +
             " alpha " + std::to_string(alpha) + " blend " + std::to_string(blend) + " font " + std::to_string(font) +
             " (no drawing yet)");
}

std::string LoadScreenImage(int kind, int id)
{
    WriteLog("LoadScreenImage: kind " + std::to_string(kind) + " id " + std::to_string(id) + " (no pictures yet)");
    return "";
}

void ApplyGuiColours(const std::string& panel, const std::string& popup, const std::string& text, float,
                     const std::string&)
{
    WriteLog("ApplyGuiColours: " + panel + " " + popup + " " + text);
}

void ResetGadgetColours() { WriteLog("ResetGadgetColours"); }
