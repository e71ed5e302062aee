/*
 * Splits a menu text at its first tab into a label and a shortcut, and parks the unsplit string in
 * a dynamic property of the action so that it can be read back exactly.
 */
#include "platform/frames/private/MenuItemText.h"

#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QVariant>

namespace {
constexpr char kWholeText[] = "afxWholeText";
}

void AfxSetMenuItemText(QAction* pAction, const QString& text)
{
    pAction->setProperty(kWholeText, text);
    pAction->setShortcutContext(Qt::WidgetShortcut);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    const QString keys = tab < 0 ? QString() : text.mid(tab + 1);
    const QKeySequence shortcut(keys, QKeySequence::PortableText);
    // The keys must survive a round trip unchanged: "ctrl+o" parses but prints with capitals, so
    // it stays in the text.
    if (keys.isEmpty() || shortcut.isEmpty() || shortcut.toString(QKeySequence::NativeText) != keys) {
        pAction->setShortcut(QKeySequence());
        pAction->setText(text);
        return;
    }
    pAction->setShortcut(shortcut);
    pAction->setText(text.left(tab));
}

QString AfxMenuItemText(const QAction* pAction)
{
    const QVariant whole = pAction->property(kWholeText);
    return whole.isValid() ? whole.toString() : pAction->text();
}
