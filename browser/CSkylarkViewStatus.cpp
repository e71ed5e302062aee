// The status panel in the top-left corner, drawn last in every final
// picture: drive letter, disk symbol, free bytes, current path and the
// total size of the files the file list shows.

#include <cstring>

#include "browser/BrowserResources.h"
#include "browser/CSkylarkView.h"
#include "model/TotalBytes.h"
#include "platform/surface/CDC.h"
#include "platform/core/CString.h"
#include "platform/core/FileApi.h"

namespace {

// The bytes of drive C: available to the user; 0 when the query fails.
ULONGLONG FreeBytesOfDriveC()
{
    ULONGLONG available = 0;
    ULONGLONG total = 0;
    ULONGLONG free = 0;
    if (!GetDiskFreeSpaceExA("c:\\", &available, &total, &free))
        return 0;
    return available;
}

// A dark blue label with its two trailing blanks, then the yellow value
// right after them.
void DrawStatusLine(CDC* pSurface, int y, const char* label, const char* value)
{
    const int labelLength = static_cast<int>(std::strlen(label));
    const CSize labelExtent = pSurface->GetTextExtent(label, labelLength);
    pSurface->SetTextColor(kBrowserDarkBlue);
    pSurface->TextOut(5, y, label, labelLength);
    pSurface->SetTextColor(kBrowserYellow);
    pSurface->TextOut(labelExtent.cx + 5, y, value, static_cast<int>(std::strlen(value)));
}

} // namespace

void CSkylarkView::DrawStatusPanel(CDC* pSurface)
{
    pSurface->SelectObject(&m_fonts[1]);
    pSurface->SetTextColor(kBrowserDarkBlue);
    CPen outlinePen(PS_SOLID, 1, kBrowserBlack);
    pSurface->SelectObject(&outlinePen);

    // The disk symbol: a grey disk with a fixed light grey wedge on its
    // left; the wedge does not show the free space.
    pSurface->SelectStockObject(GRAY_BRUSH);
    pSurface->Ellipse(10, 20, 50, 60);
    const ULONGLONG freeBytes = FreeBytesOfDriveC();
    pSurface->SelectStockObject(LTGRAY_BRUSH);
    pSurface->Pie(10, 20, 50, 60, 25, 20, 25, 60);

    const CText& path = m_currentLevel.GetPath();
    CString drive;
    drive.Format("Disk %c:", path.GetAt(0));
    pSurface->TextOut(5, 5, drive);

    DrawStatusLine(pSurface, 60, "Available bytes  ", BytesText(freeBytes));
    DrawStatusLine(pSurface, 70, "Current Directory  ", path.GetText());
    DrawStatusLine(pSurface, 80, "Bytes  ", BytesText(g_totalBytes));
}
