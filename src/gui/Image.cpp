// Image gadgets: placing the picture in its rectangle and drawing it.
#include "gui/Image.h"

#include "gui/GuiManager.h"
#include "platform/Files.h"
#include "platform/Log.h"

// The picture has two rectangles here: the requested one in gOx, gOy, gOw and gOh, and the drawn
// one in gX, gY, gW and gH. Refresh derives the second from the first, the fit, the alignments and
// the picture's size, and Render only reads the result. The setters store their value and run
// Refresh; code that writes those fields directly has to call it too.
int vex_TImage::Render(float x, float y)
{
    if (gHidden) return 0;
    ::SetColour(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    if (gImage) DrawImageRect(gImage, float(int(x + gX)), float(int(y + gY)), gW, gH);
    return vex_TGadget::Render(x, y);
}

int vex_TImage::SetDimensions(int w, int h)
{
    // Zero or less keeps the old side, so a caller can change the width alone by passing 0 for h.
    if (w > 0) gOw = w;
    if (h > 0) gOh = h;
    return Refresh();
}

int vex_TImage::Refresh()
{
    // Fit 1 copies the requested rectangle and ignores the alignments.
    if (gFit == 1) {
        gX = float(gOx);
        gY = float(gOy);
        gW = float(gOw);
        gH = float(gOh);
    } else if (gFit == 0) {
        // Without a picture the drawn size stays as it was, and the alignment below works with
        // that size.
        if (gImage) {
            gW = float(ImageWidth(gImage));
            gH = float(ImageHeight(gImage));
        }
        // With gOx 10, gOw 100 and a picture 40 wide, left gives 10, centre 10 + 50 - 20 = 40 and
        // right 110 - 40 = 70. A wider picture sticks out of the rectangle, as nothing here
        // shrinks it.
        switch (gXAlign) {
        case 0: gX = float(gOx); break;
        case 1: gX = float(gOx + gOw / 2) - gW / 2; break;
        case 2: gX = float(gOx + gOw) - gW; break;
        default: break;
        }
        switch (gYAlign) {
        case 0: gY = float(gOy); break;
        case 1: gY = float(gOy + gOh / 2) - gH / 2; break;
        case 2: gY = float(gOy + gOh) - gH; break;
        default: break;
        }
    }
    return 0;
}

int vex_TImage::SetFit(int f)
{
    gFit = f;
    return Refresh();
}

int vex_TImage::SetImage(const TImagePtr& image)
{
    gImage = image;
    return Refresh();
}

int vex_TImage::SetXAlign(int a)
{
    gXAlign = a;
    return Refresh();
}

int vex_TImage::SetYAlign(int a)
{
    gYAlign = a;
    return Refresh();
}

std::shared_ptr<vex_TImage> vex_TImage::Create(const std::string& name, const std::string& url, int x, int y, int w,
                                               int h, int fit, const vex_TGadgetPtr& parent)
{
    auto gadget = std::make_shared<vex_TImage>();
    if (!url.empty()) {
        // A missing file and a failed load both end as a null picture and one log line; the gadget
        // is still created.
        gadget->gImage = FileExists(url) ? LoadImage(url, IMAGE_FILTERED) : nullptr;
        if (!gadget->gImage) WriteLog("Image gadget " + name + ": picture could not be loaded: " + url, LOG_ERROR);
    }
    gadget->gURL = url;
    gadget->PopulateGadget(name, x, y, w, h, parent);
    // These must be set before Refresh, which overwrites the drawn rectangle from them.
    gadget->gOx = x;
    gadget->gOy = y;
    gadget->gOw = w;
    gadget->gOh = h;
    gadget->gFit = fit;
    gadget->Refresh();
    return gadget;
}

vex_TImagePtr CreateImageGadget(const std::string& name, const std::string& url, int x, int y, int w, int h, int fit,
                                const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TImage::Create(name, url, x, y, w, h, fit, parent);
}

vex_TGadgetPtr CreateImageElement(const std::string& name, int x, int y, int w, int h, const std::string&,
                                  const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    const std::string url = element.Attribute("url");
    // An empty url stays empty, so Create skips loading instead of trying the bare skin folder.
    const std::string path = url.empty() ? "" : vex_GUI::SkinFolder() + "/" + url;
    // Only the exact text "false" turns stretching off.
    const int fit = element.Attribute("fit") == "false" ? 0 : 1;
    vex_TImagePtr image = CreateImageGadget(name, path, x, y, w, h, fit, parent);
    if (!image) return nullptr;
    if (!element.Attribute("xalign").empty()) image->SetXAlign(element.IntAttribute("xalign"));
    if (!element.Attribute("yalign").empty()) image->SetYAlign(element.IntAttribute("yalign"));
    return image;
}
