// The unit library's tables of item types and units, compiled in from libs/rimo/data.
#pragma once

#include <cstddef>

/// A key and its display name, as tools list them.
struct RimoTableEntry {
    int key;
    const char* name;
};

/// The item types, in key order.
const RimoTableEntry* rimoItemTypeTable(std::size_t* count);
/// The units, in key order.
const RimoTableEntry* rimoUnitTable(std::size_t* count);

namespace rimo {

/// One unit: its key, its name, the quantity it measures and the udunits2 expression that
/// defines it (empty when the unit is known by name only).
struct UnitRow {
    int key;
    const char* name;
    const char* quantity;
    const char* expression;
};

/// One item type and the unit it is shown in unless the user chose another.
struct ItemTypeRow {
    int key;
    const char* name;
    int defaultUnit;
};

/// The unit with this key, or null.
const UnitRow* FindUnit(int key);
/// The item type with this key, or null.
const ItemTypeRow* FindItemType(int key);

/// The German name of an item type or unit, or null when it has none of its own.
const char* FindGermanItemTypeName(int key);
const char* FindGermanUnitName(int key);

}  // namespace rimo
