// Season ends: promotion, relegation, qualification and league continuations.
#pragma once

class TLeague;

// Applies every promotion place whose parent is the competition; seasonEnd is 1 for a domestic first-level
// club league. Returns 0.
int DoPromotionPlaces(int competitionId, int seasonEnd, int unused);
// Enters one club into a target of the current season. Returns 1 when the target is full.
int PromoteClub(int clubId, int targetId, int targetType, const TLeague* leagueRow, int group, int placeCode,
                int previousCompetitionId, int carry);
// Enters a club into a league continuation with its record. Returns 0.
int DoLeagueContinuation(int clubId, int continuationId, int parentId);
// True when the competition has finished (deep not 0 also looks at what feeds it).
bool CompetitionComplete(int competitionId, int deep);
