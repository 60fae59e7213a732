// One-time tips: each screen's tip is shown on the first visit; what was seen is kept in the save's
// messagetips table.
#pragma once
#include <string>

class TMessageTip {
public:
    // Recreates messagetips with every tip unseen. Returns 0.
    static int SetUpMessageTipDatabase();
    // Shows the tip of the tag unless it was seen or tips are off, and marks it seen. Returns 0.
    static int DoTip(const std::string& tag);
    // Every tip seen / unseen. Return 0.
    static int TipsOff();
    static int TipsOn();
};
