/*
 * Defines the shared byte total, zero until something adds to it.
 */
#include "model/TotalBytes.h"

ULONGLONG g_totalBytes = 0;

CString BytesText(ULONGLONG bytes)
{
    CString text;
    text.Format("%llu", static_cast<unsigned long long>(bytes));
    return text;
}
