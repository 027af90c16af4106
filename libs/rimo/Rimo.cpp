// The unit library's calls: names of item types and units, equivalence, conversion, user units.
#include "core/rimo/rimo.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "libs/rimo/RimoTables.h"
#include "libs/rimo/UnitSystem.h"
#include "libs/rimo/UserUnits.h"

namespace {

// Texts for unknown keys are made once per key and kept, so the pointers handed out stay valid
// for the life of the process like those of the tables.
// `format` takes the key as its one %d; the format's address tells the texts apart.
const char* UnknownText(const char* format, int key) {
    static std::mutex mutex;
    static std::map<std::pair<const char*, int>, std::string> texts;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = texts.find({format, key});
    if (found == texts.end()) {
        char text[96];
        std::snprintf(text, sizeof text, format, key);
        found = texts.emplace(std::make_pair(format, key), text).first;
    }
    return found->second.c_str();
}

const char kUnknownItemType[] = "Unknown item type (key %d)";
const char kUnknownUnit[] = "Unknown unit (key %d)";
const char kUnknownItemTypeDe[] = "Unbekannter Elementtyp (Schlüssel %d)";
const char kUnknownUnitDe[] = "Unbekannte Einheit (Schlüssel %d)";

bool IsGerman(const char* language) {
    return language && language[0] == 'd' && language[1] == 'e' && language[2] == '\0';
}

}  // namespace

extern "C" {

int rimoGetItemTypeKey(int key, const char** text) {
    const rimo::ItemTypeRow* row = rimo::FindItemType(key);
    if (text) *text = row ? row->name : UnknownText(kUnknownItemType, key);
    return row != nullptr;
}

int rimoGetItemTypeName(int key, const char* language, const char** text) {
    if (!IsGerman(language)) return rimoGetItemTypeKey(key, text);
    const rimo::ItemTypeRow* row = rimo::FindItemType(key);
    const char* name = rimo::FindGermanItemTypeName(key);
    if (text) *text = name ? name : row ? row->name : UnknownText(kUnknownItemTypeDe, key);
    return row != nullptr;
}

int rimoGetUnitKey(int key, const char** text) {
    const rimo::UnitRow* row = rimo::FindUnit(key);
    if (text) *text = row ? row->name : UnknownText(kUnknownUnit, key);
    return row != nullptr;
}

int rimoGetUnitName(int key, const char* language, const char** text) {
    if (!IsGerman(language)) return rimoGetUnitKey(key, text);
    const rimo::UnitRow* row = rimo::FindUnit(key);
    const char* name = rimo::FindGermanUnitName(key);
    if (text) *text = name ? name : row ? row->name : UnknownText(kUnknownUnitDe, key);
    return row != nullptr;
}

int rimoUnitsEqv(int unitA, int unitB) {
    return rimo::AreConvertible(unitA, unitB);
}

int rimoConvertUnit(int from, double value, int to, double* result) {
    double converted = 0.0;
    if (!result || !rimo::Convert(from, value, to, &converted)) return 0;
    *result = converted;
    return 1;
}

int rimoGetItemUserUnit(int itemType, int* unit) {
    const rimo::ItemTypeRow* row = rimo::FindItemType(itemType);
    if (!row) {
        // Callers use the unit without testing the result; 0 is no unit key, so they show
        // "Unknown unit (key 0)" rather than whatever their variable held.
        if (unit) *unit = 0;
        return 0;
    }
    int chosen = row->defaultUnit;
    rimo::FindUserUnit(itemType, &chosen);
    if (unit) *unit = chosen;
    return 1;
}

}  // extern "C"
