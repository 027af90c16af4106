// Convertibility and conversion of the unit library's units, decided by udunits2.
#pragma once

namespace rimo {

/// True when both units are known and udunits2 can convert one into the other. A unit without
/// an expression is convertible only into itself.
bool AreConvertible(int from, int to);

/// Converts `value` from unit `from` into unit `to`; false when they are not convertible.
bool Convert(int from, double value, int to, double* result);

}  // namespace rimo
