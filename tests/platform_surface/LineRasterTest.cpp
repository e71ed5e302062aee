// The incremental line rasteriser against the straightforward one it
// replaced (kept here as the reference): both must set exactly the same
// pixels for every segment, pen width and clip.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/surface/private/PixelRaster.h"

namespace {

// Step i of n along the major axis sets the pixel nearest the ideal line
// there (halves round away from the start), each pixel widened into its
// w x w block; one 128-bit division per step.
void ReferenceLinePixels(const AfxPixelTarget& t, QPoint from, QPoint to, int width, QRgb c)
{
    // Widths of 0 and below draw as 1, which is why the tests can pass 0.
    const int w = std::max(width, 1);
    // The block of a pixel at x covers x - lead to x - lead + w - 1. Odd widths are centred, while
    // even ones lean to the low side: w = 4 gives x - 2 to x + 1.
    const int lead = w / 2;
    // Widened before subtracting, because INT_MAX - INT_MIN is 4294967295 and would overflow an
    // int.
    const long long dx = static_cast<long long>(to.x()) - from.x(), dy = static_cast<long long>(to.y()) - from.y();
    const long long adx = std::llabs(dx), ady = std::llabs(dy);
    const long long n = std::max(adx, ady);
    // A segment of no length sets nothing, and returning here also keeps the division by 2 * n
    // below away from zero.
    if (n == 0)
        return;
    const bool xMajor = adx >= ady;
    const long long major0 = xMajor ? from.x() : from.y(), minor0 = xMajor ? from.y() : from.x();
    const long long majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1, minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long minorRun = xMajor ? ady : adx;
    // The range is w wider than the clip on both sides, since a block whose own pixel lies outside
    // the clip can still reach into it.
    const long long low = (xMajor ? t.clip.left() : t.clip.top()) - w,
                    high = (xMajor ? t.clip.right() : t.clip.bottom()) + w;
    // Solves low <= major0 + majorStep * i <= high for i, so the two bounds swap when walking
    // backwards. With w = 1, clip columns 0 to 39 and a start at 50 going left, i runs from 50 -
    // 40 = 10 to 50 + 1 = 51.
    long long first = majorStep > 0 ? low - major0 : major0 - high;
    long long last = majorStep > 0 ? high - major0 : major0 - low;
    first = std::max(first, 0LL);
    // Stopping at n - 1 leaves the end point unset: (0,0) to (40,0) sets columns 0 to 39.
    last = std::min(last, n - 1);
    for (long long i = first; i <= last; ++i) {
        const long long major = major0 + majorStep * i;
        // Adding n before dividing by 2 * n rounds to nearest with halves upward. For n = 4 and
        // minorRun = 2, steps 0 to 3 give offsets 0, 1, 1, 2. With both runs near 2^32 the product
        // approaches 2^65, hence the 128-bit type.
        const auto offset = static_cast<long long>((static_cast<__int128>(2 * i) * minorRun + n) / (2 * n));
        const long long minor = minor0 + minorStep * offset;
        const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
        // A coarse test with the same margin of w, now on the minor axis too. It lets through
        // pixels just outside the clip, so Plot and AfxFillPixels must still apply t.clip
        // themselves. It also keeps x - lead and y - lead from overflowing near INT_MIN.
        if (x < t.clip.left() - w || x > t.clip.right() + w || y < t.clip.top() - w || y > t.clip.bottom() + w)
            continue;
        if (w == 1)
            t.Plot(static_cast<int>(x), static_cast<int>(y), c);
        else
            AfxFillPixels(t, QRect(static_cast<int>(x) - lead, static_cast<int>(y) - lead, w, w), c);
    }
}

constexpr int kWidth = 40, kHeight = 30;
constexpr QRgb kPaper = 0xFFFFFFFFu, kInk = 0xFF102030u;

struct Segment {
    // The end point is exclusive. A value-initialised Segment has both points at (0,0), so it
    // draws nothing, and the tests use it to get a blank picture.
    QPoint from, to;
};

using Rasteriser = void (*)(const AfxPixelTarget&, QPoint, QPoint, int, QRgb);

QImage Draw(Rasteriser draw, const Segment& s, int width, const QRect& clip, QSize size = QSize(kWidth, kHeight))
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined contents, so without the fill two pictures could differ in pixels
    // that neither rasteriser touched.
    image.fill(kPaper);
    // The target holds a bare pointer into the image, so it must not outlive this function or be
    // used after the image detaches.
    AfxPixelTarget target{image.bits(), image.bytesPerLine(), clip};
    draw(target, s.from, s.to, width, kInk);
    return image;
}

const std::vector<QRect>& Clips()
{
    // The whole picture, an inner box, a single pixel, one row, two columns and an empty
    // rectangle.
    static const std::vector<QRect> clips{
        QRect(0, 0, kWidth, kHeight), QRect(7, 5, 21, 14),      QRect(12, 9, 1, 1),
        QRect(0, 17, kWidth, 1),      QRect(31, 0, 2, kHeight), QRect(),
    };
    return clips;
}

// Even and odd widths place their block differently around the line, so both kinds are needed.
const std::vector<int> kWidths{0, 1, 2, 3, 4, 5, 8};

// Segments worth naming: every octant and its boundaries from the middle,
// lines along and just beyond the clip edges, and end points at the ends
// of the coordinate range.
std::vector<Segment> EdgeSegments()
{
    std::vector<Segment> segments;
    const QPoint centre(18, 13);
    // Gives 49 offsets, among them (0,0) for a segment of no length, the axes and the exact
    // diagonals.
    for (int dx = -9; dx <= 9; dx += 3)
        for (int dy = -9; dy <= 9; dy += 3)
            segments.push_back({centre, centre + QPoint(dx, dy)});
    // (2,1) and (1,2) reach an exact half at step 1, where the minor axis must already move by
    // one.
    for (const QPoint d : {QPoint(7, 3), QPoint(3, 7), QPoint(-3, 7), QPoint(-7, 3), QPoint(-7, -3), QPoint(-3, -7),
                           QPoint(3, -7), QPoint(7, -3), QPoint(1, 2), QPoint(2, 1), QPoint(5, 4), QPoint(4, 5)})
        segments.push_back({centre, centre + d});
    // Ends one past the last column, so that the exclusive end still leaves row 0 filled
    // completely.
    segments.push_back({QPoint(0, 0), QPoint(kWidth, 0)});
    segments.push_back({QPoint(kWidth - 1, kHeight - 1), QPoint(-1, kHeight - 1)});
    segments.push_back({QPoint(0, kHeight), QPoint(0, -1)});
    // Runs just above the picture. Width 1 misses it, but width 3 covers rows -2 to 0 and so inks
    // row 0.
    segments.push_back({QPoint(-1, -1), QPoint(kWidth + 5, -1)});
    // Only width 8 reaches the picture from here, covering columns -7 to 0; width 5 stops at
    // column -1.
    segments.push_back({QPoint(-3, 4), QPoint(-3, 20)});
    segments.push_back({QPoint(kWidth + 2, -10), QPoint(-10, kHeight + 2)});
    segments.push_back({QPoint(-50, -50), QPoint(100, 100)});
    segments.push_back({QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)});
    segments.push_back({QPoint(INT_MAX, INT_MIN), QPoint(INT_MIN, INT_MAX)});
    segments.push_back({QPoint(INT_MIN, 10), QPoint(INT_MAX, 20)});
    // The single sideways step falls between y = 0 and y = -1, so every visible pixel of the line
    // is in column 15. An error of one step would show in row 0.
    segments.push_back({QPoint(15, INT_MAX), QPoint(16, INT_MIN)});
    segments.push_back({QPoint(INT_MIN, 3), QPoint(INT_MAX, 3)});
    segments.push_back({QPoint(20, INT_MIN), QPoint(20, INT_MAX)});
    segments.push_back({QPoint(INT_MAX, INT_MAX), QPoint(INT_MAX, INT_MAX)});
    segments.push_back({QPoint(5, 5), QPoint(INT_MAX, INT_MAX / 3)});
    // The tie is exactly at x = 0: step 1000000 of 2000000 gives (2000000 + 2000000) / 4000000 =
    // 1, so column 0 is already at y = 15.
    segments.push_back({QPoint(-1000000, 14), QPoint(1000000, 15)});
    segments.push_back({QPoint(-1000000, -20), QPoint(1000000, 50)});
    // One unit short of 45 degrees, which makes y the major axis. The tie at y = 0 rounds to x =
    // 1, and y = 1 keeps x = 1.
    segments.push_back({QPoint(-999999, -1000000), QPoint(1000000, 1000000)});
    return segments;
}

// Random segments near the picture, far around it, and over the whole range.
std::vector<Segment> RandomSegments(int perScale)
{
    // The fixed seed repeats the same segments on every run of a given build, so a reported
    // failure can be reproduced.
    std::mt19937 random(20240611);
    std::vector<Segment> segments;
    const auto add = [&](int low, int high) {
        std::uniform_int_distribution<int> coordinate(low, high);
        for (int k = 0; k < perScale; ++k)
            segments.push_back(
                {QPoint(coordinate(random), coordinate(random)), QPoint(coordinate(random), coordinate(random))});
    };
    // The near scale has to come first, because the random test takes its extra widths from the
    // first 500 entries.
    add(-15, 55);
    add(-2000, 2000);
    add(INT_MIN, INT_MAX);
    return segments;
}

// Tries every combination of segment, width and clip and returns the number of mismatches. *pInked
// is added to and never reset, so the caller sets it to zero and may total several calls. It
// counts the cases where the reference changed the picture.
int Compare(const std::vector<Segment>& segments, const std::vector<int>& widths, int* pInked)
{
    const QImage blank = Draw(ReferenceLinePixels, {}, 1, QRect());
    int failures = 0;
    for (const Segment& s : segments)
        for (int width : widths)
            for (const QRect& clip : Clips()) {
                const QImage expected = Draw(ReferenceLinePixels, s, width, clip);
                const QImage actual = Draw(AfxLinePixels, s, width, clip);
                // The count goes up only on a mismatch, and just the first five are described, so
                // a broad failure does not flood the log. QImage ignores the top byte when
                // comparing RGB32 pictures.
                if (expected != actual && ++failures <= 5)
                    ADD_FAILURE() << "(" << s.from.x() << "," << s.from.y() << ")-(" << s.to.x() << "," << s.to.y()
                                  << ") width " << width << " clip " << clip.x() << "," << clip.y() << " "
                                  << clip.width() << "x" << clip.height();
                *pInked += expected != blank ? 1 : 0;
            }
    return failures;
}

} // namespace

TEST(LineRaster, SetsTheSamePixelsAsTheReferenceForEdgeSegments)
{
    int inked = 0;
    EXPECT_EQ(Compare(EdgeSegments(), kWidths, &inked), 0);
    // Guards against an empty success: if neither rasteriser drew anything, all pictures would be
    // equal.
    EXPECT_GT(inked, 500) << "most of the cases draw something";
}

TEST(LineRaster, SetsTheSamePixelsAsTheReferenceForRandomSegments)
{
    int inked = 0;
    const std::vector<Segment> segments = RandomSegments(1500);
    EXPECT_EQ(Compare(segments, {1, 2, 3}, &inked), 0);
    // The wider pens run on near segments only, 500 x 4 widths x 6 clips = 12000 cases, and add to
    // the same inked total.
    EXPECT_EQ(Compare(std::vector<Segment>(segments.begin(), segments.begin() + 500), {0, 4, 5, 8}, &inked), 0);
    EXPECT_GT(inked, 3000) << "most of the near segments draw something";
}

namespace {

// A picture big enough for lines long enough to be walked in stretches.
constexpr int kLongWidth = 300, kLongHeight = 200;
const QRect kWhole(0, 0, kLongWidth, kLongHeight);
// Covers columns 40 to 239 and rows 30 to 149, so lines can be cut well inside the picture.
const QRect kInner(40, 30, 200, 120);

struct NamedLine {
    const char* name;
    Segment segment;
    QRect clip;
};

// In the entries named by steps the x run is the larger one, so the number is also the count of
// pixels along the line: 10 to 73 is 63.
const std::vector<NamedLine>& LongLines()
{
    static const std::vector<NamedLine> lines{
        {"horizontal rightwards", {{0, 100}, {300, 100}}, kWhole},
        {"horizontal leftwards", {{299, 50}, {-1, 50}}, kWhole},
        {"vertical downwards", {{150, 0}, {150, 200}}, kWhole},
        {"vertical upwards", {{7, 199}, {7, -1}}, kWhole},
        {"45 degrees down right", {{10, 5}, {190, 185}}, kWhole},
        {"45 degrees up left", {{250, 190}, {70, 10}}, kWhole},
        {"45 degrees down left", {{250, 10}, {70, 190}}, kWhole},
        {"45 degrees up right", {{20, 195}, {210, 5}}, kWhole},
        {"shallow, octant right-down", {{20, 60}, {277, 131}}, kWhole},
        {"shallow, octant right-up", {{20, 131}, {277, 60}}, kWhole},
        {"shallow, octant left-down", {{277, 60}, {20, 131}}, kWhole},
        {"shallow, octant left-up", {{277, 131}, {20, 60}}, kWhole},
        {"steep, octant down-right", {{100, 3}, {171, 196}}, kWhole},
        {"steep, octant down-left", {{171, 3}, {100, 196}}, kWhole},
        {"steep, octant up-right", {{100, 196}, {171, 3}}, kWhole},
        {"steep, octant up-left", {{171, 196}, {100, 3}}, kWhole},
        {"near 45 degrees, shallow", {{10, 10}, {260, 180}}, kWhole},
        {"near 45 degrees, steep", {{10, 10}, {180, 190}}, kWhole},
        {"one step across", {{0, 90}, {299, 91}}, kWhole},
        {"63 steps", {{10, 40}, {73, 61}}, kWhole},
        {"64 steps", {{10, 40}, {74, 61}}, kWhole},
        {"65 steps", {{10, 40}, {75, 61}}, kWhole},
        {"66 steps", {{10, 40}, {76, 61}}, kWhole},
        {"67 steps", {{10, 40}, {77, 61}}, kWhole},
        {"clipped at the left edge", {{-120, 20}, {250, 170}}, kWhole},
        {"clipped at the right edge", {{40, 180}, {420, 30}}, kWhole},
        {"clipped at the top edge", {{90, -150}, {160, 190}}, kWhole},
        {"clipped at the bottom edge", {{200, 10}, {120, 330}}, kWhole},
        {"clipped at the inner left edge", {{0, 40}, {200, 110}}, kInner},
        {"clipped at the inner right edge", {{100, 140}, {299, 50}}, kInner},
        {"clipped at the inner top edge", {{120, 0}, {170, 140}}, kInner},
        {"clipped at the inner bottom edge", {{150, 40}, {90, 199}}, kInner},
        {"clipped at both inner ends, shallow", {{0, 20}, {299, 170}}, kInner},
        {"clipped at both inner ends, steep", {{60, 0}, {230, 199}}, kInner},
        {"far-off ends, shallow", {{INT_MIN / 2, 90}, {INT_MAX / 2, 110}}, kWhole},
        {"far-off ends, steep", {{140, INT_MAX}, {160, INT_MIN}}, kWhole},
        {"far-off ends, diagonal", {{-1000000, -1000000}, {1000000, 1000001}}, kWhole},
        {"far-off ends, whole range", {{INT_MIN, INT_MIN + 7}, {INT_MAX, INT_MAX - 3}}, kWhole},
    };
    return lines;
}

bool SameAsReference(const Segment& s, int width, const QRect& clip)
{
    const QSize size(kLongWidth, kLongHeight);
    return Draw(ReferenceLinePixels, s, width, clip, size) == Draw(AfxLinePixels, s, width, clip, size);
}

} // namespace

TEST(LineRaster, SetsTheSamePixelsAsTheReferenceForLongNamedLines)
{
    const QImage blank = Draw(ReferenceLinePixels, {}, 1, QRect(), QSize(kLongWidth, kLongHeight));
    for (const NamedLine& line : LongLines())
        for (int width : {1, 3}) {
            // Each named line must show in the reference picture; otherwise the comparison after
            // it would hold for two blank images.
            EXPECT_NE(Draw(ReferenceLinePixels, line.segment, width, line.clip, blank.size()), blank) << line.name;
            EXPECT_TRUE(SameAsReference(line.segment, width, line.clip)) << line.name << ", width " << width;
        }
}

TEST(LineRaster, SetsTheSamePixelsAsTheReferenceForLongRandomLines)
{
    std::mt19937 random(20240612);
    // Reaches 100 pixels beyond each side, so that many lines enter or leave through an edge.
    std::uniform_int_distribution<int> x(-100, kLongWidth + 100), y(-100, kLongHeight + 100);
    int failures = 0;
    for (int k = 0; k < 1500; ++k) {
        const Segment s{QPoint(x(random), y(random)), QPoint(x(random), y(random))};
        for (const QRect& clip : {kWhole, kInner})
            if (!SameAsReference(s, 1, clip) && ++failures <= 5)
                ADD_FAILURE() << "(" << s.from.x() << "," << s.from.y() << ")-(" << s.to.x() << "," << s.to.y()
                              << ") clip " << clip.x() << "," << clip.y();
    }
    EXPECT_EQ(failures, 0);
}
