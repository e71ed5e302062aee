#include <gtest/gtest.h>

#include "platform/PlatformInit.h"

// One test program per area; the platform (and with it the toolkit) is
// brought up once before any test runs, on whatever QPA platform the
// environment names (offscreen under CTest).
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    AfxPlatformInit(argc, argv);
    const int result = RUN_ALL_TESTS();
    AfxPlatformTerm();
    return result;
}
