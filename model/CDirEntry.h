#pragma once

#include <cstddef>

#include "model/CPooled.h"
#include "model/CText.h"
#include "platform/core/WinTypes.h"

// One directory shown in a column of the browser: its name, its state (which
// is also the index of the font it is drawn in), its colour and its box.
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
    CDirEntry(const char* name, int state, COLORREF colour) : m_name(name), m_state(state), m_colour(colour) {}
    CDirEntry(const CDirEntry&) = default;
    CDirEntry& operator=(const CDirEntry&) = default;
    ~CDirEntry() = default;

    CText& GetName() { return m_name; }
    const CText& GetName() const { return m_name; }
    void SetName(const char* name) { m_name = name; }
    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    COLORREF GetColour() const { return m_colour; }
    void SetColour(COLORREF colour) { m_colour = colour; }
    RECT* GetBox() { return &m_box; }
    const RECT* GetBox() const { return &m_box; }
    void SetBox(const RECT& box) { m_box = box; }

    // Colours the entry by how far down `reference` (the view's client
    // rectangle) its box starts: dark brown at the top, brightening by 4 per
    // 1/64 of the height, white from 65/64 on.
    void SetColourFromPosition(const RECT& reference);

private:
    CText m_name;
    int m_state = kStateParent;
    COLORREF m_colour = kGrey;
    RECT m_box = {0, 0, 0, 0};
};
