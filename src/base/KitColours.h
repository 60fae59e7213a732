// The colour palette of kits, eyes and the colour choosers (31 colours, 0 to 30), and colours written
// as six hexadecimal digits.
#pragma once
#include <string>

// The palette colour's red, green and blue 0..255; outside 0..30 the outputs are left as they are.
void GetKitColourRGB(int index, int& red, int& green, int& blue);
// Sets the 2D drawing colour to the palette colour; outside 0..30 the colour stays as it was.
void SetKitColour(int index);
// The colour the last SetKitColour chose, kept here until 2D drawing takes it over.
void GetKitDrawColour(int& red, int& green, int& blue);
// The localised name of the palette colour, "" outside 0..30.
std::string GetColourText(int index);
// An eye colour outside the ten eye colours (2, 3, 7, 9, 10, 11, 12, 14, 15, 16) becomes brown (11).
void ValidateKitColour(int& colour);

// A text of exactly six characters read as hexadecimal pairs of red, green and blue; any other text
// leaves the outputs as they are.
void ParseHexColour(const std::string& text, int& red, int& green, int& blue);
