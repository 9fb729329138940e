#include "advise/LargeBlocks.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

// Blocks just under, at and just over the huge page's size, and one of several pages and a bit:
// each is written from its first byte to its last and read back, so a mapping trimmed at the wrong
// end would fault here.
TEST(LargeBlocks, EveryByteOfABlockIsUsableAndALargeOneStartsOnAHugePage)
{
    const std::size_t sizes[] = {64, kLargeBlockBytes - 1, kLargeBlockBytes, kLargeBlockBytes + 1,
                                 3 * kLargeBlockBytes + 12345};
    for (const std::size_t bytes : sizes) {
        SCOPED_TRACE(bytes);
        auto* const block = static_cast<unsigned char*>(AllocateLargeBlock(bytes));
        ASSERT_NE(block, nullptr);
        if (bytes >= kLargeBlockBytes) {
            EXPECT_EQ(std::uintptr_t(block) % kLargeBlockBytes, 0u);
        }
        std::memset(block, 0xA5, bytes);
        EXPECT_EQ(block[0], 0xA5);
        EXPECT_EQ(block[bytes - 1], 0xA5);
        FreeLargeBlock(block, bytes);
    }
}

// A list that grows from small blocks into large ones keeps its contents.
TEST(LargeBlocks, AListGrowingAcrossTheSizeKeepsItsContents)
{
    std::vector<std::uint64_t, LargeBlockAllocator<std::uint64_t>> list;
    const std::size_t count = 3 * kLargeBlockBytes / sizeof(std::uint64_t) + 7;
    for (std::size_t i = 0; i < count; ++i) list.push_back(i * 2654435761u);
    ASSERT_EQ(list.size(), count);
    for (std::size_t i = 0; i < count; i += 4099) EXPECT_EQ(list[i], i * 2654435761u);
    EXPECT_EQ(list.back(), (count - 1) * 2654435761u);
}

// Whether no page of [start, start + bytes) is mapped: mincore refuses a page outside every mapping.
bool NothingMapped(std::uintptr_t start, std::size_t bytes)
{
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    for (std::uintptr_t p = start; p < start + bytes; p += page) {
        if (mincore(reinterpret_cast<void*>(p), page, &resident) == 0 || errno != ENOMEM) return false;
    }
    return true;
}

// A large block is mapped as whole huge pages: a free gives back every one of them, the part past
// the bytes asked for included, or each freed block would leave up to 2 MiB mapped.
TEST(LargeBlocks, AFreeUnmapsTheWholeRoundedSpan)
{
    for (const std::size_t bytes : {kLargeBlockBytes, kLargeBlockBytes + 1, 3 * kLargeBlockBytes - 1}) {
        SCOPED_TRACE(bytes);
        const std::size_t span = (bytes + kLargeBlockBytes - 1) / kLargeBlockBytes * kLargeBlockBytes;
        auto* const block = static_cast<unsigned char*>(AllocateLargeBlock(bytes));
        std::memset(block, 0x5A, bytes);
        EXPECT_FALSE(NothingMapped(std::uintptr_t(block) + span - 1, 1));
        FreeLargeBlock(block, bytes);
        EXPECT_TRUE(NothingMapped(std::uintptr_t(block), span));
    }
}

// The program's mapped size, from /proc/self/statm (in pages).
std::size_t MappedPages()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages;
}

// Many allocate and free cycles of a block just over a huge page leave the mapped size where it was
// (a free that kept the rounded part would grow it by about 2 MiB a cycle).
TEST(LargeBlocks, RepeatedCyclesDoNotGrowTheMappedSize)
{
    const std::size_t bytes = kLargeBlockBytes + 1;
    FreeLargeBlock(AllocateLargeBlock(bytes), bytes);
    const std::size_t before = MappedPages();
    std::vector<void*> blocks;
    for (int cycle = 0; cycle < 64; ++cycle) {
        blocks.clear();
        for (int k = 0; k < 4; ++k) blocks.push_back(AllocateLargeBlock(bytes));
        for (void* block : blocks) FreeLargeBlock(block, bytes);
    }
    const std::size_t after = MappedPages();
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    EXPECT_LT((after - std::min(after, before)) * page, kLargeBlockBytes);
}

}  // namespace
