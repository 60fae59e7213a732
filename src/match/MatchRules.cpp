// The referee of the running match: the play status with its goals and balls out of play, the kick-off from
// the centre spot, the match clock and a skill challenge's countdown, the pitch tests, the match options and
// volumes, and the temporary kit files.
#include "match/MatchEngine.h"

#include <string>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "data/FixtureData.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/Panel.h"
#include "match/Match.h"
#include "match/MatchGadgets.h"
#include "match/MatchOptions.h"
#include "match/TBall.h"
#include "match/TWeather.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TJoyDevice.h"
#include "players/TPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/WindowHome.h"

// The match time of the last clock tick, shared by the match clock and the challenge countdown.
int gLastClockTickMs = 0;
int gShootOutTeam = 2;
// The time of the last kick that ChallengeGoal dealt with; a kick must be later than this to
// count.
int gLastCountedKickTime = 0;

namespace {

// How long a goal is celebrated, in match milliseconds, before play moves on without a skip.
constexpr int kCelebrationMs = 10000;

int MatchType(const TMatchEngine& engine) { return engine.fixture ? engine.fixture->m_MatchType : 0; }

// The side of the ball's last toucher; 1 when nobody on the pitch touched it.
int LastTouchSide(const TBall& ball)
{
    const TPlayerPtr player = TPlayer::SelectPlayerById(ball.m_iLastTouchedBy);
    return player && player->m_team == 2 ? 2 : 1;
}

// The skip: the call key of the global input device or its call button on either joypad.
bool SkipHit(const TMatchEngine& engine)
{
    const std::shared_ptr<TJoyDevice> device = engine.GetGlobalJoyDevice();
    if (!device) return false;
    return KeyHit(device->btn_call) || JoyHit(device->jbtn_call, 1) || JoyHit(device->jbtn_call, 0);
}

void UpdateGlobalDevice(const TMatchEngine& engine)
{
    if (const std::shared_ptr<TJoyDevice> device = engine.GetGlobalJoyDevice()) device->Update(-1, 0, 0);
}

} // namespace

// Keys a developer uses to test the rules; only with the settings' debug switch.
void TMatchEngine::DebugKeys()
{
    if (KeyHit(80)) {
        // The list holds pointers to the members, so StopChannel receives the engine's own handles
        // rather than copies made for the loop.
        for (const TChannelPtr* channel : {&channelCrowd1, &channelCrowd2, &channelCrowd3, &channelCrowd4, &channelGoal,
                                           &channelWhistle, &channelCalling, &channelBall, &channelTraining})
            StopChannel(*channel);
    }
    if (KeyHit(9)) gRunning = 0;
    if (KeyHit(77)) matchmin += 5;
    if (KeyDown(162) && KeyHit(49)) ++matchscore1;
    if (KeyDown(163) && KeyHit(50)) ++matchscore2;
}

// Runs the referee for one step. Open play goes wholly to RefereeOpenPlay; the other statuses wait
// here for the celebration to end or for a skip. The debug keys and the pause key come before the
// ball test, so they work without a ball.
int TMatchEngine::UpdatePlayStatus()
{
    const TBallPtr ball = TBall::SelectActiveBall();
    if (gDebug == 1) DebugKeys();
    if (KeyHit(KEY_ESCAPE)) PauseGame();
    if (!ball) return 0;
    TBall& b = *ball;
    if (PlayStatus == 1) {
        RefereeOpenPlay(b);
        return 0;
    }
    // When the celebration is over the match goes to the kick-off, or in the shoot-out to status 9
    // and full time. The status has then changed, so the skip below already sees the new one in
    // the same call.
    if (PlayStatus == 8 && gMatchMillisecs > iCelebrationTime + kCelebrationMs) {
        if (half == 3) {
            PlayStatus = 9;
            FullTime(3);
        } else {
            SetUpCentre();
        }
        b.m_iControlledBy = 0;
    }
    // A skip has to wait until both keepers are on their feet and QuickSet is 0, which
    // RefereeOpenPlay restores once the ball is in play.
    if (QuickSet == 0 && KeepersOnFeet() == 1) {
        if (SkipHit(*this)) {
            // What the skip does depends on the status: a celebration jumps to the kick-off, or to
            // the tunnel in the shoot-out, status 9 places everybody for the tunnel, and the rest
            // go straight to the set piece.
            if (PlayStatus == 8) {
                if (half == 3) {
                    FullTime(3);
                    SkipToTunnel();
                } else {
                    SetUpCentre();
                }
            } else if (PlayStatus == 9) {
                SkipToTunnel();
            } else {
                SkipToSetPiece();
            }
        }
        UpdateGlobalDevice(*this);
    }
    return 0;
}

// Judges the ball in open play in a fixed order: a failed shoot-out kick, the end of time, goals,
// then the boundaries. Each decision returns at once, so one step starts no more than one restart.
void TMatchEngine::RefereeOpenPlay(TBall& b)
{
    if (gDebug == 1 && KeyHit(70)) TrainingFreeKick(Rand(1, 2));
    const TPlayer* toucher = TPlayer::PlayerById(b.m_iLastTouchedBy);
    // This is added on every step of open play, so statistic 1 grows with the time for which a
    // side was the last to touch the ball.
    if (toucher && (toucher->m_team == 1 || toucher->m_team == 2)) AddStat(1, toucher->m_team, "", -1);

    const float x = b.GetX(), y = b.GetY(), z = b.GetZ();
    // Half the radius is the margin by which the ball must clear a line. With SideLineR at 1000
    // and a radius of 10, x 1004 is still in play and x 1006 is out.
    const float h = b.radius / 2;
    if (half == 3) {
        // A shoot-out kick has failed once the ball stops heading for the goal, is wide of a post
        // or has almost stopped.
        const bool failed = b.GetShootingDirection() != 1 || x < float(GoalPostL) || x > float(GoalPostR) ||
                            b.GetSpeed() < 0.1f;
        if (failed) {
            const TPlayerPtr holder = TPlayer::SelectPlayerById(b.m_iControlledBy);
            // While a diving keeper controls the ball the miss is not called yet; the test is made
            // again on the next step.
            if (b.m_iControlledBy == 0 || !holder || !holder->KeeperDiving()) {
                DoShootOut(0);
                return;
            }
        }
    }
    QuickSet = 0;
    // When the time check returns 0 the step ends before goals and lines are looked at.
    if (CheckMatchTime() == 0) return;

    // The goal's and nets' sizes walk their meshes: asked only for a ball past a goal line.
    const bool past1 = float(GoalLine1) < z - h, past2 = z + h < float(GoalLine2);
    // The ball must be between the posts and below the height of goal 1, which is used for both
    // ends. Without that mesh the height counts as 0.
    if ((past1 || past2) && float(GoalPostL) < x && x < float(GoalPostR) && y < (goal1 ? MeshHeight(goal1) : 0.0f)) {
        // The ball must also not be beyond the back of the net. With the line at 1600, a net depth
        // of 60 and h at 5, z counts between 1605 and 1665. Without a net mesh the depth is 0 and
        // no z can satisfy both limits.
        if (past1 && z - h < float(GoalLine1) + (net1 ? MeshDepth(net1) : 0.0f)) {
            GoalScored(1);
            return;
        }
        if (past2 && z - h > float(GoalLine2) - (net2 ? MeshDepth(net2) : 0.0f)) {
            GoalScored(2);
            return;
        }
    }
    // Type 6 has its own boundary check in place of throw-ins, goal kicks and corners, but it
    // comes after the goal test, so goals are judged alike.
    if (MatchType(*this) == 6) {
        CheckIndoorBoundaries(TBall::SelectActiveBall());
        return;
    }
    if (x + h < float(SideLineL)) {
        SetUpThrowIn(SideLineL);
        return;
    }
    if (x - h > float(SideLineR)) {
        SetUpThrowIn(SideLineR);
        return;
    }
    const int side = LastTouchSide(b);
    // Side 1 attacks the goal on GoalLine1 in the first half of each period: its own line there is GoalLine2.
    const auto outOverLine = [&](int line, bool attackedBySide1) {
        // In the shoot-out a ball over the goal line is a miss and brings no restart.
        if (half == 3) {
            DoShootOut(0);
            return;
        }
        // It is a goal kick when the side attacking this line touched the ball last, and a corner
        // otherwise. In half 1 at GoalLine1, a last touch by side 2 compares false with true and
        // gives a corner.
        const bool attackersLast = (side == 1) == attackedBySide1;
        if (attackersLast) SetUpGoalKick(line);
        else SetUpCorner(line);
    };
    if (z - h > float(GoalLine1)) outOverLine(GoalLine1, half == 1);
    else if (z + h < float(GoalLine2)) outOverLine(GoalLine2, half != 1);
}

// Returns 0 as soon as one keeper, selection number 0, is down. With no keeper among the players
// the answer stays 1.
int TMatchEngine::KeepersOnFeet() const
{
    int onFeet = 1;
    ForEachPlayer([&](TPlayer& player) {
        if (player.SelectionNo() == 0 && !player.PlayerOnFeet()) {
            onFeet = 0;
            return true;
        }
        return false;
    });
    return onFeet;
}

// Prepares the kick-off from the centre: the ball is stopped, the side swapped and the two players
// chosen. Callers must leave in m_iAttackingTeam the side that does not kick off.
int TMatchEngine::SetUpCentre()
{
    PlayStatus = 7;
    TPlayer::ResetOffsideAll();
    TPlayer::ResetCelebrations();
    if (const TBallPtr ball = TBall::SelectActiveBall()) {
        ball->vecVelocity.SetXYZ(0, 0, 0);
        ball->m_iSetPieceX = 0;
        ball->m_iSetPieceZ = 0;
    }
    // The swap has to come before GetSetPieceTaker, which picks the club by this side. After a
    // goal it turns the scoring side into the conceding one.
    m_iAttackingTeam = m_iAttackingTeam == 1 ? 2 : 1;
    GetSetPieceTaker(40, 0);
    if (const TBallPtr ball = TBall::SelectActiveBall()) ball->SetSetPieceDelay(2);
    // A kick-off around the end of a half adds 10 to the injury time. Halves 1 and 2 are used
    // again in extra time, so the minute tells the periods apart: half 1 matches at 44 to 49 and
    // at 104 to 109.
    const bool late = (half == 1 && matchmin >= 44 && matchmin <= 49) || (half == 2 && matchmin >= 89 && matchmin <= 94) ||
                      (half == 1 && matchmin >= 104 && matchmin <= 109) || (half == 2 && matchmin >= 119);
    if (late) injurytime += 10;
    return 0;
}

int TMatchEngine::UpdateMatchTime()
{
    // A new match restarts the match clock under the last tick.
    if (gLastClockTickMs > gMatchMillisecs) gLastClockTickMs = 0;
    if (MatchType(*this) == 8) return UpdateChallengeTime();
    const TBallPtr ball = TBall::SelectActiveBall();
    // The match clock stands still outside open play and while the ball is held.
    if (PlayStatus != 1 || (ball && ball->m_iHeld != 0)) return 0;
    // cClockSpeed is the number of milliseconds a match second must exceed. At 100, with the last
    // tick at 5000, the next comes from 5001 + 100 on. The tick is set to the present time, so a
    // long frame advances the clock by one second and is not made up.
    if (gLastClockTickMs + cClockSpeed < gMatchMillisecs) {
        gLastClockTickMs = gMatchMillisecs;
        if (++matchsec > 59) {
            matchsec = 0;
            ++matchmin;
        }
    }
    return 0;
}

// Counts a skill challenge down, sets up the next attempt while time remains, and closes the
// challenge when it reaches 0.
int TMatchEngine::UpdateChallengeTime()
{
    if (gLastClockTickMs + 1000 < gMatchMillisecs) {
        gLastClockTickMs = gMatchMillisecs;
        if (challenge_time > 0) {
            --challenge_time;
            PlaySound(snd_ChallengeTick, channelWhistle);
        }
    }
    if (challenge_time > 0) {
        // Types 1 and 2 are set up afresh a while after the kick, 3 seconds for type 2 and 2
        // seconds for type 1. A kick time of 0 means that no kick is being waited on.
        const int wait = challenge_type == 2 ? 3000 : 2000;
        if (challenge_kicktime > 0 && (challenge_type == 1 || challenge_type == 2) &&
            gMatchMillisecs > challenge_kicktime + wait)
            SetUpChallenge();
        // Two seconds after the highlight began the first target is shown and the others are
        // hidden.
        if (challenge_targethighlight > 0 && gMatchMillisecs > challenge_targethighlight + 2000) {
            if (challenge_target[0]) ShowEntity(challenge_target[0]);
            for (size_t n = 1; n < challenge_target.size(); ++n)
                if (challenge_target[n]) HideEntity(challenge_target[n]);
        }
        return 0;
    }
    // Reached in the same call in which the last second is taken off, so the score follows
    // directly on the final tick.
    DoChallengeScore();
    PlaySound(soundFinalWhistle, channelWhistle);
    matchstatus = 3;
    ShowMatchGadget(gh_navpanelmatch_btn_matchquit, false);
    ShowMatchGadget(gh_navpanelmatch_btn_matchrematch, false);
    half = 0;
    UpdateGlobalDevice(*this);
    return 0;
}

// Tells whether play is waiting for a restart: the statuses other than open play (1), a goal (8)
// and the tunnel (9), within the range 1 to 10.
int TMatchEngine::SetPiece() const
{
    switch (PlayStatus) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 10: return 1;
    default: return 0;
    }
}

std::string TMatchEngine::GetPlayStatusAsString() const
{
    // Indexed directly by PlayStatus, with an empty entry for 0. A new status needs both a name
    // here and a wider range test below.
    static const char* names[] = {"",        "In Play", "Throw In", "Goal Kick", "Corner",    "Free Kick",
                                  "Penalty", "Centre",  "Goal!",    "Tunnel",    "Shoot Out"};
    return PlayStatus >= 1 && PlayStatus <= 10 ? names[PlayStatus] : "Unknown";
}

// Returns 1 for the penalty box at either end without telling which one. The comparisons are
// strict, so a spot on a line is outside.
int TMatchEngine::SpotInBox(float x, float z) const
{
    if (!(float(PenBoxL) < x && x < float(PenBoxR))) return 0;
    return (float(PenBoxD1) < z && z < float(GoalLine1)) || (float(GoalLine2) < z && z < float(PenBoxD2)) ? 1 : 0;
}

// A positive margin widens the pitch on all four sides and a negative one narrows it. With
// SideLineR at 1000 and a margin of 50, x 1049 is on the pitch and x 1050 is not.
int TMatchEngine::SpotOnPitch(float x, float z, int margin) const
{
    const float m = float(margin);
    return float(SideLineL) - m < x && x < float(SideLineR) + m && float(GoalLine2) - m < z &&
                   z < float(GoalLine1) + m
               ? 1
               : 0;
}

int TMatchEngine::EraseOldKits()
{
    WriteLog("Erase Old Kits");
    // Two sides with four numbers each make eight possible files, from tempkit1_0.png to
    // tempkit2_3.png; those that do not exist are passed over.
    for (int n = 0; n <= 3; ++n) {
        for (const char* side : {"tempkit1_", "tempkit2_"}) {
            const std::string path = gUserFolder + "Images/Temp/" + side + std::to_string(n) + ".png";
            if (FileExists(path)) DeleteFile(path);
        }
    }
    return 0;
}

int TMatchEngine::UpdateVolumes()
{
    const float v = float(gEffectsVolume);
    // A larger divisor makes a channel quieter at the same setting. An effects volume of 60 gives
    // the whistle 0.6, the first crowd channel 0.5 and the birds 0.3.
    const std::pair<TChannelPtr*, float> divisors[] = {
        {&channelWhistle, 100}, {&channelCrowd1, 120}, {&channelCrowd2, 110}, {&channelCrowd3, 100},
        {&channelCrowd4, 100},  {&channelGoal, 100},   {&channelBall, 100},   {&channelCalling, 100},
        {&channelBird1, 200},   {&channelBird2, 200},  {&channelTraining, 200}};
    for (const auto& [channel, divisor] : divisors) SetChannelVolume(*channel, v / divisor);
    if (weather && weather->doingweather != 0) SetChannelVolume(weather->RainChannel(), v / 100);
    return 0;
}

// Reads the stored settings into the engine and the two global volumes, then refreshes the option
// controls if this is the running engine.
int TMatchEngine::LoadMatchOptions()
{
    WriteLog("Loading Match Options");
    camdirection = GetDbInt("camposition", "matchoptions", 1);
    // The camera settings are stored as small steps: height 3 becomes a distance of 2300 and angle
    // 2 a rotation of 20. SaveMatchOptions reverses this, so both must change together.
    camdist = float(GetDbInt("camheight", "matchoptions", 1) * 400 + 1100);
    camrot = float(GetDbInt("camangle", "matchoptions", 1) * 10);
    TrackPlayer = GetDbInt("camplayer", "matchoptions", 1);
    radarsize = GetDbInt("radarsize", "matchoptions", 1);
    playernames = GetDbInt("playernames", "matchoptions", 1);
    receiverassistance = GetDbInt("autoselect", "matchoptions", 1);
    autopass = GetDbInt("autopass", "matchoptions", 1);
    manualmovement = GetDbInt("manualmovement", "matchoptions", 1);
    manualkicks = GetDbInt("manualkicks", "matchoptions", 1);
    cDribblingAdvanced = GetDbInt("dribblingadvanced", "matchoptions", 1);
    gMusicVolume = GetDbInt("opvolumemusic", "gameoptions", 1);
    gEffectsVolume = GetDbInt("opvolumefx", "gameoptions", 1);
    // The option controls show the match in play, not an engine made aside.
    if (gMatchEngine.get() != this) return 0;
    UpdateCameraButton();
    UpdateRadarButton();
    UpdatePlayerNameButton();
    SetAutoSelectCheck();
    SetAutoPassCheck();
    SetManualMovementCheck();
    SetDribblingAdvancedCheck();
    SetManualKicksCheck();
    CheckCamControls();
    return 0;
}

// Writes back the camera settings and the volumes; the other options that LoadMatchOptions reads
// are not stored here. SetDbInt takes the table before the column, the reverse of GetDbInt.
int TMatchEngine::SaveMatchOptions()
{
    SetDbInt("matchoptions", "camposition", camdirection, 1);
    // The whole-number division drops what lies between two steps: distances of 2300 and 2400 are
    // both stored as 3, and load again as 2300.
    SetDbInt("matchoptions", "camheight", int(camdist - 1100) / 400, 1);
    SetDbInt("matchoptions", "camangle", int(camrot) / 10, 1);
    SetDbInt("matchoptions", "camplayer", TrackPlayer, 1);
    SetDbInt("gameoptions", "opvolumemusic", gMusicVolume, 1);
    SetDbInt("gameoptions", "opvolumefx", gEffectsVolume, 1);
    return 0;
}
