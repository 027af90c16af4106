// vilk-select: validates Vilk files against a request file, as a host's selector would.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ComponentResources.h"
#include "core/pexa/VilkOpenFile.h"
#include "tools/common/GuardedMain.h"
#include "tools/common/ToolOutput.h"
#include "tools/common/UnreadableVilkFile.h"
#include "tools/vilk-select/RequestFile.h"

namespace {

const char kDescription[] = R"(Validates Vilk files against the requests of a host.

Request file: one JSON object, every key optional, applied in this order. Types: int =
JSON integer, count = int of 0 or more, num = any JSON number, bool = true or false,
text = JSON string, [int] = array of integers, {X..F: v} = object with the keys
"X", "Y", "Z", "F" (any of them).
  items     array of at most 1000 objects, one item request each:
              type int, unit int (with type), types [int], min num, max num,
              dimensions int 0-4, interval {X..F: num}, points {X..F: count},
              min_points {X..F: count} (the three per-axis keys are tested only
              with dimensions), geo {projection text, longitude num, latitude num,
              orientation num}, description text, any_number count, optional int
  period    object: start text, end text ("YYYY-MM-DD HH:MM:SS"), eq_calendar bool,
              axis_type int 0-4, steps count, min_steps count, step num, unit int,
              units [int], equivalent_with int, equivalent_with_any [int]
  global    object: float bool, dimensions int 0-4, same_size bool,
              same_size_equidistant bool, dynamic_dimensions int 0-4, data_type int,
              items count, min_items count, max_items count, item_types [int],
              projection {name text, mode int}, projection_type int,
              interval {X..F: num}, dynamic_interval {X..F: num}, points {X..F: count},
              dynamic_points {X..F: count}, min_points {X..F: count}, skip_static bool
  tavlor_compliant  bool: equidistant calendar axis, float values, one equidistant grid
  selected  [int 0-4294967295]: check these item numbers against the item requests
Refused (exit 2): unknown keys, other types or values, a key twice in one object,
anything after the JSON value, more than 4 MiB, more than 100000 entries in any
other list, nesting deeper than 8 levels. Combinations that cannot mean what was
written are warned about on standard error and applied.

Output: for one file the validation text; for several, each preceded by
"== PATH: valid" or "== PATH: invalid" (a path with a control character or a
leading double quote is written in double quotes with C escapes). A file that
cannot be read gets one line on standard error with its path and the reason.
--json prints an array of {path, valid, text, messages: [{kind: "header"|"message",
text, verdict}]}; the lines of a message of several lines are joined with "\n";
bytes that are not UTF-8 are replaced by U+FFFD.

Exit status: 0 every file valid, 1 a file invalid or unreadable, 2 usage error or bad
request file (nothing validated), 3 an unexpected failure such as exhausted memory.)";

struct Result {
    std::string path;
    bool valid = false;
    std::string text;
    nlohmann::json messages = nlohmann::json::array();
};

nlohmann::json MessagesOf(const CValidationMessageBuffer& buffer) {
    nlohmann::json messages = nlohmann::json::array();
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        std::string text = item->m_text.str();
        if (item->m_kind == CValidationItem::kLines) {
            text.clear();
            for (int i = 0; i < item->m_lines.GetSize(); ++i) {
                if (i > 0) text += "\n";
                text += item->m_lines[i].str();
            }
        }
        messages.push_back(
            {{"kind", item->m_kind == CValidationItem::kHeader ? "header" : "message"},
             {"text", text},
             {"verdict", item->m_verdict}});
    }
    return messages;
}

// Validates one file: without a selection through the path check that opens, validates and
// closes the file; with one through the check of explicit item numbers.
Result Validate(CVqFileSelectorDlg& selector, const std::string& path,
                const RequestOptions& options, bool withMessages) {
    Result result;
    result.path = path;
    if (!options.hasSelection && !withMessages) {
        CString message;
        result.valid = selector.IsVilkFileValid(CString(path.c_str()), message) != 0;
        result.text = message.str();
        return result;
    }
    CValidationMessageBuffer buffer;
    CUIntArray selected;
    for (unsigned n : options.selected) selected.Add(n);
    if (options.hasSelection) {
        result.valid = selector.IsVilkFileValid(CString(path.c_str()), selected, &buffer) != 0;
    } else {
        // The same steps as IsVilkFileValid(path, message), keeping the buffer for --json.
        const CVilkOpenFile opened(path.c_str());
        if (opened.IsOpen()) vilkEnablePlugin(opened.Header(), opened.File());
        result.valid =
            selector.IsVilkFileValid(opened.File(), opened.Header(), &buffer, nullptr) != 0;
    }
    result.text = buffer.GetBufferAsText().str();
    result.messages = MessagesOf(buffer);
    return result;
}

// The validation text of an unreadable file is the component's ("A vilk file required");
// standard error gets the path and the reason.
void ReportIfUnreadable(const std::string& path) {
    const CVilkOpenFile opened(path.c_str());
    if (!opened.IsOpen())
        std::cerr << "vilk-select: " << vqtool::QuotePath(path) << ": "
                  << vqtool::WhyVilkFileUnreadable(path, opened.Result()) << "\n";
}

int Run(int argc, char** argv) {
    CLI::App app{"vilk-select: validate Vilk files against a host's requests"};
    app.require_subcommand(1);
    CLI::App* validate = app.add_subcommand("validate", "Validate files against a request file");
    validate->footer(kDescription);
    std::string requestPath;
    std::vector<std::string> files;
    bool asJson = false;
    validate->add_option("--request", requestPath, "Request file (JSON)")->required();
    validate->add_flag("--json", asJson, "Print a JSON array instead of text");
    validate->add_option("FILE", files, "Vilk files to validate")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }

    CVqFileSelectorDlg selector(".vilk", "", "Vilk files (*.vilk)|*.vilk||");
    RequestOptions options;
    try {
        options = ApplyRequestFile(requestPath, selector);
    } catch (const RequestError& e) {
        std::cerr << "vilk-select: " << e.what() << "\n";
        return 2;
    }
    for (const std::string& warning : options.warnings)
        std::cerr << "vilk-select: warning: " << warning << "\n";

    bool allValid = true;
    nlohmann::json array = nlohmann::json::array();
    for (const std::string& path : files) {
        Result result = Validate(selector, path, options, asJson);
        allValid = allValid && result.valid;
        if (!result.valid) ReportIfUnreadable(path);
        if (asJson) {
            array.push_back({{"path", result.path},
                             {"valid", result.valid},
                             {"text", result.text},
                             {"messages", result.messages}});
        } else {
            if (files.size() > 1)
                std::cout << "== " << vqtool::QuotePath(path) << ": "
                          << (result.valid ? "valid" : "invalid") << "\n";
            std::cout << result.text;
        }
    }
    if (asJson) std::cout << vqtool::JsonText(array, 2) << "\n";
    return allValid ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return vqtool::RunGuarded("vilk-select", [&] { return Run(argc, argv); });
}
