// Message boxes and pickers: the modal box of a language key with its $file, $item and $amount
// placeholders filled (base/MessageBox.h declares the call, this box implements it), and the pickers that
// offer a choice list on a second box (squad number, player to control, shirt swap, second position). Each
// runs its own loop that keeps the frames coming.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TClub;

// 1 from the start of a box or picker until it closes, else 0.
extern int gMessageBoxOpen;

// 2 for a Yes/No key, 3 for a tip (Ok / "Tips Off"), 1 for a key with Ok alone.
int MessageBoxKind(const std::string& key);

// A preset answer for runs without a player: every box answers answer at once and every picker takes its
// item pickerItem (a picker whose item is missing or not allowed answers as a closed window does). A
// negative answer removes the preset: the boxes run their loops again. Boxes with no window open answer 0.
void SetMessageBoxAnswer(int answer, int pickerItem = -1);
// The key of the last box shown or answered by the preset ("" after ForgetLastMessageKey).
const std::string& LastMessageKey();
void ForgetLastMessageKey();

// The picker shared by the pickers below: prompt (a language key), the items (text and datum) and the
// rule whether OK may confirm the item selected (-1 none). The selected index once OK confirmed it, -1 when
// the window closed (or no window is open).
struct TPickerItem {
    std::string text;
    int data = 0;
};
int RunPicker(const std::string& prompt, const std::vector<TPickerItem>& items,
              const std::function<bool(int)>& allowed);

// The person id of the player the user picks to control in a match, 0 for the whole team.
int ChooseControlPlayer(const TClub& club);
// The user picks an opponent of the match (club1 unless the user belongs to it, else club2) who appeared in
// it and records his shirt.
void ChooseShirtSwap(const std::shared_ptr<TClub>& club1, const std::shared_ptr<TClub>& club2);
