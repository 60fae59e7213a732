// The sponsor panel. The panel is not drawn yet: its content is kept here for the screen to take up.
#include "screens/FinanceScreen.h"

namespace {

TSponsorPanelContent gSponsorPanelContent;

} // namespace

void ShowSponsorPanel(const TSponsorPanelContent& content) { gSponsorPanelContent = content; }

const TSponsorPanelContent& SponsorPanelContent() { return gSponsorPanelContent; }
