// Formations: the built-in and the user's tactics files, the labels of the places, selection numbers and
// the formation places on the pitch.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/SettingsFiles.h"
#include "data/Formation.h"
#include "data/SQLiter.h"
#include "match/MatchEngine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// One line of the formations file. The tests set it against the shipped tactics file, the loaded
// TFormation and the formation table, so id, name and cells have to describe the same shape.
struct TBuiltIn {
    int id;
    std::string name;
    std::string cells;  // the 35 cells, row 0 first
};

// The world generator's formations, the source the built-in tactics files follow.
std::vector<TBuiltIn> ReadBuiltInFormations()
{
    std::vector<TBuiltIn> formations;
    std::ifstream file(SourcePath("tools/worldgen/data/formations.txt"));
    std::string line;
    while (std::getline(file, line)) {
        // The empty check comes first, so line[0] is only read when there is a character; lines
        // starting with # are notes.
        if (line.empty() || line[0] == '#') continue;
        std::stringstream fields(line);
        std::string id, name, row, cells;
        std::getline(fields, id, '|');
        std::getline(fields, name, '|');
        while (std::getline(fields, row, '|')) cells += row;
        // stoi throws on an id that does not start with a number, which fails the running test.
        formations.push_back({std::stoi(id), name, cells});
    }
    return formations;
}

// Writes the grid as one string, row 0 first, so a shape can be compared in a single check. The
// result is 35 characters long only while each cell holds one digit; a -1 or a 10 would shift the
// cells after it.
std::string Grid(const TFormation& formation)
{
    std::string cells;
    for (int value : formation.m_TacPos) cells += std::to_string(value);
    return cells;
}

// The program folder of the game as the working folder, a fresh user folder, a formation table and the
// position labels of an English language file.
class FormationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_PreviousDir = CurrentDir();
        // Tactics files are found by paths relative to the working folder, such as
        // Media/Tactics/4-4-2.tac, so the tests depend on this change of folder. TearDown goes
        // back to the folder remembered just before.
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        m_PreviousUserFolder = gUserFolder;
        // The ending slash matters, because paths are built by plain joining: gUserFolder +
        // "Tactics/" + name.
        gUserFolder = m_User.Path() + "/";
        ASSERT_TRUE(CreateDir(gUserFolder + "Tactics"));
        SetLogFilePath(m_User / "test.log");
        // The callback holds a pointer to this fixture and collects the lines in m_Log, where
        // tests search for messages. It must not run after the fixture is gone, so TearDown sets
        // logging back to 0.
        SetLogging(1, [this](const std::string& line) { m_Log += line + "\n"; });

        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        // The inserts below give their nine values by position, so the order of these columns has
        // to match them.
        ASSERT_EQ(gDB.Query("CREATE TABLE formation (id INTEGER, name TEXT, filename TEXT, a INTEGER, "
                            "b INTEGER, c INTEGER, d INTEGER, e INTEGER, f INTEGER);"),
                  0);
        // Fills the table from the same source the tests compare against, so ids and names agree:
        // 4-4-2 gets the file name 4-4-2.tac. The six columns a to f are 0.
        for (const TBuiltIn& formation : ReadBuiltInFormations()) {
            gDB.Query("INSERT INTO formation VALUES (" + std::to_string(formation.id) + ", '" + formation.name +
                      "', '" + formation.name + ".tac', 0, 0, 0, 0, 0, 0);");
        }

        const std::string lang = GetLocale();
        // Labels are put together from a line text and a side text, so D and L become DL. With the
        // line keys standing for themselves and one-letter sides, the expected labels stay short.
        for (const char* key : {"D", "DM", "M", "AM", "F", "GK"}) AddLocaleText(key, key, lang, 0);
        AddLocaleText("sla_Left", "L", lang, 0);
        AddLocaleText("sla_Center", "C", lang, 0);
        AddLocaleText("sla_Right", "R", lang, 0);
        AddLocaleText("sla_Substitute", "Sub", lang, 0);
    }
    // gFormationList, gDB, the log settings, gUserFolder and the working folder are shared by the
    // whole process, so they are put back here or they would leak into the next test. GoogleTest
    // runs this even when SetUp or the test body failed.
    void TearDown() override
    {
        gFormationList.clear();
        gDB.Close();
        SetLogging(0);
        SetLogFilePath("");
        gUserFolder = m_PreviousUserFolder;
        ChangeDir(m_PreviousDir);
    }
    // A failed ASSERT in this helper only leaves the helper; the calling test is marked as failed
    // but carries on.
    void WriteUserTactics(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(WriteFileBytes(gUserFolder + "Tactics/" + name + ".tac", bytes));
    }
    int FormationRows()
    {
        // The alias n gives the count a column name, which PInt needs to find it. The value is
        // read before the statement is finalized.
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT COUNT(*) AS n FROM formation");
        gDB.StepQuery(stmt);
        const int rows = gDB.PInt(stmt, "n");
        gDB.FinalizeQuery(stmt);
        return rows;
    }

    // Built together with the fixture, so its path is ready when SetUp runs, and destroyed after
    // TearDown has stopped using it.
    TTempFolder m_User;
    std::string m_PreviousDir;
    std::string m_PreviousUserFolder;
    std::string m_Log;
};

// The lines of a tactics file, each ending in CR LF.
std::string TacticsFile(const std::vector<int>& values)
{
    std::string bytes;
    for (int value : values) bytes += std::to_string(value) + "\r\n";
    return bytes;
}

// In rows of seven: 1010101, 0000000, 1010101, 0000000, 0010100. The places are cells 0, 2, 4, 6,
// then 14, 16, 18, 20, then 30 and 32.
const char* const k442 = "10101010000000101010100000000010100";

} // namespace

TEST_F(FormationTest, ANewFormationIsAFourFourTwoCountedOnceLabelled)
{
    TFormation formation;
    EXPECT_EQ(formation.m_Id, 0);
    EXPECT_EQ(formation.m_Name, "");
    EXPECT_EQ(Grid(formation), k442);
    // The constructor sets the grid only. Counts and labels stay empty until UpdateLabels runs, or
    // until a load that refreshes the counts.
    EXPECT_EQ(formation.m_Defenders, 0);
    EXPECT_EQ(formation.m_TacLabel[0], "");

    formation.UpdateLabels();
    EXPECT_EQ(formation.m_Defenders, 4);
    EXPECT_EQ(formation.m_DefensiveMidfielders, 0);
    EXPECT_EQ(formation.m_Midfielders, 4);
    EXPECT_EQ(formation.m_AttackingMidfielders, 0);
    EXPECT_EQ(formation.m_Attackers, 2);
    struct Case { int cell; const char* label; };
    // Labels belong to cells, not players: 1, 5, 10 and 27 are empty in a 4-4-2 and still have
    // one. The row picks the line and the column the side: columns 0 and 1 are left, 2 to 4
    // centre, 5 and 6 right. Cell 27 is row 3, column 6, so AMR.
    for (const Case& c : {Case{0, "DL"}, Case{1, "DL"}, Case{2, "DC"}, Case{4, "DC"}, Case{5, "DR"},
                          Case{6, "DR"}, Case{10, "DMC"}, Case{14, "ML"}, Case{27, "AMR"}, Case{32, "FC"}}) {
        EXPECT_EQ(formation.m_TacLabel[c.cell], c.label) << c.cell;
    }
}

TEST_F(FormationTest, EveryBuiltInFormationReadsItsTenPlacesFromItsOwnFile)
{
    const std::vector<TBuiltIn> builtIns = ReadBuiltInFormations();
    ASSERT_EQ(builtIns.size(), 11u);
    for (const TBuiltIn& builtIn : builtIns) {
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes("Media/Tactics/" + builtIn.name + ".tac", bytes)) << builtIn.name;
        std::string expected;
        // The shipped file is compared byte by byte, so line ends count too: one digit and CR LF
        // for each cell.
        for (char cell : builtIn.cells) expected += std::string(1, cell) + "\r\n";
        EXPECT_EQ(bytes, expected) << builtIn.name;

        TFormation formation;
        formation.Load(builtIn.id);
        EXPECT_EQ(formation.m_Name, builtIn.name);
        EXPECT_EQ(Grid(formation), builtIn.cells) << builtIn.name;
        // Load has refreshed the five counts without a call to UpdateLabels here. Their sum is ten
        // because the keeper has no cell in the grid.
        const int players = formation.m_Defenders + formation.m_DefensiveMidfielders + formation.m_Midfielders +
                            formation.m_AttackingMidfielders + formation.m_Attackers;
        EXPECT_EQ(players, 10) << builtIn.name;
        // The name's first figure is the back line.
        EXPECT_EQ(formation.m_Defenders, builtIn.name[0] - '0') << builtIn.name;
    }
}

TEST_F(FormationTest, AllFormationsAreListedWithTheirGridsAndNamesAreLookedUpById)
{
    // An entry already in the list has to disappear: the size afterwards is 11, not 12, so
    // SelectFormationsAll replaces the list and does not append to it.
    gFormationList.push_back(std::make_shared<TFormation>());
    TFormation::SelectFormationsAll();
    ASSERT_EQ(gFormationList.size(), 11u);
    EXPECT_EQ(gFormationList[3]->m_Id, 4);
    EXPECT_EQ(gFormationList[3]->m_Name, "4-4-2");
    EXPECT_EQ(Grid(*gFormationList[3]), k442);
    EXPECT_EQ(gFormationList[10]->m_Name, "5-4-1");
    EXPECT_EQ(gFormationList[10]->m_Defenders, 5);

    EXPECT_EQ(TFormation::GetFormationName(2), "3-5-2");
    EXPECT_EQ(TFormation::GetFormationName(99), "");

    TFormation formation;
    // An id without a row is still stored in m_Id, but the name stays as it was. A caller cannot
    // tell from m_Id alone that the formation exists.
    formation.m_Name = "Kept";
    formation.Load(99);
    EXPECT_EQ(formation.m_Id, 99);
    EXPECT_EQ(formation.m_Name, "Kept");
}

TEST_F(FormationTest, SelectionNumbersGiveLineColumnPositionKindAndSide)
{
    TFormation formation;  // 4-4-2
    struct Case { int n; int row, col, pos, side; };
    // Numbers 1 to 10 count the filled cells from cell 0 upwards. For n = 8 that is cell 20: row
    // 20 / 7 = 2, column 20 % 7 = 6. The keeper (0) and the bench (from 11) have no cell, so row
    // and column are -1 and both get side 19; only pos tells them apart, 11 against 18.
    const Case cases[] = {
        {0, -1, -1, 11, 19}, {1, 0, 0, 13, 20}, {2, 0, 2, 13, 21}, {4, 0, 6, 13, 22}, {5, 2, 0, 15, 20},
        {8, 2, 6, 15, 22},   {9, 4, 2, 17, 21}, {10, 4, 4, 17, 21}, {11, -1, -1, 18, 19}, {16, -1, -1, 18, 19},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formation.GetRowFromSelectionNo(c.n), c.row) << c.n;
        EXPECT_EQ(formation.GetColFromSelectionNo(c.n), c.col) << c.n;
        EXPECT_EQ(formation.GetPosFromSelectionNo(c.n), c.pos) << c.n;
        EXPECT_EQ(formation.GetSideFromSelectionNo(c.n), c.side) << c.n;
    }

    // The reverse lookup. Cell 14 is the fifth filled cell, so it gives 5. With 1 as the second
    // argument the grid is turned round, cell c being read as 34 - c, so 34 becomes cell 0 and
    // gives 1. An empty cell gives -1.
    EXPECT_EQ(formation.GetSelectionNoFromSeg(14, 0), 5);
    EXPECT_EQ(formation.GetSelectionNoFromSeg(14, 1), 8);  // cell 20 seen from the other end
    EXPECT_EQ(formation.GetSelectionNoFromSeg(34, 1), 1);
    EXPECT_EQ(formation.GetSelectionNoFromSeg(1, 0), -1);
    EXPECT_EQ(formation.GetSelectionNoFromSeg(32, 0), 10);

    // The first and last cell of each row, where a wrong division or remainder would show first.
    for (int cell : {0, 6, 7, 13, 14, 20, 21, 27, 28, 34}) {
        EXPECT_EQ(TFormation::GetRow(cell), cell / 7) << cell;
        EXPECT_EQ(TFormation::GetCol(cell), cell % 7) << cell;
    }
}

TEST_F(FormationTest, PositionNamesLabelTheKeeperThePlacesAndTheBench)
{
    TFormation formation;
    formation.UpdateLabels();
    struct Case { int n; const char* name; };
    // Bench names count from 11, so 15 is Sub5. From 16 on the name is empty, although
    // GetPosFromSelectionNo still treats 16 as a bench number.
    for (const Case& c : {Case{0, "GK"}, Case{1, "DL"}, Case{3, "DC"}, Case{5, "ML"}, Case{10, "FC"},
                          Case{11, "Sub1"}, Case{15, "Sub5"}, Case{16, ""}, Case{99, ""}, Case{-1, ""}}) {
        EXPECT_EQ(GetFormationPositionName(c.n, formation), c.name) << c.n;
    }
}

TEST_F(FormationTest, TheUsersTacticsAreSavedAndReadBack)
{
    TFormation formation;
    // Clears the constructor's 4-4-2, so that only the cells set below are filled. With cells 10
    // and 17 that makes twelve, two more than a formation can hold.
    formation.m_TacPos.fill(0);
    for (int cell : {0, 3, 6, 8, 12, 16, 22, 26, 31, 33}) formation.m_TacPos[cell] = 1;
    formation.m_TacPos[10] = 2;  // the cell picked in the editor
    formation.m_TacPos[17] = 5;
    formation.SaveNewTactics("Wing-Back_Line");

    // The eleven built-in rows are in the table already, so the new row gets id 12.
    EXPECT_EQ(formation.m_Id, 12);
    EXPECT_EQ(formation.m_Name, "Wing-Back_Line");
    // The held cell is a player again before it is written, so a 2 never reaches the file.
    EXPECT_EQ(formation.m_TacPos[10], 1);
    EXPECT_EQ(formation.m_TacPos[17], 1);
    gDB.Query("SELECT * FROM formation WHERE id = 12");
    EXPECT_EQ(gDB.F("name"), "Wing-Back_Line");
    EXPECT_EQ(gDB.F("filename"), "Wing-Back_Line.tac");
    EXPECT_EQ(gDB.F("f"), "0");

    std::vector<int> expected(35, 0);
    for (int cell : {0, 3, 6, 8, 10, 12, 16, 17, 22, 26, 31, 33}) expected[cell] = 1;
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(gUserFolder + "Tactics/Wing-Back_Line.tac", bytes));
    EXPECT_EQ(bytes, TacticsFile(expected));

    // Reading back: twelve 1s are ten places, the last two dropped.
    TFormation loaded;
    EXPECT_EQ(loaded.Load(12), 0);
    EXPECT_EQ(loaded.m_Name, "Wing-Back_Line");
    std::string cells;
    for (int value : expected) cells += std::to_string(value);
    // Places are kept in cell order until ten are found, so the ones lost are the highest, 31 and
    // 33.
    cells[31] = cells[33] = '0';
    EXPECT_EQ(Grid(loaded), cells);

    // An existing file is written anew without a new row.
    loaded.m_TacPos[33] = 1;
    loaded.Save("Wing-Back_Line");
    EXPECT_EQ(FormationRows(), 12);
    ASSERT_TRUE(ReadFileBytes(gUserFolder + "Tactics/Wing-Back_Line.tac", bytes));
    expected[31] = 0;
    EXPECT_EQ(bytes, TacticsFile(expected));
}

TEST_F(FormationTest, UnsafeTacticsNamesAreRefusedBeforeTheDatabaseOrAPath)
{
    // The pound sign literal is split before 50 because a hex escape takes in as many hex digits
    // as follow; unsplit, the 5 and the 0 would become part of the escape.
    for (const char* name : {"", ".", "..", "../Escape", "a/b", "a\\b", "My Tactic", "Win!", "\xC2\xA3" "50",
                             "Euro\xE2\x82\xAC", "it's", "a.b", "C:", "embedded::Inc/x", "(x)", "x;DROP", "a@b",
                             "#1", "a|b", "a,b", "a<b>", "why?", "50%", "x*", "{x}", "[x]", "a&b", "a^b", "$x",
                             "\"q\""}) {
        EXPECT_FALSE(IsSafeTacticsName(name)) << name;
    }
    for (const char* name : {"4-4-2", "Wing-Back_Line", "Custom12", "Sch\xC3\xB6n", "x~y"}) {
        EXPECT_TRUE(IsSafeTacticsName(name)) << name;
    }

    TFormation formation;
    formation.SaveNewTactics("../Escape");
    formation.Save("..\\Escape");
    formation.Save("");
    // Still the eleven rows of SetUp, and id and name are those of a new formation, so a refused
    // name leaves both the table and the object alone.
    EXPECT_EQ(FormationRows(), 11);
    EXPECT_EQ(formation.m_Id, 0);
    EXPECT_EQ(formation.m_Name, "");
    // This is where Tactics/../Escape.tac would end up.
    EXPECT_FALSE(FileExists(gUserFolder + "Escape.tac"));
    EXPECT_TRUE(ReadDir(gUserFolder + "Tactics").empty());
    EXPECT_NE(m_Log.find("Tactics name refused: ../Escape"), std::string::npos);

    // A save whose formation row names a file outside the folder reads the 4-4-2 instead.
    ASSERT_TRUE(WriteFileBytes(gUserFolder + "Secret.tac", TacticsFile(std::vector<int>(35, 1))));
    gDB.Query("INSERT INTO formation VALUES (20, '../Secret', '../Secret.tac', 0, 0, 0, 0, 0, 0);");
    TFormation fromSave;
    // A new formation is a 4-4-2 already. Emptying the grid proves that Load put the shape there.
    fromSave.m_TacPos.fill(0);
    fromSave.Load(20);
    EXPECT_EQ(fromSave.m_Name, "../Secret");
    EXPECT_EQ(Grid(fromSave), k442);
}

TEST_F(FormationTest, DamagedTacticsFilesReadAsTheFourFourTwo)
{
    struct Case { const char* name; std::string bytes; std::string cells; };
    // Twelve places are too many but not damage: cells 0 to 9 are kept, 10 and 11 dropped, and the
    // file counts as read.
    std::vector<int> twelve(35, 0);
    for (int cell = 0; cell < 12; ++cell) twelve[cell] = 1;
    std::vector<int> twenty(20, 0);
    twenty[0] = twenty[5] = twenty[19] = 1;
    std::vector<int> odd(35, 0);
    // However the 2 and the -1 are taken, at most three cells could count, far short of ten.
    odd[1] = 2;
    odd[2] = -1;
    odd[3] = 1;
    // Fewer than ten places make a damaged file: it reads as the 4-4-2.
    const Case cases[] = {
        {"Twelve", TacticsFile(twelve), "11111111110000000000000000000000000"},
        {"Twenty", TacticsFile(twenty), k442},
        {"Odd", TacticsFile(odd), k442},
        {"Text", "1 \r\nx\r\n+1\r\n01\r\n\r\n1x\r\n", k442},
        {"Empty", "", k442},
    };
    for (const Case& c : cases) {
        WriteUserTactics(c.name, c.bytes);
        TFormation formation;
        formation.m_Name = c.name;
        // LoadTactics returns 0 when the named file supplied the shape and 1 when the 4-4-2 was
        // used in its place.
        EXPECT_EQ(formation.LoadTactics(), c.cells == k442 ? 1 : 0) << c.name;
        EXPECT_EQ(Grid(formation), c.cells) << c.name;
        int places = 0;
        for (char cell : c.cells) places += cell == '1';
        EXPECT_EQ(formation.m_Defenders + formation.m_DefensiveMidfielders + formation.m_Midfielders +
                      formation.m_AttackingMidfielders + formation.m_Attackers,
                  places)
            << c.name;
    }
}

TEST_F(FormationTest, TheProgramsFormationComesBeforeTheUsersAndTheFourFourTwoStandsIn)
{
    // A user file under a built-in name does not change the built-in shape.
    WriteUserTactics("5-3-2", TacticsFile(std::vector<int>(35, 1)));
    TFormation builtIn;
    builtIn.Load(6);
    EXPECT_EQ(Grid(builtIn), "11010110000000010101000000000010100");

    TFormation missing;
    missing.m_Name = "Nowhere";
    // Emptied first, so the 4-4-2 below must come from the load and not from the constructor.
    missing.m_TacPos.fill(0);
    missing.LoadTactics();
    EXPECT_EQ(Grid(missing), k442);

    // With no program folder at all the grid stays as it was.
    TTempFolder elsewhere;
    ASSERT_TRUE(ChangeDir(elsewhere.Path()));
    TFormation lost;
    lost.m_Name = "Nowhere";
    lost.m_TacPos.fill(0);
    // Cell 3 is empty in a 4-4-2, so this single 1 shows both that the grid was not replaced and
    // that it was not cleared.
    lost.m_TacPos[3] = 1;
    // The earlier lookup used the same name, so its messages are dropped to make sure the one
    // found below comes from this call.
    m_Log.clear();
    lost.LoadTactics();
    EXPECT_EQ(Grid(lost), "00010000000000000000000000000000000");
    EXPECT_NE(m_Log.find("Cannot find tactics: Nowhere.tac"), std::string::npos);
}

TEST_F(FormationTest, SavingIntoAFolderThatCannotBeWrittenWritesNothing)
{
    // The folder is never created, so the file cannot be opened for writing. TearDown puts the old
    // gUserFolder back.
    gUserFolder = m_User.Path() + "/NoSuchFolder/";
    TFormation formation;
    formation.Save("Lost");
    EXPECT_FALSE(FileExists(gUserFolder + "Tactics/Lost.tac"));
}

namespace {

// Formation keys that move every line and column of a 4-4-2.
TFormationTuning PlacesTuning()
{
    TFormationTuning tuning;
    tuning.cFormationWidth = 10;
    tuning.cWithoutBallFormationWidth = 12;
    tuning.cFormationHeight = 8;
    tuning.cFormationDepth = 1;
    tuning.cWidePlayerPush = 1;
    tuning.cFormationXShift = 2;
    tuning.cWithoutBallFormationXShift = 3;
    tuning.cFormationYShift = 2;
    return tuning;
}

} // namespace

// A plain TEST without the fixture: the places come from the constructor's grid and the tuning
// passed in, so no database or tactics files are needed.
TEST(FormationPlaces, PlayersTakeTheirPlacesRelativeToTheBall)
{
    TFormation formation;  // 4-4-2
    TFormationTuning tuning = PlacesTuning();
    TFormationTuning weakPull = tuning;
    weakPull.cFormationYShift = 5;

    struct Case {
        const char* what;
        int n;
        float ballX, ballY;
        int direction, possession;
        // A pointer, so that the last case can use its own tuning; both tunings outlive the table.
        const TFormationTuning* tuning;
        float x, y;
    };
    const Case cases[] = {
        {"the keeper has no line or column offsets", 0, 0, 0, 0, 1, &tuning, 0.0f, -2.5f},
        {"a centre forward with the ball, nothing clamped", 10, -10, 20, 0, 1, &tuning, 13.0f, 22.5f},
        {"a left midfielder without the ball kept off the touchline", 5, 20, -40, 0, 0, &tuning, -31.5f, 15.0f},
        {"a left back pushing on with the ball", 1, 10, 15, 0, 1, &tuning, -31.75f, -15.0f},
        {"the left back away from the ball tucks in", 1, -25, 0, 0, 0, &tuning, -33.5f, -30.0f},
        {"a centre back going the other way stays near halfway", 2, 0, 70, 1, 1, &weakPull, 6.0f, -13.3333f},
    };
    for (const Case& c : cases) {
        // Starting values far from the expected places, so an output that is never written fails
        // the check.
        float x = 999, y = 999;
        EXPECT_EQ(formation.GetPlayerXY(c.n, c.ballX, c.ballY, 100, 160, c.direction, c.possession, x, y,
                                        *c.tuning),
                  0.0f);
        EXPECT_NEAR(x, c.x, 1e-3) << c.what;
        EXPECT_NEAR(y, c.y, 1e-3) << c.what;
    }
}

TEST(FormationPlaces, APlaceAskedAgainFollowsEveryInputThatChanged)
{
    // Each input changed alone, the grid edited in place among them: the place asked with the change, then
    // without it, then with it again, is each time the place of what was asked.
    TFormation formation;  // 4-4-2
    TFormationTuning tuning = PlacesTuning();
    // One full set of arguments. The defaults ask for number 10, the second forward at cell 32.
    struct TAsk {
        int n = 10;
        float ballX = -10, ballY = 20, width = 100, length = 160;
        int direction = 0, possession = 1;
        TFormationTuning tuning;
        bool moved = false;  // the second forward's cell moved one column out, in place
    };
    const auto place = [&](const TAsk& ask) {
        // Both cells are written on each ask, so a moved grid is also undone by the next ask
        // without the move. Going from 32 to 33 keeps ten places, and the forward is still the
        // last filled cell and so number 10.
        formation.m_TacPos[32] = ask.moved ? 0 : 1;
        formation.m_TacPos[33] = ask.moved ? 1 : 0;
        float x = 0, y = 0;
        formation.GetPlayerXY(ask.n, ask.ballX, ask.ballY, ask.width, ask.length, ask.direction, ask.possession, x,
                              y, ask.tuning);
        return std::pair<float, float>(x, y);
    };
    TAsk base;
    base.tuning = tuning;
    // The lambdas capture nothing, so they convert to plain function pointers. The two entries
    // with a direction or possession outside 0 and 1 move the ball as well.
    const std::pair<const char*, void (*)(TAsk&)> changes[] = {
        {"selection number", [](TAsk& a) { a.n = 9; }},
        {"ball across", [](TAsk& a) { a.ballX = -20; }},
        {"ball along", [](TAsk& a) { a.ballY = -30; }},
        {"width", [](TAsk& a) { a.width = 90; }},
        {"length", [](TAsk& a) { a.length = 150; }},
        {"direction", [](TAsk& a) { a.direction = 1; }},
        {"direction other than 0 or 1", [](TAsk& a) { a.direction = 2; a.ballX = 30; }},
        {"possession", [](TAsk& a) { a.possession = 0; }},
        {"possession other than 0 or 1", [](TAsk& a) { a.possession = 5; a.ballY = 40; }},
        {"width tuning", [](TAsk& a) { a.tuning.cFormationWidth = 6; }},
        {"height tuning", [](TAsk& a) { a.tuning.cFormationHeight = 5; }},
        {"depth tuning", [](TAsk& a) { a.tuning.cFormationDepth = 2; }},
        {"pull along tuning", [](TAsk& a) { a.tuning.cFormationYShift = 3; }},
        {"pull tuning", [](TAsk& a) { a.tuning.cFormationXShift = 4; }},
        {"grid edited in place", [](TAsk& a) { a.moved = true; }},
    };
    for (const auto& [what, change] : changes) {
        TAsk changed = base;
        change(changed);
        const auto first = place(changed);
        const auto without = place(base);
        // Without this check a change that has no effect would let the two comparisons below pass
        // while proving nothing.
        EXPECT_NE(first, without) << what << " moves the place";
        // Compared exactly, with no tolerance: the same inputs have to give the same floats
        // whatever was asked in between.
        EXPECT_EQ(place(changed), first) << what;
        EXPECT_EQ(place(base), without) << what;
    }
}

#ifdef KORVANE_SMALL_WORLD
TEST_F(FormationTest, EveryFormationOfTheWorldHasItsTenPlaces)
{
    // SetUp has opened the in-memory database on gDB, so it is closed before the world's file is
    // opened in its place.
    gDB.Close();
    ASSERT_EQ(gDB.Open(KORVANE_SMALL_WORLD, 1), 0);
    TFormation::SelectFormationsAll();
    ASSERT_GE(gFormationList.size(), 11u);
    for (const auto& formation : gFormationList) {
        // Without its own file a formation would load as the 4-4-2 and still have ten places, so
        // the count below could not show that the file is absent.
        EXPECT_TRUE(FileExists("Media/Tactics/" + formation->m_Name + ".tac")) << formation->m_Name;
        int places = 0;
        for (int value : formation->m_TacPos) places += value == 1;
        EXPECT_EQ(places, 10) << formation->m_Name;
    }
}
#endif
