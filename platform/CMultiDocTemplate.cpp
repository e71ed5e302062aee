/*
 * Keeps the list of open documents and opens new ones, empty or from a path. OpenDocumentFile
 * makes the document, then its frame, then fills the document, and shows the frame last; a failure
 * at any of these steps is reported, undone and answered with null. Whatever is still listed when
 * the template dies is deleted with it.
 */
#include "platform/CMultiDocTemplate.h"

#include <algorithm>

#include "platform/CFrameWnd.h"
#include "platform/MessageBox.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {
// A position is the index of the next document plus one; null is the end.
POSITION ToPosition(std::size_t index) { return reinterpret_cast<POSITION>(index + 1); }
std::size_t FromPosition(POSITION pos) { return reinterpret_cast<std::size_t>(pos) - 1; }

constexpr const char* kFailedToCreate = "Failed to create empty document.";
constexpr const char* kFailedToOpen = "Failed to open document.";
} // namespace

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                                     const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents still open at the end are the template's to delete.
    while (!m_docList.empty()) {
        CDocument* pDoc = m_docList.back();
        // The pointer leaves the list and the document forgets its template before the delete, so
        // its destructor has no template to report back to.
        m_docList.pop_back();
        pDoc->SetDocTemplate(nullptr);
        delete pDoc;
    }
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    if (pDoc == nullptr || std::find(m_docList.begin(), m_docList.end(), pDoc) != m_docList.end())
        return;
    CDocTemplate::AddDocument(pDoc);
    m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // A document that is not listed is ignored, so removing one twice does nothing the second
    // time.
    const auto it = std::find(m_docList.begin(), m_docList.end(), pDoc);
    if (it == m_docList.end())
        return;
    m_docList.erase(it);
    CDocTemplate::RemoveDocument(pDoc);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const { return m_docList.empty() ? nullptr : ToPosition(0); }

// Returns the document at rPos and moves rPos on: with two documents it goes from 1 to 2 to null.
// Positions are plain indexes, so the list must not change during a walk.
CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    if (rPos == nullptr)
        return nullptr;
    const std::size_t index = FromPosition(rPos);
    if (index >= m_docList.size()) {
        rPos = nullptr;
        return nullptr;
    }
    rPos = index + 1 < m_docList.size() ? ToPosition(index + 1) : nullptr;
    return m_docList[index];
}

// With a document name of Doc and a count of 0 the title is Doc1. OpenDocumentFile raises the
// count only after the new document succeeds, so a failed one uses up no number.
void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    if (GetDocString(strDocName, docName) && !strDocName.IsEmpty()) {
        CString number;
        number.Format("%u", m_nUntitledCount + 1);
        strDocName += number;
    } else {
        strDocName = "Untitled";
    }
    pDocument->SetTitle(strDocName);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDoc = CreateNewDocument();
    if (pDoc == nullptr) {
        AfxMessageBox(kFailedToCreate);
        return nullptr;
    }
    // The document must survive its frame's failures until it is given up below.
    const BOOL bAutoDelete = pDoc->m_bAutoDelete;
    pDoc->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = CreateNewFrame(pDoc, nullptr);
    pDoc->m_bAutoDelete = bAutoDelete;
    if (pFrame == nullptr) {
        AfxMessageBox(kFailedToCreate);
        RemoveDocument(pDoc);
        delete pDoc;
        return nullptr;
    }
    const auto giveUp = [&](const char* message) -> CDocument* {
        AfxMessageBox(message);
        // Auto-delete is off while the frame goes; if closing it deleted the document, the delete
        // below would be a second one.
        pDoc->m_bAutoDelete = FALSE;
        pFrame->DestroyWindow();
        RemoveDocument(pDoc);
        delete pDoc;
        return nullptr;
    };
    if (lpszPathName == nullptr || *lpszPathName == '\0') {
        SetDefaultTitle(pDoc);
        if (!pDoc->OnNewDocument())
            return giveUp(kFailedToCreate);
        ++m_nUntitledCount;
    } else {
        if (!pDoc->OnOpenDocument(lpszPathName))
            return giveUp(kFailedToOpen);
        // The path is recorded only once the load has succeeded.
        pDoc->SetPathName(lpszPathName);
    }
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}
