// Replay frames and files: the ring of the replay length, a recorded match saved and read back field for
// field, the file names, and damaged files refused whole with the engine left as it was.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <utility>

#include "../players/PlayerMatchFixture.h"
#include "base/Localisation.h"
#include "data/Person.h"
#include "data/SQLiter.h"
#include "match/ReplayFile.h"
#include "platform/Random.h"

namespace {

// Fixture that fills the objects' replay rings in one of two ways, by posing every mesh by hand or
// by running the match, and then compares those rings with what the file functions write and read.
// The tests share the global engine, object list and database, so whatever a test opens or
// replaces has to be put right before the base fixture tears down.
class ReplayFileTest : public PlayerMatchTest {
protected:
    std::set<int> m_Ids;  // the clubs' and nations' ids the file may name

    void SetUp() override
    {
        PlayerMatchTest::SetUp();
        // The ring holds the length divided by the step, plus one: 48 / 16 + 1 = 4 frames here,
        // and 11 for the 160 ms set in a later test.
        gMatchEngine->cReplayLength = 48;  // four frames of 16 ms steps
        CreatePlayers();
        m_Ids = {10, 20};
        // The nationalities come from the generated squads, so they are collected rather than
        // written out; a frame naming an id outside the set would make Parse refuse the whole
        // file.
        for (const auto& club : {gMatchEngine->Club1, gMatchEngine->Club2})
            for (const auto& person : *club->l_Squad) m_Ids.insert(person->m_Nationality);
    }
    void TearDown() override
    {
        // The database is a global, and one left open would reach the next test, where a saved
        // header is expected to have an empty pname.
        if (gDB.db) gDB.Close();
        PlayerMatchTest::TearDown();
    }

    TReplay::TIdCheck Ids() const
    {
        // The kind of id is ignored, so clubs and nations share one set. The lambda holds the
        // fixture's pointer and must not outlive the test.
        return [this](int, int id) { return m_Ids.count(id) > 0; };
    }

    // Steps of frames with every object moving and turning.
    void Record(int steps)
    {
        // Steps count from 1 and serve as the frame's ftime, so after Record(10) a four-frame ring
        // holds 7, 8, 9 and 10.
        for (int n = 1; n <= steps; ++n) {
            gMatchEngine->replayframecount = n;
            float k = 0;
            for (const TGameObjectPtr& object : *gGameObjects) {
                k += 1;
                // Object number k and step n both enter the pose, so a frame read back under the
                // wrong object or step shows. The second object at step 3 stands at (5, 1, -6)
                // with a yaw of 21.
                PositionEntity(object->mesh, k + float(n), 0.5f * k, -float(n) * 2);
                RotateEntity(object->mesh, 0, float(n * 7 % 360), 0);
                object->vecVelocity.SetXYZ(0.1 * n, 0.25, -k);
                object->AddReplayFrame(n);
            }
        }
    }

    // Steps of the match itself: every object records its frame, then plays.
    void Play(int steps)
    {
        for (int n = 1; n <= steps; ++n) {
            // The count goes on from its present value, unlike in Record, and the clock moves one
            // step with it before the objects update.
            gMatchEngine->replayframecount += 1;
            gMillisecs += gUpdateStepMs;
            TGameObject::UpdateAll();
        }
    }

    std::string SavedBytes(const std::string& name)
    {
        std::string bytes;
        // An EXPECT, because gtest's ASSERT macros need a function returning void; after a failed
        // read the caller still goes on with the string.
        EXPECT_TRUE(ReadFileBytes(gUserFolder + "Replays/" + name, bytes));
        return bytes;
    }

    // Every object's frames in list order, as the file holds them.
    static std::vector<TReplayFrame> AllFrames()
    {
        // The frames are copied, so the result can still be compared after a load has replaced the
        // objects and their rings.
        std::vector<TReplayFrame> frames;
        for (const TGameObjectPtr& object : *gGameObjects)
            for (size_t n = 0; n < object->listReplayFrames->size(); ++n)
                frames.push_back((*object->listReplayFrames)[n]);
        return frames;
    }

    void OpenIdDatabase()
    {
        // SQLite keeps a ":memory:" database only while it is open, so closing it in TearDown
        // removes the tables as well.
        ASSERT_EQ(gDB.Open(":memory:", 1), 0) << gDB.LastError();
        gDB.Query("CREATE TABLE club (id INTEGER PRIMARY KEY)");
        gDB.Query("CREATE TABLE nation (id INTEGER PRIMARY KEY)");
        gDB.Query("CREATE TABLE gamedata (id INTEGER PRIMARY KEY, playerid INTEGER)");
        gDB.Query("INSERT INTO gamedata VALUES (1, 0)");
        // Each id goes into both tables, which matches Ids(), where the two kinds are not told
        // apart.
        for (int id : m_Ids)
            for (const char* table : {"club", "nation"})
                gDB.Query("INSERT INTO " + std::string(table) + " VALUES (" + std::to_string(id) + ")");
    }
};

// The localised word of the file names (the key itself while no language is loaded).
std::string Word() { return GetLocaleText("Replay"); }

void ExpectSameFrame(const TReplayFrame& a, const TReplayFrame& b)
{
    // EXPECT throughout, so one run shows every field that differs. The floats are compared
    // exactly: saving and loading must not round them.
    EXPECT_EQ(a.obText, b.obText);
    EXPECT_EQ(a.obType, b.obType);
    EXPECT_EQ(a.obId, b.obId);
    EXPECT_EQ(a.ftime, b.ftime);
    EXPECT_EQ(a.clubid, b.clubid);
    EXPECT_EQ(a.nationid, b.nationid);
    EXPECT_EQ(a.selectionno, b.selectionno);
    EXPECT_EQ(a.skincol, b.skincol);
    EXPECT_EQ(a.haircol, b.haircol);
    EXPECT_EQ(a.eyecol, b.eyecol);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.weight, b.weight);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.xrot, b.xrot);
    EXPECT_EQ(a.yrot, b.yrot);
    EXPECT_EQ(a.zrot, b.zrot);
    // Narrowed on both sides because the file keeps four bytes per component: a double such as 0.1
    // * 3 would not equal its own value after a trip through float.
    EXPECT_EQ(float(a.vecVelocity.X), float(b.vecVelocity.X));
    EXPECT_EQ(float(a.vecVelocity.Y), float(b.vecVelocity.Y));
    EXPECT_EQ(float(a.vecVelocity.Z), float(b.vecVelocity.Z));
    EXPECT_EQ(a.animsequence, b.animsequence);
    EXPECT_EQ(a.animframe, b.animframe);
}

} // namespace

TEST_F(ReplayFileTest, EachObjectKeepsTheReplayLengthInARingThatAStepDoesNotGrow)
{
    Record(10);
    for (const TGameObjectPtr& object : *gGameObjects) {
        // ASSERT, since front() and back() below need a ring that is not empty.
        ASSERT_EQ(object->listReplayFrames->size(), 4u) << object->GetObName();
        EXPECT_EQ(object->listReplayFrames->Capacity(), 4u);
        EXPECT_EQ(object->listReplayFrames->front().ftime, 7);
        EXPECT_EQ(object->listReplayFrames->back().ftime, 10);
    }
    const TPlayerPtr player = Player(101);
    ASSERT_TRUE(player);
    const TReplayFrame& frame = player->listReplayFrames->back();
    EXPECT_EQ(frame.obId, 101);
    EXPECT_EQ(frame.clubid, 10);
    EXPECT_EQ(frame.obText, player->m_Person->GetKnownName());
    EXPECT_EQ(frame.x, player->GetX());
    EXPECT_EQ(m_Ball->listReplayFrames->back().obId, 0);
    EXPECT_EQ(m_Ball->listReplayFrames->back().obType, 1);
}

TEST_F(ReplayFileTest, AFrameIsLabelledWithThePersonsKnownNameWhicheverOfHisNamesHeHas)
{
    // Each step renames the player; the ring's slots come round again holding older labels.
    struct TNames {
        const char* m_First;
        const char* m_Last;
        const char* m_Known;
    };
    // Eight names over four slots: steps 5 to 8 write over the labels of steps 1 to 4, so a short
    // or empty name follows a longer one and the reverse.
    const TNames names[] = {{"Ann", "Smith", "Annie"},     {"Ann", "Smith", ""},  {"Ann", "", ""},
                            {"", "", ""},                  {"", "Smith", "None"}, {"Ann", "", "A"},
                            {"Bartholomew-Alexander", "Featherstonehaugh", ""}, {"Ann", "Smith", "Annie"}};
    const TPlayerPtr player = Player(101);
    ASSERT_TRUE(player);
    int step = 0;
    for (const TNames& name : names) {
        // Taken before the increment, so a failure's trace shows the index in names, one less than
        // the frame's number.
        SCOPED_TRACE(step);
        player->m_Person->m_FirstName = name.m_First;
        player->m_Person->m_LastName = name.m_Last;
        player->m_Person->m_KnownName = name.m_Known;
        gMatchEngine->replayframecount = ++step;
        player->AddReplayFrame(step);
        EXPECT_EQ(player->listReplayFrames->back().obText, player->m_Person->GetKnownName());
    }
}

TEST_F(ReplayFileTest, AFrameKeepsTheWorldTurnItsBodyHadWhenItWasRecorded)
{
    // Each body turns on after its frame is taken; read from the ring afterwards, in any way, the frame
    // holds the world angles the body had at the recording.
    std::vector<std::array<float, 3>> angles;
    // Three steps fit in the ring of four, so no frame is overwritten before it is read back.
    for (int n = 1; n <= 3; ++n) {
        gMatchEngine->replayframecount = n;
        for (const TGameObjectPtr& object : *gGameObjects) {
            // Step 1 gives pitch -15, yaw -103 and roll 5; step 3 gives 25, 51 and 15.
            RotateEntity(object->mesh, float(20 * n - 35), float(n * 77 % 360 - 180), float(5 * n));
            object->AddReplayFrame(n);
            std::array<float, 3> a{};
            EntityAngles(object->mesh, 1, a[0], a[1], a[2]);
            angles.push_back(a);
            // With the body back at zero, a frame that fetched its angles only when read would
            // give zeros instead of the recorded turn.
            RotateEntity(object->mesh, 0, 0, 0);
        }
    }
    const auto same = [](const TReplayFrame& frame, const std::array<float, 3>& a) {
        const float rot[3] = {frame.xrot, frame.yrot, frame.zrot};
        // Compares the bits, so even 0 and -0 count as different.
        return std::memcmp(rot, a.data(), sizeof rot) == 0;
    };
    // Walks angles in the order it was filled, step outside and object inside; the loops below
    // must keep that nesting.
    size_t k = 0;
    for (int n = 0; n < 3; ++n) {
        for (const TGameObjectPtr& object : *gGameObjects) {
            SCOPED_TRACE(object->GetObName() + " frame " + std::to_string(n));
            TReplayFrameRing& ring = *object->listReplayFrames;
            // The iterator is read first, before either index form has touched this frame;
            // as_const below then makes sure the const operator is tried too.
            const TReplayFrame copy = *std::next(ring.begin(), n);
            EXPECT_TRUE(same(copy, angles[k]));
            EXPECT_TRUE(same(ring[size_t(n)], angles[k]));
            EXPECT_TRUE(same(std::as_const(ring)[size_t(n)], angles[k]));
            ++k;
        }
    }
}

TEST_F(ReplayFileTest, ASavedMatchReadsBackWithTheSameHeaderAndFrames)
{
    gMatchEngine->matchscore1 = 2;
    gMatchEngine->matchscore2 = 1;
    gMatchEngine->mowtype = 3;
    gMatchEngine->weathertype = 2;
    gKitCombination = 5;
    // Eleven frames per object; the 40 steps played below fill each ring and wrap it.
    gMatchEngine->cReplayLength = 160;
    PlaceBall(3, 4);
    m_Ball->vecVelocity.SetXYZ(2, 1, 1);
    Play(40);
    const std::string name = TReplay::CreateReplay();
    ASSERT_EQ(name, Word() + "_01.rep");
    const std::string bytes = SavedBytes(name);

    TReplay header;
    std::vector<TReplayFrame> frames;
    std::string why;
    ASSERT_TRUE(TReplay::Parse(bytes, header, frames, why, Ids())) << why;
    EXPECT_EQ(header.pname, "");  // no game database open
    EXPECT_EQ(header.sixname1, gMatchEngine->Club1->m_SixLetterName);
    EXPECT_EQ(header.scr1, 2);
    EXPECT_EQ(header.scr2, 1);
    EXPECT_EQ(header.id1, 10);
    EXPECT_EQ(header.id2, 20);
    EXPECT_EQ(header.mowtype, 3);
    EXPECT_EQ(header.weathertype, 2);
    EXPECT_EQ(header.kitcombination, 5);
    EXPECT_EQ(header.spare5, "-");
    const std::vector<TReplayFrame> recorded = AllFrames();
    ASSERT_EQ(frames.size(), recorded.size());
    // The ball and 22 players with 11 frames each: 253 records.
    ASSERT_EQ(recorded.size(), 23u * 11);
    for (size_t n = 0; n < frames.size(); ++n) ExpectSameFrame(frames[n], recorded[n]);
    // The ball comes first in the list, so entries 0 and 10 are its oldest and newest frames.
    EXPECT_NE(recorded.front().x, recorded[10].x);  // the ball moved
    // A frame record is its line and 88 bytes.
    size_t expected = 0;
    // The 88 bytes are the 22 numbers compared in ExpectSameFrame at four bytes each; the 2 is the
    // end of the label's line.
    for (const TReplayFrame& frame : recorded) expected += frame.obText.size() + 2 + 88;
    // Written again from the engine, so the sizes agree only while the match state is still the
    // one that was saved.
    std::string headerBytes;
    TReplay::WriteHeader(headerBytes);
    EXPECT_EQ(bytes.size(), headerBytes.size() + expected);
}

TEST_F(ReplayFileTest, NewNamesFillTheGaps)
{
    const std::string folder = gUserFolder + "Replays/";
    ASSERT_TRUE(CreateDir(folder));
    // The content does not matter here, as the next name depends on which names are taken.
    for (const char* n : {"_01.rep", "_03.rep"}) WriteFileBytes(folder + Word() + n, "x");
    EXPECT_EQ(TReplay::NextReplayName(folder), Word() + "_02.rep");
    for (int n = 2; n <= 9; ++n) WriteFileBytes(folder + Word() + "_0" + std::to_string(n) + ".rep", "x");
    EXPECT_EQ(TReplay::NextReplayName(folder), Word() + "_10.rep");
    // Asking for the next name reserves nothing, so CreateReplay arrives at the same one.
    EXPECT_EQ(TReplay::CreateReplay(), Word() + "_10.rep");
}

TEST_F(ReplayFileTest, AReplayThatCannotBeWrittenLeavesNoFile)
{
    Record(2);
    // A plain file takes the folder's name, so no replay can be written beneath it.
    ASSERT_TRUE(WriteFileBytes(gUserFolder + "Replays", "not a folder"));
    EXPECT_EQ(TReplay::CreateReplay(), "");
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(gUserFolder + "Replays", bytes));
    EXPECT_EQ(bytes, "not a folder");
}

TEST_F(ReplayFileTest, TruncatedAndDamagedFilesAreRefusedOrReadWhole)
{
    Record(4);
    const std::string bytes = SavedBytes(TReplay::CreateReplay());
    const std::vector<TReplayFrame> recorded = AllFrames();
    int kept = 0;
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        TReplay header;
        std::vector<TReplayFrame> frames;
        std::string why;
        if (!TReplay::Parse(bytes.substr(0, cut), header, frames, why, Ids())) continue;
        // Only a cut between two records reads: its frames are the first ones of the file.
        ++kept;
        ASSERT_LT(frames.size(), recorded.size());
        for (size_t n = 0; n < frames.size(); ++n) ASSERT_EQ(frames[n].ftime, recorded[n].ftime);
    }
    // With 92 records, the readable cuts are those after 0 to 91 whole records, 92 in all; the cut
    // after the header alone counts, and the full file is not tried.
    EXPECT_EQ(kept, int(recorded.size()));

    // A fixed seed repeats the same damage on each run.
    TRandom random(34);
    int refused = 0;
    for (int n = 0; n < 3000; ++n) {
        std::string damaged = bytes;
        for (int k = random.Rand(1, 4); k > 0; --k)
            damaged[size_t(random.Rand(0, int(damaged.size()) - 1))] = char(random.Rand(0, 255));
        TReplay header;
        std::vector<TReplayFrame> frames;
        std::string why;
        refused += TReplay::Parse(damaged, header, frames, why, Ids()) ? 0 : 1;
    }
    // Some damage still leaves a readable file, for instance a changed coordinate, so only the
    // presence of refusals is asked for; the loop mainly shows that Parse returns for every input.
    EXPECT_GT(refused, 0);

    // The checks, one damage each.
    struct TCase {
        const char* what;
        size_t offset;  // from the end of the three title lines
        int value;
    };
    // Each find starts one past the previous newline, which gives the first byte after the third
    // line, where the header's numbers begin.
    const size_t lines = bytes.find('\n', bytes.find('\n', bytes.find('\n') + 1) + 1) + 1;
    for (const TCase& c : {TCase{"match type 9", 12, 9}, TCase{"level 4", 8, 4}, TCase{"unknown club", 16, 99},
                           TCase{"weather 4", 40, 4}, TCase{"mowing 5", 36, 5}, TCase{"kit 9", 48, 9}}) {
        std::string damaged = bytes;
        // Low byte first: 99 is written as 99, 0, 0, 0.
        for (int b = 0; b < 4; ++b) damaged[lines + c.offset + size_t(b)] = char((c.value >> (8 * b)) & 0xFF);
        TReplay header;
        std::vector<TReplayFrame> frames;
        std::string why;
        EXPECT_FALSE(TReplay::Parse(damaged, header, frames, why, Ids())) << c.what;
    }
    std::string longLine = bytes;
    // Only the first line grows and the rest stays valid, so its length is the reason for the
    // refusal.
    longLine.insert(0, std::string(300, 'a'));
    TReplay header;
    std::vector<TReplayFrame> frames;
    std::string why;
    EXPECT_FALSE(TReplay::Parse(longLine, header, frames, why, Ids()));
}

TEST_F(ReplayFileTest, LoadingRebuildsTheObjectsAndARefusalLeavesThemAsTheyWere)
{
    // The loading calls take no id check, so the known ids are supplied through the database.
    OpenIdDatabase();
    Record(5);
    const std::string name = TReplay::CreateReplay();
    ASSERT_FALSE(name.empty());
    const std::vector<TReplayFrame> recorded = AllFrames();

    // A damaged copy: the match type out of range.
    std::string bytes = SavedBytes(name);
    const size_t lines = bytes.find('\n', bytes.find('\n', bytes.find('\n') + 1) + 1) + 1;
    bytes[lines + 12] = 9;
    WriteFileBytes(gUserFolder + "Replays/Broken.rep", bytes);
    // Holding the pointers keeps the old objects alive, so the comparison below proves that they
    // are the same objects and not equal copies.
    const std::vector<TGameObjectPtr> before(gGameObjects->begin(), gGameObjects->end());
    gKitCombination = 4;
    TReplay broken;
    broken.name = "Broken.rep";
    EXPECT_EQ(broken.LoadReplayFrames(), -1);
    EXPECT_FALSE(TReplay::LoadReplayFile("Broken.rep"));
    EXPECT_FALSE(TReplay::LoadReplayFile("../Broken.rep"));
    EXPECT_FALSE(TReplay::LoadReplayFile("Missing.rep"));
    EXPECT_EQ(std::vector<TGameObjectPtr>(gGameObjects->begin(), gGameObjects->end()), before);
    EXPECT_EQ(gKitCombination, 4);
    EXPECT_EQ(m_Ball->listReplayFrames->size(), 4u);

    // Loading has two stages: this one reads the header into a TReplay, and LoadReplayFrames then
    // rebuilds the objects.
    const std::shared_ptr<TReplay> replay = TReplay::LoadReplayFile(name);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->pname, "(QuickMatch Replay) " + gMatchEngine->Club1->m_ShortName + " v " +
                                 gMatchEngine->Club2->m_ShortName);
    ASSERT_EQ(replay->LoadReplayFrames(), 0);
    ASSERT_EQ(gGameObjects->size(), 23u);  // the ball and the 22 players
    std::vector<TReplayFrame> loaded = AllFrames();
    ASSERT_EQ(loaded.size(), recorded.size());
    for (size_t n = 0; n < loaded.size(); ++n) ExpectSameFrame(loaded[n], recorded[n]);
    // The load replaced the listed objects, so the fixture's ball is fetched again before anything
    // else uses it.
    m_Ball = TBall::SelectActiveBall();
}

// The fuzz target's seed: a small file of the ball and two players, read back whole. With
// KORVANE_WRITE_FUZZ_SEEDS set the test writes it into fuzz/corpus/ReplayFileFuzz/.
TEST_F(ReplayFileTest, TheFuzzSeedIsASmallValidFile)
{
    Record(3);
    std::string bytes;
    TReplay::WriteHeader(bytes);
    int objects = 0;
    for (const TGameObjectPtr& object : *gGameObjects) {
        // Stops after the first three in the list, the ball and two players; at three frames each
        // that makes the 9 expected below.
        if (++objects > 3) break;
        for (size_t n = 0; n < object->listReplayFrames->size(); ++n) (*object->listReplayFrames)[n].Save(bytes);
    }
    ASSERT_LT(bytes.size(), 4096u);
    TReplay header;
    std::vector<TReplayFrame> frames;
    std::string why;
    ASSERT_TRUE(TReplay::Parse(bytes, header, frames, why, Ids())) << why;
    EXPECT_EQ(frames.size(), 9u);
    // Being set is enough, even to an empty value. The ASSERTs above return on failure, so a seed
    // that does not parse is never written.
    if (std::getenv("KORVANE_WRITE_FUZZ_SEEDS")) {
        ASSERT_TRUE(CreateDir(SourcePath("fuzz/corpus/ReplayFileFuzz")));
        ASSERT_TRUE(WriteFileBytes(SourcePath("fuzz/corpus/ReplayFileFuzz/match.rep"), bytes));
    }
}
