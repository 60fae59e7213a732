// Search boxes: a box showing the chosen item (text, datum, icon) or "[None]", and its drop-down panel with a
// "None" button, a search line and a results list that the game fills through its search hook.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "gui/Button.h"
#include "gui/DropDown.h"
#include "gui/Gadget.h"
#include "gui/LayoutLoader.h"
#include "gui/Skin.h"
#include "gui/TextField.h"

class vex_TTable;
class vex_TSearchPanel;
class vex_TSearchBox;
using vex_TSearchBoxPtr = std::shared_ptr<vex_TSearchBox>;
using vex_TSearchPanelPtr = std::shared_ptr<vex_TSearchPanel>;
// The game's search: called with the box and the typed text; it fills the results itself.
using vex_TSearchHook = std::function<int(const vex_TSearchBoxPtr& box, const std::string& text)>;

class vex_TSearchBox : public vex_TDropDownBox {
public:
    std::string gText;  // "[None]" while nothing is chosen
    int gData = 0;
    TImagePtr gIcon;
    int gIconY = 0;
    int gIconWidth = 0;  // width kept for icons in the box and the results; 0 = none
    int gNull = 0;       // the datum the "[None]" choice reports
    vex_TSearchHook fSearch;
    vex_TSearchPanelPtr gSearchPanel;

    int Render(float x, float y) override;

    virtual int SetIconWidth(int w);
    virtual int SetText(const std::string& text);
    virtual std::string GetText() const;
    virtual int SetData(int d);
    virtual int GetData() const;
    virtual int SetIcon(const TImagePtr& image);
    virtual int ClearItems();
    virtual int AddItem(const std::string& text, int data, const TImagePtr& icon);
    // An empty text chooses "[None]" with the datum gNull and no icon. Posts GadgetSelect.
    virtual int SetAll(const std::string& text, int data, const TImagePtr& icon);
    virtual int SetSearch(const vex_TSearchHook& hook);
    virtual int Search(const std::string& text);

    static vex_TSearchBoxPtr Create(const std::string& name, int x, int y, int w, int h, int pw, int ph, int ih,
                                    int nullData, const vex_TGadgetPtr& parent);
    static int RefreshSkin();
    static const vex_TSkinTiles& Skin();

protected:
    std::shared_ptr<vex_TDropDownPopup> Popup() const override;
};

class vex_TSearchPanel : public vex_TDropDownPopup {
public:
    std::weak_ptr<vex_TSearchBox> gSearchBox;  // weak: the box holds its panel
    vex_TTextFieldPtr gSearch;
    std::shared_ptr<vex_TTable> gResults;  // made only where the kit has its tables
    vex_TButtonPtr gNull;

    int Render(float x, float y) override;
    int ProcessEvents() override;

    int Deactivate() override;
    virtual int SelectItem(const std::string& text, int data, const TImagePtr& icon);
    vex_TSearchBoxPtr GetSearchBox() const { return gSearchBox.lock(); }

    static vex_TSearchPanelPtr Create(const std::string& name, int w, int h, int ih, const vex_TSearchBoxPtr& box);
    static int RefreshSkin();
    static const vex_TSkinTiles& Skin();
};

// Null for an empty name.
vex_TSearchBoxPtr CreateSearchBox(const std::string& name, int x, int y, int w, int h, int pw, int ph, int ih,
                                  int nullData, const vex_TGadgetPtr& parent);
vex_TSearchPanelPtr CreateSearchPanel(const std::string& name, int w, int h, int ih, const vex_TSearchBoxPtr& box);

// The layout element "searchbox": attributes pw, ph, ih, null and iconwidth.
vex_TGadgetPtr CreateSearchBoxElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                      const vex_TGadgetPtr& parent, TLayoutReader& element);
