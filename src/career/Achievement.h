// The user's trophy cabinet: the achievements of the language's achievements file, each awarded once with
// its date, the trophies and player awards he has won and the shirts he has swapped, all in table
// achievements and shown on the award screen.
#pragma once
#include <memory>
#include <string>
#include <vector>

class TAchievement;
using TAchievementList = std::vector<std::shared_ptr<TAchievement>>;

// The loaded achievements and their sort order (43 = by type).
extern TAchievementList gAchievementList;
extern int gAchievementSortMode;

enum {
    CACHIEVEMENT_CLUBTROPHY = 101,
    CACHIEVEMENT_INTTROPHY = 102,
    CACHIEVEMENT_SHIRT = 103,
};

class TAchievement {
public:
    int m_Id = 0;
    std::string m_Description;
    int m_Type = 0;
    int m_Awarded = 0;  // day number of the award, 0 while not awarded; for a shirt its player's person id

    // Creates table achievements afresh, one row a line of the current language's achievements file, so an
    // achievement's id is its line number. Returns 0.
    static int SetUpAchievementsDatabase();
    // Reloads gAchievementList from table achievements. Returns 0.
    static int SelectAchievements();
    // Appends an achievement with those values to gAchievementList. Returns 0.
    static int Create(int id, const std::string& description, int type, int awarded);
    // Fills the award screen's four tables. Returns 0.
    static int RefreshAchievementsTable();
    // Awards the achievement today unless it is held already, with a news item. Returns 0.
    static int CheckAchievement(int id);
    // Records a competition won by the club (or nation) of that name. Returns 0.
    static int AddAward(int competitionId, const std::string& clubName);
    // Records a player award of the season under the given type. Returns 0.
    static int AddPlayerAward(const std::string& award, const std::string& detail, int type);
    // Records the shirt of the person swapped after a match. Returns 0.
    static int AddShirt(const std::string& text, const std::string& detail, int personId);
    // Sells the shirt selected in the shirts table, asking the user first. Returns 0.
    static int SellShirt();
    // The order gAchievementSortMode selects; 0 for the same object or another mode.
    int Compare(const TAchievement& other) const;
};
