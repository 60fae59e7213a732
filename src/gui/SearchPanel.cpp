// Search boxes and their panels: drawing, opening below or above the box, the "None" choice, a chosen
// result, the search line handing its text to the game's hook, and a press outside that closes the panel.
#include "gui/SearchPanel.h"

#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

namespace {

// Keeps a chosen text, datum and icon in a box and lets a drop-down panel change them. The box
// owns its panel and the panel points back weakly, so neither keeps the other alive in a circle. A
// select event from the panel's button or results list reaches ProcessEvents, which closes the
// panel and passes the choice through SelectItem to the box's SetAll; that stores it and posts the
// box's own select event. The skin pictures are shared by all boxes and panels and are loaded by
// the two RefreshSkin methods.
const int kTile = 5;
const char* const kNoChoice = "[None]";

struct TSearchSkins {
    vex_TSkinTiles box;
    TImagePtr icon;
    vex_TSkinTiles panel;
};

// One static set, built on the first call. The box's RefreshSkin fills box and icon, the panel's
// fills panel; until then the tiles are empty and draw nothing.
TSearchSkins& SearchSkins()
{
    static TSearchSkins skins;
    return skins;
}

}  // namespace

int vex_TSearchBox::Render(float x, float y)
{
    if (gHidden) return 0;
    const int bx = int(x + gX), by = int(y + gY);
    DrawDropDownBox(*this, SearchSkins().box, kTile, bx, by, gIcon, gIconWidth, gIconY, gText);
    // The search picture starts 16 pixels before the right edge; in a box 20 high it sits 5 pixels
    // below the top.
    if (SearchSkins().icon) DrawImage(SearchSkins().icon, float(bx) + gW - 16, float(by) + (gH - 2) / 2 - 4);
    return vex_TGadget::Render(x, y);
}

std::shared_ptr<vex_TDropDownPopup> vex_TSearchBox::Popup() const { return gSearchPanel; }

// A negative width is ignored. The results' column 0 gets the same width, so icons take equal room
// in the list and in the box.
int vex_TSearchBox::SetIconWidth(int w)
{
    if (w < 0) return 0;
    if (gSearchPanel && gSearchPanel->gResults) gSearchPanel->gResults->SetImageWidth(0, w);
    gIconWidth = w;
    return 0;
}

int vex_TSearchBox::SetText(const std::string& text)
{
    gText = text;
    return 0;
}

std::string vex_TSearchBox::GetText() const { return gText; }

int vex_TSearchBox::SetData(int d)
{
    gData = d;
    return 0;
}

int vex_TSearchBox::GetData() const { return gData; }

// Centres the icon by height: 16 pixels in a box 24 high gives gIconY 4. An icon wider than
// gIconWidth or higher than gH - 2 is dropped, not scaled, so while gIconWidth is 0 no icon is
// kept.
int vex_TSearchBox::SetIcon(const TImagePtr& image)
{
    TImagePtr icon = image;
    if (icon) {
        gIconY = int((gH - float(ImageHeight(icon))) / 2);
        if (ImageWidth(icon) > gIconWidth || float(ImageHeight(icon)) > gH - 2) icon = nullptr;
    }
    gIcon = icon;
    return 0;
}

int vex_TSearchBox::ClearItems()
{
    if (gSearchPanel && gSearchPanel->gResults) gSearchPanel->gResults->ClearItems();
    return 0;
}

int vex_TSearchBox::AddItem([[maybe_unused]] const std::string& text, [[maybe_unused]] int data,
                            [[maybe_unused]] const TImagePtr& icon)
{
    if (gSearchPanel && gSearchPanel->gResults) gSearchPanel->gResults->AddItem({text}, data, {}, {icon});
    return 0;
}

// Every choice ends here, including the first one made by Create. The fields are set before the
// event is posted, so a handler that reads the box finds the new values. With gNull at -1, an
// empty text and a datum of 7 store "[None]" and -1.
int vex_TSearchBox::SetAll(const std::string& text, int data, const TImagePtr& icon)
{
    std::string shown = text;
    TImagePtr image = icon;
    if (shown.empty()) {
        shown = kNoChoice;
        data = gNull;
        image = nullptr;
    }
    SetText(shown);
    SetData(data);
    SetIcon(image);
    PostGuiEvent(EVENT_GADGETSELECT, Self(), gData, 0, 0, vex_TObject(gText));
    return 0;
}

int vex_TSearchBox::SetSearch(const vex_TSearchHook& hook)
{
    fSearch = hook;
    return 0;
}

// Does nothing until a hook is set; the hook's result is ignored.
int vex_TSearchBox::Search(const std::string& text)
{
    if (fSearch) fSearch(std::static_pointer_cast<vex_TSearchBox>(Self()), text);
    return 0;
}

vex_TSearchBoxPtr vex_TSearchBox::Create(const std::string& name, int x, int y, int w, int h, int pw, int ph,
                                         int ih, int nullData, const vex_TGadgetPtr& parent)
{
    auto box = std::make_shared<vex_TSearchBox>();
    // Must come before the panel is made, since a panel width of 0 is replaced by the box's gW.
    box->PopulateGadget(name, x, y, w, h, parent);
    box->gSearchPanel = CreateSearchPanel(name + ":Panel", pw, ph, ih, box);
    // Must be set before SetAll, which copies gNull into gData for the empty text. That call also
    // posts a select event for the new box.
    box->gNull = nullData;
    box->SetAll("", 0, nullptr);
    return box;
}

int vex_TSearchBox::RefreshSkin()
{
    SearchSkins().box = CutSkinTiles(SkinPath("/graphics/combobox.png"), kTile);
    SearchSkins().icon = LoadSkinImage(SkinPath("/graphics/search.png"));
    return 0;
}

const vex_TSkinTiles& vex_TSearchBox::Skin() { return SearchSkins().box; }

int vex_TSearchPanel::Render(float x, float y)
{
    if (gHidden) return 0;
    DrawFrame(SearchSkins().panel, kTile, x, y);
    return vex_TGadget::Render(x, y);
}

int vex_TSearchPanel::ProcessEvents()
{
    // A copy, so the loop does not depend on gChildEvents staying unchanged while the handlers
    // close the panel and post events.
    const std::vector<vex_TEventPtr> events = gChildEvents;
    for (const vex_TEventPtr& event : events) {
        if (event->gID != EVENT_GADGETSELECT || !event->gSource) continue;
        if (gNull && event->gSource == gNull) {
            Deactivate();
            SelectItem("", 0, nullptr);
            Hide();
        }
        else if (gResults && event->gSource == gResults) {
            // Deactivate comes before SelectItem, so the close event is posted ahead of the box's
            // select event.
            Deactivate();
            Hide();
            // The pointer form of any_cast gives null instead of throwing when the event carries
            // no string; the empty text then chooses "[None]".
            const std::string* text = std::any_cast<std::string>(&event->gExtra);
            SelectItem(text ? *text : "", event->gData, gResults->GetImage(-2, 0));
        }
    }
    return 0;
}

int vex_TSearchPanel::Deactivate()
{
    vex_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
    // The event names the box as its source, not the panel; the source is null once the box is
    // gone.
    PostGuiEvent(EVENT_GADGETCLOSE, GetSearchBox(), 0, 0, 0);
    return 0;
}

int vex_TSearchPanel::SelectItem(const std::string& text, int data, const TImagePtr& icon)
{
    if (vex_TSearchBoxPtr box = GetSearchBox()) box->SetAll(text, data, icon);
    return 0;
}

// A width of 0 takes the box's width, a height of 0 becomes 200 and a row height of 0 becomes 20.
// The panel has no parent and is handed to vex_GUI::AddExtra instead. It starts hidden.
vex_TSearchPanelPtr vex_TSearchPanel::Create(const std::string& name, int w, int h, [[maybe_unused]] int ih,
                                             const vex_TSearchBoxPtr& box)
{
    if (w == 0 && box) w = int(box->gW);
    if (h == 0) h = 200;
    auto panel = std::make_shared<vex_TSearchPanel>();
    panel->PopulateGadget(name, 0, 0, w, h, nullptr);
    vex_GUI::AddExtra(panel);
    panel->gNull = CreateButton(name + ":Null", "None", 5, 5, 40, 20, panel);
    // The children keep 5 pixels from the edges: in a panel 200 by 200 the search line runs from
    // 50 to 195, and the results fill 190 by 165 from (5, 30).
    panel->gSearch = CreateTextField(name + ":Search", "", 50, 5, w - 55, 20, 1, panel);
    panel->gResults = CreateTable(name + ":Results", 5, 30, h - 35, "", w - 10, {}, 0, ih == 0 ? 20 : ih, 0, panel);
    panel->gSearchBox = box;
    panel->SetChildEvents(1);
    panel->Hide();
    return panel;
}

int vex_TSearchPanel::RefreshSkin()
{
    SearchSkins().panel = CutSkinTiles(SkinPath("/graphics/menu.png"), kTile);
    return 0;
}

const vex_TSkinTiles& vex_TSearchPanel::Skin() { return SearchSkins().panel; }

vex_TSearchBoxPtr CreateSearchBox(const std::string& name, int x, int y, int w, int h, int pw, int ph, int ih,
                                  int nullData, const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TSearchBox::Create(name, x, y, w, h, pw, ph, ih, nullData, parent);
}

vex_TSearchPanelPtr CreateSearchPanel(const std::string& name, int w, int h, int ih, const vex_TSearchBoxPtr& box)
{
    if (name.empty()) return nullptr;
    return vex_TSearchPanel::Create(name, w, h, ih, box);
}

vex_TGadgetPtr CreateSearchBoxElement(const std::string& name, int x, int y, int w, int h, const std::string&,
                                      const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    vex_TSearchBoxPtr box = CreateSearchBox(name, x, y, w, h, element.IntAttribute("pw"), element.IntAttribute("ph"),
                                            element.IntAttribute("ih"), element.IntAttribute("null"), parent);
    // Applied only when the attribute is present, and after creation, so that the results' column
    // is widened along with the box.
    if (box && !element.Attribute("iconwidth").empty()) box->SetIconWidth(element.IntAttribute("iconwidth"));
    return box;
}
