// The program-wide values and their values at program start.
#include "base/ProgramValues.h"

// Gives storage and starting values to the globals that the rest of the program shares through the
// header. None of the numbers or texts is derived from another global here. The shared pointers
// start null and the lists empty, so they hold nothing usable until start-up has filled them.
int64_t gStartMillis = 0;
int gRunning = 1;
int gDebug = 0;
int gFullScreen = 0;
int gDetail = 1;
int gScreenWidth = 800;
int gScreenHeight = 600;
// Zero fits the 800 by 600 size above: (800 - 800) / 2 and (600 - 600) / 2. Another starting size
// needs other offsets.
int gOffsetX = 0;
int gOffsetY = 0;
std::string gLanguage = "en";

int gMusicVolume = 50;
int gEffectsVolume = 50;
std::shared_ptr<TChannel> gMusicChannel;
std::shared_ptr<TChannel> gInterfaceChannel;
std::shared_ptr<TChannel> gAmbienceChannel;
std::shared_ptr<TChannel> gGameSoundChannel;
std::array<std::shared_ptr<TSound>, 10> gMusicTracks;
std::array<std::shared_ptr<TSound>, kInterfaceSoundCount> gInterfaceSounds;
std::array<TImageFontPtr, 3> gGameFonts;

TImagePtr gColourPickImage;
TPixmapPtr gColourPickPixmap;
std::array<TImagePtr, 5> gTableIcons;
TImagePtr gCompShineImage;
TImagePtr gTacStarImage;

std::vector<std::string> gFormationLabels;
std::string gOnlineHelpUrl;
std::vector<std::string> gWageList;
std::vector<std::string> gBonusList;
std::shared_ptr<TJoyDevice> gGlobalJoyDevice;

int cNetTimeOut = 10;
int cPort = 0;
std::string cProxy;
int cUpdatesPerSec = 60;
double cGameSpeed = 60;
float cYellowCardFreq = 100;
float cTimeSpend = 25;
float cTopWage = 500000;
int gOnlyCheckFixtures = 0;
int cMaxLeagues = 20;

const char* const kSupportForumUrl = "https://forum.korvane2010.example";
