/*
 * Registers each ratio row with Google Benchmark and keeps its rounds for the table. addPixelRow
 * builds a copy baseline and hands plain work to addRatioRow, which wraps each half with
 * timedRuns; addTimedRatioRow takes halves that time themselves. registerRow appends a RowResult
 * to the shared deque and registers a benchmark whose loop runs both halves once per iteration,
 * under manual time, storing their seconds in that result. The reporter reads them through
 * rowResults after the runs.
 */
#include "bench/RatioRow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace {
// A round times each half for at least this long, repeating quick work.
constexpr double kShortestTimedSeconds = 2e-3;

std::deque<RowResult>& results()
{
    static std::deque<RowResult> registered;  // a deque keeps each row in place as rows are added
    return registered;
}

// Wall time of all the runs together, on the steady clock; the caller divides.
double secondsOf(const Work& work, int runs)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How often to run quick work so that one timing lasts long enough to be measured well.
int runsPerTiming(const Work& work)
{
    work();  // warms caches and lazily built state
    // The 1e-9 floor keeps the division finite when one run reads as no time. Example: a run of
    // 0.5 ms gives ceil(2e-3 / 5e-4) = 4 runs per timing, and a run longer than 2 ms gives 1.
    const double once = std::max(secondsOf(work, 1), 1e-9);
    return std::max(1, static_cast<int>(std::ceil(kShortestTimedSeconds / once)));
}

TimedWork timedRuns(Work work)
{
    // Shared by every copy of the closure, so the count is chosen on the first call only and later
    // rounds repeat the work as often.
    auto runs = std::make_shared<int>(0);
    return [work = std::move(work), runs]() -> std::optional<double> {
        if (*runs == 0) *runs = runsPerTiming(work);
        // Seconds per single run, so the halves compare even when their repeat counts differ.
        return secondsOf(work, *runs) / *runs;
    };
}

void registerRow(const RatioRow& row, TimedWork operation, TimedWork baseline)
{
    // The benchmark's lambda holds a reference to this entry and fills it as it runs.
    RowResult& result = results().emplace_back(RowResult{row, {}, {}});
    benchmark::RegisterBenchmark(("Ratio/" + row.name).c_str(),
                                 [&result, operation = std::move(operation),
                                  baseline = std::move(baseline)](benchmark::State& state) {
                                     for (auto _ : state) {
                                         // The order alternates, so neither half always runs on
                                         // caches the other has just warmed.
                                         const bool operationFirst = result.rounds.size() % 2 == 0;
                                         std::optional<double> first = operationFirst ? operation() : baseline();
                                         std::optional<double> second = operationFirst ? baseline() : operation();
                                         if (!first || !second) {
                                             result.error = "a run failed";
                                             state.SkipWithError("a run failed");
                                             break;
                                         }
                                         // Puts the pair back as operation then baseline,
                                         // whichever ran first.
                                         if (!operationFirst) std::swap(first, second);
                                         result.rounds.push_back({*first, *second});
                                         // The iteration time is the pair's total, not the ratio,
                                         // which only the table computes.
                                         state.SetIterationTime(*first + *second);
                                     }
                                 })
        ->Iterations(row.rounds)
        ->UseManualTime();
}

void copyPlainPixels(std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to)
{
    // The source changes every run and the destination is marked as used, so the compiler cannot
    // drop or hoist the copy.
    ++from[0];
    std::copy(from.begin(), from.end(), to.begin());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
}
}  // namespace

bool addRatioRow(const RatioRow& row, Work operation, Work baseline)
{
    registerRow(row, timedRuns(std::move(operation)), timedRuns(std::move(baseline)));
    return true;
}

bool addTimedRatioRow(const RatioRow& row, TimedWork operation, TimedWork baseline)
{
    registerRow(row, std::move(operation), std::move(baseline));
    return true;
}

bool addPixelRow(const RatioRow& row, std::size_t pixelCount, Work operation)
{
    // Both buffers live as long as the baseline closure, and the destination is as long as the
    // source, so the copy fits.
    auto from = std::make_shared<std::vector<std::uint32_t>>(pixelCount, 0x123456);
    auto to = std::make_shared<std::vector<std::uint32_t>>(pixelCount);
    return addRatioRow(row, std::move(operation), [from, to] { copyPlainPixels(*from, *to); });
}

const std::deque<RowResult>& rowResults() { return results(); }
