#pragma once

// A static splitter: a fixed grid of panes separated by bars the user can
// drag. Each pane is a child window whose id is IdFromRowCol(row, col)
// (a view made by CreateView, or another splitter created with that id).
// Rows and columns are placed by AfxLayoutSplitterTracks from their ideal
// and minimum sizes, inside a border around the splitter's client area.
//
// The splitter handles the next-pane and previous-pane commands for the
// views it holds directly: the frame routes a command through the windows
// between its active view and itself, so the splitter nearest the view
// answers.

#include <vector>

#include "platform/windows/CWnd.h"
#include "platform/docview/Resources.h"
#include "platform/frames/SplitterLayout.h"

struct CCreateContext;

class CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    // Pixels: the bar between two panes and the border around all of them.
    static constexpr int kBarThickness = 6;
    static constexpr int kBorder = 2;

    CSplitterWnd();
    ~CSplitterWnd() override;

    // Makes the splitter window (child nID of pParentWnd, which may be a pane
    // of another splitter) with nRows x nCols empty panes, every ideal and
    // minimum size 0. FALSE for a grid outside 1..16 x 1..16 or a second call.
    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                              UINT nID = AFX_IDW_PANE_FIRST);
    // Makes the pane at (row, col) from a view's run-time class, with the
    // pane's id and the creation context (so the view joins the context's
    // document). sizeInit becomes the ideal height of the row and the ideal
    // width of the column.
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_cols.size()); }
    int IdFromRowCol(int row, int col) const;
    CWnd* GetPane(int row, int col) const;
    // Whether pWnd is one of this splitter's panes; its row and column when so.
    BOOL IsChildPane(const CWnd* pWnd, int* pRow = nullptr, int* pCol = nullptr) const;

    // cyCur is the height the row got at the last layout (0 when hidden).
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void SetColumnInfo(int col, int cxIdeal, int cxMin);

    // Places the panes in the client area now; panes of rows or columns that
    // get no space are hidden.
    virtual void RecalcLayout();

    // The active pane: the frame's active view when it is one of these panes,
    // else the pane holding the focus; null when neither.
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) const;
    // Makes the pane the frame's active view when it is a view; gives it the
    // focus otherwise.
    virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);
    // Moves from the active pane to the next (or previous) one in row order,
    // wrapping around and passing over panes without space; nothing when
    // there is no other pane to go to.
    virtual void ActivateNext(BOOL bPrev = FALSE);
    virtual BOOL CanActivateNext(BOOL bPrev = FALSE) const;

    // Bars between visible panes and the border, in client coordinates, for
    // painting and hit-testing.
    std::vector<CRect> GetBarRects() const;
    // The index of the bar under the point: rows' bars first, then columns';
    // -1 for none.
    int HitTestBar(CPoint point) const;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnNextPaneCmd(UINT nID);
    afx_msg void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);

    QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs) override;

private:
    struct Track {
        SplitterTrackInfo info;
        SplitterTrackPlace place;
    };
    struct Drag {
        bool bRows = false; // dragging a bar between rows
        int nTrack = -1;    // the track before the bar
        int nGrab = 0;      // pointer's offset into the bar
    };
    static void GetTrackInfo(const std::vector<Track>& tracks, int index, int& cur, int& min);
    static void SetTrackInfo(std::vector<Track>& tracks, int index, int ideal, int min);
    void LayoutTracks(std::vector<Track>& tracks, int nSpace) const;
    void PlacePanes();
    void DragBarTo(CPoint point);
    void ShowBarCursor(int nBar);
    int BarTrackIndex(int nBar, bool& bRows) const;
    BOOL HasSpace(int row, int col) const;
    int NextPaneIndex(BOOL bPrev) const;

    std::vector<Track> m_rows;
    std::vector<Track> m_cols;
    Drag m_drag;

    DECLARE_MESSAGE_MAP()
};
