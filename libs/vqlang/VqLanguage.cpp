// The language library: chooses the user's language variant of a component's resources.
#include "libs/vqlang/VqLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {
const char kDefaultFace[] = "Sans";
const int kDefaultPointSize = 9;
const int kMaxPointSize = 200;

// Strips blanks at both ends.
std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A whole number from 1 to kMaxPointSize, or 0 when the text is anything else.
int ParsePointSize(const std::string& text) {
    std::string digits = Trimmed(text);
    // The length limit keeps the sum far from int overflow; it also refuses "0200" though its
    // value would be 200, while "009" reads as 9.
    if (digits.empty() || digits.size() > 3) return 0;
    int value = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= kMaxPointSize ? value : 0;
}
}  // namespace

std::string VqLangUserLanguage() {
    // The first variable set to a non-empty value decides, so LC_ALL overrides LC_MESSAGES, which
    // overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string locale(value);
        // The language is what stands before territory, code set and modifier.
        std::string language = locale.substr(0, locale.find_first_of("_.@"));
        for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A locale such as "C.UTF-8" cuts to "c" and also gives "en".
        if (language.empty() || language == "c" || language == "posix") return "en";
        return language;
    }
    return "en";
}

HINSTANCE VqLangLoadResDll(const char* moduleName, int reserved) {
    (void)reserved;
    HINSTANCE module = AfxFindResourceModule(moduleName, VqLangUserLanguage().c_str());
    // Null when neither the user's language nor English is found; for an English user the second
    // lookup repeats the first.
    return module ? module : AfxFindResourceModule(moduleName, "en");
}

void VqLangFreeResDll(HINSTANCE module) {
    (void)module;
}

VqUserFont VqLangGetUserFont() {
    VqUserFont font;
    font.faceName = kDefaultFace;
    font.pointSize = kDefaultPointSize;
    const char* setting = std::getenv("VQ_GRID_FONT");
    if (!setting || !*setting) return font;
    std::string text(setting);
    // The last colon splits the value so that a face name may hold colons: "A:B:12" gives face
    // "A:B" at 12 points.
    size_t colon = text.rfind(':');
    std::string face = Trimmed(colon == std::string::npos ? text : text.substr(0, colon));
    if (!face.empty()) font.faceName = face;
    if (colon != std::string::npos) {
        // A size that fails to parse, as in "Sans:big", keeps the default 9 while the face still
        // applies.
        int size = ParsePointSize(text.substr(colon + 1));
        if (size > 0) font.pointSize = size;
    }
    return font;
}
