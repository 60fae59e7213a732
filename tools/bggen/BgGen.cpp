// The background generator: draws the start, casino and stable backgrounds that the program embeds (soft
// gradients with a few shapes) and writes them as JPEG and PNG.
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

// Channels run from 0 to 255 but stay fractional while drawing, so many faint layers add up
// without rounding at each step.
struct TRgb {
    double r, g, b;
};

// A picture painted in layers: each call draws over what is already there, so the order of calls
// decides the result. Rounding to bytes waits until Rgb().
class TCanvas {
public:
    // The pixels start out black. The cast to size_t makes the multiplication happen in the wider
    // type.
    TCanvas(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height) {}

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Does no range check; the drawing methods limit their loops to the picture first.
    TRgb& At(int x, int y) { return m_Pixels[size_t(y) * m_Width + x]; }

    // Top to bottom from one colour to the other, with a slight turn towards the right-hand colour.
    void Gradient(TRgb top, TRgb bottom, TRgb right)
    {
        // Both sides must be at least 2 pixels, as the divisors are height - 1 and width - 1.
        for (int y = 0; y < m_Height; ++y) {
            double v = double(y) / (m_Height - 1);
            for (int x = 0; x < m_Width; ++x) {
                double h = double(x) / (m_Width - 1) * 0.35;
                // The side colour is strongest at the top right, with a share of 0.35, and fades
                // to nothing at the bottom, where 1 - v is 0. With a red of 28 at the top and 70
                // at the right, that corner gets 28 + 42 * 0.35 = 42.7.
                TRgb c = Mix(Mix(top, bottom, v), right, h * (1 - v));
                At(x, y) = c;
            }
        }
    }

    // A disc blended over the picture with a soft edge.
    void Disc(double cx, double cy, double radius, TRgb colour, double alpha)
    {
        // Visits just the disc's bounding box, with 2 pixels to spare for the soft edge. The upper
        // limits are exclusive, so clamping to the height or width keeps every index valid.
        for (int y = Clamp(int(cy - radius - 2), 0, m_Height); y < Clamp(int(cy + radius + 2), 0, m_Height); ++y)
            for (int x = Clamp(int(cx - radius - 2), 0, m_Width); x < Clamp(int(cx + radius + 2), 0, m_Width); ++x) {
                double d = std::hypot(x - cx, y - cy);
                // Gives the edge one pixel of smoothing: for radius 34 the cover is 1 up to
                // distance 33.5, one half at 34 and 0 from 34.5.
                double cover = Clamp01(radius - d + 0.5);
                if (cover > 0) Blend(x, y, colour, alpha * cover);
            }
    }

    // A ring (the outline of a circle) of the given thickness.
    void Ring(double cx, double cy, double radius, double thickness, TRgb colour, double alpha)
    {
        double reach = radius + thickness;
        for (int y = Clamp(int(cy - reach - 2), 0, m_Height); y < Clamp(int(cy + reach + 2), 0, m_Height); ++y)
            for (int x = Clamp(int(cx - reach - 2), 0, m_Width); x < Clamp(int(cx + reach + 2), 0, m_Width); ++x) {
                // The distance to the circle line itself, the same for points inside and outside.
                // With radius 230 and thickness 10 the ring runs from about 225 to 235.
                double d = std::fabs(std::hypot(x - cx, y - cy) - radius);
                double cover = Clamp01(thickness / 2 - d + 0.5);
                if (cover > 0) Blend(x, y, colour, alpha * cover);
            }
    }

    // A band between two lines of slope `slope`, offsets a and b (y = slope * x + offset).
    void Band(double slope, double a, double b, TRgb colour, double alpha)
    {
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x) {
                // The row at which a line of this slope through the pixel meets the left border.
                // Rows grow downwards, so a positive slope falls to the right. Offset a belongs to
                // the band and b does not, so bands that share an offset do not overlap.
                double offset = y - slope * x;
                if (offset >= a && offset < b) Blend(x, y, colour, alpha);
            }
    }

    void Rect(int x0, int y0, int x1, int y1, TRgb colour, double alpha)
    {
        // The right and lower bounds are exclusive: rows 466 to 474 paint 8 lines. Corners outside
        // the picture are cut off.
        for (int y = Clamp(y0, 0, m_Height); y < Clamp(y1, 0, m_Height); ++y)
            for (int x = Clamp(x0, 0, m_Width); x < Clamp(x1, 0, m_Width); ++x) Blend(x, y, colour, alpha);
    }

    // Darkens the corners a little.
    void Vignette(double strength)
    {
        double cx = m_Width / 2.0, cy = m_Height / 2.0, reach = std::hypot(cx, cy);
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x) {
                // Runs from 0 in the centre to 1 in the corner. Strength 0.45 thus leaves the
                // corner 55 percent of its light, and because of the square the middle hardly
                // changes.
                double d = std::hypot(x - cx, y - cy) / reach;
                double k = 1 - strength * d * d;
                TRgb& c = At(x, y);
                c = {c.r * k, c.g * k, c.b * k};
            }
    }

    std::vector<uint8_t> Rgb() const
    {
        // Three bytes per pixel, row by row from the top and without padding; both writers rely on
        // this when they step by width * 3.
        std::vector<uint8_t> bytes;
        bytes.reserve(m_Pixels.size() * 3);
        for (const TRgb& c : m_Pixels) {
            bytes.push_back(Byte(c.r));
            bytes.push_back(Byte(c.g));
            bytes.push_back(Byte(c.b));
        }
        return bytes;
    }

private:
    static TRgb Mix(TRgb a, TRgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
    static double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
    // Never exactly the mask colour (255, 0, 32): the game makes that transparent.
    static uint8_t Byte(double v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : std::lround(v)); }
    void Blend(int x, int y, TRgb colour, double alpha)
    {
        TRgb& c = At(x, y);
        // With alpha 0 the pixel stays as it is, and with 1 it takes the new colour entirely. Two
        // layers of 0.5 cover 75 percent together.
        c = Mix(c, colour, alpha);
    }

    int m_Width, m_Height;
    std::vector<TRgb> m_Pixels;
};

bool WriteJpeg(const TCanvas& canvas, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it. The standard handler prints its message and ends the program.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(canvas.Width());
    info.image_height = JDIMENSION(canvas.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the colour space set above, and must come before the quality, whose tables it would
    // otherwise overwrite.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> rgb = canvas.Rgb();
    // The library advances next_scanline itself with each row written.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = rgb.data() + size_t(info.next_scanline) * canvas.Width() * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered bytes may not reach the disk until the file closes, so the result of closing counts
    // as part of the write.
    return std::fclose(file) == 0;
}

bool WritePng(const TCanvas& canvas, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A later libpng error jumps back to this setjmp, which then returns a nonzero value, so the
    // same branch serves for failed set-up and for failed writing.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(canvas.Width()), png_uint_32(canvas.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> rgb = canvas.Rgb();
    for (int y = 0; y < canvas.Height(); ++y) png_write_row(png, rgb.data() + size_t(y) * canvas.Width() * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

// Evening blue with a pitch's centre circle and soft floodlight glows.
TCanvas MainBackground()
{
    // The centre circle, its spot and the halfway line share the point (512, 470). The vignette
    // comes last, because it darkens whatever has been painted before it.
    TCanvas canvas(1024, 768);
    canvas.Gradient({28, 44, 110}, {12, 70, 60}, {70, 90, 170});
    canvas.Band(0.35, 380, 470, {255, 255, 255}, 0.05);
    canvas.Band(0.35, 520, 545, {255, 255, 255}, 0.06);
    canvas.Ring(512, 470, 150, 6, {235, 245, 255}, 0.22);
    canvas.Disc(512, 470, 9, {235, 245, 255}, 0.35);
    canvas.Rect(0, 466, 1024, 474, {235, 245, 255}, 0.16);
    for (int i = 0; i < 4; ++i) canvas.Disc(130 + i * 255, 90, 42, {255, 240, 200}, 0.18);
    canvas.Disc(840, 620, 200, {140, 200, 255}, 0.08);
    canvas.Disc(160, 640, 140, {145, 158, 245}, 0.10);
    canvas.Vignette(0.45);
    return canvas;
}

// Deep red felt with gold chips.
TCanvas CasinoBackground()
{
    TCanvas canvas(800, 600);
    canvas.Gradient({90, 12, 24}, {40, 6, 14}, {120, 30, 40});
    canvas.Ring(400, 300, 230, 10, {220, 180, 80}, 0.35);
    canvas.Ring(400, 300, 200, 3, {220, 180, 80}, 0.25);
    // The last chip lies in the middle of the two large rings, at the centre of the 800 by 600
    // picture.
    const double chips[][2] = {{110, 110}, {690, 120}, {130, 490}, {670, 480}, {400, 300}};
    for (const auto& chip : chips) {
        canvas.Disc(chip[0], chip[1], 34, {230, 190, 90}, 0.55);
        canvas.Ring(chip[0], chip[1], 24, 4, {255, 255, 255}, 0.45);
    }
    canvas.Vignette(0.5);
    return canvas;
}

// A summer sky over green meadows with white rails.
TCanvas StableBackground()
{
    TCanvas canvas(1024, 768);
    canvas.Gradient({120, 175, 235}, {60, 140, 70}, {180, 210, 240});
    // Painted from back to front: meadow, hills, posts, rails, sun and clouds. A hill drawn after
    // the fence would cover it.
    canvas.Rect(0, 430, 1024, 768, {70, 150, 60}, 0.85);
    canvas.Band(0.12, 470, 560, {95, 175, 75}, 0.6);
    canvas.Band(-0.1, 620, 720, {55, 125, 50}, 0.6);
    // Twelve posts, 90 pixels apart and 8 wide, the last starting at x = 1010.
    for (int x = 20; x < 1024; x += 90) canvas.Rect(x, 400, x + 8, 470, {250, 250, 245}, 0.9);
    canvas.Rect(0, 410, 1024, 418, {250, 250, 245}, 0.9);
    canvas.Rect(0, 440, 1024, 448, {250, 250, 245}, 0.9);
    canvas.Disc(820, 120, 60, {255, 250, 210}, 0.8);
    // Three overlapping half-transparent discs make one cloud, denser where they overlap.
    canvas.Disc(240, 150, 45, {255, 255, 255}, 0.5);
    canvas.Disc(290, 140, 55, {255, 255, 255}, 0.5);
    canvas.Disc(340, 155, 40, {255, 255, 255}, 0.5);
    canvas.Vignette(0.3);
    return canvas;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bggen <Inc folder>\n");
        return 2;
    }
    std::string folder = argv[1];
    // The chain stops at the first picture that fails. The folder must exist already, since fopen
    // creates no directories.
    bool ok = WriteJpeg(MainBackground(), folder + "/bg_main.jpg") &&
              WritePng(CasinoBackground(), folder + "/bg_casino.png") &&
              WritePng(StableBackground(), folder + "/bg_stable.png");
    if (!ok) std::fprintf(stderr, "bggen: could not write the backgrounds into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
