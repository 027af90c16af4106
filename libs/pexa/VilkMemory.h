// Opening a Vilk file held in memory (used by the fuzzer and by tests of malformed bytes).
#pragma once

#include <stddef.h>

#include "core/pexa/pexa.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Like vilkFileRead, over a copy of `size` bytes at `data`.
int vilkFileReadMemory(const void* data, size_t size, VilkHeader** header, pexaFile** file);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include "core/pexa/VilkOpenFile.h"

/// Opens a copy of `size` bytes at `data` for the length of a scope.
inline CVilkOpenFile VilkOpenMemory(const void* data, size_t size) {
    VilkHeader* header = nullptr;
    pexaFile* file = nullptr;
    const int result = vilkFileReadMemory(data, size, &header, &file);
    return CVilkOpenFile(result, header, file);
}
#endif
