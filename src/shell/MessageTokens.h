// Message placeholders: the general $ placeholders of messages, news and newspaper texts filled with the
// user's data, and a random team-mate's name.
#pragma once
#include <string>

// Fills the user's placeholders of the text in place; with capitals not 0 the text ends in upper case.
// Nothing changes while no game database is open.
void ReplaceMessageTokens(std::string& text, int capitals);
// The name of a random player of the club other than the person (the club he is on loan to, when he is).
std::string GetRandomTeammateName(int personId, int clubId);
