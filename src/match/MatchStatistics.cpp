// The match's statistics and event log, the computer's management of its sides at a stoppage and the
// clean-up after a change of personnel, the crowd and bird sounds, and pausing.
#include "match/MatchEngine.h"

#include <string>

#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/FixtureData.h"
#include "data/Formation.h"
#include "data/LoadSave.h"
#include "match/Match.h"
#include "match/MatchGadgets.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the marker itself is
// not expanded again and the loop ends. The marker must not be empty, because an empty one is
// found at every position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The counter pair of a statistic code; null for the codes that count nothing of their own.
int* Counter(TMatchEngine& e, int code, int side)
{
    // With any other side nothing is counted, though AddStat can still write a log row for a code
    // whose text does not depend on the side.
    if (side != 1 && side != 2) return nullptr;
    const bool one = side == 1;
    switch (code) {
    case 1: return one ? &e.possession1 : &e.possession2;
    case 2: return one ? &e.shots1 : &e.shots2;
    case 3: return one ? &e.saves1 : &e.saves2;
    case 14: return one ? &e.passes1 : &e.passes2;
    case 4: return one ? &e.freekicks1 : &e.freekicks2;
    case 5: return one ? &e.offsides1 : &e.offsides2;
    case 6: return one ? &e.corners1 : &e.corners2;
    case 7: return one ? &e.goalkicks1 : &e.goalkicks2;
    case 8: return one ? &e.throwins1 : &e.throwins2;
    case 9: return one ? &e.penalties1 : &e.penalties2;
    // Both codes add to the yellow cards alone; the red card count moves only with a code 11 of
    // its own.
    case 10:
    case 21: return one ? &e.yellowcards1 : &e.yellowcards2;
    case 11: return one ? &e.redcards1 : &e.redcards2;
    case 13: return one ? &e.injuries1 : &e.injuries2;
    default: return nullptr;
    }
}

// The event-log key of a code for the side; empty for a code or side without text.
std::string TextKey(int code, int side)
{
    const bool one = side == 1, two = side == 2;
    switch (code) {
    case 9: return one ? "CSTAT_PENALTIES1" : two ? "CSTAT_PENALTIES2" : "";
    case 10: return "CSTAT_YELLOWCARDS";
    case 21: return "CSTAT_SECONDYELLOW";
    case 11: return "CSTAT_REDCARDS";
    case 12: return one ? "CSTAT_SUBON1" : two ? "CSTAT_SUBON2" : "";
    case 19: return "CSTAT_SUBOFF";
    case 13: return one || two ? "CSTAT_INJURIES" : "";
    case 15: return "CSTAT_GOAL1";
    case 22: return "CSTAT_GOAL2";
    case 16: return "CSTAT_GOALSCORER";
    case 17: return "CSTAT_GOALASSISTER";
    case 18: return "CSTAT_OWNGOAL";
    case 20: return one ? "CSTAT_SHOOTOUTRESULT1" : two ? "CSTAT_SHOOTOUTRESULT2" : "";
    case 23: return "CSTAT_PENSCORE";
    case 24: return "CSTAT_PENMISS";
    default: return "";
    }
}

// Plays the sound on the channel, keeping the channel a null sound leaves it.
void PlayOn(TChannelPtr& channel, const TSoundPtr& sound)
{
    if (TChannelPtr played = PlaySound(sound, channel)) channel = played;
}

} // namespace

// One call handles one event: the counter first, then the score, the scorer lists and injurytime,
// and last the log row. Codes such as 2 or 14 have no text and end after the counting.
int TMatchEngine::AddStat(int code, int side, const std::string& name, int minute)
{
    // A minute of 0 or more overwrites the match clock itself, so scorer entries and log rows
    // written afterwards use it too: 37 gives "37:00". A negative minute keeps the running clock.
    if (minute >= 0) {
        matchmin = minute;
        matchsec = 0;
    }
    if (int* counter = Counter(*this, code, side)) ++*counter;
    if (code == 4) injurytime += 1;
    if (code == 13) injurytime += 5;
    // The code, not the side argument, decides whose score rises. Shots are lifted to at least the
    // score: a second goal with one shot counted makes it two shots, while five shots stay five.
    if (code == 15) {
        ++matchscore1;
        if (shots1 < matchscore1) shots1 = matchscore1;
    }
    if (code == 22) {
        ++matchscore2;
        if (shots2 < matchscore2) shots2 = matchscore2;
    }
    // Only the scorer's name and minute are listed here; the score itself moves with code 15 or
    // 22.
    if (code == 16) (side == 1 ? lScorer1 : lScorer2).push_back(name + " " + std::to_string(matchmin));
    // An own goal is listed under the other side, so side 1 goes to lScorer2.
    if (code == 18)
        (side == 1 ? lScorer2 : lScorer1)
            .push_back(name + " (" + GetLocaleText("tla_OwnGoal") + ") " + std::to_string(matchmin));

    const std::string key = TextKey(code, side);
    if (key.empty()) return 0;
    std::string text = GetLocaleText(key);
    // A shoot-out of 4 and 3 appends " 4-3." to the text.
    if (code == 20) text += " " + std::to_string(penscore1) + "-" + std::to_string(penscore2) + ".";
    text = ReplaceAll(text, "$player1", name);
    text = ReplaceAll(text, "$club1", Club1 ? Club1->m_Name : "");
    text = ReplaceAll(text, "$club2", Club2 ? Club2->m_Name : "");
    // An assist gets no row of its own but is joined to the last one, so the row it belongs to
    // must have been added before this call.
    if (code == 17) {
        JoinLastMatchInfoRow(text);
        return 0;
    }
    // Seconds are padded to two digits and minutes are not: minute 7, second 5 gives "7:05".
    const std::string time = std::to_string(matchmin) + (matchsec < 10 ? ":0" : ":") + std::to_string(matchsec);
    AddMatchInfoRow(time, text);
    return 0;
}

int TMatchEngine::CheckComManagement()
{
    WriteLog("MatchEngine.CheckComManagement:" + std::to_string(gMatchMillisecs));
    // Match types from 6 up get no computer management; a match without a fixture goes on.
    if (fixture && fixture->m_MatchType >= 6) return 0;
    // A user who plays as a plain player leaves even his own club to the computer.
    const auto computerManaged = [](const TClub& club) { return club.m_Id != gMyClubId || gMyClassification == 0; };
    // Each club is given its own goals and possession first and the opponent's second, hence the
    // swapped arguments for Club2.
    if (Club1 && computerManaged(*Club1)) Club1->CheckComManagement(matchscore1, matchscore2, possession1, possession2);
    if (Club2 && computerManaged(*Club2)) Club2->CheckComManagement(matchscore2, matchscore1, possession2, possession1);
    return 0;
}

int TMatchEngine::UpdateAfterSubs(int changed)
{
    // Each club's formation is loaded again by its own id, whether or not changed is set; a club
    // without one is passed over.
    for (const std::shared_ptr<TClub>& club : {Club1, Club2})
        if (club && club->m_Formation) club->LoadFormation(club->m_Formation->m_Id);
    if (changed != 0) {
        if (Club1) Club1->CheckGameObjects(1);
        if (Club2) Club2->CheckGameObjects(2);
        TPlayer::SetUpColoursAll();
    }
    // This comes after the object check and the colours, so the choice is made from the players as
    // they stand after the change.
    localPlayer = TPlayer::SelectLocalPlayer();
    if (!localPlayer && teammode != 0) TPlayer::SelectNewLocalPlayer();
    // Recorded replay frames are dropped only when changed is set; otherwise they survive the
    // call. The ball step needs both an active ball and gTempBall.
    if (changed != 0) {
        TGameObject::ClearReplayFramesAll();
        if (const TBallPtr ball = TBall::SelectActiveBall())
            if (gTempBall) gTempBall->UpdateMatchBallWithTempBallData(*ball);
    }
    TGameObject::UpdateAll();
    TPlayer::QuickSetPositions();
    TPlayer::ResetKicksAll();
    TPlayer::UpdatePlayerFundamentals();
    UpdateSubMeOffButton();
    UpdateGameTime();
    return 0;
}

int TMatchEngine::DoSoundCrowd()
{
    // Without a fixture the type counts as 0, which leaves the crowd audible and the birds out.
    const int matchType = fixture ? fixture->m_MatchType : 0;
    // The code further down still starts crowd sounds for these types, so the volume is set to 0
    // again on each call.
    if (matchType > 5)
        for (const TChannelPtr* channel : {&channelCrowd1, &channelCrowd2, &channelCrowd3, &channelCrowd4})
            SetChannelVolume(*channel, 0);
    // The draws are made whether a channel plays or not: how long a sound lasts is the mixer's time, and the
    // seeded draws of the match must not follow it.
    if (matchType == 7) {
        const TSoundPtr birds[] = {soundBird1, soundBird2, soundBird3, soundBird4};
        for (TChannelPtr* channel : {&channelBird1, &channelBird2})
            for (int k = 1; k <= 4; ++k) {
                // Each channel takes four draws a call, and a bird starts only when the draw
                // equals its own number: a 3 starts soundBird3 at k = 3 and does nothing at k = 1.
                const int draw = Rand(1, 1000);
                if (draw == k && !ChannelPlaying(*channel)) PlayOn(*channel, birds[k - 1]);
            }
    }
    if (!ChannelPlaying(channelCrowd1)) PlayOn(channelCrowd1, soundCrowd1);
    if (!ChannelPlaying(channelCrowd2)) PlayOn(channelCrowd2, soundCrowd2);
    // A chant has one chance in 20 a call and is then one of six, so a given chant comes up once
    // in 120 calls on average while the channel is free.
    const int chant = Rand(1, 20), which = Rand(1, 6);
    if (chant == 1 && !ChannelPlaying(channelCrowd3)) {
        const TSoundPtr chants[] = {soundChant1, soundChant2, soundChant3, soundChant4, soundChant5, soundChant6};
        PlayOn(channelCrowd3, chants[which - 1]);
    }
    return 0;
}

int TMatchEngine::PauseGame()
{
    FlushKeys();
    // The status is set before the screen update, so that the update already finds the match
    // paused.
    matchstatus = 3;
    UpdateScreen_Match(fixture);
    if (PlayStatus == 9) SkipToTunnel();
    return 0;
}
