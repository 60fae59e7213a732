// The three-reel fruit machine of "slotmachinescreen": the casino's machine with stakes, prizes and nudges,
// and the free mini machines of time spent with a relation.
#pragma once
#include <memory>

#include "platform/Draw2D.h"

class TSlotStrip {
public:
    TImagePtr imgStrip;
    TImagePtr imgStripCasino;
    TImagePtr imgStripTeam;
    TImagePtr imgStripFans;
    TImagePtr imgStripFamily;
    TImagePtr imgStripFriends;
    TImagePtr imgStripGirl;
    TImagePtr imgStripChildren;
    int reelH = 0;
    int fruitCount = 8;
    int xPos = 0;
    float yPos1 = 0;
    float yPos2 = 0;
    float yVel = 0;
    int spintime = 0;
    int spinlength = 0;
    int reelstopped = 1;
    int fruit = 0;

    TSlotStrip();
    void SetUp(int x, int mode);
    void Update();
    void Nudge();
    void Spin(int reel);
    void Draw() const;
};

class TSlotMachine {
public:
    TSlotStrip slot1, slot2, slot3;
    int spinning = 0;
    int nudging = 0;
    int nudges = 0;
    int hiddennudges = 0;
    int minislots = 0;
    TImagePtr imgBG;
    // The stake the last paid spin took: its prize and its stops are reckoned at it.
    int paidStake = 0;
    // Frame clock when the reels last all stopped.
    int stopTime = 0;

    void SetUp(int mode);
    int Main();
    int Spin(int free);
    void DoPrize();
    // The chooser's stake now, 0 for none.
    int GetBetTotal() const;
    void UpdateNudgeButtons();
    int Nudge(int reel);
};

extern std::shared_ptr<TSlotMachine> gSlotMachine;
// The prize of three equal fruits, times the stake (stake included); 0 outside 0 to 7.
int SlotPrize(int fruit);
