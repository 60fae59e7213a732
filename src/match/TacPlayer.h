// A marker of the match's tactics display: where a squad member stands on the tactics board and where
// he is heading.
#pragma once

struct TacPlayer {
    float x = 0.0f, y = 0.0f;
    float desx = 0.0f, desy = 0.0f;
    // Glides 3 board units per time factor towards where the board wants it. Returns 0.
    int Update();
};
