// Actions of screens that are being built beside the shell, each in its least form: it writes one log line
// and gives the neutral answer, so the dispatcher's rows and the screen switches can call them now. Each goes
// when its screen's own body arrives.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DateTime.h"
// The club, person, squad, tactics and tournament screens' own actions.
#include "base/MessageBox.h"
#include "screens/ClubChoosers.h"
#include "screens/ClubScreen.h"
#include "screens/PersonScreen.h"
#include "screens/PersonStats.h"
#include "screens/Relations.h"
#include "screens/SquadList.h"
#include "screens/SquadSelect.h"
#include "screens/TacticsBoard.h"
#include "screens/Tournaments.h"
#include "shell/StartUpWiring.h"
#include "shell/WebLinks.h"

class TClub;
class TPerson;
class vex_TProgressBar;

// Fixture screen.
int ToggleFixturesLocalGlobal();

