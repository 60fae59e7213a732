// Text fields: skin, drawing with the caret, the editing keys and typed characters, the caret placed by a
// click, the scroll that keeps the caret in view, and the finished entry.
#include "gui/TextField.h"

#include <algorithm>

#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/SearchPanel.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

namespace {

// Runs a one-line entry from the first click to the finished text. A mouse press puts the field in
// input mode and places the caret; while that mode lasts, Update reads keys and typed characters
// and edits gText at gCursor. Caret moves go through Refresh, which turns the character index into
// the pixel offsets gCX and gTX that Render draws from. Deactivate ends the mode and hands the
// text on, while a release outside the field just ends the mode. Positions count characters, so
// ByteOffset translates them before the UTF-8 text is cut or inserted into.
const int kTile = 5;

struct TTextFieldSkin {
    vex_TSkinTiles tiles;
    TImagePtr searchIcon;
};

// All fields share this one skin. It is built on the first call and stays empty until RefreshSkin
// fills it.
TTextFieldSkin& TextFieldSkin()
{
    static TTextFieldSkin skin;
    return skin;
}

// UTF-8 bytes of the form 10xxxxxx continue a character, so counting the other bytes counts
// characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte position of the character with this index; the text's size past its end.
size_t ByteOffset(const std::string& text, int chars)
{
    // For "aéb", four bytes long, index 2 gives 3: one byte for a, then two for é. A negative
    // index gives 0.
    size_t at = 0;
    for (int n = 0; n < chars && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && IsContinuationByte(text[at])) ++at;
    }
    return at;
}

// The size of the code decides between one and four bytes: 0xE9 becomes C3 A9. Codes from 0x110000
// up, and negative ones once read as unsigned, give an empty string.
std::string EncodeUtf8(int code)
{
    std::string out;
    const auto c = static_cast<unsigned>(code);
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// Pixel width of the first chars characters in the gadget's font.
int PrefixWidth(const std::string& text, int chars) { return TextWidth(text.substr(0, ByteOffset(text, chars))); }

}  // namespace

int vex_TTextField::Render(float x, float y)
{
    if (gHidden) return 0;
    const int bx = int(x + gX), by = int(y + gY);
    const float w = gW, h = gH;
    ::SetColour(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    DrawNineSlice(TextFieldSkin().tiles, kTile, float(bx), float(by), w, h);
    vex_State::Push();
    ::SetColour(gTextColour[0], gTextColour[1], gTextColour[2]);
    if (gSearch) {
        if (const TImagePtr& icon = TextFieldSkin().searchIcon)
            DrawImage(icon, float(bx) + w - 16, float(by) + (h - 2) / 2 - 4);
        // The clip ends 18 pixels before the right edge, so long text can't run under the icon.
        // The icon is drawn first because this clip would cut it off.
        SetClippedViewport(bx + 2, by + 2, int(w - 20), int(h - 4));
    } else {
        SetClippedViewport(bx + 2, by + 2, int(w - 4), int(h - 4));
    }
    SetImageFont(gFont);
    DrawText(gText, float(bx + gTX + 2), float(by + 3));
    const int elapsed = MilliSecs() - gMillisecs;
    // The caret shows for the first half of each second since the last edit or click. Adding 1000
    // keeps the phase in 0 to 999 even if the clock has wrapped: an elapsed time of -300 gives
    // 700, so hidden.
    if (gMode == INPUT_MODE && ((elapsed % 1000) + 1000) % 1000 < 500) {
        ::SetColour(255, 255, 255);
        for (int dx = 2; dx <= 4; ++dx) {
            const float cx = float(bx + gCX + gTX + dx);
            DrawLine(cx, float(by + 2), cx, float(by) + h - 4);
        }
    }
    vex_State::Pop();
    return vex_TGadget::Render(x, y);
}

int vex_TTextField::Update(int x, int y)
{
    vex_TGadget::Update(x, y);
    if (gMode != INPUT_MODE) return 0;
    // Holding the button keeps moving the caret to the pointer.
    if (MouseDown(MOUSE_LEFT)) UpdateMouseDown(x, y);
    bool edited = false;
    // A hit also restarts the blink through edited, so the caret is visible right after a key.
    auto key = [&edited, this](int code) {
        if (!KeyHit(code)) return false;
        gDiacritic = DIA_NONE;
        edited = true;
        return true;
    };
    if (key(KEY_LEFT)) SetCursor(gCursor - 1);
    if (key(KEY_RIGHT)) SetCursor(gCursor + 1);
    if (key(KEY_END)) SetCursor(TextLength());
    if (key(KEY_HOME)) SetCursor(0);
    if (key(KEY_BACKSPACE)) TextBackspace();
    if (key(KEY_DELETE)) TextDelete();
    if (key(KEY_ENTER) || key(KEY_TAB)) Deactivate();
    while (int code = GetChar()) {
        // Backspace, Tab and Enter can also arrive as characters below 32; they are handled as
        // keys above.
        if (code < 32) continue;
        const size_t at = ByteOffset(gText, gCursor);
        gText.insert(at, EncodeUtf8(code));
        // The insertion comes first because SetCursor clamps to the text's length, which must
        // already count the new character.
        SetCursor(gCursor + 1);
        edited = true;
        gDiacritic = DIA_NONE;
    }
    if (edited) gMillisecs = MilliSecs();
    return 0;
}

int vex_TTextField::UpdateMouseOver(int x, int y)
{
    const bool onIcon = gSearch && MouseInRect(int(float(x) + gX + gW - 17), int(float(y) + gY), 12, 17);
    vex_GUI::SetCursor(onIcon ? CURSOR_MOUSEOVER : CURSOR_CARET);
    return vex_TGadget::UpdateMouseOver(x, y);
}

int vex_TTextField::UpdateMouseDown(int x, int y)
{
    vex_TGadget::UpdateMouseDown(x, y);
    // Drops keys hit before the field had the keyboard. Update calls this method again while the
    // button is held, so the flush is limited to the first press; otherwise typing during the hold
    // would be lost.
    if (gMode == IDLE_MODE) FlushKeys();
    gMode = INPUT_MODE;
    gMillisecs = MilliSecs();
    const int bx = int(float(x) + gX), by = int(float(y) + gY);
    if (MouseInRect(bx, by, int(gW), int(gH)) && (!gSearch || MouseInRect(bx, by, int(gW - 20), int(gH))))
        SetMouseCursor(MouseX() - x);
    if (gSearch && MouseInRect(int(float(x) + gX + gW - 17), by, 12, 17)) vex_GUI::SetCursor(CURSOR_MOUSEDOWN);
    return 0;
}

int vex_TTextField::UpdateMouseRelease(int x, int y)
{
    vex_TGadget::UpdateMouseRelease(x, y);
    const int bx = int(float(x) + gX), by = int(float(y) + gY);
    if (!MouseInRect(bx, by, int(gW), int(gH))) {
        // A click elsewhere ends input mode; the text stays as typed and nothing is reported.
        gMode = IDLE_MODE;
        vex_GUI::ClearActiveGadget();
    }
    // Keeps the keyboard, and keeps other gadgets from taking the mouse, until input mode ends.
    if (gMode == INPUT_MODE) vex_GUI::SetActiveGadget(Self());
    // Comes after SetActiveGadget, so a click on the icon that has just started input can also
    // finish the entry.
    if (MouseInRect(int(float(x) + gX + gW - 17), by, 12, 17) && vex_GUI::ActiveGadget(this) && gSearch)
        Deactivate();
    return 0;
}

int vex_TTextField::Refresh()
{
    vex_State::Push();
    SetImageFont(gFont);
    gCX = PrefixWidth(gText, gCursor);
    const int s = gCX + gTX;
    // The scroll changes only when the caret leaves the range 0 to gW - 5. With gW 100 and gCX
    // 150, gTX becomes -55 and the caret sits at 95; going back to gCX 40 makes s -15, so gTX
    // becomes -40 and the caret sits at 0.
    if (float(s) > gW - 5) gTX = int(gW - 5 - float(gCX));
    if (s < 0) gTX = -gCX;
    vex_State::Pop();
    return 0;
}

int vex_TTextField::SetText(const std::string& text)
{
    gText = text;
    if (gCursor > TextLength()) gCursor = TextLength();
    return 0;
}

std::string vex_TTextField::GetText() const { return gText; }

int vex_TTextField::TextBackspace()
{
    if (gCursor == 0) return 0;
    // Removes before moving the caret, since both bounds come from the old gCursor.
    RemoveText(gCursor - 1, gCursor);
    return SetCursor(gCursor - 1);
}

int vex_TTextField::TextDelete()
{
    // The text before the caret doesn't change, so gCX still holds without a Refresh.
    if (gCursor != TextLength()) RemoveText(gCursor, gCursor + 1);
    return 0;
}

// Removes the characters from "from" up to, but not including, "to". Bounds outside the text are
// clamped, "from" must not exceed "to", and moving the caret is left to the caller.
int vex_TTextField::RemoveText(int from, int to)
{
    const size_t head = ByteOffset(gText, std::max(from, 0));
    const size_t tail = ByteOffset(gText, std::max(std::min(to, TextLength()), 0));
    gText = gText.substr(0, head) + gText.substr(tail);
    return 0;
}

int vex_TTextField::SetCursor(int index)
{
    gCursor = std::clamp(index, 0, TextLength());
    return Refresh();
}

int vex_TTextField::SetMouseCursor(int px)
{
    vex_State::Push();
    SetImageFont(gFont);
    // Distance into the text itself, with the field's position, the inset and the scroll taken
    // out.
    const int d = int(float(px) - (gX + 3)) - gTX;
    const int length = TextLength();
    int caret = length;
    if (d < TextWidth(gText)) {
        // f becomes the first character boundary right of the pointer, then the nearer of f and f
        // - 1 wins. With boundaries at 0, 10 and 20, d 13 gives 1 and d 17 gives 2; a tie goes
        // right. Left of the text f stays 0.
        int f = 0;
        while (f < length && d >= PrefixWidth(gText, f)) ++f;
        caret = f;
        if (f > 0) {
            const int left = d - PrefixWidth(gText, f - 1);
            const int right = PrefixWidth(gText, f) - d;
            if (right > left) caret = f - 1;
        }
    }
    gCursor = caret;
    Refresh();
    vex_State::Pop();
    return 0;
}

int vex_TTextField::Deactivate()
{
    vex_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
    gMode = IDLE_MODE;
    // The search line of a search panel hands its text to the game's search instead of reporting it.
    if (auto panel = std::dynamic_pointer_cast<vex_TSearchPanel>(GetParent())) {
        // If the panel has no box the text goes nowhere; with or without one, no event is posted.
        if (vex_TSearchBoxPtr box = panel->GetSearchBox()) box->Search(gText);
        return 0;
    }
    PostGuiEvent(EVENT_GADGETACTION, Self(), 0, 0, 0, vex_TObject(gText));
    // Clears input left from the key or click that ended the entry, so it isn't acted on twice.
    FlushMouse();
    FlushKeys();
    return 0;
}

int vex_TTextField::TextLength() const
{
    int count = 0;
    for (char c : gText)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

std::shared_ptr<vex_TTextField> vex_TTextField::Create(const std::string& name, const std::string& text, int x,
                                                       int y, int w, int h, int search, const vex_TGadgetPtr& parent)
{
    auto field = std::make_shared<vex_TTextField>();
    field->PopulateGadget(name, x, y, w, h, parent);
    field->SetText(text);
    field->gSearch = search;
    return field;
}

int vex_TTextField::RefreshSkin()
{
    // Assigned in place, so existing fields draw with the new skin at their next Render.
    TTextFieldSkin& skin = TextFieldSkin();
    skin.tiles = CutSkinTiles(SkinPath("/graphics/textfield.png"), kTile);
    skin.searchIcon = LoadSkinImage(SkinPath("/graphics/search.png"));
    return 0;
}

const vex_TSkinTiles& vex_TTextField::Skin() { return TextFieldSkin().tiles; }
TImagePtr vex_TTextField::SearchIcon() { return TextFieldSkin().searchIcon; }

vex_TTextFieldPtr CreateTextField(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                  int search, const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TTextField::Create(name, text, x, y, w, h, search, parent);
}

vex_TGadgetPtr CreateTextFieldElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                      const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    // Only the exact word "true" turns the icon on.
    return CreateTextField(name, text, x, y, w, h, element.Attribute("search") == "true" ? 1 : 0, parent);
}
