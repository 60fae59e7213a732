// Open play on the null back-end: two computer sides of the small world, a fixed seed and the shipped
// Engine.ini, each kick-off placed by the test; the kicks and the keepers' actions it shows, and the same
// match step for step from the same seed whether every step is drawn or only every third.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "../e2e/CareerFixture.h"
#include "OpenPlayProbe.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "career/Currency.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/FixtureData.h"
#include "platform/Log.h"
#include "data/SQLFunctions.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "match/MatchScreen.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "screens/NewPlayer.h"
#include "shell/AssetLoaders.h"
#include "base/Localisation.h"
#include "shell/MessageBox.h"
#include "base/SettingsFiles.h"
#include "shell/StartUpWiring3D.h"
#include "shell/WindowHome.h"

namespace {

// The user's career is started at this club, and the query for the two sides leaves it out, so the
// user controls neither of them.
constexpr int kMyClub = 1003;

// What the probe noted in one match, copied out before the engine is freed. It stays empty when
// the match never got under way, so a test checks the number of steps or digests before it reads
// the rest.
struct TOpenPlayRun {
    std::vector<uint64_t> digests;
    std::vector<TOpenPlayProbe::TKick> kicks;
    std::vector<TOpenPlayProbe::TKeeperAction> keeperActions;
    // Crosses are a subset of the kicks of kind 3, not a kind of their own, so the two must not be
    // added together.
    int goals = 0, outs = 0, kickOffs = 0, steps = 0, slides = 0, crosses = 0;
    float topSpeed = 0;
    std::map<int, int> kinds;  // kick kind: count
    // A const map has no operator[], and a kind that was not seen reads as 0 without being
    // inserted.
    int count(int kind) const { return kinds.count(kind) ? kinds.at(kind) : 0; }
};

// One career serves the whole suite: SetUpTestSuite builds it in temporary folders and picks the
// two clubs, while SetUp and TearDown renew the graphics, the interface and the match objects
// around each test. Tests must therefore leave the database as they found it.
class OpenPlayTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<TTempFolder> program, user;
    static inline std::string previousDir, previousUserFolder;
    // Zero means not found; the assertions at the end of SetUpTestSuite stop on it.
    static inline int home = 0, away = 0, league = 0;

    // The order matters: the folders are filled first, then made current, and the career is
    // created from them last.
    static void SetUpTestSuite()
    {
        program = std::make_unique<TTempFolder>();
        user = std::make_unique<TTempFolder>();
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        const TTempFolder& p = *program;
        namespace fs = std::filesystem;
        ASSERT_TRUE(CreateDir(p / "Database"));
        ASSERT_TRUE(CreateDir(p / "Settings"));
        for (const char* folder : {"Save", "Tactics", "Images/Temp", "Images/Clubs/Kits", "Images/Nations/Kits"})
            ASSERT_TRUE(CreateDir(*user / folder));
        // A copy rather than a link, so that whatever is written to this database stays in the
        // temporary folder.
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, p / "Database/KRV4.db"));
        for (const char* file : {"Engine.ini", "IntComps.ini"})
            ASSERT_TRUE(CopyFile(SourcePath(std::string("game/Settings/") + file), p / (std::string("Settings/") + file)));
        // Linked, not copied. This overload throws on failure, which is why it needs no assertion,
        // unlike the calls above that return a result.
        for (const char* folder : {"Media", "Languages", "Skin"})
            fs::create_directory_symlink(SourcePath(std::string("game/") + folder), p / folder);
        // From here on relative paths such as Settings/Engine.ini and Media/Player/Player.b3d, as
        // used in SetUp, resolve inside the temporary program folder.
        ASSERT_TRUE(ChangeDir(p.Path()));
        gUserFolder = user->Path() + "/";
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
        SetLocaleDefault("en");
        SetLocale("en");
        TCurrency::SetUpCurrencies();
        gCurrencyCode = "GBP";
        ResetCareerState();
        CloseGraphics();
        SetMessageBoxAnswer(0);
        // Makes the creation of the career repeatable; the matches do not depend on this seed, as
        // StartEngine sets its own.
        SeedRnd(2021);
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        // Here 0 is success, whereas the call before it answers 1.
        ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "OpenPlay", {"1"}), 0);
        RefreshCurrentPersonAndClub();
        league = GetDbInt("division", "club", kMyClub);
        // Two clubs of the user's league that are not his: both sides are the computer's.
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club WHERE division = " + std::to_string(league) +
                                              " AND id <> " + std::to_string(kMyClub) + " ORDER BY id LIMIT 2");
        // ORDER BY id fixes which two clubs are chosen. With fewer than two rows a side keeps its
        // 0, and the statement is finalized before the assertions can leave the function.
        if (gDB.StepQuery(stmt) == CSQL_ROW) home = sqlite3_column_int(stmt, 0);
        if (gDB.StepQuery(stmt) == CSQL_ROW) away = sqlite3_column_int(stmt, 0);
        gDB.FinalizeQuery(stmt);
        ASSERT_GT(home, 0);
        ASSERT_GT(away, 0);
    }

    static void TearDownTestSuite()
    {
        ResetCareerState();
        // The working directory and the user folder are pointed back before the temporary folders
        // they refer to are given up.
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        program.reset();
        user.reset();
    }

    void SetUp() override
    {
        gClubMatchView = TClubMatchView();
        SetMessageBoxAnswer(1);
        SetGraphicsDriver(GRAPHICS_NULL);
        // The graphics must be open before the camera, the sprite and the mesh below are created.
        ASSERT_TRUE(Graphics(800, 600, false));
        ResetInput();
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        SetGuiRes(800, 600, 0);
        gScreenWidth = 800;
        gScreenHeight = 600;
        gDetail = 1;
        gRunning = 1;
        // Whole-number division: 50 updates a second give 20 ms, while 60 would give 16 and not
        // 16.67. The tests measure their passes in this unit, so they follow the shipped setting.
        gUpdateStepMs = 1000 / int(LoadVariable("Settings/Engine.ini", "cUpdatesPerSec", 1, 1000));
        cGameSpeed = LoadVariable("Settings/Engine.ini", "cGameSpeed", 1, 1000);
        gCamera = CreateCamera();
        HideEntity(gCamera);
        gPlayerCursorSprite = LoadMySprite("Media/Player/Cursor2.png", 2);
        HideEntity(gPlayerCursorSprite);
        gPlayerMesh = LoadMyAnimMesh("Media/Player/Player.b3d");
        HideEntity(gPlayerMesh);
        gMyClubId = 0;
        // The null back-end need not wait out a frame: the test's clock says how long a pass is.
        SetFrameWait(false);
    }

    void TearDown() override
    {
        SetFrameWait(true);
        SetMatchClock(nullptr);
        // Play frees its own engine after a full run. One is left here when a match did not start
        // or when an assertion ended a test midway.
        if (gMatchEngine) gMatchEngine->FreeEngine();
        gMatchEngine.reset();
        gGameObjects.reset();
        // The loop goes over the addresses of the globals, so that each is cleared as well as
        // freed and no stale handle outlasts the graphics closed below.
        for (TEntityPtr* entity : {&gCamera, &gPlayerCursorSprite, &gPlayerMesh}) {
            if (*entity) FreeEntity(*entity);
            *entity = nullptr;
        }
        ClearWorld();
        CloseGraphics();
        ResetGuiKit();
        ResetGuiLayouts();
        ResetInput();
        gClubMatchView = TClubMatchView();
    }

    // A league match between the two clubs.
    static TFixture Fixture()
    {
        TFixture fixture;
        fixture.m_HomeTeam = home;
        fixture.m_AwayTeam = away;
        fixture.m_CompetitionId = league;
        fixture.m_MatchType = 1;
        fixture.m_FixtureDate = gGameDate;
        return fixture;
    }

    // A new engine set up for the fixture from the seed, before the squads are loaded.
    static void StartEngine(uint64_t seed, TFixture& fixture)
    {
        // Seeded before the engine is made, so that every random draw of the set-up comes from
        // this seed too.
        SeedRnd(seed);
        gMatchEngine = std::make_shared<TMatchEngine>();
        gMatchEngine->matchstatus = 9;
        gMatchEngine->SetUpEngine(&fixture, 0, 1, nullptr, 0);
    }

    // A match of steps fixed steps from the seed; each pass of the match loop runs msPerPass of the clock and
    // draws once.
    static TOpenPlayRun Play(uint64_t seed, int steps, int msPerPass, bool digests = true)
    {
        TFixture fixture = Fixture();
        StartEngine(seed, fixture);
        // Status 2 is a running match. Up to three presses are allowed to get there, and the loop
        // stops as soon as it is reached.
        for (int press = 0; press < 3 && gMatchEngine->matchstatus != 2; ++press) ButtonPlayDuringMatch(&fixture);
        TOpenPlayRun run;
        if (!gMatchEngine || gMatchEngine->matchstatus != 2) return run;
        // Joined once the match runs, so that the objects already registered come before the
        // probe. The local pointer keeps it alive for reading after the loop.
        const std::shared_ptr<TOpenPlayProbe> probe = TOpenPlayProbe::Join();
        probe->keepDigests = digests;
        // The clock starts a million milliseconds ahead, so match time does not fall behind times
        // already taken, and then moves only by msPerPass.
        int64_t now = MilliSecs() + 1000000;
        SetMatchClock([&now] { return now; });
        // The new clock is read once and the accumulator emptied before the first pass; otherwise
        // the jump ahead, or a remainder from an earlier run, could be played as extra steps.
        UpdateGameTime();
        gStepAccumulatorMs = 0;
        // The probe counts steps, not passes, and a pass may hold several, so a run can end
        // slightly beyond the number asked for. It also ends when the match leaves status 2.
        while (gMatchEngine && gMatchEngine->matchstatus == 2 && probe->steps < steps) {
            now += msPerPass;
            MatchLoopPass(fixture);
        }
        run.digests = probe->digests;
        run.kicks = probe->kicks;
        run.keeperActions = probe->keeperActions;
        run.goals = probe->goals, run.outs = probe->outs, run.kickOffs = probe->kickOffs, run.steps = probe->steps;
        run.slides = probe->slides;
        // Read while the engine still stands, as the ball belongs to the match being freed below.
        if (const TBallPtr ball = TBall::SelectActiveBall()) run.topSpeed = ball->TopSpeed;
        for (const auto& kick : run.kicks) {
            ++run.kinds[kick.kind];
            if (kick.kind == 3 && kick.fromCrossZone) ++run.crosses;
        }
        // The clock's function holds a reference to the local variable now, so it must be removed
        // before this method returns.
        SetMatchClock(nullptr);
        if (gMatchEngine) gMatchEngine->FreeEngine();
        gMatchEngine.reset();
        return run;
    }
};

} // namespace

TEST_F(OpenPlayTest, TheSameSeedPlaysTheSameMatchStepForStepDrawnEveryStepOrEveryThirdAndAnotherSeedAnother)
{
    // A multiple of three: 500 passes of three steps end on the same step as 1500 passes of one,
    // so the complete kick lists can be compared below.
    const int steps = 1500;
    const TOpenPlayRun every = Play(7, steps, gUpdateStepMs);
    const TOpenPlayRun third = Play(7, steps, 3 * gUpdateStepMs);
    // The control run: if the digest did not react to the play, the comparison of the first two
    // runs would prove nothing.
    const TOpenPlayRun other = Play(8, steps, gUpdateStepMs);
    ASSERT_GE(every.digests.size(), size_t(steps));
    ASSERT_GE(third.digests.size(), size_t(steps));
    // Counts the leading steps that agree. Index 0 is step 1, hence the + 1 in the message: a
    // difference at index 41 is reported as step 42.
    size_t first = 0;
    while (first < size_t(steps) && every.digests[first] == third.digests[first]) ++first;
    EXPECT_EQ(first, size_t(steps)) << "the runs part at step " << first + 1;
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(every.kicks.size(), third.kicks.size());
    for (size_t n = 0; n < every.kicks.size(); ++n) {
        EXPECT_EQ(every.kicks[n].step, third.kicks[n].step);
        EXPECT_EQ(every.kicks[n].kicker, third.kicks[n].kicker);
        EXPECT_EQ(every.kicks[n].power, third.kicks[n].power);
    }
    ASSERT_GE(other.digests.size(), size_t(steps));
    // Both are cut to the same length, so that a difference in the number of steps alone cannot
    // make them unequal.
    EXPECT_NE(std::vector<uint64_t>(every.digests.begin(), every.digests.begin() + steps),
              std::vector<uint64_t>(other.digests.begin(), other.digests.begin() + steps));
}

TEST_F(OpenPlayTest, AFewMinutesOfOpenPlayShowEveryKindOfKickAndTheKeepersAtWork)
{
    // Six minutes of play at the shipped step, from a seed whose six minutes hold every kind of kick.
    const int steps = 6 * 60 * 1000 / gUpdateStepMs;
    // Four steps a pass and no digests: nothing here compares steps, and at 20 ms a step the 18000
    // steps need only 4500 drawings.
    const TOpenPlayRun run = Play(2031, steps, 4 * gUpdateStepMs, false);
    ASSERT_GE(run.steps, steps);
    std::map<std::string, int> keeper;
    for (const auto& action : run.keeperActions) ++keeper[action.what];
    int releases = 0, early = 0, notNearest = 0, badPower = 0, passes = 0, passesReached = 0;
    for (const auto& kick : run.kicks) {
        // Counts kind 2 kicked in open play, status 1. A pass nobody else has touched yet has no
        // outcome and is left out of both figures.
        if (kick.kind == 2 && kick.status == 1 && kick.nextTeam != 0) {
            ++passes;
            passesReached += kick.nextTeam == kick.team ? 1 : 0;
        }
        // The default of -1 marks kicks that were not a keeper's release. A release after 2500 ms
        // is early if he stood in his box clear of its edges, but not elsewhere; exactly 3000 ms
        // is in order.
        if (kick.keeperHeldMs >= 0) {
            ++releases;
            std::printf("Keeper %d releases after %d ms (kind %d)\n", kick.kicker, kick.keeperHeldMs, kick.kind);
            // He may hold it 3 seconds in his box; carried near its edge or out of it, he must let it go.
            if (kick.keeperHeldMs < 3000 && kick.keeperInBox) ++early;
        }
        // A kick-off's taker kicks from his place beside the ball, wherever his buddy stands.
        if (kick.sideRank != 1 && kick.status != 7) {
            // Rank 3 means two team-mates stood nearer. A kicker the probe could not find keeps
            // rank 0 and is counted here too.
            ++notNearest;
            std::printf("Kick at step %d by %d (kind %d, status %d) with %d of his side nearer, %.1f yards from the ball\n",
                        kick.step, kick.kicker, kick.kind, kick.status, kick.sideRank - 1, kick.distance);
        }
        // Every kick's power within its limits; only a corner may pass 100, a goal kick reach 130.
        const int limit = kick.status == 4 ? 1000 : kick.status == 3 ? 130 : 100;
        // A power of 120 passes for a goal kick, status 3, but counts as bad in open play, where
        // the limit is 100.
        if (kick.power < 0 || kick.power > limit) ++badPower;
    }
    // Printed ahead of the expectations, so the figures are there whichever of them fails. An
    // action that did not occur reads as 0 from the keeper map.
    std::printf("Open play: %d steps, %d kick-offs, %d goals, %d balls out; kicks: %zu (shots %d, passes %d, lobs %d, "
                "knocks %d, header shots %d, header passes %d, header lobs %d; crosses %d); slides %d; keepers: %d "
                "dives, %d catches, %d parries, %d releases (%d early); %d kicks by a player not nearest of his side\n",
                run.steps, run.kickOffs, run.goals, run.outs, run.kicks.size(), run.count(1), run.count(2),
                run.count(3), run.count(4), run.count(5), run.count(6), run.count(7), run.crosses, run.slides,
                keeper["dive"], keeper["catch"], keeper["parry"], releases, early, notNearest);
    std::printf("Passes in open play reaching a team-mate: %d of %d\n", passesReached, passes);
    EXPECT_EQ(badPower, 0);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(notNearest, 0);
    // The probe places the first kick-off itself at step 1, so a second one shows that the ball
    // went out or into a goal at least once.
    EXPECT_GT(run.kickOffs, 1);
    EXPECT_GT(run.count(1) + run.count(5), 0) << "shots";
    EXPECT_GT(run.count(2), 0) << "passes";
    EXPECT_GT(run.count(3), 0) << "lobs and crosses";
    EXPECT_GT(run.count(4), 0) << "knock-ons";
    EXPECT_GT(run.count(5) + run.count(6) + run.count(7), 0) << "headers";
    EXPECT_GT(run.crosses, 0) << "crosses from the cross zone";
    EXPECT_GT(run.slides, 0) << "slide tackles";
    // More than six in ten, in whole numbers: 61 of 100 gives 610 against 600 and passes, 60 of
    // 100 does not, and neither does a run without passes.
    EXPECT_GT(passesReached * 10, passes * 6) << "most passes reach a team-mate";
    EXPECT_GT(keeper["catch"] + keeper["parry"], 0) << "saves";
    // Without a release the expectation of no early ones would hold trivially.
    EXPECT_GT(releases, 0) << "a keeper gives the ball back";
}

TEST_F(OpenPlayTest, EachSideJoinsTheGameObjectsInSelectionOrderWhateverOrderItsSquadWasIn)
{
    // How each squad is left before the players are made: as read, reversed, or turned so the keeper is last.
    enum class TOrder { Read, Reversed, KeeperLast };
    // Rearranges the club's own list in place. The stable partition moves selection number 0, the
    // keeper, to the end and keeps the others in their order.
    const auto arrange = [](TPersonList& squad, TOrder order) {
        if (order == TOrder::Reversed) std::reverse(squad.begin(), squad.end());
        if (order == TOrder::KeeperLast)
            std::stable_partition(squad.begin(), squad.end(), [](const TPersonPtr& p) { return p->m_SelectionNo != 0; });
    };
    // First the side in Club1, then the one in Club2; each has its keeper last in at least one
    // case.
    const std::pair<TOrder, TOrder> cases[] = {{TOrder::KeeperLast, TOrder::Read},
                                               {TOrder::Read, TOrder::KeeperLast},
                                               {TOrder::Reversed, TOrder::KeeperLast}};
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(testing::Message() << "orders " << int(first) << " / " << int(second));
        TFixture fixture = Fixture();
        StartEngine(11, fixture);
        ASSERT_TRUE(gMatchEngine->Club1 && gMatchEngine->Club2);
        // The squads must be turned between StartEngine and LoadSquads, since the players are made
        // from these lists.
        arrange(*gMatchEngine->Club1->l_Squad, first);
        arrange(*gMatchEngine->Club2->l_Squad, second);
        gMatchEngine->LoadSquads();
        // Indexed by side, 1 or 2; slot 0 stays empty.
        std::vector<int> selections[3];
        // Walks the objects in the order they are held and passes over whatever is not a player of
        // either side, such as the ball.
        for (const TGameObjectPtr& object : *gGameObjects) {
            const TPlayer* player = object ? object->AsPlayer() : nullptr;
            if (player && player->m_Person && (player->m_team == 1 || player->m_team == 2))
                selections[player->m_team].push_back(player->m_Person->m_SelectionNo);
        }
        for (int team = 1; team <= 2; ++team) {
            // Stops the test before front() is called on an empty list. More than eleven players
            // are accepted.
            ASSERT_GE(selections[team].size(), size_t(11)) << "side " << team;
            EXPECT_EQ(selections[team].front(), 0) << "side " << team << "'s keeper leads his side";
            EXPECT_TRUE(std::is_sorted(selections[team].begin(), selections[team].end())) << "side " << team;
        }
        // StartEngine replaces the engine without calling FreeEngine on the old one, so each case
        // has to clear up before the next.
        gMatchEngine->FreeEngine();
        gMatchEngine.reset();
    }
}
