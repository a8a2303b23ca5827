/*
 * Prints the table from rowResults once Google Benchmark has run every row. ReportContext prints
 * the machine line first, ReportRuns ignores the library's own per-run reports, and Finalize reads
 * the rounds that registerRow stored, taking medians and the ratios' spread. runRatioBenchmarks
 * hands this reporter to the library's run.
 */
#include "bench/RatioTable.h"

#include "bench/RatioRow.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Sorts its own copy. An even count averages the two middle values: {1, 2, 3, 4} gives 2.5.
// Finalize calls it only for rows with rounds.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string formatNumber(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string formatDuration(double seconds)
{
    struct Unit {
        double scale;
        const char* name;
    };
    // The search stops before the last unit, so anything under a nanosecond still falls to ns.
    // Example: 0.0042 s is under 1 but at least 1e-3, giving 4.2 ms.
    constexpr Unit units[] = {{1, "s"}, {1e-3, "ms"}, {1e-6, "us"}, {1e-9, "ns"}};
    const Unit* unit = std::find_if(std::begin(units), std::end(units) - 1,
                                    [seconds](const Unit& u) { return seconds >= u.scale; });
    return formatNumber("%.3g ", seconds / unit->scale) + unit->name;
}
}  // namespace

bool RatioTableReporter::ReportContext(const Context& context)
{
    std::string load;
    for (const double average : context.cpu_info.load_avg) load += formatNumber(" %.2f", average);
    const std::string program = Context::executable_name;
    // Keeps what follows the last slash; with no slash, npos + 1 wraps to 0 and the whole name is
    // printed.
    std::printf("%s: %d CPUs, load average%s\n", program.substr(program.rfind('/') + 1).c_str(),
                context.cpu_info.num_cpus, load.c_str());
    std::fflush(stdout);
    return true;
}

void RatioTableReporter::Finalize()
{
    std::printf("\n%-18s %10s %10s  %-42s %7s  %-15s %5s\n", "row", "operation", "baseline", "against", "ratio",
                "spread", "aim");
    for (const RowResult& result : rowResults()) {
        const RatioRow& row = result.row;
        // A failed row prints its error instead of numbers, even if some rounds ran before it
        // failed.
        if (!result.error.empty()) {
            std::printf("%-18s failed: %s\n", row.name.c_str(), result.error.c_str());
            continue;
        }
        // A row the filter left out never ran, so it has no rounds and no line.
        if (result.rounds.empty()) continue;
        std::vector<double> operations;
        std::vector<double> baselines;
        std::vector<double> ratios;
        for (const RoundTimes& round : result.rounds) {
            operations.push_back(round.operation);
            baselines.push_back(round.baseline);
            // Each ratio pairs the two halves of one round, so the load they shared cancels.
            ratios.push_back(round.operation / round.baseline);
        }
        const double ratio = median(ratios);
        const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
        const std::string spread = formatNumber("%.3g", *lowest) + " – " + formatNumber("%.3g", *highest);
        const std::string aim = row.aim > 0 ? formatNumber("%.2f", row.aim) : "";
        std::printf("%-18s %10s %10s  %-42s %7.3f  %-15s %5s%s\n", row.name.c_str(),
                    formatDuration(median(operations)).c_str(), formatDuration(median(baselines)).c_str(),
                    row.against.c_str(), ratio, spread.c_str(), aim.c_str(),
                    row.aim > 0 && ratio > row.aim ? "  above aim" : "");
    }
    if (note_ != nullptr) std::printf("\n%s\n", note_);
    std::fflush(stdout);
}

int runRatioBenchmarks(int argc, char** argv, const char* note)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioTableReporter table(note);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
