#pragma once
#include <optional>
#include <string>

// The Qt platform the program asks for, given the environment's QT_QPA_PLATFORM and DISPLAY (null
// when unset), or nothing when the user's own choice stands. Every window is placed by the program
// and the numbers window stays beside its exercise without taking the keyboard, which only X11 lets
// a program do; so X11 comes first, through XWayland on a Wayland desktop, and Wayland only when no
// X server answers. With no X display named, Wayland is tried first, so that Qt does not warn on every
// start of an X11 plugin that could not connect.
std::optional<std::string> requestedQtPlatform(const char* userPlatform, const char* display);
