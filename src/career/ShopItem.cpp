// Shop items: the catalogue of possessions in table shopitems, the shop's list of one category and the
// worth of what the user owns.
#include "career/ShopItem.h"

#include <climits>
#include <cstdint>
#include <memory>

#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Stream.h"
#include "shell/Cash.h"

// Table shopitems holds the catalogue and the numbers owned, while these two lists mirror one
// category of it for the shop screen. SelectShopItems has to fill them before
// GetSelectedItemFromList or BuySelectedItem is used, because a row number means a place in them.
// A purchase changes the listed item first and then its table row. The counts and worths read the
// table itself and need no list.
std::vector<TShopItem> gShopItemList;
std::vector<std::string> gShopItemIdList;

namespace {

const char* const kShopItemsFile = "Media/Spend/ShopItems.ini";

// Totals are summed in 64 bits and held at the int limits instead of wrapping: 3,000,000,000
// becomes 2,147,483,647.
int ClampToInt(int64_t value)
{
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The whole number at the start of the text (blanks around it allowed, an optional sign); false when the
// text holds anything else, with number then the leading part read so far (0 when there is none).
bool ParseWholeNumber(const std::string& text, int& number)
{
    // " -12 " gives -12 and true, "12abc" gives 12 and false, and "abc" gives 0 and false.
    const std::string digits = Trim(text);
    size_t at = 0;
    bool negative = false;
    if (at < digits.size() && (digits[at] == '+' || digits[at] == '-')) negative = digits[at++] == '-';
    const size_t first = at;
    int64_t value = 0;
    while (at < digits.size() && digits[at] >= '0' && digits[at] <= '9') {
        // Further digits are passed over once the value exceeds INT64_MAX / 100, which prevents
        // overflow; such a value is far beyond int and is clamped anyway.
        if (value <= INT64_MAX / 100) value = value * 10 + (digits[at] - '0');
        ++at;
    }
    number = ClampToInt(negative ? -value : value);
    // The first test rejects an empty text or a lone sign, the second anything after the digits.
    return at > first && at == digits.size();
}

// The worth one item adds: half of value x owned for a vehicle, value x owned for property, else nothing.
int64_t ItemWorth(int itemType, int64_t value, int64_t owned)
{
    // Multiplies before halving, so three vehicles worth 5 add 7, where halving first would give
    // 6.
    if (itemType == CSHOPITEM_VEHICLE) return value * owned / 2;
    if (itemType == CSHOPITEM_PROPERTY) return value * owned;
    return 0;
}

} // namespace

int TShopItem::SetUpShopDatabase()
{
    WriteLog("SetUpShopDatabase");
    // One transaction covers the new table and all its rows, so the catalogue is replaced as a
    // whole.
    gDB.Query("BEGIN;");
    // Fails harmlessly on a new database.
    gDB.Query("DROP TABLE shopitems");
    // Every item starts with 0 owned, so running the set-up again also clears what the user had.
    gDB.Query("CREATE TABLE shopitems (id INTEGER UNIQUE NOT NULL PRIMARY KEY, name STRING, itemtype INTEGER, "
              "value INTEGER, owned INTEGER)");
    std::unique_ptr<TStream> file = ReadStream(kShopItemsFile);
    // Without the file the loop is skipped, and the commit still leaves an empty but usable table.
    if (!file) WriteLog(std::string("File doesn't exist:") + kShopItemsFile, LOG_ERROR);
    int lineNumber = 0;
    while (file && !file->Eof()) {
        const std::string line = file->ReadLineUtf8();
        // Blank and comment lines count too, so the logged number matches the line in the file.
        ++lineNumber;
        if (line.empty() || line[0] == ';') continue;

        const std::string where = std::string(kShopItemsFile) + " line " + std::to_string(lineNumber);
        const size_t comma1 = line.find(',');
        // With no first comma the second is not found either, so the one test below covers both
        // cases.
        const size_t comma2 = comma1 == std::string::npos ? comma1 : line.find(',', comma1 + 1);
        if (comma2 == std::string::npos) {
            WriteLog(where + " skipped: name, item type and value expected: " + line, LOG_ERROR);
            continue;
        }
        const std::string name = line.substr(0, comma1);
        int itemType = 0;
        int value = 0;
        // For "Bike,1,250" the commas stand at 4 and 6, so one character, "1", is the type.
        if (!ParseWholeNumber(line.substr(comma1 + 1, comma2 - comma1 - 1), itemType))
            WriteLog(where + ": the item type is not a whole number, read as " + std::to_string(itemType), LOG_ERROR);
        // The value is everything after the second comma.
        if (!ParseWholeNumber(line.substr(comma2 + 1), value))
            WriteLog(where + ": the value is not a whole number, read as " + std::to_string(value), LOG_ERROR);
        // The NULL id lets SQLite number the row. A line whose number was only partly readable is
        // still stored, with the part that was read.
        gDB.Query("INSERT INTO shopitems VALUES(NULL, " + QuoteSQL(name) + ", " + std::to_string(itemType) + ", " +
                  std::to_string(value) + ", 0)");
    }
    gDB.Query("COMMIT;");
    return 0;
}

int TShopItem::SelectShopItems(int itemType)
{
    // Both lists are cleared and filled together, since a row must mean the same item in each.
    gShopItemList.clear();
    gShopItemIdList.clear();
    sqlite3_stmt* stmt =
        gDB.PrepareQuery("SELECT * FROM shopitems WHERE itemtype = " + std::to_string(itemType) + " ORDER BY value");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int id = gDB.PInt(stmt, "id");
        Create(id, gDB.P(stmt, "name"), gDB.PInt(stmt, "itemtype"), gDB.PInt(stmt, "value"), gDB.PInt(stmt, "owned"));
        gShopItemIdList.push_back(std::to_string(id));
    }
    gDB.FinalizeQuery(stmt);
    return 0;
}

int TShopItem::Create(int id, const std::string& nameKey, int itemType, int value, int owned)
{
    TShopItem item;
    item.m_Id = id;
    item.m_Name = GetLocaleText(nameKey, "");
    item.m_ItemType = itemType;
    item.m_Value = value;
    item.m_Owned = owned;
    gShopItemList.push_back(std::move(item));
    return 0;
}

// The row picks an id from the id list, and the item is then found by that id. The pointer also
// goes stale when Create appends an item, because the vector may move its contents.
TShopItem* TShopItem::GetSelectedItemFromList(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= gShopItemIdList.size()) return nullptr;
    const std::string& id = gShopItemIdList[static_cast<size_t>(row)];
    for (TShopItem& item : gShopItemList) {
        if (std::to_string(item.m_Id) == id) return &item;
    }
    return nullptr;
}

int TShopItem::BuySelectedItem(int row)
{
    TShopItem* item = GetSelectedItemFromList(row);
    if (!item) return 0;
    // ChangeCash refuses what his cash does not cover, with its message.
    if (ChangeCash(-item->m_Value, 1) == 0) return 0;
    // Reached only after the cash has been taken, so a refused payment leaves list and table as
    // they were.
    ++item->m_Owned;
    item->UpdateOwnedInDatabase();
    WriteLog("Bought: " + item->m_Name);
    return 1;
}

int TShopItem::UpdateOwnedInDatabase() const
{
    gDB.Query("BEGIN;");
    // Writes the whole number held in the object, not a step of one, so m_Owned must be up to date
    // before the call.
    gDB.Query("UPDATE shopitems SET owned = " + std::to_string(m_Owned) + " WHERE id = " + std::to_string(m_Id));
    gDB.Query("COMMIT;");
    return 0;
}

// Adds up the numbers owned, not the rows: two of one item and three of another give 5.
int TShopItem::CountItemsOwned(int itemType)
{
    int64_t count = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT owned FROM shopitems WHERE itemtype = " + std::to_string(itemType) +
                                          " and owned > 0");
    while (gDB.StepQuery(stmt) == CSQL_ROW) count += gDB.PInt(stmt, "owned");
    gDB.FinalizeQuery(stmt);
    return ClampToInt(count);
}

// Passes 1 as the number owned for every row, so a vehicle of 1000 and a property of 5000 come to
// 5500.
int TShopItem::GetValueOfItemsAll()
{
    int64_t worth = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT itemtype, value FROM shopitems");
    while (gDB.StepQuery(stmt) == CSQL_ROW) worth += ItemWorth(gDB.PInt(stmt, "itemtype"), gDB.PInt(stmt, "value"), 1);
    gDB.FinalizeQuery(stmt);
    return ClampToInt(worth);
}

int TShopItem::GetValueOfItemsOwned(int itemType)
{
    std::string sql = "SELECT * FROM shopitems";
    if (itemType > 0) sql += " WHERE itemtype = " + std::to_string(itemType);
    int64_t worth = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW)
        worth += ItemWorth(gDB.PInt(stmt, "itemtype"), gDB.PInt(stmt, "value"), gDB.PInt(stmt, "owned"));
    gDB.FinalizeQuery(stmt);
    return ClampToInt(worth);
}

int TShopItem::IsOwned(int id)
{
    return GetDbInt("owned", "shopitems", id) > 0 ? 1 : 0;
}

// Works on the table alone; gShopItemList shows the new number after the next SelectShopItems.
int TShopItem::ReduceOwned(int id, int number)
{
    // Id 0 would write every row.
    if (id < 1) return 0;
    // The subtraction is done in 64 bits, so a large negative number cannot overflow. Owning 2 and
    // taking 5 gives -3, which is stored as 0.
    const int64_t owned = static_cast<int64_t>(GetDbInt("owned", "shopitems", id)) - number;
    SetDbInt("shopitems", "owned", owned < 0 ? 0 : ClampToInt(owned), id);
    return 0;
}
