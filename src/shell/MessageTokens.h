// Message placeholders: the general $ placeholders of messages, news and newspaper texts filled with the
// user's data.
#pragma once
#include <string>

// Fills the user's placeholders of the text in place; with capitals not 0 the text ends in upper case.
void ReplaceMessageTokens(std::string& text, int capitals);
