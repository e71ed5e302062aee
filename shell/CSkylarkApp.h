#pragma once

#include "platform/docview/CWinApp.h"

class CCommandLineInfo;
class CFrameWnd;

// The application: registers the program's resources for its lifetime,
// makes the one document template and the main frame at start-up and
// carries out the command line. The framework takes the name from the
// string table, so the constructor names none.
class CSkylarkApp : public CWinApp
{
public:
    CSkylarkApp();
    ~CSkylarkApp() override;

    BOOL InitInstance() override;
    CString GetUsageText(LPCTSTR lpszProgramName) const override;

    afx_msg void OnAppAbout();
    // View > Readable Names: toggled for every browser, kept in the settings.
    afx_msg void OnViewReadableNames();
    afx_msg void OnUpdateViewReadableNames(CCmdUI* pCmdUI);
    // View > Fit Long Columns: likewise.
    afx_msg void OnViewFitLongColumns();
    afx_msg void OnUpdateViewFitLongColumns(CCmdUI* pCmdUI);
    // View > Hidden Entries: shown or left out in every window, kept in the
    // settings.
    afx_msg void OnViewHiddenEntries();
    afx_msg void OnUpdateViewHiddenEntries(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    static void ReportUnreadableDrive(CFrameWnd* pFrame);
    // Turns a picture setting over, keeps it and repaints every browser.
    void ToggleSetting(BOOL& setting, const char* entry);
    // Carries out the command line: each directory named opens a document
    // window standing in it, each file a document named after it, as the
    // framework opens one; with no window opened, one stands at C:.
    BOOL OpenCommandLine(CCommandLineInfo& cmdInfo);
    // A new document window standing in the directory; FALSE, with the
    // reason on standard error, when it names no readable directory on
    // drive C:.
    BOOL OpenDirectoryWindow(LPCTSTR lpszDirectory);
};

extern CSkylarkApp theApp;
