#pragma once
#include <cstddef>
#include <new>
#include <vector>

// Memory for a bitmap's pixels. Pixels are not cleared when the memory is taken: every bitmap
// writes all of them first (filled, or decoded row by row), so clearing would only touch each
// page one extra time. A large picture (a photo of many megapixels) gets memory in huge pages
// where the system offers them, which spares most of the page faults its first writing costs.
void* takePixelMemory(std::size_t bytes);
void givePixelMemoryBack(void* memory) noexcept;

template <typename T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(takePixelMemory(count * sizeof(T))); }
    void deallocate(T* pointer, std::size_t) noexcept { givePixelMemoryBack(pointer); }

    // Default-initialised, that is left as the memory was: see above.
    template <typename U>
    void construct(U* pointer) noexcept
    {
        ::new (static_cast<void*>(pointer)) U;
    }
    template <typename U, typename... Args>
    void construct(U* pointer, Args&&... args)
    {
        ::new (static_cast<void*>(pointer)) U(static_cast<Args&&>(args)...);
    }

    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

template <typename T>
using PixelVector = std::vector<T, PixelAllocator<T>>;
