// The language library: the language variant follows the locale variables with English as the
// fallback, and the grid font follows VQ_GRID_FONT.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "libs/vqlang/VqLanguage.h"
#include "platform/ResourceModule.h"
#include "resources/VqVilkSelectionResources.h"

namespace {
// Every variable a case can set; Environment saves and clears all four, so a case sees only the
// ones it sets itself.
const char* const kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "VQ_GRID_FONT"};

// Sets the variables of a case and restores the whole previous environment afterwards.
class Environment {
public:
    // Unsets each variable after saving it, so a variable a case leaves as nullptr reads as absent
    // and not as whatever the shell had.
    Environment() {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            if (value) m_saved[name] = value;
            unsetenv(name);
        }
    }
    // Variables that had no value before are unset again and the others get their saved values
    // back, so no case leaks into the next one or into later tests.
    ~Environment() {
        for (const char* name : kVariables) {
            auto it = m_saved.find(name);
            if (it == m_saved.end())
                unsetenv(name);
            else
                setenv(name, it->second.c_str(), 1);
        }
    }
    // A null value sets nothing, which leaves the variable unset by the constructor.
    void Set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
    }

private:
    // Holds only the variables that had a value; a name missing here means it was unset before.
    std::map<std::string, std::string> m_saved;
};

struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;  // language of the module chosen
};

TEST(VqLangLoadResDll, FollowsLocaleVariablesWithEnglishFallback) {
    VqVilkSelectionRegisterResources();
    // The cases walk the lookup order: LC_ALL, then LC_MESSAGES, then LANG, skipping empty ones.
    // For example, {"", "", "de_DE"} skips both empty variables and reads "de" from LANG.
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, "de", "de"},
        {nullptr, nullptr, "de_AT@euro", "de"},
        {nullptr, nullptr, "DE_de", "de"},
        {nullptr, nullptr, "en_GB.UTF-8", "en"},
        {nullptr, nullptr, "fr_FR.UTF-8", "en"},  // no French variant
        {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, "de_DE", "en_US", "de"},  // LC_MESSAGES before LANG
        {"en_US", "de_DE", "de_DE", "en"},  // LC_ALL before everything
        {"C", nullptr, "de_DE", "en"},      // "C" is a choice, not an absence
        {"", "", "de_DE", "de"},            // empty variables count as unset
        {"", "de_CH", nullptr, "de"},
    };
    for (const LocaleCase& c : cases) {
        // Built inside the loop, so the environment is restored at the end of each iteration.
        Environment environment;
        environment.Set("LC_ALL", c.lcAll);
        environment.Set("LC_MESSAGES", c.lcMessages);
        environment.Set("LANG", c.lang);
        HINSTANCE module = VqLangLoadResDll("VqVilkSelection", 1);
        ASSERT_NE(module, nullptr);
        EXPECT_STREQ(AfxGetResourceModuleLanguage(module), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
        // The loaded handle is the same module that AfxFindResourceModule gives for the expected
        // language.
        EXPECT_EQ(module, AfxFindResourceModule("VqVilkSelection", c.expected));
        VqLangFreeResDll(module);
    }
}

TEST(VqLangLoadResDll, UnknownModuleGivesNull) {
    Environment environment;
    environment.Set("LANG", "de_DE");
    // An unknown component gives null even when a German locale is set.
    EXPECT_EQ(VqLangLoadResDll("NoSuchComponent"), nullptr);
}

struct FontCase {
    const char* setting;
    const char* face;
    int pointSize;
};

TEST(VqLangGetUserFont, DefaultAndOverride) {
    // The face is split from the size at the last colon ("Odd:Name:11") and trimmed. A size of 0,
    // 201, -3 or a non-number falls back to 9 and keeps the face, and an empty face falls back to
    // "Sans".
    const FontCase cases[] = {
        {nullptr, "Sans", 9},
        {"", "Sans", 9},
        {"DejaVu Sans:10", "DejaVu Sans", 10},
        {"  Liberation Mono : 12 ", "Liberation Mono", 12},
        {"Monospace", "Monospace", 9},
        {"Serif:", "Serif", 9},
        {":14", "Sans", 14},
        {"Serif:big", "Serif", 9},
        {"Serif:0", "Serif", 9},
        {"Serif:201", "Serif", 9},
        {"Serif:-3", "Serif", 9},
        {"Odd:Name:11", "Odd:Name", 11},
    };
    for (const FontCase& c : cases) {
        Environment environment;
        environment.Set("VQ_GRID_FONT", c.setting);
        VqUserFont font = VqLangGetUserFont();
        EXPECT_EQ(font.faceName, c.face) << (c.setting ? c.setting : "(unset)");
        EXPECT_EQ(font.pointSize, c.pointSize) << (c.setting ? c.setting : "(unset)");
        EXPECT_EQ(font.weight, 400);
    }
}
}  // namespace
