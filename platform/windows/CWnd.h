#pragma once

// Windows of the framework. A CWnd owns one toolkit widget (created by
// Create/CreateEx, destroyed by DestroyWindow or with the object) and
// receives its events as the platform's window messages, dispatched through
// the class's message table; what no table entry takes goes to
// DefWindowProc. The toolkit widget itself is reachable only inside
// platform/ (GetSafeWidget), so the system's own code never sees it.

#include "platform/windows/CCmdTarget.h"
#include "platform/core/CString.h"

#include <functional>
#include <memory>

class QWidget;
class CFrameWnd;
class CDocument;
class CView;
struct CCreateContext;
class CMenu;
class CWndImpl; // platform-internal: the widget glue of one window
struct CAccessibleContent;

typedef CWnd* HWND; // the framework's window handle is the window object itself

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CHILD = 0x40000000,
                       WS_MINIMIZE = 0x20000000, WS_VISIBLE = 0x10000000, WS_DISABLED = 0x08000000,
                       WS_CLIPSIBLINGS = 0x04000000, WS_CLIPCHILDREN = 0x02000000, WS_MAXIMIZE = 0x01000000,
                       WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000, WS_DLGFRAME = 0x00400000,
                       WS_VSCROLL = 0x00200000, WS_HSCROLL = 0x00100000, WS_SYSMENU = 0x00080000,
                       WS_THICKFRAME = 0x00040000, WS_GROUP = 0x00020000, WS_TABSTOP = 0x00010000,
                       WS_MINIMIZEBOX = 0x00020000, WS_MAXIMIZEBOX = 0x00010000, WS_OVERLAPPEDWINDOW = 0x00CF0000,
                       WS_EX_CLIENTEDGE = 0x00000200;
// Frame styles.
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000, FWS_PREFIXTITLE = 0x00004000;
// ShowWindow commands.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_MAXIMIZE = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_RESTORE = 9,
    SW_SHOWDEFAULT = 10
};
// WM_SIZE types.
enum : UINT { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
// Screen metrics.
enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXEDGE = 45, SM_CYEDGE = 46 };
int GetSystemMetrics(int nIndex);

// Key message flags (high word of a key message's lParam).
enum : WORD { KF_EXTENDED = 0x0100, KF_ALTDOWN = 0x2000, KF_REPEAT = 0x4000, KF_UP = 0x8000 };
// Mouse message key state (wParam).
enum : UINT { MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008, MK_MBUTTON = 0x0010 };
// One notch of the mouse wheel.
inline constexpr short WHEEL_DELTA = 120;
// WM_MOUSEACTIVATE answers.
enum : int { MA_ACTIVATE = 1, MA_ACTIVATEANDEAT = 2, MA_NOACTIVATE = 3, MA_NOACTIVATEANDEAT = 4 };
// State of VK_SHIFT, VK_CONTROL or VK_MENU while the key message in flight
// was made: negative when the key is down.
short GetKeyState(int nVirtKey);
// When the input message in flight (or the last one) was made, in
// milliseconds of the window system's clock, which wraps around: compare
// two times by their unsigned difference. Messages sent by the program
// itself keep the time of the last input.
LONG GetMessageTime();
// Whether user input waits for the application: a key or mouse button
// press or a close request posted to one of its windows, or, on X, a key or
// button pressed for it after the last input it took (a click on its
// frame's close button among them). Only asks:
// nothing is delivered and no handler runs, so that a long piece of work
// (a paint) can cut itself short and let the event loop take the input.
BOOL GetInputState();

struct CREATESTRUCT {
    LPVOID lpCreateParams; // a CCreateContext* for frames and views
    void* hInstance;
    CMenu* hMenu;
    CWnd* hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCTSTR lpszName;
    LPCTSTR lpszClass;
    DWORD dwExStyle;
};
typedef CREATESTRUCT* LPCREATESTRUCT;
// Position or size left to the window system.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

class CWnd;

// What a callback of the toolkit holds of a window instead of its pointer.
// A window's widget can outlive the window (a window destroyed from inside
// the toolkit's delivery keeps its hidden widget until control is back in
// the event loop), and whatever the widget delivers meanwhile (a layout
// posted before the close, a click) must reach nothing of the window. Get()
// is the window while it lives and null from the moment it starts being
// destroyed, even after its object is deleted.
class CWndRef
{
public:
    CWndRef() = default;
    explicit CWndRef(const CWnd* pWnd);
    CWnd* Get() const { return m_pLife != nullptr ? *m_pLife : nullptr; }

private:
    std::shared_ptr<CWnd*> m_pLife;
};

class CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr; // this object while its window exists, else null
    HWND GetSafeHwnd() const { return m_hWnd; }
    // Whether the window exists and is not being destroyed: the only state
    // in which notifications reach it.
    BOOL IsLiveWindow() const { return m_hWnd != nullptr && m_pLife != nullptr && *m_pLife != nullptr; }
    static CWnd* FromHandle(HWND h) { return h; }

    // Creation: fills a CREATESTRUCT, lets PreCreateWindow change it, makes
    // the widget and sends WM_CREATE (lpCreateParams = pContext). FALSE when
    // PreCreateWindow or OnCreate (-1) refuses; the window is then gone.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();
    // Called after the window is gone (WM_NCDESTROY); frames and views delete themselves here.
    virtual void PostNcDestroy();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(); // DefWindowProc of the message being handled
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification of this window's own, reflected back from the parent; TRUE when a table took it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL PreTranslateMessage(AfxMessage* pMsg);

    // Geometry and appearance.
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const; // screen coordinates
    void ScreenToClient(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsZoomed() const;
    void SetWindowText(LPCTSTR lpszString);
    CString GetWindowTextString() const;
    DWORD GetStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    // Painting: invalidation adds to the update region and never paints during
    // the call; one paint (WM_ERASEBKGND first when an erase was asked for,
    // then WM_PAINT) follows from the event loop for any number of them.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow(); // delivers a pending paint now
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE) const;

    // Relations and focus.
    CWnd* GetParent() const;
    CFrameWnd* GetParentFrame() const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    CWnd* GetWindow(UINT nCmd) const; // GW_CHILD, GW_HWNDNEXT
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* GetTopLevelParent() const;
    // TRUE for frame windows (CFrameWnd overrides it); GetParentFrame looks for these.
    virtual BOOL IsKindOfFrame() const;
    virtual CMenu* GetMenu() const;

    // Sends WM_IDLEUPDATECMDUI-style updates to this window and its children.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

    // Default handlers: each hands its message to DefWindowProc.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnClose();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // zDelta is WHEEL_DELTA per notch, positive away from the user; the
    // point is in screen coordinates. TRUE when the wheel was used.
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    // A right-click asks for the window's context menu (the point on the
    // screen); the keys that ask for one (the Menu key, Shift+F10) are the
    // window's own to handle.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnNcDestroy();

    // What the window's own picture shows, for screen readers (see
    // AccessibleContent.h): describe is called when a screen reader needs
    // the description, until the next declaration or the window's end. A
    // window whose widget paints itself ignores it.
    void SetAccessibleContent(std::function<CAccessibleContent()> describe);

    // Platform-internal: the toolkit widget of this window (null before
    // Create). Subclasses inside platform/ that need another kind of widget
    // (frames, list controls, splitters) override CreateWidget.
    QWidget* GetSafeWidget() const;
    CWndImpl* GetImpl() const { return m_pImpl; }

    // Platform-internal: the widget that child windows of this window are
    // put in (the frame's client area widget, for instance); this window's
    // own widget unless a class overrides it.
    virtual QWidget* GetChildContainer() const;

protected:
    // Makes the toolkit widget. The default is the platform's own window
    // widget, which shows the window's client picture and is painted through
    // WM_ERASEBKGND/WM_PAINT; any other widget paints itself, and its
    // invalidation simply schedules the toolkit's repaint.
    virtual QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs);

private:
    friend class CWndImpl;
    friend class CWndRef;
    friend class AfxDeliveryGuard;
    void DestroyChildWindows();
    void BeginDestroy();
    void FinishDestroy();
    void EndDelivery();
    // Set to this window by creation, to null when its destruction begins;
    // shared with every CWndRef made of it.
    std::shared_ptr<CWnd*> m_pLife;
    // Messages to this window, or to a window inside it, being handled now;
    // a self-deleting window destroyed meanwhile is deleted when the last
    // of them returns (m_bPostNcDestroyDue), not under the handler's feet.
    int m_nDeliveries = 0;
    bool m_bPostNcDestroyDue = false;
    CWndImpl* m_pImpl = nullptr;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    int m_nID = 0;
    COLORREF m_clrBackground = RGB(255, 255, 255); // what WM_ERASEBKGND's default fills with
    CString m_strWindowText;

    DECLARE_MESSAGE_MAP()
};

enum : UINT { GW_HWNDFIRST = 0, GW_HWNDLAST = 1, GW_HWNDNEXT = 2, GW_HWNDPREV = 3, GW_OWNER = 4, GW_CHILD = 5 };

// Sends a notification of pControl to its parent as WM_NOTIFY (hwndFrom and
// idFrom are filled in when null/0). The control's own table gets it first
// (ON_NOTIFY_REFLECT), then the parent's ON_NOTIFY. Returns the handler's
// result.
LRESULT AfxSendNotify(CWnd* pControl, NMHDR* pHeader);
