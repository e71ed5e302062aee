#include "platform/surface/private/TextCache.h"

#include "platform/surface/private/DeviceScale.h"

#include <QCache>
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
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace {

// Bounds on what is kept: fonts at once, and the bytes all fonts' texts
// take together (about what 150,000 short names take, measured in one font
// and shaped in two). A paint that asks for more texts than the store holds
// finds none of them kept, as each pushes out one it asks for later.
constexpr std::size_t kFonts = 32;
constexpr qsizetype kBudgetBytes = qsizetype{96} << 20;

struct FontTable {
    QString font; // TableKeyOf(): every attribute that selects the font
    int dpiX = 0, dpiY = 0;
    qreal pixelRatio = 1;
    std::shared_ptr<AfxTextCache> table;
};

// start: where the text starts within a device pixel (see StartOf).
struct TextKey {
    quint32 table;
    QString text;
    int start;
    bool operator==(const TextKey&) const = default;
};

size_t qHash(const TextKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.table, key.text, key.start);
}

// A start within a device pixel as one number: 64ths across, then down.
int StartOf(QPoint start)
{
    return start.x() | (start.y() << 6);
}

struct TextEntry {
    int width = -1;                      // -1 until measured
    bool shapedKnown = false;            // Shaped asked for once
    std::optional<AfxShapedText> shaped; // null: drawn by QPainter's drawText
};

qsizetype CostOf(const QString& text, const TextEntry& entry)
{
    qsizetype cost = 96 + 2 * text.size();
    if (entry.shaped) {
        for (const QGlyphRun& run : entry.shaped->runs)
            cost +=
                160 + static_cast<qsizetype>(run.glyphIndexes().size()) * qsizetype{sizeof(quint32) + sizeof(QPointF)};
        cost += static_cast<qsizetype>(entry.shaped->stamps.capacity() * sizeof(AfxGlyphStamp));
    }
    return cost;
}

QCache<TextKey, TextEntry>& Texts()
{
    static QCache<TextKey, TextEntry> store(kBudgetBytes);
    return store;
}

// Counts the changes of the store that may have deleted entries, so that
// pointers to entries kept outside it know when to let go.
quint64 g_storeGeneration = 0;

bool g_forgetOnExit = false;

std::vector<FontTable>& Tables();

void ForgetTexts()
{
    Texts().clear();
    ++g_storeGeneration;
    for (FontTable& table : Tables())
        table.table->ForgetFonts();
    g_forgetOnExit = false;
}

// The shaped texts hold the toolkit's fonts: they go with the application
// object (each one, when a process makes several), before the toolkit's
// font machinery does.
QCache<TextKey, TextEntry>& Store()
{
    if (!g_forgetOnExit && QCoreApplication::instance() != nullptr) {
        qAddPostRoutine(ForgetTexts);
        g_forgetOnExit = true;
    }
    return Texts();
}

// Most recently asked for last.
std::vector<FontTable>& Tables()
{
    static std::vector<FontTable> tables;
    return tables;
}

quint32 g_nextTable = 0;

// Puts an entry into the store at its cost; null (the entry deleted) when
// it does not fit.
TextEntry* Insert(const TextKey& key, TextEntry* entry)
{
    QCache<TextKey, TextEntry>& store = Store();
    const qsizetype cost = CostOf(key.text, *entry);
    // Room made for it, or a failed insertion, deletes entries.
    if (store.totalCost() + cost > store.maxCost())
        ++g_storeGeneration;
    return store.insert(key, entry, cost) ? entry : nullptr;
}

// The entry of a text, made when missing; stays valid until the store is
// next changed.
TextEntry* EntryOf(quint32 table, const QString& text, int start)
{
    const TextKey key{table, text, start};
    if (TextEntry* entry = Store().object(key))
        return entry;
    return Insert(key, new TextEntry);
}

// Put back with the cost of what it holds now.
TextEntry* Recost(quint32 table, const QString& text, int start)
{
    const TextKey key{table, text, start};
    TextEntry* entry = Store().take(key);
    return entry != nullptr ? Insert(key, entry) : nullptr;
}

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
    std::unordered_map<quint64, std::unique_ptr<AfxGlyphMask>> masks;

    // The font's place in `fonts`, added when missing.
    std::size_t IndexOf(const QRawFont& font);
    bool IsColour(const QRawFont& font) { return colour[IndexOf(font)]; }

    // The mask of a glyph of run at a sub-pixel position, drawn once; null
    // when its coverage is not one grey level per pixel (the engine blends
    // it otherwise).
    const AfxGlyphMask* MaskOf(const QGlyphRun& run, quint32 glyph, int fx, int fy, qreal pixelRatio);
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

const AfxGlyphMask* AfxTextCache::Glyphs::MaskOf(const QGlyphRun& run, quint32 glyph, int fx, int fy, qreal pixelRatio)
{
    const QRawFont font = run.rawFont();
    const auto fontIndex = static_cast<quint64>(IndexOf(font));
    const quint64 key =
        (fontIndex << 44) | (quint64{glyph} << 12) | (static_cast<quint64>(fx) << 6) | static_cast<quint64>(fy);
    std::unique_ptr<AfxGlyphMask>& slot = masks[key];
    if (slot)
        return slot->coverage.empty() && !slot->box.isEmpty() ? nullptr : slot.get();
    slot = std::make_unique<AfxGlyphMask>();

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
    return slot.get();
}

// The texts of a table in the order the last paints and frames asked for
// them, with their entries: a paint, and each frame of a transition, asks
// for the same texts in the same order as the one before, and finding each
// where the last one was costs a comparison instead of a search of the
// store. Valid while the store has deleted nothing.
//
// The slots form a ring, written on where the order breaks. A paint asks
// for its texts twice (measured in its layout, drawn after it), a key asks
// for other texts again (the layout of the level entered, then the frames
// that slide the level left): the order is found again at the ring's start,
// or where the latest run of texts asked for in the other way began.
struct AfxTextCache::Recent {
    enum class Use { Measured, Drawn }; // how a text was asked for
    // A text at a start within a device pixel and its entry, as the store
    // held it in the generation given.
    // Short texts (nearly every name) are kept in the slot itself, so that
    // walking a long column's slots reads them in order; a longer text
    // keeps its place in the order but is always looked up in the store.
    static constexpr qsizetype kChars = 28;
    struct Text {
        TextEntry* entry;
        quint64 generation;
        int start;
        qsizetype length; // -1: no text kept
        char16_t chars[kChars];
    };
    // Enough for a column of 100,000 names to be found in order, the run
    // asked for after it writing over the one before; the slots (88 bytes
    // each) are made as they are first needed.
    static constexpr std::size_t kTexts = std::size_t{1} << 17;
    std::vector<Text> texts;
    std::size_t next = 0;     // where the text asked for next is expected
    std::size_t runStart = 0; // where the latest run asked for in a new way began
    Use lastUse = Use::Measured;

    static bool Holds(const Text& kept, const QString& text, int start)
    {
        return kept.length == text.size() && kept.generation == g_storeGeneration && kept.start == start &&
               std::memcmp(kept.chars, text.utf16(), static_cast<std::size_t>(kept.length) * sizeof(char16_t)) == 0;
    }

    std::size_t After(std::size_t slot) const { return slot + 1 < kTexts ? slot + 1 : 0; }

    // The entry of the text kept at slot, the order going on from there.
    TextEntry* FoundAt(std::size_t slot)
    {
        next = After(slot);
        return texts[slot].entry;
    }

    TextEntry* EntryOf(quint32 table, const QString& text, int start, Use use)
    {
        const Use previous = lastUse;
        lastUse = use;
        if (next < texts.size() && Holds(texts[next], text, start))
            return FoundAt(next);
        for (const std::size_t anchor : {std::size_t{0}, runStart})
            if (anchor < texts.size() && Holds(texts[anchor], text, start))
                return FoundAt(anchor);
        TextEntry* entry = ::EntryOf(table, text, start);
        if (entry == nullptr)
            return entry;
        if (use != previous)
            runStart = next;
        Text kept{entry, g_storeGeneration, start, -1, {}};
        if (text.size() <= kChars) {
            kept.length = text.size();
            std::memcpy(kept.chars, text.utf16(), static_cast<std::size_t>(kept.length) * sizeof(char16_t));
        }
        if (next < texts.size())
            texts[next] = kept;
        else
            texts.push_back(kept);
        next = After(next);
        return entry;
    }
};

bool AfxPlainTextOnly()
{
    static const bool plain = [] {
        const char* value = std::getenv("SKYLARK_PLAIN_TEXT");
        return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
    }();
    return plain;
}

AfxTextCache::AfxTextCache(quint32 id)
    : m_id(id), m_glyphs(std::make_unique<Glyphs>()), m_recent(std::make_unique<Recent>())
{}

AfxTextCache::~AfxTextCache() = default;

void AfxTextCache::ForgetFonts()
{
    m_glyphs = std::make_unique<Glyphs>();
    ++m_glyphEpoch;
    m_recent = std::make_unique<Recent>();
}

// Turns the runs into stamps, for a text starting `start` 64ths of a device
// pixel past a whole one; false (the runs kept) when a glyph is too large
// to be blended glyph by glyph, is drawn in colours of its own, or does not
// blend as one grey level.
bool AfxTextCache::StampRuns(AfxShapedText& shaped, qreal pixelRatio, QPoint start)
{
    std::vector<AfxGlyphStamp> stamps;
    for (const QGlyphRun& run : shaped.runs) {
        if (run.rawFont().pixelSize() * pixelRatio > kLargestStampedPixels || m_glyphs->IsColour(run.rawFont()))
            return false;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const GridPosition at = GridOf(positions[i], pixelRatio, start);
            const AfxGlyphMask* mask = m_glyphs->MaskOf(run, glyphs[i], at.fx, at.fy, pixelRatio);
            if (mask == nullptr)
                return false;
            if (!mask->box.isEmpty())
                stamps.push_back({mask, QPoint(at.x, at.y) + mask->box.topLeft()});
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
    TextEntry* entry = m_recent->EntryOf(m_id, text, 0, Recent::Use::Measured);
    if (entry == nullptr)
        return fm.horizontalAdvance(text);
    if (entry->width < 0)
        entry->width = fm.horizontalAdvance(text);
    return entry->width;
}

const AfxShapedText* AfxTextCache::Shaped(const QFont& font, const QPaintDevice* device, const QString& text,
                                          QPoint start)
{
    const int startKey = StartOf(start);
    TextEntry* entry = m_recent->EntryOf(m_id, text, startKey, Recent::Use::Drawn);
    if (entry == nullptr)
        return nullptr;
    if (entry->shapedKnown)
        return entry->shaped ? &*entry->shaped : nullptr;
    entry->shapedKnown = true;
    if (AfxPlainTextOnly() || !PlainLine(text) || font.underline() || font.strikeOut() || font.overline())
        return nullptr;
    entry->shaped = Shape(font, device, text, start);
    entry = Recost(m_id, text, startKey);
    return entry != nullptr && entry->shaped ? &*entry->shaped : nullptr;
}

void AfxTextCache::Draw(QPainter* painter, QPointF baseline, const AfxShapedText& shaped)
{
    for (const QGlyphRun& run : shaped.runs)
        painter->drawGlyphRun(baseline, run);
}
