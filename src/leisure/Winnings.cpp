// Winnings paid to the user. The floating amount is not drawn yet; the cash is paid.
#include "leisure/Winnings.h"

#include <string>

#include "data/Log.h"
#include "shell/Cash.h"

int PayOutWinnings(int amount, int x, int y)
{
    WriteLog("PayOutWinnings:" + std::to_string(amount) + "," + std::to_string(x) + "," + std::to_string(y));
    ChangeCash(amount, 0);
    return 0;
}
