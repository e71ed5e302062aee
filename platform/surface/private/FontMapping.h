#pragma once

// Platform-internal: turns a logical font into a toolkit font. Faces of the
// original platform are mapped onto installed metric-compatible faces, and
// the size rule of LOGFONT (negative: em height, positive: cell height) onto
// a pixel size.

#include <QFont>

#include "platform/surface/GdiTypes.h"

QFont AfxMakeQtFont(const LOGFONT& lf);

// The screen's vertical resolution in dots per inch (96 when there is no screen).
int AfxScreenDpiY();
