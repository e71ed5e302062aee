// Text placement, turned text, prefixes and the faces fonts resolve to.

#include <cstring>
#include <string>
#include <vector>

#include "SurfaceFixture.h"

namespace {

struct Font {
    explicit Font(int tenths, const char* face) { font.CreatePointFont(tenths, face); }
    CFont font;
};

} // namespace

TEST(Text, TextOutPlacesTheTopLeftCornerAndExtentBoundsTheInk)
{
    MemorySurface s(200, 60);
    Font arial(110, "Arial");
    s.dc.SelectObject(&arial.font);
    s.dc.SetBkMode(TRANSPARENT);
    s.dc.TextOut(20, 10, "Hxg", 3);
    const CSize extent = s.dc.GetTextExtent("Hxg", 3);
    const CRect ink = s.InkBox();
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.left, 22);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.top, 14);
    EXPECT_LE(ink.right, 20 + extent.cx + 1);
    EXPECT_LE(ink.bottom, 10 + extent.cy);
    EXPECT_GT(ink.bottom, 10 + extent.cy / 2);

    // Opaque mode fills the text's cell with the background colour.
    MemorySurface o(200, 60);
    o.dc.SelectObject(&arial.font);
    o.dc.SetBkColor(RGB(0, 0, 120));
    o.dc.TextOut(20, 10, "Hxg", -1);
    EXPECT_EQ(o.InkBox(), CRect(20, 10, 20 + extent.cx, 10 + extent.cy));
}

TEST(Text, PointFontsAreSizedForTheScreenAndGiveTheirLogFont)
{
    MemorySurface s(10, 10);
    const int tenths[] = {70, 80, 110, 140, 180};
    const LONG heights[] = {-9, -10, -14, -18, -24};
    for (int i = 0; i < 5; ++i) {
        Font f(tenths[i], "Arial");
        LOGFONT lf{};
        ASSERT_EQ(f.font.GetObject(sizeof(LOGFONT), &lf), 60);
        EXPECT_EQ(lf.lfHeight, heights[i]) << tenths[i];
        EXPECT_STREQ(lf.lfFaceName, "Arial");
        EXPECT_EQ(lf.lfEscapement, 0);
    }
    // The default font measures the 11 pt names at least as wide as they draw.
    Font eleven(110, "Arial");
    const CSize fresh = s.dc.GetTextExtent("Program Files", -1);
    EXPECT_GE(fresh.cy, 15);
    EXPECT_LE(fresh.cy, 18);
    s.dc.SelectObject(&eleven.font);
    EXPECT_GE(fresh.cx, s.dc.GetTextExtent("Program Files", -1).cx);
}

TEST(Text, TurnedFontRunsUpwardFromTheReferencePoint)
{
    MemorySurface s(80, 200);
    Font base(80, "Arial");
    LOGFONT lf{};
    base.font.GetObject(sizeof(lf), &lf);
    lf.lfEscapement = lf.lfOrientation = 900;
    CFont turned;
    ASSERT_TRUE(turned.CreateFontIndirect(&lf));
    s.dc.SelectObject(&turned);
    s.dc.SetBkMode(TRANSPARENT);
    const char* text = "C:\\Windows\\System";
    const CSize extent = s.dc.GetTextExtent(text, -1);
    s.dc.TextOut(30, 150, text, -1);
    const CRect ink = s.InkBox();
    EXPECT_GE(ink.left, 30);
    EXPECT_LE(ink.right, 30 + extent.cy + 1);
    EXPECT_LE(ink.bottom, 151);
    EXPECT_GE(ink.top, 150 - extent.cx - 1);
    EXPECT_GT(ink.Height(), ink.Width() * 3);
}

TEST(Text, DrawTextCentresOneLineClipsItAndTurnsPrefixesIntoUnderlines)
{
    Font arial(110, "Arial");
    struct Case {
        UINT format;
        const char* text;
        const char* shown;
        bool underline;
    };
    const Case cases[] = {
        {DT_SINGLELINE | DT_VCENTER, "R&D", "RD", true},
        {DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, "R&D", "R&D", false},
        {DT_SINGLELINE | DT_VCENTER, "R&&D", "R&D", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MemorySurface drawn(200, 60), plain(200, 60);
        for (MemorySurface* s : {&drawn, &plain}) {
            s->dc.SelectObject(&arial.font);
            s->dc.SetBkMode(TRANSPARENT);
        }
        CRect box(10, 10, 190, 50);
        drawn.dc.DrawText(c.text, -1, &box, c.format);
        const CSize extent = plain.dc.GetTextExtent(c.shown, -1);
        const int y = (10 + 50 - extent.cy) / 2;
        plain.dc.TextOut(10, y, c.shown, -1);
        const CRect a = drawn.InkBox(), b = plain.InkBox();
        EXPECT_EQ(a.left, b.left);
        EXPECT_EQ(a.top, b.top);
        EXPECT_EQ(a.right, b.right);
        if (c.underline) {
            // The only pixels that differ from the plain text: an underline
            // below the D, none under the R.
            const int rightOfR = 10 + plain.dc.GetTextExtent("R", 1).cx;
            int underR = 0, underD = 0;
            for (int py = 0; py < 60; ++py)
                for (int px = 0; px < 200; ++px)
                    if (drawn.dc.GetPixel(px, py) != plain.dc.GetPixel(px, py))
                        ++(px < rightOfR ? underR : underD);
            EXPECT_GT(underD, 3);
            EXPECT_EQ(underR, 0);
            EXPECT_GE(a.bottom, b.bottom);
        } else {
            EXPECT_EQ(a, b);
        }
    }

    // Clipped to the box.
    MemorySurface s(200, 60);
    s.dc.SelectObject(&arial.font);
    CRect narrow(10, 20, 30, 30);
    const int height = s.dc.DrawText("Wide name", -1, &narrow, DT_SINGLELINE | DT_VCENTER);
    const CRect ink = s.InkBox();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 30);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.bottom, 30);

    // A box the clip leaves out draws nothing and reports the same height.
    s.dc.IntersectClipRect(100, 0, 200, 60);
    CRect hidden(10, 40, 90, 50);
    EXPECT_EQ(s.dc.DrawText("Wide name", -1, &hidden, DT_SINGLELINE | DT_VCENTER), height);
    s.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(s.InkBox(), ink);

    // The same, moved by the window origin, and the clip put back after it.
    MemorySurface moved(200, 60);
    moved.dc.SelectObject(&arial.font);
    moved.dc.SetWindowOrg(-50, 0);
    moved.dc.DrawText("Wide name", -1, &narrow, DT_SINGLELINE | DT_VCENTER);
    moved.dc.TextOut(100, 0, "Wide name", -1);
    moved.dc.SetWindowOrg(0, 0);
    EXPECT_EQ(moved.InkBox().left, ink.left + 50);
    EXPECT_GT(moved.InkBox().right, 160);
    moved.dc.FillSolidRect(140, 0, 60, 60, MemorySurface::kWhite);
    EXPECT_EQ(moved.InkBox(), CRect(ink.left + 50, ink.top, ink.right + 50, ink.bottom));
}

// A control or bidirectional formatting character is drawn and measured as
// the dotted square U+2B1A on one line; text laid out on several lines
// still breaks at its line ends.
TEST(Text, HiddenCharactersAreDrawnAsAVisibleMark)
{
    Font arial(110, "Arial");
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"a\nb\rc", "a\xE2\xAC\x9A"
                    "b\xE2\xAC\x9A"
                    "c"},
        {"RLO-\xE2\x80\xAEgpj.exe", "RLO-\xE2\xAC\x9Agpj.exe"},
        {"x\x7F\x01\xC2\x9By", "x\xE2\xAC\x9A\xE2\xAC\x9A\xE2\xAC\x9Ay"},
        {"sep\xE2\x80\xA8line\xE2\x80\xA9", "sep\xE2\xAC\x9Aline\xE2\xAC\x9A"},
    };
    const auto setUp = [&arial](MemorySurface& s) {
        s.dc.SelectObject(&arial.font);
        s.dc.SetBkMode(TRANSPARENT);
    };
    const auto samePixels = [](MemorySurface& a, MemorySurface& b) {
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 240; ++x)
                if (a.dc.GetPixel(x, y) != b.dc.GetPixel(x, y))
                    return false;
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MemorySurface written(240, 60), marked(240, 60), boxed(240, 60);
        for (MemorySurface* s : {&written, &marked, &boxed})
            setUp(*s);
        EXPECT_EQ(written.dc.GetTextExtent(c.text, -1), marked.dc.GetTextExtent(c.shown, -1));
        written.dc.TextOut(10, 10, c.text, -1);
        marked.dc.TextOut(10, 10, c.shown, -1);
        EXPECT_FALSE(marked.InkBox().IsRectEmpty());
        EXPECT_TRUE(samePixels(written, marked));
        CRect box(10, 10, 230, 50);
        boxed.dc.DrawText(c.text, -1, &box, DT_SINGLELINE | DT_NOPREFIX);
        EXPECT_TRUE(samePixels(boxed, marked));
    }
    MemorySurface s(240, 60);
    setUp(s);
    CRect box(0, 0, 240, 60);
    EXPECT_EQ(s.dc.DrawText("one\r\ntwo", -1, &box, DT_CALCRECT | DT_NOPREFIX), 2 * s.dc.GetTextExtent("one", 3).cy);
}

TEST(Text, CourierIsFixedPitchAndArialIsNot)
{
    MemorySurface s(10, 10);
    Font courier(80, "Courier");
    s.dc.SelectObject(&courier.font);
    EXPECT_EQ(s.dc.GetTextExtent("i", 1).cx, s.dc.GetTextExtent("W", 1).cx);
    EXPECT_EQ(s.dc.GetTextExtent("iiii", 4).cx, s.dc.GetTextExtent("WWWW", 4).cx);
    Font arial(80, "Arial");
    s.dc.SelectObject(&arial.font);
    EXPECT_LT(s.dc.GetTextExtent("i", 1).cx, s.dc.GetTextExtent("W", 1).cx);
}

// Measurements are kept across surfaces per font: a later surface, and the
// same surface after other fonts, must get each font's own widths.
TEST(Text, ExtentsFollowTheSelectedFontOnEverySurface)
{
    Font small(80, "Arial"), large(200, "Arial"), courier(100, "Courier");
    std::vector<LONG> passes[2];
    for (std::vector<LONG>& widths : passes) {
        MemorySurface s(10, 10);
        for (Font* f : {&small, &large, &courier, &small, &large}) {
            s.dc.SelectObject(&f->font);
            widths.push_back(s.dc.GetTextExtent("Wide name", -1).cx);
        }
    }
    EXPECT_LT(passes[0][0], passes[0][1]);
    EXPECT_NE(passes[0][2], passes[0][0]);
    EXPECT_EQ(passes[0][3], passes[0][0]);
    EXPECT_EQ(passes[0][4], passes[0][1]);
    EXPECT_EQ(passes[1], passes[0]);
}

// Texts are kept in one bounded store; once other texts have pushed a name
// out, the name is measured and drawn as before, never from what the store
// let go.
TEST(Text, NamesPushedOutOfTheKeptTextsAreMeasuredAndDrawnAgain)
{
    Font arial(110, "Arial");
    MemorySurface first(200, 60), again(200, 60);
    const auto draw = [&](MemorySurface& s) {
        s.dc.SelectObject(&arial.font);
        s.dc.SetBkMode(TRANSPARENT);
        CRect box(10, 10, 190, 50);
        s.dc.DrawText("Wolf", -1, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        return s.dc.GetTextExtent("Wolf", 4);
    };
    const CSize extent = draw(first);
    // Long texts measured in the same font, together more than the store
    // holds.
    for (int i = 0; i < 300; ++i) {
        const std::string text = std::to_string(i) + std::string(200000, static_cast<char>('a' + i % 26));
        EXPECT_GT(again.dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx, 0);
    }
    EXPECT_EQ(draw(again), extent);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(again.dc.GetPixel(x, y), first.dc.GetPixel(x, y)) << x << "," << y;
}

// A font of NONANTIALIASED_QUALITY draws each pixel wholly in the text's
// colour or not at all, at the same size as the smoothed font; the default
// quality still smooths.
TEST(Text, UnsmoothedFontsDrawWholePixelsOnly)
{
    for (const BYTE quality : {DEFAULT_QUALITY, NONANTIALIASED_QUALITY}) {
        SCOPED_TRACE(static_cast<int>(quality));
        LOGFONT lf{};
        lf.lfHeight = 80;
        lf.lfQuality = quality;
        std::strncpy(lf.lfFaceName, "Arial", LF_FACESIZE - 1);
        CFont font;
        ASSERT_TRUE(font.CreatePointFontIndirect(&lf));
        MemorySurface s(200, 40);
        s.dc.SelectObject(&font);
        s.dc.SetBkMode(TRANSPARENT);
        s.dc.SetTextColor(RGB(0, 0, 0));
        s.dc.TextOut(5, 5, "Smooth lines, thin strokes", -1);
        int ink = 0, blends = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) {
                const COLORREF pixel = s.dc.GetPixel(x, y);
                ink += pixel != MemorySurface::kWhite ? 1 : 0;
                blends += pixel != MemorySurface::kWhite && pixel != RGB(0, 0, 0) ? 1 : 0;
            }
        EXPECT_GT(ink, 100);
        if (quality == NONANTIALIASED_QUALITY)
            EXPECT_EQ(blends, 0);
        else
            EXPECT_GT(blends, 0);
    }
}
