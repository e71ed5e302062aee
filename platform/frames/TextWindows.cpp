/*
 * Opens two kinds of dialog over the top-level window of a CWnd: a modeless listing and a modal
 * one-line prompt. A listing is found again among its owner's children by object name and
 * refilled, and deletes itself when closed. The prompt lives on the stack while it runs and writes
 * the caller's string only on OK.
 */
#include "platform/frames/TextWindows.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/core/TextTranslation.h"
#include "platform/frames/MessageBox.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/private/StandIns.h"

namespace {

QWidget* OwnerWidget(CWnd* pOwner)
{
    CWnd* pTop = pOwner != nullptr ? pOwner->GetTopLevelParent() : nullptr;
    return pTop != nullptr ? pTop->GetSafeWidget() : nullptr;
}

QString FromText(LPCTSTR lpszText)
{
    return QString::fromUtf8(lpszText != nullptr ? lpszText : "");
}

// MakeTextWindow parents each window directly to the owner, so deeper children need no search.
// Without an owner there is nowhere to look, and each call opens another window.
QDialog* FindTextWindow(QWidget* pOwner, const QString& name)
{
    return pOwner != nullptr ? pOwner->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

QDialog* MakeTextWindow(QWidget* pOwner, const QString& name, const QString& title)
{
    auto* pWindow = new QDialog(pOwner);
    pWindow->setObjectName(name);
    // Once closed, the window is no longer there to be found, and the next call with its title
    // builds a new one.
    pWindow->setAttribute(Qt::WA_DeleteOnClose);
    pWindow->setWindowTitle(title);
    auto* pLayout = new QVBoxLayout(pWindow);
    auto* pText = new QPlainTextEdit(pWindow);
    pText->setReadOnly(true);
    pText->setLineWrapMode(QPlainTextEdit::NoWrap);
    pText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    pLayout->addWidget(pText);
    pWindow->resize(900, 560);
    return pWindow;
}

} // namespace

void AfxShowTextWindow(CWnd* pOwner, LPCTSTR lpszTitle, LPCTSTR lpszText)
{
    QWidget* pOwnerWidget = OwnerWidget(pOwner);
    const QString title = FromText(lpszTitle);
    // The title is part of the key: "Log" is kept as "text window: Log", so different titles get
    // separate windows.
    const QString name = QStringLiteral("text window: ") + title;
    QDialog* pWindow = FindTextWindow(pOwnerWidget, name);
    if (pWindow == nullptr)
        pWindow = MakeTextWindow(pOwnerWidget, name, title);
    if (auto* pText = pWindow->findChild<QPlainTextEdit*>())
        pText->setPlainText(FromText(lpszText));
    pWindow->show();
    pWindow->raise();
    pWindow->activateWindow();
}

BOOL AfxPromptForText(CWnd* pOwner, LPCTSTR lpszTitle, LPCTSTR lpszLabel, CString& rText)
{
    const std::function<void(QDialog*)>& shown = AfxGetStandIns().textPromptShown;
    if (!shown && !AfxCanAskUser())
        return FALSE;
    QDialog dialog(OwnerWidget(pOwner));
    // Title and label are translated here, unlike the title of a text window; the starting text is
    // shown as it stands.
    dialog.setWindowTitle(FromText(AfxTranslateText(lpszTitle)));
    auto* pLayout = new QVBoxLayout(&dialog);
    auto* pLabel = new QLabel(FromText(AfxTranslateText(lpszLabel)), &dialog);
    auto* pEdit = new QLineEdit(FromText(rText), &dialog);
    pLabel->setBuddy(pEdit);
    pEdit->selectAll();
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(pEdit);
    pLayout->addWidget(pButtons);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (shown) {
        // The hook must be queued before exec, which blocks until the dialog ends.
        const std::function<void(QDialog*)> hook = shown;
        QTimer::singleShot(0, &dialog, [hook, &dialog] { hook(&dialog); });
    }
    if (dialog.exec() != QDialog::Accepted)
        return FALSE;
    // The answer goes back as UTF-8. An empty line taken with OK still returns TRUE, so callers
    // must check for it themselves.
    rText = pEdit->text().toUtf8().constData();
    return TRUE;
}
