#pragma once

// Platform-internal (includes Qt; never include it outside platform/).
//
// A menu item's text as the resources write it, "&Open...\tCtrl+O": the
// item shows the part before the tab, and the shortcut after it becomes the
// action's shortcut (active only while the menu itself has the keyboard, so
// that the accelerator table keeps the keys otherwise), which is where a
// screen reader looks for it. A part after the tab that is no key sequence
// stays in the text. The text is kept whole for the framework's questions.

class QAction;
class QString;

void AfxSetMenuItemText(QAction* pAction, const QString& text);
QString AfxMenuItemText(const QAction* pAction);
