// Stadiums of the football world: the rows of table stadium held in memory with the clubs that play there,
// and the stadium marked on the globe behind the loading screen with its information panel.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Draw2D.h"

class TStadium {
public:
    int m_Id = 0;
    std::string m_Name;
    std::string m_FileName;  // the stadium's model file
    int m_Nation = 0;
    std::string m_NationName;
    std::string m_ClubName;  // the clubs playing here, joined by ", "
    int m_Capacity = 0;
    float m_Longitude = 0.0f;  // degrees as stored
    float m_Latitude = 0.0f;   // the stored latitude with its sign reversed
    int m_ScreenX = 0;         // last projected position on the globe
    int m_ScreenY = 0;
    float m_Distance = 0.0f;  // last distance from the stadium's point to the globe camera
    int m_InView = 0;         // 1 when the point faces the camera
    TImagePtr m_imgStadium;

    // Builds a stadium, loads its picture and appends it to gStadiumList. Returns 0.
    static int Create(int id, const std::string& name, const std::string& fileName, int nation, int capacity,
                      float longitude, float latitude);
    // Refills gStadiumList with every stadium of more than minimumCapacity seats. Returns 0.
    static int SelectStadiumsAll(int minimumCapacity);
    // Loads the stadium, or a random one when the id gives none with a position; with clear not 0 the list
    // is emptied first. Gives up with a log line when no stadium with a position turns up. Returns 0.
    static int SelectStadium(int id, int clear);
    // Projects the stadium onto the globe, fills the information panel and draws the name. Returns 0.
    int PositionStadiumPanel();
};

// A point on the globe of radius 1.
struct TGlobePoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Where a stadium stands on the globe turned by spin degrees; latitude is the stadium's m_Latitude.
TGlobePoint GetGlobePoint(float latitude, float longitude, float spin);

extern std::vector<std::shared_ptr<TStadium>> gStadiumList;
