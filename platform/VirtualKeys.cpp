// Key codes between the toolkit and the desktop platform, the modifier state
// of the input in flight, and synthesized input for tests.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "platform/CWnd.h"
#include "platform/CWndImpl.h"

namespace {

struct KeyPair {
    int qtKey;
    UINT vk;
};

// Keys whose codes differ; letters, digits and function keys are computed.
// The first pair of a virtual key is the one it maps back to.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB}, {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END}, {Qt::Key_Home, VK_HOME},
    {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE}, {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
};

// State of the latest recorded input. GetKeyState and GetMessageTime answer from these two and do
// not ask the keyboard or a clock.
Qt::KeyboardModifiers g_inputModifiers;
ulong g_inputTime = 0;

Qt::KeyboardModifiers ToQtModifiers(UINT modifiers)
{
    Qt::KeyboardModifiers result;
    if (modifiers & AFX_KEY_SHIFT)
        result |= Qt::ShiftModifier;
    if (modifiers & AFX_KEY_CONTROL)
        result |= Qt::ControlModifier;
    if (modifiers & AFX_KEY_ALT)
        result |= Qt::AltModifier;
    return result;
}

// The text the toolkit would attach to the key (what WM_CHAR carries).
QString KeyText(UINT vk, UINT modifiers)
{
    // Alt is tested first: with it held no key carries text, even together with Control.
    if (modifiers & AFX_KEY_ALT)
        return QString();
    if (vk >= 'A' && vk <= 'Z') {
        // Control keeps the low five bits of the letter: C is 0x43, so Ctrl+C carries 0x03.
        if (modifiers & AFX_KEY_CONTROL)
            return QString(QChar(static_cast<char16_t>(vk & 0x1F)));
        // Virtual keys of letters are the capitals' codes; without Shift 32 is added, so 65 (A)
        // becomes 97 (a).
        return QString(QChar(static_cast<char16_t>((modifiers & AFX_KEY_SHIFT) ? vk : vk + ('a' - 'A'))));
    }
    if (modifiers & AFX_KEY_CONTROL)
        return QString();
    if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
        return QString(QChar(static_cast<char16_t>(vk)));
    switch (vk) {
    case VK_RETURN: return QStringLiteral("\r");
    case VK_TAB: return QStringLiteral("\t");
    case VK_BACK: return QStringLiteral("\b");
    case VK_ESCAPE: return QStringLiteral("\x1b");
    default: return QString();
    }
}

} // namespace

// Tries the computed ranges first, then the table; 0 means that the key has no counterpart.
UINT AfxVirtualKeyFromQt(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<UINT>(qtKey); // the same codes on both sides
    // F5 is four past F1 on both sides, so it becomes VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    // Several toolkit keys may share a virtual key: Return and the keypad's Enter both give
    // VK_RETURN.
    for (const KeyPair& k : kKeys)
        if (k.qtKey == qtKey)
            return k.vk;
    return 0;
}

int AfxQtKeyFromVirtualKey(UINT vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return static_cast<int>(vk);
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    // The first match wins, so VK_RETURN gives Key_Return and VK_TAB gives Key_Tab; reordering
    // those rows would change the result.
    for (const KeyPair& k : kKeys)
        if (k.vk == vk)
            return k.qtKey;
    return 0;
}

// Changes the modifiers alone; the recorded time stays that of the last event.
void AfxSetInputModifiers(Qt::KeyboardModifiers modifiers) { g_inputModifiers = modifiers; }

// Must run before the handlers of the event do, or they would read the modifiers and time of an
// earlier one.
void AfxSetInputEvent(const QInputEvent& event)
{
    g_inputModifiers = event.modifiers();
    g_inputTime = event.timestamp();
}

// The toolkit's time stamps count milliseconds as the window system does;
// like the desktop platform's message time, the value wraps around.
LONG GetMessageTime()
{
    // Only the low 32 bits are kept: a stamp of 2^32 + 5 reads as 5.
    return static_cast<LONG>(static_cast<DWORD>(g_inputTime));
}

// Knows Shift, Control and Alt only; for any other key the answer is 0, as if it were up.
short GetKeyState(int nVirtKey)
{
    Qt::KeyboardModifier needed;
    switch (nVirtKey) {
    case VK_SHIFT: needed = Qt::ShiftModifier; break;
    case VK_CONTROL: needed = Qt::ControlModifier; break;
    case VK_MENU: needed = Qt::AltModifier; break;
    default: return 0;
    }
    // Sets just the top bit of the short, which makes the result negative while the key is held.
    // The low bit, the toggle state, is never set.
    return (g_inputModifiers & needed) ? static_cast<short>(-0x8000) : 0;
}

// Acts like a key held down: a repeat of 3 sends three presses, the second and third marked as
// auto-repeat, then one release. A repeat below 1 counts as 1. Without a widget or a toolkit code
// for the key nothing is sent.
void AfxSimulateKey(CWnd* pWnd, UINT nVirtKey, int repeat, UINT modifiers)
{
    QWidget* widget = pWnd != nullptr ? pWnd->GetSafeWidget() : nullptr;
    const int qtKey = AfxQtKeyFromVirtualKey(nVirtKey);
    if (widget == nullptr || qtKey == 0)
        return;
    // A handler may destroy the window during a send. The QPointer then turns null, which is why
    // it is tested before each further event.
    const QPointer<QWidget> target(widget);
    const Qt::KeyboardModifiers mods = ToQtModifiers(modifiers);
    const QString text = KeyText(nVirtKey, modifiers);
    for (int i = 0; i < (repeat < 1 ? 1 : repeat) && target; ++i) {
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text, i > 0);
        QApplication::sendEvent(target, &press);
    }
    if (target) {
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text, false);
        QApplication::sendEvent(target, &release);
    }
}

// Sends text rather than keys: each character travels as Key_unknown with its text attached, one
// press and one release, both stamped with the given time. The text is read as UTF-8.
void AfxSimulateTyping(CWnd* pWnd, LPCTSTR lpszText, DWORD time)
{
    QWidget* widget = pWnd != nullptr ? pWnd->GetSafeWidget() : nullptr;
    if (widget == nullptr || lpszText == nullptr)
        return;
    const QPointer<QWidget> target(widget);
    const QString text = QString::fromUtf8(lpszText);
    for (int i = 0; i < text.size() && target; ++i) {
        // A character beyond 16 bits takes two units in a QString, and both must go in one event.
        // The loop steps over one unit itself, so i skips the other below.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        press.setTimestamp(time);
        QApplication::sendEvent(target, &press);
        if (!target)
            break;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        release.setTimestamp(time);
        QApplication::sendEvent(target, &release);
    }
}

// Presses and releases the left button at a point in the widget's own coordinates. The events go
// straight to this widget, even where a child lies under the point.
void AfxSimulateClick(CWnd* pWnd, POINT pt)
{
    QWidget* widget = pWnd != nullptr ? pWnd->GetSafeWidget() : nullptr;
    if (widget == nullptr)
        return;
    const QPointer<QWidget> target(widget);
    const QPointF local(pt.x, pt.y);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (target) {
        // The left button is the one that changed, but it is no longer among those held, hence
        // NoButton.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
}
