// The whole skin with the English texts and the start-up wiring on it: every gadget the program looks up is
// there and of its kind, every gadget the wiring makes sits inside its panel, every panel fits the 800 by 600
// design area with its gadgets inside it, every screen lists only panels that exist, every text the screens
// show has its English, and every button has its picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "TestSupport.h"
#include "base/Localisation.h"
#include "career/Currency.h"
#include "gui/Button.h"
#include "gui/Canvas.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/LayoutLoader.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/AssetLoaders.h"
#include "shell/GadgetHandles.h"
#include "shell/KRV_Setup.h"
#include "shell/StartUpWiring.h"

namespace {

// A file that cannot be opened gives an empty text and no error. The screen test notices this
// because it expects at least one panel name in each file.
std::string ReadWhole(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Looks into subfolders too, in no fixed order, so callers must not depend on the order. The
// extension must be exactly .xml in lower case, and a missing folder throws.
std::vector<std::string> XmlFiles(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".xml") files.push_back(entry.path().string());
    return files;
}

// Returns the first capture group of every match, not the whole match, so a pattern passed in
// needs its wanted part in group 1. Other groups must come after it or be non-capturing.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back((*it)[1]);
    return found;
}

// The skin is loaded once and shared by all tests of the suite, which therefore only read the
// gadgets. A test that changes them belongs in a suite of its own.
class StartUpWiringTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_OldDir = CurrentDir();
        // The language file, skin and media are named relative to the game folder, both here and
        // in the tests, so the change of folder comes first and lasts for the whole suite.
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        LoadLocaleFile("Languages/KRV2010.blf");
        SetLocale("en");
        LoadGameSkin();
        SetGuiRes(800, 600, 0);
        // The wiring fills the currency combo from this list, so the list must be ready before
        // SetUpStartUpWiring runs.
        TCurrency::SetUpCurrencies();
        // Comes last because it looks its gadgets up among the loaded panels; a gadget not there
        // yet would leave a null handle.
        SetUpStartUpWiring();
    }
    static void TearDownTestSuite()
    {
        // The handles are globals that would otherwise keep pointing at gadgets of this skin after
        // the kit is reset, and later tests would find them filled.
        ClearGadgetHandles();
        ResetGuiKit();
        ResetGuiLayouts();
        ChangeDir(s_OldDir);
    }
    static std::string s_OldDir;
};

std::string StartUpWiringTest::s_OldDir;

TEST_F(StartUpWiringTest, EveryLookedUpPathFindsAGadgetOfItsKind)
{
    // 579 gadgets the screens fill, and the options' side caption that hides with its chooser.
    ASSERT_EQ(GadgetLookUps().size(), 580u);
    // Counts the handles found while the checks go on past a failure, so a single run names every
    // missing gadget and also gives the total.
    int found = 0;
    for (const TGadgetLookUp& lookUp : GadgetLookUps()) {
        EXPECT_NE(lookUp.Handle(), nullptr)
            << lookUp.stage << ": " << lookUp.path << " (" << GadgetKindName(lookUp.kind) << ")";
        found += lookUp.Handle() != nullptr;
    }
    EXPECT_EQ(found, 580);
    // Names ignore letter case: the layout spells these in lower case.
    EXPECT_EQ(gh_relations_sponsors_cmb_action, std::dynamic_pointer_cast<vex_TComboBox>(
                                                    GetGadgetByPath("relations_sponsors/cmb_action")));
    // The stored name keeps the capital of the layout, although the path lookup ignores case.
    EXPECT_EQ(gh_searchfilterpanel_btn_search->gName, "btn_Search");
}

TEST_F(StartUpWiringTest, TheSettingsWindowAndTheBoxesFindTheirGadgets)
{
    struct TPath {
        const char* path;
        // A plain function pointer is enough here, because the lambdas below capture nothing and
        // so convert to it.
        bool (*ofKind)(const vex_TGadgetPtr&);
    };
    // The cast gives null for a gadget of another kind, so a button where a combo box is expected
    // fails just as a missing gadget does.
    auto button = [](const vex_TGadgetPtr& g) { return std::dynamic_pointer_cast<vex_TButton>(g) != nullptr; };
    auto combo = [](const vex_TGadgetPtr& g) { return std::dynamic_pointer_cast<vex_TComboBox>(g) != nullptr; };
    auto label = [](const vex_TGadgetPtr& g) { return std::dynamic_pointer_cast<vex_TLabel>(g) != nullptr; };
    const TPath paths[] = {
        {"settingspanel/btn_ok", button},       {"settingspanel/cmb_language", combo},
        {"settingspanel/cmb_screen", combo},    {"settingspanel/cmb_res", combo},
        {"settingspanel/cmb_detail", combo},    {"settingspanel/lbl_joypad", label},
        {"pan_squadnofore/lbl_description", label}, {"pan_squadnofore/cmb_num", combo},
        {"pan_squadnofore/btn_ok", button},     {"pan_messageboxfore/lbl_Description", label},
    };
    for (const TPath& path : paths) {
        const vex_TGadgetPtr gadget = GetGadgetByPath(path.path);
        EXPECT_TRUE(gadget && path.ofKind(gadget)) << path.path;
    }
    // The settings window is 600 by 400: its panel must fit it.
    const vex_TPanelPtr settings = GetGuiPanel("settingspanel");
    // Stops the test here if the panel is missing, since the lines below read its fields.
    ASSERT_NE(settings, nullptr);
    // The far edges are checked, not just the size: a panel 600 wide fits only if it starts at x 0
    // or further left.
    EXPECT_LE(settings->gX + settings->gW, 600);
    EXPECT_LE(settings->gY + settings->gH, 400);
}

TEST_F(StartUpWiringTest, EveryGadgetMadeInCodeSitsInsideItsPanelAndEveryButtonHasItsPicture)
{
    // The number is fixed on purpose: a gadget added to or dropped from the wiring must be matched
    // here and in the sum of the clearing test below.
    ASSERT_EQ(MadeGadgets().size(), 82u);
    for (const TMadeGadget& made : MadeGadgets()) {
        const vex_TGadgetPtr gadget = made.Handle();
        // Fatal, unlike most checks in this loop, because the following lines read through the
        // handle. The same holds for the panel below.
        ASSERT_NE(gadget, nullptr) << made.parent << "/" << made.name;
        EXPECT_EQ(gadget->gName, made.name);
        const vex_TPanelPtr panel = GetGuiPanel(made.parent);
        ASSERT_NE(panel, nullptr) << made.parent;
        // Compares the pointers, so the gadget must hang on the very panel registered under that
        // name, not on another one with the same name.
        EXPECT_EQ(gadget->GetParent(), panel) << made.name;
        EXPECT_GE(gadget->gX, 0) << made.parent << "/" << made.name;
        EXPECT_GE(gadget->gY, 0) << made.parent << "/" << made.name;
        // Gadget positions count from the panel's own corner, so the panel's position plays no
        // part. In a panel 360 wide, a gadget at x 334 may be at most 26 wide.
        EXPECT_LE(gadget->gX + gadget->gW, panel->gW) << made.parent << "/" << made.name;
        EXPECT_LE(gadget->gY + gadget->gH, panel->gH) << made.parent << "/" << made.name;
        // Gadgets of other kinds are skipped, since the cast gives null for them.
        if (const auto button = std::dynamic_pointer_cast<vex_TButton>(gadget)) {
            EXPECT_NE(button->gButtonImage, nullptr) << made.parent << "/" << made.name;
        }
    }
    // The five links of the start screen are five buttons, right to left.
    for (size_t link = 1; link < 5; ++link)
        EXPECT_LT(gh_copyrightpanel_btn_update[link]->gX, gh_copyrightpanel_btn_update[link - 1]->gX);
    // Pictures the screens swap in or draw in tables.
    for (const char* file : {"ControlPlayer.png", "ClubContractSmall.png", "Skip.png", "LogoKRV2010_Large.png",
                             "AchievementNo.png", "AchievementYes.png", "tbl_Inj.png", "tbl_Red.png", "tbl_Yel.png",
                             "tbl_Int.png", "tbl_Star.png"})
        EXPECT_NE(LoadMyImage(std::string("Skin/Graphics/Buttons/") + file), nullptr) << file;
    for (const char* file : {"Media/Interface/ColourPick.png", "Media/Club/CompShine.png", "Media/Player/PersonIm.jpg",
                             "Media/Player/BossIm.jpg", "Media/Stadiums/Small/StadiumIm.jpg"})
        EXPECT_NE(LoadMyImage(file), nullptr) << file;
    const TImagePtr picker = LoadMyImage("Media/Interface/ColourPick.png");
    ASSERT_NE(picker, nullptr);
    // These are lower limits: a larger picture passes, a smaller one fails.
    EXPECT_GE(ImageWidth(picker), 112);
    EXPECT_GE(ImageHeight(picker), 98);
    // The file name is built from a text of the language file, so the NationId text and the
    // pictures in Media/Nations must be kept in step.
    EXPECT_TRUE(FileExists("Media/Nations/NationIm_" + GetLocaleText("NationId", "") + ".png"));
}

TEST_F(StartUpWiringTest, FixedListsTextsAndRangesAreFilled)
{
    // Each check names an item by its index, so it also guards the order of the list: an entry put
    // in before Organisation would move it away from 26.
    EXPECT_EQ(gh_searchfilterpanel_cmb_filterattribute->GetText(26), "Organisation");
    EXPECT_EQ(gh_searchfilterpanel_cmb_filterage->GetText(0), "Any Age");
    EXPECT_EQ(gh_searchfilterpanel_cmb_filterage->GetText(5), "30+");
    EXPECT_EQ(gh_searchfilterpanel_cmb_filterhigh->GetText(10), "100");
    // The index and the text are checked together, so both a changed default and a reordered list
    // are noticed.
    EXPECT_EQ(gh_leaderboardpanel_cmb_sortby->SelectedItem(), 15);
    EXPECT_EQ(gh_leaderboardpanel_cmb_sortby->SelectedText(), "World Status");
    EXPECT_EQ(gh_optionpanelinterface_cmb_resetcolours->SelectedItem(), 0);
    EXPECT_EQ(gh_optionpanelinterface_cmb_alpha->GetText(1), "75%");
    // Compared with the live list instead of a fixed text, so the test still holds if another
    // currency comes first.
    EXPECT_EQ(gh_optionpanelgeneral_cmb_currency->GetText(0), gCurrencyList.front().m_sName);
    EXPECT_EQ(gh_relations_media_cmb_action->GetText(1), "Criticise");
    EXPECT_EQ(gh_trainingsetup_btn_penalty2->gLabel->GetText(), "Penalty 2");
    EXPECT_EQ(gh_tournamentsfixtures_btnfixend->gLabel->GetText(), ">>");
    EXPECT_EQ(gh_matchoptionscampanel_lbl_camposition->GetText(), "Camera Position (F2)");
    EXPECT_EQ(gh_matchreplaycampanel_sld_replaycamdirection->gEndVal, 360);
    // Hidden at start-up until their screens ask for them.
    const std::vector<vex_TGadgetPtr> hiddenAtStart = {
        gh_homenews_btn_news_stable,      gh_navpanel_btn_cancel,           gh_trainingchallenge,
        gh_matchinfo_tbl_playerstats,     gh_newplayerpanel3_cmb_hairstyle, gh_personprofile_btn_personprofclub,
        gh_tacticspanel_btn_tacsave};
    for (const vex_TGadgetPtr& hidden : hiddenAtStart)
        EXPECT_EQ(hidden->gHidden, 1) << hidden->gName;
    EXPECT_EQ(gh_navpanel_btn_leaderboard->gX, 430);
    // Measured from the panel's right edge, so the expected place moves with the panel's width,
    // unlike the fixed 430 above.
    EXPECT_EQ(gh_tacticspanel_btn_teamcontrol->gX, gh_tacticspanel->gW - 42);
}

// Checks the gadget and its children against their parent's rectangle.
void ExpectInside(const vex_TGadgetPtr& parent, const std::string& path)
{
    // Each child is measured against its direct parent, not against the panel. A gadget without
    // children ends the recursion.
    for (const vex_TGadgetPtr& child : parent->gChildren) {
        const std::string name = path + "/" + child->gName;
        EXPECT_GE(child->gX, 0) << name;
        EXPECT_GE(child->gY, 0) << name;
        EXPECT_LE(child->gX + child->gW, parent->gW) << name;
        EXPECT_LE(child->gY + child->gH, parent->gH) << name;
        // Passes on the longer path, so a failure deep down names the whole chain from the panel
        // to the gadget.
        ExpectInside(child, name);
    }
}

TEST_F(StartUpWiringTest, EveryPanelFitsTheDesignAreaAndHoldsItsGadgets)
{
    // Not fatal: with a wrong count the loop still checks the panels there are. A panel added to
    // the skin must be counted here.
    EXPECT_EQ(vex_GUI::Panels().size(), 106u);
    for (const vex_TPanelPtr& panel : vex_GUI::Panels()) {
        EXPECT_GE(panel->gX, 0) << panel->gName;
        EXPECT_GE(panel->gY, 0) << panel->gName;
        EXPECT_LE(panel->gX + panel->gW, 800) << panel->gName;
        EXPECT_LE(panel->gY + panel->gH, 600) << panel->gName;
        // Only the panel itself is held against the design area; everything below it is held
        // against its parent, and so lies inside the area as well.
        ExpectInside(panel, panel->gName);
    }
}

TEST_F(StartUpWiringTest, EveryScreenIsRegisteredAndListsOnlyRegisteredPanels)
{
    // Compared as a set, so the order of loading does not matter, while a screen too many fails
    // just like one too few.
    const std::set<std::string> expected = {
        "startscreen", "settingsscreen", "loadingscreen", "homescreen", "clubscreen", "personscreen",
        "tournamentscreen", "fixturescreen", "searchscreen", "optionscreen", "financescreen", "relationscreen",
        "trainingscreen", "awardscreen", "leaderboardscreen", "contractscreen", "incidentscreen", "newspaperscreen",
        "casinoscreen", "blackjackscreen", "roulettescreen", "slotmachinescreen", "stablescreen", "matchscreen",
        "matchreplayscreen", "matchoptionsscreen", "newplayerscreen1", "newplayerscreen2", "newplayerscreen3",
        "newplayerscreen4", "newplayerscreen5", "newplayerscreen6", "newplayerscreen7", "kitscreen"};
    std::set<std::string> registered;
    for (const vex_TScreenPtr& screen : vex_GUI::Screens()) registered.insert(screen->gName);
    EXPECT_EQ(registered, expected);
    // Works on the raw text, so it finds a panel only where name is the first attribute, after one
    // space and in double quotes.
    const std::regex panelName("<panel name=\"([^\"]+)\"");
    for (const std::string& file : XmlFiles("Skin/Screens")) {
        const std::vector<std::string> panels = Matches(ReadWhole(file), panelName);
        // Catches a screen file that is unreadable or written in another form, which would
        // otherwise pass with nothing to check.
        EXPECT_FALSE(panels.empty()) << file;
        for (const std::string& panel : panels) EXPECT_NE(GetGuiPanel(panel), nullptr) << file << ": " << panel;
    }
    // The menu bar is on every career screen.
    for (const vex_TScreenPtr& screen : vex_GUI::Screens()) {
        // Only screens of the career family are held to this, and the loading screen is excused.
        if (screen->gFamily != "career" || screen->gName == "loadingscreen") continue;
        for (const char* bar : {"titlepanel", "datepanel"}) {
            bool listed = false;
            // A plain comparison that respects letter case, unlike the lookup by path, so the
            // panels must carry these names in lower case.
            for (const vex_TPanelPtr& panel : screen->gPanels) listed = listed || panel->gName == bar;
            EXPECT_TRUE(listed) << screen->gName << " lacks " << bar;
        }
    }
}

// Builds the text keys for the key names: 55 are written out, then come 20 for the digits, 26
// letters and 12 function keys, 113 in all.
std::vector<std::string> KeyNameKeys()
{
    std::vector<std::string> keys = {"key_LeftMouseButton", "key_RightMouseButton", "key_MiddleMouseButton",
                                     "key_Backspace", "key_Tab", "key_Clear", "key_Enter", "key_Shift",
                                     "key_Control", "key_Alt", "key_Pause", "key_CapsLock", "key_Escape", "key_Space",
                                     "key_PageUp", "key_PageDown", "key_End", "key_Home", "key_CursorLeft",
                                     "key_CursorUp", "key_CursorRight", "key_CursorDown", "key_Select", "key_Print",
                                     "key_Execute", "key_Screen", "key_Insert", "key_Delete", "key_Help",
                                     "key_SyskeyLeft", "key_SyskeyRight", "key_Numpad*", "key_Numpad+",
                                     "key_Numpad/", "key_Numpad-", "key_Numpad.", "key_NumLock", "key_ScrollLock",
                                     "key_ShiftLeft", "key_ShiftRight", "key_ControlLeft", "key_ControlRight",
                                     "key_AltKeyLeft", "key_AltKeyRight", "key_Tilde", "key_Minus", "key_Equals",
                                     "key_BracketOpen", "key_BracketClose", "key_Backslash", "key_Semi-Colon",
                                     "key_Quote", "key_Comma", "key_Period", "key_Slash"};
    for (int digit = 0; digit < 10; ++digit) {
        // Each digit has two names, one for the main row and one for the number pad, such as key_7
        // and key_Numpad7.
        keys.push_back("key_" + std::to_string(digit));
        keys.push_back("key_Numpad" + std::to_string(digit));
    }
    // The prefix is made a std::string first, because adding a char to a bare literal would move
    // the pointer instead of joining the text.
    for (char letter = 'A'; letter <= 'Z'; ++letter) keys.push_back(std::string("key_") + letter);
    for (int f = 1; f <= 12; ++f) keys.push_back("key_F" + std::to_string(f));
    return keys;
}

TEST_F(StartUpWiringTest, EveryTextTheScreensShowHasItsEnglish)
{
    // A set, because the same text turns up in several panels and again in the lists below; each
    // key is then checked once.
    std::set<std::string> keys;
    // The choice of attribute is a non-capturing group, so that group 1, which Matches returns, is
    // the key itself. Empty attributes do not match.
    const std::regex text("(?:text|heading)=\"([^\"]+)\"");
    for (const std::string& file : XmlFiles("Skin/Panels"))
        for (const std::string& key : Matches(ReadWhole(file), text)) keys.insert(key);
    // A rough lower limit that fails if the pattern stops matching or the panels are not found,
    // where an empty set would pass unnoticed.
    EXPECT_GT(keys.size(), 200u);

    const std::vector<std::string> keyNames = KeyNameKeys();
    EXPECT_EQ(keyNames.size(), 113u);  // code 111 shares "key_Numpad/" with 108: 114 codes
    keys.insert(keyNames.begin(), keyNames.end());

    const std::vector<std::string> yesNo = {
        "CMESSAGE_QUIT", "CMESSAGE_DELETE", "CMESSAGE_QUITMATCH", "CMESSAGE_CANCELCHANGES", "CMESSAGE_REPLAYMATCH",
        "CMESSAGE_OVERWRITEFILE", "CMESSAGE_SHOP_SELLCHECK", "CMESSAGE_SHOP_PURCHASECHECK", "CMESSAGE_TEAMCOUNT",
        "CMESSAGE_ENDRELATIONSHIPCHECK", "CMESSAGE_BUYSTABLE", "CMESSAGE_SELLHORSE", "CMESSAGE_BUYHORSE",
        "CMESSAGE_TREATHORSE", "CMESSAGE_DRUGS_BUY", "CMESSAGE_DRUGS_REHAB", "CMESSAGE_ALCOHOL_BUY",
        "CMESSAGE_NRG_BUY", "CMESSAGE_TRANSFERLISTED_COME_OFF", "CMESSAGE_TRANSFERLISTED_GO_ON",
        "CMESSAGE_LOANLISTED_COME_OFF", "CMESSAGE_LOANLISTED_GO_ON", "CMESSAGE_LOAN_CANCEL", "CMESSAGE_RENEWCONTRACT",
        "CMESSAGE_SKIP", "CMESSAGE_DELETENEWS_ALL", "CMESSAGE_DELETENEWS_PERSONAL", "CMESSAGE_DELETENEWS_TRANSFERS",
        "CMESSAGE_DELETENEWS_ABILITIES", "CMESSAGE_DELETENEWS_FIXTURES", "CMESSAGE_DELETENEWS_STABLE",
        "CMESSAGE_SELLSHIRT", "CMESSAGE_SIMALLCLUBS", "CMESSAGE_SUBMEOFF", "CMESSAGE_SKILLPOINTS",
        "CMESSAGE_INTERNATIONALCLASH", "CMESSAGE_ASKBOSSFORAREST", "CMESSAGE_VERSIONUPDATE",
        "CMESSAGE_PREMATCH_NOTSELECTED"};
    // The count guards the list as typed: a comma left out would join two neighbouring literals
    // into one key and give 38.
    EXPECT_EQ(yesNo.size(), 39u);
    const std::vector<std::string> okOnly = {
        "CMESSAGE_BABIESTOOSOON1", "CMESSAGE_BABIESTOOSOON2", "CMESSAGE_BABY_REFUSAL", "CMESSAGE_BOOTCOLOUR",
        "CMESSAGE_CANNOTREJECTLEAGUE", "CMESSAGE_CANNOTSUB", "CMESSAGE_CHOOSESHIRT", "CMESSAGE_CONFIDENCEMAX",
        "CMESSAGE_CONTRACTOFFER", "CMESSAGE_DESIREDCLUB_MISTAKE", "CMESSAGE_DESIREDCLUB_SET",
        "CMESSAGE_DESIREDCLUB_UNSET", "CMESSAGE_ENDMARRIAGE", "CMESSAGE_ENDRELATIONSHIP", "CMESSAGE_ENERGYLOW",
        "CMESSAGE_GYMINCREASE_ACCELERATION", "CMESSAGE_GYMINCREASE_PACE", "CMESSAGE_GYMINCREASE_STAMINA",
        "CMESSAGE_GYMINCREASE_STRENGTH", "CMESSAGE_HAIRCOLOUR", "CMESSAGE_HORSENOTSICK", "CMESSAGE_HORSETIRED",
        "CMESSAGE_INTERNETCONNECTION", "CMESSAGE_LEADERBOARDCHECKSUM", "CMESSAGE_LEADERBOARDNOTSUBMITTED",
        "CMESSAGE_LOANOFFER", "CMESSAGE_MARRIAGE", "CMESSAGE_MARRIAGE_BACKFIRE", "CMESSAGE_MARRIAGE_REFUSAL",
        "CMESSAGE_MEDIALOW", "CMESSAGE_NEWPLAYER_SETUP", "CMESSAGE_NOFREETIME", "CMESSAGE_NOFUNDS",
        "CMESSAGE_NOGYMEQUIPMENT", "CMESSAGE_NOHELP", "CMESSAGE_NOTRAININGWHENINJURED", "CMESSAGE_NRGINCREASE",
        "CMESSAGE_ONASSUB", "CMESSAGE_PLAYERBANNED", "CMESSAGE_PLAYERINJURED", "CMESSAGE_PRAISETOOMUCH",
        "CMESSAGE_PREMATCH_BANNED", "CMESSAGE_PREMATCH_BOSSRELATIONSHIP", "CMESSAGE_PREMATCH_CONFIDENCE",
        "CMESSAGE_PREMATCH_DRUNK", "CMESSAGE_PREMATCH_ONBENCH", "CMESSAGE_RELATIONEND_BOSS",
        "CMESSAGE_RELATIONEND_GIRLFRIEND", "CMESSAGE_RELATIONEND_GIRLFRIENDWITHCHILDREN",
        "CMESSAGE_RELATIONEND_SPONSORS", "CMESSAGE_RENEWCONTRACT_MISTAKE", "CMESSAGE_RENEWCONTRACT_NOTOK",
        "CMESSAGE_RENEWCONTRACT_OK", "CMESSAGE_SAVEFAILED", "CMESSAGE_SELECTHORSE", "CMESSAGE_SHOP_NOTOWNED",
        "CMESSAGE_SOLDSHIRT", "CMESSAGE_SPENDTOOMUCHTIME", "CMESSAGE_STABLE_MAXSIZE", "CMESSAGE_STABLE_NORACES",
        "CMESSAGE_STABLE_NOROOM", "CMESSAGE_TACTICS_SAVED", "CMESSAGE_TRAINING_ABILITIESINCREASED",
        "CMESSAGE_TRAINING_AGILITY", "CMESSAGE_TRAINING_BRAVERY", "CMESSAGE_TRAINING_DISTRIBUTION",
        "CMESSAGE_TRAINING_DRIBBLING", "CMESSAGE_TRAINING_HANDLING", "CMESSAGE_TRAINING_HEADING",
        "CMESSAGE_TRAINING_ORGANISATION", "CMESSAGE_TRAINING_PASSING", "CMESSAGE_TRAINING_REFLEXES",
        "CMESSAGE_TRAINING_SETPIECE", "CMESSAGE_TRAINING_SHOOTING", "CMESSAGE_TRAINING_TACKLING",
        "CMESSAGE_TRANSFERLISTED_ON_NOTOK", "CMESSAGE_TRANSFERLISTED_ON_OK", "CMESSAGE_VERSIONOK",
        "CMESSAGE_YOUREON_DEFENCE", "CMESSAGE_YOUREON_FORWARD", "CMESSAGE_YOUREON_KEEPER", "CMESSAGE_YOUREON_MIDFIELD",
        "CMESSAGE_YOUTHCONTRACT"};
    // The count must be changed along with the list. It is taken before the set merges equal keys,
    // so an entry listed twice shows up here.
    EXPECT_EQ(okOnly.size(), 83u);
    std::vector<std::string> tips = {"CMESSAGETIP_INITIALCONTRACT"};
    // The tips are put together from parts: 1 for the first contract, 7 for the new player steps,
    // 8 for low relations and 19 for the screens make the 35 expected below.
    for (int step = 1; step <= 7; ++step) tips.push_back("CMESSAGETIP_NEWPLAYER" + std::to_string(step));
    for (const char* party : {"BOSS", "FANS", "TEAM", "SPONSORS", "MEDIA", "FAMILY", "FRIENDS", "GIRLFRIEND"})
        tips.push_back(std::string("CMESSAGETIP_RELATIONLOW_") + party);
    for (const char* screen : {"CONTRACT", "STABLE", "CASINO", "FINANCES", "RELATIONS", "TRAINING", "CLUB",
                               "TOURNAMENTS", "HOME", "PLAYER", "SEARCH", "OPTIONS", "INCIDENT", "FIXTURES", "MATCH",
                               "MATCHOPTIONS", "NEWSPAPER", "CLUBFIXTURES", "ACHIEVEMENTS"})
        tips.push_back(std::string("CMESSAGETIP_") + screen);
    EXPECT_EQ(tips.size(), 35u);
    // Goes through pointers to the three lists, so none of them is copied just to be inserted.
    for (const std::vector<std::string>* list : std::vector<const std::vector<std::string>*>{&yesNo, &okOnly, &tips})
        keys.insert(list->begin(), list->end());
    for (const char* key :
         {"CMESSAGE_MAKEBABIES_BOY", "CMESSAGE_MAKEBABIES_GIRL", "CMESSAGE_SHOP_PURCHASED", "CMESSAGE_SHOP_SOLD",
          // tooltips
          "Exit Game", "Music", "Check For Update", "Forum", "Goal Of The Month", "Home", "Competitions",
          "Player Profile", "Club Profile", "Casino", "Training", "Finances", "Relationships", "Continue", "Mail",
          "Contract", "Newspaper", "Awards", "Online Leaderboard", "Delete All", "Roulette", "Black Jack",
          "Slot Machine", "Horse Racing", "Race", "Search", "Options", "Help", "Quit Game", "Confirm", "Play", "Cancel",
          "Quit Match", "Skip Action", "Match Options", "Instant Replay", "Controls", "Control Mode",
          "Request Substitution", "Club Fixtures", "Stadium", "Passing", "Heading", "Shooting", "Set Pieces",
          "Tackling", "Dribbling",
          // fixed lists and texts of the wiring
          "All Positions", "Goalkeepers", "Defenders", "Midfielders", "Attackers", "All Sides", "Left", "Center",
          "Right", "Forever Blue", "Hell Fire", "Silver Surfer", "Green Green Grass", "Steel Orange", "My Club",
          "Random Club", "Panels", "Buttons", "Text", "Background", "difficulty_Easy", "difficulty_Normal",
          "difficulty_Hard", "Form", "Skills", "PhyTacTec", "Mental", "Health", "GoalKeeping", "Any Age", "Crossing",
          "Weak Foot", "Flair", "Control", "Pace", "Acceleration", "Strength", "Stamina", "Positioning", "Vision",
          "Potential", "Consistency", "Aggression", "Determination", "Bravery", "Handling", "Distribution", "Agility",
          "Aerial", "Reflexes", "Organisation", "Reset", "Win", "Place", "Praise", "Criticize", "Goal Keeper",
          "Defender", "Midfielder", "Forward", "Name", "Club", "Age", "tla_Appearances", "Goals", "tla_Hattricks",
          "Tackles", "Passes", "Assists", "tla_ManOfTheMatch", "Red Cards", "Yellow Cards", "Rating", "Value",
          "Assets", "World Status", "Free Kick", "Corner", "Penalty", "Camera Position",
          // the settings window, start-up, boxes and pickers
          "Window", "Full Screen", "Low", "High", "JOYFOUND", "JOYNOTFOUND", "NationId", "F", "AM", "M", "DM", "D",
          "sla_Left", "sla_Center", "sla_Right", "URL_OnlineHelp", "PAUSED", "Please Wait", "Select", "News",
          "Free Time", "Energy", "Yes", "No", "Ok", "Tips Off", "Please choose a squad number",
          "Please choose a player to control", "Choose a player to swap shirts with",
          "You have achieved a second playing position", "Control Team", "None", "GK", "SW"})
        keys.insert(key);
    for (const std::string& key : keys) {
        const std::string english = GetLocaleText(key, "");
        EXPECT_FALSE(english.empty()) << key;
        // Searching backwards from position 0 tests the first character only. A text such as
        // "@Home" gives 0 and fails, while an @ further on is allowed.
        EXPECT_NE(english.rfind('@', 0), 0u) << key << " has no English";
    }
}

// A suite of its own, on the same wiring: clearing empties the handles the other tests read.
class StartUpWiringClearTest : public StartUpWiringTest {};

TEST_F(StartUpWiringClearTest, ClearingEmptiesEveryHandleLookedUpOrMade)
{
    // Counted before clearing, so the nulls found afterwards are known to come from
    // ClearGadgetHandles and not from handles that were never filled.
    int filled = 0;
    for (const TGadgetLookUp& lookUp : GadgetLookUps()) filled += lookUp.Handle() != nullptr;
    for (const TMadeGadget& made : MadeGadgets()) filled += made.Handle() != nullptr;
    EXPECT_EQ(filled, 580 + 82);
    // Leaves the handles empty for the rest of this suite, so a test that reads them cannot be
    // added after this one.
    ClearGadgetHandles();
    for (const TGadgetLookUp& lookUp : GadgetLookUps()) EXPECT_EQ(lookUp.Handle(), nullptr) << lookUp.path;
    for (const TMadeGadget& made : MadeGadgets())
        EXPECT_EQ(made.Handle(), nullptr) << made.parent << "/" << made.name;
    // The last of the five link buttons, which shows that clearing reaches to the end of the
    // array.
    EXPECT_EQ(gh_copyrightpanel_btn_update[4], nullptr);
}

// A skin of two panels, one named in other letter case and one whose combo box is a button: the wiring
// runs through every stage without the rest, leaving null handles where the gadgets are missing or of
// another kind.
TEST(StartUpWiringOnAPartSkin, MissingAndMiskindedGadgetsLeaveNullHandles)
{
    SetGraphicsDriver(GRAPHICS_NULL);
    ASSERT_TRUE(Graphics(800, 600, false));
    // There is no fixture here, so the test itself drops what earlier suites may have loaded and,
    // at its end, what it loaded itself.
    ResetGuiKit();
    ResetGuiLayouts();
    InitGuiLayoutModule();
    // Called directly because this test does not load the game skin. It comes before the layout is
    // read, since the gadgets are made from the element names.
    RegisterGadgetTypes();
    TTempFolder folder;
    const std::string layout = folder / "panels.xml";
    // The cases are set up here: cmb_comp is a button despite its name, matchinfo has one button
    // of the several looked up, and other panels such as homenews are absent.
    ASSERT_TRUE(WriteFileBytes(layout, R"(<panels>
  <panel name="FixturesPanel" x="0" y="0" w="400" h="300">
    <button name="cmb_comp" x="5" y="5" w="100" h="20"/>
    <label name="date" x="5" y="30" w="100" h="20"/>
  </panel>
  <panel name="matchinfo" x="0" y="0" w="360" h="210">
    <button name="btn_viewstats" x="5" y="5" w="90" h="22"/>
  </panel>
</panels>)"));
    LoadGuiPanelFile(layout);
    // Starts from empty handles, so that a null found below is the outcome of this wiring and a
    // filled one is not left over.
    ClearGadgetHandles();
    // The wiring's pictures and 3D templates come from the program folder.
    const std::string oldDir = CurrentDir();
    ASSERT_TRUE(ChangeDir(SourcePath("game")));
    SetUpStartUpWiring();
    // The folder is put back before the checks, because a failed ASSERT leaves the test at once
    // and later tests would start in the wrong folder.
    ChangeDir(oldDir);

    // A gadget of that name exists, but it is a button and the handle is for a combo box, so it
    // stays null.
    EXPECT_EQ(gh_fixturespanel_cmb_comp, nullptr);
    ASSERT_NE(gh_fixturespanel_date, nullptr);
    EXPECT_EQ(gh_fixturespanel_date->gName, "date");
    EXPECT_NE(gh_matchinfo_btn_viewstats, nullptr);
    // The panel is there but this button is not, while in the next line the whole panel is
    // missing. Both must end as null without stopping the wiring.
    EXPECT_EQ(gh_matchinfo_btn_swapshirt, nullptr);
    EXPECT_EQ(gh_homenews, nullptr);
    // The sub-off button is still made on the panel there is, at its far edge.
    ASSERT_NE(gh_matchinfo_btn_match_suboff, nullptr);
    // The place follows the width of the panel: 360 - 26 puts the button at x 334 here.
    EXPECT_EQ(gh_matchinfo_btn_match_suboff->gX, 360 - 26);
    ClearGadgetHandles();
    ResetGuiKit();
    ResetGuiLayouts();
}

} // namespace
