#pragma once

// Marks a pixel loop to be compiled three times, for the x86-64 baseline and for the AVX2 and
// AVX-512 levels, the loader picking the one the processor runs best (as the C library does
// for its own copies). The same source gives the same results at every level.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PIXEN_WIDE_VECTORS __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#else
#define PIXEN_WIDE_VECTORS
#endif
