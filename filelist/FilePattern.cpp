/*
 * Splits a pattern into wildcards once, at construction, then tries each name against them in turn
 * until one takes it. An empty wildcard list means that every name passes. Letters are folded at
 * each comparison, so the stored wildcards keep the case they were given in.
 */
#include "filelist/FilePattern.h"

namespace {

char Fold(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

BOOL IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ';';
}

// A "[...]" set at pattern p (just past the "["): whether c is in it, and
// where the pattern goes on. A set without its "]" stands for a plain "[".
bool MatchSet(const char*& p, char c, bool& matched)
{
    const char* q = p;
    const bool negate = *q == '!' || *q == '^';
    if (negate)
        ++q;
    bool inSet = false;
    bool first = true;
    // A "]" in first place, also after "!" or "^", is a member and not the end: "[]a]" takes "]"
    // or "a".
    for (; *q != '\0' && (first || *q != ']'); first = false) {
        const char low = Fold(*q);
        // A "-" right before the closing "]" is no range, so "[a-]" takes "a" or "-".
        if (q[1] == '-' && q[2] != '\0' && q[2] != ']') {
            inSet = inSet || (Fold(c) >= low && Fold(c) <= Fold(q[2]));
            q += 3;
        } else {
            inSet = inSet || Fold(c) == low;
            ++q;
        }
    }
    // p and matched stay untouched here; the caller, already past the "[", then compares it as a
    // plain character.
    if (*q != ']')
        return false;
    p = q + 1;
    matched = inSet != negate;
    return true;
}

// Iterative wildcard match with one back-tracking point, the last "*":
// linear in the name for each star, never recursive, so that a long or
// hostile pattern cannot exhaust the stack.
bool MatchWildcard(const char* pattern, const char* name)
{
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name != '\0') {
        const char* p = pattern;
        bool step = false;
        if (*p == '*') {
            starPattern = ++pattern;
            starName = name;
            continue;
        }
        if (*p == '?') {
            step = true;
            ++p;
        } else if (*p == '[') {
            ++p;
            bool matched = false;
            if (MatchSet(p, *name, matched))
                step = matched;
            else
                step = *name == '[';
        } else if (*p != '\0') {
            step = Fold(*p) == Fold(*name);
            ++p;
        }
        if (step) {
            pattern = p;
            ++name;
        } else if (starPattern != nullptr) {
            // The last star takes one more character and the rest is tried again: "*.c" on "a.c.c"
            // first stops after "a.c" with name left over, then succeeds once the star holds
            // "a.c".
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "a*" takes "a".
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

} // namespace

CFilespec::CFilespec(LPCTSTR lpszPattern)
{
    const std::string pattern = lpszPattern != nullptr ? lpszPattern : "";
    std::size_t start = 0;
    bool all = false;
    while (start < pattern.size()) {
        while (start < pattern.size() && IsSeparator(pattern[start]))
            ++start;
        std::size_t end = start;
        while (end < pattern.size() && !IsSeparator(pattern[end]))
            ++end;
        if (end > start) {
            std::string wildcard = pattern.substr(start, end - start);
            // A wildcard of stars alone, "*" or "**", lets all through; "*.*" does not count, as
            // it needs a dot.
            all = all || wildcard.find_first_not_of('*') == std::string::npos;
            m_wildcards.push_back(std::move(wildcard));
        }
        start = end;
    }
    if (all)
        m_wildcards.clear();
    std::size_t first = 0;
    std::size_t last = pattern.size();
    while (first < last && IsSeparator(pattern[first]))
        ++first;
    while (last > first && IsSeparator(pattern[last - 1]))
        --last;
    // Inner separators and a lone star stay in the text, even when the wildcards were cleared.
    m_text = pattern.substr(first, last - first).c_str();
}

BOOL CFilespec::Matches(LPCTSTR lpszName) const
{
    if (m_wildcards.empty())
        return TRUE;
    const char* name = lpszName != nullptr ? lpszName : "";
    for (const std::string& wildcard : m_wildcards)
        if (MatchWildcard(wildcard.c_str(), name))
            return TRUE;
    return FALSE;
}
