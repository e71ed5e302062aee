// Start-up as the program does it, the windows it opens, the bars of the
// main frame, the About box and the settings store.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <QLabel>
#include <QWidget>

#include "browser/CSkylarkView.h"
#include "platform/frames/CDialog.h"
#include "platform/docview/CDocument.h"
#include "platform/frames/CStatusBar.h"
#include "platform/frames/CToolBar.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

// Moves a window's screen rectangle into the parent's client coordinates, so rectangles of
// different windows can be compared with each other wherever the main window stands.
CRect WindowRectIn(CWnd* pWnd, CWnd* pParent)
{
    CRect rc;
    pWnd->GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    return rc;
}

} // namespace

// Covers a start without arguments. The document's title is its type name with a running number,
// and the main window's caption puts the application's name in front of it.
TEST_F(ShellTest, StartsWithOneMaximisedBrowserWindowTitledWren1OverTheWholeScreen)
{
    ASSERT_TRUE(Start());
    BOOL bMaximized = FALSE;
    ASSERT_NE(MainFrame()->MDIGetActive(&bMaximized), nullptr);
    EXPECT_TRUE(bMaximized);
    EXPECT_EQ(MainFrame()->GetChildFrames().size(), 1u);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    EXPECT_STREQ(MainFrame()->GetActiveDocument()->GetTitle(), "Wren1");
    EXPECT_STREQ(MainFrame()->GetWindowTextString(), "Skylark - Wren1");
    EXPECT_NE(dynamic_cast<CSkylarkView*>(ActiveChild()->GetActiveView()), nullptr);
    EXPECT_STREQ(m_app->m_pszAppName, "Skylark");

    // The window takes the screen's size; where its frame goes is the
    // window system's (the offscreen one adds a margin).
    CRect rc;
    MainFrame()->GetWindowRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(1024, 768));
}

// Calls PreCreateWindow directly on a frame that is never created, so the position can be checked
// without a window system having moved it.
TEST_F(ShellTest, TheMainWindowIsPlacedOverTheWholeScreen)
{
    AfxSetScreenSizeOverride(1024, 768);
    CMainFrame frame;
    CREATESTRUCT cs{};
    // The starting values differ from the expected ones in position and size. If they were left
    // alone, the result would be (100, 100, 400, 400) and the comparison would fail.
    cs.x = cs.y = 100;
    cs.cx = cs.cy = 300;
    cs.style = static_cast<LONG>(WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
    ASSERT_TRUE(frame.PreCreateWindow(cs));
    EXPECT_EQ(CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy), CRect(0, 0, 1024, 768));
}

// Documents and windows are counted separately: File New adds one of each, while New Window adds
// only a window.
TEST_F(ShellTest, NewDocumentsCountOnAndNewWindowSharesTheDocument)
{
    ASSERT_TRUE(Start());
    Command(ID_FILE_NEW);
    EXPECT_STREQ(MainFrame()->GetActiveDocument()->GetTitle(), "Wren2");
    // The third document comes through the keyboard, so the accelerator is tried as well as the
    // command itself.
    AfxSimulateKey(ActiveChild()->GetActiveView(), 'N', 1, AFX_KEY_CONTROL);
    AfxPumpMessages();
    EXPECT_STREQ(MainFrame()->GetActiveDocument()->GetTitle(), "Wren3");
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 3);

    CDocument* pDoc = MainFrame()->GetActiveDocument();
    CChildFrame* pFirst = ActiveChild();
    Command(ID_WINDOW_NEW);
    CChildFrame* pSecond = ActiveChild();
    ASSERT_NE(pSecond, pFirst);
    EXPECT_EQ(pSecond->GetActiveDocument(), pDoc);
    // Each document window has three views, the browser, the file list and the command pane, so
    // two windows on one document make six.
    EXPECT_EQ(pDoc->GetViewCount(), 6);
    EXPECT_EQ(pSecond->GetBrowserPaneSize(), pFirst->GetBrowserPaneSize());
    EXPECT_NE(dynamic_cast<CSkylarkView*>(pSecond->GetActiveView()), nullptr);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 3);
}

// Cascade restores the windows and staggers them, each still large enough
// to show its panes; Tile puts them one above the other without overlap,
// each showing its file list. Either way the active window's browser keeps
// the keyboard.
TEST_F(ShellTest, CascadeAndTileKeepEveryWindowUsable)
{
    // Two windows on the first document and one on a second give three windows to arrange.
    ASSERT_TRUE(Start());
    Command(ID_WINDOW_NEW);
    Command(ID_FILE_NEW);
    // Given the same window twice, the helper returns its rectangle relative to itself. Only the
    // width and height are used, as limits for the children.
    const CRect area = WindowRectIn(&MainFrame()->m_wndMDIClient, &MainFrame()->m_wndMDIClient);
    // Measures afresh at every call, because cascading and tiling both move the windows.
    const auto windows = [&] {
        std::vector<CRect> rects;
        for (CMDIChildWnd* pChild : MainFrame()->GetChildFrames())
            rects.push_back(WindowRectIn(pChild, &MainFrame()->m_wndMDIClient));
        return rects;
    };

    Command(ID_WINDOW_CASCADE);
    AfxPumpMessages();
    std::vector<CRect> cascaded = windows();
    ASSERT_EQ(cascaded.size(), 3u);
    for (CMDIChildWnd* pChild : MainFrame()->GetChildFrames())
        EXPECT_FALSE(pChild->IsZoomed());
    // The order of the child list need not be the order on the screen. Sorted by top edge, each
    // window must lie further right and lower than the one before.
    std::sort(cascaded.begin(), cascaded.end(), [](const CRect& a, const CRect& b) { return a.top < b.top; });
    for (std::size_t i = 0; i < cascaded.size(); ++i) {
        const CRect& rc = cascaded[i];
        // In an area 1000 wide and 600 high, a cascaded window would have to be at least 500 by
        // 300.
        EXPECT_GE(rc.Width(), area.Width() / 2) << i << " " << ::testing::PrintToString(rc);
        EXPECT_GE(rc.Height(), area.Height() / 2) << i << " " << ::testing::PrintToString(rc);
        EXPECT_LE(rc.right, area.Width()) << i;
        EXPECT_LE(rc.bottom, area.Height()) << i;
        if (i > 0) {
            EXPECT_GT(rc.left, cascaded[i - 1].left) << i;
            EXPECT_GT(rc.top, cascaded[i - 1].top) << i;
        }
    }
    // Kept until the end, where the same view must still have the focus after tiling.
    CView* pBrowser = PaneView(ActiveChild(), Pane::Browser);
    CRect browser;
    pBrowser->GetClientRect(&browser);
    EXPECT_GT(browser.Height(), 100);
    EXPECT_EQ(ActiveChild()->GetActiveView(), pBrowser);
    EXPECT_EQ(CWnd::GetFocus(), pBrowser);

    Command(ID_WINDOW_TILE_HORZ);
    AfxPumpMessages();
    const std::vector<CRect> tiled = windows();
    ASSERT_EQ(tiled.size(), 3u);
    for (std::size_t i = 0; i < tiled.size(); ++i) {
        EXPECT_GT(tiled[i].Width(), 0) << i;
        EXPECT_GT(tiled[i].Height(), 0) << i;
        // Starting at i + 1 takes each pair once: 0 and 1, 0 and 2, 1 and 2.
        for (std::size_t j = i + 1; j < tiled.size(); ++j) {
            CRect overlap;
            // IntersectRect returns FALSE when the common part is empty, so windows that only
            // share an edge pass.
            EXPECT_FALSE(overlap.IntersectRect(&tiled[i], &tiled[j])) << i << " " << j;
        }
    }
    for (CMDIChildWnd* pChild : MainFrame()->GetChildFrames()) {
        CView* pList = PaneView(static_cast<CChildFrame*>(pChild), Pane::FileList);
        CRect list;
        pList->GetClientRect(&list);
        EXPECT_TRUE(pList->IsWindowVisible());
        // The list needs a quarter of the area less 20 for borders and the like; an area 1000 wide
        // asks for at least 230.
        EXPECT_GE(list.Width(), area.Width() / 4 - 20);
    }
    EXPECT_EQ(CWnd::GetFocus(), pBrowser);
}

// Compares edges from top to bottom: toolbar, notice bar, document area, status bar. Equal edges
// are allowed, so bars may touch but not overlap.
TEST_F(ShellTest, BarsRunFromToolbarAndNoticeBarAtTheTopToTheStatusBarAtTheBottom)
{
    ASSERT_TRUE(Start());
    auto* pToolBar = dynamic_cast<CToolBar*>(MainFrame()->GetControlBar(AFX_IDW_TOOLBAR));
    CControlBar* pNotice = MainFrame()->GetControlBar(AFX_IDW_DIALOGBAR);
    auto* pStatus = dynamic_cast<CStatusBar*>(MainFrame()->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(pToolBar, nullptr);
    ASSERT_NE(pNotice, nullptr);
    ASSERT_NE(pStatus, nullptr);

    const CRect tool = WindowRectIn(pToolBar, MainFrame());
    const CRect notice = WindowRectIn(pNotice, MainFrame());
    const CRect area = WindowRectIn(&MainFrame()->m_wndMDIClient, MainFrame());
    const CRect status = WindowRectIn(pStatus, MainFrame());
    EXPECT_LE(tool.bottom, notice.top);
    EXPECT_LE(notice.bottom, area.top);
    EXPECT_LE(area.bottom, status.top);

    // The same slots as in the toolbar resource, this time read from the live bar; 0 marks a gap.
    const UINT buttonIds[] = {
        ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_FILE_PRINT,
        0,           ID_APP_ABOUT};
    ASSERT_EQ(pToolBar->GetCount(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(pToolBar->GetItemID(i), buttonIds[i]) << i;
    // Both flags must be set, while other bits of the bar's style do not matter.
    EXPECT_EQ(pToolBar->GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY), DWORD(CBRS_TOOLTIPS | CBRS_FLYBY));
    // The tooltip is the part of the command's string after the line break.
    EXPECT_STREQ(pToolBar->GetButtonToolTip(pToolBar->CommandToIndex(ID_APP_ABOUT)), "About");

    // The first pane is the wide one for prompts and the other three show the lock keys.
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    ASSERT_EQ(pStatus->GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pStatus->GetItemID(i), indicators[i]) << i;
    EXPECT_STREQ(pStatus->GetPaneText(0), "Ready");

    // Hiding the toolbar puts the notice bar at the top edge.
    Command(ID_VIEW_TOOLBAR);
    // The command toggles: the first call hides the bar and the second brings it back.
    EXPECT_FALSE(pToolBar->IsWindowVisible());
    // Uses the toolbar's rectangle measured before it was hidden, since the notice bar has to move
    // up into exactly that place.
    EXPECT_EQ(WindowRectIn(pNotice, MainFrame()).top, tool.top);
    Command(ID_VIEW_TOOLBAR);
    EXPECT_EQ(WindowRectIn(pNotice, MainFrame()), notice);
}

// The buttons' state depends on the active view, so the same commands are asked for with the
// browser active, then the file list, then no document at all.
TEST_F(ShellTest, ToolbarButtonsFollowTheirCommands)
{
    ASSERT_TRUE(Start());
    auto* pToolBar = dynamic_cast<CToolBar*>(MainFrame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(pToolBar, nullptr);
    // Buttons are normally refreshed when the program is idle. No idle loop runs here, so the
    // update is called by hand before each reading; without it the answer would be the state
    // before the last change.
    auto enabled = [&](UINT nID) {
        MainFrame()->OnIdleUpdateCmdUI();
        return pToolBar->IsButtonEnabled(pToolBar->CommandToIndex(nID));
    };
    EXPECT_TRUE(enabled(ID_FILE_PRINT));
    EXPECT_TRUE(enabled(ID_FILE_SAVE));
    for (UINT nID : {ID_EDIT_CUT, ID_EDIT_PASTE})
        EXPECT_FALSE(enabled(nID)) << nID;
    EXPECT_TRUE(enabled(ID_EDIT_COPY));
    Activate(Pane::FileList);
    // Print and Copy were enabled a moment ago with the browser active, so the change comes from
    // the switch of pane alone.
    EXPECT_FALSE(enabled(ID_FILE_PRINT));
    EXPECT_FALSE(enabled(ID_EDIT_COPY));
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(MainFrame()->MDIGetActive(), nullptr);
    // With the last document closed there is nothing to save, but a new document can still be
    // made.
    EXPECT_FALSE(enabled(ID_FILE_SAVE));
    EXPECT_TRUE(enabled(ID_FILE_NEW));
}

namespace {

// What the hook copies out of the box, which is gone by the time the test can look.
struct AboutSeen {
    CString caption;
    std::vector<std::string> labels;
};

// Called while the box is open. It copies the caption and the labels that have text, then ends the
// box.
void EndAbout(CDialog* pDialog, void* pContext)
{
    auto* seen = static_cast<AboutSeen*>(pContext);
    seen->caption = pDialog->GetWindowTextString();
    for (const QLabel* label : pDialog->GetSafeWidget()->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            seen->labels.push_back(label->text().toStdString());
    // Without this the modal loop would go on waiting for a user and the command would never
    // return to the test.
    pDialog->EndDialog(IDOK);
}

} // namespace

TEST_F(ShellTest, AboutShowsTheModalBoxUntilOk)
{
    ASSERT_TRUE(Start());
    AboutSeen seen;
    // The hook has to be set before the command, because the command does not return until the box
    // has closed.
    AfxSetModalHook(&EndAbout, &seen);
    Command(ID_APP_ABOUT);
    // The hook holds the address of a local variable, so it is removed before that variable goes
    // out of scope.
    AfxSetModalHook(nullptr);
    EXPECT_STREQ(seen.caption, "About Skylark");
    // Exactly one label has text, so any further wording in the box would fail here.
    EXPECT_EQ(seen.labels, std::vector<std::string>{"Skylark Version 1.0"});
    EXPECT_NE(MainFrame(), nullptr);
}

TEST_F(ShellTest, SettingsComeFromTheUsersConfigurationDirectory)
{
    // Written before Start, because the settings are read while the application starts. The value
    // 2 differs from the default of 0, so it can only have come from this file.
    m_config.File("Local AppWizard-Generated Applications/Skylark.conf", "[Settings]\nPreviewPages=2\n");
    ASSERT_TRUE(Start());
    EXPECT_STREQ(m_app->GetSettingsPath(),
                 (m_config.Root() + "/Local AppWizard-Generated Applications/Skylark.conf").c_str());
    EXPECT_EQ(m_app->m_nNumPreviewPages, 2u);
}

// A missing store is what every other test starts with.
TEST_F(ShellTest, MalformedSettingsGiveTheDefaults)
{
    // The first content is broken as a file, with stray bytes and unclosed section names. The
    // second is well formed but gives a word where a number belongs. Both must end at 0 preview
    // pages with a document window open.
    for (const char* content : {"\x01\xff[Settings\nPreviewPages=\xfe\n[[\n", "[Settings]\nPreviewPages=lots\n"}) {
        m_config.File("Local AppWizard-Generated Applications/Skylark.conf", content);
        ASSERT_TRUE(Start());
        EXPECT_EQ(m_app->m_nNumPreviewPages, 0u);
        EXPECT_NE(MainFrame()->MDIGetActive(), nullptr);
        // Closes this round's windows before the next round starts the application on the other
        // content.
        m_app->m_pMainWnd->SendMessage(WM_CLOSE);
        AfxPumpMessages();
    }
}

// A drive C: that cannot be read says so once on standard error at start,
// with the same text in the status bar (a good one shows Ready, above).
TEST_F(ShellTest, ADriveThatCannotBeReadIsReportedOnceAtStart)
{
    // A path inside the test's own temporary tree, so it is certain not to exist.
    const std::string missing = m_drive.Root() + "/missing";
    const std::string line = "Drive C: (" + missing + ") cannot be read: No such file or directory.";
    ScopedEnv drive("SKYLARK_DRIVE_C", missing);
    // Captures only what is written during the start. The text is fetched before the first
    // assertion, so a failure cannot leave the capture running.
    testing::internal::CaptureStderr();
    const BOOL started = Start();
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started);
    auto* pStatus = dynamic_cast<CStatusBar*>(MainFrame()->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(std::string(pStatus->GetPaneText(0)), line);
    std::vector<std::string> ours;
    std::size_t begin = 0;
    // Splits the output at line breaks and keeps the lines that begin with "skylark: ", which is
    // nine characters long. Qt and other libraries may write to standard error too, and their
    // lines must not upset the count.
    for (std::size_t end; (end = errors.find('\n', begin)) != std::string::npos; begin = end + 1)
        if (errors.compare(begin, 9, "skylark: ") == 0)
            ours.push_back(errors.substr(begin, end - begin));
    // Comparing with a list of one checks the wording and the "once" together: a repeated report
    // would make two entries.
    EXPECT_EQ(ours, std::vector<std::string>{"skylark: " + line});
}
