// On-screen messages: timed texts that fade in, stay, fade out and may drift, drawn over every frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

class TScreenMessage {
public:
    int starttime = 0;    // gMillisecs when created
    std::string message;
    int duration = 0;     // milliseconds
    int size = 1;         // game font 1 to 3
    int x = 0;            // left edge after alignment
    float y = 0;          // top of the text
    float alpha = 1.0f;
    int xalign = 0;       // 0 centred on x, 1 right-aligned on it, other values left-aligned
    int shadow = 0;
    int direction = 0;    // -1 up, 1 down, -2 left, 2 right, other values none

    // Creates and adds a message shown for seconds at size (font), x and y (both 0: the centre), with its
    // alignment, shadow and drift direction. A text over 80 characters is split into lines below each other.
    static int Create(const std::string& message, int seconds, int size, int x, int y, int xalign, int shadow,
                      int direction);
    // Updates and draws every live message; once per frame.
    static void UpdateAll();
    // Drift and fade; 1 once the message's time is up.
    int Update();
    void Draw() const;
    // Removes every message.
    static void Clear();

    // The live messages, oldest first.
    static const std::vector<std::shared_ptr<TScreenMessage>>& Messages();
};
