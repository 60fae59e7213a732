// New people for the world: a generated person's row, his abilities and traits from a rating, the filling
// of a club's squad and manager, and the side-table rows of every new person.
#pragma once
#include "data/Person.h"

// One person whose side-table rows are still to be created.
struct TPersonCreator {
    int id = 0;
    int dobyear = 0;
    int club = 0;
};

// The size of the person table as last noted by the retirements; scales the progress of new records.
extern int gPersonCountEstimate;

int GeneratePlayerAbilities(TPerson& person, int rating);
int GeneratePersonTraits(TPerson& person, int rating);
int SetAbilityFromRating(float& ability, int value, int squadStatus, int age);
int ReduceAbilityRandomly(float& ability, int value);
int BoostAbilityRandomly(float& ability, int value);
int ClampGeneratedPerson(TPerson& person);
// Fills the squads and managers of every simulated club (and the user's), then the new persons' rows.
int CheckPlayerGenerationAll(int showProgress);
// Generates the players a club's squad (national: a nation's pool) lacks for every place of a formation.
int CheckPlayerGeneration(int teamId, int national);
// Leaves a club exactly one manager: extras lose the club, a missing one is generated.
int CheckManagerGeneration(int clubId);
// Health, contract and statistics rows of every simulated person that has none yet.
int CreatePersonDataAll();

// The season's retirements: last season's announced leave or become managers, this season's are announced.
int ProcessRetirements();
