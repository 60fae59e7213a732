// Person queries: loading persons by id, club or nation, managers, the next free id, dates, statistics,
// skills and display names, random names by nation, the user's club, a club's manager; the person side
// tables and the resets of season statistics.
#pragma once
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/Person.h"

struct sqlite3_stmt;

// The values of TPerson::Create and TPerson::CreateQuick from the current row of a person query.
TPersonValues ReadPersonValues(sqlite3_stmt* stmt);
TPersonQuickValues ReadPersonQuickValues(sqlite3_stmt* stmt);

// Replaces gPersonList with the persons of the mode: 0 the person of the id, 1 a club's squad (his own
// players not out on loan and those loaned to him), 2 a nation's 250 best players. Quick reads the match
// day's narrow copy and builds light records without side tables. Mode 0 returns the person, else null.
TPersonPtr SelectPerson(int id, int mode, int quick);
// Appends the person of the id to gPersonList without his side tables.
int SelectPersonById(int id);
// Replaces gPersonList with the managers and player-managers.
int SelectManagers(int simulatedOnly, int unemployedOnly);
int GetNextPersonId();
// Kind 1 birth, 2 contract start, 3 contract end, 4 joined the club.
TDateTime GetPersonDate(int id, int kind);
// One statistics row as 14 texts (label, appearances, sub, goals, hat-tricks, tackles, passes, shots,
// assists, man of the match, yellows, reds, form, average rating); empty without a row.
std::vector<std::string> SelectPersonStats(int id, int kind);
// Skill numbers in the person row's column order: 1 tacklingF, 2 shootingF, 3 passingF, 4 dribblingF,
// 5 headingF, 6 crossingF, 7 setpieceF, 8 controlF, 9 paceF, 10 accelerationF, 11 strengthF, 12 staminaF,
// 13 positioningF, 14 visionF, 15 flairF, 16 weakfootF, 17 potentialF, 18 consistency, 19 aggression,
// 20 determination. A whole number 0 to 100.
int GetSkillValue(int id, int skill);
// A random name of the nation from table "firstname" or "lastname".
std::string SelectRandomName(const std::string& table, int nationality);
std::string GetPersonName(int id, int lastNameOnly);
int GetMyCurrentClub();
int GetClubManagerId(int clubId, int national);
int CreatePersonTables();
int CreatePersonClubHistoryTable();
int ResetSeasonStatsByNation(int nationId);
int ResetSeasonStatsByContinent(int continentId);
