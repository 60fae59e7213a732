// The match screen: the modal 3D match of a fixture.
#pragma once

class TFixture;

// Plays the fixture and returns when the match screen is left; a career match (teamMode, quickMatch and
// challengeType 0) leaves the final score, penalties, result type and m_Result 1 in the fixture. Returns 0.
int StartMatchScreen(TFixture& fixture, int teamMode, int quickMatch, int challengeType);

// The career match skipped at kick-off: the sides loaded without the 3D set-up, the simulated match played
// live from minute 0 and full time writing the result, the report and every person's figures. Returns 0.
int PlaySimulatedCareerMatch(TFixture& fixture);

// The Play button by matchstatus: 9 on to team selection, 1 the squads loaded and the match screen, 3 play
// resumed (or a finished match left), 7 the replay left. Returns 0.
int ButtonPlayDuringMatch(TFixture* fixture);
// Play resumes: status 2, the time base restarted and the step accumulator emptied. Returns 0.
int UnPauseMatch();
// Not built yet: each logs once and returns 0.
int UpdateMatchStateLabel();
int UpdateScreen_Match(TFixture* fixture);
int UpdateSubMeOffButton();
int ShowMatchMenuBar(int hide);
int RememberInjury(int flag);
int ButtonCancelMatchChanges(TFixture* fixture);
int ButtonChangeTeam1(TFixture* fixture);
int ButtonChangeTeam2(TFixture* fixture);
int ToggleStatsInfoPanel();
int DisplayPlayerStats();
int ButtonReplayMatch();
int ButtonExitReplay();
int ButtonMatchSaveReplay();
int ButtonSubMeOff();
