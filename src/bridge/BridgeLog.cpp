/*
 * Formats into a fixed 1024-byte buffer, so a message longer than 1023 bytes is cut before it is
 * logged.
 */
#include "bridge/BridgeLog.h"

#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>

namespace bridge {

void bridgeLog(const char* fmt, ...) {
    char line[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(line, sizeof line, fmt, args);
    va_end(args);
    engine::log("NativeCodeLauncher: %s", line);
}

} // namespace bridge
