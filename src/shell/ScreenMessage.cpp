// On-screen messages: one shared list, oldest first, of at most eleven live messages.
#include "shell/ScreenMessage.h"

#include <algorithm>

#include "base/FrameClock.h"
#include "base/ScreenMessageCall.h"
#include "base/ProgramValues.h"
#include "platform/Draw2D.h"
#include "platform/Log.h"
#include "shell/Draw.h"

namespace {

// Keeps short-lived texts in one shared list and moves, fades and draws them until their time is
// over. Create measures and places a text, stamps it with gMillisecs and appends it; a long text
// becomes several entries. UpdateAll then advances and draws each entry and removes the finished
// ones. Times are in milliseconds, while Create takes seconds.
std::vector<std::shared_ptr<TScreenMessage>> gScreenMessages;

// Compared before the new entry goes in: a list of 11 loses its oldest entry, a list of 10 is left
// alone.
const size_t kMaxBeforeAdd = 10;
const size_t kSplitLength = 80;
const size_t kSplitFrom = 49;  // the 50th character

} // namespace

const std::vector<std::shared_ptr<TScreenMessage>>& TScreenMessage::Messages() { return gScreenMessages; }

int TScreenMessage::Create(const std::string& text, int seconds, int size, int x, int y, int xalign, int shadow,
                           int direction)
{
    WriteLog("ScreenMessage: " + text);
    if (gScreenMessages.size() > kMaxBeforeAdd) gScreenMessages.erase(gScreenMessages.begin());
    if (x == 0 && y == 0) {
        x = gScreenWidth / 2;
        y = gScreenHeight / 2;
    }
    std::string line = text;
    if (line.size() > kSplitLength) {
        SetFontByIndex(size);
        const int wholeHeight = TextHeight(line);
        // Lengths are in bytes. A text of 100 bytes with its first space or hyphen from index 49
        // on at index 55 keeps 56 bytes, break character included, and passes on 44.
        size_t cut = line.find_first_of(" -", kSplitFrom);
        std::string rest;
        if (cut != std::string::npos) {
            rest = line.substr(cut + 1);
            line = line.substr(0, cut + 1);
        }
        // The rest is placed one text height lower and may split again. It gets x before the
        // alignment below, so each part is aligned by its own width.
        Create(rest, seconds, size, x, y + wholeHeight, xalign, shadow, direction);
    }
    SetDrawState(0, 0, 0, 1.0f, ALPHABLEND, size);
    const int width = TextWidth(line);
    // With x 400 and a width of 100, xalign 0 starts the text at 350 (centred), 1 at 300 (right
    // edge on x), and other values at 400.
    if (xalign == 0) x -= width / 2;
    if (xalign == 1) x -= width;

    auto created = std::make_shared<TScreenMessage>();
    created->starttime = gMillisecs;
    created->message = line;
    created->duration = seconds * 1000;
    created->size = size;
    created->x = x;
    created->y = float(y - TextHeight(line) / 2);
    created->alpha = 1.0f;
    created->xalign = xalign;
    created->shadow = shadow;
    created->direction = direction;
    gScreenMessages.push_back(created);
    return 0;
}

int TScreenMessage::Update()
{
    const double tf = GetTimeFactor();
    // Directions 1 and -1 move down and up, 2 and -2 right and left, scaled by the time factor. x
    // is whole, so its fraction is dropped at each update, while y keeps it.
    switch (direction) {
    case -1: y -= float(0.5 * tf); break;
    case 1: y += float(0.5 * tf); break;
    case -2: x = int(x - 5 * tf); break;
    case 2: x = int(x + 5 * tf); break;
    default: break;
    }
    const int now = gMillisecs;
    const int end = starttime + duration;
    const float step = float(duration) / 20.0f;
    // Fades in over the first quarter and out over the last. With a duration of 4000 a step is
    // 200, so alpha is 0.5 after 500 ms and falls again from 3000 ms on. A duration of 0 skips the
    // divisions.
    if (step > 0) {
        if (float(now) < float(starttime) + 5 * step)
            alpha = float(now - starttime) / step / 5.0f;
        else if (float(now) > float(starttime) + 15 * step)
            alpha = float(end - now) / step / 5.0f;
    }
    return now > end ? 1 : 0;
}

void TScreenMessage::Draw() const
{
    // The black copy, one pixel left and down, is drawn first so that the white text lies over it.
    if (shadow) {
        SetDrawState(0, 0, 0, alpha, ALPHABLEND, size);
        DrawText(message, float(x - 1), y + 1);
    }
    SetDrawState(255, 255, 255, alpha, ALPHABLEND, size);
    DrawText(message, float(x), y);
}

void TScreenMessage::UpdateAll()
{
    // A copy: a message may be created or cleared while the list is walked.
    std::vector<std::shared_ptr<TScreenMessage>> live = gScreenMessages;
    for (const auto& entry : live) {
        const bool over = entry->Update() == 1;
        entry->Draw();
        // Removed by pointer, not by position, since the shared list may differ from the copy by
        // now.
        if (over) gScreenMessages.erase(std::remove(gScreenMessages.begin(), gScreenMessages.end(), entry),
                                        gScreenMessages.end());
    }
}

void TScreenMessage::Clear()
{
    // UpdateAll may still hold these entries in its copy. Emptied and with their times at 0, they
    // draw no text and count as over at their next update.
    for (const auto& entry : gScreenMessages) {
        entry->duration = 0;
        entry->starttime = 0;
        entry->message.clear();
    }
    gScreenMessages.clear();
}

int ShowScreenMessage(const std::string& text, int seconds, int size, int x, int y, int xalign, int shadow,
                      int direction)
{
    return TScreenMessage::Create(text, seconds, size, x, y, xalign, shadow, direction);
}
