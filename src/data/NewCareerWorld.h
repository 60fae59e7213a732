// The new career's world: the copied master world cut down to the nations the user chose to simulate,
// with its people completed and the career's own tables made, ready for the first game day.
#pragma once
#include <string>
#include <vector>

// Turns the working database, after the wizard's player is in it, into this career's world: the career
// takes saveName (as the save-name field holds it), and the leagues of includedNationIds (nation ids as
// texts, the wizard's league choice) are simulated. Returns 0 when built; -1 when the name is refused (the
// message box says so and nothing is built).
int BuildNewGameWorld(const std::string& saveName, const std::vector<std::string>& includedNationIds);

// Marks the nations, clubs, persons and competitions of the chosen nations as simulated and removes the
// people the simulation will never need. The user's person is always kept and his club always simulated.
// Returns 0.
int DoLeagueElimination(const std::vector<std::string>& includedNationIds);
