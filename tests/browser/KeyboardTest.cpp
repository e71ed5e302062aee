/*
 * Checks how keys and typed letters move the browser between directories, in two stages: the key
 * changes paths, counts and flags at once, and the next paint reads the directories, plays the
 * transition and clears the flags. The helpers copy a view's state into plain structs and compare
 * it field by field, so a failure names the step. The number of frames in a paint tells which
 * transition ran. Tests that walk the tree paint once before the first key, since the root's
 * entries and their order are known only after that read.
 */
#include "tests/browser/BrowserTestFixture.h"
#include "tests/support/DirectoryReads.h"

#include "platform/core/FileApi.h"

namespace {

// Both columns as plain values: the left one is the parent level with the index of its current
// entry, the right one lists the directory that entry stands for.
struct ColumnState {
    std::string leftPath;
    std::vector<std::string> left;
    int leftCurrent;
    std::string rightPath;
    std::vector<std::string> right;
};

ColumnState ColumnsOf(const CSkylarkView& view)
{
    return {PathOf(view.GetParentLevel()), NamesOf(view.GetParentLevel()), view.GetParentLevel().GetCurrent(),
            PathOf(view.GetCurrentLevel()), NamesOf(view.GetCurrentLevel())};
}

// The checks are all EXPECTs, so one wrong step reports each differing field and the walk goes on.
void ExpectColumns(const CSkylarkView& view, const ColumnState& expected, const std::string& step)
{
    const ColumnState actual = ColumnsOf(view);
    EXPECT_EQ(actual.leftPath, expected.leftPath) << step;
    EXPECT_EQ(actual.left, expected.left) << step;
    EXPECT_EQ(actual.leftCurrent, expected.leftCurrent) << step;
    EXPECT_EQ(actual.rightPath, expected.rightPath) << step;
    EXPECT_EQ(actual.right, expected.right) << step;
}

enum class Transition { None, Descend, Ascend };

// Frames that reach the window in one paint: the final copy alone, or
// before it the plain background and 29 (descent) or 28 (ascent) frames.
int FramesOf(Transition transition)
{
    switch (transition) {
    case Transition::Descend: return 1 + 29 + 1;
    case Transition::Ascend: return 1 + 28 + 1;
    default: return 1;
    }
}

} // namespace

// The view has no window and is not painted here, so the drive is listed already but its directory
// is still empty, and both rescan flags wait for the first paint.
TEST_F(BrowserTest, NewViewStartsAtTheDriveLevel)
{
    CSkylarkView view;
    const CDirLevel& left = view.GetParentLevel();
    EXPECT_EQ(PathOf(left), "");
    ASSERT_EQ(NamesOf(left), std::vector<std::string>{"C:"});
    EXPECT_EQ(left.GetCurrent(), 0);
    EXPECT_EQ(left.GetEntry(0)->GetState(), 0);
    EXPECT_EQ(left.GetEntry(0)->GetColour(), RGB(180, 180, 180));
    EXPECT_EQ(PathOf(view.GetCurrentLevel()), "C:");
    EXPECT_EQ(view.GetCurrentLevel().GetCount(), 0);
    EXPECT_TRUE(view.IsRescanParent());
    EXPECT_TRUE(view.IsRescanCurrent());
    EXPECT_EQ(view.GetPrevParentLevel().GetCount(), 0);
    EXPECT_EQ(view.GetPrevCurrentLevel().GetCount(), 0);
}

// Right, Down, Left from the start, then Left from two levels down: each
// step's columns after its paint and the transition that paint played.
TEST_F(BrowserTest, WorkedWalkOverTwoBranches)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 640, 480);
    CFrameCounter counter;
    counter.m_pWatched = &host.View();
    // Sends the key, paints, then compares. The frame count is cleared between key and paint so
    // that it holds that paint's frames alone. Both animation flags must be off again afterwards;
    // one left on would carry over into the next step.
    const auto step = [&](UINT key, const ColumnState& expected, Transition transition, const std::string& name) {
        if (key != 0)
            host.Key(key);
        counter.m_frames = 0;
        host.Paint();
        ExpectColumns(host.View(), expected, name);
        EXPECT_EQ(counter.m_frames, FramesOf(transition)) << name;
        EXPECT_FALSE(g_animateDescend) << name;
        EXPECT_FALSE(g_animateAscend) << name;
    };

    counter.m_frames = 0;
    host.Paint();
    LearnOrder(host.View());
    const std::string f = m_first, s = m_second;
    const std::vector<std::string> root{f, s};
    EXPECT_EQ(counter.m_frames, 1);
    ExpectColumns(host.View(), {"", {"C:"}, 0, "C:", root}, "start");

    step(VK_RIGHT, {"C:", root, 0, "C:\\" + f, {ChildOf(f)}}, Transition::Descend, "right");
    step(VK_DOWN, {"C:", root, 1, "C:\\" + s, {ChildOf(s)}}, Transition::None, "down");
    // Going up to the drive forgets the branch below: the next Right lands on entry 0 again,
    // though entry 1 was current before.
    step(VK_LEFT, {"", {"C:"}, 0, "C:", root}, Transition::Ascend, "left");

    step(VK_RIGHT, {"C:", root, 0, "C:\\" + f, {ChildOf(f)}}, Transition::Descend, "right again");
    step(VK_DOWN, {"C:", root, 1, "C:\\" + s, {ChildOf(s)}}, Transition::None, "down again");
    step(VK_RIGHT, {"C:\\" + s, {ChildOf(s)}, 0, "C:\\" + s + "\\" + ChildOf(s), {}}, Transition::Descend,
         "into the leaf");
    // Here the parent comes back with entry 1 current, because the directory just left is the
    // second one.
    step(VK_LEFT, {"C:", root, 1, "C:\\" + s, {ChildOf(s)}}, Transition::Ascend, "left from the leaf");

    // The rescan made the first entry current before the selection moved
    // on: it keeps the selection's grey for this paint and takes its
    // position colour at the next.
    const CDirEntry* pFirst = host.View().GetParentLevel().GetEntry(0);
    EXPECT_EQ(pFirst->GetColour(), RGB(180, 180, 180));
    EXPECT_EQ(pFirst->GetState(), 0);
    host.Paint();
    CDirEntry expected(*pFirst);
    expected.SetColourFromPosition(CRect(0, 0, 640, 480));
    EXPECT_EQ(pFirst->GetColour(), expected.GetColour());
    EXPECT_NE(pFirst->GetColour(), RGB(180, 180, 180));
    EXPECT_EQ(host.View().GetParentLevel().GetEntry(1)->GetColour(), RGB(255, 255, 0));
    EXPECT_EQ(host.View().GetParentLevel().GetEntry(1)->GetState(), 2);
}

namespace {

// What a key changes before any paint: both columns, the rescan and transition flags, and the two
// previous levels.
struct KeyState {
    std::string parentPath;
    int parentCount;
    std::string currentPath;
    int currentCount;
    BOOL rescanParent;
    BOOL rescanCurrent;
    BOOL descend;
    BOOL ascend;
    std::string prevParentPath;
    int prevParentCount;
    std::string prevCurrentPath;
    int prevCurrentCount;
};

KeyState KeyStateOf(const CSkylarkView& view)
{
    return {PathOf(view.GetParentLevel()),
            view.GetParentLevel().GetCount(),
            PathOf(view.GetCurrentLevel()),
            view.GetCurrentLevel().GetCount(),
            view.IsRescanParent(),
            view.IsRescanCurrent(),
            g_animateDescend,
            g_animateAscend,
            PathOf(view.GetPrevParentLevel()),
            view.GetPrevParentLevel().GetCount(),
            PathOf(view.GetPrevCurrentLevel()),
            view.GetPrevCurrentLevel().GetCount()};
}

void ExpectKeyState(const KeyState& a, const KeyState& e, const std::string& row)
{
    EXPECT_EQ(a.parentPath, e.parentPath) << row;
    EXPECT_EQ(a.parentCount, e.parentCount) << row;
    EXPECT_EQ(a.currentPath, e.currentPath) << row;
    EXPECT_EQ(a.currentCount, e.currentCount) << row;
    EXPECT_EQ(a.rescanParent, e.rescanParent) << row;
    EXPECT_EQ(a.rescanCurrent, e.rescanCurrent) << row;
    EXPECT_EQ(a.descend, e.descend) << row;
    EXPECT_EQ(a.ascend, e.ascend) << row;
    EXPECT_EQ(a.prevParentPath, e.prevParentPath) << row;
    EXPECT_EQ(a.prevParentCount, e.prevParentCount) << row;
    EXPECT_EQ(a.prevCurrentPath, e.prevCurrentPath) << row;
    EXPECT_EQ(a.prevCurrentCount, e.prevCurrentCount) << row;
}

} // namespace

// Each row: a key, the state right after it (before any paint), and
// whether a paint follows before the next row.
TEST_F(BrowserTest, KeyTableGuardsSnapshotsClearsAndFlags)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 640, 480);
    host.Paint();
    LearnOrder(host.View());
    const std::string f = "C:\\" + m_first, s = "C:\\" + m_second, leaf = s + "\\" + ChildOf(m_second);
    const BOOL T = TRUE, F = FALSE;
    struct Row {
        const char* name;
        UINT key;
        KeyState after;
        bool paint;
    };
    // Right copies the two columns into the previous pair ("", 1, "C:", 2), then empties both and
    // asks for both to be read. Up replaces only the right column, leaves the previous pair alone
    // and raises no transition flag. Where a key has nowhere to go, the state stays exactly as it
    // was. The last row presses Left again before painting, so its previous pair holds the emptied
    // columns with counts of 0.
    const Row rows[] = {
        {"left at the drive", VK_LEFT, {"", 1, "C:", 2, F, F, F, F, "", 0, "", 0}, false},
        {"up with one sibling", VK_UP, {"", 1, "C:", 2, F, F, F, F, "", 0, "", 0}, false},
        {"down with one sibling", VK_DOWN, {"", 1, "C:", 2, F, F, F, F, "", 0, "", 0}, false},
        {"another key", VK_INSERT, {"", 1, "C:", 2, F, F, F, F, "", 0, "", 0}, false},
        {"right", VK_RIGHT, {"C:", 0, f, 0, T, T, T, F, "", 1, "C:", 2}, true},
        {"up wraps to the last", VK_UP, {"C:", 2, s, 0, F, T, F, F, "", 1, "C:", 2}, true},
        {"right into the leaf", VK_RIGHT, {s, 0, leaf, 0, T, T, T, F, "C:", 2, s, 1}, true},
        {"right in an empty directory", VK_RIGHT, {s, 1, leaf, 0, F, F, F, F, "C:", 2, s, 1}, false},
        {"left", VK_LEFT, {"C:", 0, s, 0, T, T, F, T, s, 1, leaf, 0}, false},
        {"second left before a paint", VK_LEFT, {"", 1, "C:", 0, T, T, F, T, "C:", 0, s, 0}, true},
    };
    for (const Row& row : rows) {
        // The state is compared before the optional paint, because painting would fill the columns
        // and clear the flags.
        host.Key(row.key);
        ExpectKeyState(KeyStateOf(host.View()), row.after, row.name);
        if (row.paint)
            host.Paint();
    }
    EXPECT_EQ(NamesOf(host.View().GetParentLevel()), std::vector<std::string>{"C:"});
    EXPECT_EQ(host.View().GetCurrentLevel().GetCount(), 2);
}

TEST_F(BrowserTest, KeysAndPaintsDoNothingWhileAPaintRuns)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 320, 240);
    host.Paint();
    LearnOrder(host.View());
    host.Key(VK_RIGHT);
    // Right has been pressed but not painted, so the columns are empty and the descent is due. The
    // same state is compared again after the blocked paint and key.
    const KeyState pending{"C:", 0, "C:\\" + m_first, 0, TRUE, TRUE, TRUE, FALSE, "", 1, "C:", 2};
    ExpectKeyState(KeyStateOf(host.View()), pending, "after right");

    CFrameCounter counter;
    counter.m_pWatched = &host.View();
    DirectoryReads reads(m_tree.Root());
    // Stands in for a paint in progress: with the flag set, the paint request must read nothing
    // and show no frame, and Left must not undo the pending descent.
    g_painting = TRUE;
    host.Paint();
    host.Key(VK_LEFT);
    g_painting = FALSE;
    EXPECT_EQ(counter.m_frames, 0);
    EXPECT_EQ(reads.Count(), 0);
    ExpectKeyState(KeyStateOf(host.View()), pending, "while painting");

    // The descent survived the block: this paint plays all 31 frames and reads both columns, hence
    // 2 reads.
    host.Paint();
    EXPECT_EQ(counter.m_frames, FramesOf(Transition::Descend));
    EXPECT_EQ(reads.Count(), 2);
}

TEST_F(BrowserTest, RepeatCountMovesOneStep)
{
    m_tree.Dir("A");
    m_tree.Dir("B");
    m_tree.Dir("C");
    m_tree.Activate();
    CBrowserHost host(m_document, 320, 240);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    ASSERT_EQ(host.View().GetParentLevel().GetCount(), 3);
    // Moving five times among three siblings would end on entry 2 (5 mod 3); entry 1 shows that
    // the repeat count is ignored.
    host.Key(VK_DOWN, 5);
    EXPECT_EQ(host.View().GetParentLevel().GetCurrent(), 1);
    EXPECT_EQ(PathOf(host.View().GetCurrentLevel()), "C:\\" + NamesOf(host.View().GetParentLevel())[1]);
}

// Siblings Docs and docs: the box, the path and the column on the right
// follow the one the keys chose, at every step and both ways.
TEST_F(BrowserTest, SiblingsDifferingOnlyInCaseStayApart)
{
    // These are two directories only where the host's file system tells case apart. Each has a
    // differently named child, so the right column shows which one was really opened.
    m_tree.Dir("Docs/Upper");
    m_tree.Dir("docs/lower");
    m_tree.Activate();
    CBrowserHost host(m_document, 640, 480);
    host.Paint();
    LearnOrder(host.View());
    const std::string f = m_first, s = m_second;
    const auto child = [](const std::string& name) { return name == "Docs" ? std::string("Upper") : "lower"; };
    const std::vector<std::string> root{f, s};
    struct Row {
        UINT key;
        ColumnState after;
    };
    // The second Up wraps from entry 0 round to entry 1, and the Right after it must go below that
    // one. Left from the leaf must then find entry 1 again: a match without regard to case could
    // stop at entry 0.
    const Row rows[] = {
        {VK_RIGHT, {"C:", root, 0, "C:\\" + f, {child(f)}}},
        {VK_DOWN, {"C:", root, 1, "C:\\" + s, {child(s)}}},
        {VK_UP, {"C:", root, 0, "C:\\" + f, {child(f)}}},
        {VK_UP, {"C:", root, 1, "C:\\" + s, {child(s)}}},
        {VK_RIGHT, {"C:\\" + s, {child(s)}, 0, "C:\\" + s + "\\" + child(s), {}}},
        {VK_LEFT, {"C:", root, 1, "C:\\" + s, {child(s)}}},
        {VK_LEFT, {"", {"C:"}, 0, "C:", root}},
    };
    int step = 0;
    for (const Row& row : rows) {
        host.Key(row.key);
        host.Paint();
        ExpectColumns(host.View(), row.after, "step " + std::to_string(++step));
    }
}

namespace {

// Where one step leaves the browser after its paint, and the transition
// the paint played.
struct PlaceAfter {
    std::string leftPath;
    // A name, not an index, since the order in which the drive reports the directories is its own.
    std::string currentName;
    std::string rightPath;
    Transition transition;
};

void ExpectPlace(CSkylarkView& view, const CFrameCounter& counter, const PlaceAfter& e, const std::string& step)
{
    const CDirEntry* pCurrent = view.GetParentLevel().GetCurrentEntry();
    // Being fatal, this leaves the helper before the null entry is used below; the calling test
    // goes on with its next step.
    ASSERT_NE(pCurrent, nullptr) << step;
    EXPECT_EQ(PathOf(view.GetParentLevel()), e.leftPath) << step;
    EXPECT_EQ(pCurrent->GetName().GetText(), e.currentName) << step;
    EXPECT_EQ(PathOf(view.GetCurrentLevel()), e.rightPath) << step;
    EXPECT_EQ(counter.m_frames, FramesOf(e.transition)) << step;
}

} // namespace

// Typed letters, Home and End move among the siblings as Up and Down do;
// Enter goes down as Right does and Backspace up as Left does.
TEST_F(BrowserTest, LettersHomeEndEnterAndBackspace)
{
    for (const char* dir : {"apple", "Berry", "blue", "cherry/pit"})
        m_tree.Dir(dir);
    m_tree.Activate();
    CBrowserHost host(m_document, 640, 480);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    // The reported order decides what Home and End reach, so those rows take front and back from
    // here rather than fixed names.
    const std::vector<std::string> names = NamesOf(host.View().GetParentLevel());
    ASSERT_EQ(names.size(), 4u);

    CFrameCounter counter;
    counter.m_pWatched = &host.View();
    struct Step {
        const char* name;
        UINT key; // 0: type `text` instead
        const char* text;
        DWORD time;
        PlaceAfter after;
    };
    // Letters gather into a prefix, without regard to case: "BL" passes over Berry and finds blue.
    // The "c" comes 4000 later in message time and starts a new prefix; added to the old one it
    // would look for "BLc" and stay on blue. "zz" matches nothing, so the selection stays.
    const Step steps[] = {
        {"typed ch", 0, "ch", 1000, {"C:", "cherry", "C:\\cherry", Transition::None}},
        {"home", VK_HOME, "", 0, {"C:", names.front(), "C:\\" + names.front(), Transition::None}},
        {"end", VK_END, "", 0, {"C:", names.back(), "C:\\" + names.back(), Transition::None}},
        {"typed BL", 0, "BL", 5000, {"C:", "blue", "C:\\blue", Transition::None}},
        {"typed c after a pause", 0, "c", 9000, {"C:", "cherry", "C:\\cherry", Transition::None}},
        {"enter", VK_RETURN, "", 0, {"C:\\cherry", "pit", "C:\\cherry\\pit", Transition::Descend}},
        {"backspace", VK_BACK, "", 0, {"C:", "cherry", "C:\\cherry", Transition::Ascend}},
        {"typed a name that is not there", 0, "zz", 20000, {"C:", "cherry", "C:\\cherry", Transition::None}},
    };
    for (const Step& step : steps) {
        if (step.key != 0)
            host.Key(step.key);
        else
            host.Type(step.text, step.time);
        counter.m_frames = 0;
        host.Paint();
        ExpectPlace(host.View(), counter, step.after, step.name);
    }
}
