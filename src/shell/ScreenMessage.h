// On-screen messages: timed texts drawn over every frame.
#pragma once
#include <string>

class TScreenMessage {
public:
    // Creates and adds a message shown for seconds at size (font), x and y (both 0: the centre), with its
    // alignment, shadow and drift direction.
    static int Create(const std::string& message, int seconds, int size, int x, int y, int xalign, int shadow,
                      int direction);
    // Updates and draws every live message; once per frame.
    static void UpdateAll();
    // Removes every message.
    static void Clear();
};
