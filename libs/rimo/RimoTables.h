// The unit library's tables, for tools that list them.
#pragma once

#include <cstddef>

struct RimoTableEntry {
    int key;
    const char* name;
};

/// The item types, in key order.
const RimoTableEntry* rimoItemTypeTable(std::size_t* count);
/// The units, in key order.
const RimoTableEntry* rimoUnitTable(std::size_t* count);
