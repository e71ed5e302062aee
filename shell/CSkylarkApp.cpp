#include "shell/CSkylarkApp.h"

#include <cstdio>

#include "browser/CSkylarkView.h"
#include "platform/docview/CMultiDocTemplate.h"
#include "platform/docview/CommandLine.h"
#include "platform/docview/Resources.h"
#include "platform/core/FileApi.h"
#include "browser/ReadableColour.h"
#include "shell/CAboutDlg.h"
#include "shell/CChildFrame.h"
#include "shell/CMainFrame.h"
#include "shell/CSkylarkDoc.h"
#include "shell/ShellResources.h"

BEGIN_MESSAGE_MAP(CSkylarkApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
    ON_COMMAND(ID_VIEW_READABLE_NAMES, OnViewReadableNames)
    ON_UPDATE_COMMAND_UI(ID_VIEW_READABLE_NAMES, OnUpdateViewReadableNames)
END_MESSAGE_MAP()

namespace {

constexpr char kSettingsSection[] = "Settings";
constexpr char kReadableNamesEntry[] = "ReadableNames";

// Asks every browser below pWnd for a new picture.
void InvalidateBrowsers(CWnd* pWnd)
{
    for (CWnd* pChild = pWnd->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        if (pChild->IsKindOf(RUNTIME_CLASS(CSkylarkView)))
            pChild->Invalidate(TRUE);
        InvalidateBrowsers(pChild);
    }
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
    text.Format(AfxTranslateText("Usage: %s [--help] [--version] [--] [FILE]\n"
                                 "Browse the directories of drive C:.\n"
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
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(0);
    g_readableNames = GetProfileInt(kSettingsSection, kReadableNamesEntry, 0) != 0 ? TRUE : FALSE;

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
    m_pMainWnd = pMainFrame;

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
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
    if (AfxCheckDriveC(reason, static_cast<int>(sizeof reason)))
        return;
    std::fprintf(stderr, "skylark: %s\n", reason);
    pFrame->SetMessageText(reason);
}

void CSkylarkApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

void CSkylarkApp::OnViewReadableNames()
{
    g_readableNames = g_readableNames ? FALSE : TRUE;
    WriteProfileInt(kSettingsSection, kReadableNamesEntry, g_readableNames ? 1 : 0);
    if (m_pMainWnd != nullptr)
        InvalidateBrowsers(m_pMainWnd);
}

void CSkylarkApp::OnUpdateViewReadableNames(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(g_readableNames ? 1 : 0);
}
