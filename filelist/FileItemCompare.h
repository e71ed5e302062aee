#pragma once

#include "platform/core/WinTypes.h"

// The file list's sort comparison, as the list control calls it: the two
// items' parameters (their CFileItem records) and the clicked column.
// Negative when the first sorts before the second, always ascending: names
// with ASCII letters folded to lower case, sizes as 64-bit numbers, times
// as UTC file times, directories (of a branch's list) folded as names and
// then by name; a file whose size and time are unknown sorts before
// every known one by those columns, and equal to another unknown one. 0 for
// any other column.
int CompareFileItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
