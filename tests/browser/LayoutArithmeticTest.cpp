/*
 * Checks two pure calculations without a window: shortening a path in place, and turning a width
 * into the x positions of the browser's columns.
 */
#include <gtest/gtest.h>

#include "browser/ColumnGeometry.h"
#include "browser/StripLastComponent.h"
#include "model/CText.h"

TEST(StripLastComponent, CutsAtTheLastBackslash)
{
    struct Case {
        const char* path;
        const char* stripped;
        int result;
    };
    // In these rows the result is 0 when at most two characters remain, and 1 otherwise, even if
    // nothing was cut.
    const Case cases[] = {
        {"C:\\Windows\\System", "C:\\Windows", 1},
        {"C:\\Windows", "C:", 0},
        {"C:\\", "C:", 0},
        {"C:", "", 0},
        {"C", "", 0},
        {"", "", 0},
        {"NoBackslash", "NoBackslash", 1},
        {"C:\\a\\", "C:\\a", 1},
    };
    for (const Case& c : cases) {
        CText path(c.path);
        EXPECT_EQ(StripLastComponent(path), c.result) << c.path;
        EXPECT_STREQ(path.GetText(), c.stripped) << c.path;
    }
}

// The products are taken in double precision: 500 x 0.03f is just below 15.
TEST(ColumnGeometry, ColumnsAreTruncatedSinglePrecisionFractions)
{
    struct Case {
        int width;
        int x0;
        int xP;
        int xC;
    };
    // 100 x 0.7f is just below 70 and truncates to 69, while 100 x 0.3f is just above 30 and stays
    // 30.
    const Case cases[] = {{100, 2, 30, 69}, {640, 19, 192, 447}, {500, 14, 150, 349}, {501, 15, 150, 350}};
    for (const Case& c : cases) {
        EXPECT_EQ(LeftMarginX(c.width), c.x0) << c.width;
        EXPECT_EQ(ParentColumnX(c.width), c.xP) << c.width;
        EXPECT_EQ(CurrentColumnX(c.width), c.xC) << c.width;
    }
}
