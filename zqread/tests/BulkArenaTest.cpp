// Bulk memory: blocks are distinct, aligned and keep what is written into
// them while others come and go, on any thread; regions go back to the
// system with their last block; vectors on it behave as on the heap.
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "BulkArena.h"

using namespace zqread;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRegions = false; // a sanitizer must see every block
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kRegions = false;
#else
constexpr bool kRegions = true;
#endif
#else
constexpr bool kRegions = true;
#endif

struct Block {
    unsigned char* p;
    size_t bytes;
    unsigned char mark;
};

void fill(const Block& b)
{
    std::memset(b.p, b.mark, b.bytes);
}

bool intact(const Block& b)
{
    for (size_t i = 0; i < b.bytes; i += 509)
        if (b.p[i] != b.mark)
            return false;
    return b.p[b.bytes - 1] == b.mark;
}

// Allocates, writes, checks and releases blocks of 1 byte to 17 MB in a
// random order; false when a block lost what was written into it.
bool churn(uint32_t seed, int rounds)
{
    std::mt19937 rng(seed);
    std::vector<Block> live;
    bool ok = true;
    for (int i = 0; i < rounds; ++i) {
        if (live.empty() || rng() % 3) {
            // Now and then one larger than half a region, which gets its own.
            static const size_t sizes[] = {1, 100, bulkSmallest - 1, bulkSmallest, 100000, 1u << 20};
            const size_t bytes = (rng() % 50 ? sizes[rng() % 6] : size_t(17) << 20) + rng() % 64;
            Block b{static_cast<unsigned char*>(bulkAllocate(bytes)), bytes, static_cast<unsigned char>(rng())};
            if (reinterpret_cast<uintptr_t>(b.p) % alignof(std::max_align_t) != 0)
                ok = false;
            fill(b);
            live.push_back(b);
        } else {
            const size_t k = rng() % live.size();
            ok = ok && intact(live[k]);
            bulkRelease(live[k].p, live[k].bytes);
            live.erase(live.begin() + std::ptrdiff_t(k));
        }
    }
    for (const Block& b : live) {
        ok = ok && intact(b);
        bulkRelease(b.p, b.bytes);
    }
    return ok;
}

} // namespace

TEST(BulkArena, BlocksKeepTheirBytesAndRegionsGoBack)
{
    const size_t before = bulkMappedBytes();
    std::vector<Block> blocks;
    size_t bytes = 0;
    for (int i = 0; i < 40; ++i) {
        const size_t n = bulkSmallest + size_t(i) * 37000;
        blocks.push_back({static_cast<unsigned char*>(bulkAllocate(n)), n, static_cast<unsigned char>(i + 1)});
        fill(blocks.back());
        bytes += n;
    }
    // A block larger than a region comes whole.
    blocks.push_back({static_cast<unsigned char*>(bulkAllocate(40u << 20)), 40u << 20, 0xAB});
    fill(blocks.back());
    bytes += 40u << 20;
    for (const Block& b : blocks) EXPECT_TRUE(intact(b)) << b.bytes;
    if (kRegions) {
        EXPECT_GE(bulkMappedBytes(), before + bytes);
    }
    for (size_t i = 0; i < blocks.size(); i += 2) bulkRelease(blocks[i].p, blocks[i].bytes);
    for (size_t i = 1; i < blocks.size(); i += 2) EXPECT_TRUE(intact(blocks[i])) << blocks[i].bytes;
    for (size_t i = 1; i < blocks.size(); i += 2) bulkRelease(blocks[i].p, blocks[i].bytes);
    EXPECT_EQ(bulkMappedBytes(), before);
}

TEST(BulkArena, ThreadsShareIt)
{
    const size_t before = bulkMappedBytes();
    bool ok[4] = {};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back([t, &ok] { ok[t] = churn(uint32_t(t + 1), 300); });
    for (auto& t : threads) t.join();
    for (bool o : ok) EXPECT_TRUE(o);
    EXPECT_EQ(bulkMappedBytes(), before);
}

TEST(BulkArena, VectorsGrowAndMoveOnIt)
{
    const size_t before = bulkMappedBytes();
    {
        std::vector<uint64_t, BulkAllocator<uint64_t>> a;
        for (uint64_t i = 0; i < 300000; ++i) a.push_back(i * i);
        std::vector<uint64_t, BulkAllocator<uint64_t>> b(a), c;
        c = std::move(a);
        b.resize(10);
        b.shrink_to_fit();
        ASSERT_EQ(c.size(), 300000u);
        bool same = true;
        for (uint64_t i = 0; i < c.size(); ++i) same = same && c[i] == i * i;
        EXPECT_TRUE(same);
        EXPECT_EQ(b.back(), 81u);
        if (kRegions) {
            EXPECT_GT(bulkMappedBytes(), before);
        }
    }
    EXPECT_EQ(bulkMappedBytes(), before);
    EXPECT_THROW(BulkAllocator<uint64_t>().allocate(size_t(-1) / 4), std::bad_array_new_length);
}
