#include "core/RangeDecimals.h"

#include <algorithm>
#include <cmath>

int DecimalsForRange(long double pLow, long double pHigh)
{
    const long double span = pHigh - pLow;
    if (span == 0)
        return 5;
    const double logarithm = std::log10(std::fabs(static_cast<double>(span)));
    if (!std::isfinite(logarithm))
        return 2;
    const int exponent = static_cast<int>(std::floor(logarithm));
    if (exponent >= 6)
        return 0;
    // A span far below any real sensor would ask for hundreds of decimals.
    return std::min(5 - exponent, 15);
}
