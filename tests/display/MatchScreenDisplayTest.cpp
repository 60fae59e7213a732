// A player-manager's career match day of the small world in the real window with the shipped settings: the kit
// screen, the team selection, the match screen at "Kick Off", play, a pause with Escape, half time with a
// substitution made on the club screen's team sheet and confirmed by Play, the second half, Skip to full time,
// and Play back to the fixture screen with the result written. On the way the user's player slides into an
// opponent far from the ball and is booked, and the match shows its kick-offs, passes, shots, saves, a goal with
// its score card, throw-ins and an offside; then he goes for the ball, shooting it out over his own goal line wide
// of his goal when he wins it, and play goes on at the first half's pace until a corner is taken. Frames of the kit
// screen, the match screen before kick-off, the score card after the goal, the card's message, the corner, half
// time and the substitution go to PNGs under the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <string>
#include <vector>

#include "../e2e/CareerFixture.h"
#include "DisplayInput.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/MainGameFunctions.h"
#include "data/Club.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "match/ReplayFile.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "screens/NewPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/ScreenMessage.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;
// A new career's shoot, pass, lob, call and sprint keys: Z, X, C, space and the left shift.
constexpr int kShootKey = 90, kPassKey = 88, kLobKey = 67, kCallKey = 32, kSprintKey = KEY_LSHIFT;
// The seed of the career and its match: the first half holds a goal, throw-ins, saves and offsides, and an
// opponent the user shadows stands far enough from the ball for a booking. The corner comes from the user's play.
constexpr unsigned kRoadSeed = 40;
// KORVANE_ROAD_SEED plays the road on another seed, to look for one when the match changes.
unsigned RoadSeed()
{
    const char* seed = std::getenv("KORVANE_ROAD_SEED");
    return seed && *seed ? unsigned(std::strtoul(seed, nullptr, 10)) : kRoadSeed;
}
constexpr float kYard = 14;
const char* const kLongName = "Featherstonehaughson";

// The match's passes, driven from the modal pass hook: each step waits for its moment, then posts what the
// user does over the next passes.
class TMatchDriver {
public:
    std::vector<std::string> seen;  // the steps reached, in order
    std::string kickOffState, pausedState, halfTimeState, finishedState;
    int kitsBefore = -1, kitsAfter = -1;
    std::vector<int> devices;           // the global device type after each press of the user's device icon
    std::vector<bool> iconsChanged;     // whether the icon changed with each press
    int squadRows1 = 0, squadRows2 = 0, statRows = 0, halfTimeEvents = 0, eventsAfterSub = 0;
    bool subOnPitch = false, offStillPlays = true;
    std::string subName, offName, loggedOn, loggedOff;
    // At half time, from both squad tables: the names (with their marks) cut by their column, the captains'
    // names, and the energies above 100.
    std::vector<std::string> cutNames, captains, energiesAbove100;
    int64_t lead = 0;
    // What open play showed before the skip: kick-offs taken, restarts set up, the counters at their highest.
    int kickOffsTaken = 0, throwIns = 0, corners = 0, passes = 0, shots = 0, saves = 0, offsides = 0, goals = 0;
    std::string scorerLine;  // the score card's first scorer line at the kick-off after the first goal
    // The user's slide: tries, and what followed the one that fouled.
    int slides = 0, foulsBefore = -1, foulsAfter = -1, cardsBefore = -1, cardsAfter = -1, restartAfterFoul = 0;
    float ballYardsAtSlide = 0;
    std::string cardMessage, cardLogRow, myName;
    // The user's defending until a corner, his shots out over his own goal line, and the first corner: its
    // announcement, the side that takes it and the side that last touched the ball, its spot, and its kick.
    int clearPasses = 0, onBallPasses = 0, clearFrom = -1;  // the user's passes at it, on the ball, its minute
    int clearances = 0, cornerTakers = 0, cornerLastTouch = 0, cornersTaken = 0, cornerMinute = -1;
    bool cornerFromUser = false, cornerAtFlag = false;
    std::string cornerMessage;

    void Pass()
    {
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        Watch(e);
        // A road that stops moving ends the match, and the checks below say where it stood.
        if (++m_Passes > 6000) e.matchstatus = 0;
        if (e.matchstatus == 2) lead += m_Tackling ? 48 : 200;
        if (!m_Posted.empty()) {
            const std::function<void()> action = std::move(m_Posted.front());
            m_Posted.erase(m_Posted.begin());
            action();
            return;
        }
        if (Tackle(e)) return;
        if (Clear(e)) return;
        // A set piece the user's player is to take waits for him: he passes. At half time he skips the walk
        // to the tunnel with the call key.
        m_Waiting = e.matchstatus == 2 && e.PlayStatus != 1 && e.PlayStatus == m_LastPlayStatus ? m_Waiting + 1 : 0;
        m_LastPlayStatus = e.PlayStatus;
        if (m_Waiting > 40) {
            m_Waiting = 0;
            const int key = e.PlayStatus == 9 ? kCallKey : kPassKey;
            Later([key] { Key(TWindowEvent::KEYDOWN, key); });
            Later([] {});
            Later([] {});
            Later([key] { Key(TWindowEvent::KEYUP, key); });
            return;
        }
        const std::string screen = CurrentScreenName();
        // The first half's clock gives a match second every third step, and so does the second half's until a
        // corner has come; then the clock runs at its fastest.
        e.cClockSpeed = e.half == 1 || corners == 0 ? 40 : 1;
        const std::string last = seen.empty() ? "" : seen.back();
        if (e.matchstatus == 9 && Once("kit")) {
            m_Side = e.fixture && e.fixture->m_AwayTeam == gMyClubId ? 2 : 1;
            GrabAtFlip("MatchScreenKit.png");
            kitsBefore = gKitCombination;
            ClickLater(gh_kitselectpanel_btn_changekits);
            Later([this] { kitsAfter = gKitCombination; });
            // Keyboard, mouse, keyboard and mouse, and round to the keyboard: no joypad is connected here.
            const vex_TButtonPtr icon =
                m_Side == 1 ? gh_kitselectpanel_btn_joycontrol1 : gh_kitselectpanel_btn_joycontrol2;
            for (int press = 0; press < 3; ++press) {
                Later([this, icon] { m_Icon = icon->gButtonImage; });
                ClickLater(icon);
                Later([this, icon] {
                    devices.push_back(gGlobalJoyDevice ? gGlobalJoyDevice->DeviceType : -1);
                    iconsChanged.push_back(icon->gButtonImage != m_Icon);
                });
            }
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 1 && screen == "clubscreen" && Once("team")) {
            // The player-manager has the computer pick his team, then confirms it.
            ClickLater(gh_clubsquad_btn_pickteam);
            ClickLater(gh_navpanel_btn_play);
        } else if (e.matchstatus == 3 && e.half == 1 && e.matchmin == 0 && Once("kickoff")) {
            kickOffState = StateText();
            squadRows1 = gh_matchsquad1_tbl_squad ? gh_matchsquad1_tbl_squad->CountItems() : 0;
            squadRows2 = gh_matchsquad2_tbl_squad ? gh_matchsquad2_tbl_squad->CountItems() : 0;
            statRows = gh_matchdata_tbl_matchdata ? gh_matchdata_tbl_matchdata->CountItems() : 0;
            // A captain gets a name of 20 letters: with his mark it is the longest a squad shows. (The side the
            // user picks on the team sheet has none.)
            for (const auto& club : {e.Club1, e.Club2})
                if (club && club->l_Squad)
                    for (const TPersonPtr& p : *club->l_Squad)
                        if (p->m_MatchCaptain) p->m_KnownName = kLongName;
            GrabAtFlip("MatchScreenKickOff.png");
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 2 && e.half == 1 && e.matchmin >= 20 && Once("escape")) {
            PressEscapeLater();
        } else if (e.matchstatus == 3 && e.half == 1 && last == "escape" && Once("paused")) {
            // The label follows the halt on the pass after it.
            Later([this] { pausedState = StateText(); });
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 3 && e.half == 2 && e.matchmin == 45 && screen == "matchscreen" &&
                   Once("halftime")) {
            Later([this] { halfTimeState = StateText(); });
            halfTimeEvents = gh_matchinfo_tbl_matchinfo ? gh_matchinfo_tbl_matchinfo->CountItems() : 0;
            ReadSquadCells(gh_matchsquad1_tbl_squad);
            ReadSquadCells(gh_matchsquad2_tbl_squad);
            GrabAtFlip("MatchScreenHalfTime.png");
            // The team sheet of the user's side, home or away as the fixture list fell: his number 9 off, the
            // first substitute on, Play to confirm.
            ClickLater(m_Side == 1 ? gh_matchsquad1_btn_viewsquad : gh_matchsquad2_btn_viewsquad);
            Later([this] { ClickSquadRow(9, offName); });
            Later([this] { ClickSquadRow(11, subName); });
            ClickLater(gh_navpanel_btn_play);
            Later([this] {
                const auto& log = gh_matchinfo_tbl_matchinfo;
                eventsAfterSub = log ? log->CountItems() : 0;
                if (log && eventsAfterSub >= 2) {
                    loggedOn = log->GetText(eventsAfterSub - 2, 1);
                    loggedOff = log->GetText(eventsAfterSub - 1, 1);
                }
                GrabAtFlip("MatchScreenSubstitution.png");
            });
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 2 && e.half == 2 && last == "halftime" && Once("second")) {
            offStillPlays = false;
            for (const TGameObjectPtr& object : *gGameObjects)
                if (auto player = std::dynamic_pointer_cast<TPlayer>(object); player && player->m_Person) {
                    const std::string name = player->m_Person->GetKnownName();
                    if (name == subName && player->GetX() >= float(e.SideLineL)) subOnPitch = true;
                    if (name == offName && player->GetX() >= float(e.SideLineL)) offStillPlays = true;
                }
        } else if (e.matchstatus == 2 && e.half == 2 && e.matchmin >= 60 && (cornersTaken > 0 || e.matchmin >= 88) &&
                   Once("escape2")) {
            PressEscapeLater();
        } else if (e.matchstatus == 3 && e.half == 2 && last == "escape2" && Once("skip")) {
            // Skip, answered Yes: the simulation plays the rest and full time writes the match.
            ClickLater(gh_navpanelmatch_btn_matchquit);
        } else if (e.matchstatus == 3 && e.half == 0 && last == "skip" && Once("fulltime")) {
            finishedState = StateText();
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 3 && !m_Posted.size() && ++m_Stuck > 400) {
            // A halt this script does not know: resume it as Play would.
            m_Stuck = 0;
            ClickLater(gh_navpanelmatch_btn_matchplay);
        }
    }

private:
    std::vector<std::function<void()>> m_Posted;
    int m_WatchStatus = 0, m_Passes = 0;
    // The slide: the opponent chased, the keys held, the pass of the lob's press, the fouls of the chase.
    bool m_Tackling = false;
    int m_Victim = 0, m_LobPass = -1, m_TacklePass = 0, m_VictimSeen = 0, m_VictimSince = 0;
    float m_VictimX = 0, m_VictimZ = 0;
    std::vector<int> m_Held;
    int m_Stuck = 0, m_Waiting = 0, m_LastPlayStatus = -1;
    // The clearance: on while it steers, shooting while the shoot key is held, passes left to keep still.
    bool m_Clearing = false, m_Shooting = false;
    int m_ShootPasses = 0, m_ClearRest = 0;
    int m_Side = 1;  // the user's side in the fixture
    TImagePtr m_Icon;

    void ReadSquadCells(const vex_TTablePtr& table)
    {
        if (!table || table->gColumns.size() < 3) return (void)(ADD_FAILURE() << "a squad table is missing");
        const vex_TTableColumn& names = *table->gColumns[1];
        SetImageFont(table->gFont);
        for (const vex_TTableItemPtr& row : table->gItems) {
            const std::string name = row->GetText(1);
            // A cell's text starts 3 pixels in, after the icon and a gap of 3 when there is one.
            const int room = names.GetWidth() - 3 - (row->GetImage(1) ? names.gImageWidth + 3 : 0);
            if (TextWidth(name) > room) cutNames.push_back(name + " " + std::to_string(TextWidth(name)));
            if (name.size() > 4 && name.compare(name.size() - 4, 4, " (C)") == 0) captains.push_back(name);
            if (std::atoi(row->GetText(2).c_str()) > 100) energiesAbove100.push_back(name + " " + row->GetText(2));
        }
        SetImageFont(nullptr);
    }

    void Watch(const TMatchEngine& e)
    {
        if (e.matchstatus != 2) return;
        if (e.PlayStatus != m_WatchStatus) {
            if (m_WatchStatus == 7 && e.PlayStatus == 1) ++kickOffsTaken;
            if (e.PlayStatus == 2) ++throwIns;
            if (e.PlayStatus == 4 && ++corners == 1) NoteCorner(e);
            // The first corner's kick, the ball still by the flag.
            if (m_WatchStatus == 4 && e.PlayStatus == 1 && ++cornersTaken == 1) GrabAtFlip("MatchScreenCorner.png");
            if (m_WatchStatus == 8 && e.PlayStatus == 7 && scorerLine.empty()) {
                const std::list<std::string>& lines = e.lScorer1.empty() ? e.lScorer2 : e.lScorer1;
                if (!lines.empty()) scorerLine = lines.front();
                GrabAtFlip("MatchScreenGoal.png");
            }
            m_WatchStatus = e.PlayStatus;
        }
        passes = std::max(passes, e.passes1 + e.passes2);
        shots = std::max(shots, e.shots1 + e.shots2);
        saves = std::max(saves, e.saves1 + e.saves2);
        offsides = std::max(offsides, e.offsides1 + e.offsides2);
        goals = std::max(goals, e.matchscore1 + e.matchscore2);
    }

    void NoteCorner(const TMatchEngine& e)
    {
        cornerMinute = e.matchmin;
        cornerTakers = e.m_iAttackingTeam;
        if (const TBallPtr ball = TBall::SelectActiveBall()) {
            const float x = float(ball->m_iSetPieceX), z = float(ball->m_iSetPieceZ), r = ball->radius;
            cornerAtFlag = (std::fabs(x - float(e.SideLineL)) <= r || std::fabs(x - float(e.SideLineR)) <= r) &&
                           (std::fabs(z - float(e.GoalLine1)) <= r || std::fabs(z - float(e.GoalLine2)) <= r);
            const TPlayerPtr last = TPlayer::SelectPlayerById(ball->m_iLastTouchedBy);
            cornerLastTouch = last ? last->m_team : 0;
            cornerFromUser = e.localPlayer && e.localPlayer->m_Person &&
                             ball->m_iLastTouchedBy == e.localPlayer->m_Person->m_Id;
        }
        for (const auto& message : TScreenMessage::Messages())
            if (message->message == GetLocaleText("Corner")) cornerMessage = message->message;
    }

    // A card's message on the screen, beside the free kick's announcement.
    void NoteCardMessage()
    {
        for (const auto& message : TScreenMessage::Messages())
            if (message->message == GetLocaleText("Yellow Card") || message->message == GetLocaleText("Red Card"))
                cardMessage = message->message;
    }

    // Keys held down or let go, a window event each change.
    void HoldKeys(std::vector<int> keys)
    {
        for (int key : m_Held)
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) Key(TWindowEvent::KEYUP, key);
        for (int key : keys)
            if (std::find(m_Held.begin(), m_Held.end(), key) == m_Held.end()) Key(TWindowEvent::KEYDOWN, key);
        m_Held = std::move(keys);
    }

    // The arrow keys nearest the heading, in the stick's terms of the camera's view (right +x, down +y).
    static std::vector<int> ArrowsToward(float heading, int view)
    {
        float stick = heading;
        if (view == 1) stick += 90;
        else if (view == 2) stick += 45;
        else if (view == 3) stick += 135;
        else if (view == 4) stick -= 90;
        const int octant = int(std::lround(stick / 45.0f)) & 7;
        static const std::vector<int> keys[8] = {{KEY_RIGHT},         {KEY_RIGHT, KEY_DOWN}, {KEY_DOWN},
                                                 {KEY_DOWN, KEY_LEFT}, {KEY_LEFT},            {KEY_LEFT, KEY_UP},
                                                 {KEY_UP},            {KEY_UP, KEY_RIGHT}};
        return keys[octant];
    }

    // In open play of the first half the user's player runs at an opponent far from the ball and slides into
    // him with the lob key pressed and let go, until a slide brings a card. True while it steers the pass.
    bool Tackle(TMatchEngine& e)
    {
        const TPlayerPtr me = e.localPlayer;
        const TBallPtr ball = TBall::SelectActiveBall();
        if (m_Tackling && me && me->m_Person && me->m_Person->m_MatchFouls > foulsBefore) {
            foulsAfter = me->m_Person->m_MatchFouls;
            cardsAfter = me->m_Person->m_MatchYellows + me->m_Person->m_MatchReds;
            restartAfterFoul = e.PlayStatus;
            myName = me->m_Person->GetKnownName();
            NoteCardMessage();
            const auto& log = gh_matchinfo_tbl_matchinfo;
            if (log && log->CountItems() > 0) cardLogRow = log->GetText(log->CountItems() - 1, 1);
            GrabAtFlip("MatchScreenCard.png");
            HoldKeys({});
            m_Tackling = false;
            return false;
        }
        const bool on = cardsAfter < 0 && e.matchstatus == 2 && e.half == 1 && e.matchmin >= 3 && e.matchmin < 19 &&
                        e.PlayStatus == 1 && me && me->m_Person && ball;
        if (!on) {
            if (m_Tackling) HoldKeys({});
            m_Tackling = false;
            return false;
        }
        if (!m_Tackling) {
            foulsBefore = me->m_Person->m_MatchFouls;
            cardsBefore = me->m_Person->m_MatchYellows + me->m_Person->m_MatchReds;
        }
        m_Tackling = true;
        ++m_TacklePass;
        NoteCardMessage();
        if (m_LobPass >= 0) {
            // The lob key let go on the next pass starts the slide; a slide that fouls nobody is tried again.
            if (m_TacklePass == m_LobPass + 1) HoldKeys({});
            if (m_TacklePass < m_LobPass + 25) return true;
            m_LobPass = -1;
            m_Victim = 0;
        }
        TPlayerPtr victim = m_Victim ? TPlayer::SelectPlayerById(m_Victim) : nullptr;
        // The nearest outfield opponent is shadowed for a while, until the ball lies far enough from the two.
        if (!victim || !victim->PlayerOnFeet() || m_TacklePass > m_VictimSince + 300) {
            m_VictimSince = m_TacklePass;
            victim = nullptr;
            float best = 1e9f;
            ForEachPlayer([&](TPlayer& p) {
                const float d = std::hypot(p.GetX() - me->GetX(), p.GetZ() - me->GetZ());
                if (p.m_team != me->m_team && !p.IsKeeper() && p.m_Person && p.PlayerOnFeet() && d < best) {
                    best = d;
                    victim = std::static_pointer_cast<TPlayer>(p.shared_from_this());
                }
                return false;
            });
            m_Victim = victim ? victim->m_Person->m_Id : 0;
        }
        if (!victim) {
            HoldKeys({});
            return true;
        }
        const float yards = std::hypot(victim->GetX() - me->GetX(), victim->GetZ() - me->GetZ()) / kYard;
        if (yards < 2.0f && me->m_DistanceToBall > 8.5f && me->m_DistanceToBall < 19 && me->PlayerOnFeet()) {
            ++slides;
            ballYardsAtSlide = me->m_DistanceToBall;
            std::vector<int> keys = m_Held;
            keys.push_back(kLobKey);
            HoldKeys(keys);
            m_LobPass = m_TacklePass;
            return true;
        }
        // Aimed where he will be when reached, from his run over the last pass.
        if (m_VictimSeen != m_Victim) m_VictimX = victim->GetX(), m_VictimZ = victim->GetZ(), m_VictimSeen = m_Victim;
        const float ahead = std::min(yards / 1.5f, 8.0f);
        const float aimX = victim->GetX() + (victim->GetX() - m_VictimX) * ahead;
        const float aimZ = victim->GetZ() + (victim->GetZ() - m_VictimZ) * ahead;
        m_VictimX = victim->GetX(), m_VictimZ = victim->GetZ();
        const float heading = -GetBearing(me->GetX(), me->GetZ(), aimX, aimZ);
        std::vector<int> keys = ArrowsToward(heading, e.GetCamDirection());
        if (yards > 3) keys.push_back(kSprintKey);
        if (yards < 1.5f) keys.clear();
        HoldKeys(keys);
        return true;
    }

    // Once the booking and the seeded events of open play are in and no corner has come, the user's player goes
    // for the ball: he runs onto it loose and tackles an opponent on it, and guards his goal while a team-mate
    // has it; on the ball he shoots it out over his own goal line wide of his goal. True while it steers the pass.
    bool Clear(TMatchEngine& e)
    {
        const TPlayerPtr me = e.localPlayer;
        const TBallPtr ball = TBall::SelectActiveBall();
        const bool on = corners == 0 && cardsAfter >= 0 && goals > 0 && saves > 0 && offsides > 0 && throwIns > 0 &&
                        !scorerLine.empty() && e.matchstatus == 2 && e.PlayStatus == 1 && me && me->m_Person &&
                        me->joydevice && ball;
        if (!on) {
            if (m_Clearing) HoldKeys({});
            m_Clearing = m_Shooting = false;
            return false;
        }
        if (!m_Clearing && clearFrom < 0) clearFrom = e.matchmin + 45 * (e.half - 1);
        m_Clearing = true;
        ++clearPasses;
        const int id = me->m_Person->m_Id;
        if (m_Shooting && (ball->m_iControlledBy != id || ++m_ShootPasses > 8)) {
            // The stick let go after the kick, so that it puts no curl on the ball.
            m_Shooting = false;
            ++clearances;
            m_ClearRest = 10;
        }
        if (m_ClearRest > 0) {
            --m_ClearRest;
            HoldKeys({});
            return true;
        }
        const int view = e.GetCamDirection();
        const float mx = me->GetX(), mz = me->GetZ(), bx = ball->GetX(), bz = ball->GetZ();
        const float line = float(me->GetGoalZ(0));
        if (ball->m_iControlledBy != id) {
            const TPlayerPtr carrier =
                ball->m_iControlledBy > 0 ? TPlayer::SelectPlayerById(ball->m_iControlledBy) : nullptr;
            float tx = bx, tz = bz;
            std::vector<int> keys;
            if (!carrier) {
                // The call key held runs him onto a loose ball.
                keys.push_back(kCallKey);
            } else if (carrier->m_team != me->m_team) {
                // Met from in front of the ball, the shoot key held close by makes a block tackle.
                const float ahead = std::hypot(bx - carrier->GetX(), bz - carrier->GetZ());
                if (ahead > 1) {
                    tx = bx + (bx - carrier->GetX()) / ahead * 2 * kYard;
                    tz = bz + (bz - carrier->GetZ()) / ahead * 2 * kYard;
                }
                if (me->m_DistanceToBall < 3) keys.push_back(kShootKey);
            } else {
                // With a team-mate on the ball he guards the way to his goal, 25 yards out, across from the ball.
                const float toward = line > 0 ? 1.0f : -1.0f;
                tx = bx / 2;
                tz = line - toward * 25 * kYard;
                if (std::fabs(line - bz) < 25 * kYard) tz = (line + bz) / 2;
            }
            const float yards = std::hypot(tx - mx, tz - mz) / kYard;
            if (yards > 1) {
                const std::vector<int> arrows = ArrowsToward(-GetBearing(mx, mz, tx, tz), view);
                keys.insert(keys.end(), arrows.begin(), arrows.end());
            }
            if (yards > 3) keys.push_back(kSprintKey);
            HoldKeys(keys);
            return true;
        }
        ++onBallPasses;
        // The stretches of the own goal line between a post and a corner flag, from the ball: a run whose heading
        // crosses one is shot at once; else he turns with the ball toward the stick's direction nearest one.
        const float beyond = line + (line > 0 ? 2 : -2) * kYard;
        const float nearX = float(e.GoalPostR) + 4 * kYard, farX = float(e.SideLineR) - 3 * kYard;
        const float running = me->joydevice->direction;
        bool crosses = false;
        float aim = 0, error = 1e9f;
        for (const float side : {-1.0f, 1.0f}) {
            const float h1 = -GetBearing(bx, bz, side * nearX, beyond), h2 = -GetBearing(bx, bz, side * farX, beyond);
            if (GetAngleBetween(h1, running, 1) + GetAngleBetween(running, h2, 1) < GetAngleBetween(h1, h2, 1) + 0.5f)
                crosses = true;
            for (int i = 0; i <= 10; ++i) {
                const float heading = -GetBearing(bx, bz, side * (nearX + (farX - nearX) * float(i) / 10), beyond);
                const float snapped = StickHeading(heading, view);
                const float off = GetAngleBetween(heading, snapped, 1);
                if (off < error) error = off, aim = snapped;
            }
        }
        // Too far for the shot to carry, he runs the ball back first.
        if (std::fabs(line - bz) > 45 * kYard) aim = -GetBearing(bx, bz, bx > 0 ? farX : -farX, line);
        std::vector<int> keys = ArrowsToward(aim, view);
        if (std::fabs(line - bz) > 45 * kYard) crosses = false;
        if (crosses || m_Shooting) {
            if (!m_Shooting) m_ShootPasses = 0;
            m_Shooting = true;
            keys.push_back(kShootKey);
        }
        HoldKeys(keys);
        return true;
    }

    // The heading of the stick's direction nearest the heading, as ArrowsToward picks it.
    static float StickHeading(float heading, int view)
    {
        float offset = 0;
        if (view == 1) offset = 90;
        else if (view == 2) offset = 45;
        else if (view == 3) offset = 135;
        else if (view == 4) offset = -90;
        return float(std::lround((heading + offset) / 45.0f)) * 45 - offset;
    }

    static std::string StateText()
    {
        return gh_matchtimepanel_lbl_state ? gh_matchtimepanel_lbl_state->GetText() : "";
    }
    bool Once(const std::string& step)
    {
        if (std::find(seen.begin(), seen.end(), step) != seen.end()) return false;
        seen.push_back(step);
        return true;
    }
    void Later(std::function<void()> action) { m_Posted.push_back(std::move(action)); }
    void ClickAtLater(int x, int y)
    {
        Later([x, y] { Mouse(TWindowEvent::MOUSEMOVE, x, y); });
        Later([x, y] { Mouse(TWindowEvent::MOUSEDOWN, x, y); });
        Later([x, y] { Mouse(TWindowEvent::MOUSEUP, x, y); });
        Later([] {});
        Later([] {});
    }
    void ClickLater(const vex_TGadgetPtr& gadget)
    {
        if (!gadget) {
            ADD_FAILURE() << "a gadget to click is missing";
            return;
        }
        ClickAtLater(gadget->AbsoluteX() + int(gadget->gW) / 2, gadget->AbsoluteY() + int(gadget->gH) / 2);
    }
    void PressEscapeLater()
    {
        Later([] { Key(TWindowEvent::KEYDOWN, KEY_ESCAPE); });
        Later([] { Key(TWindowEvent::KEYUP, KEY_ESCAPE); });
    }
    // A click on the club screen's team sheet row of the user's club's player with this selection number; the
    // clicks run next, before the steps already waiting.
    void ClickSquadRow(int selectionNo, std::string& name)
    {
        const auto& table = gh_clubsquad_tbl_squad;
        const std::shared_ptr<TClub> club = m_Side == 1 ? gMatchEngine->Club1 : gMatchEngine->Club2;
        TPersonPtr person;
        for (const TPersonPtr& p : *club->l_Squad)
            if (p->m_SelectionNo == selectionNo) person = p;
        if (!table || !person) return (void)(ADD_FAILURE() << "no team sheet row " << selectionNo);
        name = person->GetKnownName();
        int row = -1;
        for (size_t i = 0; i < table->gItems.size(); ++i)
            if (table->gItems[i]->GetData() == person->m_Id) row = int(i);
        if (row < 0) return (void)(ADD_FAILURE() << name << " is not on the team sheet");
        const int step = table->gIH + 2;
        const int x = table->AbsoluteX() + 60, y = table->AbsoluteY() + step + row * step + table->gOY + step / 2;
        std::vector<std::function<void()>> rest = std::move(m_Posted);
        m_Posted.clear();
        ClickAtLater(x, y);
        m_Posted.insert(m_Posted.end(), rest.begin(), rest.end());
    }
};

} // namespace

TEST(MatchScreenDisplay, ACareerMatchGoesFromTheKitScreenThroughPauseHalfTimeSubstitutionAndSkipToTheFixtureScreen)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    std::filesystem::create_directories(BinaryPath("screens"));
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    // The seed makes the career's world and days before the match as well as the match.
    SeedRnd(RoadSeed());
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchScreenDisplay", {"1"}), 0);
    // A player-manager picks his own team.
    gMyClassification = 1;
    SetDbInt("person", "classification", 1, gMyPersonId);
    GoToHomeScreen();
    Passes(3);
    for (int press = 0; press < 80 && !(CurrentScreenName() == "fixturescreen" && bFixturesToday); ++press)
        Click(gh_navpanel_btn_play);
    ASSERT_EQ(CurrentScreenName(), "fixturescreen");
    const auto& table = gh_fixturespanel_tbl_fixtures;
    const int mine = table->SelectedItem();
    ASSERT_GE(mine, 0);
    const std::string before = table->GetText(mine, 4);

    // The shipped settings play the match in 3D; the match clock moves only as the driver runs it, so the
    // seeded match goes the same way on a loaded machine.
    cMatchIn3D = 1;
    SeedRnd(RoadSeed());
    TMatchDriver driver;
    // The frame times the screen messages by the real clock: a match clock an hour ahead of it keeps a message
    // made at a step in the list until the driver has read it, however slowly the passes run.
    const int64_t start = MilliSecs() + 3600 * 1000;
    SetMatchClock([start, &driver] { return start + driver.lead; });
    SetModalPassHook([&driver] { driver.Pass(); });
    Click(gh_navpanel_btn_play);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    SetMessageBoxAnswer(1);
    cMatchIn3D = 0;

    const std::vector<std::string> road = {"kit",    "team",   "kickoff", "escape",  "paused",
                                           "halftime", "second", "escape2", "skip", "fulltime"};
    EXPECT_EQ(driver.seen, road);
    EXPECT_NE(driver.kitsAfter, driver.kitsBefore) << "the kit button moved on to the next combination";
    EXPECT_EQ(driver.devices, (std::vector<int>{2, 3, 0})) << "the device icon cycles the devices";
    EXPECT_EQ(driver.iconsChanged, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(driver.kickOffState, "Kick Off");
    EXPECT_GE(driver.squadRows1, 11);
    EXPECT_GE(driver.squadRows2, 11);
    EXPECT_EQ(driver.statRows, 14);
    EXPECT_EQ(driver.pausedState, "Paused");
    EXPECT_EQ(driver.halfTimeState, "Paused");
    EXPECT_TRUE(driver.cutNames.empty()) << ::testing::PrintToString(driver.cutNames);
    EXPECT_FALSE(driver.captains.empty());
    for (const std::string& captain : driver.captains) EXPECT_EQ(captain, std::string(kLongName) + " (C)");
    EXPECT_TRUE(driver.energiesAbove100.empty()) << ::testing::PrintToString(driver.energiesAbove100);
    EXPECT_EQ(driver.eventsAfterSub, driver.halfTimeEvents + 2) << "who came on and who went off";
    EXPECT_NE(driver.loggedOn.find(driver.subName), std::string::npos) << driver.loggedOn;
    EXPECT_NE(driver.loggedOff.find(driver.offName), std::string::npos) << driver.loggedOff;
    EXPECT_TRUE(driver.subOnPitch) << driver.subName;
    EXPECT_FALSE(driver.offStillPlays) << driver.offName;
    EXPECT_EQ(driver.finishedState, "Finished");

    // What open play showed before the skip.
    std::printf("Road: kick-offs %d passes %d shots %d saves %d goals %d (%s) throw-ins %d corners %d offsides %d; "
                "%d slides, fouls %d to %d, cards %d to %d, ball %.1f yards away, restart %d, \"%s\", \"%s\"\n",
                driver.kickOffsTaken, driver.passes, driver.shots, driver.saves, driver.goals,
                driver.scorerLine.c_str(), driver.throwIns, driver.corners, driver.offsides, driver.slides,
                driver.foulsBefore, driver.foulsAfter, driver.cardsBefore, driver.cardsAfter,
                driver.ballYardsAtSlide, driver.restartAfterFoul, driver.cardMessage.c_str(),
                driver.cardLogRow.c_str());
    EXPECT_GE(driver.kickOffsTaken, 2) << "the first half's, the second's and any after a goal";
    EXPECT_GT(driver.passes, 0);
    EXPECT_GT(driver.shots, 0);
    EXPECT_GT(driver.saves, 0);
    EXPECT_GT(driver.goals, 0);
    EXPECT_FALSE(driver.scorerLine.empty()) << "the score card names the scorer at the next kick-off";
    EXPECT_GT(driver.throwIns, 0);
    EXPECT_GT(driver.offsides, 0);
    // The corner: announced, set at a corner flag, given against the side that touched the ball last, and taken.
    std::printf("Corner: from minute %d %d passes at the ball, %d on it, %d clearances, minute %d, \"%s\", side %d's after side %d's touch%s, %s, %d taken\n",
                driver.clearFrom, driver.clearPasses, driver.onBallPasses, driver.clearances, driver.cornerMinute, driver.cornerMessage.c_str(), driver.cornerTakers,
                driver.cornerLastTouch, driver.cornerFromUser ? " (the user's)" : "",
                driver.cornerAtFlag ? "at a flag" : "away from the flags", driver.cornersTaken);
    EXPECT_GT(driver.corners, 0);
    EXPECT_EQ(driver.cornerMessage, "Corner");
    EXPECT_TRUE(driver.cornerTakers == 1 || driver.cornerTakers == 2) << driver.cornerTakers;
    EXPECT_EQ(driver.cornerLastTouch, 3 - driver.cornerTakers);
    EXPECT_TRUE(driver.cornerAtFlag);
    EXPECT_GT(driver.cornersTaken, 0);
    // The user's slide into an opponent far from the ball is a foul with a card, shown and logged.
    EXPECT_EQ(driver.foulsAfter, driver.foulsBefore + 1) << driver.slides << " slides";
    EXPECT_EQ(driver.cardsAfter, driver.cardsBefore + 1);
    EXPECT_GT(driver.ballYardsAtSlide, 7.5f);
    EXPECT_TRUE(driver.cardMessage == "Yellow Card" || driver.cardMessage == "Red Card") << driver.cardMessage;
    EXPECT_TRUE(driver.cardLogRow.find("is booked") != std::string::npos ||
                driver.cardLogRow.find("is sent off") != std::string::npos)
        << driver.cardLogRow;
    EXPECT_NE(driver.cardLogRow.find(driver.myName), std::string::npos) << driver.myName;
    EXPECT_EQ(driver.restartAfterFoul, 5) << "a free kick to the fouled side";
    EXPECT_FALSE(gMatchEngine);
    ASSERT_EQ(CurrentScreenName(), "fixturescreen");
    EXPECT_NE(table->GetText(table->SelectedItem(), 4), before) << "full time wrote the fixture's score";
    gRunning = 0;
    ShutDown();
}
