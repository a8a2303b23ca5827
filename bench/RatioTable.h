#pragma once
#include <benchmark/benchmark.h>

// Prints one table once every row has run: for each row the median time of the operation and of
// the baseline, the median of the rounds' ratios with the lowest and highest ratio beside it,
// and the aim, then the note, if any. A row filtered out is left out.
class RatioTableReporter : public benchmark::BenchmarkReporter {
public:
    explicit RatioTableReporter(const char* note) : note_(note) {}
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>&) override {}
    void Finalize() override;

private:
    const char* note_;
};

// Runs the registered rows and prints the table with the note under it, which says what a reader
// needs to know to compare tables (how the operations were compiled). Google Benchmark's own
// flags still apply (--benchmark_filter, …).
int runRatioBenchmarks(int argc, char** argv, const char* note = nullptr);
