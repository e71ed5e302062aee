// Connectors drawn through a run, which leaves out a connector the next
// one repeats, give exactly the pixels of drawing every connector after its
// name.

#include <gtest/gtest.h>

#include <vector>

#include "browser/ConnectorRun.h"
#include "platform/surface/CDC.h"

namespace {

constexpr int kSize = 80;

struct Step {
    int pen; // 0 thin, 1 wide
    POINT from, to;
    RECT name;
};

// A memory DC with its own bitmap, filled in one known colour so that two surfaces start out
// equal. The text background is transparent, so a name leaves line pixels between its glyphs and
// the drawing order shows in the result.
class Surface
{
public:
    Surface()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kSize, kSize);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, kSize, kSize, RGB(30, 60, 90));
        font.CreatePointFont(140, "Arial");
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(250, 250, 0));
    }
    void Name(RECT box) { dc.DrawText("Wm", -1, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX); }
    std::vector<COLORREF> Pixels()
    {
        std::vector<COLORREF> out;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                out.push_back(dc.GetPixel(x, y));
        return out;
    }

    CDC dc;
    CBitmap bitmap;
    CFont font;
};

} // namespace

TEST(ConnectorRun, DrawsTheSamePixelsAsEveryConnectorAfterItsName)
{
    // The line from a to b leaves the top box at about x = 26 and enters the middle box at about x
    // = 53, so it crosses both name boxes.
    const RECT top{10, 0, 70, 20}, middle{10, 30, 70, 50};
    const POINT a{0, 10}, b{79, 40}, c{40, 79};
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        // A crowded column: every entry on one line, names over the lines.
        {"repeated connectors", {{0, a, b, top}, {0, a, b, top}, {0, a, b, top}, {0, a, b, top}}},
        {"each connector its own", {{0, a, b, middle}, {0, a, c, top}, {0, b, c, middle}, {0, a, b, top}}},
        {"same ends in another pen", {{0, a, b, middle}, {1, a, b, middle}, {0, a, b, middle}}},
        {"runs of repeats between others",
         {{0, a, c, top}, {0, a, b, middle}, {0, a, b, middle}, {0, a, c, top}, {0, a, c, top}, {1, b, c, middle}}},
    };
    CPen pens[2] = {CPen(PS_SOLID, 1, RGB(200, 0, 0)), CPen(PS_SOLID, 2, RGB(0, 200, 0))};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Surface every, run;
        CConnectorRun connectors(&run.dc);
        for (const Step& s : k.steps) {
            every.Name(s.name);
            every.dc.SelectObject(&pens[s.pen]);
            every.dc.MoveTo(s.from.x, s.from.y);
            every.dc.LineTo(s.to.x, s.to.y);
            // Next comes before the name here, yet the line has to end up over it, so the run must
            // hold each connector back until a later Next or Finish. With four equal steps the
            // first three can be dropped: the last line covers the same pixels again.
            connectors.Next(&pens[s.pen], s.from, s.to);
            run.Name(s.name);
        }
        // Draws the connector still held; without it the last line would be missing from the
        // pixels and from the current position.
        connectors.Finish();
        const std::vector<COLORREF> drawn = run.Pixels(), expected = every.Pixels();
        // Counted so that a mismatch gives one failure for the case, not up to 6400.
        int different = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            different += drawn[i] != expected[i] ? 1 : 0;
        EXPECT_EQ(different, 0);
        EXPECT_EQ(run.dc.GetCurrentPosition(), every.dc.GetCurrentPosition());
    }
}
