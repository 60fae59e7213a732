// Shop items: the possessions the user can buy and sell (vehicles, property, gym equipment), the catalogue
// copied from Media/Spend/ShopItems.ini into table shopitems with the number he owns of each.
#pragma once
#include <string>
#include <vector>

enum {
    CSHOPITEM_VEHICLE = 1,   // counts at half its value
    CSHOPITEM_PROPERTY = 2,  // counts at its full value
    CSHOPITEM_GYM = 3,       // gym equipment, counts nothing
};

class TShopItem {
public:
    int m_Id = 0;
    std::string m_Name;  // the localised name
    int m_ItemType = 0;
    int m_Value = 0;     // the price in base money
    int m_Owned = 0;

    // Creates table shopitems afresh from the shop items file, one row a record line in file order, so an
    // item's id is its place among the record lines. A line without its three fields is logged and takes no
    // id; an item type or value that is not a whole number is logged and read up to its first non-digit.
    // Returns 0.
    static int SetUpShopDatabase();
    // Lists the items of the type, cheapest first, into gShopItemList and their ids into gShopItemIdList.
    // Returns 0.
    static int SelectShopItems(int itemType);
    // Appends an item to gShopItemList, its name the text of the name key. Returns 0.
    static int Create(int id, const std::string& nameKey, int itemType, int value, int owned);
    // The item of that row of the shop list (from 0); null when there is none. Points into gShopItemList
    // until the next SelectShopItems.
    static TShopItem* GetSelectedItemFromList(int row);
    // The shop's buy button: one more of the item of that row of the shop list, paid from his cash. 1 when
    // bought; 0 when there is no such row or his cash does not cover the price.
    static int BuySelectedItem(int row);
    // Stores m_Owned in the item's row. Returns 0.
    int UpdateOwnedInDatabase() const;
    // How many items of the type he owns.
    static int CountItemsOwned(int itemType);
    // The worth of the whole catalogue, one of each: half of each vehicle and each property in full.
    static int GetValueOfItemsAll();
    // The worth of what he owns of the type (0 or less: of every type): half of value x owned for vehicles,
    // value x owned for property.
    static int GetValueOfItemsOwned(int itemType);

    // 1 when he owns the item with that id, else 0.
    static int IsOwned(int id);
    // Takes the number away from what he owns of the item (a negative number gives him more); he never
    // owns fewer than none. Returns 0.
    static int ReduceOwned(int id, int number);
};

// The items of the last SelectShopItems, and beside them their ids as texts, matching the shop table's rows.
extern std::vector<TShopItem> gShopItemList;
extern std::vector<std::string> gShopItemIdList;
