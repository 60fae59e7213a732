// The newspaper page: set-up of the two kinds of paper, the page drawn every frame, and letting it go.
#include "screens/NewspaperScreen.h"

#include <cmath>

#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "career/DailyChecks.h"
#include "career/MatchReport.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/Panel.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/MessageTokens.h"
#include "shell/ScreenSwitching.h"

// Builds a newspaper page in shared state and paints it anew on each draw call.
// SetUpScreen_Newspaper fills the report and, for the sports paper, the picture; DrawNewspaperPage
// only reads them, and FreeNewspaper drops both. A report's relationship value selects the
// masthead, and its summary lines fill two columns. Whatever the text leaves empty is covered by
// grey filler bands or the picture.
std::shared_ptr<TMatchReport> gNewspaperReport;
TImagePtr gNewspaperPicture;

namespace {

constexpr int kColumnRows = 12;
constexpr int kRowPitch = 20;  // pixels from one story line to the next
constexpr int kStoryTop = 200;

// Word widths of the grey filler text, read in turn; 0 ends the table.
constexpr int kFillerWidths[] = {42, 13, 56, 37, 29, 55, 23, 52, 11, 42, 34, 66, 27, 26, 42, 23, 34, 15, 47,
                                 29, 41, 66, 37, 12, 23, 43, 31, 25, 43, 19, 50, 16, 24, 23, 52, 11, 42, 31,
                                 25, 43, 19, 50, 23, 52, 11, 42, 34, 66, 34, 15, 47, 29, 41, 66, 37, 0};

// Hands out the filler widths as one running sequence, so neighbouring bands differ.
// DrawNewspaperPage makes a new one per call, which restarts the table and keeps the pattern still
// from frame to frame.
class TFillerWords {
public:
    int Next()
    {
        // The closing 0 is never returned: reading it goes back to the first width. The table
        // therefore needs a non-zero first entry, or FillerBand's loop would stop advancing.
        int width = kFillerWidths[m_Next++];
        if (width == 0) {
            m_Next = 0;
            width = kFillerWidths[m_Next++];
        }
        return width;
    }

private:
    size_t m_Next = 0;
};

void Rect(int r, int g, int b, float x, float y, float w, float h)
{
    SetColour(r, g, b);
    DrawRect(x, y, w, h);
}

// A grey band standing for a line of text, with white gaps between its words.
void FillerBand(TFillerWords& words, int shade, float x, float y, int halfWidth)
{
    // Each width runs from one gap's start to the next and includes the 6-pixel gap. With 42, 13,
    // 56 the gaps start at 42, 55 and 111, leaving grey words of 42, 7 and 50 pixels. The limit is
    // tested before adding, so the last gap may fall beyond the band, white on the white sheet.
    Rect(shade, shade, shade, x, y, static_cast<float>(halfWidth - 10), 14);
    int s = 0;
    while (s <= halfWidth - 40) {
        s += words.Next();
        Rect(255, 255, 255, x + static_cast<float>(s), y, 6, 14);
    }
}

// Text scaled so that it spans width (and height when given); a text that measures nothing is drawn as it is.
void DrawScaled(const std::string& text, float x, float y, float width, float height)
{
    // A 385-pixel text over a width of 770 gets a horizontal scale of 2. Height 0 leaves the
    // vertical scale at 1, and the scale is put back to 1 afterwards for the drawing that follows.
    const int textWidth = TextWidth(text);
    const int textHeight = TextHeight(text);
    const float sx = textWidth > 0 ? width / static_cast<float>(textWidth) : 1.0f;
    const float sy = height > 0 && textHeight > 0 ? height / static_cast<float>(textHeight) : 1.0f;
    SetScale(sx, sy);
    DrawText(text, x, y);
    SetScale(1, 1);
}

TImageFontPtr EmbeddedFont(const char* file, int size)
{
    return LoadMyFont(std::string(kEmbeddedPrefix) + "Inc/" + file, size, FONT_SMOOTH);
}

} // namespace

void SetUpScreen_Newspaper(const std::string& text)
{
    WriteLog("SetUpScreen_Newspaper: " + text);
    UpdateMenuBar();
    UpdatePanel_Date();
    PlayGuiSound(2);
    if (gMyPersonId > 0) gMyPerson = SelectPerson(gMyPersonId, 0, 0);

    if (text.empty()) {
        // A report already open is used again; the saved one is loaded only when there is none. If
        // that fails too, the page shows blank sheets.
        if (!gNewspaperReport) gNewspaperReport = TMatchReport::LoadMatchReport();
        if (!gNewspaperReport) return;
        gNewspaperReport->m_NewsFont1 = EmbeddedFont("times.ttf", 48);
        gNewspaperReport->m_NewsFont2 = EmbeddedFont("times.ttf", 16);
        gNewspaperReport->WriteUpMatchReport();
        // Cleared first, so that a missing file does not leave an earlier match's picture on the
        // page.
        gNewspaperPicture = nullptr;
        const std::string picture = ResolvePath(gSaveLoc + "Images/Temp/MatchPix" + std::to_string(gMyPersonId) + ".png");
        if (FileExists(picture)) gNewspaperPicture = LoadNewspaperPicture(picture);
        return;
    }

    gNewspaperReport = TMatchReport::CreateMatchReport(gMyClubId, 0);
    if (!gNewspaperReport) return;
    gNewspaperReport->m_NewsFont1 = EmbeddedFont("ariblk.ttf", 48);
    gNewspaperReport->m_NewsFont2 = EmbeddedFont("ariblk.ttf", 16);
    std::string headline = text;
    // Only the first slash divides: "Fined/Late/again" gives the headline "Fined" and the story
    // "Late/again". Tokens are replaced after the split, so a slash in a replacement cannot move
    // it.
    const size_t slash = text.find('/');
    if (slash != std::string::npos) {
        headline = text.substr(0, slash);
        std::string story = text.substr(slash + 1);
        ReplaceMessageTokens(story, 0);
        gNewspaperReport->AddToSummary(story);
    }
    ReplaceMessageTokens(headline, 1);
    gNewspaperReport->m_HeadLine = headline;
    gNewspaperReport->m_MediaRelationship = GetDbFloat("relationship", "relations", 8);
}

TImagePtr LoadNewspaperPicture(const std::string& path)
{
    const TPixmapPtr pixmap = LoadMyPixmap(path);
    if (!pixmap) return nullptr;
    // The grey pixels reach the page through the file, which is loaded again below; if saving
    // fails, the image comes from whatever the file then holds. Opening the paper again does no
    // harm to the picture, because the weights add up to 1 and a grey pixel keeps its value.
    if (GetDbInt("strength", "club", gMyClubId) < 90) {
        for (int y = 0; y < pixmap->Height(); ++y)
            for (int x = 0; x < pixmap->Width(); ++x) {
                uint8_t* p = pixmap->PixelPtr(x, y);
                // Weighted brightness: pure red, 255, gives 76.245 and so 76. The result stays
                // within 0 to 255 and fits the byte.
                const int grey = static_cast<int>(std::lround(p[0] * 0.299 + p[1] * 0.587 + p[2] * 0.114));
                p[0] = p[1] = p[2] = static_cast<uint8_t>(grey);
                p[3] = 255;
            }
        if (!SavePixmapPNG(*pixmap, path, 5)) WriteLog("LoadNewspaperPicture: could not save " + path, LOG_ERROR);
    }
    return LoadMyImage(path);
}

int DrawNewspaperPage()
{
    const vex_TPanelPtr& panel = gh_pan_newspaper;
    const float pageW = panel ? std::floor(panel->gW) : 800.0f;
    const float pageH = panel ? std::floor(panel->gH) : 600.0f;
    SetBlend(ALPHABLEND);
    SetAlpha(1.0f);
    SetScale(1, 1);
    // Six white sheets, each 2 pixels further down and right, with a grey edge between them. The
    // last has no grey after it, since that would cover the top sheet.
    for (int i = 0; i <= 10; i += 2) {
        Rect(255, 255, 255, static_cast<float>(i), static_cast<float>(i), pageW, pageH);
        if (i < 10) Rect(200, 200, 200, static_cast<float>(i + 1), static_cast<float>(i + 1), pageW, pageH);
    }
    const TMatchReport* report = gNewspaperReport.get();
    if (!report) return 0;
    // An 800-pixel page gives w 770 and half 385, so the right column's text starts at 410.
    const int w = static_cast<int>(pageW) - 30;
    const int half = w / 2;

    // Kept so that the page's fonts do not stay set for later drawing; the early return above
    // comes before any font change.
    const TImageFontPtr previousFont = GetImageFont();
    if (report->m_NewsFont1) SetImageFont(report->m_NewsFont1);
    // Exactly 0 gives the green sports masthead, other values up to 75 the blue local one, and
    // above 75 the red national one.
    const float r = report->m_MediaRelationship;
    const char* titleKey = "NEWSPAPER_TITLE_SPORT";
    if (r == 0) Rect(0, 128, 0, 20, 20, static_cast<float>(w), 100);
    else if (r <= 75) {
        Rect(0, 0, 198, 20, 20, static_cast<float>(w), 100);
        titleKey = "NEWSPAPER_TITLE_SCANDAL_LOCAL";
    } else {
        Rect(230, 0, 0, 20, 20, static_cast<float>(w), 100);
        titleKey = "NEWSPAPER_TITLE_SCANDAL_NATIONAL";
    }
    SetColour(255, 255, 255);
    DrawScaled(ToUpper(GetLocaleText(titleKey)), 30, 20, static_cast<float>(w - 20), 100);
    SetColour(0, 0, 0);
    DrawScaled(report->m_HeadLine, 20, 137, static_cast<float>(w), 0);

    if (report->m_NewsFont2) SetImageFont(report->m_NewsFont2);
    const std::string price = TCurrency::GetString(gCurrencyCode, 1.0f);
    // Right-aligned: the price ends at w + 20, the masthead's right edge.
    DrawText(price, static_cast<float>(w + 20 - TextWidth(price)), 120);
    TDateTime day;
    TDateTime::Conv_Julian2Date(report->m_DateJulian, day);
    DrawText(TDateTime::Get_String(day, "DDDD") + " " + TDateTime::Get_String(day, "MMMM") + " " +
                 TDateTime::Get_String(day, "YYYY"),
             22, 120);

    const int lines = static_cast<int>(report->l_Summary.size());
    for (int k = 0; k < lines; ++k) {
        const float x = k < kColumnRows ? 20.0f : static_cast<float>(half + 25);
        const int row = k < kColumnRows ? k : k - kColumnRows;
        DrawText(report->l_Summary[static_cast<size_t>(k)], x, static_cast<float>(kStoryTop + kRowPitch * row));
    }

    TFillerWords words;
    for (int k = lines; k < kColumnRows; ++k)
        FillerBand(words, k < 4 ? 210 : 228, 20, static_cast<float>(210 + kRowPitch * k), half);
    if (gNewspaperPicture) {
        SetDrawState(255, 255, 255, 1.0f, 3, 1);
        // Below any text that ran over: 15 lines put three in the right column and move the
        // picture from 202 to 262.
        const int y = lines < 13 ? 202 : 202 + kRowPitch * (lines - kColumnRows);
        DrawImage(gNewspaperPicture, static_cast<float>(half + 23), static_cast<float>(y));
    } else {
        // Bands begin after the overflow text: 15 lines leave rows 3 to 11 to fill, while 12 or
        // fewer leave the whole column.
        for (int k = std::max(0, lines - kColumnRows); k < kColumnRows; ++k)
            FillerBand(words, 228, static_cast<float>(half + 20), static_cast<float>(210 + kRowPitch * k), half);
    }
    SetImageFont(previousFont);
    return 0;
}

void FreeNewspaper()
{
    // FreeMatchReport must run while the pointer is still held; the null test lets this be called
    // with no paper open.
    if (gNewspaperReport) {
        gNewspaperReport->FreeMatchReport();
        gNewspaperReport.reset();
    }
    gNewspaperPicture = nullptr;
    if (gh_navpanel_btn_news) gh_navpanel_btn_news->Hide();
}
