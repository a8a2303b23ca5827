#pragma once
#include <string>
#include <vector>

// What one run of the monkey reports to the process that started it.
struct MonkeyResult {
    bool passed = false;
    std::string checksum;
    long events = 0;
};

// Runs the monkey in a child process, inside a temporary run folder that holds everything the
// program may write: a copy of the program itself (so Mondai.col beside the program lands
// there), and the home, XDG and temporary folders the child is given. Afterwards checks that the
// program folder and working folder it was started from, and the user's real configuration
// places, got nothing new. childArguments go to the child after its run folder.
MonkeyResult superviseRun(const std::vector<std::string>& childArguments);
