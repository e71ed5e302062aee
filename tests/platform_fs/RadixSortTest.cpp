/*
 * Checks a radix sort over 64-bit keys against the standard library's stable sort. Keys become
 * items numbered by their place of arrival, one copy is sorted each way, and both key and number
 * must agree at each index, so a swapped tie shows up even though its keys are equal. A second
 * test sorts a span inside a larger vector and checks that its neighbours stay put.
 */
#include "platform/core/private/RadixSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Item {
    std::uint64_t key;
    int arrival; // the item's place before sorting, to see that ties keep it
};

std::vector<Item> ItemsOf(const std::vector<std::uint64_t>& keys)
{
    std::vector<Item> items;
    for (const std::uint64_t key : keys)
        items.push_back({key, static_cast<int>(items.size())});
    return items;
}

// Seeding with the count makes runs repeatable; calls with the same count draw the same numbers
// and differ only by mask and fixed bits.
std::vector<std::uint64_t> RandomKeys(int count, std::uint64_t mask, std::uint64_t fixed)
{
    std::mt19937_64 random(count);
    std::vector<std::uint64_t> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back((random() & mask) | fixed);
    return keys;
}

// The radix sort must give exactly what a stable comparison sort gives:
// keys in order, and equal keys in their order of arrival.
TEST(RadixSort, SortsAsAStableSortByKey)
{
    struct Case {
        const char* what;
        std::vector<std::uint64_t> keys;
    };
    const Case cases[] = {
        {"no items", {}},
        {"one item", {42}},
        {"two in reverse", {2, 1}},
        {"all equal", std::vector<std::uint64_t>(50, 0x4449520000000000u)},
        {"highest and lowest bytes only", {0xFF00000000000001u, 0x0100000000000000u, 0xFF00000000000000u, 1, 0}},
        {"any 64 bits", RandomKeys(3000, ~0ull, 0)},
        // Names like dir0 ... dir9999: the first bytes shared, the last zero.
        {"a shared start and zero padding", RandomKeys(3000, 0x000000FFFF000000u, 0x4449520000000000u)},
        {"many ties", RandomKeys(3000, 0x0300000000000003u, 0)},
    };
    for (const Case& c : cases) {
        std::vector<Item> items = ItemsOf(c.keys);
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
        // Scratch starts with seven stale items, a size unrelated to most cases, so leftovers must
        // not reach the result.
        std::vector<Item> scratch(7, Item{99, -1});
        RadixSort::SortByKey(std::span<Item>(items), scratch, [](const Item& item) { return item.key; });
        ASSERT_EQ(items.size(), expected.size()) << c.what;
        for (std::size_t i = 0; i < items.size(); ++i) {
            ASSERT_EQ(items[i].key, expected[i].key) << c.what << " at " << i;
            ASSERT_EQ(items[i].arrival, expected[i].arrival) << c.what << " at " << i;
        }
    }
}

TEST(RadixSort, SortsOnlyTheSpanGiven)
{
    std::vector<Item> items = ItemsOf({9, 5, 3, 1, 0});
    std::vector<Item> scratch;
    // Only 5, 3, 1 are in the span and become 1, 3, 5; the outer 9 and 0 would swap ends if the
    // sort overran it. Scratch starts empty here.
    RadixSort::SortByKey(std::span<Item>(items).subspan(1, 3), scratch, [](const Item& item) { return item.key; });
    std::vector<std::uint64_t> keys;
    for (const Item& item : items)
        keys.push_back(item.key);
    EXPECT_EQ(keys, (std::vector<std::uint64_t>{9, 1, 3, 5, 0}));
}

} // namespace
