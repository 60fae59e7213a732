// The minute-by-minute simulated match: possession, tackles, passes, shots, saves, goals and assists,
// injuries, cards and substitutions, extra time and penalties, played on the two squads of a fixture.
#include "career/SimulatedMatch.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/FixtureFunctions.h"
#include "career/MatchDay.h"
#include "career/MatchReport.h"
#include "career/MatchStats.h"
#include "career/QuickResult.h"
#include "career/SimulatedSubs.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "match/MatchEngine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "shell/MoneyHelpers.h"
#include "shell/WindowHome.h"

// Plays a match by rolling dice for every player on the pitch in every minute. CalculateResult
// decides whether a fixture is a walkover, gets a quick result or is simulated; for the last it
// hands both clubs to TSimulatedMatch, whose Play runs the minutes and calls DoChance, Book and
// the substitutions. Events gather in the match fields of each TPerson and the score in the
// fixture, so those fields must be loaded beforehand. A simulated match is then committed to the
// database, while a live one leaves its figures on the persons for the caller.
int cChancelow = 1250;
// These numbers end up as the range a rating is rolled against, so a larger one makes an event
// rarer: cChancelow is the rarest setting and cChancehigh the most frequent.
int cChancemed = 625;
int cChancehigh = 234;

int LoadSimulatedMatchTuning(const std::string& engineIni)
{
    struct TTuningKey {
        const char* key;
        int* field;
        float min, max;
    };
    // Each row ties a settings key to the variable it fills and its limits. The lower limit of 10
    // keeps the ranges built from these values well above zero.
    const TTuningKey keys[] = {
        {"cChancelow", &cChancelow, 10, 10000},
        {"cChancemed", &cChancemed, 10, 10000},
        {"cChancehigh", &cChancehigh, 10, 10000},
    };
    for (const TTuningKey& k : keys) *k.field = static_cast<int>(LoadVariable(engineIni, k.key, k.min, k.max));
    return 0;
}

// A player leaves play by a red card, a substitution or an injury; -1 in m_MatchSubbedOff means he
// has not been taken off. Setting one of those fields is enough to stop his part in the match, as
// PlaySide tests this for each player.
int IsOnPitch(const TPerson& person)
{
    return person.m_MatchAppearance != 0 && person.m_MatchReds == 0 && person.m_MatchSubbedOff == -1 &&
                   person.m_MatchInjured == 0
               ? 1
               : 0;
}

// The bench is selection numbers 11 to 15, and an appearance rules a player out, so nobody can
// come on twice.
int IsAvailableSub(const TPerson& person)
{
    return person.m_MatchAppearance == 0 && person.m_SelectionNo >= 11 && person.m_SelectionNo <= 15 ? 1 : 0;
}

namespace {

// A statistic of the running match at the minute of the simulated event; nothing outside the live form.
void LiveStat(int live, int code, int side, const std::string& name, int minute)
{
    if (live && gMatchEngine) gMatchEngine->AddStat(code, side, name, minute);
}

} // namespace

// Credits the assist directly on the person; the return value tells nothing. Each team-mate on the
// pitch makes his own rolls, first 1 in odds for his position and then one against his rating.
int GetAssister(int scorerId, TClub& club)
{
    WriteLog("GetAssister");
    if (!club.l_Squad) return 0;
    for (const TPersonPtr& person : *club.l_Squad) {
        TPerson& p = *person;
        if (p.m_Id == scorerId || !IsOnPitch(p)) continue;
        int odds = 0;  // 1 in odds by his position
        switch (p.m_Position) {
        // Passing shortens the odds for position 1: a value of 80 gives 1 in 120.
        case 1: odds = static_cast<int>(200.0f - p.m_AbPassingF); break;
        case 2:
        case 3: odds = 20; break;
        case 4: odds = 10; break;
        case 5:
        case 6: odds = 6; break;
        case 7:
        case 8: odds = 8; break;
        // Positions outside 1 to 8 are passed over, so Rand never gets the initial 0 as its upper
        // end.
        default: continue;
        }
        if (Rand(1, odds) != 1) continue;
        if (Chance(10 * p.m_MatchRating, 100)) ++p.m_MatchAssists;
    }
    return 0;
}

// Takes one attacker through one possible chance: whether he gets a shot, whether it is on target
// and whether it beats the keeper. A lower rate means more shots, as it is multiplied into the
// range of the first roll. The score, the persons' figures and, in a live match, the report are
// changed here.
int DoChance(TPerson& attacker, TPerson* keeper, TFixture& fixture, float rate, int side, TClub& club, int live,
             int minute)
{
    int& goals = side == 1 ? fixture.m_Score1 : fixture.m_Score2;
    const int against = side == 1 ? fixture.m_Score2 : fixture.m_Score1;
    // Stops a side at seven goals.
    if (goals > 6) return 0;
    // A goalless match opens up late: a rate of 234 drops to 117, so the first roll's range falls
    // from 2340 to 1170.
    if (minute > 75 && fixture.m_Score1 + fixture.m_Score2 == 0) rate /= 2;
    // Adds to the halving above: still goalless in minute 101, the 234 has come down to 58.5.
    if (minute > 100 && fixture.m_Score1 == fixture.m_Score2) rate /= 2;
    // A side well ahead eases off.
    if (goals > 2 && Rand(1, 3) != 1) return 0;
    // Both rolls apply from four goals on, so only 1 in 3 times 1 in 4, or 1 in 12, of the
    // attempts continue.
    if (goals > 3 && Rand(1, 4) != 1) return 0;
    if (against > goals) rate *= 0.75f;

    const int p10 = 10 * attacker.m_MatchRating;
    bool scored = false;
    // Without a known keeper shots are half as frequent, the range being 20 times the rate instead
    // of 10, and a single roll settles the goal. No save and no assist can come of it.
    if (!keeper) {
        if (!Chance(p10, static_cast<int>(20.0f * rate))) return 0;
        ++attacker.m_MatchShots;
        LiveStat(live, 2, side, "", minute);
        scored = Chance(p10, 150) != 0;
    } else {
        // An attacker rated 7 at a rate of 234 rolls 70 against 2340 for a shot, then 70 against
        // 120 for its being on target. A miss has already counted as a shot.
        if (!Chance(p10, static_cast<int>(10.0f * rate))) return 0;
        ++attacker.m_MatchShots;
        LiveStat(live, 2, side, "", minute);
        if (!Chance(p10, 120)) return 0;
        // Attacker and keeper each draw up to a ceiling: 70 for an attacker rated 7, 90 for a
        // keeper rated 6. Equal draws go to the keeper.
        if (Rand(1, p10) > Rand(1, 15 * keeper->m_MatchRating)) {
            scored = true;
            // Four goals in five look for an assist.
            if (Rand(1, 5) > 1) GetAssister(attacker.m_Id, club);
            // For a keeper m_MatchGoals counts goals let in, and GetManOfTheMatch relies on that
            // when it subtracts them.
            ++keeper->m_MatchGoals;
            // Each goal let in lowers the rating he defends with for the rest of the match, until
            // it is 4 or less.
            if (keeper->m_MatchRating > 4) AdjustIntByPercent(keeper->m_MatchRating, -10);
        } else {
            ++keeper->m_MatchSaves;
            if (Chance(static_cast<int>(keeper->m_AbTacklingF), 150)) ++keeper->m_MatchTackles;
            LiveStat(live, 3, side == 1 ? 2 : 1, keeper->GetKnownName(), minute);
            if (live && gMatchReport) {
                // Drawn in declarations of their own because C++ does not fix the order in which
                // arguments are evaluated, so the random draws always come in the same order.
                const int passes = Rand(1, 6), kick = Rand(1, 3), power = Rand(30, 100), distance = Rand(10, 35);
                gMatchReport->AddEvent(CEVENT_SAVE, minute, fixture.m_Score1, fixture.m_Score2, keeper->m_Id,
                                       attacker.m_Id, passes, kick, power, distance);
            }
        }
    }
    if (scored) {
        // Raised before the report event below, so that the event carries the new score.
        ++goals;
        ++attacker.m_MatchGoals;
        LiveStat(live, side == 1 ? 15 : 22, side, "", minute);
        LiveStat(live, 16, side, attacker.GetKnownName(), minute);
        if (live && gMatchReport) {
            // This call reorders the squad list, which is why PlaySide walks a copy.
            const int mate = GetRandomTeamMateId(attacker.m_Id, club);
            const int passes = Rand(1, 6), kick = Rand(1, 3), power = Rand(30, 100), distance = Rand(5, 25);
            gMatchReport->AddEvent(CEVENT_GOAL, minute, fixture.m_Score1, fixture.m_Score2, attacker.m_Id, mate,
                                   passes, kick, power, distance);
        }
    }
    return 0;
}

namespace {

// A club without a formation gets one shared default object, so callers always have a valid
// reference.
const TFormation& FormationOf(const TClub& club)
{
    static const TFormation kDefault;
    return club.m_Formation ? *club.m_Formation : kDefault;
}

// The pre-match rating 1 to 10 from form or from confidence and energy, with the stronger club's lift.
int PreMatchRating(const TPerson& p, int statSet, bool strongerClub)
{
    int rating;
    // A consistent player is more often rated by his form; otherwise confidence and energy decide.
    if (Chance(p.m_AbConsistency, 100)) {
        const int appearances = p.m_AppStarted[statSet] + p.m_AppOnAsSub[statSet];
        rating = 50;
        if (appearances > 0) {
            // The stored rating is a total, divided here by the appearances in whole numbers: 68
            // over 10 matches gives 6, then 60. A result below 30 is treated as an average 50.
            rating = 10 * (std::max(p.m_AverageRating[statSet], 10) / appearances);
            if (rating < 30) rating = 50;
        }
        // Tiredness takes off half of what is missing from 101: nothing at energy 100, 25 percent
        // at energy 50.
        AdjustIntByPercent(rating, -static_cast<int>((101.0f - p.m_EnergyF) / 2.0f));
    } else {
        // Confidence 60 and energy 90 give 151 / 2, cut to 75, before the fixed tenth comes off.
        rating = static_cast<int>((1.0f + p.m_Confidence + p.m_EnergyF) / 2.0f);
        AdjustIntByPercent(rating, -10);
    }
    // The caller's test for the stronger club is strict, so two equally strong clubs both take the
    // reduction.
    AdjustIntByPercent(rating, strongerClub ? 10 : -10);
    rating /= 10;
    // Up to here the figure was on a scale of 100. Once it is cut to tens, anything below 5 is
    // drawn afresh from 1 to 5, so a poor forecast still varies.
    if (rating < 5) rating = Rand(1, 5);
    ClampInt(rating, 1, 10);
    return rating;
}

// What a player does in a minute by his formation line: tackle and pass rates and his attacking rate.
struct TLineRates {
    int tackleOdds;  // 0: he never tackles
    int passOdds;
    int attackRate;  // 0: he never attacks
};

// Tackles and passes use doubled settings while the attacking rate is taken as it stands, since
// DoChance multiplies it again. With the starting values a midfielder gets 1250 for tackles, 468
// for passes and 625 for attacks.
TLineRates LineRates(int positionCode)
{
    const int low = 2 * cChancelow, med = 2 * cChancemed, high = 2 * cChancehigh;
    switch (positionCode) {
    case CFORMPOS_GOALKEEPER: return {0, med, 0};
    case CFORMPOS_DEFENCE:
    case CFORMPOS_DEFENSIVEMIDFIELD: return {high, med, cChancelow};
    case CFORMPOS_MIDFIELD: return {med, high, cChancemed};
    case CFORMPOS_ATTACKINGMIDFIELD: return {low, high, cChancehigh};
    case CFORMPOS_ATTACK: return {low, low, cChancehigh};
    default: return {low, low, cChancelow};
    }
}

// One draw decides the severity and later tests overwrite earlier ones, so 97 passes through type
// 2 and ends as type 3. The shares are 75, 20, 4 and 1 percent for types 1 to 4. Setting
// m_MatchInjured takes him out of play through IsOnPitch.
void Injure(TPerson& p)
{
    const int r = Rand(1, 100);
    p.m_InjuryType = 1;
    p.m_InjuryLength = Rand(1, 14);
    if (r > 75) {
        p.m_InjuryType = 2;
        p.m_InjuryLength = Rand(15, 60);
    }
    if (r > 95) {
        p.m_InjuryType = 3;
        p.m_InjuryLength = Rand(61, 180);
    }
    if (r == 100) {
        p.m_InjuryType = 4;
        p.m_InjuryLength = Rand(181, 365);
    }
    p.m_MatchInjured = 1;
}

// A person sent off in the live form leaves the 3D pitch too.
void SendOff(TPerson& p, bool live)
{
    if (live && p.m_Player) p.m_Player->m_state = CSTATE_SENTOFF;
}

// Cards; in the live form each reaches the running match's report with an opponent of the other club.
void Book(TPerson& p, TClub& opponents, const TFixture& fixture, int minute, bool live, int side)
{
    // More aggression means shorter odds: 91 gives 10 times cYellowCardFreq. A straight red is
    // rolled only when no yellow came, at twice these odds.
    const int odds = static_cast<int>(static_cast<float>((111 - p.m_AbAggression) / 2) * cYellowCardFreq);
    int kind = 0;
    if (Rand(1, odds) == 1) {
        ++p.m_MatchYellows;
        kind = CEVENT_YELLOW;
        // A second yellow also adds a red, which is what removes him from play. The report then
        // gets one event, the second yellow, in place of an ordinary booking.
        if (p.m_MatchYellows == 2) {
            ++p.m_MatchReds;
            kind = CEVENT_SECONDYELLOW;
            SendOff(p, live);
            LiveStat(live, 21, side, p.GetKnownName(), minute);
        }
    } else if (Rand(1, 2 * odds) == 1) {
        ++p.m_MatchReds;
        kind = CEVENT_RED;
        SendOff(p, live);
        LiveStat(live, 11, side, p.GetKnownName(), minute);
    }
    if (kind != 0 && live && gMatchReport)
        gMatchReport->AddEvent(kind, minute, fixture.m_Score1, fixture.m_Score2, p.m_Id,
                               GetRandomOpponentId(opponents), 0, 0, 0, 0);
}

// One run of a match over a fixture and two clubs that it only refers to, so they must outlive it.
// Inside, side 0 is home and 1 is away; the functions it calls are given 1 and 2, hence the many
// side + 1. Figures stay on the persons between runs, but the keepers, the averages and the first
// leg are held for this run alone.
class TSimulatedMatch {
public:
    TSimulatedMatch(TFixture& fixture, TClub& home, TClub& away, int statSet, bool live)
        : m_Fixture(fixture), m_Clubs{&home, &away}, m_StatSet(statSet), m_Live(live)
    {
    }

    // Plays from the start minute to the end and returns the last minute played.
    int Play(int startMinute)
    {
        m_Minute = startMinute;
        // A start at 90 or later goes straight into extra time; an earlier one ends at 90 unless
        // DecideAtNinety moves the end to 120.
        m_LastMinute = startMinute >= 90 ? 120 : 90;
        // A match taken over from minute 10 or later keeps the ratings the players already have.
        if (startMinute < 10) RatePlayers();
        FindBenchPosition();

        m_Average[0] = m_Clubs[0]->GetAverageRatingOfTeam();
        m_Average[1] = m_Clubs[1]->GetAverageRatingOfTeam();
        // Home advantage is given only to the weaker home side: 6.0 against 7.0 becomes 6.6, while
        // a stronger or equal home side stays as it is.
        if (m_Average[0] < m_Average[1]) m_Average[0] += m_Average[0] / 10;
        WriteLog("teamaverage1=" + std::to_string(m_Average[0]));
        WriteLog("teamaverage2=" + std::to_string(m_Average[1]));

        // A call from beyond the last minute plays nothing rather than running on for ever.
        while (m_Minute < m_LastMinute) {
            ++m_Minute;
            // Each side draws up to its average and the higher draw attacks this minute, with
            // equal draws going to the home side. The better team attacks more often but not
            // always.
            const float homeDraw = RndF(0, m_Average[0]);
            const float awayDraw = RndF(0, m_Average[1]);
            const int attacking = awayDraw > homeDraw ? 1 : 0;
            if (m_Live) LiveRestarts(attacking + 1);
            // The home side goes first. When the user's player comes on during its turn, the away
            // side does not play this minute.
            for (int side = 0; side < 2 && !m_UserComesOn; ++side) PlaySide(side, attacking == side);
            // Returns before EndOfPlay, so the fixture is not marked as played and no penalties
            // are drawn.
            if (m_UserComesOn) return UserComesOn();
            // May raise m_LastMinute, in which case the loop simply goes on into extra time. A run
            // started at 90 begins with 91 and does not pass here.
            if (m_Minute == 90) DecideAtNinety();
        }
        EndOfPlay();
        if (m_Live && gMatchEngine) {
            gMatchEngine->matchscore1 = m_Fixture.m_Score1;
            gMatchEngine->matchscore2 = m_Fixture.m_Score2;
            gMatchEngine->penscore1 = m_Fixture.m_Pens1;
            gMatchEngine->penscore2 = m_Fixture.m_Pens2;
        }
        return m_Minute;
    }

private:
    // The minute's possession of the attacking side and its stoppages, in the running match's statistics.
    void LiveRestarts(int attacking)
    {
        const int other = attacking == 1 ? 2 : 1;
        LiveStat(1, 1, attacking, "", m_Minute);
        // The four follow-ups are rolled separately, so one minute can bring several of them or
        // none.
        if (Rand(1, 6) == 1) LiveStat(1, 4, attacking, "", m_Minute);
        if (Rand(1, 6) == 1) LiveStat(1, 6, attacking, "", m_Minute);
        if (Rand(1, 6) == 1) LiveStat(1, 7, other, "", m_Minute);
        if (Rand(1, 6) == 1) LiveStat(1, 8, other, "", m_Minute);
    }

    // The user's player has been brought on: his message, the ratings so far, and the minute he comes on.
    int UserComesOn()
    {
        const char* key = nullptr;
        for (int side = 0; side < 2; ++side) {
            const TPersonPtr me = m_Clubs[side]->SelectPersonFromSquadById(gMyPersonId);
            if (!me) continue;
            switch (FormationOf(*m_Clubs[side]).GetPosFromSelectionNo(me->m_SelectionNo)) {
            case CFORMPOS_GOALKEEPER: key = "CMESSAGE_YOUREON_KEEPER"; break;
            case CFORMPOS_DEFENCE: key = "CMESSAGE_YOUREON_DEFENCE"; break;
            case CFORMPOS_DEFENSIVEMIDFIELD:
            case CFORMPOS_MIDFIELD:
            case CFORMPOS_ATTACKINGMIDFIELD: key = "CMESSAGE_YOUREON_MIDFIELD"; break;
            case CFORMPOS_ATTACK: key = "CMESSAGE_YOUREON_FORWARD"; break;
            default: break;
            }
        }
        // No message is shown when the user is in neither squad or his place matches none of the
        // cases.
        if (key) ShowMessage(key);
        m_Clubs[0]->UpdateMatchRatingAll(m_Minute, m_Fixture.m_Score1, m_Fixture.m_Score2, 1);
        m_Clubs[1]->UpdateMatchRatingAll(m_Minute, m_Fixture.m_Score1, m_Fixture.m_Score2, 2);
        return m_Minute;
    }

    void Substitute(TPerson& leaving, TClub& club, int side)
    {
        const int on = DoSub(leaving, club, m_Minute, m_Live ? 1 : 0, side + 1);
        // An id of 0 means nobody came on; testing for it keeps a missing substitute from matching
        // when there is no user and gMyPersonId is 0.
        if (m_Live && on != 0 && on == gMyPersonId) m_UserComesOn = true;
    }

    void RatePlayers()
    {
        for (int side = 0; side < 2; ++side) {
            TClub& club = *m_Clubs[side];
            const bool stronger = club.m_Strength > m_Clubs[1 - side]->m_Strength;
            for (const TPersonPtr& person : *club.l_Squad) {
                TPerson& p = *person;
                if (p.m_SelectionNo == 0) {
                    m_Keeper[side] = &p;
                    // A negative count is brought up to 0 so that saves are counted from there.
                    if (p.m_MatchSaves < 0) p.m_MatchSaves = 0;
                }
                // Numbers 0 to 10 are the starting eleven. The bench gets a rating below as well,
                // so a substitute already has one when he comes on.
                if (p.m_SelectionNo < 11) p.m_MatchAppearance = 1;
                p.m_MatchRating = PreMatchRating(p, m_StatSet, stronger);
            }
        }
    }

    // The user's position while he waits on his club's bench; 99 otherwise.
    void FindBenchPosition()
    {
        // The positions GetAssister knows run from 1 to 8, so 99 matches no player and the extra
        // substitution chance in PlaySide stays off.
        m_BenchPosition = 99;
        if (gMyClubId == 0 || gMyPersonId == 0) return;
        for (const TClub* club : m_Clubs) {
            if (club->m_Id != gMyClubId) continue;
            const TPersonPtr me = club->SelectPersonFromSquadById(gMyPersonId);
            if (me && IsAvailableSub(*me)) m_BenchPosition = GetDbInt("position", "person", gMyPersonId);
        }
    }

    // Gives each player on the pitch his minute in a fixed order: energy, tackle, pass, attack,
    // then injury or card, and last a possible substitution. Both sides tackle and pass, but only
    // the attacking one gets chances.
    void PlaySide(int side, bool attacking)
    {
        TClub& club = *m_Clubs[side];
        if (!club.l_Squad || club.l_Squad->empty()) return;
        const TFormation& formation = FormationOf(club);
        TPerson* opposingKeeper = m_Keeper[1 - side];
        // The live report's random team-mate reorders the squad: the minute walks the order it began with.
        const TPersonList squad = *club.l_Squad;
        for (const TPersonPtr& person : squad) {
            TPerson& p = *person;
            if (!IsOnPitch(p)) continue;
            const int rating = p.m_MatchRating;

            // Stamina wins back part of the loss: an outfield player with 80 regains 0.6 of the
            // 1.0, a net 0.4 a minute or 36 over 90 minutes. The keeper with the same stamina
            // loses only 0.15.
            p.m_EnergyF -= p.m_SelectionNo == 0 ? 0.75f : 1.0f;
            p.m_EnergyF += p.m_AbStaminaF * 0.0075f;
            if (p.m_EnergyF < 1) p.m_EnergyF = 1;

            // The line comes from his selection number in the formation, not from his own
            // m_Position.
            const TLineRates rates = LineRates(formation.GetPosFromSelectionNo(p.m_SelectionNo));
            // Tackles roll half the weight of passes: a midfielder rated 7 rolls 35 against 1250
            // here and 70 against 468 below, at the starting settings.
            if (rates.tackleOdds > 0 && Chance(5 * rating, rates.tackleOdds)) ++p.m_MatchTackles;
            if (Chance(10 * rating, rates.passOdds)) {
                ++p.m_MatchPasses;
                LiveStat(m_Live, 14, side + 1, p.GetKnownName(), m_Minute);
            }
            if (m_Live && attacking) LiveOffside(formation.GetPosFromSelectionNo(p.m_SelectionNo), side + 1);
            if (attacking && rates.attackRate > 0)
                DoChance(p, opposingKeeper, m_Fixture, static_cast<float>(rates.attackRate), side + 1, club,
                         m_Live ? 1 : 0, m_Minute);

            // The keeper has number 0 and so is never injured, booked or substituted here.
            if (p.m_SelectionNo > 0) {
                // Ten outfield players over 90 minutes make 900 rolls, or about 0.18 injuries a
                // side in a match. An injured player is not booked in the same minute.
                if (Rand(1, 5000) == 1) {
                    Injure(p);
                    LiveStat(m_Live, 13, side + 1, p.GetKnownName(), m_Minute);
                    Substitute(p, club, side);
                    if (m_UserComesOn) return;
                } else {
                    Book(p, *m_Clubs[1 - side], m_Fixture, m_Minute, m_Live, side + 1);
                }
            }

            // Only a player still on the pitch can be taken off: not one just injured or sent off.
            if (m_Minute > 60 && p.m_SelectionNo > 0 && p.m_MatchSubbedOn == -1 && IsOnPitch(p)) {
                // A player rated below 6 goes off at 1 in 50 a minute. One who holds the position
                // of the user waiting on his club's bench goes at 1 in 25 whatever his rating,
                // which gives the user more chances to come on.
                if ((rating < 6 && Rand(1, 50) == 1) ||
                    (club.m_Id == gMyClubId && p.m_Position == m_BenchPosition && Rand(1, 25) == 1)) {
                    Substitute(p, club, side);
                    if (m_UserComesOn) return;
                }
            }
        }
    }

    // The forwards' offsides in the live form: 1 in 150 from the attacking midfield, 1 in 100 up front.
    void LiveOffside(int positionCode, int side)
    {
        if (positionCode == CFORMPOS_ATTACKINGMIDFIELD && Rand(1, 150) == 1) LiveStat(1, 5, side, "", m_Minute);
        if (positionCode == CFORMPOS_ATTACK && Rand(1, 100) == 1) LiveStat(1, 5, side, "", m_Minute);
    }

    // The first leg's score in its own orientation: first1 for this fixture's away team.
    void ReadFirstLeg()
    {
        if (m_FirstLegRead) return;
        m_FirstLegRead = true;
        GetFirstLegResult(m_Fixture, m_FirstLeg1, m_FirstLeg2);
    }
    bool AggregateLevel() const
    {
        // Say this home team lost the first leg 2-1 away, so m_FirstLeg1 is 2 and m_FirstLeg2 is
        // 1; winning 1-0 now gives 1 + 1 against 0 + 2, level.
        return m_Fixture.m_Score1 + m_FirstLeg2 == m_Fixture.m_Score2 + m_FirstLeg1;
    }
    // Away goals counted twice on top of the aggregate.
    bool AwayGoalsLevel() const
    {
        // In the same example 1 + 2 x 1 = 3 meets 2 + 2 x 0 = 2, so away goals decide and no extra
        // time is played. After 0-1 and 1-0 both sides come to 1 and the tie goes on.
        return m_Fixture.m_Score1 + 2 * m_FirstLeg2 == m_FirstLeg1 + 2 * m_Fixture.m_Score2;
    }

    // Settles the result type at full time and whether play continues. Type 3 matches go on when
    // level; type 5 ones go on only when both the aggregate and the away goals are level, with 5
    // standing for a tie decided on aggregate and 4 for one decided by away goals. Other match
    // types end here even when drawn.
    void DecideAtNinety()
    {
        TFixture& f = m_Fixture;
        f.m_ResultType = 1;
        if (f.m_MatchType == 3) {
            if (f.m_Score1 == f.m_Score2) m_LastMinute = 120;
        } else if (f.m_MatchType == 5) {
            f.m_ResultType = 5;
            ReadFirstLeg();
            if (AggregateLevel()) {
                f.m_ResultType = 4;
                if (AwayGoalsLevel()) m_LastMinute = 120;
            }
        }
    }

    void EndOfPlay()
    {
        TFixture& f = m_Fixture;
        // Minute 120 is reached only through extra time, so the type set at ninety is replaced by
        // 2, or by 3 if the sides are still level.
        if (m_Minute >= 120) {
            f.m_ResultType = 2;
            if (f.m_MatchType == 3 && f.m_Score1 == f.m_Score2) {
                WriteLog("fix.m_ResultType = CRESULTTYPE_PENS");
                f.m_ResultType = 3;
            }
            if (f.m_MatchType == 5) {
                ReadFirstLeg();
                if (AggregateLevel() && AwayGoalsLevel()) f.m_ResultType = 3;
            }
        }
        if (f.m_ResultType == 3) {
            f.m_Pens1 = Rand(2, 5);
            f.m_Pens2 = Rand(2, 5);
            // Equal draws get one more goal for a random side, so a shoot-out always has a winner:
            // 5-5 becomes 6-5 or 5-6.
            if (f.m_Pens1 == f.m_Pens2) {
                if (Rand(1, 2) == 1) ++f.m_Pens1;
                else ++f.m_Pens2;
            }
            WriteLog("Pens: " + std::to_string(f.m_Pens1) + " - " + std::to_string(f.m_Pens2));
        }
        // Ratings are updated after the last goal, with the final score, and only then is the
        // fixture marked as played.
        m_Clubs[0]->UpdateMatchRatingAll(m_Minute, f.m_Score1, f.m_Score2, 1);
        m_Clubs[1]->UpdateMatchRatingAll(m_Minute, f.m_Score1, f.m_Score2, 2);
        f.m_Result = 1;
    }

    TFixture& m_Fixture;
    std::array<TClub*, 2> m_Clubs;
    std::array<TPerson*, 2> m_Keeper{};  // known only when the ratings were made here
    std::array<float, 2> m_Average{};
    int m_StatSet = 0;
    bool m_Live = false;
    int m_Minute = 0;
    int m_LastMinute = 90;
    int m_BenchPosition = 99;
    bool m_FirstLegRead = false;
    bool m_UserComesOn = false;
    int m_FirstLeg1 = 0, m_FirstLeg2 = 0;
};

} // namespace

std::shared_ptr<TClub> LoadMatchSide(int teamId, int level)
{
    const int squadMode = teamId == gMyClubId && gMyClassification > 0 ? 0 : 1;
    // Level 1 treats the id as a national team and any other level as a club. The result may be
    // null, which CalculateResult checks.
    return level == 1 ? SelectNationalTeam(teamId, squadMode, 1) : SelectClub(teamId, squadMode, 1);
}

int ReadMatchSquads(TClub& club1, TClub& club2, int statSet)
{
    // Every member is read whole, not only the match squad: the commit writes each one back, and the
    // reserves serve their bans. A cup match also reads the league row, where its bans are kept.
    std::vector<TPerson*> persons;
    for (TClub* club : {&club1, &club2}) {
        if (!club->l_Squad) continue;
        for (const TPersonPtr& person : *club->l_Squad) persons.push_back(person.get());
    }
    SelectSquadHealthAndStats(persons, statSet == 1 ? 0 : statSet);
    return 0;
}

int PlaySimulatedMinutes(TFixture& fixture, TClub& home, TClub& away, int startMinute, int statSet, int live)
{
    // RatePlayers goes through the squads without a null test, so a missing list is replaced by an
    // empty one first.
    if (!home.l_Squad) home.l_Squad = std::make_shared<TPersonList>();
    if (!away.l_Squad) away.l_Squad = std::make_shared<TPersonList>();
    // The statistics set indexes arrays in PreMatchRating, hence the clamp to 0 to 3.
    TSimulatedMatch match(fixture, home, away, std::clamp(statSet, 0, 3), live != 0);
    return match.Play(startMinute);
}

int GetManOfTheMatch(const TClub& home, const TClub& away)
{
    int best = 0, bestId = 0;
    for (const TClub* club : {&home, &away}) {
        if (!club->l_Squad) continue;
        for (const TPersonPtr& person : *club->l_Squad) {
            const TPerson& p = *person;
            if (p.m_MatchAppearance == 0) continue;
            // An outfield player rated 7 with 2 goals, 30 passes and 4 tackles reaches 70 + 30 +
            // 34 = 134, and a booking brings him to 124. A keeper rated 8 with 6 saves and one
            // goal let in gets 80 + 6 - 15 = 71.
            int score = 10 * p.m_MatchRating;
            if (p.m_SelectionNo == 0) score += -15 * p.m_MatchGoals + p.m_MatchSaves;
            else score += 15 * p.m_MatchGoals + p.m_MatchPasses + p.m_MatchTackles;
            score += 10 * p.m_MatchAssists - 20 * p.m_MatchReds - 10 * p.m_MatchYellows;
            // On equal scores the first one found stays, and the home side is searched first. If
            // nobody gets above 0 the id returned is 0.
            if (score > best) {
                best = score;
                bestId = p.m_Id;
            }
        }
    }
    return bestId;
}

// Leaves by the cheapest route that fits: a walkover, a quick result when the match cannot or need
// not be simulated, or the full simulation. It returns 0 for the first two, the last minute played
// for a live match, and -1 for a simulated match whose figures have been committed.
int CalculateResult(TFixture& fixture, const TDateTime& date, int startMinute, std::shared_ptr<TClub> club1,
                    std::shared_ptr<TClub> club2)
{
    WriteLog("CalculateResult");
    // Taken before the clubs are loaded below, since after that club1 is set in either case.
    const bool live = club1 != nullptr;
    if (ResolveWalkover(fixture)) return 0;
    if (gOnlyCheckFixtures) {
        GetQuickResult(fixture);
        return 0;
    }
    const int statSet = GetMatchStatType(fixture.m_CompetitionId);
    // Only a fixture of the current game day is simulated; one from another day gets a quick
    // result.
    if (TDateTime::Conv_Date2Julian(date) != TDateTime::Conv_Date2Julian(gGameDate)) {
        GetQuickResult(fixture);
        WriteLog("Pre start date fixture");
        return 0;
    }

    if (!club1) club1 = LoadMatchSide(fixture.m_HomeTeam, fixture.m_Level);
    if (!club2) club2 = LoadMatchSide(fixture.m_AwayTeam, fixture.m_Level);
    if (!club1 || !club2) {
        GetQuickResult(fixture);
        WriteLog("Null club: " + std::to_string(fixture.m_HomeTeam) + " v " + std::to_string(fixture.m_AwayTeam));
        return 0;
    }
    // 16 covers the eleven starters and the five bench places, selection numbers 0 to 15.
    if (!club1->l_Squad || !club2->l_Squad || club1->l_Squad->size() < 16 || club2->l_Squad->size() < 16) {
        GetQuickResult(fixture);
        WriteLog(">>>>>>>>>>>>>>>>>>>>>>> Too few players");
        return 0;
    }

    if (live) {
        // The running match takes the events into its report but no statistics yet: the rest is played out
        // here and the match ends, its figures left on the persons for the full-time work.
        WriteLog("CalculateResult: live match played out from minute " + std::to_string(startMinute));
    } else {
        // Only for clubs loaded here: the persons of a live match already carry figures from the
        // minutes played.
        ReadMatchSquads(*club1, *club2, statSet);
    }

    const int lastMinute = PlaySimulatedMinutes(fixture, *club1, *club2, startMinute, statSet, live ? 1 : 0);
    // Returns before the commit, so the figures of a live match are not written here.
    if (live) return lastMinute;

    // Needs the final ratings, which EndOfPlay has updated by now, to choose the man of the match.
    CommitPlayerMatchStats(*club1, *club2, statSet, GetManOfTheMatch(*club1, *club2));
    return -1;
}
