// The unit library as the component sees it: item types and units, identified by 32-bit keys.
//
// Texts come back as pointers to zero-terminated 8-bit texts owned by the library; callers copy
// them at once and never free them. Every text is usable (at worst empty) for any key.
#pragma once

// The unit library's interface: everything declared here is exported.
#pragma GCC visibility push(default)

#ifdef __cplusplus
extern "C" {
#endif

/// Name of item type `key`. Nonzero when the key is known; for an unknown key `*text` is still a
/// usable text.
int rimoGetItemTypeKey(int key, const char** text);
/// Name of unit `key`; an unknown key gives a usable text. Nonzero when the key is known.
int rimoGetUnitKey(int key, const char** text);
/// Name of item type `key` as users of `language` ("en", "de", …) read it; the key's name
/// (rimoGetItemTypeKey) for a language without names of its own or a null language. Matching
/// and stored keys always use rimoGetItemTypeKey's text. Nonzero when the key is known.
int rimoGetItemTypeName(int key, const char* language, const char** text);
/// Name of unit `key` as users of `language` read it; the key's name where the language writes
/// it alike (symbols) or has no names of its own. Nonzero when the key is known.
int rimoGetUnitName(int key, const char* language, const char** text);
/// Nonzero when the two units are equivalent (both known and convertible into each other).
int rimoUnitsEqv(int unitA, int unitB);
/// Converts `value` from unit `from` to unit `to`. Nonzero on success; `*result` is untouched on
/// failure.
int rimoConvertUnit(int from, double value, int to, double* result);
/// The unit in which the user wants item type `itemType` shown. Nonzero when one is known.
int rimoGetItemUserUnit(int itemType, int* unit);

/// Well-known keys.
enum {
    RIMO_UNIT_SECOND = 1400,
    RIMO_UNIT_MINUTE = 1401,
    RIMO_UNIT_HOUR = 1402,
    RIMO_UNIT_DAY = 1403
};

#ifdef __cplusplus
}
#endif

#pragma GCC visibility pop
