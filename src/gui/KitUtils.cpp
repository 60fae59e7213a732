// The GUI kit's small library: arrays, texts, lists, hexadecimal colours, boxes and circles.
#include "gui/KitUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/KitColours.h"
#include "base/TextHelpers.h"
#include "platform/Draw2D.h"
#include "platform/Random.h"

// Small helpers for texts, integer arrays, weighted choice, geometry, lists, colours and outlines,
// most of them independent of each other. ListType is the one with lasting state: adding an object
// to a list records the list and the position, and Remove uses that record. The hexadecimal colour
// setters parse through HexToRgb and pass the result to the drawing state.
std::vector<std::string> SplitAtSeparator(const std::string& text, const std::string& separator)
{
    if (separator.size() == 1) return SplitString(text, separator[0]);
    // An empty separator would match at start every time without moving it on, so the loop below
    // would never end.
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator is added even when empty: "a, b, " split at ", " gives
    // "a", "b" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

int RemoveIntAt(std::vector<int>& array, int index) { return RemoveObjectAt(array, index); }

int TakeRandomInt(std::vector<int>& array)
{
    if (array.empty()) return 0;
    // Repeated calls draw every element once in random order, until the array is empty.
    return RemoveIntAt(array, Rand(0, int(array.size()) - 1));
}

void AppendInt(std::vector<int>& array, int value) { array.push_back(value); }

void AppendInts(std::vector<int>& array, const std::vector<int>& other)
{
    array.insert(array.end(), other.begin(), other.end());
}

int IndexOfInt(const std::vector<int>& array, int value)
{
    auto found = std::find(array.begin(), array.end(), value);
    return found == array.end() ? -1 : int(found - array.begin());
}

int IndexOfString(const std::vector<std::string>& array, const std::string& text)
{
    const std::string wanted = ToLower(text);
    // Searching from the back makes the last of several equal texts win.
    for (int i = int(array.size()) - 1; i >= 0; --i) {
        if (ToLower(array[size_t(i)]) == wanted) return i;
    }
    return -1000;
}

void SwapInts(int& a, int& b) { std::swap(a, b); }

int SegmentIntersection(float& x, float& y, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                        float y4)
{
    // For (0,0)-(10,0) and (4,-2)-(4,6) this is 10 * 8 - 0 * 0 = 80. Then s = 32 / 80 = 0.4 and t
    // = 20 / 80 = 0.25, so the crossing is at (4, 0).
    const float denominator = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (denominator == 0) return 0;
    const float s = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / denominator;
    const float t = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / denominator;
    // s and t are the positions along each segment, so 0 and 1 let a touch at an end point count.
    // x and y stay untouched when the result is 0.
    if (s < 0 || s > 1 || t < 0 || t > 1) return 0;
    x = x1 + s * (x2 - x1);
    y = y1 + s * (y2 - y1);
    return 1;
}

int WeightedRandomIndex(const std::vector<int>& weights, int total)
{
    if (weights.empty()) return -1;
    // With weights 2, 0, 3 and total 5, r of 1 or 2 gives index 0 and 3 to 5 gives index 2; a zero
    // weight after the first is never chosen. With total 8, r from 6 up gives 3, which is no valid
    // index.
    const int r = Rand(1, total);
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return int(i);
    }
    return int(weights.size());
}

std::string FormatDecimals(float value, int n)
{
    char buffer[64];
    // The # flag keeps the point and the trailing zeros, so 2.5 becomes "2.50000000" and n = 2
    // cuts it to "2.50".
    std::snprintf(buffer, sizeof buffer, "%#.9g", double(value));
    std::string text = buffer;
    const size_t point = text.find('.');
    if (point == std::string::npos || n < 0) return text;
    const size_t digitsEnd = text.find_first_not_of("0123456789", point + 1);
    const size_t available = (digitsEnd == std::string::npos ? text.size() : digitsEnd) - point - 1;
    return text.substr(0, point + 1 + std::min(size_t(n), available));
}

void ListType::AddLast(TKitList& list)
{
    // The list shares ownership, while the link holds a plain pointer to it, so the list must
    // outlive the link. Iterators of a std::list survive changes to other elements, which is why
    // the stored position stays usable.
    gLink.m_At = list.insert(list.end(), shared_from_this());
    gLink.m_List = &list;
}

void ListType::AddFirst(TKitList& list)
{
    gLink.m_At = list.insert(list.begin(), shared_from_this());
    gLink.m_List = &list;
}

void ListType::Remove()
{
    if (!gLink.m_List) return;
    TKitList* list = gLink.m_List;
    TKitList::iterator at = gLink.m_At;
    // Clearing the link first makes a second Remove return at once.
    gLink = TLink();
    // The list may hold the last reference: erase last.
    std::shared_ptr<ListType> keep = shared_from_this();
    list->erase(at);
}

void HexToRgb(const std::string& text, int& r, int& g, int& b) { ParseHexColour(text, r, g, b); }

std::string RgbToHex(const int (&colour)[3])
{
    char buffer[8];
    // Clamping keeps each part to two digits, so six digits and the terminator fit the buffer:
    // 300, -5, 16 gives "FF0010".
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", std::clamp(colour[0], 0, 255), std::clamp(colour[1], 0, 255),
                  std::clamp(colour[2], 0, 255));
    return buffer;
}

void SetColourHex(const std::string& text)
{
    int r = 0, g = 0, b = 0;
    HexToRgb(text, r, g, b);
    SetColour(r, g, b);
}

void SetClsColourHex(const std::string& text)
{
    int r = 0, g = 0, b = 0;
    HexToRgb(text, r, g, b);
    SetClsColour(r, g, b);
}

void DrawBoxLines(float x, float y, float w, float h)
{
    DrawLine(x, y, x + w, y);
    DrawLine(x + w, y, x + w, y + h);
    DrawLine(x + w, y + h, x, y + h);
    DrawLine(x, y + h, x, y);
}

void DrawCircle(float x, float y, float r, int filled)
{
    if (filled) {
        DrawOval(x - r, y - r, 2 * r, 2 * r);
        return;
    }
    const double kDegree = 3.14159265358979323846 / 180;
    // The outline starts at the rightmost point, angle 0, and the step to 360 leads back there and
    // closes it.
    float lastX = x + r, lastY = y;
    for (int angle = 10; angle <= 360; angle += 10) {
        const float nextX = x + r * float(std::cos(angle * kDegree));
        const float nextY = y + r * float(std::sin(angle * kDegree));
        DrawLine(lastX, lastY, nextX, nextY);
        lastX = nextX;
        lastY = nextY;
    }
}
