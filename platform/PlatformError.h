#pragma once
#include <stdexcept>
#include <string>

// A failure whose message is meant for the user: it reaches the application's error box unchanged.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};
