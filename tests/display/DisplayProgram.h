// The real program on the small world in a window, as the display tests start it: a user folder and a program
// folder of their own, the game's data linked in, the settings window passed with Enter held.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "match/Match.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "shell/WindowHome.h"

class TDisplayProgram {
public:
    // Sets the folders up and changes into the program folder; the destructor changes back.
    TDisplayProgram() : m_OldDir(CurrentDir())
    {
        setenv("HOME", m_Home.Path().c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (m_Home / "Documents").c_str(), 1);
        SetLogFilePath(m_Home / "korvane.log");
        SetGraphicsDriver(GRAPHICS_OPENGL);
        for (const char* entry : {"Skin", "Media", "Settings", "Languages", "Inc"})
            std::filesystem::create_directory_symlink(SourcePath(std::string("game/") + entry), m_Program / entry);
        std::filesystem::create_directory(m_Program / "Database");
        std::filesystem::copy_file(KORVANE_SMALL_WORLD, m_Program / "Database/KRV4.db");
        m_Ready = ChangeDir(m_Program.Path());
    }
    ~TDisplayProgram()
    {
        SetLogging(0);
        SetLogFilePath("");
        ChangeDir(m_OldDir);
    }

    // Start-up with Enter held, so the settings window goes on with the choices shown.
    bool StartUpPastSettings()
    {
        if (!m_Ready) return false;
        TWindowEvent enter;
        enter.m_Code = KEY_ENTER;
        PostWindowEvent(enter);
        const bool started = StartUp();
        // The shipped settings play the user's match in 3D; a test that wants it sets it again.
        cMatchIn3D = 0;
        return started;
    }

private:
    TTempFolder m_Home, m_Program;
    std::string m_OldDir;
    bool m_Ready = false;
};
