#pragma once

// The work one transition frame cannot do without, done by the plainest
// loops over a picture of the same size: the fill, the moving entries'
// connectors (the same lines, one pixel set per step of the longer axis),
// the same glyph masks blended in the same colours (the coverage's share of
// the colour plus the rest of the pixel's, channel by channel), and one copy
// of the whole picture. Its masks are the surface's own, shaped beforehand.

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "browser/BrowserResources.h"
#include "browser/ColumnGeometry.h"
#include "model/CDirLevel.h"
#include "platform/surface/private/GdiHandle.h"
#include "platform/surface/private/TextCache.h"

class PlainFrame
{
public:
    // The entries of `movers` joined to the bottom centre of `moving`.
    PlainFrame(const CDirLevel& movers, const RECT& moving, int width, int height)
        : m_picture(width, height, QImage::Format_RGB32), m_window(width, height, QImage::Format_RGB32)
    {
        CreateBrowserFonts(m_fonts);
        const QPoint to(CentreX(moving), moving.bottom);
        movers.ForEachEntry([&](const CDirEntry& entry) {
            const RECT& box = *entry.GetBox();
            m_lines.push_back({QPoint(box.left, MiddleY(box)), to});
            const int state = entry.GetState() >= 0 && entry.GetState() < kBrowserFontCount ? entry.GetState() : 0;
            const QFont& font = m_fonts[state].m_hObject->QtFont();
            auto texts = AfxTextCache::For(font, &m_picture);
            const AfxShapedText* shaped = texts->Shaped(font, &m_picture, QString::fromUtf8(entry.GetName().GetText()));
            if (shaped == nullptr)
                return;
            const QPoint origin(box.left, MiddleY(box));
            for (const AfxGlyphStamp& stamp : shaped->stamps)
                m_glyphs.push_back({stamp.mask, origin + stamp.at, entry.GetColour()});
            m_tables.push_back(std::move(texts));
        });
    }

    void Draw()
    {
        for (int y = 0; y < m_picture.height(); ++y) {
            const COLORREF c = GradientColour(GradientIndexOfRow(y, m_picture.height()));
            QRgb* row = reinterpret_cast<QRgb*>(m_picture.scanLine(y));
            std::fill(row, row + m_picture.width(), qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
        for (const Line& line : m_lines)
            DrawLine(line.from, line.to, qRgb(180, 180, 0));
        for (const Glyph& glyph : m_glyphs)
            Blend(glyph);
        std::memcpy(m_window.bits(), m_picture.constBits(), static_cast<std::size_t>(m_picture.sizeInBytes()));
    }

private:
    struct Line {
        QPoint from, to;
    };
    struct Glyph {
        const AfxGlyphMask* mask;
        QPoint at;
        COLORREF colour;
    };

    void Plot(int x, int y, QRgb c)
    {
        if (x >= 0 && y >= 0 && x < m_picture.width() && y < m_picture.height())
            reinterpret_cast<QRgb*>(m_picture.scanLine(y))[x] = c;
    }

    void DrawLine(QPoint from, QPoint to, QRgb c)
    {
        const int dx = to.x() - from.x(), dy = to.y() - from.y();
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int i = 0; i < steps; ++i)
            Plot(from.x() + dx * i / steps, from.y() + dy * i / steps, c);
    }

    void Blend(const Glyph& g)
    {
        const QRect box(g.at, g.mask->box.size());
        const QRect area = box & m_picture.rect();
        const int channels[3] = {GetRValue(g.colour), GetGValue(g.colour), GetBValue(g.colour)};
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(m_picture.scanLine(y));
            const uchar* cover = g.mask->coverage.data() + (y - box.top()) * g.mask->stride - box.left();
            for (int x = area.left(); x <= area.right(); ++x) {
                const int a = cover[x];
                if (a == 0)
                    continue;
                const QRgb p = row[x];
                const int mixed[3] = {qRed(p), qGreen(p), qBlue(p)};
                int out[3];
                for (int k = 0; k < 3; ++k)
                    out[k] = (channels[k] * a + mixed[k] * (255 - a) + 127) / 255;
                row[x] = qRgb(out[0], out[1], out[2]);
            }
        }
    }

    QImage m_picture;
    QImage m_window;
    CFont m_fonts[kBrowserFontCount];
    std::vector<Line> m_lines;
    std::vector<Glyph> m_glyphs;
    std::vector<std::shared_ptr<AfxTextCache>> m_tables;
};
