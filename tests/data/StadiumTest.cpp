// Stadiums: loading with the names of their clubs and nation, the choice of a stadium with a position,
// and a stadium's point on the globe.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "WorldFixture.h"
#include "base/Localisation.h"
#include "data/Nation.h"
#include "data/SQLiter.h"
#include "data/Stadium.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// The loading tests write stadium and club rows into a world database and call the static loaders
// of TStadium, which leave their results in the global gStadiumList. SetUp loads the nations
// beforehand, because a stadium's nation name is looked up in that list. Log lines reach m_Log
// through a callback on the fixture, and TearDown ends this before it clears the global lists and
// closes the database. The last test uses no rows and checks GetGlobePoint on its own.
class StadiumTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenWorldDatabase());
        // A fixed seed makes the random choice of a stadium repeatable.
        SeedRnd(1);
        SetLogFilePath(m_Folder / "korvane.log");
        // The line is cut at the carriage return so that Logged can compare it whole; without one,
        // find gives npos and the full line is kept.
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line.substr(0, line.find('\r'))); });
        ASSERT_TRUE(InsertWorldRow("nation", {{"id", "7"}, {"name", "Southland"}, {"nationality", "Southern"}}));
        TNation::SelectNationsAll();
    }
    void TearDown() override
    {
        // The callback holds this, so logging has to stop before the fixture is destroyed.
        SetLogging(0);
        SetLogFilePath("");
        gStadiumList.clear();
        gNationList.clear();
        CloseWorldDatabase();
    }

    // Longitude and latitude are passed as text so that a test decides the exact spelling, such as
    // 0 or 0.0. A failed ASSERT in a helper leaves just the helper, and the test itself goes on.
    void AddStadium(int id, const std::string& name, int capacity, const std::string& longitude,
                    const std::string& latitude)
    {
        ASSERT_TRUE(InsertWorldRow("stadium", {{"id", std::to_string(id)},
                                               {"name", name},
                                               {"filename", "Stadium" + std::to_string(id) + ".b3d"},
                                               {"nation", "7"},
                                               {"capacity", std::to_string(capacity)},
                                               {"longitude", longitude},
                                               {"latitude", latitude}}));
    }
    void AddClub(int id, const std::string& name, const std::string& shortName, int stadium)
    {
        ASSERT_TRUE(InsertWorldRow("club", {{"id", std::to_string(id)},
                                            {"name", name},
                                            {"shortname", shortName},
                                            {"stadium", std::to_string(stadium)}}));
    }
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& stadium : gStadiumList) ids.push_back(stadium->m_Id);
        return ids;
    }
    bool Logged(const std::string& line) const
    {
        for (const auto& logged : m_Log) {
            if (logged == line) return true;
        }
        return false;
    }

    TTempFolder m_Folder;
    std::vector<std::string> m_Log;
};

} // namespace

TEST_F(StadiumTest, AStadiumLoadsWithItsNationAndTheClubsThatPlayThere)
{
    AddStadium(1, "Harbour Park", 41250, "12.5", "51.25");
    AddStadium(2, "Old Ground", 9000, "-3.0", "-20.0");
    AddStadium(3, "Lone Field", 500, "100.0", "10.0");
    AddStadium(4, "Abroad", 500, "1.0", "1.0");
    // Nation 99 has no row, and neither capacity nor latitude is given. Loading the whole list
    // must leave this stadium out, while picking it by id further down still works.
    InsertWorldRow("stadium", {{"id", "5"}, {"name", "Nowhere"}, {"nation", "99"}, {"longitude", "1"}});
    // A stadium's first club appears with its full name if that has at most 16 characters, here
    // 14, and otherwise with its short one. The clubs after it go by the short name: Harbour
    // Rovers also has 14 characters but reads Rovers.
    AddClub(1001, "Harbour United", "Harbour", 1);
    AddClub(1002, "Athletic Harbour Club", "Athletic", 1);  // 21 characters
    AddClub(1003, "Harbour Rovers", "Rovers", 1);
    AddClub(1004, "Seventeen Letters", "Seventeen", 2);     // one character too long for the panel
    AddClub(1005, "Sixteen  Letters", "Sixteen", 3);        // just short enough
    TStadium::SelectStadiumsAll(0);

    ASSERT_EQ(Ids(), std::vector<int>({1, 2, 3, 4}));
    const TStadium& harbour = *gStadiumList[0];
    EXPECT_EQ(harbour.m_Name, "Harbour Park");
    EXPECT_EQ(harbour.m_FileName, "Stadium1.b3d");
    EXPECT_EQ(harbour.m_Nation, 7);
    EXPECT_EQ(harbour.m_NationName, "Southland");
    EXPECT_EQ(harbour.m_Capacity, 41250);
    EXPECT_FLOAT_EQ(harbour.m_Longitude, 12.5f);
    EXPECT_FLOAT_EQ(harbour.m_Latitude, -51.25f);  // kept with its sign reversed
    EXPECT_FLOAT_EQ(gStadiumList[1]->m_Latitude, 20.0f);
    EXPECT_EQ(harbour.m_ClubName, "Harbour United, Athletic, Rovers");
    EXPECT_EQ(gStadiumList[1]->m_ClubName, "Seventeen");
    EXPECT_EQ(gStadiumList[2]->m_ClubName, "Sixteen  Letters");
    EXPECT_EQ(gStadiumList[3]->m_ClubName, "");

    // The first club's full name counts in characters, not bytes.
    gDB.Query("UPDATE club SET name = 'Ålesund Fótbolti' WHERE id = 1005;");
    TStadium::SelectStadiumsAll(9000);
    EXPECT_EQ(Ids(), std::vector<int>({1}));  // more seats than the minimum, not as many
    TStadium::SelectStadiumsAll(50000);
    EXPECT_TRUE(gStadiumList.empty());
    TStadium::SelectStadiumsAll(400);
    ASSERT_EQ(Ids(), std::vector<int>({1, 2, 3, 4}));
    // The new name has 16 characters but 18 bytes in UTF-8, so a count of bytes would have fallen
    // back to the short name.
    EXPECT_EQ(gStadiumList[2]->m_ClubName, "Ålesund Fótbolti");

    // A nation missing from the list reads as the localised "None".
    TStadium::SelectStadium(5, 1);
    ASSERT_EQ(Ids(), std::vector<int>({5}));
    EXPECT_EQ(gStadiumList[0]->m_NationName, GetLocaleText("None"));
}

TEST_F(StadiumTest, SelectingAStadiumReplacesTheOneShown)
{
    AddStadium(1, "North", 100, "10", "50");
    AddStadium(2, "South", 100, "10", "-50");
    // The second argument decides: 1 clears gStadiumList first, 0 appends, which gives the order
    // 2, 1 at the end.
    TStadium::SelectStadium(1, 1);
    EXPECT_EQ(Ids(), std::vector<int>({1}));
    EXPECT_TRUE(Logged("SelectStadium:1"));
    TStadium::SelectStadium(2, 1);
    EXPECT_EQ(Ids(), std::vector<int>({2}));
    // Without clearing, the stadium joins the one already listed.
    TStadium::SelectStadium(1, 0);
    EXPECT_EQ(Ids(), std::vector<int>({2, 1}));
}

TEST_F(StadiumTest, AStadiumWithoutAPositionGivesWayToARandomOneWithAPosition)
{
    AddStadium(1, "Unmapped", 100, "0", "0");
    AddStadium(2, "On the equator", 100, "30", "0");
    AddStadium(3, "Unmapped too", 100, "0.0", "0.0");
    // Stadiums 1 and 3 have both coordinates at zero, and 99 has no row. Stadium 2 also has
    // latitude 0, but longitude 30 is enough to count as a position, and as the sole candidate it
    // makes the random choice certain.
    for (int id : {1, 3, 99}) {
        TStadium::SelectStadium(id, 1);
        EXPECT_EQ(Ids(), std::vector<int>({2})) << "stadium " << id;
    }
}

TEST_F(StadiumTest, ATableWithoutAnyPositionedStadiumEndsTheSearchEmpty)
{
    TStadium::SelectStadium(1, 1);
    EXPECT_TRUE(gStadiumList.empty());
    EXPECT_TRUE(Logged("Error: SelectStadium: the stadium table is empty"));

    AddStadium(1, "Unmapped", 100, "0", "0");
    AddStadium(2, "Unmapped too", 100, "0", "0");
    // No row has a position now, so the search must come to an end by itself and report it with a
    // message other than the one for an empty table.
    TStadium::SelectStadium(1, 1);
    EXPECT_TRUE(gStadiumList.empty());
    EXPECT_TRUE(Logged("Error: SelectStadium: no stadium with a position found"));
}

TEST_F(StadiumTest, PointsOnTheGlobeFollowLatitudeLongitudeAndSpin)
{
    struct TCase {
        float latitude;  // as the stadium keeps it, sign reversed
        float longitude;
        float spin;
        float x, y, z;
    };
    // The expected values fit this rule: longitude plus spin is the angle around the globe, so 90
    // + 90 = 180 gives x = -1. The polar angle is the stored latitude plus 90 and z is minus its
    // cosine, so -45 gives 45 and z = -0.707. For -120 it would be -30, which wraps to 150: y =
    // 0.5 and z = 0.866.
    const TCase cases[] = {
        {0, 90, 0, 0, 1, 0},       // on the equator, facing the globe's y axis
        {0, 0, 0, 1, 0, 0},        // a quarter turn further round
        {0, 90, 90, -1, 0, 0},     // the globe's spin turns it on
        {0, 90, 360, 0, 1, 0},     // a full turn brings it back
        {-90, 45, 0, 0, 0, -1},    // stored latitude 90
        {90, 45, 30, 0, 0, 1},     // stored latitude -90
        {-45, 90, 0, 0, std::sqrt(0.5f), -std::sqrt(0.5f)},
        {-120, 90, 0, 0, 0.5f, std::sqrt(0.75f)},  // beyond the pole the polar angle wraps
    };
    for (const TCase& c : cases) {
        const TGlobePoint point = GetGlobePoint(c.latitude, c.longitude, c.spin);
        SCOPED_TRACE("latitude " + std::to_string(c.latitude) + " longitude " + std::to_string(c.longitude) +
                     " spin " + std::to_string(c.spin));
        // A tolerance is needed because sines and cosines of right angles do not come out as exact
        // zeros in floating point.
        EXPECT_NEAR(point.x, c.x, 1e-5);
        EXPECT_NEAR(point.y, c.y, 1e-5);
        EXPECT_NEAR(point.z, c.z, 1e-5);
    }
}
