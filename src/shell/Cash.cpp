// The user's cash in table finances.
#include "shell/Cash.h"

#include <climits>
#include <cstdint>

#include "base/MessageBox.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "data/SQLFunctions.h"
#include "platform/Log.h"
#include "shell/ScreenSwitching.h"

namespace {

const int kMillionaireCash = 1000000;
const int kMillionaireAchievement = 54;

} // namespace

int GetCash()
{
    return GetDbInt("cash", "finances", gMyPersonId);
}

int ChangeCash(int amount, int refuseOverdraft)
{
    int64_t cash = static_cast<int64_t>(GetCash()) + amount;
    if (amount < 0 && refuseOverdraft == 1 && cash < 0) {
        // The box names what was asked of him.
        ShowMessage("CMESSAGE_NOFUNDS", "", "", -double(amount));
        return 0;
    }
    if (cash < 0) cash = 0;
    if (cash > INT_MAX) cash = INT_MAX;
    // Id 0 would write every row; without a player there is no cash to change.
    if (gMyPersonId > 0) SetDbInt("finances", "cash", static_cast<int>(cash), gMyPersonId);
    UpdateHeaderPanel(0);
    if (cash >= kMillionaireCash) TAchievement::CheckAchievement(kMillionaireAchievement);
    return 1;
}
