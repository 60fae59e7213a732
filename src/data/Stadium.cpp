// Stadiums of the football world: loading, the random choice of a stadium to show, and its place on the
// globe with the information panel.
#include "data/Stadium.h"

#include <cmath>

#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "data/Nation.h"
#include "data/SQLiter.h"
#include "gui/Gadget.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "platform/Log.h"
#include "platform/Scene3D.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/KRVGlobe.h"

// Loads stadium rows into one shared list and works out where a stadium sits on the globe, on the
// screen and in the information panel. Both select methods pass their rows through CreateFromRow
// to Create, which adds the nation's and clubs' names before appending the entry.
// PositionStadiumPanel then works on one loaded stadium: GetGlobePoint gives its point, the
// globe's camera projects it, and the result sets the screen position and the visibility. The
// latitude is reversed on loading, and GetGlobePoint expects it that way.
std::vector<std::shared_ptr<TStadium>> gStadiumList;

namespace {

// A club's full name fits the panel up to this many characters; longer names give way to the short name.
const size_t kLongestPanelClubName = 16;
// Random stadiums tried before a table without any positioned stadium is given up on.
const int kRandomStadiumTries = 100;

const double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180.0; }

// Counts UTF-8 characters, not bytes, by skipping continuation bytes (those of the form 10xxxxxx).
// An "é" stored as C3 A9 counts once, because A9 & C0 is 80.
size_t CountCharacters(const std::string& text)
{
    size_t count = 0;
    for (const unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Returns an empty string when no club plays at the stadium, which PositionStadiumPanel uses to
// choose its layout.
std::string ClubNamesOf(int stadiumId)
{
    std::string names;
    sqlite3_stmt* stmt =
        gDB.PrepareQuery("SELECT name, shortname FROM club WHERE stadium = " + std::to_string(stadiumId));
    bool first = true;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const std::string name = gDB.P(stmt, "name");
        if (!first) names += ", ";
        // Only the first club can appear under its full name, and only up to 16 characters; each
        // later club gets its short name. The query sets no order, so which club comes first is up
        // to SQLite.
        names += first && CountCharacters(name) <= kLongestPanelClubName ? name : gDB.P(stmt, "shortname");
        first = false;
    }
    gDB.FinalizeQuery(stmt);
    return names;
}

// The statement must stand on a row. Stepping and finalizing it stay with the caller, and Create
// runs a club query of its own while this one is still open.
void CreateFromRow(sqlite3_stmt* stmt)
{
    TStadium::Create(gDB.PInt(stmt, "id"), gDB.P(stmt, "name"), gDB.P(stmt, "filename"), gDB.PInt(stmt, "nation"),
                     gDB.PInt(stmt, "capacity"), gDB.PFloat(stmt, "longitude"), gDB.PFloat(stmt, "latitude"));
}

void SetGadgetText(const vex_TLabelPtr& label, const std::string& text)
{
    if (label) label->SetText(text);
}

} // namespace

// Turns the angles into x, y, z with the poles on the z axis. A stored latitude of 50 arrives as
// -50, so polar is 140; with longitude and spin 0 the azimuth is -90, wrapped to 270, and the
// point is about (0.64, 0, -0.77).
TGlobePoint GetGlobePoint(float latitude, float longitude, float spin)
{
    double polar = 90.0 - latitude;
    if (polar < 0.0) polar += 180.0;
    if (polar > 180.0) polar -= 180.0;
    double azimuth = -90.0 + longitude + spin;
    // A whole turn leaves the sine and cosine unchanged, so this only keeps the angle in a tidy
    // range.
    if (azimuth < 0.0) azimuth += 360.0;
    if (azimuth > 360.0) azimuth -= 360.0;
    TGlobePoint point;
    point.x = static_cast<float>(std::sin(Radians(polar)) * std::sin(Radians(-azimuth)));
    point.y = static_cast<float>(std::sin(Radians(polar)) * std::cos(Radians(-azimuth)));
    point.z = static_cast<float>(std::cos(Radians(polar)));
    return point;
}

int TStadium::Create(int id, const std::string& name, const std::string& fileName, int nation, int capacity,
                     float longitude, float latitude)
{
    auto stadium = std::make_shared<TStadium>();
    stadium->m_Id = id;
    stadium->m_Name = name;
    stadium->m_FileName = fileName;
    stadium->m_Nation = nation;
    stadium->m_NationName = TNation::GetNationNameFromId(nation, 0);
    stadium->m_Capacity = capacity;
    stadium->m_Longitude = longitude;
    stadium->m_Latitude = -latitude;
    stadium->m_ClubName = ClubNamesOf(id);
    // The screens show the stadium's picture from the shared stadium picture; the stadium keeps none.
    LoadScreenImage(1, id);
    // Nothing checks for an id already in the list, so loading a stadium again without clearing
    // adds a second entry.
    gStadiumList.push_back(std::move(stadium));
    return 0;
}

// The comparison is strict: a stadium with exactly minimumCapacity seats is left out. Unlike
// SelectStadium, this also keeps stadiums at 0, 0.
int TStadium::SelectStadiumsAll(int minimumCapacity)
{
    gStadiumList.clear();
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM stadium WHERE capacity > " + std::to_string(minimumCapacity));
    while (gDB.StepQuery(stmt) == CSQL_ROW) CreateFromRow(stmt);
    gDB.FinalizeQuery(stmt);
    return 0;
}

int TStadium::SelectStadium(int id, int clear)
{
    WriteLog("SelectStadium:" + std::to_string(id));
    if (clear != 0) gStadiumList.clear();
    // The stadium asked for is always loaded once; only an empty list sends the search on to random ones.
    for (int tries = 0;; ++tries) {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM stadium WHERE id = " + std::to_string(id));
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            // A stadium at 0, 0 has no real position to show on the globe.
            if (gDB.PFloat(stmt, "longitude") == 0.0f && gDB.PFloat(stmt, "latitude") == 0.0f) continue;
            CreateFromRow(stmt);
        }
        gDB.FinalizeQuery(stmt);
        // Entries kept from earlier calls count too, so with clear 0 and a filled list the search
        // ends after the first pass.
        if (!gStadiumList.empty()) return 0;
        // Pass 0 tries the id asked for, so up to 100 random ids follow it before giving up.
        if (tries >= kRandomStadiumTries) {
            WriteLog("SelectStadium: no stadium with a position found", LOG_ERROR);
            return 0;
        }

        // The draw covers unpositioned stadiums too and may repeat an id, which is why one draw
        // may not be enough.
        sqlite3_stmt* random = gDB.PrepareQuery("SELECT id FROM stadium ORDER BY RANDOM() LIMIT 1");
        const bool found = gDB.StepQuery(random) == CSQL_ROW;
        if (found) id = gDB.PInt(random, "id");
        gDB.FinalizeQuery(random);
        if (!found) {
            WriteLog("SelectStadium: the stadium table is empty", LOG_ERROR);
            return 0;
        }
    }
}

int TStadium::PositionStadiumPanel()
{
    const float spin = gGlobe ? gGlobe->globe_spin : 0.0f;
    const TEntityPtr camera = gGlobe ? gGlobe->camera_globe : nullptr;
    const TGlobePoint point = GetGlobePoint(m_Latitude, m_Longitude, spin);

    // ProjectedX and ProjectedY take no arguments and read the result of this call, so no other
    // projection may come between them.
    CameraProject(camera, point.x, point.y, point.z);
    m_ScreenX = static_cast<int>(ProjectedX());
    m_ScreenY = static_cast<int>(ProjectedY());
    const float cameraX = EntityX(camera, 1);
    const float cameraY = EntityY(camera, 1);
    const float cameraZ = EntityZ(camera, 1);
    m_Distance = std::sqrt((point.x - cameraX) * (point.x - cameraX) + (point.y - cameraY) * (point.y - cameraY) +
                           (point.z - cameraZ) * (point.z - cameraZ));
    // The globe's centre is the origin, so the length of the camera's position is its distance to
    // the centre. With the camera 3 away, the nearest surface point is at 2 and in view, the
    // opposite one at 4 and not.
    const float centreDistance = std::sqrt(cameraX * cameraX + cameraY * cameraY + cameraZ * cameraZ);
    // Nearer than the globe's centre means on the half of the globe that faces the camera.
    m_InView = m_Distance < centreDistance ? 1 : 0;

    const vex_TPanelPtr& panel = gh_globestadium;
    if (panel) {
        if (CurrentScreenName() != "loadingscreen") {
            panel->Hide();
        } else {
            panel->Show();
            const vex_TPanelPtr& loadingPanel = gh_loadingpanel;
            // With the loading panel hidden, the information panel goes 10 pixels from the
            // screen's bottom right corner.
            if (loadingPanel && loadingPanel->gHidden != 0) {
                panel->PositionGadget(static_cast<int>(gScreenWidth - panel->gW - 10),
                                      static_cast<int>(gScreenHeight - panel->gH - 10));
            } else {
                // Otherwise it sits in the corner of a centred 800 by 600 area, 60 pixels higher.
                // On a 1920 by 1080 screen a 200 by 100 panel lands at 1150, 670.
                panel->PositionGadget(
                    static_cast<int>(gScreenWidth - (gScreenWidth - 800) / 2 - panel->gW - 10),
                    static_cast<int>(gScreenHeight - (gScreenHeight - 600) / 2 - 60 - panel->gH - 10));
            }
            SetGadgetText(gh_globestadium_lbl_stadiumname, m_Name);
            const std::string nationLine = GetLocaleText("Nation") + ": " + m_NationName;
            const std::string capacityLine =
                GetLocaleText("Capacity") + ": " + InsertThousandsSeparators(std::to_string(m_Capacity));
            const vex_TLabelPtr& capacityLabel = gh_globestadium_lbl_capacity;
            // Without a club, nation and capacity each move up a line and the capacity label is
            // hidden. The branch with a club must therefore show that label again.
            if (!m_ClubName.empty()) {
                SetGadgetText(gh_globestadium_lbl_clubname, GetLocaleText("Club") + ": " + m_ClubName);
                SetGadgetText(gh_globestadium_lbl_clubnat, nationLine);
                if (capacityLabel) {
                    capacityLabel->SetText(capacityLine);
                    capacityLabel->Show();
                }
            } else {
                SetGadgetText(gh_globestadium_lbl_clubname, nationLine);
                SetGadgetText(gh_globestadium_lbl_clubnat, capacityLine);
                if (capacityLabel) capacityLabel->Hide();
            }
        }
    }

    // The name is drawn whatever the screen and even without a panel; a point out of view is only
    // faded to 0.2.
    SetDrawState(255, 255, 255, m_InView == 1 ? 1.0f : 0.2f, ALPHABLEND, 1);
    DrawText(". " + m_Name, static_cast<float>(m_ScreenX - 1), static_cast<float>(m_ScreenY - 8));
    return 0;
}
