// Text fields: the one-line text entry with its blinking caret, editing keys, click-to-place caret,
// horizontal scroll and optional search icon, reporting the finished entry as GadgetAction.
#pragma once
#include <memory>
#include <string>

#include "gui/Gadget.h"
#include "gui/LayoutLoader.h"
#include "gui/Skin.h"

class vex_TTextField : public vex_TGadget {
public:
    static constexpr int IDLE_MODE = 0;
    static constexpr int INPUT_MODE = 1;
    static constexpr int DIA_NONE = 0;
    static constexpr int DIA_GRAVE = 1;
    static constexpr int DIA_ACUTE = 2;
    static constexpr int DIA_CIRCUMFLEX = 3;
    static constexpr int DIA_UMLAUT = 4;
    static constexpr int DIA_TILDE = 5;

    int gMillisecs = 0;  // clock of the last edit or click; the caret blinks from it
    std::string gText;   // UTF-8; indices below count characters, not bytes
    int gMode = IDLE_MODE;
    int gCursor = 0;  // characters before the caret
    int gCX = 0;      // pixel width of the text before the caret
    int gTX = 0;      // horizontal scroll of the text, 0 or negative
    int gDiacritic = DIA_NONE;
    int gSearch = 0;  // the search icon is shown and a click on it finishes the entry

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    int Refresh() override;

    virtual int SetText(const std::string& text);
    virtual std::string GetText() const;
    virtual int TextBackspace();
    virtual int TextDelete();
    virtual int RemoveText(int from, int to);
    virtual int SetCursor(int index);
    // px is relative to the parent's absolute x.
    virtual int SetMouseCursor(int px);
    // Ends input mode and finishes the entry.
    virtual int Deactivate();

    // Characters in the text.
    int TextLength() const;

    static std::shared_ptr<vex_TTextField> Create(const std::string& name, const std::string& text, int x, int y,
                                                  int w, int h, int search, const vex_TGadgetPtr& parent);
    static int RefreshSkin();
    static const vex_TSkinTiles& Skin();
    static TImagePtr SearchIcon();
};

using vex_TTextFieldPtr = std::shared_ptr<vex_TTextField>;

// Null for an empty name.
vex_TTextFieldPtr CreateTextField(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                  int search, const vex_TGadgetPtr& parent);

// The layout element "textfield": attribute search "true" shows the search icon.
vex_TGadgetPtr CreateTextFieldElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                      const vex_TGadgetPtr& parent, TLayoutReader& element);
