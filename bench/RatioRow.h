#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using BenchmarkBody = std::function<void(benchmark::State&)>;

// One row of the table: an operation timed beside a baseline of the same run. Its two halves are
// the benchmarks Op/<name> and Baseline/<name>.
struct RatioRow {
    enum class Timing {
        WallClock,  // the library times each iteration on the wall clock
        SetByBody,  // the bodies time each iteration themselves (State::SetIterationTime)
    };

    std::string name;
    std::string against;  // what the baseline is, as the table names it
    double aim = 0;       // the largest ratio operation / baseline aimed at; 0 sets none
    Timing timing = Timing::WallClock;
    int iterations = 0;   // per repetition, the same for both halves; 0 lets the library choose
    int repetitions = 3;  // the table shows the median of the repetitions
};

// Registers a row. Returns true, for registering at namespace scope.
bool addRatioRow(const RatioRow& row, BenchmarkBody operation, BenchmarkBody baseline);
// A pixel operation against writing the same number of pixels into a plain buffer.
bool addPixelRow(const RatioRow& row, std::size_t pixelCount, BenchmarkBody operation);
// An operation against a fixed reference time (a display frame) instead of a measured baseline.
bool addReferenceRow(const RatioRow& row, double referenceSeconds, BenchmarkBody operation);

struct RegisteredRow {
    RatioRow row;
    std::optional<double> referenceSeconds;  // set for a row against a fixed reference time
};

// The rows in the order they were added.
const std::vector<RegisteredRow>& registeredRows();

inline constexpr char kOperationPrefix[] = "Op/";
inline constexpr char kBaselinePrefix[] = "Baseline/";
