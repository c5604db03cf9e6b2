#include "FloatText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <version>

namespace engine::detail {

// Standard libraries without floating-point from_chars and to_chars (the browser build's) get the
// C library's conversions, held to the same rules.
namespace {

#if defined(__cpp_lib_to_chars)

template <typename Number> std::optional<Number> parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::string floatText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

#else

template <typename Number> std::optional<Number> parse(std::string_view text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
        text.find_first_of("xX") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const Number number = sizeof(Number) == sizeof(float)
                              ? static_cast<Number>(std::strtof(copy.c_str(), &end))
                              : static_cast<Number>(std::strtod(copy.c_str(), &end));
    if (end != copy.c_str() + copy.size() || errno == ERANGE) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::string floatText(float value) {
    char buffer[64];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        const float back = std::strtof(buffer, nullptr);
        if (std::memcmp(&back, &value, sizeof value) == 0 || std::isnan(value)) {
            break;
        }
    }
    return buffer;
}

#endif

std::optional<double> parseFloating(std::string_view text) {
    return parse<double>(text);
}

std::optional<float> parseFloatingFloat(std::string_view text) {
    return parse<float>(text);
}

} // namespace engine::detail
