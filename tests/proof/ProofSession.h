#pragma once

// Skylark as it runs, inside the test process: the program's own resources,
// document template (CSkylarkDoc, CChildFrame, CSkylarkView), main frame and
// document windows with their three panes, on a screen made small so that
// every paint is cheap. Keys go in as the toolkit delivers them and the
// event loop runs until it is idle, so each key is followed by its paint.

#include <string>
#include <vector>

#include "browser/CSkylarkView.h"
#include "filelist/CFileView.h"
#include "platform/docview/CWinApp.h"
#include "platform/docview/Resources.h"
#include "shell/CChildFrame.h"
#include "shell/CMainFrame.h"

class CProofApp : public CWinApp
{
protected:
    DECLARE_MESSAGE_MAP()
};

class CProofSession
{
public:
    CProofSession(int screenWidth, int screenHeight);
    ~CProofSession();
    CProofSession(const CProofSession&) = delete;
    CProofSession& operator=(const CProofSession&) = delete;

    // File New: a new document in a new window. Null when it failed.
    CChildFrame* NewDocumentWindow();
    // Window New Window: another window on the active window's document.
    CChildFrame* NewWindow();
    // Sends a menu command to the main frame, as a menu item does.
    void Command(UINT nID);

    CMainFrame& MainFrame() { return *m_pFrame; }

private:
    CAfxResourceScope m_resources;
    CProofApp m_app;
    CMainFrame* m_pFrame = nullptr;
};

CSkylarkView& BrowserOf(CChildFrame* pWindow);
CFileView& FileListOf(CChildFrame* pWindow);

// One arrow key (or any key) to the browser of the window, then the event
// loop until idle, so the paint it asks for has run.
void PressKey(CChildFrame* pWindow, UINT nVirtKey);

// What the file list shows in a column, row by row, as the control's view
// draws it (UTF-8 of the shown text).
std::vector<std::string> ShownColumn(CFileView& list, int nColumn);
// The names of the list's records, as the file search reported them.
std::vector<std::string> RecordNames(CFileView& list);
