#include "bench/RatioTable.h"

namespace {
// The picture loops are compiled once, for the x86-64 baseline that every school PC runs, so the
// code timed here is the code the tests run; the pixel copy of the baseline column is the C
// library's, which picks the widest vectors of the processor it runs on.
constexpr char kCompiledFor[] =
    "pixel loops: compiled once for the x86-64 baseline (16-byte vectors), whatever this processor offers;\n"
    "the baseline copy is the C library's, which uses this processor's widest vectors";
}  // namespace

int main(int argc, char** argv) { return runRatioBenchmarks(argc, argv, kCompiledFor); }
