#pragma once

// A small modal dialog that asks for one path: a label, one text field
// that offers completions in a popup list as the user types (Tab takes the
// first), a line for the reason a path was refused, OK and Cancel. OK (or
// Enter) asks CheckPath; a refused path keeps the dialog open with the
// reason shown, so that the user can mend it.

#include <vector>

#include "platform/core/CString.h"

class CWnd;

class CPathPromptDialog
{
public:
    CPathPromptDialog(LPCTSTR lpszCaption, LPCTSTR lpszLabel, CWnd* pParentWnd = nullptr);
    virtual ~CPathPromptDialog();
    CPathPromptDialog(const CPathPromptDialog&) = delete;
    CPathPromptDialog& operator=(const CPathPromptDialog&) = delete;

    // IDOK with the accepted path in m_strPath, IDCANCEL when the user gave
    // up, -1 where nobody can answer a dialog.
    INT_PTR DoModal();

    // The path accepted; before DoModal, the text the field starts with.
    CString m_strPath;

protected:
    // The texts the typed one can become, best first.
    virtual std::vector<CString> GetCompletions(LPCTSTR lpszTyped) = 0;
    // TRUE to accept the path; FALSE with the reason to refuse it.
    virtual BOOL CheckPath(LPCTSTR lpszTyped, CString& strReason) = 0;

private:
    CString m_strCaption;
    CString m_strLabel;
    CWnd* m_pParentWnd;
};
