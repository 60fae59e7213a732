// Combo boxes: a box showing the chosen item with an arrow, and its drop-down menu listing the items (text,
// datum, object, icon) in a one-column table; a choice closes the menu and is reported by the box.
#pragma once
#include <memory>
#include <string>

#include "gui/DropDown.h"
#include "gui/Gadget.h"
#include "gui/GuiEvent.h"
#include "gui/LayoutLoader.h"
#include "gui/Skin.h"

class vex_TTable;
class vex_TComboMenu;
class vex_TComboBox;
using vex_TComboBoxPtr = std::shared_ptr<vex_TComboBox>;
using vex_TComboMenuPtr = std::shared_ptr<vex_TComboMenu>;

// Item indices: -2 stands for the chosen item; others outside 0 .. count - 1 are ignored by setters and give
// "", 0 or null from getters.
class vex_TComboBox : public vex_TDropDownBox {
public:
    std::string gDefText;  // shown while nothing is chosen
    std::string gText;
    TImagePtr gIcon;
    int gIconWidth = 0;  // width kept for icons; 0 = none
    int gIconY = 0;
    vex_TComboMenuPtr gMenu;

    int Render(float x, float y) override;

    virtual int SetIconWidth(int w);
    virtual int SetBoxText(const std::string& text);
    // Takes the chosen item into the box and posts GadgetSelect.
    virtual int UpdateCombo();
    virtual int AddItem(const std::string& text, int data, const vex_TObject& extra, const TImagePtr& icon);
    virtual int RemoveItem(int i);
    virtual int ClearItems();
    virtual int CountItems();
    virtual int SelectItem(int i);
    virtual int SelectData(int d);
    virtual int SelectedItem();
    virtual std::string SelectedText();
    virtual int SelectedData();
    virtual std::string GetText(int i);
    virtual int GetData(int i);
    virtual vex_TObject GetExtra(int i);
    virtual TImagePtr GetIcon(int i);
    virtual int GetIconY(int i);
    virtual int SetText(int i, const std::string& text);
    virtual int SetExtra(int i, const vex_TObject& x);
    virtual int SetData(int i, int d);
    virtual int SetIcon(int i, const TImagePtr& image);

    static vex_TComboBoxPtr Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                   int mw, int mh, int ih, const vex_TGadgetPtr& parent);
    static int RefreshSkin();
    static const vex_TSkinTiles& Skin();
    static TImagePtr Arrow();

protected:
    std::shared_ptr<vex_TDropDownPopup> Popup() const override;
};

class vex_TComboMenu : public vex_TDropDownPopup {
public:
    std::shared_ptr<vex_TTable> gTable;
    int gMaxH = 0;
    std::weak_ptr<vex_TComboBox> gCombo;  // weak: the box holds its menu

    int Render(float x, float y) override;
    int Refresh() override;
    int ProcessEvents() override;

    virtual int SetIconWidth(int w);
    virtual int AddItem(const std::string& text, int data, const vex_TObject& extra, const TImagePtr& icon);
    virtual int RemoveItem(int i);
    virtual int ClearItems();
    virtual int CountItems();
    virtual int SelectItem(int i);
    virtual int SelectedItem();
    virtual std::string SelectedText();
    virtual int SelectedData();
    virtual std::string GetText(int i);
    virtual int GetData(int i);
    virtual vex_TObject GetExtra(int i);
    virtual int SetText(int i, const std::string& text);
    virtual int SetExtra(int i, const vex_TObject& x);
    virtual int SetData(int i, int d);
    virtual int SetIcon(int i, const TImagePtr& image);
    int Deactivate() override;
    vex_TComboBoxPtr GetCombo() const { return gCombo.lock(); }

    static vex_TComboMenuPtr Create(const std::string& name, int x, int y, int w, int h, int ih,
                                    const vex_TComboBoxPtr& combo);
    static int RefreshSkin();
    static const vex_TSkinTiles& Skin();
};

// Null for an empty name.
vex_TComboBoxPtr CreateComboBox(const std::string& name, const std::string& text, int x, int y, int w, int h, int mw,
                                int mh, int ih, const vex_TGadgetPtr& parent);

// The layout elements "combobox" (mw, mh, ih, iconwidth) and "comboitem" (data), the item going to the
// combo box it stands in.
vex_TGadgetPtr CreateComboBoxElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                     const vex_TGadgetPtr& parent, TLayoutReader& element);
vex_TGadgetPtr CreateComboItemElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                      const vex_TGadgetPtr& parent, TLayoutReader& element);
