/*
 * Draws lines, rectangles and curved shapes straight into a pixel target. Wide lines and
 * rectangles are built from the solid blocks of AfxFillPixels, while curved shapes are asked pixel
 * by pixel whether they cover it. A pixel's centre lies half a unit from its corner, so the curve
 * tests add 0.5. Without a pen the brush reaches the edge; without a brush the inside stays as it
 * was.
 */
#include "platform/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

void AfxFillPixels(const AfxPixelTarget& t, const QRect& r, QRgb c)
{
    const QRect area = r & t.clip;
    if (area.isEmpty())
        return;
    const int width = area.width();
    // QRect's bottom is the last row inside, hence the <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(t.Row(y) + area.left(), width, c);
}

void AfxLinePixels(const AfxPixelTarget& t, QPoint from, QPoint to, int width, QRgb c)
{
    // Step i of n along the major axis sets the pixel nearest the ideal line
    // there (halves round away from the start). Only the steps whose major
    // coordinate can reach the clip are visited, so far-off end points cost
    // nothing.
    const int w = std::max(width, 1);
    // Each step stamps a square of w pixels starting lead before the point: width 3 covers -1 to
    // +1, width 4 covers -2 to +1.
    const int lead = w / 2;
    // Widened before subtracting, as the distance between two int coordinates can overflow an int.
    const long long dx = static_cast<long long>(to.x()) - from.x(), dy = static_cast<long long>(to.y()) - from.y();
    const long long adx = std::llabs(dx), ady = std::llabs(dy);
    const long long n = std::max(adx, ady);
    if (n == 0)
        return;
    const bool xMajor = adx >= ady;
    const long long major0 = xMajor ? from.x() : from.y(), minor0 = xMajor ? from.y() : from.x();
    const long long majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1, minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long minorRun = xMajor ? ady : adx;
    // The margin of w keeps a thick line whose centre runs just outside the clip but whose edge
    // reaches in.
    const long long low = (xMajor ? t.clip.left() : t.clip.top()) - w, high = (xMajor ? t.clip.right() : t.clip.bottom()) + w;
    // Steps i with low <= major0 + majorStep * i <= high.
    long long first = majorStep > 0 ? low - major0 : major0 - high;
    // Going left from 30 with low 9 and high 21, the steps kept are 9 to 21.
    long long last = majorStep > 0 ? high - major0 : major0 - low;
    first = std::max(first, 0LL);
    // The end point is left out: a line from 0 to 5 sets 0 to 4.
    last = std::min(last, n - 1);
    for (long long i = first; i <= last; ++i) {
        const long long major = major0 + majorStep * i;
        // 128-bit: 2 * i * minorRun reaches 2^65 for coordinates far apart.
        const auto offset = static_cast<long long>((static_cast<__int128>(2 * i) * minorRun + n) / (2 * n));
        // The offset is rounded to the nearest pixel: for n = 4 and a minor run of 2, the four
        // steps give 0, 1, 1, 2.
        const long long minor = minor0 + minorStep * offset;
        const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
        // A step within range on the major axis can still be far off on the minor one; this test
        // comes before the values are narrowed to int.
        if (x < t.clip.left() - w || x > t.clip.right() + w || y < t.clip.top() - w || y > t.clip.bottom() + w)
            continue;
        if (w == 1)
            t.Plot(static_cast<int>(x), static_cast<int>(y), c);
        else
            AfxFillPixels(t, QRect(static_cast<int>(x) - lead, static_cast<int>(y) - lead, w, w), c);
    }
}

AfxEllipseShape::AfxEllipseShape(const QRect& box)
    : m_cx(box.left() + box.width() / 2.0), m_cy(box.top() + box.height() / 2.0), m_rx(box.width() / 2.0),
      m_ry(box.height() / 2.0)
{
}

bool AfxEllipseShape::Covers(int x, int y) const
{
    // An empty box covers nothing, and the division below never sees a zero radius.
    if (m_rx <= 0 || m_ry <= 0)
        return false;
    const double u = (x + 0.5 - m_cx) / m_rx, v = (y + 0.5 - m_cy) / m_ry;
    return u * u + v * v <= 1.0;
}

namespace {

// Angle of a screen vector measured counter-clockwise with y pointing up, in [0, 2 pi).
double ScreenAngle(double dx, double dy)
{
    const double a = std::atan2(-dy, dx);
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

} // namespace

AfxPieShape::AfxPieShape(const QRect& box, QPoint start, QPoint end)
    : m_ellipse(box), m_cx(box.left() + box.width() / 2.0), m_cy(box.top() + box.height() / 2.0)
{
    m_startAngle = ScreenAngle(start.x() + 0.5 - m_cx, start.y() + 0.5 - m_cy);
    const double endAngle = ScreenAngle(end.x() + 0.5 - m_cx, end.y() + 0.5 - m_cy);
    // From 350 to 10 degrees the difference is -340, and a full turn makes it 20. Equal angles
    // also gain a full turn, so the pie is then the whole ellipse.
    m_sweep = endAngle - m_startAngle;
    if (m_sweep <= 0)
        m_sweep += 2 * std::numbers::pi;
}

bool AfxPieShape::Covers(int x, int y) const
{
    if (!m_ellipse.Covers(x, y))
        return false;
    // Measured from the start: with a start of 350 degrees, a pixel at 5 gives -345, then 15,
    // which lies inside a sweep of 20.
    double rel = ScreenAngle(x + 0.5 - m_cx, y + 0.5 - m_cy) - m_startAngle;
    if (rel < 0)
        rel += 2 * std::numbers::pi;
    return rel <= m_sweep;
}

namespace {

// Expects a covered pixel and looks up to penWidth steps along its row and column; one uncovered
// point makes it border. A width of 0 gives no border.
bool IsBorder(const AfxShape& shape, int x, int y, int penWidth)
{
    for (int k = 1; k <= penWidth; ++k)
        if (!shape.Covers(x - k, y) || !shape.Covers(x + k, y) || !shape.Covers(x, y - k) ||
            !shape.Covers(x, y + k))
            return true;
    return false;
}

} // namespace

void AfxShapePixels(const AfxPixelTarget& t, const QRect& box, const AfxShape& shape, int penWidth, const QRgb* pen,
                    const QRgb* brush)
{
    // Only the drawing is clipped. IsBorder still asks the shape about points beyond the clip, so
    // no false edge appears along it.
    const QRect area = box & t.clip;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!shape.Covers(x, y))
                continue;
            const QRgb* colour = pen != nullptr && IsBorder(shape, x, y, penWidth) ? pen : brush;
            if (colour != nullptr)
                t.Row(y)[x] = *colour;
        }
}

void AfxRectanglePixels(const AfxPixelTarget& t, const QRect& box, int penWidth, const QRgb* pen, const QRgb* brush)
{
    const int w = pen != nullptr ? std::max(penWidth, 1) : 0;
    if (brush != nullptr)
        AfxFillPixels(t, box.adjusted(w, w, -w, -w), *brush);
    if (pen == nullptr)
        return;
    // The four edges overlap at the corners, which does not show as they share one colour.
    AfxFillPixels(t, QRect(box.left(), box.top(), box.width(), std::min(w, box.height())), *pen);
    AfxFillPixels(t, QRect(box.left(), box.bottom() - w + 1, box.width(), std::min(w, box.height())), *pen);
    AfxFillPixels(t, QRect(box.left(), box.top(), std::min(w, box.width()), box.height()), *pen);
    AfxFillPixels(t, QRect(box.right() - w + 1, box.top(), std::min(w, box.width()), box.height()), *pen);
}
