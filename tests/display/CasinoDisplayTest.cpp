// The casino in the real window on a small-world career, played by clicks: the lobby, a blackjack hand dealt
// and settled with its badge, roulette chips laid, the wheel turning and the ball settled with its label, the
// fruit machine spinning and stopped, and a mini machine over the relations screen. Frames are written to
// build/leisure/<name>.png.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "leisure/Blackjack.h"
#include "leisure/Casino.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"
#include "shell/Cash.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

void Post(TWindowEvent::TKind kind, int x, int y)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = MOUSE_LEFT;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

void Passes(int count)
{
    for (int i = 0; i < count; ++i) ASSERT_TRUE(MainLoopPass());
}

bool PassesUntil(const std::function<bool()>& done, int limit)
{
    for (int i = 0; i < limit && !done(); ++i)
        if (!MainLoopPass()) return false;
    return done();
}

void ClickAt(int x, int y)
{
    Post(TWindowEvent::MOUSEMOVE, x, y);
    Passes(1);
    Post(TWindowEvent::MOUSEDOWN, x, y);
    Passes(1);
    Post(TWindowEvent::MOUSEUP, x, y);
    Passes(2);
}

void Click(const vex_TGadgetPtr& gadget)
{
    ASSERT_TRUE(gadget);
    ClickAt(gadget->AbsoluteX() + int(gadget->gW) / 2, gadget->AbsoluteY() + int(gadget->gH) / 2);
}

TPixmapPtr Grab(const std::string& name)
{
    const std::string path = BinaryPath("leisure/" + name + ".png");
    TPixmapPtr grabbed;
    GrabPixmapAtFlip(0, 0, 800, 600, [&](const TPixmapPtr& pixmap) {
        grabbed = pixmap;
        if (pixmap) SavePixmapPNG(*pixmap, path, 5);
    });
    RenderFrame(1);
    EXPECT_TRUE(grabbed) << name;
    return grabbed;
}

std::array<int, 3> Pixel(const TPixmapPtr& pixmap, int x, int y)
{
    const uint8_t* p = pixmap ? pixmap->PixelPtr(x, y) : nullptr;
    return p ? std::array<int, 3>{p[0], p[1], p[2]} : std::array<int, 3>{-1, -1, -1};
}

// 1 when some pixel of the rectangle is within tolerance of the colour.
bool HasColour(const TPixmapPtr& pixmap, int x, int y, int w, int h, std::array<int, 3> colour, int tolerance)
{
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const auto p = Pixel(pixmap, px, py);
            if (std::abs(p[0] - colour[0]) <= tolerance && std::abs(p[1] - colour[1]) <= tolerance &&
                std::abs(p[2] - colour[2]) <= tolerance)
                return true;
        }
    return false;
}

TEST(CasinoDisplay, TheCasinoIsPlayedByClicks)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(0);
    std::filesystem::create_directories(BinaryPath("leisure"));
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(1003), "CasinoDisplay", {"1"}), 0);
    SetDbInt("finances", "cash", 50000, gMyPersonId);
    SetDbFloat("personhealth", "freetime", 100, gMyPersonId);
    GoToHomeScreen();
    Passes(3);

    Click(gh_navpanel_btn_casino);
    ASSERT_EQ(CurrentScreenName(), "casinoscreen");
    const TPixmapPtr lobby = Grab("CasinoLobby");
    // The lobby's picture is drawn unscaled behind the panels.
    EXPECT_NE(Pixel(lobby, 400, 300), (std::array<int, 3>{0, 0, 0}));

    // Blackjack: Deal, then Hold once the cards are down. The program seeds from the clock at start-up; a
    // fixed seed deals a hand that is no natural, so the stake stays on the table until Hold. The table
    // shuffles when the stake is down, after timed ticks that other draws may precede: once it is about to
    // deal, the deck is made new and shuffled from the seed, as the screen makes it when it opens.
    Click(gh_casinonavpanel_btn_blackjack);
    ASSERT_EQ(CurrentScreenName(), "blackjackscreen");
    Passes(2);
    Click(gh_blackjackcontrolspanel_btn_hit);
    ASSERT_TRUE(PassesUntil([] { return gBlackjack->Stage == "deal"; }, 600));
    ASSERT_EQ(gPlayerHand->GetSize() + gDealerHand->GetSize(), 0);
    gDeck = TDeck::Create();
    SeedRnd(2);
    gDeck->Shuffle();
    ASSERT_TRUE(PassesUntil([] { return gBlackjack->Stage == "hit" || gBlackjack->Stage == "ready"; }, 600));
    EXPECT_EQ(GetCash(), 50000 - 50);
    Passes(40);
    const TPixmapPtr dealt = Grab("BlackjackDealt");
    EXPECT_EQ(gPlayerHand->GetSize(), 2);
    // A card's white face on the player's row.
    const auto face = Pixel(dealt, int(gPlayerHand->GetCard(0)->Pos[0]) - 30, int(gPlayerHand->GetCard(0)->Pos[1]) + 20);
    EXPECT_GT(face[0] + face[1] + face[2], 600);
    if (gBlackjack->Stage == "hit") Click(gh_blackjackcontrolspanel_btn_hold);
    ASSERT_TRUE(PassesUntil([] { return gBlackjack->Stage == "ready"; }, 600));
    Passes(60);
    const TPixmapPtr result = Grab("BlackjackResult");
    // The result badge in the middle of the table: green for a win, dark red for a loss, blue for a tie.
    const int winLose = gBlackjack->WinLose;
    const auto badge = Pixel(result, 400 - 95, 300);
    if (winLose > 0)
        EXPECT_GT(badge[1], badge[0] + 40) << winLose;
    else if (winLose < 0)
        EXPECT_GT(badge[0], badge[2] + 20) << winLose;
    else
        EXPECT_GT(badge[2], badge[0] + 60) << winLose;

    // Roulette: two chips, Spin, the wheel turning, the ball settled.
    Click(gh_casinonavpanel_btn_roulette);
    ASSERT_EQ(CurrentScreenName(), "roulettescreen");
    const int tx = gRoulette->tableX, ty = gRoulette->tableY, rh = gRoulette->tableRowH;
    ClickAt(tx + 3 * 70 - 35, ty + 7 * rh - rh / 2);  // 16
    ClickAt(tx + 35, ty + 6 * rh - rh / 2);          // red
    EXPECT_EQ(gRoulette->GetBetTotal(), 100);
    const TPixmapPtr chips = Grab("RouletteChips");
    EXPECT_TRUE(HasColour(chips, tx + 3 * 70 - 35 - 6, ty + 7 * rh - rh / 2 - 6, 12, 12, {95, 95, 110}, 20));
    Click(gh_roulettecontrolspanel_btn_spin);
    EXPECT_EQ(GetCash(), 50000 - 50 + (gBlackjack->WinLose > 0 ? 100 : gBlackjack->WinLose == 0 ? 50 : 0) - 100);
    Passes(30);
    EXPECT_GT(gRoulette->wheel.fSpeed, 4.0f);
    Grab("RouletteTurning");
    ASSERT_TRUE(PassesUntil([] { return gRoulette->result == 1; }, 1500));
    Passes(5);
    const TPixmapPtr settled = Grab("RouletteSettled");
    const int number = TRouletteWheel::kPockets[size_t(gRoulette->roulball.PocketIndex())];
    const int colour = TRouletteWheel::GetColour(number);
    const std::array<int, 3> ink = colour < 0 ? std::array<int, 3>{0, 200, 0}
                                              : colour == 0 ? std::array<int, 3>{0, 0, 0} : std::array<int, 3>{230, 0, 0};
    const auto& label = gh_rouletteballpanel_lbl_ball;
    ASSERT_TRUE(label);
    EXPECT_TRUE(HasColour(settled, label->AbsoluteX(), label->AbsoluteY(), int(label->gW), int(label->gH), ink, 30))
        << number;

    // The fruit machine spinning, then stopped.
    Click(gh_casinonavpanel_btn_slots);
    ASSERT_EQ(CurrentScreenName(), "slotmachinescreen");
    Click(gh_slotmachinecontrolspanel_btn_play);
    EXPECT_EQ(gSlotMachine->spinning, 1);
    Passes(20);
    Grab("SlotsSpinning");
    ASSERT_TRUE(PassesUntil([] { return gSlotMachine->spinning == 0; }, 600));
    const TPixmapPtr stopped = Grab("SlotsStopped");
    // The machine's cabinet around the reels.
    const auto cabinet = Pixel(stopped, 220, 480);
    EXPECT_GT(cabinet[0], cabinet[2] + 60);

    // Time spent with his family: the family's machine over the relations screen.
    GoToRelationScreen();
    Passes(3);
    GoToSlotMachineScreen(5);
    gSlotMachine->Spin(5);
    Passes(15);
    const TPixmapPtr mini = Grab("MiniMachineFamily");
    EXPECT_EQ(gh_titlepanel->gHidden, 1);
    // The mini machine's frame in the interface colour, the grabbed relations screen beyond it.
    EXPECT_NE(Pixel(mini, 225 + 10, 168 + 130), Pixel(mini, 100, 300));
    ASSERT_TRUE(PassesUntil([] { return CurrentScreenName() == "relationscreen"; }, 600));
    EXPECT_EQ(gh_titlepanel->gHidden, 0);
    Grab("MiniMachineBack");

    ResetCareerState();
    gRunning = 0;
    EXPECT_FALSE(MainLoopPass());
    SetMessageBoxAnswer(-1);
    ShutDown();
}

} // namespace
