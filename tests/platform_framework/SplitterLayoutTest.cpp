/*
 * Checks the arithmetic that places splitter tracks along one axis, without any window. Tracks go
 * in as ideal and minimum sizes, and each comes back with a position, a size and the position of
 * the bar after it, or -1 for no bar. The table pins single layouts, and the two tests after it
 * check that an origin only shifts them and that sizes and bars add up to the space.
 */
#include <gtest/gtest.h>

#include "platform/frames/SplitterLayout.h"

namespace {

constexpr int kBar = 6;

struct LayoutCase {
    const char* name;
    std::vector<SplitterTrackInfo> tracks;
    int space;
    std::vector<SplitterTrackPlace> expected;
};

// The child frame's rows: top ideal cy-80 / min 10, bottom ideal 80 / min 10,
// laid out in cy less both borders of 2 px.
std::vector<SplitterTrackInfo> FrameRows(int cy)
{
    return {{cy - 80, 10}, {80, 10}};
}

// For client500 the top row gets 500 - 80 = 420, the bar sits at 420, and the bottom starts at 426
// with the 70 left of 496. At 89 the top's ideal is 9, under its minimum of 10, so it vanishes
// with its bar. A 768 column plus the bar uses up 774, so the first column takes it all; at 775
// one pixel is left for the second.
const LayoutCase kCases[] = {
    {"client500", FrameRows(500), 496, {{0, 420, 420}, {426, 70, -1}}},
    {"client89TopHidden", FrameRows(89), 85, {{0, 0, -1}, {0, 85, -1}}},
    {"client90TopShowsAgain", FrameRows(90), 86, {{0, 10, 10}, {16, 70, -1}}},
    {"noIdealYetLastFills", {{0, 0}, {50, 0}}, 300, {{0, 0, -1}, {0, 300, -1}}},
    {"browserWiderThanRow", {{768, 0}, {1024, 0}}, 774, {{0, 774, -1}, {774, 0, -1}}},
    {"browserJustFitsWithFileList", {{768, 0}, {1024, 0}}, 775, {{0, 768, 768}, {774, 1, -1}}},
    {"spaceRunsOutMidway", {{100, 0}, {100, 0}, {10, 0}}, 150, {{0, 100, 100}, {106, 44, -1}, {150, 0, -1}}},
    {"threeTracksAllFit", {{100, 0}, {50, 20}, {0, 0}}, 300, {{0, 100, 100}, {106, 50, 156}, {162, 138, -1}}},
    {"noSpace", FrameRows(500), 0, {{0, 0, -1}, {0, 0, -1}}},
    {"negativeSpace", FrameRows(500), -4, {{0, 0, -1}, {0, 0, -1}}},
};

TEST(SplitterLayout, PlacesTracksInOrder)
{
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto places = AfxLayoutSplitterTracks(c.tracks, 0, c.space, kBar);
        ASSERT_EQ(places.size(), c.expected.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(places[i].nSize, c.expected[i].nSize);
            // A track of size 0 is not shown, so its position is left unchecked.
            if (places[i].nSize > 0) {
                EXPECT_EQ(places[i].nPos, c.expected[i].nPos);
            }
            EXPECT_EQ(places[i].nBarPos, c.expected[i].nBarPos);
        }
    }
}

TEST(SplitterLayout, OriginShiftsEveryPlace)
{
    const auto places = AfxLayoutSplitterTracks(FrameRows(500), 2, 496, kBar);
    EXPECT_EQ(places[0].nPos, 2);
    EXPECT_EQ(places[0].nBarPos, 422);
    EXPECT_EQ(places[1].nPos, 428);
    EXPECT_EQ(places[1].nSize, 70);
}

TEST(SplitterLayout, SizesAndBarsCoverTheSpaceExactly)
{
    // For example 203 splits into 120 + 6 + 60 + 6 + 11: the last track takes what remains rather
    // than its ideal 5.
    for (int space = 0; space < 400; space += 7) {
        const auto places = AfxLayoutSplitterTracks({{120, 30}, {60, 10}, {5, 0}}, 0, space, kBar);
        int covered = 0;
        for (const auto& p : places)
            covered += p.nSize + (p.nBarPos >= 0 ? kBar : 0);
        EXPECT_EQ(covered, space) << "space " << space;
    }
}

} // namespace
