// Panels: the skinned, optionally bordered root of every gadget tree, registered with the kit by name,
// listed by screens or opened as pop-ups; a panel decides whether its gadgets get the mouse in a frame.
#pragma once
#include <memory>
#include <string>

#include "gui/Gadget.h"
#include "gui/Skin.h"

class vex_TPanel : public vex_TGadget {
public:
    int gBackground = 1;  // draw the skin
    int gBorder = 1;      // draw the skin with its border (else only the centre tile, stretched)

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    int BackgroundOn();
    int BackgroundOff();
    int BorderOn();
    int BorderOff();

    // A panel registered with the kit's panel list.
    static std::shared_ptr<vex_TPanel> Create(const std::string& name, int x, int y, int w, int h,
                                              const vex_TGadgetPtr& parent);
    static int RefreshSkin();
    static const vex_TSkinTiles& Skin();
};

using vex_TPanelPtr = std::shared_ptr<vex_TPanel>;

// Null for an empty name.
vex_TPanelPtr CreatePanel(const std::string& name, int x, int y, int w, int h, const vex_TGadgetPtr& parent);
