// The career tables that sponsors and the trophy cabinet use, made afresh in the working database for each
// test: the user's cash and relationships, news, sponsors and the achievements of the game's own file.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/Currency.h"
#include "career/NewsItem.h"
#include "career/Sponsor.h"
#include "data/DateTime.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/AwardScreen.h"
#include "shell/MessageBox.h"

// Puts the game's global state into one known condition before each test and back to saved or
// empty values after it. SetUp saves the working folder, currency, person and club before
// overwriting them, then fixes the date and the random seed so that runs repeat. It creates no
// tables: a test or derived fixture calls CreateCareerTables itself, which must come before the
// helpers that read or write the database. Log lines gather in m_Log, where Logged looks for
// message boxes and other traces.
class CareerTablesTest : public ::testing::Test {
protected:
    static constexpr int kMyPersonId = 7;

    void SetUp() override
    {
        m_PreviousDir = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
        SetLocaleDefault("en");
        SetLocale("en");
        gLanguage = "en";
        m_PreviousCurrency = gCurrencyCode;
        gCurrencyCode = "GBP";
        SetLogFilePath(m_Folder / "test.log");
        // The sink keeps a line up to its first carriage return; without one, find gives npos and
        // substr keeps it whole. It captures this, so it must not be called once the fixture is
        // gone, which is why TearDown calls SetLogging(0).
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line.substr(0, line.find('\r'))); });
        m_PreviousPersonId = gMyPersonId;
        m_PreviousClubId = gMyClubId;
        gMyPersonId = kMyPersonId;
        gMyClubId = 0;
        gGameDate.Set_DateSerial(2009, 5, 10);
        SeedRnd(2009);
        SetMessageBoxAnswer(0);
        SelectShirtRow(-1);
    }
    void TearDown() override
    {
        gSponsorList.clear();
        gAchievementList.clear();
        gSponsorSortMode = 0;
        gAchievementSortMode = 0;
        ShowAwardScreenContent(TAwardScreenContent());
        SelectShirtRow(-1);
        SetMessageBoxAnswer(0);
        gDB.Close();
        gMyPersonId = m_PreviousPersonId;
        gMyClubId = m_PreviousClubId;
        gCurrencyCode = m_PreviousCurrency;
        gGameDate = TDateTime();
        SetLogging(0);
        SetLogFilePath("");
        ChangeDir(m_PreviousDir);
    }

    // Creates the career tables in the open working database (opening one in memory when none is).
    void CreateCareerTables(int cash = 500)
    {
        // A database that is already open is kept, so a test can open its own before calling this.
        if (!gDB.db) {
            ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        }
        const std::string me = std::to_string(kMyPersonId);
        // The result is ignored on purpose, since the table need not exist yet. The CREATE below
        // would fail if an older relations table were still there.
        gDB.Query("DROP TABLE relations");
        // A failed ASSERT in this helper leaves only the helper, so the caller carries on without
        // the remaining tables.
        ASSERT_EQ(gDB.Query("CREATE TABLE finances (id INTEGER UNIQUE NOT NULL PRIMARY KEY, cash INTEGER, "
                            "spendfamily INTEGER, spendfriends INTEGER, spendgirlfriend INTEGER, "
                            "spendlifestyle INTEGER, spendcharity INTEGER, shirtsales INTEGER);"
                            "INSERT INTO finances VALUES (" + me + ", " + std::to_string(cash) + ", 0, 0, 0, 0, 0, 0);"
                            "CREATE TABLE relations (id INTEGER UNIQUE NOT NULL PRIMARY KEY, relationship FLOAT, "
                            "lastaction INTEGER, details INTEGER, lastspendtime INTEGER);"),
                  0);
        for (int id = 1; id <= 11; ++id) gDB.Query("INSERT INTO relations VALUES(" + std::to_string(id) + ", 0, 0, 0, 0)");
        TNewsItem::SetUpNewsDatabase();
        TSponsor::SetUpSponsorDatabase();
        TAchievement::SetUpAchievementsDatabase();
    }

    std::vector<std::string> News() const
    {
        std::vector<std::string> texts;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT content FROM news ORDER BY id");
        while (gDB.StepQuery(stmt) == CSQL_ROW) texts.push_back(gDB.P(stmt, "content"));
        gDB.FinalizeQuery(stmt);
        return texts;
    }
    int Awarded(int id) const { return GetDbInt("awarded", "achievements", id); }
    static int Today() { return TDateTime::Conv_Date2Julian(gGameDate); }
    // Row 4 of the relations made above holds the sponsors' relationship, which starts at 0.
    float SponsorsRelation() const { return GetDbFloat("relationship", "relations", 4); }
    void SetSponsorsRelation(float value) { SetDbFloat("relations", "relationship", value, 4); }
    bool Logged(const std::string& text) const
    {
        for (const auto& line : m_Log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    TTempFolder m_Folder;
    std::vector<std::string> m_Log;
    std::string m_PreviousDir;
    std::string m_PreviousCurrency;
    int m_PreviousPersonId = 0;
    int m_PreviousClubId = 0;
};
