// Making the fictional football world: nations and their teams, leagues, cups, continental and world
// tournaments, clubs with their grounds, and every person, all drawn from one seeded generator.
#include "World.h"

#include "platform/Random.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace {

// Id ranges. Nations keep their ids 1..200 and clubs start above them, so a national-team manager's
// nation id in `club` never names a club; club ids run densely from the first.
constexpr int kFirstClubId = 1001;
// Competition ids: domestic 2000 + 10 x nation + slot (1..4 divisions, 5 cup, 6..8 play-offs); continental
// club 100 + 10 x continent + 1..3; continental national 200 + 10 x continent + 1..3; world 301..306, 310,
// 311. None of them is touched by the repairs made when a save is loaded (169, 360-362, 1015, 361xx).
int LeagueId(int nation, int division) { return 2000 + nation * 10 + division; }
// Nation 7 has its divisions at 2071 to 2074, its cup at 2075 and its play-offs at 2076 to 2078.
// Ten ids per nation leave no room for a fifth division, whose id would be the cup's. MakePersons
// reads the division back from the last digit, so that digit must stay the division number.
int CupId(int nation) { return 2000 + nation * 10 + 5; }
int PlayOffId(int nation, int upperDivision) { return 2000 + nation * 10 + 5 + upperDivision; }
int ChampionsGroupsId(int continent) { return 100 + continent * 10 + 1; }
int ChampionsKnockoutId(int continent) { return 100 + continent * 10 + 2; }
int FederationCupId(int continent) { return 100 + continent * 10 + 3; }
int NationsQualifyingId(int continent) { return 200 + continent * 10 + 1; }
int NationsFinalsId(int continent) { return 200 + continent * 10 + 2; }
int NationsKnockoutId(int continent) { return 200 + continent * 10 + 3; }
int WorldQualifyingId(int continent) { return 300 + continent; }
constexpr int kWorldFinalsId = 310;
constexpr int kWorldKnockoutId = 311;

// Ages are counted back from this year, and the leagues and the world qualifying start in it. The
// years in the calendars, the contract dates and the national-team finals are literals of their
// own, so a new start year has to be carried into them as well.
constexpr int kStartYear = 2008;
constexpr int kKitStyles = 8;     // kit templates MyKit0..MyKit7 and ClubShield0..ClubShield7
constexpr int kKitColours = 31;   // palette indexes 0..30
const char* const kStadiumModel = "Stadium.b3d";

// Weekdays as the calendar numbers them.
constexpr int kSunday = 0, kTuesday = 2, kWednesday = 3, kThursday = 4, kSaturday = 6, kNone = 99;

// Position and side codes of persons.
constexpr int kGoalkeeper = 1, kDefender = 3, kDefMid = 4, kMidfielder = 5, kAttMid = 6, kForward = 7,
              kStriker = 8;
// Codes 4 and 5 have no name here but are understood by the SideHas functions below: 4 as left and
// centre, 5 as right and centre. Code 6 counts as left, right and centre at once.
constexpr int kLeft = 0, kRight = 1, kCentre = 2, kLeftRight = 3, kAllSides = 6;

struct TRole {
    int m_Position, m_Side;
};

// The core squad every club carries: three keepers, eight defenders, nine midfielders, four forwards.
const TRole kSquadTemplate[] = {
    {kGoalkeeper, kCentre}, {kGoalkeeper, kCentre}, {kGoalkeeper, kCentre},
    {kDefender, kLeft},     {kDefender, kLeft},     {kDefender, kRight},    {kDefender, kRight},
    {kDefender, kCentre},   {kDefender, kCentre},   {kDefender, kCentre},   {kDefender, kCentre},
    {kDefMid, kCentre},     {kDefMid, kCentre},     {kMidfielder, kLeft},   {kMidfielder, kLeft},
    {kMidfielder, kRight},  {kMidfielder, kRight},  {kMidfielder, kCentre}, {kMidfielder, kCentre},
    {kAttMid, kCentre},     {kForward, kCentre},    {kForward, kAllSides},  {kStriker, kCentre},
    {kStriker, kCentre},
};
// MakePersons picks from these with R(0, 3), so that bound must follow the number of rows.
const TRole kSquadExtras[] = {{kDefender, kCentre}, {kMidfielder, kCentre}, {kStriker, kCentre},
                              {kMidfielder, kLeftRight}};

// The national squad groups: the first row a player matches is his group; limits as the squad picker has them.
struct TSquadGroup {
    // How many players of the group go into a national squad. MakePersons works with one more than
    // this, so a nation has a spare in the group.
    int m_Limit;
    bool (*m_Matches)(int position, int side);
};
bool SideHasLeft(int side) { return side == 0 || side == 3 || side == 4 || side == 6; }
bool SideHasRight(int side) { return side == 1 || side == 3 || side == 5 || side == 6; }
bool SideHasCentre(int side) { return side == 2 || side == 4 || side == 5 || side == 6; }
// The order of the rows decides where players with several sides go. A forward on all sides (7, 6)
// already matches the fifth row through his left side and counts there, while a centre forward (7,
// 2) falls through to the last row.
const TSquadGroup kSquadGroups[] = {
    {2, [](int p, int) { return p == 1; }},
    {2, [](int p, int s) { return (p == 2 || p == 3) && SideHasLeft(s); }},
    {4, [](int p, int s) { return (p == 2 || p == 3) && SideHasCentre(s); }},
    {2, [](int p, int s) { return (p == 2 || p == 3) && SideHasRight(s); }},
    {2, [](int p, int s) { return (p >= 5 && p <= 7) && SideHasLeft(s); }},
    {4, [](int p, int s) { return (p >= 4 && p <= 6) && SideHasCentre(s); }},
    {2, [](int p, int s) { return (p >= 5 && p <= 7) && SideHasRight(s); }},
    {6, [](int p, int) { return p == 7 || p == 8; }},
};
// Must equal the number of rows above: it bounds the search in SquadGroupOf and sizes the
// per-nation counters in MakePersons.
constexpr int kSquadGroupCount = 8;

// The result is a row index into kSquadGroups, or -1 when no row matches, as for a defensive
// midfielder (4) who plays only on the left (0). Callers test for the negative value before they
// use it as an index.
int SquadGroupOf(int position, int side)
{
    for (int g = 0; g < kSquadGroupCount; ++g)
        if (kSquadGroups[g].m_Matches(position, side)) return g;
    return -1;
}

// Season calendars: a continent's leagues, cups and club competitions follow one of two patterns. Every
// feeder ends after its targets: continental competitions end before the cups, cups before the leagues,
// so a finished competition never hands clubs into a target that is still being played. Play-offs start
// on a Sunday in the last ten days of May, after the leagues' rescheduled last fixtures, and finish four
// weeks later in June, before the set-up that builds the next season in the month before the leagues start.
struct TCalendar {
    // The two calendars below fill these fields by position, so a field added, removed or moved
    // here needs the same change in both lists. The durations are months: competitions set their
    // break to 12 minus the duration and so come round once a year.
    int m_LeagueMonth, m_LeagueWeek, m_LeagueDuration;
    int m_LeagueWeeks;  // rounds plus mid-season break: how long every league of the continent lasts
    int m_BreakMonth;   // the mid-season break that stretches short leagues starts on day 1 of this month
    int m_CupYear, m_CupMonth, m_CupWeek, m_CupDuration;
    int m_PlayOffYear, m_PlayOffMonth, m_PlayOffWeek;
    int m_GroupsYear, m_GroupsMonth, m_GroupsWeek, m_GroupsDuration;
    int m_KnockoutYear, m_KnockoutMonth, m_KnockoutWeek, m_KnockoutDuration;
    int m_FedCupYear, m_FedCupMonth, m_FedCupWeek, m_FedCupDuration;
};
const TCalendar kAugustCalendar = {8, 2, 10, 40, 1, 2008, 9, 3, 6, 2009, 5, 4,
                                   2008, 9, 3, 3, 2009, 2, 3, 3, 2008, 9, 4, 4};
// Here the cup starts in June and the play-offs in November of the first year, while the
// continental competitions wait until 2009. The August pattern instead starts its groups and
// federation cup in September 2008 and its knockout in February 2009.
const TCalendar kFebruaryCalendar = {2, 3, 9, 36, 6, 2008, 6, 1, 4, 2008, 11, 4,
                                     2009, 3, 1, 3, 2009, 7, 1, 3, 2009, 3, 1, 4};

// The lower bound is applied last, so it wins if the two bounds are ever passed the wrong way
// round.
int Clamp(int value, int low, int high) { return std::max(low, std::min(high, value)); }
double ClampF(double value, double low, double high) { return std::max(low, std::min(high, value)); }

// Builds one world and hands it over. The steps share m_Rng, so the sequence of draws is part of
// the result: adding, dropping or reordering a single draw changes what comes after it for the
// same seed. The sources are held by reference and m_NationInfo points into them, so they must
// outlive the builder.
class TWorldBuilder {
public:
    TWorldBuilder(const TSources& sources, uint64_t seed) : m_Src(sources), m_Rng(seed) {}
    TWorld Build();

private:
    // What the later steps need to know about a simulated nation. There are four club lists, and
    // MakeDomesticCompetitions has four division names, so neither a source nor a league override
    // may give a nation more than four divisions.
    struct TNationInfo {
        const TNationSource* m_Source;
        std::vector<int> m_Leagues;
        std::vector<int> m_ClubIds[4];  // per division
        int m_ChampionsSlots = 0, m_FederationSlots = 0;
    };
    // Places are drawn up for the whole world before any person exists, because nationality and
    // international status depend on comparing players across clubs. A status of 0 means no
    // international; MakePersons gives 1 to 3 to the others.
    struct TSlot {  // one player place in a club before the person is made
        int m_Club, m_Position, m_Side, m_Nationality;
        int m_Rating = 0, m_Status = 0;
    };

    int R(int a, int b) { return m_Rng.Rand(a, b); }
    bool OneIn(int n) { return m_Rng.Rand(1, n) == 1; }
    double F(double a, double b) { return m_Rng.Rnd(a, b); }
    // The list must not be empty, as the upper bound would then be -1. The result refers into the
    // list, so a caller that passes a temporary vector has to copy the value within the same
    // statement, as the second-position draws in MakePersons do.
    template <typename T> const T& Pick(const std::vector<T>& items) { return items[R(0, int(items.size()) - 1)]; }

    const TNameRegion& Region(const TNationSource& n) const { return m_Src.m_NameRegions.at(n.m_NameRegion); }
    std::string TownName(const TNationSource& nation);
    TKitRow RandomKit(int avoidColour);
    void MakeKits(TKitRow kits[4]);

    void MakeContinents();
    void MakeNations();
    void MakeFormations();
    void MakeClubs();
    void MakeDomesticCompetitions();
    void MakeClubContinentalCompetitions();
    void MakeNationalTeamCompetitions();
    void MakePersons();
    void MakeNames();

    // Ids are handed out from 1 in the order the places are added. Places are not always table
    // positions: relegation counts down from 99, and 100, 103 and 106 are used for cup entry,
    // play-off promotion and the cup winner's continental place.
    int AddPlace(int parent, int place, int target)
    {
        TPromotionPlaceRow row;
        row.m_Id = int(m_World.m_PromotionPlaces.size()) + 1;
        row.m_ParentId = parent;
        row.m_Place = place;
        row.m_PromotionToId = target;
        m_World.m_PromotionPlaces.push_back(row);
        return row.m_Id;
    }
    // Only the id, name and short tag are set here. The caller fills the rest through the returned
    // reference, and what it leaves alone keeps the row's defaults; the leagues, for example,
    // never set a competition type.
    TCompetitionRow& AddCompetition(int id, const std::string& name, const std::string& tla)
    {
        TCompetitionRow row;
        row.m_Id = id;
        row.m_Name = name;
        row.m_TLA = tla;
        m_World.m_Competitions.push_back(row);
        return m_World.m_Competitions.back();
    }
    // Continents are looked up by position, so the sources must list them in id order starting at
    // 1. Any calendar name other than "feb" gives the August pattern.
    const TCalendar& CalendarOf(int continent) const
    {
        return m_Src.m_Continents[continent - 1].m_Calendar == "feb" ? kFebruaryCalendar : kAugustCalendar;
    }

    void GeneratePlayerAbilities(TPersonRow& p, int rating);
    void GenerateManagerTraits(TPersonRow& p, int rating);
    void FillLooks(TPersonRow& p, const TNationSource& nation);
    void FillNames(TPersonRow& p, const TNationSource& nation);
    void FillContract(TPersonRow& p, bool manager);
    void SetGlobalRank(TPersonRow& p);
    int RandomPreferredFormation();

    const TSources& m_Src;
    TRandom m_Rng;
    TWorld m_World;
    std::vector<TNationInfo> m_NationInfo;  // in id order
    // Maps a nation id to its position in m_NationInfo. Nations left out by the selection have no
    // entry, so only ids of simulated nations may be looked up with at().
    std::map<int, size_t> m_NationIndex;
    // Shared by the whole world, not kept per nation: two clubs never get the same town, even when
    // their nations use the same name region.
    std::set<std::string> m_UsedTowns;
    std::set<std::string> m_UsedClubNames;
};

std::string TWorldBuilder::TownName(const TNationSource& nation)
{
    const auto& region = Region(nation);
    for (int attempt = 0;; ++attempt) {
        // The second half is drawn first, so the world is the same whichever order a compiler takes for the
        // two sides of the +.
        const std::string& second = Pick(region.m_TownB);
        std::string town = Pick(region.m_TownA) + second;
        // The first 41 draws are used as they come. After that the attempt number is added, as in
        // "Name 41", and since it grows with each try the loop ends even when a region's
        // combinations are used up.
        if (attempt > 40) town += " " + std::to_string(attempt);
        if (m_UsedTowns.insert(town).second) return town;
    }
}

// Only the main shirt colour is kept apart from avoidColour; the second shirt colour, shorts and
// socks may still match it. Passing -1 rules nothing out, because the palette starts at 0.
TKitRow TWorldBuilder::RandomKit(int avoidColour)
{
    TKitRow kit;
    kit.m_Style = R(0, kKitStyles - 1);
    do kit.m_ShirtCol1 = R(0, kKitColours - 1);
    while (kit.m_ShirtCol1 == avoidColour);
    kit.m_ShirtCol2 = OneIn(3) ? kit.m_ShirtCol1 : R(0, kKitColours - 1);
    kit.m_ShortsCol = OneIn(2) ? kit.m_ShirtCol1 : R(0, kKitColours - 1);
    kit.m_SocksCol = OneIn(2) ? kit.m_ShortsCol : R(0, kKitColours - 1);
    return kit;
}

// The second kit differs from the first, the third from the second and the fourth from the first,
// by main shirt colour. The third may therefore repeat the first, and the fourth may repeat the
// second or third.
void TWorldBuilder::MakeKits(TKitRow kits[4])
{
    kits[0] = RandomKit(-1);
    kits[1] = RandomKit(kits[0].m_ShirtCol1);
    kits[2] = RandomKit(kits[1].m_ShirtCol1);
    kits[3] = RandomKit(kits[0].m_ShirtCol1);
}

void TWorldBuilder::MakeContinents()
{
    for (const auto& c : m_Src.m_Continents) {
        TContinentRow row;
        row.m_Id = c.m_Id;
        row.m_Name = c.m_Name;
        row.m_TLA = c.m_TLA;
        row.m_Continentality = c.m_Continentality;
        row.m_FederationName = c.m_FederationName;
        row.m_FederationShortName = c.m_FederationShortName;
        row.m_Strength = c.m_Strength;
        m_World.m_Continents.push_back(row);
    }
}

void TWorldBuilder::MakeNations()
{
    // An empty selection means all nations of the sources are simulated.
    const std::set<int> chosen(m_Src.m_NationIds.begin(), m_Src.m_NationIds.end());
    for (const auto& source : m_Src.m_Nations) {
        if (!chosen.empty() && !chosen.count(source.m_Id)) continue;
        TNationInfo info;
        info.m_Source = &source;
        const auto over = m_Src.m_LeagueOverrides.find(source.m_Id);
        // An override replaces the nation's whole list of division sizes; it is not merged with
        // the source. An empty list gives a nation without clubs, which still gets a national team
        // and can supply players to clubs abroad.
        info.m_Leagues = over != m_Src.m_LeagueOverrides.end() ? over->second : source.m_Leagues;
        m_NationIndex[source.m_Id] = m_NationInfo.size();
        m_NationInfo.push_back(info);
    }
    // The rows need a second pass because the search for rivals below compares a nation with all
    // the simulated ones, which are known only once the first loop is done.
    for (const auto& info : m_NationInfo) {
        const auto& s = *info.m_Source;
        TNationRow row;
        row.m_Id = s.m_Id;
        row.m_Name = s.m_Name;
        row.m_ShortName = s.m_ShortName;
        row.m_TLA = s.m_TLA;
        row.m_Nationality = s.m_Nationality;
        row.m_Continent = s.m_Continent;
        row.m_Strength = s.m_Strength;
        row.m_Stadium = s.m_Id;  // national grounds share the nation's id
        MakeKits(row.m_Kit);
        row.m_Climate = s.m_Climate;
        row.m_SkinColour1 = s.m_Skin1;
        row.m_SkinColour2 = s.m_Skin2;
        // Rivals: the three nearest nations of the same continent.
        std::vector<std::pair<double, int>> near;
        for (const auto& other : m_NationInfo) {
            const auto& o = *other.m_Source;
            if (o.m_Id == s.m_Id || o.m_Continent != s.m_Continent) continue;
            // The squared distance in degrees is enough here, since it is only used for ranking.
            const double dLat = o.m_Latitude - s.m_Latitude, dLon = o.m_Longitude - s.m_Longitude;
            near.push_back({dLat * dLat + dLon * dLon, o.m_Id});
        }
        // Nations at equal distance are ordered by id, so the result does not depend on the order
        // of the sources. With fewer than three neighbours the remaining rival fields keep their
        // defaults.
        std::sort(near.begin(), near.end());
        for (size_t i = 0; i < 3 && i < near.size(); ++i) row.m_Rival[i] = near[i].second;
        m_World.m_Nations.push_back(row);

        TStadiumRow ground;
        ground.m_Id = s.m_Id;
        ground.m_Name = s.m_Name + " National Stadium";
        ground.m_FileName = kStadiumModel;
        ground.m_Nation = s.m_Id;
        // Strength 70 with a draw of -5 gives 65,000 seats. The limits keep national grounds
        // between 15,000 and 90,000.
        ground.m_Capacity = 1000 * Clamp(s.m_Strength + R(-10, 10), 15, 90);
        ground.m_Latitude = s.m_Latitude;
        ground.m_Longitude = s.m_Longitude;
        m_World.m_Stadiums.push_back(ground);
    }
}

void TWorldBuilder::MakeFormations()
{
    for (const auto& f : m_Src.m_Formations) {
        TFormationRow row;
        row.m_Id = f.m_Id;
        row.m_Name = f.m_Name;
        row.m_FileName = f.m_Name + ".tac";
        m_World.m_Formations.push_back(row);
    }
}

// Clubs are appended in id order without gaps, so a club's row is always m_Clubs[id -
// kFirstClubId]. The rivals below, the continental entries and MakePersons rely on this;
// inserting, sorting or removing rows would break them all.
void TWorldBuilder::MakeClubs()
{
    int nextId = kFirstClubId;
    const auto& nicknames = m_Src.m_ClubWords.at("nickname");
    const auto& grounds = m_Src.m_ClubWords.at("ground");
    for (auto& info : m_NationInfo) {
        const auto& s = *info.m_Source;
        // A name region may bring its own patterns under "club-" plus its name; the others share
        // the general "club" list.
        const auto patterns = m_Src.m_ClubWords.count("club-" + s.m_NameRegion)
                                  ? m_Src.m_ClubWords.at("club-" + s.m_NameRegion)
                                  : m_Src.m_ClubWords.at("club");
        for (size_t d = 0; d < info.m_Leagues.size(); ++d) {
            for (int i = 0; i < info.m_Leagues[d]; ++i) {
                TClubRow club;
                club.m_Id = nextId++;
                const std::string town = TownName(s);
                std::string name;
                do {
                    name = Pick(patterns);
                    // The first % in a pattern stands for the town. A pattern without one is used
                    // as it is.
                    const auto mark = name.find('%');
                    if (mark != std::string::npos) name.replace(mark, 1, town);
                } while (!m_UsedClubNames.insert(name).second && !m_UsedClubNames.insert(name + " " + s.m_TLA).second);
                club.m_Name = name;
                club.m_ShortName = town.substr(0, 16);
                std::string six;
                // Spaces and digits are skipped, so "New Ford 41" becomes NEWFOR, and a town with
                // fewer than six letters gives a shorter name. The casts matter because the
                // character functions are undefined for negative char values.
                for (char c : town)
                    if (std::isalpha(static_cast<unsigned char>(c)) && six.size() < 6)
                        six += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                club.m_SixLetterName = six;
                club.m_Nickname = Pick(nicknames);
                club.m_Nation = s.m_Id;
                // Stronger nations have stronger leagues; each division below is weaker.
                const int top = Clamp(s.m_Strength + 5, 25, 92);
                club.m_Strength = Clamp(top - int(d) * 12 - R(0, 18), 5, 95);
                club.m_FinancialStatus = Clamp(club.m_Strength + R(-10, 10), 5, 95);
                club.m_FanLoyalty = R(20, 100);
                club.m_Division = LeagueId(s.m_Id, int(d) + 1);
                MakeKits(club.m_Kit);
                club.m_Stadium = club.m_Id;  // each club owns one ground with the club's id
                TStadiumRow ground;
                ground.m_Id = club.m_Id;
                ground.m_Name = town + " " + Pick(grounds);
                ground.m_FileName = kStadiumModel;
                ground.m_Nation = s.m_Id;
                // A second-division club of strength 60 with a draw of 500 gets 30,000 - 2,000 =
                // 28,000 seats. For weak clubs in low divisions the sum can turn negative, and the
                // floor of 1,500 takes over.
                ground.m_Capacity = std::max(1500, club.m_Strength * R(300, 900) - int(d) * 2000);
                ground.m_Latitude = ClampF(s.m_Latitude + F(-s.m_Spread, s.m_Spread), -80, 80);
                ground.m_Longitude = s.m_Longitude + F(-s.m_Spread, s.m_Spread);
                // Moves a ground that would lie at exactly 0, 0, so that its two coordinates are
                // never both zero.
                if (ground.m_Latitude == 0 && ground.m_Longitude == 0) ground.m_Longitude = 0.01;
                m_World.m_Stadiums.push_back(ground);
                info.m_ClubIds[d].push_back(club.m_Id);
                m_World.m_Clubs.push_back(club);
            }
        }
        // Rivals: three other clubs of the same division.
        for (size_t d = 0; d < info.m_Leagues.size(); ++d) {
            const auto& ids = info.m_ClubIds[d];
            for (int id : ids) {
                auto& club = m_World.m_Clubs[id - kFirstClubId];
                // A league needs at least four clubs, the club itself and three others; with
                // fewer, the search for a new rival would never end, so such clubs keep their
                // default rivals. The choice is one-sided: a club's rival need not name it in
                // return.
                for (int k = 0; k < 3 && ids.size() > 3; ++k) {
                    int rival;
                    do rival = Pick(ids);
                    while (rival == id || std::count(club.m_RivalClub, club.m_RivalClub + 3, rival));
                    club.m_RivalClub[k] = rival;
                    club.m_Rival[k] = rival;
                }
            }
        }
    }
}

// For each nation with leagues, adds its divisions, its cup and the promotion places that link
// them. Nothing is drawn at random here: the league sizes and the continent's calendar decide
// everything, so this step does not shift the draws of later ones.
void TWorldBuilder::MakeDomesticCompetitions()
{
    for (const auto& info : m_NationInfo) {
        if (info.m_Leagues.empty()) continue;
        const auto& s = *info.m_Source;
        const auto& cal = CalendarOf(s.m_Continent);
        const int divisions = int(info.m_Leagues.size());
        const char* const divisionNames[] = {"Premier Division", "Division One", "Division Two", "Division Three"};
        for (int d = 1; d <= divisions; ++d) {
            const int size = info.m_Leagues[d - 1];
            auto& c = AddCompetition(LeagueId(s.m_Id, d), s.m_Name + " " + divisionNames[d - 1],
                                     s.m_TLA + std::to_string(d));
            c.m_Based = s.m_Id;
            c.m_StartYear = kStartYear;
            c.m_StartMonth = cal.m_LeagueMonth;
            c.m_StartWeek = cal.m_LeagueWeek;
            c.m_Duration = cal.m_LeagueDuration;
            c.m_Break = 12 - cal.m_LeagueDuration;
            c.m_PrimaryMatchDay = kSaturday;
            c.m_SecondaryMatchDay = kWednesday;
            // Small leagues meet more often; the stored round robins allow 4 for 9-10 clubs, 3 for 11-12.
            c.m_Rounds = size <= 8 ? 2 : size <= 10 ? 4 : size <= 12 ? 3 : 2;
            // Counts match weeks. With an odd number of clubs one rests each week, so a single
            // round robin takes as many weeks as there are clubs: 11 clubs meeting three times
            // need 33 weeks, as do 12 clubs.
            const int rounds = (size % 2 == 0 ? size - 1 : size) * c.m_Rounds;
            // A mid-season break stretches short leagues so every league of the continent ends last.
            const int breakWeeks = Clamp(cal.m_LeagueWeeks - rounds, 0, 14);
            if (breakWeeks > 0) {
                c.m_MidBreakMonth = cal.m_BreakMonth;
                c.m_MidBreakWeek = 1;
                c.m_MidBreakDuration = breakWeeks;
            }
            c.m_Status = d;
        }
        auto& cup = AddCompetition(CupId(s.m_Id), s.m_Name + " Cup", s.m_TLA + "C");
        cup.m_CompetitionType = 1;
        cup.m_Based = s.m_Id;
        cup.m_StartYear = cal.m_CupYear;
        cup.m_StartMonth = cal.m_CupMonth;
        cup.m_StartWeek = cal.m_CupWeek;
        cup.m_Duration = cal.m_CupDuration;
        cup.m_Break = 12 - cal.m_CupDuration;
        cup.m_PrimaryMatchDay = kWednesday;
        cup.m_SecondaryMatchDay = kTuesday;
        cup.m_NoofLegs = 0;
        cup.m_Rounds = 0;
        // Clubs of all the nation's divisions enter the cup, through one place row per division.
        for (int d = 1; d <= divisions; ++d) AddPlace(LeagueId(s.m_Id, d), 100, CupId(s.m_Id));

        // Promotion and relegation between neighbouring divisions; a four-club play-off decides one more
        // place where the lower division is large enough.
        for (int d = 1; d < divisions; ++d) {
            // The number going down must equal the number coming up, or the divisions would change
            // size. With 20 clubs above and 24 below, places 99, 98 and 97 go down, the first two
            // come up, and places 3 to 6 play for the third spot. With 10 and 10, one club changes
            // places each way and there is no play-off.
            const int upper = LeagueId(s.m_Id, d), lower = LeagueId(s.m_Id, d + 1);
            const int smaller = std::min(info.m_Leagues[d - 1], info.m_Leagues[d]);
            const int direct = smaller <= 10 ? 1 : 2;
            const bool playOff = info.m_Leagues[d] >= 12;
            const int relegated = direct + (playOff ? 1 : 0);
            for (int k = 0; k < relegated; ++k) AddPlace(upper, 99 - k, lower);
            for (int k = 1; k <= direct; ++k) AddPlace(lower, k, upper);
            if (playOff) {
                const int id = PlayOffId(s.m_Id, d);
                // The id and tag carry the number of the upper division, the name that of the
                // lower one, whose clubs take part: for d = 1 the tag ends in P1 and the name says
                // Division One.
                auto& p = AddCompetition(id, s.m_Name + " " + divisionNames[d] + " Play-off", s.m_TLA + "P" + std::to_string(d));
                p.m_CompetitionType = 1;
                p.m_Based = s.m_Id;
                p.m_StartYear = cal.m_PlayOffYear;
                p.m_StartMonth = cal.m_PlayOffMonth;
                p.m_StartWeek = cal.m_PlayOffWeek;
                p.m_Duration = 1;
                p.m_Break = 11;
                // Sundays: the day after the leagues' last Saturday at the earliest.
                p.m_PrimaryMatchDay = kSunday;
                p.m_SecondaryMatchDay = kWednesday;
                p.m_Rounds = 2;
                for (int k = direct + 1; k <= direct + 4; ++k) AddPlace(lower, k, id);
                AddPlace(id, 103, upper);
            }
        }
    }
}

// Shares out the places of a continent's two club competitions among its nations by strength, then
// records them twice: as promotion places for later seasons and directly on the clubs for the
// first one. It needs the finished club list, and writes into it.
void TWorldBuilder::MakeClubContinentalCompetitions()
{
    for (const auto& continent : m_Src.m_Continents) {
        const int cid = continent.m_Id;
        const auto& cal = CalendarOf(cid);
        std::vector<TNationInfo*> nations;
        for (auto& info : m_NationInfo)
            if (info.m_Source->m_Continent == cid && !info.m_Leagues.empty()) nations.push_back(&info);
        if (nations.empty()) continue;
        // The order fixed here is what the index i means in all the arrays below: 0 is the
        // strongest nation. Nations of equal strength keep their order from the sources.
        std::stable_sort(nations.begin(), nations.end(), [](const TNationInfo* a, const TNationInfo* b) {
            return a->m_Source->m_Strength > b->m_Source->m_Strength;
        });
        const int n = int(nations.size());
        int capacity = n >= 12 ? 32 : n >= 6 ? 16 : n >= 3 ? 8 : 4;

        // Places in the champions' competition: more for the stronger leagues, trimmed to a power of two.
        std::vector<int> champions(n), most(n);
        int total = 0;
        for (int i = 0; i < n; ++i) {
            // A nation may fill at most a quarter of its top division, but always has one place to
            // start with: 20 clubs allow 5, and 3 clubs still allow 1.
            most[i] = std::max(1, nations[i]->m_Leagues[0] / 4);
            champions[i] = std::min(most[i], i < 3 ? 4 : i < 6 ? 3 : i < 10 ? 2 : 1);
            total += champions[i];
        }
        // Cuts start at the weakest nation and can take all its places before the next one loses
        // any. Six nations with 20-club leagues start with 4, 4, 4, 3, 3, 3, which is 21; cutting
        // to 16 leaves 4, 4, 4, 3, 1, 0.
        for (int i = n - 1; i >= 0 && total > capacity; --i)
            while (champions[i] > 0 && total > capacity) --champions[i], --total;
        // Free places go out one per nation and pass, strongest first, until the field is full or
        // a whole pass adds nothing. Twelve nations with 20-club leagues start with 31 places, so
        // the strongest gets a fifth one to reach 32.
        for (bool added = true; total < capacity && added;) {
            added = false;
            for (int i = 0; i < n && total < capacity; ++i)
                if (champions[i] < most[i]) ++champions[i], ++total, added = true;
        }
        while (capacity > 4 && total < capacity) capacity /= 2;
        // Halving the field can leave more places than it holds, so the cut runs again. Three
        // nations with eight-club leagues have two places each; six cannot fill a field of eight,
        // which shrinks to four, and the third nation loses both.
        for (int i = n - 1; i >= 0 && total > capacity; --i)
            while (champions[i] > 0 && total > capacity) --champions[i], --total;
        if (total < capacity) continue;  // too few clubs for a continental competition

        // Federation cup: the cup winners of the strongest nations, then league places below the champions'
        // places; a smaller power of two when the leagues cannot fill it.
        std::vector<int> cupWinner(n), fedLeague(n);
        // Fills cupWinner and fedLeague from scratch for the given size, so it can be run again
        // with a smaller one, and returns how many places it could fill. League places are added
        // only while a nation's places in both competitions together stay below half of its top
        // division.
        auto distribute = [&](int places) {
            int placed = 0;
            for (int i = 0; i < n; ++i) {
                cupWinner[i] = i < places ? 1 : 0;
                fedLeague[i] = 0;
                placed += cupWinner[i];
            }
            for (bool added = true; placed < places && added;) {
                added = false;
                for (int i = 0; i < n && placed < places; ++i)
                    if (champions[i] + fedLeague[i] + cupWinner[i] < nations[i]->m_Leagues[0] / 2)
                        ++fedLeague[i], ++placed, added = true;
            }
            return placed;
        };
        int fedCapacity = capacity;
        while (fedCapacity > 4 && distribute(fedCapacity) < fedCapacity) fedCapacity /= 2;
        // Run once more because the loop can stop at a size of four without having tried it. The
        // arrays then belong to the final size. If even that cannot be filled they hold a partial
        // result, which is why their later uses depend on federationCup.
        const bool federationCup = distribute(fedCapacity) == fedCapacity;

        const std::string& name = continent.m_Name;
        auto& groups = AddCompetition(ChampionsGroupsId(cid), name + " Champions Cup", continent.m_TLA + "CC");
        groups.m_Locale = 1;
        groups.m_Based = cid;
        groups.m_StartYear = cal.m_GroupsYear;
        groups.m_StartMonth = cal.m_GroupsMonth;
        groups.m_StartWeek = cal.m_GroupsWeek;
        groups.m_Duration = cal.m_GroupsDuration;
        groups.m_Break = 12 - cal.m_GroupsDuration;
        groups.m_PrimaryMatchDay = kWednesday;
        groups.m_SecondaryMatchDay = kTuesday;
        // Groups of four: a field of 32 makes 8 groups, and the two places added below send 16
        // clubs into the knockout.
        groups.m_Groups = capacity / 4;
        groups.m_Rounds = 2;
        groups.m_Status = 1;
        auto& knockout = AddCompetition(ChampionsKnockoutId(cid), name + " Champions Cup Knockout", continent.m_TLA + "CK");
        knockout.m_CompetitionType = 1;
        knockout.m_Locale = 1;
        knockout.m_Based = cid;
        knockout.m_StartYear = cal.m_KnockoutYear;
        knockout.m_StartMonth = cal.m_KnockoutMonth;
        knockout.m_StartWeek = cal.m_KnockoutWeek;
        knockout.m_Duration = cal.m_KnockoutDuration;
        knockout.m_Break = 12 - cal.m_KnockoutDuration;
        knockout.m_PrimaryMatchDay = kWednesday;
        knockout.m_SecondaryMatchDay = kTuesday;
        knockout.m_NoofLegs = 2;
        knockout.m_Status = 1;
        AddPlace(ChampionsGroupsId(cid), 1, ChampionsKnockoutId(cid));
        AddPlace(ChampionsGroupsId(cid), 2, ChampionsKnockoutId(cid));
        if (federationCup) {
            auto& fed = AddCompetition(FederationCupId(cid), name + " Federation Cup", continent.m_TLA + "FC");
            fed.m_CompetitionType = 1;
            fed.m_Locale = 1;
            fed.m_Based = cid;
            fed.m_StartYear = cal.m_FedCupYear;
            fed.m_StartMonth = cal.m_FedCupMonth;
            fed.m_StartWeek = cal.m_FedCupWeek;
            fed.m_Duration = cal.m_FedCupDuration;
            fed.m_Break = 12 - cal.m_FedCupDuration;
            fed.m_PrimaryMatchDay = kThursday;
            fed.m_SecondaryMatchDay = kTuesday;
            fed.m_NoofLegs = 2;
            fed.m_Status = 2;
        }

        // League places into the competitions, and the entries of the first season, which starts before
        // any league of this career has finished: the strongest clubs of each top division.
        for (int i = 0; i < n; ++i) {
            auto& info = *nations[i];
            const int top = LeagueId(info.m_Source->m_Id, 1);
            for (int k = 1; k <= champions[i]; ++k) AddPlace(top, k, ChampionsGroupsId(cid));
            if (federationCup) {
                // Federation places start right below the champions' places, so no league position
                // leads into both. With 4 champions' places and 2 more, positions 5 and 6 are
                // used.
                for (int k = 1; k <= fedLeague[i]; ++k) AddPlace(top, champions[i] + k, FederationCupId(cid));
                if (cupWinner[i]) AddPlace(CupId(info.m_Source->m_Id), 106, FederationCupId(cid));
            }
            // A copy is sorted, so the nation's own list keeps its id order.
            std::vector<int> ids = info.m_ClubIds[0];
            std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
                return m_World.m_Clubs[a - kFirstClubId].m_Strength > m_World.m_Clubs[b - kFirstClubId].m_Strength;
            });
            // Runs on through both loops, so a club is entered only once. No cup has been won yet
            // in the first season, so the cup winner's place goes to the next strongest club.
            size_t next = 0;
            for (int k = 0; k < champions[i]; ++k)
                m_World.m_Clubs[ids[next++] - kFirstClubId].m_ContinentalCompetition1 = ChampionsGroupsId(cid);
            if (federationCup)
                for (int k = 0; k < fedLeague[i] + cupWinner[i]; ++k)
                    m_World.m_Clubs[ids[next++] - kFirstClubId].m_ContinentalCompetition1 = FederationCupId(cid);
            info.m_ChampionsSlots = champions[i];
            info.m_FederationSlots = federationCup ? fedLeague[i] + cupWinner[i] : 0;
        }
    }
}

// Counts only the simulated nations, so a small selection drops the tournaments it cannot fill. No
// clubs are involved: nations without leagues take part as well.
void TWorldBuilder::MakeNationalTeamCompetitions()
{
    std::map<int, int> nationsIn;
    for (const auto& info : m_NationInfo) ++nationsIn[info.m_Source->m_Continent];

    // The world tournament: a qualifying competition per continent, finals in groups of four, a knockout.
    int finalsTeams = 0;
    for (const auto& [continent, places] : m_Src.m_Quotas) {
        const int count = nationsIn[continent];
        // A continent with fewer nations than places gets no qualifying, and its places are not
        // passed to another continent.
        if (places < 1 || count < places) continue;
        const auto& c = m_Src.m_Continents[continent - 1];
        auto& q = AddCompetition(WorldQualifyingId(continent), "World Nations Cup Qualifying " + c.m_Name, "WQ" + c.m_TLA);
        q.m_Level = 1;
        q.m_Locale = 1;
        q.m_Based = continent;
        q.m_StartYear = kStartYear;
        q.m_StartMonth = 9;
        q.m_StartWeek = 1;
        q.m_Duration = 14;
        // Duration and break add up to 48 months here and in the finals and knockouts below, which
        // gives the four-year rhythm.
        q.m_Break = 34;
        q.m_PrimaryMatchDay = kSaturday;
        q.m_SecondaryMatchDay = kWednesday;
        // With at least three nations per place there is one group for each place and only its
        // winner qualifies; otherwise all play in one group and the top places go through. For 13
        // places, 40 nations make 13 groups, while for 4 places 10 nations make a single group.
        const bool grouped = count >= 3 * places;
        q.m_Groups = grouped ? places : 1;
        // The division rounds up to the size of the largest group. Groups of up to 7 play home and
        // away; larger ones meet once, so that qualifying stays short enough.
        q.m_Rounds = (count + q.m_Groups - 1) / q.m_Groups <= 7 ? 2 : 1;
        if (grouped) AddPlace(q.m_Id, 1, kWorldFinalsId);
        else
            for (int k = 1; k <= places; ++k) AddPlace(q.m_Id, k, kWorldFinalsId);
        finalsTeams += places;
    }
    if (finalsTeams >= 4) {
        auto& f = AddCompetition(kWorldFinalsId, "World Nations Cup", "WNC");
        f.m_Level = 1;
        f.m_Locale = 2;
        f.m_StartYear = 2010;
        f.m_StartMonth = 6;
        f.m_StartWeek = 2;
        f.m_Duration = 1;
        f.m_Break = 47;
        f.m_PrimaryMatchDay = kSaturday;
        f.m_SecondaryMatchDay = kNone;
        f.m_Groups = std::max(1, finalsTeams / 4);
        f.m_Rounds = 1;
        auto& k = AddCompetition(kWorldKnockoutId, "World Nations Cup Knockout", "WNK");
        k.m_CompetitionType = 1;
        k.m_Level = 1;
        k.m_Locale = 2;
        k.m_StartYear = 2010;
        k.m_StartMonth = 7;
        k.m_StartWeek = 2;
        k.m_Duration = 1;
        k.m_Break = 47;
        k.m_PrimaryMatchDay = kSaturday;
        k.m_SecondaryMatchDay = kWednesday;
        AddPlace(kWorldFinalsId, 1, kWorldKnockoutId);
        AddPlace(kWorldFinalsId, 2, kWorldKnockoutId);
        // Pairs the two stages of the tournament as one text entry, finals first: "310,311".
        m_World.m_IntComps.push_back(std::to_string(kWorldFinalsId) + "," + std::to_string(kWorldKnockoutId));
    }

    // Each continent's championship, two years after the world tournament.
    for (const auto& c : m_Src.m_Continents) {
        const int count = nationsIn[c.m_Id];
        // The size of the finals, always a multiple of four so that it divides into groups. Ten
        // nations give 8 finalists: 4 qualifying groups send two each, and the finals play in 2
        // groups.
        const int finals = count >= 32 ? 16 : count >= 10 ? 8 : count >= 4 ? 4 : 0;
        if (finals == 0) continue;
        auto& q = AddCompetition(NationsQualifyingId(c.m_Id), c.m_Name + " Nations Championship Qualifying", c.m_TLA + "Q");
        q.m_Level = 1;
        q.m_Locale = 1;
        q.m_Based = c.m_Id;
        q.m_StartYear = 2010;
        q.m_StartMonth = 9;
        q.m_StartWeek = 1;
        q.m_Duration = 14;
        q.m_Break = 34;
        q.m_PrimaryMatchDay = kSaturday;
        q.m_SecondaryMatchDay = kWednesday;
        q.m_Groups = finals / 2;
        q.m_Rounds = (count + q.m_Groups - 1) / q.m_Groups <= 7 ? 2 : 1;
        auto& f = AddCompetition(NationsFinalsId(c.m_Id), c.m_Name + " Nations Championship", c.m_TLA + "NC");
        f.m_Level = 1;
        f.m_Locale = 1;
        f.m_Based = c.m_Id;
        f.m_StartYear = 2012;
        f.m_StartMonth = 6;
        f.m_StartWeek = 2;
        f.m_Duration = 1;
        f.m_Break = 47;
        f.m_PrimaryMatchDay = kSaturday;
        f.m_SecondaryMatchDay = kNone;
        f.m_Groups = finals / 4;
        f.m_Rounds = 1;
        auto& k = AddCompetition(NationsKnockoutId(c.m_Id), c.m_Name + " Nations Championship Knockout", c.m_TLA + "NK");
        k.m_CompetitionType = 1;
        k.m_Level = 1;
        k.m_Locale = 1;
        k.m_Based = c.m_Id;
        k.m_StartYear = 2012;
        k.m_StartMonth = 6;
        k.m_StartWeek = 4;
        k.m_Duration = 1;
        k.m_Break = 47;
        k.m_PrimaryMatchDay = kSaturday;
        k.m_SecondaryMatchDay = kWednesday;
        AddPlace(q.m_Id, 1, f.m_Id);
        AddPlace(q.m_Id, 2, f.m_Id);
        AddPlace(f.m_Id, 1, k.m_Id);
        AddPlace(f.m_Id, 2, k.m_Id);
        m_World.m_IntComps.push_back(std::to_string(f.m_Id) + "," + std::to_string(k.m_Id));
    }
}

// Formation 7 comes up about half the time: in a third of the cases outright, in a fifth of the
// second third, and in three tenths of the last, where 3 and 10 are also turned into 7.
int TWorldBuilder::RandomPreferredFormation()
{
    int formation;
    switch (R(1, 3)) {
    case 1: formation = 7; break;
    case 2: formation = R(4, 8); break;
    default: formation = R(1, 10); break;
    }
    return (formation == 3 || formation == 10) ? 7 : formation;
}

// The nation passed in decides the name region; for players it is that of their nationality, not
// of their club. The birthplace neither checks nor enters m_UsedTowns, so it may or may not be the
// town of a club.
void TWorldBuilder::FillNames(TPersonRow& p, const TNationSource& nation)
{
    const auto& region = Region(nation);
    p.m_FirstName = Pick(region.m_First);
    p.m_LastName = Pick(region.m_Last);
    const std::string& second = Pick(region.m_TownB);  // drawn first, as in TownName
    p.m_PlaceOfBirth = Pick(region.m_TownA) + second;
}

// Needs the position to be set already, because goalkeepers are made taller, and must run before
// GeneratePlayerAbilities, which reads height and weight.
void TWorldBuilder::FillLooks(TPersonRow& p, const TNationSource& nation)
{
    p.m_HairCol = R(0, 6);
    p.m_HairStyle = R(0, 6);
    p.m_SkinCol = R(1, 3) <= 2 ? nation.m_Skin1 : nation.m_Skin2;
    // Replaces the hair colour drawn above for skin colours from 2 upwards. The first draw is
    // still made, so the number of draws there does not depend on the skin.
    if (p.m_SkinCol >= 2) p.m_HairCol = OneIn(2) ? 0 : 3;
    static const int kEyes[] = {2, 7, 11, 12, 16};
    p.m_EyeCol = kEyes[R(0, 4)];
    p.m_BootCol = R(0, kKitColours - 1);
    p.m_Height = OneIn(100) ? R(165, 200) : R(170, 190);
    if (p.m_Position == kGoalkeeper) p.m_Height += R(3, 8);
    p.m_Weight = OneIn(100) ? R(65, 90) : R(70, 85);
    // Weight follows height: at 192 cm 4 kg are added, at 170 cm 3 are taken off, since the
    // division drops the fraction. The result stays between 60 and 100.
    p.m_Weight = Clamp(p.m_Weight + (p.m_Height - 180) / 3, 60, 100);
}

void TWorldBuilder::FillContract(TPersonRow& p, bool manager)
{
    p.m_Joined[0] = R(manager ? 2004 : 2002, 2008);
    // Nobody joins later than May in 2008. Days stop at 28, which exists in every month.
    p.m_Joined[1] = p.m_Joined[0] == 2008 ? R(1, 5) : R(1, 12);
    p.m_Joined[2] = R(1, 28);
    std::copy(p.m_Joined, p.m_Joined + 3, p.m_ContractStart);
    p.m_ContractEnd[0] = R(2009, 2012);
    p.m_ContractEnd[1] = 6;
    p.m_ContractEnd[2] = 30;
}

// Player abilities from a rating, shaped by position, side, build and age.
void TWorldBuilder::GeneratePlayerAbilities(TPersonRow& p, int rating)
{
    // Indexed by international status: 1 adds 4 points, 2 adds 8 and 3 adds 10, so status has to
    // be settled before the abilities are made.
    static const int kBoost[] = {0, 4, 8, 10, 2};
    int r = rating + kBoost[Clamp(p.m_InternationalStatus, 0, 4)];
    // The two cuts build on each other and widen the gap to the best. A rating of 92 stays, 80
    // becomes 72, and 52 becomes 46 and then 41.
    if (r < 90) r = int(r * 0.9);
    if (r < 50) r = int(r * 0.9);
    r = Clamp(r, 1, 100);
    const int age = kStartYear - p.m_Dob[0];
    // Scales build to 1..100: 80 kg and 180 cm both give 50, 100 kg and 200 cm give 100.
    const double w = ClampF((p.m_Weight - 60) * 2.5, 1, 100), h = ClampF((p.m_Height - 160) * 2.5, 1, 100);
    const double s = ClampF((w + h) / 2, 1, 100);
    const int pos = p.m_Position, side = p.m_Side;

    // The last matching line wins, so the order must stay from old to young. A 17-year-old passes
    // through all of them and ends with 30 to 80, or, rarely, 80 to 100.
    double potential = R(0, 5);
    if (age < 32) potential = R(5, 20);
    if (age < 28) potential = R(10, 50);
    if (age < 24) potential = R(20, 70);
    if (age < 18) potential = R(30, 80);
    if (age < 18 && (r > 90 || OneIn(50)) && OneIn(5)) potential = R(80, 100);
    p.m_PotentialF = potential;
    p.m_Potential = int(potential);

    p.m_Determination = R(10, 100);
    p.m_Consistency = Clamp(r + R(-20, 20), 10, 90);
    p.m_Aggression = R(1, 100);
    p.m_Ego = R(10, 90);
    p.m_Flamboyance = R(1, 80);
    p.m_Intelligence = R(1, 50) + R(1, std::max(1, r / 2));
    p.m_Loyalty = R(1, 100);

    // Turns a target value into an ability: within 10 of it, then changed by age. Under 19 it only
    // rises, by up to half. At 19, 20 and over 30 it moves by the gap between a draw and the
    // target: with target 60 a draw of 100 takes off 40 percent and one of 30 adds 30, so good
    // players hold up better.
    auto base = [&](double value) {
        const double v = ClampF(value, 4, 100);
        double a = v + R(-10, 10);
        if (age < 19) a += a * R(1, 50) / 100.0;
        if (age <= 20 && age >= 19) a -= a * (R(1, 111) - v) / 100.0;
        if (age > 30) a -= a * (R(1, 111) - v) / 100.0;
        return ClampF(a, 1, 100);
    };
    auto pct = [](double& a, double percent) { a += a / 100.0 * percent; };
    auto boost = [&](double& a, double v) { a = ClampF(a + a * (R(1, 101) - v) / 100.0, 1, 100); };
    const bool wideSide = side == 0 || side == 1 || side == 3 || side == 6;

    // Each of these calls draws, and they run in the order written, so regrouping them changes the
    // world for a given seed.
    double tackling = base(r), shooting = base(r), passing = base(r), heading = base((r + h) * 0.5),
           crossing = base(r), dribbling = base(r), setpiece = base(r), weakfoot = base(r),
           flair = base(p.m_Flamboyance), control = base(r), strength = base(s), pace = base(r * 0.65),
           acceleration = base(r * 0.65), stamina = base((r + R(50, 100)) / 2), positioning = base(r * 0.9),
           vision = base(r * 0.8);
    if (pos == 5) pct(tackling, -25);
    if (pos == 6) pct(tackling, -50);
    if (pos == 7 || pos == 8) pct(tackling, -75);
    if (pos == 2 || pos == 3) pct(shooting, -75);
    if (pos == 4) pct(shooting, -25);
    if (pos == 2 || pos == 3) pct(passing, -25);
    if (pos == 7) pct(passing, -5);
    if (pos == 8) pct(passing, -10);
    if (h < 33) pct(heading, -10);
    if (pos == 3 && side == 2) pct(heading, 10);
    if (pos == 3 && (side == 4 || side == 5 || side == 6)) pct(heading, 5);
    if (pos == 8) pct(heading, 10);
    // Percentages build on each other instead of adding up: everybody loses 20 percent, and
    // players who are not purely central get 20 percent of the rest back, ending at 0.8 x 1.2 =
    // 0.96. Weak foot below works the same way, with 0.7 x 1.3 = 0.91.
    pct(crossing, -20);
    if (side != 2) pct(crossing, 20);
    if (pos == 2) pct(dribbling, -15);
    if (pos == 3) pct(dribbling, -20);
    if (pos == 4) pct(dribbling, -10);
    if (pos >= 5 || pos == 0) pct(dribbling, wideSide ? 10 : 5);
    pct(weakfoot, -30);
    if (side == 3 || side == 6) pct(weakfoot, 30);
    if (pos == 2 || pos == 3) pct(flair, -50);
    if (pos == 2 || pos == 3) pct(control, -30);
    if (age < 20) pct(strength, -20);
    if (age < 18) pct(strength, -10);
    if (w > 50) pct(strength, 20);
    if ((pos == 3 || pos == 0) && SideHasCentre(side)) pct(strength, 10);
    for (double* a : {&pace, &acceleration}) {
        if (w < 50) pct(*a, 20);
        if (w > 80) pct(*a, -20);
        if (h < 50) pct(*a, 10);
        if (h > 80) pct(*a, -10);
    }
    if (age < 21 || age > 30) pct(stamina, -25);
    boost(positioning, p.m_Intelligence);
    boost(vision, p.m_Intelligence);
    // The one-in-twenty chance is drawn only for players who are neither strikers nor wide.
    if (pos == 8 || wideSide || OneIn(20)) {
        pct(pace, 20);
        pct(acceleration, 20);
    }
    // Ties acceleration to pace: with pace 60 it is kept between 30.5 and 90.5. The two calls
    // after this may still move them apart.
    acceleration = std::max(acceleration, (1 + pace) / 2);
    acceleration = std::min(acceleration, (1 + pace) / 2 + pace);
    boost(pace, r / 3);
    boost(acceleration, r / 3);

    // This is the field order of m_Ability, and SetGlobalRank reads it by index. It differs from
    // the order of the declarations above: strength comes after acceleration here.
    const double values[16] = {tackling, shooting, passing, heading, crossing, dribbling, setpiece, weakfoot,
                               flair, control, pace, acceleration, strength, stamina, positioning, vision};
    // The percentages above are applied without limits, so the final range is enforced here.
    // Rounding down leaves whole numbers from 1 to 100.
    for (int i = 0; i < 16; ++i) p.m_Ability[i] = std::floor(ClampF(values[i], 1, 100));
}

// A rating of zero or less is replaced by a random one. The other traits that use the rating vary
// by up to 15 around it, while the character traits are drawn without regard to it.
void TWorldBuilder::GenerateManagerTraits(TPersonRow& p, int rating)
{
    const int r = rating > 0 ? rating : R(1, 100);
    p.m_Loyalty = R(1, 50);
    p.m_TacticalAbility = Clamp(r + R(-15, 15), 1, 100);
    p.m_Motivation = Clamp(r + R(-15, 15), 1, 100);
    p.m_KeeperCoaching = Clamp(r + R(-15, 15), 1, 100);
    p.m_PreferredFormation = RandomPreferredFormation();
    p.m_Potential = r;
    p.m_PotentialF = r;
    p.m_Determination = Clamp(r + R(-15, 15), 1, 100);
    p.m_Consistency = Clamp(r + R(-15, 15), 1, 100);
    p.m_Aggression = R(1, 100);
    p.m_Ego = R(1, 100);
    p.m_Flamboyance = R(1, 100);
    p.m_Intelligence = R(1, 100);
    for (double& a : p.m_Ability) a = Clamp(r + R(-15, 15), 1, 100);
}

void TWorldBuilder::SetGlobalRank(TPersonRow& p)
{
    // The game's overall value of a player (tackling .. vision in field order), keepers discounted.
    const double* a = p.m_Ability;
    // With all abilities at 50, potential 40 and determination 50 the sum is 1025 + 100 + 50 =
    // 1175, and 1057.5 for a goalkeeper. The abilities must be in place before this is called.
    double rank = a[0] * 2 + a[1] * 2 + a[2] * 2 + a[3] + a[4] + a[5] * 2 + a[6] + a[7] + a[8] + a[9] +
                  a[10] * 1.5 + a[11] + a[12] + a[13] + a[14] + a[15] + p.m_PotentialF * 2.5 + p.m_Determination;
    if (p.m_Position == kGoalkeeper) rank *= 0.9;
    p.m_GlobalRankF = rank;
}

// Works in passes over the places first and makes the persons last, since nationality and status
// must be final before abilities and caps are drawn from them. Needs the clubs and m_NationIndex
// to be complete.
void TWorldBuilder::MakePersons()
{
    // 1. Player places of every club, most of them filled by the club's own nationals.
    std::vector<TSlot> slots;
    std::vector<int> nationsByContinent[7];
    for (const auto& info : m_NationInfo) nationsByContinent[info.m_Source->m_Continent].push_back(info.m_Source->m_Id);
    std::vector<int> allNations;
    for (const auto& info : m_NationInfo) allNations.push_back(info.m_Source->m_Id);
    // Half the draws come from the home continent and half from the whole world. A candidate is
    // accepted with a chance of his nation's strength plus 15 percent, so strong nations supply
    // more players. If only one nation is simulated the home nation is returned, as the loop could
    // not end otherwise.
    auto foreignNation = [&](int home) {
        const int continent = m_NationInfo[m_NationIndex.at(home)].m_Source->m_Continent;
        for (;;) {
            const auto& pool = OneIn(2) ? nationsByContinent[continent] : allNations;
            const int id = Pick(pool);
            if (id != home && R(1, 100) <= m_NationInfo[m_NationIndex.at(id)].m_Source->m_Strength + 15) return id;
            if (pool.size() == 1 && allNations.size() == 1) return home;
        }
    };
    for (const auto& club : m_World.m_Clubs) {
        const int division = club.m_Division % 10;
        const int foreignChance = division == 1 ? 20 : 8;
        std::vector<TRole> roles(std::begin(kSquadTemplate), std::end(kSquadTemplate));
        for (int extra = R(0, 2); extra > 0; --extra) roles.push_back(kSquadExtras[R(0, 3)]);
        for (const auto& role : roles) {
            TSlot slot{club.m_Id, role.m_Position, role.m_Side, club.m_Nation};
            if (R(1, 100) <= foreignChance) slot.m_Nationality = foreignNation(club.m_Nation);
            slot.m_Rating = Clamp(club.m_Strength + R(-8, 8), 1, 99);
            // Places are appended club by club in the order of m_Clubs. The fourth step walks both
            // lists side by side and depends on it.
            slots.push_back(slot);
        }
    }

    // 2. Every nation needs a full national squad: nations short of players in a group take places of
    //    clubs of their continent (of any continent when theirs has no clubs).
    std::vector<std::array<int, kSquadGroupCount>> have(201);
    for (auto& h : have) h.fill(0);
    for (const auto& slot : slots) {
        const int g = SquadGroupOf(slot.m_Position, slot.m_Side);
        if (g >= 0) ++have[slot.m_Nationality][g];
    }
    // Holds indexes into the places, grouped by the continent of the club, not of the player.
    std::vector<size_t> slotsByContinent[7];
    for (size_t i = 0; i < slots.size(); ++i)
        slotsByContinent[m_NationInfo[m_NationIndex.at(m_World.m_Clubs[slots[i].m_Club - kFirstClubId].m_Nation)]
                             .m_Source->m_Continent]
            .push_back(i);
    for (const auto& info : m_NationInfo) {
        const int id = info.m_Source->m_Id;
        const int continent = info.m_Source->m_Continent;
        for (int g = 0; g < kSquadGroupCount; ++g) {
            const int want = kSquadGroups[g].m_Limit + 1;
            // A failed draw counts as a try as well, so the limit ends the search when no suitable
            // place turns up; the nation then stays short in that group.
            for (int guard = 0; have[id][g] < want && guard < 20000; ++guard) {
                // The first 10,000 tries use clubs of the nation's own continent. After that, or
                // at once if it has none, the clubs of continent 6 are used, and the own
                // continent's again if 6 has none either.
                const auto& pool = !slotsByContinent[continent].empty() && guard < 10000 ? slotsByContinent[continent]
                                   : !slotsByContinent[6].empty()                        ? slotsByContinent[6]
                                                                                          : slotsByContinent[continent];
                if (pool.empty()) break;
                auto& slot = slots[Pick(pool)];
                const int other = slot.m_Nationality;
                if (other == id || SquadGroupOf(slot.m_Position, slot.m_Side) != g) continue;
                // A donor with exactly the wanted number gives nothing, so filling one nation
                // never leaves another short and the order of the nations does not undo earlier
                // work. Only the nationality changes; club, role and rating stay.
                if (have[other][g] <= kSquadGroups[g].m_Limit + 1) continue;  // keep the donor's squad whole
                --have[other][g];
                ++have[id][g];
                slot.m_Nationality = id;
            }
        }
    }

    // 3. The best of each nation in each group are its internationals: they survive when their club's
    //    nation is not simulated, and the national squad is picked from them.
    std::vector<std::vector<size_t>> byNation(201);
    for (size_t i = 0; i < slots.size(); ++i) byNation[slots[i].m_Nationality].push_back(i);
    for (auto& list : byNation) {
        std::stable_sort(list.begin(), list.end(), [&](size_t a, size_t b) { return slots[a].m_Rating > slots[b].m_Rating; });
        int taken[kSquadGroupCount] = {};
        int stars = 0;
        for (size_t i : list) {
            const int g = SquadGroupOf(slots[i].m_Position, slots[i].m_Side);
            if (g < 0 || taken[g] > kSquadGroups[g].m_Limit) continue;
            // For goalkeepers, with a limit of 2, the best two get status 2 or 3, the third gets 1
            // and the rest stay at 0. Status 3 goes to the first three squad members of the nation
            // across all groups; the counter moves only for players within a limit.
            slots[i].m_Status = taken[g] < kSquadGroups[g].m_Limit ? (stars++ < 3 ? 3 : 2) : 1;
            ++taken[g];
        }
    }

    // 4. The persons: a manager first, then the squad, club by club.
    int nextPerson = 1;
    size_t slotIndex = 0;
    for (const auto& club : m_World.m_Clubs) {
        const auto& nation = *m_NationInfo[m_NationIndex.at(club.m_Nation)].m_Source;
        TPersonRow manager;
        manager.m_Id = nextPerson++;
        manager.m_Classification = 2;
        manager.m_Nationality = club.m_Nation;
        manager.m_Club = club.m_Id;
        manager.m_Dob[0] = kStartYear - R(35, 62);
        manager.m_Dob[1] = R(1, 12);
        // February stops at 28 and the other months at 30, so the date is always valid.
        manager.m_Dob[2] = manager.m_Dob[1] == 2 ? R(1, 28) : R(1, 30);
        manager.m_Position = 0;
        FillNames(manager, nation);
        FillLooks(manager, nation);
        FillContract(manager, true);
        GenerateManagerTraits(manager, Clamp(club.m_Strength + R(-10, 10), 1, 100));
        for (int i = 0; i < 16; ++i) manager.m_Coach[i] = int(manager.m_Ability[i]);
        m_World.m_Persons.push_back(manager);
        const TPersonRow& boss = m_World.m_Persons.back();
        int coach[16];
        // Copied into a local array before players are added: the whole squad receives its
        // manager's coaching values, and the reference to his row is not needed once the list
        // grows.
        for (int i = 0; i < 16; ++i) coach[i] = Clamp(int(boss.m_Ability[i]), 1, 100);

        const size_t first = m_World.m_Persons.size();
        int squadNo = 1;
        // The index carries on from the previous club, so it stops at the first place that belongs
        // to another one.
        for (; slotIndex < slots.size() && slots[slotIndex].m_Club == club.m_Id; ++slotIndex) {
            const auto& slot = slots[slotIndex];
            const auto& own = *m_NationInfo[m_NationIndex.at(slot.m_Nationality)].m_Source;
            TPersonRow p;
            p.m_Id = nextPerson++;
            p.m_Classification = 0;
            p.m_Nationality = slot.m_Nationality;
            p.m_Club = club.m_Id;
            p.m_Dob[0] = kStartYear - R(17, 35);
            p.m_Dob[1] = R(1, 12);
            p.m_Dob[2] = p.m_Dob[1] == 2 ? R(1, 28) : R(1, 30);
            p.m_Position = slot.m_Position;
            p.m_Side = slot.m_Side;
            // One player in five is considered, but not all of those get a second position: half
            // of the defenders and nearly a third of the forwards and strikers stay at 0, and
            // goalkeepers have no case.
            if (OneIn(5)) {
                switch (p.m_Position) {
                case 3: p.m_SecondPosition = R(1, 4) <= 2 ? R(4, 5) : 0; break;
                case 4: p.m_SecondPosition = Pick(std::vector<int>{3, 5, 6}); break;
                case 5: p.m_SecondPosition = Pick(std::vector<int>{3, 4, 6}); break;
                case 6: p.m_SecondPosition = Pick(std::vector<int>{4, 5, 7}); break;
                case 7:
                case 8: {
                    const int draw = R(1, 3);
                    p.m_SecondPosition = draw == 1 ? 5 : draw == 2 ? 6 : (OneIn(25) ? 3 : 0);
                    break;
                }
                default: break;
                }
            }
            p.m_Foot = p.m_Side == kLeft ? (OneIn(3) ? 1 : 0) : (OneIn(5) ? 0 : 1);
            p.m_InternationalStatus = slot.m_Status;
            // The order of these calls matters: looks need the position, abilities need build,
            // birth date and status, and the rank at the end needs the abilities.
            FillNames(p, own);
            FillLooks(p, own);
            FillContract(p, false);
            p.m_JoinedAs = kStartYear - p.m_Dob[0] < 20 ? 2 : R(0, 1);
            GeneratePlayerAbilities(p, slot.m_Rating);
            std::copy(coach, coach + 16, p.m_Coach);
            if (slot.m_Status > 0) {
                // Caps grow with the years since 18 and with status: at 28 with status 3 there are
                // up to 60, and a 17-year-old has none. Goals then reach at most a third of the
                // caps for positions from 6 upwards, here 20, and a twelfth for the others, here
                // 5.
                p.m_IntCaps = R(0, std::max(0, (kStartYear - p.m_Dob[0] - 18) * slot.m_Status * 2));
                p.m_IntGoals = p.m_Position >= 6 ? R(0, p.m_IntCaps / 3) : R(0, p.m_IntCaps / 12);
            }
            p.m_SquadNo = squadNo++;
            SetGlobalRank(p);
            m_World.m_Persons.push_back(p);
        }
        // Squad status by rank within the club: the top player, the next fourteen, the rest.
        std::vector<TPersonRow*> squad;
        // The pointers are taken only after the club's last player has been appended, so no append
        // happens while they are in use. Sorting them leaves the persons themselves in id order.
        for (size_t i = first; i < m_World.m_Persons.size(); ++i) squad.push_back(&m_World.m_Persons[i]);
        std::stable_sort(squad.begin(), squad.end(),
                         [](const TPersonRow* a, const TPersonRow* b) { return a->m_GlobalRankF > b->m_GlobalRankF; });
        for (size_t i = 0; i < squad.size(); ++i) squad[i]->m_SquadStatus = i < 1 ? 2 : i < 15 ? 1 : 0;
    }

    // 5. A manager for every national team; his `club` holds the nation id.
    for (const auto& info : m_NationInfo) {
        const auto& nation = *info.m_Source;
        TPersonRow manager;
        manager.m_Id = nextPerson++;
        manager.m_Classification = 3;
        manager.m_Nationality = nation.m_Id;
        manager.m_Club = nation.m_Id;
        manager.m_Dob[0] = kStartYear - R(40, 62);
        manager.m_Dob[1] = R(1, 12);
        manager.m_Dob[2] = manager.m_Dob[1] == 2 ? R(1, 28) : R(1, 30);
        FillNames(manager, nation);
        FillLooks(manager, nation);
        FillContract(manager, true);
        // The nation's strength is used as the rating directly, without the random shift that club
        // managers get.
        GenerateManagerTraits(manager, nation.m_Strength);
        for (int i = 0; i < 16; ++i) manager.m_Coach[i] = int(manager.m_Ability[i]);
        m_World.m_Persons.push_back(manager);
    }
}

// Nations that share a name region each get the full lists under their own id, so the same name
// can appear several times.
void TWorldBuilder::MakeNames()
{
    for (const auto& info : m_NationInfo) {
        const auto& region = Region(*info.m_Source);
        for (const auto& name : region.m_First) m_World.m_FirstNames.push_back({name, info.m_Source->m_Id});
        for (const auto& name : region.m_Last) m_World.m_LastNames.push_back({name, info.m_Source->m_Id});
    }
}

// The order matters: MakeNations fills the index the later steps look nations up in, MakeClubs
// needs the nations, the continental step and MakePersons need the clubs. It can be called once
// only, as the finished world is moved out of the member at the end.
TWorld TWorldBuilder::Build()
{
    m_World.m_CreationDate = DayNumber(m_Src.m_CreationYear, m_Src.m_CreationMonth, m_Src.m_CreationDay);
    MakeContinents();
    MakeNations();
    MakeFormations();
    MakeClubs();
    MakeDomesticCompetitions();
    MakeClubContinentalCompetitions();
    MakeNationalTeamCompetitions();
    MakePersons();
    MakeNames();
    return std::move(m_World);
}

} // namespace

int DayNumber(int year, int month, int day)
{
    // Relies on integer division dropping the fraction: (month - 9) / 7 is -1 for January and
    // February and 0 from March on, so a leap day counts only for later months. 29 February 2008
    // gives 2454539 and 1 March 2454540.
    return 367 * year - 7 * (year + 5001 + (month - 9) / 7) / 4 + 275 * month / 9 + day + 1729777;
}

// The sources are only read, and need to live no longer than this call. A fresh builder is made
// each time, so no used names or ids carry over from one world to the next.
TWorld BuildWorld(const TSources& sources, uint64_t seed)
{
    TWorldBuilder builder(sources, seed);
    return builder.Build();
}
