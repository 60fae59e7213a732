// Functions of screens still to come that the shell already calls: each answers as its screen would when
// it has nothing to show, and writes one log line the first time it is called.
#pragma once

// Canvas draw hooks: portraits and pictures of the career screens.
int DrawGlobeStadiumImage();
int DrawClubImage();
int DrawManagerImage();
int DrawPlayerImage();
int DrawOptionColour();
int DrawTacticsDisplay();
int DrawTrainingImage1();
int DrawTrainingImage2();
int DrawTrainingImage3();
int DrawRelationImage1();
int DrawRelationImage2();
int DrawRelationImage3();
int DrawRelationImage4();
int DrawRelationImage5();
int DrawRelationImage6();
int DrawRelationImage7();
int DrawRelationImage8();

// The help pages; the canvas of the help pop-up draws the current page.
class THelpPage {
public:
    static int DrawHelp();
};

// The key names of the match controls, filled once at start-up in the language of the start.
void SetUpKeyNames();

// Shell services the club screens call, until the shell's own arrive: the menu bar's refresh, and the
// picker of the player to control (0, the whole team).
class TClub;
int UpdateMenuBar();
int ChooseControlPlayer(const TClub& club);
