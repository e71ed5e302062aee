/*
 * Checks the string class through formatting, slicing, searching, comparing, copying and writing
 * into its raw buffer. The first three tests run tables of inputs and expected results, while the
 * last follows a few strings through a sequence of edits in which later expectations build on
 * earlier steps. Positions and counts outside the string are expected to be clamped, ignored or
 * answered with an empty result.
 */
#include "platform/core/CString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

TEST(CString, FormatsTheConversionsInUse)
{
    auto formatted = [](auto... args) {
        CString text;
        text.Format(args...);
        // Copied out because the CString ends with the call, while the table keeps the result.
        return std::string(text);
    };
    struct Case {
        std::string got;
        std::string expected;
    };
    // A precision of 2 sets a minimum number of digits and never cuts: 5 becomes 05, but 123 stays
    // 123.
    const Case cases[] = {
        {formatted("%0.2d", 5), "05"},
        {formatted("%0.2d", 123), "123"},
        {formatted("%d/%0.2d/%0.2d (%d:%0.2d%c)", 11, 5, 98, 3, 7, 'p'), "11/05/98 (3:07p)"},
        {formatted("%d/%0.2d/%0.2d (%d:%0.2d%c)", 1, 1, 0, 12, 5, 'a'), "1/01/00 (12:05a)"},
        {formatted("Disk %c:", 'C'), "Disk C:"},
        {formatted("%s", "C:\\Windows"), "C:\\Windows"},
        {formatted("%u", 4294967295u), "4294967295"},
        {formatted("%ld", -2147483648L), "-2147483648"},
        {formatted("%lld", static_cast<long long>(INT64_MIN)), "-9223372036854775808"},
        {formatted("%llu", static_cast<unsigned long long>(UINT64_MAX)), "18446744073709551615"},
        {formatted("%s", ""), ""},
        {formatted("%s|%s", std::string(1000, 'x').c_str(), "end"), std::string(1000, 'x') + "|end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(CString, SlicesClampToTheString)
{
    const CString text("C:\\Windows");
    struct Case {
        CString got;
        const char* expected;
    };
    // The text has 10 characters, so Mid(8, 99) has only 'w' and 's' left to give. In Mid(-5, 2)
    // the start moves to 0 but the count stays 2, giving "C:".
    const Case cases[] = {
        {text.Left(2), "C:"},           {text.Left(0), ""},         {text.Left(-3), ""},
        {text.Left(99), "C:\\Windows"}, {text.Right(7), "Windows"}, {text.Right(99), "C:\\Windows"},
        {text.Right(-1), ""},           {text.Mid(3), "Windows"},   {text.Mid(3, 3), "Win"},
        {text.Mid(-5, 2), "C:"},        {text.Mid(10), ""},         {text.Mid(42), ""},
        {text.Mid(8, 99), "ws"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.got, c.expected);

    EXPECT_EQ(text.GetLength(), 10);
    EXPECT_EQ(text[0], 'C');
    EXPECT_EQ(text.GetAt(9), 's');
    EXPECT_EQ(text.GetAt(10), '\0');
    EXPECT_EQ(text.GetAt(-1), '\0');
    EXPECT_EQ(text.Find('\\'), 2);
    EXPECT_EQ(text.Find("dow"), 6);
    // The only 'W' is at 3, before the start position.
    EXPECT_EQ(text.Find('W', 4), -1);
    EXPECT_EQ(text.Find("C", 11), -1);
    EXPECT_EQ(text.Find('\0'), -1);
}

TEST(CString, ComparesWithAndWithoutCase)
{
    struct Case {
        const char* a;
        const char* b;
        int exact;
        int noCase;
    };
    // In the first row 'r' sorts after 'R', but without case the texts first differ at '.' against
    // '2', which reverses the result. The '_' row needs folding to lower case: 'a' lies above '_',
    // 'A' below it.
    const Case cases[] = {
        {"readme.txt", "README2.TXT", 1, -1},
        {"README2.TXT", "Zeta.doc", -1, -1},
        {"abc", "ABC", 1, 0},
        {"abc", "abc", 0, 0},
        {"ab", "abc", -1, -1},
        {"_x", "Ax", 1, -1},    // '_' lies between the upper- and lower-case letters
        {"\xE9", "\xC9", 1, 1}, // bytes above ASCII are not folded, compared unsigned
        {"\xE9", "z", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(CString(c.a).Compare(c.b), c.exact);
        EXPECT_EQ(CString(c.a).CompareNoCase(c.b), c.noCase);
        EXPECT_EQ(CString(c.b).CompareNoCase(c.a), -c.noCase);
        EXPECT_EQ(CString(c.a) < CString(c.b), c.exact < 0);
        EXPECT_EQ(CString(c.a) == CString(c.b), c.exact == 0);
        EXPECT_EQ(CString(c.a) != c.b, c.exact != 0);
    }
}

TEST(CString, IsAnIndependentValue)
{
    CString original("C:");
    CString copy = original;
    copy += "\\";
    copy += CString("dir");
    copy += '!';
    EXPECT_STREQ(original, "C:");
    EXPECT_STREQ(copy, "C:\\dir!");
    EXPECT_STREQ(original + "\\x", "C:\\x");
    EXPECT_STREQ("<" + original + CString(">"), "<C:>");

    copy = nullptr;
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_STREQ(CString(nullptr), "");
    original.Empty();
    EXPECT_EQ(original.GetLength(), 0);

    CString buffer;
    char* room = buffer.GetBuffer(MAX_PATH);
    std::strcpy(room, "written");
    buffer.ReleaseBuffer();
    EXPECT_STREQ(buffer, "written");
    EXPECT_EQ(buffer.GetLength(), 7);
    buffer.GetBuffer(2);
    // Asking for less room than the text occupies must not shorten it; the length given here does,
    // from 7 to 3.
    buffer.ReleaseBuffer(3);
    EXPECT_STREQ(buffer, "wri");
    buffer.SetAt(0, 'W');
    // Index 5 is past the end of "wri", so the call must change nothing.
    buffer.SetAt(5, 'x');
    EXPECT_STREQ(buffer, "Wri");
}

} // namespace
