#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// A whole text as a floating-point number the way std::from_chars reads it (no leading space or
// '+', no hexadecimal; "inf" and "nan" are numbers). nullopt when any of the text is left over or
// the number is out of range.
std::optional<double> parseFloating(std::string_view text);
std::optional<float> parseFloatingFloat(std::string_view text);

// The shortest text that reads back to the very same float ("0.1", "-0", "inf", "nan").
std::string floatText(float value);

} // namespace engine::detail
