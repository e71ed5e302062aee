#include "tests/browser/BrowserTestFixture.h"

#include "platform/testing/FrameworkTesting.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// What the window showed for the transition of one paint.
struct PlayedTransition {
    int frames = 0;
    std::vector<std::uint32_t> picture; // the final one, every other pixel
    bool animating = true;              // a transition flag left set
    std::size_t namesAfter = 0;         // the current level's entries once the loop ran
};

// In a fresh window on drive C:, presses `keys`, painting after each, the
// last one's paint watched; with `waiting`, a key is posted to the view
// before that paint and taken by the event loop after it.
PlayedTransition Play(const std::vector<UINT>& keys, UINT waiting)
{
    CTestDocument document;
    CBrowserHost host(document, kWidth, kHeight);
    host.Paint();
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        host.Key(keys[i]);
        host.Paint();
    }
    host.Key(keys.back());
    if (waiting != 0)
        host.View().PostMessage(WM_KEYDOWN, waiting, 1);

    PlayedTransition played;
    {
        CFrameCounter counter;
        counter.m_pWatched = &host.View();
        host.Paint();
        played.frames = counter.m_frames;
    }
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2)
            played.picture.push_back(y >= 60 && y < 70 ? 0 : host.Pixel(x, y)); // free space changes under us
    played.animating = g_animateDescend || g_animateAscend;
    AfxPumpMessages();
    played.namesAfter = NamesOf(host.View().GetCurrentLevel()).size();
    return played;
}

} // namespace

// A key waiting when a transition begins ends it after its first frame: the
// window shows the plain background, then at once the final picture of a
// full transition, and the loop then takes the key.
TEST_F(BrowserTest, KeyWaitingCutsTheTransitionToTheFinalPicture)
{
    MakeTwoBranches();
    struct Case {
        const char* name;
        std::vector<UINT> keys;
        int fullFrames;
        UINT waiting;
        std::size_t namesAfter; // at the root two, inside a branch one
    };
    const Case cases[] = {
        {"descent", {VK_RIGHT}, 31, VK_LEFT, 2},
        {"ascent", {VK_RIGHT, VK_LEFT}, 30, VK_RIGHT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayedTransition full = Play(c.keys, 0);
        const PlayedTransition cut = Play(c.keys, c.waiting);
        EXPECT_EQ(full.frames, c.fullFrames);
        EXPECT_EQ(cut.frames, 2);
        EXPECT_TRUE(cut.picture == full.picture);
        EXPECT_FALSE(cut.animating);
        EXPECT_EQ(cut.namesAfter, c.namesAfter);
        EXPECT_FALSE(GetInputState());
    }
}
