// The club, line-up, tournament and person screens in the real window on a small-world career, driven by
// clicks posted as window events; each frame is written to a PNG under the build folder and a few pixels
// are checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

#include "../e2e/CareerFixture.h"
#include "DisplayInput.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "data/FixtureData.h"
#include "data/NewCareerWorld.h"
#include "gui/GuiManager.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "screens/ClubScreen.h"
#include "screens/NewPlayer.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "screens/SquadSelect.h"
#include "screens/TacticsBoard.h"
#include "screens/Tournaments.h"
#include "shell/HomeScreen.h"
#include "shell/MessageBox.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;  // Langgate Athletic, England Premier Division

// The screen point of the board's marker of a place: the cell of the n-th occupied grid cell.
void PlacePoint(int n, int& x, int& y)
{
    const TFormation& formation = *gMyClub->m_Formation;
    int count = 0;
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell) {
        if (formation.m_TacPos[cell] != 1 || ++count != n) continue;
        const int mx = 31 * (cell % 7 + 1) - 13, my = 48 * (5 - cell / 7) - 19;
        x = int(gh_tacticspanel->gX + gh_tacticspanel_can_tacticspitch->gX) - 5 + mx + 8;
        y = int(gh_tacticspanel->gY + gh_tacticspanel_can_tacticspitch->gY) - 5 + my + 8;
        return;
    }
}

TEST(ClubScreensDisplay, ClubLineUpTournamentAndPersonScreensAreDrivenByClicks)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    std::filesystem::create_directories(BinaryPath("screens"));

    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "ClubScreensDisplay", {"1"}), 0);
    // A player-manager, so that the line-up can be changed.
    gMyClassification = 1;
    GoToHomeScreen();
    Passes(3);

    // The menu opens the club screen.
    Click(gh_navpanel_btn_club);
    ASSERT_EQ(CurrentScreenName(), "clubscreen");
    ASSERT_TRUE(gMyClub);
    EXPECT_EQ(gh_clubprofile_lbl_clubname->GetText(), gMyClub->m_Name);
    const TPixmapPtr club = Grab("ClubScreensClub.png");
    ASSERT_NE(club, nullptr);

    // A squad row click shows that player's profile.
    const auto& table = gh_clubsquad_tbl_squad;
    ASSERT_GT(table->CountItems(), 3);
    const int rowY = table->AbsoluteY() + table->gIH + 2 * table->gIH + table->gIH / 2;
    ClickAt(table->AbsoluteX() + 60, rowY);
    ASSERT_EQ(table->SelectedItem(), 2);
    ASSERT_TRUE(gMyPerson);
    EXPECT_EQ(gMyPerson->m_Id, table->GetData(2));
    EXPECT_EQ(gh_personprofile_lbl_name->GetText(), gMyPerson->GetFullName());
    Grab("ClubSquadRowProfile.png");

    // The computer picks the side, then the expand button opens the line-up with the board.
    Click(gh_clubsquad_btn_pickteam);
    Passes(2);
    Click(gh_clubsquad_btn_sqdexpand);
    ASSERT_EQ(gSquadPanelExpanded, 1);
    EXPECT_EQ(gh_tacticspanel->gHidden, 0);
    Passes(2);
    Grab("ClubLineUp.png");

    // Two clicks on the board swap places 5 and 6: the first marker turns red.
    const auto five = gMyClub->SelectPersonFromSquadBySelectionNo(5);
    const auto six = gMyClub->SelectPersonFromSquadBySelectionNo(6);
    ASSERT_TRUE(five && six);
    int x5 = 0, y5 = 0, x6 = 0, y6 = 0;
    PlacePoint(5, x5, y5);
    PlacePoint(6, x6, y6);
    ClickAt(x5, y5);
    EXPECT_EQ(gPickedSelectionSlot, 5);
    Mouse(TWindowEvent::MOUSEMOVE, 5, 5);
    Passes(2);
    const TPixmapPtr picked = Grab("ClubLineUpPicked.png");
    // The marker is drawn 5 pixels right of and below its hit area.
    const auto marker = Pixel(picked, x5 + 5, y5 + 5);
    EXPECT_GT(marker[0], 150) << "the picked marker is red";
    EXPECT_LT(marker[1], 80);
    ClickAt(x6, y6);
    EXPECT_EQ(gPickedSelectionSlot, -1);
    EXPECT_EQ(five->m_SelectionNo, 6);
    EXPECT_EQ(six->m_SelectionNo, 5);
    EXPECT_EQ(GetSelectionPersonName(5), six->GetInitialDotLastName());
    // The table lists by selection number: place 5 now holds the other man.
    bool listed = false;
    for (int i = 0; i < table->CountItems(); ++i)
        if (table->GetData(i) == six->m_Id) listed = table->GetData(i + 1) == five->m_Id;
    EXPECT_TRUE(listed);
    Mouse(TWindowEvent::MOUSEMOVE, 5, 5);
    Passes(2);
    Grab("ClubLineUpSwapped.png");

    // The tournament screen: the league with its coloured promotion rows, then a leaderboard.
    Click(gh_navpanel_btn_tournaments);
    Passes(4);
    ASSERT_EQ(CurrentScreenName(), "tournamentscreen");
    EXPECT_EQ(gTournamentCompetitionId, 2011);
    const auto& league = gh_tournamentsleague_table_league;
    ASSERT_GT(league->CountItems(), 0);
    const TPixmapPtr tournament = Grab("ClubScreensTournament.png");
    int coloured = -1;
    for (int n = 0; n < league->CountItems() && coloured < 0; ++n)
        if (league->gRowColour[size_t(n)][0] == 255) coloured = n;
    ASSERT_GE(coloured, 0);
    const int ry = league->AbsoluteY() + league->gIH * (coloured + 1) + league->gIH / 2;
    // Right of the club's name, in its cell's colour.
    const auto row = Pixel(tournament, league->AbsoluteX() + 140, ry);
    EXPECT_GT(row[0], 180) << "a promotion row is yellow to orange";
    EXPECT_GT(row[1], 100);
    EXPECT_LT(row[2], 90);
    Click(gh_tournamentsfixtures_btn_fixswitch);
    EXPECT_EQ(gTournamentStatView, 1);
    EXPECT_EQ(gh_tournamentsfixtures_lbl_view->GetText(), GetLocaleText("Top Scorers"));
    Grab("ClubScreensLeaderboard.png");

    // The person screen with its panels.
    Click(gh_navpanel_btn_person);
    Passes(2);
    ASSERT_EQ(CurrentScreenName(), "personscreen");
    const TPixmapPtr person = Grab("ClubScreensPerson.png");
    const auto& energy = gh_personhealth_prg_energy;
    ASSERT_GT(energy->GetValue(), 0);
    const auto fill = Pixel(person, energy->AbsoluteX() + 8, energy->AbsoluteY() + int(energy->gH) / 2);
    // Green above 90, else red turning to yellow.
    if (energy->GetValue() > 90) {
        EXPECT_GT(fill[1], 150) << "a full energy bar is green";
        EXPECT_LT(fill[0], 90);
    } else {
        EXPECT_GT(fill[0], 150) << "the energy bar is red to yellow";
    }
    EXPECT_LT(fill[2], 90);

    ResetCareerState();
    gRunning = 0;
    EXPECT_FALSE(MainLoopPass());
    ShutDown();
}

} // namespace
