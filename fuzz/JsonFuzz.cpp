// The JSON reader on any bytes: parse, then walk the whole tree as the catalogue reader would.
#include "engine/Json.h"
#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = engine::JsonDocument::parse(text, "fuzz");
    if (!document) {
        return 0;
    }
    // Iterative walk: the tree may be nested far deeper than a stack allows.
    std::vector<engine::JsonValue> pending = {document->root()};
    while (!pending.empty()) {
        const engine::JsonValue value = pending.back();
        pending.pop_back();
        (void)value.asBool();
        (void)value.asNumber();
        (void)value.asString().size();
        for (std::size_t i = 0; i < value.memberCount(); ++i) {
            const engine::JsonMember member = value.member(i);
            (void)value.find(member.name);
            pending.push_back(member.value);
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            pending.push_back(value.at(i));
        }
    }
    return 0;
}
