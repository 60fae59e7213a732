// Labels: a text word-wrapped to the label's width and aligned both ways, optionally on a filled background.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/Gadget.h"

class vex_TLabel : public vex_TGadget {
public:
    std::string gOrigText;
    std::vector<std::string> gText;  // the wrapped lines
    int gXAlign = 0;                 // 0 left, 1 centre, 2 right
    int gYAlign = 0;                 // 0 top, 1 middle, 2 bottom
    std::vector<int> gTX;            // offsets of each line inside the label
    std::vector<int> gTY;
    int gBackground = 0;  // a filled background, and the text kept 2 pixels from the edges

    int Render(float x, float y) override;
    int UpdateMouseDown(int x, int y) override;
    int Refresh() override;
    virtual int SetText(const std::string& text);
    virtual std::string GetText();
    virtual int SetXAlign(int align);
    virtual int SetYAlign(int align);
    virtual int SetBackground(int flag);

    static std::shared_ptr<vex_TLabel> Create(const std::string& name, const std::string& text, int x, int y, int w,
                                              int h, int xalign, int yalign, const vex_TGadgetPtr& parent);
};

using vex_TLabelPtr = std::shared_ptr<vex_TLabel>;

// Made also for an empty name.
vex_TLabelPtr CreateLabel(const std::string& name, const std::string& text, int x, int y, int w, int h, int xalign,
                          int yalign, const vex_TGadgetPtr& parent);
