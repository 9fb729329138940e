#pragma once

#include <cstddef>
#include <memory>
#include <new>

// Memory for the sweep's large arrays: a block of 2 MiB or more is mapped on its own and asked to
// be backed by huge pages, so that writing it for the first time takes one page fault per 2 MiB in
// place of one per 4 KiB (a sweep over 1,000 rings writes some 200 MB, and on a virtual machine the
// small pages' faults cost more than the calculation). A smaller block, or a system without huge
// pages, takes ordinary memory.
inline constexpr std::size_t kLargeBlockBytes = std::size_t(2) << 20;

// A block of `bytes`, aligned for any object; throws std::bad_alloc when there is no memory.
void* AllocateLargeBlock(std::size_t bytes);
// Frees a block that AllocateLargeBlock gave for the same `bytes`.
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;

template <typename T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (count > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLargeBlock(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { FreeLargeBlock(block, count * sizeof(T)); }

    template <typename U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};
