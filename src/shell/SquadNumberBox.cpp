// The squad number box. Until it is drawn no number is chosen.
#include "shell/SquadNumberBox.h"

#include <string>

#include "data/Log.h"

int ChooseSquadNumber(int clubId, int flag)
{
    WriteLog("ChooseSquadNumber:" + std::to_string(clubId) + "," + std::to_string(flag));
    return 0;
}
