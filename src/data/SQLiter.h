// The database connection: the game's only way into SQLite, and the working game database gDB.
// Texts are UTF-8 throughout the game; SQLite is always handed valid UTF-8.
#pragma once
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

enum {
    CSQL_ROW = 100,   // StepQuery: a row is ready
    CSQL_DONE = 101,  // StepQuery: the statement has finished
};

class TSQLiter {
public:
    sqlite3* db = nullptr;    // the connection, null before Open
    std::string file;         // the file name given to Open
    int my_data = 0;          // set once the current Query has recorded its column names
    std::string last_query;   // the SQL of the last Query

    TSQLiter() = default;
    ~TSQLiter();
    TSQLiter(const TSQLiter&) = delete;
    TSQLiter& operator=(const TSQLiter&) = delete;

    // Opens the file (":memory:" for a database in memory), creating it when missing; unless quiet, a
    // missing file is announced in the notify box first. Returns SQLite's result code.
    int Open(const std::string& fileName, int quiet = 0);
    std::string LastError() const;
    int Close();

    // Runs every statement of the text in order, collecting result rows for NextRecord and F. Stops at the
    // first failing statement and returns its code; the statements before it stay applied. "BEGIN;" inside
    // an open batch and its "COMMIT;" or "END;" join that batch rather than ending it.
    int Query(const std::string& sql, int flag = 0);
    // Writes the last Query's result to standard output, each field cut to its last width characters.
    int PrintQuery(int width);

    // Prepared statements: prepare once, step while 100 comes back, read columns by name, reset to run
    // again, finalise when done. A statement that fails to prepare is null; its steps never give 100.
    sqlite3_stmt* PrepareQuery(const std::string& sql);
    int StepQuery(sqlite3_stmt* stmt);
    int ResetQuery(sqlite3_stmt* stmt);
    int FinalizeQuery(sqlite3_stmt* stmt);
    // Text of the first column named exactly so (letter case matters) in the current row; "" for an
    // unknown name or a NULL value.
    std::string P(sqlite3_stmt* stmt, std::string_view columnName);
    // The same column read as the game turns a text into a number: an optional sign and the leading
    // digits for an integer, the leading number for a float; 0 when there is none.
    int PInt(sqlite3_stmt* stmt, std::string_view columnName);
    float PFloat(sqlite3_stmt* stmt, std::string_view columnName);
    // The place of the column PInt and PFloat read for the name, -1 when none; and their reads by place, for
    // rows read many at a time.
    int ColumnIndex(sqlite3_stmt* stmt, std::string_view columnName);
    int PIntAt(sqlite3_stmt* stmt, int column);
    float PFloatAt(sqlite3_stmt* stmt, int column);
    // Binds a copy of the text to the 1-based parameter; SQLite's result code.
    int Bind(sqlite3_stmt* stmt, int parameter, const std::string& text);

    // Walks the rows of the last Query: 1 while the new row exists.
    int NextRecord();
    // The named column of the current row of the last Query (the first row before any NextRecord).
    std::string F(std::string_view columnName, int flag = 0);

    // Developer aids on a table's first row and on the schema.
    int ColumnType(const std::string& table, int column);
    std::string ColumnTypeName(const std::string& table, int column);
    int ColumnCount(const std::string& table);
    std::string ColumnName(const std::string& table, int column);
    int TableCount();
    std::string TableName(int table);
    std::string TableSQL(int table);
    std::string TableFile(int table);
    std::string TableType(int table);
    std::string TableRealName(int table);
    int LastInsertRowId(const std::string& table);

    // Batches open through Query: 0 outside any batch, 2 inside a batch opened within another.
    int TransactionDepth() const { return m_TransactionDepth; }

private:
    int RunStatement(sqlite3_stmt* stmt);
    std::string SchemaColumn(const std::string& column, int table);

    int m_TransactionDepth = 0;
};

// The working game database.
extern TSQLiter gDB;
