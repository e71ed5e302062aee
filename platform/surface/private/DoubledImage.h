#pragma once

// Platform-internal (includes Qt; never include it outside platform/).
//
// The program's toolbar pictures and icons are pixel art at one size. On a
// screen of device pixel ratio above 1 they get a version at twice the
// size, drawn from the same pixels by the edge-following doubling of pixel
// art (each pixel becomes four, a corner of the four taking the colour of
// the two neighbours that meet there when they agree and the others do
// not), so that they are neither blurred nor blocky along slants. At ratio
// 1 nothing is added: the pictures stay exactly as they are.

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The image at twice the size (device pixel ratio 2, so that its logical
// size is the original's).
QImage AfxDoubledImage(const QImage& image);

// Whether the screens ask for the larger versions.
bool AfxWantsDoubledImages();

// The icon of a picture: the picture itself and, when the screens ask for
// it, its doubled version.
QIcon AfxIconWithDoubled(const QPixmap& pixmap);
