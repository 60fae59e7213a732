// A window on the null back-end with the message box, picker and cover panels of a small layout, and the
// user's actions played inside the boxes' loops.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestSupport.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/LayoutLoader.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/ScreenMessage.h"

// Gives tests of modal boxes a screen on which a box's loop can run without a real user. SetUp
// clears the GUI state, registers the gadget types, then loads the panels and the screen that
// names one of them, and only after that looks up the gadget handles, which need the gadgets to
// exist. A test hands its actions to Act, which runs them from the modal pass hook, and they post
// key or gadget events for the loop to handle. TearDown removes the hook and resets the shared GUI
// state.
class BoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        gScreenWidth = 800;
        gScreenHeight = 600;
        ResetInput();
        ResetDrawState();
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        RegisterGadgetTypes();
        SetGuiRes(800, 600, 0);
        ASSERT_TRUE(WriteFileBytes(m_Folder / "boxes.xml", R"(<panels>
  <panel name="boxpanel" x="0" y="0" w="800" h="600"/>
  <panel name="pan_messageboxback" x="0" y="0" w="100" h="100"/>
  <panel name="pan_messageboxfore" x="0" y="0" w="400" h="160">
    <label name="lbl_Description" x="10" y="10" w="380" h="100"/>
    <button name="btn_yes" x="10" y="120" w="80" h="28"/>
    <button name="btn_no" x="310" y="120" w="80" h="28"/>
  </panel>
  <panel name="pan_squadnofore" x="0" y="0" w="300" h="140">
    <label name="lbl_description" x="10" y="10" w="280" h="30"/>
    <combobox name="cmb_num" x="10" y="50" w="280" h="22"/>
    <button name="btn_ok" x="110" y="100" w="80" h="28"/>
  </panel>
</panels>)"));
        // The screen lists boxpanel alone; the box panels are loaded but are not part of it.
        ASSERT_TRUE(WriteFileBytes(m_Folder / "screen.xml",
                                   R"(<screen name="boxscreen"><panel name="boxpanel"/></screen>)"));
        LoadGuiPanelFile(m_Folder / "boxes.xml");
        LoadGuiScreenFile(m_Folder / "screen.xml");
        SetGuiScreen("boxscreen");
        ClearGadgetHandles();
        LookUpStageGadgets("MessageBox");
        SetMessageBoxAnswer(-1);
        TScreenMessage::Clear();
        gRunning = 1;
    }

    void TearDown() override
    {
        // The hook owns the test's closure, which may refer to locals of a test body that has
        // ended.
        SetModalPassHook(nullptr);
        SetMessageBoxAnswer(0);
        ClearGadgetHandles();
        ResetGuiKit();
        ResetGuiLayouts();
        ResetInput();
        CloseGraphics();
    }

    // The user's action in the pass-th pass of a box's loop (from 1); the box gives up after 50 passes.
    void Act(std::function<void(int pass)> act)
    {
        // The count is shared because std::function may copy the lambda, and copies must go on
        // with the same number.
        auto passes = std::make_shared<int>(0);
        SetModalPassHook([act, passes]() {
            ++*passes;
            // From pass 51 on, a close request is posted before the action runs, so a box that
            // nobody answers doesn't hang the test.
            if (*passes > 50) PostCloseRequest();
            act(*passes);
        });
    }

    // Posts press and release together, so the key is not left held down.
    static void KeyHitNow(int code)
    {
        TWindowEvent event;
        event.m_Code = code;
        event.m_Kind = TWindowEvent::KEYDOWN;
        PostWindowEvent(event);
        event.m_Kind = TWindowEvent::KEYUP;
        PostWindowEvent(event);
    }

    template <class T> static std::shared_ptr<T> Gadget(const std::string& path)
    {
        // Gives null when the gadget is of another type, so a test should check the result before
        // using it.
        return std::dynamic_pointer_cast<T>(GetGadgetByPath(path));
    }
    // Posts the event to the gadget directly, so neither mouse position nor covering panels play a
    // part.
    static void Click(const std::string& path) { PostGuiEvent(EVENT_GADGETSELECT, GetGadgetByPath(path)); }

    TTempFolder m_Folder;
};
