// CText against plain references: std::string for the characters, snprintf
// for the numeric texts, an ASCII fold for the comparisons, and a byte-wise
// reading of the same input for the stream operator.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "model/CText.h"

namespace {

// Changes only the 26 ASCII capitals; other bytes, those above 0x7F included, stay as they are,
// whatever the locale.
std::string Folded(std::string s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

template <class Number>
std::string Printed(const char* format, Number value)
{
    // Ample for the formats used here: the longest text, a 64-bit "%lu", takes 20 digits.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The null test comes first because strlen and the comparison both read through the pointer. The
// length is checked twice, as the object reports it and as its terminator gives it, so a
// disagreement between the two fails.
bool Holds(const CText& text, const std::string& expected)
{
    return text.GetText() != nullptr && text.GetLength() == static_cast<int>(expected.size()) &&
           std::strlen(text.GetText()) == expected.size() && expected == text.GetText();
}

// A text holds no NUL: the characters a C string gives are those before it.
std::string AsCString(const std::string& bytes)
{
    return std::string(bytes.c_str());
}

void CheckNumbers(FuzzedDataProvider& input)
{
    const auto n = input.ConsumeIntegral<unsigned long>();
    FUZZ_REQUIRE(Holds(CText(n), Printed("%lu", n)));

    const auto s = input.ConsumeIntegral<short>();
    FUZZ_REQUIRE(Holds(CText(s), Printed("%hd", s)));

    double x;
    const auto bits = input.ConsumeIntegral<std::uint64_t>();
    // Copying raw bits lets the input reach NaNs, infinities, subnormals and negative zero as well
    // as ordinary values.
    std::memcpy(&x, &bits, sizeof x);
    FUZZ_REQUIRE(Holds(CText(x), Printed("%.6g", x)));

    // Starts non-empty, and one object takes both assignments, so characters left from an earlier
    // value would show.
    CText assigned("before");
    assigned = s;
    FUZZ_REQUIRE(Holds(assigned, Printed("%hd", s)));
    assigned = x;
    FUZZ_REQUIRE(Holds(assigned, Printed("%.6g", x)));
}

void CheckAccess(const CText& text, const std::string& expected)
{
    const int length = static_cast<int>(expected.size());
    // Indexes outside the text, on either side, must give NUL; so must the length itself.
    for (int i = -2; i <= length + 1; ++i) {
        const char wanted = (i >= 0 && i < length) ? expected[static_cast<std::size_t>(i)] : '\0';
        FUZZ_REQUIRE(text.GetAt(i) == wanted);
    }
}

void CheckComparisons(const CText& a, const std::string& ra, const CText& b, const std::string& rb)
{
    const bool equal = Folded(ra) == Folded(rb);
    FUZZ_REQUIRE((a == b) == equal);
    FUZZ_REQUIRE((b == a) == equal);
    FUZZ_REQUIRE((a != b) == !equal);
    FUZZ_REQUIRE(a == a);

    // An empty text is no prefix and has none. Otherwise case is ignored: "WIN" is a prefix of
    // "window", but "window" is not one of "WIN".
    const bool prefix =
        !ra.empty() && !rb.empty() && ra.size() <= rb.size() && Folded(ra) == Folded(rb.substr(0, ra.size()));
    FUZZ_REQUIRE(a.IsPrefixOf(b) == prefix);
}

void CheckConcatenation(const CText& a, const std::string& ra, const CText& b, const std::string& rb)
{
    FUZZ_REQUIRE(Holds(a + b, ra + rb));
    FUZZ_REQUIRE(Holds(a + a, ra + ra));
    const CText path = a + CText("\\") + b;
    FUZZ_REQUIRE(Holds(path, ra + "\\" + rb));
    // The operands are untouched.
    FUZZ_REQUIRE(Holds(a, ra));
    FUZZ_REQUIRE(Holds(b, rb));
}

void CheckAssignments(const CText& a, const std::string& ra, std::size_t cut)
{
    CText copy(a);
    FUZZ_REQUIRE(Holds(copy, ra));
    CText& self = copy;
    copy = self;
    FUZZ_REQUIRE(Holds(copy, ra));
    // The source is the buffer being replaced, so the assignment must not lose those characters
    // before it has copied them.
    copy = copy.GetText();
    FUZZ_REQUIRE(Holds(copy, ra));
    // Characters from the object's own buffer, past its start.
    const std::size_t from = ra.empty() ? 0 : cut % (ra.size() + 1);
    // The offset runs from 0 to the length inclusive. With "abc" and a cut of 7, 7 % 4 = 3 points
    // at the terminator and the result is empty.
    copy = copy.GetText() + from;
    FUZZ_REQUIRE(Holds(copy, ra.substr(from)));
    copy = static_cast<const char*>(nullptr);
    FUZZ_REQUIRE(Holds(copy, ""));
    FUZZ_REQUIRE(Holds(CText(static_cast<const char*>(nullptr)), ""));
}

void CheckOutput(const CText& a, const std::string& ra)
{
    std::ostringstream out;
    out << a;
    FUZZ_REQUIRE(out.str() == ra);
    std::stringstream both;
    both << a << a;
    FUZZ_REQUIRE(both.str() == ra + ra);
}

// What one input operation should give: at most 127 characters, stopping
// after a NUL (consumed, not kept) or at the end of the bytes.
std::string ReadReference(const std::string& bytes, std::size_t& position)
{
    std::string text;
    // The limit is tested before a byte is taken, so a NUL right after 127 characters stays unread
    // and makes the next text empty.
    while (text.size() < 127 && position < bytes.size()) {
        const char c = bytes[position++];
        if (c == '\0')
            break;
        text += c;
    }
    return text;
}

void CheckInput(const std::string& bytes)
{
    std::istringstream in(bytes);
    std::size_t position = 0;
    // Until the bytes run out, and once more past their end.
    bool pastEnd = false;
    while (!pastEnd) {
        // Set before the read: for "ab" the first round reads both bytes, and the second expects
        // an empty text and ends the loop.
        pastEnd = position == bytes.size();
        // A read that yields nothing must still clear the old text.
        CText text("stale");
        in >> text;
        FUZZ_REQUIRE(Holds(text, ReadReference(bytes, position)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    CheckNumbers(input);

    const std::string ra = AsCString(input.ConsumeRandomLengthString(300));
    const std::string rb = AsCString(input.ConsumeRandomLengthString(300));
    const auto cut = input.ConsumeIntegral<std::uint16_t>();
    const CText a(ra.c_str());
    const CText b(rb.c_str());
    FUZZ_REQUIRE(Holds(a, ra));
    FUZZ_REQUIRE(Holds(b, rb));
    CheckAccess(a, ra);
    CheckComparisons(a, ra, b, rb);
    // Prefix is one-way, so the swapped pair is a separate case.
    CheckComparisons(b, rb, a, ra);
    CheckConcatenation(a, ra, b, rb);
    CheckAssignments(a, ra, cut);
    CheckOutput(a, ra);

    // Takes all the bytes left, so it comes last; NULs are kept here, since they end a text in the
    // stream.
    CheckInput(input.ConsumeRemainingBytesAsString());
    return 0;
}
