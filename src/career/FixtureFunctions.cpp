// Season links of the career: promotion-place selections, entrant counts and run-once competitions.
#include "career/FixtureFunctions.h"

#include <fstream>
#include <memory>

#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/FixtureStatements.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/PromotionPlace.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Log.h"

// Counts the teams competitions pass to one another through the rows of promotionplaces, and runs
// the between-season steps that hand out continental entries and close old fixtures. The selecting
// functions deliver their result in the shared gPromotionPlaceList, so each caller has to use it
// before the next selection refills it. SetUpRunOnceComps has to run before any counting and
// before the second-season cleanup, because with an empty list each competition is treated as an
// ordinary one. The bulk updates open their own transaction with BEGIN, and SQLite refuses a
// second BEGIN inside an open one, so call them outside a transaction.
std::vector<std::string> listRunOnceComps;

namespace {

std::string Str(int value) { return std::to_string(value); }

// A text read as the game reads numbers: an optional sign and the leading digits; 0 when there are none.
long long LeadingInt(const std::string& text)
{
    // Leading blanks are not skipped: "12 cup" gives 12 and "-7" gives -7, but " 12" gives 0.
    // SetUpRunOnceComps therefore cuts the blanks off before it calls this.
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    long long value = 0;
    // The limit stops reading long before a long long could overflow; digits after that point are
    // ignored.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && value < 1000000000000LL) {
        value = value * 10 + (text[at++] - '0');
    }
    return negative ? -value : value;
}

// The rows come back in the vector either way. With addToList they also land in
// gPromotionPlaceList, which is where the callers that pass true look for them; they ignore the
// vector.
std::vector<std::shared_ptr<TPromotionPlace>> SelectPlaces(const std::string& sql, bool addToList)
{
    std::vector<std::shared_ptr<TPromotionPlace>> places;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        places.push_back(TPromotionPlace::Create(gDB.PInt(stmt, "id"), gDB.PInt(stmt, "parentid"),
                                                 gDB.PInt(stmt, "place"), gDB.PInt(stmt, "promotiontoid"),
                                                 addToList ? 1 : 0));
    }
    gDB.FinalizeQuery(stmt);
    return places;
}

// Guards the count against a knockout chain that leads back into itself.
int gCountDepth = 0;
// The outermost call runs at depth 0, so a chain of feeders may nest 32 calls deep below it before
// counting stops.
const int kMaxCountDepth = 32;

} // namespace

// With clear 0 the new places are added behind those already in the list, so the places of several
// parents can be gathered by repeated calls.
int SelectPromotionPlacesByParentId(int parentId, int clear)
{
    if (clear != 0) gPromotionPlaceList.clear();
    SelectPlaces("SELECT * FROM promotionplaces WHERE parentid = " + Str(parentId), true);
    return 0;
}

int SelectPromotionPlacesByPromotionToId(int promotionToId)
{
    WriteLog("SelectPromotionPlacesByPromotionToId:" + Str(promotionToId));
    gPromotionPlaceList.clear();
    SelectPlaces("SELECT * FROM promotionplaces WHERE promotiontoid = " + Str(promotionToId), true);
    if (gPromotionPlaceList.empty()) WriteLog("No Promotionplaces");
    else WriteLog("PromotionplacesCreated:" + Str(static_cast<int>(gPromotionPlaceList.size())));
    return 0;
}

// Adds up what each feeding place contributes. A knockout feeder is counted by calling this
// function again with fill 0, which returns the teams left after that feeder's own rounds; with
// fill not 0 the full number of entrants is returned.
int GetNoofTeamsInRound(int competitionId, int fill)
{
    WriteLog("GetNoofTeamsInRound:" + Str(competitionId));
    int count = 0;
    bool runOnce = false;
    if (IsRunOnceComp(competitionId) != 0) {
        // From 2010 on a run-once competition receives nobody. This exit comes before the fill
        // step, so gPromotionPlaceList keeps what it held.
        if (gGameDate.Year >= 2010) return 0;
        // Clubs already carrying this id in continentalcompetition1 are the starting count; teams
        // from feeding places are added on top.
        count = CountRows("SELECT id FROM club WHERE continentalcompetition1 = " + Str(competitionId));
        runOnce = true;
    }

    // Read with addToList false so that the nested calls for knockout feeders leave the shared
    // list alone; only a call with fill copies its places there.
    const auto places = SelectPlaces("SELECT * FROM promotionplaces WHERE promotiontoid = " + Str(competitionId), false);
    if (fill != 0) {
        gPromotionPlaceList.clear();
        for (const auto& place : places) gPromotionPlaceList.push_back(place);
    }

    std::vector<int> knockoutParents;
    const int region = GetDbInt("region", "competition", competitionId);
    for (const auto& place : places) {
        const int parent = place->m_ParentId;
        switch (place->m_Place) {
        case CQUAL_ALL_TEAMS:
            count += CountClubsInDivision(parent);
            // A league continuation is fed by places of its own, so each place leading into it
            // counts as one more team besides the clubs already in the division.
            if (GetDbInt("competitiontype", "competition", parent) == CCOMPTYPE_LEAGUECONTINUATION) {
                count += CountRows("SELECT id FROM promotionplaces WHERE promotiontoid=" + Str(parent));
            }
            break;
        case CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS: count += CountTeamsNotInContinentalComps(parent); break;
        case CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP:
        case CQUAL_WINNING_TEAM_ELSE_LOSING:
        case CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE: count += 1; break;
        case CQUAL_ALL_WINNING_TEAMS:
        // A parent is added once per place row. A one-round cup of 8 that sends both its winners
        // and its losers here is listed twice and gives 4 + 4 = 8.
        case CQUAL_ALL_LOSING_TEAMS: knockoutParents.push_back(parent); break;
        case CQUAL_CLUBS_IN_CONTINENTAL_COMPS: count += CountContinentalCompsOfClubs(parent); break;
        case CQUAL_ALL_TEAMS_BY_REGION: count += CountClubsInDivisionRegion(parent, region); break;
        default: {
            // Any other place value stands for one team from each group: a parent with 4 groups
            // gives 4, one with 0 groups gives 1.
            const int groups = GetDbInt("groups", "competition", parent);
            count += groups < 1 ? 1 : groups;
            break;
        }
        }
    }

    for (int parent : knockoutParents) {
        // A run-once feeder counts only towards a competition that is itself run-once; for an
        // ordinary one it is passed over.
        if (!runOnce && IsRunOnceComp(parent) != 0) continue;
        if (gCountDepth >= kMaxCountDepth) {
            WriteLog("GetNoofTeamsInRound: feeders of " + Str(competitionId) + " lead back into themselves", LOG_ERROR);
            // Feeders after this one stay uncounted, so the result is then a partial sum and the
            // log line is the only sign of it.
            break;
        }
        ++gCountDepth;
        count += GetNoofTeamsInRound(parent, 0);
        --gCountDepth;
    }

    if (fill == 0) {
        int rounds = GetDbInt("rounds", "competition", competitionId);
        if (rounds < 1) rounds = 1;
        // Each round halves the field and integer division drops an odd team: 32 teams after 2
        // rounds leave 8, and 7 after 1 leave 3. A stored round number below 1 counts as one
        // round.
        for (int i = 0; i < rounds; ++i) count /= 2;
    }
    WriteLog("TeamCount " + Str(competitionId) + ": " + Str(count));
    return count;
}

int SetUpRunOnceComps(const std::string& fileName)
{
    std::ifstream file(ResolvePath(fileName));
    if (!file) {
        WriteLog("Could not open file: RunOnceComps.ini");
        return 0;
    }
    std::string line;
    while (std::getline(file, line)) {
        WriteLog(line);
        // Each line is one id; only its number is kept.
        const size_t start = line.find_first_not_of(" \t");
        // For a blank line this is npos, so the size test below catches it before line[digits] is
        // read. A lone carriage return, as left by Windows line ends, fails the digit test and is
        // then skipped without an error.
        const size_t digits = start == std::string::npos ? std::string::npos
                              : (line[start] == '-' || line[start] == '+') ? start + 1 : start;
        if (digits >= line.size() || line[digits] < '0' || line[digits] > '9') {
            if (line.find_first_not_of(" \t\r") != std::string::npos) {
                WriteLog("RunOnceComps.ini: no competition id in line: " + line, LOG_ERROR);
            }
            continue;
        }
        // The number is written back as plain text, so "  +12 cup" is stored as "12". Entries are
        // appended to what the list already holds.
        listRunOnceComps.push_back(std::to_string(LeadingInt(line.substr(start))));
    }
    WriteLog("Set Up listRunOnceComps:" + Str(static_cast<int>(listRunOnceComps.size())));
    return 0;
}

int IsRunOnceComp(int competitionId)
{
    for (const std::string& entry : listRunOnceComps) {
        if (LeadingInt(entry) == competitionId) return 1;
    }
    return 0;
}

// The first leg is found by swapping the teams: its home team is the second leg's away team, in
// the same competition and round.
int GetFirstLegResult(const TFixture& secondLeg, int& score1, int& score2)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(
        "SELECT id, result, score1, score2 FROM fixtures" + std::to_string(secondLeg.m_CompetitionId) +
        " WHERE leg = 1 and hometeam = " + std::to_string(secondLeg.m_AwayTeam) +
        " AND awayteam = " + std::to_string(secondLeg.m_HomeTeam) + " AND round = " + std::to_string(secondLeg.m_Round));
    int id = 0, result = 0;
    bool found = false;
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        found = true;
        id = gDB.PInt(stmt, "id");
        result = gDB.PInt(stmt, "result");
        score1 = gDB.PInt(stmt, "score1");
        score2 = gDB.PInt(stmt, "score2");
    }
    gDB.FinalizeQuery(stmt);
    // A first leg played earlier the same match day is written back only at the end of its competition's day.
    if (found && result == 0) {
        // The row's scores have already been copied to the outputs here; they are replaced only if
        // the fixture is also in gFixtureList.
        for (const auto& fixture : gFixtureList) {
            if (fixture->m_Id != id || fixture->m_CompetitionId != secondLeg.m_CompetitionId) continue;
            score1 = fixture->m_Score1;
            score2 = fixture->m_Score2;
            break;
        }
    }
    return 0;
}

int CheckLeagueCompleted(const std::vector<std::string>& nationIds)
{
    for (const std::string& text : nationIds) {
        const int nation = static_cast<int>(LeadingInt(text));
        TCompetitionList domestic;
        bool finished = true;
        for (const auto& comp : gCompetitionList) {
            // Only simulated competitions based in this nation with locale 0 and level 0 decide
            // whether its season is over; the first unfinished one ends the search.
            if (comp->m_Simulate == 0 || comp->m_Locale != 0 || comp->m_Level != 0 || comp->m_Based != nation) continue;
            domestic.push_back(comp);
            if (AllFixturesPlayed(comp->m_Id) == 0) {
                finished = false;
                break;
            }
        }
        // A nation without any such competition is skipped too; otherwise the update below would
        // clear its clubs' entries with no places to hand out.
        if (!finished || domestic.empty()) continue;

        WriteLog("CheckLeagueCompleted:" + Str(nation));
        gDB.Query("BEGIN;");
        gDB.Query("UPDATE club SET continentalcompetition1 = 0 WHERE nation = " + Str(nation));
        // Leagues hand out their places before the cups.
        gCompetitionSortMode = 45;
        SortCompetitionList(domestic);
        for (const auto& comp : domestic) {
            // Clearing on every pass leaves just this competition's places in the list for the
            // promotions that follow.
            SelectPromotionPlacesByParentId(comp->m_Id, 1);
            TPromotionPlace::DoContinentalPromotionsAll();
        }
        gDB.Query("COMMIT;");
    }
    return 0;
}

int DoContinentalPromotionsForNonSimulatedNations(int continentId)
{
    WriteLog("DoContinentalPromotionsForNonSimulatedNations");
    // The first season's one-off competitions go at the start of the second.
    if (gGameDate.Year == gStartYear + 1) {
        gDB.Query("BEGIN;");
        for (const std::string& entry : listRunOnceComps) {
            const std::string id = std::to_string(LeadingInt(entry));
            gDB.Query("DELETE FROM promotionplaces WHERE parentid = " + id);
            gDB.Query("DELETE FROM competition WHERE id = " + id);
        }
        gDB.Query("COMMIT;");
    }
    // With a start year of 2008, 2009 only drops the run-once competitions, and 2010 is the first
    // year that goes on to the promotions.
    if (gGameDate.Year < gStartYear + 2) return 0;

    gDB.Query("BEGIN;");
    TNation::SelectNationsByContinent(continentId);
    for (const auto& nation : gSelectedNationList) {
        // Simulated nations keep their entries here, since CheckLeagueCompleted resets those
        // nation by nation.
        if (nation->m_Simulate == 0) {
            gDB.Query("UPDATE club SET continentalcompetition1 = 0 WHERE nation = " + Str(nation->m_Id));
        }
    }
    for (const auto& comp : TCompetition::GetClubCompetitionsByContinentId(continentId)) {
        SelectPromotionPlacesByPromotionToId(comp->m_Id);
        // The loop runs over a copy, so it stays valid even if the shared list is refilled during
        // a promotion.
        const auto places = gPromotionPlaceList;
        for (const auto& place : places) place->FakeContinentalPromotion();
    }
    gDB.Query("COMMIT;");
    return 0;
}

int CountPreQualifiedEntries(int competitionId)
{
    WriteLog("CountPreQualifiedEntries:" + Str(competitionId));
    // Looks at continentalcompetition2, whereas GetNoofTeamsInRound counts run-once entrants by
    // continentalcompetition1.
    const int count = CountRows("SELECT id FROM club WHERE continentalcompetition2 = " + Str(competitionId));
    WriteLog("CountPreQualifiedEntries=" + Str(count));
    return count;
}

namespace {

// The dates are compared as a row, year first, then month, then day: on 5 March 2009 a fixture of
// 28 February 2009 is closed and one of 5 March stays open. Only result changes; the scores are
// left alone.
int CloseOverdueFixturesOf(int competitionId)
{
    // Every unplayed row dated before today (?1 year, ?2 month, ?3 day), found through the open index.
    return fixturesql::RunBound("UPDATE fixtures" + Str(competitionId) +
                                    " SET result = 1 WHERE result IS 0 AND (dateYY, dateMM, dateDD) < (?1, ?2, ?3)",
                                {gGameDate.Year, gGameDate.Month, gGameDate.Day});
}

} // namespace

int CloseOverdueFixtures()
{
    gDB.Query("BEGIN;");
    for (const auto& comp : gCompetitionList) {
        if (comp->m_Simulate != 0) CloseOverdueFixturesOf(comp->m_Id);
    }
    gDB.Query("COMMIT;");
    return 0;
}

int CloseOverdueFixtures(const std::vector<int>& competitionIds)
{
    gDB.Query("BEGIN;");
    // The ids are taken as given, without the m_Simulate test of the other overload.
    for (int id : competitionIds) CloseOverdueFixturesOf(id);
    gDB.Query("COMMIT;");
    return 0;
}
