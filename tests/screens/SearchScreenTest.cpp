// The player search on a small-world career with the real skin: name forms, sides, positions, age and value
// bands, ability filters with exclusive bounds, paging, the chosen result, and typed text that never changes
// what the query does.
#include <algorithm>
#include <set>

#include "SkinCareerFixture.h"
#include "base/TextHelpers.h"
#include "data/PersonQueries.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "screens/Search.h"
#include "shell/EventDispatch.h"
#include "shell/MoneyHelpers.h"

namespace {

// Drives the player search through its real gadgets and compares the ids it returns with ids read
// straight from the person table. SetUp empties the global filters, results and page, which
// putting the database back doesn't touch, then opens the search screen and handles its waiting
// events. Choose and Search act as the user would, while Players works out the expected set with a
// C++ predicate instead of the search's own SQL. Rename gives players known names, so a test can
// state its exact hits. Digest turns the database into text, so two moments can be compared.
class SearchScreenTest : public SkinCareerTest {
protected:
    void SetUp() override
    {
        SkinCareerTest::SetUp();
        gSearchFilters.clear();
        gSearchResults.clear();
        gSearchPage = 0;
        SetGuiScreen(std::string("searchscreen"), 0);
        ResetSearch();
        SetUpScreen_Search();
        ProcessGUIEvents(nullptr);
    }

    // Selecting an item only takes effect here because the events are processed straight
    // afterwards, so filters and tables are up to date when this returns. A missing gadget fails
    // the test but leaves only this helper, as ASSERT does in any function it is used in.
    static void Choose(const vex_TComboBoxPtr& combo, int item)
    {
        ASSERT_NE(combo, nullptr);
        combo->SelectItem(item);
        ProcessGUIEvents(nullptr);
    }

    // Collects the ids of the whole result, not just those on the shown page: a search with 100
    // hits and an empty page still gives 100 ids. The set drops order and duplicates, so neither
    // is checked through it.
    static std::set<int> Search(const std::string& name)
    {
        gh_searchfilterpanel_txt_filtername->SetText(name);
        RunSearch();
        std::set<int> ids;
        for (const std::string& id : gSearchResults) ids.insert(std::stoi(id));
        return ids;
    }

    // The ids of the searchable players that the predicate keeps, read without the search's query.
    template <class Keep> static std::set<int> Players(const Keep& keep)
    {
        std::set<int> ids;
        // The predicates read this row by column number: 4 is side, 5 and 6 the two positions, 7
        // to 9 the birth date, 10 globalrankF and 11 tacklingF. Add new columns at the end, or
        // those numbers shift.
        sqlite3_stmt* stmt = gDB.PrepareQuery(
            "SELECT id, firstname, lastname, knownname, side, position, secondposition, dobyear, dobmonth, dobday, "
            "globalrankF, tacklingF FROM person WHERE simulate = 1 AND classification = 0");
        while (gDB.StepQuery(stmt) == CSQL_ROW)
            if (keep(stmt)) ids.insert(sqlite3_column_int(stmt, 0));
        gDB.FinalizeQuery(stmt);
        return ids;
    }

    // Also sets simulate and classification to the values Players and SomePlayers ask for, so a
    // renamed person counts as searchable whatever he was before. The names are bound as
    // parameters, so quotes and SQL text are stored letter for letter.
    static void Rename(int id, const std::string& first, const std::string& last, const std::string& known)
    {
        sqlite3_stmt* stmt =
            gDB.PrepareQuery("UPDATE person SET firstname = ?, lastname = ?, knownname = ?, simulate = 1, "
                             "classification = 0 WHERE id = " + std::to_string(id));
        gDB.Bind(stmt, 1, first);
        gDB.Bind(stmt, 2, last);
        gDB.Bind(stmt, 3, known);
        gDB.StepQuery(stmt);
        gDB.FinalizeQuery(stmt);
    }

    // Searchable players other than the user, in id order.
    static std::vector<int> SomePlayers(int count)
    {
        // Returns fewer ids than asked for if the world holds too few, so a test that depends on
        // the number asserts the size first.
        std::vector<int> ids;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM person WHERE simulate = 1 AND classification = 0 AND id <> " +
                                              Me() + " ORDER BY id LIMIT " + std::to_string(count));
        while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(sqlite3_column_int(stmt, 0));
        gDB.FinalizeQuery(stmt);
        return ids;
    }

    // Every table and row of the working database as one text.
    static std::string Digest()
    {
        std::string all;
        std::vector<std::string> tables;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT name, sql FROM sqlite_master ORDER BY name");
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            // The name and SQL of each schema entry go into the text too, so a dropped or altered
            // table shows even if it held no rows.
            all += gDB.P(stmt, "name") + gDB.P(stmt, "sql");
            // Indexes and other entries add only their definition; only tables are remembered for
            // reading their rows below.
            if (Value("SELECT type FROM sqlite_master WHERE name = " + QuoteSQL(gDB.P(stmt, "name"))) == "table")
                tables.push_back(gDB.P(stmt, "name"));
        }
        gDB.FinalizeQuery(stmt);
        for (const std::string& table : tables) {
            sqlite3_stmt* rows = gDB.PrepareQuery("SELECT * FROM \"" + table + "\"");
            while (gDB.StepQuery(rows) == CSQL_ROW)
                for (int c = 0; c < sqlite3_column_count(rows); ++c) {
                    const unsigned char* text = sqlite3_column_text(rows, c);
                    // NULL becomes "~", so it differs from an empty text, and the bar after each
                    // cell keeps "ab","c" apart from "a","bc".
                    all += text ? reinterpret_cast<const char*>(text) : "~";
                    all += '|';
                }
            gDB.FinalizeQuery(rows);
        }
        return all;
    }
};

TEST_F(SearchScreenTest, ANameWithABlankMatchesFirstAndLastNameTogetherOrTheWholeKnownName)
{
    const std::vector<int> ids = SomePlayers(4);
    ASSERT_EQ(ids.size(), 4u);
    // The four names split the ways to match: first and last name, known name only, first name
    // only, and last name with a different known name.
    Rename(ids[0], "Zebediah", "Quarrymoor", "");
    Rename(ids[1], "Xavier", "Yonder", "Zeb Quarry");
    Rename(ids[2], "Zebediah", "Smith", "");
    Rename(ids[3], "Alan", "Quarrymoor", "Zebo");
    // "Zeb Quarry" finds the first player through the starts of both his names and the second
    // through his known name, though he is called Xavier Yonder. "Zeb" alone also finds Alan
    // Quarrymoor, known as Zebo. "Quarry Zeb" finds nobody, so the order of the words counts. The
    // sets are compared whole, so one extra hit from the rest of the world fails too.
    struct TCase {
        const char* typed;
        std::set<int> found;
    } cases[] = {
        {"Zeb Quarry", {ids[0], ids[1]}},
        {"zeb quar", {ids[0], ids[1]}},
        {"Quarrymoor", {ids[0], ids[3]}},
        {"Zeb", {ids[0], ids[1], ids[2], ids[3]}},
        {"Zebediah Smith", {ids[2]}},
        {"Quarry Zeb", {}},
    };
    for (const TCase& c : cases) EXPECT_EQ(Search(c.typed), c.found) << c.typed;
}

TEST_F(SearchScreenTest, QuotesPercentUnderscoreAndSqlTextMatchOnlyNamesHoldingThem)
{
    const std::vector<int> ids = SomePlayers(5);
    Rename(ids[0], "Shane", "O'Neill", "");
    Rename(ids[1], "Percy", "Hundred%", "");
    Rename(ids[2], "Under", "Score_Man", "");
    Rename(ids[3], "x');", "DROP TABLE person; --", "");
    Rename(ids[4], "Back", "Sla\\sh", "");
    // Taken after the renames, so the comparison at the end covers only what the searches
    // themselves did.
    const std::string before = Digest();
    // "%" and "_" are wildcards in SQL's LIKE; taken as such, either would match nearly everyone
    // instead of one player. "e_M" lies in the middle of "Score_Man", so a match needn't start the
    // name. The DROP TABLE text has a blank after "x');" and so finds the player whose first and
    // last names join to just that text.
    struct TCase {
        const char* typed;
        std::set<int> found;
    } cases[] = {
        {"O'Neill", {ids[0]}},
        {"'", {ids[0], ids[3]}},
        {"%", {ids[1]}},
        {"_", {ids[2]}},
        {"e_M", {ids[2]}},
        {"x'); DROP TABLE person; --", {ids[3]}},
        {"' OR 1=1 --", {}},
        {"\\", {ids[4]}},
    };
    for (const TCase& c : cases) EXPECT_EQ(Search(c.typed), c.found) << c.typed;
    EXPECT_EQ(Digest(), before);
}

TEST_F(SearchScreenTest, SidesPositionsAndAgeAndValueBandsKeepExactlyTheirPlayers)
{
    gh_searchfilterpanel_txt_filtername->SetText("");
    // Reads an integer column of the row the statement stands on; the side and position predicates
    // share it.
    auto column = [](sqlite3_stmt* s, int c) { return sqlite3_column_int(s, c); };
    struct TSide {
        int item;
        int (*plays)(int);
    } sides[] = {{1, IsSideLeft}, {2, IsSideCentre}, {3, IsSideRight}};
    for (const TSide& s : sides) {
        Choose(gh_searchfilterpanel_cmb_filterside, s.item);
        EXPECT_EQ(Search(""), Players([&](sqlite3_stmt* st) { return s.plays(column(st, 4)) != 0; })) << s.item;
    }
    // Back to the first item, which sets no limit; otherwise the side would still narrow the
    // position searches, whose expected sets ignore it.
    Choose(gh_searchfilterpanel_cmb_filterside, 0);
    // Position codes behind chooser items 1 to 4, so item 3 uses groups[2], codes 4, 5 and 6.
    // Either position counts: a player with position 3 and second position 4 is expected under
    // items 2 and 3.
    const std::vector<std::set<int>> groups = {{1}, {2, 3}, {4, 5, 6}, {7, 8}};
    for (int item = 1; item <= 4; ++item) {
        Choose(gh_searchfilterpanel_cmb_filterpos, item);
        const std::set<int>& codes = groups[size_t(item - 1)];
        const std::set<int> expected = Players([&](sqlite3_stmt* st) {
            return codes.count(column(st, 5)) != 0 || codes.count(column(st, 6)) != 0;
        });
        // Two empty sets would compare equal and prove nothing, so each group must have at least
        // one player.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(Search(""), expected) << item;
    }
    Choose(gh_searchfilterpanel_cmb_filterpos, 0);

    auto age = [](sqlite3_stmt* st) {
        TDateTime birth;
        birth.Set_DateSerial(sqlite3_column_int(st, 7), sqlite3_column_int(st, 8), sqlite3_column_int(st, 9));
        return GetAgeAtGameDate(birth);
    };
    // Both ends belong to the band and the bands overlap: a player of 25 is expected under items
    // 2, 3 and 4, besides item 0, which takes every age from 0 to 200.
    const std::pair<int, int> ages[] = {{0, 200}, {0, 21}, {19, 25}, {20, 30}, {25, 32}, {30, 200}};
    for (int item = 0; item < 6; ++item) {
        Choose(gh_searchfilterpanel_cmb_filterage, item);
        const auto [low, high] = ages[item];
        EXPECT_EQ(Search(""), Players([&](sqlite3_stmt* st) { return age(st) >= low && age(st) <= high; })) << item;
    }
    Choose(gh_searchfilterpanel_cmb_filterage, 0);

    // The bands apply to the banded amount, not the raw globalrankF, so the expected value goes
    // through GetBandedAmount first.
    auto value = [](sqlite3_stmt* st) { return GetBandedAmount(int(sqlite3_column_double(st, 10))); };
    // 1L << 40, about 1.1 million million, stands for an open end. The ends are inclusive, so an
    // amount of exactly 1000000 belongs to items 4 and 5 as well as the unlimited item 0.
    const std::pair<long, long> values[] = {{-1L << 40, 1L << 40}, {-1L << 40, 0},      {-1L << 40, 100000},
                                           {-1L << 40, 500000},   {-1L << 40, 1000000}, {1000000, 10000000},
                                           {10000000, 1L << 40}};
    // The loop below covers items 0 to 6; a band added to the chooser fails here until it gets a
    // row in the table above.
    ASSERT_EQ(gh_searchfilterpanel_cmb_filtervalue->CountItems(), 7);
    for (int item = 0; item < 7; ++item) {
        Choose(gh_searchfilterpanel_cmb_filtervalue, item);
        const auto [low, high] = values[item];
        EXPECT_EQ(Search(""), Players([&](sqlite3_stmt* st) { return value(st) >= low && value(st) <= high; }))
            << item;
    }
}

TEST_F(SearchScreenTest, FilterBoundsAreExclusiveAndTheLowChooserPushesTheHighOne)
{
    const std::vector<int> ids = SomePlayers(3);
    // One player on each default bound and one between them, so the search below shows whether 0
    // and 100 themselves are let in.
    gDB.Query("UPDATE person SET tacklingF = 100 WHERE id = " + std::to_string(ids[0]));
    gDB.Query("UPDATE person SET tacklingF = 0 WHERE id = " + std::to_string(ids[1]));
    gDB.Query("UPDATE person SET tacklingF = 50 WHERE id = " + std::to_string(ids[2]));
    // "Tackling" twice, and "Bravery" on the same column: two filters.
    Choose(gh_searchfilterpanel_cmb_filterattribute, 0);
    Choose(gh_searchfilterpanel_cmb_filterattribute, 0);
    ASSERT_EQ(gSearchFilters.size(), 1u);
    EXPECT_EQ(gSearchFilters[0].dbname, "TacklingF");
    EXPECT_EQ(gSearchFilters[0].low, 0);
    EXPECT_EQ(gSearchFilters[0].high, 100);
    const std::set<int> open = Search("");
    EXPECT_EQ(open.count(ids[0]) + open.count(ids[1]), 0u);
    EXPECT_EQ(open.count(ids[2]), 1u);
    EXPECT_EQ(open, Players([](sqlite3_stmt* st) {
                  const double t = sqlite3_column_double(st, 11);
                  return t > 0 && t < 100;
              }));

    // A chooser item stands for ten times its number, so item 5 is 50. With both bounds at 50 a
    // value would have to be above and below 50 at once, so even the player with exactly 50 drops
    // out.
    Choose(gh_searchfilterpanel_cmb_filterlow, 5);
    Choose(gh_searchfilterpanel_cmb_filterhigh, 5);
    EXPECT_EQ(gSearchFilters[0].low, 50);
    EXPECT_EQ(gSearchFilters[0].high, 50);
    EXPECT_TRUE(Search("").empty());

    // The low bound above the high one raises both the high chooser and the filter's high bound.
    Choose(gh_searchfilterpanel_cmb_filterlow, 8);
    EXPECT_EQ(gh_searchfilterpanel_cmb_filterhigh->SelectedItem(), 8);
    EXPECT_EQ(gSearchFilters[0].low, 80);
    EXPECT_EQ(gSearchFilters[0].high, 80);
    // The push works the other way as well: a high bound of 30 under the low one of 80 pulls the
    // low chooser and bound down to 30.
    Choose(gh_searchfilterpanel_cmb_filterhigh, 3);
    EXPECT_EQ(gh_searchfilterpanel_cmb_filterlow->SelectedItem(), 3);
    EXPECT_EQ(gSearchFilters[0].low, 30);

    Choose(gh_searchfilterpanel_cmb_filterattribute, 20);
    ASSERT_EQ(gSearchFilters.size(), 2u);
    // Two filters may share a column; the display name tells them apart, which is why the removal
    // further down is checked by that name.
    EXPECT_EQ(gSearchFilters[1].displayname, GetLocaleText("Bravery"));
    EXPECT_EQ(gSearchFilters[1].dbname, "TacklingF");
    ASSERT_EQ(gh_searchfilterpanel_tbl_filters->CountItems(), 2);
    EXPECT_EQ(gh_searchfilterpanel_tbl_filters->GetText(0, 1), "30");

    // A row of the filter table shows its bounds on the choosers; "-" removes it.
    gh_searchfilterpanel_tbl_filters->SelectItem(0);
    ApplySearchFilter();
    EXPECT_EQ(gh_searchfilterpanel_cmb_filterattribute->SelectedItem(), 0);
    EXPECT_EQ(gh_searchfilterpanel_cmb_filterlow->SelectedItem(), 3);
    gh_searchfilterpanel_tbl_filters->SelectItem(0);
    // Posts the event a click on the button would send, so the removal runs through the screen's
    // event handling. Row 0 is the Tackling filter, which leaves Bravery.
    PostGuiEvent(EVENT_GADGETSELECT, gh_searchfilterpanel_btn_remove, 0, 0, 0);
    ProcessGUIEvents(nullptr);
    ASSERT_EQ(gSearchFilters.size(), 1u);
    EXPECT_EQ(gSearchFilters[0].displayname, GetLocaleText("Bravery"));

    // A column outside the attribute table never reaches the query.
    gSearchFilters.push_back({"Bad", "1=1) OR (1", 0, 100});
    Search("");
    EXPECT_TRUE(Logged("Search filter on an unknown column left out"));
    ResetSearch();
    EXPECT_TRUE(gSearchFilters.empty());
    EXPECT_EQ(gh_searchfilterpanel_cmb_filterattribute->SelectedItem(), -1);
    EXPECT_EQ(gh_searchfilterpanel_tbl_filters->CountItems(), 0);
}

TEST_F(SearchScreenTest, PagesHoldAHundredAndTheFirstSearchOfARunShowsTheLastPage)
{
    const std::vector<int> ids = SomePlayers(100);
    ASSERT_EQ(ids.size(), 100u);
    for (int id : ids) Rename(id, "Page", "Pagetester", "");
    // Page 0 makes the search show its last page. SearchPrevPage from page 1 wraps round to the
    // last page in the same way, as the fifth step below expects.
    gSearchPage = 0;
    EXPECT_EQ(Search("Pagetester").size(), 100u);
    // Exactly 100 results make two pages; the first search shows the last one, empty.
    EXPECT_EQ(gSearchPage, 2);
    EXPECT_EQ(gh_searchresultpanel_tbl_searchresults->CountItems(), 0);
    EXPECT_EQ(gh_searchresultpanel_lbl_searchpage->GetText(), "Page 2/2   Results: 100");
    // Each step starts on the page the one before it left, so their order matters: the second
    // SearchNextPage checks that page 2 is the end, and SearchPrevPage is pressed twice to pass
    // page 1.
    struct TStep {
        void (*press)();
        int page, rows;
    } steps[] = {
        {[] { SearchFirstPage(); }, 1, 100}, {[] { SearchNextPage(); }, 2, 0}, {[] { SearchNextPage(); }, 2, 0},
        {[] { SearchPrevPage(); }, 1, 100},  {[] { SearchPrevPage(); }, 2, 0}, {[] { SearchLastPage(); }, 2, 0},
    };
    for (const TStep& step : steps) {
        step.press();
        EXPECT_EQ(gSearchPage, step.page);
        EXPECT_EQ(gh_searchresultpanel_tbl_searchresults->CountItems(), step.rows);
    }
    // A later search keeps the page within the new count.
    Rename(ids[0], "Page", "Onlyone", "");
    SearchFirstPage();
    SearchNextPage();
    EXPECT_EQ(Search("Onlyone").size(), 1u);
    EXPECT_EQ(gSearchPage, 1);
    EXPECT_EQ(gh_searchresultpanel_tbl_searchresults->CountItems(), 1);
    // A query that finds nobody reads page 1 of 1.
    Search("NoSuchNameAnywhere");
    EXPECT_EQ(gh_searchresultpanel_lbl_searchpage->GetText(), "Page 1/1   Results: 0");
}

TEST_F(SearchScreenTest, TheChosenResultBecomesTheCurrentPersonAndARowBeyondTheListKeepsHim)
{
    const std::vector<int> ids = SomePlayers(2);
    // Aaron has both the lower id and the earlier first name, so Bert is row 1 whether the list
    // runs by id or by name.
    Rename(ids[0], "Aaron", "Zzchosen", "");
    Rename(ids[1], "Bert", "Zzchosen", "");
    EXPECT_EQ(Search("Zzchosen").size(), 2u);
    gh_searchresultpanel_tbl_searchresults->SelectItem(1);
    SelectSearchResult();
    ASSERT_NE(gMyPerson, nullptr);
    EXPECT_EQ(gMyPerson->m_Id, ids[1]);
    const int club = GetDbInt("club", "person", ids[1]);
    // A player without a club has nothing to compare, so gMyClub is checked only for a club id
    // above 0.
    if (club > 0) {
        ASSERT_NE(gMyClub, nullptr);
        EXPECT_EQ(gMyClub->m_Id, club);
    }
    EXPECT_EQ(gh_personprofile_lbl_name->GetText(), gMyPerson->GetFullName());
    // The next page has no rows: the choice beyond the list keeps him.
    gSearchPage = 2;
    gh_searchresultpanel_tbl_searchresults->SelectItem(1);
    SelectSearchResult();
    EXPECT_EQ(gMyPerson->m_Id, ids[1]);

    // Each view fills its columns; a goalkeeper's skills show "-" and his keeping skills show in their view.
    gDB.Query("UPDATE person SET position = 1, secondposition = 0 WHERE id = " + std::to_string(ids[0]));
    gSearchPage = 1;
    // Each row gives a view, the fewest cells its rows may have, and a cell to test for "-", with
    // -1 for no test. Cell 4 must be "-" in view 1 and something else in view 5. View 6 has the
    // name in its first column, the others in their second.
    const struct {
        int view;
        size_t cells;
        int dashCell;
        bool dashed;
    } views[] = {{0, 11, -1, false}, {1, 13, 4, true}, {2, 13, -1, false}, {3, 13, -1, false},
                 {4, 12, -1, false}, {5, 13, 4, false}, {6, 8, -1, false}};
    for (const auto& v : views) {
        Choose(gh_searchresultpanel_cmb_view, v.view);
        ASSERT_EQ(gh_searchresultpanel_tbl_searchresults->CountItems(), 2) << v.view;
        const std::vector<std::string> row = gh_searchresultpanel_tbl_searchresults->GetAllText(0);
        EXPECT_GE(row.size(), v.cells) << v.view;
        const std::string player = v.view == 6 ? row[0] : row[1];
        EXPECT_EQ(player, "Aaron Zzchosen") << v.view;
        if (v.dashCell >= 0) {
            EXPECT_EQ(row[size_t(v.dashCell)] == "-", v.dashed) << v.view;
        }
    }
}

} // namespace
