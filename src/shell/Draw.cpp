// Frame drawing services of the shell. The drawing layer is not wired in yet: the draw state is only
// logged and no picture is loaded.
#include "shell/Draw.h"

#include "data/Log.h"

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
