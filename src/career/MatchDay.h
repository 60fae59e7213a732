// A match day of the whole world: every fixture due is played, the tables move on, knockout ties advance
// and finished competitions hand out their places. Also the small tie rules and player picks the
// simulations share, and the queue of statistics statements of quick results.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class TClub;
class TDateTime;
class TFixture;
class TStatQueue;

// One person's figures from a quick result.
class TPersonMatchStats {
public:
    int id = 0;
    int stattype = 0;  // 0 league, 1 cup, 2 continental, 3 international
    int team = 0;      // 1 home, 2 away
    int pos = 0;       // 1 goalkeeper, 2 defender, 3 midfielder, 4 forward
    float energy = 0.0f;
    int started = 0;
    int goals = 0;  // a goalkeeper's goals conceded, negated
    int hattricks = 0;
    int tackles = 0;
    int passes = 0;
    int shots = 0;
    int assists = 0;
    int motm = 0;
    int rating = 0;

    static std::vector<std::shared_ptr<TPersonMatchStats>> l_Team1Stats;
    static std::vector<std::shared_ptr<TPersonMatchStats>> l_Team2Stats;
    static TStatQueue l_StatQueries;

    // Empties the three lists. Returns 0.
    static int SetUpStatLists();
    // CreateQueries on every record of both sides. Returns 0.
    static int CreateQueriesAll();
    // Appends this record's update statements to l_StatQueries. Returns 0.
    int CreateQueries();
    // The number of update statements of this record.
    size_t QueryCount() const;
    // Runs the queued statements in one transaction; each record's statements of one table are written as a
    // single update of its row. Returns 0.
    static int CommitQueries();

    // Appends this record's update statements as text.
    void AppendQueries(std::vector<std::string>& statements) const;
};

// The queued statistics statements in order: statements queued as text, and records, whose statements are
// kept as figures and made into text only when read.
class TStatQueue {
public:
    class const_iterator {
    public:
        const_iterator(const TStatQueue* queue, size_t index) : m_Queue(queue), m_Index(index) {}
        std::string operator*() const { return (*m_Queue)[m_Index]; }
        const_iterator& operator++()
        {
            ++m_Index;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_Index != other.m_Index; }
        bool operator==(const const_iterator& other) const { return m_Index == other.m_Index; }

    private:
        const TStatQueue* m_Queue;
        size_t m_Index;
    };

    // One item of the queue: a statement's text, or a record (index into the records).
    struct TItem {
        std::string text;
        size_t record = kNoRecord;
    };
    static constexpr size_t kNoRecord = static_cast<size_t>(-1);

    void push_back(std::string sql);
    void PushRecord(const TPersonMatchStats& record);
    void clear();
    size_t size() const { return m_Statements; }
    bool empty() const { return m_Statements == 0; }
    // The statement at the index, made from its record when it is one.
    std::string operator[](size_t index) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_Statements}; }

    const std::vector<TItem>& Items() const { return m_Items; }
    const TPersonMatchStats& Record(size_t index) const { return m_Records[index]; }

private:
    std::vector<TItem> m_Items;
    std::vector<TPersonMatchStats> m_Records;
    size_t m_Statements = 0;
};

// Plays the fixtures due on date (a date before the game date plays every overdue fixture). Returns 1 when
// any competition had fixtures played and written back.
int PlayMatches(const TDateTime& date);
// The statistics set of a competition: 0 league, 1 cup, 2 continental, 3 international.
int GetMatchStatType(int competitionId);
// A random selected team-mate of the person; the person's own id when there is none.
int GetRandomTeamMateId(int personId, TClub& club);
// A random selected player of the club, 0 when there is none.
int GetRandomOpponentId(TClub& club);
// The team that wins (or loses) a tie of one or two legs, CNO_WINNER while undecided. For two legs A is the
// first leg's home team and the leg2 values are those of the return match.
int GetTieWinner(int legs, int teamA, int teamB, int scoreA, int scoreB, int pensA, int pensB, int leg2ScoreB,
                 int leg2ScoreA, int leg2PensB, int leg2PensA);
int GetTieLoser(int legs, int teamA, int teamB, int scoreA, int scoreB, int pensA, int pensB, int leg2ScoreB,
                int leg2ScoreA, int leg2PensB, int leg2PensA);
// The winner of a single match, or of the tie whose second leg this is; CNO_WINNER when there is none.
int GetFixtureWinner(const TFixture& fixture);
