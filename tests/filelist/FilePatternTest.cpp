// The file list's patterns: shell wildcards, several in one pattern,
// letters of either case, and patterns that let every name through.

#include <gtest/gtest.h>

#include <string>

#include "filelist/FilePattern.h"

TEST(FilespecTest, NamesMatchAnyOfThePatternsWildcards)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"*.c", "main.c", true},
        {"*.c", "main.cpp", false},
        {"*.c *.h", "io.H", true},
        {"*.c;*.h", "io.h", true},
        {"*.c ; *.h", "io.hh", false},
        {"read?e.txt", "readme.txt", true},
        {"read?e.txt", "readmme.txt", false},
        {"[a-c]*", "Beta", true},
        {"[!a-c]*", "beta", false},
        {"[!a-c]*", "delta", true},
        {"[abc", "[abc", true},
        {"*a*b*c*", "xxaxxbxxcxx", true},
        {"*a*b*c*", "xxaxxcxxbxx", false},
        {"a**", "a", true},
        {"", "anything", true},
        {"*", "anything", true},
        {"*.c *", "anything", true},
        {"Makefile", "makefile", true},
        {"Makefile", "Makefile.am", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFilespec(c.pattern).Matches(c.name) != FALSE, c.matches) << c.pattern << " / " << c.name;
}

TEST(FilespecTest, EmptyAndStarPatternsShowAllAndTheTextIsTrimmed)
{
    EXPECT_TRUE(CFilespec("").IsAll());
    EXPECT_TRUE(CFilespec(" ; ").IsAll());
    EXPECT_TRUE(CFilespec("** *.c").IsAll());
    EXPECT_FALSE(CFilespec("*.c").IsAll());
    EXPECT_STREQ(CFilespec("  *.c *.h ;").GetText(), "*.c *.h");
}

// A hostile pattern costs time in proportion to the name, never a deep
// recursion or an exponential search.
TEST(FilespecTest, ManyStarsAgainstALongNameEndQuickly)
{
    const std::string pattern = std::string(2000, '*') + "a*" + std::string(2000, '?') + "b";
    const std::string name(5000, 'a');
    EXPECT_FALSE(CFilespec(pattern.c_str()).Matches(name.c_str()));
}
