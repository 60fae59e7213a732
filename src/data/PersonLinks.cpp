// What the people of the world ask of the rest of the game. Until the message boxes, the achievements,
// the match engine, the nation list and contract offers join in here,
// each answers neutrally and leaves a log line where it would have acted.
#include "data/PersonLinks.h"

#include "data/Log.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "players/TPlayer.h"
#include "shell/MoneyHelpers.h"

void ShowPersonMessage(const std::string& key, const std::string& item) { WriteLog("Message: " + key + " " + item); }

void ChoosePersonSecondPosition() { WriteLog("SecondPosition"); }

void ShowAbilityGainMessage(const std::string& text, int) { WriteLog(text); }

int AbilityMessageScreenHeight() { return 600; }

bool FindNationSkinColours(int nationId, int& predominant, int& secondary)
{
    if (nationId < 1) return false;
    // The nation table holds the same values the nation list is loaded from.
    if (GetDbInt("id", "nation", nationId) != nationId) return false;
    predominant = GetDbInt("skincolour1", "nation", nationId);
    secondary = GetDbInt("skincolour2", "nation", nationId);
    return true;
}

std::string PersonClubShortName(int clubId) { return GetDbString("shortname", "club", clubId); }

std::string PersonContractInsert(int personId, int)
{
    // The minimum wage of a first contract, no bonuses, no clauses, not listed.
    return "INSERT INTO personcontract VALUES(" + std::to_string(personId) + ", 250, 0, 0, 0, 0, 0, 0, 0, 0)";
}

int PersonMatchStatus() { return 0; }
int PersonMatchStatType() { return 0; }
int PersonBallPlayStatus() { return 1; }
int PersonMatchGivesNoGrowth() { return 0; }
int PersonQuickPassing(const TPerson& person) { return person.m_Player ? person.m_Player->m_iQuickPassing : 0; }
int PersonFormationPlaceType(const TPerson&) { return 0; }
int PersonMatchTeam(const TPerson& person) { return person.m_Player ? person.m_Player->m_team : 0; }
