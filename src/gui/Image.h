// Image gadgets: one picture, stretched to the gadget's rectangle or at its own size aligned inside it.
#pragma once
#include <memory>
#include <string>

#include "gui/Gadget.h"
#include "gui/LayoutLoader.h"
#include "platform/Draw2D.h"

class vex_TImage : public vex_TGadget {
public:
    TImagePtr gImage;
    std::string gURL;  // where the picture was loaded from
    int gXAlign = 0;   // 0 left, 1 centre, 2 right
    int gYAlign = 0;   // 0 top, 1 middle, 2 bottom
    int gFit = 1;      // 1 stretched to the rectangle, 0 its own size, aligned
    // The rectangle given at creation, in the parent's coordinates.
    int gOx = 0;
    int gOy = 0;
    int gOw = 0;
    int gOh = 0;

    int Render(float x, float y) override;
    // A positive w or h replaces that side of the rectangle.
    int SetDimensions(int w, int h) override;
    int Refresh() override;
    virtual int SetFit(int f);
    virtual int SetImage(const TImagePtr& image);
    virtual int SetXAlign(int a);
    virtual int SetYAlign(int a);

    static std::shared_ptr<vex_TImage> Create(const std::string& name, const std::string& url, int x, int y, int w,
                                              int h, int fit, const vex_TGadgetPtr& parent);
};

using vex_TImagePtr = std::shared_ptr<vex_TImage>;

// Null for an empty name.
vex_TImagePtr CreateImageGadget(const std::string& name, const std::string& url, int x, int y, int w, int h, int fit,
                                const vex_TGadgetPtr& parent);
// The layout element "image": url under the skin folder, fit, xalign, yalign.
vex_TGadgetPtr CreateImageElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                  const vex_TGadgetPtr& parent, TLayoutReader& element);
