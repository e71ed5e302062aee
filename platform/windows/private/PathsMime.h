#pragma once

// Platform-internal (includes Qt; never include it outside platform/).

#include <string>
#include <vector>

class QMimeData;

// New data holding the paths as text/plain and text/uri-list, for the
// clipboard and for a drag; the caller (or the toolkit it is handed to)
// owns it.
QMimeData* AfxNewPathsMimeData(const std::vector<std::string>& linuxPaths);
