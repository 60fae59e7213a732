// The match camera: its five views, the replay camera and the match picture. Least bodies until the camera
// lands: each logs once and leaves the camera where it is.
#include "match/MatchEngine.h"

int TMatchEngine::UpdateCamera(int) { return MatchLeastBody("TMatchEngine::UpdateCamera"); }
int TMatchEngine::GetCamDirection() { return camdirection; }
int TMatchEngine::MoveCamera(float, float, float, float, float, float, float, int)
{
    return MatchLeastBody("TMatchEngine::MoveCamera");
}
int TMatchEngine::CheckStadiumObscure() { return MatchLeastBody("TMatchEngine::CheckStadiumObscure"); }
int TMatchEngine::UpdateReplayCamera() { return MatchLeastBody("TMatchEngine::UpdateReplayCamera"); }
int TMatchEngine::GrabScreen(int, int, int, int) { return MatchLeastBody("TMatchEngine::GrabScreen"); }
