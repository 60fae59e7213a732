// The upkeep of the people: overall ranks, the ageing of the unsimulated world, the clamps of a new
// world, coaching values, and the daily vices, health, skill cycle and the user's own condition.
#include <sqlite3.h>

#include <vector>

#include "PersonTestBase.h"
#include "data/PersonTables.h"
#include "data/PersonUpkeep.h"
#include "data/SQLFunctions.h"
#include "platform/Random.h"

using namespace personfixture;

namespace {

// Every case runs on the person table whole and on the person table split in two.
class PersonUpkeepTest : public TPersonWorldTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base SetUp has to run first, since it opens the database that the split then reshapes.
    // With the parameter false the person table stays whole. The cases go on reading and writing
    // under the name person in both forms, so the same expectations serve for the two.
    void SetUp() override
    {
        TPersonWorldTest::SetUp();
        if (GetParam()) { ASSERT_TRUE(persontables::SplitPersonTable(gDB)); }
    }
    // Every ability, potentialF and determination at the value.
    static std::map<std::string, std::string> Even(const std::string& value)
    {
        // The loop runs from 1 because AbilityColumn counts from 1 up to and including
        // kAbilityCount. With potentialF and determination set too, each term of the rank sum
        // holds the same number, which makes ranks easy to work out by hand.
        std::map<std::string, std::string> values;
        for (int n = 1; n <= kAbilityCount; ++n) values[AbilityColumn(n)] = value;
        values["potentialF"] = value;
        values["determination"] = value;
        return values;
    }
    // The first map is taken by value, so the caller's map stays as it was and can be the base of
    // several persons. Where a column is in both maps, the value from more wins.
    static std::map<std::string, std::string> With(std::map<std::string, std::string> values,
                                                   const std::map<std::string, std::string>& more)
    {
        for (const auto& [column, value] : more) values[column] = value;
        return values;
    }
    // Number reads the result column called v, hence the alias. The table argument lets the same
    // helper read personhealth, whose rows are keyed by id as well.
    static double Column(const std::string& column, int id, const std::string& table = "person")
    {
        return Number("SELECT " + column + " AS v FROM " + table + " WHERE id = " + std::to_string(id));
    }
};

// The weights of the rank add up to 24: five at 2 or more (tackling, shooting, passing and
// dribbling at 2, potentialF at 2.5), pace at 1.5 and the other twelve at 1. A person with 50 in
// everything therefore ranks 24 * 50 = 1200, and one with 100 ranks 2400.
TEST_P(PersonUpkeepTest, RanksWeighTheSkillsAndDiscountGoalkeepers)
{
    InsertPerson(1, Even("50"));
    InsertPerson(2, With(Even("50"), {{"position", "1"}}));
    InsertPerson(3, With(Even("100"), {}));
    InsertPerson(4, With(Even("50"), {{"classification", "2"}, {"globalrankF", "7.0"}}));
    UpdateTopGlobalRank();
    EXPECT_DOUBLE_EQ(Column("globalrankF", 1), 1200);
    // Position 1 takes a factor of 0.9 on the whole sum: 1200 * 0.9 = 1080.
    EXPECT_DOUBLE_EQ(Column("globalrankF", 2), 1080);
    EXPECT_DOUBLE_EQ(Column("globalrankF", 3), 2400);
    // Classification 2 lies outside the pass, which ranks classifications below 2, so the stored
    // 7.0 survives although the row's abilities would give 1200.
    EXPECT_DOUBLE_EQ(Column("globalrankF", 4), 7);
    EXPECT_FLOAT_EQ(gTopGlobalRank, 2400.0f);
}

// The rank is written to the last bit as the plain SQL sum gives it, also for values that are not plain
// reals: a text skill, a missing one, an infinite one, a fractional determination.
TEST_P(PersonUpkeepTest, RanksAreTheSqlSumForEveryKindOfValue)
{
    // The map values go into the statement as SQL literals. That is how quoted text, NULL and
    // 9e999, which overflows to infinity, can be put into a row here.
    InsertPerson(1, With(Even("50"), {{"tacklingF", "0.1"}, {"visionF", "33.3333333"}, {"potentialF", "71.7"}}));
    InsertPerson(2, With(Even("50"), {{"shootingF", "'12.5'"}}));
    InsertPerson(3, With(Even("50"), {{"passingF", "NULL"}, {"position", "1"}}));
    InsertPerson(4, With(Even("50"), {{"determination", "40.25"}}));
    InsertPerson(5, With(Even("50"), {{"paceF", "9e999"}}));
    // Text that doesn't begin with a number counts as 0 in SQL arithmetic, so this person loses
    // the 50 of heading and comes out at 1150.
    InsertPerson(6, With(Even("50"), {{"headingF", "'abc'"}}));
    const std::string sum = "((tacklingF*2) + (shootingF*2) + (passingF*2) + headingF + crossingF + (dribblingF*2) + "
                            "setpieceF + weakfootF + flairF + controlF + (paceF*1.5) + accelerationF + strengthF + "
                            "staminaF + positioningF + visionF + (potentialF*2.5) + determination)";
    // The expected ranks are worked out by SQLite itself before the pass runs. The sum doesn't
    // read globalrankF, so the pass can't influence it.
    gDB.Query("CREATE TEMPORARY TABLE expectedrank AS SELECT id, CAST(" + sum +
              " * CASE WHEN position = 1 THEN 0.9 ELSE 1 END AS FLOAT) AS v FROM person");
    UpdateTopGlobalRank();
    // IS rather than = is needed for the person with the NULL skill: his sum is NULL on both
    // sides, and NULL = NULL is not true, which would drop him from the count. Six means that each
    // inserted person matched exactly, without a tolerance.
    EXPECT_EQ(Number("SELECT count(*) AS v FROM person AS p JOIN expectedrank AS e ON e.id = p.id "
                     "WHERE p.globalrankF IS e.v"),
              6);
    gDB.Query("DROP TABLE expectedrank");
}

// The best rank is the table's highest after the pass, whoever holds it: a manager the pass leaves alone, a
// player beside a rank that is NULL, a player whose rank only the SQL sum gives.
TEST_P(PersonUpkeepTest, TheBestRankIsTheHighestOfTheTableAfterThePass)
{
    // The two fixed players rank 1200 and 60 * 24 * 0.9 = 1296. The manager tops them with his
    // stored 5000.5, the NULL rank leaves 1296 as the highest, and the player with the text skill
    // reaches 90 * 23 = 2070.
    const std::pair<const char*, std::map<std::string, std::string>> cases[] = {
        {"a manager's", With(Even("50"), {{"classification", "2"}, {"globalrankF", "5000.5"}})},
        {"beside NULL", With(Even("50"), {{"classification", "3"}, {"globalrankF", "NULL"}})},
        {"a text skill's", With(Even("90"), {{"headingF", "'abc'"}})},
    };
    for (const auto& [holder, values] : cases) {
        gDB.Query("DELETE FROM person");
        InsertPerson(1, Even("50"));
        InsertPerson(2, With(Even("60"), {{"position", "1"}}));
        InsertPerson(3, values);
        // A value no rank in this test can have, so a result left over from the previous case
        // can't pass for a new one.
        gTopGlobalRank = -1;
        UpdateTopGlobalRank();
        // The column is a double and the global a float, so the table's maximum is narrowed before
        // the two are compared. SQL's max skips the NULL rank.
        EXPECT_FLOAT_EQ(gTopGlobalRank, static_cast<float>(Number("SELECT max(globalrankF) AS v FROM person")))
            << holder;
        // Guards against both sides agreeing on an empty or zeroed table, where the comparison
        // before it would hold without showing anything.
        EXPECT_GT(gTopGlobalRank, 1000) << holder;
    }
}

// The bonus works on career totals divided by the seasons begun, and it is added before the
// goalkeeper's factor, so 0.9 applies to the bonus as well.
TEST_P(PersonUpkeepTest, TheUsersCareerAddsABonusPerSeason)
{
    InsertPerson(1, With(Even("50"), {{"position", "1"}}));
    InsertSideRows(1);
    gDB.Query("UPDATE personstatscareer SET goals = 30, passes = 900, tackles = 20");
    gMyPersonId = 1;
    gGameDate.Set_DateSerial(2010, 3, 1);
    UpdateGlobalRankAll(1);
    // The 112 fits three seasons, one for each of the calendar years 2008 to 2010, in whole
    // numbers: 30 / 3 goals * 8 = 80, 900 / 3 passes / 15 = 20, and 20 / 3 tackles cut to 6, * 2 =
    // 12. The rank is then 1312 * 0.9 = 1180.8.
    EXPECT_NEAR(Column("globalrankF", 1), (1200 + 112) * 0.9, 1e-3);
    // On the first day of the career one season has begun.
    gGameDate.Set_DateSerial(2008, 6, 1);
    UpdateGlobalRankAll(0);
    // With one season the totals count undivided: 30 * 8 = 240, 900 / 15 = 60 and 20 * 2 = 40. The
    // rank of the earlier call is replaced and not added to, as the sum starts from 1200 again.
    EXPECT_NEAR(Column("globalrankF", 1), (1200 + 240 + 60 + 40) * 0.9, 1e-3);
}

// Each person stands for one side of a condition: too old, old enough to change, young, two staff
// classifications of high age, the user, a simulated person, and one whose potential is nearly
// used up.
TEST_P(PersonUpkeepTest, TheUnsimulatedWorldAgesMonthly)
{
    gGameDate.Set_DateSerial(2009, 7, 1);
    const std::map<std::string, std::string> unsimulated = {{"simulate", "0"}, {"potentialF", "40.0"}};
    // By calendar year he is 35 in 2009 and is the one person removed. The user, born in 1970, is
    // older still but stays, and so do the persons of classification 2 and 3.
    InsertPerson(1, With(unsimulated, {{"dobyear", "1974"}}));
    // The two skills sit just below and exactly at 90, the limit of the gain: 89.5 still receives
    // 4 and ends at 93.5, above the limit, while 90.0 receives nothing.
    InsertPerson(2, With(unsimulated, {{"dobyear", "1978"}, {"shootingF", "89.5"}, {"visionF", "90.0"}}));
    InsertPerson(3, With(unsimulated, {{"dobyear", "1985"}}));
    InsertPerson(4, With(unsimulated, {{"dobyear", "1950"}, {"classification", "3"}, {"club", "7"}}));
    InsertPerson(5, With(unsimulated, {{"dobyear", "1960"}, {"classification", "2"}}));
    InsertPerson(6, With(unsimulated, {{"dobyear", "1970"}}));
    InsertPerson(7, {{"dobyear", "1960"}, {"potentialF", "15.0"}});
    InsertPerson(8, {{"simulate", "0"}, {"potentialF", "15.0"}});
    gMyPersonId = 6;
    AgeUnsimulatedPersons();
    // The list of ids shows at once who was removed and that nobody else was.
    EXPECT_EQ(Value("SELECT group_concat(id) AS v FROM person"), "2,3,4,5,6,7,8");
    EXPECT_DOUBLE_EQ(Column("shootingF", 2), 93.5);
    EXPECT_DOUBLE_EQ(Column("visionF", 2), 90);
    EXPECT_DOUBLE_EQ(Column("paceF", 2), 50);
    EXPECT_DOUBLE_EQ(Column("shootingF", 3), 50);
    EXPECT_DOUBLE_EQ(Column("potentialF", 2), 30);
    // Simulated persons are left alone by the monthly pass, whatever their age and potential.
    EXPECT_DOUBLE_EQ(Column("potentialF", 7), 15);
    // A month costs 10 points of potential: 40 became 30 and 15 becomes 5.
    EXPECT_DOUBLE_EQ(Column("potentialF", 8), 5);
    AgeUnsimulatedPersons();
    // A second month takes nothing from a potential of 5, so the loss doesn't carry the value
    // below zero.
    EXPECT_DOUBLE_EQ(Column("potentialF", 8), 5);
}

// The lower bounds differ: 1 for the skills and the coaching values, 0 for potentialF and
// globalrankF. The upper bound of 100 applies to skills, coaching values and potential, but not to
// the rank.
TEST_P(PersonUpkeepTest, ANewWorldIsBroughtIntoRange)
{
    InsertPerson(1, {{"tackling", "0"}, {"vision", "140"}, {"paceF", "-3.0"}, {"weakfootF", "130.0"},
                     {"potentialF", "120.0"}, {"globalrankF", "-5.0"}});
    InsertPerson(2, {{"classification", "2"}, {"potentialF", "60.0"}, {"globalrankF", "900.0"}});
    ValidateSkillsAll();
    // Joining the columns as text checks the kind of number too: the coaching values must come out
    // as whole numbers (1, 100) and the F columns as reals (1.0, 100.0).
    EXPECT_EQ(Value("SELECT tackling || '/' || vision || '/' || paceF || '/' || weakfootF || '/' || potentialF || "
                    "'/' || globalrankF AS v FROM person WHERE id = 1"),
              "1/100/1.0/100.0/100.0/0.0");
    // Both values of this person were within range. They are set to 0 because a classification
    // above 1 carries neither a potential nor a rank after this pass.
    EXPECT_DOUBLE_EQ(Column("potentialF", 2), 0);
    EXPECT_DOUBLE_EQ(Column("globalrankF", 2), 0);
}

// Two steps in a fixed order are tested: first the managers' abilities move by age, then the new
// abilities are copied to the people of their clubs. The expectations for the players therefore
// use the managers' values as read after the call.
TEST_P(PersonUpkeepTest, ManagersAgeAndPassTheirAbilitiesOnAsCoaching)
{
    gGameDate.Set_DateSerial(2009, 6, 1);
    // An old manager at 1001 and a younger one at 1002, with every ability at 60.
    std::map<std::string, std::string> manager = With(Even("60"), {{"classification", "2"}});
    // On 1 June 2009 this manager is 52 and the other 51, both with their birthday behind them,
    // and the direction of change turns between the two ages. The abilities 1.5 and 99.5 are close
    // enough to the bounds that the smallest step of 1 already reaches them.
    InsertPerson(1, With(manager, {{"club", "1001"}, {"dobyear", "1957"}, {"dobmonth", "1"}, {"paceF", "1.5"}}));
    InsertPerson(2, With(manager, {{"club", "1002"}, {"dobyear", "1958"}, {"dobmonth", "1"}, {"visionF", "99.5"}}));
    InsertPerson(10, {{"club", "1001"}});
    InsertPerson(11, {{"club", "1002"}});
    InsertPerson(12, {{"club", "1002"}, {"classification", "4"}});
    InsertPerson(13, {{"club", "1001"}});
    gMyPersonId = 13;
    UpdateCoachingStatsForAllPlayers();

    const double oldTackling = Column("tacklingF", 1);
    // The step is drawn at random as 1 or 2, so both results are accepted. The drawn value is kept
    // to compare the players with it.
    EXPECT_TRUE(oldTackling == 58 || oldTackling == 59) << oldTackling;
    // 1.5 less 1 or 2 would be 0.5 or -0.5, and the lower bound makes it 1 in both cases.
    EXPECT_DOUBLE_EQ(Column("paceF", 1), 1);
    const double youngTackling = Column("tacklingF", 2);
    EXPECT_TRUE(youngTackling == 61 || youngTackling == 62) << youngTackling;
    // 99.5 plus 1 or 2 passes the upper bound, so the result is 100 whichever step was drawn.
    EXPECT_DOUBLE_EQ(Column("visionF", 2), 100);

    EXPECT_DOUBLE_EQ(Column("tackling", 10), oldTackling);
    EXPECT_DOUBLE_EQ(Column("pace", 10), 1);
    EXPECT_DOUBLE_EQ(Column("tackling", 11), youngTackling);
    EXPECT_DOUBLE_EQ(Column("vision", 11), 100);
    // Classification 4 at the same club receives no coaching values and keeps the 50 he was
    // inserted with.
    EXPECT_DOUBLE_EQ(Column("tackling", 12), 50);
    // The user's physical coaching stays as it was; the rest follows his manager.
    EXPECT_DOUBLE_EQ(Column("tackling", 13), oldTackling);
    EXPECT_DOUBLE_EQ(Column("pace", 13), 50);
    EXPECT_DOUBLE_EQ(Column("stamina", 13), 50);
    // The pass must close whatever transaction it opens; one left open would swallow the writes of
    // the steps that follow it.
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

// The expected values follow from the order within the day: alcohol falls before energy is gained,
// and energy is gained before the injury gets a day shorter.
TEST_P(PersonUpkeepTest, HealthRecoversAndInjuriesHeal)
{
    // Just the side rows are inserted, as the health pass works from personhealth without needing
    // the matching person.
    for (int id = 1; id <= 6; ++id) InsertSideRows(id);
    gDB.Query("UPDATE personhealth SET energy = 40, injurytype = 3, injurylength = 1 WHERE id = 1");
    gDB.Query("UPDATE personhealth SET energy = 95 WHERE id = 2");
    gDB.Query("UPDATE personhealth SET energy = 50, alcohol = 3 WHERE id = 3");
    gDB.Query("UPDATE personhealth SET confidence = 4, gambling = 0.5, drugs = 3 WHERE id = 4");
    gDB.Query("UPDATE personhealth SET confidence = 2, alcohol = 80, energy = 0 WHERE id = 5");
    gDB.Query("UPDATE personhealth SET confidence = 30, injurytype = 2, injurylength = 5 WHERE id = 6");
    UpdatePersonHealthAll();
    auto health = [](const std::string& column, int id) { return Column(column, id, "personhealth"); };
    // He was still injured when energy was handed out, so he stays at 40, although the same day
    // ends his injury and clears its type.
    EXPECT_DOUBLE_EQ(health("energy", 1), 40);
    EXPECT_DOUBLE_EQ(health("injurylength", 1), 0);
    EXPECT_DOUBLE_EQ(health("injurytype", 1), 0);
    // 95 + 10 would be 105 and is cut to 100.
    EXPECT_DOUBLE_EQ(health("energy", 2), 100);
    // A quarter of the alcohol goes each day: 3 - 0.75 = 2.25. What is left below 2.5 becomes 0,
    // so he also gains the full 10 energy, from 50 to 60.
    EXPECT_DOUBLE_EQ(health("alcohol", 3), 0);
    EXPECT_DOUBLE_EQ(health("energy", 3), 60);
    // Gambling loses 1 while it is above 0 and has no lower bound here, so 0.5 ends at -0.5. Drugs
    // differ: 3 - 4 = -1 is raised to 0.
    EXPECT_DOUBLE_EQ(health("gambling", 4), -0.5);
    EXPECT_DOUBLE_EQ(health("drugs", 4), 0);
    EXPECT_DOUBLE_EQ(health("alcohol", 5), 60);
    // The energy gain is 10 less a tenth of the alcohol left after the day's fall: 80 becomes 60,
    // so he gains 10 - 6 = 4.
    EXPECT_DOUBLE_EQ(health("energy", 5), 4);
    const double raised = health("confidence", 4);
    EXPECT_GE(raised, 5);
    EXPECT_LE(raised, 20);
    // One random value between 5 and 20 is drawn for the day and given to whoever is below 5, so
    // two persons raised on the same day end up equal.
    EXPECT_DOUBLE_EQ(health("confidence", 5), raised);
    EXPECT_DOUBLE_EQ(health("confidence", 6), 30);
    EXPECT_DOUBLE_EQ(health("injurylength", 6), 4);
    EXPECT_DOUBLE_EQ(health("injurytype", 6), 2);
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth WHERE energy < 1 OR energy > 100"), "0");
}

// The day of the cycle selects the column that grows. The five persons cover a skill near the
// bound, an ordinary player, an unsimulated player, a manager and the user, of whom the first two
// may grow.
TEST_P(PersonUpkeepTest, EachDayOfTheCycleGrowsOneSkillOfTheSimulatedPlayersButTheUsers)
{
    InsertPerson(1, {{"potentialF", "60.0"}, {"determination", "40"}, {"tackling", "50"}, {"tacklingF", "99.95"}});
    InsertPerson(2, {{"potentialF", "60.0"}, {"determination", "40"}, {"tackling", "50"}});
    InsertPerson(3, {{"simulate", "0"}});
    InsertPerson(4, {{"classification", "2"}});
    InsertPerson(5);
    gMyPersonId = 5;
    SetGameDayOfCycle(1);
    UpdateSkillDevelopmentAll();
    // The growth comes from potential, determination and the coaching value: 0.00006667 * (60 + 40
    // + 50) * 20 = 0.20001. That takes the first person from 99.95 past 100, where he is cut, and
    // the second from 50 to 50.20001.
    const double growth = (0.00006667 * 60 + 0.00006667 * 40 + 0.00006667 * 50) * 20;
    EXPECT_DOUBLE_EQ(Column("tacklingF", 1), 100);
    EXPECT_NEAR(Column("tacklingF", 2), 50 + growth, 1e-9);
    EXPECT_DOUBLE_EQ(Column("shootingF", 2), 50);
    for (int id : {3, 4, 5}) EXPECT_DOUBLE_EQ(Column("tacklingF", id), 50) << id;

    // Pairs a day of the cycle with the column it must raise. The order of the entries doesn't
    // matter, as each one sets its own day and compares with the value read just before.
    struct TCase { int day; const char* column; };
    const TCase cases[] = {{2, "shootingF"}, {7, "setpieceF"}, {10, "paceF"}, {17, "weakfootF"}, {16, "flairF"}};
    for (const TCase& c : cases) {
        SetGameDayOfCycle(c.day);
        const double before = Column(c.column, 2);
        UpdateSkillDevelopmentAll();
        EXPECT_GT(Column(c.column, 2), before) << c.column;
    }
    // The rank days and the loyalty day grow nothing.
    const std::string everything = "SELECT sum(tacklingF + shootingF + passingF + dribblingF + headingF + crossingF + "
                                   "setpieceF + controlF + paceF + accelerationF + strengthF + staminaF + "
                                   "positioningF + visionF + flairF + weakfootF) AS v FROM person";
    // One sum over the sixteen skills of everybody, so growth of any skill on the days that follow
    // would show.
    const double total = Number(everything);
    for (int day : {8, 18, 19}) {
        SetGameDayOfCycle(day);
        UpdateSkillDevelopmentAll();
        EXPECT_DOUBLE_EQ(Number(everything), total) << day;
    }
    // Just one of the three days adds loyalty, hence 51 and not more. The unsimulated person gains
    // none.
    EXPECT_DOUBLE_EQ(Column("loyalty", 2), 51);
    EXPECT_DOUBLE_EQ(Column("loyalty", 3), 50);
    EXPECT_GT(Column("globalrankF", 2), 0);
}

// The loss on day 0 is 0.468. It takes 0.3 to -0.168, which is raised to 0, and 50 to 49.532.
// Unlike skill growth, this step includes the user, who is person 2 here; the manager keeps his
// potential.
TEST_P(PersonUpkeepTest, PotentialFallsEveryTwentyDaysAndNeverBelowZero)
{
    InsertPerson(1, {{"potentialF", "0.3"}});
    InsertPerson(2, {{"potentialF", "50.0"}});
    InsertPerson(3, {{"potentialF", "50.0"}, {"classification", "2"}});
    gMyPersonId = 2;
    SetGameDayOfCycle(0);
    UpdateSkillDevelopmentAll();
    EXPECT_DOUBLE_EQ(Column("potentialF", 1), 0);
    EXPECT_NEAR(Column("potentialF", 2), 49.532, 1e-9);
    EXPECT_DOUBLE_EQ(Column("potentialF", 3), 50);
}

// Covers the caps set by height and weight, the daily decline set by difficulty, the lower bound
// of 1, and the weekly loss of determination. A second person shows that the pass changes the
// user's row alone.
TEST_P(PersonUpkeepTest, TheUsersBodyDeclinesByDifficultyAndIsCappedByHisBuild)
{
    InsertPerson(1, {{"height", "180"}, {"weight", "75"}, {"paceF", "120.0"}, {"accelerationF", "116.0"},
                     {"strengthF", "70.0"}, {"staminaF", "40.0"}, {"determination", "1"}, {"side", "1"},
                     {"weakfootF", "40.0"}});
    InsertPerson(2, {{"paceF", "60.0"}});
    gMyPersonId = 1;
    SetGameDayOfCycle(3);
    TDateTime date = gGameDate;
    // Works in Julian day numbers to reach a day with remainder 1 when divided by 7, at most six
    // days ahead. From there the day of the week is known, and the weekly step further down can be
    // placed exactly.
    int day = TDateTime::Conv_Date2Julian(date);
    while (day % 7 != 1) ++day;
    TDateTime::Conv_Julian2Date(day, gGameDate);

    SetDifficulty(1);
    UpdateMyPlayerCondition();
    // At difficulty 1 there is no decline, as the untouched stamina of 40 shows, so the changes
    // seen are the caps for a height of 180 and a weight of 75: 118 for pace, 115 for acceleration
    // and 60 for strength.
    EXPECT_DOUBLE_EQ(Column("paceF", 1), 118);
    EXPECT_DOUBLE_EQ(Column("accelerationF", 1), 115);
    EXPECT_DOUBLE_EQ(Column("strengthF", 1), 60);
    EXPECT_DOUBLE_EQ(Column("staminaF", 1), 40);

    // Pace goes well below its cap so that the decline alone is measured. Stamina is put within
    // one day's loss of its lower bound: 1.01 - 0.015 = 0.995, which is raised to 1.
    gDB.Query("UPDATE person SET paceF = 80, staminaF = 1.01 WHERE id = 1");
    SetDifficulty(3);
    UpdateMyPlayerCondition();
    EXPECT_NEAR(Column("paceF", 1), 80 - 0.015, 1e-6);
    EXPECT_DOUBLE_EQ(Column("staminaF", 1), 1);
    EXPECT_DOUBLE_EQ(Column("paceF", 2), 60);
    EXPECT_DOUBLE_EQ(Column("determination", 1), 1);

    // Once a week his determination drops, never below 1.
    TDateTime::Conv_Julian2Date(day + 6, gGameDate);
    // The date is now six days on, with remainder 0 when divided by 7, which is the day
    // determination is lost. The 30 leaves room for the drop to show, where the earlier 1 was
    // already at the bound.
    gDB.Query("UPDATE person SET determination = 30 WHERE id = 1");
    UpdateMyPlayerCondition();
    EXPECT_DOUBLE_EQ(Column("determination", 1), 29);
}

// The result depends on the present side, the foot and the weak foot together. Side 2 becomes 5
// with foot 1 but 4 with foot 0, and side 0 becomes 3. A value of 51 is enough for these first
// steps.
TEST_P(PersonUpkeepTest, AStrongWeakFootOpensNewSides)
{
    InsertPerson(1, {{"side", "2"}, {"foot", "1"}, {"weakfootF", "51.0"}, {"position", "5"},
                     {"positioningF", "95.0"}, {"secondposition", "0"}});
    gMyPersonId = 1;
    UpdateMyPlayerCondition();
    EXPECT_DOUBLE_EQ(Column("side", 1), 5);
    // 91 opens the last step, from side 5 to 6. The repeated call after it shows that 6 is final,
    // so running the condition daily doesn't move the side any further.
    gDB.Query("UPDATE person SET weakfootF = 91 WHERE id = 1");
    UpdateMyPlayerCondition();
    EXPECT_DOUBLE_EQ(Column("side", 1), 6);
    UpdateMyPlayerCondition();
    EXPECT_DOUBLE_EQ(Column("side", 1), 6);

    gDB.Query("UPDATE person SET side = 0, weakfootF = 60 WHERE id = 1");
    UpdateMyPlayerCondition();
    EXPECT_DOUBLE_EQ(Column("side", 1), 3);
    gDB.Query("UPDATE person SET side = 2, foot = 0, weakfootF = 60 WHERE id = 1");
    UpdateMyPlayerCondition();
    EXPECT_DOUBLE_EQ(Column("side", 1), 4);
}

// Thirty days are run because each day's changes are random; the seed set in the base SetUp makes
// the outcome the same on each run.
TEST_P(PersonUpkeepTest, VicesTouchOnlyFlamboyantSimulatedPersonsAndNeverTheUser)
{
    for (int id = 1; id <= 80; ++id) {
        // Ids up to 40 are flamboyant and each tenth person is unsimulated, so the two conditions
        // cross: 36 persons qualify, the user among them, and he must be left out.
        InsertPerson(id, {{"flamboyance", id <= 40 ? "90" : "20"}, {"simulate", id % 10 == 0 ? "0" : "1"}});
        InsertSideRows(id);
    }
    // All start at 95, close under the limit, so that a few rises reach 100 and the limit is
    // really tested.
    gDB.Query("UPDATE personhealth SET gambling = 95");
    gMyPersonId = 1;
    for (int day = 0; day < 30; ++day) UpdatePersonVicesAll();
    EXPECT_DOUBLE_EQ(Column("gambling", 1, "personhealth"), 95);
    // Whoever isn't flamboyant or isn't simulated must still have the 95 he began with after the
    // thirty days.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth WHERE gambling <> 95 AND (id > 40 OR id % 10 = 0)"), "0");
    EXPECT_NE(Value("SELECT count(*) AS v FROM personhealth WHERE gambling = 100"), "0");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth WHERE gambling > 100"), "0");
}

// The day's draw finds the flamboyant through an index, while the passes over every simulated person keep
// reading the table in order (an index led by simulate would send them through it row by row).
TEST_P(PersonUpkeepTest, TheVicesDrawUsesAnIndexThatTheDailyPassesLeaveAlone)
{
    // A query plan is made from the schema as it stands, so the vices run once before any plan is
    // asked for.
    UpdatePersonVicesAll();
    // EXPLAIN QUERY PLAN doesn't run the statement; it returns a row for each step of the plan,
    // whose detail texts are joined here with a semicolon after each.
    auto plan = [](const std::string& sql) {
        sqlite3_stmt* stmt = gDB.PrepareQuery("EXPLAIN QUERY PLAN " + sql);
        std::string details;
        while (gDB.StepQuery(stmt) == CSQL_ROW) details += gDB.P(stmt, "detail") + ";";
        gDB.FinalizeQuery(stmt);
        return details;
    };
    // The table that holds the skills, flamboyance and simulate in the present form. The plans
    // must be asked of it by its own name, as the scan expected below contains that name.
    const std::string table = persontables::SkillTable();
    EXPECT_NE(plan("SELECT id FROM " + table + " WHERE flamboyance > 50 AND simulate = 1 ORDER BY RANDOM() LIMIT 50")
                  .find("person_flamboyant"),
              std::string::npos);
    // The whole plan text is compared, not searched: one plain scan and nothing else. A pass sent
    // through an index would read SEARCH or name the index, and would fail here.
    for (const std::string& pass : {"UPDATE " + table + " SET loyalty = loyalty + 1 WHERE simulate = 1 AND loyalty < 100",
                                    "UPDATE " + table + " SET tacklingF = 1 WHERE simulate = 1 AND tacklingF < 1"})
        EXPECT_EQ(plan(pass), "SCAN " + table + ";") << pass;
}

// The draw hands out its random numbers in the order it reads the flamboyant, so the index of them alone reads
// them as an index over everyone did, and a world that kept that index loses it.
TEST_P(PersonUpkeepTest, TheVicesDrawReadsTheFlamboyantInTheOrderOfAnIndexOverEveryone)
{
    // 37 and 101 have no common factor, so the sixty flamboyances are all different and jump about
    // as the ids rise: ids 1, 2 and 3 get 37, 74 and 10. Index order is thus clearly different
    // from id order.
    for (int id = 1; id <= 60; ++id)
        InsertPerson(id, {{"flamboyance", std::to_string((id * 37) % 101)}, {"simulate", id % 7 ? "1" : "0"}});
    const std::string table = persontables::SkillTable();
    gDB.Query("CREATE INDEX person_flamboyance ON " + table + " (flamboyance, simulate)");
    // INDEXED BY makes SQLite use the named index or refuse the statement, so each list really
    // shows the reading order of that index.
    auto order = [&table](const std::string& index) {
        return Value("SELECT group_concat(id) AS v FROM (SELECT id FROM " + table + " INDEXED BY " + index +
                     " WHERE flamboyance > 50 AND simulate = 1)");
    };
    // Has to be read before the vices run, because that call drops the older index.
    const std::string everyone = order("person_flamboyance");
    UpdatePersonVicesAll();
    EXPECT_EQ(order("person_flamboyant"), everyone);
    EXPECT_EQ(Value("SELECT count(*) AS v FROM sqlite_master WHERE name = 'person_flamboyance'"), "0");
}

// The day's draw keeps the flamboyant between days; after every kind of change to them it picks the persons
// SQL's random order picks from the same draws, and leaves the generator where SQL leaves it.
TEST_P(PersonUpkeepTest, TheVicesDrawPicksWhatTheRandomOrderOfSqlPicks)
{
    // More than fifty of these persons are both flamboyant and simulated, so the limit of 50 truly
    // leaves some out and the choice depends on the random order.
    for (int id = 1; id <= 150; ++id)
        InsertPerson(id, {{"flamboyance", std::to_string((id * 37) % 101)}, {"simulate", id % 7 ? "1" : "0"}});
    const std::string table = persontables::SkillTable();
    // Run once beforehand so that the index is in place: SQL gives out its random numbers in
    // reading order, and both sides have to read in the same one.
    UpdatePersonVicesAll();
    // The reference draw: SQLite gives each matching row a random number, sorts by it and keeps
    // the first fifty. The ids are collected in that sorted order, so the comparison covers the
    // order as well as the choice.
    auto sqlDraw = [&table] {
        std::vector<int> ids;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM " + table +
                                              " WHERE flamboyance > 50 AND simulate = 1 ORDER BY RANDOM() LIMIT 50");
        while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(gDB.PInt(stmt, "id"));
        gDB.FinalizeQuery(stmt);
        return ids;
    };
    uint64_t seed = 11;
    // Draws twice from the same seed, first with DrawFlamboyantPersons and then with SQL. The seed
    // goes up on each call, so a list kept from an earlier draw can't match by chance.
    auto expectSqlDraw = [&](const std::string& after) {
        ++seed;
        SeedRnd(seed);
        const std::vector<int> drawn = DrawFlamboyantPersons();
        // The number that follows the draw shows how far the generator has moved. If it equals the
        // one after SQL's draw, both used up the same amount of randomness, and later draws of the
        // day stay the same too.
        const uint64_t next = SqlRandom().Next();
        SeedRnd(seed);
        EXPECT_EQ(drawn, sqlDraw()) << after;
        EXPECT_EQ(next, SqlRandom().Next()) << after;
    };
    expectSqlDraw("the first draw");
    expectSqlDraw("a day without changes");
    gDB.Query("UPDATE person SET flamboyance = 90 WHERE id = 2");
    expectSqlDraw("a flamboyance raised");
    gDB.Query("UPDATE " + table + " SET flamboyance = 10 WHERE id IN (3, 6, 9)");
    expectSqlDraw("flamboyances lowered");
    gDB.Query("UPDATE " + table + " SET simulate = 0 WHERE id = 4");
    expectSqlDraw("a person no longer simulated");
    // With 99 and, by default, simulated, this person joins those drawn from; his removal
    // afterwards must take him out of them again.
    InsertPerson(151, {{"flamboyance", "99"}});
    expectSqlDraw("a person added");
    gDB.Query("DELETE FROM person WHERE id = 151");
    expectSqlDraw("a person gone");
    // Touches each row but neither flamboyance nor simulate, so the persons to draw from stay the
    // same.
    gDB.Query("UPDATE " + table + " SET tacklingF = 5, loyalty = 3");
    expectSqlDraw("other columns written");
    gDB.Query("BEGIN;");
    // The draw must see writes that aren't committed yet. After the rollback it must forget them
    // again, although no statement writes the old values back.
    gDB.Query("UPDATE " + table + " SET flamboyance = 95 WHERE id <= 30");
    expectSqlDraw("inside a batch");
    gDB.Query("ROLLBACK;");
    expectSqlDraw("the batch rolled back");
    // Seventeen flamboyant simulated persons remain, so the draw returns all of them in random
    // order instead of fifty.
    gDB.Query("DELETE FROM person WHERE id > 40");
    expectSqlDraw("fewer than fifty left");
}

// Turns the parameter into the last part of the test's name, so a failure says which form of the
// table it concerns. The second suite further down uses it too.
std::string FormName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Split" : "Whole"; }
INSTANTIATE_TEST_SUITE_P(PersonTables, PersonUpkeepTest, ::testing::Bool(), FormName);

} // namespace

namespace {

// The day's passes against the steps they stand for, one statement each, on a copy of the same rows.
class PersonUpkeepPassTest : public TPersonWorldTest, public ::testing::WithParamInterface<bool> {
protected:
    // Fills the world with 400 random rows whose values reach a little beyond each valid range, so
    // that the clamps have work on both sides. The generator here has its own fixed seed, so the
    // rows repeat from run to run.
    void SetUp() override
    {
        TPersonWorldTest::SetUp();
        if (GetParam()) { ASSERT_TRUE(persontables::SplitPersonTable(gDB)); }
        TRandom random(77);
        auto real = [&random](double low, double high) { return std::to_string(random.Rnd(low, high)); };
        auto whole = [&random](int low, int high) { return std::to_string(random.Rand(low, high)); };
        gDB.Query("BEGIN;");
        for (int id = 1; id <= 400; ++id) {
            // Each 17th person has a potential of 0.3, less than the 0.468 lost on one day, which
            // sends him below 0 and to the lower clamp.
            std::map<std::string, std::string> values = {
                {"classification", whole(0, 4)}, {"simulate", whole(0, 1)}, {"position", whole(1, 8)},
                {"potentialF", id % 17 == 0 ? "0.3" : real(-5, 105)}, {"determination", whole(1, 100)},
                {"globalrankF", real(-10, 2000)}};
            for (int n = 1; n <= kAbilityCount; ++n) {
                // Each 13th person has his skills at exactly 100, the edge where any growth must
                // be cut back while a row that doesn't grow stays as it is.
                values[AbilityColumn(n)] = id % 13 == 0 ? "100.0" : real(-2, 103);
                values[CoachingColumn(n)] = whole(-1, 102);
            }
            personfixture::InsertPerson(id, values);
            // The values go in by position: id, energy, a fixed 100, confidence, gambling,
            // alcohol, drugs, injurytype and injurylength. Each third person has exactly 0
            // alcohol, as drinkers and others are treated differently by the day.
            gDB.Query("INSERT INTO personhealth VALUES(" + std::to_string(id) + ", " + real(-5, 110) + ", 100, " +
                      real(0, 10) + ", " + real(-1, 5) + ", " + (id % 3 ? real(0, 10) : "0") + ", " + real(-2, 6) +
                      ", " + whole(0, 3) + ", " + whole(0, 3) + ")");
        }
        gDB.Query("COMMIT;");
        // The reference statements below write this id out as 7, so a change here has to be made
        // in them as well.
        gMyPersonId = 7;
    }

    // Copies the rows as they are now, so it has to be called after the last preparation and
    // before the pass under test. The copy from an earlier call is dropped first.
    static void Snapshot(const std::string& table)
    {
        gDB.Query("DROP TABLE IF EXISTS expected");
        gDB.Query("CREATE TABLE expected AS SELECT * FROM " + table);
    }
    // Turns each reference statement towards the copy by replacing the first mention of the table,
    // as in UPDATE person SET to UPDATE expected SET. Later mentions stay, so the updated table
    // must be named first. Each statement is taken by value, leaving the caller's list unchanged.
    static void RunOnSnapshot(const std::vector<std::string>& statements, const std::string& table)
    {
        for (std::string sql : statements) {
            const size_t at = sql.find(table);
            sql.replace(at, table.size(), "expected");
            ASSERT_EQ(gDB.Query(sql), 0) << sql;
        }
    }
    // Counts the rows of the table that have no equal in the copy. EXCEPT treats NULLs as equal
    // but also 1 and 1.0, which is why the tests with odd values add typeof to their columns.
    static std::string Differences(const std::string& table)
    {
        return Value("SELECT count(*) AS v FROM (SELECT * FROM " + table + " EXCEPT SELECT * FROM expected)");
    }
    // The day's tackling growth as one statement on table, coaching naming the coaching value of a row.
    static std::string TacklingGrowth(const std::string& table, const std::string& coaching)
    {
        // Growth is for players other than the user, while the bounds of 1 and 100 hold for each
        // simulated person. The WHERE clause therefore also lets in persons who don't grow but are
        // out of range, and the CASE keeps growth from them.
        return "UPDATE " + table + " SET tacklingF = min(max((CASE WHEN classification = 0 AND id <> 7 THEN "
               "tacklingF + ((0.00006667 * potentialF)+(0.00006667 * determination)+(0.00006667 * " + coaching +
               "))*20 ELSE tacklingF END), 1), 100) WHERE simulate = 1 AND ((classification = 0 AND id <> 7) OR "
               "tacklingF < 1 OR tacklingF > 100)";
    }
};

TEST_P(PersonUpkeepPassTest, TheHealthPassEqualsItsElevenSteps)
{
    // Rows on the edges of what the day changes: fit at full energy, injured at full energy, fit just below
    // it, a negative injury length, a type without length, drugs below 0; tired with one other change that
    // the day ends (he gains his energy once), tired and plain far below 1, tired with low confidence.
    for (const char* row : {"1001, 100, 100, 50, 0, 0, 0, 0, 0", "1002, 100, 100, 50, 0, 0, 0, 2, 3",
                            "1003, 99.5, 100, 50, 0, 0, 0, 0, 0", "1004, 100, 100, 50, 0, 0, 0, 0, -1",
                            "1005, 100, 100, 50, 0, 0, 0, 1, 0", "1006, 100, 100, 50, 0, 0, -3, 0, 0",
                            "1007, 50, 100, 50, 1, 0, 0, 0, 0", "1008, 50, 100, 50, 0, 2, 0, 0, 0",
                            "1009, 50, 100, 50, 0, 0, 0, 0, 1", "1010, -30, 100, 50, 0, 0, 0, 0, 0",
                            "1011, 60, 100, 4, 0, 0, 0, 0, 0"})
        gDB.Query(std::string("INSERT INTO personhealth VALUES(") + row + ")");
    // Taken once the edge rows are in, so that the steps start from exactly what the pass starts
    // from.
    Snapshot("personhealth");
    UpdatePersonHealthAll();
    // The confidence given to the low ones is random, so it is read from the result of the pass.
    // The copy still holds the values from before and tells who was below 5; any one of them will
    // do, as they share one draw.
    const std::string raised = Value("SELECT confidence AS v FROM personhealth WHERE id IN (SELECT id FROM expected "
                                     "WHERE confidence < 5) LIMIT 1");
    ASSERT_FALSE(raised.empty());
    // The order matters. Alcohol falls before energy reads it: 8 becomes 6, so the gain is 10 -
    // 0.6 = 9.4. Energy is gained before injurylength falls, so a person on his last injured day
    // gains none. The injury type is cleared once the length has reached 0.
    RunOnSnapshot({"UPDATE personhealth SET gambling = (gambling - 1) WHERE gambling > 0",
                   "UPDATE personhealth SET alcohol = alcohol - (alcohol*0.25) WHERE alcohol > 0",
                   "UPDATE personhealth SET alcohol = 0 WHERE alcohol < 2.5",
                   "UPDATE personhealth SET drugs = drugs - 4 WHERE drugs > 0",
                   "UPDATE personhealth SET drugs = 0 WHERE drugs < 0",
                   "UPDATE personhealth SET energy = energy+(10-(alcohol*0.1)) WHERE injurylength < 1",
                   "UPDATE personhealth SET energy = 1 WHERE energy < 1",
                   "UPDATE personhealth SET energy = 100 WHERE energy > 100",
                   "UPDATE personhealth SET injurylength = injurylength-1 WHERE injurylength > 0",
                   "UPDATE personhealth SET injurytype = 0 WHERE injurytype > 0 AND injurylength = 0",
                   "UPDATE personhealth SET confidence = " + raised + " WHERE confidence < 5"},
                  "personhealth");
    EXPECT_EQ(Differences("personhealth"), "0");
}

// Values no day writes, each where the day's sums read it: unknown, words, a word after a number, bytes, the
// infinities, values that round to the edges; each row equal to the day's two statements, value type included.
TEST_P(PersonUpkeepPassTest, TheHealthOfOddRowsEqualsItsStatements)
{
    // energy, confidence, gambling, alcohol, drugs, injurytype, injurylength
    const char* const rows[] = {
        "NULL, 50, 0, 20, 0, 0, 0",      "'tired', 50, 0, 20, 0, 0, 0",  "'tired', 50, 0, 20, 0, 1, 2",
        "X'00', 50, 0, 0, 3, 0, 0",      "1e999, 50, 0, 20, 0, 0, 0",    "-1e999, 50, 0, 1e999, 0, 0, 0",
        "1e999, 50, 0, -1e999, 0, 0, 0", "150, 50, 0, 20, 0, 0, 0",      "-40, 50, 0, 20, 0, 0, 0",
        "60, 50, 0, NULL, 0, 0, 0",      "60, 50, 0, 'beer', 0, 0, 0",   "60, 50, 0, '12abc', 0, 0, 0",
        "60, 50, 0, X'3132', 0, 0, 0",   "60, 50, 0, 3.3, 0, 0, 0",      "60, 50, 0, 3.4, 0, 0, 0",
        "60, 50, 0, 1e308, 0, 0, 0",     "60, 50, 0, -5, 0, 0, 0",       "60, 50, 0, 20, 0, 0, NULL",
        "60, 50, 0, 20, 0, 0, 'long'",   "60, 50, 0, 20, 0, 0, X'01'",   "60, 50, 0, 20, 0, 0, 0.5",
        "60, 50, 0, 20, 0, 2, 1e999",    "60, 50, 0, 20, 0, 1, -1e999",  "60, 50, 3, 0, NULL, 0, 0",
        "60, 50, 0, 0, 'pills', 0, 0",   "60, 50, 0, 0, -2, 0, 0",       "60, NULL, 0, 0, 0, 0, 0",
        "60, 'low', 0, 0, 0, 0, 0",      "100, 50, 'some', 0, 0, 0, 0",  "100, 50, NULL, 0, 0, 0, 0",
        "60, 50, 0, 20, 3, 0, 0",        "60, NULL, 0, 20, 0, 0, 0",     "60, 50, 1, 200, 0, 0, 1",
        "100, 4, 0, 0, 0, 0, 0",         "99, 50, 2, 0, 0, 0, 0",
    };
    // A world saved with the index of an earlier day's form.
    gDB.Query("CREATE INDEX personhealth_care ON personhealth (id) WHERE (alcohol <> 0 OR drugs <> 0) IS NOT FALSE");
    int id = 5001;
    for (const char* row : rows) {
        const std::string values = row;
        const size_t energy = values.find(',');
        // The rows are written without the fixed second value, so each is cut at its first comma
        // and 100 is put in after the energy: "60, 50, ..." becomes "id, 60, 100, 50, ...".
        gDB.Query("INSERT INTO personhealth VALUES(" + std::to_string(id++) + ", " + values.substr(0, energy) +
                  ", 100" + values.substr(energy) + ")");
    }
    Snapshot("personhealth");
    UpdatePersonHealthAll();
    // After the loop id is one past the last row, so id - 2 is the last but one, the row with a
    // confidence of 4. That row must keep its place at the end of the list, since the raised value
    // is read from it.
    const std::string raised = Value("SELECT confidence AS v FROM personhealth WHERE id = " + std::to_string(id - 2));
    ASSERT_FALSE(raised.empty());
    // Says whether a row needs more than the simple treatment. With NULL in one of the columns it
    // can be unknown, and IS NOT FALSE below counts unknown as yes. The first statement needs each
    // of its conditions to be true, so no row is changed by both.
    const std::string other = "(alcohol <> 0 OR drugs <> 0 OR injurylength > 0 OR injurytype > 0 OR confidence < 5)";
    // The fall and the drop to 0 in one expression: 3.3 becomes 2.475 and so 0, while 3.4 becomes
    // 2.55 and stays. A negative value becomes 0 and NULL stays NULL. Text such as '12abc' counts
    // as 12 and gives 9.
    const std::string alcohol = "(CASE WHEN alcohol > 0 THEN (CASE WHEN alcohol - (alcohol*0.25) < 2.5 THEN 0 ELSE "
                                "alcohol - (alcohol*0.25) END) WHEN alcohol <= 0 THEN 0 ELSE alcohol END)";
    const std::string drugs = "(CASE WHEN drugs > 0 THEN drugs - 4 ELSE drugs END)";
    // The length after the day. The injury type is cleared when this equals 0 exactly, so 0.5,
    // which becomes -0.5, doesn't clear it.
    const std::string length = "(CASE WHEN injurylength > 0 THEN injurylength-1 ELSE injurylength END)";
    // Within one UPDATE the right-hand sides read the row as it was before. The energy gain must
    // therefore spell out the new alcohol as an expression instead of naming the column, while
    // injurylength < 1 rightly tests the old length.
    RunOnSnapshot({"UPDATE personhealth SET gambling = CASE WHEN gambling > 0 THEN (gambling - 1) ELSE gambling END, "
                   "energy = min(max(energy + 10, 1), 100) WHERE (energy <> 100 OR gambling > 0) AND alcohol = 0 AND "
                   "drugs = 0 AND injurylength <= 0 AND injurytype <= 0 AND confidence >= 5",
                   "UPDATE personhealth SET gambling = CASE WHEN gambling > 0 THEN (gambling - 1) ELSE gambling END, "
                   "alcohol = " + alcohol + ", drugs = CASE WHEN " + drugs + " < 0 THEN 0 ELSE " + drugs + " END, "
                   "energy = min(max((CASE WHEN injurylength < 1 THEN energy+(10-(" + alcohol + "*0.1)) ELSE energy "
                   "END), 1), 100), injurylength = " + length + ", injurytype = CASE WHEN injurytype > 0 AND " +
                   length + " = 0 THEN 0 ELSE injurytype END, confidence = CASE WHEN confidence < 5 THEN " + raised +
                   " ELSE confidence END WHERE " + other + " IS NOT FALSE AND (gambling > 0 OR " + other +
                   " OR energy <> 100)"},
                  "personhealth");
    // Each column is listed with its typeof, so a whole number where the statement gives a real
    // counts as a difference.
    std::string typed = "SELECT id";
    for (const char* column : {"energy", "confidence", "gambling", "alcohol", "drugs", "injurytype", "injurylength"})
        typed += std::string(", typeof(") + column + "), " + column;
    typed += " FROM ";
    EXPECT_EQ(Value("SELECT count(*) AS v FROM (" + typed + "personhealth EXCEPT " + typed + "expected)"), "0");
    // The comparison before looks at rows that are there, so the count makes sure that none of the
    // odd rows has gone missing.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth WHERE id > 5000"), std::to_string(std::size(rows)));
    // Indexes that SQLite makes by itself have no sql text and are left out. What remains is the
    // table and personhealth_ailing, so the older personhealth_care must have been dropped.
    EXPECT_EQ(Value("SELECT group_concat(name) AS v FROM sqlite_master WHERE tbl_name = 'personhealth' AND sql IS NOT NULL"),
              "personhealth,personhealth_ailing");
}

TEST_P(PersonUpkeepPassTest, TheGrowthPassEqualsItsThreeSteps)
{
    // Runs one skill near the start of the cycle and one near its end. The copy is taken anew in
    // each round, because the first round has changed the rows.
    for (const char* stem : {"tackling", "weakfoot"}) {
        Snapshot("person");
        SetGameDayOfCycle(std::string(stem) == "tackling" ? 1 : 17);
        UpdateSkillDevelopmentAll();
        const std::string column = std::string(stem) + "F";
        // The user is left out of the growth but not of the two bounds, which apply to each
        // simulated person.
        RunOnSnapshot({"UPDATE person SET " + column + " = " + column + " + ((0.00006667 * potentialF)+(0.00006667 * "
                       "determination)+(0.00006667 * " + stem + "))*20 WHERE simulate = 1 AND classification = 0 AND "
                       "id <> 7",
                       "UPDATE person SET " + column + " = 1 WHERE simulate = 1 AND " + column + " < 1",
                       "UPDATE person SET " + column + " = 100 WHERE simulate = 1 AND " + column + " > 100"},
                      "person");
        EXPECT_EQ(Differences("person"), "0") << stem;
    }
    Snapshot("person");
    SetGameDayOfCycle(0);
    UpdateSkillDevelopmentAll();
    // The loss is for players, simulated or not and the user included. The bounds after it have no
    // condition on classification, so out-of-range potentials of other persons are corrected as
    // well.
    RunOnSnapshot({"UPDATE person SET potentialF = potentialF - 0.468 WHERE classification = 0 AND potentialF > 0",
                   "UPDATE person SET potentialF = 0 WHERE potentialF < 0",
                   "UPDATE person SET potentialF = 100 WHERE potentialF > 100"},
                  "person");
    EXPECT_EQ(Differences("person"), "0");
}

// Rows whose values are not plain numbers, or whose growth leaves the doubles, come out as the one SQL
// statement of the growth makes them: values and their types.
TEST_P(PersonUpkeepPassTest, TheGrowthOfOddRowsEqualsItsStatement)
{
    const bool split = GetParam();
    // A NULL in determination or tackling makes the whole sum NULL, and min and max pass it on, so
    // tacklingF ends as NULL. A player's 'abc' counts as 0 and ends at 1, whereas with
    // classification 2 it stays text, which sorts above numbers, and ends at 100.
    const std::vector<std::map<std::string, std::string>> rows = {
        {{"determination", "NULL"}},
        {{"determination", "40.5"}},
        {{"determination", "9223372036854775807"}},
        {{"potentialF", "'high'"}},
        {{"potentialF", "1e308"}},
        {{"tacklingF", "'abc'"}},
        {{"tacklingF", "'abc'"}, {"classification", "2"}},
        {{"tacklingF", "1e999"}},
        {{"tacklingF", "-1e999"}, {"classification", "1"}},
        {{"tacklingF", "NULL"}},
        {{"tacklingF", "X'00'"}},
        {{"tackling", "NULL"}},
        {{"tackling", "'keen'"}},
        {{"tackling", "12.25"}},
        {{"classification", "'coach'"}},
        {{"classification", "0.5"}},
        {{"tacklingF", "0.25"}, {"potentialF", "0"}, {"determination", "0"}, {"tackling", "0"}},
        {{"tacklingF", "99.99"}, {"potentialF", "100"}, {"determination", "100"}, {"tackling", "100"}},
    };
    int id = 3001;
    for (const auto& values : rows) personfixture::InsertPerson(id++, values);
    // A plain player with an id far above the world's.
    personfixture::InsertPerson(5000000);
    // A skill row without its core row, in the split form only.
    if (split) gDB.Query("INSERT INTO personskill (id, classification, simulate, tacklingF, potentialF, determination) "
                         "VALUES(3100, 0, 1, 50.0, 50.0, 50)");
    const std::string table = split ? "personskill" : "person";
    Snapshot(table);
    SetGameDayOfCycle(1);
    UpdateSkillDevelopmentAll();
    // In the split form the coaching value lies in personcore and is fetched for each row of the
    // copy. The skill row without a core row gets NULL from this, and with it a NULL skill.
    const std::string coaching = split ? "(SELECT tackling FROM personcore WHERE personcore.id = expected.id)" : "tackling";
    RunOnSnapshot({TacklingGrowth(table, coaching)}, table);
    // quote writes a value as an SQL literal, so text, bytes and numbers that look alike are still
    // told apart.
    const std::string typed = "SELECT id, tacklingF, typeof(tacklingF), quote(tacklingF) FROM ";
    EXPECT_EQ(Value("SELECT count(*) AS v FROM (" + typed + table + " EXCEPT " + typed + "expected)"), "0");
    // Eighteen listed rows and the one with the very high id make 19; the split form adds the
    // skill row that has no core row.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM " + table + " WHERE id > 3000"), split ? "20" : "19");
}

// The coaching values a growth day reads are those of that day: rows changed, added or removed since the
// last growth day, one by one or so many that the whole table is read again.
TEST_P(PersonUpkeepPassTest, EachGrowthDayReadsTheCoachingValuesOfThatDay)
{
    const bool split = GetParam();
    const std::string core = split ? "personcore" : "person";
    // Each inner list is what happens between two growth days. The eleven equal updates each
    // rewrite the whole table, turning 57 into 58 and 100 into 1, and the empty list stands for a
    // day without changes.
    const std::vector<std::vector<std::string>> changes = {
        {"UPDATE " + core + " SET tackling = 1 WHERE id % 5 = 0", "UPDATE " + core + " SET tackling = 12.5 WHERE id = 11"},
        {"INSERT INTO person (id, classification, simulate, tacklingF, potentialF, determination, tackling) "
         "VALUES(4001, 0, 1, 40.0, 60.0, 70, 90)"},
        {"DELETE FROM " + core + " WHERE id = 22", "UPDATE " + core + " SET tackling = NULL WHERE id = 23"},
        std::vector<std::string>(11, "UPDATE " + core + " SET tackling = tackling % 100 + 1"),
        {},
    };
    int year = 2010;
    // Runs one growth day and compares it with the statement on a copy taken just before. Each
    // call moves on to a year of its own, so the growth days don't share a date.
    const auto growthDay = [&year](const std::string& label) {
        const std::string table = persontables::SkillTable();
        // A temporary copy leaves the main schema as it was, as a day does.
        gDB.Query("DROP TABLE IF EXISTS temp.expected");
        // SQLite looks for an unqualified name among the temporary tables first, so the statements
        // that write to expected reach this copy.
        gDB.Query("CREATE TEMP TABLE expected AS SELECT * FROM " + table);
        SetGameDayOfCycle(1, year++);
        UpdateSkillDevelopmentAll();
        // The form is asked for on each call instead of being taken from split, because the tables
        // are joined and split again later in the test.
        const std::string coaching = persontables::IsSplit()
                                         ? "(SELECT tackling FROM personcore WHERE personcore.id = expected.id)"
                                         : "tackling";
        RunOnSnapshot({TacklingGrowth(table, coaching)}, table);
        const std::string typed = "SELECT id, typeof(tacklingF), quote(tacklingF) FROM ";
        EXPECT_EQ(Value("SELECT count(*) AS v FROM (" + typed + table + " EXCEPT " + typed + "expected)"), "0")
            << label;
    };
    // A first growth day before any change, so that the changes below fall between two growth days
    // and not before the first.
    SetGameDayOfCycle(1);
    UpdateSkillDevelopmentAll();
    for (const std::vector<std::string>& step : changes) {
        for (const std::string& sql : step) ASSERT_EQ(gDB.Query(sql), 0) << sql;
        growthDay(step.empty() ? "nothing changed" : step.front());
    }
    // A day taken back after its growth read the values it changed.
    gDB.Query("BEGIN;");
    ASSERT_EQ(gDB.Query("UPDATE " + core + " SET tackling = 77 WHERE id % 4 = 0"), 0);
    SetGameDayOfCycle(1, year++);
    // This growth day reads the 77s while the transaction is open. The rollback takes back both
    // the 77s and the growth, and the next growth day must use the coaching values from before.
    UpdateSkillDevelopmentAll();
    gDB.Query("ROLLBACK;");
    growthDay("after a day taken back");
    // The rest is about joining and splitting the tables, which needs the split form to begin
    // with.
    if (!split) return;
    // Joined whole and split again, as an older save is: the new core table is followed as the old one was.
    ASSERT_TRUE(persontables::JoinPersonTables(gDB));
    // Written while the table is whole, so the new split has to carry these values into
    // personcore.
    ASSERT_EQ(gDB.Query("UPDATE person SET tackling = 2 WHERE id % 7 = 0"), 0);
    ASSERT_TRUE(persontables::SplitPersonTable(gDB));
    growthDay("split again");
    // Changes the new core table directly, to show that writes to it are noticed after the second
    // split.
    ASSERT_EQ(gDB.Query("UPDATE personcore SET tackling = 3 WHERE id % 3 = 0"), 0);
    growthDay("split again, rows changed");
}

TEST_P(PersonUpkeepPassTest, TheRankPassEqualsItsThreeSteps)
{
    gDB.Query("UPDATE personstatscareer SET goals = 0");
    InsertSideRows(7);
    gDB.Query("UPDATE personstatscareer SET goals = 13, passes = 400, tackles = 9 WHERE id = 7");
    // With classification 1 the user gets the sum, the bonus and the goalkeeper's factor. With 3
    // he is outside the ranking, yet the bonus is still added to the rank he already has.
    for (int classification : {1, 3}) {
        gDB.Query("UPDATE person SET classification = " + std::to_string(classification) + ", position = 1 WHERE id = 7");
        Snapshot("person");
        gGameDate.Set_DateSerial(2009, 8, 1);
        UpdateGlobalRankAll(1);
        // August 2009 counts as the second season, and the divisions are whole: 13 / 2 = 6 goals *
        // 8 = 48, 400 / 2 / 15 = 13 and 9 / 2 = 4 tackles * 2 = 8. The factor of 0.9 comes last
        // and so covers the bonus.
        RunOnSnapshot({"UPDATE person SET globalrankF = ((tacklingF*2) + (shootingF*2) + (passingF*2) + headingF + "
                       "crossingF + (dribblingF*2) + setpieceF + weakfootF + flairF + controlF + (paceF*1.5) + "
                       "accelerationF + strengthF + staminaF + positioningF + visionF + (potentialF*2.5) + "
                       "determination) WHERE classification < 2",
                       "UPDATE person SET globalrankF = globalrankF + 48 + 13 + 8 WHERE id = 7",
                       "UPDATE person SET globalrankF = globalrankF * 0.9 WHERE classification < 2 AND position = 1"},
                      "person");
        EXPECT_EQ(Differences("person"), "0") << classification;
    }
}

TEST_P(PersonUpkeepPassTest, TheNewWorldPassEqualsItsClamps)
{
    Snapshot("person");
    ValidateSkillsAll();
    // The first two steps also set the rank and potential of classifications above 1 to 0,
    // whatever they held. The order among the clamps has no effect, as each one works on a single
    // column.
    std::vector<std::string> steps = {
        "UPDATE person SET globalrankF = 0 WHERE globalrankF < 0 OR classification > 1",
        "UPDATE person SET potentialF = 0 WHERE potentialF < 0 OR classification > 1",
        "UPDATE person SET potentialF = 100 WHERE potentialF > 100"};
    const char* stems[16] = {"tackling", "shooting", "passing",  "dribbling", "heading", "crossing",
                             "setpiece", "control",  "pace",     "acceleration", "strength", "stamina",
                             "positioning", "vision", "flair", "weakfoot"};
    // The bare names are the coaching values and the names with F the person's own skills. Two
    // suffixes, sixteen names and two bounds add 64 steps to the three above.
    for (const char* suffix : {"", "F"}) {
        for (const char* stem : stems) {
            const std::string column = std::string(stem) + suffix;
            steps.push_back("UPDATE person SET " + column + " = 1 WHERE " + column + " < 1");
        }
        for (const char* stem : stems) {
            const std::string column = std::string(stem) + suffix;
            steps.push_back("UPDATE person SET " + column + " = 100 WHERE " + column + " > 100");
        }
    }
    RunOnSnapshot(steps, "person");
    EXPECT_EQ(Differences("person"), "0");
}

INSTANTIATE_TEST_SUITE_P(PersonTables, PersonUpkeepPassTest, ::testing::Bool(), FormName);

} // namespace
