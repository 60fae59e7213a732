// The start-up wiring of the screens. Without the gadget kit there is nothing to look up or create: each
// stage only writes its log line, and the match's fixed step is derived from the tuning.
#include "shell/StartUpWiring.h"

#include "data/Log.h"
#include "match/Match.h"
#include "shell/StartUpWiring3D.h"
#include "shell/WindowHome.h"

void SetUpStartUpWiring()
{
    static const char* const kStages[] = {
        "KRVTypes", "SQLFunctions", "FixtureData", "MainGameFunctions", "FixtureFunctions", "Gets", "Draw",
        "LoadSave", "WindowHome", "Tournaments", "Club", "Person", "Options", "Fixtures", "SquadSelect", "Manager",
        "TacticsEd", "BlackJack", "Casino", "Match", "Keynames", "MatchOptions", "Roulette", "Search", "Stable",
        "Slots", "Training", "Finances", "Relations", "Incidents", "Contracts", "RaceEngine", "MatchEngine",
        "TGameObject", "TBall", "TPlayer", "THorse", "TJoydevice", "AStar", "TWeather", "KRVGlobe", "Startgame",
        "NewPlayer1", "MessageBox", "KitSelect", "Newspaper", "Help"};
    for (const char* stage : kStages) {
        WriteLog(std::string("Include ") + stage);
        if (std::string(stage) == "Draw") gUpdateStepMs = 1000 / cUpdatesPerSec;
        if (std::string(stage) == "MatchEngine") SetUpStartUpWiring3D();
    }
}
