#pragma once

// A document: title, path name, modified flag and the list of its views in
// the order they were attached. UpdateAllViews is the channel through which
// one view tells the others of a change. Commands reach a document after its
// active view (own table, then the document template's).

#include <vector>

#include "platform/windows/CCmdTarget.h"
#include "platform/core/CString.h"

class CView;
class CArchive;
class CDocTemplate;
class CFrameWnd;

// An opaque position in a list of the framework (null is the end).
struct AfxPosition;
typedef AfxPosition* POSITION;

class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Also makes the file's name the title.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    // Set by the template that owns the document.
    void SetDocTemplate(CDocTemplate* pTemplate) { m_pDocTemplate = pTemplate; }

    // Views, in the order they were added.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    int GetViewCount() const { return static_cast<int>(m_views.size()); }

    // OnUpdate of every view but the sender, in view order, before returning.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // Life cycle.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Destroys the document's frames (and with them its views), then the
    // document itself when m_bAutoDelete.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    virtual void Serialize(CArchive& ar);
    virtual void OnChangedViewList();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // TRUE when the document may be closed: unmodified, or saved now.
    virtual BOOL SaveModified();
    // Saves under lpszPathName, or asks for a name when it is null.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

    BOOL m_bAutoDelete = TRUE; // delete this when the last view goes

    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

protected:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    CDocTemplate* m_pDocTemplate = nullptr;

private:
    std::vector<CView*> m_views;
    BOOL m_bClosing = FALSE;

    DECLARE_MESSAGE_MAP()
};

// The message of a document file that could not be opened or saved: the
// headline ("Failed to open document."), the file's name and, when errno
// was set (nError not 0), the system's reason, one per line. The framework
// sets errno wherever it refuses a file itself (a directory: EISDIR; a
// FIFO or a device: ENOTSUP).
CString AfxDocumentFailureMessage(LPCTSTR lpszHeadline, LPCTSTR lpszPathName, int nError);
