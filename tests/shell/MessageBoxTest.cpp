// Message boxes and pickers run their own loops: buttons by key, the answers by button, Enter and Escape,
// the placeholders, the choice lists and the rules of their OK button.
#include <sqlite3.h>

#include "BoxFixture.h"
#include <tuple>

#include "base/Localisation.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "shell/SquadNumberBox.h"

namespace {

// What a box should look like for one message key. The caption of the No button is compared only
// when there are two buttons, since otherwise that button is hidden.
struct TBoxLook {
    const char* key;
    bool twoButtons;
    const char* yesCaption;
    const char* noCaption;
};

TEST_F(BoxTest, TheKeyPicksTheButtons)
{
    // The captions come from the language texts, so they are set here rather than left to whatever
    // file may have been loaded.
    AddLocaleText("Yes", "Yes", "en", 0);
    AddLocaleText("No", "No", "en", 0);
    AddLocaleText("Ok", "Ok", "en", 0);
    AddLocaleText("Tips Off", "Tips Off", "en", 0);
    const TBoxLook looks[] = {
        {"CMESSAGE_QUIT", true, "Yes", "No"},
        {"CMESSAGE_VERSIONUPDATE", true, "Yes", "No"},
        {"CMESSAGETIP_HOME", true, "Ok", "Tips Off"},
        {"CMESSAGE_NOFUNDS", false, "Ok", ""},
        {"CMESSAGE_SHOP_PURCHASED", false, "Ok", ""},
    };
    for (const TBoxLook& look : looks) {
        SCOPED_TRACE(look.key);
        auto yes = Gadget<vex_TButton>("pan_messageboxfore/btn_yes");
        auto no = Gadget<vex_TButton>("pan_messageboxfore/btn_no");
        // The checks in the callback count only if it runs. Without this flag, a box that never
        // opened would pass them all.
        bool seen = false;
        // The callback must be in place before ShowMessage, which doesn't return until the box is
        // answered. The lambda may capture locals by reference because it runs inside that call.
        Act([&](int) {
            seen = true;
            EXPECT_EQ(gMessageBoxOpen, 1);
            EXPECT_EQ(yes->gLabel->GetText(), look.yesCaption);
            EXPECT_EQ(no->gHidden != 0, !look.twoButtons);
            if (look.twoButtons) {
                EXPECT_EQ(no->gLabel->GetText(), look.noCaption);
            }
            // One button sits in the middle of the box, the first of two at its left.
            EXPECT_EQ(int(yes->gX), look.twoButtons ? 10 : 400 / 2 - 80 / 2);
            // Some answer has to come from here, or the box would stay open and the test would
            // hang. Escape works for boxes with one button as well as two.
            KeyHitNow(KEY_ESCAPE);
        });
        EXPECT_EQ(ShowMessage(look.key), 0);
        EXPECT_TRUE(seen);
        EXPECT_EQ(gMessageBoxOpen, 0);
    }
}

TEST_F(BoxTest, EnterSaysYesEscapeSaysNoAndWinsOverEnterButtonsAnswerAsTheySay)
{
    struct TAnswer {
        const char* how;
        std::function<void()> act;
        int answer;
    };
    // The combined cases fix which answer wins. Escape beats Enter in the same pass even though
    // Enter was pressed first, while a click on Yes that follows a click on No gives 1.
    const TAnswer answers[] = {
        {"Enter", [] { KeyHitNow(KEY_ENTER); }, 1},
        {"Escape", [] { KeyHitNow(KEY_ESCAPE); }, 0},
        {"Enter and Escape", [] { KeyHitNow(KEY_ENTER); KeyHitNow(KEY_ESCAPE); }, 0},
        {"Yes", [] { Click("pan_messageboxfore/btn_yes"); }, 1},
        {"No", [] { Click("pan_messageboxfore/btn_no"); }, 0},
        {"No, then Yes", [] { Click("pan_messageboxfore/btn_no"); Click("pan_messageboxfore/btn_yes"); }, 1},
    };
    for (const TAnswer& answer : answers) {
        SCOPED_TRACE(answer.how);
        Act([&](int pass) {
            // The answer comes on the third pass, so the box must first go through two passes
            // without closing by itself.
            if (pass == 3) answer.act();
        });
        EXPECT_EQ(ShowMessage("CMESSAGE_QUIT"), answer.answer);
        // The keys that answered are gone with the box.
        EXPECT_EQ(KeyHit(KEY_ESCAPE), 0);
        // A key still marked as hit would act again on the screen below, or answer the next box
        // before the user sees it.
        EXPECT_EQ(KeyHit(KEY_ENTER), 0);
        // The same goes for clicks: no gadget event may be left in the queue for the code that
        // opened the box.
        EXPECT_EQ(CountGuiEvents(), 0);
    }
}

TEST_F(BoxTest, TheBoxIsCentredOnADimmedCoverAndAClosedWindowAnswersNo)
{
    // An older screen message is put up first, so that the empty list after the box proves it was
    // cleared.
    TScreenMessage::Create("a goal", 5, 1, 100, 100, 0, 0, 0);
    Act([&](int pass) {
        auto cover = GetGuiPanel("pan_messageboxback");
        // The cover is half transparent and reaches past the edges: from -10 with a width of 820,
        // it ends at 810.
        EXPECT_FLOAT_EQ(cover->gAlpha, 0.5f);
        EXPECT_EQ(int(cover->gX), -10);
        EXPECT_EQ(int(cover->gW), 820);
        EXPECT_EQ(int(cover->gH), 620);
        auto box = GetGuiPanel("pan_messageboxfore");
        EXPECT_EQ(int(box->gX), 200);
        EXPECT_EQ(int(box->gY), 220);
        // The cover and the box are separate pop-ups, and both must be gone once the call returns.
        EXPECT_EQ(vex_GUI::PopUps().size(), 2u);
        // Closing on the second pass lets the layout checks above run on the first pass as well.
        if (pass == 2) PostCloseRequest();
    });
    EXPECT_EQ(ShowMessage("CMESSAGE_QUIT"), 0);
    EXPECT_TRUE(TScreenMessage::Messages().empty());
    EXPECT_TRUE(vex_GUI::PopUps().empty());
    // The close request isn't used up by the box: it answers 0 and also clears the running flag,
    // so the game itself can end.
    EXPECT_EQ(gRunning, 0);
}

TEST_F(BoxTest, PlaceholdersTakeTheFileTheItemAndTheAmountInTheCurrentCurrency)
{
    // $item stands in the text twice, to show that every occurrence is replaced and not just the
    // first.
    AddLocaleText("CMESSAGE_SELLSHIRT", "Sell the shirt of $item to $file for $amount? ($item)", "en", 0);
    std::string shown;
    Act([&](int) {
        shown = Gadget<vex_TLabel>("pan_messageboxfore/lbl_Description")->GetText();
        KeyHitNow(KEY_ENTER);
    });
    // The arguments after the key go to $file, $item and $amount in that order, though the text
    // names the item first.
    EXPECT_EQ(ShowMessage("CMESSAGE_SELLSHIRT", "a collector", "J. Smith", 5000), 1);
    // This finds placeholders left over, and it holds only while the current currency is written
    // without a dollar sign.
    EXPECT_EQ(shown.find("$"), std::string::npos) << shown;
    // rfind with position 0 can match only at the start, so this checks what the text begins with.
    // The amount is checked apart from it, by its digits, because the sign depends on the
    // currency.
    EXPECT_EQ(shown.rfind("Sell the shirt of J. Smith to a collector for ", 0), 0u) << shown;
    EXPECT_NE(shown.find("5,000"), std::string::npos) << shown;
    EXPECT_NE(shown.find("? (J. Smith)"), std::string::npos) << shown;
}

TEST_F(BoxTest, APresetAnswersWithoutALoopAndNoWindowAnswersNo)
{
    // The hook runs on each pass of a box's loop, so a single pass in either half of this test
    // fails it.
    SetModalPassHook([] { FAIL() << "no loop expected"; });
    SetMessageBoxAnswer(1);
    EXPECT_EQ(ShowMessage("CMESSAGE_QUIT"), 1);
    // -1 removes the preset, so the 0 that follows comes from the missing window and not from an
    // earlier answer.
    SetMessageBoxAnswer(-1);
    CloseGraphics();
    EXPECT_EQ(ShowMessage("CMESSAGE_QUIT"), 0);
}

// A squad of one club in a database of its own.
class PickerTest : public BoxTest {
protected:
    void SetUp() override
    {
        BoxTest::SetUp();
        ASSERT_EQ(gDB.Open(":memory:", 0), 0);
        gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, club INTEGER, classification INTEGER, "
                  "squadno INTEGER, prefsquadno INTEGER, position INTEGER, secondposition INTEGER)");
        // Person 1 is the user: club 7, squad number 9, which is also his preferred number,
        // position 5 and no second position.
        gMyPersonId = 1;
        gDB.Query("INSERT INTO person VALUES(1, 7, 0, 9, 9, 5, 0)");
    }
    // Undone in the reverse order of SetUp: the database and the user's id first, the window last.
    void TearDown() override
    {
        gDB.Close();
        gMyPersonId = 0;
        BoxTest::TearDown();
    }
    // Fills squad numbers of club 7 with one person each. The ids are 100 plus the number, so a
    // number can't be taken twice until those rows are deleted.
    void TakeNumbers(int from, int to, int classification = 0)
    {
        for (int number = from; number <= to; ++number)
            gDB.Query("INSERT INTO person VALUES(" + std::to_string(100 + number) + ", 7, " +
                      std::to_string(classification) + ", " + std::to_string(number) + ", 0, 3, 0)");
    }
    // Reads the open picker. The squad number, second position and control pickers share this
    // combo box, so it must be called while one of them is running.
    std::vector<std::string> Items()
    {
        std::vector<std::string> texts;
        auto list = Gadget<vex_TComboBox>("pan_squadnofore/cmb_num");
        for (int item = 0; item < list->CountItems(); ++item) texts.push_back(list->GetText(item));
        return texts;
    }
};

TEST_F(PickerTest, TheSquadNumberListHoldsTheFreeNumbersOrGoesOnAboveFifty)
{
    TakeNumbers(1, 49);
    // Numbers 1 to 49 are taken, which leaves 50 as the only one free.
    EXPECT_EQ(SquadNumberChoices(7, 0), std::vector<int>{50});
    TakeNumbers(50, 50);
    // With all fifty gone the list isn't empty: it offers the next number above, 51.
    EXPECT_EQ(SquadNumberChoices(7, 0), std::vector<int>{51});
    // With 1 as the second argument, taken numbers are offered too, so all fifty are listed.
    EXPECT_EQ(SquadNumberChoices(7, 1).size(), 50u);
    // Managers (classification 2 and above) wear no number that counts.
    gDB.Query("DELETE FROM person WHERE id > 100");
    TakeNumbers(1, 3, 2);
    EXPECT_EQ(SquadNumberChoices(7, 0).front(), 1);
    // Fifty are free although the user still holds 9: his own number doesn't count as taken.
    EXPECT_EQ(SquadNumberChoices(7, 0).size(), 50u);
}

TEST_F(PickerTest, OkConfirmsOnlyAChoiceTheRuleAllowsAndEnterOrEscapeDoNothing)
{
    TakeNumbers(1, 10);
    std::vector<std::string> listed;
    Act([&](int pass) {
        auto list = Gadget<vex_TComboBox>("pan_squadnofore/cmb_num");
        if (pass == 1) {
            listed = Items();
            // None of these three may close the box. If one did, the later passes would never run
            // and the result could not be 13.
            KeyHitNow(KEY_ENTER);
            KeyHitNow(KEY_ESCAPE);
            Click("pan_squadnofore/btn_ok");  // nothing chosen yet: OK is dim
        }
        if (pass == 2) {
            EXPECT_FLOAT_EQ(Gadget<vex_TButton>("pan_squadnofore/btn_ok")->gAlpha, 0.5f);
        }
        if (pass == 3) list->SelectItem(2);
        if (pass == 4) Click("pan_squadnofore/btn_ok");
    });
    // Numbers 11 to 50 are free, 40 items in all, and items count from 0, so item 2 is 13.
    EXPECT_EQ(ChooseSquadNumber(7, 0), 13);
    ASSERT_EQ(listed.size(), 40u);
    EXPECT_EQ(listed.front(), "11");
    EXPECT_EQ(gMessageBoxOpen, 0);
    EXPECT_TRUE(vex_GUI::PopUps().empty());
}

TEST_F(PickerTest, TheSecondPositionMayNotBeTheUsersOwn)
{
    AddLocaleText("M", "Midfield", "en", 0);
    AddLocaleText("DM", "Defensive Midfield", "en", 0);
    Act([&](int pass) {
        auto list = Gadget<vex_TComboBox>("pan_squadnofore/cmb_num");
        auto ok = Gadget<vex_TButton>("pan_squadnofore/btn_ok");
        if (pass == 1) {
            EXPECT_EQ(Items().size(), 5u);
            list->SelectItem(2);  // M, his own
        }
        if (pass == 2) {
            EXPECT_FLOAT_EQ(ok->gAlpha, 0.5f);
            // OK is dim for his own position, so this click must be ignored. If it closed the box,
            // pass 3 could not pick another item.
            Click("pan_squadnofore/btn_ok");
        }
        if (pass == 3) list->SelectItem(1);  // DM
        if (pass == 4) {
            EXPECT_FLOAT_EQ(ok->gAlpha, 1.0f);
            Click("pan_squadnofore/btn_ok");
        }
    });
    ChooseSecondPosition();
    // The picker returns nothing and writes the choice to the user's row. Item 1 is stored as
    // position 4.
    EXPECT_EQ(GetDbInt("secondposition", "person", 1), 4);
}

TEST_F(PickerTest, AClosedWindowOrAPresetWithoutAnItemChoosesNothing)
{
    TakeNumbers(9, 9);  // his preferred number is taken
    Act([&](int pass) {
        if (pass == 2) PostCloseRequest();
    });
    ChooseSecondPosition();
    EXPECT_EQ(GetDbInt("secondposition", "person", 1), 0);
    EXPECT_NE(ChooseSquadNumber(7, 0), 9);

    // The hook is removed because the presets below answer without running a loop.
    SetModalPassHook(nullptr);
    // A preset of OK that names no item leaves the second position at 0, just as a closed window
    // does.
    SetMessageBoxAnswer(1);
    ChooseSecondPosition();
    EXPECT_EQ(GetDbInt("secondposition", "person", 1), 0);
    SetMessageBoxAnswer(1, 4);  // F
    ChooseSecondPosition();
    // The item index is not the position itself: item 4 is stored as 7.
    EXPECT_EQ(GetDbInt("secondposition", "person", 1), 7);
    SetMessageBoxAnswer(1, 0);
    EXPECT_EQ(ChooseSquadNumber(7, 1), 1);
}


TEST_F(PickerTest, TheControlPickerListsTheTeamThenTheSquadBySelectionNumber)
{
    TClub club;
    // Only the first entry names std::tuple; the other braces take their type from it. The people
    // are added out of selection order, so a list in squad order would fail.
    for (const auto& [id, selection, name] : {std::tuple{21, 5, "Brown"}, {22, 0, "Adams"}, {23, 11, "Clark"}}) {
        auto person = std::make_shared<TPerson>();
        person->m_Id = id;
        person->m_SelectionNo = selection;
        person->m_FirstName = "Sam";
        person->m_LastName = name;
        club.l_Squad->push_back(person);
    }
    AddLocaleText("Control Team", "Whole team", "en", 0);
    std::vector<std::string> listed;
    Act([&](int pass) {
        if (pass == 1) {
            listed = Items();
            Gadget<vex_TComboBox>("pan_squadnofore/cmb_num")->SelectItem(1);
        }
        if (pass == 2) Click("pan_squadnofore/btn_ok");
    });
    // The team is item 0 and the players follow by selection number: Adams 0, Brown 5, Clark 11.
    // Item 1 is therefore Adams, and the answer is his person id, not the index.
    EXPECT_EQ(ChooseControlPlayer(club), 22);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0], "Whole team");
    EXPECT_NE(listed[1].find("Adams"), std::string::npos);
    EXPECT_NE(listed[3].find("Clark"), std::string::npos);
    // The whole team is the answer of a closed window.
    Act([&](int) { PostCloseRequest(); });
    EXPECT_EQ(ChooseControlPlayer(club), 0);
}

}  // namespace
