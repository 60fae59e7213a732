// The stable in the real window on a small-world career, driven by clicks posted as window events from
// inside the stable's own loop: a place and a horse bought, the horse entered, an each-way bet on another
// runner, the race run; frames grabbed before, during and after the race, with a few pixels checked.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "leisure/RaceEngine.h"
#include "leisure/Stable.h"
#include "leisure/TGameHorse.h"
#include "leisure/THorse.h"
#include "match/MatchEngine.h"
#include "match/TGameObject.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"
#include "shell/Cash.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

void Mouse(TWindowEvent::TKind kind, int x, int y)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = MOUSE_LEFT;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

std::array<int, 3> Pixel(const TPixmapPtr& pixmap, int x, int y)
{
    const uint8_t* p = pixmap ? pixmap->PixelPtr(x, y) : nullptr;
    return p ? std::array<int, 3>{p[0], p[1], p[2]} : std::array<int, 3>{-1, -1, -1};
}

// A script of steps run one a pass of the stable's loop; a step answers true when done.
class TScript {
public:
    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    int wait = 0;
    void Pass()
    {
        if (wait > 0) {
            --wait;
            return;
        }
        if (next < steps.size() && steps[next]()) ++next;
    }
    // A press and release at the point, passes in between.
    void Click(int x, int y)
    {
        int phase = 0;
        steps.push_back([=]() mutable {
            if (phase == 0) Mouse(TWindowEvent::MOUSEMOVE, x, y);
            if (phase == 2) Mouse(TWindowEvent::MOUSEDOWN, x, y);
            if (phase == 4) Mouse(TWindowEvent::MOUSEUP, x, y);
            return ++phase > 7;
        });
    }
    void Click(std::function<vex_TGadgetPtr()> gadget)
    {
        steps.push_back([this, gadget]() {
            const vex_TGadgetPtr g = gadget();
            if (!g) return true;
            Click(g->AbsoluteX() + int(g->gW) / 2, g->AbsoluteY() + int(g->gH) / 2);
            // The click just added runs next: move it in front of the rest.
            std::rotate(steps.begin() + long(next) + 1, steps.end() - 1, steps.end());
            return true;
        });
    }
    void ClickRow(std::function<std::shared_ptr<vex_TTable>()> table, std::function<int()> row)
    {
        steps.push_back([this, table, row]() {
            const auto t = table();
            const int r = row();
            if (!t || r < 0) return true;
            Click(t->AbsoluteX() + 40, t->AbsoluteY() + t->gIH + r * t->gIH + t->gIH / 2);
            std::rotate(steps.begin() + long(next) + 1, steps.end() - 1, steps.end());
            return true;
        });
    }
    void Do(std::function<void()> action)
    {
        steps.push_back([action]() {
            action();
            return true;
        });
    }
    void Until(std::function<bool()> test) { steps.push_back(test); }
};

TPixmapPtr gGrabbed[4];

// The frame at the next flip; atGrab runs then too, on the scene as that frame shows it.
void GrabTo(int slot, const std::string& name, std::function<void()> atGrab = nullptr)
{
    const std::string path = BinaryPath("screens/" + name);
    GrabPixmapAtFlip(0, 0, 800, 600, [slot, path, atGrab](const TPixmapPtr& pixmap) {
        if (pixmap) SavePixmapPNG(*pixmap, path, 5);
        gGrabbed[slot] = pixmap;
        if (atGrab) atGrab();
    });
}

} // namespace

TEST(StableDisplay, APlaceAHorseAnEntryAnEachWayBetAndTheRaceInTheWindow)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    std::filesystem::create_directories(BinaryPath("screens"));
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(1003), "StableDisplay", {"1"}), 0);
    GoToHomeScreen();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(MainLoopPass());
    ChangeCash(4000000, 0);
    // Without the shine layer a coat is drawn in its own colour.
    gDetail = 0;
    const int cashBefore = GetCash();

    int myHorse = 0, betHorse = 0, finishedPasses = 0, bodyX = 0, bodyY = 0, field = 0;
    std::string coatHorseName;
    TScript script;
    script.Until([] { return gRaceEngine && gRaceEngine->racestatus == 4; });
    script.Do([&] { field = THorse::CountRacing(); });
    script.Click([] { return std::static_pointer_cast<vex_TGadget>(gh_stableownedpanel_btn_stableincrease); });
    script.ClickRow([] { return gh_stablebuypanel_tbl_forsale; }, [] { return 0; });
    script.Click([] { return std::static_pointer_cast<vex_TGadget>(gh_stablebuypanel_btn_buyhorse); });
    script.ClickRow([] { return gh_stableownedpanel_tbl_yourstable; }, [] { return 0; });
    script.Click([] { return std::static_pointer_cast<vex_TGadget>(gh_stableownedpanel_btn_racehorse); });
    // Each way on the first runner that is not the user's.
    script.Do([] { gh_stableracepanel_cmb_bettype->SelectItem(1); });
    script.ClickRow([] { return gh_stableracepanel_tbl_runners; },
                    [&] {
                        myHorse = GetListIntAt(gOwnedIds, 0);
                        for (size_t i = 0; i < gRunnerIds.size(); ++i)
                            if (GetListIntAt(gRunnerIds, int(i)) != myHorse) {
                                betHorse = GetListIntAt(gRunnerIds, int(i));
                                return int(i);
                            }
                        return -1;
                    });
    script.Click([] { return std::static_pointer_cast<vex_TGadget>(gh_stableracepanel_btn_bet); });
    script.Do([] { GrabTo(0, "StableBeforeRace.png"); });
    script.Click([] { return std::static_pointer_cast<vex_TGadget>(gh_stablenavpanel_btn_stableplay); });
    // Well into the race: the field between the railings, the camera beside the leader.
    script.Until([] { return gRaceEngine && gRaceEngine->GetWinningZ() > 6000; });
    script.Do([&] {
        // A runner whose coat its name fixes: of those whose body the grabbed frame holds whole, the one in
        // the lane nearest the camera (a runner of a nearer lane may have fallen behind the picture). It is
        // chosen on the scene the frame shows, as later steps move the field on.
        GrabTo(1, "StableRace.png", [&] {
            if (!gGameObjects) return;
            float nearest = -1e9f;
            for (const TGameObjectPtr& object : *gGameObjects) {
                auto* horse = dynamic_cast<TGameHorse*>(object.get());
                if (!horse || EntityX(horse->mesh, 1) <= nearest) continue;
                CameraProject(gCamera, EntityX(horse->mesh, 1), 48, EntityZ(horse->mesh, 1));
                const int x = int(ProjectedX()), y = int(ProjectedY());
                if (x < 30 || x >= 800 - 30 || y < 20 || y >= 600 - 20) continue;
                nearest = EntityX(horse->mesh, 1);
                coatHorseName = horse->pHorse->m_Name;
                bodyX = x;
                bodyY = y;
            }
        });
    });
    // At the line: the finishing post and the board.
    script.Until([] { return gRaceEngine && (gRaceEngine->GetWinningZ() > 9700 || gRaceEngine->racestatus == 5); });
    script.Do([] { GrabTo(3, "StableFinish.png"); });
    script.Until([] { return gRaceEngine && gRaceEngine->racestatus == 5; });
    script.Until([&] { return ++finishedPasses > 3; });
    script.Do([] { GrabTo(2, "StableResult.png"); });
    script.Until([&] { return ++finishedPasses > 6; });
    script.Click([] { return std::static_pointer_cast<vex_TGadget>(gh_stablenavpanel_btn_stablehome); });
    SetModalPassHook([&] { script.Pass(); });

    // The program seeds from the clock at start-up; a fixed seed draws a field with room for the user's
    // horse (a full field refuses the entry).
    SeedRnd(2);
    // The menu's stable button opens the screen; its loop runs the whole script.
    const vex_TGadgetPtr stable = gh_navpanel_btn_stable;
    ASSERT_TRUE(stable);
    const int x = stable->AbsoluteX() + int(stable->gW) / 2, y = stable->AbsoluteY() + int(stable->gH) / 2;
    Mouse(TWindowEvent::MOUSEMOVE, x, y);
    ASSERT_TRUE(MainLoopPass());
    Mouse(TWindowEvent::MOUSEDOWN, x, y);
    ASSERT_TRUE(MainLoopPass());
    Mouse(TWindowEvent::MOUSEUP, x, y);
    for (int i = 0; i < 5 && script.next == 0; ++i) ASSERT_TRUE(MainLoopPass());
    SetModalPassHook(nullptr);

    EXPECT_GE(script.next + 1, script.steps.size());
    EXPECT_FALSE(gRaceEngine);
    EXPECT_EQ(CurrentScreenName(), "homescreen");
    EXPECT_LT(field, kMaxRunners);
    ASSERT_GT(myHorse, 0);
    ASSERT_GT(betHorse, 0);
    EXPECT_EQ(GetDbInt("owned", "horse", myHorse), 1);
    EXPECT_EQ(GetDbInt("stablesize", "gamedata", 1), 1);
    EXPECT_GT(GetDbInt("lastran", "horse", myHorse), 0);
    EXPECT_GT(GetDbInt("lastran", "horse", betHorse), 0);
    EXPECT_LT(GetCash(), cashBefore);

    for (const TPixmapPtr& grab : gGrabbed) ASSERT_TRUE(grab);
    // The sky's clear colour above the far trees during the race.
    EXPECT_EQ(Pixel(gGrabbed[1], 400, 5), (std::array<int, 3>{110, 170, 250}));
    // The named runner's body on screen carries its coat.
    ASSERT_FALSE(coatHorseName.empty()) << "no runner whole in the race frame";
    int coat[3];
    HorseCoatColour(coatHorseName, coat[0], coat[1], coat[2]);
    int coatPixels = 0;
    for (int py = bodyY - 20; py <= bodyY + 20; ++py)
        for (int px = bodyX - 30; px <= bodyX + 30; ++px) {
            const auto c = Pixel(gGrabbed[1], px, py);
            coatPixels += std::abs(c[0] - coat[0]) + std::abs(c[1] - coat[1]) + std::abs(c[2] - coat[2]) < 30;
        }
    EXPECT_GT(coatPixels, 10) << coatHorseName << " at " << bodyX << "," << bodyY;
    // Before and after the race the stable's background and tables: no sky.
    EXPECT_NE(Pixel(gGrabbed[0], 400, 5), (std::array<int, 3>{110, 170, 250}));
    EXPECT_NE(Pixel(gGrabbed[2], 400, 5), (std::array<int, 3>{110, 170, 250}));
}
