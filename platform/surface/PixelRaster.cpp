#include "platform/surface/private/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

void AfxFillPixels(const AfxPixelTarget& t, const QRect& r, QRgb c)
{
    const QRect area = r & t.clip;
    if (area.isEmpty())
        return;
    const int width = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(t.Row(y) + area.left(), width, c);
}

namespace {

// A one-pixel line in terms of its major axis (the one with the longer
// run; x on a tie) and its minor axis. Step i of n along the major axis sets
// the pixel whose minor offset is floor((2 i m + n) / 2n): the ideal line's
// nearest pixel there, halves rounding away from the start.
struct LineWalk {
    bool xMajor = true;
    long long major0 = 0, minor0 = 0;
    long long majorStep = 1, minorStep = 1;
    long long n = 0; // steps along the major axis
    long long m = 0; // run along the minor axis, 0 <= m <= n
};

LineWalk WalkOf(QPoint from, QPoint to)
{
    const long long dx = static_cast<long long>(to.x()) - from.x(), dy = static_cast<long long>(to.y()) - from.y();
    LineWalk walk;
    walk.xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long dMajor = walk.xMajor ? dx : dy, dMinor = walk.xMajor ? dy : dx;
    walk.major0 = walk.xMajor ? from.x() : from.y();
    walk.minor0 = walk.xMajor ? from.y() : from.x();
    walk.majorStep = dMajor < 0 ? -1 : 1;
    walk.minorStep = dMinor < 0 ? -1 : 1;
    walk.n = std::llabs(dMajor);
    walk.m = std::llabs(dMinor);
    return walk;
}

// 128-bit: 2 * i * m reaches 2^65 for end points far apart.
using Wide = __int128;

// The first step whose minor offset is at least k; n when there is none.
long long FirstStepFrom(const LineWalk& walk, long long k)
{
    if (k <= 0)
        return 0;
    if (walk.m == 0)
        return walk.n;
    const Wide need = 2 * static_cast<Wide>(walk.n) * k - walk.n;
    const Wide step = (need + 2 * static_cast<Wide>(walk.m) - 1) / (2 * static_cast<Wide>(walk.m));
    return static_cast<long long>(std::min<Wide>(step, walk.n));
}

// The last step whose minor offset is at most k; -1 when there is none.
long long LastStepUpTo(const LineWalk& walk, long long k)
{
    if (k < 0)
        return -1;
    if (walk.m == 0)
        return walk.n - 1;
    const Wide step = (2 * static_cast<Wide>(walk.n) * k + walk.n - 1) / (2 * static_cast<Wide>(walk.m));
    return static_cast<long long>(std::min<Wide>(step, walk.n - 1));
}

// The steps [first, last] whose pixels lie within [low, high] on the major
// axis and [minorLow, minorHigh] on the minor one.
std::pair<long long, long long> StepsWithin(const LineWalk& walk, long long low, long long high, long long minorLow,
                                            long long minorHigh)
{
    const long long majorFirst = walk.majorStep > 0 ? low - walk.major0 : walk.major0 - high;
    const long long majorLast = walk.majorStep > 0 ? high - walk.major0 : walk.major0 - low;
    const long long offsetLow = walk.minorStep > 0 ? minorLow - walk.minor0 : walk.minor0 - minorHigh;
    const long long offsetHigh = walk.minorStep > 0 ? minorHigh - walk.minor0 : walk.minor0 - minorLow;
    const long long first = std::max({majorFirst, FirstStepFrom(walk, offsetLow), 0LL});
    const long long last = std::min({majorLast, LastStepUpTo(walk, offsetHigh), walk.n - 1});
    return {first, last};
}

// Where the walk stands at step i: its pixel and its error term
// (2 i m + n) mod 2n, which reaches 2n, and moves the walk across, every
// n / m steps or so.
struct Step {
    long long major = 0, minor = 0;
    long long error = 0; // in [0, 2n)
};

Step StepAt(const LineWalk& walk, long long i)
{
    const Wide term = static_cast<Wide>(2 * i) * walk.m + walk.n;
    const long long twoN = 2 * walk.n;
    // The 64-bit division where it is enough: far quicker than the 128-bit one.
    const bool narrow = term < (static_cast<Wide>(1) << 62);
    const long long across = narrow ? static_cast<long long>(term) / twoN : static_cast<long long>(term / twoN);
    const long long error = narrow ? static_cast<long long>(term) % twoN : static_cast<long long>(term % twoN);
    return {walk.major0 + walk.majorStep * i, walk.minor0 + walk.minorStep * across, error};
}

// Fills the inclusive box (64-bit device pixels) within the clip.
void FillBox(const AfxPixelTarget& t, long long left, long long top, long long right, long long bottom, QRgb c)
{
    left = std::max<long long>(left, t.clip.left());
    right = std::min<long long>(right, t.clip.right());
    top = std::max<long long>(top, t.clip.top());
    bottom = std::min<long long>(bottom, t.clip.bottom());
    if (left > right || top > bottom)
        return;
    if (left == right) {
        // A one-pixel column: the common run of a steep thin line.
        uchar* p = reinterpret_cast<uchar*>(t.Row(static_cast<int>(top)) + left);
        for (long long y = top; y <= bottom; ++y, p += t.bytesPerLine)
            *reinterpret_cast<QRgb*>(p) = c;
        return;
    }
    for (long long y = top; y <= bottom; ++y)
        std::fill_n(t.Row(static_cast<int>(y)) + left, right - left + 1, c);
}

// The blocks of the pixels from major a to major b (either order) that all
// share one minor coordinate: one box, w wide across the run.
void FillRun(const AfxPixelTarget& t, const LineWalk& walk, long long a, long long b, long long minor, int w, QRgb c)
{
    const int lead = w / 2;
    const long long low = std::min(a, b) - lead, high = std::max(a, b) - lead + w - 1;
    const long long across = minor - lead;
    if (walk.xMajor)
        FillBox(t, low, across, high, across + w - 1, c);
    else
        FillBox(t, across, low, across + w - 1, high, c);
}

// Sets `count` pixels of a one-pixel line from step `first`; every one lies
// within the clip.
//
// Each step hangs on the one before through the error term, and its choice
// to move across is a branch the processor often mispredicts; a long line is
// walked as kWalkers stretches at once, which interleaves independent chains
// of steps and keeps several stores, and the work past a mispredicted
// branch, under way together.
void PlotSteps(const AfxPixelTarget& t, const LineWalk& walk, long long first, long long count, QRgb c)
{
    constexpr int kWalkers = 4;
    constexpr long long kLongLine = 64; // below it, setting up the walkers costs more than they save
    const qsizetype pixel = sizeof(QRgb);
    const qsizetype majorBytes = walk.majorStep * (walk.xMajor ? pixel : t.bytesPerLine);
    const qsizetype minorBytes = walk.minorStep * (walk.xMajor ? t.bytesPerLine : pixel);
    const qsizetype diagonal = majorBytes + minorBytes;
    const long long twoN = 2 * walk.n, twoM = 2 * walk.m;
    // A walker: the byte offset of its pixel and its error term less 2n, so
    // that the step across comes when the term reaches 0.
    struct Walker {
        qsizetype at;
        long long error;
    };
    const auto walkerAt = [&](long long i) {
        const Step s = StepAt(walk, i);
        const long long x = walk.xMajor ? s.major : s.minor, y = walk.xMajor ? s.minor : s.major;
        return Walker{y * t.bytesPerLine + x * pixel, s.error - twoN};
    };
    const auto step = [&](Walker& w) {
        *reinterpret_cast<QRgb*>(t.bits + w.at) = c;
        w.error += twoM;
        const bool across = w.error >= 0;
        w.error -= across ? twoN : 0;
        w.at += across ? diagonal : majorBytes;
    };
    if (count < kLongLine) {
        Walker w = walkerAt(first);
        for (long long i = 0; i < count; ++i)
            step(w);
        return;
    }
    const long long share = count / kWalkers;
    Walker walkers[kWalkers];
    for (int k = 0; k < kWalkers; ++k)
        walkers[k] = walkerAt(first + k * share);
    for (long long i = 0; i < share; ++i)
        for (Walker& w : walkers)
            step(w);
    // The last walker goes on over the steps the equal shares leave.
    for (long long i = kWalkers * share; i < count; ++i)
        step(walkers[kWalkers - 1]);
}

} // namespace

void AfxLinePixels(const AfxPixelTarget& t, QPoint from, QPoint to, int width, QRgb c)
{
    // Only the steps whose pixels can reach the clip are walked, so far-off
    // end points cost nothing; a block reaches the clip only from within w
    // pixels of it. The pixels are walked incrementally and drawn as runs
    // sharing a minor coordinate, each run's blocks as one box.
    const int w = std::max(width, 1);
    const LineWalk walk = WalkOf(from, to);
    if (walk.n == 0 || t.clip.isEmpty())
        return;
    const QRect& clip = t.clip;
    // A one-pixel line's steps within the clip are exactly its pixels that
    // are drawn: they are set one by one, with no clipping per pixel.
    const long long margin = w == 1 ? 0 : w;
    const long long low = (walk.xMajor ? clip.left() : clip.top()) - margin;
    const long long high = (walk.xMajor ? clip.right() : clip.bottom()) + margin;
    const long long minorLow = (walk.xMajor ? clip.top() : clip.left()) - margin;
    const long long minorHigh = (walk.xMajor ? clip.bottom() : clip.right()) + margin;
    const auto [first, last] = StepsWithin(walk, low, high, minorLow, minorHigh);
    if (first > last)
        return;
    if (w == 1) {
        PlotSteps(t, walk, first, last - first + 1, c);
        return;
    }
    const long long twoN = 2 * walk.n, twoM = 2 * walk.m;
    const Step start = StepAt(walk, first);
    long long error = start.error, minor = start.minor, major = start.major;
    long long runStart = major;
    if (walk.m == 0) {
        major = walk.major0 + walk.majorStep * last;
    } else {
        for (long long i = first; i < last; ++i) {
            error += twoM;
            if (error >= twoN) {
                error -= twoN;
                FillRun(t, walk, runStart, major, minor, w, c);
                minor += walk.minorStep;
                runStart = major + walk.majorStep;
            }
            major += walk.majorStep;
        }
    }
    FillRun(t, walk, runStart, major, minor, w, c);
}

AfxEllipseShape::AfxEllipseShape(const QRect& box)
    : m_cx(box.left() + box.width() / 2.0), m_cy(box.top() + box.height() / 2.0), m_rx(box.width() / 2.0),
      m_ry(box.height() / 2.0)
{}

bool AfxEllipseShape::Covers(int x, int y) const
{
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
    m_sweep = endAngle - m_startAngle;
    if (m_sweep <= 0)
        m_sweep += 2 * std::numbers::pi;
}

bool AfxPieShape::Covers(int x, int y) const
{
    if (!m_ellipse.Covers(x, y))
        return false;
    double rel = ScreenAngle(x + 0.5 - m_cx, y + 0.5 - m_cy) - m_startAngle;
    if (rel < 0)
        rel += 2 * std::numbers::pi;
    return rel <= m_sweep;
}

namespace {

bool IsBorder(const AfxShape& shape, int x, int y, int penWidth)
{
    for (int k = 1; k <= penWidth; ++k)
        if (!shape.Covers(x - k, y) || !shape.Covers(x + k, y) || !shape.Covers(x, y - k) || !shape.Covers(x, y + k))
            return true;
    return false;
}

} // namespace

void AfxShapePixels(const AfxPixelTarget& t, const QRect& box, const AfxShape& shape, int penWidth, const QRgb* pen,
                    const QRgb* brush)
{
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
    AfxFillPixels(t, QRect(box.left(), box.top(), box.width(), std::min(w, box.height())), *pen);
    AfxFillPixels(t, QRect(box.left(), box.bottom() - w + 1, box.width(), std::min(w, box.height())), *pen);
    AfxFillPixels(t, QRect(box.left(), box.top(), std::min(w, box.width()), box.height()), *pen);
    AfxFillPixels(t, QRect(box.right() - w + 1, box.top(), std::min(w, box.width()), box.height()), *pen);
}
