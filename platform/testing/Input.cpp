// Input made up by a test, delivered as the toolkit delivers real input.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "platform/testing/FrameworkTesting.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/private/CWndImpl.h"

namespace {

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
    // Alt is tested first, so Alt suppresses the text even when Control or Shift is held too.
    if (modifiers & AFX_KEY_ALT)
        return QString();
    if (vk >= 'A' && vk <= 'Z') {
        // Keeping the low five bits turns a letter into its control character: Control+C is 0x43 &
        // 0x1F = 0x03. Shift makes no difference here.
        if (modifiers & AFX_KEY_CONTROL)
            return QString(QChar(static_cast<char16_t>(vk & 0x1F)));
        // Virtual key codes for letters are the capitals, so without Shift the offset of 32 is
        // added: 'A' (65) becomes 'a' (97).
        return QString(QChar(static_cast<char16_t>((modifiers & AFX_KEY_SHIFT) ? vk : vk + ('a' - 'A'))));
    }
    // Letters have returned by now, so Control with a digit, space, Return or Tab carries no text.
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

void AfxSimulateKey(CWnd* pWnd, UINT nVirtKey, int repeat, UINT modifiers)
{
    QWidget* widget = pWnd != nullptr ? pWnd->GetSafeWidget() : nullptr;
    const int qtKey = AfxQtKeyFromVirtualKey(nVirtKey);
    // A key with no toolkit counterpart sends nothing at all, not even a release.
    if (widget == nullptr || qtKey == 0)
        return;
    // sendEvent runs the handlers before it returns, and one of them may destroy the widget. The
    // guarded pointer then turns null, which ends the presses and skips the release.
    const QPointer<QWidget> target(widget);
    const Qt::KeyboardModifiers mods = ToQtModifiers(modifiers);
    const QString text = KeyText(nVirtKey, modifiers);
    // A repeat below 1 still gives one press. With repeat = 3 the widget gets a plain press, two
    // presses flagged as auto-repeat, and a single release.
    for (int i = 0; i < (repeat < 1 ? 1 : repeat) && target; ++i) {
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text, i > 0);
        QApplication::sendEvent(target, &press);
    }
    if (target) {
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text, false);
        QApplication::sendEvent(target, &release);
    }
}

void AfxSimulateTyping(CWnd* pWnd, LPCTSTR lpszText, DWORD time)
{
    QWidget* widget = pWnd != nullptr ? pWnd->GetSafeWidget() : nullptr;
    if (widget == nullptr || lpszText == nullptr)
        return;
    const QPointer<QWidget> target(widget);
    const QString text = QString::fromUtf8(lpszText);
    for (int i = 0; i < text.size() && target; ++i) {
        // A character beyond the 16-bit range takes two QChars and must go out as one key press.
        // For U+1F600 at index 0, length is 2, i moves to 1 below, and the loop's own step brings
        // it to 2.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        // The key code is left unknown, so the character travels only in the event's text.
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
        // The toolkit's button state describes the moment after the event, hence the left button
        // is held in the press and none in the release.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
}
