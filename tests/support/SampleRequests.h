// The requests the selector tests ask of the sample files, in one place for the tests with and
// without windows.
#pragma once

#include "core/VqRqVilkItem.h"
#include "selector/VqFileSelectorDlg.h"

namespace vqtest {

/// A water level (type 100001), an optional current speed (100004 or 100022), a 2-D item on a
/// 20 m grid, and the period 2020-01-01 00:00 to 12:00.
inline void AddBoundaryRequests(CVqFileSelectorDlg& selector) {
    CVqRqVilkItem* level = selector.AddRequest();
    level->SetRimoType(100001, 0);
    level->SetSelectionDescr("Water level for the boundary");
    CVqRqVilkItem* speed = selector.AddRequest();
    CUIntArray types;
    types.Add(100004);
    types.Add(100022);
    speed->SetMultiRimoType(types);
    speed->SetItemRequestOptional(1);
    CVqRqVilkItem* grid = selector.AddRequest();
    grid->SetDimensions(2);
    grid->SetInterval(1, 20.0f);
    grid->SetInterval(2, 20.0f);
    selector.SetRequestPeriod(COleDateTime(2020, 1, 1, 0, 0, 0),
                              COleDateTime(2020, 1, 1, 12, 0, 0));
}

/// One request that accepts any number of items of any type.
inline void AddAnyNumberRequest(CVqFileSelectorDlg& selector) {
    selector.AddRequest()->SetAnyNoOfItem(1);
}

}  // namespace vqtest
