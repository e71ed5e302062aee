/*
 * Shows a modal list of titles and returns the index of the chosen one, or -1 when there are no
 * titles, nobody can be asked or the dialog is cancelled. A hook, once set, is handed the open
 * dialog and can answer it in place of a user.
 */
#include "platform/SelectWindowDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/MessageBox.h"

namespace {

std::function<void(QDialog*)> g_selectWindowHook;

QString Tr(const char* text) { return QCoreApplication::translate("SelectWindow", text); }

} // namespace

int AfxRunSelectWindowDialog(const std::vector<QString>& titles, int nCurrent, QWidget* pParent)
{
    if (titles.empty() || (!g_selectWindowHook && !AfxCanAskUser()))
        return -1;
    QDialog dialog(pParent);
    dialog.setWindowTitle(Tr("Select Window"));
    auto* pLayout = new QVBoxLayout(&dialog);
    auto* pLabel = new QLabel(Tr("&Select Window:"), &dialog);
    auto* pList = new QListWidget(&dialog);
    pLabel->setBuddy(pList);
    for (const QString& title : titles)
        pList->addItem(title);
    // An index out of range falls back to the first title, so that OK has a row to return.
    pList->setCurrentRow(nCurrent >= 0 && nCurrent < static_cast<int>(titles.size()) ? nCurrent : 0);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(pList);
    pLayout->addWidget(pButtons);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(pList, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    if (g_selectWindowHook) {
        // A copy, so that the hook may be replaced while it runs. exec blocks, so the call is
        // queued beforehand and fires from the dialog's own event loop.
        const std::function<void(QDialog*)> hook = g_selectWindowHook;
        QTimer::singleShot(0, &dialog, [hook, &dialog] { hook(&dialog); });
    }
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return pList->currentRow();
}

void AfxSetSelectWindowHook(std::function<void(QDialog*)> hook)
{
    g_selectWindowHook = std::move(hook);
}
