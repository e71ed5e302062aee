/*
 * Shows labelled facts in a modal dialog, or prints them to stderr when no user can answer, while
 * polling work that may still change them. The setters store their data in Impl and also update
 * the window if one is open, so poll can call them to show its progress. SetWork has to come
 * before DoModal, which is where the timer starts. The working flag says whether the work still
 * runs, and it ends either by poll answering FALSE or by the user, in which case stop is called.
 */
#include "platform/frames/FactsDialog.h"

#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/docview/Resources.h"
#include "platform/frames/MessageBox.h"

namespace {

// Values and reasons are in the locale's encoding, unlike the translated labels, which are UTF-8.
QString Local(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

struct CFactsDialog::Impl {
    QString caption;
    QWidget* pOwner = nullptr;
    std::vector<EntryFact> facts;
    QString progress;
    UINT nInterval = 0;
    std::function<BOOL()> poll;
    std::function<void()> stop;
    // True from SetWork until the work ends or is stopped.
    bool working = false;

    // The window's parts while it is open.
    QDialog* pDialog = nullptr;
    // Null while no window is open; ShowFacts tests this before touching any label.
    QGridLayout* pGrid = nullptr;
    QLabel* pProgress = nullptr;
    QPushButton* pCancel = nullptr;
    std::vector<QLabel*> cells; // three a row: label, value, reason

    void ShowFacts();
    void EndWork(bool stopped);
    void RunWithoutWindow();
    void RunWindow();
};

void CFactsDialog::Impl::ShowFacts()
{
    if (pGrid == nullptr)
        return;
    // Labels are made anew when the number of facts changes; otherwise just their texts are set.
    // Two facts need 6 cells, and a third one rebuilds them all as 9.
    if (cells.size() != facts.size() * 3) {
        for (QLabel* pCell : cells)
            delete pCell;
        cells.clear();
        for (int nRow = 0; nRow < static_cast<int>(facts.size()); ++nRow) {
            for (int nColumn = 0; nColumn < 3; ++nColumn) {
                auto* pCell = new QLabel(pDialog);
                if (nColumn > 0)
                    pCell->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
                // Unwrapped, so that the window grows to show a longer value.
                pCell->setTextFormat(Qt::PlainText);
                if (nColumn == 2)
                    pCell->setEnabled(false); // the reason, in the style's quieter colour
                pGrid->addWidget(pCell, nRow, nColumn, Qt::AlignTop | Qt::AlignLeft);
                cells.push_back(pCell);
            }
        }
    }
    for (std::size_t i = 0; i < facts.size(); ++i) {
        // Fact i owns the cells i * 3 to i * 3 + 2, so fact 2 has 6, 7 and 8.
        cells[i * 3]->setText(QString::fromUtf8(AfxTranslateText(facts[i].label.c_str())) + QLatin1Char(':'));
        cells[i * 3 + 1]->setText(Local(facts[i].value));
        // An empty reason still sets the text, which clears one shown earlier.
        cells[i * 3 + 2]->setText(
            facts[i].reason.empty() ? QString() : QLatin1Char('(') + Local(facts[i].reason) + QLatin1Char(')'));
    }
}

// stopped is true when the user ends the work and false when poll has reported its end, in which
// case stop is not called.
void CFactsDialog::Impl::EndWork(bool stopped)
{
    if (!working)
        return;
    // Cleared before stop is called, so a further call, from stop itself or from the closing
    // window, does nothing.
    working = false;
    if (stopped && stop)
        stop();
    if (pCancel != nullptr)
        pCancel->setEnabled(false);
}

void CFactsDialog::Impl::RunWithoutWindow()
{
    if (working && poll) {
        QEventLoop loop;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &loop, [this, &loop] {
            if (!poll())
                loop.quit();
        });
        timer.start(static_cast<int>(nInterval));
        // The first poll runs at once. The loop is entered only if work remains, since a quit
        // before exec would have no effect and the wait would go on.
        if (poll())
            loop.exec();
        working = false;
    }
    std::fprintf(stderr, "skylark: %s\n", caption.toLocal8Bit().constData());
    // Read after the loop, so these are the facts as the last poll left them.
    for (const EntryFact& fact : facts)
        std::fprintf(stderr, "skylark:   %s: %s%s%s%s\n", AfxTranslateText(fact.label.c_str()), fact.value.c_str(),
                     fact.reason.empty() ? "" : " (", fact.reason.c_str(), fact.reason.empty() ? "" : ")");
    if (!progress.isEmpty())
        std::fprintf(stderr, "skylark:   %s\n", progress.toLocal8Bit().constData());
}

void CFactsDialog::Impl::RunWindow()
{
    QDialog dialog(pOwner);
    dialog.setWindowTitle(caption);
    dialog.setModal(true);
    // Set before ShowFacts, which makes its labels as children of this dialog.
    pDialog = &dialog;
    auto* pLayout = new QVBoxLayout(&dialog);
    pGrid = new QGridLayout;
    pGrid->setColumnStretch(1, 1);
    pLayout->addLayout(pGrid);
    pProgress = new QLabel(&dialog);
    pProgress->setTextFormat(Qt::PlainText);
    pLayout->addWidget(pProgress);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    pCancel = pButtons->addButton(QDialogButtonBox::Cancel);
    pCancel->setVisible(working);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Cancel also has the button box's reject role, so a click closes the dialog as well. EndWork
    // then runs again after exec and finds nothing left to stop.
    QObject::connect(pCancel, &QPushButton::clicked, &dialog, [this] { EndWork(true); });
    pLayout->addWidget(pButtons);
    ShowFacts();
    pProgress->setText(progress);
    pProgress->setVisible(!progress.isEmpty());

    QTimer timer;
    if (working && poll) {
        QObject::connect(&timer, &QTimer::timeout, &dialog, [this] {
            // The timer keeps running until the dialog closes; once the work has ended, poll is no
            // longer called.
            if (working && !poll())
                EndWork(false);
        });
        timer.start(static_cast<int>(nInterval));
    }
    dialog.resize(std::max(dialog.sizeHint().width(), 480), dialog.sizeHint().height());
    dialog.exec();
    timer.stop();
    // Closing the window during the work stops it; if it has already ended, this does nothing.
    EndWork(true);
    // The dialog is a local object, so its parts go when this method returns. Without the resets a
    // later SetFacts or SetProgress would write to deleted widgets.
    pDialog = nullptr;
    pGrid = nullptr;
    pProgress = nullptr;
    pCancel = nullptr;
    cells.clear(); // the dialog deleted them
}

CFactsDialog::CFactsDialog(CWnd* pParent, LPCTSTR lpszCaption) : m_pImpl(std::make_unique<Impl>())
{
    m_pImpl->caption = QString::fromUtf8(lpszCaption != nullptr ? AfxTranslateText(lpszCaption) : "");
    QWidget* pWidget = pParent != nullptr ? pParent->GetSafeWidget() : nullptr;
    // The owner is the parent's top-level window, or the active window when there is no parent
    // widget.
    m_pImpl->pOwner = pWidget != nullptr ? pWidget->window() : QApplication::activeWindow();
}

CFactsDialog::~CFactsDialog() = default;

void CFactsDialog::SetFacts(const std::vector<EntryFact>& facts)
{
    m_pImpl->facts = facts;
    m_pImpl->ShowFacts();
}

void CFactsDialog::SetProgress(LPCTSTR lpszText)
{
    // Kept even with no window open, because both ways of running read it later. An empty text
    // hides the line.
    m_pImpl->progress = QString::fromLocal8Bit(lpszText != nullptr ? lpszText : "");
    if (m_pImpl->pProgress != nullptr) {
        m_pImpl->pProgress->setText(m_pImpl->progress);
        m_pImpl->pProgress->setVisible(!m_pImpl->progress.isEmpty());
    }
}

void CFactsDialog::SetWork(UINT nIntervalMs, std::function<BOOL()> poll, std::function<void()> stop)
{
    m_pImpl->nInterval = nIntervalMs;
    m_pImpl->poll = std::move(poll);
    m_pImpl->stop = std::move(stop);
    // Without a poll function there is no work: no timer starts and Cancel stays hidden.
    m_pImpl->working = static_cast<bool>(m_pImpl->poll);
}

void CFactsDialog::DoModal()
{
    if (AfxCanAskUser())
        m_pImpl->RunWindow();
    else
        m_pImpl->RunWithoutWindow();
}
