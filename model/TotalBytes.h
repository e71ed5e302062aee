#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

// The total size, in bytes, of the files the file list enumerated at its
// last refill: reset before each refill and summed by it, shown by the
// browser's status panel. It lives in the model so that both the browser
// and the file list can reach it without depending on each other.
extern ULONGLONG g_totalBytes;

// A count of bytes as the program shows it, in the status panel and the
// file list alike: decimal, no grouping (5000000000).
CString BytesText(ULONGLONG bytes);
