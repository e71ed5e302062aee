#pragma once

// What all of the browser's drawing shares: its fonts, its fixed colours
// and the background gradient.

#include "model/CDirEntry.h"
#include "platform/surface/CDC.h"

// The five browser fonts, by index: a CDirEntry's state is the index of the
// font it is drawn with.
constexpr int kBrowserFontCount = 5;
// `quality` is the fonts' lfQuality (NONANTIALIASED_QUALITY for the fonts
// of readable names).
void CreateBrowserFonts(CFont (&fonts)[kBrowserFontCount], BYTE quality = DEFAULT_QUALITY);

constexpr COLORREF kBrowserDarkBlue = RGB(0, 0, 120);
constexpr COLORREF kBrowserBlue = RGB(0, 0, 255);
// The names' colours are the ones the entries carry.
constexpr COLORREF kBrowserYellow = CDirEntry::kYellow;
constexpr COLORREF kBrowserGrey = CDirEntry::kGrey;
constexpr COLORREF kBrowserRed = RGB(255, 0, 0);
constexpr COLORREF kBrowserOlive = RGB(150, 150, 0);
constexpr COLORREF kBrowserLightOlive = RGB(180, 180, 0);
constexpr COLORREF kBrowserBlack = RGB(0, 0, 0);

// The background gradient: colour j (0 to 63) runs from light blue
// (185,205,255) down to (0,0,3).
constexpr int kGradientSteps = 64;
constexpr COLORREF GradientColour(int j)
{
    const auto channel = [j](int top) { return top - 4 * j > 0 ? top - 4 * j : 0; };
    return RGB(channel(185), channel(205), channel(255));
}

// The gradient colour that row y of a client area of the given height gets.
constexpr int GradientIndexOfRow(int y, int height)
{
    return height > 0 ? (y * (kGradientSteps - 1)) / height : 0;
}

// Fills the client area with the gradient, one row at a time from x = 0,
// with 64 brushes made and deleted for the call.
void DrawBackground(CDC* surface, const CRect& client);
