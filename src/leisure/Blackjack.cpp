// Blackjack: deck, hands, badges and the stage machine of the table.
#include "leisure/Blackjack.h"

#include <utility>

#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "gui/Button.h"
#include "leisure/Casino.h"
#include "leisure/Winnings.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/AssetLoaders.h"
#include "shell/Cash.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"

// Runs a blackjack table for one player as a stage machine kept in a string: init leads to ready,
// a paid stake to reset and deal, then come hit, hold and result, and ready again. TGame::Main
// does the current stage's step, then animates and draws both hands and the badges. The button
// handlers, and Reset when the screen is entered again, change the stage from outside Main. The
// same card objects travel from gDeck to the hands and back, while TickCount and gBlackjackTimer
// space the steps out. SetUpBlackjack has to run first, since it creates these shared objects.
std::shared_ptr<TGame> gBlackjack;
std::shared_ptr<TDeck> gDeck;
std::shared_ptr<THand> gPlayerHand;
std::shared_ptr<THand> gDealerHand;
std::shared_ptr<TTimer> gBlackjackTimer;
float gCardCenterX = 400, gCardCenterY = 300, gDealerRowY = 200, gPlayerRowY = 400;

namespace {

const char* const kSuits[4] = {"club", "diamond", "heart", "spade"};
// By card number: the front picture.
std::array<TImagePtr, 52> gCardFronts;
TImagePtr gCardBack;
// The five result badges made at start-up, by name.
std::vector<TButtonPtr> gBadges;

// Damped spring: each step adds to the speed 1/32 of the remaining distance less eight times the
// speed. From rest at 0 with goal 64, speed and position both become 2; the next step adds (62 -
// 16) / 32 = 1.4375, giving speed 3.4375 and position 5.4375. Elapsed time plays no part, so the
// pace of the animation follows the frame rate.
void SpringStep(TAnimVector& pos, TAnimVector& speed, const TAnimVector& goal)
{
    for (size_t i = 0; i < 6; ++i) {
        speed[i] += ((goal[i] - pos[i]) - 8 * speed[i]) * 2 / 64;
        pos[i] += speed[i];
    }
}

// Rotation, scale and alpha are shared drawing state; without this, whatever is drawn next would
// inherit the last card's or badge's values.
void ResetDrawTransform()
{
    SetRotation(0);
    SetScale(1, 1);
    SetAlpha(1);
}

// Searches ScreenButtons rather than gBadges, so the result is null until Initialize has filled
// that list.
TButtonPtr Badge(const std::string& name)
{
    if (!gBlackjack) return nullptr;
    for (const auto& badge : gBlackjack->ScreenButtons)
        if (badge->name == name) return badge;
    return nullptr;
}

// The dimming holds for one frame, because TGame::Update sets the alpha goals back to 1 after
// drawing; Ready therefore repeats it every frame.
void DimCards(const THand& hand)
{
    for (const auto& card : hand.Cards) card->Goal[5] = 0.4f;
}

void ShowBadge(const std::string& name, float alpha, float y = -1)
{
    const TButtonPtr badge = Badge(name);
    if (!badge) return;
    // A negative y keeps the badge's height. Otherwise position and goal are set together, so the
    // badge fades in on the row instead of sliding to it.
    if (y >= 0) {
        badge->Pos[1] = y;
        badge->Goal[1] = y;
    }
    badge->Goal[5] = alpha;
}

} // namespace

int TCard::Compare(const TCard& other) const { return other.Order < Order ? 1 : -1; }

void TCard::Update() { SpringStep(Pos, Speed, Goal); }

void TCard::Draw() const
{
    SetBlend(ALPHABLEND);
    SetRotation(Pos[2]);
    SetScale(Pos[3], Pos[4]);
    SetAlpha(Pos[5]);
    const TImagePtr& image = face ? Front : gCardBack;
    // Pos is the middle of the 100 by 150 card, hence the offsets of half its size.
    if (image) DrawImageRect(image, Pos[0] - 50, Pos[1] - 75, 100, 150);
    ResetDrawTransform();
}

std::shared_ptr<TCard> TCard::Create(int number)
{
    auto card = std::make_shared<TCard>();
    // A number outside the deck gives a blank card with value 0 and no picture, not null.
    if (number < 0 || number > 51) return card;
    card->Suit = kSuits[number / 13];
    // Values run from 2 to 14, with 11 to 13 for the court cards and 14 for the ace: card 25 is
    // suit 25 / 13 = 1, diamond, and value 2 + 12 = 14.
    card->Value = 2 + number % 13;
    card->Front = gCardFronts[size_t(number)];
    return card;
}

TCardPtr TDeck::GetCard(int index) const
{
    if (index < 0 || index >= GetSize()) return nullptr;
    return Cards[size_t(index)];
}

int TDeck::GetSize() const { return int(Cards.size()); }

TCardPtr TDeck::PullCard(int sound)
{
    if (sound != 0) PlayCasinoSound(SOUND_BLACKJACKSWEEP);
    if (Cards.empty()) return nullptr;
    TCardPtr card = Cards.front();
    Cards.erase(Cards.begin());
    return card;
}

void TDeck::PutCard(const TCardPtr& card)
{
    if (card) Cards.push_back(card);
}

void TDeck::Shuffle()
{
    for (int i = GetSize() - 1; i > 0; --i) std::swap(Cards[size_t(i)], Cards[size_t(Rand(0, i))]);
    // Order is renumbered after the swaps, so it holds each card's place in the shuffled deck.
    for (int i = 0; i < GetSize(); ++i) Cards[size_t(i)]->Order = i;
}

std::shared_ptr<TDeck> TDeck::Create()
{
    auto deck = std::make_shared<TDeck>();
    for (int number = 0; number < 52; ++number) deck->Cards.push_back(TCard::Create(number));
    return deck;
}

void THand::PutCard(const TCardPtr& card)
{
    if (!card) return;
    Cards.push_back(card);
    const float n = float(Cards.size());
    // The card starts at the right edge, turned, with zero scale and alpha, so it grows and fades
    // in on its way to the row.
    card->Pos = {float(gScreenWidth), 0, -90, 0, 0, 0};
    // The x goal agrees with the one Update works out for the last card: with three cards around
    // centre 400 both give 500.
    card->Goal = {gCardCenterX + 50 * (n - 1), CPU ? gDealerRowY : gPlayerRowY, 0, 1, 1, 1};
    card->face = 1;
}

void THand::Update()
{
    // Cards stand 100 apart around the centre. With centre 400 and three cards, x is 400 + 50 -
    // 150 = 300, and the goals are 300, 400 and 500; adding a card shifts the whole row.
    const int x = int(gCardCenterX) + 50 - 50 * GetSize();
    for (size_t i = 0; i < Cards.size(); ++i) {
        Cards[i]->Goal[0] = float(x + 100 * int(i));
        Cards[i]->Update();
    }
}

void THand::Draw() const
{
    for (const auto& card : Cards) card->Draw();
}

// Counts each ace as 1 in low and keeps soft as the same total with a single ace raised to 11.
// Ace, 5, king gives low 16 and soft 26, so 16 is returned; ace, ace, 9 gives low 11 and soft 21,
// so 21 is returned. An empty hand gives 0.
int THand::Evaluate() const
{
    int low = 0, soft = 0;
    bool ace = false;
    for (const auto& card : Cards) {
        int value = card->Value;
        if (value >= 11 && value <= 13) value = 10;
        if (value == 14) {
            value = 1;
            ace = true;
        }
        low += value;
        // Once an ace has been seen, soft is refreshed for every later card too, so the ace's
        // place in the hand doesn't matter.
        if (ace) soft = low + 10;
    }
    return (soft < 22 && soft > low) ? soft : low;
}

// The order of the tests sets the precedence: naturals when asked for, then busts, then five
// cards, and the totals last. The natural flag belongs to the opening two-card comparison, because
// without it a later 21 is compared as an ordinary total.
int THand::CompareHands(const THand& other, int natural) const
{
    const int a = Evaluate(), b = other.Evaluate();
    if (natural && a == 21) return 2;
    if (natural && b == 21) return -2;
    if (a > 21) return -3;
    if (b > 21) return 3;
    // Five cards without a bust beat a higher total, so a five-card 15 wins against 20.
    if (GetSize() == 5 && a < 22) return 1;
    if (other.GetSize() == 5 && b < 22) return -1;
    if (a > b) return 1;
    if (a < b) return -1;
    return 0;
}

void TButton::Update()
{
    SpringStep(Pos, Speed, Goal);
    SpringStep(GlowPos, GlowSpeed, GlowGoal);
}

void TButton::Draw() const
{
    SetBlend(ALPHABLEND);
    for (const auto& [image, pos] : {std::pair{Image, Pos}, std::pair{GlowImage, GlowPos}}) {
        // A layer whose alpha has sprung to 0 or below is skipped; this keeps hidden badges from
        // being drawn.
        if (!image || pos[5] <= 0) continue;
        SetRotation(pos[2]);
        SetScale(pos[3], pos[4]);
        SetAlpha(pos[5]);
        DrawImage(image, pos[0], pos[1]);
    }
    ResetDrawTransform();
}

std::shared_ptr<TButton> TButton::Create(const std::string& name, const TImagePtr& image, const TImagePtr& glow)
{
    auto badge = std::make_shared<TButton>();
    badge->name = name;
    badge->Image = image;
    badge->GlowImage = glow;
    return badge;
}

int TTimer::Tick()
{
    if (gMillisecs > Start + Wait) {
        // Restarts from the current frame's time, so a long frame yields one tick and no burst of
        // catch-up ticks.
        Start = gMillisecs;
        ++Ticks;
        return 1;
    }
    return 0;
}

std::shared_ptr<TTimer> TTimer::Create(int wait)
{
    auto timer = std::make_shared<TTimer>();
    timer->Start = gMillisecs;
    timer->Wait = wait;
    return timer;
}

std::shared_ptr<TGame> TGame::Create()
{
    auto game = std::make_shared<TGame>();
    game->ButtonTimer = gMillisecs;
    game->BetTimer = gMillisecs;
    return game;
}

int TGame::Main()
{
    const int64_t start = MilliSecs();
    // Stage is tested in one chain, so a stage set during this step first runs on the next frame.
    if (Stage == "init") {
        Initialize();
    } else if (Stage == "deal") {
        Deal();
    } else if (Stage == "reset") {
        Reset(0);
    } else if (Stage == "hit") {
        if (gh_blackjackcontrolspanel_btn_hit) gh_blackjackcontrolspanel_btn_hit->SetText(GetLocaleText("Hit"));
        DrawScores(0);
    } else if (Stage == "hold") {
        Hold();
        DrawScores(1);
    } else if (Stage == "result") {
        Result();
        DrawScores(1);
    } else if (Stage == "ready") {
        Ready();
        DrawScores(1);
    }
    // Comes after the stage step, so goals set by that step, such as dimmed cards, already count
    // in this frame's animation.
    Update();
    PaceCasinoFrame(start);
    return 0;
}

void TGame::DrawScores(int showDealer) const
{
    SetDrawState(255, 255, 255, 1, ALPHABLEND, 2);
    const float x = float(gScreenWidth / 2);
    // The dealer's total is drawn just for hold, result and ready; during hit it would give away
    // the face-down card.
    if (showDealer && gDealerHand && gDealerHand->Evaluate() > 0) {
        const std::string text = std::to_string(gDealerHand->Evaluate());
        DrawText(text, x, gDealerRowY - 75 - float(TextHeight(text)) - 10);
    }
    if (gPlayerHand && gPlayerHand->Evaluate() > 0)
        DrawText(std::to_string(gPlayerHand->Evaluate()), x, gPlayerRowY + 75 + 10);
}

void TGame::Update()
{
    if (gDealerHand) {
        gDealerHand->Update();
        gDealerHand->Draw();
    }
    if (gPlayerHand) {
        gPlayerHand->Update();
        gPlayerHand->Draw();
    }
    for (const auto& badge : ScreenButtons) {
        badge->Update();
        badge->Draw();
    }
    // Undoes DimCards after drawing, so cards brighten again once Ready stops asking for the
    // dimming.
    for (const auto& hand : {gDealerHand, gPlayerHand})
        if (hand)
            for (const auto& card : hand->Cards) card->Goal[5] = 1;
}

void TGame::Initialize()
{
    for (const char* name : {"Win", "Lose", "Tie", "Blackjack", "Bust"})
        for (const auto& badge : gBadges)
            if (badge->name == name) ScreenButtons.push_back(badge);
    Stage = "ready";
}

// Zero, as Main passes it, plays the timed clearing and goes on to deal. A non-zero value becomes
// TickCount, so 3 clears the table at once and ends in ready.
void TGame::Reset(int toReady)
{
    if (toReady != 0) TickCount = toReady;
    for (const auto& badge : ScreenButtons) badge->Goal[5] = 0;
    if (!gBlackjackTimer || !gDeck || !gPlayerHand || !gDealerHand) return;
    gBlackjackTimer->Wait = 300;
    if (TickCount == 1) {
        // The player's cards leave downwards and the dealer's upwards. The x goal of 0 has no
        // effect, as THand::Update replaces it before the cards move.
        for (const auto& card : gPlayerHand->Cards) card->Goal = {0, 896, 0, 1, 1, 0};
        for (const auto& card : gDealerHand->Cards) card->Goal = {0, -128, 0, 1, 1, 0};
    }
    if (TickCount == 3) {
        for (const auto& hand : {gPlayerHand, gDealerHand}) {
            for (const auto& card : hand->Cards) gDeck->TDeck::PutCard(card);
            hand->Cards.clear();
        }
        gDeck->Shuffle();
        TickCount = 0;
        if (toReady == 0) {
            Stage = "deal";
        } else {
            // A hand left unsettled gives its stake back.
            if (stakeOpen) {
                WriteLog("Blackjack: unsettled stake returned " + std::to_string(bet));
                ChangeCash(bet, 1);
                stakeOpen = 0;
                SetCasinoButtonsEnabled(0);
            }
            Stage = "ready";
            // 10 stands for no result: Ready shows no badge for it and Result pays nothing.
            WinLose = 10;
        }
    }
    if (gBlackjackTimer->Tick()) ++TickCount;
}

// Cards fall on the odd counts 1, 3, 5 and 7, dealer first and then in turn. Each step raises
// TickCount to an even number, so no second card is dealt until the timer ticks again.
void TGame::Deal()
{
    SetCasinoButtonsEnabled(1);
    if (!gBlackjackTimer || !gDeck || !gPlayerHand || !gDealerHand) return;
    gBlackjackTimer->Wait = 300;
    if (TickCount == 1) {
        gDealerHand->PutCard(gDeck->PullCard(1));
        // Has to follow PutCard, which turns every card face up.
        if (gDealerHand->GetCard(0)) gDealerHand->GetCard(0)->face = 0;
        ++TickCount;
    } else if (TickCount == 3) {
        gPlayerHand->PutCard(gDeck->PullCard(1));
        ++TickCount;
    } else if (TickCount == 5) {
        gDealerHand->PutCard(gDeck->PullCard(1));
        ++TickCount;
    } else if (TickCount == 7) {
        gPlayerHand->PutCard(gDeck->PullCard(1));
        TickCount = 0;
        WinLose = gPlayerHand->CompareHands(*gDealerHand, 1);
        // A natural on either side skips the player's turn and goes straight to settlement.
        Stage = (WinLose == 2 || WinLose == -2) ? "result" : "hit";
    }
    if (gBlackjackTimer->Tick()) ++TickCount;
}

// One button serves two purposes: it draws a card during hit and starts a new hand during ready.
// In other stages it does nothing.
int TGame::HitButton()
{
    if (!gDeck || !gPlayerHand || !gDealerHand) return 0;
    if (Stage == "hit") {
        ButtonTimer = gMillisecs;
        gPlayerHand->PutCard(gDeck->PullCard(1));
        WinLose = gPlayerHand->CompareHands(*gDealerHand, 0);
        // A bust or a fifth card ends the hand without a dealer turn.
        if (WinLose == -3 || gPlayerHand->GetSize() == 5) Stage = "result";
    } else if (Stage == "ready") {
        const int stake = SelectedCasinoStake(gh_blackjackcontrolspanel_cmb_betamount);
        // With no valid choice the previous bet stands.
        if (stake >= 0) bet = stake;
        // The stage changes only after the stake has been accepted; a refusal leaves the table in
        // ready.
        if (!StartGamble(bet)) return 0;
        stakeOpen = 1;
        SetCasinoButtonsEnabled(1);
        ButtonTimer = gMillisecs;
        TickCount = 0;
        Stage = "reset";
    }
    return 0;
}

int TGame::HoldButton()
{
    if (Stage != "hit") return 0;
    ButtonTimer = gMillisecs;
    TickCount = 0;
    Stage = "hold";
    return 0;
}

void TGame::Hold()
{
    if (!gBlackjackTimer || !gDeck || !gPlayerHand || !gDealerHand) return;
    gBlackjackTimer->Wait = 400;
    if (gDealerHand->GetCard(0)) gDealerHand->GetCard(0)->face = 1;
    const int d = gDealerHand->Evaluate(), p = gPlayerHand->Evaluate();
    if (TickCount != 0) {
        TickCount = 0;
        // The dealer draws one card per tick while behind the player, below 17 and holding fewer
        // than five cards. Against 18, a dealer on 14 draws; against 13 the same 14 stands and
        // wins.
        if (p > d && gDealerHand->GetSize() < 5 && d < 17) {
            gDealerHand->PutCard(gDeck->PullCard(1));
        } else {
            WinLose = gPlayerHand->CompareHands(*gDealerHand, 0);
            Stage = "result";
        }
    }
    if (gBlackjackTimer->Tick()) TickCount = 1;
}

void TGame::Result()
{
    // Runs before any payout, so the stake is weighed against the cash held without this hand's
    // winnings.
    UpdateGamblingAfterGame(1.0f, bet);
    if (WinLose == 0) PayOutWinnings(bet, -1, -1);
    // The stake was taken at the start, so a win at 50 pays 100 and a tie returns 50.
    if (WinLose > 0 && WinLose != 10) PayOutWinnings(2 * bet, -1, -1);
    WriteLog("Blackjack result " + std::to_string(WinLose) + " at stake " + std::to_string(bet));
    stakeOpen = 0;
    Stage = "ready";
    SetCasinoButtonsEnabled(0);
}

void TGame::Ready()
{
    if (gPlayerHand && gDealerHand) {
        switch (WinLose) {
        case 3:
            DimCards(*gDealerHand);
            ShowBadge("Bust", 0.8f, gDealerRowY);
            ShowBadge("Win", 1);
            break;
        case 2:
            DimCards(*gPlayerHand);
            ShowBadge("Blackjack", 0.8f, gPlayerRowY);
            ShowBadge("Win", 1);
            break;
        case 1: ShowBadge("Win", 1); break;
        case 0: ShowBadge("Tie", 1); break;
        case -1: ShowBadge("Lose", 1); break;
        case -2:
            // A dealer natural skips Hold, which otherwise turns this card up.
            if (gDealerHand->GetCard(0)) gDealerHand->GetCard(0)->face = 1;
            DimCards(*gDealerHand);
            ShowBadge("Blackjack", 0.8f, gDealerRowY);
            ShowBadge("Lose", 1);
            break;
        case -3:
            DimCards(*gPlayerHand);
            ShowBadge("Bust", 0.8f, gPlayerRowY);
            ShowBadge("Lose", 1);
            break;
        default: break;
        }
    }
    if (gh_blackjackcontrolspanel_btn_hit) gh_blackjackcontrolspanel_btn_hit->SetText(GetLocaleText("Deal"));
}

void SetUpBlackjack()
{
    // The geometry comes before the badges, which copy it into their positions.
    gCardCenterX = float(gScreenWidth / 2);
    gCardCenterY = float(gScreenHeight / 2);
    gDealerRowY = gCardCenterY - 100;
    gPlayerRowY = gCardCenterY + 100;
    const int flags = IMAGE_FILTERED | IMAGE_MIPMAPPED;
    gCardBack = LoadMyImage("Media/Casino/BlackJack/back.png", flags);
    // The pictures must be loaded before TDeck::Create, because each card takes its front from
    // gCardFronts when it is made.
    for (int number = 0; number < 52; ++number)
        gCardFronts[size_t(number)] = LoadMyImage("Media/Casino/BlackJack/" + std::to_string(2 + number % 13) + "_" +
                                                      kSuits[number / 13] + ".png",
                                                  flags);
    gBlackjack = TGame::Create();
    gBadges.clear();
    const struct {
        const char* name;
        const char* file;
        bool top;
    } badges[5] = {{"Bust", "bust", true}, {"Blackjack", "blackjack", true}, {"Win", "win", false},
                   {"Lose", "lose", false}, {"Tie", "tie", false}};
    for (const auto& badge : badges) {
        const TImagePtr image = LoadMyImage(std::string("Media/Casino/BlackJack/") + badge.file + ".png", 0);
        if (image) MidHandleImage(image);
        const TButtonPtr made = TButton::Create(badge.name, image, image);
        // Bust and Blackjack start at 0 because ShowBadge moves them to the row concerned; the
        // other three stay at the centre.
        const float y = badge.top ? 0 : gCardCenterY;
        made->Pos = {gCardCenterX, y, 0, 1, 1, 0};
        made->Goal = {gCardCenterX, y, 0, 1, 1, 0};
        made->GlowPos = made->Pos;
        made->GlowGoal = made->Goal;
        gBadges.push_back(made);
    }
    gDeck = TDeck::Create();
    gDeck->Shuffle();
    gPlayerHand = std::make_shared<THand>();
    gPlayerHand->CPU = 0;
    gDealerHand = std::make_shared<THand>();
    gDealerHand->CPU = 1;
    gBlackjackTimer = TTimer::Create(300);
}
