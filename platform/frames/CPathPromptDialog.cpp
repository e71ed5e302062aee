#include "platform/frames/CPathPromptDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QVBoxLayout>

#include <functional>
#include <utility>

#include "platform/docview/Resources.h"
#include "platform/frames/MessageBox.h"
#include "platform/windows/CWnd.h"

namespace {

QString FromLocal(LPCTSTR text)
{
    return QString::fromLocal8Bit(text != nullptr ? text : "");
}

// The field, its completions and the Tab that takes the first of them. The
// popup holds the keyboard while it shows, so Tab is caught there too, and
// Enter there with nothing picked in the list submits the text as typed.
class PathField : public QObject
{
public:
    PathField(QLineEdit* edit, std::function<std::vector<CString>(LPCTSTR)> complete, std::function<void()> submit)
        : m_edit(edit), m_complete(std::move(complete)), m_submit(std::move(submit)),
          m_completer(new QCompleter(&m_model, edit))
    {
        m_completer->setWidget(edit);
        m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        m_completer->setCaseSensitivity(Qt::CaseSensitive);
        QObject::connect(edit, &QLineEdit::textEdited, this, [this] { Offer(); });
        QObject::connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
                         [this](const QString& text) { Take(text); });
        edit->installEventFilter(this);
        m_completer->popup()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        QAbstractItemView* popup = m_completer->popup();
        if (key == Qt::Key_Tab && m_model.rowCount() > 0) {
            Take(m_model.index(0).data().toString());
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == popup && !popup->currentIndex().isValid()) {
            popup->hide();
            m_submit();
            return true;
        }
        return false;
    }

private:
    // The completions of the text as it is now, in the popup, or no popup.
    void Offer()
    {
        QStringList texts;
        for (const CString& completion : m_complete(m_edit->text().toLocal8Bit().constData()))
            texts.append(FromLocal(completion));
        m_model.setStringList(texts);
        if (texts.isEmpty()) {
            m_completer->popup()->hide();
            return;
        }
        m_completer->complete();
        // Nothing is picked until the user picks it: Enter takes the text
        // as typed.
        m_completer->popup()->setCurrentIndex(QModelIndex());
    }

    void Take(const QString& text)
    {
        m_edit->setText(text);
        Offer();
    }

    QLineEdit* m_edit;
    std::function<std::vector<CString>(LPCTSTR)> m_complete;
    std::function<void()> m_submit;
    QStringListModel m_model;
    QCompleter* m_completer;
};

} // namespace

CPathPromptDialog::CPathPromptDialog(LPCTSTR lpszCaption, LPCTSTR lpszLabel, CWnd* pParentWnd)
    : m_strCaption(lpszCaption), m_strLabel(lpszLabel), m_pParentWnd(pParentWnd)
{}

CPathPromptDialog::~CPathPromptDialog() = default;

INT_PTR CPathPromptDialog::DoModal()
{
    if (!AfxCanAskUser())
        return -1;
    QWidget* owner = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeWidget() : nullptr;
    QDialog dialog(owner != nullptr ? owner->window() : QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromUtf8(AfxTranslateText(m_strCaption)));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(QString::fromUtf8(AfxTranslateText(m_strLabel)), &dialog);
    auto* edit = new QLineEdit(FromLocal(m_strPath), &dialog);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 60);
    label->setBuddy(edit);
    auto* reason = new QLabel(&dialog);
    reason->setWordWrap(true);
    reason->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(reason);
    layout->addWidget(buttons);
    const auto submit = [&] {
        const QByteArray typed = edit->text().toLocal8Bit();
        CString strReason;
        if (!CheckPath(typed.constData(), strReason)) {
            reason->setText(FromLocal(strReason));
            edit->setFocus();
            return;
        }
        m_strPath = typed.constData();
        dialog.accept();
    };
    PathField field(
        edit, [this](LPCTSTR typed) { return GetCompletions(typed); }, submit);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, submit);
    edit->setFocus();
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
