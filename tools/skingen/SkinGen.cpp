// The skin generator: draws the GUI kit's gadget pictures and cursors into the program folder's
// Skin/graphics, in light neutral greys that the kit tints with each gadget's colour.
//
//     skingen <program folder>
//
// The tile pictures are cut by the kit from their top-left corner: 30 by 30 into nine 10 by 10 tiles
// (panel, button, combo box, menu, progress bar), 15 by 15 into nine 5 by 5 tiles (text field, and the date
// and search boxes from the combo box and menu pictures). The rim therefore lies in the outer five pixels.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct TColour {
    uint8_t red, green, blue, alpha;
};

TColour Grey(int level, int alpha = 255)
{
    const uint8_t l = uint8_t(std::clamp(level, 0, 255));
    return {l, l, l, uint8_t(std::clamp(alpha, 0, 255))};
}

const TColour kClear{255, 255, 255, 0};

class TPicture {
public:
    TPicture(int width, int height, TColour fill = kClear)
        : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height, fill)
    {
    }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    void Set(int x, int y, TColour colour)
    {
        if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) m_Pixels[size_t(y) * m_Width + x] = colour;
    }
    TColour Get(int x, int y) const { return m_Pixels[size_t(y) * m_Width + x]; }
    void Fill(int x, int y, int w, int h, TColour colour)
    {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) Set(px, py, colour);
    }
    bool Save(const std::string& path) const
    {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(m_Width);
        image.height = png_uint_32(m_Height);
        image.format = PNG_FORMAT_RGBA;
        const bool saved = png_image_write_to_file(&image, path.c_str(), 0, m_Pixels.data(), 0, nullptr) != 0;
        if (!saved) std::fprintf(stderr, "skingen: cannot write %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return saved;
    }

private:
    int m_Width;
    int m_Height;
    std::vector<TColour> m_Pixels;
};

// A box with a rim of the given width and a corner rounded by radius, drawn over the whole picture: outer
// line, a lighter inner line, then the fill. top and bottom shade the fill's first and last rows (bevel).
TPicture Box(int size, int radius, int outline, int inner, int fill, int top, int bottom)
{
    TPicture picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // How far the pixel lies inside the box (the outermost row is 1), with the corners rounded.
            const int ex = std::min(x, size - 1 - x), ey = std::min(y, size - 1 - y);
            double depth = std::min(ex, ey) + 1;
            if (ex < radius && ey < radius) {
                const double dx = radius - ex - 0.5, dy = radius - ey - 0.5;
                depth = radius - std::sqrt(dx * dx + dy * dy) + 0.5;
            }
            if (depth <= 0) continue;
            const int alpha = depth < 1 ? int(255 * depth) : 255;
            int level = fill;
            if (depth < 2) level = outline;
            else if (depth < 3) level = inner;
            else if (y < size / 3) level = fill + (top - fill) * (size / 3 - y) / (size / 3);
            else if (y > size - 1 - size / 3) level = fill + (bottom - fill) * (y - (size - 1 - size / 3)) / (size / 3);
            picture.Set(x, y, Grey(level, alpha));
        }
    }
    return picture;
}

// A flat box with a one-pixel line round the outside: both cuts (30 and 15) keep a rim where they can.
TPicture FlatBox(int size, int line, int fill)
{
    TPicture picture(size, size, Grey(fill));
    for (int i = 0; i < size; ++i) {
        picture.Set(i, 0, Grey(line));
        picture.Set(i, size - 1, Grey(line));
        picture.Set(0, i, Grey(line));
        picture.Set(size - 1, i, Grey(line));
    }
    return picture;
}

// A triangle pointing down inside (x, y, w, h), in white so that the text colour tints it.
void DownTriangle(TPicture& picture, int x, int y, int w, int h, TColour colour)
{
    for (int row = 0; row < h; ++row) {
        const int inset = row * w / (2 * h);
        for (int column = x + inset; column < x + w - inset; ++column) picture.Set(column, y + row, colour);
    }
}

TPicture Transposed(const TPicture& source)
{
    TPicture picture(source.Height(), source.Width());
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x) picture.Set(y, x, source.Get(x, y));
    return picture;
}

// Turned a quarter clockwise, for the other arrows.
TPicture Turned(const TPicture& source)
{
    TPicture picture(source.Height(), source.Width());
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x) picture.Set(source.Height() - 1 - y, x, source.Get(x, y));
    return picture;
}

// A gloss: white fading out from the top over the upper half; the kit adds it over buttons and bars.
TPicture Gloss(int width, int height, int strength)
{
    TPicture picture(width, height);
    for (int y = 0; y < height / 2; ++y) {
        const int alpha = strength * (height / 2 - y) / (height / 2);
        for (int x = 0; x < width; ++x) picture.Set(x, y, Grey(255, alpha));
    }
    return picture;
}

TPicture ScrollArrow()
{
    TPicture picture = Box(15, 2, 150, 250, 225, 240, 205);
    // Pointing up: the down triangle mirrored.
    TPicture arrow(15, 15);
    DownTriangle(arrow, 4, 5, 7, 4, Grey(70));
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (arrow.Get(x, y).alpha) picture.Set(x, 14 - y, arrow.Get(x, y));
    return picture;
}

TPicture VerticalThumb()
{
    // 15 by 7: rows 0-2 the top cap, row 3 the middle that is stretched, rows 4-6 the bottom cap.
    TPicture box = Box(15, 3, 130, 245, 215, 230, 200);
    TPicture picture(15, 7);
    for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 3; ++y) {
            picture.Set(x, y, box.Get(x, y));
            picture.Set(x, 6 - y, box.Get(x, 14 - y));
        }
        picture.Set(x, 3, box.Get(x, 7));
    }
    return picture;
}

TPicture CheckBox()
{
    // Two 15 by 15 frames side by side: 0 clear, 1 ticked.
    TPicture picture(30, 15);
    const TPicture box = Box(15, 2, 120, 250, 240, 250, 225);
    for (int frame = 0; frame < 2; ++frame)
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) picture.Set(frame * 15 + x, y, box.Get(x, y));
    const int tick[][2] = {{3, 7}, {4, 8}, {5, 9}, {6, 10}, {7, 9}, {8, 8}, {9, 7}, {10, 6}, {11, 5}, {11, 4}};
    for (const auto& point : tick)
        for (int thick = 0; thick < 2; ++thick) picture.Set(15 + point[0], point[1] + thick, Grey(40));
    return picture;
}

TPicture SearchIcon()
{
    // A magnifier, 12 by 12, white so that the text colour tints it.
    TPicture picture(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const double d = std::hypot(x - 4.5, y - 4.5);
            if (d >= 2.8 && d <= 4.3) picture.Set(x, y, Grey(255));
        }
    }
    for (int i = 0; i < 4; ++i) {
        picture.Set(8 + i, 8 + i, Grey(255));
        picture.Set(8 + i, 7 + i, Grey(255));
        picture.Set(7 + i, 8 + i, Grey(255));
    }
    return picture;
}

// The arrow pointer with its tip at (0, 0): black outline, white inside.
TPicture NormalCursor()
{
    TPicture picture(12, 19);
    for (int y = 0; y < 17; ++y) {
        const int width = y < 12 ? y + 1 : 12 - (y - 11) * 2;
        for (int x = 0; x < width && x < 12; ++x) picture.Set(x, y, Grey(255));
    }
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (!picture.Get(x, y).alpha) continue;
            const bool edge = x == 0 || x + 1 >= 12 || y + 1 >= 19 || !picture.Get(x + 1, y).alpha ||
                              !picture.Get(x, y + 1).alpha || !picture.Get(x - 1, y).alpha;
            if (edge) picture.Set(x, y, Grey(0));
        }
    }
    return picture;
}

// A pointing hand whose finger tip lies five pixels in from the left, where the kit draws it.
TPicture HandCursor(bool pressed)
{
    TPicture picture(16, 19);
    const int fingerTop = pressed ? 3 : 0;
    picture.Fill(3, fingerTop, 5, 10, Grey(255));      // finger
    picture.Fill(3, 8, 12, 9, Grey(255));              // palm and folded fingers
    picture.Fill(0, 10, 3, 4, Grey(255));              // thumb
    TPicture outlined = picture;
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (!picture.Get(x, y).alpha) continue;
            const bool edge = x == 0 || y == 0 || x == 15 || y == 18 || !picture.Get(x - 1, y).alpha ||
                              !picture.Get(x + 1, y).alpha || !picture.Get(x, y - 1).alpha ||
                              !picture.Get(x, y + 1).alpha;
            if (edge) outlined.Set(x, y, Grey(0));
        }
    }
    return outlined;
}

// The text caret, an I-beam 9 by 18 centred on (4, 9).
TPicture CaretCursor()
{
    TPicture picture(9, 18);
    picture.Fill(1, 0, 7, 2, Grey(0));
    picture.Fill(1, 16, 7, 2, Grey(0));
    picture.Fill(3, 0, 3, 18, Grey(0));
    picture.Fill(4, 1, 1, 16, Grey(255));
    return picture;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen <program folder>\n");
        return 2;
    }
    const std::string graphics = std::string(argv[1]) + "/Skin/graphics/";
    std::error_code error;
    std::filesystem::create_directories(graphics + "cursors", error);

    TPicture arrow(8, 6);
    DownTriangle(arrow, 0, 1, 8, 4, Grey(255));
    const TPicture up = ScrollArrow();
    const TPicture right = Turned(up);
    const TPicture down = Turned(right);
    const TPicture left = Turned(down);

    bool ok = true;
    auto save = [&](const TPicture& picture, const std::string& name) { ok = picture.Save(graphics + name) && ok; };
    save(Box(30, 5, 120, 250, 235, 245, 225), "panel.png");
    save(Box(30, 4, 110, 255, 225, 245, 200), "button.png");
    save(Gloss(64, 32, 70), "design.png");
    save(FlatBox(15, 130, 250), "textfield.png");
    save(SearchIcon(), "search.png");
    save(FlatBox(30, 130, 245), "combobox.png");
    save(arrow, "combobox arrow.png");
    save(FlatBox(30, 110, 240), "menu.png");
    TPicture track(15, 15, Grey(205));
    for (int y = 0; y < 15; ++y) {
        track.Set(0, y, Grey(170));
        track.Set(14, y, Grey(170));
    }
    save(track, "scrollback.png");
    save(VerticalThumb(), "vscrollbar.png");
    save(Transposed(VerticalThumb()), "hscrollbar.png");
    save(up, "scrollup.png");
    save(down, "scrolldown.png");
    save(left, "scrollleft.png");
    save(right, "scrollright.png");
    save(CheckBox(), "checkbox.png");
    // The centre tile doubles as the bar's fill, so it is plain white for the fill colour to tint.
    TPicture progress = Box(30, 4, 120, 250, 255, 255, 255);
    progress.Fill(10, 10, 10, 10, Grey(255));
    save(progress, "progress.png");
    save(Gloss(64, 16, 255), "progress_design.png");
    save(NormalCursor(), "cursors/normal.png");
    save(HandCursor(false), "cursors/mouseover.png");
    save(HandCursor(true), "cursors/mousedown.png");
    save(CaretCursor(), "cursors/caret.png");
    return ok ? 0 : 1;
}
