// A runner on the race track.
#include "leisure/TGameHorse.h"

#include <algorithm>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "leisure/RaceEngine.h"
#include "leisure/THorse.h"
#include "match/MatchEngine.h"
#include "platform/Draw2D.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/AssetLoaders.h"
#include "shell/Cash.h"
#include "shell/Draw.h"

// Puts a THorse on the race track as a 3D object and writes its race back to it. Create builds,
// paints and registers the object; after that Update changes the speed and decides the finish,
// MoveAndGroove moves the mesh, and DoText writes the name at its projected position. The THorse
// is shared, so energy, place and prize are there for the stable's tables and bets as soon as
// Update sets them. Update needs pHorse, so it must not run after FreeObjectSpecifics.
void HorseCoatColour(const std::string& name, int& red, int& green, int& blue)
{
    // The second letter of the name picks the coat, so a horse looks the same in every race: Bella
    // gives E, nearly black, while Star gives T and keeps the default brown.
    const char letter = name.size() > 1 ? char(std::toupper(static_cast<unsigned char>(name[1]))) : 0;
    int coat[3] = {80, 50, 5};
    switch (letter) {
    case 'A': coat[0] = 150, coat[1] = 80, coat[2] = 0; break;
    case 'E': coat[0] = 10, coat[1] = 10, coat[2] = 10; break;
    case 'I': coat[0] = 125, coat[1] = 75, coat[2] = 15; break;
    case 'O': coat[0] = 125, coat[1] = 65, coat[2] = 0; break;
    case 'U': coat[0] = 100, coat[1] = 70, coat[2] = 30; break;
    case 'L': coat[0] = 200, coat[1] = 200, coat[2] = 200; break;
    case 'R': coat[0] = 128, coat[1] = 128, coat[2] = 128; break;
    default: break;
    }
    red = coat[0], green = coat[1], blue = coat[2];
}

void RacingColour(int n, int& red, int& green, int& blue)
{
    static const int kColours[9][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},  {255, 255, 0}, {0, 255, 255},
                                       {192, 0, 192}, {255, 120, 0}, {5, 25, 185}, {175, 5, 150}};
    // Numbers outside 1 to 9 take the nearest end: 0 gives the first colour, 12 the ninth.
    const int* c = kColours[std::clamp(n, 1, 9) - 1];
    red = c[0], green = c[1], blue = c[2];
}

// Only pixels that equal a key colour exactly are replaced, so the texture has to keep these
// values; a near shade stays as it is.
void PaintHorsePixmap(TPixmap& pixmap, const int coat[3], const int cap[3], const int silks[3])
{
    auto is = [](const uint8_t* p, int r, int g, int b) { return p[0] == r && p[1] == g && p[2] == b; };
    auto set = [](uint8_t* p, const int c[3]) { p[0] = uint8_t(c[0]), p[1] = uint8_t(c[1]), p[2] = uint8_t(c[2]); };
    for (int x = 0; x < pixmap.Width(); ++x) {
        for (int y = 0; y < pixmap.Height(); ++y) {
            uint8_t* p = pixmap.PixelPtr(x, y);
            if (is(p, 170, 100, 0)) set(p, coat);
            if (is(p, 0, 255, 0)) set(p, cap);
            if (is(p, 0, 255, 255)) set(p, silks);
        }
    }
}

int HorsePrize(int place)
{
    switch (place) {
    case 1: return 25000;
    case 2: return 10000;
    case 3: return 5000;
    default: return 0;
    }
}

std::shared_ptr<TGameHorse> TGameHorse::Create(const std::shared_ptr<THorse>& horse, int lane)
{
    WriteLog("Creating horse:" + std::to_string(lane) + " " + horse->m_Name);
    auto object = std::make_shared<TGameHorse>();
    TGameObject::Register(object);
    object->pHorse = horse;
    const TEntityPtr templ = gRaceEngine ? gRaceEngine->horse : nullptr;
    object->mesh = templ ? CopyEntity(templ) : CreatePivot();
    // Lanes lie 48 units apart: lane 1 is at x = -602, lane 2 at -554.
    PositionEntity(object->mesh, float(48 * lane - 650), 0, float(Rand(2000, 2100)));
    RotateEntity(object->mesh, 0, 180, 0);
    object->obType = 7;
    EntityType(object->mesh, 2);
    EntityFX(object->mesh, FX_FULLBRIGHT | FX_FLAT);
    NameEntity(object->mesh, "Horse");
    // Strength 250 starts at 12.5. Update keeps the speed within 10.5 and 15, so the 9 that
    // strength 180 gives here is raised to 10.5 at the first update.
    object->vecVelocity.Z = horse->m_Strength / 20.0;
    object->CANIM_RUN = ExtractAnimSeq(object->mesh, 14, 55);
    object->CANIM_SPEED = 3;
    Animate(object->mesh, 3, object->CANIM_SPEED, object->CANIM_RUN);

    int coat[3], cap[3], silks[3];
    HorseCoatColour(horse->m_Name, coat[0], coat[1], coat[2]);
    RacingColour(Rand(1, 9), cap[0], cap[1], cap[2]);
    object->hatcolr = cap[0], object->hatcolg = cap[1], object->hatcolb = cap[2];
    RacingColour(Rand(1, 9), silks[0], silks[1], silks[2]);
    // Painted in memory and made a texture of its own: no file between.
    const TPixmapPtr source = gRaceEngine && gRaceEngine->horsepixmap ? gRaceEngine->horsepixmap
                                                                    : LoadMyPixmap("Media/Horse/HorseTex2.png");
    if (source) {
        // The engine's pixmap serves other runners too; painting it directly would leave no key
        // colours for the next horse.
        const TPixmapPtr pixmap = source->Copy();
        PaintHorsePixmap(*pixmap, coat, cap, silks);
        object->m_HorseTex = CreateTextureFromPixmap(*pixmap, TEXTURE_COLOUR | TEXTURE_MIPMAPPED);
        EntityTexture(object->mesh, object->m_HorseTex);
    }
    if (gDetail) {
        object->m_ShadowTex = LoadMyTexture("Media/Player/MyCube.png", TEXTURE_CUBEMAP);
        if (object->m_ShadowTex) {
            TextureBlend(object->m_ShadowTex, 5);
            TextureCubeMode(object->m_ShadowTex, 2);
            EntityTexture(object->mesh, object->m_ShadowTex, 0, 1);
        }
    }
    return object;
}

void TGameHorse::Update()
{
    ShowEntity(mesh);
    if (!Animating(mesh)) Animate(mesh, 3, CANIM_SPEED, CANIM_RUN, 3);
    THorse& horse = *pHorse;
    const double s = horse.m_Strength;
    if (horse.m_Energy > 0) {
        // At strength 300 the three gains are 2, 1.5 and 1.2 and the two losses 1.5 and 1.2, each
        // with a chance of 1 in 150, so a horse with energy tends to get faster. Without energy it
        // can only lose 2, at the same chance. Energy falls by 0.05 an update, so 20 lasts about
        // 400 updates.
        switch (Rand(1, 150)) {
        case 1: vecVelocity.Z += s / 150; break;
        case 2: vecVelocity.Z += s / 200; break;
        case 3: vecVelocity.Z += s / 250; break;
        case 4: vecVelocity.Z -= s / 200; break;
        case 5: vecVelocity.Z -= s / 250; break;
        default: break;
        }
        horse.m_Energy = std::max(0.0f, horse.m_Energy - 0.05f);
    } else if (Rand(1, 150) == 1) {
        vecVelocity.Z -= s / 150;
    }
    vecVelocity.Z = std::clamp(vecVelocity.Z, 10.5, 15.0);

    if (!gRaceEngine) return;
    // Half the model's depth is added so that the nose, not the middle, has to pass the post.
    const float nose = EntityZ(mesh, 1) + MeshDepth(gRaceEngine->horse) / 2;
    // Place 0 means not yet home, so a horse takes the engine's next place just once. Two horses
    // passing in the same step are placed in the order they are updated.
    if (nose > float(gRaceEngine->finishpost) && horse.m_Place == 0) {
        horse.m_Place = gRaceEngine->place++;
        const int prize = HorsePrize(horse.m_Place);
        if (prize > 0) {
            horse.m_Prize += prize;
            if (horse.m_Owned != 0) ChangeCash(prize, 1);
        }
    }
}

void TGameHorse::MoveAndGroove()
{
    // Moves along the world's z axis although the mesh is turned by 180 degrees: speed 12 at time
    // factor 1 advances 18 units.
    TranslateEntity(mesh, 0, 0, float(vecVelocity.Z * 1.5 * GetTimeFactor()), 1);
}

void TGameHorse::DoText()
{
    if (!pHorse) return;
    CameraProject(gCamera, EntityX(mesh, 1), EntityY(mesh, 1) + 50, EntityZ(mesh, 1) + 70);
    const int px = std::max(4, int(ProjectedX()));
    const int py = int(ProjectedY());
    SetDrawState(0, 0, 0, 0.5f, ALPHABLEND, 1);
    const int half = TextHeight(pHorse->m_Name) / 2;
    DrawText(pHorse->m_Name, float(px), float(py - half));
    SetColour(hatcolr, hatcolg, hatcolb);
    DrawText(pHorse->m_Name, float(px + 1), float(py - half + 1));
    SetAlpha(1);
}

void TGameHorse::FreeObjectSpecifics()
{
    pHorse.reset();
    if (m_HorseTex) FreeTexture(m_HorseTex);
    if (m_ShadowTex) FreeTexture(m_ShadowTex);
    m_HorseTex.reset();
    m_ShadowTex.reset();
}

void TGameHorse::UpdateHorseDataAll()
{
    if (!gGameObjects) return;
    // Walks a copy of the list, so objects added or removed meanwhile do not upset the loop; the
    // cast passes over objects that are not horses.
    for (const TGameObjectPtr& object : std::list<TGameObjectPtr>(*gGameObjects))
        if (auto* horse = dynamic_cast<TGameHorse*>(object.get())) horse->UpdateHorseData();
}

void TGameHorse::UpdateHorseData()
{
    if (pHorse) pHorse->UpdateData();
}
