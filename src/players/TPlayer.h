// The 3D match player of a squad member: the fields the clubs and persons read while a match runs, and the
// calls they make on it.
#pragma once
#include <memory>

#include "match/TGameObject.h"

class TPerson;
class TClub;
class TJoyDevice;

class TPlayer : public TGameObject {
public:
    std::shared_ptr<TJoyDevice> joydevice;  // the player's own controller
    std::shared_ptr<TPerson> m_Person;  // the person's m_Player links back; ClearSquadList cuts both
    int m_team = 0;                      // 1 home, 2 away
    int m_SubMeRequest = 0;              // set when the player asks to be replaced
    int m_iQuickPassing = 0;
    int m_state = 0;                     // 15: sent off
    int m_GoalSide = 0;                  // nonzero when goal-side
    int m_controller = 1;                // 0 the local human

    void Update() override {}
    void MoveAndGroove() override {}
    void Draw() override {}
    void DoText() override {}
    void AddReplayFrame(int) override {}
    void FreeObjectSpecifics() override {}

    // The match player of the person (its pre-match abilities set up), linked both ways.
    static std::shared_ptr<TPlayer> Create(const std::shared_ptr<TPerson>& person, int flag);
    // The club whose squad the player belongs to; null until the match keeps its clubs.
    std::shared_ptr<TClub> GetClub() const;
    // The passes over every player of one engine step; they come with the match players.
    static void UpdatePlayerFundamentals();
    static void CheckEncroachmentAll();
    static void CheckCollisions();
    // The match set-up's calls on every player.
    static void SetTunnelPositions(int mode);
    static std::shared_ptr<TPlayer> SelectLocalPlayer();
    static std::shared_ptr<TPlayer> SelectPlayerById(int personId);
    static void SetUpColoursAll();
    static void SetUpCursorColourAll();
    static void QuickSetPositions();
    static void ResetOffsideAll();
};

// Creates or checks the person's match player before a match. Returns 0.
int CheckPersonGameObject(const std::shared_ptr<TPerson>& person, int flag);
