// The incident screen and its choice buttons.
#include "screens/IncidentScreen.h"

#include <array>

#include "base/UserIdentity.h"
#include "career/Incident.h"
#include "career/Sponsor.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "gui/GuiManager.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "platform/Log.h"
#include "screens/FinanceScreen.h"
#include "screens/PersonScreen.h"
#include "screens/Relations.h"
#include "screens/ScreenHelpers.h"
#include "screens/Training.h"
#include "shell/GadgetHandles.h"

// Fills the incident screen according to the kind of gCurrentIncident: a "newsponsor" incident
// brings up finances and sponsors, while another kind, or no incident at all, brings up health and
// relationships. The two pairs of panels are shown and hidden against each other, so neither pair
// lingers from an earlier visit. A choice made on the screen is applied to that same global
// incident, which is then cleared.
void SetUpScreen_Incident()
{
    WriteLog("SetUpScreen_Incident");
    SetGuiScreen(std::string("incidentscreen"), 1);
    UpdateMenuBar();
    gMyPerson = SelectPerson(gMyPersonId, 0, 0);
    RefreshHealthPanel(gMyPersonId);
    const bool sponsorOffer = gCurrentIncident && gCurrentIncident->m_Type == "newsponsor";
    if (!sponsorOffer) {
        ShowIncidentRelations();
        SetUpPanel_PersonHealth(gMyPerson);
    } else {
        UpdateFinancesPanel();
        TSponsor::PopulateTable();
    }
    ShowIf(gh_personhealth, !sponsorOffer);
    ShowIf(gh_pan_relationsall, !sponsorOffer);
    ShowIf(gh_pan_finances, sponsorOffer);
    ShowIf(gh_pan_sponsors, sponsorOffer);
}

void ShowIncidentRelations()
{
    ShowIf(gh_pan_relationsall, true);
    const std::array<vex_TProgressBarPtr, 8> bars = {
        gh_pan_relationsall_prg_boss,   gh_pan_relationsall_prg_team,    gh_pan_relationsall_prg_fans,
        gh_pan_relationsall_prg_sponsors, gh_pan_relationsall_prg_family, gh_pan_relationsall_prg_friends,
        gh_pan_relationsall_prg_girlfriend, gh_pan_relationsall_prg_media};
    // The order of the array is the link to the data: bar i reads row i + 1 of "relations", so the
    // boss bar takes row 1 and the media bar row 8. Reordering the array would put values on the
    // wrong bars.
    for (size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        bars[i]->SetValue(static_cast<int>(GetDbFloat("relationship", "relations", static_cast<int>(i) + 1)));
        SetRelationBarColour(bars[i]);
    }
}

void ClearCurrentIncident(int n)
{
    // MakeChoice may open the newspaper or set up this screen again; the incident is let go either way.
    if (const TIncidentPtr incident = gCurrentIncident) incident->MakeChoice(n);
    gCurrentIncident = nullptr;
}
