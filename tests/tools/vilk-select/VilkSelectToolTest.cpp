// vilk-select end to end on the sample project: exit status, exact output, request file errors,
// JSON, unreadable and damaged files. (Broken files of every kind go through the same validation
// road in the replay of the fuzz corpora.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ToolRun.h"

namespace {

namespace fs = std::filesystem;

using Outcome = vqtest::ToolRun;

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

std::string Sample(const std::string& name) {
    return std::string(VQ_SAMPLE_DIR) + "/" + name + ".vilk";
}

class ToolTest : public ::testing::Test {
protected:
    /// Runs `command` in the test folder; its error output is kept for Stderr().
    Outcome Shell(const std::string& command) {
        Outcome run = vqtest::RunTool(m_folder, command);
        m_stderr = run.err;
        return run;
    }
    /// The error output of the last command.
    const std::string& Stderr() const { return m_stderr; }

    std::string WriteRequest(const std::string& json) {
        return m_folder.Put("request" + std::to_string(m_count++) + ".json", json);
    }
    Outcome Validate(const std::string& json, const std::vector<std::string>& files,
                     const std::string& options = "") {
        std::string command = std::string(VILK_SELECT) + " validate " + options + " --request " +
                              Quote(WriteRequest(json));
        for (const auto& f : files) command += " " + Quote(f);
        return Shell(command);
    }

    vqtest::TestFolder m_folder;
    std::string m_stderr;
    int m_count = 0;
};

TEST_F(ToolTest, OneFileGivesExactlyTheValidationText) {
    Outcome run = Validate(R"({"tavlor_compliant": true})", {Sample("tavlor_ready")});
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(
        "Validation of Data Period: \n\tEquidistant Calendar Axis: OK  \n"
        "Validation of global file properties: \n"
        "\tAll items must be of floating point type: OK  \n"
        "\tThe spatial coordinate system shall be equidistant and all items shall have the "
        "same dimension: OK  \n\tAll items shall have the same size: OK  \n",
        run.out);
    Outcome empty = Validate("{}", {Sample("tavlor_ready")});
    EXPECT_EQ(0, empty.status);
    EXPECT_EQ("", empty.out);
}

TEST_F(ToolTest, SeveralFilesAndExitStatus) {
    const std::string request = R"({"items": [{"type": 100001}], "global": {"min_items": 2}})";
    Outcome run =
        Validate(request, {Sample("tavlor_ready"), Sample("tide_prediction"), "/no/such.vilk"});
    EXPECT_EQ(1, run.status);
    const std::string a = "== " + Sample("tavlor_ready") + ": valid\n";
    const std::string b = "== " + Sample("tide_prediction") + ": invalid\n";
    const std::string c = "== /no/such.vilk: invalid\nA vilk file required: Invalid  \n";
    ASSERT_EQ(0u, run.out.find(a)) << run.out;
    EXPECT_NE(std::string::npos, run.out.find(b));
    EXPECT_EQ(run.out.size() - c.size(), run.out.rfind(c));
    EXPECT_EQ(0, Validate(request, {Sample("tavlor_ready"), Sample("lake_2d_flow")}).status);
}

// --json gives each file's path, verdict, text (as without --json) and messages with their
// verdicts and what the file has ("found", never on a header); --found adds that as an indented
// line after each such message, the text otherwise unchanged.
TEST_F(ToolTest, JsonAndFoundTextsAgreeWithText) {
    const std::string request =
        R"({"items": [{"type": 100001, "min": 0}, {"types": [100004, 100022], "optional": 1}],
            "period": {"start": "2020-01-01 00:00:00", "axis_type": 3},
            "global": {"interval": {"X": 20.0}, "item_types": [100001, 100004]}})";
    const std::vector<std::string> files = {Sample("tavlor_ready"), Sample("mixed_grids"),
                                            "/no/such.vilk"};
    Outcome text = Validate(request, {files[0]});
    Outcome json = Validate(request, files, "--json");
    EXPECT_EQ(1, json.status);
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    ASSERT_EQ(3u, parsed.size());
    EXPECT_EQ(files[0], parsed[0]["path"]);
    EXPECT_EQ(text.out, parsed[0]["text"]);
    EXPECT_EQ(text.status == 0, parsed[0]["valid"].get<bool>());
    EXPECT_FALSE(parsed[1]["valid"].get<bool>());
    std::vector<std::string> foundTexts;
    for (const auto& m : parsed[0]["messages"]) {
        const std::string kind = m["kind"];
        ASSERT_TRUE(kind == "header" || kind == "message");
        const std::string first =
            m["text"].get<std::string>().substr(0, m["text"].get<std::string>().find('\n'));
        EXPECT_NE(std::string::npos, text.out.find(first)) << first;
        if (m.contains("found")) {
            EXPECT_EQ(kind, "message");
            foundTexts.push_back(m["found"]);
        }
    }
    EXPECT_GE(foundTexts.size(), 2u);
    const auto& unreadable = parsed[2]["messages"][0];
    EXPECT_EQ("A vilk file required", unreadable["text"]);
    EXPECT_EQ("not found", unreadable["found"]);

    Outcome found = Validate(request, {files[0]}, "--found");
    EXPECT_EQ(text.status, found.status);
    // The plain text is the --found text without its added lines.
    std::string stripped;
    std::vector<std::string> added;
    for (std::size_t at = 0; at < found.out.size();) {
        const std::size_t end = found.out.find('\n', at) + 1;
        const std::string line = found.out.substr(at, end - at);
        if (line.rfind("\t\tIn the file: ", 0) == 0)
            added.push_back(line.substr(15, line.size() - 16));
        else
            stripped += line;
        at = end;
    }
    EXPECT_EQ(text.out, stripped);
    EXPECT_EQ(foundTexts, added);
}

// A file none of whose items has the requested type is told by its closest item's type, named,
// not by a value range the file could never mend: over the sample project and every sample
// request, a "none of … fits" line names an item and, when its type is what fails, says so.
TEST_F(ToolTest, TheClosestItemIsNamedByWhatWeighsMost) {
    const std::string request = std::string(VQ_SOURCE_DIR) + "/samples/requests/boundary.json";
    const Outcome found = Shell(std::string(VILK_SELECT) + " validate --found --request " +
                                Quote(request) + " " + Quote(Sample("sea_3d_temperature")));
    EXPECT_NE(found.out.find("none of 2 items fits; item 1 (Temperature): Temperature [deg C]"),
              std::string::npos)
        << found.out;
    for (const auto& entry :
         fs::directory_iterator(std::string(VQ_SOURCE_DIR) + "/samples/requests")) {
        std::string command = std::string(VILK_SELECT) + " validate --found --request " +
                              Quote(entry.path().string());
        for (const auto& file : fs::directory_iterator(VQ_SAMPLE_DIR))
            if (file.path().extension() == ".vilk") command += " " + Quote(file.path().string());
        const Outcome all = Shell(command);
        for (std::size_t at = all.out.find("fits; item "); at != std::string::npos;
             at = all.out.find("fits; item ", at + 1)) {
            const std::string line = all.out.substr(at, all.out.find('\n', at) - at);
            EXPECT_NE(line.find(" ("), std::string::npos) << line;  // the item's name
        }
    }
}

// Files opening in parallel change nothing a caller sees: the same text, JSON, error lines and
// exit status as one file after another, over the samples, the malformed files and a missing one.
TEST_F(ToolTest, ParallelOpeningGivesTheSameOutputInTheSameOrder) {
    std::vector<std::string> files;
    for (const char* folder : {VQ_SAMPLE_DIR, VQ_SOURCE_DIR "/tests/data/malformed"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".vilk") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    files.insert(files.begin() + 3, "/no/such.vilk");
    const std::string request = R"({"items": [{"type": 100001, "min": 0}],
                                    "period": {"min_steps": 2}, "global": {"min_items": 2}})";
    // One request file and one date, so that the JSON output's provenance is the same too.
    const std::string requestFile = WriteRequest(request);
    const auto run = [&](const std::string& options) {
        std::string command = std::string("SOURCE_DATE_EPOCH=0 ") + VILK_SELECT + " validate " +
                              options + " --request " + Quote(requestFile);
        for (const auto& f : files) command += " " + Quote(f);
        return Shell(command);
    };
    for (const std::string options : {"", "--json", "--found"}) {
        const Outcome one = run(options + " --jobs 1");
        const std::string oneErr = Stderr();
        const Outcome many = run(options + " --jobs 16");
        EXPECT_EQ(one.status, many.status) << options;
        EXPECT_EQ(one.out, many.out) << options;
        EXPECT_EQ(oneErr, Stderr()) << options;
        EXPECT_NE(oneErr.find("/no/such.vilk"), std::string::npos);
    }
    EXPECT_EQ(2, Validate(request, files, "--jobs 0").status);
}

// The path check itself is SelectorTest.PathCheckWithItemNumbers.
TEST_F(ToolTest, SelectedItemsGoThroughThePathCheck) {
    Outcome wrong =
        Validate(R"({"items": [{"type": 100001}], "selected": [2, 1]})", {Sample("tavlor_ready")});
    EXPECT_EQ(1, wrong.status);
    EXPECT_EQ(
        "The number of Preselected Items is diffrent from the number of item requests: "
        "Invalid  \n",
        wrong.out);
}

TEST_F(ToolTest, BadRequestFilesNameTheKey) {
    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"itemz": []})", "itemz"},
        {R"({"items": {}})", "items"},
        {R"({"items": [{"type": "water"}]})", "items[0].type"},
        {R"({"items": [{"interval": {"W": 1.0}}]})", "items[0].interval.W"},
        {R"({"items": [{"points": {"X": 1.5}}]})", "items[0].points.X"},
        {R"({"period": {"start": "2020-01-01"}})", "period.start"},
        {R"({"period": {"end": "2020-02-30 00:00:00"}})", "period.end"},
        {R"({"period": {"axis_type": 7}})", "period.axis_type"},
        {R"({"global": {"float": 1}})", "global.float"},
        {R"({"global": {"projection": {"mode": 1}}})", "global.projection"},
        {R"({"selected": [-1]})", "selected[0]"},
        {R"([1, 2])", "request"},
        {R"({"items": [)", "not valid JSON"},
        {R"({"items": [{"dimensions": 5}]})", "items[0].dimensions"},
        {R"({"items": [{"dimensions": 2, "min_points": {"Y": -1}}]})", "items[0].min_points.Y"},
        {R"({"global": {"max_items": -3}})", "global.max_items"},
        {R"({"global": {"min_points": {"0": 1}}})", "global.min_points.0"},
        {R"({"global": {"items": 1, "items": 2}})", "global.items: duplicate key"},
        {R"({"items": [{"type": 1, "unit": 2, "type": 3}]})", "items[0].type: duplicate key"},
        {"{}\n]", "not valid JSON"},
        {R"({"global": {"projection": {"name": [[[[[[[1]]]]]]]}}})", "nested deeper"},
    };
    for (const Case& c : cases) {
        Outcome run = Validate(c.json, {Sample("tavlor_ready")});
        EXPECT_EQ(2, run.status) << c.json;
        EXPECT_EQ("", run.out) << c.json;
        EXPECT_NE(std::string::npos, Stderr().find(c.key)) << c.json << " -> " << Stderr();
    }
    EXPECT_EQ(
        2, Shell(std::string(VILK_SELECT) + " validate " + Quote(Sample("tavlor_ready"))).status);
    EXPECT_EQ(2, Shell(std::string(VILK_SELECT) + " validate --request /no/such.json x").status);
    EXPECT_EQ(2, Shell(std::string(VILK_SELECT)).status);
    EXPECT_EQ(0, Shell(std::string(VILK_SELECT) + " validate --help").status);
}

// A folder, a binary file or an oversized file as the request file: exit 2 with the path and
// the reason. Requests beyond the limits are refused while they are read, naming the list.
TEST_F(ToolTest, RequestFilesThatCannotBeUsedExitTwo) {
    const std::string zero = WriteRequest(std::string("{}\0{}", 5));
    const std::string tooLarge = WriteRequest("{}" + std::string(5u << 20, ' '));
    for (const std::string& path : {m_folder.Dir(), zero, tooLarge}) {
        Outcome run = Shell(std::string(VILK_SELECT) + " validate --request " + Quote(path) + " " +
                            Quote(Sample("tavlor_ready")));
        EXPECT_EQ(2, run.status) << path;
        EXPECT_EQ("", run.out);
        EXPECT_NE(std::string::npos, Stderr().find(path + ": cannot read the request file: "))
            << Stderr();
    }
    std::string items = R"({"items": [{})";
    for (int i = 0; i < 1000; ++i) items += ", {}";
    Outcome run = Validate(items + "]}", {Sample("tavlor_ready")});
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, Stderr().find("items: more than 1000 item requests")) << Stderr();
    std::string numbers = R"({"selected": [1)";
    for (int i = 0; i < 100000; ++i) numbers += ",1";
    run = Validate(numbers + "]}", {Sample("tavlor_ready")});
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, Stderr().find("selected: more than 100000 entries")) << Stderr();
}

// Combinations that cannot mean what was written are applied, with a warning naming the key.
TEST_F(ToolTest, MeaninglessCombinationsAreWarnedAbout) {
    Outcome run = Validate(R"({"items": [{"type": 100001, "interval": {"X": 20.0}}],
        "period": {"start": "2020-02-01 00:00:00", "end": "2020-01-01 00:00:00"},
        "global": {"min_items": 3, "max_items": 2}})",
                           {Sample("tavlor_ready")});
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.out.find("Validation of Data Period"));
    const std::string warnings = Stderr();
    for (const char* key :
         {"warning: items[0].interval: ", "warning: period.start: ", "warning: global.min_items: "})
        EXPECT_NE(std::string::npos, warnings.find(key)) << warnings;
    Validate(R"({"items": [{"dimensions": 2, "interval": {"X": 20.0}}],
        "global": {"min_items": 2, "max_items": 2}})",
             {Sample("tavlor_ready")});
    EXPECT_EQ("", Stderr());
}

// An unreadable file keeps the component's text on standard output and gets its path and
// reason on standard error; a path with a newline is quoted in the "==" line; JSON output
// stays valid for a path that is not UTF-8.
TEST_F(ToolTest, UnreadableFilesAndOddPathsAreReportedClearly) {
    const std::string odd = m_folder.Path("two\nlines.vilk");
    fs::copy_file(Sample("tavlor_ready"), odd);
    const std::string latin = m_folder.Path("caf\xe9.vilk");
    Outcome run = Validate("{}", {odd, m_folder.Dir(), latin});
    EXPECT_EQ(1, run.status);
    std::string quoted = odd;
    quoted.replace(quoted.find('\n'), 1, "\\n");
    EXPECT_EQ(0u, run.out.find("== \"" + quoted + "\": valid\n")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("== " + m_folder.Dir() +
                                              ": invalid\nA vilk file required: Invalid  \n"));
    const std::string errors = Stderr();
    EXPECT_NE(std::string::npos,
              errors.find(m_folder.Dir() + ": not a readable Vilk file: it is a directory"))
        << errors;
    EXPECT_NE(std::string::npos, errors.find(latin + ": cannot open: No such file")) << errors;

    Outcome json = Validate("{}", {latin}, "--json");
    EXPECT_EQ(1, json.status);
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(m_folder.Path("caf\xef\xbf\xbd.vilk"), parsed[0]["path"].get<std::string>());
}

// A German user reads German: over every sample file and sample request (and one request that
// asks for every kind of literal text of the checks), no condition of the German output is word
// for word its English twin, apart from lines of numbers and symbols only. The connective at a
// line's end and the verdict are cut off first, so the conditions themselves are compared.
TEST_F(ToolTest, GermanLinesAreNeverTheirEnglishTwins) {
    std::vector<std::string> requests;
    for (const auto& entry :
         fs::directory_iterator(std::string(VQ_SOURCE_DIR) + "/samples/requests"))
        requests.push_back(entry.path().string());
    std::sort(requests.begin(), requests.end());
    requests.push_back(WriteRequest(R"({"items": [{"type": 100001, "unit": 1000},
          {"types": [100004, 100022], "optional": 1}, {"type": 42}],
        "period": {"axis_type": 2, "unit": 0, "equivalent_with_any": [1402, 1403]},
        "global": {"projection": {"name": "UTM-32", "mode": 1}, "projection_type": 1,
          "item_types": [100001, 100009], "dynamic_points": {"X": 10}}})"));
    requests.push_back(WriteRequest(R"({"period": {"axis_type": 4, "units": [1400, 1403]},
        "global": {"projection": {"name": "UTM-32", "mode": 0}, "projection_type": 0}})"));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(VQ_SAMPLE_DIR))
        if (entry.path().extension() == ".vilk") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 20u);

    const auto conditions = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
            for (const char* end : {" and", " und"})
                if (line.size() > 4 && line.compare(line.size() - 4, 4, end) == 0)
                    line.resize(line.size() - 4);
            const std::size_t colon = line.rfind(": ");
            if (colon != std::string::npos &&
                line.find_first_of(" \t", colon + 2) == std::string::npos)
                line.resize(colon);
            lines.push_back(line);
        }
        return lines;
    };
    const auto onlyNumbersAndSymbols = [](const std::string& line) {
        return std::none_of(line.begin(), line.end(),
                            [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
    };
    int compared = 0;
    std::vector<std::string> alike;
    for (const std::string& request : requests) {
        std::string command =
            std::string(VILK_SELECT) + " validate --found --request " + Quote(request);
        for (const std::string& file : files) command += " " + Quote(file);
        const Outcome english = Shell("LANG=C LC_ALL= " + command);
        const Outcome german = Shell("LANG=de_DE.UTF-8 LC_ALL= " + command);
        ASSERT_EQ(english.status, german.status) << request;
        const auto en = conditions(english.out), de = conditions(german.out);
        ASSERT_EQ(en.size(), de.size()) << request << "\n" << english.out << german.out;
        // "== PATH: valid" before each file is the tool's fixed separator, alike in every language.
        for (std::size_t i = 0; i < en.size(); ++i, ++compared)
            if (!en[i].empty() && en[i] == de[i] && en[i].rfind("== ", 0) != 0 &&
                !onlyNumbersAndSymbols(en[i]))
                alike.push_back(en[i]);
    }
    EXPECT_GT(compared, 500);
    std::sort(alike.begin(), alike.end());
    alike.erase(std::unique(alike.begin(), alike.end()), alike.end());
    std::string list;
    for (const auto& line : alike) list += line + "\n";
    EXPECT_TRUE(alike.empty()) << "English in German output:\n" << list;
}

}  // namespace

// --report OUT.csv for the sample project and a sample request is the kept table, byte for byte
// (file names relative to the sample folder in the C locale's order, English texts).
TEST_F(ToolTest, CsvReportOfTheSampleProject) {
    const std::string golden =
        std::string(VQ_SOURCE_DIR) + "/tests/tools/vilk-select/golden/boundary.csv";
    const Outcome run =
        Shell("export LANG=C LC_ALL=C && cd " + Quote(VQ_SAMPLE_DIR) + " && " + VILK_SELECT +
              " validate --request " +
              Quote(std::string(VQ_SOURCE_DIR) + "/samples/requests/boundary.json") + " --report " +
              Quote(m_folder.Path("out.csv")) + " *.vilk");
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(vqtest::ReadBytes(golden), vqtest::ReadBytes(m_folder.Path("out.csv")))
        << "differs from " << golden;
}

// A file whose name a spreadsheet would run as a formula is named in the CSV as text: an
// apostrophe in front, the rest as it is.
TEST_F(ToolTest, CsvReportNamesNoFileAsAFormula) {
    for (const char* name : {"=1+2.vilk", "@SUM(A1).vilk", "-cmd.vilk"})
        fs::copy_file(Sample("tavlor_ready"), m_folder.Path(name));
    const Outcome run =
        Shell("cd " + Quote(m_folder.Path("")) + " && " + VILK_SELECT + " validate --request " +
              Quote(std::string(VQ_SOURCE_DIR) + "/samples/requests/boundary.json") +
              " --report r.csv -- =1+2.vilk @SUM\\(A1\\).vilk -cmd.vilk");
    EXPECT_EQ(0, run.status) << run.err;
    const std::string csv = vqtest::ReadBytes(m_folder.Path("r.csv"));
    for (const char* row :
         {"\r\n'=1+2.vilk,usable,", "\r\n'@SUM(A1).vilk,usable,", "\r\n'-cmd.vilk,usable,"})
        EXPECT_NE(std::string::npos, csv.find(row)) << row << " in\n" << csv.substr(0, 400);
}

// Tags and texts of an HTML page, for checking the report's structure: every element that is
// not void is closed in order, and the character references the report writes are decoded.
struct HtmlPage {
    std::vector<std::string> paths;              ///< texts of <span class="path">
    std::vector<std::vector<std::string>> rows;  ///< cell texts of <tr class="condition ...">
    std::string error;

    explicit HtmlPage(const std::string& html) {
        std::vector<std::string> open;
        std::string text, rowClass;
        std::vector<std::string> cells;
        bool inPath = false;
        for (std::size_t at = html.find("<html"); at < html.size();) {
            if (html[at] == '&') {
                const std::size_t end = html.find(';', at);
                const std::string name = html.substr(at + 1, end - at - 1);
                if (name == "amp")
                    text += '&';
                else if (name == "lt")
                    text += '<';
                else if (name == "gt")
                    text += '>';
                else if (name == "quot")
                    text += '"';
                else if (name == "#39")
                    text += '\'';
                else if (name == "#x2713")
                    text += "\xE2\x9C\x93";
                else if (name == "#x2717")
                    text += "\xE2\x9C\x97";
                else
                    error = "unknown reference &" + name + ";";
                at = end + 1;
                continue;
            }
            if (html[at] != '<') {
                text += html[at++];
                continue;
            }
            const std::size_t end = html.find('>', at);
            const std::string tag = html.substr(at + 1, end - at - 1);
            at = end + 1;
            const std::string name = tag.substr(0, tag.find(' '));
            if (name == "br" || name == "meta") {
                text += '\n';
            } else if (name[0] == '/') {
                if (open.empty() || open.back() != name.substr(1))
                    error = "</" + name.substr(1) + "> closes " + (open.empty() ? "" : open.back());
                if (!open.empty()) open.pop_back();
                if (inPath && name == "/span") paths.push_back(text), inPath = false;
                if ((name == "/td" || name == "/th") && !rowClass.empty()) cells.push_back(text);
                if (name == "/tr" && !rowClass.empty()) rows.push_back(cells), rowClass.clear();
            } else {
                open.push_back(name);
                inPath = inPath || tag == "span class=\"path\"";
                if (name == "tr" && tag.find("class=\"condition") != std::string::npos)
                    rowClass = tag, cells.clear();
                if (name == "td" || name == "th" || inPath) text.clear();
            }
        }
        if (!open.empty()) error = "<" + open.back() + "> not closed";
    }
};

// --report OUT.html: every file and every condition of the JSON output is on the page, with
// its verdict as a mark and a word; names with "<", "&" and a byte that is not UTF-8 come out
// escaped and replaced; the request file is named by its SHA-256.
TEST_F(ToolTest, HtmlReportHoldsEveryFileAndConditionSafely) {
    const std::string odd = m_folder.Path("a<b>&c\xff.vilk");
    fs::copy_file(Sample("lake_2d_flow"), odd);
    const std::vector<std::string> files = {Sample("tavlor_ready"), odd, "/no/such.vilk"};
    const std::string request = R"({"items": [{"type": 100001, "min": 0}],
        "period": {"axis_type": 3}, "global": {"min_items": 2}})";
    const Outcome json = Validate(request, files, "--json");
    const Outcome run = Validate(request, files, "--report " + Quote(m_folder.Path("r.html")));
    EXPECT_EQ(1, run.status);
    const std::string html = vqtest::ReadBytes(m_folder.Path("r.html"));
    EXPECT_EQ(std::string::npos, html.find("\xff"));
    EXPECT_EQ(std::string::npos, html.find("<script"));
    const HtmlPage page(html);
    ASSERT_EQ("", page.error);
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    EXPECT_NE(std::string::npos, html.find(parsed[0]["provenance"]["request_sha256"]));
    const int usable = parsed[0]["valid"].get<bool>() + parsed[1]["valid"].get<bool>();
    EXPECT_NE(std::string::npos, html.find(std::to_string(usable) + " of 3 files usable"));
    EXPECT_NE(std::string::npos, html.find("/no/such.vilk</span>: cannot open: No such file"));
    std::size_t row = 0;
    for (const auto& file : parsed) {
        EXPECT_NE(page.paths.end(), std::find(page.paths.begin(), page.paths.end(), file["path"]))
            << file["path"];
        for (const auto& m : file["messages"]) {
            if (m["kind"] == "header") continue;
            ASSERT_LT(row, page.rows.size());
            const std::vector<std::string>& cells = page.rows[row++];
            ASSERT_EQ(3u, cells.size());
            EXPECT_EQ(m["text"], cells[0]);
            EXPECT_EQ(m.value("found", ""), cells[1]);
            EXPECT_EQ(m["verdict"] == 1 ? "\xE2\x9C\x93 OK" : "\xE2\x9C\x97 Invalid", cells[2]);
        }
    }
    EXPECT_EQ(row, page.rows.size());
    EXPECT_NE(page.paths.end(), std::find(page.paths.begin(), page.paths.end(),
                                          m_folder.Path("a<b>&c\xEF\xBF\xBD.vilk")));
}

// Checks `value` against `schema` for the keywords the output's schema uses: type, required,
// properties, items and enum (no other keyword of JSON Schema). Each mismatch is one line of
// the result, naming where it is.
std::string SchemaMismatches(const nlohmann::json& value, const nlohmann::json& schema,
                             const std::string& where) {
    static const std::map<std::string, bool (nlohmann::json::*)() const noexcept> kTypes = {
        {"array", &nlohmann::json::is_array},
        {"object", &nlohmann::json::is_object},
        {"string", &nlohmann::json::is_string},
        {"boolean", &nlohmann::json::is_boolean},
        {"integer", &nlohmann::json::is_number_integer}};
    if (schema.contains("type") && !(value.*kTypes.at(schema["type"]))())
        return where + ": not of type " + schema["type"].get<std::string>() + "\n";
    std::string out;
    if (schema.contains("enum") &&
        std::find(schema["enum"].begin(), schema["enum"].end(), value) == schema["enum"].end())
        out += where + ": " + value.dump() + " not in the enum\n";
    for (const auto& key : schema.value("required", nlohmann::json::array()))
        if (!value.contains(key)) out += where + ": lacks " + key.get<std::string>() + "\n";
    const nlohmann::json properties = schema.value("properties", nlohmann::json::object());
    for (const auto& [key, sub] : properties.items())
        if (value.contains(key)) out += SchemaMismatches(value[key], sub, where + "." + key);
    if (schema.contains("items"))
        for (std::size_t i = 0; i < value.size(); ++i)
            out +=
                SchemaMismatches(value[i], schema["items"], where + "[" + std::to_string(i) + "]");
    return out;
}

// Every sample file's --json output, under every sample request, meets the output's schema;
// the provenance names the request file and the SHA-256 of its bytes.
TEST_F(ToolTest, JsonOutputMeetsItsSchema) {
    const nlohmann::json schema = nlohmann::json::parse(
        vqtest::ReadBytes(std::string(VQ_SOURCE_DIR) + "/docs/vilk-select-output.schema.json"));
    ASSERT_NE("", SchemaMismatches(nlohmann::json::parse(R"([{"path": 1}])"), schema, "$"));
    std::string files;
    for (const auto& entry : fs::directory_iterator(VQ_SAMPLE_DIR))
        if (entry.path().extension() == ".vilk") files += " " + Quote(entry.path().string());
    for (const auto& entry :
         fs::directory_iterator(std::string(VQ_SOURCE_DIR) + "/samples/requests")) {
        const std::string request = entry.path().string();
        const Outcome run = Shell(std::string(VILK_SELECT) + " validate --json --request " +
                                  Quote(request) + files);
        const nlohmann::json output = nlohmann::json::parse(run.out);
        EXPECT_EQ("", SchemaMismatches(output, schema, "$")) << request;
        EXPECT_EQ(request, output[0]["provenance"]["request_file"]);
        const Outcome sum = Shell("sha256sum " + Quote(request));
        EXPECT_EQ(sum.out.substr(0, 64), output[0]["provenance"]["request_sha256"]);
    }
}

// A report is written whole or not at all: when the write fails midway (a file size limit, as
// root meets it too) or its folder does not exist, the earlier report stays as it was, no
// other file is left and the exit status is 3. An unknown extension is a usage error.
TEST_F(ToolTest, FailedReportLeavesNothingBehind) {
    const std::string dir = m_folder.Path("reports");
    fs::create_directory(dir);
    const std::string kept = vqtest::ReadBytes(m_folder.Put("reports/r.html", "earlier"));
    std::string command = std::string(VILK_SELECT) + " validate --request " +
                          Quote(WriteRequest(R"({"global": {"min_items": 2}})"));
    for (int i = 0; i < 20; ++i) command += " " + Quote(Sample("lake_2d_flow"));
    const Outcome cut = Shell("trap '' XFSZ; ulimit -f 4; " + command + " --report " +
                              Quote(dir + "/r.html") + " >/dev/null");
    EXPECT_EQ(3, cut.status);
    EXPECT_NE(std::string::npos, Stderr().find("cannot write the report")) << Stderr();
    EXPECT_EQ(kept, vqtest::ReadBytes(dir + "/r.html"));
    EXPECT_EQ(1, std::distance(fs::directory_iterator(dir), fs::directory_iterator()));

    EXPECT_EQ(3, Shell(command + " --report " + Quote(m_folder.Path("none/r.csv"))).status);
    EXPECT_FALSE(fs::exists(m_folder.Path("none")));
    const Outcome usage = Shell(command + " --report r.txt");
    EXPECT_EQ(2, usage.status);
    EXPECT_EQ("", usage.out);
    EXPECT_NE(std::string::npos, Stderr().find(".html, .htm or .csv")) << Stderr();
}
