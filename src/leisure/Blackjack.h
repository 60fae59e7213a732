// Blackjack against the dealer: the deck, the two hands, the result badges and the table's stage machine,
// advanced once a frame on "blackjackscreen".
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Draw2D.h"

// Animation vector: x, y, rotation in degrees, x scale, y scale, alpha.
using TAnimVector = std::array<float, 6>;

class TCard {
public:
    std::string Suit;
    int Value = 0;
    int Order = 0;
    TAnimVector Pos{0, 0, 0, 0, 0, 0};
    TAnimVector Goal{0, 0, 0, 1, 1, 1};
    TAnimVector Speed{0, 0, 0, 0, 0, 0};
    int face = 1;
    TImagePtr Front;

    // 1 when the other card's order is lower, else -1.
    int Compare(const TCard& other) const;
    // One step of the spring towards Goal.
    void Update();
    void Draw() const;
    // Card number 0 to 51: suit number / 13, value 2 + number mod 13.
    static std::shared_ptr<TCard> Create(int number);
};
using TCardPtr = std::shared_ptr<TCard>;

class TDeck {
public:
    std::vector<TCardPtr> Cards;

    virtual ~TDeck() = default;
    TCardPtr GetCard(int index) const;
    int GetSize() const;
    // The first card, removed (null when empty); sound non-zero plays the card's sweep.
    TCardPtr PullCard(int sound);
    virtual void PutCard(const TCardPtr& card);
    // Fisher-Yates over the game's generator.
    void Shuffle();
    // Cards 0 to 51 in order.
    static std::shared_ptr<TDeck> Create();
};

class THand : public TDeck {
public:
    int CPU = 0;
    int Cash = 1000;
    int Bet = 1;

    // Appends the card, entering from the top right towards its place in the row.
    void PutCard(const TCardPtr& card) override;
    // Keeps the row centred and moves each card a step.
    void Update();
    void Draw() const;
    // The best total: one ace counts 11 when that stays under 22.
    int Evaluate() const;
    // Result code seen from this hand: 2 own natural, -2 other's natural, 3 other bust, -3 own bust,
    // 1 own win, -1 other's win, 0 push.
    int CompareHands(const THand& other, int natural) const;
};

// A result badge.
class TButton {
public:
    TAnimVector Pos{0, 0, 0, 0, 0, 1};
    TAnimVector Goal{0, 0, 0, 1, 1, 1};
    TAnimVector Speed{0, 0, 0, 0, 0, 0};
    TAnimVector GlowPos{0, 0, 0, 0, 0, 0};
    TAnimVector GlowGoal{0, 0, 0, 1, 1, 0};
    TAnimVector GlowSpeed{0, 0, 0, 0, 0, 0};
    TImagePtr Image;
    TImagePtr GlowImage;
    std::string name;

    void Update();
    void Draw() const;
    static std::shared_ptr<TButton> Create(const std::string& name, const TImagePtr& image, const TImagePtr& glow);
};
using TButtonPtr = std::shared_ptr<TButton>;

class TTimer {
public:
    int Start = 0;
    int Ticks = 0;
    int Wait = 0;
    // 1 (and restarted) once more than Wait ms of the frame clock have passed since Start.
    int Tick();
    static std::shared_ptr<TTimer> Create(int wait);
};

class TGame {
public:
    int bet = 0;
    std::vector<TButtonPtr> ScreenButtons;
    std::string Stage = "init";
    int WinLose = 10;
    int TickCount = 0;
    int ButtonTimer = 0;
    int BetTimer = 0;
    // 1 from the stake taken until the hand is settled.
    int stakeOpen = 0;

    int Main();
    void DrawScores(int showDealer) const;
    void Update();
    void Initialize();
    void Deal();
    void Reset(int toReady);
    int HitButton();
    int HoldButton();
    void Hold();
    void Result();
    void Ready();
    static std::shared_ptr<TGame> Create();
};

// The table, the deck, the hands and the stage timer of the run.
extern std::shared_ptr<TGame> gBlackjack;
extern std::shared_ptr<TDeck> gDeck;
extern std::shared_ptr<THand> gPlayerHand;
extern std::shared_ptr<THand> gDealerHand;
extern std::shared_ptr<TTimer> gBlackjackTimer;
// Table geometry from the screen size: the centre and the two rows.
extern float gCardCenterX, gCardCenterY, gDealerRowY, gPlayerRowY;

// Start-up: the card and badge pictures, the geometry and the table's objects (deck shuffled once).
void SetUpBlackjack();
