// Winner announcements of finished competitions.
#include "career/WinnerAnnouncements.h"

#include <sqlite3.h>

#include <string>

#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/FixtureFunctions.h"
#include "career/MatchDay.h"
#include "career/NewsItem.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/FixtureData.h"
#include "data/Nation.h"
#include "data/PromotionPlace.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"

namespace {

// Routes a finished competition by level, locale and type to one of three announcers: league, club
// cup or international cup. A competition that is merely a stage on the way to its title is passed
// over; otherwise the announcer reads the winner, gives the user his award when the title is his,
// and posts one news item. The selects refill the shared lists gPromotionPlaceList, gFixtureList
// and gLeagueList, so each list is read straight after its select and its earlier contents are
// lost.
const int kLeagueTitleAchievement = 9;
const int kDomesticCupAchievement = 10;
const int kContinentalCupAchievement = 11;
const int kInternationalCupAchievement = 12;
const int kTopDivision = 1;
const int kCupOfTheFirstRank = 3;  // the status of the main domestic cup
const int kWinnersNewsSound = 3;
const int kStadiumOrderTable = 5;  // a table ordered by stadium position, without fixtures

void PostWinnersNews(const std::string& key, int clubId, int oppClubId, int competitionId, const std::string& text)
{
    TNewsItem::Create(CNEWSTYPE_COMPETITIONS, key, 0, clubId, oppClubId, competitionId, std::nullopt, 0, 0, 0,
                      kWinnersNewsSound, 0.0f, text, 1);
}

// A knockout competition is the last stage of its title unless one of its places leads on to a competition
// of that locale.
bool IsFinalStage(const TCompetition& competition, int locale)
{
    SelectPromotionPlacesByParentId(competition.m_Id, 1);
    // A place leading to another locale does not count: with locale 0, a cup whose winner enters a
    // competition of locale 1 is still final, while a round leading to another locale 0
    // competition is not.
    for (const auto& place : gPromotionPlaceList) {
        if (GetDbInt("locale", "competition", place->m_PromotionToId) == locale) return false;
    }
    return true;
}

// The winner of the competition's latest fixture; CNO_WINNER without one.
int LatestFixtureWinner(const TCompetition& competition)
{
    SelectFixtures(competition.m_Id, 0, 9999, 0, 0, 1, -1);
    if (gFixtureList.empty()) return CNO_WINNER;
    // The sort takes its order from this global, so the mode has to be set first.
    gFixtureSortMode = 4;
    SortFixtureList(gFixtureList, false);
    return GetFixtureWinner(*gFixtureList.front());
}

// The first integer of the query's first row; 0 without a row.
int FirstValue(const std::string& sql, const char* column)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    // The value is copied out before the statement is finalized, since its row cannot be read
    // afterwards.
    const int value = gDB.StepQuery(stmt) == CSQL_ROW ? gDB.PInt(stmt, column) : 0;
    gDB.FinalizeQuery(stmt);
    return value;
}

// A league decides its title unless its leaders go on to a continuation; a continuation decides it when the
// leaders of its parent (place 1) enter it.
bool LeagueDecidesTitle(const TCompetition& competition)
{
    const std::string id = std::to_string(competition.m_Id);
    if (competition.m_CompetitionType == 0) {
        const int target = FirstValue("SELECT promotiontoid FROM promotionplaces WHERE parentid = " + id, "promotiontoid");
        // When the first place leads to a continuation, the table is only an interim one and the
        // title waits for that competition.
        return GetDbInt("competitiontype", "competition", target) != CCOMPTYPE_LEAGUECONTINUATION;
    }
    // A continuation whose first row has place 1 decides the title; one entered from place 7 does
    // not.
    return FirstValue("SELECT place FROM promotionplaces WHERE promotiontoid = " + id, "place") == 1;
}

void AnnounceClubCup(const TCompetition& competition, int achievement)
{
    const int winner = LatestFixtureWinner(competition);
    if (winner <= 0) return;
    if (winner == gMyClubId) {
        // An achievement of 0 means the cup has none; the award and the news still follow.
        if (achievement > 0) TAchievement::CheckAchievement(achievement);
        TAchievement::AddAward(competition.m_Id, GetClubName(gMyClubId, 0));
    }
    PostWinnersNews("CNEWS_CUPWINNERS", winner, 0, competition.m_Id, "");
}

void AnnounceLeague(const TCompetition& competition)
{
    if (!LeagueDecidesTitle(competition)) return;
    SelectLeagueTable(competition.m_Id, 1, 1);
    const int champion = gLeagueList.empty() ? 0 : gLeagueList[0]->m_ClubId;
    // A table of one club gives runner-up 0 and is still announced; an empty table gives champion
    // 0 and ends at the next check.
    const int runnerUp = gLeagueList.size() < 2 ? 0 : gLeagueList[1]->m_ClubId;
    if (champion <= 0) return;
    if (champion == gMyClubId) {
        if (competition.m_Status == kTopDivision) TAchievement::CheckAchievement(kLeagueTitleAchievement);
        TAchievement::AddAward(competition.m_Id, GetClubName(gMyClubId, 0));
    }
    PostWinnersNews("CNEWS_LEAGUEWINNERS", champion, runnerUp, competition.m_Id, "");
}

void AnnounceInternationalCup(const TCompetition& competition)
{
    WriteLog("CLEVEL_INTERNATIONAL");
    bool isFinal = false;
    if (competition.m_CompetitionType == CCOMPTYPE_KO) {
        SelectPromotionPlacesByParentId(competition.m_Id, 1);
        // Stricter than IsFinalStage: a single promotion place, wherever it leads, makes this a
        // stage and not the final. Types other than knockout leave isFinal false.
        isFinal = gPromotionPlaceList.empty();
    }
    WriteLog(std::string("Cup Final = ") + (isFinal ? "1" : "0"));
    if (!isFinal) return;
    const int winner = LatestFixtureWinner(competition);
    WriteLog("Winners:" + std::to_string(winner));
    if (winner <= 0) return;
    const std::string nationName = TNation::GetNationNameFromId(winner, 0);
    // The winner is a nation id here, so it is matched with the user's nationality; he must also
    // have been selected at least once to share the title.
    if (winner == GetDbInt("nationality", "person", gMyPersonId) &&
        GetDbInt("selected", "personstatsinternational", gMyPersonId) > 0) {
        TAchievement::CheckAchievement(kInternationalCupAchievement);
        TAchievement::AddAward(competition.m_Id, nationName);
    }
    // Both club fields are 0 because a nation won; its name travels in the text instead.
    PostWinnersNews("CNEWS_INTCUPWINNERS", 0, 0, competition.m_Id, nationName);
}

} // namespace

int CheckLeagueAnnouncements(const TCompetition& competition)
{
    WriteLog("CheckLeagueAnnouncements:" + competition.m_Name);
    if (gOnlyCheckFixtures) return 0;

    if (competition.m_Level == 0 && competition.m_Locale == 0) {
        switch (competition.m_CompetitionType) {
        case CCOMPTYPE_BESTPLACED:
        case CCOMPTYPE_POOL:
        case kStadiumOrderTable: break;
        case CCOMPTYPE_KO:
            if (IsFinalStage(competition, 0))
                AnnounceClubCup(competition, competition.m_Status == kCupOfTheFirstRank ? kDomesticCupAchievement : 0);
            break;
        // Ordinary leagues and continuations both land here, and LeagueDecidesTitle tells which of
        // them announces.
        default: AnnounceLeague(competition); break;
        }
    } else if (competition.m_Level == 0 && competition.m_Locale == 1) {
        if (competition.m_CompetitionType == CCOMPTYPE_KO && IsFinalStage(competition, 1))
            AnnounceClubCup(competition, kContinentalCupAchievement);
    } else if (competition.m_Level == 1) {
        AnnounceInternationalCup(competition);
    }
    return 0;
}
