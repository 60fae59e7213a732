// The formation board of the line-up layout: the eleven on their places and the five substitutes in Select
// Team mode, the 35 grid cells in Edit Tactics mode, and the saving, choosing and deleting of formations.
#pragma once
#include <memory>
#include <string>

class TImage;
using TImagePtr = std::shared_ptr<TImage>;

// 0 Select Team, 1 Edit Tactics.
extern int gTacticsBoardMode;
// The grid cell held for a move in Edit Tactics mode, -1 none.
extern int gTacticsHeldCell;
// The formation of the user's club while he controls the whole team.
extern int& gTeamModeFormationId;

// The canvas draw hook: draws the board and handles its clicks. Returns 0.
int DrawTacticsBoard();
int IsMouseOverTacticsMarker(const TImagePtr& image, float x, float y, int enabled, int click);
std::string GetSelectionPersonName(int selectionNo);
int GetSelectionPersonId(int selectionNo);
// 0 none, 1 one yellow card, 2 sent off.
int GetSelectionCardState(int selectionNo);
int IsSelectionInjured(int selectionNo);
// The marker for the place, and the drawing colour set for it.
TImagePtr GetTacticsMarkerImage(int selectionNo, int pickedSlot);
int ToggleTacticsPanelMode();
int ButtonSaveTactics();
int ButtonDeleteTactics();
int SelectPreferredFormation();
// The save field takes the formation chooser's selected text. Returns 0.
int UpdateTacticsSaveName();
// 1 when the user folder's Tactics holds name + ".tac".
int TacticsFileExists(const std::string& name);
// 1 for the eleven built-in names, the empty name and every formation whose file lies in the program
// folder's Media/Tactics (letter case ignored).
int IsBuiltInFormationName(const std::string& name);
// The board's images, loaded on first use. Returns 0.
int LoadTacticsBoardImages();
