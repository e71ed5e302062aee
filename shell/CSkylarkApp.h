#pragma once

#include "platform/docview/CWinApp.h"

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

protected:
    DECLARE_MESSAGE_MAP()

private:
    static void ReportUnreadableDrive(CFrameWnd* pFrame);
    // Turns a picture setting over, keeps it and repaints every browser.
    void ToggleSetting(BOOL& setting, const char* entry);
};

extern CSkylarkApp theApp;
