#include "bench/RatioRow.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
std::vector<RegisteredRow>& rows()
{
    static std::vector<RegisteredRow> registered;
    return registered;
}

void addHalf(const std::string& name, const RatioRow& row, BenchmarkBody body)
{
    benchmark::internal::Benchmark* half = benchmark::RegisterBenchmark(name.c_str(), std::move(body));
    half->Repetitions(row.repetitions);
    if (row.timing == RatioRow::Timing::SetByBody)
        half->UseManualTime();
    else
        half->UseRealTime();
    if (row.iterations > 0) half->Iterations(row.iterations);
}

void writePlainPixels(benchmark::State& state, std::size_t pixelCount)
{
    std::vector<std::uint32_t> pixels(pixelCount);
    std::uint32_t value = 0;
    for (auto _ : state) {
        ++value;
        benchmark::DoNotOptimize(value);
        std::fill(pixels.begin(), pixels.end(), value);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
}  // namespace

bool addRatioRow(const RatioRow& row, BenchmarkBody operation, BenchmarkBody baseline)
{
    rows().push_back({row, std::nullopt});
    addHalf(kOperationPrefix + row.name, row, std::move(operation));
    addHalf(kBaselinePrefix + row.name, row, std::move(baseline));
    return true;
}

bool addPixelRow(const RatioRow& row, std::size_t pixelCount, BenchmarkBody operation)
{
    return addRatioRow(row, std::move(operation),
                       [pixelCount](benchmark::State& state) { writePlainPixels(state, pixelCount); });
}

bool addReferenceRow(const RatioRow& row, double referenceSeconds, BenchmarkBody operation)
{
    rows().push_back({row, referenceSeconds});
    addHalf(kOperationPrefix + row.name, row, std::move(operation));
    return true;
}

const std::vector<RegisteredRow>& registeredRows() { return rows(); }
