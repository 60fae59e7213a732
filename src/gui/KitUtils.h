// The GUI kit's small library: array, string and list routines, colours written as hexadecimal text, and
// the box and circle drawing routines.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

// The pieces between separators, left to right, without the separators; an empty text gives one empty piece.
std::vector<std::string> SplitAtSeparator(const std::string& text, const std::string& separator);

// Gives the element at index, moves the last element into its place and shortens the array (order is not
// kept). An index outside the array gives 0 (or null) and leaves the array as it was.
int RemoveIntAt(std::vector<int>& array, int index);
template <typename T>
T RemoveObjectAt(std::vector<T>& array, int index)
{
    if (index < 0 || index >= int(array.size())) return T();
    T removed = std::move(array[size_t(index)]);
    if (index != int(array.size()) - 1) array[size_t(index)] = std::move(array.back());
    array.pop_back();
    return removed;
}
// Removes and gives the element at a random index; 0 for an empty array.
int TakeRandomInt(std::vector<int>& array);
void AppendInt(std::vector<int>& array, int value);
void AppendInts(std::vector<int>& array, const std::vector<int>& other);
// First index holding value, or -1.
int IndexOfInt(const std::vector<int>& array, int value);
// Last index whose text equals text without regard to letter case, or -1000.
int IndexOfString(const std::vector<std::string>& array, const std::string& text);
void SwapInts(int& a, int& b);
// 1 and the crossing point when segment (x1, y1)-(x2, y2) crosses segment (x3, y3)-(x4, y4), else 0 (parallel
// segments never cross).
int SegmentIntersection(float& x, float& y, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                        float y4);
// -1 for no weights; else r drawn from 1 to total and the first index whose running sum reaches r (the
// array's length when total exceeds the sum).
int WeightedRandomIndex(const std::vector<int>& weights, int total);
// The number's text (nine significant digits) cut n characters after the point, without rounding; n = 0
// keeps the point.
std::string FormatDecimals(float value, int n);

template <typename T>
T ListFirst(const std::list<T>& list)
{
    return list.empty() ? T() : list.front();
}
// Appends every non-null element of other, in order.
template <typename T>
void AppendList(std::list<T>& list, const std::list<T>& other)
{
    for (const T& item : other) {
        if (item) list.push_back(item);
    }
}

// An object that can take itself out of the list it was last added to without searching it.
class ListType;
using TKitList = std::list<std::shared_ptr<ListType>>;
class ListType : public std::enable_shared_from_this<ListType> {
public:
    virtual ~ListType() = default;
    // The object must be held by a shared_ptr.
    void AddLast(TKitList& list);
    void AddFirst(TKitList& list);
    // Takes the object out through its link and forgets the link; nothing when it has none.
    void Remove();
    bool HasLink() const { return gLink.m_List != nullptr; }

private:
    struct TLink {
        TKitList* m_List = nullptr;
        TKitList::iterator m_At;
    };
    TLink gLink;
};

// Only a text of exactly six characters sets r, g and b from its hexadecimal pairs.
void HexToRgb(const std::string& text, int& r, int& g, int& b);
// Six upper-case hexadecimal digits; each part is taken into 0..255 first.
std::string RgbToHex(const int (&colour)[3]);
// The drawing or clear colour from hexadecimal text; a text that is not six characters long gives black.
void SetColourHex(const std::string& text);
void SetClsColourHex(const std::string& text);
void DrawBoxLines(float x, float y, float w, float h);
// Filled: an oval fitted to the circle's square; else 36 lines joining points 10 degrees apart.
void DrawCircle(float x, float y, float r, int filled);
