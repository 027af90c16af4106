// How a dynamic item is offered in a drop-down list of choices: its number, name, unit and
// value range ("2 Water level [m] (-2.1 … 2.3)"), so that items of the same name can be told
// apart and the user sees what each holds.
#pragma once

#include "core/pexa/pexa.h"
#include "platform/CString.h"

/// The entry of an item: "2 Water level [m] (-2.1 … 2.3)"; the unit is left out when it has no
/// name, the range when it is not known.
CString VqItemEntryText(unsigned number, const CString& name, const CString& unit, bool hasRange,
                        double minimum, double maximum);

/// The entry of dynamic item `number` of an open file, read from its description; the number
/// alone when the description cannot be read.
CString VqItemEntryText(VilkHeader* header, int number);
