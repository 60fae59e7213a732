/*
 * Shared routines for the screens: they empty the GUI queue, centre an 800 by 600 layout, cut
 * UTF-8 text and read a query's first column.
 */
#include "screens/ScreenHelpers.h"

#include <sqlite3.h>

#include <algorithm>

#include "base/ProgramValues.h"
#include "data/SQLiter.h"
#include "gui/GuiEvent.h"

void DrainGuiEvents()
{
    while (PollGuiEvent() != 0) {
    }
}

int ScreenOffsetX() { return (gScreenWidth - 800) / 2; }
int ScreenOffsetY() { return (gScreenHeight - 600) / 2; }

std::string LeftCharacters(const std::string& text, int n)
{
    size_t i = 0;
    int count = 0;
    while (i < text.size() && count < n) {
        // The lead byte tells the character's length, so a cut never splits one: 0xC3 starts a
        // character of 2 bytes.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (c >= 0xF0) length = 4;
        else if (c >= 0xE0) length = 3;
        else if (c >= 0xC0) length = 2;
        // A character broken off at the end must not push i past the text.
        i = std::min(text.size(), i + length);
        ++count;
    }
    return text.substr(0, i);
}

std::vector<int> QueryInts(const std::string& sql)
{
    std::vector<int> values;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) values.push_back(sqlite3_column_int(stmt, 0));
    gDB.FinalizeQuery(stmt);
    return values;
}
