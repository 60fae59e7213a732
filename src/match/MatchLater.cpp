// The engine's operations that later parts of the match fill in: each logs once and gives the neutral answer.
#include "match/MatchEngine.h"

#include "match/TBall.h"

int TMatchEngine::TrainingFreeKick(int) { return MatchLeastBody("TMatchEngine::TrainingFreeKick"); }
int TMatchEngine::TrainingCorner(int) { return MatchLeastBody("TMatchEngine::TrainingCorner"); }
int TMatchEngine::TrainingPenalty(int) { return MatchLeastBody("TMatchEngine::TrainingPenalty"); }
int TMatchEngine::SetUpChallenge() { return MatchLeastBody("TMatchEngine::SetUpChallenge"); }
int TMatchEngine::DoChallengeScore() { return MatchLeastBody("TMatchEngine::DoChallengeScore"); }
int TMatchEngine::CheckIndoorBoundaries(const std::shared_ptr<TBall>&) { return MatchLeastBody("TMatchEngine::CheckIndoorBoundaries"); }

