// A small viewer of the match's stadium scene: opens the game window, builds the scene from the program folder
// with running players, and writes the frames it is asked for as PNG files.
//
//     sceneview <program folder> <out.png> [players] [frames] [snowflakes]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "StadiumSetUp.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: sceneview <program folder> <out.png> [players] [frames] [snowflakes]\n");
        return 2;
    }
    const std::string out = argv[2][0] == '/' ? argv[2] : CurrentDir() + "/" + argv[2];
    if (!ChangeDir(argv[1])) return 2;
    const int players = argc > 3 ? std::atoi(argv[3]) : 1;
    const int frames = argc > 4 ? std::atoi(argv[4]) : 10;
    const int flakes = argc > 5 ? std::atoi(argv[5]) : 0;
    if (!Graphics(800, 600, false)) return 1;
    TStadiumScene scene = BuildStadiumScene(players, flakes);
    for (int frame = 0; frame < frames; ++frame) {
        StepStadiumScene(scene, 1);
        RenderWorld();
        if (frame == frames - 1) {
            TPixmapPtr picture = GrabPixmap(0, 0, 800, 600);
            SavePixmapPNG(*picture, out);
            std::printf("%s: %d triangles\n", out.c_str(), TrisRendered());
        }
        Flip(0);
    }
    FreeStadiumScene(scene);
    CloseGraphics();
    return 0;
}
