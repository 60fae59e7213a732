// Text helpers and the localised texts of the game's codes.
#include "base/TextHelpers.h"

#include <cstdio>

#include "base/Localisation.h"

namespace {

// The language key of a code in a table, or "" outside it.
template <size_t N>
std::string CodeText(const char* const (&keys)[N], int code)
{
    // The code indexes the table directly, so both ends are checked: with nine keys 8 is the last
    // valid code, and -1 or 9 gives "" without a text lookup.
    if (code < 0 || static_cast<size_t>(code) >= N) return "";
    return GetLocaleText(keys[code]);
}

// The index is the position code, in the same order as the long names in GetPositionLongText; a
// new position must go into both tables and into the upper limit in SecondPositionPart.
const char* const kShortPositionKeys[] = {"None", "GK", "SW", "D", "DM", "M", "AM", "F", "S"};

std::string ShortPositionLabel(int position) { return CodeText(kShortPositionKeys, position); }

// "/" and the second position's label when he has a second position other than his first.
std::string SecondPositionPart(int position, int secondPosition)
{
    // Code 0 has a label of its own in the table, "None", so it has to be stopped here or a player
    // without a second position would get it after the slash.
    if (secondPosition == 0 || secondPosition == position) return "";
    // CodeText answers "" for an unknown code, which would leave a lone "/" behind the first
    // label.
    if (secondPosition < 1 || secondPosition > 8) return "";
    return "/" + ShortPositionLabel(secondPosition);
}

// The side code as the given left, right and centre texts joined by "/".
std::string JoinSides(int side, const std::string& left, const std::string& right, const std::string& centre)
{
    // Joined texts run from left over centre to right, so code 5 puts centre first although the
    // parameters take right before centre.
    switch (side) {
    case 0: return left;
    case 1: return right;
    case 2: return centre;
    case 3: return left + "/" + right;
    case 4: return left + "/" + centre;
    case 5: return centre + "/" + right;
    case 6: return left + "/" + centre + "/" + right;
    default: return "";
    }
}

std::string ShortSidePart(int side)
{
    return JoinSides(side, GetLocaleText("sla_Left"), GetLocaleText("sla_Right"), GetLocaleText("sla_Center"));
}

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Byte offset of the character at the position, clamped to the text.
size_t ByteOffsetOfCharacter(const std::string& text, int position)
{
    // Only bytes that start a character are counted. In "aéb" (bytes 61 C3 A9 62) position 2 skips
    // A9 and returns offset 3, the "b"; returning 2 would split the "é".
    if (position <= 0) return 0;
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(static_cast<unsigned char>(text[i]))) continue;
        if (characters == position) return i;
        ++characters;
    }
    // A position at or past the number of characters means the end, so InsertString then appends.
    return text.size();
}

// Latin-1 letters sit behind the lead byte 0xC3 in UTF-8: capitals 0x80-0x9E, small letters 0xA0-0xBE,
// with the multiplication and division signs (0x97, 0xB7) in the middle of each run.
std::string ChangeCase(const std::string& text, bool upper)
{
    std::string result = text;
    for (size_t i = 0; i < result.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(result[i]);
        if (c < 0x80) {
            if (upper && c >= 'a' && c <= 'z') result[i] = static_cast<char>(c - 32);
            if (!upper && c >= 'A' && c <= 'Z') result[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < result.size()) {
            const unsigned char next = static_cast<unsigned char>(result[i + 1]);
            // Both cases share the lead byte and differ by 0x20 in the second: "é" C3 A9 becomes
            // "É" C3 89. The text keeps its length, so it can be changed in place. 0xBF (ÿ) is
            // left out because its capital lies outside this block.
            if (upper && next >= 0xA0 && next <= 0xBE && next != 0xB7) result[i + 1] = static_cast<char>(next - 0x20);
            if (!upper && next >= 0x80 && next <= 0x9E && next != 0x97) result[i + 1] = static_cast<char>(next + 0x20);
            // Steps over the second byte, which belongs to the letter just handled.
            ++i;
        }
    }
    return result;
}

} // namespace

void InsertString(std::string& text, const std::string& insert, int position)
{
    text.insert(ByteOffsetOfCharacter(text, position), insert);
}

std::vector<std::string> SplitString(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) break;
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    // The rest after the last separator is always added: "a,,b" gives "a", "" and "b", "a," ends
    // with an empty piece, and an empty text gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string Trim(const std::string& text)
{
    const char* const blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    // A text of blanks only has no first or last character to cut between, so it ends here before
    // substr gets npos as its start.
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string ToUpper(const std::string& text) { return ChangeCase(text, true); }
namespace {

// The length of the well-formed UTF-8 character at i with its code, 0 when the byte starts none.
size_t DecodeCharacter(const std::string& text, size_t i, char32_t& code)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // C0 and C1 could only begin over-long forms and leads above F4 only codes beyond 0x10FFFF, so
    // they get length 0 like a stray continuation byte.
    size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    // Keeps the lead's payload bits; each following byte adds six. For E2 82 AC the code grows
    // from 0x2 to 0x82 to 0x20AC, the euro sign.
    code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The smallest code that needs this length. E0 80 80 decodes to 0, below 0x800, and is refused
    // as over-long.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsHiddenCharacter(char32_t code)
{
    // Tests decoded codes, not bytes: 0x80 to 0x9F are control characters here, while the same
    // values as continuation bytes of a letter have already been folded into its code.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

std::string CleanTypedText(const std::string& text, size_t maxCharacters)
{
    std::string clean;
    size_t kept = 0;
    size_t i = 0;
    // The limit counts kept characters, so hidden ones and broken bytes don't use it up.
    while (i < text.size() && kept < maxCharacters) {
        char32_t code = 0;
        const size_t length = DecodeCharacter(text, i, code);
        if (length == 0) {
            // Moves on by one byte only, so a good character right after a broken lead survives:
            // E2 41 loses E2 and keeps "A".
            ++i;
            continue;
        }
        if (!IsHiddenCharacter(code)) {
            clean.append(text, i, length);
            ++kept;
        }
        i += length;
    }
    return clean;
}

std::string ToLower(const std::string& text) { return ChangeCase(text, false); }

int IsSideLeft(int side) { return (side == 0 || side == 3 || side == 4 || side == 6) ? 1 : 0; }
int IsSideRight(int side) { return (side == 1 || side == 3 || side == 5 || side == 6) ? 1 : 0; }
int IsSideCentre(int side) { return (side == 2 || side == 4 || side == 5 || side == 6) ? 1 : 0; }

std::string GetClassificationText(int classification)
{
    // 3, the national-team manager, has no text of his own.
    static const char* const keys[] = {"Player", "Player-Manager", "Manager"};
    // Handled apart because the table ends at 2; code 3 falls through to CodeText and gives "".
    if (classification == 4) return GetLocaleText("Girlfriend");
    return CodeText(keys, classification);
}

std::string GetSideText(int side)
{
    // Only the two pure sides have a text here; codes 2 to 6 give "", unlike in GetSidesText.
    static const char* const keys[] = {"Left", "Right"};
    return CodeText(keys, side);
}

std::string GetPositionLongText(int position)
{
    static const char* const keys[] = {"None",       "Goal Keeper",          "Sweeper", "Defender", "Defensive Midfielder",
                                       "Midfielder", "Attacking Midfielder", "Forward", "Striker"};
    return CodeText(keys, position);
}

std::string GetPositionShortText(int position, int secondPosition)
{
    return ShortPositionLabel(position) + SecondPositionPart(position, secondPosition);
}

std::string GetPositionText(int position, int secondPosition, int side)
{
    // Below 2 covers both no second position and goalkeeper again. A goalkeeper with second
    // position 3 takes the general form below, with side part and "/".
    if (position == 1 && secondPosition < 2) return GetLocaleText("GK");
    return ShortSidePart(side) + " " + ShortPositionLabel(position) + SecondPositionPart(position, secondPosition);
}

std::string GetSidesText(int side, int form)
{
    if (form == 1) return ShortSidePart(side);
    if (form == 0) return JoinSides(side, GetLocaleText("Left"), GetLocaleText("Right"), GetLocaleText("Center"));
    return "";
}

std::string GetContractTypeText(int kind)
{
    if (kind == 1) return GetLocaleText("Free");
    if (kind == 2) return GetLocaleText("Youth");
    // Every other kind ends here, so unlike the table lookups this never falls back to "" for an
    // unknown code.
    return GetLocaleText("Transfer");
}

std::string GetHairColourText(int colour)
{
    static const char* const keys[] = {"Black", "Blond", "Brown", "Dark Brown", "Dark Red", "Ginger", "Grey"};
    return CodeText(keys, colour);
}

std::string GetHairStyleText(int style)
{
    static const char* const keys[] = {"Normal", "Bald", "Shorn", "Long", "Afro", "Mohawk", "Ponytail"};
    return CodeText(keys, style);
}

std::string GetSkinText(int skin)
{
    static const char* const keys[] = {"Skin1", "Skin2", "Skin3", "Skin4", "Skin5"};
    return CodeText(keys, skin);
}

std::string GetInjuryLengthText(int days)
{
    std::string duration;
    if (days <= 0) duration = GetLocaleText("None");
    else if (days == 1) duration = "1 " + GetLocaleText("day");
    else if (days <= 30) duration = std::to_string(days) + " " + GetLocaleText("days");
    else {
        // Whole months of 30 days, the rest dropped: 31 to 59 days read as 1 month, 60 as 2.
        const int months = days / 30;
        if (months == 1) duration = "1 " + GetLocaleText("month");
        else duration = std::to_string(months) + " " + GetLocaleText("months");
    }
    return GetLocaleText("Injury") + ": " + duration;
}

std::string GetInjuryTypeText(int type)
{
    static const char* const keys[] = {"Slight", "Moderate", "Bad", "Serious"};
    // Types count from 1 and the table from 0, so 0 has to be refused before the subtraction.
    return type >= 1 && type <= 4 ? GetLocaleText(keys[type - 1]) : "";
}

std::string GetInjuryLengthShortText(int days)
{
    if (days <= 0) return "";
    if (days <= 14) return std::to_string(days) + GetLocaleText("sla_days");
    // Whole weeks, the rest dropped: 15 to 20 days give 2, 21 gives 3.
    return std::to_string(days / 7) + GetLocaleText("sla_weeks");
}

std::string FloatToText(float value, int decimals)
{
    char buffer[64];
    // The # flag keeps the point and trailing zeros, so 3 becomes "3.00000000" and the cut below
    // finds a point and digits to keep.
    std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    std::string text = buffer;
    // Very large and very small values come out with an exponent, which cutting would lose; those are
    // written out in full instead.
    if (text.find_first_of("eE") != std::string::npos) {
        // The buffer is large enough: the biggest float has 39 digits before the point, and sign,
        // point and nine decimals bring it to 50 characters.
        std::snprintf(buffer, sizeof buffer, "%#.9f", static_cast<double>(value));
        text = buffer;
    }
    const size_t point = text.find('.');
    if (point == std::string::npos) return text;  // "inf" and "nan"
    if (decimals <= 0) return text.substr(0, point);
    // Cutting goes towards zero: 2.75 with 1 decimal gives "2.7", -2.75 gives "-2.7". Asking for
    // more decimals than were written returns what there is, without padding.
    return text.substr(0, point + 1 + static_cast<size_t>(decimals));
}
