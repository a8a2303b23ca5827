#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One row of the table: an operation beside its baseline, the same work done the plainest way
// (a copy of the same pixels, a bare widget, a bare program). Each round runs both back to back,
// in alternating order, and takes the ratio of their times, so that a change of load on the
// machine falls on both halves alike. The table shows the median ratio of the rounds and its
// spread; nothing is compared with a fixed time.
struct RatioRow {
    std::string name;
    std::string against;  // what the baseline is, as the table names it
    double aim = 0;       // the largest median ratio aimed at; 0 sets none
    int rounds = 15;
};

// Work done once; the harness times it, repeating it within a round until the round is long
// enough to time well.
using Work = std::function<void()>;
// Work that times itself, such as a program started and timed to its first paint: the seconds
// it took, or nothing when it failed.
using TimedWork = std::function<std::optional<double>()>;

// Each returns true, for registering at namespace scope.
bool addRatioRow(const RatioRow& row, Work operation, Work baseline);
bool addTimedRatioRow(const RatioRow& row, TimedWork operation, TimedWork baseline);
// A pixel operation beside copying the same number of pixels from one buffer into another.
bool addPixelRow(const RatioRow& row, std::size_t pixelCount, Work operation);

// One round of a row: the seconds of one run of each half.
struct RoundTimes {
    double operation;
    double baseline;
};

struct RowResult {
    RatioRow row;
    std::vector<RoundTimes> rounds;
    std::string error;
};

// The rows in the order they were added, with the rounds run so far.
const std::deque<RowResult>& rowResults();
