// Message boxes: the modal box of a language key with its placeholders filled.
#include "shell/MessageBox.h"

#include "data/Log.h"

namespace {

int gMessageBoxAnswer = 0;

} // namespace

int ShowMessage(const std::string& key, const std::string& file, const std::string& item, int amount)
{
    WriteLog("ShowMessage:" + key + " file:" + file + " item:" + item + " amount:" + std::to_string(amount));
    return gMessageBoxAnswer;
}

void SetMessageBoxAnswer(int answer) { gMessageBoxAnswer = answer; }
