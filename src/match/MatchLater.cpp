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
int TMatchEngine::KeepersOnFeet() const { return MatchLeastBody("TMatchEngine::KeepersOnFeet"); }
int TMatchEngine::TrainingFreeKick(int) { return MatchLeastBody("TMatchEngine::TrainingFreeKick"); }
int TMatchEngine::TrainingCorner(int) { return MatchLeastBody("TMatchEngine::TrainingCorner"); }
int TMatchEngine::TrainingPenalty(int) { return MatchLeastBody("TMatchEngine::TrainingPenalty"); }
int TMatchEngine::SkipToTunnel() { return MatchLeastBody("TMatchEngine::SkipToTunnel"); }
int TMatchEngine::SkipToSetPiece() { return MatchLeastBody("TMatchEngine::SkipToSetPiece"); }
int TMatchEngine::SetUpThrowIn(int) { return MatchLeastBody("TMatchEngine::SetUpThrowIn"); }
int TMatchEngine::SetUpGoalKick(int) { return MatchLeastBody("TMatchEngine::SetUpGoalKick"); }
int TMatchEngine::SetUpCorner(int) { return MatchLeastBody("TMatchEngine::SetUpCorner"); }
int TMatchEngine::SetUpFreeKick(int, int, int, int, int) { return MatchLeastBody("TMatchEngine::SetUpFreeKick"); }
int TMatchEngine::SetUpPenalty(int, int, int, int, int) { return MatchLeastBody("TMatchEngine::SetUpPenalty"); }
int TMatchEngine::GetSetPieceTaker(int, int) { return MatchLeastBody("TMatchEngine::GetSetPieceTaker"); }
int TMatchEngine::GoalScored(int) { return MatchLeastBody("TMatchEngine::GoalScored"); }
int TMatchEngine::CheckMatchTime() { return MatchLeastBody("TMatchEngine::CheckMatchTime"); }
int TMatchEngine::HalfTimeOranges() { return MatchLeastBody("TMatchEngine::HalfTimeOranges"); }
int TMatchEngine::DoShootOut(int) { return MatchLeastBody("TMatchEngine::DoShootOut"); }
int TMatchEngine::FullTime(int) { return MatchLeastBody("TMatchEngine::FullTime"); }
int TMatchEngine::UpdateHumanTrainingData() { return MatchLeastBody("TMatchEngine::UpdateHumanTrainingData"); }
int TMatchEngine::UpdateHumanSkillsProgress() { return MatchLeastBody("TMatchEngine::UpdateHumanSkillsProgress"); }
int TMatchEngine::SaveMatchOptions() { return MatchLeastBody("TMatchEngine::SaveMatchOptions"); }
int TMatchEngine::CheckComManagement() { return MatchLeastBody("TMatchEngine::CheckComManagement"); }
int TMatchEngine::UpdateAfterSubs(int) { return MatchLeastBody("TMatchEngine::UpdateAfterSubs"); }
int TMatchEngine::DoSoundCrowd() { return MatchLeastBody("TMatchEngine::DoSoundCrowd"); }
int TMatchEngine::AddStat(int, int, const std::string&, int) { return MatchLeastBody("TMatchEngine::AddStat"); }
int TMatchEngine::PauseGame() { return MatchLeastBody("TMatchEngine::PauseGame"); }
int TMatchEngine::SetUpChallenge() { return MatchLeastBody("TMatchEngine::SetUpChallenge"); }
int TMatchEngine::DoChallengeScore() { return MatchLeastBody("TMatchEngine::DoChallengeScore"); }
int TMatchEngine::CheckIndoorBoundaries(const std::shared_ptr<TBall>&) { return MatchLeastBody("TMatchEngine::CheckIndoorBoundaries"); }
