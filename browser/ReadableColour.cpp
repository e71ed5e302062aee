#include "browser/ReadableColour.h"

#include <algorithm>
#include <cmath>

#include "browser/BrowserResources.h"

BOOL g_readableNames = FALSE;

namespace {

constexpr double kReadableContrast = 4.5;

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF colour)
{
    return 0.2126 * Linear(GetRValue(colour)) + 0.7152 * Linear(GetGValue(colour)) + 0.0722 * Linear(GetBValue(colour));
}

// The least contrast of a colour against the gradient rows top..bottom.
double WorstContrast(COLORREF colour, int top, int bottom, int height)
{
    // 21 is the ratio of black to white, the highest possible, so it hides no row's lower value.
    double worst = 21.0;
    for (int y = top; y <= bottom; ++y)
        worst = std::min(worst, ContrastRatio(colour, GradientColour(GradientIndexOfRow(y, height))));
    return worst;
}

// `own` when readable names are off or it stands out enough by `worst`
// (its least contrast against the background), else black or white,
// whichever stands out more.
template <class Worst>
COLORREF ReadableColour(COLORREF own, Worst&& worst)
{
    if (!g_readableNames || worst(own) >= kReadableContrast)
        return own;
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    return worst(black) >= worst(white) ? black : white;
}

} // namespace

double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF TextColourOnGradient(COLORREF own, int top, int bottom, int height)
{
    top = std::clamp(top, 0, std::max(0, height - 1));
    bottom = std::clamp(bottom, top, std::max(0, height - 1));
    return ReadableColour(own, [&](COLORREF colour) { return WorstContrast(colour, top, bottom, height); });
}

COLORREF TextColourOn(COLORREF own, COLORREF background)
{
    return ReadableColour(own, [background](COLORREF colour) { return ContrastRatio(colour, background); });
}

void CreateReadableFont(CFont& font, CFont& from)
{
    LOGFONT lf{};
    from.GetObject(sizeof lf, &lf);
    lf.lfQuality = NONANTIALIASED_QUALITY;
    font.CreateFontIndirect(&lf);
}
