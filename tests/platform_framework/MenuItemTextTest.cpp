// A menu item shows and names the text before the tab; a key sequence after
// the tab becomes the item's shortcut, anything else stays in the text; the
// framework's own question still answers the whole text.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>

#include "platform/frames/CMenu.h"

TEST(MenuItemText, TheShortcutMovesOutOfTheTextButTheWholeTextStays)
{
    struct Case {
        const char* text;
        const char* shown;
        const char* shortcut;
    };
    const Case cases[] = {
        {"&Open...\tCtrl+O", "&Open...", "Ctrl+O"}, {"&Delete\tDel", "&Delete", "Del"}, {"Plain", "Plain", ""},
        {"Odd\tnot a key", "Odd\tnot a key", ""},   {"Trailing\t", "Trailing\t", ""},
    };
    CMenu menu;
    menu.CreatePopupMenu();
    for (const Case& c : cases)
        ASSERT_TRUE(menu.AppendMenu(MF_STRING, 100, c.text));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const QAction* action = menu.GetItemAction(i);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), c.shown) << c.text;
        EXPECT_EQ(action->shortcut().toString().toStdString(), c.shortcut) << c.text;
        EXPECT_EQ(action->shortcutContext(), Qt::WidgetShortcut) << c.text;
        CString whole;
        menu.GetMenuString(static_cast<UINT>(i), whole, MF_BYPOSITION);
        EXPECT_STREQ(static_cast<LPCTSTR>(whole), c.text);
    }
}
