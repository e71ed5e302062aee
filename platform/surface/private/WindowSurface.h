#pragma once

// Hand-written rather than Qt's paint events alone: what was drawn stays
// until drawn over, outside a paint too, and a copy shows at once, as the
// framework's device contexts promise.
//
// Platform-internal junction between windows and drawing surfaces (includes
// Qt; never include it outside platform/). Each window keeps the picture of
// its client area as an image of its own; the device contexts of a window
// (paint and client surfaces) draw into that image, and a copy onto a window
// surface puts the copied part on the screen at once, as one frame.
//
// What the device contexts need of a window, declared here and answered by
// the window room (platform/windows/WindowSurface.cpp), so that the
// drawing room never includes the windows above it.

#include <QImage>
#include <QRect>

class CWnd;

// The window's client picture (Format_RGB32, the client area's size); null
// while the window has no widget.
QImage* AfxWindowImage(CWnd* pWnd);

// Puts the given part of the window's picture on the screen now (also in
// the middle of a paint) and reports it to the window observer as a frame.
void AfxPresentWindowRect(CWnd* pWnd, const QRect& rc);

// During WM_PAINT: the bounding box of the update region being painted, in
// client coordinates. Outside a paint: the whole client area.
QRect AfxWindowPaintClip(CWnd* pWnd);

// Tells the window that a paint surface began (BeginPaint) or ended
// (EndPaint); the update region is validated at BeginPaint.
void AfxBeginPaint(CWnd* pWnd);
void AfxEndPaint(CWnd* pWnd);
