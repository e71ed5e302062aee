#pragma once

// Platform-internal: how the list's views draw a cell. The style draws the
// cell as always (background, selection, image, focus) with its text left
// out; the text is then drawn from a layout made once per text, font and
// box and kept, so that a repaint, a refill of the same directory or a
// scroll back does not shape the same text again. The pixels are the
// style's own: the text is laid out, cut with an ellipsis, placed and
// coloured as the style places it. Cells whose text wraps (the icon view)
// and the focused cell are drawn by the style alone. A cell's size, which
// the views ask for to lay their rows out, is kept the same way.
//
// Painted straight into the raster engine's picture, a cell's text is
// stamped from its glyphs' coverage (see AfxTextCache), the same pixels as
// its layout's drawing. The common cell of the toolkit's own style
// (enabled, not hovered, no check box, no background of its own) there
// skips the style's drawing as well: the selection's panel is the style's,
// the image is put where the style puts it from a copy drawn once as the
// style draws it. Where the cell's parts go is asked of the style once per
// cell size and kind. Anything unusual is drawn as above.

#include <memory>
#include <optional>
#include <vector>

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QStyledItemDelegate>

class AfxTextCache;
class QTextLayout;
struct AfxPainterPixels;

class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(QObject* pParent);
    ~CellDelegate() override;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // A text as laid out in a box of one size, with where it starts in it.
    struct Laid {
        std::unique_ptr<QTextLayout> layout;
        qreal top = 0;
        // Drawn before: a text is stamped from its second drawing on, so
        // that a text drawn once (a directory looked at once, a scroll
        // through it) is not shaped a second time for its stamps.
        mutable bool drawn = false;
    };
    // What a layout is made for: the text, the font (by its place in
    // m_fonts), the box's size and how the text sits in it. Plain fields,
    // so that finding a layout costs a hash of the text and no formatting.
    struct LaidKey {
        QString text;
        int font = 0;
        int width = 0;
        int height = 0;
        int alignment = 0;
        int direction = 0;
        int elide = 0;

        bool operator==(const LaidKey&) const = default;
    };
    friend size_t qHash(const LaidKey& key, size_t seed);
    // What the style measures a cell that does not wrap by.
    struct SizeKey {
        QString text;
        int font = 0;
        QSize decoration;
        int features = 0;
        int decorationPosition = 0;
        int alignment = 0;
        int direction = 0;
        int elide = 0;
        const QStyle* pStyle = nullptr;

        bool operator==(const SizeKey&) const = default;
    };
    friend size_t qHash(const SizeKey& key, size_t seed);
    // Where the style puts a cell's image and text, relative to the cell's
    // top-left corner: the same for every cell of one size and kind.
    struct Places {
        QRect image;
        QRect textBox;      // within the focus frame's margins
        bool imageInside{}; // the image within the cell (the style's clip cuts nothing)
    };
    struct PlacesKey {
        QSize size;
        QSize decoration;
        int features = 0;
        int state = 0;
        int decorationPosition = 0;
        int decorationAlignment = 0;
        int alignment = 0;
        int direction = 0;
        int font = 0;
        const QStyle* pStyle = nullptr;
        const QWidget* pWidget = nullptr;

        bool operator==(const PlacesKey&) const = default;
    };
    friend size_t qHash(const PlacesKey& key, size_t seed);
    // A cell's image as the style draws it over nothing, at one size,
    // state and device ratio: the picture given, by its cache key.
    struct ImageKey {
        qint64 picture = 0;
        QSize size;
        int alignment = 0;
        int mode = 0;
        int state = 0;
        int ratio = 1;
        int hints = 0;
        qint64 palette = 0;

        bool operator==(const ImageKey&) const = default;
    };
    friend size_t qHash(const ImageKey& key, size_t seed);

    const Laid& LaidOut(const QStyleOptionViewItem& option, const QRect& box) const;
    const Places& PlacesOf(const QStyleOptionViewItem& cell, const QStyle* pStyle) const;
    // The cell's image drawn once over nothing; null where the model gives
    // no plain picture.
    const QImage* ImageOf(const QStyleOptionViewItem& cell, const QModelIndex& index, const QRect& box,
                          const QPainter* pPainter, int ratio) const;
    // Draws what the style would with the text left out; false (nothing
    // drawn) where the cell is not the common kind.
    bool PaintPlainly(QPainter* pPainter, const QStyleOptionViewItem& cell, const QModelIndex& index,
                      const QStyle* pStyle, const Places& places, const AfxPainterPixels& pixels) const;
    // Stamps the laid-out text; false (nothing drawn) where its glyphs may
    // not be stamped there.
    bool StampText(QPainter* pPainter, const QStyleOptionViewItem& cell, const QRect& box, const Laid& laid,
                   const AfxPainterPixels& pixels) const;
    // The stamped texts of a font on a device, for a picture of the given
    // ratio; null where the device's ratio is another.
    AfxTextCache* TextsOf(const QFont& font, const QPaintDevice* pDevice, int ratio) const;
    int FontIndex(const QFont& font) const;
    // Empties the stores, to start again with the given font alone.
    void StartAgain(const QFont& font) const;

    // Bounded: emptied when they grow past their limit, so that a long list
    // scrolled from end to end holds only the recent texts. The fonts go
    // with them, since the keys name them by position.
    mutable QHash<LaidKey, std::shared_ptr<Laid>> m_laid;
    mutable QHash<SizeKey, QSize> m_sizes;
    mutable QHash<PlacesKey, Places> m_places;
    mutable QHash<ImageKey, QImage> m_images;
    mutable std::vector<QFont> m_fonts;
    mutable int m_nLastFont = -1; // the font the last cell asked for
    // The stamped texts of the last font, resolution and ratio drawn in.
    struct Texts {
        int font = -1;
        int dpi = 0;
        int ratio = 0;
        std::shared_ptr<AfxTextCache> cache;
    };
    mutable Texts m_texts;
};
