#pragma once

#include <iosfwd>

// The program's own string value: one NUL-terminated buffer of 8-bit
// characters sized for the text, owned by the object and never null (an
// empty text owns a single NUL). Copies are deep; every change takes a new
// buffer for the new text and gives back the old one. Buffers of short
// texts are recycled through pools. Equality ignores case.
class CText
{
public:
    CText();
    CText(const char* s);
    CText(const CText& other);
    explicit CText(unsigned long n);
    explicit CText(short n);
    explicit CText(double x);
    ~CText();

    CText& operator=(const char* s);
    CText& operator=(const CText& other);
    CText& operator=(short n);
    CText& operator=(double x);

    const char* GetText() const { return m_pText; }
    int GetLength() const;
    // NUL for any position outside the text.
    char GetAt(int i) const;

    // True when this text is non-empty, no longer than `other`, and matches
    // the start of `other` ignoring case.
    bool IsPrefixOf(const CText& other) const;

    friend CText operator+(const CText& a, const CText& b);

private:
    // Builds the text from two runs of characters; backs operator+.
    CText(const char* a, int lengthA, const char* b, int lengthB);
    // Replaces the buffer with a copy of `length` characters of `s`; `s` may
    // point into the current buffer.
    void Assign(const char* s, int length);

    char* m_pText;
};

bool operator==(const CText& a, const CText& b);
bool operator!=(const CText& a, const CText& b);
CText operator+(const CText& a, const CText& b);

// Looks a name up among names offered one by one with their positions. On
// Linux, names that differ only in case live side by side (Docs and docs),
// so the first name equal byte for byte wins; the first equal ignoring case
// is taken only when no name is equal byte for byte.
class CNameMatch
{
public:
    explicit CNameMatch(const CText& sought) : m_sought(sought) {}
    void Offer(const CText& name, int position);
    // The position found; -1 when no name matched.
    int GetPosition() const { return m_exact >= 0 ? m_exact : m_folded; }

private:
    CText m_sought;
    int m_exact = -1;
    int m_folded = -1;
};

// Output writes the characters without a terminator. Input reads up to 127
// characters, stopping after a NUL (consumed, not stored) or at the end of
// the stream, and assigns what was read.
std::ostream& operator<<(std::ostream& os, const CText& text);
std::iostream& operator<<(std::iostream& ios, const CText& text);
std::istream& operator>>(std::istream& is, CText& text);
