// Two seasons of a career on the small world with the daily updates on, Continue pressed as a player would
// until 1 June 2010: the clubs' market (shortlists, transfers in the windows, renewals and releases, loans),
// the user's contract offers answered as the contract screen would, the national squads around their
// tournaments and the awards; then the world after two seasons: full squads and every person at one club.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CareerFixture.h"
#include "TestSupport.h"
#include "base/CareerOptions.h"
#include "base/LoadingBar.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/Currency.h"
#include "career/DailyChecks.h"
#include "career/DayLoop.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/NewCareerDatabase.h"
#include "data/NewCareerWorld.h"
#include "data/Person.h"
#include "data/PersonTables.h"
#include "data/PersonUpkeep.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/ContractScreen.h"
#include "screens/NewPlayer.h"
#include "screens/Options.h"
#include "shell/Draw.h"

namespace {

constexpr int kMyClub = 1003;  // Langgate Athletic, England Premier Division
// More presses than two seasons take: at least one stop a week, two on fixture days.
constexpr int kMaxPresses = 2000;
// A simulated match needs 16 players; a club with fewer plays with made-up ones.
constexpr int kMatchSquad = 16;

int Day(const TDateTime& date) { return TDateTime::Conv_Date2Julian(date); }
int Day(int year, int month, int day)
{
    TDateTime date;
    date.Set_DateSerial(year, month, day);
    return Day(date);
}
TDateTime Date(int day)
{
    TDateTime date;
    TDateTime::Conv_Julian2Date(day, date);
    return date;
}
std::string Text(int day) { return TDateTime::Get_String(Date(day), "DD-MM-YYYY"); }
bool WindowMonth(int day)
{
    const int month = Date(day).Month;
    return month == 1 || month == 6 || month == 7 || month == 8;
}

std::string Value(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    std::string value = "<none>";
    if (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        value = text ? reinterpret_cast<const char*>(text) : "";
    }
    gDB.FinalizeQuery(stmt);
    return value;
}
int Int(const std::string& sql) { return std::stoi(Value(sql)); }
std::vector<std::vector<int>> Rows(const std::string& sql)
{
    std::vector<std::vector<int>> rows;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        std::vector<int> row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) row.push_back(sqlite3_column_int(stmt, c));
        rows.push_back(row);
    }
    gDB.FinalizeQuery(stmt);
    return rows;
}

// The game day, for the recording triggers.
void GameDayFunction(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_int(context, Day(gGameDate));
}

// News whose text is the key itself (no language loaded) or the English text.
std::string NewsWhere(const std::string& key, const std::string& english)
{
    return "(content LIKE '%" + key + "%' OR content LIKE '%" + english + "%')";
}

struct TPress {
    int before = 0, after = 0;
    int smallestSquad = 0;
    int shortlistRows = 0;
    int shortlistMoved = 0;  // rows past the bid, or refused at least once
    int playerAsked = 0;     // rows whose bid was accepted, the player answering
};

struct TMove {
    int day, id, oldClub, newClub, oldLoan, newLoan;
};

// What the user did with his offers, and what followed.
struct TUserDeals {
    int negotiatedId = 0, negotiatedDay = 0;
    std::vector<int> before, asked, after;  // length, wage, delay
    int negotiatedDueAgainDay = 0;
    int timeOutId = 0, timeOutFirstDue = 0, timeOutGoneDay = 0, timeOutNews = 0;
    int acceptedId = 0, acceptedDay = 0, oldClub = 0, newClub = 0;
    int personClubAfter = 0, myClubIdAfter = 0, oldSquadHoldsHim = -1, newSquadHoldsHim = -1, offersLeft = -1;
};

// A loan of the master world: the player, his club, the loan club and its length in months.
struct TLoan {
    int id = 0, club = 0, loanClub = 0, months = 0;
};

// A tournament as its fixtures stood: the opening competition's first day and the closing one's last day.
struct TTournament {
    int competition = 0, firstDay = 0, lastDay = 0;
    bool operator<(const TTournament& other) const
    {
        return std::tie(competition, firstDay, lastDay) < std::tie(other.competition, other.firstDay, other.lastDay);
    }
};

struct TRun {
    TTempFolder program, user;
    std::string previousDir, previousUserFolder, previousCol1, previousCurrency;
    float previousAlpha = 0;
    int previousDifficulty = 0, previousOnlyCheck = 0;
    std::vector<TPress> presses;
    TUserDeals deals;
    std::vector<TLoan> loans;
    std::set<TTournament> tournaments;
    std::vector<std::pair<int, int>> intComps;
    int firstDay = 0;
    int startDay = 0;  // the career's first day before it moved on to the first fixture
    std::string failure;
};

class MarketSeasonTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<TRun> run;

    // The wizard to its last step: an English midfielder of 17 at Langgate, England simulated.
    static bool StartCareer(int seed)
    {
        ResetCareerState();
        SeedRnd(seed);
        if (CreateNewSaveDatabase(0) != 1) return false;
        TNewPlayerForm form = YoungEnglishMidfielder(kMyClub);
        return StartNewCareer(form, "Market", {"1"}) == 0 && gMyClubId == kMyClub;
    }

    // Every change of a person's club or loan club, and of a national selection, with its game day.
    static void StartRecording()
    {
        sqlite3_create_function(gDB.db, "game_day", 0, SQLITE_UTF8, nullptr, GameDayFunction, nullptr, nullptr);
        gDB.Query("CREATE TEMP TABLE moves (day INTEGER, id INTEGER, oldclub INTEGER, newclub INTEGER, "
                  "oldloan INTEGER, newloan INTEGER)");
        // Split, the club columns live in the core table.
        gDB.Query(std::string("CREATE TEMP TRIGGER record_moves AFTER UPDATE OF club, onloanto ON main.") +
                  persontables::CoreTable() + " WHEN old.club IS NOT "
                  "new.club OR old.onloanto IS NOT new.onloanto BEGIN INSERT INTO moves VALUES(game_day(), old.id, "
                  "old.club, new.club, old.onloanto, new.onloanto); END");
        gDB.Query("CREATE TEMP TABLE selections (day INTEGER, id INTEGER, oldselected INTEGER, newselected INTEGER)");
        gDB.Query("CREATE TEMP TRIGGER record_selections AFTER UPDATE OF selected ON main.personstatsinternational "
                  "WHEN old.selected IS NOT new.selected BEGIN INSERT INTO selections VALUES(game_day(), old.id, "
                  "old.selected, new.selected); END");
        // News is purged as it ages; every item is kept here as it is made.
        gDB.Query("CREATE TEMP TABLE allnews (id INTEGER, date INTEGER, type INTEGER, content TEXT)");
        gDB.Query("CREATE TEMP TRIGGER record_news AFTER INSERT ON main.news BEGIN INSERT INTO allnews VALUES(new.id, "
                  "new.date, new.type, new.content); END");
    }

    // Six players of the master world's English top division lent to another club of it for three to eight
    // months.
    static bool LendPlayers(const std::string& world, std::vector<TLoan>& loans)
    {
        sqlite3* db = nullptr;
        bool ok = sqlite3_open(world.c_str(), &db) == SQLITE_OK;
        sqlite3_stmt* stmt = nullptr;
        ok = ok && sqlite3_prepare_v2(db,
                                      "SELECT p.id, p.club, (SELECT max(o.id) FROM club o WHERE o.division = "
                                      "c.division AND o.id <> c.id AND o.id <> 1003) FROM person p JOIN club c ON "
                                      "c.id = p.club WHERE c.division = (SELECT division FROM club WHERE id = 1003) "
                                      "AND p.classification = 0 AND p.club <> 1003 AND p.contractendyear >= 2010 "
                                      "ORDER BY p.club, p.id LIMIT 6 OFFSET 3",
                                      -1, &stmt, nullptr) == SQLITE_OK;
        while (ok && sqlite3_step(stmt) == SQLITE_ROW) {
            const int months = static_cast<int>(loans.size()) + 3;
            loans.push_back({sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1), sqlite3_column_int(stmt, 2),
                             months});
        }
        sqlite3_finalize(stmt);
        for (const TLoan& loan : loans)
            ok = ok && sqlite3_exec(db, ("UPDATE person SET onloanto = " + std::to_string(loan.loanClub) +
                                         ", loanlength = " + std::to_string(loan.months) + " WHERE id = " +
                                         std::to_string(loan.id)).c_str(),
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok && loans.size() == 6;
    }

    // The fewest players any simulated club holds (its own, not lent out, and those lent to it).
    static int SmallestSquad()
    {
        return Int("SELECT ifnull(min(n), 0) FROM (SELECT (SELECT count() FROM person p WHERE ((p.club = c.id AND "
                   "p.onloanto = 0) OR p.onloanto = c.id) AND p.classification = 0) AS n FROM club c WHERE "
                   "c.simulate = 1)");
    }

    static int FixtureDay(int competition, const std::string& order)
    {
        const std::string table = "fixtures" + std::to_string(competition);
        if (Int("SELECT count() FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'") == 0) return 0;
        const auto rows = Rows("SELECT dateYY, dateMM, dateDD FROM " + table + " " + order);
        if (rows.empty() || rows[0][0] <= 0) return 0;
        return Day(rows[0][0], rows[0][1], rows[0][2]);
    }

    static int MyOfferRow(int id, const char* column)
    {
        return Int("SELECT ifnull((SELECT " + std::string(column) + " FROM contractoffer WHERE id = " +
                   std::to_string(id) + "), -999)");
    }

    // The contract screen's part after a press: one offer negotiated, one left unanswered until it times out,
    // then one of another club accepted.
    static void AnswerOffers(TUserDeals& deals)
    {
        const int today = Day(gGameDate);
        TContractOffer::SelectContracts(0, 1);
        const std::vector<TContractOfferPtr> due = gContractOfferList;
        const int delay = deals.negotiatedId != 0 ? MyOfferRow(deals.negotiatedId, "delay") : -999;
        if (deals.negotiatedDueAgainDay == 0 && delay < 1 && delay != -999 && today > deals.negotiatedDay)
            deals.negotiatedDueAgainDay = today;
        if (deals.timeOutId != 0 && deals.timeOutGoneDay == 0 && MyOfferRow(deals.timeOutId, "id") == -999) {
            deals.timeOutGoneDay = today;
            deals.timeOutNews = Int("SELECT count() FROM allnews WHERE type = 1 AND date <= " + std::to_string(today) +
                                    " AND date >= " + std::to_string(deals.timeOutFirstDue) + " AND " +
                                    NewsWhere("CNEWS_TRANSFER_CONTRACTTIMEOUT", "withdrawn their contract offer"));
        }
        for (const TContractOfferPtr& offer : due) {
            if (deals.negotiatedId == 0) {
                deals.negotiatedId = offer->m_Id;
                deals.negotiatedDay = today;
                deals.before = {offer->m_Length, offer->m_Wage, offer->m_Delay};
                // A longer contract at twice the wage.
                offer->m_NegLength = offer->m_Length < 5 ? offer->m_Length + 1 : 4;
                offer->m_NegWage = offer->m_Wage * 2;
                deals.asked = {offer->m_NegLength, offer->m_NegWage, 0};
                gCurrentContractOffer = offer;
                offer->Negotiate();
                gCurrentContractOffer.reset();
                deals.after = {MyOfferRow(offer->m_Id, "length"), MyOfferRow(offer->m_Id, "wage"),
                               MyOfferRow(offer->m_Id, "delay")};
                return;
            }
            if (deals.timeOutId == 0 && offer->m_Id != deals.negotiatedId) {
                deals.timeOutId = offer->m_Id;
                deals.timeOutFirstDue = today;
                return;
            }
            if (deals.timeOutGoneDay != 0 && deals.acceptedId == 0 && offer->m_ClubId != gMyClubId &&
                offer->m_Loan == 0) {
                deals.acceptedId = offer->m_Id;
                deals.acceptedDay = today;
                deals.oldClub = gMyClubId;
                deals.newClub = offer->m_ClubId;
                gCurrentContractOffer = offer;
                offer->AcceptOffer();
                gCurrentContractOffer.reset();
                const std::string me = std::to_string(gMyPersonId);
                deals.personClubAfter = Int("SELECT club FROM person WHERE id = " + me);
                deals.myClubIdAfter = gMyClubId;
                const auto holds = [](int clubId) {
                    const std::shared_ptr<TClub> club = SelectClub(clubId, 1, 0);
                    if (!club || !club->l_Squad) return -1;
                    return club->SelectPersonFromSquadById(gMyPersonId) ? 1 : 0;
                };
                deals.oldSquadHoldsHim = holds(deals.oldClub);
                deals.newSquadHoldsHim = holds(deals.newClub);
                deals.offersLeft = Int("SELECT count() FROM contractoffer");
                return;
            }
        }
    }

    static void SetUpTestSuite()
    {
        run = std::make_unique<TRun>();
        TRun& r = *run;
        r.previousDir = CurrentDir();
        r.previousUserFolder = gUserFolder;
        r.previousCol1 = Col1;
        r.previousCurrency = gCurrencyCode;
        r.previousAlpha = gPanelAlpha;
        r.previousDifficulty = gDifficulty;
        r.previousOnlyCheck = gOnlyCheckFixtures;
        const std::string smallWorld = KORVANE_SMALL_WORLD;
        const std::string smallSettings = smallWorld.substr(0, smallWorld.rfind('/')) + "/Settings/IntComps.ini";
        if (!CreateDir(r.program / "Database") || !CreateDir(r.program / "Settings") || !CreateDir(r.user / "Save") ||
            !CopyFile(KORVANE_SMALL_WORLD, r.program / "Database/KRV4.db") ||
            !CopyFile(SourcePath("game/Settings/Engine.ini"), r.program / "Settings/Engine.ini") ||
            !CopyFile(smallSettings, r.program / "Settings/IntComps.ini") || !ChangeDir(r.program.Path())) {
            r.failure = "the program folder could not be set up";
            return;
        }
        gUserFolder = r.user.Path() + "/";
        gOnlyCheckFixtures = 0;
        if (!LendPlayers(r.program / "Database/KRV4.db", r.loans)) {
            r.failure = "the master world's loans could not be written";
            return;
        }
        ReadIntComps("Settings/IntComps.ini", r.intComps, 0);
        if (!StartCareer(2008)) {
            r.failure = "the career could not be started";
            return;
        }
        // A player good enough to be wanted: his abilities raised to those of a first-team regular, so that
        // clubs of his own level (not only far weaker ones, whose offers to a youngster are loans) come for him.
        std::string raise = "UPDATE person SET ";
        for (const char* stem : {"tackling", "shooting", "passing", "dribbling", "heading", "crossing", "setpiece",
                                 "control", "pace", "acceleration", "strength", "stamina", "positioning", "vision",
                                 "flair", "weakfoot"})
            raise += std::string(stem) + "F = 80, ";
        gDB.Query(raise + "determination = 80 WHERE id = " + std::to_string(gMyPersonId));
        UpdateTopGlobalRank();
        StartRecording();
        r.firstDay = Day(gGameDate);
        r.startDay = Day(gStartYear, gStartMonth, gStartDay);

        // Two seasons, and on to the end of the tournament of June 2010.
        const int end = Day(2010, 7, 10);
        for (int i = 0; i < kMaxPresses && Day(gGameDate) < end; ++i) {
            TPress press;
            press.before = Day(gGameDate);
            ContinueGame(0);
            press.after = Day(gGameDate);
            press.shortlistRows = Int("SELECT count() FROM shortlist");
            press.shortlistMoved = Int("SELECT count() FROM shortlist WHERE stage >= 2 OR rejections > 0");
            press.playerAsked = Int("SELECT count() FROM shortlist WHERE stage >= 3");
            press.smallestSquad = SmallestSquad();
            for (const auto& [opening, closing] : r.intComps) {
                const int first = FixtureDay(opening, "ORDER BY id LIMIT 1");
                const int last = FixtureDay(closing, "ORDER BY id DESC LIMIT 1");
                if (first > 0 && last > 0) r.tournaments.insert({opening, first, last});
            }
            r.presses.push_back(press);
            AnswerOffers(r.deals);
        }
        if (Day(gGameDate) < end) r.failure = "the career did not reach 10 July 2010";
    }

    static void TearDownTestSuite()
    {
        ResetCareerState();
        if (!run) return;
        ChangeDir(run->previousDir);
        gUserFolder = run->previousUserFolder;
        gOnlyCheckFixtures = run->previousOnlyCheck;
        gCurrencyCode = run->previousCurrency;
        gPanelAlpha = run->previousAlpha;
        Col1 = run->previousCol1;
        SetDifficulty(run->previousDifficulty);
        run.reset();
    }

    void SetUp() override { ASSERT_TRUE(run && run->failure.empty()) << (run ? run->failure : "no run"); }

    static std::vector<TMove> Moves(const std::string& where)
    {
        std::vector<TMove> moves;
        for (const auto& row : Rows("SELECT day, id, oldclub, newclub, oldloan, newloan FROM moves WHERE " + where +
                                    " ORDER BY rowid"))
            moves.push_back({row[0], row[1], row[2], row[3], row[4], row[5]});
        return moves;
    }
};

// The press that ends on the day, if any.
const TPress* PressEndingOn(const std::vector<TPress>& presses, int day)
{
    for (const TPress& press : presses)
        if (press.after == day) return &press;
    return nullptr;
}

TEST_F(MarketSeasonTest, ShortlistsAreMadeAfreshOnFirstJuneWithTheWindowNews)
{
    for (const int year : {2009, 2010}) {
        const int june = Day(year, 6, 1);
        const TPress* opening = PressEndingOn(run->presses, june);
        ASSERT_NE(opening, nullptr) << "no press stopped on 1 June " << year;
        const TPress* before = PressEndingOn(run->presses, opening->before);
        ASSERT_NE(before, nullptr);
        // The old lists had moved on; the new ones have had one day of bids.
        EXPECT_GT(before->shortlistMoved, 0) << year;
        EXPECT_GT(opening->shortlistRows, 0) << year;
        EXPECT_EQ(opening->shortlistMoved, 0) << year;
        EXPECT_EQ(Int("SELECT count() FROM allnews WHERE type = 2 AND date = " + std::to_string(june) + " AND " +
                      NewsWhere("CNEWS_TRANSFERWINDOWOPEN", "transfer window is open")),
                  1)
            << year;
    }
}

TEST_F(MarketSeasonTest, ClubsBuyOnlyInTheWindowsAndTheMovesMakeNews)
{
    const std::string me = std::to_string(gMyPersonId);
    const std::vector<TMove> buys =
        Moves("oldclub > 0 AND newclub > 0 AND oldclub <> newclub AND id <> " + me +
              " AND id IN (SELECT id FROM person WHERE classification = 0)");
    for (const TMove& move : buys) {
        EXPECT_TRUE(WindowMonth(move.day)) << "player " << move.id << " moved from " << move.oldClub << " to "
                                           << move.newClub << " on " << Text(move.day);
    }
    for (const char* window : {"2008 summer", "2009 January", "2009 summer", "2010 January"}) {
        const bool january = std::string(window).find("January") != std::string::npos;
        const int year = std::stoi(window);
        const int from = january ? Day(year, 1, 1) : Day(year, 6, 1);
        const int to = january ? Day(year, 1, 31) : Day(year, 8, 31);
        // A player only agrees to join a club far stronger than his own, so a window's talks may well end
        // without a move on this small world; every window sees bids answered and players asked.
        int answered = 0, asked = 0;
        for (const TPress& press : run->presses)
            if (press.after >= from && press.after <= to) {
                answered = std::max(answered, press.shortlistMoved);
                asked = std::max(asked, press.playerAsked);
            }
        EXPECT_GT(answered, 0) << "no bid was answered in the " << window << " window";
        EXPECT_GT(asked, 0) << "no bid was accepted in the " << window << " window";
        EXPECT_GT(Int("SELECT count() FROM allnews WHERE type = 2 AND date BETWEEN " + std::to_string(from) + " AND " +
                      std::to_string(to) + " AND (" +
                      NewsWhere("CNEWS_TRANSFER_COMPLETE", "has completed his") + " OR " +
                      NewsWhere("CNEWS_TRANSFER_OFFER1", "have bid") + ")"),
                  0)
            << "no transfer news in the " << window << " window";
    }
    EXPECT_GT(buys.size(), 0u) << "no club bought a player in two seasons";
}

TEST_F(MarketSeasonTest, ContractsAreRenewedOrEndedFromTheSecondYear)
{
    // Every contract of the small world ends on a 30 June; the first calendar year of the career ends none.
    const int endDay = Day(2009, 6, 30);
    const std::string players = " AND id IN (SELECT id FROM person WHERE classification = 0)";
    EXPECT_EQ(Moves("oldclub > 0 AND newclub = 0 AND day < " + std::to_string(Day(2009, 1, 1)) + players).size(), 0u);
    const size_t released = Moves("oldclub > 0 AND newclub = 0 AND day = " + std::to_string(endDay) + players).size();
    EXPECT_GT(released, 0u);
    // Renewed that day: a new contract of 1 to 5 years at the club he had already joined.
    const int renewed = Int("SELECT count() FROM person WHERE contractstartyear = 2009 AND contractstartmonth = 6 AND "
                            "contractstartday = 30 AND contractendyear BETWEEN 2010 AND 2014 AND contractendmonth = 6 "
                            "AND contractendday = 30 AND joinedclubyear * 10000 + joinedclubmonth * 100 + "
                            "joinedclubday < 20090630 AND club > 0");
    EXPECT_GT(renewed, static_cast<int>(released));
    // Nobody with a club is left with a contract that has run out.
    EXPECT_EQ(Int("SELECT count() FROM person WHERE club > 0 AND simulate = 1 AND id <> " +
                  std::to_string(gMyPersonId) + " AND contractendyear * 10000 + contractendmonth * 100 + "
                  "contractendday < 20100601"),
              0);
    // The released players are free agents without a contract, and free agents find clubs again.
    EXPECT_EQ(Int("SELECT count() FROM person WHERE club = 0 AND classification = 0 AND (contractendyear <> 0 OR "
                  "onloanto <> 0)"),
              0);
    EXPECT_GT(Moves("oldclub = 0 AND newclub > 0 AND day > " + std::to_string(endDay) + players).size(), 0u);
}

TEST_F(MarketSeasonTest, LoansOfTheMasterWorldEndOnTheirDates)
{
    ASSERT_EQ(run->loans.size(), 6u);
    int ended = 0;
    for (const TLoan& loan : run->loans) {
        // A loan of n months runs through the career's first day plus 30 n days and ends the day after.
        const int lastDay = run->startDay + 30 * loan.months;
        const std::vector<TMove> moves = Moves("id = " + std::to_string(loan.id) + " AND oldloan > 0");
        ASSERT_FALSE(moves.empty()) << "the loan of " << loan.id << " never ended";
        const TMove& end = moves.front();
        EXPECT_EQ(end.oldLoan, loan.loanClub);
        EXPECT_EQ(end.newLoan, 0);
        if (end.newClub != end.oldClub) continue;  // sold during his loan
        ++ended;
        EXPECT_EQ(end.day, lastDay + 1) << "the loan of " << loan.id << " for " << loan.months << " months";
        EXPECT_EQ(end.newClub, loan.club);
    }
    EXPECT_GE(ended, 4);
    EXPECT_GT(Int("SELECT count() FROM allnews WHERE type = 2 AND " +
                  NewsWhere("CNEWS_TRANSFER_LOANEND", "end of his loan spell")),
              0);
}

TEST_F(MarketSeasonTest, TheUserNegotiatesLetsAnOfferTimeOutAndSignsForAnotherClub)
{
    const TUserDeals& deals = run->deals;
    // One round of talks: the longer contract granted, the wage raised at most to what he asked, the answer
    // due in two days.
    ASSERT_NE(deals.negotiatedId, 0) << "no offer reached the user";
    EXPECT_EQ(deals.after[0], deals.asked[0]);
    EXPECT_GE(deals.after[1], deals.before[1]);
    EXPECT_LE(deals.after[1], deals.asked[1]);
    EXPECT_EQ(deals.after[2], 2);
    ASSERT_NE(deals.negotiatedDueAgainDay, 0) << "the negotiated offer never came back";
    EXPECT_GE(deals.negotiatedDueAgainDay, deals.negotiatedDay + 2);

    // An offer left unanswered is withdrawn after a week, with his news.
    ASSERT_NE(deals.timeOutId, 0) << "no second offer reached the user";
    ASSERT_NE(deals.timeOutGoneDay, 0) << "the unanswered offer never timed out";
    // Seen at the end of the press that passed it; a press passes at most three days after the week.
    EXPECT_LE(deals.timeOutGoneDay - deals.timeOutFirstDue, 7 + 3);
    EXPECT_GE(deals.timeOutNews, 1);

    // Another club's contract accepted: his club is the new one everywhere and no offer is left.
    ASSERT_NE(deals.acceptedId, 0) << "no other club's contract reached the user after the time-out";
    EXPECT_NE(deals.newClub, deals.oldClub);
    EXPECT_EQ(deals.oldClub, kMyClub);
    EXPECT_EQ(deals.personClubAfter, deals.newClub);
    EXPECT_EQ(deals.myClubIdAfter, deals.newClub);
    EXPECT_EQ(deals.oldSquadHoldsHim, 0);
    EXPECT_EQ(deals.newSquadHoldsHim, 1);
    EXPECT_EQ(deals.offersLeft, 0);
    const std::vector<TMove> mine = Moves("id = " + std::to_string(gMyPersonId));
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].day, deals.acceptedDay);
    EXPECT_EQ(mine[0].oldClub, kMyClub);
    EXPECT_EQ(mine[0].newClub, deals.newClub);
    EXPECT_GE(Int("SELECT count() FROM allnews WHERE type = 1 AND date = " + std::to_string(deals.acceptedDay) +
                  " AND " +
                  NewsWhere("CNEWS_TRANSFER_CONTRACTAGREED", "has signed a")),
              1);
}

TEST_F(MarketSeasonTest, NationalSquadsAreCalledUpBeforeEachTournamentAndReleasedAfterIt)
{
    int seen = 0;
    const int lastDay = run->presses.back().after;
    for (const TTournament& tournament : run->tournaments) {
        const int callUp = tournament.firstDay - 14;
        if (callUp <= run->firstDay || callUp > lastDay) continue;
        ++seen;
        const std::string until = std::to_string(tournament.lastDay);
        const int called = Int("SELECT count() FROM selections WHERE newselected = " + until);
        EXPECT_GT(called, 0) << "competition " << tournament.competition;
        EXPECT_EQ(Int("SELECT count() FROM selections WHERE newselected = " + until + " AND day <> " +
                      std::to_string(callUp)),
                  0)
            << "competition " << tournament.competition << " called up on another day than " << Text(callUp);
        // Released the day after the closing fixture, all at once (a player who retired meanwhile is gone).
        if (tournament.lastDay + 1 > lastDay) continue;
        const std::string released = "SELECT count() FROM selections WHERE oldselected = " + until +
                                     " AND newselected = 0";
        EXPECT_GT(Int(released + " AND day = " + std::to_string(tournament.lastDay + 1)), called * 9 / 10)
            << "competition " << tournament.competition;
        EXPECT_EQ(Int(released + " AND day <> " + std::to_string(tournament.lastDay + 1)), 0)
            << "competition " << tournament.competition;
        EXPECT_EQ(Int("SELECT count() FROM personstatsinternational WHERE selected = " + until), 0);
    }
    EXPECT_GT(seen, 0) << "no tournament fell within the two seasons";
    // Nobody is left selected for a tournament that is over.
    EXPECT_EQ(Int("SELECT count() FROM personstatsinternational WHERE selected > 0 AND selected < " +
                  std::to_string(lastDay)),
              0);
}

TEST_F(MarketSeasonTest, AwardsAreHandedOutOnTheirDays)
{
    // England's league runs from August for ten months: the national awards fall on 1 June; Europe's season
    // set-up month is July, so the continental award falls on 1 May.
    const auto awards = [](const std::string& where) {
        std::vector<int> days;
        for (const auto& row : Rows("SELECT date FROM allnews WHERE type = 1 AND " + where + " ORDER BY date"))
            days.push_back(row[0]);
        return days;
    };
    const std::vector<int> june = {Day(2009, 6, 1), Day(2010, 6, 1)};
    const std::vector<int> may = {Day(2009, 5, 1), Day(2010, 5, 1)};
    EXPECT_EQ(awards(NewsWhere("CNEWS_AWARD_YOUNGPLAYER", "Young Player of the Year")), june);
    EXPECT_EQ(awards("(content LIKE '%CNEWS_AWARD_POTY_NATION%' OR (content LIKE '%English Player of the Year%'))"),
              june);
    EXPECT_EQ(awards("(content LIKE '%CNEWS_AWARD_POTY_CONTINENT%' OR content LIKE '%European Player of the Year%')"),
              may);
}

TEST_F(MarketSeasonTest, AfterTwoSeasonsEveryClubKeepsAMatchSquad)
{
    std::string small;
    for (const auto& row : Rows("SELECT c.id, (SELECT count() FROM person p WHERE ((p.club = c.id AND p.onloanto = 0) "
                                "OR p.onloanto = c.id) AND p.classification = 0) AS n FROM club c WHERE c.simulate = 1 "
                                "ORDER BY c.id"))
        if (row[1] < kMatchSquad) small += " " + std::to_string(row[0]) + ":" + std::to_string(row[1]);
    EXPECT_EQ(small, "") << "clubs below " << kMatchSquad << " players";
    int smallest = 1000;
    for (const TPress& press : run->presses) smallest = std::min(smallest, press.smallestSquad);
    EXPECT_GE(smallest, kMatchSquad) << "some club fell below a match squad during the two seasons";
}

TEST_F(MarketSeasonTest, AfterTwoSeasonsNoPersonBelongsToTwoClubs)
{
    EXPECT_EQ(Int("SELECT count() FROM person WHERE onloanto > 0 AND onloanto = club"), 0);
    EXPECT_EQ(Int("SELECT count() FROM person WHERE onloanto > 0 AND club = 0"), 0);
    // Every squad list holds its own club's players only, and no one is on two lists.
    std::map<int, int> listedAt;
    for (const auto& row : Rows("SELECT id FROM club WHERE simulate = 1 ORDER BY id")) {
        const std::shared_ptr<TClub> club = SelectClub(row[0], 1, 0);
        ASSERT_TRUE(club && club->l_Squad) << row[0];
        for (const TPersonPtr& person : *club->l_Squad) {
            if (person->m_Id <= 0) continue;
            const int own = Int("SELECT club FROM person WHERE id = " + std::to_string(person->m_Id));
            const int loan = Int("SELECT onloanto FROM person WHERE id = " + std::to_string(person->m_Id));
            EXPECT_EQ(loan > 0 ? loan : own, row[0]) << "person " << person->m_Id;
            const auto [at, first] = listedAt.emplace(person->m_Id, row[0]);
            EXPECT_TRUE(first) << "person " << person->m_Id << " is in the squads of " << at->second << " and "
                               << row[0];
        }
    }
    EXPECT_EQ(Int("SELECT count() FROM personcontract") , Int("SELECT count(DISTINCT id) FROM personcontract"));
    EXPECT_EQ(Int("SELECT count() FROM person WHERE club > 0 AND classification = 0 AND simulate = 1 AND id NOT IN "
                  "(SELECT id FROM personcontract)"),
              0);
    // On loan means lent out, and the offers table holds offers to the user only.
    EXPECT_EQ(Int("SELECT count() FROM person p JOIN personcontract c ON c.id = p.id WHERE c.transferlisted = 3 AND "
                  "p.onloanto = 0 AND p.id <> " + std::to_string(gMyPersonId)),
              0);
    EXPECT_EQ(Int("SELECT count() FROM contractoffer WHERE playerid <> " + std::to_string(gMyPersonId)), 0);
    // No club is shortlisting a player it already holds... unless he joined it after the lists were made.
    EXPECT_EQ(Int("SELECT count() FROM shortlist s JOIN person p ON p.id = s.playerid WHERE p.club = s.clubid AND "
                  "s.playerclubid = s.clubid"),
              0);
}

} // namespace
