#pragma once

// Platform-internal (includes Qt): the images of bitmap and icon resources.

#include <QIcon>
#include <QImage>

#include "platform/docview/Resources.h"

// An XPM image; a null image when the text is missing or malformed.
QImage AfxImageFromXpm(AfxXpm xpm);
// The bitmap resource's image; null when there is none.
QImage AfxLoadBitmapImage(UINT nIDResource);
// The icon resource with both of its sizes; a null icon when there is none.
QIcon AfxLoadIconResource(UINT nIDResource);
