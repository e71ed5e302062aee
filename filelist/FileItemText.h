#pragma once

// The texts of a file list row, built afresh whenever the control asks.

#include "filelist/CFileItem.h"
#include "platform/core/CString.h"

// The file list's columns, by sub-item number.
// The directory column is shown only while the list holds a whole branch.
enum : int { FILE_COLUMN_NAME = 0, FILE_COLUMN_SIZE = 1, FILE_COLUMN_MODIFIED = 2, FILE_COLUMN_DIRECTORY = 3 };

// The local date and time of a UTC file time, month first, two-digit year
// and a 12-hour clock: "11/05/98 (3:07p)". Any time a file time can hold
// is shown; one the platform cannot convert shows as 1970-01-01 00:00 UTC.
CString LastWriteText(const FILETIME& lastWrite);

// The text of one cell; FALSE for a column the list does not have.
BOOL GetFileItemText(const CFileItem& item, int nSubItem, CString& text);

// Copies text into a buffer of cchBuffer characters, terminator included,
// cut to fit; a buffer of no characters receives nothing.
void CopyTextToBuffer(const CString& text, LPSTR pszBuffer, int cchBuffer);
