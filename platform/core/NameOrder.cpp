#include "platform/core/NameOrder.h"

#include <bit>
#include <clocale>
#include <cstring>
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

// Writes the code as UTF-8 from `bytes` on, giving how many bytes it took
// (1 to 4).
std::size_t EncodeUtf8(char32_t code, char* bytes)
{
    if (code < 0x80) {
        bytes[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | code >> 6);
        bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        bytes[0] = static_cast<char>(0xE0 | code >> 12);
        bytes[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    bytes[0] = static_cast<char>(0xF0 | code >> 18);
    bytes[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    bytes[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

// The upper-cased code of the character at name[at], with how many bytes of
// the name it takes: an ASCII byte, a valid UTF-8 sequence, or a stray byte
// standing for its own value.
char32_t KeyCodeAt(std::string_view name, std::size_t at, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(name[at]);
    length = 1;
    if (lead < 0x80)
        return lead >= 'a' && lead <= 'z' ? lead - ('a' - 'A') : lead;
    std::size_t sequence = 0;
    const char32_t code = DecodeAt(name, at, sequence);
    if (sequence == 0)
        return lead;
    length = sequence;
    return UpperCase(code);
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::size_t kWordBytes = sizeof(std::uint64_t);

// Eight ASCII bytes with a to z upper-cased, all at once: adding 0x80 - 'a'
// sets a byte's high bit from 'a' on, adding 0x80 - 'z' - 1 from past 'z'
// on, and no byte below 0x80 carries into the next one.
std::uint64_t UpperCaseAscii(std::uint64_t bytes)
{
    const std::uint64_t fromA = bytes + (0x80 - 'a') * kEveryByte;
    const std::uint64_t pastZ = bytes + (0x80 - 'z' - 1) * kEveryByte;
    const std::uint64_t lower = fromA & ~pastZ & 0x80 * kEveryByte;
    return bytes ^ lower >> 2;
}

// Writes the key of the name's first whole eight-byte runs that are all
// ASCII, as most names are, at most `most` bytes; gives how many it wrote,
// which are as many as it read.
std::size_t WriteAsciiKey(std::string_view name, std::size_t most, char* written)
{
    std::size_t at = 0;
    for (; at + kWordBytes <= name.size() && at + kWordBytes <= most; at += kWordBytes) {
        std::uint64_t bytes;
        std::memcpy(&bytes, name.data() + at, kWordBytes);
        if ((bytes & 0x80 * kEveryByte) != 0)
            break;
        bytes = UpperCaseAscii(bytes);
        std::memcpy(written + at, &bytes, kWordBytes);
    }
    return at;
}

} // namespace

void NameOrder::AppendKey(std::string_view name, std::string& key)
{
    // No character's key takes more than twice the bytes it takes in the
    // name (a stray byte takes two), so the key is written in room made
    // once, cut to its length afterwards.
    const std::size_t start = key.size();
    key.resize(start + 2 * name.size());
    char* written = key.data() + start;
    const std::size_t ascii = WriteAsciiKey(name, name.size(), written);
    written += ascii;
    std::size_t length = 0;
    for (std::size_t at = ascii; at < name.size(); at += length)
        written += EncodeUtf8(KeyCodeAt(name, at, length), written);
    key.resize(static_cast<std::size_t>(written - key.data()));
}

std::uint64_t NameOrder::KeyPart(std::string_view key, std::size_t at)
{
    constexpr std::size_t kPartBytes = 8;
    if (at + kPartBytes <= key.size() && std::endian::native == std::endian::little) {
        std::uint64_t bytes;
        std::memcpy(&bytes, key.data() + at, kPartBytes);
        return __builtin_bswap64(bytes);
    }
    std::uint64_t part = 0;
    for (std::size_t i = at; i < at + kPartBytes; ++i)
        part = part << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return part;
}

std::uint64_t NameOrder::KeyPrefix(std::string_view name)
{
    constexpr std::size_t kPrefixBytes = 8;
    // Room for a character begun in the last byte of the prefix.
    char bytes[kPrefixBytes + 3];
    std::size_t taken = WriteAsciiKey(name, kPrefixBytes, bytes);
    std::size_t length = 0;
    for (std::size_t at = taken; at < name.size() && taken < kPrefixBytes; at += length)
        taken += EncodeUtf8(KeyCodeAt(name, at, length), bytes + taken);
    return KeyPart(std::string_view(bytes, taken), 0);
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
