#include "bench/RatioTable.h"

#include "bench/RatioRow.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
double seconds(const benchmark::BenchmarkReporter::Run& run)
{
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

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
    constexpr Unit units[] = {{1, "s"}, {1e-3, "ms"}, {1e-6, "us"}, {1e-9, "ns"}};
    const Unit* unit = std::find_if(std::begin(units), std::end(units) - 1,
                                    [seconds](const Unit& u) { return seconds >= u.scale; });
    return formatNumber("%.3g ", seconds / unit->scale) + unit->name;
}

std::optional<double> lookUp(const std::map<std::string, double>& values, const std::string& name)
{
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}
}  // namespace

bool RatioTableReporter::ReportContext(const Context& context)
{
    std::string load;
    for (const double average : context.cpu_info.load_avg) load += formatNumber(" %.2f", average);
    const std::string program = Context::executable_name;
    std::printf("%s: %d CPUs, load average%s\n", program.substr(program.rfind('/') + 1).c_str(),
                context.cpu_info.num_cpus, load.c_str());
    std::fflush(stdout);
    return true;
}

void RatioTableReporter::ReportRuns(const std::vector<Run>& runs)
{
    std::map<std::string, std::vector<double>> repetitions;
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        if (run.error_occurred)
            errors_[name] = run.error_message;
        else if (run.run_type == Run::RT_Iteration)
            repetitions[name].push_back(seconds(run));
        else if (run.aggregate_name == "median" && !repetitions.contains(name))
            seconds_[name] = seconds(run);  // only aggregates were reported
    }
    for (const auto& [name, times] : repetitions) seconds_[name] = median(times);
}

void RatioTableReporter::Finalize()
{
    std::printf("\n%-16s %10s %10s  %-32s %7s %5s\n", "row", "operation", "baseline", "against", "ratio", "aim");
    for (const RegisteredRow& registered : registeredRows()) {
        const RatioRow& row = registered.row;
        const std::string operationName = kOperationPrefix + row.name;
        const std::string baselineName = kBaselinePrefix + row.name;
        const auto error = std::find_if(errors_.begin(), errors_.end(), [&](const auto& entry) {
            return entry.first == operationName || entry.first == baselineName;
        });
        const std::optional<double> operation = lookUp(seconds_, operationName);
        const std::optional<double> baseline =
            registered.referenceSeconds ? registered.referenceSeconds : lookUp(seconds_, baselineName);
        if (error != errors_.end()) {
            std::printf("%-16s failed: %s\n", row.name.c_str(), error->second.c_str());
        } else if (operation && baseline) {
            const double ratio = *operation / *baseline;
            const std::string aim = row.aim > 0 ? formatNumber("%.2f", row.aim) : "";
            std::printf("%-16s %10s %10s  %-32s %7.3f %5s%s\n", row.name.c_str(), formatDuration(*operation).c_str(),
                        formatDuration(*baseline).c_str(), row.against.c_str(), ratio, aim.c_str(),
                        row.aim > 0 && ratio > row.aim ? "  above aim" : "");
        }
    }
    std::fflush(stdout);
}

int runRatioBenchmarks(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    RatioTableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
