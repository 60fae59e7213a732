// Check boxes: a ticked flag with a caption beside the box, toggled by a click.
#pragma once
#include <memory>
#include <string>

#include "gui/Gadget.h"
#include "gui/LayoutLoader.h"
#include "platform/Draw2D.h"

class vex_TCheckBox : public vex_TGadget {
public:
    static constexpr int LEFT_ALIGN = 0;   // the box at the anchor, the caption to its right
    static constexpr int RIGHT_ALIGN = 1;  // the box ends at the anchor, the caption left of it

    int gTicked = 0;
    std::string gText;
    int gCapX = 0;  // caption x in the parent's coordinates
    int gImgX = 0;  // box x in the parent's coordinates
    int gAlign = LEFT_ALIGN;
    int gOrigX = 0;  // the anchor

    int Render(float x, float y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    int PositionGadget(int x, int y) override;
    int MoveGadget(int dx, int dy) override;
    int Refresh() override;
    virtual int SetAlign(int a);
    virtual int SetText(const std::string& text);
    virtual int Toggle();
    // No event.
    virtual int SetState(int v);
    virtual int GetState();

    static std::shared_ptr<vex_TCheckBox> Create(const std::string& name, const std::string& text, int x, int y,
                                                 int align, const vex_TGadgetPtr& parent);
    static int RefreshSkin();
    // Frame 0 clear, frame 1 ticked.
    static TImagePtr BoxImage();
};

using vex_TCheckBoxPtr = std::shared_ptr<vex_TCheckBox>;

// Null for an empty name.
vex_TCheckBoxPtr CreateCheckBox(const std::string& name, const std::string& text, int x, int y, int align,
                                const vex_TGadgetPtr& parent);
// The layout element "checkbox": align, checked="true".
vex_TGadgetPtr CreateCheckBoxElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                     const vex_TGadgetPtr& parent, TLayoutReader& element);
