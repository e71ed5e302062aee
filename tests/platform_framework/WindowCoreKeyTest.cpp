// Keys and clicks as the toolkit delivers them: virtual-key codes, repeat
// counts and flags, characters, the table chain for a class without a key
// handler, and focus on click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <vector>

#include "platform/docview/CView.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/platform_framework/WindowCoreFixture.h"

namespace {

// One row per handler call. Down, up and character messages share a single list, so a test can
// check their order as well as their values.
struct KeyMessage {
    UINT message;
    UINT nChar;
    UINT nRepCnt;
    UINT nFlags;
};

// Records every key message its table routes to it. Only OnKeyDown goes on to CView; OnKeyUp and
// OnChar end the message here.
class KeyView : public CView
{
public:
    std::vector<KeyMessage> keys;
    int draws = 0;
    // Sticky: once one key-down has seen input waiting it stays TRUE, so a single check after
    // pumping covers all the key-downs before it.
    BOOL inputWaitingInKeyDown = FALSE;

protected:
    void OnDraw(CDC*) override { ++draws; }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        // Asked before anything else in the handler, so the answer describes the moment delivery
        // begins and not what CView's handling may have caused.
        inputWaitingInKeyDown = inputWaitingInKeyDown || GetInputState();
        keys.push_back({WM_KEYDOWN, nChar, nRepCnt, nFlags});
        CView::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) { keys.push_back({WM_KEYUP, nChar, nRepCnt, nFlags}); }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { keys.push_back({WM_CHAR, nChar, nRepCnt, nFlags}); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyView, CView)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
END_MESSAGE_MAP()

// Its own table has no key entry: the keys reach KeyView's handlers.
class DerivedKeyView : public KeyView
{
public:
    // Compared as a difference around a move, since sizing during creation may already have raised
    // it.
    int sizes = 0;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        ++sizes;
        KeyView::OnSize(nType, cx, cy);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedKeyView, KeyView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

// No key entry anywhere in its chain: every key gets the default handling.
class PlainView : public CView
{
public:
    int draws = 0;

protected:
    void OnDraw(CDC*) override { ++draws; }
};

// Notes the click, the activation query and the focus changes separately, so a test can tell a
// click that arrived from one that also moved the focus.
class ClickView : public CView
{
public:
    std::vector<CPoint> downs;
    int activations = 0;
    int focusGained = 0;
    int focusLost = 0;

protected:
    void OnDraw(CDC*) override {}
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point)
    {
        downs.push_back(point);
        CView::OnLButtonDown(nFlags, point);
    }
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
    {
        ++activations;
        // The base class's answer is returned unchanged, so counting does not influence whether
        // the click activates the view.
        return CView::OnMouseActivate(pDesktopWnd, nHitTest, message);
    }
    afx_msg void OnSetFocus(CWnd*) { ++focusGained; }
    afx_msg void OnKillFocus(CWnd*) { ++focusLost; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickView, CView)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

class ModifierView : public KeyView
{
public:
    std::vector<bool> controlDown;

protected:
    // GetKeyState sets the top bit of its short result while a key is down, hence the test for a
    // negative value. This entry is found before KeyView's, so key-downs do not reach the keys
    // list.
    afx_msg void OnKeyDown(UINT, UINT, UINT) { controlDown.push_back(GetKeyState(VK_CONTROL) < 0); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ModifierView, KeyView)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// Characters with the message time each arrived at, and wheel turns.
class InputView : public CView
{
public:
    // Each character is paired with the message time read in its handler; a character of several
    // bytes gives several entries.
    std::vector<std::pair<UINT, LONG>> chars;
    std::vector<std::pair<short, CPoint>> wheels;

protected:
    void OnDraw(CDC*) override {}
    // GetMessageTime speaks of the message being handled, so it has to be read here and not after
    // the typing is over.
    afx_msg void OnChar(UINT nChar, UINT, UINT) { chars.emplace_back(nChar, GetMessageTime()); }
    afx_msg BOOL OnMouseWheel(UINT, short zDelta, CPoint pt)
    {
        wheels.emplace_back(zDelta, pt);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(InputView, CView)
    ON_WM_CHAR()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void SendQtKey(CWnd* pWnd, int qtKey)
{
    // The event carries a key but no text, and the tests expect no WM_CHAR from it, even for
    // letters. sendEvent delivers before it returns, so an event on the stack is enough and the
    // handlers have already run.
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(pWnd->GetSafeWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QApplication::sendEvent(pWnd->GetSafeWidget(), &release);
}

using KeyTest = WindowCoreTest;

TEST_F(KeyTest, ToolkitKeysArriveAsVirtualKeyCodes)
{
    struct Case {
        int qtKey;
        UINT vk;
    };
    const Case cases[] = {
        {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Up, VK_UP},
        {Qt::Key_Right, VK_RIGHT},
        {Qt::Key_Down, VK_DOWN},
        {Qt::Key_A, 'A'},
        {Qt::Key_M, 'M'},
        {Qt::Key_Z, 'Z'},
        {Qt::Key_0, '0'},
        {Qt::Key_9, '9'},
        {Qt::Key_F1, VK_F1},
        {Qt::Key_F2, VK_F2},
        {Qt::Key_F3, VK_F3},
        {Qt::Key_F4, VK_F4},
        {Qt::Key_F5, VK_F5},
        {Qt::Key_F6, VK_F6},
        {Qt::Key_F7, VK_F7},
        {Qt::Key_F8, VK_F8},
        {Qt::Key_F9, VK_F9},
        {Qt::Key_F10, VK_F10},
        {Qt::Key_F11, VK_F11},
        {Qt::Key_F12, VK_F12},
        {Qt::Key_Insert, VK_INSERT},
        {Qt::Key_Delete, VK_DELETE},
        {Qt::Key_Backspace, VK_BACK},
        {Qt::Key_Tab, VK_TAB},
        {Qt::Key_Escape, VK_ESCAPE},
        {Qt::Key_Return, VK_RETURN},
        {Qt::Key_Enter, VK_RETURN},
    };
    // Pins the numbers themselves: comparing constants with constants would still pass if both
    // sides shared a wrong value.
    static_assert(VK_LEFT == 0x25 && VK_UP == 0x26 && VK_RIGHT == 0x27 && VK_DOWN == 0x28 && VK_F12 == 0x7B);
    auto* pView = CreateChild<KeyView>(CRect(0, 0, 50, 50));
    for (const Case& c : cases) {
        // One view serves all the cases, so the list is emptied to make keys[0] and keys[1] belong
        // to the current key.
        pView->keys.clear();
        SendQtKey(pView, c.qtKey);
        // Exactly one down and one up. The assertion ends the test here, before the indexing below
        // could run past the list.
        ASSERT_EQ(pView->keys.size(), 2u) << std::hex << c.qtKey;
        EXPECT_EQ(pView->keys[0].message, static_cast<UINT>(WM_KEYDOWN));
        EXPECT_EQ(pView->keys[0].nChar, c.vk) << std::hex << c.qtKey;
        EXPECT_EQ(pView->keys[0].nRepCnt, 1u);
        // nFlags is the high word of the message's lParam, which is the form the KF_ constants are
        // written for, so they are tested without a shift.
        EXPECT_EQ(pView->keys[0].nFlags & (KF_REPEAT | KF_UP), 0u);
        EXPECT_EQ(pView->keys[1].message, static_cast<UINT>(WM_KEYUP));
        EXPECT_EQ(pView->keys[1].nChar, c.vk);
        EXPECT_NE(pView->keys[1].nFlags & KF_UP, 0u);
    }
}

TEST_F(KeyTest, AutoRepeatSendsOneMessagePerRepeatFlaggedAsRepeat)
{
    auto* pView = CreateChild<KeyView>(CRect(0, 0, 50, 50));
    // Three presses without a release between them, then one release: 3 key-downs + 1 key-up = 4
    // messages. An arrow key adds no character.
    AfxSimulateKey(pView, VK_DOWN, 3);
    ASSERT_EQ(pView->keys.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pView->keys[i].message, static_cast<UINT>(WM_KEYDOWN));
        EXPECT_EQ(pView->keys[i].nChar, static_cast<UINT>(VK_DOWN));
        EXPECT_EQ(pView->keys[i].nRepCnt, 1u);
        // The first key-down, i = 0, must be unflagged; i = 1 and i = 2 must carry KF_REPEAT.
        EXPECT_EQ((pView->keys[i].nFlags & KF_REPEAT) != 0, i > 0) << i;
        EXPECT_NE(pView->keys[i].nFlags & KF_EXTENDED, 0u) << "arrows are extended keys";
    }
    EXPECT_EQ(pView->keys[3].message, static_cast<UINT>(WM_KEYUP));
}

TEST_F(KeyTest, CharactersFollowTheirKeyDown)
{
    struct Case {
        UINT vk;
        UINT modifiers;
        UINT ch; // 0: no WM_CHAR
    };
    const Case cases[] = {
        {'A', 0, 'a'},      {'A', AFX_KEY_SHIFT, 'A'}, {'7', 0, '7'},   {VK_RETURN, 0, '\r'},
        {VK_BACK, 0, '\b'}, {VK_ESCAPE, 0, 0x1B},      {VK_LEFT, 0, 0}, {VK_F5, 0, 0},
    };
    auto* pView = CreateChild<KeyView>(CRect(0, 0, 50, 50));
    for (const Case& c : cases) {
        pView->keys.clear();
        AfxSimulateKey(pView, c.vk, 1, c.modifiers);
        std::vector<UINT> chars;
        // Only the characters are picked out, so the comparison does not depend on how many down
        // and up messages surround them.
        for (const KeyMessage& k : pView->keys)
            if (k.message == WM_CHAR)
                chars.push_back(k.nChar);
        ASSERT_FALSE(pView->keys.empty());
        EXPECT_EQ(pView->keys[0].message, static_cast<UINT>(WM_KEYDOWN));
        // With shift, 'A' must give exactly {'A'}; VK_LEFT has ch 0 and must give an empty list.
        // Comparing whole lists also catches a character sent twice.
        EXPECT_EQ(chars, c.ch != 0 ? std::vector<UINT>{c.ch} : std::vector<UINT>{}) << c.vk;
    }
}

// The program's text is UTF-8: a character beyond ASCII arrives as the
// bytes of its encoding, each stamped with its key's time.
TEST_F(KeyTest, CharactersArriveAsUtf8BytesAtTheirKeysTime)
{
    struct Case {
        const char* text;
        DWORD time;
        std::vector<UINT> bytes;
    };
    // The cases cover encodings of one to four bytes. The time 0xFFFFFFF0 has its top bit set, so
    // a 32-bit signed LONG holds it as -16 and the cast back to DWORD below restores it.
    const Case cases[] = {
        {"d", 100, {'d'}},
        {"\xc3\xa9", 4000, {0xC3, 0xA9}},
        {"\xe2\x82\xac", 0xFFFFFFF0u, {0xE2, 0x82, 0xAC}},
        {"\xf0\x9f\x8c\xb2", 7, {0xF0, 0x9F, 0x8C, 0xB2}},
    };
    auto* pView = CreateChild<InputView>(CRect(0, 0, 50, 50));
    for (const Case& c : cases) {
        pView->chars.clear();
        AfxSimulateTyping(pView, c.text, c.time);
        std::vector<UINT> bytes;
        for (const auto& [nChar, time] : pView->chars) {
            bytes.push_back(nChar);
            EXPECT_EQ(static_cast<DWORD>(time), c.time) << c.text;
        }
        // The loop above checks nothing when no character arrives; this comparison is what fails
        // then.
        EXPECT_EQ(bytes, c.bytes) << c.text;
    }
}

TEST_F(KeyTest, WheelArrivesWithItsNotchesAndScreenPoint)
{
    auto* pView = CreateChild<InputView>(CRect(10, 20, 60, 70));
    const QPointF local(5, 6);
    // The view does not start at its parent's origin, so the screen point differs from the local
    // (5, 6) and a handler given local coordinates would be noticed.
    const QPointF global = pView->GetSafeWidget()->mapToGlobal(local);
    // Three events are sent but two records are expected: 120 and -240 keep their sign and size,
    // and 0 must not reach the handler.
    for (const int delta : {120, -240, 0}) {
        QWheelEvent wheel(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(pView->GetSafeWidget(), &wheel);
    }
    const CPoint screen(static_cast<int>(global.x()), static_cast<int>(global.y()));
    EXPECT_EQ(pView->wheels, (std::vector<std::pair<short, CPoint>>{{120, screen}, {-240, screen}}))
        << "a turn without vertical movement is no message";
}

TEST_F(KeyTest, ModifierStateIsKnownWhileTheKeyIsHandled)
{
    auto* pView = CreateChild<ModifierView>(CRect(0, 0, 50, 50));
    AfxSimulateKey(pView, 'S', 1, AFX_KEY_CONTROL);
    // The second key is sent without control and must read false, which shows that the simulated
    // modifier does not outlast its own key.
    AfxSimulateKey(pView, 'S');
    EXPECT_EQ(pView->controlDown, (std::vector<bool>{true, false}));
}

TEST_F(KeyTest, ClassWithoutKeyEntryGetsItsBaseClassBehaviour)
{
    auto* pDerived = CreateChild<DerivedKeyView>(CRect(0, 0, 50, 50), 1);
    AfxSimulateKey(pDerived, VK_RIGHT);
    ASSERT_EQ(pDerived->keys.size(), 2u);
    EXPECT_EQ(pDerived->keys[0].nChar, static_cast<UINT>(VK_RIGHT));
    const int sizes = pDerived->sizes;
    pDerived->MoveWindow(0, 0, 40, 40);
    EXPECT_EQ(pDerived->sizes, sizes + 1) << "its own entries are still its own";

    // Default handling has no effect on the window: nothing repaints, the
    // focus stays where it was.
    auto* pPlain = CreateChild<PlainView>(CRect(60, 0, 110, 50), 2);
    pPlain->SetFocus();
    // Paints still pending from creation and the focus change are carried out first; otherwise
    // they would be counted as effects of the keys.
    AfxPumpMessages();
    CWnd* pFocus = CWnd::GetFocus();
    const int draws = pPlain->draws;
    for (const UINT vk : std::vector<UINT>{VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_TAB, 'Q'})
        AfxSimulateKey(pPlain, vk);
    // A repaint requested by a key would only be waiting at this point, so messages are pumped
    // again before the count is compared.
    AfxPumpMessages();
    EXPECT_EQ(pPlain->draws, draws);
    EXPECT_FALSE(pPlain->GetUpdateRect(nullptr));
    EXPECT_EQ(CWnd::GetFocus(), pFocus);
}

TEST_F(KeyTest, ClickFocusesTheViewAndReportsThePoint)
{
    auto* pFirst = CreateChild<ClickView>(CRect(0, 0, 50, 50), 1);
    auto* pSecond = CreateChild<ClickView>(CRect(60, 0, 110, 50), 2);
    AfxSimulateClick(pSecond, CPoint(5, 7));
    AfxPumpMessages();
    EXPECT_EQ(pSecond->activations, 1);
    // The point is in the view's own coordinates: the view starts at x = 60, yet the click is
    // reported as (5, 7).
    EXPECT_EQ(pSecond->downs, (std::vector<CPoint>{CPoint(5, 7)}));
    EXPECT_EQ(CWnd::GetFocus(), pSecond);
    EXPECT_EQ(pSecond->focusGained, 1);
    AfxSimulateClick(pFirst, CPoint(1, 2));
    AfxPumpMessages();
    EXPECT_EQ(CWnd::GetFocus(), pFirst);
    // Clicking the first view must take the focus from the second exactly once.
    EXPECT_EQ(pSecond->focusLost, 1);
    EXPECT_EQ(pFirst->focusGained, 1);
}

} // namespace

// Posted input waits from its posting until its handling begins; a posted
// message of another kind is no input, and input posted to a window that
// goes before its delivery waits no more.
TEST_F(KeyTest, PostedInputWaitsUntilItsDeliveryBegins)
{
    auto* pView = CreateChild<KeyView>(CRect(0, 0, 50, 50));
    EXPECT_FALSE(GetInputState());
    // The command stays queued while input is asked about, so the FALSE below shows that its kind
    // is judged and not merely whether the queue is empty.
    pView->PostMessage(WM_COMMAND, 1, 0);
    EXPECT_FALSE(GetInputState());
    pView->PostMessage(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_TRUE(GetInputState());
    AfxPumpMessages();
    ASSERT_EQ(pView->keys.size(), 1u);
    // The key stopped counting as waiting before its handler ran. A handler that polls
    // GetInputState to break off long work would otherwise be interrupted by its own key.
    EXPECT_FALSE(pView->inputWaitingInKeyDown);
    EXPECT_FALSE(GetInputState());

    // A posted WM_CLOSE is expected to count as input too. The window is destroyed before pumping,
    // so the message is never delivered and its share of the waiting input must be given up
    // another way.
    pView->PostMessage(WM_CLOSE);
    EXPECT_TRUE(GetInputState());
    pView->DestroyWindow();
    AfxPumpMessages();
    EXPECT_FALSE(GetInputState());
}
