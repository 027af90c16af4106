// Counts grouped with the user's thousands separator.
#include "core/CountText.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The locale "" names for LC_NUMERIC: the first of LC_ALL, LC_NUMERIC and LANG that is set and
// not empty; "C" without one.
std::string EnvironmentNumericLocale() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

// The numeric locale of one name, kept per thread: making one reads the system's locale files,
// which for some locales (C.UTF-8) takes a tenth of a millisecond, and validations make many
// texts with counts.
class NumericLocale {
public:
    ~NumericLocale() {
        if (m_locale) freelocale(m_locale);
    }
    /// The locale named `name`; null when the system lacks it.
    locale_t Of(const std::string& name) {
        if (m_made && name == m_name) return m_locale;
        if (m_locale) freelocale(m_locale);
        m_locale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t(0));
        m_name = name;
        m_made = true;
        return m_locale;
    }

private:
    std::string m_name;
    locale_t m_locale = locale_t(0);
    bool m_made = false;
};

}  // namespace

CString VqCountText(long long count, const char* locale) {
    char text[64];
    // Fewer than four digits have nothing to group.
    if (count > -1000 && count < 1000) {
        std::snprintf(text, sizeof text, "%lld", count);
        return CString(text);
    }
    thread_local NumericLocale numeric;
    const locale_t chosen =
        numeric.Of(locale && *locale ? std::string(locale) : EnvironmentNumericLocale());
    if (!chosen) {
        std::snprintf(text, sizeof text, "%lld", count);
        return CString(text);
    }
    // The locale's own grouping, on this thread only: the process's locale stays as it is.
    const locale_t before = uselocale(chosen);
    std::snprintf(text, sizeof text, "%'lld", count);
    uselocale(before);
    return CString(text);
}
