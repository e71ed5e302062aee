// The file list's cell texts and sort comparison for arbitrary records
// (name bytes, any 64-bit size, any file time, extremes included), in a
// few time zones with and without summer time:
// - a cell's text, copied the way the list view answers the control, never
//   writes past a buffer of 0 to 300 characters, is terminated, and is the
//   start of the whole text; the date cell has its fixed form and does not
//   change within a minute;
// - CompareFileItems is a strict weak ordering for every column and agrees
//   with a plain comparison of the record's key.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <regex>
#include <string>

#include "filelist/CFileItem.h"
#include "filelist/FileItemCompare.h"
#include "filelist/FileItemText.h"
#include "fuzz/FuzzCheck.h"

namespace {

const char* const kZones[] = {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "NZST-12NZDT,M9.5.0,M4.1.0/3", "XYZ-14"};
constexpr int kMaxBuffer = 300;
constexpr int kColumns = 3;

std::uint64_t Units(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME FileTimeOf(std::uint64_t units)
{
    return {static_cast<DWORD>(units & 0xFFFFFFFFu), static_cast<DWORD>(units >> 32)};
}

// The edges a file time can take, or any value at all.
std::uint64_t ConsumeUnits(FuzzedDataProvider& input)
{
    static constexpr std::uint64_t kEdges[] = {0,
                                               1,
                                               116444736000000000ull /* 1970 */,
                                               116444735990000000ull /* a second before */,
                                               137919572470000000ull /* 2038-01-19 03:14:07 */,
                                               137919572480000000ull,
                                               0x7FFFFFFFFFFFFFFFull,
                                               0x8000000000000000ull,
                                               0xFFFFFFFFFFFFFFFFull};
    if (input.ConsumeBool())
        return kEdges[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kEdges) - 1)];
    return input.ConsumeIntegral<std::uint64_t>();
}

std::string ConsumeName(FuzzedDataProvider& input)
{
    std::string name = input.ConsumeRandomLengthString(kMaxBuffer);
    name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
    return name;
}

void Fill(CFileItem& item, FuzzedDataProvider& input)
{
    const std::string name = ConsumeName(input);
    item.m_name = name.c_str();
    item.m_size = input.ConsumeIntegral<std::uint64_t>();
    item.m_lastWrite = FileTimeOf(ConsumeUnits(input));
}

// Takes some of the keys of `from`, so that equal keys (and names equal
// but for letter case) come up often.
void Share(CFileItem& item, const CFileItem& from, FuzzedDataProvider& input)
{
    if (input.ConsumeBool()) {
        std::string name(from.m_name.GetText());
        for (char& c : name) {
            if (input.ConsumeBool() && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                c = static_cast<char>(c ^ 0x20);
        }
        item.m_name = name.c_str();
    }
    if (input.ConsumeBool())
        item.m_size = from.m_size;
    if (input.ConsumeBool())
        item.m_lastWrite = from.m_lastWrite;
}

void CheckCopies(const CString& text, bool answered)
{
    const std::string whole(static_cast<LPCTSTR>(text), static_cast<std::size_t>(text.GetLength()));
    // Each buffer ends where the heap block ends, so that one byte written
    // too many is caught.
    const auto block = std::make_unique<char[]>(kMaxBuffer);
    char* const end = block.get() + kMaxBuffer;
    static const std::string untouched(kMaxBuffer, '\x7F');
    const auto isUntouched = [&](const char* from, const char* to) {
        return std::memcmp(from, untouched.data(), static_cast<std::size_t>(to - from)) == 0;
    };
    for (int size = -1; size <= kMaxBuffer; ++size) {
        const std::size_t bytes = static_cast<std::size_t>(std::max(size, 0));
        char* const buffer = end - bytes;
        std::memset(block.get(), 0x7F, kMaxBuffer);
        if (answered)
            CopyTextToBuffer(text, buffer, size);
        if (!answered || size <= 0) {
            FUZZ_REQUIRE(isUntouched(block.get(), end));
            continue;
        }
        const std::size_t kept = std::min(whole.size(), bytes - 1);
        FUZZ_REQUIRE(buffer[kept] == '\0');
        FUZZ_REQUIRE(whole.compare(0, kept, buffer, kept) == 0);
        // Nothing before the buffer is touched.
        FUZZ_REQUIRE(isUntouched(block.get(), buffer));
    }
}

void CheckTexts(const CFileItem& item)
{
    static const std::regex kDate(
        R"(([1-9]|1[0-2])/(0[1-9]|[12][0-9]|3[01])/[0-9]{2} \(([1-9]|1[0-2]):[0-5][0-9][ap]\))");
    for (int column = -1; column <= kColumns; ++column) {
        CString text;
        const bool answered = GetFileItemText(item, column, text);
        FUZZ_REQUIRE(answered == (column >= 0 && column < kColumns));
        CheckCopies(text, answered);
        if (column == FILE_COLUMN_NAME)
            FUZZ_REQUIRE(text == item.m_name.GetText());
        if (column == FILE_COLUMN_SIZE)
            FUZZ_REQUIRE(std::strtoull(text, nullptr, 10) == item.m_size && text.GetLength() <= 20);
        if (column == FILE_COLUMN_MODIFIED)
            FUZZ_REQUIRE(std::regex_match(static_cast<LPCTSTR>(text), kDate));
    }
    // Seconds are not shown: the start of the same minute shows the same.
    constexpr std::uint64_t kMinute = 60ull * 10000000ull;
    const std::uint64_t units = Units(item.m_lastWrite);
    if (units < 0x7FFFFFFFFFFFFFFFull - 1000 * kMinute) {
        const CString minuteStart = LastWriteText(FileTimeOf(units - units % kMinute));
        FUZZ_REQUIRE(LastWriteText(item.m_lastWrite) == minuteStart);
    }
}

int Sign(long long value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int Compare(const CFileItem& a, const CFileItem& b, int column)
{
    return Sign(CompareFileItems(reinterpret_cast<LPARAM>(&a), reinterpret_cast<LPARAM>(&b), column));
}

unsigned char Folded(char c)
{
    return static_cast<unsigned char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
}

// The order each column documents: names by bytes with ASCII letters
// folded, a prefix first; sizes and times as unsigned numbers.
int ReferenceOrder(const CFileItem& a, const CFileItem& b, int column)
{
    switch (column) {
    case FILE_COLUMN_NAME: {
        const char* p = a.m_name.GetText();
        const char* q = b.m_name.GetText();
        for (; *p != '\0' && Folded(*p) == Folded(*q); ++p, ++q) {
        }
        return Sign(static_cast<int>(Folded(*p)) - static_cast<int>(Folded(*q)));
    }
    case FILE_COLUMN_SIZE: return a.m_size < b.m_size ? -1 : (a.m_size > b.m_size ? 1 : 0);
    case FILE_COLUMN_MODIFIED:
        return Units(a.m_lastWrite) < Units(b.m_lastWrite) ? -1 : (Units(a.m_lastWrite) > Units(b.m_lastWrite) ? 1 : 0);
    // A branch's directory column; these records lie in no branch, so they
    // sort by their names.
    case FILE_COLUMN_DIRECTORY: return ReferenceOrder(a, b, FILE_COLUMN_NAME);
    default: return 0;
    }
}

void CheckOrdering(const std::array<const CFileItem*, 3>& items)
{
    for (int column = -1; column <= kColumns; ++column) {
        for (const CFileItem* x : items) {
            FUZZ_REQUIRE(Compare(*x, *x, column) == 0);
            for (const CFileItem* y : items) {
                const int xy = Compare(*x, *y, column);
                FUZZ_REQUIRE(xy == -Compare(*y, *x, column));
                FUZZ_REQUIRE(xy == ReferenceOrder(*x, *y, column));
                for (const CFileItem* z : items) {
                    const int yz = Compare(*y, *z, column);
                    const int xz = Compare(*x, *z, column);
                    if (xy < 0 && yz < 0)
                        FUZZ_REQUIRE(xz < 0);
                    if (xy == 0 && yz == 0)
                        FUZZ_REQUIRE(xz == 0);
                    if (xy == 0)
                        FUZZ_REQUIRE(xz == yz);
                }
            }
        }
        FUZZ_REQUIRE(CompareFileItems(0, reinterpret_cast<LPARAM>(items[0]), column) == 0);
    }
    const FILETIME& t0 = items[0]->m_lastWrite;
    const FILETIME& t1 = items[1]->m_lastWrite;
    const LONG byTime = CompareFileTime(&t0, &t1);
    FUZZ_REQUIRE(byTime == -1 || byTime == 0 || byTime == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    ::setenv("TZ", kZones[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kZones) - 1)], 1);
    ::tzset();

    CFileItem a, b, c;
    Fill(a, input);
    Fill(b, input);
    Fill(c, input);
    Share(b, a, input);
    Share(c, input.ConsumeBool() ? a : b, input);

    CheckTexts(a);
    CheckOrdering({&a, &b, &c});
    return 0;
}
