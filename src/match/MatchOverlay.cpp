// The match overlay drawn over the 3D view: radar, scoreboard with the clock and the shoot-out tally, the score
// card of the kick-offs, the kick power bar and the mouse pointer.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <string>
#include <utility>

#include "base/DrawState.h"
#include "base/FrameClock.h"
#include "base/KitColours.h"
#include "base/ProgramValues.h"
#include "data/Club.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "match/TWeather.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Scene3D.h"
#include "players/TJoyDevice.h"
#include "players/TPlayer.h"

namespace {

// The score card's fade level, 0..1, kept between frames.
float gScoreCardFade = 0;

// Red, green and blue as GetKitColourRGB fills them in; a fresh value is black.
struct TRgb {
    int r = 0, g = 0, b = 0;
};

// Any team number other than 1 or 2 falls back to kit colour index 0, so a player without a side
// still gets a colour.
TRgb TeamColour(const TMatchEngine& engine, int team)
{
    const int index = team == 1 ? engine.m_Colour1 : team == 2 ? engine.m_Colour2 : 0;
    TRgb colour;
    GetKitColourRGB(index, colour.r, colour.g, colour.b);
    return colour;
}

// Without a fixture the type is 0, so the tests for 6 and above and for 8 fail and the overlay
// takes the ordinary two-club path.
int MatchType(const TMatchEngine& engine) { return engine.fixture ? engine.fixture->m_MatchType : 0; }

bool SecondLeg(const TMatchEngine& engine) { return engine.fixture && engine.fixture->m_Leg == 2; }

// A missing club gives an empty text, so the callers can measure and draw the result without a
// check of their own.
std::string SixLetters(const std::shared_ptr<TClub>& club) { return club ? club->m_SixLetterName : ""; }

std::string FullName(const std::shared_ptr<TClub>& club) { return club ? club->m_Name : ""; }

// A player the radars leave out: gone off the pitch past the left touchline and not injured in this match.
bool OffTheRadar(const TMatchEngine& engine, const TPlayer& player)
{
    // A player without a person counts as not injured, so position alone decides whether he is
    // left out.
    const bool injured = player.m_Person && player.m_Person->m_MatchInjured != 0;
    return player.GetX() < float(engine.SideLineL) - ScaleByPitch(10) && !injured;
}

// Two rectangles at 80% of the colour, one 2 pixels taller and one 2 pixels wider than the dot,
// make a rim with open corners; the full colour then covers the middle. With dot 3 at (50, 50) the
// rim spans 48 to 52 both ways and the bright square 49 to 51. The rim must come first or it would
// hide the square.
void DrawMarker(int x, int y, int dot, TRgb colour)
{
    SetColour(int(float(colour.r) * 0.8f), int(float(colour.g) * 0.8f), int(float(colour.b) * 0.8f));
    DrawRect(float(x - 1), float(y - 2), float(dot), float(dot + 2));
    DrawRect(float(x - 2), float(y - 1), float(dot + 2), float(dot));
    SetColour(colour.r, colour.g, colour.b);
    DrawRect(float(x - 1), float(y - 1), float(dot), float(dot));
}

// Same shape as DrawMarker with a black rim, so the ball stands out from the kit colours.
void DrawBallMarker(int x, int y, int dot)
{
    SetColour(0, 0, 0);
    DrawRect(float(x - 1), float(y - 2), float(dot), float(dot + 2));
    DrawRect(float(x - 2), float(y - 1), float(dot + 2), float(dot));
    // The grey climbs from 0 to 254 with the clock and drops back to black about four times a
    // second, which makes the ball blink.
    const int grey = int(MilliSecs() % 255);
    SetColour(grey, grey, grey);
    DrawRect(float(x - 1), float(y - 1), float(dot), float(dot));
}

// The local human's marker: white, his call for the ball, then the star in his team colour.
void DrawLocalMarker(const TMatchEngine& engine, const TPlayer& player, int x, int y, TRgb colour)
{
    SetColour(255, 255, 255);
    // A player without a device of his own is judged by the global one; if that is missing too,
    // only the star is drawn.
    const std::shared_ptr<TJoyDevice> device = player.joydevice ? player.joydevice : engine.GetGlobalJoyDevice();
    if (device && device->b_calling != 0 && engine.teammode == 0 && engine.imgSpeech)
        DrawImage(engine.imgSpeech, float(x - 8), float(y - 6));
    // The colour must change between the two pictures: the speech picture is drawn under white,
    // the star under the team colour. The team colour is still set on return, so the next drawer
    // has to choose its own.
    SetColour(colour.r, colour.g, colour.b);
    if (gTacStarImage) DrawImage(gTacStarImage, float(x - 4), float(y - 4));
}

// Builds the text of the top bar. Types 6 and above name the sides by strTeam with A and B instead
// of by club.
std::string ScoreLine(const TMatchEngine& engine)
{
    const std::string name1 = SixLetters(engine.Club1), name2 = SixLetters(engine.Club2);
    const std::string score1 = std::to_string(engine.matchscore1), score2 = std::to_string(engine.matchscore2);
    std::string left, right;
    if (MatchType(engine) >= 6) {
        left = engine.strTeam + " A " + score1;
        right = score2 + " " + engine.strTeam + " B";
    } else if (SecondLeg(engine)) {
        // The first-leg goals are crossed over: Club1 gets leg1scr2 and Club2 gets leg1scr1. With
        // leg1scr1 = 2, leg1scr2 = 1 and 0-3 in this match, the line reads "NAME1  (1) 0 - 3 (2)
        // NAME2". DrawTeamLines crosses them the same way, so change both together.
        left = name1 + "  (" + std::to_string(engine.leg1scr2) + ") " + score1;
        right = score2 + " (" + std::to_string(engine.leg1scr1) + ") " + name2;
    } else {
        left = name1 + " " + score1;
        right = score2 + " " + name2;
    }
    return left + " - " + right;
}

// Play status 9 blanks the label whatever the half. Half 3 is the shoot-out and shows the penalty
// number; a half outside 1 to 3 gives an empty text.
std::string PeriodLabel(const TMatchEngine& engine)
{
    if (engine.PlayStatus == 9) return "";
    if (engine.half == 1) return engine.halfstring + " 1";
    if (engine.half == 2) return engine.halfstring + " 2";
    if (engine.half == 3) return engine.shootoutstring + " " + std::to_string(engine.m_iShootOutPenNumber);
    return "";
}

// The width is measured in the font in force, so the font must be set before the call, not after
// it.
void DrawCentred(const std::string& text, int centreX, int y)
{
    DrawText(text, float(centreX - TextWidth(text) / 2), float(y));
}

void DrawRightAligned(const std::string& text, int rightX, int y)
{
    DrawText(text, float(rightX - TextWidth(text)), float(y));
}

// Five kicks of one side from the window start, each a score or a miss picture, 32 pixels apart.
void DrawPenaltyRow(const TMatchEngine& engine, const std::list<std::string>& kicks, size_t first, int x, int y)
{
    auto kick = kicks.begin();
    // The start is capped at the list's length, because advancing past the end of a list is
    // undefined. A side with fewer kicks than the window start simply shows an empty row.
    std::advance(kick, std::min(first, kicks.size()));
    for (size_t shown = 0; shown < 5 && kick != kicks.end(); ++shown, ++kick) {
        // Any entry other than "score" counts as a miss. A missing picture leaves a gap, so the
        // later kicks keep their columns.
        const TImagePtr& image = *kick == "score" ? engine.imgPenScore : engine.imgPenMiss;
        if (image) DrawImage(image, float(x + 32 * int(shown)), float(y));
    }
}

void DrawShootOutTally(const TMatchEngine& engine, int width, int height)
{
    const int x0 = width - 240, y0 = height - 90;
    SetDrawState(255, 0, 0, 0.4f, ALPHABLEND, 2);
    // Both boxes take their height from the first club's name, so they match even if the second
    // name is empty.
    const int boxHeight = TextHeight(SixLetters(engine.Club1)) + 10;
    DrawRect(float(x0), float(y0), 240, float(boxHeight));
    DrawRect(float(x0), float(y0 + 40), 240, float(boxHeight));
    SetColour(255, 255, 255);
    SetAlpha(1);
    DrawText(SixLetters(engine.Club1), float(x0 + 10), float(y0 + 4));
    DrawText(SixLetters(engine.Club2), float(x0 + 10), float(y0 + 44));
    // The second side's kicks set the window for both rows, so they turn the page together. With 4
    // kicks the window starts at 0; the fifth moves it to 5 and clears both rows for the next
    // five. With 7 kicks the row shows the sixth and seventh.
    const size_t first = engine.l_PenScores2.size() / 5 * 5;
    DrawPenaltyRow(engine, engine.l_PenScores1, first, x0 + 90, height - 82);
    DrawPenaltyRow(engine, engine.l_PenScores2, first, x0 + 90, height - 42);
}

// Only the seconds are padded: minute 7, second 5 gives "7:05".
std::string ClockText(const TMatchEngine& engine)
{
    return std::to_string(engine.matchmin) + (engine.matchsec < 10 ? ":0" : ":") + std::to_string(engine.matchsec);
}

// The last player of the side whose distance order is 1, as "squad number known name" (a national team's
// without the number).
std::string NearestPlayerText(const TMatchEngine& engine, int team)
{
    // Stays empty when there is no object list or nobody fits. The loop runs on after a hit, so a
    // later match replaces an earlier one.
    std::string text;
    if (!gGameObjects) return text;
    const std::shared_ptr<TClub>& club = team == 1 ? engine.Club1 : engine.Club2;
    for (const TGameObjectPtr& object : *gGameObjects) {
        const auto player = std::dynamic_pointer_cast<TPlayer>(object);
        if (!player || player->m_team != team || player->m_DistanceOrder != 1 || !player->m_Person) continue;
        const TPerson& person = *player->m_Person;
        if (club && club->m_NationalTeam != 0)
            text = person.GetKnownName();
        else
            text = std::to_string(person.m_SquadNumber) + " " + person.GetKnownName();
    }
    return text;
}

void DrawNearestPlayers(const TMatchEngine& engine, int width)
{
    std::string left = NearestPlayerText(engine, 1), right = NearestPlayerText(engine, 2);
    TRgb leftColour = TeamColour(engine, 1), rightColour = TeamColour(engine, 2);
    // In the second half of view 1 the two sides change boxes. Text and colour are swapped
    // together, or a name would stand on the other side's colour.
    if (engine.half == 2 && engine.camdirection == 1) {
        std::swap(left, right);
        std::swap(leftColour, rightColour);
    }
    SetBlend(ALPHABLEND);
    SetAlpha(0.5f);
    // The font has to be chosen before the boxes are drawn, since their heights come from
    // TextHeight.
    SetFontByIndex(2);
    SetColour(leftColour.r, leftColour.g, leftColour.b);
    DrawRect(1, 46, 240, float(TextHeight(left) + 10));
    SetColour(rightColour.r, rightColour.g, rightColour.b);
    DrawRect(float(width - 240), 46, 240, float(TextHeight(right) + 10));
    SetColour(255, 255, 255);
    SetAlpha(1);
    DrawCentred(left, 120, 50);
    DrawCentred(right, width - 120, 50);
}

void DrawChallengeBoard(const TMatchEngine& engine, int width)
{
    SetDrawState(100, 250, 90, 0.5f, ALPHABLEND, 3);
    const std::string time = std::to_string(engine.challenge_time);
    DrawRect(1, 6, float(width), float(TextHeight(time) + 12));
    SetAlpha(1);
    const std::string points = engine.pointstring + std::to_string(engine.challenge_points);
    // The first pass draws the texts in black, the second in white one pixel right and down. The
    // white pass must be last so that it lies on top and leaves the black as an edge.
    for (int shadow = 0; shadow < 2; ++shadow) {
        const int offset = shadow == 0 ? 0 : 1;
        if (shadow == 0)
            SetColour(0, 0, 0);
        else
            SetColour(255, 255, 255);
        DrawCentred(time, width / 2 + offset, 10 + offset);
        DrawText(points, float(10 + offset), float(10 + offset));
        DrawRightAligned(engine.strHiScore, width - 10 + offset, 10 + offset);
    }
}

// The shield scaled to w by h in its grey frame.
void DrawShield(const TImagePtr& shield, int x, int top, int w, int h)
{
    // The frame reaches one pixel past the shield on each side. Its grey is replaced by white
    // before the picture is drawn; the opacity is whatever the caller has set. Without a picture
    // the grey block remains.
    SetColour(128, 128, 128);
    DrawRect(float(x - 1), float(top - 1), float(w + 2), float(h + 2));
    SetColour(255, 255, 255);
    if (shield) DrawImageRect(shield, float(x), float(top), float(w), float(h));
}

// Writes the club names and moves y1 and y2 below them, which is where DrawScorerLines starts.
// Colours are set here but not the opacity, so the caller's fade still applies.
void DrawTeamLines(const TMatchEngine& engine, int xl, int xr, int& y1, int& y2)
{
    // True only while the clock reads 0:00. The current score is then held back, though a second
    // leg already shows the first-leg goals; from 0:01 both are shown.
    const bool beforeKickOff = engine.matchmin + engine.matchsec < 1;
    std::string left = FullName(engine.Club1), right = FullName(engine.Club2);
    if (SecondLeg(engine)) {
        left += "  (" + std::to_string(engine.leg1scr2) + ")";
        right += "  (" + std::to_string(engine.leg1scr1) + ")";
        if (!beforeKickOff) {
            left += " " + std::to_string(engine.matchscore1);
            right += " " + std::to_string(engine.matchscore2);
        }
    } else if (!beforeKickOff) {
        left += "  " + std::to_string(engine.matchscore1);
        right += "  " + std::to_string(engine.matchscore2);
    }
    SetFontByIndex(3);
    SetColour(0, 0, 0);
    DrawRightAligned(left, xl, y1);
    DrawText(right, float(xr), float(y2));
    SetColour(255, 255, 255);
    DrawRightAligned(left, xl + 2, y1 + 1);
    DrawText(right, float(xr + 2), float(y2 + 1));
    y1 += TextHeight(left) + 4;
    y2 += TextHeight(right) + 4;
}

void DrawScorerLines(const TMatchEngine& engine, int xl, int xr, int& y1, int& y2)
{
    // The fade is set again along with the smaller text's state. Each side moves its own y, so
    // scorer lists of different lengths do not disturb each other.
    SetDrawState(255, 255, 255, gScoreCardFade, ALPHABLEND, 1);
    for (const std::string& line : engine.lScorer1) {
        SetColour(0, 0, 0);
        DrawRightAligned(line, xl, y1);
        SetColour(255, 255, 255);
        DrawRightAligned(line, xl + 1, y1 + 1);
        y1 += TextHeight(line) + 2;
    }
    for (const std::string& line : engine.lScorer2) {
        SetColour(0, 0, 0);
        DrawText(line, float(xr + 2), float(y2));
        SetColour(255, 255, 255);
        DrawText(line, float(xr + 2), float(y2 + 1));
        y2 += TextHeight(line) + 2;
    }
}

} // namespace

// Later parts cover earlier ones: the pointer lies over the panels and the lines of TLine over
// everything drawn before them. Call it once a frame, because the scoreboard also moves the score
// card's fade on by one step.
int TMatchEngine::RenderMatch()
{
    RenderRadar();
    RenderScoreboard();
    RenderPowerBar();
    RenderMouse();
    TLine::DrawAll();
    return 0;
}

int TMatchEngine::RenderRadar()
{
    if (radarsize == 0) return 0;
    const bool replay = matchstatus == 7;
    // View 4 swaps the pitch map for the round radar, but only for an outfield local player in
    // live play. A goalkeeper (selection number 0), a replay or a missing local player keeps the
    // map.
    if (camdirection == 4 && !replay && localPlayer && localPlayer->m_Person &&
        localPlayer->m_Person->m_SelectionNo != 0)
        return GetPlayerCamRadar();
    SetDrawState(0, 255, 0, 0.2f, ALPHABLEND, 1);
    const int large = radarsize == 2 ? 1 : 0;
    // One pixel stands for 10 pitch units on the large radar and 20 on the small one. A pitch 1400
    // wide and 2000 long gives 140 by 200 or 70 by 100.
    const int w = int(PitchWidth / (large ? 10 : 20)), h = int(PitchLength / (large ? 10 : 20));
    const int dot = large ? 3 : 2;
    // Stops a pitch size too small for one pixel from causing a division by zero in sx and sz
    // below.
    if (w <= 0 || h <= 0) return 0;
    const int screenH = gScreenHeight;
    // View 1 lays the pitch on its side: w and h change places in the box and the halfway line
    // stands upright.
    const bool landscape = camdirection == 1;
    int centreX = 0, centreY = 0;
    if (!landscape) {
        const int top = screenH - h - 10;
        DrawRect(10, float(top), float(w), float(h));
        DrawRectOutline(10, top, w, h, 255, 255, 255, 0.5f);
        DrawLine(10, float(top + h / 2), float(10 + w - 1), float(top + h / 2));
        centreX = 10 + w / 2;
        centreY = top + h / 2;
    } else {
        const int top = screenH - 10 - w;
        DrawRect(10, float(top), float(h), float(w));
        DrawRectOutline(10, top, h, w, 255, 255, 255, 0.5f);
        DrawLine(float(10 + h / 2), float(top), float(10 + h / 2), float(top + w - 1));
        centreX = 10 + h / 2;
        centreY = top + w / 2;
    }
    SetAlpha(0.7f);
    // Worked out from the rounded box size instead of using 10 or 20, so the touchlines still fall
    // on the box edges. A width of 1415 gives w = 70 and sx of about 20.2.
    const float sx = PitchWidth / float(w), sz = PitchLength / float(h);
    // Takes pitch positions measured from the centre spot. With sx and sz at 10, x = 100 and z =
    // 300 land 10 right and 30 up in the upright box, where z is negated because screen y grows
    // downwards; in the lying box they land 30 right and 10 down.
    auto toScreen = [&](float x, float z, int& px, int& py) {
        if (landscape) {
            px = centreX + int(z / sz);
            py = centreY + int(x / sx);
        } else {
            px = centreX + int(x / sx);
            py = centreY + int(-z / sz);
        }
    };
    TBallPtr ball;
    if (gGameObjects) {
        for (const TGameObjectPtr& object : *gGameObjects) {
            const auto player = std::dynamic_pointer_cast<TPlayer>(object);
            if (!player) {
                // The first active ball is kept and drawn after the loop, so no player's marker
                // can cover it.
                if (!ball) {
                    const auto candidate = std::dynamic_pointer_cast<TBall>(object);
                    if (candidate && candidate->m_bActiveBall) ball = candidate;
                }
                continue;
            }
            if (OffTheRadar(*this, *player)) continue;
            int px = 0, py = 0;
            toScreen(player->GetX(), player->GetZ(), px, py);
            const TRgb colour = TeamColour(*this, player->m_team);
            // In a replay the local human gets the plain marker, without star or speech picture.
            if (player->m_controller == 0 && !replay)
                DrawLocalMarker(*this, *player, px, py, colour);
            else
                DrawMarker(px, py, dot, colour);
        }
    }
    if (ball) {
        int px = 0, py = 0;
        toScreen(ball->GetX(), ball->GetZ(), px, py);
        DrawBallMarker(px, py, dot);
    }
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    return 0;
}

// Round radar with the local player at its centre, turned so that the direction from the camera to
// him points up. Players and ball beyond reach are left out.
int TMatchEngine::GetPlayerCamRadar()
{
    if (!gGameObjects || !localPlayer) return 0;
    SetDrawState(0, 255, 0, 0.2f, ALPHABLEND, 1);
    const bool large = radarsize == 2;
    const float scale = large ? 10.0f : 20.0f;
    const int dot = large ? 3 : 2;
    const int screenH = gScreenHeight;
    const int centreX = 100, centreY = screenH - 100;
    if (large) {
        DrawOval(40, float(screenH - 160), 120, 120);
        SetColour(0, 255, 0);
        const float pi = 3.14159265f;
        // Screen y grows downwards, so 210 and 330 degrees point up-left and up-right: the lines
        // end about 52 pixels to each side and 30 above the centre, framing a 120 degree wedge
        // ahead of the player.
        for (const float degrees : {210.0f, 330.0f})
            DrawLine(float(centreX), float(centreY), float(centreX) + 60 * std::cos(degrees * pi / 180),
                     float(centreY) + 60 * std::sin(degrees * pi / 180));
    } else {
        DrawOval(70, float(screenH - 130), 60, 60);
    }
    const float meX = localPlayer->GetX(), meZ = localPlayer->GetZ();
    // Without a camera the player's own position stands in for it.
    const float camX = gCamera ? EntityX(gCamera, 1) : meX, camZ = gCamera ? EntityZ(gCamera, 1) : meZ;
    const float reach = ScaleByPitch(30);
    const float view = GetBearing(camX, camZ, meX, meZ);
    // Something straight ahead has the same bearing as the view, which leaves -90 degrees and puts
    // it directly above the centre. At a distance of 200 that is 20 pixels up on the large radar
    // and 10 on the small one.
    auto place = [&](float x, float z, int& px, int& py) {
        const float distance = std::hypot(x - meX, z - meZ);
        const float angle = (view - GetBearing(meX, meZ, x, z) - 90) * 3.14159265f / 180;
        px = centreX + int(distance / scale * std::cos(angle));
        py = centreY + int(distance / scale * std::sin(angle));
    };
    SetAlpha(0.7f);
    TBallPtr ball;
    for (const TGameObjectPtr& object : *gGameObjects) {
        const auto player = std::dynamic_pointer_cast<TPlayer>(object);
        if (!player) {
            const auto candidate = std::dynamic_pointer_cast<TBall>(object);
            if (!ball && candidate && candidate->m_bActiveBall) ball = candidate;
            continue;
        }
        if (OffTheRadar(*this, *player)) continue;
        if (std::hypot(player->GetX() - meX, player->GetZ() - meZ) > reach) continue;
        const bool keeper = player->m_Person && player->m_Person->m_SelectionNo == 0;
        TRgb colour = TeamColour(*this, player->m_team);
        // Goalkeepers of both sides take kit colour 7 in place of their team's.
        if (keeper) GetKitColourRGB(7, colour.r, colour.g, colour.b);
        // He is put at the centre directly, since a bearing from a point to itself has no meaning.
        if (player == localPlayer) {
            DrawLocalMarker(*this, *player, centreX, centreY, colour);
            continue;
        }
        int px = 0, py = 0;
        place(player->GetX(), player->GetZ(), px, py);
        if (player->m_controller == 0)
            DrawLocalMarker(*this, *player, px, py, colour);
        else
            DrawMarker(px, py, dot, colour);
    }
    if (ball && std::hypot(ball->GetX() - meX, ball->GetZ() - meZ) < reach) {
        int px = 0, py = 0;
        place(ball->GetX(), ball->GetZ(), px, py);
        DrawBallMarker(px, py, dot);
    }
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    return 0;
}

// Type 8 shows the challenge board alone and skips the score card, clock and period.
int TMatchEngine::RenderScoreboard()
{
    const int width = gScreenWidth;
    if (MatchType(*this) == 8) {
        DrawChallengeBoard(*this, width);
        return 0;
    }
    // Drawn first so that the top bar and the clock lie over the score card.
    RenderScreenScore();
    const std::string line = ScoreLine(*this);
    SetDrawState(100, 250, 90, 0.5f, ALPHABLEND, 2);
    DrawRect(1, 6, float(width), float(TextHeight(line) + 10));
    SetColour(255, 255, 255);
    SetAlpha(1);
    DrawText(line, 10, 10);
    DrawCentred(PeriodLabel(*this), width / 2, 10);
    if (half == 3) DrawShootOutTally(*this, width, gScreenHeight);
    // The tally and the bar leave other settings behind, so full white is restored before the
    // clock is drawn.
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 2);
    DrawCentred(ClockText(*this), width - 50, 10);
    if (playernames == 3 && MatchType(*this) < 6) DrawNearestPlayers(*this, width);
    return 0;
}

int TMatchEngine::RenderScreenScore()
{
    if (MatchType(*this) >= 6) return 0;
    const TBallPtr ball = TBall::SelectActiveBall();
    // The card shows in play status 7 or 9 and starts to fade as soon as the active ball is ready
    // for the set piece. With no active ball, the status alone decides.
    const bool shown = (PlayStatus == 7 || PlayStatus == 9) && !(ball && ball->m_bSetPieceReady != 0);
    // Scaled by the time factor so the speed does not hang on the frame rate: at factor 1 a full
    // fade takes 20 frames.
    const float step = 0.05f * float(GetTimeFactor());
    gScoreCardFade = std::clamp(gScoreCardFade + (shown ? step : -step), 0.0f, 1.0f);
    // The flags are updated before the early return so that they also receive the final 0;
    // otherwise they would keep the last visible level.
    if (flagTeam1) flagTeam1->Update(gScoreCardFade);
    if (flagTeam2) flagTeam2->Update(gScoreCardFade);
    if (gScoreCardFade <= 0) return 0;
    const float fade = gScoreCardFade;
    const int width = gScreenWidth;
    int y1 = gScreenHeight / 3, y2 = y1;
    int w = imgShield1 ? ImageWidth(imgShield1) / 2 : 30, h = imgShield1 ? ImageHeight(imgShield1) / 2 : 40;
    SetDrawState(200, 200, 200, fade * 0.5f, ALPHABLEND, 3);
    // Each panel grows by 11 pixels per scorer line: with h = 40 and three scorers it is 60 + 33 =
    // 93 high. The panels stop 40 pixels short of the middle on each side, leaving room for the
    // competition picture.
    DrawRect(1, float(y1 - h / 2 + 5), float(width / 2 - 40), float(2 * h - 20 + 11 * int(lScorer1.size())));
    DrawRect(float(width / 2 + 40), float(y2 - h / 2 + 5), float(width / 2),
             float(2 * h - 20 + 11 * int(lScorer2.size())));
    if (imgComp) {
        const int logoX = width / 2 - ImageWidth(imgComp) / 2, logoY = y1 - h / 2 + 5;
        SetColour(255, 255, 255);
        SetAlpha(fade);
        DrawImage(imgComp, float(logoX), float(logoY));
        SetAlpha(fade * 0.5f);
        if (gCompShineImage) DrawImage(gCompShineImage, float(logoX), float(logoY));
    }
    SetDrawState(128, 128, 128, fade, ALPHABLEND, 3);
    // Half a text line is added so that the shield's middle falls on the middle of the club name
    // beside it.
    const int top = y1 - h / 2 + TextHeight("I") / 2;
    DrawShield(imgShield1, width / 2 - w - 50, top, w, h);
    if (imgShield2) {
        w = ImageWidth(imgShield2) / 2;
        h = ImageHeight(imgShield2) / 2;
        DrawShield(imgShield2, width / 2 + 50, top, w, h);
    }
    // The text starts 15 pixels outside the shield: on a screen 800 wide with w = 30, the left
    // shield covers 320 to 350 and the left text ends at 305.
    const int xl = width / 2 - 65 - w, xr = width / 2 + 65 + w;
    // Must run before the scorers, because it moves y1 and y2 down to their first line.
    DrawTeamLines(*this, xl, xr, y1, y2);
    DrawScorerLines(*this, xl, xr, y1, y2);
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    return 0;
}

// Shown only while the local player has kick power and controls the active ball; play status 8
// hides it.
int TMatchEngine::RenderPowerBar()
{
    if (!localPlayer || !localPlayer->m_Person || localPlayer->m_kickpower == 0 || PlayStatus == 8) return 0;
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball || ball->m_iControlledBy != localPlayer->m_Person->m_Id) return 0;
    const float power = localPlayer->m_kickpower;
    const int width = gScreenWidth, middle = gScreenHeight / 2;
    SetDrawState(0, 0, 0, 0.4f, ALPHABLEND, 1);
    // The negative height makes the box grow upwards from the base. 202 is two pixels per point of
    // power up to 100, plus a one-pixel border at each end.
    DrawRect(float(width - 41), float(middle + 1), 22, -202);
    // The bar goes from yellow to red as power rises: 40 gives green 150 and a bar 80 high, 100
    // gives green 0 and 200 high. Power above 100 would overrun the box and turn green negative.
    SetColour(255, int(250 - 2.5f * power), 0);
    SetAlpha(0.5f);
    DrawRect(float(width - 40), float(middle), 20, -2 * power);
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    return 0;
}

// Only device types 2 and 3 get a pointer. Sprinting wins over the input length, which picks the
// second picture above 0.5 and the first otherwise.
int TMatchEngine::RenderMouse()
{
    const std::shared_ptr<TJoyDevice> device = GetGlobalJoyDevice();
    if (!device || (device->DeviceType != 2 && device->DeviceType != 3)) return 0;
    const TImagePtr& image = device->b_sprinting ? imgMouseRun3
                             : device->inputvectorlength > 0.5f ? imgMouseRun2
                                                                : imgMouseRun1;
    if (image) DrawImage(image, float(MouseX()), float(MouseY()));
    return 0;
}
