#pragma once

// Message tables and command targets. Each class that handles messages or
// commands carries its own table (BEGIN_MESSAGE_MAP ... END_MESSAGE_MAP);
// a lookup walks the class's table, then its base class's, and so on, so a
// class without an entry gets its base class's behaviour.
//
// Entries hold a small thunk made from a lambda: it casts the target to the
// class that declared the table and calls the named member with the
// message's arguments unpacked. ThisClass is the class of the table being
// defined (typedef'd by BEGIN_MESSAGE_MAP).

#include "platform/core/CObject.h"

#include <string>

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
struct CREATESTRUCT;

// Window messages.
enum : UINT {
    WM_NULL = 0x0000,
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_ENABLE = 0x000A,
    WM_SETTEXT = 0x000C,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_ERASEBKGND = 0x0014,
    WM_SHOWWINDOW = 0x0018,
    WM_MOUSEACTIVATE = 0x0021,
    WM_NOTIFY = 0x004E,
    WM_CONTEXTMENU = 0x007B,
    WM_NCDESTROY = 0x0082,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105,
    WM_INITDIALOG = 0x0110,
    WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112,
    WM_TIMER = 0x0113,
    WM_INITMENUPOPUP = 0x0117,
    WM_MENUSELECT = 0x011F,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_MOUSEWHEEL = 0x020A,
    WM_MDIACTIVATE = 0x0222,
    WM_SETMESSAGESTRING = 0x0362,
    WM_IDLEUPDATECMDUI = 0x0363,
    WM_USER = 0x0400,
};

// Notification header of WM_NOTIFY; reflected notifications reach the
// control's own window class through ON_NOTIFY_REFLECT.
struct NMHDR {
    void* hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

// Command message codes used by OnCmdMsg.
enum : int { CN_COMMAND = 0, CN_UPDATE_COMMAND_UI = -1, CN_NOTIFY_REFLECT = -2 };

// One message in flight, as handed to a table entry's thunk (and to
// PreTranslateMessage, with the window it is meant for).
struct AfxMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
    CWnd* hwnd = nullptr;
};

// Filled by OnCmdMsg instead of running the handler when a caller only asks
// whether somebody handles a command (pHandlerInfo non-null).
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

typedef BOOL (*AfxHandlerThunk)(CCmdTarget* target, AfxMessage& msg);

struct AFX_MSGMAP_ENTRY {
    UINT
        nMessage; // window message, WM_COMMAND for commands and command UI, WM_NOTIFY for notifications; 0 ends a table
    int nCode;    // CN_COMMAND / CN_UPDATE_COMMAND_UI for WM_COMMAND; notification code for WM_NOTIFY
    UINT nID;     // first command or control id (0 for plain window messages)
    UINT nLastID; // last id of a range
    BOOL bReflect; // WM_NOTIFY entry that takes the control's own reflected notification
    AfxHandlerThunk pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// A notification in flight: the header and where its result goes.
struct AfxNotifyInfo {
    NMHDR* pHeader;
    LRESULT* pResult;
};

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Looks the command up in this object's table chain. nCode is CN_COMMAND
    // (run the handler; with pHandlerInfo, an AFX_CMDHANDLERINFO*, only
    // report that one exists) or CN_UPDATE_COMMAND_UI (pExtra is the
    // CCmdUI*). TRUE when this target took it. Overrides route further (view
    // to document, document to template, frame to active view and
    // application). Notifications do not come this way: they go to the
    // control's own table (reflected) and then to its parent's (OnNotify).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    // Finds the first entry of the table chain that matches; null when none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, int nCode, UINT nID, BOOL bReflect) const;

    // Runs the table entry for a plain window message, if any; TRUE when one ran.
    BOOL DispatchWindowMessage(AfxMessage& msg);
    // Runs the table entry that matches the given key, if any; TRUE when one ran.
    BOOL DispatchEntry(UINT nMessage, int nCode, UINT nID, BOOL bReflect, AfxMessage& msg);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The command whose handler is running (0 outside one), so that a handler
// mapped to several commands can tell them apart.
UINT AfxGetCurrentCommandID();

// Command user interface: the state (enabled, checked, text) of a menu item
// or toolbar button, asked of the command's handler before it is shown.
class CCmdUI
{
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's routing; an item that nobody handles is disabled when
    // bDisableIfNoHandler. Returns TRUE when some handler was found.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    std::string m_strText; // the last SetText
};

#define afx_msg

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, FALSE, nullptr                                                                                     \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};                      \
    return &messageMap;                                                                                                \
    }

#define AFX_THUNK(body)                                                                                                \
    [](CCmdTarget* pTarget_, AfxMessage& m_) -> BOOL {                                                                 \
        ThisClass* self_ = static_cast<ThisClass*>(pTarget_);                                                          \
        (void)self_;                                                                                                   \
        (void)m_;                                                                                                      \
        body;                                                                                                          \
        return TRUE;                                                                                                   \
    }

// Commands and their user-interface updates.
#define ON_COMMAND(id, memberFxn)                                                                                      \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), FALSE, AFX_THUNK(self_->memberFxn())},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                                        \
    {WM_COMMAND,                                                                                                       \
     CN_COMMAND,                                                                                                       \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(idLast),                                                                                        \
     FALSE,                                                                                                            \
     AFX_THUNK(self_->memberFxn(static_cast<UINT>(m_.wParam)))},
// A handler that tells whether it took the command (BOOL memberFxn(UINT nID)):
// FALSE lets the routing go on to the next target.
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                                     \
    {WM_COMMAND,                                                                                                       \
     CN_COMMAND,                                                                                                       \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(idLast),                                                                                        \
     FALSE,                                                                                                            \
     [](CCmdTarget* pTarget_, AfxMessage& m_) -> BOOL {                                                                \
         return static_cast<ThisClass*>(pTarget_)->memberFxn(static_cast<UINT>(m_.wParam));                            \
     }},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                            \
    {WM_COMMAND,                                                                                                       \
     CN_UPDATE_COMMAND_UI,                                                                                             \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(id),                                                                                            \
     FALSE,                                                                                                            \
     AFX_THUNK(self_->memberFxn(reinterpret_cast<CCmdUI*>(m_.lParam)))},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND,                                                                                                       \
     CN_UPDATE_COMMAND_UI,                                                                                             \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(idLast),                                                                                        \
     FALSE,                                                                                                            \
     AFX_THUNK(self_->memberFxn(reinterpret_cast<CCmdUI*>(m_.lParam)))},

// Notifications: ON_NOTIFY takes a child control's notification in its
// parent; ON_NOTIFY_REFLECT takes the control's own notification, reflected
// back to the control's window class (a list view's LVN_ codes).
#define ON_NOTIFY(code, id, memberFxn)                                                                                 \
    {WM_NOTIFY,                                                                                                        \
     static_cast<int>(code),                                                                                           \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(id),                                                                                            \
     FALSE,                                                                                                            \
     AFX_THUNK(self_->memberFxn(reinterpret_cast<NMHDR*>(m_.lParam), &m_.result))},
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                             \
    {WM_NOTIFY, static_cast<int>(code),                                                                                \
     0,         0,                                                                                                     \
     TRUE,      AFX_THUNK(self_->memberFxn(reinterpret_cast<NMHDR*>(m_.lParam), &m_.result))},

// Window messages; the handlers have the framework's names and signatures.
#define ON_WM_CREATE()                                                                                                 \
    {WM_CREATE, 0, 0, 0, FALSE, AFX_THUNK(m_.result = self_->OnCreate(reinterpret_cast<CREATESTRUCT*>(m_.lParam)))},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, FALSE, AFX_THUNK(self_->OnDestroy())},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, FALSE, AFX_THUNK(self_->OnPaint())},
#define ON_WM_ERASEBKGND()                                                                                             \
    {WM_ERASEBKGND, 0, 0, 0, FALSE, AFX_THUNK(m_.result = self_->OnEraseBkgnd(reinterpret_cast<CDC*>(m_.wParam)))},
#define ON_WM_SIZE()                                                                                                   \
    {WM_SIZE,                                                                                                          \
     0,                                                                                                                \
     0,                                                                                                                \
     0,                                                                                                                \
     FALSE,                                                                                                            \
     AFX_THUNK(self_->OnSize(static_cast<UINT>(m_.wParam), static_cast<short>(LOWORD(m_.lParam)),                      \
                             static_cast<short>(HIWORD(m_.lParam))))},
#define ON_WM_KEYDOWN()                                                                                                \
    {WM_KEYDOWN, 0,                                                                                                    \
     0,          0,                                                                                                    \
     FALSE,      AFX_THUNK(self_->OnKeyDown(static_cast<UINT>(m_.wParam), LOWORD(m_.lParam), HIWORD(m_.lParam)))},
#define ON_WM_KEYUP()                                                                                                  \
    {WM_KEYUP, 0,     0,                                                                                               \
     0,        FALSE, AFX_THUNK(self_->OnKeyUp(static_cast<UINT>(m_.wParam), LOWORD(m_.lParam), HIWORD(m_.lParam)))},
#define ON_WM_CHAR()                                                                                                   \
    {WM_CHAR, 0,     0,                                                                                                \
     0,       FALSE, AFX_THUNK(self_->OnChar(static_cast<UINT>(m_.wParam), LOWORD(m_.lParam), HIWORD(m_.lParam)))},
#define ON_WM_SETFOCUS()                                                                                               \
    {WM_SETFOCUS, 0, 0, 0, FALSE, AFX_THUNK(self_->OnSetFocus(reinterpret_cast<CWnd*>(m_.wParam)))},
#define ON_WM_KILLFOCUS()                                                                                              \
    {WM_KILLFOCUS, 0, 0, 0, FALSE, AFX_THUNK(self_->OnKillFocus(reinterpret_cast<CWnd*>(m_.wParam)))},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, FALSE, AFX_THUNK(self_->OnClose())},
#define ON_WM_MOUSEACTIVATE()                                                                                          \
    {WM_MOUSEACTIVATE,                                                                                                 \
     0,                                                                                                                \
     0,                                                                                                                \
     0,                                                                                                                \
     FALSE,                                                                                                            \
     AFX_THUNK(m_.result =                                                                                             \
                   self_->OnMouseActivate(reinterpret_cast<CWnd*>(m_.wParam), LOWORD(m_.lParam), HIWORD(m_.lParam)))},
#define AFX_MOUSE_THUNK(fn)                                                                                            \
    AFX_THUNK(self_->fn(static_cast<UINT>(m_.wParam),                                                                  \
                        CPoint(static_cast<short>(LOWORD(m_.lParam)), static_cast<short>(HIWORD(m_.lParam)))))
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, FALSE, AFX_MOUSE_THUNK(OnLButtonDown)},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, FALSE, AFX_MOUSE_THUNK(OnLButtonUp)},
#define ON_WM_LBUTTONDBLCLK() {WM_LBUTTONDBLCLK, 0, 0, 0, FALSE, AFX_MOUSE_THUNK(OnLButtonDblClk)},
#define ON_WM_RBUTTONDOWN() {WM_RBUTTONDOWN, 0, 0, 0, FALSE, AFX_MOUSE_THUNK(OnRButtonDown)},
#define ON_WM_RBUTTONUP() {WM_RBUTTONUP, 0, 0, 0, FALSE, AFX_MOUSE_THUNK(OnRButtonUp)},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, 0, FALSE, AFX_MOUSE_THUNK(OnMouseMove)},
#define ON_WM_MOUSEWHEEL()                                                                                             \
    {WM_MOUSEWHEEL,                                                                                                    \
     0,                                                                                                                \
     0,                                                                                                                \
     0,                                                                                                                \
     FALSE,                                                                                                            \
     AFX_THUNK(m_.result = self_->OnMouseWheel(                                                                        \
                   LOWORD(m_.wParam), static_cast<short>(HIWORD(m_.wParam)),                                           \
                   CPoint(static_cast<short>(LOWORD(m_.lParam)), static_cast<short>(HIWORD(m_.lParam)))))},
// The point is in screen coordinates; (-1, -1) when a key asked for the menu.
#define ON_WM_CONTEXTMENU()                                                                                            \
    {WM_CONTEXTMENU,                                                                                                   \
     0,                                                                                                                \
     0,                                                                                                                \
     0,                                                                                                                \
     FALSE,                                                                                                            \
     AFX_THUNK(                                                                                                        \
         self_->OnContextMenu(reinterpret_cast<CWnd*>(m_.wParam),                                                      \
                              CPoint(static_cast<short>(LOWORD(m_.lParam)), static_cast<short>(HIWORD(m_.lParam)))))},
#define ON_WM_NCDESTROY() {WM_NCDESTROY, 0, 0, 0, FALSE, AFX_THUNK(self_->OnNcDestroy())},
#define ON_WM_SHOWWINDOW()                                                                                             \
    {WM_SHOWWINDOW,                                                                                                    \
     0,                                                                                                                \
     0,                                                                                                                \
     0,                                                                                                                \
     FALSE,                                                                                                            \
     AFX_THUNK(self_->OnShowWindow(static_cast<BOOL>(m_.wParam), static_cast<UINT>(m_.lParam)))},
// Any message, handled as LRESULT memberFxn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                                                 \
    {static_cast<UINT>(message), 0, 0, 0, FALSE, AFX_THUNK(m_.result = self_->memberFxn(m_.wParam, m_.lParam))},
