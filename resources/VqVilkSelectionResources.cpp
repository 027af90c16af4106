// The component's resources: the string tables of the language variants.
#include "resources/VqVilkSelectionResources.h"

#include <iterator>

#include "platform/ResourceModule.h"

namespace {
const VqStringEntry kEnglish[] = {
#include "resources/strings/en.inc"
};
const VqStringEntry kGerman[] = {
#include "resources/strings/de.inc"
};
}  // namespace

void VqVilkSelectionRegisterResources() {
    AfxRegisterResourceModule("VqVilkSelection", "en", kEnglish, std::size(kEnglish));
    AfxRegisterResourceModule("VqVilkSelection", "de", kGerman, std::size(kGerman));
}
