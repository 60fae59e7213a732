// Groups of the GUI kit: a gadget that lines its visible children up in a row or a column inside its own
// rectangle.
#pragma once
#include <memory>
#include <string>

#include "gui/Gadget.h"

class TLayoutReader;

class vex_TGroup : public vex_TGadget {
public:
    int gXAlign = 0;  // 0 left, 1 centre, 2 right
    int gYAlign = 0;  // 0 top, 1 centre, 2 bottom
    int gXGap = 5;    // between neighbours with alignment 0 or 2
    int gYGap = 5;

    int Refresh() override;
    // Neither setter lays the children out again.
    virtual int SetAlign(int x, int y);
    virtual int SetGap(int x, int y);

    static std::shared_ptr<vex_TGroup> Create(const std::string& name, int x, int y, int w, int h, int xalign,
                                              int yalign, const vex_TGadgetPtr& parent);
};

using vex_TGroupPtr = std::shared_ptr<vex_TGroup>;

// Null for an empty name.
vex_TGroupPtr CreateGroup(const std::string& name, int x, int y, int w, int h, int xalign, int yalign,
                          const vex_TGadgetPtr& parent);

// The layout element "group".
vex_TGadgetPtr CreateGroupElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                  const vex_TGadgetPtr& parent, TLayoutReader& element);
