/*
 * Implements the string over one std::string member, with int positions checked or clamped before
 * they reach it. Left, Right and the one-argument Mid all reduce to the two-argument Mid, and the
 * Find and CompareNoCase overloads likewise share one body each. Writing through GetBuffer must be
 * followed by ReleaseBuffer, which sets the length again before other calls rely on it.
 */
#include "platform/core/CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

unsigned char Folded(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

} // namespace

CString::CString(const char* text) : m_text(text != nullptr ? text : "") {}

CString::CString(const char* text, int length)
    : m_text(text != nullptr && length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string())
{}

char CString::GetAt(int index) const
{
    return index >= 0 && index < GetLength() ? m_text[static_cast<std::size_t>(index)] : '\0';
}

void CString::SetAt(int index, char c)
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<std::size_t>(index)] = c;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    va_list measure;
    // The measuring pass consumes its va_list, so it runs on a copy and leaves args fresh for the
    // second pass.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        m_text.clear();
        return;
    }
    // vsnprintf writes a terminator too, so "abc" needs four bytes. Formatting into a separate
    // string lets an argument point into this string's own text until the swap.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    m_text.swap(text);
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    const int kept = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - kept, kept);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    const int start = std::clamp(first, 0, GetLength());
    // Limiting the count to what follows start keeps the range inside the text: Mid(3, 10) on
    // "abcde" gives start 3, kept 2 and so "de".
    const int kept = std::clamp(count, 0, GetLength() - start);
    return CString(m_text.data() + start, kept);
}

int CString::Find(char c, int start) const
{
    // A zero character would make this an empty text, which std::string finds at start itself, so
    // that case is answered with -1.
    const char text[2] = {c, '\0'};
    return c == '\0' ? -1 : Find(text, start);
}

int CString::Find(const char* text, int start) const
{
    if (text == nullptr || start < 0 || start > GetLength())
        return -1;
    const std::size_t found = m_text.find(text, static_cast<std::size_t>(start));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::Compare(const char* other) const
{
    return Sign(std::strcmp(m_text.c_str(), other != nullptr ? other : ""));
}

int CString::CompareNoCase(const char* other) const
{
    return CompareNoCase(m_text.c_str(), other);
}

int CString::CompareNoCase(const char* a, const char* b)
{
    a = a != nullptr ? a : "";
    b = b != nullptr ? b : "";
    for (;; ++a, ++b) {
        const unsigned char ca = Folded(*a);
        const unsigned char cb = Folded(*b);
        // Equal zero bytes mean both texts ended together, giving 0; if one ends first, its zero
        // differs and sorts it lower.
        if (ca != cb || ca == '\0')
            return Sign(static_cast<int>(ca) - static_cast<int>(cb));
    }
}

char* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A given length is capped at the present size, so the resize never lengthens: after
    // GetBuffer(8) on an empty string, ReleaseBuffer(20) leaves 8.
    const std::size_t length =
        newLength < 0 ? std::strlen(m_text.c_str()) : std::min(static_cast<std::size_t>(newLength), m_text.size());
    m_text.resize(length);
}

CString& CString::operator=(const char* text)
{
    m_text = text != nullptr ? text : "";
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text != nullptr)
        m_text += text;
    return *this;
}

CString& CString::operator+=(char c)
{
    m_text += c;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}
