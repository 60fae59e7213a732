// The shop: the catalogue copied from the shop items file, the shop's list of a category, buying and selling,
// the counts and worth of what the user owns, and possessions taken away by incidents.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/UserIdentity.h"
#include "career/ShopItem.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "shell/Cash.h"

namespace {

// The user's cash row as a new career creates it, and the shop items of the program folder's file.
class ShopItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_PreviousDir = CurrentDir();
        // The shop items file is opened by a path relative to the working directory, so this
        // decides which catalogue is read.
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
        SetLocaleDefault("en");
        SetLocale("en");
        SetLogFilePath(m_Folder / "test.log");
        // The callback writes into this fixture's m_Log, so TearDown has to switch logging off
        // while the fixture still exists.
        SetLogging(1, [this](const std::string& line) { m_Log += line + "\n"; });

        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        m_PreviousPersonId = gMyPersonId;
        // The id must match the finances row inserted below, since the cash functions work on the
        // current person's row.
        gMyPersonId = 7;
        ASSERT_EQ(gDB.Query("CREATE TABLE finances (id INTEGER UNIQUE NOT NULL PRIMARY KEY, cash INTEGER, "
                            "spendfamily INTEGER, spendfriends INTEGER, spendgirlfriend INTEGER, "
                            "spendlifestyle INTEGER, spendcharity INTEGER, shirtsales INTEGER);"
                            "INSERT INTO finances VALUES (7, 500, 0, 0, 0, 0, 0, 0);"),
                  0);
    }
    void TearDown() override
    {
        // These lists are globals and would carry one test's selection into the next.
        gShopItemList.clear();
        gShopItemIdList.clear();
        gDB.Close();
        gMyPersonId = m_PreviousPersonId;
        SetLogging(0);
        SetLogFilePath("");
        // A test may have moved into m_Folder, so the working directory goes back before that
        // member is destroyed.
        ChangeDir(m_PreviousDir);
    }

    // Runs the set-up on a program folder whose shop items file holds the text.
    void SetUpFromText(const std::string& text)
    {
        // A failed ASSERT in a helper leaves only the helper; the calling test still runs on.
        ASSERT_TRUE(CreateDir(m_Folder / "Media"));
        ASSERT_TRUE(CreateDir(m_Folder / "Media/Spend"));
        // Binary mode keeps the line ends exactly as the test wrote them. The stream is a
        // temporary, so the file is flushed and closed at the end of this statement, before the
        // set-up reads it.
        std::ofstream(m_Folder / "Media/Spend/ShopItems.ini", std::ios::binary) << text;
        ASSERT_TRUE(ChangeDir(m_Folder.Path()));
        TShopItem::SetUpShopDatabase();
    }

    struct TRow {
        int id;
        std::string name;
        int itemType;
        int value;
        bool operator==(const TRow&) const = default;
    };
    // Rows come in id order, so while ids run from 1 without a gap, item id stands at index id -
    // 1.
    std::vector<TRow> Rows()
    {
        std::vector<TRow> rows;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM shopitems ORDER BY id");
        while (gDB.StepQuery(stmt) == CSQL_ROW)
            rows.push_back({gDB.PInt(stmt, "id"), gDB.P(stmt, "name"), gDB.PInt(stmt, "itemtype"),
                            gDB.PInt(stmt, "value")});
        // SQLite does not fully close a connection with unfinalized statements, so this must come
        // before TearDown closes the database.
        gDB.FinalizeQuery(stmt);
        return rows;
    }
    // Mind the argument order: SetDbInt takes the table before the column, GetDbInt the column
    // before the table.
    void SetOwned(int id, int owned) { SetDbInt("shopitems", "owned", owned, id); }
    int Owned(int id) { return GetDbInt("owned", "shopitems", id); }

    TTempFolder m_Folder;
    std::string m_PreviousDir;
    std::string m_Log;
    int m_PreviousPersonId = 0;
};

TEST_F(ShopItemTest, TheGameCatalogueGivesIncidentAndGymItemsTheirFixedIds)
{
    TShopItem::SetUpShopDatabase();
    const std::vector<TRow> rows = Rows();
    ASSERT_EQ(rows.size(), 49u);
    EXPECT_EQ(m_Log.find("Error"), std::string::npos) << m_Log;

    // The incidents name items 1 to 22 by id; 9, 11, 14 and 15 are the cars of the $vehicle text.
    const std::vector<std::pair<int, std::string>> named = {
        {1, "shop_rollerskates"},      {2, "shop_skateboard"},    {3, "shop_bike"},       {4, "shop_surfboard"},
        {5, "shop_hangglider"},        {7, "shop_jetski"},        {8, "shop_motorbike"},  {9, "shop_car"},
        {10, "shop_powermotorbike"},   {11, "shop_powercar"},     {12, "shop_sailingboat"},
        {13, "shop_supermotorbike"},   {14, "shop_offroad"},      {15, "shop_supercar"},  {16, "shop_helicopter"},
        {17, "shop_lightaircraft"},    {18, "shop_yacht"},        {19, "shop_superhelicopter"},
        {20, "shop_tank"},             {21, "shop_superyacht"},   {22, "shop_jet"},
    };
    // The size check above makes rows[id - 1] a valid index. Item 6 is not in the named list, but
    // the type check below covers it.
    for (const auto& [id, key] : named) EXPECT_EQ(rows[id - 1].name, key) << "item " << id;
    for (int id = 1; id <= 22; ++id) EXPECT_EQ(rows[id - 1].itemType, CSHOPITEM_VEHICLE) << "item " << id;
    for (int id = 42; id <= 49; ++id) EXPECT_EQ(rows[id - 1].itemType, CSHOPITEM_GYM) << "item " << id;
    for (const TRow& row : rows) {
        EXPECT_GT(row.value, 0) << row.name;
        // A key without a text comes back as the key with "@" in front, which is how a missing
        // translation shows.
        EXPECT_NE(GetLocaleText(row.name), "@" + row.name) << "no text for " << row.name;
    }
    EXPECT_TRUE(m_Log.find("SetUpShopDatabase") != std::string::npos);

    // A second set-up for the next career starts the table afresh.
    SetOwned(9, 2);
    TShopItem::SetUpShopDatabase();
    // Still 49 rows, not 98, and the two cars owned before are gone: the old table is not added to
    // or kept.
    EXPECT_EQ(Rows().size(), 49u);
    EXPECT_EQ(Owned(9), 0);
}

TEST_F(ShopItemTest, CommentsAndBrokenLinesTakeNoIdAndNamesAreStoredAsWritten)
{
    SetUpFromText("; name,type,value\n"
                  "shop_a,1,100\r\n"
                  "no fields at all\n"
                  "shop_b,2\n"
                  "\n"
                  "O'Malley's Bar,2,5000\n"
                  "x'); DROP TABLE finances; --,3,10\n"
                  "shop_c, 3 ,1,000\n"
                  "shop_d,boat,50\n");
    const std::vector<TRow> expected = {
        {1, "shop_a", 1, 100},
        {2, "O'Malley's Bar", 2, 5000},
        {3, "x'); DROP TABLE finances; --", 3, 10},
        // The value is everything after the second comma; only its leading whole number is read.
        {4, "shop_c", 3, 1},
        {5, "shop_d", 0, 50},
    };
    EXPECT_EQ(Rows(), expected);
    // The finances table still answers with 500, so the name containing SQL was stored as plain
    // text and not run.
    EXPECT_EQ(GetCash(), 500);
    EXPECT_NE(m_Log.find("ShopItems.ini line 3 skipped"), std::string::npos) << m_Log;
    EXPECT_NE(m_Log.find("ShopItems.ini line 4 skipped"), std::string::npos) << m_Log;
    EXPECT_NE(m_Log.find("ShopItems.ini line 8: the value is not a whole number, read as 1"), std::string::npos);
    EXPECT_NE(m_Log.find("ShopItems.ini line 9: the item type is not a whole number, read as 0"), std::string::npos);
}

TEST_F(ShopItemTest, WithoutTheFileTheShopIsEmpty)
{
    ASSERT_TRUE(ChangeDir(m_Folder.Path()));
    TShopItem::SetUpShopDatabase();
    // The query working at all shows that the table is created even when there is nothing to put
    // in it.
    EXPECT_TRUE(Rows().empty());
    EXPECT_NE(m_Log.find("File doesn't exist:Media/Spend/ShopItems.ini"), std::string::npos) << m_Log;
    TShopItem::SelectShopItems(1);
    EXPECT_TRUE(gShopItemList.empty());
    EXPECT_EQ(TShopItem::GetSelectedItemFromList(0), nullptr);
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(0), 0);
}

TEST_F(ShopItemTest, ACategoryListsCheapestFirstWithNamesAndRowsMatchTheList)
{
    SetUpFromText("shop_car,1,15000\nshop_bike,1,450\nshop_penthouse,2,1500000\nshop_supercar,1,180000\n");
    // Ownership has to be set before the selection, because the list takes its values from the
    // table at that moment.
    SetOwned(4, 1);
    TShopItem::SelectShopItems(CSHOPITEM_VEHICLE);
    ASSERT_EQ(gShopItemList.size(), 3u);
    // Ids follow the order of the file, the list follows the price: 450, 15000, 180000 gives items
    // 2, 1, 4. The id list runs parallel to the item list and holds the ids as text.
    EXPECT_EQ(gShopItemIdList, (std::vector<std::string>{"2", "1", "4"}));
    EXPECT_EQ(gShopItemList[0].m_Name, "Mountain Bike");
    EXPECT_EQ(gShopItemList[2].m_Name, "Super Car");
    EXPECT_EQ(gShopItemList[2].m_Value, 180000);
    EXPECT_EQ(gShopItemList[2].m_Owned, 1);

    const TShopItem* row1 = TShopItem::GetSelectedItemFromList(1);
    ASSERT_NE(row1, nullptr);
    // The argument is a row of the current list, not an item id; rows outside the list give a null
    // pointer.
    EXPECT_EQ(row1->m_Id, 1);
    EXPECT_EQ(TShopItem::GetSelectedItemFromList(3), nullptr);
    EXPECT_EQ(TShopItem::GetSelectedItemFromList(-1), nullptr);

    // Choosing another category replaces the list.
    TShopItem::SelectShopItems(CSHOPITEM_PROPERTY);
    EXPECT_EQ(gShopItemIdList, (std::vector<std::string>{"3"}));
    EXPECT_EQ(gShopItemList.size(), 1u);
}

TEST_F(ShopItemTest, ACarIsBoughtWhenAffordableAndSoldBackAtHalfItsPrice)
{
    TShopItem::SetUpShopDatabase();
    TShopItem::SelectShopItems(CSHOPITEM_VEHICLE);
    TShopItem* car = nullptr;
    for (size_t row = 0; row < gShopItemIdList.size(); ++row) {
        // The row has to be looked up by id, since the price order decides where the car stands.
        if (gShopItemIdList[row] == "9") car = TShopItem::GetSelectedItemFromList(static_cast<int>(row));
    }
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->m_Value, 15000);

    // 500 in hand does not buy it, and nothing changes.
    EXPECT_EQ(ChangeCash(-car->m_Value, 1), 0);
    EXPECT_EQ(GetCash(), 500);
    EXPECT_NE(m_Log.find("CMESSAGE_NOFUNDS"), std::string::npos);

    SetDbInt("finances", "cash", 20000, gMyPersonId);
    // Buying takes three steps by the caller: the cash must be accepted first, then the count is
    // raised in the list item, and only UpdateOwnedInDatabase carries it to the table that Owned
    // reads.
    ASSERT_EQ(ChangeCash(-car->m_Value, 1), 1);
    ++car->m_Owned;
    car->UpdateOwnedInDatabase();
    EXPECT_EQ(GetCash(), 5000);
    EXPECT_EQ(Owned(9), 1);
    EXPECT_EQ(TShopItem::IsOwned(9), 1);
    EXPECT_EQ(TShopItem::CountItemsOwned(CSHOPITEM_VEHICLE), 1);
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(CSHOPITEM_VEHICLE), 7500);

    // Back on the list it shows as owned; selling pays half the price for a vehicle.
    TShopItem::SelectShopItems(CSHOPITEM_VEHICLE);
    // The new selection has replaced the list, so the earlier pointer must not be used again and
    // the car is looked up afresh.
    car = nullptr;
    for (TShopItem& item : gShopItemList) {
        if (item.m_Id == 9) car = &item;
    }
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->m_Owned, 1);
    ASSERT_EQ(ChangeCash(car->m_Value / 2, 1), 1);
    --car->m_Owned;
    car->UpdateOwnedInDatabase();
    // The 5000 left after buying plus half of 15000 makes 12500.
    EXPECT_EQ(GetCash(), 12500);
    EXPECT_EQ(TShopItem::IsOwned(9), 0);
    EXPECT_EQ(TShopItem::CountItemsOwned(CSHOPITEM_VEHICLE), 0);
}

TEST_F(ShopItemTest, VehiclesCountHalfPropertyInFullAndOtherItemsNothing)
{
    SetUpFromText("shop_car,1,15001\nshop_penthouse,2,200000\nshop_multigym,3,5000\nshop_watch,4,999\n"
                  "shop_bike,1,450\n");
    // Ids follow the lines above: car 1, penthouse 2, multigym 3, watch 4. The bike, item 5, stays
    // unowned, so it adds nothing to the vehicles' count or worth.
    SetOwned(1, 1);
    SetOwned(2, 2);
    SetOwned(3, 3);
    SetOwned(4, 1);

    struct TCase {
        int itemType;
        int owned;
        int worthOwned;
    };
    const TCase cases[] = {
        {1, 1, 7500},    // 15001 halved, the half cut
        {2, 2, 400000},
        {3, 3, 0},
        {4, 1, 0},
        {5, 0, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TShopItem::CountItemsOwned(c.itemType), c.owned) << "type " << c.itemType;
        EXPECT_EQ(TShopItem::GetValueOfItemsOwned(c.itemType), c.worthOwned) << "type " << c.itemType;
    }
    // Both 0 and -1 stand for all categories: 7500 for the car plus 2 x 200000 for the penthouses.
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(0), 407500);
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(-1), 407500);
    // One of each, owned or not: 7500 + 200000 + 225.
    EXPECT_EQ(TShopItem::GetValueOfItemsAll(), 207725);
}

TEST_F(ShopItemTest, AWorthBeyondTheMoneyRangeStopsAtTheLimit)
{
    SetUpFromText("shop_privateisland,2,2000000000\n");
    SetOwned(1, 3);
    // Three times 2000000000 is 6000000000, beyond a 32-bit int. A wrapped sum would be
    // 1705032704, which looks plausible, so the exact limit is checked.
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(0), 2147483647);
}

TEST_F(ShopItemTest, AnIncidentTakesAwayNoMoreThanHeOwns)
{
    TShopItem::SetUpShopDatabase();
    SetOwned(3, 2);
    struct TCase {
        int taken;
        int ownedAfter;
    };
    // From 2 owned, in turn.
    const TCase cases[] = {{1, 1}, {5, 0}, {1, 0}, {-3, 3}, {0, 3}};
    // Each case starts from the count the last one left: 2 - 1 = 1, then taking 5 stops at 0,
    // taking from 0 stays there, -3 adds three, and 0 changes nothing.
    for (const TCase& c : cases) {
        TShopItem::ReduceOwned(3, c.taken);
        EXPECT_EQ(Owned(3), c.ownedAfter) << "taking " << c.taken;
    }
    // No other item is touched, not even by an id without an item.
    TShopItem::ReduceOwned(0, -1);
    TShopItem::ReduceOwned(999, -1);
    // Taking -1 would add one to an item, so a total still equal to item 3's count shows that ids
    // 0 and 999 reached no row.
    EXPECT_EQ(TShopItem::CountItemsOwned(CSHOPITEM_VEHICLE), 3);
}

} // namespace
