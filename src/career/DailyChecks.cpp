// Daily career checks: the newspaper button, the transfer window's news, national squads around their
// tournaments, the yearly player awards, and the interface sounds.
#include "gui/Button.h"
#include "shell/GadgetHandles.h"
#include "career/DailyChecks.h"

#include <fstream>
#include <limits>
#include <optional>
#include <sqlite3.h>

#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/MatchReport.h"
#include "career/NewsItem.h"
#include "career/Transfers.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Gadget.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RuntimeError.h"
#include "shell/TextHelpers.h"

namespace {

std::string Str(int value) { return std::to_string(value); }

// A Julian day is one running number, so the date checks below can add, subtract and compare days
// without caring about month or year ends.
int Today() { return TDateTime::Conv_Date2Julian(gGameDate); }

// An optional sign and the leading digits after any blanks; 0 when there are none. Values beyond an int
// are held at its bounds.
int LeadingInt(const std::string& text)
{
    // Only blanks and tabs are skipped, so a text that opens with any other character, such as
    // ";12", gives 0.
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos) return 0;
    bool negative = false;
    // The comparison uses the sign character and the index then moves past it, so the digit loop
    // starts behind the sign; a plus leaves negative false.
    if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // Testing after each digit keeps the long long from overflowing on a long run of digits.
        // Because the limit is applied before the sign, a huge negative number ends at
        // -2147483647.
        if (value > std::numeric_limits<int>::max()) {
            value = std::numeric_limits<int>::max();
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

// ---- transfer window ----

struct TWindowDay {
    int m_Month;
    int m_Day;
    // Text key of the news item posted on that day.
    const char* m_Key;
    bool m_ShortLists;  // the clubs' shortlists are made afresh
};

// Two windows share the table, one opening on 1 June and one on 1 January. The closing notices
// count down to the 31st: 24 + 7 and 30 + 1. No date occurs twice, so a day posts at most one
// item.
const TWindowDay kWindowDays[] = {
    {6, 1, "CNEWS_TRANSFERWINDOWOPEN", true},      {1, 1, "CNEWS_TRANSFERWINDOWOPEN", true},
    {8, 24, "CNEWS_TRANSFERWINDOWCLOSING7", false}, {1, 24, "CNEWS_TRANSFERWINDOWCLOSING7", false},
    {8, 30, "CNEWS_TRANSFERWINDOWCLOSING1", false}, {1, 30, "CNEWS_TRANSFERWINDOWCLOSING1", false},
    {9, 1, "CNEWS_TRANSFERWINDOWCLOSED", false},    {2, 1, "CNEWS_TRANSFERWINDOWCLOSED", false},
};

// ---- national squads ----

// The fixture date of the first row of the query, if any.
std::optional<TDateTime> FixtureDate(const std::string& sql)
{
    std::optional<TDateTime> date;
    // Asked every day for each tournament: prepared once.
    sqlite3_stmt* stmt = personsql::Statements().Prepared(sql);
    // The result stays empty when the statement could not be prepared or the table has no row, and
    // callers must test for that before using the date.
    if (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        date.emplace();
        date->Set_DateSerial(gDB.PInt(stmt, "dateYY"), gDB.PInt(stmt, "dateMM"), gDB.PInt(stmt, "dateDD"));
    }
    // The statement is kept for the next day's call, so it is reset and not finalised; the reset
    // also ends its read of the fixtures table.
    if (stmt) gDB.ResetQuery(stmt);
    return date;
}

std::optional<TDateTime> FirstFixtureDate(int competitionId)
{
    // First means the lowest id, not the earliest date: the dates themselves are never compared,
    // so the result relies on ids following the order of play.
    return FixtureDate("SELECT dateYY, dateMM, dateDD FROM fixtures" + Str(competitionId) + " ORDER BY id LIMIT 1");
}

std::optional<TDateTime> LastFixtureDate(int competitionId)
{
    return FixtureDate("SELECT dateYY, dateMM, dateDD FROM fixtures" + Str(competitionId) +
                       " ORDER BY id DESC LIMIT 1");
}

// The distinct teams of the competition's fixtures, home sides first.
std::vector<int> FixtureTeams(int competitionId)
{
    std::vector<int> teams;
    for (const char* column : {"hometeam", "awayteam"}) {
        sqlite3_stmt* stmt =
            gDB.PrepareQuery(std::string("SELECT DISTINCT ") + column + " FROM fixtures" + Str(competitionId));
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
            const int team = gDB.PInt(stmt, column);
            // DISTINCT only removes repeats within one column. A team that plays both at home and
            // away comes back in the second pass and is caught here.
            bool known = false;
            for (int seen : teams) known = known || seen == team;
            if (!known) teams.push_back(team);
        }
        gDB.FinalizeQuery(stmt);
    }
    return teams;
}

// ---- player awards ----

enum { AWARD_YOUNGPLAYER = 1, AWARD_NATION = 2, AWARD_CONTINENT = 3 };

// The season set-up month (0 none) of continents 1 to 6.
int ContinentSetUpMonth(int continentId)
{
    // The order of the keys is the order of the continent ids, so continent 1 reads the first key
    // and continent 6 the last. Reordering them would move ceremonies to other months.
    static const char* const kKeys[] = {"cSetUpAsia",         "cSetUpAfrica",  "cSetUpNorthAmerica",
                                        "cSetUpSouthAmerica", "cSetUpOceania", "cSetUpEurope"};
    if (continentId < 1 || continentId > 6) return 0;
    return static_cast<int>(LoadVariable("Settings/Engine.ini", kKeys[continentId - 1], 0, 12));
}

// The month whose first day holds the ceremony of the kind, 0 when there is none.
int CeremonyMonth(int kind, int leagueId)
{
    // The young player and national awards share the month after the league's run: start month 8
    // and duration 10 give 18, which wraps to 6. One subtraction is enough for sums up to 24.
    if (kind != AWARD_CONTINENT) {
        int month = GetDbInt("startmonth", "competition", leagueId) + GetDbInt("duration", "competition", leagueId);
        if (month > 12) month -= 12;
        return month;
    }
    const int based = GetDbInt("based", "competition", leagueId);
    const int setUp = ContinentSetUpMonth(GetDbInt("continent", "nation", based));
    if (setUp == 0) return 0;
    // The continental award comes two months before the set-up month: 7 gives 5, while 1 gives -1
    // and wraps to 11.
    int month = setUp - 2;
    if (month < 1) month += 12;
    return month;
}

// A copy of the person row, so that the candidate query is finished before AwardWinner runs its
// own statements.
struct TAwardCandidate {
    int m_Id = 0;
    int m_Club = 0;
    int m_Position = 0;
    int m_Simulate = 0;
    float m_Rank = 0.0f;
};

// The best-ranked candidates of the kind, at most 51, highest globalrankF first.
std::vector<TAwardCandidate> AwardCandidates(int kind, int nationId, int continentId)
{
    // Only the birth year counts. In 2030 the value is 2009: those born in 2010 or later compete
    // for the young player award, the others for the two remaining awards, so nobody is eligible
    // for both groups.
    const std::string youngest = Str(gGameDate.Year - 21);
    std::string sql = "SELECT p.id, p.club, p.position, p.simulate, p.globalrankF FROM person p "
                      "JOIN club c ON c.id = p.club ";
    if (kind == AWARD_YOUNGPLAYER) {
        sql += "JOIN personstatsleague s ON s.id = p.id WHERE p.dobyear > " + youngest +
               " AND p.simulate = 1 AND c.nation = " + Str(nationId) + " AND s.started > 10";
    } else if (kind == AWARD_NATION) {
        sql += "JOIN personstatsleague s ON s.id = p.id WHERE p.dobyear <= " + youngest +
               " AND p.simulate = 1 AND c.nation = " + Str(nationId) + " AND s.started > 20";
    } else {
        // The LEFT JOIN keeps unsimulated players who have no continental row; they qualify by
        // rank alone. For a simulated player without a row, started is NULL, the test fails and
        // the player drops out.
        sql += "JOIN nation n ON n.id = c.nation LEFT JOIN personstatscontinent s ON s.id = p.id "
               "WHERE p.dobyear <= " + youngest + " AND n.continent = " + Str(continentId) +
               " AND ((p.simulate = 1 AND s.started >= 6) OR (p.simulate <> 1 AND p.globalrankF > 90))";
    }
    // The id settles equal ranks, so the list has a fixed order. A player outside the first 51
    // cannot win, however good the season was.
    sql += " ORDER BY p.globalrankF DESC, p.id LIMIT 51";

    std::vector<TAwardCandidate> candidates;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        TAwardCandidate candidate;
        candidate.m_Id = gDB.PInt(stmt, "id");
        candidate.m_Club = gDB.PInt(stmt, "club");
        candidate.m_Position = gDB.PInt(stmt, "position");
        candidate.m_Simulate = gDB.PInt(stmt, "simulate");
        candidate.m_Rank = gDB.PFloat(stmt, "globalrankF");
        candidates.push_back(candidate);
    }
    gDB.FinalizeQuery(stmt);
    return candidates;
}

// The candidate with the best season, the earlier one on equal scores; -1 without candidates.
int AwardWinner(const std::vector<TAwardCandidate>& candidates)
{
    static const char* const kTables[] = {"personstatsleague", "personstatscup", "personstatscontinent"};
    sqlite3_stmt* stats[3] = {};
    for (int t = 0; t < 3; ++t) {
        // Each statement is prepared once and run again for each simulated candidate with a new id
        // bound.
        stats[t] = gDB.PrepareQuery(std::string("SELECT started, sub, goals, tackles, assists, hattricks, "
                                                "averagerating FROM ") + kTables[t] + " WHERE id = ?");
    }
    int winner = -1;
    float best = 0.0f;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const TAwardCandidate& c = candidates[i];
        // Rank is a small head start: 90 adds 4.5 points.
        float score = c.m_Rank / 20.0f;
        for (int t = 0; t < 3; ++t) {
            if (c.m_Simulate != 1) {
                // Unsimulated players have no figures: their season is invented.
                score += t == 0 ? Rand(5, 10) + Rand(0, 20) + Rand(0, 15) + Rand(0, 20)
                                : Rand(5, 10) + Rand(0, 8) + Rand(0, 6) + Rand(0, 8);
                continue;
            }
            if (!stats[t]) continue;
            gDB.Bind(stats[t], 1, Str(c.m_Id));
            if (gDB.StepQuery(stats[t]) == CSQL_ROW) {
                int apps = gDB.PInt(stats[t], "started") + gDB.PInt(stats[t], "sub");
                // Keeps the divisions below from dividing by zero when a row exists but the player
                // never appeared.
                if (apps < 1) apps = 1;
                const int ratings = gDB.PInt(stats[t], "averagerating");
                // The column is divided by appearances, so it is handled as a season total. These
                // are integer divisions: 225 over 30 games gives 7 here, while the other branch
                // doubles first and gets 450 / 30 = 15. Position 1 scores on hattricks instead of
                // goals, assists and tackles.
                if (c.m_Position == 1) {
                    score += ratings / apps + 2 * gDB.PInt(stats[t], "hattricks");
                } else {
                    score += 2 * ratings / apps + gDB.PInt(stats[t], "goals") + gDB.PInt(stats[t], "assists") +
                             gDB.PInt(stats[t], "tackles") / 10;
                }
            }
            // SQLite refuses to bind to a statement that has been stepped and not reset, so
            // without this the next candidate's id would not take effect.
            gDB.ResetQuery(stats[t]);
        }
        // The first candidate is taken whatever the score. After that only a strictly higher score
        // wins, so a tie goes to the better-ranked player, who stands earlier in the list.
        if (winner < 0 || score > best) {
            winner = static_cast<int>(i);
            best = score;
        }
    }
    for (sqlite3_stmt* stmt : stats) gDB.FinalizeQuery(stmt);
    return winner;
}

void HoldAwardCeremony(int kind, int nationId, int continentId)
{
    const std::vector<TAwardCandidate> candidates = AwardCandidates(kind, nationId, continentId);
    const int index = AwardWinner(candidates);
    // AwardWinner returns a position in the list, not a person id, and -1 means the list was
    // empty; then no news is posted.
    if (index < 0) {
        WriteLog("No candidate for award " + Str(kind));
        return;
    }
    const TAwardCandidate& winner = candidates[static_cast<size_t>(index)];
    static const char* const kKeys[] = {"CNEWS_AWARD_YOUNGPLAYER", "CNEWS_AWARD_POTY_NATION",
                                        "CNEWS_AWARD_POTY_CONTINENT"};
    const std::string origin = kind == AWARD_CONTINENT ? GetDbString("continentality", "continent", continentId)
                                                       : GetDbString("nationality", "nation", nationId);
    TNewsItem::Create(1, kKeys[kind - 1], winner.m_Id, winner.m_Club, 0, 0, std::nullopt, 0, 0, 0, 3, 0.0f,
                      kind == AWARD_YOUNGPLAYER ? "" : origin, 1);
    // The test for 0 keeps the achievement from being given when there is no user's player.
    if (winner.m_Id != gMyPersonId || gMyPersonId == 0) return;

    // Achievements 13 to 15: young player, player of the year of the nation, of the continent.
    const int achievement = 12 + kind;
    TAchievement::CheckAchievement(achievement);
    TAchievement::AddPlayerAward(origin + " " + GetDbString("description", "achievements", achievement),
                                 GetClubName(gMyClubId, 1), CACHIEVEMENT_CLUBTROPHY);
}

} // namespace

int CheckNewspaperButton()
{
    WriteLog("CheckNewspaperButton");
    const vex_TButtonPtr& button = gh_navpanel_btn_news;
    if (button) button->Hide();

    const std::shared_ptr<TMatchReport> report = TMatchReport::LoadMatchReport();
    // For a match on day 100 the button shows on days 101 and 102; day 100 itself and day 103 are
    // turned away.
    const int today = Today();
    // The two days after the match.
    if (!report || report->m_DateJulian <= today - 3 || report->m_DateJulian >= today) return 0;
    if (button) {
        const vex_TButtonPtr& play = gh_navpanel_btn_play;
        const vex_TButtonPtr& contract = gh_navpanel_btn_contract;
        const int playX = play ? static_cast<int>(play->gX) : 0;
        const bool contractShown = contract && contract->gHidden == 0;
        // Each button takes a step of 42 to the left of the play button. The contract button, when
        // shown, has the first step and pushes this one to 84, so its visibility must be settled
        // before this runs.
        button->PositionGadget(playX - (contractShown ? 84 : 42), 10);
        button->Show();
    }
    return 1;
}

int PlayGuiSound(int sound)
{
    TInterfaceSound which;
    switch (sound) {
    case 0: which = SOUND_CLICK; break;
    case 1: which = SOUND_OPEN; break;
    case 2: which = SOUND_NEWSPAPER; break;
    case 3: which = SOUND_NEWSPERSONAL; break;
    case 4: which = SOUND_NEWSINJRECOVERY; break;
    case 5: which = SOUND_CASH; break;
    case 6: which = SOUND_NEWSACHIEVEMENT; break;
    default: return 0;
    }
    // Before start-up has made the channel and loaded the sounds there is nothing to play.
    const std::shared_ptr<TSound>& effect = gInterfaceSounds[static_cast<size_t>(which)];
    if (!gInterfaceChannel || !effect) return 0;
    // A click or an opening does not cut into a sound that is still playing.
    if (sound <= 1 && ChannelPlaying(gInterfaceChannel)) return 0;
    // Sounds 2 to 6 skip the test above and go to the shared channel even while it is playing.
    PlaySound(effect, gInterfaceChannel);
    return 0;
}

int DoTransferWindowNews()
{
    int posted = 0;
    for (const TWindowDay& day : kWindowDays) {
        if (gGameDate.Month != day.m_Month || gGameDate.Day != day.m_Day) continue;
        TNewsItem::Create(2, day.m_Key, 0, 0, 0, 0, std::nullopt, 0, 0, 0, 3, 0.0f, "", 1);
        if (day.m_ShortLists) SetUpShortLists();
        posted = 1;
    }
    // Runs on every call in a window month, whether or not news was posted, and does not affect
    // the return value. It follows the shortlist set-up, so on an opening day the lists are
    // renewed first.
    if (IsTransferWindowMonth()) UpdateTransferNegotiations();
    return posted;
}

bool ReadIntComps(const std::string& path, std::vector<std::pair<int, int>>& tournaments, int logSkipped)
{
    // Cleared before the file is opened, so a false return leaves an empty list and not the
    // caller's old entries.
    tournaments.clear();
    std::ifstream file(ResolvePath(path), std::ios::binary);
    if (!file) return false;
    std::string line;
    while (std::getline(file, line)) {
        // Binary mode leaves the carriage return of Windows line ends in place, so it is removed
        // here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t comma = line.find(',');
        const int start = comma == std::string::npos ? 0 : LeadingInt(line.substr(0, comma));
        const int end = comma == std::string::npos ? 0 : LeadingInt(line.substr(comma + 1));
        // "12,15" becomes the pair 12 and 15. A line without a comma, or with a side that does not
        // start with a positive number, yields 0 and is passed over; blank lines are never logged.
        if (start > 0 && end > 0) {
            tournaments.emplace_back(start, end);
        } else if (logSkipped && line.find_first_not_of(" \t") != std::string::npos) {
            WriteLog("IntComps.ini: skipped a line that is not two competition ids: " + line);
        }
    }
    return true;
}

int CheckIntCompsFile()
{
    std::vector<std::pair<int, int>> tournaments;
    // Passing 1 reports the skipped lines here, while SetUpIntCompSquads passes 0 and so does not
    // repeat those messages.
    if (!ReadIntComps(kIntCompsFile, tournaments, 1)) RuntimeError("Could not open file: IntComps.ini");
    WriteLog("IntComps.ini: " + Str(static_cast<int>(tournaments.size())) + " tournaments");
    return 0;
}

int SetUpIntCompSquads()
{
    std::vector<std::pair<int, int>> tournaments;
    if (!ReadIntComps(kIntCompsFile, tournaments, 0)) RuntimeError("Could not open file: IntComps.ini");
    // Each pair names the competition that opens a tournament and the one that closes it; the
    // squads are held from before the first until the end of the second.
    for (const auto& [start, end] : tournaments) DoSquadSelectionForComp(start, end);
    return 0;
}

int DoSquadSelectionForComp(int startCompetitionId, int endCompetitionId)
{
    const std::optional<TDateTime> start = FirstFixtureDate(startCompetitionId);
    // Without opening fixtures nothing is done, not even the clearing of expired selections
    // further down.
    if (!start) return 0;
    const int today = Today();
    const int startDay = TDateTime::Conv_Date2Julian(*start);
    WriteLog("Days until " + GetDbString("name", "competition", startCompetitionId) + " = " + Str(startDay - today));

    std::optional<TDateTime> end = LastFixtureDate(endCompetitionId);
    if (!end) {
        // Without the closing competition's fixtures the squads stay until the opening one is over.
        WriteLog("No fixtures of competition " + Str(endCompetitionId) + "; selection ends with competition " +
                 Str(startCompetitionId));
        // The opening competition has at least one row, since start was found in the same table,
        // so end holds a date from here on.
        end = LastFixtureDate(startCompetitionId);
    }
    WriteLog("End date: " + TDateTime::Get_String(*end, "DD-MM-YY"));

    // An exact match, so squads are picked on one day only: with a start on day 200, that is day
    // 186. If the check does not run that day, no later day makes up for it.
    if (today == startDay - 14) {
        WriteLog("Do Squad Selection for comp:" + Str(startCompetitionId));
        const int endDay = TDateTime::Conv_Date2Julian(*end);
        for (int team : FixtureTeams(startCompetitionId)) {
            // Slots of teams not drawn yet are 0 or negative.
            if (team <= 0) continue;
            // The last day of the tournament is what marks a player as selected; the update below
            // compares that number with today.
            if (const std::shared_ptr<TClub> nationalTeam = SelectNationalTeam(team, 1, 0))
                nationalTeam->SetInternationalSelection(endDay);
        }
        return 0;
    }
    // Selections whose end has passed; rows already cleared are left alone.
    // Nearly every row is 0: a partial index of the others spares a pass over every person, each day.
    gDB.Query("BEGIN;");
    personsql::Run("CREATE INDEX IF NOT EXISTS personstatsinternational_selected ON personstatsinternational "
                   "(selected) WHERE selected <> 0");
    // A selection ending on day 230 still stands on day 230 and is cleared on 231. The test for
    // nonzero must stay, as SQLite uses the partial index only when the query implies its
    // condition. Rows of every tournament are cleared, not just this one's.
    personsql::Run("UPDATE personstatsinternational SET selected = 0 WHERE selected <> 0 AND selected < ?1", {today});
    gDB.Query("COMMIT;");
    return 0;
}

int CheckPlayerAwards()
{
    // Without a club there is no league to date the ceremonies by.
    if (gMyClubId <= 0) return 0;
    // Every ceremony falls on the first of a month: the other days read neither the database nor the settings.
    if (gGameDate.Day != 1) return 0;
    // League, nation and continent all come from the user's club, so awards are held only for the
    // places where the user currently plays.
    const int leagueId = GetDbInt("division", "club", gMyClubId);
    const int nationId = GetDbInt("nation", "club", gMyClubId);
    const int continentId = GetDbInt("continent", "nation", nationId);
    int held = 0;
    for (int kind = AWARD_YOUNGPLAYER; kind <= AWARD_CONTINENT; ++kind) {
        const int month = CeremonyMonth(kind, leagueId);
        // Month 0 means that the continent has no set-up month and so no ceremony. Kinds that
        // share a month are all held on the same day.
        if (month == 0 || gGameDate.Month != month || gGameDate.Day != 1) continue;
        WriteLog("awardceremony: " + Str(kind));
        // Set before the ceremony, so the result is 1 even when no candidate was found.
        held = 1;
        HoldAwardCeremony(kind, nationId, continentId);
    }
    return held;
}
