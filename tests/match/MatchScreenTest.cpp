// The match screen's bookkeeping and the kit screen on the small world's sides: possession percentages, fitted
// names, substitutions logged and undone around a change of team, the kit combinations a missing kit skips, and
// the side the user controls in a quick match.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "MatchCareerFixture.h"
#include "base/UserIdentity.h"
#include "data/ClubQueries.h"
#include "data/Club.h"
#include "data/Person.h"
#include "gui/Button.h"
#include "gui/Table.h"
#include "match/KitSelect.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "match/ReplayFile.h"
#include "platform/Files.h"
#include "shell/GadgetHandles.h"

// The expected pairs are not plain rounding: 3000 of 4000 is exactly 75 per cent, yet the pair is
// 76-24, and 500 of 2000 mirrors it as 24-76. With no possession at all the answer is 0-100, so a
// total of zero must be handled too.
TEST(MatchScreenFigures, PossessionSplitsIntoWholePercentagesThatAddUpTo100)
{
    struct TCase {
        int possession1, possession2, home, away;
    } cases[] = {{30, 69, 30, 70}, {0, 0, 0, 100}, {3000, 1000, 76, 24}, {500, 1500, 24, 76}, {99, 0, 100, 0}};
    for (const TCase& c : cases) {
        // Started at -1, which no case expects, so an output left unwritten fails.
        int home = -1, away = -1;
        PossessionPercentages(c.possession1, c.possession2, home, away);
        EXPECT_EQ(home, c.home) << c.possession1 << "-" << c.possession2;
        EXPECT_EQ(away, c.away) << c.possession1 << "-" << c.possession2;
    }
}

TEST(MatchScreenFigures, ALongNameGivesWayToTheShortNameOrIsCut)
{
    TClub club;
    club.m_Name = "Abcdefghijklmnopqrstu";  // 21 characters
    EXPECT_EQ(FitClubName(club, 20), "Abcdefghijklmnopqrst");
    // Up to here the club had no short name, so the full one was cut to 20 characters. Now the
    // short name wins at the same limit, but with room for 22 the full name is kept although a
    // short one exists.
    club.m_ShortName = "Abc";
    EXPECT_EQ(FitClubName(club, 20), "Abc");
    EXPECT_EQ(FitClubName(club, 22), "Abcdefghijklmnopqrstu");
}

// Builds the state the match screen works on without starting a match: an engine with both clubs,
// the event table and the user's club. The tests then call the screen's functions directly.
class MatchScreenTest : public TMatchCareerTest {
protected:
    void SetUp() override
    {
        TMatchCareerTest::SetUp();
        fixture = Fixture();
        gMatchEngine = std::make_shared<TMatchEngine>();
        // The engine points at this object's member and keeps no copy, so the fixture has to stay
        // in place for as long as the engine uses it.
        gMatchEngine->fixture = &fixture;
        gMatchEngine->Club1 = SelectClub(fixture.m_HomeTeam, 1, 0);
        gMatchEngine->Club2 = SelectClub(fixture.m_AwayTeam, 1, 0);
        ASSERT_TRUE(gMatchEngine->Club1 && gMatchEngine->Club2);
        // CheckForSubs writes its rows through this global handle, so the table must exist before
        // a test calls it. Column 0 is the time and column 1 the event text that the tests read.
        gh_matchinfo_tbl_matchinfo = CreateTable("tbl_matchinfo", 0, 0, 100, "Time", 50, nullptr, 0, 0, 1, nullptr);
        gh_matchinfo_tbl_matchinfo->AddColumn(200, "Event", nullptr, 0, 0);
        gMyClub = gMatchEngine->Club1;
    }
    void TearDown() override
    {
        gh_matchinfo_tbl_matchinfo = nullptr;
        gh_kitselectpanel_btn_controls1 = gh_kitselectpanel_btn_controls2 = nullptr;
        // Some tests call this themselves between two set-ups. Repeating it here covers a test
        // that stopped early on a failed ASSERT.
        FreeKitScreenStart();
        TMatchCareerTest::TearDown();
    }

    // Gives null when nobody in the user's squad holds the number, so callers assert the result
    // before using it.
    TPersonPtr WithSelection(int selectionNo) const
    {
        for (const TPersonPtr& p : *gMyClub->l_Squad)
            if (p->m_SelectionNo == selectionNo) return p;
        return nullptr;
    }

    // Selection number and set-piece orders of every squad member, by person id.
    std::vector<std::array<int, 5>> Sheet() const
    {
        std::vector<std::array<int, 5>> sheet;
        for (const TPersonPtr& p : *gMyClub->l_Squad)
            sheet.push_back({p->m_Id, p->m_SelectionNo, p->m_FreeKickOrder, p->m_CornerOrder, p->m_PenaltyOrder});
        // The id comes first in each row, so sorting makes two sheets comparable even if the squad
        // list has changed its order.
        std::sort(sheet.begin(), sheet.end());
        return sheet;
    }

    // What the club screen does for a substitution in a match.
    static void Substitute(TClub& club, TPerson& off, TPerson& on)
    {
        ++club.m_SubsUsed;
        // The player coming on must take the number before the other is renumbered, or he would
        // receive the 100 mark himself. For a first substitution of 5 by 12, the substitute
        // becomes 5 and the starter 101, and nobody holds 12 any more.
        on.m_SelectionNo = off.m_SelectionNo;
        off.m_SelectionNo = 100 + club.m_SubsUsed;
        off.m_MatchSubbedOff = 30;
        on.m_MatchSubbedOn = 30;
        on.m_MatchAppearance = 1;
    }

    TFixture fixture;
};

TEST_F(MatchScreenTest, ASubstitutionConfirmedIsLoggedAndCancelledPutsTheSheetBackExactly)
{
    const TPersonPtr starter = WithSelection(5), sub = WithSelection(12);
    ASSERT_TRUE(starter && sub);
    // The other side already has one substitution when the backup is made. The reset must
    // therefore bring it back to 1 and not to zero, while the user's own count goes back to 0.
    gMatchEngine->Club2->m_SubsUsed = 1;
    const auto before = Sheet();
    BackupSelectionNumbers();

    Substitute(*gMyClub, *starter, *sub);
    // A set-piece order is changed as well, so the comparison of sheets fails if the reset
    // restores only the selection numbers.
    sub->m_PenaltyOrder = 0;
    gMatchEngine->Club2->m_SubsUsed = 2;
    EXPECT_TRUE(CheckForSubs());
    ASSERT_EQ(gh_matchinfo_tbl_matchinfo->CountItems(), 2);
    // Both rows are joined before the search, so the names may appear in either order and in
    // either row.
    std::string events = gh_matchinfo_tbl_matchinfo->GetText(0, 1) + "|" + gh_matchinfo_tbl_matchinfo->GetText(1, 1);
    EXPECT_NE(events.find(sub->GetKnownName()), std::string::npos) << events;
    EXPECT_NE(events.find(starter->GetKnownName()), std::string::npos) << events;

    ResetSelectionNumbers();
    EXPECT_EQ(Sheet(), before);
    EXPECT_EQ(gMyClub->m_SubsUsed, 0);
    EXPECT_EQ(gMatchEngine->Club2->m_SubsUsed, 1);
    EXPECT_EQ(sub->m_MatchAppearance, 0);
    EXPECT_EQ(sub->m_MatchSubbedOn, -1);
    EXPECT_EQ(starter->m_MatchSubbedOff, -1);
}

TEST_F(MatchScreenTest, ASubstituteSwappedInAndOutAgainBeforePlayLogsNothing)
{
    const TPersonPtr starter = WithSelection(3), sub = WithSelection(14);
    ASSERT_TRUE(starter && sub);
    BackupSelectionNumbers();
    // The second swap undoes the first, leaving every number as the backup found it. CheckForSubs
    // has to judge by that final state, not by how many changes were made.
    std::swap(starter->m_SelectionNo, sub->m_SelectionNo);
    std::swap(starter->m_SelectionNo, sub->m_SelectionNo);
    EXPECT_FALSE(CheckForSubs());
    EXPECT_EQ(gh_matchinfo_tbl_matchinfo->CountItems(), 0);
}

TEST_F(MatchScreenTest, TheKitButtonSkipsCombinationsWithAMissingKitAndComesBackToTheFirst)
{
    // Every kit but the away side's third.
    const std::string temp = gUserFolder + "Images/Temp/";
    // Any picture will do, since the test depends on which files exist and not on what they show.
    // The first digit is the side and the last one the kit. All of them must be in place before
    // SetUpScreenKit.
    for (const char* name : {"tempkit1_0", "tempkit1_1", "tempkit1_2", "tempkit2_0", "tempkit2_1"})
        ASSERT_TRUE(CopyFile(SourcePath("game/Media/Tactics/Ball.png"), temp + name + ".png"));
    // A file left from an earlier run would make the third away kit available and change the whole
    // sequence.
    DeleteFile(temp + "tempkit2_2.png");
    SetUpScreenKit();
    EXPECT_EQ(gKitCombination, 0);
    std::vector<std::array<int, 2>> worn;
    // Three kits a side make nine pairs, and the missing away kit removes three: {0, 2}, {1, 2}
    // and {2, 2}. Six pairs remain, so the sixth press must be back at {0, 0}, with the away kit
    // changing faster than the home one.
    for (int press = 0; press < 6; ++press) {
        ButtonChangeKits();
        worn.push_back({gMatchEngine->Kit1, gMatchEngine->Kit2});
    }
    const std::vector<std::array<int, 2>> expected = {{0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {0, 0}};
    EXPECT_EQ(worn, expected);
}

TEST_F(MatchScreenTest, HumanOrComputerMovesTheUserInAQuickMatchAndIsDimmedOnlyInHisOwnMatch)
{
    gh_kitselectpanel_btn_controls1 = CreateButton("btn_controls1", "Controls", 0, 0, 150, 26, nullptr);
    gh_kitselectpanel_btn_controls2 = CreateButton("btn_controls2", "Controls", 0, 0, 150, 26, nullptr);
    gMatchEngine->teammode = 1;
    gMatchEngine->quickmatch = 1;
    SetUpScreenKit();
    EXPECT_EQ(gh_kitselectpanel_btn_controls1->gLabel->GetText(), "Human");
    ButtonJoyControl1();
    // A club id of 0 means that the user controls neither side. The press on the second button
    // then gives him the away team.
    EXPECT_EQ(gMyClubId, 0) << "the user's side goes to the computer: both are";
    EXPECT_EQ(gh_kitselectpanel_btn_controls1->gLabel->GetText(), "Computer");
    ButtonJoyControl2();
    EXPECT_EQ(gMyClubId, fixture.m_AwayTeam);
    EXPECT_EQ(gh_kitselectpanel_btn_controls2->gLabel->GetText(), "Human");
    FreeKitScreenStart();

    // The first part left the user on the away side, so he is put back on his own club before the
    // career match is set up.
    gMyClubId = kMyClub;
    gMatchEngine->teammode = 0;
    gMatchEngine->quickmatch = 0;
    SetUpScreenKit();
    // Dimming alone would not stop a press, so the test also presses both buttons and expects the
    // user's club to stay the same.
    EXPECT_LT(gh_kitselectpanel_btn_controls2->gAlpha, 1.0f);
    ButtonJoyControl1();
    ButtonJoyControl2();
    EXPECT_EQ(gMyClubId, kMyClub);
    FreeKitScreenStart();

    // The next quick match after a career match: its buttons are not left dimmed.
    gMatchEngine->teammode = 1;
    gMatchEngine->quickmatch = 1;
    // The same two button objects are used again and still carry the alpha of the career match, so
    // the set-up has to put it back to 1 itself. The press that follows moves the user straight
    // from the home side to the away side, without a stop at the computer.
    SetUpScreenKit();
    EXPECT_EQ(gh_kitselectpanel_btn_controls2->gAlpha, 1.0f);
    ButtonJoyControl2();
    EXPECT_EQ(gMyClubId, fixture.m_AwayTeam);
}
