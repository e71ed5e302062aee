// The status panel in the top-left corner, drawn last in every final
// picture: drive letter, disk symbol, free bytes, current path and the
// total size of the files the file list shows.

#include <cstring>
#include <string>
#include <vector>

#include "browser/BrowserResources.h"
#include "browser/CSkylarkView.h"
#include "browser/ReadableColour.h"
#include "model/TotalBytes.h"
#include "platform/docview/Resources.h"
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
// right after them; the pair, without the blanks, joins the panel's texts.
void DrawStatusLine(CDC* pSurface, int y, int height, const char* label, const char* value,
                    std::vector<CAccessibleText>& texts)
{
    const std::string name = AfxTranslateText(label);
    texts.push_back({name, value});
    // Two spaces between the label and its value.
    const std::string shown = name + "  ";
    const int labelLength = static_cast<int>(shown.size());
    const CSize labelExtent = pSurface->GetTextExtent(shown.c_str(), labelLength);
    pSurface->SetTextColor(TextColourOnGradient(kBrowserDarkBlue, y, y + labelExtent.cy - 1, height));
    pSurface->TextOut(5, y, shown.c_str(), labelLength);
    pSurface->SetTextColor(TextColourOnGradient(kBrowserYellow, y, y + labelExtent.cy - 1, height));
    pSurface->TextOut(labelExtent.cx + 5, y, value, static_cast<int>(std::strlen(value)));
}

} // namespace

std::vector<CAccessibleText> CSkylarkView::DrawStatusPanel(CDC* pSurface)
{
    pSurface->SelectObject(&FontOf(1));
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
    drive.Format(AfxTranslateText("Disk %c:"), path.GetAt(0));
    CRect client;
    GetClientRect(&client);
    const int height = client.Height();
    pSurface->SetTextColor(
        TextColourOnGradient(kBrowserDarkBlue, 5, 5 + pSurface->GetTextExtent(drive).cy - 1, height));
    pSurface->TextOut(5, 5, drive);

    std::vector<CAccessibleText> texts{{AfxTranslateText("Disk"), std::string(1, path.GetAt(0)) + ":"}};
    DrawStatusLine(pSurface, 60, height, "Available bytes", BytesText(freeBytes), texts);
    DrawStatusLine(pSurface, 70, height, "Current Directory", path.GetText(), texts);
    DrawStatusLine(pSurface, 80, height, "Bytes", BytesText(g_totalBytes), texts);
    return texts;
}
