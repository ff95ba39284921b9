#pragma once

// Sets the C library's numbers (the decimal point of printf and strtod) to a locale the build
// made for the tests, for as long as the scope lasts. Qt sets the C locale from the environment
// at start, so the programs meet whatever the user's system has.

#include <QByteArray>

#include <string>

namespace veltrane::testing {

class CNumericLocaleScope {
public:
    // `name` is one of the locales the build made ("ps_AF.UTF-8", whose decimal point is U+066B,
    // two bytes in UTF-8); isSet() is false when it could not be had.
    explicit CNumericLocaleScope(const char* name);
    ~CNumericLocaleScope();
    CNumericLocaleScope(const CNumericLocaleScope&) = delete;
    CNumericLocaleScope& operator=(const CNumericLocaleScope&) = delete;

    bool isSet() const { return set_; }

private:
    std::string previousLocale_;
    QByteArray previousLocalePath_;
    bool hadLocalePath_ = false;
    bool set_ = false;
};

// Why the scope could not be set: for QSKIP.
inline constexpr const char* cNumericLocaleMissing =
    "the build made no test locale: it needs localedef and the locale sources (Debian package "
    "locales)";

} // namespace veltrane::testing
