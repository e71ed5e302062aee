#include "platform/surface/private/TextCache.h"

#include <QCache>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <optional>

namespace {

// Bounds on what is kept: fonts at once, and the bytes all fonts' texts
// take together (about what 100,000 short names shaped in two fonts take).
constexpr std::size_t kFonts = 32;
constexpr qsizetype kBudgetBytes = qsizetype{48} << 20;

struct FontTable {
    QString font; // QFont::key(): every attribute that selects the font
    int dpiX = 0, dpiY = 0;
    qreal pixelRatio = 1;
    std::shared_ptr<AfxTextCache> table;
};

struct TextKey {
    quint32 table;
    QString text;
    bool operator==(const TextKey&) const = default;
};

size_t qHash(const TextKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.table, key.text);
}

struct TextEntry {
    int width = -1;                      // -1 until measured
    bool shapedKnown = false;            // Shaped asked for once
    std::optional<AfxShapedText> shaped; // null: drawn by QPainter's drawText
};

qsizetype CostOf(const QString& text, const TextEntry& entry)
{
    qsizetype cost = 96 + 2 * text.size();
    if (entry.shaped)
        for (const QGlyphRun& run : entry.shaped->runs)
            cost +=
                160 + static_cast<qsizetype>(run.glyphIndexes().size()) * qsizetype{sizeof(quint32) + sizeof(QPointF)};
    return cost;
}

QCache<TextKey, TextEntry>& Texts()
{
    static QCache<TextKey, TextEntry> store(kBudgetBytes);
    return store;
}

bool g_forgetOnExit = false;

void ForgetTexts()
{
    Texts().clear();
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

// The entry of a text, made when missing; stays valid until the store is
// next changed.
TextEntry* EntryOf(quint32 table, const QString& text)
{
    QCache<TextKey, TextEntry>& store = Store();
    const TextKey key{table, text};
    if (TextEntry* entry = store.object(key))
        return entry;
    auto* entry = new TextEntry;
    // A failed insertion deletes the entry.
    return store.insert(key, entry, CostOf(text, *entry)) ? entry : nullptr;
}

// Put back with the cost of what it holds now.
TextEntry* Recost(quint32 table, const QString& text)
{
    QCache<TextKey, TextEntry>& store = Store();
    const TextKey key{table, text};
    TextEntry* entry = store.take(key);
    if (entry == nullptr)
        return nullptr;
    return store.insert(key, entry, CostOf(text, *entry)) ? entry : nullptr;
}

// Characters QPainter's one-line drawText treats otherwise than a text
// layout does: controls, line and paragraph separators.
bool PlainLine(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

// The pixels a shaped text touches, relative to the start of its baseline,
// in the units it is drawn in: it is drawn once, white on black, into a
// picture of the surfaces' own format and resolution, larger than its
// outlines' box (hinting and antialiasing reach beyond that box), and the
// touched pixels are read back. A text drawn at whole-unit origins touches
// the same pixels wherever it is drawn.
QRect InkOf(const AfxShapedText& shaped, const QRect& outlines, qreal pixelRatio)
{
    if (outlines.isEmpty())
        return QRect();
    // Slanted faces made from upright ones lean beyond their outlines' box
    // by up to half its height.
    const int margin = 2 + outlines.height() / 2;
    const QRect area = outlines.adjusted(-margin, -margin, margin, margin);
    QImage picture((QSizeF(area.size()) * pixelRatio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(0xFF000000u);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(Qt::white);
        AfxTextCache::Draw(&painter, QPointF(-area.left(), -area.top()), shaped);
    }
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((row[x] & 0x00FFFFFFu) != 0)
                ink |= QRect(x, y, 1, 1);
    }
    if (ink.isEmpty())
        return QRect();
    const QRectF units(QPointF(ink.topLeft()) / pixelRatio, QSizeF(ink.size()) / pixelRatio);
    return units.toAlignedRect().translated(area.topLeft());
}

AfxShapedText Shape(const QFont& font, const QPaintDevice* device, const QString& text)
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
    QRectF bounds;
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
    shaped.ink = InkOf(shaped, bounds.toAlignedRect(), device != nullptr ? device->devicePixelRatioF() : 1);
    return shaped;
}

} // namespace

std::shared_ptr<AfxTextCache> AfxTextCache::For(const QFont& font, const QPaintDevice* device)
{
    const QString key = font.key();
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
    TextEntry* entry = EntryOf(m_id, text);
    if (entry == nullptr)
        return fm.horizontalAdvance(text);
    if (entry->width < 0)
        entry->width = fm.horizontalAdvance(text);
    return entry->width;
}

const AfxShapedText* AfxTextCache::Shaped(const QFont& font, const QPaintDevice* device, const QString& text)
{
    TextEntry* entry = EntryOf(m_id, text);
    if (entry == nullptr)
        return nullptr;
    if (entry->shapedKnown)
        return entry->shaped ? &*entry->shaped : nullptr;
    entry->shapedKnown = true;
    if (!PlainLine(text) || font.underline() || font.strikeOut() || font.overline())
        return nullptr;
    entry->shaped = Shape(font, device, text);
    entry = Recost(m_id, text);
    return entry != nullptr && entry->shaped ? &*entry->shaped : nullptr;
}

void AfxTextCache::Draw(QPainter* painter, QPointF baseline, const AfxShapedText& shaped)
{
    for (const QGlyphRun& run : shaped.runs)
        painter->drawGlyphRun(baseline, run);
}
