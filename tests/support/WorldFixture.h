// A small master world for tests: the world tables of the master database created empty in the working
// database, and rows added to them column by column.
#pragma once
#include <string>
#include <utility>
#include <vector>

using TWorldValues = std::vector<std::pair<std::string, std::string>>;

// Opens gDB in memory and creates the tables continent, competition, promotionplaces, nation, stadium and
// club with the master database's columns. False when any of it fails.
bool OpenWorldDatabase();
void CloseWorldDatabase();
// Inserts one row; every value is given as text and quoted, the column types turn numbers back into
// numbers. Columns not named stay NULL. False when the insert fails.
bool InsertWorldRow(const std::string& table, const TWorldValues& values);
// The SQL of the table's creation, for tests that make a table of their own shape.
std::string WorldTableSQL(const std::string& table);
