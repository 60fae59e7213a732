// Row accessors: one column of one row of a table of the working database, and a table's next free id.
// Table and column names are the calling code's own literals; values are quoted by these functions.
#pragma once
#include <string>

// The highest id of the table plus 1; 1 for an empty table.
int GetNextId(const std::string& table);
// The number of rows the statement gives; 0 when it cannot be prepared.
int CountRows(const std::string& sql);

// The column of the row with that id; 0, 0.0 or "" when id is below 1, no row has it or the value is
// NULL or empty.
int GetDbInt(const std::string& column, const std::string& table, int id);
float GetDbFloat(const std::string& column, const std::string& table, int id);
std::string GetDbString(const std::string& column, const std::string& table, int id);

// Sets the column of the row with that id, or of every row when id is 0, in a batch of its own (inside a
// caller's open batch it joins that one).
void SetDbInt(const std::string& table, const std::string& column, int value, int id);
void SetDbFloat(const std::string& table, const std::string& column, float value, int id);
void SetDbString(const std::string& table, const std::string& column, const std::string& value, int id);

// A float as the game writes it into SQL and texts: "%#.9g" (0.75 becomes 0.750000000).
std::string FloatToSQL(float value);
// The text between single quotes, each single quote inside it doubled.
std::string QuoteSQL(const std::string& text);
