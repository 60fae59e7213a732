// The match report of the user's own match: both sides' statistics, his own figures and the match's events,
// kept in Images/Temp/Report<id>.txt until read, and written up as a newspaper headline and summary.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Font.h"

class TPerson;

// While set (the 3D match's steps), the clock AddEvent's repeat test reads in place of the frame clock.
extern const int* gEventClock;

// Event kinds of a report.
enum {
    CEVENT_FULLTIME = 1,        // ended in normal time
    CEVENT_EXTRATIME = 2,       // decided after extra time
    CEVENT_PENALTIES = 3,       // decided on penalties (scores are the shoot-out's)
    CEVENT_AWAYGOALS = 4,       // second leg decided on away goals
    CEVENT_AGGREGATE = 5,       // second leg decided on aggregate
    CEVENT_GOAL = 6,            // player 1 the scorer, player 2 a team-mate
    CEVENT_OWNGOAL = 7,
    CEVENT_RED = 8,             // player 1 sent off, player 2 an opponent
    CEVENT_YELLOW = 9,
    CEVENT_SECONDYELLOW = 10,
    CEVENT_POST = 11,
    CEVENT_BAR = 12,
    CEVENT_SAVE = 13,           // player 1 the goalkeeper, player 2 the shooter
};

struct TMatchEvent {
    int m_EventType = 0;
    int m_MatchTime = 0;
    int m_Score1 = 0, m_Score2 = 0;
    int m_PlayerId1 = 0, m_PlayerId2 = 0;
    int m_PassCount = 0;
    int m_KickType = 0;   // 0 clumsy, 1 shot, 2 low, 3 lob, 4 tap, 5 and 6 header, 7 looping header
    int m_KickPower = 0;  // 0..100
    int m_GoalDist = 0;   // yards
};

// The column the summary is set in, in pixels of the body font.
inline constexpr int kReportColumnWidth = 370;

class TMatchReport {
public:
    int m_DateJulian = 0;
    std::string m_WinningClubName, m_LosingClubName;
    int m_ClubId1 = 0, m_ClubId2 = 0;  // nation ids when m_MatchLevel is 1
    int m_matchscore1 = 0, m_matchscore2 = 0;
    int m_penscore1 = 0, m_penscore2 = 0;
    int m_possession1 = 0, m_possession2 = 0, m_shots1 = 0, m_shots2 = 0, m_saves1 = 0, m_saves2 = 0;
    int m_passes1 = 0, m_passes2 = 0, m_freekicks1 = 0, m_freekicks2 = 0, m_offsides1 = 0, m_offsides2 = 0;
    int m_corners1 = 0, m_corners2 = 0, m_goalkicks1 = 0, m_goalkicks2 = 0, m_throwins1 = 0, m_throwins2 = 0;
    int m_penalties1 = 0, m_penalties2 = 0, m_yellowcards1 = 0, m_yellowcards2 = 0;
    int m_redcards1 = 0, m_redcards2 = 0, m_injuries1 = 0, m_injuries2 = 0;
    int m_MatchLevel = 0;  // 0 club match, 1 international
    // The user's own figures; subbed off and on are -1 when it did not happen, saves -1 for an outfield player.
    int m_MyAppearance = 0, m_MySubbedOff = 0, m_MySubbedOn = 0, m_MyPasses = 0, m_MyShots = 0, m_MyGoals = 0;
    int m_MyAssists = 0, m_MySaves = 0, m_MyTackles = 0, m_MyYellows = 0, m_MyReds = 0, m_MyRating = 0;
    int m_MyInjured = 0;
    int m_ManOfTheMatch = 0;
    int m_MyAge = 0;
    TImageFontPtr m_NewsFont1;  // headline
    TImageFontPtr m_NewsFont2;  // body; the summary is measured in it
    std::optional<std::vector<TMatchEvent>> l_MatchReport;
    int saveincidents = 0;
    std::string m_HeadLine;
    std::vector<std::string> l_Summary;  // one string per printed row
    float m_MediaRelationship = 0;

    // A report of the game date for the two teams, with an empty event list.
    static std::shared_ptr<TMatchReport> CreateMatchReport(int homeId, int awayId);
    // The report of the user's last match read from its file, or null.
    static std::shared_ptr<TMatchReport> LoadMatchReport();
    // gSaveLoc + "Images/Temp/Report" + the user's person id + ".txt".
    static std::string ReportPath();

    // Appends an event unless it repeats the last accepted kind within half a second of the frame clock
    // while that clock moves. Returns 0.
    int AddEvent(int kind, int minute, int score1, int score2, int player1, int player2, int passCount,
                 int kickType, int kickPower, int goalDist);
    // The full-time figures: ids, scores, the 26 statistics in field order (m_possession1 .. m_injuries2),
    // the man of the match, and with a person his match figures and age; then saves the file. Returns 0.
    int FinalizeReport(const TPerson* me, int matchLevel, int homeId, int awayId, int score1, int score2,
                       int pens1, int pens2, const std::vector<int>& statistics, int manOfTheMatch);
    // Writes the file, replacing an earlier one: 1 when written, 0 when it cannot be created (the match then
    // goes on without a report).
    int SaveMatchReport();

    // Headline and justified summary rows from the templates; nothing without an event list. Returns 0.
    int WriteUpMatchReport();
    std::string GetShortTeamName(int teamId, int level) const;
    int GetHeadLine();
    int GetWinningLosingClubNames();
    int GetHeadLineNormalScore();
    int GetHeadLineDraw();
    int GetSummary();
    int GetDetails();
    // Continues the summary's running paragraph with the text, wrapped into rows of the column.
    int AddToSummary(const std::string& text);
    // Widens every row but the last to the column width.
    int JustifySummary();
    // Deletes the report file and the match picture and lets the fonts go. Returns 0.
    int FreeMatchReport();

    int GetMyPlayerPerformance();
    int GetMyMatchDebut();
    int GetMyMatchRating();
    int GetMyMatchGoals();
    int GetMyMatchAssists();
    int GetMyMatchSaves();
    int GetMyMatchPasses();
    int GetMyMatchTackles();
    int GetMyManOfTheMatch();
};
