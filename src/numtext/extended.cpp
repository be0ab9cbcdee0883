#include "numtext/extended.h"

namespace numtext {

namespace {

template<typename Narrow> Extended roundTo(Extended x)
{
    const Narrow narrow = static_cast<Narrow>(x.value());
    if (std::isinf(narrow))
        throw EOverflow();
    return Extended(static_cast<long double>(narrow));
}

} // namespace

Extended roundToDouble(Extended x)
{
    return roundTo<double>(x);
}

Extended roundToSingle(Extended x)
{
    return roundTo<float>(x);
}

} // namespace numtext
