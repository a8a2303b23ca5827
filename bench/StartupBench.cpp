#include "app/Pixen_main.h"
#include "bench/RatioRow.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {
// What a probe reports at its window's first paint, beside the time its parent saw pass.
struct FirstPaint {
    double seconds;           // from starting the probe to reading its report
    double processorSeconds;  // the probe's own, user and system
};

// Starts a probe program and returns its first paint, or nothing if it ended without one. The
// probe's exit is waited for but not timed.
std::optional<FirstPaint> firstPaint(std::vector<std::string> command)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t probe = 0;
    const bool started = posix_spawn(&probe, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    close(pipeEnds[1]);
    std::string report;
    char chunk[64];
    ssize_t count = 0;
    while (started && report.find('\n') == std::string::npos && (count = read(pipeEnds[0], chunk, sizeof chunk)) > 0)
        report.append(chunk, static_cast<std::size_t>(count));
    const auto end = std::chrono::steady_clock::now();

    close(pipeEnds[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (started) waitpid(probe, nullptr, 0);
    double processorSeconds = 0;
    if (std::sscanf(report.c_str(), "painted %lf", &processorSeconds) != 1) return std::nullopt;
    return FirstPaint{std::chrono::duration<double>(end - start).count(), processorSeconds};
}

std::optional<double> secondsToFirstPaint(std::vector<std::string> command)
{
    const std::optional<FirstPaint> paint = firstPaint(std::move(command));
    return paint ? std::optional(paint->seconds) : std::nullopt;
}

std::optional<double> processorSecondsToFirstPaint(std::vector<std::string> command)
{
    const std::optional<FirstPaint> paint = firstPaint(std::move(command));
    return paint ? std::optional(paint->processorSeconds) : std::nullopt;
}

std::vector<std::string> pixenProbe() { return {PIXEN_STARTUP_PROBE}; }

// A window the size of the launcher, which this process has created as the program does: bare,
// or with one Japanese label and one button in the design face, which is what any window with
// text pays for its fonts.
std::vector<std::string> windowProbe(const char* probe)
{
    return {probe, std::to_string(Form1->width()), std::to_string(Form1->height())};
}

// Each round starts the program and the baseline once, one right after the other. The processor
// row counts only the probes' own work, which the load of other programs on the machine barely
// changes, where the time to the paint waits for them too.
const bool registered[] = {
    addTimedRatioRow({"StartUp", "a bare Qt window of the same size", 2, 21},
                     [] { return secondsToFirstPaint(pixenProbe()); },
                     [] { return secondsToFirstPaint(windowProbe(BARE_STARTUP_PROBE)); }),
    addTimedRatioRow({"StartUpWithText", "the same with a label and a button", 1.2, 21},
                     [] { return secondsToFirstPaint(pixenProbe()); },
                     [] { return secondsToFirstPaint(windowProbe(TEXT_STARTUP_PROBE)); }),
    addTimedRatioRow({"StartUpProcessor", "the same, processor time to the paint", 1.2, 21},
                     [] { return processorSecondsToFirstPaint(pixenProbe()); },
                     [] { return processorSecondsToFirstPaint(windowProbe(TEXT_STARTUP_PROBE)); }),
};
}  // namespace
