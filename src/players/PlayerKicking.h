// What the kicking code offers beside the match player's own methods.
#pragma once
#include <functional>

#include "platform/Scene3D.h"

class TPlayer;

// While set, CheckKick asks it which body part touches the ball instead of CheckTouchingBall: tests script
// the touches with it. Null in the game.
extern std::function<TEntityPtr(TPlayer&)> gScriptedTouch;

// The body part of the player that touches the ball: the scripted one while a test sets it, else
// CheckTouchingBall's.
TEntityPtr TouchingBall(TPlayer& player);
