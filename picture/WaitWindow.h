#pragma once
#include <functional>

// The wait window as the picture window uses it: runs a long pixel loop with the window on
// screen. Events are processed once, before the loop, so that the wait window is painted; none
// during the loop, so that no window reacts until it ends. The wait window goes away however the
// loop ends, a failure included.
void runShowingWaitWindow(const std::function<void()>& work);
