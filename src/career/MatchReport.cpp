// The match report of the user's own match: its file, and its write-up as a newspaper story.
#include "career/MatchReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sqlite3.h>

#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Stream.h"
#include "shell/MessageTokens.h"
#include "shell/Newspaper.h"

// Collects the events and final figures of the user's own match, keeps them in a text file and
// turns them into rows of newspaper text. AddEvent appends to l_MatchReport during play;
// FinalizeReport then copies in the closing figures and saves. LoadMatchReport rebuilds a report
// from that file, and WriteUpMatchReport fills m_HeadLine and l_Summary from it, measuring with
// m_NewsFont2, which should be set by then. The file carries no labels, so saving and loading
// share FileNumbers and EventNumbers to agree on the order. While gEventClock is null, events are
// timed by gMillisecs.
const int* gEventClock = nullptr;

namespace {

// The de-bounce of repeated events, shared by every report: the last accepted kind, the clock then and which
// clock it was.
int gLastEventKind = 0;
int gLastEventTime = 0;
// Kept for comparison only: readings of two different clocks say nothing about each other, so a
// change of clock makes the next event count.
const int* gLastEventClock = nullptr;

// A row widened blank by blank gains at least a pixel per blank, so a column's width in blanks is enough;
// a font whose blank measures nothing stops there too.
constexpr int kMaxJustifyInsertions = kReportColumnWidth;

// The search goes on behind the inserted text, so a replacement that itself contains the
// placeholder is not replaced again and the loop ends.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty search text is found at any position, so the loop below would not end.
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A whole number of the report file; a damaged line reads 0 and is logged.
int ParseNumber(const std::string& text, const std::string& what)
{
    const std::string trimmed = Trim(text);
    char* end = nullptr;
    const long value = std::strtol(trimmed.c_str(), &end, 10);
    // strtol stops at the first character it can't use, so "12a" leaves end on the "a" and reads
    // as 0, not 12. Empty text needs its own test, because there end already stands on the
    // terminator.
    if (trimmed.empty() || end == nullptr || *end != '\0') {
        WriteLog("Match report: " + what + " is not a number: '" + text + "'");
        return 0;
    }
    return static_cast<int>(value);
}

// Measures in the report's body font, leaving the draw state's font as it was.
class TMeasure {
public:
    // Text is measured in the draw state's current font, so that font is exchanged for the
    // lifetime of the object. Without a font the current one is measured. Copying is deleted
    // because a copy would put the old font back a second time.
    explicit TMeasure(const TImageFontPtr& font) : m_Previous(GetImageFont())
    {
        if (font) SetImageFont(font);
    }
    ~TMeasure() { SetImageFont(m_Previous); }
    TMeasure(const TMeasure&) = delete;
    TMeasure& operator=(const TMeasure&) = delete;
    int Width(const std::string& text) const { return TextWidth(text); }

private:
    TImageFontPtr m_Previous;
};

// The bands are tested from the top and the first hit wins: 91 draws one of the six strongest
// words, 90 is "wicked", 10 and below is "delicate". GetDetails asks for the word whether or not
// the sentence has a place for it, so a power above 90 uses up a random number either way.
std::string ShotPowerWord(int power)
{
    static const char* const strongest[] = {"rocket", "ferocious", "blistering", "awesome", "trail-blazing",
                                            "almighty"};
    if (power > 90) return strongest[Rand(1, 6) - 1];
    if (power > 80) return "wicked";
    if (power > 70) return "powerful";
    if (power > 60) return "hard";
    if (power > 50) return "strong";
    if (power > 40) return "firm";
    if (power > 30) return "precise";
    if (power > 20) return "soft";
    if (power > 10) return "deft";
    return "delicate";
}

// "" for a kick type without a word: the placeholder then stays.
std::string ShotTypeWord(int type)
{
    switch (type) {
    case 0: return "clumsy kick";
    case 1: return "shot";
    case 2: return "low shot";
    case 3: return "lobbed shot";
    case 4: return "tap";
    case 5:
    case 6: return Rand(1, 2) == 1 ? "headed shot" : "header";
    case 7: return "looping header";
    default: return "";
    }
}

// One line of a "My" file with the figure in place of "%i".
std::string MyLine(const std::string& file, const std::string& key, int young, int figure)
{
    // The caller decides whether the age condition goes along, as several of the figures use it
    // only in part of their range.
    std::string line = GetNewspaperLine(file, 1, key, young ? "age<18" : "");
    ReplaceAll(line, "%i", std::to_string(figure));
    return line;
}

} // namespace

// Saving, loading and FreeMatchReport all take the name from here, so within one save folder a
// person has a single report file.
std::string TMatchReport::ReportPath()
{
    return gSaveLoc + "Images/Temp/Report" + std::to_string(gMyPersonId) + ".txt";
}

// The event list is created empty rather than left unset: LoadMatchReport appends to it without
// checking, and WriteUpMatchReport writes nothing for a report that has no list. The date set here
// is the current game date, which LoadMatchReport replaces with the saved one.
std::shared_ptr<TMatchReport> TMatchReport::CreateMatchReport(int homeId, int awayId)
{
    WriteLog("CreateMatchReport");
    auto report = std::make_shared<TMatchReport>();
    report->m_DateJulian = TDateTime::Conv_Date2Julian(gGameDate);
    report->m_ClubId1 = homeId;
    report->m_ClubId2 = awayId;
    WriteLog("1: " + std::to_string(homeId));
    WriteLog("2: " + std::to_string(awayId));
    report->l_MatchReport.emplace();
    return report;
}

int TMatchReport::AddEvent(int kind, int minute, int score1, int score2, int player1, int player2, int passCount,
                           int kickType, int kickPower, int goalDist)
{
    // The same event seen again on the next frames of a 3D match is one event. A simulated minute draws no
    // frame, so the clock stands still there and every event of it counts; a clock that went back (a new
    // match) starts afresh.
    // Within the 3D match's steps the clock is the match's own, so a seed logs the same events at any frame rate.
    const int* clock = gEventClock ? gEventClock : &gMillisecs;
    const int now = *clock;
    // After an event accepted at 1000, the same kind is dropped from 1001 to 1499 and counts again
    // at 1500. A reading of exactly 1000 counts too, which lets through the events of a clock that
    // stands still. A dropped event does not move the remembered time, so an event repeated
    // without a break is logged again after 500. Players and minute play no part in the
    // comparison.
    if (kind == gLastEventKind && clock == gLastEventClock && now > gLastEventTime && now < gLastEventTime + 500)
        return 0;
    gLastEventKind = kind;
    gLastEventTime = now;
    gLastEventClock = clock;
    if (!l_MatchReport) l_MatchReport.emplace();
    // The ten values are matched by position. This order is not the one of the file, which
    // EventNumbers sets.
    l_MatchReport->push_back(
        {kind, minute, score1, score2, player1, player2, passCount, kickType, kickPower, goalDist});
    return 0;
}

// The statistics come as pairs, home before away, in the order of the fields array below. A list
// that is too short fills the rest with 0, so 24 values leave both injury counts at 0; values
// beyond the 26th are ignored.
int TMatchReport::FinalizeReport(const TPerson* me, int matchLevel, int homeId, int awayId, int score1,
                                 int score2, int pens1, int pens2, const std::vector<int>& statistics,
                                 int manOfTheMatch)
{
    m_MatchLevel = matchLevel;
    m_ClubId1 = homeId;
    m_ClubId2 = awayId;
    m_matchscore1 = score1;
    m_matchscore2 = score2;
    m_penscore1 = pens1;
    m_penscore2 = pens2;
    int* const fields[] = {&m_possession1, &m_possession2, &m_shots1, &m_shots2, &m_saves1, &m_saves2,
                           &m_passes1, &m_passes2, &m_freekicks1, &m_freekicks2, &m_offsides1, &m_offsides2,
                           &m_corners1, &m_corners2, &m_goalkicks1, &m_goalkicks2, &m_throwins1, &m_throwins2,
                           &m_penalties1, &m_penalties2, &m_yellowcards1, &m_yellowcards2, &m_redcards1,
                           &m_redcards2, &m_injuries1, &m_injuries2};
    if (statistics.size() != std::size(fields))
        WriteLog("FinalizeReport: " + std::to_string(statistics.size()) + " statistics instead of 26");
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = i < statistics.size() ? statistics[i] : 0;
    m_ManOfTheMatch = manOfTheMatch;
    // Without a person the user's own figures keep the values they had, and are saved like that.
    if (me) {
        m_MyAppearance = me->m_MatchAppearance;
        m_MySubbedOff = me->m_MatchSubbedOff;
        m_MySubbedOn = me->m_MatchSubbedOn;
        m_MyPasses = me->m_MatchPasses;
        m_MyShots = me->m_MatchShots;
        m_MyGoals = me->m_MatchGoals;
        m_MyAssists = me->m_MatchAssists;
        m_MySaves = me->m_MatchSaves;
        m_MyTackles = me->m_MatchTackles;
        m_MyYellows = me->m_MatchYellows;
        m_MyReds = me->m_MatchReds;
        m_MyRating = me->m_MatchRating;
        m_MyInjured = me->m_MatchInjured;
        m_MyAge = me->GetAge();
    }
    // Has to come last, since the file holds the figures set above.
    SaveMatchReport();
    return 0;
}

namespace {

// The 46 numbers of the file from m_matchscore1 to m_MyAge, in field order.
std::vector<int*> FileNumbers(TMatchReport& r)
{
    // Hands out pointers so that one list serves both writing and reading. The order is the file
    // format: moving, adding or removing an entry makes files already saved read into the wrong
    // fields. The pointers lead into r and are valid only as long as it lives.
    return {&r.m_matchscore1, &r.m_matchscore2, &r.m_penscore1, &r.m_penscore2, &r.m_possession1,
            &r.m_possession2, &r.m_shots1, &r.m_shots2, &r.m_saves1, &r.m_saves2, &r.m_passes1, &r.m_passes2,
            &r.m_freekicks1, &r.m_freekicks2, &r.m_offsides1, &r.m_offsides2, &r.m_corners1, &r.m_corners2,
            &r.m_goalkicks1, &r.m_goalkicks2, &r.m_throwins1, &r.m_throwins2, &r.m_penalties1,
            &r.m_penalties2, &r.m_yellowcards1, &r.m_yellowcards2, &r.m_redcards1, &r.m_redcards2,
            &r.m_injuries1, &r.m_injuries2, &r.m_MatchLevel, &r.m_MyAppearance, &r.m_MySubbedOff,
            &r.m_MySubbedOn, &r.m_MyPasses, &r.m_MyShots, &r.m_MyGoals, &r.m_MyAssists, &r.m_MySaves,
            &r.m_MyTackles, &r.m_MyYellows, &r.m_MyReds, &r.m_MyRating, &r.m_MyInjured, &r.m_ManOfTheMatch,
            &r.m_MyAge};
}

// The event's ten values in the order of the file.
std::vector<int*> EventNumbers(TMatchEvent& e)
{
    // As with FileNumbers, this order is the format of the event lines, and the pointers lead into
    // the event passed in.
    return {&e.m_EventType, &e.m_GoalDist, &e.m_KickPower, &e.m_KickType, &e.m_MatchTime,
            &e.m_PassCount, &e.m_PlayerId1, &e.m_PlayerId2, &e.m_Score1, &e.m_Score2};
}

} // namespace

// The file is three lines for the two ids and the date, then one number per line from FileNumbers,
// then one line per event. Returns 1 when all of it was written, 0 when the file can't be opened
// or a line fails.
int TMatchReport::SaveMatchReport()
{
    WriteLog("Saving match report...");
    std::unique_ptr<TStream> file = WriteStream(ReportPath());
    if (!file) return 0;
    bool written = file->WriteLine(std::to_string(m_ClubId1)) && file->WriteLine(std::to_string(m_ClubId2)) &&
                   file->WriteLine(std::to_string(m_DateJulian));
    // Once a line has failed, the && skips the remaining writes, so a broken file ends early
    // instead of having a gap that would shift the later numbers.
    for (int* number : FileNumbers(*this)) written = written && file->WriteLine(std::to_string(*number));
    if (l_MatchReport) {
        // The event is copied because EventNumbers needs one it may change, for the sake of
        // loading.
        for (TMatchEvent event : *l_MatchReport) {
            std::string line;
            // The last value is followed by a comma too; the reader in LoadMatchReport copes with
            // the empty rest this leaves.
            for (int* value : EventNumbers(event)) line += std::to_string(*value) + ",";
            written = written && file->WriteLine(line);
        }
    }
    file->Close();
    if (!written) WriteLog("Match report could not be written in full: " + ReportPath());
    return written ? 1 : 0;
}

// Returns null when there is no file. A damaged or short file still gives a report, with 0 for
// numbers that can't be read.
std::shared_ptr<TMatchReport> TMatchReport::LoadMatchReport()
{
    WriteLog("Loading match report...");
    std::unique_ptr<TStream> file = ReadStream(ReportPath());
    if (!file) {
        WriteLog("Match report does not exist.");
        return nullptr;
    }
    // The ids are read into variables first because the order in which a call's arguments are
    // evaluated is not fixed, and the two lines could otherwise change places.
    const int homeId = ParseNumber(file->ReadLine(), "home id");
    const int awayId = ParseNumber(file->ReadLine(), "away id");
    std::shared_ptr<TMatchReport> report = CreateMatchReport(homeId, awayId);
    report->m_DateJulian = ParseNumber(file->ReadLine(), "date");
    static const char* const scoreLabels[] = {"Score1:", "Score2:", "Pens1:", "Pens2:"};
    // The list points into the new report, so storing through it fills the fields directly.
    const std::vector<int*> numbers = FileNumbers(*report);
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (file->Eof()) {
            WriteLog("Match report ends early, at line " + std::to_string(i + 4));
            break;
        }
        *numbers[i] = ParseNumber(file->ReadLine(), "line " + std::to_string(i + 4));
        if (i < 4) WriteLog(scoreLabels[i] + std::to_string(*numbers[i]));
    }
    while (!file->Eof()) {
        std::string rest = file->ReadLine();
        WriteLog(rest);
        TMatchEvent event;
        // Takes the values off the front of the line one at a time. A line with fewer than ten is
        // filled up with zeros, as the empty rest reads as 0 and is logged.
        for (int* value : EventNumbers(event)) {
            const size_t comma = rest.find(',');
            *value = ParseNumber(rest.substr(0, comma), "event value");
            // After the last comma, comma + 1 equals the length, which substr accepts and answers
            // with an empty text.
            rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
        }
        // The number of saves is not stored in the file but counted again here; GetDetails uses it
        // to thin out the near misses.
        if (event.m_EventType == CEVENT_SAVE) ++report->saveincidents;
        report->l_MatchReport->push_back(event);
    }
    file->Close();
    return report;
}

// The order matters. The club names come first because headline and details insert them, and the
// summary precedes the details because both append to l_Summary. Justifying comes last, since rows
// added afterwards would stay ragged. l_Summary is not emptied here, so call this once per report
// or the text is appended again.
int TMatchReport::WriteUpMatchReport()
{
    if (!l_MatchReport) return 0;
    GetWinningLosingClubNames();
    GetHeadLine();
    GetSummary();
    GetDetails();
    JustifySummary();
    return 0;
}

// The level says what the id belongs to: at 0 a club, at 1 a nation. With another level the name
// is empty, and the name placeholders vanish from the text.
std::string TMatchReport::GetShortTeamName(int teamId, int level) const
{
    if (level == 0) return GetClubName(teamId, 1);
    if (level == 1) return TNation::GetNationNameFromId(teamId, 1);
    return "";
}

int TMatchReport::GetWinningLosingClubNames()
{
    // Penalties outrank the goals: 1-1 with penalties 3-4 makes the away side the winner. A level
    // score without a penalty result counts the home side as winner, so both names are filled for
    // a draw as well.
    const bool homeWins = m_penscore1 != m_penscore2 ? m_penscore1 > m_penscore2 : m_matchscore1 >= m_matchscore2;
    const int winner = homeWins ? m_ClubId1 : m_ClubId2;
    const int loser = homeWins ? m_ClubId2 : m_ClubId1;
    m_WinningClubName = GetShortTeamName(winner, m_MatchLevel);
    m_LosingClubName = GetShortTeamName(loser, m_MatchLevel);
    return 0;
}

// Fetches the names itself, so it can also be called outside WriteUpMatchReport. A penalty result
// is looked at before the score, because such a match may well be level on goals and would
// otherwise get the headline of a draw.
int TMatchReport::GetHeadLine()
{
    GetWinningLosingClubNames();
    if (m_penscore1 != m_penscore2)
        m_HeadLine = GetNewspaperLine("Report_Headline_Penalties.txt", 0, "", "");
    else if (m_matchscore1 != m_matchscore2)
        GetHeadLineNormalScore();
    else
        GetHeadLineDraw();
    ReplaceAll(m_HeadLine, "$winningclubname", m_WinningClubName);
    ReplaceAll(m_HeadLine, "$losingclubname", m_LosingClubName);
    ReplaceAll(m_HeadLine, "$score1", std::to_string(m_matchscore1));
    ReplaceAll(m_HeadLine, "$score2", std::to_string(m_matchscore2));
    if (m_matchscore1 != m_matchscore2)
        ReplaceAll(m_HeadLine, "$winninggoaltally", std::to_string(std::max(m_matchscore1, m_matchscore2)));
    // The placeholders must be filled before this line: upper-casing turns "$score1" into
    // "$SCORE1", which ReplaceAll would no longer find.
    m_HeadLine = ToUpper(m_HeadLine);
    ReplaceMessageTokens(m_HeadLine, 1);
    return 0;
}

int TMatchReport::GetHeadLineNormalScore()
{
    const bool rivals = GetDbInt("rivalclub1", "club", m_ClubId1) == m_ClubId2;
    const int difference = std::abs(m_matchscore1 - m_matchscore2);
    // A margin of 1 or 2 is normal, 3 or 4 heavy, 5 and more crushing. A 5-0 between rivals
    // therefore reads Report_Headline_CrushingScoreRivals.txt. Each of the three needs its Rivals
    // file beside it.
    std::string file = difference < 3 ? "Report_Headline_NormalScore" :
                       difference < 5 ? "Report_Headline_HeavyScore" : "Report_Headline_CrushingScore";
    if (rivals) file += "Rivals";
    m_HeadLine = GetNewspaperLine(file + ".txt", 0, "", "");
    return 0;
}

int TMatchReport::GetHeadLineDraw()
{
    m_HeadLine = GetNewspaperLine("Report_Headline_Draw.txt", 0, "", "");
    return 0;
}

// Judges the match by the totals of both sides, and goals and shots must both pass their mark.
// Three goals from 9 shots are hugely entertaining, three from 8 only entertaining, and two from 4
// are dull.
int TMatchReport::GetSummary()
{
    const int goals = m_matchscore1 + m_matchscore2;
    const int shots = m_shots1 + m_shots2;
    const int passes = m_passes1 + m_passes2;
    auto add = [this](const std::string& file) { AddToSummary(GetNewspaperLine(file, 1, "", "")); };
    if (goals > 2 && shots > 8) {
        add("Report_Summary_HugelyEntertaining.txt");
        if (passes > 50) add("Report_Summary_GoodPassing.txt");
    } else if (goals > 1 && shots > 4) {
        add("Report_Summary_Entertaining.txt");
        if (passes > 50) add("Report_Summary_GoodPassing.txt");
    } else {
        add("Report_Summary_Dull.txt");
    }
    // The limit on passes is the reverse of the one for the passing praise, so praise and this
    // complaint can't appear in the same report.
    if (m_freekicks1 + m_freekicks2 > 10 && passes <= 50) add("Report_Summary_TooManyFreeKicks.txt");
    // Yellow and red cards of both sides count alike: four yellows and two reds make 6 and bring
    // the sentence.
    if (m_yellowcards1 + m_yellowcards2 + m_redcards1 + m_redcards2 > 5) add("Report_Summary_TooManyCards.txt");
    return 0;
}

// Goes through the events in the order they were logged, picks a sentence for each, fills its
// placeholders and appends it to l_Summary.
int TMatchReport::GetDetails()
{
    if (!l_MatchReport) return 0;
    const bool goalsDiffer = m_matchscore1 != m_matchscore2;
    const bool manyGoals = m_matchscore1 + m_matchscore2 > 4;
    for (const TMatchEvent& event : *l_MatchReport) {
        const int kind = event.m_EventType;
        // Rests on the numeric order of the CEVENT values: kinds from CEVENT_RED upwards are told
        // only when the user is one of the two players, while lower ones come through whoever is
        // named. A new kind has to be numbered on the proper side of CEVENT_RED.
        if (event.m_PlayerId1 != gMyPersonId && event.m_PlayerId2 != gMyPersonId && kind >= CEVENT_RED) continue;
        std::string line;
        switch (kind) {
        case CEVENT_FULLTIME:
            // This appends its own sentences at once, whereas the full-time line is added at the
            // end of the loop body, so the user's performance stands before it. Someone who did
            // not play gets no such passage.
            if (m_MyAppearance > 0) GetMyPlayerPerformance();
            line = GetNewspaperLine(goalsDiffer ? "Report_Summary_FullTimeWin.txt" : "Report_Summary_FullTimeDraw.txt",
                                    0, "", "");
            break;
        case CEVENT_AWAYGOALS:
            line = GetNewspaperLine(goalsDiffer ? "Report_Summary_AwayGoalsWin.txt" : "Report_Summary_AwayGoalsDraw.txt",
                                    0, "", "");
            break;
        case CEVENT_AGGREGATE: line = GetNewspaperLine("Report_Summary_Aggregate.txt", 0, "", ""); break;
        case CEVENT_PENALTIES: line = GetNewspaperLine("Report_Summary_Penalties.txt", 0, "", ""); break;
        case CEVENT_RED: line = GetNewspaperLine("Report_Details_CardRed.txt", 1, "", ""); break;
        case CEVENT_SECONDYELLOW: line = GetNewspaperLine("Report_Details_CardSecondYellow.txt", 1, "", ""); break;
        case CEVENT_YELLOW: line = GetNewspaperLine("Report_Details_CardYellow.txt", 1, "", ""); break;
        case CEVENT_GOAL: line = GetNewspaperLine("Report_Details_GoalScored.txt", 1, "", ""); break;
        case CEVENT_OWNGOAL: line = GetNewspaperLine("Report_Details_OwnGoal.txt", 1, "", ""); break;
        case CEVENT_POST: line = GetNewspaperLine("Report_Details_GoalMissedPost.txt", 1, "", ""); break;
        case CEVENT_BAR: line = GetNewspaperLine("Report_Details_GoalMissedBar.txt", 1, "", ""); break;
        case CEVENT_SAVE: line = GetNewspaperLine("Report_Details_GoalMissedSave.txt", 1, "", ""); break;
        default: break;
        }

        ReplaceAll(line, "$shotpower", GetLocaleText(ShotPowerWord(event.m_KickPower)));
        const std::string shotType = ShotTypeWord(event.m_KickType);
        if (!shotType.empty()) ReplaceAll(line, "$shottype", GetLocaleText(shotType));
        ReplaceAll(line, "$matchtime", std::to_string(event.m_MatchTime));
        // The name is looked up only when the sentence uses it; the same goes for the second
        // player.
        if (line.find("$player1") != std::string::npos)
            ReplaceAll(line, "$player1", GetPersonName(event.m_PlayerId1, 1));
        if (line.find("$player2") != std::string::npos)
            ReplaceAll(line, "$player2", GetPersonName(event.m_PlayerId2, 1));
        ReplaceAll(line, "$score1", std::to_string(event.m_Score1));
        ReplaceAll(line, "$score2", std::to_string(event.m_Score2));
        ReplaceAll(line, "$passcount", std::to_string(event.m_PassCount));
        ReplaceAll(line, "$goaldistanceyards", std::to_string(event.m_GoalDist));
        char metres[32];
        // The distance is in yards. It is rounded to float and printed with up to nine significant
        // digits, without trailing zeros: 20 yards give 18.2880001.
        std::snprintf(metres, sizeof metres, "%.9g", static_cast<double>(static_cast<float>(event.m_GoalDist * 0.9144)));
        ReplaceAll(line, "$goaldistancemetres", metres);
        ReplaceAll(line, "$winningclubname", m_WinningClubName);
        ReplaceAll(line, "$losingclubname", m_LosingClubName);

        const bool nearMiss = kind == CEVENT_POST || kind == CEVENT_BAR || kind == CEVENT_SAVE;
        // With five goals or more in the match there is enough to tell, and shots against post,
        // bar or goalkeeper are left out.
        if (nearMiss && manyGoals) continue;
        // With more than four saves on record, about half of the near misses are dropped at
        // random, those against post and bar included.
        if (nearMiss && saveincidents > 4 && Rand(1, 2) != 1) continue;
        AddToSummary(line);
    }
    return 0;
}

// Carries on the running text. The last row is taken back and wrapped again together with the new
// text, so a sentence starts where the previous one stopped. Nothing is put between the two, so a
// blank at the seam has to come from the texts themselves.
int TMatchReport::AddToSummary(const std::string& text)
{
    TMeasure measure(m_NewsFont2);
    std::string paragraph = text;
    // Tokens are replaced before anything is measured, because the row breaks depend on the final
    // words.
    ReplaceMessageTokens(paragraph, 0);
    if (!l_Summary.empty()) {
        paragraph = l_Summary.back() + paragraph;
        l_Summary.pop_back();
    }
    const std::vector<std::string> words = SplitString(paragraph, ' ');
    std::string row = words.front();
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string longer = row + " " + words[i];
        // Each row takes words for as long as they fit. A single word wider than the column is not
        // cut but gets a row to itself.
        if (measure.Width(longer) <= kReportColumnWidth) {
            row = longer;
        } else {
            l_Summary.push_back(row);
            row = words[i];
        }
    }
    // The last row is usually unfinished; the next call picks it up again.
    l_Summary.push_back(row);
    return 0;
}

int TMatchReport::JustifySummary()
{
    TMeasure measure(m_NewsFont2);
    // Stops one blank short of the column, so the final insertion can't push a row over the edge.
    // With a blank of 4 pixels, a row 5 short of the column gets one more blank and ends 1 short,
    // while a row 4 short is left alone.
    const int target = kReportColumnWidth - measure.Width(" ");
    // The last row ends the text and keeps its natural spacing. Writing i + 1 on the left also
    // covers an empty list, where size() - 1 would wrap around to a huge number.
    for (size_t i = 0; i + 1 < l_Summary.size(); ++i) {
        std::string& row = l_Summary[i];
        // A row without a blank behind its first character has no gap to widen, and the insertion
        // below would get an invalid position.
        if (row.size() < 2 || row.find(' ', 1) == std::string::npos) continue;
        size_t from = 1;
        for (int inserted = 0; inserted < kMaxJustifyInsertions && measure.Width(row) < target; ++inserted) {
            size_t blank = row.find(' ', from);
            // Past the last gap the search starts again at the first one, so further blanks are
            // added in another round.
            if (blank == std::string::npos) blank = row.find(' ', 1);
            row.insert(blank, " ");
            // The old blank has moved to blank + 1, so blank + 2 skips the pair. In the first
            // round this brings the search to the next word, and the gaps grow one after the other
            // instead of the first taking everything.
            from = blank + 2;
        }
    }
    return 0;
}

// Deletes the report file and the match picture, after which LoadMatchReport finds nothing, and
// lets go of the fonts. The events and figures in memory stay.
int TMatchReport::FreeMatchReport()
{
    WriteLog("FreeMatchReport");
    const std::string picture = gSaveLoc + "Images/Temp/MatchPix" + std::to_string(gMyPersonId) + ".png";
    if (FileExists(ReportPath())) DeleteFile(ReportPath());
    if (FileExists(picture)) DeleteFile(picture);
    m_NewsFont1.reset();
    m_NewsFont2.reset();
    return 0;
}

// Starts with a debut or rating passage, goes on with the sentences for the user's role and ends
// with a remark on the opponent where one applies.
int TMatchReport::GetMyPlayerPerformance()
{
    WriteLog("GetMyPlayerPerformance");
    int appearances = 0;
    if (m_MatchLevel == 0) {
        appearances = GetDbInt("started", "personstatscareer", gMyPersonId) +
                      GetDbInt("sub", "personstatscareer", gMyPersonId);
        // The career figures less all rows of the club history leave the appearances not yet moved
        // into that history. With 30 starts and 5 substitutions in the career and 34 in the
        // history, 1 remains, and the match is written up as a debut.
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT started, sub FROM personstatsclubhistory");
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW)
            appearances -= gDB.PInt(stmt, "started") + gDB.PInt(stmt, "sub");
        gDB.FinalizeQuery(stmt);
    } else if (m_MatchLevel == 1) {
        appearances = GetDbInt("started", "personstatsinternational", gMyPersonId) +
                      GetDbInt("sub", "personstatsinternational", gMyPersonId);
    }
    // Exactly one appearance means a debut, so the statistics must already include this match when
    // the report is written up.
    if (appearances == 1) GetMyMatchDebut();
    else GetMyMatchRating();

    // A saves figure of 0 or more selects the goalkeeper's passage; a negative one leads to goals,
    // assists, tackles and passes instead.
    if (m_MySaves > -1) {
        GetMyMatchSaves();
    } else {
        // Positions below 7 come here only after scoring, so the sentence for no goals is reserved
        // for positions from 7 up.
        if (GetDbInt("position", "person", gMyPersonId) >= 7 || m_MyGoals > 0) GetMyMatchGoals();
        GetMyMatchAssists();
        GetMyMatchTackles();
        GetMyMatchPasses();
    }

    const int favourite = GetDbInt("favouriteclub", "person", gMyPersonId);
    const int disliked = GetDbInt("dislikedclub", "person", gMyPersonId);
    // The user's present club doesn't count, even when it is the favourite or the disliked one.
    auto isOtherSide = [this](int team) { return (team == m_ClubId1 || team == m_ClubId2) && team != gMyClubId; };
    if (isOtherSide(favourite)) AddToSummary(GetNewspaperLine("Report_MyFavouriteClub.txt", 1, "", ""));
    else if (isOtherSide(disliked)) AddToSummary(GetNewspaperLine("Report_MyDislikedClub.txt", 1, "", ""));
    return 0;
}

// A key names the band's lower limit, and the bands are tested from the bottom: 7 fails r <= 6,
// passes r <= 8 and gives "rating>6". Ratings outside 0 to 10 add nothing. The wording for
// under-18s is asked for only above 2, so a 17-year-old with 5 gets it and one with 2 does not.
int TMatchReport::GetMyMatchRating()
{
    const int r = m_MyRating;
    if (r < 0 || r > 10) return 0;
    const char* key = r <= 2 ? "rating<3" : r <= 4 ? "rating>2" : r <= 6 ? "rating>4" : r <= 8 ? "rating>6" : "rating>8";
    AddToSummary(MyLine("Report_MyRating.txt", key, m_MyAge < 18 && r > 2, r));
    return 0;
}

int TMatchReport::GetMyMatchDebut()
{
    const bool sub = m_MySubbedOn > 0;
    std::string file;
    if (m_MatchLevel == 0) file = sub ? "Report_MyDebut_Club_Sub.txt" : "Report_MyDebut_Club.txt";
    else if (m_MatchLevel == 1) file = sub ? "Report_MyDebut_International_Sub.txt" : "Report_MyDebut_International.txt";
    if (file.empty()) {
        AddToSummary("");
        return 0;
    }
    const int r = m_MyRating;
    if (r < 0 || r > 10) return 0;
    const char* key = nullptr;
    // A substitute has one band fewer: a rating of 4 gives "rating<5", where a starter gets
    // "rating>2". The keys must match the file chosen above.
    if (sub) key = r <= 4 ? "rating<5" : r <= 6 ? "rating>4" : r <= 8 ? "rating>6" : "rating>8";
    else key = r <= 2 ? "rating<3" : r <= 4 ? "rating>2" : r <= 6 ? "rating>4" : r <= 8 ? "rating>6" : "rating>8";
    AddToSummary(MyLine(file, key, false, r));
    return 0;
}

// A single goal has no key and so adds no sentence here; from four goals on the key stays
// "goals>3".
int TMatchReport::GetMyMatchGoals()
{
    const int g = m_MyGoals;
    const char* key = g == 0 ? "goals=0" : g == 2 ? "goals=2" : g == 3 ? "goals=3" : g >= 4 ? "goals>3" : nullptr;
    if (key) AddToSummary(MyLine("Report_MyGoals.txt", key, false, g));
    return 0;
}

// Fewer than two assists are passed over in silence.
int TMatchReport::GetMyMatchAssists()
{
    const int a = m_MyAssists;
    const char* key = a == 2 ? "assists=2" : a >= 3 ? "assists>2" : nullptr;
    if (key) AddToSummary(MyLine("Report_MyAssists.txt", key, false, a));
    return 0;
}

// One or two saves add nothing. The age condition applies from three saves up, so the sentence for
// none is the same at any age.
int TMatchReport::GetMyMatchSaves()
{
    const int s = m_MySaves;
    const char* key = s == 0 ? "saves=0" : s >= 3 && s <= 7 ? "saves>2" : s >= 8 ? "saves>7" : nullptr;
    if (key) AddToSummary(MyLine("Report_MySaves.txt", key, m_MyAge < 18 && s >= 3, s));
    return 0;
}

// A single pass adds nothing. Here the age condition covers the low figures, up to ten passes, and
// not the high ones.
int TMatchReport::GetMyMatchPasses()
{
    const int p = m_MyPasses;
    const char* key = p == 0 ? "passes=0" : p >= 2 && p <= 10 ? "passes>1" : p >= 11 ? "passes>10" : nullptr;
    if (key) AddToSummary(MyLine("Report_MyPasses.txt", key, m_MyAge < 18 && p <= 10, p));
    return 0;
}

// Fewer than five tackles add nothing, and the age condition comes in only from nine.
int TMatchReport::GetMyMatchTackles()
{
    const int t = m_MyTackles;
    const char* key = t >= 5 && t <= 8 ? "tackles>5" : t >= 9 ? "tackles>8" : nullptr;
    if (key) AddToSummary(MyLine("Report_MyTackles.txt", key, m_MyAge < 18 && t >= 9, t));
    return 0;
}

int TMatchReport::GetMyManOfTheMatch()
{
    if (m_ManOfTheMatch == gMyPersonId) AddToSummary(GetNewspaperLine("Report_MyMOTM.txt", 1, "", ""));
    return 0;
}
