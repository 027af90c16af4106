// Runs the `vilk` tool as a program: make/info round trip against golden output, rejected
// descriptions, unreadable files, the table listings, the help of every command and the
// timeline of files' periods.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/PngFile.h"
#include "tests/support/ToolRun.h"
#include "timeline/Timeline.h"

namespace {

using vqtest::ReadBytes;
using vqtest::ToolRun;
using vqtest::WriteBytes;

class VilkTool : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_folder.Path(name); }
    /// Runs `vilk ARGS` in the test folder.
    ToolRun Vilk(const std::string& args) const {
        // `VILK_TOOL` is a string literal, so it joins the quote characters at compile time and
        // the tool's path becomes one single-quoted word in the command line. `args` goes in
        // unquoted, so an argument with spaces or a newline must carry its own quotes, as the
        // newline test does.
        return vqtest::RunTool(m_folder, "'" VILK_TOOL "' " + args);
    }

    // Shared by `Path` and `Vilk`, so files written through `Path` and relative names in a command
    // refer to the same directory.
    vqtest::TestFolder m_folder;
};

// The golden description is copied into the test folder and made into a file. Both `info` outputs
// are then compared byte for byte with golden files, so any change in formatting, spacing or key
// order fails here.
TEST_F(VilkTool, MakeThenInfoMatchesGoldenTextAndJson) {
    const std::string golden = VILK_GOLDEN_DIR;
    WriteBytes(Path("small.json"), ReadBytes(golden + "/small.json"));
    ToolRun make = Vilk("make small.json small.vilk");
    ASSERT_EQ(make.status, 0) << make.err;
    // `make` must succeed silently: status 0 and nothing at all on standard error.
    EXPECT_TRUE(make.err.empty());

    ToolRun text = Vilk("info small.vilk");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, ReadBytes(golden + "/small.info.txt"));

    // Here `--json` comes after the file name; the ramp test puts it before, so both option
    // positions are run.
    ToolRun json = Vilk("info small.vilk --json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out, ReadBytes(golden + "/small.info.json"));
}

// An item with `min`/`max` and no `values`, on a time axis given by explicit positions. The JSON
// output must give back every number it was made from.
TEST_F(VilkTool, RampAndDoublePrecisionValuesSurviveTheRoundTrip) {
    WriteBytes(Path("ramp.json"), R"({"time":{"kind":2,"unit":1402,"start":1,"steps":3,
        "positions":[0,1,5]},
      "items":[{"name":"r","type":100009,"unit":1600,"data_type":2,
                "axis":{"kind":2,"counts":[4],"intervals":[0.5],"origins":[-1]},
                "min":-2.5,"max":7.25,"unit_conversion":true}]})");
    ASSERT_EQ(Vilk("make ramp.json ramp.vilk").status, 0);
    ToolRun info = Vilk("info --json ramp.vilk");
    ASSERT_EQ(info.status, 0) << info.err;
    const nlohmann::json j = nlohmann::json::parse(info.out);
    EXPECT_EQ(j["time"]["kind"], 2);
    // Positions [0,1,5] give 5 − 0 = 5, whatever the `start` of 1 is.
    EXPECT_EQ(j["time"]["span"], 5.0);  // from the first to the last position
    EXPECT_EQ(j["time"]["start"], 1.0);
    EXPECT_EQ(j["time"]["steps"], 3);
    EXPECT_EQ(j["time"]["unit"], 1402);
    const nlohmann::json& item = j["items"][0];
    EXPECT_EQ(item["data_type"], 2);
    // -1, 0.5, -2.5 and 7.25 are exact binary fractions, so exact equality holds even if they pass
    // through `float` on the way.
    EXPECT_EQ(item["axis"]["origins"][0], -1.0);
    EXPECT_EQ(item["axis"]["intervals"][0], 0.5);
    EXPECT_EQ(item["min"], -2.5);
    EXPECT_EQ(item["max"], 7.25);
    EXPECT_EQ(item["unit_conversion"], true);
}

// One rejected description. `name` becomes the suffix of the instance's test name, `json` is
// written as the input file, and `key` must occur in standard error.
struct BadDescription {
    const char* name;
    const char* json;
    const char* key;  ///< the message must name this key: "items[0].type: ..."
};

// Each description is wrong in one way; the tool must name the key, exit 2, write nothing.
const BadDescription kBadDescriptions[] = {
    {"UnknownTopKey", R"({"titel":"x: "})", "titel: "},
    {"UnknownAxisKey", R"({"items":[{"name":"a","axis":{"kind":1,"size":2}}]})",
     "items[0].axis.size: "},
    {"TitleNotString", R"({"title":3})", "title: "},
    {"TypeNotInteger", R"({"items":[{"name":"a","type":1.5}]})", "items[0].type: "},
    {"ItemsNotArray", R"({"items":{}})", "items: "},
    {"FlagNotBool", R"({"items":[{"name":"a","unit_conversion":1}]})",
     "items[0].unit_conversion: "},
    {"ValueNotNumber", R"({"items":[{"name":"a","values":["nan"]}]})", "items[0].values[0]: "},
    {"CountsForKind",
     R"({"items":[{"name":"a: "},{"name":"b: "},{"name":"c","axis":{"kind":5,"counts":[3],
        "intervals":[1,1]}}]})",
     "items[2].axis.counts: "},
    {"IntervalsForKind",
     R"({"items":[{"name":"a","axis":{"kind":2,"counts":[3],"intervals":[1,1]}}]})",
     "items[0].axis.intervals: "},
    {"CoordinateLength",
     R"({"items":[{"name":"a","axis":{"kind":3,"counts":[3],"coordinates":[[0,1]]}}]})",
     "items[0].axis.coordinates"},
    {"CurvilinearLength",
     R"({"static_items":[{"name":"a","axis":{"kind":12,"counts":[2,2],
        "coordinates":[[0,1,0,1],[0,0,1]]}}]})",
     "static_items[0].axis.coordinates"},
    {"ValueCount",
     R"({"time":{"kind":1,"steps":2,"step":1},"items":[{"name":"a","axis":{"kind":2,
        "counts":[2],"intervals":[1]},"values":[1,2,3]}]})",
     "items[0].values: "},
    {"PositionsCount", R"({"time":{"kind":2,"steps":3,"positions":[0,1]}})", "time.positions: "},
    {"StepOnNeqAxis", R"({"time":{"kind":4,"start_date":"2020-01-01","start_time":"00:00:00",
        "steps":1,"positions":[0],"step":1}})",
     "time.step: "},
    {"SpanOnEqAxis", R"({"time":{"kind":1,"span":1}})", "time.span: "},
    {"BadStartDate", R"({"time":{"kind":3,"start_date":"2020-13-01","start_time":"00:00:00: "}})",
     "time.start_date: "},
    {"MissingStartTime", R"({"time":{"kind":3,"start_date":"2020-01-01"}})", "time.start_time: "},
    {"ValuesAndRamp", R"({"items":[{"name":"a","values":[1],"min":0}]})", "items[0].values: "},
    {"AxisKindTooLarge", R"({"items":[{"name":"a","axis":{"kind":14}}]})", "items[0].axis.kind: "},
    {"AxisKindReserved", R"({"items":[{"name":"a","axis":{"kind":7,"counts":[1,1]}}]})",
     "items[0].axis.kind: "},
    {"TimeKindTooLarge", R"({"time":{"kind":5}})", "time.kind: "},
    {"DataTypeUnknown", R"({"items":[{"name":"a","data_type":3}]})", "items[0].data_type: "},
    {"IntegerBelowRange", R"({"file_type":-2147483649})", "file_type: "},
    {"StartDateOnRelativeAxis", R"({"time":{"kind":1,"start_date":"2020-01-01","steps":1}})",
     "time.start_date: "},
    {"NoSuchCalendarDay",
     R"({"time":{"kind":3,"start_date":"2023-02-29","start_time":"00:00:00"}})",
     "time.start_date: "},
    {"IntervalBeyondFloat",
     R"({"items":[{"name":"a","axis":{"kind":2,"counts":[2],"intervals":[1e300]}}]})",
     "items[0].axis.intervals[0]: "},
    {"NaNOnlyForValues", R"({"items":[{"name":"a","min":"NaN"}]})", "items[0].min: "},
    {"UnsignedWrapsAround", R"({"file_type":18446744073709551615})", "file_type: "},
    {"NotAnObject", R"([1,2])", "description: "},
    {"ZeroByteInName", R"({"static_items":[{"name":"\u0000"}]})", "static_items[0].name: "},
    {"EmptyValues", R"({"items":[{"name":"a","values":[]}]})", "items[0].values: "},
    {"ValueBeyondFloat", R"({"items":[{"name":"a","axis":{"kind":2,"counts":[2],
        "intervals":[1]},"values":[1,-1e39]}]})",
     "items[0].values[1]: "},
    {"RampBeyondFloat", R"({"items":[{"name":"a","min":-1e300}]})", "items[0].min: "},
    {"SyntaxError", R"({"title":)", "not valid JSON"},
};

// Combines the fixture's folder and runner with one `BadDescription` per test instance.
class VilkToolBadDescription : public VilkTool,
                               public ::testing::WithParamInterface<BadDescription> {};

// Every bad description must give exit status 2, a message holding the key, nothing on standard
// output, and no `bad.vilk` afterwards, not even a partly written one.
TEST_P(VilkToolBadDescription, ExitsTwoNamingTheKeyAndWritesNothing) {
    WriteBytes(Path("bad.json"), GetParam().json);
    ToolRun run = Vilk("make bad.json bad.vilk");
    EXPECT_EQ(run.status, 2);
    // A substring search, so the message may add its reason after the key. Most keys end in ": ",
    // which pins the key to the "key: reason" form. For example, "items[0].type: " matches only
    // when the type key is followed directly by the separator. The two coordinate cases lack the
    // colon and match the key alone.
    EXPECT_NE(run.err.find(GetParam().key), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(std::filesystem::exists(Path("bad.vilk")));
}

// Names each instance after `BadDescription::name`, e.g. `.../TypeNotInteger`. The names must
// therefore stay unique and be valid test-name identifiers.
INSTANTIATE_TEST_SUITE_P(Schema, VilkToolBadDescription, ::testing::ValuesIn(kBadDescriptions),
                         [](const auto& info) { return std::string(info.param.name); });

// Item a holds ["NaN",2,-4]: NaN is left out, giving min −4 and max 2. Item b holds only NaN, so
// it has no statistics and both come out as JSON null.
TEST_F(VilkTool, NaNStringsAreMissingValuesOutsideTheStatistics) {
    WriteBytes(Path("nan.json"), R"({"items":[{"name":"a","axis":{"kind":3,"counts":[3],
        "coordinates":[[0,1,3]]},"values":["NaN",2,-4]},
        {"name":"b","values":["NaN"]}]})");
    ASSERT_EQ(Vilk("make nan.json nan.vilk").status, 0);
    ToolRun info = Vilk("info --json nan.vilk");
    ASSERT_EQ(info.status, 0) << info.err;
    const nlohmann::json j = nlohmann::json::parse(info.out);
    EXPECT_EQ(j["items"][0]["min"], -4.0);
    EXPECT_EQ(j["items"][0]["max"], 2.0);
    EXPECT_TRUE(j["items"][1]["min"].is_null());  // only NaN: no statistics
    EXPECT_TRUE(j["items"][1]["max"].is_null());
}

// Six unreadable inputs, each run as plain text and as JSON. Each must give exit 1, an empty
// standard output, and a standard error that names the file and a reason.
TEST_F(VilkTool, UnreadableFilesExitOneWithAMessage) {
    WriteBytes(Path("other.vilk"), "this is no Vilk file, only some text of another format\n");
    WriteBytes(Path("empty.vilk"), "");
    // A directory and, further on, a FIFO carry the .vilk suffix but hold no file bytes. Opening a
    // FIFO for reading waits for a writer, so this case would hang unless the tool refuses it
    // before it reads.
    ASSERT_EQ(::mkdir(Path("folder.vilk").c_str(), 0700), 0);
    WriteBytes(Path("small.json"), ReadBytes(std::string(VILK_GOLDEN_DIR) + "/small.json"));
    ASSERT_EQ(Vilk("make small.json small.vilk").status, 0);
    // A valid file made by the tool itself, the base for the damaged copy.
    const std::string whole = ReadBytes(Path("small.vilk"));
    ASSERT_EQ(::mkfifo(Path("fifo.vilk").c_str(), 0600), 0);
    // The static block is the end of the file: its first item's length made impossible.
    std::string damaged = whole;
    // Reads bytes 24, 25 and 26 as a little-endian number. `<<` binds tighter than `|`, so each
    // byte is shifted before the three are joined. For example, 0x40 0x01 0x00 gives 0x140 = 320.
    const std::size_t staticOffset = static_cast<unsigned char>(whole[24]) |
                                     static_cast<unsigned char>(whole[25]) << 8 |
                                     static_cast<unsigned char>(whole[26]) << 16;
    // Keeps the eight overwritten bytes inside the file, so `replace` only overwrites and never
    // appends.
    ASSERT_LT(staticOffset + 8, whole.size());
    // Overwrites the first eight bytes of the static block with 0xFF, in place; the file keeps its
    // size. The expected reason names static item 1.
    damaged.replace(staticOffset, 8, std::string(8, '\xff'));
    WriteBytes(Path("damaged-static.vilk"), damaged);

    const struct {
        const char* file;
        const char* reason;
    } cases[] = {{"missing.vilk", "No such file"},
                 {"other.vilk", "not of the Vilk format"},
                 {"empty.vilk", "empty"},
                 {"folder.vilk", "directory"},
                 {"fifo.vilk", "not a regular file"},
                 {"damaged-static.vilk", "damaged or truncated: static item 1"}};
    // Both output modes must report a failure the same way.
    for (const auto& c : cases) {
        for (const char* option : {"", " --json"}) {
            ToolRun run = Vilk(std::string("info ") + c.file + option);
            EXPECT_EQ(run.status, 1) << c.file;
            EXPECT_TRUE(run.out.empty()) << c.file;
            // The message has the form "file: reason"; the colon after the name is checked too.
            EXPECT_NE(run.err.find(std::string(c.file) + ": "), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        }
    }
}

// A missing input and an output in a nonexistent folder are file faults (exit 1), not description
// errors (exit 2). The message names the output path.
TEST_F(VilkTool, MakeReportsFileFaultsWithExitOne) {
    EXPECT_EQ(Vilk("make absent.json out.vilk").status, 1);
    WriteBytes(Path("ok.json"), R"({"title":"t"})");
    ToolRun run = Vilk("make ok.json no/such/folder/out.vilk");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no/such/folder/out.vilk: "), std::string::npos) << run.err;
}

// A description that is no text file (a folder, a file with a zero byte) is a usage error
// with the path and the reason.
TEST_F(VilkTool, DescriptionsThatAreNoTextExitTwo) {
    ASSERT_EQ(::mkdir(Path("folder.json").c_str(), 0700), 0);
    // The length argument 3 keeps the NUL byte. Built from the literal alone, the string would
    // stop at the NUL and hold only "{}".
    WriteBytes(Path("binary.json"), std::string("{}\0", 3));
    for (const char* name : {"folder.json", "binary.json"}) {
        ToolRun run = Vilk(std::string("make ") + name + " out.vilk");
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_NE(run.err.find(std::string(name) + ": not a description: "), std::string::npos)
            << run.err;
        // Checked after each run, so neither failing input may leave `out.vilk` behind.
        EXPECT_FALSE(std::filesystem::exists(Path("out.vilk")));
    }
}

// Texts of a file are 8-bit: bytes that are not UTF-8 keep their bytes in the text form and
// come out as U+FFFD in JSON, which stays valid; a path with a newline is quoted.
TEST_F(VilkTool, TextsThatAreNotUtf8AreWrittenReadably) {
    // XY marks where raw bytes go; they are swapped in after `make`, because the JSON description
    // can only carry valid UTF-8.
    WriteBytes(Path("t.json"), R"({"title":"abXYcd","items":[{"name":"nXY"}]})");
    ASSERT_EQ(Vilk("make t.json t.vilk").status, 0);
    std::string bytes = ReadBytes(Path("t.vilk"));
    // Replaces each XY, in the title and the name, by E9 FF. The replacement has the same length,
    // so the file's size and every offset in it stay as `make` wrote them. The next search starts
    // at `at`, which is safe because the new bytes hold no "XY".
    for (std::size_t at = bytes.find("XY"); at != std::string::npos; at = bytes.find("XY", at))
        bytes.replace(at, 2, "\xe9\xff");
    // The file name holds a real newline; the commands below wrap it in single quotes for the
    // command line.
    WriteBytes(Path("latin\nname.vilk"), bytes);

    ToolRun text = Vilk("info 'latin\nname.vilk'");
    ASSERT_EQ(text.status, 0) << text.err;
    // `find` must return 0, so the output begins with the path, quoted and with its newline
    // escaped, followed by the Title line with the raw E9 FF bytes. The literal is split before
    // "cd" because "\xffcd" would read as one hex escape.
    EXPECT_EQ(0u, text.out.find("\"latin\\nname.vilk\"\nTitle:      ab\xe9\xff"
                                "cd\n"))
        << text.out;
    ToolRun json = Vilk("info --json 'latin\nname.vilk'");
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json j = nlohmann::json::parse(json.out);
    // Each non-UTF-8 byte becomes U+FFFD (EF BF BD), so two bytes give two replacement characters.
    // The literal is split for the same hex-escape reason.
    EXPECT_EQ(
        "ab\xef\xbf\xbd\xef\xbf\xbd"
        "cd",
        j["title"].get<std::string>());
    EXPECT_EQ("n\xef\xbf\xbd\xef\xbf\xbd", j["items"][0]["name"].get<std::string>());
}

/// "KEY<TAB>NAME": a decimal key, one tab, a name without tabs.
bool IsKeyTabName(const std::string& line) {
    // The first tab ends the key.
    const std::size_t tab = line.find('\t');
    // Rejects a line with no tab, an empty key, or an empty name after the tab.
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) return false;
    // An optional leading minus. For example, "-5\tx" passes, while "-\tx" fails on the next line
    // because the key has no digits.
    const std::size_t first = line[0] == '-' ? 1 : 0;
    if (first == tab) return false;
    for (std::size_t i = first; i < tab; ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    // A second tab anywhere in the name rejects the line.
    return line.find('\t', tab + 1) == std::string::npos;
}

// Both listings must be nothing but KEY<TAB>NAME lines.
TEST_F(VilkTool, TablesListOneKeyTabNameLinePerEntry) {
    for (const char* command : {"types", "units"}) {
        ToolRun run = Vilk(command);
        ASSERT_EQ(run.status, 0) << command;
        std::istringstream lines(run.out);
        std::string text;
        int count = 0;
        while (std::getline(lines, text)) {
            EXPECT_TRUE(IsKeyTabName(text)) << command << ": " << text;
            ++count;
        }
        // These are lower bounds only, so the tables may grow without failing the test.
        EXPECT_GE(count, std::string(command) == "types" ? 40 : 80) << command;
    }
    EXPECT_NE(Vilk("units").out.find("1403\tday\n"), std::string::npos);
}

// Every command has a help of its own, which speaks of that command.
TEST_F(VilkTool, HelpOfEveryCommand) {
    // Includes "-h" as the short form of the top-level help.
    for (const char* args : {"--help", "make --help", "info --help", "timeline --help",
                             "types --help", "units --help", "-h"}) {
        ToolRun run = Vilk(args);
        EXPECT_EQ(run.status, 0) << args;
        EXPECT_NE(run.out.find("Usage:"), std::string::npos) << args;
    }
    ToolRun info = Vilk("info --help");
    // A text check only: the info help must not contain "schema" and must describe damaged or
    // truncated files.
    EXPECT_EQ(info.out.find("schema"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("damaged or truncated"), std::string::npos) << info.out;
    ToolRun make = Vilk("make --help");
    // The make help must contain both phrases as plain text.
    EXPECT_NE(make.out.find("SIGTERM"), std::string::npos) << make.out;
    EXPECT_NE(make.out.find("regular file"), std::string::npos) << make.out;
}

TEST_F(VilkTool, WrongCommandLinesExitTwo) {
    // In order: no command, an unknown command, a missing output, a missing file, two files, an
    // unknown option, and an extra argument. Each is a usage error: status 2 and something on
    // standard error.
    for (const char* args : {"", "frobnicate", "make only-one.json", "info", "info a b",
                             "info --xml f.vilk", "types extra"}) {
        ToolRun run = Vilk(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_FALSE(run.err.empty()) << args;
    }
}

// `vilk timeline` on two calendar files a day apart and one without a calendar axis.
class VilkTimeline : public VilkTool {
protected:
    // Makes three files from one reused `d.json`. `day01` and `day03` have a calendar axis (kind
    // 3) with 25 steps of 3600 from midnight; `relative` has kind 1 with five steps of 60. An
    // ASSERT in `SetUp` stops the test before its body if `make` fails.
    void SetUp() override {
        const std::string item =
            R"("items":[{"name":"Level","type":100001,"unit":1000,"axis":{"kind":1},"min":0,"max":1}])";
        for (const char* day : {"01", "03"}) {
            WriteBytes(Path("d.json"),
                       std::string(R"({"time":{"kind":3,"unit":1400,"start_date":"2020-01-)") +
                           day + R"(","start_time":"00:00:00","step":3600,"steps":25},)" + item +
                           "}");
            ASSERT_EQ(Vilk(std::string("make d.json day") + day + ".vilk").status, 0);
        }
        WriteBytes(Path("d.json"),
                   R"({"time":{"kind":1,"unit":1400,"step":60,"steps":5},)" + item + "}");
        ASSERT_EQ(Vilk("make d.json relative.vilk").status, 0);
        // The requested period, 02:00 to 20:00 on 2020-01-01, is the band. The test expects the
        // file covering it to be drawn valid and the later one invalid.
        WriteBytes(Path("period.json"),
                   R"({"period":{"start":"2020-01-01 02:00:00","end":"2020-01-01 20:00:00"}})");
        // An empty request object: no band, and every file counts as valid.
        WriteBytes(Path("none.json"), "{}");
    }
    /// Draws the three files against `request` into out.png.
    VqPreviewImage Draw(const std::string& request) {
        // Draws all three files at 500x300 into out.png. A bad status is only an EXPECT, so `Draw`
        // still returns an image and the caller's checks still run.
        const ToolRun run = Vilk("timeline --request " + request +
                                 " day01.vilk day03.vilk relative.vilk --size 500x300 -o out.png");
        EXPECT_EQ(run.status, 0) << run.err;
        VqPreviewImage image;
        EXPECT_TRUE(vqtest::ReadPng(Path("out.png"), &image));
        return image;
    }
    /// The share of the bounding box of the pixels of colour `c` that has that colour; 0 when
    /// none has it.
    static double Filled(const VqPreviewImage& image, VqRgb c) {
        // The bounding box starts out empty: left and top at the far edge, right and bottom at −1.
        // The first matching pixel therefore sets all four.
        int left = image.width, right = -1, top = image.height, bottom = -1, count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // Row-major RGB, three bytes per pixel. The cast to `size_t` comes before the
                // multiplication, so the index is computed in `size_t` and cannot overflow `int`.
                const std::uint8_t* p = &image.rgb[(std::size_t(y) * image.width + x) * 3];
                if (p[0] != c.r || p[1] != c.g || p[2] != c.b) continue;
                ++count;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        // The ratio of matching pixels to the area of their bounding box. A solid rectangle gives
        // 1. The outline of a 10×10 box gives (100 − 64) / 100 = 0.36.
        return count ? double(count) / ((right - left + 1) * (bottom - top + 1)) : 0.0;
    }
};

TEST_F(VilkTimeline, DrawsValidAndInvalidBarsApartAndTheRequestedPeriodAsABand) {
    // The tool runs with no colour options here, so the expected colours come from default
    // options.
    const VqTimelineColours colours = VqTimelineColoursOf(VqTimelineOptions());
    const VqPreviewImage banded = Draw("period.json");
    EXPECT_EQ(banded.width, 500);
    EXPECT_EQ(banded.height, 300);
    EXPECT_GT(Filled(banded, colours.band), 0.0);
    // The file covering the period is valid: a filled bar; the one after it is invalid: an
    // outlined, hatched bar, of its own colour only along the outline and the hatching.
    EXPECT_GT(Filled(banded, colours.valid), 0.95);
    const double invalid = Filled(banded, colours.invalid);
    // An outline plus hatching covers part of its box but not all of it. The window 0.2–0.6
    // excludes both a filled bar and a bare trace.
    EXPECT_GT(invalid, 0.2);
    EXPECT_LT(invalid, 0.6);

    const VqPreviewImage plain = Draw("none.json");
    EXPECT_EQ(Filled(plain, colours.band), 0.0);
    EXPECT_EQ(Filled(plain, colours.invalid), 0.0);  // every file is valid without requests
    EXPECT_GT(Filled(plain, colours.valid), 0.0);
}

// Usage errors (no output, no `--request`, a bad request, a refused size) must exit 2 and write no
// image. A missing file among readable ones exits 1 but still produces the picture.
TEST_F(VilkTimeline, RefusesUsageAndBadRequestsWithStatusTwoAndListsUnreadableFiles) {
    WriteBytes(Path("bad.json"), R"({"nope":1})");
    for (const char* args :
         {"timeline --request period.json day01.vilk", "timeline --request period.json -o out.png",
          "timeline --request bad.json day01.vilk -o out.png",
          "timeline --request period.json day01.vilk --size 9x9 -o out.png",
          "timeline day01.vilk -o out.png"}) {
        const ToolRun run = Vilk(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_FALSE(run.err.empty()) << args;
        EXPECT_FALSE(std::filesystem::exists(Path("out.png"))) << args;
    }
    // The drawing goes on despite the missing file. Exit 1 names it, and out.png must still be a
    // readable PNG.
    const ToolRun run = Vilk("timeline --request period.json day01.vilk missing.vilk -o out.png");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("missing.vilk"), std::string::npos) << run.err;
    VqPreviewImage image;
    EXPECT_TRUE(vqtest::ReadPng(Path("out.png"), &image));
    // Failing to write the image itself is a file fault like the others, so it gives status 1.
    EXPECT_EQ(Vilk("timeline --request period.json day01.vilk -o no/such/dir/out.png").status, 1);
}

}  // namespace
