// The program-wide values: display and language choices, the start-up tuning of Settings/Engine.ini, the
// sound channels, sounds, music, fonts and shared pictures, the shared controller. Start-up
// (shell/WindowHome.cpp) sets them.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Draw2D.h"

class TJoyDevice;

// The clock (MilliSecs) when the program started: the base of the frame clock and of time-outs.
extern int64_t gStartMillis;
// The main loop runs while this is not 0.
extern int gRunning;
// Settings.ini choices: developer aids (debug), full screen, high detail, the window's size and the language.
extern int gDebug;
extern int gFullScreen;
extern int gDetail;
extern int gScreenWidth;
extern int gScreenHeight;
// How far layouts made for 800 by 600 move to stay centred: (width - 800) / 2, (height - 600) / 2.
extern int gOffsetX;
extern int gOffsetY;
// The Settings.ini language code naming the per-language folders under Languages/.
extern std::string gLanguage;

// Volume options 0..100.
extern int gMusicVolume;
extern int gEffectsVolume;
// Music; interface sounds; the casino's ambience loop; casino, stable and message-box sounds.
extern std::shared_ptr<TChannel> gMusicChannel;
extern std::shared_ptr<TChannel> gInterfaceChannel;
extern std::shared_ptr<TChannel> gAmbienceChannel;
extern std::shared_ptr<TChannel> gGameSoundChannel;
// Slots 0..4 hold the five embedded tracks; 5..9 stay empty.
extern std::array<std::shared_ptr<TSound>, 10> gMusicTracks;

// The fourteen interface and game sounds, in their loading order.
enum TInterfaceSound {
    SOUND_CLICK, SOUND_OPEN, SOUND_NEWSPAPER, SOUND_NEWSPERSONAL, SOUND_NEWSINJRECOVERY, SOUND_NEWSACHIEVEMENT,
    SOUND_CASINOAMBIENCE, SOUND_BLACKJACKSWEEP, SOUND_ROULETTESPIN, SOUND_ROULETTEHIT, SOUND_ROULETTELAND,
    SOUND_SLOTSARM, SOUND_SLOTSSTOP, SOUND_CASH, kInterfaceSoundCount
};
extern std::array<std::shared_ptr<TSound>, kInterfaceSoundCount> gInterfaceSounds;

// Game fonts 1, 2 and 3: Inc/trebucbd.ttf at 9, 16 and 24 points.
extern std::array<TImageFontPtr, 3> gGameFonts;

// Pictures the screens share: the colour picker (to draw, and as a pixmap to read colours from), the squad
// tables' icons (injured, red card, yellow card, international, star) and the match overlay's shine.
extern TImagePtr gColourPickImage;
extern TPixmapPtr gColourPickPixmap;
enum { TABLEICON_INJURED, TABLEICON_RED, TABLEICON_YELLOW, TABLEICON_INTERNATIONAL, TABLEICON_STAR };
extern std::array<TImagePtr, 5> gTableIcons;
extern TImagePtr gCompShineImage;
// The marker of the user's player on the match radar.
extern TImagePtr gTacStarImage;

// Localised line labels of the formations: "F", "AM", "M", "DM", "D", "sla_Left", "sla_Center",
// "sla_Right", in this order; and the online help's address ("URL_OnlineHelp").
extern std::vector<std::string> gFormationLabels;
extern std::string gOnlineHelpUrl;

// Wage and bonus choices of the contract screen.
extern std::vector<std::string> gWageList;
extern std::vector<std::string> gBonusList;

// The shared controller outside matches.
extern std::shared_ptr<TJoyDevice> gGlobalJoyDevice;

// Start-up tuning of Settings/Engine.ini.
extern int cNetTimeOut;
extern int cPort;
extern std::string cProxy;
extern int cUpdatesPerSec;
extern double cGameSpeed;
extern float cYellowCardFreq;
extern float cTimeSpend;
extern float cTopWage;
extern int gOnlyCheckFixtures;
extern int cMaxLeagues;

// The web address in the "Error 1" text.
extern const char* const kSupportForumUrl;
