#pragma once

// The command line's parsing (platform/core/CommandLineInfo.h) and the
// version text that --version prints.

#include "platform/core/CommandLineInfo.h"

// "<ProductName> <product version>" from the version block ("Skylark
// Application 1.0.0.1"); the application's name when there is no block.
CString AfxGetVersionText(LPCTSTR lpszAppName);
