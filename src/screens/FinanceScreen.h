// The finance screen: the weekly income and costs, the five spending sliders that share out what is left,
// the assets and the lifestyle meter, the sponsorship deals and the shop of vehicles, property and gym
// equipment.
#pragma once

// The shop category on show (1 vehicles, 2 property, 3 gym equipment; 3 at program start) and the spending
// total last stored by BalanceSpendSliders (-999999 at program start). Both outlive careers.
extern int gShopCategory;
extern float gStoredSpendTotal;

// Fills the whole finance screen. Returns 0.
int SetUpSpendSliders();
// After slider moved (1 family, 2 friends, 3 partner, 4 lifestyle, 5 charity) changed: while the five add
// up to more than 100 the others give up a point each in turn, starting after the moved one; a changed
// total is stored. Returns 0.
int BalanceSpendSliders(int moved);
// The partner slider, the five percentage labels and the finance panel. Returns 0.
int UpdateSpendLabels();
// The sum of the five sliders, shown on the total bar.
int GetSpendTotal();
// The partner slider is usable only while he has a partner; without one it reads and stores 0. Returns 0.
int UpdatePartnerSlider();
// Places the weekly finance panel for the screen on show and fills it. Returns 0.
int UpdateFinancesPanel();

// The weekly costs in base money.
int GetLivingCosts();
int GetVehicleCosts();
int GetPropertyCosts();
int GetStableCosts();
int GetChildrenCosts();
// Wage, sponsorship and shirt sales less the five costs: the week's net before spending.
int GetWeeklyBalance();

// The shop table of the category on show. Returns 0.
int FillShopTable();
// The next shop category, after gym equipment back to vehicles. Returns 0.
int NextShopCategory();
// Buys or sells one of the item selected in the shop table, after asking. Each returns 0.
int ButtonShopBuy();
int ButtonShopSell();
// The asset amounts and the lifestyle meter. Returns 0.
int UpdateAssetsAndLifestyle();
// The lifestyle meter 2..100 from the lifestyle relationship and what he owns.
float GetLifestyleMeter();
