// The kit's small library: splitting paths, array and list routines, crossings, weighted draws, decimals,
// hexadecimal colours and the box and circle drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "gui/KitUtils.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

using TPieces = std::vector<std::string>;

// Checks the kit's helper functions with fixed inputs, often as tables of cases whose text goes
// into SCOPED_TRACE so that a failure names its row. Most tests need no set-up. The two drawing
// tests run on KitDrawingTest, which opens graphics on the null driver and empties the recorded
// draw commands before and after each test, so they can read back what was drawn. TItem and Ids
// serve the list tests, which compare a list as the item numbers in their order.
class KitDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_NULL);
        // A failed assertion here makes the test framework skip the test body, so no drawing test
        // runs without graphics; TearDown is still called.
        ASSERT_TRUE(Graphics(800, 600, false));
        ResetDrawState();
        ClearDrawCommands();
    }
    void TearDown() override
    {
        CloseGraphics();
        ClearDrawCommands();
    }
};

struct TItem : ListType {
    explicit TItem(int id) : m_Id(id) {}
    int m_Id;
};

// The cast is unchecked and each pointer is dereferenced, so the list may hold only TItem objects
// and no nulls.
std::vector<int> Ids(const TKitList& list)
{
    std::vector<int> ids;
    for (const auto& item : list) ids.push_back(static_cast<const TItem&>(*item).m_Id);
    return ids;
}

} // namespace

TEST(KitUtils, GadgetPathsAndLabelTextsSplitAtTheirSeparator)
{
    struct TCase {
        std::string m_Text, m_Separator;
        TPieces m_Pieces;
    };
    // A text gives one piece more than it has separators, so a separator at either end leaves an
    // empty piece and an empty text gives one empty piece. The "::" row shows that a longer
    // separator is matched as a whole.
    const std::vector<TCase> cases = {
        {"panel/child", "/", {"panel", "child"}},
        {"", "/", {""}},
        {"a/", "/", {"a", ""}},
        {"/a", "/", {"", "a"}},
        {"homescreen/pan_news/lbl_title", "/", {"homescreen", "pan_news", "lbl_title"}},
        {"14::3::2010", "::", {"14", "3", "2010"}},
        {"no separator", "/", {"no separator"}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Text);
        EXPECT_EQ(SplitAtSeparator(test.m_Text, test.m_Separator), test.m_Pieces);
    }
}

TEST(KitUtils, RemovingAnElementMovesTheLastIntoItsPlace)
{
    std::vector<int> squad = {4, 8, 15, 16};
    EXPECT_EQ(RemoveIntAt(squad, 1), 8);
    EXPECT_EQ(squad, (std::vector<int>{4, 16, 15}));
    EXPECT_EQ(RemoveIntAt(squad, 2), 15);
    EXPECT_EQ(squad, (std::vector<int>{4, 16}));
    // An index outside the array takes nothing out.
    EXPECT_EQ(RemoveIntAt(squad, 2), 0);
    // 0 could also be a real element, so the return value alone doesn't show a miss; the unchanged
    // array checked next does.
    EXPECT_EQ(RemoveIntAt(squad, -1), 0);
    EXPECT_EQ(squad, (std::vector<int>{4, 16}));

    std::vector<std::shared_ptr<TItem>> items = {std::make_shared<TItem>(1), std::make_shared<TItem>(2),
                                                 std::make_shared<TItem>(3)};
    EXPECT_EQ(RemoveObjectAt(items, 0)->m_Id, 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->m_Id, 3);
    EXPECT_EQ(RemoveObjectAt(items, 5), nullptr);
}

TEST(KitUtils, TakingRandomElementsEmptiesTheArrayOnceEach)
{
    SeedRnd(2010);
    std::vector<int> shirts = {1, 2, 3, 4, 5, 6, 7};
    // A multiset compares the numbers whatever order they were drawn in, yet still shows one that
    // was taken twice or left out.
    std::multiset<int> taken;
    while (!shirts.empty()) taken.insert(TakeRandomInt(shirts));
    EXPECT_EQ(taken, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(TakeRandomInt(shirts), 0);
}

TEST(KitUtils, ArraysGrowAndAreSearched)
{
    std::vector<int> ids;
    AppendInt(ids, 7);
    AppendInts(ids, {3, 7, 9});
    EXPECT_EQ(ids, (std::vector<int>{7, 3, 7, 9}));
    // 7 stands at 0 and at 2, and the first place is returned.
    EXPECT_EQ(IndexOfInt(ids, 7), 0);
    EXPECT_EQ(IndexOfInt(ids, 9), 3);
    EXPECT_EQ(IndexOfInt(ids, 5), -1);

    const std::vector<std::string> fonts = {"Default", "small", "Medium", "SMALL"};
    // Case is ignored and the last match wins: "small" at 1 and "SMALL" at 3 both fit, so the
    // result is 3. A miss gives -1000 here, not the -1 of IndexOfInt.
    EXPECT_EQ(IndexOfString(fonts, "Small"), 3);
    EXPECT_EQ(IndexOfString(fonts, "default"), 0);
    EXPECT_EQ(IndexOfString(fonts, "Large"), -1000);
    EXPECT_EQ(IndexOfString({}, "Large"), -1000);

    int a = 1, b = 2;
    SwapInts(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(KitUtils, SegmentsCrossOnlyWithinBothOfThem)
{
    struct TCase {
        const char* m_Name;
        // The first segment's two end points as x, y pairs, then the second's.
        float m_Points[8];
        int m_Crosses;
        float m_X, m_Y;
    };
    const std::vector<TCase> cases = {
        {"diagonals of a square", {0, 0, 2, 2, 0, 2, 2, 0}, 1, 1, 1},
        {"meeting at the end of the first", {0, 0, 2, 0, 1, -1, 3, 1}, 1, 2, 0},
        {"crossing beyond the first segment", {0, 0, 1, 1, 0, 4, 4, 0}, 0, 0, 0},
        {"crossing beyond the second segment", {0, 0, 4, 4, 0, 4, 1, 3}, 0, 0, 0},
        {"parallel", {0, 0, 2, 0, 0, 1, 2, 1}, 0, 0, 0},
        {"on one line", {0, 0, 2, 0, 1, 0, 3, 0}, 0, 0, 0},
        {"a vertical first segment", {1, -1, 1, 1, 0, 0, 2, 0}, 1, 1, 0},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        float x = -99, y = -99;
        const float* p = test.m_Points;
        // In the second row the first segment runs along y 0 from x 0 to 2, and the other passes y
        // 0 at x 2, so touching an end counts as crossing. Segments on one line give 0 even where
        // they overlap, here from x 1 to 2.
        EXPECT_EQ(SegmentIntersection(x, y, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]), test.m_Crosses);
        if (test.m_Crosses) {
            EXPECT_NEAR(x, test.m_X, 1e-5);
            EXPECT_NEAR(y, test.m_Y, 1e-5);
        } else {
            // On a miss the output keeps the -99 it was given.
            EXPECT_EQ(x, -99);
        }
    }
}

TEST(KitUtils, AWeightedDrawFollowsTheRunningSums)
{
    EXPECT_EQ(WeightedRandomIndex({}, 10), -1);
    SeedRnd(7);
    // The running sums are 0, 5, 5, so draws of 1 to 5 all pass the first entry and stop at the
    // second. An entry of weight 0 is not drawn.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(WeightedRandomIndex({0, 5, 0}, 5), 1);
    // A total beyond the sum leaves room for the array's length itself: r 1 gives 0, 2 gives 1, 3 and 4 give 2.
    std::multiset<int> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(WeightedRandomIndex({1, 1}, 4));
    EXPECT_EQ(drawn.size(), 400u);
    // Four equally likely draws would give about 100, 100 and 200 out of 400, so these bounds
    // leave wide room for chance.
    EXPECT_GT(drawn.count(0), 50u);
    EXPECT_GT(drawn.count(1), 50u);
    EXPECT_GT(drawn.count(2), drawn.count(0));
    EXPECT_EQ(drawn.count(0) + drawn.count(1) + drawn.count(2), 400u);
}

TEST(KitUtils, DecimalsAreCutNotRounded)
{
    struct TCase {
        float m_Value;
        int m_Decimals;
        const char* m_Text;
    };
    // Digits are cut towards zero, so -0.25 gives -0.2. With 0 decimals the point stays, as in
    // "1.", and a request for 12 decimals yields six.
    const std::vector<TCase> cases = {
        {1.5f, 2, "1.50"},  {1.5f, 0, "1."},   {2.999f, 1, "2.9"},        {-0.25f, 1, "-0.2"},
        {100, 12, "100.000000"}, {123456.789f, 2, "123456.78"}, {0, 3, "0.000"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Text);
        EXPECT_EQ(FormatDecimals(test.m_Value, test.m_Decimals), test.m_Text);
    }
}

TEST(KitUtils, ListsGiveTheirFirstAndTakeOthersWithoutNulls)
{
    std::list<std::shared_ptr<TItem>> list;
    EXPECT_EQ(ListFirst(list), nullptr);
    std::list<std::shared_ptr<TItem>> other = {std::make_shared<TItem>(1), nullptr, std::make_shared<TItem>(2)};
    AppendList(list, other);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(ListFirst(list)->m_Id, 1);
    EXPECT_EQ(list.back()->m_Id, 2);
}

TEST(KitUtils, AListObjectTakesItselfOutThroughItsLink)
{
    TKitList gadgets;
    auto first = std::make_shared<TItem>(1);
    auto second = std::make_shared<TItem>(2);
    auto third = std::make_shared<TItem>(3);
    first->AddLast(gadgets);
    second->AddLast(gadgets);
    third->AddFirst(gadgets);
    EXPECT_EQ(Ids(gadgets), (std::vector<int>{3, 1, 2}));
    first->Remove();
    EXPECT_FALSE(first->HasLink());
    EXPECT_EQ(Ids(gadgets), (std::vector<int>{3, 2}));
    // Removing an object that is in no list changes nothing.
    first->Remove();
    EXPECT_EQ(Ids(gadgets), (std::vector<int>{3, 2}));
    // The list may hold the object's last reference.
    std::weak_ptr<TItem> watch = second;
    second.reset();
    // The list holds the only lasting reference, so the temporary from lock() keeps the object
    // alive while Remove runs. It dies at the end of this statement, and the watch has expired by
    // the next.
    watch.lock()->Remove();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Ids(gadgets), (std::vector<int>{3}));
}

TEST(KitUtils, SixHexadecimalDigitsGiveAColour)
{
    struct TCase {
        const char* m_Text;
        int m_Red, m_Green, m_Blue;
    };
    // Each pair is read up to its first bad digit: "fz" gives 15, not 240, and "zz" gives 0. A
    // text that isn't six characters long leaves all three outputs at their starting 1, 2, 3.
    const std::vector<TCase> cases = {
        {"00ff7F", 0, 255, 127}, {"FFFFFF", 255, 255, 255}, {"fz1234", 15, 18, 52},
        {"zz0000", 0, 0, 0},     {"00ff7", 1, 2, 3},        {"00ff7F0", 1, 2, 3},   {"", 1, 2, 3},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Text);
        int r = 1, g = 2, b = 3;
        HexToRgb(test.m_Text, r, g, b);
        EXPECT_EQ(r, test.m_Red);
        EXPECT_EQ(g, test.m_Green);
        EXPECT_EQ(b, test.m_Blue);
    }
    const int colour[3] = {0, 255, 127};
    EXPECT_EQ(RgbToHex(colour), "00FF7F");
    // Values are limited to 0 to 255 and padded to two digits: 10 gives 0A, 300 gives FF and -4
    // gives 00.
    const int bright[3] = {10, 300, -4};
    EXPECT_EQ(RgbToHex(bright), "0AFF00");
}

TEST_F(KitDrawingTest, HexColoursSetTheDrawingAndClearColours)
{
    SetColourHex("FF8000");
    int r = 0, g = 0, b = 0;
    GetColour(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 0);
    // Four digits are no colour, and the result is black, not the orange set before.
    SetColourHex("FF80");
    GetColour(r, g, b);
    EXPECT_EQ(r + g + b, 0);
    SetClsColourHex("102030");
    GetClsColour(r, g, b);
    EXPECT_EQ(r, 16);
    EXPECT_EQ(g, 32);
    EXPECT_EQ(b, 48);
    SetClsColourHex("");
    GetClsColour(r, g, b);
    EXPECT_EQ(r + g + b, 0);
}

TEST_F(KitDrawingTest, ABoxIsFourEdgesAndACircleIsAnOvalOrThirtySixLines)
{
    DrawBoxLines(10, 20, 100, 50);
    const auto& box = DrawCommands();
    ASSERT_EQ(box.size(), 4u);
    // The first corner is repeated at the end so that edge i runs from corner i to corner i + 1.
    // For a LINE, m_W and m_H hold the end point, not a size: 10 + 100 = 110 and 20 + 50 = 70.
    const float corners[5][2] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}, {10, 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(box[size_t(i)].m_Kind, TDrawCommand::LINE);
        EXPECT_FLOAT_EQ(box[size_t(i)].m_X, corners[i][0]);
        EXPECT_FLOAT_EQ(box[size_t(i)].m_Y, corners[i][1]);
        EXPECT_FLOAT_EQ(box[size_t(i)].m_W, corners[i + 1][0]);
        EXPECT_FLOAT_EQ(box[size_t(i)].m_H, corners[i + 1][1]);
    }

    ClearDrawCommands();
    DrawCircle(100, 100, 10, 1);
    ASSERT_EQ(DrawCommands().size(), 1u);
    EXPECT_EQ(DrawCommands()[0].m_Kind, TDrawCommand::OVAL);
    EXPECT_FLOAT_EQ(DrawCommands()[0].m_X, 90);
    EXPECT_FLOAT_EQ(DrawCommands()[0].m_Y, 90);
    EXPECT_FLOAT_EQ(DrawCommands()[0].m_W, 20);
    EXPECT_FLOAT_EQ(DrawCommands()[0].m_H, 20);

    ClearDrawCommands();
    // With 0 as the last argument the circle is 36 lines of ten degrees each, starting at the
    // rightmost point (110, 100) and closing there again.
    DrawCircle(100, 100, 10, 0);
    const auto& circle = DrawCommands();
    ASSERT_EQ(circle.size(), 36u);
    EXPECT_FLOAT_EQ(circle.front().m_X, 110);
    EXPECT_FLOAT_EQ(circle.front().m_Y, 100);
    EXPECT_NEAR(circle.back().m_W, 110, 1e-3);
    EXPECT_NEAR(circle.back().m_H, 100, 1e-3);
    for (const TDrawCommand& line : circle) EXPECT_NEAR(std::hypot(line.m_W - 100, line.m_H - 100), 10, 1e-3);
}
