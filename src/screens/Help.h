// The help pages: each screen's help file laid out into fixed pages with headings, underlines, colours and
// button pictures, shown in a modal window over the screen.
#pragma once
#include <string>
#include <vector>

// Marks in a help paragraph end with "/": "c/" centred, "u/" underlined, "pagebreak/" ends the page,
// "blank/" an empty line, colour words ("red/" ...) and button names ("btn_Home/" ...) a picture before the text.
class THelpPage {
public:
    static std::vector<std::string> gHelpLines;
    static int gHelpLinesPerPage;
    static int gHelpFont;
    static int gHelpPageCount;
    static int gHelpPage;

    // Lays out the help file of the screen showing; 0 when it cannot be opened.
    static int LoadHelp();
    // Wraps one paragraph into page lines.
    static void AddToPage(const std::string& paragraph);
    // The help canvas's draw hook: the page shown.
    static int DrawHelp();
    static void PagePrevious();
    static void PageNext();
    static void UpdateHelpButtons();
};

// The modal help window of the screen showing; Ok or Escape closes it.
int ShowHelp();
// The language folder help files are read from: the Settings.ini language when the game knows it, else "en".
std::string HelpLanguage();
