// The database connection: SQL runs, result rows, prepared statements read by column name, and the
// batches that join an open transaction.
#include "data/SQLiter.h"

#include "platform/Random.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <unordered_map>
#include <vector>

#include "platform/Files.h"
#include "platform/Notify.h"

namespace {

// ---- UTF-8 -------------------------------------------------------------------------------------

// Length (1 to 4) of the well-formed UTF-8 character at p, or 0 when the bytes there are not one.
int CharLength(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = p[0];
    if (lead < 0x80) return 1;
    int length;
    uint32_t code;
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07; }
    else return 0;
    if (end - p < length) return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return 0;
    if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
    return length;
}

// A byte that is not part of a UTF-8 character is a character of its own (Latin-1).
void AppendLatin1(std::string& out, unsigned char byte)
{
    out += static_cast<char>(0xC0 | (byte >> 6));
    out += static_cast<char>(0x80 | (byte & 0x3F));
}

// The text as SQLite is given it: well-formed UTF-8 stays as it is, stray bytes become their characters.
std::string ToUTF8(std::string_view text)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = begin + text.size();
    const auto* p = begin;
    while (p < end && *p < 0x80) ++p;
    if (p == end) return std::string(text);

    std::string out(text.substr(0, static_cast<size_t>(p - begin)));
    out.reserve(text.size() + 8);
    while (p < end) {
        const int length = CharLength(p, end);
        if (length == 0) {
            AppendLatin1(out, *p++);
        } else {
            out.append(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
            p += length;
        }
    }
    return out;
}

template <typename TWord>
TWord LoadWord(const void* p)
{
    TWord word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Whether any byte of the word is a NUL or has its high bit set.
bool NulOrHigh(uint64_t word)
{
    const uint64_t highBits = 0x8080808080808080ull;
    return ((word & highBits) | ((word - 0x0101010101010101ull) & ~word & highBits)) != 0;
}

bool NulOrHigh(uint32_t word)
{
    const uint32_t highBits = 0x80808080u;
    return ((word & highBits) | ((word - 0x01010101u) & ~word & highBits)) != 0;
}

// True when no byte is a NUL or has its high bit set; eight bytes at a time, the last word overlapping.
[[gnu::always_inline]] inline bool PlainAscii(const unsigned char* p, size_t bytes)
{
    if (bytes >= 8) {
        const unsigned char* last = p + bytes - 8;
        for (; p < last; p += 8)
            if (NulOrHigh(LoadWord<uint64_t>(p))) return false;
        return !NulOrHigh(LoadWord<uint64_t>(last));
    }
    if (bytes >= 4) return !NulOrHigh(LoadWord<uint32_t>(p)) && !NulOrHigh(LoadWord<uint32_t>(p + bytes - 4));
    for (size_t i = 0; i < bytes; ++i)
        if (p[i] == 0 || p[i] >= 0x80) return false;
    return true;
}

// FromColumnText's text that holds a NUL or a byte above ASCII.
[[gnu::noinline]] std::string FromSpecialColumnText(const unsigned char* text, int bytes)
{
    const unsigned char* end = text + bytes;
    const unsigned char* p = text;
    while (p < end && *p != 0 && *p < 0x80) ++p;
    std::string out(reinterpret_cast<const char*>(text), static_cast<size_t>(p - text));
    while (p < end) {
        if (*p == 0) { ++p; continue; }
        const int length = CharLength(p, end);
        if (length == 0) {
            AppendLatin1(out, *p++);
        } else if (length == 3 && p[0] == 0xE2 && p[1] == 0x80 && p[2] == 0xA9) {
            out += '\n';
            p += 3;
        } else {
            out.append(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
            p += length;
        }
    }
    return out;
}

// A column's text as the game reads it: NUL bytes are dropped and the paragraph separator U+2029 becomes
// a line feed. Plain ASCII, by far the usual case, is copied straight.
[[gnu::always_inline]] inline std::string FromColumnText(const unsigned char* text, int bytes)
{
    if (PlainAscii(text, static_cast<size_t>(bytes)))
        return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
    return FromSpecialColumnText(text, bytes);
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ---- Numbers from text -------------------------------------------------------------------------

// An optional sign and the leading digits; 0 without digits. Values beyond an int stop at its bounds.
int TextToInt(std::string_view text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<int64_t>(INT_MAX) + 1) value = static_cast<int64_t>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// The leading number of the text (an optional sign, digits, a fraction, an exponent); 0 without one.
float TextToFloat(std::string_view text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return 0.0f;
    // Read as a double first, so a number beyond a float's range becomes infinite rather than failing.
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec == std::errc::invalid_argument) return 0.0f;
    if (result.ec == std::errc::result_out_of_range) return 0.0f;
    if (negative) value = -value;
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

// ---- Column positions of prepared statements ---------------------------------------------------

struct TNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// A statement's column names, looked up once. Every row of a statement is read in the same order of
// names, so the column found at the same place in the previous row is tried before the map.
struct TColumnIndex {
    int reprepares = -1;  // SQLite's count of automatic re-preparations when the index was built
    int count = 0;
    std::vector<std::string> names;
    std::vector<char> firstOfName;  // a later column of the same name is never the answer
    std::unordered_map<std::string, int, TNameHash, std::equal_to<>> byName;
    // The columns read in the previous row, in reading order, each with the name it was read by (null when
    // no column answered that name).
    struct TRead {
        int column = -1;
        uint32_t size = 0;
        const char* name = nullptr;
    };
    std::vector<TRead> readOrder;
    size_t readCount = 0;  // reads of the current row so far
    bool checkSchema = true;     // SQLite may have prepared the statement again since the last read
};

// Keyed by statement; an entry goes when its statement is finalised, since SQLite may hand the same
// address to the next statement prepared.
std::unordered_map<sqlite3_stmt*, TColumnIndex> gColumnIndexes;
sqlite3_stmt* gLastStatement = nullptr;
TColumnIndex* gLastIndex = nullptr;

void BuildIndex(TColumnIndex& index, sqlite3_stmt* stmt, int reprepares)
{
    index.reprepares = reprepares;
    index.count = sqlite3_column_count(stmt);
    index.names.clear();
    index.firstOfName.clear();
    index.byName.clear();
    index.readOrder.clear();
    index.readCount = 0;
    for (int i = 0; i < index.count; ++i) {
        const char* name = sqlite3_column_name(stmt, i);
        index.names.emplace_back(name ? name : "");
        const bool first = index.byName.emplace(index.names.back(), i).second;
        index.firstOfName.push_back(first ? 1 : 0);
    }
}

TColumnIndex& IndexOf(sqlite3_stmt* stmt)
{
    if (stmt != gLastStatement) {
        gLastIndex = &gColumnIndexes[stmt];
        gLastStatement = stmt;
        gLastIndex->checkSchema = true;
    }
    // A schema change makes SQLite prepare the statement again, and "SELECT *" may then see other columns.
    // That happens only within a step, so the reads of one row look once.
    if (gLastIndex->checkSchema) {
        const int reprepares = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
        if (gLastIndex->reprepares != reprepares) BuildIndex(*gLastIndex, stmt, reprepares);
        gLastIndex->checkSchema = false;
    }
    return *gLastIndex;
}

[[gnu::noinline]] int FindColumnByName(TColumnIndex& index, size_t place, std::string_view name)
{
    int column = -1;
    auto found = index.byName.find(name);
    if (found == index.byName.end() && !IsAscii(name)) found = index.byName.find(ToUTF8(name));
    if (found != index.byName.end()) column = found->second;
    // Only a column's first name answers from the order: a later column of the same name never does.
    TColumnIndex::TRead read;
    read.column = column;
    if (column >= 0 && index.firstOfName[size_t(column)]) {
        read.size = static_cast<uint32_t>(index.names[size_t(column)].size());
        read.name = index.names[size_t(column)].data();
    }
    // Bounded, for callers that read a row many times over.
    if (place < index.readOrder.size()) index.readOrder[place] = read;
    else if (place == index.readOrder.size() && place < 4 * static_cast<size_t>(index.count) + 16)
        index.readOrder.push_back(read);
    return column;
}

// Whether the two runs of bytes are the same: words compared in place, the last one overlapping.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, size_t bytes)
{
    if (bytes >= 8) {
        for (size_t i = 0; i + 8 < bytes; i += 8)
            if (LoadWord<uint64_t>(a + i) != LoadWord<uint64_t>(b + i)) return false;
        return LoadWord<uint64_t>(a + bytes - 8) == LoadWord<uint64_t>(b + bytes - 8);
    }
    if (bytes >= 4)
        return LoadWord<uint32_t>(a) == LoadWord<uint32_t>(b) &&
               LoadWord<uint32_t>(a + bytes - 4) == LoadWord<uint32_t>(b + bytes - 4);
    for (size_t i = 0; i < bytes; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The column read by the name; the column read at the same place of the previous row is tried first.
[[gnu::always_inline]] inline int FindColumn(sqlite3_stmt* stmt, std::string_view name)
{
    TColumnIndex& index = stmt == gLastStatement && !gLastIndex->checkSchema ? *gLastIndex : IndexOf(stmt);
    const size_t place = index.readCount++;
    if (place < index.readOrder.size()) {
        const TColumnIndex::TRead& read = index.readOrder[place];
        if (read.name && read.size == name.size() && SameBytes(read.name, name.data(), name.size())) return read.column;
    }
    return FindColumnByName(index, place, name);
}

// A new row is read in the order of the last one.
void RowStarts(sqlite3_stmt* stmt)
{
    if (!stmt) return;
    if (stmt == gLastStatement) {
        gLastIndex->readCount = 0;
        gLastIndex->checkSchema = true;
    } else if (const auto found = gColumnIndexes.find(stmt); found != gColumnIndexes.end()) {
        found->second.readCount = 0;
        found->second.checkSchema = true;
    }
}

void ForgetStatement(sqlite3_stmt* stmt)
{
    if (stmt == gLastStatement) {
        gLastStatement = nullptr;
        gLastIndex = nullptr;
    }
    gColumnIndexes.erase(stmt);
}

// ---- Result rows of Query ----------------------------------------------------------------------

// One result for every connection: only the last Query is visible.
struct TQueryResult {
    std::vector<std::string> names;
    std::vector<std::string> values;
    int columnCount = 0;
    int rowCount = 0;
    int currentRow = 0;
};

TQueryResult gResult;

// Collects one result row; the user argument is the connection's my_data flag.
int callback(void* user, int count, char** values, char** names)
{
    int* namesRecorded = static_cast<int*>(user);
    gResult.columnCount = count;
    if (*namesRecorded == 0) {
        for (int i = 0; i < count; ++i) gResult.names.emplace_back(names[i] ? names[i] : "");
        *namesRecorded = 1;
    }
    for (int i = 0; i < count; ++i) gResult.values.emplace_back(values[i] ? values[i] : "");
    return 0;
}

enum class TTransactionWord { None, Begin, Commit };

// Whether the statement text opens or closes a transaction ("BEGIN", "COMMIT", "END").
TTransactionWord TransactionWord(const char* text, const char* end)
{
    const char* p = text;
    while (p < end) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') {
            ++p;
        } else if (p + 1 < end && p[0] == '-' && p[1] == '-') {
            while (p < end && *p != '\n') ++p;
        } else if (p + 1 < end && p[0] == '/' && p[1] == '*') {
            p += 2;
            while (p + 1 < end && !(p[0] == '*' && p[1] == '/')) ++p;
            p = p + 1 < end ? p + 2 : end;
        } else {
            break;
        }
    }
    std::string word;
    for (; p < end && ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')); ++p)
        word += static_cast<char>(*p & ~0x20);
    if (word == "BEGIN") return TTransactionWord::Begin;
    if (word == "COMMIT" || word == "END") return TTransactionWord::Commit;
    return TTransactionWord::None;
}

// The last width characters of the text.
std::string LastCharacters(const std::string& text, int width)
{
    if (width <= 0) return {};
    size_t start = text.size();
    int taken = 0;
    while (start > 0 && taken < width) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) ++taken;
    }
    return text.substr(start);
}

} // namespace

TSQLiter gDB;

TSQLiter::~TSQLiter()
{
    if (db) sqlite3_close_v2(db);
}

namespace {

void SeededSqlRandom(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(SqlRandom().Next()));
}

} // namespace

int TSQLiter::Open(const std::string& fileName, int quiet)
{
    // Another Open on a connection still open would otherwise keep the old file locked for the whole run.
    if (db) Close();
    file = ToUTF8(fileName);
    std::string path = file;
    if (file != ":memory:") {
        path = ResolvePath(file);
        if (FileType(path) == FILETYPE_NONE && quiet == 0) Notify("no database file found:\n" + file);
    }
    m_TransactionDepth = 0;
    // The game runs on one thread, so SQLite's own locking is left out.
    const int result = sqlite3_open_v2(path.c_str(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // random() (the random row orders of the queries) draws from the seeded generator, not from SQLite's own.
    if (result == SQLITE_OK)
        sqlite3_create_function(db, "random", 0, SQLITE_UTF8, nullptr, SeededSqlRandom, nullptr, nullptr);
    return result;
}

std::string TSQLiter::LastError() const
{
    const char* message = sqlite3_errmsg(db);
    return message ? message : "";
}

int TSQLiter::Close()
{
    // Statements left open keep their memory until they are finalised.
    if (db) sqlite3_close_v2(db);
    db = nullptr;
    m_TransactionDepth = 0;
    return 0;
}

int TSQLiter::RunStatement(sqlite3_stmt* stmt)
{
    std::vector<char*> values;
    std::vector<char*> names;
    int code;
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
        const int count = sqlite3_column_count(stmt);
        if (count <= 0) continue;
        values.resize(static_cast<size_t>(count));
        names.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            values[i] = reinterpret_cast<char*>(const_cast<unsigned char*>(sqlite3_column_text(stmt, i)));
            names[i] = const_cast<char*>(sqlite3_column_name(stmt, i));
        }
        callback(&my_data, count, values.data(), names.data());
    }
    return code;
}

int TSQLiter::Query(const std::string& sql, int)
{
    last_query = ToUTF8(sql);
    gResult.names.clear();
    gResult.values.clear();
    // A Query that failed after collecting rows leaves the flag set; this one records its own names.
    my_data = 0;

    const char* rest = last_query.c_str();
    while (*rest) {
        sqlite3_stmt* stmt = nullptr;
        const char* next = nullptr;
        int code = sqlite3_prepare_v2(db, rest, -1, &stmt, &next);
        if (code != SQLITE_OK) return code;
        if (!stmt) {  // blanks, a comment or an empty statement
            rest = next;
            continue;
        }
        const TTransactionWord word = TransactionWord(rest, next);
        rest = next;

        // Inside an open batch a nested batch joins it: its BEGIN and matching COMMIT only count.
        if (word != TTransactionWord::None && m_TransactionDepth > 0 && !sqlite3_get_autocommit(db)) {
            if (word == TTransactionWord::Begin) {
                ++m_TransactionDepth;
                sqlite3_finalize(stmt);
                continue;
            }
            if (m_TransactionDepth > 1) {
                --m_TransactionDepth;
                sqlite3_finalize(stmt);
                continue;
            }
        }

        code = RunStatement(stmt);
        const int finalCode = sqlite3_finalize(stmt);
        if (code == SQLITE_DONE) code = finalCode;
        if (code == SQLITE_OK && word == TTransactionWord::Begin) m_TransactionDepth = 1;
        // A COMMIT, a ROLLBACK or an error that rolled back ends every batch.
        if (sqlite3_get_autocommit(db)) m_TransactionDepth = 0;
        if (code != SQLITE_OK) return code;
    }

    my_data = 0;
    if (gResult.columnCount > 0)
        gResult.rowCount = static_cast<int>(gResult.values.size() / static_cast<size_t>(gResult.columnCount));
    gResult.currentRow = 0;
    return 0;
}

int TSQLiter::PrintQuery(int width)
{
    std::ostream& out = std::cout;
    out << "\n** SQLite " << std::string(55, '*') << "\n";
    out << "SQL Query:" << last_query << "\n";
    out << "Number of columns:" << gResult.columnCount << "\n";
    out << "Number of rows:" << gResult.rowCount << "\n\n";
    for (size_t i = 0; i < gResult.names.size(); ++i) {
        out << LastCharacters(gResult.names[i], width) << "|";
        if (i + 1 == gResult.names.size()) out << "\n";
    }
    out << std::string(static_cast<size_t>(std::max(0, width * gResult.columnCount + 4)), '-') << "\n";
    const size_t columns = static_cast<size_t>(std::max(1, gResult.columnCount));
    for (size_t i = 0; i < gResult.values.size(); ++i) {
        out << LastCharacters(gResult.values[i], width) << "|";
        if ((i + 1) % columns == 0) out << "\n";
    }
    out.flush();
    return 0;
}

sqlite3_stmt* TSQLiter::PrepareQuery(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    const std::string text = ToUTF8(sql);
    if (sqlite3_prepare_v2(db, text.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return nullptr;
    // An earlier statement at this address may have been finalised past the connection.
    if (stmt) ForgetStatement(stmt);
    return stmt;
}

int TSQLiter::StepQuery(sqlite3_stmt* stmt)
{
    RowStarts(stmt);
    return sqlite3_step(stmt);
}

int TSQLiter::ResetQuery(sqlite3_stmt* stmt)
{
    RowStarts(stmt);
    return sqlite3_reset(stmt);
}

int TSQLiter::FinalizeQuery(sqlite3_stmt* stmt)
{
    ForgetStatement(stmt);
    return sqlite3_finalize(stmt);
}

std::string TSQLiter::P(sqlite3_stmt* stmt, std::string_view columnName)
{
    if (!stmt) return {};
    const int column = FindColumn(stmt, columnName);
    if (column < 0) return {};
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (!text) return {};
    return FromColumnText(text, sqlite3_column_bytes(stmt, column));
}

int TSQLiter::ColumnIndex(sqlite3_stmt* stmt, std::string_view columnName)
{
    if (!stmt) return -1;
    const TColumnIndex& index = IndexOf(stmt);
    auto found = index.byName.find(columnName);
    if (found == index.byName.end() && !IsAscii(columnName)) found = index.byName.find(ToUTF8(columnName));
    return found != index.byName.end() ? found->second : -1;
}

int TSQLiter::PInt(sqlite3_stmt* stmt, std::string_view columnName)
{
    if (!stmt) return 0;
    return PIntAt(stmt, FindColumn(stmt, columnName));
}

int TSQLiter::PIntAt(sqlite3_stmt* stmt, int column)
{
    if (!stmt || column < 0) return 0;
    const int type = sqlite3_column_type(stmt, column);
    if (type == SQLITE_INTEGER) return ClampToInt(sqlite3_column_int64(stmt, column));
    if (type == SQLITE_NULL) return 0;
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (!text) return 0;
    return TextToInt(FromColumnText(text, sqlite3_column_bytes(stmt, column)));
}

float TSQLiter::PFloat(sqlite3_stmt* stmt, std::string_view columnName)
{
    if (!stmt) return 0.0f;
    return PFloatAt(stmt, FindColumn(stmt, columnName));
}

float TSQLiter::PFloatAt(sqlite3_stmt* stmt, int column)
{
    if (!stmt || column < 0) return 0.0f;
    const int type = sqlite3_column_type(stmt, column);
    // Numbers stored as numbers need no trip through their text to give the same float.
    if (type == SQLITE_INTEGER) return static_cast<float>(sqlite3_column_int64(stmt, column));
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(stmt, column));
    if (type == SQLITE_NULL) return 0.0f;
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (!text) return 0.0f;
    return TextToFloat(FromColumnText(text, sqlite3_column_bytes(stmt, column)));
}

int TSQLiter::Bind(sqlite3_stmt* stmt, int parameter, const std::string& text)
{
    const std::string value = ToUTF8(text);
    return sqlite3_bind_text(stmt, parameter, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

int TSQLiter::NextRecord()
{
    ++gResult.currentRow;
    return gResult.currentRow <= gResult.rowCount ? 1 : 0;
}

std::string TSQLiter::F(std::string_view columnName, int)
{
    if (gResult.currentRow == 0) gResult.currentRow = 1;
    const auto found = std::find(gResult.names.begin(), gResult.names.end(), columnName);
    if (found == gResult.names.end()) return {};
    const size_t position = static_cast<size_t>(found - gResult.names.begin()) +
                            static_cast<size_t>(gResult.columnCount) * static_cast<size_t>(gResult.currentRow - 1);
    return position < gResult.values.size() ? gResult.values[position] : std::string();
}

int TSQLiter::ColumnType(const std::string& table, int column)
{
    sqlite3_stmt* stmt = PrepareQuery("SELECT * FROM " + table);
    int type = 0;
    if (StepQuery(stmt) == SQLITE_ROW && column >= 0 && column < sqlite3_column_count(stmt))
        type = sqlite3_column_type(stmt, column);
    FinalizeQuery(stmt);
    return type;
}

std::string TSQLiter::ColumnTypeName(const std::string& table, int column)
{
    switch (ColumnType(table, column)) {
    case SQLITE_INTEGER: return "INTEGER";
    case SQLITE_FLOAT: return "FLOAT";
    case SQLITE_TEXT: return "TEXT";
    case SQLITE_BLOB: return "BLOB";
    case SQLITE_NULL: return "NULL";
    default: return "";
    }
}

int TSQLiter::ColumnCount(const std::string& table)
{
    sqlite3_stmt* stmt = PrepareQuery("SELECT * FROM " + table);
    const int count = StepQuery(stmt) == SQLITE_ROW ? sqlite3_column_count(stmt) : 0;
    FinalizeQuery(stmt);
    return count;
}

std::string TSQLiter::ColumnName(const std::string& table, int column)
{
    sqlite3_stmt* stmt = PrepareQuery("SELECT * FROM " + table);
    std::string name;
    if (StepQuery(stmt) == SQLITE_ROW) {
        const char* text = sqlite3_column_name(stmt, column);
        if (text) name = text;
    }
    FinalizeQuery(stmt);
    return name;
}

int TSQLiter::TableCount()
{
    Query("SELECT MAX(rootpage) FROM sqlite_master");
    return TextToInt(F("MAX(rootpage)")) - 1;
}

std::string TSQLiter::SchemaColumn(const std::string& column, int table)
{
    Query("SELECT " + column + " FROM sqlite_master WHERE rootpage='" + std::to_string(table + 2) + "'");
    return F(column);
}

std::string TSQLiter::TableName(int table) { return SchemaColumn("tbl_name", table); }
std::string TSQLiter::TableSQL(int table) { return SchemaColumn("sql", table); }
std::string TSQLiter::TableFile(int table) { return SchemaColumn("file", table); }
std::string TSQLiter::TableType(int table) { return SchemaColumn("type", table); }
std::string TSQLiter::TableRealName(int table) { return SchemaColumn("name", table); }

int TSQLiter::LastInsertRowId(const std::string& table)
{
    Query("SELECT MAX(_ROWID_) FROM " + table);
    return TextToInt(F("MAX(_ROWID_)"));
}
