// Roulette: every box paid on exactly the pockets it wins on, bets laid by clicks on the table, spins with and
// without bets, Spin and Clear while the ball runs, bets kept for the next spin, refusals, balls that always
// come to rest, a seed that replays the pockets, and the drawn wheel showing the pocket the result reads.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "CasinoFixture.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"

namespace {

const std::set<int> kRed = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

// The box table: the numbers each box wins on (37 is 00) and what it pays, stake included.
bool Wins(int box, int n)
{
    if (box <= 37) return n == box;
    if (n == 0 || n == 37) return false;
    switch (box) {
    case 38: return n >= 1 && n <= 18;
    case 39: return n % 2 == 0;
    case 40: return kRed.count(n) == 1;
    case 41: return kRed.count(n) == 0;
    case 42: return n % 2 == 1;
    case 43: return n >= 19;
    case 44: return n <= 12;
    case 45: return n >= 13 && n <= 24;
    case 46: return n >= 25;
    default: return (n - 1) % 3 == box - 47;
    }
}
int Pays(int box) { return box <= 37 ? 36 : box <= 43 ? 2 : 3; }

class RouletteTest : public CasinoTest {
protected:
    void SetUp() override
    {
        CasinoTest::SetUp();
        GoToRouletteScreen();
    }
    static TRoulette& R() { return *gRoulette; }
    // The ball put at rest in the middle of pocket position p of a still wheel; one frame settles the spin.
    static void SettleIn(int p)
    {
        R().result = 0;
        R().wheel.fSpeed = 0;
        R().wheel.fRot = 100;
        auto& ball = R().roulball;
        ball.fLineRot = std::fmod(100 + (p + 0.6f) * TRouletteWheel::kPocketAngle, 360.0f);
        ball.fDist = 75;
        ball.fVel = 0;
        ball.fSpeed = 0;
        GameFrame("roulettescreen");
    }
    static bool RunSpin() { return FramesUntil("roulettescreen", [] { return R().result == 1; }, 4000); }
    static int Number() { return TRouletteWheel::kPockets[size_t(R().roulball.PocketIndex())]; }
    void Click(int column, int row, int dx = 0)
    {
        const int x = R().tableX + column * 70 - 35 + dx, y = R().tableY + row * R().tableRowH - R().tableRowH / 2;
        MoveTo(x, y);
        Press(x, y);
        Release(x, y);
        PollSystem();
        GameFrame("roulettescreen");
    }
};

TEST_F(RouletteTest, EachPocketPaysExactlyTheBoxesThatWinOnIt)
{
    for (int box = 0; box < 50; ++box)
        for (int p = 0; p < 38; ++p) {
            R().bet.fill(0);
            R().bet[size_t(box)] = 50;
            const int before = GetCash();
            SettleIn(p);
            ASSERT_EQ(R().result, 1);
            const int n = TRouletteWheel::kPockets[size_t(p)];
            ASSERT_EQ(Number(), n);
            EXPECT_EQ(GetCash() - before, Wins(box, n) ? 50 * Pays(box) : 0) << "box " << box << " number " << n;
        }
}

TEST_F(RouletteTest, ClicksOnTheTableLayAndLiftChips)
{
    Choose(gh_roulettecontrolspanel_cmb_betamount, 2);
    struct TCase {
        int column, row, dx, box;
    };
    const TCase cases[] = {{3, 1, 0, 0},   {4, 1, -20, 0}, {4, 1, 20, 37}, {5, 1, 0, 37}, {3, 2, 0, 1},
                           {5, 5, 0, 12},  {4, 13, 0, 35}, {1, 6, 0, 40},  {1, 3, 0, 38}, {2, 10, 0, 46},
                           {3, 14, 0, 47}, {5, 14, 0, 49}};
    for (const TCase& c : cases) {
        R().bet.fill(0);
        Click(c.column, c.row, c.dx);
        EXPECT_EQ(R().bet[size_t(c.box)], 250) << c.column << "," << c.row;
        EXPECT_EQ(R().GetBetTotal(), 250) << c.column << "," << c.row;
        // A second click lifts the chip whatever the chooser shows.
        Choose(gh_roulettecontrolspanel_cmb_betamount, 5);
        Click(c.column, c.row, c.dx);
        EXPECT_EQ(R().GetBetTotal(), 0);
        Choose(gh_roulettecontrolspanel_cmb_betamount, 2);
    }
    R().bet.fill(0);
    for (auto [column, row] : {std::pair{1, 1}, std::pair{2, 14}}) {
        Click(column, row);
        EXPECT_EQ(R().GetBetTotal(), 0);
    }
    EXPECT_EQ(gh_roulettecontrolspanel_lbl_bettotal->gOrigText, TCurrency::GetString(gCurrencyCode, 0));
    // A press beside the table (the Spin button, the menu) lays nothing when the pointer comes over it.
    MoveTo(R().tableX - 100, R().tableY + 100);
    Press(R().tableX - 100, R().tableY + 100);
    Release(R().tableX - 100, R().tableY + 100);
    PollSystem();
    GameFrame("roulettescreen");
    MoveTo(R().tableX + 100, R().tableY + 100);
    PollSystem();
    GameFrame("roulettescreen");
    EXPECT_EQ(R().GetBetTotal(), 0);
}

TEST_F(RouletteTest, AChipBeyondTheCashIsRefused)
{
    SetCash(120);
    R().SetBet(5);
    R().SetBet(6);
    ForgetLastMessageKey();
    R().SetBet(7);
    EXPECT_EQ(LastMessageKey(), "CMESSAGE_NOFUNDS");
    EXPECT_EQ(R().GetBetTotal(), 100);
    EXPECT_EQ(R().bet[7], 0);
}

TEST_F(RouletteTest, ASpinTakesTheTotalPaysTheWinnersAndKeepsTheBets)
{
    R().SetBet(40);
    R().SetBet(17);
    const float freeBefore = FreeTime();
    R().Spin();
    EXPECT_EQ(GetCash(), 100000 - 100);
    EXPECT_EQ(R().result, 0);
    EXPECT_EQ(gh_casinonavpanel_btn_slots->gHidden, 1);
    for (int i = 0; i < 30; ++i) GameFrame("roulettescreen");
    // Spin, Clear and the table do nothing while the ball runs.
    R().Spin();
    R().ClearBets();
    R().SetBet(3);
    R().SetBet(3);
    EXPECT_EQ(GetCash(), 100000 - 100);
    EXPECT_EQ(R().GetBetTotal(), 100);
    ASSERT_TRUE(RunSpin());
    const int n = Number();
    const int paid = (kRed.count(n) ? 100 : 0) + (n == 17 ? 1800 : 0);
    EXPECT_EQ(GetCash(), 100000 - 100 + paid) << n;
    EXPECT_NEAR(FreeTime(), freeBefore - 1, 1e-4);
    EXPECT_EQ(gh_casinonavpanel_btn_slots->gHidden, 0);
    EXPECT_EQ(R().bet[40], 50);
    EXPECT_EQ(R().bet[17], 50);
    // The same total again.
    const int cash = GetCash();
    R().Spin();
    EXPECT_EQ(GetCash(), cash - 100);
    ASSERT_TRUE(RunSpin());
    R().ClearBets();
    EXPECT_EQ(R().GetBetTotal(), 0);
}

TEST_F(RouletteTest, ASpinWithoutBetsNeedsFreeTimeButSpendsNone)
{
    SetFreeTime(0.5f);
    R().Spin();
    EXPECT_EQ(LastMessageKey(), "CMESSAGE_NOFREETIME");
    EXPECT_EQ(R().result, 1);
    EXPECT_EQ(R().wheel.fSpeed, 0);
    SetFreeTime(1.0f);
    R().Spin();
    EXPECT_EQ(R().result, 0);
    EXPECT_GT(R().wheel.fSpeed, 6.0f);
    ASSERT_TRUE(RunSpin());
    EXPECT_EQ(GetCash(), 100000);
    EXPECT_FLOAT_EQ(FreeTime(), 1.0f);
    EXPECT_FLOAT_EQ(Habit(), 0);
}

// The pockets of ten spins from a seed; every ball comes to rest within the frames allowed.
std::vector<int> TenSpins(uint64_t seed)
{
    SeedRnd(seed);
    gRoulette = std::make_shared<TRoulette>();
    gRoulette->SetUp();
    std::vector<int> pockets;
    for (int spin = 0; spin < 10; ++spin) {
        gRoulette->Spin();
        EXPECT_TRUE(FramesUntil("roulettescreen", [] { return gRoulette->result == 1; }, 4000)) << "spin " << spin;
        pockets.push_back(gRoulette->roulball.PocketIndex());
    }
    return pockets;
}

TEST_F(RouletteTest, BallsComeToRestAndASeedReplaysTheirPockets)
{
    const auto first = TenSpins(5);
    const auto again = TenSpins(5);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, TenSpins(6));
    for (int p : first) EXPECT_LT(p, 38);
}

TEST_F(RouletteTest, ThePocketMadeOneBeyondTheTableCountsAsTheFirst)
{
    R().roulball.fPocket = 38.0f;
    EXPECT_EQ(R().roulball.PocketIndex(), 0);
    R().roulball.fPocket = 37.9f;
    EXPECT_EQ(R().roulball.PocketIndex(), 37);
}

TEST_F(RouletteTest, TheDrawnWheelShowsThePocketTheResultReads)
{
    const TPixmapPtr inner = LoadPixmap("Media/Casino/Roulette/Wheel_Inner.png");
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->Width(), 232);
    std::set<int> seen;
    SeedRnd(11);
    for (int spin = 0; spin < 25; ++spin) {
        R().Spin();
        ASSERT_TRUE(RunSpin());
        const auto& ball = R().roulball;
        const double angle = (ball.fLineRot - (R().wheel.fRot + TRouletteWheel::kInnerAngle)) * 3.14159265358979 / 180;
        auto pixel = [&](double radius) {
            return inner->ReadPixel(int(116 + std::cos(angle) * radius), int(116 + std::sin(angle) * radius));
        };
        const uint32_t pocket = pixel(75), stud = pixel(59);
        const int red = int(pocket >> 16 & 255), green = int(pocket >> 8 & 255);
        const int n = Number();
        seen.insert(n);
        const int colour = TRouletteWheel::GetColour(n);
        if (colour == 1) {
            EXPECT_GT(red, 120) << n;
            EXPECT_LT(green, 60) << n;
        } else if (colour == 0) {
            EXPECT_LT(red, 60) << n;
            EXPECT_LT(green, 60) << n;
        } else {
            EXPECT_GT(green, 90) << n;
            EXPECT_LT(red, 40) << n;
        }
        EXPECT_EQ((int(stud & 255) - 40) / 5, n) << "spin " << spin;
        // The label names the pocket in its colour.
        EXPECT_EQ(gh_rouletteballpanel_lbl_ball->gOrigText, n == 37 ? "00" : std::to_string(n));
    }
    EXPECT_GT(seen.size(), 10u);
}

} // namespace
