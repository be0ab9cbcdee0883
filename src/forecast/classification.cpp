#include "forecast/classification.h"

namespace forecast {

PressureTrend classifyTrend(float r)
{
    if (r >= 2)
        return kRising;
    if (r >= -2)
        return kStable;
    if (r >= -7)
        return kSlowFall;
    return kRapidFall;
}

NorthAmericaBand classifyNorthAmericaBand(numtext::Extended p)
{
    if (p > 102.3L)
        return 1;
    if (p >= 101.6L)
        return 2;
    return 3;
}

EuropeBand classifyEuropeBand(numtext::Extended p)
{
    if (p > 102.0L)
        return 1;
    if (p > 101.3L)
        return 2;
    if (p >= 100.6L)
        return 3;
    return 4;
}

} // namespace forecast
