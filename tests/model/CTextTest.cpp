/*
 * Checks CText as an owning string value: how it is built from characters and numbers, assigned,
 * compared, joined and streamed. The tests read results back mainly through GetText and GetLength
 * and share no state, so they can run in any order. Most of them walk a table of inputs and
 * expected texts. The demanding cases are those where old and new characters overlap or differ in
 * length, since there an assignment could destroy what it still has to read.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/CText.h"

namespace {

// The text is built while the table is initialised, so the type of the argument in each row
// selects the constructor under test.
struct Conversion {
    CText text;
    const char* expected;
};

TEST(CText, EmptyTextsOwnAnEmptyString)
{
    // The cast gives the null pointer the type const char*, so this exercises the character
    // constructor with null. Null must give an owned empty string, not a null GetText.
    const CText texts[] = {CText(), CText(""), CText(static_cast<const char*>(nullptr))};
    for (const CText& text : texts) {
        ASSERT_NE(text.GetText(), nullptr);
        EXPECT_STREQ(text.GetText(), "");
        EXPECT_EQ(text.GetLength(), 0);
    }
    CText assigned("x");
    assigned = static_cast<const char*>(nullptr);
    EXPECT_STREQ(assigned.GetText(), "");
}

TEST(CText, NumbersConvertLikePrintf)
{
    // The doubles follow printf's %g: six significant digits, no trailing zeros, and an exponent
    // once it falls below -4 or reaches 6. So 0.0001 stays plain, 0.00001 becomes 1e-05, and
    // 1234567.0 rounds to 1.23457e+06.
    const Conversion cases[] = {
        {CText(0UL), "0"},
        {CText(4294967295UL), "4294967295"},
        {CText(static_cast<short>(-5)), "-5"},
        {CText(static_cast<short>(-32768)), "-32768"},
        {CText(static_cast<short>(32767)), "32767"},
        {CText(2.5), "2.5"},
        {CText(100000.0), "100000"},
        {CText(0.0001), "0.0001"},
        {CText(0.00001), "1e-05"},
        {CText(3.14159265), "3.14159"},
        {CText(-0.5), "-0.5"},
        {CText(1234567.0), "1.23457e+06"},
    };
    for (const Conversion& c : cases)
        EXPECT_STREQ(c.text.GetText(), c.expected);
}

TEST(CText, NumericAssignmentsReplaceTheText)
{
    CText text("previous text");
    text = static_cast<short>(-32768);
    EXPECT_STREQ(text.GetText(), "-32768");
    text = 1234567.0;
    EXPECT_STREQ(text.GetText(), "1.23457e+06");
    // "1.23457e+06" has 11 characters, so the length must follow the new text and not the 13
    // characters of "previous text".
    EXPECT_EQ(text.GetLength(), 11);
}

TEST(CText, EqualityIgnoresCaseOnly)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // "[" and "{" differ only by 0x20, as do the bytes C4 and E4, which is also the distance
    // between an ASCII capital and its small letter. They must stay unequal, so folding may touch
    // the letters A to Z only.
    const Case cases[] = {
        {"C:", "c:", true}, {"C:", "C:\\", false},        {"", "", true},
        {"", "a", false},   {"Windows", "WINDOWS", true}, {"Win", "Windows", false},
        {"[", "{", false},  {"\xC4", "\xE4", false},      {"Program Files", "pROGRAM fILES", true},
    };
    for (const Case& c : cases) {
        // Both orders are tried so that pairs such as "Win" and "Windows" are compared with the
        // shorter text on either side.
        EXPECT_EQ(CText(c.a) == CText(c.b), c.equal) << '"' << c.a << "\" vs \"" << c.b << '"';
        EXPECT_EQ(CText(c.b) == CText(c.a), c.equal) << '"' << c.b << "\" vs \"" << c.a << '"';
        EXPECT_EQ(CText(c.a) != CText(c.b), !c.equal);
    }
}

TEST(CText, ConcatenationBuildsANewText)
{
    const CText drive("C:");
    const CText path = drive + CText("\\") + CText("Windows");
    EXPECT_STREQ(path.GetText(), "C:\\Windows");
    // 2 characters of "C:", 1 backslash and 7 of "Windows" make 10.
    EXPECT_EQ(path.GetLength(), 10);
    EXPECT_STREQ(drive.GetText(), "C:");
    EXPECT_STREQ((path + path).GetText(), "C:\\WindowsC:\\Windows");
    EXPECT_STREQ((CText() + CText()).GetText(), "");
}

TEST(CText, AssigningItselfOrItsOwnCharactersKeepsTheText)
{
    CText text("C:\\Windows");
    CText& alias = text;
    text = alias;
    EXPECT_STREQ(text.GetText(), "C:\\Windows");
    // The source pointer lies inside the text's own buffer, so the assignment must not release or
    // overwrite those characters before it has copied them. The later offset of 3 skips "C:\" and
    // makes source and destination overlap at different positions.
    text = text.GetText();
    EXPECT_STREQ(text.GetText(), "C:\\Windows");
    text = text.GetText() + 3;
    EXPECT_STREQ(text.GetText(), "Windows");
}

TEST(CText, CopiesAreDeep)
{
    CText original("abc");
    CText copy(original);
    CText assigned;
    assigned = original;
    original = "xyz";
    EXPECT_STREQ(copy.GetText(), "abc");
    EXPECT_STREQ(assigned.GetText(), "abc");
    EXPECT_NE(copy.GetText(), assigned.GetText());
}

// Lengths on both sides of each buffer size, the longest a file name can
// be and beyond: a text must keep its characters whichever sizes its old
// and new buffers have, however many texts live at once.
TEST(CText, TextsOfAnyLengthKeepTheirCharactersThroughChanges)
{
    const int lengths[] = {0, 1, 15, 16, 31, 32, 63, 64, 127, 128, 255, 256, 257, 1000};
    // Each length gets its own fill letter where it matters: neighbours such as 15 and 16 give 'p'
    // and 'q', so characters left over from another buffer show up in the comparison.
    std::vector<std::string> strings;
    for (const int length : lengths)
        strings.emplace_back(static_cast<std::size_t>(length), static_cast<char>('a' + length % 26));
    std::vector<CText> texts;
    for (const std::string& from : strings) {
        for (const std::string& to : strings) {
            CText text(from.c_str());
            text = to.c_str();
            ASSERT_EQ(text.GetText(), to);
            // Keeping all 14 * 14 = 196 results alive makes many buffers coexist, and the growing
            // vector has to relocate texts already stored.
            texts.push_back(text + CText(from.c_str()));
        }
    }
    std::size_t at = 0;
    // The loops nest as they did when the vector was filled, so the running index meets each pair
    // again. Comparing only now shows whether later texts disturbed earlier ones.
    for (const std::string& from : strings) {
        for (const std::string& to : strings)
            ASSERT_EQ(texts[at++].GetText(), to + from);
    }
}

TEST(CText, GetAtGivesNulOutsideTheText)
{
    const CText text("abc");
    EXPECT_EQ(text.GetAt(0), 'a');
    EXPECT_EQ(text.GetAt(2), 'c');
    // Index 3 is the terminator's place and 4 lies beyond it. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int before it is negated.
    for (int i : {-1, 3, 4, -2147483647 - 1, 2147483647})
        EXPECT_EQ(text.GetAt(i), '\0') << i;
    EXPECT_EQ(CText().GetAt(0), '\0');
}

TEST(CText, IsPrefixOf)
{
    struct Case {
        const char* prefix;
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"win", "Windows", true}, {"Windows", "win", false},    {"", "Windows", false},    {"win", "", false},
        {"", "", false},          {"Windows", "WINDOWS", true}, {"wim", "Windows", false}, {"C:\\", "c:\\x", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CText(c.prefix).IsPrefixOf(CText(c.text)), c.expected) << c.prefix << " / " << c.text;
}

TEST(CText, OutputWritesTheCharactersWithoutTerminator)
{
    std::ostringstream out;
    out << CText("C:\\") << CText() << CText("x");
    EXPECT_EQ(out.str(), std::string("C:\\x"));

    std::stringstream both;
    // Binding to std::iostream& compiles only if the operator returns the type of stream it was
    // given; a plain std::ostream& would not convert.
    std::iostream& result = both << CText("ab");
    EXPECT_EQ(&result, &both);
    EXPECT_EQ(both.str(), "ab");
}

TEST(CText, InputStopsAfterNulAndAt127Characters)
{
    // The explicit length of 7 keeps the NUL in the middle; without it the std::string would end
    // after "abc".
    std::istringstream in(std::string("abc\0def", 7));
    CText first, second, third("unchanged?");
    in >> first >> second;
    EXPECT_STREQ(first.GetText(), "abc");
    EXPECT_STREQ(second.GetText(), "def");
    // Drops the state flags left by reading up to the end, so that the third read is really
    // attempted. With nothing left it must replace the old text by an empty one.
    in.clear();
    in >> third;
    EXPECT_STREQ(third.GetText(), "");

    std::istringstream longInput(std::string(200, 'x') + "yz");
    CText head, rest;
    longInput >> head >> rest;
    EXPECT_EQ(head.GetLength(), 127);
    EXPECT_EQ(std::string(head.GetText()), std::string(127, 'x'));
    // The first read takes 127 of the 200 x's, so 73 remain before "yz": no character is lost or
    // repeated at the split.
    EXPECT_EQ(std::string(rest.GetText()), std::string(73, 'x') + "yz");
}

} // namespace
