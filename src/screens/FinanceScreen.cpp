// The sponsor panel. The panel is not drawn yet: its content is kept here for the screen to take up.
#include "screens/FinanceScreen.h"

#include <string>

#include "data/Log.h"

namespace {

TSponsorPanelContent gSponsorPanelContent;

} // namespace

void ShowSponsorPanel(const TSponsorPanelContent& content) { gSponsorPanelContent = content; }

const TSponsorPanelContent& SponsorPanelContent() { return gSponsorPanelContent; }

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int SetUpSpendSliders()
{
    return LeastBody("SetUpSpendSliders");
}

int NextShopCategory()
{
    return LeastBody("NextShopCategory");
}

int ButtonShopBuy()
{
    return LeastBody("ButtonShopBuy");
}

int ButtonShopSell()
{
    return LeastBody("ButtonShopSell");
}

int BalanceSpendSliders(int n)
{
    (void)n; return LeastBody("BalanceSpendSliders");
}

int UpdatePartnerSlider()
{
    return LeastBody("UpdatePartnerSlider");
}

int UpdateFinancesPanel()
{
    return LeastBody("UpdateFinancesPanel");
}
