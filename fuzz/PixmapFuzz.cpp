// A picture file, PNG or JPEG: decoded into a pixmap whose every corner reads, or refused with a log line.
#include "FuzzSupport.h"
#include "platform/Pixmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder();
    const TPixmapPtr pixmap = LoadPixmapFromBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!pixmap) return 0;
    if (pixmap->Width() <= 0 || pixmap->Height() <= 0) __builtin_trap();
    const int x = pixmap->Width() - 1, y = pixmap->Height() - 1;
    (void)(pixmap->ReadPixel(0, 0) ^ pixmap->ReadPixel(x, 0) ^ pixmap->ReadPixel(0, y) ^ pixmap->ReadPixel(x, y));
    return 0;
}
