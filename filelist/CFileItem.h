#pragma once

#include "platform/core/CString.h"
#include "platform/core/FileApi.h"

// What the file list keeps of one listed file: everything its row shows or
// sorts by. Each record belongs to exactly one list item (as its item
// parameter) and is deleted by the view that made it.
class CFileItem
{
public:
    CFileItem();
    CFileItem(const CFileItem&) = delete;
    CFileItem& operator=(const CFileItem&) = delete;

    CString m_name;       // as the search reported it
    ULONGLONG m_size;     // the whole size in bytes
    FILETIME m_lastWrite; // UTC, unconverted
    // FALSE when the file's status could not be read: its size and time
    // are unknown, shown blank, counted as nothing and sorted first.
    BOOL m_hasDetails;
};
