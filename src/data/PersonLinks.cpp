// What the people of the world ask of the rest of the game: the running match's state read from the engine,
// and, until the achievements, the nation list and contract offers join in here, neutral answers that leave a
// log line where they would have acted.
#include "data/PersonLinks.h"

#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "career/MatchDay.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "platform/Log.h"
#include "players/TPlayer.h"
#include "shell/ScreenMessage.h"

void ShowPersonMessage(const std::string& key, const std::string& item) { ShowMessage(key, "", item, 0); }

void ChoosePersonSecondPosition() { ChooseSecondPosition(); }

// The skill sound comes with the match engine.
void ShowAbilityGainMessage(const std::string& text, int y)
{
    TScreenMessage::Create(text, 5, 2, gScreenWidth - 30, y, 1, 1, -1);
}

int AbilityMessageScreenHeight() { return gScreenHeight; }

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

int PersonMatchStatus() { return gMatchEngine ? gMatchEngine->matchstatus : 0; }

int PersonMatchStatType()
{
    if (!gMatchEngine || !gMatchEngine->fixture) return 0;
    return GetMatchStatType(gMatchEngine->fixture->m_CompetitionId);
}

int PersonBallPlayStatus()
{
    const std::shared_ptr<TBall> ball = gMatchEngine ? TBall::SelectActiveBall() : nullptr;
    return ball ? ball->m_iMatchPlayStatusWhenKicked : 1;
}

int PersonMatchGivesNoGrowth()
{
    if (!gMatchEngine) return 0;
    return (gMatchEngine->quickmatch != 0 && gMatchEngine->teammode != 0) || gMatchEngine->challenge_type != 0 ? 1 : 0;
}
int PersonQuickPassing(const TPerson& person) { return person.m_Player ? person.m_Player->m_iQuickPassing : 0; }
int PersonFormationPlaceType(const TPerson&) { return 0; }
int PersonMatchTeam(const TPerson& person) { return person.m_Player ? person.m_Player->m_team : 0; }

void PersonMatchRatingWeights(TRatingWeights& w)
{
    if (!gMatchEngine) return;
    const TMatchEngine& e = *gMatchEngine;
    w.minute = e.cRatingMinute, w.passes = e.cRatingPasses, w.goals = e.cRatingGoals, w.saves = e.cRatingSaves;
    w.headers = e.cRatingDefensiveHeaders, w.shots = e.cRatingShots, w.assists = e.cRatingAssists;
    w.tackles = e.cRatingTackles, w.yellows = e.cRatingYellows, w.reds = e.cRatingReds;
}
