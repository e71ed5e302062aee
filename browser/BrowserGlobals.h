#pragma once

#include "model/CText.h"
#include "platform/core/WinTypes.h"

// Process-wide state shared by every browser view.

// A browser paint is in progress: another browser paint draws nothing and
// the browser's keys do nothing until it ends.
extern BOOL g_painting;
// Set by Right and Left; the next browser paint, whichever window it is in,
// plays the transition and clears the flag.
extern BOOL g_animateDescend;
extern BOOL g_animateAscend;
// The empty text: a level whose path equals it is the drive level.
extern const CText g_emptyText;
