// A first season of a new career on the small world, played once for the whole suite with Continue pressed
// as a player would and every incident answered through the incident screen's choice buttons: incidents at
// their intervals with their effects, sponsorship offers and expiring deals, achievements, the winners'
// news, the newspaper write-ups of the user's matches, the shop and the display currency; the Friday
// finances and the Monday free time; the relationships: the daily wear of his lifestyle, the
// incidents' and the club screen's changes, the endings, tips and achievements.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "CareerFixture.h"
#include "TestSupport.h"
#include "base/CareerOptions.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "career/DayLoop.h"
#include "career/Incident.h"
#include "career/MainGameFunctions.h"
#include "career/MatchReport.h"
#include "career/ShopItem.h"
#include "career/Sponsor.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/NewCareerDatabase.h"
#include "data/NewCareerWorld.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/ComboBox.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/ClubChoosers.h"
#include "screens/IncidentScreen.h"
#include "screens/NewPlayer.h"
#include "screens/NewspaperScreen.h"
#include "screens/Relations.h"
#include "screens/ScreenServices.h"
#include "shell/AssetLoaders.h"
#include "shell/Cash.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/MessageTip.h"

namespace {

constexpr int kMyClub = 1003;  // Langgate Athletic, England Premier Division
constexpr int kMaxPresses = 1500;
constexpr int kExpiringType = 5;  // a deal he holds at the start, ending on kExpiry
constexpr int kNewDealAchievement = 52;
constexpr int kAllDealsAchievement = 53;
constexpr int kFirstGoalAchievement = 1;

std::string Value(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    std::string value = "<none>";
    if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.P(stmt, sqlite3_column_name(stmt, 0));
    gDB.FinalizeQuery(stmt);
    return value;
}
int Int(const std::string& sql) { return std::stoi(Value(sql)); }
int Day(const TDateTime& date) { return TDateTime::Conv_Date2Julian(date); }
std::string Me() { return std::to_string(gMyPersonId); }

// One incident offered and how it was answered.
struct TOffer {
    int day = 0;
    int id = 0;
    std::string type;
    int choice = 0;
    int effectsChecked = 0;
    int relationsChecked = 0;
    std::vector<std::string> wrongEffects;
};

// A newspaper write-up of one of his matches as the page shows it.
struct TWriteUp {
    std::string headline;
    std::vector<std::string> rows;
    std::string home, away;
    int score1 = 0, score2 = 0, pens1 = 0, pens2 = 0, goalEvents = 0;
    std::vector<std::string> scorers;
    std::string fileFault;  // empty when the report file reads as written
};

// The report file as stored: CR LF lines, ids, date and the 46 figures, then one line an event of ten
// values each closed by a comma; the goals' lines carry the running score up to the final one.
std::string CheckReportFile(const std::string& path, int home, int away, int score1, int score2)
{
    std::ifstream in(path, std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    for (size_t at = 0; at < all.size();) {
        const size_t end = all.find("\r\n", at);
        if (end == std::string::npos) return "a line without CR LF at " + std::to_string(at);
        lines.push_back(all.substr(at, end - at));
        at = end + 2;
    }
    if (lines.size() < 50) return std::to_string(lines.size()) + " lines";
    if (lines[0] != std::to_string(home) || lines[1] != std::to_string(away)) return "teams " + lines[0] + " " + lines[1];
    if (lines[3] != std::to_string(score1) || lines[4] != std::to_string(score2)) return "score " + lines[3] + "-" + lines[4];
    int closing = 0;
    for (size_t i = 49; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (std::count(line.begin(), line.end(), ',') != 10 || line.back() != ',') return "event line " + line;
        const int kind = std::stoi(line);
        if (kind >= 1 && kind <= 5) ++closing;
    }
    return closing == 1 ? "" : std::to_string(closing) + " closing events";
}

struct TSeason {
    std::vector<TOffer> incidents;
    std::vector<TOffer> sponsorOffers;
    std::vector<TWriteUp> writeUps;
    // Every news item as it came: the feed keeps only the last month.
    struct TNews {
        int day;
        std::string content;
    };
    std::vector<TNews> news;
    int lastNewsId = 0;
    // The most weekly news items of one kind the feed held at once.
    int mostFinanceNews = 0, mostFreeTimeNews = 0;
    int firstDealDay = 0;
    int expiryDay = 0;
    bool reachedEnd = false;
    int startDay = 0, endDay = 0;
    // Every change of a relationship as it came, with the game day.
    struct TRelationChange {
        int day, id;
        float before, after;
    };
    std::vector<TRelationChange> relationChanges;
    // What the relationships did when the season was over (the career then put back as it was).
    struct TAfter {
        float bossBefore = 0, bossAfter = 0;
        int bossClash = 0;
        int listedAfterEnding = 0;
        int sponsorsBefore = 0, sponsorsAfter = 0;
        float sponsorsRelation = 0;
        float partnerAfter = -1;
        std::vector<std::string> messages;
        int friendsAchievementBefore = 0, friendsAchievement = 0;
        int friendsAchievementNews = 0;
        int listedBefore = 0;
    } after;
};

// The game day for the relationship trigger.
void GameDaySql(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_int(context, TDateTime::Conv_Date2Julian(gGameDate));
}

// What an effect changes, read before and after the choice; kinds it cannot read exactly are not checked.
float Relation(int r) { return GetDbFloat("relationship", "relations", r); }

// The change a relationship takes from its clash: a gain shrinks and a loss grows past the thresholds.
float Scaled(float change, int clash, int high, int low)
{
    if (clash > high) return change > 0 ? change * 0.5f : change * 2.0f;
    if (clash > low) return change > 0 ? change * 0.75f : change * 1.5f;
    return change;
}

// The relationship row an incident's effect moves, 0 for other effects.
int RelationRow(const std::string& type)
{
    static const std::map<std::string, int> rows = {{"boss", 1},   {"team", 2},    {"fans", 3},       {"sponsors", 4},
                                                    {"family", 5}, {"friends", 6}, {"girlfriend", 7}, {"media", 8},
                                                    {"boss_int", 9}};
    const auto found = rows.find(type);
    return found == rows.end() ? 0 : found->second;
}

struct TEffectProbe {
    std::string type;
    float before = 0;
    bool Readable() const { return !Read().empty(); }
    std::string Read() const
    {
        if (const int r = RelationRow(type)) return std::to_string(Relation(r));
        if (type == "cash") return std::to_string(GetCash());
        if (type == "ego" || type == "flamboyance" || type == "intelligence")
            return Value("SELECT " + type + " FROM person WHERE id = " + Me());
        if (type == "freetime" || type == "alcohol" || type == "gambling" || type == "drugs")
            return Value("SELECT " + type + " FROM personhealth WHERE id = " + Me());
        if (type == "banleague") return Value("SELECT currentban FROM personstatsleague WHERE id = " + Me());
        if (type.rfind("sponsortype", 0) == 0 && type.find("_length") == std::string::npos)
            return Value("SELECT amount FROM sponsor WHERE id = " + type.substr(11));
        return "";
    }
    // Empty when the change matches the effect.
    std::string Check(int effect) const
    {
        const float after = std::stof(Read());
        float expected = before + static_cast<float>(effect);
        if (type == "cash") expected = std::max(0.0f, expected);
        else if (type == "ego" || type == "flamboyance" || type == "intelligence") expected = std::clamp(expected, 1.0f, 100.0f);
        else if (type.rfind("sponsortype", 0) == 0) expected = static_cast<float>(effect);
        else if (const int r = RelationRow(type)) expected = ExpectedRelation(r, static_cast<float>(effect));
        else if (type != "banleague") expected = std::clamp(expected, 0.0f, 100.0f);
        if (std::abs(after - expected) < 0.01f) return "";
        return type + " " + std::to_string(effect) + ": " + std::to_string(before) + " -> " + std::to_string(after) +
               " (expected " + std::to_string(expected) + ")";
    }
    // A relationship after the change with the clash scaling, the gates, the floor and the sponsors' ending.
    float ExpectedRelation(int r, float change) const
    {
        const int club = GetMyCurrentClub();
        if (r == 1) change = club == 0 ? 0 : Scaled(change, GetPersonalityClash(gMyPersonId, GetClubManagerId(club, 0)), 66, 33);
        if (r == 2) change = club == 0 ? 0 : Scaled(change, GetTeamClash(gMyPersonId, club), 50, 25);
        if (r == 3 && club == 0) change = 0;
        if ((r == 4 || r == 7) && before <= 0 && change < 50) return before;
        float value = std::clamp(before + change, 0.0f, 100.0f);
        if (value < 1) value = 0;
        if (r == 4 && before > 0 && value == 0) value = 10;
        return value;
    }
};

class LifeSeasonTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<TTempFolder> program, user;
    static inline std::string previousDir, previousUserFolder, previousLanguage, previousCurrency;
    static inline TSeason season;

    static void CopyTree(const std::string& from, const std::string& to)
    {
        std::filesystem::create_directories(to);
        std::filesystem::copy(SourcePath(from), to, std::filesystem::copy_options::recursive);
    }

    static void SetUpTestSuite()
    {
        program = std::make_unique<TTempFolder>();
        user = std::make_unique<TTempFolder>();
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        previousLanguage = gLanguage;
        previousCurrency = gCurrencyCode;
        const TTempFolder& p = *program;
        ASSERT_TRUE(CreateDir(p / "Database"));
        ASSERT_TRUE(CreateDir(p / "Settings"));
        ASSERT_TRUE(CreateDir(*user / "Save"));
        ASSERT_TRUE(CreateDir(*user / "Images"));
        ASSERT_TRUE(CreateDir(*user / "Images/Temp"));
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, p / "Database/KRV4.db"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/Engine.ini"), p / "Settings/Engine.ini"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/IntComps.ini"), p / "Settings/IntComps.ini"));
        CopyTree("game/Languages/en", p / "Languages/en");
        CopyTree("game/Media/Spend", p / "Media/Spend");
        ASSERT_TRUE(ChangeDir(p.Path()));
        gUserFolder = user->Path() + "/";
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
        SetLocaleDefault("en");
        SetLocale("en");
        gLanguage = "en";
        TCurrency::SetUpCurrencies();
        gCurrencyCode = "GBP";
        gGameFonts[1] = LoadMyFont(std::string(kEmbeddedPrefix) + "Inc/times.ttf", 14, FONT_SMOOTH);
        gGameFonts[2] = LoadMyFont(std::string(kEmbeddedPrefix) + "Inc/trebucbd.ttf", 20, FONT_SMOOTH);
        gOnlyCheckFixtures = 0;
        StartCareer();
        // The home screen drops news older than thirty days and an emptied table gives its ids again, so every
        // news item is kept as it is written.
        gDB.Query("CREATE TEMP TABLE keptnews (date INTEGER, content TEXT)");
        gDB.Query("INSERT INTO keptnews SELECT date, content FROM news ORDER BY id");
        gDB.Query("CREATE TEMP TRIGGER keepnews AFTER INSERT ON main.news BEGIN "
                  "INSERT INTO keptnews VALUES(NEW.date, NEW.content); END");
        sqlite3_create_function(gDB.db, "gameday", 0, SQLITE_UTF8, nullptr, GameDaySql, nullptr, nullptr);
        gDB.Query("CREATE TEMP TABLE keptrelations (day INTEGER, id INTEGER, old REAL, new REAL)");
        gDB.Query("CREATE TEMP TRIGGER keeprelations AFTER UPDATE ON main.relations WHEN "
                  "OLD.relationship IS NOT NEW.relationship BEGIN "
                  "INSERT INTO keptrelations VALUES(gameday(), NEW.id, OLD.relationship, NEW.relationship); END");
        season.startDay = Day(gGameDate);
        WatchTheWeeks();
        PlaySeason();
        season.endDay = Day(gGameDate);
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT day, id, old, new FROM keptrelations ORDER BY rowid");
        while (gDB.StepQuery(stmt) == CSQL_ROW)
            season.relationChanges.push_back({gDB.PInt(stmt, "day"), gDB.PInt(stmt, "id"), gDB.PFloat(stmt, "old"),
                                              gDB.PFloat(stmt, "new")});
        gDB.FinalizeQuery(stmt);
        AfterTheSeason();
    }

    static void TearDownTestSuite()
    {
        FreeNewspaper();
        gCurrentIncident = nullptr;
        gIncidentList.clear();
        gGirlfriendIncidentList.clear();
        gDB.Close();
        gMyPerson.reset();
        gMyClub.reset();
        gPersonList.clear();
        gNationList.clear();
        gCompetitionList.clear();
        gContinentList.clear();
        gMyPersonId = gMyClubId = gMyClassification = 0;
        gGameDate = TDateTime();
        gGameFonts[1].reset();
        gGameFonts[2].reset();
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        gLanguage = previousLanguage;
        gCurrencyCode = previousCurrency;
        program.reset();
        user.reset();
    }

    // The wizard to its last step: an English midfielder of 17 at Langgate, England simulated.
    static void StartCareer()
    {
        gSaveName = "KRV4.db";
        gFixtureSwitch = 1;
        bFixturesToday = 0;
        SeedRnd(2010);
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        TNewPlayerForm form = YoungEnglishMidfielder(kMyClub);
        ASSERT_EQ(StartNewCareer(form, "LifeSeason", {"1"}), 0);
        ASSERT_FALSE(gIncidentList.empty()) << "the new career read no incident files";

        // A player sponsors court: ranked at the top, rated 8 for club and country, loved by the media and
        // living the life; one deal he already holds ends in the autumn.
        gDB.Query("UPDATE person SET globalrankF = " + std::to_string(gTopGlobalRank) + " WHERE id = " + Me());
        for (const char* table : {"personstatsleague", "personstatsinternational"})
            gDB.Query(std::string("UPDATE ") + table + " SET started = 10, averagerating = 80 WHERE id = " + Me());
        gDB.Query("UPDATE relations SET relationship = 90 WHERE id IN (8, 11)");
        // A professional's wage, and a fifth of each week's net spent on his family, a tenth on his lifestyle.
        gDB.Query("UPDATE personcontract SET wage = 1500 WHERE id = " + Me());
        gDB.Query("UPDATE finances SET spendfamily = 20, spendlifestyle = 10 WHERE id = " + Me());
        TDateTime expiry = TDateTime::Add("D", 40, gGameDate);
        season.expiryDay = Day(expiry);
        gDB.Query("UPDATE sponsor SET amount = 50000, exp_year = " + std::to_string(expiry.Year) + ", exp_month = " +
                  std::to_string(expiry.Month) + ", exp_day = " + std::to_string(expiry.Day) +
                  " WHERE id = " + std::to_string(kExpiringType));
    }

    // The club screen's rest request at the season's end, the endings and an achievement, on a copy of the
    // career that is put back afterwards.
    static void AfterTheSeason()
    {
        sqlite3* kept = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &kept), SQLITE_OK);
        ASSERT_TRUE(CopyDatabase(gDB.db, kept));
        TSeason::TAfter& after = season.after;
        SetLogFilePath(*user / "after.log");
        SetLogging(1, [&after](const std::string& line) {
            if (line.rfind("ShowMessage:", 0) == 0) after.messages.push_back(line.substr(12, line.find(' ') - 12));
        });
        SetMessageBoxAnswer(1);
        RefreshCurrentPersonAndClub();
        after.listedBefore = GetDbInt("transferlisted", "personcontract", gMyPersonId);
        after.friendsAchievementBefore = Int("SELECT awarded FROM achievements WHERE id = 43");

        // Asking for a rest costs the boss 5, by his clash.
        auto combo = CreateComboBox("cmb_action", "", 0, 0, 150, 20, 0, 0, 0, nullptr);
        gh_titlepanel_cmb_action = combo;
        const auto askForRest = [&combo] {
            UpdateActionComboList();
            combo->SelectItem(1);
            ButtonPlayerRequest();
        };
        after.bossBefore = Relation(1);
        after.bossClash = GetPersonalityClash(gMyPersonId, GetClubManagerId(GetMyCurrentClub(), 0));
        askForRest();
        after.bossAfter = Relation(1);
        // The boss at the end of his patience: asked again, he lists the plain player.
        askForRest();  // the rest called off
        gDB.Query("UPDATE personcontract SET transferlisted = 0 WHERE id = " + Me());
        SetDbFloat("relations", "relationship", 2, 1);
        askForRest();
        after.listedAfterEnding = GetDbInt("transferlisted", "personcontract", gMyPersonId);
        gh_titlepanel_cmb_action.reset();

        // The sponsors walk away with one deal.
        after.sponsorsBefore = TSponsor::CountSponsors();
        SetDbFloat("relations", "relationship", 3, 4);
        UpdateRelationship(4, -5, 0, 0);
        after.sponsorsAfter = TSponsor::CountSponsors();
        after.sponsorsRelation = Relation(4);

        // A girlfriend met, worn away by the days until she leaves.
        SetDbFloat("relations", "relationship", 0, 7);
        UpdateRelationship(7, 60, 0, 0);
        SetDbFloat("relations", "relationship", 0.5f, 7);
        DoLifestyleRelationEffects();
        after.partnerAfter = Relation(7);

        // Friends at 100: their achievement, once, with its news.
        TMessageTip::TipsOn();
        SetDbFloat("relations", "relationship", 25, 5);
        UpdateRelationship(5, -10, 0, 0);
        SetDbFloat("relations", "relationship", 99, 6);
        UpdateRelationship(6, 2, 0, 0);
        UpdateRelationship(6, 2, 0, 0);
        after.friendsAchievement = Int("SELECT awarded FROM achievements WHERE id = 43");
        const std::string description = Value("SELECT description FROM achievements WHERE id = 43");
        sqlite3_stmt* news = gDB.PrepareQuery("SELECT content FROM news");
        while (gDB.StepQuery(news) == CSQL_ROW)
            after.friendsAchievementNews += gDB.P(news, "content").find(description) != std::string::npos;
        gDB.FinalizeQuery(news);

        SetMessageBoxAnswer(-1);
        SetLogging(0);
        SetLogFilePath("");
        ASSERT_TRUE(CopyDatabase(kept, gDB.db));
        sqlite3_close(kept);
        RefreshCurrentPersonAndClub();
    }

    // Every change of his cash with what the week's finances are made of at that moment, and every change of
    // his free time with the deals then running; each weekly news item points at the last change before it.
    static void WatchTheWeeks()
    {
        gDB.Query("CREATE TEMP TABLE cashlog (oldcash INTEGER, newcash INTEGER, shirts INTEGER, wage INTEGER, "
                  "sponsorship INTEGER, partner REAL, children INTEGER, stable INTEGER, vehicles INTEGER, "
                  "property INTEGER, family INTEGER, friends INTEGER, girlfriend INTEGER, lifestyle INTEGER, "
                  "charity INTEGER)");
        gDB.Query("CREATE TEMP TRIGGER logcash AFTER UPDATE OF cash ON main.finances BEGIN INSERT INTO cashlog "
                  "VALUES(OLD.cash, NEW.cash, NEW.shirtsales, (SELECT wage FROM main.personcontract WHERE id = NEW.id), "
                  "(SELECT total(amount) FROM main.sponsor), (SELECT relationship FROM main.relations WHERE id = 7), "
                  "(SELECT details FROM main.relations WHERE id = 10), (SELECT stablesize FROM main.gamedata WHERE id = 1), "
                  "(SELECT total(value * owned / 2) FROM main.shopitems WHERE itemtype = 1), "
                  "(SELECT total(value * owned) FROM main.shopitems WHERE itemtype = 2), NEW.spendfamily, "
                  "NEW.spendfriends, NEW.spendgirlfriend, NEW.spendlifestyle, NEW.spendcharity); END");
        gDB.Query("CREATE TEMP TABLE freelog (freetime REAL, deals INTEGER)");
        gDB.Query("CREATE TEMP TRIGGER logfree AFTER UPDATE OF freetime ON main.personhealth WHEN NEW.id = " + Me() +
                  " BEGIN INSERT INTO freelog VALUES(NEW.freetime, (SELECT count() FROM main.sponsor WHERE amount > 0)); END");
        gDB.Query("CREATE TEMP TABLE weeks (kind TEXT, date INTEGER, logrow INTEGER)");
        gDB.Query("CREATE TEMP TRIGGER logweeks AFTER INSERT ON main.news BEGIN INSERT INTO weeks SELECT 'finances', "
                  "NEW.date, (SELECT max(rowid) FROM cashlog) WHERE NEW.content = " +
                  QuoteSQL(GetLocaleText("CNEWS_FINANCESUPDATED")) + "; INSERT INTO weeks SELECT 'freetime', NEW.date, "
                  "(SELECT max(rowid) FROM freelog) WHERE NEW.content = " + QuoteSQL(GetLocaleText("CNEWS_FREETIMEUPDATED")) +
                  "; END");
    }

    static int WeeklyNewsInFeed(const char* key)
    {
        return Int("SELECT count() FROM news WHERE content = " + QuoteSQL(GetLocaleText(key)));
    }

    // The incident screen's answer: the choice, then the effects of the outcome it applied checked.
    static void AnswerIncident(int count)
    {
        const TIncidentPtr incident = gCurrentIncident;
        TOffer offer;
        offer.day = Day(gGameDate);
        offer.id = incident->m_Id;
        offer.type = incident->m_Type;
        const int choices = static_cast<int>(incident->m_ChoiceList.size());
        // Sponsorship offers are taken; other incidents get each of their choices in turn.
        offer.choice = incident->m_Type == "newsponsor" || choices == 0 ? 1 : 1 + count % choices;
        std::map<std::string, TEffectProbe> probes;
        if (offer.choice <= choices)
            for (const TIncidentOutcome& outcome : incident->m_ChoiceList[offer.choice - 1].m_OutComeList)
                for (const TIncidentEffect& effect : outcome.m_EffectList) {
                    TEffectProbe probe{effect.m_Type, 0};
                    // A new deal sets the sponsors' relationship itself.
                    const bool newDeal = std::any_of(outcome.m_EffectList.begin(), outcome.m_EffectList.end(),
                                                     [](const TIncidentEffect& e) { return e.m_Type.rfind("sponsortype", 0) == 0; });
                    if (effect.m_Type == "sponsors" && newDeal) continue;
                    if (probe.Readable()) {
                        probe.before = std::stof(probe.Read());
                        probes[effect.m_Type] = probe;
                    }
                }
        ClearCurrentIncident(offer.choice);
        EXPECT_EQ(gCurrentIncident, nullptr);
        // An outcome told in the newspaper: read and closed, as its button does.
        if (gNewspaperReport) FreeNewspaper();
        // The outcome applied is the first of the shuffled list, but for a new girlfriend's first choice.
        const bool known = offer.choice <= choices && !(incident->m_Type == "newgirlfriend" && offer.choice == 1);
        if (known && !incident->m_ChoiceList[offer.choice - 1].m_OutComeList.empty()) {
            std::map<std::string, int> totals, counts;
            for (const TIncidentEffect& effect : incident->m_ChoiceList[offer.choice - 1].m_OutComeList[0].m_EffectList) {
                totals[effect.m_Type] += effect.m_Effect;
                ++counts[effect.m_Type];
            }
            for (const auto& [type, total] : totals) {
                const auto probe = probes.find(type);
                if (probe == probes.end() || counts[type] > 1) continue;
                ++offer.effectsChecked;
                if (RelationRow(type) > 0) ++offer.relationsChecked;
                const std::string wrong = probe->second.Check(total);
                if (!wrong.empty()) offer.wrongEffects.push_back(wrong);
            }
        }
        if (offer.type == "newsponsor") {
            if (season.firstDealDay == 0) season.firstDealDay = offer.day;
            season.sponsorOffers.push_back(offer);
        } else {
            season.incidents.push_back(offer);
        }
    }

    // The newspaper page opened on his last match, as the newspaper button does, and closed again.
    static void ReadNewspaper()
    {
        const auto report = TMatchReport::LoadMatchReport();
        if (!report) return;
        TWriteUp writeUp;
        writeUp.home = report->GetShortTeamName(report->m_ClubId1, report->m_MatchLevel);
        writeUp.away = report->GetShortTeamName(report->m_ClubId2, report->m_MatchLevel);
        writeUp.score1 = report->m_matchscore1;
        writeUp.score2 = report->m_matchscore2;
        writeUp.pens1 = report->m_penscore1;
        writeUp.pens2 = report->m_penscore2;
        if (report->l_MatchReport)
            for (const TMatchEvent& event : *report->l_MatchReport)
                if (event.m_EventType == CEVENT_GOAL) {
                    ++writeUp.goalEvents;
                    writeUp.scorers.push_back(GetPersonName(event.m_PlayerId1, 1));
                }
        writeUp.fileFault = CheckReportFile(TMatchReport::ReportPath(), report->m_ClubId1, report->m_ClubId2,
                                            report->m_matchscore1, report->m_matchscore2);
        SetUpScreen_Newspaper("");
        ASSERT_NE(gNewspaperReport, nullptr);
        writeUp.headline = gNewspaperReport->m_HeadLine;
        writeUp.rows = gNewspaperReport->l_Summary;
        FreeNewspaper();
        season.writeUps.push_back(writeUp);
    }

    static void KeepNews()
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT rowid AS id, date, content FROM keptnews WHERE rowid > " +
                                              std::to_string(season.lastNewsId) + " ORDER BY rowid");
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            season.lastNewsId = gDB.PInt(stmt, "id");
            season.news.push_back({gDB.PInt(stmt, "date"), gDB.P(stmt, "content")});
        }
        gDB.FinalizeQuery(stmt);
    }

    static void PlaySeason()
    {
        TDateTime end;
        end.Set_DateSerial(2009, 6, 1);
        int answered = 0;
        season.startDay = Day(gGameDate);
        for (int i = 0; i < kMaxPresses && Day(gGameDate) < Day(end); ++i) {
            ContinueGame(0);
            season.mostFinanceNews = std::max(season.mostFinanceNews, WeeklyNewsInFeed("CNEWS_FINANCESUPDATED"));
            season.mostFreeTimeNews = std::max(season.mostFreeTimeNews, WeeklyNewsInFeed("CNEWS_FREETIMEUPDATED"));
            if (gCurrentIncident) AnswerIncident(answered++);
            if (FileExists(TMatchReport::ReportPath())) ReadNewspaper();
            KeepNews();
        }
        season.reachedEnd = Day(gGameDate) >= Day(end);
    }

    // How many days of the played season fell on the weekday (0 Sunday, 1 Monday ... 6 Saturday).
    static int DaysOfTheSeason(int weekDay)
    {
        int days = 0;
        for (int day = season.startDay + 1; day <= Day(gGameDate); ++day) {
            TDateTime date;
            TDateTime::Conv_Julian2Date(day, date);
            days += TDateTime::WeekDay(date) == weekDay;
        }
        return days;
    }

    // The news items of the season holding the text, of that day only when day is given.
    static int NewsCount(const std::string& text, int day = 0)
    {
        int count = 0;
        for (const auto& item : season.news)
            if ((day == 0 || item.day == day) && item.content.find(text) != std::string::npos) ++count;
        return count;
    }
};

TEST_F(LifeSeasonTest, IncidentsComeAtTheirIntervalsAndTheirChoicesTakeEffect)
{
    ASSERT_TRUE(season.reachedEnd);
    // About one every ten days or more over a season.
    ASSERT_GE(season.incidents.size(), 10u);
    int checked = 0;
    std::map<int, int> lastShown;
    for (size_t i = 0; i < season.incidents.size(); ++i) {
        const TOffer& offer = season.incidents[i];
        if (i > 0) {
            EXPECT_GE(offer.day - season.incidents[i - 1].day, 10) << "incident " << offer.id;
        }
        // The same incident waits ninety days, but for a new girlfriend.
        if (lastShown.count(offer.id) && offer.type != "newgirlfriend") {
            EXPECT_GE(offer.day - lastShown[offer.id], 90) << "incident " << offer.id;
        }
        lastShown[offer.id] = offer.day;
        EXPECT_EQ(Int("SELECT count() FROM incidents WHERE id = " + std::to_string(offer.id)), 1);
        checked += offer.effectsChecked;
        for (const std::string& wrong : offer.wrongEffects)
            ADD_FAILURE() << "incident " << offer.id << " choice " << offer.choice << ": " << wrong;
    }
    EXPECT_GT(checked, 0) << "no effect of an answered incident could be checked";
}

TEST_F(LifeSeasonTest, SponsorshipOffersArriveAndDealsEndWithNews)
{
    ASSERT_TRUE(season.reachedEnd);
    ASSERT_FALSE(season.sponsorOffers.empty());
    for (const TOffer& offer : season.sponsorOffers)
        for (const std::string& wrong : offer.wrongEffects) ADD_FAILURE() << "sponsorship offer: " << wrong;
    // Deals of one to three years taken this season still run; the one held at the start has ended.
    EXPECT_GE(TSponsor::CountSponsors(), 1);
    // The deal held at the start is over: gone, or a new deal of that kind taken since, still running.
    const std::string expiring = std::to_string(kExpiringType);
    EXPECT_TRUE(Int("SELECT amount FROM sponsor WHERE id = " + expiring) == 0 ||
                Int("SELECT exp_year * 10000 + exp_month * 100 + exp_day FROM sponsor WHERE id = " + expiring) >
                    gGameDate.Year * 10000 + gGameDate.Month * 100 + gGameDate.Day);
    const std::string name = TSponsor::GetSponsorTypeString(kExpiringType);
    EXPECT_EQ(NewsCount("Your " + name + " sponsorship deal has come to an end.", season.expiryDay), 1);
    EXPECT_GT(TSponsor::GetSponsorshipTotal(), 0);
}

TEST_F(LifeSeasonTest, AchievementsAreAwardedWhenEarned)
{
    ASSERT_TRUE(season.reachedEnd);
    ASSERT_GT(season.firstDealDay, 0);
    const auto awarded = [](int id) {
        return Int("SELECT awarded FROM achievements WHERE id = " + std::to_string(id));
    };
    EXPECT_EQ(awarded(kNewDealAchievement), season.firstDealDay);
    // All eleven deals at once is earned only with the last of them.
    if (awarded(kAllDealsAchievement) > 0) {
        EXPECT_GE(season.sponsorOffers.size(), 10u);
        EXPECT_EQ(NewsCount("Hold all eleven sponsorship deals", awarded(kAllDealsAchievement)), 1);
    }
    const int goals = Int("SELECT goals FROM personstatscareer WHERE id = " + Me());
    if (goals > 0) EXPECT_GT(awarded(kFirstGoalAchievement), 0);
    else EXPECT_EQ(awarded(kFirstGoalAchievement), 0);
    EXPECT_EQ(NewsCount("Sign a sponsorship deal", season.firstDealDay), 1);
}

TEST_F(LifeSeasonTest, ChampionsAndCupWinnersAreAnnounced)
{
    ASSERT_TRUE(season.reachedEnd);
    int leagues = 0;
    for (const auto& comp : gCompetitionList) {
        if (comp->m_Simulate != 1 || comp->m_Level != 0) continue;
        const std::string n = std::to_string(comp->m_Id);
        if (Int("SELECT count() FROM sqlite_master WHERE name = 'fixtures" + n + "'") == 0) continue;
        const std::string fixtures = "fixtures" + n;
        if (Int("SELECT count() FROM " + fixtures + " WHERE result = 0") > 0 ||
            Int("SELECT count() FROM " + fixtures + " WHERE result = 1") == 0)
            continue;
        if (comp->m_CompetitionType == 0 && comp->m_Locale == 0) {
            ++leagues;
            EXPECT_EQ(NewsCount(" are the " + comp->m_Name + " champions, ahead of "), 1) << comp->m_Name;
        } else if (comp->m_CompetitionType == 1 &&
                   Int("SELECT count() FROM " + fixtures + " WHERE hometeam < 0 OR awayteam < 0") == 0 &&
                   Int("SELECT count() FROM promotionplaces p JOIN competition c ON c.id = p.promotiontoid WHERE "
                       "p.parentid = " + n + " AND c.locale = " + std::to_string(comp->m_Locale)) == 0) {
            // A knockout played to its final: no round left to fill, none of its own locale after it.
            EXPECT_EQ(NewsCount(" have won the " + comp->m_Name + "."), 1) << comp->m_Name;
        }
    }
    EXPECT_GT(leagues, 0);
}

TEST_F(LifeSeasonTest, TheNewspaperPrintsTheReportOfEachOfHisMatches)
{
    ASSERT_TRUE(season.reachedEnd);
    ASSERT_GE(season.writeUps.size(), 10u);
    int goalsReported = 0;
    for (const TWriteUp& w : season.writeUps) {
        EXPECT_EQ(w.fileFault, "");
        ASSERT_FALSE(w.headline.empty());
        ASSERT_FALSE(w.rows.empty());
        // The paragraph as read: rows joined, the justifying blanks closed up.
        std::string text = w.headline;
        for (const std::string& row : w.rows) text += " " + row;
        text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                   text.end());
        EXPECT_EQ(text.find('$'), std::string::npos) << text;
        EXPECT_EQ(text.find("CMESSAGE"), std::string::npos) << text;
        EXPECT_EQ(text.find("Report_"), std::string::npos) << text;
        EXPECT_EQ(w.headline, ToUpper(w.headline));
        // A winner is named; a draw's lines may speak of both sides without naming them.
        const bool homeWon = w.pens1 != w.pens2 ? w.pens1 > w.pens2 : w.score1 > w.score2;
        const bool awayWon = w.pens1 != w.pens2 ? w.pens2 > w.pens1 : w.score2 > w.score1;
        if (homeWon || awayWon) {
            EXPECT_NE(ToUpper(text).find(ToUpper(homeWon ? w.home : w.away)), std::string::npos) << text;
        }
        // Every goal has its event, and each scorer is named.
        EXPECT_LE(w.goalEvents, w.score1 + w.score2);
        for (const std::string& scorer : w.scorers)
            EXPECT_NE(text.find(scorer), std::string::npos) << w.home << " " << w.score1 << "-" << w.score2 << " " << w.away << ": " << text;
        goalsReported += w.goalEvents;
    }
    EXPECT_GT(goalsReported, 0);
    // The last write-up, as the newspaper prints it.
    const TWriteUp& last = season.writeUps.back();
    std::string page = last.home + " " + std::to_string(last.score1) + "-" + std::to_string(last.score2) + " " +
                       last.away + "\n" + last.headline;
    for (const std::string& row : last.rows) page += "\n" + row;
    std::printf("%s\n", page.c_str());
    // Read once: the page deleted the file.
    EXPECT_FALSE(FileExists(TMatchReport::ReportPath()));
}

TEST_F(LifeSeasonTest, ItemsAreBoughtFromHisCashAndCounted)
{
    ASSERT_TRUE(season.reachedEnd);
    const int owned = TShopItem::CountItemsOwned(CSHOPITEM_VEHICLE);
    TShopItem::SelectShopItems(CSHOPITEM_VEHICLE);
    ASSERT_GE(gShopItemList.size(), 2u);
    const int price = gShopItemList[1].m_Value;
    ChangeCash(2 * price - GetCash(), 0);
    ASSERT_EQ(GetCash(), 2 * price);
    EXPECT_EQ(TShopItem::BuySelectedItem(1), 1);
    EXPECT_EQ(TShopItem::BuySelectedItem(1), 1);
    EXPECT_EQ(GetCash(), 0);
    // Nothing left to pay with: refused, nothing changes.
    EXPECT_EQ(TShopItem::BuySelectedItem(1), 0);
    EXPECT_EQ(TShopItem::BuySelectedItem(99), 0);
    EXPECT_EQ(TShopItem::CountItemsOwned(CSHOPITEM_VEHICLE), owned + 2);
    const int id = std::stoi(gShopItemIdList[1]);
    EXPECT_EQ(Int("SELECT owned FROM shopitems WHERE id = " + std::to_string(id)), gShopItemList[1].m_Owned);
    EXPECT_EQ(TShopItem::IsOwned(id), 1);
}

TEST_F(LifeSeasonTest, AmountsShowInTheChosenCurrency)
{
    ASSERT_TRUE(season.reachedEnd);
    const int total = TSponsor::GetSponsorshipTotal();
    ASSERT_GT(total, 0);
    const TCurrency* euro = TCurrency::GetCurrency("EUR");
    ASSERT_NE(euro, nullptr);
    ASSERT_EQ(euro->m_sName, "EUR");
    const int converted = static_cast<int>(static_cast<float>(total) * euro->m_fExchangeRate);
    std::string digits = std::to_string(converted);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    EXPECT_EQ(TCurrency::GetString("EUR", static_cast<float>(total)), euro->m_sSymbol + digits);
    EXPECT_NE(TCurrency::GetString("EUR", static_cast<float>(total)), TCurrency::GetString("GBP", static_cast<float>(total)));
}

TEST_F(LifeSeasonTest, EveryDayTheLifestyleWearsThePrivateRelationships)
{
    ASSERT_TRUE(season.reachedEnd);
    ASSERT_GT(season.endDay - season.startDay, 250);
    // Each row's value as the days went, and the days on which the wear of the lifestyle took from it.
    std::map<int, float> value = {{5, -1}, {6, -1}, {8, -1}};
    std::map<int, int> wornDays;
    std::map<int, int> dueDays;
    std::map<int, bool> wornToday;
    std::map<int, float> atDayStart;
    size_t next = 0;
    const auto& changes = season.relationChanges;
    // The rows start unknown: the first change of each tells its value.
    for (const auto& c : changes)
        if (value.count(c.id) && value[c.id] < 0) value[c.id] = c.before;
    for (int day = season.startDay + 1; day <= season.endDay; ++day) {
        for (auto& [row, v] : value) {
            atDayStart[row] = v;
            wornToday[row] = false;
        }
        for (; next < changes.size() && changes[next].day <= day; ++next) {
            const auto& c = changes[next];
            if (!value.count(c.id)) continue;
            const float loss = c.before - c.after;
            const float scale = c.id == 8 ? 0.5f : 1.0f;
            for (float rate : {0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f})
                if (std::abs(loss - rate * scale) < 0.001f || (c.after == 0 && c.before > 0 && c.before <= rate * scale + 1))
                    wornToday[c.id] = true;
            value[c.id] = c.after;
        }
        for (auto& [row, v] : value) {
            if (atDayStart[row] <= 0) continue;
            ++dueDays[row];
            if (wornToday[row]) ++wornDays[row];
        }
    }
    for (int row : {5, 6, 8}) {
        EXPECT_GT(dueDays[row], 0) << row;
        EXPECT_EQ(wornDays[row], dueDays[row]) << "row " << row;
    }
}

TEST_F(LifeSeasonTest, RelationshipsMoveOnlyByTheirOneRoad)
{
    ASSERT_TRUE(season.reachedEnd);
    ASSERT_FALSE(season.relationChanges.empty());
    for (const auto& c : season.relationChanges) {
        // Within 0..100, and never a sliver below 1 left standing.
        EXPECT_GE(c.after, 0.0f) << c.id;
        EXPECT_LE(c.after, 100.0f) << c.id;
        EXPECT_FALSE(c.after > 0 && c.after < 1) << "row " << c.id << " day " << c.day;
        // An absent partner is started only by a change of 50 or more; the children only with a child.
        if (c.id == 7 && c.before <= 0) {
            EXPECT_GE(c.after, 50.0f) << c.day;
        }
    }
    // The incidents' effects on relationships, with the clash scaling and the gates, were checked exactly
    // (the wrong ones fail the incidents' test).
    int relationsChecked = 0;
    for (const TOffer& offer : season.incidents) relationsChecked += offer.relationsChecked;
    EXPECT_GT(relationsChecked, 0);
}

TEST_F(LifeSeasonTest, AtTheSeasonsEndTheBossTheSponsorsAndThePartnerAnswerAsTheirRulesSay)
{
    ASSERT_TRUE(season.reachedEnd);
    const TSeason::TAfter& after = season.after;
    // The club screen's rest request, scaled by his clash with the boss.
    EXPECT_NEAR(after.bossAfter, std::max(0.0f, after.bossBefore + Scaled(-5, after.bossClash, 66, 33)), 0.01f);
    EXPECT_EQ(after.listedAfterEnding, 1);
    EXPECT_EQ(std::count(after.messages.begin(), after.messages.end(), "CMESSAGE_RELATIONEND_BOSS"), 1);
    if (after.sponsorsBefore > 0) {
        EXPECT_EQ(after.sponsorsAfter, after.sponsorsBefore - 1);
        EXPECT_FLOAT_EQ(after.sponsorsRelation, 10.0f);
        EXPECT_EQ(std::count(after.messages.begin(), after.messages.end(), "CMESSAGE_RELATIONEND_SPONSORS"), 1);
    }
    EXPECT_FLOAT_EQ(after.partnerAfter, 0.0f);
    EXPECT_EQ(std::count(after.messages.begin(), after.messages.end(), "CMESSAGE_RELATIONEND_GIRLFRIEND"), 1);
    EXPECT_EQ(std::count(after.messages.begin(), after.messages.end(), "CMESSAGETIP_RELATIONLOW_FAMILY"), 1);
    if (after.friendsAchievementBefore == 0) {
        EXPECT_EQ(after.friendsAchievement, season.endDay);
        EXPECT_GE(after.friendsAchievementNews, 1);
    }
    // The career was put back.
    EXPECT_EQ(Int("SELECT transferlisted FROM personcontract WHERE id = " + Me()), after.listedBefore);
}

TEST_F(LifeSeasonTest, EachFridayTheWeeksNetReachesCashWithTheShirtsSold)
{
    ASSERT_TRUE(season.reachedEnd);
    const int fridays = DaysOfTheSeason(5);
    ASSERT_GT(fridays, 40);
    ASSERT_EQ(Int("SELECT count() FROM weeks WHERE kind = 'finances'"), fridays);
    ASSERT_EQ(Int("SELECT count(DISTINCT date) FROM weeks WHERE kind = 'finances'"), fridays);
    int weeksWithShirts = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT c.* FROM weeks w JOIN cashlog c ON c.rowid = w.logrow "
                                          "WHERE w.kind = 'finances' ORDER BY w.date");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const auto v = [&](const char* column) { return static_cast<double>(gDB.PFloat(stmt, column)); };
        const double wage = v("wage");
        const double shirts = v("shirts");
        const double partnerFactor = v("partner") > 0 ? 2 : 1;
        double net = wage + std::trunc(v("sponsorship") / 52) + 5 * shirts - std::trunc(wage / 20) * partnerFactor -
                     std::trunc(v("property") / 200) - std::trunc(v("vehicles") / 100) - v("stable") * 1000 -
                     v("children") * std::trunc(wage / 20);
        if (net > 0) {
            const double unit = net / 100;
            net -= unit * v("family") + unit * v("friends") + unit * v("lifestyle") + unit * v("charity");
            if (v("partner") > 0) net -= unit * v("girlfriend");
        }
        EXPECT_EQ(v("newcash"), std::max(0.0, v("oldcash") + std::trunc(net)));
        EXPECT_GE(shirts, 0);
        EXPECT_LE(shirts, 100000);
        if (wage <= 100) {
            EXPECT_EQ(shirts, 0);
        }
        weeksWithShirts += shirts > 0;
    }
    gDB.FinalizeQuery(stmt);
    EXPECT_GT(weeksWithShirts, fridays / 2);
    // One finance news item at a time: each week's replaced the last.
    EXPECT_EQ(season.mostFinanceNews, 1);
    int financeNews = 0;
    for (const auto& item : season.news)
        financeNews += item.day > season.startDay && item.content == GetLocaleText("CNEWS_FINANCESUPDATED");
    EXPECT_EQ(financeNews, fridays);
}

TEST_F(LifeSeasonTest, EachMondayHisFreeTimeIsResetLessFiveForEveryDeal)
{
    ASSERT_TRUE(season.reachedEnd);
    const int mondays = DaysOfTheSeason(1);
    ASSERT_EQ(Int("SELECT count(DISTINCT date) FROM weeks WHERE kind = 'freetime'"), mondays);
    std::set<int> dealCounts;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT f.freetime, f.deals FROM weeks w JOIN freelog f ON f.rowid = w.logrow "
                                          "WHERE w.kind = 'freetime'");
    int checked = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        EXPECT_FLOAT_EQ(gDB.PFloat(stmt, "freetime"), 100.0f - 5.0f * static_cast<float>(gDB.PInt(stmt, "deals")));
        dealCounts.insert(gDB.PInt(stmt, "deals"));
        ++checked;
    }
    gDB.FinalizeQuery(stmt);
    EXPECT_EQ(checked, mondays);
    // Deals came and went over the season, so the reset was not the same every week.
    EXPECT_GT(dealCounts.size(), 1u);
    EXPECT_EQ(season.mostFreeTimeNews, 1);
}

} // namespace
