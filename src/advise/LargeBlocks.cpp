#include "advise/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

std::size_t RoundedUp(std::size_t bytes, std::size_t step) { return (bytes + step - 1) / step * step; }

}  // namespace

void* AllocateLargeBlock(std::size_t bytes)
{
    if (bytes < kLargeBlockBytes) return ::operator new(bytes);
    // Mapped with a huge page's worth to spare, then trimmed to start on a huge page's boundary:
    // only whole aligned 2 MiB spans can be backed by huge pages.
    const std::size_t length = RoundedUp(bytes, kLargeBlockBytes);
    const std::size_t mapped = length + kLargeBlockBytes;
    void* const area = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) throw std::bad_alloc();
    const auto start = std::uintptr_t(area);
    const std::uintptr_t aligned = RoundedUp(start, kLargeBlockBytes);
    if (aligned > start) munmap(area, aligned - start);
    const std::uintptr_t end = start + mapped, used = aligned + length;
    if (end > used) munmap(reinterpret_cast<void*>(used), end - used);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);  // advice only: a refusal leaves small pages
#endif
    return reinterpret_cast<void*>(aligned);
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept
{
    if (!block) return;
    if (bytes < kLargeBlockBytes) {
        ::operator delete(block);
        return;
    }
    munmap(block, RoundedUp(bytes, kLargeBlockBytes));
}
