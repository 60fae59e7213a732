// Winnings paid to the user.
#include "leisure/Winnings.h"

#include <string>

#include "base/ProgramValues.h"
#include "career/Currency.h"
#include "gui/ProgressBar.h"
#include "leisure/Casino.h"
#include "platform/Log.h"
#include "shell/Cash.h"
#include "shell/GadgetHandles.h"
#include "shell/ScreenMessage.h"

// Plays the cash sound, floats the amount and then adds it to the user's cash. Only when x and y
// are both negative and the title label exists is the position taken from that label; otherwise
// they are used as given.
int PayOutWinnings(int amount, int x, int y)
{
    WriteLog("PayOutWinnings:" + std::to_string(amount) + "," + std::to_string(x) + "," + std::to_string(y));
    if (x < 0 && y < 0 && gh_titlepanel_prg_title) {
        x = int(float(gh_titlepanel_prg_title->AbsoluteX()) + gh_titlepanel_prg_title->gW);
        y = gh_titlepanel_prg_title->AbsoluteY() + 20;
    }
    PlayCasinoSound(SOUND_CASH);
    TScreenMessage::Create("+" + TCurrency::GetString(gCurrencyCode, float(amount)), 5, 3, x, y, 2, 1, 1);
    ChangeCash(amount, 1);
    return 0;
}
