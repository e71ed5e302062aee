/*
 * Exercises a frame window with a toolbar, a notice bar and a status bar around a client pane,
 * running on Qt widgets. The fixture registers bitmaps, toolbars, dialog templates and strings,
 * creates the frame and its bars from them, and pumps messages until the layout has settled. The
 * tests then drive the bars through commands, update calls and synthetic Qt events, and compare
 * rectangles, button states and pane texts. Resources must be registered before the bars are
 * created and stay registered until the frame is gone.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/frames/CDialogBar.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CStatusBar.h"
#include "platform/frames/CToolBar.h"
#include "platform/frames/private/DialogTemplate.h"
#include "platform/windows/KeyboardIndicators.h"
#include "platform/docview/Resources.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

// The same number names a bitmap, a toolbar and a dialog template below; each kind of resource has
// its own table, so they do not clash.
constexpr UINT kBarsId = 128;
constexpr UINT kShortStripId = 130;
constexpr UINT kNoticeBarId = 59397;

// A 0 is a separator, which takes an index but no image. The 11 entries therefore hold 8 buttons,
// with separators at 3, 7 and 9, and need a strip of 8 images.
const UINT kButtons[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_FILE_PRINT,
    0,           ID_APP_ABOUT};
// In the command strings the part before the newline is the status bar prompt and the part after
// it the tooltip.
const AfxStringEntry kStrings[] = {
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
};
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
const AfxDialogControl kNoticeControls[] = {
    {AfxControlClass::Static, "Pre-release: comments welcome", 0xFFFF, 7, 3, 312, 11, WS_CHILD | WS_VISIBLE},
};

// An image strip of n 16 x 15 buttons.
std::vector<const char*> MakeStripXpm(int nImages, std::string& header, std::string& row)
{
    // An XPM starts with width, height, number of colours and characters per pixel, so 8 images
    // give "128 15 1 1". The returned pointers point into header and row: the caller must keep
    // both strings alive and unchanged as long as the strip is used.
    header = std::to_string(16 * nImages) + " 15 1 1";
    row.assign(static_cast<std::size_t>(16 * nImages), '.');
    std::vector<const char*> xpm{header.c_str(), ". c #808000"};
    // The picture has a single colour, so all 15 lines can share one row string.
    for (int i = 0; i < 15; ++i)
        xpm.push_back(row.c_str());
    return xpm;
}

// A frame that handles File New only.
class BarFrame : public CFrameWnd
{
public:
    // Counts the File New commands that arrive, which lets a test see that a button click reached
    // the frame.
    int m_nNew = 0;
    afx_msg void OnFileNew() { ++m_nNew; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

CRect RectInParent(CWnd* pWnd)
{
    CRect rc;
    pWnd->GetWindowRect(rc);
    // GetWindowRect gives screen coordinates; converting them to the parent's makes sibling bars
    // comparable wherever the frame stands.
    pWnd->GetParent()->ScreenToClient(rc);
    return rc;
}

// The main frame's bars: toolbar, notice bar and status bar, in that order,
// around a plain client pane.
class BarsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The strips are built first because the resource records below store plain pointers into
        // them.
        m_strip = MakeStripXpm(8, m_header, m_row);
        m_shortStrip = MakeStripXpm(2, m_shortHeader, m_shortRow);
        m_bitmaps[0] = {kBarsId, m_strip.data()};
        m_bitmaps[1] = {kShortStripId, m_shortStrip.data()};
        m_toolbars[0] = {kBarsId, 16, 15, kButtons};
        // Pairs the full list of 8 buttons with a strip of only 2 images, a mismatch that
        // MissingResourcesFail relies on.
        m_toolbars[1] = {kShortStripId, 16, 15, kButtons};
        m_dialogs[0] = {kBarsId, 330, 16, WS_CHILD, nullptr, "MS Sans Serif", 8, kNoticeControls};
        m_set.strings = kStrings;
        m_set.bitmaps = m_bitmaps;
        m_set.toolbars = m_toolbars;
        m_set.dialogs = m_dialogs;
        // LoadToolBar, the notice bar's Create and SetIndicators look up their ids in the
        // registered resources, so this must come before any window is created.
        AfxRegisterResources(m_set);

        m_frame = new BarFrame;
        ASSERT_TRUE(m_frame->Create(nullptr, "bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, nullptr));
        ASSERT_TRUE(
            m_pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_frame, AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(m_toolBar.CreateEx(m_frame, TBSTYLE_FLAT, 0x50002000, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR));
        ASSERT_TRUE(m_toolBar.LoadToolBar(kBarsId));
        ASSERT_TRUE(m_noticeBar.Create(m_frame, kBarsId, CBRS_ALIGN_TOP, kNoticeBarId));
        ASSERT_TRUE(m_statusBar.Create(m_frame, 0x50008200, AFX_IDW_STATUS_BAR));
        ASSERT_TRUE(m_statusBar.SetIndicators(kIndicators, 4));
        m_frame->ShowWindow(SW_SHOW);
        AfxPumpMessages();
        // Lays the bars out again once the frame is shown, and the pump after it lets the
        // resulting events run, so that tests read final rectangles.
        m_frame->RecalcLayout();
        AfxPumpMessages();
    }
    void TearDown() override
    {
        // The windows go first and pending events are handled before the resources are
        // unregistered, so nothing still in use loses its resource.
        m_frame->DestroyWindow(); // the frame deletes itself; the bars here are ours
        AfxPumpMessages();
        AfxUnregisterResources(m_set);
    }
    // Finds the Qt widget behind a command by comparing the corner of the item's rectangle with
    // each button's position. It returns null if none matches, so callers check the result before
    // using it.
    QToolButton* Button(UINT nID)
    {
        CRect rc;
        m_toolBar.GetItemRect(m_toolBar.CommandToIndex(nID), rc);
        for (QToolButton* button : m_toolBar.GetSafeWidget()->findChildren<QToolButton*>())
            if (button->geometry().topLeft() == QPoint(rc.left, rc.top))
                return button;
        return nullptr;
    }

    // These strings are members because the strips hold pointers into them; as locals of SetUp
    // they would be gone before the tests run.
    std::string m_header, m_row, m_shortHeader, m_shortRow;
    std::vector<const char*> m_strip, m_shortStrip;
    AfxBitmapResource m_bitmaps[2]{};
    AfxToolBarResource m_toolbars[2]{};
    AfxDialogResource m_dialogs[1]{};
    AfxResourceSet m_set;

    // Declared before the frame's window goes, destroyed after it.
    CToolBar m_toolBar;
    CDialogBar m_noticeBar;
    CStatusBar m_statusBar;
    CWnd m_pane;
    BarFrame* m_frame = nullptr;
};

TEST_F(BarsTest, BarsLieAlongTheEdgesInCreationOrder)
{
    const CRect tool = RectInParent(&m_toolBar);
    const CRect notice = RectInParent(&m_noticeBar);
    const CRect status = RectInParent(&m_statusBar);
    const CRect pane = RectInParent(&m_pane);
    // Places relative to the frame's client area, below its menu bar.
    const int top = tool.top;
    // The container's size starts at 0, but positions in the frame start below the menu bar, so
    // the toolbar's top is added to the height. With a top of 20 and a height of 500, for
    // instance, the bottom is 520.
    const CRect client(0, top, m_frame->GetChildContainer()->width(), top + m_frame->GetChildContainer()->height());
    EXPECT_EQ(tool.Height(), 15 + 7 + 4);
    EXPECT_EQ(notice.top, tool.bottom);
    EXPECT_EQ(notice.Height(), AfxGetDialogTemplateSize(m_dialogs[0]).cy);
    EXPECT_EQ(status.bottom, client.bottom);
    // The pane has no size of its own here: it gets what the bars leave, from the notice bar down
    // to the status bar over the full width.
    EXPECT_EQ(pane, CRect(0, notice.bottom, client.right, status.top));

    // Hiding the toolbar moves the notice bar to the top; showing it puts it back.
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    AfxPumpMessages();
    EXPECT_FALSE(m_toolBar.IsVisible());
    EXPECT_EQ(RectInParent(&m_noticeBar).top, top);
    EXPECT_EQ(RectInParent(&m_pane).top, top + notice.Height());
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    AfxPumpMessages();
    EXPECT_TRUE(m_toolBar.IsVisible());
    EXPECT_EQ(RectInParent(&m_noticeBar), notice);

    m_frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR, 0);
    AfxPumpMessages();
    // With the status bar hidden the pane must reach down to the bottom of the client area.
    EXPECT_EQ(RectInParent(&m_pane).bottom, client.bottom);
}

TEST_F(BarsTest, ToolBarButtonsFollowTheirCommands)
{
    ASSERT_EQ(m_toolBar.GetCount(), 11);
    EXPECT_EQ(m_toolBar.GetItemID(3), 0u); // separator
    EXPECT_EQ(m_toolBar.CommandToIndex(ID_APP_ABOUT), 10);

    // TRUE asks for buttons without a handler to be disabled. BarFrame maps only File New, so that
    // button stays enabled while the commands listed below turn grey.
    m_toolBar.OnUpdateCmdUI(m_frame, TRUE);
    EXPECT_TRUE(m_toolBar.IsButtonEnabled(m_toolBar.CommandToIndex(ID_FILE_NEW)));
    for (const UINT unhandled : {ID_FILE_OPEN, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_FILE_PRINT})
        EXPECT_FALSE(m_toolBar.IsButtonEnabled(m_toolBar.CommandToIndex(unhandled))) << unhandled;

    QToolButton* newButton = Button(ID_FILE_NEW);
    ASSERT_NE(newButton, nullptr);
    EXPECT_TRUE(newButton->autoRaise());
    EXPECT_EQ(newButton->iconSize(), QSize(16, 15));
    newButton->click();
    EXPECT_EQ(m_frame->m_nNew, 1);
}

TEST_F(BarsTest, ToolTipsAndFlyByPromptsFollowTheBarStyle)
{
    QToolButton* newButton = Button(ID_FILE_NEW);
    ASSERT_NE(newButton, nullptr);
    // Enter and Leave are sent by hand because no real pointer moves over the button. sendEvent
    // delivers at once, so the texts can be checked without pumping.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    // Before the two style bits are added, the button has no tooltip and hovering leaves the idle
    // message in place.
    EXPECT_EQ(m_toolBar.GetButtonToolTip(0), "");
    QCoreApplication::sendEvent(newButton, &enter);
    EXPECT_EQ(m_statusBar.GetPaneText(0), "Ready");

    // Or-ing keeps the style bits the bar already has, such as its alignment, and adds only
    // tooltips and prompts.
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    EXPECT_EQ(m_toolBar.GetButtonToolTip(0), "New");
    EXPECT_EQ(m_toolBar.GetButtonToolTip(m_toolBar.CommandToIndex(ID_EDIT_CUT)), "Cut");
    QCoreApplication::sendEvent(newButton, &enter);
    EXPECT_EQ(m_statusBar.GetPaneText(0), "Create a new document");
    QCoreApplication::sendEvent(newButton, &leave);
    EXPECT_EQ(m_statusBar.GetPaneText(0), "Ready");
}

TEST_F(BarsTest, StatusBarShowsTheMessageAndLockIndicators)
{
    ASSERT_EQ(m_statusBar.GetCount(), 4);
    EXPECT_EQ(m_statusBar.GetPaneText(0), "Ready");
    EXPECT_TRUE(m_statusBar.GetPaneStyle(0) & SBPS_NOBORDERS);

    // The offscreen platform has no keyboard lights: every indicator is empty.
    m_statusBar.OnUpdateCmdUI(m_frame, TRUE);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(m_statusBar.GetPaneText(i), "") << i;

    m_frame->SetMessageText(ID_FILE_OPEN);
    EXPECT_EQ(m_statusBar.GetPaneText(0), "Open an existing document");
    m_frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(m_statusBar.GetPaneText(0), "Ready");
    m_statusBar.SetPaneText(0, "Busy");
    EXPECT_EQ(m_statusBar.GetPaneText(0), "Busy");
    // A message naming a file shows its name as the browser does.
    QLabel* pMessage = nullptr;
    // Pane texts are labels without a name, so the message label is found by the unique text just
    // set. The pointer is kept because the next text is looked up on the same label.
    for (QLabel* pLabel : m_statusBar.GetSafeWidget()->findChildren<QLabel*>())
        if (pLabel->text() == QLatin1String("Busy"))
            pMessage = pLabel;
    ASSERT_NE(pMessage, nullptr);
    // The bytes C3 A9 are UTF-8 for U+00E9, and the newline in the name must appear as the visible
    // sign U+2B1A, so that a file name cannot break the message into two lines.
    m_statusBar.SetPaneText(0, "Drive C: (/srv/caf\xC3\xA9\n) cannot be read");
    EXPECT_EQ(pMessage->text(), QString::fromUtf16(u"Drive C: (/srv/caf\u00E9\u2B1A) cannot be read"));

    // Indicators keep the width of their text; the message pane takes the rest.
    CRect panes[4];
    for (int i = 0; i < 4; ++i)
        m_statusBar.GetItemRect(i, panes[i]);
    CRect bar;
    m_statusBar.GetClientRect(bar);
    EXPECT_LT(panes[0].right, panes[1].left);
    EXPECT_LT(panes[1].right, panes[2].left);
    EXPECT_LT(panes[2].right, panes[3].left);
    EXPECT_GT(panes[3].Width(), panes[1].Width()); // "SCRL" is wider than "CAP"
    // Only relations are checked, since the pixel widths depend on the font; the last pane may end
    // up to 4 pixels before the bar's right edge.
    EXPECT_GT(panes[0].Width(), bar.Width() / 2);
    EXPECT_GE(panes[3].right, bar.right - 4);
}

// Global because the lambda that reports the lights captures nothing and can only reach data that
// outlives any call.
KeyboardIndicators g_lights;

TEST_F(BarsTest, LockIndicatorsShowWhileTheirLightIsOn)
{
    struct Case {
        KeyboardIndicators lights;
        const char* texts[3];
    };
    const Case cases[] = {
        {{TRUE, FALSE, FALSE}, {"CAP", "", ""}},
        {{FALSE, TRUE, TRUE}, {"", "NUM", "SCRL"}},
        {{TRUE, TRUE, TRUE}, {"CAP", "NUM", "SCRL"}},
        {{FALSE, FALSE, FALSE}, {"", "", ""}},
    };
    AfxSetKeyboardIndicatorsSource([] { return g_lights; });
    CRect before;
    m_statusBar.GetItemRect(1, before);
    for (const Case& c : cases) {
        // The lights must be set before the update, because the update is when the panes ask the
        // source for them.
        g_lights = c.lights;
        m_statusBar.OnUpdateCmdUI(m_frame, TRUE);
        // Pane 0 holds the message, so indicator i is pane i + 1.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m_statusBar.GetPaneText(i + 1), c.texts[i]) << i;
        CRect now;
        m_statusBar.GetItemRect(1, now);
        EXPECT_EQ(now, before); // the pane keeps its width when empty
    }
    // Removes the source again so that later tests do not read the lights set here.
    AfxSetKeyboardIndicatorsSource(nullptr);
}

TEST_F(BarsTest, MissingResourcesFail)
{
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(m_frame));
    EXPECT_FALSE(bar.LoadToolBar(999));
    EXPECT_FALSE(bar.LoadToolBar(kShortStripId)); // two images for eight buttons
    CDialogBar noTemplate;
    EXPECT_FALSE(noTemplate.Create(m_frame, 999, CBRS_ALIGN_TOP, 1234));
    CStatusBar status;
    ASSERT_TRUE(status.Create(m_frame));
    // The separator is valid, but 4321 has no string in the registered table, so the whole call
    // must fail.
    const UINT unknown[] = {ID_SEPARATOR, 4321};
    EXPECT_FALSE(status.SetIndicators(unknown, 2));
    // These two bars did get windows in spite of the failed loads, so they are destroyed here
    // while both the objects and the frame still exist.
    bar.DestroyWindow();
    status.DestroyWindow();
}

} // namespace
