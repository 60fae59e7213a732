// Weather, flags and sky of the match: rain and snow that travel with the camera, the flags of the score
// card and the corner flags' cloth, the sky dome by the weather.
#pragma once
#include <memory>
#include <vector>

#include "platform/Scene3D.h"

// A national flag of the score card.
class TFlag {
public:
    TEntityPtr mesh;
    TTexturePtr texture;
};
using TFlagPtr = std::shared_ptr<TFlag>;

// Frees the flag's mesh and texture; null is skipped. The pointer becomes null.
void DestroyFlag(TFlagPtr& flag);

class TWeather {
public:
    int FreeWeather();
};
