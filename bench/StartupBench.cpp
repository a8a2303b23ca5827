#include "app/Pixen_main.h"
#include "bench/RatioRow.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {
// Starts a probe program and returns the seconds until it reports its window's first paint, or
// nothing if it ended without one. The probe's exit is waited for but not timed.
std::optional<double> secondsToFirstPaint(std::vector<std::string> command)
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
    char report[16];
    const bool painted = started && read(pipeEnds[0], report, sizeof report) > 0;
    const auto end = std::chrono::steady_clock::now();

    close(pipeEnds[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (started) waitpid(probe, nullptr, 0);
    if (!painted) return std::nullopt;
    return std::chrono::duration<double>(end - start).count();
}

std::vector<std::string> pixenProbe() { return {PIXEN_STARTUP_PROBE}; }

// A window the size of the launcher, which this process has created as the program does: bare,
// or with one Japanese label and one button in the design face, which is what any window with
// text pays for its fonts.
std::vector<std::string> windowProbe(const char* probe)
{
    return {probe, std::to_string(Form1->width()), std::to_string(Form1->height())};
}

// Each round starts the program and the baseline once, one right after the other.
const bool registered[] = {
    addTimedRatioRow({"StartUp", "a bare Qt window of the same size", 2, 21},
                     [] { return secondsToFirstPaint(pixenProbe()); },
                     [] { return secondsToFirstPaint(windowProbe(BARE_STARTUP_PROBE)); }),
    addTimedRatioRow({"StartUpWithText", "the same with a label and a button", 1.3, 21},
                     [] { return secondsToFirstPaint(pixenProbe()); },
                     [] { return secondsToFirstPaint(windowProbe(TEXT_STARTUP_PROBE)); }),
};
}  // namespace
