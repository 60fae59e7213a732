// The line-up layout of the squad panel: the tactics panel with its formation chooser, the swap of two
// selection slots (line-up changes and substitutions), the set-piece taker orders and the control switch.
#pragma once
#include <memory>
#include <string>
#include <vector>

class TClub;

// Formation ids parallel to the formation chooser's items.
extern std::vector<std::string> gFormationIds;
// Person ids parallel to the free-kick, corner and penalty chooser items.
extern std::vector<std::string> gFreeKickTakerIds, gCornerTakerIds, gPenaltyTakerIds;

// Switches the squad panel between the collapsed and the line-up layout. Returns 0.
int ButtonExpandSquadSelectPanel();
// The tactics panel for the club. Returns 0.
int SetUpTacticsPanel(const std::shared_ptr<TClub>& club);
// Refills the formation chooser from table formation. Returns 0.
int UpdateTacticCombo();
// Moves the person (-1: the squad table's selected row) into the selection slot, swapping with its holder,
// unless the line-up rules refuse it; always clears the picked slot. Returns 0.
int SelectPlayer(int slot, int personId);
// Refills the three taker choosers from the current club's squad. Returns 0.
int UpdateSetPieceTakerLists();
// The chosen person becomes the first taker. Return 0.
int SetFirstFreeKickTaker();
int SetFirstCornerTaker();
int SetFirstPenaltyTaker();
// During a match: the player the user controls, or the whole team. Returns 0.
int ButtonControlPlayerOrTeam();
