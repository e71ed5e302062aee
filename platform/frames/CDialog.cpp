/*
 * Runs a dialog template as a modal window on top of a toolkit dialog. DoModal creates the window,
 * adds the controls, calls OnInitDialog and then blocks in the toolkit's loop. Keys, the close
 * button and the toolkit's accept and reject all become WM_COMMAND messages, whose handlers decide
 * whether to call EndDialog. EndDialog stores the result and stops the loop, after which DoModal
 * destroys the window.
 */
#include "platform/frames/CDialog.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "platform/frames/private/DialogTemplate.h"
#include "platform/docview/Resources.h"
#include "platform/windows/private/StandIns.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// The toolkit's own ways of ending a dialog become the dialog's commands,
// so that OnOK and OnCancel decide; EndDialog alone closes it.
class ModalDialogWidget : public QDialog
{
public:
    ModalDialogWidget(QWidget* pParent, CDialog* pOwner) : QDialog(pParent), m_pOwner(pOwner) {}
    void accept() override { m_pOwner->SendMessage(WM_COMMAND, IDOK, 0); }
    void reject() override { m_pOwner->SendMessage(WM_COMMAND, IDCANCEL, 0); }

private:
    CDialog* m_pOwner;
};

void CenterOver(QWidget* dialog, const QWidget* owner)
{
    QRect area;
    if (owner != nullptr && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Lines up the two centres: over an 800 by 600 area at 0,0 the centre is 399,299, and a 200 by
    // 100 dialog has its own at 99,49, so it moves to 300,250.
    if (area.isValid())
        dialog->move(area.center() - dialog->rect().center());
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

QWidget* CDialog::CreateWidget(QWidget* pParent, const CREATESTRUCT& cs)
{
    QWidget* owner = pParent != nullptr ? pParent->window() : QApplication::activeWindow();
    auto* dialog = new ModalDialogWidget(owner, this);
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (static_cast<DWORD>(cs.style) & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    dialog->setModal(true);
    return dialog;
}

INT_PTR CDialog::DoModal()
{
    const AfxDialogResource* dialog = AfxFindDialogResource(m_nIDHelp);
    // An existing window means the dialog is already running; one object cannot run twice at once.
    if (dialog == nullptr || m_hWnd != nullptr)
        return -1;
    m_nModalResult = -1;
    m_bEnded = FALSE;
    m_nDefaultID = AfxGetDefaultButtonId(*dialog);
    const CSize size = AfxGetDialogTemplateSize(*dialog);
    // Visibility is taken out of the template's style so that the window does not show before its
    // controls exist.
    const DWORD style = (dialog->style & ~(WS_CHILD | WS_VISIBLE)) | WS_POPUP;
    if (!CreateEx(0, nullptr, AfxTranslateText(dialog->caption), style, CRect(0, 0, size.cx, size.cy), m_pParentWnd, 0))
        return -1;
    QPointer<QWidget> widget = GetSafeWidget();
    auto* modal = static_cast<QDialog*>(widget.data());
    AfxCreateDialogControls(modal, *dialog, this);
    modal->setFixedSize(size.cx, size.cy);
    CenterOver(modal, modal->parentWidget());
    OnInitDialog();
    // OnInitDialog may already have called EndDialog; entering the loop then would show a dialog
    // that nothing ends.
    if (!m_bEnded) {
        const AfxStandIns& standIns = AfxGetStandIns();
        if (auto pfnShown = standIns.pfnModalShown) {
            void* pContext = standIns.pModalContext;
            // Fires once the loop below runs, and not at all if the dialog widget is gone by then.
            QTimer::singleShot(0, modal, [this, pfnShown, pContext] { pfnShown(this, pContext); });
        }
        modal->exec();
    }
    DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_bEnded = TRUE;
    // done is not overridden in ModalDialogWidget, so this does not come back as another command.
    if (auto* modal = static_cast<QDialog*>(GetSafeWidget()))
        modal->done(nResult);
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    SendMessage(WM_COMMAND, IDCANCEL, 0);
}

BOOL CDialog::PreTranslateMessage(AfxMessage* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CWnd::PreTranslateMessage(pMsg);
    switch (pMsg->wParam) {
    case VK_ESCAPE: SendMessage(WM_COMMAND, IDCANCEL, 0); return TRUE;
    case VK_RETURN: SendMessage(WM_COMMAND, m_nDefaultID, 0); return TRUE;
    default: return CWnd::PreTranslateMessage(pMsg);
    }
}
