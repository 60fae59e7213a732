// Frame rendering and the shared drawing state of the game window.
#include "base/FrameClock.h"
#include "shell/Draw.h"

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "data/Kit.h"
#include "gui/Button.h"
#include "gui/Canvas.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Panel.h"
#include "leisure/Casino.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TGameObject.h"
#include "match/TWeather.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "shell/AssetLoaders.h"
#include "shell/GadgetHandles.h"
#include "shell/KRVGlobe.h"
#include "shell/KRV_Setup.h"
#include "shell/ScreenMessage.h"
#include "shell/WebLinks.h"

// RenderFrame builds a frame from back to front: clock and sound first, then the backdrop or the
// 3D world, the GUI, the messages and, on most paths, the flip. The value of GetEngineStatus and
// the name from CurrentScreenName choose the branch at each stage, and the status is read again
// after the backdrop and before the end. LoadScreenImage fills global picture slots that the
// canvas hooks draw later, so a hook draws no picture until its slot is loaded. Col1 to Col4 are
// shared too: DrawOptionColour writes them and passes the first three to ApplyGuiColours. The
// clash test and the text helpers stand apart from the frame.
std::string Col1 = "919EF5", Col2 = "FFFFFF", Col3 = "000000", Col4 = "7089F9";
float gPanelAlpha = 0.75f;
TImagePtr gBackgroundMain;
TImagePtr gBackgroundStable;
TImagePtr gBackgroundCasino;

namespace {

// Measured on gMillisecs. Starting at 0, it also holds back the screenshot key until that clock
// has passed 2000.
int gLastScreenshotTime = 0;
// The first credit line waits for gMillisecs to pass 5000, because the interval is measured from
// this 0.
int gCreditsTime = 0;
size_t gCreditsIndex = 0;
// Frames drawn since gFpsTime, not since the start: DeveloperOverlay sets it back to 0 whenever it
// publishes a figure.
int gFrameCount = 0;
int gFramesPerSecond = 0;
int gFpsTime = 0;

void TakeScreenshot()
{
    WriteLog("SaveScreenShot");
    // Stamped on the request and not on success, so a grab that fails also has to wait before the
    // next try.
    gLastScreenshotTime = gMillisecs;
    // The finished frame, read just before the flip shows it.
    GrabPixmapAtFlip(0, 0, gScreenWidth, gScreenHeight, [](const TPixmapPtr& pixmap) {
        // The callback captures nothing, so it stays valid after this function has returned, and
        // the file name is chosen only when the callback runs.
        const std::string path = NextScreenshotPath();
        if (!pixmap) {
            WriteLog("Screenshot not taken: the frame could not be read", LOG_ERROR);
        } else if (errno = 0; !SavePixmapPNG(*pixmap, path, 5)) {
            // errno was cleared just before the save, so a non-zero value here comes from that
            // save and not from an older call. Zero means that it failed without a system error
            // being set, and the log then says "no picture".
            WriteLog("Screenshot could not be written: " + path + " (" +
                         (errno ? std::string(std::strerror(errno)) : std::string("no picture")) + ")",
                     LOG_ERROR);
        }
    });
}

void CreditsScroller()
{
    // The empty test also protects the modulo below, which would otherwise divide by zero.
    if (gMillisecs - gCreditsTime <= 5000 || gCreditLines.empty()) return;
    // The modulo keeps the index inside the list as it was at the last call; this covers a list
    // that has become shorter since.
    if (gCreditsIndex >= gCreditLines.size()) gCreditsIndex = 0;
    const std::string& line = gCreditLines[gCreditsIndex];
    gCreditsIndex = (gCreditsIndex + 1) % gCreditLines.size();
    gCreditsTime = gMillisecs;
    TScreenMessage::Create(line, 4, 1, gOffsetX + 10, gScreenHeight - gOffsetY - 25, -1, 1, 0);
}

void DeveloperOverlay()
{
    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    ++gFrameCount;
    // The figure is replaced only after more than 1000 ms, so it is a count over slightly more
    // than a second, and it stays on screen unchanged in between.
    if (gMillisecs - gFpsTime > 1000) {
        gFramesPerSecond = gFrameCount;
        gFpsTime = gMillisecs;
        gFrameCount = 0;
    }
    DrawText("FPS: " + std::to_string(gFramesPerSecond), 200, float(gScreenHeight - 10));
    DrawText(GetMemoryText(), 250, float(gScreenHeight - 10));
    DrawText("gMillisecs: " + std::to_string(gMillisecs), 350, float(gScreenHeight - 10));
}

} // namespace

std::string GetMemoryText()
{
    // mallinfo2 reports sizes as size_t, so the count does not wrap at 2 GB as the int fields of
    // the older mallinfo would.
    std::string digits = std::to_string(mallinfo2().uordblks);
    std::string text;
    int separators = 0;
    for (size_t count = 0; count < digits.size(); ++count) {
        // The digits are taken from the right and put in front, with a comma before every third
        // one after the first. 1234567 grows as 567, then 4,567 and ends as 1,234,567. After four
        // commas any further digits follow without one.
        if (count > 0 && count % 3 == 0 && separators < 4) {
            text.insert(text.begin(), ',');
            ++separators;
        }
        text.insert(text.begin(), digits[digits.size() - 1 - count]);
    }
    return "MEMORY: " + text;
}

std::string NextScreenshotPath()
{
    // The lowest free number wins, so gaps are filled: with 1 and 3 on disk the result is 2. The
    // name is not reserved; until a file is written, another call returns the same path.
    for (int n = 1;; ++n) {
        std::string path = gUserFolder + "Images/Screenshots/Screenshot_" + std::to_string(n) + ".png";
        if (!FileExists(path)) return path;
    }
}

void ApplyGuiColours(std::string panel, std::string popup, std::string text, float alpha,
                     const std::string& highlight)
{
    // The tests run in pairs. Text equal to the panel first becomes black, and if the panel is
    // black too the second test still matches and makes it white. The comparison is of strings, so
    // the digits must be in upper case to match "FFFFFF".
    if (text == panel) text = "000000";
    if (text == panel) text = "FFFFFF";
    if (text == popup) text = "000000";
    if (text == popup) text = "FFFFFF";
    // This comes after the text tests, which therefore compare with the pop-up colour as it was
    // passed: black text on a black pop-up has already turned white by now.
    if (popup == "000000") popup = "262626";
    SetGuiColourScheme(panel, popup, text, alpha, highlight);
}

namespace {

// The menu-bar and screen buttons with the key of each tooltip ("" for none, or for one set apart).
struct TButtonTip {
    // The address of the global handle, not a copy of it, so the table sees whatever gadget the
    // handle holds at the time of use, and null before one is made.
    const std::shared_ptr<vex_TButton>* button;
    // A key for GetLocaleText, not the text shown.
    const char* tipKey;
};
const TButtonTip kButtons[] = {
    {&gh_startexitpanel_btn_exit, "Exit Game"},
    {&gh_navpanel_btn_home, "Home"},
    {&gh_navpanel_btn_tournaments, "Competitions"},
    {&gh_navpanel_btn_person, "Player Profile"},
    {&gh_navpanel_btn_club, "Club Profile"},
    {&gh_navpanel_btn_casino, "Casino"},
    {&gh_navpanel_btn_training, "Training"},
    {&gh_navpanel_btn_finances, "Finances"},
    {&gh_navpanel_btn_relations, "Relationships"},
    {&gh_navpanel_btn_play, "Continue"},
    {&gh_navpanel_btn_mail, "Mail"},
    {&gh_navpanel_btn_contract, "Contract"},
    {&gh_navpanel_btn_news, "Newspaper"},
    {&gh_newspapernavpanel_btn_play, "Continue"},
    {&gh_navpanel_btn_awards, "Awards"},
    {&gh_navpanel_btn_leaderboard, "Online Leaderboard"},
    {&gh_homenews_btn_trash, "Delete All"},
    {&gh_casinonavpanel_btn_casinohome, "Home"},
    {&gh_casinonavpanel_btn_roulette, "Roulette"},
    {&gh_casinonavpanel_btn_blackjack, "Black Jack"},
    {&gh_casinonavpanel_btn_slots, "Slot Machine"},
    {&gh_navpanel_btn_stable, "Horse Racing"},
    {&gh_stablenavpanel_btn_stablehome, "Home"},
    {&gh_stablenavpanel_btn_stableplay, "Race"},
    {&gh_titlepanel_btn_krv4, ""},
    {&gh_titlepanel_btn_search, "Search"},
    {&gh_titlepanel_btn_options, "Options"},
    {&gh_titlepanel_btn_help, "Help"},
    {&gh_titlepanel_btn_quit, "Quit Game"},
    {&gh_optionnavpanel_btn_play, "Confirm"},
    {&gh_navpanelmatch_btn_matchplay, "Play"},
    {&gh_navpanel_btn_cancel, "Cancel"},
    {&gh_navpanelmatch_btn_matchquit, "Quit Match"},
    {&gh_navpanelmatch_btn_matchoptions, "Match Options"},
    {&gh_navpanelmatch_btn_matchreplay, ""},
    {&gh_navpanelmatch_btn_matchrematch, ""},
    {&gh_navpanelmatch_btn_matchhelp, "Help"},
    {&gh_kitselectpanel_btn_joycontrol1, "Controls"},
    {&gh_kitselectpanel_btn_joycontrol2, "Controls"},
    {&gh_tacticspanel_btn_teamcontrol, "Control Mode"},
    {&gh_matchinfo_btn_match_suboff, "Request Substitution"},
    {&gh_personprofile_btn_personprofdetails, "Player Profile"},
    {&gh_personprofile_btn_personprofclub, "Club Profile"},
    {&gh_clubsquad_btn_squad_profperson, "Player Profile"},
    {&gh_clubprofile_btn_clubfixtures, "Club Fixtures"},
    {&gh_clubprofile_btn_clubstadium, "Stadium"},
    {&gh_globestadium_btn_globestadium_home, "Home"},
    {&gh_clubsquad_btn_sqdexpand, ""},
    {&gh_navpanelincident_btn_incidentplay, "Continue"},
    {&gh_trainingpanel2_btn_training_outdoor, ""},
    {&gh_trainingpanel2_btn_training_indoor, ""},
    {&gh_trainingpanel2_btn_training_passing, "Passing"},
    {&gh_trainingpanel2_btn_training_heading, "Heading"},
    {&gh_trainingpanel2_btn_training_shooting, "Shooting"},
    {&gh_trainingpanel2_btn_training_setpieces, "Set Pieces"},
    {&gh_trainingpanel2_btn_training_tackling, "Tackling"},
    {&gh_trainingpanel2_btn_training_dribbling, "Dribbling"},
};

// The start screen's five small buttons, in the order they are made.
const char* const kUpdateButtonTips[] = {"Music", "Check For Update", "Goal Of The Month", "Forum", ""};

// The portrait canvases; the second group is coloured by the call's fourth argument 1.
struct TCanvasColour {
    const std::shared_ptr<vex_TCanvas>* canvas;
    // Passed on unchanged as the fourth argument of SetColour in ResetGadgetColours.
    int part;
};
const TCanvasColour kPortraitCanvases[] = {
    {&gh_personprofile_can_playerimage, 0},      {&gh_clubprofile_can_clubimage, 0},
    {&gh_clubprofile_can_managerimage, 0},       {&gh_globestadium_can_globestadiumimage1, 0},
    {&gh_personhealth2_can_imgdrugs, 1},         {&gh_personhealth2_can_imgbooze, 1},
    {&gh_personhealth2_can_imgnrg, 1},           {&gh_relations_boss_can_imgboss, 1},
    {&gh_relations_fans_can_imgfans, 1},         {&gh_relations_team_can_imgteam, 1},
    {&gh_relations_family_can_imgfamily, 1},     {&gh_relations_friends_can_imgfriends, 1},
    {&gh_relations_girlfriend_can_imggirlfriend, 1}, {&gh_relations_sponsors_can_imgsponsors, 1},
    {&gh_relations_media_can_imgmedia, 1},
};

// Draws a career-screen picture inside its canvas, a pixel in from each edge.
int DrawPortrait(const TImagePtr& image, const std::shared_ptr<vex_TCanvas>& canvas)
{
    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    // Two pixels less in each direction leave the one-pixel edge on both sides: a canvas 100 wide
    // gets a picture 98 wide, starting at 1. With the picture or the canvas missing, nothing is
    // drawn.
    if (image && canvas) DrawImageRect(image, 1, 1, canvas->gW - 2, canvas->gH - 2);
    return 0;
}

// The first of the paths that is a file, "" when none is.
std::string FirstExisting(const std::vector<std::string>& paths)
{
    // The order of the list is the order of preference, which is how a .jpg wins over a .png of
    // the same number.
    for (const std::string& path : paths)
        if (FileExists(path)) return path;
    return "";
}

// The pairs of kit colours too alike to tell apart, each once.
const int kClashingColours[][2] = {
    {0, 5},   {0, 8},   {0, 24},  {0, 21},  {0, 13},  {0, 23},  {1, 17},  {1, 8},   {1, 24},  {1, 6},   {8, 10},
    {8, 11},  {24, 10}, {24, 11}, {3, 2},   {3, 15},  {3, 26},  {2, 14},  {2, 4},   {2, 26},  {14, 9},  {9, 12},
    {9, 16},  {19, 10}, {19, 18}, {19, 20}, {19, 21}, {19, 22}, {19, 25}, {5, 10},  {5, 18},  {5, 20},  {5, 21},
    {5, 22},  {5, 25},  {7, 16},  {7, 18},  {7, 20},  {7, 25},  {20, 18}, {20, 25}, {25, 18},
};

} // namespace

TImagePtr gStadiumImage, gManagerImage, gPlayerImage, gClubImage, gCompetitionImage;

void ResetGadgetColours()
{
    // Handles whose gadget has not been made are skipped, so this can run while only some screens
    // exist.
    for (const TButtonTip& entry : kButtons)
        if (*entry.button) (*entry.button)->SetColour(255, 255, 255);
    for (const auto& button : gh_copyrightpanel_btn_update)
        if (button) button->SetColour(255, 255, 255);
    for (const TCanvasColour& entry : kPortraitCanvases)
        if (*entry.canvas) (*entry.canvas)->SetColour(128, 128, 128, entry.part);
}

void SetButtonTips()
{
    for (const TButtonTip& entry : kButtons) {
        if (!*entry.button) continue;
        std::string tip = entry.tipKey[0] ? GetLocaleText(entry.tipKey) : "";
        // Rows are recognised by the address of their handle. These two get a text that is not a
        // plain translation: the home address, and the replay text with its key added.
        if (entry.button == &gh_titlepanel_btn_krv4) tip = cHomeURL;
        if (entry.button == &gh_navpanelmatch_btn_matchreplay) tip = GetLocaleText("Instant Replay") + " (F1)";
        // A row left with an empty tip keeps the gTip it had, so a text set elsewhere is not
        // wiped.
        if (!tip.empty()) (*entry.button)->gTip = tip;
    }
    // The slot number indexes kUpdateButtonTips as well, so that table needs an entry for each
    // slot, in the same order. An empty entry stands for the home address.
    for (size_t made = 0; made < gh_copyrightpanel_btn_update.size(); ++made)
        if (gh_copyrightpanel_btn_update[made])
            gh_copyrightpanel_btn_update[made]->gTip =
                kUpdateButtonTips[made][0] ? GetLocaleText(kUpdateButtonTips[made]) : cHomeURL;
}

std::string LoadScreenImage(int kind, int id)
{
    const std::string number = std::to_string(id);
    const std::string people = gUserFolder + "Images/People/";
    // Each kind picks the slot to fill, the files to try in order and a stock picture. For kind 3
    // and id 57, unless 57 is the player's own id, that is PersonIm57.jpg, PersonIm57.png and then
    // Media/Player/PersonIm.jpg.
    TImagePtr* picture = nullptr;
    std::vector<std::string> paths;
    std::string fallback;
    switch (kind) {
    case 1:
        picture = &gStadiumImage;
        paths = {gUserFolder + "Images/Stadiums/StadiumIm" + number + ".jpg",
                 gUserFolder + "Images/Stadiums/StadiumIm" + number + ".png"};
        fallback = "Media/Stadiums/Small/StadiumIm.jpg";
        break;
    case 2:
        picture = &gManagerImage;
        // The user's own person has a separate picture, which goes in front of the numbered ones.
        if (id == gMyPersonId) paths.push_back(people + "Default/You.jpg");
        paths.push_back(people + "PersonIm" + number + ".jpg");
        paths.push_back(people + "PersonIm" + number + ".png");
        fallback = "Media/Player/BossIm.jpg";
        break;
    case 3:
        picture = &gPlayerImage;
        if (id == gMyPersonId) paths.push_back(people + "You.jpg");
        paths.push_back(people + "PersonIm" + number + ".jpg");
        paths.push_back(people + "PersonIm" + number + ".png");
        fallback = "Media/Player/PersonIm.jpg";
        break;
    case 4:
        picture = &gClubImage;
        paths = {gUserFolder + "Images/Clubs/ClubIm" + number + ".jpg",
                 gUserFolder + "Images/Clubs/ClubIm" + number + ".png"};
        break;
    case 5:
        picture = &gCompetitionImage;
        paths = {gUserFolder + "Images/Competitions/CompetitionIm" + number + ".jpg",
                 gUserFolder + "Images/Competitions/CompetitionIm" + number + ".png"};
        break;
    default: return "";
    }
    // Emptied before the search, so when no file is found the hook draws nothing instead of the
    // previous picture. An unknown kind has returned already and leaves the slots alone.
    picture->reset();
    std::string path = FirstExisting(paths);
    // A club without a picture file gets a shield made from its kit, and the .png path is then
    // used without testing again that it exists.
    if (path.empty() && kind == 4) {
        TKit kit = TKit::CreateById(id, 0);
        kit.CreateClubShield(id);
        path = gUserFolder + "Images/Clubs/ClubIm" + number + ".png";
    } else if (path.empty()) {
        path = fallback;
    }
    // Only kind 5 gets here empty, as it has neither a stock picture nor a generated one.
    if (path.empty()) return "";
    *picture = LoadMyImage(path);
    return path;
}

int DrawPlayerImage() { return DrawPortrait(gPlayerImage, gh_personprofile_can_playerimage); }
int DrawManagerImage() { return DrawPortrait(gManagerImage, gh_clubprofile_can_managerimage); }
int DrawClubImage() { return DrawPortrait(gClubImage, gh_clubprofile_can_clubimage); }
int DrawGlobeStadiumImage() { return DrawPortrait(gStadiumImage, gh_globestadium_can_globestadiumimage1); }

std::string ColourUnderPicker(int x, int y)
{
    int red = 0, green = 0, blue = 0;
    if (gColourPickPixmap) {
        // With no picture, or no pixel at this point, the three values stay 0 and the result is
        // "000000".
        if (const uint8_t* pixel = gColourPickPixmap->PixelPtr(x, y)) {
            red = pixel[0];
            green = pixel[1];
            blue = pixel[2];
        }
    }
    DrawText(std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue), 10, 10);
    char hex[8];
    // Masking keeps each part to two digits, so six digits and the terminator fit in the buffer.
    // 145, 158, 245 gives "919EF5". The upper case matters to the string comparisons in
    // ApplyGuiColours.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", red & 255, green & 255, blue & 255);
    return hex;
}

int DrawOptionColour()
{
    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    if (gColourPickImage) DrawImage(gColourPickImage, 0, 0);
    const vex_TPanelPtr& panel = gh_optionpanelinterface;
    const std::shared_ptr<vex_TCanvas>& canvas = gh_optionpanelinterface_can_optioncolour;
    if (!panel || !canvas) return 0;
    // The canvas position is relative to its panel, while the mouse is measured on the screen, so
    // the two are added.
    const int left = int(panel->gX + canvas->gX);
    const int top = int(panel->gY + canvas->gY);
    const int width = int(canvas->gW), height = int(canvas->gH);
    // The border itself does not count: with left 100 and width 200, x from 101 to 299 is
    // accepted.
    if (!MouseDown(MOUSE_LEFT) || MouseX() <= left || MouseX() >= left + width || MouseY() <= top ||
        MouseY() >= top + height)
        return 0;
    // Holds the frame here until the button is released, so one press gives one change. PollSystem
    // has to run inside the loop for the release to be noticed.
    while (MouseDown(MOUSE_LEFT)) {
        PollSystem();
        RunModalPassHook();
        // Closing the program during the wait ends it without changing a colour.
        if (AppTerminate()) {
            gRunning = 0;
            return 0;
        }
    }
    // Read after the wait, so the colour comes from where the button was released, not from where
    // it was pressed.
    const std::string colour = ColourUnderPicker(MouseX() - left, MouseY() - top);
    const auto& choice = gh_optionpanelinterface_cmb_colour;
    static std::string* const kScheme[] = {&Col1, &Col2, &Col3, &Col4};
    // The item number indexes kScheme. Without the combo box, or with no item chosen, it falls
    // outside 0 to 3 and the four colours stay as they are.
    const int which = choice ? choice->SelectedItem() : -1;
    if (which >= 0 && which < 4) {
        *kScheme[which] = colour;
        WriteLog("Col" + std::to_string(which + 1) + " = " + colour);
    }
    // The new scheme shows from the next frame: this hook runs inside the frame's own GUI drawing.
    ApplyGuiColours(Col1, Col2, Col3, gPanelAlpha, "FFFFFF");
    if (gGlobe) gGlobe->UpdateCameraColour();
    ResetGadgetColours();
    return 0;
}

int KitColoursClash(int a, int b)
{
    // Equal colours clash without being in the table. Other pairs match in either order, so (5, 0)
    // is found through {0, 5}. Clashes do not carry over: 0 clashes with 5 and 5 with 10, yet 0
    // and 10 do not clash.
    if (a == b) return 1;
    for (const auto& pair : kClashingColours)
        if ((pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a)) return 1;
    return 0;
}


void DrawBackground(int blend)
{
    SetDrawState(255, 255, 255, 1, blend, 1);
    std::string screen = CurrentScreenName();
    if (screen == "stablescreen") {
        if (gBackgroundStable) DrawImageRect(gBackgroundStable, 0, 0, float(gScreenWidth), float(gScreenHeight));
    } else if (screen == "casinoscreen") {
        // The casino picture is drawn at its own size from the offset, so the whole window is
        // blacked out first. The colour must return to white before the picture is drawn, or it
        // would be tinted black.
        SetColour(0, 0, 0);
        DrawRect(0, 0, float(gScreenWidth), float(gScreenHeight));
        SetColour(255, 255, 255);
        if (gBackgroundCasino) DrawImage(gBackgroundCasino, float(gOffsetX), float(gOffsetY));
    } else if (screen == "blackjackscreen" || screen == "roulettescreen" || screen == "slotmachinescreen") {
        DrawCasinoGameBackground(screen);
    } else if (gBackgroundMain) {
        DrawImageRect(gBackgroundMain, 0, 0, float(gScreenWidth), float(gScreenHeight));
    }
    // Later drawing expects alpha blending whatever mode was asked for here.
    SetBlend(ALPHABLEND);
}

namespace {

// What a halted match's picture depends on. Two equal values mean that the kept frame can be shown
// again; the -1 defaults stand for no view drawn yet.
struct TKeptMatchView {
    int m_Status = -1;
    std::string m_Screen;
    long long m_EventStamp = -1;
    // Compared only for identity. It is not read through and does not keep the engine alive.
    const void* m_Engine = nullptr;
    bool operator==(const TKeptMatchView&) const = default;
};

} // namespace

void DrawMatchState()
{
    const int status = GetEngineStatus();
    // Status 1 counts as a backdrop only while there is no match engine; with one, the world is
    // drawn instead.
    if (status == 0 || (status == 1 && !gMatchEngine)) {
        if (gGlobe)
            gGlobe->DrawGlobe();
        else
            DrawBackground(SOLIDBLEND);
        // The screen's 2D over the backdrop is kept from frame to frame while it stays the same.
        BeginKeptLayer();
    } else {
        // The world is drawn outside 2D mode. Begin2D below must follow on every path, because the
        // GUI is drawn after this function returns.
        End2D();
        SetViewport(0, 0, gScreenWidth, gScreenHeight);
        // The running match moves its world in its own fixed steps; here it is only drawn.
        const bool advance = status != 1 && status != 3 && status != 7 && status != 10 && !(status == 2 && gMatchEngine);
        // Milliseconds become seconds, scaled by the game speed: a frame of 20 ms moves the world
        // by 0.02 times cGameSpeed.
        if (advance) UpdateWorld(float(gFrameElapsedMs) / 1000.0f * float(cGameSpeed));
        // A match halted on its screen stands still: its view is drawn once and kept while the screen stays and
        // no event has been handled that might change it.
        static TKeptMatchView kept;
        const TKeptMatchView now{status, CurrentScreenName(), GuiEventStamp(), gMatchEngine.get()};
        // The kept frame is tried only for status 3 with an unchanged view, and if it cannot be
        // drawn the world is rendered after all. The first halted frame differs from kept by its
        // status, so it is rendered and stored; the next one can reuse it.
        if (status != 3 || !(now == kept) || !DrawKeptFrame()) {
            RenderWorld();
            kept = now;
            if (status == 3) KeepFrame();
            else DropKeptFrame();
        }
        Begin2D();
    }
    SetBlend(ALPHABLEND);
}

void SetCameraFov(const TEntityPtr& camera, float degrees)
{
    // Dividing by 360 halves the angle and turns it into radians in one step. 90 degrees gives a
    // zoom of 1 and 60 gives about 1.73. The angle must lie between 0 and 180, both excluded.
    CameraZoom(camera, float(1.0 / std::tan(degrees * 3.14159265358979323846 / 360.0)));
}

void RenderFrame(int flip)
{
    static int previousFrameMs = -1;
    gMillisecs = int(MilliSecs() - gStartMillis);
    // Outside the match and race loops the frame itself keeps the elapsed time, so the 3D backdrop moves.
    if (GetEngineStatus() == 0) gFrameElapsedMs = previousFrameMs < 0 ? 0 : std::max(0, gMillisecs - previousFrameMs);
    // Updated in every status, so the first frame after a match measures one frame and not the
    // length of the match.
    previousFrameMs = gMillisecs;
    UpdateMusic();
    UpdateAudio();

    // The key state is tested on each frame, so the 2000 ms gap keeps a held key from writing a
    // file per frame.
    if ((KeyDown(KEY_F5) || KeyDown(53)) && gMillisecs - gLastScreenshotTime > 2000)
        TakeScreenshot();

    std::string screen = CurrentScreenName();
    int status = GetEngineStatus();
    if (screen == "stablescreen") {
        if (status == 2 || status == 10)
            DrawMatchState();
        else
            DrawBackground(SOLIDBLEND);
    } else if (screen == "casinoscreen" || screen == "blackjackscreen" || screen == "roulettescreen" ||
               screen == "slotmachinescreen") {
        DrawBackground(SOLIDBLEND);
        RunCasinoGameFrame(screen);
    } else {
        DrawMatchState();
    }

    // Read again, since drawing the backdrop or running a casino game comes between this and the
    // first reading.
    status = GetEngineStatus();
    if (status == 0) {
        // In debug mode F10 shows the bare backdrop: GUI, overlay and messages are all skipped,
        // but the flip is still made.
        if (gDebug == 1 && KeyDown(KEY_F10)) {
            if (flip == 1) Flip(1);
            return;
        }
        RefreshGui();
    } else if (status == 1 || status == 3 || status == 4 || status == 5 || status == 9 || status == 7) {
        RefreshGui();
    } else if (status == 10) {
        SetDrawState(255, 255, 255, 1, ALPHABLEND, 3);
        std::string paused = GetLocaleText("PAUSED");
        // Half the text width is taken from the middle of the screen: 1024 wide with a text of 200
        // gives x = 412.
        DrawText(paused, float(gScreenWidth / 2 - TextWidth(paused) / 2),
                 float(gScreenHeight / 3 - TextHeight(paused) / 2));
    }

    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    if (screen == "startscreen") CreditsScroller();
    if (gDebug == 1) DeveloperOverlay();
    TScreenMessage::UpdateAll();
    status = GetEngineStatus();
    // With a match engine in these states the function returns without a flip, even when flip is
    // 1, so showing the frame is left to the caller. The weather is drawn last and lies over the
    // messages.
    if ((status == 2 || (status == 7 && flip == 0)) && gMatchEngine) {
        if (gMatchEngine->weather) gMatchEngine->weather->DoWeather(gCamera);
        return;
    }
    if (flip == 1) Flip(1);
}
