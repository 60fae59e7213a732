// Clubs and national teams: the club record, its creation, the club and national squads, the formation
// choice, the writing of squad members and the yearly drift of strengths; the sort orders of club lists.
#include "data/Club.h"

#include <ostream>

#include "base/LoadingBar.h"
#include "base/ProgramValues.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "data/ClubLinks.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/ListSort.h"
#include "data/PersonQueries.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"

// Builds clubs and national teams into the shared gClubList and keeps each one's squad and
// formation. A creation call sets the id, strength and team kind first, because the squad loaders
// read them, and adds the club to the list last. The loaders take their people from gPersonList,
// which SelectPerson refills, and share the person objects with it, so a change made through one
// list shows in the other. Sorting is steered by the global modes, set before each sort.
TClubList gClubList;
// Read by TClub::Compare: 0 puts the strongest first, 5 follows the random numbers, 46 the
// harmony; other modes treat clubs as equal.
int gClubSortMode = 0;
TClubPtr gMyClub;
int gQuickMatchFormation = 0;

namespace {

// The group of a national squad a person falls in: the first row that matches his position and side.
struct TSquadGroup {
    std::vector<int> positions;  // empty: any
    int side;                    // 0 left, 1 centre, 2 right, -1 any
    // The most people the fill-up takes into the group; the eight limits add up to 24, the squad
    // size LoadInternationalSquad fills to.
    int limit;
};

const std::array<TSquadGroup, 8>& SquadGroups()
{
    static const std::array<TSquadGroup, 8> groups = {{
        {{1}, -1, 2},
        {{2, 3}, 0, 2},
        {{2, 3}, 1, 4},
        {{2, 3}, 2, 2},
        {{5, 6, 7}, 0, 2},
        {{4, 5, 6}, 1, 4},
        {{5, 6, 7}, 2, 2},
        {{7, 8}, -1, 6},
    }};
    return groups;
}

// Returns the index of the first matching row, or -1. The rows overlap, so their order matters:
// position 7 on the left falls in row 4, but a purely central 7 fails the side tests of rows 4 and
// 6 and ends in row 7 with the forwards. A purely left-sided 4 fits no row.
int SquadGroupOf(const TPerson& person)
{
    const auto& groups = SquadGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        bool position = false;
        for (int p : groups[g].positions) position = position || p == person.m_Position;
        if (!position) continue;
        const int side = groups[g].side;
        if (side == 0 && !IsSideLeft(person.m_Side)) continue;
        if (side == 1 && !IsSideCentre(person.m_Side)) continue;
        if (side == 2 && !IsSideRight(person.m_Side)) continue;
        return static_cast<int>(g);
    }
    return -1;
}

// Compares addresses, not ids, which works because the squad holds the same objects as
// gPersonList.
bool InSquad(const TPersonList& squad, const TPerson& person)
{
    for (const TPersonPtr& member : squad) {
        if (member.get() == &person) return true;
    }
    return false;
}

int TodayJulian() { return TDateTime::Conv_Date2Julian(gGameDate); }

} // namespace

// ---- Creation ------------------------------------------------------------------------------------------

int TClub::Create(const TClubValues& v)
{
    WriteLog("TClub.Create:" + v.name);
    auto club = std::make_shared<TClub>();
    TClub& c = *club;
    c.m_Id = v.id;
    c.m_Name = v.name;
    c.m_ShortName = v.shortName;
    c.m_SixLetterName = v.sixLetterName;
    c.m_Nickname = v.nickname;
    c.m_Nation = v.nation;
    c.m_Strength = v.strength;
    c.m_Stadium = v.stadium;
    c.m_RivalClub = v.rivals;
    c.m_FinancialStatus = v.financialStatus;
    c.m_FanLoyalty = v.fanLoyalty;
    c.m_Competition = v.competitions;
    c.m_Kit = v.kits;
    c.m_BTeamOf = v.bTeamOf;
    c.m_Region = v.region;
    // Drawn once per club, so repeated sorts in mode 5 give the same shuffled order.
    c.m_RandNo = Rand(1, 1000);
    c.m_NationalTeam = v.nationalTeam;
    c.m_ManagerId = v.managerId;
    c.m_Formation = std::make_shared<TFormation>();
    // Needs the id and the national team flag already set, since both choose whose preferred
    // formation is looked up.
    c.LoadFormation(v.formationId);
    if (c.m_NationalTeam) c.LoadInternationalSquad(v.squadMode, 0);
    else c.LoadSquad(v.squadMode, 0);
    gClubList.push_back(club);
    return 0;
}

// Loads a squad for a club known only by id and strength; its formation stays as constructed,
// because LoadFormation is not called.
int TClub::CreateQuick(int id, int strength, int squadMode, int quick, int nationalTeam)
{
    WriteLog("TClub.CreateQuick:" + std::to_string(id));
    auto club = std::make_shared<TClub>();
    club->m_Id = id;
    club->m_Strength = strength;
    club->m_RandNo = Rand(1, 1000);
    club->m_Formation = std::make_shared<TFormation>();
    club->m_NationalTeam = nationalTeam;
    if (nationalTeam) club->LoadInternationalSquad(squadMode, quick);
    else club->LoadSquad(squadMode, quick);
    gClubList.push_back(club);
    return 0;
}

// The club gets no squad or formation here; the squad methods below return early when there is no
// squad list.
int TClub::CreateDummyClub(int id)
{
    auto club = std::make_shared<TClub>();
    club->m_Id = id;
    club->m_RandNo = Rand(1, 1000);
    gClubList.push_back(club);
    return 0;
}

int TClub::UpdateClubStrengths()
{
    // The loop includes this id; a number without a club matches no row and changes nothing, but
    // still uses up its two draws.
    const int last = GetNextClubId();
    // One transaction covers all the updates, so they are committed together instead of one by
    // one.
    gDB.Query("BEGIN;");
    // Each club's two draws in turn, through statements prepared once.
    for (int i = 1; i <= last; ++i) {
        personsql::Run("UPDATE club SET strength = strength + ?1 WHERE id = ?2", {Rand(-2, 2), i});
        personsql::Run("UPDATE club SET financialstatus = financialstatus + ?1 WHERE id = ?2", {Rand(-2, 2), i});
    }
    // Limits are applied after the drift: a strength of 94 that draws +2 becomes 96 and is cut to
    // 95, and one of 5 that draws -2 returns to 5.
    gDB.Query("UPDATE club SET strength = 5 WHERE strength < 5");
    gDB.Query("UPDATE club SET strength = 95 WHERE strength > 95");
    gDB.Query("UPDATE club SET financialstatus = 5 WHERE financialstatus < 5");
    gDB.Query("UPDATE club SET financialstatus = 95 WHERE financialstatus > 95");
    gDB.Query("COMMIT;");
    return 0;
}

// ---- Squads ---------------------------------------------------------------------------------------------

TPersonPtr TClub::SelectPersonFromSquadBySelectionNo(int selectionNo) const
{
    if (!l_Squad) return nullptr;
    for (const TPersonPtr& person : *l_Squad) {
        if (person->m_SelectionNo == selectionNo) return person;
    }
    return nullptr;
}

TPersonPtr TClub::SelectPersonFromSquadById(int personId) const
{
    if (!l_Squad) return nullptr;
    for (const TPersonPtr& person : *l_Squad) {
        if (person->m_Id == personId) return person;
    }
    return nullptr;
}

int TClub::LoadSquad(int squadMode, int quick)
{
    // Mode -1 leaves the present squad as it is.
    if (squadMode == -1) return 0;
    SelectPerson(m_Id, 1, quick);
    if (squadMode == 0) {
        // Sorting comes before the copy and the duplicate check, so it settles both the squad's
        // order and who keeps a disputed number.
        gPersonSortMode = 10;
        SortPersonList(gPersonList, true);
    }
    if (!l_Squad) l_Squad = std::make_shared<TPersonList>();
    l_Squad->assign(gPersonList.begin(), gPersonList.end());
    // Dummies take the club's strength. A squad of 15 gets two and reaches 17, while one of 16
    // gets none. They join the squad only, not gPersonList, so the duplicate check passes them by.
    if (l_Squad->size() < 16) {
        while (l_Squad->size() < 17) l_Squad->push_back(TPerson::CreateDummy(m_Strength));
    }
    if (squadMode == 0) {
        for (const TPersonPtr& p : gPersonList) {
            // 99 and above may be shared. Below that the first holder keeps his number: if three
            // players have 7, the first stays 7 and the other two become 99, which the outer loop
            // then skips.
            if (p->m_SelectionNo >= 99) continue;
            for (const TPersonPtr& q : gPersonList) {
                if (q != p && q->m_SelectionNo == p->m_SelectionNo) q->m_SelectionNo = 99;
            }
        }
        CheckSquadForEligibility();
    }
    return 0;
}

int TClub::LoadInternationalSquad(int squadMode, int quick)
{
    if (squadMode == -1) return 0;
    SelectPerson(m_Id, 2, quick);
    if (!l_Squad) l_Squad = std::make_shared<TPersonList>();
    TPersonList& squad = *l_Squad;
    squad.clear();
    std::array<int, 8> counts{};
    int selected = 0;
    const int today = TodayJulian();
    for (const TPersonPtr& person : gPersonList) {
        // People called up beyond today enter first, whatever their group's limit. One who fits no
        // group still joins but is not counted towards the 24.
        if (person->m_InternationalSelection <= today) continue;
        squad.push_back(person);
        const int group = SquadGroupOf(*person);
        if (group >= 0) {
            ++counts[static_cast<size_t>(group)];
            ++selected;
        }
    }
    // Sorted only after the called-up people are in; the free places then go down this order until
    // the groups or the squad are full.
    gPersonSortMode = 48;
    SortPersonList(gPersonList, false);
    const auto& groups = SquadGroups();
    for (const TPersonPtr& person : gPersonList) {
        // Outside debug mode the user needs 30 career starts before the fill-up considers him; an
        // existing call-up bypasses this.
        if (person->m_Id == gMyPersonId && !gDebug && GetDbInt("started", "personstatscareer", person->m_Id) < 30)
            continue;
        if (selected >= 24 || InSquad(squad, *person)) continue;
        const int group = SquadGroupOf(*person);
        if (group < 0) continue;
        if (counts[static_cast<size_t>(group)] >= groups[static_cast<size_t>(group)].limit) continue;
        squad.push_back(person);
        ++counts[static_cast<size_t>(group)];
        ++selected;
    }
    // The user's club may play on the day his nation calls him.
    for (size_t i = 0; i < squad.size(); ++i) {
        TPersonPtr me = squad[i];
        if (me->m_Id != gMyPersonId || gMyPersonId == 0) continue;
        auto fixture = GetNextFixture(gMyClubId);
        // Only a club fixture today is a clash; with none, or one on another day, he stays in the
        // squad unasked.
        if (!fixture || TDateTime::Diff("D", fixture->m_FixtureDate, gGameDate) != 0) break;
        if (AskClubQuestion("CMESSAGE_INTERNATIONALCLASH")) {
            ChangeClubRelationship(1, -10);
            ChangeClubRelationship(9, 5);
            // Yes keeps him in the national squad. A call-up date already past is moved to today
            // and stored.
            if (me->m_InternationalSelection < today) {
                me->m_InternationalSelection = today;
                me->UpdateStats(3, 0);
            }
        } else {
            // Erasing inside the loop is harmless to the index because the break below ends the
            // loop at once.
            squad.erase(squad.begin() + static_cast<std::ptrdiff_t>(i));
            ChangeClubRelationship(9, -10);
            ChangeClubRelationship(1, 5);
        }
        break;
    }
    return 0;
}

int TClub::LoadFormation(int formationId)
{
    WriteLog("LoadFormation: " + m_Name);
    if (!m_Formation) m_Formation = std::make_shared<TFormation>();
    int id = formationId;
    // Choices are made in rising priority: the argument, the quick match pick, the stored
    // preference for -1, and last the match type, which overrides them all.
    if (GetControlledPersonId() == 0 && m_Id == gMyClubId) id = gQuickMatchFormation;
    if (id == -1) {
        const std::string sql = "SELECT preferredformation FROM person WHERE club=" + std::to_string(m_Id) +
                                (m_NationalTeam ? " AND classification=3" : " AND (classification=1 OR classification=2)");
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        // Stays 0 when no person matches; with several rows the last one read wins.
        id = 0;
        while (gDB.StepQuery(stmt) == CSQL_ROW) id = gDB.PInt(stmt, "preferredformation");
        gDB.FinalizeQuery(stmt);
    }
    if (gClubMatchView.running) {
        if (gClubMatchView.matchType == 6) id = 4;
        else if (gClubMatchView.matchType == 8) id = 0;
    }
    // 0 loads nothing and only refreshes the labels of the formation already held.
    if (id != 0) m_Formation->Load(id);
    else m_Formation->UpdateLabels();
    return 0;
}

int TClub::ClearSquadList()
{
    if (!l_Squad) return 0;
    for (const TPersonPtr& person : *l_Squad) {
        if (!person->m_Player) continue;
        if (person->m_Player->m_Person) WriteLog("ClearSquadList:" + person->m_Player->m_Person->m_LastName);
        // The link back to the person is cut first, as it is reached through m_Player, which the
        // next line lets go.
        person->m_Player->m_Person.reset();
        person->m_Player.reset();
    }
    l_Squad->clear();
    l_Squad.reset();
    return 0;
}

int TClub::CheckGameObjects(int flag)
{
    WriteLog("CheckGameObjects");
    if (!l_Squad) return 0;
    int progress = 0;
    // Kept outside the loop because each frame holds a pointer to it.
    const std::string caption = gClubMatchView.matchType < 6 ? m_Name : "Please Wait";
    // A player made in a window waits after his creation: the frame that shows him is drawn in that wait.
    struct TFrame {
        int m_Progress;
        const std::string* m_Caption;
        bool m_Shown;
    };
    for (const TPersonPtr& person : *l_Squad) {
        // Five points per person, held at 99 until the end: the twentieth would reach 100 but
        // shows 99.
        TFrame frame{std::min(progress + 5, 99), &caption, false};
        TPlayer::SetCreationPauseWork(
            [](void* context) {
                auto* f = static_cast<TFrame*>(context);
                f->m_Shown = true;
                UpdateLoadingScreen(f->m_Progress, *f->m_Caption);
            },
            &frame);
        CheckPersonGameObject(person, flag);
        // The hook holds the address of this turn's frame, so it must be removed before the frame
        // goes out of scope.
        TPlayer::SetCreationPauseWork(nullptr, nullptr);
        progress = frame.m_Progress;
        // Without a creation wait the callback never ran, so the progress is drawn here instead.
        if (!frame.m_Shown) UpdateLoadingScreen(progress, caption);
    }
    UpdateLoadingScreen(100, "Please Wait");
    return 0;
}

int TClub::ResetPersonMatchStatsAll()
{
    if (!l_Squad) return 0;
    for (const TPersonPtr& person : *l_Squad) person->ResetMatchStats();
    return 0;
}

int TClub::UpdateSquadSelectionNos()
{
    WriteLog("UpdateSquadSelectionNos");
    if (!l_Squad) return 0;
    // One transaction for the whole squad, so the numbers are committed together.
    gDB.Query("BEGIN;");
    for (const TPersonPtr& person : *l_Squad) person->UpdateSelectionNo(0);
    gDB.Query("COMMIT;");
    return 0;
}

int TClub::UpdatePlayersInDatabase()
{
    WriteLog("UpdatePlayersInDatabase");
    if (!l_Squad) return 0;
    gDB.Query("BEGIN;");
    for (const TPersonPtr& person : *l_Squad) person->UpdateDatabase(0);
    gDB.Query("COMMIT;");
    return 0;
}

int TClub::ListSquad(std::ostream* stream)
{
    if (!stream || !l_Squad) return 0;
    *stream << m_Name << "\n";
    gPersonSortMode = 10;
    // Sorts the squad itself, not a copy, so its order and the global sort mode stay changed after
    // the listing.
    SortPersonList(*l_Squad, true);
    int n = 1;
    const TFormation formation = m_Formation ? *m_Formation : TFormation();
    for (const TPersonPtr& p : *l_Squad) {
        *stream << n++ << "," << GetFormationPositionName(p->m_SelectionNo, formation) << "," << p->m_Id << ","
                << p->m_FirstName << " " << p->m_LastName << "\n";
    }
    return 0;
}

// ---- Sorting ----------------------------------------------------------------------------------------------

int TClub::Compare(const TClub& other) const
{
    if (this == &other) return 0;
    switch (gClubSortMode) {
    case 0:
        if (m_Strength > other.m_Strength) return -1;
        if (m_Strength < other.m_Strength) return 1;
        return 0;
    case 5:
        if (m_RandNo < other.m_RandNo) return -1;
        if (m_RandNo > other.m_RandNo) return 1;
        return 0;
    // Lowest harmony first; the id breaks ties, so the order does not depend on how the list stood
    // before.
    case 46:
        if (m_Harmony < other.m_Harmony) return -1;
        if (m_Harmony > other.m_Harmony) return 1;
        if (m_Id < other.m_Id) return -1;
        if (m_Id > other.m_Id) return 1;
        return 0;
    default: return 0;
    }
}

// Counts up from 16 to the first gap: {16, 17, 19} gives 18, and an empty set or one without 16
// gives 16.
int LowestFreeSubSelectionNo(const std::set<int>& held)
{
    int number = 16;
    while (held.count(number)) ++number;
    return number;
}

// Set gClubSortMode before the call. The list must hold no null entries, since each comparison
// dereferences both clubs.
void SortClubList(TClubList& list, bool ascending)
{
    SortList(list, [](const std::shared_ptr<TClub>& a, const std::shared_ptr<TClub>& b) { return a->Compare(*b); },
             ascending);
}
