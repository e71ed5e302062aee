#pragma once

// A view: a child window that shows a document. It paints through OnDraw
// (CPaintDC, OnPrepareDC, OnDraw), learns of document changes through
// OnUpdate, is made the active view of its frame when clicked, and routes
// commands to its document after its own table. Views are made on the heap
// (usually from their run-time class) and delete themselves when their
// window is gone.

#include "platform/windows/CWnd.h"

class CDocument;
class CPrintInfo;
class CDC;

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Own table, then the document's routing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

    // Called by the frame once the view and its document are ready; the
    // default calls OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // The frame tells the view it became (or stopped being) the active view;
    // the default takes the focus when this view is activated.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // Printing: the print commands and DoPreparePrinting belong to the
    // printing support (CViewPrint.cpp). OnPreparePrinting's default answers
    // TRUE; OnPrint's calls OnDraw.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();

protected:
    friend class CDocument;

    // Draws the view on the surface of a paint, a print or a preview.
    virtual void OnDraw(CDC* pDC) = 0;
    // The document changed; pSender made the change (null for the initial
    // update). The default invalidates the whole view, background included.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);

    CDocument* m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()
};
