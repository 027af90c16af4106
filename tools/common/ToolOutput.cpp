// Writing paths and JSON.
#include "tools/common/ToolOutput.h"

#include <cstdio>

namespace vqtool {

std::string QuotePath(const std::string& path) {
    // A path stays as it is only when it is not empty, does not start with a double quote and has
    // no byte below 0x20 or equal to 0x7f; bytes from 0x80 up pass, so UTF-8 names print
    // unchanged.
    bool plain = !path.empty() && path[0] != '"';
    for (unsigned char c : path) plain = plain && c >= 0x20 && c != 0x7f;
    if (plain) return path;
    std::string out = "\"";
    for (unsigned char c : path) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    // Room for a backslash, an x, two hex digits and the terminating zero: byte
                    // 0x01 becomes \x01.
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string JsonText(const nlohmann::json& json, int indent) {
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vqtool
