// The 2D drawing layer as the game reaches it. No drawing layer is wired in yet: text is only logged.
#include "platform/Draw2D.h"

#include "data/Log.h"

void DrawText(const std::string& text, float x, float y)
{
    WriteLog("DrawText: " + text + " at " + std::to_string(x) + "," + std::to_string(y) + " (no drawing yet)");
}
