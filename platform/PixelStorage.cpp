/*
 * Bitmap memory: requests of 2 MiB or more get whole 2 MiB blocks, aligned to that size and marked
 * for huge pages, while smaller ones use malloc; both throw bad_alloc on failure.
 */
#include "platform/PixelStorage.h"

#include <cstdlib>

#include <sys/mman.h>

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}

void* takePixelMemory(std::size_t bytes)
{
    if (bytes >= kHugePage) {
        // A 3 MiB request becomes 4 MiB.
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (void* memory = std::aligned_alloc(kHugePage, rounded)) {
            madvise(memory, rounded, MADV_HUGEPAGE);  // a hint: without huge pages nothing changes
            return memory;
        }
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    throw std::bad_alloc();
}

void givePixelMemoryBack(void* memory) noexcept { std::free(memory); }
