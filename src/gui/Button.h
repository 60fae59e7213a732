// Buttons: skinned text buttons, image buttons and circular image buttons. A button posts GadgetAction while
// it is held and GadgetSelect when it is let go, may open a linked screen by itself, and may show a tooltip.
#pragma once
#include <memory>
#include <string>

#include "gui/Label.h"
#include "gui/Screen.h"
#include "gui/Skin.h"

class vex_TButton : public vex_TGadget {
public:
    vex_TLabelPtr gLabel;  // the text of a text button
    int gImgX = 0;         // where the picture is drawn, relative to the parent's top-left corner
    int gImgY = 0;
    int gCircle = 0;  // gX, gY are the centre and the pointer test is a circle
    int gRadius = 0;
    TImagePtr gButtonImage;
    int gBackground = 1;  // draw the button skin
    // Made current when the button is let go; weak, because the screen already holds the button's panel.
    std::weak_ptr<vex_TScreen> gLink;
    std::string gTip;

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    int SetTopLeft(int x, int y) override;
    int SetTextColour(int r, int g, int b, int i = 0, int j = 0) override;
    int SetFont(const std::string& name) override;
    int Refresh() override;
    virtual int SetText(const std::string& text);
    virtual int SetImage(const TImagePtr& image);
    virtual int LoadImage(const std::string& path);
    virtual int SetLink(const vex_TScreenPtr& screen);
    vex_TScreenPtr GetLink() const { return gLink.lock(); }
    virtual int SetNameLink(const std::string& name);
    virtual int SetBackground(int flag);

    static std::shared_ptr<vex_TButton> Create(const std::string& name, const std::string& text, int x, int y, int w,
                                               int h, const vex_TGadgetPtr& parent);
    static std::shared_ptr<vex_TButton> CreateImg(const std::string& name, const std::string& path, int x, int y,
                                                  int w, int h, const vex_TGadgetPtr& parent);
    static std::shared_ptr<vex_TButton> CreateCircle(const std::string& name, const std::string& path, int x, int y,
                                                     int r, const vex_TGadgetPtr& parent);
    static int RefreshSkin();
    static const vex_TSkinTiles& Skin();
    static TImagePtr Design();
    // Tooltips are shown while on; the game sets it from its options.
    static void SetTooltips(int on);
    static int Tooltips();
};

using vex_TButtonPtr = std::shared_ptr<vex_TButton>;

// Null for an empty name.
vex_TButtonPtr CreateButton(const std::string& name, const std::string& text, int x, int y, int w, int h,
                            const vex_TGadgetPtr& parent);
vex_TButtonPtr CreateImageButton(const std::string& name, const std::string& path, int x, int y, int w, int h,
                                 const vex_TGadgetPtr& parent);
vex_TButtonPtr CreateCircleButton(const std::string& name, const std::string& path, int x, int y, int r,
                                  const vex_TGadgetPtr& parent);
