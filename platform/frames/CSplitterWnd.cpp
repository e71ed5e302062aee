/*
 * Divides a window into a fixed grid of panes with bars between them that can be dragged.
 * CreateStatic sets the grid, then CreateView fills its cells; panes are found again through
 * control ids that encode row and column, so no separate list of them is kept. Each row or column
 * is a track with its wishes in info and its computed position in place. RecalcLayout derives
 * place from info, moves the panes and repaints; painting, hit tests and pane switching read
 * place. A drag changes only an ideal size and runs the layout again.
 */
#include "platform/frames/CSplitterWnd.h"

#include <QPainter>
#include <QWidget>

#include "platform/docview/CCreateContext.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/docview/CView.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_COMMAND_RANGE(ID_NEXT_PANE, ID_PREV_PANE, OnNextPaneCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_NEXT_PANE, ID_PREV_PANE, OnUpdateNextPaneMenu)
END_MESSAGE_MAP()

namespace {

// Also the factor between rows in the pane ids, so ids stay distinct only while the column is
// below it.
constexpr int kMaxTracks = 16; // pane ids leave 16 columns per row

// The splitter's window paints its border and bars; the panes cover the rest.
class SplitterWidget : public QWidget
{
public:
    SplitterWidget(QWidget* pParent, CSplitterWnd* pOwner) : QWidget(pParent), m_pOwner(pOwner)
    {
        // Without tracking, Qt reports moves only while a button is down, and the cursor would not
        // change when hovering over a bar.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPalette& pal = palette();
        painter.fillRect(rect(), pal.color(QPalette::Window));
        DrawSunkenBorder(painter, rect(), pal);
        for (const CRect& bar : m_pOwner->GetBarRects()) {
            const QRect rc(bar.left, bar.top, bar.Width(), bar.Height());
            painter.fillRect(rc, pal.color(QPalette::Button));
            painter.setPen(pal.color(QPalette::Light));
            // A bar wider than high lies between rows and gets a light top and dark bottom edge;
            // an upright one gets a light left and dark right edge.
            painter.drawLine(rc.topLeft(), rc.width() > rc.height() ? rc.topRight() : rc.bottomLeft());
            painter.setPen(pal.color(QPalette::Dark));
            painter.drawLine(rc.width() > rc.height() ? rc.bottomLeft() : rc.topRight(), rc.bottomRight());
        }
    }

private:
    // A sunken edge of CSplitterWnd::kBorder pixels.
    static void DrawSunkenBorder(QPainter& painter, const QRect& rc, const QPalette& pal)
    {
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(rc.topLeft(), rc.topRight());
        painter.drawLine(rc.topLeft(), rc.bottomLeft());
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(rc.bottomLeft(), rc.bottomRight());
        painter.drawLine(rc.topRight(), rc.bottomRight());
        // The second ring, one pixel further in. Darker colours at the top and left and lighter
        // ones at the bottom and right make the area look sunken.
        const QRect inner = rc.adjusted(1, 1, -1, -1);
        painter.setPen(pal.color(QPalette::Shadow));
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        painter.setPen(pal.color(QPalette::Midlight));
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    }

    CSplitterWnd* m_pOwner;
};

} // namespace

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd() = default;

QWidget* CSplitterWnd::CreateWidget(QWidget* pParent, const CREATESTRUCT&)
{
    return new SplitterWidget(pParent, this);
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    // An existing window is refused too, so the grid cannot be set up a second time over living
    // panes.
    if (pParentWnd == nullptr || m_hWnd != nullptr || nRows < 1 || nCols < 1 || nRows > kMaxTracks ||
        nCols > kMaxTracks)
        return FALSE;
    // The tracks are set before the window is created, so that a size message arriving during
    // creation finds the full grid.
    m_rows.assign(static_cast<std::size_t>(nRows), Track{});
    m_cols.assign(static_cast<std::size_t>(nCols), Track{});
    CRect rc;
    pParentWnd->GetClientRect(rc);
    if (!Create(nullptr, nullptr, dwStyle | WS_CHILD, rc, pParentWnd, nID)) {
        // A failed call leaves no grid behind and may be repeated.
        m_rows.clear();
        m_cols.clear();
        return FALSE;
    }
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext)
{
    // An occupied cell is refused, since a second pane there would have the same id.
    if (m_hWnd == nullptr || row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount() ||
        pViewClass == nullptr || !pViewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)) || GetPane(row, col) != nullptr)
        return FALSE;
    // The ideal sizes belong to the whole row and column, so the last view created decides:
    // heights of 100 and then 150 in the same row leave 150.
    m_rows[static_cast<std::size_t>(row)].info.nIdeal = sizeInit.cy;
    m_cols[static_cast<std::size_t>(col)].info.nIdeal = sizeInit.cx;
    CObject* pObject = pViewClass->CreateObject();
    if (pObject == nullptr)
        return FALSE;
    CWnd* pWnd = static_cast<CWnd*>(pObject);
    // A window that fails to come up is deleted by its own PostNcDestroy
    // when it is a view; other windows stay ours to delete.
    const BOOL bSelfDeleting = pWnd->IsKindOf(RUNTIME_CLASS(CView));
    // The pane starts with an empty rectangle and gets its real one from RecalcLayout. The kind of
    // window was asked beforehand because a view whose creation failed no longer exists
    // afterwards.
    if (!pWnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IdFromRowCol(row, col),
                      pContext)) {
        if (!bSelfDeleting)
            delete pWnd;
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

// Row 2, column 3 gives AFX_IDW_PANE_FIRST + 2 * 16 + 3, that is 35 past the first id.
int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    return static_cast<int>(AFX_IDW_PANE_FIRST) + row * kMaxTracks + col;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (m_hWnd == nullptr || row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount())
        return nullptr;
    return GetDlgItem(IdFromRowCol(row, col));
}

// The reverse of IdFromRowCol: an offset of 35 gives row 2, column 3. The outputs are written only
// on success, so callers keep their own values on FALSE.
BOOL CSplitterWnd::IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const
{
    if (pWnd == nullptr || m_hWnd == nullptr || pWnd->GetParent() != this)
        return FALSE;
    const int offset = pWnd->GetDlgCtrlID() - static_cast<int>(AFX_IDW_PANE_FIRST);
    const int row = offset / kMaxTracks;
    const int col = offset % kMaxTracks;
    // The sign needs its own test: an offset of -5 divides to row 0 and leaves column -5, which
    // the upper limits alone would let through.
    if (offset < 0 || row >= GetRowCount() || col >= GetColumnCount())
        return FALSE;
    if (pRow != nullptr)
        *pRow = row;
    if (pCol != nullptr)
        *pCol = col;
    return TRUE;
}

// The current size is that of the last layout, not the ideal one. An index outside the grid yields
// 0 for both values.
void CSplitterWnd::GetTrackInfo(const std::vector<Track>& tracks, int index, int& cur, int& min)
{
    cur = min = 0;
    if (index < 0 || index >= static_cast<int>(tracks.size()))
        return;
    cur = tracks[static_cast<std::size_t>(index)].place.nSize;
    min = tracks[static_cast<std::size_t>(index)].info.nMin;
}

// Stores the wishes only; nothing moves until the next RecalcLayout. An index outside the grid is
// ignored.
void CSplitterWnd::SetTrackInfo(std::vector<Track>& tracks, int index, int ideal, int min)
{
    if (index >= 0 && index < static_cast<int>(tracks.size()))
        tracks[static_cast<std::size_t>(index)].info = {ideal, min};
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    GetTrackInfo(m_rows, row, cyCur, cyMin);
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    SetTrackInfo(m_rows, row, cyIdeal, cyMin);
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    SetTrackInfo(m_cols, col, cxIdeal, cxMin);
}

void CSplitterWnd::LayoutTracks(std::vector<Track>& tracks, int nSpace) const
{
    std::vector<SplitterTrackInfo> infos;
    infos.reserve(tracks.size());
    for (const Track& track : tracks)
        infos.push_back(track.info);
    // The border comes off at both ends: if it were 2 pixels, a space of 200 would leave 196
    // starting at 2. The result is read by track index, so it must hold a place for each track in
    // the same order.
    const auto places = AfxLayoutSplitterTracks(infos, kBorder, nSpace - 2 * kBorder, kBarThickness);
    for (std::size_t i = 0; i < tracks.size(); ++i)
        tracks[i].place = places[i];
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(client);
    LayoutTracks(m_rows, client.Height());
    LayoutTracks(m_cols, client.Width());
    PlacePanes();
    // The bars are painted by the splitter's own widget, so moving the panes alone would leave
    // them drawn at their old places.
    if (QWidget* widget = GetSafeWidget())
        widget->update();
}

void CSplitterWnd::PlacePanes()
{
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int col = 0; col < GetColumnCount(); ++col) {
            CWnd* pPane = GetPane(row, col);
            if (pPane == nullptr)
                continue;
            const SplitterTrackPlace& r = m_rows[static_cast<std::size_t>(row)].place;
            const SplitterTrackPlace& c = m_cols[static_cast<std::size_t>(col)].place;
            // A pane whose row or column got no space is hidden and keeps its former rectangle
            // until there is room again.
            if (r.nSize <= 0 || c.nSize <= 0) {
                pPane->ShowWindow(SW_HIDE);
                continue;
            }
            pPane->MoveWindow(c.nPos, r.nPos, c.nSize, r.nSize);
            // Brings back a pane hidden by an earlier layout, after it was moved into place and
            // without activating it.
            if (!(pPane->GetStyle() & WS_VISIBLE))
                pPane->ShowWindow(SW_SHOWNOACTIVATE);
        }
    }
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Resizing leaves the ideal sizes alone, so each layout starts from the same wishes however
    // small the window was before.
    RecalcLayout();
}

// A negative nBarPos marks a track without a bar. BarTrackIndex counts in this same order, rows
// before columns, so the two must change together.
std::vector<CRect> CSplitterWnd::GetBarRects() const
{
    std::vector<CRect> bars;
    if (m_hWnd == nullptr)
        return bars;
    CRect client;
    GetClientRect(client);
    for (const Track& row : m_rows)
        if (row.place.nBarPos >= 0)
            bars.emplace_back(kBorder, row.place.nBarPos, client.right - kBorder, row.place.nBarPos + kBarThickness);
    for (const Track& col : m_cols)
        if (col.place.nBarPos >= 0)
            bars.emplace_back(col.place.nBarPos, kBorder, col.place.nBarPos + kBarThickness, client.bottom - kBorder);
    return bars;
}

// Where a row bar crosses a column bar the row bar is hit, as it comes first in the list.
int CSplitterWnd::HitTestBar(CPoint point) const
{
    const std::vector<CRect> bars = GetBarRects();
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i].PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

// The bars of GetBarRects are the rows' then the columns' that have one.
int CSplitterWnd::BarTrackIndex(int nBar, bool& bRows) const
{
    // Counts only tracks that have a bar. With one row bar and column bars after columns 0 and 1,
    // bar 2 passes the row bar (0) and column 0 (1) and ends at column 1.
    int seen = 0;
    for (bool rows : {true, false}) {
        const std::vector<Track>& tracks = rows ? m_rows : m_cols;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            if (tracks[i].place.nBarPos < 0)
                continue;
            if (seen++ == nBar) {
                bRows = rows;
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

void CSplitterWnd::ShowBarCursor(int nBar)
{
    QWidget* widget = GetSafeWidget();
    if (widget == nullptr)
        return;
    bool bRows = false;
    // The track lookup also fills bRows, which selects the cursor below; row bars move up and
    // down, column bars sideways.
    if (nBar < 0 || BarTrackIndex(nBar, bRows) < 0)
        widget->unsetCursor();
    else
        widget->setCursor(bRows ? Qt::SplitVCursor : Qt::SplitHCursor);
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    const int nBar = HitTestBar(point);
    bool bRows = false;
    const int nTrack = nBar < 0 ? -1 : BarTrackIndex(nBar, bRows);
    if (nTrack < 0)
        return;
    const Track& track = (bRows ? m_rows : m_cols)[static_cast<std::size_t>(nTrack)];
    // Remembers how far into the bar the press was, so the bar does not jump to the pointer. A bar
    // at 100 pressed at 103 keeps 3, and moving to 153 puts it at 150.
    m_drag = {bRows, nTrack, (bRows ? point.y : point.x) - track.place.nBarPos};
}

// A dragged bar sets the ideal size of the track before it; the tracks
// after it take what is left at the layout.
void CSplitterWnd::DragBarTo(CPoint point)
{
    // Needs a drag in progress, as nTrack is used as an index unchecked; both callers test it
    // first.
    Track& track = (m_drag.bRows ? m_rows : m_cols)[static_cast<std::size_t>(m_drag.nTrack)];
    const int barPos = (m_drag.bRows ? point.y : point.x) - m_drag.nGrab;
    // A track starting at 2 whose bar is dragged to 150 gets the ideal size 148. Dragging past the
    // track's start would make this negative, so it stops at 0.
    const int size = barPos - track.place.nPos;
    track.info.nIdeal = size > 0 ? size : 0;
    RecalcLayout();
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // The button state is tested as well, so a drag whose release did not arrive here ends at the
    // next move instead of following the pointer.
    if (m_drag.nTrack >= 0 && (nFlags & MK_LBUTTON)) {
        DragBarTo(point);
        return;
    }
    m_drag.nTrack = -1;
    ShowBarCursor(HitTestBar(point));
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint point)
{
    // Applies the release point too, as it may differ from that of the last move.
    if (m_drag.nTrack >= 0)
        DragBarTo(point);
    m_drag.nTrack = -1;
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) const
{
    CFrameWnd* pFrame = GetParentFrame();
    CWnd* pView = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    // The frame's active view comes first; the focus serves for panes that are not views, or when
    // the active view lies outside this splitter. With neither, the outputs stay untouched.
    if (IsChildPane(pView, pRow, pCol))
        return pView;
    CWnd* pFocus = CWnd::GetFocus();
    return IsChildPane(pFocus, pRow, pCol) ? pFocus : nullptr;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    // A window passed in takes precedence, and row and col are then not used.
    CWnd* pPane = pWnd != nullptr ? pWnd : GetPane(row, col);
    if (pPane == nullptr)
        return;
    CFrameWnd* pFrame = GetParentFrame();
    // Views go through the frame so that its active view, which GetActivePane asks first, agrees
    // with the change.
    if (pFrame != nullptr && pPane->IsKindOf(RUNTIME_CLASS(CView)))
        pFrame->SetActiveView(static_cast<CView*>(pPane));
    else
        pPane->SetFocus();
}

// Does no range check; the row and column must lie in the grid.
BOOL CSplitterWnd::HasSpace(int row, int col) const
{
    return m_rows[static_cast<std::size_t>(row)].place.nSize > 0 &&
           m_cols[static_cast<std::size_t>(col)].place.nSize > 0;
}

// The pane after (or before) the active one in row order, wrapping around,
// passing over panes that got no space; -1 when there is no other.
int CSplitterWnd::NextPaneIndex(BOOL bPrev) const
{
    int row = 0;
    int col = 0;
    if (GetActivePane(&row, &col) == nullptr)
        return -1;
    const int cols = GetColumnCount();
    const int count = GetRowCount() * cols;
    const int from = row * cols + col;
    for (int step = 1; step < count; ++step) {
        // Going back adds count - step instead of subtracting, which keeps the value from turning
        // negative: in a 2 by 2 grid, back from 0 is (0 + 3) % 4 = 3. Steps end below count, so
        // the active pane is not its own successor, and a single pane gives -1.
        const int index = (from + (bPrev ? count - step : step)) % count;
        if (HasSpace(index / cols, index % cols))
            return index;
    }
    return -1;
}

BOOL CSplitterWnd::CanActivateNext(BOOL bPrev) const
{
    return NextPaneIndex(bPrev) >= 0;
}

void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    const int next = NextPaneIndex(bPrev);
    // The index runs row by row: 5 in a grid of three columns is row 1, column 2.
    if (next >= 0)
        SetActivePane(next / GetColumnCount(), next % GetColumnCount());
}

void CSplitterWnd::OnNextPaneCmd(UINT nID)
{
    ActivateNext(nID == ID_PREV_PANE);
}

void CSplitterWnd::OnUpdateNextPaneMenu(CCmdUI* pCmdUI)
{
    // Uses the same search as ActivateNext, so the command is enabled just when it has a cell to
    // go to.
    pCmdUI->Enable(CanActivateNext(pCmdUI->m_nID == ID_PREV_PANE));
}
