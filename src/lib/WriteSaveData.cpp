/*
 * Sends each write through one plain method per type, which compares the new value with the stored
 * one and calls the store only when they differ. Integers and floats pass through a limit table
 * first; bools and strings go in as given. The indexed and multi-index forms only build the key
 * and end in these plain methods, so the limits and the comparison apply to them too, under the
 * full key.
 */
#include "lib/WriteSaveData.h"

#include "data/WriteLimitData.h"
#include "lib/SaveDataKey.h"

#include "engine/Log.h"
#include "engine/SettingsStore.h"

#include <cmath>
#include <cstdarg>

namespace lib {

namespace {

// The key with `count` "_" + index parts taken from the argument list.
std::string multiKey(const std::string& key, int count, va_list indices) {
    // Key "K" with a count of 2 and the arguments 1 and 5 becomes "K_1_5". The list cannot tell
    // where it ends, so count must not exceed the number of indices passed.
    std::string out = key;
    for (int i = 0; i < count; ++i) {
        out += "_";
        out += std::to_string(va_arg(indices, int));
    }
    return out;
}

// Hands `write` the key with `count` indices from the list; a count of 0 or less writes nothing.
template <class Write>
void writeIndexed(const std::string& key, int count, va_list indices, Write write) {
    if (count <= 0) {
        return;
    }
    write(multiKey(key, count, indices));
}

bool sameFloat(float a, float b) {
    // NaN never compares equal; treating two NaNs as equal keeps a repeated write from
    // committing on every frame.
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

// Constructor and destructor are defined here because the unique_ptr needs the complete
// WriteLimitData type to delete it, and the header only declares that type.
WriteSaveData::WriteSaveData() = default;
WriteSaveData::~WriteSaveData() = default;

void WriteSaveData::init() {
    if (!limit_) {
        limit_ = std::make_unique<data::WriteLimitData>();
    }
}

void WriteSaveData::writeIntegerData(std::string key, int value) {
    init();
    const int stored = limit_->writeLimitIntegerData(key, value);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    // The limited value is compared, not the one passed in: with an upper bound of 10 and 10
    // already stored, writing 12 ends here. An absent key reads as 0, so writing 0 to it creates
    // no entry.
    if (store.getInt(key) == stored) {
        return;
    }
    store.setInt(key, stored);
    // Reading the value back is how success is detected, so the log line below appears only for a
    // value the store really holds.
    if (store.getInt(key) != stored) {
        return; // the store could not commit it and has said so
    }
    if (engine::logVerbose()) {
        engine::log("書き込みInteger key:%s data:%d", key.c_str(), stored);
    }
}

void WriteSaveData::writeIntegerData(std::string key, int value, int index) {
    writeIntegerData(indexedKey(key, index), value);
}

void WriteSaveData::writeInteger64Data(std::string key, std::int64_t value) {
    init();
    const std::int64_t stored = limit_->writeLimitInteger64Data(key, value);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    // The comparison must use 64 bits. Read as int, 3000000000 and 4000000000 would both come out
    // as 2147483647, and a change from one to the other would be taken for no change.
    if (store.getInt64(key) == stored) {
        return;
    }
    store.setInt64(key, stored);
    if (store.getInt64(key) != stored) {
        return; // the store could not commit it and has said so
    }
    engine::log("書き込みInteger key:%s data:%lld", key.c_str(), static_cast<long long>(stored));
}

void WriteSaveData::writeInteger64Data(std::string key, std::int64_t value, int index) {
    writeInteger64Data(indexedKey(key, index), value);
}

void WriteSaveData::writeFloatData(std::string key, float value) {
    init();
    const float stored = limit_->writeLimitFloatData(key, value);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (sameFloat(store.getFloat(key), stored)) {
        return;
    }
    store.setFloat(key, stored);
}

void WriteSaveData::writeFloatData(std::string key, float value, int index) {
    writeFloatData(indexedKey(key, index), value);
}

void WriteSaveData::writeBoolData(std::string key, bool value) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    // An absent key reads as false, so writing false to it stores nothing, while true creates the
    // entry.
    if (store.getBool(key) == value) {
        return;
    }
    store.setBool(key, value);
}

void WriteSaveData::writeBoolData(std::string key, bool value, int index) {
    writeBoolData(indexedKey(key, index), value);
}

void WriteSaveData::writeStringData(std::string key, std::string value) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (store.getString(key) == value) {
        return;
    }
    store.setString(key, value);
}

void WriteSaveData::writeStringData(std::string key, std::string value, int index) {
    writeStringData(indexedKey(key, index), std::move(value));
}

// The trailing indices must be of type int, because they are read back as int; a 64-bit or
// floating argument would be undefined behaviour.
void WriteSaveData::writeIntegerMultiData(std::string key, int value, int count, ...) {
    va_list indices;
    va_start(indices, count);
    // The lambda runs before writeIndexed returns, so capturing value by reference is enough. It
    // is not called for a count of 0 or less, and va_end is still reached.
    writeIndexed(key, count, indices,
                 [&](std::string k) { writeIntegerData(std::move(k), value); });
    va_end(indices);
}

void WriteSaveData::writeFloatMultiData(std::string key, float value, int count, ...) {
    va_list indices;
    va_start(indices, count);
    writeIndexed(key, count, indices, [&](std::string k) { writeFloatData(std::move(k), value); });
    va_end(indices);
}

void WriteSaveData::writeBoolMultiData(std::string key, bool value, int count, ...) {
    va_list indices;
    va_start(indices, count);
    writeIndexed(key, count, indices, [&](std::string k) { writeBoolData(std::move(k), value); });
    va_end(indices);
}

} // namespace lib
