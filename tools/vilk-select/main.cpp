// vilk-select: validates Vilk files against a request file, as a host's selector would.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/UnreadableFile.h"
#include "core/pexa/VilkOpenFile.h"
#include "io/ReadAhead.h"
#include "requests/RequestFile.h"
#include "tools/common/GuardedMain.h"
#include "tools/common/ReportEntries.h"
#include "tools/common/TextFile.h"
#include "tools/common/ToolOutput.h"
#include "tools/common/UnreadableVilkFile.h"
#include "tools/common/ValidationReport.h"

namespace {

// Shown as the footer of the validate subcommand's help. It spells out the request keys, the
// output forms and the exit codes, so a change to any of them in the code below needs the matching
// change in this text.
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
text, verdict, found}]}; the lines of a message of several lines are joined with "\n";
"found" (on messages that have it) says what the file has for the conditions of
the message, an unreadable file's "A vilk file required" the reason; "provenance"
names the tool, its version, the request file, its SHA-256 and the date (UTC); bytes
that are not UTF-8 are replaced by U+FFFD. --found writes the same after each such message of
the text output, on a line of its own: two tabs, "In the file: " and the text.

--report OUT writes a report to keep besides the output: OUT.html one page that
needs nothing else (summary, unreadable files with their reasons, every request and
condition of every file with what the file has and the verdict), OUT.csv one row per
file and condition (file, file_status, request_no, request, condition, found,
verdict). It is written whole or not at all, through a temporary file in OUT's folder.

--jobs N keeps up to N files opening at once (default 16, 1 opens one after
another), so that the round trips of a file server overlap; validation, output and
its order are the same for every N. With "selected" each file is opened by the
check of the item numbers, one after another.

Exit status: 0 every file valid, 1 a file invalid or unreadable, 2 usage error or bad
request file (nothing validated), 3 a report that could not be written or an unexpected
failure such as exhausted memory.)";

// The outcome of one file. `entries` is filled only when a message buffer was used; the plain path
// in Validate leaves it empty, which is why the caller asks for messages whenever JSON, --found or
// a report needs them.
struct Result {
    std::string path;
    bool valid = false;
    std::string text;
    std::vector<vqtool::ReportEntry> entries;
};

// Turns each report entry into one JSON object. Header entries get kind "header" and all others
// "message". The key "found" is added only when the entry has found text, so a reader of the JSON
// must treat it as optional.
nlohmann::json MessagesJson(const std::vector<vqtool::ReportEntry>& entries) {
    nlohmann::json messages = nlohmann::json::array();
    for (const vqtool::ReportEntry& entry : entries) {
        nlohmann::json message = {{"kind", entry.header ? "header" : "message"},
                                  {"text", entry.text},
                                  {"verdict", entry.verdict}};
        if (!entry.found.empty()) message["found"] = entry.found;
        messages.push_back(std::move(message));
    }
    return messages;
}

// The buffer's text with, after each message that has one, its found text on a line of its own.
// The text is walked line by line beside the entries it was made of.
std::string TextWithFound(CValidationMessageBuffer& buffer) {
    // The label is loaded while a CVqComponentResourceScope exists, and the braces end that scope
    // right after the load.
    const std::string text = buffer.GetBufferAsText().str();
    CString label;
    {
        CVqComponentResourceScope scope;
        label.LoadString(IDS_IN_THE_FILE);
    }
    std::string out;
    // Offset in `text` of the first line not yet copied. Everything before it is already in `out`,
    // with the found lines inserted between.
    std::size_t at = 0;
    // Copies up to `lines` whole lines, each with its '\n'; a last line without a newline is
    // copied to the end. It stops at the end of the text, so a count larger than what remains does
    // no harm.
    auto copyLines = [&](std::size_t lines) {
        for (; lines > 0 && at < text.size(); --lines) {
            const std::size_t end = text.find('\n', at);
            const std::size_t next = end == std::string::npos ? text.size() : end + 1;
            out.append(text, at, next - at);
            at = next;
        }
    };
    // The number of rendered lines a string takes is its newlines plus one, e.g. "a\nb" counts 2.
    // The walk below relies on the text rendering the items in buffer order, each as exactly these
    // lines; otherwise found lines land under the wrong message.
    auto linesOf = [](const CString& line) {
        return static_cast<std::size_t>(std::count(line.str().begin(), line.str().end(), '\n')) + 1;
    };
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        std::size_t lines = 0;
        // An item of kind kLines counts every stored line; any other item counts the lines of its
        // single text.
        if (item->m_kind == CValidationItem::kLines)
            for (int i = 0; i < item->m_lines.GetSize(); ++i) lines += linesOf(item->m_lines[i]);
        else
            lines = linesOf(item->m_text);
        copyLines(lines);
        // Only items with found text get the extra line: two tabs, the label, ": " and the found
        // text.
        if (!item->m_found.IsEmpty())
            out += "\t\t" + label.str() + ": " + item->m_found.str() + "\n";
    }
    // Whatever the items did not account for is appended unchanged, so no part of the validation
    // text is lost even if the counts fall short.
    out.append(text, at, std::string::npos);
    return out;
}

// Validates one file. Without a selection the file comes opened from the read-ahead, and goes
// through the same steps as the path check IsVilkFileValid(path, message): plug-ins on, the
// core check, the file closed; with one, through the check of explicit item numbers, which
// opens the file itself. `why` receives the reason of a file that cannot be read.
Result Validate(CVqFileSelectorDlg& selector, const std::string& path,
                CVqReadAhead::Answer* prefetched, const RequestOptions& options, bool withMessages,
                bool withFound, std::string& why) {
    Result result;
    result.path = path;
    // The item-number check opens the file by its path itself. `prefetched` is nullptr on this
    // path and must not be touched.
    if (options.hasSelection) {
        CValidationMessageBuffer buffer;
        CUIntArray selected;
        for (unsigned n : options.selected) selected.Add(n);
        result.valid = selector.IsVilkFileValid(CString(path.c_str()), selected, &buffer) != 0;
        result.text = withFound ? TextWithFound(buffer) : buffer.GetBufferAsText().str();
        result.entries = vqtool::ReportEntriesOf(buffer);
        // Only for an invalid verdict is the file opened again, just to learn whether it was
        // unreadable and fill `why`; a valid file never gets a reason.
        if (!result.valid) {
            const CVilkOpenFile opened(path.c_str());
            if (!opened.IsOpen()) why = vqtool::WhyVilkFileUnreadable(path, opened.Result());
        }
        return result;
    }
    // Here `prefetched` must be non-null; the open file belongs to the caller's answer, which
    // outlives this call. An unopened file is still passed to the check, so the component writes
    // its own message for it.
    const CVilkOpenFile& opened = prefetched->file;
    if (opened.IsOpen())
        vilkEnablePlugin(opened.Header(), opened.File());
    else
        why = prefetched->why;
    // Without messages the plain check writes its text to one string; no entries are made.
    if (!withMessages) {
        CString message;
        result.valid =
            selector.IsVilkFileValid(opened.File(), opened.Header(), message, nullptr) != 0;
        result.text = message.str();
        return result;
    }
    CValidationMessageBuffer buffer;
    result.valid = selector.IsVilkFileValid(opened.File(), opened.Header(), &buffer, nullptr) != 0;
    // For an unreadable file the reason is handed to the buffer as found text, so --found, the
    // JSON messages and the report show why.
    if (!opened.IsOpen()) {
        CVqComponentResourceScope scope;
        buffer.SetFound(VqUnreadableText(VqWhyUnreadable(path.c_str(), opened.Result())));
    }
    result.text = withFound ? TextWithFound(buffer) : buffer.GetBufferAsText().str();
    result.entries = vqtool::ReportEntriesOf(buffer);
    return result;
}

// Parses the arguments, applies the request to one selector, validates every file with it on this
// thread, writes the outputs in command-line order, then the JSON array and the report, and
// returns 0, 1, 2 or 3 as the footer states.
int Run(int argc, char** argv) {
    CLI::App app{"vilk-select: validate Vilk files against a host's requests"};
    app.require_subcommand(1);
    CLI::App* validate = app.add_subcommand("validate", "Validate files against a request file");
    validate->footer(kDescription);
    std::string requestPath;
    std::vector<std::string> files;
    bool asJson = false;
    bool withFound = false;
    int jobs = CVqReadAhead::kInFlight;
    std::string reportPath;
    validate->add_option("--request", requestPath, "Request file (JSON)")->required();
    validate->add_flag("--json", asJson, "Print a JSON array instead of text");
    validate->add_flag("--found", withFound,
                       "After each message, what the file has for it (an indented line)");
    validate->add_option("--jobs", jobs, "Files opening at once (1 = one after another)")
        ->check(CLI::Range(1, 256))
        ->default_val(CVqReadAhead::kInFlight);
    validate->add_option("--report", reportPath,
                         "Also write a report: OUT.html (one page) or OUT.csv (a table)");
    validate->add_option("FILE", files, "Vilk files to validate")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also reports --help through ParseError, with an exit code of 0, so help exits 0
        // while any real parse error exits 2.
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    const vqtool::ReportFormat reportFormat = vqtool::ReportFormatOf(reportPath);
    // The report name is checked before the request file is read, so a bad name exits 2 before any
    // work is done.
    if (!reportPath.empty() && reportFormat == vqtool::ReportFormat::kUnknown) {
        std::cerr << "vilk-select: --report " << vqtool::QuotePath(reportPath)
                  << ": the report's name must end in .html, .htm or .csv\n";
        return 2;
    }
    const bool withReport = !reportPath.empty();

    CVqFileSelectorDlg selector(".vilk", "", "Vilk files (*.vilk)|*.vilk||");
    RequestOptions options;
    std::string requestBytes;
    try {
        // `requestBytes` receives the request file's bytes, which the provenance below hashes.
        options = ApplyRequestFile(requestPath, selector, &requestBytes);
    } catch (const RequestError& e) {
        std::cerr << "vilk-select: " << e.what() << "\n";
        return 2;
    }
    for (const std::string& warning : options.warnings)
        std::cerr << "vilk-select: warning: " << warning << "\n";

    const vqtool::ReportProvenance provenance =
        vqtool::MakeReportProvenance("vilk-select", VQ_TOOL_VERSION, requestPath, requestBytes);
    const nlohmann::json provenanceJson = {{"tool", provenance.tool},
                                           {"version", provenance.version},
                                           {"request_file", provenance.requestName},
                                           {"request_sha256", provenance.requestSha256},
                                           {"date", provenance.date}};
    // One slot per file, indexed by position, only when a report is asked for; rows therefore keep
    // the order of the arguments whatever order the files finish in.
    std::vector<vqtool::ReportFile> report(withReport ? files.size() : 0);

    bool allValid = true;
    nlohmann::json array = nlohmann::json::array();
    // What a file's validation writes, kept until the files before it have written theirs.
    struct Finished {
        bool done = false;
        std::string error;
        std::string text;
        nlohmann::json json;
    };
    // One slot per file; `nextOut` is the first file whose output has not been written yet.
    std::vector<Finished> finished(files.size());
    std::size_t nextOut = 0;
    auto finish = [&](std::size_t index, CVqReadAhead::Answer* opened) {
        const std::string& path = files[index];
        std::string why;
        // Messages are collected when JSON, --found or a report needs them. The found lines go
        // into the text only for text output, since JSON carries found text in its messages.
        Result result = Validate(selector, path, opened, options, asJson || withFound || withReport,
                                 withFound && !asJson, why);
        // Any invalid file, an unreadable one included when the check rejects it, makes the exit
        // status 1.
        allValid = allValid && result.valid;
        Finished& out = finished[index];
        out.done = true;
        // The validation text of an unreadable file is the component's ("A vilk file
        // required"); standard error gets the path and the reason.
        if (!why.empty()) out.error = "vilk-select: " + vqtool::QuotePath(path) + ": " + why + "\n";
        if (asJson) {
            out.json = {{"path", result.path},
                        {"valid", result.valid},
                        {"text", result.text},
                        {"messages", MessagesJson(result.entries)},
                        {"provenance", provenanceJson}};
        } else {
            // The "== PATH" header appears only with more than one file; a single file prints its
            // validation text alone.
            if (files.size() > 1)
                out.text = "== " + vqtool::QuotePath(path) + ": " +
                           (result.valid ? "valid" : "invalid") + "\n";
            out.text += result.text;
        }
        if (withReport) report[index] = {path, result.valid, why, std::move(result.entries)};
        // Writes every finished slot in a row from `nextOut`. With files 0, 1, 2 where 2 finishes
        // first, nothing is written; when 0 finishes, 0 is written and the loop stops at 1; when 1
        // finishes, 1 and 2 follow. A file's standard-error line comes just before its own output.
        for (; nextOut < files.size() && finished[nextOut].done; ++nextOut) {
            Finished& turn = finished[nextOut];
            std::cerr << turn.error;
            if (asJson)
                array.push_back(std::move(turn.json));
            else
                std::cout << turn.text;
            // Written: what it kept is let go.
            turn.error.clear();
            turn.text.clear();
            // Setting the JSON to null releases its objects, as the clears above release the
            // strings.
            turn.json = nullptr;
        }
    };
    if (options.hasSelection) {
        // With a selection there is no read-ahead; files are checked one after another, in order.
        for (std::size_t i = 0; i < files.size(); ++i) finish(i, nullptr);
    } else {
        // The files open on reader threads; each is validated here as it comes, so that a file
        // whose server stalls holds only its own line (and those after it) back.
        CVqReadAhead::Options ahead;
        // Gives the reason text for a file the read-ahead cannot open; it reaches Validate as the
        // answer's `why`.
        ahead.why = vqtool::WhyVilkFileUnreadable;
        ahead.inFlight = jobs;
        CVqReadAhead readAhead(files, std::move(ahead));
        // Runs until every file has been written. A TakeAny that returns nothing within the hour
        // just starts another wait.
        while (nextOut < files.size())
            if (std::optional<CVqReadAhead::Answer> opened =
                    readAhead.TakeAny(CVqReadAhead::Clock::now() + std::chrono::hours(1)))
                finish(opened->index, &*opened);
    }
    // In JSON mode nothing goes to standard output until all files are done, and then the whole
    // array is printed at once.
    if (asJson) std::cout << vqtool::JsonText(array, 2) << "\n";
    if (withReport) {
        std::string reason;
        // The report is written after all output. A failure exits 3 even when every file was
        // valid, taking precedence over 1.
        if (!vqtool::WriteReport(reportPath, provenance, report, &reason)) {
            std::cerr << "vilk-select: " << vqtool::QuotePath(reportPath)
                      << ": cannot write the report: " << reason << "\n";
            return 3;
        }
    }
    return allValid ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return vqtool::RunGuarded("vilk-select", [&] { return Run(argc, argv); });
}
