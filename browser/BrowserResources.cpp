/*
 * Builds the browser's font set and paints its gradient backdrop, both into objects the caller
 * supplies.
 */
#include "browser/BrowserResources.h"

#include <cstring>
#include <memory>

void CreateBrowserFonts(CFont (&fonts)[kBrowserFontCount], BYTE quality)
{
    static const int kTenthsOfPoint[kBrowserFontCount] = {80, 70, 110, 140, 180};
    for (int i = 0; i < kBrowserFontCount; ++i) {
        LOGFONT lf{};
        lf.lfCharSet = DEFAULT_CHARSET;
        // CreatePointFontIndirect reads lfHeight as tenths of a point, so 80 gives 8-point text.
        lf.lfHeight = kTenthsOfPoint[i];
        lf.lfQuality = quality;
        std::strncpy(lf.lfFaceName, "Arial", LF_FACESIZE - 1);
        fonts[i].CreatePointFontIndirect(&lf);
    }
}

void DrawBackground(CDC* surface, const CRect& client)
{
    std::unique_ptr<CBrush> brushes[kGradientSteps];
    for (int j = 0; j < kGradientSteps; ++j) {
        const COLORREF c = GradientColour(j);
        brushes[j] = std::make_unique<CBrush>(PALETTERGB(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    for (int y = 0; y < height; ++y) {
        const CRect row(0, y, width, y + 1);
        // y stays below height, which keeps the index inside the array: at height 768, row 767
        // gives 48321 / 768 = 62.
        surface->FillRect(&row, brushes[GradientIndexOfRow(y, height)].get());
    }
}
