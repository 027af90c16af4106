// Data-file library calls that fail on demand: the test programs that include this header are
// linked with --wrap for each call below, so that the checks meet the failures a damaged file
// would give. Include it in one source file per test program.
#pragma once

#include "core/pexa/pexa.h"

namespace vqtest {

/// Number of the call (counted from 1) that fails, 0 = none; and the calls made so far.
struct FailingCall {
    int failAt = 0;
    int calls = 0;
    bool Fails() { return ++calls == failAt; }
};

inline FailingCall g_itemInfo;
inline FailingCall g_eqD2;
inline FailingCall g_findStatic;
inline FailingCall g_staticRead;

/// Sets every call back to "never fails", with no calls counted.
inline void ResetFailingCalls() {
    for (FailingCall* call : {&g_itemInfo, &g_eqD2, &g_findStatic, &g_staticRead})
        *call = FailingCall();
}

}  // namespace vqtest

extern "C" {
int __real_vilkGetItemInfo(absItemS* item, int* itemType, const char** itemTypeText,
                           const char** name, int* unit, const char** unitText, int* dataType);
int __real_vilkGetItemAxisEqD2(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                               float* dx, int* ny, float* y0, float* dy);
int __real_vilkFindBlockStatic(VilkHeader* header, pexaFile* file);
staticItemS* __real_vilkStaticRead(pexaFile* file, int* status);

int __wrap_vilkGetItemInfo(absItemS* item, int* itemType, const char** itemTypeText,
                           const char** name, int* unit, const char** unitText, int* dataType) {
    if (vqtest::g_itemInfo.Fails()) return 1;
    return __real_vilkGetItemInfo(item, itemType, itemTypeText, name, unit, unitText, dataType);
}

int __wrap_vilkGetItemAxisEqD2(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                               float* dx, int* ny, float* y0, float* dy) {
    if (vqtest::g_eqD2.Fails()) return 1;
    return __real_vilkGetItemAxisEqD2(item, unit, unitText, nx, x0, dx, ny, y0, dy);
}

int __wrap_vilkFindBlockStatic(VilkHeader* header, pexaFile* file) {
    if (vqtest::g_findStatic.Fails()) return 1;
    return __real_vilkFindBlockStatic(header, file);
}

// A failing read reports what a damaged static block gives: no item and a nonzero status.
staticItemS* __wrap_vilkStaticRead(pexaFile* file, int* status) {
    if (vqtest::g_staticRead.Fails()) {
        if (status) *status = 3;
        return nullptr;
    }
    return __real_vilkStaticRead(file, status);
}
}
