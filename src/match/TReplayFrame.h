// One recorded step of a game object for the instant replay and the replay files: its place, turn, velocity,
// label, person and animation; and the ring of an object's frames, which keeps the newest ones.
#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "match/MatchGeometry.h"

struct TReplayFrame {
    std::string obText;
    int obType = 0;
    int obId = 0;
    int ftime = 0;
    int clubid = 0;
    int nationid = 0;
    int selectionno = 0;
    int skincol = 0, haircol = 0, eyecol = 0;
    int height = 0, weight = 0;
    float x = 0, y = 0, z = 0;
    float xrot = 0, yrot = 0, zrot = 0;
    TMyVector vecVelocity;
    int animsequence = 0;
    float animframe = 0;
    // The body's world turn and scale columns as recorded, while xrot, yrot and zrot are still to be read
    // from them (a ring makes them when the frame is first read from it).
    float turnColumns[9] = {};
    bool turnPending = false;

    // Appends the frame record of the replay file: the label line and 88 bytes of little-endian numbers.
    void Save(std::string& out) const;
    // Makes xrot, yrot and zrot from the recorded columns, as the body's world angles were read then.
    void SettleTurn();
};

// An object's frames, oldest first. Sized with Reserve, a full ring overwrites its oldest frame and a push
// allocates nothing (labels up to the reserved length reuse their slot's storage); unsized, it grows.
class TReplayFrameRing {
public:
    class iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = TReplayFrame;
        using difference_type = std::ptrdiff_t;
        using pointer = TReplayFrame*;
        using reference = TReplayFrame&;
        iterator() = default;
        iterator(TReplayFrameRing* ring, size_t index) : m_Ring(ring), m_Index(index) {}
        reference operator*() const { return (*m_Ring)[m_Index]; }
        pointer operator->() const { return &(*m_Ring)[m_Index]; }
        iterator& operator++()
        {
            ++m_Index;
            return *this;
        }
        iterator operator++(int)
        {
            iterator old = *this;
            ++m_Index;
            return old;
        }
        iterator& operator--()
        {
            --m_Index;
            return *this;
        }
        iterator operator--(int)
        {
            iterator old = *this;
            --m_Index;
            return old;
        }
        bool operator==(const iterator& other) const { return m_Ring == other.m_Ring && m_Index == other.m_Index; }
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        TReplayFrameRing* m_Ring = nullptr;
        size_t m_Index = 0;
    };

    // Room for capacity frames, made now; the frames held are kept, the oldest dropped when more.
    void Reserve(size_t capacity, size_t labelLength = 32);
    size_t Capacity() const { return m_Bounded ? m_Slots.size() : 0; }
    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    void clear()
    {
        m_Head = 0;
        m_Count = 0;
    }
    TReplayFrame& operator[](size_t index) { return Settled(Slot(index)); }
    const TReplayFrame& operator[](size_t index) const { return Settled(Slot(index)); }
    TReplayFrame& front() { return (*this)[0]; }
    TReplayFrame& back() { return (*this)[m_Count - 1]; }
    const TReplayFrame& front() const { return (*this)[0]; }
    const TReplayFrame& back() const { return (*this)[m_Count - 1]; }
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, m_Count); }
    void push_back(const TReplayFrame& frame);
    // The newest frame's slot, its fields still those of whatever it held: a full ring gives its oldest.
    TReplayFrame& Emplace()
    {
        if (!m_Bounded) return EmplaceGrowing();
        if (m_Count < m_Slots.size()) ++m_Count;
        else if (++m_Head == m_Slots.size()) m_Head = 0;
        return Slot(m_Count - 1);
    }
    void pop_front()
    {
        if (m_Count == 0) return;
        if (++m_Head == m_Slots.size()) m_Head = 0;
        --m_Count;
    }
    // A frame whose turn may not be settled yet, for reading its other fields.
    const TReplayFrame& Peek(size_t index) const { return Slot(index); }

private:
    // index is below the slot count, as m_Head is.
    TReplayFrame& Slot(size_t index) const
    {
        size_t at = m_Head + index;
        if (at >= m_Slots.size()) at -= m_Slots.size();
        return m_Slots[at];
    }
    TReplayFrame& EmplaceGrowing();
    static TReplayFrame& Settled(TReplayFrame& frame)
    {
        if (frame.turnPending) frame.SettleTurn();
        return frame;
    }

    mutable std::vector<TReplayFrame> m_Slots;
    size_t m_Head = 0, m_Count = 0;
    bool m_Bounded = false;
};
