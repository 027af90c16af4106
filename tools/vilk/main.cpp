// vilk: writes Vilk files from JSON descriptions, describes files, draws an item's values, lists
// the unit tables.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/pexa/VilkOpenFile.h"
#include "libs/rimo/RimoTables.h"
#include "preview/PreviewData.h"
#include "preview/PreviewPicture.h"
#include "tools/common/GuardedMain.h"
#include "tools/common/PictureSize.h"
#include "tools/common/TextFile.h"
#include "tools/common/ToolOutput.h"
#include "tools/common/UnreadableVilkFile.h"
#include "tools/vilk/PictureFile.h"
#include "tools/vilk/PreviewMarks.h"
#include "tools/vilk/TimelineCommand.h"
#include "tools/vilk/VilkJson.h"

namespace {

// Exit status: 0 success, 1 a file cannot be read or written, 2 usage or description error,
// vqtool::kUnexpectedFailure (3) anything else (memory exhausted).
enum { kOk = 0, kFileError = 1, kUsage = 2 };

/// Largest description `vilk make` reads: values of large items belong in a program that
/// streams them through the writer, not in JSON.
constexpr std::size_t kMaxDescriptionSize = 64u << 20;

// Works in stages: read, parse, convert, write. Each stage that fails returns at once, and no
// output file is touched before WriteFile. A description that cannot be opened exits 1; one that
// is not text, not JSON, or off the schema exits 2.
int Make(const std::string& descriptionPath, const std::string& outPath) {
    const std::string shownIn = vqtool::QuotePath(descriptionPath);
    std::string text, reason;
    switch (vqtool::ReadTextFile(descriptionPath, kMaxDescriptionSize, &text, &reason)) {
        case vqtool::TextFileStatus::kRead:
            break;
        case vqtool::TextFileStatus::kCannotOpen:
            std::cerr << "vilk make: " << shownIn << ": cannot read the description: " << reason
                      << "\n";
            return kFileError;
        case vqtool::TextFileStatus::kNotText:
            std::cerr << "vilk make: " << shownIn << ": not a description: " << reason << "\n";
            return kUsage;
    }
    nlohmann::json json;
    try {
        // Any nlohmann parse error, including a syntax error or an empty text, is a usage error.
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        std::cerr << "vilk make: " << shownIn << ": not valid JSON: " << e.what() << "\n";
        return kUsage;
    }
    vilk::FileDesc desc;
    std::string error;
    if (!vilk::DescFromJson(json, &desc, &error)) {
        std::cerr << "vilk make: " << shownIn << ": " << error << "\n";
        return kUsage;
    }
    // From here on a stopped run removes its temporary file (only SIGKILL can leave one).
    vilk::RemoveTemporaryFilesOnSignals();
    // WriteFile gets a description that has already passed every schema and count check. Its
    // failures are file errors.
    if (!vilk::WriteFile(outPath, desc, &error)) {
        std::cerr << "vilk make: " << vqtool::QuotePath(outPath) << ": " << error << "\n";
        return kFileError;
    }
    return kOk;
}

// Opens FILE, describes it, and closes it before printing. A damaged static block exits 1 and
// prints nothing on standard output.
int Info(const std::string& path, bool asJson) {
    CVilkOpenFile opened(path.c_str());
    if (!opened.IsOpen()) {
        std::cerr << "vilk info: " << vqtool::QuotePath(path) << ": "
                  << vqtool::WhyVilkFileUnreadable(path, opened.Result()) << "\n";
        return kFileError;
    }
    const nlohmann::json description = vilk::DescribeFile(opened.Header(), opened.File());
    // The description holds copies of everything it needs, so the file can be closed before the
    // text is formatted.
    opened.Close();
    // A static block that cannot be read to its end is damage, not a shorter list.
    if (description.contains("static_items_error")) {
        // The items already read are counted to name the failing one. For example, two readable
        // static items followed by a failure give "static item 3".
        std::cerr << "vilk info: " << vqtool::QuotePath(path)
                  << ": not a readable Vilk file: damaged or truncated: static item "
                  << description["static_items"].size() + 1 << " cannot be read: "
                  << vilkStrError(description["static_items_error"].get<int>()) << "\n";
        return kFileError;
    }
    if (asJson)
        std::cout << vqtool::JsonText(description, 2) << "\n";
    else
        std::cout << vqtool::QuotePath(path) << "\n" << vilk::DescriptionText(description);
    return kOk;
}

// Works in this order: size, request file, open, load values, marks, close, draw, write. Without
// --size, the picture is 640 by 480 pixels. A bad size or request file exits 2 before FILE is
// opened.
int Preview(const std::string& path, const VqPreviewRequest& asked, const std::string& size,
            const std::string& requestPath, const std::string& outPath) {
    int width = 640, height = 480;
    if (!size.empty() && !vqtool::ParsePictureSize(size, &width, &height)) {
        std::cerr << "vilk preview: --size " << size << ": not WIDTHxHEIGHT with each side from "
                  << vqtool::kMinPictureSide << " to " << vqtool::kMaxPictureSide << " pixels\n";
        return kUsage;
    }
    // A request file is refused as vilk-select refuses it, before FILE is read.
    VqPreviewRequestFile requestFile;
    std::string message;
    if (!requestPath.empty() && !requestFile.Apply(requestPath, &message)) {
        std::cerr << "vilk preview: " << message << "\n";
        return kUsage;
    }
    CVilkOpenFile opened(path.c_str());
    if (!opened.IsOpen()) {
        std::cerr << "vilk preview: " << vqtool::QuotePath(path) << ": "
                  << vqtool::WhyVilkFileUnreadable(path, opened.Result()) << "\n";
        return kFileError;
    }
    // The caller's request is copied so that the file path can be added.
    VqPreviewRequest request = asked;
    request.path = path;
    VqPreviewData data;
    // A missing item, step or layer is a usage error, exit 2. Any other failure to load the values
    // is a file error, exit 1.
    switch (VqLoadPreviewFrom(opened.Header(), opened.File(), request, &data, &message)) {
        case VqPreviewError::kNone:
            break;
        case VqPreviewError::kNoItem:
        case VqPreviewError::kNoStep:
        case VqPreviewError::kNoLayer:
            std::cerr << "vilk preview: " << vqtool::QuotePath(path) << ": " << message << "\n";
            return kUsage;
        default:
            std::cerr << "vilk preview: " << vqtool::QuotePath(path)
                      << ": the values cannot be read: " << message << "\n";
            return kFileError;
    }
    VqPreviewOptions options;
    // Marks are set only when a request file was given. They need the header, so this happens
    // before Close.
    if (!requestPath.empty()) requestFile.MarkOptions(opened.Header(), request, &options);
    opened.Close();
    // Drawing uses only the loaded data and the options, so the file is already closed.
    const VqPreviewImage image = VqDrawPreview(data, width, height, options);
    if (!WritePictureFile(image, outPath, "vilk preview")) return kFileError;
    return kOk;
}

// Prints one entry per line as the key, a tab, then the name.
int Table(const RimoTableEntry* table, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        std::cout << table[i].key << '\t' << table[i].name << '\n';
    return kOk;
}

// require_subcommand(1) lets exactly one subcommand run. That is why `path` is shared by info and
// preview, and `out` by make's OUT and preview's --output, without conflict.
int Run(int argc, char** argv) {
    CLI::App app{"vilk: write, describe and list Vilk data files"};
    app.footer(
        "Exit status: 0 success, 1 a file cannot be read or written, 2 usage error or a "
        "description that does not follow the schema (nothing is written then), 3 an unexpected "
        "failure such as exhausted memory.");
    app.require_subcommand(1);

    std::string description, out, path;
    bool asJson = false;
    CLI::App* make = app.add_subcommand("make", "Write a Vilk file from a JSON description");
    make->add_option("DESCRIPTION", description, "JSON description (see docs/vilk-json.md)")
        ->required();
    make->add_option("OUT", out, "Vilk file to write")->required();
    make->footer(
        "OUT must be a new path or a regular file, which is replaced whole and only once "
        "complete; SIGINT, SIGTERM and SIGHUP remove the temporary file of an unfinished run.\n"
        "Exit status: 0 written, 1 the description cannot be opened or OUT cannot be written, 2 "
        "usage error or a description that does not follow the schema (nothing is written "
        "then), 3 an unexpected failure such as exhausted memory.");
    CLI::App* info = app.add_subcommand("info", "Describe a Vilk file");
    info->add_option("FILE", path, "Vilk file")->required();
    info->add_flag("--json", asJson, "Print the description as JSON (texts as UTF-8)");
    info->footer(
        "Prints the header, the time axis and every dynamic and static item. Texts that are not "
        "valid UTF-8 keep their bytes in the text form; --json replaces each invalid byte by "
        "U+FFFD.\n"
        "Exit status: 0 described, 1 the file cannot be read (its reason on standard error: "
        "cannot open, a directory, not a regular file, empty, damaged or truncated), 2 usage "
        "error, 3 an unexpected failure such as exhausted memory.");
    VqPreviewRequest request;
    std::string size, requestPath;
    CLI::App* preview =
        app.add_subcommand("preview", "Draw one time step of an item as a PNG picture");
    preview->add_option("FILE", path, "Vilk file")->required();
    preview->add_option("--item", request.item, "Item number, from 1")->required();
    CLI::Option* step =
        preview->add_option("--step", request.step, "Time step, from 0 (default 0)");
    // --static and --step cannot be used together, because a static item has no time step.
    preview->add_flag("--static", request.isStatic, "The item is static item N")->excludes(step);
    preview->add_option("--layer", request.layer,
                        "Layer of an item of 3 or 4 dimensions, from 0 (default 0)");
    preview->add_flag("--same-scale", request.sameScale,
                      "One colour scale over every layer of the step (default: the layer's own)");
    preview->add_option("--size", size, "Picture size WIDTHxHEIGHT (default 640x480)");
    preview->add_option("--request", requestPath,
                        "Request file (as for vilk-select): mark values outside its range and "
                        "steps outside its period");
    preview->add_option("-o,--output", out, "PNG file to write")->required();
    preview->footer(
        "A 2-D item is drawn as a colour map with a legend, one layer of a 3-D or 4-D item "
        "likewise, a single grid point as a line over every time step, a 1-D item as a line over "
        "its axis. No display is needed.\n"
        "Exit status: 0 written, 1 FILE cannot be read (or its values are truncated) or OUT "
        "cannot be written, 2 usage error: also an item, step, layer or size the file or the "
        "tool does not have, or a request file that cannot be read or applied, 3 an unexpected "
        "failure such as exhausted memory.");
    // The constructor registers the timeline subcommand on `app`, so it must come before parsing.
    const vilk::TimelineCommand timeline(app);
    CLI::App* types = app.add_subcommand("types", "List the item types: key<TAB>name");
    CLI::App* units = app.add_subcommand("units", "List the units: key<TAB>name");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the parse error. Help returns 0 and is reported as success;
        // every other parse error exits 2.
        const int code = app.exit(e);
        return code == 0 ? kOk : kUsage;
    }
    // At most one subcommand can be chosen, so the order of these checks does not change the
    // result.
    if (*make) return Make(description, out);
    if (*info) return Info(path, asJson);
    if (*preview) return Preview(path, request, size, requestPath, out);
    if (timeline.Chosen()) return timeline.Run();
    std::size_t count = 0;
    if (*types) {
        const RimoTableEntry* table = rimoItemTypeTable(&count);
        return Table(table, count);
    }
    if (*units) {
        const RimoTableEntry* table = rimoUnitTable(&count);
        return Table(table, count);
    }
    // Reached only when no subcommand branch above matched.
    return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    return vqtool::RunGuarded("vilk", [&] { return Run(argc, argv); });
}
