// The GUI manager: the kit-wide state (screens, panels, pop-ups, drop-down extras, fonts, skin folder, cursors,
// the active gadget, the GUI resolution), one GUI frame, the 2D draw-state stack, and the game's calls on it.
#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "gui/Gadget.h"
#include "platform/Draw2D.h"

class vex_TScreen;
using vex_TScreenPtr = std::shared_ptr<vex_TScreen>;
using vex_TPanelPtr = std::shared_ptr<vex_TPanel>;

enum { CURSOR_NORMAL = 0, CURSOR_MOUSEOVER = 1, CURSOR_MOUSEDOWN = 2, CURSOR_CARET = 3 };

// A named font that gadgets pick by name.
class vex_TFont {
public:
    TImageFontPtr gFont;
    std::string gName;

    // The image font is loaded from url at size points, smoothed; null when the file cannot be read.
    static std::shared_ptr<vex_TFont> Create(const std::string& name, const std::string& url, int size);
};

// A snapshot of the 2D drawing state; the kit keeps a stack of them around every gadget's drawing.
class vex_State {
public:
    vex_TColour gColour{255, 255, 255};
    vex_TColour gClsColour{0, 0, 0};
    float gAlpha = 1.0f;
    float gOrigin[2] = {0, 0};
    int gViewport[4] = {0, 0, 0, 0};
    int gBlend = ALPHABLEND;
    TImageFontPtr gFont;
    float gRotation = 0;
    float gXScale = 1, gYScale = 1;

    static void Push();
    // Every Pop matches an earlier Push; a Pop on an empty stack changes nothing.
    static void Pop();
    static int Depth();
};

// The manager: type functions only, over class-wide state.
class vex_GUI {
public:
    static int RenderExtra();
    // How many extras are not hidden after their update.
    static int UpdateExtra();
    static int RenderPopUps();
    static int UpdatePopUps();
    static int AddPanel(const vex_TPanelPtr& panel);
    static int Refresh();
    static int DrawCursor();
    static int LoadSkin(const std::string& folder);
    static int LoadCursors();
    static int SetRes(int width, int height, int permission);
    static int ScreenWidth();
    static int ScreenHeight();
    static int SetScreen(const vex_TScreenPtr& screen);
    // No screen is current: nothing is drawn or updated until a screen is set.
    static int LeaveScreen();
    static vex_TScreenPtr GetScreen(const std::string& name);
    static int AddScreen(const vex_TScreenPtr& screen);
    static vex_TPanelPtr GetPanel(const std::string& name);
    static int AddExtra(const vex_TGadgetPtr& gadget);
    // 1 when no gadget is active or gadget is the active one.
    static int ActiveGadget(const vex_TGadget* gadget);
    static int ClearActiveGadget();
    static int SetActiveGadget(const vex_TGadgetPtr& gadget);
    static int SetMouseOver(const vex_TGadgetPtr& gadget, int x, int y);
    static int SetFocusPanel(const vex_TPanelPtr& panel);
    static int FocusPanel(const vex_TPanel* panel);
    static int SetCursor(int kind);
    static int SystemCursor(int flag);
    static int AddFont(const std::string& name, const std::string& file, int size);
    static TImageFontPtr GetFont(const std::string& name);
    static int OpenPopUp(const std::string& name);
    static int ClosePopUp(const std::string& name);

    // What the kit holds, for the gadget kinds and tests.
    static const std::string& SkinFolder();
    static vex_TGadgetPtr GetActiveGadget();
    static vex_TGadgetPtr MouseOverGadget();
    static vex_TScreenPtr CurrentScreen();
    static int CursorKind();
    static const std::vector<vex_TPanelPtr>& Panels();
    static const std::vector<vex_TScreenPtr>& Screens();
    static const std::vector<vex_TGadgetPtr>& Extras();
    static const std::vector<vex_TPanelPtr>& PopUps();
    static TImagePtr CursorImage(int kind);
};

// Module functions for the game.
int RefreshGui();
// A screen or a screen's name; post non-zero also queues SetScreen with the screen asked for as extra.
int SetGuiScreen(const std::variant<vex_TScreenPtr, std::string>& screen, int post = 1);
std::string CurrentScreenName();
std::string CurrentScreenFamily();
int LoadGuiSkin(const std::string& folder);
int AddGuiFont(const std::string& name, const std::string& file, int size);
TImageFontPtr GetGuiFont(const std::string& name);
vex_TPanelPtr GetGuiPanel(const std::string& name);
int HideGuiPanel(const std::string& name);
int ShowGuiPanel(const std::string& name);
int SetGuiRes(int width, int height, int permission);
int SetGuiSystemCursor(int flag);
int OpenGuiPopUp(const std::string& name);
int CloseGuiPopUp(const std::string& name);
// The GUI resolution, with every panel moved into the middle of a window larger than 800 by 600.
int SetGuiResolution(int width, int height);
// Colours are six hexadecimal digits; the scheme colour has no effect in the kit.
int SetGuiColourScheme(const std::string& panelColour, const std::string& gadgetColour,
                       const std::string& textColour, float panelAlpha, const std::string& schemeColour);

// The kit's own debug log: silent unless switched on (developers' runs and tests).
void SetGuiDebugLog(int on);
void GuiDebugLog(const std::string& text);

// Back to the state before start-up: no screens, panels, fonts, skin, events. For tests.
void ResetGuiKit();
