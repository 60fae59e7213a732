// The layout loader: builds every panel and screen from the XML files of the skin folder (the font list,
// the panel files, the screen files), through a registry of element kinds, each with the creator that makes
// its gadget from the element's attributes; then connects buttons to the screens they open.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Gadget.h"

// The largest size of any number a layout file gives.
constexpr int kLayoutNumberLimit = 100000;

// The XML reader positioned on the element a creator is making a gadget for.
class TLayoutReader {
public:
    explicit TLayoutReader(void* reader) : m_Reader(reader) {}
    // The attribute's text; "" when missing.
    std::string Attribute(const std::string& name) const;
    bool HasAttribute(const std::string& name) const;
    // The attribute's leading number, limited to -kLayoutNumberLimit..kLayoutNumberLimit; 0 when missing or
    // not a number.
    int IntAttribute(const std::string& name) const;
    // Limited the same way; 0 when not finite.
    float FloatAttribute(const std::string& name) const;

private:
    void* m_Reader;  // the libxml2 text reader
};

// Makes the gadget of one element: name, x, y, w, h, the translated text, the parent (null at the top of a
// file or below an element that made none) and the reader on the element. Null when it makes none.
using vex_TGadgetCreator = std::function<vex_TGadgetPtr(const std::string& name, int x, int y, int w, int h,
                                                        const std::string& text, const vex_TGadgetPtr& parent,
                                                        TLayoutReader& reader)>;

// One element kind of the layout files.
class TGadgetType {
public:
    std::string gName;  // the element name, matched exactly
    vex_TGadgetCreator fFunction;

    // Appends the kind to the registry.
    static std::shared_ptr<TGadgetType> Create(const std::string& name, const vex_TGadgetCreator& creator);
};

// A button that names the screen it opens, kept until every screen exists.
class vex_Link {
public:
    vex_TGadgetPtr gadget;
    std::string screen;

    static void Add(const vex_TGadgetPtr& gadget, const std::string& screen);
    // Connects every recorded button to its screen and forgets the links.
    static void CreateAll();
};

void InitGuiLayoutModule();
// Registers the element kinds of the kit, in order.
void RegisterGadgetTypes();
// One kind more; an empty name is ignored. Every kind of the same name makes a gadget; the last one counts.
void RegisterGadgetType(const std::string& name, const vex_TGadgetCreator& creator);
const std::vector<std::shared_ptr<TGadgetType>>& GadgetTypes();

// Fonts, then panels, then screens and their links.
void LoadGuiLayouts();
void LoadGuiFonts();
void LoadGuiPanels();
void LoadGuiScreens();
// One panel file or screen file, by its full path.
void LoadGuiPanelFile(const std::string& path);
void LoadGuiScreenFile(const std::string& path);

// No kinds and no links, as before start-up. For tests.
void ResetGuiLayouts();
