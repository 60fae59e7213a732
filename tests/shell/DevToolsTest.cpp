// The developer tools copy the master database aside before they change it, change nothing when the copy
// cannot be made, and leave the master alone while a career is open.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/UserIdentity.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "shell/DevTools.h"

namespace {

std::string ReadText(const std::string& path)
{
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

class DevToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_OldDir = CurrentDir();
        ASSERT_TRUE(CreateDir(m_Program / "Database"));
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, m_Program / "Database/KRV4.db"));
        ASSERT_TRUE(ChangeDir(m_Program.Path()));
        m_Master = ReadText("Database/KRV4.db");
        gMyPersonId = 0;
    }
    void TearDown() override
    {
        gDB.Close();
        gMyPersonId = 0;
        ChangeDir(m_OldDir);
    }
    TTempFolder m_Program;
    std::string m_OldDir;
    std::string m_Master;
};

TEST_F(DevToolsTest, AutoStatCopiesTheMasterAsideBeforeChangingIt)
{
    AutoStat();
    gDB.Close();
    EXPECT_EQ(ReadText("Database/KRV4.db.bak"), m_Master);
    EXPECT_NE(ReadText("Database/KRV4.db"), m_Master);
}

TEST_F(DevToolsTest, WithoutACopyOrWithACareerOpenTheMasterStaysAsItIs)
{
    // A folder where the copy should go: the copy fails.
    ASSERT_TRUE(CreateDir("Database/KRV4.db.bak"));
    AutoStat();
    ResetMasterDatabase();
    EXPECT_EQ(ReadText("Database/KRV4.db"), m_Master);

    ASSERT_TRUE(DeleteDir("Database/KRV4.db.bak"));
    gMyPersonId = 12;
    ResetMasterDatabase();
    EXPECT_EQ(ReadText("Database/KRV4.db"), m_Master);
    EXPECT_FALSE(FileExists("Database/KRV4.db.bak"));
}

}  // namespace
