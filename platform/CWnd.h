#pragma once

// Windows of the framework. A CWnd owns one toolkit widget (created by
// Create/CreateEx, destroyed by DestroyWindow or with the object) and
// receives its events as the platform's window messages, dispatched through
// the class's message table; what no table entry takes goes to
// DefWindowProc. The toolkit widget itself is reachable only inside
// platform/ (GetSafeWidget), so the system's own code never sees it.

#include "platform/CCmdTarget.h"
#include "platform/CString.h"

class QWidget;
class CFrameWnd;
class CDocument;
class CView;
struct CCreateContext;
class CMenu;
class CWndImpl; // platform-internal: the widget glue of one window

typedef CWnd* HWND; // the framework's window handle is the window object itself

// Window styles.
enum : DWORD {
    WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CHILD = 0x40000000, WS_MINIMIZE = 0x20000000,
    WS_VISIBLE = 0x10000000, WS_DISABLED = 0x08000000, WS_CLIPSIBLINGS = 0x04000000,
    WS_CLIPCHILDREN = 0x02000000, WS_MAXIMIZE = 0x01000000, WS_CAPTION = 0x00C00000,
    WS_BORDER = 0x00800000, WS_DLGFRAME = 0x00400000, WS_VSCROLL = 0x00200000, WS_HSCROLL = 0x00100000,
    WS_SYSMENU = 0x00080000, WS_THICKFRAME = 0x00040000, WS_GROUP = 0x00020000, WS_TABSTOP = 0x00010000,
    WS_MINIMIZEBOX = 0x00020000, WS_MAXIMIZEBOX = 0x00010000,
    WS_OVERLAPPEDWINDOW = 0x00CF0000,
    WS_EX_CLIENTEDGE = 0x00000200,
};
// Frame styles.
enum : DWORD { FWS_ADDTOTITLE = 0x00008000, FWS_PREFIXTITLE = 0x00040000 };
// ShowWindow commands.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3, SW_MAXIMIZE = 3,
             SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_MINIMIZE = 6, SW_RESTORE = 9, SW_SHOWDEFAULT = 10 };
// WM_SIZE types.
enum : UINT { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
// Screen metrics.
enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXEDGE = 45, SM_CYEDGE = 46 };
int GetSystemMetrics(int nIndex);

struct CREATESTRUCT {
    LPVOID lpCreateParams;   // a CCreateContext* for frames and views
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
    static CWnd* FromHandle(HWND h) { return h; }

    // Creation: fills a CREATESTRUCT, lets PreCreateWindow change it, makes
    // the widget and sends WM_CREATE (lpCreateParams = pContext). FALSE when
    // PreCreateWindow or OnCreate (-1) refuses; the window is then gone.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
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
    void ClientToScreen(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    CString GetWindowTextString() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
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
    CWnd* SetParent(CWnd* pWndNewParent);
    CFrameWnd* GetParentFrame() const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    CWnd* GetWindow(UINT nCmd) const;   // GW_CHILD, GW_HWNDNEXT
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* GetTopLevelParent() const;
    BOOL IsChild(const CWnd* pWnd) const;
    BOOL IsKindOfFrame() const;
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

    // Platform-internal: the toolkit widget of this window (null before
    // Create). Subclasses inside platform/ that need another kind of widget
    // (frames, list controls, splitters) override CreateWidget.
    QWidget* GetSafeWidget() const;
    CWndImpl* GetImpl() const { return m_pImpl; }

protected:
    virtual QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs);

private:
    friend class CWndImpl;
    CWndImpl* m_pImpl = nullptr;
    AfxMessage* m_pCurrentMsg = nullptr;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    int m_nID = 0;

    DECLARE_MESSAGE_MAP()
};

enum : UINT { GW_HWNDFIRST = 0, GW_HWNDLAST = 1, GW_HWNDNEXT = 2, GW_HWNDPREV = 3, GW_OWNER = 4, GW_CHILD = 5 };

// Process-wide observation of what reaches windows, for tests and tools.
// Every copy onto a window surface (a BitBlt onto a paint or client surface)
// is one frame; paints and erase messages are counted per window.
struct AfxPicture {
    int width = 0;
    int height = 0;
    std::uint32_t* pixels = nullptr; // 0x00RRGGBB, row-major, width*height, owned by the caller of AfxReadWindow
};
struct AfxWindowObserver {
    virtual ~AfxWindowObserver() = default;
    // A block of pixels reached the window (client coordinates of rc).
    virtual void OnFrame(CWnd* pWnd, const RECT& rc) {}
    virtual void OnPaint(CWnd* pWnd) {}
    virtual void OnEraseBkgnd(CWnd* pWnd) {}
};
void AfxSetWindowObserver(AfxWindowObserver* pObserver); // null to stop observing
// The pixel colour (0x00RRGGBB) the window shows at a client point; 0 outside.
std::uint32_t AfxGetWindowPixel(CWnd* pWnd, int x, int y);
// Saves what the window shows (its client area) as a PNG file.
BOOL AfxSaveWindowPicture(CWnd* pWnd, LPCTSTR lpszPngPath);
// Runs the event loop until no events are pending (posted paints included).
void AfxPumpMessages();
