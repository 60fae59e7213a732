// The match player's replay frame of each step: his label, person, looks and body size, his body's place,
// turn and velocity, and the pose the replay shows him in.
#include <algorithm>
#include <cctype>

#include "base/ProgramValues.h"
#include "data/Club.h"
#include "data/Person.h"
#include "match/MatchEngine.h"
#include "platform/Log.h"
#include "players/TPlayer.h"

// Takes the next slot of the replay list and overwrites it with the player's state at frameCount,
// then trims the list. Identity and looks come from m_Person, the club from the match engine by
// team number, and the pose from the mesh. An animation time of exactly 0 is ambiguous, so the
// previous frame's sequence and time decide whether the animation has just begun or its resting
// pose is recorded.
void TPlayer::AddReplayFrame(int frameCount)
{
    // The pose of the last frame, before the slot of the new one may take its place in a full ring.
    const bool hadFrames = listReplayFrames && !listReplayFrames->empty();
    const TReplayFrame* last = hadFrames ? &listReplayFrames->Peek(listReplayFrames->size() - 1) : nullptr;
    const int lastSequence = last ? last->animsequence : 0;
    const float lastFrame = last ? last->animframe : 0;

    TReplayFrame& frame = NextReplayFrame();
    frame.obType = obType;
    frame.ftime = frameCount;
    frame.obText.clear();
    // Slots are reused, so without these resets a player with no m_Person would show the looks of
    // whoever was recorded here before.
    frame.obId = frame.nationid = frame.selectionno = 0;
    frame.skincol = frame.haircol = frame.eyecol = frame.height = frame.weight = 0;
    if (m_Person) {
        frame.obId = m_Person->m_Id;
        frame.obText = m_Person->GetKnownName();
        frame.nationid = m_Person->m_Nationality;
        frame.selectionno = m_Person->m_SelectionNo;
        frame.skincol = m_Person->m_SkinCol;
        frame.haircol = m_Person->m_HairCol;
        frame.eyecol = m_Person->m_EyeCol;
        frame.height = m_Person->m_Height;
        frame.weight = m_Person->m_Weight;
    }
    if (gMatchEngine && gMatchEngine->localPlayer.get() == this)
        std::transform(frame.obText.begin(), frame.obText.end(), frame.obText.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
    // Comes after the upper-casing, so the state text replaces the name and keeps its own case.
    if (gDebug) frame.obText = GetStateAsString();
    // A frame of another side keeps no club (the slot's old one is cleared rather than left).
    frame.clubid = 0;
    const TClub* club = !gMatchEngine ? nullptr : m_team == 1 ? gMatchEngine->Club1.get()
                                                  : m_team == 2 ? gMatchEngine->Club2.get()
                                                                : nullptr;
    // With no engine, or a team other than 1 or 2, the frame is still recorded, with club 0 and a
    // log line.
    if (club) frame.clubid = club->m_Id;
    else WriteLog("Replay frame error: No club id!");
    RecordPlace(frame);
    frame.animsequence = AnimSeq(mesh);
    frame.animframe = AnimTime(mesh);

    // A changed sequence at time 0 is stored as 0.013, and stays so while the mesh reads 0. The
    // same sequence going from 0.5 to 0 keeps its 0 and falls through to the substitutions below.
    if (frame.animframe == 0 && hadFrames) {
        if (lastSequence != frame.animsequence) frame.animframe = 0.013f;
        else if (lastFrame == 0.013f) frame.animframe = 0.013f;
    }
    // Also reached by a first frame at time 0, having no predecessor. Sequences not listed keep
    // time 0.
    if (frame.animframe == 0) {
        const int seq = frame.animsequence;
        if (seq == CANIM_LONGKICK_R || seq == CANIM_LONGKICK_L || seq == CANIM_SHORTKICK_R || seq == CANIM_SHORTKICK_L ||
            seq == CANIM_SLIDEGETUP || seq == CANIM_DIVEGETUP || seq == CANIM_THROWIN)
            frame.animsequence = CANIM_STAND;
        else if (seq == CANIM_GK_JUMPLAND || seq == CANIM_GK_DIVEGETUP_R || seq == CANIM_GK_DIVEGETUP_L)
            frame.animsequence = CANIM_GK_STAND;
        else if (seq == CANIM_SLIDETACKLE) frame.animframe = float(CFRAME_SLIDE);
        else if (seq == CANIM_JUMPINGHEADER) frame.animframe = float(CFRAME_JUMPINGHEADER);
        else if (seq == CANIM_JUMPINGHEADER2) frame.animframe = float(CFRAME_JUMPINGHEADER2);
        else if (seq == CANIM_DIVINGHEADER || seq == CANIM_FALL) frame.animframe = float(CFRAME_DIVE);
        else if (seq == CANIM_THROWLIFT) frame.animframe = float(CFRAME_THROWLIFT);
        else if (seq == CANIM_GK_JUMP) frame.animframe = float(CFRAME_GK_JUMP);
        else if (seq == CANIM_GK_DIVE_R) frame.animframe = float(CFRAME_GK_DIVE_R);
        else if (seq == CANIM_GK_DIVE_L) frame.animframe = float(CFRAME_GK_DIVE_L);
        else if (seq == CANIM_CELEBRATE1) frame.animframe = float(CFRAME_CELEBRATE1);
        else if (seq == CANIM_CELEBRATE3) frame.animframe = float(CFRAME_CELEBRATE3);
    }
    // Trimming comes last, once nothing more is written through the frame reference.
    TrimReplayFrames(frameCount);
}
