// The kit colour palette and hexadecimal colour texts.
#include "base/KitColours.h"

#include "base/Localisation.h"

namespace {

// Maps palette numbers to colours, names and the one remembered drawing colour. A colour's number
// is its position in the table, and lookups by number pass InPalette first, so a bad number
// changes nothing or gives an empty text. SetKitColour writes the shared drawing colour and
// GetKitDrawColour hands it out; the other functions leave it alone. Six-digit colour texts are
// read separately, pair by pair, without the palette.
struct TPaletteColour {
    const char* key;
    int red, green, blue;
};

// The order is part of the data: the eye colour list and kLightOrange refer to rows by position,
// so inserting or moving a row changes what those numbers mean. The key is also the tag looked up
// for the colour's name.
const TPaletteColour kPalette[] = {
    {"White", 255, 255, 255},       {"Red", 255, 0, 0},          {"Blue", 0, 0, 255},
    {"Light Blue", 0, 255, 255},    {"Purple", 128, 0, 128},     {"Yellow", 255, 255, 0},
    {"Pink", 255, 0, 255},          {"Green", 0, 235, 0},        {"Orange", 255, 90, 0},
    {"Black", 0, 0, 0},             {"Light Brown", 230, 180, 0}, {"Brown", 120, 70, 30},
    {"Dark Brown", 64, 0, 0},       {"Grey", 205, 205, 205},     {"Dark Blue", 0, 0, 128},
    {"Sky Blue", 128, 128, 255},    {"Dark Green", 0, 128, 0},   {"Dark Red", 192, 0, 0},
    {"Khaki", 240, 230, 140},       {"Light Yellow", 255, 255, 224}, {"Lime", 5, 205, 50},
    {"Cream", 225, 215, 155},       {"Light Grey", 240, 240, 240}, {"Dark Grey", 75, 75, 75},
    {"Light Orange", 240, 200, 80}, {"Teal", 0, 128, 125},       {"Indigo", 70, 50, 150},
    {"Persian Indigo", 50, 18, 122}, {"Flourescent Yellow", 200, 230, 75}, {"Dark Pink", 217, 149, 172},
    {"Lilac", 200, 162, 200},
};
const int kPaletteSize = static_cast<int>(sizeof kPalette / sizeof kPalette[0]);
const int kLightOrange = 24;

const int kEyeColours[] = {2, 3, 7, 9, 10, 11, 12, 14, 15, 16};
const int kDefaultEyeColour = 11;

struct TDrawColour {
    int red = 255, green = 255, blue = 255;
};
// White until the first SetKitColour with a valid index.
TDrawColour gKitDrawColour;

bool InPalette(int index) { return index >= 0 && index < kPaletteSize; }

// The value of one hexadecimal pair; reading stops at its first character that is no hex digit.
int HexPairValue(char high, char low)
{
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // "FF" gives 15 * 16 + 15 = 255, "1G" gives 1 and "G1" gives 0.
    const int first = digit(high);
    if (first < 0) return 0;
    const int second = digit(low);
    if (second < 0) return first;
    return first * 16 + second;
}

} // namespace

void GetKitColourRGB(int index, int& red, int& green, int& blue)
{
    if (!InPalette(index)) return;
    red = kPalette[index].red;
    green = kPalette[index].green;
    blue = kPalette[index].blue;
}

void SetKitColour(int index)
{
    if (!InPalette(index)) return;
    gKitDrawColour = {kPalette[index].red, kPalette[index].green, kPalette[index].blue};
    // Drawn light orange has always been one step less blue than the palette reports.
    if (index == kLightOrange) gKitDrawColour.blue = 79;
}

void GetKitDrawColour(int& red, int& green, int& blue)
{
    red = gKitDrawColour.red;
    green = gKitDrawColour.green;
    blue = gKitDrawColour.blue;
}

std::string GetColourText(int index)
{
    if (!InPalette(index)) return "";
    // A name without a translation comes back as "@" and the key, not as an empty text.
    return GetLocaleText(kPalette[index].key);
}

void ValidateKitColour(int& colour)
{
    for (int eyeColour : kEyeColours)
        if (colour == eyeColour) return;
    colour = kDefaultEyeColour;
}

void ParseHexColour(const std::string& text, int& red, int& green, int& blue)
{
    // Only the length is checked here; a bad digit affects just its own pair, so "1GFF00" reads as
    // red 1, green 255, blue 0.
    if (text.size() != 6) return;
    red = HexPairValue(text[0], text[1]);
    green = HexPairValue(text[2], text[3]);
    blue = HexPairValue(text[4], text[5]);
}
