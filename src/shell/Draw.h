// Frame drawing services of the shell: the draw state of the game's 2D drawing and the pictures of the
// career screens.
#pragma once
#include <string>

// Resets the 2D scale and sets colour, alpha, blend mode (3 alpha blending) and game font (1 the first).
void SetDrawState(int red, int green, int blue, float alpha, int blend, int font);
// Loads one career-screen picture (kind 1 stadium, 2 manager, 3 person, 4 club, 5 competition) and returns
// the path it used, "" when none.
std::string LoadScreenImage(int kind, int id);
