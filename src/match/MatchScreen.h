// The match screen: the modal 3D match of a fixture.
#pragma once

#include <string>

class TClub;
class TFixture;

// Plays the fixture and returns when the match screen is left; a career match (teamMode, quickMatch and
// challengeType 0) leaves the final score, penalties, result type and m_Result 1 in the fixture. Returns 0.
int StartMatchScreen(TFixture& fixture, int teamMode, int quickMatch, int challengeType);

// The career match skipped at kick-off: the sides loaded without the 3D set-up, the simulated match played
// live from minute 0 and full time writing the result, the report and every person's figures. Returns 0.
int PlaySimulatedCareerMatch(TFixture& fixture);

// The Play button by matchstatus: 9 on to team selection, 1 the squads loaded and the match screen, 3 play
// resumed, the team changes confirmed or a finished match left, 7 the replay screen. Returns 0.
int ButtonPlayDuringMatch(TFixture* fixture);
// Play resumes: status 2, the time base restarted and the step accumulator emptied. Returns 0.
int UnPauseMatch();

// The match screen's panels (screens/MatchScreenPanels.cpp); each returns 0.
int UpdateScreen_Match(TFixture* fixture);
int UpdateMatchStateLabel();
int DisplayPlayerStats();
int DisplayMatchStats();
int UpdateTeamPanels();
// Colours the two team panels by kit colour index, turned to white or black against the interface's text.
int SetTeamPanelColours(int home, int away);
int UpdateSubMeOffButton();
// 1 hides the career's menu bar and title combos around a match, 0 shows them again.
int ShowMatchMenuBar(int hide);
// 1 remembers the user's injury before the match; 0 reports an injury that was not there before.
int RememberInjury(int flag);
int ButtonCancelMatchChanges(TFixture* fixture);
int ButtonChangeTeam1(TFixture* fixture);
int ButtonChangeTeam2(TFixture* fixture);
int ToggleStatsInfoPanel();
int ButtonReplayMatch();
int ButtonExitReplay();
int ButtonMatchSaveReplay();
int ButtonSubMeOff();

// The bookkeeping behind the screen (match/MatchScreen.cpp).
// The club's squad sorted by the person sort mode, the mode in use left as it was.
void SortClubSquad(TClub& club, int mode);
// Whole percentages of the two possession counts that add up to 100 (0 and 100 for two empty counts).
void PossessionPercentages(int possession1, int possession2, int& home, int& away);
// The club's name, or its short name (else its first longest characters) when the name is longer.
std::string FitClubName(const TClub& club, size_t longest);
// The minute and "tla_minutes", or a skill challenge's seconds left.
std::string GetMatchTimeText();
// The current club's (gMyClub's) team sheet and set-piece orders kept, with both clubs' substitutions and
// the ball snapshot; ResetSelectionNumbers puts them back. Return 0.
int BackupSelectionNumbers();
int ResetSelectionNumbers();
// Logs who came on and went off since the backup; true when a substitute came on.
bool CheckForSubs();
