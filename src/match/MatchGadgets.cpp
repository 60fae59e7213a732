// The match screen's gadgets as the rules fill them, each skipped when no layout holds it.
#include "match/MatchGadgets.h"

#include "gui/Gadget.h"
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
