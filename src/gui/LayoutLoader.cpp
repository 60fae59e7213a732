// The layout loader: the streaming read of the font list, panel files and screen files, the registry of
// element kinds, and the screen links of buttons.
#include "gui/LayoutLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <libxml/xmlreader.h>

#include "base/Localisation.h"
#include "gui/Button.h"
#include "gui/Canvas.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/DatePanel.h"
#include "gui/Group.h"
#include "gui/GuiManager.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Screen.h"
#include "gui/ScrollBar.h"
#include "gui/SearchPanel.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// No network access and no entity expansion: layouts are data and may not reach beyond their own text.
// Parse errors are reported by our own log line, not libxml2's.
const int kReaderOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// xmlTextReaderNodeType returns a plain int, so the two node kinds tested here are held as ints
// too.
const int kNodeElement = XML_READER_TYPE_ELEMENT;
const int kNodeEndElement = XML_READER_TYPE_END_ELEMENT;

// Kinds stay in registration order, the order in which ReadGadgetTree tries them. Links gather
// while panel files are read and are emptied by vex_Link::CreateAll.
struct TLayoutState {
    std::vector<std::shared_ptr<TGadgetType>> types;
    std::vector<vex_Link> links;
};

// The state is built at the first call, so a kind can be registered even during static
// initialisation, whatever order the source files start in.
TLayoutState& Layouts()
{
    static TLayoutState state;
    return state;
}

// TLayoutReader keeps the reader as void*, which spares its header from including libxml2; this
// cast is the way back.
xmlTextReaderPtr AsReader(void* reader) { return static_cast<xmlTextReaderPtr>(reader); }

// Opens a layout file by its full path; the working folder is never changed.
xmlTextReaderPtr OpenReader(const std::string& path)
{
    // The result is null when the file can't be opened. Otherwise the caller owns the reader and
    // must release it with xmlFreeTextReader.
    return xmlReaderForFile(ResolvePath(path).c_str(), nullptr, kReaderOptions);
}

// The local name has no namespace prefix: both "panel" and "ui:panel" give "panel".
std::string LocalName(xmlTextReaderPtr reader)
{
    const xmlChar* name = xmlTextReaderConstLocalName(reader);
    return name ? reinterpret_cast<const char*>(name) : "";
}

// The result is that of xmlTextReaderRead: 1 for a node, 0 for the normal end of the file,
// negative for a parse error. Only the last is logged.
void ReportBadFile(int result, const std::string& path)
{
    if (result < 0) WriteLog("Layout file is not well-formed: " + path, LOG_ERROR);
}

// Attributes every gadget takes after its creator made it.
void ApplyCommonAttributes(const vex_TGadgetPtr& gadget, const TLayoutReader& element)
{
    // A missing attribute and an empty one both read as "", and both leave what the creator set.
    std::string value;
    if (!(value = element.Attribute("colour")).empty()) gadget->HexColour(value, 0, 0);
    if (!(value = element.Attribute("textcolour")).empty()) gadget->HexTextColour(value, 0, 0);
    // The text is tested, not the number: alpha="0" must be applied, while a missing alpha would
    // also read as 0.
    if (!(value = element.Attribute("alpha")).empty()) gadget->SetAlpha(element.FloatAttribute("alpha"), 0, 0);
    if (!(value = element.Attribute("textalpha")).empty())
        gadget->SetTextAlpha(element.FloatAttribute("textalpha"), 0, 0);
    if (element.Attribute("hide") == "true") gadget->Hide();
    if (!(value = element.Attribute("font")).empty()) gadget->SetFont(value);
}

// Reads elements until the end tag of the element that holds them; each becomes a child of parent.
// Returns the reader's last result.
int ReadGadgetTree(const vex_TGadgetPtr& parent, xmlTextReaderPtr reader)
{
    // This first read steps off the holder's start tag, or, at the top of a file, onto the first
    // node. An element written as an open and close tag with nothing between lands on its end tag
    // at once and returns 1.
    int result = xmlTextReaderRead(reader);
    if (result != 1) {
        GuiDebugLog("Problem: VAL = " + std::to_string(result));
        return result;
    }
    while (xmlTextReaderNodeType(reader) != kNodeEndElement) {
        if (xmlTextReaderNodeType(reader) == kNodeElement) {
            // The wrapper holds no copy of the element; it asks the reader about the current node.
            // All attributes must therefore be read before the reader moves on to the children,
            // and a creator must leave the reader where it is.
            TLayoutReader element(reader);
            const std::string kind = LocalName(reader);
            const std::string name = element.Attribute("name");
            const int x = element.IntAttribute("x"), y = element.IntAttribute("y");
            const int w = element.IntAttribute("w"), h = element.IntAttribute("h");
            std::string text = element.Attribute("text");
            if (!text.empty()) text = GetLocaleText(text, "");
            vex_TGadgetPtr gadget;
            // The search goes on after a match, so with two kinds of one name both creators run
            // and the later result replaces the earlier one, even by null. A creator must not
            // register kinds: the vector could move under this loop.
            for (const auto& type : Layouts().types)
                if (type->gName == kind && type->fFunction)
                    gadget = type->fFunction(name, x, y, w, h, text, parent, element);
            if (gadget) {
                ApplyCommonAttributes(gadget, element);
                GuiDebugLog("Created gadget: " + gadget->gName);
            }
            // An element like <label/> has no end tag of its own. Going down into it would take
            // the holder's end tag for the child's and shift every level above.
            if (!xmlTextReaderIsEmptyElement(reader)) {
                result = ReadGadgetTree(gadget, reader);
                // An error or the end of the file unwinds all levels at once; gadgets already made
                // stay.
                if (result != 1) return result;
            }
        }
        // After a nested call the reader stands on the child's end tag. Reading past it here keeps
        // the loop condition from taking it for the holder's.
        result = xmlTextReaderRead(reader);
        if (result != 1) return result;
    }
    return result;
}

// Every file ending exactly in ".xml" below the folder, sub-folders included, in the platform's order.
void WalkFolder(const std::string& folder, void (*load)(const std::string&))
{
    for (const std::string& entry : ReadDir(folder)) {
        const std::string path = folder + "/" + entry;
        // Folders are tested first, so a folder named "old.xml" is walked and not parsed.
        if (FileType(path) == FILETYPE_DIR) WalkFolder(path, load);
        else if (ExtractExt(entry) == "xml") load(path);
    }
}

// Background and border start switched on in vex_TPanel, so just the exact text "false" has an
// effect. A panel has no caption, hence the unnamed text parameter.
vex_TGadgetPtr CreatePanelElement(const std::string& name, int x, int y, int w, int h, const std::string&,
                                  const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    vex_TPanelPtr panel = CreatePanel(name, x, y, w, h, parent);
    // CreatePanel returns null for an empty name; the elements inside are then built without a
    // parent.
    if (!panel) return nullptr;
    if (element.Attribute("border") == "false") panel->BorderOff();
    if (element.Attribute("background") == "false") panel->BackgroundOff();
    return panel;
}

vex_TGadgetPtr CreateButtonElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                   const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    vex_TButtonPtr button = CreateButton(name, text, x, y, w, h, parent);
    if (!button) return nullptr;
    const std::string link = element.Attribute("link");
    // The link is only recorded here: panels load before screens, so the named screen can't be
    // looked up yet.
    if (!link.empty()) vex_Link::Add(button, link);
    return button;
}

vex_TGadgetPtr CreateImageButtonElement(const std::string& name, int x, int y, int w, int h, const std::string&,
                                        const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    // The picture's path is used as written: relative to the program folder, not the skin folder.
    const std::string url = element.Attribute("url");
    // This flag is "1", unlike the "true" and "false" of the others. A circle takes its size from
    // radius and ignores w and h.
    if (element.Attribute("circle") == "1")
        return CreateCircleButton(name, url, x, y, element.IntAttribute("radius"), parent);
    return CreateImageButton(name, url, x, y, w, h, parent);
}

// No null test is needed, because CreateLabel makes a label for an empty name too. Missing
// alignments read as 0: left and top.
vex_TGadgetPtr CreateLabelElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                  const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    vex_TLabelPtr label = CreateLabel(name, text, x, y, w, h, element.IntAttribute("xalign"),
                                      element.IntAttribute("yalign"), parent);
    if (element.Attribute("background") == "true") label->SetBackground(1);
    return label;
}

}  // namespace

// libxml2 allocates the value for the caller, so it is copied and then released with xmlFree. The
// null test comes first, since a std::string can't be built from null.
std::string TLayoutReader::Attribute(const std::string& name) const
{
    xmlChar* value = xmlTextReaderGetAttribute(AsReader(m_Reader), reinterpret_cast<const xmlChar*>(name.c_str()));
    if (!value) return "";
    std::string text = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
}

// Tells a missing attribute from an empty one, which Attribute can't: for value="" this is true.
bool TLayoutReader::HasAttribute(const std::string& name) const
{
    xmlChar* value = xmlTextReaderGetAttribute(AsReader(m_Reader), reinterpret_cast<const xmlChar*>(name.c_str()));
    if (!value) return false;
    xmlFree(value);
    return true;
}

int TLayoutReader::IntAttribute(const std::string& name) const
{
    const std::string text = Attribute(name);
    // No screen needs more; the kit's sums of positions and sizes then cannot overflow.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // "250000" becomes 100000, "-12px" becomes -12 and "wide" becomes 0. Text too long for a long
    // is held at its limit by strtol and then cut here as well.
    return value > kLayoutNumberLimit ? kLayoutNumberLimit : value < -kLayoutNumberLimit ? -kLayoutNumberLimit : int(value);
}

float TLayoutReader::FloatAttribute(const std::string& name) const
{
    const float value = std::strtof(Attribute(name).c_str(), nullptr);
    // Finiteness is tested before the clamp, as clamping would let NaN through. So "1e50", which
    // overflows to infinity, gives 0, while "250000" gives 100000.
    return std::isfinite(value) ? std::clamp(value, -float(kLayoutNumberLimit), float(kLayoutNumberLimit)) : 0.0f;
}

// Neither an empty nor a repeated name is refused here; RegisterGadgetType filters the empty ones.
std::shared_ptr<TGadgetType> TGadgetType::Create(const std::string& name, const vex_TGadgetCreator& creator)
{
    auto type = std::make_shared<TGadgetType>();
    type->gName = name;
    type->fFunction = creator;
    Layouts().types.push_back(type);
    return type;
}

// The record shares ownership of the button and so keeps it alive until CreateAll or
// ResetGuiLayouts drops it.
void vex_Link::Add(const vex_TGadgetPtr& gadget, const std::string& screen)
{
    Layouts().links.push_back(vex_Link{gadget, screen});
}

// Gadgets that are not a vex_TButton fail the cast and are passed over. Clearing the list releases
// the buttons and stops a later load from connecting the same ones again.
void vex_Link::CreateAll()
{
    for (const vex_Link& link : Layouts().links)
        if (auto button = std::dynamic_pointer_cast<vex_TButton>(link.gadget)) button->SetNameLink(link.screen);
    Layouts().links.clear();
}

void InitGuiLayoutModule()
{
    // The flag outlives ResetGuiLayouts, so the libraries are started once per process. Element
    // kinds are not registered here; that is a separate call.
    static bool started = false;
    if (started) return;
    started = true;
    InitGuiKitModule();
    xmlInitParser();
}

// Must run before panel files are read, or their elements make no gadgets. A second run without
// ResetGuiLayouts in between would enter each kind twice, and each element would then make two
// gadgets.
void RegisterGadgetTypes()
{
    RegisterGadgetType("panel", CreatePanelElement);
    RegisterGadgetType("button", CreateButtonElement);
    RegisterGadgetType("imagebutton", CreateImageButtonElement);
    RegisterGadgetType("textfield", CreateTextFieldElement);
    RegisterGadgetType("scrollbar", CreateScrollBarElement);
    RegisterGadgetType("label", CreateLabelElement);
    RegisterGadgetType("checkbox", CreateCheckBoxElement);
    RegisterGadgetType("progressbar", CreateProgressBarElement);
    RegisterGadgetType("combobox", CreateComboBoxElement);
    RegisterGadgetType("comboitem", CreateComboItemElement);
    RegisterGadgetType("image", CreateImageElement);
    RegisterGadgetType("table", CreateTableElement);
    RegisterGadgetType("tablecolumn", CreateTableColumnElement);
    RegisterGadgetType("searchbox", CreateSearchBoxElement);
    RegisterGadgetType("canvas", CreateCanvasElement);
    RegisterGadgetType("date", CreateDateElement);
    RegisterGadgetType("slider", CreateSliderElement);
    RegisterGadgetType("group", CreateGroupElement);
}

void RegisterGadgetType(const std::string& name, const vex_TGadgetCreator& creator)
{
    if (!name.empty()) TGadgetType::Create(name, creator);
}

// This is the live registry, not a copy: registering a kind may invalidate iterators into it.
const std::vector<std::shared_ptr<TGadgetType>>& GadgetTypes() { return Layouts().types; }

// Gadgets ask for fonts by name while panels are read, and screens look up panels by name, so each
// step needs the one before it.
void LoadGuiLayouts()
{
    LoadGuiFonts();
    LoadGuiPanels();
    LoadGuiScreens();
}

void LoadGuiFonts()
{
    const std::string path = vex_GUI::SkinFolder() + "/Fonts/Fonts.xml";
    // A skin without a font list is accepted silently.
    if (!FileExists(path)) return;
    xmlTextReaderPtr reader = OpenReader(path);
    if (!reader) return;
    GuiDebugLog("Parsing file: " + path);
    int result;
    // The first end tag ends the list, so the fonts must be empty elements.
    while ((result = xmlTextReaderRead(reader)) == 1 && xmlTextReaderNodeType(reader) != kNodeEndElement) {
        // Nodes of other kinds, the enclosing root element included, are stepped over; the fonts
        // inside it simply come as the next nodes.
        if (xmlTextReaderNodeType(reader) != kNodeElement || LocalName(reader) != "font") continue;
        TLayoutReader element(reader);
        const std::string name = element.Attribute("name");
        // A font without a name is skipped, and a missing size is passed on as 0.
        if (!name.empty()) AddGuiFont(name, element.Attribute("url"), element.IntAttribute("size"));
    }
    ReportBadFile(result, path);
    xmlFreeTextReader(reader);
}

void LoadGuiPanels() { WalkFolder(vex_GUI::SkinFolder() + "/Panels", LoadGuiPanelFile); }

void LoadGuiScreens()
{
    WalkFolder(vex_GUI::SkinFolder() + "/Screens", LoadGuiScreenFile);
    // Done after the last screen file, so a button may name a screen from whichever file.
    vex_Link::CreateAll();
}

void LoadGuiPanelFile(const std::string& path)
{
    xmlTextReaderPtr reader = OpenReader(path);
    if (!reader) return;
    GuiDebugLog("Parsing file: " + path);
    // A null parent makes the outermost elements roots. The tree isn't kept here because
    // CreatePanel registers each panel with vex_GUI. A well-formed file ends with 0, which is not
    // reported.
    ReportBadFile(ReadGadgetTree(nullptr, reader), path);
    xmlFreeTextReader(reader);
}

void LoadGuiScreenFile(const std::string& path)
{
    xmlTextReaderPtr reader = OpenReader(path);
    if (!reader) return;
    GuiDebugLog("Parsing file: " + path);
    int result = xmlTextReaderRead(reader);
    const std::string name = result == 1 ? TLayoutReader(reader).Attribute("name") : "";
    // The very first node must be a named screen element. Even a comment ahead of it makes the
    // file be skipped, and without a log line unless the read itself failed.
    if (result != 1 || xmlTextReaderNodeType(reader) != kNodeElement || LocalName(reader) != "screen" ||
        name.empty()) {
        ReportBadFile(result, path);
        xmlFreeTextReader(reader);
        return;
    }
    vex_TScreenPtr screen = CreateScreen(name, TLayoutReader(reader).Attribute("family"));
    // As in the font list, the first end tag ends the loop, so the panel references must be empty
    // elements.
    while ((result = xmlTextReaderRead(reader)) == 1 && xmlTextReaderNodeType(reader) != kNodeEndElement) {
        if (xmlTextReaderNodeType(reader) != kNodeElement || LocalName(reader) != "panel") continue;
        // The element refers to a loaded panel and makes none; a name that isn't found is skipped.
        // File order becomes drawing order, so the last panel lies on top and gets the mouse
        // first.
        if (vex_TPanelPtr panel = vex_GUI::GetPanel(TLayoutReader(reader).Attribute("name")))
            screen->AddPanel(panel);
    }
    ReportBadFile(result, path);
    xmlFreeTextReader(reader);
}

// Fonts, panels and screens already made are left alone.
void ResetGuiLayouts()
{
    Layouts().types.clear();
    Layouts().links.clear();
}
