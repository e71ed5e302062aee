#pragma once

// A document window inside the main frame's multiple-document area. Its
// widget is the client area of one subwindow of the area; the subwindow
// carries the caption, the sizing border and the minimise, maximise and
// close buttons. A child frame shows its document's menu (the template's)
// in the main frame's menu bar while it is the active one.

#include "platform/frames/CFrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // pParentWnd is the main frame (the application's main window when null).
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = DWORD(WS_CHILD) | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    using CFrameWnd::Create;
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                DWORD dwStyle = DWORD(WS_CHILD) | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // Makes the window a child of the area (WS_CHILD is added).
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CMDIFrameWnd* GetMDIFrame() const;

    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    void MDIMinimize();
    BOOL IsMaximized() const;
    BOOL IsMinimized() const;

    // nCmdShow -1: maximised when the style asked for it (WS_MAXIMIZE) or
    // the active child window is maximised, else normal; then activated.
    void ActivateFrame(int nCmdShow = -1) override;
    // Numbers the document's windows anew once this one is ready.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) override;
    // The document's title, with ":n" when the document has several windows.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(CMenu* pMenuAlt) override;

    // The menu shown while this window is active: the template's, not owned.
    CMenu* m_hMenuShared = nullptr;

    afx_msg void OnDestroy();
    void PostNcDestroy() override;

protected:
    QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs) override;

private:
    BOOL m_bMaximizeOnShow = FALSE;

    DECLARE_MESSAGE_MAP()
};
