// An Ogg Vorbis sound: decoded whole, and streamed a block at a time, rewound and streamed again, or refused
// with a log line.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TPcmSound pcm;
    if (DecodeOggVorbis(bytes, "fuzz", pcm) && pcm.m_Channels <= 0) __builtin_trap();
    TOggStream stream;
    if (!stream.Open(std::make_shared<const std::string>(bytes), "fuzz")) return 0;
    if (stream.Channels() <= 0) __builtin_trap();
    std::vector<int16_t> block(size_t(4096) * size_t(stream.Channels()));
    for (int pass = 0; pass < 2; ++pass) {
        for (int reads = 0; reads < 64 && stream.Read(block.data(), 4096) > 0; ++reads) {
        }
        if (!stream.Rewind()) break;
    }
    return 0;
}
