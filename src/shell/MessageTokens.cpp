// Message placeholders. The user's data is not filled in yet: the text keeps its placeholders and only the
// capitals are applied.
#include "shell/MessageTokens.h"

#include "data/Log.h"
#include "shell/TextHelpers.h"

void ReplaceMessageTokens(std::string& text, int capitals)
{
    WriteLog("ReplaceMessageTokens: not built, placeholders kept");
    if (capitals != 0) text = ToUpper(text);
}
