#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A PulseAudio of the test's own: a folder, a socket in it and the modules given, started before
// the test and killed, with its folder removed, after it, whatever the test did. The client side
// of the test process (PULSE_SERVER) points at it for the object's life. Each test gets its own,
// so tests run side by side.
class PrivatePulseServer {
public:
    explicit PrivatePulseServer(const std::vector<std::string>& modules);
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    // Empty when it started; otherwise why not, with the server's log.
    const std::string& failure() const { return failure_; }

private:
    std::filesystem::path folder_;
    pid_t process_ = -1;
    std::optional<std::string> previousAddress_;
    std::string failure_;
};

// Points PULSE_SERVER at a socket nobody serves for its life.
class AbsentPulseServer {
public:
    explicit AbsentPulseServer(const std::string& address);
    ~AbsentPulseServer();
    AbsentPulseServer(const AbsentPulseServer&) = delete;
    AbsentPulseServer& operator=(const AbsentPulseServer&) = delete;

private:
    std::optional<std::string> previousAddress_;
};
