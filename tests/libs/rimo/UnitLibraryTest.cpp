// The unit library through its C calls: names, equivalence, conversion and the user's units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/rimo/rimo.h"
#include "libs/rimo/RimoTables.h"
#include "tests/support/TestFolder.h"

namespace {

// A null text becomes "(null)", because building a std::string from a null pointer is undefined
// behaviour.
std::string UnitName(int key) {
    const char* text = nullptr;
    rimoGetUnitKey(key, &text);
    return text ? text : "(null)";
}

// Strictly rising keys also prove that no key appears twice; rimoGetUnitKey returning 0 for each
// type key shows the type and unit key ranges do not overlap.
TEST(UnitLibraryTables, HoldEnoughSortedUniqueKeysInSeparateRanges) {
    std::size_t types = 0, units = 0;
    const RimoTableEntry* typeTable = rimoItemTypeTable(&types);
    const RimoTableEntry* unitTable = rimoUnitTable(&units);
    EXPECT_GE(types, 40u);
    EXPECT_GE(units, 80u);
    for (std::size_t i = 1; i < types; ++i) EXPECT_LT(typeTable[i - 1].key, typeTable[i].key);
    for (std::size_t i = 1; i < units; ++i) EXPECT_LT(unitTable[i - 1].key, unitTable[i].key);
    for (std::size_t i = 0; i < types; ++i) {
        EXPECT_GE(typeTable[i].key, 100000);
        EXPECT_LE(typeTable[i].key, 199999);
        EXPECT_EQ(0, rimoGetUnitKey(typeTable[i].key, nullptr)) << typeTable[i].key;
        int unit = 0;
        EXPECT_EQ(1, rimoGetItemUserUnit(typeTable[i].key, &unit));
        // The default user unit of each item type must itself be a known unit.
        EXPECT_EQ(1, rimoGetUnitKey(unit, nullptr)) << "default unit of " << typeTable[i].name;
    }
}

// Every unit udunits2 can read converts into itself unchanged, and units of one quantity convert
// into one another: a unit expression that udunits2 rejects, or a unit filed under the wrong
// quantity, fails here.
TEST(UnitLibraryTables, UnitsOfOneQuantityAreEquivalent) {
    std::size_t count = 0;
    // Only the count is wanted here; the table pointer is dropped.
    rimoUnitTable(&count);
    std::vector<const rimo::UnitRow*> rows;
    // Keys 1000 to 2999 are scanned through FindUnit; matching the table count proves that every
    // unit key lies in that range.
    for (int key = 1000; key <= 2999; ++key)
        if (const rimo::UnitRow* row = rimo::FindUnit(key)) rows.push_back(row);
    ASSERT_EQ(count, rows.size()) << "every unit key lies in 1000-2999";
    for (const rimo::UnitRow* a : rows) {
        EXPECT_EQ(1, rimoUnitsEqv(a->key, a->key)) << a->name;
        double result = 0.0;
        // Converting 2.5 into the same unit must give 2.5 within 1e-12.
        EXPECT_EQ(1, rimoConvertUnit(a->key, 2.5, a->key, &result)) << a->name;
        EXPECT_NEAR(2.5, result, 1e-12) << a->name;
        for (const rimo::UnitRow* b : rows) {
            // Units with an empty expression are skipped, since they are equivalent only to
            // themselves (see 2604 below).
            if (a != b && std::string(a->quantity) == b->quantity && a->expression[0] &&
                b->expression[0]) {
                EXPECT_EQ(1, rimoUnitsEqv(a->key, b->key)) << a->name << " vs " << b->name;
            }
        }
    }
}

TEST(UnitLibraryTexts, KnownAndUnknownKeys) {
    EXPECT_EQ("sec", UnitName(RIMO_UNIT_SECOND));
    EXPECT_EQ("min", UnitName(RIMO_UNIT_MINUTE));
    EXPECT_EQ("hour", UnitName(RIMO_UNIT_HOUR));
    EXPECT_EQ("day", UnitName(RIMO_UNIT_DAY));
    const char* text = nullptr;
    EXPECT_EQ(1, rimoGetItemTypeKey(100001, &text));
    EXPECT_STREQ("Water Level", text);

    // An unknown key returns 0 and still gives a text naming that key.
    EXPECT_EQ(0, rimoGetUnitKey(9999, &text));
    EXPECT_STREQ("Unknown unit (key 9999)", text);
    EXPECT_EQ(0, rimoGetItemTypeKey(-5, &text));
    EXPECT_STREQ("Unknown item type (key -5)", text);
    // The text of an unknown key stays valid after other lookups.
    const char* first = nullptr;
    rimoGetUnitKey(123456, &first);
    rimoGetUnitKey(654321, &text);
    // The first text must survive a later lookup, so texts of unknown keys are not overwritten by
    // the next call.
    EXPECT_STREQ("Unknown unit (key 123456)", first);
}

// Every item type has a German name of its own, no two alike; units keep their symbols unless a
// German name is given; other languages, a null language and unknown keys fall back sensibly.
TEST(UnitLibraryTexts, GermanNames) {
    std::size_t types = 0;
    const RimoTableEntry* typeTable = rimoItemTypeTable(&types);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < types; ++i) {
        const char* german = nullptr;
        EXPECT_EQ(1, rimoGetItemTypeName(typeTable[i].key, "de", &german));
        ASSERT_NE(nullptr, german);
        // insert returns false in second for a name already seen, which flags two item types
        // sharing one German name.
        EXPECT_TRUE(seen.insert(german).second) << german << " twice";
        const std::string english = typeTable[i].name;
        // These two item types are exempt because their German name may equal the English one.
        if (english != "Chlorophyll-a" && english != "Infiltration") {
            EXPECT_STRNE(typeTable[i].name, german) << "no German name for " << english;
        }
    }
    const char* text = nullptr;
    EXPECT_EQ(1, rimoGetItemTypeName(100001, "de", &text));
    EXPECT_STREQ("Wasserstand", text);
    EXPECT_EQ(1, rimoGetItemTypeName(100001, "en", &text));
    EXPECT_STREQ("Water Level", text);
    EXPECT_EQ(1, rimoGetItemTypeName(100001, nullptr, &text));
    EXPECT_STREQ("Water Level", text);
    EXPECT_EQ(1, rimoGetUnitName(RIMO_UNIT_HOUR, "de", &text));
    EXPECT_STREQ("Std", text);
    // Unit 1000 has no German name, so its symbol "m" is returned.
    EXPECT_EQ(1, rimoGetUnitName(1000, "de", &text));
    EXPECT_STREQ("m", text);
    EXPECT_EQ(0, rimoGetUnitName(0, "de", &text));
    EXPECT_STREQ("Unbekannte Einheit (Schlüssel 0)", text);
    EXPECT_EQ(0, rimoGetItemTypeName(7, "de", &text));
    EXPECT_STREQ("Unbekannter Elementtyp (Schlüssel 7)", text);
    // An unhandled language falls back to the English text, also for unknown keys.
    EXPECT_EQ(0, rimoGetUnitName(0, "fr", &text));
    EXPECT_STREQ("Unknown unit (key 0)", text);
    // Every German unit name belongs to a known unit.
    for (int key = 1000; key <= 2999; ++key)
        if (rimo::FindGermanUnitName(key)) {
            EXPECT_NE(nullptr, rimo::FindUnit(key)) << key;
        }
}

struct Equivalence {
    int a, b;
    int expected;
};

TEST(UnitLibraryEquivalence, FollowsDimensions) {
    // 2604 is equivalent only to itself, and the unknown keys 9999 and 0 are not even equivalent
    // to themselves.
    const Equivalence cases[] = {
        {1400, 1403, 1}, {1403, 1400, 1}, {1000, 1004, 1},  // time, length
        {1000, 1400, 0}, {1200, 1201, 1}, {1600, 1602, 1},  // length/time, discharge, temperature
        {2604, 2604, 1},                                    // known by name only: itself
        {2604, 2605, 0}, {2604, 2400, 0},                   // ... and nothing else
        {1000, 9999, 0}, {9999, 9999, 0}, {0, 0, 0},        // unknown keys
        {2400, 2401, 1},                                    // dimensionless ratios
    };
    for (const Equivalence& c : cases)
        EXPECT_EQ(c.expected, rimoUnitsEqv(c.a, c.b)) << c.a << " vs " << c.b;
}

struct Conversion {
    int from;
    double value;
    int to;
    double expected;
};

TEST(UnitLibraryConversion, ConvertsBetweenEquivalentUnits) {
    // Pairs include a factor of 86400 in both directions and conversions with an offset, such as
    // 100.0 becoming 373.15, which a pure factor could not produce.
    const Conversion cases[] = {
        {1400, 86400.0, 1403, 1.0}, {1403, 1.0, 1400, 86400.0},  {1402, 1.5, 1401, 90.0},
        {1004, 1.0, 1000, 0.3048},  {1600, 100.0, 1602, 373.15}, {1600, 0.0, 1601, 32.0},
        {1201, 1000.0, 1200, 1.0},  {2604, 7.0, 2604, 7.0},
    };
    for (const Conversion& c : cases) {
        double result = -1.0;
        ASSERT_EQ(1, rimoConvertUnit(c.from, c.value, c.to, &result)) << c.from << "->" << c.to;
        // The tolerance scales with the size of the expected value: 373.15 allows about 3.7e-7.
        EXPECT_NEAR(c.expected, result, 1e-9 * (1.0 + std::abs(c.expected)));
    }
    double result = 0.0;
    // The comma expression performs the conversion and then yields result; the return value is not
    // checked here.
    EXPECT_NEAR(1.0 / 86400.0, (rimoConvertUnit(1400, 1.0, 1403, &result), result), 1e-15);

    double untouched = 42.0;
    EXPECT_EQ(0, rimoConvertUnit(1000, 1.0, 1400, &untouched));
    EXPECT_EQ(0, rimoConvertUnit(9999, 1.0, 9999, &untouched));
    EXPECT_EQ(0, rimoConvertUnit(1400, 1.0, 1403, nullptr));
    // None of the three failing calls, including the one with a null out pointer, wrote to
    // untouched.
    EXPECT_EQ(42.0, untouched);
}

class UnitLibraryUserUnits : public ::testing::Test {
protected:
    // XDG_CONFIG_HOME is saved and pointed at the test folder, and TearDown restores or unsets it,
    // so later tests see the original environment.
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "VqVilkSelection");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        if (old) old_ = old, hadOld_ = true;
        setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (hadOld_)
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    void Write(const std::string& text) {
        // Writes the user unit file that rimoGetItemUserUnit consults.
        vqtest::WriteBytes((dir_ / "VqVilkSelection" / "rimo-user-units").string(), text);
    }
    vqtest::TestFolder folder_;
    // Declared after folder_, so folder_ is already constructed when its name is taken.
    const std::filesystem::path dir_ = folder_.Dir();
    std::string old_;
    bool hadOld_ = false;
};

TEST_F(UnitLibraryUserUnits, DefaultWithoutSettings) {
    int unit = 0;
    EXPECT_EQ(1, rimoGetItemUserUnit(100001, &unit));
    EXPECT_EQ(1000, unit);
    unit = 1234;
    // An unknown item type returns 0 and also sets the out value to 0.
    EXPECT_EQ(0, rimoGetItemUserUnit(99, &unit));
    EXPECT_EQ(0, unit) << "an unknown item type gives no unit key";
    EXPECT_EQ(1, rimoGetItemUserUnit(100001, nullptr)) << "a null out is allowed";
}

TEST_F(UnitLibraryUserUnits, OverrideAndCorruptLines) {
    // Lines hold an item type key and a unit key; a whole-line or trailing '#' comment is allowed,
    // while a garbage line, a line with extra fields or an unknown unit is skipped and the default
    // stays.
    Write(
        "# my units\n100001 1004\ngarbage line\n100003 1201 extra\n100004 9999\n"
        "100009 1601 # Fahrenheit\n");
    int unit = 0;
    EXPECT_EQ(1, rimoGetItemUserUnit(100001, &unit));
    EXPECT_EQ(1004, unit);
    EXPECT_EQ(1, rimoGetItemUserUnit(100003, &unit));
    EXPECT_EQ(1200, unit) << "a line with extra fields is ignored";
    EXPECT_EQ(1, rimoGetItemUserUnit(100004, &unit));
    // 9999 is not a unit, so 100004 keeps its default 1100.
    EXPECT_EQ(1100, unit) << "an unknown unit is ignored";
    EXPECT_EQ(1, rimoGetItemUserUnit(100009, &unit));
    EXPECT_EQ(1601, unit);
}

}  // namespace
