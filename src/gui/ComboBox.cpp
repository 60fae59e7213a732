// Combo boxes and their menus: skins, drawing, opening below or above the box, choosing a row with the mouse
// or by code, a press outside that closes the menu, and the item operations kept in the menu's table.
#include "gui/ComboBox.h"

#include <algorithm>

#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {

// The same tile size goes to CutSkinTiles and to the drawing of the box and the menu, so a change
// here reaches both and they stay in step.
const int kTile = 10;

struct TComboSkins {
    vex_TSkinTiles box;
    TImagePtr arrow;
    vex_TSkinTiles menu;
};

// One set of skins serves all combo boxes and menus. It is built on the first call, so it does not
// depend on the order in which static objects of other files are set up.
TComboSkins& ComboSkins()
{
    static TComboSkins skins;
    return skins;
}

}  // namespace

// Replaces the shared images in place. Render reads them anew on each call, so boxes that already
// exist show the new skin without being touched.
int vex_TComboBox::RefreshSkin()
{
    ComboSkins().box = CutSkinTiles(SkinPath("/graphics/combobox.png"), kTile);
    ComboSkins().arrow = LoadSkinImage(SkinPath("/graphics/combobox arrow.png"));
    return 0;
}

const vex_TSkinTiles& vex_TComboBox::Skin() { return ComboSkins().box; }
TImagePtr vex_TComboBox::Arrow() { return ComboSkins().arrow; }

int vex_TComboMenu::RefreshSkin()
{
    ComboSkins().menu = CutSkinTiles(SkinPath("/graphics/menu.png"), kTile);
    return 0;
}

const vex_TSkinTiles& vex_TComboMenu::Skin() { return ComboSkins().menu; }

// The items live in the kit's tables; a build without them makes no combo boxes.

int vex_TComboBox::Render(float x, float y)
{
    if (gHidden) return 0;
    // The position is cut to whole pixels once, and both the frame and the arrow are placed from
    // it, so they cannot drift apart by a fraction.
    const int bx = int(x + gX), by = int(y + gY);
    DrawDropDownBox(*this, ComboSkins().box, kTile, bx, by, gIcon, gIconWidth, gIconY, gText);
    // The arrow hangs from the lower right corner: for a box 100 wide and 20 high at (50, 40) it
    // is drawn at (138, 50). Without an arrow image the box is drawn plain.
    if (ComboSkins().arrow) DrawImage(ComboSkins().arrow, float(bx) + gW - 12, float(by) + gH - 10);
    return vex_TGadget::Render(x, y);
}

std::shared_ptr<vex_TDropDownPopup> vex_TComboBox::Popup() const { return gMenu; }

int vex_TComboBox::SetIconWidth(int w)
{
    // A negative width is ignored. Any other goes to both the box and the menu's table, so the
    // chosen item and the rows keep the same room for icons.
    if (w < 0) return 0;
    gIconWidth = w;
    return gMenu ? gMenu->SetIconWidth(w) : 0;
}

int vex_TComboBox::SetBoxText(const std::string& text)
{
    gText = text;
    return 0;
}

// Reads the choice back from the menu's table, so the table must be changed before this is called.
// The event is posted even if the choice is the same as before, so a listener cannot take it as
// proof of a change. With nothing chosen it carries index -1 and an empty object, and the box
// shows its default text.
int vex_TComboBox::UpdateCombo()
{
    const int chosen = SelectedItem();
    if (chosen >= 0) {
        SetBoxText(SelectedText());
        gIcon = GetIcon(-2);
        gIconY = GetIconY(-2);
    } else {
        SetBoxText(gDefText);
        gIcon = nullptr;
    }
    PostGuiEvent(EVENT_GADGETSELECT, Self(), SelectedData(), 0, chosen, chosen >= 0 ? GetExtra(-2) : vex_TObject());
    return 0;
}

int vex_TComboBox::AddItem(const std::string& text, int data, const vex_TObject& extra, const TImagePtr& icon)
{
    return gMenu ? gMenu->AddItem(text, data, extra, icon) : 0;
}

int vex_TComboBox::RemoveItem(int i)
{
    if (i == -2) i = SelectedItem();
    if (gMenu && i >= 0 && i < CountItems()) gMenu->RemoveItem(i);
    return 0;
}

int vex_TComboBox::ClearItems()
{
    if (gMenu) gMenu->ClearItems();
    SetBoxText(gDefText);
    // Posted directly instead of through UpdateCombo: data 0 and index -1 tell listeners that
    // nothing is chosen.
    PostGuiEvent(EVENT_GADGETSELECT, Self(), 0, 0, -1);
    return 0;
}

int vex_TComboBox::CountItems() { return gMenu ? gMenu->CountItems() : 0; }

int vex_TComboBox::SelectItem(int i)
{
    // Unlike the getters, this takes neither -2 nor -1, so a choice cannot be undone here. A valid
    // index leads to two GadgetSelect events, first one from the menu and then one from the box.
    if (!gMenu || i < 0 || i >= CountItems()) return 0;
    gMenu->SelectItem(i);
    return UpdateCombo();
}

int vex_TComboBox::SelectData(int d)
{
    // The first item with the datum wins if several share it. If none has it, the choice stays as
    // it was and no event is posted.
    for (int i = 0; i < CountItems(); ++i)
        if (GetData(i) == d) return SelectItem(i);
    return 0;
}

int vex_TComboBox::SelectedItem() { return gMenu ? gMenu->SelectedItem() : -1; }
std::string vex_TComboBox::SelectedText() { return gMenu ? gMenu->SelectedText() : ""; }
int vex_TComboBox::SelectedData() { return gMenu ? gMenu->SelectedData() : 0; }
std::string vex_TComboBox::GetText(int i) { return gMenu ? gMenu->GetText(i) : ""; }
int vex_TComboBox::GetData(int i) { return gMenu ? gMenu->GetData(i) : 0; }
vex_TObject vex_TComboBox::GetExtra(int i) { return gMenu ? gMenu->GetExtra(i) : vex_TObject(); }
// The icon and its offset are read straight from column 0 of the table, past the menu, so the
// table is checked here as well.
TImagePtr vex_TComboBox::GetIcon(int i) { return gMenu && gMenu->gTable ? gMenu->gTable->GetImage(i, 0) : nullptr; }
int vex_TComboBox::GetIconY(int i) { return gMenu && gMenu->gTable ? gMenu->gTable->GetImageY(i, 0) : 0; }

int vex_TComboBox::SetText(int i, const std::string& text)
{
    if (!gMenu) return 0;
    // With item 3 chosen, both 3 and -2 count as the chosen item, and the box must then show the
    // new text too.
    const bool chosen = i == -2 || (i >= 0 && i == SelectedItem());
    gMenu->SetText(i, text);
    // With nothing chosen, -2 names no item, and this second test keeps the default text in the
    // box. No event is posted for a changed text.
    if (chosen && SelectedItem() >= 0) SetBoxText(text);
    return 0;
}

int vex_TComboBox::SetExtra(int i, const vex_TObject& x) { return gMenu ? gMenu->SetExtra(i, x) : 0; }
int vex_TComboBox::SetData(int i, int d) { return gMenu ? gMenu->SetData(i, d) : 0; }
int vex_TComboBox::SetIcon(int i, const TImagePtr& image) { return gMenu ? gMenu->SetIcon(i, image) : 0; }

vex_TComboBoxPtr vex_TComboBox::Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                       int mw, int mh, int ih, const vex_TGadgetPtr& parent)
{
    auto box = std::make_shared<vex_TComboBox>();
    box->PopulateGadget(name, x, y, w, h, parent);
    box->SetBoxText(text);
    box->gDefText = text;
    // Zero asks for a default: rows 20 high, a menu at most 200 high and as wide as the box.
    if (ih == 0) ih = 20;
    if (mh == 0) mh = 200;
    if (mw == 0) mw = w;
    // This position lasts only until the menu is opened, when Activate sets a new one. The box
    // must already be held by a shared pointer, since the menu keeps a weak one to it.
    box->gMenu = vex_TComboMenu::Create(name + ":Menu", x, y + h + 2, mw, mh, ih, box);
    box->Refresh();
    return box;
}

int vex_TComboMenu::Render(float x, float y)
{
    if (gHidden) return 0;
    if (vex_TComboBoxPtr combo = GetCombo(); combo && gTable) {
        // The table is tinted at three quarters of the box's colour, so 200 becomes 150. Doing it
        // at each drawing lets the menu follow a later change of the box's colour.
        const vex_TColour& c = combo->gColour;
        gTable->SetColour(int(float(c[0]) * 0.75f), int(float(c[1]) * 0.75f), int(float(c[2]) * 0.75f), 0, -1);
    }
    SetImageFont(gFont);
    DrawFrame(ComboSkins().menu, kTile, x, y);
    return vex_TGadget::Render(x, y);
}

int vex_TComboMenu::Refresh()
{
    if (!gTable) return 0;
    // Each row takes its height plus 2, and 8 are added for the frame. Five rows of 20 give 5 * 22
    // + 8 = 118, and the table gets 108; twelve rows would give 272 and are cut to gMaxH.
    const int height = CountItems() * (gTable->gIH + 2) + 8;
    gH = float(std::min(height, gMaxH));
    gTable->gH = gH - 10;
    return gTable->Refresh();
}

int vex_TComboMenu::ProcessEvents()
{
    // The loop walks a copy, so it stays valid even if the calls below change gChildEvents.
    const std::vector<vex_TEventPtr> events = gChildEvents;
    for (const vex_TEventPtr& event : events) {
        if (event->gID != EVENT_GADGETSELECT || !gTable || event->gSource != gTable) continue;
        // Deactivate makes the box take over the chosen row and post its own GadgetSelect, so the
        // box reports the choice before the menu does below.
        Deactivate();
        Hide();
        PostGuiEvent(EVENT_GADGETSELECT, Self(), event->gData, event->gX, event->gY, event->gExtra);
    }
    return 0;
}

int vex_TComboMenu::SetIconWidth(int w) { return gTable ? gTable->SetImageWidth(0, w) : 0; }

int vex_TComboMenu::AddItem(const std::string& text, int data, const vex_TObject& extra, const TImagePtr& icon)
{
    if (!gTable) return 0;
    gTable->AddItem({text}, data, extra, {icon});
    return Refresh();
}

int vex_TComboMenu::RemoveItem(int i)
{
    if (!gTable) return 0;
    gTable->RemoveItem(i);
    return Refresh();
}

int vex_TComboMenu::ClearItems()
{
    if (gTable) gTable->ClearItems();
    // Going through SelectItem with -1 drops the choice and also posts the menu's event for it.
    return SelectItem(-1);
}

int vex_TComboMenu::CountItems() { return gTable ? gTable->CountItems() : 0; }

int vex_TComboMenu::SelectItem(int i)
{
    if (!gTable) return 0;
    gTable->SelectItem(i);
    // The datum is read after the selection has changed, so it belongs to the new row. The index
    // travels as the event's last number.
    PostGuiEvent(EVENT_GADGETSELECT, Self(), SelectedData(), 0, i, gTable->GetExtra(i));
    return 0;
}

int vex_TComboMenu::SelectedItem() { return gTable ? gTable->SelectedItem() : -1; }
// The table too takes -2 for its chosen row, and column 0 is the only column a menu has.
std::string vex_TComboMenu::SelectedText() { return gTable ? gTable->GetText(-2, 0) : ""; }
int vex_TComboMenu::SelectedData() { return gTable ? gTable->GetData(-2) : 0; }
std::string vex_TComboMenu::GetText(int i) { return gTable ? gTable->GetText(i, 0) : ""; }
int vex_TComboMenu::GetData(int i) { return gTable ? gTable->GetData(i) : 0; }
vex_TObject vex_TComboMenu::GetExtra(int i) { return gTable ? gTable->GetExtra(i) : vex_TObject(); }
int vex_TComboMenu::SetText(int i, const std::string& text) { return gTable ? gTable->SetText(i, 0, text) : 0; }
int vex_TComboMenu::SetExtra(int i, const vex_TObject& x) { return gTable ? gTable->SetExtra(i, x) : 0; }
int vex_TComboMenu::SetData(int i, int d) { return gTable ? gTable->SetData(i, d) : 0; }
int vex_TComboMenu::SetIcon(int i, const TImagePtr& image) { return gTable ? gTable->SetImage(i, 0, image) : 0; }

// Does not hide the menu; the callers do that, ProcessEvents after this call and the box's Close
// before it.
int vex_TComboMenu::Deactivate()
{
    vex_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
    PostGuiEvent(EVENT_GADGETCLOSE, Self(), 0, 0, 0);
    // The weak pointer gives null once the box is gone, and then there is nothing to bring up to
    // date.
    if (vex_TComboBoxPtr combo = GetCombo()) combo->UpdateCombo();
    return 0;
}

vex_TComboMenuPtr vex_TComboMenu::Create(const std::string& name, int x, int y, int w, int h, int ih,
                                         const vex_TComboBoxPtr& combo)
{
    auto menu = std::make_shared<vex_TComboMenu>();
    // The menu has no parent, not even its box, and is handed to vex_GUI as an extra further down.
    menu->PopulateGadget(name, x, y, w, h, nullptr);
    menu->Hide();
    // The table sits 5 inside the menu on each side, hence the 10 taken off both sizes. Names
    // build on each other: a box "lang" has the menu "lang:Menu" and the table "lang:Menu:Table".
    menu->gTable = vex_TTable::Create(name + ":Table", 5, 5, h - 10, "Select", w - 10, nullptr, 0, ih, 0, menu);
    menu->gTable->SetAlpha(0.3f, 1, -1);
    // Must be set before Refresh, which would otherwise limit the height to the initial 0.
    menu->gMaxH = h;
    menu->gCombo = combo;
    menu->Refresh();
    menu->SetChildEvents(1);
    vex_GUI::AddExtra(menu);
    return menu;
}

vex_TComboBoxPtr CreateComboBox(const std::string& name, const std::string& text, int x, int y, int w, int h, int mw,
                                int mh, int ih, const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TComboBox::Create(name, text, x, y, w, h, mw, mh, ih, parent);
}

vex_TGadgetPtr CreateComboBoxElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                     const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    vex_TComboBoxPtr box = CreateComboBox(name, text, x, y, w, h, element.IntAttribute("mw"),
                                          element.IntAttribute("mh"), element.IntAttribute("ih"), parent);
    // The width is set only if the layout gives the attribute; otherwise the box keeps 0, meaning
    // no room for icons.
    if (box && !element.Attribute("iconwidth").empty()) box->SetIconWidth(element.IntAttribute("iconwidth"));
    return box;
}

vex_TGadgetPtr CreateComboItemElement(const std::string&, int, int, int, int, const std::string& text,
                                      const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    auto box = std::dynamic_pointer_cast<vex_TComboBox>(parent);
    if (!box) {
        WriteLog("A combo item stands outside a combo box and is skipped: " + text);
        return nullptr;
    }
    // Items are added without an object or icon and none is chosen, so the box goes on showing its
    // default text.
    box->AddItem(text, element.IntAttribute("data"), {}, nullptr);
    // An item is a row and not a gadget, so null is returned on success as well.
    return nullptr;
}

