// The match player's body animation: the sequences cut from the model's one timeline, the choice of what
// the body plays each step, the kicking foot, and the names of sequences, states and kick types.
#include <utility>

#include "data/Person.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

// Cuts a player's model timeline into numbered sequences and decides at each step which one his
// body plays. MyAnimSeq carries the request: AnimKick writes it for a hard kick, DoAnim writes it
// for gaits and follow-ups, and DoAnim compares it with what the mesh is playing before starting
// anything. SetUpAnimSeqs has to come first, since the other methods work with the numbers it
// stores in the CANIM fields. The text methods at the end only read the player's state.
struct TAnimPlay {
    int mode;     // 1 loop, 3 once
    float speed;  // base speed
    bool exact;   // played at the base speed, not 0.9 of it
};

const int kLoop = 1, kOnce = 3;

} // namespace

// Each entry pairs a field with its first and last frame. Ranges may overlap: the fall reuses
// frames 269 to 276 from the end of the diving header.
int TPlayer::SetUpAnimSeqs()
{
    // Frame ranges of Media/Player/Player.b3d, cut in this order so the sequence numbers run 1 to 35.
    const std::pair<int TPlayer::*, std::pair<int, int>> cuts[] = {
        {&TPlayer::CANIM_STAND, {1, 1}},           {&TPlayer::CANIM_WALK, {6, 35}},
        {&TPlayer::CANIM_RUN, {49, 64}},           {&TPlayer::CANIM_SPRINT, {76, 90}},
        {&TPlayer::CANIM_LONGKICK_R, {994, 1000}}, {&TPlayer::CANIM_LONGKICK_L, {1017, 1023}},
        {&TPlayer::CANIM_SHORTKICK_R, {149, 168}}, {&TPlayer::CANIM_SHORTKICK_L, {179, 199}},
        {&TPlayer::CANIM_JUMPINGHEADER, {209, 220}}, {&TPlayer::CANIM_JUMPINGHEADER2, {221, 232}},
        {&TPlayer::CANIM_DIVINGHEADER, {249, 276}}, {&TPlayer::CANIM_DIVEGETUP, {277, 289}},
        {&TPlayer::CANIM_SLIDETACKLE, {290, 306}}, {&TPlayer::CANIM_SLIDEGETUP, {307, 320}},
        {&TPlayer::CANIM_THROWLIFT, {324, 334}},   {&TPlayer::CANIM_THROWIN, {335, 359}},
        {&TPlayer::CANIM_FALL, {269, 276}},        {&TPlayer::CANIM_CELEBRATE1, {355, 404}},
        {&TPlayer::CANIM_CELEBRATE2, {431, 446}},  {&TPlayer::CANIM_CELEBRATE3, {459, 474}},
        {&TPlayer::CANIM_CELEBRATE4, {524, 554}},  {&TPlayer::CANIM_GK_STAND, {574, 574}},
        {&TPlayer::CANIM_GK_WALK, {587, 607}},     {&TPlayer::CANIM_GK_RUN, {622, 637}},
        {&TPlayer::CANIM_GK_SPRINT, {647, 662}},   {&TPlayer::CANIM_GK_THROW, {722, 757}},
        {&TPlayer::CANIM_GK_JUMP, {762, 775}},     {&TPlayer::CANIM_GK_JUMPLAND, {776, 791}},
        {&TPlayer::CANIM_GK_DIVE_R, {792, 811}},   {&TPlayer::CANIM_GK_DIVEGETUP_R, {812, 826}},
        {&TPlayer::CANIM_GK_DIVE_L, {827, 849}},   {&TPlayer::CANIM_GK_DIVEGETUP_L, {850, 866}},
        {&TPlayer::CANIM_GK_CATCH_LOW, {867, 897}}, {&TPlayer::CANIM_GK_BALLWALK, {917, 942}},
        {&TPlayer::CANIM_GK_BALLSTAND, {1046, 1046}},
    };
    // The numbers follow the order of extraction, so a row moved or inserted renumbers the rows
    // after it. Code should compare against the fields, not against literal numbers.
    for (const auto& [field, frames] : cuts) this->*field = ExtractAnimSeq(mesh, frames.first, frames.second);
    // Each CFRAME value is the last frame of its cut counted from the cut's own start: the jumping
    // header gives 220 - 209 = 11, the dive 276 - 249 = 27. Change a range above and its value
    // here must follow.
    CFRAME_JUMPINGHEADER = 11;
    CFRAME_JUMPINGHEADER2 = 11;
    CFRAME_DIVE = 27;
    CFRAME_SLIDE = 16;
    CFRAME_THROWLIFT = 10;
    CFRAME_CELEBRATE1 = 49;
    CFRAME_CELEBRATE3 = 15;
    CFRAME_GK_JUMP = 13;
    CFRAME_GK_DIVE_R = 19;
    CFRAME_GK_DIVE_L = 22;
    return 0;
}

// Works in three stages: adjust the request in MyAnimSeq to speed and state, drop out if there is
// nothing new or its moment has not come, then pick mode and speed and start it.
int TPlayer::DoAnim()
{
    if (!mesh) return 0;
    const float speed = GetSpeed();
    const int current = AnimSeq(mesh);
    // The predicates below do not touch the animation: asked once.
    const bool animating = Animating(mesh);
    // Lets a sequence start again although it is the one the mesh already has.
    bool restart = false;
    if (animating && speed <= cWalkSpeed && !KeeperDiving() && !PlayerThrowing() && !PlayerCelebrating() &&
        !PlayerHeading() && m_state != CSTATE_FALLEN && !PlayerGettingUp()) {
        // A player who has slowed to walking speed or less stops his legs at once instead of
        // finishing the stride.
        if (current == CANIM_GK_WALK || current == CANIM_GK_RUN || current == CANIM_GK_SPRINT) MyAnimSeq = CANIM_GK_STAND;
        else if (current == CANIM_WALK || current == CANIM_RUN || current == CANIM_SPRINT) MyAnimSeq = CANIM_STAND;
        else if (current == CANIM_GK_BALLWALK) MyAnimSeq = CANIM_GK_BALLSTAND;
        restart = true;
    } else if (!animating && PlayerOnFeet() && !PlayerThrowing() && !PlayerCelebrating()) {
        // The body is back on its feet and the last sequence has ended: a dive, fall, slide or
        // jump leads to its own recovery before any gait is chosen.
        if (current == CANIM_DIVINGHEADER || current == CANIM_FALL) MyAnimSeq = CANIM_DIVEGETUP;
        else if (current == CANIM_SLIDETACKLE) MyAnimSeq = CANIM_SLIDEGETUP;
        else if (current == CANIM_GK_JUMP) MyAnimSeq = CANIM_GK_JUMPLAND;
        else if (current == CANIM_GK_DIVE_R) MyAnimSeq = CANIM_GK_DIVEGETUP_R;
        else if (current == CANIM_GK_DIVE_L) MyAnimSeq = CANIM_GK_DIVEGETUP_L;
        else {
            // The gait is chosen by speed alone, replacing whatever was requested before. Both
            // limits are strict, so a speed of exactly cWalkSpeed still means standing.
            if (IsKeeper()) {
                if (CheckKeeperHoldingBall()) MyAnimSeq = speed > cWalkSpeed ? CANIM_GK_BALLWALK : CANIM_GK_BALLSTAND;
                else if (speed > cRunSpeed) MyAnimSeq = CANIM_GK_SPRINT;
                else if (speed > cWalkSpeed) MyAnimSeq = CANIM_GK_WALK;
                else MyAnimSeq = CANIM_GK_STAND;
            } else {
                // An injured outfield player gets the run where others sprint; his slower gaits
                // are unchanged.
                const bool injured = m_Person && m_Person->m_MatchInjured;
                if (speed > cRunSpeed) MyAnimSeq = injured ? CANIM_RUN : CANIM_SPRINT;
                else if (speed > cWalkSpeed) MyAnimSeq = CANIM_WALK;
                else MyAnimSeq = CANIM_STAND;
            }
            // Gaits are played once, not looped, so a walker whose stride has ended asks for the
            // same number again. Without the restart the check below would return and his legs
            // would freeze.
            restart = true;
        }
    }
    // Cut sequences are numbered from 1, so 0 means no request.
    if (MyAnimSeq == 0 || (MyAnimSeq == current && !restart)) return 0;

    const int seq = MyAnimSeq;
    // Follow-ups wait for their own condition; the sequence playing now goes on until it holds.
    if ((seq == CANIM_DIVEGETUP || seq == CANIM_SLIDEGETUP || seq == CANIM_GK_JUMPLAND || seq == CANIM_GK_DIVEGETUP_R ||
         seq == CANIM_GK_DIVEGETUP_L) && !PlayerOnFeet())
        return 0;
    // The request stays in MyAnimSeq, so the throw is tried again on each call until play status
    // is 1.
    if (seq == CANIM_THROWIN && PlayStatusNow() != 1) return 0;

    // Sequences not named below, such as the long kicks and the outfield sprint, keep these
    // defaults and play once at 0.9.
    TAnimPlay play{kOnce, 1.0f, false};
    int followUp = 0;
    if (seq == CANIM_STAND || seq == CANIM_GK_STAND || seq == CANIM_GK_BALLSTAND) play = {kOnce, 1.0f, true};
    else if (seq == CANIM_WALK) play.speed = 1.25f;
    else if (seq == CANIM_SHORTKICK_R || seq == CANIM_SHORTKICK_L) play.speed = 4.0f;
    else if (seq == CANIM_JUMPINGHEADER || seq == CANIM_JUMPINGHEADER2) play.speed = 2.5f;
    else if (seq == CANIM_DIVINGHEADER) {
        play.speed = 1.25f;
        followUp = CANIM_DIVEGETUP;
    } else if (seq == CANIM_DIVEGETUP) play.speed = 2.5f;
    else if (seq == CANIM_SLIDETACKLE) {
        play.speed = 3.0f;
        followUp = CANIM_SLIDEGETUP;
        // Reached only when the slide starts. The sound shares channelCalling, so it is left out
        // while that channel is still busy.
        if (gMatchEngine && gMatchEngine->soundSlide && !ChannelPlaying(gMatchEngine->channelCalling))
            gMatchEngine->channelCalling = PlaySound(gMatchEngine->soundSlide);
    } else if (seq == CANIM_SLIDEGETUP) play.speed = 3.0f;
    else if (seq == CANIM_THROWLIFT) {
        play.speed = 1.25f;
        followUp = CANIM_THROWIN;
    } else if (seq == CANIM_THROWIN) play.speed = 5.0f;
    else if (seq == CANIM_FALL) {
        play.speed = 1.25f;
        followUp = CANIM_DIVEGETUP;
    } else if (seq == CANIM_CELEBRATE1) play.speed = 1.75f;
    else if (seq == CANIM_CELEBRATE2) play = {kLoop, 0.75f, false};
    else if (seq == CANIM_CELEBRATE3) play.speed = 1.25f;
    else if (seq == CANIM_CELEBRATE4) play = {kLoop, 1.25f, false};
    else if (seq == CANIM_GK_RUN || seq == CANIM_GK_SPRINT) play.speed = 0.75f;
    else if (seq == CANIM_GK_THROW || seq == CANIM_GK_CATCH_LOW) play.speed = 2.5f;
    else if (seq == CANIM_GK_JUMP) play.speed = 4.0f;
    else if (seq == CANIM_GK_JUMPLAND || seq == CANIM_GK_DIVEGETUP_R || seq == CANIM_GK_DIVEGETUP_L) play.speed = 3.0f;
    else if (seq == CANIM_GK_DIVE_R) {
        play.speed = 2.5f;
        followUp = CANIM_GK_DIVEGETUP_R;
    } else if (seq == CANIM_GK_DIVE_L) {
        play.speed = 2.5f;
        followUp = CANIM_GK_DIVEGETUP_L;
    }
    // A short kick runs at 4.0 * 0.9 = 3.6, while the standing poses keep exactly 1.0.
    Animate(mesh, play.mode, play.exact ? play.speed : play.speed * 0.9f, seq, 0);
    // Queues the next stage for later calls. When slide 13 starts, MyAnimSeq becomes 14; that
    // differs from the playing number, but is held back above until the player is on his feet.
    if (followUp) MyAnimSeq = followUp;
    return 0;
}

// Returns the kicking foot, 0 for left and 1 for right, and for a hard kick leaves the request
// that DoAnim picks up.
int TPlayer::AnimKick(const TBall& ball)
{
    // Off his feet or more than 5 units from the ball, he gets no kick animation; the 1 returned
    // is the same value as a right-footed kick.
    if (!PlayerOnFeet() || GetDistance2D(GetX(), GetZ(), ball.GetX(), ball.GetZ()) > 5.0f) return 1;
    int foot = m_Person ? m_Person->m_Foot : 1;
    // The kick's direction overrules the preferred foot only beyond 5 degrees either way: -30
    // gives 1, 30 gives 0, and 3 keeps m_Foot.
    const float angle = GetAngleBetween(float(m_facing), m_kickdirection, 0);
    if (angle < -5) foot = 1;
    else if (angle > 5) foot = 0;
    // At a power of 20 or less MyAnimSeq is left alone.
    if (m_kickpower > 20) MyAnimSeq = foot == 0 ? CANIM_LONGKICK_L : CANIM_LONGKICK_R;
    if (foot == 0) WriteLog("Kick LEFT");
    else if (foot == 1) WriteLog("Kick RIGHT");
    return foot;
}

// Searches the fields by value, because the numbers exist only once the sequences are cut.
std::string TPlayer::GetAnimName(int seq) const
{
    const std::pair<int TPlayer::*, const char*> names[] = {
        {&TPlayer::CANIM_STAND, "CANIM_STAND"}, {&TPlayer::CANIM_WALK, "CANIM_WALK"}, {&TPlayer::CANIM_RUN, "CANIM_RUN"},
        {&TPlayer::CANIM_SPRINT, "CANIM_SPRINT"}, {&TPlayer::CANIM_LONGKICK_R, "CANIM_LONGKICK_R"},
        {&TPlayer::CANIM_LONGKICK_L, "CANIM_LONGKICK_L"}, {&TPlayer::CANIM_SHORTKICK_R, "CANIM_SHORTKICK_R"},
        {&TPlayer::CANIM_SHORTKICK_L, "CANIM_SHORT_KICK_L"}, {&TPlayer::CANIM_JUMPINGHEADER, "CANIM_JUMPINGHEADER"},
        {&TPlayer::CANIM_JUMPINGHEADER2, "CANIM_JUMPINGHEADER2"}, {&TPlayer::CANIM_DIVINGHEADER, "CANIM_DIVINGHEADER"},
        {&TPlayer::CANIM_DIVEGETUP, "CANIM_DIVEGETUP"}, {&TPlayer::CANIM_SLIDETACKLE, "CANIM_SLIDETACKLE"},
        {&TPlayer::CANIM_SLIDEGETUP, "CANIM_SLIDEGETUP"}, {&TPlayer::CANIM_THROWLIFT, "CANIM_THROWLIFT"},
        {&TPlayer::CANIM_THROWIN, "CANIM_THROWIN"}, {&TPlayer::CANIM_FALL, "CANIM_FALL"},
        {&TPlayer::CANIM_CELEBRATE1, "CANIM_CELEBRATE1"}, {&TPlayer::CANIM_CELEBRATE2, "CANIM_CELEBRATE2"},
        {&TPlayer::CANIM_CELEBRATE3, "CANIM_CELEBRATE3"}, {&TPlayer::CANIM_CELEBRATE4, "CANIM_CELEBRATE4"},
        {&TPlayer::CANIM_GK_STAND, "CANIM_GK_STAND"}, {&TPlayer::CANIM_GK_WALK, "CANIM_GK_WALK"},
        {&TPlayer::CANIM_GK_RUN, "CANIM_GK_RUN"}, {&TPlayer::CANIM_GK_SPRINT, "CANIM_GK_SPRINT"},
        {&TPlayer::CANIM_GK_THROW, "CANIM_GK_THROW"}, {&TPlayer::CANIM_GK_JUMP, "CANIM_GK_JUMP"},
        {&TPlayer::CANIM_GK_JUMPLAND, "CANIM_GK_JUMPLAND"}, {&TPlayer::CANIM_GK_DIVE_R, "CANIM_GK_DIVE_R"},
        {&TPlayer::CANIM_GK_DIVE_L, "CANIM_GK_DIVE_L"}, {&TPlayer::CANIM_GK_DIVEGETUP_R, "CANIM_GK_DIVEGETUP_R"},
        {&TPlayer::CANIM_GK_DIVEGETUP_L, "CANIM_GK_DIVEGETUP_L"}, {&TPlayer::CANIM_GK_CATCH_LOW, "CANIM_GK_CATCH_LOW"},
        {&TPlayer::CANIM_GK_BALLWALK, "CANIM_GK_BALLWALK"}, {&TPlayer::CANIM_GK_BALLSTAND, "CANIM_GK_BALLSTAND"},
    };
    // The two frame fields that are never cut hold 0 and have no name.
    if (seq != 0)
        for (const auto& [field, name] : names)
            if (this->*field == seq) return name;
    // Reached for 0 and for a number that no listed field holds.
    return "No Anim";
}

std::string TPlayer::GetStateAsString() const
{
    // Indexed directly by m_state, so the order must match the CSTATE values, and a new state
    // needs both a name here and a higher limit below.
    static const char* const kNames[] = {"Formation",    "Chasing", "Covering", "Dribbling", "Fallen Over",
                                         "Set-Piece Taker", "Celebrate", "Commiseration", "Sliding", "Marking",
                                         "Jumping Header", "Diving Header", "Diving", "Jumping", "Catching",
                                         "Sent Off"};
    // A state outside the table is shown as its bare number.
    if (m_state < 0 || m_state > 15) return std::to_string(m_state);
    // Taker and buddy share one state; only the id stored on the ball tells them apart. Without a
    // ball or a person the answer is the taker.
    if (m_state == CSTATE_SETPIECE) {
        const TBall* ball = ActiveBall();
        if (ball && m_Person && ball->m_iSetPieceBuddy == m_Person->m_Id) return "Set-Piece Buddy";
    }
    return kNames[m_state];
}

std::string TPlayer::GetKickTypeAsString() const
{
    static const char* const kNames[] = {"Kick Off", "Shoot", "Pass", "Lob", "Knock", "Header Shoot", "Header Pass",
                                         "Header Lob"};
    // Types 1 to 7 pick their own name; any other value, 0 included, reads as a kick off.
    return m_kicktype >= 1 && m_kicktype <= 7 ? kNames[m_kicktype] : kNames[0];
}
