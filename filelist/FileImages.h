#pragma once

#include "platform/core/WinTypes.h"

// The file list's page picture: a white page with a folded top-right
// corner on the magenta key colour, 32 x 32 for the icon view and 16 x 16
// for the others. The program puts these into its resource set under the
// two bitmap numbers; the list loads them from there.
enum : UINT { IDB_FILE_LARGE = 130, IDB_FILE_SMALL = 131 };

// The colour that the image lists treat as transparent.
constexpr COLORREF kFileImageKey = RGB(255, 0, 255);

extern const char* const g_xpmFilePageLarge[];
extern const char* const g_xpmFilePageSmall[];
