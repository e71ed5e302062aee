/*
 * Ties a document to its views and its file, and runs saving and closing. AddView and RemoveView
 * set both sides of the link; when the last view leaves, OnChangedViewList starts the close, and
 * m_bClosing keeps OnCloseDocument from being entered again while it destroys the windows. The
 * save commands and SaveModified meet in DoSave, which settles the name, refuses to replace
 * another file's data and calls OnSaveDocument, where Serialize fills an archive in memory before
 * the disk is touched. The reason of a failure travels in errno from the file calls to the
 * message.
 */
#include "platform/docview/CDocument.h"

#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/CArchive.h"
#include "platform/docview/CView.h"
#include "platform/docview/Resources.h"
#include "platform/docview/CDocTemplate.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/docview/CWinApp.h"
#include "platform/frames/MessageBox.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

// A position is the index of the next view plus one; null is the end.
namespace {
POSITION ToPosition(std::size_t index)
{
    return reinterpret_cast<POSITION>(index + 1);
}
std::size_t FromPosition(POSITION pos)
{
    return reinterpret_cast<std::size_t>(pos) - 1;
}
} // namespace

CDocument::CDocument() = default;

// The links are cleared directly rather than through RemoveView, which would end in
// OnChangedViewList and could start a close on an object already being destroyed.
CDocument::~CDocument()
{
    // The template's list of open documents loses this one.
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
    // Views outliving their document forget it.
    for (CView* pView : m_views)
        pView->m_pDocument = nullptr;
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL)
{
    m_strPathName = lpszPathName != nullptr ? lpszPathName : "";
    // "/home/a/notes.txt" gives the title "notes.txt"; a null or empty path gives an empty title.
    SetTitle(std::filesystem::path(static_cast<LPCTSTR>(m_strPathName)).filename().string().c_str());
}

void CDocument::AddView(CView* pView)
{
    if (pView == nullptr || std::find(m_views.begin(), m_views.end(), pView) != m_views.end())
        return;
    // A view belongs to one document at a time. If this was the other document's last view,
    // leaving it may close and delete that document.
    if (pView->m_pDocument != nullptr && pView->m_pDocument != this)
        pView->m_pDocument->RemoveView(pView);
    m_views.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    const auto it = std::find(m_views.begin(), m_views.end(), pView);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    pView->m_pDocument = nullptr;
    // Stays the last statement: with the last view gone and m_bAutoDelete set, this call deletes
    // the document. Callers must not count on the document afterwards either.
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    // The last view gone takes the document with it.
    if (m_views.empty() && m_bAutoDelete && !m_bClosing)
        OnCloseDocument();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_views.empty() ? nullptr : ToPosition(0);
}

// With three views the positions run 1, 2, 3 and then null, which is set by the same call that
// returns the last view. A position is only an index, so removing an earlier view during a walk
// makes the walk skip one.
CView* CDocument::GetNextView(POSITION& rPosition) const
{
    if (rPosition == nullptr)
        return nullptr;
    const std::size_t index = FromPosition(rPosition);
    if (index >= m_views.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = index + 1 < m_views.size() ? ToPosition(index + 1) : nullptr;
    return m_views[index];
}

// With a null pSender no view is left out, since AddView keeps null out of the list.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // By index over the live list: a view may come or go during an update.
    for (std::size_t i = 0; i < m_views.size(); ++i)
        if (m_views[i] != pSender)
            m_views[i]->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CArchive archive(CArchive::load);
    archive.m_pDocument = this;
    if (!archive.ReadFile(lpszPathName))
        return FALSE;
    // Cleared only once the file has been read, so a failed read leaves the present contents and
    // the modified flag as they were.
    DeleteContents();
    Serialize(archive);
    // Reset last, because an override of DeleteContents or Serialize may have set the flag while
    // loading.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    if (lpszPathName == nullptr || *lpszPathName == '\0')
        return FALSE;
    CArchive archive(CArchive::store);
    archive.m_pDocument = this;
    Serialize(archive);
    const std::vector<BYTE>& bytes = archive.GetStoredBytes();
    std::error_code error;
    const std::filesystem::path path(lpszPathName);
    // A document that writes nothing leaves an existing file as it is
    // rather than emptying it.
    if (bytes.empty() && std::filesystem::exists(path, error)) {
        SetModifiedFlag(FALSE);
        return !std::filesystem::is_directory(path, error);
    }
    // errno is kept from the call that failed, for the message that names
    // the reason; the save file's own clean-up may set it again.
    QSaveFile file(QString::fromLocal8Bit(lpszPathName));
    const auto failed = [&file] {
        const int failure = errno;
        file.cancelWriting();
        errno = failure;
        return FALSE;
    };
    // An old errno must not be taken for the reason of a failure below.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    if (!bytes.empty() && file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
                              static_cast<qint64>(bytes.size()))
        return failed();
    // The save file collects the bytes in a temporary file and puts it in the target's place here;
    // until then an existing file keeps its old contents. The modified flag is cleared only after
    // this succeeds.
    if (!file.commit())
        return failed();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    if (m_bClosing)
        return;
    m_bClosing = TRUE;
    // Destroying a view's frame destroys the frame's views, which leave the
    // list; a view without a frame is destroyed by itself.
    while (!m_views.empty()) {
        CView* pView = m_views.front();
        const std::size_t before = m_views.size();
        CWnd* pWindow = pView;
        if (CFrameWnd* pFrame = pView->GetParentFrame())
            pWindow = pFrame;
        pWindow->DestroyWindow();
        // Each turn must shorten the list or the loop would not end. A frame with two views may
        // take it from 3 to 1; if the size and the front are unchanged, the view is taken off by
        // hand. pView is only compared before that, as the window's end may have deleted it.
        if (m_views.size() == before && !m_views.empty() && m_views.front() == pView)
            RemoveView(pView); // a view that stays alive without a window
    }
    // A document without m_bAutoDelete lives on after this and can be given views and closed
    // again.
    m_bClosing = FALSE;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

// Overrides must bear being called on an empty document, since this runs before a new or opened
// document is filled and again at closing.
void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    return SaveModified();
}

BOOL CDocument::SaveModified()
{
    // A modified document is saved without asking whether to; a save that fails or gets no name
    // answers FALSE, which keeps the document open.
    return !IsModified() || DoFileSave();
}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strPathName));
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString name = lpszPathName != nullptr ? CString(lpszPathName) : CString();
    if (name.IsEmpty()) {
        // The application's prompt (tests answer it with a hook).
        name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        CWinApp* pApp = AfxGetApp();
        if (pApp == nullptr || !pApp->DoPromptFileName(name, 0, 0, FALSE, m_pDocTemplate))
            return FALSE;
    }
    // Another file that holds data is never replaced by this document.
    std::error_code error;
    const std::filesystem::path target(static_cast<LPCTSTR>(name));
    // Compares the files themselves, not the spelling, so "./a.txt" or a link to the document's
    // file still counts as its own. A target that does not exist yet gives false and passes the
    // next test too.
    const bool ownFile =
        !m_strPathName.IsEmpty() &&
        std::filesystem::equivalent(target, std::filesystem::path(static_cast<LPCTSTR>(m_strPathName)), error);
    // Another file of 0 bytes may be replaced; one of 1 byte, or a directory, is refused. A size
    // that cannot be read comes back as the largest value and so counts as data.
    if (!ownFile && std::filesystem::exists(target, error) &&
        (!std::filesystem::is_regular_file(target, error) || std::filesystem::file_size(target, error) != 0)) {
        CString message;
        message.Format("%s\n%s", static_cast<LPCTSTR>(name),
                       AfxTranslateText("This file already holds data. Save the document under another name."));
        AfxMessageBox(message, MB_ICONEXCLAMATION);
        return FALSE;
    }
    errno = 0;
    if (!OnSaveDocument(name)) {
        // Taken at once, before building the message can change errno.
        const int failure = errno;
        AfxMessageBox(AfxDocumentFailureMessage("Failed to save document.", name, failure), MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Without bReplace the document keeps its former path and title.
    if (bReplace)
        SetPathName(name);
    return TRUE;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (m_pDocTemplate != nullptr)
        return m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return FALSE;
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

CString AfxDocumentFailureMessage(LPCTSTR lpszHeadline, LPCTSTR lpszPathName, int nError)
{
    CString message;
    message.Format("%s\n%s", lpszHeadline != nullptr ? AfxTranslateText(lpszHeadline) : "",
                   lpszPathName != nullptr ? lpszPathName : "");
    // For EACCES the third line reads "Permission denied."; with 0 the message ends after the
    // file's name.
    if (nError != 0) {
        message += "\n";
        message += std::strerror(nError);
        message += ".";
    }
    return message;
}
