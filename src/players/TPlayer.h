// The footballer on the pitch of the 3D match: a game object joining a person to a body, shadow, cursor,
// predicted-position marker and controller; his measurements, role, movement, animation and drawing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/MatchGeometry.h"
#include "data/Person.h"
#include "match/TGameObject.h"
#include "players/TJoyDevice.h"

class TPerson;
class TClub;
class TBall;
struct TInterceptPoint;

class TPlayer;
using TPlayerPtr = std::shared_ptr<TPlayer>;

// Values of m_state.
enum {
    CSTATE_FORMATION = 0,
    CSTATE_CHASING = 1,
    CSTATE_COVERING = 2,
    CSTATE_DRIBBLING = 3,
    CSTATE_FALLEN = 4,
    CSTATE_SETPIECE = 5,
    CSTATE_CELEBRATE = 6,
    CSTATE_COMMISERATE = 7,
    CSTATE_SLIDING = 8,
    CSTATE_MARKING = 9,
    CSTATE_JUMPINGHEADER = 10,
    CSTATE_DIVINGHEADER = 11,
    CSTATE_DIVING = 12,
    CSTATE_JUMPING = 13,
    CSTATE_CATCHING = 14,
    CSTATE_SENTOFF = 15,
};

// Sort modes of Compare.
enum {
    CSORT_SELECTIONNO = 10,
    CSORT_DISTANCETOBALL = 23,
    CSORT_DISTANCETOMETABALL = 24,
    CSORT_PASSPOTENTIAL = 25,
    CSORT_DISTANCETOINTERCEPT = 41,
};
// The mode the next sort of players uses.
extern int gPlayerSortMode;

// A player with his place on the pitch, read once for several questions asked while nobody moves.
struct TPlayerPlace {
    TPlayer* player;
    float x, z;
};

class TPlayer final : public TGameObject {
public:
    TPlayer* AsPlayer() override { return this; }
    const TPlayer* AsPlayer() const override { return this; }
    std::shared_ptr<TJoyDevice> joydevice;
    std::shared_ptr<TPerson> m_Person;  // the person's m_Player links back; ClearSquadList cuts both
    int m_teammaterelationship = 100;   // the user's relationship with his team-mates, 0 to 100
    int m_team = 0;                     // 1 home, 2 away
    int m_state = 0;                    // CSTATE_
    int m_facing = 0;                   // whole degrees, a velocity heading
    float m_weight = 0;                 // body breadth, scales the mesh sideways
    float m_height = 0;                 // body height
    TTexturePtr m_KitTex;
    TTexturePtr m_KitTex2;  // reflection layer, only with detail on
    int m_Celebrate = 0;    // the celebration sequence chosen for the current goal
    int m_iQuickPassing = 0;
    int m_SubMeRequest = 0;  // set when the player asks to be replaced
    float flagalpha = 0;     // offside flag, 0 to 1
    TEntityPtr m_Head, m_Hips, m_Neck, m_Spine, m_RightHand, m_LeftHand, m_RightLeg, m_LeftLeg, m_RightFoot,
        m_LeftFoot;
    int m_fallcount = 0;    // game ms at which he last went to ground
    int m_ChangeTime = 0;   // game ms at which human control last passed to him
    float m_Alpha = 0;
    float m_desX = 0, m_desZ = 0;  // destination, world units
    int m_DistanceOrder = 0;       // rank in his side by distance to the ball's predicted point; 99 when down
    float m_DistanceToBall = 0;    // yards
    float m_DistanceToMetaBall = 0;
    float m_DistanceToIntercept = 0;
    int m_DirectionToBall = 0;  // headings, whole degrees
    int m_DirectionToMetaBall = 0;
    int m_GoalSide = 0;
    int m_OffSide = 0;
    int m_OffSideWhenKicked = 0;
    int m_OffSideWhenKicked_X = 0, m_OffSideWhenKicked_Z = 0;
    int m_PosWhenKicked_X = 0, m_PosWhenKicked_Z = 0;
    float m_DistanceToGoalOpp = 0;  // yards
    float m_DistanceToGoalOwn = 0;
    float m_DistanceToOppGoalWhenKicked = 0, m_DistanceToOwnGoalWhenKicked = 0;
    int m_NearestOpponentId = 0;
    float m_DistToNearestOpponent = 0;
    float m_DistToNearestOpponentGoalside = 0;
    int m_NearestOpponentAheadId = 0;
    float m_DistToNearestOpponentAhead = 0;
    float m_PassPotential = 0;  // lower is better; 1000 excluded
    int m_iQuickPassId = 0;
    int m_Encroaching = 0;
    int m_InWall = 0;
    float m_AbAcceleration = 0;
    float m_topspeed = 0;
    int m_positioningtime = 0;  // game ms of the last formation-point refresh
    int m_dribblingtime = 0;
    // The stick heading of the computer's last run and the offsets to the destination it was worked out from.
    uint64_t m_RunOffsetBits = 0;
    float m_RunHeading = 0;
    bool m_RunHeadingKept = false;
    float m_kickpower = 0;
    int m_kicktype = 0;
    int m_kicktime = 0;
    float m_kickdirection = 0;
    int m_controller = 2;  // 0 the local human, 2 the computer, 1 nobody
    float m_SprintTank = 100.0f;
    float cWalkSpeed = 0.05f;
    float cRunSpeed = 0.1f;
    int MyAnimSeq = 0;
    int MyAnimTime = 0;
    int CANIM_STAND = 0, CANIM_WALK = 0, CANIM_RUN = 0, CANIM_SPRINT = 0, CANIM_LONGKICK_R = 0,
        CANIM_LONGKICK_L = 0, CANIM_SHORTKICK_R = 0, CANIM_SHORTKICK_L = 0, CANIM_JUMPINGHEADER = 0,
        CANIM_JUMPINGHEADER2 = 0, CANIM_DIVINGHEADER = 0, CANIM_DIVEFRAME = 0, CANIM_DIVEGETUP = 0,
        CANIM_SLIDETACKLE = 0, CANIM_SLIDEFRAME = 0, CANIM_SLIDEGETUP = 0, CANIM_THROWLIFT = 0, CANIM_THROWIN = 0,
        CANIM_FALL = 0, CANIM_CELEBRATE1 = 0, CANIM_CELEBRATE2 = 0, CANIM_CELEBRATE3 = 0, CANIM_CELEBRATE4 = 0,
        CANIM_GK_STAND = 0, CANIM_GK_WALK = 0, CANIM_GK_RUN = 0, CANIM_GK_SPRINT = 0, CANIM_GK_THROW = 0,
        CANIM_GK_JUMP = 0, CANIM_GK_JUMPLAND = 0, CANIM_GK_DIVE_R = 0, CANIM_GK_DIVE_L = 0,
        CANIM_GK_DIVEGETUP_R = 0, CANIM_GK_DIVEGETUP_L = 0, CANIM_GK_CATCH_LOW = 0, CANIM_GK_BALLWALK = 0,
        CANIM_GK_BALLSTAND = 0;
    int CFRAME_SLIDE = 0, CFRAME_JUMPINGHEADER = 0, CFRAME_JUMPINGHEADER2 = 0, CFRAME_DIVE = 0,
        CFRAME_THROWLIFT = 0, CFRAME_GK_JUMP = 0, CFRAME_GK_DIVE_R = 0, CFRAME_GK_DIVE_L = 0, CFRAME_CELEBRATE1 = 0,
        CFRAME_CELEBRATE3 = 0;

    // ---- game object ----
    void Update() override;
    void MoveAndGroove() override;
    void Draw() override;
    void DoText() override;
    void AddReplayFrame(int frameCount) override;
    void FreeObjectSpecifics() override;
    // The ordering of the current gPlayerSortMode: below 0 when this comes first.
    int Compare(const TPlayer& other) const;

    // ---- set-up ----
    // The match player of the person (bodyOnly 1: a replay body sized from height and weight), linked both
    // ways and, while a match engine exists, joined to the game-object list.
    static TPlayerPtr Create(const std::shared_ptr<TPerson>& person, int bodyOnly);
    // Work done at the start of the wait that ends each creation in a window (the loading frame that shows
    // it), null for none; it runs at most once.
    static void SetCreationPauseWork(void (*work)(void*), void* context);
    int SetUpBodySize();
    int SetUpAttributes();
    static int SetUpColoursAll();
    int SetUpColours();
    // In a window, starts composing the kit texture SetUpColours will make, on a worker thread.
    void PrepareColours();
    int CreatePlayerColours(int team, int selectionNo, const std::string& kitPath, const std::string& skinPath,
                            const std::string& hairPath, int numRed, int numGreen, int numBlue, int number,
                            int hairStyle, int eyeRed, int eyeGreen, int eyeBlue);
    static int SetUpCursorColourAll();
    int SetUpCursorColour();
    static TPlayerPtr SelectLocalPlayer();
    static TPlayerPtr SelectPlayerById(int personId);
    // The same player without a handle, for a step that only reads him.
    static TPlayer* PlayerById(int personId);
    // While one lives (a match step), PlayerById answers from an index by id of the players in list order,
    // checked against every player's person and id once a scope: within a step persons keep their ids, and a
    // player gains a person only as he is made and joins the list, which makes the index again. A player who
    // lost his person is found out.
    struct TIdIndexScope {
        TIdIndexScope();
        ~TIdIndexScope();
        TIdIndexScope(const TIdIndexScope&) = delete;
        TIdIndexScope& operator=(const TIdIndexScope&) = delete;
    };

    // ---- contacts, fouls and encroachment ----
    static void CheckCollisions();
    static void CheckEncroachmentAll();
    int CheckEncroachment();
    // Keep the player's destination at least his radius plus yards from the restart spot, or (the human taker)
    // within it.
    int MoveYardsClear(float yards);
    int TrapYardsClear(float yards);
    // The receiver is the possible fouler of the victim he touched; 0.
    int CheckFoulOnOpponent(TPlayer& victim);
    // Card 1 yellow, 2 red: 2 when it sends him off, 1 for a yellow that does not and when no card is given
    // (training matches, a side with 3 reds already), 0 for another card.
    int AddCard(int card);
    // The injury a fall may bring, at odds of 1 in cInjuryFreq; 0.
    int DoPossibleInjury();

    // ---- roles and human control ----
    static int UpdatePlayerFundamentals();
    static int ChangeLocalPlayer(const TPlayerPtr& player, int delay);
    static int SelectNewLocalPlayer();

    // ---- movement ----
    int UpdateMetaEntity();
    int SmoothGroove(float targetX, float targetZ, float rate);

    // ---- animation ----
    int SetUpAnimSeqs();
    int DoAnim();
    int AnimKick(const TBall& ball);
    std::string GetAnimName(int seq) const;
    std::string GetStateAsString() const;
    std::string GetKickTypeAsString() const;

    // ---- computer running and destinations ----
    int UpdateJoyDeviceRunningCPU();
    int UpdateJoyDeviceKickingCPU();
    int CheckBlocking();
    int UpdateDestination();
    int GetFormationLocation();
    // GetFormationLocation's refresh of the place, once the keeper and the open-play pace are out of the way.
    int TakeFormationPlace();
    int GetSetPieceLocation();
    int GetWallLocation();
    int GetCelebrateLocation();
    int GetRandomCelebration();
    static int ResetCelebrations();
    int GetCoveringLocation(int closeIn);

    // ---- goalkeeping ----
    int GetKeeperLocation();
    int MakeWay();
    int CheckKeeperDiveCPU();
    int CheckKeeperKickCPU();

    // ---- dribbling, marking and state predicates ----
    int DoDribbling();
    int Motion();
    int CheckDashSpace();
    int CheckOffsideTrap(int attacking);
    int CheckMarking(int attacking);
    int PlayerOnFeet() const;
    int PlayerGettingUp() const;
    int PlayerKicking() const;
    int PlayerHeading() const;
    int PlayerThrowing() const;
    int PlayerCelebrating();
    int KeeperDiving() const;
    int PlayerInBox() const;
    int PlayerWalkOrRun() const;
    int ResetKickButtons();

    // ---- kicks, headers and slides ----
    // The kick charged from the controller, the curl after it, and every touch of the ball.
    int CheckKick();
    // The defending keeper turns the free-kick wall with the stick.
    int CheckWall();
    int ConvertKickToHeader();
    int CheckDribbleOrDeflect(TBall& ball);
    int CheckCatchOrParry(TBall& ball);
    // Releases the pending kick through the ball's Kick.
    int KickBall();
    int CheckBlockTackle();
    int ApplyCurlCOM(TBall& ball);
    int ApplyCurl(TBall& ball, const TJoyDevice& device);
    // Clears every player's pending kick, kick controls and pass target.
    static int ResetKicksAll();
    // The receiver a tapped pass of the user's player would go to.
    int UpdateQuickPassId();
    // Headings (whole degrees) of the assisted pass, cross and shot; they set the kick's power.
    int QuickPass();
    int QuickCross();
    int CheckCrossZone();
    int QuickShot();
    int CheckJumpOrSlide();
    // The live ball when CheckJumpOrSlide would go past its first questions (a keeper's dive, a jump or a
    // slide to judge), else null; it changes nothing.
    TBall* JumpOrSlideBall() const;
    // CheckJumpOrSlide past its first questions, out of line so that the many it stops at once stay cheap.
    [[gnu::noinline]] int JumpOrSlideRest(TBall& ball);
    int Slide();
    int JumpHeader();
    int JumpHeader2();
    int DiveHeader();
    int GetHeaderTypeCPU();
    int ResetQuickKick();

    // ---- computer kicking ----
    int CheckQuickPassCPU(int forced);
    int CheckKnocking();
    int CheckHoofItCPU();
    int CheckCrossItCPU();
    int CheckShootCPU();
    // Side 0 puts both goals' aim pivots inset inside GoalPostL, side 1 inside GoalPostR.
    int UpdateGoalPivots(int side, int inset);
    int QuickShotCPU();

    // ---- ball contact, paths and pitch geometry ----
    int FindPath();
    TEntityPtr CheckTouchingBall();
    int CheckKeeperHoldingBall();
    static int CheckEitherKeeperHasBall();
    int CheckBackPass() const;
    float GetDistanceToBall(int mode) const;
    float GetDistanceFromGoal(int which) const;
    int GetDirectionToBall(int mode) const;
    // The same answers from places the caller has read once: the player's (x, z) and the ball's or its meta
    // place (toX, toZ).
    static float DistanceToBallFrom(float x, float z, float toX, float toZ);
    float DistanceFromGoalAt(int which, float x, float z) const;
    static int DirectionToBallFrom(float x, float z, float toX, float toZ);
    int GetGoalX() const;
    int GetGoalZ(int which) const;
    int GetGoalside() const;
    // GetGoalside for him at z with the ball at ballZ.
    int GoalsideAt(float z, float ballZ) const;
    std::shared_ptr<TClub> GetClub() const;
    int GetShootingDirection() const;
    int GetRunningDirection() const;
    float GetDistanceToByline(int which) const;
    float GetDistanceToSideLine(int which) const;
    int GetOpponentTeam() const;
    int CanSeeEntity(const TEntityPtr& entity);
    int ValidatePitchPosition(float& px, float& pz, int margin) const;
    int CleanThrough() const;
    // places: every player of the opponents' side with a person and a selection number under 11, in the
    // game-object list's order, with his place as GetX and GetZ give it now.
    float GetDistanceOfNearestOpponentAhead(const std::vector<TPlayerPlace>& places);
    // The same for him at (x, z).
    float GetDistanceOfNearestOpponentAheadAt(const std::vector<TPlayerPlace>& places, float x, float z);

    // ---- offside, restart positions and falls ----
    static int CheckAllPlayersInPosition();
    // The n-th outfield player of the side from the highest selection number down; the list is sorted so.
    static TPlayerPtr SelectPenaltyTaker(int side, int n);
    static int SetTunnelPositions(int half);
    int GetTunnelPosition(float& px, float& pz, int half);
    int GetHuddlePosition(float& px, float& pz);
    static int QuickSetPositions();
    int FallOver(int kind);
    static int UpdateOffsideAll(int kick);
    static int ResetOffsideAll();
    int UpdateOffSide(int kick);
    int GetLocalPlayerOffside();
    int CheckCentrePositions(int attacking);

    // ---- statistics, energy and calling ----
    int UpdateEnergy();
    int DoCall();
    // Counts the kick about to be made as a shot when it is aimed at the goal from near enough; 0.
    int CheckShotStat();
    // Clears every player's assisted-pass id (after substitutions); 0.
    static int ResetQuickIdPassAll();

    // ---- saves, dives, repulsion and the dribbling grid ----
    // Save types of KeeperDive: 0 low, 1 high, 2 jump.
    int KeeperJump();
    int KeeperDive(const TInterceptPoint& crossing, int saveType);
    int PenaltyDive();
    int KeeperCatchLow();
    int KeeperCatchHigh();
    // Pushes (outX, outZ) away from (x, z), at full strength within one radius of the player and falling off
    // with the cube of the distance in radii.
    int DoRepulsion(float x, float z, float& outX, float& outZ, double strength);
    // base multiplied by itself exponent more times: pow(2, 2) is 8.
    static int pow(int base, int exponent);
    // The player's cell of the dribbling grid (mode 0) or the cell 20 yards ahead of him (mode 1).
    int GetAStarXY(int& column, int& row, int mode) const;
    int GetAStarXY_Dest(int& column, int& row) const;
    // The dribbler's destination from the grid, or his direct dribble.
    int FindDribblePath();
    // Keeps a keeper who carries the ball in his hands inside the area where he may hold it.
    int KeepInHandZone();

    // The selection number of the person; 99 without one.
    int SelectionNo() const;
    // 1 for the goalkeeper (selection number 0).
    int IsKeeper() const { return SelectionNo() == 0; }
};

inline int TPlayer::SelectionNo() const { return m_Person ? m_Person->m_SelectionNo : 99; }

// CanSeeEntity asked of several targets in turn while nobody moves: the viewer's place and his opponents'
// blocking places and widths are read once, at the first target near enough to need them.
class TSightLines {
public:
    explicit TSightLines(TPlayer& viewer) : m_Viewer(viewer) {}
    int CanSee(const TEntityPtr& entity);

private:
    struct TBlocker {
        float x, z, metaX, metaZ, r;
    };
    TPlayer& m_Viewer;
    bool m_Read = false;
    std::vector<TBlocker> m_Blockers;
};

// Creates or checks the person's match player as a match is set up: a starter (selection number below 11)
// without one gets one on side team; anyone else loses his. Returns 0.
int CheckPersonGameObject(const std::shared_ptr<TPerson>& person, int team);

// 1 when p lies nearer than radius to the segment a-b.
int IsPointNearSegment(float ax, float az, float bx, float bz, float px, float pz, float radius);
float GetPointDistance(float ax, float az, float bx, float bz);

// Every TPlayer of the game-object list, in list order.
std::vector<TPlayerPtr> AllPlayers();
// Calls fn with every TPlayer of the game-object list, in list order, without copying the list; fn returns
// true to stop. The list must not change meanwhile.
template <class TFn> void ForEachPlayer(TFn fn)
{
    if (!gGameObjects) return;
    for (TPlayer* player : GameObjectIndex().m_Players)
        if (fn(*player)) return;
}
