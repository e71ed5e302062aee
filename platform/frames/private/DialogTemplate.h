#pragma once

// Dialog templates turned into widgets. Positions and sizes in a template
// are dialog units of the template's font: a horizontal unit is a quarter of
// the font's average character width, a vertical unit an eighth of its
// character height.

#include "platform/core/WinTypes.h"

class QWidget;
class CWnd;
struct AfxDialogResource;

struct DialogBaseUnits {
    int cxChar = 0; // average width of a character, pixels
    int cyChar = 0; // height of a character, pixels
};

// Base units of a face and point size; faces of the desktop platform that
// this system lacks ("MS Sans Serif", "MS Shell Dlg") map to a sans-serif one.
DialogBaseUnits AfxGetDialogBaseUnits(LPCTSTR lpszFace, int nPointSize);

// Pixels of a rectangle given in dialog units.
CRect AfxMapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// Pixel size of the template's client area.
CSize AfxGetDialogTemplateSize(const AfxDialogResource& dialog);

// Puts the template's controls on pParent in the template's font and sizes
// pParent's client area to the template. A push button's click reaches
// pOwner as WM_COMMAND with the button's id.
void AfxCreateDialogControls(QWidget* pParent, const AfxDialogResource& dialog, CWnd* pOwner);

// The id of the default push button, IDOK when the template names none.
UINT AfxGetDefaultButtonId(const AfxDialogResource& dialog);
