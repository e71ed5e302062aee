#include "model/CText.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <istream>
#include <ostream>

#include "model/CBlockPool.h"

namespace {

// Buffers of up to 256 bytes, enough for any file name and its terminator,
// come from pools of five sizes (16, 32, 64, 128 and 256 bytes): levels and
// lists make and drop names by the thousand, and the general allocator
// costs more per name than the rest of adding it. Longer texts are
// allocated one by one. A buffer's size is told again by its text's
// length, which never changes while the buffer lives.
constexpr std::size_t kPoolCount = 5;
constexpr std::size_t kSmallestPooled = 16;
constexpr std::size_t kLargestPooled = kSmallestPooled << (kPoolCount - 1);

// Never destroyed, so that texts destroyed during static destruction still
// find their pool.
CBlockPool& PoolFor(std::size_t size)
{
    static CBlockPool* pools[kPoolCount] = {};
    const auto index = static_cast<std::size_t>(std::bit_width((size - 1) / kSmallestPooled));
    if (pools[index] == nullptr)
        pools[index] = new CBlockPool(kSmallestPooled << index);
    return *pools[index];
}

char* NewBuffer(int length)
{
    const std::size_t size = static_cast<std::size_t>(length) + 1;
    char* buffer = size <= kLargestPooled ? static_cast<char*>(PoolFor(size).Allocate()) : new char[size];
    buffer[length] = '\0';
    return buffer;
}

void FreeBuffer(char* buffer)
{
    const std::size_t size = std::strlen(buffer) + 1;
    if (size <= kLargestPooled)
        PoolFor(size).Release(buffer);
    else
        delete[] buffer;
}

char* CopyOf(const char* s, int length)
{
    char* buffer = NewBuffer(length);
    std::memcpy(buffer, s, static_cast<std::size_t>(length));
    return buffer;
}

int LengthOf(const char* s)
{
    return s ? static_cast<int>(std::strlen(s)) : 0;
}

// Lower-casing of A to Z only, independent of the process locale, so that
// comparisons give the same answer whatever locale the toolkit installs.
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// %lu, %hd and %.6g in the classic locale; 255 bytes are far more than any
// of these needs.
template <class Number, class... Format>
char* FormatNumber(Number value, Format... format)
{
    char digits[255];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, format...);
    return CopyOf(digits, static_cast<int>(result.ptr - digits));
}

} // namespace

CText::CText() : m_pText(NewBuffer(0)) {}

CText::CText(const char* s) : m_pText(CopyOf(s ? s : "", LengthOf(s))) {}

CText::CText(const CText& other) : m_pText(CopyOf(other.m_pText, other.GetLength())) {}

CText::CText(unsigned long n) : m_pText(FormatNumber(n)) {}

CText::CText(short n) : m_pText(FormatNumber(n)) {}

CText::CText(double x) : m_pText(FormatNumber(x, std::chars_format::general, 6)) {}

CText::CText(const char* a, int lengthA, const char* b, int lengthB) : m_pText(NewBuffer(lengthA + lengthB))
{
    std::memcpy(m_pText, a, static_cast<std::size_t>(lengthA));
    std::memcpy(m_pText + lengthA, b, static_cast<std::size_t>(lengthB));
}

CText::~CText()
{
    FreeBuffer(m_pText);
}

void CText::Assign(const char* s, int length)
{
    char* copy = CopyOf(s, length);
    FreeBuffer(m_pText);
    m_pText = copy;
}

CText& CText::operator=(const char* s)
{
    Assign(s ? s : "", LengthOf(s));
    return *this;
}

CText& CText::operator=(const CText& other)
{
    if (this != &other)
        Assign(other.m_pText, other.GetLength());
    return *this;
}

CText& CText::operator=(short n)
{
    return *this = CText(n);
}

CText& CText::operator=(double x)
{
    return *this = CText(x);
}

int CText::GetLength() const
{
    return LengthOf(m_pText);
}

char CText::GetAt(int i) const
{
    return (i >= 0 && i < GetLength()) ? m_pText[i] : '\0';
}

bool CText::IsPrefixOf(const CText& other) const
{
    const int length = GetLength();
    if (length == 0 || length > other.GetLength())
        return false;
    for (int i = 0; i < length; ++i) {
        if (Lower(m_pText[i]) != Lower(other.m_pText[i]))
            return false;
    }
    return true;
}

bool operator==(const CText& a, const CText& b)
{
    const char* p = a.GetText();
    const char* q = b.GetText();
    for (; *p != '\0' && *q != '\0'; ++p, ++q) {
        if (*p != *q && Lower(*p) != Lower(*q))
            return false;
    }
    return *p == *q;
}

bool operator!=(const CText& a, const CText& b)
{
    return !(a == b);
}

void CNameMatch::Offer(const CText& name, int position)
{
    if (m_exact >= 0)
        return;
    if (std::strcmp(name.GetText(), m_sought.GetText()) == 0)
        m_exact = position;
    else if (m_folded < 0 && name == m_sought)
        m_folded = position;
}

CText operator+(const CText& a, const CText& b)
{
    return CText(a.GetText(), a.GetLength(), b.GetText(), b.GetLength());
}

std::ostream& operator<<(std::ostream& os, const CText& text)
{
    return os.write(text.GetText(), text.GetLength());
}

std::iostream& operator<<(std::iostream& ios, const CText& text)
{
    static_cast<std::ostream&>(ios) << text;
    return ios;
}

std::istream& operator>>(std::istream& is, CText& text)
{
    char buffer[128];
    int length = 0;
    char c;
    while (length < 127 && is.get(c) && c != '\0')
        buffer[length++] = c;
    buffer[length] = '\0';
    text = buffer;
    return is;
}
