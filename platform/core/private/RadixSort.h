#pragma once

// A stable sort of items by a 64-bit key, one byte of the key at a time from
// the lowest (a least-significant-digit radix sort). A directory search puts
// its names in order by their keys' first eight bytes this way, and large
// runs of names that tie there by the next eight, and so on: unlike a
// comparison sort it costs no hard-to-predict branch per comparison, and it
// passes over every byte where all keys agree (the shared start of names
// such as dir1 ... dir9999, the zero padding of short keys), so that most
// directories take only a few passes over the names.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace RadixSort {

// `key(item)` gives an item's key; `scratch` is working room of the
// caller's, which may hold anything beforehand and holds nothing useful
// afterwards.
template <class T, class Key>
void SortByKey(std::span<T> items, std::vector<T>& scratch, Key key)
{
    constexpr int kKeyBytes = 8;
    const std::size_t count = items.size();
    if (count < 2)
        return;
    // How many keys have each value of each byte, all bytes counted in one
    // pass.
    std::array<std::array<std::size_t, 256>, kKeyBytes> tallies{};
    for (const T& item : items) {
        const std::uint64_t k = key(item);
        for (int b = 0; b < kKeyBytes; ++b)
            ++tallies[b][k >> (8 * b) & 0xFF];
    }
    scratch.resize(count);
    T* from = items.data();
    T* to = scratch.data();
    const std::uint64_t anyKey = key(items.front());
    for (int b = 0; b < kKeyBytes; ++b) {
        std::array<std::size_t, 256>& tally = tallies[b];
        if (tally[anyKey >> (8 * b) & 0xFF] == count)
            continue;
        // Each value's tally becomes the place its first item goes to.
        std::size_t place = 0;
        for (std::size_t& slot : tally) {
            const std::size_t here = slot;
            slot = place;
            place += here;
        }
        for (std::size_t i = 0; i < count; ++i)
            to[tally[key(from[i]) >> (8 * b) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != items.data())
        std::copy(from, from + count, items.data());
}

} // namespace RadixSort
