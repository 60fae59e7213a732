// Lasting career figures from a match played out in full: appearances, goals, clean sheets, cards and
// suspensions, form, consistency, aggression and confidence, and the user's achievements.
#include "career/MatchStats.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "base/CareerOptions.h"
#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/NewsItem.h"
#include "data/Club.h"
#include "data/DateTime.h"
#include "data/Person.h"
#include "data/PersonTables.h"
#include "data/PreparedStatements.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/AwardScreen.h"
#include "screens/Relations.h"

namespace {

constexpr int kCareer = 4;
constexpr int kInternational = 3;
constexpr int kBanNewsSound = 3;
constexpr int kMediaRelationship = 8;

class TCommit {
public:
    TCommit(int statSet, int motmId) : m_Set(statSet), m_MotmId(motmId), m_Career(statSet < kInternational) {}

    // The person's figures of the match, written at once.
    void Person(TPerson& p)
    {
        Figures(p);
        WriteAll({&p});
    }

    // The person's figures of the match, nothing written.
    void Figures(TPerson& p)
    {
        m_IsUser = gMyPersonId != 0 && p.m_Id == gMyPersonId;
        if (p.m_MatchAppearance != 0) Played(p);
        else NotPlayed(p);
        ClampFloat(p.m_Confidence, 1, 100);
        ClampFloat(p.m_EnergyF, 0, 100);
        // For a player the column holds the day of his last match day.
        p.m_PreferredFormation = TDateTime::Conv_Date2Julian(gGameDate);
    }

    // The persons' rows, table by table in the persons' order: each row gets what it got written one person
    // after the other.
    void WriteAll(const std::vector<TPerson*>& persons) const
    {
        for (TPerson* p : persons) p->UpdateHealth(0);
        // A cup match's bans are kept in the league row, so it writes every row, as the league does; a
        // continental match writes its own row and the career row, an international only its own.
        for (int kind = 0; kind <= kCareer; ++kind) {
            const bool written = m_Set == 0 || m_Set == 1 || kind == m_Set || (kind == kCareer && m_Career);
            if (!written) continue;
            for (TPerson* p : persons) p->UpdateStatsRow(0, kind);
        }
        // Consistency, aggression and the day in one update of the row.
        const std::string update = std::string("UPDATE ") + persontables::CoreTable() +
                                   " SET consistency = ?1, aggression = ?2, preferredformation = ?3 WHERE id = ?4";
        for (TPerson* p : persons) {
            personsql::Run(update, {p->m_AbConsistency, p->m_AbAggression, p->m_PreferredFormation, p->m_Id});
        }
    }

    // True when the person's figures touch only the person: any but the user's.
    static bool OnlyFigures(const TPerson& p) { return gMyPersonId == 0 || p.m_Id != gMyPersonId; }

private:
    // A change to a figure of the set and, for club matches, of the career.
    void Add(TStatArray& figure, int amount) const
    {
        figure[m_Set] += amount;
        if (m_Career) figure[kCareer] += amount;
    }

    void Played(TPerson& p)
    {
        if (m_Set == kInternational && m_IsUser) TAchievement::CheckAchievement(30);
        Add(p.m_MatchSubbedOn > -1 ? p.m_AppOnAsSub : p.m_AppStarted, 1);
        // Counted after this match's appearance, so the fiftieth cap is the one that earns it.
        if (m_Set == kInternational && m_IsUser) {
            const int caps = p.m_AppStarted[kInternational] + p.m_AppOnAsSub[kInternational];
            if (caps >= 50) TAchievement::CheckAchievement(31);
            if (caps >= 100) TAchievement::CheckAchievement(32);
        }

        if (p.m_Id == m_MotmId) {
            p.m_MatchMOTM = 1;
            Add(p.m_MOTM, 1);
            if (m_IsUser) {
                TAchievement::CheckAchievement(4);
                const int awards = p.m_MOTM[kCareer] + p.m_MOTM[kInternational];
                if (awards >= 10) TAchievement::CheckAchievement(25);
                if (awards >= 25) TAchievement::CheckAchievement(26);
                if (awards >= 50) TAchievement::CheckAchievement(27);
            }
        }

        p.m_CurrentYellows[m_Set] += p.m_MatchYellows;
        Add(p.m_Yellows, p.m_MatchYellows);
        Add(p.m_Reds, p.m_MatchReds);
        Suspensions(p);

        if (p.m_SelectionNo == 0) {
            if (p.m_MatchGoals == 0) Add(p.m_Hattricks, 1);  // a clean sheet
            else Add(p.m_Goals, -p.m_MatchGoals);
        } else {
            if (p.m_MatchGoals >= 3) {
                Add(p.m_Hattricks, 1);
                if (m_IsUser) TAchievement::CheckAchievement(m_Set == kInternational ? 34 : 2);
            }
            Add(p.m_Goals, p.m_MatchGoals);
            if (m_IsUser && p.m_MatchGoals > 0) GoalAchievements(p);
        }

        Add(p.m_Tackles, p.m_MatchTackles);
        Add(p.m_Passes, p.m_MatchPasses);
        // A goalkeeper's shots figure counts his saves.
        Add(p.m_Shots, p.m_MatchSaves > -1 ? p.m_MatchSaves : p.m_MatchShots);
        Add(p.m_Assists, p.m_MatchAssists);
        if (m_IsUser) MatchAchievements(p);

        PushForm(p.m_Form[m_Set], p.m_MatchRating);
        if (m_Career) PushForm(p.m_Form[kCareer], p.m_MatchRating);
        Add(p.m_AverageRating, p.m_MatchRating);

        const int swing = std::abs(p.m_Form[m_Set][kFormSlots - 1] - p.m_Form[m_Set][kFormSlots - 2]);
        p.m_AbConsistency += swing == 0 ? 2 : swing <= 2 ? 1 : swing <= 4 ? 0 : swing <= 6 ? -1 : -2;
        ClampInt(p.m_AbConsistency, 1, 100);
        if (!m_IsUser) {
            const int cards = p.m_MatchYellows + 2 * p.m_MatchReds;
            p.m_AbAggression += cards > 0 ? cards : -1;
            ClampInt(p.m_AbAggression, 1, 100);
        }

        if (m_IsUser) {
            p.m_Confidence += static_cast<float>(p.m_MatchRating - 5);
            WriteLog("Confidence:+" + std::to_string(p.m_MatchRating - 5));
        } else {
            p.m_Confidence += static_cast<float>(Rand(-3, 3));
        }
    }

    void NotPlayed(TPerson& p)
    {
        if (m_IsUser) p.m_Confidence -= RndF(0, static_cast<float>(gDifficulty + 2));
        else p.m_Confidence += static_cast<float>(Rand(-3, 3));
        // Only a player left out of the match squad serves a match of his ban.
        if (p.m_SelectionNo > 16 && p.m_CurrentBan[m_Set] > 0) --p.m_CurrentBan[m_Set];
    }

    // Bans by the competition's count: cup matches test the league entries.
    void Suspensions(TPerson& p)
    {
        const int i = m_Set <= 1 ? 0 : m_Set;
        const bool straightRed = p.m_MatchYellows < 2 && p.m_MatchReds >= 1;
        if (i == 0) {
            if (straightRed) Ban(p, i, 3, "CMESSAGE_LEAGUEBAN_STRAIGHTRED");
            if (p.m_MatchYellows == 2) Ban(p, i, 1, "CMESSAGE_LEAGUEBAN_DOUBLEYELLOW");
            if (p.m_CurrentYellows[0] > 4) {
                Ban(p, i, 1, "CMESSAGE_LEAGUEBAN_YELLOWS");
                p.m_CurrentYellows[0] -= 5;
            }
            return;
        }
        const bool continental = i == 2;
        if (straightRed)
            Ban(p, i, 3, continental ? "CMESSAGE_CONTINENTALBAN_STRAIGHTRED" : "CMESSAGE_INTERNATIONALBAN_STRAIGHTRED");
        if (p.m_CurrentYellows[i] > 1) {
            Ban(p, i, 1, continental ? "CMESSAGE_CONTINENTALBAN_YELLOWS" : "CMESSAGE_INTERNATIONALBAN_YELLOWS");
            p.m_CurrentYellows[i] -= 2;
        }
    }

    void Ban(TPerson& p, int index, int matches, const std::string& key) const
    {
        p.m_CurrentBan[index] += matches;
        if (!m_IsUser) return;
        std::string text = GetLocaleText(key);
        const std::string number = std::to_string(matches);
        for (size_t at = text.find("$item"); at != std::string::npos; at = text.find("$item", at + number.size()))
            text.replace(at, 5, number);
        TNewsItem::Create(1, "", 0, 0, 0, 0, std::nullopt, 0, 0, 0, kBanNewsSound, 0.0f, text, 1);
        SetMenuButtonColour("btn_Home", 255, 255, 0);
    }

    void GoalAchievements(const TPerson& p) const
    {
        if (m_Set == kInternational) {
            TAchievement::CheckAchievement(33);
            if (p.m_Goals[kInternational] >= 50) TAchievement::CheckAchievement(35);
            if (p.m_Goals[kInternational] >= 100) TAchievement::CheckAchievement(36);
        } else {
            TAchievement::CheckAchievement(1);
            if (p.m_Goals[kCareer] >= 50) TAchievement::CheckAchievement(28);
            if (p.m_Goals[kCareer] >= 100) TAchievement::CheckAchievement(29);
        }
    }

    static void MatchAchievements(const TPerson& p)
    {
        struct TThreshold {
            int figure;
            int above;
            int achievement;
        };
        const TThreshold thresholds[] = {
            {p.m_MatchAssists, 0, 17},  {p.m_MatchAssists, 2, 18},  {p.m_MatchTackles, 4, 19},
            {p.m_MatchTackles, 9, 20},  {p.m_MatchTackles, 14, 21}, {p.m_MatchPasses, 9, 22},
            {p.m_MatchPasses, 19, 23},  {p.m_MatchPasses, 29, 24},
        };
        for (const TThreshold& t : thresholds) {
            if (t.figure > t.above) TAchievement::CheckAchievement(t.achievement);
        }
        if (p.m_MatchRating > 7)
            UpdateRelationship(kMediaRelationship, static_cast<float>(p.m_MatchRating / 3), 0, 0);
    }

    static void PushForm(std::array<int, kFormSlots>& form, int rating)
    {
        for (int i = 0; i + 1 < kFormSlots; ++i) form[i] = form[i + 1];
        form[kFormSlots - 1] = rating;
    }

    int m_Set;
    int m_MotmId;
    bool m_Career;
    bool m_IsUser = false;
};

} // namespace

int CommitPlayerMatchStats(TClub& club1, TClub& club2, int statSet, int motmId)
{
    WriteLog("CommitPlayerMatchStats");
    if (statSet < 0 || statSet >= kCareer) {
        WriteLog("CommitPlayerMatchStats: no statistics set " + std::to_string(statSet), LOG_ERROR);
        return 0;
    }
    gDB.Query("BEGIN;");
    TCommit commit(statSet, motmId);
    std::vector<TPerson*> persons;
    bool onlyFigures = true;
    for (TClub* club : {&club1, &club2}) {
        if (!club->l_Squad) continue;
        for (const TPersonPtr& person : *club->l_Squad) {
            persons.push_back(person.get());
            if (!TCommit::OnlyFigures(*person)) onlyFigures = false;
        }
    }
    if (onlyFigures) {
        // Nothing of the figures reads or writes the database: every row is written after them, table by table.
        for (TPerson* person : persons) commit.Figures(*person);
        commit.WriteAll(persons);
    } else {
        // The user's achievements and news are written as his figures are made: one person after the other.
        for (TPerson* person : persons) commit.Person(*person);
    }
    gDB.Query("COMMIT;");
    return 0;
}
