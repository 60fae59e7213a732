// The finance and training screens in the real window on a small-world career, driven by mouse input posted
// as window events: a spending slider dragged until the others give way, a gym workout, quick training. Each frame is
// written to a PNG under the build folder and a few pixels are checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

#include "../e2e/CareerFixture.h"
#include "DisplayInput.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "data/SQLFunctions.h"
#include "gui/CheckBox.h"
#include "gui/GuiManager.h"
#include "gui/Slider.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "screens/FinanceScreen.h"
#include "screens/NewPlayer.h"
#include "screens/ScreenGadgets.h"
#include "shell/Cash.h"
#include "shell/HomeScreen.h"
#include "shell/MessageBox.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;  // Langgate Athletic, England Premier Division

// Takes the thumb and drags it to the value, at most step pixels a frame.
void DragSlider(const vex_TSliderPtr& slider, int value, int step)
{
    ASSERT_NE(slider, nullptr);
    const int parentX = slider->AbsoluteX() - int(slider->gX);
    const int y = slider->AbsoluteY() + int(slider->gH) / 2;
    int x = parentX + slider->gStart + slider->gLength / 2;
    const int target = parentX + slider->gSX + int(float(value - slider->gStartVal) * slider->gUnit);
    Mouse(TWindowEvent::MOUSEMOVE, x, y);
    Passes(2);
    Mouse(TWindowEvent::MOUSEDOWN, x, y);
    Passes(2);
    while (x != target) {
        x += std::clamp(target - x, -step, step);
        Mouse(TWindowEvent::MOUSEMOVE, x, y);
        Passes(1);
    }
    Passes(2);
    Mouse(TWindowEvent::MOUSEUP, x, y);
    Passes(3);
}

std::array<int, 3> BarFill(const TPixmapPtr& pixmap, const vex_TProgressBarPtr& bar)
{
    return Pixel(pixmap, bar->AbsoluteX() + 6, bar->AbsoluteY() + int(bar->gH) / 2);
}

int Share(const char* column) { return GetDbInt(column, "finances", gMyPersonId); }

TEST(LifeMoneyDisplay, AFinanceSliderDraggedByTheMouseMakesTheOthersGiveWayAndTheGymTrains)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    std::filesystem::create_directories(BinaryPath("screens"));

    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "LifeMoneyDisplay", {"1"}), 0);
    // A partner and a week's shares adding up to 90; some money and the light pace equipment.
    const std::string me = std::to_string(gMyPersonId);
    gDB.Query("UPDATE relations SET relationship = 60 WHERE id = 7");
    gDB.Query("UPDATE finances SET spendfamily = 0, spendfriends = 30, spendgirlfriend = 30, spendlifestyle = 20, "
              "spendcharity = 10 WHERE id = " + me);
    gDB.Query("UPDATE personcontract SET wage = 2500 WHERE id = " + me);
    gDB.Query("UPDATE shopitems SET owned = 1 WHERE id = 42");
    gDB.Query("UPDATE personhealth SET energy = 80, freetime = 90, injurylength = 0 WHERE id = " + me);
    ChangeCash(250000 - GetCash(), 0);
    GoToHomeScreen();
    Passes(3);

    // The menu opens the finance screen, its sliders at the stored shares.
    Click(gh_navpanel_btn_finances);
    ASSERT_EQ(CurrentScreenName(), "financescreen");
    Passes(2);
    EXPECT_EQ(gh_pan_disposable_sld_friends->GetValue(), 30);
    EXPECT_EQ(gh_pan_disposable_prg_spendtotal->GetValue(), 90);
    EXPECT_EQ(gh_pan_finances_tbl_finances->CountItems(), 9);
    EXPECT_EQ(gh_pan_sponsors_tbl_sponsors->CountItems(), 11);
    const TPixmapPtr before = Grab("LifeMoneyFinance.png");
    ASSERT_NE(before, nullptr);
    // At 90 percent the total bar is orange: red with some green.
    const auto orange = BarFill(before, gh_pan_disposable_prg_spendtotal);
    EXPECT_GT(orange[0], 150);
    EXPECT_GT(orange[1], 10);
    EXPECT_LT(orange[2], 80);

    // Family dragged slowly to 30: each step over 100 is given up by the slider after it, friends.
    DragSlider(gh_pan_disposable_sld_family, 30, 3);
    EXPECT_EQ(gh_pan_disposable_sld_family->GetValue(), 30);
    EXPECT_EQ(gh_pan_disposable_prg_spendtotal->GetValue(), 100);
    const std::vector<int> slow = {Share("spendfamily"), Share("spendfriends"), Share("spendgirlfriend"),
                                   Share("spendlifestyle"), Share("spendcharity")};
    EXPECT_EQ(slow, (std::vector<int>{30, 10, 30, 20, 10}));
    EXPECT_EQ(gh_pan_disposable_lbl_familynum->GetText(), "30%");
    EXPECT_EQ(gh_pan_disposable_lbl_friendsnum->GetText(), "10%");
    // Charity flicked to 40 in one move: the other four give way a point each in turn.
    DragSlider(gh_pan_disposable_sld_charity, 40, 1000);
    const std::vector<int> flick = {Share("spendfamily"), Share("spendfriends"), Share("spendgirlfriend"),
                                    Share("spendlifestyle"), Share("spendcharity")};
    EXPECT_EQ(flick, (std::vector<int>{22, 2, 23, 13, 40}));
    EXPECT_EQ(gh_pan_disposable_sld_girlfriend->GetValue(), 23);
    const TPixmapPtr after = Grab("LifeMoneyFinanceDragged.png");
    // At 100 percent the bar is red.
    const auto red = BarFill(after, gh_pan_disposable_prg_spendtotal);
    EXPECT_GT(red[0], 150);
    EXPECT_LT(red[1], 40);
    // The thumb moved right with the value.
    const auto& family = gh_pan_disposable_sld_family;
    EXPECT_GT(family->gStart, family->gSX);

    // The training screen: the purchase pictures drawn in their canvases, the owned equipment usable.
    Click(gh_navpanel_btn_training);
    ASSERT_EQ(CurrentScreenName(), "trainingscreen");
    Passes(2);
    EXPECT_FLOAT_EQ(gh_trainingpanel_btn_pace1->gAlpha, 1.0f);
    EXPECT_FLOAT_EQ(gh_trainingpanel_btn_pace2->gAlpha, 0.5f);
    const TPixmapPtr training = Grab("LifeMoneyTraining.png");
    const auto& drugs = gh_personhealth2_can_imgdrugs;
    const auto inside = Pixel(training, drugs->AbsoluteX() + int(drugs->gW) / 2, drugs->AbsoluteY() + int(drugs->gH) / 2);
    const auto panel = Pixel(training, drugs->AbsoluteX() + int(drugs->gW) + 4, drugs->AbsoluteY() + int(drugs->gH) - 4);
    EXPECT_NE(inside, panel) << "the enhancer picture is drawn";

    // A light pace workout: energy and free time spent, pace up.
    const float pace = GetDbFloat("paceF", "person", gMyPersonId);
    const float energy = GetDbFloat("energy", "personhealth", gMyPersonId);
    Click(gh_trainingpanel_btn_pace1);
    EXPECT_GT(GetDbFloat("paceF", "person", gMyPersonId), pace);
    EXPECT_LT(GetDbFloat("energy", "personhealth", gMyPersonId), energy);
    EXPECT_EQ(gh_personhealth_prg_energy->GetValue(), int(GetDbFloat("energy", "personhealth", gMyPersonId)));
    Passes(2);
    Grab("LifeMoneyTrainingGym.png");

    // Indoor training with 3D training off: quick training, its gains listed in the ability news.
    ASSERT_NE(gh_optionpanelgeneral_chk_trainingaction, nullptr);
    gh_optionpanelgeneral_chk_trainingaction->SetState(0);
    Passes(1);
    const float freeTime = GetDbFloat("freetime", "personhealth", gMyPersonId);
    Click(gh_trainingpanel2_btn_training_indoor);
    Passes(2);
    EXPECT_LT(GetDbFloat("freetime", "personhealth", gMyPersonId), freeTime);
    EXPECT_GT(gh_trainingpanelabilitynews_tbl_abilitynews->CountItems(), 0);
    EXPECT_NE(gh_trainingpanelabilitynews_tbl_abilitynews->GetText(0, 1).find("Training: "), std::string::npos);
    Grab("LifeMoneyTrainingQuick.png");

    ResetCareerState();
    gRunning = 0;
    EXPECT_FALSE(MainLoopPass());
    ShutDown();
}

} // namespace
