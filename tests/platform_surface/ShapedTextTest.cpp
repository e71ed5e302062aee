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
