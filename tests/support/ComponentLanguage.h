// Switching the component's language for the time of a test.
#pragma once

#include <gtest/gtest.h>

#include "core/ComponentResources.h"

namespace vqtest {

/// Makes a resource module, or a language variant of the component's ("de", "en"), the
/// component's resource module while the object lives.
class ComponentLanguage {
public:
    explicit ComponentLanguage(HINSTANCE module) : m_before(VqGetComponentResourceHandle()) {
        EXPECT_NE(module, nullptr);
        if (module) VqSetComponentResourceHandle(module);
    }
    explicit ComponentLanguage(const char* language)
        : ComponentLanguage(AfxFindResourceModule("VqVilkSelection", language)) {}
    ~ComponentLanguage() { VqSetComponentResourceHandle(m_before); }
    ComponentLanguage(const ComponentLanguage&) = delete;
    ComponentLanguage& operator=(const ComponentLanguage&) = delete;

private:
    HINSTANCE m_before;
};

}  // namespace vqtest
