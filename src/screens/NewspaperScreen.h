// The newspaper page: a front page drawn on a canvas, the sports paper with the report of the user's last
// match or a story paper of an incident or of the user's words about a party.
#pragma once
#include <memory>
#include <string>

#include "platform/Draw2D.h"

class TMatchReport;

// The page shown, null when none is open.
extern std::shared_ptr<TMatchReport> gNewspaperReport;
// The picture of the user's last match on the sports paper, null when there is none.
extern TImagePtr gNewspaperPicture;

// The empty text opens the sports paper; other text is a headline, or a headline, "/" and a story.
void SetUpScreen_Newspaper(const std::string& text);
// The page canvas's draw hook: sheets, masthead, headline, price and date, story columns, filler bars, picture.
int DrawNewspaperPage();
// Lets the page go: the report (its file and match picture), the picture, and the newspaper button.
void FreeNewspaper();
// The match picture, turned grey and saved back over its file unless the user's club is a big one (strength 90
// or more); null when it cannot be loaded.
TImagePtr LoadNewspaperPicture(const std::string& path);
