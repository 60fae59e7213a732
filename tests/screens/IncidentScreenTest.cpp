// The incident screen: its panels by the incident's type, its choice buttons and the outcome of a choice.
#include "ClubScreensFixture.h"
#include "career/Incident.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "screens/IncidentScreen.h"
#include "shell/GadgetHandles.h"

namespace {

// Drives the incident screen with incidents built in memory and checks which gadgets show and what
// the relationship bars read. SetUp makes the gadgets in code and fills the global handles; a test
// then puts an incident in gCurrentIncident, calls DisplayIncident and SetUpScreen_Incident in
// that order, and may answer it with ClearCurrentIncident. The handles, gCurrentIncident and the
// career database are shared with the code under test, so TearDown drops the incident before the
// base fixture takes down its own state.
class IncidentScreenTest : public ClubScreensTest {
protected:
    void SetUp() override
    {
        ClubScreensTest::SetUp();
        MakePersonPanels();
        // The incident's own gadgets, found by their paths as the incident code looks them up.
        auto incident = Panel("pan_incident", 500, 300);
        Keep(gh_pan_incident_lbl_description, CreateLabel("lbl_description", "", 0, 0, 400, 60, 0, 0, incident));
        // Addresses of the global handles, not copies, so that the loop fills the very handles the
        // screen code reads.
        vex_TButtonPtr* options[4] = {&gh_pan_incident_btn_option1, &gh_pan_incident_btn_option2,
                                      &gh_pan_incident_btn_option3, &gh_pan_incident_btn_option4};
        for (int i = 0; i < 4; ++i)
            Keep(*options[i], CreateButton("btn_option" + std::to_string(i + 1), "", 0, 70 + 30 * i, 200, 20, incident));
        auto nav = Panel(gh_navpanelincident, "navpanelincident", 800, 50);
        Keep(gh_navpanelincident_btn_incidentplay, CreateButton("btn_IncidentPlay", "", 596, 10, 64, 32, nav));
        auto relations = Panel(gh_pan_relationsall, "pan_relationsall", 250, 220);
        for (auto* bar : {&gh_pan_relationsall_prg_boss, &gh_pan_relationsall_prg_team, &gh_pan_relationsall_prg_fans,
                          &gh_pan_relationsall_prg_sponsors, &gh_pan_relationsall_prg_family,
                          &gh_pan_relationsall_prg_friends, &gh_pan_relationsall_prg_girlfriend,
                          &gh_pan_relationsall_prg_media})
            Bar(*bar, relations);
        Panel(gh_pan_finances, "pan_finances", 250, 220);
        Panel(gh_pan_sponsors, "pan_sponsors", 250, 220);
    }

    void TearDown() override
    {
        gCurrentIncident = nullptr;
        ClubScreensTest::TearDown();
    }

    // Builds one choice per inner list, each with a single outcome, so a choice has just one
    // possible result. An empty inner list still makes a choice, whose outcome has no effects:
    // {{a, b}, {}} gives two choices with "Outcome 1" and "Outcome 2".
    static TIncidentPtr MakeIncident(const std::string& type, const std::vector<std::vector<TIncidentEffect>>& choices)
    {
        auto incident = std::make_shared<TIncident>();
        incident->m_Id = 900;
        incident->m_Type = type;
        incident->m_Description = "Something happened.";
        for (size_t i = 0; i < choices.size(); ++i) {
            TIncidentChoice choice;
            choice.m_Description = "Choice " + std::to_string(i + 1);
            TIncidentOutcome outcome;
            outcome.m_OutCome = "Outcome " + std::to_string(i + 1);
            outcome.m_EffectList = choices[i];
            choice.m_OutComeList.push_back(outcome);
            incident->m_ChoiceList.push_back(choice);
        }
        return incident;
    }

    // Reads the gadget's own hidden flag, not that of its parent panel. An unfilled handle counts
    // as not shown.
    static bool Shows(const vex_TGadgetPtr& gadget) { return gadget && gadget->gHidden == 0; }
};

TEST_F(IncidentScreenTest, TheIncidentsTypeChoosesItsPanelsAndItsChoicesTheirButtons)
{
    struct TCase {
        const char* type;
        size_t choices;
        bool health;  // health and relationships, else finances and sponsors
    };
    // The cases run on the same gadgets, so the counts 2, 4, 2, 1 make buttons appear and then go
    // away again.
    const TCase cases[] = {{"party", 2, true}, {"newgirlfriend", 4, true}, {"newsponsor", 2, false}, {"injury", 1, true}};
    const vex_TButtonPtr options[4] = {gh_pan_incident_btn_option1, gh_pan_incident_btn_option2,
                                       gh_pan_incident_btn_option3, gh_pan_incident_btn_option4};
    for (const TCase& c : cases) {
        // Only the number of choices matters here, so every effect list is left empty.
        gCurrentIncident = MakeIncident(c.type, std::vector<std::vector<TIncidentEffect>>(c.choices));
        gCurrentIncident->DisplayIncident();
        SetUpScreen_Incident();
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Shows(options[i]), i < c.choices) << c.type << " " << i;
        EXPECT_FALSE(Shows(gh_navpanelincident_btn_incidentplay)) << c.type;
        EXPECT_EQ(Shows(gh_personhealth), c.health) << c.type;
        EXPECT_EQ(Shows(gh_pan_relationsall), c.health) << c.type;
        EXPECT_EQ(Shows(gh_pan_finances), !c.health) << c.type;
        EXPECT_EQ(Shows(gh_pan_sponsors), !c.health) << c.type;
        ASSERT_NE(gMyPerson, nullptr);
        EXPECT_EQ(gMyPerson->m_Id, gMyPersonId);
    }
}

TEST_F(IncidentScreenTest, AChoiceShowsItsOutcomeWithTheBarsAfterItsEffects)
{
    // Rows 5 and 8 feed the family and media bars, as the values expected below show.
    SetDbFloat("relations", "relationship", 50, 5);
    SetDbFloat("relations", "relationship", 30, 8);
    gCurrentIncident = MakeIncident("party", {{{"family", -12}, {"media", 20}}, {}});
    gCurrentIncident->DisplayIncident();
    SetUpScreen_Incident();
    EXPECT_EQ(gh_pan_relationsall_prg_family->GetValue(), 50);
    // Choices are numbered from 1 here. The first takes family from 50 to 38 and media from 30 to
    // 50.
    ClearCurrentIncident(1);
    EXPECT_EQ(gCurrentIncident, nullptr);
    EXPECT_EQ(Text(gh_pan_incident_lbl_description), "Outcome 1");
    EXPECT_EQ(gh_pan_relationsall_prg_family->GetValue(), 38);
    EXPECT_EQ(gh_pan_relationsall_prg_media->GetValue(), 50);
    EXPECT_FALSE(Shows(gh_pan_incident_btn_option1));
    EXPECT_TRUE(Shows(gh_navpanelincident_btn_incidentplay));
    // Pressed again with no incident: nothing happens.
    ClearCurrentIncident(1);
    EXPECT_EQ(gh_pan_relationsall_prg_family->GetValue(), 38);

    // An outcome that opens the newspaper leaves the screen as it is; the incident is forgotten all the same.
    gCurrentIncident = MakeIncident("party", {{{"family", -10}, {"newsheadline", 0}}});
    gCurrentIncident->DisplayIncident();
    SetUpScreen_Incident();
    ClearCurrentIncident(1);
    EXPECT_EQ(gCurrentIncident, nullptr);
    // The database has moved on from 38 to 28 while the bar below still reads 38, which tells an
    // applied effect from a redrawn screen. GetDbFloat takes the column before the table, the
    // reverse of SetDbFloat.
    EXPECT_FLOAT_EQ(GetDbFloat("relationship", "relations", 5), 28.0f);
    EXPECT_EQ(gh_pan_relationsall_prg_family->GetValue(), 38);
}

} // namespace
