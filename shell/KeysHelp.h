#pragma once

#include "platform/core/CString.h"

// The text of the keys' help window (F1): every key and mouse action of
// the program, pane by pane, taken from the tables the program dispatches
// from: the frame's accelerators with their commands' prompts, the
// browser's keys, the file list's input and the command pane's letters.
CString KeysHelpText();

// "F5", "Ctrl+Shift+F6", "Alt+Backspace", "Ctrl+N": a key as the help names it.
CString KeyName(UINT nVirtKey, BYTE fModifiers = 0);
