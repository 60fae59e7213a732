// Persons: building them from their rows in every load mode, writing them back, their side tables.
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "PersonTestBase.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"

using namespace personfixture;

namespace {

// Checks the way of a person between the database and memory. A test stores rows with InsertPerson
// and InsertSideRows, loads them through SelectPerson or the person's own Select methods, and
// compares fields; or it changes fields, calls an Update method and reads the rows back with Value
// and Number. The second argument of SelectPerson picks one person, a club's squad or a nation's
// pool, and the third a quick load. Loaded persons are shared through gPersonList, which a new
// SelectPerson call replaces.
class PersonTest : public TPersonWorldTest {};

TEST_F(PersonTest, ASquadLoadListsLoanedInPlayersAndLeavesOutLoanedOutPlayersAndManagers)
{
    InsertPerson(1, {{"club", "1001"}});
    // Belongs to the club but plays elsewhere, while person 3 is the opposite case. The squad goes
    // by where a player plays now.
    InsertPerson(2, {{"club", "1001"}, {"onloanto", "1002"}});
    InsertPerson(3, {{"club", "1002"}, {"onloanto", "1001"}});
    // Classification 2 is a manager and is left out; classification 1 below still belongs to the
    // squad.
    InsertPerson(4, {{"club", "1001"}, {"classification", "2"}});
    InsertPerson(5, {{"club", "1001"}, {"classification", "1"}});
    for (int id = 1; id <= 5; ++id) InsertSideRows(id);

    // A squad load returns no person, even when it succeeds. The result is in gPersonList.
    EXPECT_EQ(SelectPerson(1001, 1, 0), nullptr);
    std::vector<int> ids;
    for (const TPersonPtr& person : gPersonList) ids.push_back(person->m_Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 5}));
    // Every member of the squad brings his side tables.
    for (const TPersonPtr& person : gPersonList) EXPECT_EQ(person->m_Wage, 1000);
}

TEST_F(PersonTest, OnePersonLoadsWithHisSideTablesAndAnUnknownIdLoadsNobody)
{
    // Two values are changed on loading: the potential loses its fraction, 67.8 to 67, and the
    // negative squad number becomes 0.
    InsertPerson(7, {{"firstname", "Jo"}, {"potentialF", "67.8"}, {"squadno", "-3"}, {"dobyear", "1990"}});
    InsertSideRows(7, 77.5f, 42.0f);
    gDB.Query("UPDATE personstatscareer SET goals = 12, form4 = 8 WHERE id = 7");

    TPersonPtr person = SelectPerson(7, 0, 0);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->m_FirstName, "Jo");
    EXPECT_FLOAT_EQ(person->m_AbPotentialF, 67.0f);
    EXPECT_EQ(person->m_SquadNumber, 0);
    EXPECT_EQ(person->m_DateOfBirth.Year, 1990);
    EXPECT_FLOAT_EQ(person->m_EnergyF, 77.5f);
    EXPECT_FLOAT_EQ(person->m_Confidence, 42.0f);
    // Career figures are kept in set 4 of the statistics arrays, so form4 of the career row lands
    // in m_Form[4][4].
    EXPECT_EQ(person->m_Goals[4], 12);
    EXPECT_EQ(person->m_Form[4][4], 8);
    // Drawn anew on loading, so just the range can be checked.
    EXPECT_GE(person->m_RandNo, 1);
    EXPECT_LE(person->m_RandNo, 1000);
    ASSERT_EQ(gPersonList.size(), 1u);

    EXPECT_EQ(SelectPerson(99, 0, 0), nullptr);
    // A load that finds nobody still empties the list; the person loaded before must not remain in
    // it.
    EXPECT_TRUE(gPersonList.empty());
    // The id exists, but this mode does not look it up as a person.
    EXPECT_EQ(SelectPerson(7, 3, 0), nullptr);
    EXPECT_TRUE(gPersonList.empty());
}

TEST_F(PersonTest, ANationPoolHoldsItsBest250PlayersBestFirst)
{
    // One transaction around the inserts spares SQLite a separate commit for each of them.
    gDB.Query("BEGIN;");
    for (int id = 1; id <= 260; ++id)
        InsertPerson(id, {{"nationality", "7"}, {"globalrankF", std::to_string(id * 3) + ".0"}});
    // A manager with the highest rank of all, who would lead the list if the pool did not leave
    // managers out.
    InsertPerson(300, {{"nationality", "7"}, {"classification", "2"}, {"globalrankF", "5000.0"}});
    gDB.Query("COMMIT;");

    EXPECT_EQ(SelectPerson(7, 2, 0), nullptr);
    ASSERT_EQ(gPersonList.size(), 250u);
    EXPECT_EQ(gPersonList.front()->m_Id, 260);
    // Of 260 players the best 250 are ids 260 down to 11; the ten lowest ranks drop out.
    EXPECT_EQ(gPersonList.back()->m_Id, 11);
}

TEST_F(PersonTest, AQuickLoadBuildsLightRecordsFromTheMatchDayCopy)
{
    InsertPerson(1, {{"squadstatus", "2"}, {"shootingF", "71.5"}, {"preferredformation", "2454600"}});
    // The copy is taken after the insert, as it does not follow later changes to the person table.
    // It has no name columns, which is why the first name stays empty below.
    gDB.Query("CREATE TEMPORARY TABLE tempperson2 AS SELECT id, classification, club, foot, position, "
              "secondposition, side, consistency, aggression, determination, ego, flamboyance, intelligence, "
              "squadstatus, onloanto, tacklingF, shootingF, passingF, headingF, crossingF, dribblingF, setpieceF, "
              "weakfootF, flairF, controlF, paceF, accelerationF, strengthF, staminaF, positioningF, visionF, "
              "selectionno, globalrankF, freekickorder, cornerorder, penaltyorder, preferredformation FROM person");
    // The last argument makes the squad load read the copy and mark its persons as quick records.
    SelectPerson(1001, 1, 1);
    ASSERT_EQ(gPersonList.size(), 1u);
    const TPerson& person = *gPersonList.front();
    EXPECT_EQ(person.m_QuickPlayer, 1);
    EXPECT_EQ(person.m_SquadStatus, 2);
    EXPECT_FLOAT_EQ(person.m_AbShootingF, 71.5f);
    EXPECT_EQ(person.m_PreferredFormation, 2454600);
    EXPECT_TRUE(person.m_FirstName.empty());
    // No side tables: the health stays as built.
    EXPECT_FLOAT_EQ(person.m_EnergyF, 50.0f);
}

// An apostrophe ends a text literal in SQL, so each name has to be escaped or bound on its way to
// the table. A quote at the start and end of a name is the hardest case.
TEST_F(PersonTest, NamesWithApostrophesAreWrittenBackIntact)
{
    InsertPerson(1);
    InsertSideRows(1);
    TPersonPtr person = SelectPerson(1, 0, 0);
    person->m_FirstName = "D'Arcy";
    person->m_LastName = "O'Neil";
    person->m_KnownName = "'Tiny'";
    person->m_PlaceOfBirth = "St John's";
    // These fractions are exact in binary, so float and double agree and the values can be
    // compared without tolerance.
    person->m_AbPaceF = 81.25f;
    person->m_AbWeakFootF = 12.5f;
    // The coaching value goes to the column vision; the playing ability has its own column,
    // visionF.
    person->m_CoachAbVision = 77;
    person->UpdateDatabase(1);
    // Any escaping must happen on a copy: after the write the person still carries his name with a
    // single apostrophe.
    EXPECT_EQ(person->m_LastName, "O'Neil");

    EXPECT_EQ(Value("SELECT firstname || '/' || lastname || '/' || knownname || '/' || placeofbirth AS v FROM person"),
              "D'Arcy/O'Neil/'Tiny'/St John's");
    EXPECT_DOUBLE_EQ(Number("SELECT paceF AS v FROM person"), 81.25);
    EXPECT_DOUBLE_EQ(Number("SELECT weakfootF AS v FROM person"), 12.5);
    EXPECT_DOUBLE_EQ(Number("SELECT vision AS v FROM person"), 77);
    // Whatever transaction the write opened has been closed again.
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

TEST_F(PersonTest, LoadingRepairsAnOddEyeColourInMemoryOnly)
{
    // A 5 is replaced by 11 while loading. The row keeps the 5, since loading does not write this
    // repair back.
    InsertPerson(1, {{"eyecol", "5"}});
    TPersonPtr person = SelectPerson(1, 0, 0);
    EXPECT_EQ(person->m_EyeCol, 11);
    EXPECT_EQ(Value("SELECT eyecol AS v FROM person"), "5");
}

TEST_F(PersonTest, AMissingAbilityIsDrawnAndWrittenBackAtOnceButNeverForADummy)
{
    // An ability of 0 counts as missing. The draw is stored during the load, so the next load
    // finds the same value and does not draw again.
    InsertPerson(1, {{"tacklingF", "0.0"}});
    TPersonPtr person = SelectPerson(1, 0, 0);
    EXPECT_GE(person->m_AbTacklingF, 1.0f);
    EXPECT_LE(person->m_AbTacklingF, 100.0f);
    EXPECT_DOUBLE_EQ(Number("SELECT tacklingF AS v FROM person"), person->m_AbTacklingF);

    // SQLite counts the rows changed since the connection was opened, so an equal count later
    // means the dummy wrote nothing.
    const int changes = sqlite3_total_changes(gDB.db);
    TPersonPtr dummy = TPerson::CreateDummy(3);
    for (int n = 1; n <= kAbilityCount; ++n) {
        EXPECT_GE(dummy->Ability(n), 1.0f);
        EXPECT_LE(dummy->Ability(n), 100.0f);
    }
    // A dummy has no row and is not put into the list, which still holds just the person loaded
    // above.
    EXPECT_EQ(dummy->m_Id, 0);
    EXPECT_EQ(sqlite3_total_changes(gDB.db), changes);
    EXPECT_EQ(gPersonList.size(), 1u);
}

TEST_F(PersonTest, AQuickRecordIsNeverWritten)
{
    TPersonQuickValues values;
    values.id = 1;
    for (float& ability : values.abilities) ability = 40.0f;
    TPersonPtr person = TPerson::CreateQuick(values);
    // Leaves a known text in last_query. If the update ran any statement through the same object,
    // the text would be another one.
    gDB.Query("SELECT 1");
    const std::string lastQuery = gDB.last_query;
    person->UpdateDatabase(1);
    EXPECT_EQ(gDB.last_query, lastQuery);
    // Unlike a dummy, a quick record is added to the list when it is created.
    EXPECT_EQ(gPersonList.size(), 1u);
}

TEST_F(PersonTest, StatisticsLoadTheirKindWithTheCareerRowAndWriteOnlyTheirKind)
{
    InsertPerson(1);
    InsertSideRows(1);
    // The order gives the set numbers: league 0, cup 1, continent 2, international 3, career 4.
    // With goals of 10 plus that number, a figure in the wrong set is seen at once.
    const char* tables[] = {"personstatsleague", "personstatscup", "personstatscontinent", "personstatsinternational",
                            "personstatscareer"};
    for (int i = 0; i < 5; ++i)
        gDB.Query(std::string("UPDATE ") + tables[i] + " SET goals = " + std::to_string(10 + i) + " WHERE id = 1");
    gDB.Query("UPDATE personstatsinternational SET selected = 2454700 WHERE id = 1");

    struct TCase { int kind; std::array<int, 5> goals; int selected; };
    // Kind 0 reads all five sets. Kind 2 brings the career along with its own set, but kind 3 does
    // not. The selection day stands in the international row, so it arrives with kinds 0 and 3 and
    // stays 0 otherwise.
    const TCase cases[] = {
        {0, {10, 11, 12, 13, 14}, 2454700},
        {2, {0, 0, 12, 0, 14}, 0},
        {3, {0, 0, 0, 13, 0}, 2454700},
        {4, {0, 0, 0, 0, 14}, 0},
    };
    for (const TCase& c : cases) {
        // A new person for each case, so sets that are not read show 0 and nothing from the case
        // before.
        TPerson person;
        person.m_Id = 1;
        person.SelectPersonStats(c.kind);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(person.m_Goals[i], c.goals[i]) << "kind " << c.kind << " set " << i;
        EXPECT_EQ(person.m_InternationalSelection, c.selected) << "kind " << c.kind;
    }

    TPerson person;
    person.m_Id = 1;
    // All five sets now differ from their rows. Since the league and career rows keep 10 and 14,
    // the update wrote no set but the one asked for.
    person.m_Goals.fill(50);
    person.m_Form[2] = {1, 2, 3, 4, 9};
    person.UpdateStats(1, 2);
    EXPECT_EQ(Value("SELECT goals || ':' || form4 AS v FROM personstatscontinent"), "50:9");
    EXPECT_EQ(Value("SELECT goals AS v FROM personstatscareer"), "14");
    EXPECT_EQ(Value("SELECT goals AS v FROM personstatsleague"), "10");
}

// Every side-table column reaches its own field, also from a table that lacks one of them.
TEST_F(PersonTest, SideTableColumnsReachTheirOwnFields)
{
    InsertPerson(1);
    InsertSideRows(1);
    gDB.Query("UPDATE personhealth SET energy = 1.5, freetime = 2.5, confidence = 3.5, gambling = 4.5, "
              "alcohol = 5.5, drugs = 6.5, injurytype = 7, injurylength = 8");
    const char* stats[] = {"started", "sub", "goals", "hattricks", "tackles", "passes", "shots",
                           "assists", "motm", "reds", "yellows", "currentban", "currentyellows", "averagerating",
                           "form0", "form1", "form2", "form3", "form4"};
    std::string set;
    // Each column gets its own number from 1 to 19, so two swapped columns cannot pass.
    for (size_t c = 0; c < std::size(stats); ++c)
        set += (c ? ", " : "") + std::string(stats[c]) + " = " + std::to_string(c + 1);
    gDB.Query("UPDATE personstatsinternational SET " + set + ", selected = 99");
    gDB.Query("UPDATE personstatsleague SET " + set);
    // Removes the ninth column. Columns read by position would all shift by one from here, reds
    // appearing as motm; read by name, only the missing one stays at 0.
    gDB.Query("ALTER TABLE personstatsleague DROP COLUMN motm");

    for (int round = 0; round < 2; ++round) {  // the second from the statements prepared by the first
        TPerson person;
        person.m_Id = 1;
        person.SelectPersonHealth();
        person.SelectPersonStats(0);
        EXPECT_EQ(std::vector<float>({person.m_EnergyF, person.m_FreeTime, person.m_Confidence, person.m_Gambling,
                                      person.m_Alcohol, person.m_Drugs}),
                  std::vector<float>({1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}));
        // Puts both figures into one number: type 7 and length 8 give 78.
        EXPECT_EQ(person.m_InjuryType * 10 + person.m_InjuryLength, 78);
        // The league table lacks motm and the international one has it, so the same reading code
        // is checked against both shapes.
        for (int kind : {0, 3}) {
            const std::vector<int> read = {
                person.m_AppStarted[kind], person.m_AppOnAsSub[kind], person.m_Goals[kind], person.m_Hattricks[kind],
                person.m_Tackles[kind], person.m_Passes[kind], person.m_Shots[kind], person.m_Assists[kind],
                person.m_MOTM[kind], person.m_Reds[kind], person.m_Yellows[kind], person.m_CurrentBan[kind],
                person.m_CurrentYellows[kind], person.m_AverageRating[kind], person.m_Form[kind][0],
                person.m_Form[kind][1], person.m_Form[kind][2], person.m_Form[kind][3], person.m_Form[kind][4]};
            std::vector<int> expected;
            // The ninth value is expected as 0 for the league set, and the later ones keep their
            // own numbers.
            for (int c = 1; c <= 19; ++c) expected.push_back(kind == 0 && c == 9 ? 0 : c);
            EXPECT_EQ(read, expected) << "kind " << kind;
        }
        EXPECT_EQ(person.m_InternationalSelection, 99);
    }
}

// A squad's side tables read in one statement a table give every person what his own reads give: persons
// listed twice, without rows and without an id included, for every kind of statistics load.
TEST_F(PersonTest, ASquadsSideTablesReadTogetherGiveWhatEachPersonsOwnReadsGive)
{
    for (int id = 1; id <= 4; ++id) {
        InsertPerson(id);
        // Person 3 gets no side rows, so for him both ways of reading must leave the fields as
        // built.
        if (id != 3) InsertSideRows(id, 50.0f + static_cast<float>(id), 10.0f * static_cast<float>(id));
    }
    const char* tables[] = {"personstatsleague", "personstatscup", "personstatscontinent", "personstatsinternational",
                            "personstatscareer"};
    // Figures depend on person and table: person 2 has 20 league goals and 24 career goals. A row
    // given to the wrong person or set changes the text.
    for (int i = 0; i < 5; ++i)
        gDB.Query(std::string("UPDATE ") + tables[i] + " SET goals = id * 10 + " + std::to_string(i) +
                  ", form4 = id + " + std::to_string(i) + ", currentban = " + std::to_string(i));
    gDB.Query("UPDATE personstatsinternational SET selected = 2454700 + id");
    gDB.Query("UPDATE personhealth SET injurylength = id, injurytype = 2");
    const auto fields = [](const TPerson& p) {
        std::string text = std::to_string(p.m_EnergyF) + "/" + std::to_string(p.m_Confidence) + "/" +
                           std::to_string(p.m_InjuryType) + std::to_string(p.m_InjuryLength) + "/" +
                           std::to_string(p.m_InternationalSelection);
        for (int i = 0; i < 5; ++i)
            text += "/" + std::to_string(p.m_Goals[i]) + ":" + std::to_string(p.m_Form[i][4]) + ":" +
                    std::to_string(p.m_CurrentBan[i]);
        return text;
    };
    // Person 2 is listed twice and must be filled both times; 0 stands for a person without an id.
    const std::vector<int> ids = {2, 1, 3, 0, 2, 4};
    for (int kind = 0; kind <= 4; ++kind) {
        // Both vectors get their full size at once because the list holds pointers into the second
        // one, which growing it would break.
        std::vector<TPerson> own(ids.size()), together(ids.size());
        std::vector<TPerson*> list;
        for (size_t n = 0; n < ids.size(); ++n) {
            own[n].m_Id = together[n].m_Id = ids[n];
            own[n].SelectPersonHealth();
            own[n].SelectPersonStats(kind);
            list.push_back(&together[n]);
        }
        SelectSquadHealthAndStats(list, kind);
        for (size_t n = 0; n < ids.size(); ++n)
            EXPECT_EQ(fields(together[n]), fields(own[n])) << "kind " << kind << ", id " << ids[n];
        // Guards against an empty success: if neither way read anything, the comparisons above
        // would still hold.
        EXPECT_NE(fields(own[0]), fields(TPerson())) << kind;
    }
}

// The line-up write leaves a row alone only when it already holds the four whole numbers.
TEST_F(PersonTest, TheLineUpWriteStoresEveryFigureThatDiffers)
{
    InsertPerson(1);
    struct TCase {
        const char* stored;  // selectionno, freekickorder, cornerorder, penaltyorder
        std::array<int, 4> written;
        const char* expected;
    };
    // The second and third cases differ in one figure each. A stored 3.5 must not pass for 3 by
    // being cut to a whole number, and a NULL must not slip through, since comparing it with <>
    // gives NULL and not true in SQL.
    const TCase cases[] = {
        {"3, 1, 2, 4", {3, 1, 2, 4}, "integer3 1 2 4"},
        {"3, 1, 2, 4", {3, 1, 2, 5}, "integer3 1 2 5"},
        {"3, 1, 2, 4", {3, 9, 2, 4}, "integer3 9 2 4"},
        {"3.5, 1, 2, 4", {3, 1, 2, 4}, "integer3 1 2 4"},
        {"'x', 1, 2, 4", {3, 1, 2, 4}, "integer3 1 2 4"},
        {"NULL, 1, 2, 4", {3, 1, 2, 4}, "integer3 1 2 4"},
    };
    for (const TCase& c : cases) {
        gDB.Query(std::string("UPDATE person SET (selectionno, freekickorder, cornerorder, penaltyorder) = (") +
                  c.stored + ")");
        TPerson person;
        person.m_Id = 1;
        person.m_SelectionNo = c.written[0];
        person.m_FreeKickOrder = c.written[1];
        person.m_CornerOrder = c.written[2];
        person.m_PenaltyOrder = c.written[3];
        // Needs only the id and the four figures, so no load comes first.
        person.UpdateSelectionNo(1);
        // The type is part of the text because a stored real 3.0 would equal 3 in a plain
        // comparison.
        EXPECT_EQ(Value("SELECT typeof(selectionno) || selectionno || ' ' || freekickorder || ' ' || cornerorder || "
                        "' ' || penaltyorder AS v FROM person"),
                  c.expected)
            << c.stored;
    }
}

TEST_F(PersonTest, HealthContractAndSelectionAreWrittenToTheirRows)
{
    InsertPerson(1);
    InsertSideRows(1);
    TPersonPtr person = SelectPerson(1, 0, 0);
    person->m_EnergyF = 33.5f;
    person->m_InjuryLength = 4;
    person->m_Wage = 4500;
    person->m_TransferListed = 2;
    person->m_SelectionNo = 3;
    person->m_PenaltyOrder = 1;
    person->m_AbConsistency = 12;
    person->m_AbAggression = 88;
    // Each writer covers its own table or columns: health, contract, the line-up figures, then
    // consistency and aggression.
    person->UpdateHealth(1);
    person->UpdateContract(1);
    person->UpdateSelectionNo(1);
    person->UpdateConsistencyAggression(1);
    // The injury length is a whole number in memory but comes back from the table as a real, hence
    // 4.0.
    EXPECT_EQ(Value("SELECT energy || ':' || injurylength AS v FROM personhealth"), "33.5:4.0");
    EXPECT_EQ(Value("SELECT wage || ':' || transferlisted AS v FROM personcontract"), "4500:2");
    EXPECT_EQ(Value("SELECT selectionno || ':' || penaltyorder || ':' || consistency || ':' || aggression AS v "
                    "FROM person"),
              "3:1:12:88");
}

// A health figure written through its bound statement is stored as the literal the statement text held:
// the same value and type, and a value no literal can hold leaves the row as the text statement does.
TEST_F(PersonTest, HealthFiguresAreStoredAsTheirWrittenLiteralsWere)
{
    for (int id = 1; id <= 2; ++id) {
        InsertPerson(id);
        InsertSideRows(id);
    }
    TPersonPtr person = SelectPerson(1, 0, 0);
    // Covers a fraction with no exact binary form, a tiny and a huge value, and a whole number
    // above the range where float holds each integer. Infinity comes last: no literal can hold it,
    // so both rows keep the 3.4e38 of the round before.
    for (float value : {0.1f, 33.333332f, -7.25f, 1e-7f, 123456792.0f, 100.0f, 3.4e38f, INFINITY}) {
        person->m_Confidence = value;
        person->UpdateHealth(0);
        // Row 2 takes the same value through statement text and serves as the pattern for row 1.
        gDB.Query("UPDATE personhealth SET confidence = " + FloatToSQL(value) + " WHERE id = 2");
        // IS also holds between two NULLs, and the types are compared separately because SQL
        // treats 1 and 1.0 as equal.
        EXPECT_EQ(Value("SELECT (a.confidence IS b.confidence AND typeof(a.confidence) = typeof(b.confidence)) AS v "
                        "FROM personhealth a, personhealth b WHERE a.id = 1 AND b.id = 2"),
                  "1")
            << value;
    }
}

TEST_F(PersonTest, AllListedPersonsAreWrittenInOneBatch)
{
    InsertPerson(1);
    InsertPerson(2);
    InsertSideRows(1);
    InsertSideRows(2);
    // SelectPersonById adds to the list, where SelectPerson replaces it, so two calls leave both
    // persons in it.
    SelectPersonById(1);
    SelectPersonById(2);
    ASSERT_EQ(gPersonList.size(), 2u);
    for (const TPersonPtr& person : gPersonList) {
        person->m_LastName = "Renamed" + std::to_string(person->m_Id);
        person->m_Confidence = 12.0f;
        person->m_Goals[0] = 3;
    }
    // Works on whatever gPersonList holds and covers the person rows, health and statistics: 12 +
    // 12 gives 24 confidence and 3 + 3 gives 6 goals.
    TPerson::UpdateDatabaseAll();
    EXPECT_EQ(Value("SELECT group_concat(lastname) AS v FROM person"), "Renamed1,Renamed2");
    EXPECT_EQ(Value("SELECT sum(confidence) AS v FROM personhealth"), "24.0");
    EXPECT_EQ(Value("SELECT sum(goals) AS v FROM personstatsleague"), "6");
}

TEST_F(PersonTest, ResettingMatchFiguresKeepsManOfTheMatchAndCaptain)
{
    TPerson person;
    person.m_MatchGoals = 2;
    person.m_MatchSubbedOn = 70;
    person.m_MatchSaves = 4;
    person.m_MatchMOTM = 1;
    person.m_MatchCaptain = 1;
    person.ResetMatchStats();
    EXPECT_EQ(person.m_MatchGoals, 0);
    // The reset value is -1 here and for the saves, not 0, so code reading these fields has to
    // expect a negative number.
    EXPECT_EQ(person.m_MatchSubbedOn, -1);
    EXPECT_EQ(person.m_MatchSaves, -1);
    // The award and the captaincy outlive the reset, so code that wants them cleared must do it
    // separately.
    EXPECT_EQ(person.m_MatchMOTM, 1);
    EXPECT_EQ(person.m_MatchCaptain, 1);
}

TEST_F(PersonTest, ANewPersonStartsWithDrawnPersonalityAndNeutralHealth)
{
    TPerson person;
    // Line-up and set piece orders start at 99, not 0.
    EXPECT_EQ(person.m_SelectionNo, 99);
    EXPECT_EQ(person.m_PenaltyOrder, 99);
    EXPECT_FLOAT_EQ(person.m_EnergyF, 50.0f);
    EXPECT_FLOAT_EQ(person.m_Confidence, 50.0f);
    EXPECT_EQ(person.m_MatchSaves, -1);
    // These six are drawn when the person is built, so two new persons may differ and a test can
    // rely on the range alone.
    for (int value : {person.m_AbConsistency, person.m_AbAggression, person.m_AbDetermination, person.m_Ego,
                      person.m_Flamboyance, person.m_Intelligence}) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 100);
    }
    // The constructor fills this pointer, so it is set before any row has been loaded.
    EXPECT_NE(person.tacp, nullptr);
}

} // namespace
