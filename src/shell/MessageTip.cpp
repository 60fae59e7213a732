// One-time tips remembered in the save database.
#include "shell/MessageTip.h"

#include <sqlite3.h>

#include "base/MessageBox.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "match/TGameObject.h"
#include "platform/Log.h"

namespace {

// In the order the rows are numbered.
const char* const kTipKeys[] = {
    "CMESSAGETIP_INITIALCONTRACT",
    "CMESSAGETIP_NEWPLAYER1",
    "CMESSAGETIP_NEWPLAYER2",
    "CMESSAGETIP_NEWPLAYER3",
    "CMESSAGETIP_NEWPLAYER4",
    "CMESSAGETIP_NEWPLAYER5",
    "CMESSAGETIP_NEWPLAYER6",
    "CMESSAGETIP_NEWPLAYER7",
    "CMESSAGETIP_RELATIONLOW_BOSS",
    "CMESSAGETIP_RELATIONLOW_FANS",
    "CMESSAGETIP_RELATIONLOW_TEAM",
    "CMESSAGETIP_RELATIONLOW_SPONSORS",
    "CMESSAGETIP_RELATIONLOW_MEDIA",
    "CMESSAGETIP_RELATIONLOW_FAMILY",
    "CMESSAGETIP_RELATIONLOW_FRIENDS",
    "CMESSAGETIP_RELATIONLOW_GIRLFRIEND",
    "CMESSAGETIP_CONTRACT",
    "CMESSAGETIP_STABLE",
    "CMESSAGETIP_CASINO",
    "CMESSAGETIP_FINANCES",
    "CMESSAGETIP_RELATIONS",
    "CMESSAGETIP_TRAINING",
    "CMESSAGETIP_CLUB",
    "CMESSAGETIP_TOURNAMENTS",
    "CMESSAGETIP_HOME",
    "CMESSAGETIP_PLAYER",
    "CMESSAGETIP_SEARCH",
    "CMESSAGETIP_OPTIONS",
    "CMESSAGETIP_INCIDENT",
    "CMESSAGETIP_FIXTURES",
    "CMESSAGETIP_MATCH",
    "CMESSAGETIP_MATCHOPTIONS",
    "CMESSAGETIP_NEWSPAPER",
    "CMESSAGETIP_CLUBFIXTURES",
    "CMESSAGETIP_ACHIEVEMENTS",
};

} // namespace

// Drops any earlier table, creates it anew and fills it in two transactions, so what was marked as
// seen before is lost.
int TMessageTip::SetUpMessageTipDatabase()
{
    WriteLog("SetUpMessageTipDatabase");
    gDB.Query("BEGIN;");
    // Fails harmlessly on a database that never had the table.
    gDB.Query("DROP TABLE messagetips");
    // SQLite gives a column declared STRING numeric affinity, but the tags don't look like numbers
    // and so stay text, which the comparisons by tag rely on.
    gDB.Query("CREATE TABLE messagetips (id INTEGER UNIQUE NOT NULL PRIMARY KEY, tag STRING, seentip INTEGER)");
    gDB.Query("COMMIT;");

    gDB.Query("BEGIN;");
    // NULL for the INTEGER PRIMARY KEY lets SQLite number the rows itself. In the new table the
    // first key gets id 1, the second id 2, so reordering kTipKeys changes the ids.
    for (const char* key : kTipKeys) gDB.Query("INSERT INTO messagetips VALUES(NULL, " + QuoteSQL(key) + ", 0)");
    gDB.Query("COMMIT;");
    return 0;
}

int TMessageTip::DoTip(const std::string& tag)
{
    // A quick match's save has no tips to show.
    if (GetEngineStatus() != 0 && gSaveName == "QuickMatch") return 0;
    // Starts as unseen, so a tag without a row is shown too.
    int seen = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT seentip FROM messagetips WHERE tag = " + QuoteSQL(tag));
    while (gDB.StepQuery(stmt) == CSQL_ROW) seen = gDB.PInt(stmt, "seentip");
    // The statement is closed before the box opens, so no read stays active while the box waits
    // for an answer.
    gDB.FinalizeQuery(stmt);
    if (seen != 0) return 0;
    // Answer 1 marks this tip alone. A different answer, 0 included, goes to TipsOff and silences
    // all the tips.
    if (ShowMessage(tag, "", "", 0) == 1)
        gDB.Query("UPDATE messagetips SET seentip = 1 WHERE tag = " + QuoteSQL(tag));
    else
        TipsOff();
    return 0;
}

// There is no separate switch for tips: "off" means that every row is marked as seen. Which tips
// had really been shown can't be told afterwards.
int TMessageTip::TipsOff()
{
    gDB.Query("UPDATE messagetips SET seentip = 1");
    return 0;
}

// Clears the mark on every row, so tips already read come up once more.
int TMessageTip::TipsOn()
{
    gDB.Query("UPDATE messagetips SET seentip = 0");
    return 0;
}
