// Horse races: the engine of the stable screen's races, the scene of the track, the camera beside the
// leader, the crowd and hoof sounds, the finish, and the race number of the game day.
#pragma once
#include <memory>
#include <vector>

#include "data/DateTime.h"
#include "platform/Pixmap.h"
#include "platform/Scene3D.h"

class TChannel;
class TSound;

// The number of the current race of the game day (1 to 6, 7 once the sixth has run) and its game day.
extern int gRaceNo;
extern TDateTime gLastRaceDate;

class THorseEngine {
public:
    int racestatus = 0;  // 4 before the race, 2 racing, 10 paused, 5 finished, 6 quit asked, 0 leave
    TEntityPtr matchlight;
    std::vector<TEntityPtr> l_Trees;
    TEntityPtr board;
    TTexturePtr boardtex;
    TTexturePtr grass;
    TEntityPtr pitch;
    float PitchWidth = 0, PitchLength = 0;
    TEntityPtr horse;  // the template every runner copies; hidden
    int runners = 0;
    int place = 1;
    int finishpost = 10000;
    TEntityPtr railing;
    std::vector<TEntityPtr> l_Railings;
    TEntityPtr spr_finishpost;
    float cam_fov = 64;
    float cCameraLooseness = 0.1f;
    std::shared_ptr<TChannel> channelCrowd1;
    std::shared_ptr<TSound> soundCrowd1;
    std::shared_ptr<TSound> soundBugle;
    float crowdvol = 0;
    std::shared_ptr<TChannel> channelHorse[6];
    std::shared_ptr<TSound> soundHooves;
    float horsevol = 0;
    // The runners' texture template, read once.
    TPixmapPtr horsepixmap;

    THorseEngine();
    int FreeEngine();
    int SetUpEngine();
    int SetUpRace(int next);
    int UpdateRace();
    int RenderRace();
    int UpdateRaceStatus();
    int UpdateCamera();
    int PauseRace();
    int UnPauseRace();
    int CreateGameObjects();
    int GetWinningZ() const;
    int FinishRace();
    int RecountRunners();
    int DoSounds();
    static int UpdateRaceData(int add);
};

// The race engine while the stable screen is open; null otherwise.
extern std::shared_ptr<THorseEngine> gRaceEngine;
