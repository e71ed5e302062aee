#pragma once

// Platform-internal: the file dialog behind File Open and Save As. It
// offers one file type, "All Files (*.*)", which lists every name (the
// desktop's own "*.*" would leave out names without a dot).

#include "platform/core/WinTypes.h"

class CString;
class QFileDialog;

// Makes the dialog an open (bOpenFileDialog) or a save dialog over the
// given starting name.
void AfxSetUpFileDialog(QFileDialog& dialog, BOOL bOpenFileDialog, const CString& fileName);
