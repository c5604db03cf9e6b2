#include "NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <version>

namespace desktop {

namespace {
template <class T> bool parseInteger(std::string_view text, T& out) {
    if (text.empty()) {
        return false;
    }
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}
} // namespace

bool parseWholeNumber(std::string_view text, long& out) {
    return parseInteger(text, out);
}

bool parseWholeNumber(std::string_view text, int& out) {
    return parseInteger(text, out);
}

bool parseDecimal(std::string_view text, double& out) {
    if (text.empty()) {
        return false;
    }
    // from_chars would take "inf" and "nan"; a number typed here starts with a digit, a sign or
    // a point.
    char first = text[0] == '-' ? (text.size() > 1 ? text[1] : '\0') : text[0];
    if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '.')) {
        return false;
    }
    double value = 0;
#if defined(__cpp_lib_to_chars)
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return false;
    }
#else
    // A standard library without floating-point from_chars: the C library's reading, held to
    // the same text (no hexadecimal, nothing left over).
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    if (copy.find_first_of("xX") != std::string::npos || end != copy.c_str() + copy.size() ||
        !std::isfinite(value)) {
        return false;
    }
#endif
    out = value;
    return true;
}

} // namespace desktop
