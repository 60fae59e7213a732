// Message boxes and pickers: modal loops over the frame renderer, answered by button, Enter or Escape.
#include "base/MessageBox.h"
#include "shell/MessageBox.h"

#include <cstdint>
#include <optional>

#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/Currency.h"
#include "data/Club.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageTokens.h"
#include "shell/ScreenMessage.h"

// Shows message boxes and pickers as blocking calls: each opens a dimmed cover and its box, then
// keeps rendering frames and reading events until there is an answer. ShowMessage and RunPicker
// first look for a preset answer, which lets them return without a window, and share OpenCover,
// ModalPass and CloseBox. The Choose functions build a list of rows, pass it to RunPicker and act
// on the row index that comes back. gMessageBoxOpen is 1 between OpenCover and CloseBox, so each
// opening needs its closing.
int gMessageBoxOpen = 0;

namespace {

// While set, messages and pickers are answered at once. It is not used up by an answer and holds
// until SetMessageBoxAnswer gets a negative value.
std::optional<int> gPresetAnswer;
int gPresetPickerItem = -1;
std::function<void()> gModalPassHook;
// Holds the key as the caller passed it, recorded even when no window is shown.
std::string gLastMessageKey;

// A message gets Yes and No only if its exact key stands here; a new question left out would show
// a single Ok button.
const char* const kYesNoKeys[] = {
    "CMESSAGE_QUIT", "CMESSAGE_DELETE", "CMESSAGE_QUITMATCH", "CMESSAGE_CANCELCHANGES", "CMESSAGE_REPLAYMATCH",
    "CMESSAGE_OVERWRITEFILE", "CMESSAGE_SHOP_SELLCHECK", "CMESSAGE_SHOP_PURCHASECHECK", "CMESSAGE_TEAMCOUNT",
    "CMESSAGE_ENDRELATIONSHIPCHECK", "CMESSAGE_BUYSTABLE", "CMESSAGE_SELLHORSE", "CMESSAGE_BUYHORSE",
    "CMESSAGE_TREATHORSE", "CMESSAGE_DRUGS_BUY", "CMESSAGE_DRUGS_REHAB", "CMESSAGE_ALCOHOL_BUY", "CMESSAGE_NRG_BUY",
    "CMESSAGE_TRANSFERLISTED_COME_OFF", "CMESSAGE_TRANSFERLISTED_GO_ON", "CMESSAGE_LOANLISTED_COME_OFF",
    "CMESSAGE_LOANLISTED_GO_ON", "CMESSAGE_LOAN_CANCEL", "CMESSAGE_RENEWCONTRACT", "CMESSAGE_SKIP",
    "CMESSAGE_DELETENEWS_ALL", "CMESSAGE_DELETENEWS_PERSONAL", "CMESSAGE_DELETENEWS_TRANSFERS",
    "CMESSAGE_DELETENEWS_ABILITIES", "CMESSAGE_DELETENEWS_FIXTURES", "CMESSAGE_DELETENEWS_STABLE",
    "CMESSAGE_SELLSHIRT", "CMESSAGE_SIMALLCLUBS", "CMESSAGE_SUBMEOFF", "CMESSAGE_SKILLPOINTS",
    "CMESSAGE_INTERNATIONALCLASH", "CMESSAGE_ASKBOSSFORAREST", "CMESSAGE_VERSIONUPDATE",
    "CMESSAGE_PREMATCH_NOTSELECTED"};

template <class T> std::shared_ptr<T> Find(const std::string& path)
{
    return std::dynamic_pointer_cast<T>(GetGadgetByPath(path));
}

// The search goes on behind the inserted text, so a replacement that contains the token, such as
// "$item2" for "$item", does not loop for ever. The searched text must not be empty.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Click (0) and open (1) sounds, only while the interface channel is silent.
void PlayBoxSound(int sound)
{
    if (ChannelPlaying(gInterfaceChannel)) return;
    const auto& clip = gInterfaceSounds[size_t(sound == 0 ? SOUND_CLICK : SOUND_OPEN)];
    if (clip && gInterfaceChannel) PlaySound(clip, gInterfaceChannel);
}

// Unlike PlayBoxSound this does not wait for the channel to be silent.
void PlayOnChannel(int sound, const std::shared_ptr<TChannel>& channel)
{
    const auto& clip = gInterfaceSounds[size_t(sound)];
    if (clip && channel) PlaySound(clip, channel);
}

void DropGuiEvents()
{
    while (PollGuiEvent() != 0) {
    }
}

// The dimmed cover over the whole window, and the box centred on it.
void OpenCover(const vex_TPanelPtr& box)
{
    gMessageBoxOpen = 1;
    if (auto cover = gh_pan_messageboxback) {
        cover->SetAlpha(0.5f);
        // 20 larger than the window and placed at -10, so the cover reaches 10 pixels past each
        // edge.
        cover->SetDimensions(gScreenWidth + 20, gScreenHeight + 20);
        cover->PositionGadget(-10, -10);
    }
    if (box) {
        box->SetAlpha(1.0f);
        // Half the window less half the box: a box 400 wide in a window of 1024 sits at 512 - 200
        // = 312.
        box->PositionGadget(int(gScreenWidth / 2 - box->gW / 2), int(gScreenHeight / 2 - box->gH / 2));
    }
}

// One pass of a modal loop: a frame, the window polled, the test's hook. False on a close request.
bool ModalPass()
{
    RenderFrame(1);
    PollSystem();
    RunModalPassHook();
    if (AppTerminate()) {
        // Clearing gRunning passes the close request on beyond the box, which itself only sees
        // false and ends its loop.
        gRunning = 0;
        return false;
    }
    return true;
}

// Leftover events, keys and clicks are dropped, so the input that answered the box does not also
// act on the screen beneath it.
void CloseBox(const char* box)
{
    CloseGuiPopUp(box);
    CloseGuiPopUp("pan_messageboxback");
    DropGuiEvents();
    FlushKeys();
    FlushMouse();
    gMessageBoxOpen = 0;
}

} // namespace

// A negative answer brings the real windows back. With (1, 2) ShowMessage returns 1 and RunPicker
// returns row 2 if that row exists and is allowed. The picker item has no effect while no answer
// is set.
void SetMessageBoxAnswer(int answer, int pickerItem)
{
    if (answer < 0)
        gPresetAnswer.reset();
    else
        gPresetAnswer = answer;
    gPresetPickerItem = pickerItem;
}

void SetModalPassHook(std::function<void()> hook) { gModalPassHook = std::move(hook); }

const std::string& LastMessageKey() { return gLastMessageKey; }
void ForgetLastMessageKey() { gLastMessageKey.clear(); }

// The settings window calls this as well as ModalPass, so one hook reaches both kinds of loop.
void RunModalPassHook()
{
    if (gModalPassHook) gModalPassHook();
}

// Returns 2 for a Yes/No question, 3 for a tip with Ok and Tips Off, and 1 for a plain Ok message.
int MessageBoxKind(const std::string& key)
{
    for (const char* yesNo : kYesNoKeys)
        if (key == yesNo) return 2;
    // 11 is the length of "CMESSAGETIP", so any key that starts with it is a tip; a shorter key
    // simply does not match.
    if (key.compare(0, 11, "CMESSAGETIP") == 0) return 3;
    return 1;
}

// Returns 1 for the Yes or Ok button and for Enter, and 0 for the No or Tips Off button, Escape, a
// close request or when no window is open. A plain message can thus return 0 too, although it
// shows only Ok.
int ShowMessage(const std::string& requested, const std::string& file, const std::string& item, double amount)
{
    // For the log only: whole amounts lose their decimals, so 250.0 reads "250" while 2.5 reads
    // "2.500000".
    const std::string amountText =
        amount == double(int64_t(amount)) ? std::to_string(int64_t(amount)) : std::to_string(amount);
    WriteLog("ShowMessage:" + requested + " file:" + file + " item:" + item + " amount:" + amountText);
    gLastMessageKey = requested;
    // Answered without a window: nothing is shown, so no text is made (its tokens would draw random numbers).
    if (gPresetAnswer) return *gPresetAnswer;
    if (!GraphicsOpen()) return 0;

    // A key pressed before the box opened must not answer it.
    FlushKeys();
    TScreenMessage::Clear();
    std::string key = requested;
    if (key == "CMESSAGE_SHOP_PURCHASED" || key == "CMESSAGE_SHOP_SOLD") PlayOnChannel(SOUND_CASH, gGameSoundChannel);
    // The box shows one of two texts at random, while LastMessageKey still reports the key that
    // was asked for.
    if (key == "CMESSAGE_MAKEBABIES") key = Rand(1, 2) == 1 ? "CMESSAGE_MAKEBABIES_BOY" : "CMESSAGE_MAKEBABIES_GIRL";
    const int kind = MessageBoxKind(key);

    std::string text = GetLocaleText(key);
    // Done before the file and item names go in, so token-like text inside those names is not
    // expanded by this call.
    ReplaceMessageTokens(text, 0);
    ReplaceAll(text, "$file", file);
    ReplaceAll(text, "$item", item);
    if (text.find("$amount") != std::string::npos)
        ReplaceAll(text, "$amount", TCurrency::GetString(gCurrencyCode, float(amount)));
    WriteLog("Message: " + text);

    vex_TPanelPtr box = gh_pan_messageboxfore;
    std::shared_ptr<vex_TButton> yes = gh_pan_messageboxfore_btn_yes;
    std::shared_ptr<vex_TButton> no = gh_pan_messageboxfore_btn_no;
    std::shared_ptr<vex_TLabel> label = gh_pan_messageboxfore_lbl_description;
    OpenCover(box);
    // The gadgets are shared by all messages, and a plain one moves this button to the middle, so
    // its place is set again each time.
    if (yes) yes->PositionGadget(10, int(yes->gY));
    if (kind != 1) {
        if (yes) yes->SetText(GetLocaleText(kind == 3 ? "Ok" : "Yes"));
        if (no) no->SetText(GetLocaleText(kind == 3 ? "Tips Off" : "No"));
        if (yes) yes->Show();
        if (no) no->Show();
    } else {
        if (yes) {
            yes->SetText(GetLocaleText("Ok"));
            // Centres the only button: in a box 400 wide a button of 100 goes to 200 - 50 = 150.
            if (box) yes->PositionGadget(int(box->gW / 2 - yes->gW / 2), int(yes->gY));
            yes->Show();
        }
        if (no) no->Hide();
    }
    if (label) label->SetText(text);

    OpenGuiPopUp("pan_messageboxback");
    OpenGuiPopUp("pan_messageboxfore");
    PlayOnChannel(SOUND_NEWSPERSONAL, gInterfaceChannel);

    int answer = -1;
    // Within one pass the last input wins: Escape overrides Enter, and a button event from the
    // queue overrides both.
    while (answer != 0 && answer != 1) {
        if (!ModalPass()) {
            answer = 0;
            break;
        }
        if (KeyHit(KEY_ENTER)) answer = 1;
        if (KeyHit(KEY_ESCAPE)) answer = 0;
        while (PollGuiEvent() != 0) {
            const int id = GuiEventId();
            if (id == EVENT_GADGETOPEN || id == EVENT_GADGETCLOSE) PlayBoxSound(1);
            if (id != EVENT_GADGETSELECT) continue;
            PlayBoxSound(0);
            const vex_TGadgetPtr source = GuiEventSource();
            if (source && yes && source == yes) answer = 1;
            if (source && no && source == no) answer = 0;
        }
    }
    CloseBox("pan_messageboxfore");
    return answer;
}

// Returns the index of the chosen row, not its data value, or -1 when nothing was chosen. The
// allowed test is called with row indexes of items and decides which rows OK accepts. No key is
// read here, so only OK or a close request ends the loop.
int RunPicker(const std::string& prompt, const std::vector<TPickerItem>& items, const std::function<bool(int)>& allowed)
{
    if (gPresetAnswer) {
        const int chosen = gPresetPickerItem;
        // A preset row must pass the same allowed test as a clicked one; otherwise the picker
        // answers -1.
        const bool ok = chosen >= 0 && chosen < int(items.size()) && allowed(chosen);
        WriteLog("Picker: " + prompt + " answered " + (ok ? items[size_t(chosen)].text : std::string("nothing")));
        return ok ? chosen : -1;
    }
    if (!GraphicsOpen()) return -1;

    // The picker's gadgets are looked up on each call.
    auto box = GetGuiPanel("pan_squadnofore");
    auto ok = Find<vex_TButton>("pan_squadnofore/btn_ok");
    auto label = Find<vex_TLabel>("pan_squadnofore/lbl_description");
    auto list = Find<vex_TComboBox>("pan_squadnofore/cmb_num");
    OpenCover(box);
    // The alpha doubles as the enabled state: at 0.5 OK is ignored, at 1.0 it is accepted.
    // Changing it for looks alone would change what the button does.
    if (ok) ok->SetAlpha(0.5f);
    if (label) label->SetText(GetLocaleText(prompt));
    if (list) {
        list->ClearItems();
        for (const TPickerItem& entry : items) list->AddItem(entry.text, entry.data, {}, nullptr);
    }
    // Filling the list posts nothing the picker should act on.
    DropGuiEvents();
    OpenGuiPopUp("pan_messageboxback");
    OpenGuiPopUp("pan_squadnofore");
    PlayOnChannel(SOUND_NEWSPERSONAL, gInterfaceChannel);

    int chosen = -1;
    bool done = false;
    while (!done) {
        if (!ModalPass()) break;
        while (PollGuiEvent() != 0) {
            const int id = GuiEventId();
            if (id == EVENT_GADGETOPEN || id == EVENT_GADGETCLOSE) PlayBoxSound(1);
            if (id != EVENT_GADGETSELECT) continue;
            PlayBoxSound(0);
            const vex_TGadgetPtr source = GuiEventSource();
            if (!source) continue;
            if (ok && source == ok && ok->gAlpha == 1.0f) {
                chosen = list ? list->SelectedItem() : -1;
                done = true;
            } else if (list && source == list) {
                // Dimmed first, so moving from an allowed row to one that is not switches OK off
                // again.
                if (ok) ok->SetAlpha(0.5f);
                const int selected = list->SelectedItem();
                if (ok && selected >= 0 && allowed(selected)) ok->SetAlpha(1.0f);
            }
        }
    }
    CloseBox("pan_squadnofore");
    return chosen;
}

namespace {

// The localised short position of a formation place code (11 GK ... 18 S); "" for any other code.
std::string ShortPosition(int code)
{
    // Indexed by code - 11, so code 13 gives "D".
    static const char* const kCodes[] = {"GK", "SW", "D", "DM", "M", "AM", "F", "S"};
    if (code < 11 || code > 18) return "";
    return GetLocaleText(kCodes[code - 11]);
}

void AddSquadItems(const TClub& club, bool appearedOnly, std::vector<TPickerItem>& items)
{
    // Sorting works on a copy, which leaves the club's own squad order alone. The club must have a
    // squad list, as the pointer is not tested.
    TPersonList squad = *club.l_Squad;
    const int mode = gPersonSortMode;
    // The sort mode is a global, so it is set just for this sort and then put back for the other
    // users.
    gPersonSortMode = 10;
    SortPersonList(squad);
    gPersonSortMode = mode;
    for (const TPersonPtr& person : squad) {
        if (!person || (appearedOnly && person->m_MatchAppearance != 1)) continue;
        // Without a formation the code is 0, which gives an empty position in front of the name.
        const int code = club.m_Formation ? club.m_Formation->GetPosFromSelectionNo(person->m_SelectionNo) : 0;
        WriteLog("Pos:" + std::to_string(code));
        // Rows are added behind those already in items, so the caller's own first row keeps index
        // 0; the person's id travels as the row's data.
        items.push_back({ShortPosition(code) + " " + person->GetInitialDotLastName(), person->m_Id});
    }
}

} // namespace

int ChooseControlPlayer(const TClub& club)
{
    std::vector<TPickerItem> items{{GetLocaleText("Control Team"), 0}};
    AddSquadItems(club, false, items);
    const int chosen = RunPicker("Please choose a player to control", items, [](int) { return true; });
    // The first row carries 0, so choosing "Control Team" and closing the picker give the same
    // result.
    return chosen >= 0 ? items[size_t(chosen)].data : 0;
}

void ChooseShirtSwap(const std::shared_ptr<TClub>& club1, const std::shared_ptr<TClub>& club2)
{
    if (!club1 || !club2) return;
    // A national team is matched by the user's nationality, a club by gMyClubId.
    auto belongs = [](const TClub& club) {
        if (club.m_NationalTeam) return GetDbInt("nationality", "person", gMyPersonId) == club.m_Id;
        return gMyClubId == club.m_Id;
    };
    // If club1 is not the user's team it is taken as the opponent without looking at club2, so one
    // of the two has to be the user's.
    const TClub& opponent = belongs(*club1) ? *club2 : *club1;
    std::vector<TPickerItem> items{{GetLocaleText("None"), 0}};
    AddSquadItems(opponent, true, items);
    const int chosen = RunPicker("Choose a player to swap shirts with", items, [](int) { return true; });
    // Covers both -1 for a closed picker and row 0, "None".
    if (chosen <= 0) return;
    TPersonPtr person = SelectPerson(items[size_t(chosen)].data, 0, 0);
    if (!person) return;
    TAchievement::AddShirt(person->GetKnownName(), opponent.m_ShortName, person->m_Id);
    // Hidden once a shirt has been added, so the button does not offer a second swap.
    if (gh_matchinfo_btn_swapshirt) gh_matchinfo_btn_swapshirt->Hide();
}

void ChooseSecondPosition()
{
    WriteLog("SecondPosition");
    const int own = GetDbInt("position", "person", gMyPersonId);
    static const char* const kKeys[] = {"D", "DM", "M", "AM", "F"};
    std::vector<TPickerItem> items;
    // Position codes 3 to 7 pick texts 0 to 4, so 3 is "D" and 7 is "F"; the code itself is the
    // row's data and is what gets stored.
    for (int code = 3; code <= 7; ++code) items.push_back({GetLocaleText(kKeys[code - 3]), code});
    // The row of the player's present position can be selected, but OK stays dimmed for it.
    const int chosen = RunPicker("You have achieved a second playing position", items,
                                 [&](int index) { return items[size_t(index)].data != own; });
    if (chosen < 0 || items[size_t(chosen)].data == own) return;
    SetDbInt("person", "secondposition", items[size_t(chosen)].data, gMyPersonId);
}
