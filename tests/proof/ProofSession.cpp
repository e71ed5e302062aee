/*
 * Builds the application in the constructor (screen size, template, frame, then the shown main
 * window) and takes it down again in the destructor, so a session lives exactly as long as its
 * object. Input goes in through commands and simulated keys, and each of these runs the message
 * pump before it returns, so a caller can read the result at once. The free functions reach into a
 * window's inner splitter for its panes and read the file list two ways: as shown text and as the
 * records behind it.
 */
#include "tests/proof/ProofSession.h"

#include <stdexcept>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTreeView>
#include <QWidget>

#include "filelist/CFileItem.h"
#include "platform/docview/CMultiDocTemplate.h"
#include "platform/testing/FrameworkTesting.h"
#include "shell/CSkylarkDoc.h"
#include "shell/ShellResources.h"

BEGIN_MESSAGE_MAP(CProofApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
END_MESSAGE_MAP()

CProofSession::CProofSession(int screenWidth, int screenHeight) : m_resources(SkylarkResources())
{
    // Set before any window exists, so that the frame and its children are created under this
    // screen size.
    AfxSetScreenSizeOverride(screenWidth, screenHeight);
    m_app.InitAppName();
    m_app.AddDocTemplate(new CMultiDocTemplate(IDR_WRENTYPE, RUNTIME_CLASS(CSkylarkDoc), RUNTIME_CLASS(CChildFrame),
                                               RUNTIME_CLASS(CSkylarkView)));
    m_pFrame = new CMainFrame;
    if (!m_pFrame->LoadFrame(IDR_MAINFRAME, DWORD(WS_OVERLAPPEDWINDOW) | FWS_ADDTOTITLE))
        throw std::runtime_error("main frame");
    m_app.m_pMainWnd = m_pFrame;
    m_pFrame->ShowWindow(SW_SHOW);
    AfxPumpMessages();
}

CProofSession::~CProofSession()
{
    // A command such as Exit may already have closed the main window and left this null.
    if (m_app.m_pMainWnd != nullptr)
        m_app.m_pMainWnd->SendMessage(WM_CLOSE);
    AfxPumpMessages();
    // Qt holds back objects passed to deleteLater until such events are sent, so they are flushed
    // here instead of outliving the session.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AfxSetScreenSizeOverride(0, 0);
}

CChildFrame* CProofSession::NewDocumentWindow()
{
    if (m_app.OpenDocumentFile(nullptr) == nullptr)
        return nullptr;
    AfxPumpMessages();
    return dynamic_cast<CChildFrame*>(m_pFrame->MDIGetActive());
}

CChildFrame* CProofSession::NewWindow()
{
    // The command returns no window, so success is read from a change of the active child: the
    // same child before and after means none was opened, and the result is null.
    CMDIChildWnd* pBefore = m_pFrame->MDIGetActive();
    Command(ID_WINDOW_NEW);
    auto* pAfter = dynamic_cast<CChildFrame*>(m_pFrame->MDIGetActive());
    return pAfter != pBefore ? pAfter : nullptr;
}

void CProofSession::Command(UINT nID)
{
    m_pFrame->SendMessage(WM_COMMAND, nID, 0);
    AfxPumpMessages();
}

CSkylarkView& BrowserOf(CChildFrame* pWindow)
{
    // The cast gives null both for a missing pane and for one of another type, and either ends the
    // proof with an exception.
    auto* pView = dynamic_cast<CSkylarkView*>(pWindow->GetInnerSplitter().GetPane(0, 0));
    if (pView == nullptr)
        throw std::runtime_error("no browser pane");
    return *pView;
}

CFileView& FileListOf(CChildFrame* pWindow)
{
    auto* pView = dynamic_cast<CFileView*>(pWindow->GetInnerSplitter().GetPane(0, 1));
    if (pView == nullptr)
        throw std::runtime_error("no file list pane");
    return *pView;
}

void PressKey(CChildFrame* pWindow, UINT nVirtKey)
{
    AfxSimulateKey(&BrowserOf(pWindow), nVirtKey);
    AfxPumpMessages();
}

std::vector<std::string> ShownColumn(CFileView& list, int nColumn)
{
    AfxPumpMessages(); // rows reach the toolkit's view in batches
    QWidget* pWidget = list.GetListCtrl().GetSafeWidget();
    auto* pTree = pWidget != nullptr ? pWidget->findChild<QTreeView*>() : nullptr;
    if (pTree == nullptr || pTree->model() == nullptr)
        throw std::runtime_error("no report view");
    const QAbstractItemModel& model = *pTree->model();
    std::vector<std::string> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.push_back(model.data(model.index(row, nColumn), Qt::DisplayRole).toString().toStdString());
    return shown;
}

std::vector<std::string> RecordNames(CFileView& list)
{
    std::vector<std::string> names;
    CListCtrl& control = list.GetListCtrl();
    for (int i = 0; i < control.GetItemCount(); ++i) {
        const auto* pRecord = reinterpret_cast<const CFileItem*>(control.GetItemData(i));
        // A null record still adds an entry, so the result has one name per list item.
        names.emplace_back(pRecord != nullptr ? pRecord->m_name.GetText() : "<no record>");
    }
    return names;
}
