// The horses of a career: the table from the seed list, the sale list, the daily upkeep, values, prices,
// bets and their refunds, and the loading of saves with and without the horse tables.
#include "StableFixture.h"

#include <algorithm>

#include "data/LoadSave.h"

namespace {

// Follows the horse table from seeding to settled bets and reloaded saves, comparing database
// rows, the live gHorseList and the player's cash. SeedLines reads the name list independently of
// the game, so that the table can be held against the file itself. Betting tests open the stable
// first, since that sets up a race with runners; BetOnHorse then takes the stake, and the money
// comes back through a changed bet, a withdrawal, leaving the screen or the settled race. In the
// owned column 1 is the player's horse, -1 one for sale and 0 neither.
std::vector<std::string> SeedLines()
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(SourcePath("game/Media/Horse/Horse.ini"), bytes));
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

TEST_F(StableTest, ANewCareerHoldsEveryHorseOfTheSeedListWithAQuarterForSale)
{
    const std::vector<std::string> names = SeedLines();
    // SeedLines returns an empty list when the file cannot be read, so the test stops here rather
    // than passing its loops with nothing to check.
    ASSERT_GE(names.size(), 200u);
    int apostrophes = 0;
    std::set<char> coats;
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
        // An apostrophe ends an SQL string literal unless it is escaped or bound, so the list must
        // hold a few such names for the seeding to be tried with them.
        apostrophes += name.find('\'') != std::string::npos;
        if (name.size() > 1) coats.insert(char(std::toupper(static_cast<unsigned char>(name[1]))));
    }
    EXPECT_GT(apostrophes, 2);
    // The set holds the upper-cased second character of the names. The X is not looked up as a
    // letter: it stands for the check that more than seven different characters occur.
    for (char letter : std::string("AEIOULRX")) EXPECT_TRUE(letter == 'X' ? coats.size() > 7 : coats.count(letter)) << letter;

    // One row a line, in file order, the final line end adding none.
    EXPECT_EQ(IntValue("SELECT COUNT(*) FROM horse"), int(names.size()));
    EXPECT_EQ(THorse::CountHorsesInDatabase(), int(names.size()));
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT name FROM horse WHERE id = ?");
    // Samples one name in 37. Ids start at 1, so names[i] must sit in row i + 1, which ties the
    // ids to the file order.
    for (size_t i = 0; i < names.size(); i += 37) {
        gDB.ResetQuery(stmt);
        sqlite3_bind_int(stmt, 1, int(i + 1));
        ASSERT_EQ(gDB.StepQuery(stmt), CSQL_ROW);
        EXPECT_EQ(gDB.P(stmt, "name"), names[i]);
    }
    gDB.FinalizeQuery(stmt);
    EXPECT_EQ(IntValue("SELECT COUNT(*) FROM horse WHERE strength < 10 OR strength > 100 OR energy <> 100 OR "
                       "health <> 100 OR prize <> 0 OR lastran <> 0 OR form1 + form2 + form3 + form4 + form5 <> 0"),
              0);
    // The sale list may fall short of a quarter but not below a sixth; 200 names would allow 33 to
    // 50 horses.
    const int forSale = IntValue("SELECT COUNT(*) FROM horse WHERE owned = -1");
    EXPECT_LE(forSale, int(names.size()) / 4);
    EXPECT_GE(forSale, int(names.size()) / 6);
    EXPECT_EQ(IntValue("SELECT COUNT(*) FROM horse WHERE owned = 1"), 0);
    EXPECT_EQ(Value("SELECT raceno || '/' || day FROM racedata WHERE id = 1"), "1/1");
}

TEST_F(StableTest, TheYearlySaleListReturnsTheOldSellersAndTheDailyUpkeepFollowsHealth)
{
    const std::string oldSellers = Value("SELECT group_concat(id) FROM horse WHERE owned = -1");
    // Buying one of the sellers first shows that drawing a new sale list leaves the player's own
    // horse with him.
    Own(IntValue("SELECT MIN(id) FROM horse WHERE owned = -1"));
    THorse::SetUpHorsesForSale();
    EXPECT_EQ(IntValue("SELECT COUNT(*) FROM horse WHERE owned = 1"), 1);
    EXPECT_NE(Value("SELECT group_concat(id) FROM horse WHERE owned = -1"), oldSellers);
    EXPECT_LE(IntValue("SELECT COUNT(*) FROM horse WHERE owned = -1"), THorse::CountHorsesInDatabase() / 4);

    struct TCase {
        float energy, health, strength;
        float energyAfter, healthAfter, strengthAfter;
    };
    // Energy comes back 10 at a time, so 95 becomes 105 and is cut to 100. It is judged on the
    // health before the day's loss: the first row starts at 91 and regains energy although it ends
    // at 90. Health below 100 drops by 1, while full health stays.
    const TCase cases[] = {
        {95, 91, 50, 100, 90, 50},  // regains energy, clamped at 100
        {50, 90, 50, 50, 89, 50},   // health 90: no energy back
        {40, 69, 50, 40, 68, 49},   // health below 70: loses strength
        {40, 100, 1, 50, 100, 1},   // strength never below 1
        {40, 1, 1, 40, 1, 1},       // health clamped at 1
    };
    for (int i = 0; i < 5; ++i) {
        const TCase& c = cases[i];
        gDB.Query("UPDATE horse SET owned = 0, energy = " + std::to_string(c.energy) + ", health = " +
                  std::to_string(c.health) + ", strength = " + std::to_string(c.strength) + " WHERE id = " +
                  std::to_string(i + 1));
    }
    THorse::DoDailyUpdate();
    for (int i = 0; i < 5; ++i) {
        const TCase& c = cases[i];
        const std::string id = std::to_string(i + 1);
        EXPECT_FLOAT_EQ(GetDbFloat("energy", "horse", i + 1), c.energyAfter) << i;
        EXPECT_FLOAT_EQ(GetDbFloat("health", "horse", i + 1), c.healthAfter) << i;
        EXPECT_FLOAT_EQ(GetDbFloat("strength", "horse", i + 1), c.strengthAfter) << i;
    }
}

TEST_F(StableTest, AnOwnHealthyHorseFallsSickWithItsNews)
{
    const int id = IntValue("SELECT MIN(id) FROM horse WHERE owned = 0");
    Own(id);
    gDB.Query("UPDATE horse SET health = 100 WHERE id = " + std::to_string(id));
    int days = 0, sick = 0;
    // Sickness comes by chance, so days are repeated until it strikes, with 1000 as the limit.
    // Health is put back to 100 before each day, and the loop ends before another reset, so the
    // value read below is the one the sickness left.
    while (!sick && days < 1000) {
        gDB.Query("UPDATE horse SET health = 100 WHERE id = " + std::to_string(id));
        sick = THorse::DoDailyUpdate();
        ++days;
    }
    ASSERT_EQ(sick, 1);
    const float health = GetDbFloat("health", "horse", id);
    EXPECT_GE(health, 80);
    EXPECT_LE(health, 95);
    const std::string name = GetDbString("name", "horse", id);
    EXPECT_EQ(IntValue("SELECT COUNT(*) FROM news WHERE type = 5 AND content LIKE '%" + name + "%'"), 1);
}

TEST_F(StableTest, AHorsesValueFollowsStrengthFormsPrizeAndHealthWithinItsBounds)
{
    struct TCase {
        float strength, health;
        std::vector<int> forms;
        int prize, value;
    };
    // The sum is 250000, plus 10000 a point of strength, plus the forms, plus the prize, less 1000
    // a point of missing health. Forms 1 to 6 add 100000, 80000, 60000, 40000, 20000 and 10000; 0
    // and 7 add nothing. The third row comes to 161000 and is raised to 250000; the fourth comes
    // to 3750000 and is cut to 3000000.
    const TCase cases[] = {
        {55, 80, {1, 3, 0, 0, 0}, 25000, 250000 + 550000 + 100000 + 60000 + 25000 - 20000},
        {10, 1, {0, 0, 0, 0, 0}, 0, 250000 + 100000 - 99000},
        {1, 1, {0, 0, 0, 0, 0}, 0, 250000},
        {100, 100, {1, 1, 1, 1, 1}, 2000000, 3000000},
        {20, 100, {2, 4, 5, 6, 7}, 0, 450000 + 80000 + 40000 + 20000 + 10000},
    };
    for (const TCase& c : cases) {
        THorse horse;
        horse.m_Strength = c.strength;
        horse.m_Health = c.health;
        std::copy(c.forms.begin(), c.forms.end(), horse.m_Form);
        horse.m_Prize = c.prize;
        EXPECT_EQ(horse.GetValue(), c.value) << c.strength;
    }
    THorse horse;
    horse.m_Form[2] = 3;
    horse.m_Form[3] = 1;
    horse.m_Energy = 95.7f;
    horse.m_Price = 7;
    EXPECT_EQ(horse.GetFormString(), "0-0-3-1-0");
    // The energy is cut, not rounded: 95.7 shows as 95%.
    EXPECT_EQ(horse.GetEnergyString(), "95%");
    EXPECT_EQ(horse.GetPriceString(), "7/1");
    EXPECT_EQ(horse.GetBetString(), "");
}

TEST_F(StableTest, PricesRunFromTheFavouriteAtTwoToOneUpward)
{
    for (int field : {6, 15}) {
        THorse::SelectRunners(1, field);
        ASSERT_EQ(THorse::CountRacing(), field);
        THorse::SetStakes();
        std::vector<int> prices, values;
        for (const THorsePtr& horse : *gHorseList) {
            prices.push_back(horse->m_Price);
            values.push_back(horse->GetValue());
        }
        EXPECT_EQ(prices.front(), 2);
        // Read backwards the values must rise, so the list itself runs from the most valuable
        // horse down, and the favourite with price 2 stands first.
        EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
        for (size_t i = 1; i < prices.size(); ++i) {
            const int step = prices[i] - prices[i - 1];
            // Below 20 a price grows by 1 to 5 but may not jump past 20, so 18 can reach 20 at
            // most. From 20 on it moves in steps of 5, 10 or 20.
            if (prices[i - 1] < 20) {
                EXPECT_GE(step, 1);
                EXPECT_LE(prices[i], std::max(20, prices[i - 1]));
                EXPECT_TRUE(step <= 5) << step;
            } else {
                EXPECT_TRUE(step == 5 || step == 10 || step == 20) << step;
            }
        }
    }
}

TEST_F(StableTest, BetsTakeTheirStakeAndReturnItByTheOldBetsType)
{
    Open();
    const THorsePtr runner = First([](const THorse& h) { return h.m_Racing == 1; });
    ASSERT_TRUE(runner);
    SetCash(1000);
    // Bet type 0 is a win bet and costs the stake once; type 1 is each way and costs it twice.
    THorse::BetOnHorse(runner->m_Id, 0, 100);
    EXPECT_EQ(GetCash(), 900);
    EXPECT_EQ(runner->GetBetString(), "£100 " + GetLocaleText("tla_Win"));
    // A 100 win bet made 200 each way: 100 back, 400 taken.
    THorse::BetOnHorse(runner->m_Id, 1, 200);
    EXPECT_EQ(GetCash(), 600);
    // Each way 200 made a 25 win bet: 400 back, 25 taken.
    THorse::BetOnHorse(runner->m_Id, 0, 25);
    EXPECT_EQ(GetCash(), 975);
    // Cancelled.
    THorse::BetOnHorse(runner->m_Id, 0, 0);
    // A stake of 0 returns the 25 and sets the type back to -1, the mark of no bet.
    EXPECT_EQ(GetCash(), 1000);
    EXPECT_EQ(runner->m_BetType, -1);
    // A stake the cash cannot cover: the old stake back, no bet, cash never below 0.
    THorse::BetOnHorse(runner->m_Id, 1, 250);
    EXPECT_EQ(GetCash(), 500);
    messages.clear();
    // Each way 1000 costs 2000. The old bet gives back 500, which makes 1000 in cash, still too
    // little, so the refund stays and the new bet is refused.
    THorse::BetOnHorse(runner->m_Id, 1, 1000);
    EXPECT_EQ(GetCash(), 1000);
    EXPECT_EQ(runner->m_BetAmount, 0);
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_NOFUNDS"}));
}

TEST_F(StableTest, EveryUnsettledStakeGoesBackWhenItsBetLeavesTheRace)
{
    const int id = IntValue("SELECT MIN(id) FROM horse WHERE owned = 0");
    Own(id);
    Open();
    SetCash(10000);
    // The race button works on the selected row of the stable table, and his only horse is in row
    // 0. The same button enters the horse and, pressed again, withdraws it.
    gh_stableownedpanel_tbl_yourstable->SelectItem(0);
    ButtonRaceHorse();
    THorsePtr mine = First([id](const THorse& h) { return h.m_Id == id; });
    ASSERT_TRUE(mine && mine->m_Racing);
    EXPECT_EQ(gh_stableownedpanel_btn_racehorse->gLabel->GetText(), "Withdraw");

    // Withdrawn: the stake comes back.
    THorse::BetOnHorse(id, 1, 100);
    EXPECT_EQ(GetCash(), 9800);
    ButtonRaceHorse();
    EXPECT_EQ(GetCash(), 10000);
    EXPECT_EQ(mine->m_Racing, 0);
    EXPECT_EQ(gh_stableownedpanel_btn_racehorse->gLabel->GetText(), GetLocaleText("Race Horse"));

    // Dropped by the refresh after a treatment.
    ButtonRaceHorse();
    THorse::BetOnHorse(id, 0, 250);
    gDB.Query("UPDATE horse SET health = 90 WHERE id = " + std::to_string(id));
    THorse::TreatHorse(id);
    // The 250 is taken with the bet and returned when the horse drops out, so only the treatment's
    // 5000 is missing.
    EXPECT_EQ(GetCash(), 10000 - 5000);

    // Left with the stable: every bet on a runner comes back.
    const THorsePtr runner = First([](const THorse& h) { return h.m_Racing == 1 && h.m_Owned == 0; });
    ASSERT_TRUE(runner);
    THorse::BetOnHorse(runner->m_Id, 1, 50);
    EXPECT_EQ(GetCash(), 4900);
    // Leaving before the race has run gives back the 100 that 50 each way took, and releases the
    // race engine.
    LeaveStableScreen(0);
    EXPECT_EQ(GetCash(), 5000);
    EXPECT_FALSE(gRaceEngine);
}

TEST_F(StableTest, SettledBetsReturnTheirOddsOnce)
{
    struct TCase {
        int type, amount, price, place, field, returned;
    };
    // An each-way bet returns the stake plus stake times price divided by the place, cut to a
    // whole number: third at 4/1 gives 100 + 400 / 3 = 233, and 25 at 3/1 in second gives 62.
    // Fourth pays in a field of 11 but not of 10, and fifth not even in 15. A win bet pays for
    // first place alone: 100 * (7 + 1) = 800.
    const TCase cases[] = {
        {1, 100, 4, 1, 8, 500}, {1, 100, 4, 2, 8, 300},  {1, 100, 4, 3, 8, 233}, {1, 100, 4, 4, 11, 200},
        {1, 100, 4, 4, 10, 0},  {1, 25, 3, 2, 6, 62},    {0, 100, 7, 1, 6, 800}, {0, 100, 7, 2, 6, 0},
        {1, 100, 4, 5, 15, 0},  {0, 0, 4, 1, 6, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HorseBetReturn(c.type, c.amount, c.price, c.place, c.field), c.returned)
            << c.type << " " << c.amount << " " << c.place << " " << c.field;

    // A whole race: the bets settled once, refreshing afterwards pays nothing more.
    Open();
    SetCash(5000);
    std::vector<THorsePtr> runners;
    for (const THorsePtr& horse : *gHorseList)
        if (horse->m_Racing) runners.push_back(horse);
    ASSERT_GE(runners.size(), 2u);
    THorse::BetOnHorse(runners[0]->m_Id, 0, 100);
    THorse::BetOnHorse(runners[1]->m_Id, 1, 100);
    EXPECT_EQ(GetCash(), 4700);
    ButtonStablePlay();
    ASSERT_EQ(gRaceEngine->racestatus, 2);
    RunRaceToFinish();
    ASSERT_EQ(gRaceEngine->racestatus, 5);
    // Worked out from the places the race gave, so the test holds whichever horse wins. Both bets
    // may lose; then expected is 0 and no payout is logged.
    const int expected = HorseBetReturn(0, 100, runners[0]->m_Price, runners[0]->m_Place, gRaceEngine->runners) +
                         HorseBetReturn(1, 100, runners[1]->m_Price, runners[1]->m_Place, gRaceEngine->runners);
    EXPECT_EQ(GetCash(), 4700 + expected);
    EXPECT_EQ(Count("Race bets settled: staked 300 returned " + std::to_string(expected)), 1);
    EXPECT_EQ(Count("PayOutWinnings:"), expected > 0 ? 1 : 0);
    // A refresh and leaving the screen both give back unsettled stakes, so after settlement
    // neither may change the cash or log again.
    UpdateStables(0);
    const int afterRace = GetCash();
    LeaveStableScreen(0);
    EXPECT_EQ(GetCash(), afterRace);
    EXPECT_EQ(Count("PayOutWinnings:"), expected > 0 ? 1 : 0);
    EXPECT_EQ(Count("Race bets settled"), 1);
}

TEST_F(StableTest, ASaveWithoutTheHorseTablesLoadsWithThemAndAStableKeepsItsHorses)
{
    const int id = IntValue("SELECT MIN(id) FROM horse WHERE owned = 0");
    SetDbInt("horse", "owned", 1, id);
    SetDbInt("horse", "prize", 12345, id);
    SetDbInt("racedata", "raceno", 4, 1);
    ASSERT_EQ(SaveGame(), 1);
    ASSERT_EQ(LoadGame(), 1);
    // The getters take the column before the table, while SetDbInt takes the table before the
    // column. Both are plain strings, so the compiler will not notice a swap.
    EXPECT_EQ(GetDbInt("prize", "horse", id), 12345);
    EXPECT_EQ(GetDbInt("owned", "horse", id), 1);
    EXPECT_EQ(gRaceNo, 4);

    // Dropping the tables before saving makes a save without horses. Loading it must seed the full
    // list again with a fresh sale list, no owned horse, and race 1 dated on the current game day.
    gDB.Query("DROP TABLE horse");
    gDB.Query("DROP TABLE racedata");
    ASSERT_EQ(SaveGame(), 1);
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(THorse::CountHorsesInDatabase(), int(SeedLines().size()));
    EXPECT_EQ(THorse::CountHorsesOwnedInDatabase(), 0);
    EXPECT_GT(IntValue("SELECT COUNT(*) FROM horse WHERE owned = -1"), 0);
    EXPECT_EQ(Value("SELECT raceno || '/' || year || '-' || month || '-' || day FROM racedata WHERE id = 1"),
              "1/" + std::to_string(gGameDate.Year) + "-" + std::to_string(gGameDate.Month) + "-" +
                  std::to_string(gGameDate.Day));
    EXPECT_EQ(gRaceNo, 1);
}

TEST_F(StableTest, AnEmptySeedListIsLoggedOnceAndNoRaceIsRunWithoutRunners)
{
    const std::string seeds = *program / "Media/Horse/Horse.ini";
    std::string kept;
    ASSERT_TRUE(ReadFileBytes(seeds, kept));
    ASSERT_TRUE(WriteFileBytes(seeds, ""));
    // The career already had its horses, so the count of 0 below shows that seeding empties the
    // table first, even when there is nothing to put in. The names are written back straight
    // after.
    THorse::SetUpHorseDatabase();
    ASSERT_TRUE(WriteFileBytes(seeds, kept));
    EXPECT_EQ(IntValue("SELECT COUNT(*) FROM horse"), 0);
    auto logged = [this](const std::string& text) {
        return std::count_if(logLines.begin(), logLines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(logged("Media/Horse/Horse.ini holds no horse names"), 1);

    Open();
    EXPECT_EQ(logged("SetUpRace: no horse can run"), 1);
    // With no runners the race goes straight to status 5, the same as a finished one, so pressing
    // play below must leave it there.
    EXPECT_EQ(gRaceEngine->racestatus, 5);
    EXPECT_EQ(gRaceEngine->runners, 0);
    EXPECT_EQ(THorse::CountRacing(), 0);
    EXPECT_TRUE(gh_stableracepanel->gHidden);
    ButtonStablePlay();
    EXPECT_EQ(gRaceEngine->racestatus, 5);
    LeaveStableScreen(0);
}
