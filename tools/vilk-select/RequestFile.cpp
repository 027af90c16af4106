// Applying a vilk-select request file to a selector.
#include "tools/vilk-select/RequestFile.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>

namespace {

using nlohmann::json;

// Exactly "YYYY-MM-DD HH:MM:SS": digits, with the separators at their places.
bool HasDateForm(const std::string& text) {
    // The pattern has 19 characters plus its terminator, which sizeof counts; each 'd' must be a
    // digit and every other character must match itself. Only the form is checked, so "9999-99-99
    // 99:99:99" passes here.
    static const char kForm[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof kForm - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
    }
    return true;
}

// The JSON value at one key, with its full name for messages ("items[1].interval.X").
class Node {
public:
    // A Node holds a reference into the parsed JSON, so it must not outlive the json value it was
    // made from; only the name is its own.
    Node(const json& value, std::string name) : m_value(value), m_name(std::move(name)) {}

    const json& value() const { return m_value; }
    const std::string& name() const { return m_name; }

    [[noreturn]] void Fail(const std::string& what) const {
        // Every check of the request throws RequestError with the value's path in front, e.g.
        // "items[0].min: expected a number".
        throw RequestError(m_name + ": " + what);
    }

    // Checks that an object holds only the allowed keys.
    void ExpectObject(std::initializer_list<const char*> allowed) const {
        if (!m_value.is_object()) Fail("expected an object");
        // Each key is checked against the list, and the first unknown one fails under its own
        // name, e.g. "global.colour: unknown key".
        for (auto it = m_value.begin(); it != m_value.end(); ++it) {
            bool known = false;
            for (const char* key : allowed) known = known || it.key() == key;
            if (!known) Child(it.key()).Fail("unknown key");
        }
    }

    bool Has(const char* key) const { return m_value.contains(key); }
    Node Child(const std::string& key) const {
        // The root has an empty name, so its children are named by the bare key: "items", then
        // "items[2]", then "items[2].interval". at() throws a JSON error on a missing key, so
        // callers use Child only after Has or with a key taken from the object itself.
        return Node(m_value.at(key), m_name.empty() ? key : m_name + "." + key);
    }
    Node Element(std::size_t i) const {
        return Node(m_value.at(i), m_name + "[" + std::to_string(i) + "]");
    }

    long Int() const {
        if (!m_value.is_number_integer()) Fail("expected an integer");
        // Only integers in the range of int pass, though the result is a long: 2147483648 fails
        // with "integer out of range", and 3.0 fails as it is not a JSON integer.
        const long long v = m_value.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            Fail("integer out of range");
        return static_cast<long>(v);
    }
    unsigned Unsigned() const {
        if (!m_value.is_number_integer()) Fail("expected an integer");
        const long long v = m_value.get<long long>();
        // Item numbers cover the full 32-bit unsigned range: -1 and 4294967296 fail, 4294967295
        // passes.
        if (v < 0 || v > 0xFFFFFFFFLL) Fail("expected an item number from 0 to 4294967295");
        return static_cast<unsigned>(v);
    }
    double Double() const {
        if (!m_value.is_number()) Fail("expected a number");
        // An integer is accepted here as well and converted to double.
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
    CUIntArray Keys() const {
        if (!m_value.is_array()) Fail("expected an array of keys");
        CUIntArray keys;
        for (std::size_t i = 0; i < m_value.size(); ++i)
            keys.Add(static_cast<UINT>(Element(i).Int()));
        return keys;
    }
    COleDateTime Date() const {
        const std::string text = String();
        COleDateTime date;
        // The form is checked before ParseDateTime so that only this one layout is accepted, not
        // any other the parser would read.
        if (!HasDateForm(text) || !date.ParseDateTime(text.c_str()))
            Fail("expected a date \"YYYY-MM-DD HH:MM:SS\"");
        return date;
    }
    // Calls `set(axis, value)` for each axis letter of an object {"X": v, ...}.
    template <typename Set>
    void ForEachAxis(bool integer, Set set) const {
        if (!m_value.is_object()) Fail("expected an object of axis letters");
        static const char* const kLetters[] = {"X", "Y", "Z", "F"};
        for (auto it = m_value.begin(); it != m_value.end(); ++it) {
            // Axis numbers run from 1 for X to 4 for F; 0 is left for a key that is none of the
            // four letters, which then fails under its own name. Letters match case-sensitively,
            // so "x" fails.
            int axis = 0;
            for (int i = 0; i < 4; ++i)
                if (it.key() == kLetters[i]) axis = i + 1;
            Node value = Child(it.key());
            if (axis == 0) value.Fail("unknown axis, expected X, Y, Z or F");
            // For integer axes the value is checked by Int and passed as a double, which the
            // callers' setters turn back into int.
            if (integer)
                set(axis, static_cast<double>(value.Int()));
            else
                set(axis, value.Double());
        }
    }

private:
    const json& m_value;
    std::string m_name;
};

void ApplyItem(const Node& node, CVqRqVilkItem& item) {
    node.ExpectObject({"type", "unit", "types", "min", "max", "dimensions", "interval", "points",
                       "min_points", "geo", "description", "any_number", "optional"});
    // type and unit go in one call: a missing unit defaults to 0, and a unit without a type fails
    // rather than being dropped.
    if (node.Has("type")) {
        const long unit = node.Has("unit") ? node.Child("unit").Int() : 0;
        item.SetRimoType(node.Child("type").Int(), unit);
    } else if (node.Has("unit")) {
        node.Child("unit").Fail("needs \"type\"");
    }
    if (node.Has("types")) item.SetMultiRimoType(node.Child("types").Keys());
    if (node.Has("min")) item.SetMinimum(node.Child("min").Double());
    if (node.Has("max")) item.SetMaximum(node.Child("max").Double());
    if (node.Has("dimensions"))
        item.SetDimensions(static_cast<int>(node.Child("dimensions").Int()));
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
    if (node.Has("geo")) {
        Node geo = node.Child("geo");
        geo.ExpectObject({"projection", "longitude", "latitude", "orientation"});
        // The geo object needs all four keys, checked after the unknown-key test so that a
        // misspelt key is reported as unknown first.
        for (const char* key : {"projection", "longitude", "latitude", "orientation"})
            if (!geo.Has(key)) geo.Fail(std::string("missing \"") + key + "\"");
        item.SetGeoInfo(CString(geo.Child("projection").String().c_str()),
                        geo.Child("longitude").Double(), geo.Child("latitude").Double(),
                        geo.Child("orientation").Double());
    }
    if (node.Has("description"))
        item.SetSelectionDescr(CString(node.Child("description").String().c_str()));
    if (node.Has("any_number"))
        item.SetAnyNoOfItem(static_cast<int>(node.Child("any_number").Int()));
    if (node.Has("optional"))
        item.SetItemRequestOptional(static_cast<int>(node.Child("optional").Int()));
}

void ApplyPeriod(const Node& node, CVqFileSelectorDlg& selector) {
    node.ExpectObject({"start", "end", "eq_calendar", "axis_type", "steps", "min_steps", "step",
                       "unit", "units", "equivalent_with", "equivalent_with_any"});
    // Both dates go through Node::Date, so each must have the exact form HasDateForm checks.
    if (node.Has("start")) selector.SetRequestStartDate(node.Child("start").Date());
    if (node.Has("end")) selector.SetRequestEndDate(node.Child("end").Date());
    // eq_calendar only turns the setting on: false and absence both leave the period as it was.
    if (node.Has("eq_calendar") && node.Child("eq_calendar").Bool())
        selector.GetRequestPeriod()->SetEqCalendarAxis();
    if (node.Has("axis_type")) {
        Node type = node.Child("axis_type");
        const long kind = type.Int();
        // The range is checked before the cast, so no value outside 0 to 4 is ever made into a
        // TimeAxisType.
        if (kind < 0 || kind > 4) type.Fail("expected a time axis kind from 0 to 4");
        selector.SetTimeAxisType(static_cast<TimeAxisType>(kind));
    }
    if (node.Has("steps")) selector.SetNoTimeStep(static_cast<int>(node.Child("steps").Int()));
    if (node.Has("min_steps"))
        selector.SetMinNoTimeStep(static_cast<int>(node.Child("min_steps").Int()));
    if (node.Has("step")) selector.SetTimeStep(node.Child("step").Double());
    if (node.Has("unit")) selector.SetTimeAxisRimoUnit(node.Child("unit").Int());
    if (node.Has("units")) selector.SetTimeAxisMultiRimoUnit(node.Child("units").Keys());
    if (node.Has("equivalent_with"))
        selector.SetTimeAxisRimoUnitEquivalentWith(node.Child("equivalent_with").Int());
    if (node.Has("equivalent_with_any"))
        selector.SetTimeAxisMultiRimoUnitEquivalentWith(node.Child("equivalent_with_any").Keys());
}

void ApplyGlobal(const Node& node, CVqRqVilkGlobal& global) {
    node.ExpectObject({"float", "dimensions", "same_size", "same_size_equidistant",
                       "dynamic_dimensions", "data_type", "items", "min_items", "max_items",
                       "item_types", "projection", "projection_type", "interval",
                       "dynamic_interval", "points", "dynamic_points", "min_points",
                       "skip_static"});
    // flag is true only for a present key holding true; a key holding a non-boolean fails in Bool.
    // integer is used only after Has, since Child on a missing key would throw a JSON error, not a
    // RequestError.
    auto flag = [&](const char* key) { return node.Has(key) && node.Child(key).Bool(); };
    auto integer = [&](const char* key) { return static_cast<int>(node.Child(key).Int()); };
    if (flag("float")) global.Set_PexaFloat();
    if (node.Has("dimensions")) global.Set_Dimensions(integer("dimensions"));
    if (flag("same_size")) global.Set_SameDimesionsAndSize();
    if (flag("same_size_equidistant")) global.Set_SameDimesionsAndSizeAndEquidistant();
    if (node.Has("dynamic_dimensions")) global.Set_DynamicDimensions(integer("dynamic_dimensions"));
    if (node.Has("data_type")) global.Set_DataType(integer("data_type"));
    if (node.Has("items")) global.Set_NoItems(integer("items"));
    if (node.Has("min_items")) global.Set_MinNoItems(integer("min_items"));
    if (node.Has("max_items")) global.Set_MaxNoItems(integer("max_items"));
    if (node.Has("item_types")) {
        CUIntArray types = node.Child("item_types").Keys();
        // The setter takes the array's address; types lives until the end of this block.
        global.Set_ItemTypeForAllItems(&types);
    }
    if (node.Has("projection")) {
        Node projection = node.Child("projection");
        projection.ExpectObject({"name", "mode"});
        if (!projection.Has("name")) projection.Fail("missing \"name\"");
        // mode defaults to 0 when absent, while name is required.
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

}  // namespace

// The parts are applied in a fixed order: items, period, global, then tavlor_compliant, so an
// error in a later part leaves the earlier ones already applied to the selector.
RequestOptions ApplyRequest(const json& request, CVqFileSelectorDlg& selector) {
    Node root(request, "");
    // The object test comes before ExpectObject because the root's empty name would otherwise give
    // the message ": expected an object".
    if (!request.is_object()) throw RequestError("request: expected a JSON object");
    root.ExpectObject({"items", "period", "global", "tavlor_compliant", "selected"});
    if (root.Has("items")) {
        Node items = root.Child("items");
        if (!items.value().is_array()) items.Fail("expected an array");
        for (std::size_t i = 0; i < items.value().size(); ++i)
            ApplyItem(items.Element(i), *selector.AddRequest());
    }
    if (root.Has("period")) ApplyPeriod(root.Child("period"), selector);
    if (root.Has("global")) ApplyGlobal(root.Child("global"), *selector.GetGlobalRequest());
    if (root.Has("tavlor_compliant") && root.Child("tavlor_compliant").Bool())
        selector.SetTavlorCompliant();
    RequestOptions options;
    if (root.Has("selected")) {
        Node selected = root.Child("selected");
        if (!selected.value().is_array()) selected.Fail("expected an array of item numbers");
        // hasSelection is set for any selected array, so an empty one is told apart from no key at
        // all.
        options.hasSelection = true;
        for (std::size_t i = 0; i < selected.value().size(); ++i)
            options.selected.push_back(selected.Element(i).Unsigned());
    }
    return options;
}

RequestOptions ApplyRequestFile(const std::string& path, CVqFileSelectorDlg& selector) {
    std::ifstream in(path);
    // A file that cannot be opened fails before parsing, with the path in front of the message.
    if (!in) throw RequestError(path + ": cannot read the request file");
    json request;
    try {
        // Parse errors of the JSON library become RequestError with the path in front; errors
        // found by ApplyRequest carry the value's name instead, without the path.
        request = json::parse(in);
    } catch (const json::exception& e) {
        throw RequestError(path + ": not valid JSON: " + e.what());
    }
    return ApplyRequest(request, selector);
}
