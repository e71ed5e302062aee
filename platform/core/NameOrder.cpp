#include "platform/core/NameOrder.h"

#include <clocale>
#include <cwctype>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale and uselocale are POSIX's

namespace {

// Unicode's simple upper-case mapping, from the C library's own UTF-8
// locale so that neither the user's locale nor the toolkit changes the
// order; ASCII alone when that locale is missing.
char32_t UpperCase(char32_t code)
{
    static const locale_t s_utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (s_utf8 == static_cast<locale_t>(nullptr))
        return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
    return static_cast<char32_t>(::towupper_l(static_cast<wint_t>(code), s_utf8));
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The code point of the valid UTF-8 sequence at name[at], with its length;
// length 0 when the bytes there are no valid sequence (a stray byte, an
// overlong form, a surrogate, a code beyond U+10FFFF, a cut sequence).
char32_t DecodeAt(std::string_view name, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(name[at + i]); };
    const unsigned char lead = byte(0);
    const std::size_t left = name.size() - at;
    length = 0;
    if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && IsContinuation(byte(1))) {
        length = 2;
        return static_cast<char32_t>((lead & 0x1F) << 6 | (byte(1) & 0x3F));
    }
    if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && IsContinuation(byte(1)) && IsContinuation(byte(2))) {
        const char32_t code = (lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))
            return 0;
        length = 3;
        return code;
    }
    if (lead >= 0xF0 && lead <= 0xF4 && left >= 4 && IsContinuation(byte(1)) && IsContinuation(byte(2)) &&
        IsContinuation(byte(3))) {
        const char32_t code = (lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
        if (code < 0x10000 || code > 0x10FFFF)
            return 0;
        length = 4;
        return code;
    }
    return 0;
}

void AppendUtf8(char32_t code, std::string& key)
{
    if (code < 0x80) {
        key += static_cast<char>(code);
    } else if (code < 0x800) {
        key += static_cast<char>(0xC0 | code >> 6);
        key += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        key += static_cast<char>(0xE0 | code >> 12);
        key += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        key += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        key += static_cast<char>(0xF0 | code >> 18);
        key += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        key += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        key += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

void NameOrder::AppendKey(std::string_view name, std::string& key)
{
    std::size_t at = 0;
    while (at < name.size()) {
        const auto lead = static_cast<unsigned char>(name[at]);
        if (lead < 0x80) {
            key += static_cast<char>(lead >= 'a' && lead <= 'z' ? lead - ('a' - 'A') : lead);
            ++at;
            continue;
        }
        std::size_t length = 0;
        const char32_t code = DecodeAt(name, at, length);
        if (length == 0) {
            AppendUtf8(lead, key);
            ++at;
            continue;
        }
        AppendUtf8(UpperCase(code), key);
        at += length;
    }
}

bool NameOrder::KeyedBefore(std::string_view keyA, std::string_view nameA, std::string_view keyB,
                            std::string_view nameB)
{
    if (const int order = keyA.compare(keyB); order != 0)
        return order < 0;
    return nameA < nameB;
}

bool NameOrder::Before(std::string_view a, std::string_view b)
{
    std::string keyA;
    std::string keyB;
    AppendKey(a, keyA);
    AppendKey(b, keyB);
    return KeyedBefore(keyA, a, keyB, b);
}
