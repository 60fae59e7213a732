// The match engine's state: the tuning read from Engine.ini, the shipped file's keys, and the queries the
// players ask of the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/Club.h"
#include "data/Person.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "match/TGameObject.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "players/TJoyDevice.h"
#include "players/TPlayer.h"

namespace {

// Runs the body in a folder whose Settings/Engine.ini holds the given lines.
class EngineIniFolder {
public:
    explicit EngineIniFolder(const std::string& lines)
    {
        m_Old = CurrentDir();
        CreateDir(m_Folder / "Settings");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before an engine built in the body opens the file.
        std::ofstream(m_Folder / "Settings/Engine.ini") << lines;
        ChangeDir(m_Folder.Path());
    }
    // The destructor body runs before the members are destroyed, so the process has already left
    // the folder when m_Folder goes.
    ~EngineIniFolder() { ChangeDir(m_Old); }

private:
    TTempFolder m_Folder;
    std::string m_Old;
};

std::string Lower(std::string text)
{
    // The cast keeps a negative char from reaching tolower, whose behaviour is undefined for
    // negative values other than EOF.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// key -> value text of every key line of the shipped Engine.ini.
std::map<std::string, std::string> ShippedKeys()
{
    std::map<std::string, std::string> keys;
    std::ifstream file(SourcePath("game/Settings/Engine.ini"));
    std::string line;
    while (std::getline(file, line)) {
        // A leading apostrophe marks a comment line. Nothing is trimmed from the other lines, so a
        // space before the equals sign would become part of the key, and a repeated key keeps its
        // last value. A file that fails to open gives an empty map.
        if (line.empty() || line[0] == '\'') continue;
        const size_t eq = line.find('=');
        if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

} // namespace

TEST(MatchEngineTuning, MissingKeysReadTheirMinimumsAndValuesAreClampedAndScaled)
{
    {
        // The only line is a comment, so no key is found. The folder is declared before the engine
        // because the constructor reads the tuning from the current folder.
        EngineIniFolder folder("'nothing here\n");
        TMatchEngine engine;
        EXPECT_FLOAT_EQ(engine.cCamFOV, 10);
        // The lower limit is 5 before the value is multiplied by 1000.
        EXPECT_EQ(engine.cReplayLength, 5000);
        EXPECT_EQ(engine.cClockSpeed, 1);
        EXPECT_EQ(engine.cCallWait, 500);
        EXPECT_FLOAT_EQ(engine.cRatingMinute, 0);  // 0 lies inside -2..0
        EXPECT_FLOAT_EQ(engine.formation.cFormationWidth, 2);
        EXPECT_FLOAT_EQ(engine.formation.cFormationXShift, 1);
        EXPECT_EQ(engine.cMinvisionDistance, 10);
        EXPECT_FLOAT_EQ(engine.cMaxTopSpeed, 0);
        EXPECT_EQ(engine.half, 1);
        EXPECT_EQ(engine.m_iShootOutPenNumber, -1);
        EXPECT_EQ(engine.astar_cols, 28);
        EXPECT_EQ(engine.astar_rows, 56);
        EXPECT_FLOAT_EQ(engine.camy, 500);
        EXPECT_FLOAT_EQ(engine.replaycamdist, 1500);
    }
    struct Case {
        const char* line;
        int replayLength, clockSpeed, shooting;
    };
    // Clamping comes before scaling: 12.5 becomes 12500, while 60 is first cut to 50 and gives
    // 50000. A clock speed of 0.5 rises to 1 and 250 drops to 100. The shooting distance loses its
    // fraction, 40.9 giving 40, and 5 is raised to 20.
    const Case cases[] = {
        {"cReplayLength=12.5\ncClockSpeed=0.5\ncMaxShootingDistance=40.9\n", 12500, 1, 40},
        {"cReplayLength=60\ncClockSpeed=250\ncMaxShootingDistance=5\n", 50000, 100, 20},
    };
    for (const Case& c : cases) {
        EngineIniFolder folder(c.line);
        TMatchEngine engine;
        EXPECT_EQ(engine.cReplayLength, c.replayLength) << c.line;
        EXPECT_EQ(engine.cClockSpeed, c.clockSpeed) << c.line;
        EXPECT_EQ(engine.cMaxShootingDistance, c.shooting) << c.line;
    }
}

TEST(MatchEngineTuning, AMissingOrNonPositivePitchKeyFallsBackToTheShippedPitch)
{
    SetGraphicsDriver(GRAPHICS_NULL);
    // The first case has a usable length but no width, and the length is still replaced: both
    // dimensions fall back together, giving 1400 by 2000.
    for (const char* lines : {"PitchLength=100\n", "PitchWidth=0\nPitchLength=-5\n"}) {
        EngineIniFolder folder(lines);
        TMatchEngine engine;
        engine.SetUpPitch();
        EXPECT_FLOAT_EQ(engine.PitchWidth, 1400) << lines;
        EXPECT_FLOAT_EQ(engine.PitchLength, 2000) << lines;
        EXPECT_FLOAT_EQ(engine.pitchscale, 14) << lines;
        // Half the length of 2000 puts the goal line at 1000, and the spot lies 12 x 14 = 168
        // units inside it.
        EXPECT_EQ(engine.PenSpot1, 1000 - 168) << lines;
        // The clean-up is done on each pass, so the second case does not start with the first
        // one's pitch still in the world.
        engine.FreeEngine();
        ClearWorld();
    }
}

TEST(MatchEngineTuning, TheShippedFileHoldsEveryKeyInRangeAndNoKeyBeginsAnother)
{
    const std::map<std::string, std::string> keys = ShippedKeys();
    for (const TTuningKey& tuning : EngineTuningKeys()) {
        auto found = keys.find(tuning.key);
        // This has to be an ASSERT, since the next line dereferences the iterator and the end
        // iterator must not be read.
        ASSERT_NE(found, keys.end()) << tuning.key;
        const float value = std::stof(found->second);
        EXPECT_GE(value, tuning.min) << tuning.key;
        EXPECT_LE(value, tuning.max) << tuning.key;
    }
    // These keys are tested for presence only; the range check above covers just the keys listed
    // by EngineTuningKeys.
    for (const char* key : {"TopSpeed", "Gravity", "AirFriction", "GroundFriction", "Bounce", "ShotTrajectory",
                            "LobTrajectory", "PassTrajectory", "ShotPace", "LobPace", "PassPace", "KnockPower",
                            "CurlTime", "CurlMax", "CurlInc", "cTouchingFeetWithBall", "cTouchingFeetWithOutBall",
                            "cTouchingHead", "cTouchingHands", "DribblePower", "cMaxAbilityError", "cSnowFlakes",
                            "cForceSnow", "cKeyboardResponse", "cMatchIn3D", "PitchWidth", "PitchLength"})
        EXPECT_TRUE(keys.count(key)) << key;
    EXPECT_EQ(keys.at("cForceSnow"), "0");
    EXPECT_EQ(keys.at("cMatchIn3D"), "1");
    // The reader matches every line that begins with a key, so a key that begins another reads its line too.
    for (const auto& [a, va] : keys) {
        // Both orders of each pair are tried, because one key can begin another without the
        // reverse being true. Searching backwards from position 0 can only match at the start, so
        // a result of 0 means that a is a prefix of b. cTouchingFeetWithBall and
        // cTouchingFeetWithOutBall pass, as they part at the B and the O. Lowering the case also
        // catches keys that differ only in capitals.
        for (const auto& [b, vb] : keys) {
            if (a == b) continue;
            EXPECT_NE(Lower(b).rfind(Lower(a), 0), 0u) << a << " begins " << b;
        }
    }
    // The shipped top speeds keep the easy level's half step without the set-up clamping it away.
    const std::string old = CurrentDir();
    ASSERT_TRUE(ChangeDir(SourcePath("game")));
    TMatchEngine engine;
    // The tuning was read in the constructor, so the old folder can be restored before the checks.
    ChangeDir(old);
    EXPECT_GE(engine.cMaxTopSpeed, 2.0f);
    // With a maximum of 2.0, for example, the minimum could be at most 0.5.
    EXPECT_LE(engine.cMinTopSpeed + 0.5f, engine.cMaxTopSpeed - 1.0f);
}

// Gives each query test an engine with two clubs and an object list without earlier tests'
// players. The engine is also published through gMatchEngine, and TearDown clears both globals so
// that nothing reaches the next test.
class MatchEngineQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_NULL);
        gGameObjects.reset();
        m_Engine = std::make_shared<TMatchEngine>();
        // Twelve units make a yard in these tests, so a distance of 125 units is reported as 10.
        m_Engine->pitchscale = 12;
        gMatchEngine = m_Engine;
        m_Engine->Club1 = std::make_shared<TClub>();
        m_Engine->Club2 = std::make_shared<TClub>();
    }
    void TearDown() override
    {
        gGameObjects.reset();
        gMatchEngine.reset();
    }
    // Enters one person in two places, the club's squad and the global object list, so that
    // queries over either find him. Any team other than 1 goes to Club2. The returned pointer is
    // the registered player, so a test can still change his state after the call.
    std::shared_ptr<TPlayer> Add(int team, int id, int selection, float x, float z)
    {
        auto person = std::make_shared<TPerson>();
        person->m_Id = id;
        person->m_SelectionNo = selection;
        auto player = std::make_shared<TPlayer>();
        player->m_Person = person;
        player->m_team = team;
        player->x = x;
        player->z = z;
        (team == 1 ? m_Engine->Club1 : m_Engine->Club2)->l_Squad->push_back(person);
        TGameObject::Register(player);
        return player;
    }
    std::shared_ptr<TMatchEngine> m_Engine;
};

TEST_F(MatchEngineQueryTest, KeeperIsTheSelectionNumberNought)
{
    Add(1, 11, 3, 0, 0);
    Add(1, 12, 0, 0, 0);
    Add(2, 21, 5, 0, 0);
    EXPECT_EQ(m_Engine->GetKeeperId(1), 12);
    // A side without a selection number 0 gives 0, and so does a team number that does not exist.
    EXPECT_EQ(m_Engine->GetKeeperId(2), 0);
    EXPECT_EQ(m_Engine->GetKeeperId(3), 0);
}

TEST_F(MatchEngineQueryTest, NearestPlayerSkipsTheIneligibleAndCountsWholeYards)
{
    // Everyone who must be skipped stands nearer than player 2, so letting any one of them through
    // would change the answer.
    Add(1, 1, 0, 10, 0);                                 // keeper, nearest of all
    Add(1, 2, 4, 125.9f, 0);                             // 10.49 yards
    Add(1, 3, 12, 20, 0);                                // on the bench
    Add(1, 4, 6, 30, 0)->m_Person->m_MatchReds = 1;      // sent off
    Add(1, 5, 7, 31, 0)->m_Person->m_MatchInjured = 1;   // injured
    Add(1, 6, 8, 32, 0)->m_state = 15;
    Add(2, 7, 9, 1, 0);                                  // other side
    int id = -1;
    EXPECT_EQ(m_Engine->GetDistanceToNearestPlayer(0, 0, 0, id, 1, 0, 0), 10);
    EXPECT_EQ(id, 2);
    // The last argument set to 1 admits the keeper, whose 10 units are less than one whole yard.
    EXPECT_EQ(m_Engine->GetDistanceToNearestPlayer(0, 0, 0, id, 1, 0, 1), 0);
    EXPECT_EQ(id, 1);
    // With player 2 excluded nobody is left, so the starting distance of 999999999 comes back
    // divided by the scale, and the id is 0.
    EXPECT_EQ(m_Engine->GetDistanceToNearestPlayer(0, 0, 0, id, 1, 2, 0), 999999999 / 12);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(m_Engine->GetDistanceToNearestPlayer(0, 0, 0, id, 1, 0, 5), 999999999 / 12);
}

TEST_F(MatchEngineQueryTest, BothNearestDistancesInOnePassAnswerAsEachModeAlone)
{
    // Goalside players nearer and farther than the others, a tie (the first in the list holds), the
    // ineligible, and each keeper mode and exclusion.
    auto add = [&](int id, int selection, float x, float z, int goalside) {
        Add(1, id, selection, x, z)->m_GoalSide = goalside;
    };
    add(1, 0, 40, 0, 1);  // keeper
    // Players 2 and 3 are both about 42.4 units from the origin, and only the second of them is
    // goalside. With the keeper left out, the nearest is therefore player 2 and the nearest
    // goalside is player 3.
    add(2, 4, 30, 30, 0);
    add(3, 5, -30, 30, 1);
    add(4, 6, 60, 0, 1);
    add(5, 7, 0, -50, 0);
    add(6, 12, 5, 5, 1);  // on the bench
    Add(1, 7, 8, 10, 0)->m_Person->m_MatchYellows = 2;  // sent off on two yellows
    Add(2, 8, 3, 1, 1);
    // The list keeps the order of the object list, which decides ties. It is filtered by team
    // alone, so the benched and sent-off players remain in it and the query has to skip them
    // itself.
    std::vector<const TPlayer*> side;
    for (const TGameObjectPtr& object : *gGameObjects)
        if (const TPlayer* player = object->AsPlayer(); player && player->m_team == 1) side.push_back(player);
    struct TQuery {
        float m_X, m_Z;
        int m_Exclude, m_KeeperMode;
    };
    const TQuery queries[] = {{0, 0, 0, 1}, {0, 0, 0, 0}, {35, 10, 0, 1}, {35, 10, 1, 1}, {-10, -40, 0, 1},
                              {100, 100, 3, 0}, {0, 0, 0, 5}};
    for (const TQuery& q : queries) {
        SCOPED_TRACE(std::to_string(q.m_X) + ", " + std::to_string(q.m_Z));
        int idGoalside = -1, id = -1, bothId = -1, goalside = -1, nearest = -1;
        const int aloneGoalside = m_Engine->GetDistanceToNearestPlayer(q.m_X, q.m_Z, 1, idGoalside, 1, q.m_Exclude,
                                                                       q.m_KeeperMode);
        const int alone = m_Engine->GetDistanceToNearestPlayer(q.m_X, q.m_Z, 0, id, 1, q.m_Exclude, q.m_KeeperMode);
        m_Engine->GetDistancesToNearestPlayer(side, q.m_X, q.m_Z, goalside, nearest, bothId, 1, q.m_Exclude,
                                              q.m_KeeperMode);
        EXPECT_EQ(goalside, aloneGoalside);
        EXPECT_EQ(nearest, alone);
        // The combined call's id belongs to the nearest of all players, so it is compared with the
        // id from mode 0 and not with the goalside one.
        EXPECT_EQ(bothId, id);
    }
}

TEST_F(MatchEngineQueryTest, NearestDistancesMatchEveryPlayersWholeDistanceInListOrder)
{
    // Players on whole units and at random, so that distances fall on, just under and just over whole
    // numbers; each query's answers against every player's distance taken in list order.
    std::mt19937 random(2010);
    // The generator's seed is fixed, so every run with the same library places the same players
    // and a failure can be repeated.
    std::uniform_real_distribution<float> place(-60, 60);
    std::uniform_int_distribution<int> whole(-8, 8);
    // From the first query's spot, the origin: one at 5 units, then one a hair nearer.
    Add(1, 20, 3, 3, 4)->m_GoalSide = 1;
    // This distance truncates to 4, but it must be compared with the earlier 5 before truncation,
    // or player 21 would be treated wrongly as farther or equal.
    Add(1, 21, 4, 0, 4.9999f)->m_GoalSide = 1;
    for (int id = 1; id <= 11; ++id) {
        const bool lattice = id % 2 == 0;
        // Multiples of 3 and 4 often give whole distances: offsets of 6 and 8 make exactly 10.
        const float x = lattice ? float(whole(random) * 3) : place(random);
        const float z = lattice ? float(whole(random) * 4) : place(random);
        Add(1, id, id - 1, x, z)->m_GoalSide = id % 3 == 0 ? 0 : 1;
    }
    std::vector<const TPlayer*> side;
    for (const TGameObjectPtr& object : *gGameObjects) side.push_back(object->AsPlayer());
    for (int query = 0; query < 400; ++query) {
        const bool lattice = query % 2 == 0;
        const float qx = query == 0 ? 0 : lattice ? float(whole(random) * 3) : place(random);
        const float qz = query == 0 ? 0 : lattice ? float(whole(random) * 4) : place(random);
        SCOPED_TRACE(std::to_string(qx) + ", " + std::to_string(qz));
        int best = 999999999, bestGoalside = 999999999, bestId = 0, modeOneBest = 999999999, modeOneId = 0;
        for (const TPlayer* player : side) {
            // Each running best is kept truncated while the new distance is compared whole. After
            // 4.9999 has been stored as 4, a later player at 4.5 does not replace it, so the
            // result depends on list order.
            const float h = GetDistance2D(qx, qz, player->x, player->z);
            if (h < float(bestGoalside) && player->m_GoalSide != 0) bestGoalside = int(h);
            if (h < float(best)) best = int(h), bestId = player->m_Person->m_Id;
            if (h < float(modeOneBest)) {
                // In mode 1 the id is taken from any nearer player, but only a goalside one lowers
                // the distance. A goalside player at 5 followed by another at 4 who is not
                // goalside leaves the distance at 5 with the second player's id.
                modeOneId = player->m_Person->m_Id;
                if (player->m_GoalSide != 0) modeOneBest = int(h);
            }
        }
        // The division is done in double and truncated afterwards, so 59 units at a scale of 12
        // give 4 yards.
        const auto yards = [&](int units) { return int(double(units) / m_Engine->pitchscale); };
        int goalside = -1, nearest = -1, id = -1;
        m_Engine->GetDistancesToNearestPlayer(side, qx, qz, goalside, nearest, id, 1, 0, 1, true);
        EXPECT_EQ(goalside, yards(bestGoalside));
        EXPECT_EQ(nearest, yards(best));
        EXPECT_EQ(id, bestId);
        EXPECT_EQ(m_Engine->GetDistanceToNearestPlayer(qx, qz, 0, id, 1, 0, 1), yards(best));
        EXPECT_EQ(id, bestId);
        EXPECT_EQ(m_Engine->GetDistanceToNearestPlayer(qx, qz, 1, id, 1, 0, 1), yards(modeOneBest));
        EXPECT_EQ(id, modeOneId);
    }
}

TEST_F(MatchEngineQueryTest, GlobalDeviceWithoutALocalPlayer)
{
    gGlobalJoyDevice = std::make_shared<TJoyDevice>();
    EXPECT_EQ(m_Engine->GetGlobalJoyDevice(), gGlobalJoyDevice);
    m_Engine->localPlayer = Add(1, 1, 5, 0, 0);
    m_Engine->localPlayer->joydevice = std::make_shared<TJoyDevice>();
    EXPECT_EQ(m_Engine->GetGlobalJoyDevice(), m_Engine->localPlayer->joydevice);
    m_Engine->localPlayer = nullptr;
    // TearDown does not clear this global, so the test has to.
    gGlobalJoyDevice.reset();
}

TEST_F(MatchEngineQueryTest, PenaltyBoxesAndThePitchAreStrictlyInside)
{
    TMatchEngine& e = *m_Engine;
    e.GoalLine1 = 1000, e.GoalLine2 = -1000, e.SideLineL = -700, e.SideLineR = 700;
    e.PenBoxL = -308, e.PenBoxR = 308, e.PenBoxD1 = 748, e.PenBoxD2 = -748;
    struct Case {
        float x, z;
        int margin, inBox, onPitch;
    };
    // A point on a line counts as outside: z 748 is not in the box, and z 1000 is neither in the
    // box nor on the pitch. The margin moves only the pitch's limits. With 1 the side line lies at
    // 701 and admits 700; with -50 it lies at 650 and shuts out 650; with 50 the far goal line
    // lies at -1050 and admits -1040.
    const Case cases[] = {
        {0, 900, 0, 1, 1},     {0, -900, 0, 1, 1},  {0, 748, 0, 0, 1},    {0, 1000, 0, 0, 0},
        {308, 900, 0, 0, 1},   {-307, -749, 0, 1, 1}, {0, 0, 0, 0, 1},    {699, 999, 0, 0, 1},
        {700, 0, 0, 0, 0},     {700, 0, 1, 0, 1},   {650, 0, -50, 0, 0},  {0, -1040, 50, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(e.SpotInBox(c.x, c.z), c.inBox) << c.x << "," << c.z;
        EXPECT_EQ(e.SpotOnPitch(c.x, c.z, c.margin), c.onPitch) << c.x << "," << c.z << " margin " << c.margin;
    }
}
