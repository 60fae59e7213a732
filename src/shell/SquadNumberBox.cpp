// The squad number box: a picker of the numbers free at a club.
#include "shell/SquadNumberBox.h"

#include <sqlite3.h>

#include <set>
#include <string>

#include "base/MessageBox.h"
#include "base/UserIdentity.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/SquadNumbers.h"
#include "platform/Log.h"
#include "shell/MessageBox.h"

namespace {

// The preferred number when no team-mate wears it, else a free number for the user's position.
int NumberWithoutChoice(int clubId)
{
    const int preferred = GetDbInt("prefsquadno", "person", gMyPersonId);
    // A preference outside 1 to 50 is not looked up at all; the position decides instead.
    if (preferred < 1 || preferred > 50) return GetFreeSquadNoForPosition(gMyPersonId, clubId);
    // The user's own row is left out, so the number he already wears does not count as taken.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT count() AS n FROM person WHERE club = " + std::to_string(clubId) +
                                          " AND squadno = " + std::to_string(preferred) +
                                          " AND id <> " + std::to_string(gMyPersonId));
    const int taken = gDB.StepQuery(stmt) == CSQL_ROW ? gDB.PInt(stmt, "n") : 0;
    gDB.FinalizeQuery(stmt);
    return taken == 0 ? preferred : GetFreeSquadNoForPosition(gMyPersonId, clubId);
}

} // namespace

// With all at 1 every number from 1 to 50 is offered, worn or not; otherwise those worn at the
// club are left out. The result is ascending and never empty.
std::vector<int> SquadNumberChoices(int clubId, int all)
{
    std::vector<int> numbers;
    if (all == 1) {
        for (int number = 1; number <= 50; ++number) numbers.push_back(number);
        return numbers;
    }
    std::set<int> taken;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT squadno FROM person WHERE club = " + std::to_string(clubId) +
                                          " AND classification < 2 AND squadno > 0 AND squadno < 51 AND id <> " +
                                          std::to_string(gMyPersonId));
    while (gDB.StepQuery(stmt) == CSQL_ROW) taken.insert(gDB.PInt(stmt, "squadno"));
    gDB.FinalizeQuery(stmt);
    for (int number = 1; number <= 50; ++number)
        if (!taken.count(number)) numbers.push_back(number);
    // With all 50 numbers taken, 51 is the single choice, so the picker still has a row to show.
    if (numbers.empty()) numbers.push_back(51);
    return numbers;
}

int ChooseSquadNumber(int clubId, int all)
{
    WriteLog("ChooseSquadNumber:" + std::to_string(clubId) + "," + std::to_string(all));
    std::vector<TPickerItem> items;
    for (int number : SquadNumberChoices(clubId, all)) items.push_back({std::to_string(number), number});
    const int chosen = RunPicker("Please choose a squad number", items, [](int) { return true; });
    // RunPicker gives a row, not a number: with 1 and 2 taken, row 0 holds 3. A negative row means
    // nothing was chosen, and NumberWithoutChoice decides.
    return chosen >= 0 ? items[size_t(chosen)].data : NumberWithoutChoice(clubId);
}
