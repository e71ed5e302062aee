#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "model/CBlockPool.h"

namespace {

// Blocks from more than one chunk, released and taken again, must never
// overlap: each keeps its own fill pattern across its whole size.
TEST(CBlockPool, BlocksAreAlignedAndNeverOverlap)
{
    constexpr std::size_t kSize = 40;
    CBlockPool pool(kSize);
    std::vector<unsigned char*> blocks;
    const auto take = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            auto* block = static_cast<unsigned char*>(pool.Allocate());
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
            blocks.push_back(block);
        }
    };
    take(3000);
    for (std::size_t i = 0; i < blocks.size(); i += 2)
        pool.Release(blocks[i]);
    std::vector<unsigned char*> kept;
    for (std::size_t i = 1; i < blocks.size(); i += 2)
        kept.push_back(blocks[i]);
    blocks = kept;
    take(2500);

    EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i)
        std::memset(blocks[i], static_cast<int>(i & 0xFF), kSize);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        for (std::size_t b = 0; b < kSize; ++b)
            ASSERT_EQ(blocks[i][b], static_cast<unsigned char>(i & 0xFF)) << "block " << i;
    }
    for (unsigned char* block : blocks)
        pool.Release(block);
    pool.Release(nullptr);
}

} // namespace
