#pragma once

// The framework's one registration point for a process that hosts it and
// wants to watch its windows or answer in the user's place (the test
// programs do, through the testing library). The program fills none of
// these slots: with every slot empty the framework shows its real boxes and
// dialogs, reads the real screen and lock lights, and tells nobody about
// its windows.

#include <functional>

#include "platform/core/WinTypes.h"

class CDialog;
class CString;
class CWnd;
class QDialog;
class QPrinter;
struct KeyboardIndicators;

// What reaches windows: every copy onto a window surface (a BitBlt onto a
// paint or client surface) is one frame; paints and erase messages per
// window.
struct AfxWindowObserver {
    virtual ~AfxWindowObserver() = default;
    // A block of pixels reached the window (client coordinates of rc).
    virtual void OnFrame(CWnd* pWnd, const RECT& rc) {}
    virtual void OnPaint(CWnd* pWnd) {}
    virtual void OnEraseBkgnd(CWnd* pWnd) {}
};

struct AfxStandIns {
    AfxWindowObserver* pObserver = nullptr;
    int cxScreen = 0; // the screen size GetSystemMetrics reports; 0: the real screen's
    int cyScreen = 0;
    KeyboardIndicators (*pfnKeyboardIndicators)() = nullptr;
    int (*pfnMessageBox)(LPCTSTR lpszText, UINT nType) = nullptr;
    // Called inside every modal dialog's loop as soon as it shows.
    void (*pfnModalShown)(CDialog* pDialog, void* pContext) = nullptr;
    void* pModalContext = nullptr;
    BOOL (*pfnFileDialog)(BOOL bOpenFileDialog, CString& rFileName) = nullptr;
    std::function<bool(QPrinter*)> printDialog;
    std::function<void(QDialog*)> printPreviewShown;
    std::function<void(QDialog*)> selectWindowShown;
    std::function<void(QDialog*)> textPromptShown;
};

AfxStandIns& AfxGetStandIns();
