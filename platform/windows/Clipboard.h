#pragma once

// The desktop's clipboard, for what the program hands out: paths of the
// Linux file system, as plain text (one a line) and as a text/uri-list
// (platform/core/PathTransfer.h), so that they paste into a terminal, an
// editor or another file manager.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// Puts the paths on the clipboard (not on the X11 primary selection, which
// stays what the user last selected); FALSE when there are no paths or no
// clipboard.
BOOL AfxCopyPathsToClipboard(const std::vector<std::string>& linuxPaths);
