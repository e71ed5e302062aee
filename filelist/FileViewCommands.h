#pragma once

#include "platform/core/WinTypes.h"

// The View menu's four list types. They run in order, so that a command's
// offset from ID_VIEW_LARGEICON indexes the file view's table of view types.
enum : UINT {
    ID_VIEW_LARGEICON = 32771,
    ID_VIEW_SMALLICON = 32772,
    ID_VIEW_LIST = 32773,
    ID_VIEW_DETAILS = 32774,
    // Reads the active window's directories again and repaints it.
    ID_VIEW_REFRESH = 32775,
};
