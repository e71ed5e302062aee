#pragma once

// Platform-internal: texts measured and shaped once per font and resolution
// and kept across surfaces, paints and frames. Shaping a text is the
// dearest part of measuring and of drawing it, and a paint measures and
// draws the same names in the same fonts as the paint (or the frame)
// before it. One bounded store holds every font's texts (AfxTextStore),
// those not asked for lately let go first. GUI thread only.

#include <QGlyphRun>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "platform/surface/private/GlyphStamp.h"
#include "platform/surface/private/TextStore.h"

class QFont;
class QFontMetrics;
class QPaintDevice;
class QPainter;

// A text laid out on one line in one font: its glyph runs (one per font
// its characters take), with positions relative to the start of its
// baseline, and the device pixels its glyphs touch, relative to the same
// point.
//
// Where the font's glyphs may be stamped on the device (see
// AfxStampGlyphs), the text is kept as its glyphs' stamps instead, in
// device pixels from the device point of the start of its baseline (the
// whole device pixel it starts in, for a text that starts within one), and
// has no runs.
struct AfxShapedText {
    std::vector<QGlyphRun> runs;
    QRect ink;
    bool stamped = false;
    std::vector<AfxGlyphStamp> stamps;
};

// Whether the fast text paths are off: SKYLARK_PLAIN_TEXT set to anything
// but "" or "0" when the process started. Then no text is kept shaped or
// stamped, and no list cell painted straight into its picture: the
// toolkit's painter and style draw every one, for telling a pixel fault of
// the fast paths from one of the drawing itself.
bool AfxPlainTextOnly();

class AfxTextCache
{
public:
    // The texts of a font on a device (null: no device, the screen's
    // default resolution): one per font, dots per inch and device pixel
    // ratio, so that texts shaped for one resolution are never drawn at
    // another.
    static std::shared_ptr<AfxTextCache> For(const QFont& font, const QPaintDevice* device);

    // fm.horizontalAdvance(text), where fm measures this font.
    int Width(const QFontMetrics& fm, const QString& text);

    // The text shaped in `font` (this table's font as the painter holds
    // it) for `device`; null for a text the glyph runs would not draw as
    // QPainter's drawText does (control characters, a font with lines
    // through or under its text), and for every text while the fast text
    // paths are off (AfxPlainTextOnly). Valid until the next call. `start` is
    // where its baseline starts within a device pixel, in 64ths of one
    // across and down (0 to 63 each): it places the stamps, and only them.
    const AfxShapedText* Shaped(const QFont& font, const QPaintDevice* device, const QString& text,
                                QPoint start = QPoint());

    // Draws a shaped text with its baseline starting at `baseline`, in the
    // painter's pen: the same pixels as painter->drawText(baseline, text).
    static void Draw(QPainter* painter, QPointF baseline, const AfxShapedText& shaped);

    ~AfxTextCache();
    AfxTextCache(const AfxTextCache&) = delete;
    AfxTextCache& operator=(const AfxTextCache&) = delete;

    // Lets go of the toolkit's fonts this table holds (the application is
    // ending); its glyphs are no longer stamped.
    void ForgetFonts();
    // Counts the times ForgetFonts let go of the glyph masks: a mask pointer
    // taken from a shaped text stays valid while this stays the same.
    quint64 GlyphEpoch() const { return m_glyphEpoch; }

    // This table's number, never given to another table: texts measured in
    // tables of one number have one width.
    quint32 Id() const { return m_id; }

private:
    struct Glyphs;
    explicit AfxTextCache(quint32 id);
    AfxShapedText Shape(const QFont& font, const QPaintDevice* device, const QString& text, QPoint start);
    bool MayStamp(const QFont& font, const QPaintDevice* device);
    bool StampRuns(AfxShapedText& shaped, qreal pixelRatio, QPoint start);

    static bool MayShape(const QFont& font, const QString& text);
    void Keep(AfxTextStore& store, AfxTextStore::Handle entry, AfxShapedText shaped);
    const AfxShapedText* Shown(AfxTextStore& store, AfxTextStore::Handle entry, const QPaintDevice* device);

    quint32 m_id; // this table's texts in the shared store
    // The glyph masks the table's stamped texts point to: they live as long
    // as the table, and a text is only ever drawn through its table.
    std::unique_ptr<Glyphs> m_glyphs;
    AfxTextStore::Order m_order;
    // The text Shaped answered last, when it is not kept whole.
    AfxShapedText m_shown;
    // The numbers of the masks of the stamps StampRuns made last.
    std::vector<quint32> m_numbers;
    std::vector<AfxKeptStamp> m_kept;
    quint64 m_glyphEpoch = 0;
};
