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
