// A runner on the race track: the horse's body copied from the race's template, its coat and racing colours
// painted into a texture of its own, its speed down the track and its place at the finishing line.
#pragma once
#include <memory>

#include "match/TGameObject.h"
#include "platform/Pixmap.h"

class THorse;

class TGameHorse : public TGameObject {
public:
    std::shared_ptr<THorse> pHorse;
    TTexturePtr m_HorseTex;
    TTexturePtr m_ShadowTex;
    int CANIM_RUN = 0;
    float CANIM_SPEED = 3;
    int hatcolr = 0, hatcolg = 0, hatcolb = 0;

    void Update() override;
    void MoveAndGroove() override;
    void Draw() override {}
    void DoText() override;
    void AddReplayFrame(int) override {}
    void FreeObjectSpecifics() override;

    // Makes the runner of the horse in the lane (from 1) and adds it to the game-object list.
    static std::shared_ptr<TGameHorse> Create(const std::shared_ptr<THorse>& horse, int lane);
    static void UpdateHorseDataAll();
    void UpdateHorseData();
};

// The coat of a horse by the second letter of its name.
void HorseCoatColour(const std::string& name, int& red, int& green, int& blue);
// The cap and silks colour of a number 1 to 9.
void RacingColour(int n, int& red, int& green, int& blue);
// Paints the template's coat, cap and silks key colours, in that order, on each pixel.
void PaintHorsePixmap(TPixmap& pixmap, const int coat[3], const int cap[3], const int silks[3]);
// Prize money for a finishing place.
int HorsePrize(int place);
