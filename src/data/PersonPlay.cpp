// A person in a match: the user's ability growth from single actions, the snapshot of abilities before a
// match and the news of those that rose, the clamping and names of abilities, and the match rating.
#include <cstdint>

#include "base/CareerOptions.h"
#include "base/MoneyHelpers.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/NewsItem.h"
#include "data/Person.h"
#include "data/PersonLinks.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

// The last ability message, so messages close together stack upwards; kept for the whole run.
int64_t gLastAbilityMessageTime = -1000000;
// This is read only when a message follows another within a second, and the start time of minus
// one million keeps the first message from using it.
int gLastAbilityMessageY = 0;

// The gain shrinks in a straight line as the ability nears 100: a gain of 1 adds 0.5 at 50, 0.2 at
// 80 and nothing at 100. The sum is not limited here, so ValidateAbilities has to follow.
void Grow(float& ability, float gain) { ability += gain * (1.0f - ability / 100.0f); }

} // namespace

// Channels are numbered as in GetAbilityString. The result is 0 whether or not anything grew, so a
// caller learns nothing from it.
int TPerson::AddAbility(int channel, float amount)
{
    if (m_Id != gMyPersonId) return 0;
    if (PersonMatchGivesNoGrowth()) return 0;
    // The floor of 10 is applied to a local copy, so even a person of very low potential gains
    // something while the stored potential stays as it is.
    float potential = m_AbPotentialF;
    if (potential < 10.0f) potential = 10.0f;
    // With alcohol 0, potential 80, a difficulty factor of 1 and an amount of 0.01 the gain is 101
    // * 0.008 = 0.808. At alcohol 100 the first factor is 1, so a hundredth of that remains.
    float gain = (101.0f - m_Alcohol) * (potential * gDifficultySkillGain * amount / 100.0f);

    // Without a match engine or an active ball the status is 1, so actions outside a match count
    // like open play.
    const int status = PersonBallPlayStatus();
    if (status == 6 || status == 7 || status == 10) return 0;
    // A shot or pass from a corner or free kick is a set piece.
    if ((status == 4 || status == 5) && (channel == 2 || channel == 3)) channel = 7;

    // Selection number 0 is the goalkeeper. He is turned away from the outfield channels, and
    // outfield players from the keeper channels 21 to 26.
    const bool outfield = m_SelectionNo != 0;
    const bool quickPassing = PersonQuickPassing(*this) != 0;
    switch (channel) {
    case 1:
    case 4:
    case 5:
    case 6:
        if (!outfield) return 0;
        Grow(Ability(channel), gain);
        break;
    case 2:
        if (!outfield) return 0;
        if (quickPassing) gain *= 0.25f;
        Grow(m_AbShootingF, gain);
        break;
    case 3:
        if (quickPassing) gain *= 0.25f;
        Grow(m_AbPassingF, gain);
        break;
    case 7:
        if (!outfield || quickPassing) return 0;
        Grow(m_AbSetPieceF, gain);
        break;
    case 8:
        if (quickPassing) return 0;
        Grow(m_AbWeakFootF, gain);
        break;
    case 9: case 10: case 11: case 12: case 13: case 14: case 15:
        Grow(Ability(channel), gain);
        break;
    case 16:
        if (quickPassing) gain *= 0.2f;
        // Vision uses 1.25 instead of Grow's 1, so a quarter of the gain still arrives at 100;
        // only the clamp in ValidateAbilities stops it there.
        m_AbVisionF += gain * (1.25f - m_AbVisionF / 100.0f);
        break;
    case 19:
        // Aggression is a whole number, so it moves in steps: a gain of 0.3 adds 1, a gain of 1.5
        // adds 2.
        m_AbAggression = static_cast<int>(m_AbAggression + (gain <= 1.0f ? 1 : 2));
        break;
    case 21: case 22: case 23: case 24: case 25: case 26: {
        if (outfield) return 0;
        // Bravery, handling, agility, aerial, reflexes and organisation live in the first abilities.
        static const int kKeeperAbility[6] = {1, 2, 4, 5, 6, 7};
        // Channel 21 maps to ability 1 and channel 23 to ability 4. Ability 3 is left out because
        // a keeper's distribution is his passing, which grows through channel 3.
        Grow(Ability(kKeeperAbility[channel - 21]), gain);
        break;
    }
    default: break;
    }
    // Clamps in memory only; the 0 means that nothing is written to the database here.
    ValidateAbilities(0);

    // The text shows the gain before it was slowed by the current level: at shooting 50 a gain of
    // 0.80 is announced, while the ability rises by 0.40.
    const std::string text = GetAbilityString(channel) + " +" + FloatToText(gain, 2);
    const int64_t now = MilliSecs();
    int y = AbilityMessageScreenHeight() - 30;
    // On a screen 600 high the first message gets y 570 and one within the next second 585. Each
    // message restarts the second, and one too small to be shown still takes its place.
    if (now - gLastAbilityMessageTime < 1000) y = gLastAbilityMessageY + 15;
    gLastAbilityMessageTime = now;
    gLastAbilityMessageY = y;
    if (gain >= 0.01f) ShowAbilityGainMessage(text, y);
    return 0;
}

// Has to run before the match, since ComparePreMatchAbilities measures against these copies
// afterwards. The names follow the ability numbers 1 to 16.
int TPerson::SetUpPreMatchAbilities()
{
    WriteLog("SetUpPreMatchAbilities:" + m_LastName);
    static const char* const kNames[kAbilityCount] = {
        "Tackling", "Shooting", "Passing", "Heading", "Crossing", "Dribbling", "SetPiece", "WeakFoot",
        "Flair", "Control", "Pace", "Acceleration", "Strength", "Stamina", "Positioning", "Vision"};
    for (int n = 1; n <= kAbilityCount; ++n) {
        PreMatchAbility(n) = Ability(n);
        WriteLog(std::string("m_PreMatch") + kNames[n - 1] + "F = " + FloatToText(Ability(n), 2));
    }
    m_PreMatchAggression = static_cast<float>(m_AbAggression);
    WriteLog("m_PreMatchAggression = " + std::to_string(m_AbAggression));
    return 0;
}

int TPerson::ComparePreMatchAbilities()
{
    WriteLog("ComparePreMatchAbilities:" + m_LastName);
    static const char* const kKeeperKeys[7] = {"CNEWS_ABILITY_BRAVERY",  "CNEWS_ABILITY_HANDLING",
                                               "CNEWS_ABILITY_DISTRIBUTION", "CNEWS_ABILITY_AGILITY",
                                               "CNEWS_ABILITY_AERIAL",   "CNEWS_ABILITY_REFLEXES",
                                               "CNEWS_ABILITY_ORGANISATION"};
    static const char* const kKeys[kAbilityCount] = {
        "CNEWS_ABILITY_TACKLING", "CNEWS_ABILITY_SHOOTING", "CNEWS_ABILITY_PASSING",  "CNEWS_ABILITY_HEADING",
        "CNEWS_ABILITY_CROSSING", "CNEWS_ABILITY_DRIBBLING", "CNEWS_ABILITY_SETPIECE", "CNEWS_ABILITY_WEAKFOOT",
        "CNEWS_ABILITY_FLAIR",    "CNEWS_ABILITY_CONTROL",  "CNEWS_ABILITY_PACE",     "CNEWS_ABILITY_ACCELERATION",
        "CNEWS_ABILITY_STRENGTH", "CNEWS_ABILITY_STAMINA",  "CNEWS_ABILITY_POSITIONING", "CNEWS_ABILITY_VISION"};
    for (int n = 1; n <= kAbilityCount; ++n) {
        const int before = static_cast<int>(PreMatchAbility(n));
        // Whole points are compared: 54.9 to 55.1 gives news of 1 point, 54.1 to 54.9 gives none.
        // A fall is passed over silently.
        const int after = static_cast<int>(Ability(n));
        if (after <= before) continue;
        // A keeper's first seven abilities carry keeper names; from the eighth on he shares the
        // outfield keys.
        const char* key = (m_Position == 1 && n <= 7) ? kKeeperKeys[n - 1] : kKeys[n - 1];
        TNewsItem::Create(3, key, 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, static_cast<float>(after - before), "", 1);
    }
    const int before = static_cast<int>(m_PreMatchAggression);
    if (m_AbAggression > before)
        TNewsItem::Create(3, "CNEWS_ABILITY_AGGRESSION", 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, static_cast<float>(m_AbAggression - before), "", 1);
    return 0;
}

// The pre-match copies are not clamped. A nonzero write also stores the person through
// UpdateDatabase.
int TPerson::ValidateAbilities(int write)
{
    for (int n = 1; n <= kAbilityCount; ++n) ClampFloat(Ability(n), 1.0f, 100.0f);
    ClampFloat(m_AbPotentialF, 1.0f, 100.0f);
    ClampInt(m_AbConsistency, 1, 100);
    ClampInt(m_AbAggression, 1, 100);
    ClampInt(m_AbDetermination, 1, 100);
    if (write) UpdateDatabase(1);
    return 0;
}

// Numbers 1 to 16 match Ability(n), 17 to 20 are the general traits and 21 to 26 the keeper names
// that AddAbility maps back onto the first abilities.
std::string TPerson::GetAbilityString(int channel)
{
    static const char* const kNames[26] = {
        "Tackling", "Shooting", "Passing",  "Heading", "Crossing", "Dribbling",    "SetPiece", "WeakFoot",
        "Flair",    "Control",  "Pace",     "Acceleration", "Strength", "Stamina", "Positioning", "Vision",
        "Potential", "Consistency", "Aggression", "Determination", "Bravery", "Handling", "Agility", "Aerial",
        "Reflexes", "Organisation"};
    if (channel < 1 || channel > 26) return "";
    return kNames[channel - 1];
}

// The sum is kept at ten times the final rating. With the simulated weights, 90 minutes, 10 passes
// and a goal by an outfield player without a match player give 55 - 22.5 + 30 + 17 = 79.5, which
// becomes 7.
int TPerson::UpdateMatchRating(int minute, int score1, int score2, int)
{
    float base = 55.0f;
    // A negative value means he started. Coming on at minute 60 gives a base of 60, at minute 61 a
    // base of 65.
    if (m_MatchSubbedOn >= 0) base = m_MatchSubbedOn > 60 ? 65.0f : 60.0f;
    if (m_Id == gMyPersonId && gDifficulty == 1) base += 5.0f;

    // Defenders and the keeper answer for the goals against them.
    if (m_Player) {
        const int placeType = PersonFormationPlaceType(*this);
        // Place types 15 to 17 are exempt; an unknown place, 0, is treated as answering for goals
        // against.
        if (placeType != 15 && placeType != 16 && placeType != 17) {
            const int team = PersonMatchTeam(*this);
            // With no team known the value is -1, which brings neither the clean-sheet bonus nor
            // the penalty. After 90 minutes a clean sheet adds 30, while two goals against take
            // 10.
            const int conceded = team == 1 ? score2 : team == 2 ? score1 : -1;
            if (conceded == 0) base += static_cast<float>(minute / 3);
            else if (conceded > 0) base -= 5.0f * static_cast<float>(conceded);
        }
    }

    int played;
    // A starter taken off in minute 0 counts as having played 1 minute. A substitute on at 60 and
    // off at 80 played 20.
    if (m_MatchSubbedOn < 0) played = m_MatchSubbedOff >= 0 ? (m_MatchSubbedOff == 0 ? 1 : m_MatchSubbedOff) : minute;
    else played = m_MatchSubbedOff >= 0 ? m_MatchSubbedOff - m_MatchSubbedOn : minute - m_MatchSubbedOn;

    // The weights of a simulated match; while a match engine exists, its own from its settings.
    TRatingWeights w;
    PersonMatchRatingWeights(w);
    const float wMinute = w.minute, wPasses = w.passes, wGoals = w.goals, wSaves = w.saves, wHeaders = w.headers;
    const float wShots = w.shots, wAssists = w.assists, wTackles = w.tackles, wYellows = w.yellows, wReds = w.reds;
    float r = base + static_cast<float>(played) * wMinute;
    // The keeper is credited for saves in place of passes and goals; the remaining events count
    // for everybody.
    if (m_SelectionNo < 1) r += static_cast<float>(m_MatchSaves) * wSaves;
    else r += static_cast<float>(m_MatchPasses) * wPasses + static_cast<float>(m_MatchGoals) * wGoals;
    r += static_cast<float>(m_MatchDefensiveHeaders) * wHeaders + static_cast<float>(m_MatchShots) * wShots +
         static_cast<float>(m_MatchAssists) * wAssists + static_cast<float>(m_MatchTackles) * wTackles +
         static_cast<float>(m_MatchYellows) * wYellows + static_cast<float>(m_MatchReds) * wReds;
    // The cast drops the fraction rather than rounding, and the clamp then keeps extreme sums
    // within 1 to 10.
    int rating = static_cast<int>(r / 10.0f);
    ClampInt(rating, 1, 10);
    m_MatchRating = rating;
    return 0;
}
