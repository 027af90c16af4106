// The component's resources: the string tables of the language variants.
#include "resources/VqVilkSelectionResources.h"

#include <cstring>
#include <iterator>

#include "platform/ResourceModule.h"

namespace {
// The English strings, one entry per line of the included table; std::size below takes their count
// from this array, so the table carries no separate length.
const VqStringEntry kEnglish[] = {
#include "resources/strings/en.inc"
};
const VqStringEntry kGerman[] = {
#include "resources/strings/de.inc"
};
const VqDialogText kGermanDialogs[] = {
#include "resources/dialogs/de.inc"
};
}  // namespace

void VqVilkSelectionRegisterResources() {
    AfxRegisterResourceModule("VqVilkSelection", "en", kEnglish, std::size(kEnglish));
    AfxRegisterResourceModule("VqVilkSelection", "de", kGerman, std::size(kGerman));
}

void VqVilkSelectionUnregisterResources() {
    // Each module is found again by the same name and language pair it was registered under in
    // VqVilkSelectionRegisterResources.
    AfxUnregisterResourceModule(AfxFindResourceModule("VqVilkSelection", "en"));
    AfxUnregisterResourceModule(AfxFindResourceModule("VqVilkSelection", "de"));
}

const VqDialogText* VqVilkSelectionDialogTexts(const char* language, size_t* count) {
    // A null language and every language but "de" (for example "en") fall through to count 0 and a
    // null table.
    if (language && std::strcmp(language, "de") == 0) {
        *count = std::size(kGermanDialogs);
        return kGermanDialogs;
    }
    *count = 0;
    return nullptr;
}
