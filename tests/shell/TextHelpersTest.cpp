// Text helpers: inserting, splitting, trimming and case, and the localised texts of positions, sides,
// codes, injuries and numbers.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/SQLiter.h"
#include "shell/TextHelpers.h"

namespace {

// Runs the text helpers over small tables of inputs and compares the results with expected texts.
// Where a text depends on the language, the expected side is put together from GetLocaleText, so
// the checks follow whatever texts are loaded. Most cases are plain calls, but the transfer window
// test changes the shared gGameDate and the score line test fills the shared gDB; both put their
// state away at the end.
std::string L(const std::string& key) { return GetLocaleText(key); }

} // namespace

TEST(TextHelpers, InsertedTextLandsAfterTheGivenNumberOfCharacters)
{
    struct Case { const char* text; const char* insert; int position; const char* result; };
    // A position past the end appends and a negative one inserts at the front, so no position is
    // refused.
    const Case cases[] = {
        {"World", "Hello ", 0, "Hello World"}, {"abc", "X", 1, "aXbc"}, {"abc", "X", 3, "abcX"},
        {"abc", "X", 10, "abcX"},              {"abc", "X", -2, "Xabc"}, {"", "X", 0, "X"},
        {"M\xC3\xBCller", "-", 2, "M\xC3\xBC-ller"},  // a letter of two bytes counts once
    };
    for (const Case& c : cases) {
        // InsertString changes its argument in place, so every case works on a fresh copy.
        std::string text = c.text;
        InsertString(text, c.insert, c.position);
        EXPECT_EQ(text, c.result) << c.text << " at " << c.position;
    }
}

TEST(TextHelpers, SplittingKeepsEmptyPieces)
{
    using Pieces = std::vector<std::string>;
    // Two blanks in a row are two separators, so the text falls into three pieces with an empty
    // one between them.
    EXPECT_EQ(SplitString("a  b", ' '), (Pieces{"a", "", "b"}));
    EXPECT_EQ(SplitString("word ", ' '), (Pieces{"word", ""}));
    // An empty text still gives one empty piece, not an empty list.
    EXPECT_EQ(SplitString("", ' '), (Pieces{""}));
    EXPECT_EQ(SplitString("goal", ' '), (Pieces{"goal"}));
    EXPECT_EQ(SplitString("1,2,,3", ','), (Pieces{"1", "2", "", "3"}));
}

TEST(TextHelpers, TrimmingAndCaseLeaveTheInsideOfTheText)
{
    EXPECT_EQ(Trim("  C:/Games/Save \t\r\n"), "C:/Games/Save");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim("a b"), "a b");
    // In UTF-8 the two cases of these letters differ by 0x20 in the second byte: BC for the small
    // u umlaut becomes 9C.
    EXPECT_EQ(ToUpper("M\xC3\xBCller scores 2!"), "M\xC3\x9CLLER SCORES 2!");
    // The sharp s (C3 9F) must stay, as adding 0x20 would make it another letter. The literal is
    // split before E because a hex escape would otherwise take the E as a further digit.
    EXPECT_EQ(ToLower("\xC3\x89T\xC3\x89 AND Stra\xC3\x9F" "E"), "\xC3\xA9t\xC3\xA9 and stra\xC3\x9F" "e");
    // The multiplication and division signs are not letters; other scripts pass unchanged.
    EXPECT_EQ(ToUpper("\xC3\xB7 \xC3\x97 \xD0\xB0"), "\xC3\xB7 \xC3\x97 \xD0\xB0");
    // Adding 0x20 to the multiplication sign's second byte, 97, would give B7, the division sign.
    EXPECT_EQ(ToLower("\xC3\x97"), "\xC3\x97");
}

TEST(TextHelpers, SideCodesSayWhichFlanksTheyCover)
{
    struct Case { int side; int left, right, centre; };
    // Codes 0 to 2 stand for one flank, 3 to 5 for two and 6 for all three; 7 and -1 lie outside
    // and cover none.
    const Case cases[] = {
        {0, 1, 0, 0}, {1, 0, 1, 0}, {2, 0, 0, 1}, {3, 1, 1, 0}, {4, 1, 0, 1},
        {5, 0, 1, 1}, {6, 1, 1, 1}, {7, 0, 0, 0}, {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSideLeft(c.side), c.left) << c.side;
        EXPECT_EQ(IsSideRight(c.side), c.right) << c.side;
        EXPECT_EQ(IsSideCentre(c.side), c.centre) << c.side;
    }
}

TEST(TextHelpers, SidesTextsJoinTheFlanksInTheirOrder)
{
    const std::string sl = L("sla_Left"), sr = L("sla_Right"), sc = L("sla_Center");
    const std::string ll = L("Left"), lr = L("Right"), lc = L("Center");
    struct Case { int side; std::string shortText, longText; };
    // The order is left, centre, right whatever the code, which is why code 5 puts the centre
    // before the right.
    const Case cases[] = {
        {0, sl, ll},
        {1, sr, lr},
        {2, sc, lc},
        {3, sl + "/" + sr, ll + "/" + lr},
        {4, sl + "/" + sc, ll + "/" + lc},
        {5, sc + "/" + sr, lc + "/" + lr},
        {6, sl + "/" + sc + "/" + sr, ll + "/" + lc + "/" + lr},
        {7, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetSidesText(c.side, 1), c.shortText) << c.side;
        EXPECT_EQ(GetSidesText(c.side, 0), c.longText) << c.side;
        // Only 1 (short) and 0 (long) choose a text here; a 2 gives nothing even for a valid side.
        EXPECT_EQ(GetSidesText(c.side, 2), "") << c.side;
    }
}

TEST(TextHelpers, PositionTextsShowSideFirstAndSecondPosition)
{
    struct Case { int position, second, side; std::string text; };
    // The text is the short side, a blank, the position and, after a slash, a differing second
    // position. A goalkeeper gets a side only with another second position, and position 9, which
    // has no text, still leaves the side and its blank.
    const Case cases[] = {
        {1, 0, 2, L("GK")},                                           // a pure goalkeeper has no side
        {1, 1, 2, L("GK")},
        {1, 3, 2, L("sla_Center") + " " + L("GK") + "/" + L("D")},
        {5, 3, 0, L("sla_Left") + " " + L("M") + "/" + L("D")},
        {5, 5, 0, L("sla_Left") + " " + L("M")},                      // the same position is not repeated
        {7, 0, 6, L("sla_Left") + "/" + L("sla_Center") + "/" + L("sla_Right") + " " + L("F")},
        {8, 2, 3, L("sla_Left") + "/" + L("sla_Right") + " " + L("S") + "/" + L("SW")},
        {9, 0, 1, L("sla_Right") + " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPositionText(c.position, c.second, c.side), c.text) << c.position << "/" << c.second;

    EXPECT_EQ(GetPositionShortText(0, 0), L("None"));
    EXPECT_EQ(GetPositionShortText(5, 3), L("M") + "/" + L("D"));
    EXPECT_EQ(GetPositionShortText(5, 5), L("M"));
    // A second position outside the table is dropped together with its slash.
    EXPECT_EQ(GetPositionShortText(4, 9), L("DM"));
    EXPECT_EQ(GetPositionShortText(9, 0), "");
}

TEST(TextHelpers, CodesOutsideTheirTablesGiveNoText)
{
    EXPECT_EQ(GetClassificationText(1), L("Player-Manager"));
    EXPECT_EQ(GetClassificationText(4), L("Girlfriend"));
    // Codes 1 and 4 have texts while 3 between them has none, so the valid codes are not one
    // unbroken range.
    EXPECT_EQ(GetClassificationText(3), "");
    EXPECT_EQ(GetClassificationText(5), "");
    EXPECT_EQ(GetSideText(1), L("Right"));
    // Unlike GetSidesText, where 2 is the centre, this helper has no text for it.
    EXPECT_EQ(GetSideText(2), "");
    EXPECT_EQ(GetPositionLongText(8), L("Striker"));
    EXPECT_EQ(GetPositionLongText(9), "");
    EXPECT_EQ(GetHairColourText(6), L("Grey"));
    EXPECT_EQ(GetHairColourText(7), "");
    EXPECT_EQ(GetHairStyleText(0), L("Normal"));
    EXPECT_EQ(GetHairStyleText(-1), "");
    // The codes count from 0 but the text keys from 1, so code 4 reads Skin5.
    EXPECT_EQ(GetSkinText(4), L("Skin5"));
    EXPECT_EQ(GetSkinText(5), "");
    // Every contract that is not free or youth is a transfer.
    EXPECT_EQ(GetContractTypeText(0), L("Transfer"));
    EXPECT_EQ(GetContractTypeText(1), L("Free"));
    EXPECT_EQ(GetContractTypeText(2), L("Youth"));
    EXPECT_EQ(GetContractTypeText(7), L("Transfer"));
}

TEST(TextHelpers, InjuriesReadInDaysUpToAMonthThenInWholeMonths)
{
    const std::string prefix = L("Injury") + ": ";
    struct Case { int days; std::string duration; };
    // The results fit a month of 30 days with the rest cut off: 59 / 30 gives 1, 60 / 30 gives 2
    // and 365 / 30 gives 12. Day 30 itself still reads in days, and one of either unit takes the
    // singular.
    const Case cases[] = {
        {-3, L("None")},         {0, L("None")},          {1, "1 " + L("day")},    {2, "2 " + L("days")},
        {30, "30 " + L("days")}, {31, "1 " + L("month")}, {59, "1 " + L("month")}, {60, "2 " + L("months")},
        {365, "12 " + L("months")},
    };
    // The prefix stays even without an injury, so zero and negative days read as the prefix and
    // None.
    for (const Case& c : cases) EXPECT_EQ(GetInjuryLengthText(c.days), prefix + c.duration) << c.days;
}

TEST(TextHelpers, ASquadTableShowsAnInjuryInDaysUpToTwoWeeksThenInWholeWeeksAndNoneAsNothing)
{
    struct Case { int days; std::string text; };
    // Weeks are cut to whole ones: 15 / 7 and 20 / 7 both give 2, 21 / 7 gives 3. The unit follows
    // the number without a blank.
    const Case cases[] = {
        {-3, ""}, {0, ""}, {1, "1" + L("sla_days")}, {14, "14" + L("sla_days")}, {15, "2" + L("sla_weeks")},
        {20, "2" + L("sla_weeks")}, {21, "3" + L("sla_weeks")},
    };
    for (const Case& c : cases) EXPECT_EQ(GetInjuryLengthShortText(c.days), c.text) << c.days;
    EXPECT_EQ(GetInjuryTypeText(0), "");
    EXPECT_EQ(GetInjuryTypeText(1), L("Slight"));
    EXPECT_EQ(GetInjuryTypeText(4), L("Serious"));
    EXPECT_EQ(GetInjuryTypeText(5), "");
}

TEST(TextHelpers, FloatsAreCutNotRoundedAfterTheirDecimals)
{
    struct Case { float value; int decimals; const char* text; };
    // Cutting goes towards zero, so -2.75 with one decimal is -2.7 and 7.99 is 7.9, where rounding
    // would give 8.0. Missing decimals are filled with zeros, and a negative count of decimals
    // acts like 0.
    const Case cases[] = {
        {3.0f, 0, "3"},         {3.0f, 2, "3.00"},       {12.56f, 1, "12.5"},     {12.56f, 0, "12"},
        {-2.75f, 1, "-2.7"},    {0.5f, 0, "0"},          {1234.5f, 3, "1234.500"}, {0.05f, 2, "0.05"},
        {7.99f, 1, "7.9"},      {2.5f, -1, "2"},
        // Beyond nine digits either side the number is written out, not cut inside its exponent.
        {1e10f, 1, "10000000000.0"}, {1.5e-5f, 2, "0.00"}, {-4398046511104.0f, 0, "-4398046511104"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToText(c.value, c.decimals), c.text) << c.value;
    // Infinity has no decimals to cut or fill, so its text stays as it is.
    EXPECT_EQ(FloatToText(std::numeric_limits<float>::infinity(), 2), "inf");
}

TEST(TextHelpers, TransferWindowsOpenInJanuaryAndInTheSummerMonths)
{
    // The game date is shared by the whole program, so it is kept here and put back after the
    // loop.
    const TDateTime saved = gGameDate;
    for (int month = 1; month <= 12; ++month) {
        gGameDate.Set_DateSerial(2009, month, 15);
        const int expected = (month == 1 || month == 6 || month == 7 || month == 8) ? 1 : 0;
        EXPECT_EQ(IsTransferWindowMonth(), expected) << "month " << month;
    }
    gGameDate = saved;
}

TEST(TextHelpers, ScoreLinesPutAggregatesOutsideAndTheMarkerBesideTheWinner)
{
    gDB.Open(":memory:", 1);
    // The 7 in the table's name matches m_CompetitionId below; the second leg cases take the first
    // leg's goals from this table.
    gDB.Query("CREATE TABLE fixtures7 (id INTEGER, leg INTEGER, hometeam INTEGER, awayteam INTEGER, round INTEGER, "
              "result INTEGER, score1 INTEGER, score2 INTEGER)");
    // First leg: club 20 at home beat club 10 2-1.
    gDB.Query("INSERT INTO fixtures7 VALUES(1, 1, 20, 10, 1, 1, 2, 1)");
    TFixture fixture;
    fixture.m_CompetitionId = 7;
    // Home and away are swapped against the first leg's row, so its goals have to change sides
    // before they are added.
    fixture.m_HomeTeam = 10;
    fixture.m_AwayTeam = 20;
    fixture.m_Round = 1;
    fixture.m_Result = 1;

    struct Case { int leg, score1, score2, pens1, pens2, resultType, reversed; std::string expected; };
    const std::string et = GetLocaleText("sla_extratime"), pens = GetLocaleText("sla_penalties"),
                      away = GetLocaleText("sla_awaygoals");
    // For the last case club 10 has 3 + 1 = 4 goals and club 20 has 1 + 2 = 3. The marker follows
    // the winner: penalties of 4-5 put it on the right, and a reversed 1-2 after extra time reads
    // 2-1 with the marker on the left.
    const std::vector<Case> cases = {
        {0, 3, 1, 0, 0, 1, 0, "3-1"},
        {0, 3, 1, 0, 0, 1, 1, "1-3"},
        {0, 2, 1, 0, 0, 2, 0, et + " 2-1"},
        {0, 1, 2, 0, 0, 2, 1, et + " 2-1"},
        {0, 1, 1, 4, 5, 3, 0, "1-1 " + pens},
        // Second leg 1-0: aggregate 2-2, home (club 10) through on the away goal scored in the first leg.
        {2, 1, 0, 0, 0, 4, 0, away + " (2) 1-0 (2)"},
        {2, 3, 1, 0, 0, 5, 0, "(4) 3-1 (3)"},
    };
    for (const Case& c : cases) {
        fixture.m_Leg = c.leg;
        fixture.m_Score1 = c.score1;
        fixture.m_Score2 = c.score2;
        fixture.m_Pens1 = c.pens1;
        fixture.m_Pens2 = c.pens2;
        fixture.m_ResultType = c.resultType;
        EXPECT_EQ(GetScoreLineText(fixture, c.reversed), c.expected) << c.expected;
    }
    // Without a result the scores left from the last case must not show; a second leg then gives
    // just the first leg's goals, 1 for club 10 and 2 for club 20.
    fixture.m_Result = 0;
    fixture.m_Leg = 2;
    EXPECT_EQ(GetScoreLineText(fixture, 0), "(1) - (2)");
    fixture.m_Leg = 0;
    EXPECT_EQ(GetScoreLineText(fixture, 0), GetLocaleText("sla_versus"));
    gDB.Close();
}

TEST(TextHelpers, LegTextsNameTheLegTheReplayOrTheGroup)
{
    TFixture fixture;
    struct Case { int matchType, leg, groups, group; std::string expected; };
    // A group is named only when there is more than one: four groups give the group's number, a
    // single one gives no text.
    const std::vector<Case> cases = {
        {4, 1, 0, 0, GetLocaleText("Leg") + " 1"}, {5, 2, 0, 0, GetLocaleText("Leg") + " 2"},
        {2, 3, 0, 0, GetLocaleText("Replay")},     {0, 0, 4, 3, GetLocaleText("Group") + " 3"},
        {1, 0, 0, 0, ""},                           {0, 0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        // All four fields are set on each pass, so nothing carries over from the case before.
        fixture.m_MatchType = c.matchType;
        fixture.m_Leg = c.leg;
        fixture.m_NoofGroups = c.groups;
        fixture.m_GroupNo = c.group;
        EXPECT_EQ(GetFixtureLegText(fixture), c.expected);
    }
}
