// The new-career wizard: seven steps shown in the order 1, 2, 3, 7, 6, 4, 5 (names, birth and difficulty;
// foot and position; looks and build; skill points; personality; clubs; save name and simulated nations),
// then the finish that makes the player and his world and plays the first day.
#pragma once
#include <string>
#include <vector>

#include "data/NewCareerDatabase.h"

// Opens the wizard on step 1 from the start screen.
void ButtonNewGame();
// Forward runs the step's check and moves on (the finish after step 5); back keeps every entry.
void ButtonNewPlayerForward();
void ButtonNewPlayerBack();

// Step 1: names, nationality, birth date, age (the skill budgets) and difficulty.
void SetUpScreen_NewPlayer1();
int CheckNewPlayer1();
// Step 2: foot, position, side and squad number.
void SetUpScreen_NewPlayer2();
int CheckNewPlayer2();
// Step 3: looks, height and weight with the ability maxima they allow.
void SetUpScreen_NewPlayer3();
int CheckNewPlayer3();
// height and weight are slider values 1 to 100; 0 takes the slider's own value.
void UpdateBodySizeLabels(float height, float weight);
void UpdateMaxBodyBars();
// Step 4: the club and the favourite and hated clubs, each chosen by nation and division.
void SetUpScreen_NewPlayer4();
int CheckNewPlayer4();
void UpdateDivisionCmb();
void UpdateFavDivisionCmb();
void UpdateHateDivisionCmb();
void UpdateClubCmb();
void UpdateFavClubCmb();
void UpdateHateClubCmb();
// Step 5: the save name and the nations whose leagues the world simulates (the club's own always).
void SetUpScreen_NewPlayer5();
int CheckNewPlayer5();
// kind 1 moves the selected included nation out, kind 2 the selected rejected nation in.
void MoveLeague(int kind);
void IncludeLeague();
void RejectLeague();
void FillLeagueTables();
void SortLeagueLists();
// Step 6: three personality questions.
void SetUpScreen_NewPlayer6();
int CheckNewPlayer6();
// Step 7: three budgets of skill points over sixteen sliders.
void SetUpScreen_NewPlayer7();
void SetUpSkillSliders();
void ResetSkillSliders();
void UpdateSkillLabels();
void UpdateSkillBarCaptions();
// Rebalance a group after its slider n (from 1) changed: Fitness, Tactical/Technical, Skill.
void UpdateFitnessSliders(int n);
void UpdateTechnicalSliders(int n);
void UpdateTacticalSliders(int n);
void ApplySkillPreset();
int CheckNewPlayer7();

// The 3D preview of the player beside the wizard.
void CreateNewPlayerPreview();
void HideNewPlayerPreview();
void UpdateNewPlayerTextures(int skin, int hairColour, int hairStyle, int eye, int clubId, int squadNumber);

// The new player's first contract: a one-year youth deal from the game date at his club.
void SetUpStartingContract();

// The skill budgets of step 7 (Fitness, Tactical/Technical, Skill); the age sets them in step 1.
struct TSkillBudgets {
    int fitness = 20;
    int tacticalTechnical = 20;
    int skill = 40;
};
extern TSkillBudgets gSkillBudgets;
// The nation ids (texts) of step 5: every nation with a simulated club in name order, and its two halves.
extern std::vector<std::string> gLeagueOrderList;
extern std::vector<std::string> gIncludedLeagueList;
extern std::vector<std::string> gRejectedLeagueList;

// The wizard's entries as CreateNewPlayerInDatabase takes them.
TNewPlayerForm ReadNewPlayerForm();
// The career made from the entries once the questions are answered: the player, the world of the included
// nations under saveName, the season, the first contract, the first day, the save, the welcome. Returns 0.
int StartNewCareer(const TNewPlayerForm& form, const std::string& saveName,
                   const std::vector<std::string>& includedNationIds);
