// The match ball: its flight (collisions with posts, nets and walls, friction, curl, speed limits, gravity
// and bounces), the keeper's hold, the predicted landing point, and the touches the players make on it.
#pragma once
#include <memory>

#include "match/TGameObject.h"

class TPlayer;
class TBall;
using TBallPtr = std::shared_ptr<TBall>;

class TBall : public TGameObject {
public:
    TBall* AsBall() override { return this; }
    const TBall* AsBall() const override { return this; }
    int m_Id = 0;               // ball number, from 1 in creation order
    int m_iControlledBy = 0;    // person id of the player with the ball at his feet or in his hands
    int m_iLastTouchedBy = 0;
    int m_iLastKickedBy = 0;
    int m_iLastKickType = 0;    // 0 kick-off, 1 shoot, 2 pass, 3 lob, 4 knock, 5..7 header shoot, pass, lob
    int m_iLastKickPower = 0;
    int m_iAssistedBy = 0;
    int m_iCurlCountDown = 0;   // game time of the last kick; the curl fades cCurlTime ms after it
    float m_fCurlAmount = 0;    // degrees a step (times the time factor) the heading turns
    int m_bActiveBall = 0;      // 1 for the live ball
    int m_iBallQuickPassId = 0; // cleared when the curl period ends
    int m_iDistToAttackersGoal = 0;  // yards to the goal the attacking side attacks
    int m_iDistToDefendersGoal = 0;
    int m_iPosWhenKickedX = 0, m_iPosWhenKickedZ = 0;
    int m_iTimeWhenKicked = 0;
    int m_iDirectionWhenKicked = 0;
    int m_iHeld = 0;            // game time a keeper took the ball in his hands; 0 when not held
    int m_iLastSlider = 0, m_iLastSlideTime = 0;
    int m_iJoyDeviceOffset = 0;
    TTexturePtr m_Tex;
    // The last predicted points where the falling ball is above jumping and diving height; 0, 0 for none.
    int m_iJumpSpotX = 0, m_iJumpSpotZ = 0;
    int m_iDiveSpotX = 0, m_iDiveSpotZ = 0;
    int m_iSetPieceX = 0, m_iSetPieceZ = 0;
    float m_iSetPieceDelay = 0;
    int m_iKeeperReady = 0;
    int m_iSetPieceTime = 0;
    int m_bSetPieceReady = 0;
    int m_iSetPieceTaker = 0, m_iSetPieceBuddy = 0, m_iSetPieceKickedBy = 0;
    int m_iPassCount = 0;
    int m_iMatchPlayStatusWhenKicked = 0;
    TEntityPtr bounceMarker;    // where the ball comes down
    TEntityPtr tenyardzone;     // the ten-yard circle of a free kick
    float tenyardzone_alpha = 0;

    // Tuning from Settings/Engine.ini.
    float TopSpeed = 10;        // speed limit, world units a step
    float Gravity = 0.5f;       // fall a step
    float AirFriction = 0.01f;
    float GroundFriction = 0.01f;
    float BounceCoRest = 0.1f;  // vertical restitution on the ground
    float cShotTrajectory = 0, cLobTrajectory = 0, cPassTrajectory = 0;
    float cShotPace = 0.1f, cLobPace = 0.1f, cPassPace = 0.1f;
    float cKnockPower = 1;
    int cCurlTime = 100;        // ms of full curl after a kick
    float cCurlMax = 0, cCurlInc = 0;
    // Touch distances in yards: feet of the side with the ball, of the other side, head, a keeper's hands.
    float cTouchingFeetWithBall = 0.1f, cTouchingFeetWithOutBall = 0.1f, cTouchingHead = 0.1f,
          cTouchingHands = 0.1f;
    float cDribblePower = 0.1f;
    float cMaxAbilityError = 0.1f;

    // Builds a ball and adds it to the game objects; an inactive one lies somewhere near the centre.
    static TBallPtr Create(int active);
    // The first active ball of the game objects, else null.
    static TBallPtr SelectActiveBall();
    // The same ball without a handle, for the steps that ask for it many times.
    static TBall* FindActiveBall();
    // Reads the tuning keys.
    void LoadTuning();

    void Update() override;
    void MoveAndGroove() override;
    void Draw() override;
    void DoText() override;
    void AddReplayFrame(int frameCount) override;
    void FreeObjectSpecifics() override;

    // Places the meta point at the predicted landing point and fills the jump and dive spots.
    virtual int UpdateMetaEntity();
    // Follows a keeper's hands while he holds the ball.
    virtual int UpdateBallPosition();
    // Mode 0 left hand, 1 right hand, 2 between them.
    virtual int AttachBallToHand(TPlayer& player, int mode);
    virtual int AttachBallToHead(TPlayer& player, float f);
    // Moves the ball k of the way (per time factor) toward the point.
    virtual int Smooth(float targetX, float targetY, float targetZ, float k);
    virtual int UpdateBallRotation(float speed, float heading);
    // The touches of the players; they come with the kicks.
    virtual int Dribble(TPlayer& player, int push);
    virtual int Deflect(TPlayer& player);
    virtual int Chest(TPlayer& player);
    virtual int Parry(TPlayer& keeper);
    virtual int DoSaveEvent(TPlayer& keeper);
    virtual int CatchIt(TPlayer& keeper);
    virtual int Kick(TPlayer& player, int type, int delay);
    virtual int CheckOffside(TPlayer& player);
    virtual int CheckSetPieceFoul(TPlayer& player);
    virtual int DoKickSkillCheck(TPlayer& player);
    virtual int CheckCross(TPlayer& player);
    virtual int CheckSetPiece();
    virtual int SetSetPieceDelay(int seconds);
    virtual int SetAssister(TPlayer& player);
    virtual int SetPasser(TPlayer& player);
    static int QuickSetPositions();
    // 1 with a heading of 180 or more, -1 below, 0 when still.
    virtual int GetShootingDirection();
    virtual int CheckSetPieceInsideBox();
    virtual int ResetJumpSpots();
    // 1 when the ball lies in either penalty box.
    virtual int BallInBox();
    virtual int ValidateSetPiecePosition();
    virtual int Crossing();
    virtual int NewBallPlease();
    virtual int CheckTargetBounce();
    // Takes the ball out of play; a held ball is let go and stopped.
    virtual int Kill();
};

// Defined here so that the steps' many questions for the live ball walk the list without a call.
inline TBall* TBall::FindActiveBall()
{
    if (!gGameObjects) return nullptr;
    for (const TGameObjectPtr& object : *gGameObjects) {
        // Only balls are of type 1.
        if (object->obType != 1) continue;
        TBall* ball = static_cast<TBall*>(object.get());
        if (ball->m_bActiveBall == 1) return ball;
    }
    return nullptr;
}

class TPerson;

// The ball's person ids kept while the sides change players, so the ball can be handed back with the ids of
// the persons who came on.
class TTempBall {
public:
    int m_iControlledBy = 0, m_iLastTouchedBy = 0, m_iLastKickedBy = 0, m_iBallQuickPassId = 0;
    int m_iSetPieceTaker = 0, m_iSetPieceBuddy = 0, m_iSetPieceKickedBy = 0;

    int UpdateTempBall(const TBall& ball);
    // Every id of the person going off becomes the id of the person coming on.
    int CheckTempBall(const TPerson& off, const TPerson& on);
    int UpdateMatchBallWithTempBallData(TBall& ball) const;
};
// The one snapshot of the program; made by CreateTempBall at start-up.
extern std::shared_ptr<TTempBall> gTempBall;
// Makes gTempBall and lets the clubs' substitutions keep it (StoreMatchBallState, SwapMatchBallState).
void CreateTempBall();
