/*
 * Hands the path prompt's typing to the shared user-path functions, with the same base directory
 * for completion and checking, so both read relative paths alike.
 */
#include "shell/CGoToDlg.h"

#include "platform/core/UserPath.h"

CGoToDlg::CGoToDlg(LPCTSTR lpszBaseDirectory, CWnd* pParentWnd)
    : CPathPromptDialog("Go To Directory", "&Directory:", pParentWnd), m_strBase(lpszBaseDirectory)
{}

std::vector<CString> CGoToDlg::GetCompletions(LPCTSTR lpszTyped)
{
    return AfxCompleteUserDirectory(lpszTyped, m_strBase);
}

BOOL CGoToDlg::CheckPath(LPCTSTR lpszTyped, CString& strReason)
{
    return AfxResolveUserDirectory(lpszTyped, m_strBase, m_strDirectory, strReason);
}
