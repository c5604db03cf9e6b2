#pragma once

#include <string_view>

namespace desktop {

// Strict readers of numbers typed by a person: the whole text must be the number, with no
// leading '+', spaces or trailing letters.
bool parseWholeNumber(std::string_view text, long& out);
bool parseWholeNumber(std::string_view text, int& out);
// A finite decimal number ("1", "0.5", "-2.25", "1e3"); "nan", "inf" and hex are refused.
bool parseDecimal(std::string_view text, double& out);

} // namespace desktop
