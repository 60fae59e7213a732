// Formations: where the ten outfield players of a team stand on the grid of five lines of seven, the
// tactics files that hold those grids, the labels of the places and a player's place on the pitch in a match.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

struct TFormationTuning;

enum {
    CFORMATION_CELLS = 35,    // five lines of seven
    CFORMATION_COLUMNS = 7,
    CFORMATION_PLAYERS = 10,  // the outfield places; the goalkeeper is not on the grid
};

// Position kinds of a team selection.
enum {
    CFORMPOS_GOALKEEPER = 11,
    CFORMPOS_DEFENCE = 13,
    CFORMPOS_DEFENSIVEMIDFIELD = 14,
    CFORMPOS_MIDFIELD = 15,
    CFORMPOS_ATTACKINGMIDFIELD = 16,
    CFORMPOS_ATTACK = 17,
    CFORMPOS_ANY = 18,  // substitutes and reserves
};

// Side kinds of a team selection.
enum {
    CFORMSIDE_NONE = 19,
    CFORMSIDE_LEFT = 20,
    CFORMSIDE_CENTRE = 21,
    CFORMSIDE_RIGHT = 22,
};

class TFormation {
public:
    int m_Id = 0;
    std::string m_Name;  // also the tactics file's name
    int m_Defenders = 0;
    int m_DefensiveMidfielders = 0;
    int m_Midfielders = 0;
    int m_AttackingMidfielders = 0;
    int m_Attackers = 0;
    std::array<int, CFORMATION_CELLS> m_TacPos{};  // cell 7 x row + column: 1 where a player stands
    std::array<std::string, CFORMATION_CELLS> m_TacLabel;  // line label + side label

    // A 4-4-2 grid with no id, no name, no counts and no labels yet.
    TFormation();

    // Refills gFormationList with every row of table formation, each with its tactics file read.
    static int SelectFormationsAll();
    // Takes the name of the formation row with that id (kept when there is none) and reads its file; the
    // result of LoadTactics.
    int Load(int id);
    // Labels every cell and counts the players of each line.
    int UpdateLabels();
    // Reads the grid from the tactics file of m_Name: the program folder's Media/Tactics first, then the
    // user folder's Tactics, then Media/Tactics/4-4-2.tac. A file that cannot be read leaves the grid as it was.
    // A file that gives fewer than ten places is damaged: the grid becomes 4-4-2 and the result is 1, else 0.
    int LoadTactics();
    // Adds the user's formation as a new row of table formation and writes its file. A name that is not a safe
    // tactics name is refused with a log line.
    int SaveNewTactics(const std::string& name);
    // Writes the grid to the user folder's Tactics/<name>.tac; a value of 2 or more is saved (and kept) as 1. A name
    // that is not a safe tactics name, or a file that cannot be created, writes nothing.
    int Save(const std::string& name);
    // A new formation of that id and name with its file read, appended to gFormationList.
    static int Create(int id, const std::string& name);

    // The selection number of the player in the cell (34 - cell when mirrored), or -1 when it is empty.
    int GetSelectionNoFromSeg(int cell, int mirrored) const;
    static int GetCol(int cell);
    static int GetRow(int cell);
    // Row or column of selection number n's cell; -1 for the goalkeeper or a number beyond the players.
    int GetRowFromSelectionNo(int n) const;
    int GetColFromSelectionNo(int n) const;
    // Where selection number n should stand for the ball at (ballX, ballY) on a pitch of width x length
    // centred on the origin, playing up the pitch (direction 0) or down it, with or without the ball; the
    // shape follows the match engine's tuning. Always 0.
    float GetPlayerXY(int n, float ballX, float ballY, float width, float length, int direction, int possession,
                      float& outX, float& outY, const TFormationTuning& tuning) const;
    // Position kind 11, 13 to 17 (by line), or 18 for a number beyond the players.
    int GetPosFromSelectionNo(int n) const;
    // Side kind 19 (goalkeeper or beyond the players), 20 left, 21 centre or 22 right.
    int GetSideFromSelectionNo(int n) const;

    // The name of the formation row, "" when there is none.
    static std::string GetFormationName(int id);

private:
    // The cell of the n-th player (n from 1), or -1.
    int CellOfSelectionNo(int n) const;
};

// Every formation of table formation, as SelectFormationsAll last read them.
extern std::vector<std::shared_ptr<TFormation>> gFormationList;

// The label of a selection number's place: "GK" for 0, the cell's label for 1 to 10, "sla_Substitute" and
// 1 to 5 for 11 to 15 (texts of the language file), "" otherwise.
std::string GetFormationPositionName(int selectionNo, const TFormation& formation);

// A name typed for a tactics file may become a file name and a database value: it must not be empty, "." or
// "..", nor hold a separator or any of the characters blank ! " £ $ % ^ & * ( ) { } [ ] : ; @ ' # | \ , . < > ? / €.
bool IsSafeTacticsName(const std::string& name);
