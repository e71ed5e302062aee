#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "model/CBlockPool.h"

namespace {

// Blocks from more than one chunk, released and taken again, must never
// overlap: each keeps its own fill pattern across its whole size, for
// sizes below a pointer's as well as above.
TEST(CBlockPool, BlocksAreAlignedAndNeverOverlap)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{8}, std::size_t{40}, std::size_t{72}}) {
        CBlockPool pool(size);
        std::vector<unsigned char*> blocks;
        const auto take = [&](std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                auto* block = static_cast<unsigned char*>(pool.Allocate());
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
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

        EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size()) << size;
        for (std::size_t i = 0; i < blocks.size(); ++i)
            std::memset(blocks[i], static_cast<int>(i & 0xFF), size);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            for (std::size_t b = 0; b < size; ++b)
                ASSERT_EQ(blocks[i][b], static_cast<unsigned char>(i & 0xFF)) << "size " << size << " block " << i;
        }
        for (unsigned char* block : blocks)
            pool.Release(block);
        pool.Release(nullptr);
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// The build that ships pools its blocks (the sanitizer build hands each to
// the general allocator): the blocks released are the ones handed out
// next, none lost and none made up, across chunks.
TEST(CBlockPool, ReleasedBlocksAreHandedOutAgain)
{
    CBlockPool pool(24);
    std::vector<void*> blocks(2500);
    for (void*& block : blocks)
        block = pool.Allocate();
    std::set<void*> released;
    for (std::size_t i = 0; i < blocks.size(); i += 3) {
        pool.Release(blocks[i]);
        released.insert(blocks[i]);
    }
    std::set<void*> again;
    for (std::size_t i = 0; i < released.size(); ++i)
        again.insert(pool.Allocate());
    EXPECT_EQ(again, released);
}
#endif

} // namespace
