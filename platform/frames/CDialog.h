#pragma once

// A modal dialog made from a dialog template (by number): caption, frame and
// controls come from the template, laid out in its font's dialog units.
// DoModal runs until EndDialog; Enter runs the default button's command
// (IDOK when the template has none), Escape and the close button IDCANCEL;
// OnOK and OnCancel end the dialog with IDOK and IDCANCEL.

#include "platform/windows/CWnd.h"

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // The value passed to EndDialog; -1 when the template is missing or the
    // window cannot be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Called once the controls exist, before the dialog shows.
    virtual BOOL OnInitDialog();

    BOOL PreTranslateMessage(AfxMessage* pMsg) override;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    afx_msg void OnClose();

    QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs) override;

    UINT m_nIDHelp = 0; // the template
    CWnd* m_pParentWnd = nullptr;

private:
    INT_PTR m_nModalResult = -1;
    BOOL m_bEnded = FALSE;
    UINT m_nDefaultID = 0;

    DECLARE_MESSAGE_MAP()
};
