// The fonts a desktop meets, through the kept texts: a second family, full
// and no hinting, an outline emoji font, a colour emoji font (its glyphs
// bitmaps in their own colours), and emoji falling back from a text font.
// Each text is drawn as the kept text draws it (stamped where its font's
// glyphs may be, its glyph runs otherwise) and must give the pixels of the
// painter's own drawText; where stamping cannot give them (colour glyphs
// ignore the pen), the text must not be stamped.

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/surface/private/TextCache.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 40;

// Stripes of several colours, so that blending shows against each.
QImage Background()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb(20 + 5 * y, (x / 7) % 2 ? 60 : 180, 200 - 4 * y));
    return image;
}

const QPoint kBaseline(6, 28);
const QColor kPen(250, 220, 40);

QImage DrawnByThePainter(const QFont& font, const QString& text)
{
    QImage image = Background();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(kPen);
    painter.drawText(kBaseline, text);
    return image;
}

// As the surfaces draw a kept text; `stamped` tells which way it went.
QImage DrawnKept(const QFont& font, const QString& text, bool& stamped)
{
    QImage image = Background();
    const std::shared_ptr<AfxTextCache> texts = AfxTextCache::For(font, &image);
    const AfxShapedText* shaped = texts->Shaped(font, &image, text);
    stamped = shaped != nullptr && shaped->stamped;
    if (stamped) {
        AfxStampGlyphs({image.bits(), image.bytesPerLine(), image.rect()}, kBaseline, shaped->stamps, kPen.rgb(),
                       image.rect());
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(kPen);
    if (shaped != nullptr)
        AfxTextCache::Draw(&painter, kBaseline, *shaped);
    else
        painter.drawText(kBaseline, text);
    return image;
}

// families: one, or several separated by commas, the first preferred.
QFont FontOf(const char* families, int pixels, QFont::HintingPreference hinting)
{
    QFont font;
    font.setFamilies(QString::fromUtf8(families).split(QLatin1Char(',')));
    font.setPixelSize(pixels);
    font.setHintingPreference(hinting);
    return font;
}

enum class Way { Stamped, NotStamped };

} // namespace

TEST(DesktopFonts, KeptTextsDrawThePaintersPixelsAndColourGlyphsAreNeverStamped)
{
    for (const char* family : {"DejaVu Serif", "Symbola", "Noto Color Emoji"})
        ASSERT_TRUE(QFontDatabase::hasFamily(family)) << family << " is installed by scripts/install-deps.sh";

    const char* latin = "Wolf fjord \xC3\x85r\xC3\xB8 jiffy";
    // Emoji the outline font draws in the pen, and colour ones: faces,
    // a folder, and flat grey and black shapes, whose colour pixels look
    // like coverage to a picture drawn white on black.
    const char* emoji = "\xF0\x9F\x98\x80\xF0\x9F\x93\x81 \xE2\x9A\xAA\xE2\x9A\xAB\xE2\x97\xBC\xF0\x9F\x94\xB2";
    const std::string mixed = std::string("Docs ") + emoji + " end";
    struct Case {
        const char* what;
        const char* family;
        int pixels;
        QFont::HintingPreference hinting;
        std::string text;
        Way way;
    };
    const Case cases[] = {
        {"second family", "DejaVu Serif", 13, QFont::PreferDefaultHinting, latin, Way::Stamped},
        // The same family, size and text hinted fully, then not at all:
        // texts kept for one must not be drawn for the other.
        {"full hinting", "Liberation Sans", 12, QFont::PreferFullHinting, latin, Way::Stamped},
        {"no hinting", "Liberation Sans", 12, QFont::PreferNoHinting, latin, Way::Stamped},
        {"no hinting, second family", "DejaVu Serif", 15, QFont::PreferNoHinting, latin, Way::Stamped},
        {"outline emoji font", "Symbola", 16, QFont::PreferDefaultHinting, emoji, Way::Stamped},
        {"colour emoji font", "Noto Color Emoji", 16, QFont::PreferDefaultHinting, emoji, Way::NotStamped},
        {"colour emoji among letters", "Liberation Sans,Noto Color Emoji", 14, QFont::PreferDefaultHinting, mixed,
         Way::NotStamped},
        // Colour glyphs all in greys, which white on black look like coverage.
        {"grey colour glyphs", "Noto Color Emoji", 16, QFont::PreferDefaultHinting,
         "\xE2\x9A\xAA\xE2\x9A\xAB\xE2\x97\xBC", Way::NotStamped},
        {"colour font's own letters", "Noto Color Emoji", 16, QFont::PreferDefaultHinting, "0123 #*", Way::NotStamped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFont font = FontOf(c.family, c.pixels, c.hinting);
        const QString text = QString::fromUtf8(c.text.c_str());
        const QImage expected = DrawnByThePainter(font, text);
        ASSERT_NE(expected, Background()) << "the text is drawn";
        // The first drawing shapes the text, the second draws it kept.
        for (int drawing = 0; drawing < 2; ++drawing) {
            bool stamped = false;
            const QImage drawn = DrawnKept(font, text, stamped);
            EXPECT_EQ(stamped, c.way == Way::Stamped) << "drawing " << drawing;
            EXPECT_TRUE(drawn == expected) << "drawing " << drawing;
        }
    }
}
