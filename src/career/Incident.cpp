// Incidents: the life events of the user's career, read from the language's incident files, chosen on the
// days they may happen, shown on the incident screen and applied when he picks one of their choices.
#include "career/Incident.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <string_view>

#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "base/XmlDocument.h"
#include "career/ContractOffer.h"
#include "career/Currency.h"
#include "career/ShopItem.h"
#include "career/Sponsor.h"
#include "data/DateTime.h"
#include "data/ListSort.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/Gadget.h"
#include "gui/Label.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/IncidentScreen.h"
#include "screens/Relations.h"
#include "shell/Cash.h"
#include "shell/MessageTokens.h"
#include "shell/MoneyHelpers.h"
#include "shell/ScreenSwitching.h"

// Loads incidents from XML, picks one that fits the player's present state, shows it and writes
// the effects of his choice to the database. SetUpIncidents fills the two lists, and
// CheckForIncident then tries a sponsor offer built in code before it lets ChooseIncident shuffle
// the lists and take the first incident that qualifies. The one shown is kept in gCurrentIncident,
// and MakeChoice draws an outcome and applies its effects in turn. The incidents table remembers
// by id on which day each was shown. Ids follow load order, so adding or reordering incident files
// during a career ties those days to other incidents.
std::vector<TIncidentPtr> gIncidentList;
std::vector<TIncidentPtr> gGirlfriendIncidentList;
TIncidentPtr gCurrentIncident;
int gIncidentSortMode = 0;
int gOutcomeSortMode = 0;

namespace {

// Both Compare methods answer 0 in any other mode, so the matching global has to be set to this
// before a list is sorted.
constexpr int kSortByRandNo = 5;
// An incident shown waits this many days before it may come again; any one holds the next back for ten.
constexpr int kRepeatWaitDays = 90;
// The test is strictly greater, so an incident on day 100 blocks days 101 to 109 and the next may
// come on day 110.
constexpr int kNextIncidentWaitDays = 9;

// The possessions incidents name, with their shop item ids. Item 6 has no name of its own.
constexpr std::array<std::pair<std::string_view, int>, 17> kShopItemNames = {{
    {"rollerskates", 1}, {"skateboard", 2}, {"bike", 3}, {"surfboard", 4}, {"hangglider", 5}, {"jetski", 7},
    {"motorbike", 8}, {"powermotorbike", 10}, {"sailingboat", 12}, {"supermotorbike", 13}, {"helicopter", 16},
    {"lightaircraft", 17}, {"yacht", 18}, {"superhelicopter", 19}, {"tank", 20}, {"superyacht", 21}, {"jet", 22},
}};

// Returns 0 for a name that is no possession. No item in the table has id 0, so callers can use
// the result directly as a condition.
int ShopItemOfName(std::string_view name)
{
    for (const auto& [itemName, id] : kShopItemNames)
        if (itemName == name) return id;
    return 0;
}

// The relationship rows the named requirements and effects read and change.
int RelationshipOfRequirement(std::string_view type)
{
    static constexpr std::array<std::pair<std::string_view, int>, 8> kRows = {{
        {"boss", 1}, {"team", 2}, {"fans", 3}, {"sponsors", 4}, {"media", 8}, {"family", 5}, {"friends", 6},
        {"girlfriend", 7},
    }};
    for (const auto& [name, row] : kRows)
        if (name == type) return row;
    return 0;
}

int RelationshipOfEffect(std::string_view type)
{
    // This row can be changed by an effect but has no requirement name, which is why it is kept
    // out of the shared table.
    if (type == "boss_int") return 9;
    return RelationshipOfRequirement(type);
}

// "sponsortype<n>" and, with suffix "_length", "sponsortype<n>_length": n in 1..11, else 0.
int SponsorTypeOf(std::string_view type, std::string_view suffix)
{
    // Worked example: "sponsortype7_length" with suffix "_length" has 19 characters, less 11 for
    // the prefix and 7 for the suffix, which leaves the one digit "7". With an empty suffix the
    // rest would be "7_length", too long for a number, so the two forms are not mistaken for each
    // other.
    constexpr std::string_view prefix = "sponsortype";
    if (type.size() <= prefix.size() + suffix.size() || type.substr(0, prefix.size()) != prefix) return 0;
    if (type.substr(type.size() - suffix.size()) != suffix) return 0;
    const std::string_view digits = type.substr(prefix.size(), type.size() - prefix.size() - suffix.size());
    // At most two digits and no leading zero, so "sponsortype07" is refused here, while
    // "sponsortype12" passes and fails the range test at the end.
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
    int n = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 11 ? n : 0;
}

float Relationship(int row) { return GetDbFloat("relationship", "relations", row); }

std::string Id(int id) { return std::to_string(id); }

// ---- the incident files ----

// An optional sign and the leading digits; 0 when there are none.
int WholeNumber(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    long long value = 0;
    // Capping at INT_MAX on every digit keeps the running value from overflowing however long the
    // number is, and lets the final cast fit an int.
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos)
        value = std::min<long long>(value * 10 + (text[pos] - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

// A limit that reads as 0 counts as not given, because RequirementHolds tests only limits above 0.
// To ask for zero of something a file has to say lessthan 1, not equals 0.
TIncidentRequirement ReadRequirement(xmlNodePtr node)
{
    TIncidentRequirement requirement;
    requirement.m_Type = Attribute(node, "type");
    requirement.m_GreaterThan = WholeNumber(Attribute(node, "greaterthan"));
    requirement.m_GreaterThanOrEquals = WholeNumber(Attribute(node, "greaterthanorequals"));
    requirement.m_LessThan = WholeNumber(Attribute(node, "lessthan"));
    requirement.m_Equals = WholeNumber(Attribute(node, "equals"));
    requirement.m_Content = ElementText(node);
    return requirement;
}

TIncidentOutcome ReadOutcome(xmlNodePtr node)
{
    TIncidentOutcome outcome;
    outcome.m_RandNo = Rand(1, 1000);
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (IsElement(child, "outcome_text")) {
            outcome.m_OutCome = ElementText(child);
        } else if (IsElement(child, "effect")) {
            // Effects keep their order in the file, and MakeChoice applies them in that order.
            outcome.m_EffectList.push_back({Attribute(child, "type"), WholeNumber(ElementText(child))});
        }
    }
    return outcome;
}

TIncidentChoice ReadChoice(xmlNodePtr node)
{
    TIncidentChoice choice;
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (IsElement(child, "choice_text")) choice.m_Description = ElementText(child);
        else if (IsElement(child, "outcome")) choice.m_OutComeList.push_back(ReadOutcome(child));
    }
    return choice;
}

// The folder name must be one of the game's own languages: it becomes part of a path.
bool IsKnownLanguage(const std::string& code)
{
    // Separators and ".." are refused before the list is consulted, so such a name fails even if a
    // language folder were to carry it.
    if (code.empty() || code.find_first_of("/\\") != std::string::npos || code.find("..") != std::string::npos)
        return false;
    const std::vector<std::string> codes = GetLanguageCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// ---- requirements ----

// His ratings and caps, read from his statistics rows.
float MyRating(int kind)
{
    // Kind 0 is the club average, 1 the international average and any other value the caps. A
    // blank person with only the id set is enough, as the figures come from the database.
    TPerson me;
    me.m_Id = gMyPersonId;
    if (kind == 0) return me.GetAverageRatingClub();
    if (kind == 1) return me.GetAverageRatingInternational();
    return static_cast<float>(me.GetInternationalCaps());
}

// Gives the place as a share of the table on a scale up to 10, where lower is better: 5th of 20 is
// 10 * 5 / 20 = 2.5, and last place is 10. Without a division, with an empty table or with the
// club not in it the value is 0.
float LeaguePositionValue()
{
    const int division = GetDbInt("division", "club", gMyClubId);
    if (division <= 0) return 0.0f;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT clubid FROM league" + Id(division) +
                                          " ORDER BY points DESC, for - against DESC, for DESC, won DESC, drawn DESC");
    int rows = 0;
    int place = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        ++rows;
        // The loop goes on after the club is found, because the full number of rows is needed for
        // the division.
        if (place == 0 && gDB.PInt(stmt, "clubid") == gMyClubId) place = rows;
    }
    gDB.FinalizeQuery(stmt);
    if (rows == 0) return 0.0f;
    return 10.0f * static_cast<float>(place) / static_cast<float>(rows);
}

float ContractMonthsLeft()
{
    // In the first season the contract dates are not looked at. The 99 makes a requirement such as
    // lessthan 6 fail for that whole year.
    if (gGameDate.Year == gStartYear) return 99.0f;
    TDateTime end;
    end.Set_DateSerial(GetDbInt("contractendyear", "person", gMyPersonId),
                       GetDbInt("contractendmonth", "person", gMyPersonId),
                       GetDbInt("contractendday", "person", gMyPersonId));
    return static_cast<float>(std::abs(TDateTime::Diff("M", gGameDate, end)));
}

// The league counters by requirement name.
const char* LeagueColumnOf(std::string_view type)
{
    static constexpr std::array<std::pair<std::string_view, const char*>, 10> kColumns = {{
        {"yellowcards", "yellows"}, {"redcards", "reds"}, {"substitutions", "sub"}, {"goals", "goals"},
        {"hattricks", "hattricks"}, {"tackles", "tackles"}, {"passes", "passes"}, {"shots", "shots"},
        {"assists", "assists"}, {"motm", "motm"},
    }};
    for (const auto& [name, column] : kColumns)
        if (name == type) return column;
    return nullptr;
}

// These personhealth columns are compared as whole numbers, while freetime and energy are read as
// floats in RequirementValue.
const char* WholeHealthColumnOf(std::string_view type)
{
    static constexpr std::array<std::pair<std::string_view, const char*>, 5> kColumns = {{
        {"confidence", "confidence"}, {"injurydays", "injurylength"}, {"alcohol", "alcohol"},
        {"gambling", "gambling"}, {"drugs", "drugs"},
    }};
    for (const auto& [name, column] : kColumns)
        if (name == type) return column;
    return nullptr;
}

// Turns a requirement's type into the one number its limits are compared with. The first matching
// name wins, and an unknown type gives 0: with lessthan 5 it then passes, with equals 5 it fails.
float RequirementValue(const std::string& type)
{
    const int me = gMyPersonId;
    if (type == "vehicle") {
        // One of these four is enough. None of them has an entry in kShopItemNames, so a file can
        // ask for them only together, as "vehicle".
        for (int id : {9, 11, 14, 15})
            if (TShopItem::IsOwned(id)) return 1.0f;
        return 0.0f;
    }
    // Owning is 1 and not owning is 0, so equals 1 asks for the item and lessthan 1 asks that he
    // does not have it.
    if (const int item = ShopItemOfName(type)) return TShopItem::IsOwned(item) ? 1.0f : 0.0f;
    if (type == "cash") return static_cast<float>(GetCash());
    if (type == "freetime") return GetDbFloat("freetime", "personhealth", me);
    if (const int row = RelationshipOfRequirement(type)) return Relationship(row);
    // The row id in the sponsor table is the sponsor type itself, and an amount above 0 means a
    // deal of that type is running.
    if (const int sponsorType = SponsorTypeOf(type, "")) return static_cast<float>(GetDbInt("amount", "sponsor", sponsorType));
    if (type == "leagueposition") return LeaguePositionValue();
    if (type == "averagematchrating") return MyRating(0);
    if (type == "international_caps") return MyRating(2);
    if (type == "international_averagematchrating") return MyRating(1);
    if (type == "energy") return GetDbFloat("energy", "personhealth", me);
    if (type == "stamina") return GetDbFloat("staminaF", "person", me);
    if (type == "transferlisted") {
        const int listed = GetDbInt("transferlisted", "personcontract", me);
        WriteLog(Id(me) + " transferlisted = " + Id(listed));
        return static_cast<float>(listed);
    }
    if (type == "contract_monthsleft") return ContractMonthsLeft();
    if (const char* column = WholeHealthColumnOf(type)) return static_cast<float>(GetDbInt(column, "personhealth", me));
    if (const char* column = LeagueColumnOf(type)) return static_cast<float>(GetDbInt(column, "personstatsleague", me));
    if (type == "wage") return static_cast<float>(GetDbInt("wage", "personcontract", me));
    return 0.0f;
}

// Every limit given has to hold together, and some types carry an extra condition after that. The
// girlfriend and sponsors values come from the caller, which reads them once for the whole search.
bool RequirementHolds(const TIncidentRequirement& requirement, float girlfriend, float sponsors)
{
    WriteLog("Incident requirement: " + requirement.m_Type + " LessThan: " + Id(requirement.m_LessThan) +
             " m_GreaterThan: " + Id(requirement.m_GreaterThan) + " m_Equals: " + Id(requirement.m_Equals));
    const std::string& type = requirement.m_Type;
    const float value = RequirementValue(type);
    if (requirement.m_LessThan > 0 && !(value < static_cast<float>(requirement.m_LessThan))) return false;
    if (requirement.m_GreaterThan > 0 && value < static_cast<float>(requirement.m_GreaterThan)) return false;
    if (requirement.m_GreaterThanOrEquals > 0 && value < static_cast<float>(requirement.m_GreaterThanOrEquals))
        return false;
    if (requirement.m_Equals > 0 && value != static_cast<float>(requirement.m_Equals)) return false;
    // An item requirement is also left to chance and passes one time in three, whatever its limits
    // say.
    if (type == "item" && Rand(1, 3) != 1) return false;
    // Without this, girlfriend with lessthan 20 would also hold at 0, when there is no girlfriend.
    // The sponsors test below does the same for sponsors.
    if (type == "girlfriend" && girlfriend < 1.0f) return false;
    if (type == "sponsors" && sponsors < 1.0f) return false;
    // An average over fewer than five started matches is not accepted as a rating; the
    // international one below needs five international starts.
    if (type == "averagematchrating" && GetDbInt("started", "personstatsleague", gMyPersonId) < 5) return false;
    if (type == "international_averagematchrating" &&
        GetDbInt("started", "personstatsinternational", gMyPersonId) < 5)
        return false;
    return true;
}

// A running day number, so waiting times can be worked out by plain subtraction across months and
// years.
int TodayJulian() { return TDateTime::Conv_Date2Julian(gGameDate); }

// ---- the incident screen ----

void SetGadgetText(const std::string& path, const std::string& text)
{
    // The path may lead to a label or a button. With any other gadget, or none at that path,
    // neither cast succeeds and nothing happens.
    const vex_TGadgetPtr gadget = GetGadgetByPath(path);
    if (const auto label = std::dynamic_pointer_cast<vex_TLabel>(gadget)) label->SetText(text);
    else if (const auto button = std::dynamic_pointer_cast<vex_TButton>(gadget)) button->SetText(text);
}

void ShowGadget(const std::string& path, bool show)
{
    if (vex_TGadgetPtr gadget = GetGadgetByPath(path)) show ? gadget->Show() : gadget->Hide();
}

const char* const kDescriptionLabel = "pan_incident/lbl_description";
const char* const kContinueButton = "navpanelincident/btn_IncidentPlay";

std::string OptionButton(int i) { return "pan_incident/btn_option" + Id(i); }

std::string WithDebugTag(const std::string& text, const TIncident& incident)
{
    if (!gDebug) return text;
    return text + " (" + incident.m_Type + ":" + Id(incident.m_Id) + ")";
}

// ---- choices and effects ----

// The outcome of a new girlfriend's first choice: the last of the qualifying ones, each of the 2nd to 10th
// qualifying one time in two when her test holds.
size_t GirlfriendOutcome(const TIncidentChoice& choice)
{
    const int me = gMyPersonId;
    const auto health = [me](const char* column) { return GetDbFloat(column, "personhealth", me); };
    size_t picked = 0;
    // There are tests for outcomes 2 to 10 only, so later outcomes in the file are never drawn
    // here. Outcome 1 has no test and remains the answer when no other one holds.
    const size_t last = std::min<size_t>(choice.m_OutComeList.size(), 10);
    for (size_t index = 1; index < last; ++index) {
        // The coin is tossed first, so half the time an outcome is passed over without its test
        // being made.
        if (Rand(1, 2) != 1) continue;
        bool holds = false;
        switch (index + 1) {
        // Many limits are drawn afresh, which makes a higher value more likely to pass rather than
        // certain: gambling at 76 holds for draws of 50 to 75 and fails from 76 up.
        case 2: holds = health("gambling") > static_cast<float>(Rand(50, 100)); break;
        case 3: holds = health("alcohol") > 80.0f; break;
        case 4: holds = health("drugs") > static_cast<float>(Rand(20, 100)); break;
        case 5: holds = health("confidence") < static_cast<float>(Rand(30, 60)); break;
        case 6: holds = Relationship(8) > static_cast<float>(Rand(60, 90)); break;
        case 7: holds = Relationship(8) < static_cast<float>(Rand(10, 40)); break;
        case 8: holds = Relationship(11) < static_cast<float>(Rand(0, 80)); break;
        case 9: holds = Relationship(6) < static_cast<float>(Rand(50, 80)); break;
        case 10: holds = TShopItem::CountItemsOwned(CSHOPITEM_PROPERTY) < 1; break;
        }
        // No break here: if outcomes 3 and 6 both hold, 6 is the one returned, as index 5.
        if (holds) picked = index;
    }
    return picked;
}

void AddToFloat(const char* table, const char* column, int amount, float low, float high)
{
    // The getters take the column before the table and the setters the table before the column;
    // both are plain text, so a swap would still compile.
    float value = GetDbFloat(column, table, gMyPersonId) + static_cast<float>(amount);
    // The sum is held within the limits before it is stored: alcohol at 95 with an effect of 10
    // becomes 100, not 105.
    ClampFloat(value, low, high);
    SetDbFloat(table, column, value, gMyPersonId);
}

void AddToInt(const char* table, const char* column, int amount)
{
    // No limits are applied here, unlike in AddToFloat, so a negative amount shortens the stored
    // value by exactly that much.
    SetDbInt(table, column, GetDbInt(column, table, gMyPersonId) + amount, gMyPersonId);
}

// Runs one effect; true when it opened the newspaper.
bool ApplyEffect(const TIncidentEffect& effect, const TIncidentOutcome& outcome)
{
    // The first branch that knows the type handles it, and an unknown type changes nothing and
    // returns false. Some effects add to the stored value while others, such as transferlisted and
    // the sponsor ones, replace it.
    const std::string& type = effect.m_Type;
    const int v = effect.m_Effect;
    if (const int row = RelationshipOfEffect(type)) {
        UpdateRelationship(row, static_cast<float>(v), 0, 0);
    } else if (const int item = ShopItemOfName(type)) {
        TShopItem::ReduceOwned(item, v);
    } else if (type == "cash") {
        ChangeCash(v, 0);
    } else if (type == "freetime" || type == "alcohol" || type == "gambling" || type == "drugs" || type == "energy") {
        // These effect names are also the column names in personhealth, so the type is passed
        // straight on. Stamina needs its own branch because it is kept in person under staminaF.
        AddToFloat("personhealth", type.c_str(), v, 0.0f, 100.0f);
    } else if (type == "stamina") {
        AddToFloat("person", "staminaF", v, 0.0f, 100.0f);
    } else if (type == "transferlisted") {
        SetDbInt("personcontract", "transferlisted", v, gMyPersonId);
    } else if (type == "renewcontract") {
        // The offer may come back null and is stored only when there is one; the contract button
        // is checked in both cases.
        if (auto offer = TContractOffer::CreateContractOffer(gMyPersonId, gMyClubId, 0)) offer->InsertOfferIntoDb();
        TContractOffer::CheckContractButton();
    } else if (type == "injurydays") {
        SetDbFloat("personhealth", "injurylength", GetDbFloat("injurylength", "personhealth", gMyPersonId) + v,
                   gMyPersonId);
    } else if (type == "banleague") {
        AddToInt("personstatsleague", "currentban", v);
    } else if (type == "bancontinent") {
        AddToInt("personstatscontinent", "currentban", v);
    } else if (type == "baninternational") {
        AddToInt("personstatsinternational", "currentban", v);
    } else if (type == "newsheadline") {
        // The headline is the outcome's own text and the effect's number is not used. Returning
        // true tells MakeChoice not to set up the incident screen afterwards.
        ToggleNewspaperScreen(outcome.m_OutCome);
        return true;
    } else if (type == "ego" || type == "flamboyance" || type == "intelligence") {
        int value = GetDbInt(type, "person", gMyPersonId) + v;
        // These traits stay between 1 and 100, so even a large negative effect leaves at least 1.
        ClampInt(value, 1, 100);
        SetDbInt("person", type, value, gMyPersonId);
    } else if (type == "confidence") {
        ChangeConfidence(v);
    } else if (const int sponsorType = SponsorTypeOf(type, "")) {
        TSponsor::NewSponsorRelation();
        // The new yearly amount replaces the old one. As long as it is above 0,
        // CheckForSponsorshipIncident makes no further offer of this type.
        SetDbInt("sponsor", "amount", v, sponsorType);
        TSponsor::CheckAchievementSponsors();
    } else if (const int lengthType = SponsorTypeOf(type, "_length")) {
        // The deal ends on today's day and month, v years on: signed on 5 March 2009 for 2 years,
        // it is stored as ending on 5 March 2011.
        SetDbInt("sponsor", "exp_year", gGameDate.Year + v, lengthType);
        SetDbInt("sponsor", "exp_month", gGameDate.Month, lengthType);
        SetDbInt("sponsor", "exp_day", gGameDate.Day, lengthType);
    }
    return false;
}

} // namespace

// ---- TIncidentOutcome, TIncidentChoice ----

int TIncidentOutcome::Compare(const TIncidentOutcome& other) const
{
    if (&other == this || gOutcomeSortMode != kSortByRandNo) return 0;
    // Answers 1 when the other outcome drew the smaller number, which sorts the outcomes in
    // ascending order of their random numbers.
    return other.m_RandNo < m_RandNo ? 1 : -1;
}

int TIncidentChoice::RandomizeOutcomes()
{
    // New numbers are drawn at each choice, so an incident that comes back later can end
    // differently.
    for (TIncidentOutcome& outcome : m_OutComeList) outcome.m_RandNo = Rand(1, 1000);
    return 0;
}

// ---- TIncident ----

int TIncident::SetUpIncidentDatabase()
{
    WriteLog("SetUpIncidentDatabase");
    gDB.Query("BEGIN;");
    gDB.Query("DROP TABLE incidents");
    // The table starts empty and has rows only for incidents already shown; DisplayIncident adds
    // each one on its first showing.
    gDB.Query("CREATE TABLE incidents (id INTEGER UNIQUE NOT NULL PRIMARY KEY, lastoccurred INTEGER)");
    gDB.Query("COMMIT;");
    return 0;
}

int TIncident::SetUpIncidents()
{
    WriteLog("SetUpIncidents");
    // Both lists have to be empty before the files are read, because ids are counted from their
    // sizes and would otherwise not start at 1 again.
    gIncidentList.clear();
    gGirlfriendIncidentList.clear();
    gCurrentIncident = nullptr;
    // An unknown language or a missing folder leaves both lists empty, so from then on only
    // sponsor offers can come up.
    if (!IsKnownLanguage(gLanguage)) {
        WriteLog("Incidents: language not in the language list: " + gLanguage, LOG_ERROR);
        return 0;
    }
    const std::string folder = ResolvePath("Languages/" + gLanguage + "/Incidents/");
    if (FileType(folder) != FILETYPE_DIR) {
        WriteLog("Incidents folder missing, the career has no incidents: " + folder, LOG_ERROR);
        return 0;
    }
    // ReadDir sorts the names, which fixes the ids of every file's incidents.
    for (const std::string& name : ReadDir(folder)) {
        const std::string path = folder + (folder.ends_with('/') ? "" : "/") + name;
        if (ExtractExt(name) == "xml" && FileType(path) == FILETYPE_FILE) ParseIncidentsFile(path);
    }
    return 0;
}

int TIncident::ParseIncidentsFile(const std::string& path)
{
    WriteLog("ParseIncidentsFile:" + path);
    std::string bytes;
    // The length is limited to INT_MAX because libxml2 takes the size of a memory buffer as an
    // int.
    if (!ReadFileBytes(path, bytes) || bytes.size() > static_cast<size_t>(INT_MAX)) {
        WriteLog("Incidents file cannot be read: " + path, LOG_ERROR);
        return 0;
    }
    xmlDocPtr document = ParseXml(bytes, path);
    xmlNodePtr root = document ? xmlDocGetRootElement(document) : nullptr;
    if (!root) {
        WriteLog("Incidents file is not well-formed XML, skipped: " + path, LOG_ERROR);
        // A document can be parsed and still have no root element, and it has to be freed on this
        // path too.
        if (document) xmlFreeDoc(document);
        return 0;
    }
    WriteLog(std::string("Document location: ") + (document->URL ? reinterpret_cast<const char*>(document->URL) : ""));
    // Ids run on from the incidents already loaded, so those of different files never share a row.
    int nextId = static_cast<int>(gIncidentList.size() + gGirlfriendIncidentList.size());
    int read = 0;
    for (xmlNodePtr node = root->children; node; node = node->next) {
        // The children also include the text and line breaks between elements, which are skipped
        // here without using up an id.
        if (!IsElement(node, "incident")) continue;
        std::vector<TIncidentRequirement> requirements;
        std::vector<TIncidentChoice> choices;
        std::string description;
        for (xmlNodePtr child = node->children; child; child = child->next) {
            if (IsElement(child, "requirement")) requirements.push_back(ReadRequirement(child));
            else if (IsElement(child, "incident_text")) description = ElementText(child);
            else if (IsElement(child, "choice")) choices.push_back(ReadChoice(child));
        }
        Create(++nextId, Attribute(node, "type"), description, std::move(requirements), std::move(choices));
        ++read;
    }
    xmlFreeDoc(document);
    if (gDebug) WriteLog("Incidents:" + Id(read));
    return 0;
}

// New girlfriend incidents go to a list of their own, and all others to the general one. The list
// shares ownership with gCurrentIncident, so an incident on show outlives a clearing of the lists
// for as long as that pointer holds it.
int TIncident::Create(int id, const std::string& type, const std::string& description,
                      std::vector<TIncidentRequirement> requirements, std::vector<TIncidentChoice> choices)
{
    auto incident = std::make_shared<TIncident>();
    incident->m_Id = id;
    incident->m_Type = type;
    incident->m_Description = description;
    incident->m_RequirementList = std::move(requirements);
    incident->m_ChoiceList = std::move(choices);
    (type == "newgirlfriend" ? gGirlfriendIncidentList : gIncidentList).push_back(std::move(incident));
    return 0;
}

int TIncident::RandomizeIncidents()
{
    for (auto* list : {&gIncidentList, &gGirlfriendIncidentList})
        for (const TIncidentPtr& incident : *list) incident->m_RandNo = Rand(1, 99999);
    // The mode has to be set before the two sorts, or Compare would call all incidents equal.
    // Sorting moves the incidents but not their ids, so their stored days still fit.
    gIncidentSortMode = kSortByRandNo;
    const auto compare = [](const TIncidentPtr& a, const TIncidentPtr& b) { return a->Compare(*b); };
    SortList(gGirlfriendIncidentList, compare);
    SortList(gIncidentList, compare);
    return 0;
}

// Takes the first incident of the shuffled list whose requirements hold and whose waiting time is
// over, fills in its texts, shows it and returns it; null when none qualifies.
TIncidentPtr TIncident::ChooseIncident()
{
    const float girlfriend = Relationship(7);
    const float sponsors = Relationship(4);
    // New girlfriend incidents are considered only while that relationship is 0 or less, and then
    // one time in five. The search uses one list or the other and does not fall back to the
    // second.
    const bool girlfriendList = girlfriend <= 0.0f && Rand(1, 5) == 1;
    RandomizeIncidents();
    const std::vector<TIncidentPtr>& list = girlfriendList ? gGirlfriendIncidentList : gIncidentList;
    const int today = TodayJulian();
    for (const TIncidentPtr& incident : list) {
        bool eligible = true;
        // Every requirement is tested, so each one logs.
        for (const TIncidentRequirement& requirement : incident->m_RequirementList)
            if (!RequirementHolds(requirement, girlfriend, sponsors)) eligible = false;
        if (!eligible) continue;
        const int lastOccurred = GetDbInt("lastoccurred", "incidents", incident->m_Id);
        // An incident shown on day 100 may return from day 191, as 100 < 191 - 90. New girlfriend
        // incidents need not wait, since their own relationship test already holds them back.
        if (lastOccurred < today - kRepeatWaitDays || incident->m_Type == "newgirlfriend") {
            // The tokens have to be replaced first, as the display copies the texts to the
            // gadgets.
            incident->MyReplaceTextModifiers();
            incident->DisplayIncident();
            return incident;
        }
    }
    return nullptr;
}

// The continue button stays hidden until MakeChoice has run, so the player has to pick an option
// first. The four option buttons are hidden and then shown one per choice; a fifth choice would
// have no button.
int TIncident::DisplayIncident()
{
    ShowGadget(kContinueButton, false);
    SetGadgetText(kDescriptionLabel, WithDebugTag(m_Description, *this));
    for (int i = 1; i <= 4; ++i) ShowGadget(OptionButton(i), false);
    for (size_t i = 0; i < m_ChoiceList.size() && i < 4; ++i) {
        SetGadgetText(OptionButton(static_cast<int>(i) + 1), m_ChoiceList[i].m_Description);
        ShowGadget(OptionButton(static_cast<int>(i) + 1), true);
    }
    // A sponsor offer is built on the spot and has no id from the files, so it is not recorded. It
    // therefore does not hold back the next ordinary incident either.
    if (m_Type != "newsponsor") {
        const int today = TodayJulian();
        // Having no row is told by a day that is not above 0. The id is the table's primary key,
        // so a second INSERT for the same incident would fail and the row is updated instead.
        if (GetDbInt("lastoccurred", "incidents", m_Id) > 0)
            gDB.Query("UPDATE incidents SET lastoccurred = " + Id(today) + " WHERE id = " + Id(m_Id));
        else
            gDB.Query("INSERT INTO incidents VALUES(" + Id(m_Id) + ", " + Id(today) + ")");
    }
    return 0;
}

int TIncident::MakeChoice(int n)
{
    WriteLog("Choice:" + Id(n));
    bool newspaper = false;
    // Choices are numbered from 1, like the buttons. A number out of range, or a choice without
    // outcomes, applies nothing but still brings back the continue button.
    if (n >= 1 && static_cast<size_t>(n) <= m_ChoiceList.size() && !m_ChoiceList[n - 1].m_OutComeList.empty()) {
        TIncidentChoice& choice = m_ChoiceList[n - 1];
        size_t picked = 0;
        // This branch must not shuffle, because GirlfriendOutcome relies on the order in the file.
        // Any other choice is shuffled and its first outcome taken, which picks[0] after the sort.
        if (m_Type == "newgirlfriend" && n == 1) {
            picked = GirlfriendOutcome(choice);
        } else {
            choice.RandomizeOutcomes();
            gOutcomeSortMode = kSortByRandNo;
            SortList(choice.m_OutComeList,
                     [](const TIncidentOutcome& a, const TIncidentOutcome& b) { return a.Compare(b); });
        }
        // A copy: the outcome's effects may reach code that reloads the incident lists.
        const TIncidentOutcome outcome = choice.m_OutComeList[picked];
        SetGadgetText(kDescriptionLabel, WithDebugTag(outcome.m_OutCome, *this));
        for (const TIncidentEffect& effect : outcome.m_EffectList)
            if (ApplyEffect(effect, outcome)) newspaper = true;
    }
    for (int i = 1; i <= 4; ++i) ShowGadget(OptionButton(i), false);
    ShowGadget(kContinueButton, true);
    if (!newspaper) SetUpScreen_Incident();
    return 0;
}

int TIncident::Compare(const TIncident& other) const
{
    if (&other == this || gIncidentSortMode != kSortByRandNo) return 0;
    return other.m_RandNo < m_RandNo ? 1 : -1;
}

// Returns 1 when an incident was shown. The two early exits, for a player without a club or one
// selected for an international, leave gCurrentIncident as it was; past them it is replaced, with
// null when nothing comes up.
int TIncident::CheckForIncident()
{
    if (gMyClubId == 0) return 0;
    if (GetDbInt("selected", "personstatsinternational", gMyPersonId) > 0) return 0;
    // The sponsor offer is tried before the waiting time is checked, so it can appear the day
    // after another incident.
    gCurrentIncident = CheckForSponsorshipIncident();
    if (gCurrentIncident) return 1;
    // Stays 0 while no incident has been recorded, and then today's day number is far beyond the
    // wait.
    int last = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT lastoccurred FROM incidents ORDER BY lastoccurred DESC LIMIT 1");
    if (gDB.StepQuery(stmt) == CSQL_ROW) last = gDB.PInt(stmt, "lastoccurred");
    gDB.FinalizeQuery(stmt);
    const int today = TodayJulian();
    WriteLog("Last Occurred:" + Id(last));
    WriteLog("Date Julian  :" + Id(today));
    if (today > last + kNextIncidentWaitDays) {
        gCurrentIncident = ChooseIncident();
        if (gCurrentIncident) return 1;
    }
    return 0;
}

// Changes the incident's own texts, those of the outcomes included, so that MakeChoice can later
// show an outcome without any further replacing.
int TIncident::MyReplaceTextModifiers()
{
    ReplaceMessageTokens(m_Description, 0);
    for (TIncidentChoice& choice : m_ChoiceList) {
        ReplaceMessageTokens(choice.m_Description, 0);
        for (TIncidentOutcome& outcome : choice.m_OutComeList) ReplaceMessageTokens(outcome.m_OutCome, 0);
    }
    return 0;
}

// On one day in ten draws a sponsor type and offers a deal if he has none of that type and is well
// enough known. The offer is an ordinary incident with two choices, so MakeChoice handles it like
// those from the files.
TIncidentPtr TIncident::CheckForSponsorshipIncident()
{
    WriteLog("CheckForSponsorshipIncident");
    if (Rand(1, 10) != 1) {
        WriteLog("Didn't check today.");
        return nullptr;
    }
    const int type = Rand(1, 11);
    if (GetDbInt("amount", "sponsor", type) > 0) return nullptr;

    const int worldRank = GetRelativeRating(GetDbFloat("globalrankF", "person", gMyPersonId));
    const float clubRating = MyRating(0);
    const float intRating = MyRating(1);
    const float lifestyle = Relationship(11);
    const float media = Relationship(8);
    // A higher percentage is better here: 40 or less ends the check for every type of sponsor.
    if (worldRank <= 40) {
        WriteLog("World Rank Percentage too low:" + Id(worldRank));
        return nullptr;
    }
    // Types 1 to 3 go by the club rating alone. Types 4 to 11 ask for an international rating of
    // at least 6 and for both lifestyle and media at 75 or more.
    if (type < 4 && clubRating < 6.0f) {
        WriteLog("ClubRating too low:" + FloatToText(clubRating, 2));
        return nullptr;
    }
    if (type >= 4) {
        if (intRating < 6.0f) {
            WriteLog("IntRating too low:" + FloatToText(intRating, 2));
            return nullptr;
        }
        if (lifestyle < 75.0f) {
            WriteLog("LifeStyle too low:" + FloatToText(lifestyle, 2));
            return nullptr;
        }
        if (media < 75.0f) {
            WriteLog("Media too low:" + FloatToText(media, 2));
            return nullptr;
        }
    }

    const int years = Rand(1, 3);
    // Comes to the rank times 100: a rank of 80 gives 800000 / 100 = 8000. With media at 50 that
    // makes 400000 a year before rounding.
    const int percentShare = static_cast<int>(10000.0f * static_cast<float>(worldRank)) / 100;
    int yearly = static_cast<int>(static_cast<float>(percentShare) * media);
    RoundMoney(yearly);
    // Clamped after rounding, so the yearly sum stays between 10000 and 1000000 even for very low
    // media values.
    ClampInt(yearly, 10000, 1000000);
    const int total = yearly * years;

    auto offer = std::make_shared<TIncident>();
    offer->m_Type = "newsponsor";
    std::string text = GetLocaleText("CSPONSORS_OFFER");
    const auto replace = [&text](const std::string& placeholder, const std::string& value) {
        // The search goes on behind the inserted value, so a value that itself held the
        // placeholder could not make the loop run forever.
        for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    };
    replace("$dealtype", TSponsor::GetSponsorTypeString(type));
    replace("$dealamount", TCurrency::GetString(gCurrencyCode, static_cast<float>(total)));
    replace("$dealyears", Id(years));
    // Weekly pay is worked out in whole numbers: 1200000 over 3 years is 400000 a year, and
    // divided by 52 that shows as 7692.
    replace("$dealperweek", TCurrency::GetString(gCurrencyCode, static_cast<float>(total / years / 52)));
    offer->m_Description = text;

    TIncidentChoice accept;
    accept.m_Description = GetLocaleText("CSPONSORS_ACCEPT");
    TIncidentOutcome accepted;
    accepted.m_OutCome = GetLocaleText("CSPONSORS_ACCEPTED");
    // The names are put together in exactly the form SponsorTypeOf reads back: type 7 gives
    // "sponsortype7" with the yearly sum and "sponsortype7_length" with the years. The text shows
    // the total, but the yearly sum is what gets stored.
    accepted.m_EffectList.push_back({"sponsortype" + Id(type), yearly});
    accepted.m_EffectList.push_back({"sponsortype" + Id(type) + "_length", years});
    accept.m_OutComeList.push_back(std::move(accepted));
    TIncidentChoice reject;
    reject.m_Description = GetLocaleText("CSPONSORS_REJECT");
    TIncidentOutcome rejected;
    rejected.m_OutCome = GetLocaleText("CSPONSORS_REJECTED");
    // The rejection has an outcome text but no effects, so refusing changes nothing in the
    // database.
    reject.m_OutComeList.push_back(std::move(rejected));
    // The order decides the buttons: accepting is choice 1 and rejecting is choice 2.
    offer->m_ChoiceList.push_back(std::move(accept));
    offer->m_ChoiceList.push_back(std::move(reject));

    offer->DisplayIncident();
    // The offer is not put in either list; the returned pointer, which CheckForIncident keeps in
    // gCurrentIncident, is what holds it until he has chosen.
    return offer;
}
