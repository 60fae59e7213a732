// The world generator's model: the text sources it reads and the rows of the master database it makes.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// ---- Text sources (tools/worldgen/data) ----

struct TNameRegion {
    std::vector<std::string> m_First, m_Last, m_TownA, m_TownB;
};

struct TNationSource {
    int m_Id = 0;
    std::string m_Name, m_ShortName, m_TLA, m_Nationality;
    int m_Continent = 0, m_Strength = 0, m_Climate = 0, m_Skin1 = 0, m_Skin2 = 0;
    std::string m_NameRegion;
    double m_Latitude = 0, m_Longitude = 0, m_Spread = 0;
    std::vector<int> m_Leagues;  // clubs per division, top first; empty: no league
};

struct TContinentSource {
    int m_Id = 0;
    std::string m_Name, m_TLA, m_Continentality, m_FederationName, m_FederationShortName;
    int m_Strength = 0;
    std::string m_Calendar;  // "aug" (August to May) or "feb" (February to November)
};

struct TFormationSource {
    int m_Id = 0;
    std::string m_Name;
    std::array<std::string, 5> m_Lines;
};

struct TSources {
    std::map<std::string, TNameRegion> m_NameRegions;
    std::vector<TNationSource> m_Nations;  // every nation of nations.txt
    std::map<std::string, std::vector<std::string>> m_ClubWords;
    std::vector<TFormationSource> m_Formations;
    // The chosen world file.
    int m_CreationYear = 0, m_CreationMonth = 0, m_CreationDay = 0;
    std::vector<TContinentSource> m_Continents;
    std::vector<int> m_NationIds;  // empty: all nations
    std::map<int, std::vector<int>> m_LeagueOverrides;
    int m_WorldFinals = 0;
    std::map<int, int> m_Quotas;  // continent -> places in the world finals
};

// Reads the sources from the data folder for the named world ("full" or "small"). Returns false, with the
// reason in error, when a file is missing or a line is malformed.
bool LoadSources(const std::string& dataFolder, const std::string& worldName, TSources& sources,
                 std::string& error);

// ---- Rows of the master database ----

struct TKitRow {
    int m_Style = 0, m_ShirtCol1 = 0, m_ShirtCol2 = 0, m_ShortsCol = 0, m_SocksCol = 0;
};

struct TContinentRow {
    int m_Id = 0;
    std::string m_Name, m_TLA, m_Continentality, m_FederationName, m_FederationShortName;
    int m_Strength = 0;
};

struct TNationRow {
    int m_Id = 0;
    std::string m_Name, m_ShortName, m_TLA, m_Nationality;
    int m_Continent = 0;
    int m_Rival[3] = {0, 0, 0};
    int m_Strength = 0, m_Stadium = 0;
    TKitRow m_Kit[4];
    int m_Climate = 0, m_SkinColour1 = 0, m_SkinColour2 = 0, m_Simulate = 1;
};

struct TStadiumRow {
    int m_Id = 0;
    std::string m_Name, m_FileName;
    int m_Nation = 0, m_Capacity = 0;
    double m_Longitude = 0, m_Latitude = 0;
};

struct TClubRow {
    int m_Id = 0;
    std::string m_Name, m_ShortName, m_SixLetterName, m_Nickname;
    int m_Nation = 0, m_Strength = 0, m_Stadium = 0;
    int m_RivalClub[3] = {0, 0, 0};
    int m_Rival[3] = {0, 0, 0};
    int m_FinancialStatus = 0, m_FanLoyalty = 0, m_Division = 0;
    int m_ContinentalCompetition1 = 0, m_ContinentalCompetition2 = 0;
    TKitRow m_Kit[4];
    int m_BTeamOf = 0, m_Region = 0, m_Simulate = 1;
};

struct TCompetitionRow {
    int m_Id = 0;
    std::string m_Name, m_TLA;
    int m_Locale = 0, m_Level = 0, m_Based = 0, m_CompetitionType = 0;
    int m_StartYear = 0, m_StartMonth = 0, m_StartWeek = 0, m_Duration = 0, m_Break = 0;
    int m_PrimaryMatchDay = 6, m_SecondaryMatchDay = 99;
    int m_Groups = 1, m_Rounds = 0, m_NoofLegs = 0, m_Region = 0;
    int m_MidBreakMonth = 0, m_MidBreakWeek = 0, m_MidBreakDuration = 0;
    int m_Status = 0, m_Simulate = 1;
};

struct TPromotionPlaceRow {
    int m_Id = 0, m_ParentId = 0, m_Place = 0, m_PromotionToId = 0;
};

// One person row in the column order of table person.
struct TPersonRow {
    int m_Id = 0;
    std::string m_FirstName, m_LastName, m_KnownName;
    int m_Classification = 0, m_Nationality = 0, m_SecondNationality = 0;
    int m_Club = 0, m_FavouriteClub = 0, m_DislikedClub = 0;
    int m_Dob[3] = {0, 0, 0}, m_Joined[3] = {0, 0, 0}, m_ContractStart[3] = {0, 0, 0},
        m_ContractEnd[3] = {0, 0, 0};
    int m_Foot = 1, m_Position = 0, m_SecondPosition = 0, m_Side = 2;
    int m_Coach[16] = {};  // tackling .. vision
    int m_Potential = 0;
    int m_Consistency = 0, m_Aggression = 0, m_Determination = 0;
    int m_Height = 0, m_Weight = 0, m_HairCol = 0, m_HairStyle = 0, m_SkinCol = 0, m_EyeCol = 11, m_BootCol = 0;
    int m_Ego = 0, m_Flamboyance = 0, m_Intelligence = 0, m_Loyalty = 0, m_TacticalAbility = 0,
        m_Motivation = 0, m_PreferredFormation = 0, m_KeeperCoaching = 0;
    int m_IntCaps = 0, m_IntGoals = 0, m_SquadNo = 0, m_PrefSquadNo = 0;
    std::string m_PlaceOfBirth;
    int m_JoinedAs = 0, m_SquadStatus = 0, m_InternationalStatus = 0, m_OnLoanTo = 0, m_LoanLength = 0;
    double m_GlobalRankF = 0;
    // Abilities in field order: tackling, shooting, passing, heading, crossing, dribbling, setpiece,
    // weakfoot, flair, control, pace, acceleration, strength, stamina, positioning, vision.
    double m_Ability[16] = {};
    double m_PotentialF = 0;
    int m_SelectionNo = 99, m_Modified = 0, m_DesiredClub = 0;
    int m_FreeKickOrder = 99, m_CornerOrder = 99, m_PenaltyOrder = 99, m_Simulate = 1;
};

struct TFormationRow {
    int m_Id = 0;
    std::string m_Name, m_FileName;
};

struct TNameRow {
    std::string m_Name;
    int m_Nationality = 0;
};

struct TWorld {
    std::vector<TContinentRow> m_Continents;
    std::vector<TCompetitionRow> m_Competitions;
    std::vector<TPromotionPlaceRow> m_PromotionPlaces;
    std::vector<TNationRow> m_Nations;
    std::vector<TStadiumRow> m_Stadiums;
    std::vector<TClubRow> m_Clubs;
    std::vector<TPersonRow> m_Persons;
    std::vector<TFormationRow> m_Formations;
    std::vector<TNameRow> m_FirstNames, m_LastNames;
    int m_CreationDate = 0;  // day number of the creation day
    // The list files of Settings/: one "A,B" line per international tournament; run-once competition ids.
    std::vector<std::string> m_IntComps;
    std::vector<int> m_RunOnceComps;
};

// Makes the whole world from the sources with a fixed seed; the same seed gives the same world.
TWorld BuildWorld(const TSources& sources, uint64_t seed);

// Writes the world into a new database file (an existing file is replaced) in one transaction.
bool WriteWorldDatabase(const TWorld& world, const std::string& path, std::string& error);

// Writes Settings/IntComps.ini and Settings/RunOnceComps.ini into the given folder.
bool WriteWorldLists(const TWorld& world, const std::string& settingsFolder, std::string& error);

// Day number of a date, as the game's calendar counts days.
int DayNumber(int year, int month, int day);
