// The map library on PROJ. Only texts that PROJ can read without guessing are handed to it:
// WKT (recognised by its bracket), PROJ strings and authority codes. Bare names are never
// looked up, since PROJ matches names approximately and would turn "UTM" into some CRS.
#include "libs/vqcart/VqCart.h"

#include <proj.h>

#include <cctype>
#include <mutex>
#include <string>

namespace {

// One PROJ context for the process, quiet, destroyed at exit.
class Context {
public:
    Context() {
        m_ctx = proj_context_create();
        if (m_ctx) proj_log_level(m_ctx, PJ_LOG_NONE);
    }
    ~Context() {
        if (m_ctx) proj_context_destroy(m_ctx);
    }
    PJ_CONTEXT* get() const { return m_ctx; }
    std::mutex mutex;

private:
    PJ_CONTEXT* m_ctx = nullptr;
};

Context& TheContext() {
    static Context context;
    return context;
}

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    std::string::size_type last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool IsAuthorityCode(const std::string& text) {
    std::string::size_type colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
    for (std::string::size_type i = 0; i < colon; ++i)
        if (!std::isalpha(static_cast<unsigned char>(text[i]))) return false;
    for (std::string::size_type i = colon + 1; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// The CRS that PROJ reads from the text, or null. The caller destroys it.
PJ* ReadCrs(PJ_CONTEXT* ctx, const std::string& text) {
    if (!ctx || text.empty()) return nullptr;
    PJ* object = nullptr;
    if (text.find('[') != std::string::npos) {
        PROJ_STRING_LIST warnings = nullptr, errors = nullptr;
        object = proj_create_from_wkt(ctx, text.c_str(), nullptr, &warnings, &errors);
        proj_string_list_destroy(warnings);
        proj_string_list_destroy(errors);
    } else if (text[0] == '+') {
        std::string definition = text;
        if (definition.find("+type=crs") == std::string::npos) definition += " +type=crs";
        object = proj_create(ctx, definition.c_str());
    } else if (IsAuthorityCode(text)) {
        object = proj_create(ctx, text.c_str());
    }
    if (object && !proj_is_crs(object)) {
        proj_destroy(object);
        object = nullptr;
    }
    return object;
}

bool IsGeographicType(PJ_TYPE type) {
    return type == PJ_TYPE_GEOGRAPHIC_CRS || type == PJ_TYPE_GEOGRAPHIC_2D_CRS ||
           type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Both calls catch everything: a failure to allocate, or to lock, leaves the text unread.
CString CVqPRJParser::ShortName(const CString& text) {
    try {
        const std::string trimmed = Trim(text.str());
        try {
            Context& context = TheContext();
            std::lock_guard<std::mutex> lock(context.mutex);
            PJ* crs = ReadCrs(context.get(), trimmed);
            if (crs) {
                const char* name = proj_get_name(crs);
                CString result((name && *name) ? name : trimmed.c_str());
                proj_destroy(crs);
                return result;
            }
        } catch (...) {
        }
        return CString(trimmed.c_str());
    } catch (...) {
        return CString();
    }
}

// The geographic test of a CRS PROJ read; the base CRS of a bound CRS (one with a
// transformation to WGS 84 attached) decides for it.
static bool IsGeographicCrs(PJ_CONTEXT* ctx, PJ* crs) {
    PJ_TYPE type = proj_get_type(crs);
    if (type == PJ_TYPE_BOUND_CRS) {
        PJ* base = proj_get_source_crs(ctx, crs);
        if (base) {
            type = proj_get_type(base);
            proj_destroy(base);
        }
    }
    return IsGeographicType(type);
}

bool CVqMapProjection::IsGeographical(const char* text) {
    if (!text) return false;
    try {
        const std::string trimmed = Trim(text);
        try {
            Context& context = TheContext();
            std::lock_guard<std::mutex> lock(context.mutex);
            PJ* crs = ReadCrs(context.get(), trimmed);
            if (crs) {
                const bool geographic = IsGeographicCrs(context.get(), crs);
                proj_destroy(crs);
                return geographic;
            }
        } catch (...) {
        }
        const std::string name = Upper(trimmed);
        return name == "LONG/LAT" || name == "LAT/LONG" || name == "GEOGRAPHIC";
    } catch (...) {
        return false;
    }
}
