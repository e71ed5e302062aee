#include "platform/list/private/CellDelegate.h"

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace {

// Texts kept before the store starts again: several screens of cells.
constexpr qsizetype kLaidMax = 1024;

// One line at the box's width, placed from the layout's top.
void LayOutLine(QTextLayout& layout, int width)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

// The colour the style gives a cell's text in the cell's state.
QColor TextColorOf(const QStyleOptionViewItem& option)
{
    QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return option.palette.color(group,
                                (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
}

} // namespace

size_t qHash(const CellDelegate::LaidKey& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.font, key.width, key.height, key.alignment, key.direction, key.elide);
}

size_t qHash(const CellDelegate::SizeKey& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.font, key.decoration.width(), key.decoration.height(), key.features,
                      key.decorationPosition, key.alignment, key.direction, key.elide, key.pStyle);
}

CellDelegate::CellDelegate(QObject* pParent) : QStyledItemDelegate(pParent) {}

CellDelegate::~CellDelegate() = default;

void CellDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* pWidget = cell.widget;
    QStyle* pStyle = pWidget != nullptr ? pWidget->style() : QApplication::style();
    // The focus frame goes over the text, tinting it: the one focused cell
    // is drawn by the style alone, as are wrapping and edited cells.
    if ((cell.features & QStyleOptionViewItem::WrapText) ||
        (cell.state & (QStyle::State_Editing | QStyle::State_HasFocus))) {
        pStyle->drawControl(QStyle::CE_ItemViewItem, &cell, pPainter, pWidget);
        return;
    }
    const QString text = cell.text;
    cell.text.clear();
    pStyle->drawControl(QStyle::CE_ItemViewItem, &cell, pPainter, pWidget);
    if (text.isEmpty())
        return;
    // The text's box does not depend on the text in a cell that does not
    // wrap; asked without it, the style does not measure the text.
    const int margin = pStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pWidget) + 1;
    const QRect box =
        pStyle->subElementRect(QStyle::SE_ItemViewItemText, &cell, pWidget).adjusted(margin, 0, -margin, 0);
    cell.text = text;
    const Laid& laid = LaidOut(cell, box);
    pPainter->save();
    pPainter->setClipRect(cell.rect);
    pPainter->setPen(TextColorOf(cell));
    laid.layout->draw(pPainter, QPointF(box.x(), box.y() + laid.top));
    pPainter->restore();
}

// As the style measures the cell; the text's size is what it measures at
// length, and it does not change between the layouts of the same rows.
QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (const QVariant given = index.data(Qt::SizeHintRole); given.isValid())
        return qvariant_cast<QSize>(given);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* pWidget = cell.widget;
    const QStyle* pStyle = pWidget != nullptr ? pWidget->style() : QApplication::style();
    // A wrapping cell's size depends on the width it wraps in as well.
    if (cell.features & QStyleOptionViewItem::WrapText)
        return pStyle->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), pWidget);
    SizeKey key{cell.text,
                FontIndex(cell.font),
                cell.decorationSize,
                static_cast<int>(cell.features),
                static_cast<int>(cell.decorationPosition),
                static_cast<int>(cell.displayAlignment),
                static_cast<int>(cell.direction),
                static_cast<int>(cell.textElideMode),
                pStyle};
    if (const auto found = m_sizes.constFind(key); found != m_sizes.constEnd())
        return *found;
    if (m_sizes.size() >= kLaidMax) {
        StartAgain(cell.font);
        key.font = 0;
    }
    return *m_sizes.insert(key, pStyle->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), pWidget));
}

// As the style lays a cell's text out: one line of the box's width, cut
// with the cell's ellipsis where it is wider, its line box aligned in the
// box as the cell's alignment says.
const CellDelegate::Laid& CellDelegate::LaidOut(const QStyleOptionViewItem& option, const QRect& box) const
{
    LaidKey key{option.text,
                FontIndex(option.font),
                box.width(),
                box.height(),
                static_cast<int>(option.displayAlignment),
                static_cast<int>(option.direction),
                static_cast<int>(option.textElideMode)};
    if (const auto found = m_laid.constFind(key); found != m_laid.constEnd())
        return **found;
    if (m_laid.size() >= kLaidMax) {
        StartAgain(option.font);
        key.font = 0;
    }

    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));

    auto laid = std::make_shared<Laid>();
    const auto layOut = [&](const QString& text) {
        laid->layout = std::make_unique<QTextLayout>(text, option.font);
        laid->layout->setTextOption(textOption);
        laid->layout->setCacheEnabled(true);
        LayOutLine(*laid->layout, box.width());
    };
    layOut(option.text);
    const QRect lineBox = QStyle::alignedRect(Qt::LeftToRight, option.displayAlignment,
                                              laid->layout->boundingRect().size().toSize(), box);
    laid->top = lineBox.top() - box.top();
    if (laid->layout->lineCount() > 0 && laid->layout->lineAt(0).naturalTextWidth() > box.width())
        layOut(QFontMetrics(option.font).elidedText(option.text, option.textElideMode, box.width()));
    return **m_laid.insert(key, laid);
}

// The cells of a view nearly always share one font: the last one found is
// tried first, and fonts that compare equal draw alike.
int CellDelegate::FontIndex(const QFont& font) const
{
    if (m_nLastFont >= 0 && m_fonts[static_cast<size_t>(m_nLastFont)] == font)
        return m_nLastFont;
    auto found = std::find(m_fonts.begin(), m_fonts.end(), font);
    if (found == m_fonts.end()) {
        m_fonts.push_back(font);
        found = std::prev(m_fonts.end());
    }
    m_nLastFont = static_cast<int>(found - m_fonts.begin());
    return m_nLastFont;
}

void CellDelegate::StartAgain(const QFont& font) const
{
    m_laid.clear();
    m_sizes.clear();
    m_fonts.assign(1, font);
    m_nLastFont = 0;
}
