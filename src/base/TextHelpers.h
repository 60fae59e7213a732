// Text helpers: inserting, splitting, trimming and case of texts, and the localised texts of the game's
// codes (positions, sides, classifications, contracts, looks, injuries) and of numbers.
#pragma once
#include <string>
#include <vector>

// Texts are UTF-8; positions count characters, not bytes.
// The text becomes its first position characters, the insert, and the rest (0 = in front).
void InsertString(std::string& text, const std::string& insert, int position);
// The pieces between single-character separators, at least one: empty pieces count.
std::vector<std::string> SplitString(const std::string& text, char separator);
// Without the blanks, tabs and line ends on both sides.
std::string Trim(const std::string& text);
// Letter case of the English and Western European letters; other characters stay.
std::string ToUpper(const std::string& text);
std::string ToLower(const std::string& text);
// The text as the player sees it, for names that become rows or files: without NUL and other control
// characters, without bytes that are not part of a UTF-8 character (over-long forms and surrogates count
// as such), without the bidirectional marks, embeddings, overrides and isolates; then its first
// maxCharacters characters.
std::string CleanTypedText(const std::string& text, size_t maxCharacters = std::string::npos);

// Side codes: 0 left, 1 right, 2 centre, 3 left and right, 4 left and centre, 5 centre and right,
// 6 left, centre and right.
int IsSideLeft(int side);
int IsSideRight(int side);
int IsSideCentre(int side);

std::string GetClassificationText(int classification);
std::string GetSideText(int side);
std::string GetPositionLongText(int position);
// The short label of the position, with "/" and the second position's label when he has another one.
std::string GetPositionShortText(int position, int secondPosition);
// The side part, a blank and the short labels; a pure goalkeeper reads the goalkeeper label alone.
std::string GetPositionText(int position, int secondPosition, int side);
// form 1: the short side labels joined by "/"; form 0 the long ones; any other form gives "".
std::string GetSidesText(int side, int form);
std::string GetContractTypeText(int kind);
std::string GetHairColourText(int colour);
std::string GetHairStyleText(int style);
std::string GetSkinText(int skin);
// "Injury: " followed by the duration in days, or in months beyond 30 days.
std::string GetInjuryLengthText(int days);
// The injury's kind in a squad table: 1 "Slight", 2 "Moderate", 3 "Bad", 4 "Serious", any other "".
std::string GetInjuryTypeText(int type);
// The injury's length in a squad table: "" for none (0 days or fewer, as GetInjuryLengthText reads them),
// up to 14 days the days and "sla_days", beyond that the whole weeks and "sla_weeks".
std::string GetInjuryLengthShortText(int days);

// Nine significant digits, cut (not rounded) after the given decimals; 0 decimals drops the point too.
std::string FloatToText(float value, int decimals);
