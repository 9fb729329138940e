#include "advise/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

}  // namespace
