#pragma once

// Opening a file with the desktop's default application, in the shape of
// the desktop platform's shell call with the "open" verb. On Linux the
// opener is xdg-open, found on PATH.
//
// The call starts the opener and returns at once: it never waits for the
// opener nor for the application, so an opener that hangs cannot hang the
// program. When the opener cannot be started, or ends reporting that it
// could not open the file (no application for the file's type, say), the
// shell says so in a message box of its own, later, from the event loop,
// as the desktop platform's shell does; so it does, with the system's
// reason, for a file that is not there, is no file or may not be read.

#include "platform/windows/CWnd.h"

// Results of ShellExecute at or below 32 are errors.
enum : int { SE_ERR_FNF = 2, SE_ERR_ACCESSDENIED = 5, SE_ERR_NOASSOC = 31, SE_SHELL_STARTED = 42 };

// Opens lpFile, a path of drive C: naming a file, with lpOperation "open"
// (or null). SE_SHELL_STARTED when the opener was started; SE_ERR_FNF when
// the path names no file of drive C:, SE_ERR_ACCESSDENIED for a file that
// may not be read, SE_ERR_NOASSOC for another verb.
// The other arguments are taken for the desktop platform's shape only.
INT_PTR ShellExecute(HWND hwnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR lpParameters, LPCTSTR lpDirectory,
                     int nShowCmd);

// Starts a terminal emulator in the Linux directory lpszDirectory: the
// program $TERMINAL names (a name found on PATH, or a path), else
// x-terminal-emulator. The directory reaches it only as its working
// directory, never through a shell or as an argument, and the program
// never waits for it. When neither program can be found or started, a
// message box says so; FALSE then.
BOOL AfxOpenTerminal(LPCTSTR lpszDirectory);
