// The texts of the game's date and fixtures: the transfer window, a fixture's leg and its score line.
#include "shell/TextHelpers.h"

#include <string>

#include "base/Localisation.h"
#include "career/FixtureFunctions.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"

int IsTransferWindowMonth()
{
    const int month = gGameDate.Month;
    return (month == 1 || month == 6 || month == 7 || month == 8) ? 1 : 0;
}

// The leg is tested before the group, so a second leg or a replay in a group is named by its leg.
// A first leg is named only for match type 4, because a leg of 1 in other types falls through to
// the group test.
std::string GetFixtureLegText(const TFixture& fixture)
{
    if (fixture.m_MatchType == 4 && fixture.m_Leg == 1) return GetLocaleText("Leg") + " 1";
    if (fixture.m_Leg == 2) return GetLocaleText("Leg") + " 2";
    if (fixture.m_Leg == 3) return GetLocaleText("Replay");
    // A league's own fixtures carry group 0: they name no group.
    if (fixture.m_NoofGroups != 0 && fixture.m_GroupNo > 0)
        return GetLocaleText("Group") + " " + std::to_string(fixture.m_GroupNo);
    return "";
}

// The sides swap grounds between the legs, so firstLeg2 belongs to the present home side and
// firstLeg1 to the away side. After a first leg of 2-1, a second leg of 3-0 gives 3 + 1 = 4 and 0
// + 2 = 2, shown as "(4) 3-0 (2)".
std::string GetScoreLineText(const TFixture& fixture, int reversed)
{
    int firstLeg1 = 0, firstLeg2 = 0;
    const bool secondLeg = fixture.m_Leg == 2;
    if (secondLeg) GetFirstLegResult(fixture, firstLeg1, firstLeg2);
    if (fixture.m_Result < 1) {
        // Crossed over in the same way: a first leg of 2-1 shows as "(1) - (2)".
        if (secondLeg) return "(" + std::to_string(firstLeg2) + ") - (" + std::to_string(firstLeg1) + ")";
        return GetLocaleText("sla_versus");
    }

    std::string home = std::to_string(fixture.m_Score1);
    std::string away = std::to_string(fixture.m_Score2);
    if (secondLeg) {
        home = "(" + std::to_string(fixture.m_Score1 + firstLeg2) + ") " + home;
        away = away + " (" + std::to_string(fixture.m_Score2 + firstLeg1) + ")";
    }

    std::string marker;
    bool homeWins = false;
    switch (fixture.m_ResultType) {
    case 2:
        marker = GetLocaleText("sla_extratime");
        homeWins = fixture.m_Score1 > fixture.m_Score2;
        break;
    case 3:
        marker = GetLocaleText("sla_penalties");
        homeWins = fixture.m_Pens1 > fixture.m_Pens2;
        break;
    // Outside a second leg the marker stays empty, and so no winner is marked.
    case 4:
        if (secondLeg) {
            marker = GetLocaleText("sla_awaygoals");
            // Goals scored away count double on both sides. With a first leg of 2-1 and a second
            // of 1-0 the tie is level at 2-2; the sums are 2 * 1 + 1 = 3 against 2 + 2 * 0 = 2, so
            // the home side wins.
            homeWins = 2 * firstLeg2 + fixture.m_Score1 > firstLeg1 + 2 * fixture.m_Score2;
        }
        break;
    default:
        break;
    }
    if (!marker.empty()) {
        // The marker stands beside the winner, on the outer side of the line.
        if (!reversed) {
            if (homeWins) home = marker + " " + home;
            else away = away + " " + marker;
        } else {
            if (homeWins) home = home + " " + marker;
            else away = marker + " " + away;
        }
    }
    return reversed ? away + "-" + home : home + "-" + away;
}
