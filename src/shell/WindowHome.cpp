// The program's start-up, main loop and shutdown.
#include "base/ProgramValues.h"
#include "shell/WindowHome.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>

#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "base/SettingsFiles.h"
#include "career/Currency.h"
#include "career/DailyChecks.h"
#include "career/FixtureFunctions.h"
#include "career/SimulatedMatch.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Screen.h"
#include "match/Match.h"
#include "platform/Clock.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Notify.h"
#include "platform/Random.h"
#include "platform/X11Window.h"
#include "players/TJoyDevice.h"
#include "screens/Leaderboard.h"
#include "screens/Startgame.h"
#include "shell/AssetLoaders.h"
#include "shell/DevTools.h"
#include "shell/Draw.h"
#include "shell/EventDispatch.h"
#include "shell/KRV_Setup.h"
#include "shell/StartUpWiring.h"
#include "shell/WebLinks.h"

// Carries the game from process start to exit. RunGame insists on a display, StartUp finds the
// program folder, the user folder and the settings, then opens the window, the sound and the start
// screen, and RunMainLoop repeats MainLoopPass until it returns false. The order of the steps
// matters, since later ones read what earlier ones left in program-wide values:
// Settings/Engine.ini is found relative to the working folder, SettingsIni() needs gUserFolder,
// and SetUpWageLists needs cTopWage. ShutDown releases the window and the sounds once the loop has
// ended.
TDateTime gLastFixtureDate{TDateTime::TLateNames{}};


namespace {

const char* const kEngineIni = "Settings/Engine.ini";

// Built on each call, because gUserFolder gets its value only during StartUp. The folder must
// already end in a slash; StartUp sees to that.
std::string SettingsIni() { return gUserFolder + "Settings/Settings.ini"; }

bool HoldsEngineIni(const std::string& folder) { return FileExists(folder + "/Settings/Engine.ini"); }

std::string TrimBlanks(const std::string& text)
{
    // Blanks inside the text stay: " a b " has first 1 and last 3, which gives three characters,
    // "a b". Text of blanks alone returns early, as substr would throw for a start of npos.
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The user folder cannot be used: the message names the cause.
[[noreturn]] void EndWithError1(const std::string& cause)
{
    // The cause goes to the log before the box is shown. The function ends the process, so callers
    // need no way on after it.
    std::string text = std::string("Error 1: ") + cause + ". Please go to " + kSupportForumUrl + " for assistance.";
    WriteLog(text, LOG_ERROR);
    Notify(text, true);
    std::exit(EXIT_FAILURE);
}

// Reads errno at the moment of the call, so it has to follow the failed operation directly;
// another system call in between may replace the cause.
std::string SystemError() { return std::strerror(errno); }

// Two stages, because StartUp loads fonts and images before it has chosen an audio driver, and the
// sounds only after that and after the window is open.
enum TStartUpAssets { ASSETS_FONTS_AND_IMAGES, ASSETS_SOUNDS };

// Every font, image and sound the start-up loads, in one place, through the shared asset loaders: a path
// holding the embedded-file prefix is read from the program itself, any other from the program folder; a
// file that is missing or cannot be read is logged and stays null.
void LoadStartUpAssets(TStartUpAssets stage)
{
    const std::string embedded(kEmbeddedPrefix);
    auto loadImage = [](const std::string& path) { return LoadMyImage(path); };
    auto loadFont = [](const std::string& path, int size) { return LoadMyFont(path, size, FONT_SMOOTH); };
    auto loadSound = [](const std::string& path, int flags) { return LoadMySound(path, flags); };

    if (stage == ASSETS_FONTS_AND_IMAGES) {
        // One typeface in three sizes; the position in this list is the index in gGameFonts.
        const int sizes[3] = {9, 16, 24};
        for (size_t font = 0; font < 3; ++font) gGameFonts[font] = loadFont(embedded + "Inc/trebucbd.ttf", sizes[font]);

        // Set ahead of the first image load of this stage, so that the images below are loaded
        // with this mask colour current.
        SetMaskColour(255, 0, 32);
        // The main background lives in Media/Backgrounds; the program carries its own for a folder without it.
        if (FileExists("Media/Backgrounds/bg_main.jpg"))
            gBackgroundMain = loadImage("Media/Backgrounds/bg_main.jpg");
        else
            gBackgroundMain = loadImage(embedded + "Inc/bg_main.jpg");
        gBackgroundStable = loadImage(embedded + "Inc/bg_stable.png");
        gColourPickImage = loadImage("Media/Interface/ColourPick.png");
        gColourPickPixmap = LoadMyPixmap("Media/Interface/ColourPick.png");
        // The order fixes the index of each picture in gTableIcons; a name moved here changes the
        // icon drawn for that index.
        const char* icons[5] = {"tbl_Inj.png", "tbl_Red.png", "tbl_Yel.png", "tbl_Int.png", "tbl_Star.png"};
        for (size_t icon = 0; icon < 5; ++icon)
            gTableIcons[icon] = loadImage(std::string("Skin/Graphics/Buttons/") + icons[icon]);
        gCompShineImage = loadImage("Media/Club/CompShine.png");
        gTacStarImage = loadImage("Media/Tactics/TacStar.png");
        return;
    }

    // The position of a name is its index in gInterfaceSounds and has to agree with the SOUND_
    // constants. A name too few would leave a null pointer at the end, which must not be joined to
    // a string; a name too many does not compile.
    static const char* const kSounds[kInterfaceSoundCount] = {
        "Click", "Open", "NewsPaper", "NewsPersonal", "NewsInjRecovery", "NewsAchievement", "CasinoAmbience",
        "BlackJackSweep", "RouletteSpin", "RouletteHit", "RouletteLand", "SlotsArm", "SlotsStop", "Cash"};
    for (int sound = 0; sound < kInterfaceSoundCount; ++sound) {
        // Only these two sounds are loaded to repeat; the others get no flags.
        bool loops = sound == SOUND_CASINOAMBIENCE || sound == SOUND_ROULETTESPIN;
        gInterfaceSounds[size_t(sound)] =
            loadSound(std::string("Skin/Sounds/") + kSounds[sound] + ".ogg", loops ? SOUND_LOOP : 0);
    }
    static const char* const kTracks[5] = {"mu_ExtremeExperience", "mu_ElectroTherapy", "mu_Streetwear",
                                           "mu_Inflorescence", "mu_Stellar11"};
    for (size_t track = 0; track < 5; ++track)
        gMusicTracks[track] = loadSound(embedded + "Inc/" + kTracks[track] + ".ogg", 0);
}

void ReadQuickMatchVolumes()
{
    // Without a quick match save the volumes keep the values they have. The shared connection gDB
    // is borrowed and closed again here, so that the new-game and load road finds it free.
    // UpdateMusic comes last, when both volumes are read.
    std::string path = gUserFolder + "Save/QuickMatch.db";
    if (!FileExists(path)) return;
    gDB.Open(path, 1);
    gMusicVolume = GetDbInt("opvolumemusic", "gameoptions", 1);
    gEffectsVolume = GetDbInt("opvolumefx", "gameoptions", 1);
    gDB.Close();
    UpdateMusic();
}

void DropGuiEvents()
{
    // Each call takes one event off the queue, and 0 means that it is empty, so the condition
    // alone does the work and the events are lost on purpose.
    while (PollGuiEvent() != 0) {
    }
}

} // namespace

bool EnterProgramFolder()
{
    if (CurrentDir().find("Code") != std::string::npos) ChangeDir("../");
    if (HoldsEngineIni(CurrentDir())) return true;
    // Started from elsewhere: the program file lies in the build's bin folder, beside or below the game.
    for (std::string folder = ExtractDir(ProgramFilePath()); !folder.empty(); folder = ExtractDir(folder)) {
        for (const std::string& candidate : {folder, folder + "/game"}) {
            if (HoldsEngineIni(candidate)) return ChangeDir(candidate);
        }
    }
    return false;
}

void PrepareUserFolders()
{
    // The clock counts from the program's start, so the seed takes the time of day as well.
    auto wallClock = std::chrono::system_clock::now().time_since_epoch();
    // Needs gStartMillis, which StartUp takes before it calls this function.
    SeedRnd(uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(wallClock).count()) +
            uint64_t(gStartMillis));
    JoyCount();
    // An existing folder has to count as success for CreateDir, or the second start of the game
    // would end here.
    if (!CreateDir(gUserFolder)) EndWithError1("Unable to create save folder " + gUserFolder + " (" + SystemError() + ")");
    // Parents stand before their subfolders, as in "Images", "Images/Clubs", "Images/Clubs/Kits";
    // keep that order when adding one.
    static const char* const kFolders[] = {
        "Images", "Images/Clubs", "Images/Clubs/Kits", "Images/Competitions", "Images/Confederations",
        "Images/Nations", "Images/Nations/Kits", "Images/People", "Images/Stadiums", "Images/Screenshots",
        "Images/Temp", "Replays", "Save", "Settings", "Tactics"};
    // Anything already present under the name is left as it is, so the user's own files survive
    // each start.
    for (const char* folder : kFolders)
        if (FileType(gUserFolder + folder) == FILETYPE_NONE) CreateDir(gUserFolder + folder);
    // Copied only when the user has no portrait yet, so his own picture is not overwritten. The
    // source path is relative and relies on EnterProgramFolder having run.
    if (!FileExists(gUserFolder + "Images/People/You.jpg") && FileExists("Media/Player/PersonIm.jpg"))
        CopyFile("Media/Player/PersonIm.jpg", gUserFolder + "Images/People/You.jpg");
    // Tested before the file itself, so that the message names the real cause instead of a failed
    // write.
    if (FileType(SettingsIni()) == FILETYPE_DIR) EndWithError1(SettingsIni() + " is a folder, not a settings file");
    if (!FileExists(SettingsIni())) {
        std::printf("Settings.ini doesn't exist. Writing new one. (1)\n");
        std::fflush(stdout);
        // Cleared so that the cause reported below cannot be left over from an earlier call.
        // Whether the write worked is judged by the file being there afterwards.
        errno = 0;
        WriteDefaultSettingsFile();
        if (!FileExists(SettingsIni()))
            EndWithError1("Unable to write the settings file " + SettingsIni() + " (" + SystemError() + ")");
    }
}

void SetUpWageLists()
{
    static const int kWages[] = {100,    250,    500,    750,    1000,   2000,   3000,   4000,   5000,
                                 7500,   10000,  15000,  20000,  25000,  30000,  35000,  40000,  45000,
                                 50000,  60000,  70000,  80000,  90000,  100000, 125000, 150000, 200000,
                                 250000, 300000, 350000, 400000, 450000, 500000, -1};
    static const int kBonuses[] = {10,   50,   100,  200,  300,  400,  500,  750,  1000, 1250,
                                   1500, 1750, 2000, 2500, 3000, 3500, 4000, 4500, 5000, -1};
    // Emptied first, so that a second call does not double the entries.
    gWageList.clear();
    gBonusList.clear();
    // Copies wages up to and including the first one above cTopWage, or up to the closing -1; that
    // last entry is taken off again below.
    for (int wage : kWages) {
        gWageList.push_back(std::to_string(wage));
        if (wage == -1 || float(wage) > cTopWage) break;
    }
    // With cTopWage 55000 the loop ends on 60000, which is removed; 50000 is then last and "55000"
    // is added. With 50000 the removal leaves 50000 itself and nothing is added. With 500000 it is
    // the -1 that goes.
    if (gWageList.back() == "-1" || float(std::stoi(gWageList.back())) != cTopWage) gWageList.pop_back();
    // The empty test comes first because back() must not be called on an empty list, which is what
    // remains when cTopWage is below the first wage.
    if (gWageList.empty() || float(std::stoi(gWageList.back())) != cTopWage)
        gWageList.push_back(std::to_string(int(cTopWage)));
    for (int bonus : kBonuses) gBonusList.push_back(std::to_string(bonus));
    // Takes off the closing -1, so the list ends at 5000; cTopWage has no influence on bonuses.
    gBonusList.pop_back();
}

void CheckWindowMaximised()
{
    // Reported once per change, so a window manager that keeps windows maximised causes one switch only.
    if (!AppMaximised()) return;
    // Flips between 0 and 1, and so relies on gFullScreen holding one of the two, the range
    // StartUp passes when it reads the setting.
    gFullScreen = 1 - gFullScreen;
    SetGraphicsMode(gFullScreen);
}

bool StartUp()
{
    AppTitle("Korvane 2010");
    gStartMillis = MilliSecs();
    gRunning = 1;

    // Has to come before the first use of kEngineIni and of the Media and Skin paths, which are
    // all relative.
    EnterProgramFolder();
    gUserFolder = TrimBlanks(LoadVariableStringQuiet(kEngineIni, "SaveLoc", true));
    // Fewer than four characters count as no folder given: "/a/" leads to the documents folder,
    // while "/srv" is accepted and becomes "/srv/". Both branches leave a closing slash, because
    // file names are appended to gUserFolder directly.
    if (gUserFolder.size() < 4) {
        std::string documents = DocumentsFolder();
        while (!documents.empty() && documents.back() == '/') documents.pop_back();
        gUserFolder = documents + "/Korvane 2010/";
    } else if (gUserFolder.back() != '/') {
        gUserFolder += '/';
    }
    PrepareUserFolders();

    // The level is kept in the user's settings file, so it can be read only after
    // PrepareUserFolders has made sure of that file.
    SetLogging(int(LoadVariable(SettingsIni(), "Debug", 0, 1)));
    WriteLog("Include Includes");
    WriteLog("Load Language file");
    LoadLocaleFile(std::string(kEmbeddedPrefix) + "Inc/KRV2010.blf");
    SetLocale(SettingsLanguage());
    WriteLog("Include DateTime");
    // PrepareUserFolders ends the program when it cannot provide the file, so this branch is
    // reached only if the file vanished since.
    if (!FileExists(SettingsIni())) {
        WriteLog("Settings.ini doesn't exist. Writing new one. (2)");
        WriteDefaultSettingsFile();
    }

    if (!RunSettingsWindow()) return false;

    // Read once more after the settings window has closed, so that a language saved there counts.
    // The window size, full screen and detail are likewise read further down, not before.
    gLanguage = SettingsLanguage();
    gFormationLabels.clear();
    for (const char* key : {"F", "AM", "M", "DM", "D", "sla_Left", "sla_Center", "sla_Right"})
        gFormationLabels.push_back(GetLocaleText(key));
    WriteLog("Include Consts");
    gOnlineHelpUrl = GetLocaleText("URL_OnlineHelp");

    // These three feed HttpGet and must be set before the start screen appears, whose update
    // button sends a request.
    cNetTimeOut = int(LoadVariable(kEngineIni, "cNetTimeOut", 1, 30));
    cPort = int(LoadVariable(kEngineIni, "cPort", 0, 65535));
    cProxy = LoadVariableStringQuiet(kEngineIni, "cProxy");
    LoadWebAddresses(kEngineIni);
    LoadLeaderboardSettings(kEngineIni);

    LoadStartUpAssets(ASSETS_FONTS_AND_IMAGES);

    cUpdatesPerSec = int(LoadVariable(kEngineIni, "cUpdatesPerSec", 10, 1000));
    cGameSpeed = LoadVariable(kEngineIni, "cGameSpeed", 10, 100);
    cMatchIn3D = int(LoadVariable(kEngineIni, "cMatchIn3D", 0, 1));
    listRunOnceComps.clear();
    cYellowCardFreq = LoadVariable(kEngineIni, "cYellowCardFreq", 100, 1000);
    LoadSimulatedMatchTuning(kEngineIni);
    cTimeSpend = LoadVariable(kEngineIni, "cTimeSpend", 10, 100);

    // The game date starts at noon of the first day; the fixture date is set to the same day by
    // its date alone.
    gGameDate.Set_DateTimeSerial(gStartYear, gStartMonth, gStartDay, 12, 0, 0);
    gLastFixtureDate.Set_DateSerial(gStartYear, gStartMonth, gStartDay);

    // Must stay ahead of SetUpWageLists, which ends the wage list at this value.
    cTopWage = LoadVariable(kEngineIni, "cTopWage", 50000, 500000);
    SetUpWageLists();
    WriteLog("Include KRV_Setup");

    gFullScreen = int(LoadVariable(SettingsIni(), "fullscreen", 0, 1));
    gDetail = int(LoadVariable(SettingsIni(), "detail", 0, 1));
    if (gDebug == 1) gOnlyCheckFixtures = int(LoadVariable(kEngineIni, "gOnlyCheckFixtures", 0, 1));
    cMaxLeagues = int(LoadVariable(kEngineIni, "cMaxLeagues", 1, 50));

    // Falls back to the silent driver so that the game starts without OpenAL. The log then names
    // the driver really in use, not the one asked for.
    if (SetAudioDriver("OpenAL")) {
        WriteLog("Using OpenAL");
    } else {
        SetAudioDriver("Silent");
        WriteLog("Using the " + AudioDriver() + " audio driver");
    }

    gScreenWidth = int(LoadVariable(SettingsIni(), "screenw", 800, 10000));
    gScreenHeight = int(LoadVariable(SettingsIni(), "screenh", 600, 10000));
    // No larger than the desktop (when its size is known).
    int desktopWidth = 0, desktopHeight = 0;
    if (GraphicsDriver() == GRAPHICS_OPENGL) DesktopSize(desktopWidth, desktopHeight);
    // A desktop size still at 0, or below 800 x 600, sets no limit. Each side is limited by
    // itself: 1600 x 1200 on a 1920 x 1080 desktop becomes 1600 x 1080.
    if (desktopWidth >= 800 && desktopHeight >= 600 && (gScreenWidth > desktopWidth || gScreenHeight > desktopHeight)) {
        WriteLog("Window size " + std::to_string(gScreenWidth) + " x " + std::to_string(gScreenHeight) +
                     " is larger than the desktop, limited to " + std::to_string(desktopWidth) + " x " +
                     std::to_string(desktopHeight),
                 LOG_ERROR);
        gScreenWidth = std::min(gScreenWidth, desktopWidth);
        gScreenHeight = std::min(gScreenHeight, desktopHeight);
    }

    // gDB is the one database connection; the new-game and load road opens it.
    SetGraphicsMode(gFullScreen);
    // The game's window holds its own connection now.
    X11ReleaseDisplay();
    TCurrency::SetUpCurrencies();
    ApplyGuiColours("919EF5", "FFFFFF", "000000", 0.75f, "FFFFFF");
    SetGuiResolution(gScreenWidth, gScreenHeight);
    // Centres an area of 800 x 600 in the window: 1920 x 1080 gives the offsets 560 and 240. The
    // size must be final by now, so this follows the desktop limit.
    gOffsetX = (gScreenWidth - 800) / 2;
    gOffsetY = (gScreenHeight - 600) / 2;
    HideMouse();

    gMusicChannel = AllocChannel();
    gInterfaceChannel = AllocChannel();
    gAmbienceChannel = AllocChannel();
    gGameSoundChannel = AllocChannel();
    LoadStartUpAssets(ASSETS_SOUNDS);
    // Follows the loading of the tracks and the music channel, since it can end in UpdateMusic.
    ReadQuickMatchVolumes();

    gGlobalJoyDevice = std::make_shared<TJoyDevice>();
    gCreditLines.clear();
    LoadCredits();
    SetUpRunOnceComps();
    // The day loop reads the tournament list every day: a missing file ends the program here, before a career.
    CheckIntCompsFile();
    EnableMinimiseBox();

    SetUpStartUpWiring();

    // Events left from the settings window must not reach the start screen built next.
    DropGuiEvents();
    DeleteAbandonedSaveFile();
    SetUpScreen_StartGame();
    // A start screen missing or damaged in the skin leaves no screen of the settings window behind: the
    // program shows nothing but its frame, and Escape ends it.
    if (vex_TScreenPtr start = vex_GUI::CurrentScreen();
        !start || start->GetName() != "startscreen" || start->gPanels.empty()) {
        WriteLog("The start screen could not be loaded from the skin: " + vex_GUI::SkinFolder() +
                     "/Screens/startscreen.xml (Escape ends the program)",
                 LOG_ERROR);
        vex_GUI::LeaveScreen();
    }
    DropGuiEvents();
    WriteLog("Start Main Loop");
    // Keys and clicks made while loading are dropped; otherwise an Escape pressed during that time
    // could end the program in the first pass.
    FlushKeys();
    FlushMouse();
    return true;
}

bool MainLoopPass()
{
    // Draws first, then collects system input and handles the events, so the effect of a click
    // shows in the next pass.
    RenderFrame(1);
    PollSystem();
    ProcessGUIEvents(nullptr);
    CheckWindowMaximised();
    // A close request only clears gRunning; the rest of the pass still runs and the return value
    // at the end stops the loop.
    if (AppTerminate()) gRunning = 0;
    if (gDebug == 1 && KeyDown(KEY_LCONTROL)) {
        if (KeyHit(70)) ResetMasterDatabase();
        if (KeyHit(65)) AutoStat();
    }
    // Escape pressed on the start screen ends the program, also when its screen or panels did not load.
    if (KeyHit(KEY_ESCAPE) && (CurrentScreenName() == "startscreen" || CurrentScreenName().empty())) return false;
    return gRunning != 0;
}

void RunMainLoop()
{
    while (MainLoopPass()) {
    }
}

void ShutDown()
{
    X11ReleaseDisplay();
    DeleteAbandonedSaveFile();
    ShowMouse();
    Delay(200);
    CloseGraphics();
    Delay(200);
    // Sounds and channels go before the audio layer does at exit.
    for (auto& channel : {&gMusicChannel, &gInterfaceChannel, &gAmbienceChannel, &gGameSoundChannel}) {
        StopChannel(*channel);
        channel->reset();
    }
    // Released after the channels, so that none of them is still playing a sound that goes away.
    for (auto& sound : gInterfaceSounds) sound.reset();
    for (auto& track : gMusicTracks) track.reset();
    WriteLog("End of program");
}

int RunGame()
{
    // Without a display there is no game to show: say so once and end, instead of running unseen.
    if (GraphicsDriver() != GRAPHICS_OPENGL || !X11DisplayReachable()) {
        // getenv returns null for an unset variable, which must not be passed to %s; the message
        // then shows an empty name.
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "Korvane 2010 needs a graphical display, and none could be opened (DISPLAY=%s).\n",
                     display ? display : "");
        return EXIT_FAILURE;
    }
    // Fatal start-up errors show in a window box as well as on standard error.
    SetNotifyWindows(true);
    // Leaving the settings window is a normal end, hence status 0; the main loop and ShutDown are
    // not entered.
    if (!StartUp()) return 0;
    RunMainLoop();
    ShutDown();
    return 0;
}

