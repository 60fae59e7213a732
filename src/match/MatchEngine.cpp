// The match engine's state: construction with the Engine.ini tuning, teardown, and the small queries the
// players ask of it.
#include "match/MatchEngine.h"

#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <set>
#include <string>

#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/Person.h"
#include "match/TGameObject.h"
#include "match/TWeather.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "players/TPlayer.h"
#include "shell/StartUpWiring3D.h"

// Fills a new engine from one table of tuning keys, answers questions about its clubs and players,
// and takes a finished match apart. The same table feeds the constructor, which stores a value per
// entry, and EngineTuningKeys, which hands out the keys and ranges. The two distance queries share
// NearestCandidate and the squared-distance helpers, and their comparisons must stay in step
// because they have to agree on the result. FreeEngine depends on order: substitutes get their
// numbers back while the clubs and squads still exist. Afterwards the club queries give null or 0,
// and the input query falls back to the global device.
std::shared_ptr<TMatchEngine> gMatchEngine;
TEntityPtr gCamera;

namespace {

const char* kEngineIni = "Settings/Engine.ini";

// One row of the tuning table: the key with its limits, and how its value reaches the engine. The
// setter is a plain function pointer, so a lambda used here must capture nothing; it gets the
// engine as its argument instead.
struct TTuningField {
    TTuningKey range;
    void (*store)(TMatchEngine&, float);
};

// The field is pasted after "e.", so a nested member such as formation.cFormationWidth works as
// well as a direct one. The key string and the member name are given separately and may differ, as
// cCamFov and cCamFOV do.
#define TUNE_F(key, lo, hi, field) {{key, lo, hi}, [](TMatchEngine& e, float v) { e.field = v; }}
#define TUNE_I(key, lo, hi, field) {{key, lo, hi}, [](TMatchEngine& e, float v) { e.field = static_cast<int>(v); }}

// Reading order of the keys; integer fields take the value truncated toward zero.
const std::vector<TTuningField>& TuningFields()
{
    // Built on the first call and then reused. The limits are in the units of the ini file, which
    // matters for cReplayLength: it is limited to 5..50 there but stored times 1000, so 12.5
    // becomes 12500 milliseconds. A new key needs a row here and a member in the engine; the
    // constructor and EngineTuningKeys then pick it up by themselves.
    static const std::vector<TTuningField> fields = {
        TUNE_F("cCamFov", 10, 100, cCamFOV),
        TUNE_F("cCameraLooseness", 0.1f, 1, cCameraLooseness),
        {{"cReplayLength", 5, 50}, [](TMatchEngine& e, float v) { e.cReplayLength = static_cast<int>(v * 1000); }},
        TUNE_I("cCallWait", 500, 5000, cCallWait),
        TUNE_F("cShrinkage", 0.1f, 1, cShrinkage),
        TUNE_I("cUseRightStickView", 0, 1, cUseRightStickView),
        TUNE_I("cClockSpeed", 1, 100, cClockSpeed),
        TUNE_F("cRatingMinute", -2, 0, cRatingMinute),
        TUNE_F("cRatingPasses", 1, 30, cRatingPasses),
        TUNE_F("cRatingDefensiveHeaders", 1, 30, cRatingDefensiveHeaders),
        TUNE_F("cRatingShots", 1, 30, cRatingShots),
        TUNE_F("cRatingGoals", 1, 30, cRatingGoals),
        TUNE_F("cRatingAssists", 1, 30, cRatingAssists),
        TUNE_F("cRatingSaves", 1, 30, cRatingSaves),
        TUNE_F("cRatingTackles", 1, 30, cRatingTackles),
        TUNE_F("cRatingYellows", -30, 0, cRatingYellows),
        TUNE_F("cRatingReds", -30, 0, cRatingReds),
        TUNE_F("cInjuryFreq", 1, 100, cInjuryFreq),
        TUNE_F("cSprintTankRate", 0.1f, 10, cSprintTankRate),
        TUNE_F("powerbarspeed", 0.1f, 1, powerbarspeed),
        TUNE_F("cStaminaEffect", 0.01f, 1.1f, cStaminaEffect),
        TUNE_F("cDistanceToGoalImportance", 0, 10, cDistanceToGoalImportance),
        TUNE_F("cDistanceToBallImportance", 0, 10, cDistanceToBallImportance),
        TUNE_F("cDistanceToOpponentImportance", 0, 10, cDistanceToOpponentImportance),
        TUNE_F("cFormationWidth", 2, 50, formation.cFormationWidth),
        TUNE_F("cWithoutBallFormationWidth", 2, 50, formation.cWithoutBallFormationWidth),
        TUNE_F("cFormationHeight", 2, 50, formation.cFormationHeight),
        TUNE_F("cFormationDepth", 0, 50, formation.cFormationDepth),
        TUNE_F("cWidePlayerPush", 0, 50, formation.cWidePlayerPush),
        TUNE_F("cFormationXShift", 1, 5, formation.cFormationXShift),
        TUNE_F("cWithoutBallFormationXShift", 1, 5, formation.cWithoutBallFormationXShift),
        TUNE_F("cFormationYShift", 1, 5, formation.cFormationYShift),
        TUNE_F("cPlayerRadius", 1, 20, cPlayerRadius),
        TUNE_F("cMinTopSpeed", 0, 10, cMinTopSpeed),
        TUNE_F("cMaxTopSpeed", 0, 10, cMaxTopSpeed),
        TUNE_F("cMinAcceleration", 0, 10, cMinAcceleration),
        TUNE_F("cMaxAcceleration", 0, 10, cMaxAcceleration),
        TUNE_F("cDribblePace", 0.1f, 1, cDribblePace),
        TUNE_I("cDribblingAdvanced", 0, 1, cDribblingAdvanced),
        TUNE_I("cMinVisionDistance", 10, 100, cMinvisionDistance),
        TUNE_I("cMaxShootingDistance", 20, 120, cMaxShootingDistance),
        TUNE_F("cFallWait", 500, 5000, cFallWait),
        TUNE_F("cSlideWait", 500, 5000, cSlideWait),
        TUNE_F("cSlideSpeed", 1, 20, cSlideSpeed),
        TUNE_F("cJumpHeight", 0, 20, cJumpHeight),
        TUNE_F("cDiveSpeed", 0.1f, 20, cDiveSpeed),
        TUNE_F("cKeeperDiveSpeed", 0.1f, 20, cKeeperDiveSpeed),
        TUNE_F("cJogSpeed", 0.1f, 1, cJogSpeed),
        TUNE_F("cNoEnergySpeed", 0.1f, 1, cNoEnergySpeed),
        TUNE_F("cInjuryWalkSpeed", 0.1f, 1, cInjuryWalkSpeed),
        TUNE_F("cKeeperWalkSpeed", 0.1f, 1, cKeeperWalkSpeed),
        TUNE_F("cTurningCircle", 0.1f, 1, cTurningCircle),
    };
    return fields;
}

#undef TUNE_F
#undef TUNE_I

} // namespace

long MatchMemoryInUseKb()
{
    // Both counts in statm are in pages, and the second is the resident one. Starting at 0 covers
    // a file that does not open, and a read that yields fewer than two numbers is put back to 0 as
    // well.
    long pages = 0, resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    // The page size is turned into kilobytes first: with 4096-byte pages, 2500 resident pages give
    // 2500 * 4 = 10000.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

namespace {

// Takes the handle by reference so that the caller's own variable ends up null. A second call on
// the same handle then does nothing, and a handle that was not filled is simply skipped.
template <typename T>
void FreeIfPresent(T& entity)
{
    if (entity) FreeEntity(entity);
    entity = nullptr;
}

void FreeTextureIfPresent(TTexturePtr& texture)
{
    if (texture) FreeTexture(texture);
    texture = nullptr;
}

} // namespace

namespace {

// The square GetDistance2D takes the root of, term for term.
double SquaredDistance2D(float x1, float z1, float x2, float z2)
{
    // The differences are taken in float and widened to double for the multiplication. Widening
    // before the subtraction could change the last digits and so decide a close comparison
    // differently.
    return double(x2 - x1) * (x2 - x1) + double(z2 - z1) * (z2 - z1);
}

// A float's square, exact in a double. A distance whose square is at least the square of a float limit is, once
// rooted and rounded to a float, at least the limit: the root and both roundings never fall below a float the
// exact root reaches.
double Square(float limit) { return double(limit) * double(limit); }

} // namespace

const std::vector<TTuningKey>& EngineTuningKeys()
{
    // Copied from the tuning table once, in its order, so the list handed out cannot drift from
    // what the constructor reads.
    static const std::vector<TTuningKey> keys = [] {
        std::vector<TTuningKey> list;
        for (const TTuningField& field : TuningFields()) list.push_back(field.range);
        return list;
    }();
    return keys;
}


TMatchEngine::TMatchEngine()
{
    strHiScore = GetLocaleText("High Score") + ": ";
    strTeam = GetLocaleText("Team");
    halfstring = GetLocaleText("Half");
    shootoutstring = GetLocaleText("Penalties");
    pointstring = GetLocaleText("Points") + ": ";
    // The in-class starting values are already in place here, so the loop overwrites the tuned
    // members and leaves the others alone. Each row's limits go to LoadVariable together with its
    // key.
    for (const TTuningField& field : TuningFields())
        field.store(*this, LoadVariable(kEngineIni, field.range.key, field.range.min, field.range.max));
}

std::shared_ptr<TJoyDevice> TMatchEngine::GetGlobalJoyDevice() const
{
    // The local player decides as soon as he exists: if his joydevice is null, null is returned
    // and the global device is not tried.
    if (localPlayer) return localPlayer->joydevice;
    return gGlobalJoyDevice;
}

int TMatchEngine::GetKeeperId(int team) const
{
    // The conditional yields a temporary pointer, which the const reference keeps alive to the end
    // of the method. A team other than 1 or 2 gives null and so the answer 0.
    const std::shared_ptr<TClub>& club = team == 1 ? Club1 : (team == 2 ? Club2 : nullptr);
    if (!club) return 0;
    for (const TPersonPtr& person : *club->l_Squad)
        if (person && person->m_SelectionNo == 0) return person->m_Id;
    return 0;
}

// Filters the players for both distance queries. Selection numbers from 11 up are out, as are the
// excluded person and anyone with two yellows, a red or an injury in this match. The null tests
// come first because the later ones read through player and m_Person.
bool TMatchEngine::NearestCandidate(const TPlayer* player, int team, int excludeId, int keeperMode)
{
    if (!player || !player->m_Person || player->m_team != team) return false;
    const TPerson& person = *player->m_Person;
    if (person.m_SelectionNo >= 11 || person.m_Id == excludeId) return false;
    if (person.m_MatchYellows >= 2 || person.m_MatchReds > 0 || person.m_MatchInjured > 0) return false;
    if (player->m_state == 15) return false;
    if (keeperMode == 0 && person.m_SelectionNo == 0) return false;
    // Mode 0 has already turned away selection number 0, and mode 1 lets him count. Any other mode
    // rejects everybody.
    return keeperMode == 0 || keeperMode == 1;
}

int TMatchEngine::GetDistanceToNearestPlayer(float x, float z, int mode, int& id, int team, int excludeId,
                                             int keeperMode) const
{
    id = 0;
    // Stands for "nobody found yet". If no player qualifies, id stays 0 and this number, divided
    // by pitchscale, is what the caller gets, so test id before trusting the distance.
    int best = 999999999;
    float bestFloat = float(best);
    if (gGameObjects) {
        for (const TPlayer* player : GameObjectIndex().m_Players) {
            if (!NearestCandidate(player, team, excludeId, keeperMode)) continue;
            const double squared = SquaredDistance2D(x, z, player->x, player->z);
            // Drops players who are too far without paying for a square root.
            if (squared >= Square(bestFloat)) continue;
            const float h = float(std::sqrt(squared));
            // Still needed after the squared test: a square just under the limit's can have a root
            // that rounds up to the limit itself.
            if (h < bestFloat) {
                id = player->m_Person->m_Id;
                // The best distance is kept cut to a whole world unit. After a player at 12.7 the
                // limit is 12, so a later one at 12.3 does not replace him; among near-equal
                // players the order of the list decides.
                if (mode == 0 || (mode == 1 && player->m_GoalSide != 0))
                    best = static_cast<int>(h), bestFloat = float(best);
            }
        }
    }
    // World units become whole yards, cut rather than rounded: at a pitchscale of 10, a distance
    // of 259 gives 25.
    return static_cast<int>(double(best) / pitchscale);
}

void TMatchEngine::GetDistancesToNearestPlayer(const std::vector<const TPlayer*>& players, float x, float z,
                                               int& goalsideDistance, int& distance, int& id, int team,
                                               int excludeId, int keeperMode, bool counted) const
{
    // Two limits run side by side, one for goal-side players and one for everybody, with their
    // squares kept ready to avoid recomputing them per player. With a goal-side player at 30 and
    // another at 20, and a pitchscale of 10, the results are 3 and 2, and id names the second
    // player.
    id = 0;
    int bestGoalside = 999999999, best = 999999999;
    float bestGoalsideFloat = float(bestGoalside), bestFloat = float(best);
    double bestGoalsideSquare = Square(bestGoalsideFloat), bestSquare = Square(bestFloat);
    const auto consider = [&](const TPlayer* player) {
        const double squared = SquaredDistance2D(x, z, player->x, player->z);
        // The nearest is never farther than the nearest goal-side: one goal-side need only beat the latter.
        if (squared >= (player->m_GoalSide != 0 ? bestGoalsideSquare : bestSquare)) return;
        // Cutting to whole units below must match GetDistanceToNearestPlayer, or the two would
        // choose different players when distances are close.
        const float h = float(std::sqrt(squared));
        if (h < bestGoalsideFloat && player->m_GoalSide != 0) {
            bestGoalside = static_cast<int>(h), bestGoalsideFloat = float(bestGoalside);
            bestGoalsideSquare = Square(bestGoalsideFloat);
        }
        if (h < bestFloat) {
            id = player->m_Person->m_Id;
            best = static_cast<int>(h), bestFloat = float(best), bestSquare = Square(bestFloat);
        }
    };
    // A counted list skips the filter, so team, excludeId and keeperMode go unused. The caller
    // must have filtered with the same values, since consider reads the player and his m_Person
    // without a null test.
    if (counted) {
        for (const TPlayer* player : players) consider(player);
    } else {
        for (const TPlayer* player : players)
            if (NearestCandidate(player, team, excludeId, keeperMode)) consider(player);
    }
    goalsideDistance = static_cast<int>(double(bestGoalside) / pitchscale);
    distance = static_cast<int>(double(best) / pitchscale);
}

int TMatchEngine::ResetSubSelectionNumbers()
{
    WriteLog("ResetSubSelectionNumbers");
    // The braced list holds its own copies of the two pointers, so both clubs stay alive while the
    // loop runs.
    for (const std::shared_ptr<TClub>& club : {Club1, Club2}) {
        if (!club) continue;
        TPersonList& squad = *club->l_Squad;
        // This global is left at 10 afterwards; code that needs another sort order has to set it
        // again.
        gPersonSortMode = 10;
        SortPersonList(squad, true);
        for (const TPersonPtr& person : squad) {
            // A selection number above 100 marks a player who was substituted; numbers up to 100
            // are left as they are.
            if (!person || person->m_SelectionNo <= 100) continue;
            // Nobody else's number, so two substitutes never share one.
            std::set<int> held;
            // Collected afresh for each substitute, because the one before him has just changed
            // number. If 101 is given 12, the set for 102 already contains 12.
            for (const TPersonPtr& other : squad)
                if (other && other != person) held.insert(other->m_SelectionNo);
            person->m_SelectionNo = LowestFreeSubSelectionNo(held);
            person->UpdateDatabase(1);
        }
    }
    return 0;
}

int TMatchEngine::FreeEngine()
{
    const long before = MatchMemoryInUseKb();
    if (gPlayerCursorSprite) HideEntity(gPlayerCursorSprite);
    if (weather) weather->FreeWeather();
    weather = nullptr;
    // Must run before the squad lists are cleared and the clubs dropped further down; without them
    // it would find nobody to renumber.
    ResetSubSelectionNumbers();
    for (TChannelPtr* channel : {&channelCrowd1, &channelCrowd2, &channelCrowd3, &channelCrowd4, &channelGoal,
                                 &channelBall, &channelWhistle, &channelCalling, &channelBird1, &channelBird2,
                                 &channelTraining})
        StopChannel(*channel);
    // Hidden, not freed: the camera is made at start-up and shared with the race, so it has to
    // outlive the match.
    if (gCamera) HideEntity(gCamera);
    TPitch::FreePitch();
    for (TEntityPtr& target : challenge_target) FreeIfPresent(target);
    FreeIfPresent(ground);
    FreeIfPresent(sky);
    FreeIfPresent(stadium);
    brushFlag = nullptr;
    brushSeat = nullptr;
    // These numbers refer to surfaces of the stadium mesh released just above, so they go back to
    // 0, which means none.
    surfFlag = surfSeat = 0;
    FreeIfPresent(m_FansMesh);
    FreeTextureIfPresent(m_FanTex);
    FreeIfPresent(matchlight);
    // The list holds addresses so that the members themselves are set to null. A list of the
    // handles would hold copies and leave the members pointing at freed entities.
    for (TEntityPtr* entity : {&goal1, &goal2, &net1, &net2, &netstand1, &netstand2, &goal1pivot, &goal2pivot})
        FreeIfPresent(*entity);
    FreeTextureIfPresent(netting);
    for (TEntityPtr* entity : {&flag1, &flag2, &flag3, &flag4}) FreeIfPresent(*entity);
    DestroyFlag(flagTeam1);
    DestroyFlag(flagTeam2);
    FreeIfPresent(hoarding);
    for (TEntityPtr& board : hoardings) FreeIfPresent(board);
    for (TTexturePtr& texture : tex_Hoardings) FreeTextureIfPresent(texture);
    for (TEntityPtr& side : wall) FreeIfPresent(side);
    FreeTextureIfPresent(grass);
    FreeTextureIfPresent(mow);
    localPlayer = nullptr;
    // The squad list is emptied before the engine lets go of its pointer, as the club object may
    // have other holders.
    if (Club1) Club1->ClearSquadList();
    Club1 = nullptr;
    if (Club2) Club2->ClearSquadList();
    Club2 = nullptr;
    TGameObject::FreeObjectsAll();
    EraseOldKits();
    lScorer1.clear();
    lScorer2.clear();
    l_PenScores1.clear();
    l_PenScores2.clear();
    gClubMatchView.running = 0;
    ForgetMatchControl();
    // Logs the change, not the total: a fall from 500000 to 420000 kilobytes appears as -80000.
    WriteLog("Free Engine:" + std::to_string(MatchMemoryInUseKb() - before));
    return 0;
}

std::shared_ptr<TClub> TMatchEngine::GetClub(int clubId) const
{
    // Club1 is tested first, so it wins if both sides carry the same id.
    if (Club1 && Club1->m_Id == clubId) return Club1;
    if (Club2 && Club2->m_Id == clubId) return Club2;
    return nullptr;
}

std::shared_ptr<TFormation> TMatchEngine::GetClubFormation(int clubId) const
{
    const std::shared_ptr<TClub> club = GetClub(clubId);
    // Null can mean either that the id belongs to neither side or that the club has no formation
    // set.
    return club ? club->m_Formation : nullptr;
}
