#include "platform/frames/private/SelectWindowDialog.h"
#include "platform/docview/Resources.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/frames/MessageBox.h"
#include "platform/windows/private/StandIns.h"

namespace {

QString Tr(const char* text)
{
    return QString::fromUtf8(AfxTranslateText(text));
}

} // namespace

int AfxRunSelectWindowDialog(const std::vector<QString>& titles, int nCurrent, QWidget* pParent)
{
    if (titles.empty() || (!AfxGetStandIns().selectWindowShown && !AfxCanAskUser()))
        return -1;
    QDialog dialog(pParent);
    dialog.setWindowTitle(Tr("Select Window"));
    auto* pLayout = new QVBoxLayout(&dialog);
    auto* pLabel = new QLabel(Tr("&Select Window:"), &dialog);
    auto* pList = new QListWidget(&dialog);
    pLabel->setBuddy(pList);
    for (const QString& title : titles)
        pList->addItem(title);
    // An index outside the list falls back to the first row: with three titles, both -1 and 3
    // select row 0.
    pList->setCurrentRow(nCurrent >= 0 && nCurrent < static_cast<int>(titles.size()) ? nCurrent : 0);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(pList);
    pLayout->addWidget(pButtons);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(pList, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    if (const std::function<void(QDialog*)>& shown = AfxGetStandIns().selectWindowShown) {
        const std::function<void(QDialog*)> hook = shown;
        QTimer::singleShot(0, &dialog, [hook, &dialog] { hook(&dialog); });
    }
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // Rows were added in the order of titles, so the row needs no mapping back.
    return pList->currentRow();
}
