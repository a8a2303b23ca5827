#pragma once
#include <cstdint>

// n div d for a divisor d of 1 … 65535 fixed in advance and any n below 2^24, as one
// multiplication and a shift. With m = ⌈2^40 / d⌉, n × m / 2^40 exceeds n / d by
// n × (m × d − 2^40) / (d × 2^40) < 2^24 × 2^16 / (d × 2^40) = 1/d, and n / d lies at least 1/d
// below the next whole number, so the quotient is never rounded up.
class ExactDivision {
public:
    explicit ExactDivision(std::uint32_t divisor) : multiplier_(((std::uint64_t{1} << 40) + divisor - 1) / divisor) {}

    std::uint32_t operator()(std::uint32_t dividend) const
    {
        return static_cast<std::uint32_t>((dividend * multiplier_) >> 40);
    }

private:
    std::uint64_t multiplier_;
};
