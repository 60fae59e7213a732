// The GUI manager: one GUI frame, skin and cursors, fonts, screens, panels, pop-ups and extras, the active
// gadget, the draw-state stack, and the game's calls on them.
#include "gui/GuiManager.h"

#include <algorithm>
#include <cctype>

#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/DatePanel.h"
#include "gui/GuiEvent.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Screen.h"
#include "gui/ScrollBar.h"
#include "gui/SearchPanel.h"
#include "gui/Skin.h"
#include "gui/Slider.h"
#include "gui/TextField.h"
#include "platform/Embedded.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {

// The whole changeable state of the manager. The lists hold shared pointers, so whatever is listed
// stays alive, and an open pop-up is held by both panels and popUps.
struct TKitState {
    std::string skinFolder;
    std::vector<vex_TScreenPtr> screens;
    std::vector<vex_TPanelPtr> panels;
    // The gadget holding the mouse, null when none does; it outlasts the frame, unlike the two
    // members below, which Refresh clears.
    vex_TGadgetPtr activeGadget;
    vex_TGadgetPtr mouseOverGadget;
    vex_TPanelPtr focusPanel;
    std::vector<vex_TGadgetPtr> extras;
    std::vector<vex_TPanelPtr> popUps;
    std::vector<std::shared_ptr<vex_TFont>> fonts;
    int screenWidth = 0;
    int screenHeight = 0;
    // The system pointer appears only if this and systemCursor are both set.
    int systemCursorPermission = 0;
    TImagePtr cursors[4];
    int cursorKind = CURSOR_NORMAL;
    int systemCursor = 0;
    vex_TScreenPtr currentScreen;
    std::vector<vex_State> stateStack;
    int debugLog = 0;
};

TKitState& Kit()
{
    static TKitState kit;
    return kit;
}

std::string Lower(std::string text)
{
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Compares without case and returns the first match in the order of adding. An empty name finds
// nothing, even if an item has no name.
template <class T>
std::shared_ptr<T> FindByName(const std::vector<std::shared_ptr<T>>& list, const std::string& name)
{
    if (name.empty()) return nullptr;
    const std::string wanted = Lower(name);
    for (const auto& item : list)
        if (item && Lower(item->gName) == wanted) return item;
    return nullptr;
}

// Depth first in child order: every gadget below a panel or an extra gets the scheme's gadget colours.
void ApplySchemeToChildren(const vex_TGadgetPtr& gadget, const std::string& gadgetColour,
                           const std::string& textColour, float panelAlpha)
{
    // A copy, since ApplySchemeColours is virtual and an override may change the list being
    // walked.
    const std::vector<vex_TGadgetPtr> children = gadget->gChildren;
    for (const vex_TGadgetPtr& child : children) {
        child->ApplySchemeColours(gadgetColour, textColour, panelAlpha);
        ApplySchemeToChildren(child, gadgetColour, textColour, panelAlpha);
    }
}

// The order is the cursor kind: LoadCursors fills slot n from entry n, and DrawCursor picks the
// slot by kind.
const char* const kCursorFiles[4] = {"/graphics/cursors/normal.png", "/graphics/cursors/mouseover.png",
                                     "/graphics/cursors/mousedown.png", "/graphics/cursors/caret.png"};

}  // namespace

// Hands back an object even when loading fails. The name is then registered with a null gFont, and
// the failure shows up in the log.
std::shared_ptr<vex_TFont> vex_TFont::Create(const std::string& name, const std::string& url, int size)
{
    auto font = std::make_shared<vex_TFont>();
    font->gName = name;
    std::string_view bytes;
    if (FindEmbeddedFile(url, bytes)) font->gFont = LoadImageFontFromBytes(std::string(bytes), size, FONT_SMOOTH, url);
    if (!font->gFont) WriteLog("Could not load font " + name + ": " + url, LOG_ERROR);
    return font;
}

// Saves the drawing settings on a stack, so nested gadgets can change them freely. Each call needs
// its own Pop, in reverse order.
void vex_State::Push()
{
    vex_State state;
    GetColour(state.gColour[0], state.gColour[1], state.gColour[2]);
    GetClsColour(state.gClsColour[0], state.gClsColour[1], state.gClsColour[2]);
    state.gAlpha = GetAlpha();
    GetOrigin(state.gOrigin[0], state.gOrigin[1]);
    GetViewport(state.gViewport[0], state.gViewport[1], state.gViewport[2], state.gViewport[3]);
    state.gBlend = GetBlend();
    state.gFont = GetImageFont();
    state.gRotation = GetRotation();
    GetScale(state.gXScale, state.gYScale);
    Kit().stateStack.push_back(state);
}

void vex_State::Pop()
{
    auto& stack = Kit().stateStack;
    // A surplus Pop leaves the drawing settings as they are.
    if (stack.empty()) return;
    // Copied out before pop_back, which destroys the element.
    const vex_State state = stack.back();
    stack.pop_back();
    ::SetColour(state.gColour[0], state.gColour[1], state.gColour[2]);
    SetClsColour(state.gClsColour[0], state.gClsColour[1], state.gClsColour[2]);
    ::SetAlpha(state.gAlpha);
    SetOrigin(state.gOrigin[0], state.gOrigin[1]);
    SetViewport(state.gViewport[0], state.gViewport[1], state.gViewport[2], state.gViewport[3]);
    SetBlend(state.gBlend);
    SetImageFont(state.gFont);
    SetRotation(state.gRotation);
    SetScale(state.gXScale, state.gYScale);
}

int vex_State::Depth() { return int(Kit().stateStack.size()); }

int vex_GUI::RenderExtra()
{
    const std::vector<vex_TGadgetPtr> extras = Kit().extras;
    // Oldest first, so an extra added later is drawn over the earlier ones.
    for (const vex_TGadgetPtr& extra : extras) extra->Render(0, 0);
    return 0;
}

// Updates the newest, topmost extra first and returns how many are showing, which Refresh uses to
// decide whether the screen may react.
int vex_GUI::UpdateExtra()
{
    const std::vector<vex_TGadgetPtr> extras = Kit().extras;
    int visible = 0;
    for (auto extra = extras.rbegin(); extra != extras.rend(); ++extra) {
        (*extra)->Update(0, 0);
        // Counted after the extra's own update, so a drop-down that hides itself in this pass no
        // longer blocks the screen.
        if (!(*extra)->gHidden) ++visible;
    }
    return visible;
}

int vex_GUI::RenderPopUps()
{
    const std::vector<vex_TPanelPtr> popUps = Kit().popUps;
    for (const vex_TPanelPtr& popUp : popUps) popUp->Render(0, 0);
    return 0;
}

int vex_GUI::UpdatePopUps()
{
    const std::vector<vex_TPanelPtr> popUps = Kit().popUps;
    // The copied list keeps a pop-up alive if an update closes it halfway through the loop; it is
    // still updated in this pass.
    for (auto popUp = popUps.rbegin(); popUp != popUps.rend(); ++popUp) (*popUp)->Update(0, 0);
    return 0;
}

int vex_GUI::AddPanel(const vex_TPanelPtr& panel)
{
    if (panel) Kit().panels.push_back(panel);
    return 0;
}

// Runs one frame: it draws from the screen upwards, then updates from the extras downwards, so the
// topmost things get the mouse first. As drawing comes first, what an update changes is seen in
// the next frame.
int vex_GUI::Refresh()
{
    vex_State::Push();
    TKitState& kit = Kit();
    // The previous frame's claims go first. SetMouseOver refuses a second claim, so without this
    // the first gadget hovered would keep the place for good.
    kit.mouseOverGadget = nullptr;
    kit.focusPanel = nullptr;
    kit.cursorKind = CURSOR_NORMAL;
    if (kit.currentScreen) kit.currentScreen->Render();
    RenderPopUps();
    RenderExtra();
    // Taken before the pop-ups are updated, while popUps.empty() below is asked afterwards:
    // closing the last pop-up in this frame already lets the screen update.
    const int openExtras = UpdateExtra();
    UpdatePopUps();
    // An open pop-up or drop-down leaves the screen beneath it deaf to the mouse for the frame.
    if (kit.popUps.empty() && openExtras == 0 && kit.currentScreen) kit.currentScreen->Update();
    // Comes last so that the cursor lies over everything and uses the kind chosen during the
    // updates. The Pop that follows undoes its colour and alpha.
    DrawCursor();
    vex_State::Pop();
    return 0;
}

int vex_GUI::DrawCursor()
{
    TKitState& kit = Kit();
    ::SetColour(255, 255, 255);
    ::SetAlpha(1.0f);
    float x = float(MouseX()), y = float(MouseY());
    // Shifts the image against the pointer: with the mouse at (100, 80) the mouse-over image goes
    // to (95, 80) and the caret to (96, 71).
    if (kit.cursorKind == CURSOR_MOUSEOVER || kit.cursorKind == CURSOR_MOUSEDOWN) x -= 5;
    if (kit.cursorKind == CURSOR_CARET) {
        x -= 4;
        y -= 9;
    }
    // The system pointer stands in for the normal kind alone; the other kinds are drawn as images
    // even when it is allowed.
    if (kit.systemCursor && kit.cursorKind == CURSOR_NORMAL && kit.systemCursorPermission) {
        ShowMouse();
        return 0;
    }
    HideMouse();
    // Keeps the index inside the four slots, as SetCursor accepts any number: 7 would draw slot 3.
    const int kind = std::clamp(kit.cursorKind, 0, 3);
    if (kit.cursors[kind]) DrawImage(kit.cursors[kind], x, y);
    return 0;
}

int vex_GUI::LoadSkin(const std::string& folder)
{
    // Stored before anything is reloaded, so code below that asks SkinFolder gets the new folder.
    Kit().skinFolder = folder;
    vex_TPanel::RefreshSkin();
    vex_TButton::RefreshSkin();
    // The other gadget kinds cut their skins here, in this order: combo box, combo menu, progress bar,
    // check box, scroll bar, text field, date gadget, date panel, search box, search panel, slider.
    vex_TProgressBar::RefreshSkin();
    vex_TCheckBox::RefreshSkin();
    vex_TScrollBar::RefreshSkin();
    vex_TSlider::RefreshSkin();
    vex_TComboBox::RefreshSkin();
    vex_TComboMenu::RefreshSkin();
    vex_TTextField::RefreshSkin();
    vex_TDate::RefreshSkin();
    vex_TDatePanel::RefreshSkin();
    vex_TSearchBox::RefreshSkin();
    vex_TSearchPanel::RefreshSkin();
    LoadCursors();
    return 0;
}

int vex_GUI::LoadCursors()
{
    TKitState& kit = Kit();
    for (int kind = 0; kind < 4; ++kind) kit.cursors[kind] = LoadSkinImage(SkinPath(kCursorFiles[kind]));
    return 0;
}

// Records the numbers for ScreenWidth, ScreenHeight and DrawCursor; it neither opens a window nor
// moves a panel.
int vex_GUI::SetRes(int width, int height, int permission)
{
    TKitState& kit = Kit();
    kit.screenWidth = width;
    kit.screenHeight = height;
    kit.systemCursorPermission = permission;
    return 0;
}

int vex_GUI::ScreenWidth() { return Kit().screenWidth; }

int vex_GUI::ScreenHeight() { return Kit().screenHeight; }

// A null screen is refused and the current one stays; LeaveScreen is the way to have none.
int vex_GUI::SetScreen(const vex_TScreenPtr& screen)
{
    if (!screen) {
        GuiDebugLog("Null Screen when attempting to set screen");
        return 0;
    }
    Kit().currentScreen = screen;
    return 0;
}

int vex_GUI::LeaveScreen()
{
    Kit().currentScreen = nullptr;
    return 0;
}

vex_TScreenPtr vex_GUI::GetScreen(const std::string& name) { return FindByName(Kit().screens, name); }

int vex_GUI::AddScreen(const vex_TScreenPtr& screen)
{
    if (screen) Kit().screens.push_back(screen);
    return 0;
}

vex_TPanelPtr vex_GUI::GetPanel(const std::string& name) { return FindByName(Kit().panels, name); }

int vex_GUI::AddExtra(const vex_TGadgetPtr& gadget)
{
    if (gadget) Kit().extras.push_back(gadget);
    return 0;
}

// Asks whether the gadget may react, not whether it holds the mouse: the answer is 1 for everyone
// while no gadget is active.
int vex_GUI::ActiveGadget(const vex_TGadget* gadget)
{
    const vex_TGadgetPtr& active = Kit().activeGadget;
    return !active || active.get() == gadget ? 1 : 0;
}

int vex_GUI::ClearActiveGadget()
{
    Kit().activeGadget = nullptr;
    // Drops keys still waiting, so they do not reach whichever gadget becomes active next.
    FlushKeys();
    return 0;
}

int vex_GUI::SetActiveGadget(const vex_TGadgetPtr& gadget)
{
    Kit().activeGadget = gadget;
    return 0;
}

// The first claim in a frame wins. Children update before their parent, so the innermost gadget
// under the pointer gets it, and the event is posted anew in each frame the pointer rests there.
int vex_GUI::SetMouseOver(const vex_TGadgetPtr& gadget, int x, int y)
{
    TKitState& kit = Kit();
    if (kit.mouseOverGadget) return 0;
    kit.mouseOverGadget = gadget;
    PostGuiEvent(EVENT_MOUSEOVER, gadget, 0, x, y);
    return 0;
}

int vex_GUI::SetFocusPanel(const vex_TPanelPtr& panel)
{
    Kit().focusPanel = panel;
    return 0;
}

// With no focus panel set, every panel passes. Otherwise the focus panel itself and panels
// directly inside it do; one nested two levels down does not.
int vex_GUI::FocusPanel(const vex_TPanel* panel)
{
    const vex_TPanelPtr& focus = Kit().focusPanel;
    if (!focus || focus.get() == panel) return 1;
    return panel && panel->GetParent().get() == focus.get() ? 1 : 0;
}

// Holds until the next Refresh puts the normal cursor back, so a gadget has to ask again in each
// frame. The last call wins.
int vex_GUI::SetCursor(int kind)
{
    Kit().cursorKind = kind;
    return 0;
}

int vex_GUI::SystemCursor(int flag)
{
    Kit().systemCursor = flag;
    return 0;
}

int vex_GUI::AddFont(const std::string& name, const std::string& file, int size)
{
    if (name.empty()) return 0;
    // The path gets its prefix here: "a.ttf" becomes "Inc/a.ttf". A second font under a used name
    // is stored, but FindByName keeps returning the first.
    Kit().fonts.push_back(vex_TFont::Create(name, "Inc/" + file, size));
    return 0;
}

TImageFontPtr vex_GUI::GetFont(const std::string& name)
{
    std::shared_ptr<vex_TFont> font = FindByName(Kit().fonts, name);
    // Null means either an unknown name or a font that failed to load.
    return font ? font->gFont : nullptr;
}

// Adds the panel on top of the open pop-ups without touching gHidden. Opening it twice lists it
// twice.
int vex_GUI::OpenPopUp(const std::string& name)
{
    vex_TPanelPtr panel = GetPanel(name);
    if (!panel) {
        GuiDebugLog("Cannot pop up panel: Panel not found");
        return 0;
    }
    Kit().popUps.push_back(panel);
    return 0;
}

int vex_GUI::ClosePopUp(const std::string& name)
{
    const std::string wanted = Lower(name);
    auto& popUps = Kit().popUps;
    // Removes every entry with that name, so one call also closes a panel that was opened twice.
    // An unknown name removes nothing.
    popUps.erase(std::remove_if(popUps.begin(), popUps.end(),
                                [&](const vex_TPanelPtr& panel) { return Lower(panel->gName) == wanted; }),
                 popUps.end());
    return 0;
}

const std::string& vex_GUI::SkinFolder() { return Kit().skinFolder; }
vex_TGadgetPtr vex_GUI::GetActiveGadget() { return Kit().activeGadget; }
vex_TGadgetPtr vex_GUI::MouseOverGadget() { return Kit().mouseOverGadget; }
vex_TScreenPtr vex_GUI::CurrentScreen() { return Kit().currentScreen; }
int vex_GUI::CursorKind() { return Kit().cursorKind; }
// This and the three lists below are the live ones, not copies: adding to a list while walking it
// can invalidate the walk.
const std::vector<vex_TPanelPtr>& vex_GUI::Panels() { return Kit().panels; }
const std::vector<vex_TScreenPtr>& vex_GUI::Screens() { return Kit().screens; }
const std::vector<vex_TGadgetPtr>& vex_GUI::Extras() { return Kit().extras; }
const std::vector<vex_TPanelPtr>& vex_GUI::PopUps() { return Kit().popUps; }
TImagePtr vex_GUI::CursorImage(int kind) { return kind >= 0 && kind < 4 ? Kit().cursors[kind] : nullptr; }

int RefreshGui() { return vex_GUI::Refresh(); }

// Takes a screen or a screen's name. When the name is unknown the current screen stays, and a
// requested event goes out with an empty extra.
int SetGuiScreen(const std::variant<vex_TScreenPtr, std::string>& screen, int post)
{
    vex_TScreenPtr target;
    if (const auto* given = std::get_if<vex_TScreenPtr>(&screen)) target = *given;
    else target = vex_GUI::GetScreen(std::get<std::string>(screen));
    vex_GUI::SetScreen(target);
    // The extra holds a vex_TScreenPtr, so a handler must cast to exactly that type. The event has
    // no source, so no parent is told.
    if (post) PostGuiEvent(EVENT_SETSCREEN, nullptr, 0, 0, 0, target ? vex_TObject(target) : vex_TObject());
    return 0;
}

std::string CurrentScreenName()
{
    vex_TScreenPtr screen = vex_GUI::CurrentScreen();
    return screen ? screen->GetName() : "";
}

std::string CurrentScreenFamily()
{
    vex_TScreenPtr screen = vex_GUI::CurrentScreen();
    return screen ? screen->GetFamily() : "";
}

int LoadGuiSkin(const std::string& folder) { return vex_GUI::LoadSkin(folder); }
int AddGuiFont(const std::string& name, const std::string& file, int size) { return vex_GUI::AddFont(name, file, size); }
TImageFontPtr GetGuiFont(const std::string& name) { return vex_GUI::GetFont(name); }
vex_TPanelPtr GetGuiPanel(const std::string& name) { return vex_GUI::GetPanel(name); }

int HideGuiPanel(const std::string& name)
{
    if (vex_TPanelPtr panel = vex_GUI::GetPanel(name)) panel->Hide();
    return 0;
}

int ShowGuiPanel(const std::string& name)
{
    if (vex_TPanelPtr panel = vex_GUI::GetPanel(name)) panel->Show();
    return 0;
}

int SetGuiRes(int width, int height, int permission) { return vex_GUI::SetRes(width, height, permission); }
int SetGuiSystemCursor(int flag) { return vex_GUI::SystemCursor(flag); }
int OpenGuiPopUp(const std::string& name) { return vex_GUI::OpenPopUp(name); }
int CloseGuiPopUp(const std::string& name) { return vex_GUI::ClosePopUp(name); }

int SetGuiResolution(int width, int height)
{
    vex_GUI::SetRes(width, height, 0);
    // The layouts are made for 800 by 600: on a larger window they keep their places in its middle.
    const int dx = width > 800 ? (width - 800) / 2 : 0;
    // A window of 1024 by 768 gives shifts of 112 and 84; up to 800 by 600 both are 0.
    const int dy = height > 600 ? (height - 600) / 2 : 0;
    // The shift is added to where each panel stands now, so panels must be loaded before the call,
    // and a second call shifts them again. Children follow, being placed relative to their panel.
    for (const vex_TPanelPtr& panel : Kit().panels) {
        panel->gX += float(dx);
        panel->gY += float(dy);
    }
    return 0;
}

int SetGuiColourScheme(const std::string& panelColour, const std::string& gadgetColour,
                       const std::string& textColour, float panelAlpha, const std::string&)
{
    for (const vex_TPanelPtr& panel : Kit().panels) {
        panel->HexColour(panelColour, 0, 0);
        panel->HexTextColour(textColour, 0, 0);
        panel->SetAlpha(panelAlpha, 0, 0);
        // Walks down from the panel, which has its own colour; the alpha is passed along for kinds
        // that make use of it.
        ApplySchemeToChildren(panel, gadgetColour, textColour, panelAlpha);
    }
    const std::vector<vex_TGadgetPtr> extras = Kit().extras;
    for (const vex_TGadgetPtr& extra : extras) {
        // An extra takes the gadget colour itself, where a panel takes the panel colour.
        extra->HexColour(gadgetColour, 0, 0);
        extra->HexTextColour(textColour, 0, 0);
        ApplySchemeToChildren(extra, gadgetColour, textColour, panelAlpha);
    }
    return 0;
}

void SetGuiDebugLog(int on) { Kit().debugLog = on; }

void GuiDebugLog(const std::string& text)
{
    if (Kit().debugLog) WriteLog(text);
}

void ResetGuiKit()
{
    TKitState& kit = Kit();
    // Carried over the reset, so switching the log on survives it.
    const int debugLog = kit.debugLog;
    // Assigning a fresh state releases all screens, panels, fonts and cursors held here and
    // empties the draw-state stack. The object itself stays in place, so the reference remains
    // valid.
    kit = TKitState();
    kit.debugLog = debugLog;
    // Tooltips and the event queue live outside TKitState, so they need resetting on their own.
    vex_TButton::SetTooltips(1);
    ResetGuiEvents();
}
