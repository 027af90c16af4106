// Counts as people read them: grouped with the thousands separator of the user's locale. Only
// for texts shown to people; what hosts and tools parse keeps plain digits.
#pragma once

#include "platform/CString.h"

/// `count` as the user writes numbers: with the thousands separator of the user's LC_NUMERIC as
/// the environment sets it (also where the program keeps C for its own numbers), or of the
/// locale named `locale`; without one in the C locale or a locale the system lacks.
CString VqCountText(long long count, const char* locale = "");
