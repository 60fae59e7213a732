// Horse races: the track scene, one fixed step of the race, the camera, the sounds and the finish.
#include "leisure/RaceEngine.h"

#include <algorithm>

#include "base/FrameClock.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/Panel.h"
#include "leisure/Stable.h"
#include "leisure/TGameHorse.h"
#include "leisure/THorse.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "match/TGameObject.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"

// Runs the day's horse races, from building the track to storing the result. SetUpEngine creates
// the scene and calls SetUpRace, which picks the runners or declares the day's racing over;
// CreateGameObjects then puts the horses in lanes and starts the run. In each step UpdateRace
// checks for pause and finish before it moves the horses, the camera and the sounds. racestatus
// decides whether a step does anything, and place compared with runners decides when the race
// ends. The race number and its date are globals, so they outlive the engine object.
int gRaceNo = 1;
TDateTime gLastRaceDate{TDateTime::TLateNames{}};
std::shared_ptr<THorseEngine> gRaceEngine;

namespace {

// A gadget that does not exist is skipped, so callers need not test their handles.
void ShowOrHide(const vex_TGadgetPtr& gadget, bool show)
{
    if (!gadget) return;
    if (show) gadget->Show();
    else gadget->Hide();
}

// Takes the handle by reference so that the owner's own pointer is emptied; a second call on it
// then does nothing.
void Free(TEntityPtr& entity)
{
    if (entity) FreeEntity(entity);
    entity.reset();
}

} // namespace

// Only the crowd channel is allocated here, and the bugle shares it. The hoof channels are
// allocated in SetUpEngine.
THorseEngine::THorseEngine()
{
    cCameraLooseness = LoadVariable("Settings/Engine.ini", "cCameraLooseness", 0.1f, 1.0f);
    channelCrowd1 = AllocChannel();
    soundCrowd1 = LoadMySound("Media/Sounds/Match/Crowdloop1.ogg", 1);
    soundBugle = LoadMySound("Media/Sounds/Racing/Bugle.ogg", 0);
    soundHooves = LoadMySound("Media/Sounds/Racing/Hooves.ogg", 1);
}

// Undoes SetUpEngine. The camera is only hidden, since SetUpEngine shows it again, while the
// entities of the track are freed and the lists emptied, because SetUpEngine appends to them.
int THorseEngine::FreeEngine()
{
    WriteLog("FreeEngine");
    HideEntity(gCamera);
    if (boardtex) FreeTexture(boardtex);
    boardtex.reset();
    if (grass) FreeTexture(grass);
    grass.reset();
    // The list holds pointers to the members; a list of the handles themselves would hold copies
    // and leave the members set.
    for (TEntityPtr* entity : {&board, &horse, &pitch, &matchlight, &railing, &spr_finishpost}) Free(*entity);
    for (TEntityPtr& entity : l_Railings) Free(entity);
    for (TEntityPtr& entity : l_Trees) Free(entity);
    l_Railings.clear();
    l_Trees.clear();
    horsepixmap.reset();
    if (gGameObjects) TGameObject::FreeObjectsAll();
    // Bets whose race was never run go back to cash.
    THorse::FreeHorseList();
    StopChannel(channelCrowd1);
    for (auto& channel : channelHorse) StopChannel(channel);
    racestatus = 0;
    return 0;
}

int THorseEngine::SetUpEngine()
{
    WriteLog("SetUpEngine");
    ShowEntity(gCamera);
    CameraRange(gCamera, 1, 10000);
    CameraClsColour(gCamera, 110, 170, 250);

    horse = LoadMyAnimMesh("Media/Horse/Horse.b3d");
    HideEntity(horse);
    horsepixmap = LoadMyPixmap("Media/Horse/HorseTex2.png");

    pitch = CreateCube();
    PitchWidth = PitchLength = 20000;
    ScaleMesh(pitch, PitchWidth, 0, PitchLength);
    UpdateNormals(pitch);
    PositionEntity(pitch, 0, 0, 0);
    EntityType(pitch, 6);
    EntityFX(pitch, FX_FULLBRIGHT | FX_FLAT);
    grass = LoadMyTexture("Media/Pitch/Pitch_Grass.png", TEXTURE_COLOUR | TEXTURE_MIPMAPPED);
    if (grass) {
        ScaleTexture(grass, 500 / PitchWidth, 650 / PitchLength);
        EntityTexture(pitch, grass);
    }

    railing = LoadMyMesh("Media/Horse/Railing.b3d");
    if (railing) {
        // The mesh itself is turned before it is measured, so MeshDepth below gives its length
        // along the track.
        RotateMesh(railing, 0, 90, 0);
        HideEntity(railing);
    }
    // One depth is the spacing along z, so the copies join end to end. With i from 1 to 100 each
    // of the two rows runs from -9 to 90 depths.
    const float h = railing ? MeshHeight(railing) : 0, d = railing ? MeshDepth(railing) : 0;
    for (int i = 1; i <= 100; ++i) {
        if (railing) {
            for (float x : {-700.0f, 200.0f}) {
                TEntityPtr copy = CopyEntity(railing);
                ShowEntity(copy);
                PositionEntity(copy, x, h / 2, float(i - 10) * d);
                l_Railings.push_back(copy);
            }
        }
        // Copies of the first tree share its picture and are drawn in one batch.
        TEntityPtr tree = l_Trees.empty() ? LoadMySprite("Media/Horse/Tree1.png", TEXTURE_MASKED) : CopyEntity(l_Trees.front());
        // Both numbers are drawn before the test for a missing picture, so each turn uses two of
        // them either way. z falls between -2200 and 14900, x between -4001 and -6000.
        const int r1 = Rand(1, 2000), r2 = Rand(1, 16);
        if (!tree) continue;
        ScaleEntity(tree, 256, 256, 1);
        RotateEntity(tree, 0, 90, 0);
        SpriteViewMode(tree, 2);
        PositionEntity(tree, float(-4000 - r1), 200, float((i + r2) * 150 - 2500));
        EntityRadius(tree, 256);
        l_Trees.push_back(tree);
    }

    matchlight = CreateLight(1);
    LightColour(matchlight, 255, 255, 255);
    PositionEntity(matchlight, -1000, 800, 500);
    PointEntity(matchlight, pitch);

    board = CreateCube();
    ScaleEntity(board, 10, 80, 800);
    PositionEntity(board, -1600, 60, 9000);
    boardtex = LoadMyTexture("Media/Horse/RaceBoard.png", TEXTURE_COLOUR | TEXTURE_MIPMAPPED);
    if (boardtex) EntityTexture(board, boardtex);
    EntityFX(board, FX_FULLBRIGHT);

    spr_finishpost = LoadMySprite("Media/Horse/RaceFinishPost.png", TEXTURE_ALPHA);
    if (spr_finishpost) {
        ScaleEntity(spr_finishpost, 150, 150, 1);
        RotateEntity(spr_finishpost, 0, 90, 0);
        PositionEntity(spr_finishpost, -1200, 125, 10000);
        SpriteViewMode(spr_finishpost, 2);
        EntityRadius(spr_finishpost, 1);
    }

    for (auto& channel : channelHorse) {
        channel = AllocChannel();
        // Different playback rates keep the channels, which share one hoof sound, from running in
        // step.
        SetChannelRate(channel, float(Rnd(0.8, 1.2)));
    }
    SetUpRace(0);
    return 0;
}

// A nonzero next moves on to the following race, 0 keeps the number. A new game day overrides both
// and starts again at race 1.
int THorseEngine::SetUpRace(int next)
{
    WriteLog("SetUpRace: " + std::to_string(next));
    PositionEntity(gCamera, 700, 500, 1000);
    if (next != 0) ++gRaceNo;
    racestatus = 4;
    place = 1;
    runners = Rand(6, 15);
    ShowOrHide(gh_stablenavpanel_btn_stableplay, true);
    ShowOrHide(gh_stableracepanel, true);
    // Tested before the limit of six, so a number left at 7 yesterday goes back to 1. The volume
    // is raised because FinishRace leaves this channel at 0.
    if (TDateTime::Diff("D", gLastRaceDate, gGameDate) != 0) {
        gRaceNo = 1;
        gLastRaceDate.Set_DateSerial(gGameDate.Year, gGameDate.Month, gGameDate.Day);
        SetChannelVolume(channelCrowd1, 1);
        PlaySound(soundBugle, channelCrowd1);
    } else if (gRaceNo > 6) {
        ShowOrHide(gh_stablenavpanel_btn_stableplay, false);
        ShowOrHide(gh_stableracepanel, false);
        // With 0 runners, place 1 already counts as past the last runner; status 5 keeps
        // UpdateRaceStatus from finishing a race that never ran.
        racestatus = 5;
        runners = 0;
        ShowMessage("CMESSAGE_STABLE_NORACES");
    }
    if (runners > 0) {
        THorse::SelectRunners(1, runners);
        // No race is run without runners (a seed list without names gives no horses).
        if (THorse::CountRacing() == 0) {
            WriteLog("SetUpRace: no horse can run, so there is no race", LOG_ERROR);
            ShowOrHide(gh_stablenavpanel_btn_stableplay, false);
            ShowOrHide(gh_stableracepanel, false);
            racestatus = 5;
            runners = 0;
        }
    }
    if (runners > 0) {
        THorse::SetStakes();
        THorse::SelectSellers(0);
        THorse::SelectOwned(0);
    } else {
        THorse::SelectSellers(1);
        THorse::SelectOwned(0);
    }
    UpdateStables(0);
    UpdateRaceData(0);
    return 0;
}

// The status comes first, so a pause or finish found there already stops this step. The horses
// move before the camera, which then follows the leader's new position.
int THorseEngine::UpdateRace()
{
    TLine::ClearAll();
    UpdateRaceStatus();
    if (racestatus != 2) return 0;
    TGameObject::UpdateAll();
    UpdateCamera();
    DoSounds();
    return 0;
}

int THorseEngine::RenderRace()
{
    TLine::DrawAll();
    return 0;
}

int THorseEngine::UpdateRaceStatus()
{
    if (gDebug == 1) {
        if (KeyDown('P')) WriteLog("UpdateRaceStatus: P held, race status " + std::to_string(racestatus));
        if (KeyDown(KEY_TAB)) {
            WriteLog("UpdateRaceStatus: Tab held, quitting");
            gRunning = 0;
        }
    }
    if (KeyHit(KEY_ESCAPE)) PauseRace();
    // With 8 runners the race is over once place reaches 9.
    if (racestatus != 5 && place > runners) FinishRace();
    return 0;
}

// Covers a fraction k of the remaining distance in each step, so the camera glides after the
// leader. With a looseness of 0.1 and a time factor of 1, a camera at z 1000 and a leader at 2000
// give 1100.
int THorseEngine::UpdateCamera()
{
    const float k = float(cCameraLooseness * GetTimeFactor());
    const float x = EntityX(gCamera, 1), y = EntityY(gCamera, 1), z = EntityZ(gCamera, 1);
    const float nx = x + (700 - x) * k, ny = y + (500 - y) * k, nz = z + (float(GetWinningZ()) - z) * k;
    RotateEntity(gCamera, 22, 90, 0);
    PositionEntity(gCamera, nx, ny, nz);
    SetCameraFov(gCamera, cam_fov);
    return 0;
}

int THorseEngine::PauseRace()
{
    FlushKeys();
    racestatus = racestatus == 10 ? 2 : 10;
    return 0;
}

int THorseEngine::UnPauseRace()
{
    FlushKeys();
    racestatus = 2;
    UpdateGameTime();
    // Step time saved up before the start is dropped, so the race does not begin by catching up on
    // it.
    gStepAccumulatorMs = 0;
    return 0;
}

int THorseEngine::CreateGameObjects()
{
    crowdvol = 0;
    SetChannelVolume(channelCrowd1, 0);
    WriteLog("CreateGameObjects");
    THorse::SortList(5, false);
    int lane = 1;
    // Walks a copy of the list, so a change to gHorseList during CreateGameHorse cannot break the
    // loop. lane rises only for horses that race, which numbers the lanes without gaps in sorted
    // order.
    if (gHorseList)
        for (const THorsePtr& each : std::list<THorsePtr>(*gHorseList))
            if (each->m_Racing == 1 && lane <= kMaxRunners) each->CreateGameHorse(lane++);
    UpdateCamera();
    UnPauseRace();
    return 0;
}

// The z of the foremost nose: the horse's centre plus half the depth of the template mesh, never
// below 0 or beyond the post. A centre at 9950 with a half depth of 60 gives 10010, returned as
// 10000.
int THorseEngine::GetWinningZ() const
{
    if (!gGameObjects) return 0;
    const float half = horse ? MeshDepth(horse) / 2 : 0;
    float best = 0;
    for (const TGameObjectPtr& object : *gGameObjects)
        if (dynamic_cast<const TGameHorse*>(object.get())) best = std::max(best, EntityZ(object->mesh, 1) + half);
    return int(std::min(best, float(finishpost)));
}

int THorseEngine::FinishRace()
{
    WriteLog("FinishRace");
    // place stays above runners until the next SetUpRace, so this status is what keeps the finish
    // from running again in the next step.
    racestatus = 5;
    SetChannelVolume(channelCrowd1, 0);
    for (auto& channel : channelHorse) SetChannelVolume(channel, 0);
    // Must come before FreeObjectsAll, while the game horses still exist.
    TGameHorse::UpdateHorseDataAll();
    TGameObject::FreeObjectsAll();
    UpdateStables(1);
    UpdateRaceData(1);
    return 0;
}

// Keeps runners equal to the horses that really race; if it were too high, place could not pass it
// and the race would not end.
int THorseEngine::RecountRunners()
{
    WriteLog("RecountRunners");
    runners = THorse::CountRacing();
    WriteLog("Runners=" + std::to_string(runners));
    return 0;
}

int THorseEngine::DoSounds()
{
    if (racestatus == 5) return 0;
    const float tf = float(GetTimeFactor());
    if (!ChannelPlaying(channelCrowd1)) PlaySound(soundCrowd1, channelCrowd1);
    // Turns false as soon as the first nose reaches the post, even though other horses are still
    // running.
    const bool running = GetWinningZ() < finishpost;
    // At a time factor of 1 the crowd needs 1000 steps to swell from silence to full volume, but
    // only 200 to die away.
    crowdvol += running ? 0.001f * tf : -0.005f * tf;
    crowdvol = std::clamp(crowdvol, 0.0f, 1.0f);
    SetChannelVolume(channelCrowd1, crowdvol);
    if (running) {
        if (horsevol < 1) horsevol += 0.02f * tf;
    } else if (horsevol > 0) {
        horsevol -= 0.01f * tf;
    }
    horsevol = std::clamp(horsevol, 0.0f, 1.0f);
    for (auto& channel : channelHorse) {
        // An idle channel starts with a chance of 1 in 20 per step, which spreads the hoof beats
        // over time.
        if (!ChannelPlaying(channel) && Rand(1, 20) == 1) PlaySound(soundHooves, channel);
        SetChannelVolume(channel, horsevol);
    }
    return 0;
}

// SetUpRace stores the current number with add 0, FinishRace the next one with add 1. After the
// sixth race 7 is stored, which SetUpRace takes as the end of the day's racing.
int THorseEngine::UpdateRaceData(int add)
{
    WriteLog("UpdateRaceData:" + std::to_string(add));
    SetDbInt("racedata", "raceno", gRaceNo + add, 1);
    SetDbInt("racedata", "year", gGameDate.Year, 1);
    SetDbInt("racedata", "month", gGameDate.Month, 1);
    SetDbInt("racedata", "day", gGameDate.Day, 1);
    return 0;
}
