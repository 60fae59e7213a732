// One recorded step of a game object for the instant replay: its place, turn, label and animation.
#pragma once
#include <string>

struct TReplayFrame {
    float x = 0, y = 0, z = 0;
    int xrot = 0, yrot = 0, zrot = 0;
    std::string obText;
    int animsequence = 0;
    float animframe = 0;
};
