// Reading JSON descriptions of Vilk files and describing open files in JSON.
#include "tools/vilk/VilkJson.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <sstream>

#include "core/CountText.h"
#include "core/ItemGrid.h"
#include "core/pexa/TimeAxisType.h"
#include "core/pexa/VilkAxisKind.h"
#include "platform/CivilDate.h"

namespace vilk {
namespace {

using nlohmann::json;

// The exception behind every schema check in this file; only DescFromJson catches it, and it turns
// the message into its error text.
struct SchemaError {
    std::string message;
};

// Throws, so the first problem found ends the whole description parse, and only that one problem
// is reported.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw SchemaError{where + ": " + what};
}

// Builds the dotted path that error messages use. For example, At("items[0]", "name") gives
// "items[0].name", and a top-level key with an empty where, as in At("", "title"), gives just
// "title".
std::string At(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

// Refuses anything but an object and any key outside `allowed`. It does not require any key to be
// present; callers check required keys themselves. At the top level, where is empty, so a
// non-object is reported as "description: expected an object".
void Keys(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) Fail(where.empty() ? "description" : where, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) known = known || it.key() == key;
        if (!known) Fail(At(where, it.key()), "unknown key");
    }
}

// is_number_integer is false for a number such as 1.5, so fractions are refused rather than
// truncated.
int Int(const json& j, const std::string& where) {
    if (!j.is_number_integer()) Fail(where, "expected an integer");
    // Unsigned numbers above the signed range would wrap around when read as signed.
    if (j.is_number_unsigned() &&
        j.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<int>::max()))
        Fail(where, "integer out of range");
    // Signed values are range-checked as long long. For example, -3000000000 fits a long long but
    // is below the int minimum, so it is refused on the next line. An unsigned value such as
    // 3000000000 has already been refused above.
    const long long v = j.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Fail(where, "integer out of range");
    return static_cast<int>(v);
}

// Accepts integers and fractions alike and returns them as a double. The text "NaN" is refused
// here; only Value accepts it.
double Number(const json& j, const std::string& where) {
    if (!j.is_number()) Fail(where, "expected a number");
    return j.get<double>();
}

/// A data value: a number, or the text "NaN" for a missing value (JSON itself has no NaN).
/// Only item values may be missing; every other number of a description must be a number.
double Value(const json& j, const std::string& where) {
    // Only the exact text "NaN" counts as missing. Any other text, such as "nan" or "", falls
    // through to the error below.
    if (j.is_string() && j.get<std::string>() == "NaN") return std::nan("");
    if (!j.is_number()) Fail(where, "expected a number or \"NaN\"");
    return j.get<double>();
}

/// A number stored in single precision (axis origins, intervals, coordinates); one beyond the
/// float range would silently become infinite.
float Float(const json& j, const std::string& where) {
    // Number has already refused non-numbers. For example, 1e39 is above the float maximum and is
    // refused, while an in-range value is rounded to the nearest float by the cast.
    const double v = Number(j, where);
    if (std::fabs(v) > std::numeric_limits<float>::max())
        Fail(where, "out of the single-precision range");
    return static_cast<float>(v);
}

std::string Text(const json& j, const std::string& where) {
    if (!j.is_string()) Fail(where, "expected a text");
    return j.get<std::string>();
}

bool Bool(const json& j, const std::string& where) {
    if (!j.is_boolean()) Fail(where, "expected true or false");
    return j.get<bool>();
}

// Reads every element with its own indexed path, so an error names the exact element, for example
// "items[2].axis.counts[1]". The reader's result is cast to T, which lets Int, Float, Number and
// Value serve as readers.
template <typename T, typename Read>
std::vector<T> List(const json& j, const std::string& where, Read read) {
    if (!j.is_array()) Fail(where, "expected an array");
    std::vector<T> out;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i)
        out.push_back(static_cast<T>(read(j[i], where + "[" + std::to_string(i) + "]")));
    return out;
}

// Only "kind" is required. Each other key, when absent, leaves the AxisDesc member as
// default-constructed.
AxisDesc ReadAxis(const json& j, const std::string& where) {
    Keys(j, where, {"kind", "unit", "counts", "origins", "intervals", "coordinates"});
    AxisDesc axis;
    if (!j.contains("kind")) Fail(At(where, "kind"), "missing");
    axis.kind = Int(j["kind"], At(where, "kind"));
    // The kind is bounded by kVilkAxisNone and kVilkAxisCurvilinear3 before anything else is read.
    if (axis.kind < kVilkAxisNone || axis.kind > kVilkAxisCurvilinear3)
        Fail(At(where, "kind"), "must be 1 to 13");
    if (j.contains("unit")) axis.unit = Int(j["unit"], At(where, "unit"));
    if (j.contains("counts")) axis.counts = List<int>(j["counts"], At(where, "counts"), Int);
    if (j.contains("origins"))
        axis.origins = List<float>(j["origins"], At(where, "origins"), Float);
    if (j.contains("intervals"))
        axis.intervals = List<float>(j["intervals"], At(where, "intervals"), Float);
    // Coordinates are a list of lists, read one inner list per entry, each entry checked element
    // by element as a float. Their lengths are not compared with "counts" here.
    if (j.contains("coordinates")) {
        const std::string w = At(where, "coordinates");
        if (!j["coordinates"].is_array()) Fail(w, "expected an array of lists");
        for (std::size_t i = 0; i < j["coordinates"].size(); ++i)
            axis.coordinates.push_back(
                List<float>(j["coordinates"][i], w + "[" + std::to_string(i) + "]", Float));
    }
    return axis;
}

// Every key is optional; absent keys keep the ItemDesc defaults.
ItemDesc ReadItem(const json& j, const std::string& where) {
    Keys(j, where,
         {"name", "type", "unit", "data_type", "axis", "min", "max", "values", "unit_conversion"});
    ItemDesc item;
    if (j.contains("name")) item.name = Text(j["name"], At(where, "name"));
    if (j.contains("type")) item.type = Int(j["type"], At(where, "type"));
    if (j.contains("unit")) item.unit = Int(j["unit"], At(where, "unit"));
    if (j.contains("data_type")) item.dataType = Int(j["data_type"], At(where, "data_type"));
    if (j.contains("axis")) item.axis = ReadAxis(j["axis"], At(where, "axis"));
    // This is checked before either key is read, so the conflict is reported even when the values
    // themselves are malformed.
    if (j.contains("values") && (j.contains("min") || j.contains("max")))
        Fail(At(where, "values"), "give either values or min/max");
    // min and max are read with Number, so "NaN" is refused for a ramp bound.
    if (j.contains("min")) item.rampMin = Number(j["min"], At(where, "min"));
    if (j.contains("max")) item.rampMax = Number(j["max"], At(where, "max"));
    if (j.contains("values")) {
        item.values = List<double>(j["values"], At(where, "values"), Value);
        // An empty list would silently become the default ramp.
        if (item.values.empty())
            Fail(At(where, "values"),
                 "empty: give one value per point and time step, or min/max for a ramp");
    }
    if (j.contains("unit_conversion"))
        item.unitConversion = Bool(j["unit_conversion"], At(where, "unit_conversion"));
    return item;
}

/// True for a "YYYY-MM-DD" text naming a real day of the Gregorian calendar (no 2023-02-29).
/// Texts of another shape pass here; the writer refuses those with its own message.
bool ValidDate(const std::string& text) {
    // VqReadFixedForm fills year, month and day in that order. For example, "2024-02-29" passes
    // because 2024 is a leap year, while "2023-02-29" fails because VqDaysInMonth gives 28.
    int date[3];
    if (!VqReadFixedForm(text, '-', date)) return true;
    return date[1] >= 1 && date[1] <= 12 && date[2] >= 1 &&
           date[2] <= VqDaysInMonth(date[0], date[1]);
}

// Every error path here starts with "time". The kind is read first because the step and span
// checks below depend on it; an absent kind leaves the TimeDesc default.
TimeDesc ReadTime(const json& j) {
    const std::string where = "time";
    Keys(j, where,
         {"kind", "unit", "start_date", "start_time", "start", "step", "span", "steps", "positions",
          "index"});
    TimeDesc t;
    if (j.contains("kind")) t.kind = Int(j["kind"], "time.kind");
    if (j.contains("unit")) t.unit = Int(j["unit"], "time.unit");
    if (j.contains("start_date")) t.startDate = Text(j["start_date"], "time.start_date");
    if (j.contains("start_time")) t.startTime = Text(j["start_time"], "time.start_time");
    if (j.contains("start")) t.start = Number(j["start"], "time.start");
    // Both keys together are refused whatever the kind.
    if (j.contains("step") && j.contains("span")) Fail("time.span", "give either step or span");
    // The reader reports the step of an equidistant axis and the span of a non-equidistant
    // one; the other value would be stored but never seen, so it is refused.
    const bool neq = TimeAxisIsNonEquidistant(t.kind);
    if (neq && j.contains("step"))
        Fail("time.step", "a non-equidistant time axis (kind 2 or 4) has a span, not a step");
    if ((t.kind == TimeAxisEqRelative || t.kind == TimeAxisEqCalendar) && j.contains("span"))
        Fail("time.span", "an equidistant time axis (kind 1 or 3) has a step, not a span");
    if (j.contains("step")) t.step = Number(j["step"], "time.step");
    if (j.contains("span")) t.span = Number(j["span"], "time.span");
    if (j.contains("steps")) t.steps = Int(j["steps"], "time.steps");
    if (j.contains("positions"))
        t.positions = List<double>(j["positions"], "time.positions", Number);
    if (j.contains("index")) t.index = Int(j["index"], "time.index");
    // A start date and time belong to calendar axes only; the writer would drop them unseen.
    if (t.kind < TimeAxisEqCalendar)
        for (const char* key : {"start_date", "start_time"})
            if (j.contains(key))
                Fail(std::string("time.") + key, "only for calendar time axes (kind 3 or 4)");
    // Only calendar kinds have their start date checked against the calendar.
    if (t.kind >= TimeAxisEqCalendar && !ValidDate(t.startDate))
        Fail("time.start_date", "not a date of the calendar: \"" + t.startDate + "\"");
    // A non-equidistant axis given only positions gets its span from them. For example, positions
    // [0, 1.5, 4] give a span of 4 − 0 = 4. An explicit span is kept as given.
    if (neq && !j.contains("span") && !t.positions.empty())
        t.span = t.positions.back() - t.positions.front();
    return t;
}

// Items that give no values use the min/max ramp and are skipped. Otherwise the list must hold
// exactly ValueCount entries, for example "items[1].values: expected 24 values, got 20". The
// `dynamic` flag selects the count rule for dynamic or static items.
void CheckValueCounts(const FileDesc& desc, const std::vector<ItemDesc>& items, bool dynamic,
                      const char* list) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].values.empty()) continue;
        const std::uint64_t want = ValueCount(desc, items[i], dynamic);
        if (items[i].values.size() != want)
            Fail(std::string(list) + "[" + std::to_string(i) + "].values",
                 "expected " + std::to_string(want) + " values, got " +
                     std::to_string(items[i].values.size()));
    }
}

// The inverse of Value: a NaN is written as the text "NaN", so the result can be read back.
json Nullable(double v) {
    return std::isnan(v) ? json("NaN") : json(v);
}

// The reader may return null texts; they become empty strings so that the JSON always holds a
// string.
std::string TextOr(const char* text) {
    return text ? text : "";
}

// When the basic item information cannot be read, the result holds only an "error" key, which
// DescriptionText prints in place of the item. "unit_conversion" is present only if its call
// succeeds. "min" and "max" are null when statistics cannot be read, and the text "NaN" when the
// reader returns NaN.
json DescribeItem(absItemS* item) {
    json j;
    int type = 0, unit = 0, dataType = 0;
    const char *typeText = nullptr, *name = nullptr, *unitText = nullptr;
    if (vilkGetItemInfo(item, &type, &typeText, &name, &unit, &unitText, &dataType) != 0)
        return json{{"error", "item information cannot be read"}};
    j["name"] = TextOr(name);
    j["type"] = type;
    j["type_text"] = TextOr(typeText);
    j["unit"] = unit;
    j["unit_text"] = TextOr(unitText);
    j["data_type"] = dataType;
    int conversion = 0;
    if (vilkGetItemUnitConversion(item, &conversion, nullptr) == 0)
        j["unit_conversion"] = conversion != 0;
    double low = 0, high = 0;
    if (vilkGetItemStatsGlobal(item, &low, &high, nullptr) == 0) {
        j["min"] = Nullable(low);
        j["max"] = Nullable(high);
    } else {
        j["min"] = nullptr;
        j["max"] = nullptr;
    }
    json axis;
    const int kind = vilkGetItemAxisType(item);
    axis["kind"] = kind;
    axis["dimensions"] = vilkGetItemDim(item);
    // The grid's counts, origins, intervals and coordinates are read here from index 1 to `axes`,
    // one entry per dimension; index 0 is not used.
    const VqItemGrid grid = VqReadItemGrid(item);
    if (grid.read) {
        const int dims = grid.axes;
        axis["unit"] = grid.unit;
        axis["unit_text"] = TextOr(grid.unitText);
        // This copies counts[1] through counts[dims].
        axis["counts"] = std::vector<int>(grid.counts + 1, grid.counts + 1 + dims);
        if (VilkIsEquidistant(kind)) {
            axis["origins"] = std::vector<float>(grid.origins + 1, grid.origins + 1 + dims);
            axis["intervals"] = std::vector<float>(grid.intervals + 1, grid.intervals + 1 + dims);
        } else {
            // A curvilinear axis stores one coordinate per grid point in each dimension. Other
            // non-equidistant axes store counts[i] values for dimension i. A null coordinate array
            // gives an empty list.
            const bool perPoint = VilkAxisKindInfoOf(kind).grid == VilkGrid::kCurvilinear;
            const std::size_t points = static_cast<std::size_t>(grid.GetPoints());
            json coordinates = json::array();
            for (int i = 1; i <= dims; ++i) {
                const float* c = grid.coordinates[i];
                const std::size_t count =
                    perPoint ? points : static_cast<std::size_t>(grid.counts[i]);
                coordinates.push_back(c ? std::vector<float>(c, c + count) : std::vector<float>());
            }
            axis["coordinates"] = coordinates;
        }
    }
    j["axis"] = axis;
    return j;
}

}  // namespace

// Works in this order: keys and types, then CheckDesc on the whole description, then value counts.
// *desc is assigned only after every check passes, so it is left untouched on failure. `error` may
// be null. Only SchemaError is caught; any other exception passes through to the caller.
bool DescFromJson(const json& j, FileDesc* desc, std::string* error) {
    try {
        Keys(j, "",
             {"title", "file_type", "data_type", "projection", "time", "items", "static_items"});
        FileDesc out;
        if (j.contains("title")) out.title = Text(j["title"], "title");
        if (j.contains("file_type")) out.fileType = Int(j["file_type"], "file_type");
        if (j.contains("data_type")) out.dataType = Int(j["data_type"], "data_type");
        if (j.contains("projection")) {
            const json& p = j["projection"];
            Keys(p, "projection", {"wkt", "longitude", "latitude", "orientation"});
            out.projection.present = true;
            if (p.contains("wkt")) out.projection.wkt = Text(p["wkt"], "projection.wkt");
            if (p.contains("longitude"))
                out.projection.longitude = Number(p["longitude"], "projection.longitude");
            if (p.contains("latitude"))
                out.projection.latitude = Number(p["latitude"], "projection.latitude");
            if (p.contains("orientation"))
                out.projection.orientation = Number(p["orientation"], "projection.orientation");
        }
        if (j.contains("time")) out.time = ReadTime(j["time"]);
        for (const char* list : {"items", "static_items"}) {
            if (!j.contains(list)) continue;
            if (!j[list].is_array()) Fail(list, "expected an array");
            // "items" fills the dynamic list and "static_items" the static one.
            auto& target = std::string(list) == "items" ? out.items : out.staticItems;
            for (std::size_t i = 0; i < j[list].size(); ++i)
                target.push_back(
                    ReadItem(j[list][i], std::string(list) + "[" + std::to_string(i) + "]"));
        }
        std::string reason;
        // CheckDesc's reason is wrapped as "description: reason". The catch below strips that
        // prefix again when the reason names its own key.
        if (!CheckDesc(out, &reason)) Fail("description", reason);
        // These checks run after CheckDesc, so ValueCount works on a description whose axes and
        // time have already been accepted.
        CheckValueCounts(out, out.items, true, "items");
        CheckValueCounts(out, out.staticItems, false, "static_items");
        *desc = std::move(out);
        return true;
    } catch (const SchemaError& e) {
        // For example, "description: items[0].axis: …" becomes "items[0].axis: …", while
        // "description: expected an object" has no second colon and is kept whole.
        if (error) {
            // CheckDesc names the key itself; drop the generic prefix then.
            const std::string prefix = "description: ";
            *error = e.message.compare(0, prefix.size(), prefix) == 0 &&
                             e.message.find(':', prefix.size()) != std::string::npos
                         ? e.message.substr(prefix.size())
                         : e.message;
        }
        return false;
    }
}

// The "projection" key appears only when the projection call returns 0. The reader's step value is
// stored as "span" for non-equidistant axes and as "step" otherwise. `file` may be null, and then
// the static list stays empty.
json DescribeFile(VilkHeader* header, pexaFile* file) {
    json j;
    j["title"] = TextOr(vilkGetFileTitle(header));
    j["file_type"] = vilkGetFileType(header);
    j["data_type"] = vilkGetDataType(header);
    const char* wkt = nullptr;
    double lon = 0, lat = 0, orientation = 0;
    if (vilkGetGeoInfoUTMProj(header, &wkt, &lon, &lat, &orientation) == 0)
        j["projection"] = {{"wkt", TextOr(wkt)},
                           {"longitude", lon},
                           {"latitude", lat},
                           {"orientation", orientation}};
    json time;
    const int kind = vilkGetTimeAxisType(header);
    time["kind"] = kind;
    int unit = 0, steps = 0, index = 0;
    const char *unitText = nullptr, *date = nullptr, *clock = nullptr;
    double start = 0, step = 0;
    // This starts as nonzero, so a kind that matches no case leaves the time object with only
    // "kind".
    int result = 1;
    switch (kind) {
        case TimeAxisEqRelative:
            result = vilkGetEqTimeAxis(header, &unit, &unitText, &start, &step, &steps, &index);
            break;
        case TimeAxisNeqRelative:
            result = vilkGetNeqTimeAxis(header, &unit, &unitText, &start, &step, &steps, &index);
            break;
        case TimeAxisEqCalendar:
            result = vilkGetEqCalendarAxis(header, &date, &clock, &unit, &unitText, &start, &step,
                                           &steps, &index);
            break;
        case TimeAxisNeqCalendar:
            result = vilkGetNeqCalendarAxis(header, &date, &clock, &unit, &unitText, &start, &step,
                                            &steps, &index);
            break;
        default:
            break;
    }
    if (result == 0) {
        time["unit"] = unit;
        time["unit_text"] = TextOr(unitText);
        if (TimeAxisIsCalendar(kind)) {
            time["start_date"] = TextOr(date);
            time["start_time"] = TextOr(clock);
        }
        time["start"] = start;
        time[TimeAxisIsNonEquidistant(kind) ? "span" : "step"] = step;
        time["steps"] = steps;
        time["index"] = index;
    }
    j["time"] = time;
    json items = json::array();
    const int count = vilkGetNoOfItems(header);
    // Items are numbered from 1 to count.
    for (int i = 1; i <= count; ++i) items.push_back(DescribeItem(vilkItemD(header, i)));
    j["items"] = items;
    json statics = json::array();
    // Static items are read one set at a time until the reader returns null. A nonzero status then
    // means the block could not be read to its end. The status is stored, and the items read so
    // far are kept, which lets Info name the first item that failed. Each set is destroyed only
    // after DescribeItem has copied its texts into the JSON.
    if (file && vilkFindBlockStatic(header, file) == 0) {
        for (;;) {
            int status = 0;
            staticItemS* set = vilkStaticRead(file, &status);
            if (!set) {
                if (status != 0) j["static_items_error"] = status;
                break;
            }
            statics.push_back(DescribeItem(vilkItemS(set)));
            vilkStaticDestroy(&set);
        }
    }
    j["static_items"] = statics;
    return j;
}

// Expects the shape DescribeFile produces. Keys it reads with get or dump are ones DescribeFile
// always sets together.
std::string DescriptionText(const json& d) {
    std::ostringstream out;
    out << "Title:      " << d.value("title", "") << "\n";
    out << "File type:  " << d.value("file_type", 0) << "\n";
    out << "Data type:  " << d.value("data_type", 0) << "\n";
    if (d.contains("projection")) {
        const json& p = d["projection"];
        out << "Projection: " << p["wkt"].get<std::string>() << " (longitude "
            << p["longitude"].dump() << ", latitude " << p["latitude"].dump() << ", orientation "
            << p["orientation"].dump() << ")\n";
    } else {
        out << "Projection: none\n";
    }
    const json& t = d["time"];
    // Indexed by the time-axis kind, and only after TimeAxisIsKnown accepts it.
    static const char* const kKinds[] = {"undefined", "equidistant relative",
                                         "non-equidistant relative", "equidistant calendar",
                                         "non-equidistant calendar"};
    const int kind = t.value("kind", 0);
    out << "Time axis:  " << (TimeAxisIsKnown(kind) ? kKinds[kind] : "unknown");
    // "steps" is present only when the reader's time-axis call succeeded. In that case unit,
    // unit_text, start and index are present too, and so are start_date and start_time for
    // calendar kinds.
    if (t.contains("steps")) {
        const long long steps = t["steps"].get<long long>();
        out << ", " << VqCountText(steps).str() << (steps == 1 ? " step" : " steps");
        if (t.contains("step")) out << " of " << t["step"].dump();
        if (t.contains("span")) out << " spanning " << t["span"].dump();
        out << " " << t["unit_text"].get<std::string>();
        // Calendar axes show their date and clock time; relative axes show their numeric start.
        if (t.contains("start_date"))
            out << " from " << t["start_date"].get<std::string>() << " "
                << t["start_time"].get<std::string>();
        else
            out << " from " << t["start"].dump();
        // The rest of what the reader reports of the axis, on a line of its own.
        out << "\n            unit key " << t["unit"].dump() << ", start " << t["start"].dump()
            << ", index of the first step " << t["index"].dump();
    }
    out << "\n";
    for (const char* list : {"items", "static_items"}) {
        const json& items = d[list];
        out << (std::string(list) == "items" ? "Dynamic items: " : "Static items:  ")
            << items.size() << "\n";
        int n = 1;
        for (const json& item : items) {
            // Items that DescribeItem could not read show only their error and keep their number
            // in the list.
            if (item.contains("error")) {
                out << "  " << n++ << ". " << item["error"].get<std::string>() << "\n";
                continue;
            }
            out << "  " << n++ << ". " << item["name"].get<std::string>() << ": "
                << item["type_text"].get<std::string>() << " ["
                << item["unit_text"].get<std::string>() << "], data type "
                << item["data_type"].dump();
            // Statistics are null together. When min is null, max is not printed.
            if (item["min"].is_null())
                out << ", no statistics";
            else
                out << ", min " << item["min"].dump() << ", max " << item["max"].dump();
            out << "\n     type key " << item["type"].dump() << ", unit key " << item["unit"].dump()
                << ", unit conversion " << (item.value("unit_conversion", false) ? "on" : "off");
            const json& axis = item["axis"];
            const int dimensions = axis["dimensions"].get<int>();
            out << "\n     axis kind " << axis["kind"].dump() << ", " << dimensions
                << (dimensions == 1 ? " dimension" : " dimensions");
            if (axis.contains("counts")) out << ", counts " << axis["counts"].dump();
            if (axis.contains("intervals")) out << ", intervals " << axis["intervals"].dump();
            if (axis.contains("origins")) out << ", origins " << axis["origins"].dump();
            if (axis.contains("unit"))
                out << ", axis unit " << axis["unit"].dump() << " [" << axis.value("unit_text", "")
                    << "]";
            out << "\n";
            // Coordinates of non-equidistant and curvilinear axes, one line per dimension;
            // long lists show their first values and their length (--json has them all).
            if (axis.contains("coordinates")) {
                // The first four dimensions are lettered. Any further dimension shows '?'.
                static const char kLetters[] = "xyzf";
                std::size_t dim = 0;
                for (const json& values : axis["coordinates"]) {
                    out << "     " << (dim < 4 ? kLetters[dim] : '?') << ":";
                    ++dim;
                    // A list of up to 12 values is shown whole. For 13 values, the first 10 are
                    // shown followed by "... (13 values)".
                    const std::size_t shown = values.size() > 12 ? 10 : values.size();
                    for (std::size_t i = 0; i < shown; ++i) out << " " << values[i].dump();
                    if (shown < values.size())
                        out << " ... (" << VqCountText(static_cast<long long>(values.size())).str()
                            << " values)";
                    out << "\n";
                }
            }
        }
    }
    // The status stored by DescribeFile is turned into text by vilkStrError.
    if (d.contains("static_items_error"))
        out << "Reading the static items failed: "
            << vilkStrError(d["static_items_error"].get<int>()) << "\n";
    return out.str();
}

}  // namespace vilk
