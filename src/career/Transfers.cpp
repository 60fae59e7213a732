// Transfer shortlists of the simulated clubs: surplus players listed for sale, and for each club up to three
// needs with the players of other clubs who would fill them.
#include "career/Transfers.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/UserIdentity.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/Formation.h"
#include "data/ListSort.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Log.h"
#include "platform/Random.h"

std::vector<std::shared_ptr<TTransferPriority>> gTransferPriorityList;

namespace {

// Clubs keep their 30 best players; the rest are listed, and a club with more than 30 seeks nobody.
const int kSquadLimit = 30;
const int kNeedsPerClub = 3;

void RunBatch(const std::vector<std::string>& statements)
{
    gDB.Query("BEGIN;");
    for (const std::string& sql : statements) gDB.Query(sql);
    gDB.Query("COMMIT;");
}

// The loading screen's percentage of the clubs done, shown each time it grows.
class TProgress {
public:
    TProgress(int total, std::string key) : m_Total(total), m_Key(std::move(key)) {}
    void Step()
    {
        ++m_Done;
        if (m_Total <= 0) return;
        const int percent = static_cast<int>(static_cast<float>(m_Done) * (100.0f / static_cast<float>(m_Total)));
        if (percent <= m_Shown) return;
        m_Shown = percent;
        UpdateLoadingScreen(percent, GetLocaleText(m_Key));
    }

private:
    int m_Total = 0;
    int m_Done = 0;
    int m_Shown = 0;
    std::string m_Key;
};

std::vector<int> SimulatedClubIds()
{
    std::vector<int> ids;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club WHERE simulate = 1");
    while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    return ids;
}

// Two columns of a grouped query read into a map from the first to the second.
std::map<int, int> IntMap(const std::string& sql, const char* key, const char* value)
{
    std::map<int, int> values;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) values[gDB.PInt(stmt, key)] = gDB.PInt(stmt, value);
    gDB.FinalizeQuery(stmt);
    return values;
}

// How many of a club's players fit each formation slot, and the sum of their whole ranks.
struct TSlotFigures {
    int count[11] = {};
    int rankSum[11] = {};
};

// The slot figures of every club at once: one pass over the temporary person table.
std::map<int, TSlotFigures> ReadSlotFigures(const int (&positions)[11], const int (&sides)[11])
{
    std::string sql = "SELECT club";
    for (int j = 0; j < 11; ++j) {
        const std::string positionCondition = GetShortListPositionCondition(positions[j]);
        // A slot without a position condition is filled by nobody.
        const std::string fits =
            positionCondition.empty() ? "0" : "(" + positionCondition + GetShortListSideCondition(sides[j]) + ")";
        const std::string n = std::to_string(j);
        sql += ", sum(CASE WHEN " + fits + " THEN 1 ELSE 0 END) AS n" + n + ", sum(CASE WHEN " + fits +
               " THEN CAST(globalrankF AS INTEGER) ELSE 0 END) AS r" + n;
    }
    sql += " FROM tempperson WHERE classification = 0 GROUP BY club";
    std::map<int, TSlotFigures> figures;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        TSlotFigures& club = figures[gDB.PInt(stmt, "club")];
        for (int j = 0; j < 11; ++j) {
            club.count[j] = gDB.PInt(stmt, "n" + std::to_string(j));
            club.rankSum[j] = gDB.PInt(stmt, "r" + std::to_string(j));
        }
    }
    gDB.FinalizeQuery(stmt);
    return figures;
}

// GetClubAverageRank of every club with a player, in one pass over the person table.
std::map<int, float> ReadAverageRanks()
{
    std::map<int, std::pair<int, int>> sums;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT club, globalrankF FROM person WHERE classification = 0");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        auto& [sum, count] = sums[gDB.PInt(stmt, "club")];
        sum += gDB.PInt(stmt, "globalrankF");
        ++count;
    }
    gDB.FinalizeQuery(stmt);
    std::map<int, float> averages;
    for (const auto& [club, figures] : sums)
        averages[club] = static_cast<float>(figures.first) / static_cast<float>(figures.second);
    return averages;
}

// The rank index of the candidate queries: the band's rows come in the order of these keys.
const char* const kRankIndexColumns =
    "globalrankF, classification, simulate, contractstartyear, position, secondposition, side, club, favouriteclub";

// The candidate queries of one shortlist set-up, prepared once for each position and side condition.
class TCandidateStatements {
public:
    TCandidateStatements()
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, nation, strength FROM club");
        while (gDB.StepQuery(stmt) == CSQL_ROW)
            m_Clubs[gDB.PInt(stmt, "id")] = {gDB.PInt(stmt, "nation"), gDB.PInt(stmt, "strength")};
        gDB.FinalizeQuery(stmt);
        KeepPlayers();
    }
    TCandidateStatements(const TCandidateStatements&) = delete;
    TCandidateStatements& operator=(const TCandidateStatements&) = delete;
    ~TCandidateStatements()
    {
        for (auto& entry : m_Statements) gDB.FinalizeQuery(entry.second);
        if (m_TextAsReal) gDB.FinalizeQuery(m_TextAsReal);
    }
    // Without the club's nation, which Club gives after the draw. Each need reads a partial copy of the rank
    // index holding only the players who fit it: the same keys in the same order, so the band yields the
    // same rows and draws as the whole index, without passing over those who cannot fit.
    sqlite3_stmt* Get(const std::string& conditions)
    {
        sqlite3_stmt*& stmt = m_Statements[conditions];
        if (stmt) {
            gDB.ResetQuery(stmt);
            return stmt;
        }
        const std::string index = "tempperson_need" + std::to_string(m_Statements.size());
        gDB.Query("DROP INDEX IF EXISTS " + index);
        gDB.Query("CREATE INDEX " + index + " ON tempperson(" + kRankIndexColumns +
                  ") WHERE classification = 0 AND simulate = 1" + conditions);
        stmt = gDB.PrepareQuery(CandidateSQL(conditions, false, index));
        return stmt;
    }
    // ?1 the year, ?2 and ?3 the rank bounds, ?4 the buying club.
    static std::string CandidateSQL(const std::string& conditions, bool withNation, const std::string& index = "")
    {
        // The candidate's club nation comes with him, or from the clubs read once; LIMIT picks the three
        // before the nation test.
        return std::string("SELECT t.id AS id, t.club AS club") +
               (withNation ? ", c.nation AS nation FROM tempperson t LEFT JOIN club c ON c.id = t.club"
                           : " FROM tempperson t") +
               (index.empty() ? "" : " INDEXED BY " + index) +
               " WHERE t.classification = 0 AND t.simulate = 1" + conditions +
               " AND t.contractstartyear < ?1 AND t.globalrankF > ?2 AND t.globalrankF < ?3 AND t.club <> ?4 AND "
               "t.club <> t.favouriteclub ORDER BY RANDOM() LIMIT 3";
    }

    // The candidates' ids and clubs drawn as the query of the need would draw them, from the players kept
    // in the rank index's order: false when the players could not be kept (a value that is not a number),
    // and the query must run.
    bool Draw(int position, int side, int year, const std::string& lower, const std::string& upper, int buyer,
              std::vector<std::pair<int, int>>& drawn)
    {
        if (!m_Kept) return false;
        drawn.clear();
        // The bounds are bound as text: SQLite's own reading of that text is the number compared.
        const double low = TextAsReal(lower), high = TextAsReal(upper);
        auto at = std::upper_bound(m_Players.begin(), m_Players.end(), low,
                                   [](double value, const TKeptPlayer& player) { return value < player.rank; });
        // The three lowest draws, lowest first, as ORDER BY random() LIMIT 3 keeps them.
        std::vector<std::pair<int64_t, const TKeptPlayer*>> best;
        for (; at != m_Players.end() && at->rank < high; ++at) {
            const TKeptPlayer& player = *at;
            if (!FitsPosition(player, position) || !FitsSide(player, side) || player.contractStartYear >= year ||
                player.club == buyer || player.club == player.favouriteClub)
                continue;
            const auto draw = static_cast<int64_t>(SqlRandom().Next());
            const auto place = std::upper_bound(best.begin(), best.end(), draw,
                                                [](int64_t value, const auto& entry) { return value < entry.first; });
            if (place - best.begin() < 3) best.insert(place, {draw, &player});
            if (best.size() > 3) best.pop_back();
        }
        for (const auto& entry : best) drawn.emplace_back(entry.second->id, entry.second->club);
        return true;
    }

    // The club's nation and strength; 0 and 0 for a club that does not exist.
    std::pair<int, int> Club(int clubId) const
    {
        const auto found = m_Clubs.find(clubId);
        return found == m_Clubs.end() ? std::pair<int, int>(0, 0) : found->second;
    }

private:
    struct TKeptPlayer {
        double rank;
        int64_t contractStartYear, position, secondPosition, side, club, favouriteClub, id;
    };

    // The simulated players of tempperson in the order of the rank index's keys, with every value a number.
    void KeepPlayers()
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery(
            "SELECT globalrankF, contractstartyear, position, secondposition, side, club, favouriteclub, id, "
            "typeof(globalrankF) IN ('real', 'integer') AND typeof(contractstartyear) = 'integer' AND "
            "typeof(position) = 'integer' AND typeof(secondposition) = 'integer' AND typeof(side) = 'integer' AND "
            "typeof(club) = 'integer' AND typeof(favouriteclub) = 'integer' FROM tempperson WHERE classification = "
            "0 AND simulate = 1");
        if (!stmt) return;
        bool numbers = true;
        while (numbers && gDB.StepQuery(stmt) == CSQL_ROW) {
            numbers = sqlite3_column_int(stmt, 8) == 1;
            TKeptPlayer player{sqlite3_column_double(stmt, 0), sqlite3_column_int64(stmt, 1),
                               sqlite3_column_int64(stmt, 2),  sqlite3_column_int64(stmt, 3),
                               sqlite3_column_int64(stmt, 4),  sqlite3_column_int64(stmt, 5),
                               sqlite3_column_int64(stmt, 6),  sqlite3_column_int64(stmt, 7)};
            m_Players.push_back(player);
        }
        gDB.FinalizeQuery(stmt);
        if (!numbers) {
            m_Players.clear();
            return;
        }
        const auto key = [](const TKeptPlayer& p) {
            return std::tie(p.rank, p.contractStartYear, p.position, p.secondPosition, p.side, p.club,
                            p.favouriteClub, p.id);
        };
        std::sort(m_Players.begin(), m_Players.end(),
                  [&](const TKeptPlayer& a, const TKeptPlayer& b) { return key(a) < key(b); });
        m_TextAsReal = gDB.PrepareQuery("SELECT CAST(?1 AS REAL)");
        m_Kept = m_TextAsReal != nullptr;
    }

    double TextAsReal(const std::string& text)
    {
        sqlite3_reset(m_TextAsReal);
        gDB.Bind(m_TextAsReal, 1, text);
        return gDB.StepQuery(m_TextAsReal) == CSQL_ROW ? sqlite3_column_double(m_TextAsReal, 0) : 0.0;
    }

    // What GetShortListPositionCondition and GetShortListSideCondition ask of a player.
    static bool FitsPosition(const TKeptPlayer& p, int position)
    {
        const auto either = [&](int64_t value) { return p.position == value || p.secondPosition == value; };
        switch (position) {
        case CFORMPOS_GOALKEEPER: return p.position == 1;
        case CFORMPOS_DEFENCE: return either(3);
        case CFORMPOS_DEFENSIVEMIDFIELD: return either(4);
        case CFORMPOS_MIDFIELD: return either(5);
        case CFORMPOS_ATTACKINGMIDFIELD: return either(6);
        case CFORMPOS_ATTACK: return either(7) || either(8);
        default: return true;
        }
    }
    static bool FitsSide(const TKeptPlayer& p, int side)
    {
        switch (side) {
        case CFORMSIDE_LEFT: return p.side == 0 || p.side == 3 || p.side == 4 || p.side == 6;
        case CFORMSIDE_RIGHT: return p.side == 1 || p.side == 3 || p.side == 5 || p.side == 6;
        case CFORMSIDE_CENTRE: return p.side == 2 || p.side == 4 || p.side == 5 || p.side == 6;
        default: return true;
        }
    }

    std::map<std::string, sqlite3_stmt*> m_Statements;
    std::map<int, std::pair<int, int>> m_Clubs;
    std::vector<TKeptPlayer> m_Players;
    sqlite3_stmt* m_TextAsReal = nullptr;
    bool m_Kept = false;
};

// Set while a shortlist set-up runs.
TCandidateStatements* gCandidateStatements = nullptr;

} // namespace

std::shared_ptr<TTransferPriority> TTransferPriority::CreateTransferPriority(int position, int side, float averageRank)
{
    auto priority = std::make_shared<TTransferPriority>();
    priority->iPosition = position;
    priority->iSide = side;
    priority->fAverageRank = averageRank;
    gTransferPriorityList.push_back(priority);
    return priority;
}

int TTransferPriority::Compare(const TTransferPriority& other) const
{
    return other.fAverageRank >= fAverageRank ? -1 : 1;
}

std::string GetShortListPositionCondition(int position)
{
    switch (position) {
    case CFORMPOS_GOALKEEPER: return "(position = 1)";
    case CFORMPOS_DEFENCE: return "(position = 3 OR secondposition = 3)";
    case CFORMPOS_DEFENSIVEMIDFIELD: return "(position = 4 OR secondposition = 4)";
    case CFORMPOS_MIDFIELD: return "(position = 5 OR secondposition = 5)";
    case CFORMPOS_ATTACKINGMIDFIELD: return "(position = 6 OR secondposition = 6)";
    case CFORMPOS_ATTACK: return "(position = 7 OR secondposition = 7 OR position = 8 OR secondposition = 8)";
    default: return "";
    }
}

std::string GetShortListSideCondition(int side)
{
    switch (side) {
    case CFORMSIDE_LEFT: return " AND (side = 0 OR side = 3 OR side = 4 OR side = 6)";
    case CFORMSIDE_RIGHT: return " AND (side = 1 OR side = 3 OR side = 5 OR side = 6)";
    case CFORMSIDE_CENTRE: return " AND (side = 2 OR side = 4 OR side = 5 OR side = 6)";
    default: return "";
    }
}

int CreateShortListTable()
{
    WriteLog("CreateShortListTable");
    gDB.Query("BEGIN;");
    // Each DROP fails without effect when the table is missing.
    gDB.Query("DROP TABLE shortlist");
    gDB.Query("DROP TABLE shortlist2");
    gDB.Query("CREATE TABLE shortlist (clubid INTEGER, playerid INTEGER, playerclubid INTEGER, stage INTEGER, "
              "offer INTEGER, rejections INTEGER)");
    gDB.Query("CREATE TABLE shortlist2 (clubid INTEGER, playerid INTEGER, playerclubid INTEGER, stage INTEGER, "
              "offer INTEGER, rejections INTEGER)");
    gDB.Query("CREATE INDEX shortlistindex ON shortlist (clubid,playerid)");
    gDB.Query("COMMIT;");
    UpdateTransferListings();
    return 0;
}

int UpdateTransferListings()
{
    UpdateLoadingScreen(1, "Please Wait");
    const std::vector<int> clubs = SimulatedClubIds();
    std::vector<int> listed;
    TProgress progress(static_cast<int>(clubs.size()), "Setting Up Transfer List");
    sqlite3_stmt* stmt =
        gDB.PrepareQuery("SELECT id FROM person WHERE classification = 0 AND club = ?1 ORDER BY globalrankF DESC");
    for (int club : clubs) {
        gDB.ResetQuery(stmt);
        gDB.Bind(stmt, 1, std::to_string(club));
        int row = 0;
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            const int id = gDB.PInt(stmt, "id");
            if (++row > kSquadLimit && id != gMyPersonId) listed.push_back(id);
        }
        progress.Step();
    }
    gDB.FinalizeQuery(stmt);
    gDB.Query("BEGIN;");
    for (int id : listed) personsql::Run("UPDATE personcontract SET transferlisted = 1 WHERE id = ?1", {id});
    gDB.Query("COMMIT;");
    return 0;
}

int SetUpShortLists()
{
    WriteLog("SetUpShortLists");
    CreateTempPersonTable(1);
    // The candidates of a need lie in a narrow band of ranks, read from an index of the players who fit
    // the need (TCandidateStatements::Get).
    CreateShortListTable();
    const std::vector<int> clubs = SimulatedClubIds();
    UpdateLoadingScreen(1, "Please Wait");
    std::vector<std::string> statements;

    const TFormation formation;
    int positions[11], sides[11];
    for (int j = 0; j < 11; ++j) {
        positions[j] = formation.GetPosFromSelectionNo(j);
        sides[j] = formation.GetSideFromSelectionNo(j);
    }
    const std::map<int, int> playerCounts =
        IntMap("SELECT club, count() AS n FROM person WHERE classification = 0 GROUP BY club", "club", "n");
    // A club's manager is its first manager or player-manager in id order.
    const std::map<int, int> managers = IntMap(
        "SELECT club, min(id) AS id FROM tempperson WHERE classification = 1 OR classification = 2 GROUP BY club",
        "club", "id");
    const std::map<int, TSlotFigures> slotFigures = ReadSlotFigures(positions, sides);
    const TSlotFigures noPlayers;
    const std::map<int, float> averageRanks = ReadAverageRanks();

    TProgress progress(static_cast<int>(clubs.size()), "Updating shortlists");
    TCandidateStatements candidateStatements;
    gCandidateStatements = &candidateStatements;
    for (int club : clubs) {
        const auto players = playerCounts.find(club);
        const auto manager = managers.find(club);
        if (players != playerCounts.end() && players->second > kSquadLimit) {
            WriteLog("Skipping Club" + std::to_string(club));
        } else if (manager == managers.end() || manager->second != gMyPersonId) {
            const auto found = slotFigures.find(club);
            const TSlotFigures& slots = found == slotFigures.end() ? noPlayers : found->second;
            gTransferPriorityList.clear();
            for (int j = 0; j < 11; ++j) {
                const float average = slots.count[j] == 0 ? 0.0f
                                                          : static_cast<float>(slots.rankSum[j]) /
                                                                static_cast<float>(slots.count[j]);
                TTransferPriority::CreateTransferPriority(positions[j], sides[j], average);
            }
            const auto average = averageRanks.find(club);
            const float clubAverage = average == averageRanks.end() ? 0.0f : average->second;
            int taken = 0;
            // Empty slots first, then thin ones (an empty slot comes round again), then the best-filled lines.
            for (int fewerThan = 1; fewerThan <= 2; ++fewerThan) {
                for (int j = 0; j < 11 && taken < kNeedsPerClub; ++j) {
                    if (slots.count[j] >= fewerThan) continue;
                    AddShortListCandidates(statements, club, positions[j], sides[j], clubAverage);
                    ++taken;
                }
            }
            SortList(gTransferPriorityList, [](const auto& a, const auto& b) { return a->Compare(*b); }, false);
            for (const auto& priority : gTransferPriorityList) {
                if (taken >= kNeedsPerClub) break;
                AddShortListCandidates(statements, club, priority->iPosition, priority->iSide, clubAverage);
                ++taken;
            }
        }
        progress.Step();
    }
    gCandidateStatements = nullptr;
    gTransferPriorityList.clear();
    RunBatch(statements);
    gDB.Query("BEGIN;");
    gDB.Query("INSERT INTO shortlist SELECT DISTINCT * FROM shortlist2");
    gDB.Query("DROP TABLE shortlist2");
    gDB.Query("COMMIT;");
    UpdateLoadingScreen(0, "Please Wait");
    return 0;
}

int AddShortListCandidates(std::vector<std::string>& statements, int clubId, int position, int side,
                           float clubAverageRank)
{
    float upper = clubAverageRank;
    AdjustFloatByPercent(upper, static_cast<float>(Rand(1, 5)));
    std::string conditions = GetShortListPositionCondition(position);
    if (!conditions.empty()) conditions = " AND " + conditions;
    conditions += GetShortListSideCondition(side);
    const std::string club = std::to_string(clubId);
    std::vector<std::pair<int, int>> drawn;
    if (gCandidateStatements && gCandidateStatements->Draw(position, side, gGameDate.Year, FloatToSQL(clubAverageRank),
                                                           FloatToSQL(upper), clubId, drawn)) {
        const auto [nation, strength] = gCandidateStatements->Club(clubId);
        for (const auto& [id, candidateClub] : drawn) {
            if (gCandidateStatements->Club(candidateClub).first != nation && strength <= 70) continue;
            statements.push_back("INSERT INTO shortlist2 VALUES(" + club + "," + std::to_string(id) + ", " +
                                 std::to_string(candidateClub) + ", 0, 0, 0)");
        }
        return 0;
    }
    sqlite3_stmt* stmt = gCandidateStatements
                             ? gCandidateStatements->Get(conditions)
                             : gDB.PrepareQuery(TCandidateStatements::CandidateSQL(conditions, true));
    gDB.Bind(stmt, 1, std::to_string(gGameDate.Year));
    gDB.Bind(stmt, 2, FloatToSQL(clubAverageRank));
    gDB.Bind(stmt, 3, FloatToSQL(upper));
    gDB.Bind(stmt, 4, club);
    const auto [nation, strength] = gCandidateStatements ? gCandidateStatements->Club(clubId)
                                                         : std::pair<int, int>(GetDbInt("nation", "club", clubId),
                                                                               GetDbInt("strength", "club", clubId));
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int candidateNation = gCandidateStatements ? gCandidateStatements->Club(gDB.PInt(stmt, "club")).first
                                                         : gDB.PInt(stmt, "nation");
        if (candidateNation != nation && strength <= 70) continue;
        statements.push_back("INSERT INTO shortlist2 VALUES(" + club + "," + gDB.P(stmt, "id") + ", " +
                             std::to_string(gDB.PInt(stmt, "club")) + ", 0, 0, 0)");
    }
    if (!gCandidateStatements) gDB.FinalizeQuery(stmt);
    return 0;
}
