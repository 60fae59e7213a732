// Person queries and the club-history side table.
#include "data/PersonQueries.h"

#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"

int GetNextPersonId()
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM person ORDER BY id desc");
    int next = 1;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int id = gDB.PInt(stmt, "id");
        if (id > 0) {
            next = id + 1;
            break;
        }
    }
    gDB.FinalizeQuery(stmt);
    return next;
}

std::string GetPersonName(int id, int lastNameOnly)
{
    std::string firstName, lastName, knownName;
    sqlite3_stmt* stmt =
        gDB.PrepareQuery("SELECT firstname, lastname, knownname FROM person WHERE id = " + std::to_string(id));
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        firstName = gDB.P(stmt, "firstname");
        lastName = gDB.P(stmt, "lastname");
        knownName = gDB.P(stmt, "knownname");
    }
    gDB.FinalizeQuery(stmt);
    if (!knownName.empty() && knownName != " " && knownName != "None") return knownName;
    if (lastNameOnly && !lastName.empty()) return lastName;
    if (firstName.empty() || lastName.empty()) return firstName + lastName;
    return firstName + " " + lastName;
}

int GetMyCurrentClub()
{
    const int loanClub = GetDbInt("onloanto", "person", gMyPersonId);
    if (loanClub > 0) return loanClub;
    return GetDbInt("club", "person", gMyPersonId);
}

int CreatePersonClubHistoryTable()
{
    gDB.Query("CREATE TABLE personstatsclubhistory (clubid INTEGER NOT NULL, started INTEGER, sub INTEGER, "
              "goals INTEGER, hattricks INTEGER, tackles INTEGER, passes INTEGER, shots INTEGER, assists INTEGER, "
              "motm INTEGER, reds INTEGER, yellows INTEGER, averagerating INTEGER, fee INTEGER)");
    return 0;
}
