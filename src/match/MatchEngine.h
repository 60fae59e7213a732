// The 3D match engine: the one object that holds a match while it is played (fixture, clubs, clock, scores,
// statistics, options, scene, sounds) and the tuning values it reads from Settings/Engine.ini.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "match/MatchGeometry.h"
#include "platform/Draw2D.h"
#include "platform/Scene3D.h"

class TBall;
class TChannel;
class TClub;
class TFormation;
class TFixture;
class TFlag;
class TJoyDevice;
class TMatchReport;
class TPlayer;
class TReplay;
class TSound;
class TWeather;

// How a team's shape follows the ball, from Settings/Engine.ini. The starting values are what a missing key
// reads (0 clamped into the key's range), so a formation place can be worked out before any set-up.
struct TFormationTuning {
    float cFormationWidth = 2.0f;              // 2..50: cells across the pitch with the ball
    float cWithoutBallFormationWidth = 2.0f;   // 2..50: the same without it
    float cFormationHeight = 2.0f;             // 2..50: cells along the pitch
    float cFormationDepth = 0.0f;              // 0..50: cells the shape drops back
    float cWidePlayerPush = 0.0f;              // 0..50: cells the wide players push on
    float cFormationXShift = 1.0f;             // 1..5: pull towards the centre across, with the ball
    float cWithoutBallFormationXShift = 1.0f;  // 1..5: the same without it
    float cFormationYShift = 1.0f;             // 1..5: pull towards the centre along the pitch
};

// The report of the user's match while it is played; null outside it.
extern std::shared_ptr<TMatchReport> gMatchReport;

using TSoundPtr = std::shared_ptr<TSound>;
using TChannelPtr = std::shared_ptr<TChannel>;

class TMatchEngine {
public:
    TMatchEngine();
    virtual ~TMatchEngine() = default;

    std::shared_ptr<TMatchReport> matchreport;
    TFixture* fixture = nullptr;  // the fixture being played; it receives the result
    int teammode = 0;             // 1 the user steers the whole team, 0 only his own player
    int quickmatch = 0;           // 1 for every match outside the career
    int matchstatus = 0;          // 0 leave, 1 team selection, 2 running, 3 halted, 7 replay, 8 rematch, 9 kit screen
    int matchmin = 0, matchsec = 0;
    int replayframecount = 0;     // the current update step
    int challenge_time = 0;       // seconds left in a skill challenge
    int challenge_type = 0;       // 1..12, 0 for every other match
    int challenge_kicktime = 0;
    int challenge_points = 0;
    std::array<TEntityPtr, 4> challenge_target{};
    int challenge_targethighlight = 0;  // game time of a hit target's highlight, 0 none
    int challenge_bounce = 0;
    std::string strHiScore, strTeam;
    int matchscore1 = 0, matchscore2 = 0;
    int penscore1 = 0, penscore2 = 0;
    int leg1scr1 = 0, leg1scr2 = 0;  // first leg: its home side, its away side
    std::list<std::string> lScorer1, lScorer2;
    TImagePtr imgComp, imgShield1, imgShield2;
    std::shared_ptr<TFlag> flagTeam1, flagTeam2;
    // Match statistics per side, counted by AddStat; possession in update steps with the ball.
    int possession1 = 0, possession2 = 0;
    int shots1 = 0, shots2 = 0;
    int saves1 = 0, saves2 = 0;
    int passes1 = 0, passes2 = 0;
    int freekicks1 = 0, freekicks2 = 0;
    int offsides1 = 0, offsides2 = 0;
    int corners1 = 0, corners2 = 0;
    int goalkicks1 = 0, goalkicks2 = 0;
    int throwins1 = 0, throwins2 = 0;
    int penalties1 = 0, penalties2 = 0;
    int yellowcards1 = 0, yellowcards2 = 0;
    int redcards1 = 0, redcards2 = 0;
    int injuries1 = 0, injuries2 = 0;
    int injurytime = 0;  // tenths of a minute added to the half
    int trainingFreeKicks = 0, trainingCorners = 0, trainingPenalties = 0;
    int iCelebrationTime = 0;
    std::string halfstring, shootoutstring, pointstring;
    int m_iShootOutPenNumber = -1;
    std::list<std::string> l_PenScores1, l_PenScores2;  // "score" or "miss" per kick
    TImagePtr imgPenScore, imgPenMiss, imgInjury, imgYellowCard, imgYellowCard2, imgRedCard;
    TImagePtr imgMouseRun1, imgMouseRun2, imgMouseRun3;
    int m_iAttackingTeam = 0;  // side taking the current kick-off or restart
    int half = 1;              // 1 and 2 the halves (of extra time too), 3 the shoot-out, 0 over
    std::shared_ptr<TClub> Club1, Club2;  // the fixture's home and away teams
    int Kit1 = 0, Kit2 = 0;               // kit number 0..3 each side wears
    int m_Colour1 = 0, m_Colour2 = 0;     // radar and cursor colour of each side
    int radarsize = 0, playernames = 0, receiverassistance = 0, autopass = 1, manualmovement = 1, manualkicks = 1;
    int cDribblingAdvanced = 0;
    float cCamFOV = 0;  // degrees
    float camfov = 20, camx = 0, camy = 500, camz = 0;
    float camdist = 0, camrot = 0;
    int camdirection = 0, TrackPlayer = 0;  // view 0..4; 1 follows the user's player
    std::shared_ptr<TReplay> replayfile;
    float replaycamdist = 1500, replaycamrot = 10, replaycamdirection = 0;
    TEntityPtr matchlight, sky;
    std::shared_ptr<TWeather> weather;
    int mowtype = 0;      // mowing pattern 0..4
    int weathertype = 0;  // 0 dry, 1 changeable, 2 wet, 3 snow
    TEntityPtr stadium;
    std::array<TEntityPtr, 10> wall{};  // the indoor hall's invisible walls
    int surfFlag = 0, surfSeat = 0;     // surface numbers of the stadium mesh, 0 none
    TBrushPtr brushFlag, brushSeat;
    TEntityPtr ground;
    TTexturePtr grass, mow;
    float PitchWidth = 0, PitchLength = 0;  // world units
    float pitchscale = 1;                   // world units per yard
    int PlayStatus = 0;                     // 1..10
    // Pitch lines in world units; goal 1 lies on GoalLine1 (positive z).
    int GoalLine1 = 0, GoalLine2 = 0, SideLineL = 0, SideLineR = 0;
    int PenBoxL = 0, PenBoxR = 0, PenBoxD1 = 0, PenBoxD2 = 0, PenSpot1 = 0, PenSpot2 = 0;
    int GoalPostL = 0, GoalPostR = 0;
    float WallOffset = 0;
    TTexturePtr netting;
    TEntityPtr goal1, goal2, net1, net2, netstand1, netstand2, goal1pivot, goal2pivot;
    TEntityPtr flag1, flag2, flag3, flag4;
    TEntityPtr m_FansMesh;
    TTexturePtr m_FanTex;
    TEntityPtr hoarding;
    std::array<TEntityPtr, 29> hoardings{};
    std::array<TTexturePtr, 29> tex_Hoardings{};
    int astar_cols = 28, astar_rows = 56;  // path-finding grid: across, along
    int astar_tsx = 0, astar_tsy = 0;      // grid cell size in world units
    std::array<std::array<float, 56>, 28> Grid{};
    std::shared_ptr<TPlayer> localPlayer;
    TImagePtr imgSpeech, imgOffside, imgCursorUp, imgCursorDown, imgCursorLeft, imgCursorRight;
    int QuickSet = 0;
    // The dribbler's touches counted toward his dribbling practice, and the game time of the last count.
    int m_iDribbleTouches = 0, m_iDribbleTouchTime = 0;
    TRect rMainWindow;  // declared, never filled

    TChannelPtr channelWhistle;
    TSoundPtr soundWhistle, soundFinalWhistle, soundSkill;
    TChannelPtr channelCrowd1, channelCrowd2, channelCrowd3, channelCrowd4, channelGoal, channelBall, channelTraining;
    TSoundPtr soundGoal, soundOoh, soundBooShort, soundBoo, soundSlide, soundPost, soundKick, soundBounce, soundOof;
    TSoundPtr soundGroan, soundCheer, soundCrowd1, soundCrowd2;
    TSoundPtr soundChant1, soundChant2, soundChant3, soundChant4, soundChant5, soundChant6;
    TChannelPtr channelCalling;
    TSoundPtr soundCalling1, soundCalling2, soundCalling3;
    TChannelPtr channelBird1, channelBird2;
    TSoundPtr soundBird1, soundBird2, soundBird3, soundBird4;
    TSoundPtr snd_ChallengeTick, snd_ChallengeTarget, snd_ChallengeCone, snd_ChallengeConeSplit, snd_ChallengeMarker;

    // Tuning from Settings/Engine.ini, read once by the constructor (ranges in MatchEngine.cpp).
    float cCameraLooseness = 0;                 // share of the gap the camera closes per step
    int cReplayLength = 0;                      // milliseconds of kept replay frames
    int cCallWait = 0;                          // milliseconds between calls for the ball
    float cShrinkage = 0;                       // body and ball scale
    int cUseRightStickView = 0;
    int cClockSpeed = 0;                        // game milliseconds per match second
    float cRatingMinute = 0;
    float cRatingPasses = 0, cRatingDefensiveHeaders = 0, cRatingShots = 0, cRatingGoals = 0;
    float cRatingAssists = 0, cRatingSaves = 0, cRatingTackles = 0;
    float cRatingYellows = 0, cRatingReds = 0;
    float cInjuryFreq = 0;
    float cSprintTankRate = 0;
    float powerbarspeed = 0;
    float cStaminaEffect = 0;
    float cDistanceToGoalImportance = 0, cDistanceToBallImportance = 0, cDistanceToOpponentImportance = 0;
    TFormationTuning formation;                 // the formation keys, as TFormation::GetPlayerXY takes them
    float cPlayerRadius = 0;                    // yards
    float cMinTopSpeed = 0, cMaxTopSpeed = 0, cMinAcceleration = 0, cMaxAcceleration = 0;
    float cDribblePace = 0;
    int cMinvisionDistance = 0;                 // yards
    int cMaxShootingDistance = 0;               // yards
    float cFallWait = 0, cSlideWait = 0;        // milliseconds
    float cSlideSpeed = 0;
    float cJumpHeight = 0;
    float cDiveSpeed = 0, cKeeperDiveSpeed = 0;
    float cJogSpeed = 0, cNoEnergySpeed = 0, cInjuryWalkSpeed = 0, cKeeperWalkSpeed = 0, cTurningCircle = 0;

    // Releases everything the match created; safe after a set-up that stopped part-way. Returns 0.
    int FreeEngine();
    // The local player's controller, else the program's global input device.
    std::shared_ptr<TJoyDevice> GetGlobalJoyDevice() const;
    // Person id of the side's player at selection number 0, else 0.
    int GetKeeperId(int team) const;
    // Whole yards from (x, z) to the nearest eligible player of the side, his person id in id.
    int GetDistanceToNearestPlayer(float x, float z, int mode, int& id, int team, int excludeId, int keeperMode) const;
    // Both modes of GetDistanceToNearestPlayer in one pass over players (every player of the side in the
    // game-object list's order): each distance as that call gives it, and in id the person id that the mode 0
    // call gives. With counted, players holds only those NearestCandidate lets count, in that order.
    void GetDistancesToNearestPlayer(const std::vector<const TPlayer*>& players, float x, float z,
                                     int& goalsideDistance, int& distance, int& id, int team, int excludeId,
                                     int keeperMode, bool counted = false) const;
    // Whether the player counts for GetDistanceToNearestPlayer.
    static bool NearestCandidate(const TPlayer* player, int team, int excludeId, int keeperMode);
    // Gives the players substituted in this match an ordinary selection number again. Returns 0.
    int ResetSubSelectionNumbers();

    // Set-up (the squads' stage runs when the match screen is entered).
    int SetUpEngine(TFixture* fixture, int teammode, int quickmatch, std::shared_ptr<TReplay> replay, int challengeType);
    int SetUpImages();
    int SetUpSounds();
    int SetUpPitch();
    int SetUpWeather();
    int SetUpStadium();
    int SetUpFans();
    int LoadSquads();
    // The stored replay of the replay folder, read and checked whole; null after its message ("Could not load:"
    // and the name) when it cannot be opened or is refused.
    static std::shared_ptr<TReplay> LoadStoredReplay(const std::string& fileName);
    // A stored replay's players and ball from its frames, each player on the side his ids name.
    int LoadReplaySquads();
    // The stadium, crowd, colours and report once the squads stand.
    void FinishSquads(int matchType);
    int SetUpClub(int team, int id, int level);
    int SetTeamRadarColours();
    int SetUpLocalPlayer();
    int SetUpAStar();
    int SetUpCollisions();
    // Both nets and stands in the home side's first shirt colour. Returns 0.
    int ColourNetsHome();

    // One fixed step, and the overlay drawn over each frame.
    int UpdateMatch();
    int RenderMatch();
    int RenderMouse();
    int RenderPowerBar();
    int RenderRadar();
    int GetPlayerCamRadar();
    int RenderScoreboard();
    int RenderScreenScore();
    // Club1 or Club2 by club id, else null; likewise its formation.
    std::shared_ptr<TClub> GetClub(int clubId) const;
    std::shared_ptr<TFormation> GetClubFormation(int clubId) const;

    // Instant replays.
    int DoReplay();
    int ReplayInput();
    int RenderReplay();
    int ExitReplay();

    // The match camera.
    int UpdateCamera(int instant);
    int GetCamDirection();
    int MoveCamera(float x, float y, float z, float pitch, float yaw, float fov, float looseness, int instant);
    int CheckStadiumObscure();
    int UpdateReplayCamera();
    int GrabScreen(int x, int y, int w, int h);

    // The referee, restarts and set pieces.
    int UpdatePlayStatus();
    int SetPiece() const;
    int KeepersOnFeet() const;
    std::string GetPlayStatusAsString() const;
    int TrainingFreeKick(int side);
    int TrainingCorner(int side);
    int TrainingPenalty(int side);
    int SetUpCentre();
    int SkipToTunnel();
    int SkipToSetPiece();
    int SetUpThrowIn(int sideLineX);
    int SetUpGoalKick(int goalLineZ);
    int SetUpCorner(int goalLineZ);
    int SetUpFreeKick(int x, int z, int reason, int offendingSide, int unused = 0);
    int SetUpPenalty(int x, int z, int offendingSide, int status, int takerIndex);
    int GetSetPieceTaker(int kind, int index);
    int GoalScored(int goal);

    // Clock, extra time, shoot-out, full time and the options kept with the match.
    int UpdateMatchTime();
    int CheckMatchTime();
    int HalfTimeOranges();
    int DoShootOut(int result);
    int FullTime(int resultType);
    int UpdateHumanTrainingData();
    int UpdateHumanSkillsProgress();
    int UpdateVolumes();
    int LoadMatchOptions();
    int SaveMatchOptions();

    // Computer management, crowd and statistics.
    int EraseOldKits();
    int CheckComManagement();
    int UpdateAfterSubs(int changed);
    int DoSoundCrowd();
    int AddStat(int code, int side, const std::string& name, int minute);
    // 1 inside either penalty box, strictly.
    int SpotInBox(float x, float z) const;
    // 1 inside the pitch widened by margin on every side, strictly.
    int SpotOnPitch(float x, float z, int margin) const;
    int PauseGame();

    // The referee's own steps: the developer keys, open play's checks, a challenge's countdown, the ends
    // of the periods, a goal in a skill challenge, and the career match skipped before kick-off.
    void DebugKeys();
    void RefereeOpenPlay(TBall& ball);
    int UpdateChallengeTime();
    void EndOfHalf(int minute, const char* key);
    void EndOfNormalTime(int matchType, int fullTime);
    void EndOfExtraTime(int matchType);
    int ChallengeGoal(TBall& ball, int goal);
    int SkipMatchAtKickOff();
    int SkipRestOfMatch();
    void EndMatch(int resultType);
    int ManOfTheMatch();
    void CareerEffects(int motm);
    void CheckMatchAchievements();
    std::vector<int> MatchStatistics() const;

    // Drills and skill challenges.
    int SetUpChallenge();
    // Seconds the challenge lasts: fewer the better the user's ability in its skill.
    int ChallengeSeconds(int challenge) const;
    int DoChallengeScore();
    int CheckIndoorBoundaries(const std::shared_ptr<TBall>& ball);
};
// The running match; null outside it.
extern std::shared_ptr<TMatchEngine> gMatchEngine;

// The referee's clocks: the game time of the last clock tick, the side that took the last shoot-out kick (2
// at the start, so side 1 kicks first) and the time of the skill-challenge kick that last scored.
extern int gLastClockTickMs;
extern int gShootOutTeam;
extern int gLastCountedKickTime;

// The instant replay's screen. StartReplayViewer shows "matchreplayscreen" with its help lines, starts a fresh
// replay camera and enters the replay (matchstatus 7); returns 0. SaveInstantReplay writes the replay file once
// per enabling of the save button, with an on-screen message naming it; 1 when a file was written.
int StartReplayViewer();
int SaveInstantReplay();

// The one 3D camera of the match and the race, made hidden at start-up.
extern TEntityPtr gCamera;

// Resident memory in kilobytes, for the set-up's and the teardown's log lines; 0 where it cannot be read.
long MatchMemoryInUseKb();

// The tuning keys of the engine in reading order, with their ranges: the table the constructor reads.
struct TTuningKey {
    const char* key;
    float min, max;
};
const std::vector<TTuningKey>& EngineTuningKeys();
