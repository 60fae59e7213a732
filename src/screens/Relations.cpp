// Relationships of the user's player and his confidence.
#include "screens/Relations.h"

#include "data/LoadSave.h"
#include "data/Log.h"
#include "data/SQLFunctions.h"
#include "gui/ProgressBar.h"
#include "screens/Training.h"
#include "shell/MoneyHelpers.h"

int UpdateRelationship(int r, float change, int silent, int noTeamClash)
{
    // Clash scaling, warnings and endings come with the relations screen.
    (void)change;
    (void)silent;
    (void)noTeamClash;
    WriteLog("UpdateRelationship:" + std::to_string(r));
    return 0;
}

float GetMaxConfidence()
{
    float sum = 0.0f;
    for (int r : {3, 5, 6, 7}) sum += GetDbFloat("relationship", "relations", r);
    float ceiling = sum / 3.0f;
    ClampFloat(ceiling, 1.0f, 100.0f);
    return ceiling;
}

float ChangeConfidence(int amount)
{
    float confidence = GetDbFloat("confidence", "personhealth", gMyPersonId) + static_cast<float>(amount);
    ClampFloat(confidence, 0.0f, GetMaxConfidence());
    SetDbFloat("personhealth", "confidence", confidence, gMyPersonId);
    GetConfidence(gMyPersonId);
    return confidence;
}

int IsMarried() { return GetDbInt("details", "relations", 7) == 1 ? 1 : 0; }

int GetChildrenCount() { return GetDbInt("details", "relations", 10); }

int SetRelationBarColour(const std::shared_ptr<vex_TProgressBar>& bar)
{
    if (!bar) return 0;
    const int v = bar->GetValue();
    if (v > 90) bar->SetColour(0, 255, 0, 1);
    else bar->SetColour(255, static_cast<int>(static_cast<float>(v) * 2.55f), 0, 1);
    return 0;
}
namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int SetUpScreen_Relations()
{
    return LeastBody("SetUpScreen_Relations");
}

int ButtonPraiseCriticise(const std::shared_ptr<vex_TComboBox>& combo, int party)
{
    (void)combo; (void)party; return LeastBody("ButtonPraiseCriticise");
}

int SpendTimeWith(int party)
{
    (void)party; return LeastBody("SpendTimeWith");
}

int SpendTimeWithFans()
{
    return LeastBody("SpendTimeWithFans");
}

int ButtonPartnerAction()
{
    return LeastBody("ButtonPartnerAction");
}

int SpendTimeWithChildrenOrPartner()
{
    return LeastBody("SpendTimeWithChildrenOrPartner");
}
