#pragma once

// View > Hidden Entries: while it is on (the default), every entry is shown;
// while it is off, the entries whose names start with "." (those the file
// API marks hidden) are left out of the browser's columns, the file list
// and the file list's total.

#include "platform/core/FileApi.h"

// Whether hidden entries are shown (process-wide, like the picture's other
// settings); the application keeps it in the settings.
extern BOOL g_showHiddenEntries;

// Whether a reported entry is to be shown.
BOOL IsShownEntry(const WIN32_FIND_DATAA& data);
