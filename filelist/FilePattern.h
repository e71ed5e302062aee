#pragma once

#include <string>
#include <vector>

#include "platform/core/CString.h"

// A file list's pattern: shell wildcards, several separated by blanks or
// ";" ("*.c *.h", "*.txt;read*"). A name matches when any wildcard takes
// the whole name: "*" any run of characters, "?" any one, "[abc]" and
// "[a-z]" one of a set ("[!...]" one outside it). Letters match either
// case, as names of drive C: do. An empty pattern, or one with "*" alone
// among its wildcards, lets every name through.
class CFilespec
{
public:
    CFilespec() = default;
    explicit CFilespec(LPCTSTR lpszPattern);

    BOOL Matches(LPCTSTR lpszName) const;
    // Whether every name matches: the list shows all its files.
    BOOL IsAll() const { return m_wildcards.empty(); }
    // The pattern as given, blanks at the ends trimmed.
    const CString& GetText() const { return m_text; }

private:
    CString m_text;
    std::vector<std::string> m_wildcards; // empty when everything matches
};
