// Toolbar pictures and icons at twice the size on screens that ask for it:
// every pixel becomes four, slants are followed rather than stepped.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include "platform/surface/private/DoubledImage.h"

namespace {

// Small pictures, spelled out as rows of opaque black and white, go through AfxDoubledImage and
// are compared pixel for pixel with results spelled out the same way. A second test asks the icon
// from AfxIconWithDoubled for a picture at the application's own pixel ratio and checks the size
// that comes back.
constexpr QRgb kB = 0xFF000000u;
constexpr QRgb kW = 0xFFFFFFFFu;

// The first row sets the width, so there must be at least one row and all must be equally long:
// QImage does not clear its memory, and a shorter row would leave undefined pixels.
QImage ImageOf(std::initializer_list<std::initializer_list<QRgb>> rows)
{
    QImage image(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), QImage::Format_ARGB32);
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (QRgb p : row)
            image.setPixel(x++, y, p);
        ++y;
    }
    return image;
}

} // namespace

TEST(DoubledImage, EveryPixelBecomesFourAndSlantsAreFollowed)
{
    struct Case {
        const char* name;
        QImage source;
        QImage expected;
    };
    const Case cases[] = {
        {"a lone pixel stays square", ImageOf({{kW, kW, kW}, {kW, kB, kW}, {kW, kW, kW}}),
         ImageOf({{kW, kW, kW, kW, kW, kW},
                  {kW, kW, kW, kW, kW, kW},
                  {kW, kW, kB, kB, kW, kW},
                  {kW, kW, kB, kB, kW, kW},
                  {kW, kW, kW, kW, kW, kW},
                  {kW, kW, kW, kW, kW, kW}})},
        {"a step's corner is cut along the slant", ImageOf({{kB, kB}, {kB, kW}}),
         ImageOf({{kB, kB, kB, kB}, {kB, kB, kB, kB}, {kB, kB, kB, kW}, {kB, kB, kW, kW}})},
        {"a flat colour stays flat", ImageOf({{kB, kB}}), ImageOf({{kB, kB, kB, kB}, {kB, kB, kB, kB}})},
    };
    for (const Case& c : cases) {
        const QImage doubled = AfxDoubledImage(c.source);
        EXPECT_EQ(doubled.devicePixelRatio(), 2.0) << c.name;
        // A 3x3 source is stored as 6x6 pixels, which at ratio 2 measures 3x3 again, so layout
        // does not change.
        EXPECT_EQ(doubled.deviceIndependentSize().toSize(), c.source.size()) << c.name;
        QImage plain = doubled;
        plain.setDevicePixelRatio(1.0);
        EXPECT_EQ(plain, c.expected) << c.name;
    }
    EXPECT_TRUE(AfxDoubledImage(QImage()).isNull());
}

// At ratio 1 an icon is its picture alone; above, it also offers the
// doubled picture.
TEST(DoubledImage, IconsGainTheDoubledVersionOnlyAboveRatioOne)
{
    QPixmap picture(16, 15);
    picture.fill(Qt::red);
    const QIcon icon = AfxIconWithDoubled(picture);
    // At ratio 2 this request for 16x15 units comes to 32x30 device pixels.
    const QPixmap shown = icon.pixmap(QSize(16, 15), qGuiApp->devicePixelRatio());
    if (qGuiApp->devicePixelRatio() == 1.0) {
        EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 15)});
        EXPECT_EQ(shown.size(), QSize(16, 15));
    } else {
        EXPECT_EQ(shown.size(), QSize(32, 30));
    }
}
