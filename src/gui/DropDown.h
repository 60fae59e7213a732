// Drop-down gadgets (combo boxes, search boxes): the closed box, which opens its pop-up when clicked, and the
// pop-up, which a press outside its children closes without a choice.
#pragma once
#include <memory>

#include "gui/Gadget.h"
#include "gui/Skin.h"

class vex_TDropDownPopup;

class vex_TDropDownBox : public vex_TGadget {
public:
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    // Opens the pop-up at the box's left edge, just below the box or above it near the screen's bottom.
    int UpdateMouseRelease(int x, int y) override;

    // Activates the pop-up at (x, y) and posts GadgetOpen with it.
    virtual int Open(int x, int y);
    // Hides and deactivates the pop-up.
    virtual int Close();

protected:
    // The box's pop-up; null without one.
    virtual std::shared_ptr<vex_TDropDownPopup> Popup() const = 0;
};

class vex_TDropDownPopup : public vex_TGadget {
public:
    int Update(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;

    // Takes the children's events: a choice closes the pop-up.
    virtual int ProcessEvents() = 0;
    // Shows the pop-up at (x, y) as the active gadget and posts GadgetOpen.
    virtual int Activate(int x, int y);
    // Gives up being the active gadget and posts GadgetClose.
    virtual int Deactivate() = 0;

protected:
    // The pop-up's nine-sliced frame in its colour and alpha at its place relative to (x, y).
    void DrawFrame(const vex_TSkinTiles& tiles, int tile, float x, float y) const;
};
