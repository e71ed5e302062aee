#include "platform/surface/private/TextCache.h"

#include "platform/surface/private/DeviceScale.h"
#include "platform/surface/private/TextStore.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

// Fonts kept at once.
constexpr std::size_t kFonts = 32;

struct FontTable {
    QString font; // TableKeyOf(): every attribute that selects the font
    int dpiX = 0, dpiY = 0;
    qreal pixelRatio = 1;
    std::shared_ptr<AfxTextCache> table;
};

// A start within a device pixel as one number: 64ths across, then down.
quint16 StartOf(QPoint start)
{
    return static_cast<quint16>(start.x() | (start.y() << 6));
}

bool g_forgetOnExit = false;

std::vector<FontTable>& Tables();

void ForgetTexts()
{
    AfxTextStore::Shared().Clear();
    for (FontTable& table : Tables())
        table.table->ForgetFonts();
    g_forgetOnExit = false;
}

// The shaped texts hold the toolkit's fonts: they go with the application
// object (each one, when a process makes several), before the toolkit's
// font machinery does.
AfxTextStore& Store()
{
    if (!g_forgetOnExit && QCoreApplication::instance() != nullptr) {
        qAddPostRoutine(ForgetTexts);
        g_forgetOnExit = true;
    }
    return AfxTextStore::Shared();
}

// Most recently asked for last.
std::vector<FontTable>& Tables()
{
    static std::vector<FontTable> tables;
    return tables;
}

quint32 g_nextTable = 0;

// Characters QPainter's one-line drawText treats otherwise than a text
// layout does: controls, line and paragraph separators.
bool PlainLine(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

// A text drawn once, white on black, into a picture of the surfaces' own
// format and resolution, larger than its outlines' box (hinting and
// antialiasing reach beyond that box, and slanted faces made from upright
// ones lean beyond it by up to half its height). draw(painter, baseline)
// draws the text; `area` is the logical box the picture covers, relative
// to the text's baseline.
template <class Draw>
QImage DrawnWhiteOnBlack(const QRect& outlines, qreal pixelRatio, QRect& area, Draw&& draw)
{
    const int margin = 2 + outlines.height() / 2;
    area = outlines.adjusted(-margin, -margin, margin + 1, margin + 1);
    QImage picture((QSizeF(area.size()) * pixelRatio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(0xFF000000u);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(Qt::white);
        draw(painter, QPointF(-area.left(), -area.top()));
    }
    return picture;
}

// The device pixels of a picture that are not black.
QRect TouchedPixels(const QImage& picture)
{
    QRect touched;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((row[x] & 0x00FFFFFFu) != 0)
                touched |= QRect(x, y, 1, 1);
    }
    return touched;
}

// The pixels a shaped text touches, relative to the start of its baseline,
// in the units it is drawn in. A text drawn at whole-unit origins touches
// the same pixels wherever it is drawn.
QRect InkOf(const AfxShapedText& shaped, const QRect& outlines, qreal pixelRatio)
{
    if (outlines.isEmpty())
        return QRect();
    QRect area;
    const QImage picture = DrawnWhiteOnBlack(outlines, pixelRatio, area, [&](QPainter& painter, QPointF baseline) {
        AfxTextCache::Draw(&painter, baseline, shaped);
    });
    const QRect ink = TouchedPixels(picture);
    if (ink.isEmpty())
        return QRect();
    const QRectF units(QPointF(ink.topLeft()) / pixelRatio, QSizeF(ink.size()) / pixelRatio);
    return units.toAlignedRect().translated(area.topLeft());
}

// The text laid out on one line as its glyph runs, positions relative to
// the start of its baseline; bounds grows by the box of their outlines.
AfxShapedText LayOut(const QFont& font, const QPaintDevice* device, const QString& text, QRectF& bounds)
{
    QTextLayout layout(text, font, const_cast<QPaintDevice*>(device));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(QGuiApplication::layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal ascent = line.isValid() ? line.ascent() : 0;
    AfxShapedText shaped;
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p.ry() -= ascent;
        run.setPositions(positions);
        // The layout gives the line's box; the glyphs' own box can reach
        // beyond it.
        bounds |= run.boundingRect().translated(0, -ascent);
        run.setBoundingRect(QRectF());
        bounds |= run.boundingRect();
        shaped.runs.push_back(std::move(run));
    }
    return shaped;
}

// Glyphs larger than this (device pixels) the raster engine fills as
// outlines rather than blending them one by one.
constexpr qreal kLargestStampedPixels = 56;

// A glyph's device position on the raster engine's grid of 64ths of a
// pixel: its whole device pixel and its sub-pixel part.
struct GridPosition {
    int x, y;   // the whole device pixel
    int fx, fy; // 0 to 63
};

GridPosition GridOf(QPointF logical, qreal pixelRatio, QPoint start)
{
    const qint64 qx = qRound64(logical.x() * pixelRatio * 64) + start.x();
    const qint64 qy = qRound64(logical.y() * pixelRatio * 64) + start.y();
    return {static_cast<int>(qx >> 6), static_cast<int>(qy >> 6), static_cast<int>(qx & 63), static_cast<int>(qy & 63)};
}

// Every attribute of a font that changes its glyphs or where they stand:
// QFont::key() names most, but leaves out the hinting (which changes both),
// the kerning, the overline and the fallback families after the first.
QString TableKeyOf(const QFont& font)
{
    return font.key() + QLatin1Char('|') + QString::number(static_cast<int>(font.hintingPreference())) +
           QLatin1Char('|') + QString::number(static_cast<int>(font.kerning())) + QLatin1Char('|') +
           QString::number(static_cast<int>(font.overline())) + QLatin1Char('|') +
           font.families().join(QLatin1Char(','));
}

// A font with glyphs in colour of their own (colour layers, colour bitmaps,
// pictures): such a glyph ignores the pen, so its picture is no coverage,
// even where its colours happen to be greys.
bool HasColourGlyphs(const QRawFont& font)
{
    for (const char* table : {"COLR", "CBLC", "sbix", "SVG "})
        if (!font.fontTable(table).isEmpty())
            return true;
    return false;
}

// Drawn both ways before a font's glyphs are stamped: glyphs that overlap,
// round ones, descenders, marks.
constexpr char16_t kProbe[] = u"fiffy AVAWAV Wolf jg\u00C5\u00E9 Tj";

} // namespace

struct AfxTextCache::Glyphs {
    enum class Stamping { Unknown, Yes, No };
    Stamping stamping = Stamping::Unknown;
    std::vector<QRawFont> fonts; // the fonts the masks were drawn in
    std::vector<bool> colour;    // whether each of them has colour glyphs
    // Every mask drawn, by its number, and the number of each glyph at
    // each sub-pixel position: kept texts name their masks by number.
    std::vector<std::unique_ptr<AfxGlyphMask>> masks;
    std::unordered_map<quint64, quint32> numbers;

    // The font's place in `fonts`, added when missing.
    std::size_t IndexOf(const QRawFont& font);
    bool IsColour(const QRawFont& font) { return colour[IndexOf(font)]; }

    // The mask of a glyph of run at a sub-pixel position, drawn once, and
    // its number; null when its coverage is not one grey level per pixel
    // (the engine blends it otherwise).
    const AfxGlyphMask* MaskOf(const QGlyphRun& run, quint32 glyph, int fx, int fy, qreal pixelRatio, quint32& number);
};

std::size_t AfxTextCache::Glyphs::IndexOf(const QRawFont& font)
{
    const auto known = std::find(fonts.begin(), fonts.end(), font);
    if (known != fonts.end())
        return static_cast<std::size_t>(known - fonts.begin());
    fonts.push_back(font);
    colour.push_back(HasColourGlyphs(font));
    return fonts.size() - 1;
}

const AfxGlyphMask* AfxTextCache::Glyphs::MaskOf(const QGlyphRun& run, quint32 glyph, int fx, int fy, qreal pixelRatio,
                                                 quint32& number)
{
    const QRawFont font = run.rawFont();
    const auto fontIndex = static_cast<quint64>(IndexOf(font));
    const quint64 key =
        (fontIndex << 44) | (quint64{glyph} << 12) | (static_cast<quint64>(fx) << 6) | static_cast<quint64>(fy);
    const auto [known, added] = numbers.try_emplace(key, static_cast<quint32>(masks.size()));
    number = known->second;
    if (!added) {
        const AfxGlyphMask* mask = masks[number].get();
        return mask->coverage.empty() && !mask->box.isEmpty() ? nullptr : mask;
    }
    masks.push_back(std::make_unique<AfxGlyphMask>());
    AfxGlyphMask* slot = masks.back().get();

    // Drawn alone at a whole logical point plus its sub-pixel part.
    QRect area;
    const QImage picture = DrawnWhiteOnBlack(
        font.boundingRect(glyph).toAlignedRect(), pixelRatio, area, [&](QPainter& painter, QPointF baseline) {
            QGlyphRun alone = run;
            alone.setGlyphIndexes({glyph});
            alone.setPositions({QPointF(fx / 64.0 / pixelRatio, fy / 64.0 / pixelRatio)});
            painter.drawGlyphRun(baseline, alone);
        });
    const QRect box = TouchedPixels(picture);
    // Relative to the device pixel the glyph stands on.
    const QPoint origin = (QPointF(-area.left(), -area.top()) * pixelRatio).toPoint();
    slot->box = box.translated(-origin);
    slot->stride = (box.width() + 7) & ~7;
    slot->coverage.assign(static_cast<std::size_t>(slot->stride) * static_cast<std::size_t>(box.height()), 0);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* cover = slot->coverage.data() + static_cast<std::size_t>(y - box.top()) * slot->stride;
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = row[x];
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) {
                slot->coverage.clear(); // with its box kept: not stampable
                return nullptr;
            }
            cover[x - box.left()] = static_cast<uchar>(qRed(c));
        }
    }
    return slot;
}

bool AfxPlainTextOnly()
{
    static const bool plain = [] {
        const char* value = std::getenv("SKYLARK_PLAIN_TEXT");
        return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
    }();
    return plain;
}

AfxTextCache::AfxTextCache(quint32 id) : m_id(id), m_glyphs(std::make_unique<Glyphs>()) {}

AfxTextCache::~AfxTextCache() = default;

void AfxTextCache::ForgetFonts()
{
    m_glyphs = std::make_unique<Glyphs>();
    ++m_glyphEpoch;
    m_shown = AfxShapedText();
}

// Turns the runs into stamps, for a text starting `start` 64ths of a device
// pixel past a whole one; false (the runs kept) when a glyph is too large
// to be blended glyph by glyph, is drawn in colours of its own, or does not
// blend as one grey level.
bool AfxTextCache::StampRuns(AfxShapedText& shaped, qreal pixelRatio, QPoint start)
{
    std::vector<AfxGlyphStamp> stamps;
    m_numbers.clear();
    for (const QGlyphRun& run : shaped.runs) {
        if (run.rawFont().pixelSize() * pixelRatio > kLargestStampedPixels || m_glyphs->IsColour(run.rawFont()))
            return false;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const GridPosition at = GridOf(positions[i], pixelRatio, start);
            quint32 number = 0;
            const AfxGlyphMask* mask = m_glyphs->MaskOf(run, glyphs[i], at.fx, at.fy, pixelRatio, number);
            if (mask == nullptr)
                return false;
            if (!mask->box.isEmpty()) {
                stamps.push_back({mask, QPoint(at.x, at.y) + mask->box.topLeft()});
                m_numbers.push_back(number);
            }
        }
    }
    shaped.stamps = std::move(stamps);
    shaped.stamps.shrink_to_fit();
    shaped.stamped = true;
    shaped.runs.clear();
    return true;
}

// Stamping is for whole device ratios (glyphs then stand on the same
// sub-pixel grid wherever a whole-pixel text origin puts them) and for
// fonts whose probe text stamps to exactly the pixels the raster engine
// draws, in one colour over a background of another.
bool AfxTextCache::MayStamp(const QFont& font, const QPaintDevice* device)
{
    using Stamping = Glyphs::Stamping;
    if (m_glyphs->stamping != Stamping::Unknown)
        return m_glyphs->stamping == Stamping::Yes;
    m_glyphs->stamping = Stamping::No;
    const qreal pixelRatio = device != nullptr ? device->devicePixelRatioF() : 1;
    if (device == nullptr || pixelRatio != std::floor(pixelRatio) || pixelRatio < 1)
        return false;
    QRectF bounds;
    AfxShapedText probe = LayOut(font, device, QString::fromUtf16(kProbe), bounds);
    const QPoint baseline(8 - static_cast<int>(std::floor(bounds.left())),
                          8 - static_cast<int>(std::floor(bounds.top())));
    const QSize size = (QSizeF(bounds.width() + 16, bounds.height() + 16) * pixelRatio).toSize();
    QImage drawn(size, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(pixelRatio);
    drawn.fill(qRgb(40, 90, 200));
    QImage stamped = drawn.copy();
    const QRgb colour = qRgb(230, 200, 20);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(QColor::fromRgb(colour));
        Draw(&painter, baseline, probe);
    }
    if (!StampRuns(probe, pixelRatio, QPoint()))
        return false;
    const AfxPixelTarget target{stamped.bits(), stamped.bytesPerLine(), stamped.rect()};
    AfxStampGlyphs(target, (QPointF(baseline) * pixelRatio).toPoint(), probe.stamps, colour, stamped.rect());
    if (drawn != stamped)
        return false;
    m_glyphs->stamping = Stamping::Yes;
    return true;
}

AfxShapedText AfxTextCache::Shape(const QFont& font, const QPaintDevice* device, const QString& text, QPoint start)
{
    QRectF bounds;
    AfxShapedText shaped = LayOut(font, device, text, bounds);
    const qreal pixelRatio = device != nullptr ? device->devicePixelRatioF() : 1;
    if (MayStamp(font, device) && StampRuns(shaped, pixelRatio, start)) {
        // The pixels the stamps touch, in the units drawn in.
        QRect ink;
        for (const AfxGlyphStamp& stamp : shaped.stamps)
            ink |= QRect(stamp.at, stamp.mask->box.size());
        shaped.ink = AfxLogicalRect(ink, pixelRatio);
        return shaped;
    }
    shaped.ink = InkOf(shaped, bounds.toAlignedRect(), pixelRatio);
    return shaped;
}

std::shared_ptr<AfxTextCache> AfxTextCache::For(const QFont& font, const QPaintDevice* device)
{
    const QString key = TableKeyOf(font);
    const int dpiX = device != nullptr ? device->logicalDpiX() : 0;
    const int dpiY = device != nullptr ? device->logicalDpiY() : 0;
    const qreal pixelRatio = device != nullptr ? device->devicePixelRatioF() : 1;
    std::vector<FontTable>& tables = Tables();
    const auto found = std::find_if(tables.begin(), tables.end(), [&](const FontTable& t) {
        return t.dpiX == dpiX && t.dpiY == dpiY && t.pixelRatio == pixelRatio && t.font == key;
    });
    if (found != tables.end()) {
        std::rotate(found, found + 1, tables.end());
        return tables.back().table;
    }
    // A font let go leaves its texts to age out of the store: its number
    // is never given again.
    if (tables.size() >= kFonts)
        tables.erase(tables.begin());
    tables.push_back({key, dpiX, dpiY, pixelRatio, std::shared_ptr<AfxTextCache>(new AfxTextCache(g_nextTable++))});
    return tables.back().table;
}

int AfxTextCache::Width(const QFontMetrics& fm, const QString& text)
{
    AfxTextStore& store = Store();
    const AfxTextStore::Handle entry = store.EntryOf(m_id, text, 0, m_order);
    if (entry == AfxTextStore::kNotKept)
        return fm.horizontalAdvance(text);
    AfxTextStore::Entry& kept = store.At(entry);
    if (kept.width < 0)
        kept.width = fm.horizontalAdvance(text);
    return kept.width;
}

// Texts with control characters and fonts with lines are drawn by the
// painter's drawText; so is every text while the fast paths are off.
bool AfxTextCache::MayShape(const QFont& font, const QString& text)
{
    return !AfxPlainTextOnly() && PlainLine(text) && !font.underline() && !font.strikeOut() && !font.overline();
}

const AfxShapedText* AfxTextCache::Shaped(const QFont& font, const QPaintDevice* device, const QString& text,
                                          QPoint start)
{
    AfxTextStore& store = Store();
    const AfxTextStore::Handle entry = store.EntryOf(m_id, text, StartOf(start), m_order, true);
    if (entry == AfxTextStore::kNotKept) {
        // Shaped for this call only.
        if (!MayShape(font, text))
            return nullptr;
        m_shown = Shape(font, device, text, start);
        return &m_shown;
    }
    if (store.At(entry).form == AfxTextStore::Form::Unknown) {
        if (!MayShape(font, text)) {
            store.At(entry).form = AfxTextStore::Form::Plain;
            return nullptr;
        }
        Keep(store, entry, Shape(font, device, text, start));
    }
    return Shown(store, entry, device);
}

// Stamps are kept by their masks' numbers, with offsets of 16 bits; a text
// whose stamps do not fit so, and one drawn from its runs, is kept whole.
void AfxTextCache::Keep(AfxTextStore& store, AfxTextStore::Handle entry, AfxShapedText shaped)
{
    const auto fits = [](const AfxGlyphStamp& stamp) {
        return stamp.at.x() >= -0x8000 && stamp.at.x() < 0x8000 && stamp.at.y() >= -0x8000 && stamp.at.y() < 0x8000;
    };
    if (!shaped.stamped || shaped.stamps.size() > 0xFFFF ||
        !std::all_of(shaped.stamps.begin(), shaped.stamps.end(), fits)) {
        store.KeepWhole(entry, std::move(shaped));
        return;
    }
    m_kept.clear();
    for (std::size_t i = 0; i < shaped.stamps.size(); ++i)
        m_kept.push_back(
            {m_numbers[i], static_cast<qint16>(shaped.stamps[i].at.x()), static_cast<qint16>(shaped.stamps[i].at.y())});
    store.KeepStamps(entry, m_kept);
}

// A kept text as the shaped text its users read; its ink is the pixels its
// stamps touch, in the units drawn in.
const AfxShapedText* AfxTextCache::Shown(AfxTextStore& store, AfxTextStore::Handle entry, const QPaintDevice* device)
{
    const AfxTextStore::Entry& kept = store.At(entry);
    if (kept.form == AfxTextStore::Form::Whole)
        return &store.WholeOf(entry);
    if (kept.form != AfxTextStore::Form::Stamped)
        return nullptr;
    m_shown.runs.clear();
    m_shown.stamped = true;
    m_shown.stamps.clear();
    const AfxKeptStamp* stamps = store.StampsOf(entry);
    // Kept stamps have boxes that are not empty.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (quint16 i = 0; i < kept.stamps; ++i) {
        const AfxGlyphMask* mask = m_glyphs->masks[stamps[i].mask].get();
        m_shown.stamps.push_back({mask, QPoint(stamps[i].x, stamps[i].y)});
        left = std::min<int>(left, stamps[i].x);
        top = std::min<int>(top, stamps[i].y);
        right = std::max(right, stamps[i].x + mask->box.width());
        bottom = std::max(bottom, stamps[i].y + mask->box.height());
    }
    const QRect ink = kept.stamps > 0 ? QRect(left, top, right - left, bottom - top) : QRect();
    m_shown.ink = AfxLogicalRect(ink, device != nullptr ? device->devicePixelRatioF() : 1);
    return &m_shown;
}

void AfxTextCache::Draw(QPainter* painter, QPointF baseline, const AfxShapedText& shaped)
{
    for (const QGlyphRun& run : shaped.runs)
        painter->drawGlyphRun(baseline, run);
}
