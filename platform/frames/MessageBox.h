#pragma once

// The framework's message boxes. Where nobody can answer (the offscreen
// platform, or SKYLARK_NO_MESSAGE_BOXES set in the environment) the text is
// written to stderr and the box answers at once with its safest button
// (OK, or No/Cancel when it asks a question).

#include "platform/core/WinTypes.h"

enum : UINT {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_ABORTRETRYIGNORE = 0x02,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_RETRYCANCEL = 0x05,
    MB_TYPEMASK = 0x0F,
    MB_ICONHAND = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = 0x40,
    MB_ICONMASK = 0xF0,
};

// Shows the text in a modal box titled with the application's name; the
// answer is IDOK, IDCANCEL, IDYES, IDNO, ...
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text of string nIDPrompt.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// FALSE where nobody can answer a box or a dialog (see above).
BOOL AfxCanAskUser();
