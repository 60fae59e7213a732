// Racehorses of the stable: the horses of a career, kept in table horse, and the horse logic of the stable
// screen and the races: the sale list, values, prices, bets, the daily upkeep and the write-back after a race.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

class THorse;
using THorsePtr = std::shared_ptr<THorse>;
class TGameHorse;

// The most runners a race holds: the lanes between the railings.
constexpr int kMaxRunners = 15;

// The names of the seed list Media/Horse/Horse.ini, one a line; the line end after the last name adds none.
// A list that cannot be read or holds no name is logged.
std::vector<std::string> SeedNames();

class THorse {
public:
    int m_RandNo = 0;
    int m_Id = 0;
    std::string m_Name;
    float m_Energy = 0, m_Health = 0, m_Strength = 0;
    int m_Form[5] = {0, 0, 0, 0, 0};
    int m_Prize = 0;
    int m_Owned = 0;  // 1 the user's, 0 nobody's, -1 for sale
    int m_LastRan = 0;
    // Memory only.
    int m_Racing = 0;
    int m_BetType = -1;  // -1 none, 0 win, 1 each way
    int m_BetAmount = 0;
    int m_BetSettled = 0;  // 1 once the race the bet was on has been settled
    int m_Place = 0;
    int m_Price = 0;

    THorse();

    // Rebuilds table horse from Media/Horse/Horse.ini and puts horses up for sale. Returns 0.
    static int SetUpHorseDatabase();
    // A save made before the stable existed: creates and fills table horse, and racedata with its row,
    // when missing; an existing table is left as it is. Returns 0.
    static int CheckHorseTables();
    // Every horse for sale back to nobody, then about a quarter of the horses for sale. Returns 0.
    static int SetUpHorsesForSale();
    static int SelectRunners(int clear, int count);
    static int SelectSellers(int clear);
    static int SelectOwned(int clear);
    static int SelectHorses(const std::string& sql);
    static int Create(int id, const std::string& name, float energy, float health, float strength, int form1,
                      int form2, int form3, int form4, int form5, int prize, int owned, int lastran);
    static int CountHorsesInDatabase();
    static int CountHorsesOwnedInDatabase();
    static int BuyHorse(int id);
    static int SellHorse(int id);
    static int TreatHorse(int id);
    static int RaceHorse(int id);
    static int GetValueFunc(int id);
    static int RefreshStableList();
    static int SetStakes();
    static int BetOnHorse(int id, int type, int amount);
    // 1 when a horse fell sick today.
    static int DoDailyUpdate();
    static int ValidateHorseData();
    // Empties gHorseList, first returning the stake of every bet not yet settled. Returns the cash returned.
    static int FreeHorseList();
    // The first horse of gHorseList with the id, null when none.
    static THorsePtr Find(int id);
    // Sorts gHorseList by the key (5, 30, 31, 32), greatest first when descending; equal keys keep their order.
    static void SortList(int key, bool descending);
    // The number of horses of gHorseList entered for the next race.
    static int CountRacing();

    std::string GetBetString() const;
    std::string GetEnergyString() const;
    std::string GetHealthString() const;
    std::string GetFormString() const;
    std::string GetPrizeString() const;
    int GetValue() const;
    std::string GetValueString() const;
    std::string GetPriceString() const;
    // The cash a bet took: the stake, twice the stake each way; 0 without a bet.
    int GetBetCost() const;
    // Gives the stake of an unsettled bet back to cash and clears the bet. Returns the cash returned.
    int RefundBet();
    std::shared_ptr<TGameHorse> CreateGameHorse(int lane);
    int UpdateData();
    // 1 when this horse sorts after other by gHorseSortKey, -1 before, 0 for itself or an unknown key.
    int Compare(const THorse& other) const;
};

// The horses loaded now: runners, the user's horses and the sale list; null until the first is made.
extern std::shared_ptr<std::list<THorsePtr>> gHorseList;
// The key of THorse::Compare: 5 random number, 30 place, 31 strength, 32 value.
extern int gHorseSortKey;
