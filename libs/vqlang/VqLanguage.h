// The language library: chooses the user's language variant of a component's resources.
#pragma once

#include "platform/ResourceModule.h"

/// The resource module of `moduleName` in the user's language (from LC_ALL, LC_MESSAGES, LANG),
/// falling back to English. Null when the module has no variant at all.
HINSTANCE VqLangLoadResDll(const char* moduleName, int reserved = 0);
/// Releases a module returned by VqLangLoadResDll (the modules are static data: nothing to free).
void VqLangFreeResDll(HINSTANCE module);
