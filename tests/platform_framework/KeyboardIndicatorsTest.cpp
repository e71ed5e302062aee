// The lock lights read from a real X server: Caps Lock and Num Lock pressed
// through the X test extension (xdotool) light up and go out again. Runs
// where the toolkit is on X11 (CTest's platform_x11 run under Xvfb) and is
// skipped on the offscreen platform, which has no lights.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>

#include "platform/windows/KeyboardIndicators.h"

namespace {

bool Press(const char* keys)
{
    const std::string command = std::string("xdotool key ") + keys;
    return std::system(command.c_str()) == 0;
}

TEST(X11Indicators, LockLightsFollowTheLockKeys)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "no X server: the offscreen platform has no keyboard lights";
    const KeyboardIndicators before = AfxGetKeyboardIndicators();
    ASSERT_TRUE(Press("Caps_Lock Num_Lock"));
    const KeyboardIndicators pressed = AfxGetKeyboardIndicators();
    EXPECT_NE(pressed.bCapsLock, before.bCapsLock);
    EXPECT_NE(pressed.bNumLock, before.bNumLock);
    EXPECT_EQ(pressed.bScrollLock, before.bScrollLock);
    ASSERT_TRUE(Press("Caps_Lock Num_Lock"));
    const KeyboardIndicators again = AfxGetKeyboardIndicators();
    EXPECT_EQ(again.bCapsLock, before.bCapsLock);
    EXPECT_EQ(again.bNumLock, before.bNumLock);
}

} // namespace
