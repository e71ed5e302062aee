#pragma once

// What a frame or view is made with: handed as lpCreateParams of WM_CREATE
// (CREATESTRUCT) down from the document template to the frame and from the
// frame (or its splitter) to each view.

class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;
struct CRuntimeClass;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr; // the view to make
    CDocument* m_pCurrentDoc = nullptr;             // the document the view attaches to
    CDocTemplate* m_pNewDocTemplate = nullptr;      // for a new frame: its template
    CView* m_pLastView = nullptr;                   // for a new frame on the same document: the view it copies
    CFrameWnd* m_pCurrentFrame = nullptr;
};
