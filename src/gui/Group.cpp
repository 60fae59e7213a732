// Groups of the GUI kit: laying the visible children out along both axes, and the group's layout element.
#include "gui/Group.h"

#include "gui/LayoutLoader.h"

namespace {

// Where the first child starts along one axis: the near edge, the middle or the far edge.
int StartOf(int align, float size)
{
    switch (align) {
    case 1: return int(size / 2);
    case 2: return int(size);
    default: return 0;
    }
}

// Back from the running position by the child's share: half of it when centred, all of it from the far edge.
int PlaceOf(int align, int position, float childSize)
{
    switch (align) {
    case 1: return int(float(position) - childSize / 2);
    case 2: return int(float(position) - childSize);
    default: return position;
    }
}

int NextOf(int align, int position, float childSize, int gap, float size)
{
    switch (align) {
    case 0: return int(float(position) + childSize + float(gap));
    case 1: return int(size / 2);
    default: return position - gap;
    }
}

}  // namespace

int vex_TGroup::Refresh()
{
    int cx = StartOf(gXAlign, gW);
    int cy = StartOf(gYAlign, gH);
    const std::vector<vex_TGadgetPtr> children = gChildren;
    for (const vex_TGadgetPtr& child : children) {
        if (child->gHidden) continue;
        cx = PlaceOf(gXAlign, cx, child->gW);
        cy = PlaceOf(gYAlign, cy, child->gH);
        child->SetTopLeft(cx, cy);
        cx = NextOf(gXAlign, cx, child->gW, gXGap, gW);
        cy = NextOf(gYAlign, cy, child->gH, gYGap, gH);
    }
    return 0;
}

int vex_TGroup::SetAlign(int x, int y)
{
    gXAlign = x;
    gYAlign = y;
    return 0;
}

int vex_TGroup::SetGap(int x, int y)
{
    gXGap = x;
    gYGap = y;
    return 0;
}

std::shared_ptr<vex_TGroup> vex_TGroup::Create(const std::string& name, int x, int y, int w, int h, int xalign,
                                               int yalign, const vex_TGadgetPtr& parent)
{
    auto group = std::make_shared<vex_TGroup>();
    group->PopulateGadget(name, x, y, w, h, parent);
    group->SetAlign(xalign, yalign);
    group->gRenderBoundaries = 0;
    group->SetChildEvents(1);
    return group;
}

vex_TGroupPtr CreateGroup(const std::string& name, int x, int y, int w, int h, int xalign, int yalign,
                          const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TGroup::Create(name, x, y, w, h, xalign, yalign, parent);
}

vex_TGadgetPtr CreateGroupElement(const std::string& name, int x, int y, int w, int h, const std::string&,
                                  const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    vex_TGroupPtr group = vex_TGroup::Create(name, x, y, w, h, element.IntAttribute("xalign"),
                                             element.IntAttribute("yalign"), parent);
    if (!element.Attribute("xgap").empty()) group->gXGap = element.IntAttribute("xgap");
    if (!element.Attribute("ygap").empty()) group->gYGap = element.IntAttribute("ygap");
    return group;
}
