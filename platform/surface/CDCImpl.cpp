/*
 * Draws for three kinds of device: a memory bitmap, a window's picture and a borrowed painter. On
 * a picture, lines, shapes and fills set pixels directly through m_target, while a borrowed
 * painter gets the same calls in logical units. Text is stamped from cached glyphs where possible
 * and otherwise goes through a painter, which for a picture is opened at the first text.
 * BeginPicture and EndPicture set up and drop all that ties the device to a picture, and selecting
 * a bitmap runs both. A change to m_clip or the origins must reach m_target and the painter too.
 * Drawing other than memo stamping first calls m_stampMemo.Forget().
 */
#include "platform/surface/private/CDCImpl.h"

#include <QPaintDevice>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/surface/private/FontMapping.h"
#include "platform/surface/private/TextCache.h"
#include "platform/surface/private/WindowSurface.h"

CDCImpl::CDCImpl(Kind kind, CWnd* pWnd) : m_kind(kind), m_pWnd(pWnd) {}

CDCImpl* CDCImpl::NewMemory()
{
    auto* dc = new CDCImpl(Kind::Memory, nullptr);
    // The default objects come first, because selecting a bitmap or attaching a painter already
    // relies on a font being there.
    dc->SelectDefaults();
    dc->m_defaultBitmap = AfxGdiNew(AfxGdiHandle::Kind::Bitmap);
    dc->m_defaultBitmap->image = QImage(1, 1, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the default bitmap is filled to start out opaque
    // black.
    dc->m_defaultBitmap->image.fill(0xFF000000u);
    // Selected like any other bitmap, which takes a second reference beside the one
    // m_defaultBitmap holds. The destructor gives back both.
    dc->Select(dc->m_defaultBitmap);
    return dc;
}

CDCImpl* CDCImpl::NewWindow(CWnd* pWnd, QImage* image, const QRect& clip)
{
    auto* dc = new CDCImpl(Kind::Window, pWnd);
    dc->SelectDefaults();
    // Without a picture the device still keeps its objects and state and can measure text, but
    // TextPainter finds nothing to open a painter on.
    if (image != nullptr && !image->isNull())
        dc->BeginPicture(image, clip);
    return dc;
}

CDCImpl* CDCImpl::NewPainter(QPainter* painter)
{
    auto* dc = new CDCImpl(Kind::Painter, nullptr);
    dc->SelectDefaults();
    // With no active painter the device comes back without one, so its destructor has nothing to
    // restore.
    if (painter == nullptr || !painter->isActive())
        return dc;
    dc->m_painter = painter;
    // Paired with the restore in the destructor. The painter must therefore outlive this device,
    // and the caller's own saves and restores must nest around it.
    painter->save();
    dc->m_base = painter->worldTransform();
    const QPaintDevice* device = painter->device();
    // The page is measured in the units the caller draws in, by taking the device's size back
    // through the transform: 4800 printer pixels at a scale of 6.25 make a page 768 wide.
    const QRect page = dc->m_base.inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    dc->m_page = page;
    // A clip already set on the painter is rounded outward to whole units and cut to the page. It
    // becomes m_ownClip, the area ResetClip can go back to but not beyond.
    dc->m_clip = painter->hasClipping() ? painter->clipBoundingRect().toAlignedRect() & page : page;
    dc->m_ownClip = dc->m_clip;
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setFont(dc->m_font->QtFont());
    dc->ApplyPainterState();
    return dc;
}

CDCImpl::~CDCImpl()
{
    // Goes first: the text painter and m_target point into the selected bitmap's pixels, which may
    // be freed when the references are released below.
    EndPicture();
    if (m_kind == Kind::Painter && m_painter != nullptr)
        m_painter->restore();
    // Frees the bitmap to be selected into another surface; Select refuses one that still names a
    // device here.
    if (m_bitmap != nullptr)
        m_bitmap->selectedIn = nullptr;
    // m_bitmap and m_defaultBitmap can be the same handle. It is then released twice, once for
    // each reference taken.
    for (HGDIOBJ h : {m_pen, m_brush, m_font, m_bitmap, m_defaultBitmap})
        AfxGdiRelease(h);
    for (HGDIOBJ h : m_keptAlive)
        AfxGdiRelease(h);
}

void CDCImpl::SelectDefaults()
{
    m_pen = GetStockObject(BLACK_PEN);
    m_brush = GetStockObject(WHITE_BRUSH);
    m_font = GetStockObject(SYSTEM_FONT);
}

void CDCImpl::BeginPicture(QImage* image, const QRect& clip)
{
    m_stampMemo.Forget();
    m_image = image;
    m_ratio = image->devicePixelRatio();
    // bits() makes the image's pixels its own if they are shared, and the pointer is kept from
    // here on. While the picture is in use, the image must not be replaced or copied and then
    // written elsewhere, or m_target would point at the wrong pixels.
    m_target.bits = image->bits();
    m_target.bytesPerLine = image->bytesPerLine();
    // The clip comes in logical units and is kept in device pixels: at a ratio of 2, a 10 x 10 box
    // at (5, 5) becomes 20 x 20 at (10, 10). Cutting it to the image keeps direct pixel access
    // inside the picture.
    m_clip = m_ownClip = AfxDeviceRect(clip, m_ratio) & image->rect();
    m_target.clip = m_clip;
    // Both caches depend on the paint device as well as the font, so they are dropped here and
    // built again on the next use.
    m_metrics.reset();
    m_texts.reset();
}

QPainter* CDCImpl::TextPainter()
{
    // Opened on the first text and kept to the end: other painters (the
    // window's background erase) may use the picture before that.
    if (m_painter != nullptr || m_image == nullptr || m_ownPainter)
        return m_painter;
    m_ownPainter = std::make_unique<QPainter>();
    // If begin fails, m_ownPainter stays set while m_painter stays null. Later calls then return
    // null at the first test and don't try again until EndPicture clears it.
    if (!m_ownPainter->begin(m_image))
        return nullptr;
    m_painter = m_ownPainter.get();
    // Filled boxes such as text backgrounds and underlines keep hard edges, while the glyphs
    // themselves are smoothed.
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    m_painter->setFont(m_font->QtFont());
    ApplyPainterState();
    return m_painter;
}

void CDCImpl::EndPicture()
{
    m_stampMemo.Forget();
    // A QPainter must end before its paint device goes away, so it is closed while the image is
    // still there.
    if (m_ownPainter && m_ownPainter->isActive())
        m_ownPainter->end();
    m_ownPainter.reset();
    // A borrowed painter is kept, because the destructor calls this before it restores that
    // painter's state.
    if (m_kind != Kind::Painter)
        m_painter = nullptr;
    m_image = nullptr;
    m_ratio = 1.0;
    m_target = AfxPixelTarget{};
    m_clip = m_ownClip = QRect();
}

void CDCImpl::ApplyPainterState()
{
    if (m_painter == nullptr)
        return;
    m_painter->setWorldTransform(m_base);
    // The clip doesn't include the origins, so it is set under m_base alone. Qt fixes it on the
    // device at this moment, and the transform set next doesn't move it.
    m_painter->setClipRect(LogicalClip());
    // The left factor applies first: a point is shifted by the origins and then goes through the
    // caller's transform. With the two steps swapped, the shift would be in the device's units
    // rather than logical ones.
    m_painter->setWorldTransform(QTransform::fromTranslate(Offset().x(), Offset().y()) * m_base);
}

QRect CDCImpl::PictureRect() const
{
    return m_image != nullptr ? m_image->rect() : QRect();
}

namespace {

// Dots per inch of a device seen through a transform that stretches its
// units by `scale`.
int ScaledDpi(int dpi, double scale)
{
    // A 600 dpi printer drawn at a scale of 6.25 reports 96. A scale of 0 leaves the resolution
    // alone instead of dividing by it.
    return scale > 0 ? static_cast<int>(std::lround(dpi / scale)) : dpi;
}

} // namespace

int CDCImpl::GetDeviceCaps(int index) const
{
    // A borrowed painter's device is measured in the units drawn in: a
    // printer scaled to screen pixels reports its page in screen pixels and
    // the screen's resolution, like its clip box.
    const QPaintDevice* device = m_painter != nullptr ? m_painter->device() : nullptr;
    const bool printer = m_kind == Kind::Painter && device != nullptr;
    // The length of the transform's axis vector is its stretch, so a turned page gives the same
    // resolution as an upright one.
    const int dpiX =
        printer ? ScaledDpi(device->logicalDpiX(), std::hypot(m_base.m11(), m_base.m12())) : AfxScreenDpiY();
    const int dpiY =
        printer ? ScaledDpi(device->logicalDpiY(), std::hypot(m_base.m21(), m_base.m22())) : AfxScreenDpiY();
    const QSize picture = m_image != nullptr ? AfxLogicalSize(*m_image) : QSize();
    const int width = printer ? m_page.width() : picture.width();
    const int height = printer ? m_page.height() : picture.height();
    switch (index) {
    case LOGPIXELSX: return dpiX;
    case LOGPIXELSY: return dpiY;
    case HORZRES: return width;
    case VERTRES: return height;
    // Millimetres from pixels with 25.4 to the inch, in whole numbers: 960 pixels at 96 dpi give
    // 960 * 254 / 960 = 254. The long constant keeps the product from overflowing an int.
    case HORZSIZE: return dpiX > 0 ? static_cast<int>(width * 254LL / (dpiX * 10LL)) : 0;
    case VERTSIZE: return dpiY > 0 ? static_cast<int>(height * 254LL / (dpiY * 10LL)) : 0;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    // The usual answer of a device with more than 8 bits per pixel, which has no countable colour
    // table.
    case NUMCOLORS: return -1;
    default: return 0;
    }
}

HGDIOBJ CDCImpl::Current(AfxGdiHandle::Kind kind) const
{
    switch (kind) {
    case AfxGdiHandle::Kind::Pen: return m_pen;
    case AfxGdiHandle::Kind::Brush: return m_brush;
    case AfxGdiHandle::Kind::Font: return m_font;
    // Null on windows and painters, since Select takes a bitmap only on a memory device.
    case AfxGdiHandle::Kind::Bitmap: return m_bitmap;
    }
    return nullptr;
}

HGDIOBJ CDCImpl::Select(HGDIOBJ h)
{
    if (h == nullptr)
        return nullptr;
    HGDIOBJ* slot = nullptr;
    switch (h->kind) {
    case AfxGdiHandle::Kind::Pen: slot = &m_pen; break;
    case AfxGdiHandle::Kind::Brush: slot = &m_brush; break;
    case AfxGdiHandle::Kind::Font: slot = &m_font; break;
    case AfxGdiHandle::Kind::Bitmap:
        // A bitmap already selected in this same device passes and ends at the test for an
        // unchanged handle below. An empty image is refused because BeginPicture needs pixels to
        // point at.
        if (m_kind != Kind::Memory || (h->selectedIn != nullptr && h->selectedIn != this) || h->image.isNull())
            return nullptr;
        slot = &m_bitmap;
        break;
    }
    HGDIOBJ previous = *slot;
    // Selecting the current object again changes nothing, neither references nor caches nor, for a
    // bitmap, the clip.
    if (previous == h)
        return previous;
    AfxGdiAddRef(h);
    *slot = h;
    if (h->kind == AfxGdiHandle::Kind::Font) {
        m_metrics.reset();
        m_texts.reset();
        // A painter already open has to be told the new font; one opened later takes it from
        // m_font.
        if (m_painter != nullptr)
            m_painter->setFont(h->QtFont());
    } else if (h->kind == AfxGdiHandle::Kind::Bitmap) {
        const QPoint windowOrg = m_windowOrg, viewportOrg = m_viewportOrg;
        // Closes the painter on the old bitmap while that bitmap is still referenced, before it is
        // marked as free for another surface.
        EndPicture();
        if (previous != nullptr)
            previous->selectedIn = nullptr;
        h->selectedIn = this;
        // The clip starts again as the whole new bitmap, so cuts made by IntersectClip on the old
        // one are gone. The origins carry over.
        BeginPicture(&h->image, QRect(QPoint(0, 0), AfxLogicalSize(h->image)));
        SetOrigins(windowOrg, viewportOrg);
    }
    // The caller may hold on to the object handed back for the replaced
    // handle; one nobody else keeps stays alive with this device.
    if (previous != nullptr && previous->owner == nullptr && !previous->stock)
        m_keptAlive.push_back(previous);
    else
        AfxGdiRelease(previous);
    return previous;
}

void CDCImpl::SetOrigins(QPoint windowOrg, QPoint viewportOrg)
{
    // m_clip is left alone: it is fixed on the device, so the same area stays drawable while its
    // logical coordinates shift.
    m_windowOrg = windowOrg;
    m_viewportOrg = viewportOrg;
    ApplyPainterState();
}

int CDCImpl::GetClipBox(RECT* rc) const
{
    // Taking off the offset gives the caller's coordinates: a clip 100 wide at 0 with window
    // origin x 10 is reported as 10 to 110.
    const QRect box = LogicalClip().translated(-Offset());
    if (m_clip.isEmpty()) {
        *rc = RECT{0, 0, 0, 0};
        return NULLREGION;
    }
    *rc = RECT{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    return SIMPLEREGION;
}

int CDCImpl::IntersectClip(const QRect& logical)
{
    // The box is converted with the origins of this moment, and the clip can only shrink. Growing
    // it again takes ResetClip.
    m_clip &= ToDevice(logical);
    if (m_image != nullptr)
        m_target.clip = m_clip;
    ApplyPainterState();
    return m_clip.isEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDCImpl::ResetClip()
{
    m_clip = m_ownClip;
    if (m_image != nullptr)
        m_target.clip = m_clip;
    ApplyPainterState();
    return m_clip.isEmpty() ? NULLREGION : SIMPLEREGION;
}

namespace {

// A null pointer means that part is not drawn at all, which a colour value alone could not say.
struct ShapeColours {
    QRgb pen = 0, brush = 0;
    const QRgb* penPtr = nullptr;
    const QRgb* brushPtr = nullptr;
    int penWidth = 1;
};

ShapeColours ColoursOf(HGDIOBJ pen, HGDIOBJ brush)
{
    ShapeColours c;
    if (pen != nullptr && pen->pen.lopnStyle != PS_NULL) {
        c.pen = AfxPixelOf(pen->pen.lopnColor);
        c.penPtr = &c.pen;
        // A pen of width 0 draws one pixel wide, like a pen of width 1.
        c.penWidth = std::max<LONG>(pen->pen.lopnWidth.x, 1);
    }
    if (brush != nullptr && brush->brush.lbStyle != BS_NULL) {
        c.brush = AfxPixelOf(brush->brush.lbColor);
        c.brushPtr = &c.brush;
    }
    return c;
}

// Angle in degrees, counter-clockwise on the screen, of a point seen from a centre.
double ScreenDegrees(const QPointF& centre, const QPointF& p)
{
    // Screen y runs downwards, so it is subtracted the other way round: from centre (10, 10) the
    // point (10, 4) gives atan2(6, 0), which is 90 degrees. Results run from -180 to 180.
    return std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180.0 / std::numbers::pi;
}

} // namespace

// Sets the painter's pen and brush from the selected objects. It uses m_painter without a test, so
// callers check it first.
void CDCImpl::PreparePainterShape()
{
    ShapeColours c = ColoursOf(m_pen, m_brush);
    if (c.penPtr != nullptr) {
        QPen pen{QColor::fromRgb(c.pen)};
        pen.setWidth(c.penWidth);
        // The flat cap keeps a wide line from growing past its ends, and the miter join keeps a
        // rectangle's corners square.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        m_painter->setPen(pen);
    } else {
        m_painter->setPen(Qt::NoPen);
    }
    m_painter->setBrush(c.brushPtr != nullptr ? QBrush(QColor::fromRgb(c.brush)) : QBrush(Qt::NoBrush));
}

void CDCImpl::LineTo(QPoint to)
{
    m_stampMemo.Forget();
    const QPoint from = m_position;
    // The position moves before the pen is looked at, so a line in a null pen still ends at its
    // end point.
    m_position = to;
    if (m_pen == nullptr || m_pen->pen.lopnStyle == PS_NULL)
        return;
    if (Pixels() && m_ratio == 1.0) {
        AfxLinePixels(m_target, from + Offset(), to + Offset(), m_pen->pen.lopnWidth.x,
                      AfxPixelOf(m_pen->pen.lopnColor));
    } else if (Pixels()) {
        // The device line's blocks start where the logical line's do, so a
        // 1-pixel pen covers its logical pixels' ratio x ratio devices ones.
        const int width = std::max<LONG>(m_pen->pen.lopnWidth.x, 1);
        const int deviceWidth = AfxDeviceWidth(width, m_ratio);
        // At a ratio of 2, a 1-pixel pen is 2 device pixels wide and the shift is 2/2 - 0 = 1.
        // Logical x 3 becomes 6 + 1 = 7, and its block starts at 7 - 2/2 = 6, covering columns 6
        // and 7.
        const int shift = deviceWidth / 2 - AfxDeviceEdge(width / 2, m_ratio);
        const QPoint s(shift, shift);
        AfxLinePixels(m_target, DevicePoint(from) + s, DevicePoint(to) + s, deviceWidth,
                      AfxPixelOf(m_pen->pen.lopnColor));
    } else if (m_painter != nullptr) {
        PreparePainterShape();
        m_painter->drawLine(from, to);
    }
}

// Takes a box already in device pixels, the same one the shape was built from; only the pen's
// width is still scaled here.
void CDCImpl::DrawShape(const QRect& device, const AfxShape& shape)
{
    const ShapeColours c = ColoursOf(m_pen, m_brush);
    AfxShapePixels(m_target, device, shape, AfxDeviceWidth(c.penWidth, m_ratio), c.penPtr, c.brushPtr);
}

void CDCImpl::Rectangle(const QRect& logical)
{
    m_stampMemo.Forget();
    if (Pixels()) {
        const ShapeColours c = ColoursOf(m_pen, m_brush);
        AfxRectanglePixels(m_target, ToDevice(logical), AfxDeviceWidth(c.penWidth, m_ratio), c.penPtr, c.brushPtr);
    } else if (m_painter != nullptr) {
        PreparePainterShape();
        // Qt's outline in a one-pixel pen reaches one pixel past the size given. A box 10 wide is
        // therefore passed as 9, and the outline lands on columns 0 to 9.
        m_painter->drawRect(logical.adjusted(0, 0, -1, -1));
    }
}

void CDCImpl::Ellipse(const QRect& logical)
{
    m_stampMemo.Forget();
    if (Pixels()) {
        const QRect device = ToDevice(logical);
        // The ellipse is worked out in device pixels rather than enlarged from logical ones, so
        // its edge is finer at higher ratios.
        DrawShape(device, AfxEllipseShape(device));
    } else if (m_painter != nullptr) {
        PreparePainterShape();
        m_painter->drawEllipse(logical.adjusted(0, 0, -1, -1));
    }
}

void CDCImpl::Pie(const QRect& logical, QPoint start, QPoint end)
{
    m_stampMemo.Forget();
    if (Pixels()) {
        const QRect device = ToDevice(logical);
        DrawShape(device, AfxPieShape(device, DevicePoint(start), DevicePoint(end)));
    } else if (m_painter != nullptr) {
        const QPointF centre = QRectF(logical).center();
        const double from = ScreenDegrees(centre, start), to = ScreenDegrees(centre, end);
        double sweep = to - from;
        // Keeps the sweep counter-clockwise: from 90 to -90 degrees the difference is -180, which
        // becomes 180. Two equal angles give 360, the whole ellipse.
        if (sweep <= 0)
            sweep += 360.0;
        PreparePainterShape();
        // drawPie counts in sixteenths of a degree and, like ScreenDegrees, counter-clockwise.
        m_painter->drawPie(logical.adjusted(0, 0, -1, -1), static_cast<int>(std::lround(from * 16)),
                           static_cast<int>(std::lround(sweep * 16)));
    }
}

void CDCImpl::FillSolid(const QRect& logical, COLORREF colour)
{
    m_stampMemo.Forget();
    if (Pixels())
        AfxFillPixels(m_target, ToDevice(logical), AfxPixelOf(colour));
    else if (m_painter != nullptr)
        m_painter->fillRect(logical, QColor::fromRgb(AfxPixelOf(colour)));
}

void CDCImpl::FillWithBrush(const QRect& logical, HGDIOBJ brush)
{
    // A hollow brush or a handle of another kind fills nothing.
    if (brush != nullptr && brush->kind == AfxGdiHandle::Kind::Brush && brush->brush.lbStyle != BS_NULL)
        FillSolid(logical, brush->brush.lbColor);
}

COLORREF CDCImpl::GetPixel(QPoint p) const
{
    const QPoint d = DevicePoint(p);
    // A borrowed painter can't be read back, so it answers CLR_INVALID. The clip lies within the
    // picture, so this test also keeps the row and column below in range.
    if (!Pixels() || !m_target.clip.contains(d))
        return CLR_INVALID;
    return AfxColourOf(m_target.Row(d.y())[d.x()]);
}

COLORREF CDCImpl::SetPixel(QPoint p, COLORREF colour)
{
    m_stampMemo.Forget();
    const QPoint d = DevicePoint(p);
    if (!Pixels() || !m_target.clip.contains(d))
        return CLR_INVALID;
    // One logical pixel is a block of device pixels, 2 x 2 at a ratio of 2, while GetPixel reads
    // just the device pixel DevicePoint names.
    AfxFillPixels(m_target, ToDevice(QRect(p, QSize(1, 1))), AfxPixelOf(colour));
    // Drops the top byte, which marks palette-relative colours: 0x02FF0000 is returned as
    // 0x00FF0000.
    return colour & 0x00FFFFFFu;
}

const QPaintDevice* CDCImpl::MetricsDevice() const
{
    // The picture itself serves for measuring, so extents can be taken before any text painter has
    // been opened.
    if (m_image != nullptr)
        return m_image;
    return m_painter != nullptr ? m_painter->device() : nullptr;
}

const CDCImpl::FontMeasures& CDCImpl::Measures() const
{
    // Measured once and kept until another font is selected or a new picture begins, as both
    // change the result.
    if (!m_metrics) {
        const QPaintDevice* device = MetricsDevice();
        const QFontMetrics fm =
            device != nullptr ? QFontMetrics(m_font->QtFont(), device) : QFontMetrics(m_font->QtFont());
        m_metrics.emplace(FontMeasures{fm, fm.ascent(), fm.height()});
    }
    return *m_metrics;
}

const QFontMetrics& CDCImpl::Metrics() const
{
    return Measures().metrics;
}

AfxTextCache& CDCImpl::Texts() const
{
    if (!m_texts)
        m_texts = AfxTextCache::For(m_font->QtFont(), MetricsDevice());
    return *m_texts;
}

UINT CDCImpl::TextMeasure() const
{
    // The added 1 keeps 0 free for a surface without a device.
    return Texts().Id() + 1;
}

int CDCImpl::Advance(const QString& text) const
{
    return Texts().Width(Metrics(), text);
}

const AfxShapedText* CDCImpl::ShapedRun(const QString& text)
{
    // Printers and previews keep their own drawText; turned text is drawn
    // once a paint.
    if (!m_ownPainter || m_font->font.lfEscapement % 3600 != 0)
        return nullptr;
    return Texts().Shaped(m_painter->font(), m_image, text);
}

QSize CDCImpl::TextExtent(const QString& text) const
{
    return QSize(Advance(text), LineHeight());
}

namespace {

// Underlines the characters at the given positions of a run drawn with its
// baseline at y.
void UnderlineMarks(QPainter* painter, const QFontMetrics& fm, QPoint origin, const QString& text,
                    const std::vector<int>& marks, const QColor& colour)
{
    if (marks.empty())
        return;
    const int thickness = std::max(1, fm.lineWidth());
    // The underline sits below the baseline, at least one pixel down, and is centred on its
    // position by half its thickness.
    const int y = origin.y() + fm.ascent() + std::max(1, fm.underlinePos()) - thickness / 2;
    for (int k : marks) {
        if (k < 0 || k >= text.size())
            continue;
        // The advance of the text in front of the marked character gives the underline's left end.
        const int x = origin.x() + fm.horizontalAdvance(text.left(k));
        painter->fillRect(QRect(x, y, fm.horizontalAdvance(text.at(k)), thickness), colour);
    }
}

} // namespace

void CDCImpl::DrawRun(QPoint p, const QString& text)
{
    if (TextPainter() != nullptr)
        DrawRunMarked(p, text, {}, -1, ShapedRun(text), m_clip);
}

bool CDCImpl::Stamps(const AfxShapedText* shaped, const std::vector<int>& marks) const
{
    // Marked text is excluded because its underlines are drawn with the painter.
    return shaped != nullptr && shaped->stamped && marks.empty() && Pixels();
}

void CDCImpl::DrawRunMarked(QPoint p, const QString& text, const std::vector<int>& marks, int width,
                            const AfxShapedText* shaped, const QRect& deviceClip)
{
    if (TextPainter() == nullptr)
        return;
    if (Stamps(shaped, marks)) {
        // Straight into the picture, the box's cut as the clip.
        const QRect clip = deviceClip & m_clip;
        // Stamps are placed by their baseline, so the ascent is added to the top-left corner
        // before the point is turned into device pixels.
        const QPoint origin = DevicePoint(QPoint(p.x(), p.y() + Ascent()));
        // Only transparent text on a memory surface goes through the memo. An opaque background
        // changes pixels the memo knows nothing of, so that path forgets it first.
        if (m_kind == Kind::Memory && m_bkMode != OPAQUE) {
            m_stampMemo.Stamp(m_target, origin, shaped->stamps, AfxPixelOf(m_textColour), clip);
            return;
        }
        m_stampMemo.Forget();
        if (m_bkMode == OPAQUE)
            AfxFillPixels(m_target, ToDevice(QRect(p, QSize(width >= 0 ? width : Advance(text), LineHeight()))) & clip,
                          AfxPixelOf(m_bkColour));
        AfxStampGlyphs(m_target, origin, shaped->stamps, AfxPixelOf(m_textColour), clip);
        return;
    }
    m_stampMemo.Forget();
    const QColor colour = QColor::fromRgb(AfxPixelOf(m_textColour));
    const LONG escapement = m_font->font.lfEscapement % 3600;
    QPoint origin = p;
    if (escapement != 0) {
        m_painter->save();
        m_painter->translate(p);
        // Escapement turns counter-clockwise in tenths of a degree and QPainter turns clockwise,
        // hence the minus: 900 becomes -90. The painter has been moved to p, so the text now
        // starts at (0, 0).
        m_painter->rotate(-escapement / 10.0);
        origin = QPoint(0, 0);
    }
    if (m_bkMode == OPAQUE)
        m_painter->fillRect(QRect(origin, QSize(width >= 0 ? width : Advance(text), LineHeight())),
                            QColor::fromRgb(AfxPixelOf(m_bkColour)));
    // Text is drawn in the pen's colour alone: a pen of that colour already
    // set is kept, which spares a new pen for each of a column's names.
    const QPen& pen = m_painter->pen();
    if (pen.style() == Qt::NoPen || pen.color() != colour || pen.brush().style() != Qt::SolidPattern)
        m_painter->setPen(colour);
    const QPoint baseline(origin.x(), origin.y() + Ascent());
    // A stamped text keeps no runs (it is drawn here only for its marks).
    if (shaped != nullptr && !shaped->stamped)
        AfxTextCache::Draw(m_painter, baseline, *shaped);
    else
        m_painter->drawText(baseline, text);
    UnderlineMarks(m_painter, Metrics(), origin, text, marks, colour);
    if (escapement != 0)
        m_painter->restore();
}

void CDCImpl::TextOut(QPoint p, const QString& text)
{
    DrawRun(p, text);
}

namespace {

struct PrefixedText {
    QString shown;
    std::vector<int> marks; // positions in shown of the characters to underline
};

// "&x" marks x, "&&" is one "&", a lone "&" at the end is dropped.
PrefixedText ParsePrefixes(const QString& text)
{
    PrefixedText out;
    // "S&ave && E&xit" comes out as "Save & Exit" with marks 1 and 8.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            out.shown += text.at(i);
            continue;
        }
        if (i + 1 >= text.size())
            break;
        if (text.at(i + 1) == QLatin1Char('&')) {
            out.shown += QLatin1Char('&');
            ++i;
            continue;
        }
        // The marked character isn't appended yet; the next round adds it at exactly this
        // position.
        out.marks.push_back(static_cast<int>(out.shown.size()));
    }
    return out;
}

} // namespace

int CDCImpl::DrawText(const QString& text, RECT* rc, UINT format)
{
    // The lines point into the text or into the copies made of it, without
    // copies of their own: a name is drawn with no string copied.
    const PrefixedText parsed = (format & DT_NOPREFIX) ? PrefixedText{} : ParsePrefixes(text);
    const QString& shown = (format & DT_NOPREFIX) ? text : parsed.shown;
    QStringList split;
    QVarLengthArray<const QString*, 1> lines;
    if (format & DT_SINGLELINE) {
        lines.append(&shown);
    } else {
        // Carriage returns go first, so "\r\n" breaks a line once. An empty text still gives one
        // empty line and so one line's height. The lines point into split, which must stay
        // unchanged until they are drawn.
        split = QString(shown).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        for (const QString& line : split)
            lines.append(&line);
    }
    const int lineHeight = LineHeight();
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    // Only measures: right and bottom are set to fit the widest line and the full height, and
    // nothing is drawn.
    if (format & DT_CALCRECT) {
        int width = 0;
        for (const QString* line : lines)
            width = std::max(width, Advance(*line));
        rc->right = rc->left + width;
        rc->bottom = rc->top + totalHeight;
        return totalHeight;
    }
    int y = rc->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = (rc->top + rc->bottom - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rc->bottom - lineHeight;
    }
    const bool clip = (format & DT_NOCLIP) == 0;
    // This QRect constructor includes both corners, so 1 is taken off the excluded right and
    // bottom edges.
    const QRect box(QPoint(rc->left, rc->top), QPoint(rc->right - 1, rc->bottom - 1));
    // Text clipped to a box outside the clip draws nothing: skip the
    // shaping and the painter's state changes.
    if (clip && (ToDevice(box) & m_clip).isEmpty())
        return y + totalHeight - rc->top;
    if (TextPainter() == nullptr)
        return totalHeight;
    struct Line {
        const QString* text;
        QPoint at;
        int width;
        std::vector<int> marks;
        const AfxShapedText* shaped;
    };
    QVarLengthArray<Line, 1> placed;
    // Left-aligned lines are measured only for an opaque background.
    const bool aligned = (format & (DT_CENTER | DT_RIGHT)) != 0;
    int lineStart = 0;
    for (const QString* pLine : lines) {
        const QString& line = *pLine;
        // A width of -1 tells DrawRunMarked to measure the line itself, which it does only when it
        // has a background to fill.
        const int width = aligned ? Advance(line) : -1;
        int x = rc->left;
        if (format & DT_CENTER)
            x = (rc->left + rc->right - width) / 2;
        else if (format & DT_RIGHT)
            x = rc->right - width;
        std::vector<int> marks;
        // Marks count from the start of the whole text and are moved to the line's own start. In
        // "ab\nc&d" the mark is 4 and the second line starts at 3, so it becomes 1.
        for (int k : parsed.marks)
            if (k >= lineStart && k < lineStart + line.size())
                marks.push_back(k - lineStart);
        placed.append({pLine, QPoint(x, y), width, std::move(marks), nullptr});
        // The extra 1 stands for the line break that split took out.
        lineStart += static_cast<int>(line.size()) + 1;
        y += lineHeight;
    }
    // The painter's clip is always the surface's box (see ApplyPainterState):
    // narrowed for the text only where the box cuts it, and put back
    // without saving the painter's state. Stamped lines take the cut as
    // their own clip and leave the painter alone.
    const QRect surfaceClip = LogicalClip().translated(-Offset());
    const auto cut = [&](const Line& line) {
        // The ink box covers only the glyphs. A background or an underline may reach further, and
        // unshaped text has no ink box, so these cases are treated as cut.
        if (m_bkMode == OPAQUE || !line.marks.empty() || line.shaped == nullptr)
            return true;
        // Ink outside the surface's clip is cut away anyway, so only the visible part has to fit
        // in the box.
        const QRect ink = line.shaped->ink.translated(line.at.x(), line.at.y() + Ascent()) & surfaceClip;
        return !ink.isEmpty() && !box.contains(ink);
    };
    bool narrowed = false;
    bool painted = false; // a line goes through the painter
    for (Line& line : placed) {
        line.shaped = ShapedRun(*line.text);
        narrowed = narrowed || (clip && cut(line));
        painted = painted || !Stamps(line.shaped, line.marks);
    }
    const QRect deviceClip = narrowed ? ToDevice(box) & m_clip : m_clip;
    if (narrowed && painted)
        m_painter->setClipRect(box & surfaceClip);
    // A shaped text stays valid only up to the next one: the lines of a
    // longer text are looked up again.
    for (const Line& line : placed)
        DrawRunMarked(line.at, *line.text, line.marks, line.width,
                      placed.size() == 1 ? line.shaped : ShapedRun(*line.text), deviceClip);
    if (narrowed && painted)
        m_painter->setClipRect(surfaceClip);
    // Measured from the top of the box, so it includes the gap above a centred line: starting at 3
    // with a height of 13 gives 16.
    return y - rc->top;
}

BOOL CDCImpl::BitBlt(const QRect& logical, CDCImpl* source, QPoint sourceOrigin, DWORD rop)
{
    m_stampMemo.Forget();
    const QRect dest = ToDevice(logical);
    if (rop == BLACKNESS || rop == WHITENESS) {
        FillSolid(logical, rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255));
        // The screen is updated only when part of the block lies inside the clip.
        if (m_kind == Kind::Window && Pixels() && !(dest & m_clip).isEmpty())
            AfxPresentWindowRect(m_pWnd, AfxLogicalRect(dest & m_clip, m_ratio));
        return TRUE;
    }
    if (rop != SRCCOPY || source == nullptr || !source->Pixels())
        return FALSE;
    const QRect sourceRect = AfxDeviceRect(QRect(sourceOrigin + source->Offset(), logical.size()), source->m_ratio);
    if (Pixels() && source->m_ratio != m_ratio)
        return ResampleFrom(dest, source, sourceOrigin);
    if (!Pixels()) {
        if (m_painter != nullptr)
            m_painter->drawImage(logical, *source->m_image, sourceRect);
        return m_painter != nullptr;
    }
    const QPoint delta = sourceRect.topLeft() - dest.topLeft();
    // The block is cut by this surface's clip, moved onto the source and cut by its picture, so
    // both ends stay in range. For 100 columns from source x 50 in a picture 120 wide, 70 are
    // copied. The source's own clip plays no part.
    const QRect from = (dest & m_clip).translated(delta) & source->PictureRect();
    const QRect to = from.translated(-delta);
    if (to.isEmpty())
        return TRUE;
    const size_t rowBytes = static_cast<size_t>(to.width()) * sizeof(QRgb);
    // Overlapping copies within one picture go bottom-up when moving down.
    const bool upward = source->m_target.bits == m_target.bits && to.top() > from.top();
    for (int i = 0; i < to.height(); ++i) {
        const int row = upward ? to.height() - 1 - i : i;
        std::memmove(m_target.Row(to.top() + row) + to.left(), source->m_target.Row(from.top() + row) + from.left(),
                     rowBytes);
    }
    if (m_kind == Kind::Window)
        AfxPresentWindowRect(m_pWnd, AfxLogicalRect(to, m_ratio));
    return TRUE;
}

// A copy between pictures of two ratios: each device pixel of dest takes
// the source's device pixel under its centre.
BOOL CDCImpl::ResampleFrom(const QRect& dest, CDCImpl* source, QPoint sourceOrigin)
{
    const QRect to = dest & m_clip;
    if (to.isEmpty())
        return TRUE;
    const QRect picture = source->PictureRect();
    const QPoint sourceStart = source->DevicePoint(sourceOrigin);
    const double scale = source->m_ratio / m_ratio;
    for (int y = to.top(); y <= to.bottom(); ++y) {
        // Counted from the full block's top, not the clipped one, so clipping doesn't shift the
        // picture. From ratio 1 to 2 the scale is 0.5: rows 0 and 1 give 0.25 and 0.75, both
        // source row 0, and row 2 gives 1.25, source row 1.
        const int sy = sourceStart.y() + static_cast<int>(std::floor((y - dest.top() + 0.5) * scale));
        QRgb* row = m_target.Row(y);
        for (int x = to.left(); x <= to.right(); ++x) {
            const int sx = sourceStart.x() + static_cast<int>(std::floor((x - dest.left() + 0.5) * scale));
            // Pixels that fall outside the source's picture keep what they had.
            if (picture.contains(sx, sy))
                row[x] = source->m_target.Row(sy)[sx];
        }
    }
    if (m_kind == Kind::Window)
        AfxPresentWindowRect(m_pWnd, AfxLogicalRect(to, m_ratio));
    return TRUE;
}
