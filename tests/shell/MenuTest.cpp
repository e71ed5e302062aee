// The menus the user sees in each situation and which of their items can
// be chosen, the accelerators and the pane keys.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "browser/CSkylarkView.h"
#include "browser/ColumnFit.h"
#include "browser/ReadableColour.h"
#include "filelist/FileViewCommands.h"
#include "platform/docview/Settings.h"
#include "platform/frames/CMenu.h"
#include "platform/testing/FrameworkTesting.h"
#include "shell/ShellResources.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Drives a running shell from the outside: a test starts it through the fixture, activates a pane
// or sends commands and keys, then reads back what a user would meet. That may be menu texts,
// enabled and checked items, the active view, pixels of a pane or the status bar message.
// Simulated keys are followed by a message pump, because their effect is only looked at once the
// queue has been worked off. The picture settings are globals that outlive a single run of the
// shell, so the restart test clears them itself before it starts the shell again.
struct Enablement {
    UINT nID;
    // Each flag is the state expected while that pane is active. ID_VIEW_LIST with false, true,
    // false must be greyed in the browser and the command pane.
    bool browser;
    bool fileList;
    bool command;
};

// Who carries each command out decides where it can be chosen: the print
// commands belong to the browser, the list types to the file list; Copy
// is the browser's (its directory) and the file list's while files are
// selected (none is here), and nobody takes the other Edit commands.
const Enablement kDocumentMenu[] = {
    {ID_FILE_NEW, true, true, true},
    {ID_FILE_OPEN, true, true, true},
    {ID_FILE_CLOSE, true, true, true},
    {ID_FILE_SAVE, true, true, true},
    {ID_FILE_SAVE_AS, true, true, true},
    {ID_FILE_PRINT, true, false, false},
    {ID_FILE_PRINT_PREVIEW, true, false, false},
    {ID_FILE_PRINT_SETUP, true, true, true},
    {ID_APP_EXIT, true, true, true},
    {ID_EDIT_UNDO, false, false, false},
    {ID_EDIT_CUT, false, false, false},
    {ID_EDIT_COPY, true, false, false},
    {ID_EDIT_PASTE, false, false, false},
    {ID_VIEW_TOOLBAR, true, true, true},
    {ID_VIEW_STATUS_BAR, true, true, true},
    {ID_VIEW_LARGEICON, false, true, false},
    {ID_VIEW_SMALLICON, false, true, false},
    {ID_VIEW_LIST, false, true, false},
    {ID_VIEW_DETAILS, false, true, false},
    {ID_VIEW_READABLE_NAMES, true, true, true},
    {ID_VIEW_FIT_LONG_COLUMNS, true, true, true},
    {ID_WINDOW_NEW, true, true, true},
    {ID_WINDOW_CASCADE, true, true, true},
    {ID_WINDOW_TILE_HORZ, true, true, true},
    {ID_WINDOW_ARRANGE, true, true, true},
    {ID_APP_ABOUT, true, true, true},
};

// Compared entry by entry with the real popup, so the ampersands, the tab before the shortcut, the
// empty entries and the order all count.
const std::vector<std::string> kMainFileItems = {"&New\tCtrl+N", "&Open...\tCtrl+O", "", "P&rint Setup...", "",
                                                 "E&xit"};

} // namespace

TEST_F(ShellTest, DocumentMenuItemsAreEnabledByTheActivePane)
{
    ASSERT_TRUE(Start());
    for (const Pane pane : {Pane::Browser, Pane::FileList, Pane::Command}) {
        Activate(pane);
        for (const Enablement& item : kDocumentMenu) {
            // Whatever is neither browser nor file list reads the command column, so a further
            // pane in the loop above would need its own column and its own branch here.
            const bool expected = pane == Pane::Browser    ? item.browser
                                  : pane == Pane::FileList ? item.fileList
                                                           : item.command;
            // A mismatch doesn't end the loop, so one run reports all wrong combinations, each
            // with its command number and pane.
            EXPECT_EQ(IsMenuItemEnabled(item.nID), expected) << "command " << item.nID << " pane " << int(pane);
        }
    }
}

TEST_F(ShellTest, WithoutADocumentTheMainMenuShowsAndListsNoRecentFiles)
{
    // A document opened from a file gives the File menu a name it could list as recent. The exact
    // comparisons below fail if such an entry turns up, both before and after closing.
    m_drive.File("opened.wren", "content");
    ASSERT_TRUE(Start({m_drive.PathOf("opened.wren")}));
    EXPECT_EQ(PopupTexts(0),
              (std::vector<std::string>{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...",
                                        "", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "", "E&xit"}));
    Command(ID_FILE_CLOSE);
    // The checks below are about the menu without a document. With a window still open they would
    // read the document menu instead.
    ASSERT_EQ(MainFrame()->MDIGetActive(), nullptr);
    CMenu* pMenu = MainFrame()->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    // Settles that the popups 0 to 2 read below exist and that Edit and Window are gone.
    ASSERT_EQ(pMenu->GetMenuItemCount(), 3);
    EXPECT_EQ(PopupTexts(0), kMainFileItems);
    EXPECT_EQ(PopupTexts(1), (std::vector<std::string>{"&Toolbar", "&Status Bar"}));
    EXPECT_EQ(PopupTexts(2), (std::vector<std::string>{"&About Skylark..."}));
    for (UINT nID : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR,
                     ID_APP_ABOUT})
        EXPECT_TRUE(IsMenuItemEnabled(nID)) << nID;
}

TEST_F(ShellTest, TheWindowMenuListsTheOpenWindows)
{
    ASSERT_TRUE(Start());
    Command(ID_FILE_NEW);
    const std::vector<std::string> items = PopupTexts(3);
    // Four fixed commands and two windows make six. The bound also keeps begin() + 4 and size() -
    // 2 inside the list.
    ASSERT_GE(items.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 4),
              (std::vector<std::string>{"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}));
    // The windows are looked up from the end, so anything between the fixed commands and them
    // doesn't matter. Searching for the name allows other text around it in the entry.
    EXPECT_NE(items[items.size() - 2].find("Wren1"), std::string::npos);
    EXPECT_NE(items.back().find("Wren2"), std::string::npos);
}

TEST_F(ShellTest, F6SwitchesBetweenBrowserAndFileListButNotBackFromTheCommandPane)
{
    ASSERT_TRUE(Start());
    CChildFrame* pChild = ActiveChild();
    CView* pBrowser = PaneView(pChild, Pane::Browser);
    CView* pList = PaneView(pChild, Pane::FileList);
    CView* pCommand = PaneView(pChild, Pane::Command);
    ASSERT_EQ(pChild->GetActiveView(), pBrowser);
    // F6 and Shift+F6 must behave alike: with two panes in the cycle, either direction leads to
    // the other one.
    for (const UINT modifiers : {0u, UINT(AFX_KEY_SHIFT)}) {
        AfxSimulateKey(pBrowser, VK_F6, 1, modifiers);
        AfxPumpMessages();
        EXPECT_EQ(pChild->GetActiveView(), pList) << modifiers;
        AfxSimulateKey(pList, VK_F6, 1, modifiers);
        AfxPumpMessages();
        EXPECT_EQ(pChild->GetActiveView(), pBrowser) << modifiers;
    }
    Activate(Pane::Command);
    AfxSimulateKey(pCommand, VK_F6);
    AfxPumpMessages();
    EXPECT_EQ(pChild->GetActiveView(), pCommand);
}

TEST_F(ShellTest, EditAcceleratorsDoNothing)
{
    ASSERT_TRUE(Start());
    auto* pBrowser = dynamic_cast<CSkylarkView*>(ActiveChild()->GetActiveView());
    ASSERT_NE(pBrowser, nullptr);
    // Moves the browser off its starting directory first, so that a key wrongly taken as a step
    // back would change the path.
    AfxSimulateKey(pBrowser, VK_RIGHT);
    AfxPumpMessages();
    const CString path = pBrowser->GetCurrentLevel().GetPath().GetText();
    // Undo, Cut, Copy and Paste, each in both usual forms: Ctrl with a letter, and the older
    // Alt+Backspace, Shift+Delete, Ctrl+Insert and Shift+Insert.
    const std::pair<UINT, UINT> keys[] = {
        {'Z', AFX_KEY_CONTROL}, {'X', AFX_KEY_CONTROL},     {'C', AFX_KEY_CONTROL},       {'V', AFX_KEY_CONTROL},
        {VK_BACK, AFX_KEY_ALT}, {VK_DELETE, AFX_KEY_SHIFT}, {VK_INSERT, AFX_KEY_CONTROL}, {VK_INSERT, AFX_KEY_SHIFT}};
    for (const auto& [key, modifiers] : keys) {
        AfxSimulateKey(pBrowser, key, 1, modifiers);
        AfxPumpMessages();
    }
    EXPECT_STREQ(pBrowser->GetCurrentLevel().GetPath().GetText(), path);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    EXPECT_EQ(ActiveChild()->GetActiveView(), pBrowser);
}

// The picture's settings in the View menu (Readable Names, Fit Long
// Columns) are each checked while on, off at the first start, and the next
// start finds each as it was left.
TEST_F(ShellTest, PictureSettingsAreCheckedWhileOnAndKeptInTheSettings)
{
    struct Setting {
        UINT nID;
        BOOL* pFlag;
    };
    for (const Setting setting :
         {Setting{ID_VIEW_READABLE_NAMES, &g_readableNames}, Setting{ID_VIEW_FIT_LONG_COLUMNS, &g_fitLongColumns}}) {
        SCOPED_TRACE(setting.nID);
        // Check marks are brought up to date when a popup is about to open. No popup opens here,
        // so the handler is called directly before the state is read. Index 2 is the View menu
        // only while a document is open; without one it is at 1.
        const auto checked = [this, &setting] {
            CMenu* pView = MainFrame()->GetMenu()->GetSubMenu(2);
            MainFrame()->OnInitMenuPopup(pView, 2, FALSE);
            return (pView->GetMenuState(setting.nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
        };
        // Closes the main window as a user would and clears the global before starting again. A
        // flag that is TRUE afterwards can then only have come from the stored settings.
        const auto restart = [this, &setting] {
            m_app->m_pMainWnd->SendMessage(WM_CLOSE);
            AfxPumpMessages();
            *setting.pFlag = FALSE;
            return Start();
        };
        ASSERT_TRUE(Start());
        EXPECT_FALSE(checked());
        Command(setting.nID);
        EXPECT_TRUE(*setting.pFlag);
        EXPECT_TRUE(checked());
        ASSERT_TRUE(restart());
        EXPECT_TRUE(*setting.pFlag);
        EXPECT_TRUE(checked());
        Command(setting.nID);
        EXPECT_FALSE(checked());
        ASSERT_TRUE(restart());
        // The restart has cleared the flag already, so this fails if the settings still hold the
        // earlier "on" and the start loads it.
        EXPECT_FALSE(*setting.pFlag);
        // The next setting begins with its own Start(), so this shell has to be gone first.
        Stop();
    }
}

// Turning readable names on repaints the command panes too: their blue
// words turn white.
TEST_F(ShellTest, ReadableNamesRepaintTheCommandPane)
{
    ASSERT_TRUE(Start());
    CView* pPane = PaneView(ActiveChild(), Pane::Command);
    // Pumps before counting, so that a repaint still waiting in the queue is on the window. Only
    // pure white counts; blended edge pixels of the letters don't.
    const auto whitePixels = [pPane] {
        AfxPumpMessages();
        CRect client;
        pPane->GetClientRect(&client);
        int count = 0;
        for (int y = 0; y < client.Height(); ++y)
            for (int x = 0; x < client.Width(); ++x)
                count += AfxGetWindowPixel(pPane, x, y) == 0xFFFFFFu ? 1 : 0;
        return count;
    };
    EXPECT_EQ(whitePixels(), 0);
    Command(ID_VIEW_READABLE_NAMES);
    // A lower bound rather than an exact count, which would hang on the font and the text.
    EXPECT_GT(whitePixels(), 100);
    Command(ID_VIEW_READABLE_NAMES);
    // Back to none shows that turning the setting off repaints the pane as well.
    EXPECT_EQ(whitePixels(), 0);
}

// A choice that cannot be kept (here a read-only settings file) still takes
// effect, and the status bar says why it was not saved.
TEST_F(ShellTest, ReadableNamesThatCannotBeSavedSaysSoInTheStatusBar)
{
    ASSERT_TRUE(Start());
    const std::string store = static_cast<LPCTSTR>(m_app->GetSettingsPath());
    // Turned on while the file can still be written, so that the store holds 1 before it becomes
    // read-only.
    Command(ID_VIEW_READABLE_NAMES);
    ASSERT_EQ(::chmod(store.c_str(), 0444), 0);
    Command(ID_VIEW_READABLE_NAMES);
    EXPECT_FALSE(g_readableNames);
    const std::string message = static_cast<LPCTSTR>(MainFrame()->GetMessageText());
    EXPECT_NE(message.find("The settings were not saved to " + store), std::string::npos) << message;
    EXPECT_NE(message.find("read-only"), std::string::npos) << message;
    // The file keeps the 1 of the first choice although the flag is now off. The default of -1
    // tells a missing entry from a stored one.
    EXPECT_EQ(AfxReadSettingsInt(store.c_str(), "Settings", "ReadableNames", -1), 1u);
}
