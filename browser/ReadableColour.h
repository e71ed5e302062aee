#pragma once

// View > Readable Names: while it is on, every name and status text is
// drawn in whichever of its own colour, black or white stands out from the
// background gradient by at least 4.5:1 (contrast of relative luminance);
// while it is off, in its own colour, as always.

#include "platform/core/WinTypes.h"

// Whether readable names are on (process-wide, like the picture's other
// settings); the application keeps it in the settings.
extern BOOL g_readableNames;

// The contrast ratio of two colours, 1 to 21.
double ContrastRatio(COLORREF a, COLORREF b);

// The colour for a text of colour `own` on the gradient rows top to bottom
// (inclusive, clamped to the client area) of a client area `height` tall:
// its own when readable names are off or it gives 4.5:1 against every one
// of those rows, otherwise black or white, whichever gives more against its
// worst row.
COLORREF TextColourOnGradient(COLORREF own, int top, int bottom, int height);
