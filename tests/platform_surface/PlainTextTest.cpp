// With SKYLARK_PLAIN_TEXT=1 (the test runs again in a process of its own
// with it set) no text is kept shaped or stamped: every text goes to the
// painter's own drawText. Without it, the fast paths are on.

#include <QFont>
#include <QImage>

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/surface/private/TextCache.h"

TEST(PlainText, TheVariableTurnsTheFastTextPathsOff)
{
    const char* value = std::getenv("SKYLARK_PLAIN_TEXT");
    const bool off = value != nullptr && std::string(value) == "1";
    EXPECT_EQ(AfxPlainTextOnly(), off);

    QImage image(64, 32, QImage::Format_RGB32);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    const std::shared_ptr<AfxTextCache> texts = AfxTextCache::For(font, &image);
    for (const char* text : {"Wolf", "jiffy", "Docs"}) {
        SCOPED_TRACE(text);
        // Asked twice: once shaped, then as kept.
        for (int ask = 0; ask < 2; ++ask) {
            const AfxShapedText* shaped = texts->Shaped(font, &image, QString::fromUtf8(text));
            if (off) {
                EXPECT_EQ(shaped, nullptr);
            } else {
                ASSERT_NE(shaped, nullptr);
                EXPECT_TRUE(shaped->stamped);
            }
        }
    }
}
