/*
 * Shows the rows of a CViewerSource in a window with a scroll bar and a status line, holding just
 * the rows on screen. The state that matters is m_top, the position where the first shown row
 * starts. Keys, the wheel, the scroll bar and a change of wrapping each move m_top to a row's
 * start and then call Refresh, which asks the source for rows, sets the bar and the status line
 * and requests a repaint. Painting draws the stored rows and does not touch the source. The window
 * may go away by itself when the user closes it, and the source is then released with it.
 */
#include "platform/frames/CViewerWindow.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "platform/core/TextTranslation.h"
#include "platform/windows/CWnd.h"

namespace {

// The scroll bar's steps: a file's positions are scaled onto at most this many.
constexpr ULONGLONG kMaxSteps = 1u << 30;

// The rows' area: paints what its window laid out, passes keys and the
// wheel to it.
class ViewerArea : public QWidget
{
public:
    std::function<void(QPainter&)> paint;
    // Returns true when the key was used; otherwise keyPressEvent hands it to QWidget.
    std::function<bool(QKeyEvent*)> key;
    std::function<void(int)> wheel;
    std::function<void()> resized;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        if (paint)
            paint(painter);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!key || !key(event))
            QWidget::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        if (wheel)
            wheel(event->angleDelta().y());
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (resized)
            resized();
    }
};

} // namespace

// The viewer's top-level window and what it shows.
class CViewerWindowImpl
{
public:
    ~CViewerWindowImpl() { Close(); }

    void Show(QWidget* pOwner, const QString& title, std::unique_ptr<CViewerSource> pSource)
    {
        const bool bNew = m_pWindow.isNull();
        if (bNew)
            Make(pOwner);
        // An open window is used again: the former source is destroyed here and its position
        // dropped, as it means nothing in the new one.
        m_pSource = std::move(pSource);
        m_top = 0;
        m_pWindow->setWindowTitle(title);
        Refresh();
        if (bNew) {
            m_pWindow->show();
            m_pWindow->activateWindow();
            m_pArea->setFocus();
        }
    }
    bool IsOpen() const { return !m_pWindow.isNull(); }
    void Close()
    {
        // Comes first because WA_DeleteOnClose deletes the window later, from the event loop.
        // Still connected, the destroyed signal would then call Release on an object that may be
        // gone, or drop the source of a window opened since.
        QObject::disconnect(m_closed);
        if (m_pWindow)
            m_pWindow->close();
        m_pWindow = nullptr;
        Release();
    }
    std::vector<CString> ShownRows() const
    {
        std::vector<CString> texts;
        for (const CViewerRow& row : m_rows)
            texts.push_back(row.text);
        return texts;
    }
    bool m_bWrap = false;

    void SetWrapping(bool bWrap)
    {
        m_bWrap = bWrap;
        // A row's start in one layout may lie inside a row of the other. If a line of 200
        // characters at position 0 is wrapped at 80, a top of 160 goes back to 0 once wrapping is
        // off.
        if (m_pSource)
            m_top = m_pSource->GetRowStart(m_top, Wrap());
        Refresh();
    }

private:
    void Make(QWidget* pOwner)
    {
        m_pWindow = new QWidget(pOwner, Qt::Window);
        m_pWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_pWindow->resize(760, 540);
        auto* pLayout = new QGridLayout(m_pWindow);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
        m_pArea = new ViewerArea;
        m_pArea->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        m_pArea->setFocusPolicy(Qt::StrongFocus);
        m_pArea->setAutoFillBackground(false);
        m_pScroll = new QScrollBar(Qt::Vertical);
        m_pStatus = new QLabel;
        m_pStatus->setContentsMargins(4, 2, 4, 2);
        pLayout->addWidget(m_pArea, 0, 0);
        pLayout->addWidget(m_pScroll, 0, 1);
        pLayout->addWidget(m_pStatus, 1, 0, 1, 2);
        pLayout->setRowStretch(0, 1);
        m_pStatus->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_pArea->paint = [this](QPainter& painter) { Paint(painter); };
        m_pArea->key = [this](QKeyEvent* event) { return OnKey(event); };
        // A positive delta moves up. Each event moves three rows, however large its delta.
        m_pArea->wheel = [this](int delta) { Step(delta > 0 ? -3 : 3); };
        m_pArea->resized = [this] { Refresh(); };
        // actionTriggered comes from the user's actions and not from setValue, so Refresh can set
        // the bar without calling OnScrolled again.
        QObject::connect(m_pScroll, &QScrollBar::actionTriggered, m_pScroll, [this](int) { OnScrolled(); });
        // The source (an open file) goes with the window.
        m_closed = QObject::connect(m_pWindow, &QObject::destroyed, [this] { Release(); });
    }

    // Leaves nothing to show, and may run more than once. m_top may keep its old value, since Show
    // sets it to 0 before the next Refresh.
    void Release()
    {
        m_pSource.reset();
        m_rows.clear();
    }

    // The width to wrap at in characters, or 0 for no wrapping. The 8 pixels taken off are the 4
    // that Paint leaves at the left and as many at the right: an area 728 wide with an M of 8
    // gives 720 / 8 = 90. A very narrow area still gives 8.
    int Wrap() const
    {
        if (!m_bWrap || m_pSource == nullptr || !m_pSource->CanWrap() || m_pArea == nullptr)
            return 0;
        const int cx = QFontMetrics(m_pArea->font()).horizontalAdvance(QLatin1Char('M'));
        return std::max(8, (m_pArea->width() - 8) / std::max(1, cx));
    }
    // Counts whole rows, so a part of a row at the bottom stays blank: a height of 500 with rows
    // of 17 gives 29. The result is at least 1, even before the area has a useful height.
    int RowCount() const
    {
        const int cy = QFontMetrics(m_pArea->font()).height();
        return std::max(1, m_pArea->height() / std::max(1, cy));
    }
    ULONGLONG Length() const { return m_pSource ? m_pSource->GetLength() : 0; }
    // The limit keeps the range within the int that QScrollBar takes. Up to it one step is one
    // position; at a length of 4 GiB one step covers 4.
    ULONGLONG Steps() const { return std::min(Length(), kMaxSteps); }

    // Brings the window in line with m_top, m_bWrap and the area's size. Whatever changes one of
    // these must call it afterwards, with m_top at a row's start, because GetRows expects that.
    void Refresh()
    {
        if (m_pWindow.isNull() || m_pSource == nullptr)
            return;
        m_rows.clear();
        m_pSource->GetRows(m_top, RowCount(), Wrap(), m_rows);
        const ULONGLONG steps = Steps();
        m_pScroll->setRange(0, static_cast<int>(steps));
        m_pScroll->setPageStep(std::max(1, static_cast<int>(steps / 20)));
        const ULONGLONG length = Length();
        // Floating point keeps the fraction that an integer division would cut to 0. With a length
        // of 4,000,000,000 there are 1,073,741,824 steps, and a top of 1,000,000,000 puts the bar
        // at 268,435,456.
        const long double at = length == 0 ? 0.0L : static_cast<long double>(m_top) / length * steps;
        m_pScroll->setValue(static_cast<int>(at));
        CString status;
        status.Format("%s, %llu bytes", static_cast<LPCTSTR>(m_pSource->GetDescription()),
                      static_cast<unsigned long long>(length));
        if (m_pSource->CanWrap())
            status +=
                AfxTranslateText(Wrap() != 0 ? ", lines wrapped (W: not wrapped)" : ", lines not wrapped (W: wrapped)");
        m_pStatus->setText(QString::fromUtf8(static_cast<LPCTSTR>(status)));
        m_pArea->update();
    }

    void Paint(QPainter& painter)
    {
        const QFontMetrics metrics(m_pArea->font());
        painter.setPen(m_pArea->palette().text().color());
        // drawText takes the baseline, so the first row starts one ascent below the top edge.
        int y = metrics.ascent();
        for (const CViewerRow& row : m_rows) {
            painter.drawText(4, y, QString::fromUtf8(static_cast<LPCTSTR>(row.text)));
            y += metrics.height();
        }
    }

    // A row's start after moving by delta rows (negative: up).
    void Step(int delta)
    {
        if (m_pSource == nullptr)
            return;
        const int nWrap = Wrap();
        // The position just before a row's start belongs to the row above, so each turn goes up
        // one row until the text's start.
        for (; delta < 0 && m_top > 0; ++delta)
            m_top = m_pSource->GetRowStart(m_top - 1, nWrap);
        if (delta > 0) {
            std::vector<CViewerRow> rows;
            m_pSource->GetRows(m_top, delta, nWrap, rows);
            // Each row's next is one row further down; the test keeps the top on a row that
            // exists. With rows at 0, 10 and 20 and a length of 30, moving 3 down from 0 sees 10,
            // 20 and 30 and stops at 20.
            for (const CViewerRow& row : rows)
                if (row.next < Length())
                    m_top = row.next;
        }
        Refresh();
    }

    void GoToEnd()
    {
        if (Length() == 0)
            return;
        // First the last row becomes the top, then the view goes back so that this row is at the
        // bottom: with 20 rows showing, 19 rows up.
        m_top = m_pSource->GetRowStart(Length() - 1, Wrap());
        Step(1 - RowCount());
    }

    bool OnKey(QKeyEvent* event)
    {
        switch (event->key()) {
        // The deletion is deferred, so the area whose key event is being handled still exists when
        // this returns.
        case Qt::Key_Escape: m_pWindow->close(); return true;
        case Qt::Key_Up: Step(-1); return true;
        case Qt::Key_Down: Step(1); return true;
        // A page is one row less than the window shows, so one row stays in view: with 30 rows the
        // move is 29.
        case Qt::Key_PageUp: Step(1 - RowCount()); return true;
        case Qt::Key_PageDown: Step(RowCount() - 1); return true;
        case Qt::Key_Home:
            m_top = 0;
            Refresh();
            return true;
        case Qt::Key_End: GoToEnd(); return true;
        case Qt::Key_W: SetWrapping(!m_bWrap); return true;
        default: return false;
        }
    }

    void OnScrolled()
    {
        const ULONGLONG steps = Steps();
        // No steps also means a length of 0, for which Length() - 1 below would wrap round to a
        // huge number.
        if (m_pSource == nullptr || steps == 0)
            return;
        // The reverse of the scaling in Refresh. sliderPosition is read because the bar's value is
        // not yet updated when actionTriggered is sent.
        const long double at = static_cast<long double>(m_pScroll->sliderPosition()) / steps * Length();
        // The bar's end stands for the length itself, which is in no row: at 1000 of 1000 the
        // position becomes 999, and the last row is the top.
        const ULONGLONG pos = std::min(static_cast<ULONGLONG>(at), Length() - 1);
        m_top = m_pSource->GetRowStart(pos, Wrap());
        Refresh();
    }

    // Becomes null by itself when the window is deleted, which is how IsOpen and Show notice that
    // the user closed it.
    QPointer<QWidget> m_pWindow;
    // The area, the bar and the label are children of the window and are deleted with it, but
    // these pointers are not reset. Use them only while the window exists.
    ViewerArea* m_pArea = nullptr;
    QScrollBar* m_pScroll = nullptr;
    QLabel* m_pStatus = nullptr;
    std::unique_ptr<CViewerSource> m_pSource;
    ULONGLONG m_top = 0;
    std::vector<CViewerRow> m_rows;
    QMetaObject::Connection m_closed;
};

CViewerWindow::CViewerWindow() : m_pImpl(std::make_unique<CViewerWindowImpl>()) {}

// Defined here, where CViewerWindowImpl is a complete type, as unique_ptr needs that to delete it.
CViewerWindow::~CViewerWindow() = default;

void CViewerWindow::Show(CWnd* pOwner, LPCTSTR lpszTitle, std::unique_ptr<CViewerSource> pSource)
{
    CWnd* pTop = pOwner != nullptr ? pOwner->GetTopLevelParent() : nullptr;
    m_pImpl->Show(pTop != nullptr ? pTop->GetSafeWidget() : nullptr,
                  QString::fromUtf8(lpszTitle != nullptr ? lpszTitle : ""), std::move(pSource));
}

BOOL CViewerWindow::IsOpen() const
{
    return m_pImpl->IsOpen();
}

void CViewerWindow::Close()
{
    m_pImpl->Close();
}

std::vector<CString> CViewerWindow::GetShownRows() const
{
    return m_pImpl->ShownRows();
}

BOOL CViewerWindow::IsWrapping() const
{
    return m_pImpl->m_bWrap;
}

void CViewerWindow::SetWrapping(BOOL bWrap)
{
    m_pImpl->SetWrapping(bWrap != FALSE);
}
