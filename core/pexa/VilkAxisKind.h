// The spatial axis kinds of the data-file library (vilkGetItemAxisType) and what each one means:
// the kind of grid and its number of dimensions.
#pragma once

/// Spatial axis kind of an item. The numbers 4, 7 and 10 are reserved and name no grid.
enum VilkAxisKind : int {
    kVilkAxisNone = 1,
    kVilkAxisEq1 = 2,
    kVilkAxisNeq1 = 3,
    kVilkAxisEq2 = 5,
    kVilkAxisNeq2 = 6,
    kVilkAxisEq3 = 8,
    kVilkAxisNeq3 = 9,
    kVilkAxisEq4 = 11,
    kVilkAxisCurvilinear2 = 12,
    kVilkAxisCurvilinear3 = 13,
};

/// The grid an axis kind describes.
enum class VilkGrid {
    kUnknown,         ///< a reserved or unknown kind
    kNone,            ///< no spatial axis
    kEquidistant,     ///< counts, origins and one interval per dimension
    kNonEquidistant,  ///< one coordinate list per dimension
    kCurvilinear,     ///< coordinates of every grid point
};

/// What an axis kind means.
struct VilkAxisKindInfo {
    VilkGrid grid;
    int dimensions;  ///< 0 for no axis and for unknown kinds
};

/// The meaning of axis kind `kind`; VilkGrid::kUnknown with 0 dimensions for the reserved kinds
/// and every number outside 1 to 13.
constexpr VilkAxisKindInfo VilkAxisKindInfoOf(int kind) {
    constexpr VilkAxisKindInfo kTable[] = {
        {VilkGrid::kUnknown, 0},         // 0
        {VilkGrid::kNone, 0},            // 1
        {VilkGrid::kEquidistant, 1},     // 2
        {VilkGrid::kNonEquidistant, 1},  // 3
        {VilkGrid::kUnknown, 0},         // 4
        {VilkGrid::kEquidistant, 2},     // 5
        {VilkGrid::kNonEquidistant, 2},  // 6
        {VilkGrid::kUnknown, 0},         // 7
        {VilkGrid::kEquidistant, 3},     // 8
        {VilkGrid::kNonEquidistant, 3},  // 9
        {VilkGrid::kUnknown, 0},         // 10
        {VilkGrid::kEquidistant, 4},     // 11
        {VilkGrid::kCurvilinear, 2},     // 12
        {VilkGrid::kCurvilinear, 3},     // 13
    };
    return kind >= 0 && kind < static_cast<int>(sizeof kTable / sizeof kTable[0])
               ? kTable[kind]
               : VilkAxisKindInfo{VilkGrid::kUnknown, 0};
}

/// True for the equidistant kinds 2, 5, 8 and 11.
constexpr bool VilkIsEquidistant(int kind) {
    return VilkAxisKindInfoOf(kind).grid == VilkGrid::kEquidistant;
}
