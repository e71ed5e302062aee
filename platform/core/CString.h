#pragma once

// A value string of 8-bit characters in the manner of the application
// framework's string: deep copies, printf-style formatting, and the few
// searching and slicing operations the program uses. Positions and lengths
// are ints; positions outside the string are clamped, never trusted.

#include "platform/core/WinTypes.h"

#include <cstdarg>
#include <string>

class CString
{
public:
    CString() = default;
    CString(const char* text);
    CString(const char* text, int length);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    // The character at a position; '\0' outside the string.
    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char c);

    operator LPCTSTR() const { return m_text.c_str(); }

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    // Position of the first occurrence at or after start; -1 when absent.
    int Find(char c, int start = 0) const;
    int Find(const char* text, int start = 0) const;

    // -1, 0 or 1 by unsigned bytes; CompareNoCase folds ASCII letters only.
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;
    // The same for two texts held elsewhere.
    static int CompareNoCase(const char* a, const char* b);

    // Room for at least minLength characters, to write into; ReleaseBuffer
    // then takes the length from the terminator (or the given length).
    char* GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

    CString& operator=(const char* text);
    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char c);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }

private:
    std::string m_text;
};
