// Applying a request file to a selector: only the calls the selector's installed header offers.
#include "requests/RequestFile.h"

#include <functional>
#include <initializer_list>
#include <limits>
#include <set>

#include "core/pexa/TimeAxisType.h"
#include "tools/common/TextFile.h"
#include "tools/common/ToolOutput.h"

namespace {

using nlohmann::json;

// Exactly "YYYY-MM-DD HH:MM:SS": digits, with the separators at their places.
bool HasDateForm(const std::string& text) {
    // Each 'd' in the form stands for one digit place; the size check compares against the form's
    // 19 characters, so any longer or shorter text fails before the loop.
    static const char kForm[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof kForm - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' place needs a character from '0' to '9', and any other place must hold exactly the
        // form's separator, so "12:4-…" fails at its third character.
        if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
    }
    return true;
}

// The JSON value at one key, with its full name for messages ("items[1].interval.X").
class Node {
public:
    // Holds a reference, not a copy: the JSON tree must outlive every Node, including those that
    // Child and Element hand out.
    Node(const json& value, std::string name) : m_value(value), m_name(std::move(name)) {}

    const json& value() const { return m_value; }
    const std::string& name() const { return m_name; }

    // Every refusal goes through here, so each message starts with the full key name, e.g.
    // "items[1].interval.X: unknown key".
    [[noreturn]] void Fail(const std::string& what) const {
        throw RequestError(m_name + ": " + what);
    }

    // Checks that an object holds only the allowed keys.
    void ExpectObject(std::initializer_list<const char*> allowed) const {
        // All keys are checked before the caller applies any of them, so an unknown key fails
        // before any setter runs for this object.
        if (!m_value.is_object()) Fail("expected an object");
        for (auto it = m_value.begin(); it != m_value.end(); ++it) {
            bool known = false;
            for (const char* key : allowed) known = known || it.key() == key;
            if (!known) Child(it.key()).Fail("unknown key");
        }
    }

    bool Has(const char* key) const { return m_value.contains(key); }
    // at() throws on a missing key, so callers test Has first; at the root, whose name is empty,
    // the child is named by its key alone ("items", not ".items").
    Node Child(const std::string& key) const {
        return Node(m_value.at(key), m_name.empty() ? key : m_name + "." + key);
    }
    Node Element(std::size_t i) const {
        return Node(m_value.at(i), m_name + "[" + std::to_string(i) + "]");
    }

    // The value is range-checked against int although a long is returned, so 3000000000 fails here
    // instead of being narrowed later.
    long Int() const {
        if (!m_value.is_number_integer()) Fail("expected an integer");
        const long long v = m_value.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            Fail("integer out of range");
        return static_cast<long>(v);
    }
    // A count of points, items or time steps: an integer, not negative.
    int Count() const {
        const long v = Int();
        if (v < 0) Fail("expected a count (an integer of 0 or more)");
        return static_cast<int>(v);
    }
    // A number of spatial dimensions: 0 to 4.
    int Dimensions() const {
        const long v = Int();
        if (v < 0 || v > 4) Fail("expected a number of dimensions from 0 to 4");
        return static_cast<int>(v);
    }
    // Unlike Int, accepts the whole unsigned 32-bit range, so 4000000000 passes here but would
    // fail in Int.
    unsigned Unsigned() const {
        if (!m_value.is_number_integer()) Fail("expected an integer");
        const long long v = m_value.get<long long>();
        if (v < 0 || v > 0xFFFFFFFFLL) Fail("expected an item number from 0 to 4294967295");
        return static_cast<unsigned>(v);
    }
    // Any JSON number passes, integers included, so 2 reads as 2.0.
    double Double() const {
        if (!m_value.is_number()) Fail("expected a number");
        return m_value.get<double>();
    }
    bool Bool() const {
        if (!m_value.is_boolean()) Fail("expected true or false");
        return m_value.get<bool>();
    }
    std::string String() const {
        if (!m_value.is_string()) Fail("expected a text");
        return m_value.get<std::string>();
    }
    // Each element is checked through Element(i).Int(), so a bad entry fails under its index, e.g.
    // "global.item_types[2]: expected an integer".
    CUIntArray Keys() const {
        if (!m_value.is_array()) Fail("expected an array of keys");
        CUIntArray keys;
        for (std::size_t i = 0; i < m_value.size(); ++i)
            keys.Add(static_cast<UINT>(Element(i).Int()));
        return keys;
    }
    // The text must have the exact form and must also be accepted by ParseDateTime; it fails if
    // either check fails.
    COleDateTime Date() const {
        const std::string text = String();
        COleDateTime date;
        if (!HasDateForm(text) || !date.ParseDateTime(text.c_str()))
            Fail("expected a date \"YYYY-MM-DD HH:MM:SS\"");
        return date;
    }
    // Calls `set(axis, value)` for each axis letter of an object {"X": v, ...}.
    // Counts are integers of 0 or more, other values any number.
    template <typename Set>
    void ForEachAxis(bool integer, Set set) const {
        // Axes are numbered 1 to 4 for X, Y, Z, F, so {"Y": 3} calls set(2, 3.0); integer
        // constraints pass through Count and reach the setter as a double that the callers cast
        // back to int.
        if (!m_value.is_object()) Fail("expected an object of axis letters");
        static const char* const kLetters[] = {"X", "Y", "Z", "F"};
        for (auto it = m_value.begin(); it != m_value.end(); ++it) {
            int axis = 0;
            for (int i = 0; i < 4; ++i)
                if (it.key() == kLetters[i]) axis = i + 1;
            Node value = Child(it.key());
            if (axis == 0) value.Fail("unknown axis, expected X, Y, Z or F");
            if (integer)
                set(axis, static_cast<double>(value.Count()));
            else
                set(axis, value.Double());
        }
    }

private:
    // A reference into the caller's tree.
    const json& m_value;
    std::string m_name;
};

// Keys are applied in this fixed order, not in the order of the file; a bad value throws after the
// setters for the earlier keys have already run on `item`.
void ApplyItem(const Node& node, CVqRqVilkItem& item, std::vector<std::string>* warnings) {
    node.ExpectObject({"type", "unit", "types", "min", "max", "dimensions", "interval", "points",
                       "min_points", "geo", "description", "any_number", "optional"});
    // "unit" only qualifies "type": it defaults to 0 when absent and is refused when it comes
    // without "type".
    if (node.Has("type")) {
        const long unit = node.Has("unit") ? node.Child("unit").Int() : 0;
        item.SetRimoType(node.Child("type").Int(), unit);
    } else if (node.Has("unit")) {
        node.Child("unit").Fail("needs \"type\"");
    }
    if (node.Has("types")) item.SetMultiRimoType(node.Child("types").Keys());
    if (node.Has("min")) item.SetMinimum(node.Child("min").Double());
    if (node.Has("max")) item.SetMaximum(node.Child("max").Double());
    if (node.Has("dimensions")) item.SetDimensions(node.Child("dimensions").Dimensions());
    // The per-axis constraints of an item are tested only together with its dimension count.
    if (!node.Has("dimensions"))
        for (const char* key : {"interval", "points", "min_points"})
            if (node.Has(key))
                warnings->push_back(node.Child(key).name() +
                                    ": never tested without \"dimensions\" in the same item "
                                    "request");
    // Interval values are narrowed from double to float for the setter.
    if (node.Has("interval"))
        node.Child("interval").ForEachAxis(false, [&](int axis, double v) {
            item.SetInterval(axis, static_cast<float>(v));
        });
    if (node.Has("points"))
        node.Child("points").ForEachAxis(
            true, [&](int axis, double v) { item.SetNoPoints(axis, static_cast<int>(v)); });
    if (node.Has("min_points"))
        node.Child("min_points").ForEachAxis(true, [&](int axis, double v) {
            item.SetMinNoPoints(axis, static_cast<int>(v));
        });
    // All four geo keys are required, and a missing one fails under the geo name, e.g.
    // "items[0].geo: missing \"latitude\"".
    if (node.Has("geo")) {
        Node geo = node.Child("geo");
        geo.ExpectObject({"projection", "longitude", "latitude", "orientation"});
        for (const char* key : {"projection", "longitude", "latitude", "orientation"})
            if (!geo.Has(key)) geo.Fail(std::string("missing \"") + key + "\"");
        item.SetGeoInfo(CString(geo.Child("projection").String().c_str()),
                        geo.Child("longitude").Double(), geo.Child("latitude").Double(),
                        geo.Child("orientation").Double());
    }
    if (node.Has("description"))
        item.SetSelectionDescr(CString(node.Child("description").String().c_str()));
    if (node.Has("any_number")) item.SetAnyNoOfItem(node.Child("any_number").Count());
    if (node.Has("optional"))
        item.SetItemRequestOptional(static_cast<int>(node.Child("optional").Int()));
}

// Start and end are both set before they are compared, so an end before the start only adds a
// warning and both dates still reach the selector.
void ApplyPeriod(const Node& node, CVqFileSelectorDlg& selector,
                 std::vector<std::string>* warnings) {
    node.ExpectObject({"start", "end", "eq_calendar", "axis_type", "steps", "min_steps", "step",
                       "unit", "units", "equivalent_with", "equivalent_with_any"});
    if (node.Has("start")) selector.SetRequestStartDate(node.Child("start").Date());
    if (node.Has("end")) selector.SetRequestEndDate(node.Child("end").Date());
    if (node.Has("start") && node.Has("end") &&
        node.Child("end").Date() < node.Child("start").Date())
        warnings->push_back(node.Child("start").name() + ": after " + node.Child("end").name() +
                            "; the period is empty");
    // Only true calls the setter; false and absence alike leave the period untouched.
    if (node.Has("eq_calendar") && node.Child("eq_calendar").Bool())
        selector.GetRequestPeriod()->SetEqCalendarAxis();
    if (node.Has("axis_type")) {
        Node type = node.Child("axis_type");
        const long kind = type.Int();
        // The kind is bounded by the enum's first and last values before it is cast, so an integer
        // outside them never becomes a TimeAxisType.
        if (kind < TimeAxisUndefined || kind > TimeAxisNeqCalendar)
            type.Fail("expected a time axis kind from 0 to 4");
        selector.SetTimeAxisType(static_cast<TimeAxisType>(kind));
    }
    if (node.Has("steps")) selector.SetNoTimeStep(node.Child("steps").Count());
    if (node.Has("min_steps")) selector.SetMinNoTimeStep(node.Child("min_steps").Count());
    if (node.Has("step")) selector.SetTimeStep(node.Child("step").Double());
    if (node.Has("unit")) selector.SetTimeAxisRimoUnit(node.Child("unit").Int());
    if (node.Has("units")) selector.SetTimeAxisMultiRimoUnit(node.Child("units").Keys());
    if (node.Has("equivalent_with"))
        selector.SetTimeAxisRimoUnitEquivalentWith(node.Child("equivalent_with").Int());
    if (node.Has("equivalent_with_any"))
        selector.SetTimeAxisMultiRimoUnitEquivalentWith(node.Child("equivalent_with_any").Keys());
}

// As in ApplyItem, a fixed order of setters applies; `flag` tests Has itself, while `count` and
// `dimensions` expect the caller to have tested it.
void ApplyGlobal(const Node& node, CVqRqVilkGlobal& global, std::vector<std::string>* warnings) {
    node.ExpectObject({"float", "dimensions", "same_size", "same_size_equidistant",
                       "dynamic_dimensions", "data_type", "items", "min_items", "max_items",
                       "item_types", "projection", "projection_type", "interval",
                       "dynamic_interval", "points", "dynamic_points", "min_points",
                       "skip_static"});
    auto flag = [&](const char* key) { return node.Has(key) && node.Child(key).Bool(); };
    auto count = [&](const char* key) { return node.Child(key).Count(); };
    auto dimensions = [&](const char* key) { return node.Child(key).Dimensions(); };
    if (flag("float")) global.Set_PexaFloat();
    if (node.Has("dimensions")) global.Set_Dimensions(dimensions("dimensions"));
    if (flag("same_size")) global.Set_SameDimesionsAndSize();
    if (flag("same_size_equidistant")) global.Set_SameDimesionsAndSizeAndEquidistant();
    if (node.Has("dynamic_dimensions"))
        global.Set_DynamicDimensions(dimensions("dynamic_dimensions"));
    if (node.Has("data_type")) global.Set_DataType(static_cast<int>(node.Child("data_type").Int()));
    if (node.Has("items")) global.Set_NoItems(count("items"));
    if (node.Has("min_items")) global.Set_MinNoItems(count("min_items"));
    if (node.Has("max_items")) global.Set_MaxNoItems(count("max_items"));
    // A minimum of 5 with a maximum of 3 sets both and adds one warning naming "global.min_items".
    if (node.Has("min_items") && node.Has("max_items") && count("min_items") > count("max_items"))
        warnings->push_back(node.Child("min_items").name() + ": greater than " +
                            node.Child("max_items").name() + "; no file can pass");
    if (node.Has("item_types")) {
        // A local array whose address is passed; it lives until the end of this block.
        CUIntArray types = node.Child("item_types").Keys();
        global.Set_ItemTypeForAllItems(&types);
    }
    if (node.Has("projection")) {
        Node projection = node.Child("projection");
        // "name" is required and "mode" defaults to 0.
        projection.ExpectObject({"name", "mode"});
        if (!projection.Has("name")) projection.Fail("missing \"name\"");
        const int mode =
            projection.Has("mode") ? static_cast<int>(projection.Child("mode").Int()) : 0;
        global.Set_Projection(CString(projection.Child("name").String().c_str()), mode);
    }
    if (node.Has("projection_type")) global.Set_ProjectionType(node.Child("projection_type").Int());
    if (node.Has("interval"))
        node.Child("interval").ForEachAxis(false, [&](int axis, double v) {
            global.Set_Interval(axis, static_cast<float>(v));
        });
    if (node.Has("dynamic_interval"))
        node.Child("dynamic_interval").ForEachAxis(false, [&](int axis, double v) {
            global.Set_DynamicInterval(axis, static_cast<float>(v));
        });
    if (node.Has("points"))
        node.Child("points").ForEachAxis(
            true, [&](int axis, double v) { global.Set_NoPoints(axis, static_cast<int>(v)); });
    if (node.Has("dynamic_points"))
        node.Child("dynamic_points").ForEachAxis(true, [&](int axis, double v) {
            global.Set_NoPointsDynamic(axis, static_cast<int>(v));
        });
    if (node.Has("min_points"))
        node.Child("min_points").ForEachAxis(true, [&](int axis, double v) {
            global.Set_MinNoPoints(axis, static_cast<int>(v));
        });
    if (flag("skip_static")) global.Set_SkipStaticItemCheck();
}

// Limits met while the text is parsed, before anything is built from it: the length of each
// list, the nesting depth, and keys that appear twice in one object (the JSON reader would keep
// the last one silently). The callback sees every event with the depth of the element.
class ParseGuard {
public:
    // On a container start the name is taken before Element counts it, so a nested container is
    // named by its key or index in the parent; returning true keeps every element.
    bool operator()(int depth, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start: {
                std::string name = m_frames.empty() ? std::string() : Name();
                Element();
                // Nesting is refused while parsing, so no deeper tree is ever built.
                if (depth >= kMaxDepth)
                    throw RequestError(name + ": nested deeper than " + std::to_string(kMaxDepth) +
                                       " levels");
                m_frames.push_back(
                    {event == json::parse_event_t::object_start, std::move(name), {}, {}, 0});
                break;
            }
            // The key is stored for naming its value; a second insert of the same key in one
            // object fails, e.g. {"a":1,"a":2} gives "a: duplicate key".
            case json::parse_event_t::key: {
                Frame& frame = m_frames.back();
                frame.key = parsed.get<std::string>();
                if (!frame.keys.insert(frame.key).second)
                    throw RequestError(Name() + ": duplicate key");
                break;
            }
            // A scalar counts as one entry of an enclosing array; inside an object Element does
            // nothing.
            case json::parse_event_t::value:
                Element();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!m_frames.empty()) m_frames.pop_back();
                break;
        }
        return true;
    }

private:
    // One frame per open container, innermost last; `keys` holds every key seen so far in that
    // object.
    struct Frame {
        bool object;
        std::string name;
        std::set<std::string> keys;
        std::string key;    ///< the key whose value comes next (objects)
        std::size_t count;  ///< elements so far (arrays)
    };

    // The name of the element that comes next: "global.items", "items[3]".
    std::string Name() const {
        if (m_frames.empty()) return "request";
        const Frame& frame = m_frames.back();
        if (frame.object) return frame.name.empty() ? frame.key : frame.name + "." + frame.key;
        return frame.name + "[" + std::to_string(frame.count) + "]";
    }

    // Counts one more element of the innermost array, and refuses one too many.
    void Element() {
        if (m_frames.empty() || m_frames.back().object) return;
        Frame& frame = m_frames.back();
        const std::size_t limit = frame.name == "items" ? kMaxItemRequests : kMaxListLength;
        if (frame.count >= limit)
            throw RequestError(frame.name + ": more than " + std::to_string(limit) +
                               (frame.name == "items" ? " item requests" : " entries"));
        ++frame.count;
    }

    static constexpr int kMaxDepth = 8;
    std::vector<Frame> m_frames;
};

// Parses the whole text as one JSON value: bytes after it are an error.
json ParseRequest(const std::string& text) {
    // std::ref passes the guard itself instead of a copy, so its frames persist across every
    // callback; true lets parse errors throw and false keeps comments as errors.
    ParseGuard guard;
    return json::parse(text, std::ref(guard), true, false);
}

}  // namespace

// The object check comes first so the root's message reads "request:" instead of an unnamed key.
RequestOptions ApplyRequest(const json& request, CVqFileSelectorDlg& selector) {
    Node root(request, "");
    if (!request.is_object()) throw RequestError("request: expected a JSON object");
    root.ExpectObject({"items", "period", "global", "tavlor_compliant", "selected"});
    RequestOptions options;
    if (root.Has("items")) {
        Node items = root.Child("items");
        // The cap is checked here as well, since `request` may come from elsewhere than
        // ParseRequest; each entry gets its own AddRequest, and an error in entry i leaves the
        // requests of the entries before it in the selector.
        if (!items.value().is_array()) items.Fail("expected an array");
        // Refused before any request is made: the selector keeps one object per entry.
        if (items.value().size() > kMaxItemRequests)
            items.Fail("more than " + std::to_string(kMaxItemRequests) + " item requests");
        for (std::size_t i = 0; i < items.value().size(); ++i)
            ApplyItem(items.Element(i), *selector.AddRequest(), &options.warnings);
    }
    if (root.Has("period")) ApplyPeriod(root.Child("period"), selector, &options.warnings);
    if (root.Has("global"))
        ApplyGlobal(root.Child("global"), *selector.GetGlobalRequest(), &options.warnings);
    // Only true marks the selector; false changes nothing.
    if (root.Has("tavlor_compliant") && root.Child("tavlor_compliant").Bool())
        selector.SetTavlorCompliant();
    // An empty array still sets hasSelection, which tells "selected": [] apart from an absent key.
    if (root.Has("selected")) {
        Node selected = root.Child("selected");
        if (!selected.value().is_array()) selected.Fail("expected an array of item numbers");
        options.hasSelection = true;
        for (std::size_t i = 0; i < selected.value().size(); ++i)
            options.selected.push_back(selected.Element(i).Unsigned());
    }
    return options;
}

// The bytes go into a local string that is discarded.
RequestOptions ApplyRequestFile(const std::string& path, CVqFileSelectorDlg& selector) {
    std::string bytes;
    return ApplyRequestFile(path, selector, &bytes);
}

RequestOptions ApplyRequestFile(const std::string& path, CVqFileSelectorDlg& selector,
                                std::string* bytes) {
    // The quoted path prefixes every message of this function.
    const std::string shown = vqtool::QuotePath(path);
    std::string text, reason;
    // Anything other than kRead is a failure, and the reader's own reason is passed on.
    if (vqtool::ReadTextFile(path, kMaxRequestFileSize, &text, &reason) !=
        vqtool::TextFileStatus::kRead)
        throw RequestError(shown + ": cannot read the request file: " + reason);
    json request;
    // Only the JSON library's exceptions are rewrapped; a RequestError thrown by the guard passes
    // through with its key name unchanged.
    try {
        request = ParseRequest(text);
    } catch (const json::exception& e) {
        throw RequestError(shown + ": not valid JSON: " + e.what());
    }
    RequestOptions options = ApplyRequest(request, selector);
    // `bytes` is filled only after the request applied without error, so on a throw it keeps its
    // earlier contents.
    if (bytes) *bytes = std::move(text);
    return options;
}
