#pragma once

// The command pane's fixed menu, in the manner of a text-mode file manager:
// three lines of command words in blue, each command's key picked out in
// yellow over the first letter of its word. The keys only fall on their
// letters in a fixed-pitch font.

#include "platform/surface/CDC.h"
#include "platform/windows/AccessibleContent.h"

// Draws the menu with the given font on a surface whose background mode is
// transparent: the word lines in blue, then the key lines in yellow over
// them (with readable names on, in colours that stand out from the dark
// blue and without antialiasing). The surface's font is put back
// afterwards.
void DrawCommandMenu(CDC* surface, CFont* pFontMenu);

// The menu's three lines as texts, for screen readers.
CAccessibleContent CommandMenuContent();
