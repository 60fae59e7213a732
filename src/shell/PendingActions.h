// The career screens' actions that the shell's dispatcher, screen switches and start-up wiring call, in one
// include.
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
