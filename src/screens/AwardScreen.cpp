// The award screen's tables and the menu button highlights. The screen is not drawn yet: its content is
// kept here for the screen to take up, and a highlight is only logged.
#include "screens/AwardScreen.h"

#include "data/Log.h"

namespace {

TAwardScreenContent gAwardScreenContent;
int gSelectedShirtRow = -1;

} // namespace

void ShowAwardScreenContent(const TAwardScreenContent& content)
{
    gAwardScreenContent = content;
    // A refilled shirts table loses its selection where the row is gone.
    if (gSelectedShirtRow >= static_cast<int>(content.m_Shirts.size())) gSelectedShirtRow = -1;
}

const TAwardScreenContent& AwardScreenContent() { return gAwardScreenContent; }

int SelectedShirtRow() { return gSelectedShirtRow; }

void SelectShirtRow(int row) { gSelectedShirtRow = row < 0 ? -1 : row; }

void SetMenuButtonColour(const std::string& gadget, int red, int green, int blue)
{
    WriteLog("ButtonColour:" + gadget + " " + std::to_string(red) + "," + std::to_string(green) + "," +
             std::to_string(blue));
}
