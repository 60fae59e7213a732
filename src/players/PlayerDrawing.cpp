// A match player drawn each frame: body and shadow, the user's direction marker and the pass-target cursor
// in 3D; name, call bubble, offside flag, off-screen arrows, rating, energy and sprint bars and card icons
// over the picture.
#include <algorithm>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "gui/CheckBox.h"
#include "platform/Draw2D.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/StartUpWiring3D.h"

namespace {

int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

// Without a fixture this is 0, which passes the tests below for an ordinary match.
int MatchType() { return gMatchEngine && gMatchEngine->fixture ? gMatchEngine->fixture->m_MatchType : 0; }

bool SentOff(const TPlayer& player) { return player.m_state == CSTATE_SENTOFF; }

} // namespace

// Body and shadow are shown afresh each frame and hidden again by later tests. The order matters:
// the sent-off test stands last so that nothing after it brings the body back.
void TPlayer::Draw()
{
    if (!gMatchEngine || !mesh) return;
    const TMatchEngine& e = *gMatchEngine;
    const TBall* ball = ActiveBall();
    const float px = GetX(), pz = GetZ();
    EntityAlpha(mesh, 1);
    ShowEntity(mesh);
    if (shadow) {
        ShowEntity(shadow);
        PositionEntity(shadow, px, 1, pz);
    }
    if (e.matchstatus == 7) {
        HideEntity(cursor);
        HideEntity(gPlayerCursorSprite);
    } else {
        RotateEntity(mesh, 0, float(90 - m_facing), 0);
        const TPlayerPtr local = e.localPlayer;
        bool cursorShown = false;
        if (e.challenge_type != 7 && e.challenge_type != 8 && local) {
            if (local.get() == this) {
                if (m_controller == 0) {
                    // The check for an id above zero keeps a player without a person, whose id is
                    // 0, from matching a ball that nobody controls.
                    const bool hasBall = ball && ball->m_iControlledBy == PersonId(*this) && ball->m_iControlledBy > 0;
                    // On the ball and moving at 0.5 or faster, the marker points along his kick
                    // direction. Otherwise it follows his facing.
                    const float turn = hasBall && GetSpeed() >= 0.5f ? -(m_kickdirection + 90) : -(float(m_facing) + 90);
                    PositionEntity(gPlayerCursorSprite, px, 1, pz);
                    RotateEntity(gPlayerCursorSprite, 90, turn, 0);
                    ShowEntity(gPlayerCursorSprite);
                    const bool takerOrBuddy = ball && (ball->m_iSetPieceTaker == PersonId(*this) ||
                                                       ball->m_iSetPieceBuddy == PersonId(*this));
                    // Hides the marker that was just shown: at a set piece for a player within 11
                    // of the ball who is neither taker nor second man, and throughout status 8.
                    if ((e.SetPiece() && !takerOrBuddy && m_DistanceToBall < 11) || e.PlayStatus == 8)
                        HideEntity(gPlayerCursorSprite);
                } else {
                    HideEntity(gPlayerCursorSprite);
                }
            } else if (e.autopass && local->m_iQuickPassId != 0 && local->m_iQuickPassId == PersonId(*this)) {
                cursorShown = true;
            }
        }
        if (cursor) {
            if (cursorShown) {
                PositionEntity(cursor, px, 1, pz);
                ShowEntity(cursor);
            } else {
                HideEntity(cursor);
            }
        }
    }
    // He stays visible while walking off and disappears once he crosses the left touchline, on his
    // way to the target UpdateDestination sets beyond it.
    if (SentOff(*this) && px < e.SideLineL) {
        HideEntity(mesh);
        if (shadow) HideEntity(shadow);
    }
}

void TPlayer::DoText()
{
    if (!gMatchEngine || !mesh) return;
    const TMatchEngine& e = *gMatchEngine;
    const bool replay = e.matchstatus == 7;
    if (replay && !(gh_matchreplaycampanel_chk_names && gh_matchreplaycampanel_chk_names->gTicked)) return;
    const float px = GetX(), py = GetY(), pz = GetZ();
    if (px < e.SideLineL - ScaleByPitch(5)) return;
    // Projects a point 60 above him. Outside a replay this is replaced below by a second
    // projection from a shifted ground point.
    CameraProject(gCamera, px, py + 60, pz);
    float sx = ProjectedX(), sy = ProjectedY();
    if (!replay) {
        const int view = e.camdirection;
        float ox = px, oz = pz;
        // The shift depends on the camera direction: view 0 moves z, view 1 moves x, and views 2
        // and 3 move both.
        if (view == 0 || view == 2 || view == 3) oz += 20;
        if (view == 1 || view == 2 || view == 3) ox -= 20;
        CameraProject(gCamera, ox, py + 60, oz);
        sx = ProjectedX();
        sy = ProjectedY();
    }
    SetColour(255, 255, 255);
    SetAlpha(1);
    const int width = gScreenWidth, height = gScreenHeight;
    // Leaves room for 16 pixels at the edge: on a 1280 wide screen 1400 becomes 1264. The inner
    // max keeps the upper bound from falling below zero, since std::clamp needs its bounds in
    // order.
    const float clampedX = std::clamp(sx, 0.0f, float(std::max(0, width - 16)));
    const float clampedY = std::clamp(sy, 0.0f, float(std::max(0, height - 16)));
    const TBall* ball = ActiveBall();
    if (!replay && MatchType() != 8 && !SentOff(*this)) {
        bool bubble = false, flag = false;
        switch (e.PlayStatus) {
        case 1:
        case 3:
        case 5: bubble = flag = true; break;
        case 2:
        case 4:
        case 8: bubble = true; break;
        default: break;
        }
        // Taker and second man get neither bubble nor flag. The id test stops a player without a
        // person from matching an unset taker of 0.
        if (ball && (ball->m_iSetPieceTaker == PersonId(*this) || ball->m_iSetPieceBuddy == PersonId(*this)) &&
            PersonId(*this) != 0)
            bubble = flag = false;
        if (e.teammode) bubble = false;
        if (bubble && joydevice && joydevice->b_calling) {
            DrawImage(e.imgSpeech, std::clamp(sx, 0.0f, float(width - 16)), std::clamp(sy + 20, 0.0f, float(height - 16)));
        } else if (m_controller == 0) {
            // Vertical position is tested first, so a player off the top left corner gets the up
            // arrow. A drawn call bubble takes the place of the arrow.
            if (sy < 0) DrawImage(e.imgCursorUp, clampedX, clampedY);
            else if (sy > height) DrawImage(e.imgCursorDown, clampedX, clampedY);
            else if (sx < 0) DrawImage(e.imgCursorLeft, clampedX, clampedY);
            else if (sx > width) DrawImage(e.imgCursorRight, clampedX, clampedY);
        }
        const bool offside = m_controller == 0 && e.localPlayer.get() == this ? GetLocalPlayerOffside() != 0 : m_OffSide != 0;
        const bool controls = ball && ball->m_iControlledBy > 0 && ball->m_iControlledBy == PersonId(*this);
        const float tf = StepFactor();
        // The flag fades rather than switches: with a step factor of 1 it takes four frames to
        // appear or vanish. It goes on being drawn while fading out, even after the offside has
        // ended.
        if (offside && flag && !controls) flagalpha += 0.25f * tf;
        else flagalpha -= 0.25f * tf;
        flagalpha = std::clamp(flagalpha, 0.0f, 1.0f);
        if (flagalpha > 0) {
            SetAlpha(flagalpha);
            DrawImage(e.imgOffside, std::clamp(sx - 25, 0.0f, float(width - 16)) - 25, std::clamp(sy + 20, 0.0f, float(height - 16)));
            SetAlpha(1);
        }
    }
    const bool mine = m_Person && m_controller == 0;
    // Match types from 6 up show a name for human players alone. In live play setting 2 names
    // everyone and setting 1 just the player nearest the ball on DistanceOrder 1.
    if ((MatchType() < 6 || mine) && e.PlayStatus != 8) {
        std::string name;
        if (replay) name = m_sReplayText;
        else if (m_Person && (e.playernames == 2 || (e.playernames == 1 && m_DistanceOrder == 1))) name = m_Person->GetKnownName();
        if (!name.empty()) {
            SetAlpha(0.5f);
            DrawText(name, sx - TextWidth(name) / 2.0f, sy - 10);
            SetAlpha(1);
        }
    }
    if (e.localPlayer.get() == this && e.matchstatus == 2 && !SentOff(*this) && e.half != 3 && m_Person) {
        SetColour(0, 0, 0);
        SetAlpha(0.4f);
        // The dark box is 42 wide and the bars start one pixel inside it. At 0.4 pixels a point, a
        // value of 100 fills 40 pixels and 50 fills 20.
        DrawRect(sx - 21, sy + 2, 42, 7);
        SetAlpha(1);
        SetColour(255, 255, 255);
        DrawText(std::to_string(m_Person->m_MatchRating), sx + 23, sy);
        SetColour(0, 255, 0);
        DrawRect(sx - 20, sy + 3, 0.4f * m_Person->m_EnergyF, 2);
        SetColour(255, 255, 0);
        DrawRect(sx - 20, sy + 6, 0.4f * m_SprintTank, 2);
        SetColour(255, 255, 255);
    }
    if (e.matchstatus == 2 && px > e.SideLineL && m_Person) {
        // One condition is shown at a time, injury first. Two yellows draw both cards, while one
        // yellow with a red falls through to the red card alone.
        if (m_Person->m_MatchInjured) {
            DrawImage(e.imgInjury, sx - 12, sy - 34);
        } else if (m_Person->m_MatchYellows == 1 && m_Person->m_MatchReds == 0) {
            DrawImage(e.imgYellowCard, sx - 12, sy - 34);
        } else if (m_Person->m_MatchYellows >= 2) {
            DrawImage(e.imgYellowCard2, sx - 12, sy - 34);
            DrawImage(e.imgRedCard, sx - 12, sy - 34);
        } else if (m_Person->m_MatchReds > 0) {
            DrawImage(e.imgRedCard, sx - 12, sy - 34);
        }
    }
}
