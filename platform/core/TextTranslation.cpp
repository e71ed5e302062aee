#include "platform/core/TextTranslation.h"

#include <cstdarg>
#include <unordered_map>

namespace {

AfxTextCatalogue g_catalogue = nullptr;
// The texts asked for so far, each with its translation (node-based: the
// translations stay where they are as the table grows).
std::unordered_map<std::string, std::string> g_translated;

} // namespace

LPCTSTR AfxTranslateText(LPCTSTR lpszText)
{
    if (g_catalogue == nullptr || lpszText == nullptr || *lpszText == '\0')
        return lpszText;
    const auto found = g_translated.find(lpszText);
    if (found != g_translated.end())
        return found->second.c_str();
    return g_translated.emplace(lpszText, g_catalogue(lpszText)).first->second.c_str();
}

void AfxSetTextCatalogue(AfxTextCatalogue pCatalogue)
{
    g_translated.clear();
    g_catalogue = pCatalogue;
}

CString AfxFormatTranslated(LPCTSTR lpszFormat, ...)
{
    CString text;
    va_list args;
    va_start(args, lpszFormat);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    text.FormatV(AfxTranslateText(lpszFormat), args);
#pragma GCC diagnostic pop
    va_end(args);
    return text;
}
