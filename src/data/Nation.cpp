// Nations of the football world: loading and saving the nation rows, look-ups, draws' selections, the
// yearly strength drift, season reset months and sort orders.
#include "data/Nation.h"

#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "data/Competition.h"
#include "data/ListSort.h"
#include "data/LoadSave.h"
#include "data/PreparedStatements.h"
#include "data/PromotionPlace.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

TNationList gNationList;
TNationList gSelectedNationList;
int gNationSortMode = 1;

namespace {

// Joined in pairs these give the column names, such as homekittype or awaykitshirtcol2. Their
// order is also the layout of the twenty kit values that Create takes, so neither array can be
// reordered alone.
const char* const kKitKinds[4] = {"home", "away", "third", "keeper"};
const char* const kKitParts[5] = {"kittype", "kitshirtcol1", "kitshirtcol2", "kitshortscol", "kitsockscol"};

const int kLowestStrength = 5;
const int kHighestStrength = 95;
// Seeding treats strengths this close as equal and lets the random number decide.
const int kSeedingStrengthBand = 5;

int CompareTexts(const std::string& a, const std::string& b)
{
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

TNation::TNation() : m_CompStartMonth(gStartMonth), m_CompStartYear(gStartYear) {}

int TNation::Compare(const TNation& other) const
{
    if (this == &other) return 0;
    switch (gNationSortMode) {
    case 1: return CompareTexts(m_Name, other.m_Name);
    case 6: return CompareTexts(m_Nationality, other.m_Nationality);
    // Seeding puts the stronger nation first only when the gap is above 5: 80 goes before 74,
    // while 80 against 75 is settled by m_RandNo, the larger number first.
    case 47:
        if (other.m_Strength - m_Strength > kSeedingStrengthBand) return 1;
        if (m_Strength - other.m_Strength > kSeedingStrengthBand) return -1;
        if (m_RandNo > other.m_RandNo) return -1;
        if (m_RandNo < other.m_RandNo) return 1;
        return 0;
    default:
        // Ties and unknown modes keep list order under the stable sort, so a replayed career sorts alike.
        return 0;
    }
}

// Ids are not checked for duplicates; the look-ups by id and nationality take the first match in
// the list. m_RandNo is drawn here and not read from the table, so a reload reshuffles the seeding
// of close nations.
int TNation::Create(int id, const std::string& name, const std::string& shortName, const std::string& tla,
                    const std::string& nationality, int continent, int rival1, int rival2, int rival3, int strength,
                    int stadium, const std::array<int, 20>& kitValues, int climate, int skinColour1, int skinColour2,
                    int simulate)
{
    auto nation = std::make_shared<TNation>();
    nation->m_RandNo = Rand(1, 999);
    nation->m_Id = id;
    nation->m_Name = name;
    nation->m_ShortName = shortName;
    nation->m_TLA = tla;
    nation->m_Nationality = nationality;
    nation->m_Continent = continent;
    nation->m_RivalNation = {rival1, rival2, rival3};
    nation->m_Strength = strength;
    nation->m_Stadium = stadium;
    for (int kit = 0; kit < 4; ++kit) {
        const int* v = &kitValues[static_cast<size_t>(kit) * 5];
        nation->m_Kit[static_cast<size_t>(kit)] = TKit(v[0], v[1], v[2], v[3], v[4]);
    }
    nation->m_Climate = climate;
    nation->m_PredominantSkinCol = skinColour1;
    nation->m_SecondarySkinCol = skinColour2;
    nation->m_Simulate = simulate;
    gNationList.push_back(std::move(nation));
    return 0;
}

// Builds new objects for the rows, so changes not yet written by UpdateDatabase are lost and the
// reset months fall back to the career start until UpdateStartMonths runs. Entries in
// gSelectedNationList keep pointing at the old objects, which UpdateDatabaseAll no longer reaches.
int TNation::SelectNationsAll()
{
    WriteLog("SelectNationsAll");
    gNationList.clear();
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM nation");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        std::array<int, 20> kitValues{};
        for (int kind = 0; kind < 4; ++kind) {
            for (int part = 0; part < 5; ++part) {
                kitValues[static_cast<size_t>(kind * 5 + part)] =
                    gDB.PInt(stmt, std::string(kKitKinds[kind]) + kKitParts[part]);
            }
        }
        Create(gDB.PInt(stmt, "id"), gDB.P(stmt, "name"), gDB.P(stmt, "shortname"), gDB.P(stmt, "tla"),
               gDB.P(stmt, "nationality"), gDB.PInt(stmt, "continent"), gDB.PInt(stmt, "rivalnation1"),
               gDB.PInt(stmt, "rivalnation2"), gDB.PInt(stmt, "rivalnation3"), gDB.PInt(stmt, "strength"),
               gDB.PInt(stmt, "stadium"), kitValues, gDB.PInt(stmt, "climate"), gDB.PInt(stmt, "skincolour1"),
               gDB.PInt(stmt, "skincolour2"), gDB.PInt(stmt, "simulate"));
    }
    gDB.FinalizeQuery(stmt);
    return 0;
}

// Flag 0 suits a caller that already holds a transaction, as SQLite does not nest BEGIN. With flag
// 1 each nation is committed on its own, so a stop half way leaves the earlier ones written.
int TNation::UpdateDatabaseAll(int transactionFlag)
{
    for (const auto& nation : gNationList) nation->UpdateDatabase(transactionFlag);
    return 0;
}

// Writes through a prepared statement when the texts are plain ASCII; otherwise, or when preparing
// fails, through SQL text built for this nation. Both routes write the same columns, so a new
// column has to go into both. The seeding number and the reset month are not written.
int TNation::UpdateDatabase(int transactionFlag) const
{
    if (transactionFlag != 0) gDB.Query("BEGIN;");
    const auto ascii = [](const std::string& text) {
        for (const char c : text) {
            // The cast is needed because char may be signed, which would make bytes from 0x80 up
            // negative and let them pass. A zero byte also sends the nation to the quoted route.
            if (c == 0 || static_cast<unsigned char>(c) >= 0x80) return false;
        }
        return true;
    };
    // Plain ASCII texts go in as they stand: one prepared statement for every nation.
    if (ascii(m_Name) && ascii(m_ShortName) && ascii(m_TLA) && ascii(m_Nationality)) {
        // Built once, on first use. The texts are ?1 to ?4, the next six columns ?5 to ?10, the
        // kits ?11 to ?30, the last four ?31 to ?34 and the id ?35.
        static const std::string kSql = [] {
            std::string sql = "UPDATE nation SET name = ?1, shortname = ?2, tla = ?3, nationality = ?4";
            int parameter = 5;
            for (const char* column :
                 {"continent", "rivalnation1", "rivalnation2", "rivalnation3", "strength", "stadium"})
                sql += std::string(", ") + column + " = ?" + std::to_string(parameter++);
            for (int kind = 0; kind < 4; ++kind) {
                for (int part = 0; part < 5; ++part)
                    sql += std::string(", ") + kKitKinds[kind] + kKitParts[part] + " = ?" + std::to_string(parameter++);
            }
            for (const char* column : {"climate", "skincolour1", "skincolour2", "simulate"})
                sql += std::string(", ") + column + " = ?" + std::to_string(parameter++);
            return sql + " WHERE id = ?" + std::to_string(parameter);
        }();
        sqlite3_stmt* stmt = personsql::Statements().Prepared(kSql);
        if (stmt) {
            // SQLite numbers parameters from 1. The values follow the exact column order of kSql;
            // a change to one list without the other would store values in the wrong columns.
            int at = 1;
            for (const std::string* text : {&m_Name, &m_ShortName, &m_TLA, &m_Nationality})
                sqlite3_bind_text(stmt, at++, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
            for (int value : {m_Continent, m_RivalNation[0], m_RivalNation[1], m_RivalNation[2], m_Strength, m_Stadium})
                sqlite3_bind_int(stmt, at++, value);
            for (int kind = 0; kind < 4; ++kind) {
                const TKit& kit = m_Kit[static_cast<size_t>(kind)];
                for (int value : {kit.m_Style, kit.m_ShirtCol1, kit.m_ShirtCol2, kit.m_ShortsCol, kit.m_SocksCol})
                    sqlite3_bind_int(stmt, at++, value);
            }
            for (int value : {m_Climate, m_PredominantSkinCol, m_SecondarySkinCol, m_Simulate, m_Id})
                sqlite3_bind_int(stmt, at++, value);
            gDB.StepQuery(stmt);
            gDB.ResetQuery(stmt);
            if (transactionFlag != 0) gDB.Query("COMMIT;");
            return 0;
        }
    }
    std::string sql = "UPDATE nation SET name = " + QuoteSQL(m_Name) + ", shortname = " + QuoteSQL(m_ShortName) +
                      ", tla = " + QuoteSQL(m_TLA) + ", nationality = " + QuoteSQL(m_Nationality) +
                      ", continent = " + std::to_string(m_Continent) +
                      ", rivalnation1 = " + std::to_string(m_RivalNation[0]) +
                      ", rivalnation2 = " + std::to_string(m_RivalNation[1]) +
                      ", rivalnation3 = " + std::to_string(m_RivalNation[2]) +
                      ", strength = " + std::to_string(m_Strength) + ", stadium = " + std::to_string(m_Stadium);
    for (int kind = 0; kind < 4; ++kind) {
        const TKit& kit = m_Kit[static_cast<size_t>(kind)];
        const int values[5] = {kit.m_Style, kit.m_ShirtCol1, kit.m_ShirtCol2, kit.m_ShortsCol, kit.m_SocksCol};
        for (int part = 0; part < 5; ++part) {
            sql += std::string(", ") + kKitKinds[kind] + kKitParts[part] + " = " + std::to_string(values[part]);
        }
    }
    sql += ", climate = " + std::to_string(m_Climate) + ", skincolour1 = " + std::to_string(m_PredominantSkinCol) +
           ", skincolour2 = " + std::to_string(m_SecondarySkinCol) + ", simulate = " + std::to_string(m_Simulate) +
           " WHERE id = " + std::to_string(m_Id);
    gDB.Query(sql);
    if (transactionFlag != 0) gDB.Query("COMMIT;");
    return 0;
}

int TNation::SelectNationsByContinent(int continentId)
{
    WriteLog("SelectNationsByContinent:" + std::to_string(continentId));
    gSelectedNationList.clear();
    for (const auto& nation : gNationList) {
        if (nation->m_Continent == continentId) gSelectedNationList.push_back(nation);
    }
    return 0;
}

int TNation::SelectNationsByQualification(int competitionId, int /*unused*/)
{
    WriteLog("SelectNationsByQualification");
    // Emptied before the group check, so a league with groups leaves the selection empty instead
    // of holding an older one, though its promotion places are still loaded.
    gSelectedNationList.clear();
    gPromotionPlaceList.clear();
    const std::string id = std::to_string(competitionId);
    const int groups = GetDbInt("groups", "competition", competitionId);

    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM promotionplaces WHERE parentid = " + id);
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        TPromotionPlace::Create(gDB.PInt(stmt, "id"), gDB.PInt(stmt, "parentid"), gDB.PInt(stmt, "place"),
                                gDB.PInt(stmt, "promotiontoid"), 1);
    }
    gDB.FinalizeQuery(stmt);
    // A table split into groups has no single order of places to read.
    if (groups != 0) return 0;

    // The place is not read from the table but worked out here by points, goal difference, goals
    // scored, wins and draws.
    sqlite3_stmt* standings = gDB.PrepareQuery("SELECT clubid FROM league" + id +
                                               " ORDER BY points DESC, for - against DESC, for DESC, won DESC, "
                                               "drawn DESC");
    for (const auto& place : gPromotionPlaceList) {
        // Each promotion place counts from the top again, so the places may come in any order, and
        // the selection follows the order of the places, not of the standings.
        gDB.ResetQuery(standings);
        int row = 0;
        while (gDB.StepQuery(standings) == CSQL_ROW) {
            // For place 3 two rows are passed over and the third is used; place 0 or one beyond
            // the last row matches nothing and adds no nation.
            if (++row != place->m_Place) continue;
            // In a national-team league the table's team is a nation.
            const int nationId = gDB.PInt(standings, "clubid");
            for (const auto& nation : gNationList) {
                if (nation->m_Id == nationId) gSelectedNationList.push_back(nation);
            }
            break;
        }
    }
    gDB.FinalizeQuery(standings);
    return 0;
}

int TNation::GetNationIdFromNationality(const std::string& nationality)
{
    const std::string word = Trim(nationality);
    for (const auto& nation : gNationList) {
        if (nation->m_Nationality == word) return nation->m_Id;
    }
    return 0;
}

std::string TNation::GetNationNameFromId(int id, int kind)
{
    // Id -3 reads as Team 3. Widening before the minus keeps the lowest int from overflowing. This
    // comes before the test of kind, so it holds for any kind.
    if (id < 0) return GetLocaleText("Team") + " " + std::to_string(-static_cast<long long>(id));
    if (kind == 0 || kind == 1) {
        for (const auto& nation : gNationList) {
            if (nation->m_Id == id) return kind == 0 ? nation->m_Name : nation->m_ShortName;
        }
    }
    return GetLocaleText("None");
}

int TNation::UpdateStartMonths()
{
    for (const auto& nation : gNationList) {
        for (const auto& comp : gCompetitionList) {
            // The first simulated top division based in the nation with status 1 sets the start.
            // With no such league the nation goes on with the month it holds, June 2008 at first,
            // which becomes May.
            if (comp->m_Simulate != 0 && comp->m_Level == 0 && comp->m_Locale == 0 && comp->m_CompetitionType == 0 &&
                comp->m_Based == nation->m_Id && comp->m_Status == 1) {
                nation->m_CompStartMonth = comp->m_StartMonth;
                nation->m_CompStartYear = comp->m_StartYear;
                break;
            }
        }
        // The statistics are reset in the month before the top division starts.
        nation->m_CompStartMonth -= 1;
        // A league starting in January 2009 gives month 0, which becomes December 2008.
        if (nation->m_CompStartMonth < 1) {
            nation->m_CompStartMonth += 12;
            nation->m_CompStartYear -= 1;
        }
        // The reset month never lies before the career's first year: a start in January 2008 gives
        // December 2007, which is moved to January 2008.
        if (nation->m_CompStartYear < gStartYear) {
            nation->m_CompStartYear = gStartYear;
            nation->m_CompStartMonth = 1;
        }
        WriteLog(nation->m_Name + " StartMonth:" + std::to_string(nation->m_CompStartMonth));
    }
    return 0;
}

int TNation::UpdateInternationalStrengths()
{
    for (const auto& nation : gNationList) {
        // The limits catch the ends: 94 with a rise of 2 is held at 95. The new value is in memory
        // only until UpdateDatabase writes it.
        nation->m_Strength += Rand(-2, 2);
        if (nation->m_Strength > kHighestStrength) nation->m_Strength = kHighestStrength;
        if (nation->m_Strength < kLowestStrength) nation->m_Strength = kLowestStrength;
    }
    return 0;
}

void SortNationList(TNationList& list, bool ascending)
{
    using TItem = std::shared_ptr<TNation>;
    // Compare reads gNationSortMode, so the mode has to be set before the call. The list may hold
    // no null entries, since each pointer is followed.
    SortList(list, [](const TItem& a, const TItem& b) { return a->Compare(*b); }, ascending);
}
