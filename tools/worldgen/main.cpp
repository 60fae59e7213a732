// The world generator: writes the master database of the fictional football world and the competition
// list files from the text sources, the same seed always giving the same world.
#include "World.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Usage()
{
    std::fprintf(stderr,
                 "usage: worldgen --data <folder> --world <full|small> --out <database> [--settings <folder>] "
                 "[--seed <number>]\n");
}

} // namespace

// Exit status is 2 for a bad command line, 1 when loading or writing fails, and 0 on success.
int main(int argc, char** argv)
{
    std::string dataFolder, worldName, outPath, settingsFolder;
    uint64_t seed = 2008;
    // Options are read as key and value pairs. The i + 1 bound keeps argv[i + 1] in range, so a
    // last key without a value is skipped here and left to the parity check below. A repeated
    // option keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--data") dataFolder = value;
        else if (key == "--world") worldName = value;
        else if (key == "--out") outPath = value;
        else if (key == "--settings") settingsFolder = value;
        else if (key == "--seed") seed = std::strtoull(value.c_str(), nullptr, 10);
        else {
            Usage();
            return 2;
        }
    }
    // argc counts the program name, so complete pairs make it odd: three options give 7, and a
    // dangling key gives 8. The settings folder and seed may be omitted.
    if (argc % 2 == 0 || dataFolder.empty() || worldName.empty() || outPath.empty()) {
        Usage();
        return 2;
    }
    // A monotonic clock, so system time changes can't distort the duration, which spans loading,
    // building and writing.
    const auto start = std::chrono::steady_clock::now();
    TSources sources;
    std::string error;
    if (!LoadSources(dataFolder, worldName, sources, error)) {
        std::fprintf(stderr, "worldgen: %s\n", error.c_str());
        return 1;
    }
    const TWorld world = BuildWorld(sources, seed);
    // Short-circuiting fixes the order: the lists are attempted only after the database succeeds,
    // and only if a settings folder was given.
    if (!WriteWorldDatabase(world, outPath, error) ||
        (!settingsFolder.empty() && !WriteWorldLists(world, settingsFolder, error))) {
        std::fprintf(stderr, "worldgen: %s\n", error.c_str());
        return 1;
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // The count's integer type varies by platform, hence the cast to match %lld.
    std::printf("worldgen: %s world: %zu nations, %zu competitions, %zu clubs, %zu persons in %lld ms -> %s\n",
                worldName.c_str(), world.m_Nations.size(), world.m_Competitions.size(), world.m_Clubs.size(),
                world.m_Persons.size(), static_cast<long long>(ms), outPath.c_str());
    return 0;
}
