#pragma once
#include <cstdint>
#include <random>
#include <vector>

// The run's one source of choices. Everything the monkey decides is drawn from it in the order
// the run asks, so one seed gives one sequence of events.
class MonkeyRandom {
public:
    explicit MonkeyRandom(std::uint64_t seed) : engine_(seed) {}

    // A whole number from low to high, both included.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    // True in percent of the draws.
    bool chance(int percent) { return between(0, 99) < percent; }
    // An index into weights, each index drawn in proportion to its weight.
    std::size_t weighted(const std::vector<int>& weights)
    {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(engine_);
    }
    template <typename List>
    const auto& pick(const List& list)
    {
        return list[static_cast<std::size_t>(between(0, static_cast<int>(std::size(list)) - 1))];
    }

private:
    std::mt19937_64 engine_;
};
