// The match camera: the five views and where each puts the camera, the easing toward that goal, the stadium
// fading when it hides the ball, the replay orbit and the still picture for the newspaper. The operations are
// members of TMatchEngine; these are the values that last the whole program run.
#pragma once

// Alpha of the stadium and crowd, 0.05..1; a new match starts where the last one left it.
extern float gStadiumFade;
// Program time of the last grabbed match picture; no picture is taken within 20 s of it.
extern int gLastMatchGrabTime;
