// Gadgets of the GUI kit as the game code reaches them: position, size, hidden flag and text, found by
// their path of names.
#pragma once
#include <memory>
#include <string>

class vex_TGadget {
public:
    virtual ~vex_TGadget() = default;

    float gX = 0.0f;  // position and size relative to the parent
    float gY = 0.0f;
    float gW = 0.0f;
    float gH = 0.0f;
    int gHidden = 0;  // non-zero while hidden
    std::string gText;

    virtual void Hide();
    virtual void Show();
    virtual void PositionGadget(int x, int y);
    virtual void SetText(const std::string& text);
};

class vex_TLabel : public vex_TGadget {};

using vex_TGadgetPtr = std::shared_ptr<vex_TGadget>;

// The gadget named by a panel name and child names joined by "/"; null when a part is missing.
vex_TGadgetPtr GetGadgetByPath(const std::string& path);
