// The one path rule: Windows separators and names of the wrong letter case still find the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "platform/Files.h"

namespace {

// A failed ASSERT_TRUE leaves only this helper, not the test that called it; the test goes on with
// a failure recorded.
void MakeFile(const std::string& path)
{
    ASSERT_TRUE(WriteFileBytes(path, "x")) << path;
}

} // namespace

// Each case differs from the real name in separators, in case or in both, and the last is already
// exact and must come back unchanged.
TEST(Files, BackslashesAndWrongLetterCaseFindTheFileElementByElement)
{
    TTempFolder folder;
    ASSERT_TRUE(CreateDir(folder / "Skin/Graphics/Buttons"));
    MakeFile(folder / "Skin/Graphics/Buttons/Play.png");

    struct Case {
        std::string asked;
        std::string found;
    };
    const Case cases[] = {
        {"Skin\\Graphics\\Buttons\\Play.png", "Skin/Graphics/Buttons/Play.png"},
        {"skin/graphics/buttons/play.png", "Skin/Graphics/Buttons/Play.png"},
        {"SKIN\\graphics/BUTTONS\\pLaY.PNG", "Skin/Graphics/Buttons/Play.png"},
        {"Skin/Graphics/Buttons/Play.png", "Skin/Graphics/Buttons/Play.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolvePath(folder / c.asked), folder / c.found) << c.asked;
        EXPECT_TRUE(FileExists(folder / c.asked)) << c.asked;
    }
}

TEST(Files, AnExactNameWinsOverOneThatDiffersOnlyInCase)
{
    TTempFolder folder;
    // Made directly: through the path rule the second folder would be the first one again.
    std::filesystem::create_directories(folder / "Skin/graphics");
    // Needs a file system that tells letter case apart; on any other, both calls name one folder.
    std::filesystem::create_directories(folder / "Skin/Graphics");
    // Both folders must exist before the files are written, since WriteFileBytes follows the path
    // rule and could otherwise choose the folder of the other case.
    MakeFile(folder / "Skin/graphics/panel.png");
    MakeFile(folder / "Skin/Graphics/Home.png");

    EXPECT_EQ(ResolvePath(folder / "Skin/graphics/panel.png"), folder / "Skin/graphics/panel.png");
    EXPECT_EQ(ResolvePath(folder / "Skin/Graphics/Home.png"), folder / "Skin/Graphics/Home.png");
}

TEST(Files, AMissingFileKeepsItsNameBehindTheCorrectedFolders)
{
    TTempFolder folder;
    ASSERT_TRUE(CreateDir(folder / "Settings"));

    EXPECT_EQ(ResolvePath(folder / "settings\\Missing.ini"), folder / "Settings/Missing.ini");
    // Once an element is not found, the rest is kept as asked apart from its separators:
    // "settings" stays in lower case here, although a "Settings" folder exists one level up.
    EXPECT_EQ(ResolvePath(folder / "NoSuchFolder\\settings\\x.ini"), folder / "NoSuchFolder/settings/x.ini");
    EXPECT_FALSE(FileExists(folder / "settings/Missing.ini"));
    EXPECT_EQ(FileType(folder / "SETTINGS"), FILETYPE_DIR);
    EXPECT_EQ(FileSize(folder / "settings/Missing.ini"), -1);
}

TEST(Files, ANewFileOrFolderUnderAWronglyCasedFolderLandsInTheRealFolder)
{
    TTempFolder folder;
    ASSERT_TRUE(CreateDir(folder / "Save"));
    // Only "Old" is new here. "SAVE" must resolve to the existing "Save", which the single entry
    // in the listing below proves.
    ASSERT_TRUE(CreateDir(folder / "SAVE/Old"));
    EXPECT_EQ(ReadDir(folder.Path()), std::vector<std::string>{"Save"});
    EXPECT_EQ(FileType(folder / "Save/Old"), FILETYPE_DIR);
    // The file does not exist yet, so its folder is corrected while its own name is taken as
    // written.
    ASSERT_TRUE(WriteFileBytes(folder / "save\\Career.db", "data"));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(folder / "Save/Career.db", bytes));
    EXPECT_EQ(bytes, "data");
}
