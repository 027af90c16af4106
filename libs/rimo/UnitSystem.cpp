// The udunits2 unit system behind the unit library: loaded once on first use, freed at exit.
// Every unit key maps to a udunits2 expression; two units are equivalent when udunits2 can
// convert between them, which means they have the same dimension. Dimensionless units (ratio,
// percent, ppm, PSU, and angles, which udunits2 treats as ratios) are therefore all equivalent.
#include "libs/rimo/UnitSystem.h"

#include <udunits2.h>

#include <map>
#include <mutex>
#include <utility>

#include "libs/rimo/RimoTables.h"

namespace rimo {
namespace {

const char kInstalledDatabase[] = "/usr/share/xml/udunits/udunits2.xml";

class System {
public:
    ~System() {
        for (auto& entry : converters_) cv_free(entry.second);
        for (auto& entry : units_) ut_free(entry.second);
        if (system_) ut_free_system(system_);
    }

    // The converter between two keys, or null when there is none. Converters are kept, so that
    // validating many files does not parse unit expressions again and again.
    cv_converter* Converter(int from, int to) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto key = std::make_pair(from, to);
        auto found = converters_.find(key);
        if (found != converters_.end()) return found->second;
        cv_converter* converter = nullptr;
        ut_unit* a = Unit(from);
        ut_unit* b = Unit(to);
        if (a && b && ut_are_convertible(a, b)) converter = ut_get_converter(a, b);
        converters_.emplace(key, converter);
        return converter;
    }

private:
    ut_unit* Unit(int key) {
        auto found = units_.find(key);
        if (found != units_.end()) return found->second;
        ut_unit* unit = nullptr;
        const UnitRow* row = FindUnit(key);
        if (row && row->expression[0] != '\0' && Load())
            unit = ut_parse(system_, row->expression, UT_ASCII);
        units_.emplace(key, unit);
        return unit;
    }

    bool Load() {
        if (!loaded_) {
            loaded_ = true;
            ut_set_error_message_handler(ut_ignore);
            // The database named by UDUNITS2_XML_PATH or built into the library, else the one
            // the Debian package installs.
            system_ = ut_read_xml(nullptr);
            if (!system_) system_ = ut_read_xml(kInstalledDatabase);
        }
        return system_ != nullptr;
    }

    std::mutex mutex_;
    bool loaded_ = false;
    ut_system* system_ = nullptr;
    std::map<int, ut_unit*> units_;
    std::map<std::pair<int, int>, cv_converter*> converters_;
};

System& TheSystem() {
    static System system;
    return system;
}

// A unit known by name only converts into itself and nothing else. Every other pair, a unit
// with itself included, goes through udunits2, so an expression udunits2 cannot read makes its
// unit convertible into nothing rather than silently into itself.
bool NameOnly(const UnitRow& row) {
    return row.expression[0] == '\0';
}

}  // namespace

bool AreConvertible(int from, int to) {
    const UnitRow* a = FindUnit(from);
    const UnitRow* b = FindUnit(to);
    if (!a || !b) return false;
    if (NameOnly(*a) || NameOnly(*b)) return from == to;
    return TheSystem().Converter(from, to) != nullptr;
}

bool Convert(int from, double value, int to, double* result) {
    const UnitRow* a = FindUnit(from);
    const UnitRow* b = FindUnit(to);
    if (!a || !b) return false;
    if (NameOnly(*a) || NameOnly(*b)) {
        if (from != to) return false;
        *result = value;
        return true;
    }
    cv_converter* converter = TheSystem().Converter(from, to);
    if (!converter) return false;
    *result = cv_convert_double(converter, value);
    return true;
}

}  // namespace rimo
