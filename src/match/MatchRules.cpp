// The referee's side of the match as far as it is built: open play from the centre spot, a clock that runs,
// Escape to leave, the match options and volumes, the pitch tests and the temporary kit files.
#include "match/MatchEngine.h"

#include <string>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/SQLFunctions.h"
#include "match/TBall.h"
#include "match/TWeather.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "players/TPlayer.h"

namespace {

// Game milliseconds run since the last match second ticked.
int gClockCarryMs = 0;

} // namespace

int TMatchEngine::UpdatePlayStatus()
{
    MatchLeastBody("TMatchEngine::UpdatePlayStatus");
    // Until the referee exists Escape leaves the match instead of pausing it.
    if (KeyHit(KEY_ESCAPE)) matchstatus = 0;
    return 0;
}

int TMatchEngine::SetUpCentre()
{
    MatchLeastBody("TMatchEngine::SetUpCentre");
    PlayStatus = 1;
    TPlayer::ResetOffsideAll();
    if (const std::shared_ptr<TBall> ball = TBall::SelectActiveBall()) {
        PositionEntity(ball->mesh, 0, ball->radius, 0);
        ResetEntity(ball->mesh);
        ball->x = 0, ball->y = ball->radius, ball->z = 0;
        ball->vecVelocity.SetXYZ(0, 0, 0);
    }
    return 0;
}

int TMatchEngine::UpdateMatchTime()
{
    MatchLeastBody("TMatchEngine::UpdateMatchTime");
    if (matchmin == 0 && matchsec == 0) gClockCarryMs = 0;
    // The clock runs by cClockSpeed game milliseconds a match second; no half ends yet.
    gClockCarryMs += gUpdateStepMs;
    while (cClockSpeed > 0 && gClockCarryMs >= cClockSpeed) {
        gClockCarryMs -= cClockSpeed;
        if (++matchsec >= 60) {
            matchsec = 0;
            ++matchmin;
        }
    }
    return 0;
}

int TMatchEngine::SetPiece() const
{
    switch (PlayStatus) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 10: return 1;
    default: return 0;
    }
}

std::string TMatchEngine::GetPlayStatusAsString() const
{
    static const char* names[] = {"",        "In Play", "Throw In", "Goal Kick", "Corner",    "Free Kick",
                                  "Penalty", "Centre",  "Goal!",    "Tunnel",    "Shoot Out"};
    return PlayStatus >= 1 && PlayStatus <= 10 ? names[PlayStatus] : "";
}

int TMatchEngine::SpotInBox(float x, float z) const
{
    if (!(float(PenBoxL) < x && x < float(PenBoxR))) return 0;
    return (float(PenBoxD1) < z && z < float(GoalLine1)) || (float(GoalLine2) < z && z < float(PenBoxD2)) ? 1 : 0;
}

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
    const std::pair<TChannelPtr*, float> divisors[] = {
        {&channelWhistle, 100}, {&channelCrowd1, 120}, {&channelCrowd2, 110}, {&channelCrowd3, 100},
        {&channelCrowd4, 100},  {&channelGoal, 100},   {&channelBall, 100},   {&channelCalling, 100},
        {&channelBird1, 200},   {&channelBird2, 200},  {&channelTraining, 200}};
    for (const auto& [channel, divisor] : divisors) SetChannelVolume(*channel, v / divisor);
    if (weather && weather->doingweather != 0) SetChannelVolume(weather->RainChannel(), v / 100);
    return 0;
}

int TMatchEngine::LoadMatchOptions()
{
    WriteLog("Loading Match Options");
    camdirection = GetDbInt("camposition", "matchoptions", 1);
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
    // The options screen's controls follow when that screen is built.
    return 0;
}
