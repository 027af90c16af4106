// Reads the per-user choice of units for item types.
#include "libs/rimo/UserUnits.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "libs/rimo/RimoTables.h"

namespace rimo {
namespace {

// Empty when neither XDG_CONFIG_HOME nor HOME is set; FindUserUnit then reports no choice.
std::string SettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config && *config) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) return std::string();
        base = std::string(home) + "/.config";
    }
    return base + "/VqVilkSelection/rimo-user-units";
}

}  // namespace

// The file is read again on every call. When it is missing or has no valid line for the type, the
// result is false and `*unit` keeps what the caller put there.
bool FindUserUnit(int itemType, int* unit) {
    std::string path = SettingsPath();
    if (path.empty()) return false;
    std::ifstream in(path);
    std::string line;
    bool found = false;
    while (std::getline(in, line)) {
        std::string::size_type hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        long type = 0, key = 0;
        std::string rest;
        // A line must hold exactly two integers: "12 1400" is taken, while "12" or "12 1400 x" is
        // skipped.
        if (!(fields >> type >> key) || (fields >> rest)) continue;
        // A line naming an unknown unit key is skipped, so an earlier valid line for the type
        // still stands.
        if (type != itemType || !FindUnit(static_cast<int>(key))) continue;
        *unit = static_cast<int>(key);  // the last valid line for a type wins
        found = true;
    }
    return found;
}

}  // namespace rimo
