#pragma once

// Platform-internal: the device behind a CDC (its HDC). It draws either
// into a 32-bit picture (a memory surface's selected bitmap, a window's
// client picture) or through a painter that belongs to someone else (a
// printer page). Lines, shapes and fills are written straight into the
// picture's pixels, which keeps them exact and makes a one-row fill cost no
// more than the row's pixels. Text needs a painter: a picture surface opens
// one at its first text and keeps it to the end (not before, so that the
// window's own background erase may paint the picture while a surface on it
// exists).

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

#include "platform/surface/private/GdiHandle.h"
#include "platform/surface/private/GlyphStamp.h"
#include "platform/surface/private/PixelRaster.h"
#include "platform/surface/private/DeviceScale.h"

class AfxTextCache;
class CTextPile;
struct AfxPilePlan;
struct AfxShapedText;
class CWnd;

class CDCImpl
{
public:
    enum class Kind { Memory, Window, Painter };

    // A memory surface, drawing into its own 1 x 1 default bitmap.
    static CDCImpl* NewMemory();
    // A window surface on the window's client picture (which may be null:
    // then nothing is drawn), clipped to clip (client coordinates).
    static CDCImpl* NewWindow(CWnd* pWnd, QImage* image, const QRect& clip);
    // A surface over a painter the caller keeps; its state is restored when
    // the surface ends.
    static CDCImpl* NewPainter(QPainter* painter);

    ~CDCImpl();
    CDCImpl(const CDCImpl&) = delete;
    CDCImpl& operator=(const CDCImpl&) = delete;

    Kind GetKind() const { return m_kind; }
    // Device pixels per logical pixel of the picture drawn into (1 without one).
    double Ratio() const { return m_ratio; }
    int GetDeviceCaps(int index) const;

    // Selection: returns the handle replaced (kept alive as long as this
    // device when nothing else holds it), null when h cannot be selected.
    HGDIOBJ Select(HGDIOBJ h);
    HGDIOBJ Current(AfxGdiHandle::Kind kind) const;

    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_bkColour = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    QPoint m_position;

    QPoint GetWindowOrg() const { return m_windowOrg; }
    QPoint GetViewportOrg() const { return m_viewportOrg; }
    void SetOrigins(QPoint windowOrg, QPoint viewportOrg);

    int GetClipBox(RECT* rc) const;
    int IntersectClip(const QRect& logical);
    int ResetClip();

    void LineTo(QPoint to);
    void Rectangle(const QRect& logical);
    void Ellipse(const QRect& logical);
    void Pie(const QRect& logical, QPoint start, QPoint end);
    void FillSolid(const QRect& logical, COLORREF colour);
    void FillWithBrush(const QRect& logical, HGDIOBJ brush);
    COLORREF GetPixel(QPoint p) const;
    COLORREF SetPixel(QPoint p, COLORREF colour);

    void TextOut(QPoint p, const QString& text);
    int DrawText(const QString& text, RECT* rc, UINT format);
    // See CDC::DrawTextPile (TextPile.cpp).
    void DrawTextPile(CTextPile& pile, const RECT& rect);
    QSize TextExtent(const QString& text) const;
    // See CDC::GetTextMeasure: the number of the current font's texts.
    UINT TextMeasure() const;
    // A text's advance in the current font.
    int Advance(const QString& text) const;
    const QFontMetrics& Metrics() const;
    // The current font's ascent and line height, asked of its metrics once.
    int Ascent() const { return Measures().ascent; }
    int LineHeight() const { return Measures().height; }

    BOOL BitBlt(const QRect& logical, CDCImpl* source, QPoint sourceOrigin, DWORD rop);

private:
    CDCImpl(Kind kind, CWnd* pWnd);

    void SelectDefaults();
    void BeginPicture(QImage* image, const QRect& clip);
    void EndPicture();
    void ApplyPainterState();
    QPainter* TextPainter();
    QPoint Offset() const { return m_viewportOrg - m_windowOrg; }
    QRect ToDevice(const QRect& logical) const { return AfxDeviceRect(logical.translated(Offset()), m_ratio); }
    QPoint DevicePoint(QPoint logical) const { return AfxDevicePoint(logical + Offset(), m_ratio); }
    // The clip in the units drawn in (logical pixels with the origin applied).
    QRect LogicalClip() const { return AfxLogicalRect(m_clip, m_ratio); }
    bool Pixels() const { return m_target.IsValid(); }
    AfxTextCache& Texts() const;
    // The text shaped for this surface's picture in the current font; null
    // where it is drawn by the painter's own drawText (no picture, turned
    // text, a text the cache does not shape).
    const AfxShapedText* ShapedRun(const QString& text);
    void DrawRun(QPoint p, const QString& text);
    // width: the text's advance when known, else -1; shaped: the text as
    // ShapedRun gives it (null: drawn by the painter's drawText);
    // deviceClip: the device pixels a stamped text may touch (the painter
    // keeps its own clip).
    void DrawRunMarked(QPoint p, const QString& text, const std::vector<int>& marks, int width,
                       const AfxShapedText* shaped, const QRect& deviceClip);
    // Whether a shaped text is stamped into the picture rather than drawn
    // by the painter.
    bool Stamps(const AfxShapedText* shaped, const std::vector<int>& marks) const;
    void DrawShape(const QRect& device, const AfxShape& shape);
    // The pile's plan for this surface's font and ratio, made when missing
    // or made for another; null when the pile cannot be drawn by its plan.
    const AfxPilePlan* PlanOf(CTextPile& pile);
    void DrawPiledTexts(CTextPile& pile, const RECT& rect);
    BOOL ResampleFrom(const QRect& dest, CDCImpl* source, QPoint sourceOrigin);
    void PreparePainterShape();
    QRect PictureRect() const;
    // What text is measured for: the picture, the painter's device, or none.
    const QPaintDevice* MetricsDevice() const;

    const Kind m_kind;
    CWnd* m_pWnd = nullptr;
    QImage* m_image = nullptr;              // the picture drawn into (picture surfaces)
    std::unique_ptr<QPainter> m_ownPainter; // picture surfaces: the painter for text, once opened
    QPainter* m_painter = nullptr;          // the painter in use (own or borrowed)
    QTransform m_base;                      // borrowed painter: its transform when taken over
    QRect m_page;                           // borrowed painter: its device's area in base coordinates
    AfxPixelTarget m_target;                // picture surfaces: where pixels go
    double m_ratio = 1.0;                   // picture surfaces: the picture's device pixel ratio
    QRect m_clip;                           // in device pixels (picture) or base coordinates (painter)
    QRect m_ownClip;                        // m_clip before any IntersectClip
    QPoint m_windowOrg, m_viewportOrg;

    HGDIOBJ m_pen = nullptr, m_brush = nullptr, m_font = nullptr, m_bitmap = nullptr;
    HGDIOBJ m_defaultBitmap = nullptr; // memory surfaces: the 1 x 1 bitmap they start with
    std::vector<HGDIOBJ> m_keptAlive;  // replaced handles whose objects were handed out
    struct FontMeasures {
        QFontMetrics metrics;
        int ascent;
        int height;
    };
    const FontMeasures& Measures() const;
    mutable std::optional<FontMeasures> m_metrics;
    mutable std::shared_ptr<AfxTextCache> m_texts; // with m_metrics: the current font's measured and shaped texts
    // Memory surfaces: what the texts stamped one over another have shown;
    // forgotten at any other drawing into the picture.
    AfxStampMemo m_stampMemo;
};
