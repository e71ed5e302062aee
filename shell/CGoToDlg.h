#pragma once

#include "platform/frames/CPathPromptDialog.h"

// View > Go To Directory: asks for a directory as a Linux path (absolute,
// relative to the browser's directory, or from "~") or a drive path, and
// completes subdirectory names as they are typed. A path that names no
// readable directory inside drive C: is refused with its reason.
class CGoToDlg : public CPathPromptDialog
{
public:
    // lpszBaseDirectory: the drive path relative paths start from.
    explicit CGoToDlg(LPCTSTR lpszBaseDirectory, CWnd* pParentWnd = nullptr);

    // After IDOK: the drive path of the directory chosen.
    const CString& GetDirectory() const { return m_strDirectory; }

protected:
    std::vector<CString> GetCompletions(LPCTSTR lpszTyped) override;
    BOOL CheckPath(LPCTSTR lpszTyped, CString& strReason) override;

private:
    CString m_strBase;
    CString m_strDirectory;
};
