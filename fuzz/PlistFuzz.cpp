// The sprite-sheet plist reader on any bytes: parse, then read every string as the geometry a
// sheet's frames are given in.
#include "Plist.h"

#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Input that does not parse ends the run early; otherwise the value tree is walked with an
// explicit stack, so deep nesting does not use up the call stack. The results of the lookups and
// conversions are ignored, since the calls themselves are what is exercised.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogQuiet(true);
    const std::string xml(reinterpret_cast<const char*>(data), size);
    engine::detail::PlistValue root;
    std::string error;
    if (!engine::detail::parsePlist(xml, root, error)) {
        return 0;
    }
    // The pointers lead into root, which must stay unchanged during the walk.
    std::vector<const engine::detail::PlistValue*> pending = {&root};
    while (!pending.empty()) {
        const engine::detail::PlistValue* value = pending.back();
        pending.pop_back();
        if (value->type == engine::detail::PlistValue::Type::String) {
            engine::Vec2 point;
            engine::Rect rect;
            engine::detail::parsePlistVec2(value->text, point);
            engine::detail::parsePlistRect(value->text, rect);
        }
        for (const std::string& key : value->keys) {
            (void)value->find(key);
        }
        for (const auto& item : value->items) {
            pending.push_back(&item);
        }
    }
    return 0;
}
