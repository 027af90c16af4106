// Times written as the user writes them.
#include "platform/UserTimeText.h"

#include <locale.h>

#include <clocale>
#include <cstring>

namespace {

bool IsPlainName(const char* name) {
    return !name || !*name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
           std::strncmp(name, "C.", 2) == 0;
}

// A named locale's time category, made once per call; newlocale copies what it needs, so the
// name need not outlive the call.
class NamedTimeLocale {
public:
    explicit NamedTimeLocale(const char* name)
        : m_locale(newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0))) {}
    ~NamedTimeLocale() {
        if (m_locale) freelocale(m_locale);
    }
    NamedTimeLocale(const NamedTimeLocale&) = delete;
    NamedTimeLocale& operator=(const NamedTimeLocale&) = delete;
    locale_t Get() const { return m_locale; }

private:
    locale_t m_locale;
};

}  // namespace

bool VqIsPlainTimeLocaleName(const char* locale) {
    return IsPlainName(locale);
}

bool VqIsPlainTimeLocale(const char* locale) {
    if (!locale) return IsPlainName(std::setlocale(LC_TIME, nullptr));
    if (IsPlainName(locale)) return true;
    return NamedTimeLocale(locale).Get() == static_cast<locale_t>(0);
}

CString VqFormatTime(const std::tm& time, const char* format, const char* locale) {
    char text[128];
    std::size_t length = 0;
    if (!locale) {
        length = std::strftime(text, sizeof text, format, &time);
    } else {
        NamedTimeLocale named(locale);
        if (!named.Get()) return CString();
        length = strftime_l(text, sizeof text, format, &time, named.Get());
    }
    return CString(text, static_cast<int>(length));
}
