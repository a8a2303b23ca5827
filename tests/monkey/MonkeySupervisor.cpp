/*
 * Runs one monkey child under watch. It snapshots write times of places outside the run and makes
 * a temporary run folder holding a copy of the program plus private home, XDG and temp folders. It
 * points the environment at those folders, forks and execs the copy with --child, then restores
 * the environment. The child's result file becomes the MonkeyResult, and any entry new or changed
 * in the outside snapshot fails the run. The run folder is deleted on a pass and kept on a
 * failure.
 */
#include "MonkeySupervisor.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
using Snapshot = std::map<fs::path, fs::file_time_type>;

// An unset variable and one set to the empty string both give the fallback.
std::string environment(const char* name, const std::string& fallback = {})
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// A path whose time cannot be read is left out instead of failing the snapshot.
void note(Snapshot& snapshot, const fs::path& path)
{
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (!error) snapshot[path] = time;
}

// The entries of each folder (not what lies below them), and each single place.
Snapshot snapshotOf(const std::vector<fs::path>& folders, const std::vector<fs::path>& places)
{
    Snapshot snapshot;
    for (const fs::path& folder : folders) {
        std::error_code error;
        // An error ends the listing of that folder without a throw, so a missing folder adds
        // nothing.
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            note(snapshot, it->path());
    }
    for (const fs::path& place : places) note(snapshot, place);
    return snapshot;
}

// Where the program could write if it ignored the folders it is given: beside the program and
// in the working folder it was started from, and the user's own places for Mondai.col.
struct Outside {
    std::vector<fs::path> folders;
    std::vector<fs::path> places;

    Outside()
    {
        // The Linux link /proc/self/exe names the running program, so its parent is the program's
        // folder.
        folders.push_back(fs::read_symlink("/proc/self/exe").parent_path());
        folders.push_back(fs::current_path());
        const fs::path home = environment("HOME", "/");
        const fs::path config = environment("XDG_CONFIG_HOME", (home / ".config").string());
        folders.push_back(config / "pixen");
        places = {home / "Mondai.col", config / "pixen"};
        // XDG_CONFIG_DIRS is a colon-separated list; "/etc/xdg:/usr/etc/xdg" adds /etc/xdg/pixen
        // and /usr/etc/xdg/pixen.
        std::stringstream systemConfig(environment("XDG_CONFIG_DIRS", "/etc/xdg"));
        for (std::string folder; std::getline(systemConfig, folder, ':');) places.push_back(fs::path(folder) / "pixen");
    }
    Snapshot snapshot() const { return snapshotOf(folders, places); }
};

fs::path makeRunFolder()
{
    std::string pattern = (fs::path(environment("TMPDIR", "/tmp")) / "pixen-monkey-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place and creates the folder; on failure the whole
    // supervisor exits with status 2.
    if (!mkdtemp(pattern.data())) {
        std::perror("monkey: cannot make the run folder");
        std::exit(2);
    }
    return pattern;
}

// The child's whole world of writable places, inside the run folder.
void giveFolders(const fs::path& run)
{
    const std::map<std::string, std::string> places{
        {"HOME", "home"},          {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"}, {"XDG_STATE_HOME", "state"}, {"XDG_RUNTIME_DIR", "runtime"},
        {"XDG_CONFIG_DIRS", "system-config"}, {"TMPDIR", "tmp"},
    };
    for (const auto& [variable, folder] : places) {
        fs::create_directories(run / folder);
        setenv(variable.c_str(), (run / folder).c_str(), 1);
    }
    // The base directory rules want the runtime folder accessible only by its owner.
    fs::permissions(run / "runtime", fs::perms::owner_all);
    fs::create_directories(run / "work");
    // Without a display the child still runs, unless the caller chose a platform.
    if (environment("QT_QPA_PLATFORM").empty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int runChild(const fs::path& program, const fs::path& run, const std::vector<std::string>& childArguments)
{
    std::vector<std::string> arguments{program.string(), "--child", run.string()};
    arguments.insert(arguments.end(), childArguments.begin(), childArguments.end());
    std::vector<char*> argv;
    // argv points into the strings of arguments, so arguments must outlive the execv call.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Starting in run/work keeps files written relative to the working folder inside the run.
        // If chdir or execv fails, the child exits with 127, which the parent reports as a failed
        // status; _exit skips the parent's exit handlers.
        if (chdir((run / "work").c_str()) == 0) execv(argv[0], argv.data());
        std::perror("monkey: cannot start the child");
        _exit(127);
    }
    int status = 0;
    // -1 stands for a failed fork or wait or a death by signal; it is neither a pass nor positive,
    // so no status line is printed for it.
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "monkey: FAIL: the program died of signal %d\n", WTERMSIG(status));
        return -1;
    }
    return WEXITSTATUS(status);
}
}  // namespace

MonkeyResult superviseRun(const std::vector<std::string>& childArguments)
{
    const Outside outside;
    const Snapshot before = outside.snapshot();
    const fs::path run = makeRunFolder();
    // With the copy, the folder beside the program that Outside watches holds the real program,
    // not this run's.
    const fs::path program = run / "program" / "pixen_monkey";
    fs::create_directories(program.parent_path());
    fs::copy_file("/proc/self/exe", program);
    fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);

    // Kept so a second supervised run, as in --replay-check, starts from the caller's environment
    // instead of the deleted run folder's.
    const std::map<std::string, std::string> saved{
        {"HOME", environment("HOME")}, {"XDG_CONFIG_HOME", environment("XDG_CONFIG_HOME")},
        {"XDG_DATA_HOME", environment("XDG_DATA_HOME")}, {"XDG_CACHE_HOME", environment("XDG_CACHE_HOME")},
        {"XDG_STATE_HOME", environment("XDG_STATE_HOME")}, {"XDG_RUNTIME_DIR", environment("XDG_RUNTIME_DIR")},
        {"XDG_CONFIG_DIRS", environment("XDG_CONFIG_DIRS")}, {"TMPDIR", environment("TMPDIR")},
    };
    giveFolders(run);
    const int status = runChild(program, run, childArguments);
    for (const auto& [variable, value] : saved) {
        // A variable that was unset or empty ends up unset, since environment() cannot tell the
        // two apart.
        if (value.empty())
            unsetenv(variable.c_str());
        else
            setenv(variable.c_str(), value.c_str(), 1);
    }

    MonkeyResult result;
    result.passed = status == 0;
    if (status > 0) std::fprintf(stderr, "monkey: FAIL: the run ended with status %d\n", status);
    // Without a result file, checksum stays empty and events stays 0, and the replay check
    // compares those.
    std::ifstream(run / "result") >> result.checksum >> result.events;

    const Snapshot after = outside.snapshot();
    // Only entries present afterwards are checked, so a removal outside the run is not reported.
    for (const auto& [path, time] : after) {
        const auto old = before.find(path);
        if (old == before.end() || old->second != time) {
            std::fprintf(stderr, "monkey: FAIL: written outside the run folder: %s\n", path.c_str());
            result.passed = false;
        }
    }

    // The program copy goes even when the run folder is kept.
    fs::remove_all(program.parent_path());
    if (result.passed) {
        fs::remove_all(run);
    } else {
        std::fprintf(stderr, "monkey: the run folder is kept: %s\n", run.c_str());
    }
    return result;
}
