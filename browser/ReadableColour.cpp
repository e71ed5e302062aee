/*
 * Measures a text colour against each gradient row behind the text and replaces it with black or
 * white when the worst row falls short. Channels become linear light, then a luminance, then a
 * ratio.
 */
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

} // namespace

double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF TextColourOnGradient(COLORREF own, int top, int bottom, int height)
{
    if (!g_readableNames)
        return own;
    // An empty client area still gives row 0, and clamping top first keeps the range for bottom in
    // order.
    top = std::clamp(top, 0, std::max(0, height - 1));
    bottom = std::clamp(bottom, top, std::max(0, height - 1));
    if (WorstContrast(own, top, bottom, height) >= kReadableContrast)
        return own;
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    // A tie goes to black.
    return WorstContrast(black, top, bottom, height) >= WorstContrast(white, top, bottom, height) ? black : white;
}
