// Document windows in the main frame: default titles and the ":n" numbering
// of several windows on one document, the caption, menu switching between
// the main frame's menu and the document menu, the Window list, and the
// window states the child frames are asked for.

#include "tests/platform_framework/FrameworkFixture.h"

#include <QDialog>
#include <QListWidget>
#include <algorithm>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

#include "platform/frames/private/CFrameWndImpl.h"
#include "platform/frames/CMenu.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

// The geometry and close tests need the Qt window behind a child frame, reached through the
// frame's implementation object. The pointer must not be null, as it is used unchecked.
QMdiSubWindow* SubWindow(const CMDIChildWnd* pChild)
{
    return pChild->GetFrameImpl()->SubWindow();
}

// Copying into a std::string makes EXPECT_EQ compare characters, and lets a title taken before a
// command be held against the one after it.
std::string Text(const CWnd* pWnd)
{
    return static_cast<LPCTSTR>(pWnd->GetWindowTextString());
}

TEST_F(FrameworkTest, NewDocumentsAreNumberedPerTemplateAndNameTheCaption)
{
    // With no document open the caption is the bare application name; the " - " and the title join
    // it only while a document window is active.
    EXPECT_EQ(Text(m_pFrame), "Skylark");
    CDocument* pFirst = NewDocument();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(std::string(pFirst->GetTitle()), "Wren1");
    EXPECT_EQ(Text(ActiveChild()), "Wren1");
    CDocument* pSecond = NewDocument();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(std::string(pSecond->GetTitle()), "Wren2");
    EXPECT_EQ(Text(m_pFrame), "Skylark - Wren2");
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 2);

    // Closing a document does not give its number back.
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 1);
    EXPECT_EQ(Text(m_pFrame), "Skylark - Wren1");
    // Wren2 was closed and one document is open, so a number derived from the open count would
    // give Wren2 again. Wren3 shows that the counter only moves on.
    EXPECT_EQ(std::string(NewDocument()->GetTitle()), "Wren3");
}

TEST_F(FrameworkTest, SeveralWindowsOnOneDocumentAreNumbered)
{
    CDocument* pDoc = NewDocument();
    FwChildFrame* pFirst = ActiveChild();
    Command(ID_WINDOW_NEW);
    FwChildFrame* pSecond = ActiveChild();
    ASSERT_NE(pSecond, pFirst);
    // Two windows with two views each: every FwChildFrame brings its own viewA and viewB, and all
    // four belong to the one document.
    EXPECT_EQ(pDoc->GetViewCount(), 4);
    EXPECT_EQ(pSecond->viewA->GetDocument(), pDoc);
    // The first window was plain "Wren1" until the second one opened, so opening a window must
    // retitle its siblings too. The main frame's caption keeps the title without a window number.
    EXPECT_EQ(Text(pFirst), "Wren1:1");
    EXPECT_EQ(Text(pSecond), "Wren1:2");
    EXPECT_EQ(Text(m_pFrame), "Skylark - Wren1");

    // One window left: no number; the document stays open.
    pSecond->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 1);
    EXPECT_EQ(ActiveChild(), pFirst);
    EXPECT_EQ(Text(pFirst), "Wren1");
    // Its last window takes the document with it.
    pFirst->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
    EXPECT_EQ(m_pFrame->MDIGetActive(), nullptr);
    EXPECT_EQ(Text(m_pFrame), "Skylark");
}

TEST_F(FrameworkTest, MenuBarFollowsTheActiveDocumentWindow)
{
    EXPECT_EQ(m_pFrame->GetMenu(), m_pFrame->m_hMenuDefault);
    // GetMenuState gives -1 for a command the menu does not contain, so this tells a missing Close
    // item from one that is merely disabled.
    EXPECT_EQ(m_pFrame->GetMenu()->GetMenuState(ID_FILE_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
    NewDocument();
    // The document menu belongs to the template, not to the window. Closing the last document
    // window must therefore put the main frame's own default menu back.
    EXPECT_EQ(m_pFrame->GetMenu(), m_pTemplate->m_hMenuShared);
    EXPECT_NE(m_pFrame->GetMenu()->GetMenuState(ID_FILE_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(m_pFrame->GetMenu(), m_pFrame->m_hMenuDefault);
}

TEST_F(FrameworkTest, WindowPopupListsTheChildWindowsAndActivatesTheChosenOne)
{
    NewDocument();
    FwChildFrame* pFirst = ActiveChild();
    NewDocument();
    // Four fixed items, an empty text for the gap, then one line for each window in the order of
    // opening, its number doubling as the mnemonic.
    const std::vector<std::string> expected = {"&New Window", "&Cascade", "&Tile", "&Arrange Icons", "",
                                               "&1 Wren1",    "&2 Wren2"};
    EXPECT_EQ(PopupTexts(2), expected);
    // Window commands count up from AFX_IDM_FIRST_MDICHILD: +0 is Wren1 and +1 is Wren2, which is
    // active because it was opened last. Choosing +0 moves the check along with the activation.
    EXPECT_EQ(MenuState(AFX_IDM_FIRST_MDICHILD + 1) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    Command(AFX_IDM_FIRST_MDICHILD);
    EXPECT_EQ(ActiveChild(), pFirst);
    EXPECT_EQ(Text(m_pFrame), "Skylark - Wren1");
    EXPECT_EQ(MenuState(AFX_IDM_FIRST_MDICHILD) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    // The list never grows on a refresh.
    m_pFrame->RefreshWindowMenu();
    EXPECT_EQ(PopupTexts(2), expected);
}

// Past nine windows the Window menu ends in "More Windows...", whose dialog
// lists every window with the active one selected; OK activates the row
// chosen, Cancel nothing.
TEST_F(FrameworkTest, MoreWindowsListsEveryWindowAndActivatesTheChosenOne)
{
    // The nine listed windows take offsets 0 to 8, which leaves offset 9 for the "More Windows..."
    // item.
    const UINT nMore = AFX_IDM_FIRST_MDICHILD + 9;
    for (int i = 0; i < 9; ++i)
        NewDocument();
    EXPECT_EQ(PopupTexts(2).back(), "&9 Wren9");
    // Nine windows still fit the list, so the extra item must be absent here, not just disabled.
    // The next loop brings the total to twelve.
    EXPECT_EQ(MenuState(nMore), static_cast<UINT>(-1));
    for (int i = 9; i < 12; ++i)
        NewDocument();
    const std::vector<std::string> texts = PopupTexts(2);
    // Four fixed items, the gap, nine windows and "More Windows..." make 15 lines; windows 10 to
    // 12 appear only in the dialog.
    ASSERT_EQ(texts.size(), 4u + 1u + 9u + 1u);
    EXPECT_EQ(texts[texts.size() - 2], "&9 Wren9");
    EXPECT_EQ(texts.back(), "&More Windows...");
    // A missing item would fail here as well, because its state of -1 has the MF_DISABLED bit set.
    EXPECT_EQ(MenuState(nMore) & MF_DISABLED, 0u);

    struct Case {
        bool bAccept;
        int nPick;
        std::string active; // afterwards
    };
    // The rows build on each other and must stay in order. Wren12 is active at first; row 10,
    // counted from 0, is Wren11; the cancelled pick of row 0 leaves Wren11 active; row 2 is Wren3.
    const Case cases[] = {
        {true, 10, "Wren11"}, // past the ninth
        {false, 0, "Wren11"}, // cancelled: nothing changes
        {true, 2, "Wren3"},   // one the menu lists as well
    };
    for (const Case& c : cases) {
        const std::string before = Text(ActiveChild());
        std::vector<std::string> listed;
        int nSelected = -1;
        // The hook plays the user while the command runs. It holds references to this iteration's
        // locals, so it has to be removed before they go out of scope. A failed ASSERT inside it
        // leaves only the lambda, not the test.
        AfxSetSelectWindowHook([&](QDialog* pDialog) {
            auto* pList = pDialog->findChild<QListWidget*>();
            ASSERT_NE(pList, nullptr);
            for (int row = 0; row < pList->count(); ++row)
                listed.push_back(pList->item(row)->text().toStdString());
            // Read before setCurrentRow, which would replace the dialog's own selection with the
            // test's pick.
            nSelected = pList->currentRow();
            pList->setCurrentRow(c.nPick);
            if (c.bAccept)
                pDialog->accept();
            else
                pDialog->reject();
        });
        Command(nMore);
        AfxSetSelectWindowHook(nullptr);
        // Fatal on purpose: if the hook never ran, the list is empty and nSelected is still -1,
        // and the indexing below would be out of range.
        ASSERT_EQ(listed.size(), 12u);
        for (std::size_t i = 0; i < listed.size(); ++i)
            EXPECT_EQ(listed[i], "Wren" + std::to_string(i + 1));
        EXPECT_EQ(listed[static_cast<std::size_t>(nSelected)], before);
        EXPECT_EQ(Text(ActiveChild()), c.active);
        EXPECT_EQ(Text(m_pFrame), "Skylark - " + c.active);
    }
    // Nobody to ask (offscreen, no hook): the command does nothing.
    Command(nMore);
    EXPECT_EQ(Text(ActiveChild()), "Wren3");
}

// A document's name shows in the main window's caption, its window's caption
// and the Window menu with every control, bidirectional formatting and line
// or paragraph separator marked, so that none turns the caption around or
// pushes a menu entry into its shortcut column; a "[*]" and a "&" in it show
// as they are.
TEST_F(FrameworkTest, CaptionsAndTheWindowMenuMarkWhatWouldChangeHowANameReads)
{
    struct Case {
        const char* title;
        const char16_t* shown;
    };
    const Case cases[] = {
        {"RLO-\xE2\x80\xAEgpj.exe", u"RLO-\u2B1Agpj.exe"},
        {"tab\there\nline\x7F", u"tab\u2B1Ahere\u2B1Aline\u2B1A"},
        {"sep\xE2\x80\xA8line\xE2\x80\xA9para", u"sep\u2B1Aline\u2B1Apara"},
        {"isolate\xE2\x81\xA6x\xE2\x80\x8F", u"isolate\u2B1Ax\u2B1A"},
        {"kept [*] R&D", u"kept [*] R&D"},
    };
    CDocument* pDoc = NewDocument();
    // The caption as the window system gets it, where a lone "[*]" would
    // have become the modified mark.
    QWidget* pMain = m_pFrame->GetSafeWidget()->window();
    pMain->winId();
    pMain->setWindowModified(true);
    for (const Case& c : cases) {
        pDoc->SetTitle(c.title);
        ActiveChild()->OnUpdateFrameTitle(TRUE);
        m_pFrame->RefreshWindowMenu();
        AfxPumpMessages();
        const QString shown = QString::fromUtf16(c.shown);
        EXPECT_EQ(pMain->windowHandle()->title(), QStringLiteral("Skylark - ") + shown) << c.title;
        EXPECT_EQ(SubWindow(ActiveChild())->windowTitle().replace(QStringLiteral("[*][*]"), QStringLiteral("[*]")),
                  shown)
            << c.title;
        CMenu* pPopup = m_pFrame->GetMenu()->GetSubMenu(2);
        const QAction* pEntry = pPopup->GetItemAction(pPopup->GetMenuItemCount() - 1);
        EXPECT_EQ(pEntry->text(),
                  QStringLiteral("&1 ") + QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")))
            << c.title;
        EXPECT_TRUE(pEntry->shortcut().isEmpty()) << c.title;
    }
}

TEST_F(FrameworkTest, ChildFrameOpensMaximisedWhenItsStyleAsksAndReportsItsClientSize)
{
    // The frame is created inside NewDocument, so the request has to be in the static flag
    // beforehand. It is cleared before the second window, whose maximised state can then come only
    // from the window it follows.
    FwChildFrame::s_bMaximize = TRUE;
    NewDocument();
    FwChildFrame* pChild = ActiveChild();
    ASSERT_NE(pChild, nullptr);
    AfxPumpMessages();
    EXPECT_TRUE(pChild->IsMaximized());
    CRect rc;
    pChild->GetClientRect(&rc);
    ASSERT_FALSE(pChild->sizes.empty());
    // Creation may record several sizes; only the last one has to match the client area.
    EXPECT_EQ(pChild->sizes.back(), rc.Size());
    // A second window follows the maximised one.
    FwChildFrame::s_bMaximize = FALSE;
    NewDocument();
    EXPECT_TRUE(ActiveChild()->IsMaximized());

    ActiveChild()->MDIRestore();
    AfxPumpMessages();
    EXPECT_FALSE(ActiveChild()->IsMaximized());
    CRect restored;
    ActiveChild()->GetClientRect(&restored);
    EXPECT_EQ(ActiveChild()->sizes.back(), restored.Size());
}

TEST_F(FrameworkTest, MainFrameTakesThePlaceItsCreateStructAsks)
{
    CRect rc;
    m_pFrame->GetWindowRect(&rc);
    // At the screen's origin (the platform may keep its frame margin) with the size asked for.
    EXPECT_EQ(rc.Size(), CSize(1024, 768));
    // Only upper limits are checked for the position, while the size above must match exactly.
    EXPECT_LE(rc.left, 8);
    EXPECT_LE(rc.top, 32);
}

TEST_F(FrameworkTest, ClosingTheSubwindowClosesItsDocument)
{
    NewDocument();
    FwChildFrame* pFirst = ActiveChild();
    Command(ID_WINDOW_NEW);
    FwChildFrame* pSecond = ActiveChild();
    // Closes from the Qt side instead of sending WM_CLOSE to the frame. The loop has to run before
    // the results are checked, and pSecond is not used after it.
    SubWindow(pSecond)->close();
    AfxPumpMessages();
    EXPECT_EQ(m_pFrame->GetChildFrames(), std::vector<CMDIChildWnd*>{pFirst});
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 1);
    SubWindow(pFirst)->close();
    AfxPumpMessages();
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
    EXPECT_TRUE(m_pFrame->GetChildFrames().empty());
    EXPECT_EQ(m_pFrame->GetMenu(), m_pFrame->m_hMenuDefault);
}

TEST_F(FrameworkTest, FirstPaneViewBecomesActiveAndEveryViewGetsItsInitialUpdate)
{
    NewDocument();
    FwChildFrame* pChild = ActiveChild();
    EXPECT_EQ(pChild->GetActiveView(), pChild->viewA);
    // Exactly 1 catches both a view that was skipped and one that was updated twice.
    EXPECT_EQ(pChild->viewA->initialUpdates, 1);
    EXPECT_EQ(pChild->viewB->initialUpdates, 1);
    EXPECT_EQ(m_pFrame->GetActiveDocument(), pChild->viewA->GetDocument());
}

TEST_F(FrameworkTest, ArrangeIconsLinesUpTheMinimisedWindowsAlongTheBottom)
{
    NewDocument();
    FwChildFrame* pFirst = ActiveChild();
    NewDocument();
    FwChildFrame* pSecond = ActiveChild();
    NewDocument();
    // The third window stays as it is, so just two icons are there to line up.
    pFirst->MDIMinimize();
    pSecond->MDIMinimize();
    AfxPumpMessages();
    Command(ID_WINDOW_ARRANGE);
    const QRect first = SubWindow(pFirst)->geometry();
    const QRect second = SubWindow(pSecond)->geometry();
    const int areaHeight = SubWindow(pFirst)->mdiArea()->viewport()->height();
    EXPECT_TRUE(pFirst->IsMinimized());
    EXPECT_EQ(first.left(), 0);
    // QRect's right() and bottom() are the last pixel inside. An icon 160 wide at 0 has right()
    // 159 and its neighbour starts at 160; in an area 500 high the bottom is 499.
    EXPECT_EQ(second.left(), first.right() + 1);
    EXPECT_EQ(first.bottom(), areaHeight - 1);
    EXPECT_EQ(second.bottom(), areaHeight - 1);
    // Cascade and tile now run with minimised windows present; what is checked is that no window
    // gets lost.
    Command(ID_WINDOW_CASCADE);
    Command(ID_WINDOW_TILE_HORZ);
    EXPECT_EQ(m_pFrame->GetChildFrames().size(), 3u);
}

// Tile restores the windows and shares the whole area among them without
// overlap, the active one first: horizontally one above the other, each as
// wide as the area; vertically side by side, each as high as the area.
TEST_F(FrameworkTest, TileSharesTheAreaOneAboveTheOtherOrSideBySide)
{
    struct Case {
        UINT command;
        int windows;
    };
    const Case cases[] = {{ID_WINDOW_TILE_HORZ, 1},
                          {ID_WINDOW_TILE_HORZ, 2},
                          {ID_WINDOW_TILE_HORZ, 3},
                          {ID_WINDOW_TILE_VERT, 2},
                          {ID_WINDOW_TILE_VERT, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "command " << c.command << ", " << c.windows << " windows");
        // Every case starts with no windows, since the previous one closes all of its own at the
        // end.
        while (static_cast<int>(m_pFrame->GetChildFrames().size()) < c.windows)
            ASSERT_NE(NewDocument(), nullptr);
        // Maximised first so that the command has something to restore; a tile that skipped this
        // step would fail the IsMaximized check below.
        ActiveChild()->MDIMaximize();
        AfxPumpMessages();
        Command(c.command);
        const QSize area = SubWindow(ActiveChild())->mdiArea()->viewport()->size();
        const bool horizontal = c.command == ID_WINDOW_TILE_HORZ;
        int along = 0; // where the next window starts
        const QRect first = SubWindow(ActiveChild())->geometry();
        for (CMDIChildWnd* pChild : m_pFrame->GetChildFrames()) {
            EXPECT_FALSE(pChild->IsMaximized());
            const QRect rc = SubWindow(pChild)->geometry();
            EXPECT_EQ(horizontal ? rc.left() : rc.top(), 0);
            EXPECT_EQ(horizontal ? rc.width() : rc.height(), horizontal ? area.width() : area.height());
            const int length = horizontal ? area.height() : area.width();
            // The one pixel either way leaves room for the division's remainder: 500 among 3 gives
            // 166, so 165 to 167 pass, and 167 + 167 + 166 fills the area.
            EXPECT_GE(horizontal ? rc.height() : rc.width(), length / c.windows - 1);
            EXPECT_LE(horizontal ? rc.height() : rc.width(), length / c.windows + 1);
            // Taking the maximum finds the farthest edge whatever order the frames come in; it
            // must end exactly at the area's edge.
            along = std::max(along, horizontal ? rc.bottom() + 1 : rc.right() + 1);
        }
        EXPECT_EQ(along, horizontal ? area.height() : area.width());
        EXPECT_EQ(first.topLeft(), QPoint(0, 0));
        std::vector<QRect> rects;
        for (CMDIChildWnd* pChild : m_pFrame->GetChildFrames())
            rects.push_back(SubWindow(pChild)->geometry());
        // Each pair is compared once: (0,1), (0,2), (1,2) for three windows, and none for a single
        // one.
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " " << j;
        while (ActiveChild() != nullptr)
            ActiveChild()->SendMessage(WM_CLOSE);
    }
}

// The document-window keys: Ctrl+F6 and Ctrl+Tab go to the next window (in
// the order of the Window list, wrapping around), Ctrl+Shift+Tab and
// Ctrl+Shift+F6 to the previous, Ctrl+F4 closes the active one. They work
// from whichever view has the keyboard and reach no view.
TEST_F(FrameworkTest, DocumentWindowKeysGoToTheNextOrPreviousWindowAndCloseTheActiveOne)
{
    NewDocument();
    NewDocument();
    NewDocument();
    // The indexes in the table refer to this copy. Its pointers stay usable through the loop
    // because no row closes a window.
    const std::vector<CMDIChildWnd*> frames = m_pFrame->GetChildFrames();
    ASSERT_EQ(frames.size(), 3u);
    struct Case {
        UINT key;
        UINT modifiers;
        int from;
        int to;
    };
    const Case cases[] = {
        {VK_F6, AFX_KEY_CONTROL, 0, 1},
        {VK_F6, AFX_KEY_CONTROL, 2, 0},
        {VK_TAB, AFX_KEY_CONTROL, 1, 2},
        {VK_TAB, AFX_KEY_CONTROL | AFX_KEY_SHIFT, 1, 0},
        {VK_TAB, AFX_KEY_CONTROL | AFX_KEY_SHIFT, 0, 2},
        {VK_F6, AFX_KEY_CONTROL | AFX_KEY_SHIFT, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key << " modifiers " << c.modifiers << " from " << c.from);
        // Activating the starting window makes each row independent of where the previous one
        // ended.
        m_pFrame->MDIActivate(frames[static_cast<std::size_t>(c.from)]);
        AfxPumpMessages();
        auto* pView = static_cast<FwChildFrame*>(frames[static_cast<std::size_t>(c.from)])->viewA;
        // The views keep their recorded keys from row to row, so the count is compared with its
        // value before the key, not with 0.
        const std::size_t keysBefore = pView->keys.size();
        AfxSimulateKey(pView, c.key, 1, c.modifiers);
        AfxPumpMessages();
        EXPECT_EQ(m_pFrame->MDIGetActive(), frames[static_cast<std::size_t>(c.to)]);
        EXPECT_EQ(pView->keys.size(), keysBefore);
    }

    m_pFrame->MDIActivate(frames[1]);
    AfxPumpMessages();
    AfxSimulateKey(static_cast<FwChildFrame*>(frames[1])->viewA, VK_F4, 1, AFX_KEY_CONTROL);
    AfxPumpMessages();
    const std::vector<CMDIChildWnd*> left = m_pFrame->GetChildFrames();
    // The closed window leaves the list and the others keep their order. Its pointer in frames[1]
    // is not used again.
    EXPECT_EQ(left, (std::vector<CMDIChildWnd*>{frames[0], frames[2]}));
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 2);
    // Some window has to take over as the active one; which of the two is left open.
    EXPECT_NE(m_pFrame->MDIGetActive(), nullptr);
}

// The toolkit walks the widgets whose updates are on when the maximised
// state moves from one window to the next: the contents of the windows
// behind a maximised one are not among them, so that the walk is as long
// beside eight windows as beside two; every window is painted again once
// none is maximised.
TEST_F(FrameworkTest, WindowsCoveredByAMaximisedOneStayOutOfPaintingUntilTheyShow)
{
    // The widgets with updates on inside the document windows' clients.
    const auto painted = [this] {
        std::size_t count = 0;
        for (CMDIChildWnd* pChild : m_pFrame->GetChildFrames()) {
            QWidget* client = SubWindow(pChild)->widget();
            count += client->updatesEnabled() ? 1 : 0;
            for (QWidget* pWidget : client->findChildren<QWidget*>())
                count += pWidget->updatesEnabled() ? 1 : 0;
        }
        return count;
    };
    FwChildFrame::s_bMaximize = TRUE;
    NewDocument();
    NewDocument();
    FwChildFrame::s_bMaximize = FALSE;
    AfxPumpMessages();
    const std::size_t beside2 = painted();
    for (int i = 0; i < 6; ++i)
        NewDocument();
    AfxPumpMessages();
    EXPECT_EQ(painted(), beside2);
    const std::vector<CMDIChildWnd*> frames = m_pFrame->GetChildFrames();
    ASSERT_EQ(frames.size(), 8u);
    for (int step = 0; step < 3; ++step) {
        AfxSimulateKey(static_cast<FwChildFrame*>(ActiveChild())->viewA, VK_TAB, 1, AFX_KEY_CONTROL);
        AfxPumpMessages();
        EXPECT_TRUE(ActiveChild()->IsMaximized());
        EXPECT_EQ(painted(), beside2);
        for (CMDIChildWnd* pChild : frames)
            EXPECT_EQ(SubWindow(pChild)->widget()->updatesEnabled(), pChild == ActiveChild());
    }
    ActiveChild()->MDIRestore();
    AfxPumpMessages();
    for (CMDIChildWnd* pChild : frames)
        EXPECT_TRUE(SubWindow(pChild)->widget()->updatesEnabled());
}

} // namespace
