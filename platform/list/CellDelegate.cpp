#include "platform/list/private/CellDelegate.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextLayout>

#include "platform/surface/private/GlyphStamp.h"
#include "platform/surface/private/PainterPixels.h"
#include "platform/surface/private/TextCache.h"

namespace {

// Texts kept before the store starts again: several screens of cells.
constexpr qsizetype kLaidMax = 1024;
// Images kept before their store starts again: every image of a list in
// its states, many times over.
constexpr qsizetype kImagesMax = 256;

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

// The style's drawing of a cell that is enabled, not hovered, with no check
// box and no background of its own: the selection's panel, the image, the
// text. Other styles may draw more.
bool IsPlain(const QStyleOptionViewItem& cell, const QStyle* pStyle)
{
    return (cell.state & QStyle::State_Enabled) && !(cell.state & QStyle::State_MouseOver) &&
           !(cell.features & QStyleOptionViewItem::HasCheckIndicator) && cell.backgroundBrush.style() == Qt::NoBrush &&
           pStyle->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// The image's mode and state as the style gives them to the image.
QIcon::Mode ImageModeOf(const QStyleOptionViewItem& cell)
{
    return (cell.state & QStyle::State_Selected) ? QIcon::Selected : QIcon::Normal;
}

QIcon::State ImageStateOf(const QStyleOptionViewItem& cell)
{
    return (cell.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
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

size_t qHash(const CellDelegate::PlacesKey& key, size_t seed)
{
    return qHashMulti(seed, key.size.width(), key.size.height(), key.decoration.width(), key.decoration.height(),
                      key.features, key.state, key.decorationPosition, key.decorationAlignment, key.alignment,
                      key.direction, key.font, key.pStyle, key.pWidget);
}

size_t qHash(const CellDelegate::ImageKey& key, size_t seed)
{
    return qHashMulti(seed, key.picture, key.size.width(), key.size.height(), key.alignment, key.mode, key.state,
                      key.ratio, key.hints, key.palette);
}

CellDelegate::CellDelegate(QObject* pParent) : QStyledItemDelegate(pParent) {}

CellDelegate::~CellDelegate() = default;

void CellDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (AfxPlainTextOnly()) {
        QStyledItemDelegate::paint(pPainter, option, index);
        return;
    }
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
    const Places places = PlacesOf(cell, pStyle);
    // The text is stamped after any drawing of the cell, the style's too.
    const std::optional<AfxPainterPixels> pixels = AfxPixelsOf(pPainter);
    if (!pixels || !IsPlain(cell, pStyle) || !PaintPlainly(pPainter, cell, index, pStyle, places, *pixels))
        pStyle->drawControl(QStyle::CE_ItemViewItem, &cell, pPainter, pWidget);
    if (text.isEmpty())
        return;
    const QRect box = places.textBox.translated(cell.rect.topLeft());
    cell.text = text;
    const Laid& laid = LaidOut(cell, box);
    if (pixels && std::exchange(laid.drawn, true) && StampText(pPainter, cell, box, laid, *pixels))
        return;
    pPainter->save();
    pPainter->setClipRect(cell.rect);
    pPainter->setPen(TextColorOf(cell));
    laid.layout->draw(pPainter, QPointF(box.x(), box.y() + laid.top));
    pPainter->restore();
}

bool CellDelegate::PaintPlainly(QPainter* pPainter, const QStyleOptionViewItem& cell, const QModelIndex& index,
                                const QStyle* pStyle, const Places& places, const AfxPainterPixels& pixels) const
{
    const QImage* pImage = nullptr;
    if ((cell.features & QStyleOptionViewItem::HasDecoration) && !cell.icon.isNull()) {
        if (!places.imageInside)
            return false;
        pImage = ImageOf(cell, index, places.image, pPainter, pixels.ratio);
        if (pImage == nullptr)
            return false;
    }
    // The style fills the panel of a selected cell only, within the cell.
    if (cell.state & QStyle::State_Selected) {
        pPainter->save();
        pPainter->setClipRect(cell.rect);
        pStyle->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, pPainter, cell.widget);
        pPainter->restore();
    }
    if (pImage != nullptr)
        pPainter->drawImage(places.image.topLeft() + cell.rect.topLeft(), *pImage);
    return true;
}

// The text's glyphs stamped where its layout would draw them, from where
// its one line's baseline starts: in an opaque colour, in a font whose
// glyphs stamp as the engine draws them, in a line that runs from the left
// as the stamped texts do.
bool CellDelegate::StampText(QPainter* pPainter, const QStyleOptionViewItem& cell, const QRect& box, const Laid& laid,
                             const AfxPainterPixels& pixels) const
{
    const QPaintDevice* pDevice = pPainter->device();
    if (cell.direction != Qt::LeftToRight || QGuiApplication::layoutDirection() != Qt::LeftToRight ||
        !pPainter->testRenderHint(QPainter::TextAntialiasing) || laid.layout->lineCount() != 1)
        return false;
    const QColor colour = TextColorOf(cell);
    if (colour.alpha() != 255)
        return false;
    const QTextLine line = laid.layout->lineAt(0);
    QPoint within;
    const QPoint origin = pixels.DevicePixel(
        QPointF(box.x() + line.naturalTextRect().x(), box.y() + laid.top + line.y() + line.ascent()), within);
    AfxTextCache* pTexts = TextsOf(cell.font, pDevice, pixels.ratio);
    const AfxShapedText* pShaped =
        pTexts != nullptr ? pTexts->Shaped(cell.font, pDevice, laid.layout->text(), within) : nullptr;
    if (pShaped == nullptr || !pShaped->stamped)
        return false;
    const QRgb rgb = colour.rgb();
    pixels.ForEachClip(pixels.DeviceRect(cell.rect),
                       [&](const QRect& clip) { AfxStampGlyphs(pixels.target, origin, pShaped->stamps, rgb, clip); });
    return true;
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

// Asked of the style with the text left out: in a cell that does not
// wrap, the text's box does not depend on the text.
const CellDelegate::Places& CellDelegate::PlacesOf(const QStyleOptionViewItem& cell, const QStyle* pStyle) const
{
    PlacesKey key{cell.rect.size(),
                  cell.decorationSize,
                  static_cast<int>(cell.features),
                  static_cast<int>(cell.state),
                  static_cast<int>(cell.decorationPosition),
                  static_cast<int>(cell.decorationAlignment),
                  static_cast<int>(cell.displayAlignment),
                  static_cast<int>(cell.direction),
                  FontIndex(cell.font),
                  pStyle,
                  cell.widget};
    if (const auto found = m_places.constFind(key); found != m_places.constEnd())
        return *found;
    if (m_places.size() >= kLaidMax) {
        StartAgain(cell.font);
        key.font = 0;
    }
    QStyleOptionViewItem atOrigin = cell;
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    const QWidget* pWidget = cell.widget;
    const int margin = pStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pWidget) + 1;
    Places places;
    places.image = pStyle->subElementRect(QStyle::SE_ItemViewItemDecoration, &atOrigin, pWidget);
    places.textBox =
        pStyle->subElementRect(QStyle::SE_ItemViewItemText, &atOrigin, pWidget).adjusted(margin, 0, -margin, 0);
    places.imageInside = atOrigin.rect.contains(places.image);
    return *m_places.insert(key, places);
}

const QImage* CellDelegate::ImageOf(const QStyleOptionViewItem& cell, const QModelIndex& index, const QRect& box,
                                    const QPainter* pPainter, int ratio) const
{
    const QVariant given = index.data(Qt::DecorationRole);
    if (given.userType() != QMetaType::QPixmap)
        return nullptr;
    const QIcon::Mode mode = ImageModeOf(cell);
    const QIcon::State state = ImageStateOf(cell);
    // A selected image is tinted with the application's highlight.
    const ImageKey key{qvariant_cast<QPixmap>(given).cacheKey(),
                       box.size(),
                       static_cast<int>(cell.decorationAlignment),
                       static_cast<int>(mode),
                       static_cast<int>(state),
                       ratio,
                       static_cast<int>(pPainter->renderHints()),
                       QGuiApplication::palette().cacheKey()};
    if (const auto found = m_images.constFind(key); found != m_images.constEnd())
        return &*found;
    if (m_images.size() >= kImagesMax)
        m_images.clear();
    QImage image(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(pPainter->renderHints());
        cell.icon.paint(&painter, QRect(QPoint(0, 0), box.size()), cell.decorationAlignment, mode, state);
    }
    return &*m_images.insert(key, image);
}

// Asked once per font, resolution and picture ratio: a device's metrics
// are not free, and nearly every cell asks for the same table.
AfxTextCache* CellDelegate::TextsOf(const QFont& font, const QPaintDevice* pDevice, int ratio) const
{
    const int nFont = FontIndex(font);
    const int dpi = pDevice->logicalDpiY();
    if (m_texts.font != nFont || m_texts.dpi != dpi || m_texts.ratio != ratio) {
        // Glyphs are stamped at the device's ratio, which must be the
        // picture's.
        m_texts = Texts{nFont, dpi, ratio,
                        pDevice->devicePixelRatioF() == ratio ? AfxTextCache::For(font, pDevice) : nullptr};
    }
    return m_texts.cache.get();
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
    m_places.clear();
    m_texts = Texts{};
    m_fonts.assign(1, font);
    m_nLastFont = 0;
}
