// The two forms of the person table on a bare SQLite connection: whole, or split in "personcore" and
// "personskill" under the view "person". The world generator writes its master in the split form with these.
#pragma once
#include <string>

struct sqlite3;

namespace persontables {

// The result of a change of form; on failure, the problem says why and whether it is an error.
struct TFormChange {
    bool ok = false;
    bool error = false;
    std::string problem;
};

// Turns a whole person table into the two tables, the view and its triggers; a database already split under
// the same columns is left as it is, one split under other columns is joined and split again.
TFormChange SplitPersonTable(sqlite3* db);
// The split tables back into one whole table in id order, with the view's column types and the two tables'
// indexes; a database not split is left as it is.
TFormChange JoinPersonTables(sqlite3* db);

// True when the column is one of the narrow table's.
bool IsSkillColumn(const std::string& column);

} // namespace persontables
