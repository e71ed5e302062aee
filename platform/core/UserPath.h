#pragma once

// Paths as a user types them (on the command line, in Go To Directory),
// turned into directories of drive C:. A typed path is a Linux path,
// absolute, relative to a base directory, or starting with "~" (the home
// directory), or a path on drive C: ("C:\dir\sub", the letter in either
// case). It is resolved as the kernel resolves it, symbolic links followed
// as the user made them, and the directory it reaches must lie inside
// drive C:'s directory (both compared in their resolved forms).

#include <vector>

#include "platform/core/CString.h"

// The drive path ("C:", "C:\dir\sub") of the directory the typed path names,
// or FALSE with the reason in strReason ("No such file or directory", "Not
// a directory", "Permission denied", "Outside drive C: (/srv/x)"). A
// relative path is taken from lpszBaseDirectory, a drive path, or from the
// process's working directory when that is null.
BOOL AfxResolveUserDirectory(LPCSTR lpszTyped, LPCSTR lpszBaseDirectory, CString& strDrivePath, CString& strReason);

// What the typed path could become by completing its last component with
// the name of a subdirectory: the typed text up to that component, the
// name, and the separator after it ("/" or, for a drive path, "\"), in the
// drive's order. Names starting with "." are offered only when the typed
// component starts with one. Empty when the directory the typed path
// stands in cannot be resolved as AfxResolveUserDirectory would.
std::vector<CString> AfxCompleteUserDirectory(LPCSTR lpszTyped, LPCSTR lpszBaseDirectory);

// Whether a command-line argument is to be taken for a directory: it names
// one, ends with "/", or cannot be looked at (a directory on its way may not
// be searched). A path that names nothing is a file's, as before.
BOOL AfxIsDirectoryArgument(LPCSTR lpszArgument);
