// The kit colour palette, eye colours and hexadecimal colour texts.
#include <gtest/gtest.h>

#include "base/KitColours.h"
#include "base/Localisation.h"

// Checks the palette, indexed 0 to 30, through functions that write into the caller's variables.
// The tests fill those variables with known values first, so an untouched value can be told from a
// written one. SetKitColour also keeps a current drawing colour between calls, which
// GetKitDrawColour reads back.
TEST(KitColours, PaletteColoursReadTheirRedGreenAndBlue)
{
    struct Case { int index; int red, green, blue; const char* key; };
    const Case cases[] = {
        {0, 255, 255, 255, "White"},       {7, 0, 235, 0, "Green"},          {11, 120, 70, 30, "Brown"},
        {24, 240, 200, 80, "Light Orange"}, {28, 200, 230, 75, "Flourescent Yellow"}, {30, 200, 162, 200, "Lilac"},
    };
    for (const Case& c : cases) {
        // No palette part is negative, so a part left unwritten shows up as -1.
        int red = -1, green = -1, blue = -1;
        GetKitColourRGB(c.index, red, green, blue);
        EXPECT_EQ(red, c.red) << c.index;
        EXPECT_EQ(green, c.green) << c.index;
        EXPECT_EQ(blue, c.blue) << c.index;
        EXPECT_EQ(GetColourText(c.index), GetLocaleText(c.key)) << c.index;
    }
}

TEST(KitColours, IndexesOutsideThePaletteChangeNothing)
{
    // The values just outside both ends, -1 and 31, and one far beyond.
    for (int index : {-1, 31, 1000}) {
        int red = 1, green = 2, blue = 3;
        GetKitColourRGB(index, red, green, blue);
        EXPECT_EQ(red, 1);
        EXPECT_EQ(green, 2);
        EXPECT_EQ(blue, 3);
        EXPECT_EQ(GetColourText(index), "");
    }
    // Colour 1 is set first so that the refused 31 has something to leave in place: pure red must
    // still be current.
    SetKitColour(1);
    SetKitColour(31);
    int red = 0, green = 0, blue = 0;
    GetKitDrawColour(red, green, blue);
    EXPECT_EQ(red, 255);
    EXPECT_EQ(green, 0);
    EXPECT_EQ(blue, 0);
}

TEST(KitColours, LightOrangeIsDrawnOneStepLessBlueThanItReports)
{
    // The palette gives 24 a blue of 80, but drawing uses 79. Colour 14 then replaces it as the
    // current colour.
    SetKitColour(24);
    int red = 0, green = 0, blue = 0;
    GetKitDrawColour(red, green, blue);
    EXPECT_EQ(red, 240);
    EXPECT_EQ(green, 200);
    EXPECT_EQ(blue, 79);
    SetKitColour(14);
    GetKitDrawColour(red, green, blue);
    EXPECT_EQ(blue, 128);
}

TEST(KitColours, OnlyTheTenEyeColoursSurviveValidation)
{
    // True at 2, 3, 7, 9, 10, 11, 12, 14, 15 and 16. Any other index, inside the palette or not,
    // is turned into 11, which is brown.
    const bool isEyeColour[31] = {false, false, true,  true,  false, false, false, true,  false, true, true,
                                  true,  true,  false, true,  true,  true,  false, false, false, false, false,
                                  false, false, false, false, false, false, false, false, false};
    for (int colour = 0; colour <= 30; ++colour) {
        int value = colour;
        ValidateKitColour(value);
        EXPECT_EQ(value, isEyeColour[colour] ? colour : 11) << colour;
    }
    for (int colour : {-1, 31, 99}) {
        int value = colour;
        ValidateKitColour(value);
        EXPECT_EQ(value, 11) << colour;
    }
}

TEST(KitColours, HexColoursReadSixDigitsInPairs)
{
    struct Case { const char* text; int red, green, blue; };
    // "80" is 8 x 16 = 128. "AGG0 1" splits into "AG", "G0" and " 1": the first keeps its A as 10,
    // the others stop at once and give 0, so a leading space is not skipped.
    const Case cases[] = {
        {"FF8000", 255, 128, 0}, {"ff8000", 255, 128, 0}, {"0a0B0c", 10, 11, 12},
        // A pair stops reading at its first character that is no hex digit.
        {"AGG0 1", 10, 0, 0},
        // Any other length leaves the colour as it was.
        {"FFFFF", 1, 2, 3},      {"FFFFFFF", 1, 2, 3},    {"", 1, 2, 3},
    };
    for (const Case& c : cases) {
        // Reset for each text, so the rows expecting 1, 2, 3 prove that nothing was written.
        int red = 1, green = 2, blue = 3;
        ParseHexColour(c.text, red, green, blue);
        EXPECT_EQ(red, c.red) << c.text;
        EXPECT_EQ(green, c.green) << c.text;
        EXPECT_EQ(blue, c.blue) << c.text;
    }
}
