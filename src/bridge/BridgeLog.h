#pragma once

namespace bridge {

// One line of the bridge's own log, under the tag "NativeCodeLauncher".
void bridgeLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace bridge
