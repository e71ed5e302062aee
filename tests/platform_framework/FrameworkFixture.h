#pragma once

// A small multiple-document application for the framework tests: its own
// resources (menus 128 and 129, accelerator table 128, strings, version
// block), an application object, a main frame, and one template whose
// child frame holds two views side by side: view A (first pane) handles
// ID_TEST_VIEW_A, view B handles nothing of its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/docview/CDocument.h"
#include "platform/frames/CMDIChildWnd.h"
#include "platform/frames/CMDIFrameWnd.h"
#include "platform/docview/CMultiDocTemplate.h"
#include "platform/docview/CView.h"
#include "platform/docview/CWinApp.h"
#include "platform/frames/MessageBox.h"
#include "platform/docview/Resources.h"
#include "platform/testing/FrameworkTesting.h"

enum : UINT { ID_TEST_VIEW_A = 32001, ID_TEST_NOBODY = 32002, ID_TEST_FRAME = 32003, ID_TEST_LARGE_ICONS = 32771 };

class FwDoc : public CDocument
{
    DECLARE_DYNCREATE(FwDoc)
};

class FwView : public CView
{
    DECLARE_DYNAMIC(FwView)
public:
    std::vector<UINT> keys; // WM_KEYDOWN codes that reached the view
    int initialUpdates = 0;

protected:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override
    {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) { keys.push_back(nChar); }
    DECLARE_MESSAGE_MAP()
};

class FwViewA : public FwView
{
    DECLARE_DYNCREATE(FwViewA)
public:
    int commands = 0;

protected:
    afx_msg void OnViewA() { ++commands; }
    DECLARE_MESSAGE_MAP()
};

class FwViewB : public FwView
{
    DECLARE_DYNCREATE(FwViewB)
};

// Two views side by side, A in the first pane; WM_SIZE sizes are recorded.
class FwChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(FwChildFrame)
public:
    FwViewA* viewA = nullptr;
    FwViewB* viewB = nullptr;
    std::vector<CSize> sizes;
    static BOOL s_bMaximize; // the next frames ask for WS_MAXIMIZE

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

class FwMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(FwMainFrame)
public:
    int frameCommands = 0;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg void OnFrameOnly() { ++frameCommands; }
    DECLARE_MESSAGE_MAP()
};

class FwApp : public CWinApp
{
public:
    FwApp() = default;

protected:
    DECLARE_MESSAGE_MAP()
};

// The resources of the test application.
const AfxResourceSet& FwResources();

// Collects the message boxes instead of showing them.
struct MessageBoxRecorder {
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    static std::vector<std::string>& Texts();
    AfxMessageBoxHook previous;
};

// An application with its main frame (resource 128, 1024 x 768) and the
// document template (129, FwDoc, FwChildFrame, FwViewA) registered.
class FrameworkTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CDocument* NewDocument() { return m_app.OpenDocumentFile(nullptr); }
    FwChildFrame* ActiveChild() const { return dynamic_cast<FwChildFrame*>(m_pFrame->MDIGetActive()); }
    // Sends a command to the main frame the way a menu item does.
    void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID, 0); }
    // The state of a command's item after its popup's update.
    UINT MenuState(UINT nID);
    std::vector<std::string> PopupTexts(int nPopup) const;

    CAfxResourceScope m_resources{FwResources()};
    MessageBoxRecorder m_boxes;
    FwApp m_app;
    FwMainFrame* m_pFrame = nullptr;
    CMultiDocTemplate* m_pTemplate = nullptr;
};
