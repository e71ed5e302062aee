// The browser on a screen of device pixel ratio 2 (or 1.5): the picture
// holds device pixels, drawn at that resolution rather than doubled, while
// everything stands where it stands at ratio 1 in logical pixels. These
// tests run in a process started with QT_SCALE_FACTOR set (see
// tests/CMakeLists.txt) and are skipped at ratio 1.

#include <QGuiApplication>

#include "tests/browser/BrowserTestFixture.h"

#include "browser/BrowserResources.h"

namespace {

constexpr int kW = 640;
constexpr int kH = 480;
constexpr std::uint32_t kRed = 0xFF0000;

double Ratio()
{
    return qGuiApp->devicePixelRatio();
}
int Device(int logical)
{
    return static_cast<int>(std::lround(logical * Ratio()));
}

// Aligned 2 x 2 device blocks of the rectangle (device pixels) whose four
// pixels are not all alike: a doubled picture has none.
int MixedBlocks(CBrowserHost& host, int left, int top, int right, int bottom)
{
    int mixed = 0;
    for (int y = top & ~1; y + 1 < bottom; y += 2)
        for (int x = left & ~1; x + 1 < right; x += 2) {
            const std::uint32_t p = host.Pixel(x, y);
            mixed += p != host.Pixel(x + 1, y) || p != host.Pixel(x, y + 1) || p != host.Pixel(x + 1, y + 1) ? 1 : 0;
        }
    return mixed;
}

class DeviceResolutionTest : public BrowserTest
{
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        if (Ratio() == 1.0)
            GTEST_SKIP() << "runs with QT_SCALE_FACTOR set";
    }
};

} // namespace

// The names' text shows device detail (at ratio 2 in every name), and each
// name's box is as wide and high as its text measures on a surface of
// ratio 1: the layout is the same in logical pixels.
TEST_F(DeviceResolutionTest, NamesAreDrawnAtDeviceResolutionInTheirLogicalBoxes)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, kW, kH);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    CDC plain;
    ASSERT_TRUE(plain.CreateCompatibleDC(nullptr));
    int names = 0;
    for (const CDirLevel* level : {&host.View().GetParentLevel(), &host.View().GetCurrentLevel()})
        level->ForEachEntry([&](const CDirEntry& entry) {
            const RECT& box = *entry.GetBox();
            const CSize extent = plain.GetTextExtent(entry.GetName().GetText(), entry.GetName().GetLength());
            const int margin = level == &host.View().GetParentLevel() ? 5 : 0;
            EXPECT_EQ(box.right - box.left, extent.cx + 2 * margin) << entry.GetName().GetText();
            EXPECT_EQ(box.bottom - box.top, extent.cy / 2 * 2 + (margin != 0 ? 6 : 0)) << entry.GetName().GetText();
            ++names;
            if (Ratio() == 2.0) {
                EXPECT_GT(MixedBlocks(host, Device(box.left), Device(box.top), Device(box.right), Device(box.bottom)),
                          0)
                    << entry.GetName().GetText();
            }
        });
    EXPECT_EQ(names, 3);
    // The status panel: text, the disk symbol's edge.
    EXPECT_GT(MixedBlocks(host, 0, 0, Device(200), Device(95)), 20);
}

// The box around the current directory: its 2-pixel pen covers exactly the
// device pixels of the logical pixels it covers at ratio 1, and the box is
// where the layout put it.
TEST_F(DeviceResolutionTest, TheBoxCoversItsLogicalPixels)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, kW, kH);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    const CDirEntry* boxed = host.View().GetParentLevel().GetCurrentEntry();
    ASSERT_NE(boxed, nullptr);
    const RECT box = *boxed->GetBox();
    // At ratio 1 the top edge covers rows top - 1 and top, from left - 1 to right.
    for (int x = Device(box.left + 1); x < Device(box.right - 1); ++x) {
        for (int y = Device(box.top - 1); y < Device(box.top + 1); ++y)
            ASSERT_EQ(host.Pixel(x, y), kRed) << x << "," << y;
        EXPECT_NE(host.Pixel(x, Device(box.top - 1) - 1), kRed) << x;
        EXPECT_NE(host.Pixel(x, Device(box.top + 1)), kRed) << x;
    }
    // The left edge (the red connector leaves it at mid-height).
    for (int y = Device(box.top + 1); y < Device(box.bottom - 1); ++y)
        for (int x = Device(box.left - 1); x < Device(box.left + 1); ++x)
            ASSERT_EQ(host.Pixel(x, y), kRed) << x << "," << y;
}
