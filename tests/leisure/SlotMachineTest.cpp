// The fruit machine: prizes at the stake taken, pairs that earn nudges for the next spin, the cap of three,
// a jackpot losing them, nudge stops, free time per stop, refusals, a seed that replays the reels; and the
// relations' mini machines over the grabbed picture, changing that relationship and returning after 1.5 s.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "CasinoFixture.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "platform/Pixmap.h"

namespace {

// Plays the machine for money, which is the one opened with 0. The helpers place the reels by
// hand, so a test can choose the result instead of waiting for a random one.
class SlotMachineTest : public CasinoTest {
protected:
    void SetUp() override
    {
        CasinoTest::SetUp();
        GoToSlotMachineScreen(0);
    }
    static TSlotMachine& M() { return *gSlotMachine; }
    // Every running reel brought to rest on the result values given (symbol positions for a mini strip).
    static void StopAt(int f1, int f2, int f3)
    {
        TSlotStrip* strips[3] = {&M().slot1, &M().slot2, &M().slot3};
        const int fruits[3] = {f1, f2, f3};
        for (int i = 0; i < 3; ++i) {
            TSlotStrip& strip = *strips[i];
            // Reels already at rest are left alone. After a nudge of the third reel, for example,
            // the first two values given have no effect.
            if (strip.reelstopped) continue;
            // A symbol's height is the reel height divided by the number of symbols. For a mini
            // strip that is 384 / 6 = 64, so position 4 puts the first copy at 256 and the second,
            // one reel height above it, at -128.
            strip.yPos1 = float(fruits[i] * (strip.reelH / strip.fruitCount));
            strip.yPos2 = strip.yPos1 - float(strip.reelH);
            strip.yVel = 0;
            // A start ten seconds back means the reel's running time is over, so together with
            // zero speed the next frame takes it as stopped.
            strip.spintime = gMillisecs - 10000;
        }
        GameFrame("slotmachinescreen");
    }
    static bool RunToStop()
    {
        // Gives up after 1000 frames and returns false, so a reel that does not stop fails the
        // test instead of hanging it.
        return FramesUntil("slotmachinescreen", [] { return M().spinning == 0; }, 1000);
    }
    // The index picks the stake from the chooser: 0 is 50, 1 is 100 and 2 is 250.
    static void PaidSpin(int stakeIndex = 1)
    {
        Choose(gh_slotmachinecontrolspanel_cmb_betamount, stakeIndex);
        M().Spin(0);
    }
};

// Goes through the whole prize table on one machine, so each round also shows that the one before
// left it ready for a new spin.
TEST_F(SlotMachineTest, ThreeEqualFruitsPayTheirPrizeAtTheStakeTaken)
{
    for (int fruit = 0; fruit < 8; ++fruit) {
        const int before = GetCash();
        PaidSpin(1);
        EXPECT_EQ(GetCash(), before - 100);
        EXPECT_EQ(gh_titlepanel_btn_help->gHidden, 1);
        // The chooser moves on during the spin; the prize keeps the stake taken.
        Choose(gh_slotmachinecontrolspanel_cmb_betamount, 8);
        StopAt(fruit, fruit, fruit);
        // Multiples of the stake by symbol. Symbol 0 pays 3 * 100, which after the stake of 100 is
        // a gain of 200.
        const int prizes[8] = {3, 5, 10, 15, 20, 25, 30, 35};
        EXPECT_EQ(GetCash(), before - 100 + 100 * prizes[fruit]) << fruit;
        EXPECT_EQ(M().spinning, 0);
        // The help button is hidden for as long as the reels turn and comes back with the stop.
        EXPECT_EQ(gh_titlepanel_btn_help->gHidden, 0);
    }
    // Three cherries at 100: 2500 paid, a net gain of 2400.
    const int before = GetCash();
    PaidSpin(1);
    StopAt(5, 5, 5);
    EXPECT_EQ(GetCash() - before, 2400);
    EXPECT_EQ(M().slot2.fruit, 5);
}

TEST_F(SlotMachineTest, APairEarnsANudgeForTheNextSpin)
{
    PaidSpin();
    StopAt(2, 2, 6);
    // A pair's nudge waits in hiddennudges, so it cannot be used on the spin that earned it.
    EXPECT_EQ(M().hiddennudges, 1);
    EXPECT_EQ(M().nudges, 0);
    EXPECT_EQ(gh_slotmachinecontrolspanel_cmb_betamount->gHidden, 0);
    PaidSpin();
    // Starting the next spin moves the waiting nudge into nudges. The stake chooser is then
    // hidden, the counter shows 1 and the nudge button is drawn at full strength.
    EXPECT_EQ(M().nudges, 1);
    EXPECT_EQ(M().hiddennudges, 0);
    EXPECT_EQ(gh_slotmachinecontrolspanel_cmb_betamount->gHidden, 1);
    EXPECT_EQ(gh_slotmachinenudgecountpanel_lbl_nudges->gOrigText, "1");
    EXPECT_EQ(gh_slotmachinenudgespanel_btn_nudge1->gAlpha, 1.0f);
    // Three different symbols earn nothing, and a nudge not yet used survives the stop.
    StopAt(0, 1, 2);
    EXPECT_EQ(M().nudges, 1);

    // A nudge turns one reel without a stake; its stop spends free time at the last stake and earns nothing.
    const int cash = GetCash();
    const float freeTime = FreeTime();
    // The nudge is used up at once and just the third reel starts; the other two keep their
    // symbols.
    M().Nudge(3);
    EXPECT_EQ(M().nudges, 0);
    EXPECT_EQ(M().nudging, 1);
    EXPECT_EQ(M().slot1.reelstopped, 1);
    EXPECT_EQ(M().slot3.reelstopped, 0);
    // Refused while the third reel is turning, so the second one stays where it is.
    M().Nudge(2);
    EXPECT_EQ(M().slot2.reelstopped, 1);
    // The reel stops by itself on any symbol. The first two show 0 and 1, so it may complete a
    // pair but not three equal ones: that is why cash cannot change, and why hiddennudges staying
    // 0 shows that a nudge earns none.
    ASSERT_TRUE(RunToStop());
    EXPECT_EQ(M().nudging, 0);
    EXPECT_EQ(M().hiddennudges, 0);
    // A stop at the stake of 100 takes 0.35 of free time, whether it ends a spin or a nudge.
    EXPECT_NEAR(FreeTime(), freeTime - 0.35f, 1e-4);
    EXPECT_EQ(GetCash(), cash);
    EXPECT_EQ(gh_slotmachinenudgespanel_btn_nudge1->gAlpha, 0.5f);
    // Nudging without nudges does nothing.
    M().Nudge(1);
    EXPECT_EQ(M().spinning, 0);
}

// Sets the counters directly instead of earning them, as a full set of nudges would take several
// spins.
TEST_F(SlotMachineTest, NudgesAreCappedAtThreeAndLostOnAJackpot)
{
    M().nudges = 3;
    M().hiddennudges = 1;
    PaidSpin();
    // Three held and one waiting would make 4, so the waiting one is lost to the cap.
    EXPECT_EQ(M().nudges, 3);
    // The outer two reels count as a pair as well; they need not be neighbours.
    StopAt(4, 1, 4);
    EXPECT_EQ(M().hiddennudges, 1);
    PaidSpin();
    EXPECT_EQ(M().nudges, 3);
    StopAt(7, 7, 7);
    // Three equal symbols clear both counters, and the stake chooser is shown again.
    EXPECT_EQ(M().nudges, 0);
    EXPECT_EQ(M().hiddennudges, 0);
    EXPECT_EQ(gh_slotmachinecontrolspanel_cmb_betamount->gHidden, 0);
}

// The stake is remembered from the last paid spin, because a nudge takes none of its own.
TEST_F(SlotMachineTest, ANudgeStopIsPaidAtTheLastStakeTaken)
{
    M().nudges = 1;
    PaidSpin(2);
    // Leaves two 3s standing, so that the nudged third reel can complete the three.
    StopAt(3, 3, 1);
    const int cash = GetCash();
    M().Nudge(3);
    Choose(gh_slotmachinecontrolspanel_cmb_betamount, 7);
    StopAt(3, 3, 3);
    // Symbol 3 pays 15 times the stake of 250, so 3750 is added. The chooser was moved to another
    // stake during the nudge and must not count.
    EXPECT_EQ(GetCash(), cash + 250 * 15);
}

TEST_F(SlotMachineTest, EachStopSpendsFreeTimeAndASpinNeedsAnHour)
{
    SetFreeTime(1.2f);
    PaidSpin();
    ASSERT_TRUE(RunToStop());
    // 1.2 less 0.35 is 0.85, which is below the hour a spin needs, so the next one is refused.
    EXPECT_NEAR(FreeTime(), 0.85f, 1e-4);
    const int cash = GetCash();
    ForgetLastMessageKey();
    PaidSpin();
    EXPECT_EQ(LastMessageKey(), "CMESSAGE_NOFREETIME");
    EXPECT_EQ(M().spinning, 0);
    // A refused spin must leave the reels marked as stopped and take no stake.
    EXPECT_EQ(M().slot1.reelstopped, 1);
    EXPECT_EQ(GetCash(), cash);
    SetFreeTime(5);
    // One short of the stake of 100.
    SetCash(99);
    PaidSpin(1);
    EXPECT_EQ(LastMessageKey(), "CMESSAGE_NOFUNDS");
    EXPECT_EQ(M().spinning, 0);
    EXPECT_EQ(GetCash(), 99);
    // Spin while spinning takes nothing more.
    SetCash(1000);
    PaidSpin(0);
    PaidSpin(0);
    // One stake of 50 is taken from 1000; the second call finds the reels turning and is ignored.
    EXPECT_EQ(GetCash(), 950);
}

// The reels' results of eight paid spins from a seed, each run until it stops by itself.
std::vector<int> EightSpins(uint64_t seed)
{
    // Seeded before the machine is opened, so whatever opening it draws belongs to the same
    // sequence.
    SeedRnd(seed);
    GoToSlotMachineScreen(0);
    std::vector<int> results;
    for (int spin = 0; spin < 8; ++spin) {
        gSlotMachine->Spin(0);
        const int started = gMillisecs;
        EXPECT_TRUE(FramesUntil("slotmachinescreen", [] { return gSlotMachine->spinning == 0; }, 1000));
        // The right reel runs 2.5 s and more; the left stops first.
        EXPECT_GE(gMillisecs - started, 2500);
        for (const TSlotStrip* strip : {&gSlotMachine->slot1, &gSlotMachine->slot2, &gSlotMachine->slot3}) {
            EXPECT_GE(strip->fruit, 0);
            EXPECT_LT(strip->fruit, 8);
            // A reel must come to rest on a whole symbol, so its position is a multiple of 64.
            EXPECT_EQ(int(strip->yPos1) % 64, 0);
            results.push_back(strip->fruit);
        }
    }
    return results;
}

TEST_F(SlotMachineTest, ReelsStopOnASymbolAndASeedReplaysThem)
{
    const auto first = EightSpins(3);
    EXPECT_EQ(first, EightSpins(3));
    // Without this, reels that ignored the seed and always gave the same results would pass the
    // check above.
    EXPECT_NE(first, EightSpins(4));
}

TEST_F(SlotMachineTest, TheStripsShowInTheWindowTheSymbolTheReelReads)
{
    // A reel at rest on result i has the strip's top at 64 i, so the window's middle (y 299) shows strip
    // y 299 - 64 i.
    const TPixmapPtr strip = LoadPixmap("Media/Casino/Slots/Strip.png");
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->Height(), 8 * 64);
    // Gives the red, green and blue shown in the middle of the window for result i. The remainder
    // of a negative number is negative in C++, so the height is added and the remainder taken
    // again: result 5 gives 299 - 320 = -21, which on a strip of 8 cells is row 491.
    auto middle = [&](const TPixmapPtr& picture, int i, int cells) {
        const uint32_t argb = picture->ReadPixel(43, ((299 - 64 * i) % (64 * cells) + 64 * cells) % (64 * cells));
        return std::array<int, 3>{int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)};
    };
    // The colours tie result numbers to pictures: a strip drawn in another order, or shifted by a
    // cell, would fail the thresholds below.
    const auto orange = middle(strip, 0, 8), plum = middle(strip, 1, 8), apple = middle(strip, 3, 8),
               grapes = middle(strip, 4, 8);
    EXPECT_GT(orange[0], 200);
    EXPECT_GT(orange[1], 80);
    EXPECT_LT(orange[2], 80);
    EXPECT_GT(plum[2], plum[1] + 30);
    EXPECT_GT(apple[0], 150);
    EXPECT_LT(apple[1], 80);
    EXPECT_GT(grapes[1], grapes[0]);
    // A mini strip's positions 0 and 3, 1 and 4, 2 and 5 show one symbol; the three symbols differ.
    for (const char* party : {"Team", "Fans", "Family", "Friends", "Girl", "Children"}) {
        const TPixmapPtr mini = LoadPixmap(std::string("Media/Casino/Slots/MiniStrip") + party + ".png");
        ASSERT_TRUE(mini) << party;
        ASSERT_EQ(mini->Height(), 6 * 64);
        for (int i = 0; i < 3; ++i)
            for (int dy : {-20, -8, 0, 8, 20}) {
                // Rows of the same symbol three cells apart, wrapped to the strip's height of 384.
                // For i = 2 they are 171 and 363, and dy moves both by the same amount around the
                // middle.
                const int y0 = ((299 - 64 * i) % 384 + 384 + dy) % 384, y3 = ((299 - 64 * (i + 3)) % 384 + 384 + dy) % 384;
                for (int x : {20, 35, 43, 50, 66}) EXPECT_EQ(mini->ReadPixel(x, y0), mini->ReadPixel(x, y3)) << party << i;
            }
        EXPECT_NE(middle(mini, 0, 6), middle(mini, 1, 6)) << party;
        EXPECT_NE(middle(mini, 1, 6), middle(mini, 2, 6)) << party;
    }
}

// Has no set-up of its own, because each test opens the machine for the party it needs.
class MiniMachineTest : public CasinoTest {};

TEST_F(MiniMachineTest, TimeSpentWithEachPartySpinsItsMachineOnceAndReturnsToTheRelations)
{
    for (int party : {2, 3, 5, 6, 7, 10}) {
        SCOPED_TRACE(party);
        // Opened first because the mini machine is drawn over a picture of the screen it was
        // called from, and goes back to that screen afterwards.
        SetGuiScreen(std::string("relationscreen"), 0);
        const int cash = GetCash();
        const float freeTime = FreeTime(), habit = Habit();
        GoToSlotMachineScreen(party);
        gSlotMachine->Spin(party);
        EXPECT_EQ(CurrentScreenName(), "slotmachinescreen");
        ASSERT_TRUE(gSlotMachine->imgBG);
        EXPECT_EQ(gSlotMachine->imgBG->Width(), 800);
        EXPECT_EQ(gSlotMachine->imgBG->Height(), 600);
        EXPECT_EQ(gh_titlepanel->gHidden, 1);
        EXPECT_EQ(gh_slotmachinecontrolspanel->gHidden, 1);
        EXPECT_EQ(gSlotMachine->slot1.fruitCount, 6);
        EXPECT_EQ(gSlotMachine->slot1.reelH, 384);
        // Emptied before the reels stop, so the lines searched for below come from this spin and
        // not from an earlier party.
        m_Log.clear();
        ASSERT_TRUE(FramesUntil("slotmachinescreen", [] { return gSlotMachine->spinning == 0; }, 1000));
        const int stopped = gSlotMachine->stopTime;
        const int f1 = gSlotMachine->slot1.fruit, f2 = gSlotMachine->slot2.fruit, f3 = gSlotMachine->slot3.fruit;
        // Three equal symbols give 10, any two equal give 5, otherwise 0. The fruit values are
        // compared as symbols, so positions 1 and 4 of the strip must both read the same.
        const int change = f1 == f2 && f2 == f3 ? 10 : (f1 == f2 || f1 == f3 || f2 == f3) ? 5 : 0;
        EXPECT_NE(m_Log.find("Mini machine " + std::to_string(party) + ": " + std::to_string(f1) + " " +
                             std::to_string(f2) + " " + std::to_string(f3) + ", +" + std::to_string(change)),
                  std::string::npos);
        // The relationship is updated exactly when something was won; a change of 0 must not call
        // it at all.
        EXPECT_EQ(m_Log.find("UpdateRelationship:" + std::to_string(party)) != std::string::npos, change > 0);
        ASSERT_TRUE(FramesUntil("slotmachinescreen", [] { return CurrentScreenName() == "relationscreen"; }, 200));
        EXPECT_GT(gMillisecs - stopped, 1500);
        // The return comes on the first frame past 1500 ms, with room for two frames of 16 ms, so
        // at most 1532.
        EXPECT_LE(gMillisecs - stopped, 1500 + 2 * 16);
        EXPECT_EQ(gh_titlepanel->gHidden, 0);
        EXPECT_EQ(gh_slotmachinecontrolspanel->gHidden, 0);
        // Free: no money, free time or habit.
        EXPECT_EQ(GetCash(), cash);
        EXPECT_FLOAT_EQ(FreeTime(), freeTime);
        EXPECT_FLOAT_EQ(Habit(), habit);
    }
}

TEST_F(MiniMachineTest, ThreeEqualSymbolsRaiseTheRelationshipByTenAndAPairByFive)
{
    struct TCase {
        int p1, p2, p3;  // strip positions: the symbol is the position mod 3
        const char* message;
    };
    // In symbols these are 1 1 1, then 0 2 0, then 0 1 2, then 2 2 2. The first and last mix
    // positions from both halves of the strip, and the second is a pair on the outer reels.
    const TCase cases[] = {{1, 4, 1, "+10"}, {0, 2, 3, "+5"}, {0, 1, 2, ""}, {5, 5, 2, "+10"}};
    for (const TCase& c : cases) {
        // A message lasts 20000, so one left from the case before would still be listed and spoil
        // the count.
        TScreenMessage::Clear();
        GoToSlotMachineScreen(6);
        gSlotMachine->Spin(6);
        TSlotStrip* strips[3] = {&gSlotMachine->slot1, &gSlotMachine->slot2, &gSlotMachine->slot3};
        const int positions[3] = {c.p1, c.p2, c.p3};
        for (int i = 0; i < 3; ++i) {
            // Places the reels as StopAt does, with the fixed sizes of a mini strip: position 5
            // gives 320 for the first copy and -64 for the second.
            strips[i]->yPos1 = float(positions[i] * 64);
            strips[i]->yPos2 = strips[i]->yPos1 - 384;
            strips[i]->yVel = 0;
            strips[i]->spintime = gMillisecs - 10000;
        }
        GameFrame("slotmachinescreen");
        EXPECT_EQ(gSlotMachine->spinning, 0);
        const auto& messages = TScreenMessage::Messages();
        // An empty text in the table means that no message may appear.
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u) << c.p1 << c.p2 << c.p3;
            EXPECT_EQ(messages.front()->message, c.message);
            EXPECT_EQ(messages.front()->duration, 20000);
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

} // namespace
