/*
 * Orders two file records for the list's sort, settling missing records and unknown details first
 * so that each column's comparison works on real values.
 */
#include "filelist/FileItemCompare.h"

#include "filelist/CFileItem.h"
#include "filelist/FileItemText.h"
#include "platform/core/CString.h"

int CompareFileItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    const auto* pFirst = reinterpret_cast<const CFileItem*>(lParam1);
    const auto* pSecond = reinterpret_cast<const CFileItem*>(lParam2);
    if (pFirst == nullptr || pSecond == nullptr)
        return 0;
    // Unknown counts as 0 and known as 1: an unknown first record against a known second gives 0 -
    // 1 = -1, two unknowns give 0.
    const bool detailsColumn = lParamSort == FILE_COLUMN_SIZE || lParamSort == FILE_COLUMN_MODIFIED;
    if (detailsColumn && (!pFirst->m_hasDetails || !pSecond->m_hasDetails))
        return static_cast<int>(pFirst->m_hasDetails != FALSE) - static_cast<int>(pSecond->m_hasDetails != FALSE);
    switch (lParamSort) {
    case FILE_COLUMN_NAME: return CString::CompareNoCase(pFirst->m_name.GetText(), pSecond->m_name.GetText());
    // Compared, not subtracted, since a 64-bit difference may not fit the int result.
    case FILE_COLUMN_SIZE: return pFirst->m_size < pSecond->m_size ? -1 : (pFirst->m_size > pSecond->m_size ? 1 : 0);
    case FILE_COLUMN_MODIFIED: return CompareFileTime(&pFirst->m_lastWrite, &pSecond->m_lastWrite);
    case FILE_COLUMN_DIRECTORY: {
        // A record without a directory counts as empty text, ahead of named directories.
        const int byDirectory = CString::CompareNoCase(pFirst->m_directory != nullptr ? pFirst->m_directory : "",
                                                       pSecond->m_directory != nullptr ? pSecond->m_directory : "");
        return byDirectory != 0 ? byDirectory
                                : CString::CompareNoCase(pFirst->m_name.GetText(), pSecond->m_name.GetText());
    }
    default: return 0;
    }
}
