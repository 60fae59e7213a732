// Building one match: the engine's parameters, the overlay pictures, the pitch with its lines, goals, nets and
// indoor walls, the weather and the pitch surface, the sounds, both sides with their kits and badges or
// flags, the stadium, boards and crowd, the players, the local player, the path grid and the collision rules.
#include "match/MatchEngine.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/CareerOptions.h"
#include "base/KitColours.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/FixtureFunctions.h"
#include "career/MatchReport.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/ClubQueries.h"
#include "data/FixtureData.h"
#include "data/Kit.h"
#include "data/Person.h"
#include "data/PersonGeneration.h"
#include "data/SQLFunctions.h"
#include "data/SquadNumbers.h"
#include "data/TempTables.h"
#include "match/Match.h"
#include "match/ReplayFile.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "match/TWeather.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Notify.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"
#include "players/AStar.h"
#include "players/TPlayer.h"
#include "screens/QuickMatch.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"

namespace {

// Builds all that one match needs and keeps it in the engine object. SetUpEngine takes the fixture
// or the replay's header, then makes the pitch, weather, sounds and both clubs in that order,
// since the weather textures the ground the pitch made and the second side can be checked against
// the first. LoadSquads turns the squads into players, at once for a replay and otherwise by a
// later call, and ends in FinishSquads, which adds what needs the clubs' colours. The lines set in
// SetUpPitch place the goals, flags, boards and path grid.
const char* kEngineIni = "Settings/Engine.ini";
// The shared effect flags of the 3D view and the shared texture flags.
constexpr int kSharedFX = 5;
constexpr int kSharedTextureFlags = 9;

// The shipped pitch, for a missing or non-positive key: 70 by 100 gives 1400 by 2000 units, 14 a yard.
constexpr float kShippedPitchWidth = 70;
constexpr float kShippedPitchLength = 100;
// The row calls in SetUpStadium cover the indexes 0 to 28, so this count and those ranges have to
// change together.
constexpr int kBoards = 29;

// Yards in this engine's world units (the engine being set up need not be the running one yet).
float Yards(const TMatchEngine& engine, float yards) { return yards * engine.pitchscale; }

// Without a fixture the type is 0, which takes the ordinary outdoor branches below.
int MatchType(const TMatchEngine& engine) { return engine.fixture ? engine.fixture->m_MatchType : 0; }

// Zero counts as missing because the lines, the boxes and the path cells are all worked out from
// these sizes; a zero would fold the pitch into a line.
float PitchKey(const char* key, float shipped)
{
    const float value = LoadVariable(kEngineIni, key, 0, 10000);
    if (value > 0) return value;
    WriteLog(std::string("SetUpPitch: ") + key + " missing or not positive in Settings/Engine.ini, using " +
                 std::to_string(int(shipped)),
             LOG_ERROR);
    return shipped;
}

// The quiet reader's text of a key, or "" with a log line, so that piece is left out.
std::string QuietKey(const char* key)
{
    const std::string value = LoadVariableStringQuiet(kEngineIni, key, true);
    if (value.empty()) WriteLog(std::string("Settings/Engine.ini has no ") + key + ": left out", LOG_ERROR);
    return value;
}

// A model that failed to load is a null entity; this and the two helpers like it pass over it, so
// the set-up goes on without that piece.
void Place(const TEntityPtr& entity, float x, float y, float z)
{
    if (entity) PositionEntity(entity, x, y, z);
}

void Name(const TEntityPtr& entity, const char* name)
{
    if (entity) NameEntity(entity, name);
}

// Packs red, green and blue from the high byte down, each scaled and cut to a whole number: 255 at
// scale 0.6 gives 153. The scale should not go above 1, or a channel could pass 255 and run into
// the one beside it.
uint32_t KitRGB(int colour, float scale = 1)
{
    int r = 0, g = 0, b = 0;
    GetKitColourRGB(colour, r, g, b);
    return uint32_t(int(float(r) * scale)) << 16 | uint32_t(int(float(g) * scale)) << 8 | uint32_t(int(float(b) * scale));
}

void ColourEntity(const TEntityPtr& entity, uint32_t rgb)
{
    if (entity) EntityColour(entity, float((rgb >> 16) & 255), float((rgb >> 8) & 255), float(rgb & 255));
}

// Every picture the boards can show: the PNG files of both board folders, listed once and sorted.
std::vector<std::vector<std::string>> BoardPictures()
{
    // The result has two entries in this order even when a folder is empty; SetUpStadium picks
    // between them by index 0 or 1.
    std::vector<std::vector<std::string>> folders;
    for (const char* folder : {"Media/Stadiums/MyHoardings/", "Media/Stadiums/Ads/"}) {
        std::vector<std::string> files;
        for (const std::string& name : ReadDir(folder)) {
            const size_t dot = name.rfind('.');
            // The ending is compared as written, so a name ending in "PNG" is passed over.
            if (dot != std::string::npos && name.substr(dot + 1) == "png" && FileExists(folder + name))
                files.push_back(folder + name);
        }
        // Sorted so that the list does not depend on the order in which the system names the
        // files.
        std::sort(files.begin(), files.end());
        folders.push_back(files);
    }
    return folders;
}

// A board picture's texture, made once while its file stays the same: the boards only wear it, so every
// board and every match showing that picture share one.
TTexturePtr BoardTexture(const std::string& path)
{
    struct TKept {
        std::string bytes;
        TTexturePtr texture;
    };
    // Lives as long as the program, so textures carry over from match to match. The file's bytes
    // are kept beside the texture and compared on each request, so a picture replaced under the
    // same name is loaded anew.
    static std::unordered_map<std::string, TKept> kept;
    const auto found = kept.find(path);
    if (found != kept.end()) {
        std::string bytes;
        if (ReadFileBytes(ResolvePath(found->second.texture->m_File), bytes) && bytes == found->second.bytes)
            return found->second.texture;
        // Drops only the map's own hold; boards still wearing the old texture keep it alive
        // through their shared pointers.
        kept.erase(found);
    }
    TTexturePtr texture = LoadMyTexture(path, kSharedTextureFlags);
    std::string bytes;
    // A texture whose file cannot be read back is still returned but not kept, since there would
    // be nothing to compare it with; the next request loads it again.
    if (texture && ReadFileBytes(ResolvePath(texture->m_File), bytes)) kept[path] = {std::move(bytes), texture};
    return texture;
}

// The persons of a training side or a challenge side that stay out, by selection number.
bool LeftOut(int matchType, int challenge, int team, bool userKeepsThisSide, bool isUser, int selection)
{
    // Of the numbers 0 to 10, type 6 leaves 0, 2, 3, 5, 7 and 9 in play, six a side. The side
    // where the user keeps goal drops 5, 7 and 9 as well and is left with 0, 2 and 3.
    if (matchType == 6) {
        if (selection == 1 || selection == 4 || selection == 6 || selection == 8 || selection == 10) return true;
        return userKeepsThisSide && (selection == 5 || selection == 7 || selection == 9);
    }
    // Only the side where the user keeps goal is cut here, again to 0, 2 and 3; the other side
    // stays whole.
    if (matchType == 7) return userKeepsThisSide && (selection == 1 || (selection >= 4 && selection <= 10));
    if (matchType != 8 || challenge == 1) return false;
    // Challenges 3 and 5 keep the user and number 0 of either side. In 4 and 6 the first side is
    // the user alone and the second keeps 0 to 4. The remaining challenges keep just the user,
    // except 1, which leaves nobody out.
    if (challenge == 3 || challenge == 5) return !isUser && selection != 0;
    if (challenge == 4 || challenge == 6) return team == 1 ? !isUser : selection > 4;
    return !isUser;
}

} // namespace

int TMatchEngine::SetUpEngine(TFixture* matchFixture, int matchTeamMode, int matchQuickMatch,
                              std::shared_ptr<TReplay> replay, int challengeType)
{
    const long memoryBefore = MatchMemoryInUseKb();
    fixture = matchFixture;
    teammode = matchTeamMode;
    quickmatch = matchQuickMatch;
    replayfile = replay;
    challenge_type = challengeType;
    gMatchMillisecs = 0;
    gLastCountedKickTime = 0;
    if (!fixture) return 0;
    // The score is added to the end of the text already there, and the difficulty shifts the speed
    // below in the same way, so this method is meant to run once on an engine object.
    strHiScore += std::to_string(GetDbInt("highscore", "challengescores", challenge_type));
    if (gDifficulty == 1) cMinTopSpeed += 0.5f;
    if (gDifficulty == 3) cMinTopSpeed -= 0.5f;
    // The upper speed is settled first because it bounds the lower one. With at least 2 here, the
    // next line's range from 1 to the upper speed less 1 is never reversed; an upper speed of 2
    // forces the lower one to 1.
    cMaxTopSpeed = std::clamp(cMaxTopSpeed, 2.0f, 20.0f);
    cMinTopSpeed = std::clamp(cMinTopSpeed, 1.0f, cMaxTopSpeed - 1.0f);
    trainingFreeKicks = trainingCorners = trainingPenalties = 0;
    if (replayfile) {
        // A stored replay: the fixture, the day, the pitch and the weather come from its header.
        matchstatus = 7;
        // The caller's fixture object is written over with the replay's values, and so is the
        // global game date below. SetUpClub then finds both sides through these ids and the level.
        fixture->m_Score1 = replayfile->scr1;
        fixture->m_Score2 = replayfile->scr2;
        fixture->m_Level = replayfile->level;
        fixture->m_MatchType = replayfile->matchtype;
        fixture->m_HomeTeam = replayfile->id1;
        fixture->m_AwayTeam = replayfile->id2;
        gGameDate.Set_DateSerial(replayfile->year, replayfile->month, replayfile->day);
        mowtype = replayfile->mowtype;
        weathertype = replayfile->weathertype;
        // One number from 0 to 8 holds both kit choices in base 3: 5 gives kit 1 for the first
        // side and kit 2 for the second. A number outside that range becomes 0, the first kit for
        // both.
        if (gKitCombination < 0 || gKitCombination > 8) gKitCombination = 0;
        Kit1 = gKitCombination / 3;
        Kit2 = gKitCombination % 3;
    } else if (fixture->m_Leg == 2) {
        GetFirstLegResult(*fixture, leg1scr1, leg1scr2);
    }

    SetUpImages();
    SetUpPitch();
    SetUpWeather();
    SetUpSounds();
    LoadMatchOptions();
    WriteLog("Update Volumes");
    UpdateVolumes();
    LinePick(0, 0, 0, 10, 10, 10);
    Name(ground, "Ground");
    Name(stadium, "Stadium");
    Name(goal1, "Goal1");
    Name(goal2, "goal2");
    Name(net1, "net1");
    Name(net2, "net2");
    Name(netstand1, "netstand1");
    Name(netstand2, "netstand2");
    Name(goal1pivot, "goal1pivot");
    Name(goal2pivot, "goal2pivot");
    // Comes before the clubs because SetUpClub writes no file for a kit that repeats another; a
    // picture left from an earlier match could otherwise stand in its place.
    EraseOldKits();
    // In a window the kit files are encoded on workers while the next kits are painted; all are written here.
    const bool window = GraphicsOpen() && GraphicsDriver() != GRAPHICS_NULL;
    if (window) TKit::BeginKitFiles();
    SetUpClub(1, fixture->m_HomeTeam, fixture->m_Level);
    SetUpClub(2, fixture->m_AwayTeam, fixture->m_Level);
    // Closes what BeginKitFiles opened, after both clubs have painted and before a replay's squads
    // are loaded just below.
    if (window) TKit::FinishKitFiles();
    if (replayfile) LoadSquads();
    // The report text and picture of the user's last match are removed so that they cannot be
    // taken for this one's. Quick matches leave them alone.
    if (quickmatch == 0) {
        const std::string id = std::to_string(gMyPersonId);
        DeleteFile(gUserFolder + "Images/Temp/Report" + id + ".txt");
        DeleteFile(gUserFolder + "Images/Temp/MatchPix" + id + ".png");
        // LoadScreenImage leaves its picture in a shared global, so it is taken over straight
        // away; without one, imgComp stays as it was.
        if (!LoadScreenImage(5, fixture->m_CompetitionId).empty() && gCompetitionImage) imgComp = gCompetitionImage;
    }
    // These are copies, so a later change to the engine's own teammode or quickmatch does not
    // reach this view.
    gClubMatchView.running = 1;
    gClubMatchView.matchType = fixture->m_MatchType;
    gClubMatchView.quickMatch = quickmatch;
    gClubMatchView.teamMode = teammode;
    gClubMatchView.screenWidth = gScreenWidth;
    WriteLog("EngineSetUp:" + std::to_string(MatchMemoryInUseKb() - memoryBefore));
    return 0;
}

int TMatchEngine::SetUpImages()
{
    // Pairs each field with its file. Only empty fields are filled, so a picture already held is
    // kept, and one that failed to load stays null and is tried again on the next call.
    const std::pair<TImagePtr*, const char*> images[] = {
        {&imgSpeech, "Media/Player/Speech.png"},        {&imgOffside, "Media/Player/Offside.png"},
        {&imgCursorUp, "Media/Player/CursorU.png"},     {&imgCursorDown, "Media/Player/CursorD.png"},
        {&imgCursorLeft, "Media/Player/CursorL.png"},   {&imgCursorRight, "Media/Player/CursorR.png"},
        {&imgPenScore, "Media/Interface/PenScore.png"}, {&imgPenMiss, "Media/Interface/PenMiss.png"},
        {&imgInjury, "Media/Interface/Injury.png"},     {&imgYellowCard, "Media/Interface/YellowCard.png"},
        {&imgYellowCard2, "Media/Interface/YellowCard2.png"}, {&imgRedCard, "Media/Interface/RedCard.png"},
        {&imgMouseRun1, "Media/Interface/MouseRun1.png"}, {&imgMouseRun2, "Media/Interface/MouseRun2.png"},
        {&imgMouseRun3, "Media/Interface/MouseRun3.png"}};
    for (const auto& [field, path] : images)
        if (!*field) *field = LoadMyImage(path);
    return 0;
}

int TMatchEngine::SetUpPitch()
{
    WriteLog("SetUpPitch");
    if (gCamera) {
        ShowEntity(gCamera);
        CameraRange(gCamera, 1, 14000);
        PositionEntity(gCamera, camx, camy, camz);
    }
    // Made first because the camera here and the light at the end are pointed at it, and
    // SetUpWeather lays its textures on it. Its height scale of 0 makes it a flat sheet at height
    // 0.
    ground = CreateCube();
    ScaleEntity(ground, 4000, 0, 4000);
    // SetUpCollisions pairs moving things with types 3, 4, 5, 8 and 9, so the ground's type 6 is
    // not among the surfaces they are stopped by.
    EntityType(ground, 6);
    EntityFX(ground, kSharedFX);
    EntityOrder(ground, 5);
    if (gCamera) PointEntity(gCamera, ground);

    // Both keys are read whatever the match type, since the yard below is taken from the width key
    // even where the indoor sizes are used.
    const float widthKey = PitchKey("PitchWidth", kShippedPitchWidth);
    const float lengthKey = PitchKey("PitchLength", kShippedPitchLength);
    const int matchType = MatchType(*this);
    if (matchType == 6) {
        PitchWidth = 600;
        PitchLength = 850;
    } else {
        PitchWidth = widthKey * 10;
        PitchLength = lengthKey * 10;
    }
    // The four targets are made for challenges alone, laid flat by the quarter turn and hidden
    // until one is wanted.
    if (matchType == 8) {
        const char* targets[4] = {"Media/Pitch/Target.png", "Media/Pitch/Target1.png", "Media/Pitch/Target2.png",
                                  "Media/Pitch/Target3.png"};
        for (int n = 0; n < 4; ++n) {
            challenge_target[size_t(n)] = LoadMySprite(targets[n], 2);
            if (const TEntityPtr& target = challenge_target[size_t(n)]) {
                ScaleEntity(target, 100, 100, 100);
                SpriteViewMode(target, 2);
                RotateEntity(target, 90, 0, 0);
                EntityOrder(target, 3);
                HideEntity(target);
            }
        }
    }
    // Both branches above hold half sizes. The shipped 70 by 100 becomes 700 by 1000 and then 1400
    // by 2000; indoors it is 600 by 850, then 1200 by 1700.
    PitchWidth *= 2;
    PitchLength *= 2;
    // Yards follow the key even indoors, so the small hall keeps the outdoor box and spot sizes.
    pitchscale = widthKey * 10 * 2 / 100;
    GoalLine1 = int(PitchLength / 2);
    GoalLine2 = int(-PitchLength / 2);
    SideLineL = int(-PitchWidth / 2);
    SideLineR = int(PitchWidth / 2);
    // At 14 units a yard the box reaches 308 to either side. At the first goal its front edge lies
    // at 1000 - 252 = 748 and the spot at 1000 - 168 = 832; the far end mirrors both.
    PenBoxL = int(-Yards(*this, 22));
    PenBoxR = int(Yards(*this, 22));
    PenBoxD1 = int(float(GoalLine1) - Yards(*this, 18));
    PenBoxD2 = int(float(GoalLine2) + Yards(*this, 18));
    PenSpot1 = int(float(GoalLine1) - Yards(*this, 12));
    PenSpot2 = int(float(GoalLine2) + Yards(*this, 12));

    TPitch::CreatePitch(matchType == 6 ? 1 : 0);

    goal1 = LoadMyMesh("Media/Pitch/GoalSquarePosts.b3d");
    goal2 = LoadMyMesh("Media/Pitch/GoalSquarePosts.b3d");
    net1 = LoadMyMesh("Media/Pitch/GoalNet.b3d");
    net2 = LoadMyMesh("Media/Pitch/GoalNet.b3d");
    netstand1 = LoadMyMesh("Media/Pitch/NetStands.b3d");
    netstand2 = LoadMyMesh("Media/Pitch/NetStands.b3d");
    for (const auto& [first, second] : {std::pair{goal1, goal2}, std::pair{net1, net2}, std::pair{netstand1, netstand2}}) {
        for (const TEntityPtr& entity : {first, second}) {
            if (!entity) continue;
            // The mesh itself is scaled rather than the entity, so that MeshWidth and MeshHeight
            // below give the goal's size in the world.
            ScaleMesh(entity, 0.07f, 0.07f, 0.07f);
            UpdateNormals(entity);
            EntityFX(entity, kSharedFX);
        }
        // The same models serve both ends, so the second of each pair is turned round to face the
        // pitch.
        if (second) RotateEntity(second, 0, 180, 0);
        Place(first, 0, 0, float(GoalLine1));
        Place(second, 0, 0, float(GoalLine2));
    }
    netting = LoadMyTexture("Media/Pitch/Netting.png", kSharedTextureFlags);
    if (netting) {
        TextureBlend(netting, 2);
        for (const TEntityPtr& net : {net1, net2})
            if (net) EntityTexture(net, netting);
    }
    goal1pivot = CreatePivot();
    goal2pivot = CreatePivot();
    for (const auto& [pivot, line] : {std::pair{goal1pivot, GoalLine1}, std::pair{goal2pivot, GoalLine2}}) {
        // A pivot has no shape of its own, so the radius gives picks something to hit: on the
        // shipped pitch 7 units round a point 28 above the middle of the goal line.
        EntityRadius(pivot, Yards(*this, 0.5f));
        EntityPickMode(pivot, 1, 1);
        PositionEntity(pivot, 0, Yards(*this, 2), float(line));
    }
    // The posts come from the loaded model, not from a setting. Without the model the width is 0
    // and both posts fall on the centre line.
    const float goalWidth = goal1 ? MeshWidth(goal1) : 0;
    const float goalHeight = goal1 ? MeshHeight(goal1) : 0;
    GoalPostL = int(-goalWidth / 2);
    GoalPostR = int(goalWidth / 2);
    for (const TEntityPtr& net : {net1, net2}) {
        if (!net) continue;
        EntityColour(net, 255, 255, 255);
        EntityAlpha(net, 0.1f);
        // Nets 3, goals 4 and stands 5 are target types in SetUpCollisions; changing a number here
        // without changing it there lets things pass through.
        EntityType(net, 3);
    }
    for (const TEntityPtr& goal : {goal1, goal2})
        if (goal) EntityType(goal, 4);
    for (const TEntityPtr& stand : {netstand1, netstand2})
        if (stand) EntityType(stand, 5);

    if (matchType == 6) {
        const auto makeWall = [&](size_t n, float sx, float sy, float sz, float x, float y, float z) {
            wall[n] = CreateCube();
            ScaleEntity(wall[n], sx, sy, sz);
            PositionEntity(wall[n], x, y, z);
            EntityColour(wall[n], 200, 200, 200);
            EntityAlpha(wall[n], 0.5f);
            EntityFX(wall[n], kSharedFX);
            // Type 8 is kept for these walls, so the matching pair in SetUpCollisions finds
            // nothing to hit outdoors.
            EntityType(wall[n], 8);
        };
        const float half = (PitchWidth - goalWidth) / 4;
        const float l = float(SideLineL), r = float(SideLineR), g1 = float(GoalLine1), g2 = float(GoalLine2);
        // The two long walls stand on the side lines for the whole length. A cube reaches its
        // scale to either side of its centre, so 100 around height 100 runs from the ground to
        // 200.
        makeWall(0, 1, 100, PitchLength / 2, l, 100, 0);
        makeWall(1, 1, 100, PitchLength / 2, r, 100, 0);
        makeWall(2, half, 100, 1, l + half / 2, 100, g1);
        makeWall(3, half, 100, 1, r - half / 2, 100, g1);
        makeWall(4, half, 100, 1, l + half / 2, 100, g2);
        makeWall(5, half, 100, 1, r - half / 2, 100, g2);
        const float above = (200 - goalHeight) / 2;
        makeWall(6, goalWidth / 2, above, 1, 0, 200 - above / 2, g2);
        makeWall(7, goalWidth / 2, above, 1, 0, 200 - above / 2, g1);
        // Two panels side by side on the left side line, each 60 high and 60 long, meeting at the
        // halfway line and fainter than the walls.
        makeWall(8, 1, 30, 30, l, 30, 30);
        makeWall(9, 1, 30, 30, l, 30, -30);
        EntityAlpha(wall[8], 0.2f);
        EntityAlpha(wall[9], 0.2f);
        // Position 1 is the goalkeeper. For a user who plays there the walls above both goals are
        // made almost invisible, though they still have their collision type.
        if (GetDbInt("position", "person", gMyPersonId) == 1) {
            EntityAlpha(wall[6], 0.01f);
            EntityAlpha(wall[7], 0.01f);
        }
        for (const TEntityPtr& stand : {netstand1, netstand2})
            if (stand) HideEntity(stand);
    }

    matchlight = CreateLight(1);
    LightColour(matchlight, 255, 255, 255);
    PositionEntity(matchlight, 200, 1000, 200);
    PointEntity(matchlight, ground);
    return 0;
}

int TMatchEngine::SetUpWeather()
{
    WriteLog("SetUpWeather");
    weather = TWeather::SetUpWeather(gCamera);
    const int matchType = MatchType(*this);
    if (replayfile) {
        // A replay takes the weather it was recorded with instead of choosing anew, so
        // SetUpMatchWeather is skipped and the snow has to be created here.
        weather->weatherType = replayfile->weathertype;
        if (replayfile->weathertype == 3)
            weather->CreateSnow(int(LoadVariable("Settings/Engine.ini", "cSnowFlakes", 0, 2000)), gCamera);
        // The finish time is put far beyond any match minute, so recorded rain does not stop
        // partway through.
        if (replayfile->raining != 0) weather->rainMatchFinishTime = 9999;
    } else {
        weathertype = weather->SetUpMatchWeather(*fixture, gCamera, matchType == 6 ? 0 : 1);
        // The pattern follows from the home side's id, so a ground looks the same at every match:
        // id 23 gives pattern 3.
        mowtype = fixture->m_HomeTeam % 5;
    }
    // A negative id leaves a negative remainder, and the pattern number goes into a file name: -7
    // gives -2, turned to 2.
    if (mowtype < 0) mowtype = -mowtype;
    if (matchType == 6) {
        if (gCamera) CameraClsColour(gCamera, 60, 30, 255);
        grass = LoadMyTexture("Media/Pitch/Pitch_Indoor2.png", kSharedTextureFlags);
        if (grass) {
            ScaleTexture(grass, 0.03f, 0.03f);
            EntityTexture(ground, grass, 0, 0);
        }
        // Equal start and finish times leave no spell of rain indoors.
        weather->rainMatchStartTime = weather->rainMatchFinishTime = 0;
    } else {
        mow = LoadMyTexture("Media/Pitch/Mow" + std::to_string(mowtype) + ".png", 1);
        if (mow) {
            ScaleTexture(mow, 0.1f, 0.1f);
            TextureBlend(mow, 3);
        }
        const char* grassFile = "Media/Pitch/Pitch_Grass.png";
        int red = 80, green = 150, blue = 30;
        // Type 2 swaps in mud and type 3 snow, each with its own background colour, so that the
        // view beyond the ground's edge matches the surface. Other types keep the grass.
        if (weathertype == 2) grassFile = "Media/Pitch/Pitch_Mud.png", red = 138, green = 148, blue = 0;
        if (weathertype == 3) grassFile = "Media/Pitch/Pitch_Snow.png", red = 198, green = 200, blue = 186;
        // The mowing stripes go on texture layer 1, over the surface on layer 0. Snow covers them,
        // so they are left off there.
        if (weathertype != 3 && mow) EntityTexture(ground, mow, 0, 1);
        if (gCamera) CameraClsColour(gCamera, red, green, blue);
        // Types 2 and 3 share the second sky; the milder types have the first.
        sky = CreateSkyBox(weathertype >= 2 ? 1 : 0);
        EntityOrder(sky, 10);
        PositionEntity(sky, 0, 250, 0);
        grass = LoadMyTexture(grassFile, kSharedTextureFlags);
        if (grass) {
            ScaleTexture(grass, 0.05f, 0.05f);
            EntityTexture(ground, grass, 0, 0);
        }
    }
    WriteLog("Weather Set Up");
    return 0;
}

int TMatchEngine::SetUpSounds()
{
    // Only empty fields get a channel, so calling this again keeps the channels already in use.
    for (TChannelPtr* channel : {&channelWhistle, &channelCrowd1, &channelCrowd2, &channelCrowd3, &channelCrowd4,
                                 &channelGoal, &channelBall, &channelTraining, &channelCalling, &channelBird1,
                                 &channelBird2})
        if (!*channel) *channel = AllocChannel();
    const std::string folder = "Media/Sounds/Match/";
    const std::pair<TSoundPtr*, const char*> sounds[] = {
        {&soundWhistle, "Whistle.ogg"},   {&soundFinalWhistle, "FinalWhistle.ogg"}, {&soundSkill, "Skill.ogg"},
        {&soundGoal, "Goal.ogg"},         {&soundOoh, "Ooh.ogg"},    {&soundBooShort, "BoosShort.ogg"},
        {&soundBoo, "Boos.ogg"},          {&soundSlide, "Sweep.ogg"}, {&soundPost, "Post.ogg"},
        {&soundKick, "Kick.ogg"},         {&soundBounce, "Bounce.ogg"}, {&soundOof, "Oof.ogg"},
        {&soundGroan, "Groan.ogg"},       {&soundCheer, "Cheer.ogg"}, {&soundChant1, "Chant1.ogg"},
        {&soundChant2, "Chant2.ogg"},     {&soundChant3, "Chant3.ogg"}, {&soundChant4, "Chant4.ogg"},
        {&soundChant5, "Chant5.ogg"},     {&soundChant6, "Chant6.ogg"}, {&soundCalling1, "Calling1.ogg"},
        {&soundCalling2, "Calling2.ogg"}, {&soundCalling3, "Calling3.ogg"}, {&soundBird1, "Bird1.ogg"},
        {&soundBird2, "Bird2.ogg"},       {&soundBird3, "Bird3.ogg"}, {&soundBird4, "Bird4.ogg"},
        {&snd_ChallengeTick, "Tick.ogg"}, {&snd_ChallengeTarget, "Target.ogg"}, {&snd_ChallengeCone, "Cone.ogg"},
        {&snd_ChallengeConeSplit, "ConeSplit.ogg"}, {&snd_ChallengeMarker, "Marker.ogg"}};
    // A sound that fails to load leaves its field null; the rest still load.
    for (const auto& [field, file] : sounds)
        if (!*field) *field = LoadMySound(folder + file);
    // The two crowd sounds are loaded apart from the table because they alone need the loop flag.
    if (!soundCrowd1) soundCrowd1 = LoadMySound(folder + "Crowdloop1.ogg", SOUND_LOOP);
    if (!soundCrowd2) soundCrowd2 = LoadMySound(folder + "Crowdloop2.ogg", SOUND_LOOP);
    return 0;
}

int TMatchEngine::SetUpClub(int team, int id, int level)
{
    WriteLog("Setting up club:" + std::to_string(team));
    const int matchType = MatchType(*this);
    // The user's own team choice is kept only for his own club in an ordinary match, outside quick
    // match 1 and with a classification other than 0. Every other side is picked automatically.
    const bool ownSelection = id == gMyClubId && matchType <= 5 && quickmatch != 1 && gMyClassification != 0;
    const int automatic = ownSelection ? 0 : 1;
    CreateTempPersonTable(0);
    // Level 1 makes both sides national teams, 2 only the home side and 3 only the away side.
    // LoadReplaySquads and SetUpLocalPlayer apply the same rule and must stay in step with it.
    const bool national = team == 1 ? (level == 1 || level == 2) : (level == 1 || level == 3);
    if (national) {
        // Runs before the side is selected below, so that players generated here can be part of
        // the squad. Only clubs have their squad numbers checked for duplicates.
        CheckPlayerGeneration(id, 1);
    } else {
        CheckPlayerGeneration(id, 0);
        FixDuplicateSquadNumbers(id);
    }
    if (quickmatch != 0 && matchType < 6 && fixture) SetUpHealthTableForQuickMatch(*fixture);
    std::shared_ptr<TClub> club = national ? SelectNationalTeam(id, automatic, 0) : SelectClub(id, automatic, 0);
    (team == 1 ? Club1 : Club2) = club;
    // The field stays null and the set-up goes on; the steps after this one test each club before
    // using it.
    if (!club) {
        WriteLog("SetUpClub: no side " + std::to_string(id), LOG_ERROR);
        return 0;
    }
    club->SelectCaptain();

    const std::string folder = national ? "Nations" : "Clubs";
    const std::string side = std::to_string(team);
    // In a challenge the second side's kits are checked against the first side's main kit. That
    // needs Club1 to be there already and must come before the painting below.
    if (matchType == 8 && team == 2 && Club1)
        for (TKit& kit : club->m_Kit) kit.ForceShirtCheck(Club1->m_Kit[0]);
    for (int n = 0; n <= 3; ++n) {
        const std::string own = gUserFolder + "Images/" + folder + "/Kits/Kit" + std::to_string(id) + "_" +
                                std::to_string(n) + ".png";
        const std::string temp = gUserFolder + "Images/Temp/tempkit" + side + "_" + std::to_string(n) + ".png";
        // A kit picture of the user's own is copied as it is and nothing is painted for that
        // number. From match type 6 up this holds for the first side only, so the second side is
        // always painted.
        if (FileExists(own) && (team == 1 || matchType < 6)) {
            CopyFile(own, temp);
            continue;
        }
        const TKit& kit = club->m_Kit[size_t(n)];
        // Numbers 0 and 3 are always painted. Kit 1 is painted only if it differs from kit 0, and
        // kit 2 only if it differs from both, so a repeated kit has no file of its own.
        const bool make = n == 0 || n == 3 || (n == 1 && !kit.Equals(club->m_Kit[0])) ||
                          (n == 2 && !kit.Equals(club->m_Kit[0]) && !kit.Equals(club->m_Kit[1]));
        if (!make) continue;
        if (team == 2) WriteLog("Creating Kits:");
        kit.CreateKit(team, n);
    }
    club->ResetPersonMatchStatsAll();
    if (national) {
        // National sides get a flag attached to the camera, clubs a badge. The badge comes out of
        // a shared global, which the next club's load may replace, so it is taken at once.
        const std::string picture = "Media/Nations/NationIm_" + std::to_string(id) + ".png";
        (team == 1 ? flagTeam1 : flagTeam2) = TFlag::Create(picture, gCamera, team == 1 ? 1 : 0, 3.0f, 0.15f, 32);
    } else if (!LoadScreenImage(4, id).empty()) {
        (team == 1 ? imgShield1 : imgShield2) = gClubImage;
    }
    return 0;
}

int TMatchEngine::LoadSquads()
{
    WriteLog("LoadSquads");
    const int matchType = MatchType(*this);
    // The players of a replay come from its frames, so the ball, the path grid, the collisions and
    // the line-up below are skipped; only the finishing step is shared.
    if (replayfile) {
        LoadReplaySquads();
        FinishSquads(matchType);
        return 0;
    }
    WriteLog("Not Replay");
    TBall::Create(1);
    // Each side's players join the game-object list in selection order, whatever order a screen left the
    // squad in: decisions that walk the list (the nearest team-mate to a point) then treat both sides alike.
    for (const std::shared_ptr<TClub>& club : {Club1, Club2}) {
        if (!club || !club->l_Squad) continue;
        // The sort mode is a global used by the screens too, so it is put back after each sort.
        const int mode = gPersonSortMode;
        gPersonSortMode = 10;
        SortPersonList(*club->l_Squad, true);
        gPersonSortMode = mode;
    }
    if (Club1) Club1->CheckGameObjects(1);
    if (Club2) Club2->CheckGameObjects(2);
    for (const std::shared_ptr<TClub>& club : {Club1, Club2}) {
        if (!club) continue;
        // Numbers 0 to 10 start the match and are marked as having appeared; substitutes keep the
        // cleared value until they come on.
        for (const TPersonPtr& person : *club->l_Squad)
            if (person->m_SelectionNo < 11) person->m_MatchAppearance = 1;
    }
    // The grid needs the pitch size from SetUpPitch, and the collision pairs are set before the
    // players are placed for the kick-off.
    SetUpAStar();
    SetUpCollisions();
    m_iAttackingTeam = 2;
    SetUpCentre();
    TPlayer::SetTunnelPositions(1);
    SetUpLocalPlayer();
    if (Club1) Club1->UpdateHarmony();
    if (Club2) Club2->UpdateHarmony();
    // Training and challenges start from the full line-up made above and then thin it out, which
    // is why the placing and the choice of the local player are done a second time.
    if (matchType >= 6) {
        const int userPosition = GetDbInt("position", "person", gMyPersonId);
        for (int team = 1; team <= 2; ++team) {
            const std::shared_ptr<TClub>& club = team == 1 ? Club1 : Club2;
            if (!club) continue;
            // Both conditions count: the user is a goalkeeper and this is his own club, so the
            // other side is never cut down on his account.
            const bool userKeeps = userPosition == 1 && club->m_Id == gMyClubId;
            for (const TPersonPtr& person : *club->l_Squad)
                if (LeftOut(matchType, challenge_type, team, userKeeps, person->m_Id == gMyPersonId, person->m_SelectionNo))
                    person->m_SelectionNo = 99;
            // Put after the cut, so the user's person is placed in a side already thinned out. The
            // object list is then updated and compared with the squad again, now that the left-out
            // persons carry 99.
            club->PutHumanPlayerInTrainingTeam();
            TGameObject::UpdateAll();
            club->CheckGameObjects(team);
        }
        if (matchType == 6 || matchType == 7) {
            SetUpCentre();
            TPlayer::SetTunnelPositions(1);
        } else {
            SetUpChallenge();
            challenge_time = ChallengeSeconds(challenge_type);
        }
        // The first choice may have been among the players just taken out, so it is made again
        // from those who remain.
        SetUpLocalPlayer();
    }
    FinishSquads(matchType);
    return 0;
}

std::shared_ptr<TReplay> TMatchEngine::LoadStoredReplay(const std::string& fileName)
{
    // A file that cannot be opened has had its message from the reader; one its checks refuse gets it here.
    const bool present = FileType(gUserFolder + "Replays/" + fileName) == FILETYPE_FILE;
    std::shared_ptr<TReplay> replay = TReplay::LoadReplayFile(fileName);
    if (!replay && present) Notify("Could not load:" + fileName);
    return replay;
}

int TMatchEngine::LoadReplaySquads()
{
    WriteLog("Replay");
    for (const std::shared_ptr<TClub>& club : {Club1, Club2}) {
        if (!club) continue;
        // SetUpClub filled these squads from the database; they are emptied so that only the
        // persons recorded in the replay are in them.
        club->l_Squad->clear();
        club->m_LastTacticalChange = 0;
    }
    // A file refused now (changed since it was listed) leaves the viewer at once.
    if (replayfile->LoadReplayFrames() != 0) {
        matchstatus = 0;
        return 0;
    }
    // A missing side counts as id 0.
    const int id1 = Club1 ? Club1->m_Id : 0, id2 = Club2 ? Club2->m_Id : 0;
    WriteLog("ClubIds: " + std::to_string(id1) + " v " + std::to_string(id2));
    const int level = fixture ? fixture->m_Level : 0;
    // The walk gives each recorded player his side, by comparing the person's country or club with
    // the ids of the two teams. Each path returns false, so finding a match does not end it.
    ForEachPlayer([&](TPlayer& player) {
        if (!player.m_Person) return false;
        const TPerson& person = *player.m_Person;
        // Which of the person's ids names each side, by the fixture's level.
        const int home = level == 1 || level == 2 ? person.m_Nationality : person.m_Club;
        const int away = level == 1 || level == 3 ? person.m_Nationality : person.m_Club;
        // The home side is tested first, so a person who fits both goes to team 1, and one who
        // fits neither keeps the team he had. At level 2 the first test compares countries and the
        // second compares clubs.
        if (home == id1) player.m_team = 1;
        else if (away == id2) player.m_team = 2;
        return false;
    });
    return 0;
}

void TMatchEngine::FinishSquads(int matchType)
{
    // The indoor hall of type 6 has no stadium, and detail other than 1 goes without one too. The
    // crowd is narrower still: types 7 and 8 play in an empty stadium.
    if (matchType != 6 && gDetail == 1) {
        SetUpStadium();
        if (matchType < 7) SetUpFans();
    }
    // At any detail the nets and stands wear the home colour, with or without a stadium.
    ColourNetsHome();
    TPlayer::SetUpColoursAll();
    TPlayer::SetUpCursorColourAll();
    SetTeamRadarColours();
    // The report is made from the two ids, so with a side missing there is none.
    if (Club1 && Club2) matchreport = TMatchReport::CreateMatchReport(Club1->m_Id, Club2->m_Id);
}

int TMatchEngine::SetUpStadium()
{
    const std::string model = QuietKey("Stadium");
    if (!model.empty()) {
        stadium = LoadMyMesh("Media/Stadiums/" + model);
        if (stadium) {
            ScaleMesh(stadium, 0.6f, 0.6f, 0.6f);
            if (gDetail == 1) EntityType(stadium, 5);
            EntityFX(stadium, kSharedFX);
            EntityPickMode(stadium, 2, 0);
        }
    }
    const uint32_t home = Club1 ? KitRGB(Club1->m_Kit[0].m_ShirtCol1) : 0xFFFFFF;
    // The seats wear the home shirt colour at 60 per cent. Without a home side they are 0x999999,
    // which is the same share of the white used for the rest.
    const uint32_t seats = Club1 ? KitRGB(Club1->m_Kit[0].m_ShirtCol1, 0.6f) : 0x999999;
    const std::string seatSurface = QuietKey("SeatSurface");
    if (stadium && !seatSurface.empty()) {
        surfSeat = std::atoi(seatSurface.c_str());
        brushSeat = CreateBrush(float((seats >> 16) & 255), float((seats >> 8) & 255), float(seats & 255));
        // Surfaces are counted from 1. Text that is no number reads as 0 and a number too high for
        // the model fails as well; in both cases the seats keep the model's own colour.
        if (surfSeat >= 1 && surfSeat <= CountSurfaces(stadium)) PaintSurface(stadium, surfSeat, brushSeat);
    }
    ColourNetsHome();
    if (gDetail != 1) return 0;

    const std::string flagSurface = QuietKey("FlagSurface");
    if (!flagSurface.empty()) {
        flag1 = LoadMyMesh("Media/Pitch/Flag.b3d");
        if (flag1) {
            ScaleMesh(flag1, 0.05f, 0.05f, 0.05f);
            UpdateNormals(flag1);
            surfFlag = std::atoi(flagSurface.c_str());
            brushFlag = CreateBrush(float((home >> 16) & 255), float((home >> 8) & 255), float(home & 255));
            // Painted before the copies are made, so that the other three corner flags come out in
            // the home colour too.
            if (surfFlag >= 1 && surfFlag <= CountSurfaces(flag1)) PaintSurface(flag1, surfFlag, brushFlag);
            flag2 = CopyEntity(flag1);
            flag3 = CopyEntity(flag1);
            flag4 = CopyEntity(flag1);
            Place(flag1, float(SideLineR), 0, float(GoalLine1));
            Place(flag2, float(SideLineR), 0, float(GoalLine2));
            Place(flag3, float(SideLineL), 0, float(GoalLine1));
            Place(flag4, float(SideLineL), 0, float(GoalLine2));
        }
    }

    hoarding = LoadMyMesh("Media/Stadiums/MyHoardings/hoarding.b3d");
    if (!hoarding) return 0;
    // The loaded board is only a pattern and stays hidden; the copies are shown one by one below.
    HideEntity(hoarding);
    const std::vector<std::vector<std::string>> pictures = BoardPictures();
    const bool anyPicture = !pictures[0].empty() || !pictures[1].empty();
    int held = 0;
    // None in either folder: plain boards. Each pass over a folder takes a picture with chance 1/2.
    while (anyPicture && held < kBoards) {
        const std::vector<std::string>& folder = pictures[size_t(Rand(0, 1))];
        for (const std::string& path : folder) {
            if (held >= kBoards) break;
            if (Rand(1, 2) == 1) tex_Hoardings[size_t(held++)] = BoardTexture(path);
        }
    }
    // The boards stand 7 yards outside the lines, 98 units on the shipped pitch.
    const float m = float(int(Yards(*this, 7)));
    const float w = MeshWidth(hoarding);
    // Drawn once for the whole ground: the boards behind the goals are either all turned by 12
    // degrees or all straight.
    const float e = Rand(1, 2) == 1 ? 12.0f : 0.0f;
    for (int n = 0; n < kBoards; ++n) {
        TEntityPtr board = CopyEntity(hoarding);
        hoardings[size_t(n)] = board;
        ShowEntity(board);
        if (tex_Hoardings[size_t(n)]) EntityTexture(board, tex_Hoardings[size_t(n)]);
        EntityFX(board, kSharedFX);
        EntityType(board, 5);
        // Boards from 12 on stand along the side lines, so they get their quarter turn here; the
        // row helper does not turn them.
        if (n >= 12) RotateEntity(board, 0, 90, 0);
    }
    // Sets boards first to last along one line, each a step further on and cut to whole units. The
    // yaw is used only for rows along x. With a board 100 wide and the left line at -700, the
    // first row starts at -650 and goes on to -540 and -430.
    const auto row = [&](int first, int last, bool alongX, float fixed, float start, float step, float yaw) {
        float pos = float(int(start));
        for (int n = first; n <= last; ++n) {
            const TEntityPtr& board = hoardings[size_t(n)];
            if (alongX) {
                PositionEntity(board, pos, 0, fixed);
                RotateEntity(board, 0, yaw, 0);
            } else {
                PositionEntity(board, fixed, 0, pos);
            }
            pos = float(int(pos + step));
        }
    };
    const float l = float(SideLineL), r = float(SideLineR), g1 = float(GoalLine1), g2 = float(GoalLine2);
    // Behind each goal three boards run inwards from either corner. The angle changes sign between
    // the two halves and again between the two ends, so the turned boards mirror each other.
    row(0, 2, true, float(int(g1 + m)), l + 0.5f * w, 1.1f * w, e);
    row(3, 5, true, float(int(g1 + m)), r - 0.5f * w, -1.1f * w, -e);
    row(6, 8, true, float(int(g2 - m)), l + 0.5f * w, 1.1f * w, -e);
    row(9, 11, true, float(int(g2 - m)), r - 0.5f * w, -1.1f * w, e);
    row(12, 15, false, float(int(l - m)), g1 - 0.5f * w, -1.1f * w, 0);
    row(16, 19, false, float(int(l - m)), g2 + 0.5f * w, 1.1f * w, 0);
    row(20, 23, false, float(int(r + m)), g1 - 0.5f * w, -1.1f * w, 0);
    row(24, 28, false, float(int(r + m)), g2 + 0.5f * w, 1.1f * w, 0);
    return 0;
}

int TMatchEngine::ColourNetsHome()
{
    const uint32_t home = Club1 ? KitRGB(Club1->m_Kit[0].m_ShirtCol1) : 0xFFFFFF;
    for (const TEntityPtr& entity : {net1, net2, netstand1, netstand2}) ColourEntity(entity, home);
    return 0;
}

int TMatchEngine::SetUpFans()
{
    // The mesh is kept even if the picture or the home side is missing; it then stays without the
    // recoloured texture.
    m_FansMesh = LoadMyMesh("Media/Stadiums/Small/Fans.b3d");
    if (m_FansMesh) {
        ScaleMesh(m_FansMesh, 0.6f, 0.6f, 0.6f);
        EntityFX(m_FansMesh, kSharedFX);
    }
    TPixmapPtr fans = LoadMyPixmap("Media/Stadiums/Small/Fan16.png");
    if (!fans || !Club1) return 0;
    const TKit& homeKit = Club1->m_Kit[0];
    int second = homeKit.m_ShirtCol2;
    // The crowd needs two colours that differ. If both shirt colours are the same, the shorts are
    // tried, and if they match too, the shirt of the second kit is taken.
    if (second == homeKit.m_ShirtCol1) second = homeKit.m_ShortsCol != homeKit.m_ShirtCol1 ? homeKit.m_ShortsCol : Club1->m_Kit[1].m_ShirtCol1;
    const uint32_t first = KitRGB(homeKit.m_ShirtCol1), other = KitRGB(second);
    for (int y = 0; y < fans->Height(); ++y) {
        for (int x = 0; x < fans->Width(); ++x) {
            const uint32_t pixel = fans->ReadPixel(x, y);
            const uint32_t rgb = pixel & 0xFFFFFF;
            // Two exact colours in the picture mark the places to recolour; pixels of any other
            // shade are left alone. The top byte is carried over, so the transparency does not
            // change.
            if (rgb == 0xFEFEFE) fans->WritePixel(x, y, (pixel & 0xFF000000) | first);
            else if (rgb == 0x0000FE) fans->WritePixel(x, y, (pixel & 0xFF000000) | other);
        }
    }
    // The texture loader takes a path, so the recoloured picture passes through a temporary file
    // that is deleted once it has been loaded.
    const std::string path = gUserFolder + "Images/Temp/tempFans.png";
    if (SavePixmapPNG(*fans, path, 5)) {
        m_FanTex = LoadMyTexture(path, 12);
        if (m_FanTex && m_FansMesh) EntityTexture(m_FansMesh, m_FanTex);
        DeleteFile(path);
    }
    return 0;
}

int TMatchEngine::SetTeamRadarColours()
{
    if (!Club1 || !Club2) return 0;
    // The kit numbers are held within 0 to 3, the range of the kit array.
    m_Colour1 = Club1->m_Kit[size_t(std::clamp(Kit1, 0, 3))].m_ShirtCol1;
    m_Colour2 = Club2->m_Kit[size_t(std::clamp(Kit2, 0, 3))].m_ShirtCol1;
    const std::array<TKit, 4>& kits = Club2->m_Kit;
    const int fallbacks[] = {kits[0].m_ShirtCol2, kits[0].m_ShirtCol1, kits[1].m_ShirtCol1, kits[2].m_ShirtCol1,
                             kits[0].m_ShirtCol2, kits[1].m_ShirtCol2, kits[2].m_ShirtCol2, 0, 9};
    // The colour of the kit worn is tested first, then each replacement in turn, and the first
    // that does not clash is kept. The last one, 9, is taken without a test, so the loop always
    // ends with a colour.
    for (int colour : fallbacks) {
        if (!KitColoursClash(m_Colour1, m_Colour2)) break;
        m_Colour2 = colour;
    }
    return 0;
}

int TMatchEngine::SetUpLocalPlayer()
{
    WriteLog("SetUpLocalPlayer");
    localPlayer = TPlayer::SelectLocalPlayer();
    // The fallback below is for team mode with a club chosen, when no player is under the user's
    // control yet; otherwise the result of the first search stands, even if it is null.
    if (localPlayer || teammode != 1 || gMyClubId == 0 || !fixture) return 0;
    // One search: the first player of the user's side takes the control.
    const int level = fixture->m_Level;
    // If the user's club is not the first side it is taken to be the second.
    const int userSide = Club1 && Club1->m_Id == gMyClubId ? 1 : 2;
    if (gGameObjects) {
        for (const TGameObjectPtr& object : *gGameObjects) {
            auto player = std::dynamic_pointer_cast<TPlayer>(object);
            if (!player || !player->m_Person) continue;
            const TPerson& person = *player->m_Person;
            // National sides are matched by the person's country and clubs by the person's club,
            // so the level has to be read together with the side the user is on.
            const bool nationalSide = level == 1 || (level == 2 && userSide == 1) || (level == 3 && userSide == 2);
            const int userSideId = userSide == 1 ? (Club1 ? Club1->m_Id : 0) : (Club2 ? Club2->m_Id : 0);
            const bool ours = nationalSide ? person.m_Nationality == userSideId : person.m_Club == userSideId;
            if (!ours) continue;
            // Giving the player controller 0 is what lets the second SelectLocalPlayer call find
            // him; the field localPlayer is not set here directly.
            player->m_controller = 0;
            break;
        }
    }
    localPlayer = TPlayer::SelectLocalPlayer();
    if (!localPlayer) WriteLog("SetUpLocalPlayer: nobody of the user's side is on the pitch");
    return 0;
}

int TMatchEngine::SetUpAStar()
{
    // Cell sizes are cut to whole units, so the cells together can fall slightly short of the
    // pitch's edge.
    astar_tsx = int(PitchWidth / float(astar_cols));
    astar_tsy = int(PitchLength / float(astar_rows));
    TPathfinder::DiagonalMode = 1;
    TPathfinder::CostNoise = 0;
    // The pointer to the first row stands for the whole map, so the rows of Grid must lie one
    // after another in memory, with these same column and row counts.
    TPathfinder::SetMap(Grid[0].data(), astar_cols, astar_rows);
    return 0;
}

int TMatchEngine::SetUpCollisions()
{
    // The old pairs go first, so a second match does not add to those of the one before. The world
    // is then updated once while no pair is set, which means the placing done so far is not held
    // up by walls or goals.
    ClearCollisions();
    UpdateWorld(float(gFrameElapsedMs) / 1000.0f * float(cGameSpeed));
    // Type 1 is stopped by nets (3), goals (4), indoor walls (8) and the stands, stadium and
    // boards (5). A new kind of obstacle needs its type in this list.
    for (int target : {3, 4, 8, 5, 9}) Collisions(1, target, 2, 2);
    return 0;
}
