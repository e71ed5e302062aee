#pragma once

// View > Readable Names: while it is on, every name, status text and
// command of the menu is drawn in whichever of its own colour, black or
// white stands out from the background behind it by at least 4.5:1
// (contrast of relative luminance), in a font without antialiasing so that
// the pixels reach that colour; while it is off, in its own colour and
// font, as always.

#include "platform/core/WinTypes.h"
#include "platform/surface/CFont.h"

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

// The same for a text on one plain colour (the command pane's dark blue).
COLORREF TextColourOn(COLORREF own, COLORREF background);

// `from` without antialiasing, for readable names: every glyph then has
// pixels wholly in the text's colour, however thin its strokes.
void CreateReadableFont(CFont& font, CFont& from);
