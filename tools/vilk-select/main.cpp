// vilk-select: validates Vilk files against a request file, as a host's selector would.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ComponentResources.h"
#include "tools/vilk-select/RequestFile.h"

namespace {

const char kDescription[] = R"(Validates Vilk files against the requests of a host.

Request file (JSON, every key optional, applied in this order):
  items    [ {type, unit, types, min, max, dimensions, interval{X..F}, points{X..F},
             min_points{X..F}, geo{projection, longitude, latitude, orientation},
             description, any_number, optional} ]   one item request per entry
  period   {start, end ("YYYY-MM-DD HH:MM:SS"), eq_calendar, axis_type (0-4), steps,
            min_steps, step, unit, units[], equivalent_with, equivalent_with_any[]}
  global   {float, dimensions, same_size, same_size_equidistant, dynamic_dimensions,
            data_type, items, min_items, max_items, item_types[], projection{name, mode},
            projection_type, interval{..}, dynamic_interval{..}, points{..},
            dynamic_points{..}, min_points{..}, skip_static}
  tavlor_compliant  true: equidistant calendar axis, float values, one equidistant grid
  selected [item numbers]  check these items against the item requests

Output: for one file the validation text; for several, each preceded by
"== PATH: valid" or "== PATH: invalid". --json prints an array of
{path, valid, text, messages: [{kind: "header"|"message", text, verdict}]}; the lines of a
message of several lines are joined with "\n".

Exit status: 0 every file valid, 1 a file invalid or unreadable, 2 usage error or bad
request file (nothing validated).)";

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
        VilkHeader* header = nullptr;
        pexaFile* file = nullptr;
        if (vilkFileRead(path.c_str(), &header, &file) != 0) {
            if (file) vilkFileClose(header, &file);
            if (header) vilkHeaderDestroy(&header);
        } else if (header) {
            vilkEnablePlugin(header, file);
        }
        result.valid = selector.IsVilkFileValid(file, header, &buffer, nullptr) != 0;
        if (file) vilkFileClose(header, &file);
        if (header) vilkHeaderDestroy(&header);
    }
    result.text = buffer.GetBufferAsText().str();
    result.messages = MessagesOf(buffer);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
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

    bool allValid = true;
    nlohmann::json array = nlohmann::json::array();
    for (const std::string& path : files) {
        Result result = Validate(selector, path, options, asJson);
        allValid = allValid && result.valid;
        if (asJson) {
            array.push_back({{"path", result.path},
                             {"valid", result.valid},
                             {"text", result.text},
                             {"messages", result.messages}});
        } else {
            if (files.size() > 1)
                std::cout << "== " << path << ": " << (result.valid ? "valid" : "invalid") << "\n";
            std::cout << result.text;
        }
    }
    if (asJson) std::cout << array.dump(2) << "\n";
    return allValid ? 0 : 1;
}
