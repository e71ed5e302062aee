/*
 * Keeps a template's open documents and builds each new one in a fixed order: document, frame,
 * contents, then the first update of the views. A failure on the way undoes the earlier steps,
 * with m_bAutoDelete off so that the document is deleted once, here, and not also by the loss of
 * its last view.
 */
#include "platform/docview/CMultiDocTemplate.h"
#include "platform/docview/Resources.h"

#include <algorithm>
#include <cerrno>

#include "platform/frames/CFrameWnd.h"
#include "platform/frames/MessageBox.h"
#include "platform/docview/private/PositionList.h"
#include "platform/docview/CDocument.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {
constexpr const char* kFailedToCreate = "Failed to create empty document.";
constexpr const char* kFailedToOpen = "Failed to open document.";
} // namespace

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                                     const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents still open at the end are the template's to delete.
    while (!m_docList.empty()) {
        CDocument* pDoc = m_docList.back();
        m_docList.pop_back();
        // With the link cleared, the document's destructor does not call back into this template
        // while it is being destroyed.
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
    const auto it = std::find(m_docList.begin(), m_docList.end(), pDoc);
    // A document already taken off is ignored, so giving one up and then deleting it may both come
    // here.
    if (it == m_docList.end())
        return;
    m_docList.erase(it);
    CDocTemplate::RemoveDocument(pDoc);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return AfxFirstPosition(m_docList);
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return AfxNextAtPosition(m_docList, rPos);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    if (GetDocString(strDocName, docName) && !strDocName.IsEmpty()) {
        CString number;
        // With the name "Wren" and a count of 0 the title is Wren1. The count rises only after
        // OnNewDocument succeeds, so a failed attempt leaves its number for the next one.
        number.Format("%u", m_nUntitledCount + 1);
        strDocName += number;
    } else {
        strDocName = AfxTranslateText("Untitled");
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
    const auto giveUp = [&](LPCTSTR message) -> CDocument* {
        AfxMessageBox(message);
        // Destroying the frame takes its views off the document; with the flag still set, the last
        // one would delete pDoc before the lines below use it.
        pDoc->m_bAutoDelete = FALSE;
        pFrame->DestroyWindow();
        RemoveDocument(pDoc);
        delete pDoc;
        return nullptr;
    };
    if (lpszPathName == nullptr || *lpszPathName == '\0') {
        // Set before OnNewDocument, so an override finds the default title and may replace it.
        SetDefaultTitle(pDoc);
        if (!pDoc->OnNewDocument())
            return giveUp(kFailedToCreate);
        ++m_nUntitledCount;
    } else {
        errno = 0;
        if (!pDoc->OnOpenDocument(lpszPathName)) {
            // Read before the message box and the clean-up in giveUp can change errno.
            const int error = errno;
            return giveUp(AfxDocumentFailureMessage(kFailedToOpen, lpszPathName, error));
        }
        // Only a document that was loaded takes the path, which also becomes the source of its
        // title.
        pDoc->SetPathName(lpszPathName);
    }
    // Comes after the contents are in place, so the views' first update shows the finished
    // document.
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}
