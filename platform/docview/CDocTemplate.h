#pragma once

// A document template ties a document class, a frame class and a view class
// to one resource number: its string (seven fields separated by "\n"), its
// menu and its accelerators. It makes documents and their frames from the
// run-time classes and keeps the list of its open documents.

#include "platform/windows/CCmdTarget.h"
#include "platform/docview/CDocument.h"
#include "platform/core/CString.h"
#include "platform/docview/Resources.h"

class CFrameWnd;
class CMenu;

class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex {
        windowTitle,     // caption of the frame (empty: the frame's own string)
        docName,         // base of the default titles ("Wren" gives Wren1, Wren2, ...)
        fileNewName,     // the name File New would offer
        filterName,      // the open and save dialogs' filter text
        filterExt,       // the default extension
        regFileTypeId,   // the type's identifier in the system
        regFileTypeName, // the type's readable name
    };

    ~CDocTemplate() override;

    // The field of the document string; FALSE (rString empty) when the
    // field is missing.
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

    // Documents.
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    int GetDocumentCount() const;

    // A new document of the template's class, added to the list; null when
    // the class cannot be made.
    virtual CDocument* CreateNewDocument();
    // A new frame for pDoc (with its views), made from the frame class and
    // loaded with the template's resource into the application's main frame;
    // null when it cannot be made. pOther is the frame a new window copies.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // Null path: a new, untitled document; a path: that file opened. The
    // failures are reported with the framework's messages and leave no
    // document behind.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
    CMenu* m_hMenuShared = nullptr; // owned
    const AfxAcceleratorResource* m_hAccelTable = nullptr;

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);
    // The string, the menu and the accelerators of the resource.
    void LoadTemplate();
};
