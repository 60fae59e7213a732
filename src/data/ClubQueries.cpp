// Club selection queries over tables club, competition, stadium and the standings.
#include "data/ClubQueries.h"

#include <vector>

#include "base/Localisation.h"
#include "data/Club.h"
#include "data/Competition.h"
#include "data/FixtureData.h"
#include "data/FixtureStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// The selections below hand their result over in the shared gClubList. With clear 0 they append to
// what is there, so several selections can be joined; duplicates are not filtered out.
void ClearClubs(int clear)
{
    if (clear != 0) gClubList.clear();
}

// Quick records from the id and strength of every row of the statement.
void AddQuickClubs(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        // Squad mode -1 keeps these records light: no squad is loaded for them.
        TClub::CreateQuick(gDB.PInt(stmt, "id"), gDB.PInt(stmt, "strength"), -1, 1, 0);
    }
    gDB.FinalizeQuery(stmt);
}

// Value of the first row, or 0 when there is none, so callers cannot tell a stored 0 from a
// missing row.
int FirstInt(const std::string& sql, const char* column)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int value = 0;
    if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.PInt(stmt, column);
    gDB.FinalizeQuery(stmt);
    return value;
}

// A continental entry that names a competition with a status: a real continental competition.
bool EntryHasStatus(int entry) { return entry > 0 && GetDbInt("status", "competition", entry) > 0; }

// Goes from the club to its stadium and from there to the coordinate. The column is a name pasted
// into the SQL text, so it has to be one of the stadium table's columns. A missing stadium gives
// 0, the same as a real coordinate of 0.
float StadiumCoordinate(int clubId, const char* column)
{
    const int stadium = FirstInt("SELECT stadium FROM club WHERE id = " + std::to_string(clubId), "stadium");
    sqlite3_stmt* stmt =
        gDB.PrepareQuery(std::string("SELECT ") + column + " FROM stadium WHERE id = " + std::to_string(stadium));
    float value = 0;
    if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.PFloat(stmt, column);
    gDB.FinalizeQuery(stmt);
    return value;
}

} // namespace

int SelectClubsByDivision(int divisionId, int clear, int unused)
{
    (void)unused;
    ClearClubs(clear);
    AddQuickClubs("SELECT id, strength FROM club WHERE division=" + std::to_string(divisionId));
    return 0;
}

int SelectClubsByNation(int nationId, int clear)
{
    ClearClubs(clear);
    AddQuickClubs("SELECT id, strength FROM club WHERE nation=" + std::to_string(nationId));
    return 0;
}

// The clubs arrive grouped by nation with the strongest of each nation first, and are appended in
// that order. With clear 0 the earlier entries stay in front, and the logged count includes them.
int SelectClubsByContinentalComp(int competitionId, int clear)
{
    ClearClubs(clear);
    AddQuickClubs("SELECT id, strength FROM club WHERE continentalcompetition1 = " + std::to_string(competitionId) +
                  " ORDER BY nation ASC, strength DESC");
    WriteLog("SelectClubsByContinentalComp Count:" + std::to_string(gClubList.size()));
    return 0;
}

int SelectClubsByContinentalComp2(int competitionId, int clear)
{
    ClearClubs(clear);
    AddQuickClubs("SELECT id, strength FROM club WHERE continentalcompetition2 = " + std::to_string(competitionId));
    return 0;
}

// Rule 101 takes the division's clubs without a real continental entry, rule 107 those with one.
// Any other rule adds nothing, though the list may already have been cleared.
int SelectClubsByCondition(int divisionId, int rule, int clear)
{
    ClearClubs(clear);
    if (rule != 101 && rule != 107) return 0;
    struct TRow { int id, strength, entry; };
    // The rows are collected and the statement closed first, because EntryHasStatus runs a query
    // of its own for each club.
    std::vector<TRow> rows;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, strength, continentalcompetition1 FROM club WHERE division=" +
                                          std::to_string(divisionId));
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        rows.push_back({gDB.PInt(stmt, "id"), gDB.PInt(stmt, "strength"), gDB.PInt(stmt, "continentalcompetition1")});
    }
    gDB.FinalizeQuery(stmt);
    for (const TRow& row : rows) {
        // A club entered in a competition whose status is 0 counts as not entered, so it falls
        // under rule 101.
        const bool entered = EntryHasStatus(row.entry);
        if ((rule == 101 && !entered) || (rule == 107 && entered)) TClub::CreateQuick(row.id, row.strength, -1, 1, 0);
    }
    return 0;
}

// Adds the club at a place of the league's own table, ranked by points, goal difference, goals
// scored, wins and draws. Places count from 1; a place outside the table adds nothing.
int SelectClubsByLeaguePlace(int competitionId, int place, int clear)
{
    WriteLog("SelectClubsByLeaguePlace");
    ClearClubs(clear);
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT clubid FROM league" + std::to_string(competitionId) +
                                          " ORDER BY points DESC, For - against DESC, For DESC, won DESC, drawn DESC");
    int row = 0;
    int club = 0;
    bool found = false;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        if (++row == place) {
            club = gDB.PInt(stmt, "clubid");
            found = true;
            break;
        }
    }
    gDB.FinalizeQuery(stmt);
    if (found) {
        // The division is checked again, so a club that stands in the table but no longer belongs
        // to this division is not added.
        AddQuickClubs("SELECT id, strength FROM club WHERE division=" + std::to_string(competitionId) +
                      " AND id=" + std::to_string(club));
    }
    return 0;
}

// Ids below 0 are placeholders and are named by their number: -3 gives the local word for team
// followed by 3. A club without a short name falls back on its full one.
std::string GetClubName(int clubId, int shortName)
{
    if (clubId < 0) return GetLocaleText("Team") + " " + std::to_string(-clubId);
    if (shortName == 0) return GetDbString("name", "club", clubId);
    std::string name = GetDbString("shortname", "club", clubId);
    if (name.empty()) name = GetDbString("name", "club", clubId);
    return name;
}

// Returns the first fixture without a result in sort order 4, or null when there is none. It
// refills the shared gFixtureList and leaves its sort mode at 4, so a caller's own fixture
// selection is lost.
std::shared_ptr<TFixture> GetNextFixture(int clubId)
{
    SelectClubFixtures(clubId);
    if (gFixtureList.empty()) {
        WriteLog("No list");
        return nullptr;
    }
    gFixtureSortMode = 4;
    SortFixtureList(gFixtureList);
    for (const auto& fixture : gFixtureList) {
        if (fixture->m_Result == 0) return fixture;
    }
    return nullptr;
}

// One above the highest id in use, so gaps are not filled: a highest id of 412 gives 413.
int GetNextClubId()
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club ORDER BY id DESC");
    int next = 1;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int id = gDB.PInt(stmt, "id");
        // The ids come in descending order, so if none reaches 1 the loop runs out and the answer
        // stays 1, as it does for an empty table.
        if (id >= 1) {
            next = id + 1;
            break;
        }
    }
    gDB.FinalizeQuery(stmt);
    return next;
}

float GetClubLatitude(int clubId) { return StadiumCoordinate(clubId, "latitude"); }
float GetClubLongitude(int clubId) { return StadiumCoordinate(clubId, "longitude"); }

int CountClubsInDivision(int divisionId)
{
    return FirstInt("SELECT count() AS n FROM club WHERE division=" + std::to_string(divisionId), "n");
}

// Counts what rule 101 of SelectClubsByCondition would select. Together with
// CountContinentalCompsOfClubs it adds up to all clubs of the division.
int CountTeamsNotInContinentalComps(int divisionId)
{
    std::vector<int> entries;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT continentalcompetition1 FROM club WHERE division = " +
                                          std::to_string(divisionId));
    while (gDB.StepQuery(stmt) == CSQL_ROW) entries.push_back(gDB.PInt(stmt, "continentalcompetition1"));
    gDB.FinalizeQuery(stmt);
    int count = 0;
    for (int entry : entries) {
        if (!EntryHasStatus(entry)) ++count;
    }
    WriteLog("CountTeamsNotInContinentalComps: " + std::to_string(count));
    return count;
}

// Counts clubs, not different competitions: two clubs entered in the same one count as 2. The SQL
// drops entries of 0 early, which saves a status lookup for each.
int CountContinentalCompsOfClubs(int divisionId)
{
    std::vector<int> entries;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT continentalcompetition1 FROM club WHERE division = " +
                                          std::to_string(divisionId) + " AND continentalcompetition1 > 0");
    while (gDB.StepQuery(stmt) == CSQL_ROW) entries.push_back(gDB.PInt(stmt, "continentalcompetition1"));
    gDB.FinalizeQuery(stmt);
    int count = 0;
    for (int entry : entries) {
        if (EntryHasStatus(entry)) ++count;
    }
    return count;
}

// Not a plain read: the regions are worked out and written again before counting, so the figure
// follows the current stadiums.
int CountClubsInDivisionRegion(int divisionId, int region)
{
    SetUpRegionsByStadiumLocation(divisionId);
    return CountRows("SELECT id FROM club WHERE division = " + std::to_string(divisionId) +
                     " AND region = " + std::to_string(region));
}

// Splits the clubs of the competition's nation into two regions by where their stadiums lie, and
// stores the region in table club. The competition id must exist.
int SetUpRegionsByStadiumLocation(int competitionId)
{
    const auto comp = TCompetition::SelectCompetition(competitionId);
    TClubList clubs;
    // The whole nation is taken, not only this division, so the dividing line is the same for all
    // its leagues.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, stadium FROM club WHERE nation=" + std::to_string(comp->m_Based));
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        auto club = std::make_shared<TClub>();
        club->m_Id = gDB.PInt(stmt, "id");
        club->m_Stadium = gDB.PInt(stmt, "stadium");
        clubs.push_back(club);
    }
    gDB.FinalizeQuery(stmt);

    // Regions 1 and 3 split by latitude, 2 and 4 by longitude. For any other value both stay false
    // and every club is given region 0.
    const bool latitude = comp->m_Region == 1 || comp->m_Region == 3;
    const bool longitude = comp->m_Region == 2 || comp->m_Region == 4;
    for (auto& club : clubs) {
        // The coordinate borrows m_Harmony because sort mode 46 reads it there. These records are
        // local and never reach gClubList, so no real harmony is overwritten.
        if (latitude) club->m_Harmony = GetDbFloat("latitude", "stadium", club->m_Stadium);
        if (longitude) club->m_Harmony = GetDbFloat("longitude", "stadium", club->m_Stadium);
    }
    // Equal coordinates are ordered by id, so clubs sharing a stadium fall the same way on every
    // run. The global sort mode stays at 46 afterwards.
    gClubSortMode = 46;
    SortClubList(clubs);

    std::vector<std::string> updates;
    const int half = static_cast<int>(clubs.size()) / 2;
    int counter = 0;
    for (const auto& club : clubs) {
        int region = 0;
        // The sort puts the lowest coordinate first, so the south gets 3 and the north 1, or the
        // west 2 and the east 4. The counter starts at 0: with 20 clubs half is 10, and counters 0
        // to 10 put 11 clubs in the first region and 9 in the second.
        if (latitude) region = counter <= half ? 3 : 1;
        if (longitude) region = counter <= half ? 2 : 4;
        ++counter;
        updates.push_back("UPDATE club SET region = " + std::to_string(region) + " WHERE id = " +
                          std::to_string(club->m_Id));
    }
    // One transaction for all updates, since SQLite would otherwise commit each of them
    // separately, which is far slower.
    gDB.Query("BEGIN;");
    for (const std::string& sql : updates) {
        WriteLog(sql);
        gDB.Query(sql);
    }
    gDB.Query("COMMIT;");
    return 0;
}

// ---- Whole teams ----------------------------------------------------------------------------------------

namespace {

// The last value of the column over the rows of the cached statement with ?1 bound to the id, 0 when none.
int LastInt(const std::string& sql, int id, const char* column)
{
    sqlite3_stmt* stmt = fixturesql::Bound(sql, {id});
    if (!stmt) return 0;
    int value = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.PInt(stmt, column);
    // Reset and not finalized, because the statement stays in the cache for the next call.
    gDB.ResetQuery(stmt);
    return value;
}

// Column names are built from the prefix: "home" reads homekittype, homekitshirtcol1 and so on.
TKit ReadKit(sqlite3_stmt* stmt, const std::string& kit)
{
    return TKit(gDB.PInt(stmt, kit + "kittype"), gDB.PInt(stmt, kit + "kitshirtcol1"),
                gDB.PInt(stmt, kit + "kitshirtcol2"), gDB.PInt(stmt, kit + "kitshortscol"),
                gDB.PInt(stmt, kit + "kitsockscol"));
}

// The order has to match the kit array of TClub: home, away, third, goalkeeper.
std::array<TKit, 4> ReadKits(sqlite3_stmt* stmt)
{
    return {ReadKit(stmt, "home"), ReadKit(stmt, "away"), ReadKit(stmt, "third"), ReadKit(stmt, "keeper")};
}

// Both callers empty the list first, so the front record is the one just created; no matching row
// gives null. In squad mode 1 the computer picks the team here and has the selection numbers
// stored.
std::shared_ptr<TClub> FirstListedClub(int squadMode)
{
    if (gClubList.empty()) return nullptr;
    std::shared_ptr<TClub> club = gClubList.front();
    if (squadMode == 1) club->ComPickTeam(1);
    return club;
}

// Walks the ids of the statement, stopping at a row whose 1-in-3 draw hits; the last row's id otherwise.
int PickStrongerLikelier(const std::string& sql)
{
    // The order of the SQL decides who is favoured. The first row is taken with chance 1/3, the
    // second with 2/9, the third with 4/27, and the last row gets whatever remains. No rows give
    // 0.
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int club = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        club = gDB.PInt(stmt, "id");
        if (Rand(1, 3) == 1) break;
    }
    gDB.FinalizeQuery(stmt);
    return club;
}

// The quick teams of a match day's side, from a statement prepared once: the rows read before the squads
// are loaded, which run statements of their own.
void CreateQuickTeams(const std::string& sql, int id, int squadMode, int nationalTeam)
{
    std::vector<std::pair<int, int>> teams;
    if (sqlite3_stmt* stmt = fixturesql::Bound(sql, {id})) {
        while (gDB.StepQuery(stmt) == CSQL_ROW) teams.emplace_back(gDB.PInt(stmt, "id"), gDB.PInt(stmt, "strength"));
        gDB.ResetQuery(stmt);
    }
    for (const auto& [team, strength] : teams) TClub::CreateQuick(team, strength, squadMode, 1, nationalTeam);
}

} // namespace

// Loads one club as the sole entry of gClubList and returns it, or null for an unknown id. The
// next selection may empty the list, but the returned pointer keeps the club alive. With quick
// set, only id and strength are read from table club.
std::shared_ptr<TClub> SelectClub(int clubId, int squadMode, int quick)
{
    WriteLog("SelectClub");
    gClubList.clear();
    const std::string id = std::to_string(clubId);
    // Both lookups share this filter: a person of the club with classification 1 or 2. If several
    // match, LastInt takes the last row.
    const std::string managers = " FROM person WHERE club=?1 AND (classification=1 OR classification=2)";
    const int manager = LastInt("SELECT id" + managers, clubId, "id");
    const int formation = LastInt("SELECT preferredformation" + managers, clubId, "preferredformation");
    if (quick) {
        CreateQuickTeams("SELECT id, strength FROM club WHERE id=?1", clubId, squadMode, 0);
        return FirstListedClub(squadMode);
    }
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM club WHERE id=" + id);
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        TClubValues v;
        v.id = gDB.PInt(stmt, "id");
        v.name = gDB.P(stmt, "name");
        v.shortName = gDB.P(stmt, "shortname");
        v.sixLetterName = gDB.P(stmt, "sixlettername");
        v.nickname = gDB.P(stmt, "nickname");
        v.nation = gDB.PInt(stmt, "nation");
        v.strength = gDB.PInt(stmt, "strength");
        v.stadium = gDB.PInt(stmt, "stadium");
        v.rivals = {gDB.PInt(stmt, "rivalclub1"), gDB.PInt(stmt, "rivalclub2"), gDB.PInt(stmt, "rivalclub3")};
        v.financialStatus = gDB.PInt(stmt, "financialstatus");
        v.fanLoyalty = gDB.PInt(stmt, "fanloyalty");
        // Index 0 must be the league; 1 and 2 are the continental entries.
        v.competitions = {gDB.PInt(stmt, "division"), gDB.PInt(stmt, "continentalcompetition1"),
                          gDB.PInt(stmt, "continentalcompetition2")};
        v.kits = ReadKits(stmt);
        v.bTeamOf = gDB.PInt(stmt, "bteamof");
        v.region = gDB.PInt(stmt, "region");
        v.squadMode = squadMode;
        v.managerId = manager;
        v.formationId = formation;
        v.nationalTeam = 0;
        TClub::Create(v);
    }
    gDB.FinalizeQuery(stmt);
    return FirstListedClub(squadMode);
}

// The same loading for a nation, from table nation. Its manager is the person with classification
// 3 whose club column holds the nation id, so that column has two meanings depending on the
// classification.
std::shared_ptr<TClub> SelectNationalTeam(int nationId, int squadMode, int quick)
{
    WriteLog("SelectNationalTeam:" + std::to_string(nationId));
    gClubList.clear();
    const std::string id = std::to_string(nationId);
    const int manager = LastInt("SELECT id FROM person WHERE club=?1 AND classification=3", nationId, "id");
    // The formation is looked up through the manager found above, so without a manager the lookup
    // normally ends at 0.
    const int formation = LastInt("SELECT preferredformation FROM person WHERE id = ?1", manager, "preferredformation");
    if (quick) {
        CreateQuickTeams("SELECT id, strength FROM nation WHERE id=?1", nationId, squadMode, 1);
        return FirstListedClub(squadMode);
    }
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM nation WHERE id=" + id);
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        TClubValues v;
        v.id = gDB.PInt(stmt, "id");
        v.name = gDB.P(stmt, "name");
        v.shortName = gDB.P(stmt, "shortname");
        v.sixLetterName = gDB.P(stmt, "tla");
        // A national team is its own nation. Nickname, finances, fan loyalty, competitions and
        // region are not set here and keep their defaults of empty or 0.
        v.nation = v.id;
        v.strength = gDB.PInt(stmt, "strength");
        v.stadium = gDB.PInt(stmt, "stadium");
        v.rivals = {gDB.PInt(stmt, "rivalnation1"), gDB.PInt(stmt, "rivalnation2"), gDB.PInt(stmt, "rivalnation3")};
        v.kits = ReadKits(stmt);
        v.squadMode = squadMode;
        v.managerId = manager;
        v.formationId = formation;
        v.nationalTeam = 1;
        TClub::Create(v);
    }
    gDB.FinalizeQuery(stmt);
    return FirstListedClub(squadMode);
}

// Draws one club of the division whose second continental entry is free, and only adds it to the
// list. The entry itself is not stored here, so a repeated call can draw the same club again.
int SelectRandomClubForContinentalComp(int divisionId, int clear)
{
    WriteLog("SelectRandomClubForContinentalComp");
    ClearClubs(clear);
    const std::string division = std::to_string(divisionId);
    const int club = PickStrongerLikelier("SELECT id FROM club WHERE division = " + division +
                                          " AND continentalcompetition2 = 0 ORDER BY strength DESC");
    // 0 means there was no candidate; the list then stays as ClearClubs left it.
    if (club != 0)
        AddQuickClubs("SELECT id, strength FROM club WHERE division=" + division + " AND id=" + std::to_string(club));
    return 0;
}

// Draws from all clubs of the league's nation, not just the league, whose first continental entry
// is free. Unlike the draw by division, it also records the entry.
int SelectRandomClubForContinentalCompFromLeague(int leagueId, int clear)
{
    WriteLog("SelectRandomClubForContinentalComp from league:" + std::to_string(leagueId));
    ClearClubs(clear);
    const int nation = GetDbInt("based", "competition", leagueId);
    const int club = PickStrongerLikelier("SELECT id, name FROM club WHERE nation = " + std::to_string(nation) +
                                          " AND continentalcompetition1 = 0 ORDER BY strength DESC");
    if (club == 0) return 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT strength, name FROM club WHERE id=" + std::to_string(club));
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        WriteLog(gDB.P(stmt, "name"));
        TClub::CreateQuick(club, gDB.PInt(stmt, "strength"), -1, 1, 0);
        // Storing the league id takes the club out of the next draw, which asks for entries of 0.
        // Repeated calls therefore give different clubs.
        SetDbInt("club", "continentalcompetition1", leagueId, club);
    }
    gDB.FinalizeQuery(stmt);
    return 0;
}

// The counterpart of GetNextFixture, with the same effect on the shared fixture list and sort
// mode. Null when nothing has been played.
std::shared_ptr<TFixture> GetLastPlayedFixture(int clubId)
{
    SelectClubFixtures(clubId);
    if (gFixtureList.empty()) {
        WriteLog("No list");
        return nullptr;
    }
    gFixtureSortMode = 4;
    SortFixtureList(gFixtureList);
    std::shared_ptr<TFixture> last;
    for (const auto& fixture : gFixtureList) {
        // No early exit: each later played fixture replaces the one before, so the last in sort
        // order remains.
        if (fixture->m_Result == 1) last = fixture;
    }
    return last;
}

std::string GetClubRivalNames(int clubId)
{
    std::string names;
    for (const char* column : {"rival1", "rival2", "rival3"}) {
        const int rival = FirstInt(std::string("SELECT ") + column + " FROM club WHERE id=" + std::to_string(clubId),
                                   column);
        if (rival != 0) names += GetClubName(rival, 0);
    }
    return names;
}

int NationHasSimulatedClub(int nationId, int simulatedOnly)
{
    std::string sql = "SELECT id FROM tempclub WHERE nation=" + std::to_string(nationId);
    if (simulatedOnly) sql += " AND simulate = 1";
    // A missing row reads as 0, so this tests existence and works for ids from 1 up.
    return FirstInt(sql, "id") > 0 ? 1 : 0;
}

// Averages the global rank of the club's persons with classification 0. A club without any gives
// 0, which also avoids dividing by zero.
float GetClubAverageRank(int clubId)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT globalrankF FROM person WHERE club = " + std::to_string(clubId) +
                                          " AND classification = 0");
    int sum = 0, count = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        sum += gDB.PInt(stmt, "globalrankF");
        ++count;
    }
    gDB.FinalizeQuery(stmt);
    // Converted before dividing to keep the fraction: ranks 10 and 15 give 12.5, not 12.
    return count == 0 ? 0.0f : static_cast<float>(sum) / static_cast<float>(count);
}
