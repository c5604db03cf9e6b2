// The store's value decoding on any bytes: the first byte picks the type, the rest is the stored
// text. A text that decodes must encode to a text that decodes to the same value, and every
// conversion must be defined.
#include "SettingsStoreValue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    using engine::SettingsStore;
    const SettingsStore::Type types[] = {SettingsStore::Type::Int, SettingsStore::Type::Float,
                                         SettingsStore::Type::Bool, SettingsStore::Type::String};
    const SettingsStore::Type type = types[data[0] % 4];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    (void)engine::settings::typeFromName(text);
    const auto value = engine::settings::fromText(type, text);
    if (!value) {
        return 0;
    }
    if (engine::settings::typeOf(*value) != type) {
        std::abort();
    }
    const auto again = engine::settings::fromText(type, engine::settings::toText(*value));
    if (!again || !engine::settings::sameValue(*value, *again)) {
        std::abort();
    }
    (void)engine::settings::asInt(*value);
    (void)engine::settings::asInt64(*value);
    (void)engine::settings::asFloat(*value);
    (void)engine::settings::asBool(*value);
    (void)engine::settings::asString(*value);
    return 0;
}
