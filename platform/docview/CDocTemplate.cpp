/*
 * Makes documents and frames at run time from the classes and the resource number it was given.
 * CreateNewDocument attaches a new document through AddDocument; CreateNewFrame then builds a
 * window for it, passing the view class and the document down in a creation context, and
 * InitialUpdateFrame leaves the first update to the frame. Counting, saving and closing walk the
 * open documents through GetFirstDocPosition and GetNextDoc, which a derived template supplies.
 */
#include "platform/docview/CDocTemplate.h"

#include "platform/docview/CCreateContext.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CMenu.h"
#include "platform/docview/CWinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    LoadTemplate();
}

CDocTemplate::~CDocTemplate()
{
    delete m_hMenuShared;
}

void CDocTemplate::LoadTemplate()
{
    AfxLoadString(m_nIDResource, m_strDocStrings);
    // An existing menu is kept, so a second call reads only the string and the accelerators again.
    if (m_hMenuShared == nullptr && AfxFindMenuResource(m_nIDResource) != nullptr) {
        m_hMenuShared = new CMenu;
        m_hMenuShared->LoadMenu(m_nIDResource);
    }
    m_hAccelTable = AfxFindAcceleratorResource(m_nIDResource);
}

// For "Wren\nDoc", index 1 skips one newline, start becomes 5 and Mid(5) gives "Doc"; index 2
// finds no second newline and returns FALSE. An empty field still returns TRUE.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    rString.Empty();
    int start = 0;
    for (int field = 0; field < index; ++field) {
        const int newline = m_strDocStrings.Find('\n', start);
        if (newline < 0)
            return FALSE;
        start = newline + 1;
    }
    if (start > m_strDocStrings.GetLength())
        return FALSE;
    const int end = m_strDocStrings.Find('\n', start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return TRUE;
}

// Sets only the document's back pointer; the list that GetFirstDocPosition walks is for the
// derived class to keep.
void CDocTemplate::AddDocument(CDocument* pDoc)
{
    if (pDoc != nullptr)
        pDoc->SetDocTemplate(this);
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // A document that has since been attached to another template keeps that pointer.
    if (pDoc != nullptr && pDoc->GetDocTemplate() == this)
        pDoc->SetDocTemplate(nullptr);
}

int CDocTemplate::GetDocumentCount() const
{
    int count = 0;
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr; GetNextDoc(pos))
        ++count;
    return count;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* pObject = AfxCreateKindOf(m_pDocClass, RUNTIME_CLASS(CDocument));
    if (pObject == nullptr)
        return nullptr;
    auto* pDoc = static_cast<CDocument*>(pObject);
    AddDocument(pDoc);
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    // The context is a local, so its address is good only until LoadFrame returns: frame and views
    // must take what they need while being created.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* pObject = AfxCreateKindOf(m_pFrameClass, RUNTIME_CLASS(CFrameWnd));
    if (pObject == nullptr)
        return nullptr;
    auto* pFrame = static_cast<CFrameWnd*>(pObject);
    if (!pFrame->LoadFrame(m_nIDResource, DWORD(WS_OVERLAPPEDWINDOW) | FWS_ADDTOTITLE, AfxGetMainWnd(), &context)) {
        // A frame whose window came to be deleted itself when it went away;
        // one that never got a window is still here.
        if (CFrameWnd::IsLiveFrame(pFrame))
            delete pFrame;
        return nullptr;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified()
{
    // Stops at the first document that refuses; those saved before it stay saved.
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;)
        if (CDocument* pDoc = GetNextDoc(pos); pDoc != nullptr && !pDoc->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Closing a document takes it off the list: always close the first one.
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr; pos = GetFirstDocPosition()) {
        CDocument* pDoc = GetNextDoc(pos);
        const int before = GetDocumentCount();
        pDoc->OnCloseDocument();
        // Compares counts instead of asking pDoc, which may have deleted itself in
        // OnCloseDocument. The loop ends only if each round shortens the list, so a derived
        // RemoveDocument must really take the document off.
        if (GetDocumentCount() == before)
            RemoveDocument(pDoc); // a document that outlives its closing is no longer listed
    }
}
