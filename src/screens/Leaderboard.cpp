// The leaderboard of career statistics, online over libcurl and offline from the save.
#include "screens/Leaderboard.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "career/ShopItem.h"
#include "data/ClubQueries.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "shell/Cash.h"
#include "shell/GadgetHandles.h"
#include "shell/MD5.h"
#include "shell/MoneyHelpers.h"
#include "shell/ScreenSwitching.h"
#include "shell/StatCheckSum.h"
#include "shell/WebLinks.h"

// Sends the user's career figures to a web service and fills the leaderboard table from its reply,
// or ranks the players of the save when offline or when no service is set. A visit runs
// SubmitStats and then RetrieveLeaderboard under one shared deadline; the online button repeats
// only the retrieval. Reply text passes through ParseLeaderboardReply, which drops unusable
// records and builds the finished rows, while FillOfflineLeaderboard builds rows of the same 17
// columns from the database. Both paths take their order from the sort chooser through kSortKeys.
int gLeaderboardOnline = 1;
std::string cLeaderboardHost;
// Appended to the figures before they are hashed in SubmitStats. When it is empty, nothing is sent
// or fetched.
std::string cLeaderboardWord;

namespace {

// Index into the per-person statistic arrays for the figures that are sent and ranked here.
constexpr int kCareer = 4;
// Each field of a record, the last one included, has to be closed by a comma.
constexpr int kReplyFields = 18;

struct TSortKey {
    const char* column;
    const char* order;
    int mode;
};

// Item of the sort chooser: the service's column and order, and the offline sort mode.
constexpr TSortKey kSortKeys[16] = {
    {"name", "ASC", 63},     {"clubname", "ASC", 49}, {"age", "ASC", 50},      {"apps", "DESC", 51},
    {"goals", "DESC", 52},   {"hattricks", "DESC", 53}, {"tackles", "DESC", 54}, {"passes", "DESC", 55},
    {"assists", "DESC", 56}, {"motm", "DESC", 57},    {"reds", "DESC", 58},    {"yellows", "DESC", 59},
    {"rating", "DESC", 60},  {"value", "DESC", 62},   {"assets", "DESC", 62},  {"worldstatus", "DESC", 62},
};

// The end of the visit's requests in milliseconds of the clock, 0 outside a visit; the time left of it, -1
// outside a visit.
int64_t gRequestsDeadline = 0;
// Clamped at 0, so a visit whose time has run out is never mistaken for the -1 of no visit.
int64_t TimeLeft() { return gRequestsDeadline ? std::max<int64_t>(0, gRequestsDeadline - MilliSecs()) : -1; }

int SortItem() { return gh_leaderboardpanel_cmb_sortby ? gh_leaderboardpanel_cmb_sortby->SelectedItem() : -1; }

bool IsCheckWord(const std::string& word)
{
    return word.size() == 6 && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The host as the start of a URL, https unless it names its scheme; "" when none is set.
std::string ServiceBase()
{
    std::string host = cLeaderboardHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) return "";
    if (host.find("://") == std::string::npos) host = "https://" + host;
    return host;
}

// A whole number of the reply, 0 when it does not read as one.
long ReadNumber(const std::string& text)
{
    // Reading stops at the first character that does not fit, so "12abc" gives 12; only text with
    // no leading number gives 0.
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? 0 : value;
}

double ReadDecimal(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0.0 : value;
}

// Strips spaces and control bytes from both ends. The cast to unsigned matters: where char is
// signed, accented letters are negative and would otherwise count as blanks.
std::string TrimName(const std::string& text)
{
    size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return text.substr(first, last - first);
}

void CouldNotRetrieve(const vex_TTablePtr& table)
{
    if (table) table->AddItem({"", GetLocaleText("CMESSAGE_LEADERBOARDCOULDNOTRETRIEVE")}, 0);
}

// Rows count from 0, and -1 stands for a user who is not in the table.
void SelectUserRow(const vex_TTablePtr& table, int row)
{
    if (!table || row < 0) return;
    table->SelectItem(row);
    table->ShowItem(row);
}

int WorldStatus(const TPerson& person) { return GetRelativeRating(person.m_GlobalRankF); }
int Value(const TPerson& person) { return GetBandedAmount(int(person.m_GlobalRankF)); }

} // namespace

void LoadLeaderboardSettings(const std::string& path)
{
    cLeaderboardHost = LoadVariableStringQuiet(path, "cLeaderboardHost", true);
    cLeaderboardWord = LoadVariableStringQuiet(path, "cLeaderboardWord", true);
    // A malformed word is cleared, which puts the leaderboard in the same state as having none:
    // submitting stops and the table falls back to the save's players. An empty word passes
    // without an error in the log.
    if (!cLeaderboardWord.empty() && !IsCheckWord(cLeaderboardWord)) {
        WriteLog("cLeaderboardWord is not six lower-case letters: the leaderboard sends nothing", LOG_ERROR);
        cLeaderboardWord.clear();
    }
}

// Decodes UTF-8 by hand and writes one byte per character. For "é", bytes C3 A9, the lead byte
// gives 3 and the next adds six bits: 3 * 64 + 41 = 233, or E9. Characters above 255, such as "€",
// become "?".
std::string ToLatin1(const std::string& text)
{
    std::string bytes;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // The length is checked against the bytes left before any continuation byte is read, so a
        // sequence cut off at the end of the text is treated as stray bytes.
        bool valid = length > 0 && end - p >= length;
        unsigned code = length == 1 ? c : length == 2 ? c & 0x1Fu : length == 3 ? c & 0x0Fu : c & 0x07u;
        for (int i = 1; valid && i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (p[i] & 0x3Fu);
        }
        if (!valid) {
            // A stray byte stands for itself.
            bytes += char(c);
            ++p;
            continue;
        }
        bytes += code <= 0xFF ? char(code) : '?';
        p += length;
    }
    return bytes;
}

// Works on bytes, not characters, so text has to be in its final encoding beforehand. A space
// becomes %20, and the Latin-1 "é" becomes %E9.
std::string EncodeQueryValue(const std::string& bytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char ch : bytes) {
        // Without the unsigned cast, a byte above 127 could be negative and c >> 4 would index
        // outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

namespace {

// True when the field, blanks around it aside, is a number as a whole.
bool IsNumber(const std::string& field)
{
    const std::string text = TrimName(field);
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // The conversion has to reach the end of the text: "7.3" passes and "7x" does not.
    return end == text.c_str() + text.size();
}

// A record worth a row: a name, no control bytes but blanks, and at least one of its numbers readable.
bool RecordParses(const std::vector<std::string>& fields)
{
    // Reads fields by fixed position, so the caller must pass a full record of kReplyFields
    // entries. Line breaks are allowed because a break between two records ends up at the start of
    // the next one's first field.
    if (TrimName(fields[0]).empty()) return false;
    for (const std::string& field : fields)
        for (const char c : field)
            if (static_cast<unsigned char>(c) < ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    for (int f = 3; f <= 16; ++f)
        if (IsNumber(fields[size_t(f)])) return true;
    return false;
}

} // namespace

TLeaderboardReply ParseLeaderboardReply(const std::string& body, const std::string& myName,
                                        const std::string& currency)
{
    TLeaderboardReply reply;
    int dropped = 0, beyond = 0;
    std::string firstDropped;
    size_t at = 0;
    // Commas alone separate the records. Fewer than two bytes left, such as a closing line break,
    // count as the end and not as a record cut short.
    while (body.size() - at >= 2) {
        std::vector<std::string> fields;
        while (int(fields.size()) < kReplyFields) {
            const size_t comma = body.find(',', at);
            if (comma == std::string::npos) break;
            fields.push_back(body.substr(at, comma - at));
            at = comma + 1;
        }
        // Running out of commas in mid-record marks the reply incomplete. The partial record is
        // discarded and the rows before it are kept.
        if (int(fields.size()) < kReplyFields) {
            reply.complete = false;
            break;
        }
        if (!RecordParses(fields)) {
            // Only the first dropped record is quoted in the log, as at most 80 bytes up to its
            // closing comma, so a badly broken reply adds one line.
            if (dropped++ == 0) firstDropped = body.substr(at - std::min(at, size_t(80)), std::min(at, size_t(80)));
            continue;
        }
        // Parsing goes on past the row limit just to count what is left out. A user placed beyond
        // the limit is therefore not found.
        if (reply.rows.size() >= kLeaderboardMaxRows) {
            ++beyond;
            continue;
        }
        // The place comes from the rows kept so far, so a dropped record leaves no gap in the
        // numbering.
        const int place = int(reply.rows.size()) + 1;
        // Compared after trimming, since the field may carry the line break of the previous
        // record. If several rows bear the same name, the last one is selected.
        if (!myName.empty() && TrimName(fields[0]) == myName) reply.userRow = place - 1;
        // A nickname longer than two bytes is shown in place of the full name.
        const std::string shown = fields[1].size() > 2 ? fields[1] : fields[0];
        const long apps = ReadNumber(fields[4]);
        const double total = ReadDecimal(fields[13]);
        // The record holds a rating total, matching the undivided figure SubmitStats sends. A
        // total of 73 over 10 appearances shows as 7.3; with no appearances the total is shown as
        // it is, avoiding a division by zero.
        const double average = apps > 0 ? total / double(apps) : total;
        std::vector<std::string> row = {std::to_string(place), shown, fields[2]};
        for (int f = 3; f <= 12; ++f) row.push_back(std::to_string(ReadNumber(fields[size_t(f)])));
        row.push_back(FloatToText(float(average), 1));
        // The two money fields come before field 14, the percentage, because the table's last
        // column is the world status.
        row.push_back(TCurrency::GetString(currency, float(ReadNumber(fields[15]))));
        row.push_back(TCurrency::GetString(currency, float(ReadNumber(fields[16]))));
        row.push_back(std::to_string(ReadNumber(fields[14])) + "%");
        reply.rows.push_back(std::move(row));
    }
    if (dropped > 0)
        WriteLog("Leaderboard: " + std::to_string(dropped) + " records that do not parse dropped, the first ending '" +
                     CleanTypedText(firstDropped) + "'",
                 LOG_ERROR);
    if (beyond > 0)
        WriteLog("Leaderboard: the first " + std::to_string(kLeaderboardMaxRows) + " records shown, " +
                 std::to_string(beyond) + " more left out");
    return reply;
}

int SetUpScreen_Leaderboard()
{
    SetGuiScreen(std::string("leaderboardscreen"), 1);
    UpdateMenuBar();
    // The submit and the fetch of one visit share one time-out between them.
    gRequestsDeadline = MilliSecs() + int64_t(cNetTimeOut) * 1000;
    SubmitStats();
    RetrieveLeaderboard();
    // Reset so that a later retrieval from the online button is not measured against this visit's
    // expired deadline.
    gRequestsDeadline = 0;
    return 0;
}

int ButtonOnline()
{
    gLeaderboardOnline = gLeaderboardOnline == 0 ? 1 : 0;
    if (gh_leaderboardpanel_btn_online) gh_leaderboardpanel_btn_online->SetText(gLeaderboardOnline ? "Online" : "Offline");
    // Refills the table in the new mode but submits nothing; figures are sent when the screen is
    // set up.
    RetrieveLeaderboard();
    return 0;
}

int SubmitStats()
{
    WriteLog("SubmitStats");
    if (gLeaderboardOnline == 0) {
        WriteLog("Stats not submitted: offline");
        return 0;
    }
    // Figures that fail the save's checksum are not sent, and the player is told so.
    if (CheckStatCheckSum() == 0) {
        ShowMessage("CMESSAGE_LEADERBOARDCHECKSUM");
        return 0;
    }
    const TPersonPtr me = gMyPersonId > 0 ? SelectPerson(gMyPersonId, 0, 0) : nullptr;
    if (!me) return 0;
    gMyPerson = me;
    const std::string base = ServiceBase();
    // Without a service there is nothing to send to, and nothing to tell the player.
    if (base.empty() || cLeaderboardWord.empty()) {
        WriteLog("Stats not submitted: no leaderboard host or check word is set");
        return 0;
    }

    // Assets are the cash plus the value of the owned shop items of kinds 1 and 2.
    const int assets = GetCash() + TShopItem::GetValueOfItemsOwned(1) + TShopItem::GetValueOfItemsOwned(2);
    const auto n = [](int value) { return std::to_string(value); };
    // The keys are the query's parameter names, and the text values are already in Latin-1. The
    // check further down hashes these same strings, so what is sent and what is hashed cannot
    // differ.
    const std::vector<std::pair<const char*, std::string>> values = {
        {"name", ToLatin1(me->GetFullName())},
        {"nickname", ToLatin1(me->m_KnownName)},
        {"age", n(me->GetAge())},
        {"clubname", ToLatin1(GetClubName(me->m_Club, 1))},
        {"apps", n(me->m_AppStarted[kCareer] + me->m_AppOnAsSub[kCareer])},
        {"goals", n(me->m_Goals[kCareer])},
        {"hattricks", n(me->m_Hattricks[kCareer])},
        {"tackles", n(me->m_Tackles[kCareer])},
        {"passes", n(me->m_Passes[kCareer])},
        {"assists", n(me->m_Assists[kCareer])},
        {"motm", n(me->m_MOTM[kCareer])},
        {"reds", n(me->m_Reds[kCareer])},
        {"yellows", n(me->m_Yellows[kCareer])},
        {"rating", FloatToText(float(me->m_AverageRating[kCareer]), 1)},
        {"worldstatus", n(WorldStatus(*me))},
        {"value", n(Value(*me))},
        {"assets", n(assets)},
    };
    // An unknown key yields an empty string, so renaming an entry of values without changing the
    // hash below would alter the check unnoticed.
    auto valueOf = [&values](const std::string& key) {
        for (const auto& [k, v] : values)
            if (key == k) return v;
        return std::string();
    };
    // The hash covers the values before percent-encoding, joined in this order without separators
    // and with the check word last. The order and the choice of fields are part of what the
    // service is sent, so they cannot change on this side alone.
    const std::string check = MD5(valueOf("name") + valueOf("age") + valueOf("goals") + valueOf("passes") +
                                  valueOf("yellows") + valueOf("worldstatus") + valueOf("assets") + cLeaderboardWord);

    std::string query;
    for (const auto& [key, value] : values) query += std::string(query.empty() ? "?" : "&") + key + "=" + EncodeQueryValue(value);
    const std::string url = base + "/leaderboards/krv2010_submit.php" + query;
    // The hash is masked in the log, while the rest of the request is written out in full.
    WriteLog(url + "&mdfive=********************************");
    std::string body, error;
    if (!HttpGet(url + "&mdfive=" + check, body, error, kLeaderboardMaxReply, TimeLeft())) WriteLog("Submit failed: " + error);
    // Success is judged by the service's own phrase in the body, not by the request having gone
    // through, so a reply without that phrase is reported to the player as not submitted.
    if (body.find("Stats submitted!") != std::string::npos) {
        WriteLog("Stats submitted");
    } else {
        WriteLog("Stats not submitted");
        ShowMessage("CMESSAGE_LEADERBOARDNOTSUBMITTED");
    }
    return 0;
}

// Returns 1 only when a complete reply has been shown; the offline fallbacks, a failed request and
// a reply cut short return 0.
int RetrieveLeaderboard()
{
    WriteLog("RetrieveLeaderboard");
    if (gLeaderboardOnline == 0) {
        FillOfflineLeaderboard();
        return 0;
    }
    const int item = SortItem();
    // With no chooser or nothing selected, the last entry applies: world status, highest first.
    const TSortKey& key = kSortKeys[item >= 0 && item < 16 ? item : 15];
    const vex_TTablePtr& table = gh_leaderboardpanel_tbl_leaderboard;
    if (table) table->ClearItems();
    const std::string base = ServiceBase();
    // Without a service the screen ranks the save's own players, as offline.
    if (base.empty() || cLeaderboardWord.empty()) {
        WriteLog("RetrieveLeaderboard: no leaderboard host or check word is set");
        FillOfflineLeaderboard();
        return 0;
    }
    const std::string url = base + "/leaderboards/krv2010_leaderboard.php?sortby=" + key.column + "&ascdesc=" + key.order;
    WriteLog(url);
    std::string body, error;
    if (!HttpGet(url, body, error, kLeaderboardMaxReply, TimeLeft())) {
        WriteLog("RetrieveLeaderboard: " + error, LOG_ERROR);
        CouldNotRetrieve(table);
        return 0;
    }
    WriteLog(body);

    const TPersonPtr me = gMyPersonId > 0 ? SelectPerson(gMyPersonId, 0, 0) : nullptr;
    if (me) gMyPerson = me;
    // Without a person the name is empty, which the parser takes as "mark no row".
    const TLeaderboardReply reply = ParseLeaderboardReply(body, me ? me->GetFullName() : "", gCurrencyCode);
    if (table)
        for (const std::vector<std::string>& row : reply.rows) table->AddItem(row, 0);
    // A record cut short ends the table: the rows read so far stay and none is selected.
    if (!reply.complete) return 0;
    SelectUserRow(table, reply.userRow);
    return 1;
}

int FillOfflineLeaderboard()
{
    const vex_TTablePtr& table = gh_leaderboardpanel_tbl_leaderboard;
    if (table) table->ClearItems();
    const TPersonPtr me = gMyPersonId > 0 ? SelectPerson(gMyPersonId, 0, 0) : nullptr;
    if (me) gMyPerson = me;

    TPersonList list;
    bool userListed = false;
    // Takes at most the 1000 best-ranked players, so a user ranked lower is missing here and has
    // to be added later.
    sqlite3_stmt* stmt = gDB.PrepareQuery(
        "SELECT id, firstname, lastname, knownname, club, dobyear, dobmonth, dobday, position, globalrankF FROM person "
        "WHERE simulate = 1 AND club > 0 AND classification < 2 ORDER BY globalrankF DESC LIMIT 1000");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        auto person = std::make_shared<TPerson>();
        person->m_Id = gDB.PInt(stmt, "id");
        person->m_FirstName = gDB.P(stmt, "firstname");
        person->m_LastName = gDB.P(stmt, "lastname");
        person->m_KnownName = gDB.P(stmt, "knownname");
        person->m_Club = gDB.PInt(stmt, "club");
        person->m_DateOfBirth.Set_DateSerial(gDB.PInt(stmt, "dobyear"), gDB.PInt(stmt, "dobmonth"),
                                             gDB.PInt(stmt, "dobday"));
        person->m_Position = gDB.PInt(stmt, "position");
        person->m_GlobalRankF = gDB.PFloat(stmt, "globalrankF");
        list.push_back(person);
        userListed = userListed || person->m_Id == gMyPersonId;
    }
    gDB.FinalizeQuery(stmt);
    for (const TPersonPtr& person : list) {
        person->SelectPersonStats(kCareer);
        // Cleared before the sort, so an ordering by hat-tricks sees the same 0 that the table
        // shows.
        if (person->m_Position == 1) person->m_Hattricks[kCareer] = 0;
    }
    // The user is listed whatever his rank, which can bring the table to 1001 rows. The flag keeps
    // him from appearing twice.
    if (!userListed && me) list.push_back(me);

    const int item = SortItem();
    // Without a valid choice the sort mode stays as it was last set.
    if (item >= 0 && item < 16) gPersonSortMode = kSortKeys[item].mode;
    // The flag is true for items 0 to 2, name, club and age, the ones kSortKeys marks "ASC" for
    // the service.
    SortPersonList(list, item >= 0 && item <= 2);

    int userRow = -1;
    int place = 1;
    for (const TPersonPtr& p : list) {
        const int apps = p->m_AppStarted[kCareer] + p->m_AppOnAsSub[kCareer];
        const int average = apps > 0 ? p->m_AverageRating[kCareer] / apps : 0;
        if (p->m_Id == gMyPersonId) userRow = place - 1;
        // The empty cell stands in the assets column, which has no figure offline; leaving it out
        // would move the world status one column to the left.
        if (table)
            table->AddItem({std::to_string(place), p->GetFullName(), GetClubName(p->m_Club, 1), std::to_string(p->GetAge()),
                            std::to_string(apps), std::to_string(p->m_Goals[kCareer]),
                            std::to_string(p->m_Hattricks[kCareer]), std::to_string(p->m_Tackles[kCareer]),
                            std::to_string(p->m_Passes[kCareer]), std::to_string(p->m_Assists[kCareer]),
                            std::to_string(p->m_MOTM[kCareer]), std::to_string(p->m_Reds[kCareer]),
                            std::to_string(p->m_Yellows[kCareer]), FloatToText(float(average), 1),
                            TCurrency::GetString(gCurrencyCode, float(Value(*p))), "",
                            std::to_string(WorldStatus(*p)) + "%"},
                           0);
        ++place;
    }
    SelectUserRow(table, userRow);
    return 0;
}
