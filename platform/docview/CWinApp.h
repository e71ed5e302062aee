#pragma once

// The application: one object per process (AfxGetApp), made before start-up.
// AfxWinMain brings the toolkit up, calls InitInstance, runs the message
// loop (Run) until the main window is gone and returns ExitInstance's code.
// The application owns the document templates and is the last stop of
// command routing; its settings live in the store of Settings.h.

#include <vector>

#include "platform/windows/CCmdTarget.h"
#include "platform/docview/CDocument.h"
#include "platform/core/CString.h"

class CWnd;
class CDocTemplate;
class CCommandLineInfo;

class CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // With no name, the name comes from string AFX_IDS_APP_TITLE at start-up.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    LPCTSTR m_pszAppName = nullptr;
    // The program's file name ("skylark"), which also names its desktop
    // entry and its icon in the desktop's icon theme; set by InitAppName.
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = 1; // SW_SHOWNORMAL
    UINT m_nNumPreviewPages = 0;

    // Overridables of start-up and exit.
    virtual BOOL InitInstance();
    // Runs the message loop until the main window is gone, then returns
    // ExitInstance().
    virtual int Run();
    // Writes the settings back; returns the program's exit code.
    virtual int ExitInstance();
    // Idle work after a batch of events: the main frame's bars follow the
    // routing. FALSE: no more idle work wanted.
    virtual BOOL OnIdle(LONG lCount);

    // Fills m_pszAppName from the string table when the constructor got no
    // name, else from the program's file name (AfxWinMain does it before
    // InitInstance).
    void InitAppName();
    // The lines --help prints for a program of the given name; by default
    // only the options the framework reads. The application describes itself.
    virtual CString GetUsageText(LPCTSTR lpszProgramName) const;

    // Settings.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    // Reads "PreviewPages" of the "Settings" section (default 0); nMaxMRU
    // recently used files are kept (the program keeps none).
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // Writes "PreviewPages" back when it is not 0.
    void SaveStdProfileSettings();
    CString GetSettingsPath() const;
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);

    // Document templates (owned from here on) and their documents.
    void AddDocTemplate(CDocTemplate* pTemplate);
    int GetOpenDocumentCount() const;
    // A path already open activates that document; otherwise the first
    // template opens it. Null when it cannot be opened (reported).
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    // Command line: the arguments after the program's name.
    void SetCommandLine(int argc, const char* const* argv);
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FileNew makes a new document, FileOpen opens the file; --help and
    // --version print their text and return FALSE with exit code 0.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Asks for a file name (an open or a save dialog offering "All Files
    // (*.*)"); FALSE when cancelled or when nobody can answer.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);

    BOOL Enable3dControlsStatic() { return TRUE; }

    // The framework's handlers; the application's table maps its commands to them.
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    afx_msg void OnAppExit();

    // The exit code AfxWinMain returns when InitInstance fails.
    int m_nInitFailureExitCode = 1;

private:
    std::vector<CDocTemplate*> m_templates;
    std::vector<CString> m_args;
    CString m_strAppName;
    CString m_strExeName;
    CString m_strRegistryKey;
    BOOL m_bProfileLoaded = FALSE;
    BOOL m_bInIdle = FALSE;

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The program's entry: main() returns AfxWinMain(argc, argv).
int AfxWinMain(int argc, char** argv);

// Hosting of embedded controls in dialogs; nothing to do on this platform.
void AfxEnableControlContainer();
