// The career's news feed: dated texts made from language keys with their placeholders filled, kept in
// table news, purged as they age and listed newest first.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DateTime.h"

enum {
    CNEWSTYPE_PERSONAL = 1,     // the user's own news
    CNEWSTYPE_TRANSFERS = 2,    // transfers and other clubs' affairs
    CNEWSTYPE_ABILITIES = 3,    // ability changes
    CNEWSTYPE_COMPETITIONS = 4, // competition news
    CNEWSTYPE_STABLE = 5,       // stable news
};

// One line of the news tables: the date as "DD MMM YY" and the text.
struct TNewsLine {
    int m_Id = 0;
    std::string m_Date;
    std::string m_Content;
};

class TNewsItem {
public:
    TDateTime dateItem;
    std::string sContent;

    // Creates table news afresh. Returns 0.
    static int SetUpNewsDatabase();
    // Stores a news item of the type from the key's text with its placeholders filled; an empty key takes
    // the text itself. With refresh the lists are rebuilt; a sound number plays that interface sound.
    // Returns 0.
    static int Create(int type, const std::string& key, int personId = 0, int clubId = 0, int oppClubId = 0,
                      int competitionId = 0, std::optional<TDateTime> date = std::nullopt, int amount = 0,
                      int number = 0, int horseId = 0, int sound = 0, float value = 0.0f,
                      const std::string& text = "", int refresh = 0);
    // Purges old news and lists view 2 (transfers), 3 (ability news) or, for any other value, the personal
    // view, newest first. Returns 0.
    static int ListNewsItems(int view);
};

// The lines of the last listing, in the order the home table shows them (in view 3 the training table
// shows the same lines), and beside them the news ids as texts, so a selected line finds its row.
extern std::vector<TNewsLine> gNewsLines;
extern std::vector<std::string> gNewsIdList;
