#pragma once

#include "platform/core/WinTypes.h"

// The total size, in bytes, of the files the file list enumerated at its
// last refill: reset before each refill and summed by it, shown by the
// browser's status panel. It lives in the model so that both the browser
// and the file list can reach it without depending on each other.
extern ULONGLONG g_totalBytes;
