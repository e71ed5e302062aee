/*
 * Decides an entry's visibility from a process-wide switch and its attributes.
 */
#include "model/HiddenEntries.h"

BOOL g_showHiddenEntries = TRUE;

BOOL IsShownEntry(const WIN32_FIND_DATAA& data)
{
    // Only the hidden bit counts; other attributes never exclude an entry.
    return g_showHiddenEntries || (data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) == 0;
}
