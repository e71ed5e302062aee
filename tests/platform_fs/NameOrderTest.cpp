#include "platform/core/NameOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The first eight bytes of the whole key, the first highest, zero-padded.
std::uint64_t PrefixOfWholeKey(const std::string& name)
{
    std::string key;
    NameOrder::AppendKey(name, key);
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return prefix;
}

TEST(NameOrderKeyPrefix, IsTheWholeKeysFirstEightBytes)
{
    const char* const names[] = {
        "",
        "a",
        "dir42",
        "abcdefgh",                 // exactly eight bytes
        "abcdefghij",               // longer: cut after eight
        "`az{@AZ[~",                // the bytes next to the letters
        "abcdefg\xC3\xA9",          // "é" upper-cased to two bytes, the second one cut off
        "abcdef\xE2\x82\xAC",       // "€" of three bytes across the cut
        "\xC9x",                    // a stray byte is written as two bytes
        "\xFF\xFE\xFD\xFC\xFB",     // stray bytes, two each: cut inside the fourth
        "\xF0\x9F\x98\x80\xF0\x9F", // a four-byte character, then a cut-off sequence
        "\xC9\x90\xC9\x90\xC9\x90", // "ɐ" upper-cases to a three-byte character
    };
    for (const char* name : names)
        EXPECT_EQ(NameOrder::KeyPrefix(name), PrefixOfWholeKey(name)) << name;
}

TEST(NameOrderKey, IsEachCharacterUpperCasedAndWrittenAsUtf8)
{
    struct Case {
        const char* name;
        const char* key;
    };
    const Case cases[] = {
        {"", ""},
        {"dir_42.txt", "DIR_42.TXT"},
        {"`az{@AZ[", "`AZ{@AZ["},                       // the bytes next to the letters stay
        {"document_000001.txt", "DOCUMENT_000001.TXT"}, // runs of eight ASCII bytes and a rest
        {"abcdefgh\xC3\xA9ijklmnop", "ABCDEFGH\xC3\x89IJKLMNOP"},
        {"abc\xC3\xA9"
         "defghijklmnop",
         "ABC\xC3\x89"
         "DEFGHIJKLMNOP"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"}, // "été": "ÉTÉ"
        {"\xFF\xC9x", "\xC3\xBF\xC3\x89X"},         // stray bytes: two key bytes each
        {"\xC9\x90", "\xE2\xB1\xAF"},               // "ɐ" upper-cases to a three-byte character
        {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"}, // a four-byte character
        {"\xE2\x82", "\xC3\xA2\xC2\x82"},           // a cut sequence: two stray bytes
    };
    for (const Case& c : cases) {
        // Appended after what the key holds already.
        std::string key = "held";
        NameOrder::AppendKey(c.name, key);
        EXPECT_EQ(key, std::string("held") + c.key) << c.name;
    }
}

TEST(NameOrderKeyPart, IsEightBytesOfTheKeyFromWhereAsked)
{
    struct Case {
        const char* key;
        std::size_t at;
        std::uint64_t part;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"ABCDEFGHIJKLMNOPQ", 0, 0x4142434445464748u},
        {"ABCDEFGHIJKLMNOPQ", 8, 0x494A4B4C4D4E4F50u}, // eight bytes left and more
        {"ABCDEFGHIJKLMNOP", 8, 0x494A4B4C4D4E4F50u},  // exactly eight left
        {"ABCDEFGHIJKLMNO", 8, 0x494A4B4C4D4E4F00u},   // seven left, one zero byte
        {"ABCDEFGHIJ", 9, 0x4A00000000000000u},
        {"ABCDEFGH", 8, 0},                       // nothing left
        {"\xC3\x89\xFF", 1, 0x89FF000000000000u}, // bytes above 0x7F stay unsigned
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameOrder::KeyPart(c.key, c.at), c.part) << c.key << " at " << c.at;
}

} // namespace
