// What the browser tells a screen reader, read through the toolkit's
// accessibility interfaces of its window.

#include <QAccessible>
#include <QWidget>

#include "tests/browser/BrowserTestFixture.h"

namespace {

// Names in child order, so comparing the result also checks the order on screen. A null list gives
// an empty result, since the loop tests the pointer before asking for the count.
std::vector<std::string> ItemsOf(QAccessibleInterface* pList)
{
    std::vector<std::string> names;
    for (int i = 0; pList != nullptr && i < pList->childCount(); ++i)
        names.push_back(pList->child(i)->text(QAccessible::Name).toStdString());
    return names;
}

// Collects all selected names instead of stopping at the first, so a second selected item makes
// the comparison fail.
std::vector<std::string> SelectedOf(QAccessibleInterface* pList)
{
    std::vector<std::string> names;
    for (int i = 0; pList != nullptr && i < pList->childCount(); ++i)
        if (pList->child(i)->state().selected)
            names.push_back(pList->child(i)->text(QAccessible::Name).toStdString());
    return names;
}

// Label -> value of every labelled text.
std::map<std::string, std::string> TextsOf(QAccessibleInterface* pView)
{
    std::map<std::string, std::string> texts;
    for (int i = 0; i < pView->childCount(); ++i) {
        QAccessibleInterface* part = pView->child(i);
        // The role leaves out the two column lists, which are children of the view too.
        if (part != nullptr && part->role() == QAccessible::StaticText)
            texts[part->text(QAccessible::Name).toStdString()] = part->text(QAccessible::Value).toStdString();
    }
    return texts;
}

} // namespace

// Each step's columns and status texts as the view's accessible children:
// the left column's current directory selected, the path in full.
TEST_F(BrowserTest, ScreenReaderReadsColumnsAndStatusAfterEveryMove)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 640, 480);
    host.Paint();
    // Needs the paint before it: the current level must already hold the drive's two directories
    // for their order to be learned.
    LearnOrder(host.View());
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(host.View().GetSafeWidget());
    ASSERT_NE(view, nullptr);

    struct Step {
        // 0 means no key, for checking the state right after the start.
        UINT key;
        std::string selected;
        std::vector<std::string> left, right;
        std::string path;
        std::string leftName;
    };
    const std::string f = m_first, s = m_second;
    // If the drive reports A before B, the path runs C:, C:\A, C:\B, C:\B\Y. Down moves within the
    // left column, so its name stays, while Right makes the old right column the left one. Y has
    // no subdirectories, hence the empty last column.
    const Step steps[] = {
        {0, "C:", {"C:"}, {f, s}, "C:", "Drives"},
        {VK_RIGHT, f, {f, s}, {ChildOf(f)}, "C:\\" + f, "Directories in C:"},
        {VK_DOWN, s, {f, s}, {ChildOf(s)}, "C:\\" + s, "Directories in C:"},
        {VK_RIGHT, ChildOf(s), {ChildOf(s)}, {}, "C:\\" + s + "\\" + ChildOf(s), "Directories in C:\\" + s},
    };
    for (const Step& step : steps) {
        if (step.key != 0)
            host.Key(step.key);
        host.Paint();
        // Two columns and four status texts. This has to stop the test on failure, because
        // children 0 and 1 are used next.
        ASSERT_EQ(view->childCount(), 2 + 4) << step.path;
        QAccessibleInterface* left = view->child(0);
        QAccessibleInterface* right = view->child(1);
        EXPECT_EQ(left->role(), QAccessible::List);
        // Each column is named by the directory whose entries it holds.
        EXPECT_EQ(left->text(QAccessible::Name).toStdString(), step.leftName);
        EXPECT_EQ(right->text(QAccessible::Name).toStdString(), "Subdirectories of " + step.path);
        // Looking up the child's index must be the inverse of child(1).
        EXPECT_EQ(view->indexOfChild(right), 1);
        EXPECT_EQ(ItemsOf(left), step.left) << step.path;
        EXPECT_EQ(SelectedOf(left), std::vector<std::string>{step.selected}) << step.path;
        EXPECT_EQ(ItemsOf(right), step.right) << step.path;
        EXPECT_TRUE(SelectedOf(right).empty()) << step.path;
        const auto texts = TextsOf(view);
        // at() throws when the label is missing, which fails the test instead of comparing an
        // empty text.
        EXPECT_EQ(texts.at("Current Directory"), step.path);
        EXPECT_EQ(texts.at("Disk"), "C:");
        EXPECT_EQ(texts.at("Bytes"), "0");
        // Only the label is checked, since the free space is not set by the fixture.
        EXPECT_EQ(texts.count("Available bytes"), 1u);
    }
}
