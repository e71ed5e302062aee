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

#include <memory>
#include <vector>

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

class QTextLayout;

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

    const Laid& LaidOut(const QStyleOptionViewItem& option, const QRect& box) const;
    int FontIndex(const QFont& font) const;
    // Empties the stores, to start again with the given font alone.
    void StartAgain(const QFont& font) const;

    // Bounded: emptied when they grow past their limit, so that a long list
    // scrolled from end to end holds only the recent texts. The fonts go
    // with them, since the keys name them by position.
    mutable QHash<LaidKey, std::shared_ptr<Laid>> m_laid;
    mutable QHash<SizeKey, QSize> m_sizes;
    mutable std::vector<QFont> m_fonts;
    mutable int m_nLastFont = -1; // the font the last cell asked for
};
