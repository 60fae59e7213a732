// Animated images of the GUI kit: a sprite sheet cut into equal frames row by row, each frame drawn by its
// texture coordinates, and animations as lists of frames with their showing times.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Draw2D.h"

class vex_TAnimImage;
using vex_TAnimImagePtr = std::shared_ptr<vex_TAnimImage>;

class vex_TAnimImage {
public:
    TImagePtr Image;
    int width = 0;
    int height = 0;
    // Per frame: the texture coordinates of its left, top, right and bottom edge, as parts of the image's
    // size padded to powers of two.
    std::vector<float> u0, v0, u1, v1;
    // Subtracted from the drawing position.
    int originX = 0;
    int originY = 0;

    // Null when the image cannot be loaded or a frame size is not positive.
    static vex_TAnimImagePtr Load(const std::string& source, int frameWidth, int frameHeight, int originX,
                                  int originY, int flags = IMAGE_DEFAULT);
    static vex_TAnimImagePtr Load(const TPixmapPtr& source, int frameWidth, int frameHeight, int originX,
                                  int originY, int flags = IMAGE_DEFAULT);
    // The smallest power of two not below n.
    static int Pow2Size(int n);
    static void Free(const vex_TAnimImagePtr& animImage);
    // The frame stretched to (x - originX, y - originY, w, h); flipX or flipY 1 mirrors it.
    void Draw(float x, float y, float w, float h, int frame, int flipX = 0, int flipY = 0) const;
    int Frames() const;
};

struct vex_TAnimFrame {
    int gFrame = 0;
    float gTime = 0;
};

class vex_TAnimation {
public:
    std::vector<vex_TAnimFrame> gFrames;
    int gStart = 0;

    static std::shared_ptr<vex_TAnimation> Create();
    void AddFrame(int frame, float time);
    void SetStart(int i);
    // 0 for an index outside the animation.
    float FrameTime(int i) const;
    int GetFrame(int i) const;
    // i + 1, or 0 after the last frame.
    int NextFrame(int i) const;
};
