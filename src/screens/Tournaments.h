// The tournament screen: every competition of the world by level, scope and location, its league table one
// group at a time with the promotion targets, and below either its fixtures of one date or a leaderboard.
#pragma once
#include <memory>
#include <string>
#include <vector>

class TDateTime;
class vex_TTable;

extern int gTournamentLevel;          // 0 clubs, 1 national teams
extern int gTournamentScope;          // 0 domestic (clubs) or world (national teams), 1 continental
extern int gTournamentCompetitionId;
extern int gTournamentGroup;
extern int gTournamentStatView;       // 0 fixtures, 1 scorers, 2 assisters, 3 tacklers, 4 passers, 5 keepers
extern std::vector<std::string> gTournamentLocationIds;
extern std::vector<std::string> gTournamentCompetitionIds;

// One row of a leaderboard.
class TLeaderBoard {
public:
    int id = 0;
    int stat = 0;
    // 1 when this stat is greater, otherwise -1 (also for equal stats); 0 for the same record.
    int Compare(const TLeaderBoard& other) const;
};
extern std::vector<TLeaderBoard> gLeaderBoardList;

int GoToTournamentScreen();
int ShowTournamentTable(int recomputeGroup);
int ShowTournamentFixtures(const TDateTime& date);
int FillTournamentLocations();
int FillTournamentCompetitions();
int SetTournamentScopeLabels();
int ColourPromotionPlaceRows(const std::shared_ptr<vex_TTable>& table, int competitionId);
int UpdatePromPlaceInfo();
int CheckForRegionalPromotions(const std::shared_ptr<vex_TTable>& table, int competitionId);
int UpdateTournamentStatistics(int step);
// Fills gLeaderBoardList with at most 20 persons of the loaded league rows' clubs for the view (1 to 5).
int SelectLeaderBoard(int view);
int ButtonTournamentPreviousGroup();
int ButtonTournamentNextGroup();
int ButtonTournamentFirstDate();
int ButtonTournamentPreviousDate();
int ButtonTournamentToday();
int ButtonTournamentNextDate();
int ButtonTournamentLastDate();
int ButtonTournamentClubInternational();
int ButtonTournamentScope();
int TournamentCompetitionComboChanged();
int TournamentCompetitionSelected();
