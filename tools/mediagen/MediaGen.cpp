// The media generator: writes the 3D models and the pictures of the match, the globe and the race into the
// program folder.
//
//     mediagen <program folder> <Earth picture (JPEG)> <world database>
#include <cstdio>
#include <filesystem>
#include <string>

bool WritePlayer(const std::string& folder);
bool WriteModels(const std::string& media);
bool WritePictures(const std::string& media, const std::string& earthPicture, const std::string& database);

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: mediagen <program folder> <Earth picture> <world database>\n");
        return 2;
    }
    const std::string media = std::string(argv[1]) + "/Media/";
    std::error_code error;
    for (const char* folder : {"Player", "Pitch", "Ball", "Stadiums/Small", "Stadiums/MyHoardings", "Stadiums/Ads",
                               "Horse", "Sky", "Interface", "Tactics", "Planet", "Nations"})
        std::filesystem::create_directories(media + folder, error);
    bool ok = WritePlayer(media + "Player/");
    ok = WriteModels(media) && ok;
    ok = WritePictures(media, argv[2], argv[3]) && ok;
    return ok ? 0 : 1;
}
