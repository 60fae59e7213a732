// Squad figures and the match-day checks of the user's player on scripted squads.
#include "ClubWorld.h"
#include "data/SQLFunctions.h"

// Each test builds a squad in memory, wraps it with ClubOf, calls the club's own methods and reads
// the result from the return value or from the members it still holds in squad. Selection numbers
// drive much of this: 0 to 10 are the starters, 11 to 15 the bench, and 99 means left out. Tests
// about the user must set gMyPersonId and the related globals before the call. The pre-match test
// also needs a row in relations and a captured log.
class SquadFiguresTest : public ClubWorld {};

TEST_F(SquadFiguresTest, PersonalityBalanceOfTheSquad)
{
    struct Case {
        int trait;
        int balance;
    };
    // The balance falls by two for each point the traits lie away from 50, on either side: 80
    // gives 100 - 2 * 30 = 40, and so does 20. Harmony follows the trait itself, so the same two
    // cases give 80 and 20.
    for (const Case c : {Case{50, 100}, Case{0, 0}, Case{80, 40}, Case{20, 40}}) {
        TPersonList squad = SquadOfSeventeen();
        for (const TPersonPtr& p : squad) p->m_Ego = p->m_Intelligence = p->m_Flamboyance = c.trait;
        const TClubPtr club = ClubOf(squad);
        EXPECT_EQ(club->CalculatePersonalityBalance(), c.balance) << "traits " << c.trait;
        club->UpdateHarmony();
        EXPECT_FLOAT_EQ(club->m_Harmony, static_cast<float>(c.trait));
    }
    TClub empty;
    empty.l_Squad.reset();
    EXPECT_EQ(empty.CalculatePersonalityBalance(), 50);
}

TEST_F(SquadFiguresTest, TeamAveragesTruncateAndDivideByEleven)
{
    TPersonList squad = SquadOfSeventeen();
    for (size_t i = 0; i < squad.size(); ++i) {
        squad[i]->m_SelectionNo = i < 11 ? static_cast<int>(i) : 99;
        squad[i]->m_EnergyF = 60.9f;
        squad[i]->m_AbConsistency = 70;
    }
    const TClubPtr club = ClubOf(squad);
    EXPECT_FLOAT_EQ(club->GetAverageEnergyOfTeam(), 60);
    EXPECT_FLOAT_EQ(club->GetAverageConsistencyOfTeam(), 70);
    squad[10]->m_SelectionNo = 99;  // ten starters: still divided by eleven
    // Ten times 70 is 700, and 700 / 11 = 63.6 is cut to 63.
    EXPECT_FLOAT_EQ(club->GetAverageConsistencyOfTeam(), 63);
    const float rating = club->GetAverageRatingOfTeam();
    EXPECT_GT(rating, 0);
    EXPECT_GT(squad[0]->m_SelectionRating, 0);
    EXPECT_EQ(squad[10]->m_SelectionRating, 0);
}

TEST_F(SquadFiguresTest, TenStartersAndTenSubstitutes)
{
    TPersonList squad;
    for (int i = 0; i < 20; ++i) {
        squad.push_back(Member(i + 1, 5, 2));
        // Number 10 stays free: the first ten hold 0 to 9 and the others 11 to 20, of which just
        // 11 to 15 count as substitutes.
        squad.back()->m_SelectionNo = i < 10 ? i : i + 1;
    }
    const TClubPtr club = ClubOf(squad);
    EXPECT_EQ(club->CountFirstTeam(), 10);
    EXPECT_EQ(club->CountSubs(), 5);
}

TEST_F(SquadFiguresTest, TheUserTakesHisPlaceInATrainingTeam)
{
    struct Case {
        int position, side, slot;
    };
    for (const Case c : {Case{5, 1, 7}, Case{5, 4, 5}, Case{1, 2, 0}, Case{3, 0, 2}, Case{2, 5, 3}, Case{8, 2, 9}}) {
        TPersonList squad = SquadOfSeventeen();
        for (size_t i = 0; i < squad.size(); ++i) {
            squad[i]->m_SelectionNo = static_cast<int>(i);
            squad[i]->m_Club = 900;
        }
        gMyPersonId = 15;
        gMyClubId = 900;
        const TPersonPtr me = squad[14];
        me->m_Position = c.position;
        me->m_Side = c.side;
        // The holder has to be remembered before the call, because the user then takes his slot
        // and hands him his own old number 14 in exchange.
        const TPersonPtr holder = squad[static_cast<size_t>(c.slot)];
        const TClubPtr club = ClubOf(squad);
        club->PutHumanPlayerInTrainingTeam();
        EXPECT_EQ(me->m_SelectionNo, c.slot);
        EXPECT_EQ(holder->m_SelectionNo, 14);
        EXPECT_EQ(me->m_PenaltyOrder, 0);
        EXPECT_EQ(holder->m_PenaltyOrder, 99);
    }
}

TEST_F(SquadFiguresTest, PreMatchMessagesTellTheUserWhy)
{
    gDB.Query("CREATE TABLE IF NOT EXISTS relations (id INTEGER, relationship FLOAT)");
    gDB.Query("INSERT INTO relations VALUES(1, 30.0)");
    struct Case {
        const char* what;
        int classification, selectionNo;
        float confidence, alcohol, boss;
        std::vector<std::string> messages;
    };
    // The player-manager has every cause for a message, with confidence 10, alcohol 95 and a boss
    // at 10, yet with classification 1 none may appear.
    const Case cases[] = {
        {"left out, nothing to blame", 0, 99, 50, 0, 30, {}},
        {"left out, low confidence", 0, 99, 30, 0, 30, {"CMESSAGE_PREMATCH_CONFIDENCE"}},
        {"left out, boss against him", 0, 99, 50, 0, 10, {"CMESSAGE_PREMATCH_BOSSRELATIONSHIP"}},
        {"on the bench", 0, 12, 50, 0, 30, {"CMESSAGE_PREMATCH_ONBENCH"}},
        {"drunk starter", 0, 3, 50, 95, 30, {"CMESSAGE_PREMATCH_DRUNK"}},
        {"player-manager", 1, 99, 10, 95, 10, {}},
    };
    for (const Case& c : cases) {
        gDB.Query("UPDATE relations SET relationship = " + std::to_string(c.boss));
        TPersonList squad = SquadOfSeventeen();
        gMyPersonId = 3;
        gMyClassification = c.classification;
        squad[2]->m_SelectionNo = c.selectionNo;
        squad[2]->m_Confidence = c.confidence;
        squad[2]->m_Alcohol = c.alcohol;
        const TClubPtr club = ClubOf(squad);
        // The log is emptied for each case, or a message from the case before would count here
        // too.
        m_Log.clear();
        KeepLog();
        club->CheckIfSelectedForMatch();
        SetLogging(0);
        // Each key is checked both ways, so an unexpected message fails as well; the ban message
        // is in no case's list and must stay absent throughout.
        for (const char* key : {"CMESSAGE_PREMATCH_CONFIDENCE", "CMESSAGE_PREMATCH_BOSSRELATIONSHIP",
                                "CMESSAGE_PREMATCH_ONBENCH", "CMESSAGE_PREMATCH_DRUNK", "CMESSAGE_PREMATCH_BANNED"}) {
            const bool expected = std::find(c.messages.begin(), c.messages.end(), key) != c.messages.end();
            EXPECT_EQ(Logged(key), expected) << c.what << ": " << key;
        }
    }
}

TEST_F(SquadFiguresTest, UnfitMembersLeaveTheSixteen)
{
    TPersonList squad = SquadOfSeventeen();
    for (size_t i = 0; i < squad.size(); ++i) squad[i]->m_SelectionNo = static_cast<int>(i);
    // Indexes 2 and 5 lie within 0 to 15 and go to 99; index 16 lies outside, so the same injury
    // changes nothing for him.
    squad[2]->m_InjuryLength = 2;
    squad[16]->m_InjuryLength = 2;  // a reserve keeps his number
    squad[5]->m_Alcohol = 95;
    const TClubPtr club = ClubOf(squad);
    club->CheckSquadForEligibility();
    EXPECT_EQ(squad[2]->m_SelectionNo, 99);
    EXPECT_EQ(squad[5]->m_SelectionNo, 99);
    EXPECT_EQ(squad[16]->m_SelectionNo, 16);
    EXPECT_EQ(squad[3]->m_SelectionNo, 3);
}
