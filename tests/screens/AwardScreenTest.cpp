// The award screen's tables filled from its content, and the menu-button highlights by handle.
#include "../gui/GuiTestSupport.h"

#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "screens/AwardScreen.h"
#include "shell/GadgetHandles.h"

namespace {

// The screen code reaches its gadgets through global handles, so the fixture puts real ones there
// before each test and takes them away afterwards.
class AwardScreenTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ClearGadgetHandles();
        const vex_TPanelPtr panel = CreatePanel("pan_awards", 0, 0, 600, 400, nullptr);
        auto table = [&](const char* name) {
            return vex_TTable::Create(name, 0, 0, 100, "", 200, nullptr, 0, 16, 0, panel);
        };
        gh_pan_achievements_tbl_achievements = table("tbl_achievements");
        gh_pan_awardsclub_tbl_awardsclub = table("tbl_awardsclub");
        gh_pan_awardsinternational_tbl_awardsinternational = table("tbl_awardsinternational");
        gh_pan_awardsshirts_tbl_awardsshirts = table("tbl_awardsshirts");
        gh_pan_achievements_lbl_desc = CreateLabel("lbl_desc", "", 0, 0, 100, 20, 0, 0, panel);
        gh_pan_awardsshirts_btn_auction = CreateButton("btn_auction", "", 0, 0, 60, 20, panel);
        gh_navpanel_btn_home = CreateButton("btn_Home", "", 0, 0, 32, 32, panel);
    }
    void TearDown() override
    {
        // The handles go first, so showing the empty content touches none of this test's gadgets.
        // The base class is torn down last, the reverse of the order in SetUp.
        ClearGadgetHandles();
        ShowAwardScreenContent({});
        GuiTest::TearDown();
    }
};

TEST_F(AwardScreenTest, TheContentFillsTheFourTablesAndTheShirtSelectionIsTheTables)
{
    TAwardScreenContent content;
    content.m_Achievements = {{"First goal", ""}, {"Ten goals", ""}};
    content.m_ClubAwards = {"League 2009"};
    content.m_Shirts = {"Shirt A", "Shirt B"};
    // Rows count from 0, so 1 selects "Ten goals", the second achievement. The international
    // awards are left empty on purpose, to see that their table gets no rows.
    content.m_SelectedAchievement = 1;
    content.m_Description = "Ten goals";
    content.m_SellAlpha = 1.0f;
    ShowAwardScreenContent(content);
    EXPECT_EQ(gh_pan_achievements_tbl_achievements->CountItems(), 2);
    EXPECT_EQ(gh_pan_achievements_tbl_achievements->SelectedItem(), 1);
    EXPECT_EQ(gh_pan_awardsclub_tbl_awardsclub->GetText(0, 0), "League 2009");
    EXPECT_EQ(gh_pan_awardsinternational_tbl_awardsinternational->CountItems(), 0);
    EXPECT_EQ(gh_pan_achievements_lbl_desc->GetText(), "Ten goals");
    EXPECT_EQ(gh_pan_awardsshirts_btn_auction->gAlpha, 1.0f);

    // Filling the table selects no shirt, which reads as -1. After that the answer follows the
    // table's own selection, with no new content shown in between.
    EXPECT_EQ(SelectedShirtRow(), -1);
    gh_pan_awardsshirts_tbl_awardsshirts->SelectItem(1);
    EXPECT_EQ(SelectedShirtRow(), 1);

    // A refill keeps no selection past the end of the shirts.
    content.m_Shirts = {"Shirt A"};
    ShowAwardScreenContent(content);
    EXPECT_EQ(gh_pan_awardsshirts_tbl_awardsshirts->CountItems(), 1);

    // The button is addressed by the name it was created with in SetUp, and the colour is read
    // back through its handle.
    SetMenuButtonColour("btn_Home", 255, 255, 0);
    EXPECT_EQ(gh_navpanel_btn_home->gColour, (vex_TColour{255, 255, 0}));
}

} // namespace
