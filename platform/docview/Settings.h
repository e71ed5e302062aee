#pragma once

// The application's settings store: an INI-style file in the user's
// configuration directory ($XDG_CONFIG_HOME, else ~/.config), at
// <registry key>/<application name>.conf, or <application name>.conf when
// no registry key was set. Sections and entries keep the names the program
// gives them. A store that is missing, unreadable, malformed or larger
// than 64 KiB reads as defaults; a store that cannot be used or written is
// left alone. Neither stops the program. A write changes only the line of
// its entry (or adds it), and only when the stored value differs: comments
// and lines the program does not know stay, and through a symbolic link
// the file it names is the one rewritten. Each write reads, changes and
// replaces the file under a lock (flock on "<file>.lock" beside it), so two
// programs saving at once keep both changes. A write that cannot be made
// (a full disk, no permission, a file of another user or a read-only one, a
// link into a directory that does not exist) leaves the file as it was and
// returns FALSE with a sentence for the user in *pstrError.

#include "platform/core/CString.h"

// The store's file. Each name becomes one path component: separators and
// "." / ".." cannot lead outside the configuration directory.
CString AfxGetSettingsPath(LPCTSTR lpszRegistryKey, LPCTSTR lpszAppName);

UINT AfxReadSettingsInt(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
CString AfxReadSettingsString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault);
BOOL AfxWriteSettingsInt(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue,
                         CString* pstrError = nullptr);
BOOL AfxWriteSettingsString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue,
                            CString* pstrError = nullptr);
