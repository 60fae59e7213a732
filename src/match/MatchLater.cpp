// The engine's operations that later parts of the match fill in: each logs once and gives the neutral answer.
#include "match/MatchEngine.h"

#include "match/TBall.h"

int TMatchEngine::RenderMatch() { return MatchLeastBody("TMatchEngine::RenderMatch"); }
int TMatchEngine::RenderMouse() { return MatchLeastBody("TMatchEngine::RenderMouse"); }
int TMatchEngine::RenderPowerBar() { return MatchLeastBody("TMatchEngine::RenderPowerBar"); }
int TMatchEngine::RenderRadar() { return MatchLeastBody("TMatchEngine::RenderRadar"); }
int TMatchEngine::GetPlayerCamRadar() { return MatchLeastBody("TMatchEngine::GetPlayerCamRadar"); }
int TMatchEngine::RenderScoreboard() { return MatchLeastBody("TMatchEngine::RenderScoreboard"); }
int TMatchEngine::RenderScreenScore() { return MatchLeastBody("TMatchEngine::RenderScreenScore"); }
int TMatchEngine::DoReplay() { return MatchLeastBody("TMatchEngine::DoReplay"); }
int TMatchEngine::ReplayInput() { return MatchLeastBody("TMatchEngine::ReplayInput"); }
int TMatchEngine::RenderReplay() { return MatchLeastBody("TMatchEngine::RenderReplay"); }
int TMatchEngine::ExitReplay() { return MatchLeastBody("TMatchEngine::ExitReplay"); }
int TMatchEngine::TrainingFreeKick(int) { return MatchLeastBody("TMatchEngine::TrainingFreeKick"); }
int TMatchEngine::TrainingCorner(int) { return MatchLeastBody("TMatchEngine::TrainingCorner"); }
int TMatchEngine::TrainingPenalty(int) { return MatchLeastBody("TMatchEngine::TrainingPenalty"); }
int TMatchEngine::SetUpChallenge() { return MatchLeastBody("TMatchEngine::SetUpChallenge"); }
int TMatchEngine::DoChallengeScore() { return MatchLeastBody("TMatchEngine::DoChallengeScore"); }
int TMatchEngine::CheckIndoorBoundaries(const std::shared_ptr<TBall>&) { return MatchLeastBody("TMatchEngine::CheckIndoorBoundaries"); }
