// The 2D drawing layer as the game reaches it: images, and text at a screen position in the current draw
// state.
#pragma once
#include <memory>
#include <string>

// Blend modes. Solid (2) and alpha (3) are the two the game uses for nearly everything.
enum { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4, SHADEBLEND = 5 };

class TImage;
using TImagePtr = std::shared_ptr<TImage>;

void DrawText(const std::string& text, float x, float y);
