// Winner announcements: the league champions and cup winners of a competition that has played its last
// fixture, posted as news, with the title's achievement and award when it went to the user.
#pragma once

class TCompetition;

// Announces the title the finished competition decides, if any. Returns 0.
int CheckLeagueAnnouncements(const TCompetition& competition);
