// Signing contracts and loans: an offer becomes the player's contract, a move to the offering club or a loan
// spell there, and a newly generated person's first contract row.
#include <string>

#include "base/MessageBox.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/ContractOffer.h"
#include "career/MainGameFunctions.h"
#include "career/NewsItem.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/PersonQueries.h"
#include "data/PersonTables.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/SquadNumbers.h"
#include "leisure/Winnings.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/CareerHistory.h"
#include "shell/MoneyHelpers.h"
#include "shell/Newspaper.h"

namespace {

// SignContract passes loan offers to SignLoanContract and handles the rest itself. For the user it
// first settles the departure, the news, a replaced manager and the winnings, while his person row
// still names the old club; the contract and person rows then change in one transaction. Both
// paths delete the offer inside that transaction and refresh the current person and club at the
// end when he is the user. InsertInPersonContractDb stands apart and only adds a contract row.
std::string Str(int value) { return std::to_string(value); }

// Goes by gMyClubId at the time of the call, so both signing paths set the new club first and get
// the newspaper of its nation.
std::string MyNewspaperName() { return GetNewspaperName(GetDbInt("nation", "club", gMyClubId)); }

// The user leaves his club: the club history gets the fee, and boss, team and fans start again at 50.
void LeaveMyClub(int fee)
{
    // Records the departure under gMyClubId, so the caller must not change that before this runs.
    UpdateCareerHistory(gMyClubId, fee);
    for (int relation = 1; relation <= 3; ++relation) SetDbFloat("relations", "relationship", 50.0f, relation);
}

// Begins after the table name and ends at the id, so the caller supplies "UPDATE table" in front
// and the id behind.
const char* const kSeasonStatsReset = " SET started=0, sub=0, goals=0, hattricks=0, tackles=0, passes=0, shots=0, "
                                      "assists=0, motm=0, reds=0, yellows=0, averagerating=0, form0=0, form1=0, "
                                      "form2=0, form3=0, form4=0 WHERE id=";

} // namespace

int TContractOffer::SignContract()
{
    if (m_Loan != 0) return SignLoanContract();
    WriteLog("SignContract");
    // The members are still read after the deletion, so this reference keeps the object alive to
    // the end. It is simply null if no shared pointer owns the object.
    const auto self = weak_from_this().lock(); // DeleteContractOffer may drop the list's reference
    const bool isUser = m_PlayerId == gMyPersonId;
    // Must be read before the person row is updated below, after which the two clubs would always
    // match.
    const bool isMove = GetDbInt("club", "person", m_PlayerId) != m_ClubId;
    int squadNo = 0;

    if (isUser) {
        if (m_ClubId != gMyClubId) {
            int fee = GetBandedAmount(static_cast<int>(GetDbFloat("globalrankF", "person", m_PlayerId)));
            // Varies the fee by up to 20 percent either way; a draw of 3 leaves it alone. Dividing
            // first drops the part below a hundred: 5050 becomes 50 x 80 = 4000 on a 1 and 50 x
            // 110 = 5500 on a 4.
            if (fee >= 1000) {
                switch (Rand(1, 5)) {
                case 1: fee = fee / 100 * 80; break;
                case 2: fee = fee / 100 * 90; break;
                case 4: fee = fee / 100 * 110; break;
                case 5: fee = fee / 100 * 120; break;
                default: break;
                }
            }
            LeaveMyClub(fee);
            squadNo = ChooseSquadNumber(m_ClubId, 0);
        }
        gMyClubId = m_ClubId;
        const std::string newspaper = MyNewspaperName();
        for (int type : {CNEWSTYPE_PERSONAL, CNEWSTYPE_TRANSFERS})
            TNewsItem::Create(type, "CNEWS_TRANSFER_CONTRACTAGREED", m_PlayerId, 0, m_ClubId, 0, std::nullopt, 0,
                              m_Length, 0, 0, 0.0f, newspaper, 1);
    } else {
        squadNo = GetFreeSquadNoForPosition(m_PlayerId, m_ClubId);
        // With no free number for his position, a random one from 30 to 49 is used.
        if (squadNo == 0) squadNo = Rand(30, 49);
    }

    // Only a managing user moving to another club replaces its manager; he himself is still at his old club,
    // so the one removed is never him.
    const int classification = isUser ? GetDbInt("classification", "person", m_PlayerId) : 0;
    // Tested against the stored club, which is why this stands before the update of the person
    // row.
    if (isUser && isMove && (classification == 1 || classification == 2)) {
        const int oldManager = GetClubManagerId(m_ClubId, 0);
        if (oldManager > 0 && oldManager != gMyPersonId) {
            WriteLog("Sack Old Manager:" + Str(oldManager));
            gDB.Query("BEGIN;");
            gDB.Query("UPDATE person SET club = 0 WHERE id = " + Str(oldManager));
            gDB.Query("COMMIT;");
        }
    }
    // Pays twelve times the wage, so 60000 for a wage of 5000; renewing at the same club pays
    // nothing here.
    if (isUser && isMove) PayOutWinnings(12 * m_Wage, -1, -1);

    const int year = gGameDate.Year, month = gGameDate.Month, day = gGameDate.Day;
    const std::string id = Str(m_PlayerId);
    // The person's columns are written in their own tables, not through the view and its triggers.
    const std::string core = persontables::CoreTable();
    gDB.Query("BEGIN;");
    gDB.Query("UPDATE personcontract SET wage=" + Str(m_Wage) + ", goalbonus=" + Str(m_Bonus_Goal) +
              ", assistbonus=" + Str(m_Bonus_Assist) + ", cleansheetbonus=" + Str(m_Bonus_CleanSheet) +
              ", minfee=0, bigclub=0, managerjob=0, relegation=0, transferlisted=0 WHERE id=" + id);
    // Only a move resets the joining date, loyalty and season figures; a renewal keeps them and
    // changes just the contract.
    if (isMove) {
        gDB.Query("UPDATE " + core + " SET club=" + Str(m_ClubId) + ", joinedclubyear=" + Str(year) +
                  ", joinedclubmonth=" + Str(month) + ", joinedclubday=" + Str(day) + ", joinedas=0 WHERE id=" + id);
        gDB.Query(std::string("UPDATE ") + persontables::SkillTable() + " SET loyalty=0 WHERE id=" + id);
        for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent"})
            gDB.Query(std::string("UPDATE ") + table + kSeasonStatsReset + id);
    }
    // The length counts years: three years signed on 3 July 2010 end on 3 July 2013. Any loan is
    // ended by the same statement.
    gDB.Query("UPDATE " + core + " SET contractstartyear=" + Str(year) + ", contractstartmonth=" + Str(month) +
              ", contractstartday=" + Str(day) + ", contractendyear=" + Str(year + m_Length) +
              ", contractendmonth=" + Str(month) + ", contractendday=" + Str(day) +
              ", onloanto=0, loanlength=0, selectionno=99, desiredclub=0, squadno=" + Str(squadNo) + " WHERE id=" + id);
    DeleteContractOffer();
    gDB.Query("COMMIT;");
    // Follows the commit, so it works on the stored new club; m_ClubId is still readable thanks to
    // self.
    RefreshSquadStatus(m_ClubId);

    if (isUser) {
        TAchievement::CheckAchievement(51);
        DeleteFile(gSaveLoc + "Images/Temp/Report" + Str(gMyPersonId) + ".txt");
        DeleteFile(gSaveLoc + "Images/Temp/MatchPix" + Str(gMyPersonId) + ".png");
        // The home screen's newspaper button has no handle yet; the newspaper check hides it when it has.
        RefreshCurrentPersonAndClub();
    }
    return 0;
}

// Unlike a full signing this leaves the club column alone and sets only onloanto, while gMyClubId
// does switch to the borrowing club for the user.
int TContractOffer::SignLoanContract()
{
    WriteLog("SignLoanContract");
    const auto self = weak_from_this().lock(); // DeleteContractOffer may drop the list's reference
    if (m_PlayerId == gMyPersonId) {
        LeaveMyClub(0);
        gMyClubId = m_ClubId;
        TNewsItem::Create(CNEWSTYPE_TRANSFERS, "CNEWS_LOAN_CONTRACTAGREED", m_PlayerId, 0, m_ClubId, 0, std::nullopt,
                          0, m_Length, 0, 0, 0.0f, MyNewspaperName(), 1);
    }
    // loanlength stores the day the loan ends as a Julian day number, not a duration: a length of
    // 3 means today's number plus 90.
    const int endDay = TDateTime::Conv_Date2Julian(gGameDate) + m_Length * 30;
    const std::string id = Str(m_PlayerId);
    const std::string core = persontables::CoreTable();
    gDB.Query("BEGIN;");
    gDB.Query("UPDATE " + core + " SET onloanto=" + Str(m_ClubId) + ", loanlength=" + Str(endDay) + " WHERE id=" + id);
    DeleteContractOffer();
    gDB.Query("UPDATE " + core + " SET squadstatus = 1 WHERE id = " + id);
    gDB.Query("UPDATE personcontract SET transferlisted = 3 WHERE id = " + id);
    gDB.Query("COMMIT;");
    if (m_PlayerId == gMyPersonId) RefreshCurrentPersonAndClub();
    return 0;
}

// A non-zero argument makes this open and commit its own transaction. A caller already inside one
// must pass 0, because SQLite does not nest BEGIN.
int TContractOffer::InsertInPersonContractDb(int inTransaction)
{
    if (inTransaction) gDB.Query("BEGIN;");
    gDB.Query(GetStringInsertInPersonContractDb(0));
    if (inTransaction) gDB.Query("COMMIT;");
    return 0;
}

// The ten values go in by position, the id, wage, three bonuses and five zeros, so they must keep
// to the column order of personcontract.
std::string TContractOffer::GetStringInsertInPersonContractDb(int /*unused*/) const
{
    return "INSERT INTO personcontract VALUES(" + Str(m_PlayerId) + ", " + Str(m_Wage) + ", " + Str(m_Bonus_Goal) +
           ", " + Str(m_Bonus_Assist) + ", " + Str(m_Bonus_CleanSheet) + ", 0, 0, 0, 0, 0)";
}
