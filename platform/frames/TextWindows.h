#pragma once

// Small windows of plain text that the program opens beside its frames: a
// read-only text window (a listing the user reads and closes with Esc) and
// a one-line prompt.

#include "platform/core/CString.h"

class CWnd;

// Shows the text, in a fixed-pitch font, in a window of its own titled
// lpszTitle over pOwner's top-level window; a window of that title already
// open is brought forward with the new text instead. Esc or the close
// button closes it; it goes with its owner.
void AfxShowTextWindow(CWnd* pOwner, LPCTSTR lpszTitle, LPCTSTR lpszText);

// Asks for one line of text in a modal box (title, label, OK and Cancel),
// starting from rText. TRUE with the answer in rText when the user took
// OK; FALSE, rText unchanged, on Cancel or where nobody can answer.
BOOL AfxPromptForText(CWnd* pOwner, LPCTSTR lpszTitle, LPCTSTR lpszLabel, CString& rText);
