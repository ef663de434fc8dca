// Rounding of every scaled value: halves away from zero, in double, the
// 32-bit range kept.
#include "ConfSkinManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

struct RoundingCase {
    double dValue;
    int nExpected;
};

TEST(RoundToNearestTest, HalvesGoAwayFromZeroAndOutOfRangeValuesKeepToTheRange)
{
    const RoundingCase cases[] = {
        {12.5, 13},
        {-12.5, -13},
        {4.4, 4},
        {-0.4, 0},
        {0.5, 1},
        {-0.5, -1},
        {2.5, 3}, // not to even
        {37.5, 38},
        {0.0, 0},
        {-4.6, -5},
        {2147483646.6, INT_MAX},
        {2147483647.0, INT_MAX},
        {1e12, INT_MAX},
        {-2147483648.0, INT_MIN},
        {-1e12, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const RoundingCase& c : cases)
        EXPECT_EQ(c.nExpected, SkinManager::RoundToNearest(c.dValue)) << "value " << c.dValue;
}

} // namespace
