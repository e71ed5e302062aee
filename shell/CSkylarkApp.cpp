/*
 * Starts the program, opens what the command line names and keeps the three View settings.
 * InitInstance loads the settings into global flags that the panes read, makes the document
 * template and main frame, and then lets OpenCommandLine create the windows. A menu toggle later
 * changes a flag, writes it to the profile and walks the window tree so that open panes follow.
 * The template and main frame must exist before any document is opened.
 */
#include "shell/CSkylarkApp.h"

#include <cstdio>

#include "browser/CSkylarkView.h"
#include "browser/ColumnFit.h"
#include "platform/docview/CMultiDocTemplate.h"
#include "platform/docview/CommandLine.h"
#include "platform/docview/Resources.h"
#include "platform/core/FileApi.h"
#include "platform/core/UserPath.h"
#include "model/HiddenEntries.h"
#include "browser/ReadableColour.h"
#include "shell/CAboutDlg.h"
#include "shell/CChildFrame.h"
#include "shell/CCommandView.h"
#include "shell/CMainFrame.h"
#include "shell/CSkylarkDoc.h"
#include "shell/ShellResources.h"

// The CWinApp handlers are listed here because the framework leaves it to the application to
// connect these File commands.
BEGIN_MESSAGE_MAP(CSkylarkApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
    ON_COMMAND(ID_VIEW_READABLE_NAMES, OnViewReadableNames)
    ON_UPDATE_COMMAND_UI(ID_VIEW_READABLE_NAMES, OnUpdateViewReadableNames)
    ON_COMMAND(ID_VIEW_FIT_LONG_COLUMNS, OnViewFitLongColumns)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FIT_LONG_COLUMNS, OnUpdateViewFitLongColumns)
    ON_COMMAND(ID_VIEW_HIDDEN_ENTRIES, OnViewHiddenEntries)
    ON_UPDATE_COMMAND_UI(ID_VIEW_HIDDEN_ENTRIES, OnUpdateViewHiddenEntries)
END_MESSAGE_MAP()

namespace {

// The section and entry names are the keys of the user's saved settings: renaming one makes the
// next start fall back to its default.
constexpr char kSettingsSection[] = "Settings";
constexpr char kReadableNamesEntry[] = "ReadableNames";
constexpr char kFitLongColumnsEntry[] = "FitLongColumns";
constexpr char kHiddenEntriesEntry[] = "HiddenEntries";

// Calls f on every window of class T below pWnd.
template <class T, class F>
void ForEachWindowBelow(CWnd* pWnd, F f)
{
    if (pWnd == nullptr)
        return;
    // Goes depth first, calling f on a window before its children. The next sibling is read after
    // f has returned, so f must not destroy the window it is given.
    for (CWnd* pChild = pWnd->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        if (auto* pFound = dynamic_cast<T*>(pChild))
            f(*pFound);
        ForEachWindowBelow<T>(pChild, f);
    }
}

// The document's browser (the first one, in its first window).
CSkylarkView* BrowserOf(CDocument* pDocument)
{
    // GetNextView moves pos on to the following view and makes it null after the last one, which
    // ends the loop.
    POSITION pos = pDocument->GetFirstViewPosition();
    while (pos != nullptr)
        if (auto* pBrowser = dynamic_cast<CSkylarkView*>(pDocument->GetNextView(pos)))
            return pBrowser;
    return nullptr;
}

} // namespace

// The resources are registered before anything can look them up: the
// framework reads the application's name from them before InitInstance.
CSkylarkApp::CSkylarkApp()
{
    AfxRegisterResources(SkylarkResources());
}

CSkylarkApp::~CSkylarkApp()
{
    AfxUnregisterResources(SkylarkResources());
}

CString CSkylarkApp::GetUsageText(LPCTSTR lpszProgramName) const
{
    CString text;
    text.Format(AfxTranslateText("Usage: %s [--help] [--version] [--] [FILE]... [DIRECTORY]...\n"
                                 "Browse the directories of drive C:.\n"
                                 "  DIRECTORY  open a window standing in DIRECTORY\n"
                                 "  FILE       open FILE as a document (nothing is read from it)\n"
                                 "  --help     show this text and exit\n"
                                 "  --version  show the product name and version and exit\n"
                                 "Qt's standard options (-style NAME, -platform NAME, -reverse, -display NAME,\n"
                                 "...) work as in every Qt program; see skylark(1) and qt6options(7).\n"),
                lpszProgramName ? lpszProgramName : "skylark");
    return text;
}

BOOL CSkylarkApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControlsStatic();
    // The registry key is chosen before any profile call, since it decides where the settings are
    // read from and written to.
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(0);
    g_readableNames = GetProfileInt(kSettingsSection, kReadableNamesEntry, 0) != 0 ? TRUE : FALSE;
    g_fitLongColumns = GetProfileInt(kSettingsSection, kFitLongColumnsEntry, 0) != 0 ? TRUE : FALSE;
    // Unlike the two settings above, this one defaults to 1, so hidden entries are shown until the
    // user turns them off. Any stored value but 0 counts as on.
    g_showHiddenEntries = GetProfileInt(kSettingsSection, kHiddenEntriesEntry, 1) != 0 ? TRUE : FALSE;

    AddDocTemplate(new CMultiDocTemplate(IDR_WRENTYPE, RUNTIME_CLASS(CSkylarkDoc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CSkylarkView)));

    auto* pMainFrame = new CMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, DWORD(WS_OVERLAPPEDWINDOW) | FWS_ADDTOTITLE)) {
        // A frame whose window was made deletes itself with it; one refused
        // before its window existed is still ours.
        if (CFrameWnd::IsLiveFrame(pMainFrame))
            delete pMainFrame;
        return FALSE;
    }
    // Set before the command line is carried out, because new document windows are placed inside
    // the main window.
    m_pMainWnd = pMainFrame;

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!OpenCommandLine(cmdInfo))
        return FALSE;

    // The main window starts maximised: a window manager gives it its
    // maximised state, title bar on screen; without one it keeps the
    // screen's rectangle that it was made with.
    pMainFrame->ShowWindow(m_nCmdShow == SW_SHOWNORMAL ? SW_SHOWMAXIMIZED : m_nCmdShow);
    pMainFrame->UpdateWindow();
    ReportUnreadableDrive(pMainFrame);
    return TRUE;
}

// A drive C: that is missing, no directory or unreadable would show as an
// empty browser: the reason goes to standard error once and to the status
// bar.
void CSkylarkApp::ReportUnreadableDrive(CFrameWnd* pFrame)
{
    char reason[1024];
    // A nonzero result means that the drive can be read; otherwise the buffer holds the reason,
    // which is used for both reports.
    if (AfxCheckDriveC(reason, static_cast<int>(sizeof reason)))
        return;
    std::fprintf(stderr, "skylark: %s\n", reason);
    pFrame->SetMessageText(reason);
}

BOOL CSkylarkApp::OpenCommandLine(CCommandLineInfo& cmdInfo)
{
    // A start without paths, or another shell command, is left to the framework.
    if (cmdInfo.m_nShellCommand != CCommandLineInfo::FileOpen)
        return ProcessShellCommand(cmdInfo);
    // A refused directory is reported by OpenDirectoryWindow and the loop goes on to the next
    // path, while a file that cannot be opened ends the start-up.
    for (const CString& path : cmdInfo.m_paths) {
        if (AfxIsDirectoryArgument(path))
            OpenDirectoryWindow(path);
        else if (OpenDocumentFile(path) == nullptr)
            return FALSE;
    }
    // Reached with no window when, for example, the one directory named was refused; the program
    // then opens a default window.
    if (GetOpenDocumentCount() == 0)
        OnFileNew();
    return GetOpenDocumentCount() > 0;
}

BOOL CSkylarkApp::OpenDirectoryWindow(LPCTSTR lpszDirectory)
{
    CString drivePath;
    CString reason;
    // The path is resolved before a document is made, so a refused directory leaves no stray
    // window behind.
    if (!AfxResolveUserDirectory(lpszDirectory, nullptr, drivePath, reason)) {
        std::fprintf(stderr, "skylark: %s: %s\n", lpszDirectory, static_cast<LPCTSTR>(reason));
        return FALSE;
    }
    // The null path asks for a new document instead of a file; its browser is then sent to the
    // directory.
    CDocument* pDocument = OpenDocumentFile(nullptr);
    if (pDocument == nullptr)
        return FALSE;
    if (CSkylarkView* pBrowser = BrowserOf(pDocument))
        pBrowser->GoToDirectory(CText(drivePath));
    return TRUE;
}

void CSkylarkApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

void CSkylarkApp::ToggleSetting(BOOL& setting, const char* entry)
{
    // The reference is to the global flag itself, so it has its new value before the panes are
    // invalidated and they repaint with it. A flag that was FALSE becomes TRUE and is stored as 1.
    setting = setting ? FALSE : TRUE;
    WriteProfileInt(kSettingsSection, entry, setting ? 1 : 0);
    // The walk visits windows of any class and picks the panes by run-time class; the command
    // panes are repainted along with the browsers.
    ForEachWindowBelow<CWnd>(m_pMainWnd, [](CWnd& pane) {
        if (pane.IsKindOf(RUNTIME_CLASS(CSkylarkView)) || pane.IsKindOf(RUNTIME_CLASS(CCommandView)))
            pane.Invalidate(TRUE);
    });
}

void CSkylarkApp::OnViewReadableNames()
{
    ToggleSetting(g_readableNames, kReadableNamesEntry);
}

void CSkylarkApp::OnUpdateViewReadableNames(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(g_readableNames ? 1 : 0);
}

void CSkylarkApp::OnViewFitLongColumns()
{
    ToggleSetting(g_fitLongColumns, kFitLongColumnsEntry);
}

void CSkylarkApp::OnUpdateViewFitLongColumns(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(g_fitLongColumns ? 1 : 0);
}

void CSkylarkApp::OnViewHiddenEntries()
{
    // ToggleSetting is not used here because this flag changes which entries are listed, so
    // repainting is not enough: the panes of the document windows have to be refreshed.
    g_showHiddenEntries = g_showHiddenEntries ? FALSE : TRUE;
    WriteProfileInt(kSettingsSection, kHiddenEntriesEntry, g_showHiddenEntries ? 1 : 0);
    ForEachWindowBelow<CChildFrame>(m_pMainWnd, [](CChildFrame& child) { child.RefreshPanes(); });
}

void CSkylarkApp::OnUpdateViewHiddenEntries(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(g_showHiddenEntries ? 1 : 0);
}
