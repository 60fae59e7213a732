/*
 * Draws the small tactics board afresh on each call: the pitch, the ball under the mouse, and a
 * marker for each outfield selection of both clubs, placed by the club's formation for that ball
 * position. Holding the left button over the board makes the first club the attacker; otherwise
 * the second club attacks. The pictures are loaded once and shared, while the markers are kept on
 * the persons, so their positions carry over from one draw to the next.
 */
#include "shell/TacticsDisplay.h"

#include <memory>

#include "base/KitColours.h"
#include "base/Localisation.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "gui/Canvas.h"
#include "gui/Panel.h"
#include "match/MatchEngine.h"
#include "match/TGameObject.h"
#include "match/TacPlayer.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"

namespace {

struct TBoardImages {
    TImagePtr pitch, ball, star, blob;
};

// The pictures are loaded at the first call and kept for the rest of the run. One that comes back
// null is not tried again, which is why the drawing code tests each before use.
const TBoardImages& BoardImages()
{
    static const TBoardImages images{LoadMyImage("Media/Tactics/TacPitch.png"), LoadMyImage("Media/Tactics/Ball.png"),
                                     LoadMyImage("Media/Tactics/TacStar.png"), LoadMyImage("Media/Tactics/TacBlob.png")};
    return images;
}

void SetTeamColour(int colour, float alpha)
{
    // White is what remains if the lookup leaves the three values alone.
    int r = 255, g = 255, b = 255;
    GetKitColourRGB(colour, r, g, b);
    SetColour(r, g, b);
    SetAlpha(alpha);
}

void DrawSide(const TClub& club, int side, float ballX, float ballY, float w, float h, int attacking, int colour,
              const TFormationTuning& tuning)
{
    // A club without a formation or a squad gets no markers; the rest of the board is still drawn.
    if (!club.m_Formation || !club.l_Squad) return;
    const TBoardImages& images = BoardImages();
    for (const TPersonPtr& person : *club.l_Squad) {
        TPerson& p = *person;
        // Only selection numbers 1 to 10 have a marker; 0 and anything from 11 up are passed over.
        if (p.m_SelectionNo < 1 || p.m_SelectionNo > 10) continue;
        float x = 0, y = 0;
        // The formation works from the centre of the board, so the ball goes in and the place
        // comes back relative to it. On a board 200 wide, a ball at 150 goes in as 50, and a
        // returned x of -30 becomes 70.
        club.m_Formation->GetPlayerXY(p.m_SelectionNo, ballX - w / 2, ballY - h / 2, w, h, side, attacking, x, y,
                                      tuning);
        x += w / 2;
        y += h / 2;
        if (!p.tacp) p.tacp = std::make_shared<TacPlayer>();
        TacPlayer& marker = *p.tacp;
        if (marker.x == 0 && marker.y == 0 && marker.desx == 0 && marker.desy == 0) {
            // Never placed: straight to its place.
            marker.x = marker.desx = x;
            marker.y = marker.desy = y;
        } else {
            // A marker already on the board only gets a new target. The picture is drawn at
            // marker.x and marker.y, which are left to Update(), so the number of draws sets how
            // often it is called.
            marker.desx = x;
            marker.desy = y;
            marker.Update();
        }
        // One red or two yellows count as sent off; the marker stays on the board but is faded to
        // 0.2.
        const bool sentOff = p.m_MatchReds > 0 || p.m_MatchYellows >= 2;
        SetTeamColour(colour, sentOff ? 0.2f : 1.0f);
        const TImagePtr& picture = p.m_Id == gMyPersonId ? images.star : images.blob;
        if (picture) DrawImage(picture, marker.x - 4, marker.y - 4);

    }
}

} // namespace

int DrawTacticsDisplay()
{
    if (GetEngineStatus() == 0 || !gMatchEngine) return 0;
    const TBoardImages& images = BoardImages();
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    if (images.pitch) DrawImage(images.pitch, 0, 0);
    // While a message box is open only the bare pitch is drawn, and the mouse is not read.
    if (gMessageBoxOpen) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const auto& canvas = gh_pan_tacticsdisplay_can_tacticsdisplay;
    // The board is the picture's size; without the picture, the canvas's.
    float w = float(ImageWidth(images.pitch)), h = float(ImageHeight(images.pitch));
    if ((w <= 0 || h <= 0) && canvas) w = canvas->gW, h = canvas->gH;
    float ballX = w / 2, ballY = h / 2;
    const int mx = MouseX() - (canvas ? canvas->AbsoluteX() : 0);
    const int my = MouseY() - (canvas ? canvas->AbsoluteY() : 0);
    // The edges at 0 and at the full width or height count as outside. The ball then stays in the
    // middle and no captions are drawn.
    const bool inside = mx > 0 && my > 0 && float(mx) < w && float(my) < h;
    // Tied to inside, so a press elsewhere on the screen does not switch the attacking side.
    const bool held = inside && MouseDown(MOUSE_LEFT) != 0;
    if (inside) {
        ballX = float(mx);
        ballY = float(my);
        SetTeamColour(e.m_Colour1, 1.0f);
        DrawText(GetLocaleText(held ? "Attacking" : "Defending"), 2, h - 12);
        SetTeamColour(e.m_Colour2, 1.0f);
        DrawText(GetLocaleText(held ? "Defending" : "Attacking"), 2, 2);
    }
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    if (images.ball) DrawImage(images.ball, ballX - float(ImageWidth(images.ball)) / 2,
                               ballY - float(ImageHeight(images.ball)) / 2);
    // The two attacking flags are always opposite: with the button held the first club gets 1 and
    // the second 0, matching the captions.
    if (e.Club1) DrawSide(*e.Club1, 0, ballX, ballY, w, h, held ? 1 : 0, e.m_Colour1, e.formation);
    if (e.Club2) DrawSide(*e.Club2, 1, ballX, ballY, w, h, held ? 0 : 1, e.m_Colour2, e.formation);
    // DrawSide leaves a kit colour and perhaps the faded alpha set, so the state is put back for
    // whatever is drawn next.
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    return 0;
}
