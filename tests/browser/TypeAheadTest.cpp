/*
 * Types characters with made-up clock times into one CTypeAhead and checks the index it finds in a
 * small level. The search depends on the level's current entry, so each hit is made current before
 * the next character is typed.
 */
#include <gtest/gtest.h>

#include "browser/CTypeAhead.h"
#include "model/CDirLevel.h"

// Each step types one character at a time and the level's current entry
// follows what it found, as the browser makes it current.
TEST(CTypeAhead, LettersFindTheNextNameTypedWithinASecond)
{
    CDirLevel level;
    for (const char* name : {"apple", "Berry", "blue", "banana", "cherry", "avocado"})
        level.Add(new CDirEntry(name, 0, CDirEntry::kGrey));
    ASSERT_EQ(level.GetCurrent(), 0);
    struct Step {
        char c;
        DWORD time;
        int found;
        const char* why;
    };
    // The gap to the previous key decides: 500 to 1400 is 900 ms and continues the text, 1400 to
    // 2401 is 1001 ms and starts a new one.
    const Step steps[] = {
        {'b', 0, 1, "first letter: the next name with it"},
        {'b', 500, 2, "the same letter again steps on"},
        {'B', 1400, 3, "and again, in either case, 900 ms later"},
        {'b', 2401, 1, "after a pause a new text, going round"},
        {'l', 2500, 2, "a longer text goes on to the next name that fits"},
        {'u', 3400, 2, "the current name still fits"},
        {'x', 3500, -1, "no name fits"},
        {'C', 9000, 4, "a new text ignores case"},
        {'a', 0xFFFFFF00u, 5, "the next 'a' after the current"},
        {'p', 0x10u, 0, "272 ms later across the clock's wrap: 'ap'"},
    };
    CTypeAhead typeAhead;
    for (const Step& step : steps) {
        const int found = typeAhead.Type(step.c, step.time, level);
        EXPECT_EQ(found, step.found) << step.why;
        // MoveCurrent takes a distance, so going from 3 to 1 passes -2. After a miss the current
        // entry stays put.
        if (found >= 0)
            level.MoveCurrent(found - level.GetCurrent());
    }
    EXPECT_EQ(CTypeAhead().Type('a', 0, CDirLevel()), -1) << "an empty level";
}
