// Resource modules: lookup by name and language, their texts, and the current module that
// the scoped switch restores, also when an exception leaves its scope.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ResourceModule.h"

namespace {

const VqStringEntry kEnglish[] = {{10, "ten"}, {11, "eleven"}};
const VqStringEntry kGerman[] = {{10, "zehn"}};
const VqStringEntry kReplacement[] = {{10, "TEN"}};

// Registering under the same name and language is expected to give the same handle each time.
// Calling English() again therefore also puts kEnglish back after kReplacement has taken its
// place.
HINSTANCE English() {
    return AfxRegisterResourceModule("ResourceModuleTest", "en", kEnglish, std::size(kEnglish));
}
HINSTANCE German() {
    return AfxRegisterResourceModule("ResourceModuleTest", "de", kGerman, std::size(kGerman));
}

TEST(ResourceModule, LookupAndTexts) {
    HINSTANCE en = English();
    HINSTANCE de = German();
    ASSERT_NE(en, nullptr);
    ASSERT_NE(en, de);
    EXPECT_EQ(AfxFindResourceModule("ResourceModuleTest", "en"), en);
    EXPECT_EQ(AfxFindResourceModule("ResourceModuleTest", "fr"), nullptr);
    EXPECT_EQ(AfxFindResourceModule("NoSuchModule", "en"), nullptr);
    EXPECT_STREQ(AfxGetResourceModuleLanguage(de), "de");
    EXPECT_STREQ(AfxLoadResourceString(en, 11), "eleven");
    EXPECT_STREQ(AfxLoadResourceString(de, 10), "zehn");
    EXPECT_EQ(AfxLoadResourceString(de, 11), nullptr);
    EXPECT_EQ(AfxLoadResourceString(nullptr, 10), nullptr);
    // A module without a name is refused with nullptr rather than registered.
    EXPECT_EQ(AfxRegisterResourceModule(nullptr, "en", kEnglish, 1), nullptr);

    // Registering again replaces the table but keeps the handle.
    EXPECT_EQ(AfxRegisterResourceModule("ResourceModuleTest", "en", kReplacement, 1), en);
    EXPECT_STREQ(AfxLoadResourceString(en, 10), "TEN");
    // Re-registration swaps the table under the existing handle, so `en` now reads "ten" again
    // without being looked up anew.
    EXPECT_EQ(English(), en);
    EXPECT_STREQ(AfxLoadResourceString(en, 10), "ten");
}

TEST(ResourceSwitch, RestoresOnEveryWayOut) {
    HINSTANCE en = English();
    HINSTANCE de = German();
    // Starts from a known current module, so the end of each switch's scope can be checked against
    // `en`.
    AfxSetResourceHandle(en);
    {
        CVqResourceSwitch outer(de);
        EXPECT_EQ(AfxGetResourceHandle(), de);
        {
            // nullptr is accepted as a target. On leaving, the inner switch restores the module
            // active when it was made (`de`), not the one before the outer switch.
            CVqResourceSwitch inner(nullptr);
            EXPECT_EQ(AfxGetResourceHandle(), nullptr);
        }
        EXPECT_EQ(AfxGetResourceHandle(), de);
    }
    EXPECT_EQ(AfxGetResourceHandle(), en);

    // The switch lives inside the lambda, so its destructor runs during unwinding, before
    // EXPECT_THROW catches the exception.
    auto throwing = [&] {
        CVqResourceSwitch current(de);
        throw std::runtime_error("fails while switched");
    };
    EXPECT_THROW(throwing(), std::runtime_error);
    EXPECT_EQ(AfxGetResourceHandle(), en);

    // Clears the current module so later tests in the same process do not start with this test's
    // handle.
    AfxSetResourceHandle(nullptr);
}

}  // namespace
