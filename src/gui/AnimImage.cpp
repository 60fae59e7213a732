// Animated images of the GUI kit: frames of a sprite sheet and the animations that step through them.
#include "gui/AnimImage.h"

#include "platform/Log.h"

namespace {

// The kit's own messages: silent in the release build.
void KitDebugLog(const std::string& text)
{
#ifndef NDEBUG
    WriteLog(text);
#else
    (void)text;
#endif
}

// Both Load forms call this only with a loaded image and positive frame sizes, which the divisions
// here rely on.
vex_TAnimImagePtr CutFrames(TImagePtr image, int frameWidth, int frameHeight, int originX, int originY)
{
    auto anim = std::make_shared<vex_TAnimImage>();
    anim->Image = image;
    anim->originX = originX;
    anim->originY = originY;
    const int imageWidth = ImageWidth(image), imageHeight = ImageHeight(image);
    const int perRow = imageWidth / frameWidth;
    // A 96 by 64 sheet of 32 by 32 frames gives 3 * 2 = 6.
    const int frames = int(float(imageWidth) / frameWidth * (float(imageHeight) / frameHeight));
    const float paddedWidth = float(vex_TAnimImage::Pow2Size(imageWidth));
    const float paddedHeight = float(vex_TAnimImage::Pow2Size(imageHeight));
    // A frame wider than the sheet makes perRow 0. The test then skips the loop, which would
    // otherwise divide by zero, and the result is an image with no frames.
    for (int i = 0; i < frames && perRow > 0; ++i) {
        const int column = i % perRow, row = i / perRow;
        // The 96 pixel sheet is padded to 128, so column 1 runs from 32 / 128 = 0.25 to 64 / 128 =
        // 0.5. The four lists grow together; Frames() counts only u0 and Draw indexes all four
        // with it.
        anim->u0.push_back(float(column * frameWidth) / paddedWidth);
        anim->u1.push_back(float((column + 1) * frameWidth) / paddedWidth);
        anim->v0.push_back(float(row * frameHeight) / paddedHeight);
        anim->v1.push_back(float((row + 1) * frameHeight) / paddedHeight);
    }
    KitDebugLog("Loaded in image with " + std::to_string(anim->Frames()) + " frames.");
    return anim;
}

} // namespace

vex_TAnimImagePtr vex_TAnimImage::Load(const std::string& source, int frameWidth, int frameHeight, int originX,
                                       int originY, int flags)
{
    if (frameWidth <= 0 || frameHeight <= 0) return nullptr;
    TImagePtr image = LoadImage(source, flags);
    if (!image) return nullptr;
    return CutFrames(image, frameWidth, frameHeight, originX, originY);
}

vex_TAnimImagePtr vex_TAnimImage::Load(const TPixmapPtr& source, int frameWidth, int frameHeight, int originX,
                                       int originY, int flags)
{
    if (!source || frameWidth <= 0 || frameHeight <= 0) return nullptr;
    TImagePtr image = LoadImage(source, flags);
    if (!image) return nullptr;
    return CutFrames(image, frameWidth, frameHeight, originX, originY);
}

int vex_TAnimImage::Pow2Size(int n)
{
    // 96 gives 128, 128 stays 128, and 0 or less gives 1. The limit of 1 << 30 in the loop keeps
    // the shift from overflowing an int.
    int size = 1;
    while (size < n && size < (1 << 30)) size <<= 1;
    return size;
}

void vex_TAnimImage::Free(const vex_TAnimImagePtr& animImage)
{
    // The frame coordinates stay, so Frames() keeps its count, while Draw returns at once without
    // an image.
    if (animImage) animImage->Image = nullptr;
}

void vex_TAnimImage::Draw(float x, float y, float w, float h, int frame, int flipX, int flipY) const
{
    if (!Image || frame < 0 || frame >= Frames()) return;
    // The image is a texture of its real size: the frame's coordinates go back to pixels of the padded size.
    const float paddedWidth = float(Pow2Size(ImageWidth(Image)));
    const float paddedHeight = float(Pow2Size(ImageHeight(Image)));
    const size_t i = size_t(frame);
    // Undoes the division made in CutFrames: 0.25 * 128 is pixel 32 again. Both must pad with
    // Pow2Size or the frames would shift.
    const float sx = u0[i] * paddedWidth, sy = v0[i] * paddedHeight;
    float sw = (u1[i] - u0[i]) * paddedWidth, sh = (v1[i] - v0[i]) * paddedHeight;
    // A mirrored frame keeps its start sx and passes a negative width; flip values other than 1
    // change nothing.
    if (flipX == 1) sw = -sw;
    if (flipY == 1) sh = -sh;
    DrawSubImageRect(Image, x - float(originX), y - float(originY), w, h, sx, sy, sw, sh);
}

int vex_TAnimImage::Frames() const { return int(u0.size()); }

std::shared_ptr<vex_TAnimation> vex_TAnimation::Create() { return std::make_shared<vex_TAnimation>(); }

void vex_TAnimation::AddFrame(int frame, float time) { gFrames.push_back({frame, time}); }

void vex_TAnimation::SetStart(int i) { gStart = i; }

float vex_TAnimation::FrameTime(int i) const
{
    return i >= 0 && i < int(gFrames.size()) ? gFrames[size_t(i)].gTime : 0;
}

int vex_TAnimation::GetFrame(int i) const
{
    return i >= 0 && i < int(gFrames.size()) ? gFrames[size_t(i)].gFrame : 0;
}

// With three frames the steps are 0, 1, 2, 0. The wrap goes to 0 and not to gStart, and an empty
// animation also gives 0.
int vex_TAnimation::NextFrame(int i) const { return i + 1 < int(gFrames.size()) ? i + 1 : 0; }
