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

} // namespace
