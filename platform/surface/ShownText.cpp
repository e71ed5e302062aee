/*
 * Decodes UTF-8 and puts a mark in place of each control, bidirectional formatting and separator
 * character; captions also get their "[*]" sequences doubled.
 */
#include "platform/surface/private/ShownText.h"

#include <cstring>

namespace {

bool IsControl(char16_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

bool IsBidiFormatting(char16_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsSeparator(char16_t c)
{
    return c == 0x2028 || c == 0x2029;
}

bool IsLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace

QString AfxShownText(const char* text, qsizetype length, AfxLineBreaks breaks)
{
    if (text == nullptr || length <= 0)
        return QString();
    QString shown = QString::fromUtf8(text, length);
    // Every character looked for is one UTF-16 unit; a surrogate never
    // matches. The text is copied only when something is marked.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t c = shown.at(i).unicode();
        if (!IsControl(c) && !IsBidiFormatting(c) && !IsSeparator(c))
            continue;
        // Spares CR and LF only: a tab, U+2028 or U+2029 is marked even when breaks are kept.
        if (breaks == AfxLineBreaks::Kept && IsLineBreak(c))
            continue;
        // One unit replaces one unit, so the length and the index stay valid.
        shown[i] = QChar(kAfxHiddenCharacterMark);
    }
    return shown;
}

QString AfxShownCaption(const char* text)
{
    // strlen must not see null; length 0 gives an empty string instead.
    QString shown = AfxShownText(text, text != nullptr ? static_cast<qsizetype>(std::strlen(text)) : 0);
    // Qt window titles take a lone "[*]" as the modified-state placeholder and a doubled one as
    // literal text.
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return shown;
}
