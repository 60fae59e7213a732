// People of the world: every player, player-manager, manager, national-team manager and girlfriend as one
// record of the person table with its health, contract and statistics, the shared list of loaded persons
// and the sort keys of person lists.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DateTime.h"

class TPlayer;
struct TacPlayer;

// The best overall value (globalrankF) of any person after the last rank update; the divisor that
// turns a rating into a percentage of the world's best.
extern float gTopGlobalRank;

// Statistics kinds: 0 league, 1 cup, 2 continental, 3 international, 4 club career.
constexpr int kStatKinds = 5;
constexpr int kFormSlots = 5;
// The sixteen abilities, coaching values and pre-match copies share one numbering 1 to 16 in field order:
// tackling, shooting, passing, heading, crossing, dribbling, set piece, weak foot, flair, control, pace,
// acceleration, strength, stamina, positioning, vision.
constexpr int kAbilityCount = 16;
using TStatArray = std::array<int, kStatKinds>;

// The values TPerson::Create takes, in the order of its arguments (the person row read by name).
struct TPersonValues {
    int id = 0;
    std::string firstName, lastName, knownName;
    int classification = 0, nationality = 0, secondNationality = 0, club = 0, favouriteClub = 0, dislikedClub = 0;
    int dobYear = 0, dobMonth = 0, dobDay = 0;
    int joinedYear = 0, joinedMonth = 0, joinedDay = 0;
    int contractStartYear = 0, contractStartMonth = 0, contractStartDay = 0;
    int contractEndYear = 0, contractEndMonth = 0, contractEndDay = 0;
    int foot = 0, position = 0, secondPosition = 0, side = 0;
    std::array<int, kAbilityCount> coaching{};
    float potential = 0.0f;
    int consistency = 0, aggression = 0, determination = 0;
    int height = 0, weight = 0, hairCol = 0, hairStyle = 0, skinCol = 0, eyeCol = 0, bootCol = 0;
    int ego = 0, flamboyance = 0, intelligence = 0, loyalty = 0, tacticalAbility = 0, motivation = 0;
    int preferredFormation = 0, keeperCoaching = 0, intCaps = 0, intGoals = 0, squadNo = 0, prefSquadNo = 0;
    std::string placeOfBirth;
    int joinedAs = 0, squadStatus = 0, internationalStatus = 0, onLoanTo = 0, loanLength = 0;
    std::array<float, kAbilityCount> abilities{};
    int selectionNo = 99;
    float globalRank = 0.0f;
    int freeKickOrder = 99, cornerOrder = 99, penaltyOrder = 99;
};

// The values TPerson::CreateQuick takes, in the order of its arguments.
struct TPersonQuickValues {
    int id = 0, classification = 0, club = 0, foot = 0, position = 0, secondPosition = 0, side = 0;
    int consistency = 0, aggression = 0, determination = 0, ego = 0, flamboyance = 0, intelligence = 0;
    int squadStatus = 0;
    std::array<float, kAbilityCount> abilities{};
    int selectionNo = 99;
    float globalRank = 0.0f;
    int freeKickOrder = 99, cornerOrder = 99, penaltyOrder = 99, preferredFormation = 0;
};

class TPerson {
public:
    TPerson();
    ~TPerson();
    TPerson(const TPerson&) = delete;
    TPerson& operator=(const TPerson&) = delete;

    std::shared_ptr<TPlayer> m_Player;  // the match player while a 3D match runs
    int m_QuickPlayer = 0;              // 1: a light record that is never written back
    int m_Id = 0;
    int m_RandNo = 0;                   // 1 to 1000, a sort key for random order
    int m_SelectionNo = 99;
    int m_FreeKickOrder = 99, m_CornerOrder = 99, m_PenaltyOrder = 99;
    std::string m_FirstName, m_LastName, m_KnownName;
    int m_Classification = 0;
    int m_Nationality = 0, m_SecondaryNationality = 0;
    int m_Club = 0, m_FavouriteClub = 0, m_DislikedClub = 0;
    TDateTime m_DateOfBirth, m_JoinedClubDate, m_ContractStart, m_ContractExpires;
    int m_Foot = 0, m_Position = 0, m_SecondPosition = 0, m_Side = 0;
    int m_CoachAbTackling = 0, m_CoachAbShooting = 0, m_CoachAbPassing = 0, m_CoachAbHeading = 0;
    int m_CoachAbCrossing = 0, m_CoachAbDribbling = 0, m_CoachAbSetPiece = 0, m_CoachAbWeakFoot = 0;
    int m_CoachAbFlair = 0, m_CoachAbControl = 0, m_CoachAbPace = 0, m_CoachAbAcceleration = 0;
    int m_CoachAbStrength = 0, m_CoachAbStamina = 0, m_CoachAbPositioning = 0, m_CoachAbVision = 0;
    // For a goalkeeper the first seven read as bravery, handling, distribution, agility, aerial, reflexes
    // and organisation.
    float m_AbTacklingF = 0, m_AbShootingF = 0, m_AbPassingF = 0, m_AbHeadingF = 0;
    float m_AbCrossingF = 0, m_AbDribblingF = 0, m_AbSetPieceF = 0, m_AbWeakFootF = 0;
    float m_AbFlairF = 0, m_AbControlF = 0, m_AbPaceF = 0, m_AbAccelerationF = 0;
    float m_AbStrengthF = 0, m_AbStaminaF = 0, m_AbPositioningF = 0, m_AbVisionF = 0;
    float m_AbPotentialF = 0;  // 0 to 100; loaded as a whole number
    int m_AbConsistency = 0, m_AbAggression = 0, m_AbDetermination = 0;
    float m_GlobalRankF = 0;
    int m_Height = 0, m_Weight = 0;  // centimetres, kilograms
    int m_HairCol = 0, m_HairStyle = 0, m_SkinCol = 0, m_EyeCol = 0, m_BootCol = 0;
    int m_BootCol2 = 0;  // not stored
    int m_Ego = 0, m_Flamboyance = 0, m_Intelligence = 0, m_Loyalty = 0;
    int m_TacticalAbility = 0, m_Motivation = 0;
    // A manager's formation number; for a player the day number of his last match.
    int m_PreferredFormation = 0;
    int m_KeeperCoaching = 0;
    int m_IntCaps = 0, m_IntGoals = 0;
    int m_SquadNumber = 0, m_PreferredSquadNumber = 0;
    std::string m_PlaceOfBirth;
    int m_JoinedAs = 0, m_SquadStatus = 0, m_InternationalStatus = 0, m_OnLoanTo = 0, m_LoanLength = 0;
    // Health and private life, in the order of table personhealth.
    float m_EnergyF = 50.0f, m_FreeTime = 0, m_Confidence = 50.0f;
    float m_Gambling = 0, m_Alcohol = 0, m_Drugs = 0;
    int m_InjuryType = 0, m_InjuryLength = 0;
    // Contract, in the order of table personcontract.
    int m_Wage = 0, m_GoalBonus = 0, m_AssistBonus = 0, m_CleanSheetBonus = 0;
    int m_ClauseMinFee = 0, m_ClauseBigClub = 0, m_ClauseManagerJob = 0, m_ClauseRelegation = 0;
    int m_TransferListed = 0;  // 0 not listed, 1 listed, 2 listed for loan, 3 on loan, 4 retiring
    // Statistics by kind; m_AverageRating holds the sum of the match ratings.
    TStatArray m_AppStarted{}, m_AppOnAsSub{}, m_Goals{}, m_Hattricks{}, m_Tackles{}, m_Passes{}, m_Shots{};
    TStatArray m_Assists{}, m_MOTM{}, m_Reds{}, m_Yellows{}, m_CurrentBan{}, m_CurrentYellows{};
    TStatArray m_AverageRating{};
    std::array<std::array<int, kFormSlots>, kStatKinds> m_Form{};  // slot 4 the latest match
    int m_InternationalSelection = 0;  // day number up to which he is away with his national team
    float m_SelectionRating = 0;
    // The match being played or simulated.
    int m_MatchAppearance = 0, m_MatchSubbedOff = -1, m_MatchSubbedOn = -1;
    int m_MatchPasses = 0, m_MatchDefensiveHeaders = 0, m_MatchShots = 0, m_MatchGoals = 0, m_MatchAssists = 0;
    int m_MatchSaves = -1, m_MatchTackles = 0, m_MatchYellows = 0, m_MatchReds = 0, m_MatchRating = 0;
    int m_MatchInjured = 0, m_MatchMOTM = 0, m_MatchCaptain = 0, m_MatchFouls = 0;
    float m_PreMatchTacklingF = 0, m_PreMatchShootingF = 0, m_PreMatchPassingF = 0, m_PreMatchHeadingF = 0;
    float m_PreMatchCrossingF = 0, m_PreMatchDribblingF = 0, m_PreMatchSetPieceF = 0, m_PreMatchWeakFootF = 0;
    float m_PreMatchFlairF = 0, m_PreMatchControlF = 0, m_PreMatchPaceF = 0, m_PreMatchAccelerationF = 0;
    float m_PreMatchStrengthF = 0, m_PreMatchStaminaF = 0, m_PreMatchPositioningF = 0, m_PreMatchVisionF = 0;
    float m_PreMatchAggression = 0;
    std::shared_ptr<TacPlayer> tacp;

    // The three families of sixteen by number 1 to 16 (field order).
    float& Ability(int number);
    int& Coaching(int number);
    float& PreMatchAbility(int number);
    const float& Ability(int number) const;

    // Building persons. Create and CreateQuick append the person to gPersonList; CreateDummy does not.
    static std::shared_ptr<TPerson> Create(const TPersonValues& values);
    static std::shared_ptr<TPerson> CreateQuick(const TPersonQuickValues& values);
    static std::shared_ptr<TPerson> CreateDummy(int level);
    // Writes every listed person back in one batch (developer tools).
    static int UpdateDatabaseAll();
    static int GetRandomPreferredFormation();
    // The INSERT of a newly generated person's row; nothing is run. Names of "-1" are drawn at random.
    static std::string GeneratePlayer(int id, int club, int rating, int nationality, int position, int side,
                                      const std::string& firstName, const std::string& lastName,
                                      const std::string& knownName, int classification, int birthYear,
                                      int birthMonth, int birthDay, int favouriteClub, int dislikedClub,
                                      const std::string& placeOfBirth, int secondNationality, int simulate);

    // Reading and writing the rows (flag 1: the method runs its own batch; 0: the caller holds one).
    int CheckAbilities(int write);
    int SelectPersonExtraTables(int kind);
    int SelectPersonHealth();
    int SelectPersonContract();
    int SelectPersonStats(int kind);
    int UpdateDatabase(int flag);
    int UpdateHealth(int flag);
    int UpdateConsistencyAggression(int flag);
    int UpdateContract(int flag);
    int UpdateStats(int flag, int kind);
    // Writes the one statistics row of the kind (0 league to 4 career), left as it is when unchanged.
    int UpdateStatsRow(int flag, int kind);
    int UpdateSelectionNo(int flag);
    int ResetMatchStats();

    // Names and figures.
    std::string GetFullName() const;
    std::string GetFirstName() const;
    std::string GetInitialDotLastName() const;
    const std::string& GetKnownName() const;
    std::string GetInitials() const;
    std::string GetClubFormString() const;
    float GetAverageRatingClub() const;
    float GetAverageRatingInternational() const;
    int GetCurrentFormTotal() const;
    std::string GetAverageRatingClubString() const;
    std::string GetAverageRatingInternationalString() const;
    int GetInternationalCaps() const;
    int GetAppearancesTotal() const;
    std::string GetPosString() const;
    std::string GetSideString() const;
    int GetAge() const;
    std::string GetStringPlayerValue() const;
    std::string GetStringTransferStatus() const;

    // Ratings: position types 11 goalkeeper to 17 forward and 18 any outfield place; side kinds 20 left,
    // 21 centre, 22 right, anything else none.
    float GetRatingByPosition(int positionType, int sideKind) const;
    float GetPlayerSelectionRating() const;
    float GetPlayerFreeKickRating() const;
    float GetPlayerCornerRating() const;
    float GetPlayerPenaltyRating() const;
    float GetManagerRating() const;
    int ElegibleToPlay(int showMessage, int ignoreNationalDuty);
    int GetCurrentBan() const;
    // By gPersonSortMode: -1 or 1, 0 only for the same person.
    int Compare(const TPerson& other) const;

    // Abilities in play.
    int AddAbility(int channel, float amount);
    int SetUpPreMatchAbilities();
    int ComparePreMatchAbilities();
    int ValidateAbilities(int write);
    static std::string GetAbilityString(int channel);
    int UpdateMatchRating(int minute, int score1, int score2, int team);

    // The fixed arbitrary order of persons that the second group of sort modes falls back to: the order
    // in which the records were built.
    uint64_t RootOrder() const { return m_RootOrder; }

private:
    uint64_t m_RootOrder = 0;
};

using TPersonPtr = std::shared_ptr<TPerson>;
using TPersonList = std::vector<TPersonPtr>;

// The persons loaded by the last person query.
extern TPersonList gPersonList;
// The user's own person as last loaded; null while no career is open.
extern TPersonPtr gMyPerson;
// The key of TPerson::Compare; modes 11 to 18 also name the position type of the selection rating.
extern int gPersonSortMode;
// The side kind of the selection rating: 20 left, 21 centre, 22 right, other values none.
extern int gPersonSortSide;

// Sorts a person list by gPersonSortMode with the stable list sort. Each person's key is worked out once
// per sort (selection ratings draw random numbers, some keys read the database).
void SortPersonList(TPersonList& list, bool ascending = true);

// The column names of the person row for the sixteen abilities and coaching values, in field order.
const char* AbilityColumn(int number);
// SelectPersonHealth and SelectPersonStats(kind) of every person of the list, one statement a table.
void SelectSquadHealthAndStats(const std::vector<TPerson*>& persons, int kind);
const char* CoachingColumn(int number);
