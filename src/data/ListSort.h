// The sort of the model's lists: one stable merge sort driven by the classes' three-way Compare, and a
// variant that reads each element's sort key once before merging by the keys.
#pragma once
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace listsort_detail {

// Merges the runs [low, middle) and [middle, high) of from into out, left run first on a tie.
template <class T, class RightFirst, class Out>
void MergeRuns(std::vector<T>& from, size_t low, size_t middle, size_t high, RightFirst& rightFirst, Out out)
{
    size_t left = low, right = middle;
    while (left < middle && right < high) {
        if (rightFirst(from[left], from[right])) *out++ = std::move(from[right++]);
        else *out++ = std::move(from[left++]);
    }
    while (left < middle) *out++ = std::move(from[left++]);
    while (right < high) *out++ = std::move(from[right++]);
}

// Bottom-up merge sort: runs of 1, 2, 4 ... elements from the front, each pair merged left run first.
// rightFirst(left, right) says the head of the right run goes before the head of the left run; it is only
// ever asked about two different positions of the list, each pair at most once, so even a comparison that
// contradicts itself yields the same permutation every time and never reads outside the list.
template <class T, class RightFirst>
void MergeSort(std::vector<T>& items, RightFirst rightFirst)
{
    const size_t count = items.size();
    if (count < 2) return;
    // The first pass fills the buffer in order, so elements need no default constructor.
    std::vector<T> buffer;
    buffer.reserve(count);
    for (size_t low = 0; low < count; low += 2) {
        MergeRuns(items, low, low + 1, low + 2 < count ? low + 2 : count, rightFirst, std::back_inserter(buffer));
    }
    std::vector<T>* from = &buffer;
    std::vector<T>* to = &items;
    for (size_t width = 2; width < count; width *= 2) {
        for (size_t low = 0; low < count; low += 2 * width) {
            const size_t middle = low + width < count ? low + width : count;
            const size_t high = middle + width < count ? middle + width : count;
            MergeRuns(*from, low, middle, high, rightFirst, to->begin() + static_cast<std::ptrdiff_t>(low));
        }
        std::swap(from, to);
    }
    if (from != &items) items = std::move(*from);
}

} // namespace listsort_detail

// Three-way comparison of plain keys (numbers, texts): negative, 0 or positive.
struct TCompareKeys {
    template <class K>
    int operator()(const K& a, const K& b) const
    {
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }
};

// Sorts the list by compare(a, b), negative when a belongs before b, 0 when they tie, positive when a
// belongs after b. Stable in both directions for ties answered 0. A comparison that answers -1 both ways
// for a tie (as several of the game's do) keeps those elements in order ascending and reverses them
// descending: descending, a right-hand element goes first whenever the left one compares below it.
template <class T, class Compare>
void SortList(std::vector<T>& list, Compare compare, bool ascending = true)
{
    if (ascending) {
        listsort_detail::MergeSort(list, [&](const T& left, const T& right) { return compare(left, right) > 0; });
    } else {
        listsort_detail::MergeSort(list, [&](const T& left, const T& right) { return compare(left, right) < 0; });
    }
}

// Sorts the list by a key read once per element, in list order, before any comparison: a key that reads the
// database or draws random numbers is worked out exactly once per element per sort. The keys are merged
// with compareKeys under the same rules as SortList.
template <class T, class KeyOf, class CompareKeys = TCompareKeys>
void SortListByKey(std::vector<T>& list, KeyOf keyOf, CompareKeys compareKeys = {}, bool ascending = true)
{
    using Key = std::decay_t<std::invoke_result_t<KeyOf&, const T&>>;
    const size_t count = list.size();
    if (count < 2) return;
    std::vector<Key> keys;
    keys.reserve(count);
    for (const T& item : list) keys.push_back(keyOf(item));

    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) order[i] = i;
    if (ascending) {
        listsort_detail::MergeSort(order, [&](size_t left, size_t right) {
            return compareKeys(keys[left], keys[right]) > 0;
        });
    } else {
        listsort_detail::MergeSort(order, [&](size_t left, size_t right) {
            return compareKeys(keys[left], keys[right]) < 0;
        });
    }

    std::vector<T> sorted;
    sorted.reserve(count);
    for (size_t index : order) sorted.push_back(std::move(list[index]));
    list = std::move(sorted);
}
