// Writing paths and JSON so that any byte string a user gives comes out readable.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vqtool {

/// A path as the tools print it: as it is, unless it holds a control character (a newline, a
/// tab, ...), starts with a double quote or is empty. Such a path is written in double quotes
/// with C escapes (\n, \t, \r, \", \\, \xHH), so that one line of output is one path.
std::string QuotePath(const std::string& path);

/// `json` as text, with `indent` spaces per level. Texts are written as UTF-8: valid UTF-8
/// appears as it is, and each byte that is not part of a valid UTF-8 sequence is replaced by
/// U+FFFD, so that 8-bit texts of a file never make the output fail.
std::string JsonText(const nlohmann::json& json, int indent);

}  // namespace vqtool
