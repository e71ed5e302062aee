/*
 * Carries the program from start-up to exit: the constructor publishes the object through g_pApp,
 * SetCommandLine stores the arguments that InitAppName and ParseCommandLine read later, and Run
 * ends in ExitInstance, which saves the settings and drops the printer. Names must be set before
 * settings are read or written, because GetSettingsPath builds the store's path from them.
 * Documents are reached through m_templates, whose first entry makes new documents and opens files
 * not yet open. The name pointers set here point into the CString members, so a string and its
 * pointer must change together.
 */
#include "platform/docview/CWinApp.h"

#include <cstdio>
#include <memory>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>

#include "platform/docview/private/AppPrinter.h"
#include "platform/docview/CDocTemplate.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/docview/CView.h"
#include "platform/docview/CommandLine.h"
#include "platform/docview/private/FileDialog.h"
#include "platform/frames/MessageBox.h"
#include "platform/docview/private/PositionList.h"
#include "platform/docview/Resources.h"
#include "platform/docview/Settings.h"
#include "platform/windows/private/StandIns.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {

CWinApp* g_pApp = nullptr;
std::unique_ptr<QPrinter> g_printer;

// Compares absolute paths without following symbolic links: in /tmp, "a.txt" and "/tmp/a.txt"
// match, but a link to that file counts as another file.
bool SamePath(const CString& a, LPCTSTR b)
{
    const QFileInfo fa(QString::fromLocal8Bit(static_cast<LPCTSTR>(a)));
    const QFileInfo fb(QString::fromLocal8Bit(b));
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

// The last part of the path the program was started by ("" when unknown).
CString FileNameOf(const std::vector<CString>& args)
{
    if (args.empty())
        return CString();
    const std::string path(static_cast<LPCTSTR>(args.front()));
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept;
    // "/usr/bin/skylark" gives "skylark".
    return CString(path.substr(path.find_last_of('/') + 1).c_str());
}

} // namespace

QPrinter* AfxGetAppPrinter()
{
    // Made on first use, then shared, so page settings chosen in one dialog hold for later
    // callers. After a release the next call makes a new printer with default settings.
    if (!g_printer)
        g_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return g_printer.get();
}

void AfxReleaseAppPrinter()
{
    g_printer.reset();
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    return g_pApp != nullptr ? g_pApp->m_pMainWnd : nullptr;
}

void AfxEnableControlContainer() {}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (lpszAppName != nullptr) {
        m_strAppName = lpszAppName;
        // With no name given, m_pszAppName stays null, which is how InitAppName knows that it
        // still has to find one.
        m_pszAppName = m_strAppName;
    }
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    // The templates are owned here, so each may be added only once and must not be deleted
    // elsewhere.
    for (CDocTemplate* pTemplate : m_templates)
        delete pTemplate;
    m_templates.clear();
    AfxReleaseAppPrinter();
    // A later CWinApp may have taken over the pointer; only the current one clears it.
    if (g_pApp == this)
        g_pApp = nullptr;
}

// May be called repeatedly: the file name is taken afresh from m_args each time, but an
// application name already set is kept. SetCommandLine has to run first for either to come from
// the program's path.
void CWinApp::InitAppName()
{
    m_strExeName = FileNameOf(m_args);
    m_pszExeName = m_strExeName;
    if (m_pszAppName != nullptr)
        return;
    if (!AfxLoadString(AFX_IDS_APP_TITLE, m_strAppName) || m_strAppName.IsEmpty())
        m_strAppName = FileNameOf(m_args);
    m_pszAppName = m_strAppName;
    // A profile name chosen earlier wins over the application's name.
    if (m_pszProfileName == nullptr)
        m_pszProfileName = m_pszAppName;
}

// ---- Start-up, loop and exit -----------------------------------------------------

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    if (QCoreApplication::instance() == nullptr)
        return ExitInstance();
    // Idle work runs each time the loop has handled what was pending.
    QMetaObject::Connection idle;
    // The lambda holds this object, so the connection is cut again once the loop ends.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { OnIdle(0); });
    // With no main window nothing would end the loop, so it is not entered and the program goes
    // straight to its exit code.
    if (m_pMainWnd != nullptr)
        QApplication::exec();
    QObject::disconnect(idle);
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    // Released here, while the toolkit is still up, rather than when static objects are destroyed.
    AfxReleaseAppPrinter();
    return 0;
}

BOOL CWinApp::OnIdle(LONG)
{
    // Updating the bars can lead back here if it processes events; the flag turns the nested call
    // away.
    if (m_bInIdle)
        return FALSE;
    m_bInIdle = TRUE;
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(m_pMainWnd); pFrame != nullptr && pFrame->m_hWnd != nullptr)
        pFrame->OnIdleUpdateCmdUI();
    m_bInIdle = FALSE;
    return FALSE;
}

// ---- Settings ----------------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey != nullptr ? lpszRegistryKey : "";
    m_pszRegistryKey = m_strRegistryKey;
    InitAppName();
    // Replaces any earlier profile name, so the store is named after the application: key "Tools"
    // and name "skylark" give Tools/skylark.conf in the configuration directory.
    m_pszProfileName = m_pszAppName;
}

CString CWinApp::GetSettingsPath() const
{
    return AfxGetSettingsPath(m_pszRegistryKey, m_pszProfileName != nullptr ? m_pszProfileName : m_pszAppName);
}

void CWinApp::LoadStdProfileSettings(UINT)
{
    InitAppName();
    m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
    // Marks the settings as read; without it SaveStdProfileSettings writes nothing, so a program
    // that never loaded them leaves the store alone.
    m_bProfileLoaded = TRUE;
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_bProfileLoaded && m_nNumPreviewPages != 0)
        WriteProfileInt("Settings", "PreviewPages", static_cast<int>(m_nNumPreviewPages));
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    // Each call reads the store from disk. The default also stands in for a value that is no
    // integer, and a negative one comes back as a large UINT: -1 gives 4294967295.
    return AfxReadSettingsInt(GetSettingsPath(), lpszSection, lpszEntry, nDefault);
}

// A save that did not happen is never silent: the reason goes to the status
// bar while the main window is there, and to standard error.
BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    CString error;
    if (AfxWriteSettingsInt(GetSettingsPath(), lpszSection, lpszEntry, nValue, &error))
        return TRUE;
    std::fprintf(stderr, "%s: %s\n", m_pszAppName != nullptr ? m_pszAppName : "settings", static_cast<LPCTSTR>(error));
    // ExitInstance saves after the loop has ended, when the frame's window may already be gone,
    // hence the test of m_hWnd.
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(m_pMainWnd); pFrame != nullptr && pFrame->m_hWnd != nullptr)
        pFrame->SetMessageText(error);
    return FALSE;
}

// ---- Templates and documents --------------------------------------------------------

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate != nullptr)
        m_templates.push_back(pTemplate);
}

int CWinApp::GetOpenDocumentCount() const
{
    int count = 0;
    for (const CDocTemplate* pTemplate : m_templates)
        count += pTemplate->GetDocumentCount();
    return count;
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (m_templates.empty())
        return nullptr;
    // A null or empty name skips the search and goes to the first template.
    if (lpszFileName != nullptr && *lpszFileName != '\0')
        for (CDocTemplate* pTemplate : m_templates)
            for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr;) {
                CDocument* pDoc = pTemplate->GetNextDoc(pos);
                // Documents never saved have no path to compare and are passed over. GetNextDoc
                // has already moved pos on, so continue cannot repeat one.
                if (pDoc->GetPathName().IsEmpty() || !SamePath(pDoc->GetPathName(), lpszFileName))
                    continue;
                // Already open: its first window comes to the front.
                POSITION viewPos = pDoc->GetFirstViewPosition();
                if (CView* pView = pDoc->GetNextView(viewPos))
                    if (CFrameWnd* pFrame = pView->GetParentFrame())
                        pFrame->ActivateFrame();
                return pDoc;
            }
    return m_templates.front()->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::SaveAllModified()
{
    for (CDocTemplate* pTemplate : m_templates)
        if (!pTemplate->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* pTemplate : m_templates)
        pTemplate->CloseAllDocuments(bEndSession);
}

// ---- Command line ------------------------------------------------------------------------

void CWinApp::SetCommandLine(int argc, const char* const* argv)
{
    m_args.clear();
    // The first argument is kept too, since InitAppName and the usage text take the program's name
    // from it.
    for (int i = 0; i < argc; ++i)
        m_args.emplace_back(argv[i] != nullptr ? argv[i] : "");
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    std::vector<const char*> argv;
    for (const CString& arg : m_args)
        argv.push_back(arg);
    // The parser is given a program name in first place even when no command line was stored.
    if (argv.empty())
        argv.push_back("skylark");
    rCmdInfo.ParseArguments(static_cast<int>(argv.size()), argv.data());
}

CString CWinApp::GetUsageText(LPCTSTR lpszProgramName) const
{
    CString text;
    text.Format("Usage: %s [--help] [--version] [--] [FILE]\n", lpszProgramName ? lpszProgramName : "");
    return text;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    // FALSE means start-up should stop, not always that something failed: help and version set
    // exit code 0, an unknown option sets 2, and the other failures leave the code as it was.
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        if (m_templates.empty())
            return FALSE;
        return m_templates.front()->OpenDocumentFile(nullptr) != nullptr;
    case CCommandLineInfo::FileOpen: return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FileNothing: return TRUE;
    case CCommandLineInfo::AppHelp:
        std::fputs(GetUsageText(m_args.empty() ? m_pszAppName : static_cast<LPCTSTR>(m_args.front())), stdout);
        m_nInitFailureExitCode = 0;
        return FALSE;
    case CCommandLineInfo::AppVersion:
        std::printf("%s\n", static_cast<LPCTSTR>(AfxGetVersionText(m_pszAppName)));
        m_nInitFailureExitCode = 0;
        return FALSE;
    case CCommandLineInfo::AppBadOption:
        std::fprintf(stderr, "skylark: unknown option '%s'; try --help\n",
                     static_cast<LPCTSTR>(rCmdInfo.m_strBadOption));
        m_nInitFailureExitCode = 2;
        return FALSE;
    default:
        // Printing from the command line and the system registration have
        // no counterpart here.
        return FALSE;
    }
}

// ---- Dialogs and commands ---------------------------------------------------------------------

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT, DWORD, BOOL bOpenFileDialog, CDocTemplate*)
{
    if (auto pfnAnswer = AfxGetStandIns().pfnFileDialog)
        return pfnAnswer(bOpenFileDialog, fileName);
    if (!AfxCanAskUser())
        return FALSE;
    QFileDialog dialog(QApplication::activeWindow());
    // The name passed in is preselected, and it is left unchanged when the user cancels.
    AfxSetUpFileDialog(dialog, bOpenFileDialog, fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FALSE;
    fileName = dialog.selectedFiles().front().toLocal8Bit().constData();
    return TRUE;
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString fileName;
    if (DoPromptFileName(fileName, 0, 0, TRUE, nullptr))
        OpenDocumentFile(fileName);
}

void CWinApp::OnFilePrintSetup()
{
    if (!AfxCanAskUser())
        return;
    // The dialog edits the shared printer itself, so there is no result to copy back.
    QPageSetupDialog dialog(AfxGetAppPrinter(), QApplication::activeWindow());
    dialog.exec();
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}
