// The stable screen: its loop, its tables and buttons, and the settlement of the race bets.
#include "leisure/Stable.h"

#include <algorithm>

#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "career/Currency.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "leisure/Casino.h"
#include "leisure/RaceEngine.h"
#include "leisure/THorse.h"
#include "leisure/Winnings.h"
#include "match/Match.h"
#include "match/TGameObject.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "shell/Cash.h"
#include "shell/Draw.h"
#include "shell/EventDispatch.h"
#include "shell/GadgetHandles.h"
#include "shell/KRVGlobe.h"
#include "shell/MessageTip.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

// Runs the stable screen in a loop of its own. SetUpScreen_Stable opens the screen, repeats
// StableLoopPass until it returns 0 and hands the last racestatus to LeaveStableScreen. That
// status steers the screen: 4 before a race, 2 while it runs, 10 paused, 5 with the result, 0 and
// 6 to leave. The button handlers turn a selected table row into a horse id through the three id
// lists, which UpdateStables refills together with the tables, so rows and ids must be added in
// the same order.
std::vector<std::string> gOwnedIds, gSaleIds, gRunnerIds;

namespace {

// The stake chooser is filled in this order, so its index is the index here: item 3 is 100. The
// bound of 8 in GetHorseBetAmount has to match this length.
const int kStakes[8] = {0, 25, 50, 100, 250, 500, 750, 1000};
const int kStablePlacePrice = 250000;
const int kMaxStableSize = 16;

// Throws away the queued GUI events, so that those raised while the tables are rebuilt do not
// reach the handlers as if the player had clicked.
void Drain()
{
    while (PollGuiEvent() != 0) {
    }
}

std::string Money(int amount) { return TCurrency::GetStringShort(gCurrencyCode, float(amount)); }

int Status() { return gRaceEngine ? gRaceEngine->racestatus : 0; }

void ShowOrHide(const vex_TGadgetPtr& gadget, bool show)
{
    if (!gadget) return;
    if (show) gadget->Show();
    else gadget->Hide();
}

// The horse id of the selected row of a table, 0 for no row (after the box asking for one).
int SelectedHorse(const std::shared_ptr<vex_TTable>& table, const std::vector<std::string>& ids)
{
    const int row = table ? table->SelectedItem() : -1;
    if (row < 0) {
        ShowMessage("CMESSAGE_SELECTHORSE");
        return 0;
    }
    return GetListIntAt(ids, row);
}

std::vector<std::string> StableRow(const THorse& horse)
{
    return {horse.m_Name,          horse.GetEnergyString(), horse.GetHealthString(),
            horse.GetFormString(), horse.GetPrizeString(),  horse.GetValueString()};
}

} // namespace

// Type 0 pays on first place only. Type 1 pays the winnings whole, halved or divided by 3 for
// places 1 to 3, and divided by 4 for place 4 in a field of more than 10. The divisions drop the
// fraction: 100 at price 5 wins 500, so type 1 returns 600, 350, 266 and 225. Place 0, a horse not
// yet home, returns 0.
int HorseBetReturn(int type, int amount, int price, int place, int runners)
{
    if (amount <= 0) return 0;
    const int winnings = amount * price;
    if (type == 0) return place == 1 ? amount + winnings : 0;
    if (type != 1) return 0;
    switch (place) {
    case 1: return amount + winnings;
    case 2: return amount + winnings / 2;
    case 3: return amount + winnings / 3;
    case 4: return runners > 10 ? amount + winnings / 4 : 0;
    default: return 0;
    }
}

int OpenStableScreen()
{
    if (const auto& amounts = gh_stableracepanel_cmb_betamount) {
        amounts->ClearItems();
        for (int stake : kStakes) amounts->AddItem(TCurrency::GetString(gCurrencyCode, float(stake)), 0, {}, nullptr);
        amounts->SelectItem(1);
    }
    if (gh_stableracepanel_cmb_bettype) gh_stableracepanel_cmb_bettype->SelectItem(0);
    if (gAmbienceChannel) PauseChannel(gAmbienceChannel);
    SetGuiScreen("stablescreen");
    UpdateMenuBar();
    if (gGlobe) gGlobe->ShowGlobeEntities(0);
    gRaceNo = GetDbInt("raceno", "racedata", 1);
    gRaceEngine = std::make_shared<THorseEngine>();
    gRaceEngine->SetUpEngine();
    TMessageTip::DoTip("CMESSAGETIP_STABLE");
    return 0;
}

int StableLoopPass(int elapsedMs)
{
    if (!gRaceEngine) return 0;
    gFrameElapsedMs = std::max(0, elapsedMs);
    // Time is saved up and spent in fixed steps, so the race does not depend on the frame rate:
    // with a step of 20 and 50 saved, two updates run and 10 stay for the next pass.
    gStepAccumulatorMs += gFrameElapsedMs;
    switch (gRaceEngine->racestatus) {
    case 4:
    case 5:
        RenderFrame(0);
        ProcessGUIEvents(nullptr);
        break;
    case 2:
        // Steps stop with the race: a pause or the finish keeps the rest for no one.
        while (gRaceEngine && gRaceEngine->racestatus == 2 && gStepAccumulatorMs >= gUpdateStepMs) {
            gRaceEngine->UpdateRace();
            gStepAccumulatorMs -= gUpdateStepMs;
        }
        TGameObject::DrawAll();
        RenderFrame(0);
        if (gRaceEngine) gRaceEngine->RenderRace();
        TGameObject::DoTextAll();
        break;
    case 10:
        TGameObject::DrawAll();
        RenderFrame(0);
        gRaceEngine->RenderRace();
        TGameObject::DoTextAll();
        if (KeyHit(KEY_ESCAPE)) gRaceEngine->UnPauseRace();
        break;
    default: break;
    }
    Flip(1);
    PollSystem();
    CheckWindowMaximised();
    RunModalPassHook();
    // Tested again because the engine may be gone after the events and the hook. The loop then
    // ends, and SetUpScreen_Stable returns without calling LeaveStableScreen.
    if (!gRaceEngine) return 0;
    const int status = gRaceEngine->racestatus;
    return status != 0 && status != 6 && !AppTerminate() && gRunning != 0;
}

int SetUpScreen_Stable()
{
    OpenStableScreen();
    // Brings gLastFrameMs up to date, so the time spent opening the screen is not counted as
    // elapsed in the first pass.
    UpdateGameTime();
    while (true) {
        const int before = gLastFrameMs;
        UpdateGameTime();
        if (!StableLoopPass(gLastFrameMs - before)) break;
    }
    if (!gRaceEngine) return 0;
    if (AppTerminate() || gRunning == 0) {
        // A close request: the engine goes, and the main loop ends the program.
        gRaceEngine->FreeEngine();
        gRaceEngine.reset();
        gRunning = 0;
        return 0;
    }
    return LeaveStableScreen(gRaceEngine->racestatus);
}

// Undoes what opening did: the engine is freed and the globe's entities are shown again. Status 6
// leads to the start screen, any other to the home screen.
int LeaveStableScreen(int status)
{
    if (gRaceEngine) gRaceEngine->FreeEngine();
    gRaceEngine.reset();
    if (gGlobe) gGlobe->ShowGlobeEntities(1);
    if (gh_titlepanel_btn_search) gh_titlepanel_btn_search->Show();
    if (status == 6) QuitToStartScreen();
    else GoToHomeScreen();
    return 0;
}

// Rebuilds the three tables and id lists from gHorseList and, with settle 1, settles the bets as
// well. The returns are paid on every call with 1, so pass it once per race; a plain refresh
// passes 0.
int UpdateStables(int settle)
{
    WriteLog("UpdateStables");
    const auto& own = gh_stableownedpanel_tbl_yourstable;
    const auto& sale = gh_stablebuypanel_tbl_forsale;
    const auto& runnersTable = gh_stableracepanel_tbl_runners;
    // Clearing the tables loses the selection, so the rows are remembered here and selected again
    // at the end.
    const int ownRow = own ? own->SelectedItem() : -1;
    const int saleRow = sale ? sale->SelectedItem() : -1;
    for (const auto& table : {own, sale, runnersTable})
        if (table) table->ClearItems();
    gOwnedIds.clear();
    gSaleIds.clear();
    gRunnerIds.clear();

    // The state for no runner of the user's own; the loop below changes the text and hides the
    // sell and treat buttons when it meets one.
    if (gh_stableownedpanel_btn_racehorse) gh_stableownedpanel_btn_racehorse->SetText(GetLocaleText("Race Horse"));
    ShowOrHide(gh_stableownedpanel_btn_sellhorse, true);
    ShowOrHide(gh_stableownedpanel_btn_treathorse, true);

    const int status = Status();
    if (status == 4) {
        ShowOrHide(gh_stableownedpanel_btn_racehorse, true);
        THorse::SortList(31, true);
    } else if (status == 5) {
        ShowOrHide(gh_stableownedpanel_btn_racehorse, false);
        THorse::SortList(30, false);
    }

    const int field = gRaceEngine ? gRaceEngine->runners : 0;
    int staked = 0, returned = 0;
    // The loop walks a copy of the list holding the same horses, so it keeps the order just sorted
    // even if gHorseList changes.
    const std::list<THorsePtr> horses = gHorseList ? *gHorseList : std::list<THorsePtr>();
    for (const THorsePtr& horse : horses) {
        if (!horse->m_Racing) continue;
        gRunnerIds.push_back(std::to_string(horse->m_Id));
        const bool bet = horse->m_BetAmount > 0 && (horse->m_BetType == 0 || horse->m_BetType == 1);
        const int r = bet ? HorseBetReturn(horse->m_BetType, horse->m_BetAmount, horse->m_Price, horse->m_Place, field) : 0;
        if (bet) staked += horse->GetBetCost();
        returned += r;
        if (settle == 1 && bet) horse->m_BetSettled = 1;
        if (runnersTable) {
            if (status == 5)
                runnersTable->AddItem({horse->m_Name, horse->GetPriceString(), horse->GetBetString(),
                                       std::to_string(horse->m_Place), Money(r)},
                                      horse->m_Id);
            else if (status == 4)
                // The place and return columns stay empty until the race is run.
                runnersTable->AddItem({horse->m_Name, horse->GetPriceString(), horse->GetBetString(), "", ""},
                                      horse->m_Id);
        }
        if (horse->m_Owned == 1) {
            if (gh_stableownedpanel_btn_racehorse) gh_stableownedpanel_btn_racehorse->SetText("Withdraw");
            ShowOrHide(gh_stableownedpanel_btn_sellhorse, false);
            ShowOrHide(gh_stableownedpanel_btn_treathorse, false);
        }
    }

    // Sorted again because the result view may have left the list in another order; the owned and
    // sale tables use this one in both views.
    THorse::SortList(31, true);
    if (gHorseList) {
        for (const THorsePtr& horse : *gHorseList) {
            // 1 marks the user's horses and -1 those for sale; a horse with any other value gets
            // no row in these two tables.
            if (horse->m_Owned == 1) {
                gOwnedIds.push_back(std::to_string(horse->m_Id));
                if (own) own->AddItem(StableRow(*horse), horse->m_Id);
            } else if (horse->m_Owned == -1) {
                gSaleIds.push_back(std::to_string(horse->m_Id));
                if (sale) sale->AddItem(StableRow(*horse), horse->m_Id);
            }
        }
    }

    const auto& label = gh_stableracepanel_lbl_nextrace;
    if (status == 4) {
        if (label) label->SetText(GetLocaleText("Next Race") + " " + std::to_string(gRaceNo) + "/6");
        if (runnersTable) runnersTable->AddItem({GetLocaleText("Total"), "", Money(staked), "", ""}, 0);
    } else if (status == 5) {
        if (label) label->SetText(GetLocaleText("Result") + " " + std::to_string(gRaceNo) + "/6");
        if (runnersTable)
            runnersTable->AddItem({GetLocaleText("Total"), "", Money(staked), "", Money(returned)}, 0);
    }

    // The bets are settled as one sum after the loop, so several winning bets make a single
    // payment, and no payment is made when none returned anything.
    if (settle == 1) {
        WriteLog("Race bets settled: staked " + std::to_string(staked) + " returned " + std::to_string(returned));
        if (staked != 0) UpdateGamblingAfterGame(1.0f, staked);
        if (returned != 0) PayOutWinnings(returned, -1, -1);
    }

    // Restored by row number, not by horse: after a sale the same row may hold another horse, and
    // a row past the new end is not selected.
    if (own && ownRow >= 0 && ownRow < own->CountItems()) own->SelectItem(ownRow);
    if (sale && saleRow >= 0 && saleRow < sale->CountItems()) sale->SelectItem(saleRow);
    Drain();
    UpdateStableSizeLabel();
    if (gRaceEngine) gRaceEngine->RecountRunners();
    Drain();
    return 0;
}

int UpdateStableSizeLabel()
{
    if (!gh_stableownedpanel_lbl_yourstable) return 0;
    gh_stableownedpanel_lbl_yourstable->SetText(GetLocaleText("Your Stable") + " " +
                                                std::to_string(THorse::CountHorsesOwnedInDatabase()) + "/" +
                                                std::to_string(GetDbInt("stablesize", "gamedata", 1)));
    return 0;
}

int GetHorseBetAmount()
{
    const int index = gh_stableracepanel_cmb_betamount ? gh_stableracepanel_cmb_betamount->SelectedItem() : -1;
    return index >= 0 && index < 8 ? kStakes[index] : 0;
}

// The new size is stored only after the player has agreed and ChangeCash has taken the price, so a
// refusal at either step changes nothing. The last place is sold at size 15, which gives 16.
int ButtonBuyStableSpace()
{
    const int size = GetDbInt("stablesize", "gamedata", 1);
    if (size >= kMaxStableSize) {
        ShowMessage("CMESSAGE_STABLE_MAXSIZE");
        return 0;
    }
    if (ShowMessage("CMESSAGE_BUYSTABLE", "", "", kStablePlacePrice) != 1) return 0;
    if (!ChangeCash(-kStablePlacePrice, 1)) return 0;
    SetDbInt("gamedata", "stablesize", size + 1, 1);
    UpdateStableSizeLabel();
    return 0;
}

int ButtonSellHorse()
{
    if (const int id = SelectedHorse(gh_stableownedpanel_tbl_yourstable, gOwnedIds)) THorse::SellHorse(id);
    return 0;
}

int ButtonTreatHorse()
{
    if (const int id = SelectedHorse(gh_stableownedpanel_tbl_yourstable, gOwnedIds)) THorse::TreatHorse(id);
    return 0;
}

int ButtonBuyHorse()
{
    if (const int id = SelectedHorse(gh_stablebuypanel_tbl_forsale, gSaleIds)) THorse::BuyHorse(id);
    return 0;
}

// Works both ways: a horse of the user's already in the race is withdrawn, another is entered if
// it has at least 20 energy. With the result on show, status 5, neither is possible.
int ButtonRaceHorse()
{
    const auto& own = gh_stableownedpanel_tbl_yourstable;
    if (!own || own->SelectedItem() < 0) {
        ShowMessage("CMESSAGE_SELECTHORSE");
        return 0;
    }
    if (Status() == 5) return 0;
    const int id = GetListIntAt(gOwnedIds, own->SelectedItem());
    const THorsePtr horse = THorse::Find(id);
    if (!horse) return 0;
    if (horse->m_Racing && horse->m_Owned == 1) {
        // Withdrawn: its bet goes back to cash, the other runners keep their prices.
        for (const THorsePtr& each : *gHorseList)
            if (each->m_Id == id) {
                each->m_Racing = 0;
                each->RefundBet();
            }
        // The withdrawn bet has been refunded and no race has been run, so this refreshes the
        // tables without settling.
        UpdateStables(0);
        return 0;
    }
    if (horse->m_Energy < 20) {
        ShowMessage("CMESSAGE_HORSETIRED");
        return 0;
    }
    THorse::RaceHorse(id);
    return 0;
}

int ButtonPlaceHorseBet()
{
    // The runners stay listed after the race, so it is the status that stops a late bet.
    if (Status() == 5) {
        WriteLog("Race finished");
        return 0;
    }
    const int id = SelectedHorse(gh_stableracepanel_tbl_runners, gRunnerIds);
    if (id == 0) return 0;
    // Without the chooser the bet is of type 0, which pays on first place only.
    const int type = gh_stableracepanel_cmb_bettype ? gh_stableracepanel_cmb_bettype->SelectedItem() : 0;
    THorse::BetOnHorse(id, type, GetHorseBetAmount());
    return 0;
}

// Moves the race cycle on: status 4 becomes 2 and the race's objects are created, status 5 has the
// engine set up another race. In any other status, such as a running or paused race, it does
// nothing.
int ButtonStablePlay()
{
    WriteLog("ButtonStablePlay");
    if (!gRaceEngine) return 0;
    if (gRaceEngine->racestatus == 4) {
        WriteLog("CENGINESTATUS_PRERACE");
        gRaceEngine->racestatus = 2;
        gRaceEngine->CreateGameObjects();
    } else if (gRaceEngine->racestatus == 5) {
        WriteLog("CENGINESTATUS_RACEFINISH");
        gRaceEngine->SetUpRace(1);
    }
    return 0;
}

// Status 0 ends the loop with the current pass, and LeaveStableScreen then goes to the home
// screen.
int ResetRaceStatus()
{
    if (gRaceEngine) gRaceEngine->racestatus = 0;
    return 0;
}

int SelectRunner() { return 0; }
int SelectBetType() { return 0; }
int SelectBetAmount() { return 0; }
