// Fuzz target of the whole validation road: the input is opened from memory as a Vilk file and
// judged by selectors whose requests hold every kind of constraint (item, period and global),
// with the messages collected into a buffer and turned into text.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ItemFacts.h"
#include "libs/pexa/VilkMemory.h"
#include "requests/RequestFile.h"

namespace {

// Two requests, since some constraints exclude each other (one item type or a list of them, an
// equidistant calendar axis or an axis kind).
const char* const kRequests[] = {
    R"({"items": [{"type": 100001, "unit": 1000, "min": 0, "max": 0.5, "dimensions": 2,
                   "interval": {"X": 20.0, "Y": 20.0}, "points": {"X": 30, "F": 2},
                   "min_points": {"Y": 3, "Z": 1}, "description": "level"},
                  {"types": [100004, 100022], "optional": 1, "dimensions": 4,
                   "geo": {"projection": "UTM-33", "longitude": 15, "latitude": 0,
                           "orientation": 0}},
                  {"any_number": 1}],
        "period": {"start": "2020-01-01 00:00:00", "end": "2020-01-01 12:00:00",
                   "eq_calendar": true, "steps": 13, "step": 3600, "units": [1400, 1403],
                   "equivalent_with": 1402},
        "global": {"float": true, "dimensions": 2, "same_size": true,
                   "same_size_equidistant": true, "dynamic_dimensions": 2, "data_type": 61,
                   "items": 2, "min_items": 1, "max_items": 9, "item_types": [100001, 100004],
                   "projection": {"name": "UTM-33", "mode": 1}, "projection_type": 100157,
                   "interval": {"X": 20.0}, "dynamic_interval": {"Y": 20.0},
                   "points": {"X": 30}, "dynamic_points": {"Y": 40}, "min_points": {"Z": 1}}})",
    R"({"items": [{"dimensions": 1, "min_points": {"X": 2}}],
        "period": {"start": "2000-01-01 00:00:00", "axis_type": 2, "min_steps": 1,
                   "unit": 1400, "equivalent_with_any": [1403, 1000]},
        "global": {"skip_static": true, "points": {"Y": 5}}, "tavlor_compliant": true})",
};

// The summary check that the dialogs run is protected; a host's subclass reaches it.
class Selector : public CVqFileSelectorDlg {
public:
    Selector() : CVqFileSelectorDlg(".vilk", "", "") {}
    int Summary(pexaFile* file, VilkHeader* header, CValidationMessageBuffer* buffer) {
        return IsVilkFileValid(file, header, buffer);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Selector* selectors[2] = {};
    for (int i = 0; i < 2; ++i) {
        if (!selectors[i]) {
            selectors[i] = new Selector;
            ApplyRequest(nlohmann::json::parse(kRequests[i]), *selectors[i]);
        }
    }
    const CVilkOpenFile opened = VilkOpenMemory(data, size);
    for (Selector* selector : selectors) {
        CValidationMessageBuffer buffer;
        CUIntArray selected;
        selected.Add(1);
        selector->IsVilkFileValid(opened.File(), opened.Header(), &buffer, &selected);
        selector->Summary(opened.File(), opened.Header(), &buffer);
        volatile std::size_t length = buffer.GetBufferAsText().GetLength();
        (void)length;
    }
    // What the dialogs' preview reads after the verdict: the first step of each dynamic item.
    if (opened.IsOpen()) {
        std::vector<double> values;
        for (int i = 1; i <= vilkGetNoOfItems(opened.Header()); ++i) {
            absItemS* item = vilkItemD(opened.Header(), i);
            const VqItemGrid grid = VqReadItemGrid(item);
            long long points = 1;
            for (int d = 1; d <= 4; ++d)
                if (grid.read && grid.counts[d] > 0) points *= grid.counts[d];
            if (points > static_cast<long long>(size)) continue;
            values.assign(static_cast<std::size_t>(points), 0.0);
            vilkReadItemStep(opened.Header(), opened.File(), item, 0, values.data(), points);
        }
    }
    return 0;
}
