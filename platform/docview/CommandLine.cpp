/*
 * Builds the version text from the registered version block, read anew on each call.
 */
#include "platform/docview/CommandLine.h"

#include "platform/docview/Resources.h"

CString AfxGetVersionText(LPCTSTR lpszAppName)
{
    const AfxVersionResource* version = AfxFindVersionResource();
    if (version == nullptr)
        return CString(lpszAppName ? lpszAppName : "");
    // A block without a product name still prints its four numbers, after the application's name
    // or an empty text.
    LPCTSTR product = AfxFindVersionString("ProductName");
    CString text;
    text.Format("%s %u.%u.%u.%u", product ? product : (lpszAppName ? lpszAppName : ""), version->productVersion[0],
                version->productVersion[1], version->productVersion[2], version->productVersion[3]);
    return text;
}
