#include "filelist/FileItemText.h"

#include "model/TotalBytes.h"
#include "platform/core/CTime.h"

#include <cstring>

namespace {

struct TwelveHourClock {
    int hour;    // 1 to 12
    char suffix; // 'a' or 'p'
};

TwelveHourClock ToTwelveHourClock(int hour)
{
    const char suffix = hour < 12 ? 'a' : 'p';
    const int twelve = hour % 12;
    return {twelve == 0 ? 12 : twelve, suffix};
}

// Two digits for any year, also one before the year 0.
int TwoDigitYear(int year)
{
    return ((year % 100) + 100) % 100;
}

} // namespace

CString LastWriteText(const FILETIME& lastWrite)
{
    const struct tm fields = CTime::LocalTmOf(lastWrite);
    const TwelveHourClock clock = ToTwelveHourClock(fields.tm_hour);
    CString text;
    // The '0' flags are redundant next to the precisions, which pad with
    // zeros already; the format is the list's own and stays as it is.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
    text.Format("%d/%0.2d/%0.2d (%d:%0.2d%c)", fields.tm_mon + 1, fields.tm_mday, TwoDigitYear(fields.tm_year + 1900),
                clock.hour, fields.tm_min, clock.suffix);
#pragma GCC diagnostic pop
    return text;
}

BOOL GetFileItemText(const CFileItem& item, int nSubItem, CString& text)
{
    switch (nSubItem) {
    case FILE_COLUMN_NAME: text = item.m_name.GetText(); return TRUE;
    case FILE_COLUMN_SIZE: text = item.m_hasDetails ? BytesText(item.m_size) : CString(); return TRUE;
    case FILE_COLUMN_MODIFIED: text = item.m_hasDetails ? LastWriteText(item.m_lastWrite) : CString(); return TRUE;
    case FILE_COLUMN_DIRECTORY:
        if (item.m_directory == nullptr)
            return FALSE;
        text = item.m_directory;
        return TRUE;
    default: return FALSE;
    }
}

void CopyTextToBuffer(const CString& text, LPSTR pszBuffer, int cchBuffer)
{
    if (pszBuffer == nullptr || cchBuffer <= 0)
        return;
    const int length = text.GetLength() < cchBuffer - 1 ? text.GetLength() : cchBuffer - 1;
    std::memcpy(pszBuffer, static_cast<LPCTSTR>(text), static_cast<std::size_t>(length));
    pszBuffer[length] = '\0';
}
