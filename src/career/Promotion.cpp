// Season ends: a finished competition's promotion places move its clubs on, by a new division for next
// season or by an entry into a competition of this season (a placeholder taken, a table row added).
#include "career/Promotion.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "career/FixtureFunctions.h"
#include "career/MatchDay.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/FixtureData.h"
#include "data/PromotionPlace.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// Moves clubs out of a finished competition into the ones its promotion places name.
// DoPromotionPlaces reads the places, takes the qualifiers from the last knockout round or from
// the table groups, and either sets a club's division or hands it to PromoteClub, which fills an
// open fixture side and adds a table row. When that answers that a table-only target is full, the
// target's own places run in turn. The Select calls refill shared lists such as gFixtureList, so
// whatever is needed across a nested call is copied first. CompetitionComplete tells whether a
// competition, or the feeders of a table, have finished.
std::string Str(int value) { return std::to_string(value); }

const int kGeographicTable = 5;  // a table ordered by stadium position

// Table-only targets run their own places as soon as they are full, and pools and best-placed tables ask
// their feeders whether they have finished; bad data that leads a chain back into itself stops here.
const int kMaxChainDepth = 16;
// Both count nesting and not calls in all: they go up before the recursion and down after it, and
// are back at zero when the outermost call returns.
int gPromotionDepth = 0;
int gCompleteDepth = 0;

// The columns of a competition that decide how a club is moved. A locale of 0 is domestic and 1
// continental.
struct TCompetitionFacts {
    int type = 0;
    int locale = 0;
    int region = 0;
    int groups = 1;
    int level = 0;
};

TCompetitionFacts ReadFacts(int competitionId)
{
    TCompetitionFacts facts;
    facts.type = GetDbInt("competitiontype", "competition", competitionId);
    facts.locale = GetDbInt("locale", "competition", competitionId);
    facts.region = GetDbInt("region", "competition", competitionId);
    facts.groups = GetDbInt("groups", "competition", competitionId);
    // A competition without groups counts as one group, so the loop over the groups still runs
    // once.
    if (facts.groups < 1) facts.groups = 1;
    facts.level = GetDbInt("level", "competition", competitionId);
    return facts;
}

bool IsTableOnly(int type)
{
    return type == CCOMPTYPE_BESTPLACED || type == CCOMPTYPE_POOL || type == kGeographicTable;
}
// Targets where a tie's qualifier gets a new division and not an entry in this season's fixtures.
bool IsDomesticLeague(const TCompetitionFacts& facts)
{
    return (facts.type == 0 || facts.type == CCOMPTYPE_LEAGUECONTINUATION) && facts.locale == 0;
}

// Next season's division for the clubs, in one batch.
void SetDivisions(const std::vector<int>& clubs, int divisionId)
{
    // Only the club's division column changes here; tables and fixtures of the running season stay
    // as they are.
    if (clubs.empty()) return;
    gDB.Query("BEGIN;");
    for (int club : clubs) {
        gDB.Query("UPDATE club SET division = '" + Str(divisionId) + "' WHERE id = '" + Str(club) + "'");
    }
    gDB.Query("COMMIT;");
}

// Moves the clubs to the division and, for a league continuation, enters each with its record.
void MoveToDivision(const std::vector<int>& clubs, int targetId, int targetType, int parentId)
{
    // The divisions are committed before DoLeagueContinuation is called, as that opens a
    // transaction of its own and SQLite does not nest BEGIN.
    SetDivisions(clubs, targetId);
    if (targetType != CCOMPTYPE_LEAGUECONTINUATION) return;
    for (int club : clubs) DoLeagueContinuation(club, targetId, parentId);
}

// The scores and penalties of the return leg of the tie, when it has one.
struct TReturnLeg {
    // Stays false for a tie of one match; the zeros below are then passed on with a leg count of
    // 1.
    bool found = false;
    int score1 = 0, score2 = 0, pens1 = 0, pens2 = 0;
};

// The return leg is found by its swapped teams: home there is the away team of the first leg. Its
// scores are handed on in the return leg's own order, not turned round to match the first leg.
TReturnLeg ReadReturnLeg(int competitionId, int round, const TFixture& firstLeg)
{
    TReturnLeg leg;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT score1, score2, pens1, pens2 FROM fixtures" + Str(competitionId) +
                                          " WHERE round = " + Str(round) + " AND leg = 2 AND hometeam = " +
                                          Str(firstLeg.m_AwayTeam) + " AND awayteam = " + Str(firstLeg.m_HomeTeam));
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        leg.found = true;
        leg.score1 = gDB.PInt(stmt, "score1");
        leg.score2 = gDB.PInt(stmt, "score2");
        leg.pens1 = gDB.PInt(stmt, "pens1");
        leg.pens2 = gDB.PInt(stmt, "pens2");
    }
    gDB.FinalizeQuery(stmt);
    return leg;
}

// The replay of the tie still to be played, 0 when it has none.
int ReadReplayId(int competitionId, int round, const TFixture& match)
{
    // A replay is stored as leg 3 with the teams swapped. The answer is a fixture id, not a club
    // id.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM fixtures" + Str(competitionId) + " WHERE round = " +
                                          Str(round) + " AND leg = 3 AND hometeam = " + Str(match.m_AwayTeam) +
                                          " AND awayteam = " + Str(match.m_HomeTeam));
    int id = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) id = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    return id;
}

// The winner (or loser) of the tie whose single match or first leg this is.
int TieOutcome(bool winners, const TFixture& match, const TReturnLeg& leg)
{
    const int legs = leg.found ? 2 : 1;
    // Both functions take the same arguments, so one call serves winner and loser.
    const auto rule = winners ? GetTieWinner : GetTieLoser;
    return rule(legs, match.m_HomeTeam, match.m_AwayTeam, match.m_Score1, match.m_Score2, match.m_Pens1, match.m_Pens2,
                leg.score1, leg.score2, leg.pens1, leg.pens2);
}

// Codes 103 and 104 of a knockout parent: the winners (or losers) of every tie of its last round.
int PromoteTieOutcomes(int parentId, int lastRound, const TPromotionPlace& place, const TCompetitionFacts& target,
                       int result)
{
    // The two codes differ only in which side of each tie is sent on. The ties are all read first
    // and collected, as movers or in gCupClubList, and the clubs are moved afterwards.
    const bool winners = place.m_Place == CQUAL_ALL_WINNING_TEAMS;
    WriteLog(winners ? "CQUAL_ALL_WINNING_TEAMS" : "CQUAL_ALL_LOSING_TEAMS");
    const int targetId = place.m_PromotionToId;
    const TFixtureList fixtures = gFixtureList;  // PromoteClub reloads the shared list
    std::vector<int> movers;
    for (const auto& fixture : fixtures) {
        // Return legs and replays are passed over, so each tie is handled once, at its first
        // match.
        if (fixture->m_Round != lastRound || fixture->m_Leg >= 2) continue;
        const TReturnLeg leg = ReadReturnLeg(parentId, lastRound, *fixture);
        const int replayId = ReadReplayId(parentId, lastRound, *fixture);
        // While a replay is open the qualifier is the replay's fixture id, standing in for a team
        // not yet known; the flag given to TCupClub::Create below keeps the two kinds of number
        // apart.
        const int qualifier = replayId != 0 ? replayId : TieOutcome(winners, *fixture, leg);
        // Numbers below 1 are no club: the tie has no outcome yet or its side is still an unfilled
        // place.
        if (replayId == 0 && qualifier < 1) {
            WriteLog("DoPromotionPlaces: tie " + Str(fixture->m_Id) + " has no team to send on");
            continue;
        }
        if (IsDomesticLeague(target)) {
            // A division goes to a club; a tie still waiting for its replay moves its team when the replay ends.
            if (replayId != 0) {
                WriteLog("DoPromotionPlaces: replay " + Str(replayId) + " still to decide the tie");
            } else {
                movers.push_back(qualifier);
            }
            continue;
        }
        TCupClub::Create(qualifier, targetId, target.type, replayId != 0 ? 1 : 0);
    }
    SetDivisions(movers, targetId);
    const auto entries = gCupClubList;
    for (const auto& entry : entries) {
        // An entry that points to a replay passes the parent competition along, so the fixture can
        // record where its team will come from. For a real club the -1 says there is nothing to
        // look up.
        result = PromoteClub(entry->m_Id, entry->m_PromotionToId, entry->m_NewCompType, nullptr, -1, -1,
                             entry->m_PointToPrevFix != 0 ? parentId : -1, 0);
    }
    // Emptied so that a following place, such as the losers after the winners, does not enter
    // these teams a second time.
    gCupClubList.clear();
    return result;
}

// The tie of the last round of a knockout parent: its first match and the return leg of that tie.
bool FinalTieOutcome(int lastRound, int& winner, int& loser)
{
    // Points into gFixtureList, which must hold the parent's fixtures and is not reloaded while
    // this function runs. If the last round has several ties, the first in the list is taken.
    const TFixture* first = nullptr;
    for (const auto& fixture : gFixtureList) {
        if (fixture->m_Round == lastRound && fixture->m_Leg < 2) {
            first = fixture.get();
            break;
        }
    }
    if (first == nullptr) return false;
    TReturnLeg leg;
    for (const auto& fixture : gFixtureList) {
        if (fixture->m_Round != lastRound || fixture->m_Leg != 2) continue;
        // Only the match with the same two teams swapped belongs to the tie; another tie's return
        // leg is passed over.
        if (fixture->m_HomeTeam != first->m_AwayTeam || fixture->m_AwayTeam != first->m_HomeTeam) continue;
        leg = {true, fixture->m_Score1, fixture->m_Score2, fixture->m_Pens1, fixture->m_Pens2};
    }
    winner = TieOutcome(true, *first, leg);
    loser = TieOutcome(false, *first, leg);
    return true;
}

// The clubs of the rows whose club lies in the target's region (its clubs' regions set from stadiums first).
std::vector<std::shared_ptr<TLeague>> RowsInRegion(const TLeagueList& rows, int targetId)
{
    SetUpRegionsByStadiumLocation(targetId);
    const int region = GetDbInt("region", "competition", targetId);
    std::vector<std::shared_ptr<TLeague>> selected;
    for (const auto& row : rows) {
        // The rows keep their table order.
        if (GetDbInt("region", "club", row->m_ClubId) == region) selected.push_back(row);
    }
    return selected;
}

std::vector<int> ClubsOf(const std::vector<std::shared_ptr<TLeague>>& rows)
{
    std::vector<int> clubs;
    for (const auto& row : rows) clubs.push_back(row->m_ClubId);
    return clubs;
}

// A league parent's rows entered one by one; the last entry's answer is returned.
int EnterRows(const std::vector<std::shared_ptr<TLeague>>& rows, int targetId, int targetType, int group, int code,
              int groups, int result)
{
    // A grouped parent passes its group and place code on, so PromoteClub can keep clubs of the
    // same origin apart. From a single table there is nothing to keep apart, and -1 leaves those
    // fields of the fixture untouched.
    for (const auto& row : rows) {
        result = groups > 1 ? PromoteClub(row->m_ClubId, targetId, targetType, row.get(), group, code, -1, 0)
                            : PromoteClub(row->m_ClubId, targetId, targetType, row.get(), -1, -1, -1, 0);
    }
    return result;
}

// One place of a league parent, group by group.
int PromoteFromTable(int parentId, int seasonEnd, const TCompetitionFacts& parent, const TPromotionPlace& place,
                     const TCompetitionFacts& target, int result)
{
    const int targetId = place.m_PromotionToId;
    const int code = place.m_Place;
    // True only for a league's move at the season's end into a league or a continuation. Whether
    // the target is domestic is tested where this is used.
    const bool seasonMove =
        seasonEnd == 1 && parent.type == 0 && (target.type == 0 || target.type == CCOMPTYPE_LEAGUECONTINUATION);
    for (int group = 1; group <= parent.groups; ++group) {
        SelectLeagueTable(parentId, group, 1);
        if (parent.type == CCOMPTYPE_BESTPLACED || parent.type == CCOMPTYPE_POOL) {
            gLeagueSortMode = 2;
            SortLeagueList(gLeagueList);
        } else if (parent.type == kGeographicTable) {
            // Indexed by the parent's region, so region 2 sorts by mode 28. The first entry only
            // fills index 0, which the range test below keeps out.
            const int modes[] = {0, 26, 28, 27, 29};
            if (parent.region >= 1 && parent.region <= 4) {
                gLeagueSortMode = modes[parent.region];
                SortLeagueList(gLeagueList);
            }
        }
        // The copy keeps the rows and their order while the calls below work with the shared
        // lists; PromoteClub is given pointers to these rows.
        const TLeagueList rows = gLeagueList;

        if (code == CQUAL_ALL_TEAMS) {
            if (seasonMove && target.locale == 0) {
                MoveToDivision(ClubsOf(rows), targetId, target.type, parentId);
            } else {
                result = EnterRows(rows, targetId, target.type, group, code, parent.groups, result);
            }
            continue;
        }
        if (code == CQUAL_ALL_TEAMS_BY_REGION) {
            const auto selected = RowsInRegion(rows, targetId);
            if (seasonMove && target.locale == 0) {
                MoveToDivision(ClubsOf(selected), targetId, target.type, parentId);
            } else if (seasonEnd == 1 && parent.type == 0 && target.type == CCOMPTYPE_POOL && target.locale == 0) {
                // Entered with carry set, so each club brings its league record into the pool and
                // not the seed row. The result is then set to 1 whatever the calls answered, which
                // lets DoPromotionPlaces run the pool's own places next.
                for (const auto& row : selected) {
                    PromoteClub(row->m_ClubId, targetId, CCOMPTYPE_POOL, row.get(), -1, -1, -1, 1);
                }
                result = 1;
            } else {
                result = EnterRows(selected, targetId, target.type, group, code, parent.groups, result);
            }
            continue;
        }

        // A table position, from the top or (codes 90 and above) from the bottom.
        const int count = static_cast<int>(rows.size());
        // Code 99 is the last place: in a table of 20 it gives 20 - 0 = 20, code 98 gives 19 and
        // code 90 gives 11. Codes below 90 are the position itself.
        const int position = code >= 90 ? count - (99 - code) : code;
        WriteLog("DoPromotionPlaces Place:" + Str(position) + " To: " + Str(targetId));
        // A position outside the table ends this place altogether; the groups after this one are
        // not looked at.
        if (position < 1 || position > count) break;
        const auto& row = rows[position - 1];
        // Here the club changes division and enters no fixture, so the result keeps its earlier
        // value. A parent with a region does this at any time, others only in a season move.
        if (target.locale == 0 && (parent.region > 0 || seasonMove)) {
            gDB.Query("UPDATE club SET division = " + Str(targetId) + " WHERE id = " + Str(row->m_ClubId));
            if (target.type == CCOMPTYPE_LEAGUECONTINUATION) DoLeagueContinuation(row->m_ClubId, targetId, parentId);
        } else {
            result = EnterRows({row}, targetId, target.type, group, code, parent.groups, result);
        }
    }
    return result;
}

// The group of a grouped target that takes the next entry: the first empty group or one with fewer rows
// than the group before it; when all are level, group 1; -1 when the counts grow or a single group has rows.
int ChooseGroup(int targetId)
{
    int groups = GetDbInt("groups", "competition", targetId);
    if (groups < 1) groups = 1;
    WriteLog("NoofGroups:" + Str(groups));
    int chosen = -1;
    int previous = 0;
    for (int group = 1; group <= groups; ++group) {
        const int count =
            CountRows("SELECT clubid FROM league" + Str(targetId) + " WHERE groupno = " + Str(group));
        WriteLog("Group:" + Str(group) + "  NoofTeams:" + Str(count));
        // Counts of 4, 4, 3 choose group 3, and 4, 4, 4 choose group 1 through the test below.
        // That test compares only the last two groups, so 2, 3, 3 gives group 1 as well, while 2,
        // 3 gives -1.
        if (count == 0 || count < previous) {
            chosen = group;
            break;
        }
        if (group == groups && count == previous) chosen = 1;
        previous = count;
    }
    WriteLog("Chosen group:" + Str(chosen));
    return chosen;
}

// An open side holds a negative number in place of a club id. The same number can stand in several
// fixtures, which together are the programme of one future club.
bool HoldsPlaceholder(const TFixture& fixture) { return fixture.m_HomeTeam < 0 || fixture.m_AwayTeam < 0; }

bool IsGroupedType(int type) { return type == 0 || IsTableOnly(type); }

} // namespace

// Runs every place of the competition, each against its own target, and answers 0 in all cases.
// With seasonEnd 1 the places of a league may change divisions.
int DoPromotionPlaces(int competitionId, int seasonEnd, int unused)
{
    (void)unused;
    WriteLog("DoPromotionPlaces:" + Str(competitionId));
    const int lastRound = GetLastRound(competitionId);
    int result = 1;
    gCupClubList.clear();
    SelectPromotionPlacesByParentId(competitionId, 1);
    if (gPromotionPlaceList.empty()) return 0;
    const auto places = gPromotionPlaceList;  // the chained calls below refill the shared list

    const TCompetitionFacts parent = ReadFacts(competitionId);
    for (const auto& place : places) {
        const int targetId = place->m_PromotionToId;
        const TCompetitionFacts target = ReadFacts(targetId);
        // A domestic competition's continental places are next season's entries, handed out once the
        // nation's season is over; entering the club now would add it to this season's draw and table.
        if (parent.level == 0 && parent.locale == 0 && target.level == 0 && target.locale == 1) {
            WriteLog("DoPromotionPlaces: continental place " + Str(place->m_Id) + " left to the season's entries");
            continue;
        }
        if (parent.type == CCOMPTYPE_KO) {
            WriteLog("parentcomptype = CCOMPTYPE_KO");
            // Loaded again for each place, because PromoteClub for the place before has filled the
            // list with its target's fixtures.
            SelectFixtures(competitionId, 0, 9999, 99, 99, 1, -1);
            if (place->m_Place == CQUAL_ALL_WINNING_TEAMS || place->m_Place == CQUAL_ALL_LOSING_TEAMS) {
                result = PromoteTieOutcomes(competitionId, lastRound, *place, target, result);
            } else {
                WriteLog("Default");
                int winner = CNO_WINNER;
                int loser = CNO_WINNER;
                // No winner yet, or a final between empty places: nobody to send on.
                if (!FinalTieOutcome(lastRound, winner, loser) || winner < 1) return 0;
                const TLeague noRecord;
                // Winner and loser were both worked out beforehand, since this call replaces the
                // fixtures they were read from. Any code other than all teams sends on the winner
                // alone.
                result = PromoteClub(winner, targetId, target.type, &noRecord, -1, -1, -1, 0);
                if (place->m_Place == CQUAL_ALL_TEAMS) {
                    if (loser < 1) return 0;
                    result = PromoteClub(loser, targetId, target.type, &noRecord, -1, -1, -1, 0);
                }
            }
        } else {
            WriteLog("parentcomptype = LEAGUE");
            result = PromoteFromTable(competitionId, seasonEnd, parent, *place, target, result);
        }

        // The last entry's answer decides: 1 means the target has no place left open, so its own
        // order can be read and its clubs sent on.
        if (result == 1 && IsTableOnly(target.type)) {
            if (gPromotionDepth >= kMaxChainDepth) {
                WriteLog("DoPromotionPlaces: the places of " + Str(targetId) + " lead back into themselves", LOG_ERROR);
                continue;
            }
            ++gPromotionDepth;
            // The chained call passes seasonEnd 0, so no season move takes place there; a parent
            // with a region still sets divisions.
            DoPromotionPlaces(targetId, 0, 0);
            --gPromotionDepth;
        }
    }
    return 0;
}

// Puts the club into one open place of the target and adds its table row; the answer is 1 when the
// target is full afterwards. With a previousCompetitionId of 0 or more, clubId is the id of a
// replay fixture in that competition. A group of -1 means no origin is recorded, and a missing
// leagueRow counts as a record of zeros.
int PromoteClub(int clubId, int targetId, int targetType, const TLeague* leagueRow, int group, int placeCode,
                int previousCompetitionId, int carry)
{
    WriteLog("PromoteClub:" + GetDbString("shortname", "club", clubId) + " to comp:" +
             GetDbString("name", "competition", targetId));
    int placeholder = 0;
    int groupOrRound = 0;
    // Stays 1 for a target without fixtures, except for the two table types that are counted at
    // the end.
    int full = 1;
    int chosenGroup = -1;

    SelectFixtures(targetId, 0, 9999, 99, 99, 1, -1);
    if (!gFixtureList.empty()) {
        WriteLog("FixtureListCount:" + Str(static_cast<int>(gFixtureList.size())));
        // The fields a place can change, as loaded: only fixtures that changed are written back.
        std::vector<std::array<int, 6>> loaded;
        const auto placeFields = [](const TFixture& f) {
            return std::array<int, 6>{f.m_HomeTeam, f.m_AwayTeam, f.m_Result, f.m_PrevGroup, f.m_Rank, f.m_PrevCompId};
        };
        for (const auto& fixture : gFixtureList) loaded.push_back(placeFields(*fixture));
        // A knockout target keeps -1, which means a draw among the open places and no choice by
        // group.
        if (targetType != CCOMPTYPE_KO) chosenGroup = ChooseGroup(targetId);
        // A single table's fixtures carry no group number: a group chosen by its rows names no fixture there.
        bool groupHasFixtures = false;
        for (const auto& fixture : gFixtureList) {
            if (fixture->m_GroupNo == chosenGroup) groupHasFixtures = true;
        }
        if (!groupHasFixtures) chosenGroup = -1;

        // The open places of the first round that has any.
        int firstRound = -1;
        int spaces = 0;
        for (const auto& fixture : gFixtureList) {
            if (!HoldsPlaceholder(*fixture)) continue;
            if (firstRound == -1) firstRound = fixture->m_Round;
            if (fixture->m_Round == firstRound) ++spaces;
        }
        // Spaces counts fixtures, not sides. With 8 open fixtures a draw of 3 takes the third one
        // the loop below meets, and its home side first if both are open.
        int draw = Rand(1, spaces);
        WriteLog("SpacesAvailable:" + Str(draw));

        const bool grouped = IsGroupedType(targetType);
        auto take = [&](const TFixture& fixture, int side) {
            placeholder = side;
            // Limits the replacement to one group, or to one round of a knockout. A 0 sets no
            // limit, and the number is then replaced in every fixture.
            groupOrRound = grouped ? fixture.m_GroupNo : (targetType == CCOMPTYPE_KO ? fixture.m_Round : 0);
        };
        // The second pass lets a chosen group's place go to a club of the same origin when nothing else is left.
        for (int pass = 0; pass < 2; ++pass) {
            // Finding the place and filling it share this loop: once a placeholder is taken, this
            // fixture and those after it are filled. Fixtures ahead of the one taken are reached
            // in the second pass.
            for (const auto& item : gFixtureList) {
                TFixture& fixture = *item;
                if (placeholder == 0) {
                    if (chosenGroup == -1) {
                        if (HoldsPlaceholder(fixture) && --draw == 0)
                            take(fixture, fixture.m_HomeTeam < 0 ? fixture.m_HomeTeam : fixture.m_AwayTeam);
                    } else if (fixture.m_GroupNo == chosenGroup) {
                        // In the first pass a fixture already marked with the same place or the
                        // same previous group is refused. The first of group 3 (code 1) therefore
                        // skips fixtures holding another group's first or a club from group 3.
                        const bool free = pass == 1 || (fixture.m_Rank != placeCode && fixture.m_PrevGroup != group);
                        if (free && fixture.m_HomeTeam < 0) take(fixture, fixture.m_HomeTeam);
                        else if (free && fixture.m_AwayTeam < 0) take(fixture, fixture.m_AwayTeam);
                    }
                }
                if (placeholder != 0) {
                    if (grouped) {
                        if (groupOrRound == 0 || fixture.m_GroupNo == groupOrRound) {
                            if (fixture.m_HomeTeam == placeholder) fixture.m_HomeTeam = clubId;
                            if (fixture.m_AwayTeam == placeholder) fixture.m_AwayTeam = clubId;
                            if (group >= 0) {
                                // Recorded for the test above when the next club looks for a
                                // place.
                                fixture.m_PrevGroup = group;
                                fixture.m_Rank = placeCode;
                            }
                        }
                    } else if (groupOrRound == 0 || fixture.m_Round == groupOrRound) {
                        if (fixture.m_HomeTeam == placeholder) {
                            fixture.m_HomeTeam = clubId;
                            if (group >= 0) {
                                fixture.m_PrevGroup = group;
                                fixture.m_Rank = placeCode;
                            }
                            if (previousCompetitionId >= 0) {
                                fixture.m_PrevCompId = previousCompetitionId;
                                // For a side that waits for a replay the result works as a mark:
                                // -1 says the home team is a fixture id, -2 the away team, -3
                                // both. A home entry therefore turns -2 into -3 and anything else
                                // into -1.
                                fixture.m_Result = fixture.m_Result == -2 ? -3 : -1;
                            }
                        }
                        if (fixture.m_AwayTeam == placeholder) {
                            fixture.m_AwayTeam = clubId;
                            if (group >= 0) {
                                fixture.m_PrevGroup = group;
                                fixture.m_Rank = placeCode;
                            }
                            if (previousCompetitionId >= 0) {
                                fixture.m_PrevCompId = previousCompetitionId;
                                // The mirror of the home side: -1 is already taken by the other
                                // team and becomes -3.
                                fixture.m_Result = fixture.m_Result == -1 ? -3 : -2;
                            }
                        }
                    }
                }
                // One side still open in any group or round is enough to keep the target from
                // being full.
                if (HoldsPlaceholder(fixture)) full = 0;
            }
        }
        gDB.Query("BEGIN;");
        for (size_t i = 0; i < gFixtureList.size(); ++i) {
            if (i >= loaded.size() || placeFields(*gFixtureList[i]) != loaded[i]) gFixtureList[i]->UpdateFixtureInDb(0);
        }
        gDB.Query("END;");
    }

    // A club without a group number gets its table row in group 1.
    if (groupOrRound < 1) groupOrRound = 1;
    const TLeague noRecord;
    const TLeague& row = leagueRow != nullptr ? *leagueRow : noRecord;
    // The values go in by position: club, group, played, won, drawn, lost, for, against, points.
    // The league tables must keep their columns in that order.
    const std::string values =
        "INSERT INTO league" + Str(targetId) + " VALUES(" + Str(clubId) + ", " + Str(groupOrRound) + ", ";
    const std::string record = Str(row.m_Played) + ", " + Str(row.m_Won) + ", " + Str(row.m_Drawn) + ", " +
                               Str(row.m_Lost) + ", " + Str(row.m_For) + ", " + Str(row.m_Against) + ", " +
                               Str(row.m_Points) + ")";
    gDB.Query("BEGIN;");
    // What a club brings along depends on the target: a league or stadium-ordered table starts it
    // at zero, a best-placed table takes its record over, and a pool does so only with carry. A
    // knockout gets no row, and for a continuation DoLeagueContinuation writes it.
    if (targetType == 0 || targetType == kGeographicTable) {
        gDB.Query(values + "0, 0, 0, 0, 0, 0, 0)");
    } else if (targetType == CCOMPTYPE_BESTPLACED) {
        gDB.Query(values + record);
    } else if (targetType == CCOMPTYPE_POOL && carry == 0) {
        // A seed of one game played with the nation's strength as its points.
        const std::string sql = values + "1, 0, 0, 0, 0, 0, " + Str(GetDbInt("strength", "nation", clubId)) + ")";
        WriteLog(sql);
        gDB.Query(sql);
    } else if (targetType == CCOMPTYPE_POOL) {
        WriteLog(values + record + " CarryPoints");
        gDB.Query(values + record);
    }
    gDB.Query("COMMIT;");

    if (targetType == CCOMPTYPE_POOL || targetType == kGeographicTable) {
        // A table of these types is as large as the number of its own promotion places. With 4
        // places and 3 rows one club is still needed and the answer is 0; this count replaces the
        // answer found from the fixtures.
        const int needed = CountRows("SELECT id FROM promotionplaces WHERE parentid = " + Str(targetId)) -
                           CountRows("SELECT clubid FROM league" + Str(targetId));
        full = needed == 0 ? 1 : 0;
        WriteLog("Qualifiers Needed:" + Str(needed));
    }
    WriteLog("fixturesfull:" + Str(full));
    return full;
}

// Enters a club in the second stage of its league with the record it has in the parent's table, so
// that table must still hold the club. The row is added even if no fixture has an open place.
int DoLeagueContinuation(int clubId, int continuationId, int parentId)
{
    WriteLog("DoLeagueContinuation: " + Str(clubId));
    SelectFixtures(continuationId, 0, 9999, 99, 99, 1, -1);
    if (!gFixtureList.empty()) {
        int placeholder = 0;
        for (const auto& fixture : gFixtureList) {
            if (fixture->m_HomeTeam < 0) placeholder = fixture->m_HomeTeam;
            else if (fixture->m_AwayTeam < 0) placeholder = fixture->m_AwayTeam;
            // The first open number found is the one given to this club; the loop below then
            // replaces it in the whole fixture list.
            if (placeholder != 0) break;
        }
        if (placeholder != 0) {
            for (const auto& fixture : gFixtureList) {
                if (fixture->m_HomeTeam == placeholder) fixture->m_HomeTeam = clubId;
                if (fixture->m_AwayTeam == placeholder) fixture->m_AwayTeam = clubId;
            }
        }
        TFixture::UpdateAllFixtures(1);
    }
    gDB.Query("BEGIN;");
    const TLeagueTableData record = SelectLeagueTableData(parentId, clubId, 0);
    gDB.Query("INSERT INTO league" + Str(continuationId) + " VALUES(" + Str(clubId) + ", 1, " + Str(record.pld) + ", " +
              Str(record.won) + ", " + Str(record.drn) + ", " + Str(record.lst) + ", " + Str(record.gf) + ", " +
              Str(record.ga) + ", " + Str(record.pts) + ")");
    gDB.Query("COMMIT;");
    return 0;
}

// With deep 0 a competition is judged by its latest fixture, otherwise by all of them. Best-placed
// tables and pools are judged by their feeders whatever deep says.
bool CompetitionComplete(int competitionId, int deep)
{
    const std::string id = Str(competitionId);
    WriteLog("CompetitionComplete:" + id);
    // The answer when nothing speaks against it: no feeders, no fixtures, or the nesting limit
    // reached.
    bool complete = true;
    const int type = GetDbInt("competitiontype", "competition", competitionId);
    if (type == CCOMPTYPE_BESTPLACED || type == CCOMPTYPE_POOL) {
        WriteLog(type == CCOMPTYPE_BESTPLACED ? "CompType: CCOMPTYPE_BESTPLACED" : "CompType: CCOMPTYPE_POOL");
        // Collected first, so the statement is finalized before the recursive calls run queries of
        // their own.
        std::vector<int> parents;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT parentid FROM promotionplaces WHERE promotiontoid = " + id);
        while (gDB.StepQuery(stmt) == CSQL_ROW) parents.push_back(gDB.PInt(stmt, "parentid"));
        gDB.FinalizeQuery(stmt);
        if (gCompleteDepth >= kMaxChainDepth) {
            WriteLog("CompetitionComplete: the feeders of " + id + " lead back into themselves", LOG_ERROR);
        } else {
            ++gCompleteDepth;
            for (int parentId : parents) {
                // Feeders are asked with deep 1, and the first unfinished one settles the answer.
                if (!CompetitionComplete(parentId, 1)) {
                    complete = false;
                    break;
                }
            }
            --gCompleteDepth;
        }
    } else if (deep == 0) {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT result FROM fixtures" + id +
                                              " ORDER BY dateYY DESC, dateMM DESC, dateDD DESC LIMIT 1");
        // Only the fixture with the latest date is read, and a result of 1 means it has been
        // played.
        if (gDB.StepQuery(stmt) == CSQL_ROW) complete = gDB.PInt(stmt, "result") == 1;
        gDB.FinalizeQuery(stmt);
    } else {
        // A feeder that has not started counts as complete; one half-way through does not.
        bool anyPlayed = false;
        bool anyOpen = false;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT result FROM fixtures" + id);
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            if (gDB.PInt(stmt, "result") == 1) anyPlayed = true;
            else anyOpen = true;
        }
        gDB.FinalizeQuery(stmt);
        // With 4 fixtures played and 6 open the feeder is unfinished; with 0 or all 10 played it
        // counts as complete.
        complete = !(anyPlayed && anyOpen);
    }
    WriteLog("CompetitionComplete:" + id + (complete ? "  True" : "  False"));
    return complete;
}
