#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints one table once every benchmark has run: for each row the operation's time, the
// baseline's, the ratio operation / baseline and the aim, each time the median of the
// repetitions. A row with a half filtered out is left out.
class RatioTableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> seconds_;  // by benchmark name, Op/… or Baseline/…
    std::map<std::string, std::string> errors_;
};

// Runs the registered rows, in a random interleaving of their repetitions so that a change of
// load on the machine falls on operations and baselines alike, and prints the table.
// Google Benchmark's own flags still apply (--benchmark_filter, --benchmark_out, …).
int runRatioBenchmarks(int argc, char** argv);
