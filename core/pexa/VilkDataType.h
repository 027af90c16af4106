// The data types of an item's values, as the data-file library reports them (vilkGetItemInfo).
#pragma once

/// Data type of an item's values. Files store values of the two floating-point types only; the
/// others are known by name (the item information page shows them).
enum VilkDataType : int {
    kVilkDataFloat = 1,   ///< single precision, 4 bytes a value
    kVilkDataDouble = 2,  ///< double precision, 8 bytes a value
    kVilkDataText = 3,
    kVilkDataInteger = 4,
    kVilkDataUnsignedInteger = 5,
    kVilkDataShortInteger = 6,
    kVilkDataUShortInteger = 7,
};

/// True for the data types a file can store (float and double).
constexpr bool VilkIsStoredDataType(int type) {
    return type == kVilkDataFloat || type == kVilkDataDouble;
}

/// Bytes of one stored value: 4 for float, 8 for double, 0 for the types no file stores.
constexpr int VilkDataTypeSize(int type) {
    return type == kVilkDataFloat ? 4 : type == kVilkDataDouble ? 8 : 0;
}
