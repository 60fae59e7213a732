// The settings window on the null back-end with a settings panel of its own: OK stores the choices shown,
// a language picked stores them and starts the program again (replaced here), Escape stores nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "shell/KRV_Setup.h"

namespace {

// The result of the read is not checked, so an unreadable file shows up later as a mismatch with
// the expected settings text.
std::string ReadText(const std::string& path)
{
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

// The key travels through the window's event queue instead of being set as a state. Both uses post
// a press with no release after it.
void KeyDown(int code, bool down)
{
    TWindowEvent event;
    event.m_Kind = down ? TWindowEvent::KEYDOWN : TWindowEvent::KEYUP;
    event.m_Code = code;
    PostWindowEvent(event);
}

// Gives null when the gadget is missing or is no combo box. The callers use the result unchecked,
// so a name changed here must change in the panel text of SetUp as well.
vex_TComboBoxPtr Combo(const std::string& name)
{
    return std::dynamic_pointer_cast<vex_TComboBox>(GetGadgetByPath("settingspanel/" + name));
}

// A program folder of the game's skin pictures, language file and media, with a settings panel of its own.
class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_OldDir = CurrentDir();
        // Skin is not linked as a whole: Panels and Screens must be real folders that can take the
        // files written below, so its other subfolders are linked one by one.
        for (const char* folder : {"Languages", "Media", "Settings"})
            ASSERT_EQ(::symlink(SourcePath(std::string("game/") + folder).c_str(), (m_Program / folder).c_str()), 0);
        ASSERT_TRUE(CreateDir(m_Program / "Skin/Panels"));
        ASSERT_TRUE(CreateDir(m_Program / "Skin/Screens"));
        for (const char* folder : {"graphics", "Fonts", "Sounds"})
            ASSERT_EQ(::symlink(SourcePath(std::string("game/Skin/") + folder).c_str(),
                                (m_Program / ("Skin/" + std::string(folder))).c_str()),
                      0);
        ASSERT_TRUE(WriteFileBytes(m_Program / "Skin/Panels/settings.xml", R"(<panel name="settingspanel" x="0" y="0" w="600" h="400">
  <combobox name="cmb_language" x="20" y="150" w="200" h="22"/>
  <combobox name="cmb_screen" x="20" y="190" w="200" h="22"/>
  <combobox name="cmb_res" x="20" y="230" w="200" h="22"/>
  <combobox name="cmb_detail" x="20" y="270" w="200" h="22"/>
  <label name="lbl_joypad" x="20" y="310" w="200" h="22"/>
  <button name="btn_ok" x="250" y="350" w="100" h="30" text="Ok"/>
</panel>)"));
        ASSERT_TRUE(WriteFileBytes(m_Program / "Skin/Screens/settings.xml",
                                   R"(<screen name="settingsscreen"><panel name="settingspanel"/></screen>)"));
        // The trailing slash is needed because the paths below are made by plain joining, as in
        // gUserFolder + "Settings".
        gUserFolder = m_User.Path() + "/";
        ASSERT_TRUE(CreateDir(gUserFolder + "Settings"));
        ASSERT_TRUE(ChangeDir(m_Program.Path()));
        SetGraphicsDriver(GRAPHICS_NULL);
        ResetInput();
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        // The settings file is read at the moment of the restart call, so a test can tell that the
        // choices were stored before the restart and not after it.
        SetRestartProgram([this](const std::string& file, const std::vector<std::string>& args) {
            m_RestartFile = file;
            m_RestartArgs = args;
            m_SettingsAtRestart = ReadText(gUserFolder + "Settings/Settings.ini");
        });
    }
    void TearDown() override
    {
        // Both hooks go first: the restart function holds this fixture, and the pass hook refers
        // to locals of a test body that has already ended.
        SetRestartProgram(nullptr);
        SetModalPassHook(nullptr);
        CloseGraphics();
        ResetGuiKit();
        ResetGuiLayouts();
        ResetInput();
        ChangeDir(m_OldDir);
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void WriteSettings(const std::string& lines)
    {
        ASSERT_TRUE(WriteFileBytes(gUserFolder + "Settings/Settings.ini", lines));
    }
    std::string Settings() const { return ReadText(gUserFolder + "Settings/Settings.ini"); }
    // The user's action in the pass-th pass of the window's loop (from 1); a close request after 50.
    void Act(std::function<void(int pass)> act)
    {
        // The count is shared because a std::function copies the lambda it holds, and each copy
        // must go on with the same number. Every call of Act starts again from 0.
        auto passes = std::make_shared<int>(0);
        SetModalPassHook([act, passes]() {
            ++*passes;
            // Keeps a test from hanging when its action fails to end the window: from pass 51 on,
            // each pass asks for a close.
            if (*passes > 50) PostCloseRequest();
            act(*passes);
        });
    }

    TTempFolder m_Program;
    TTempFolder m_User;
    std::string m_OldDir;
    std::string m_RestartFile;
    std::vector<std::string> m_RestartArgs;
    std::string m_SettingsAtRestart;
};

TEST_F(SettingsWindowTest, OkStoresTheChoicesShownAndAWantedModeIsClampedFirst)
{
    // 1920 by 1080 is clamped to 1440 by 900; an unknown language counts as the file's default.
    WriteSettings("screenw=1920\r\nscreenh=1080\r\nfullscreen=1\r\nlanguage=xx\r\ndetail=1\r\ndebug=1\r\n");
    std::vector<std::string> modes;
    Act([&](int pass) {
        // The choices are made in pass 1 and Enter comes in pass 3, which leaves the loop a full
        // pass to handle the selections first.
        if (pass == 1) {
            auto res = Combo("cmb_res");
            for (int item = 0; item < res->CountItems(); ++item) modes.push_back(res->GetText(item));
            EXPECT_EQ(res->SelectedText(), "1440 x 900");
            EXPECT_EQ(Combo("cmb_screen")->SelectedItem(), 1);
            EXPECT_EQ(Combo("cmb_detail")->SelectedItem(), 1);
            EXPECT_EQ(Combo("cmb_language")->SelectedItem(), GetLanguageIndex("en"));
            // Filling the combos left no event to act on: nothing restarted.
            EXPECT_TRUE(m_RestartFile.empty());
            // Item 1 is 1024 x 768, and item 0 of the other two combos gives the fullscreen=0 and
            // detail=0 expected in the file.
            Combo("cmb_res")->SelectItem(1);
            Combo("cmb_screen")->SelectItem(0);
            Combo("cmb_detail")->SelectItem(0);
        }
        if (pass == 3) KeyDown(KEY_ENTER, true);
    });
    EXPECT_EQ(RunSettingsWindow(), 1);
    // The list still offers 1920 x 1080 although the wanted mode was clamped; the clamping only
    // decides which item is selected.
    EXPECT_EQ(modes, (std::vector<std::string>{"800 x 600", "1024 x 768", "1280 x 720", "1280 x 1024", "1440 x 900",
                                               "1920 x 1080"}));
    // debug has no gadget in the window, yet its line must survive the rewrite. The unknown
    // language xx is written back as en.
    EXPECT_EQ(Settings(), "screenw=1024\r\nscreenh=768\r\nfullscreen=0\r\nlanguage=en\r\ndetail=0\r\ndebug=1\r\n");
    EXPECT_EQ(gDebug, 1);
    EXPECT_TRUE(m_RestartFile.empty());
    EXPECT_EQ(CurrentScreenName(), "settingsscreen");
}

TEST_F(SettingsWindowTest, PickingALanguageStoresTheChoicesAndStartsTheProgramAgainWithItsArguments)
{
    WriteSettings("screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=0\r\n");
    Act([&](int pass) {
        if (pass == 1) Combo("cmb_detail")->SelectItem(0);
        // The language already shown: picking it still restarts.
        if (pass == 2) Combo("cmb_language")->SelectItem(GetLanguageIndex("en"));
    });
    // The result is 0, the same as for Escape, although the choices were stored; 1 is expected
    // only after OK.
    EXPECT_EQ(RunSettingsWindow(), 0);
    EXPECT_EQ(m_RestartFile, ProgramFilePath());
    ASSERT_FALSE(m_RestartArgs.empty());
    EXPECT_NE(m_RestartArgs[0].find("test_shell"), std::string::npos);
    // detail went from 1 to 0 in pass 1, so this text also proves that the choices on show were
    // stored, not the values loaded.
    EXPECT_EQ(m_SettingsAtRestart, "screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nlanguage=en\r\ndetail=0\r\ndebug=0\r\n");
}

TEST_F(SettingsWindowTest, EscapeOrAClosedWindowEndsWithoutStoringAnything)
{
    const std::string lines = "screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=0\r\n";
    for (bool escape : {true, false}) {
        WriteSettings(lines);
        Act([&](int pass) {
            // Without a changed choice the test would prove nothing, because storing the old
            // values would write the same text.
            if (pass == 1) Combo("cmb_detail")->SelectItem(0);
            if (pass == 2) {
                if (escape)
                    KeyDown(KEY_ESCAPE, true);
                else
                    PostCloseRequest();
            }
        });
        EXPECT_EQ(RunSettingsWindow(), 0) << escape;
        EXPECT_EQ(Settings(), lines);
        // The second round needs a fresh window and gadget kit, so the clean-up of TearDown is
        // done here between rounds. The hook needs none, since the next Act replaces it.
        ResetInput();
        CloseGraphics();
        ResetGuiKit();
        ResetGuiLayouts();
    }
}

}  // namespace
