// Replay files: the header that describes a match and every game object's frames, written from the running
// match into the user's "Replays" folder and read back, checked whole, for the replay viewer.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/TReplayFrame.h"

class TReplay {
public:
    std::string name;   // the file name inside the replay folder
    std::string pname;  // title line
    std::string sixname1, sixname2;
    int scr1 = 0, scr2 = 0;
    int id1 = 0, id2 = 0;
    int year = 0, month = 0, day = 0;
    int level = 0;
    int matchtype = 0;
    int mowtype = 0;
    int weathertype = 0;
    int raining = 0;
    int kitcombination = 0;  // the match's kit combination 0..8; ReadHeader hands it to gKitCombination
    int spare1 = 0, spare2 = 0, spare3 = 0, spare4 = 0;
    std::string spare5, spare6, spare7, spare8;

    // Writes a new replay file of the running match; its name, or "" (after the message "Could not save
    // replay!") when the folder or the file could not be made or written, no part of the file then left.
    static std::string CreateReplay();
    // The file name CreateReplay takes next in the folder: the localised "Replay", "_", the first free number.
    static std::string NextReplayName(const std::string& folder);
    // Appends the header of the running match.
    static void WriteHeader(std::string& out);
    // The header of the named file of the replay folder, the whole file checked first; null when the file
    // cannot be opened (message "Could not load:" and the name) or is refused (one log line).
    static std::shared_ptr<TReplay> LoadReplayFile(const std::string& fileName);
    // Sets the shared kit combination from the header read.
    void ReadHeader() const;
    // Rebuilds the ball and the players from the file's frames; 0, or -1 with the game objects untouched
    // when the file cannot be opened or is refused.
    int LoadReplayFrames();

    // Whether a club (kind 0: a club or a national team) or a nation (kind 1) of that id exists.
    using TIdCheck = std::function<bool(int kind, int id)>;
    // The ids of the working database.
    static bool IdExistsInDatabase(int kind, int id);
    // A replay file's bytes read whole: the header, then the ball's (kind 1) and players' (kind 2) frames in
    // file order, other kinds skipped. False, with the reason, when the bytes end inside an item or an item
    // fails its check; out is then partly filled and to be dropped.
    static bool Parse(const std::string& bytes, TReplay& header, std::vector<TReplayFrame>& frames, std::string& why,
                      const TIdCheck& idExists);
};

// The kit combination 0..8 of the next match (home kit index div 3, away kit index mod 3), kept across
// matches; the kit screen chooses it and a replay's header sets it.
extern int gKitCombination;
// Players a replay file may hold at most; sequences of a player's animation a frame may name (0 .. this).
constexpr int kReplayMaxPlayers = 64;
