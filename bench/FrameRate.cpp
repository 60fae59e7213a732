// Frames per second of an idle 800 by 600 frame: clear, a background and a few images, text, flip.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"

namespace {

// Draws the same 800 by 600 frame over and over in a real window and reports the rate. The window
// has to be open before IdleFrame loads its images, so main opens it first and then registers and
// runs the benchmark. Images and font are loaded ahead of the loop and stay out of the timing.
TPixmapPtr Pattern(int width, int height)
{
    auto pixmap = CreatePixmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixmap->WritePixel(x, y, PixelARGB(x * 255 / width, y * 255 / height, 128, 200));
    return pixmap;
}

void IdleFrame(benchmark::State& state)
{
    auto background = LoadImage(Pattern(1024, 768), IMAGE_FILTERED);
    auto icon = LoadImage(Pattern(32, 32), IMAGE_FILTERED);
    auto font = LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 11);
    for (auto _ : state) {
        // The frame before left its own blend, colour and alpha behind, so each one starts from
        // the same state.
        ResetDrawState();
        Cls();
        DrawImageRect(background, 0, 0, 800, 600);
        SetBlend(ALPHABLEND);
        // The last icon starts at 10 + 42 * 14 = 598 and ends at 630, inside the window.
        for (int i = 0; i < 15; ++i) DrawImage(icon, 10.0f + 42 * i, 10);
        SetColour(145, 158, 245);
        SetAlpha(0.75f);
        DrawRect(10, 250, 515, 220);
        SetColour(0, 0, 0);
        // Alpha holds until changed, so without this the text would be drawn at 0.75 as well.
        SetAlpha(1);
        SetImageFont(font);
        for (int line = 0; line < 10; ++line) DrawText("Korvane 2010: a career day by day", 20, 260.0f + line * 18);
        Flip(0);
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    SetImageFont(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    SetGraphicsDriver(GRAPHICS_OPENGL);
    // The display test comes first, so no window is tried without one.
    if (!display || !*display || !Graphics(800, 600, false)) {
        std::printf("FrameRate: no display to open a window on, skipped\n");
        return 0;
    }
    benchmark::RegisterBenchmark("IdleFrame800x600", IdleFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseGraphics();
    return 0;
}
