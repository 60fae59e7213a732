// The match screen: the Play button's steps through the match's statuses and resuming play.
#include "match/MatchScreen.h"

#include <string>
#include <vector>

#include "base/Localisation.h"

#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/MatchDay.h"
#include "career/MatchReport.h"
#include "career/MatchStats.h"
#include "career/SimulatedMatch.h"
#include "data/Club.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "gui/GuiManager.h"
#include "match/KitSelect.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"

// Keeps the user's team sheet while changes are made during a match, and works out the small
// figures and texts the match screen shows. BackupSelectionNumbers flattens the squad into a list
// of strings; ResetSelectionNumbers and CheckForSubs later sort the squad the same way and read
// that list by position, so a backup has to come before either. The pairing holds only while sort
// mode 7 gives the same order both times. UnPauseMatch stands apart and sets the match running
// again.
std::shared_ptr<TMatchReport> gMatchReport;

namespace {

// The team sheet kept at the backup: four numbers a person, and both clubs' substitutions.
std::vector<std::string> gSelectionBackup;
// Kept beside the sheet because undoing the changes must also give back the substitutions they
// used.
int gBackupSubsUsed1 = 0, gBackupSubsUsed2 = 0;

// An index past the end, or text that is no number, gives 99. The readers take a number above 10
// as out of the team, so a person without a backup entry counts as not playing.
int BackupNumber(size_t index)
{
    if (index >= gSelectionBackup.size()) return 99;
    try {
        return std::stoi(gSelectionBackup[index]);
    } catch (const std::exception&) {
        return 99;
    }
}

void SnapshotActiveBall()
{
    const TBallPtr ball = TBall::SelectActiveBall();
    if (ball && gTempBall) gTempBall->UpdateTempBall(*ball);
}

} // namespace

void SortClubSquad(TClub& club, int mode)
{
    if (!club.l_Squad) return;
    const int old = gPersonSortMode;
    // The sort mode goes in through a global, so it is set just for this call and put back at
    // once.
    gPersonSortMode = mode;
    SortPersonList(*club.l_Squad, true);
    gPersonSortMode = old;
}

int UnPauseMatch()
{
    WriteLog("UnPauseMatch");
    if (!gMatchEngine) return 0;
    gMatchEngine->matchstatus = 2;
    UpdateGameTime();
    // Emptied after the clock is refreshed, so the time spent paused is not played as a burst of
    // steps.
    gStepAccumulatorMs = 0;
    gMatchEngine->UpdateCamera(1);
    return 0;
}

void PossessionPercentages(int possession1, int possession2, int& home, int& away)
{
    // The added 1 keeps two empty counts from dividing by zero. The truncated shares then fall
    // short of 100, and the loop gives the rest to the larger count: 30 and 10 give 73 and 24,
    // then 76 and 24.
    const double k = 100.0 / double(possession1 + possession2 + 1);
    const double a = possession1 * k, b = possession2 * k;
    home = int(a);
    away = int(b);
    while (home + away < 100) {
        if (a > b)
            ++home;
        else
            ++away;
    }
}

std::string FitClubName(const TClub& club, size_t longest)
{
    if (club.m_Name.size() <= longest) return club.m_Name;
    if (!club.m_ShortName.empty()) return club.m_ShortName;
    return club.m_Name.substr(0, longest);
}

std::string GetMatchTimeText()
{
    if (!gMatchEngine) return "";
    const TMatchEngine& e = *gMatchEngine;
    const bool challenge = e.fixture && e.fixture->m_MatchType == 8;
    if (challenge) return std::to_string(e.challenge_time);
    return std::to_string(e.matchmin) + " " + GetLocaleText("tla_minutes");
}

int BackupSelectionNumbers()
{
    WriteLog("BackupSelectionNumbers");
    gSelectionBackup.clear();
    const std::shared_ptr<TClub> club = gMyClub;
    if (club) {
        SortClubSquad(*club, 7);
        if (gMatchEngine && club == gMatchEngine->Club1) WriteLog("BackingUp Club1");
        if (gMatchEngine && club == gMatchEngine->Club2) WriteLog("BackingUp Club2");
        // Four entries a person in this fixed order; the offsets in ResetSelectionNumbers and the
        // step of 4 in CheckForSubs depend on it.
        for (const TPersonPtr& p : *club->l_Squad)
            for (int n : {p->m_SelectionNo, p->m_FreeKickOrder, p->m_CornerOrder, p->m_PenaltyOrder})
                gSelectionBackup.push_back(std::to_string(n));
    }
    SnapshotActiveBall();
    if (gMatchEngine) {
        gBackupSubsUsed1 = gMatchEngine->Club1 ? gMatchEngine->Club1->m_SubsUsed : 0;
        gBackupSubsUsed2 = gMatchEngine->Club2 ? gMatchEngine->Club2->m_SubsUsed : 0;
    }
    return 0;
}

int ResetSelectionNumbers()
{
    WriteLog("ResetSelectionNumbers");
    WriteLog("Count:" + std::to_string(gSelectionBackup.size()));
    const std::shared_ptr<TClub> club = gMyClub;
    if (club) {
        SortClubSquad(*club, 7);
        size_t at = 0;
        for (const TPersonPtr& person : *club->l_Squad) {
            TPerson& p = *person;
            const int was = BackupNumber(at);
            // Tested before the number is overwritten. A person now at 9 who was at 14 came on
            // since the backup, so the appearance and the coming-on mark are cleared; the reverse
            // clears the going-off mark.
            if (p.m_SelectionNo < 11 && was > 10) {
                p.m_MatchAppearance = 0;
                p.m_MatchSubbedOn = -1;
            } else if (p.m_SelectionNo > 10 && was < 11) {
                p.m_MatchSubbedOff = -1;
            }
            p.m_SelectionNo = was;
            p.m_FreeKickOrder = BackupNumber(at + 1);
            p.m_CornerOrder = BackupNumber(at + 2);
            p.m_PenaltyOrder = BackupNumber(at + 3);
            at += 4;
        }
        club->UpdatePlayersInDatabase();
        SortClubSquad(*club, 10);
    }
    SnapshotActiveBall();
    if (gMatchEngine) {
        if (gMatchEngine->Club1) gMatchEngine->Club1->m_SubsUsed = gBackupSubsUsed1;
        if (gMatchEngine->Club2) gMatchEngine->Club2->m_SubsUsed = gBackupSubsUsed2;
    }
    return 0;
}

bool CheckForSubs()
{
    WriteLog("CheckForSubs()");
    const std::shared_ptr<TClub> club = gMyClub;
    if (!club) return false;
    const int side = gMatchEngine && club == gMatchEngine->Club1 ? 1 : 2;
    bool cameOn = false;
    SortClubSquad(*club, 7);
    size_t at = 0;
    for (const TPersonPtr& person : *club->l_Squad) {
        const TPerson& p = *person;
        const int was = BackupNumber(at);
        at += 4;
        const bool inTeam = p.m_SelectionNo >= 0 && p.m_SelectionNo <= 10;
        const bool wasInTeam = was >= 0 && was <= 10;
        // From 13 to 8 logs stat 12 and makes the result true; from 8 to 13 logs stat 19 and
        // leaves the result alone.
        if (inTeam && was > 10) {
            if (gMatchEngine) gMatchEngine->AddStat(12, side, p.GetKnownName(), -1);
            cameOn = true;
        } else if (!inTeam && wasInTeam) {
            if (gMatchEngine) gMatchEngine->AddStat(19, side, p.GetKnownName(), -1);
        }
    }
    SortClubSquad(*club, 10);
    return cameOn;
}
