// A column's names and connectors drawn through a name run, which hands
// runs of names in one place to the surface as piles, give exactly the
// pixels of drawing each name and then its connector in turn; and again
// when the same run draws the column a second time through its kept piles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/NameRun.h"
#include "platform/surface/CDC.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 60;

struct Entry {
    CText name;
    RECT box;
    int font;
    COLORREF colour;
    int connector; // -1: none; else the pen of a connector to the far corner
};

class Surface
{
public:
    Surface()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
        dc.SelectObject(&bitmap);
        fonts[0].CreatePointFont(80, "Arial");
        fonts[1].CreatePointFont(110, "Arial");
        dc.SetBkMode(TRANSPARENT);
    }
    void Clear()
    {
        for (int y = 0; y < kHeight; y += 3)
            dc.FillSolidRect(0, y, kWidth, 3, RGB(20 + 2 * y, 60, 120));
    }
    CNameRun::Connector ConnectorOf(const Entry& e)
    {
        return {&pens[e.connector], POINT{e.box.left, (e.box.top + e.box.bottom) / 2}, POINT{kWidth - 1, kHeight - 1}};
    }
    std::vector<COLORREF> Pixels()
    {
        std::vector<COLORREF> out;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                out.push_back(dc.GetPixel(x, y));
        return out;
    }

    CDC dc;
    CBitmap bitmap;
    CFont fonts[2];
    CPen pens[2] = {CPen(PS_SOLID, 1, RGB(200, 200, 0)), CPen(PS_SOLID, 2, RGB(255, 0, 0))};
};

} // namespace

TEST(NameRun, DrawsThePixelsOfEachNameThenItsConnector)
{
    // Runs long enough to pile and runs too short to, split by a change of
    // place, font, colour or connector, with and without connectors.
    std::vector<Entry> entries;
    const auto add = [&](int count, RECT box, int font, COLORREF colour, int connector) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "dir" + std::to_string(entries.size() * 7919 % 1000);
            RECT b = box;
            b.right = b.left + 20 + static_cast<int>(entries.size() % 17);
            entries.push_back({CText(name.c_str()), b, font, colour, connector});
        }
    };
    add(40, RECT{5, -4, 0, 8}, 0, RGB(70, 50, 0), 0);
    add(3, RECT{5, -4, 0, 8}, 0, RGB(255, 255, 0), 1);
    add(30, RECT{5, -4, 0, 8}, 0, RGB(70, 50, 0), 0);
    add(12, RECT{40, 20, 0, 34}, 1, RGB(180, 180, 180), -1);
    add(1, RECT{40, 20, 0, 34}, 1, RGB(180, 180, 180), 0);
    add(25, RECT{41, 20, 0, 34}, 1, RGB(180, 180, 180), 0);
    add(9, RECT{60, 40, 0, 52}, 0, RGB(255, 255, 255), 1);

    Surface one;
    one.Clear();
    for (const Entry& e : entries) {
        RECT box = e.box;
        one.dc.SetTextColor(e.colour);
        one.dc.SelectObject(&one.fonts[e.font]);
        one.dc.DrawText(e.name.GetText(), -1, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (e.connector >= 0) {
            const CNameRun::Connector c = one.ConnectorOf(e);
            one.dc.SelectObject(c.pPen);
            one.dc.MoveTo(c.from.x, c.from.y);
            one.dc.LineTo(c.to.x, c.to.y);
        }
    }
    const std::vector<COLORREF> expected = one.Pixels();

    Surface run;
    CPilePool piles;
    for (int drawing = 0; drawing < 2; ++drawing) {
        SCOPED_TRACE(drawing);
        run.Clear();
        CNameRun names(&run.dc, piles);
        for (const Entry& e : entries) {
            const CNameRun::Connector c = run.ConnectorOf(e);
            names.Next(e.name, e.box, &run.fonts[e.font], e.colour, e.connector >= 0 ? &c : nullptr);
        }
        names.Finish();
        EXPECT_EQ(run.Pixels(), expected);
    }
}

// The pool hands a run the kept pile that starts with its names, whatever
// was taken and given back between; a pile still taken is never handed out
// twice.
TEST(NameRun, PoolHandsBackThePileThatHoldsTheNames)
{
    const CText a("alpha"), b("beta"), c("gamma");
    const auto fill = [](CTextPile& pile, const CText& name, int count) {
        pile.Begin();
        for (int i = 0; i < count; ++i)
            pile.Add(name.GetText(), name.GetLength(), 10);
        pile.Plan();
    };
    CPilePool pool;
    CTextPile& first = pool.Take({{&a, 10}});
    fill(first, a, 20);
    CTextPile& taken = pool.Take({{&a, 10}});
    EXPECT_NE(&taken, &first) << "a pile still taken is not handed out again";
    fill(taken, b, 20);
    pool.GiveBack(first);
    pool.GiveBack(taken);
    for (const CText* pOther : {&c, &b, &c}) {
        CTextPile& other = pool.Take({{pOther, 10}});
        fill(other, *pOther, 5);
        pool.GiveBack(other);
    }
    EXPECT_EQ(&pool.Take({{&a, 10}, {&a, 10}}), &first);
    EXPECT_EQ(pool.Take({{&b, 10}}).GetHeld(), 5u) << "the latest pile of these names";
}
