// The day loop: Continue moves the career on day by day until something needs the user.
#pragma once

// Advances the days (firstDay 1 from the new-career wizard). Returns 0.
int ContinueGame(int firstDay);
// The daily world and career updates. Returns 1 when a step reported an event.
int DoDailyUpdates();

// Unplayed fixtures of simulated competitions dated before the game date.
int CountOverdueFixtures();
// How many overdue fixtures the last Continue left for closing (0 in a sound season).
extern int gOverdueFixturesAtClose;
