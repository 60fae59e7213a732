// The key-name table.
#include "shell/Keynames.h"

#include <utility>

#include "base/Localisation.h"

// Maps key codes to their names in the current language. SetUpKeyNames clears the table and then
// looks up each name through Name, from small tables for irregular codes and loops for consecutive
// ones. The texts are copied at that moment, so a change of language shows only after another
// call.
std::array<std::string, 300> gKeyNames;

namespace {

// The code is used as an index without a range check, so it must lie between 0 and 299.
void Name(int code, const std::string& key) { gKeyNames[static_cast<size_t>(code)] = GetLocaleText(key, ""); }

} // namespace

void SetUpKeyNames()
{
    // Clears the names of an earlier call; codes not listed below, such as 3 or 7, stay "".
    gKeyNames.fill("");
    static const std::pair<int, const char*> kControls[] = {
        {1, "key_LeftMouseButton"}, {2, "key_RightMouseButton"}, {4, "key_MiddleMouseButton"},
        {8, "key_Backspace"}, {9, "key_Tab"}, {12, "key_Clear"}, {13, "key_Enter"}, {16, "key_Shift"},
        {17, "key_Control"}, {18, "key_Alt"}, {19, "key_Pause"}, {20, "key_CapsLock"}, {27, "key_Escape"},
        {32, "key_Space"}, {33, "key_PageUp"}, {34, "key_PageDown"}, {35, "key_End"}, {36, "key_Home"},
        {37, "key_CursorLeft"}, {38, "key_CursorUp"}, {39, "key_CursorRight"}, {40, "key_CursorDown"},
        {41, "key_Select"}, {42, "key_Print"}, {43, "key_Execute"}, {44, "key_Screen"}, {45, "key_Insert"},
        {46, "key_Delete"}, {47, "key_Help"}};
    for (const auto& [code, key] : kControls) Name(code, key);
    // The digit keys have the character codes of '0' to '9', so n = 7 names code 55 "key_7".
    for (int n = 0; n <= 9; ++n) Name(48 + n, "key_" + std::to_string(n));
    // Letters use the codes of the capitals: n = 12 names code 77 with "key_M".
    for (int n = 0; n < 26; ++n) Name(65 + n, std::string("key_") + static_cast<char>('A' + n));
    Name(91, "key_SyskeyLeft");
    Name(92, "key_SyskeyRight");
    for (int n = 0; n <= 9; ++n) Name(96 + n, "key_Numpad" + std::to_string(n));
    // Codes 108 and 111 share one text key.
    static const std::pair<int, const char*> kRest[] = {
        {106, "key_Numpad*"}, {107, "key_Numpad+"}, {108, "key_Numpad/"}, {109, "key_Numpad-"},
        {110, "key_Numpad."}, {111, "key_Numpad/"}};
    for (const auto& [code, key] : kRest) Name(code, key);
    // F1 is code 112 and F12 is 123, hence the offset of 111 with n starting at 1.
    for (int n = 1; n <= 12; ++n) Name(111 + n, "key_F" + std::to_string(n));
    static const std::pair<int, const char*> kLocksAndModifiers[] = {
        {144, "key_NumLock"}, {145, "key_ScrollLock"}, {160, "key_ShiftLeft"}, {161, "key_ShiftRight"},
        {162, "key_ControlLeft"}, {163, "key_ControlRight"}, {164, "key_AltKeyLeft"}, {165, "key_AltKeyRight"},
        {192, "key_Tilde"}, {189, "key_Minus"}, {187, "key_Equals"}, {219, "key_BracketOpen"},
        {221, "key_BracketClose"}, {226, "key_Backslash"}, {186, "key_Semi-Colon"}, {222, "key_Quote"},
        {188, "key_Comma"}, {190, "key_Period"}, {191, "key_Slash"}};
    for (const auto& [code, key] : kLocksAndModifiers) Name(code, key);
}
