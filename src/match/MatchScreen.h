// The match screen: the modal 3D match of a fixture.
#pragma once

class TFixture;

// Plays the fixture and returns when the match screen is left; a career match (teamMode, quickMatch and
// challengeType 0) leaves the final score, penalties, result type and m_Result 1 in the fixture. Returns 0.
int StartMatchScreen(TFixture& fixture, int teamMode, int quickMatch, int challengeType);

// Not built yet: each logs and returns 0.
int ButtonCancelMatchChanges(TFixture* fixture);
int ButtonPlayDuringMatch(TFixture* fixture);
int ButtonChangeTeam1(TFixture* fixture);
int ButtonChangeTeam2(TFixture* fixture);
int ToggleStatsInfoPanel();
int DisplayPlayerStats();
int ButtonReplayMatch();
int ButtonExitReplay();
int ButtonMatchSaveReplay();
int ButtonSubMeOff();
