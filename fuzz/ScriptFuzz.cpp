// The runner's script parser on any bytes: it either reads the script or stops with one short
// message naming the line; a message never carries a whole hostile token.
#include "Script.h"

#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    desktop::Script script;
    std::string error;
    if (desktop::parseScript(text, "fuzz", script, error)) {
        return 0;
    }
    if (error.rfind("fuzz:", 0) != 0 || error.size() > 1024) {
        std::abort();
    }
    return 0;
}
