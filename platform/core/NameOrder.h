#pragma once

// The order in which the drive's directory searches report their entries:
// the index order of the desktop platform's file system, which lists a
// directory by its names compared without regard to case. A name is
// upper-cased character by character and compared by character code: ASCII
// letters upper-cased; a valid UTF-8 sequence is one character, its code
// point upper-cased (so "Éclair" comes after "Zebra"); a byte that is not
// part of valid UTF-8 is a character of its own byte value. Names equal in
// that comparison ("a" and "A") keep the order of their exact bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace NameOrder {

// Appends to `key` a string whose plain byte order is the order above
// (without the tie-break): each character's upper-cased code written as
// UTF-8, which keeps code order under a byte comparison.
void AppendKey(std::string_view name, std::string& key);

// Eight bytes of a key from key[at] on, the first byte highest, padded with
// zero bytes past the key's end. Keys hold no zero byte, so of two keys
// that agree before `at`, the one with the lower part comes first; only
// keys with equal parts need the bytes that follow compared.
std::uint64_t KeyPart(std::string_view key, std::size_t at);

// The first part of the name's key (KeyPart(key, 0)), made without making
// the whole key.
std::uint64_t KeyPrefix(std::string_view name);

// Whether name a comes before name b, given each one's key.
bool KeyedBefore(std::string_view keyA, std::string_view nameA, std::string_view keyB, std::string_view nameB);

// The same with the keys made on the way, for callers that order a few names.
bool Before(std::string_view a, std::string_view b);

} // namespace NameOrder
