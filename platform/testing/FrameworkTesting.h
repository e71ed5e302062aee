#pragma once

// What the test programs (and benchmarks) use to watch the framework's
// windows and to stand in for the user: observers of what reaches windows,
// pixel readers and picture savers, input made up by the test, and answers
// in place of message boxes, dialogs, the file dialog and printing. Only
// the tests link this library; it fills the framework's registration point
// (platform/windows/private/StandIns.h).

#include <cstdint>
#include <functional>

#include "platform/core/WinTypes.h"
#include "platform/windows/KeyboardIndicators.h"
#include "platform/windows/private/StandIns.h"

class CDialog;
class CString;
class CWnd;
class QDialog;
class QPrinter;

// ---- Watching windows ----------------------------------------------------------------

void AfxSetWindowObserver(AfxWindowObserver* pObserver); // null to stop observing
// The pixel colour (0x00RRGGBB) the window shows at a client point; 0 outside.
std::uint32_t AfxGetWindowPixel(CWnd* pWnd, int x, int y);
// Saves what the window shows (its client area) as a PNG file.
BOOL AfxSaveWindowPicture(CWnd* pWnd, LPCTSTR lpszPngPath);
// Runs the event loop until no events are pending (posted paints included).
void AfxPumpMessages();

// ---- Input ---------------------------------------------------------------------------

// Input as the toolkit delivers it: a key event is made and sent to the
// window's widget, so it goes through the same translation into
// WM_KEYDOWN/WM_CHAR/WM_KEYUP as a real key. repeat > 1 sends auto-repeat
// presses after the first. Modifiers are AFX_KEY_* bits.
enum : UINT { AFX_KEY_SHIFT = 1, AFX_KEY_CONTROL = 2, AFX_KEY_ALT = 4 };
void AfxSimulateKey(CWnd* pWnd, UINT nVirtKey, int repeat = 1, UINT modifiers = 0);
// Typing: each character of the UTF-8 text as one key press and release
// stamped with the given message time.
void AfxSimulateTyping(CWnd* pWnd, LPCTSTR lpszText, DWORD time);
// A left click (press and release) at a client point of the window.
void AfxSimulateClick(CWnd* pWnd, POINT pt);

// ---- Standing in for the screen and the user -----------------------------------------

// The screen size GetSystemMetrics reports instead of the primary screen's,
// so that screen-sized layouts can be checked for any screen; (0, 0) goes
// back to the real screen.
void AfxSetScreenSizeOverride(int cx, int cy);

// Replaces the display server as the source of the lock lights; null goes
// back to the display server.
typedef KeyboardIndicators (*AfxKeyboardIndicatorsSource)();
void AfxSetKeyboardIndicatorsSource(AfxKeyboardIndicatorsSource pfnSource);

// Answers every message box instead of showing it; null restores the boxes.
// Returns the previous hook.
typedef int (*AfxMessageBoxHook)(LPCTSTR lpszText, UINT nType);
AfxMessageBoxHook AfxSetMessageBoxHook(AfxMessageBoxHook pfnHook);

// Called once for every modal dialog as soon as it shows, inside its modal
// loop (tests end dialogs from here); null removes it.
typedef void (*AfxModalHook)(CDialog* pDialog, void* pContext);
void AfxSetModalHook(AfxModalHook pfnHook, void* pContext = nullptr);

// Answers in place of the open and save dialogs (CWinApp::DoPromptFileName);
// null restores the dialogs. Returns the previous hook.
typedef BOOL (*AfxFileDialogHook)(BOOL bOpenFileDialog, CString& rFileName);
AfxFileDialogHook AfxSetFileDialogHook(AfxFileDialogHook pfnHook);

// Answers in place of the print dialog (true for Print; it may set the
// printer's output file); null to show the dialog again.
void AfxSetPrintDialogHook(std::function<bool(QPrinter*)> hook);
// Called with the print preview dialog once it shows; null to stop.
void AfxSetPrintPreviewHook(std::function<void(QDialog*)> hook);

// Called with the "Select Window" dialog of More Windows once it shows,
// inside its loop (where it may pick a row and accept); null to stop.
void AfxSetSelectWindowHook(std::function<void(QDialog*)> hook);

// Called with a text prompt (AfxPromptForText) once it shows, inside its
// loop (where it may fill its line edit and accept); null to stop.
void AfxSetTextPromptHook(std::function<void(QDialog*)> hook);
