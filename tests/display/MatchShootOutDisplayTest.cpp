// A cup tie played as a quick match in the real window: levelled late at 90 and at 120 minutes on the fastest
// clock, it goes through extra time to a shoot-out in which the user's taker shoots by the posted shoot key, and
// the scoreboard's tally shows each side's kicks. The frame of the decided shoot-out goes to a PNG under the
// build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "../e2e/CareerFixture.h"
#include "DisplayInput.h"
#include "DisplayProgram.h"
#include "MatchPlay.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "gui/Table.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "screens/NewPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;
constexpr unsigned kSeed = 7;
constexpr int kShootKey = 90;  // Z, a new career's shoot key

void PostKey(TWindowEvent::TKind kind, int code)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = code;
    PostWindowEvent(event);
}

// How many of the picture's opaque pixels the frame shows at (x, y), within a small difference, out of how many.
std::pair<int, int> PictureSeen(const TPixmapPtr& frame, const TPixmapPtr& picture, int x, int y)
{
    int same = 0, opaque = 0;
    for (int py = 0; py < picture->Height(); ++py)
        for (int px = 0; px < picture->Width(); ++px) {
            const uint8_t* want = picture->PixelPtr(px, py);
            if (want[3] < 255) continue;
            ++opaque;
            const std::array<int, 3> seen = Pixel(frame, x + px, y + py);
            if (std::abs(seen[0] - want[0]) + std::abs(seen[1] - want[1]) + std::abs(seen[2] - want[2]) < 40) ++same;
        }
    return {same, opaque};
}

// The keys held, a window event each change.
void HoldKeys(std::vector<int>& held, std::vector<int> keys)
{
    for (int key : held)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) PostKey(TWindowEvent::KEYUP, key);
    for (int key : keys)
        if (std::find(held.begin(), held.end(), key) == held.end()) PostKey(TWindowEvent::KEYDOWN, key);
    held = std::move(keys);
}

// The arrow keys nearest a heading, in the stick's terms of the camera's view (right +x, down +y).
std::vector<int> ArrowsToward(float heading, int view)
{
    if (view == 1) heading += 90;
    else if (view == 2) heading += 45;
    else if (view == 3) heading += 135;
    else if (view == 4) heading -= 90;
    const int octant = int(std::lround(heading / 45.0f)) & 7;
    static const std::vector<int> keys[8] = {{KEY_RIGHT},        {KEY_RIGHT, KEY_DOWN}, {KEY_DOWN}, {KEY_DOWN, KEY_LEFT},
                                             {KEY_LEFT},         {KEY_LEFT, KEY_UP},    {KEY_UP},   {KEY_UP, KEY_RIGHT}};
    return keys[octant];
}

struct TShootOut {
    bool extraTime = false, shootOut = false, grabbed = false;
    int userKicks = 0;            // the user's taker's kicks, made by the posted key
    int userKickerId = 0, userTeam = 0;
    std::string userKickLog;      // the event log's line of the user's kick
    std::list<std::string> tally1, tally2;
    // The tallies by the kicks taken when a frame of them was asked for.
    std::map<size_t, std::pair<std::list<std::string>, std::list<std::string>>> tallies;
    int pens1 = 0, pens2 = 0;  // the shoot-out's result
};

} // namespace

TEST(MatchShootOutDisplay, ACupTieGoesThroughExtraTimeToAShootOutWhereTheUserShootsAndTheScoreboardShowsTheTally)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    std::filesystem::create_directories(BinaryPath("screens"));
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    SeedRnd(kSeed);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchShootOutDisplay", {"1"}), 0);
    Passes(2);
    TFixture fixture;
    fixture.m_HomeTeam = kMyClub;
    fixture.m_AwayTeam = kMyClub + 1;
    fixture.m_CompetitionId = GetDbInt("division", "club", kMyClub);
    fixture.m_MatchType = 3;

    SeedRnd(kSeed);
    int64_t now = MilliSecs() + 100000;
    SetMatchClock([&now] { return now; });
    TShootOut seen;
    bool started = false;
    int passes = 0, shootPass = -1, chargePass = -1, kicksBefore = 0, grabPass = -1;
    size_t kicksSeen = 0;
    std::vector<int> held;
    SetModalPassHook([&] {
        PressPlayOnMatchScreens();
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        e.cClockSpeed = 1;
        if (++passes > 12000 || e.half == 0) {
            seen.pens1 = e.penscore1, seen.pens2 = e.penscore2;
            e.matchstatus = 0;
            return;
        }
        if (e.matchstatus != 2) return;
        now += 160;
        // From the first open play to the 88th minute, and in extra time to the 118th; level at 89 and 119.
        if (!started && e.PlayStatus == 1) {
            started = true;
            e.half = 2;
            e.matchmin = 88;
        }
        if (e.PlayStatus == 9 && e.half != 0 && e.half != 3) e.PauseGame();
        if (e.half == 3) seen.shootOut = true;
        if (e.matchmin >= 90 && e.half == 1 && !seen.extraTime) {
            seen.extraTime = true;
            e.half = 2;
            e.matchmin = 118;
        }
        if (started && e.half != 3 && ((!seen.extraTime && e.matchmin >= 89) || e.matchmin >= 119))
            e.matchscore2 = e.matchscore1;
        // The computer kicks for the user's side until the shoot-out, whose kicks are the user's.
        e.manualkicks = e.half == 3 ? 1 : 0;
        if (e.half != 3) return;
        // Some passes after each kick, as the next is set up: the frame, with the tally as it stands.
        const size_t kicks = e.l_PenScores1.size() + e.l_PenScores2.size();
        if (kicks != kicksSeen) kicksSeen = kicks, grabPass = passes + 5;
        if (passes == grabPass && e.PlayStatus == 10 && kicks > 0) {
            seen.grabbed = true;
            seen.tallies[kicks] = {e.l_PenScores1, e.l_PenScores2};
            const std::string path = BinaryPath("screens/MatchShootOut" + std::to_string(kicks) + ".png");
            GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
                if (pixmap) SavePixmapPNG(*pixmap, path, 5);
            });
        }
        const TBallPtr ball = TBall::SelectActiveBall();
        const TPlayerPtr me = e.localPlayer;
        std::list<std::string>& mine = me && me->m_team == 2 ? e.l_PenScores2 : e.l_PenScores1;
        // The user's taker, his kick ready, runs at the ball under the arrow keys; near it he charges the shot
        // for two passes and lets go, and the kick leaves as he touches the ball.
        if (shootPass < 0 && e.PlayStatus == 10 && ball && ball->m_bSetPieceReady && me && me->m_Person &&
            ball->m_iSetPieceTaker == me->m_Person->m_Id) {
            shootPass = passes;
            chargePass = -1;
            kicksBefore = int(mine.size());
            seen.userKickerId = me->m_Person->m_Id;
            seen.userTeam = me->m_team;
        }
        if (shootPass < 0) return;
        if (int(mine.size()) > kicksBefore) {
            if (ball && ball->m_iLastKickedBy == seen.userKickerId) ++seen.userKicks;
            if (const auto& log = gh_matchinfo_tbl_matchinfo; log && log->CountItems() > 0)
                seen.userKickLog = log->GetText(log->CountItems() - 1, 1);
            HoldKeys(held, {});
            shootPass = -1;
            return;
        }
        if (!ball || !me || passes > shootPass + 80) {
            HoldKeys(held, {});
            shootPass = -1;
            return;
        }
        const float yards = std::hypot(ball->GetX() - me->GetX(), ball->GetZ() - me->GetZ()) / 14;
        std::vector<int> keys = ArrowsToward(-GetBearing(me->GetX(), me->GetZ(), ball->GetX(), ball->GetZ()),
                                             e.GetCamDirection());
        if (chargePass < 0 && yards < 3) chargePass = passes;
        if (chargePass >= 0 && passes < chargePass + 2) keys.push_back(kShootKey);
        HoldKeys(held, keys);
    });
    StartMatchScreen(fixture, 1, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    HoldKeys(held, {});

    EXPECT_TRUE(seen.extraTime);
    ASSERT_TRUE(seen.shootOut);
    EXPECT_GE(seen.userKicks, 1) << "the user's taker shot by the posted key";
    EXPECT_FALSE(seen.userKickLog.empty());
    EXPECT_NE(seen.pens1, seen.pens2) << "the shoot-out was decided";
    ASSERT_TRUE(seen.grabbed);
    // The last frame written holds every kick but the deciding one, or one kick fewer when the match ended
    // before that frame was drawn.
    TPixmapPtr frame;
    for (auto at = seen.tallies.rbegin(); at != seen.tallies.rend() && !frame; ++at) {
        const std::string path = BinaryPath("screens/MatchShootOut" + std::to_string(at->first) + ".png");
        if (!FileExists(path)) continue;
        frame = LoadPixmap(path);
        seen.tally1 = at->second.first;
        seen.tally2 = at->second.second;
        std::filesystem::copy_file(path, BinaryPath("screens/MatchShootOut.png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    for (const auto& [kicks, _] : seen.tallies)
        std::filesystem::remove(BinaryPath("screens/MatchShootOut" + std::to_string(kicks) + ".png"));
    std::string marks;
    for (const std::list<std::string>* tally : {&seen.tally1, &seen.tally2}) {
        marks += " |";
        for (const std::string& mark : *tally) marks += " " + mark;
    }
    std::printf("Shoot-out in the window: user kicks %d (%s), tally%s, after %d passes\n", seen.userKicks,
                seen.userKickLog.c_str(), marks.c_str(), passes);
    EXPECT_GE(seen.tally1.size() + seen.tally2.size(), 5u);

    // The tally: each side's row of kicks from the last five of the away side, a score or a miss picture 32
    // pixels apart, over the red box at the foot of the frame's right side.
    const TPixmapPtr score = LoadPixmap(SourcePath("game/Media/Interface/PenScore.png"));
    const TPixmapPtr miss = LoadPixmap(SourcePath("game/Media/Interface/PenMiss.png"));
    ASSERT_TRUE(frame && score && miss);
    const size_t first = seen.tally2.size() / 5 * 5;
    int row = 0;
    for (const std::list<std::string>* tally : {&seen.tally1, &seen.tally2}) {
        const int y = 600 - 82 + 40 * row++;
        size_t index = 0, shown = 0;
        for (const std::string& mark : *tally) {
            if (index++ < first || shown >= 5) continue;
            const int x = 800 - 240 + 90 + 32 * int(shown++);
            const auto [same, opaque] = PictureSeen(frame, mark == "score" ? score : miss, x, y);
            const auto [other, _] = PictureSeen(frame, mark == "score" ? miss : score, x, y);
            EXPECT_GT(same * 2, opaque) << "row " << row << " kick " << shown << " shows " << mark;
            EXPECT_LT(other * 2, same) << "row " << row << " kick " << shown << " is not the other picture";
        }
    }
    const std::array<int, 3> box = Pixel(frame, 800 - 235, 600 - 88);
    EXPECT_GT(box[0], box[1] + 30) << "the tally's box is red";
    EXPECT_FALSE(gMatchEngine);
    gRunning = 0;
    ShutDown();
}
