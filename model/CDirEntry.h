#pragma once

#include <cstddef>

#include "model/CPooled.h"
#include "model/CText.h"
#include "platform/core/WinTypes.h"

// One directory shown in a column of the browser: its name, its state (which
// is also the index of the font it is drawn in), its colour, its box and the
// width its name was last measured at.
// The name must stay the first member: list lookups by text read it there.
// Entries are made and deleted by the thousand on every rescan; their
// memory is recycled through a pool.
class CDirEntry : public CPooled<CDirEntry>
{
public:
    // 0: a parent-level entry that is not current (also the drive entry);
    // 1: an entry of the current level; 2: the current entry of the parent.
    enum : int { kStateParent = 0, kStateCurrentLevel = 1, kStateSelected = 2 };

    static constexpr COLORREF kGrey = RGB(180, 180, 180);
    static constexpr COLORREF kYellow = RGB(255, 255, 0);

    CDirEntry() = default;
    // An entry with its name set at once, without an empty name first.
    CDirEntry(const char* name, int state, COLORREF colour)
        : m_name(name), m_colour(colour), m_state(static_cast<short>(state))
    {}
    CDirEntry(const CDirEntry&) = default;
    CDirEntry& operator=(const CDirEntry&) = default;
    ~CDirEntry() = default;

    CText& GetName() { return m_name; }
    const CText& GetName() const { return m_name; }
    void SetName(const char* name)
    {
        m_name = name;
        m_nameWidth = kUnmeasured;
    }
    int GetState() const { return m_state; }
    void SetState(int state) { m_state = static_cast<short>(state); }
    COLORREF GetColour() const { return m_colour; }
    void SetColour(COLORREF colour) { m_colour = colour; }
    RECT* GetBox() { return &m_box; }
    const RECT* GetBox() const { return &m_box; }
    void SetBox(const RECT& box) { m_box = box; }

    // Colours the entry by how far down `reference` (the view's client
    // rectangle) its box starts: dark brown at the top, brightening by 4 per
    // 1/64 of the height, white from 65/64 on.
    void SetColourFromPosition(const RECT& reference);

    // The name's width as the layout last measured it, kept so that a paint
    // need not measure every name again: -1 when not measured since the
    // name was set or the width forgotten. Widths of 65,535 and more are
    // not kept.
    int GetNameWidth() const { return m_nameWidth == kUnmeasured ? -1 : m_nameWidth; }
    void SetNameWidth(int width)
    {
        m_nameWidth = width >= 0 && width < kUnmeasured ? static_cast<unsigned short>(width) : kUnmeasured;
    }

private:
    static constexpr unsigned short kUnmeasured = 0xFFFF;

    // Entries come by the hundred thousand: the state and the width share
    // what an int would take, so that an entry stays 32 bytes.
    CText m_name;
    COLORREF m_colour = kGrey;
    RECT m_box = {0, 0, 0, 0};
    short m_state = kStateParent;
    unsigned short m_nameWidth = kUnmeasured;
};
