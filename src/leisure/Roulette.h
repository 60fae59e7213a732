// Roulette: the betting table of fifty boxes, the turning wheel of 38 pockets and the ball, advanced once a
// frame on "roulettescreen" with the frame-time factor.
#pragma once
#include <array>
#include <memory>

#include "platform/Draw2D.h"

class TRouletteWheel {
public:
    // The pocket's number by its position on the wheel; 37 stands for 00.
    static constexpr std::array<int, 38> kPockets = {0,  1,  13, 36, 24, 3,  15, 34, 22, 5,  17, 32, 20,
                                                     7,  11, 30, 26, 9,  28, 37, 2,  14, 35, 23, 4,  16,
                                                     33, 21, 6,  18, 31, 19, 8,  12, 29, 25, 10, 27};
    // Degrees between two pockets.
    static constexpr float kPocketAngle = 9.473f;
    // The inner images are drawn turned by the wheel's angle plus this.
    static constexpr float kInnerAngle = 280.0f;

    int iWheelSize = 150;
    int iRimSize = 270;
    TImagePtr imageOuter;
    TImagePtr imageInner;
    float fX = 200;
    float fY = 300;
    float fRot = 0;
    float fSpeed = 0;

    void Reset();
    void Update();
    void Draw() const;
    // -1 green (0 and 00), 1 red, 0 black.
    static int GetColour(int number);
};

class TRouletteBall {
public:
    TImagePtr imBallIm;
    float fLineRot = 0;
    float fSpeed = 0;
    float fDist = 0;
    float fVel = 0;
    float fX = 0;
    float fY = 0;
    float fPocket = 0;
    int bStopped = 0;

    static inline int landed = 0;
    static constexpr float kGravity = 0.35f;

    void Reset(const TRouletteWheel& wheel);
    void Update(const TRouletteWheel& wheel);
    void Draw() const;
    // The pocket position under the ball, 0 to 37.
    int PocketIndex() const;
};

class TRoulette {
public:
    TImagePtr imgRouletteTable;
    std::array<TImagePtr, 9> imgChips;  // by stake, in chooser order
    TRouletteWheel wheel;
    TRouletteBall roulball;
    int tableX = 400;
    int tableY = 80;
    int tableW = 0;
    int tableH = 0;
    int tableColW = 1;
    int tableRowH = 1;
    int result = 1;
    std::array<int, 50> bet{};

    TRoulette();
    void SetUp();
    int Main();
    int Spin();
    void CheckTableInput();
    int GetCol(int x) const;
    int GetRow(int y) const;
    // xInTable decides box 0 or 37 in row 1, column 4.
    void PlaceBet(int column, int row, int xInTable);
    void DrawChips() const;
    void PlaceChip(int column, int row, int amount) const;
    void SetBet(int box);
    int GetBetTotal() const;
    int ClearBets();
    void GetResult();

    // The box of a table cell, -1 for a cell that is no box.
    static int BoxAt(int column, int row, int xInTable, int columnWidth);
    // 1 when the box wins on the number; its payout (stake included).
    static int BoxWins(int box, int number);
    static int BoxPayout(int box);
};

extern std::shared_ptr<TRoulette> gRoulette;
