// The help pages: loading and laying out a screen's help file, drawing a page, and the modal window.
#include "screens/Help.h"

#include <algorithm>
#include <map>

#include "base/KitColours.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "career/DailyChecks.h"
#include "gui/Button.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/PendingActions.h"
#include "shell/ScreenSwitching.h"

// Shows the help text of the current screen in a modal window. ShowHelp calls LoadHelp, which
// reads the text file and hands each paragraph to AddToPage; that wraps it into gHelpLines, still
// with its marks. DrawHelp takes the lines of page gHelpPage, strips the marks from a copy and
// draws icon, colour and text accordingly. The lines per page must be known before the first
// paragraph is added, because page breaks are made with filler lines. ShowHelp's loop turns the
// pages until the window is closed.
std::vector<std::string> THelpPage::gHelpLines;
int THelpPage::gHelpLinesPerPage = 1;
// Wrapping and drawing must use the same font, or lines measured to fit would come out too wide.
int THelpPage::gHelpFont = 2;
// The highest page index PageNext allows, not a count: pages run from 0, and the label adds 1 to
// both numbers.
int THelpPage::gHelpPageCount = 0;
int THelpPage::gHelpPage = 0;

namespace {

constexpr int kWrapWidth = 740;  // pixels of a help line
// The left margin of 10 in DrawHelp plus half the wrap width: 10 + 370.
constexpr int kCentreX = 380;

// Button marks in the order they are tested, with the picture each stands for.
const std::pair<const char*, const char*> kIconTokens[] = {
    {"btn_Exit/", "QuitSmall.png"},          {"btn_Home/", "Home.png"},
    {"btn_Awards/", "Awards.png"},           {"btn_Leaderboard/", "Leaderboard.png"},
    {"btn_Tournaments/", "Tournaments.png"}, {"btn_Club/", "Club.png"},
    {"btn_Casino/", "Casino.png"},           {"btn_Training/", "Training.png"},
    {"btn_Finances/", "Finances.png"},       {"btn_Relations/", "Relations.png"},
    {"btn_Play/", "Play.png"},               {"btn_Mail/", "Mail.png"},
    {"btn_Contract/", "Contract.png"},       {"btn_Newspaper/", "News.png"},
    {"btn_PlayNewsPaper/", "Play.png"},      {"btn_CasinoHome/", "Home.png"},
    {"btn_Roulette/", "Roulette.png"},       {"btn_BlackJack/", "BlackJack.png"},
    {"btn_SlotMachine/", "Slots.png"},       {"btn_Stable/", "Stable.png"},
    {"btn_StableHome/", "Home.png"},         {"btn_StablePlay/", "PlayRace.png"},
    {"btn_KRV4/", "LogoKRV2010.png"},        {"btn_Search/", "Search.png"},
    {"btn_Options/", "Options.png"},         {"btn_Help/", "Help.png"},
    {"btn_Quit/", "Quit.png"},               {"btn_PlayOption/", "Play.png"},
    {"btn_MatchPlay/", "PlayBall.png"},      {"btn_Cancel/", "Cancel.png"},
    {"btn_MatchQuit/", "Quit.png"},          {"btn_MatchOptions/", "Options.png"},
    {"btn_MatchReplay/", "Replay.png"},      {"btn_MatchRematch/", "Rematch.png"},
    {"btn_MatchHelp/", "Help.png"},          {"btn_Person_ProfView/", "Person.png"},
    {"btn_Person_ProfClub/", "Club.png"},    {"btn_Squad_ProfPerson/", "PersonSmall.png"},
    {"btn_Club_Fixtures/", "Fixtures.png"},  {"btn_Club_Stadium/", "Stadium.png"},
    {"btn_GlobeStadium_Home/", "Home.png"},  {"btn_IncidentPlay/", "Play.png"},
    {"btn_Training_Outdoor/", "PlayBall.png"}, {"btn_Training_Indoor/", "Training_Indoor.png"},
    {"imgJoypad/", "CPU.png"},
};

// Colour marks in the order they are tested ("skyblue/" before "blue/", which it contains) and their kit colour.
const std::pair<const char*, int> kColourTokens[] = {{"skyblue/", 15}, {"lblue/", 3},  {"blue/", 2},
                                                     {"red/", 1},      {"green/", 7},  {"yellow/", 5},
                                                     {"grey/", 13},    {"purple/", 4}, {"orange/", 8}};

// Searches from the start again after each removal, so a mark formed by the joined remains goes
// too. The token must not be empty: an empty one is found every time and the loop would not end.
bool RemoveAll(std::string& text, const std::string& token)
{
    bool found = false;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token)) {
        text.erase(at, token.size());
        found = true;
    }
    return found;
}

// Finds the mark anywhere in the line, not only at its start.
bool Has(const std::string& text, const char* token) { return text.find(token) != std::string::npos; }

// Loads a picture on first use and keeps it for the rest of the program. Marks that share a file,
// such as the several Home.png ones, share one image. The result is stored whatever it is, so a
// failed load is not tried again.
TImagePtr IconImage(const std::string& file)
{
    static std::map<std::string, TImagePtr> images;
    auto found = images.find(file);
    if (found == images.end()) found = images.emplace(file, LoadMyImage("Skin/Graphics/Buttons/" + file)).first;
    return found->second;
}

void SetButtonAlpha(const vex_TButtonPtr& button, float alpha)
{
    if (button) button->SetAlpha(alpha);
}

// Keeps the loop in ShowHelp running; the OK button, Escape and the end of the program clear it.
bool gHelpOpen = false;

} // namespace

// Falls back to English when the current language is not among the known codes.
std::string HelpLanguage()
{
    const std::vector<std::string> codes = GetLanguageCodes();
    return std::find(codes.begin(), codes.end(), gLanguage) != codes.end() ? gLanguage : "en";
}

// Returns 1 when the file was read, 0 when not. On failure the old lines are already gone but the
// page numbers are untouched, so the caller has to reset them.
int THelpPage::LoadHelp()
{
    gHelpLines.clear();
    const std::string screen = CurrentScreenName();
    std::string bytes;
    if (!ReadFileBytes(ResolvePath("Languages/" + HelpLanguage() + "/Help/" + screen + ".txt"), bytes)) {
        WriteLog("Could not open file: " + screen + ".txt");
        return 0;
    }
    // The font must be set before TextHeight is asked for the line height.
    SetFontByIndex(gHelpFont);
    const int panelHeight = gh_pan_helpfore ? static_cast<int>(gh_pan_helpfore->gH) : 0;
    // A panel too low for its margins still shows one line a page.
    gHelpLinesPerPage = std::max(1, (panelHeight - 80) / (TextHeight("I") + 2));
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // Files with Windows line ends leave a carriage return on each line, which would otherwise
        // be measured and drawn.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        AddToPage(line);
        start = end + 1;
    }
    // 45 lines at 20 a page give 2, so the pages are 0, 1 and 2.
    gHelpPageCount = static_cast<int>(gHelpLines.size()) / gHelpLinesPerPage;
    gHelpPage = 0;
    UpdateHelpButtons();
    return 1;
}

// Widths are measured with the marks still in the text, so a marked line wraps earlier than its
// visible words need. A mark works only on the row it lands in, since DrawHelp treats each row
// alone.
void THelpPage::AddToPage(const std::string& paragraph)
{
    SetFontByIndex(gHelpFont);
    std::vector<std::string> words;
    size_t start = 0;
    while (true) {
        const size_t space = paragraph.find(' ', start);
        // Two spaces in a row yield an empty word, which keeps the double gap inside a row; at the
        // start of a row empty words vanish.
        words.push_back(paragraph.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    std::vector<std::string> rows;
    std::string row;
    for (const std::string& word : words) {
        if (row.empty()) {
            row = word;
        } else if (TextWidth(row + " " + word) <= kWrapWidth) {
            // A row grows while it stays within 740 pixels: one of 700 can't take a space and word
            // of 50 more. A single word wider than the limit is not split and gets a row to
            // itself.
            row += " " + word;
        } else {
            rows.push_back(row);
            row = word;
        }
    }
    // The last row is still open here. An empty paragraph also arrives as one empty row, so blank
    // lines in the file are kept.
    rows.push_back(row);

    const int perPage = std::max(1, gHelpLinesPerPage);
    int n = static_cast<int>(gHelpLines.size());
    for (const std::string& line : rows) {
        // Keeps a centred or underlined line, as headings are, off the last line of a page. At 20
        // lines a page, a heading due at index 19 is preceded by a filler there and opens the next
        // page at index 20.
        if (n > 0 && (Has(line, "c/") || Has(line, "u/")) && n % perPage == perPage - 1) {
            gHelpLines.push_back(" ");
            ++n;
        }
        if (n > 0 && Has(line, "pagebreak/"))
            while (static_cast<int>(gHelpLines.size()) % perPage != perPage - 1) gHelpLines.push_back("blank/");
        gHelpLines.push_back(line);
        ++n;
    }
}

int THelpPage::DrawHelp()
{
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, gHelpFont);
    if (gh_pan_helpfore_lbl_page)
        gh_pan_helpfore_lbl_page->SetText(GetLocaleText("Page") + " " + std::to_string(gHelpPage + 1) + "/" +
                                          std::to_string(gHelpPageCount + 1));
    const int perPage = std::max(1, gHelpLinesPerPage);
    int y = 10;
    for (size_t k = 0; k < gHelpLines.size(); ++k) {
        if (static_cast<int>(k) / perPage != gHelpPage) continue;
        // Works on a copy, because the marks are needed again at the next drawing.
        std::string text = gHelpLines[k];
        const bool centred = RemoveAll(text, "c/");
        const bool underlined = RemoveAll(text, "u/");
        TImagePtr icon;
        // All icon marks are removed, but only one picture is drawn: with several in a line, the
        // one latest in the table wins. Colours follow the same rule.
        for (const auto& [token, file] : kIconTokens)
            if (RemoveAll(text, token)) icon = IconImage(file);
        int colour = 0;
        for (const auto& [token, kit] : kColourTokens)
            if (RemoveAll(text, token)) colour = kit;
        const bool silent = Has(text, "blank/") || Has(text, "pagebreak/");

        // Measured after the marks are gone, so centring and underline fit the visible text.
        const int w = TextWidth(text);
        const int h = TextHeight(text);
        int x = centred ? kCentreX - w / 2 : 10;
        if (icon) {
            // Half the picture's width to the left keeps picture and text roughly centred
            // together: text 200 wide with a 40 wide icon puts the icon at 260 and the text at
            // 310.
            if (centred) x -= ImageWidth(icon) / 2;
            SetColour(255, 255, 255);
            DrawImage(icon, static_cast<float>(x), static_cast<float>(y));
            x += ImageWidth(icon) + 10;
            // Moves the text down to the middle of the picture: an icon 40 high with text 18 high
            // gives 20 - 9 - 2 = 9 pixels.
            y += ImageHeight(icon) / 2 - h / 2 - 2;
        }
        if (!silent) {
            // Text and underline are drawn in black first, then in colour one pixel right and
            // down, so the black shows as an edge.
            SetColour(0, 0, 0);
            if (underlined) DrawLine(float(x), float(y + h), float(x + w), float(y + h));
            DrawText(text, float(x), float(y));
            int r = 255, g = 255, b = 255;
            GetKitColourRGB(colour, r, g, b);
            SetColour(r, g, b);
            if (underlined) DrawLine(float(x + 1), float(y + h + 1), float(x + w), float(y + h + 1));
            DrawText(text, float(x + 1), float(y + 1));
            // Filler and page break rows skip this and take no height; they only use up line
            // numbers.
            y += h + 2;
        }
        if (icon) y += 4;
    }
    return 0;
}

void THelpPage::PagePrevious()
{
    if (gHelpPage > 0) --gHelpPage;
    UpdateHelpButtons();
}

// Does nothing when the text is shorter than one page, and stops at gHelpPageCount.
void THelpPage::PageNext()
{
    if (static_cast<int>(gHelpLines.size()) < gHelpLinesPerPage) {
        WriteLog("No more pages");
        return;
    }
    if (gHelpPage < gHelpPageCount) ++gHelpPage;
    UpdateHelpButtons();
}

// Dims a button that leads nowhere; with a single page both are dimmed. The buttons still send
// events, so the limits in PagePrevious and PageNext are what hold the page in range.
void THelpPage::UpdateHelpButtons()
{
    SetButtonAlpha(gh_pan_helpfore_btn_prev, 1.0f);
    SetButtonAlpha(gh_pan_helpfore_btn_next, 1.0f);
    if (gHelpPage == 0) SetButtonAlpha(gh_pan_helpfore_btn_prev, 0.5f);
    if (gHelpPage == gHelpPageCount) SetButtonAlpha(gh_pan_helpfore_btn_next, 0.5f);
}

int ShowHelp()
{
    // Drops the key or click that opened the help, so it doesn't act inside the window.
    FlushKeys();
    FlushMouse();
    gHelpOpen = true;
    if (const auto& back = gh_pan_messageboxback) {
        back->SetAlpha(0.75f);
        // Ten pixels larger than the screen on each side, so no edge of the dimmed background
        // shows.
        back->SetDimensions(gScreenWidth + 20, gScreenHeight + 20);
        back->PositionGadget(-10, -10);
    }
    if (const auto& fore = gh_pan_helpfore) {
        fore->SetAlpha(0.75f);
        fore->PositionGadget(gScreenWidth / 2 - static_cast<int>(fore->gW) / 2,
                             gScreenHeight / 2 - static_cast<int>(fore->gH) / 2);
    }
    // Without a help file the user gets a message and the window still opens, with no lines and
    // page 1/1.
    if (THelpPage::LoadHelp() == 0) {
        ShowMessage("CMESSAGE_NOHELP");
        THelpPage::gHelpPageCount = THelpPage::gHelpPage = 0;
        THelpPage::UpdateHelpButtons();
    }
    OpenGuiPopUp("pan_messageboxback");
    OpenGuiPopUp("pan_Helpfore");
    while (gHelpOpen) {
        RenderFrame(1);
        PollSystem();
        while (PollGuiEvent() != 0) {
            const int id = GuiEventId();
            if (id == EVENT_GADGETOPEN || id == EVENT_GADGETCLOSE) PlayGuiSound(1);
            if (id != EVENT_GADGETSELECT) continue;
            PlayGuiSound(0);
            const vex_TGadgetPtr source = GuiEventSource();
            // With empty sources skipped here, a button handle that is null can't match in the
            // tests below.
            if (!source) continue;
            if (source == gh_pan_helpfore_btn_ok) {
                gHelpOpen = false;
                WriteLog("Done");
            } else if (source == gh_pan_helpfore_btn_prev) {
                THelpPage::PagePrevious();
            } else if (source == gh_pan_helpfore_btn_next) {
                THelpPage::PageNext();
            } else if (source == gh_pan_helpfore_btn_onlinehelp) {
                OpenURLIfOnline(GetLocaleText("URL_OnlineHelp"));
            }
        }
        if (KeyHit(KEY_ESCAPE)) gHelpOpen = false;
        if (AppTerminate()) {
            // Closing the program must end more than this window, so the main running flag is
            // cleared too.
            gRunning = 0;
            gHelpOpen = false;
        }
    }
    CloseGuiPopUp("pan_helpfore");
    CloseGuiPopUp("pan_messageboxback");
    // Empties the queue, so that clicks made in the help window don't reach the screen behind it.
    while (PollGuiEvent() != 0) {
    }
    WriteLog("Returning");
    return 0;
}
