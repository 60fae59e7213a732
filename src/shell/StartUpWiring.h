// The start-up wiring of the screens: the gadget handles looked up once, the image buttons and canvases made
// in code, the fixed combo contents, texts and ranges, the pictures screens share and the key-name table,
// stage by stage in source order.
#pragma once
#include <array>
#include <vector>

#include "data/DateTime.h"
#include "platform/Draw2D.h"

// The ids behind the title bar's nation, division, club and player combos are the id texts of
// shell/PendingActions.h.
// The date the fixture screen shows.
extern TDateTime gFixtureScreenDate;
// The day of the next horse race; zero until the stable sets it.
extern TDateTime gRaceDate;

// Pictures of the achievements table: not yet achieved, achieved.
extern TImagePtr gAchievementNoImage;
extern TImagePtr gAchievementYesImage;
// The tactics board's pictures, in this order: pitch, tag, tag off, injured tag, ball, star, blob, control star.
enum TTacticsImage { TAC_PITCH, TAC_TAG, TAC_TAGOFF, TAC_TAGINJ, TAC_BALL, TAC_STAR, TAC_BLOB, TAC_CONTROLSTAR };
extern std::array<TImagePtr, 8> gTacticsImages;
// The training screen's health pictures: drugs, drink, energy drink.
extern std::array<TImagePtr, 3> gHealthImages;
// The relations screen's party pictures: boss, team, fans, sponsors, family, friends, girlfriend, media.
extern std::array<TImagePtr, 8> gRelationImages;

void SetUpStartUpWiring();
