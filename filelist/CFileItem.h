#pragma once

#include <cstddef>

#include "model/CPooled.h"
#include "model/CText.h"
#include "platform/core/FileApi.h"

// What the file list keeps of one listed file: everything its row shows or
// sorts by. Each record belongs to exactly one list item (as its item
// parameter) and is deleted by the view that made it. A refill makes and
// deletes a record per file; their memory, like the buffers of their names,
// is recycled through a pool.
class CFileItem : public CPooled<CFileItem>
{
public:
    CFileItem();
    // A record of the name with no size and no time yet.
    explicit CFileItem(const char* name);
    CFileItem(const CFileItem&) = delete;
    CFileItem& operator=(const CFileItem&) = delete;

    // As the search reported it. CText's equality ignores case: names are
    // told apart by their bytes (strcmp), ordered by CString::CompareNoCase.
    CText m_name;
    ULONGLONG m_size;     // the whole size in bytes
    FILETIME m_lastWrite; // UTC, unconverted
    // FALSE when the file's status could not be read: its size and time
    // are unknown, shown blank, counted as nothing and sorted first.
    BOOL m_hasDetails;
    // Tagged by the user (the command pane's Tag, Untag and Invert).
    BOOL m_tagged = FALSE;
    // In a list of a whole branch, the file's directory relative to the
    // branch's root (text kept by the view, one copy per directory); null
    // in the plain list of one directory.
    const char* m_directory = nullptr;
};
