// The language library: chooses the user's language variant of a component's resources.
#include "libs/vqlang/VqLanguage.h"

#include <cstdlib>
#include <string>

namespace {
// The language code of the first locale variable that is set: "de_DE.UTF-8" gives "de".
std::string UserLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            std::string v(value);
            size_t end = v.find_first_of("_.@");
            return v.substr(0, end);
        }
    }
    return "en";
}
}  // namespace

HINSTANCE VqLangLoadResDll(const char* moduleName, int reserved) {
    (void)reserved;
    HINSTANCE module = AfxFindResourceModule(moduleName, UserLanguage().c_str());
    return module ? module : AfxFindResourceModule(moduleName, "en");
}

void VqLangFreeResDll(HINSTANCE module) { (void)module; }
