// Names drawn through a surface, which shapes each text once and reuses it
// across paints, give exactly the pixels of drawing each name afresh with
// the painter's own drawText clipped to its box.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "SurfaceFixture.h"
#include "platform/surface/private/GdiHandle.h"
#include "platform/surface/CTextPile.h"
#include "platform/surface/private/DeviceScale.h"
#include "platform/surface/private/ShownText.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 120;

struct Name {
    std::string text;
    CRect box;
    COLORREF colour;
};

// A striped background, so that blending shows against several colours.
void FillBackground(CDC& dc)
{
    for (int y = 0; y < kHeight; y += 4)
        dc.FillSolidRect(0, y, kWidth, 4, RGB(20 + y, 40, 200 - y));
}

// What drawing each name afresh gives: the box as the clip, the line
// centred in it, the painter's drawText of the text as the surface shows it
// (control characters as their marks).
QImage Reference(const QImage& background, CFont& font, const std::vector<Name>& names)
{
    QImage image = background;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font.m_hObject->QtFont());
    const QFontMetrics fm(painter.font(), &image);
    for (const Name& name : names) {
        const CRect& b = name.box;
        painter.setClipRect(QRect(b.left, b.top, b.Width(), b.Height()) & image.rect());
        painter.setPen(QColor(GetRValue(name.colour), GetGValue(name.colour), GetBValue(name.colour)));
        const int y = (b.top + b.bottom - fm.height()) / 2;
        painter.drawText(QPoint(b.left, y + fm.ascent()),
                         AfxShownText(name.text.c_str(), static_cast<qsizetype>(name.text.size())));
    }
    return image;
}

// A column as the browser lays it out: entry i of count at pitch x (i + 1),
// its box as wide as its name (or `cut` pixels narrower), `pad` pixels
// round it.
std::vector<Name> Column(CDC& dc, const std::vector<std::string>& texts, int x, int pad, int cut)
{
    std::vector<Name> names;
    const int count = static_cast<int>(texts.size());
    const int pitch = kHeight / (count + 1);
    for (int i = 0; i < count; ++i) {
        const CSize extent = dc.GetTextExtent(texts[i].c_str(), -1);
        const int y = pitch * (i + 1);
        names.push_back({texts[i],
                         CRect(x - pad, y - extent.cy / 2 - pad, x + extent.cx + pad - cut, y + extent.cy / 2 + pad),
                         RGB(255, (i * 37) & 0xFF, (i * 91) & 0xFF)});
    }
    return names;
}

std::vector<std::string> Numbered(const char* prefix, int count)
{
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(prefix + std::to_string(i));
    return texts;
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return different;
}

// A memory surface whose bitmap holds ratio x ratio device pixels per
// logical pixel.
struct RatioSurface {
    explicit RatioSurface(double ratio)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmapAtRatio(kWidth, kHeight, ratio);
        dc.SelectObject(&bitmap);
    }
    CDC dc;
    CBitmap bitmap;
};

} // namespace

TEST(ShapedText, ColumnsDrawTheSamePixelsAsEachNameDrawnAfresh)
{
    const std::vector<std::string> mixed = {
        "jiffy",
        "Wolf",
        "f",
        "Ærøskøbing",
        "e\xCC\x81t\xC3\xA9",
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
        "\xE6\xBC\xA2\xE5\xAD\x97 dir",
        "tab\there",
        "line\nbreak",
        "\xFF\xFE bytes",
        "",
        "A&B",
        "  spaced  ",
    };
    struct Case {
        const char* name;
        int tenths;
        bool italic;
        std::vector<std::string> texts;
        int x, pad, cut;
        double ratio;
    };
    const Case cases[] = {
        // More names than pixel rows: every name on the top line, cut by
        // the surface's edge.
        {"crowded column, boxes as wide as the names", 80, false, Numbered("dir", 500), 280, 0, 0, 1},
        {"crowded padded column", 70, false, Numbered("sub", 300), 120, 3, 0, 1},
        {"spaced column of unusual names", 110, false, mixed, 40, 0, 0, 1},
        {"boxes that cut the names", 110, false, mixed, 200, 0, 6, 1},
        {"italic names overhang their advance", 140, true, mixed, 10, 5, 0, 1},
        // Glyphs at twice the resolution stand on the same sub-pixel grid;
        // at one and a half they do not, nor are glyphs too large for the
        // raster engine to blend one by one.
        {"crowded column at ratio 2", 80, false, Numbered("dir", 500), 280, 0, 0, 2},
        {"unusual names cut at ratio 2", 110, false, mixed, 200, 0, 6, 2},
        {"italic names at ratio 2", 140, true, mixed, 10, 5, 0, 2},
        {"unusual names at ratio 1.5", 110, false, mixed, 40, 0, 0, 1.5},
        {"large names", 480, false, {"Large", "fjord", "\xD7\xA9\xD7\x9C"}, 10, 0, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LOGFONT logFont{};
        RatioSurface s(c.ratio);
        CFont plain;
        plain.CreatePointFont(c.tenths, "Arial");
        plain.GetObject(sizeof logFont, &logFont);
        logFont.lfItalic = c.italic;
        CFont font;
        font.CreateFontIndirect(&logFont);
        s.dc.SelectObject(&font);
        s.dc.SetBkMode(TRANSPARENT);
        const std::vector<Name> names = Column(s.dc, c.texts, c.x, c.pad, c.cut);
        FillBackground(s.dc);
        const QImage background = s.bitmap.m_hObject->image.copy();
        const QImage expected = Reference(background, font, names);
        // The first paint shapes the names, the second draws them shaped.
        for (int paint = 0; paint < 2; ++paint) {
            SCOPED_TRACE(paint);
            FillBackground(s.dc);
            for (const Name& name : names) {
                CRect box = name.box;
                s.dc.SetTextColor(name.colour);
                s.dc.DrawText(name.text.c_str(), -1, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            }
            EXPECT_EQ(DifferentPixels(s.bitmap.m_hObject->image, expected), 0);
        }
        EXPECT_NE(DifferentPixels(background, expected), 0) << "the names are drawn";
    }
}

// A crowded column in one colour: every name lands on the same pixels, and
// the surface leaves out the glyphs it knows cannot change them. The picture
// is still each name's, drawn in turn: in colours whose channels allow the
// shortcut and in ones whose do not, with another colour or a line between
// names, and at twice the resolution.
TEST(ShapedText, CrowdedColumnsInOneColourDrawTheSamePixelsAsEachNameDrawnAfresh)
{
    std::vector<std::string> repeated;
    for (int i = 0; i < 400; ++i)
        repeated.push_back(i % 3 == 0 ? "same" : "dir" + std::to_string(i % 37));
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        COLORREF colour;
        // Every `other`-th name in another colour, a line after every
        // `lined`-th; 0 for none.
        int other;
        int lined;
        double ratio;
    };
    const Case cases[] = {
        {"browser brown", Numbered("dir", 600), RGB(70, 50, 0), 0, 0, 1},
        {"yellow", Numbered("D", 600), RGB(255, 255, 0), 0, 0, 1},
        {"repeated names", repeated, RGB(180, 180, 180), 0, 0, 1},
        {"channels without the shortcut", Numbered("dir", 600), RGB(152, 191, 253), 0, 0, 1},
        {"another colour between", Numbered("dir", 600), RGB(70, 50, 0), 97, 0, 1},
        {"lines between", Numbered("dir", 600), RGB(255, 255, 255), 0, 53, 1},
        {"at ratio 2", Numbered("dir", 600), RGB(70, 50, 0), 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RatioSurface s(c.ratio);
        CFont font;
        font.CreatePointFont(80, "Arial");
        s.dc.SelectObject(&font);
        s.dc.SetBkMode(TRANSPARENT);
        std::vector<Name> names = Column(s.dc, c.texts, 40, 3, 0);
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i].colour = c.other != 0 && i % static_cast<std::size_t>(c.other) == 0 ? RGB(0, 200, 90) : c.colour;
        CPen pen(PS_SOLID, 1, RGB(200, 0, 0));
        s.dc.SelectObject(&pen);
        const auto draw = [&](const auto& line) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                CRect box = names[i].box;
                s.dc.SetTextColor(names[i].colour);
                s.dc.DrawText(names[i].text.c_str(), -1, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
                if (c.lined != 0 && i % static_cast<std::size_t>(c.lined) == 0)
                    line(static_cast<int>(i));
            }
        };
        // The expected picture: each name drawn afresh by the painter, the
        // lines drawn by the surface between them.
        FillBackground(s.dc);
        QImage expected = s.bitmap.m_hObject->image.copy();
        {
            std::size_t from = 0;
            const auto flush = [&](std::size_t to) {
                expected = Reference(
                    expected, font,
                    std::vector<Name>(names.begin() + static_cast<long>(from), names.begin() + static_cast<long>(to)));
                from = to;
            };
            for (std::size_t i = 0; i < names.size(); ++i)
                if (c.lined != 0 && i % static_cast<std::size_t>(c.lined) == 0) {
                    flush(i + 1);
                    QPainter painter(&expected);
                    painter.setPen(QColor(200, 0, 0));
                    painter.drawLine(0, static_cast<int>(i) % kHeight, kWidth - 1, static_cast<int>(i) % kHeight);
                }
            flush(names.size());
        }
        for (int paint = 0; paint < 2; ++paint) {
            SCOPED_TRACE(paint);
            FillBackground(s.dc);
            draw([&](int i) {
                s.dc.MoveTo(0, i % kHeight);
                s.dc.LineTo(kWidth, i % kHeight);
            });
            EXPECT_EQ(DifferentPixels(s.bitmap.m_hObject->image, expected), 0);
        }
    }
}

// A pile of texts (a crowded column handed to the surface at once) draws
// the pixels of each name drawn in turn, wherever and in whatever colour it
// is drawn again, through the same prepared pile or after its texts
// changed; in colours and at ratios where the surface cannot leave glyphs
// out, and under a clip that cuts the pile.
TEST(ShapedText, PilesDrawThePixelsOfEachNameInTurn)
{
    std::vector<std::string> unusual;
    for (int i = 0; i < 40; ++i)
        unusual.insert(unusual.end(), {"jiffy", "Ærøskøbing", "e\xCC\x81t\xC3\xA9", "tab\there", "A&B", "",
                                       "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", std::to_string(i)});
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        COLORREF colour;
        int cut;
        double ratio;
    };
    const Case cases[] = {
        {"crowded names in the browser's brown", Numbered("dir", 800), RGB(70, 50, 0), 0, 1},
        {"boxes that cut the names", Numbered("dir", 800), RGB(255, 255, 0), 7, 1},
        {"unusual names", unusual, RGB(180, 180, 180), 0, 1},
        {"a colour whose channels do not allow leaving glyphs out", Numbered("dir", 300), RGB(152, 191, 253), 0, 1},
        {"at ratio 2", Numbered("dir", 500), RGB(70, 50, 0), 3, 2},
        {"at ratio 1.5", Numbered("dir", 300), RGB(70, 50, 0), 0, 1.5},
    };
    // Each drawing: where the pile stands, its colour, and whether a clip
    // cuts it or one of its names has changed.
    struct Drawing {
        POINT offset;
        COLORREF colour; // 0: the case's
        bool clipped;
        bool changed;
    };
    const Drawing drawings[] = {
        {{0, 0}, 0, false, false},  {{0, 0}, 0, false, false}, {{-5, 37}, RGB(255, 255, 255), false, false},
        {{11, 60}, 0, true, false}, {{3, 20}, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RatioSurface s(c.ratio);
        CFont font;
        font.CreatePointFont(80, "Arial");
        s.dc.SelectObject(&font);
        s.dc.SetBkMode(TRANSPARENT);
        std::vector<std::string> texts = c.texts;
        // Every name on one line: a column of more names than pixel rows.
        const std::vector<Name> column = Column(s.dc, std::vector<std::string>(texts.size(), "dir00"), 40, 2, 0);
        CTextPile pile;
        for (const Drawing& d : drawings) {
            SCOPED_TRACE(d.offset.y);
            if (d.changed)
                texts[texts.size() / 2] = "changed name";
            std::vector<Name> names;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                CRect box = column[i].box;
                box.OffsetRect(d.offset);
                box.right = box.left + s.dc.GetTextExtent(texts[i].c_str(), -1).cx - c.cut;
                names.push_back({texts[i], box, d.colour != 0 ? d.colour : c.colour});
            }
            FillBackground(s.dc);
            const QImage background = s.bitmap.m_hObject->image.copy();
            QImage expected = Reference(background, font, names);
            // A clip keeps the background outside it.
            const CRect clip(60, 0, 90, kHeight);
            if (d.clipped) {
                s.dc.IntersectClipRect(&clip);
                const QRect kept = AfxDeviceRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()), c.ratio);
                for (int y = 0; y < expected.height(); ++y)
                    for (int x = 0; x < expected.width(); ++x)
                        if (!kept.contains(x, y))
                            expected.setPixel(x, y, background.pixel(x, y));
            }
            pile.Begin();
            for (const Name& name : names)
                pile.Add(name.text.c_str(), static_cast<int>(name.text.size()), name.box.Width());
            s.dc.SetTextColor(names[0].colour);
            CRect rect = column[0].box;
            rect.OffsetRect(d.offset);
            s.dc.DrawTextPile(pile, rect);
            if (d.clipped)
                s.dc.SelectClipRgn(nullptr);
            EXPECT_EQ(DifferentPixels(s.bitmap.m_hObject->image, expected), 0);
        }
    }
}
