// vilk: writes Vilk files from JSON descriptions, describes files, lists the unit tables.
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "libs/rimo/RimoTables.h"
#include "tools/vilk/VilkJson.h"

namespace {

// Exit status: 0 success, 1 a file cannot be read or written, 2 usage or description error.
enum { kOk = 0, kFileError = 1, kUsage = 2 };

int Make(const std::string& descriptionPath, const std::string& outPath) {
    std::ifstream in(descriptionPath);
    if (!in) {
        std::cerr << "vilk make: " << descriptionPath << ": cannot read the description\n";
        return kFileError;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        std::cerr << "vilk make: " << descriptionPath << ": not valid JSON: " << e.what() << "\n";
        return kUsage;
    }
    vilk::FileDesc desc;
    std::string error;
    if (!vilk::DescFromJson(json, &desc, &error)) {
        std::cerr << "vilk make: " << descriptionPath << ": " << error << "\n";
        return kUsage;
    }
    if (!vilk::WriteFile(outPath, desc, &error)) {
        std::cerr << "vilk make: " << outPath << ": " << error << "\n";
        return kFileError;
    }
    return kOk;
}

// Why the reader refused `path`: the commonest causes named, the rest summed up.
std::string WhyUnreadable(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::string("cannot open: ") + std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "not a readable Vilk file: it is a directory";
    if (st.st_size == 0) return "not a readable Vilk file: the file is empty";
    return "not a readable Vilk file: not of the Vilk format, damaged or truncated";
}

int Info(const std::string& path, bool asJson) {
    VilkHeader* header = nullptr;
    pexaFile* file = nullptr;
    if (vilkFileRead(path.c_str(), &header, &file) != 0 || !header) {
        std::cerr << "vilk info: " << path << ": " << WhyUnreadable(path) << "\n";
        if (file) vilkFileClose(header, &file);
        if (header) vilkHeaderDestroy(&header);
        return kFileError;
    }
    const nlohmann::json description = vilk::DescribeFile(header, file);
    vilkFileClose(header, &file);
    vilkHeaderDestroy(&header);
    if (asJson)
        std::cout << description.dump(2) << "\n";
    else
        std::cout << path << "\n" << vilk::DescriptionText(description);
    return kOk;
}

int Table(const RimoTableEntry* table, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        std::cout << table[i].key << '\t' << table[i].name << '\n';
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vilk: write, describe and list Vilk data files"};
    app.footer(
        "Exit status: 0 success, 1 a file cannot be read or written, 2 usage error or a "
        "description that does not follow the schema (nothing is written then).");
    app.require_subcommand(1);

    std::string description, out, path;
    bool asJson = false;
    CLI::App* make = app.add_subcommand("make", "Write a Vilk file from a JSON description");
    make->add_option("DESCRIPTION", description, "JSON description (see docs/vilk-json.md)")
        ->required();
    make->add_option("OUT", out, "Vilk file to write")->required();
    CLI::App* info = app.add_subcommand("info", "Describe a Vilk file");
    info->add_option("FILE", path, "Vilk file")->required();
    info->add_flag("--json", asJson, "Print the description as JSON");
    CLI::App* types = app.add_subcommand("types", "List the item types: key<TAB>name");
    CLI::App* units = app.add_subcommand("units", "List the units: key<TAB>name");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? kOk : kUsage;
    }
    if (*make) return Make(description, out);
    if (*info) return Info(path, asJson);
    std::size_t count = 0;
    if (*types) {
        const RimoTableEntry* table = rimoItemTypeTable(&count);
        return Table(table, count);
    }
    if (*units) {
        const RimoTableEntry* table = rimoUnitTable(&count);
        return Table(table, count);
    }
    return kUsage;
}
