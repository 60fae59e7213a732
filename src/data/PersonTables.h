// The person table in two: the columns the daily upkeep rewrites (skills, potential, rank and the few it
// reads) in the narrow "personskill", every other column in "personcore", and "person" a view over both
// with every column in its old order, so that readers and occasional writers see one table.
#pragma once
#include <string>
#include <vector>

#include "data/PersonTableForms.h"

class TSQLiter;

namespace persontables {

// Turns a wide person table of the connection into the two tables, the view and its triggers; a database
// already split, or without a person table, is left as it is. True when the database ends in the split form.
bool SplitPersonTable(TSQLiter& connection);
// The split form back into one whole table, as an older save holds it; a whole table is left as it is.
// True when the database ends in the whole form.
bool JoinPersonTables(TSQLiter& connection);

// True when the working database holds the split form.
bool IsSplit();

// The table that holds the column in the working database: "personskill" or "personcore" when split,
// "person" otherwise.
const char* TableOf(const std::string& column);
const char* SkillTable();
const char* CoreTable();

// The statements that delete the persons the condition finds, from both tables when split.
std::vector<std::string> DeleteStatements(const std::string& where);
// An UPDATE of columns of the narrow table only, for the persons the condition finds.
std::string UpdateSkill(const std::string& set, const std::string& where);

} // namespace persontables
