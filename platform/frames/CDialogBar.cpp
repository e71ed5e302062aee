/*
 * Fills a control bar with a dialog template's controls. Create stores the template's pixel size,
 * makes the bar and adds the controls; CalcFixedLayout later reports that size to the frame's
 * layout.
 */
#include "platform/frames/CDialogBar.h"

#include <QWidget>

#include "platform/frames/private/DialogTemplate.h"
#include "platform/docview/Resources.h"

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

// The bar shows the toolkit's dialog background, as a dialog would.
QWidget* CDialogBar::CreateWidget(QWidget* pParent, const CREATESTRUCT&)
{
    auto* bar = new QWidget(pParent);
    bar->setAutoFillBackground(true);
    return bar;
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    const AfxDialogResource* dialog = AfxFindDialogResource(nIDTemplate);
    if (dialog == nullptr)
        return FALSE;
    m_sizeDefault = AfxGetDialogTemplateSize(*dialog);
    if (!CreateBar(pParentWnd, nStyle | WS_CHILD | WS_VISIBLE, nID))
        return FALSE;
    AfxCreateDialogControls(GetSafeWidget(), *dialog, GetCommandTarget());
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    // The frame reads only the size across the edge, so 32767 never becomes a bar's length there.
    return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
}
