/*
 * Leaves a non-empty QT_QPA_PLATFORM alone; otherwise DISPLAY decides whether X11 leads.
 */
#include "app/QtPlatformChoice.h"

std::optional<std::string> requestedQtPlatform(const char* userPlatform, const char* display)
{
    if (userPlatform != nullptr && *userPlatform != '\0') return std::nullopt;
    if (display == nullptr || *display == '\0') return "wayland;xcb";
    return "xcb;wayland";
}
