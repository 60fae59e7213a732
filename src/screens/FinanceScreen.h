// The sponsor panel of the finance and incident screens: one row a sponsor type with its expiry and yearly
// amount, and the yearly total below.
#pragma once
#include <string>
#include <vector>

struct TSponsorRow {
    std::string m_Name;
    std::string m_Expiry;  // "DD-MMM-YY", empty while no deal runs
    std::string m_Amount;  // money in the display currency
};

struct TSponsorPanelContent {
    bool m_Placed = false;  // whether the panel is moved to m_X, m_Y (layout coordinates)
    int m_X = 0;
    int m_Y = 0;
    std::vector<TSponsorRow> m_Rows;
    std::string m_Total;  // the total label's text
};

// Shows the panel with the rows and total, placed when told.
void ShowSponsorPanel(const TSponsorPanelContent& content);
// What the panel shows now.
const TSponsorPanelContent& SponsorPanelContent();

// Not built yet: each logs and returns 0.
int SetUpSpendSliders();
int NextShopCategory();
int ButtonShopBuy();
int ButtonShopSell();
int BalanceSpendSliders(int n);
int UpdatePartnerSlider();
int UpdateFinancesPanel();
