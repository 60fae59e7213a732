// The match screen's gadgets as the rules fill them, each skipped when no layout holds it.
#include "match/MatchGadgets.h"

#include "gui/Button.h"
#include "gui/Gadget.h"
#include "gui/Label.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "shell/GadgetHandles.h"

void ShowMatchGadget(const std::shared_ptr<vex_TGadget>& gadget, bool show)
{
    if (!gadget) return;
    if (show)
        gadget->Show();
    else
        gadget->Hide();
}

void AddMatchInfoRow(const std::string& time, const std::string& text)
{
    if (gh_matchinfo_tbl_matchinfo) gh_matchinfo_tbl_matchinfo->AddItem({time, text}, 0);
}

void JoinLastMatchInfoRow(const std::string& text)
{
    const std::shared_ptr<vex_TTable>& table = gh_matchinfo_tbl_matchinfo;
    if (!table || table->CountItems() == 0) return;
    const int last = table->CountItems() - 1;
    table->SetText(last, 1, table->GetText(last, 1) + " " + text);
}

int CountMatchInfoRows() { return gh_matchinfo_tbl_matchinfo ? gh_matchinfo_tbl_matchinfo->CountItems() : 0; }

void ShowChallengeResult(const std::string& tip, const std::string& points)
{
    if (gh_trainingchallenge_lbl_tip) gh_trainingchallenge_lbl_tip->SetText(tip);
    if (gh_trainingchallenge_lbl_challenge) gh_trainingchallenge_lbl_challenge->SetText(points);
}

void SetReplayCameraSliders(float direction, float distance, float elevation)
{
    if (gh_matchreplaycampanel_sld_replaycamdirection)
        gh_matchreplaycampanel_sld_replaycamdirection->SetValue(int(direction));
    if (gh_matchreplaycampanel_sld_replaycamheight)
        gh_matchreplaycampanel_sld_replaycamheight->SetValue(int((distance - 1100) / 400));
    if (gh_matchreplaycampanel_sld_replaycamangle)
        gh_matchreplaycampanel_sld_replaycamangle->SetValue(int(elevation / 10));
}

void EnableReplaySave(bool enabled)
{
    if (gh_matchreplaycampanel_btn_savereplay) gh_matchreplaycampanel_btn_savereplay->SetAlpha(enabled ? 1.0f : 0.5f);
}

// Without the button (no layout) a replay can always be saved.
bool ReplaySaveEnabled()
{
    return !gh_matchreplaycampanel_btn_savereplay || gh_matchreplaycampanel_btn_savereplay->gAlpha >= 1.0f;
}

void SetReplayHelpLabels(const std::string& line1, const std::string& line2, const std::string& line3,
                         const std::string& line4)
{
    if (gh_matchreplaycampanel_lbl_controls1) gh_matchreplaycampanel_lbl_controls1->SetText(line1);
    if (gh_matchreplaycampanel_lbl_controls2) gh_matchreplaycampanel_lbl_controls2->SetText(line2);
    if (gh_matchreplaycampanel_lbl_controls3) gh_matchreplaycampanel_lbl_controls3->SetText(line3);
    if (gh_matchreplaycampanel_lbl_controls4) gh_matchreplaycampanel_lbl_controls4->SetText(line4);
}
