// Frame rendering and the shared drawing state of the game window.
#include "shell/Draw.h"

#include <malloc.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <vector>

#include "data/Kit.h"
#include "data/LoadSave.h"
#include "data/Log.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Panel.h"
#include "gui/GuiManager.h"
#include "match/Match.h"
#include "match/TGameObject.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "shell/AssetLoaders.h"
#include "shell/KRVGlobe.h"
#include "shell/KRV_Setup.h"
#include "shell/Localisation.h"
#include "shell/MessageBox.h"
#include "shell/ScreenMessage.h"
#include "shell/SettingsFiles.h"
#include "shell/WebLinks.h"
#include "shell/WindowHome.h"

int gMillisecs = 0;
std::string Col1 = "919EF5", Col2 = "FFFFFF", Col3 = "000000", Col4 = "7089F9";
float gPanelAlpha = 0.75f;
TImagePtr gBackgroundMain;
TImagePtr gBackgroundStable;
TImagePtr gBackgroundCasino;

namespace {

int gLastScreenshotTime = 0;
int gCreditsTime = 0;
size_t gCreditsIndex = 0;
int gFrameCount = 0;
int gFramesPerSecond = 0;
int gFpsTime = 0;

void TakeScreenshot()
{
    WriteLog("SaveScreenShot");
    gLastScreenshotTime = gMillisecs;
    // The finished frame, read just before the flip shows it.
    GrabPixmapAtFlip(0, 0, gScreenWidth, gScreenHeight, [](const TPixmapPtr& pixmap) {
        if (pixmap) SavePixmapPNG(*pixmap, NextScreenshotPath(), 5);
    });
}

void CreditsScroller()
{
    if (gMillisecs - gCreditsTime <= 5000 || gCreditLines.empty()) return;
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
    std::string digits = std::to_string(mallinfo2().uordblks);
    std::string text;
    int separators = 0;
    for (size_t count = 0; count < digits.size(); ++count) {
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
    for (int n = 1;; ++n) {
        std::string path = gUserFolder + "Images/Screenshots/Screenshot_" + std::to_string(n) + ".png";
        if (!FileExists(path)) return path;
    }
}

double GetTimeFactor() { return cGameSpeed / (1000.0 / double(gUpdateStepMs)); }

void SetFontByIndex(int index)
{
    if (index < 1 || index > 3) return;
    SetImageFont(gGameFonts[size_t(index - 1)]);
}

void SetDrawState(int red, int green, int blue, float alpha, int blend, int font)
{
    SetScale(1, 1);
    SetColour(red, green, blue);
    SetAlpha(alpha);
    SetBlend(blend);
    SetFontByIndex(font);
}

void ApplyGuiColours(std::string panel, std::string popup, std::string text, float alpha,
                     const std::string& highlight)
{
    if (text == panel) text = "000000";
    if (text == panel) text = "FFFFFF";
    if (text == popup) text = "000000";
    if (text == popup) text = "FFFFFF";
    if (popup == "000000") popup = "262626";
    SetGuiColourScheme(panel, popup, text, alpha, highlight);
}

namespace {

std::string LowerText(std::string text)
{
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Every child of the panel with that name (several image buttons share one name).
void ForEachChild(const std::string& panel, const std::string& name, const std::function<void(vex_TGadget&)>& act)
{
    vex_TPanelPtr parent = GetGuiPanel(panel);
    if (!parent) return;
    const std::string wanted = LowerText(name);
    for (const vex_TGadgetPtr& child : parent->gChildren)
        if (child && LowerText(child->gName) == wanted) act(*child);
}

struct TButtonPlace {
    const char* panel;
    const char* name;
    const char* tipKey;  // "" for a tip set apart
};

// The menu-bar and screen buttons, with the key of each tooltip.
const TButtonPlace kButtons[] = {
    {"startexitpanel", "btn_Exit", "Exit Game"},
    {"navpanel", "btn_Home", "Home"},
    {"navpanel", "btn_Tournaments", "Competitions"},
    {"navpanel", "btn_Person", "Player Profile"},
    {"navpanel", "btn_Club", "Club Profile"},
    {"navpanel", "btn_Casino", "Casino"},
    {"navpanel", "btn_Training", "Training"},
    {"navpanel", "btn_Finances", "Finances"},
    {"navpanel", "btn_Relations", "Relationships"},
    {"navpanel", "btn_Play", "Continue"},
    {"navpanel", "btn_Mail", "Mail"},
    {"navpanel", "btn_Contract", "Contract"},
    {"navpanel", "btn_News", "Newspaper"},
    {"newspapernavpanel", "btn_Play", "Continue"},
    {"navpanel", "btn_Awards", "Awards"},
    {"navpanel", "btn_Leaderboard", "Online Leaderboard"},
    {"homenews", "btn_Trash", "Delete All"},
    {"casinonavpanel", "btn_CasinoHome", "Home"},
    {"casinonavpanel", "btn_Roulette", "Roulette"},
    {"casinonavpanel", "btn_BlackJack", "Black Jack"},
    {"casinonavpanel", "btn_Slots", "Slot Machine"},
    {"navpanel", "btn_Stable", "Horse Racing"},
    {"stablenavpanel", "btn_StableHome", "Home"},
    {"stablenavpanel", "btn_StablePlay", "Race"},
    {"titlepanel", "btn_KRV4", ""},
    {"titlepanel", "btn_Search", "Search"},
    {"titlepanel", "btn_Options", "Options"},
    {"titlepanel", "btn_Help", "Help"},
    {"titlepanel", "btn_Quit", "Quit Game"},
    {"optionnavpanel", "btn_Play", "Confirm"},
    {"navpanelmatch", "btn_MatchPlay", "Play"},
    {"navpanel", "btn_Cancel", "Cancel"},
    {"navpanelmatch", "btn_MatchQuit", "Quit Match"},
    {"navpanelmatch", "btn_MatchOptions", "Match Options"},
    {"navpanelmatch", "btn_MatchReplay", ""},
    {"navpanelmatch", "btn_MatchRematch", ""},
    {"navpanelmatch", "btn_MatchHelp", "Help"},
    {"kitselectpanel", "btn_JoyControl1", "Controls"},
    {"kitselectpanel", "btn_JoyControl2", "Controls"},
    {"tacticspanel", "btn_TeamControl", "Control Mode"},
    {"matchinfo", "btn_Match_SubOff", "Request Substitution"},
    {"personprofile", "btn_PersonProfDetails", "Player Profile"},
    {"personprofile", "btn_PersonProfClub", "Club Profile"},
    {"clubsquad", "btn_Squad_ProfPerson", "Player Profile"},
    {"clubprofile", "btn_ClubFixtures", "Club Fixtures"},
    {"clubprofile", "btn_ClubStadium", "Stadium"},
    {"globestadium", "btn_GlobeStadium_Home", "Home"},
    {"clubsquad", "btn_SqdExpand", ""},
    {"navpanelincident", "btn_IncidentPlay", "Continue"},
    {"trainingpanel2", "btn_Training_Outdoor", ""},
    {"trainingpanel2", "btn_Training_Indoor", ""},
    {"trainingpanel2", "btn_Training_Passing", "Passing"},
    {"trainingpanel2", "btn_Training_Heading", "Heading"},
    {"trainingpanel2", "btn_Training_Shooting", "Shooting"},
    {"trainingpanel2", "btn_Training_SetPieces", "Set Pieces"},
    {"trainingpanel2", "btn_Training_Tackling", "Tackling"},
    {"trainingpanel2", "btn_Training_Dribbling", "Dribbling"},
};

// The start screen's five small buttons, in the order they are made.
const char* const kUpdateButtonTips[] = {"Music", "Check For Update", "Goal Of The Month", "Forum", ""};

struct TCanvasPlace {
    const char* panel;
    const char* name;
    int part;
};
const TCanvasPlace kPortraitCanvases[] = {
    {"personprofile", "can_PlayerImage", 0},      {"clubprofile", "can_ClubImage", 0},
    {"clubprofile", "can_ManagerImage", 0},       {"globestadium", "can_GlobeStadiumImage1", 0},
    {"personhealth2", "can_ImgDrugs", 1},         {"personhealth2", "can_ImgBooze", 1},
    {"personhealth2", "can_ImgNRG", 1},           {"relations_boss", "can_ImgBoss", 1},
    {"relations_fans", "can_ImgFans", 1},         {"relations_team", "can_ImgTeam", 1},
    {"relations_family", "can_ImgFamily", 1},     {"relations_friends", "can_ImgFriends", 1},
    {"relations_girlfriend", "can_ImgGirlfriend", 1}, {"relations_sponsors", "can_ImgSponsors", 1},
    {"relations_media", "can_ImgMedia", 1},
};

void SetTip(vex_TGadget& gadget, const std::string& tip)
{
    if (auto* button = dynamic_cast<vex_TButton*>(&gadget)) button->gTip = tip;
}

// Draws a career-screen picture inside its canvas, a pixel in from each edge.
int DrawPortrait(const TImagePtr& image, const char* path)
{
    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    vex_TGadgetPtr canvas = GetGadgetByPath(path);
    if (image && canvas) DrawImageRect(image, 1, 1, canvas->gW - 2, canvas->gH - 2);
    return 0;
}

// The first of the paths that is a file, "" when none is.
std::string FirstExisting(const std::vector<std::string>& paths)
{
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
    for (const TButtonPlace& place : kButtons)
        ForEachChild(place.panel, place.name, [](vex_TGadget& gadget) { gadget.SetColour(255, 255, 255); });
    ForEachChild("copyrightpanel", "btn_Update", [](vex_TGadget& gadget) { gadget.SetColour(255, 255, 255); });
    for (const TCanvasPlace& place : kPortraitCanvases)
        ForEachChild(place.panel, place.name,
                     [&](vex_TGadget& gadget) { gadget.SetColour(128, 128, 128, place.part); });
}

void SetButtonTips()
{
    for (const TButtonPlace& place : kButtons) {
        std::string tip = place.tipKey[0] ? GetLocaleText(place.tipKey) : "";
        const std::string name = place.name;
        if (name == "btn_KRV4") tip = cHomeURL;
        if (name == "btn_MatchReplay") tip = GetLocaleText("Instant Replay") + " (F1)";
        if (tip.empty()) continue;
        ForEachChild(place.panel, place.name, [&](vex_TGadget& gadget) { SetTip(gadget, tip); });
    }
    size_t made = 0;
    ForEachChild("copyrightpanel", "btn_Update", [&](vex_TGadget& gadget) {
        if (made < 5) SetTip(gadget, kUpdateButtonTips[made][0] ? GetLocaleText(kUpdateButtonTips[made]) : cHomeURL);
        ++made;
    });
}

std::string LoadScreenImage(int kind, int id)
{
    const std::string number = std::to_string(id);
    const std::string people = gUserFolder + "Images/People/";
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
    picture->reset();
    std::string path = FirstExisting(paths);
    if (path.empty() && kind == 4) {
        TKit kit = TKit::CreateById(id, 0);
        kit.CreateClubShield(id);
        path = gUserFolder + "Images/Clubs/ClubIm" + number + ".png";
    } else if (path.empty()) {
        path = fallback;
    }
    if (path.empty()) return "";
    *picture = LoadMyImage(path);
    return path;
}

int DrawPlayerImage() { return DrawPortrait(gPlayerImage, "personprofile/can_PlayerImage"); }
int DrawManagerImage() { return DrawPortrait(gManagerImage, "clubprofile/can_ManagerImage"); }
int DrawClubImage() { return DrawPortrait(gClubImage, "clubprofile/can_ClubImage"); }
int DrawGlobeStadiumImage() { return DrawPortrait(gStadiumImage, "globestadium/can_GlobeStadiumImage1"); }

std::string ColourUnderPicker(int x, int y)
{
    int red = 0, green = 0, blue = 0;
    if (gColourPickPixmap) {
        if (const uint8_t* pixel = gColourPickPixmap->PixelPtr(x, y)) {
            red = pixel[0];
            green = pixel[1];
            blue = pixel[2];
        }
    }
    DrawText(std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue), 10, 10);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", red & 255, green & 255, blue & 255);
    return hex;
}

int DrawOptionColour()
{
    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    if (gColourPickImage) DrawImage(gColourPickImage, 0, 0);
    vex_TPanelPtr panel = GetGuiPanel("optionpanelinterface");
    vex_TGadgetPtr canvas = GetGadgetByPath("optionpanelinterface/can_OptionColour");
    if (!panel || !canvas) return 0;
    const int left = int(panel->gX + canvas->gX);
    const int top = int(panel->gY + canvas->gY);
    const int width = int(canvas->gW), height = int(canvas->gH);
    if (MouseDown(MOUSE_LEFT) && MouseX() > left && MouseX() < left + width && MouseY() > top &&
        MouseY() < top + height) {
        bool closed = false;
        while (MouseDown(MOUSE_LEFT)) {
            PollSystem();
            RunModalPassHook();
            if (AppTerminate()) {
                gRunning = 0;
                closed = true;
                break;
            }
        }
        if (!closed) {
            const std::string colour = ColourUnderPicker(MouseX() - left, MouseY() - top);
            auto choice = std::dynamic_pointer_cast<vex_TComboBox>(GetGadgetByPath("optionpanelinterface/cmb_colour"));
            static std::string* const kScheme[] = {&Col1, &Col2, &Col3, &Col4};
            const int which = choice ? choice->SelectedItem() : -1;
            if (which >= 0 && which < 4) {
                *kScheme[which] = colour;
                WriteLog("Col" + std::to_string(which + 1) + " = " + colour);
            }
        }
    }
    ApplyGuiColours(Col1, Col2, Col3, gPanelAlpha, "FFFFFF");
    if (gGlobe) gGlobe->UpdateCameraColour();
    ResetGadgetColours();
    RefreshGui();
    return 0;
}

int KitColoursClash(int a, int b)
{
    if (a == b) return 1;
    for (const auto& pair : kClashingColours)
        if ((pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a)) return 1;
    return 0;
}

void DrawRectOutline(int x, int y, int width, int height, int red, int green, int blue, float alpha)
{
    SetColour(red, green, blue);
    SetBlend(ALPHABLEND);
    SetAlpha(alpha);
    const float left = float(x), top = float(y), right = float(x + width), bottom = float(y + height);
    DrawLine(left, top, right, top);
    DrawLine(right, top, right, bottom);
    DrawLine(right, bottom, left, bottom);
    DrawLine(left, bottom, left, top);
}

void DrawBackground(int blend)
{
    SetDrawState(255, 255, 255, 1, blend, 1);
    std::string screen = CurrentScreenName();
    if (screen == "stablescreen") {
        if (gBackgroundStable) DrawImageRect(gBackgroundStable, 0, 0, float(gScreenWidth), float(gScreenHeight));
    } else if (screen == "casinoscreen") {
        SetColour(0, 0, 0);
        DrawRect(0, 0, float(gScreenWidth), float(gScreenHeight));
        SetColour(255, 255, 255);
        if (gBackgroundCasino) DrawImage(gBackgroundCasino, float(gOffsetX), float(gOffsetY));
    } else if (screen == "blackjackscreen" || screen == "roulettescreen" || screen == "slotmachinescreen") {
        // The felts and the slot machine come with the casino's games.
    } else if (gBackgroundMain) {
        DrawImageRect(gBackgroundMain, 0, 0, float(gScreenWidth), float(gScreenHeight));
    }
    SetBlend(ALPHABLEND);
}

void DrawMatchState()
{
    // Status 0 is the only one there is until the match and the race exist: the globe's backdrop.
    if (gGlobe)
        gGlobe->DrawGlobe();
    else
        DrawBackground(SOLIDBLEND);
    SetBlend(ALPHABLEND);
}

void RenderFrame(int flip)
{
    gMillisecs = int(MilliSecs() - gStartMillis);
    UpdateMusic();
    UpdateAudio();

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
    } else {
        DrawMatchState();
    }

    status = GetEngineStatus();
    if (status == 0) {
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
        DrawText(paused, float(gScreenWidth / 2 - TextWidth(paused) / 2),
                 float(gScreenHeight / 3 - TextHeight(paused) / 2));
    }

    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    if (screen == "startscreen") CreditsScroller();
    if (gDebug == 1) DeveloperOverlay();
    TScreenMessage::UpdateAll();
    if (flip == 1) Flip(1);
}
