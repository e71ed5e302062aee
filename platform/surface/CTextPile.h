#pragma once

// A pile of texts: texts drawn one after another at one place, in one font
// and colour, each clipped to a box of its own width, as the names of a
// crowded column are (more entries than the column has pixel rows, so
// every name stands on the same line). Drawn through CDC::DrawTextPile,
// with the pixels of drawing each text in turn; what the surface prepares
// to draw the pile again quickly is kept in the pile for as long as it
// holds the same texts.
//
// The texts are given again before each drawing (Begin, then Add for each
// in order). Giving the same texts and widths again keeps what was
// prepared; the first difference lets it go.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AfxPilePlan;

class CTextPile
{
public:
    CTextPile();
    ~CTextPile();
    CTextPile(CTextPile&&) noexcept;
    CTextPile& operator=(CTextPile&&) noexcept;
    CTextPile(const CTextPile&) = delete;
    CTextPile& operator=(const CTextPile&) = delete;

    // Starts giving the texts again, from the first.
    void Begin();
    // The next text (its bytes are copied; UTF-8 as CDC::DrawText takes
    // it) and the width of its box, in logical pixels from the pile's left.
    void Add(const char* text, int length, int width);
    // The texts given since Begin.
    int GetCount() const { return static_cast<int>(m_given); }
    // The texts held: those given, and beyond them (until the pile is drawn)
    // those of the last giving not given again yet.
    std::size_t GetHeld() const { return m_widths.size(); }

    // Text i's bytes and box width (i < GetHeld()); for the surface,
    // what it prepared, null until it prepares something. Taking the plan
    // ends the giving: texts held beyond those given are let go.
    const char* TextOf(std::size_t i) const { return m_bytes.data() + (i == 0 ? 0 : m_ends[i - 1]); }
    int LengthOf(std::size_t i) const { return static_cast<int>(m_ends[i] - (i == 0 ? 0 : m_ends[i - 1])); }
    int WidthOf(std::size_t i) const { return m_widths[i]; }
    // The widest box of the texts held.
    int Widest() const { return m_widest; }
    std::unique_ptr<AfxPilePlan>& Plan();

private:
    void DropFrom(std::size_t i);

    std::string m_bytes;               // every text's bytes, one after another
    std::vector<std::uint32_t> m_ends; // where each text's bytes end
    std::vector<int> m_widths;
    std::size_t m_given = 0; // texts given since Begin
    int m_widest = 0;
    std::unique_ptr<AfxPilePlan> m_plan;
};
