// The relations, incident and contract screens in the real window on a small-world career, driven by clicks
// posted as window events; each frame is written to a PNG under the build folder and a few pixels are checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/Incident.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/ProgressBar.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "screens/ContractScreen.h"
#include "screens/IncidentScreen.h"
#include "screens/NewPlayer.h"
#include "screens/Relations.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;  // Langgate Athletic, England Premier Division

void Mouse(TWindowEvent::TKind kind, int x, int y)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = MOUSE_LEFT;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

void Passes(int n)
{
    for (int i = 0; i < n; ++i) ASSERT_TRUE(MainLoopPass());
}

void ClickAt(int x, int y)
{
    Mouse(TWindowEvent::MOUSEMOVE, x, y);
    Passes(2);
    Mouse(TWindowEvent::MOUSEDOWN, x, y);
    Passes(2);
    Mouse(TWindowEvent::MOUSEUP, x, y);
    Passes(3);
}

void Click(const vex_TGadgetPtr& gadget)
{
    ASSERT_NE(gadget, nullptr);
    ClickAt(gadget->AbsoluteX() + int(gadget->gW) / 2, gadget->AbsoluteY() + int(gadget->gH) / 2);
}

TPixmapPtr Grab(const std::string& name)
{
    const std::string path = BinaryPath("screens/" + name);
    GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
        if (pixmap) SavePixmapPNG(*pixmap, path, 5);
    });
    RenderFrame(1);
    return LoadPixmap(path);
}

std::array<int, 3> Pixel(const TPixmapPtr& pixmap, int x, int y)
{
    const uint8_t* p = pixmap ? pixmap->PixelPtr(x, y) : nullptr;
    return p ? std::array<int, 3>{p[0], p[1], p[2]} : std::array<int, 3>{-1, -1, -1};
}

// Within a few steps on each channel: the bars' fill is shaded.
bool Near(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 8) return false;
    return true;
}

// A point inside the filled part of a bar, near its left end and halfway down.
std::array<int, 3> FillPixel(const TPixmapPtr& pixmap, const vex_TProgressBarPtr& bar)
{
    return Pixel(pixmap, bar->AbsoluteX() + 6, bar->AbsoluteY() + int(bar->gH) / 2);
}

TEST(RelationsDisplay, RelationsIncidentAndContractScreensAreDrivenByClicks)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    std::filesystem::create_directories(BinaryPath("screens"));
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "RelationsDisplay", {"1"}), 0);
    GoToHomeScreen();
    Passes(3);

    // A girlfriend, a loyal press and a low family, so that the bars show their colours.
    UpdateRelationship(CRELATION_PARTNER, 70, 0, 0);
    SetDbFloat("relations", "relationship", 95, CRELATION_MEDIA);
    SetDbFloat("relations", "relationship", 20, CRELATION_FAMILY);
    SetDbFloat("personhealth", "freetime", 100, gMyPersonId);

    // The menu opens the relations screen.
    Click(gh_navpanel_btn_relations);
    ASSERT_EQ(CurrentScreenName(), "relationscreen");
    EXPECT_EQ(gh_relations_media_prg_media->GetValue(), 95);
    EXPECT_EQ(gh_relations_girlfriend_lbl_name->GetText(), GetLocaleText("Girlfriend"));
    EXPECT_EQ(gh_relations_girlfriend_cmb_action->CountItems(), 2);
    const TPixmapPtr relations = Grab("Relations.png");
    ASSERT_NE(relations, nullptr);
    // Media above 90 fills green; family at 20 red turning orange.
    EXPECT_TRUE(Near(FillPixel(relations, gh_relations_media_prg_media), {0, 255, 0}));
    EXPECT_TRUE(Near(FillPixel(relations, gh_relations_family_prg_family), {255, 51, 0}));

    // Time with the family: free time spent, the buttons dimmed for the day.
    Click(gh_relations_family_btn_action);
    EXPECT_FLOAT_EQ(GetDbFloat("freetime", "personhealth", gMyPersonId), std::trunc(100 - cTimeSpend));
    EXPECT_FLOAT_EQ(gh_relations_family_btn_action->gAlpha, 0.5f);
    if (CurrentScreenName() != "relationscreen") GoToRelationScreen();
    Passes(2);

    // The boss praised through the press: the paper prints the headline, the boss warms to him.
    const float boss = GetDbFloat("relationship", "relations", CRELATION_BOSS);
    gh_relations_boss_cmb_action->SelectItem(0);
    Passes(3);
    EXPECT_EQ(CurrentScreenName(), "newspaperscreen");
    EXPECT_GT(GetDbFloat("relationship", "relations", CRELATION_BOSS), boss);
    Grab("RelationsPraise.png");
    Click(gh_newspapernavpanel_btn_play);
    EXPECT_EQ(CurrentScreenName(), "relationscreen");

    // The partner's view button turns to the children.
    Click(gh_relations_girlfriend_btn_view);
    EXPECT_EQ(gh_relations_girlfriend_lbl_name->GetText(), GetLocaleText("Children") + " (0)");
    EXPECT_EQ(gh_relations_girlfriend_cmb_action->gHidden, 1);
    Grab("RelationsChildren.png");
    Click(gh_relations_girlfriend_btn_view);

    // An incident: its text and choices beside the health and relationship bars; a choice shows the outcome.
    ASSERT_FALSE(gIncidentList.empty());
    TIncidentPtr incident;
    for (const TIncidentPtr& candidate : gIncidentList)
        if (candidate->m_Type != "newsponsor" && candidate->m_ChoiceList.size() >= 2) {
            incident = candidate;
            break;
        }
    ASSERT_NE(incident, nullptr);
    gCurrentIncident = incident;
    incident->MyReplaceTextModifiers();
    incident->DisplayIncident();
    SetUpScreen_Incident();
    Passes(3);
    ASSERT_EQ(CurrentScreenName(), "incidentscreen");
    EXPECT_EQ(gh_pan_incident_btn_option1->gHidden, 0);
    EXPECT_EQ(gh_pan_relationsall->gHidden, 0);
    EXPECT_EQ(gh_pan_relationsall_prg_media->GetValue(), 95);
    EXPECT_EQ(gh_navpanelincident_btn_incidentplay->gHidden, 1);
    const TPixmapPtr shown = Grab("Incident.png");
    EXPECT_TRUE(Near(FillPixel(shown, gh_pan_relationsall_prg_media), {0, 255, 0}));
    Click(gh_pan_incident_btn_option1);
    EXPECT_EQ(gCurrentIncident, nullptr);
    if (CurrentScreenName() == "newspaperscreen") {
        Grab("IncidentNewspaper.png");
        Click(gh_newspapernavpanel_btn_play);
    } else {
        ASSERT_EQ(CurrentScreenName(), "incidentscreen");
        EXPECT_EQ(gh_pan_incident_btn_option1->gHidden, 1);
        EXPECT_EQ(gh_navpanelincident_btn_incidentplay->gHidden, 0);
        Grab("IncidentOutcome.png");
        Click(gh_navpanelincident_btn_incidentplay);
    }
    EXPECT_EQ(CurrentScreenName(), "homescreen");

    // Two offers wait: the contract button opens the first, next pages to the other.
    const int club = std::stoi([] {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club WHERE id <> 1003 AND simulate = 1 ORDER BY id LIMIT 2");
        std::string id = "0";
        while (gDB.StepQuery(stmt) == CSQL_ROW) id = gDB.P(stmt, "id");
        gDB.FinalizeQuery(stmt);
        return id;
    }());
    const std::string me = std::to_string(gMyPersonId);
    gDB.Query("INSERT INTO contractoffer VALUES(21, " + me + ", " + std::to_string(club) +
              ", 3, 20000, 500, 250, 100, -1, -1, -1, -1, -1, 1, 0, 0)");
    gDB.Query("INSERT INTO contractoffer VALUES(22, " + me + ", " + std::to_string(club) +
              ", 6, 0, 0, 0, 0, -1, -1, -1, -1, -1, 1, 0, 1)");
    TContractOffer::CheckContractButton();
    Passes(2);
    ASSERT_EQ(gh_navpanel_btn_contract->gHidden, 0);
    Click(gh_navpanel_btn_contract);
    ASSERT_EQ(CurrentScreenName(), "contractscreen");
    ASSERT_NE(gCurrentContractOffer, nullptr);
    EXPECT_EQ(gCurrentContractOffer->m_Id, 21);
    EXPECT_EQ(gh_pan_contractoffer_prg_length->gText, "3 " + GetLocaleText("Years"));
    EXPECT_EQ(gh_navpanelcontract_btn_next->gHidden, 0);
    // Asking for a higher wage swaps Accept for Negotiate.
    gh_pan_contractoffer_cmb_wage->SelectItem(12);
    Passes(2);
    EXPECT_FLOAT_EQ(gh_navpanelcontract_btn_accept->gAlpha, 0.5f);
    EXPECT_FLOAT_EQ(gh_navpanelcontract_btn_negotiate->gAlpha, 1.0f);
    const TPixmapPtr contract = Grab("Contract.png");
    ASSERT_NE(contract, nullptr);

    Click(gh_navpanelcontract_btn_next);
    EXPECT_EQ(gCurrentContractOffer->m_Id, 22);
    EXPECT_EQ(gh_pan_contractoffer_lbl_title->GetText(), GetLocaleText("Loan Offer"));
    EXPECT_EQ(gh_pan_contractoffer_prg_length->gText, "6 " + GetLocaleText("Months"));
    EXPECT_EQ(gh_pan_contractoffer_cmb_wage->gHidden, 1);
    Grab("ContractLoan.png");

    // Back to the contract, negotiate: the offer waits for the club and the loan shows.
    Click(gh_navpanelcontract_btn_prev);
    EXPECT_EQ(gCurrentContractOffer->m_Id, 21);
    gh_pan_contractoffer_cmb_wage->SelectItem(12);
    Passes(2);
    Click(gh_navpanelcontract_btn_negotiate);
    EXPECT_EQ(GetDbInt("delay", "contractoffer", 21), 2);
    ASSERT_EQ(CurrentScreenName(), "contractscreen");
    EXPECT_EQ(gCurrentContractOffer->m_Id, 22);
    EXPECT_EQ(gh_navpanelcontract_btn_next->gHidden, 1);
    // The loan rejected: home.
    Click(gh_navpanelcontract_btn_reject);
    EXPECT_EQ(GetDbInt("id", "contractoffer", 22), 0);
    EXPECT_EQ(CurrentScreenName(), "homescreen");
}

} // namespace
