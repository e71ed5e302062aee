#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/windows/PlatformInit.h"

// One test program per area; the platform (and with it the toolkit) is
// brought up once before any test runs, on whatever QPA platform the
// environment names (offscreen under CTest).
int main(int argc, char** argv)
{
    // CTest lists the tests by running the program outside the test
    // environment; without a display the toolkit would refuse to start.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    AfxPlatformInit(argc, argv);
    const int result = RUN_ALL_TESTS();
    AfxPlatformTerm();
    return result;
}
