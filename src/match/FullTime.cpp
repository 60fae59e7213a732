// Full time: the result written into the fixture, the report finished with the match's statistics, the man of
// the match, the career effects of the match and the commit of every person's figures; the rest of a career
// match handed to the simulated match when the user skips it, with the 3D match brought back when his player
// comes on; the user's progress after training; and the career match skipped at kick-off.
#include "match/MatchEngine.h"

#include <string>
#include <vector>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/FixtureFunctions.h"
#include "career/MatchDay.h"
#include "career/MatchReport.h"
#include "career/MatchStats.h"
#include "career/SimulatedMatch.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/Competition.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "gui/Button.h"
#include "gui/Panel.h"
#include "match/Match.h"
#include "match/MatchGadgets.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene3D.h"
#include "players/TPlayer.h"
#include "screens/PersonStats.h"
#include "screens/Relations.h"
#include "screens/Training.h"
#include "shell/GadgetHandles.h"
#include "shell/WindowHome.h"

namespace {

// Settles a match once play stops. FullTime either ends it through EndMatch or, for a career match
// without a result, lets SkipRestOfMatch simulate the remainder, which then ends it or puts the
// user's player back on the 3D pitch. EndMatch works in a fixed order, because the ratings feed
// the man of the match, and he feeds the career effects and the committed figures.
// PlaySimulatedCareerMatch and SkipMatchAtKickOff build a bare engine and enter the same path at
// minute 0. The engine's fixture, score, clock and report are the state they share.
TPersonPtr FindUser(const TMatchEngine& e)
{
    for (const std::shared_ptr<TClub>& club : {e.Club1, e.Club2})
        if (club)
            if (TPersonPtr me = club->SelectPersonFromSquadById(gMyPersonId)) return me;
    return nullptr;
}

// Minutes the person played in a match that ended at minute.
int PlayTime(const TPerson& p, int minute)
{
    // No appearance gives 0, so an unused substitute is not credited with the full match.
    if (p.m_MatchAppearance == 0) return 0;
    // A negative substitution minute means it did not happen. On at 60 in a match that ended at 90
    // gives 30; on at 60 and off at 80 gives 20.
    if (p.m_MatchSubbedOn >= 0) return p.m_MatchSubbedOff >= 0 ? p.m_MatchSubbedOff - p.m_MatchSubbedOn : minute - p.m_MatchSubbedOn;
    // A starter counts from minute 0, so the minute he went off is already his playing time.
    return p.m_MatchSubbedOff >= 0 ? p.m_MatchSubbedOff : minute;
}

} // namespace

// Result type 0 means that no result has been reached yet. In a quick match even that ends the
// match at once with the score as it stands.
int TMatchEngine::FullTime(int resultType)
{
    WriteLog("Fulltime");
    if (resultType == 0 && quickmatch == 0) return SkipRestOfMatch();
    EndMatch(resultType);
    return 0;
}

// Simulates on from the current minute and score. When the simulation settles the match it goes
// straight to EndMatch rather than through FullTime, so a result type of 0 cannot start another
// skip.
int TMatchEngine::SkipRestOfMatch()
{
    if (!fixture) return 0;
    TFixture& f = *fixture;
    // In half 2 these minutes are time added to normal time, since the second half of extra time
    // starts after 105. Minute 93 is therefore handed over as 89, before the 90-minute mark.
    if (half == 2 && matchmin >= 90 && matchmin <= 104) matchmin = 89;
    if (matchmin > 120) matchmin = 119;
    // The running score goes into the fixture first, because the simulation is given the fixture
    // and not the engine's own counters.
    f.m_Score1 = matchscore1;
    f.m_Score2 = matchscore2;
    f.m_Pens1 = penscore1;
    f.m_Pens2 = penscore2;
    // The report is lent through the global just for this call. The engine keeps its own pointer,
    // so EndMatch can still add to the report afterwards.
    gMatchReport = matchreport;
    const int minute = CalculateResult(f, f.m_FixtureDate, matchmin, Club1, Club2);
    gMatchReport.reset();
    UpdateScreen_Match(fixture);
    // -1: the simulation recorded the match itself; 0: a walkover or the quick result settled it without a
    // match, whose result must not be overwritten by the running score.
    if (minute <= 0) return 0;
    // The clock is set before EndMatch may run, since the report event, the ratings and the user's
    // playing time all read matchmin.
    matchmin = minute;
    matchsec = 0;
    UpdateMatchStateLabel();
    if (f.m_Result != 0) {
        EndMatch(f.m_ResultType);
        return 0;
    }
    // The user's player comes on at this minute.
    half = minute <= 45 ? 1 : minute <= 90 ? 2 : minute <= 105 ? 1 : 2;
    // A missing ball shows that no 3D match is set up. The repeated call then starts from the
    // minute just stored in matchmin.
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) {
        // Skipped before kick-off, with no 3D match to come back to: the rest is simulated with him on.
        return SkipRestOfMatch();
    }
    UpdateAfterSubs(1);
    PlayStatus = 2;
    // The throw-in is taken at a random spot up to 50 yards either side of the halfway line; z
    // runs along the length of the pitch.
    const int spread = int(ScaleByPitch(50));
    const float z = float(Rand(-spread, spread));
    // The mesh and the ball's own coordinates are set to the same place, so that the drawn ball
    // and the one the match computes with agree.
    PositionEntity(ball->mesh, 0, ball->radius, z);
    ResetEntity(ball->mesh);
    ball->x = 0, ball->y = ball->radius, ball->z = z;
    std::vector<TPlayer*> onPitch;
    ForEachPlayer([&](TPlayer& player) {
        if (player.SelectionNo() < 11 && player.m_state != CSTATE_SENTOFF) onPitch.push_back(&player);
        return false;
    });
    // Cleared so that the loop runs at all. Every pass gives each player in turn a one in three
    // chance, so the first is picked with 1/3 and the second with 2/9, and passes repeat until one
    // is found. With nobody on the pitch it stays 0.
    ball->m_iLastTouchedBy = 0;
    while (!onPitch.empty() && ball->m_iLastTouchedBy == 0)
        for (TPlayer* player : onPitch)
            if (Rand(1, 3) == 1 && player->m_Person) {
                ball->m_iLastTouchedBy = player->m_Person->m_Id;
                break;
            }
    SetUpThrowIn(Rand(1, 2) == 1 ? SideLineL : SideLineR);
    TBall::QuickSetPositions();
    TPlayer::QuickSetPositions();
    ShowMessage("CMESSAGE_ONASSUB");
    return 0;
}

// Runs once the result is known. The fixture and report are written before the ratings, and the
// ratings before anything that reads them. The squads must still be loaded, as the later steps
// walk them.
void TMatchEngine::EndMatch(int resultType)
{
    AddMatchInfoRow("", GetLocaleText("CMESSAGE_FULLTIME"));
    PlayStatus = 9;
    ShowMatchGadget(gh_matchinfo_btn_match_suboff, false);
    // Shoot-out goals count here, so 1-1 with penalties 4-3 compares 5 with 4 and plays the goal
    // sound. A plain 1-1 plays the groan.
    if (matchscore1 + penscore1 == matchscore2 + penscore2)
        PlaySound(soundGroan, channelCrowd4);
    else
        PlaySound(soundGoal, channelGoal);
    const int matchType = fixture ? fixture->m_MatchType : 0;
    // Match types from 6 up are training, so a quick training session gets the same buttons as a
    // career match and no rematch.
    if (quickmatch != 0 && matchType < 6) {
        ShowMatchGadget(gh_navpanelmatch_btn_matchplay, false);
        ShowMatchGadget(gh_navpanelmatch_btn_matchhelp, false);
        ShowMatchGadget(gh_navpanelmatch_btn_matchrematch, true);
    } else {
        ShowMatchGadget(gh_navpanelmatch_btn_matchquit, false);
        ShowMatchGadget(gh_navpanelmatch_btn_matchoptions, false);
        ShowMatchGadget(gh_navpanelmatch_btn_matchhelp, true);
        ShowMatchGadget(gh_navpanelmatch_btn_matchrematch, false);
    }
    // Half 0 also marks the match as over for the loop: while halted, MatchLoopPass accepts the
    // resume key just for a half above 0.
    half = 0;
    if (fixture) {
        fixture->m_Score1 = matchscore1;
        fixture->m_Score2 = matchscore2;
        fixture->m_Pens1 = penscore1;
        fixture->m_Pens2 = penscore2;
        fixture->m_Result = 1;
        fixture->m_ResultType = resultType;
    }
    if (matchreport) {
        // Type 3 was settled on penalties, so its event carries the shoot-out score in place of
        // the match score. A type outside 1 to 5 adds no event.
        if (resultType == 3)
            matchreport->AddEvent(3, matchmin, penscore1, penscore2, 0, 0, 0, 0, 0, 0);
        else if (resultType >= 1 && resultType <= 5)
            matchreport->AddEvent(resultType, matchmin, matchscore1, matchscore2, 0, 0, 0, 0, 0, 0);
    }
    // Every rating reads the whole match, however it was played; the same figures give the same rating.
    if (Club1) Club1->UpdateMatchRatingAll(matchmin, matchscore1, matchscore2, 1);
    if (Club2) Club2->UpdateMatchRatingAll(matchmin, matchscore1, matchscore2, 2);
    // This must follow the rating updates, because ten times the rating is the base of every
    // player's score.
    const int motm = ManOfTheMatch();
    if (teammode == 0) CareerEffects(motm);
    const int statSet = fixture ? GetMatchStatType(fixture->m_CompetitionId) : 0;
    // Quick matches stop here, so they add nothing to the persons' committed figures and earn no
    // achievements.
    if (quickmatch != 0) return;
    if (Club1 && Club2) CommitPlayerMatchStats(*Club1, *Club2, statSet, motm);
    CheckMatchAchievements();
}

// Returns the id of the best scorer by points, or 0 when nobody gets above 0. The comparison is
// strict, so on equal points the first one met stays, which favours Club1.
int TMatchEngine::ManOfTheMatch()
{
    int best = 0, bestId = 0;
    TPerson* winner = nullptr;
    for (const std::shared_ptr<TClub>& club : {Club1, Club2}) {
        if (!club || !club->l_Squad) continue;
        for (const TPersonPtr& person : *club->l_Squad) {
            TPerson& p = *person;
            if (p.m_MatchAppearance == 0) continue;
            if (p.m_Id == gMyPersonId && quickmatch == 0) ShowMatchGadget(gh_matchinfo_btn_swapshirt, true);
            int score = 10 * p.m_MatchRating;
            // A goalkeeper's goals are the goals he conceded.
            if (p.m_SelectionNo != 0) score += 20 * p.m_MatchGoals + p.m_MatchPasses + p.m_MatchTackles;
            else score += p.m_MatchSaves - 20 * p.m_MatchGoals;
            // An outfield player rated 7 with 1 goal, 30 passes, 5 tackles, 1 assist and 1 yellow
            // card gets 70 + 20 + 30 + 5 + 10 - 10 = 125. A goalkeeper rated 7 with 4 saves and 2
            // conceded gets 70 + 4 - 40 = 34.
            score += 10 * p.m_MatchAssists - 20 * p.m_MatchReds - 10 * p.m_MatchYellows;
            if (score > best) {
                best = score;
                bestId = p.m_Id;
                winner = &p;
            }
        }
    }
    if (winner) winner->m_MatchMOTM = 1;
    DisplayPlayerStats();
    return bestId;
}

// The values carry no names, so their order is the contract with the report: 13 pairs, Club1's
// figure before Club2's. Club2's shots, for example, are at index 3. A new figure must not shift
// the others.
std::vector<int> TMatchEngine::MatchStatistics() const
{
    return {possession1, possession2, shots1,      shots2,      saves1,       saves2,       passes1,
            passes2,     freekicks1,  freekicks2,  offsides1,   offsides2,    corners1,     corners2,
            goalkicks1,  goalkicks2,  throwins1,   throwins2,   penalties1,   penalties2,   yellowcards1,
            yellowcards2, redcards1,  redcards2,   injuries1,   injuries2};
}

// Works in three stages: relationships, then the fixed reward that ends a training session, then
// the report and stamina of a real match. The training stage comes before the check for the user,
// so it applies even when he is in neither squad.
void TMatchEngine::CareerEffects(int motm)
{
    const TPersonPtr me = FindUser(*this);
    const int level = fixture ? fixture->m_Level : 0;
    // The relationships answer for a match he was named for: on the pitch or on the bench.
    if (me && (me->m_MatchAppearance != 0 || me->m_SelectionNo < 16)) {
        const TPerson& p = *me;
        if (p.m_MatchAppearance != 0 && gMyClassification == 0) {
            if (level == 0) {
                if (p.m_MatchRating > 5) UpdateRelationship(9, 1, 0, 0);
                if (p.m_MatchRating < 5) UpdateRelationship(9, -1, 0, 0);
                // A rating of 6 is neutral on average. A 7 gives 0 to 2 points, as the random part
                // is -1 to 1, and it is rolled separately for each of the two relationships.
                UpdateRelationship(1, float(p.m_MatchRating + Rand(-1, 1) - 6), 0, 0);
                UpdateRelationship(3, float(p.m_MatchRating + Rand(-1, 1) - 6), 0, 0);
                // Whole-number division: 29 passes give 4 points and fewer than 6 give none.
                UpdateRelationship(2, float(p.m_MatchPasses / 6), 0, 0);
            } else if (level == 1) {
                UpdateRelationship(9, float(p.m_MatchRating - 5), 0, 0);
            }
        } else if (p.m_MatchAppearance != 0) {
            // Here the goal difference counts instead of his rating, seen from his club's side.
            // Winning 3-1 gives d = 2, hence 8 and 4 points; a defeat takes away as much.
            const int mySide = Club2 && Club2->m_Id == gMyClubId ? 2 : 1;
            const int d = mySide == 1 ? matchscore1 - matchscore2 : matchscore2 - matchscore1;
            UpdateRelationship(3, float(4 * d), 0, 0);
            UpdateRelationship(1, float(2 * d), 0, 0);
        } else {
            // Named for the match but never on the pitch: the loss is fixed, whatever the result.
            UpdateRelationship(3, -5, 0, 0);
            UpdateRelationship(1, -2, 0, 0);
            UpdateRelationship(2, -2, 0, 0);
        }
    }
    if (fixture && fixture->m_MatchType >= 6) {
        ChangeConfidence(5);
        ChangeDetermination(1);
        return;
    }
    if (!me) return;
    TPerson& p = *me;
    // The report of his club's match is written whether he played or not: the newspaper reads it.
    if (matchreport && Club1 && Club2)
        matchreport->FinalizeReport(&p, level, Club1->m_Id, Club2->m_Id, matchscore1, matchscore2, penscore1,
                                    penscore2, MatchStatistics(), motm);
    const int minutes = PlayTime(p, matchmin);
    WriteLog("My playtime = " + std::to_string(minutes));
    // An hour on the pitch is worth one point of stamina as long as it is below 10; 59 minutes
    // earn nothing.
    if (minutes >= 60 && p.m_AbStaminaF < 10) {
        p.m_AbStaminaF += 1;
        p.ValidateAbilities(1);
    }
}

// Needs the user to have appeared, and runs for no quick match because EndMatch returns before it.
// It compares goals without the shoot-out, so a tie won on penalties does not count as a win.
void TMatchEngine::CheckMatchAchievements()
{
    const TPersonPtr me = FindUser(*this);
    if (!me || me->m_MatchAppearance == 0 || !Club1 || !Club2 || !fixture) return;
    // His side is his club or the national team whose id is his nationality. The flag is tested
    // along with the id because the two kinds of team are matched against different numbers. If
    // Club1 is neither, Club2 is taken as his.
    const bool club1Mine = (Club1->m_Id == gMyClubId && Club1->m_NationalTeam == 0) ||
                           (Club1->m_NationalTeam == 1 && Club1->m_Id == me->m_Nationality);
    const int mine = club1Mine ? matchscore1 : matchscore2;
    const int theirs = club1Mine ? matchscore2 : matchscore1;
    // Not conceding is enough, so a 0-0 draw counts as well.
    if (theirs == 0) TAchievement::CheckAchievement(3);
    if (mine > theirs) {
        if (const std::shared_ptr<TCompetition> comp = TCompetition::SelectCompetition(fixture->m_CompetitionId)) {
            if (comp->m_Locale == 0 && comp->m_Level == 0 && comp->m_CompetitionType == 0) TAchievement::CheckAchievement(5);
            if (comp->m_Locale == 0 && comp->m_Level == 0 && comp->m_CompetitionType == 1) TAchievement::CheckAchievement(6);
            if (comp->m_Locale == 1 && comp->m_Level == 0) TAchievement::CheckAchievement(7);
            if (comp->m_Level == 1) TAchievement::CheckAchievement(8);
        }
    }
    if (mine - theirs >= 5) TAchievement::CheckAchievement(16);
}

// Applies to training types alone, where the user is looked up in Club1.
int TMatchEngine::UpdateHumanTrainingData()
{
    if (!fixture || fixture->m_MatchType < 6) return 0;
    WriteLog("UpdateHumanTrainingData");
    const TPersonPtr me = Club1 ? Club1->SelectPersonFromSquadById(gMyPersonId) : nullptr;
    if (!me) return 0;
    me->UpdateDatabase(0);
    me->UpdateHealth(0);
    SetUpPanel_PersonAttributes(me);
    ShowMatchGadget(gh_personabilities, true);
    return 0;
}

// Reads both squads, so it has to run before the engine is freed. In training he counts even
// without a recorded appearance.
int TMatchEngine::UpdateHumanSkillsProgress()
{
    WriteLog("UpdateHumanSkillsProgress");
    const int matchType = fixture ? fixture->m_MatchType : 0;
    for (const std::shared_ptr<TClub>& club : {Club1, Club2}) {
        if (!club || !club->l_Squad) continue;
        for (const TPersonPtr& person : *club->l_Squad) {
            WriteLog(person->m_LastName);
            if (person->m_Id == gMyPersonId && (person->m_MatchAppearance != 0 || matchType >= 6)) {
                person->ComparePreMatchAbilities();
                person->UpdateDatabase(0);
            }
        }
    }
    return 0;
}

// Prepares just what the simulation needs: sides, squads, a fresh report and a clock at zero. The
// final FullTime(0) leads into SkipRestOfMatch, provided quickmatch is 0.
int TMatchEngine::SkipMatchAtKickOff()
{
    if (!fixture) return 0;
    TFixture& f = *fixture;
    Club1 = LoadMatchSide(f.m_HomeTeam, f.m_Level);
    Club2 = LoadMatchSide(f.m_AwayTeam, f.m_Level);
    if (!Club1 || !Club2) {
        // What cannot be played is settled by the simulated match alone.
        CalculateResult(f, gGameDate, -1, nullptr, nullptr);
        return 0;
    }
    ReadMatchSquads(*Club1, *Club2, GetMatchStatType(f.m_CompetitionId));
    // The last match's report and picture go, as at the 3D match's set-up.
    const std::string id = std::to_string(gMyPersonId);
    DeleteFile(gUserFolder + "Images/Temp/Report" + id + ".txt");
    DeleteFile(gUserFolder + "Images/Temp/MatchPix" + id + ".png");
    if (f.m_Leg == 2) GetFirstLegResult(f, leg1scr1, leg1scr2);
    matchreport = TMatchReport::CreateMatchReport(f.m_HomeTeam, f.m_AwayTeam);
    // Starting at minute 0 with both clubs asks for a full simulated match, unlike the -1 with
    // null clubs used above for the quick result.
    half = 1;
    matchmin = 0;
    matchsec = 0;
    FullTime(0);
    return 0;
}

// The engine keeps a plain pointer to the caller's fixture, so the fixture must outlive this call.
int PlaySimulatedCareerMatch(TFixture& fixture)
{
    WriteLog("PlaySimulatedCareerMatch: " + std::to_string(fixture.m_Id));
    // Only the fixtures are being checked: the quick result, without squads.
    if (gOnlyCheckFixtures) {
        CalculateResult(fixture, gGameDate, -1, nullptr, nullptr);
        return 0;
    }
    const std::shared_ptr<TMatchEngine> engine = std::make_shared<TMatchEngine>();
    // Made global for the length of the match, as in 3D play, and reset below so that no finished
    // engine stays behind.
    gMatchEngine = engine;
    engine->fixture = &fixture;
    engine->matchstatus = 3;
    engine->SkipMatchAtKickOff();
    // The squads are emptied while the engine still gives access to its clubs.
    for (const std::shared_ptr<TClub>& club : {engine->Club1, engine->Club2})
        if (club) club->ClearSquadList();
    gMatchEngine.reset();
    gMatchReport.reset();
    ForgetMatchControl();
    return 0;
}
