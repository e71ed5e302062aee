/*
 * Shared browser flags start clear, so no transition plays until requested.
 */
#include "browser/BrowserGlobals.h"

BOOL g_painting = FALSE;
BOOL g_animateDescend = FALSE;
BOOL g_animateAscend = FALSE;
const CText g_emptyText;
