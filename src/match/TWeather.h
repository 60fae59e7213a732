// Weather, flags and sky of the match: the day's weather from the home stadium's latitude and the month, a
// rain spell drawn as a 2D layer with its sound, snowflakes that travel with the camera, the waving flags of
// the score card and the sky box.
#pragma once
#include <list>
#include <memory>

#include "platform/Scene3D.h"

class TChannel;
class TFixture;

// A national flag of the score card: a strip of cloth waving in front of the camera.
class TFlag {
public:
    TEntityPtr mesh;
    int surf = 0;
    TBrushPtr brush;
    float width = 0, depth = 0;  // strip width, wave height
    float segs = 0;              // segments across the width

    // A strip of segs segments, child of the camera, left (side 1) or right (side 0) above the view; alpha 0.
    static std::shared_ptr<TFlag> Create(const std::string& picture, const TEntityPtr& camera, int side, float width,
                                         float depth, int segs);
    // Waves the cloth by the game clock and shows it at the alpha. Returns 0.
    int Update(float alpha);
    int DestroyFlag();
};
using TFlagPtr = std::shared_ptr<TFlag>;

// Frees the flag's mesh and brush; null is skipped. The pointer becomes null.
void DestroyFlag(TFlagPtr& flag);

struct TSnowFlake {
    TEntityPtr flake_entity;  // child of the camera
    float x = 0, y = 0, z = 0;     // start in the camera's space
    float vx = 0, vy = 0, vz = 0;  // drift
};

class TWeather {
public:
    int doingweather = 0;          // 1 while the rain effect is on
    int weatherType = 0;           // 0 dry, 1 changeable, 2 wet, 3 snow
    int rainMatchStartTime = 0;    // match minutes
    int rainMatchFinishTime = 0;
    int rainFrame = 0;             // cell 0..7 of the rain animation
    int rainTime = 0;              // game time of the last cell change
    float volRain = 0, alphaRain = 0;
    std::shared_ptr<std::list<TSnowFlake>> l_Flakes;
    float weather_x = 75, weather_y = 150, weather_z = 200;  // half width, half height and depth of the snow field

    int FreeWeather();
    // A new weather object with the rain and snow resources loaded; the camera is not used.
    static std::shared_ptr<TWeather> SetUpWeather(const TEntityPtr& camera);
    // Chooses the kind and the rain minutes from the home stadium's latitude and the month; makes the snow.
    int SetUpMatchWeather(const TFixture& fixture, const TEntityPtr& camera, int outdoor);
    // One drawn frame: R held starts the rain; rain or snow by the kind. Returns 0.
    int DoWeather(const TEntityPtr& camera);
    int DoRain();
    int StopWeather();
    int CreateSnow(int count, const TEntityPtr& camera);
    int DoSnow(const TEntityPtr& camera);

    // The rain's sound channel, shared by every weather object.
    static std::shared_ptr<TChannel> RainChannel();
};

// The five-sided sky box, fine or dark, 7500 units each way, faces inward and full-bright.
TEntityPtr CreateSkyBox(int dark);
