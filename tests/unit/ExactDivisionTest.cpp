/*
 * Tests that an ExactDivision object's call gives the same quotient as integer division. One test
 * covers every sum from 0 to 255 times the area for each mosaic cell area from 2 to 100 cells. The
 * other checks edge numerators up to 2^24 − 1 for every divisor up to 65535.
 */
#include "picture/ExactDivision.h"
#include "picture/Mosaic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

TEST(ExactDivision, EveryComponentSumOfEveryMosaicCell)
{
    std::set<std::uint32_t> areas;
    for (int cells = 2; cells <= 100; ++cells) {
        const auto side = static_cast<std::uint32_t>(mosaicCellSide(cells));
        areas.insert(side * side);
    }
    for (const std::uint32_t area : areas) {
        const ExactDivision byArea(area);
        // Sums run to 255 × area, the largest total of one colour component over a cell.
        for (std::uint32_t sum = 0; sum <= 255 * area; ++sum) ASSERT_EQ(byArea(sum), sum / area) << sum << " / " << area;
    }
}

TEST(ExactDivision, EveryDivisorNearTheTopOfTheRange)
{
    constexpr std::uint32_t kLargest = (1u << 24) - 1;
    for (std::uint32_t divisor = 1; divisor <= 65535; ++divisor) {
        const ExactDivision byDivisor(divisor);
        const std::uint32_t lastMultiple = kLargest / divisor * divisor;
        // Checks each divisor's last multiple below 2^24 and the number just below it, where the
        // quotient steps.
        for (const std::uint32_t n : {kLargest, lastMultiple, lastMultiple - 1, divisor - 1, divisor})
            ASSERT_EQ(byDivisor(n), n / divisor) << n << " / " << divisor;
    }
}
