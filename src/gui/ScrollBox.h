// Scroll boxes: a container whose children are moved under one or two scroll bars and clipped to its
// rectangle; made by code only.
#pragma once
#include <memory>
#include <string>

#include "gui/Gadget.h"
#include "gui/ScrollBar.h"

class vex_TScrollBox : public vex_TGadget {
public:
    static constexpr int V_SCROLL = 1;
    static constexpr int H_SCROLL = 2;
    static constexpr int B_SCROLL = 3;

    int gOX = 0;  // the children's offset: minus the bars' values
    int gOY = 0;
    int gBackground = 1;  // 0 none, 1 outline, 2 filled
    vex_TScrollBarPtr gHScroll;  // siblings of the box under the same parent
    vex_TScrollBarPtr gVScroll;

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    virtual int SetBackground(int mode);
    // horizontal 1: the horizontal bar, else the vertical one; a bar the box lacks is skipped.
    virtual int SetScrollColour(int r, int g, int b, int horizontal);
    virtual int HexScrollColour(const std::string& hex, int horizontal);
    virtual int SetScrollAlpha(float alpha, int horizontal);

    static std::shared_ptr<vex_TScrollBox> Create(const std::string& name, int x, int y, int w, int h, int type,
                                                  int contentWidth, int contentHeight, const vex_TGadgetPtr& parent);
};

using vex_TScrollBoxPtr = std::shared_ptr<vex_TScrollBox>;

// Null for an empty name.
vex_TScrollBoxPtr CreateScrollBox(const std::string& name, int x, int y, int w, int h, int type, int contentWidth,
                                  int contentHeight, const vex_TGadgetPtr& parent);
