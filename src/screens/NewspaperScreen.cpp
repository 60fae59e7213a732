// The newspaper page. Its layout is not built yet: the headline and the rows are drawn in one plain column.
#include "screens/NewspaperScreen.h"

#include "career/MatchReport.h"
#include "data/Log.h"
#include "platform/Draw2D.h"
#include "shell/WindowHome.h"

std::shared_ptr<TMatchReport> gNewspaperReport;

void SetUpScreen_Newspaper(const std::string& argument)
{
    WriteLog("SetUpScreen_Newspaper: " + argument);
    gNewspaperReport = TMatchReport::LoadMatchReport();
    if (!gNewspaperReport) return;
    gNewspaperReport->m_NewsFont1 = gGameFonts[2];
    gNewspaperReport->m_NewsFont2 = gGameFonts[1];
    gNewspaperReport->WriteUpMatchReport();
}

void DrawNewspaperPage()
{
    if (!gNewspaperReport) return;
    const TImageFontPtr previous = GetImageFont();
    if (gNewspaperReport->m_NewsFont1) SetImageFont(gNewspaperReport->m_NewsFont1);
    DrawText(gNewspaperReport->m_HeadLine, 20, 20);
    if (gNewspaperReport->m_NewsFont2) SetImageFont(gNewspaperReport->m_NewsFont2);
    float y = 60;
    const float rowHeight = static_cast<float>(TextHeight("Ag")) + 2;
    for (const std::string& row : gNewspaperReport->l_Summary) {
        DrawText(row, 20, y);
        y += rowHeight;
    }
    SetImageFont(previous);
}

void FreeNewspaper()
{
    if (!gNewspaperReport) return;
    gNewspaperReport->FreeMatchReport();
    gNewspaperReport.reset();
}
