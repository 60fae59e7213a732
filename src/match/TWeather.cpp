// Weather, flags and sky of the match.
#include "match/TWeather.h"

void DestroyFlag(TFlagPtr& flag)
{
    if (!flag) return;
    if (flag->mesh) FreeEntity(flag->mesh);
    if (flag->texture) FreeTexture(flag->texture);
    flag = nullptr;
}

int TWeather::FreeWeather() { return 0; }
