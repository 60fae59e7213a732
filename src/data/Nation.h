// Nations of the football world: the rows of table nation held in memory with their national-team kits,
// the shared nation lists, the look-ups by nationality and id, the yearly strength drift and the month in
// which each nation's season statistics are reset.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/Kit.h"

class TNation {
public:
    int m_RandNo = 0;  // 1 to 999, the tie-break of the seeding order
    int m_Id = 0;
    std::string m_Name;
    std::string m_ShortName;
    std::string m_TLA;
    std::string m_Nationality;  // the nationality word of the nation's persons
    int m_Continent = 0;
    std::array<int, 3> m_RivalNation{};
    int m_Strength = 0;  // national-team strength, kept within 5..95 by the yearly drift
    int m_Stadium = 0;
    std::array<TKit, 4> m_Kit{};  // home, away, third, goalkeeper
    int m_Climate = 0;
    int m_PredominantSkinCol = 0;
    int m_SecondarySkinCol = 0;
    int m_CompStartMonth;  // month in which the season statistics are reset
    int m_CompStartYear;
    int m_Simulate = 0;

    TNation();

    // The order gNationSortMode selects: negative when this nation belongs before the other.
    int Compare(const TNation& other) const;

    // Appends a nation made of the values to gNationList; the kits come as home, away, third and keeper,
    // each style, shirt colour 1, shirt colour 2, shorts colour, socks colour. Returns 0.
    static int Create(int id, const std::string& name, const std::string& shortName, const std::string& tla,
                      const std::string& nationality, int continent, int rival1, int rival2, int rival3, int strength,
                      int stadium, const std::array<int, 20>& kitValues, int climate, int skinColour1,
                      int skinColour2, int simulate);
    // Reloads gNationList from table nation. Returns 0.
    static int SelectNationsAll();
    // Writes every nation of gNationList back; flag 1 wraps each row in its own batch. Returns 0.
    static int UpdateDatabaseAll(int transactionFlag);
    // Writes this nation's row back; flag 1 wraps it in its own batch. Returns 0.
    int UpdateDatabase(int transactionFlag) const;
    // Refills gSelectedNationList with the nations of the continent, in list order. Returns 0.
    static int SelectNationsByContinent(int continentId);
    // Refills gSelectedNationList with the nations at the promotion places of a national-team league.
    // The second argument is not used. Returns 0.
    static int SelectNationsByQualification(int competitionId, int unused);
    // The id of the first nation whose nationality is the word (blanks around it ignored); 0 when none.
    static int GetNationIdFromNationality(const std::string& nationality);
    // kind 0 the name, 1 the short name; a placeholder id below 0 reads "Team n"; no match reads "None".
    static std::string GetNationNameFromId(int id, int kind);
    // Sets each nation's season reset month from its top division's start. Returns 0.
    static int UpdateStartMonths();
    // Moves every nation's strength by -2 to 2 within 5..95. Returns 0.
    static int UpdateInternationalStrengths();
};

using TNationList = std::vector<std::shared_ptr<TNation>>;

extern TNationList gNationList;
// Nations chosen for an international draw; they are shared with gNationList.
extern TNationList gSelectedNationList;
// 1 by name, 6 by nationality, 47 seeding (strongest first, random within 5 points).
extern int gNationSortMode;

// Sorts a nation list by gNationSortMode, ascending unless told otherwise.
void SortNationList(TNationList& list, bool ascending = true);
