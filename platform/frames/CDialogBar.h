#pragma once

// A bar made from a dialog template: the template's controls, laid out in
// its font's dialog units, on a bar as high as the template (as wide, for a
// bar on a left or right edge).

#include "platform/frames/CControlBar.h"

class CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar() = default;

    using CControlBar::Create;
    // FALSE when the template is missing or the window cannot be made.
    virtual BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs) override;

    CSize m_sizeDefault; // the template's size in pixels
};
