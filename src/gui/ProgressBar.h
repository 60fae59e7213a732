// Progress bars: a percentage drawn as a coloured fill in a skinned frame, with a centred caption.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "gui/Gadget.h"
#include "gui/LayoutLoader.h"
#include "gui/Skin.h"

class vex_TProgressBar : public vex_TGadget {
public:
    int gCapX = 0;  // caption x in the parent's coordinates
    // Hides the gadget's one colour: [0] the frame and the empty part, [1] the fill.
    std::array<vex_TColour, 2> gColour{{{255, 255, 255}, {255, 0, 0}}};
    int gValue = 0;  // percent
    std::string gText;

    int Render(float x, float y) override;
    int SetColour(int r, int g, int b, int i = 0, int j = 0) override;
    int HexColour(const std::string& hex, int i = 0, int j = 0) override;
    int Refresh() override;
    // Only the text colour: a bar keeps its frame and fill colours.
    int ApplySchemeColours(const std::string& gadgetColour, const std::string& textColour, float panelAlpha) override;
    virtual int SetText(const std::string& text);
    virtual int SetValue(int v);
    virtual int GetValue();

    static std::shared_ptr<vex_TProgressBar> Create(const std::string& name, const std::string& text, int x, int y,
                                                    int w, int h, const vex_TGadgetPtr& parent);
    static int RefreshSkin();
    static const vex_TSkinTiles& Skin();
    static TImagePtr Design();
};

using vex_TProgressBarPtr = std::shared_ptr<vex_TProgressBar>;

// Null for an empty name.
vex_TProgressBarPtr CreateProgressBar(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                      const vex_TGadgetPtr& parent);
// The layout element "progressbar": value (always applied), fillcolour.
vex_TGadgetPtr CreateProgressBarElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                        const vex_TGadgetPtr& parent, TLayoutReader& element);
