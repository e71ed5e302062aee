/*
 * Checks one directory level, a path plus an ordered row of entries with one current index, and
 * the colour an entry takes from its height in a view. Most tests fill a level through AddNames,
 * act on it once or more, then read back the current index and the state and colour of entries.
 * Selecting by name changes index, state and colour together, while moving changes the index
 * alone, so several tests set state or colour beforehand to expose an unwanted change. Most
 * lookups are driven by tables whose rows are worked examples, with -1 for no match.
 */
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/CDirEntry.h"
#include "model/CDirLevel.h"
#include "tests/support/LevelText.h"

namespace {

// SelectByName paints the entry it marks kYellow and turns the one it unmarks back to kGrey.
// Entries start grey here, so a colour left alone and a colour reset look the same unless a test
// changes it first.
constexpr COLORREF kGrey = RGB(180, 180, 180);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// Entries are allocated here and handed to the level; no test deletes one. The first entry added
// to a new level becomes current, so after this call the index is 0 and not -1, though that
// entry's state stays as given.
void AddNames(CDirLevel& level, std::initializer_list<const char*> names, int state = 0)
{
    for (const char* name : names) {
        auto* entry = new CDirEntry;
        entry->SetName(name);
        entry->SetState(state);
        entry->SetColour(kGrey);
        level.Add(entry);
    }
}

TEST(CDirLevel, NewAndClearedLevelsAreEmptyWithNoCurrent)
{
    CDirLevel level;
    EXPECT_EQ(level.GetCount(), 0);
    EXPECT_EQ(level.GetCurrent(), -1);
    EXPECT_EQ(level.GetCurrentEntry(), nullptr);
    EXPECT_STREQ(level.GetPath().GetText(), "");

    level.SetPath("C:\\Windows");
    AddNames(level, {"System32", "Fonts"});
    EXPECT_EQ(level.GetCurrent(), 0);
    EXPECT_EQ(level.GetEntry(-1), nullptr);
    EXPECT_EQ(level.GetEntry(2), nullptr);
    EXPECT_STREQ(level.GetEntry(1)->GetName().GetText(), "Fonts");
    // Clear drops the entries and the current index but keeps the path, so a level can be refilled
    // for the same directory.
    level.Clear();
    EXPECT_EQ(level.GetCount(), 0);
    EXPECT_EQ(level.GetCurrent(), -1);
    EXPECT_STREQ(level.GetPath().GetText(), "C:\\Windows");
}

TEST(CDirLevel, ForEachEntryWalksInOrderWithPositions)
{
    CDirLevel level;
    AddNames(level, {"a", "b", "c"});
    std::vector<int> positions;
    // The callback gets the entry by reference, so the state it sets must still be there when the
    // entry is read through GetEntry. The index parameter is optional: other tests pass a callback
    // that takes the entry alone.
    level.ForEachEntry([&](CDirEntry& entry, int index) {
        positions.push_back(index);
        entry.SetState(index);
    });
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(level.GetEntry(2)->GetState(), 2);
    EXPECT_EQ(NamesOf(level), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CDirLevel, SelectByNameMarksTheLastComponentIgnoringCase)
{
    CDirLevel level;
    level.SetPath("C:");
    AddNames(level, {"WINDOWS", "PROGRAM FILES"});
    // Entry 0 gets a state and colour other than the defaults, so the checks below can see that
    // selecting another entry resets the former current one to state 0 and grey.
    level.GetEntry(0)->SetState(1);
    level.GetEntry(0)->SetColour(kYellow);

    level.SelectByName("C:\\Program Files");
    EXPECT_EQ(level.GetCurrent(), 1);
    EXPECT_EQ(level.GetEntry(1)->GetState(), 2);
    EXPECT_EQ(level.GetEntry(1)->GetColour(), kYellow);
    EXPECT_EQ(level.GetEntry(0)->GetState(), 0);
    EXPECT_EQ(level.GetEntry(0)->GetColour(), kGrey);

    // The parent here is C:\Users while the level's path is C:, and the entry is still found: only
    // the text after the last backslash is compared, not the directory before it.
    level.SelectByName("C:\\Users\\windows");
    EXPECT_EQ(level.GetCurrent(), 0);
    EXPECT_EQ(level.GetEntry(1)->GetState(), 0);
    EXPECT_EQ(level.GetEntry(1)->GetColour(), kGrey);
    EXPECT_EQ(level.GetEntry(0)->GetState(), 2);

    // A failed lookup must leave the earlier selection whole, not clear it. C:\PROGRAM is only the
    // beginning of PROGRAM FILES, and a partial name does not count as a match.
    for (const char* unknown : {"C:\\Temp", "C:\\PROGRAM", "C:\\", "", "\\", "WINDOWS"}) {
        level.SelectByName(unknown);
        EXPECT_EQ(level.GetCurrent(), 0) << unknown;
        EXPECT_EQ(level.GetEntry(0)->GetState(), 2) << unknown;
    }
    level.SelectByName(nullptr);
    EXPECT_EQ(level.GetCurrent(), 0);
}

// Linux holds names that differ only in case side by side: the entry named
// exactly wins wherever it stands; ignoring case is only the fallback.
TEST(CDirLevel, SelectByNamePrefersTheExactNameOverOneDifferingInCase)
{
    const struct {
        std::initializer_list<const char*> names;
        const char* path;
        int expected;
    } cases[] = {
        {{"Docs", "docs"}, "C:\\docs", 1},         {{"Docs", "docs"}, "C:\\Docs", 0}, {{"docs", "Docs"}, "C:\\Docs", 1},
        {{"DOCS", "Docs", "docs"}, "C:\\docs", 2}, {{"Docs", "docs"}, "C:\\DOCS", 0}, {{"a", "DOCS"}, "C:\\docs", 1},
    };
    for (const auto& c : cases) {
        CDirLevel level;
        AddNames(level, c.names);
        // From index 0, a move by -1 wraps to the last entry, so an expected 0 can't be left over
        // from the start. Where the last entry is the expected one, state 2 proves the selection,
        // since moving leaves the state at 0. With Docs and docs, DOCS matches neither exactly and
        // the first of them wins.
        level.MoveCurrent(-1);
        level.SelectByName(c.path);
        EXPECT_EQ(level.GetCurrent(), c.expected) << c.path;
        EXPECT_EQ(level.GetEntry(c.expected)->GetState(), 2) << c.path;
    }
}

TEST(CDirLevel, SelectByNameOfTheDriveChangesNothingOnTheDriveLevel)
{
    CDirLevel drive;
    AddNames(drive, {"C:"});
    // The text equals the entry's name, yet it has no backslash and so no last component to look
    // up. The entry stays current but unmarked, in state 0 and grey.
    drive.SelectByName("C:");
    EXPECT_EQ(drive.GetCurrent(), 0);
    EXPECT_EQ(drive.GetEntry(0)->GetState(), 0);
    EXPECT_EQ(drive.GetEntry(0)->GetColour(), kGrey);
}

TEST(CDirLevel, FindByPrefixGoesRoundFromTheStartIgnoringCase)
{
    struct Case {
        const char* prefix;
        int start;
        int expected;
    };
    // The search includes the start entry and wraps past the end: B from 4 passes cherry, the
    // accented name and apple before it stops at Berry, index 1. A start of -1 still finds cherry.
    // An empty prefix matches nothing, and neither does one longer than the name.
    const Case cases[] = {
        {"b", 0, 1}, {"b", 2, 2},  {"b", 3, 3},  {"B", 4, 1}, {"ba", 0, 3},       {"BAN", 3, 3},      {"c", 0, 4},
        {"c", 5, 4}, {"c", -1, 4}, {"x", 0, -1}, {"", 0, -1}, {"cherry!", 0, -1}, {"\xc3\x89", 0, 5},
    };
    CDirLevel level;
    // The last name is split into two literals because a hex escape swallows every hex digit that
    // follows, and the c of "clair" is one.
    AddNames(level, {"apple", "Berry", "blue", "banana", "cherry",
                     "\xc3\x89"
                     "clair"});
    for (const Case& c : cases)
        EXPECT_EQ(level.FindByPrefix(CText(c.prefix), c.start), c.expected) << c.prefix << " from " << c.start;
    EXPECT_EQ(CDirLevel().FindByPrefix(CText("a"), 0), -1);
}

TEST(CDirLevel, EntryAtFindsTheLastBoxHoldingThePoint)
{
    CDirLevel level;
    AddNames(level, {"a", "b", "c"});
    // The first two boxes share the rows 18 and 19, where the later entry wins. Left and top edges
    // belong to a box, right and bottom edges do not: x 50 and y 28 both miss.
    level.GetEntry(0)->SetBox(RECT{10, 10, 50, 20});
    level.GetEntry(1)->SetBox(RECT{10, 18, 50, 28});
    level.GetEntry(2)->SetBox(RECT{100, 10, 120, 20});
    struct Case {
        POINT point;
        int expected;
    };
    const Case cases[] = {
        {{10, 10}, 0},  {{49, 17}, 0},  {{30, 18}, 1}, {{30, 19}, 1},  {{30, 27}, 1},
        {{50, 12}, -1}, {{30, 28}, -1}, {{9, 12}, -1}, {{110, 15}, 2}, {{80, 15}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(level.EntryAt(c.point), c.expected) << c.point.x << "," << c.point.y;
}

TEST(CDirLevel, MoveCurrentWrapsToTheFarEnd)
{
    struct Case {
        int start; // reached from 0 with a valid move
        int delta;
        int expected;
    };
    // Going past an end lands on the opposite end however far the step goes; it is not a
    // remainder. From 1 by -7 gives -6, which becomes 2, whereas modulo 3 would give 0.
    const Case cases[] = {
        {0, -1, 2}, {2, 1, 0}, {0, 1, 1},  {1, 1, 2},       {2, -1, 1},
        {1, 0, 1},  {1, 5, 0}, {1, -7, 2}, {0, INT_MAX, 0}, {2, INT_MIN, 2},
    };
    for (const Case& c : cases) {
        CDirLevel level;
        AddNames(level, {"a", "b", "c"}, 1);
        level.MoveCurrent(c.start);
        ASSERT_EQ(level.GetCurrent(), c.start);
        level.MoveCurrent(c.delta);
        EXPECT_EQ(level.GetCurrent(), c.expected) << c.start << " by " << c.delta;
        level.ForEachEntry([](const CDirEntry& entry) {
            EXPECT_EQ(entry.GetState(), 1);
            EXPECT_EQ(entry.GetColour(), kGrey);
        });
    }

    CDirLevel empty;
    // With no entries the last index is -1, so moving back stays at -1, while moving forward from
    // -1 reaches 0. An index of 0 therefore doesn't prove that an entry exists; GetCurrentEntry
    // returns null here.
    empty.MoveCurrent(-1);
    EXPECT_EQ(empty.GetCurrent(), -1);
    empty.MoveCurrent(1);
    EXPECT_EQ(empty.GetCurrent(), 0);
    EXPECT_EQ(empty.GetCurrentEntry(), nullptr);
}

TEST(CDirLevel, CopyFromIsADeepIndependentCopy)
{
    CDirLevel source;
    source.SetPath("C:\\Windows");
    AddNames(source, {"Fonts", "System32", "Temp"});
    int top = 10;
    // Each entry gets its own box and colour, with tops of 10, 40 and 70, so a copy that mixed up
    // entries or skipped a field would differ below.
    source.ForEachEntry([&](CDirEntry& entry) {
        entry.SetBox(RECT{1, top, 100, top + 20});
        entry.SetColour(RGB(top, 2, 3));
        top += 30;
    });
    source.SelectByName("C:\\Windows\\Temp");
    ASSERT_EQ(source.GetCurrent(), 2);

    CDirLevel copy;
    copy.SetPath("C:\\Old");
    AddNames(copy, {"old1", "old2"});
    // The target already has a path and two entries; the copy replaces them rather than adding to
    // them, hence a count of 3 and not 5.
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetCurrent(), 2);
    EXPECT_STREQ(copy.GetPath().GetText(), "C:\\Windows");
    ASSERT_EQ(copy.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const CDirEntry* a = source.GetEntry(i);
        const CDirEntry* b = copy.GetEntry(i);
        EXPECT_NE(a, b);
        EXPECT_STREQ(a->GetName().GetText(), b->GetName().GetText());
        EXPECT_EQ(a->GetState(), b->GetState());
        EXPECT_EQ(a->GetColour(), b->GetColour());
        EXPECT_EQ(a->GetBox()->top, b->GetBox()->top);
        EXPECT_EQ(a->GetBox()->bottom, b->GetBox()->bottom);
        EXPECT_EQ(a->GetBox()->left, b->GetBox()->left);
        EXPECT_EQ(a->GetBox()->right, b->GetBox()->right);
    }

    source.Clear();
    source.SetPath("C:");
    EXPECT_EQ(NamesOf(copy), (std::vector<std::string>{"Fonts", "System32", "Temp"}));
    EXPECT_EQ(copy.GetEntry(2)->GetState(), 2);
    EXPECT_STREQ(copy.GetPath().GetText(), "C:\\Windows");

    // Copying a level onto itself must keep its entries, which would be lost if the target were
    // emptied before the source was read.
    copy.CopyFrom(copy);
    EXPECT_EQ(copy.GetCount(), 3);
    EXPECT_EQ(copy.GetCurrent(), 2);

    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetCount(), 0);
    EXPECT_EQ(copy.GetCurrent(), -1);
    EXPECT_STREQ(copy.GetPath().GetText(), "C:");
}

TEST(CDirEntry, SetColourFromPositionBrightensDownTheView)
{
    struct Case {
        LONG top;
        RECT reference;
        COLORREF expected;
    };
    const RECT view{0, 0, 800, 640};
    // In a view 640 high, every 10 pixels of top beyond 10 add 4 to each channel, capped at 255. A
    // top of 320 is 31 steps on, so 124 is added to RGB(70, 50, 0), giving RGB(194, 174, 124). At
    // 630 the 248 added takes red and green past the cap but not blue. Views of zero or negative
    // height give the first colour.
    const Case cases[] = {
        {10, view, RGB(70, 50, 0)},
        {19, view, RGB(70, 50, 0)},
        {20, view, RGB(74, 54, 4)},
        {320, view, RGB(194, 174, 124)},
        {630, view, RGB(255, 255, 248)},
        {640, view, RGB(255, 255, 252)},
        {650, view, RGB(255, 255, 255)},
        {100000, view, RGB(255, 255, 255)},
        {320, RECT{0, 100, 800, 740}, RGB(194, 174, 124)}, // only the height counts
        // No colour is defined above the first step; these take the first.
        {0, view, RGB(70, 50, 0)},
        {-50, view, RGB(70, 50, 0)},
        {300, RECT{0, 0, 0, 0}, RGB(70, 50, 0)},
        {300, RECT{0, 10, 0, 0}, RGB(70, 50, 0)},
        {INT_MAX, RECT{0, 0, 1, 1}, RGB(255, 255, 255)},
        {INT_MIN, RECT{0, 0, 1, 1}, RGB(70, 50, 0)},
    };
    for (const Case& c : cases) {
        CDirEntry entry;
        entry.SetBox(RECT{0, c.top, 50, c.top});
        entry.SetColourFromPosition(c.reference);
        EXPECT_EQ(entry.GetColour(), c.expected) << "top " << c.top;
    }
}

} // namespace
