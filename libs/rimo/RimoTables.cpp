// Lookup in the compiled-in tables of item types and units.
#include "libs/rimo/RimoTables.h"

#include <algorithm>
#include <iterator>

namespace rimo {
namespace {

// Find searches these tables with std::lower_bound, so every table here must be sorted by
// ascending key; a row out of order makes lookups miss it.
const UnitRow kUnits[] = {
#include "libs/rimo/data/Units.inc"
};

const ItemTypeRow kItemTypes[] = {
#include "libs/rimo/data/ItemTypes.inc"
};

// The German names need only a key and a name; Find works on them because it uses nothing but the
// `key` member.
struct NameRow {
    int key;
    const char* name;
};

const NameRow kItemTypeNamesDe[] = {
#include "libs/rimo/data/ItemTypeNamesDe.inc"
};

const NameRow kUnitNamesDe[] = {
#include "libs/rimo/data/UnitNamesDe.inc"
};

// The plain key/name views handed to tools; built once from the rows above (the static's
// initialisation is thread-safe).
template <typename Row, std::size_t N>
struct Entries {
    explicit Entries(const Row (&rows)[N]) {
        for (std::size_t i = 0; i < N; ++i) items[i] = {rows[i].key, rows[i].name};
    }
    RimoTableEntry items[N];
};

template <typename Row, std::size_t N>
const RimoTableEntry* EntriesOf(const Row (&rows)[N]) {
    // One static per Row and N, so each table gets its own copy, built on first call; the pointer
    // stays valid for the life of the process.
    static const Entries<Row, N> entries(rows);
    return entries.items;
}

template <typename Row, std::size_t N>
const Row* Find(const Row (&rows)[N], int key) {
    const Row* end = rows + N;
    const Row* it =
        std::lower_bound(rows, end, key, [](const Row& row, int k) { return row.key < k; });
    // lower_bound gives the first row whose key is not less than `key`; for keys 1, 3, 5 a search
    // for 4 lands on 5, which is unequal and so yields null. With duplicate keys the first is
    // returned.
    return it != end && it->key == key ? it : nullptr;
}

}  // namespace

const UnitRow* FindUnit(int key) {
    return Find(kUnits, key);
}
const ItemTypeRow* FindItemType(int key) {
    return Find(kItemTypes, key);
}
const char* FindGermanItemTypeName(int key) {
    const NameRow* row = Find(kItemTypeNamesDe, key);
    return row ? row->name : nullptr;
}
const char* FindGermanUnitName(int key) {
    const NameRow* row = Find(kUnitNamesDe, key);
    return row ? row->name : nullptr;
}

}  // namespace rimo

const RimoTableEntry* rimoItemTypeTable(std::size_t* count) {
    // The count is the number of rows, which is also the length of the array returned.
    if (count) *count = std::size(rimo::kItemTypes);
    return rimo::EntriesOf(rimo::kItemTypes);
}

const RimoTableEntry* rimoUnitTable(std::size_t* count) {
    if (count) *count = std::size(rimo::kUnits);
    return rimo::EntriesOf(rimo::kUnits);
}
