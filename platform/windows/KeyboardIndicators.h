#pragma once

// The lock keys' indicator lights, as the display server reports them. The
// toolkit has no call for them, so they are read from the X server's
// keyboard extension; where there is no such source (the offscreen
// platform, other window systems) every light reads as off.

#include "platform/core/WinTypes.h"

struct KeyboardIndicators {
    BOOL bCapsLock = FALSE;
    BOOL bNumLock = FALSE;
    BOOL bScrollLock = FALSE;
};

KeyboardIndicators AfxGetKeyboardIndicators();
